/*
 * Loads a page of products or plans in a job, turns each record into a row of display texts and
 * shows the rows through a grid model that reads the same vector. The table name given at
 * construction fixes the mode, which decides the client asked, the tick column and the type of new
 * items. A finished load replaces the rows, the owner of their records and the total, and only
 * then reloads the grid. Ticks live in the rows, so selection and the tolerance change cover the
 * loaded page, and a new load drops them.
 */
#include "ViewModel.OthProdAndPerProd.Search.h"

#include "DB.Client.OthProd.h"
#include "DB.Client.PerProd.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Sys.IdArgument.h"
#include "Sys.VarSettingsVantor.h"

#include <future>
#include <type_traits>

namespace {

// The position in this list is the field number used by Value() and SetChecked(): 0 is the tick,
// 15 the tax, 16 the price. A column inserted or moved here needs the same change in that switch.
QList<TGridField> ProductListFields(bool aPlans) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const TSysVarSettingsVantor& s = TSysVarSettingsVantor::GetInstance();
    TGridField price(QStringLiteral("SalePrice"), QStringLiteral("P.V.P. (%1)").arg(s.CurrencyCode()), 100, right, TGridFieldKind::Number,
                     true, 1, false);
    price.Format = s.PrinterRound();
    const TGridField tax(QStringLiteral("TaxPercente"), QStringLiteral("IVA (%)"), 76, right, TGridFieldKind::Number, true, 1, false, 2);
    // The tick is the one column whose settings depend on aPlans; the other columns are defined
    // alike in both modes.
    QList<TGridField> f = {
        {QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, aPlans, 4, false},
        {QStringLiteral("IdLink"), QStringLiteral("Código"), 103, left, TGridFieldKind::Html, true, 0, false},
        {QStringLiteral("Description"), QStringLiteral("Designação"), 250, left, TGridFieldKind::Text, true, 0, false},
        {QStringLiteral("ProdTypDesc"), QStringLiteral("Tipo"), 56, centre, TGridFieldKind::Text, true, 1, false},
        {QStringLiteral("PeriodDesc"), QStringLiteral("Pagamento"), 100, left, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("AgreemDesc"), QStringLiteral("Renovação"), 110, left, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("PaymentTolerance"), QStringLiteral("Tolerância"), 80, centre, TGridFieldKind::Integer, false, 1, false},
        {QStringLiteral("AccTypeDesc"), QStringLiteral("Entradas"), 140, left, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("AccTypeCDesc"), QStringLiteral("Reservas"), 140, left, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("PackTypeDesc"), QStringLiteral("Sessões"), 240, left, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("CustomerDiscount"), QStringLiteral("Desconto"), 80, centre, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("ProRataOnFirstPerPay"), QStringLiteral("Pro rata"), 80, centre, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("AverageMonthlyFee"), QStringLiteral("Mens. Média"), 100, centre, TGridFieldKind::Text, false, 1, false},
        {QStringLiteral("ProdGTDesc"), QStringLiteral("Família"), 120, left, TGridFieldKind::Text, true, 1, false},
        {QStringLiteral("ProdGrpDesc"), QStringLiteral("Subfamília"), 181, left, TGridFieldKind::Text, true, 1, false},
        tax,
        price,
        {QStringLiteral("EnabledTag"), QStringLiteral("Estado"), 100, centre, TGridFieldKind::Html, true, 1, false},
        {QStringLiteral("TagNames"), QStringLiteral("Etiquetas"), 160, left, TGridFieldKind::Text, false, 2, false},
    };
    return f;
}

