#include "DB.Client.TaskX.h"

namespace {

// The event category of a prospect's follow-up tasks.
constexpr qint32 kFollowUpProspect = static_cast<qint32>(TEventCategory::ecFollowUpProspect);

const TDBClientOp kCountIncompletedByTrainer{.Name = "CountIncompletedByTrainer", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TTaskX::StaticMeta};
const TDBClientOp kGetAllByEntity{.Name = "GetAllByEntity", .Params = {{"aEntityIdRB", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TTaskX::StaticMeta};
const TDBClientOp kGetCompleted{.Name = "GetCompleted", .Params = {{"aClubId", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32}, {"aDays", TDBArgKind::Int32}, {"aTaskTypeId", TDBArgKind::Int32}, {"aMaxRows", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskX::StaticMeta};
const TDBClientOp kGetIncompleted{.Name = "GetIncompleted", .Params = {{"aClubId", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32}, {"aTaskTypeId", TDBArgKind::Int32}, {"aMaxRows", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskX::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kSaveUpdateV2{.Name = "SaveUpdateV2", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ServerMethod = "SaveUpdate_V2"};
const TDBClientOp kSetEntityAssignedTo{.Name = "SetEntityAssignedTo", .Params = {{"aTaskXIdList", TDBArgKind::List}, {"aEntityIdAT", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kSetTaskStatus{.Name = "SetTaskStatus", .Params = {{"aTaskXIdList", TDBArgKind::List}, {"aTaskStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kGetAllByGenericFilter{.Name = "GetAllByGenericFilter", .Params = {{"aEntityRBFilter", TDBArgKind::String, true}, {"aTaskTypeIdList", TDBArgKind::List}, {"aTaskStatusXId", TDBArgKind::Int32}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityIdRB", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aSortByList", TDBArgKind::List}}, .Result = TDBResultKind::List, .ResultClass = &TTaskX::StaticMeta};
const TDBClientOp kGetAllByGenericFilterV2{.Name = "GetAllByGenericFilterV2", .Params = {{"aEntityRBFilter", TDBArgKind::String, true}, {"aTaskTypeIdList", TDBArgKind::List}, {"aTaskXStatusId", TDBArgKind::Int32}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityIdRB", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aSortByList", TDBArgKind::List}}, .Result = TDBResultKind::List, .ResultClass = &TTaskX::StaticMeta, .ServerMethod = "GetAllByGenericFilter_V2"};
const TDBClientOp kGetCountAllByGenericFilter{.Name = "GetCountAllByGenericFilter", .Params = {{"aEntityRBFilter", TDBArgKind::String, true}, {"aTaskTypeIdList", TDBArgKind::List}, {"aTaskStatusXId", TDBArgKind::Int32}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityIdRB", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};
const TDBClientOp kGetCountAllByGenericFilterV2{.Name = "GetCountAllByGenericFilterV2", .Params = {{"aEntityRBFilter", TDBArgKind::String, true}, {"aTaskTypeIdList", TDBArgKind::List}, {"aTaskStatusXId", TDBArgKind::Int32}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityIdRB", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ServerMethod = "GetCountAllByGenericFilter_V2"};
const TDBClientOp kGetMemberDetail{.Name = "GetMemberDetail", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TMemberDetailView::StaticMeta};
const TDBClientOp kGetTaskXResumeByDate{.Name = "GetTaskXResumeByDate", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityATId", TDBArgKind::Int32}, {"aEntityTypeATId", TDBArgKind::Int32}, {"aEntityRBId", TDBArgKind::Int32}, {"aTaskStatusId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEventTpIdList", TDBArgKind::List}, {"aNumberOfLinesOnResume", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TTaskXResumeByDate::StaticMeta};
const TDBClientOp kGetTaskXResumeByStaff{.Name = "GetTaskXResumeByStaff", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityATId", TDBArgKind::Int32}, {"aEntityTypeATId", TDBArgKind::Int32}, {"aEntityRBId", TDBArgKind::Int32}, {"aTaskStatusId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEventTpIdList", TDBArgKind::List}, {"aNumberOfLinesOnResume", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TTaskXResumeByStaff::StaticMeta};
const TDBClientOp kSetTaskStatusV2{.Name = "SetTaskStatusV2", .Params = {{"aTaskXIdList", TDBArgKind::List}, {"aTaskStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ServerMethod = "SetTaskStatus_V2"};
const TDBClientOp kSetEntityAssignedToV2{.Name = "SetEntityAssignedToV2", .Params = {{"aTaskXIdList", TDBArgKind::List}, {"aEntityIdAT", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ServerMethod = "SetEntityAssignedTo_V2"};
const TDBClientOp kGetLastFollowUpProspect{.Name = "GetLastFollowUpProspect", .Params = {{"aProspectId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskXShortView::StaticMeta, .ServerMethod = "GetTaskXShortView", .Sends = {TDBClientSend::A(0), TDBClientSend::C(kFollowUpProspect), TDBClientSend::C(qint32(1))}};
const TDBClientOp kGetTaskXShortView{.Name = "GetTaskXShortView", .Params = {{"aEntityIdRB", TDBArgKind::Int32}, {"aEventCategoryId", TDBArgKind::Int32}, {"aNrOfRecords", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskXShortView::StaticMeta};
const TDBClientOp kRescheduleTaskXProspect{.Name = "RescheduleTaskXProspect", .Params = {{"aTaskXId", TDBArgKind::Int32}, {"aNewDate", TDBArgKind::DateTime}, {"aRemarks", TDBArgKind::String}}, .Result = TDBResultKind::Response};
const TDBClientOp kSetStatusDoneProspect{.Name = "SetStatusDoneProspect", .Params = {{"aTaskXId", TDBArgKind::Int32}, {"aRemarks", TDBArgKind::String}}, .Result = TDBResultKind::Response};
const TDBClientOp kGetByForMobile{.Name = "GetByForMobile", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEntityIdRB", TDBArgKind::Int32}, {"aEntityIdAT", TDBArgKind::Int32}, {"aTaskXStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskXView::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientTaskX::ClientClass() {
    static const TDBClientClass k{"TDBClientTaskX", "TSMTaskX",
                                 {&kCountIncompletedByTrainer, &kDelete, &kGet, &kGetAllByEntity, &kGetCompleted, &kGetIncompleted, &kSaveUpdate, &kSaveUpdateV2, &kSetEntityAssignedTo, &kSetTaskStatus, &kGetAllByGenericFilter, &kGetAllByGenericFilterV2, &kGetCountAllByGenericFilter, &kGetCountAllByGenericFilterV2, &kGetMemberDetail, &kGetTaskXResumeByDate, &kGetTaskXResumeByStaff, &kSetTaskStatusV2, &kSetEntityAssignedToV2, &kGetLastFollowUpProspect, &kGetTaskXShortView, &kRescheduleTaskXProspect, &kSetStatusDoneProspect, &kGetByForMobile},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTaskX>()); }};
    return k;
}

qint32 TDBClientTaskX::CountIncompletedByTrainer(qint32 aClubId, qint32 aTrainerId) {
    return CallScalar<qint32>(kCountIncompletedByTrainer, {aClubId, aTrainerId});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::Delete(const TTaskX* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TTaskX* TDBClientTaskX::Get(qint32 aId, bool aDetailed) {
    return CallObject<TTaskX>(kGet, {aId, aDetailed});
}

std::unique_ptr<TDBList<TTaskX>> TDBClientTaskX::GetAllByEntity(qint32 aEntityIdRB, bool aDetailed) {
    return CallList<TTaskX>(kGetAllByEntity, {aEntityIdRB, aDetailed});
}

std::unique_ptr<TDBList<TTaskX>> TDBClientTaskX::GetCompleted(qint32 aClubId, qint32 aEntityId, qint32 aDays, qint32 aTaskTypeId, qint32 aMaxRows) {
    return CallList<TTaskX>(kGetCompleted, {aClubId, aEntityId, aDays, aTaskTypeId, aMaxRows});
}

std::unique_ptr<TDBList<TTaskX>> TDBClientTaskX::GetIncompleted(qint32 aClubId, qint32 aEntityId, qint32 aTaskTypeId, qint32 aMaxRows) {
    return CallList<TTaskX>(kGetIncompleted, {aClubId, aEntityId, aTaskTypeId, aMaxRows});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::SaveUpdate(const TTaskX* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::SaveUpdateV2(const TTaskX* DBObject) {
    return CallResponse(kSaveUpdateV2, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::SetEntityAssignedTo(const TDBList<TId>& aTaskXIdList, qint32 aEntityIdAT) {
    return CallResponse(kSetEntityAssignedTo, {static_cast<const TDBListBase*>(&aTaskXIdList), aEntityIdAT});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::SetTaskStatus(const TDBList<TId>& aTaskXIdList, qint32 aTaskStatusId) {
    return CallResponse(kSetTaskStatus, {static_cast<const TDBListBase*>(&aTaskXIdList), aTaskStatusId});
}

std::unique_ptr<TDBList<TTaskX>> TDBClientTaskX::GetAllByGenericFilter(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskStatusXId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList) {
    return CallList<TTaskX>(kGetAllByGenericFilter, {aEntityRBFilter, static_cast<const TDBListBase*>(&aTaskTypeIdList), aTaskStatusXId, aEntityIdAT, aEntityIdRB, aEntityIdOw, aClubId, aNumberOfRecords, aPageIndex, static_cast<const TDBListBase*>(&aSortByList)});
}

std::unique_ptr<TDBList<TTaskX>> TDBClientTaskX::GetAllByGenericFilterV2(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskXStatusId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList) {
    return CallList<TTaskX>(kGetAllByGenericFilterV2, {aEntityRBFilter, static_cast<const TDBListBase*>(&aTaskTypeIdList), aTaskXStatusId, aEntityIdAT, aEntityIdRB, aEntityIdOw, aClubId, aNumberOfRecords, aPageIndex, static_cast<const TDBListBase*>(&aSortByList)});
}

qint32 TDBClientTaskX::GetCountAllByGenericFilter(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskStatusXId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId) {
    return CallScalar<qint32>(kGetCountAllByGenericFilter, {aEntityRBFilter, static_cast<const TDBListBase*>(&aTaskTypeIdList), aTaskStatusXId, aEntityIdAT, aEntityIdRB, aEntityIdOw, aClubId});
}

qint32 TDBClientTaskX::GetCountAllByGenericFilterV2(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskStatusXId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId) {
    return CallScalar<qint32>(kGetCountAllByGenericFilterV2, {aEntityRBFilter, static_cast<const TDBListBase*>(&aTaskTypeIdList), aTaskStatusXId, aEntityIdAT, aEntityIdRB, aEntityIdOw, aClubId});
}

TMemberDetailView* TDBClientTaskX::GetMemberDetail(qint32 aMemberId) {
    return CallObject<TMemberDetailView>(kGetMemberDetail, {aMemberId});
}

TDBOwnedList<TTaskXResumeByDate> TDBClientTaskX::GetTaskXResumeByDate(qint32 aCompanyId, qint32 aClubId, qint32 aEntityATId, qint32 aEntityTypeATId, qint32 aEntityRBId, qint32 aTaskStatusId, TDateTime aBeginDate, TDateTime aEndDate, const TDBList<TId>& aEventTpIdList, qint32 aNumberOfLinesOnResume) {
    return CallOwnedList<TTaskXResumeByDate>(kGetTaskXResumeByDate, {aCompanyId, aClubId, aEntityATId, aEntityTypeATId, aEntityRBId, aTaskStatusId, aBeginDate, aEndDate, static_cast<const TDBListBase*>(&aEventTpIdList), aNumberOfLinesOnResume});
}

TDBOwnedList<TTaskXResumeByStaff> TDBClientTaskX::GetTaskXResumeByStaff(qint32 aCompanyId, qint32 aClubId, qint32 aEntityATId, qint32 aEntityTypeATId, qint32 aEntityRBId, qint32 aTaskStatusId, TDateTime aBeginDate, TDateTime aEndDate, const TDBList<TId>& aEventTpIdList, qint32 aNumberOfLinesOnResume) {
    return CallOwnedList<TTaskXResumeByStaff>(kGetTaskXResumeByStaff, {aCompanyId, aClubId, aEntityATId, aEntityTypeATId, aEntityRBId, aTaskStatusId, aBeginDate, aEndDate, static_cast<const TDBListBase*>(&aEventTpIdList), aNumberOfLinesOnResume});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::SetTaskStatusV2(const TDBList<TId>& aTaskXIdList, qint32 aTaskStatusId) {
    return CallResponse(kSetTaskStatusV2, {static_cast<const TDBListBase*>(&aTaskXIdList), aTaskStatusId});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::SetEntityAssignedToV2(const TDBList<TId>& aTaskXIdList, qint32 aEntityIdAT) {
    return CallResponse(kSetEntityAssignedToV2, {static_cast<const TDBListBase*>(&aTaskXIdList), aEntityIdAT});
}

std::unique_ptr<TDBList<TTaskXShortView>> TDBClientTaskX::GetLastFollowUpProspect(qint32 aProspectId) {
    return CallList<TTaskXShortView>(kGetLastFollowUpProspect, {aProspectId});
}

std::unique_ptr<TDBList<TTaskXShortView>> TDBClientTaskX::GetTaskXShortView(qint32 aEntityIdRB, qint32 aEventCategoryId, qint32 aNrOfRecords) {
    return CallList<TTaskXShortView>(kGetTaskXShortView, {aEntityIdRB, aEventCategoryId, aNrOfRecords});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::RescheduleTaskXProspect(qint32 aTaskXId, TDateTime aNewDate, const QString& aRemarks) {
    return CallResponse(kRescheduleTaskXProspect, {aTaskXId, aNewDate, aRemarks});
}

std::unique_ptr<TSysResponseTest> TDBClientTaskX::SetStatusDoneProspect(qint32 aTaskXId, const QString& aRemarks) {
    return CallResponse(kSetStatusDoneProspect, {aTaskXId, aRemarks});
}

std::unique_ptr<TDBList<TTaskXView>> TDBClientTaskX::GetByForMobile(qint32 aCompanyId, qint32 aClubId, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdRB, qint32 aEntityIdAT, qint32 aTaskXStatusId) {
    return CallList<TTaskXView>(kGetByForMobile, {aCompanyId, aClubId, aStartDate, aEndDate, aEntityIdRB, aEntityIdAT, aTaskXStatusId});
}
