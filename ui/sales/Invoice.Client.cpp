/*
 * Gives the invoicing code one access point to documents, their settings and series, companies,
 * taxes and payment data, by handing requests to table clients that share one connection.
 * Settings, series and company are remembered one record at a time, so repeated questions about
 * the same document cost one fetch. Saving, cancelling and deleting return the client's response
 * as a shared interface pointer.
 */
#include "Invoice.Client.h"

#include "DB.Client.Account.h"
#include "DB.Client.Company.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.DocSett.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.Tax.h"
#include "DB.Client.TaxHold.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Connection.h"

namespace {

// Takes over the response from its unique owner. Going through the concrete type keeps its
// deleter, so the object is destroyed as a TSysResponseTest even when the last holder knows only
// the interface. A null response becomes an empty pointer.
std::shared_ptr<ISysResponseTest> Shared(std::unique_ptr<TSysResponseTest> aResponse) {
    return std::shared_ptr<TSysResponseTest>(std::move(aResponse));
}

}  // namespace

TInvoiceClient::TInvoiceClient(TRestConnection* PRestInstance)
    : FDBCliDocSct(std::make_unique<TDBClientDocSct>(PRestInstance)),
      FDBCliDocSett(std::make_unique<TDBClientDocSett>(PRestInstance)),
      FDBCliCompany(std::make_unique<TDBClientCompany>(PRestInstance)),
      FDBCliInvoice(std::make_unique<TDBClientInvoice>(PRestInstance)),
      FDBCliTax(std::make_unique<TDBClientTax>(PRestInstance)),
      FDBCliPayMech(std::make_unique<TDBClientPayMech>(PRestInstance)),
      FDBCliAccount(std::make_unique<TDBClientAccount>(PRestInstance)),
      FDBCliTaxHold(std::make_unique<TDBClientTaxHold>(PRestInstance)),
      FRestInstance(PRestInstance) {}

// Defaulted here, where the headers of the table clients are included, because destroying the
// clients needs their complete types.
TInvoiceClient::~TInvoiceClient() = default;

TDocSett* TInvoiceClient::GetDocSett(qint32 aId) {
    // One record is kept, not a list: asking for 3, 3, 5, 3 fetches on the first, third and fourth
    // calls. A null result is not remembered, so the next call asks again.
    if (!fDocSett || fDocSett->Id() != aId) fDocSett = FDBCliDocSett->Get(aId);
    return fDocSett;
}

TDocSct* TInvoiceClient::GetDocSct(qint32 aId) {
    if (!fDocSct || fDocSct->Id() != aId) fDocSct = FDBCliDocSct->Get(aId);
    return fDocSct;
}

TDateTime TInvoiceClient::GetDocumentDate() { return TDateTime::Now(); }

// The user comes from the global connection instance, not from the connection given to the
// constructor, and the id is narrowed to 32 bits.
qint32 TInvoiceClient::GetUserXId() { return qint32(TSysConnection::GetInstance().UserXId()); }

TAddress* TInvoiceClient::GetCompanyAddress(qint32 aCompanyId) {
    if (!fCompany || fCompany->Id() != aCompanyId) fCompany = FDBCliCompany->GetCompany(aCompanyId);
    // The address is read from the remembered company, and a company that was not found gives
    // null, which the caller must test.
    return fCompany ? fCompany->AddressIdCp() : nullptr;
}

std::shared_ptr<ISysResponseTest> TInvoiceClient::SaveInvoice(qint32 aCompanyId, TInvoice& aInvoice, bool aSignWithHash,
                                                              bool& aUserConfirmation, qint32 /*aDebitId*/) {
    // The confirmation flag travels by reference, so the caller's own variable is what the client
    // receives. The debit id is not passed on.
    return Shared(FDBCliInvoice->SaveInvoice(aCompanyId, &aInvoice, aSignWithHash, aUserConfirmation));
}

std::shared_ptr<ISysResponseTest> TInvoiceClient::SaveInvoiceAndPayment(qint32 aCompanyId, TInvoice& aInvoice,
                                                                        const TDBList<TAccMov>& aAccMovList,
                                                                        bool aSignWithHash, bool& aUserConfirmation,
                                                                        qint32 /*aDebitId*/) {
    return Shared(FDBCliInvoice->SaveInvoiceAndPayment(aCompanyId, &aInvoice, aAccMovList, aSignWithHash, aUserConfirmation));
}

std::shared_ptr<ISysResponseTest> TInvoiceClient::CancelInvoice(qint32 aCompanyId, qint32 aInvoiceId, const QString& aReason) {
    return Shared(FDBCliInvoice->CancelInvoice(aCompanyId, aInvoiceId, aReason));
}

TInvoice* TInvoiceClient::GetInvoice(qint32 aInvoiceId) { return FDBCliInvoice->Get(aInvoiceId); }

// The caller owns the returned list, unlike the plain pointer that GetInvoice() hands out.
std::unique_ptr<TDBList<TInvoice>> TInvoiceClient::GetAllInvoiceByEntity(qint32 aEntityId) {
    return FDBCliInvoice->GetAllInvoiceByEntity(aEntityId);
}

std::unique_ptr<TDBList<TInvoice>> TInvoiceClient::GetAllInvoice(qint32 aDocSctId, qint32 aDocSettId) {
    return FDBCliInvoice->GetAllInvoice(aDocSctId, aDocSettId);
}

std::shared_ptr<ISysResponseTest> TInvoiceClient::DeleteInvoice(TInvoice& aInvoice) {
    return Shared(FDBCliInvoice->DeleteInvoice(&aInvoice));
}

std::unique_ptr<TDBList<TTax>> TInvoiceClient::GetTaxList() { return FDBCliTax->GetAll(true); }

TPayMech* TInvoiceClient::GetPayMech(qint32 aId) { return FDBCliPayMech->Get(aId); }

TAccount* TInvoiceClient::GetAccount(qint32 aId) { return FDBCliAccount->Get(aId, false); }

TTaxHold* TInvoiceClient::GetTaxHold(qint32 aId) { return FDBCliTaxHold->Get(aId); }

TDBOwned<TInvoicePrintView> TInvoiceClient::GetInvoiceForPrint(qint32 aId, qint32 aIssued) {
    return FDBCliInvoice->GetInvoiceForPrint(aId, aIssued);
}

TDBOwnedList<TInvoiceView> TInvoiceClient::GetInvoicesBy(qint32 aDebitId) { return FDBCliInvoice->GetInvoicesBy(aDebitId); }

TDBOwned<TInvoiceView> TInvoiceClient::GetInvoiceForDetail(qint32 aId) { return FDBCliInvoice->GetInvoiceForDetail(aId); }

std::shared_ptr<ISysResponseTest> TInvoiceClient::CloseDocumentWhithHash(qint32, qint32, qint32, qint32, qint32, bool) {
    return nullptr;
}
