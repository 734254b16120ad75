#include "DB.Client.Occupat.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TOccupat::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TOccupat::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace

const TDBClientClass& TDBClientOccupat::ClientClass() {
    static const TDBClientClass k{"TDBClientOccupat", "TSMOccupat",
                                 {&kGet, &kGetAll, &kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientOccupat>()); }};
    return k;
}

TOccupat* TDBClientOccupat::Get(qint32 Id) {
    return CallObject<TOccupat>(kGet, {Id});
}

std::unique_ptr<TDBList<TOccupat>> TDBClientOccupat::GetAll() {
    return CallList<TOccupat>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientOccupat::SaveUpdate(const TOccupat* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
