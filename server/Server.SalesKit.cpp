/*
 * Completes and writes the records a sale works with, each through the store it is given. A
 * product is filled in place from its own rows, with the loaded objects kept in the caller's
 * arena. The seed and the current account use an arena of their own, so nothing they make outlives
 * the call. EnterCurrentAccount books what a document leaves open in the pending columns, and
 * EntityBalance later adds up those same columns. Both round to whole cents after their sums,
 * because the amounts are doubles.
 */
#include "Server.SalesKit.h"

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.PerPayRules.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QDate>
#include <QSqlQuery>

#include <utility>

using namespace ServerKit;

namespace SalesKit {

// Each list is cleared before it is read, so a second call on the same product does not double its
// rows. The keys come ordered by Id, which keeps the lists in the same order from one read to the
// next, and a key whose row does not load is passed over.
void FillProduct(TServerStore& aStore, TProduct& aProduct, TObjectArena& aArena) {
    // A product without a group skips this, and a group that already carries its type is not
    // looked up again.
    if (TProdGrp* group = aProduct.ProdGrpId(); group && !group->ProdGTId()) {
        const qint64 type = FirstKey(aStore, QStringLiteral("SELECT \"ProdGTId\" FROM \"ProdGrp\" WHERE \"Id\" = ?"), {group->Id()});
        group->SetProdGTId(LoadAs<TProdGT>(aStore, type, aArena));
    }
    aProduct.ProdCluList().Clear();
    for (qint64 id : AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdClu\" WHERE \"ProductId\" = ? ORDER BY \"Id\""),
                             {aProduct.Id()}))
        if (auto* c = LoadAs<TProdClu>(aStore, id, aArena)) aProduct.ProdCluList().Add(c);
    aProduct.ProdAssList().Clear();
    for (qint64 id : AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdAss\" WHERE \"ProductId\" = ? ORDER BY \"Id\""),
                             {aProduct.Id()}))
        if (auto* a = LoadAs<TProdAss>(aStore, id, aArena)) aProduct.ProdAssList().Add(a);
    // The stock in each warehouse, with the warehouse's name (read only by the product editor).
    aProduct.Prod_WhList().Clear();
    for (qint64 id : AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Prod_Wh\" WHERE \"ProductId\" = ? ORDER BY \"Id\""),
                             {aProduct.Id()}))
        if (auto* w = LoadAs<TProd_Wh>(aStore, id, aArena)) {
            w->SetProductId(Ref<TProduct>(aArena, aProduct.Id()));
            aProduct.Prod_WhList().Add(w);
        }
}

namespace {

TMember* SalesKitMember(TServerStore& aStore, TObjectArena& aArena, const TMember& aModel, const QString& aCode,
                         const QString& aName) {
    auto* m = aArena.Make<TMember>();
    m->SetName(aName);
    m->SetEntityTypeId(aModel.EntityTypeId());
    m->SetEntityCreatedDate(aModel.EntityCreatedDate());
    m->SetEmail(aCode.toLower() + QStringLiteral("@exemplo.pt"));
    m->SetClubId(aModel.ClubId());
    m->SetPayTermId(aModel.PayTermId());
    m->SetPayMechId(aModel.PayMechId());
    m->SetCountryId(aModel.CountryId());
    m->SetCustomCod(aCode);
    m->SetMemberStatusId(0);
    auto* address = aArena.Make<TAddress>();
    address->SetAddressDetail(QStringLiteral("Rua da Venda, %1").arg(aCode.right(1)));
    address->SetCity(QStringLiteral("Lisboa"));
    address->SetPostalCode(QStringLiteral("1000-100"));
    address->SetCountryId(aModel.CountryId());
    // Hung on the member before the save, so the two are written together.
    m->SetAddressIdBi(address);
    aStore.Save(m);
    return m;
}

// Callers take a result above 0 as found and anything else as no such row.
qint64 SalesKitKey(TServerStore& aStore, const char* aSql, const QVariantList& aValues = {}) {
    return FirstKey(aStore, QString::fromUtf8(aSql), aValues);
}

// For statements that return no rows: finish() releases the query as soon as it has run.
void SalesKitRun(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) { aStore.Run(aSql, aValues).finish(); }

}  // namespace

