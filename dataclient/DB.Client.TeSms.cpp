/*
 * Serves SMS templates through five operations, two of which return lists. Each method forwards
 * its arguments unchanged with the constant that describes them, and the helper it calls decides
 * the C++ result type. The constants are shared with the table in ClientClass, so a change to one
 * affects both uses.
 */
#include "DB.Client.TeSms.h"

namespace TeSmsOps {

const TDBClientOp kGetAll{"GetAll", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TTeSms::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TTeSms::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
// Same flag, result kind and record class as kGetAll; the operation name alone tells the two
// apart, so swapping the constants would still compile.
const TDBClientOp kGetAllUI{"GetAllUI", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TTeSms::StaticMeta};

}  // namespace TeSmsOps

const TDBClientClass& TDBClientTeSms::ClientClass() {
    static const TDBClientClass k{"TDBClientTeSms", "TSMTeSms",
                                 {&TeSmsOps::kGetAll, &TeSmsOps::kGet, &TeSmsOps::kSaveUpdate, &TeSmsOps::kDelete, &TeSmsOps::kGetAllUI},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTeSms>()); }};
    return k;
}

std::unique_ptr<TDBList<TTeSms>> TDBClientTeSms::GetAll(bool aDisabled) {
    return CallList<TTeSms>(TeSmsOps::kGetAll, {aDisabled});
}

TTeSms* TDBClientTeSms::Get(qint32 aId) { return CallObject<TTeSms>(TeSmsOps::kGet, {aId}); }

std::unique_ptr<TSysResponseTest> TDBClientTeSms::SaveUpdate(const TTeSms* DBObject) {
    return CallResponse(TeSmsOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTeSms::Delete(const TTeSms* DBObject) {
    return CallResponse(TeSmsOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TTeSms>> TDBClientTeSms::GetAllUI(bool aDisabled) {
    return CallList<TTeSms>(TeSmsOps::kGetAllUI, {aDisabled});
}
