#include "DB.Client.NutMTyp.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TNutMTyp::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TNutMTyp::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TNutMTyp::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientNutMTyp::ClientClass() {
    static const TDBClientClass k{"TDBClientNutMTyp", "TSMNutMTyp",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete, &kGetByDescription},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutMTyp>()); }};
    return k;
}

TNutMTyp* TDBClientNutMTyp::Get(qint32 Id) {
    return CallObject<TNutMTyp>(kGet, {Id});
}

std::unique_ptr<TDBList<TNutMTyp>> TDBClientNutMTyp::GetAll() {
    return CallList<TNutMTyp>(kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientNutMTyp::SaveUpdate(const TNutMTyp* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutMTyp::Delete(const TNutMTyp* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutMTyp>> TDBClientNutMTyp::GetByDescription(const QString& aDescription) {
    return CallList<TNutMTyp>(kGetByDescription, {aDescription});
}
