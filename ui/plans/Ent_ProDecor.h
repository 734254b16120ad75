/*
 * Exposes an agreement record through Qt properties while leaving the data in the record itself,
 * so two wrappers of one record show the same values.
 */
#pragma once
// The bindable wrapper of one member-plan record: its plan's description
// and the detail line a list shows under it.

#include "Decor.h"
#include "Sys.DateTime.h"

class TEnt_Pro;
class TPerProd;

class TEnt_ProDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString DetailForBinding READ DetailForBinding)
    Q_PROPERTY(bool Canceled READ Canceled WRITE SetCanceled)
public:
    TEnt_ProDecor(TEnt_Pro* aEnt_Pro, iObserver* aiObserver);
    ~TEnt_ProDecor() override;

    TEnt_Pro* Ent_Pro() const { return FEnt_Pro; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);
    QString DetailForBinding() const;
    TDateTime StartOfAgreement() const;
    void SetStartOfAgreement(TDateTime aValue);
    TDateTime EndOfAgreement() const;
    void SetEndOfAgreement(TDateTime aValue);
    qint64 ProductId() const;
    void SetProductId(qint64 aValue);
    void SetPerProd(TPerProd* aValue);
    bool Canceled() const;
    void SetCanceled(bool) {}

private:
    // Not owned. The accessors dereference it directly, so it must be non-null and must outlive
    // the wrapper.
    TEnt_Pro* FEnt_Pro;
    // Kept so that the destructor removes the same observer the constructor registered.
    iObserver* FiObserver;
};
