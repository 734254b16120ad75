#include "DB.Client.WktPStd.h"

namespace WktPStdOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
// Takes the plan base class; the JSON carries the object's own class.
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TWktPStd::StaticMeta, .ServerMethod = "Get2"};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWktPStd::StaticMeta, .ServerMethod = "GetAll2"};
const TDBClientOp kGetAllShowOnApp{.Name = "GetAllShowOnApp", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TWktPStd::StaticMeta};
const TDBClientOp kGet3{.Name = "Get3", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TWktPStd::StaticMeta};
const TDBClientOp kGetAllWktPStdForMobile{.Name = "GetAllWktPStdForMobile", .Params = {{"aTitleFilter", TDBArgKind::String, true}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TWktPStdView::StaticMeta};

}  // namespace WktPStdOps

const TDBClientClass& TDBClientWktPStd::ClientClass() {
    static const TDBClientClass k{"TDBClientWktPStd", "TSMWktPStd",
                                 {&WktPStdOps::kSaveUpdate, &WktPStdOps::kDelete, &WktPStdOps::kGet, &WktPStdOps::kGetAll, &WktPStdOps::kGetAllShowOnApp, &WktPStdOps::kGet3, &WktPStdOps::kGetAllWktPStdForMobile},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientWktPStd>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientWktPStd::SaveUpdate(const TWktPStd* DBObject) {
    return CallResponse(WktPStdOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientWktPStd::Delete(const TWktPlan* DBObject) {
    return CallResponse(WktPStdOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TWktPStd* TDBClientWktPStd::Get(qint32 Id, bool Detailed) {
    return CallObject<TWktPStd>(WktPStdOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TWktPStd>> TDBClientWktPStd::GetAll(qint32 aClubId, qint32 aCompanyId, bool Detailed) {
    return CallList<TWktPStd>(WktPStdOps::kGetAll, {aClubId, aCompanyId, Detailed});
}

std::unique_ptr<TDBList<TWktPStd>> TDBClientWktPStd::GetAllShowOnApp(qint32 aClubId, qint32 aCompanyId, bool Detailed) {
    return CallList<TWktPStd>(WktPStdOps::kGetAllShowOnApp, {aClubId, aCompanyId, Detailed});
}

TWktPStd* TDBClientWktPStd::Get3(qint32 Id) {
    return CallObject<TWktPStd>(WktPStdOps::kGet3, {Id});
}

TDBOwned<TSearchResponseForMobile_TWktPStdView> TDBClientWktPStd::GetAllWktPStdForMobile(const QString& aTitleFilter, qint32 aClubId, qint32 aCompanyId, qint32 aNumberOfRecords, qint32 aPageIndex) {
    return CallOwned<TSearchResponseForMobile_TWktPStdView>(WktPStdOps::kGetAllWktPStdForMobile, {aTitleFilter, aClubId, aCompanyId, aNumberOfRecords, aPageIndex});
}

TWktPStd* TDBClientWktPStd::FromJson(TDBJsonSerializer& aSerializer, const TJSONValue& aValue, bool pManaged) {
    return aSerializer.FromJson<TWktPStd>(aValue, pManaged);
}
