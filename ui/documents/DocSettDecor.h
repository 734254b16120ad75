#pragma once
// The observer wrappers of a document type, one per block of its editor:
// the fields every type has (TDocSettDecor), the invoice-like ones
// (TInvSettDecor), the sales cost-price rule (TInvSeCuDecor), the purchase
// price rules (TInvSeSuDecor) and the settlement ones (TPaySettDecor).
// Every write stores into the type and marks it Modified; the "...Desc"
// properties are the texts the lookups show and ignore writes but for the
// state.

#include "Decor.h"

#include <QString>

class TDocSett;
class TGarbageCollector;
class TInvSeCu;
class TInvSeSu;
class TInvSett;
class TPaySett;

// The texts of the type's values; empty for a value without one.
namespace DocTypeTexts {
// -9999997: nothing chosen (a SAF-T type not set).
constexpr int NoChoice = -9999997;
QString CurrentAccount(int aValue);
QString TypeSource(int aValue);
QString MoveStock(int aValue);
// The SAF-T document type within its class (1, 2 or 3); empty for class 0,
// for NoChoice and for a value of another class.
QString SalesType(int aTypeSource, int aSalesType);
bool SalesTypeInClass(int aTypeSource, int aSalesType);
// The lookup list of a class's SAF-T types; empty for class 0.
QString SalesTypeList(int aTypeSource);
QString CostPrice(int aValue);
QString UnitPrice(int aValue);
QString PaymentType(int aValue);
QString AccountMovement(int aValue);
}  // namespace DocTypeTexts

class TDocSettDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString TypeCode READ TypeCode WRITE SetTypeCode)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int SequenceControl READ SequenceControl WRITE SetSequenceControl)
    Q_PROPERTY(int Financial READ Financial WRITE SetFinancial)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int CurrentAccountId READ CurrentAccountId WRITE SetCurrentAccountId)
    Q_PROPERTY(QString CurrentAccountDesc READ CurrentAccountDesc WRITE SetCurrentAccountDesc)
public:
    TDocSettDecor(TDocSett* aDocSett, iObserver* aObserver);
    ~TDocSettDecor() override;

    TDocSett* DocSett() const { return FDocSett; }
    QString TypeCode() const;
    void SetTypeCode(const QString& aValue);
    QString Name() const;
    void SetName(const QString& aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);
    int SequenceControl() const;
    void SetSequenceControl(int aValue);
    int Financial() const;
    void SetFinancial(int aValue);
    int Enabled() const;
    void SetEnabled(int aValue);
    int CurrentAccountId() const;
    void SetCurrentAccountId(int aValue);
    QString CurrentAccountDesc() const;
    void SetCurrentAccountDesc(const QString&) { SetStateObj(TStateObj::Modified); }

private:
    TDocSett* FDocSett;
    iObserver* FObserver;
};

class TInvSettDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int SalesTypeId READ SalesTypeId WRITE SetSalesTypeId)
    Q_PROPERTY(int SignedHash READ SignedHash WRITE SetSignedHash)
    Q_PROPERTY(int TypeSourceId READ TypeSourceId WRITE SetTypeSourceId)
    Q_PROPERTY(int MovStockId READ MovStockId WRITE SetMovStockId)
    Q_PROPERTY(int VATIncluded READ VATIncluded WRITE SetVATIncluded)
    Q_PROPERTY(int PaySettId READ PaySettId WRITE SetPaySettId)
    Q_PROPERTY(QString PaySettDesc READ PaySettDesc WRITE SetPaySettDesc)
    Q_PROPERTY(QString TypeSourceDesc READ TypeSourceDesc WRITE SetTypeSourceDesc)
    Q_PROPERTY(QString MovStockDesc READ MovStockDesc WRITE SetMovStockDesc)
    Q_PROPERTY(QString SalesTypeDesc READ SalesTypeDesc WRITE SetSalesTypeDesc)
