#include "Payment.AccCashMov.h"

#include "DB.Schema.h"
#include "Sys.Math.h"

#include <QStringList>
#include <cmath>

namespace {

double RoundCents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

// Puts the booked amount where the account-movement sign says.
void Book(TAccMov& aMov, double aAmount, qint8 aAccountMovement) {
    aMov.SetCredit(aAccountMovement == 1 ? aAmount : 0);
    aMov.SetDebit(aAccountMovement == -1 ? aAmount : 0);
}

}  // namespace

TPaymentAccCashMov::TPaymentAccCashMov() : FGarbageCollector(std::make_unique<TGarbageCollector>()) {}

TPaymentAccCashMov::~TPaymentAccCashMov() = default;

double TPaymentAccCashMov::Covered(const TDBList<TAccMov>& aAccMovList) {
    double covered = 0;
    for (const TAccMov* mov : aAccMovList) covered += std::fabs(mov->Credit() - mov->Debit());
    return covered;
}

TAccMov* TPaymentAccCashMov::AddAccCashMov(TDBList<TAccMov>& aAccMovList, TPayMech* aPayMech, TAccount* aAccount,
                                           double aAmount, qint8 aAccountMovement) {
    QStringList missing;
    if (!aPayMech) missing << QStringLiteral("Meio de pagamento não definido");
    if (!aAccount) missing << QStringLiteral("Conta não definida");
    if (!missing.isEmpty()) throw EPaymentError(missing.join(QLatin1Char('\r')));

    // What is still due, in the direction of the amount due: a sale asks for
    // money in, a refund for money out. An amount already covered (also a
    // zero amount once anything is booked) asks for nothing, so no movement
    // ever undoes or doubles what the list holds.
    const double covered = Covered(aAccMovList);
    double amount = 0;
    if (aAmount > 0) {
        if (aAmount <= covered) return nullptr;
        amount = aAmount - covered;
    } else if (aAmount < 0) {
        if (-aAmount <= covered) return nullptr;
        amount = aAmount + covered;
    } else if (covered > 0) {
        return nullptr;
    }

    auto* mov = FGarbageCollector->Add(std::make_unique<TAccMov>());
    mov->SetId(0);
    mov->SetPayMechId(aPayMech);
    mov->SetAccountId(aAccount);
    Book(*mov, amount, aAccountMovement);
    mov->SetReceived(amount);
    aAccMovList.Add(mov);
    return mov;
}

void TPaymentAccCashMov::CalcAccCashMov(TDBList<TAccMov>& aAccMovList, const TOnCalcAccCashMov& aOnCalcAccCashMov,
                                        double aTotal, double aTaxHold, qint8 aAccountMovement) {
    // Sums of cents are kept to cents, so that float noise never decides
    // whether the amount due was reached.
    const double due = RoundCents(aTotal - aTaxHold);
    double received = 0;
    // Signed, so that the movements of a refund also add up to its total.
    double booked = 0;
    for (TAccMov* mov : aAccMovList) {
        mov->SetReceived(RoundCents(mov->Received()));
        mov->SetCredit(RoundCents(mov->Credit()));
        mov->SetDebit(RoundCents(mov->Debit()));
        received = RoundCents(received + mov->Received());
        // Until the amount due is reached a movement books what it received;
        // the one that reaches it books the rest of the total (withholding
        // included) and keeps the change, those after it book nothing.
        const double amount = received < due ? mov->Received() : RoundCents(aTotal - booked);
        Book(*mov, amount, aAccountMovement);
        booked += amount;
    }
    const double change = received > due ? RoundCents(received - due) : 0;
    if (aOnCalcAccCashMov) aOnCalcAccCashMov(received, aTotal, change, aTaxHold);
}

void TPaymentAccCashMov::RemoveCashMov(TDBList<TAccMov>& aAccMovList, TAccMov* aCashMov) { aAccMovList.Remove(aCashMov); }

void TPaymentAccCashMov::ClearAccountMovement(TDBList<TAccMov>* aAccMovList) {
    if (aAccMovList) aAccMovList->Clear();
}