// "V00001" stands for the whole set: it is the first one saved, and once it exists the call does
// nothing. The pieces that need other rows (the company, a 10% discount, a plan of the club, a
// login, the bar product) are each left out when the row is not there.
void SeedSaleCustomers(TServerStore& aStore) {
    if (SalesKitKey(aStore, "SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'V00001'") > 0) return;
    TObjectArena arena;
    // ---- customers
    const qint64 modelId = SalesKitKey(aStore, "SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1");
    auto* model = LoadAs<TMember>(aStore, modelId, arena);
    // With no member to take the club and the terms from, nothing is seeded.
    if (!model) return;
    TMember* billed = SalesKitMember(aStore, arena, *model, QStringLiteral("V00001"), QStringLiteral("Rui Faturado Empresa"));
    // Billed to a company customer: its documents are issued to the company.
    if (const qint64 company = SalesKitKey(aStore, "SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'E0001'"); company > 0)
        SalesKitRun(aStore, QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ? WHERE \"Id\" = ?"), {company, billed->Id()});
    // A family of three billed to its holder.
    TMember* holder = SalesKitMember(aStore, arena, *model, QStringLiteral("V00002"), QStringLiteral("Marta Titular Família"));
    for (const auto& [code, name] : {std::pair{"V00003", "Pedro Dependente Família"}, std::pair{"V00004", "Inês Dependente Família"}}) {
        TMember* m = SalesKitMember(aStore, arena, *model, QString::fromLatin1(code), QString::fromUtf8(name));
        // The update needs both keys, so the holder and the dependant are saved before it. It
        // changes only the stored row; the object in memory keeps what it was saved with.
        SalesKitRun(aStore, QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ? WHERE \"Id\" = ?"), {holder->Id(), m->Id()});
    }
    // A member with the family discount.
    TMember* discounted = SalesKitMember(aStore, arena, *model, QStringLiteral("V00005"), QStringLiteral("Sara Desconto Família"));
    if (const qint64 discount = SalesKitKey(aStore, "SELECT \"Id\" FROM \"Discoun\" WHERE \"DiscountPerc\" = 10 ORDER BY \"Id\" LIMIT 1");
        discount > 0)
        SalesKitRun(aStore, QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscounId\" = ? WHERE \"Id\" = ?"), {discount, discounted->Id()});

    // ---- an open quota and a pending product of the member billed to the company
    const qint64 clubOfMember = SalesKitKey(aStore, "SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?", {billed->Id()});
    // A plan has a row in "Product" and one in "PerProd" under the same key, so the join keeps
    // only products that are plans. The lowest key wins, which makes the choice repeatable.
    const qint64 plan = SalesKitKey(aStore, "SELECT p.\"Id\" FROM \"Product\" p JOIN \"PerProd\" pp ON pp.\"Id\" = p.\"Id\" "
                                             "WHERE p.\"ClubId\" = ? ORDER BY p.\"Id\" LIMIT 1",
                                     {clubOfMember});
    if (plan > 0) {
        auto* quota = arena.Make<TPerPay>();
        // One period of its plan, as every quota bills.
        const ServerPerPay::TPlanPeriod period = ServerPerPay::PlanPeriodOf(aStore, plan);
        const QDate begin = aStore.Now().Date();
        quota->SetBeginDate(TDateTime::FromDate(begin));
        // The last day is the one before the next period begins: a monthly plan from 1 March has
        // its next on 1 April and ends on 31 March. Without a valid period the quota runs 30 days,
        // both ends counted, so 1 March ends on 30 March.
        quota->SetEndDate(TDateTime::FromDate((period.Valid() ? period.Next(begin) : begin.addDays(30)).addDays(-1)));
        quota->SetPPStateId(0);
        quota->SetDebit(39.9);
        quota->SetMemberId(billed);
        quota->SetEntityId(billed);
        quota->SetPerProdId(Ref<TPerProd>(arena, plan));
        quota->SetProductId(Ref<TProduct>(arena, plan));
        // The plan record has to exist before the quota is saved, since the quota refers to it by
        // key.
        quota->SetEnt_ProId(Ref<TEnt_Pro>(arena, SeedPlanRecord(aStore, billed->Id(), plan, begin)));
        aStore.Save(quota);
    }
    const qint64 login = SalesKitKey(aStore, "SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1");
    const qint64 bar = SalesKitKey(aStore, "SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'BARPROT'");
    if (login > 0 && bar > 0 && clubOfMember > 0) {
        auto* owed = arena.Make<TPenProd>();
        owed->SetQuantity(3);
        owed->SetUnitPrice(2.5);
        owed->SetPenProdStatusId(int(TPenProdStatus::PenProdStatusPending));
        owed->SetDeliveryDate(aStore.Now());
        owed->SetGuid(QStringLiteral("{6F1C2D3E-0A4B-4C5D-8E9F-000000000047}"));
        owed->SetUserXId(Ref<TUserX>(arena, login));
        owed->SetMemberId(billed);
        owed->SetOthProdId(Ref<TOthProd>(arena, bar));
        owed->SetClubId(Ref<TClub>(arena, clubOfMember));
        aStore.Save(owed);
    }
}

