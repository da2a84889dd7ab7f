// The rules of the page setup dialog: the pending copy and the change flag, the slider mapping,
// the number boxes' empty values, the header previews, the margin check and the commit.
#include "core/documentslots.h"
#include "printing/pagesetupmodel.h"

#include <QTest>

namespace {
// What OK hands over: each change with its before and after, written as the command would.
struct Changes
{
    // Each pair is one call of the callback, the record before and after, in calling order. An
    // empty list therefore means that nothing was committed.
    QList<std::pair<PrintOptions, PrintOptions>> made;
    // The returned callback keeps this object and the registry by reference, so both must outlive
    // the model it is given to. The tests declare them before the model, which is then destroyed
    // first.
    PageSetupModel::Change to(DocumentSlots &registry, int slot)
    {
        return [this, &registry, slot](const PrintOptions &before, const PrintOptions &after) {
            made.append({before, after});
            // The record changes here, through the registry, so a test can read the result of
            // commit() from the slot itself.
            registry.printOptions(slot) = after;
        };
    }
};
} // namespace

// The tests work on the model alone, without a dialog. The usual order of calls is open(), the
// setters that fill the controls, opened(), the user's changes, then commit() or cancel().
class tst_PageSetupModel : public QObject
{
    Q_OBJECT
private slots:
    void sliderMapping_data();
    void sliderMapping();
    void openingGivesAnUntitledDocumentItsDefaults();
    void okWithoutTouchingCommitsNothing();
    void aChangeChangedBackStillCounts();
    void emptyBoxes();
    void cancelLeavesTheRecord();
    void previewCells_data();
    void previewCells();
    void marginCheck_data();
    void marginCheck();
};

void tst_PageSetupModel::sliderMapping_data()
{
    // Column names and types must match the QFETCH calls in sliderMapping(), because Qt Test looks
    // them up by name at run time.
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<int>("position");
    QTest::newRow("140 fewest rows, position 0") << 140 << 0;
    QTest::newRow("80 default, position 3") << 80 << 3;
    QTest::newRow("20 most rows, position 6") << 20 << 6;
    // Position is (140 - rows) / 20, here 50 / 20 = 2.5. Rounding half up would give 3, so this
    // row pins the rounding to even.
    QTest::newRow("90 from a file: 2.5 goes to even 2") << 90 << 2;
    QTest::newRow("110: 1.5 goes to even 2") << 110 << 2;
    QTest::newRow("130: 0.5 goes to even 0") << 130 << 0;
    QTest::newRow("70: 3.5 goes to even 4") << 70 << 4;
    // The formula gives 140 / 20 = 7 here, one past the last position, so the result has to be
    // held at 6.
    QTest::newRow("0 from a file stays on the slider") << 0 << 6;
}

void tst_PageSetupModel::sliderMapping()
{
    QFETCH(int, rowsPerPage);
    QFETCH(int, position);
    // The cast is needed inside the braces, where C++ does not allow an int variable to narrow to
    // qint16.
    QCOMPARE(PageSetupModel::sliderPosition({qint16(rowsPerPage)}), position);
    // The way back is exact just for values that lie on a slider step: 90 goes to position 2,
    // which stands for 100. 0 is a multiple of 20 too, but it comes back as 20, hence the second
    // condition.
    if (rowsPerPage % 20 == 0 && rowsPerPage >= 20)
        QCOMPARE(int(PageSetupModel::rowsPerPageAt(position).twips), rowsPerPage);
}

void tst_PageSetupModel::openingGivesAnUntitledDocumentItsDefaults()
{
    DocumentSlots slots_;
    const int slot = slots_.allocateSlot();
    slots_.state(slot).untitled = true;
    PageSetupModel model(slots_, slot);
    model.open();
    model.opened();
    QCOMPARE(model.pending().paper, QPageSize::Letter);
    QCOMPARE(model.pending().lineSpacing.twips, qint16(80));
    // This reads the record in the slot and not the pending copy: the defaults reach the record on
    // opening, without a commit.
    QCOMPARE(slots_.printOptions(slot).defaultsApplied, true);
}

void tst_PageSetupModel::okWithoutTouchingCommitsNothing()
{
    DocumentSlots slots_;
    const int slot = slots_.allocateSlot();
    slots_.printOptions(slot).applyDefaults();
    // A copy, not a reference, so that the comparison at the end is with the record as it was
    // before the model touched it.
    const PrintOptions before = slots_.printOptions(slot);
    Changes changes;
    PageSetupModel model(slots_, slot, changes.to(slots_, slot));
    model.open();
    // The controls take the pending values: not a change.
    model.setOrientation(PageOrientation::Portrait);
    // 80 maps to position 3 and position 3 back to 80, so the pending value stays equal to the
    // record.
    model.setSliderPosition(PageSetupModel::sliderPosition({80}));
    model.opened();
    // The margin check comes before the commit, as when OK is pressed, and must not count as a
    // change itself.
    QVERIFY(model.marginsFit("1", 600));
    model.commit();
    QVERIFY(!model.changed());
    QVERIFY2(changes.made.isEmpty(), "nothing for the undo stack");
    QCOMPARE(slots_.printOptions(slot), before);
}

