#include "DB.Client.Cron.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TCron::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TCron::StaticMeta, .TimeoutMs = 74000};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aTriggerXId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TCron::StaticMeta};
const TDBClientOp kGetAllBy{.Name = "GetAllBy", .Params = {{"aEditableByUser", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TCron::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientCron::ClientClass() {
    static const TDBClientClass k{"TDBClientCron", "TSMCron",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kGetBy, &kGetAllBy},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCron>()); }};
    return k;
}

TCron* TDBClientCron::Get(qint32 aId, bool aDetailed) {
    return CallObject<TCron>(kGet, {aId, aDetailed});
}

std::unique_ptr<TDBList<TCron>> TDBClientCron::GetAll() {
    return CallList<TCron>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientCron::SaveUpdate(const TCron* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TCron>> TDBClientCron::GetBy(qint32 aTriggerXId) {
    return CallList<TCron>(kGetBy, {aTriggerXId});
}

std::unique_ptr<TDBList<TCron>> TDBClientCron::GetAllBy(qint32 aEditableByUser) {
    return CallList<TCron>(kGetAllBy, {aEditableByUser});
}
