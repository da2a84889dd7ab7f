// The desktop program in French, as a user with LANGUAGE=fr starts it: French is chosen, the main
// window's menus and pop-up menu read in French with access keys still unique in each menu, Qt's
// own buttons are French, the texts of the libraries below the widgets follow, and without the
// translation every text is the English source again (what the command-line tool and the other
// suites see, since only the desktop program's start installs a translation).
#include "core/columnproperties.h"
#include "core/countedtext.h"
#include "core/displayformat.h"
#include "core/functions.h"
#include "core/loandocument.h"
#include "core/summary.h"
#include "editing/documenteditor.h"
#include "fakes.h"
#include "options/languagechoice.h"
#include "prepayment/prepaymentprivileges.h"
#include "shellfixture.h"
#include "ui/shell/dialogs/helpwindow.h"
#include "ui/shell/platform/apptranslation.h"
#include "ui/shell/windows/mainwindow.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <optional>

namespace {
// The access key of a menu item's text: the letter after a single '&', lower case.
std::optional<QChar> accessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return std::nullopt;
}

QStringList duplicateKeys(const QList<QAction *> &actions)
{
    QStringList found;
    QHash<QChar, QString> owner;
    for (const QAction *action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        if (const std::optional<QChar> key = accessKey(action->text())) {
            if (owner.contains(*key))
                found << QStringLiteral("%1 / %2").arg(owner.value(*key), action->text());
            owner.insert(*key, action->text());
        }
    }
    return found;
}
} // namespace

class tst_FrenchShell : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporarySettings(); }
    void frenchChosenFromTheEnvironment();
    void frenchMenus();
    void accessKeysUniqueInEachMenu();
    void qtButtonsInFrench();
    void untitledDocumentInFrench();
    void countedText_data();
    void countedText();
    void englishWithoutTheTranslation();
    void asAQuebecReaderReadsThem();
};

void tst_FrenchShell::frenchChosenFromTheEnvironment()
{
    QCOMPARE(LanguageChoice::choose(LanguageSetting::Automatic, QLocale::system().uiLanguages()), Language::French);
}

void tst_FrenchShell::frenchMenus()
{
    const AppTranslation french(Language::French);
    QVERIFY2(french.installed(), "the program's French translation is not in the resources");
    startMain();
    QStringList titles;
    for (const QAction *menu : m_main->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, QStringList({"&Fichier", "É&dition", "&Affichage", "F&ormat", "Ou&tils", "Fe&nêtre", "Aid&e"}));
    QCOMPARE(m_main->contextMenu()->actions().constFirst()->text(), QStringLiteral("&Annuler"));
    // The grid's titles of a new document.
    ColumnProperties columns;
    columns.setTitles();
    QCOMPARE(columns.titles[size_t(ScheduleColumn::EndingBalance)], QStringLiteral("Solde final"));
    QCOMPARE(ColumnProperties::defaultTitle(int(ScheduleColumn::EndingBalance)), QStringLiteral("Ending Balance"));
    QCOMPARE(HelpWindow::guideLanguage(), QStringLiteral("fr"));
    stopMain();
}

void tst_FrenchShell::accessKeysUniqueInEachMenu()
{
    const AppTranslation french(Language::French);
    startMain();
    QList<QMenu *> menus{m_main->contextMenu()};
    for (const QAction *item : m_main->menuBar()->actions())
        menus << item->menu();
    for (QMenu *menu : menus) {
        emit menu->aboutToShow(); // the Window menu lists its items as it opens
        const QStringList duplicates = duplicateKeys(menu->actions());
        QVERIFY2(duplicates.isEmpty(), qPrintable(menu->title() + QStringLiteral(": ") + duplicates.join(", ")));
    }
    QVERIFY2(duplicateKeys(m_main->menuBar()->actions()).isEmpty(), "the menu bar");
    stopMain();
}

void tst_FrenchShell::qtButtonsInFrench()
{
    const AppTranslation french(Language::French);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QVERIFY2(QString(cancel).remove(QLatin1Char('&')) == QStringLiteral("Annuler"),
             qPrintable(QStringLiteral("Qt's Cancel reads \"%1\": qtbase_fr.qm not loaded").arg(cancel)));
}

// An untitled document is "Sans titre 1" (it read "SansTitre1"), and Save As proposes that name,
// or the loan's title when it has one.
void tst_FrenchShell::untitledDocumentInFrench()
{
    const AppTranslation french(Language::French);
    startMain();
    DocumentWindow *child = m_main->lifecycle().newDocument();
    QVERIFY(child);
    QCOMPARE(child->caption(), QStringLiteral("Sans titre 1"));
    QVERIFY(!m_main->lifecycle().saveAs(*child));
    QCOMPARE(m_dialogs.saveDefaults, QStringList{QStringLiteral("Sample.pva")});
    child->doc().title.clear();
    QVERIFY(!m_main->lifecycle().saveAs(*child));
    QCOMPARE(m_dialogs.saveDefaults.last(), QStringLiteral("Sans titre 1.pva"));
    m_messages.answers = {MessageSink::Answer::No};
    stopMain();
}

