/*
 * Provides the notification operations: saving, reading, counting, marking as read and scheduling
 * push messages. The descriptors sit in an unnamed namespace, so the methods use them without a
 * prefix and they can't clash with equally named constants elsewhere. Each method forwards its
 * arguments by position to the Call helper that fits the result kind, and ClientClass publishes
 * all descriptors with a factory.
 */
#include "DB.Client.Notify.h"

namespace {

using K = TDBArgKind;
using R = TDBResultKind;

// Written by position: name, parameters, result kind, then the result class if there is one.
// Left-out trailing fields take their defaults, which is why the Response and Scalar entries here
// end after the kind.
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", K::Object}}, R::Response};
const TDBClientOp kGet{"Get", {{"Id", K::Int32}, {"Detailed", K::Boolean}}, R::Object, &TNotify::StaticMeta};
// Uses field names because it also sets Sends, which no other descriptor in this file does. Naming
// the fields avoids having to spell out members that lie in between.
const TDBClientOp kGetAll{.Name = "GetAll",
                          .Params = {{"PEntityId", K::Int32}, {"Detailed", K::Boolean}},
                          .Result = R::List,
                          .ResultClass = &TNotify::StaticMeta,
                          .Sends = {TDBClientSend::A(1)}};
const TDBClientOp kGetEntityAll{"GetEntityAll",
                                {{"AEntityId", K::Int32}, {"ARefDate", K::DateTime}, {"ADetailed", K::Boolean}},
                                R::List, &TNotify::StaticMeta};
const TDBClientOp kSetRead{"SetRead", {{"Id", K::Int32}}, R::Response};
// Scalar doesn't say which type comes back. CountUnread asks for qint32 and HasNewNotity for bool,
// so the type is decided in the method alone.
const TDBClientOp kCountUnread{"CountUnread", {{"EntityId", K::Int32}}, R::Scalar};
const TDBClientOp kGetAccessAndComment{"GetAccessAndComment", {{"aEntityId", K::Int32}, {"aStatusNotify", K::Int32}},
                                       R::List, &TNotify::StaticMeta};
const TDBClientOp kGetComment{"GetComment", {{"aEntityId", K::Int32}, {"aStatusNotify", K::Int32}}, R::List,
                              &TNotify::StaticMeta};
const TDBClientOp kHasNewNotity{"HasNewNotity", {{"aEntityId", K::Int32}}, R::Scalar};
const TDBClientOp kGetAllPushNotify{"GetAllPushNotify",
                                    {{"aSendInStartDate", K::DateTime},
                                     {"aSendInEndDate", K::DateTime},
                                     {"aEntityId", K::Int32},
                                     {"aStNotifId", K::Int32},
                                     {"aClubId", K::Int32},
                                     {"aDetailed", K::Boolean}},
                                    R::List, &TNotify::StaticMeta};
// The message goes as typed: percent signs included.
const TDBClientOp kSchedulePush{"SchedulePush",
                                {{"aEntityIdList", K::List},
                                 {"aPushMessage", K::String},
                                 {"aSendIn", K::DateTime},
                                 {"aSendUntil", K::DateTime},
                                 {"aClubId", K::Int32}},
                                R::Response};
const TDBClientOp kCountAllPushNotify{"CountAllPushNotify", {{"aClubId", K::Int32}}, R::Scalar};
// Has the same two parameters as kGetAccessAndComment, so a count and a list can be requested with
// identical values. kCountComment and kGetComment form the same kind of pair.
const TDBClientOp kCountAccessAndComment{"CountAccessAndComment",
                                         {{"aEntityId", K::Int32}, {"aStatusNotify", K::Int32}}, R::Scalar};
const TDBClientOp kCountComment{"CountComment", {{"aEntityId", K::Int32}, {"aStatusNotify", K::Int32}}, R::Scalar};

}  // namespace