// The rows of the last load.
class TProductListModel final : public TGridModel {
public:
    // The model keeps a pointer to the view model's vector, not a copy. Whoever replaces the rows
    // must call Reload(), and whoever edits them in place must call RowsChanged().
    TProductListModel(bool aPlans, std::vector<TObjGenericProductData>* aRows, QObject* aParent)
        : TGridModel(ProductListFields(aPlans), aParent), FRows(aRows) {}
    int RowCount() const override { return int(FRows->size()); }
    QVariant Value(int aRow, int aField) const override {
        const TObjGenericProductData& r = FRows->at(size_t(aRow));
        switch (aField) {
        case 0: return r.IsSelected;
        case 1: return TViewModelOthProdAndPerProdSearch::IdLink(r.Id, TSysVarSettingsVantor::GetInstance().GridLinkColor(), r.ProductCode);
        case 2: return r.Description;
        case 3: return r.ProdTypDesc;
        case 4: return r.PeriodDesc;
        case 5: return r.AgreemDesc;
        case 6: return r.PaymentTolerance;
        case 7: return r.AccTypeDesc;
        case 8: return r.AccTypeCDesc;
        case 9: return r.PackTypeDesc;
        case 10: return r.CustomerDiscount;
        case 11: return r.ProRataOnFirstPerPay;
        case 12: return r.AverageMonthlyFee;
        case 13: return r.ProdGTDesc;
        case 14: return r.ProdGrpDesc;
        // An item without a tax gives an empty cell, which keeps it apart from one taxed at 0%.
        case 15: return r.HasTax ? QVariant(r.TaxPercente) : QVariant();
        case 16: return r.SalePrice;
        case 17: return TViewModelOthProdAndPerProdSearch::EnabledTag(r.Enabled);
        default: return r.TagNames;
        }
    }
    bool SetChecked(int aRow, int aField, bool aChecked) override {
        // Ticks are accepted in field 0 alone; another field or a row out of range returns false
        // and changes nothing.
        if (aField != 0 || aRow < 0 || aRow >= RowCount()) return false;
        FRows->at(size_t(aRow)).IsSelected = aChecked;
        return true;
    }

private:
    std::vector<TObjGenericProductData>* FRows;
};

}  // namespace

// Any table name but "TPerProd" gives the products list. The model is built from FPerProd and the
// address of FRows, so both must stay declared before FModel in the class.
TViewModelOthProdAndPerProdSearch::TViewModelOthProdAndPerProdSearch(const QString& aTableName, QObject* aParent)
    : TViewModelBase(aParent),
      FTableName(aTableName),
      FPerProd(aTableName == QLatin1String("TPerProd")),
      FModel(new TProductListModel(FPerProd, &FRows, this)),
      FClub(int(AllClubs), QStringLiteral("Todos")) {
    FSortTypeList = {TEnumForBinding(int(TSortTypeForProduct::stfProdProductCode), QStringLiteral("Código")),
                     TEnumForBinding(int(TSortTypeForProduct::stfProdProductDescription), QStringLiteral("Designação")),
                     TEnumForBinding(int(TSortTypeForProduct::stfProdProdGrpDescription), QStringLiteral("Subfamília")),
                     TEnumForBinding(int(TSortTypeForProduct::stfProdProdGTDescription), QStringLiteral("Família"))};
}

TViewModelOthProdAndPerProdSearch::~TViewModelOthProdAndPerProdSearch() = default;

// The code is padded before it is escaped, so an escaped character still counts as one: "AB&1"
// gets six blanks and only then becomes "AB&amp;1". The three values go in with one arg() call, so
// a "%1" inside a code is not taken for a placeholder.
QString TViewModelOthProdAndPerProdSearch::IdLink(qint64 aId, const QString& aLinkColor, const QString& aCode) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(QString::number(aId), aLinkColor.toHtmlEscaped(), aCode.leftJustified(10, QLatin1Char(' ')).toHtmlEscaped());
}

QString TViewModelOthProdAndPerProdSearch::EnabledTag(bool aEnabled) {
    return aEnabled ? QStringLiteral("<IMG src=\"1\"><z>Ativo</z>") : QStringLiteral("<IMG src=\"0\"><z>Inativo</z>");
}

// A type outside the four listed gives an empty text.
QString TViewModelOthProdAndPerProdSearch::ProdTypLetter(int aProdTypId) {
    switch (aProdTypId) {
    case int(TProdTyp::ptServices): return QStringLiteral("S");
    case int(TProdTyp::ptProducts): return QStringLiteral("P");
    case int(TProdTyp::ptOthers): return QStringLiteral("O");
    case int(TProdTyp::ptTaxes): return QStringLiteral("I");
    default: return {};
    }
}

QString TViewModelOthProdAndPerProdSearch::PeriodText(bool aInDays, int aDaysInPeriod, const QString& aPeriod) {
    if (!aInDays) return aPeriod;
    return aDaysInPeriod == 1 ? QStringLiteral("%1 dia").arg(aDaysInPeriod) : QStringLiteral("%1 dias").arg(aDaysInPeriod);
}

