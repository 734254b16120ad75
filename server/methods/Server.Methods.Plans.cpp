// Plans offered to a member and a member's pending products.
//
// A product is sold in a club when it names that club, names none, or one of
// its club rows (ProdClu) names it. A pending product is written here only:
// a new one needs a member, an enabled product sold in its club, a quantity
// above 0 and a price of 0 or more (both rounded half to even to cents), and
// takes the session's user; sending again a Guid already stored answers the
// stored row. An update must carry the stored RecVersion and may only cancel
// a pending product (0 to 2); paid (1) is set by a saved sale alone.
//
// The plan catalogue (permission 450 for every write): a plan is saved as one
// object, its zones, schedules, class kinds and club rows replaced whole; its
// price does not change under existing quotas unless the caller says so, or
// carries it to the open quotas from a date. Packs are saved with their items.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Methods.Plans.h"
#include "Server.Store.h"
#include "Sys.Math.h"

#include <QUuid>

#include <cmath>

using namespace ServerKit;

namespace {

constexpr qint64 kPenProdPending = 0;
constexpr qint64 kPenProdCanceled = 2;
const char* const kPenProdStale = "O produto pendente foi alterado por outro utilizador. Atualize a lista.";

double PlansCents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

bool ProductSoldInClub(TServerStore& aStore, qint64 aProductId, qint64 aClubId) {
    return FirstKey(aStore,
                    QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p WHERE p.\"Id\" = ? AND %1").arg(ServerPlans::SoldInClubCondition(QStringLiteral("?"))),
                    {aProductId, aClubId, aClubId}) > 0;
}

QList<qint64> PlanKeys(TServerStore& aStore, const QString& aWhere, const QVariantList& aValues) {
    QList<qint64> keys;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p JOIN \"PerProd\" pp ON pp.\"Id\" = p.\"Id\" ") + aWhere +
                                  QStringLiteral(" ORDER BY p.\"Id\""),
                              aValues);
    while (q.next()) keys << q.value(0).toLongLong();
    q.finish();
    return keys;
}

// The club's enabled plans.
QByteArray PlansOfClub(TCallContext& c) {
    const qint64 club = c.Arg(1).Int;
    const QList<qint64> keys =
        PlanKeys(c.Store, QStringLiteral("WHERE p.\"Enabled\" <> 0 AND %1").arg(ServerPlans::SoldInClubCondition(QStringLiteral("?"))), {club, club});
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 k : keys)
        if (TDBObject* r = c.Store.Load(TPerProd::StaticMeta, k, arena)) rows << r;
    return JsonOfList(rows);
}

// Every plan with the clubs it is sold in (its club rows, the club's name
// with each).
QByteArray PlansWithClubs(TCallContext& c) {
    const QList<qint64> keys = PlanKeys(c.Store, QString(), {});
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (qint64 k : keys) {
        auto* plan = LoadAs<TPerProd>(c.Store, k, arena);
        if (!plan) continue;
        plan->ProdCluList().Clear();
        const QList<qint64> clubRows = c.Store.Keys(TProdClu::StaticMeta, QStringLiteral("\"ProductId\" = ?"), {k});
        for (qint64 r : clubRows) {
            auto* row = LoadAs<TProdClu>(c.Store, r, arena);
            if (!row) continue;
            const qint64 clubId = row->ClubId() ? row->ClubId()->Id() : 0;
            if (auto* club = LoadAs<TClub>(c.Store, clubId, arena)) row->SetClubId(club);
            row->SetProductId(Ref<TProduct>(arena, k));
            plan->ProdCluList().Add(row);
        }
        rows << plan;
    }
    return JsonOfList(rows);
}

qint64 LinkIdOf(const TDBObject* aObject) { return aObject ? TServerStore::KeyOf(aObject) : 0; }

