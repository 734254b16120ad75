/*
 * Takes, cancels and confirms class tickets through named operations of the TSMClassTicket server
 * class. The methods do no checking of their own: they pack the arguments in the order the
 * matching constant declares and forward them. Results come in two forms. Most operations return a
 * TSysResponseTest through CallResponse, while the ForMobile ones return a
 * TResponseForMobile_TDaiClaPViewList through CallOwned, held by the caller. Constant, method
 * signature and argument list have to be changed together.
 */
#include "DB.Client.ClassTicket.h"

namespace ClassTicketOps {

const TDBClientOp kCancel{.Name = "Cancel", .Params = {{"DaiClaPId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// Identical to kCancel except for the name, so the constant chosen in the method alone decides
// which server operation runs.
const TDBClientOp kCancelBruteForce{.Name = "CancelBruteForce", .Params = {{"DaiClaPId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kTake2{.Name = "Take2", .Params = {{"EntityId", TDBArgKind::Int32}, {"SchClaId", TDBArgKind::Int32}, {"ClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
// Takes the same three values as kTake2; the two differ only in the operation called.
const TDBClientOp kTakeBruteForce2{.Name = "TakeBruteForce2", .Params = {{"EntityId", TDBArgKind::Int32}, {"SchClaId", TDBArgKind::Int32}, {"ClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kConfirmedByMember{.Name = "ConfirmedByMember", .Params = {{"DaiClaPId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// The tolerance argument is declared Int32, not Boolean, so the caller's number is sent as it is.
const TDBClientOp kConfirmedByTrainer{.Name = "ConfirmedByTrainer", .Params = {{"aDaiClaPId", TDBArgKind::Int32}, {"aCheckToleranceConfirmTicket", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kCancelConfirmedByTrainer{.Name = "CancelConfirmedByTrainer", .Params = {{"aDaiClaPId", TDBArgKind::Int32}, {"aCheckToleranceConfirmTicket", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// The list form takes several ticket ids in one call and returns one response for the whole list.
const TDBClientOp kCancelConfirmedTicketListByTrainer{.Name = "CancelConfirmedTicketListByTrainer", .Params = {{"aDaiClaPIdList", TDBArgKind::List}, {"aCheckToleranceConfirmTicket", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kConfirmTicketListByTrainer{.Name = "ConfirmTicketListByTrainer", .Params = {{"aDaiClaPIdList", TDBArgKind::List}, {"aCheckToleranceConfirmTicket", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
// Carries no entity id: the guest is described by the name alone, next to the class and date.
const TDBClientOp kTakeTicketGuest{.Name = "TakeTicketGuest", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}, {"aGuestName", TDBArgKind::String}}, .Result = TDBResultKind::Response};
// CallerObject pairs with CallOwned, so the decoded object and what belongs to it are held by the
// returned TDBOwned. Compared with kConfirmTicketListByTrainer, aDaiClaId is added in front.
const TDBClientOp kConfirmTicketListForMobile{.Name = "ConfirmTicketListForMobile", .Params = {{"aDaiClaId", TDBArgKind::Int32}, {"aDaiClaPIdList", TDBArgKind::List}, {"aCheckToleranceConfirmTicket", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TResponseForMobile_TDaiClaPViewList::StaticMeta};
const TDBClientOp kCancelConfirmedTicketListForMobile{.Name = "CancelConfirmedTicketListForMobile", .Params = {{"aDaiClaId", TDBArgKind::Int32}, {"aDaiClaPIdList", TDBArgKind::List}, {"aCheckToleranceConfirmTicket", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TResponseForMobile_TDaiClaPViewList::StaticMeta};
// Takes aDaiClaId ahead of the ticket id, where kCancelBruteForce takes the ticket id alone.
const TDBClientOp kCancelBruteForceForMobile{.Name = "CancelBruteForceForMobile", .Params = {{"aDaiClaId", TDBArgKind::Int32}, {"aDaiClaPId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TResponseForMobile_TDaiClaPViewList::StaticMeta};
const TDBClientOp kTakeForMobile{.Name = "TakeForMobile", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TResponseForMobile_TDaiClaPViewList::StaticMeta};
const TDBClientOp kTakeBruteForceForMobile{.Name = "TakeBruteForceForMobile", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TResponseForMobile_TDaiClaPViewList::StaticMeta};
// The guest name carries an extra true that the same parameter of kTakeTicketGuest lacks, so the
// two parameter lists are not interchangeable.
const TDBClientOp kTakeTicketGuestForMobile{.Name = "TakeTicketGuestForMobile", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}, {"aGuestName", TDBArgKind::String, true}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TResponseForMobile_TDaiClaPViewList::StaticMeta};
// The client-side name and the server method differ: TakeMember runs TakeWaitingList on the
// server. Searching the server for TakeMember by this name would miss it.
const TDBClientOp kTakeMember{.Name = "TakeMember", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}, {"aAdvance", TDBArgKind::Int32}, {"aAdvanceNeedConfirm", TDBArgKind::Int32}, {"aAdvancePriority", TDBArgKind::Int32}, {"aToleranceStart", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ServerMethod = "TakeWaitingList"};

}  // namespace ClassTicketOps

// Built on the first call and returned by reference afterwards; C++ guarantees that this first
// construction runs once even with several threads.
const TDBClientClass& TDBClientClassTicket::ClientClass() {
    // The second string is the server class used by the operations above, none of which names
    // another. A new constant has to be added to the list below as well.
    static const TDBClientClass k{"TDBClientClassTicket", "TSMClassTicket",
                                 {&ClassTicketOps::kCancel, &ClassTicketOps::kCancelBruteForce, &ClassTicketOps::kTake2, &ClassTicketOps::kTakeBruteForce2, &ClassTicketOps::kConfirmedByMember, &ClassTicketOps::kConfirmedByTrainer, &ClassTicketOps::kCancelConfirmedByTrainer, &ClassTicketOps::kCancelConfirmedTicketListByTrainer, &ClassTicketOps::kConfirmTicketListByTrainer, &ClassTicketOps::kTakeTicketGuest, &ClassTicketOps::kConfirmTicketListForMobile, &ClassTicketOps::kCancelConfirmedTicketListForMobile, &ClassTicketOps::kCancelBruteForceForMobile, &ClassTicketOps::kTakeForMobile, &ClassTicketOps::kTakeBruteForceForMobile, &ClassTicketOps::kTakeTicketGuestForMobile, &ClassTicketOps::kTakeMember},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientClassTicket>()); }};
    return k;
}

// The outcome is in the returned response; this method adds no interpretation of it.
std::unique_ptr<TSysResponseTest> TDBClientClassTicket::Cancel(qint32 DaiClaPId) {
    return CallResponse(ClassTicketOps::kCancel, {DaiClaPId});
}

std::unique_ptr<TSysResponseTest> TDBClientClassTicket::CancelBruteForce(qint32 DaiClaPId) {
    return CallResponse(ClassTicketOps::kCancelBruteForce, {DaiClaPId});
}

// The entity comes first and the class second, both as qint32, so swapped ids compile and reach
// the server as a different request.
std::unique_ptr<TSysResponseTest> TDBClientClassTicket::Take2(qint32 EntityId, qint32 SchClaId, TDateTime ClassDate) {
    return CallResponse(ClassTicketOps::kTake2, {EntityId, SchClaId, ClassDate});
}

// Must keep using kTakeBruteForce2: with kTake2 the code would compile and call the other
// operation, since the arguments are the same.
std::unique_ptr<TSysResponseTest> TDBClientClassTicket::TakeBruteForce2(qint32 EntityId, qint32 SchClaId, TDateTime ClassDate) {
    return CallResponse(ClassTicketOps::kTakeBruteForce2, {EntityId, SchClaId, ClassDate});
}

std::unique_ptr<TSysResponseTest> TDBClientClassTicket::ConfirmedByMember(qint32 DaiClaPId) {
    return CallResponse(ClassTicketOps::kConfirmedByMember, {DaiClaPId});
}

std::unique_ptr<TSysResponseTest> TDBClientClassTicket::ConfirmedByTrainer(qint32 aDaiClaPId, qint32 aCheckToleranceConfirmTicket) {
    return CallResponse(ClassTicketOps::kConfirmedByTrainer, {aDaiClaPId, aCheckToleranceConfirmTicket});
}

// Mirrors ConfirmedByTrainer argument for argument; only the constant separates confirming from
// cancelling a confirmation.
std::unique_ptr<TSysResponseTest> TDBClientClassTicket::CancelConfirmedByTrainer(qint32 aDaiClaPId, qint32 aCheckToleranceConfirmTicket) {
    return CallResponse(ClassTicketOps::kCancelConfirmedByTrainer, {aDaiClaPId, aCheckToleranceConfirmTicket});
}

// The id list is passed by address through its base type, so it has to outlive the call. An empty
// list is not filtered out here and is forwarded like a filled one.
std::unique_ptr<TSysResponseTest> TDBClientClassTicket::CancelConfirmedTicketListByTrainer(const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket) {
    return CallResponse(ClassTicketOps::kCancelConfirmedTicketListByTrainer, {static_cast<const TDBListBase*>(&aDaiClaPIdList), aCheckToleranceConfirmTicket});
}

std::unique_ptr<TSysResponseTest> TDBClientClassTicket::ConfirmTicketListByTrainer(const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket) {
    return CallResponse(ClassTicketOps::kConfirmTicketListByTrainer, {static_cast<const TDBListBase*>(&aDaiClaPIdList), aCheckToleranceConfirmTicket});
}

// The name is forwarded unchanged, an empty one included; nothing is trimmed or rejected on this
// side.
std::unique_ptr<TSysResponseTest> TDBClientClassTicket::TakeTicketGuest(qint32 aSchClaId, TDateTime aClassDate, const QString& aGuestName) {
    return CallResponse(ClassTicketOps::kTakeTicketGuest, {aSchClaId, aClassDate, aGuestName});
}

// aDaiClaId comes before the list and the tolerance value after it. For class 12 with tickets 30
// and 31 and tolerance 1, the arguments are 12, the list's address and 1.
TDBOwned<TResponseForMobile_TDaiClaPViewList> TDBClientClassTicket::ConfirmTicketListForMobile(qint32 aDaiClaId, const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket) {
    return CallOwned<TResponseForMobile_TDaiClaPViewList>(ClassTicketOps::kConfirmTicketListForMobile, {aDaiClaId, static_cast<const TDBListBase*>(&aDaiClaPIdList), aCheckToleranceConfirmTicket});
}

TDBOwned<TResponseForMobile_TDaiClaPViewList> TDBClientClassTicket::CancelConfirmedTicketListForMobile(qint32 aDaiClaId, const TDBList<TId>& aDaiClaPIdList, qint32 aCheckToleranceConfirmTicket) {
    return CallOwned<TResponseForMobile_TDaiClaPViewList>(ClassTicketOps::kCancelConfirmedTicketListForMobile, {aDaiClaId, static_cast<const TDBListBase*>(&aDaiClaPIdList), aCheckToleranceConfirmTicket});
}

// Two adjacent qint32 ids: aDaiClaId goes first and aDaiClaPId second, and the compiler does not
// notice an exchange.
TDBOwned<TResponseForMobile_TDaiClaPViewList> TDBClientClassTicket::CancelBruteForceForMobile(qint32 aDaiClaId, qint32 aDaiClaPId) {
    return CallOwned<TResponseForMobile_TDaiClaPViewList>(ClassTicketOps::kCancelBruteForceForMobile, {aDaiClaId, aDaiClaPId});
}

// Same inputs as Take2, but the answer is the mobile response object, owned by the caller, and not
// a TSysResponseTest.
TDBOwned<TResponseForMobile_TDaiClaPViewList> TDBClientClassTicket::TakeForMobile(qint32 aEntityId, qint32 aSchClaId, TDateTime aClassDate) {
    return CallOwned<TResponseForMobile_TDaiClaPViewList>(ClassTicketOps::kTakeForMobile, {aEntityId, aSchClaId, aClassDate});
}

TDBOwned<TResponseForMobile_TDaiClaPViewList> TDBClientClassTicket::TakeBruteForceForMobile(qint32 aEntityId, qint32 aSchClaId, TDateTime aClassDate) {
    return CallOwned<TResponseForMobile_TDaiClaPViewList>(ClassTicketOps::kTakeBruteForceForMobile, {aEntityId, aSchClaId, aClassDate});
}

// The argument order is class, date, name, as in TakeTicketGuest, with no entity id in front as
// TakeForMobile has.
TDBOwned<TResponseForMobile_TDaiClaPViewList> TDBClientClassTicket::TakeTicketGuestForMobile(qint32 aSchClaId, TDateTime aClassDate, const QString& aGuestName) {
    return CallOwned<TResponseForMobile_TDaiClaPViewList>(ClassTicketOps::kTakeTicketGuestForMobile, {aSchClaId, aClassDate, aGuestName});
}

// The four numbers after the date share one type and are told apart by position only.
// TakeMember(7, 3, date, 60, 30, 5, 10) sends 60 as aAdvance, 30 as aAdvanceNeedConfirm, 5 as
// aAdvancePriority and 10 as aToleranceStart. They are forwarded without range checks.
std::unique_ptr<TSysResponseTest> TDBClientClassTicket::TakeMember(qint32 aEntityId, qint32 aSchClaId, TDateTime aClassDate, qint32 aAdvance, qint32 aAdvanceNeedConfirm, qint32 aAdvancePriority, qint32 aToleranceStart) {
    return CallResponse(ClassTicketOps::kTakeMember, {aEntityId, aSchClaId, aClassDate, aAdvance, aAdvanceNeedConfirm, aAdvancePriority, aToleranceStart});
}
