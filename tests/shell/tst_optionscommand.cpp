// What OK of the options dialog does to the open documents and the settings store, and the
// command around the dialog (the columns read before it opens, Cancel, the changed mark: it
// shows exactly when the file would differ).
#include "core/appstate.h"
#include "editing/documenteditor.h"
#include "shellfixture.h"
#include "ui/options/optionsdialog.h"
#include "ui/shell/commands/optionscommand.h"
#include "ui/shell/platform/shellsettings.h"
#include "ui/shell/windows/documentwindow.h"
#include "ui/shell/windows/hiddentablesview.h"
#include "ui/shell/windows/mainstatusbar.h"
#include "ui/shell/windows/mainwindow.h"
#include "ui/views/schedulegrid.h"
#include "ui/views/schedulemodel.h"
#include "ui/views/summarymodel.h"
#include "ui/views/summaryview.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(LanguageSetting)

class tst_OptionsCommand : public QObject, public ShellFixture<>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dateFormatRewritesEveryDocument();
    void shadingColourStoresBothKeys();
    void noChangeRecomputesAndWritesNothing();
    void refusedRowIntervalAppliesNothing();
    void scrollTrackSetOnEveryDocument();
    void dialogCancelChangesNothing();
    void undoOfColumnOptionsClearsTheMark();
    void dateFormatChangesNoDocument();
    void hiddenTablesShowEveryRecordInTheDateFormat();
    void prepaymentPrivilegesStoredAndReadBack();
    void newDocumentRoundingStoredAndReadBack();
    void languageStoredForTheNextStart_data();
    void languageStoredForTheNextStart();

private:
    QStringList storedKeys() const { return openSettingsStore()->allKeys(); }
    OptionsCommand::Choice unchanged(DocumentWindow *child) const
    {
        return {m_state->documentSlots.columns(child->slot()).positions, OptionsCommand::currentSettings(*m_state)};
    }
    // The state of a document just saved: its file holds what it shows.
    void markSaved(DocumentWindow *child)
    {
        child->editor()->documentSaved();
        child->showChangedMark();
    }
    bool changedFlag(DocumentWindow *child) const { return child->editor()->isChanged(); }
    // The dialog on the current document: `moves` clicks of "Down" on the first visible column,
    // then OK or Cancel.
    bool runDialog(int moves, bool ok)
    {
        QTimer::singleShot(0, this, [moves, ok] {
            auto *dialog = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (int i = 0; i < moves; ++i)
                dialog->findChild<QPushButton *>(QStringLiteral("downButton"))->click();
            ok ? dialog->accept() : dialog->reject();
        });
        return OptionsCommand::run(*m_state, m_main->settings(), *m_first, m_main->documents(), m_main->progress(),
                                   m_messages, m_main);
    }
    QString dateText(DocumentWindow *child, int modelRow) const
    {
        ScheduleModel *model = child->grid()->model();
        return model->index(modelRow, model->displayColumnOf(ScheduleColumn::Date)).data().toString();
    }

    DocumentWindow *m_first = nullptr, *m_second = nullptr;
};

void tst_OptionsCommand::initTestCase() { useTemporarySettings(); }

void tst_OptionsCommand::init()
{
    startMain(Texts::UnitedStates);
    m_first = m_main->lifecycle().newDocument();
    m_second = m_main->lifecycle().newDocument();
    QVERIFY(m_first && m_second);
    // Writes of the start (placement, window state) are not the dialog's.
    openSettingsStore()->clear();
    m_main->settings().store().sync();
}

void tst_OptionsCommand::cleanup() { stopMain(); }

