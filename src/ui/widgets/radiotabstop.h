#pragma once
// Tab enters a group of radio buttons on the checked one. Qt keeps one Tab stop per group of
// auto-exclusive buttons, the one that had the focus last; until one has had it, every button
// is a Tab stop and Tab lands on the first, so a screen reader said "Personal Loan, radio
// button, not selected" while Mortgage Loan was the choice.
#include <initializer_list>

class QAbstractButton;

namespace RadioTabStop {

// Makes the checked button of `group` its Tab stop, unless one of them has the focus (then Qt
// keeps the stop where the user is). Called after the program checks a button.
void onChecked(std::initializer_list<QAbstractButton *> group);

} // namespace RadioTabStop
