// The comparison window following its documents, and the schedule's CSV export.
#include "core/appstate.h"
#include "core/loandocument.h"
#include "documents/documentfile.h"
#include "documents/scheduleexport.h"
#include "editing/documenteditor.h"
#include "shellfixture.h"
#include "ui/shell/commands/comparisoncommands.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/comparisonwindow.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/comparisonview.h"
#include "ui/views/datedchart.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class tst_Comparison : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void followsEditsAndCloses();
    void withoutChangesShowsTheSavings();
    void csvExportEqualsTheCommandLine();
    void csvForTheUsersSpreadsheet_data();
    void csvForTheUsersSpreadsheet();
    void closeKeysCloseTheComparison_data();
    void closeKeysCloseTheComparison();
    void documentCommandsNeedADocumentInFront();
    void windowsOfOneFileAreToldApart();
    void comparisonOpensInsideTheArea_data();
    void comparisonOpensInsideTheArea();

private:
    // The text of a row of the comparison table in a loan's column.
    static QString cell(ComparisonWindow *w, const QString &label, int column)
    {
        QTableWidget *t = w->view()->table();
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->verticalHeaderItem(r)->text() == label)
                return t->item(r, column)->text();
        return QStringLiteral("<no row %1>").arg(label);
    }
    ComparisonCommands *commands() const { return m_main->findChild<ComparisonCommands *>(); }
    void closeWithoutSaving(DocumentWindow *child)
    {
        m_messages.answers = {MessageSink::Answer::No};
        child->subWindow()->close();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void tst_Comparison::initTestCase() { useTemporarySettings(); }

void tst_Comparison::init() { startMain(Texts::UnitedStates); }

void tst_Comparison::cleanup() { stopMain(); }

void tst_Comparison::followsEditsAndCloses()
{
    DocumentWindow *a = m_main->lifecycle().newDocument();
    DocumentWindow *b = m_main->lifecycle().newDocument();
    DocumentWindow *c = m_main->lifecycle().newDocument();
    QVERIFY(a && b && c);
    QPointer<ComparisonWindow> w = commands()->open({a, b, c}, false);
    QCOMPARE(w->view()->table()->columnCount(), 3);
    QCOMPARE(w->parentWidget()->windowTitle(), QStringLiteral("Comparison: Untitled1, Untitled2, Untitled3"));
    // The Window menu lists it after the documents, current.
    QMenu *windowMenu = nullptr;
    for (QAction *title : m_main->menuBar()->actions())
        if (title->text() == QStringLiteral("&Window"))
            windowMenu = title->menu();
    QVERIFY(windowMenu);
    emit windowMenu->aboutToShow();
    QAction *listed = windowMenu->actions().last();
    QCOMPARE(listed->text(), QStringLiteral("&4 Comparison: Untitled1, Untitled2, Untitled3"));
    QVERIFY(listed->isChecked());
    const QString before = cell(w, QStringLiteral("Interest Paid"), 1);
    QCOMPARE(cell(w, QStringLiteral("Interest Paid Difference"), 1), QStringLiteral("$0.00"));

    // A lump sum on the second loan shows at once, as does its difference from the first.
    QVERIFY(b->editor()->editCell(5, CellEditRules::EditColumn::LumpSum, 5000) != CellEditRules::Outcome::NoChange);
    QVERIFY(cell(w, QStringLiteral("Interest Paid"), 1) != before);
    QCOMPARE(cell(w, QStringLiteral("Interest Paid"), 1), m_state->format.currency(b->doc().totalInterest));
    QVERIFY(cell(w, QStringLiteral("Interest Paid Difference"), 1).startsWith(QChar(0x2212)));
    QCOMPARE(w->view()->chart()->chart()->series().size(), 3);

    // File > Close (Ctrl+W) with the comparison in front closes the comparison, not a loan.
    QPointer<ComparisonWindow> second = commands()->open({a, b}, false);
    QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), second.data());
    m_main->actions().closeAction->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QCOMPARE(m_main->documents().size(), 3);
    QVERIFY(w);

    // Closing a loan removes its column; with fewer than two left the window goes.
    closeWithoutSaving(c);
    QVERIFY(w);
    QCOMPARE(w->view()->table()->columnCount(), 2);
    closeWithoutSaving(a);
    QVERIFY(!w);
    QCOMPARE(m_main->mdiArea()->subWindowList().size(), 1);
}

