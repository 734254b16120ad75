/*
 * Sends the calls on TSessioX records to the server class TSMSessioX: searches, state changes such
 * as confirm, cancel and schedule, and paged lists for mobile use. Each method forwards its
 * arguments unchanged, in the order of Params, with its own SessioXOps descriptor. The result kind
 * decides the helper: CallList, CallObject, CallResponse, CallScalar, or CallOwned for
 * CallerObject. State changes answer with a response and do not return the changed record, so a
 * caller who needs its new state has to fetch it again.
 */
#include "DB.Client.SessioX.h"

namespace SessioXOps {

const TDBClientOp kTake{.Name = "Take", .Params = {{"aSessioXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// The two dates come second and third, after the Int32 date filter, and the other filters are
// Int32 as well. Status and state are separate parameters: aSessioXStatusId is sixth and
// aSessioXStateFilter is last.
const TDBClientOp kGetAllSessioX{.Name = "GetAllSessioX", .Params = {{"aSessioXDateFilter", TDBArgKind::Int32}, {"aBeginSession", TDBArgKind::DateTime}, {"aEndSession", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aSessioXStatusId", TDBArgKind::Int32}, {"aPPStateId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aSessioXStateFilter", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioX::StaticMeta};
// Returns TSessioX rows like kGetAllSessioX, but the filters differ: the status, PPState and state
// filters are gone and aSessioXAdhesionsFilter closes the list. Club and company therefore move up
// from places eight and nine to six and seven.
const TDBClientOp kGetResumeSessioX{.Name = "GetResumeSessioX", .Params = {{"aSessioXDateFilter", TDBArgKind::Int32}, {"aBeginSession", TDBArgKind::DateTime}, {"aEndSession", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aSessioXAdhesionsFilter", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioX::StaticMeta};
// This descriptor and the next three have the same parameter and result type and differ only in
// Name. Using the wrong one in a method compiles and returns rows of the right type from the wrong
// query.
const TDBClientOp kGetScheduledButNotConfirmed{.Name = "GetScheduledButNotConfirmed", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioX::StaticMeta};
const TDBClientOp kGetScheduledConfirmed{.Name = "GetScheduledConfirmed", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioX::StaticMeta};
const TDBClientOp kGetNotScheduled{.Name = "GetNotScheduled", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioX::StaticMeta};
const TDBClientOp kGetConfirmed{.Name = "GetConfirmed", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioX::StaticMeta};
// The remote method is plain Get, though the client name is GetSessioX. It takes aDetailed as a
// second argument, unlike the Get calls of the other clients here, which send an id alone.
const TDBClientOp kGetSessioX{.Name = "GetSessioX", .Params = {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TSessioX::StaticMeta, .ServerMethod = "Get"};
// The client speaks of a trainer, but the remote method is EntityOwner and the parameter is
// aEntityOwnerId. The first argument is a list, so one call can cover several sessions.
const TDBClientOp kSetTrainer{.Name = "SetTrainer", .Params = {{"aSessioXIdList", TDBArgKind::List}, {"aEntityOwnerId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ServerMethod = "EntityOwner"};
const TDBClientOp kConfirm{.Name = "Confirm", .Params = {{"aSessioXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// Adds a date to what kConfirm sends; they are two remote methods, not one with an optional
// argument.
const TDBClientOp kConfirmByDate{.Name = "ConfirmByDate", .Params = {{"aSessioXId", TDBArgKind::Int32}, {"aDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kRemoveConfirmed{.Name = "RemoveConfirmed", .Params = {{"aSessioXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kCancel{.Name = "Cancel", .Params = {{"aSessioXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kRemoveCanceled{.Name = "RemoveCanceled", .Params = {{"aSessioXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// The event object stands between the session id and the warning flag. kSchedule_V2 has the same
// parameters, so only the name separates the two remote calls.
const TDBClientOp kSchedule{.Name = "Schedule", .Params = {{"aSessioXId", TDBArgKind::Int32}, {"DBObject", TDBArgKind::Object}, {"aScheduledWarning", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response};
const TDBClientOp kRemoveScheduled{.Name = "RemoveScheduled", .Params = {{"aSessioXId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// Returns the rows as a plain List; paging is in the last two arguments. The total is not part of
// this result and comes from kGetCountResumeSessioXForMobileSQL.
const TDBClientOp kGetResumeSessioXForMobileSQL{.Name = "GetResumeSessioXForMobileSQL", .Params = {{"aBeginSession", TDBArgKind::DateTime}, {"aEndSession", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aSessioXAdhesionsFilter", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioXResumeForMobileView::StaticMeta};
// Repeats the first five parameters of the list call in the same order and leaves out the paging
// pair. Scalar needs no ResultClass, as there is no object to build.
const TDBClientOp kGetCountResumeSessioXForMobileSQL{.Name = "GetCountResumeSessioXForMobileSQL", .Params = {{"aBeginSession", TDBArgKind::DateTime}, {"aEndSession", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aSessioXAdhesionsFilter", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};
const TDBClientOp kGetNotScheduledByMemberAndEntityOw{.Name = "GetNotScheduledByMemberAndEntityOw", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSessioX::StaticMeta};
const TDBClientOp kSchedule_V2{.Name = "Schedule_V2", .Params = {{"aSessioXId", TDBArgKind::Int32}, {"DBObject", TDBArgKind::Object}, {"aScheduledWarning", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response};
// Sends many ids in one request and gets one response for the whole list, where kCancel takes a
// single id.
const TDBClientOp kCancelList{.Name = "CancelList", .Params = {{"aSessioXIdList", TDBArgKind::List}}, .Result = TDBResultKind::Response};
const TDBClientOp kConfirmList{.Name = "ConfirmList", .Params = {{"aSessioXIdList", TDBArgKind::List}}, .Result = TDBResultKind::Response};
// Takes the same seven parameters as the SQL variant but returns one wrapper object instead of a
// list. The CallerObject kind goes with CallOwned and a TDBOwned return type.
const TDBClientOp kGetResumeSessioXForMobile{.Name = "GetResumeSessioXForMobile", .Params = {{"aBeginSession", TDBArgKind::DateTime}, {"aEndSession", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aSessioXAdhesionsFilter", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TSessioXResumeForMobileView::StaticMeta};
// The fifth parameter is aEntityIdOw, where kGetAllSessioX has aTrainerId, and there is no status
// or PPState filter. Club and company are thus sixth and seventh, and the paging pair comes last.
const TDBClientOp kGetAllSessioXForMobile{.Name = "GetAllSessioXForMobile", .Params = {{"aSessioXDateFilter", TDBArgKind::Int32}, {"aBeginSession", TDBArgKind::DateTime}, {"aEndSession", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aSessioXStateFilter", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TSessioXSearchForMobile::StaticMeta};
// The caller sends the remarks percent-encoded (TDBClientWktPMbr::PercentEncodeRemarks), not with the "%"-to-blank rule.
const TDBClientOp kSetRemarks{.Name = "SetRemarks", .Params = {{"aSessioXId", TDBArgKind::Int32}, {"aRemarks", TDBArgKind::String}}, .Result = TDBResultKind::Response};

}  // namespace SessioXOps

const TDBClientClass& TDBClientSessioX::ClientClass() {
    // Created on the first call and shared from then on. The list holds addresses, so it relies on
    // the descriptors staying in place for the whole run. The lambda turns the new client into a
    // pointer to its TDBClient base, which lets a caller create one without knowing the concrete
    // type.
    static const TDBClientClass k{"TDBClientSessioX", "TSMSessioX",
                                 {&SessioXOps::kTake, &SessioXOps::kGetAllSessioX, &SessioXOps::kGetResumeSessioX, &SessioXOps::kGetScheduledButNotConfirmed, &SessioXOps::kGetScheduledConfirmed, &SessioXOps::kGetNotScheduled, &SessioXOps::kGetConfirmed, &SessioXOps::kGetSessioX, &SessioXOps::kSetTrainer, &SessioXOps::kConfirm, &SessioXOps::kConfirmByDate, &SessioXOps::kRemoveConfirmed, &SessioXOps::kCancel, &SessioXOps::kRemoveCanceled, &SessioXOps::kSchedule, &SessioXOps::kRemoveScheduled, &SessioXOps::kGetResumeSessioXForMobileSQL, &SessioXOps::kGetCountResumeSessioXForMobileSQL, &SessioXOps::kGetNotScheduledByMemberAndEntityOw, &SessioXOps::kSchedule_V2, &SessioXOps::kCancelList, &SessioXOps::kConfirmList, &SessioXOps::kGetResumeSessioXForMobile, &SessioXOps::kGetAllSessioXForMobile, &SessioXOps::kSetRemarks},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSessioX>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::Take(qint32 aSessioXId) {
    return CallResponse(SessioXOps::kTake, {aSessioXId});
}

std::unique_ptr<TDBList<TSessioX>> TDBClientSessioX::GetAllSessioX(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aTrainerId, qint32 aSessioXStatusId, qint32 aPPStateId, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXStateFilter) {
    // Ten values go out by position. Swapping aBeginSession and aEndSession would compile, because
    // both are TDateTime, and nothing here compares them.
    return CallList<TSessioX>(SessioXOps::kGetAllSessioX, {aSessioXDateFilter, aBeginSession, aEndSession, aMemberId, aTrainerId, aSessioXStatusId, aPPStateId, aClubId, aCompanyId, aSessioXStateFilter});
}

std::unique_ptr<TDBList<TSessioX>> TDBClientSessioX::GetResumeSessioX(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter) {
    return CallList<TSessioX>(SessioXOps::kGetResumeSessioX, {aSessioXDateFilter, aBeginSession, aEndSession, aMemberId, aTrainerId, aClubId, aCompanyId, aSessioXAdhesionsFilter});
}

std::unique_ptr<TDBList<TSessioX>> TDBClientSessioX::GetScheduledButNotConfirmed(qint32 aMemberId) {
    return CallList<TSessioX>(SessioXOps::kGetScheduledButNotConfirmed, {aMemberId});
}

std::unique_ptr<TDBList<TSessioX>> TDBClientSessioX::GetScheduledConfirmed(qint32 aMemberId) {
    return CallList<TSessioX>(SessioXOps::kGetScheduledConfirmed, {aMemberId});
}

std::unique_ptr<TDBList<TSessioX>> TDBClientSessioX::GetNotScheduled(qint32 aMemberId) {
    return CallList<TSessioX>(SessioXOps::kGetNotScheduled, {aMemberId});
}

std::unique_ptr<TDBList<TSessioX>> TDBClientSessioX::GetConfirmed(qint32 aMemberId) {
    return CallList<TSessioX>(SessioXOps::kGetConfirmed, {aMemberId});
}

TSessioX* TDBClientSessioX::GetSessioX(qint32 aId, bool aDetailed) {
    // The result is a bare pointer, so its type says nothing about ownership, unlike the TDBOwned
    // returned by the mobile calls.
    return CallObject<TSessioX>(SessioXOps::kGetSessioX, {aId, aDetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::SetTrainer(const TDBList<TId>& aSessioXIdList, qint32 aEntityOwnerId) {
    // Passes the address of the caller's list as its TDBListBase base, without copying it here.
    // The reference means there is always a list, though it may be empty; an empty one is sent on
    // without a check.
    return CallResponse(SessioXOps::kSetTrainer, {static_cast<const TDBListBase*>(&aSessioXIdList), aEntityOwnerId});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::Confirm(qint32 aSessioXId) {
    return CallResponse(SessioXOps::kConfirm, {aSessioXId});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::ConfirmByDate(qint32 aSessioXId, TDateTime aDate) {
    // aDate is forwarded whole, including any time of day it holds.
    return CallResponse(SessioXOps::kConfirmByDate, {aSessioXId, aDate});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::RemoveConfirmed(qint32 aSessioXId) {
    return CallResponse(SessioXOps::kRemoveConfirmed, {aSessioXId});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::Cancel(qint32 aSessioXId) {
    return CallResponse(SessioXOps::kCancel, {aSessioXId});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::RemoveCanceled(qint32 aSessioXId) {
    return CallResponse(SessioXOps::kRemoveCanceled, {aSessioXId});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::Schedule(qint32 aSessioXId, const TEventView* DBObject, bool aScheduledWarning) {
    // The event is cast to TDBObject to match the Object kind of the second parameter; a null
    // event remains null.
    return CallResponse(SessioXOps::kSchedule, {aSessioXId, static_cast<const TDBObject*>(DBObject), aScheduledWarning});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::RemoveScheduled(qint32 aSessioXId) {
    return CallResponse(SessioXOps::kRemoveScheduled, {aSessioXId});
}

std::unique_ptr<TDBList<TSessioXResumeForMobileView>> TDBClientSessioX::GetResumeSessioXForMobileSQL(TDateTime aBeginSession, TDateTime aEndSession, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter, qint32 aNumberOfRecords, qint32 aPageIndex) {
    return CallList<TSessioXResumeForMobileView>(SessioXOps::kGetResumeSessioXForMobileSQL, {aBeginSession, aEndSession, aClubId, aCompanyId, aSessioXAdhesionsFilter, aNumberOfRecords, aPageIndex});
}

qint32 TDBClientSessioX::GetCountResumeSessioXForMobileSQL(TDateTime aBeginSession, TDateTime aEndSession, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter) {
    // The template argument qint32 sets the type the scalar is read as and matches the return
    // type. For a total that fits the list, pass the same dates, club, company and adhesions
    // filter to both calls.
    return CallScalar<qint32>(SessioXOps::kGetCountResumeSessioXForMobileSQL, {aBeginSession, aEndSession, aClubId, aCompanyId, aSessioXAdhesionsFilter});
}

std::unique_ptr<TDBList<TSessioX>> TDBClientSessioX::GetNotScheduledByMemberAndEntityOw(qint32 aMemberId, qint32 aEntityIdOw) {
    return CallList<TSessioX>(SessioXOps::kGetNotScheduledByMemberAndEntityOw, {aMemberId, aEntityIdOw});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::Schedule_V2(qint32 aSessioXId, const TEventView* DBObject, bool aScheduledWarning) {
    // Must name kSchedule_V2: kSchedule would accept the same arguments and compile, but call the
    // other remote method.
    return CallResponse(SessioXOps::kSchedule_V2, {aSessioXId, static_cast<const TDBObject*>(DBObject), aScheduledWarning});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::CancelList(const TDBList<TId>& aSessioXIdList) {
    // The list stays the caller's and is only read through a const pointer, so the ids are still
    // there afterwards, for instance to refresh those sessions.
    return CallResponse(SessioXOps::kCancelList, {static_cast<const TDBListBase*>(&aSessioXIdList)});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::ConfirmList(const TDBList<TId>& aSessioXIdList) {
    return CallResponse(SessioXOps::kConfirmList, {static_cast<const TDBListBase*>(&aSessioXIdList)});
}

TDBOwned<TSearchResponseForMobile_TSessioXResumeForMobileView> TDBClientSessioX::GetResumeSessioXForMobile(TDateTime aBeginSession, TDateTime aEndSession, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter, qint32 aNumberOfRecords, qint32 aPageIndex) {
    // The template type must equal the ResultClass of the descriptor, here the wrapper and not the
    // row type TSessioXResumeForMobileView.
    return CallOwned<TSearchResponseForMobile_TSessioXResumeForMobileView>(SessioXOps::kGetResumeSessioXForMobile, {aBeginSession, aEndSession, aClubId, aCompanyId, aSessioXAdhesionsFilter, aNumberOfRecords, aPageIndex});
}

TDBOwned<TSearchResponseForMobile_TSessioXSearchForMobile> TDBClientSessioX::GetAllSessioXForMobile(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aEntityIdOw, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXStateFilter, qint32 aNumberOfRecords, qint32 aPageIndex) {
    // Eight of the ten arguments are qint32. The state filter comes directly before
    // aNumberOfRecords and aPageIndex, so a value missed out earlier would shift the paging as
    // well.
    return CallOwned<TSearchResponseForMobile_TSessioXSearchForMobile>(SessioXOps::kGetAllSessioXForMobile, {aSessioXDateFilter, aBeginSession, aEndSession, aMemberId, aEntityIdOw, aClubId, aCompanyId, aSessioXStateFilter, aNumberOfRecords, aPageIndex});
}

std::unique_ptr<TSysResponseTest> TDBClientSessioX::SetRemarks(qint32 aSessioXId, const QString& aRemarks) {
    // Nothing is encoded here, so aRemarks has to arrive already percent-encoded: a remark of 50%
    // is passed in as 50%25. Encoding it again at this point would turn that into 50%2525.
    return CallResponse(SessioXOps::kSetRemarks, {aSessioXId, aRemarks});
}
