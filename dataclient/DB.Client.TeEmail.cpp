/*
 * Reads and writes e-mail templates by pairing each method with an operation constant. The
 * constant fixes the name, the parameter kinds and the result class; the method adds the values.
 * ClientClass lists the four constants, so a new operation needs a constant, a method and an entry
 * there.
 */
#include "DB.Client.TeEmail.h"

namespace TeEmailOps {

// Values are matched by position: Get(5, true) builds {5, true}, giving 5 to aId and true to
// aDetail.
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"aDetail", TDBArgKind::Boolean}}, TDBResultKind::Object, &TTeEmail::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TTeEmail::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};

}  // namespace TeEmailOps

const TDBClientClass& TDBClientTeEmail::ClientClass() {
    static const TDBClientClass k{"TDBClientTeEmail", "TSMTeEmail",
                                 {&TeEmailOps::kGet, &TeEmailOps::kGetAll, &TeEmailOps::kSaveUpdate, &TeEmailOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTeEmail>()); }};
    return k;
}

TTeEmail* TDBClientTeEmail::Get(qint32 aId, bool aDetail) { return CallObject<TTeEmail>(TeEmailOps::kGet, {aId, aDetail}); }

std::unique_ptr<TDBList<TTeEmail>> TDBClientTeEmail::GetAll() { return CallList<TTeEmail>(TeEmailOps::kGetAll, {}); }

std::unique_ptr<TSysResponseTest> TDBClientTeEmail::SaveUpdate(const TTeEmail* DBObject) {
    return CallResponse(TeEmailOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTeEmail::Delete(const TTeEmail* DBObject) {
    return CallResponse(TeEmailOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
