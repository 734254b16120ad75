#include "DB.Client.NutFeed.h"

namespace NutFeedOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TNutFeed::StaticMeta};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aTitle", TDBArgKind::String, true}, {"aNutFeedTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutFeed::StaticMeta};

}  // namespace NutFeedOps

const TDBClientClass& TDBClientNutFeed::ClientClass() {
    static const TDBClientClass k{"TDBClientNutFeed", "TSMNutFeed",
                                 {&NutFeedOps::kSaveUpdate, &NutFeedOps::kDelete, &NutFeedOps::kGet, &NutFeedOps::kGetByDescription},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutFeed>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientNutFeed::SaveUpdate(const TNutFeed* DBObject) {
    return CallResponse(NutFeedOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutFeed::Delete(const TNutFeed* DBObject) {
    return CallResponse(NutFeedOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TNutFeed* TDBClientNutFeed::Get(qint32 Id) {
    return CallObject<TNutFeed>(NutFeedOps::kGet, {Id});
}

std::unique_ptr<TDBList<TNutFeed>> TDBClientNutFeed::GetByDescription(const QString& aTitle, qint32 aNutFeedTypeId) {
    return CallList<TNutFeed>(NutFeedOps::kGetByDescription, {aTitle, aNutFeedTypeId});
}