// The pending-product save, in the caller's transaction (also the direct-debit penalty's).
QByteArray NewPenProdIn(TServerStore& aStore, TPenProd* aSent, qint64 aUser) {
    TObjectArena arena;
    if (!aSent->Guid().trimmed().isEmpty()) {
        const qint64 stored = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PenProd\" WHERE \"Guid\" = ?"), {aSent->Guid()});
        if (stored > 0) return ResponseRecord(true, TSysCRUDOperation::PNone, stored);
    }
    const qint64 member = LinkIdOf(aSent->MemberId());
    if (member <= 0 || !aStore.ClassOf(TMember::StaticMeta, member)) return Refused(QStringLiteral("Indique o cliente do produto pendente."));
    const qint64 club = LinkIdOf(aSent->ClubId());
    if (club <= 0 || !aStore.ClassOf(TClub::StaticMeta, club)) return Refused(QStringLiteral("Indique o clube do produto pendente."));
    const qint64 productId = LinkIdOf(aSent->OthProdId());
    auto* product = LoadAs<TOthProd>(aStore, productId, arena);
    if (!product || product->Enabled() != 1 || !ProductSoldInClub(aStore, productId, club))
        return Refused(QStringLiteral("O produto não existe ou não está disponível neste clube."));
    if (aSent->PenProdStatusId() != kPenProdPending) return Refused(QStringLiteral("Um produto pendente novo tem de estar pendente."));
    const double quantity = PlansCents(aSent->Quantity());
    const double price = PlansCents(aSent->UnitPrice());
    if (!(quantity > 0)) return Refused(QStringLiteral("A quantidade tem de ser superior a 0."));
    if (!(price >= 0)) return Refused(QStringLiteral("O preço unitário não pode ser negativo."));

    auto* row = arena.Make<TPenProd>();
    row->SetQuantity(quantity);
    row->SetUnitPrice(price);
    row->SetPenProdStatusId(kPenProdPending);
    row->SetDeliveryDate(aSent->DeliveryDate().IsZero() ? NowOf(aStore) : aSent->DeliveryDate());
    row->SetGuid(aSent->Guid().trimmed().isEmpty() ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
                                                   : aSent->Guid().trimmed());
    row->SetRecVersion(NowOf(aStore));
    const qint64 user = aUser;
    if (user <= 0) return Refused(QStringLiteral("Sessão sem utilizador."));
    row->SetUserXId(Ref<TUserX>(arena, user));
    row->SetMemberId(Ref<TMember>(arena, member));
    row->SetOthProdId(Ref<TOthProd>(arena, productId));
    row->SetClubId(Ref<TClub>(arena, club));
    const qint64 id = aStore.Save(row);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
}

QByteArray NewPenProd(TCallContext& c, TPenProd* aSent) { return NewPenProdIn(c.Store, aSent, c.Session ? c.Session->UserXId : 0); }

QByteArray ChangePenProd(TCallContext& c, TPenProd* aSent) {
    TObjectArena arena;
    auto* stored = LoadAs<TPenProd>(c.Store, aSent->Id(), arena);
    if (!stored) return Refused(QStringLiteral("O produto pendente já não existe."), aSent->Id());
    if (stored->RecVersion().Ms() != aSent->RecVersion().Ms()) return Refused(S(kPenProdStale), aSent->Id());
    if (stored->PenProdStatusId() != kPenProdPending || aSent->PenProdStatusId() != kPenProdCanceled)
        return Refused(QStringLiteral("Só um produto pendente pode ser anulado."), aSent->Id());
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    if (user <= 0) return Refused(QStringLiteral("Sessão sem utilizador."), aSent->Id());
    c.Store
        .Run(QStringLiteral("UPDATE main.\"PenProd\" SET \"PenProdStatusId\" = ?, \"UserXId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
             {kPenProdCanceled, user, NowOf(c.Store).Ms(), aSent->Id()})
        .finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, aSent->Id());
}

QByteArray PenProdSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = dynamic_cast<TPenProd*>(DecodeEntity(c.Arg(0), TPenProd::StaticMeta, serializer));
    if (!sent) throw BadRequest(QStringLiteral("Falta o produto pendente."));
    return sent->Id() == 0 ? NewPenProd(c, sent) : ChangePenProd(c, sent);
}

// A member's pending products of one status, oldest first; an unknown
// status is refused.
QByteArray PenProdOfMember(TCallContext& c) {
    const qint64 status = c.Arg(1).Int;
    if (status < 0 || status > kPenProdCanceled) throw BadRequest(QStringLiteral("Estado de produto pendente desconhecido."));
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(TPenProd::StaticMeta, arena, QStringLiteral("\"MemberId\" = ? AND \"PenProdStatusId\" = ?"),
                                      {c.Arg(0).Int, status}));
}

// ---------------------------------------------------------------- the plan catalogue

constexpr quint16 kPlanCatalogueScreen = 450;
const char* const kPriceLocked = "O preço não pode ser alterado, existem quotas para este Plano.";

