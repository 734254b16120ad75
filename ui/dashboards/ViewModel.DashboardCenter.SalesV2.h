#pragma once
// The sales tab's filters and its four queries, each on a channel of its
// own. A query's list is shared: the panel showing it keeps it alive until
// it is handed the next one; a failed query gives an empty list and the
// mapped text.

#include "DB.Proxy.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

enum class TEntityType : int;
class TDBClientSalesReport;

class TViewModelDashboardCenterSalesV2 : public TViewModelBase {
    Q_OBJECT
public:
    using TList = std::shared_ptr<const TDBList<TTopSalesReportView>>;
    using TDone = std::function<void(TList, const QString& aError)>;
    static constexpr qint64 AllClubs = -9999999;
    static inline const QString AllClubsName = QStringLiteral("Todos");
    // The period kinds (TSalesDashboardPeriodType).
    enum class TPeriodKind { Monthly, Annual };
    // What the product-group ranking ranks (TSalesDashboardProdGrpType).
    enum class TProdGrpKind { SubFamily, Family };

    explicit TViewModelDashboardCenterSalesV2(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterSalesV2() override;

    qint64 ClubId() const { return FClubId; }
    QString ClubName() const { return FClubName; }
    void SetClub(qint64 aId, const QString& aName);
    TPeriodKind PeriodKind() const { return FPeriodKind; }
    QString PeriodKindText() const;
    void SetPeriodKind(TPeriodKind aKind) { FPeriodKind = aKind; }

    // Each runs on its own channel; aDone comes on the GUI thread.
    void LoadSalesBetweenDate(TDateTime aBegin, TDateTime aEnd, TDone aDone);
    // Kinds other than salesman, trainer and nutritionist: an empty list, no call.
    void LoadTopSalesStaff(TDateTime aBegin, TDateTime aEnd, TEntityType aKind, TDone aDone);
    void LoadTopSalesProdGrp(TDateTime aBegin, TDateTime aEnd, TProdGrpKind aKind, TDone aDone);
    void LoadTopSalesPayMech(TDateTime aBegin, TDateTime aEnd, TDone aDone);

    static inline const QString GraphChannel = QStringLiteral("graph");
    static inline const QString StaffChannel = QStringLiteral("staff");
    static inline const QString ProdGrpChannel = QStringLiteral("prodgrp");
    static inline const QString PayMechChannel = QStringLiteral("paymech");

private:
    // The query runs with its own data client, which owns the rows: the
    // list handed on keeps it alive.
    void Load(const QString& aChannel,
              std::function<std::unique_ptr<TDBList<TTopSalesReportView>>(TDBClientSalesReport&)> aQuery, TDone aDone);

    qint64 FClubId = 0;
    QString FClubName;
    TPeriodKind FPeriodKind = TPeriodKind::Monthly;
};

// The lifetime value's figures of a period: its own query.
class TViewModelDashboardCenterSalesAverageLifetimeValue : public TViewModelBase {
    Q_OBJECT
public:
    struct TFigures {
        double Months = 0, Fee = 0, NetFee = 0, Value = 0, NetValue = 0;
    };
    using TValue = std::shared_ptr<const TFigures>;
    explicit TViewModelDashboardCenterSalesAverageLifetimeValue(QObject* aParent = nullptr);
    ~TViewModelDashboardCenterSalesAverageLifetimeValue() override;
    // aDone gets the value (null: none) or the mapped text.
    void GetAverageLifetimeValue(TDateTime aBegin, TDateTime aEnd, qint64 aClubId, qint64 aCompanyId,
                                 std::function<void(TValue, const QString&)> aDone);
    TValue Value() const { return FValue; }

private:
    TValue FValue;
};
