#include "DB.Client.TeEmail.h"

namespace {

const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"aDetail", TDBArgKind::Boolean}}, TDBResultKind::Object, &TTeEmail::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TTeEmail::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};

}  // namespace

const TDBClientClass& TDBClientTeEmail::ClientClass() {
    static const TDBClientClass k{"TDBClientTeEmail", "TSMTeEmail",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTeEmail>()); }};
    return k;
}

TTeEmail* TDBClientTeEmail::Get(qint32 aId, bool aDetail) { return CallObject<TTeEmail>(kGet, {aId, aDetail}); }

std::unique_ptr<TDBList<TTeEmail>> TDBClientTeEmail::GetAll() { return CallList<TTeEmail>(kGetAll, {}); }

std::unique_ptr<TSysResponseTest> TDBClientTeEmail::SaveUpdate(const TTeEmail* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTeEmail::Delete(const TTeEmail* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}
