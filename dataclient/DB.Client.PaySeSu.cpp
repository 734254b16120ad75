#include "DB.Client.PaySeSu.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPaySeSu::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPaySeSu::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace

const TDBClientClass& TDBClientPaySeSu::ClientClass() {
    static const TDBClientClass k{"TDBClientPaySeSu", "TSMPaySeSu",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPaySeSu>()); }};
    return k;
}

TPaySeSu* TDBClientPaySeSu::Get(qint32 Id) {
    return CallObject<TPaySeSu>(kGet, {Id});
}

std::unique_ptr<TDBList<TPaySeSu>> TDBClientPaySeSu::GetAll() {
    return CallList<TPaySeSu>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientPaySeSu::SaveUpdate(const TPaySeSu* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPaySeSu::Delete(const TPaySeSu* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}
