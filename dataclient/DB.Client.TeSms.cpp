#include "DB.Client.TeSms.h"

namespace {

const TDBClientOp kGetAll{"GetAll", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TTeSms::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}}, TDBResultKind::Object, &TTeSms::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response};
const TDBClientOp kGetAllUI{"GetAllUI", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TTeSms::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientTeSms::ClientClass() {
    static const TDBClientClass k{"TDBClientTeSms", "TSMTeSms",
                                 {&kGetAll, &kGet, &kSaveUpdate, &kDelete, &kGetAllUI},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTeSms>()); }};
    return k;
}

std::unique_ptr<TDBList<TTeSms>> TDBClientTeSms::GetAll(bool aDisabled) {
    return CallList<TTeSms>(kGetAll, {aDisabled});
}

TTeSms* TDBClientTeSms::Get(qint32 aId) { return CallObject<TTeSms>(kGet, {aId}); }

std::unique_ptr<TSysResponseTest> TDBClientTeSms::SaveUpdate(const TTeSms* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTeSms::Delete(const TTeSms* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TTeSms>> TDBClientTeSms::GetAllUI(bool aDisabled) {
    return CallList<TTeSms>(kGetAllUI, {aDisabled});
}
