// The help window shows the user guide bundled in the program's resources.
#include "helpwindow.h"

#include <QApplication>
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
};

QTEST_MAIN(tst_HelpWindow)
#include "tst_helpwindow.moc"
