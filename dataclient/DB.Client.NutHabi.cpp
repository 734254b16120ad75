#include "DB.Client.NutHabi.h"

namespace NutHabiOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutHabi::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllByMember{.Name = "GetAllByMember", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutHabi::StaticMeta};

}  // namespace NutHabiOps

const TDBClientClass& TDBClientNutHabi::ClientClass() {
    static const TDBClientClass k{"TDBClientNutHabi", "TSMNutHabi",
                                 {&NutHabiOps::kGet, &NutHabiOps::kSaveUpdate, &NutHabiOps::kDelete, &NutHabiOps::kGetAllByMember},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutHabi>()); }};
    return k;
}

TNutHabi* TDBClientNutHabi::Get(qint32 Id, bool Detailed) {
    return CallObject<TNutHabi>(NutHabiOps::kGet, {Id, Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNutHabi::SaveUpdate(const TNutHabi* DBObject) {
    return CallResponse(NutHabiOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutHabi::Delete(const TNutHabi* DBObject) {
    return CallResponse(NutHabiOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutHabi>> TDBClientNutHabi::GetAllByMember(qint32 aMemberId) {
    return CallList<TNutHabi>(NutHabiOps::kGetAllByMember, {aMemberId});
}
