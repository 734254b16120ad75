#pragma once
// The money one personal-training session is worth: its quota's amount
// spread over the sessions of the pack. The session list, its totals and the
// dashboard's summary all take it from here, so a figure and its rows agree.

#include <QtGlobal>

namespace PTSessionValue {

struct TQuota {
    double Debit = 0, DiscountPerPay = 0, Discount = 0;
    bool Paid = false;
};

struct TValue {
    double Value = 0;            // after the discounts, to the cent
    double WithoutDiscount = 0;  // the quota's debit alone, to the cent
};

// A paid quota, or one whose plan gives no customer discount, counts its own
// discounts; an unpaid one on a plan with customer discount counts the
// member's discount-group percentage (0: none) on what is left after the
// quota's own discount. A pack of no sessions is worth nothing.
TValue Of(const TQuota& aQuota, bool aCustomerDiscount, double aMemberDiscountPerc, double aPackSessionNr);

// Minutes as the count lines show them: "(1,58h)" for 95 with a comma locale.
double Hours(qint64 aMinutes);

}  // namespace PTSessionValue
