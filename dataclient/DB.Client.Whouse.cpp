/*
 * Carries the warehouse operations to the server: each method hands its descriptor from WhouseOps
 * and its values, in parameter order, to the Call helper for the declared result kind.
 * ClientClass() publishes the same descriptors as a table, together with a factory for the client.
 */
#include "DB.Client.Whouse.h"

namespace WhouseOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TWHouse::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TWHouse::StaticMeta};
// One operation takes the whole object for saving; there is no separate insert or update on this
// side.
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllWHouseByCompany{.Name = "GetAllWHouseByCompany", .Params = {{"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TWHouse::StaticMeta};
// The true flag marks the text for the engine's string encoding, so the method passes aDescription
// on untouched.
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TWHouse::StaticMeta};

}  // namespace WhouseOps

// The factory needs a default constructor. The class declares none of its own and inherits the
// others, so the implicit one is there; a hand-written constructor would remove it.
const TDBClientClass& TDBClientWhouse::ClientClass() {
    static const TDBClientClass k{"TDBClientWhouse", "TSMWhouse",
                                 {&WhouseOps::kGet, &WhouseOps::kGetAll, &WhouseOps::kSaveUpdate, &WhouseOps::kDelete, &WhouseOps::kGetAllWHouseByCompany, &WhouseOps::kGetByDescription},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientWhouse>()); }};
    return k;
}

TWHouse* TDBClientWhouse::Get(qint32 Id) {
    return CallObject<TWHouse>(WhouseOps::kGet, {Id});
}

std::unique_ptr<TDBList<TWHouse>> TDBClientWhouse::GetAll() {
    return CallList<TWHouse>(WhouseOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientWhouse::SaveUpdate(const TWHouse* DBObject) {
    return CallResponse(WhouseOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientWhouse::Delete(const TWHouse* DBObject) {
    return CallResponse(WhouseOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TWHouse>> TDBClientWhouse::GetAllWHouseByCompany(qint32 aCompanyId) {
    return CallList<TWHouse>(WhouseOps::kGetAllWHouseByCompany, {aCompanyId});
}

// The result is a list, not one object, so callers must be ready for several matches or none.
std::unique_ptr<TDBList<TWHouse>> TDBClientWhouse::GetByDescription(const QString& aDescription) {
    return CallList<TWHouse>(WhouseOps::kGetByDescription, {aDescription});
}
