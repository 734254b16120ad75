/*
 * Binds the typed methods of TDBClientNutTMbr to constants that describe remote operations by
 * name, parameters and result. A method picks its constant, packs its arguments in the order of
 * Params and leaves the call to a base-class helper. ClientClass gathers the same constants, with
 * a factory, into one description of the client.
 */
#include "DB.Client.NutTMbr.h"

namespace NutTMbrOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TNutTMbr::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetBy{.Name = "GetBy", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TNutTMbr::StaticMeta};

}  // namespace NutTMbrOps

const TDBClientClass& TDBClientNutTMbr::ClientClass() {
    // Built once, on the first call. It keeps the addresses of the operations, so they must have
    // static storage.
    static const TDBClientClass k{"TDBClientNutTMbr", "TSMNutTMbr",
                                 {&NutTMbrOps::kGet, &NutTMbrOps::kSaveUpdate, &NutTMbrOps::kDelete, &NutTMbrOps::kGetBy},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutTMbr>()); }};
    return k;
}

TNutTMbr* TDBClientNutTMbr::Get(qint32 Id, bool Detailed) {
    // The template argument repeats the ResultClass of kGet. The compiler does not tie the two
    // together, so change them as a pair.
    return CallObject<TNutTMbr>(NutTMbrOps::kGet, {Id, Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNutTMbr::SaveUpdate(const TNutTMbr* DBObject) {
    return CallResponse(NutTMbrOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutTMbr::Delete(const TNutTMbr* DBObject) {
    return CallResponse(NutTMbrOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutTMbr>> TDBClientNutTMbr::GetBy(qint32 aMemberId) {
    return CallList<TNutTMbr>(NutTMbrOps::kGetBy, {aMemberId});
}
