#pragma once
// The plan editor's data: the plan being edited (a new one, or one read
// again from the server with its zones, schedules, class kinds and clubs),
// its save as one object and the batch that carries a new price to the
// plan's existing quotas from a date.

#include "ViewModel.Base.h"
#include "ViewModel.PerProdTabs.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDBClientPerProd;
class TPerProd;

class TViewModelPerProdCRUD : public TViewModelBase {
    Q_OBJECT
public:
    // The refusal that opens the price-change popup.
    static inline const QString PriceLocked = QStringLiteral("O preço não pode ser alterado, existem quotas para este Plano.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");

    explicit TViewModelPerProdCRUD(QObject* aParent = nullptr);
    ~TViewModelPerProdCRUD() override;

    TPerProd* PerProd() const { return FPerProd; }
    // A new plan with the catalogue's defaults and one club row per club
    // given, in that order. The objects made before stay.
    void NewPerProd(const QList<TPerProdChoice>& aClubs);
    // The same with the clubs read from the server (in a job).
    void LoadNewPerProd(std::function<void()> aDone, std::function<void(const QString&)> aFailed);
    // Reads the plan again by id with its details; it becomes the plan.
    void GetPerProd(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed);

    // Links to a record of id 0 are dropped (period, agreement, tax, unit,
    // family); the new-plan unit (-1) stays.
    static void NormaliseLinks(TPerProd* aPerProd);
    // CheckSchedule and CheckAccessZone from whether the lists hold rows.
    static void SetChecks(TPerProd* aPerProd);
    // The last date a batch may start: today plus 60 days.
    static TDateTime PriceChangeLimit(TDateTime aNow);
    // A date past the limit becomes the limit; earlier ones (past too) stay.
    static TDateTime ClampPriceChangeDate(TDateTime aDate, TDateTime aNow);

    // aDone(success, message, wasNew); the plan is read again on success.
    using TSaved = std::function<void(bool, const QString&, bool)>;
    void SaveUpdateAndReload(bool aForceUpdateSalePrice, TSaved aDone, std::function<void(const QString&)> aFailed);
    void SaveUpdateBatchUpdatePerPay(TDateTime aStartUpdatePerPay, TSaved aDone, std::function<void(const QString&)> aFailed);

private:
    void TakePlan(std::shared_ptr<TDBClientPerProd> aClient, TPerProd* aPlan);
    TPerProd* FPerProd = nullptr;
    // The clients that own the plans read (they live as long as the view model).
    std::vector<std::shared_ptr<TDBClientPerProd>> FClients;
};
