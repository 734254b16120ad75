#include "DB.Client.DiscGrp.h"

namespace {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TDiscGrp::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientDiscGrp::ClientClass() {
    static const TDBClientClass cls{"TDBClientDiscGrp", "TSMDiscGrp",
                                    {&kSaveUpdate, &kGet},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDiscGrp>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientDiscGrp::SaveUpdate(const TDiscGrp* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

TDiscGrp* TDBClientDiscGrp::Get(qint32 Id) {
    return CallObject<TDiscGrp>(kGet, {Id});
}
