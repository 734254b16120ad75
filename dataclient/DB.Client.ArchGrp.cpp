#include "DB.Client.ArchGrp.h"

namespace ArchGrpOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TArchGrp::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TArchGrp::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace ArchGrpOps

const TDBClientClass& TDBClientArchGrp::ClientClass() {
    static const TDBClientClass k{"TDBClientArchGrp", "TSMArchGrp",
                                 {&ArchGrpOps::kGet, &ArchGrpOps::kGetAll, &ArchGrpOps::kSaveUpdate, &ArchGrpOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientArchGrp>()); }};
    return k;
}

TArchGrp* TDBClientArchGrp::Get(qint32 Id) {
    return CallObject<TArchGrp>(ArchGrpOps::kGet, {Id});
}

std::unique_ptr<TDBList<TArchGrp>> TDBClientArchGrp::GetAll() {
    return CallList<TArchGrp>(ArchGrpOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientArchGrp::SaveUpdate(const TArchGrp* DBObject) {
    return CallResponse(ArchGrpOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientArchGrp::Delete(const TArchGrp* DBObject) {
    return CallResponse(ArchGrpOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
