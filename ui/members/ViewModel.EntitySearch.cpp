/*
 * Finds people and companies by name, customer code, id or card number. The static methods pick
 * the client class for a kind and make the calls, while the public searches wrap them in jobs on
 * the "search" channel. Name searches yield plain copies kept in FEntityList. The other lookups
 * yield an entity together with its client, and RunLookup stores that pair in FLoads so the
 * pointer handed out stays valid.
 */
#include "ViewModel.EntitySearch.h"

#include "DB.Client.Custom.h"
#include "DB.Client.Enterpr.h"
#include "DB.Client.Ident.h"
#include "DB.Client.Manager.h"
#include "DB.Client.Member.h"
#include "DB.Client.Nutrio.h"
#include "DB.Client.Staff.h"
#include "DB.Client.Trainer.h"
#include "DB.Schema.Views.h"

namespace {

// One body for every kind: the client class makes the call and the view class names the rows.
// Values are copied out because the list is gone when the function returns.
template <typename TClient, typename TView>
std::vector<TEntityFound> Names(const QString& aName) {
    TClient client;
    std::vector<TEntityFound> out;
    const std::unique_ptr<TDBList<TView>> list = client.GetByName(aName);
    if (!list) return out;
    for (const TView* v : *list) {
        TEntityFound f;
        f.Name = v->Name();
        f.Id = v->Id();
        // Decided at compile time: a view without CustomCod() still builds, and its matches keep
        // an empty code.
        if constexpr (requires { v->CustomCod(); }) f.CustomCod = v->CustomCod();
        out.push_back(f);
    }
    return out;
}

// The entity is a bare pointer obtained from the client, so the result carries the client along.
// The id is narrowed to 32 bits for Get.
template <typename TClient>
TViewModelEntitySearch::TLoad GetOne(qint64 aId, bool aDetailed) {
    auto client = std::make_shared<TClient>();
    TViewModelEntitySearch::TLoad load;
    load.Entity = client->Get(qint32(aId), aDetailed);
    load.Client = client;
    return load;
}

template <typename TClient>
TViewModelEntitySearch::TLoad ByCode(const QString& aCode, bool aDetailed) {
    auto client = std::make_shared<TClient>();
    TViewModelEntitySearch::TLoad load;
    load.Entity = client->GetByCustomerCode(aCode, aDetailed);
    load.Client = client;
    return load;
}

}  // namespace

TViewModelEntitySearch::TViewModelEntitySearch(QObject* aParent) : TViewModelBase(aParent) {}
TViewModelEntitySearch::~TViewModelEntitySearch() = default;

// Rests on the order of the enumeration: a kind placed before Nutrio counts as searchable and
// needs its own case in NamesOf, or its list is empty.
bool TViewModelEntitySearch::HasNameSearch(TEntityTypeEnum aKind) { return int(aKind) <= int(TEntityTypeEnum::Nutrio); }

// The same three kinds have a case in ByCustomCod, and the two lists must change together.
bool TViewModelEntitySearch::HasCodeSearch(TEntityTypeEnum aKind) {
    return aKind == TEntityTypeEnum::Member || aKind == TEntityTypeEnum::Custom || aKind == TEntityTypeEnum::Enterpr;
}

bool TViewModelEntitySearch::IsCodeShaped(const QString& aText) {
    qsizetype i = 0;
    while (i < aText.size() && aText.at(i).unicode() < 128 && aText.at(i).isLetter()) ++i;
    // For "S00668" i stops at 1 and the rest is digits, so it passes. "123" stops at 0 and "ANA"
    // at its end, so both fail here; "S12A" fails in the loop below. The limit of 128 keeps out
    // accented letters and digits of other scripts.
    if (i == 0 || i == aText.size()) return false;
    for (; i < aText.size(); ++i)
        if (aText.at(i).unicode() >= 128 || !aText.at(i).isDigit()) return false;
    return true;
}

std::vector<TEntityFound> TViewModelEntitySearch::NamesOf(TEntityTypeEnum aKind, const QString& aName) {
    switch (aKind) {
    case TEntityTypeEnum::Member: return Names<TDBClientMember, TMemberView>(aName);
    case TEntityTypeEnum::Staff: return Names<TDBClientStaff, TStaffView>(aName);
    case TEntityTypeEnum::Custom: return Names<TDBClientCustom, TCustomView>(aName);
    case TEntityTypeEnum::Trainer: return Names<TDBClientTrainer, TTrainerView>(aName);
    case TEntityTypeEnum::Manager: return Names<TDBClientManager, TManagerView>(aName);
    case TEntityTypeEnum::Enterpr: return Names<TDBClientEnterpr, TEnterprView>(aName);
    case TEntityTypeEnum::Nutrio: return Names<TDBClientNutrio, TNutrioView>(aName);
    default: return {};
    }
}

