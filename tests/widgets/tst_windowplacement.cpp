// Window placement: a stored or default frame always lands inside the screen's available area.
#include "ui/widgets/windowplacement.h"

#include <QTest>

#include <algorithm>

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
        QTest::newRow("negative width takes the fallback") << QRect(-5000, -5000, -800, 300) << QRect(0, 40, 640, 480);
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

    // A placement stored by an earlier run, brought onto this run's screens: two screens side
    // by side, the primary (first) with a top panel; a frame of 4 px borders and a 24 px title.
    void restoreOnScreens_data()
    {
        QTest::addColumn<QRect>("stored"); // frame top left, client size
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on the primary, kept") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        QTest::newRow("on the second screen, kept") << QRect(1500, 200, 800, 600) << QRect(1500, 200, 800, 600);
        QTest::newRow("off every screen: default position") << QRect(-5000, -5000, 800, 600) << QRect(67, 67, 800, 600);
        QTest::newRow("off every screen with a negative width: default size too")
            << QRect(-5000, -5000, -800, 300) << QRect(67, 67, 433, 433);
        QTest::newRow("larger than the primary: shrunk with its frame inside")
            << QRect(0, 40, 1500, 1000) << QRect(0, 40, 1272, 788);
        QTest::newRow("larger than every screen: onto the one it covers most")
            << QRect(0, 0, 3000, 2000) << QRect(1280, 0, 1912, 1048);
        QTest::newRow("title bar under the panel comes down") << QRect(300, 10, 400, 300) << QRect(300, 40, 400, 300);
        QTest::newRow("mostly on the second screen: fitted there")
            << QRect(1200, 700, 800, 600) << QRect(1280, 448, 800, 600);
        QTest::newRow("a sliver at the edge counts as off screen")
            << QRect(1270, -620, 800, 600) << QRect(67, 67, 800, 600);
    }
    void restoreOnScreens()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        const QList<QRect> screens = {QRect(0, 40, 1280, 820), QRect(1280, 0, 1920, 1080)};
        const QRect got =
            WindowPlacement::restoreOnScreens(stored, screens, QMargins(4, 28, 4, 4), QPoint(67, 67), QSize(433, 433));
        QCOMPARE(got, expected);
        const QRect frame(got.topLeft(), got.size().grownBy(QMargins(4, 28, 4, 4)));
        QVERIFY2(std::any_of(screens.begin(), screens.end(), [&](const QRect &s) { return s.contains(frame); }),
                 "the frame, title bar included, lies on one screen");
    }

    // A first start opened the main window at 433 by 433 on any screen (866 by 866 at 200 %).
    void firstPlacement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected"); // frame top left, client size
        QTest::newRow("1280x860 under a top panel") << QRect(0, 40, 1280, 820) << QRect(64, 81, 1144, 706);
        QTest::newRow("second screen to the right") << QRect(1920, 0, 2560, 1440) << QRect(2048, 72, 2296, 1264);
    }
    void firstPlacement()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        const QMargins frame(4, 28, 4, 4);
        const QRect got = WindowPlacement::firstPlacement(available, frame);
        QCOMPARE(got, expected);
        QVERIFY2(available.contains(QRect(got.topLeft(), got.size().grownBy(frame))), "the frame lies on the screen");
    }

    void centredIn()
    {
        QCOMPARE(WindowPlacement::centredIn(QSize(400, 300), QRect(0, 0, 1280, 860)), QRect(440, 280, 400, 300));
        QCOMPARE(WindowPlacement::centredIn(QSize(2000, 300), QRect(0, 0, 1280, 860)), QRect(0, 280, 1280, 300));
    }
};

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
