// The number box: what typing leaves in it, against the field's range. Keys are typed into a
// focused box, so the validator is the one the user meets.
#include "numericedit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class tst_NumericEdit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text"); // what stays in the box
        using K = NumericFormat::Kind;
        // "Number of Periods": whole numbers from 1. A typed 0 used to stay in the box.
        QTest::newRow("periods: 0 refused") << int(K::Whole) << 1.0 << 90000.0 << 0 << "0" << "";
        QTest::newRow("periods: leading 0 refused") << int(K::Whole) << 1.0 << 90000.0 << 0 << "012" << "12";
        QTest::newRow("periods: 10 kept") << int(K::Whole) << 1.0 << 90000.0 << 0 << "10" << "10";
        QTest::newRow("periods: above the maximum refused") << int(K::Whole) << 1.0 << 90000.0 << 0 << "900001" << "90000";
        // A prefix below the minimum that more digits bring into the range may stand.
        QTest::newRow("minimum 1000: 1 on the way to 1500") << int(K::Whole) << 1000.0 << 9999.0 << 0 << "1500" << "1500";
        QTest::newRow("minimum 0.5: 0. on the way to 0.75") << int(K::Decimal) << 0.5 << 10.0 << 2 << "0.75" << "0.75";
        QTest::newRow("minimum 0.5: 0.4 refused, 0.5 kept") << int(K::Decimal) << 0.5 << 10.0 << 2 << "0.45" << "0.5";
        QTest::newRow("minimum 0: 0 kept") << int(K::Money) << 0.0 << 1000.0 << 2 << "0" << "0";
    }
    void typing()
    {
        QFETCH(int, kind);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        const DisplayFormat display(QLocale(QLocale::English, QLocale::UnitedStates));
        QWidget window;
        NumericEdit box(NumericFormat{NumericFormat::Kind(kind), decimals, minimum, maximum}, display, &window);
        box.setObjectName(QStringLiteral("box"));
        QSignalSpy edits(&box, &NumericEdit::valueEdited);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        QTest::keyClicks(&box, keys);
        QCOMPARE(box.text(), text);
        const double shown = text.toDouble();
        QCOMPARE(box.value().has_value(), !text.isEmpty() && shown >= minimum);
        for (const QList<QVariant> &edit : edits) {
            const auto value = edit.first().value<OptionalDouble>();
            QVERIFY2(!value || (*value >= minimum && *value <= maximum), "an edit outside the range was reported");
        }
    }
};

QTEST_MAIN(tst_NumericEdit)
#include "tst_numericedit.moc"