// A plan with every list the editor shows: its zones (with their names),
// schedules, class kinds (with their names) and club rows (with the clubs'
// names). The generic read leaves these lists unread.
TPerProd* CatalogueLoadPlan(TServerStore& aStore, qint64 aId, TObjectArena& aArena) {
    auto* plan = LoadAs<TPerProd>(aStore, aId, aArena);
    if (!plan) return nullptr;
    plan->AZ_ProdList().Clear();
    for (qint64 k : aStore.Keys(TAZ_Prod::StaticMeta, QStringLiteral("\"ProductId\" = ?"), {aId})) {
        auto* row = LoadAs<TAZ_Prod>(aStore, k, aArena);
        if (!row) continue;
        if (auto* zone = LoadAs<TAccZone>(aStore, LinkIdOf(row->AccZoneId()), aArena)) row->SetAccZoneId(zone);
        row->SetProductId(Ref<TProduct>(aArena, aId));
        plan->AZ_ProdList().Add(row);
    }
    plan->SchPProList().Clear();
    for (qint64 k : aStore.Keys(TSchPPro::StaticMeta, QStringLiteral("\"PerProdId\" = ?"), {aId})) {
        auto* row = LoadAs<TSchPPro>(aStore, k, aArena);
        if (!row) continue;
        row->SetPerProdId(Ref<TPerProd>(aArena, aId));
        plan->SchPProList().Add(row);
    }
    plan->ProdClaList().Clear();
    for (qint64 k : aStore.Keys(TProdCla::StaticMeta, QStringLiteral("\"ProductId\" = ?"), {aId})) {
        auto* row = LoadAs<TProdCla>(aStore, k, aArena);
        if (!row) continue;
        if (auto* kind = LoadAs<TClassX>(aStore, LinkIdOf(row->ClassXId()), aArena)) row->SetClassXId(kind);
        row->SetProductId(Ref<TProduct>(aArena, aId));
        plan->ProdClaList().Add(row);
    }
    plan->ProdCluList().Clear();
    for (qint64 k : aStore.Keys(TProdClu::StaticMeta, QStringLiteral("\"ProductId\" = ?"), {aId})) {
        auto* row = LoadAs<TProdClu>(aStore, k, aArena);
        if (!row) continue;
        if (auto* club = LoadAs<TClub>(aStore, LinkIdOf(row->ClubId()), aArena)) row->SetClubId(club);
        row->SetProductId(Ref<TProduct>(aArena, aId));
        plan->ProdCluList().Add(row);
    }
    return plan;
}

QByteArray CatalogueGetPlan(TCallContext& c) {
    TObjectArena arena;
    return JsonOf(CatalogueLoadPlan(c.Store, c.Arg(0).Int, arena));
}

// Replaces the plan's rows of one list by those sent: sent rows are written
// (new ones inserted), stored rows no longer sent are deleted. A list the
// client never read is left as stored.
template <typename TRow, typename TSetOwner>
void CatalogueReplaceRows(TServerStore& aStore, const TDBList<TRow>& aSent, const QString& aOwnerColumn, qint64 aPlanId,
                          TSetOwner aSetOwner, const QSet<qint64>& aKeep = {}) {
    if (aSent.HasUnreadDescriptor()) return;
    const QList<qint64> stored = aStore.Keys(TRow::StaticMeta, QStringLiteral("\"%1\" = ?").arg(aOwnerColumn), {aPlanId});
    QList<qint64> kept(aKeep.begin(), aKeep.end());
    for (TRow* row : aSent) {
        if (aKeep.contains(row->Id())) continue;
        // A row of another plan is never taken over: it becomes a new one.
        if (row->Id() != 0 && !stored.contains(row->Id())) row->SetId(0);
        aSetOwner(row);
        kept << aStore.Save(row);
    }
    for (qint64 k : stored)
        if (!kept.contains(k)) aStore.Delete(TRow::StaticMeta, k);
}

