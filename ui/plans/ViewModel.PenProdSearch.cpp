/*
 * Lists a member's pending products, keeps track of the ticked rows, and saves, cancels or drafts
 * records. A load brings back a client and its list; SetPenProdList wraps the records in
 * decorators and Rebuild gives the grid plain pointers to them. Ticks live in the decorators,
 * which is where the counts, the payment list and the cancel read them. Writes first copy a record
 * into TPenProdValues, and the job builds new records from those values. Successful writes are
 * announced through TRecordChanges; the list held here is not altered by them.
 */
#include "ViewModel.PenProdSearch.h"
#include "Sys.FormatSettings.h"

#include "DB.Client.OthProd.h"
#include "DB.Client.PenProd.h"
#include "DB.Schema.h"
#include "PenProdDecor.h"
#include "Plans.PickList.h"
#include "Record.Changes.h"
#include "Sys.VarSettingsVantor.h"

#include <stdexcept>

namespace {

// Column indexes used by Value and SetChecked; they must keep the order of the list in
// PenProdFields.
enum TPenProdField { pfIsSelected, pfProductCode, pfDescription, pfQuantity, pfTotal };

// Called when the grid model is constructed, so the currency in the total's caption is the one set
// at that moment.
QList<TGridField> PenProdFields() {
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    return {
        TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
        TGridField(QStringLiteral("ProductCode"), QStringLiteral("Código"), 160),
        TGridField(QStringLiteral("Description"), QStringLiteral("Designação"), 300),
        TGridField(QStringLiteral("Quantity"), QStringLiteral("Qtd. (Uni)"), 120, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number),
        TGridField(QStringLiteral("Total"), QStringLiteral("Valor Total (%1)").arg(currency), 120, Qt::AlignRight | Qt::AlignVCenter,
                   TGridFieldKind::Number),
    };
}

// Makes a record that carries just an id. Zero or less gives null, which mirrors
// TPenProdValues::Of, where a missing reference is stored as 0.
template <typename T>
T* PenProdRef(TObjectArena& aArena, qint64 aId) {
    if (aId <= 0) return nullptr;
    T* r = aArena.Make<T>();
    r->SetId(aId);
    return r;
}

// Client and list travel together from the job to the view model, which keeps both.
struct TPenProdLoad {
    std::shared_ptr<TDBClientPenProd> Client;
    std::shared_ptr<TDBList<TPenProd>> List;
    int PendingCount = 0;
};

// Plain values, because the client that returned the product is local to the job and ends with it.
struct TCodeLookup {
    bool Found = false;
    qint64 ProductId = 0;
    double Price = 0;
};

}  // namespace

// Flattens the record and the ids of its references, so that a job can work without touching the
// original, which may change or go away meanwhile.
TPenProdValues TPenProdValues::Of(const TPenProd& p) {
    TPenProdValues v;
    v.Id = p.Id();
    v.Quantity = p.Quantity();
    v.UnitPrice = p.UnitPrice();
    v.StatusId = p.PenProdStatusId();
    v.DeliveryDate = p.DeliveryDate();
    v.Guid = p.Guid();
    v.RecVersion = p.RecVersion();
    v.UserXId = p.UserXId() ? p.UserXId()->Id() : 0;
    v.MemberId = p.MemberId() ? p.MemberId()->Id() : 0;
    v.OthProdId = p.OthProdId() ? p.OthProdId()->Id() : 0;
    v.ClubId = p.ClubId() ? p.ClubId()->Id() : 0;
    return v;
}

// The reverse of Of: the record and its references are made in aArena and must not be used after
// it. Guid and RecVersion are carried over unchanged, so a save presents the same ones that were
// read.
TPenProd* TPenProdValues::Make(TObjectArena& aArena) const {
    auto* p = aArena.Make<TPenProd>();
    p->SetId(Id);
    p->SetQuantity(Quantity);
    p->SetUnitPrice(UnitPrice);
    p->SetPenProdStatusId(StatusId);
    p->SetDeliveryDate(DeliveryDate);
    p->SetGuid(Guid);
    p->SetRecVersion(RecVersion);
    p->SetUserXId(PenProdRef<TUserX>(aArena, UserXId));
    p->SetMemberId(PenProdRef<TMember>(aArena, MemberId));
    p->SetOthProdId(PenProdRef<TOthProd>(aArena, OthProdId));
    p->SetClubId(PenProdRef<TClub>(aArena, ClubId));
    return p;
}

