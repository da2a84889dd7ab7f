// The names of windows whose documents share a name: numbered while they share it.
#include "ui/shell/windows/windownames.h"

#include <QTest>

using WindowNames::Window;

class tst_WindowNames : public QObject
{
    Q_OBJECT
private slots:
    void shownNames_data();
    void shownNames();
    void freeNumber_data();
    void freeNumber();
};

Q_DECLARE_METATYPE(QList<Window>)

void tst_WindowNames::shownNames_data()
{
    QTest::addColumn<QList<Window>>("windows");
    QTest::addColumn<QStringList>("expected");
    const QString m = QStringLiteral("mortgage.pva");
    QTest::newRow("one window") << QList<Window>{{m, 1}} << QStringList{m};
    QTest::newRow("the same file twice") << QList<Window>{{m, 1}, {QStringLiteral("car.pva"), 1}, {m, 2}}
                                         << QStringList{"mortgage.pva:1", "car.pva", "mortgage.pva:2"};
    QTest::newRow("the first closed: the second alone") << QList<Window>{{m, 2}} << QStringList{m};
    QTest::newRow("names differing in case are apart already")
        << QList<Window>{{m, 1}, {QStringLiteral("Mortgage.pva"), 1}} << QStringList{m, "Mortgage.pva"};
}

void tst_WindowNames::shownNames()
{
    QFETCH(QList<Window>, windows);
    QFETCH(QStringList, expected);
    QCOMPARE(WindowNames::shownNames(windows), expected);
}

void tst_WindowNames::freeNumber_data()
{
    QTest::addColumn<QList<Window>>("others");
    QTest::addColumn<int>("expected");
    const QString m = QStringLiteral("mortgage.pva");
    QTest::newRow("no other window") << QList<Window>{} << 1;
    QTest::newRow("after the first") << QList<Window>{{m, 1}} << 2;
    QTest::newRow("the lowest free after a close") << QList<Window>{{m, 3}, {m, 1}} << 2;
    QTest::newRow("another name does not count") << QList<Window>{{QStringLiteral("car.pva"), 1}} << 1;
}

void tst_WindowNames::freeNumber()
{
    QFETCH(QList<Window>, others);
    QFETCH(int, expected);
    QCOMPARE(WindowNames::freeNumber(others, QStringLiteral("mortgage.pva")), expected);
}

QTEST_GUILESS_MAIN(tst_WindowNames)
#include "tst_windownames.moc"
