// The settings store of the shell: every key's default on an empty store, unreadable values,
// and the placement rule (geometry only in the normal state, the state always).
#include "core/appstate.h"
#include "ui/shell/platform/shellsettings.h"

#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class tst_ShellSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QVERIFY(m_config.isValid());
    }
    void init() { openSettingsStore()->clear(); }

    void defaultsOnEmptyStore()
    {
        ShellSettings settings;
        QCOMPARE(settings.readPlacement(), (WindowPlacement{0, 1000, 1000, 6500, 6500}));
        AppState state;
        state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        state.format.setDateFormat(QStringLiteral("yyyy-MM-dd"));
        state.rowInterval = 9;
        settings.readDisplaySettings(state);
        QCOMPARE(state.format.dateFormat(), QStringLiteral("M/d/yyyy"));
        QCOMPARE(state.rowInterval, qint16(4));
        QCOMPARE(state.rowIntervalColor, QColor(239, 239, 239)); // 15724527
        QCOMPARE(state.scrollTrack, true);
        QCOMPARE(settings.childWindowState(), qint16(0));
    }

    void storedValuesAreRead()
    {
        {
            auto store = openSettingsStore();
            store->setValue(QStringLiteral("Settings/DateFormatString"), QStringLiteral("dd/MM/yyyy"));
            store->setValue(QStringLiteral("Settings/RowInterval"), QStringLiteral("0"));
            store->setValue(QStringLiteral("Settings/RowIntervalColor"), QStringLiteral("255"));
            store->setValue(QStringLiteral("Settings/ScrollTrack"), QStringLiteral("0"));
            store->setValue(QStringLiteral("Settings/ChildWinState"), QStringLiteral("2"));
        }
        ShellSettings settings;
        AppState state;
        settings.readDisplaySettings(state);
        QCOMPARE(state.format.dateFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(state.rowInterval, qint16(0));
        QCOMPARE(state.rowIntervalColor, QColor(255, 0, 0)); // 0x00BBGGRR: red in the low byte
        QCOMPARE(state.scrollTrack, false);
        QCOMPARE(settings.childWindowState(), qint16(2));
    }

    // The store keeps the shading colour as one number, blue in the high byte and red in the low.
    void shadingColourStoredAsBgrNumber()
    {
        ShellSettings settings;
        settings.writeRowInterval(4, QColor(0x10, 0x80, 0xFF));
        QCOMPARE(openSettingsStore()->value(QStringLiteral("Settings/RowIntervalColor")).toString(),
                 QString::number(0x00FF8010));
        AppState state;
        settings.readDisplaySettings(state);
        QCOMPARE(state.rowIntervalColor, QColor(0x10, 0x80, 0xFF));
    }

    void unreadableValuesTakeDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("width not a number") << "MainWidth"
                                            << "wide";
        QTest::newRow("negative height") << "MainHeight"
                                         << "-5";
        QTest::newRow("state out of range") << "MainWinState"
                                            << "7";
        QTest::newRow("left beyond any screen") << "MainLeft"
                                                << "1e30";
    }
    void unreadableValuesTakeDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        openSettingsStore()->setValue(QStringLiteral("Settings/") + key, text);
        QCOMPARE(ShellSettings().readPlacement(), WindowPlacement());
    }

    // A damaged date format used to be taken as it stood: a 1 MB one kept the program busy
    // for more than 20 s before any window.
    void displaySettingsOutsideTheirChoicesTakeDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("date format not one of the 16") << "DateFormatString"
                                                       << "dd.MM.yyyy hh:mm";
        QTest::newRow("1 MB date format") << "DateFormatString" << QString(1000000, 'd');
        QTest::newRow("negative row interval") << "RowInterval"
                                               << "-3";
        QTest::newRow("colour above 24 bits") << "RowIntervalColor"
                                              << "16777216";
        QTest::newRow("scroll track 7") << "ScrollTrack"
                                        << "7";
    }
    void displaySettingsOutsideTheirChoicesTakeDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        openSettingsStore()->setValue(QStringLiteral("Settings/") + key, text);
        AppState state;
        state.format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        ShellSettings().readDisplaySettings(state);
        const AppState defaults;
        QCOMPARE(state.format.dateFormat(), QStringLiteral("M/d/yyyy"));
        QCOMPARE(state.rowInterval, defaults.rowInterval);
        QCOMPARE(state.rowIntervalColor, defaults.rowIntervalColor);
        QCOMPARE(state.scrollTrack, defaults.scrollTrack);
    }

    // Where none is stored the date format is the user's locale's; a stored one always wins.
    void dateFormatFromTheLocaleUnlessStored_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored"); // empty: none
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_GB, none stored") << "en_GB"
                                            << ""
                                            << "dd/MM/yyyy";
        QTest::newRow("fr_CA, none stored") << "fr_CA"
                                            << ""
                                            << "yyyy-MM-dd";
        QTest::newRow("de_DE, one not offered") << "de_DE"
                                                << "dd.MM.yy"
                                                << "dd.MM.yyyy";
        QTest::newRow("en_GB, M/d/yyyy stored") << "en_GB"
                                                << "M/d/yyyy"
                                                << "M/d/yyyy";
        QTest::newRow("fr_CA, dd-MMM-yyyy stored") << "fr_CA"
                                                   << "dd-MMM-yyyy"
                                                   << "dd-MMM-yyyy";
    }
    void dateFormatFromTheLocaleUnlessStored()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        if (!stored.isEmpty())
            openSettingsStore()->setValue(QStringLiteral("Settings/DateFormatString"), stored);
        AppState state;
        state.format.setLocale(QLocale(locale));
        ShellSettings().readDisplaySettings(state);
        QCOMPARE(state.format.dateFormat(), expected);
    }

    void everyOfferedDateFormatIsKept()
    {
        // The 15 of earlier versions keep their places, and what a stored text means.
        QCOMPARE(DisplayFormat::dateFormats().size(), 16);
        QCOMPARE(DisplayFormat::dateFormats().indexOf(QStringLiteral("yyyy-MMM-dd")), 14);
        QCOMPARE(DisplayFormat::dateFormats().last(), QStringLiteral("dd.MM.yyyy"));
        for (const QString &format : DisplayFormat::dateFormats()) {
            openSettingsStore()->setValue(QStringLiteral("Settings/DateFormatString"), format);
            AppState state;
            ShellSettings().readDisplaySettings(state);
            QCOMPARE(state.format.dateFormat(), format);
        }
    }

    // A FIFO in place of the settings file used to block the program for ever before any window.
    void specialSettingsFileIsNotRead()
    {
        const QString path = m_config.filePath(QStringLiteral("Prentiva/Prentiva 3.0.ini"));
        QFile::remove(path);
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const auto cleanup = qScopeGuard([&] { QFile::remove(path); });
        auto store = openSettingsStore();
        QCOMPARE(store->value(QStringLiteral("Settings/MainWinState")), QVariant());
        store->setValue(QStringLiteral("Settings/MainWinState"), QStringLiteral("2"));
        store->sync();
        QCOMPARE(store->value(QStringLiteral("Settings/MainWinState")).toString(),
                 QStringLiteral("2")); // kept for the session
        struct stat st
        {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY2(S_ISFIFO(st.st_mode), "the FIFO is left as it is");
        ShellSettings settings; // and the shell starts on its defaults
        QCOMPARE(settings.readPlacement(), WindowPlacement());
    }

    void placementWrittenAsText()
    {
        ShellSettings settings;
        settings.writePlacement({0, 1500, 750.5f, 9000, 7000});
        auto store = openSettingsStore();
        QCOMPARE(store->value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("1500"));
        QCOMPARE(store->value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("750.5"));
        QCOMPARE(store->value(QStringLiteral("Settings/MainWinState")).toString(), QStringLiteral("0"));
        QCOMPARE(ShellSettings().readPlacement(), (WindowPlacement{0, 1500, 750.5f, 9000, 7000}));
    }

    void maximisedStoresOnlyTheState()
    {
        ShellSettings settings;
        settings.writePlacement({0, 1200, 1300, 8000, 6000});
        settings.writePlacement({2, 0, 0, 20000, 15000});
        QCOMPARE(ShellSettings().readPlacement(), (WindowPlacement{2, 1200, 1300, 8000, 6000}));
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(tst_ShellSettings)
#include "tst_shellsettings.moc"
