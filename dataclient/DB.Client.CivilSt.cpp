/*
 * Reads, saves and deletes civil states on the TSMCivilSt server class. Each method pairs one
 * operation constant with its arguments and leaves the call and the decoding to the inherited Call
 * functions.
 */
#include "DB.Client.CivilSt.h"

namespace CivilStOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TCivilSt::StaticMeta};
// List, not CallerList: the method uses CallList and returns a bare unique_ptr to the list,
// without an arena of its own.
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TCivilSt::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace CivilStOps

const TDBClientClass& TDBClientCivilSt::ClientClass() {
    // Built once, on first use; the pointers refer to the constants above, which live as long as
    // the program.
    static const TDBClientClass k{"TDBClientCivilSt", "TSMCivilSt",
                                 {&CivilStOps::kGet, &CivilStOps::kGetAll, &CivilStOps::kSaveUpdate, &CivilStOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCivilSt>()); }};
    return k;
}

TCivilSt* TDBClientCivilSt::Get(qint32 Id) {
    return CallObject<TCivilSt>(CivilStOps::kGet, {Id});
}

std::unique_ptr<TDBList<TCivilSt>> TDBClientCivilSt::GetAll() {
    return CallList<TCivilSt>(CivilStOps::kGetAll, {});
}

// The record is passed as const, so results of the save are reported only in the returned
// response.
std::unique_ptr<TSysResponseTest> TDBClientCivilSt::SaveUpdate(const TCivilSt* DBObject) {
    return CallResponse(CivilStOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientCivilSt::Delete(const TCivilSt* DBObject) {
    return CallResponse(CivilStOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
