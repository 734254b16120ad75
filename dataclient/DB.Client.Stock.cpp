/*
 * Gets computed inventories and turns an inventory list into a PDF report or an XML file. The
 * three calculations and the XML go through operation records and the Call helpers of the base.
 * The PDF takes another path: it opens a connection to the report server, serializes its inputs to
 * JSON by hand and reads the answer back into a TReportResponse. Both outputs take the inventory
 * list from the caller, who will usually have got it from one of the calculations first.
 */
#include "DB.Client.Stock.h"

#include "Rest.Report.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.Report.Connection.h"

namespace {

// In milliseconds: 2 hours x 3600 seconds x 1000 = 7200000.
constexpr int kXmlTimeoutMs = 7200000;

const TDBClientOp kCalculateInventoryToDate{"CalculateInventoryToDate",
                                            {{"aCompanyId", TDBArgKind::Int32}, {"aWhouseId", TDBArgKind::Int32},
                                             {"aInventoryDate", TDBArgKind::DateTime}, {"aAllMovOfStocks", TDBArgKind::Boolean}},
                                            TDBResultKind::List, &TInventoryView::StaticMeta};
// Same parameters as the first version plus aJustActiveProducts at the end, so the first four
// positions agree.
const TDBClientOp kCalculateInventoryToDateV2{"CalculateInventoryToDateV2",
                                              {{"aCompanyId", TDBArgKind::Int32}, {"aWhouseId", TDBArgKind::Int32},
                                               {"aInventoryDate", TDBArgKind::DateTime}, {"aAllMovOfStocks", TDBArgKind::Boolean},
                                               {"aJustActiveProducts", TDBArgKind::Boolean}},
                                              TDBResultKind::List, &TInventoryView::StaticMeta};
const TDBClientOp kProductMovementHistory{"ProductMovementHistory",
                                          {{"aCompanyId", TDBArgKind::Int32}, {"aWhouseId", TDBArgKind::Int32},
                                           {"aProductId", TDBArgKind::Int32}, {"aInventoryDate", TDBArgKind::DateTime},
                                           {"aAllMovOfStocks", TDBArgKind::Boolean}},
                                          TDBResultKind::List, &TInventoryView::StaticMeta};
// The client knows this operation as GetInventoryXML, but the server method is GenerateXML;
// renaming one does not rename the other. It is the one operation here that sets its own timeout.
const TDBClientOp kGetInventoryXML{.Name = "GetInventoryXML",
                                   .Params = {{"aInventoryList", TDBArgKind::List}, {"aCompanyId", TDBArgKind::Int32},
                                              {"aCostPriceType", TDBArgKind::Int32}, {"aInventoryDate", TDBArgKind::DateTime}},
                                   .Result = TDBResultKind::Object, .ResultClass = &TStockRequestFileView::StaticMeta,
                                   .ServerMethod = "GenerateXML", .TimeoutMs = kXmlTimeoutMs};

}  // namespace

const TDBClientClass& TDBClientStock::ClientClass() {
    // The PDF goes to the report server and is not called by name.
    static const TDBClientClass cls{"TDBClientStock", "TSMStock",
                                    {&kCalculateInventoryToDate, &kCalculateInventoryToDateV2, &kProductMovementHistory, &kGetInventoryXML},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientStock>()); }};
    return cls;
}

std::unique_ptr<TDBList<TInventoryView>> TDBClientStock::CalculateInventoryToDate(qint32 aCompanyId, qint32 aWhouseId,
                                                                                  TDateTime aInventoryDate,
                                                                                  bool aAllMovOfStocks) {
    return CallList<TInventoryView>(kCalculateInventoryToDate, {aCompanyId, aWhouseId, aInventoryDate, aAllMovOfStocks});
}

// The additional flag follows another bool, so swapping the last two arguments would still compile
// and would ask for a different inventory.
std::unique_ptr<TDBList<TInventoryView>> TDBClientStock::CalculateInventoryToDateV2(qint32 aCompanyId, qint32 aWhouseId,
                                                                                    TDateTime aInventoryDate,
                                                                                    bool aAllMovOfStocks,
                                                                                    bool aJustActiveProducts) {
    return CallList<TInventoryView>(kCalculateInventoryToDateV2,
                                    {aCompanyId, aWhouseId, aInventoryDate, aAllMovOfStocks, aJustActiveProducts});
}

// The product id sits between the warehouse and the date, and the three leading ids are all
// qint32, so their order has to be checked by eye.
std::unique_ptr<TDBList<TInventoryView>> TDBClientStock::ProductMovementHistory(qint32 aCompanyId, qint32 aWhouseId,
                                                                                qint32 aProductId, TDateTime aInventoryDate,
                                                                                bool aAllMovOfStocks) {
    return CallList<TInventoryView>(kProductMovementHistory, {aCompanyId, aWhouseId, aProductId, aInventoryDate, aAllMovOfStocks});
}

// Bypasses the operation records, so nothing checks these arguments against a parameter list; they
// must follow the order that GetInventory of the report proxy expects.
TReportResponse* TDBClientStock::GetInventoryPDF(const TDBList<TInventoryView>& aInventoryList, TDateTime aInventoryDate,
                                                 const TCompany* aCompany, qint32 aCostPriceType,
                                                 const QString& aExtractUserName, TDateTime aExtractDate,
                                                 const QString& aCurrencyCode) {
    // The unique_ptr owns the connection and must live until GetInventory has answered; it is
    // released when the method ends, also when an exception is thrown.
    std::unique_ptr<TRestReportConnection> connection = TSysReportConnection::GetReportInstance().RestReportInitialize();
    // Stops before any serialization if there is no connection, since the pointer is dereferenced
    // below.
    if (!connection) throw ESysError(QStringLiteral("Não foi possível abrir a ligação ao servidor de relatórios."));
    const TJSONValue company = Serializer()->ToJson(aCompany);
    const TJSONValue list = Serializer()->ToJson(aInventoryList);
    // The company is converted before the list, but the list is sent first and the company third,
    // after the inventory date.
    const TJSONValue answer = connection->SMReportInventoryClient()->GetInventory(
        list, aInventoryDate, company, aCostPriceType, aExtractUserName, aExtractDate, aCurrencyCode);
    // The serializer of this client keeps the response, so callers must not delete the returned
    // pointer.
    return Serializer()->FromJson<TReportResponse>(answer);
}

TStockRequestFileView* TDBClientStock::GetInventoryXML(const TDBList<TInventoryView>& aInventoryList, qint32 aCompanyId,
                                                       qint32 aCostPriceType, TDateTime aInventoryDate) {
    // The list is passed by address as its TDBListBase base, not moved, so it remains the caller's
    // and has to exist throughout the call.
    return CallObject<TStockRequestFileView>(kGetInventoryXML, {static_cast<const TDBListBase*>(&aInventoryList), aCompanyId,
                                                                aCostPriceType, aInventoryDate});
}
