/*
 * Carries notification templates between typed methods and the operations of TSMTeNotif. Reads
 * name TTeNotif as their result class, while saving and deleting send a record and bring back a
 * response. The argument list of a method has to follow the parameter list of its constant in
 * order and kind.
 */
#include "DB.Client.TeNotif.h"

namespace TeNotifOps {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TTeNotif::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TTeNotif::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};

}  // namespace TeNotifOps

const TDBClientClass& TDBClientTeNotif::ClientClass() {
    // The table stores addresses, so the constants must live as long as it does; at namespace
    // scope they do.
    static const TDBClientClass k{"TDBClientTeNotif", "TSMTeNotif",
                                 {&TeNotifOps::kSaveUpdate, &TeNotifOps::kGetAll, &TeNotifOps::kGet, &TeNotifOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTeNotif>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientTeNotif::SaveUpdate(const TTeNotif* DBObject) {
    return CallResponse(TeNotifOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TTeNotif>> TDBClientTeNotif::GetAll() { return CallList<TTeNotif>(TeNotifOps::kGetAll, {}); }

TTeNotif* TDBClientTeNotif::Get(qint32 aId) { return CallObject<TTeNotif>(TeNotifOps::kGet, {aId}); }

std::unique_ptr<TSysResponseTest> TDBClientTeNotif::Delete(const TTeNotif* DBObject) {
    return CallResponse(TeNotifOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
