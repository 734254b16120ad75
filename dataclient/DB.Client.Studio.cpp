/*
 * Reads, saves and deletes studios through the server class TSMStudio. Each method hands its
 * operation record and its arguments to a Call helper of the base, chosen to fit the Result kind
 * in the record: Object, List or Response.
 */
#include "DB.Client.Studio.h"

namespace StudioOps {

// The result class is left at its default, as CallResponse does not take a record type.
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TStudio::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TStudio::StaticMeta};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TStudio::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
// The club id comes before the company id, and GetAllByClub must pass them that way:
// GetAllByClub(3, 7) sends aClubId 3 and aCompanyId 7.
const TDBClientOp kGetAllByClub{.Name = "GetAllByClub", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TStudio::StaticMeta};

}  // namespace StudioOps

const TDBClientClass& TDBClientStudio::ClientClass() {
    // The first string names the client and the second the server class; the lambda makes a client
    // when only its description is at hand.
    static const TDBClientClass k{"TDBClientStudio", "TSMStudio",
                                 {&StudioOps::kDelete, &StudioOps::kGet, &StudioOps::kGetAll, &StudioOps::kGetByDescription, &StudioOps::kSaveUpdate, &StudioOps::kGetAllByClub},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientStudio>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientStudio::Delete(const TStudio* DBObject) {
    // Sends the record itself as an object rather than its id, unlike Get, which takes the id
    // alone.
    return CallResponse(StudioOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TStudio* TDBClientStudio::Get(qint32 Id) {
    return CallObject<TStudio>(StudioOps::kGet, {Id});
}

std::unique_ptr<TDBList<TStudio>> TDBClientStudio::GetAll() {
    return CallList<TStudio>(StudioOps::kGetAll, {});
}

std::unique_ptr<TDBList<TStudio>> TDBClientStudio::GetByDescription(const QString& aDescription) {
    return CallList<TStudio>(StudioOps::kGetByDescription, {aDescription});
}

std::unique_ptr<TSysResponseTest> TDBClientStudio::SaveUpdate(const TStudio* DBObject) {
    return CallResponse(StudioOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TStudio>> TDBClientStudio::GetAllByClub(qint32 aClubId, qint32 aCompanyId) {
    return CallList<TStudio>(StudioOps::kGetAllByClub, {aClubId, aCompanyId});
}