void EnterCurrentAccount(TServerStore& aStore, TInvoice& aInvoice, const TDBList<TAccMov>* aMovements, const TDocSett* aType) {
    TObjectArena arena;
    const qint64 typeKey = aInvoice.DocSettId() ? aInvoice.DocSettId()->Id() : 0;
    // The caller's type is used only when its key is the document's own; another type's
    // CurrentAccountId could book the wrong side or nothing.
    const TDocSett* type = aType && typeKey != 0 && aType->Id() == typeKey ? aType
                           : typeKey != 0 ? dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, typeKey, arena))
                                          : nullptr;
    if (!type || type->CurrentAccountId() == 0 || aInvoice.Id() <= 0) return;
    double withheld = 0;
    for (const TDocHold* h : aInvoice.DocHoldList()) withheld += h->TaxAmount();
    // What the document's own movements paid, whichever side they booked.
    double paid = 0;
    if (aMovements)
        for (const TAccMov* m : *aMovements) paid += qAbs(m->Credit() - m->Debit());
    const double open = qRound64((aInvoice.GrossTotal() - withheld - paid) * 100.0) / 100.0;
    auto* entry = arena.Make<TCurAcct>();
    // A document without a payment limit falls due on its own date.
    entry->SetPaymentDate(aInvoice.PaymentLimit().IsZero() ? aInvoice.DocumentDate() : aInvoice.PaymentLimit());
    const bool debit = type->CurrentAccountId() > 0;
    entry->SetDebit(debit ? open : 0);
    entry->SetPendingDebit(debit ? open : 0);
    entry->SetCredit(debit ? 0 : open);
    entry->SetPendingCredit(debit ? 0 : open);
    entry->SetDocumenId(Ref<TDocumen>(arena, aInvoice.Id()));
    aStore.Save(entry);
}

// Entries of 48.00 pending debit and 10.00 pending credit give 38.00; credit alone gives a
// negative balance. An entity with no entries gives 0, as COALESCE replaces the NULL of an empty
// SUM.
double EntityBalance(TServerStore& aStore, qint64 aEntityId) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(SUM(c.\"PendingDebit\" - c.\"PendingCredit\"), 0) FROM \"CurAcct\" c "
                                             "JOIN \"Documen\" d ON d.\"Id\" = c.\"DocumenId\" "
                                             "WHERE d.\"EntityId\" = ? AND d.\"StatusId\" <> ?"),
                              {aEntityId, int(TDocumentStatus::dsCanceled)});
    // Read before finish(), which ends the result and its values.
    const double balance = q.next() ? q.value(0).toDouble() : 0.0;
    q.finish();
    return qRound64(balance * 100.0) / 100.0;
}

}  // namespace SalesKit