// A refusal text for what the plan lacks; empty when it may be saved.
QString CatalogueMissing(TServerStore& aStore, const TPerProd* aPlan) {
    if (aPlan->ProductCode().trimmed().isEmpty()) return QStringLiteral("Indique o código do plano.");
    if (aPlan->Description().trimmed().isEmpty()) return QStringLiteral("Indique a descrição do plano.");
    if (LinkIdOf(aPlan->TaxId()) <= 0) return QStringLiteral("Indique a taxa de IVA do plano.");
    if (LinkIdOf(aPlan->ProdGrpId()) <= 0) return QStringLiteral("Indique a família do plano.");
    if (LinkIdOf(aPlan->PeriodId()) <= 0) return QStringLiteral("Indique a periodicidade de pagamento do plano.");
    if (!(aPlan->SalePrice() >= 0)) return QStringLiteral("O preço do plano não pode ser negativo.");
    const qint64 sameCode = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ? AND \"Id\" <> ?"),
                                     {aPlan->ProductCode().trimmed(), aPlan->Id()});
    if (sameCode > 0) return QStringLiteral("Já existe um produto com o código %1.").arg(aPlan->ProductCode().trimmed());
    return {};
}

struct TCatalogueSaved {
    bool Success = false;
    bool Inserted = false;
    qint64 Id = 0;
    QString Message;
};

// Saves the plan as one object. With aForcePrice false a changed price of a
// plan that has quotas is refused.
TCatalogueSaved CatalogueSavePlan(TCallContext& c, TPerProd* aPlan, bool aForcePrice) {
    TCatalogueSaved r;
    TObjectArena arena;
    const qint64 id = aPlan->Id();
    if (id != 0) {
        auto* stored = LoadAs<TPerProd>(c.Store, id, arena);
        if (!stored) {
            r.Message = QStringLiteral("O plano já não existe.");
            return r;
        }
        const bool priceChanged = PlansCents(stored->SalePrice()) != PlansCents(aPlan->SalePrice());
        if (priceChanged && !aForcePrice &&
            FirstKey(c.Store, QStringLiteral("SELECT 1 FROM \"PerPay\" WHERE \"PerProdId\" = ? LIMIT 1"), {id}) > 0) {
            r.Message = S(kPriceLocked);
            r.Id = id;
            return r;
        }
    }
    // The editor's new plan carries a unit of id -1: the catalogue's first unit.
    if (LinkIdOf(aPlan->ProdUniId()) <= 0) {
        const qint64 unit = FirstKey(c.Store, QStringLiteral("SELECT min(\"Id\") FROM \"ProdUni\""));
        aPlan->SetProdUniId(Ref<TProdUni>(arena, unit));
    }
    r.Message = CatalogueMissing(c.Store, aPlan);
    if (!r.Message.isEmpty()) {
        r.Id = id;
        return r;
    }
    aPlan->SetProductCode(aPlan->ProductCode().trimmed());
    aPlan->SetSalePrice(PlansCents(aPlan->SalePrice()));
    aPlan->SetPeriodicProduct(1);
    aPlan->SetCheckAccessZone(aPlan->AZ_ProdList().HasUnreadDescriptor() ? aPlan->CheckAccessZone()
                                                                          : (aPlan->AZ_ProdList().IsEmpty() ? 0 : 1));
    aPlan->SetCheckSchedule(aPlan->SchPProList().HasUnreadDescriptor() ? aPlan->CheckSchedule()
                                                                       : (aPlan->SchPProList().IsEmpty() ? 0 : 1));
    r.Inserted = id == 0;
    const QSet<qint64> hidden = HiddenClubRows(c, aPlan->Id());
    r.Id = c.Store.Save(aPlan, TServerStore::TSecrets::KeepCredentials);
    auto* self = Ref<TPerProd>(arena, r.Id);
    CatalogueReplaceRows(c.Store, aPlan->AZ_ProdList(), QStringLiteral("ProductId"), r.Id,
                         [&](TAZ_Prod* aRow) { aRow->SetProductId(self); });
    CatalogueReplaceRows(c.Store, aPlan->SchPProList(), QStringLiteral("PerProdId"), r.Id,
                         [&](TSchPPro* aRow) { aRow->SetPerProdId(self); });
    CatalogueReplaceRows(c.Store, aPlan->ProdClaList(), QStringLiteral("ProductId"), r.Id,
                         [&](TProdCla* aRow) { aRow->SetProductId(self); });
    CatalogueReplaceRows(c.Store, aPlan->ProdCluList(), QStringLiteral("ProductId"), r.Id,
                         [&](TProdClu* aRow) { aRow->SetProductId(self); }, hidden);
    r.Success = true;
    return r;
}

