#include "DB.Client.NutMTyp.h"

namespace NutMTypOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TNutMTyp::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TNutMTyp::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TNutMTyp::StaticMeta};

}  // namespace NutMTypOps

const TDBClientClass& TDBClientNutMTyp::ClientClass() {
    static const TDBClientClass k{"TDBClientNutMTyp", "TSMNutMTyp",
                                 {&NutMTypOps::kGet, &NutMTypOps::kGetAll, &NutMTypOps::kSaveUpdate, &NutMTypOps::kDelete, &NutMTypOps::kGetByDescription},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutMTyp>()); }};
    return k;
}

TNutMTyp* TDBClientNutMTyp::Get(qint32 Id) {
    return CallObject<TNutMTyp>(NutMTypOps::kGet, {Id});
}

std::unique_ptr<TDBList<TNutMTyp>> TDBClientNutMTyp::GetAll() {
    return CallList<TNutMTyp>(NutMTypOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientNutMTyp::SaveUpdate(const TNutMTyp* DBObject) {
    return CallResponse(NutMTypOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutMTyp::Delete(const TNutMTyp* DBObject) {
    return CallResponse(NutMTypOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutMTyp>> TDBClientNutMTyp::GetByDescription(const QString& aDescription) {
    return CallList<TNutMTyp>(NutMTypOps::kGetByDescription, {aDescription});
}
