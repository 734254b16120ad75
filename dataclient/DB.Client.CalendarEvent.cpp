/*
 * Maps typed calendar calls onto named server operations. Each TDBClientOp constant states an
 * operation's name, its argument kinds and the kind of result; the method of the same name packs
 * its arguments in that order and passes both to CallResponse, CallObject or CallOwnedList. Calls
 * are directed at TSMCalendarEvent unless the constant names another server class. A change of
 * signature therefore has to be made in the constant, the method and its argument list together.
 */
#include "DB.Client.CalendarEvent.h"

namespace CalendarEventOps {

// A Response result is read as TSysResponseTest, so no ResultClass is given.
const TDBClientOp kDelete2{.Name = "Delete2", .Params = {{"DBObject", TDBArgKind::Object}, {"aEventUpdateDeleteId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// Same parameters as kDelete2; only the operation name differs, so passing the wrong constant
// would still compile.
const TDBClientOp kDelete2_V2{.Name = "Delete2_V2", .Params = {{"DBObject", TDBArgKind::Object}, {"aEventUpdateDeleteId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TEventView::StaticMeta};
// CallerList pairs with CallOwnedList in the method: the views belong to the returned list and not
// to the data client. The event type ids travel as a list argument, the other filters as single
// values.
const TDBClientOp kGetAllEventView{.Name = "GetAllEventView", .Params = {{"aStartEvent", TDBArgKind::DateTime}, {"aEndEvent", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aMemberId", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aEventTypeIdList", TDBArgKind::List}, {"aEventStatusId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TEventView::StaticMeta};
const TDBClientOp kSaveUpdate2{.Name = "SaveUpdate2", .Params = {{"DBObject", TDBArgKind::Object}, {"aScheduledWarning", TDBArgKind::Boolean}, {"aEventUpdateDeleteId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// ServerMethod replaces the client-side name in the call, so the server runs Get while the answer
// is decoded with TEvent's metadata instead of TEventView's. The parameters must therefore stay
// equal to those of kGet.
const TDBClientOp kGetTEvent{.Name = "GetTEvent", .Params = {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TEvent::StaticMeta, .ServerMethod = "Get"};
// ServerClass overrides the class-wide TSMCalendarEvent for this one operation.
const TDBClientOp kGetMemberDetail{.Name = "GetMemberDetail", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TMemberDetailView::StaticMeta, .ServerClass = "TSMTaskX"};
// The entity type is declared as Int32, so GetAllViewStaff converts the enum before the call.
const TDBClientOp kGetAllViewStaff{.Name = "GetAllViewStaff", .Params = {{"aEntityType", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TEntityView::StaticMeta};
const TDBClientOp kGetMemberEventView{.Name = "GetMemberEventView", .Params = {{"aStartEvent", TDBArgKind::DateTime}, {"aEndEvent", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}, {"aMemberEventsId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TEventView::StaticMeta};
const TDBClientOp kGetMemberEventView_V2{.Name = "GetMemberEventView_V2", .Params = {{"aStartEvent", TDBArgKind::DateTime}, {"aEndEvent", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}, {"aMemberEventsId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TEventView::StaticMeta};
// Starts with the eight parameters of kGetAllEventView in the same order and appends aCompanyId
// and aEntityTypeIdOw. New values go at the end of the method's argument list as well.
const TDBClientOp kGetAllEventView_V2{.Name = "GetAllEventView_V2", .Params = {{"aStartEvent", TDBArgKind::DateTime}, {"aEndEvent", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aMemberId", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aEventTypeIdList", TDBArgKind::List}, {"aEventStatusId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}, {"aCompanyId", TDBArgKind::Int32}, {"aEntityTypeIdOw", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TEventView::StaticMeta};
const TDBClientOp kSaveUpdate2_V2{.Name = "SaveUpdate2_V2", .Params = {{"DBObject", TDBArgKind::Object}, {"aScheduledWarning", TDBArgKind::Boolean}, {"aEventUpdateDeleteId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// Like kGetMemberDetail, this is answered by TSMTaskX and not by the calendar server class.
const TDBClientOp kGetProspecDetail{.Name = "GetProspecDetail", .Params = {{"aProspecId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TProspecView::StaticMeta, .ServerClass = "TSMTaskX"};
// The order differs from the other event lists: company and club come first and the dates follow.
// There is no event type list and no detail flag, so arguments cannot be carried over by position
// from GetAllEventView_V2.
const TDBClientOp kGetAllEventViewForMobile{.Name = "GetAllEventViewForMobile", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aStartEvent", TDBArgKind::DateTime}, {"aEndEvent", TDBArgKind::DateTime}, {"aEntityIdRB", TDBArgKind::Int32}, {"aEntityIdOw", TDBArgKind::Int32}, {"aEventStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TEventView::StaticMeta};

}  // namespace CalendarEventOps

// The description is built on the first call and then shared for the life of the program. It holds
// pointers to the constants above, which also have static lifetime, so they stay valid.
const TDBClientClass& TDBClientCalendarEvent::ClientClass() {
    // An operation added above has to be entered in this list too to be part of the class
    // description. The lambda converts to a TDBClient pointer explicitly, because its return type
    // is deduced from that expression.
    static const TDBClientClass k{"TDBClientCalendarEvent", "TSMCalendarEvent",
                                 {&CalendarEventOps::kDelete2, &CalendarEventOps::kDelete2_V2, &CalendarEventOps::kGet, &CalendarEventOps::kGetAllEventView, &CalendarEventOps::kSaveUpdate2, &CalendarEventOps::kGetTEvent, &CalendarEventOps::kGetMemberDetail, &CalendarEventOps::kGetAllViewStaff, &CalendarEventOps::kGetMemberEventView, &CalendarEventOps::kGetMemberEventView_V2, &CalendarEventOps::kGetAllEventView_V2, &CalendarEventOps::kSaveUpdate2_V2, &CalendarEventOps::kGetProspecDetail, &CalendarEventOps::kGetAllEventViewForMobile},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCalendarEvent>()); }};
    return k;
}

// The upcast hands the view over as a plain TDBObject, matching the Object kind in the descriptor.
// The view is taken as const and stays the caller's.
std::unique_ptr<TSysResponseTest> TDBClientCalendarEvent::Delete2(const TEventView* DBObject, qint32 aEventUpdateDeleteId) {
    return CallResponse(CalendarEventOps::kDelete2, {static_cast<const TDBObject*>(DBObject), aEventUpdateDeleteId});
}

std::unique_ptr<TSysResponseTest> TDBClientCalendarEvent::Delete2_V2(const TEventView* DBObject, qint32 aEventUpdateDeleteId) {
    return CallResponse(CalendarEventOps::kDelete2_V2, {static_cast<const TDBObject*>(DBObject), aEventUpdateDeleteId});
}

// Returns a plain pointer, so the signature passes no ownership to the caller, in contrast to the
// list methods.
TEventView* TDBClientCalendarEvent::Get(qint32 Id, bool aDetailed) {
    return CallObject<TEventView>(CalendarEventOps::kGet, {Id, aDetailed});
}

// The id list is passed by address and not copied here, so it must stay alive until the call
// returns. Start, end and the ids fill positions 0 to 4, the list is position 5, then status and
// detail flag.
TDBOwnedList<TEventView> TDBClientCalendarEvent::GetAllEventView(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aClubId, qint32 aMemberId, qint32 aEntityIdOw, const TDBList<TId>& aEventTypeIdList, qint32 aEventStatusId, bool aDetailed) {
    return CallOwnedList<TEventView>(CalendarEventOps::kGetAllEventView, {aStartEvent, aEndEvent, aClubId, aMemberId, aEntityIdOw, static_cast<const TDBListBase*>(&aEventTypeIdList), aEventStatusId, aDetailed});
}

// The flag comes before the id. Since bool and qint32 convert into each other silently, a caller
// that swaps them still compiles: (view, 5, true) would send true and 1.
std::unique_ptr<TSysResponseTest> TDBClientCalendarEvent::SaveUpdate2(const TEventView* DBObject, bool aScheduledWarning, qint32 aEventUpdateDeleteId) {
    return CallResponse(CalendarEventOps::kSaveUpdate2, {static_cast<const TDBObject*>(DBObject), aScheduledWarning, aEventUpdateDeleteId});
}

TEvent* TDBClientCalendarEvent::GetTEvent(qint32 Id, bool aDetailed) {
    return CallObject<TEvent>(CalendarEventOps::kGetTEvent, {Id, aDetailed});
}

TMemberDetailView* TDBClientCalendarEvent::GetMemberDetail(qint32 aMemberId) {
    return CallObject<TMemberDetailView>(CalendarEventOps::kGetMemberDetail, {aMemberId});
}

// The enum's numeric value is what is sent, so renumbering TEntityType changes the meaning of this
// call.
TDBOwnedList<TEntityView> TDBClientCalendarEvent::GetAllViewStaff(TEntityType aEntityType) {
    return CallOwnedList<TEntityView>(CalendarEventOps::kGetAllViewStaff, {static_cast<qint32>(aEntityType)});
}

// Both ids are qint32 and adjacent, so the compiler does not catch them being exchanged; aMemberId
// goes first.
TDBOwnedList<TEventView> TDBClientCalendarEvent::GetMemberEventView(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aMemberId, qint32 aMemberEventsId) {
    return CallOwnedList<TEventView>(CalendarEventOps::kGetMemberEventView, {aStartEvent, aEndEvent, aMemberId, aMemberEventsId});
}

TDBOwnedList<TEventView> TDBClientCalendarEvent::GetMemberEventView_V2(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aMemberId, qint32 aMemberEventsId) {
    return CallOwnedList<TEventView>(CalendarEventOps::kGetMemberEventView_V2, {aStartEvent, aEndEvent, aMemberId, aMemberEventsId});
}

// The company and the owner's entity type come after the detail flag, at positions 8 and 9,
// matching the tail of kGetAllEventView_V2.
TDBOwnedList<TEventView> TDBClientCalendarEvent::GetAllEventView_V2(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aClubId, qint32 aMemberId, qint32 aEntityIdOw, const TDBList<TId>& aEventTypeIdList, qint32 aEventStatusId, bool aDetailed, qint32 aCompanyId, qint32 aEntityTypeIdOw) {
    return CallOwnedList<TEventView>(CalendarEventOps::kGetAllEventView_V2, {aStartEvent, aEndEvent, aClubId, aMemberId, aEntityIdOw, static_cast<const TDBListBase*>(&aEventTypeIdList), aEventStatusId, aDetailed, aCompanyId, aEntityTypeIdOw});
}

std::unique_ptr<TSysResponseTest> TDBClientCalendarEvent::SaveUpdate2_V2(const TEventView* DBObject, bool aScheduledWarning, qint32 aEventUpdateDeleteId) {
    return CallResponse(CalendarEventOps::kSaveUpdate2_V2, {static_cast<const TDBObject*>(DBObject), aScheduledWarning, aEventUpdateDeleteId});
}

TProspecView* TDBClientCalendarEvent::GetProspecDetail(qint32 aProspecId) {
    return CallObject<TProspecView>(CalendarEventOps::kGetProspecDetail, {aProspecId});
}

// Five of the seven arguments are qint32, so a wrong order among them compiles without a warning.
// Check it against the constant when editing.
TDBOwnedList<TEventView> TDBClientCalendarEvent::GetAllEventViewForMobile(qint32 aCompanyId, qint32 aClubId, TDateTime aStartEvent, TDateTime aEndEvent, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aEventStatusId) {
    return CallOwnedList<TEventView>(CalendarEventOps::kGetAllEventViewForMobile, {aCompanyId, aClubId, aStartEvent, aEndEvent, aEntityIdRB, aEntityIdOw, aEventStatusId});
}
