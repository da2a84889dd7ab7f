// The comparison window following its documents, and the schedule's CSV export.
#include "appstate.h"
#include "comparisoncommands.h"
#include "comparisonview.h"
#include "comparisonwindow.h"
#include "datedchart.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "fakes.h"
#include "frmchild.h"
#include "frmmain.h"
#include "loandocument.h"
#include "shellsettings.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_Comparison : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void followsEditsAndCloses();
    void withoutChangesShowsTheSavings();
    void csvExportEqualsTheCommandLine();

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
    void closeWithoutSaving(frmChild *child)
    {
        m_messages.answers = {MessageSink::Answer::No};
        child->subWindow()->close();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AppState> m_state;
    FakeMessages m_messages;
    FakeFiles m_dialogs;
    FakeWizard m_wizard;
    frmMain *m_main = nullptr;
};

void tst_Comparison::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QVERIFY(m_dir.isValid());
}

void tst_Comparison::init()
{
    m_state = std::make_unique<AppState>();
    m_state->format.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_messages = FakeMessages();
    m_main = startMainWindow(*m_state, m_messages, m_dialogs, m_wizard);
}

void tst_Comparison::cleanup()
{
    closeMainWindow(m_main);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a top-level window was left");
}

void tst_Comparison::followsEditsAndCloses()
{
    frmChild *a = m_main->newDocument();
    frmChild *b = m_main->newDocument();
    frmChild *c = m_main->newDocument();
    QVERIFY(a && b && c);
    QPointer<ComparisonWindow> w = commands()->open({a, b, c}, false);
    QCOMPARE(w->view()->table()->columnCount(), 3);
    QCOMPARE(w->parentWidget()->windowTitle(), QStringLiteral("Comparison"));
    // The Window menu lists it after the documents, current.
    QMenu *windowMenu = nullptr;
    for (QAction *title : m_main->menuBar()->actions())
        if (title->text() == QStringLiteral("&Window"))
            windowMenu = title->menu();
    QVERIFY(windowMenu);
    emit windowMenu->aboutToShow();
    QAction *listed = windowMenu->actions().last();
    QCOMPARE(listed->text(), QStringLiteral("&4 Comparison"));
    QVERIFY(listed->isChecked());
    const QString before = cell(w, QStringLiteral("Interest Paid"), 1);
    QCOMPARE(cell(w, QStringLiteral("Interest Paid Difference"), 1), QStringLiteral("$0.00"));

    // A lump sum on the second loan shows at once, as does its difference from the first.
    QVERIFY(b->editor()->editCell(5, CellEditRules::EditColumn::LumpSum, 5000) != CellEditRules::Outcome::NoChange);
    QVERIFY(cell(w, QStringLiteral("Interest Paid"), 1) != before);
    QCOMPARE(cell(w, QStringLiteral("Interest Paid"), 1), m_state->format.currency(b->doc().gdblTotalInterest));
    QVERIFY(cell(w, QStringLiteral("Interest Paid Difference"), 1).startsWith(QChar(0x2212)));
    QCOMPARE(w->view()->chart()->chart()->series().size(), 3);

    // File > Close (Ctrl+W) with the comparison in front closes the comparison, not a loan.
    QPointer<ComparisonWindow> second = commands()->open({a, b}, false);
    QCOMPARE(m_main->mdiArea()->activeSubWindow()->widget(), second.data());
    m_main->actions().mnuFileClose->trigger();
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
    QVERIFY(m_main->mdiArea()->subWindowList().size() == 1);
}

void tst_Comparison::withoutChangesShowsTheSavings()
{
    frmChild *a = m_main->newDocument();
    QVERIFY(a);
    QVERIFY(a->editor()->editCell(5, CellEditRules::EditColumn::LumpSum, 10000) != CellEditRules::Outcome::NoChange);
    ComparisonWindow *w = commands()->open({a}, true);
    QCOMPARE(w->view()->table()->columnCount(), 2);
    QCOMPARE(w->view()->table()->horizontalHeaderItem(1)->text(), a->caption() + QStringLiteral(" without changes"));
    const LoanDocument plain = LoanComparison::withoutChanges(a->doc());
    QCOMPARE(cell(w, QStringLiteral("Interest Saved"), 0),
             m_state->format.currency(plain.gdblTotalInterest - a->doc().gdblTotalInterest));
    QVERIFY(cell(w, QStringLiteral("Time Saved"), 0).contains(QStringLiteral("Year")));
    // Undoing the lump sum leaves nothing saved.
    a->editor()->undoStack()->undo();
    QCOMPARE(cell(w, QStringLiteral("Interest Saved"), 0), QStringLiteral("$0.00"));
    QCOMPARE(cell(w, QStringLiteral("Time Saved"), 0), QStringLiteral("0 Months"));
}

void tst_Comparison::csvExportEqualsTheCommandLine()
{
    frmChild *a = m_main->newDocument();
    QVERIFY(a);
    QVERIFY(a->editor()->editCell(7, CellEditRules::EditColumn::LumpSum, 2500.5) != CellEditRules::Outcome::NoChange);
    const QString pva = m_dir.filePath(QStringLiteral("loan.pva"));
    QVERIFY(DocumentFile::write(pva, a->doc(), m_state->documentSlots.columns(a->slot()), m_state->documentSlots.printOptions(a->slot())));

    const QString csv = m_dir.filePath(QStringLiteral("loan.csv"));
    m_dialogs.saveAnswers = {csv};
    m_main->findChild<QAction *>(QStringLiteral("mnuFileExportCsv"))->trigger();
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
    m_dialogs.saveAnswers = {m_dir.path()};
    m_main->findChild<QAction *>(QStringLiteral("mnuFileExportCsv"))->trigger();
    QVERIFY(!m_messages.boxes.isEmpty());
    QVERIFY(m_messages.boxes.last().text.contains(QStringLiteral("it is a folder")));
    QCOMPARE(m_dialogs.savedPaths, QStringList{csv});
}

QTEST_MAIN(tst_Comparison)
#include "tst_comparison.moc"