public:
    // aLinks: where a payment type made for a write lives (the wrapper's own
    // collector when none).
    TInvSettDecor(TInvSett* aInvSett, iObserver* aObserver, TGarbageCollector* aLinks = nullptr);
    ~TInvSettDecor() override;

    TInvSett* InvSett() const { return FInvSett; }
    // NoChoice when null; a write stores the value as given (NoChoice too:
    // the save stores that as null).
    int SalesTypeId() const;
    void SetSalesTypeId(int aValue);
    int SignedHash() const;
    void SetSignedHash(int aValue);
    int TypeSourceId() const;
    void SetTypeSourceId(int aValue);
    int MovStockId() const;
    void SetMovStockId(int aValue);
    int VATIncluded() const;
    void SetVATIncluded(int aValue);
    int PaySettId() const;
    void SetPaySettId(int aValue);
    QString PaySettDesc() const;
    void SetPaySettDesc(const QString& aValue);
    // No payment type linked (the lookup's "none").
    void ClearPaySett();
    QString TypeSourceDesc() const;
    void SetTypeSourceDesc(const QString&) { SetStateObj(TStateObj::Modified); }
    QString MovStockDesc() const;
    void SetMovStockDesc(const QString&) { SetStateObj(TStateObj::Modified); }
    QString SalesTypeDesc() const;
    void SetSalesTypeDesc(const QString&) { SetStateObj(TStateObj::Modified); }

private:
    TPaySett* EnsurePaySett();
    TInvSett* FInvSett;
    iObserver* FObserver;
    TGarbageCollector* FLinks;
};

class TInvSeCuDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int CostPriceId READ CostPriceId WRITE SetCostPriceId)
    Q_PROPERTY(QString CostPriceDesc READ CostPriceDesc WRITE SetCostPriceDesc)
public:
    TInvSeCuDecor(TInvSeCu* aInvSeCu, iObserver* aObserver);
    ~TInvSeCuDecor() override;
    TInvSeCu* InvSeCu() const { return FInvSeCu; }
    int CostPriceId() const;
    void SetCostPriceId(int aValue);
    QString CostPriceDesc() const;
    void SetCostPriceDesc(const QString&) { SetStateObj(TStateObj::Modified); }

private:
    TInvSeCu* FInvSeCu;
    iObserver* FObserver;
};

class TInvSeSuDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int UpdateCostPriceId READ UpdateCostPriceId WRITE SetUpdateCostPriceId)
    Q_PROPERTY(int UnitPriceId READ UnitPriceId WRITE SetUnitPriceId)
    Q_PROPERTY(QString UnitPriceDesc READ UnitPriceDesc WRITE SetUnitPriceDesc)
public:
    TInvSeSuDecor(TInvSeSu* aInvSeSu, iObserver* aObserver);
    ~TInvSeSuDecor() override;
    TInvSeSu* InvSeSu() const { return FInvSeSu; }
    int UpdateCostPriceId() const;
    void SetUpdateCostPriceId(int aValue);
    int UnitPriceId() const;
    void SetUnitPriceId(int aValue);
    QString UnitPriceDesc() const;
    void SetUnitPriceDesc(const QString&) {}

private:
    TInvSeSu* FInvSeSu;
    iObserver* FObserver;
};

class TPaySettDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int PaymentTypeId READ PaymentTypeId WRITE SetPaymentTypeId)
    Q_PROPERTY(int AccountMovementId READ AccountMovementId WRITE SetAccountMovementId)
    Q_PROPERTY(QString PaymentTypeDesc READ PaymentTypeDesc WRITE SetPaymentTypeDesc)
    Q_PROPERTY(QString AccountMovementDesc READ AccountMovementDesc WRITE SetAccountMovementDesc)
public:
    TPaySettDecor(TPaySett* aPaySett, iObserver* aObserver);
    ~TPaySettDecor() override;
    TPaySett* PaySett() const { return FPaySett; }
    int PaymentTypeId() const;
    void SetPaymentTypeId(int aValue);
    int AccountMovementId() const;
    void SetAccountMovementId(int aValue);
    QString PaymentTypeDesc() const;
    void SetPaymentTypeDesc(const QString&) {}
    QString AccountMovementDesc() const;
    void SetAccountMovementDesc(const QString&) {}

private:
    TPaySett* FPaySett;
    iObserver* FObserver;
};
