#include "Server.SalesKit.h"

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace SalesKit {

namespace {

QList<qint64> SalesKitKeys(TServerStore& aStore, const QString& aSql, qint64 aId) {
    QList<qint64> keys;
    QSqlQuery& q = aStore.Run(aSql, {aId});
    while (q.next()) keys << q.value(0).toLongLong();
    q.finish();
    return keys;
}

}  // namespace

void FillProduct(TServerStore& aStore, TProduct& aProduct, TObjectArena& aArena) {
    if (TProdGrp* group = aProduct.ProdGrpId(); group && !group->ProdGTId()) {
        const qint64 type = FirstKey(aStore, QStringLiteral("SELECT \"ProdGTId\" FROM \"ProdGrp\" WHERE \"Id\" = ?"), {group->Id()});
        group->SetProdGTId(LoadAs<TProdGT>(aStore, type, aArena));
    }
    aProduct.ProdCluList().Clear();
    for (qint64 id : SalesKitKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdClu\" WHERE \"ProductId\" = ? ORDER BY \"Id\""),
                                  aProduct.Id()))
        if (auto* c = LoadAs<TProdClu>(aStore, id, aArena)) aProduct.ProdCluList().Add(c);
    aProduct.ProdAssList().Clear();
    for (qint64 id : SalesKitKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"ProdAss\" WHERE \"ProductId\" = ? ORDER BY \"Id\""),
                                  aProduct.Id()))
        if (auto* a = LoadAs<TProdAss>(aStore, id, aArena)) aProduct.ProdAssList().Add(a);
}

void EnterCurrentAccount(TServerStore& aStore, TInvoice& aInvoice, const TDBList<TAccMov>* aMovements) {
    TObjectArena arena;
    const qint64 typeKey = aInvoice.DocSettId() ? aInvoice.DocSettId()->Id() : 0;
    const auto* type = typeKey != 0 ? dynamic_cast<TDocSett*>(aStore.Load(TDocSett::StaticMeta, typeKey, arena)) : nullptr;
    if (!type || type->CurrentAccountId() == 0 || aInvoice.Id() <= 0) return;
    double withheld = 0;
    for (const TDocHold* h : aInvoice.DocHoldList()) withheld += h->TaxAmount();
    // What the document's own movements paid, whichever side they booked.
    double paid = 0;
    if (aMovements)
        for (const TAccMov* m : *aMovements) paid += qAbs(m->Credit() - m->Debit());
    const double open = qRound64((aInvoice.GrossTotal() - withheld - paid) * 100.0) / 100.0;
    auto* entry = arena.Make<TCurAcct>();
    entry->SetPaymentDate(aInvoice.PaymentLimit().IsZero() ? aInvoice.DocumentDate() : aInvoice.PaymentLimit());
    const bool debit = type->CurrentAccountId() > 0;
    entry->SetDebit(debit ? open : 0);
    entry->SetPendingDebit(debit ? open : 0);
    entry->SetCredit(debit ? 0 : open);
    entry->SetPendingCredit(debit ? 0 : open);
    entry->SetDocumenId(Ref<TDocumen>(arena, aInvoice.Id()));
    aStore.Save(entry);
}

double EntityBalance(TServerStore& aStore, qint64 aEntityId) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT COALESCE(SUM(c.\"PendingDebit\" - c.\"PendingCredit\"), 0) FROM \"CurAcct\" c "
                                             "JOIN \"Documen\" d ON d.\"Id\" = c.\"DocumenId\" "
                                             "WHERE d.\"EntityId\" = ? AND d.\"StatusId\" <> ?"),
                              {aEntityId, int(TDocumentStatus::dsCanceled)});
    const double balance = q.next() ? q.value(0).toDouble() : 0.0;
    q.finish();
    return qRound64(balance * 100.0) / 100.0;
}

}  // namespace SalesKit