void tst_FrenchShell::countedText_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // English's forms without a translation, French's with it: 0 and 1 are singular in French.
    QTest::newRow("English 0") << false << 0 << "0 Years";
    QTest::newRow("English 1") << false << 1 << "1 Year";
    QTest::newRow("English 2") << false << 2 << "2 Years";
    QTest::newRow("French 0") << true << 0 << "0 an";
    QTest::newRow("French 1") << true << 1 << "1 an";
    QTest::newRow("French 25") << true << 25 << "25 ans";
}

void tst_FrenchShell::countedText()
{
    QFETCH(bool, french);
    QFETCH(int, n);
    QFETCH(QString, expected);
    const AppTranslation translation(french ? Language::French : Language::English);
    QCOMPARE(::countedText("Functions", QT_TRANSLATE_N_NOOP("Functions", "%n Year(s)"), n), expected);
}

void tst_FrenchShell::englishWithoutTheTranslation()
{
    {
        const AppTranslation french(Language::French);
    }
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    }
    startMain();
    QCOMPARE(m_main->menuBar()->actions().constFirst()->text(), QStringLiteral("&File"));
    // Regression: the guide followed LANGUAGE=fr while the texts were English (Language: English).
    QCOMPARE(HelpWindow::guideLanguage(), QStringLiteral("en"));
    stopMain();
}

// The first hour in French showed "25,000 Ans", "4,790%", ",3952406%", "Mensuel" after
// "Fréquence", "26.09 semaines (365.25/14)", "yyyy-MM-dd", "Annuler Changement de versement",
// "le privilège de 15 % de 32 500,00 $", and the preview's Close on Alt+F, the File menu's key.
void tst_FrenchShell::asAQuebecReaderReadsThem()
{
    const AppTranslation french(Language::French);
    const DisplayFormat format(QLocale(QStringLiteral("fr_CA")), QStringLiteral("yyyy-MM-dd"));
    LoanDocument doc(&format);
    fillSampleLoan(doc); // 100,000 at 6 %, 25 years monthly
    doc.calculate();
    QHash<QString, QString> summary;
    for (const auto &[label, value] : Summary::rows(doc, format))
        summary.insert(label, value);
    QCOMPARE(summary.value(QStringLiteral("Fréquence des versements")), QStringLiteral("Mensuelle"));
    QCOMPARE(summary.value(QStringLiteral("Amortissement")), QStringLiteral("25 ans"));
    QCOMPARE(summary.value(QStringLiteral("Taux annuel")), QStringLiteral("6,000\u00a0%"));
    QCOMPARE(summary.value(QStringLiteral("Taux périodique")), QStringLiteral("0,4938622\u00a0%"));
    QVERIFY2(summary.contains(QStringLiteral("Versement de base")), qPrintable(summary.keys().join('|')));
    QCOMPARE(
        Functions::periodsPerYearName(PaymentFrequency::TwoWeeks, PeriodsPerYearChoice::AverageYear, format.locale()),
        QStringLiteral("26,09 semaines (365,25/14)"));
    QCOMPARE(DisplayFormat::dateFormatName(QStringLiteral("yyyy-MM-dd")), QStringLiteral("aaaa-mm-jj"));
    QCOMPARE(DisplayFormat::dateFormatName(QStringLiteral("d/MMM/yyyy")), QStringLiteral("j/mmm/aaaa"));

    PrepaymentPrivileges::Excess excess;
    excess.loanYear = 2;
    excess.from = Functions::fromQDate(QDate(2025, 8, 1));
    excess.to = Functions::fromQDate(QDate(2026, 7, 31));
    excess.over = 32500;
    QCOMPARE(
        PrepaymentPrivileges::text(excess, PrivilegeLimits{15, 15}, format),
        QStringLiteral("Année de prêt 2 (du 2025-08-01 au 2026-07-31)\u00a0: les paiements forfaitaires dépassent de "
                       "32\u00a0500,00\u00a0$ le privilège de 15\u00a0%"));

    startMain();
    DocumentWindow *child = m_main->lifecycle().newDocument();
    QVERIFY(child);
    QVERIFY(child->editor()->editCell(3, CellEditRules::EditColumn::Payment, 900) != CellEditRules::Outcome::NoChange);
    QCOMPARE(m_main->actions().undoAction->text(), QStringLiteral("&Annuler le changement de versement"));
    stopMain();
    // The preview's Close on a key of its own, not one of the main window's menus.
    const QString close = QCoreApplication::translate("PrintPreviewWindow", "&Close");
    for (const char *menu : {"&Fichier", "É&dition", "&Affichage", "F&ormat", "Ou&tils", "Fe&nêtre", "Aid&e"})
        QVERIFY2(accessKey(close) != accessKey(QString::fromUtf8(menu)), qPrintable(close + " / " + menu));
}

QTEST_MAIN(tst_FrenchShell)
#include "tst_frenchshell.moc"
