#include "DB.Client.Photo.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPhoto::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPhoto::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientPhoto::ClientClass() {
    static const TDBClientClass k{"TDBClientPhoto", "TSMPhoto",
                                 {&kGet, &kGetAll},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPhoto>()); }};
    return k;
}

TPhoto* TDBClientPhoto::Get(qint32 Id) {
    return CallObject<TPhoto>(kGet, {Id});
}

std::unique_ptr<TDBList<TPhoto>> TDBClientPhoto::GetAll() {
    return CallList<TPhoto>(kGetAll, {});
}
