/*
 * Turns each method call into a request described by a constant operation, which holds the name,
 * the parameters with their kinds, the result kind and the result class. A method hands its
 * operation and an argument list to CallList, CallObject or CallResponse, with the arguments in
 * the order of the declared parameters. ClientClass gathers the operations under the client and
 * TSMDocumentATSeries names, with a factory for new clients. A new call therefore needs a
 * constant, an entry in ClientClass and a method.
 */
#include "DB.Client.Document.ATSeries.h"

namespace DocumentATSeriesOps {

// The class named here and the template argument of CallList in GetAllATSeries must stay the same
// type, so change both together.
const TDBClientOp kGetAllATSeries{"GetAllATSeries", {{"aCompanyId", TDBArgKind::Int32}}, TDBResultKind::List, &TDocATSeriesView::StaticMeta};
const TDBClientOp kGetATCertificate{"GetATCertificate", {}, TDBResultKind::Object, &TATCertificate::StaticMeta};
const TDBClientOp kUpdateATSeries{"UpdateATSeries", {{"aCompanyId", TDBArgKind::Int32}, {"aListDocATSeries", TDBArgKind::List}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
// This operation and the four after it share one parameter and one result, so only the constant
// tells them apart. A method paired with the wrong one still compiles and could, say, cancel a
// series instead of checking it.
const TDBClientOp kRegisterSerie{"RegisterSerie", {{"aDocATSeriesView", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kFinishSerie{"FinishSerie", {{"aDocATSeriesView", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kCancelSerie{"CancelSerie", {{"aDocATSeriesView", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kCheckSerie{"CheckSerie", {{"aDocATSeriesView", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kRegisterSupplierSerie{"RegisterSupplierSerie", {{"aDocATSeriesView", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace DocumentATSeriesOps

const TDBClientClass& TDBClientDocumentATSeries::ClientClass() {
    // Built on the first call and shared by later ones; C++ makes that first build thread-safe.
    static const TDBClientClass cls{"TDBClientDocumentATSeries", "TSMDocumentATSeries",
                                    {&DocumentATSeriesOps::kGetAllATSeries, &DocumentATSeriesOps::kGetATCertificate, &DocumentATSeriesOps::kUpdateATSeries, &DocumentATSeriesOps::kRegisterSerie, &DocumentATSeriesOps::kFinishSerie,
                                     &DocumentATSeriesOps::kCancelSerie, &DocumentATSeriesOps::kCheckSerie, &DocumentATSeriesOps::kRegisterSupplierSerie},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDocumentATSeries>()); }};
    return cls;
}

std::unique_ptr<TDBList<TDocATSeriesView>> TDBClientDocumentATSeries::GetAllATSeries(qint32 aCompanyId) {
    return CallList<TDocATSeriesView>(DocumentATSeriesOps::kGetAllATSeries, {aCompanyId});
}

TATCertificate* TDBClientDocumentATSeries::GetATCertificate() {
    return CallObject<TATCertificate>(DocumentATSeriesOps::kGetATCertificate, {});
}

std::unique_ptr<TSysResponseTest> TDBClientDocumentATSeries::UpdateATSeries(qint32 aCompanyId,
                                                                            const TDBList<TDocATSeriesView>& aListDocATSeries) {
    // The list travels as a base pointer to the caller's own object, so this method makes no copy
    // and takes no ownership.
    return CallResponse(DocumentATSeriesOps::kUpdateATSeries, {aCompanyId, static_cast<const TDBListBase*>(&aListDocATSeries)});
}

std::unique_ptr<TSysResponseTest> TDBClientDocumentATSeries::RegisterSerie(const TDocATSeriesView* aDocATSeriesView) {
    // The cast gives the argument the base type that goes with the Object kind. A null pointer
    // stays null through it and is not caught here.
    return CallResponse(DocumentATSeriesOps::kRegisterSerie, {static_cast<const TDBObject*>(aDocATSeriesView)});
}

std::unique_ptr<TSysResponseTest> TDBClientDocumentATSeries::FinishSerie(const TDocATSeriesView* aDocATSeriesView) {
    return CallResponse(DocumentATSeriesOps::kFinishSerie, {static_cast<const TDBObject*>(aDocATSeriesView)});
}

std::unique_ptr<TSysResponseTest> TDBClientDocumentATSeries::CancelSerie(const TDocATSeriesView* aDocATSeriesView) {
    return CallResponse(DocumentATSeriesOps::kCancelSerie, {static_cast<const TDBObject*>(aDocATSeriesView)});
}

std::unique_ptr<TSysResponseTest> TDBClientDocumentATSeries::CheckSerie(const TDocATSeriesView* aDocATSeriesView) {
    return CallResponse(DocumentATSeriesOps::kCheckSerie, {static_cast<const TDBObject*>(aDocATSeriesView)});
}

std::unique_ptr<TSysResponseTest> TDBClientDocumentATSeries::RegisterSupplierSerie(const TDocATSeriesView* aDocATSeriesView) {
    return CallResponse(DocumentATSeriesOps::kRegisterSupplierSerie, {static_cast<const TDBObject*>(aDocATSeriesView)});
}
