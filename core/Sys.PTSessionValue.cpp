/*
 * Splits a quota's amount over the sessions of its pack and rounds each share to the cent; both
 * results stay zero when the session count is zero or negative.
 */
#include "Sys.PTSessionValue.h"

#include "Sys.Math.h"

namespace PTSessionValue {

TValue Of(const TQuota& aQuota, bool aCustomerDiscount, double aMemberDiscountPerc, double aPackSessionNr) {
    TValue v;
    if (!(aPackSessionNr > 0)) return v;
    double value = 0;
    if (!aQuota.Paid && aCustomerDiscount) {
        const double base = aQuota.Debit - aQuota.DiscountPerPay;
        // With debit 100, discount per pay 10 and 10 percent, base is 90 and member 9.00, so ten
        // sessions give 8.10 each.
        const double member = aMemberDiscountPerc != 0 ? TSysMath::SMRoundTo(TSysMath::ValueOfPercentage(aMemberDiscountPerc, base), -2) : 0.0;
        value = base - member;
    } else {
        value = aQuota.Debit - aQuota.DiscountPerPay - aQuota.Discount;
    }
    v.Value = TSysMath::SMRoundTo(value / aPackSessionNr, -2);
    v.WithoutDiscount = TSysMath::SMRoundTo(aQuota.Debit / aPackSessionNr, -2);
    return v;
}

double Hours(qint64 aMinutes) { return double(aMinutes) / 60.0; }

}  // namespace PTSessionValue
