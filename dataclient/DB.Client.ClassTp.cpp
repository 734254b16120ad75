#include "DB.Client.ClassTp.h"

namespace ClassTpOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"aId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassTp::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TClassTp::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllEnabled{.Name = "GetAllEnabled", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TClassTp::StaticMeta};

}  // namespace ClassTpOps

const TDBClientClass& TDBClientClassTp::ClientClass() {
    static const TDBClientClass k{"TDBClientClassTp", "TSMClassTp",
                                 {&ClassTpOps::kGet, &ClassTpOps::kGetAll, &ClassTpOps::kSaveUpdate, &ClassTpOps::kDelete, &ClassTpOps::kGetAllEnabled},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientClassTp>()); }};
    return k;
}

TClassTp* TDBClientClassTp::Get(qint32 aId) {
    return CallObject<TClassTp>(ClassTpOps::kGet, {aId});
}

std::unique_ptr<TDBList<TClassTp>> TDBClientClassTp::GetAll() {
    return CallList<TClassTp>(ClassTpOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientClassTp::SaveUpdate(const TClassTp* DBObject) {
    return CallResponse(ClassTpOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientClassTp::Delete(const TClassTp* DBObject) {
    return CallResponse(ClassTpOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TClassTp>> TDBClientClassTp::GetAllEnabled() {
    return CallList<TClassTp>(ClassTpOps::kGetAllEnabled, {});
}
