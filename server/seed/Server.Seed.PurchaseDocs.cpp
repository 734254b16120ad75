// The document types of purchases from suppliers (an invoice, a credit note,
// the stock entry and exit, and a payment), offered by every series, so that
// a purchase picker has its own types. Not signed: they are the supplier's
// documents or internal ones.

#include "DB.Schema.h"
#include "Server.Call.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QList>

// Saves an invoice type, three more types from a small table and a payment type, then joins every
// one of them to every stored TDocSct with an enabled TDocScSt link. The types are saved before
// the links that refer to them. The series have to exist when this runs, as one made later gets no
// link here. One arena holds all the objects until the end.
VANTOR_SERVER_SEED(PurchaseDocs) {
    TObjectArena arena;
    auto* invoice = arena.Make<TInvSeSu>();
    invoice->SetTypeCode(QStringLiteral("VFT"));
    invoice->SetName(QStringLiteral("Fatura de fornecedor"));
    invoice->SetDescription(QStringLiteral("Fatura de fornecedor"));
    invoice->SetSequenceControl(1);
    invoice->SetFinancial(1);
    invoice->SetEnabled(1);
    // The opposite sign of the credit note and the payment, which have 1. The purchases seed turns
    // 1 into a multiplier of -1 and other values into 1.
    invoice->SetCurrentAccountId(-1);
    invoice->SetMovStockId(1);
    invoice->SetVATIncluded(0);
    invoice->SetUpdateCostPriceId(1);
    invoice->SetUnitPriceId(0);
    invoice->SetRecVersion(aStore.Now());
    aStore.Save(invoice);
    // Code, name, supplier's account (1 credits it), stock, cost update.
    struct TSupplierType {
        const char* Code;
        const char* Name;
        int CurrentAccount;
        int Stock;
        int UpdateCost;
    };
    const TSupplierType others[] = {{"VNC", "Nota de crédito", 1, -1, 0},
                                    {"VES", "Entrada de stock", 0, 1, 1},
                                    {"VSS", "Saída de stock", 0, -1, 0}};
    QList<TDocSett*> types{invoice};
    for (const TSupplierType& t : others) {
        auto* type = arena.Make<TInvSeSu>();
        type->SetTypeCode(QString::fromUtf8(t.Code));
        type->SetName(QString::fromUtf8(t.Name));
        type->SetDescription(QString::fromUtf8(t.Name));
        type->SetSequenceControl(1);
        // Derived from the account: the credit note has 1 and is financial, while the stock entry
        // and exit have 0 and are not.
        type->SetFinancial(t.CurrentAccount != 0 ? 1 : 0);
        type->SetEnabled(1);
        type->SetCurrentAccountId(t.CurrentAccount);
        type->SetMovStockId(t.Stock);
        type->SetVATIncluded(0);
        type->SetUpdateCostPriceId(t.UpdateCost);
        // Types that bring stock in get 0, as the invoice does; the credit note and the exit, with
        // -1, get 1.
        type->SetUnitPriceId(t.Stock > 0 ? 0 : 1);
        type->SetRecVersion(aStore.Now());
        aStore.Save(type);
        types << type;
    }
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
        // The payment joins the list only here, which makes five links for each series.
        for (TDocSett* type : types + QList<TDocSett*>{payment}) {
            auto* link = arena.Make<TDocScSt>();
            link->SetEnabled(1);
            link->SetDocSettId(type);
            link->SetDocSctId(static_cast<TDocSct*>(o));
            link->SetRecVersion(aStore.Now());
            aStore.Save(link);
        }
    }
}