void tst_OptionsCommand::dateFormatRewritesEveryDocument()
{
    // The second document hides "Annual Rate"; the first gets "Payment" moved to its end.
    ColumnProperties &second = m_state->documentSlots.columns(m_second->slot());
    second.positions = {0, 1, 2, std::nullopt, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    m_second->recompute(m_main->progress());
    OptionsCommand::Choice choice = unchanged(m_first);
    choice.positions = {0, 1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11};
    choice.settings.dateFormat = QStringLiteral("yyyy-MM-dd");
    QCOMPARE(dateText(m_first, 1), QStringLiteral("11/1/1998"));

    QVERIFY(
        OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice, m_main->progress()));
    QCOMPARE(m_state->format.dateFormat(), QStringLiteral("yyyy-MM-dd"));
    for (DocumentWindow *child : {m_first, m_second}) {
        QCOMPARE(dateText(child, 1), QStringLiteral("1998-11-01"));
        QCOMPARE(child->summary()->model()->text(9, 1), QStringLiteral("1998-11-01")); // First Payment Date
        QCOMPARE(child->summary()->chartTable().front().date, QStringLiteral("1998-11-01"));
    }
    // The current document shows its new layout; the other keeps its own.
    ScheduleModel *first = m_first->grid()->model();
    QCOMPARE(first->headerData(first->columnCount() - 1, Qt::Horizontal).toString(), QStringLiteral("Payment"));
    QCOMPARE(m_second->grid()->model()->displayColumnOf(ScheduleColumn::AnnualRate), -1);
    QVERIFY(!m_state->documentSlots.columns(m_second->slot()).positions[3]);
    QCOMPARE(storedKeys(), QStringList{QStringLiteral("Settings/DateFormatString")});
    QCOMPARE(openSettingsStore()->value(QStringLiteral("Settings/DateFormatString")).toString(),
             QStringLiteral("yyyy-MM-dd"));

    // The new column order is one change on the document's undo stack, and Undo takes it back.
    QUndoStack *stack = m_first->editor()->undoStack();
    QCOMPARE(stack->undoText(), QStringLiteral("Column Options"));
    stack->undo();
    QCOMPARE(m_state->documentSlots.columns(m_first->slot()).positions[8], std::optional<int>(8));
    QCOMPARE(first->headerData(first->columnCount() - 1, Qt::Horizontal).toString(),
             QStringLiteral("Cumulative Principal"));
}

void tst_OptionsCommand::shadingColourStoresBothKeys()
{
    OptionsCommand::Choice choice = unchanged(m_first);
    choice.settings.rowIntervalColor = QColor(255, 0, 0);
    QVERIFY(
        OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice, m_main->progress()));
    QCOMPARE(m_state->rowIntervalColor, QColor(255, 0, 0));
    QStringList keys = storedKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"Settings/RowInterval", "Settings/RowIntervalColor"}));
    auto store = openSettingsStore();
    QCOMPARE(store->value(QStringLiteral("Settings/RowInterval")).toString(), QStringLiteral("4"));
    QCOMPARE(store->value(QStringLiteral("Settings/RowIntervalColor")).toString(), QStringLiteral("255"));
    // Every document is shaded again: rows 5 to 8 form the second band of 4.
    for (DocumentWindow *child : {m_first, m_second}) {
        const QVariant band = child->grid()->model()->index(4, 2).data(Qt::BackgroundRole);
        QCOMPARE(band.value<QBrush>().color(), QColor(255, 0, 0));
        QVERIFY(!child->grid()->model()->index(0, 2).data(Qt::BackgroundRole).isValid());
    }
}

void tst_OptionsCommand::noChangeRecomputesAndWritesNothing()
{
    // A parameter changed behind the window's back shows only once the document is computed.
    m_first->doc().loanAmount = 90000;
    m_second->doc().loanAmount = 80000;
    QVERIFY(OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), unchanged(m_first),
                                  m_main->progress()));
    QCOMPARE(m_first->summary()->model()->text(2, 1), QStringLiteral("$90,000.00"));
    QCOMPARE(m_second->summary()->model()->text(2, 1), QStringLiteral("$100,000.00")); // only the current one
    QCOMPARE(storedKeys(), QStringList());
    QVERIFY(!m_main->status().progressBarVisible());
}

