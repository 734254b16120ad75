/*
 * Gives typed access to the TNotAcc operations: two list queries, a read mark and a save. Each
 * method passes its descriptor from NotAccOps and its arguments, in the order of Params, to the
 * helper that fits the result kind.
 */
#include "DB.Client.NotAcc.h"

namespace NotAccOps {

// Differs from kGetAllBy by the reference date in the middle. The date must stay second, as GetBy
// supplies its values by position.
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aRefDate", TDBArgKind::DateTime}, {"aStatusNotify", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNotAcc::StaticMeta};
const TDBClientOp kGetAllBy{.Name = "GetAllBy", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aStatusNotify", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNotAcc::StaticMeta};
const TDBClientOp kSetRead{.Name = "SetRead", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};

}  // namespace NotAccOps

const TDBClientClass& TDBClientNotAcc::ClientClass() {
    // Lists the descriptors by address and creates clients through the default constructor. A new
    // operation has to be entered here as well.
    static const TDBClientClass k{"TDBClientNotAcc", "TSMNotAcc",
                                 {&NotAccOps::kGetBy, &NotAccOps::kGetAllBy, &NotAccOps::kSetRead, &NotAccOps::kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNotAcc>()); }};
    return k;
}

std::unique_ptr<TDBList<TNotAcc>> TDBClientNotAcc::GetBy(qint32 aEntityId, TDateTime aRefDate, qint32 aStatusNotify) {
    return CallList<TNotAcc>(NotAccOps::kGetBy, {aEntityId, aRefDate, aStatusNotify});
}

std::unique_ptr<TDBList<TNotAcc>> TDBClientNotAcc::GetAllBy(qint32 aEntityId, qint32 aStatusNotify) {
    return CallList<TNotAcc>(NotAccOps::kGetAllBy, {aEntityId, aStatusNotify});
}

std::unique_ptr<TSysResponseTest> TDBClientNotAcc::SetRead(qint32 Id) {
    return CallResponse(NotAccOps::kSetRead, {Id});
}

// Passes the object as a base pointer without copying it, so it must outlive the call.
std::unique_ptr<TSysResponseTest> TDBClientNotAcc::SaveUpdate(const TNotAcc* DBObject) {
    return CallResponse(NotAccOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
