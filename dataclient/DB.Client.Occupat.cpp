/*
 * Reads and saves TOccupat records through three described operations, with each method passing
 * its constant and arguments to a base-class helper. ClientClass publishes the same three.
 */
#include "DB.Client.Occupat.h"

namespace OccupatOps {

// The id is the sole parameter; there is no detail flag as in many sibling clients.
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TOccupat::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TOccupat::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace OccupatOps

const TDBClientClass& TDBClientOccupat::ClientClass() {
    // The static is initialised on first use, and C++ makes that initialisation thread-safe.
    static const TDBClientClass k{"TDBClientOccupat", "TSMOccupat",
                                 {&OccupatOps::kGet, &OccupatOps::kGetAll, &OccupatOps::kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientOccupat>()); }};
    return k;
}

TOccupat* TDBClientOccupat::Get(qint32 Id) {
    return CallObject<TOccupat>(OccupatOps::kGet, {Id});
}

std::unique_ptr<TDBList<TOccupat>> TDBClientOccupat::GetAll() {
    return CallList<TOccupat>(OccupatOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientOccupat::SaveUpdate(const TOccupat* DBObject) {
    // DBObject is const, so the outcome is read from the returned response, not from the record.
    return CallResponse(OccupatOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
