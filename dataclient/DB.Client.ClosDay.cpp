#include "DB.Client.ClosDay.h"

namespace ClosDayOps {

const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClosDay::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TClosDay::StaticMeta};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TClosDay::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};

}  // namespace ClosDayOps

const TDBClientClass& TDBClientClosDay::ClientClass() {
    static const TDBClientClass k{"TDBClientClosDay", "TSMClosDay",
                                 {&ClosDayOps::kDelete, &ClosDayOps::kGet, &ClosDayOps::kGetAll, &ClosDayOps::kGetByDescription, &ClosDayOps::kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientClosDay>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientClosDay::Delete(const TClosDay* DBObject) {
    return CallResponse(ClosDayOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TClosDay* TDBClientClosDay::Get(qint32 Id) {
    return CallObject<TClosDay>(ClosDayOps::kGet, {Id});
}

std::unique_ptr<TDBList<TClosDay>> TDBClientClosDay::GetAll() {
    return CallList<TClosDay>(ClosDayOps::kGetAll, {});
}

std::unique_ptr<TDBList<TClosDay>> TDBClientClosDay::GetByDescription(const QString& aDescription) {
    return CallList<TClosDay>(ClosDayOps::kGetByDescription, {aDescription});
}

std::unique_ptr<TSysResponseTest> TDBClientClosDay::SaveUpdate(const TClosDay* DBObject) {
    return CallResponse(ClosDayOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