QString TViewModelOthProdAndPerProdSearch::AccTypeText(int aNumber, int aAccType, bool aForBookings) {
    return QStringLiteral("%1 - %2").arg(aNumber).arg(TEnumTranslator::Translate(static_cast<TAccType>(aAccType), aForBookings));
}

// The session count loses its decimals: 2.5 sessions of 45 minutes begin with "2 (45 min) - ".
QString TViewModelOthProdAndPerProdSearch::PackTypeText(double aSessions, int aMinutes, int aPackType) {
    return QStringLiteral("%1 (%2 min) - %3")
        .arg(qint64(aSessions))
        .arg(aMinutes)
        .arg(TEnumTranslator::Translate(static_cast<TPackType>(aPackType)));
}

QString TViewModelOthProdAndPerProdSearch::TitleText(int aCount) const {
    return QStringLiteral("%1 %2").arg(aCount).arg(FPerProd ? QStringLiteral("Planos") : QStringLiteral("Produtos"));
}

// Builds a row from the record alone, without touching the view model, so the load job can call it
// off the screen's thread. The row copies the texts but keeps a bare pointer in ObjData, valid
// while the load's owner is held.
TObjGenericProductData TViewModelOthProdAndPerProdSearch::RowOf(TProduct* aItem, bool aPlan) {
    TObjGenericProductData r;
    r.ObjData = aItem;
    r.Id = aItem->Id();
    r.ProductCode = aItem->ProductCode();
    r.Description = aItem->Description();
    // Without a sub-family both texts stay empty; a sub-family without a family leaves just the
    // family empty.
    if (const TProdGrp* g = aItem->ProdGrpId()) {
        r.ProdGrpDesc = g->Description();
        r.ProdGTDesc = g->ProdGTId() ? g->ProdGTId()->Description() : QString();
    }
    r.ClubName = aItem->ClubId() ? aItem->ClubId()->Name() : QString();
    r.SalePrice = aItem->SalePrice();
    r.Enabled = aItem->Enabled() != 0;
    r.ProdTypDesc = ProdTypLetter(aItem->ProdTypId());
    if (const TTax* t = aItem->TaxId()) {
        r.HasTax = true;
        r.TaxPercente = t->TaxPercente();
    }
    // The plan fields keep their defaults when plans were not asked for or the record is not a
    // plan.
    auto* plan = aPlan ? dynamic_cast<TPerProd*>(aItem) : nullptr;
    if (!plan) return r;
    r.AgreemDesc = plan->AgreemId() ? plan->AgreemId()->Description() : QString();
    // The plan's own day count is used when the period is measured in days (PeriodIn 1); otherwise
    // the period's description is shown.
    if (const TPeriod* p = plan->PeriodId()) r.PeriodDesc = PeriodText(p->PeriodIn() == 1, plan->DaysInPeriod(), p->Description());
    r.PaymentTolerance = plan->PaymentTolerance();
    // An unset number shows as 0. The last argument picks the wording: false here for entries,
    // true below for bookings.
    r.AccTypeDesc = AccTypeText(plan->AccessNumber().HasValue() ? plan->AccessNumber().Value() : 0, int(plan->AccTypeId()), false);
    r.AccTypeCDesc = AccTypeText(plan->ClassTicketNr().HasValue() ? plan->ClassTicketNr().Value() : 0, int(plan->AccTypeIdC()), true);
    r.PackTypeDesc = PackTypeText(plan->PackSessionNr(), plan->PackSessionTime(), int(plan->PackTypeId()));
    r.CustomerDiscount = FlagText(plan->CustomerDiscount());
    r.ProRataOnFirstPerPay = FlagText(plan->ProRataOnFirstPerPay());
    r.AverageMonthlyFee = FlagText(plan->AverageMonthlyFee());
    r.TagNames = plan->TagNames().HasValue() ? plan->TagNames().Value() : QString();
    return r;
}

// The chosen direction applies to the first key and the added keys always use 0. Family with
// direction 1 gives (family, 1), (sub-family, 0), (designation, 0).
QList<QPair<int, int>> TViewModelOthProdAndPerProdSearch::SortListFor(int aSortCode, int aDirection) {
    const int grp = int(TSortTypeForProduct::stfProdProdGrpDescription);
    const int gt = int(TSortTypeForProduct::stfProdProdGTDescription);
    const int desc = int(TSortTypeForProduct::stfProdProductDescription);
    QList<QPair<int, int>> out{{aSortCode, aDirection}};
    if (aSortCode == gt) out << qMakePair(grp, 0) << qMakePair(desc, 0);
    else if (aSortCode == grp) out << qMakePair(desc, 0);
    return out;
}

