#pragma once
// A loan whose payment is exactly its interest, so that its balance is the same on every date and
// the figures of a rate change, a penalty or a refinancing can be worked by hand: 120,000 at 6 %
// compounded monthly, $600.00 a month (0.5 % of it), from 1 January 2025, amortized over 25
// years (300 payments), a term of `payments` payments (60: to 1 December 2029).
#include "schedulefixture.h"

#include <QTest>

#include <memory>

inline std::unique_ptr<ScheduleFixture> interestOnlyLoan(int payments = 60)
{
    auto f = std::make_unique<ScheduleFixture>(120000, 0.06, 0, payments, 600, QDate(2025, 1, 1));
    f->doc->compounding = Compounding::Monthly;
    f->doc->amortization = 25;
    f->calculate();
    return f;
}

inline DateValue dayOf(int y, int m, int d) { return Functions::fromQDate(QDate(y, m, d)); }

#ifdef QT_WIDGETS_LIB
#include <QLineEdit>

// Typed into a box as a user types it, over what it held.
inline void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
#endif
