// Plans offered to a member and a member's pending products.
//
// A product is sold in a club when it names that club, names none, or one of
// its club rows (ProdClu) names it. A pending product is written here only:
// a new one needs a member, an enabled product sold in its club, a quantity
// above 0 and a price of 0 or more (both rounded half to even to cents), and
// takes the session's user; sending again a Guid already stored answers the
// stored row. An update must carry the stored RecVersion and may only cancel
// a pending product (0 to 2); paid (1) is set by a saved sale alone.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "Sys.Math.h"

#include <QUuid>

using namespace ServerKit;

namespace {

constexpr qint64 kPenProdPending = 0;
constexpr qint64 kPenProdCanceled = 2;
const char* const kPenProdStale = "O produto pendente foi alterado por outro utilizador. Atualize a lista.";

double PlansCents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

bool ProductSoldInClub(TServerStore& aStore, qint64 aProductId, qint64 aClubId) {
    return FirstKey(aStore,
                    QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p WHERE p.\"Id\" = ? AND (p.\"ClubId\" IS NULL OR p.\"ClubId\" = ? "
                                   "OR EXISTS (SELECT 1 FROM \"ProdClu\" pc WHERE pc.\"ProductId\" = p.\"Id\" AND pc.\"ClubId\" = ?))"),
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
        PlanKeys(c.Store,
                 QStringLiteral("WHERE p.\"Enabled\" <> 0 AND (p.\"ClubId\" IS NULL OR p.\"ClubId\" = ? OR EXISTS "
                                "(SELECT 1 FROM \"ProdClu\" pc WHERE pc.\"ProductId\" = p.\"Id\" AND pc.\"ClubId\" = ?))"),
                 {club, club});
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

QByteArray NewPenProd(TCallContext& c, TPenProd* aSent) {
    TObjectArena arena;
    if (!aSent->Guid().trimmed().isEmpty()) {
        const qint64 stored = FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"PenProd\" WHERE \"Guid\" = ?"), {aSent->Guid()});
        if (stored > 0) return ResponseRecord(true, TSysCRUDOperation::PNone, stored);
    }
    const qint64 member = LinkIdOf(aSent->MemberId());
    if (member <= 0 || !c.Store.ClassOf(TMember::StaticMeta, member)) return Refused(QStringLiteral("Indique o cliente do produto pendente."));
    const qint64 club = LinkIdOf(aSent->ClubId());
    if (club <= 0 || !c.Store.ClassOf(TClub::StaticMeta, club)) return Refused(QStringLiteral("Indique o clube do produto pendente."));
    const qint64 productId = LinkIdOf(aSent->OthProdId());
    auto* product = LoadAs<TOthProd>(c.Store, productId, arena);
    if (!product || product->Enabled() != 1 || !ProductSoldInClub(c.Store, productId, club))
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
    row->SetDeliveryDate(aSent->DeliveryDate().IsZero() ? NowOf(c.Store) : aSent->DeliveryDate());
    row->SetGuid(aSent->Guid().trimmed().isEmpty() ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
                                                   : aSent->Guid().trimmed());
    row->SetRecVersion(NowOf(c.Store));
    const qint64 user = c.Session ? c.Session->UserXId : 0;
    if (user <= 0) return Refused(QStringLiteral("Sessão sem utilizador."));
    row->SetUserXId(Ref<TUserX>(arena, user));
    row->SetMemberId(Ref<TMember>(arena, member));
    row->SetOthProdId(Ref<TOthProd>(arena, productId));
    row->SetClubId(Ref<TClub>(arena, club));
    const qint64 id = c.Store.Save(row);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
}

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
        .Run(QStringLiteral("UPDATE \"PenProd\" SET \"PenProdStatusId\" = ?, \"UserXId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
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

}  // namespace

VANTOR_SERVER_METHODS(Plans) {
    using A = TAccessRule;
    aMethods.Read("TSMPerProd.GetAllByClub", A::BackOffice(), &PlansOfClub);
    aMethods.Read("TSMPerProd.GetAllPerProdWithClubs", A::BackOffice(), &PlansWithClubs);
    aMethods.Write("TSMPenProd.SaveUpdate", A::BackOffice(), &PenProdSaveUpdate);
    aMethods.Read("TSMPenProd.GetBy", A::BackOffice(), &PenProdOfMember);
}