// One row is picked at once only when a shortcut was given and the picker is still closed. One row
// in other cases, or no rows with the picker open, gives None, as the picker then has nothing
// further to do.
TProductPickerOutcome TViewModelOthProdAndPerProdSearch::PickerOutcome(bool aSmallSearch, bool aPickerOpen, bool aHasShortcut, int aRows) {
    if (!aSmallSearch) return TProductPickerOutcome::None;
    if (!aPickerOpen && aHasShortcut && aRows == 1) return TProductPickerOutcome::PickOne;
    if (aRows > 1) return TProductPickerOutcome::ShowList;
    if (aRows == 0 && !aPickerOpen) return TProductPickerOutcome::NoData;
    return TProductPickerOutcome::None;
}

// An index outside the list, such as -1 for no choice, gives -1.
int TViewModelOthProdAndPerProdSearch::GetSortTypeId(int aIndex) const {
    return aIndex >= 0 && aIndex < FSortTypeList.size() ? FSortTypeList[aIndex].Id() : -1;
}

void TViewModelOthProdAndPerProdSearch::SetSortTypeId(int aIndex, int aSortCode) {
    if (aIndex >= 0 && aIndex < FSortTypeList.size()) FSortTypeList[aIndex].SetId(aSortCode);
}

// This only stores the choice. A load filters by the ClubId in its TFilter, so the caller has to
// copy GetFilterClubId() there. AllClubs lifts the filter.
void TViewModelOthProdAndPerProdSearch::SetClub(qint64 aId, const QString& aName) {
    FClub.SetId(int(aId));
    FClub.SetDescription(aName);
}

void TViewModelOthProdAndPerProdSearch::GetAllByGenericFilter(const TFilter& aFilter, std::function<void(const QString&)> aDone) {
    // Owner is a void pointer because products and plans come from different client classes, while
    // the view model keeps either in the same field.
    struct TPage {
        std::shared_ptr<void> Owner;
        std::vector<TObjGenericProductData> Rows;
        int Total = 0;
    };
    // Copied so that the job does not read the view model's members while it runs.
    const bool plans = FPerProd;
    Tasks().Run(
        QStringLiteral("load"),
        [aFilter, plans] {
            TPage page;
            TDBList<TSortBy> sorts;
            // The sort list holds bare pointers; this vector owns the entries and has to outlive
            // both uses of the list in the query.
            std::vector<std::unique_ptr<TSortBy>> owned;
            for (const QPair<int, int>& s : SortListFor(aFilter.SortCode, aFilter.SortDirection)) {
                owned.push_back(std::make_unique<TSortBy>());
                owned.back()->SetSortTypeFor(s.first);
                owned.back()->SetSortTypeDirection(s.second);
                sorts.Add(owned.back().get());
            }
            const int enabled = EnabledFilter(aFilter.IncludeInactive);
            const qint32 club = qint32(aFilter.ClubId);
            // The count is a second query over the whole filter: asked beside
            // the page, on its own connection, so the two wait once.
            auto load = [&](auto aClientType) {
                using TClient = typename decltype(aClientType)::type;
                // The references captured here stay valid even if the page query throws: a future
                // from std::async waits for its task when it is destroyed, before these variables
                // go.
                std::future<qint32> total = std::async(std::launch::async, [&aFilter, club, enabled] {
                    return TClient().GetCountAllByGenericFilter(aFilter.Text, club, enabled);
                });
                // A client of its own for the page, shared because it must live on with the
                // records after the job ends.
                auto client = std::make_shared<TClient>();
                std::shared_ptr list(client->GetAllByGenericFilter(aFilter.Text, club, enabled, aFilter.PerPage, aFilter.PageIndex, sorts));
                // Waits for the count and rethrows its exception, if any, so a page is not
                // delivered without its total.
                page.Total = total.get();
                // A null list gives a page with no rows, still with the counted total.
                if (list)
                    for (auto* p : *list) page.Rows.push_back(RowOf(p, plans));
                // Keeps the records behind each row's ObjData alive. The client comes first in the
                // pair, so the list, destroyed in reverse order, goes before it.
                page.Owner = std::make_shared<std::pair<std::shared_ptr<TClient>, decltype(list)>>(client, list);
            };
            // type_identity passes the client class as a type without creating a client, so one
            // lambda serves both.
            if (plans) load(std::type_identity<TDBClientPerProd>());
            else load(std::type_identity<TDBClientOthProd>());
            return page;
        },
        [this, aDone](TPage&& aPage) {
            // The order matters: the old rows go before the owner of the records they point to,
            // and the grid reloads once rows and total agree. Pointers got earlier from ItemAt()
            // end with the old owner.
            FRows = std::move(aPage.Rows);
            FRowsOwner = std::move(aPage.Owner);
            FListTotal = aPage.Total;
            FModel->Reload();
            emit RowsLoaded();
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aError) {
            // A failed load leaves the former rows, total and ticks in place; only the error text
            // is passed on.
            if (aDone) aDone(aError);
        });
}

