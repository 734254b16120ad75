/*
 * Sends the typed calls on TSchClas records to the server class TSMSchCla. Each method pairs one
 * descriptor from SchClasOps with the Call helper that fits its result kind: CallObject for
 * Object, CallList for List, CallResponse for Response. The template argument of the helper and
 * the ResultClass of the descriptor name the same type and must be changed together.
 */
#include "DB.Client.SchClas.h"

namespace SchClasOps {

const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TSchClas::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TSchClas::StaticMeta};
// The two Booleans stand sixth and seventh, with ids on both sides. Since int and bool convert
// into each other in a C++ call, an argument shifted by one place can compile and still reach the
// wrong parameter.
const TDBClientOp kGetAllSchClas{.Name = "GetAllSchClas", .Params = {{"aClubId", TDBArgKind::Int32}, {"aSeasonId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aStudioId", TDBArgKind::Int32}, {"aClassXId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Boolean}, {"aDetailed", TDBArgKind::Boolean}, {"aClassDtId", TDBArgKind::Int32}, {"aSchClasTypeId", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}, {"aDayOfTheWeekId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSchClas::StaticMeta, .ServerMethod = "GetAllSchClas2"};
const TDBClientOp kGetClassesOfDay{.Name = "GetClassesOfDay", .Params = {{"ClassDate", TDBArgKind::DateTime}, {"ClubId", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TSchClas::StaticMeta};
// Differs from kGet by the extra aDetailed flag; both return one TSchClas.
const TDBClientOp kGetSchClas{.Name = "GetSchClas", .Params = {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TSchClas::StaticMeta};
// Name stays SaveUpdate for the client, while the remote method is SaveUpdateWithCheckingDaiCla.
// The save descriptors for seasons and enrolments take the object alone; this one also needs the
// warning flag.
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}, {"aScheduledClassWarning", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response, .ServerMethod = "SaveUpdateWithCheckingDaiCla"};

}  // namespace SchClasOps

const TDBClientClass& TDBClientSchClas::ClientClass() {
    // Holds pointers to the descriptors and is built on first use. A descriptor left out of the
    // list would still work as a constant for its method but would be absent from this
    // registration.
    static const TDBClientClass k{"TDBClientSchClas", "TSMSchCla",
                                 {&SchClasOps::kDelete, &SchClasOps::kGet, &SchClasOps::kGetAll, &SchClasOps::kGetAllSchClas, &SchClasOps::kGetClassesOfDay, &SchClasOps::kGetSchClas, &SchClasOps::kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSchClas>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientSchClas::Delete(const TSchClas* DBObject) {
    return CallResponse(SchClasOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TSchClas* TDBClientSchClas::Get(qint32 Id) {
    return CallObject<TSchClas>(SchClasOps::kGet, {Id});
}

std::unique_ptr<TDBList<TSchClas>> TDBClientSchClas::GetAll() {
    return CallList<TSchClas>(SchClasOps::kGetAll, {});
}

std::unique_ptr<TDBList<TSchClas>> TDBClientSchClas::GetAllSchClas(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, bool aEnabled, bool aDetailed, qint32 aClassDtId, qint32 aSchClasTypeId, qint32 aClassTpId, qint32 aDayOfTheWeekId) {
    return CallList<TSchClas>(SchClasOps::kGetAllSchClas, {aClubId, aSeasonId, aTrainerId, aStudioId, aClassXId, aEnabled, aDetailed, aClassDtId, aSchClasTypeId, aClassTpId, aDayOfTheWeekId});
}

std::unique_ptr<TDBList<TSchClas>> TDBClientSchClas::GetClassesOfDay(TDateTime ClassDate, qint32 ClubId, bool Detailed) {
    // The brace order is date, club, detail flag, as in Params.
    return CallList<TSchClas>(SchClasOps::kGetClassesOfDay, {ClassDate, ClubId, Detailed});
}

TSchClas* TDBClientSchClas::GetSchClas(qint32 aId, bool aDetailed) {
    return CallObject<TSchClas>(SchClasOps::kGetSchClas, {aId, aDetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientSchClas::SaveUpdate(const TSchClas* DBObject, bool aScheduledClassWarning) {
    return CallResponse(SchClasOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aScheduledClassWarning});
}
