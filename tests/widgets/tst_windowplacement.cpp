// Window placement: a stored or default frame always lands inside the screen's available area.
#include "windowplacement.h"

#include <QTest>

class tst_WindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void fitInto_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("expected");
        // The available area is 1280x820 at (0, 40), as under a top panel.
        QTest::newRow("inside stays") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        QTest::newRow("far off to the top left") << QRect(-5000, -5000, 800, 600) << QRect(0, 40, 800, 600);
        QTest::newRow("negative width takes the fallback") << QRect(-5000, -5000, -800, 300)
                                                           << QRect(0, 40, 640, 480);
        QTest::newRow("past the bottom right moves back") << QRect(1000, 700, 800, 600) << QRect(480, 260, 800, 600);
        QTest::newRow("larger than the screen shrinks") << QRect(0, 0, 2560, 1720) << QRect(0, 40, 1280, 820);
        QTest::newRow("title bar above the panel comes down") << QRect(200, 0, 400, 300) << QRect(200, 40, 400, 300);
    }
    void fitInto()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::fitInto(wanted, QRect(0, 40, 1280, 820)), expected);
    }

    void centredIn()
    {
        QCOMPARE(WindowPlacement::centredIn(QSize(400, 300), QRect(0, 0, 1280, 860)), QRect(440, 280, 400, 300));
        QCOMPARE(WindowPlacement::centredIn(QSize(2000, 300), QRect(0, 0, 1280, 860)), QRect(0, 280, 1280, 300));
    }
};

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
