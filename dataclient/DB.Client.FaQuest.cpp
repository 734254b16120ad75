/*
 * Turns typed questionnaire calls into generic engine calls. A constant per operation describes
 * its name, parameters and kind of result; ClientClass gathers these with a factory, and each
 * method passes its constant and its arguments to the engine helper for that kind of result.
 */
#include "DB.Client.FaQuest.h"

namespace FaQuestOps {

// The parameter list must agree with the braces in the method below in number, order and kind: Get
// passes {Id, Detailed}, an Int32 and then a Boolean.
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TFaQuest::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetAllByMember{.Name = "GetAllByMember", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TFaQuest::StaticMeta};

}  // namespace FaQuestOps

const TDBClientClass& TDBClientFaQuest::ClientClass() {
    // Built once, on the first call, and then shared. It keeps the addresses of the operation
    // constants, which therefore have to live as long as the program.
    static const TDBClientClass k{"TDBClientFaQuest", "TSMFaQuest",
                                 {&FaQuestOps::kGet, &FaQuestOps::kSaveUpdate, &FaQuestOps::kDelete, &FaQuestOps::kGetAllByMember},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientFaQuest>()); }};
    return k;
}

TFaQuest* TDBClientFaQuest::Get(qint32 Id, bool Detailed) {
    return CallObject<TFaQuest>(FaQuestOps::kGet, {Id, Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientFaQuest::SaveUpdate(const TFaQuest* DBObject) {
    // The cast passes the base-class pointer, to match the Object kind in kSaveUpdate; a null
    // pointer stays null.
    return CallResponse(FaQuestOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientFaQuest::Delete(const TFaQuest* DBObject) {
    return CallResponse(FaQuestOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TFaQuest>> TDBClientFaQuest::GetAllByMember(qint32 aMemberId) {
    return CallList<TFaQuest>(FaQuestOps::kGetAllByMember, {aMemberId});
}
