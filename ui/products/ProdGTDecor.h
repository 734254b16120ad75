#pragma once
// The observer wrapper of one product family (TProdGT): its designation
// (reports Modified), its id and the list's selection flag (silent).

#include "Decor.h"

#include <QString>

class TProdGT;

class TProdGTDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
public:
    TProdGTDecor(TProdGT* aProdGT, iObserver* aiObserver);
    ~TProdGTDecor() override;

    TProdGT* ProdGT() const { return FProdGT; }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);

private:
    TProdGT* FProdGT;
    iObserver* FiObserver;
    bool FIsSelected = false;
};
