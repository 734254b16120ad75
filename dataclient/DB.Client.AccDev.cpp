#include "DB.Client.AccDev.h"

namespace AccDevOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TAccDev::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccDev::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllEnabled{.Name = "GetAllEnabled", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TAccDev::StaticMeta};
const TDBClientOp kGetByClub{.Name = "GetByClub", .Params = {{"aClubId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccDev::StaticMeta};
const TDBClientOp kGetByDeviceName{.Name = "GetByDeviceName", .Params = {{"pDeviceName", TDBArgKind::String, true}}, .Result = TDBResultKind::Object, .ResultClass = &TAccDev::StaticMeta};

}  // namespace AccDevOps

const TDBClientClass& TDBClientAccDev::ClientClass() {
    static const TDBClientClass k{"TDBClientAccDev", "TSMAccDev",
                                 {&AccDevOps::kGet, &AccDevOps::kGetAll, &AccDevOps::kSaveUpdate, &AccDevOps::kDelete, &AccDevOps::kGetAllEnabled, &AccDevOps::kGetByClub, &AccDevOps::kGetByDeviceName},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAccDev>()); }};
    return k;
}

TAccDev* TDBClientAccDev::Get(qint32 Id, bool Detailed) {
    return CallObject<TAccDev>(AccDevOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TAccDev>> TDBClientAccDev::GetAll(bool Detailed) {
    return CallList<TAccDev>(AccDevOps::kGetAll, {Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientAccDev::SaveUpdate(const TAccDev* DBObject) {
    return CallResponse(AccDevOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAccDev::Delete(const TAccDev* DBObject) {
    return CallResponse(AccDevOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TAccDev>> TDBClientAccDev::GetAllEnabled() {
    return CallList<TAccDev>(AccDevOps::kGetAllEnabled, {});
}

std::unique_ptr<TDBList<TAccDev>> TDBClientAccDev::GetByClub(qint32 aClubId, qint32 aEnabled, bool aDetailed) {
    return CallList<TAccDev>(AccDevOps::kGetByClub, {aClubId, aEnabled, aDetailed});
}

TAccDev* TDBClientAccDev::GetByDeviceName(const QString& pDeviceName) {
    return CallObject<TAccDev>(AccDevOps::kGetByDeviceName, {pDeviceName});
}
