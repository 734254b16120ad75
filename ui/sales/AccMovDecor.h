#pragma once
// The observer wrapper of one payment movement as its line shows it: the
// amount typed is what was received, booked as credit or debit by the sign
// of the document's movements (1 credit, -1 debit, anything else neither).

#include "Decor.h"

class TAccMov;

class TAccMovDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(double Amount READ Amount WRITE SetAmount)
    Q_PROPERTY(double Received READ Received WRITE SetReceived)
    Q_PROPERTY(double Credit READ Credit WRITE SetCredit)
    Q_PROPERTY(double Debit READ Debit WRITE SetDebit)
    Q_PROPERTY(QString PayMechDescription READ PayMechDescription)
public:
    // The movement is not owned; aObserver is registered (may be nullptr).
    TAccMovDecor(TAccMov* aAccMov, qint8 aAccountMovement, iObserver* aObserver);
    ~TAccMovDecor() override;

    TAccMov* AccMov() const { return FAccMov; }
    qint8 AccountMovement() const { return FAccountMovement; }

    double Amount() const { return Received(); }
    // Received takes the value; credit and debit are cleared and the value
    // goes to the side the sign names.
    void SetAmount(double aValue);
    double Received() const;
    void SetReceived(double aValue);
    double Credit() const;
    void SetCredit(double aValue);
    double Debit() const;
    void SetDebit(double aValue);
    QString PayMechDescription() const;

private:
    TAccMov* FAccMov;
    qint8 FAccountMovement;
    iObserver* FiObserver;
};
