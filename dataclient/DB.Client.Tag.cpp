#include "DB.Client.Tag.h"

namespace TagOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TTag::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TTag::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace TagOps

const TDBClientClass& TDBClientTag::ClientClass() {
    static const TDBClientClass k{"TDBClientTag", "TSMTag",
                                 {&TagOps::kGet, &TagOps::kGetAll, &TagOps::kSaveUpdate, &TagOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTag>()); }};
    return k;
}

TTag* TDBClientTag::Get(qint32 Id) {
    return CallObject<TTag>(TagOps::kGet, {Id});
}

std::unique_ptr<TDBList<TTag>> TDBClientTag::GetAll() {
    return CallList<TTag>(TagOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientTag::SaveUpdate(const TTag* DBObject) {
    return CallResponse(TagOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTag::Delete(const TTag* DBObject) {
    return CallResponse(TagOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
