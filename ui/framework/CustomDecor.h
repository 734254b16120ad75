#pragma once
// The observer wrapper of a customer (a member or a company customer): its
// id and the text that shows it, the customer code over the first and last
// name.

#include "Decor.h"

class TCustom;

class TCustomDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 CustomId READ CustomId)
    Q_PROPERTY(QString CustomForBinding READ CustomForBinding)
    Q_PROPERTY(QString CustomCod READ CustomCod WRITE SetCustomCod)
public:
    // aCustom and aObserver are not owned; aObserver is registered until the
    // wrapper goes.
    TCustomDecor(TCustom* aCustom, iObserver* aObserver);
    ~TCustomDecor() override;

    qint64 CustomId() const;
    QString CustomForBinding() const;
    QString CustomCod() const;
    void SetCustomCod(const QString& aValue);
    TCustom* Custom() const { return FCustom; }

private:
    TCustom* FCustom;
    iObserver* FObserver;
};
