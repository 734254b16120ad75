/*
 * Turns each typed method into one remote call: the method packs its arguments into a brace list
 * and passes them, with a constant descriptor from SchCEntOps, to a Call helper inherited from the
 * base. The descriptor holds the parameter names and kinds, the result kind and the class of the
 * returned rows. The brace list carries no names, so its order has to match Params. ClientClass
 * gathers the descriptors together with the server class name and a factory. The methods keep no
 * state of their own between calls.
 */
#include "DB.Client.SchCEnt.h"

namespace SchCEntOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TSchCEnt::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TSchCEnt::StaticMeta};
// aSchClasEnabled is declared Int32, not Boolean like aEnabled in kGetSchClasEntSubscribers, so a
// caller can pass more than two values.
const TDBClientOp kGetByEntity{.Name = "GetByEntity", .Params = {{"aEntityId", TDBArgKind::Int64}, {"aSchClasEnabled", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSchCEnt::StaticMeta};
const TDBClientOp kGetByScheduleClass{.Name = "GetByScheduleClass", .Params = {{"aSchClasId", TDBArgKind::Int32}, {"aEagerLoad", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TSchCEnt::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
// Both ids are Int64 here and in kUnsubscribeScheduleClass, although kGetByScheduleClass declares
// aSchClasId as Int32. The kinds follow the qint64 parameters of the two methods.
const TDBClientOp kSubscribeScheduleClass{.Name = "SubscribeScheduleClass", .Params = {{"aEntityId", TDBArgKind::Int64}, {"aSchClasId", TDBArgKind::Int64}}, .Result = TDBResultKind::Response};
const TDBClientOp kUnsubscribeScheduleClass{.Name = "UnsubscribeScheduleClass", .Params = {{"aEntityId", TDBArgKind::Int64}, {"aSchClasId", TDBArgKind::Int64}}, .Result = TDBResultKind::Response};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
// ServerMethod is set because the remote name ends in 2 and so differs from Name. There is no
// ServerClass, in contrast to the three descriptors below, and the result kind is List rather than
// CallerList.
const TDBClientOp kGetSchClasEntSubscribers{.Name = "GetSchClasEntSubscribers", .Params = {{"aClubId", TDBArgKind::Int32}, {"aSeasonId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aStudioId", TDBArgKind::Int32}, {"aClassXId", TDBArgKind::Int32}, {"aClassDtId", TDBArgKind::Int32}, {"aDayOfTheWeekId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TSchClasEntSubscribers::StaticMeta, .ServerMethod = "GetSchClasEntSubscribers2"};
// Two defaults are overridden: the call names GetSchCEntSubscribers2 on TSMDashBoard, not
// GetSubscribers on the TSMSchCEnt that ClientClass registers. CallerList goes together with
// CallOwnedList and a TDBOwnedList return type, so a change to one needs the other two changed as
// well.
const TDBClientOp kGetSubscribers{.Name = "GetSubscribers", .Params = {{"aClubId", TDBArgKind::Int32}, {"aSeasonId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aStudioId", TDBArgKind::Int32}, {"aClassXId", TDBArgKind::Int32}, {"aClassDtId", TDBArgKind::Int32}, {"aDayOfTheWeekId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Boolean}, {"aEagerLoad", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSchCEnt::StaticMeta, .ServerMethod = "GetSchCEntSubscribers2", .ServerClass = "TSMDashBoard"};
// The day parameter is named aDayWkId and aEnabled is Int32, where the neighbouring descriptors
// have aDayOfTheWeekId and a Boolean. A parameter list copied from one of them would not fit this
// call.
const TDBClientOp kGetSchCEntSubscribersView{.Name = "GetSchCEntSubscribersView", .Params = {{"aClubId", TDBArgKind::Int32}, {"aSeasonId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aStudioId", TDBArgKind::Int32}, {"aClassXId", TDBArgKind::Int32}, {"aClassDtId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSchCEntDetailView::StaticMeta, .ServerClass = "TSMDashBoard"};
// Despite the name, the result is a list of TSchCEntSubscribersDetailed and not a single number.
const TDBClientOp kGetSchCEntSubscribersNumber{.Name = "GetSchCEntSubscribersNumber", .Params = {{"aClubId", TDBArgKind::Int32}, {"aSeasonId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aStudioId", TDBArgKind::Int32}, {"aClassXId", TDBArgKind::Int32}, {"aClassDtId", TDBArgKind::Int32}, {"aDayOfTheWeekId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSchCEntSubscribersDetailed::StaticMeta, .ServerClass = "TSMDashBoard"};

}  // namespace SchCEntOps

const TDBClientClass& TDBClientSchCEnt::ClientClass() {
    // Built once, on the first call; the language makes that initialisation thread-safe. It stores
    // the addresses of the descriptors, which works because they are namespace constants that are
    // never moved. A new descriptor must be added to this list by hand, and the factory needs the
    // client to be default-constructible.
    static const TDBClientClass k{"TDBClientSchCEnt", "TSMSchCEnt",
                                 {&SchCEntOps::kGet, &SchCEntOps::kGetAll, &SchCEntOps::kGetByEntity, &SchCEntOps::kGetByScheduleClass, &SchCEntOps::kSaveUpdate, &SchCEntOps::kSubscribeScheduleClass, &SchCEntOps::kUnsubscribeScheduleClass, &SchCEntOps::kDelete, &SchCEntOps::kGetSchClasEntSubscribers, &SchCEntOps::kGetSubscribers, &SchCEntOps::kGetSchCEntSubscribersView, &SchCEntOps::kGetSchCEntSubscribersNumber},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSchCEnt>()); }};
    return k;
}

TSchCEnt* TDBClientSchCEnt::Get(qint32 Id) {
    return CallObject<TSchCEnt>(SchCEntOps::kGet, {Id});
}

std::unique_ptr<TDBList<TSchCEnt>> TDBClientSchCEnt::GetAll() {
    return CallList<TSchCEnt>(SchCEntOps::kGetAll, {});
}

std::unique_ptr<TDBList<TSchCEnt>> TDBClientSchCEnt::GetByEntity(qint32 aEntityId, qint32 aSchClasEnabled) {
    return CallList<TSchCEnt>(SchCEntOps::kGetByEntity, {aEntityId, aSchClasEnabled});
}

std::unique_ptr<TDBList<TSchCEnt>> TDBClientSchCEnt::GetByScheduleClass(qint32 aSchClasId, bool aEagerLoad) {
    return CallList<TSchCEnt>(SchCEntOps::kGetByScheduleClass, {aSchClasId, aEagerLoad});
}

std::unique_ptr<TSysResponseTest> TDBClientSchCEnt::SaveUpdate(const TSchCEnt* DBObject) {
    // The upcast passes the record as its TDBObject base, to go with the Object kind of the
    // parameter. A null pointer stays null through the cast and is handed on as it is.
    return CallResponse(SchCEntOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientSchCEnt::SubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId) {
    return CallResponse(SchCEntOps::kSubscribeScheduleClass, {aEntityId, aSchClasId});
}

std::unique_ptr<TSysResponseTest> TDBClientSchCEnt::UnsubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId) {
    return CallResponse(SchCEntOps::kUnsubscribeScheduleClass, {aEntityId, aSchClasId});
}

std::unique_ptr<TSysResponseTest> TDBClientSchCEnt::Delete(const TSchCEnt* DBObject) {
    return CallResponse(SchCEntOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TSchClasEntSubscribers>> TDBClientSchCEnt::GetSchClasEntSubscribers(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayOfTheWeekId, bool aEnabled) {
    return CallList<TSchClasEntSubscribers>(SchCEntOps::kGetSchClasEntSubscribers, {aClubId, aSeasonId, aTrainerId, aStudioId, aClassXId, aClassDtId, aDayOfTheWeekId, aEnabled});
}

TDBOwnedList<TSchCEnt> TDBClientSchCEnt::GetSubscribers(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayOfTheWeekId, bool aEnabled, bool aEagerLoad) {
    // Seven qint32 values stand in a row, so two swapped ones still compile. With (7, 3, 12, 4, 9,
    // 5, 2, true, false) the club is 7, the season 3 and the day 2, and aEagerLoad is false.
    return CallOwnedList<TSchCEnt>(SchCEntOps::kGetSubscribers, {aClubId, aSeasonId, aTrainerId, aStudioId, aClassXId, aClassDtId, aDayOfTheWeekId, aEnabled, aEagerLoad});
}

TDBOwnedList<TSchCEntDetailView> TDBClientSchCEnt::GetSchCEntSubscribersView(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayWkId, qint32 aEnabled) {
    return CallOwnedList<TSchCEntDetailView>(SchCEntOps::kGetSchCEntSubscribersView, {aClubId, aSeasonId, aTrainerId, aStudioId, aClassXId, aClassDtId, aDayWkId, aEnabled});
}

TDBOwnedList<TSchCEntSubscribersDetailed> TDBClientSchCEnt::GetSchCEntSubscribersNumber(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayOfTheWeekId, bool aEnabled) {
    return CallOwnedList<TSchCEntSubscribersDetailed>(SchCEntOps::kGetSchCEntSubscribersNumber, {aClubId, aSeasonId, aTrainerId, aStudioId, aClassXId, aClassDtId, aDayOfTheWeekId, aEnabled});
}