void tst_Comparison::withoutChangesShowsTheSavings()
{
    DocumentWindow *a = m_main->lifecycle().newDocument();
    QVERIFY(a);
    QVERIFY(a->editor()->editCell(5, CellEditRules::EditColumn::LumpSum, 10000) != CellEditRules::Outcome::NoChange);
    ComparisonWindow *w = commands()->open({a}, true);
    QCOMPARE(w->view()->table()->columnCount(), 2);
    QCOMPARE(w->view()->table()->horizontalHeaderItem(1)->text(), a->caption() + QStringLiteral(" without changes"));
    QCOMPARE(w->parentWidget()->windowTitle(), QStringLiteral("Comparison: Untitled1, Untitled1 without changes"));
    const LoanDocument plain = LoanComparison::withoutChanges(a->doc());
    QCOMPARE(cell(w, QStringLiteral("Interest Saved"), 0),
             m_state->format.currency(plain.totalInterest - a->doc().totalInterest));
    QVERIFY(cell(w, QStringLiteral("Time Saved"), 0).contains(QStringLiteral("Year")));
    // Undoing the lump sum leaves nothing saved.
    a->editor()->undoStack()->undo();
    QCOMPARE(cell(w, QStringLiteral("Interest Saved"), 0), QStringLiteral("$0.00"));
    QCOMPARE(cell(w, QStringLiteral("Time Saved"), 0), QStringLiteral("0 Months"));
}

void tst_Comparison::csvExportEqualsTheCommandLine()
{
    DocumentWindow *a = m_main->lifecycle().newDocument();
    QVERIFY(a);
    QVERIFY(a->editor()->editCell(7, CellEditRules::EditColumn::LumpSum, 2500.5) != CellEditRules::Outcome::NoChange);
    const QString pva = m_files.filePath(QStringLiteral("loan.pva"));
    QVERIFY(DocumentFile::write(pva, a->doc(), m_state->documentSlots.columns(a->slot()),
                                m_state->documentSlots.printOptions(a->slot())));

    const QString csv = m_files.filePath(QStringLiteral("loan.csv"));
    m_dialogs.saveAnswers = {csv};
    m_main->findChild<QAction *>(QStringLiteral("exportCsvAction"))->trigger();
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));

    QProcess cli;
    cli.start(QStringLiteral(PRENTIVA_CLI), {QStringLiteral("schedule"), QStringLiteral("--csv"), pva});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray expected = cli.readAllStandardOutput();
    QVERIFY(expected.count("\r\n") > 250);
    QCOMPARE(written.readAll(), expected);
    QCOMPARE(m_dialogs.saveTitles, QStringList{"Export Schedule as CSV"});
    QCOMPARE(m_dialogs.savedPaths, QStringList{csv});

    // A folder in the way: a message naming it, and nothing written.
    m_dialogs.saveAnswers = {m_files.path()};
    m_main->findChild<QAction *>(QStringLiteral("exportCsvAction"))->trigger();
    QVERIFY(!m_messages.boxes.isEmpty());
    QVERIFY(m_messages.boxes.last().text.contains(QStringLiteral("it is a folder")));
    QCOMPARE(m_dialogs.savedPaths, QStringList{csv});
}

// The export wrote one CSV, which a spreadsheet set to a language with a decimal comma opened as
// one column of text: the dialog's file types offer a form for it, first where the decimal sign
// is a comma.
void tst_Comparison::csvForTheUsersSpreadsheet_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("shown");
    QTest::newRow("fr_CA: for a spreadsheet first") << "fr_CA" << 0;
    QTest::newRow("en_US: plain first") << "en_US" << 1;
}

void tst_Comparison::csvForTheUsersSpreadsheet()
{
    QFETCH(QString, locale);
    QFETCH(int, shown);
    m_state->format.setLocale(QLocale(locale));
    DocumentWindow *a = m_main->lifecycle().newDocument();
    QVERIFY(a);
    const QString csv = m_files.filePath(QStringLiteral("loan.csv"));
    auto *exportCsv = m_main->findChild<QAction *>(QStringLiteral("exportCsvAction"));
    for (const int chosen : {0, 1}) {
        m_dialogs.saveAnswers = {csv};
        m_dialogs.saveTypeAnswers = {chosen};
        exportCsv->trigger();
        QCOMPARE(m_dialogs.saveTypes.last(),
                 (QStringList{QStringLiteral("For a spreadsheet in this language (*.csv)"),
                              QStringLiteral("Plain CSV for programs: commas, periods, English titles (*.csv)")}));
        QCOMPARE(m_dialogs.saveTypesShown.last(), shown);
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const auto form = chosen == 0 ? ScheduleExport::CsvForm::Spreadsheet : ScheduleExport::CsvForm::Plain;
        QCOMPARE(written.readAll(), ScheduleExport::csv(a->doc(), form, QLocale(locale)));
    }
}

// Ctrl+W with a comparison in front printed "Ambiguous shortcut overload" (its window's system
// menu claimed the key too) and closed nothing.
void tst_Comparison::closeKeysCloseTheComparison_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << false;
    QTest::newRow("Ctrl+W, maximised") << int(Qt::Key_W) << true;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << false;
}

