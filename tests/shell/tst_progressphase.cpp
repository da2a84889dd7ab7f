// The progress bar's phase arithmetic: value = floor(current / (max / span) + base).
#include "ui/shell/windows/progressphase.h"

#include <QTest>

class tst_ProgressPhase : public QObject
{
    Q_OBJECT
private slots:
    void phases_data()
    {
        QTest::addColumn<int>("start"); // bar value when the phase begins
        QTest::addColumn<int>("ubound");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<int>("expected");
        QTest::newRow("phase from 37 to 80, at its start") << 37 << 80 << qint64(0) << qint64(1000) << 37;
        QTest::newRow("phase from 37 to 80, halfway rounds down") << 37 << 80 << qint64(500) << qint64(1000) << 58;
        QTest::newRow("phase from 37 to 80, at its end") << 37 << 80 << qint64(1000) << qint64(1000) << 80;
        QTest::newRow("new document: engine to 80 of 90000 periods") << 0 << 80 << qint64(45000) << qint64(90000) << 40;
        QTest::newRow("one third of 0..100 rounds down") << 0 << 100 << qint64(1) << qint64(3) << 33;
        QTest::newRow("counter past its maximum stays at 100") << 0 << 100 << qint64(5) << qint64(2) << 100;
    }
    void phases()
    {
        QFETCH(int, start);
        QFETCH(int, ubound);
        QFETCH(qint64, current);
        QFETCH(qint64, max);
        QFETCH(int, expected);
        ProgressPhase phase;
        phase.reset();
        phase.setProgressUpperBound(start);
        phase.setProgress(1, 1); // moves the bar to `start`
        QCOMPARE(phase.value(), start);
        phase.setProgressUpperBound(ubound);
        QCOMPARE(phase.base(), start);
        QCOMPARE(phase.span(), ubound - start);
        phase.setProgress(current, max);
        QCOMPARE(phase.value(), expected);
    }

    void emptySpanOrMaxLeavesTheBar()
    {
        ProgressPhase phase;
        phase.setProgressUpperBound(60);
        phase.setProgress(1, 1);
        phase.setProgressUpperBound(60); // span 0
        QVERIFY(!phase.setProgress(5, 10));
        QCOMPARE(phase.value(), 60);
        phase.setProgressUpperBound(100);
        QVERIFY(!phase.setProgress(5, 0));
        QCOMPARE(phase.value(), 60);
        phase.reset();
        QCOMPARE(phase.value(), 0);
        QCOMPARE(phase.upperBound(), 100);
    }
};

QTEST_GUILESS_MAIN(tst_ProgressPhase)
#include "tst_progressphase.moc"
