#pragma once
// The observer wrapper of one sub-family (TProdGrp), which always belongs to
// one family (TProdGT). Shared by the sub-family editor, the families lists,
// the product tab and the collection-run wizard's sub-family filters.
// Setters of the family's fields create a missing family object, kept in the
// wrapper's collector; Id and IsSelected report nothing.

#include "Decor.h"

#include <QString>

class TProdGrp;
class TProdGT;

class TProdGrpDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(QString DescriptionGT READ DescriptionGT WRITE SetDescriptionGT)
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(qint64 ProdGTId READ ProdGTId WRITE SetProdGTId)
    Q_PROPERTY(QString ProdGTDescription READ ProdGTDescription WRITE SetProdGTDescription)
public:
    TProdGrpDecor(TProdGrp* aProdGrp, iObserver* aiObserver);
    ~TProdGrpDecor() override;

    TProdGrp* ProdGrp() const { return FProdGrp; }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);
    // 0 without a family.
    qint64 ProdGTId() const;
    void SetProdGTId(qint64 aValue);
    // The family's designation; empty without a family.
    QString ProdGTDescription() const;
    void SetProdGTDescription(const QString& aValue);
    QString DescriptionGT() const { return ProdGTDescription(); }
    void SetDescriptionGT(const QString& aValue) { SetProdGTDescription(aValue); }

private:
    TProdGT* EnsureFamily();
    TProdGrp* FProdGrp;
    iObserver* FiObserver;
    bool FIsSelected = false;
};
