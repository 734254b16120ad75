#include "DB.Client.Prospec.h"

namespace {

using K = TDBArgKind;
using R = TDBResultKind;

const TDBClientOp kGet{"Get", {{"Id", K::Int32}, {"aDetailed", K::Boolean}}, R::Object, &TProspec::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", K::Object}}, R::Response};
const TDBClientOp kDelete{"Delete", {{"DBObject", K::Object}}, R::Response};
const TDBClientOp kGetAllByGenericFilter{"GetAllByGenericFilter",
                                         {{"aProspecFilter", K::String, true},
                                          {"aSearchColumnForProspecId", K::Int32},
                                          {"aCompanyId", K::Int32},
                                          {"aClubId", K::Int32},
                                          {"aSalemanId", K::Int32},
                                          {"aProspectStatusId", K::Int32},
                                          {"aStageId", K::Int32},
                                          {"aStatusRIdS", K::Int32},
                                          {"aStatusRIdC", K::Int32},
                                          {"aDisabled", K::Boolean},
                                          {"aNumberOfRecords", K::Int32},
                                          {"aPageIndex", K::Int32},
                                          {"aSortByList", K::List},
                                          {"aProspectDate", K::Int32},
                                          {"aStartDate", K::DateTime},
                                          {"aEndDate", K::DateTime}},
                                         R::List, &TProspec::StaticMeta};
const TDBClientOp kGetCountAllByGenericFilter{"GetCountAllByGenericFilter",
                                              {{"aProspecFilter", K::String, true},
                                               {"aSearchColumnForProspecId", K::Int32},
                                               {"aCompanyId", K::Int32},
                                               {"aClubId", K::Int32},
                                               {"aSalemanId", K::Int32},
                                               {"aProspectStatusId", K::Int32},
                                               {"aStageId", K::Int32},
                                               {"aStatusRIdS", K::Int32},
                                               {"aStatusRIdC", K::Int32},
                                               {"aDisabled", K::Boolean},
                                               {"aProspectDate", K::Int32},
                                               {"aStartDate", K::DateTime},
                                               {"aEndDate", K::DateTime}},
                                              R::Scalar};
const TDBClientOp kSetOpen{"SetOpen", {{"aProspecId", K::Int32}}, R::Response};
const TDBClientOp kSetLost{"SetLost", {{"aProspecId", K::Int32}, {"aStatusRId", K::Int32}}, R::Response};
const TDBClientOp kSetWin{"SetWin", {{"aProspecId", K::Int32}}, R::Response};
const TDBClientOp kSetSaleManOnProspec{"SetSaleManOnProspec", {{"aProspecIdList", K::List}, {"aSaleManId", K::Int32}},
                                       R::Response};
const TDBClientOp kGetProspectId{"GetProspectId", {{"aCustomId", K::Int32}}, R::Scalar};
const TDBClientOp kImportProspec{"ImportProspec",
                                 {{"aClubId", K::Int32},
                                  {"aSaleManId", K::Int32},
                                  {"aStatusRId", K::Int32},
                                  {"aProspecForImportList", K::List}},
                                 R::Response};
const TDBClientOp kUpdateStatusAndStage{"UpdateStatusAndStage",
                                        {{"aStatusRIdC", K::Int32},
                                         {"aProspectStatusId", K::Int32},
                                         {"aProspectStageId", K::Int32},
                                         {"aProspecIdList", K::List}},
                                        R::Response};
const TDBClientOp kSaveUpdateV2{"SaveUpdateV2", {{"DBObject", K::Object}}, R::Response};

const TDBObject* Obj(const TDBObject* aObject) { return aObject; }
const TDBListBase* Lst(const TDBListBase& aList) { return &aList; }

}  // namespace

const TDBClientClass& TDBClientProspec::ClientClass() {
    static const TDBClientClass k{
        "TDBClientProspec", "TSMProspec",
        {&kGet, &kSaveUpdate, &kDelete, &kGetAllByGenericFilter, &kGetCountAllByGenericFilter, &kSetOpen, &kSetLost,
         &kSetWin, &kSetSaleManOnProspec, &kGetProspectId, &kImportProspec, &kUpdateStatusAndStage, &kSaveUpdateV2},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientProspec>()); }};
    return k;
}

