// Changes without an undo history (prentiva-cli edit): each is taken or refused as the grid's
// cell and the lump sums dialog take it through the document's editor, and the tables and the
// schedule they leave are the same, however the computation was cut into steps.
#include "editing/batchedit.h"
#include "editing/documenteditor.h"
#include "editing/lumpsumlist.h"
#include "schedulefixture.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using CellEditRules::EditColumn;

struct Change
{
    EditColumn column;
    DateValue date;
    std::optional<double> value;
};

// The window's way: the payment row of the grid, the lump sums dialog's Add or Remove and OK.
bool throughTheEditor(DocumentEditor &editor, const Change &c)
{
    LoanDocument &doc = editor.document();
    if (c.column == EditColumn::LumpSum) {
        LumpSumList list(doc, doc.format());
        if (!c.value) {
            if (const int i = list.indexOf(c.date); i >= 0)
                list.remove(i);
        } else if (!list.add(c.date, *c.value).added) {
            return false;
        }
        if (list.differsFrom(doc.lumpSums))
            editor.setLumpSums(list.toTable());
        return true;
    }
    for (int r = 2; r < doc.schedule.rowCount(); ++r)
        if (doc.schedule.row(r).kind == RowKind::Payment && doc.schedule.row(r).date == c.date) {
            editor.editCell(r, c.column, c.value);
            return true;
        }
    return false;
}

// 10000 at 6 % over 24 months with a rate, a payment and two lump sums (ScheduleFixture).
std::unique_ptr<ScheduleFixture> loan() { return ScheduleFixture::withChanges(); }

} // namespace

Q_DECLARE_METATYPE(QList<Change>)

class tst_BatchEdit : public QObject
{
    Q_OBJECT
private slots:
    void sameAsTheEditor_data();
    void sameAsTheEditor();
};

void tst_BatchEdit::sameAsTheEditor_data()
{
    QTest::addColumn<QList<Change>>("changes");
    const auto f = loan();
    auto due = [&](int n) { return f->due(n); };
    // A lump sum that repays the loan leaves no payment row after it; removing it brings them back.
    QTest::newRow("a rate after a lump sum that repays the loan")
        << QList<Change>{{EditColumn::LumpSum, due(3) + 5, 9000},
                         {EditColumn::AnnualRate, due(20), 8},
                         {EditColumn::LumpSum, due(3) + 5, std::nullopt},
                         {EditColumn::AnnualRate, due(20), 8}};
    // A lower payment makes the loan run on to the end of its term.
    QTest::newRow("a rate on a due date a lower payment reaches")
        << QList<Change>{{EditColumn::Payment, due(8), 420},
                         {EditColumn::AnnualRate, due(23), 9},
                         {EditColumn::Payment, due(2), 480},
                         {EditColumn::AnnualRate, due(23), std::nullopt}};
    QTest::newRow("lump sums outside the dialog's range") << QList<Change>{{EditColumn::LumpSum, due(0), 100},
                                                                           {EditColumn::LumpSum, due(24) + 1, 100},
                                                                           {EditColumn::LumpSum, due(0) + 1, 100},
                                                                           {EditColumn::LumpSum, due(24), -50}};
    // Many changes in no order, some refused, some deleting what is there.
    QList<Change> mixed;
    QRandomGenerator random(20);
    for (int k = 0; k < 400; ++k) {
        const int kind = int(random.bounded(3));
        const int n = int(random.bounded(26));
        const std::optional<double> value = random.bounded(8) == 0 ? std::nullopt
            : kind == 0                                            ? std::optional(4.0 + random.bounded(40) / 8.0)
            : kind == 1                                            ? std::optional(400.0 + random.bounded(120))
                                                                   : std::optional(double(random.bounded(2000)) - 300);
        const DateValue date = due(n) + (kind == 2 ? double(random.bounded(30)) : 0);
        mixed.append({kind == 0       ? EditColumn::AnnualRate
                          : kind == 1 ? EditColumn::Payment
                                      : EditColumn::LumpSum,
                      date, value == 0.0 ? std::optional(1.0) : value});
    }
    QTest::newRow("400 changes in no order") << mixed;
}

void tst_BatchEdit::sameAsTheEditor()
{
    QFETCH(QList<Change>, changes);
    const auto byEditor = loan(), byBatch = loan();
    DocumentEditor editor(*byEditor->doc, byEditor->state.documentSlots);
    BatchEdit batch(*byBatch->doc, byBatch->state.format);
    for (qsizetype k = 0; k < changes.size(); ++k) {
        const Change &c = changes[k];
        const bool taken = c.column == EditColumn::LumpSum ? batch.setLumpSum(c.date, c.value)
                                                           : batch.editPaymentCell(c.date, c.column, c.value);
        const bool expected = throughTheEditor(editor, c);
        QVERIFY2(taken == expected,
                 qPrintable(QStringLiteral("change %1 (column %2 on %3 = %4): %5 where the editor %6")
                                .arg(k + 1)
                                .arg(int(c.column))
                                .arg(Functions::toQDate(c.date).toString(Qt::ISODate))
                                .arg(c.value ? QString::number(*c.value) : QStringLiteral("none"))
                                .arg(taken ? "taken" : "refused", expected ? "took it" : "refused it")));
    }
    batch.finish();
    const LoanDocument &a = *byEditor->doc, &b = *byBatch->doc;
    for (const auto &[x, y] : {std::pair(&a.rateChanges, &b.rateChanges),
                               std::pair(&a.paymentChanges, &b.paymentChanges), std::pair(&a.lumpSums, &b.lumpSums)}) {
        QCOMPARE(y->recordCount(), x->recordCount());
        for (int r = 1; r <= x->recordCount(); ++r)
            for (int column = 0; column <= 2; ++column) // what the file keeps
                QCOMPARE(y->cell(r, column), x->cell(r, column));
    }
    QCOMPARE(b.schedule.rowCount(), a.schedule.rowCount());
    for (int r = 1; r < a.schedule.rowCount(); ++r)
        for (const ScheduleColumn column : Schedule::columns())
            QCOMPARE(b.schedule.cellText(r, column, b.format()), a.schedule.cellText(r, column, a.format()));
    QCOMPARE(b.totalInterest, a.totalInterest);
}

QTEST_GUILESS_MAIN(tst_BatchEdit)
#include "tst_batchedit.moc"
