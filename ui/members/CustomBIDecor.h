#pragma once
// The observer wrapper of one customer of a billing group: the customer,
// and for a member the holder its invoices go to.

#include "Decor.h"

#include <QString>

class TCustom;

class TCustomBIDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int CustomIdBI READ CustomIdBI WRITE SetCustomIdBI)
    Q_PROPERTY(QString CustomIdBICod READ CustomIdBICod WRITE SetCustomIdBICod)
    Q_PROPERTY(QString CustomIdBIName READ CustomIdBIName WRITE SetCustomIdBIName)
    Q_PROPERTY(QString CustomIdBIForBinding READ CustomIdBIForBinding)
    Q_PROPERTY(QString CustomForBinding READ CustomForBinding)
    Q_PROPERTY(QString GroupOwner READ GroupOwner WRITE SetGroupOwner)
    Q_PROPERTY(int CustomIdBiType READ CustomIdBiType WRITE SetCustomIdBiType)
public:
    TCustomBIDecor(TCustom* aCustom, iObserver* aiObserver, TGarbageCollector* aRecords = nullptr);
    ~TCustomBIDecor() override;

    TCustom* Custom() const { return FCustom; }
    // The member's billing holder; members only, others ignore writes.
    int CustomIdBI() const;
    void SetCustomIdBI(int aValue);
    QString CustomIdBICod() const;
    void SetCustomIdBICod(const QString& aValue);
    QString CustomIdBIName() const;
    void SetCustomIdBIName(const QString& aValue);
    // "code name" of the holder; "O próprio" for a member without one;
    // empty for a customer that is not a member.
    QString CustomIdBIForBinding() const;
    QString CustomForBinding() const;
    QString GroupOwner() const { return FGroupOwner; }
    void SetGroupOwner(const QString& aValue) { FGroupOwner = aValue; }
    int CustomIdBiType() const;
    void SetCustomIdBiType(int) {}
    TCustom* CustomBi() const { return FCustomIdBi; }
    void SetCustomBi(TCustom* aValue) { FCustomIdBi = aValue; }

private:
    TCustom* Holder();
    TCustom* FCustom;
    iObserver* FiObserver;
    TGarbageCollector& FRecords;
    QString FGroupOwner;
    TCustom* FCustomIdBi = nullptr;
};