const TDBClientClass& TDBClientNotify::ClientClass() {
    // The list must name every descriptor above by hand; the methods don't look themselves up in
    // it, so a missing entry gives no compile error. Being a local static, the table is built
    // once, on the first call.
    static const TDBClientClass k{
        "TDBClientNotify", "TSMNotify",
        {&kSaveUpdate, &kGet, &kGetAll, &kGetEntityAll, &kSetRead, &kCountUnread, &kGetAccessAndComment, &kGetComment,
         &kHasNewNotity, &kGetAllPushNotify, &kSchedulePush, &kCountAllPushNotify, &kCountAccessAndComment,
         &kCountComment},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNotify>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientNotify::SaveUpdate(const TNotify* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

// Returns a raw pointer, unlike the lists and responses of this class, which arrive in a
// unique_ptr.
TNotify* TDBClientNotify::Get(qint32 Id, bool Detailed) { return CallObject<TNotify>(kGet, {Id, Detailed}); }

std::unique_ptr<TDBList<TNotify>> TDBClientNotify::GetAll(qint32 PEntityId, bool Detailed) {
    return CallList<TNotify>(kGetAll, {PEntityId, Detailed});
}

// The reference date goes between the entity id and the detail flag, as in the descriptor.
std::unique_ptr<TDBList<TNotify>> TDBClientNotify::GetEntityAll(qint32 AEntityId, TDateTime ARefDate, bool ADetailed) {
    return CallList<TNotify>(kGetEntityAll, {AEntityId, ARefDate, ADetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNotify::SetRead(qint32 Id) { return CallResponse(kSetRead, {Id}); }

qint32 TDBClientNotify::CountUnread(qint32 EntityId) { return CallScalar<qint32>(kCountUnread, {EntityId}); }

std::unique_ptr<TDBList<TNotify>> TDBClientNotify::GetAccessAndComment(qint32 aEntityId, qint32 aStatusNotify) {
    return CallList<TNotify>(kGetAccessAndComment, {aEntityId, aStatusNotify});
}

std::unique_ptr<TDBList<TNotify>> TDBClientNotify::GetComment(qint32 aEntityId, qint32 aStatusNotify) {
    return CallList<TNotify>(kGetComment, {aEntityId, aStatusNotify});
}

// The only method here that reads its scalar as bool. The template argument and the return type
// have to change together.
bool TDBClientNotify::HasNewNotity(qint32 aEntityId) { return CallScalar<bool>(kHasNewNotity, {aEntityId}); }

std::unique_ptr<TDBList<TNotify>> TDBClientNotify::GetAllPushNotify(TDateTime aSendInStartDate,
                                                                    TDateTime aSendInEndDate, qint32 aEntityId,
                                                                    qint32 aStNotifId, qint32 aClubId, bool aDetailed) {
    // Order matters most among the three integers in the middle: entity, aStNotifId, club. They
    // share one type, so an exchange would pass the compiler.
    return CallList<TNotify>(kGetAllPushNotify,
                             {aSendInStartDate, aSendInEndDate, aEntityId, aStNotifId, aClubId, aDetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientNotify::SchedulePush(const TDBList<TId>& aEntityIdList,
                                                                const QString& aPushMessage, TDateTime aSendIn,
                                                                TDateTime aSendUntil, qint32 aClubId) {
    // The id list goes as a base pointer and the text as it is, with no trimming or length check
    // here. aSendIn comes before aSendUntil; both are TDateTime, so only their position tells them
    // apart.
    return CallResponse(kSchedulePush, {static_cast<const TDBListBase*>(&aEntityIdList), aPushMessage, aSendIn,
                                        aSendUntil, aClubId});
}

// Filters by club alone. GetAllPushNotify also takes dates, an entity and aStNotifId, so this
// number isn't the length of a particular filtered list.
qint32 TDBClientNotify::CountAllPushNotify(qint32 aClubId) {
    return CallScalar<qint32>(kCountAllPushNotify, {aClubId});
}

qint32 TDBClientNotify::CountAccessAndComment(qint32 aEntityId, qint32 aStatusNotify) {
    return CallScalar<qint32>(kCountAccessAndComment, {aEntityId, aStatusNotify});
}

// Same arguments as CountAccessAndComment; only the descriptor separates the two counts, so take
// care when copying one from the other.
qint32 TDBClientNotify::CountComment(qint32 aEntityId, qint32 aStatusNotify) {
    return CallScalar<qint32>(kCountComment, {aEntityId, aStatusNotify});
}
