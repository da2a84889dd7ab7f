// The one path of a change: every kind of change can be undone and redone to the identical
// schedule, and the changed flag is the undo stack's clean state.
#include "../support/scheduletexts.h"
#include "editing/documenteditor.h"
#include "schedulefixture.h"

#include <QTest>

namespace {

// Flattens the three columns row by row, header included, so that one comparison of lists covers
// every cell as well as the number of rows.
QStringList tableTexts(const ChangeTable &t)
{
    QStringList texts;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            texts << t.cell(r, c);
    return texts;
}

// A document read from a file, unchanged, with its editor.
struct Opened
{
    // This member has to stay above the editor: members are initialized in the order they are
    // declared, and the editor's initializer dereferences it. On destruction the editor goes
    // first, while the document still exists.
    std::unique_ptr<ScheduleFixture> f = fromFile(ScheduleFixture::withChanges());
    DocumentEditor editor{*f->doc, f->state.documentSlots};
    bool changed() const { return editor.isChanged(); }

    // Takes the fixture over and hands it back, so it can be used directly in a member initializer
    // and the flag is set before the editor is built.
    static std::unique_ptr<ScheduleFixture> fromFile(std::unique_ptr<ScheduleFixture> fixture)
    {
        // An untitled document counts as changed whatever the undo stack says, so the tests of the
        // clean state could not pass without this.
        fixture->state.documentSlots.state(fixture->doc->slot).untitled = false;
        return fixture;
    }
};

} // namespace

// Most tests start from Opened, which begins unchanged, make changes through the editor and then
// read its undo stack and isChanged(). The last test uses an untitled document, where the two do
// not go together.
class tst_DocumentEditor : public QObject
{
    Q_OBJECT
private slots:
    void undoRedoGivesIdenticalSchedule_data();
    void undoRedoGivesIdenticalSchedule();
    void cellEditThatChangesNothingIsNoCommand();
    void savedStateIsTheCleanOne();
    void newDocumentStaysChanged();
};

void tst_DocumentEditor::undoRedoGivesIdenticalSchedule_data()
{
    // The first column picks the branch in the test, the second is the text the undo stack must
    // show for the command.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("name");
    QTest::newRow("rate entry") << "rate"
                                << "Rate Change";
    QTest::newRow("payment entry") << "payment"
                                   << "Payment Change";
    QTest::newRow("lump sum entry") << "lump"
                                    << "Lump Sum Change";
    // Clearing a record goes by the same name as entering one, as the name tells the kind of
    // change and not its direction.
    QTest::newRow("rate record cleared") << "clear rate"
                                         << "Rate Change";
    QTest::newRow("lump sums dialog") << "dialog"
                                      << "Lump Sums";
    QTest::newRow("column layout") << "columns"
                                   << "Align Right";
    QTest::newRow("properties") << "properties"
                                << "Properties";
    QTest::newRow("page setup") << "page setup"
                                << "Page Setup";
}

