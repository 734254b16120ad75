#include "DB.Client.NutAsst.h"

namespace NutAsstOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutAsst::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}, {"aSendNotify", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetNutritionMeasure{.Name = "GetNutritionMeasure", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsst::StaticMeta};
const TDBClientOp kGetAllByMember{.Name = "GetAllByMember", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsst::StaticMeta};
const TDBClientOp kGetExpired{.Name = "GetExpired", .Params = {{"aClubId", TDBArgKind::Int32}, {"aMaxDay", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsst::StaticMeta};
const TDBClientOp kGetCreated{.Name = "GetCreated", .Params = {{"aClubId", TDBArgKind::Int32}, {"aMaxDay", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsst::StaticMeta};
const TDBClientOp kGetMeasuresBetweenDates{.Name = "GetMeasuresBetweenDates", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsst::StaticMeta};
const TDBClientOp kGetAllNutAsst{.Name = "GetAllNutAsst", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterNutAsstDate", TDBArgKind::Int32}, {"aNutAsstAssignedStatus", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsstView::StaticMeta};
const TDBClientOp kGetCountAllNutAsst{.Name = "GetCountAllNutAsst", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterNutAsstDate", TDBArgKind::Int32}, {"aNutAsstAssignedStatus", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
const TDBClientOp kGetLastAssessment{.Name = "GetLastAssessment", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aLastAssesment", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsst::StaticMeta};
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutAsst::StaticMeta};

}  // namespace NutAsstOps

const TDBClientClass& TDBClientNutAsst::ClientClass() {
    static const TDBClientClass k{"TDBClientNutAsst", "TSMNutAsst",
                                 {&NutAsstOps::kGet, &NutAsstOps::kSaveUpdate, &NutAsstOps::kDelete, &NutAsstOps::kGetNutritionMeasure, &NutAsstOps::kGetAllByMember, &NutAsstOps::kGetExpired, &NutAsstOps::kGetCreated, &NutAsstOps::kGetMeasuresBetweenDates, &NutAsstOps::kGetAllNutAsst, &NutAsstOps::kGetCountAllNutAsst, &NutAsstOps::kGetLastAssessment, &NutAsstOps::kGetBy},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutAsst>()); }};
    return k;
}

TNutAsst* TDBClientNutAsst::Get(qint32 Id, bool aDetailed) {
    return CallObject<TNutAsst>(NutAsstOps::kGet, {Id, aDetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNutAsst::SaveUpdate(const TNutAsst* DBObject, bool aSendNotify) {
    return CallResponse(NutAsstOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aSendNotify});
}

std::unique_ptr<TSysResponseTest> TDBClientNutAsst::Delete(const TNutAsst* DBObject) {
    return CallResponse(NutAsstOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutAsst>> TDBClientNutAsst::GetNutritionMeasure(qint32 aMemberId) {
    return CallList<TNutAsst>(NutAsstOps::kGetNutritionMeasure, {aMemberId});
}

std::unique_ptr<TDBList<TNutAsst>> TDBClientNutAsst::GetAllByMember(qint32 aMemberId) {
    return CallList<TNutAsst>(NutAsstOps::kGetAllByMember, {aMemberId});
}

std::unique_ptr<TDBList<TNutAsst>> TDBClientNutAsst::GetExpired(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId) {
    return CallList<TNutAsst>(NutAsstOps::kGetExpired, {aClubId, aMaxDay, aNutrioId});
}

std::unique_ptr<TDBList<TNutAsst>> TDBClientNutAsst::GetCreated(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId) {
    return CallList<TNutAsst>(NutAsstOps::kGetCreated, {aClubId, aMaxDay, aNutrioId});
}

std::unique_ptr<TDBList<TNutAsst>> TDBClientNutAsst::GetMeasuresBetweenDates(qint32 aMemberId, TDateTime aStartDate, TDateTime aEndDate) {
    return CallList<TNutAsst>(NutAsstOps::kGetMeasuresBetweenDates, {aMemberId, aStartDate, aEndDate});
}

std::unique_ptr<TDBList<TNutAsstView>> TDBClientNutAsst::GetAllNutAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutAsstDate, qint32 aNutAsstAssignedStatus, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallList<TNutAsstView>(NutAsstOps::kGetAllNutAsst, {aMemberFilter, aMemberId, aNutrioId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterNutAsstDate, aNutAsstAssignedStatus, aNumberOfRecords, aPageIndex, aTagNames, aTagOperator, aTagExclude});
}

qint32 TDBClientNutAsst::GetCountAllNutAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutAsstDate, qint32 aNutAsstAssignedStatus, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallScalar<qint32>(NutAsstOps::kGetCountAllNutAsst, {aMemberFilter, aMemberId, aNutrioId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterNutAsstDate, aNutAsstAssignedStatus, aTagNames, aTagOperator, aTagExclude});
}

std::unique_ptr<TDBList<TNutAsst>> TDBClientNutAsst::GetLastAssessment(qint32 aMemberId, qint32 aLastAssesment, bool aDetailed) {
    return CallList<TNutAsst>(NutAsstOps::kGetLastAssessment, {aMemberId, aLastAssesment, aDetailed});
}

std::unique_ptr<TDBList<TNutAsst>> TDBClientNutAsst::GetBy(qint32 aMemberId, bool aDetailed) {
    return CallList<TNutAsst>(NutAsstOps::kGetBy, {aMemberId, aDetailed});
}
