/*
 * Reads documents and payments through the server class TSMDocumen and has statements of account
 * made by the report server. The reads follow one path: an operation record and the arguments go
 * to CallObject or CallList, which deliver the typed result. The two statement methods take
 * another: they open a report connection, turn the company and the document list into JSON, call
 * the report client and turn its JSON answer into a TReportResponse. They do not load the
 * documents themselves, so a caller first obtains the list, and the totals too are its to supply.
 */
#include "DB.Client.Documen.h"

#include "Rest.Report.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.Report.Connection.h"

namespace {

// One parameter list for both searches, returned by value so that each record has its own copy. A
// change here alters both operations at once, and both methods must then pass their ten values in
// the new order. Only aEntityFilterText sets the third field of its parameter to true.
std::vector<TDBClientParam> SearchParams() {
    return {{"aCompanyId", TDBArgKind::Int32},       {"aClubId", TDBArgKind::Int32},
            {"aDocSettId", TDBArgKind::Int32},       {"aDocSctId", TDBArgKind::Int32},
            {"aBeginDate", TDBArgKind::DateTime},    {"aEndDate", TDBArgKind::DateTime},
            {"aEntityFilterId", TDBArgKind::Int32},  {"aEntityFilterText", TDBArgKind::String, true},
            {"aUserXId", TDBArgKind::Int32},         {"aPaySett", TDBArgKind::Boolean}};
}

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDocumen::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TDocumen::StaticMeta};
// SearchParams runs while this record is initialised at program start, so it must not depend on
// objects of other files that may not exist yet.
const TDBClientOp kGetCustomSearchList{"GetCustomSearchList", SearchParams(), TDBResultKind::List, &TDocumen::StaticMeta};
const TDBClientOp kGetSuplieSearchList{"GetSuplieSearchList", SearchParams(), TDBResultKind::List, &TDocumen::StaticMeta};
const TDBClientOp kGetDocumentByEntity{"GetDocumentByEntity", {{"aEntityId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocumentView::StaticMeta};
// The pending variants by entity and by member give the same TDocumentView as the full lists, so
// callers can treat both alike. GetPendingDocument below uses a view class of its own.
const TDBClientOp kGetPendingDocumentByEntity{"GetPendingDocumentByEntity", {{"aEntityId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocumentView::StaticMeta};
const TDBClientOp kGetDocumentByMember{"GetDocumentByMember", {{"aMemberId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocumentView::StaticMeta};
const TDBClientOp kGetPendingDocumentByMember{"GetPendingDocumentByMember", {{"aMemberId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocumentView::StaticMeta};
// The template argument of CallList in GetPendingDocument must be the class named here,
// TPendingDocumenView.
const TDBClientOp kGetPendingDocument{"GetPendingDocument",
                                      {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32},
                                       {"aRefDate", TDBArgKind::DateTime}, {"aJustPendingDocs", TDBArgKind::Boolean},
                                       {"aDocEntityType", TDBArgKind::Int32}},
                                      TDBResultKind::List, &TPendingDocumenView::StaticMeta};
const TDBClientOp kGetDocumentByEntityForPrint{"GetDocumentByEntityForPrint", {{"aEntityId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocumentView::StaticMeta};
const TDBClientOp kGetPaymentCustom{"GetPaymentCustom",
                                    {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32},
                                     {"aIncludeCanceled", TDBArgKind::Boolean}, {"aBeginDate", TDBArgKind::DateTime},
                                     {"aEndDate", TDBArgKind::DateTime}},
                                    TDBResultKind::List, &TPaymentCustomView::StaticMeta};

// Gives the caller a connection it owns and that is never null: a failed opening becomes an
// ESysError. The statement methods can therefore use the result without a test of their own.
std::unique_ptr<TRestReportConnection> OpenReportConnection() {
    std::unique_ptr<TRestReportConnection> connection = TSysReportConnection::GetReportInstance().RestReportInitialize();
    // The text is written for the user, in Portuguese like the program's interface; QStringLiteral
    // builds the string at compile time.
    if (!connection) throw ESysError(QStringLiteral("Não foi possível abrir a ligação ao servidor de relatórios."));
    return connection;
}

}  // namespace

const TDBClientClass& TDBClientDocumen::ClientClass() {
    // The two statements go to the report server and are not called by name.
    static const TDBClientClass cls{"TDBClientDocumen", "TSMDocumen",
                                    {&kGet, &kGetAll, &kGetCustomSearchList, &kGetSuplieSearchList, &kGetDocumentByEntity,
                                     &kGetPendingDocumentByEntity, &kGetDocumentByMember, &kGetPendingDocumentByMember,
                                     &kGetPendingDocument, &kGetDocumentByEntityForPrint, &kGetPaymentCustom},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDocumen>()); }};
    return cls;
}

TDocumen* TDBClientDocumen::Get(qint32 Id) { return CallObject<TDocumen>(kGet, {Id}); }

std::unique_ptr<TDBList<TDocumen>> TDBClientDocumen::GetAll() { return CallList<TDocumen>(kGetAll, {}); }

std::unique_ptr<TDBList<TDocumen>> TDBClientDocumen::GetCustomSearchList(qint32 aCompanyId, qint32 aClubId, qint32 aDocSettId,
                                                                         qint32 aDocSctId, TDateTime aBeginDate,
                                                                         TDateTime aEndDate, qint32 aEntityFilterId,
                                                                         const QString& aEntityFilterText, qint32 aUserXId,
                                                                         bool aPaySett) {
    // Ten values in the order of SearchParams. The ids are all integers, so the compiler would
    // accept, say, the document type and the sector in each other's place.
    return CallList<TDocumen>(kGetCustomSearchList, {aCompanyId, aClubId, aDocSettId, aDocSctId, aBeginDate, aEndDate,
                                                     aEntityFilterId, aEntityFilterText, aUserXId, aPaySett});
}

std::unique_ptr<TDBList<TDocumen>> TDBClientDocumen::GetSuplieSearchList(qint32 aCompanyId, qint32 aClubId, qint32 aDocSettId,
                                                                         qint32 aDocSctId, TDateTime aBeginDate,
                                                                         TDateTime aEndDate, qint32 aEntityFilterId,
                                                                         const QString& aEntityFilterText, qint32 aUserXId,
                                                                         bool aPaySett) {
    // Same values as GetCustomSearchList; only the record, and with it the server's search,
    // differs.
    return CallList<TDocumen>(kGetSuplieSearchList, {aCompanyId, aClubId, aDocSettId, aDocSctId, aBeginDate, aEndDate,
                                                     aEntityFilterId, aEntityFilterText, aUserXId, aPaySett});
}

std::unique_ptr<TDBList<TDocumentView>> TDBClientDocumen::GetDocumentByEntity(qint32 aEntityId) {
    return CallList<TDocumentView>(kGetDocumentByEntity, {aEntityId});
}

std::unique_ptr<TDBList<TDocumentView>> TDBClientDocumen::GetPendingDocumentByEntity(qint32 aEntityId) {
    return CallList<TDocumentView>(kGetPendingDocumentByEntity, {aEntityId});
}

std::unique_ptr<TDBList<TDocumentView>> TDBClientDocumen::GetDocumentByMember(qint32 aMemberId) {
    return CallList<TDocumentView>(kGetDocumentByMember, {aMemberId});
}

std::unique_ptr<TDBList<TDocumentView>> TDBClientDocumen::GetPendingDocumentByMember(qint32 aMemberId) {
    return CallList<TDocumentView>(kGetPendingDocumentByMember, {aMemberId});
}

std::unique_ptr<TDBList<TPendingDocumenView>> TDBClientDocumen::GetPendingDocument(qint32 aCompanyId, qint32 aClubId,
                                                                                    qint32 aEntityId, TDateTime aRefDate,
                                                                                    bool aJustPendingDocs,
                                                                                    qint32 aDocEntityType) {
    // The reference date is a single day or moment, not a period, in contrast to the begin and end
    // dates of the searches.
    return CallList<TPendingDocumenView>(kGetPendingDocument,
                                         {aCompanyId, aClubId, aEntityId, aRefDate, aJustPendingDocs, aDocEntityType});
}

// Builds the statement that carries a balance and credit, debit and accumulated totals. All
// figures are passed through as given: nothing is added up or checked against the list, so the
// caller must make them agree with the documents it hands in.
TReportResponse* TDBClientDocumen::GetEntityDocumenHistory(
    const TDBList<TDocumentView>& aDocumentViewList, const TCompany* aCompany, const QString& aClubName, TDateTime aBeginDate,
    TDateTime aEndDate, const QString& aEntityName, const QString& aCustomCod, const QString& aTaxPayNumber, double aBalance,
    double aCreditTotal, double aDebitTotal, double aAccumulatedTotal, const QString& aExtractUserName, TDateTime aExtractDate,
    const QString& aCurrencyCode) {
    // Opened first, so a failure ends the method before anything is serialized. The unique_ptr
    // keeps the connection alive while its client is used below and releases it on each way out,
    // exceptions included.
    std::unique_ptr<TRestReportConnection> connection = OpenReportConnection();
    const TJSONValue company = Serializer()->ToJson(aCompany);
    const TJSONValue list = Serializer()->ToJson(aDocumentViewList);
    // The list goes before the company, the reverse of the order in which they were serialized.
    // Both are TJSONValue, and the four amounts are all double, so a swap within either group
    // would compile and put wrong data in the statement.
    const TJSONValue answer = connection->SMReportEntityDocumenClient()->GetEntityDocumenHistory(
        list, company, aClubName, aBeginDate, aEndDate, aEntityName, aCustomCod, aTaxPayNumber, aBalance, aCreditTotal,
        aDebitTotal, aAccumulatedTotal, aExtractUserName, aExtractDate, aCurrencyCode);
    // The answer is JSON too and becomes an object only here; it is returned as a raw pointer,
    // unlike the lists of this client.
    return Serializer()->FromJson<TReportResponse>(answer);
}

// Sister of GetEntityDocumenHistory with the same sequence of steps. It adds a title chosen by the
// caller and has two amounts, total and pending, in place of four.
TReportResponse* TDBClientDocumen::GetEntityDocumen(const TDBList<TDocumentView>& aDocumentViewList, const TCompany* aCompany,
                                                    const QString& aClubName, const QString& aReportTitle,
                                                    TDateTime aBeginDate, TDateTime aEndDate, const QString& aEntityName,
                                                    const QString& aCustomCod, const QString& aTaxPayNumber, double aTotal,
                                                    double aTotalPending, const QString& aExtractUserName,
                                                    TDateTime aExtractDate, const QString& aCurrencyCode) {
    std::unique_ptr<TRestReportConnection> connection = OpenReportConnection();
    const TJSONValue company = Serializer()->ToJson(aCompany);
    const TJSONValue list = Serializer()->ToJson(aDocumentViewList);
    // The title stands between the club name and the dates. Club name and title are both strings,
    // so their order needs care when the call is changed.
    const TJSONValue answer = connection->SMReportEntityDocumenClient()->GetEntityDocumen(
        list, company, aClubName, aReportTitle, aBeginDate, aEndDate, aEntityName, aCustomCod, aTaxPayNumber, aTotal,
        aTotalPending, aExtractUserName, aExtractDate, aCurrencyCode);
    return Serializer()->FromJson<TReportResponse>(answer);
}

std::unique_ptr<TDBList<TDocumentView>> TDBClientDocumen::GetDocumentByEntityForPrint(qint32 aEntityId) {
    // Goes by the same entity id as GetDocumentByEntity and gives the same view class, but through
    // an operation of its own, so the server may answer the two differently.
    return CallList<TDocumentView>(kGetDocumentByEntityForPrint, {aEntityId});
}

std::unique_ptr<TDBList<TPaymentCustomView>> TDBClientDocumen::GetPaymentCustom(qint32 aCompanyId, qint32 aClubId,
                                                                               qint32 aEntityId, bool aIncludeCanceled,
                                                                               TDateTime aBeginDate, TDateTime aEndDate) {
    // The flag stands before the two dates here, while in the searches the flag comes last; do not
    // copy the order from one to the other.
    return CallList<TPaymentCustomView>(kGetPaymentCustom,
                                        {aCompanyId, aClubId, aEntityId, aIncludeCanceled, aBeginDate, aEndDate});
}
