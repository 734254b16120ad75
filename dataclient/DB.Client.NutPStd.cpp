#include "DB.Client.NutPStd.h"

namespace NutPStdOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutPStd::StaticMeta};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutPStd::StaticMeta};
const TDBClientOp kGetAllByNutrio{.Name = "GetAllByNutrio", .Params = {{"aNutrioId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutPStd::StaticMeta};

}  // namespace NutPStdOps

const TDBClientClass& TDBClientNutPStd::ClientClass() {
    static const TDBClientClass k{"TDBClientNutPStd", "TSMNutPStd",
                                 {&NutPStdOps::kSaveUpdate, &NutPStdOps::kDelete, &NutPStdOps::kGet, &NutPStdOps::kGetByDescription, &NutPStdOps::kGetAllByNutrio},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutPStd>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientNutPStd::SaveUpdate(const TNutPStd* DBObject) {
    return CallResponse(NutPStdOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutPStd::Delete(const TNutPStd* DBObject) {
    return CallResponse(NutPStdOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TNutPStd* TDBClientNutPStd::Get(qint32 Id, bool aDetailed) {
    return CallObject<TNutPStd>(NutPStdOps::kGet, {Id, aDetailed});
}

std::unique_ptr<TDBList<TNutPStd>> TDBClientNutPStd::GetByDescription(const QString& aDescription, qint32 aNutrioId) {
    return CallList<TNutPStd>(NutPStdOps::kGetByDescription, {aDescription, aNutrioId});
}

std::unique_ptr<TDBList<TNutPStd>> TDBClientNutPStd::GetAllByNutrio(qint32 aNutrioId, bool aDetailed) {
    return CallList<TNutPStd>(NutPStdOps::kGetAllByNutrio, {aNutrioId, aDetailed});
}
