// The document types of purchases from suppliers (an invoice and a payment),
// offered by every series, so that a purchase picker has its own types.

#include "DB.Schema.h"
#include "Server.Call.h"
#include "Server.Seed.h"
#include "Server.Store.h"

VANTOR_SERVER_SEED(PurchaseDocs) {
    TObjectArena arena;
    auto* invoice = arena.Make<TInvSeSu>();
    invoice->SetTypeCode(QStringLiteral("VFT"));
    invoice->SetName(QStringLiteral("Fatura de fornecedor"));
    invoice->SetDescription(QStringLiteral("Fatura de fornecedor"));
    invoice->SetSequenceControl(1);
    invoice->SetFinancial(1);
    invoice->SetEnabled(1);
    invoice->SetCurrentAccountId(-1);
    invoice->SetMovStockId(1);
    invoice->SetVATIncluded(0);
    invoice->SetRecVersion(aStore.Now());
    aStore.Save(invoice);
    auto* payment = arena.Make<TPaySeSu>();
    payment->SetTypeCode(QStringLiteral("VPF"));
    payment->SetName(QStringLiteral("Pagamento a fornecedor"));
    payment->SetDescription(QStringLiteral("Pagamento a fornecedor"));
    payment->SetSequenceControl(1);
    payment->SetFinancial(1);
    payment->SetEnabled(1);
    payment->SetCurrentAccountId(1);
    payment->SetRecVersion(aStore.Now());
    aStore.Save(payment);
    for (TDBObject* o : aStore.LoadAll(Meta("TDocSct"), arena)) {
        for (TDocSett* type : {static_cast<TDocSett*>(invoice), static_cast<TDocSett*>(payment)}) {
            auto* link = arena.Make<TDocScSt>();
            link->SetEnabled(1);
            link->SetDocSettId(type);
            link->SetDocSctId(static_cast<TDocSct*>(o));
            link->SetRecVersion(aStore.Now());
            aStore.Save(link);
        }
    }
}