// Members and companies are read in detail, customers are not; ById treats customers the same way.
// Another kind gives an empty TLoad, which callers see as not found.
TViewModelEntitySearch::TLoad TViewModelEntitySearch::ByCustomCod(TEntityTypeEnum aKind, const QString& aCustomCod) {
    switch (aKind) {
    case TEntityTypeEnum::Member: return ByCode<TDBClientMember>(aCustomCod, true);
    case TEntityTypeEnum::Custom: return ByCode<TDBClientCustom>(aCustomCod, false);
    case TEntityTypeEnum::Enterpr: return ByCode<TDBClientEnterpr>(aCustomCod, true);
    default: return {};
    }
}

TViewModelEntitySearch::TLoad TViewModelEntitySearch::ById(TEntityTypeEnum aKind, qint64 aId) {
    switch (aKind) {
    case TEntityTypeEnum::Member: return GetOne<TDBClientMember>(aId, true);
    case TEntityTypeEnum::Staff: return GetOne<TDBClientStaff>(aId, true);
    case TEntityTypeEnum::Custom: return GetOne<TDBClientCustom>(aId, false);
    case TEntityTypeEnum::Trainer: return GetOne<TDBClientTrainer>(aId, true);
    case TEntityTypeEnum::Manager: return GetOne<TDBClientManager>(aId, true);
    case TEntityTypeEnum::Enterpr: return GetOne<TDBClientEnterpr>(aId, true);
    case TEntityTypeEnum::Nutrio: return GetOne<TDBClientNutrio>(aId, true);
    default: return {};
    }
}

QString TViewModelEntitySearch::CustomCodOfCard(const QString& aCardId) {
    TDBClientIdent idents;
    const TIdent* card = idents.GetEntity(aCardId);
    if (!card) return QString();
    // The cast gives null for a card without a holder as well as for a holder who is no member,
    // and both end as an empty code.
    const auto* member = dynamic_cast<const TMember*>(card->EntityId());
    return member ? member->CustomCod() : QString();
}

void TViewModelEntitySearch::SearchByName(TEntityTypeEnum aKind, const QString& aName, TListDone aDone, TError aError) {
    // Emptied at once, so EntityList() never shows old matches while a search runs or after it
    // fails.
    FEntityList.clear();
    Tasks().Run(
        QStringLiteral("search"), [aKind, aName] { return NamesOf(aKind, aName); },
        [this, aDone](std::vector<TEntityFound>&& aList) {
            FEntityList = std::move(aList);
            // The callback gets a reference to the member, which the next search clears; a list
            // needed longer must be copied.
            if (aDone) aDone(FEntityList);
        },
        std::move(aError));
}

// Shared path of the three single-entity lookups. Finding nothing is not an error: aDone gets
// nullptr, and aError is kept for a job that fails.
void TViewModelEntitySearch::RunLookup(std::function<TLoad()> aWork, TEntityDone aDone, TError aError) {
    Tasks().Run(
        QStringLiteral("search"), [aWork] { return std::make_shared<TLoad>(aWork()); },
        [this, aDone](std::shared_ptr<TLoad>&& aLoad) {
            TDBObject* found = aLoad ? aLoad->Entity : nullptr;
            // Found loads are added and never removed here, so entities from earlier lookups stay
            // usable. The pointer is read beforehand because the move empties aLoad.
            if (found) FLoads.push_back(std::move(aLoad));
            if (aDone) aDone(found);
        },
        std::move(aError));
}

void TViewModelEntitySearch::FindByCustomCod(TEntityTypeEnum aKind, const QString& aCustomCod, TEntityDone aDone, TError aError) {
    RunLookup([aKind, aCustomCod] { return ByCustomCod(aKind, aCustomCod); }, std::move(aDone), std::move(aError));
}

void TViewModelEntitySearch::FindById(TEntityTypeEnum aKind, qint64 aId, TEntityDone aDone, TError aError) {
    RunLookup([aKind, aId] { return ById(aKind, aId); }, std::move(aDone), std::move(aError));
}

void TViewModelEntitySearch::FindByCardNumber(const QString& aCardId, TEntityDone aDone, TError aError) {
    // The card's member by its code, whatever the code looks like.
    RunLookup(
        [aCardId] {
            const QString code = CustomCodOfCard(aCardId);
            // Both calls belong to one job, so a newer search drops them together. An empty code
            // skips the second call and ends as not found.
            return code.isEmpty() ? TLoad{} : ByCustomCod(TEntityTypeEnum::Member, code);
        },
        std::move(aDone), std::move(aError));
}
