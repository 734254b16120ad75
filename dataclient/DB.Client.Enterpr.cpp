/*
 * Sends typed calls for enterprises to the server class TSMEnterpr, through descriptors that pair
 * each operation with its parameters and result. Reads return either full TEnterpr entities or the
 * TEnterprView rows meant for lists, and one read returns TCustom entities. DeleteView stands
 * apart: it has a descriptor with a Body that runs client code, and that code ends in the ordinary
 * Delete operation. For this reason ClientClass lists it separately from the operations that map
 * straight to a server method.
 */
#include "DB.Client.Enterpr.h"

namespace EnterprOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TEnterpr::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TEnterpr::StaticMeta};
const TDBClientOp kGetAllView{.Name = "GetAllView", .Params = {{"aDisabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TEnterprView::StaticMeta};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
// Yields view rows although the operation is not named for them, so the method must decode with
// TEnterprView and not TEnterpr.
const TDBClientOp kGetByName{.Name = "GetByName", .Params = {{"aName", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TEnterprView::StaticMeta};
const TDBClientOp kGetByCustomerCode{.Name = "GetByCustomerCode", .Params = {{"aCustomerCode", TDBArgKind::String, true}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TEnterpr::StaticMeta};
// The result class is TCustom, not TEnterpr. Both parameters are Int32, so their order is the only
// thing that tells them apart.
const TDBClientOp kGetAllCustomerAggregates{.Name = "GetAllCustomerAggregates", .Params = {{"aCustomId", TDBArgKind::Int32}, {"aCustomIdBi", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TCustom::StaticMeta};

// Body unpacks argument 0 as a TEnterprView and calls the typed DeleteView, so a call made through
// the descriptor takes the same path as a direct one. DBArg must name the type and position the
// method expects, because the argument vector carries no static types.
const TDBClientOp kDeleteView{.Name = "DeleteView", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientEnterpr>(c).DeleteView(DBArg<const TEnterprView*>(a, 0))); }};

}  // namespace EnterprOps

const TDBClientClass& TDBClientEnterpr::ClientClass() {
    // The first list holds the operations sent under their own descriptors; kDeleteView goes in
    // the last argument because it is carried out by its Body. Moving it into the first list would
    // present it as a method of TSMEnterpr.
    static const TDBClientClass k{"TDBClientEnterpr", "TSMEnterpr",
                                 {&EnterprOps::kGet, &EnterprOps::kGetAll, &EnterprOps::kGetAllView, &EnterprOps::kDelete, &EnterprOps::kSaveUpdate, &EnterprOps::kGetByName, &EnterprOps::kGetByCustomerCode, &EnterprOps::kGetAllCustomerAggregates},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientEnterpr>()); },
                                 {&EnterprOps::kDeleteView}};
    return k;
}

// Starts from a view row but passes kDelete, whose parameter is an entity; DeleteViewAs bridges
// the two, with TEnterpr as the entity type. A change to kDelete therefore affects this method as
// well as Delete.
std::unique_ptr<TSysResponseTest> TDBClientEnterpr::DeleteView(const TEnterprView* DBObject) {
    return DeleteViewAs<TEnterpr>(DBObject, EnterprOps::kDelete);
}

TEnterpr* TDBClientEnterpr::Get(qint32 Id, bool Detailed) {
    return CallObject<TEnterpr>(EnterprOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TEnterpr>> TDBClientEnterpr::GetAll(bool Detailed) {
    return CallList<TEnterpr>(EnterprOps::kGetAll, {Detailed});
}

std::unique_ptr<TDBList<TEnterprView>> TDBClientEnterpr::GetAllView(bool aDisabled) {
    return CallList<TEnterprView>(EnterprOps::kGetAllView, {aDisabled});
}

std::unique_ptr<TSysResponseTest> TDBClientEnterpr::Delete(const TEnterpr* DBObject) {
    return CallResponse(EnterprOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientEnterpr::SaveUpdate(const TEnterpr* DBObject) {
    return CallResponse(EnterprOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TEnterprView>> TDBClientEnterpr::GetByName(const QString& aName) {
    return CallList<TEnterprView>(EnterprOps::kGetByName, {aName});
}

// Returns one entity as a plain pointer, as Get does, whereas GetByName returns an owned list of
// view rows.
TEnterpr* TDBClientEnterpr::GetByCustomerCode(const QString& aCustomerCode, bool Detailed) {
    return CallObject<TEnterpr>(EnterprOps::kGetByCustomerCode, {aCustomerCode, Detailed});
}

std::unique_ptr<TDBList<TCustom>> TDBClientEnterpr::GetAllCustomerAggregates(qint32 aCustomId, qint32 aCustomIdBi) {
    return CallList<TCustom>(EnterprOps::kGetAllCustomerAggregates, {aCustomId, aCustomIdBi});
}
