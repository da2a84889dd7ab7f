// The renewal dialog: what it shows before OK follows what is typed and chosen, and OK with a
// refused value says why and stays open.
#include "core/messagesink.h"
#include "schedulefixture.h"
#include "ui/renewal/frmrenewal.h"
#include "ui/widgets/numericedit.h"

#include <QApplication>
#include <QLabel>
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

class tst_frmRenewal : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void showsWhatTheRenewalGives();
    void refusedTermSaysWhyAndStaysOpen();
};

void tst_frmRenewal::cleanup() { QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open"); }

void tst_frmRenewal::showsWhatTheRenewalGives()
{
    auto f = fiveYearTerm();
    RecordingMessages messages;
    frmRenewal dialog(*f->doc, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.optKeepAmortization()->isChecked());
    QCOMPARE(dialog.txtTerm()->value(), OptionalDouble(60));
    QCOMPARE(dialog.txtAnnualRate()->value(), OptionalDouble(4.79));
    // At the same rate the payment that keeps the amortization is the payment the loan has.
    QCOMPARE(dialog.lblNewPayment()->text(), QStringLiteral("$2,278.83"));

    type(dialog.txtAnnualRate(), QStringLiteral("5.29"));
    const Renewal::Outcome rule = Renewal::plan(*f->doc, dialog.request());
    QCOMPARE(dialog.request().annualRatePercent, 5.29);
    QCOMPARE(dialog.lblNewPayment()->text(), f->state.format.currency(rule.payment));
    QCOMPARE(dialog.lblNewBalance()->text(), f->state.format.currency(rule.balanceAtEndOfTerm));
    QCOMPARE(dialog.lblNewInterest()->text(), f->state.format.currency(rule.interest));

    QCOMPARE(dialog.lblRefusal()->text(), QString());
    dialog.optKeepPayment()->setChecked(true);
    QCOMPARE(dialog.lblNewPayment()->text(), QStringLiteral("$2,278.83"));
    // Kept at 12 %, the payment no longer covers the month's interest: said before OK.
    type(dialog.txtAnnualRate(), QStringLiteral("12"));
    const Renewal::Outcome kept = Renewal::plan(*f->doc, dialog.request());
    QVERIFY(!kept.warning.isEmpty());
    QCOMPARE(dialog.lblRefusal()->text(), kept.warning);
    type(dialog.txtAnnualRate(), QStringLiteral("5.29"));
    // Typing a payment chooses to give it.
    type(dialog.txtPayment(), QStringLiteral("2600"));
    QVERIFY(dialog.optGivenPayment()->isChecked());
    QCOMPARE(dialog.lblNewPayment()->text(), QStringLiteral("$2,600.00"));
    QCOMPARE(dialog.request().rule, Renewal::PaymentRule::Given);
    QCOMPARE(dialog.request().payment, 2600.0);

    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(messages.texts.isEmpty());
}

void tst_frmRenewal::refusedTermSaysWhyAndStaysOpen()
{
    auto f = fiveYearTerm();
    RecordingMessages messages;
    frmRenewal dialog(*f->doc, messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(dialog.txtTerm(), QStringLiteral("0"));
    QVERIFY2(dialog.lblRefusal()->text().contains(QStringLiteral("new term")), qPrintable(dialog.lblRefusal()->text()));
    QCOMPARE(dialog.lblNewPayment()->text(), QString());
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(messages.texts.first(), dialog.lblRefusal()->text());
    dialog.reject();
}

QTEST_MAIN(tst_frmRenewal)
#include "tst_frmrenewal.moc"