void tst_PageSetupModel::aChangeChangedBackStillCounts()
{
    DocumentSlots slots_;
    const int slot = slots_.allocateSlot();
    slots_.printOptions(slot).applyDefaults();
    const PrintOptions before = slots_.printOptions(slot);
    Changes changes;
    PageSetupModel model(slots_, slot, changes.to(slots_, slot));
    model.open();
    model.opened();
    // Position 6 is 140 - 6 * 20 = 20 rows, and position 3 below is the default 80 again. The flag
    // records that a setter ran after opened(), not that the values differ.
    model.setSliderPosition(6);
    QCOMPARE(int(model.pending().lineSpacing.twips), 20);
    model.setSliderPosition(3);
    QVERIFY(model.changed());
    model.setCheck(PageSetupModel::Check::RepeatHeading, true);
    model.setPaperPosition(8);
    model.commit();
    const PrintOptions &r = slots_.printOptions(slot);
    QCOMPARE(r.changedInDialog, true); // left for the preview to see
    QCOMPARE(r.repeatHeading, true);
    QCOMPARE(r.paper, QPageSize::A4);
    QCOMPARE(r.defaultsApplied, true);
    // One change for the undo stack, from the record as it was.
    QCOMPARE(changes.made.size(), 1);
    QCOMPARE(changes.made.first().first.paper, before.paper);
    QCOMPARE(changes.made.first().first.lineSpacing, before.lineSpacing);
    QVERIFY2(changes.made.first().second == r, "the record is what OK handed over");
}

void tst_PageSetupModel::emptyBoxes()
{
    DocumentSlots slots_;
    const int slot = slots_.allocateSlot();
    slots_.printOptions(slot).applyDefaults();
    PageSetupModel model(slots_, slot);
    model.open();
    model.opened();
    // An empty optional is a cleared number box. Scaling then falls to 10 and not to 0, while a
    // margin becomes 0.
    model.setScaling(std::nullopt);
    model.setNumber(PageSetupModel::Number::MarginLeft, std::nullopt);
    model.setNumber(PageSetupModel::Number::HeaderEdge, 0.75);
    QCOMPARE(int(model.pending().scaling), 10);
    QCOMPARE(model.pending().marginLeft, 0.0f);
    QCOMPARE(model.pending().headerEdge, 0.75f);
}

void tst_PageSetupModel::cancelLeavesTheRecord()
{
    DocumentSlots slots_;
    const int slot = slots_.allocateSlot();
    slots_.printOptions(slot).applyDefaults();
    const PrintOptions before = slots_.printOptions(slot);
    Changes changes;
    PageSetupModel model(slots_, slot, changes.to(slots_, slot));
    model.open();
    model.opened();
    model.setOrientation(PageOrientation::Landscape);
    model.cancel();
    // The flag is read from the record: the change to landscape may mark the pending copy, but
    // cancel() must not let it through.
    QCOMPARE(slots_.printOptions(slot).changedInDialog, false);
    QCOMPARE(slots_.printOptions(slot).orientation, PageOrientation::Portrait);
    QVERIFY(changes.made.isEmpty());
    QCOMPARE(slots_.printOptions(slot), before);
}

void tst_PageSetupModel::previewCells_data()
{
    // The choice travels as a plain int and is cast to HeaderFooterChoice in the test.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("right");
    QTest::newRow("0 (none)") << 0 << ""
                              << "";
    QTest::newRow("1 Page 1") << 1 << "Page 1"
                              << "";
    QTest::newRow("4 File Name,Page 1") << 4 << "File Name"
                                        << "Page 1";
    QTest::newRow("6 Page 1,Date") << 6 << "Page 1"
                                   << "12/22/2026";
    QTest::newRow("7 Date,Page 1") << 7 << "12/22/2026"
                                   << "Page 1";
}

void tst_PageSetupModel::previewCells()
{
    QFETCH(int, choice);
    QFETCH(QString, centre);
    QFETCH(QString, right);
    // The date is passed in as finished text, so the expected cells do not depend on the day the
    // test runs.
    const auto cells = PageSetupModel::previewCells(static_cast<HeaderFooterChoice>(choice), "12/22/2026");
    // The left cell stays empty for all the choices listed; the texts go to the centre and the
    // right.
    QCOMPARE(cells[0], QString());
    QCOMPARE(cells[1], centre);
    QCOMPARE(cells[2], right);
}

void tst_PageSetupModel::marginCheck_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<double>("topBottom");
    QTest::addColumn<int>("column0");
    QTest::addColumn<bool>("fits");
    // Letter portrait, 12240 twips: 4-inch side margins leave 720.
    QTest::newRow("column 0 of 720 with 720 left: refused") << 4.0 << 0.5 << 720 << false;
    // The comparison is strict: 12240 - 2 * 5760 = 720 twips are left, so a column of 719 fits and
    // one of 720 does not.
    QTest::newRow("column 0 of 719 with 720 left: accepted") << 4.0 << 0.5 << 719 << true;
    // The narrow side margins leave 11520 twips of width, so just the height decides. 5.3 inches
    // twice leave 15840 - 15264 = 576 twips, too few for three lines; 5.0 inches leave 1440.
    QTest::newRow("three lines do not fit the height") << 0.25 << 5.3 << 600 << false;
    QTest::newRow("three lines fit") << 0.25 << 5.0 << 600 << true;
}

void tst_PageSetupModel::marginCheck()
{
    QFETCH(double, side);
    QFETCH(double, topBottom);
    QFETCH(int, column0);
    QFETCH(bool, fits);
    DocumentSlots slots_;
    const int slot = slots_.allocateSlot();
    // The defaults give the Letter portrait page on which the twips of the rows are worked out.
    slots_.printOptions(slot).applyDefaults();
    PageSetupModel model(slots_, slot);
    model.open();
    model.opened();
    model.setNumber(PageSetupModel::Number::MarginLeft, side);
    model.setNumber(PageSetupModel::Number::MarginRight, side);
    model.setNumber(PageSetupModel::Number::MarginTop, topBottom);
    model.setNumber(PageSetupModel::Number::MarginBottom, topBottom);
    // The check uses the pending margins, so no commit is needed first.
    QCOMPARE(model.marginsFit("12/1/2000", column0), fits);
}

QTEST_MAIN(tst_PageSetupModel)
#include "tst_pagesetupmodel.moc"
