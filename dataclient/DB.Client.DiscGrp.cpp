/*
 * Saves and fetches discount groups through the server class TSMDiscGrp. Each method hands its
 * operation record and one argument to the matching call, CallResponse for saving and CallObject
 * for reading.
 */
#include "DB.Client.DiscGrp.h"

namespace DiscGrpOps {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDiscGrp::StaticMeta};

}  // namespace DiscGrpOps

const TDBClientClass& TDBClientDiscGrp::ClientClass() {
    static const TDBClientClass cls{"TDBClientDiscGrp", "TSMDiscGrp",
                                    {&DiscGrpOps::kSaveUpdate, &DiscGrpOps::kGet},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDiscGrp>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientDiscGrp::SaveUpdate(const TDiscGrp* DBObject) {
    // The upcast to TDBObject matches the parameter kind Object and keeps a null pointer null.
    return CallResponse(DiscGrpOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

TDiscGrp* TDBClientDiscGrp::Get(qint32 Id) {
    return CallObject<TDiscGrp>(DiscGrpOps::kGet, {Id});
}