void tst_OptionsCommand::refusedRowIntervalAppliesNothing()
{
    const ColumnProperties before = m_state->documentSlots.columns(m_first->slot());
    OptionsCommand::Choice choice = unchanged(m_first);
    choice.positions = {0, 1, 2, 3, 4, 5, 6, 7, std::nullopt, 8, 9, 10, 11};
    choice.settings.rowInterval = 40000;
    choice.settings.dateFormat = QStringLiteral("d-MMM-yyyy");
    choice.settings.scrollTrack = false;
    m_first->doc().loanAmount = 90000;
    QVERIFY(!OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice,
                                   m_main->progress()));
    QCOMPARE(m_state->documentSlots.columns(m_first->slot()), before);
    QCOMPARE(m_state->format.dateFormat(), QStringLiteral("M/d/yyyy"));
    QCOMPARE(m_state->rowInterval, qint16(4));
    QCOMPARE(m_state->scrollTrack, true);
    QCOMPARE(m_first->summary()->model()->text(2, 1), QStringLiteral("$100,000.00")); // not recomputed
    QCOMPARE(storedKeys(), QStringList());
}

void tst_OptionsCommand::scrollTrackSetOnEveryDocument()
{
    OptionsCommand::Choice choice = unchanged(m_first);
    choice.settings.scrollTrack = false;
    QVERIFY(
        OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice, m_main->progress()));
    QCOMPARE(storedKeys(), QStringList{QStringLiteral("Settings/ScrollTrack")});
    QCOMPARE(openSettingsStore()->value(QStringLiteral("Settings/ScrollTrack")).toString(), QStringLiteral("0"));
    for (DocumentWindow *child : {m_first, m_second})
        QVERIFY(!child->grid()->view()->verticalScrollBar()->hasTracking());
}

// Options, Down, Cancel used to mark the document changed though nothing was applied.
void tst_OptionsCommand::dialogCancelChangesNothing()
{
    markSaved(m_first);
    const ColumnProperties before = m_state->documentSlots.columns(m_first->slot());
    QVERIFY(!runDialog(1, false));
    QCOMPARE(changedFlag(m_first), false);
    QVERIFY2(!m_first->isWindowModified(), "no \"*\" after Cancel");
    QCOMPARE(m_first->editor()->undoStack()->count(), 0);
    QCOMPARE(m_state->documentSlots.columns(m_first->slot()).positions, before.positions);
    QCOMPARE(storedKeys(), QStringList());

    // OK after the same move writes it: "Opening Balance" now comes before "Date".
    QVERIFY(runDialog(1, true));
    QCOMPARE(m_state->documentSlots.columns(m_first->slot()).positions[1], std::optional<int>(2));
    QCOMPARE(m_state->documentSlots.columns(m_first->slot()).positions[2], std::optional<int>(1));
    QCOMPARE(changedFlag(m_first), true);
}

// Undo of "Column Options" restored the columns but left the "*", and closing asked to save.
void tst_OptionsCommand::undoOfColumnOptionsClearsTheMark()
{
    markSaved(m_first);
    QVERIFY(runDialog(1, true));
    QVERIFY2(m_first->isWindowModified(), "the new order is a change");
    QUndoStack *stack = m_first->editor()->undoStack();
    QCOMPARE(stack->undoText(), QStringLiteral("Column Options"));
    stack->undo();
    QCOMPARE(changedFlag(m_first), false);
    QVERIFY2(!m_first->isWindowModified(), "back at the saved state: no \"*\"");
    QVERIFY(m_main->lifecycle().maybeSave(*m_first));
    QVERIFY2(m_messages.boxes.isEmpty(), qPrintable(m_messages.boxes.value(0).text));
    stack->redo();
    QVERIFY2(m_first->isWindowModified(), "Redo makes it a change again");

    // Down then Up is no new order: OK pushes nothing and the document stays as saved.
    stack->undo();
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("downButton"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("upButton"))->click();
        dialog->accept();
    });
    QVERIFY(OptionsCommand::run(*m_state, m_main->settings(), *m_first, m_main->documents(), m_main->progress(),
                                m_messages, m_main));
    QCOMPARE(changedFlag(m_first), false);
}

