// The renewal dialog: what it shows before OK follows what is typed and chosen, and OK with a
// refused value says why and stays open.
#include "core/messagesink.h"
#include "schedulefixture.h"
#include "ui/renewal/renewaldialog.h"
#include "ui/widgets/numericedit.h"
#include "ui/widgets/resultfield.h"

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

// 400,000 at 4.79 %, 25 years, a five-year term of 60 monthly payments.
std::unique_ptr<ScheduleFixture> fiveYearTerm()
{
    auto f = std::make_unique<ScheduleFixture>(400000, 0.0479, 0, 60, 2278.83, QDate(2024, 8, 1));
    f->doc->amortization = 25;
    f->calculate();
    return f;
}

void type(NumericEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
} // namespace

class tst_RenewalDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void showsWhatTheRenewalGives();
    void refusedTermSaysWhyAndStaysOpen();
};

void tst_RenewalDialog::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_RenewalDialog::showsWhatTheRenewalGives()
{
    auto f = fiveYearTerm();
    RecordingMessages messages;
    RenewalDialog dialog(*f->doc, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.keepAmortizationRadio()->isChecked());
    QCOMPARE(dialog.termEdit()->value(), OptionalDouble(60));
    QCOMPARE(dialog.annualRateEdit()->value(), OptionalDouble(4.79));
    // At the same rate the payment that keeps the amortization is the payment the loan has.
    QCOMPARE(dialog.newPaymentLabel()->text(), QStringLiteral("$2,278.83"));

    type(dialog.annualRateEdit(), QStringLiteral("5.29"));
    const Renewal::Outcome rule = Renewal::plan(*f->doc, dialog.request());
    QCOMPARE(dialog.request().annualRatePercent, 5.29);
    QCOMPARE(dialog.newPaymentLabel()->text(), f->state.format.currency(rule.payment));
    QCOMPARE(dialog.newBalanceLabel()->text(), f->state.format.currency(rule.balanceAtEndOfTerm));
    QCOMPARE(dialog.newInterestLabel()->text(), f->state.format.currency(rule.interest));

    QCOMPARE(dialog.refusalLabel()->text(), QString());
    dialog.keepPaymentRadio()->setChecked(true);
    QCOMPARE(dialog.newPaymentLabel()->text(), QStringLiteral("$2,278.83"));
    // Kept at 12 %, the payment no longer covers the month's interest: said before OK, with the
    // rate above which it stops paying the interest.
    type(dialog.annualRateEdit(), QStringLiteral("12"));
    const Renewal::Outcome kept = Renewal::plan(*f->doc, dialog.request());
    QVERIFY(!kept.warning.isEmpty());
    QVERIFY(!kept.triggerText.isEmpty());
    QCOMPARE(dialog.refusalLabel()->text(), kept.warning + QLatin1Char('\n') + kept.triggerText);
    type(dialog.annualRateEdit(), QStringLiteral("5.29"));
    // Typing a payment chooses to give it.
    type(dialog.paymentEdit(), QStringLiteral("2600"));
    QVERIFY(dialog.givenPaymentRadio()->isChecked());
    QCOMPARE(dialog.newPaymentLabel()->text(), QStringLiteral("$2,600.00"));
    QCOMPARE(dialog.request().rule, Renewal::PaymentRule::Given);
    QCOMPARE(dialog.request().payment, 2600.0);

    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(messages.texts.isEmpty());
}

void tst_RenewalDialog::refusedTermSaysWhyAndStaysOpen()
{
    auto f = fiveYearTerm();
    RecordingMessages messages;
    RenewalDialog dialog(*f->doc, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(dialog.termEdit(), QStringLiteral("0"));
    QVERIFY2(dialog.refusalLabel()->text().contains(QStringLiteral("new term")), qPrintable(dialog.refusalLabel()->text()));
    QCOMPARE(dialog.newPaymentLabel()->text(), QString());
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(messages.texts.first(), dialog.refusalLabel()->text());
    dialog.reject();
}

QTEST_MAIN(tst_RenewalDialog)
#include "tst_renewaldialog.moc"
