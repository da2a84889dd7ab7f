// The rate change dialog: what it shows before OK follows the date, the rate and the payment
// chosen; its figures are read-only fields a keyboard reaches, each named for a screen reader;
// OK with a refused date says why and stays open.
#include "../support/interestonlyloan.h"
#include "core/messagesink.h"
#include "ui/ratechange/ratechangedialog.h"
#include "ui/widgets/dateedit.h"
#include "ui/widgets/numericedit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
class RecordingMessages final : public MessageSink
{
public:
    QStringList texts;
    void message(const QString &text, const QString &, Icon) override { texts << text; }
    Answer askYesNoCancel(const QString &, const QString &, Icon) override { return Answer::Cancel; }
};

} // namespace

class tst_RateChangeDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void showsWhatTheChangeGives();
    void figuresAreNamedFieldsInTabOrder();
    void refusedDateSaysWhyAndStaysOpen();
};

void tst_RateChangeDialog::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_RateChangeDialog::showsWhatTheChangeGives()
{
    auto f = interestOnlyLoan();
    RecordingMessages messages;
    RateChangeDialog dialog(*f->doc, dayOf(2028, 1, 1), messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.keepRadio()->isChecked());
    QCOMPARE(dialog.annualRateEdit()->value(), OptionalDouble(6));
    QCOMPARE(dialog.keepRadio()->text(), QStringLiteral("&Keep it ($600.00)"));
    // The payment is exactly the interest: the trigger rate is the rate itself.
    QCOMPARE(dialog.triggerLabel()->text(),
             QStringLiteral("At $600.00 a month on $120,000.00 the balance stops falling above 6.00%."));

    typeInto(dialog.annualRateEdit(), QStringLiteral("7.2"));
    dialog.recomputeRadio()->setChecked(true);
    // 120,000 x 0.006 / (1 - 1.006^-264) = 906.95; 306.95 more than today.
    QCOMPARE(dialog.figure(0, 0)->text(), QStringLiteral("$600.00"));
    QCOMPARE(dialog.figure(0, 1)->text(), QStringLiteral("$906.95"));
    QCOMPARE(dialog.figure(0, 2)->text(), QStringLiteral("+$306.95"));
    QCOMPARE(dialog.figure(3, 0)->text(), QStringLiteral("12/1/2029"));
    QVERIFY(dialog.triggerLabel()->text().isEmpty());

    // 720.00 given, the interest at 7.2 %: the balance stays, 24 x 120 more interest.
    typeInto(dialog.paymentEdit(), QStringLiteral("720"));
    QVERIFY(dialog.givenRadio()->isChecked());
    QCOMPARE(dialog.figure(1, 1)->text(), QStringLiteral("$120,000.00"));
    QCOMPARE(dialog.figure(2, 2)->text(), QStringLiteral("+$2,880.00"));
    QCOMPARE(dialog.figure(3, 2)->text(), QStringLiteral("0 Months"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.request().payment, 720.0);
    QVERIFY(messages.texts.isEmpty());
}

void tst_RateChangeDialog::figuresAreNamedFieldsInTabOrder()
{
    auto f = interestOnlyLoan();
    RecordingMessages messages;
    RateChangeDialog dialog(*f->doc, dayOf(2028, 1, 1), messages);
    QSet<QString> names;
    QWidget *w = dialog.paymentEdit();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            QLineEdit *field = dialog.figure(r, c);
            QVERIFY(field->isReadOnly());
            QVERIFY(field->focusPolicy() & Qt::TabFocus);
            QVERIFY(!field->accessibleName().isEmpty());
            names.insert(field->accessibleName());
            // Tab goes from the payment through the figures, row by row.
            w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            QCOMPARE(w, field);
        }
    QCOMPARE(names.size(), 12);
    QCOMPARE(dialog.figure(0, 1)->accessibleName(), QStringLiteral("Payment after the Change"));
}

void tst_RateChangeDialog::refusedDateSaysWhyAndStaysOpen()
{
    auto f = interestOnlyLoan();
    RecordingMessages messages;
    RateChangeDialog dialog(*f->doc, dayOf(2028, 1, 1), messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog.dateEdit(), QStringLiteral("1/2/2028"));
    QCOMPARE(dialog.refusalLabel()->text(), QStringLiteral("No payment is due on 1/2/2028."));
    QVERIFY(dialog.figure(0, 1)->text().isEmpty());
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.texts, QStringList{QStringLiteral("No payment is due on 1/2/2028.")});
    dialog.reject();
}

QTEST_MAIN(tst_RateChangeDialog)
#include "tst_ratechangedialog.moc"
