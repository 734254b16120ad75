#include "DB.Client.NotAcc.h"

namespace {

const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aRefDate", TDBArgKind::DateTime}, {"aStatusNotify", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNotAcc::StaticMeta};
const TDBClientOp kGetAllBy{.Name = "GetAllBy", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aStatusNotify", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNotAcc::StaticMeta};
const TDBClientOp kSetRead{.Name = "SetRead", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientNotAcc::ClientClass() {
    static const TDBClientClass k{"TDBClientNotAcc", "TSMNotAcc",
                                 {&kGetBy, &kGetAllBy, &kSetRead, &kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNotAcc>()); }};
    return k;
}

std::unique_ptr<TDBList<TNotAcc>> TDBClientNotAcc::GetBy(qint32 aEntityId, TDateTime aRefDate, qint32 aStatusNotify) {
    return CallList<TNotAcc>(kGetBy, {aEntityId, aRefDate, aStatusNotify});
}

std::unique_ptr<TDBList<TNotAcc>> TDBClientNotAcc::GetAllBy(qint32 aEntityId, qint32 aStatusNotify) {
    return CallList<TNotAcc>(kGetAllBy, {aEntityId, aStatusNotify});
}

std::unique_ptr<TSysResponseTest> TDBClientNotAcc::SetRead(qint32 Id) {
    return CallResponse(kSetRead, {Id});
}

std::unique_ptr<TSysResponseTest> TDBClientNotAcc::SaveUpdate(const TNotAcc* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
