/*
 * Carries the ticket and presence queries of daily classes to the engine, one op constant and one
 * short method per call. Many calls share the same five filters (start date, end date, class,
 * trainer, club) and differ only in the op they name and the shape of the result: tickets, view
 * rows, detail rows or one summary object. The op's Params, Result and ResultClass must agree with
 * the argument list, the helper and the template argument in the method. No state is kept between
 * calls.
 */
#include "DB.Client.DaiClaP.h"

namespace DaiClaPOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TDaiClaP::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TDaiClaP::StaticMeta};
const TDBClientOp kGetEntityClasses{.Name = "GetEntityClasses", .Params = {{"EntityId", TDBArgKind::Int32}, {"StartDate", TDBArgKind::DateTime}, {"EndDate", TDBArgKind::DateTime}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TDaiClaP::StaticMeta};
// CallerList goes with CallOwnedList in GetPresences; kGetPresenceCheckAnonymous follows the same
// pairing and also returns TDaiClaPView rows.
const TDBClientOp kGetPresences{.Name = "GetPresences", .Params = {{"DaiClaId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDaiClaPView::StaticMeta};
// The op has one name on the client and another for the server: ServerMethod is set to
// GetValidTicket. This is the only op here that sets it, so a search for the server side of
// GetByDailyClass has to use the other name.
const TDBClientOp kGetByDailyClass{.Name = "GetByDailyClass", .Params = {{"DaiClaId", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TDaiClaP::StaticMeta, .ServerMethod = "GetValidTicket"};
const TDBClientOp kGetClassPresence{.Name = "GetClassPresence", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TDaiClaP::StaticMeta};
// Has the same parameters as kGetClassPresence but TClassPresenceView as its row class. The
// summary ops further down use that class too, as a single object.
const TDBClientOp kGetClassPresenceView{.Name = "GetClassPresenceView", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TClassPresenceView::StaticMeta};
const TDBClientOp kGetDaiClaId{.Name = "GetDaiClaId", .Params = {{"aDaiClaPId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};
// This op and the next two have identical parameters and result class, so the name alone separates
// valid, invalid and cancelled presences. The same holds for the three summary ops below.
const TDBClientOp kGetValidClassPresenceDetailView{.Name = "GetValidClassPresenceDetailView", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TClassPresenceDetailView::StaticMeta};
const TDBClientOp kGetInvalidClassPresenceDetailView{.Name = "GetInvalidClassPresenceDetailView", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TClassPresenceDetailView::StaticMeta};
const TDBClientOp kGetCancelClassPresenceDetailView{.Name = "GetCancelClassPresenceDetailView", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TClassPresenceDetailView::StaticMeta};
const TDBClientOp kGetValidClassPresenceViewSummary{.Name = "GetValidClassPresenceViewSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassPresenceView::StaticMeta};
const TDBClientOp kGetCancelClassPresenceViewSummary{.Name = "GetCancelClassPresenceViewSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassPresenceView::StaticMeta};
const TDBClientOp kGetInvalidClassPresenceViewSummary{.Name = "GetInvalidClassPresenceViewSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerXId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassPresenceView::StaticMeta};
const TDBClientOp kGetCanceledTicket{.Name = "GetCanceledTicket", .Params = {{"DaiClaId", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TDaiClaP::StaticMeta};
// aIsAnonymous is declared as Int32, not Boolean, so the value passes as an integer and is not
// reduced to true or false on the way.
const TDBClientOp kGetPresenceCheckAnonymous{.Name = "GetPresenceCheckAnonymous", .Params = {{"aDaiClaId", TDBArgKind::Int32}, {"aIsAnonymous", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDaiClaPView::StaticMeta};
const TDBClientOp kSubmitScore{.Name = "SubmitScore", .Params = {{"aDaiClaPId", TDBArgKind::Int32}, {"aMemberScore", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};

}  // namespace DaiClaPOps

const TDBClientClass& TDBClientDaiClaP::ClientClass() {
    // The ops are listed by address in the order of their definitions. Their names recur in other
    // clients, such as kGet, and the DaiClaPOps namespace keeps them distinct; the qualifier has
    // to match this client, since an op from another one has the same C++ type.
    static const TDBClientClass k{"TDBClientDaiClaP", "TSMDaiClaP",
                                 {&DaiClaPOps::kGet, &DaiClaPOps::kGetAll, &DaiClaPOps::kGetEntityClasses, &DaiClaPOps::kGetPresences, &DaiClaPOps::kGetByDailyClass, &DaiClaPOps::kGetClassPresence, &DaiClaPOps::kGetClassPresenceView, &DaiClaPOps::kGetDaiClaId, &DaiClaPOps::kGetValidClassPresenceDetailView, &DaiClaPOps::kGetInvalidClassPresenceDetailView, &DaiClaPOps::kGetCancelClassPresenceDetailView, &DaiClaPOps::kGetValidClassPresenceViewSummary, &DaiClaPOps::kGetCancelClassPresenceViewSummary, &DaiClaPOps::kGetInvalidClassPresenceViewSummary, &DaiClaPOps::kGetCanceledTicket, &DaiClaPOps::kGetPresenceCheckAnonymous, &DaiClaPOps::kSubmitScore},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDaiClaP>()); }};
    return k;
}

TDaiClaP* TDBClientDaiClaP::Get(qint32 Id) {
    return CallObject<TDaiClaP>(DaiClaPOps::kGet, {Id});
}

std::unique_ptr<TDBList<TDaiClaP>> TDBClientDaiClaP::GetAll() {
    return CallList<TDaiClaP>(DaiClaPOps::kGetAll, {});
}

// The dates are forwarded as given: nothing here swaps a reversed range or trims the time of day.
std::unique_ptr<TDBList<TDaiClaP>> TDBClientDaiClaP::GetEntityClasses(qint32 EntityId, TDateTime StartDate, TDateTime EndDate, bool Detailed) {
    return CallList<TDaiClaP>(DaiClaPOps::kGetEntityClasses, {EntityId, StartDate, EndDate, Detailed});
}

TDBOwnedList<TDaiClaPView> TDBClientDaiClaP::GetPresences(qint32 DaiClaId) {
    return CallOwnedList<TDaiClaPView>(DaiClaPOps::kGetPresences, {DaiClaId});
}

// Returns the tickets that the server's GetValidTicket supplies. GetCanceledTicket is the
// counterpart with the same two arguments, and its op leaves ServerMethod at the default.
std::unique_ptr<TDBList<TDaiClaP>> TDBClientDaiClaP::GetByDailyClass(qint32 DaiClaId, bool Detailed) {
    return CallList<TDaiClaP>(DaiClaPOps::kGetByDailyClass, {DaiClaId, Detailed});
}

// The filters go out as {start, end, class, trainer, club}. The last three are all qint32, so the
// order has to be kept by care: the values 3, 8, 1 mean class 3, trainer 8, club 1, and swapping
// the first two would query class 8 with trainer 3 without any compile error.
std::unique_ptr<TDBList<TDaiClaP>> TDBClientDaiClaP::GetClassPresence(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallList<TDaiClaP>(DaiClaPOps::kGetClassPresence, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

std::unique_ptr<TDBList<TClassPresenceView>> TDBClientDaiClaP::GetClassPresenceView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallList<TClassPresenceView>(DaiClaPOps::kGetClassPresenceView, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

// Converts a ticket id into a daily class id, the kind of id that GetPresences, GetByDailyClass
// and GetCanceledTicket expect.
qint32 TDBClientDaiClaP::GetDaiClaId(qint32 aDaiClaPId) {
    return CallScalar<qint32>(DaiClaPOps::kGetDaiClaId, {aDaiClaPId});
}

// The op constant is the only thing in the body that differs from the invalid and cancelled
// variants. A wrong constant would still compile and return rows of the right type for the wrong
// category.
std::unique_ptr<TDBList<TClassPresenceDetailView>> TDBClientDaiClaP::GetValidClassPresenceDetailView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallList<TClassPresenceDetailView>(DaiClaPOps::kGetValidClassPresenceDetailView, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

std::unique_ptr<TDBList<TClassPresenceDetailView>> TDBClientDaiClaP::GetInvalidClassPresenceDetailView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallList<TClassPresenceDetailView>(DaiClaPOps::kGetInvalidClassPresenceDetailView, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

std::unique_ptr<TDBList<TClassPresenceDetailView>> TDBClientDaiClaP::GetCancelClassPresenceDetailView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallList<TClassPresenceDetailView>(DaiClaPOps::kGetCancelClassPresenceDetailView, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

// Gives one TClassPresenceView for the whole filter, through CallObject, where
// GetClassPresenceView gives a list of them. The matching detail rows come from
// GetValidClassPresenceDetailView with the same five arguments.
TClassPresenceView* TDBClientDaiClaP::GetValidClassPresenceViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallObject<TClassPresenceView>(DaiClaPOps::kGetValidClassPresenceViewSummary, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

// The order of definition here is valid, cancelled, invalid, while the detail methods run valid,
// invalid, cancelled; this matters when copying one block to make another.
TClassPresenceView* TDBClientDaiClaP::GetCancelClassPresenceViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallObject<TClassPresenceView>(DaiClaPOps::kGetCancelClassPresenceViewSummary, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

TClassPresenceView* TDBClientDaiClaP::GetInvalidClassPresenceViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId) {
    return CallObject<TClassPresenceView>(DaiClaPOps::kGetInvalidClassPresenceViewSummary, {aStartDate, aEndDate, aClassXId, aTrainerXId, aClubId});
}

std::unique_ptr<TDBList<TDaiClaP>> TDBClientDaiClaP::GetCanceledTicket(qint32 DaiClaId, bool Detailed) {
    return CallList<TDaiClaP>(DaiClaPOps::kGetCanceledTicket, {DaiClaId, Detailed});
}

// The integer flag is passed on unchanged, with no check of its range.
TDBOwnedList<TDaiClaPView> TDBClientDaiClaP::GetPresenceCheckAnonymous(qint32 aDaiClaId, qint32 aIsAnonymous) {
    return CallOwnedList<TDaiClaPView>(DaiClaPOps::kGetPresenceCheckAnonymous, {aDaiClaId, aIsAnonymous});
}

// Needs the ticket id, not the daily class id. The score is not limited to any range here, and the
// outcome is reported in the returned response.
std::unique_ptr<TSysResponseTest> TDBClientDaiClaP::SubmitScore(qint32 aDaiClaPId, qint32 aMemberScore) {
    return CallResponse(DaiClaPOps::kSubmitScore, {aDaiClaPId, aMemberScore});
}
