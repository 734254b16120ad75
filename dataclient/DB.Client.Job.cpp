#include "DB.Client.Job.h"

namespace JobOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TJob::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TJob::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace JobOps

const TDBClientClass& TDBClientJob::ClientClass() {
    static const TDBClientClass k{"TDBClientJob", "TSMJob",
                                 {&JobOps::kGet, &JobOps::kGetAll, &JobOps::kSaveUpdate, &JobOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientJob>()); }};
    return k;
}

TJob* TDBClientJob::Get(qint32 Id) {
    return CallObject<TJob>(JobOps::kGet, {Id});
}

std::unique_ptr<TDBList<TJob>> TDBClientJob::GetAll() {
    return CallList<TJob>(JobOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientJob::SaveUpdate(const TJob* DBObject) {
    return CallResponse(JobOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientJob::Delete(const TJob* DBObject) {
    return CallResponse(JobOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