// A new date format marked every open document changed (Exit asked to save documents nobody
// touched), and a document opened afterwards showed "03-Jan-2…".
void tst_OptionsCommand::dateFormatChangesNoDocument()
{
    std::map<DocumentWindow *, qint16> storedWidth;
    for (DocumentWindow *child : {m_first, m_second}) {
        markSaved(child);
        child->grid()->storeColumnLayout();
        storedWidth[child] = m_state->documentSlots.columns(child->slot()).widths[1];
    }
    OptionsCommand::Choice choice = unchanged(m_first);
    choice.settings.dateFormat = QStringLiteral("dd-MMM-yyyy");
    QVERIFY(
        OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice, m_main->progress()));
    m_main->updateMenus();
    for (DocumentWindow *child : {m_first, m_second}) {
        QCOMPARE(changedFlag(child), false);
        QVERIFY2(!child->isWindowModified(), qPrintable(child->windowTitle()));
        QCOMPARE(child->editor()->undoStack()->count(), 0);
        // Shown whole, while the file keeps its width.
        QTableView *view = child->grid()->view();
        const int p = child->grid()->model()->displayColumnOf(ScheduleColumn::Date);
        const QFontMetrics fm(view->font(), view);
        // The delegate's room: the cell less the grid line and a margin on each side.
        const int room = view->columnWidth(p) - 1
            - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int row : {0, 12, child->grid()->model()->rowCount() - 1}) {
            const QString text = dateText(child, row);
            QVERIFY2(fm.horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("\"%1\" in %2 px").arg(text).arg(view->columnWidth(p))));
        }
        child->grid()->storeColumnLayout();
        QCOMPARE(m_state->documentSlots.columns(child->slot()).widths[1], storedWidth[child]);
    }
}

// Regression: Ctrl+G showed each change record in the date format of the moment it was typed,
// "1/1/1999" beside "01/03/1999".
void tst_OptionsCommand::hiddenTablesShowEveryRecordInTheDateFormat()
{
    const auto setDateFormat = [this](const QString &format) {
        OptionsCommand::Choice choice = unchanged(m_first);
        choice.settings.dateFormat = format;
        QVERIFY(OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice,
                                      m_main->progress()));
    };
    // Monthly, schedule row 2 on 11/1/1998: rows 4 and 6 fall on 1 January and 1 March 1999.
    DocumentEditor *editor = m_first->editor();
    using CellEditRules::EditColumn;
    QCOMPARE(editor->editCell(4, EditColumn::AnnualRate, 7.5), CellEditRules::Outcome::Added);
    setDateFormat(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(editor->editCell(6, EditColumn::AnnualRate, 8.0), CellEditRules::Outcome::Added);
    QCOMPARE(editor->editCell(6, EditColumn::Payment, 900.0), CellEditRules::Outcome::Added);

    m_first->toggleHiddenTables();
    const QAbstractItemModel *rates = m_first->hiddenTables()->annualRateView()->model();
    const QAbstractItemModel *payments = m_first->hiddenTables()->basicPaymentView()->model();
    const auto shownDates = [](const QAbstractItemModel *table) {
        QStringList dates;
        for (int r = 1; r < table->rowCount(); ++r)
            dates << table->index(r, 0).data().toString();
        return dates;
    };
    QCOMPARE(shownDates(rates), (QStringList{QStringLiteral("01/01/1999"), QStringLiteral("01/03/1999")}));
    // Shown while the format changes: the tables follow at once.
    setDateFormat(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(shownDates(rates), (QStringList{QStringLiteral("1999-01-01"), QStringLiteral("1999-03-01")}));
    QCOMPARE(shownDates(payments), QStringList{QStringLiteral("1999-03-01")});
    m_first->toggleHiddenTables();
}

void tst_OptionsCommand::prepaymentPrivilegesStoredAndReadBack()
{
    markSaved(m_first);
    OptionsCommand::Choice choice = unchanged(m_first);
    choice.settings.privileges = {10, 0, false};
    QVERIFY(
        OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice, m_main->progress()));
    QCOMPARE(m_state->privileges, (PrivilegeLimits{10, 0, false}));
    QStringList keys = storedKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"Settings/DeductPrivilegeFromPenalty", "Settings/LumpSumPrivilegePercent",
                                "Settings/PaymentIncreasePrivilegePercent"}));
    QCOMPARE(ShellSettings(openSettingsStore()).readPrivileges(), (PrivilegeLimits{10, 0, false}));
    // A value no percentage from 0 to 100 reads as the default; the document is not changed.
    auto store = openSettingsStore();
    store->setValue(QStringLiteral("Settings/LumpSumPrivilegePercent"), QStringLiteral("150"));
    store->setValue(QStringLiteral("Settings/PaymentIncreasePrivilegePercent"), QStringLiteral("many"));
    store->sync();
    // (The deduction from a penalty stays as written: off.)
    QCOMPARE(ShellSettings(openSettingsStore()).readPrivileges(), (PrivilegeLimits{15, 15, false}));
    QVERIFY(!changedFlag(m_first));
}

