/*
 * Describes calls to the server class TSMSaleMan as constant operation records and gives them thin
 * typed methods. A method passes its operation and its arguments, in the order of the operation's
 * Params, to a Call helper chosen by the kind of result: object, list or response. ClientClass
 * ties the operations to the class names and a factory. DeleteView stands apart: its operation has
 * a Body that runs the typed method, which goes out through the Delete operation.
 */
#include "DB.Client.SaleMan.h"

namespace SaleManOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TSaleMan::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TSaleMan::StaticMeta};
const TDBClientOp kGetAllView{"GetAllView", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TSaleManView::StaticMeta};
// The parameter has the same name as in GetAllView but is an Int32 here, so the two operations
// differ in kind as well as in name. A bool given to the typed method still compiles and arrives
// as 0 or 1.
const TDBClientOp kGetAllViewByStatus{"GetAllViewByStatus", {{"aDisabled", TDBArgKind::Int32}}, TDBResultKind::List, &TSaleManView::StaticMeta};
const TDBClientOp kGetByName{"GetByName", {{"aName", TDBArgKind::String, true}}, TDBResultKind::List, &TSaleManView::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
// Sends picks the arguments by their index in Params. A call with salesman 7, club 3 and company 1
// fills indexes 0, 1 and 2, and A(2), A(1), A(0) then send 1, 3, 7. Reordering Params means
// changing these indexes too.
const TDBClientOp kGetSaleManDashBoardView_V2{.Name = "GetSaleManDashBoardView_V2", .Params = {{"aSaleManId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TSaleManDashboardView::StaticMeta, .Sends = {TDBClientSend::A(2), TDBClientSend::A(1), TDBClientSend::A(0)}};
const TDBClientOp kUpdatePhoto{"UpdatePhoto", {{"PEntityId", TDBArgKind::Int32}, {"PPhoto", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

// Body casts the general client to TDBClientSaleMan and reads argument 0 as a view record, so it
// must be run on a client of that class with a TSaleManView as its argument.
const TDBClientOp kDeleteView{.Name = "DeleteView", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientSaleMan>(c).DeleteView(DBArg<const TSaleManView*>(a, 0))); }};

}  // namespace SaleManOps

const TDBClientClass& TDBClientSaleMan::ClientClass() {
    // DeleteView goes in the separate last list, away from the operations that are called on the
    // server under their own entry.
    static const TDBClientClass cls{"TDBClientSaleMan", "TSMSaleMan",
                                    {&SaleManOps::kGet, &SaleManOps::kGetAll, &SaleManOps::kGetAllView, &SaleManOps::kGetAllViewByStatus, &SaleManOps::kGetByName, &SaleManOps::kSaveUpdate, &SaleManOps::kDelete, &SaleManOps::kGetSaleManDashBoardView_V2, &SaleManOps::kUpdatePhoto},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSaleMan>()); },
                                 {&SaleManOps::kDeleteView}};
    return cls;
}

TSaleMan* TDBClientSaleMan::Get(qint32 Id, bool aDetailed) {
    return CallObject<TSaleMan>(SaleManOps::kGet, {Id, aDetailed});
}

std::unique_ptr<TDBList<TSaleMan>> TDBClientSaleMan::GetAll() {
    return CallList<TSaleMan>(SaleManOps::kGetAll, {});
}

std::unique_ptr<TDBList<TSaleManView>> TDBClientSaleMan::GetAllView(bool aDisabled) {
    return CallList<TSaleManView>(SaleManOps::kGetAllView, {aDisabled});
}

std::unique_ptr<TDBList<TSaleManView>> TDBClientSaleMan::GetAllViewByStatus(qint32 aDisabled) {
    return CallList<TSaleManView>(SaleManOps::kGetAllViewByStatus, {aDisabled});
}

std::unique_ptr<TDBList<TSaleManView>> TDBClientSaleMan::GetByName(const QString& aName) {
    return CallList<TSaleManView>(SaleManOps::kGetByName, {aName});
}

std::unique_ptr<TSysResponseTest> TDBClientSaleMan::SaveUpdate(const TSaleMan* DBObject) {
    return CallResponse(SaleManOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientSaleMan::Delete(const TSaleMan* DBObject) {
    return CallResponse(SaleManOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientSaleMan::DeleteView(const TSaleManView* DBObject) {
    // A view record is not what the Delete operation takes, so the helper is told which table
    // class to build from it.
    return DeleteViewAs<TSaleMan>(DBObject, SaleManOps::kDelete);
}

TSaleManDashboardView* TDBClientSaleMan::GetSaleManDashBoardView_V2(qint32 aSaleManId, qint32 aClubId, qint32 aCompanyId) {
    return CallObject<TSaleManDashboardView>(SaleManOps::kGetSaleManDashBoardView_V2, {aSaleManId, aClubId, aCompanyId});
}

std::unique_ptr<TSysResponseTest> TDBClientSaleMan::UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto) {
    return CallResponse(SaleManOps::kUpdatePhoto, {PEntityId, static_cast<const TDBObject*>(PPhoto)});
}
