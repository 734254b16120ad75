#pragma once
// A counter sale as the till sends it: one line with its tax at 23 %
// included (the figures the server computes again), a customer and the
// quota the line pays when given, paid at once by one movement. Shared by
// the server's suites (as the request's body) and the screens' (through
// the invoice data client).

#include "DB.Object.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>

namespace TestSupport {

// The keys a sale names: its document type and series, the account and
// mechanism it is paid with, the 23 % tax of its line.
struct TSaleKeys {
    qint64 Type = 0, Series = 0, Account = 0, PayMech = 0, Tax = 0;
};

// What the sale is of: by default 10.00 to the final consumer in club 1.
struct TSaleOf {
    qint64 Club = 1;
    qint64 Entity = 0;
    QString Code, Name;  // the customer's, as the document copies them
    qint64 Quota = 0;
    TDateTime QuotaBegin, QuotaEnd;
    double Gross = 10;
};

// The sale's document in aArena, its payment in aPayments.
inline TInvoice* MakeSale(TObjectArena& aArena, const TSaleKeys& aKeys, const QString& aGuid, const TSaleOf& aOf, TDBList<TAccMov>& aPayments) {
    auto ref = [](auto* aObject, qint64 aId) {
        aObject->SetId(aId);
        return aObject;
    };
    const double net = qRound64(aOf.Gross / 1.23 * 100.0) / 100.0;
    auto* invoice = aArena.Make<TInvoice>();
    invoice->SetDocSettId(ref(aArena.Make<TDocSett>(), aKeys.Type));
    invoice->SetDocSctId(ref(aArena.Make<TDocSct>(), aKeys.Series));
    invoice->SetClubId(ref(aArena.Make<TClub>(), aOf.Club));
    if (aOf.Entity > 0) invoice->SetEntityId(ref(aArena.Make<TMember>(), aOf.Entity));
    if (!aOf.Name.isEmpty()) invoice->SetEntityName(aOf.Name);
    if (!aOf.Code.isEmpty()) invoice->SetEntityCode(aOf.Code);
    invoice->SetGuid(aGuid);
    invoice->SetCompanyTaxRegistrationNr(QStringLiteral("500000000"));
    invoice->SetVATIncluded(1);
    invoice->SetGrossTotal(aOf.Gross);
    invoice->SetNetTotal(net);
    invoice->SetTaxAmount(qRound64((aOf.Gross - net) * 100.0) / 100.0);
    auto* adds = aArena.Make<TDocAdds>();
    adds->SetCompanyName(QStringLiteral("Clube Demo"));
    auto* printed = aArena.Make<TAddress>();
    printed->SetAddressDetail(QStringLiteral("Rua do Clube 1"));
    adds->SetAddressIdCp(printed);
    invoice->SetDocAddsId(adds);
    auto* line = aArena.Make<TInvItem>();
    line->SetLineNumber(1);
    line->SetQuantity(1);
    line->SetUnitPriceWithTax(aOf.Gross);
    line->SetTaxGroup(qint32(aKeys.Tax));
    line->SetNetTotal(aOf.Gross / 1.23);
    line->SetAmountTotal(aOf.Gross);
    if (aOf.Quota > 0) {
        auto* paid = aArena.Make<TItemPP>();
        paid->SetPerPayId(ref(aArena.Make<TPerPay>(), aOf.Quota));
        paid->SetBeginDate(aOf.QuotaBegin);
        paid->SetEndDate(aOf.QuotaEnd);
        paid->SetCustomCod(aOf.Code);
        paid->SetInvItemId(line);
        line->ItemPPList().Add(paid);
    }
    invoice->InvItemList().Add(line);
    auto* paid = aArena.Make<TAccMov>();
    paid->SetCredit(aOf.Gross);
    paid->SetAccountId(ref(aArena.Make<TAccount>(), aKeys.Account));
    paid->SetPayMechId(ref(aArena.Make<TPayMech>(), aKeys.PayMech));
    aPayments.Add(paid);
    return invoice;
}

}  // namespace TestSupport
