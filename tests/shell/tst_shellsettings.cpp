// The settings store of the shell: every key's default on an empty store, unreadable values,
// and the placement rule (geometry only in the normal state, the state always).
#include "appstate.h"
#include "shellsettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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
        state.format.setDateFormat(QStringLiteral("yyyy-MM-dd"));
        state.gintRowInterval = 9;
        settings.readDisplaySettings(state);
        QCOMPARE(state.format.dateFormat(), QStringLiteral("M/d/yyyy"));
        QCOMPARE(state.gintRowInterval, qint16(4));
        QCOMPARE(state.gvarRowIntervalColor, 15724527u);
        QCOMPARE(state.gintScrollTrack, qint16(1));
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
        QCOMPARE(state.gintRowInterval, qint16(0));
        QCOMPARE(state.gvarRowIntervalColor, 255u);
        QCOMPARE(state.gintScrollTrack, qint16(0));
        QCOMPARE(settings.childWindowState(), qint16(2));
    }

    void unreadableValuesTakeDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("width not a number") << "MainWidth" << "wide";
        QTest::newRow("negative height") << "MainHeight" << "-5";
        QTest::newRow("state out of range") << "MainWinState" << "7";
        QTest::newRow("left beyond any screen") << "MainLeft" << "1e30";
    }
    void unreadableValuesTakeDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        openSettingsStore()->setValue(QStringLiteral("Settings/") + key, text);
        QCOMPARE(ShellSettings().readPlacement(), WindowPlacement());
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