void tst_Comparison::closeKeysCloseTheComparison()
{
    QFETCH(int, key);
    QFETCH(bool, maximised);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    DocumentWindow *a = m_main->lifecycle().newDocument();
    DocumentWindow *b = m_main->lifecycle().newDocument();
    QVERIFY(a && b);
    QPointer<ComparisonWindow> w = commands()->open({a, b}, false);
    if (maximised)
        w->parentWidget()->showMaximized();
    QTRY_VERIFY2(w->parentWidget()->isAncestorOf(QApplication::focusWidget()), "the keys go to the comparison");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!w, "the comparison is closed");
    QCOMPARE(m_main->documents().size(), 2);
    QVERIFY2(m_messages.boxes.isEmpty(), "no document was asked to close");
}

// With a comparison in front, Ctrl+L opened the lump sums dialog of the document hidden behind
// it, Ctrl+Z undid its last change, and Page Setup and Print Preview acted on it unnamed (the
// print commands now print the comparison itself).
void tst_Comparison::documentCommandsNeedADocumentInFront()
{
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    DocumentWindow *a = m_main->lifecycle().newDocument();
    DocumentWindow *b = m_main->lifecycle().newDocument();
    QVERIFY(a && b);
    QVERIFY(b->editor()->editCell(5, CellEditRules::EditColumn::LumpSum, 5000) != CellEditRules::Outcome::NoChange);
    QGuiApplication::clipboard()->setText(QStringLiteral("1000"));
    const MainActions &x = m_main->actions();
    auto *exportCsv = m_main->findChild<QAction *>(QStringLiteral("exportCsvAction"));
    auto *withoutChanges = m_main->findChild<QAction *>(QStringLiteral("compareWithoutChangesAction"));
    auto *compareLoans = m_main->findChild<QAction *>(QStringLiteral("compareLoansAction"));
    const QList<QAction *> documentCommands = {x.saveAction,
                                               x.saveAsAction,
                                               x.propertiesAction,
                                               x.pageSetupAction,
                                               exportCsv,
                                               x.undoAction,
                                               x.copyAction,
                                               x.pasteAction,
                                               x.lumpSumsAction,
                                               x.detailsAction,
                                               x.summaryAction,
                                               x.timeLeftAction,
                                               x.optionsAction,
                                               x.alignLeftAction,
                                               x.centerAction,
                                               x.alignRightAction,
                                               x.autoFitAction,
                                               x.hiddenTablesAction,
                                               withoutChanges};
    // A comparison prints too.
    const QList<QAction *> always = {
        x.printPreviewAction, x.printAction, x.exportPdfAction, x.newAction,       x.openAction,
        x.closeAction,        x.exitAction,  compareLoans,       x.cascadeAction, x.tileHorizontalAction,
        x.toolbarAction};
    for (QAction *on : documentCommands)
        QVERIFY2(on->isEnabled(), qPrintable(on->text() + QStringLiteral(" with the document in front")));

    // No menu opened: the rules follow the window in front at once, for the keys.
    ComparisonWindow *w = commands()->open({a, b}, false);
    QCOMPARE(m_main->mdiArea()->currentSubWindow()->widget(), w);
    for (QAction *off : documentCommands)
        QVERIFY2(!off->isEnabled(), qPrintable(off->text() + QStringLiteral(" with a comparison in front")));
    for (QAction *on : always)
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));

    // The keys reach no document; a dialog opened all the same is closed, not waited on.
    QSignalSpy lumpSums(x.lumpSumsAction, &QAction::triggered);
    QSignalSpy properties(x.propertiesAction, &QAction::triggered);
    QTimer dismiss;
    connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    dismiss.start(50);
    const int undoIndex = b->editor()->undoStack()->index();
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : m_main;
    for (Qt::Key key : {Qt::Key_L, Qt::Key_I, Qt::Key_Z, Qt::Key_A})
        QTest::keyClick(keys, key, Qt::ControlModifier);
    QCOMPARE(lumpSums.count(), 0);
    QCOMPARE(properties.count(), 0);
    QCOMPARE(b->editor()->undoStack()->index(), undoIndex);

    // A document in front again: its commands come back.
    m_main->mdiArea()->setActiveSubWindow(a->subWindow());
    for (QAction *on : documentCommands)
        QVERIFY2(on->isEnabled() || on == x.undoAction,
                 qPrintable(on->text() + QStringLiteral(" with a document back in front")));
    m_main->mdiArea()->setActiveSubWindow(b->subWindow());
    QVERIFY2(x.undoAction->isEnabled(), "Undo follows the stack of the document in front");
}

