#pragma once
// The prepayment privileges of a closed mortgage, a setting of the user (Options): in each year
// of the loan the lump sums may reach a percentage of the original amount, and the payment may
// rise above the original payment by a percentage of it. 0 turns the check off. The document
// never holds them; the lump sums dialog, the in-cell box and the plan dialog warn with them.
struct PrivilegeLimits
{
    double lumpSumPercent = 15;
    double paymentIncreasePercent = 15;
    // A prepayment penalty is computed on the balance less the lump-sum privilege not yet used
    // in the loan year, as most lenders let the borrower prepay it first (PenaltyQuote).
    bool deductFromPenalty = true;
    static constexpr double kMaxPercent = 100;
    bool operator==(const PrivilegeLimits &) const = default;
};
