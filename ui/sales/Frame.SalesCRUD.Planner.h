#pragma once
// The quota planner the sales screen shows in its "Quotas" tab, behind a
// maker installed by the plans area (the screen knows only this interface).
// Until one is installed the screen uses a stand-in that shows no planner
// but still hands the quotas the screen was opened for to the sale.

#include "Sys.DateTime.h"

#include <QList>

#include <functional>
#include <memory>

class TfrFrame;
class QWidget;

// What the planner asks of the sale.
struct TSalesQuotaHost {
    // Adds one quota to the sale (read whole, in the background); aDone gets
    // an empty text, or why it was not added.
    std::function<void(qint64 aPerPayId, std::function<void(const QString& aError)> aDone)> AddQuota;
    // Whether the sale already holds that quota.
    std::function<bool(qint64 aPerPayId)> IsQuotaAdded;
};

class iSalesQuotaPlanner {
public:
    virtual ~iSalesQuotaPlanner() = default;
    virtual TfrFrame* Frame() = 0;
    // The quotas to add to the sale once the customer's quotas are loaded.
    virtual void SetPerPayId(const QList<qint64>& aPerPayIdList) = 0;
    // The quotas of these customers in that period (none: empty planner);
    // aShownIds: the customers whose quotas are shown.
    virtual void RefreshFrame(const QList<qint64>& aEntityIds, const QList<qint64>& aShownIds, const TDateTime& aStart,
                              const TDateTime& aEnd) = 0;
    virtual void ClearFrame(const TDateTime& aStart, const TDateTime& aEnd) = 0;
    // Marks the quotas the sale holds.
    virtual void LoadPlanner(const QList<qint64>& aPerPayIdsInSale) = 0;
    virtual TDateTime StartDate() const = 0;
    virtual TDateTime EndDate() const = 0;
};

using TSalesQuotaPlannerMaker =
    std::function<std::unique_ptr<iSalesQuotaPlanner>(QWidget* aParent, const TSalesQuotaHost& aHost, const TDateTime& aStart,
                                                      const TDateTime& aEnd)>;
