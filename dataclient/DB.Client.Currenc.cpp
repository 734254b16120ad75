#include "DB.Client.Currenc.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TCurrenc::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TCurrenc::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace

const TDBClientClass& TDBClientCurrenc::ClientClass() {
    static const TDBClientClass k{"TDBClientCurrenc", "TSMCurrenc",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCurrenc>()); }};
    return k;
}

TCurrenc* TDBClientCurrenc::Get(qint32 Id) {
    return CallObject<TCurrenc>(kGet, {Id});
}

std::unique_ptr<TDBList<TCurrenc>> TDBClientCurrenc::GetAll() {
    return CallList<TCurrenc>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientCurrenc::SaveUpdate(const TCurrenc* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientCurrenc::Delete(const TCurrenc* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}
