#pragma once
// The bindable wrapper of one quota: the figures staff read (what is still
// owed, the discount with the member's own discount, what was paid), the
// state text, the period and the last change. It is the one place where a
// quota's shown amounts are computed.

#include "Decor.h"
#include "Sys.DateTime.h"

#include <QString>

class TPerPay;

class TPerPayDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(TDateTime BeginDate READ BeginDate WRITE SetBeginDate)
    Q_PROPERTY(TDateTime EndDate READ EndDate WRITE SetEndDate)
    Q_PROPERTY(int PPStateId READ PPStateId WRITE SetPPStateId)
    Q_PROPERTY(double Debit READ Debit WRITE SetDebit)
    Q_PROPERTY(double Credit READ Credit WRITE SetCredit)
    Q_PROPERTY(double Discount READ Discount WRITE SetDiscount)
    Q_PROPERTY(double Pendent READ Pendent WRITE SetPendent)
    Q_PROPERTY(double DiscountPerPay READ DiscountPerPay WRITE SetDiscountPerPay)
    Q_PROPERTY(QString ProductDescription READ ProductDescription)
    Q_PROPERTY(QString ProductCodAndDescription READ ProductCodAndDescription)
    Q_PROPERTY(QString PPStateDescription READ PPStateDescription)
    Q_PROPERTY(int PPStateSuspended READ PPStateSuspended WRITE SetPPStateSuspended)
    Q_PROPERTY(int PPStateAuthorized READ PPStateAuthorized WRITE SetPPStateAuthorized)
    Q_PROPERTY(qint64 ProductId READ ProductId WRITE SetProductId)
    Q_PROPERTY(bool HasEnt_Pro READ HasEnt_Pro)
    Q_PROPERTY(qint64 Id READ Id)
    Q_PROPERTY(QString Remarks READ Remarks WRITE SetRemarks)
    Q_PROPERTY(QString LastChanged READ LastChanged)
    Q_PROPERTY(QString ExcludedDirectDebitDesc READ ExcludedDirectDebitDesc)
    Q_PROPERTY(QString ProductDescriptionUpper READ ProductDescriptionUpper)
    Q_PROPERTY(QString BeginEndDateDesc READ BeginEndDateDesc)
public:
    TPerPayDecor(TPerPay* aPerPay, iObserver* aiObserver);
    ~TPerPayDecor() override;

    TPerPay* PerPay() const { return FPerPay; }

    // The state's text ("" for a value outside the states).
    static QString StateText(int aPPStateId);
    // The member's own discount percentage when it applies to the quota
    // (plan with customer discount and a member with a discount), else 0.
    static double MemberDiscountPercent(const TPerPay& aPerPay);
    // Debit less the quota's discount and what was credited.
    static double OpenAmount(const TPerPay& aPerPay);
    // The member's part of the open amount, rounded half to even to cents.
    static double MemberDiscountPart(const TPerPay& aPerPay);
    static double PendentOf(const TPerPay& aPerPay);
    static double DiscountOf(const TPerPay& aPerPay);

    TDateTime BeginDate() const;
    void SetBeginDate(TDateTime aValue);
    TDateTime EndDate() const;
    void SetEndDate(TDateTime aValue);
    int PPStateId() const;
    void SetPPStateId(int aValue);
    double Debit() const;
    void SetDebit(double aValue);
    double Credit() const;
    void SetCredit(double aValue);
    double Discount() const;
    void SetDiscount(double aValue);
    double Pendent() const;
    void SetPendent(double) {}
    double DiscountPerPay() const;
    void SetDiscountPerPay(double aValue);
    QString ProductDescription() const;
    QString ProductCodAndDescription() const;
    QString PPStateDescription() const;
    int PPStateSuspended() const;
    void SetPPStateSuspended(int aValue);
    int PPStateAuthorized() const;
    void SetPPStateAuthorized(int aValue);
    qint64 ProductId() const;
    void SetProductId(qint64 aValue);
    bool HasEnt_Pro() const;
    qint64 Id() const;
    QString Remarks() const;
    void SetRemarks(const QString& aValue);
    QString LastChanged() const;
    QString ExcludedDirectDebitDesc() const;
    QString ProductDescriptionUpper() const;
    QString BeginEndDateDesc() const;

private:
    void MarkModified();
    TPerPay* FPerPay;
    iObserver* FiObserver;
};