// Two windows of one file both read "mortgage.pva", in their title bars, the Window menu and
// the comparison of the two, and every comparison was "Comparison".
void tst_Comparison::windowsOfOneFileAreToldApart()
{
    const QString file = QStringLiteral(PRENTIVA_TEST_DATA "/personal-loan.pva");
    m_main->lifecycle().openPath(file);
    m_main->lifecycle().openPath(QStringLiteral(PRENTIVA_TEST_DATA "/mortgage-changes.pva"));
    m_main->lifecycle().openPath(file);
    const QList<DocumentWindow *> docs = m_main->documents();
    QCOMPARE(docs.size(), 3);
    QStringList titles;
    for (DocumentWindow *child : docs)
        titles << child->subWindow()->windowTitle();
    QCOMPARE(titles, QStringList({"personal-loan.pva:1[*]", "mortgage-changes.pva[*]", "personal-loan.pva:2[*]"}));
    QCOMPARE(docs.first()->caption(), QStringLiteral("personal-loan.pva")); // what printing shows

    ComparisonWindow *w = commands()->open(docs, false);
    QCOMPARE(w->parentWidget()->windowTitle(),
             QStringLiteral("Comparison: personal-loan.pva:1, mortgage-changes.pva, personal-loan.pva:2"));
    QCOMPARE(w->view()->table()->horizontalHeaderItem(2)->text(), QStringLiteral("personal-loan.pva:2"));
    QMenu *windowMenu = nullptr;
    for (QAction *title : m_main->menuBar()->actions())
        if (title->text() == QStringLiteral("&Window"))
            windowMenu = title->menu();
    emit windowMenu->aboutToShow();
    QStringList listed;
    for (QAction *item : windowMenu->actions())
        if (item->isCheckable() && item != m_main->actions().tabsAction)
            listed << item->text();
    QCOMPARE(listed,
             QStringList({"&1 personal-loan.pva:1", "&2 mortgage-changes.pva", "&3 personal-loan.pva:2",
                          "&4 Comparison: personal-loan.pva:1, mortgage-changes.pva, personal-loan.pva:2"}));

    // The first closed, the other is alone with its name again; a third opened takes number 1.
    closeWithoutSaving(docs.first());
    QCOMPARE(docs.last()->subWindow()->windowTitle(), QStringLiteral("personal-loan.pva[*]"));
    QCOMPARE(w->parentWidget()->windowTitle(), QStringLiteral("Comparison: mortgage-changes.pva, personal-loan.pva"));
    m_main->lifecycle().openPath(file);
    QCOMPARE(m_main->documents().last()->windowName(), QStringLiteral("personal-loan.pva:1"));
    QCOMPARE(docs.last()->windowName(), QStringLiteral("personal-loan.pva:2"));
}

// A comparison opened partly outside the area: its right side and the chart were cut off (the
// last year label read "205C").
void tst_Comparison::comparisonOpensInsideTheArea_data()
{
    QTest::addColumn<int>("loans");
    QTest::addColumn<int>("before"); // comparisons already open
    QTest::addColumn<QSize>("mainSize");
    QTest::newRow("two loans") << 2 << 0 << QSize(780, 560);
    QTest::newRow("four loans, after two comparisons") << 4 << 2 << QSize(780, 560);
    QTest::newRow("a small main window: the whole area") << 3 << 1 << QSize(420, 320);
}

void tst_Comparison::comparisonOpensInsideTheArea()
{
    QFETCH(int, loans);
    QFETCH(int, before);
    QFETCH(QSize, mainSize);
    m_main->resize(mainSize);
    QList<DocumentWindow *> docs;
    for (int i = 0; i < loans; ++i)
        docs << m_main->lifecycle().newDocument();
    for (int i = 0; i < before; ++i)
        commands()->open(docs.mid(0, 2), false);
    ComparisonWindow *w = commands()->open(docs, false);
    QCoreApplication::processEvents();
    QMdiSubWindow *window = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    const QRect area = m_main->mdiArea()->viewport()->rect();
    const QRect g = window->geometry();
    QVERIFY2(area.contains(g),
             qPrintable(QStringLiteral("window at %1,%2 %3x%4 in an area of %5x%6")
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height())
                            .arg(area.width())
                            .arg(area.height())));
    // Where the area has room, the whole table shows without scrolling.
    const QSize wanted = w->view()->sizeHint();
    const QSize shown = w->size();
    if (wanted.width() + 20 <= area.width())
        QVERIFY2(
            shown.width() >= wanted.width(),
            qPrintable(QStringLiteral("%1 wide for a table and chart of %2").arg(shown.width()).arg(wanted.width())));
    else
        QCOMPARE(g.width(), area.width());
    QVERIFY2(w->view()->table()->minimumWidth() <= wanted.width(), "the size asked for holds the table");
}

QTEST_MAIN(tst_Comparison)
#include "tst_comparison.moc"
