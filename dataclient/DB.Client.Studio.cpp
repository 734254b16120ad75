#include "DB.Client.Studio.h"

namespace {

const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TStudio::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TStudio::StaticMeta};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TStudio::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGetAllByClub{.Name = "GetAllByClub", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TStudio::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientStudio::ClientClass() {
    static const TDBClientClass k{"TDBClientStudio", "TSMStudio",
                                 {&kDelete, &kGet, &kGetAll, &kGetByDescription, &kSaveUpdate, &kGetAllByClub},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientStudio>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientStudio::Delete(const TStudio* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TStudio* TDBClientStudio::Get(qint32 Id) {
    return CallObject<TStudio>(kGet, {Id});
}

std::unique_ptr<TDBList<TStudio>> TDBClientStudio::GetAll() {
    return CallList<TStudio>(kGetAll, {});
}

std::unique_ptr<TDBList<TStudio>> TDBClientStudio::GetByDescription(const QString& aDescription) {
    return CallList<TStudio>(kGetByDescription, {aDescription});
}

std::unique_ptr<TSysResponseTest> TDBClientStudio::SaveUpdate(const TStudio* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TStudio>> TDBClientStudio::GetAllByClub(qint32 aClubId, qint32 aCompanyId) {
    return CallList<TStudio>(kGetAllByClub, {aClubId, aCompanyId});
}
