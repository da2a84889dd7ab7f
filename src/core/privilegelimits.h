#pragma once
// The prepayment privileges of a closed mortgage, a setting of the user (Options): in each year
// of the loan the lump sums may reach a percentage of the original amount, and the payment may
// rise above the original payment by a percentage of it. 0 turns the check off. The document
// never holds them; the lump sums dialog, the in-cell box and the plan dialog warn with them.
struct PrivilegeLimits
{
    double lumpSumPercent = 15;
    double paymentIncreasePercent = 15;
    static constexpr double kMaxPercent = 100;
    bool operator==(const PrivilegeLimits &) const = default;
};
