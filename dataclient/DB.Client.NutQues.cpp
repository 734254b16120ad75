#include "DB.Client.NutQues.h"

namespace NutQuesOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutQues::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutQues::StaticMeta};

}  // namespace NutQuesOps

const TDBClientClass& TDBClientNutQues::ClientClass() {
    static const TDBClientClass k{"TDBClientNutQues", "TSMNutQues",
                                 {&NutQuesOps::kGet, &NutQuesOps::kSaveUpdate, &NutQuesOps::kDelete, &NutQuesOps::kGetBy},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutQues>()); }};
    return k;
}

TNutQues* TDBClientNutQues::Get(qint32 Id, bool Detailed) {
    return CallObject<TNutQues>(NutQuesOps::kGet, {Id, Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNutQues::SaveUpdate(const TNutQues* DBObject) {
    return CallResponse(NutQuesOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutQues::Delete(const TNutQues* DBObject) {
    return CallResponse(NutQuesOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutQues>> TDBClientNutQues::GetBy(qint32 aMemberId) {
    return CallList<TNutQues>(NutQuesOps::kGetBy, {aMemberId});
}
