#include "DB.Client.NutPMbr.h"

namespace NutPMbrOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutPMbr::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kSaveUpdateAndSendNotify{.Name = "SaveUpdateAndSendNotify", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllByMember{.Name = "GetAllByMember", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutPMbr::StaticMeta};
const TDBClientOp kGetValid{.Name = "GetValid", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutPMbr::StaticMeta};
const TDBClientOp kGetExpired{.Name = "GetExpired", .Params = {{"aClubId", TDBArgKind::Int32}, {"aMaxDay", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutPMbr::StaticMeta};
const TDBClientOp kGetCreated{.Name = "GetCreated", .Params = {{"aClubId", TDBArgKind::Int32}, {"aMaxDay", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutPMbr::StaticMeta};
const TDBClientOp kGetAllNutPMbr{.Name = "GetAllNutPMbr", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterNutPMbrDate", TDBArgKind::Int32}, {"aNutPlanAssignedStatus", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutPMbrView::StaticMeta};
const TDBClientOp kGetCountAllNutPMbr{.Name = "GetCountAllNutPMbr", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aMemberId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aFilterNutPMbrDate", TDBArgKind::Int32}, {"aNutPlanAssignedStatus", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};

}  // namespace NutPMbrOps

const TDBClientClass& TDBClientNutPMbr::ClientClass() {
    static const TDBClientClass k{"TDBClientNutPMbr", "TSMNutPMbr",
                                 {&NutPMbrOps::kGet, &NutPMbrOps::kSaveUpdate, &NutPMbrOps::kSaveUpdateAndSendNotify, &NutPMbrOps::kDelete, &NutPMbrOps::kGetAllByMember, &NutPMbrOps::kGetValid, &NutPMbrOps::kGetExpired, &NutPMbrOps::kGetCreated, &NutPMbrOps::kGetAllNutPMbr, &NutPMbrOps::kGetCountAllNutPMbr},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutPMbr>()); }};
    return k;
}

TNutPMbr* TDBClientNutPMbr::Get(qint32 Id, bool Detailed) {
    return CallObject<TNutPMbr>(NutPMbrOps::kGet, {Id, Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNutPMbr::SaveUpdate(const TNutPMbr* DBObject) {
    return CallResponse(NutPMbrOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutPMbr::SaveUpdateAndSendNotify(const TNutPMbr* DBObject) {
    return CallResponse(NutPMbrOps::kSaveUpdateAndSendNotify, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutPMbr::Delete(const TNutPMbr* DBObject) {
    return CallResponse(NutPMbrOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutPMbr>> TDBClientNutPMbr::GetAllByMember(qint32 aMemberId, bool aDetailed) {
    return CallList<TNutPMbr>(NutPMbrOps::kGetAllByMember, {aMemberId, aDetailed});
}

std::unique_ptr<TDBList<TNutPMbr>> TDBClientNutPMbr::GetValid(qint32 aMemberId, bool aDetailed) {
    return CallList<TNutPMbr>(NutPMbrOps::kGetValid, {aMemberId, aDetailed});
}

std::unique_ptr<TDBList<TNutPMbr>> TDBClientNutPMbr::GetExpired(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId) {
    return CallList<TNutPMbr>(NutPMbrOps::kGetExpired, {aClubId, aMaxDay, aNutrioId});
}

std::unique_ptr<TDBList<TNutPMbr>> TDBClientNutPMbr::GetCreated(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId) {
    return CallList<TNutPMbr>(NutPMbrOps::kGetCreated, {aClubId, aMaxDay, aNutrioId});
}

std::unique_ptr<TDBList<TNutPMbrView>> TDBClientNutPMbr::GetAllNutPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutPMbrDate, qint32 aNutPlanAssignedStatus, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallList<TNutPMbrView>(NutPMbrOps::kGetAllNutPMbr, {aMemberFilter, aMemberId, aNutrioId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterNutPMbrDate, aNutPlanAssignedStatus, aNumberOfRecords, aPageIndex, aTagNames, aTagOperator, aTagExclude});
}

qint32 TDBClientNutPMbr::GetCountAllNutPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutPMbrDate, qint32 aNutPlanAssignedStatus, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallScalar<qint32>(NutPMbrOps::kGetCountAllNutPMbr, {aMemberFilter, aMemberId, aNutrioId, aClubId, aCompanyId, aBeginDate, aEndDate, aFilterNutPMbrDate, aNutPlanAssignedStatus, aTagNames, aTagOperator, aTagExclude});
}