TProspec* TDBClientProspec::Get(qint32 Id, bool aDetailed) { return CallObject<TProspec>(kGet, {Id, aDetailed}); }

std::unique_ptr<TSysResponseTest> TDBClientProspec::SaveUpdate(const TProspec* DBObject) {
    return CallResponse(kSaveUpdate, {Obj(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientProspec::Delete(const TProspec* DBObject) {
    return CallResponse(kDelete, {Obj(DBObject)});
}

std::unique_ptr<TDBList<TProspec>> TDBClientProspec::GetAllByGenericFilter(
    const QString& aProspecFilter, qint32 aSearchColumnForProspecId, qint32 aCompanyId, qint32 aClubId,
    qint32 aSalemanId, qint32 aProspectStatusId, qint32 aStageId, qint32 aStatusRIdS, qint32 aStatusRIdC,
    bool aDisabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList,
    qint32 aProspectDate, TDateTime aStartDate, TDateTime aEndDate) {
    return CallList<TProspec>(kGetAllByGenericFilter,
                              {aProspecFilter, aSearchColumnForProspecId, aCompanyId, aClubId, aSalemanId,
                               aProspectStatusId, aStageId, aStatusRIdS, aStatusRIdC, aDisabled, aNumberOfRecords,
                               aPageIndex, Lst(aSortByList), aProspectDate, aStartDate, aEndDate});
}

qint32 TDBClientProspec::GetCountAllByGenericFilter(const QString& aProspecFilter, qint32 aSearchColumnForProspecId,
                                                    qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId,
                                                    qint32 aProspectStatusId, qint32 aStageId, qint32 aStatusRIdS,
                                                    qint32 aStatusRIdC, bool aDisabled, qint32 aProspectDate,
                                                    TDateTime aStartDate, TDateTime aEndDate) {
    return CallScalar<qint32>(kGetCountAllByGenericFilter,
                              {aProspecFilter, aSearchColumnForProspecId, aCompanyId, aClubId, aSalemanId,
                               aProspectStatusId, aStageId, aStatusRIdS, aStatusRIdC, aDisabled, aProspectDate,
                               aStartDate, aEndDate});
}

std::unique_ptr<TSysResponseTest> TDBClientProspec::SetOpen(qint32 aProspecId) {
    return CallResponse(kSetOpen, {aProspecId});
}

std::unique_ptr<TSysResponseTest> TDBClientProspec::SetLost(qint32 aProspecId, qint32 aStatusRId) {
    return CallResponse(kSetLost, {aProspecId, aStatusRId});
}

std::unique_ptr<TSysResponseTest> TDBClientProspec::SetWin(qint32 aProspecId) { return CallResponse(kSetWin, {aProspecId}); }

std::unique_ptr<TSysResponseTest> TDBClientProspec::SetSaleManOnProspec(const TDBList<TId>& aProspecIdList,
                                                                        qint32 aSaleManId) {
    return CallResponse(kSetSaleManOnProspec, {Lst(aProspecIdList), aSaleManId});
}

qint32 TDBClientProspec::GetProspectId(qint32 aCustomId) { return CallScalar<qint32>(kGetProspectId, {aCustomId}); }

std::unique_ptr<TSysResponseTest> TDBClientProspec::ImportProspec(
    qint32 aClubId, qint32 aSaleManId, qint32 aStatusRId, const TDBList<TProspecForImport>& aProspecForImportList) {
    return CallResponse(kImportProspec, {aClubId, aSaleManId, aStatusRId, Lst(aProspecForImportList)});
}

std::unique_ptr<TSysResponseTest> TDBClientProspec::UpdateStatusAndStage(qint32 aStatusRIdC, qint32 aProspectStatusId,
                                                                         qint32 aProspectStageId,
                                                                         const TDBList<TId>& aProspecIdList) {
    return CallResponse(kUpdateStatusAndStage, {aStatusRIdC, aProspectStatusId, aProspectStageId, Lst(aProspecIdList)});
}

std::unique_ptr<TSysResponseTest> TDBClientProspec::SaveUpdateV2(const TProspec* DBObject) {
    return CallResponse(kSaveUpdateV2, {Obj(DBObject)});
}
