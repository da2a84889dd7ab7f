// The widest-text search of auto-size: its shortcut must give exactly what measuring every
// text gives, over long schedules, every column, several date formats and locales.
#include "schedulefixture.h"
#include "views/schedulegrid.h"
#include "views/scheduletextmeasurer.h"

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
    ScheduleTextMeasurer m(ScheduleGrid::gridFont(), format, &screen);
    QVERIFY2(m.digitNeutral(), "the grid font should take the fast path");
}

void tst_ScheduleTextMeasurer::equalsNaive_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("longSchedule");

    QTest::newRow("en_US, month names, 90000 weekly payments") << "en_US"
                                                               << "dd-MMMM-yyyy" << 8 << true;
    QTest::newRow("de_DE, lump sums") << "de_DE"
                                      << "dd.MM.yyyy" << 8 << false;
    QTest::newRow("fr_FR, lump sums, d-MMM-yyyy, 11 points") << "fr_FR"
                                                             << "d-MMM-yyyy" << 11 << false;
    QTest::newRow("en_US, lump sums, M/d/yyyy") << "en_US"
                                                << "M/d/yyyy" << 8 << false;
    QTest::newRow("en_US, lump sums, yyyy-M-dd") << "en_US"
                                                 << "yyyy-M-dd" << 8 << false;
}

void tst_ScheduleTextMeasurer::equalsNaive()
{
    QFETCH(QString, locale);
    QFETCH(QString, dateFormat);
    QFETCH(int, pointSize);
    QFETCH(bool, longSchedule);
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
    QFont font = ScheduleGrid::gridFont();
    font.setPointSize(pointSize);
    ScheduleTextMeasurer m(font, f->state.format, &screen);
    const Schedule &s = f->doc->gridMain0;
    QVERIFY2(s.rowCount() > 400, qPrintable(QString::number(s.rowCount())));
    for (const ScheduleColumn column : Schedule::columns()) {
        const int fast = m.widestCellText(s, column, 1, s.rowCount() - 1);
        const int naive = m.widestCellTextNaive(s, column, 1, s.rowCount() - 1);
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
    ScheduleTextMeasurer m(ScheduleGrid::gridFont(), f->state.format, &screen);
    const Schedule &s = f->doc->gridMain0;
    QCOMPARE(m.widestCellText(s, ScheduleColumn::OpeningBalance, 1, 1), 0); // the start row has no balance
    QCOMPARE(m.widestCellText(s, ScheduleColumn::OpeningBalance, 5, 4), 0); // an empty range
    QCOMPARE(m.widestCellText(s, ScheduleColumn::OpeningBalance, 1, 100000),
             m.widestCellTextNaive(s, ScheduleColumn::OpeningBalance, 1, s.rowCount() - 1));
}

QTEST_MAIN(tst_ScheduleTextMeasurer)
#include "tst_scheduletextmeasurer.moc"
