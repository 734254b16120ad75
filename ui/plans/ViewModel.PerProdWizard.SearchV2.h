#pragma once
// The plan wizard's rules: the plans and packs offered, the default date
// from which quotas start, the new member-plan records it hands to its host
// and the checks of a discount on one quota. The records live in the view
// model's collector until its next load: a host copies what it keeps.

#include "Plans.PickList.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDBClientPack;
class TDBClientPerProd;
class TEnt_Pro;
class TPack;
class TPerPay;
class TPerProd;
template <typename T>
class TDBList;

class TViewModelPerProdWizardSearchV2 : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelPerProdWizardSearchV2(QObject* aParent = nullptr);
    ~TViewModelPerProdWizardSearchV2() override;

    qint32 EntityId() const { return FEntityId; }
    // The plan and pack lists the steps show (id and description).
    TPickListModel* pbsPerProd() const { return FPerProdModel; }
    TPickListModel* pbsPack() const { return FPackModel; }
    const TDBList<TPerProd>* PerProdList() const { return FPerProdList.get(); }
    const TDBList<TPack>* PackList() const { return FPackList.get(); }

    // Reads the plans (those sold in the member's club aClubId, the desk's
    // club when not given; with DirectDebitLoadAllCustomers every enabled
    // one) and the desk's packs. The collector is emptied first, so the
    // records handed over before go.
    void LoadWizardData(qint32 aEntityId, qint32 aClubId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    // The club whose plans are offered: the member's, else the desk's.
    static qint32 PlansClub(qint32 aMemberClubId);
    // The same with lists already read (tests, benchmark).
    void SetLists(std::shared_ptr<TDBClientPerProd> aPlanClient, std::unique_ptr<TDBList<TPerProd>> aPlans,
                  std::shared_ptr<TDBClientPack> aPackClient, std::unique_ptr<TDBList<TPack>> aPacks);
    void RefreshBindingProd();
    void RefreshBindingPack();

    // The first day of the current month, set once.
    void LoadPayStartDate();
    TDateTime PayStartDate() const { return FPayStartDate; }

    // The new records (none until a step builds them).
    const TDBList<TEnt_Pro>* Ent_ProList() const { return FEnt_ProList.get(); }
    void ClearSelection();
    // The start plus one calendar month, whatever the plan.
    static TDateTime PerdictEndDateForEntPro(TDateTime aStartDate, qint64 aPerProdId);
    // A new list with the record of one plan.
    void NewEntPro(TDateTime aStartOfAgreement, TDateTime aEndOfAgreement, qint64 aPerProdId);
    // A new list with one record per item of the pack, in item order; items
    // that are not offered plans are left out. Reads the pack.
    void NewListEntPro(TDateTime aStartOfAgreement, TDateTime aEndOfAgreement, qint64 aPackId, std::function<void(const QString&)> aDone,
                       std::function<void(const QString&)> aFailed);
    // The same from the product ids of the pack's items.
    void NewListEntProFromItems(TDateTime aStartOfAgreement, TDateTime aEndOfAgreement, const QList<qint64>& aProductIds);
    // Every record starts on the date part of aStartDate and ends a month later.
    void SetStartDateOnEntPro(TDateTime aStartDate);
    // Adds the record of an offered plan; false (nothing added) for an id
    // that is not offered.
    bool AddEntProForPerProd(qint64 aPerProdId, TDateTime aStartOfAgreement, TDateTime aEndOfAgreement);

    // The list of plans to be added: the header and one row per record
    // (description, "%.2f" price, "Sim"/"Não" for a renewable agreement).
    static QStringList EntProHeader(const QString& aCurrencyCode);
    QList<QStringList> EntProRows() const;

    // ---- discount mode (the value's limit is the quota's, TViewModelPerPayCRUD)
    // An empty text when acceptable; rounded to cents first.
    static QString CheckDiscountPercent(double aPercent);

private:
    TPerProd* OfferedPlan(qint64 aId) const;
    void LoadAllProd();

    qint32 FEntityId = 0;
    TDateTime FPayStartDate;
    TPickListModel* FPerProdModel;
    TPickListModel* FPackModel;
    std::shared_ptr<TDBClientPerProd> FDBClientPerProd;
    std::shared_ptr<TDBClientPack> FDBClientPack;
    std::shared_ptr<TDBList<TPerProd>> FPerProdList;
    std::shared_ptr<TDBList<TPack>> FPackList;
    std::unique_ptr<TDBList<TEnt_Pro>> FEnt_ProList;
};
