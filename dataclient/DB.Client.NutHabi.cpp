#include "DB.Client.NutHabi.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutHabi::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllByMember{.Name = "GetAllByMember", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutHabi::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientNutHabi::ClientClass() {
    static const TDBClientClass k{"TDBClientNutHabi", "TSMNutHabi",
                                 {&kGet, &kSaveUpdate, &kDelete, &kGetAllByMember},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutHabi>()); }};
    return k;
}

TNutHabi* TDBClientNutHabi::Get(qint32 Id, bool Detailed) {
    return CallObject<TNutHabi>(kGet, {Id, Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNutHabi::SaveUpdate(const TNutHabi* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutHabi::Delete(const TNutHabi* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutHabi>> TDBClientNutHabi::GetAllByMember(qint32 aMemberId) {
    return CallList<TNutHabi>(kGetAllByMember, {aMemberId});
}
