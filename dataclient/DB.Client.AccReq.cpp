#include "DB.Client.AccReq.h"

namespace AccReqOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TAccReq::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccReq::StaticMeta};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAccess{.Name = "GetAccess", .Params = {{"aCardNumber", TDBArgKind::String, true}, {"aUniqueDeviceId", TDBArgKind::String, true}, {"aForceAccess", TDBArgKind::Int32}, {"aExpiresInSecs", TDBArgKind::Int32}, {"aAccessesForNumberOfDays", TDBArgKind::Int32}, {"aAlwaysCheckPerProdSchedule", TDBArgKind::Int32}, {"aAdvanceAccessTimeToClass", TDBArgKind::Int32}, {"aNewAccessVersion", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAccReq::StaticMeta};
const TDBClientOp kSetFingerprintVerification{.Name = "SetFingerprintVerification", .Params = {{"pCardNumber", TDBArgKind::String, true}, {"pUniqueDeviceId", TDBArgKind::String, true}, {"pFingerPrintFailed", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAccReq::StaticMeta};
const TDBClientOp kCheckPayment{.Name = "CheckPayment", .Params = {{"PEntityId", TDBArgKind::Int32}, {"PRefDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetAccessZoneAllowed{.Name = "GetAccessZoneAllowed", .Params = {{"aRefDate", TDBArgKind::DateTime}, {"aEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TAccZone::StaticMeta};
const TDBClientOp kGetScheduleAllowed{.Name = "GetScheduleAllowed", .Params = {{"aRefDate", TDBArgKind::DateTime}, {"aEntityId", TDBArgKind::Int32}, {"aAccDevId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSchedul::StaticMeta};
const TDBClientOp kGetAllBetweenDates{.Name = "GetAllBetweenDates", .Params = {{"StartDate", TDBArgKind::DateTime}, {"EndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::List, .ResultClass = &TAccReq::StaticMeta};
const TDBClientOp kGetAllBetweenDatesWithPhotos{.Name = "GetAllBetweenDatesWithPhotos", .Params = {{"StartDate", TDBArgKind::DateTime}, {"EndDate", TDBArgKind::DateTime}, {"aAccDevIdList", TDBArgKind::List}, {"MaxRows", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TAccReq::StaticMeta};
// The server takes a start and end date and a start and end time; each moment goes twice.
const TDBClientOp kGetAllForDashBoard{.Name = "GetAllForDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aAccZoneId", TDBArgKind::Int32}, {"aAccDevIdIn", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aAccReqMoveFilterId", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccReq::StaticMeta, .Sends = {TDBClientSend::A(0), TDBClientSend::A(1), TDBClientSend::A(2), TDBClientSend::A(3), TDBClientSend::A(4), TDBClientSend::A(5), TDBClientSend::A(4), TDBClientSend::A(5), TDBClientSend::A(6), TDBClientSend::A(7), TDBClientSend::A(8), TDBClientSend::A(9), TDBClientSend::A(10)}};
const TDBClientOp kGetAccessEntityDates{.Name = "GetAccessEntityDates", .Params = {{"pEntityId", TDBArgKind::Int32}, {"pStartDate", TDBArgKind::DateTime}, {"pEndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::List, .ResultClass = &TAccReq::StaticMeta};
const TDBClientOp kGetValidsOfDay{.Name = "GetValidsOfDay", .Params = {{"PRefDate", TDBArgKind::DateTime}, {"PClubId", TDBArgKind::Int32}, {"PDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccReq::StaticMeta};
const TDBClientOp kCountValidsOfDay{.Name = "CountValidsOfDay", .Params = {{"PRefDate", TDBArgKind::DateTime}, {"PClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetCountValidsOfDayByStaff{.Name = "GetCountValidsOfDayByStaff", .Params = {{"aJustCheckIn", TDBArgKind::Boolean}, {"aRefDate", TDBArgKind::DateTime}, {"aStaffId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetValidsOfDayByStaff{.Name = "GetValidsOfDayByStaff", .Params = {{"aJustCheckIn", TDBArgKind::Boolean}, {"aRefDate", TDBArgKind::DateTime}, {"aStaffId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TAccReqView2::StaticMeta};
const TDBClientOp kGetValidsOfDayByStaffForMobile{.Name = "GetValidsOfDayByStaffForMobile", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aJustCheckIn", TDBArgKind::Boolean}, {"aRefDate", TDBArgKind::DateTime}, {"aStaffId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TAccReqSearchForMobile::StaticMeta};
// The server takes the movement filter before the two dates.
const TDBClientOp kGetAccessEntriesPerDayView{.Name = "GetAccessEntriesPerDayView", .Params = {{"aClubId", TDBArgKind::Int32}, {"aAccZoneId", TDBArgKind::Int32}, {"aDeviceInId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aAccReqMoveFilterId", TDBArgKind::Int32}, {"aDashboardAccReqAccessesView", TDBArgKind::Int32}, {"aDistincAccessByDay", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccessEntriesPerDayView::StaticMeta, .Sends = {TDBClientSend::A(0), TDBClientSend::A(1), TDBClientSend::A(2), TDBClientSend::A(5), TDBClientSend::A(3), TDBClientSend::A(4), TDBClientSend::A(6), TDBClientSend::A(7)}};
const TDBClientOp kGetAccessCountByEntity{.Name = "GetAccessCountByEntity", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}, {"aDistincAccessByDay", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccessCountByEntity::StaticMeta};
const TDBClientOp kGetAccessWeekAverageByEntity{.Name = "GetAccessWeekAverageByEntity", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}, {"aDistincAccessByDay", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccessWeekAverageByEntity::StaticMeta};
const TDBClientOp kGetAccessAbsenceViewSummary{.Name = "GetAccessAbsenceViewSummary", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAccessAbsenceViewSummary::StaticMeta};
const TDBClientOp kGetAccessAbsencesView{.Name = "GetAccessAbsencesView", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aMemberStatus", TDBArgKind::Int32}, {"aNumberAbsenceDays", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TAccessAbsencesView::StaticMeta};
const TDBClientOp kGetAccessAbsencesViewBetween{.Name = "GetAccessAbsencesViewBetween", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aMemberStatus", TDBArgKind::Int32}, {"aNumberAbsenceDaysFrom", TDBArgKind::Int32}, {"aNumberAbsenceDaysTo", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccessAbsencesView::StaticMeta};
const TDBClientOp kGetAccessAbsencesViewSleepers{.Name = "GetAccessAbsencesViewSleepers", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aMemberStatus", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TAccessAbsencesView::StaticMeta};
const TDBClientOp kGetAccessAbsencesViewBetweenSleepers{.Name = "GetAccessAbsencesViewBetweenSleepers", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aMemberStatus", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAccessAbsencesView::StaticMeta};

}  // namespace AccReqOps

const TDBClientClass& TDBClientAccReq::ClientClass() {
    static const TDBClientClass k{"TDBClientAccReq", "TSMAccReq",
                                 {&AccReqOps::kGet, &AccReqOps::kGetAll, &AccReqOps::kDelete, &AccReqOps::kGetAccess, &AccReqOps::kSetFingerprintVerification, &AccReqOps::kCheckPayment, &AccReqOps::kGetAccessZoneAllowed, &AccReqOps::kGetScheduleAllowed, &AccReqOps::kGetAllBetweenDates, &AccReqOps::kGetAllBetweenDatesWithPhotos, &AccReqOps::kGetAllForDashBoard, &AccReqOps::kGetAccessEntityDates, &AccReqOps::kGetValidsOfDay, &AccReqOps::kCountValidsOfDay, &AccReqOps::kGetCountValidsOfDayByStaff, &AccReqOps::kGetValidsOfDayByStaff, &AccReqOps::kGetValidsOfDayByStaffForMobile, &AccReqOps::kGetAccessEntriesPerDayView, &AccReqOps::kGetAccessCountByEntity, &AccReqOps::kGetAccessWeekAverageByEntity, &AccReqOps::kGetAccessAbsenceViewSummary, &AccReqOps::kGetAccessAbsencesView, &AccReqOps::kGetAccessAbsencesViewBetween, &AccReqOps::kGetAccessAbsencesViewSleepers, &AccReqOps::kGetAccessAbsencesViewBetweenSleepers},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAccReq>()); }};
    return k;
}

TAccReq* TDBClientAccReq::Get(qint32 Id, bool Detailed) {
    return CallObject<TAccReq>(AccReqOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TAccReq>> TDBClientAccReq::GetAll(bool Detailed) {
    return CallList<TAccReq>(AccReqOps::kGetAll, {Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientAccReq::Delete(const TAccReq* DBObject) {
    return CallResponse(AccReqOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TAccReq* TDBClientAccReq::GetAccess(const QString& aCardNumber, const QString& aUniqueDeviceId, qint32 aForceAccess, qint32 aExpiresInSecs, qint32 aAccessesForNumberOfDays, qint32 aAlwaysCheckPerProdSchedule, qint32 aAdvanceAccessTimeToClass, qint32 aNewAccessVersion) {
    return CallObject<TAccReq>(AccReqOps::kGetAccess, {aCardNumber, aUniqueDeviceId, aForceAccess, aExpiresInSecs, aAccessesForNumberOfDays, aAlwaysCheckPerProdSchedule, aAdvanceAccessTimeToClass, aNewAccessVersion});
}

TAccReq* TDBClientAccReq::SetFingerprintVerification(const QString& pCardNumber, const QString& pUniqueDeviceId, qint32 pFingerPrintFailed) {
    return CallObject<TAccReq>(AccReqOps::kSetFingerprintVerification, {pCardNumber, pUniqueDeviceId, pFingerPrintFailed});
}

bool TDBClientAccReq::CheckPayment(qint32 PEntityId, TDateTime PRefDate) {
    return CallScalar<bool>(AccReqOps::kCheckPayment, {PEntityId, PRefDate});
}

std::unique_ptr<TDBList<TAccZone>> TDBClientAccReq::GetAccessZoneAllowed(TDateTime aRefDate, qint32 aEntityId) {
    return CallList<TAccZone>(AccReqOps::kGetAccessZoneAllowed, {aRefDate, aEntityId});
}

std::unique_ptr<TDBList<TSchedul>> TDBClientAccReq::GetScheduleAllowed(TDateTime aRefDate, qint32 aEntityId, qint32 aAccDevId) {
    return CallList<TSchedul>(AccReqOps::kGetScheduleAllowed, {aRefDate, aEntityId, aAccDevId});
}

std::unique_ptr<TDBList<TAccReq>> TDBClientAccReq::GetAllBetweenDates(TDateTime StartDate, TDateTime EndDate) {
    return CallList<TAccReq>(AccReqOps::kGetAllBetweenDates, {StartDate, EndDate});
}

std::unique_ptr<TDBList<TAccReq>> TDBClientAccReq::GetAllBetweenDatesWithPhotos(TDateTime StartDate, TDateTime EndDate, const TDBList<TId>& aAccDevIdList, qint32 MaxRows) {
    return CallList<TAccReq>(AccReqOps::kGetAllBetweenDatesWithPhotos, {StartDate, EndDate, static_cast<const TDBListBase*>(&aAccDevIdList), MaxRows});
}

std::unique_ptr<TDBList<TAccReq>> TDBClientAccReq::GetAllForDashBoard(qint32 aClubId, qint32 aAccZoneId, qint32 aAccDevIdIn, qint32 aEntityId, TDateTime aStartDate, TDateTime aEndDate, qint32 aAccReqMoveFilterId, qint32 aEntityTypeId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallList<TAccReq>(AccReqOps::kGetAllForDashBoard, {aClubId, aAccZoneId, aAccDevIdIn, aEntityId, aStartDate, aEndDate, aAccReqMoveFilterId, aEntityTypeId, aTagNames, aTagOperator, aTagExclude});
}

std::unique_ptr<TDBList<TAccReq>> TDBClientAccReq::GetAccessEntityDates(qint32 pEntityId, TDateTime pStartDate, TDateTime pEndDate) {
    return CallList<TAccReq>(AccReqOps::kGetAccessEntityDates, {pEntityId, pStartDate, pEndDate});
}

std::unique_ptr<TDBList<TAccReq>> TDBClientAccReq::GetValidsOfDay(TDateTime PRefDate, qint32 PClubId, bool PDetailed) {
    return CallList<TAccReq>(AccReqOps::kGetValidsOfDay, {PRefDate, PClubId, PDetailed});
}

qint32 TDBClientAccReq::CountValidsOfDay(TDateTime PRefDate, qint32 PClubId) {
    return CallScalar<qint32>(AccReqOps::kCountValidsOfDay, {PRefDate, PClubId});
}

qint32 TDBClientAccReq::GetCountValidsOfDayByStaff(bool aJustCheckIn, TDateTime aRefDate, qint32 aStaffId, qint32 aClubId, qint32 aEntityTypeId) {
    return CallScalar<qint32>(AccReqOps::kGetCountValidsOfDayByStaff, {aJustCheckIn, aRefDate, aStaffId, aClubId, aEntityTypeId});
}

std::unique_ptr<TDBList<TAccReqView2>> TDBClientAccReq::GetValidsOfDayByStaff(bool aJustCheckIn, TDateTime aRefDate, qint32 aStaffId, qint32 aClubId, qint32 aEntityTypeId, qint32 aNumberOfRecords, qint32 aPageIndex) {
    return CallList<TAccReqView2>(AccReqOps::kGetValidsOfDayByStaff, {aJustCheckIn, aRefDate, aStaffId, aClubId, aEntityTypeId, aNumberOfRecords, aPageIndex});
}

TDBOwned<TSearchResponseForMobile_TAccReqSearchForMobile> TDBClientAccReq::GetValidsOfDayByStaffForMobile(const QString& aMemberFilter, bool aJustCheckIn, TDateTime aRefDate, qint32 aStaffId, qint32 aClubId, qint32 aEntityTypeId, qint32 aNumberOfRecords, qint32 aPageIndex) {
    return CallOwned<TSearchResponseForMobile_TAccReqSearchForMobile>(AccReqOps::kGetValidsOfDayByStaffForMobile, {aMemberFilter, aJustCheckIn, aRefDate, aStaffId, aClubId, aEntityTypeId, aNumberOfRecords, aPageIndex});
}

std::unique_ptr<TDBList<TAccessEntriesPerDayView>> TDBClientAccReq::GetAccessEntriesPerDayView(qint32 aClubId, qint32 aAccZoneId, qint32 aDeviceInId, TDateTime aStartDate, TDateTime aEndDate, qint32 aAccReqMoveFilterId, qint32 aDashboardAccReqAccessesView, bool aDistincAccessByDay) {
    return CallList<TAccessEntriesPerDayView>(AccReqOps::kGetAccessEntriesPerDayView, {aClubId, aAccZoneId, aDeviceInId, aStartDate, aEndDate, aAccReqMoveFilterId, aDashboardAccReqAccessesView, aDistincAccessByDay});
}

std::unique_ptr<TDBList<TAccessCountByEntity>> TDBClientAccReq::GetAccessCountByEntity(qint32 aClubId, qint32 aCompanyId, TDateTime aStartDate, TDateTime aEndDate, qint32 aNumberOfRecords, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, bool aDistincAccessByDay) {
    return CallList<TAccessCountByEntity>(AccReqOps::kGetAccessCountByEntity, {aClubId, aCompanyId, aStartDate, aEndDate, aNumberOfRecords, aTagNames, aTagOperator, aTagExclude, aDistincAccessByDay});
}

std::unique_ptr<TDBList<TAccessWeekAverageByEntity>> TDBClientAccReq::GetAccessWeekAverageByEntity(qint32 aClubId, qint32 aCompanyId, TDateTime aStartDate, TDateTime aEndDate, qint32 aNumberOfRecords, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, bool aDistincAccessByDay) {
    return CallList<TAccessWeekAverageByEntity>(AccReqOps::kGetAccessWeekAverageByEntity, {aClubId, aCompanyId, aStartDate, aEndDate, aNumberOfRecords, aTagNames, aTagOperator, aTagExclude, aDistincAccessByDay});
}

TAccessAbsenceViewSummary* TDBClientAccReq::GetAccessAbsenceViewSummary(qint32 aClubId, qint32 aCompanyId) {
    return CallObject<TAccessAbsenceViewSummary>(AccReqOps::kGetAccessAbsenceViewSummary, {aClubId, aCompanyId});
}

std::unique_ptr<TDBList<TAccessAbsencesView>> TDBClientAccReq::GetAccessAbsencesView(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus, qint32 aNumberAbsenceDays) {
    return CallList<TAccessAbsencesView>(AccReqOps::kGetAccessAbsencesView, {aEntityId, aClubId, aCompanyId, aMemberStatus, aNumberAbsenceDays});
}

std::unique_ptr<TDBList<TAccessAbsencesView>> TDBClientAccReq::GetAccessAbsencesViewBetween(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus, qint32 aNumberAbsenceDaysFrom, qint32 aNumberAbsenceDaysTo, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallList<TAccessAbsencesView>(AccReqOps::kGetAccessAbsencesViewBetween, {aEntityId, aClubId, aCompanyId, aMemberStatus, aNumberAbsenceDaysFrom, aNumberAbsenceDaysTo, aTagNames, aTagOperator, aTagExclude});
}

std::unique_ptr<TDBList<TAccessAbsencesView>> TDBClientAccReq::GetAccessAbsencesViewSleepers(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus) {
    return CallList<TAccessAbsencesView>(AccReqOps::kGetAccessAbsencesViewSleepers, {aEntityId, aClubId, aCompanyId, aMemberStatus});
}

std::unique_ptr<TDBList<TAccessAbsencesView>> TDBClientAccReq::GetAccessAbsencesViewBetweenSleepers(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallList<TAccessAbsencesView>(AccReqOps::kGetAccessAbsencesViewBetweenSleepers, {aEntityId, aClubId, aCompanyId, aMemberStatus, aTagNames, aTagOperator, aTagExclude});
}
