/*
 * Drives a direct-debit run by remote calls: no step is computed here, as each method puts its
 * arguments into a list of values and hands them over with the matching operation record. The
 * record fixes the kinds of the parameters, the kind of the result and, where set, a different
 * server method, a timeout or a sending order. The methods keep no state between calls, so the
 * caller names the run or its items each time. ClientClass gathers the records under the server
 * class TSMDirectDebit.
 */
#include "DB.Client.DirectDebit.h"

namespace {

// 720000 ms / 60000 = 12 minutes. Only PrePrepare uses it; the other records leave TimeoutMs at
// its default.
constexpr int kPrePrepareTimeoutMs = 720000;

// Must stay above the records: they copy this pointer while they are initialised, and
// initialisation within a file runs from top to bottom.
const TClassMeta* const kResponse = &TSysResponseTest::StaticMeta;

// Name and ServerMethod differ on purpose: the client side says PrePrepare, the server is asked
// for PrePrepareV2. The other records with a V2 method work the same way, so renaming one side
// must leave the other alone.
const TDBClientOp kPrePrepare{.Name = "PrePrepare", .Params = {{"aDebit", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .ResultClass = kResponse, .ServerMethod = "PrePrepareV2", .TimeoutMs = kPrePrepareTimeoutMs};
const TDBClientOp kPrepare{.Name = "Prepare", .Params = {{"aDebitId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response,
                           .ResultClass = kResponse, .ServerMethod = "PrepareV2"};
// The result class is given twice, here and as the template argument of CallObject in
// ExportRequestFile; both must name TDebitRequestFileZipView.
const TDBClientOp kExportRequestFile{.Name = "ExportRequestFile",
                                     .Params = {{"aDebitId", TDBArgKind::Int32}, {"aRequestedCollection", TDBArgKind::DateTime}},
                                     .Result = TDBResultKind::Object, .ResultClass = &TDebitRequestFileZipView::StaticMeta,
                                     .ServerMethod = "ExportRequestFileV2"};
const TDBClientOp kImportResponseFile{.Name = "ImportResponseFile", .Params = {{"aDebRespView", TDBArgKind::Object}},
                                      .Result = TDBResultKind::Response, .ResultClass = kResponse,
                                      .ServerMethod = "ImportResponseFileV2"};
const TDBClientOp kGetDebitSummary{"GetDebitSummary", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::Object, &TDebitSummary::StaticMeta};
// The id list comes second and no Sends is set, unlike kCreditNoteIssuance, so the two records are
// not interchangeable although they share their first four parameters.
const TDBClientOp kInvoiceIssuance{"InvoiceIssuance",
                                   {{"aCompanyId", TDBArgKind::Int32}, {"aDebItmDIdList", TDBArgKind::List},
                                    {"aDocSctorId", TDBArgKind::Int32}, {"aDocSettingId", TDBArgKind::Int32}},
                                   TDBResultKind::Response, kResponse};
const TDBClientOp kCancel{"Cancel", {{"aDebitId", TDBArgKind::Int32}}, TDBResultKind::Response, kResponse};
const TDBClientOp kSetStatusDoNotCharge{.Name = "SetStatusDoNotCharge",
                                        .Params = {{"aDebitId", TDBArgKind::Int32}, {"aDebItmDIdList", TDBArgKind::List}},
                                        .Result = TDBResultKind::Response, .ResultClass = kResponse,
                                        .ServerMethod = "SetStatusDoNotChargeV2"};
const TDBClientOp kSetStatusCharge{.Name = "SetStatusCharge",
                                   .Params = {{"aDebitId", TDBArgKind::Int32}, {"aDebItmDIdList", TDBArgKind::List}},
                                   .Result = TDBResultKind::Response, .ResultClass = kResponse,
                                   .ServerMethod = "SetStatusChargeV2"};
// The answer is a plain bool without a class description, hence the null; its type comes from
// CallScalar<bool> in the method.
const TDBClientOp kIsDirectDebitRunning{"IsDirectDebitRunning", {}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kBatchInsertPenality{"BatchInsertPenality", {{"aDebItemIdList", TDBArgKind::List}}, TDBResultKind::Response, kResponse};
const TDBClientOp kSetAuthorizedPerPay{"SetAuthorizedPerPay", {{"aDebItmDIdList", TDBArgKind::List}, {"aRemarks", TDBArgKind::String}}, TDBResultKind::Response, kResponse};
const TDBClientOp kSetDebitPerpayDone{"SetDebitPerpayDone", {{"aDebItmDIdList", TDBArgKind::List}}, TDBResultKind::Response, kResponse};
// Company, bank account, the id list, sector, type: the server's order.
const TDBClientOp kCreditNoteIssuance{.Name = "CreditNoteIssuance",
                                      .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aDebItmDIdList", TDBArgKind::List},
                                                 {"aDocSctorId", TDBArgKind::Int32}, {"aDocSettingId", TDBArgKind::Int32},
                                                 {"aAccBanckId", TDBArgKind::Int32}},
                                      .Result = TDBResultKind::Response, .ResultClass = kResponse,
                                      .Sends = {TDBClientSend::A(0), TDBClientSend::A(4), TDBClientSend::A(1),
                                                TDBClientSend::A(2), TDBClientSend::A(3)}};
const TDBClientOp kGenerateReturnFile{.Name = "GenerateReturnFile", .Params = {{"aDebitId", TDBArgKind::Int32}},
                                      .Result = TDBResultKind::Object, .ResultClass = &TDebitRequestFileZipView::StaticMeta,
                                      .ServerMethod = "GenerateReturnFileV2"};

// Turns a typed id list into a pointer to its base, the form in which the methods below pass a
// parameter of kind List. It copies nothing and takes no ownership: the pointer leads to the
// caller's own list, which must outlive the call. Since it comes from a reference, it is not null
// even for an empty list.
const TDBListBase* AsList(const TDBListBase& aList) { return &aList; }

}  // namespace

const TDBClientClass& TDBClientDirectDebit::ClientClass() {
    // Built on the first call and kept until the program ends. It stores the addresses of the
    // records, which works because they have static storage duration too. A new operation needs
    // its record above and its address in this list.
    static const TDBClientClass cls{"TDBClientDirectDebit", "TSMDirectDebit",
                                    {&kPrePrepare, &kPrepare, &kExportRequestFile, &kImportResponseFile, &kGetDebitSummary,
                                     &kInvoiceIssuance, &kCancel, &kSetStatusDoNotCharge, &kSetStatusCharge,
                                     &kIsDirectDebitRunning, &kBatchInsertPenality, &kSetAuthorizedPerPay, &kSetDebitPerpayDone,
                                     &kCreditNoteIssuance, &kGenerateReturnFile},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDirectDebit>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::PrePrepare(const TDebit* aDebit) {
    // The object goes out as its base TDBObject, to match the parameter kind Object. The cast
    // keeps a null pointer null.
    return CallResponse(kPrePrepare, {static_cast<const TDBObject*>(aDebit)});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::Prepare(qint32 aDebitId) { return CallResponse(kPrepare, {aDebitId}); }

TDebitRequestFileZipView* TDBClientDirectDebit::ExportRequestFile(qint32 aDebitId, TDateTime aRequestedCollection) {
    return CallObject<TDebitRequestFileZipView>(kExportRequestFile, {aDebitId, aRequestedCollection});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::ImportResponseFile(const TDebRespView* aDebRespView) {
    return CallResponse(kImportResponseFile, {static_cast<const TDBObject*>(aDebRespView)});
}

TDebitSummary* TDBClientDirectDebit::GetDebitSummary(qint32 aDebitId) {
    return CallObject<TDebitSummary>(kGetDebitSummary, {aDebitId});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::InvoiceIssuance(qint32 aCompanyId, const TDBList<TId>& aDebItmDIdList,
                                                                        qint32 aDocSctorId, qint32 aDocSettingId) {
    // Values meet parameters by position: company 1, sector 5 and type 8 give {1, list, 5, 8}. The
    // three integers share one type, so the compiler does not notice a swap.
    return CallResponse(kInvoiceIssuance, {aCompanyId, AsList(aDebItmDIdList), aDocSctorId, aDocSettingId});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::Cancel(qint32 aDebitId) { return CallResponse(kCancel, {aDebitId}); }

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::SetStatusDoNotCharge(qint32 aDebitId, const TDBList<TId>& aDebItmDIdList) {
    // SetStatusCharge is the counterpart and differs only in its record; in both the run id goes
    // ahead of the item ids.
    return CallResponse(kSetStatusDoNotCharge, {aDebitId, AsList(aDebItmDIdList)});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::SetStatusCharge(qint32 aDebitId, const TDBList<TId>& aDebItmDIdList) {
    return CallResponse(kSetStatusCharge, {aDebitId, AsList(aDebItmDIdList)});
}

// No run id is passed, so the answer cannot be tied to a particular debit.
bool TDBClientDirectDebit::IsDirectDebitRunning() { return CallScalar<bool>(kIsDirectDebitRunning, {}); }

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::BatchInsertPenality(const TDBList<TId>& aDebItemIdList) {
    return CallResponse(kBatchInsertPenality, {AsList(aDebItemIdList)});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::SetAuthorizedPerPay(const TDBList<TId>& aDebItmDIdList,
                                                                            const QString& aRemarks) {
    // One remark goes with the whole list; items that need different remarks need separate calls.
    return CallResponse(kSetAuthorizedPerPay, {AsList(aDebItmDIdList), aRemarks});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::SetDebitPerpayDone(const TDBList<TId>& aDebItmDIdList) {
    return CallResponse(kSetDebitPerpayDone, {AsList(aDebItmDIdList)});
}

std::unique_ptr<TSysResponseTest> TDBClientDirectDebit::CreditNoteIssuance(qint32 aCompanyId, const TDBList<TId>& aDebItmDIdList,
                                                                           qint32 aDocSctorId, qint32 aDocSettingId,
                                                                           qint32 aAccBanckId) {
    // Keep the values in the order of the record's Params, not in the server's: the Sends indexes
    // 0, 4, 1, 2, 3 do the reordering. With company 1, sector 5, type 8 and bank account 3 the
    // braces hold {1, list, 5, 8, 3}, and what is sent is 1, 3, list, 5, 8. Reordering here as
    // well would shuffle them twice.
    return CallResponse(kCreditNoteIssuance, {aCompanyId, AsList(aDebItmDIdList), aDocSctorId, aDocSettingId, aAccBanckId});
}

TDebitRequestFileZipView* TDBClientDirectDebit::GenerateReturnFile(qint32 aDebitId) {
    // Yields the same view class as ExportRequestFile but takes no collection date.
    return CallObject<TDebitRequestFileZipView>(kGenerateReturnFile, {aDebitId});
}
