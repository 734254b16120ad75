/*
 * Maps the daily class calls onto engine ops. Each method passes its op and a braced argument list
 * whose positions must agree with the op's Params, and the helper it calls must suit the op's
 * Result: CallResponse for changes, CallObject for one record, CallList or CallOwnedList for
 * several, CallScalar for a bare value. A class is addressed in two ways, by its own daily class
 * id or by a scheduled class id together with a date. The methods hold no state, so this code
 * imposes no order between calls.
 */
#include "DB.Client.DaiCla.h"

namespace DaiClaOps {

// ResultClass is left out in the Response ops here, so it takes its default. The Object and List
// ops have to name the class that their method uses as template argument.
const TDBClientOp kCancelDailyClass{.Name = "CancelDailyClass", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}, {"aAbortIfHasValidTickets", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response};
const TDBClientOp kChangeTrainerToTheDailyClass{.Name = "ChangeTrainerToTheDailyClass", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aNewTrainerId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kAddDailyClassException{.Name = "AddDailyClassException", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aNewTrainerId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}, {"aNewClassStart", TDBArgKind::DateTime}, {"aNewClassEnd", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kRemoveDailyClassException{.Name = "RemoveDailyClassException", .Params = {{"aDaiClaId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TDaiCla::StaticMeta};
// Params is empty, so no cutoff date travels with the call and the caller cannot choose one.
const TDBClientOp kGetAllExceptionsAfter{.Name = "GetAllExceptionsAfter", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetByClassDate{.Name = "GetByClassDate", .Params = {{"SchClaId", TDBArgKind::Int32}, {"ClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Object, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetBySchClaExceptions{.Name = "GetBySchClaExceptions", .Params = {{"aSchClaId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TDaiCla::StaticMeta};
// The rows are TSchClaView, not TDaiCla, although the query is for one date.
// GetBySchClaExceptions, by contrast, yields TDaiCla records.
const TDBClientOp kGetDailyClasses{.Name = "GetDailyClasses", .Params = {{"ClassDate", TDBArgKind::DateTime}, {"ClubId", TDBArgKind::Int32}, {"EntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSchClaView::StaticMeta};
const TDBClientOp kGetClassDashBoard2{.Name = "GetClassDashBoard2", .Params = {{"PDaiClaId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassDashboard::StaticMeta};
const TDBClientOp kGetClassDashBoard3{.Name = "GetClassDashBoard3", .Params = {{"PDaiClaId", TDBArgKind::Int32}, {"PSchClasId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassDashboard::StaticMeta};
const TDBClientOp kGetClassOccupationList{.Name = "GetClassOccupationList", .Params = {{"PSchClasId", TDBArgKind::Int32}, {"ClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::List, .ResultClass = &TDaiClaView::StaticMeta};
// CallerList pairs with CallOwnedList in the method, and List pairs with CallList. The two helpers
// return different C++ types, so changing the kind here means changing the method and its
// declaration too.
const TDBClientOp kGetDailyClassesByTrainer{.Name = "GetDailyClassesByTrainer", .Params = {{"aClassDate", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSchClaView::StaticMeta};
const TDBClientOp kGetDailyClassesByTrainer2{.Name = "GetDailyClassesByTrainer2", .Params = {{"aClassDate", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSchClaView::StaticMeta};
const TDBClientOp kCreateEmptyDaiCla{.Name = "CreateEmptyDaiCla", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kGetCountSubscribed{.Name = "GetCountSubscribed", .Params = {{"aDaiclaId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};

}  // namespace DaiClaOps

const TDBClientClass& TDBClientDaiCla::ClientClass() {
    // The static is initialised once, on the first call, and C++ makes that initialisation
    // thread-safe; later calls return the same object. The lambda creates a client with the
    // default constructor and converts it to a TDBClient pointer, so code that holds only this
    // description can make one without knowing the concrete type.
    static const TDBClientClass k{"TDBClientDaiCla", "TSMDaiCla",
                                 {&DaiClaOps::kCancelDailyClass, &DaiClaOps::kChangeTrainerToTheDailyClass, &DaiClaOps::kAddDailyClassException, &DaiClaOps::kRemoveDailyClassException, &DaiClaOps::kGet, &DaiClaOps::kGetAll, &DaiClaOps::kGetAllExceptionsAfter, &DaiClaOps::kGetByClassDate, &DaiClaOps::kGetBySchClaExceptions, &DaiClaOps::kGetDailyClasses, &DaiClaOps::kGetClassDashBoard2, &DaiClaOps::kGetClassDashBoard3, &DaiClaOps::kGetClassOccupationList, &DaiClaOps::kGetDailyClassesByTrainer, &DaiClaOps::kGetDailyClassesByTrainer2, &DaiClaOps::kCreateEmptyDaiCla, &DaiClaOps::kGetCountSubscribed},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDaiCla>()); }};
    return k;
}

// Traced with values, CancelDailyClass(7, d, true) sends {7, d, true}, which lines up with
// aSchClaId as Int32, aClassDate as DateTime and aAbortIfHasValidTickets as Boolean. The flag is
// only passed along; no ticket is examined here.
std::unique_ptr<TSysResponseTest> TDBClientDaiCla::CancelDailyClass(qint32 aSchClaId, TDateTime aClassDate, bool aAbortIfHasValidTickets) {
    return CallResponse(DaiClaOps::kCancelDailyClass, {aSchClaId, aClassDate, aAbortIfHasValidTickets});
}

// The trainer id sits between the scheduled class id and the date. Both ids are qint32, so
// exchanging them would compile and address another class.
std::unique_ptr<TSysResponseTest> TDBClientDaiCla::ChangeTrainerToTheDailyClass(qint32 aSchClaId, qint32 aNewTrainerId, TDateTime aClassDate) {
    return CallResponse(DaiClaOps::kChangeTrainerToTheDailyClass, {aSchClaId, aNewTrainerId, aClassDate});
}

// Three TDateTime values follow each other: the class date, then the new start, then the new end.
// The compiler cannot tell them apart, and nothing here checks that the start precedes the end or
// that they fall on the class date.
std::unique_ptr<TSysResponseTest> TDBClientDaiCla::AddDailyClassException(qint32 aSchClaId, qint32 aNewTrainerId, TDateTime aClassDate, TDateTime aNewClassStart, TDateTime aNewClassEnd) {
    return CallResponse(DaiClaOps::kAddDailyClassException, {aSchClaId, aNewTrainerId, aClassDate, aNewClassStart, aNewClassEnd});
}

// Takes the id of the daily class itself, whereas AddDailyClassException identifies its class by
// scheduled class id and date. The two ids are not interchangeable.
std::unique_ptr<TSysResponseTest> TDBClientDaiCla::RemoveDailyClassException(qint32 aDaiClaId) {
    return CallResponse(DaiClaOps::kRemoveDailyClassException, {aDaiClaId});
}

TDaiCla* TDBClientDaiCla::Get(qint32 Id, bool Detailed) {
    return CallObject<TDaiCla>(DaiClaOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TDaiCla>> TDBClientDaiCla::GetAll() {
    return CallList<TDaiCla>(DaiClaOps::kGetAll, {});
}

std::unique_ptr<TDBList<TDaiCla>> TDBClientDaiCla::GetAllExceptionsAfter() {
    return CallList<TDaiCla>(DaiClaOps::kGetAllExceptionsAfter, {});
}

// The scheduled class id comes first and the date second; GetDailyClasses starts with the date
// instead.
TDaiCla* TDBClientDaiCla::GetByClassDate(qint32 SchClaId, TDateTime ClassDate) {
    return CallObject<TDaiCla>(DaiClaOps::kGetByClassDate, {SchClaId, ClassDate});
}

std::unique_ptr<TDBList<TDaiCla>> TDBClientDaiCla::GetBySchClaExceptions(qint32 aSchClaId) {
    return CallList<TDaiCla>(DaiClaOps::kGetBySchClaExceptions, {aSchClaId});
}

std::unique_ptr<TDBList<TSchClaView>> TDBClientDaiCla::GetDailyClasses(TDateTime ClassDate, qint32 ClubId, qint32 EntityId) {
    return CallList<TSchClaView>(DaiClaOps::kGetDailyClasses, {ClassDate, ClubId, EntityId});
}

TClassDashboard* TDBClientDaiCla::GetClassDashBoard2(qint32 PDaiClaId) {
    return CallObject<TClassDashboard>(DaiClaOps::kGetClassDashBoard2, {PDaiClaId});
}

// Returns the same dashboard type as GetClassDashBoard2 but sends the scheduled class id as well,
// after the daily class id.
TClassDashboard* TDBClientDaiCla::GetClassDashBoard3(qint32 PDaiClaId, qint32 PSchClasId) {
    return CallObject<TClassDashboard>(DaiClaOps::kGetClassDashBoard3, {PDaiClaId, PSchClasId});
}

std::unique_ptr<TDBList<TDaiClaView>> TDBClientDaiCla::GetClassOccupationList(qint32 PSchClasId, TDateTime ClassDate) {
    return CallList<TDaiClaView>(DaiClaOps::kGetClassOccupationList, {PSchClasId, ClassDate});
}

TDBOwnedList<TSchClaView> TDBClientDaiCla::GetDailyClassesByTrainer(TDateTime aClassDate, qint32 aClubId, qint32 aTrainerId) {
    return CallOwnedList<TSchClaView>(DaiClaOps::kGetDailyClassesByTrainer, {aClassDate, aClubId, aTrainerId});
}

// Adds a class type id to the arguments of GetDailyClassesByTrainer and otherwise has the same
// shape. It uses an op of its own, so the shorter call is not a special case of this one on the
// client side.
TDBOwnedList<TSchClaView> TDBClientDaiCla::GetDailyClassesByTrainer2(TDateTime aClassDate, qint32 aClubId, qint32 aTrainerId, qint32 aClassTpId) {
    return CallOwnedList<TSchClaView>(DaiClaOps::kGetDailyClassesByTrainer2, {aClassDate, aClubId, aTrainerId, aClassTpId});
}

// Yields a response and not the TDaiCla. GetByClassDate takes the same id and date pair and has
// the record as its result type.
std::unique_ptr<TSysResponseTest> TDBClientDaiCla::CreateEmptyDaiCla(qint32 aSchClaId, TDateTime aClassDate) {
    return CallResponse(DaiClaOps::kCreateEmptyDaiCla, {aSchClaId, aClassDate});
}

// The count is read as qint32, and that type is stated only here, because the op records just
// Scalar. A zero result is passed on like any other number.
qint32 TDBClientDaiCla::GetCountSubscribed(qint32 aDaiclaId) {
    return CallScalar<qint32>(DaiClaOps::kGetCountSubscribed, {aDaiclaId});
}