// ---------------------------------------------------------------- grid

TPenProdGridModel::TPenProdGridModel(QObject* aParent) : TGridModel(PenProdFields(), aParent) {}

// The pointers are not owned. Whoever destroys the decorators must first set other rows or none.
void TPenProdGridModel::SetRows(std::vector<TPenProdDecor*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

QVariant TPenProdGridModel::Value(int aRow, int aField) const {
    const TPenProdDecor* d = Row(aRow);
    if (!d) return {};
    switch (aField) {
    case pfIsSelected: return d->IsSelected();
    case pfProductCode: return d->ProductCode();
    case pfDescription: return d->Description();
    case pfQuantity: return d->Quantity();
    case pfTotal: return d->Total();
    default: return {};
    }
}

// Accepts ticks in the first column alone; false tells the caller that nothing was changed.
bool TPenProdGridModel::SetChecked(int aRow, int aField, bool aChecked) {
    TPenProdDecor* d = Row(aRow);
    if (!d || aField != pfIsSelected) return false;
    d->SetIsSelected(aChecked);
    return true;
}

// ---------------------------------------------------------------- view model

TViewModelPenProdSearch::TViewModelPenProdSearch(QObject* aParent) : TViewModelBase(aParent), FData(new TPenProdGridModel(this)) {}

// The model is a child object, destroyed after this class's members, so it is emptied before the
// decorators it points to disappear.
TViewModelPenProdSearch::~TViewModelPenProdSearch() { FData->SetRows({}); }

// aDone receives the number of pending products (status 0), whatever status is listed. Listing
// status 1 with 4 rows while 2 are pending calls aDone(2); listing status 0 uses the row count and
// needs no second query.
void TViewModelPenProdSearch::GetPenProdByMember(qint32 aMemberId, qint32 aPenProdStatusId, std::function<void(int)> aDone,
                                                 std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aMemberId, aPenProdStatusId] {
            TPenProdLoad l;
            l.Client = std::make_shared<TDBClientPenProd>();
            l.List = l.Client->GetBy(aMemberId, aPenProdStatusId);
            if (aPenProdStatusId != 0) {
                try {
                    l.PendingCount = TDBClientPenProd().GetCountBy(aMemberId, 0);
                } catch (const std::exception&) {
                    // The count is secondary: if it fails, the list is still delivered, with 0 as
                    // the count.
                    l.PendingCount = 0;
                }
            }
            return l;
        },
        [this, aPenProdStatusId, aDone](TPenProdLoad&& aLoad) {
            // Must come before the count below, which is the size of the new decorator list.
            SetPenProdList(aLoad.Client, aLoad.List);
            const int count = aPenProdStatusId == 0 ? int(FPenProdDecorList.size()) : aLoad.PendingCount;
            if (aDone) aDone(count);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Takes the old data apart from the outside in: grid rows, then decorators, then the records they
// wrap. A null list leaves an empty grid.
void TViewModelPenProdSearch::SetPenProdList(std::shared_ptr<TDBClientPenProd> aClient, std::shared_ptr<TDBList<TPenProd>> aList) {
    FData->SetRows({});
    FPenProdDecorList.clear();
    FDBClientPenProd = std::move(aClient);
    FPenProdList = std::move(aList);
    if (FPenProdList)
        for (TPenProd* p : *FPenProdList) FPenProdDecorList.push_back(std::make_unique<TPenProdDecor>(p, nullptr));
    Rebuild();
}

// Keeps the order of the decorators, so a grid row and its decorator share one index; MarkAllRows
// relies on this.
void TViewModelPenProdSearch::Rebuild() {
    std::vector<TPenProdDecor*> rows;
    rows.reserve(FPenProdDecorList.size());
    for (const auto& d : FPenProdDecorList) rows.push_back(d.get());
    FData->SetRows(std::move(rows));
}

// Adds up the whole list, ticked or not. Cents is applied to each total before it is added and
// once more to the sum, so the result follows the lines as taken one by one. The text ends with a
// space.
QString TViewModelPenProdSearch::GetPenProdSum() const {
    double sum = 0;
    for (const auto& d : FPenProdDecorList) sum += PlansKit::Cents(d->Total());
    return TFormatSettings::FixedText(PlansKit::Cents(sum)) + QLatin1Char(' ');
}

// Empty for a status other than 0, since the caption speaks of pending totals. The status tested
// is the one from GetPenProdStatusId(), not the argument of the last load.
QString TViewModelPenProdSearch::InfoHtml(const QString& aCurrencyCode) const {
    if (GetPenProdStatusId() != 0) return QString();
    return QStringLiteral("<font color=\"%1\">Total  Pendente (%2): <b>%3</b></font>").arg(SumColour, aCurrencyCode, GetPenProdSum());
}

// The same caption with dots in place of the sum, for use before the sum is known.
QString TViewModelPenProdSearch::InitialInfoHtml(const QString& aCurrencyCode) {
    return QStringLiteral("<font color=\"%1\">Total  Pendente (%2): <b>...</b></font>").arg(SumColour, aCurrencyCode);
}

// Zero gives an empty text, not "0".
QString TViewModelPenProdSearch::TitleCount(int aCount) { return aCount > 0 ? QString::number(aCount) : QString(); }

int TViewModelPenProdSearch::GetCountPenProdSelected() const {
    int n = 0;
    for (const auto& d : FPenProdDecorList)
        if (d->IsSelected()) ++n;
    return n;
}

// The first ticked row in list order, or null if none is. It identifies the selection without
// ambiguity when MenuState reports exactly one.
TPenProdDecor* TViewModelPenProdSearch::GetSelectedPenProdDecor() const {
    for (const auto& d : FPenProdDecorList)
        if (d->IsSelected()) return d.get();
    return nullptr;
}

// Ticked rows in another status are left out, so the result can be shorter than
// GetCountPenProdSelected(). The list is rebuilt on each call.
QList<int> TViewModelPenProdSearch::GetPenProdForPayment() {
    FPenProdForPaymentList.clear();
    for (const auto& d : FPenProdDecorList)
        if (d->IsSelected() && d->StatusId() == 0) FPenProdForPaymentList << int(d->Id());
    return FPenProdForPaymentList;
}

// The member carries nothing but its id, and the caller owns it.
std::unique_ptr<TMember> TViewModelPenProdSearch::GetMemberForPayment(qint32 aEntityId) {
    auto m = std::make_unique<TMember>();
    m->SetId(aEntityId);
    return m;
}

// The last row is inclusive: 5 rows report 0 to 4. An empty list is skipped, as it would report
// -1.
void TViewModelPenProdSearch::MarkAllRows(bool aIsSelect) {
    for (const auto& d : FPenProdDecorList) d->SetIsSelected(aIsSelect);
    if (!FPenProdDecorList.empty()) FData->RowsChanged(0, int(FPenProdDecorList.size()) - 1);
}

// Copies the id and text, so the caller's object need not be kept. Null leaves the former status
// in place.
void TViewModelPenProdSearch::SetPenProdStatus(const TEnumForBinding* aPenProdStatus) {
    if (!aPenProdStatus) return;
    FPenProdStatus.SetId(aPenProdStatus->Id());
    FPenProdStatus.SetDescription(aPenProdStatus->Description());
}

// The first flag needs at least one ticked row, the second exactly one: 3 ticked rows give true,
// false and "(3) Selecionados".
TViewModelPenProdSearch::TMenuState TViewModelPenProdSearch::MenuState() const {
    const int n = GetCountPenProdSelected();
    return TMenuState{n > 0, n == 1, QStringLiteral("(%1) Selecionados").arg(n)};
}

void TViewModelPenProdSearch::SaveUpdate(const TPenProd& aPenProd, std::function<void(bool, const QString&)> aDone,
                                         std::function<void(const QString&)> aFailed) {
    // Copied before the job starts, so the caller may change or release its record once this
    // returns.
    const TPenProdValues values = TPenProdValues::Of(aPenProd);
    Tasks().Run(
        QStringLiteral("save"),
        [values] {
            TObjectArena arena;
            const auto response = TDBClientPenProd().SaveUpdate(values.Make(arena));
            // No answer is an error and is thrown; an answer that refuses the save is returned and
            // reaches aDone with false.
            if (!response) throw std::runtime_error("O servidor não respondeu.");
            return std::make_pair(response->Success(), response->MessageX());
        },
        [this, aDone, member = values.MemberId](std::pair<bool, QString>&& aAnswer) {
            if (aAnswer.first) TRecordChanges::Announce(TRecordChangeKind::PendingProduct, this, {member});
            if (aDone) aDone(aAnswer.first, aAnswer.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Saves the ticked rows one at a time with status 2 and stops at the first refusal. With 5 ticked
// and the third refused, 2 are cancelled, the last two are not tried, and aRefused is called
// instead of aDone. With nothing ticked the job still runs and ends in aDone(0).
void TViewModelPenProdSearch::CancelPenProd(qint64 aUserXId, std::function<void(int)> aDone, std::function<void(const QString&)> aRefused,
                                            std::function<void(const QString&)> aFailed) {
    std::vector<TPenProdValues> rows;
    QList<qint64> members;
    for (const auto& d : FPenProdDecorList) {
        if (!d->IsSelected()) continue;
        TPenProdValues v = TPenProdValues::Of(*d->PenProd());
        // User and status are set on the copy; the listed record keeps its old ones until it is
        // loaded again.
        v.UserXId = aUserXId;
        v.StatusId = 2;
        rows.push_back(v);
        members << v.MemberId;
    }
    struct TCancelled {
        int Count = 0;
        bool Refused = false;
        QString Message;
    };
    Tasks().Run(
        QStringLiteral("cancel"),
        [rows] {
            TCancelled out;
            TDBClientPenProd client;
            for (const TPenProdValues& v : rows) {
                TObjectArena arena;
                const auto response = client.SaveUpdate(v.Make(arena));
                // A missing answer counts as a refusal too, with an empty message.
                if (!response || !response->Success()) {
                    out.Refused = true;
                    out.Message = response ? response->MessageX() : QString();
                    return out;
                }
                ++out.Count;
            }
            return out;
        },
        [this, aDone, aRefused, members](TCancelled&& aOut) {
            // Those cancelled before a refusal are cancelled all the same.
            if (aOut.Count > 0) TRecordChanges::Announce(TRecordChangeKind::PendingProduct, this, members);
            if (aOut.Refused) {
                if (aRefused) aRefused(aOut.Message);
            } else if (aDone) {
                aDone(aOut.Count);
            }
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Looks the code up in a job, then drafts a pending product of quantity 1 at the sale price. The
// draft has id 0 and is not saved here; SaveUpdate can take it. An unknown or disabled product
// gives aDone(nullptr), not aFailed.
void TViewModelPenProdSearch::GetPenProdByProductCode(qint32 aMemberId, const QString& aCode, qint32 aClubId, qint64 aUserXId,
                                                      std::function<void(TPenProd*)> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("code"),
        [aCode, aClubId] {
            TCodeLookup l;
            TDBClientOthProd client;
            // A product whose Enabled is not 1 is treated as not found.
            if (const TOthProd* p = client.GetByCode(aCode, false, aClubId); p && p->Enabled() == 1) {
                l.Found = true;
                l.ProductId = p->Id();
                l.Price = p->SalePrice();
            }
            return l;
        },
        [this, aMemberId, aClubId, aUserXId, aDone](TCodeLookup&& aLookup) {
            if (!aLookup.Found) {
                if (aDone) aDone(nullptr);
                return;
            }
            // The draft and its references belong to the view model's collector, so the pointer
            // given to aDone stays usable after the callback.
            TGarbageCollector& gc = GarbageCollector();
            auto* p = gc.Add(std::make_unique<TPenProd>());
            p->SetId(0);
            p->SetQuantity(1);
            p->SetUnitPrice(aLookup.Price);
            p->SetDeliveryDate(TDateTime::Now());
            p->SetPenProdStatusId(0);
            p->SetGuid(PlansKit::NewGuid());
            // Sets the id before handing ownership over. Unlike PenProdRef it also makes a record
            // for id 0; TPenProdValues turns such a reference into null when the draft is saved.
            auto link = [&gc](auto aObject, qint64 aId) {
                aObject->SetId(aId);
                return gc.Add(std::move(aObject));
            };
            p->SetMemberId(link(std::make_unique<TMember>(), aMemberId));
            p->SetOthProdId(link(std::make_unique<TOthProd>(), aLookup.ProductId));
            p->SetUserXId(link(std::make_unique<TUserX>(), aUserXId));
            p->SetClubId(link(std::make_unique<TClub>(), aClubId));
            if (aDone) aDone(p);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
