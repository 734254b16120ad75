#include "DB.Client.AccZone.h"

namespace AccZoneOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAccZone::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TAccZone::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TAccZone::StaticMeta};

}  // namespace AccZoneOps

const TDBClientClass& TDBClientAccZone::ClientClass() {
    static const TDBClientClass k{"TDBClientAccZone", "TSMAccZone",
                                 {&AccZoneOps::kGet, &AccZoneOps::kGetAll, &AccZoneOps::kSaveUpdate, &AccZoneOps::kDelete, &AccZoneOps::kGetByDescription},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAccZone>()); }};
    return k;
}

TAccZone* TDBClientAccZone::Get(qint32 Id) {
    return CallObject<TAccZone>(AccZoneOps::kGet, {Id});
}

std::unique_ptr<TDBList<TAccZone>> TDBClientAccZone::GetAll() {
    return CallList<TAccZone>(AccZoneOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientAccZone::SaveUpdate(const TAccZone* DBObject) {
    return CallResponse(AccZoneOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAccZone::Delete(const TAccZone* DBObject) {
    return CallResponse(AccZoneOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TAccZone>> TDBClientAccZone::GetByDescription(const QString& aDescription) {
    return CallList<TAccZone>(AccZoneOps::kGetByDescription, {aDescription});
}