TPerProd* CatalogueSentPlan(TCallContext& c, TDBJsonSerializer& aSerializer) {
    auto* plan = dynamic_cast<TPerProd*>(DecodeEntity(c.Arg(0), TPerProd::StaticMeta, aSerializer));
    if (!plan) throw BadRequest(QStringLiteral("Falta o plano."));
    return plan;
}

QByteArray CatalogueSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    TPerProd* plan = CatalogueSentPlan(c, serializer);
    const TCatalogueSaved r = CatalogueSavePlan(c, plan, c.Arg(1).Bool);
    if (!r.Success) return Refused(r.Message, r.Id);
    return ResponseRecord(true, r.Inserted ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, r.Id);
}

// Saves the plan with its new price and gives that price to its open quotas
// (pending, authorised, suspended) that begin on or after the date, leaving
// those with a discount or a partial payment.
QByteArray CatalogueSaveBatchPerPay(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    TPerProd* plan = CatalogueSentPlan(c, serializer);
    if (plan->Id() == 0) return Refused(QStringLiteral("Grave o plano antes de atualizar as quotas."));
    const TCatalogueSaved r = CatalogueSavePlan(c, plan, true);
    if (!r.Success) return Refused(r.Message, r.Id);
    const TDateTime from = c.Arg(1).Dt.DatePart();
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("UPDATE main.\"PerPay\" SET \"Debit\" = ?, \"RecVersion\" = ? WHERE \"PerProdId\" = ? AND \"PPStateId\" IN (?, ?, ?) "
                       "AND \"BeginDate\" >= ? AND \"Discount\" = 0 AND \"DiscountPerPay\" = 0 AND \"Credit\" = 0"),
        {PlansCents(plan->SalePrice()), NowOf(c.Store).Ms(), r.Id, int(TPPState::ppsUnpaid), int(TPPState::ppsAuthorized),
         int(TPPState::ppsStandby), from.Ms()});
    const int changed = q.numRowsAffected();
    q.finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, r.Id, QStringLiteral("Foram atualizadas %1 quotas.").arg(changed));
}

// A pack with its items, each item's plan with its club rows (and the
// clubs' names): the online pack editor offers the clubs common to all.
QByteArray CatalogueGetPack(TCallContext& c) {
    TObjectArena arena;
    auto* pack = LoadAs<TPack>(c.Store, c.Arg(0).Int, arena);
    if (!pack) return JsonOf(nullptr);
    for (TPackItm* item : pack->PackItmList()) {
        const qint64 productId = LinkIdOf(item->ProductId());
        if (auto* plan = LoadAs<TPerProd>(c.Store, productId, arena)) {
            plan->ProdCluList().Clear();
            for (qint64 k : c.Store.Keys(TProdClu::StaticMeta, QStringLiteral("\"ProductId\" = ?"), {productId})) {
                auto* row = LoadAs<TProdClu>(c.Store, k, arena);
                if (!row) continue;
                if (auto* club = LoadAs<TClub>(c.Store, LinkIdOf(row->ClubId()), arena)) row->SetClubId(club);
                row->SetProductId(Ref<TProduct>(arena, productId));
                plan->ProdCluList().Add(row);
            }
            item->SetProductId(plan);
        }
        item->SetPackId(Ref<TPack>(arena, pack->Id()));
    }
    return JsonOf(pack);
}

QByteArray CatalogueSavePack(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* pack = dynamic_cast<TPack*>(DecodeEntity(c.Arg(0), TPack::StaticMeta, serializer));
    if (!pack) throw BadRequest(QStringLiteral("Falta o pack."));
    if (pack->Description().trimmed().isEmpty()) return Refused(QStringLiteral("Indique o nome do pack."), pack->Id());
    if (pack->OnlineSelling() != 0 && pack->PackItmList().IsEmpty())
        return Refused(QStringLiteral("Lista de planos não pode estar vazia"), pack->Id());
    TObjectArena arena;
    if (pack->Id() != 0 && !LoadAs<TPack>(c.Store, pack->Id(), arena)) return Refused(QStringLiteral("O pack já não existe."), pack->Id());
    for (TPackItm* item : pack->PackItmList())
        if (!LoadAs<TPerProd>(c.Store, LinkIdOf(item->ProductId()), arena))
            return Refused(QStringLiteral("Um dos planos do pack já não existe."), pack->Id());
    return SaveAndAnswer(c, pack);
}

