/*
 * Offers delete, fetch, search and save for TSeason records, each method sending its arguments
 * with a matching SeasonOps descriptor to the server class TSMSeason.
 */
#include "DB.Client.Season.h"

namespace SeasonOps {

const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TSeason::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TSeason::StaticMeta};
// The third initialiser of aDescription is true, whereas aRemarks in SessioXOps::kSetRemarks, also
// a String, leaves it out. The two texts are therefore declared differently, and the flag should
// not be dropped or copied without checking how the text has to be sent.
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TSeason::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};

}  // namespace SeasonOps

const TDBClientClass& TDBClientSeason::ClientClass() {
    // One shared instance, created on the first call, that ties the five descriptors to the server
    // class and to a factory for new clients.
    static const TDBClientClass k{"TDBClientSeason", "TSMSeason",
                                 {&SeasonOps::kDelete, &SeasonOps::kGet, &SeasonOps::kGetAll, &SeasonOps::kGetByDescription, &SeasonOps::kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSeason>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientSeason::Delete(const TSeason* DBObject) {
    return CallResponse(SeasonOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TSeason* TDBClientSeason::Get(qint32 Id) {
    return CallObject<TSeason>(SeasonOps::kGet, {Id});
}

std::unique_ptr<TDBList<TSeason>> TDBClientSeason::GetAll() {
    return CallList<TSeason>(SeasonOps::kGetAll, {});
}

std::unique_ptr<TDBList<TSeason>> TDBClientSeason::GetByDescription(const QString& aDescription) {
    // The text is passed on exactly as the caller gave it; any treatment follows from the
    // descriptor.
    return CallList<TSeason>(SeasonOps::kGetByDescription, {aDescription});
}

std::unique_ptr<TSysResponseTest> TDBClientSeason::SaveUpdate(const TSeason* DBObject) {
    return CallResponse(SeasonOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
