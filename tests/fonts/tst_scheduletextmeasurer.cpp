// The widest-text search of auto-size and of the printed columns: its shortcut must give exactly
// what measuring every text gives, over long schedules, every column, several date formats and
// locales, on the screen and on a page surface.
#include "fonts/gridfont.h"
#include "fonts/scheduletextmeasurer.h"
#include "printing/pagesurface.h"
#include "schedulefixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class tst_ScheduleTextMeasurer : public QObject
{
    Q_OBJECT
private slots:
    void gridFontIsDigitNeutral();
    void equalsNaive_data();
    void equalsNaive();
    void rowRanges();
};

// With Liberation Sans 2 (Debian's fonts-liberation2) the grid font kerned "11": amounts did not
// line up and AutoFit of a long schedule measured every text. Unkerned, either build passes.
void tst_ScheduleTextMeasurer::gridFontIsDigitNeutral()
{
    QWidget screen;
    DisplayFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    ScheduleTextMeasurer m(GridFont::font(), format, &screen);
    QVERIFY2(m.digitNeutral(), "the grid font should take the fast path");
}

void tst_ScheduleTextMeasurer::equalsNaive_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("longSchedule");
    QTest::addColumn<bool>("paper");

    QTest::newRow("en_US, month names, 90000 weekly payments") << "en_US"
                                                               << "dd-MMMM-yyyy" << 8.0 << true << false;
    QTest::newRow("de_DE, lump sums") << "de_DE"
                                      << "dd.MM.yyyy" << 8.0 << false << false;
    QTest::newRow("fr_FR, lump sums, d-MMM-yyyy, 11 points") << "fr_FR"
                                                             << "d-MMM-yyyy" << 11.0 << false << false;
    QTest::newRow("en_US, lump sums, M/d/yyyy") << "en_US"
                                                << "M/d/yyyy" << 8.0 << false << false;
    QTest::newRow("en_US, lump sums, yyyy-M-dd") << "en_US"
                                                 << "yyyy-M-dd" << 8.0 << false << false;
    // On paper, in twips, at the sizes the text of a wide table is reduced to.
    QTest::newRow("paper, fr_CA, 90000 weekly payments") << "fr_CA"
                                                         << "yyyy-MM-dd" << 8.0 << true << true;
    QTest::newRow("paper, fr_FR, lump sums, 7 points") << "fr_FR"
                                                       << "d-MMM-yyyy" << 7.0 << false << true;
    QTest::newRow("paper, en_US, lump sums, 7.5 points") << "en_US"
                                                         << "MM/dd/yyyy" << 7.5 << false << true;
}

void tst_ScheduleTextMeasurer::equalsNaive()
{
    QFETCH(QString, locale);
    QFETCH(QString, dateFormat);
    QFETCH(double, pointSize);
    QFETCH(bool, longSchedule);
    QFETCH(bool, paper);
    std::unique_ptr<ScheduleFixture> f;
    if (longSchedule) {
        f = ScheduleFixture::longWeekly();
    } else {
        // Payments that first fall short of the interest and then repay, with lump sums between
        // due dates (negative interest) and a large one that turns the balance negative.
        f = std::make_unique<ScheduleFixture>(120000, 0.08, 2, 3000, 300);
        f->addPayment(200, 450);
        for (int n = 3; n < 400; n += 7)
            f->addLumpSum(f->due(n) + 3, 4.75 * n);
        f->addLumpSum(f->due(420), 900000);
    }
    f->state.format.setLocale(QLocale(locale));
    f->state.format.setDateFormat(dateFormat);
    if (!longSchedule)
        f->calculate();
    QWidget screen;
    QFont font = GridFont::font();
    font.setPointSizeF(pointSize);
    PageSurface surface;
    surface.setFont(font);
    const ScheduleTextMeasurer m =
        paper ? ScheduleTextMeasurer(surface, f->state.format) : ScheduleTextMeasurer(font, f->state.format, &screen);
    QVERIFY2(m.digitNeutral(), "the grid font takes the fast path");
    const Schedule &s = f->doc->schedule;
    QVERIFY2(s.rowCount() > 400, qPrintable(QString::number(s.rowCount())));
    for (const ScheduleColumn column : Schedule::columns()) {
        const int fast = m.widestCellText(s, column, 1, s.rowCount() - 1);
        const int naive = m.widestCellTextNaive(s, column, 1, s.rowCount() - 1);
        if (paper) {
            int widest = 0;
            for (int r = 1; r < s.rowCount(); ++r)
                widest = std::max(widest, surface.textWidth(s.cellText(r, column, f->state.format)));
            QCOMPARE(naive, widest);
        }
        QVERIFY2(
            fast == naive,
            qPrintable(
                QStringLiteral("column %1: %2 px, every text measured %3 px").arg(int(column)).arg(fast).arg(naive)));
        if (column != ScheduleColumn::LumpSum || !longSchedule)
            QVERIFY2(naive > 0, qPrintable(QStringLiteral("column %1 is empty").arg(int(column))));
    }
}

void tst_ScheduleTextMeasurer::rowRanges()
{
    auto f = ScheduleFixture::withChanges();
    QWidget screen;
    ScheduleTextMeasurer m(GridFont::font(), f->state.format, &screen);
    const Schedule &s = f->doc->schedule;
    QCOMPARE(m.widestCellText(s, ScheduleColumn::OpeningBalance, 1, 1), 0); // the start row has no balance
    QCOMPARE(m.widestCellText(s, ScheduleColumn::OpeningBalance, 5, 4), 0); // an empty range
    QCOMPARE(m.widestCellText(s, ScheduleColumn::OpeningBalance, 1, 100000),
             m.widestCellTextNaive(s, ScheduleColumn::OpeningBalance, 1, s.rowCount() - 1));
}

QTEST_MAIN(tst_ScheduleTextMeasurer)
#include "tst_scheduletextmeasurer.moc"