QByteArray CatalogueDeletePack(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* pack = dynamic_cast<TPack*>(DecodeEntity(c.Arg(0), TPack::StaticMeta, serializer));
    if (!pack) throw BadRequest(QStringLiteral("Falta o pack."));
    try {
        if (!c.Store.Delete(TPack::StaticMeta, pack->Id())) return Refused(QStringLiteral("O registo já não existe."), pack->Id());
    } catch (const EStoreForeignKeyError& e) {
        return Refused(e.Message(), pack->Id());
    }
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, pack->Id());
}

}  // namespace

VANTOR_SERVER_METHODS(Plans) {
    using A = TAccessRule;
    aMethods.Read("TSMPerProd.GetAllByClub", A::BackOffice(), &PlansOfClub);
    aMethods.Read("TSMPerProd.GetAllPerProdWithClubs", A::BackOffice(), &PlansWithClubs);
    aMethods.Write("TSMPenProd.SaveUpdate", A::BackOffice(), &PenProdSaveUpdate);
    aMethods.Read("TSMPenProd.GetBy", A::BackOffice(), &PenProdOfMember);
    // The plan catalogue and the packs: reads for the back office, writes
    // for whom the catalogue screens are allowed.
    aMethods.Read("TSMPerProd.Get", A::BackOffice(), &CatalogueGetPlan);
    aMethods.Write("TSMPerProd.SaveUpdate", A::Screen(kPlanCatalogueScreen), &CatalogueSaveUpdate);
    aMethods.Write("TSMPerProd.SaveUpdateBatchUpdatePerPay", A::Screen(kPlanCatalogueScreen), &CatalogueSaveBatchPerPay);
    aMethods.Read("TSMPack.Get", A::BackOffice(), &CatalogueGetPack);
    aMethods.Write("TSMPack.SaveUpdate", A::Screen(kPlanCatalogueScreen), &CatalogueSavePack);
    aMethods.Write("TSMPack.Delete", A::Screen(kPlanCatalogueScreen), &CatalogueDeletePack);
}

QByteArray ServerPlans::NewPendingProduct(TServerStore& aStore, TPenProd* aSent, qint64 aUser) { return NewPenProdIn(aStore, aSent, aUser); }

QString ServerPlans::SoldInClubCondition(const QString& aClub) {
    return QStringLiteral("(p.\"ClubId\" IS NULL OR p.\"ClubId\" = %1 OR EXISTS (SELECT 1 FROM \"ProdClu\" pc WHERE pc.\"ProductId\" = p.\"Id\" "
                          "AND pc.\"ClubId\" = %1))")
        .arg(aClub);
}

QString ServerPlans::PlanClubRefusal(TServerStore& aStore, qint64 aMemberClub, qint64 aPlan) {
    // A customer of no club is billed by any series, as the sale bills it.
    if (aMemberClub <= 0) return QString();
    const qint64 series = FirstKey(
        aStore,
        QStringLiteral("SELECT s.\"Id\" FROM \"DocSct\" s JOIN \"Product\" p ON p.\"Id\" = ? JOIN \"Club\" mc ON mc.\"Id\" = ? "
                       "WHERE s.\"Enabled\" = 1 AND %1 AND (s.\"ClubId\" = mc.\"Id\" OR (s.\"AllowBillingOfOtherClub\" = 1 AND "
                       "(s.\"CompanyId\" = mc.\"CompanyId\" OR s.\"AllowBillingOfOtherCompany\" = 1))) LIMIT 1")
            .arg(SoldInClubCondition(QStringLiteral("s.\"ClubId\""))),
        {aPlan, aMemberClub});
    if (series > 0) return QString();
    QString plan, club;
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(\"Description\", '') FROM \"Product\" WHERE \"Id\" = ?"), {aPlan});
        if (q.Next()) plan = q.Text(0);
    }
    {
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT COALESCE(\"Name\", '') FROM \"Club\" WHERE \"Id\" = ?"), {aMemberClub});
        if (q.Next()) club = q.Text(0);
    }
    return QStringLiteral("O plano \"%1\" não é vendido no clube do cliente (%2): escolha um plano deste clube.").arg(plan, club);
}

QString ServerPlans::PlanRefusalForMember(TServerStore& aStore, qint64 aMember, qint64 aPlan) {
    return PlanClubRefusal(aStore, FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {aMember}), aPlan);
}
