#include "DB.Client.Archive.h"

namespace ArchiveOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TArchive::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TArchive::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aTitle", TDBArgKind::String}, {"aArchGrpId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TArchive::StaticMeta};

}  // namespace ArchiveOps

const TDBClientClass& TDBClientArchive::ClientClass() {
    static const TDBClientClass k{"TDBClientArchive", "TSMArchive",
                                 {&ArchiveOps::kGet, &ArchiveOps::kGetAll, &ArchiveOps::kSaveUpdate, &ArchiveOps::kDelete, &ArchiveOps::kGetBy},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientArchive>()); }};
    return k;
}

TArchive* TDBClientArchive::Get(qint32 Id) {
    return CallObject<TArchive>(ArchiveOps::kGet, {Id});
}

std::unique_ptr<TDBList<TArchive>> TDBClientArchive::GetAll() {
    return CallList<TArchive>(ArchiveOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientArchive::SaveUpdate(const TArchive* DBObject) {
    return CallResponse(ArchiveOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientArchive::Delete(const TArchive* DBObject) {
    return CallResponse(ArchiveOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TArchive>> TDBClientArchive::GetBy(const QString& aTitle, qint32 aArchGrpId) {
    return CallList<TArchive>(ArchiveOps::kGetBy, {aTitle, aArchGrpId});
}
