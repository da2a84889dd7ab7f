// The help window shows the user guide bundled in the program's resources, and closes from the
// keyboard.
#include "helpwindow.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

class tst_HelpWindow : public QObject
{
    Q_OBJECT
private slots:
    void showsBundledUserGuide()
    {
        HelpWindow help;
        const QString text = help.browser()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Prentiva User Guide")), qPrintable(text.left(200)));
        for (const char *topic : {"Loan documents", "The loan wizard", "Editing the schedule", "Printing"})
            QVERIFY2(text.contains(QLatin1String(topic)), topic);
        QCOMPARE(help.windowTitle(), QStringLiteral("Prentiva Help"));
    }

    // Esc and Ctrl+W did nothing: the window could only be closed with the mouse.
    void closesFromTheKeyboard_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::CTRL | Qt::Key_W);
    }
    void closesFromTheKeyboard()
    {
        QFETCH(QKeyCombination, key);
        QPointer<HelpWindow> help = new HelpWindow;
        help->show();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->browser(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY2(!help, "closed (and gone, as it deletes itself)");
    }
};

QTEST_MAIN(tst_HelpWindow)
#include "tst_helpwindow.moc"
