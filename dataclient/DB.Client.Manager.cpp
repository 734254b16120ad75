#include "DB.Client.Manager.h"

namespace ManagerOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TManager::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TManager::StaticMeta};
const TDBClientOp kGetAllView{"GetAllView", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TManagerView::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetByName{"GetByName", {{"aName", TDBArgKind::String, true}}, TDBResultKind::List, &TManagerView::StaticMeta};
const TDBClientOp kGetManagerDashBoardView_V2{.Name = "GetManagerDashBoardView_V2", .Params = {{"aManagerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TManagerDashboardView::StaticMeta, .Sends = {TDBClientSend::A(2), TDBClientSend::A(1), TDBClientSend::A(0)}};
const TDBClientOp kUpdatePhoto{"UpdatePhoto", {{"PEntityId", TDBArgKind::Int32}, {"PPhoto", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

const TDBClientOp kDeleteView{.Name = "DeleteView", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientManager>(c).DeleteView(DBArg<const TManagerView*>(a, 0))); }};

}  // namespace ManagerOps

const TDBClientClass& TDBClientManager::ClientClass() {
    static const TDBClientClass cls{"TDBClientManager", "TSMManager",
                                    {&ManagerOps::kGet, &ManagerOps::kGetAll, &ManagerOps::kGetAllView, &ManagerOps::kDelete, &ManagerOps::kSaveUpdate, &ManagerOps::kGetByName, &ManagerOps::kGetManagerDashBoardView_V2, &ManagerOps::kUpdatePhoto},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientManager>()); },
                                 {&ManagerOps::kDeleteView}};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientManager::DeleteView(const TManagerView* DBObject) {
    return DeleteViewAs<TManager>(DBObject, ManagerOps::kDelete);
}

TManager* TDBClientManager::Get(qint32 Id, bool Detailed) {
    return CallObject<TManager>(ManagerOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TManager>> TDBClientManager::GetAll() {
    return CallList<TManager>(ManagerOps::kGetAll, {});
}

std::unique_ptr<TDBList<TManagerView>> TDBClientManager::GetAllView(bool aDisabled) {
    return CallList<TManagerView>(ManagerOps::kGetAllView, {aDisabled});
}

std::unique_ptr<TSysResponseTest> TDBClientManager::Delete(const TManager* DBObject) {
    return CallResponse(ManagerOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientManager::SaveUpdate(const TManager* DBObject) {
    return CallResponse(ManagerOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TManagerView>> TDBClientManager::GetByName(const QString& aName) {
    return CallList<TManagerView>(ManagerOps::kGetByName, {aName});
}

TManagerDashboardView* TDBClientManager::GetManagerDashBoardView_V2(qint32 aManagerId, qint32 aClubId, qint32 aCompanyId) {
    return CallObject<TManagerDashboardView>(ManagerOps::kGetManagerDashBoardView_V2, {aManagerId, aClubId, aCompanyId});
}

std::unique_ptr<TSysResponseTest> TDBClientManager::UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto) {
    return CallResponse(ManagerOps::kUpdatePhoto, {PEntityId, static_cast<const TDBObject*>(PPhoto)});
}
