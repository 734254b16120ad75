/*
 * Exposes push-message templates as typed calls over four operation constants. Lists and single
 * records are created from the TTePush metadata named in the constant, and writes return a
 * response. ClientClass ties the constants to the server class name and to a factory.
 */
#include "DB.Client.TePush.h"

namespace TePushOps {

// GetAll takes a flag here, so its argument list holds one Boolean and must not be left empty.
const TDBClientOp kGetAll{"GetAll", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TTePush::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TTePush::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};

}  // namespace TePushOps

const TDBClientClass& TDBClientTePush::ClientClass() {
    // The factory passes no arguments, so the class must stay default-constructible; declaring
    // another constructor would remove the implicit default one.
    static const TDBClientClass k{"TDBClientTePush", "TSMTePush",
                                 {&TePushOps::kGetAll, &TePushOps::kGet, &TePushOps::kSaveUpdate, &TePushOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTePush>()); }};
    return k;
}

std::unique_ptr<TDBList<TTePush>> TDBClientTePush::GetAll(bool aDisabled) {
    return CallList<TTePush>(TePushOps::kGetAll, {aDisabled});
}

TTePush* TDBClientTePush::Get(qint32 aId) { return CallObject<TTePush>(TePushOps::kGet, {aId}); }

std::unique_ptr<TSysResponseTest> TDBClientTePush::SaveUpdate(const TTePush* DBObject) {
    return CallResponse(TePushOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTePush::Delete(const TTePush* DBObject) {
    return CallResponse(TePushOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