// The setting new documents take: stored as 1 or 0, any other value (or none) reads as on; the
// open documents keep their own.
void tst_OptionsCommand::newDocumentRoundingStoredAndReadBack()
{
    markSaved(m_first);
    QVERIFY(ShellSettings(openSettingsStore()).readRoundToCents());
    OptionsCommand::Choice choice = unchanged(m_first);
    QVERIFY(choice.settings.roundToCents);
    choice.settings.roundToCents = false;
    QVERIFY(
        OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice, m_main->progress()));
    QVERIFY(!m_state->roundToCents);
    QCOMPARE(storedKeys(), QStringList{QStringLiteral("Settings/RoundToCents")});
    QCOMPARE(openSettingsStore()->value(QStringLiteral("Settings/RoundToCents")).toString(), QStringLiteral("0"));
    QVERIFY(!ShellSettings(openSettingsStore()).readRoundToCents());
    QVERIFY(!changedFlag(m_first));
    auto store = openSettingsStore();
    store->setValue(QStringLiteral("Settings/RoundToCents"), QStringLiteral("maybe"));
    store->sync();
    QVERIFY(ShellSettings(openSettingsStore()).readRoundToCents());
}

void tst_OptionsCommand::languageStoredForTheNextStart_data()
{
    QTest::addColumn<LanguageSetting>("before");
    QTest::addColumn<LanguageSetting>("chosen");
    QTest::addColumn<QStringList>("stored"); // the Language key's value, or none

    QTest::newRow("French") << LanguageSetting::Automatic << LanguageSetting::French << QStringList{"fr"};
    QTest::newRow("English") << LanguageSetting::Automatic << LanguageSetting::English << QStringList{"en"};
    QTest::newRow("back to Automatic") << LanguageSetting::French << LanguageSetting::Automatic << QStringList{};
}

void tst_OptionsCommand::languageStoredForTheNextStart()
{
    QFETCH(LanguageSetting, before);
    QFETCH(LanguageSetting, chosen);
    QFETCH(QStringList, stored);
    m_main->settings().writeLanguage(before);
    OptionsCommand::Choice choice = unchanged(m_first);
    choice.settings.language = chosen;
    QVERIFY(
        OptionsCommand::apply(*m_state, m_main->settings(), *m_first, m_main->documents(), choice, m_main->progress()));
    QCOMPARE(m_main->settings().readLanguage(), chosen);
    auto store = openSettingsStore();
    QStringList found;
    if (store->contains(QStringLiteral("Settings/Language")))
        found << store->value(QStringLiteral("Settings/Language")).toString();
    QCOMPARE(found, stored);
    // The texts change at the next start only.
    QCOMPARE(m_main->menuBar()->actions().constFirst()->text(), QStringLiteral("&File"));
}

QTEST_MAIN(tst_OptionsCommand)
#include "tst_optionscommand.moc"
