/*
 * Sends TNotSchC operations to the server class TSMNotSchC, one for saving a record and one for a
 * list of member ids. Both go through CallResponse, with a descriptor that fixes the kind of the
 * single argument.
 */
#include "DB.Client.NotSchC.h"

namespace NotSchCOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kAddNotSchCToMemberList{.Name = "AddNotSchCToMemberList", .Params = {{"aMemberIdList", TDBArgKind::List}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};

}  // namespace NotSchCOps

const TDBClientClass& TDBClientNotSchC::ClientClass() {
    // Created on first use and then shared; it stores pointers to the two descriptors above.
    static const TDBClientClass k{"TDBClientNotSchC", "TSMNotSchC",
                                 {&NotSchCOps::kSaveUpdate, &NotSchCOps::kAddNotSchCToMemberList},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNotSchC>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientNotSchC::SaveUpdate(const TNotSchC* DBObject) {
    return CallResponse(NotSchCOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

// Only the ids travel with this call: no TNotSchC object is among the arguments. An empty list is
// passed on like any other.
std::unique_ptr<TSysResponseTest> TDBClientNotSchC::AddNotSchCToMemberList(const TDBList<TId>& aMemberIdList) {
    return CallResponse(NotSchCOps::kAddNotSchCToMemberList, {static_cast<const TDBListBase*>(&aMemberIdList)});
}
