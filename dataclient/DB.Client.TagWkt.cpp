#include "DB.Client.TagWkt.h"

namespace TagWktOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TTagWkt::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TTagWkt::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace TagWktOps

const TDBClientClass& TDBClientTagWkt::ClientClass() {
    static const TDBClientClass k{"TDBClientTagWkt", "TSMTagWkt",
                                 {&TagWktOps::kGet, &TagWktOps::kGetAll, &TagWktOps::kSaveUpdate, &TagWktOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTagWkt>()); }};
    return k;
}

TTagWkt* TDBClientTagWkt::Get(qint32 Id) {
    return CallObject<TTagWkt>(TagWktOps::kGet, {Id});
}

std::unique_ptr<TDBList<TTagWkt>> TDBClientTagWkt::GetAll() {
    return CallList<TTagWkt>(TagWktOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientTagWkt::SaveUpdate(const TTagWkt* DBObject) {
    return CallResponse(TagWktOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTagWkt::Delete(const TTagWkt* DBObject) {
    return CallResponse(TagWktOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
