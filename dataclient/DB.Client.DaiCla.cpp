#include "DB.Client.DaiCla.h"

namespace {

const TDBClientOp kCancelDailyClass{.Name = "CancelDailyClass", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}, {"aAbortIfHasValidTickets", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response};
const TDBClientOp kChangeTrainerToTheDailyClass{.Name = "ChangeTrainerToTheDailyClass", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aNewTrainerId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kAddDailyClassException{.Name = "AddDailyClassException", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aNewTrainerId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}, {"aNewClassStart", TDBArgKind::DateTime}, {"aNewClassEnd", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kRemoveDailyClassException{.Name = "RemoveDailyClassException", .Params = {{"aDaiClaId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetAllExceptionsAfter{.Name = "GetAllExceptionsAfter", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetByClassDate{.Name = "GetByClassDate", .Params = {{"SchClaId", TDBArgKind::Int32}, {"ClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Object, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetBySchClaExceptions{.Name = "GetBySchClaExceptions", .Params = {{"aSchClaId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TDaiCla::StaticMeta};
const TDBClientOp kGetDailyClasses{.Name = "GetDailyClasses", .Params = {{"ClassDate", TDBArgKind::DateTime}, {"ClubId", TDBArgKind::Int32}, {"EntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TSchClaView::StaticMeta};
const TDBClientOp kGetClassDashBoard2{.Name = "GetClassDashBoard2", .Params = {{"PDaiClaId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassDashboard::StaticMeta};
const TDBClientOp kGetClassDashBoard3{.Name = "GetClassDashBoard3", .Params = {{"PDaiClaId", TDBArgKind::Int32}, {"PSchClasId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassDashboard::StaticMeta};
const TDBClientOp kGetClassOccupationList{.Name = "GetClassOccupationList", .Params = {{"PSchClasId", TDBArgKind::Int32}, {"ClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::List, .ResultClass = &TDaiClaView::StaticMeta};
const TDBClientOp kGetDailyClassesByTrainer{.Name = "GetDailyClassesByTrainer", .Params = {{"aClassDate", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSchClaView::StaticMeta};
const TDBClientOp kGetDailyClassesByTrainer2{.Name = "GetDailyClassesByTrainer2", .Params = {{"aClassDate", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSchClaView::StaticMeta};
const TDBClientOp kCreateEmptyDaiCla{.Name = "CreateEmptyDaiCla", .Params = {{"aSchClaId", TDBArgKind::Int32}, {"aClassDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response};
const TDBClientOp kGetCountSubscribed{.Name = "GetCountSubscribed", .Params = {{"aDaiclaId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};

}  // namespace

const TDBClientClass& TDBClientDaiCla::ClientClass() {
    static const TDBClientClass k{"TDBClientDaiCla", "TSMDaiCla",
                                 {&kCancelDailyClass, &kChangeTrainerToTheDailyClass, &kAddDailyClassException, &kRemoveDailyClassException, &kGet, &kGetAll, &kGetAllExceptionsAfter, &kGetByClassDate, &kGetBySchClaExceptions, &kGetDailyClasses, &kGetClassDashBoard2, &kGetClassDashBoard3, &kGetClassOccupationList, &kGetDailyClassesByTrainer, &kGetDailyClassesByTrainer2, &kCreateEmptyDaiCla, &kGetCountSubscribed},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDaiCla>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientDaiCla::CancelDailyClass(qint32 aSchClaId, TDateTime aClassDate, bool aAbortIfHasValidTickets) {
    return CallResponse(kCancelDailyClass, {aSchClaId, aClassDate, aAbortIfHasValidTickets});
}

std::unique_ptr<TSysResponseTest> TDBClientDaiCla::ChangeTrainerToTheDailyClass(qint32 aSchClaId, qint32 aNewTrainerId, TDateTime aClassDate) {
    return CallResponse(kChangeTrainerToTheDailyClass, {aSchClaId, aNewTrainerId, aClassDate});
}

std::unique_ptr<TSysResponseTest> TDBClientDaiCla::AddDailyClassException(qint32 aSchClaId, qint32 aNewTrainerId, TDateTime aClassDate, TDateTime aNewClassStart, TDateTime aNewClassEnd) {
    return CallResponse(kAddDailyClassException, {aSchClaId, aNewTrainerId, aClassDate, aNewClassStart, aNewClassEnd});
}

std::unique_ptr<TSysResponseTest> TDBClientDaiCla::RemoveDailyClassException(qint32 aDaiClaId) {
    return CallResponse(kRemoveDailyClassException, {aDaiClaId});
}

TDaiCla* TDBClientDaiCla::Get(qint32 Id, bool Detailed) {
    return CallObject<TDaiCla>(kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TDaiCla>> TDBClientDaiCla::GetAll() {
    return CallList<TDaiCla>(kGetAll, {});
}

std::unique_ptr<TDBList<TDaiCla>> TDBClientDaiCla::GetAllExceptionsAfter() {
    return CallList<TDaiCla>(kGetAllExceptionsAfter, {});
}

TDaiCla* TDBClientDaiCla::GetByClassDate(qint32 SchClaId, TDateTime ClassDate) {
    return CallObject<TDaiCla>(kGetByClassDate, {SchClaId, ClassDate});
}

std::unique_ptr<TDBList<TDaiCla>> TDBClientDaiCla::GetBySchClaExceptions(qint32 aSchClaId) {
    return CallList<TDaiCla>(kGetBySchClaExceptions, {aSchClaId});
}

std::unique_ptr<TDBList<TSchClaView>> TDBClientDaiCla::GetDailyClasses(TDateTime ClassDate, qint32 ClubId, qint32 EntityId) {
    return CallList<TSchClaView>(kGetDailyClasses, {ClassDate, ClubId, EntityId});
}

TClassDashboard* TDBClientDaiCla::GetClassDashBoard2(qint32 PDaiClaId) {
    return CallObject<TClassDashboard>(kGetClassDashBoard2, {PDaiClaId});
}

TClassDashboard* TDBClientDaiCla::GetClassDashBoard3(qint32 PDaiClaId, qint32 PSchClasId) {
    return CallObject<TClassDashboard>(kGetClassDashBoard3, {PDaiClaId, PSchClasId});
}

std::unique_ptr<TDBList<TDaiClaView>> TDBClientDaiCla::GetClassOccupationList(qint32 PSchClasId, TDateTime ClassDate) {
    return CallList<TDaiClaView>(kGetClassOccupationList, {PSchClasId, ClassDate});
}

TDBOwnedList<TSchClaView> TDBClientDaiCla::GetDailyClassesByTrainer(TDateTime aClassDate, qint32 aClubId, qint32 aTrainerId) {
    return CallOwnedList<TSchClaView>(kGetDailyClassesByTrainer, {aClassDate, aClubId, aTrainerId});
}

TDBOwnedList<TSchClaView> TDBClientDaiCla::GetDailyClassesByTrainer2(TDateTime aClassDate, qint32 aClubId, qint32 aTrainerId, qint32 aClassTpId) {
    return CallOwnedList<TSchClaView>(kGetDailyClassesByTrainer2, {aClassDate, aClubId, aTrainerId, aClassTpId});
}

std::unique_ptr<TSysResponseTest> TDBClientDaiCla::CreateEmptyDaiCla(qint32 aSchClaId, TDateTime aClassDate) {
    return CallResponse(kCreateEmptyDaiCla, {aSchClaId, aClassDate});
}

qint32 TDBClientDaiCla::GetCountSubscribed(qint32 aDaiclaId) {
    return CallScalar<qint32>(kGetCountSubscribed, {aDaiclaId});
}
