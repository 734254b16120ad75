#pragma once
// The staff a sales document is credited to (salesman, trainer,
// nutritionist), changed for this document only: a choice goes to the
// document's wrapper (kept on the member the document is for) and to every
// line of the document. -9999997 stands for none.

#include "ViewModel.Base.h"

#include <QString>

class TDocumen;
class TDocumenDecor;
class iObserver;

class TViewModelInvItemEntity : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 NoneId = -9999997;
    enum class TStaffRole { SaleMan, Trainer, Nutrio };

    explicit TViewModelInvItemEntity(QObject* aParent = nullptr, iObserver* aObserver = nullptr);
    ~TViewModelInvItemEntity() override;

    // A new wrapper over the document (earlier ones stay until the view model goes).
    void SetDocumen(TDocumen* aDocumen);
    TDocumen* Documen() const { return FDocumen; }
    TDocumenDecor* DocumenDecor() const { return FDocumenDecor; }

    qint32 GetTrainerId() const;
    qint32 GetSaleManId() const;
    qint32 GetNutrioId() const;
    qint32 GetStaffId(TStaffRole aRole) const;
    QString StaffName(TStaffRole aRole) const;

    // Without a document nothing changes.
    void SetStaff(TStaffRole aRole, qint64 aId, const QString& aName);
    void SetTrainer(qint64 aId, const QString& aName) { SetStaff(TStaffRole::Trainer, aId, aName); }
    void SetSaleMan(qint64 aId, const QString& aName) { SetStaff(TStaffRole::SaleMan, aId, aName); }
    void SetNutrio(qint64 aId, const QString& aName) { SetStaff(TStaffRole::Nutrio, aId, aName); }

signals:
    // The wrapper was replaced or its values rewritten.
    void DocumenDecorChanged();

private:
    TDocumen* FDocumen = nullptr;
    TDocumenDecor* FDocumenDecor = nullptr;
    iObserver* FiObserver;
};