int TViewModelOthProdAndPerProdSearch::GetCountSelected() const {
    int n = 0;
    for (const TObjGenericProductData& r : FRows) n += r.IsSelected ? 1 : 0;
    return n;
}

void TViewModelOthProdAndPerProdSearch::SetAllSelected(bool aSelected) {
    for (TObjGenericProductData& r : FRows) r.IsSelected = aSelected;
    // With no rows the last index would be -1, so the grid is not told. Three rows report 0 to 2.
    if (!FRows.empty()) FModel->RowsChanged(0, int(FRows.size()) - 1);
}

// The ids come in row order, and only from the page now loaded.
QList<qint64> TViewModelOthProdAndPerProdSearch::SelectedIds() const {
    QList<qint64> ids;
    for (const TObjGenericProductData& r : FRows)
        if (r.IsSelected) ids << r.Id;
    return ids;
}

void TViewModelOthProdAndPerProdSearch::SetPaymentTolerance(int aDays, std::function<void(bool, const QString&)> aDone) {
    struct TOutcome {
        bool Ok = false;
        QString Message;
    };
    // The ids are taken before the job starts, so ticks changed while it runs do not alter what is
    // sent. The days go as given: ToleranceInRange is for the caller to apply first. The rows keep
    // showing the old tolerance until the next load.
    const QList<qint64> ids = SelectedIds();
    Tasks().Run(
        QStringLiteral("tolerance"),
        [ids, aDays] {
            TDBList<TId> list;
            // As with the sort entries of a load, the list refers to objects owned here until the
            // call returns.
            std::vector<std::unique_ptr<TId>> owned;
            for (qint64 id : ids) {
                owned.push_back(std::make_unique<TId>());
                owned.back()->SetId(IdArgument32(id));
                list.Add(owned.back().get());
            }
            TOutcome o;
            const auto r = TDBClientPerProd().SetPaymentTolerance(list, aDays);
            // No reply counts as a failure with an empty message, so the caller needs a text of
            // its own for that case.
            o.Ok = r && r->Success();
            o.Message = r ? r->MessageX() : QString();
            return o;
        },
        [aDone](TOutcome&& aOutcome) {
            if (aDone) aDone(aOutcome.Ok, aOutcome.Message);
        },
        [aDone](const QString& aError) {
            // An error in the job reaches the same callback as a refusal by the server, with the
            // error as its message.
            if (aDone) aDone(false, aError);
        });
}

// The garbage collector owns the new item, so the caller must not delete it or use it after the
// collector is emptied.
TOthProd* TViewModelOthProdAndPerProdSearch::CreateOthProd() { return GarbageCollector().Add(std::make_unique<TOthProd>()); }

TPerProd* TViewModelOthProdAndPerProdSearch::CreatePerProd() { return GarbageCollector().Add(std::make_unique<TPerProd>()); }

TProduct* TViewModelOthProdAndPerProdSearch::CreateNew() {
    // Both sides are cast to the base class because the conditional operator needs one common type
    // for two unrelated pointer types.
    return FPerProd ? static_cast<TProduct*>(CreatePerProd()) : static_cast<TProduct*>(CreateOthProd());
}

// Null for a row out of range. The record belongs to the current load, so it must not be kept past
// the next one.
TProduct* TViewModelOthProdAndPerProdSearch::ItemAt(int aRow) const {
    return aRow >= 0 && aRow < int(FRows.size()) ? FRows[size_t(aRow)].ObjData : nullptr;
}
