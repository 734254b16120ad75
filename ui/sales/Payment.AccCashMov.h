#pragma once
// What a customer hands over, by one or more payment mechanisms, turned into
// the cash movements the server stores with a sale or a receipt. Client
// logic only: no server call, no thread.
//
// Movement lists belong to the caller and hold references only; the
// movements belong to the split that made them and live until it is freed.

#include "DB.Proxy.h"
#include "Garbage.Collector.h"
#include "Sys.Exceptions.h"

#include <QtGlobal>
#include <functional>
#include <memory>

class TAccMov;
class TAccount;
class TPayMech;

// A movement asked for without its mechanism or account.
VANTOR_DECLARE_ERROR(EPaymentError, ESysError)

class TPaymentAccCashMov {
public:
    // The figures of a payment: received, total, change, withholding.
    using TOnCalcAccCashMov = std::function<void(double aReceived, double aTotal, double aChange, double aTaxHold)>;

    TPaymentAccCashMov();
    ~TPaymentAccCashMov();
    TPaymentAccCashMov(const TPaymentAccCashMov&) = delete;
    TPaymentAccCashMov& operator=(const TPaymentAccCashMov&) = delete;

    TGarbageCollector& GarbageCollector() { return *FGarbageCollector; }

    // Appends a movement for the part of aAmount (the amount due) that the
    // list does not cover yet and returns it; nullptr, list unchanged, when
    // nothing is left to cover. aAccountMovement: 1 credits, -1 debits, any
    // other value books nothing. EPaymentError when the mechanism or the
    // account is missing.
    TAccMov* AddAccCashMov(TDBList<TAccMov>& aAccMovList, TPayMech* aPayMech, TAccount* aAccount, double aAmount,
                           qint8 aAccountMovement);
    // Rebooks every movement from what it received (rounded to cents): the
    // movement that reaches the amount due (aTotal - aTaxHold) books what is
    // left of aTotal, the ones after it book 0. Reports the payment's
    // figures to aOnCalcAccCashMov when it is set.
    void CalcAccCashMov(TDBList<TAccMov>& aAccMovList, const TOnCalcAccCashMov& aOnCalcAccCashMov, double aTotal,
                        double aTaxHold, qint8 aAccountMovement);
    // Takes the first occurrence out of the list (the movement stays alive).
    void RemoveCashMov(TDBList<TAccMov>& aAccMovList, TAccMov* aCashMov);
    // Empties the list; nothing happens without one.
    void ClearAccountMovement(TDBList<TAccMov>* aAccMovList);

    // What the list's movements already book, whatever their direction.
    static double Covered(const TDBList<TAccMov>& aAccMovList);

private:
    std::unique_ptr<TGarbageCollector> FGarbageCollector;
};
