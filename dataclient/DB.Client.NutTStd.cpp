/*
 * Turns typed calls about TNutTStd records into described remote operations. The constants state
 * the wire name, parameters and result kind, and the methods pass their arguments to the
 * base-class helper that fits that kind. ClientClass lists the same constants, so a new operation
 * needs a constant, an entry in that list and a method.
 */
#include "DB.Client.NutTStd.h"

namespace NutTStdOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutTStd::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TNutTStd::StaticMeta};
// The text is slot 0 and the id slot 1. GetByDescription fills its argument list in this same
// order.
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutTStd::StaticMeta};
const TDBClientOp kGetAllByNutrio{.Name = "GetAllByNutrio", .Params = {{"aNutrioId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNutTStd::StaticMeta};

}  // namespace NutTStdOps

const TDBClientClass& TDBClientNutTStd::ClientClass() {
    // The factory calls make_unique with no arguments, so the class must keep a default
    // constructor. Declaring another constructor in it would suppress the implicit one and break
    // this line.
    static const TDBClientClass k{"TDBClientNutTStd", "TSMNutTStd",
                                 {&NutTStdOps::kSaveUpdate, &NutTStdOps::kDelete, &NutTStdOps::kGet, &NutTStdOps::kGetAll, &NutTStdOps::kGetByDescription, &NutTStdOps::kGetAllByNutrio},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutTStd>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientNutTStd::SaveUpdate(const TNutTStd* DBObject) {
    // The record travels as its TDBObject base, to fit the Object kind of the parameter. A null
    // DBObject stays null through the cast and is handed on.
    return CallResponse(NutTStdOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutTStd::Delete(const TNutTStd* DBObject) {
    return CallResponse(NutTStdOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TNutTStd* TDBClientNutTStd::Get(qint32 Id, bool aDetailed) {
    return CallObject<TNutTStd>(NutTStdOps::kGet, {Id, aDetailed});
}

std::unique_ptr<TDBList<TNutTStd>> TDBClientNutTStd::GetAll() {
    // The empty argument list matches the empty Params of kGetAll.
    return CallList<TNutTStd>(NutTStdOps::kGetAll, {});
}

std::unique_ptr<TDBList<TNutTStd>> TDBClientNutTStd::GetByDescription(const QString& aDescription, qint32 aNutrioId) {
    return CallList<TNutTStd>(NutTStdOps::kGetByDescription, {aDescription, aNutrioId});
}

std::unique_ptr<TDBList<TNutTStd>> TDBClientNutTStd::GetAllByNutrio(qint32 aNutrioId, bool aDetailed) {
    return CallList<TNutTStd>(NutTStdOps::kGetAllByNutrio, {aNutrioId, aDetailed});
}