// One course for every kind of change: take copies, change, check that the change arrived, undo
// and compare with the copies, redo and compare with the changed state. A new kind of change needs
// a row above and a branch here.
void tst_DocumentEditor::undoRedoGivesIdenticalSchedule()
{
    QFETCH(QString, change);
    QFETCH(QString, name);
    using CellEditRules::EditColumn;
    Opened o;
    LoanDocument &doc = *o.f->doc;
    const QStringList before = scheduleTexts(doc);
    const QStringList ratesBefore = tableTexts(doc.rateChanges), lumpsBefore = tableTexts(doc.lumpSums);
    const ColumnProperties layoutBefore = o.editor.columns();
    // This is a reference to the options stored for the document, so the later comparisons see
    // what the editor, undo and redo write there.
    PrintOptions &page = o.f->state.documentSlots.printOptions(doc.slot);
    // The defaults are set directly and not through the editor, so they put no command on the
    // stack. They must be in place before the copy below is taken.
    page.applyDefaults();
    const PrintOptions pageBefore = page;

    // Row 4 is payment 3, which has no record in any of the three tables, hence Added. Row 6 is
    // payment 5, which has a rate record, hence Deleted when it is cleared.
    if (change == "rate")
        QCOMPARE(o.editor.editCell(4, EditColumn::AnnualRate, 8.0), CellEditRules::Outcome::Added);
    else if (change == "payment")
        QCOMPARE(o.editor.editCell(4, EditColumn::Payment, 600.0), CellEditRules::Outcome::Added);
    else if (change == "lump")
        QCOMPARE(o.editor.editCell(4, EditColumn::LumpSum, 250.0), CellEditRules::Outcome::Added);
    else if (change == "clear rate")
        QCOMPARE(o.editor.editCell(6, EditColumn::AnnualRate, std::nullopt), CellEditRules::Outcome::Deleted);
    else if (change == "dialog") {
        // The dialog hands over a whole table, so this single record takes the place of all the
        // lump sums in the document.
        ChangeTable table;
        table.addRecord(o.f->state.format.formatDate(o.f->due(2)), QStringLiteral("3000"), o.f->due(2));
        QVERIFY(o.editor.setLumpSums(table));
    } else if (change == "columns") {
        ColumnProperties after = layoutBefore;
        after.alignments.fill(Qt::AlignRight);
        QVERIFY(o.editor.setColumns(layoutBefore, after, QStringLiteral("Align Right")));
    } else if (change == "properties") {
        // The copy must be taken before the document is touched. Here the edits are made directly
        // and the editor is told afterwards, so the copy is its source for the old values.
        const LoanDocument saved = o.editor.parametersOf();
        doc.annualRate = 0.09;
        doc.title = QStringLiteral("Changed");
        doc.rateChanges.clear();
        o.editor.parametersEdited(saved, true, QStringLiteral("Properties"));
    } else if (change == "page setup") {
        // Unlike the properties above, the stored options are not touched here. The editor gets
        // both states and has to write the new one itself.
        PrintOptions after = pageBefore;
        after.orientation = PageOrientation::Landscape;
        after.marginTop = 1.5f;
        o.editor.setPrintOptions(pageBefore, after);
    }
    QCOMPARE(o.editor.undoStack()->undoText(), name);
    QCOMPARE(o.changed(), true);
    const QStringList after = scheduleTexts(doc);
    // Without this check a change that did nothing would pass the undo comparison below. Layout
    // and page setup are checked where they are kept, the other changes by the schedule's texts.
    if (change == "columns")
        QVERIFY2(o.editor.columns() != layoutBefore, "the change did not reach the layout");
    else if (change == "page setup")
        QCOMPARE(page.marginTop, 1.5f);
    else
        QVERIFY2(after != before, "the change did not reach the schedule");

    // Everything copied at the start is compared, not only what the branch changed, so a command
    // that disturbs something else on undo is noticed too.
    o.editor.undoStack()->undo();
    QCOMPARE(scheduleTexts(doc), before);
    QCOMPARE(tableTexts(doc.rateChanges), ratesBefore);
    QCOMPARE(tableTexts(doc.lumpSums), lumpsBefore);
    QCOMPARE(o.editor.columns(), layoutBefore);
    QCOMPARE(page, pageBefore);
    QCOMPARE(o.changed(), false);
    QCOMPARE(doc.title, o.f->doc->title);

    // Redo has to bring back the recalculated schedule as well as the entered value, and the
    // document counts as changed again.
    o.editor.undoStack()->redo();
    QCOMPARE(scheduleTexts(doc), after);
    QCOMPARE(o.changed(), true);
}

void tst_DocumentEditor::cellEditThatChangesNothingIsNoCommand()
{
    using CellEditRules::EditColumn;
    Opened o;
    // Payment 5 (row 6) holds the 7.5 % record; writing 7.5 again is no change.
    QCOMPARE(o.editor.editCell(6, EditColumn::AnnualRate, 7.5), CellEditRules::Outcome::NoChange);
    // Clearing a cell without a record, and any entry on the start row, neither.
    QCOMPARE(o.editor.editCell(3, EditColumn::AnnualRate, std::nullopt), CellEditRules::Outcome::NoChange);
    QCOMPARE(o.editor.editCell(1, EditColumn::LumpSum, 100.0), CellEditRules::Outcome::NoChange);
    // An edit with the outcome NoChange must not leave an undo step that does nothing, nor mark
    // the document changed.
    QCOMPARE(o.editor.undoStack()->count(), 0);
    QCOMPARE(o.changed(), false);
}

void tst_DocumentEditor::savedStateIsTheCleanOne()
{
    using CellEditRules::EditColumn;
    Opened o;
    o.editor.editCell(4, EditColumn::AnnualRate, 8.0);
    // Saving makes the present position of the stack, after one command, the clean one.
    o.editor.documentSaved();
    QCOMPARE(o.changed(), false);
    // A second command moves the stack to position 2. From there the steps are: undo to 1,
    // unchanged; undo to 0, changed, since the saved document contains the first edit; redo to 1,
    // unchanged again.
    o.editor.editCell(5, EditColumn::Payment, 700.0);
    QCOMPARE(o.changed(), true);
    o.editor.undoStack()->undo(); // back to what was saved
    QCOMPARE(o.changed(), false);
    o.editor.undoStack()->undo(); // before the save
    QCOMPARE(o.changed(), true);
    o.editor.undoStack()->redo();
    QCOMPARE(o.changed(), false);
}

void tst_DocumentEditor::newDocumentStaysChanged()
{
    using CellEditRules::EditColumn;
    auto f = ScheduleFixture::withChanges();
    QVERIFY(f->state.documentSlots.state(f->doc->slot).untitled); // New: never saved
    // The editor is built straight on the fixture because Opened would take away the untitled
    // state this test is about.
    DocumentEditor editor(*f->doc, f->state.documentSlots);
    QVERIFY(editor.isChanged());
    editor.editCell(4, EditColumn::AnnualRate, 8.0);
    // The stack is back at its beginning, yet the document still has to count as changed, because
    // there is no saved copy it could be equal to.
    editor.undoStack()->undo();
    QVERIFY2(editor.isChanged(), "undoing every change leaves a document never saved changed");
}

QTEST_GUILESS_MAIN(tst_DocumentEditor)
#include "tst_documenteditor.moc"
