/*
 * Reads, saves and deletes event types through the server class TSMEventTp, and builds narrower
 * lists on the client. Four operations share the server's GetAll with a fixed flag in place of a
 * caller's argument. Two of them, the lists for editing, then drop categories locally with
 * RemoveWhere before handing the list on. Their descriptors carry a Body that leads back to the
 * typed method, so that the local filtering is not skipped when the call comes in through the
 * descriptor.
 */
#include "DB.Client.EventTp.h"

namespace {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TEventTp::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"aJustEnabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TEventTp::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
// Has no parameters of its own; Sends supplies the constant false for the aJustEnabled of GetAll,
// so the result is not limited to enabled types.
const TDBClientOp kGetAllForGenericSearch{.Name = "GetAllForGenericSearch", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TEventTp::StaticMeta, .ServerMethod = "GetAll", .Sends = {TDBClientSend::C(false)}};
const TDBClientOp kGetAllEnabled{.Name = "GetAllEnabled", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TEventTp::StaticMeta, .ServerMethod = "GetAll", .Sends = {TDBClientSend::C(true)}};
// The caller's aWithoutPTSession is not what the server receives: Sends puts the constant true in
// its place, and the flag acts only in the typed method's filter.
const TDBClientOp kGetAllForEdit{.Name = "GetAllForEdit", .Params = {{"aWithoutPTSession", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TEventTp::StaticMeta, .ServerMethod = "GetAll", .Sends = {TDBClientSend::C(true)}, .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientEventTp>(c).GetAllForEdit(DBArg<bool>(a, 0))); }};
const TDBClientOp kGetAllForEditForProspec{.Name = "GetAllForEditForProspec", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TEventTp::StaticMeta, .ServerMethod = "GetAll", .Sends = {TDBClientSend::C(true)}, .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientEventTp>(c).GetAllForEditForProspec()); }};

}  // namespace

const TDBClientClass& TDBClientEventTp::ClientClass() {
    static const TDBClientClass k{"TDBClientEventTp", "TSMEventTp",
                                 {&kGet, &kGetAll, &kSaveUpdate, &kDelete, &kGetAllForGenericSearch, &kGetAllEnabled, &kGetAllForEdit, &kGetAllForEditForProspec},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientEventTp>()); }};
    return k;
}

TEventTp* TDBClientEventTp::Get(qint32 Id) {
    return CallObject<TEventTp>(kGet, {Id});
}

std::unique_ptr<TDBList<TEventTp>> TDBClientEventTp::GetAll(bool aJustEnabled) {
    return CallList<TEventTp>(kGetAll, {aJustEnabled});
}

std::unique_ptr<TSysResponseTest> TDBClientEventTp::SaveUpdate(const TEventTp* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientEventTp::Delete(const TEventTp* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TEventTp>> TDBClientEventTp::GetAllForGenericSearch() {
    return CallList<TEventTp>(kGetAllForGenericSearch, {});
}

std::unique_ptr<TDBList<TEventTp>> TDBClientEventTp::GetAllEnabled() {
    return CallList<TEventTp>(kGetAllEnabled, {});
}

namespace {

// A null entry counts as category 0, the same value as kNone. Neither filter below drops 0, so
// such entries stay in the list.
qint32 CategoryOf(const TEventTp* aEventTp) { return aEventTp ? aEventTp->EventCategoryId().ValueOrDefault() : 0; }

// Walks from the last entry to the first and takes out every entry that aDrop
// picks. The entities stay with the serializer that decoded them.
template <typename TPred>
void RemoveWhere(TDBList<TEventTp>& aList, TPred aDrop) {
    // Going backwards keeps the indexes still to be visited valid after a removal. With categories
    // 16, 17, 0, a forward walk would remove 16 at index 0, 17 would slide into its place, and
    // index 1 would skip it.
    for (qsizetype i = aList.Count() - 1; i >= 0; --i) {
        TEventTp* item = aList.At(i);
        if (aDrop(CategoryOf(item))) aList.Remove(item);
    }
}

// These values are compared with EventCategoryId as it arrives from the server, so they must match
// the stored categories and cannot be renumbered here alone.
constexpr qint32 kNone = 0, kPTSession = 9, kFollowUp = 10, kBirthday = 14, kAvailable = 16, kScheduleClassReadOnly = 17;

}  // namespace

std::unique_ptr<TDBList<TEventTp>> TDBClientEventTp::GetAllForEdit(bool aWithoutPTSession) {
    auto list = CallList<TEventTp>(kGetAllForEdit, {aWithoutPTSession});
    // A server that answers no list gives an empty one: the editors fill a combo from it.
    if (!list) return std::make_unique<TDBList<TEventTp>>();
    // Categories 0, 9, 10, 16, 17 become 0, 10 when aWithoutPTSession is true and 0, 9, 10 when it
    // is false. This filter names what to drop, so a category it does not know is kept.
    RemoveWhere(*list, [aWithoutPTSession](qint32 c) {
        return c == kAvailable || c == kScheduleClassReadOnly || (aWithoutPTSession && c == kPTSession);
    });
    return list;
}

std::unique_ptr<TDBList<TEventTp>> TDBClientEventTp::GetAllForEditForProspec() {
    auto list = CallList<TEventTp>(kGetAllForEditForProspec, {});
    if (!list) return std::make_unique<TDBList<TEventTp>>();
    // Names what to keep, the reverse of GetAllForEdit: categories 0, 9, 10, 14, 16 become 0, 10,
    // 14, and a newly added category stays hidden until it is listed here.
    RemoveWhere(*list, [](qint32 c) { return c != kNone && c != kFollowUp && c != kBirthday; });
    return list;
}
