#include "DB.Client.Cron.h"

namespace CronOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TCron::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TCron::StaticMeta, .TimeoutMs = 74000};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aTriggerXId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TCron::StaticMeta};
const TDBClientOp kGetAllBy{.Name = "GetAllBy", .Params = {{"aEditableByUser", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TCron::StaticMeta};

}  // namespace CronOps

const TDBClientClass& TDBClientCron::ClientClass() {
    static const TDBClientClass k{"TDBClientCron", "TSMCron",
                                 {&CronOps::kGet, &CronOps::kGetAll, &CronOps::kSaveUpdate, &CronOps::kGetBy, &CronOps::kGetAllBy},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCron>()); }};
    return k;
}

TCron* TDBClientCron::Get(qint32 aId, bool aDetailed) {
    return CallObject<TCron>(CronOps::kGet, {aId, aDetailed});
}

std::unique_ptr<TDBList<TCron>> TDBClientCron::GetAll() {
    return CallList<TCron>(CronOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientCron::SaveUpdate(const TCron* DBObject) {
    return CallResponse(CronOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TCron>> TDBClientCron::GetBy(qint32 aTriggerXId) {
    return CallList<TCron>(CronOps::kGetBy, {aTriggerXId});
}

std::unique_ptr<TDBList<TCron>> TDBClientCron::GetAllBy(qint32 aEditableByUser) {
    return CallList<TCron>(CronOps::kGetAllBy, {aEditableByUser});
}
