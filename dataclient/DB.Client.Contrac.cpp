#include "DB.Client.Contrac.h"

namespace ContracOps {

const TDBClientOp kGetAllByEntity{.Name = "GetAllByEntity", .Params = {{"aEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TContrac::StaticMeta};
const TDBClientOp kGetAllByEntityVantor{.Name = "GetAllByEntityVantor", .Params = {{"aEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TContrac::StaticMeta};
const TDBClientOp kGet{.Name = "Get", .Params = {{"aId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TContrac::StaticMeta};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveContrac{.Name = "SaveContrac", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aAttachId", TDBArgKind::Int32}, {"aSystemDocType", TDBArgKind::Int32}, {"aUserId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kGetReportFileContrac{.Name = "GetReportFileContrac", .Params = {{"aContracId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TReportFileView::StaticMeta};
const TDBClientOp kSignContractOnApp{.Name = "SignContractOnApp", .Params = {{"aContracId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kSendDigitalContractApp{.Name = "SendDigitalContractApp", .Params = {{"aContractId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta, .ServerMethod = "SendDigitalContractAPP"};
const TDBClientOp kSendDigitalContract2{.Name = "SendDigitalContract2", .Params = {{"aContractId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};

}  // namespace ContracOps

const TDBClientClass& TDBClientContrac::ClientClass() {
    static const TDBClientClass k{"TDBClientContrac", "TSMContrac",
                                 {&ContracOps::kGetAllByEntity, &ContracOps::kGetAllByEntityVantor, &ContracOps::kGet, &ContracOps::kDelete, &ContracOps::kSaveContrac, &ContracOps::kGetReportFileContrac, &ContracOps::kSignContractOnApp, &ContracOps::kSendDigitalContractApp, &ContracOps::kSendDigitalContract2},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientContrac>()); }};
    return k;
}

std::unique_ptr<TDBList<TContrac>> TDBClientContrac::GetAllByEntity(qint32 aEntityId) {
    return CallList<TContrac>(ContracOps::kGetAllByEntity, {aEntityId});
}

std::unique_ptr<TDBList<TContrac>> TDBClientContrac::GetAllByEntityVantor(qint32 aEntityId) {
    return CallList<TContrac>(ContracOps::kGetAllByEntityVantor, {aEntityId});
}

TContrac* TDBClientContrac::Get(qint32 aId) {
    return CallObject<TContrac>(ContracOps::kGet, {aId});
}

std::unique_ptr<TSysResponseTest> TDBClientContrac::Delete(const TContrac* DBObject) {
    return CallResponse(ContracOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientContrac::SaveContrac(qint32 aEntityId, qint32 aClubId, qint32 aAttachId, qint32 aSystemDocType, qint32 aUserId) {
    return CallResponse(ContracOps::kSaveContrac, {aEntityId, aClubId, aAttachId, aSystemDocType, aUserId});
}

TReportFileView* TDBClientContrac::GetReportFileContrac(qint32 aContracId) {
    return CallObject<TReportFileView>(ContracOps::kGetReportFileContrac, {aContracId});
}

std::unique_ptr<TSysResponseTest> TDBClientContrac::SignContractOnApp(qint32 aContracId) {
    return CallResponse(ContracOps::kSignContractOnApp, {aContracId});
}

std::unique_ptr<TSysResponseTest> TDBClientContrac::SendDigitalContractApp(qint32 aContractId) {
    return CallResponse(ContracOps::kSendDigitalContractApp, {aContractId});
}

std::unique_ptr<TSysResponseTest> TDBClientContrac::SendDigitalContract2(qint32 aContractId) {
    return CallResponse(ContracOps::kSendDigitalContract2, {aContractId});
}
