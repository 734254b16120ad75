/*
 * Maps the task-template methods onto operations of TSMTeTaskX. Reads produce TTeTaskX records and
 * writes produce a response. Operation names are plain strings, so renaming a C++ method leaves
 * the requested name as it was, and the two have to be kept in step by hand.
 */
#include "DB.Client.TeTaskX.h"

namespace TeTaskXOps {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TTeTaskX::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TTeTaskX::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};

}  // namespace TeTaskXOps

const TDBClientClass& TDBClientTeTaskX::ClientClass() {
    static const TDBClientClass k{"TDBClientTeTaskX", "TSMTeTaskX",
                                 {&TeTaskXOps::kSaveUpdate, &TeTaskXOps::kGetAll, &TeTaskXOps::kGet, &TeTaskXOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTeTaskX>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientTeTaskX::SaveUpdate(const TTeTaskX* DBObject) {
    // The explicit upcast supplies the base pointer that an Object parameter stands for; a null
    // record stays null through it.
    return CallResponse(TeTaskXOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TTeTaskX>> TDBClientTeTaskX::GetAll() { return CallList<TTeTaskX>(TeTaskXOps::kGetAll, {}); }

TTeTaskX* TDBClientTeTaskX::Get(qint32 aId) { return CallObject<TTeTaskX>(TeTaskXOps::kGet, {aId}); }

std::unique_ptr<TSysResponseTest> TDBClientTeTaskX::Delete(const TTeTaskX* DBObject) {
    return CallResponse(TeTaskXOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
