#include "DB.Client.Photo.h"

namespace PhotoOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPhoto::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPhoto::StaticMeta};

}  // namespace PhotoOps

const TDBClientClass& TDBClientPhoto::ClientClass() {
    static const TDBClientClass k{"TDBClientPhoto", "TSMPhoto",
                                 {&PhotoOps::kGet, &PhotoOps::kGetAll},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPhoto>()); }};
    return k;
}

TPhoto* TDBClientPhoto::Get(qint32 Id) {
    return CallObject<TPhoto>(PhotoOps::kGet, {Id});
}

std::unique_ptr<TDBList<TPhoto>> TDBClientPhoto::GetAll() {
    return CallList<TPhoto>(PhotoOps::kGetAll, {});
}
