/*
 * Sends typed calls for FAsst records to the server class TSMFAsst: saving, deleting, importing
 * and several kinds of search. The descriptors fix the parameter order and the result kind, and
 * the methods pass their arguments in exactly that order. The paged search, its count and its
 * mobile form share one long set of filters, so a change to a filter usually has to be made in all
 * three descriptors and methods. ClientClass publishes the descriptors with a factory for the
 * client.
 */
#include "DB.Client.FAsst.h"

namespace FAsstOps {

// ResultClass is null although a response is expected; the method's CallResponse still returns a
// TSysResponseTest. The second parameter goes beside the entity and is not part of it.
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}, {"aSendNotify", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TFAsst::StaticMeta};
// The middle parameter is an Int32, not a date or a flag, and the result is a list even though the
// name speaks of one assessment.
const TDBClientOp kGetLastAssessment{.Name = "GetLastAssessment", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aLastAssesment", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TFAsst::StaticMeta};
// Calls GetBy2 on the server. Renaming the client method leaves the call intact as long as
// ServerMethod is kept.
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TFAsst::StaticMeta, .ServerMethod = "GetBy2"};
// The server name is spelled GetAllFasst, with a small "a", so ServerMethod is set even though the
// names differ only in case. Rows are TFAsstView, not full TFAsst entities.
const TDBClientOp kGetAllFAsst{.Name = "GetAllFAsst", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterFAsstDate", TDBArgKind::Int32}, {"aAssessmentAssigned", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TFAsstView::StaticMeta, .ServerMethod = "GetAllFasst"};
// Has the filters of GetAllFAsst without aNumberOfRecords and aPageIndex, so 12 parameters instead
// of 14. From the tenth on the positions differ: aTagNames is tenth here and twelfth there.
const TDBClientOp kGetCountAllFAsst{.Name = "GetCountAllFAsst", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterFAsstDate", TDBArgKind::Int32}, {"aAssessmentAssigned", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetMeasuresBetweenDates{.Name = "GetMeasuresBetweenDates", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::List, .ResultClass = &TFAsst::StaticMeta};
// An import may take up to an hour.
const TDBClientOp kImportFAsst{.Name = "ImportFAsst", .Params = {{"aMemberForImportList", TDBArgKind::List}}, .Result = TDBResultKind::Response, .ResultClass = nullptr, .TimeoutMs = 3600000};
// Takes the same 14 parameters as kGetAllFAsst, but the answer is one response object and not a
// list. CallerObject goes with CallOwned in the method, which hands the object over to the caller.
const TDBClientOp kGetAllFAsstForMobile{.Name = "GetAllFAsstForMobile", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterFAsstDate", TDBArgKind::Int32}, {"aAssessmentAssigned", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TFAsstView::StaticMeta};

}  // namespace FAsstOps

const TDBClientClass& TDBClientFAsst::ClientClass() {
    // The table refers to the descriptors by address, so the import's longer timeout and the
    // differing server names come along with them and need no repeating here.
    static const TDBClientClass k{"TDBClientFAsst", "TSMFAsst",
                                 {&FAsstOps::kSaveUpdate, &FAsstOps::kDelete, &FAsstOps::kGet, &FAsstOps::kGetLastAssessment, &FAsstOps::kGetBy, &FAsstOps::kGetAllFAsst, &FAsstOps::kGetCountAllFAsst, &FAsstOps::kGetMeasuresBetweenDates, &FAsstOps::kImportFAsst, &FAsstOps::kGetAllFAsstForMobile},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientFAsst>()); }};
    return k;
}

// Passes the entity as its base pointer, followed by the flag. The pointer is const and the answer
// is a separate response, so the caller's entity is not updated through this parameter.
std::unique_ptr<TSysResponseTest> TDBClientFAsst::SaveUpdate(const TFAsst* DBObject, bool aSendNotify) {
    return CallResponse(FAsstOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aSendNotify});
}

std::unique_ptr<TSysResponseTest> TDBClientFAsst::Delete(const TFAsst* DBObject) {
    return CallResponse(FAsstOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

// Returns a plain pointer, in contrast to GetAllFAsstForMobile below, whose TDBOwned result passes
// ownership. The two must not be released in the same way.
TFAsst* TDBClientFAsst::Get(qint32 Id, bool Detailed) {
    return CallObject<TFAsst>(FAsstOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TFAsst>> TDBClientFAsst::GetLastAssessment(qint32 aMemberId, qint32 aLastAssesment, bool aDetailed) {
    return CallList<TFAsst>(FAsstOps::kGetLastAssessment, {aMemberId, aLastAssesment, aDetailed});
}

std::unique_ptr<TDBList<TFAsst>> TDBClientFAsst::GetBy(qint32 aMemberId, bool aDetailed) {
    return CallList<TFAsst>(FAsstOps::kGetBy, {aMemberId, aDetailed});
}

// Several neighbouring arguments have the same type: four ids in the order member, trainer, club,
// company, then begin and end date. The compiler accepts them in the wrong order, so check a call
// against this signature.
std::unique_ptr<TDBList<TFAsstView>> TDBClientFAsst::GetAllFAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterFAsstDate, qint32 aAssessmentAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallList<TFAsstView>(FAsstOps::kGetAllFAsst, {aMemberFilter, aMemberId, aTrainerId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterFAsstDate, aAssessmentAssigned, aNumberOfRecords, aPageIndex, aTagNames, aTagOperator, aTagExclude});
}

// Returns a number directly through CallScalar<qint32>. For a count that belongs to a page of
// GetAllFAsst, pass the same filter values to both calls, since nothing here ties them together.
qint32 TDBClientFAsst::GetCountAllFAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterFAsstDate, qint32 aAssessmentAssigned, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallScalar<qint32>(FAsstOps::kGetCountAllFAsst, {aMemberFilter, aMemberId, aTrainerId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterFAsstDate, aAssessmentAssigned, aTagNames, aTagOperator, aTagExclude});
}

// Returns full TFAsst entities for one member; the two dates have the same type, so the start has
// to come first. No check of their order is made here.
std::unique_ptr<TDBList<TFAsst>> TDBClientFAsst::GetMeasuresBetweenDates(qint32 aMemberId, TDateTime aStartDate, TDateTime aEndDate) {
    return CallList<TFAsst>(FAsstOps::kGetMeasuresBetweenDates, {aMemberId, aStartDate, aEndDate});
}

// The elements are TFAsstForImport, a type of their own and not TFAsst. The list is passed as its
// untyped base, and the call may keep the caller waiting up to the descriptor's timeout of 3600000
// ms.
std::unique_ptr<TSysResponseTest> TDBClientFAsst::ImportFAsst(const TDBList<TFAsstForImport>& aMemberForImportList) {
    return CallResponse(FAsstOps::kImportFAsst, {static_cast<const TDBListBase*>(&aMemberForImportList)});
}

// The template type must stay the class named in the descriptor's ResultClass. The result is held
// in TDBOwned and not in unique_ptr, so callers cannot treat it like the list from GetAllFAsst.
TDBOwned<TSearchResponseForMobile_TFAsstView> TDBClientFAsst::GetAllFAsstForMobile(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterFAsstDate, qint32 aAssessmentAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TSearchResponseForMobile_TFAsstView>(FAsstOps::kGetAllFAsstForMobile, {aMemberFilter, aMemberId, aTrainerId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterFAsstDate, aAssessmentAssigned, aNumberOfRecords, aPageIndex, aTagNames, aTagOperator, aTagExclude});
}
