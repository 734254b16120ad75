// The counter sale, as the main window opens it: fresh (from the menu, or on
// the cash flow), or for a customer with chosen quotas or pending products.

#include "DB.Schema.h"
#include "Frame.PerpayV2.h"
#include "Frame.SalesCRUD.Planner.h"
#include "Frame.SalesCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"
#include "iNotesTab.h"
#include "iView.Refresh.h"

#include <QDateTime>

namespace {

// A value that cannot be read as a list gives no ids rather than an error. An element that does
// not convert to a number comes through as 0 and stays in the list.
QList<qint64> SalesScreenIds(const QVariant& aValue) {
    QList<qint64> ids;
    for (const QVariant& v : aValue.toList()) ids << v.toLongLong();
    return ids;
}

// An absent or unreadable date becomes a default-constructed TDateTime, so no invalid QDateTime
// reaches the conversion.
TDateTime SalesScreenDate(const QVariant& aValue) {
    const QDateTime t = aValue.toDateTime();
    return t.isValid() ? TDateTime::FromQDateTime(t) : TDateTime();
}

// The customer's quota planner in the sale's "Quotas" tab: a click on an
// unpaid quota (and, after a load, each quota the sale was opened for)
// becomes a line of the sale.
class TSalesQuotaPlannerOfPlans : public iSalesQuotaPlanner, public iAddSelectedItem {
public:
    // FHost is declared before FFrame and so is filled first, before the frame is handed this
    // object as the receiver of its picks. The frame is held by a plain pointer and is not deleted
    // here.
    TSalesQuotaPlannerOfPlans(QWidget* aParent, TSalesQuotaHost aHost, const TDateTime& aStart, const TDateTime& aEnd)
        : FHost(std::move(aHost)), FFrame(new TFramePerpayV2(aParent, this, aStart, aEnd)) {
        FFrame->setObjectName(QStringLiteral("frmPerPaySales"));
    }
    TfrFrame* Frame() override { return FFrame; }
    void SetPerPayId(const QList<qint64>& aPerPayIdList) override { FFrame->SetPerPayId(aPerPayIdList); }
    void RefreshFrame(const QList<qint64>& aEntityIds, const QList<qint64>& aShownIds, const TDateTime& aStart,
                      const TDateTime& aEnd) override {
        // Ids {7} shown as {7} take the member path with a TMember of id 7, and two empty lists
        // pass a null member. Ids {7, 8}, or {7} with nothing shown, go to the list overload
        // below.
        if (aEntityIds.size() <= 1 && aShownIds == aEntityIds) {
            TObjectArena arena;
            TMember* member = nullptr;
            if (!aEntityIds.isEmpty()) {
                member = arena.Make<TMember>();
                member->SetId(aEntityIds.first());
            }
            FFrame->RefreshFrame(member, aStart, aEnd, true);
            return;
        }
        QList<int> ids, shown;
        for (qint64 id : aEntityIds) ids << int(id);
        for (qint64 id : aShownIds) shown << int(id);
        FFrame->RefreshFrame(ids, shown, aStart, aEnd, true);
    }
    void ClearFrame(const TDateTime& aStart, const TDateTime& aEnd) override { FFrame->ClearFrame(aStart, aEnd); }
    void LoadPlanner(const QList<qint64>& aPerPayIdsInSale) override { FFrame->LoadPlanner(aPerPayIdsInSale); }
    TDateTime StartDate() const override { return FFrame->GetStartDate(); }
    TDateTime EndDate() const override { return FFrame->GetEndDate(); }

    // iAddSelectedItem
    void AddSelectedItem(TDBObject* aObject) override {
        const auto* quota = dynamic_cast<const TPerPay*>(aObject);
        // Something other than a quota is dropped, and so is a pick for a host that gave no
        // AddQuota.
        if (!quota || !FHost.AddQuota) return;
        const qint64 id = quota->Id();
        // This keeps a quota from becoming two lines when it is clicked twice. A host without
        // IsQuotaAdded gets no such check, and the quota goes straight to AddQuota.
        if (FHost.IsQuotaAdded && FHost.IsQuotaAdded(id)) return;
        FHost.AddQuota(id, {});
    }
    void IsItemAlreadyAdded(TDBObject* aObject, bool& aIsAdded) override {
        const auto* quota = dynamic_cast<const TPerPay*>(aObject);
        // The answer is false, not left unset, for an object that is no quota and for a host that
        // cannot tell.
        aIsAdded = quota && FHost.IsQuotaAdded && FHost.IsQuotaAdded(quota->Id());
    }

private:
    TSalesQuotaHost FHost;
    TFramePerpayV2* FFrame;
};

// The bool exists to run the lambda while the program's statics are initialised, which registers
// the maker without a call from elsewhere.
const bool gSalesQuotaPlannerInstalled = [] {
    TFrameSalesCRUD::SetQuotaPlannerMaker(
        [](QWidget* aParent, const TSalesQuotaHost& aHost, const TDateTime& aStart, const TDateTime& aEnd) -> std::unique_ptr<iSalesQuotaPlanner> {
            // The planner keeps its own copy of the host's callbacks, so aHost need not outlive
            // this call.
            return std::make_unique<TSalesQuotaPlannerOfPlans>(aParent, aHost, aStart, aEnd);
        });
    return true;
}();

// The sale's "Notas" tab stays a placeholder until the access area installs its frame.
const bool gSalesReporter = [] {
    TUnbuilt::AddReporter(QStringLiteral("sales"), [] {
        QList<TUnbuiltPlace> places;
        // Asked when the reporter runs, not when it is registered, so a notes maker installed
        // later in the start-up still counts, whatever order the files are initialised in.
        if (!NotesTab::HasMaker())
            places << TFrameSalesCRUD::NotesPlace();
        return places;
    });
    return true;
}();

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameSalesCRUD"), [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
    TFrameSalesCRUD::TOpening o;
    o.CustomerId = a.Value(QStringLiteral("Customer")).toLongLong();
    o.OpenOnCashFlow = a.Value(QStringLiteral("OpenOnCashFlow")).toBool();
    // QuotaIds wins when both keys are present, and the period is read with it alone. With neither
    // key, Kind keeps its default and the sale gets just the customer and the cash flow flag.
    if (a.Has(QStringLiteral("QuotaIds"))) {
        o.Kind = TFrameSalesCRUD::TOpening::TKind::Quotas;
        o.QuotaIds = SalesScreenIds(a.Value(QStringLiteral("QuotaIds")));
        o.PeriodStart = SalesScreenDate(a.Value(QStringLiteral("PeriodStart")));
        o.PeriodEnd = SalesScreenDate(a.Value(QStringLiteral("PeriodEnd")));
    } else if (a.Has(QStringLiteral("PenProdIds"))) {
        o.Kind = TFrameSalesCRUD::TOpening::TKind::PendingProducts;
        o.PenProdIds = SalesScreenIds(a.Value(QStringLiteral("PenProdIds")));
    }
    return new TFrameSalesCRUD(h.Container, h.DestroyFrame, h.Sales, o);
})
