/*
 * Gives access to trainers, their list views and their dashboards. Most methods forward their
 * arguments in C++ order with a matching constant, but the two dashboard constants also hold a
 * Sends list that rearranges them for the server. Full records use TTrainer and list rows use
 * TTrainerView, so a delete that starts from a row is turned into a delete of a TTrainer.
 * ClientClass keeps that local operation apart from the ones named for the server.
 */
#include "DB.Client.Trainer.h"

namespace TrainerOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TTrainer::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TTrainer::StaticMeta};
// Sends holds zero-based positions in Params. With entity 7, club 3 and date D the method builds
// {7, 3, D}, and the order 1, 0, 2 sends 3, 7, D, club first. Both ids are Int32, so a wrong order
// would raise no type error.
const TDBClientOp kGetTrainerDashBoard{.Name = "GetTrainerDashBoard", .Params = {{"PEntityId", TDBArgKind::Int32}, {"PClubId", TDBArgKind::Int32}, {"PRefDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Object, .ResultClass = &TTrainerDashboard::StaticMeta, .Sends = {TDBClientSend::A(1), TDBClientSend::A(0), TDBClientSend::A(2)}};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kUpdatePhoto{"UpdatePhoto", {{"PEntityId", TDBArgKind::Int32}, {"PPhoto", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetByName{"GetByName", {{"aName", TDBArgKind::String, true}}, TDBResultKind::List, &TTrainerView::StaticMeta};
const TDBClientOp kGetAllView{"GetAllView", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TTrainerView::StaticMeta};
// Despite its name, aDisabled is an Int32 here and a Boolean in kGetAllView. The two are not
// interchangeable: a 2 passed to the bool version would collapse to true.
const TDBClientOp kGetAllViewByStatus{"GetAllViewByStatus", {{"aDisabled", TDBArgKind::Int32}}, TDBResultKind::List, &TTrainerView::StaticMeta};
const TDBClientOp kGetAssociatedTrainer{"GetAssociatedTrainer", {{"aMemberId", TDBArgKind::Int32}}, TDBResultKind::Object, &TTrainer::StaticMeta};
// The order is fully reversed: trainer 7, club 3, company 1 is sent as 1, 3, 7. Adding a parameter
// means revising these positions too.
const TDBClientOp kGetTrainerDashBoardView_V2{.Name = "GetTrainerDashBoardView_V2", .Params = {{"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TTrainerDashboardView::StaticMeta, .Sends = {TDBClientSend::A(2), TDBClientSend::A(1), TDBClientSend::A(0)}};

// Body unpacks the first argument as a TTrainerView and calls the typed DeleteView, which ends in
// kDelete. Callers working from the table therefore get the same behaviour as callers of the
// method.
const TDBClientOp kDeleteView{.Name = "DeleteView", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientTrainer>(c).DeleteView(DBArg<const TTrainerView*>(a, 0))); }};

}  // namespace TrainerOps

const TDBClientClass& TDBClientTrainer::ClientClass() {
    // Eleven server operations come before the factory; kDeleteView stands in its own list after
    // it, because its work is done by a Body on the client.
    static const TDBClientClass cls{"TDBClientTrainer", "TSMTrainer",
                                    {&TrainerOps::kGet, &TrainerOps::kGetAll, &TrainerOps::kGetTrainerDashBoard, &TrainerOps::kDelete, &TrainerOps::kSaveUpdate, &TrainerOps::kUpdatePhoto, &TrainerOps::kGetByName, &TrainerOps::kGetAllView, &TrainerOps::kGetAllViewByStatus, &TrainerOps::kGetAssociatedTrainer, &TrainerOps::kGetTrainerDashBoardView_V2},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTrainer>()); },
                                 {&TrainerOps::kDeleteView}};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientTrainer::DeleteView(const TTrainerView* DBObject) {
    // Passes kDelete, whose parameter is a TTrainer object, and not kDeleteView, whose Body leads
    // back to this method.
    return DeleteViewAs<TTrainer>(DBObject, TrainerOps::kDelete);
}

TTrainer* TDBClientTrainer::Get(qint32 Id, bool Detailed) {
    return CallObject<TTrainer>(TrainerOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TTrainer>> TDBClientTrainer::GetAll() {
    return CallList<TTrainer>(TrainerOps::kGetAll, {});
}

TTrainerDashboard* TDBClientTrainer::GetTrainerDashBoard(qint32 PEntityId, qint32 PClubId, TDateTime PRefDate) {
    // Keep the arguments in Params order. Sends does the swap, so swapping them here as well would
    // undo it.
    return CallObject<TTrainerDashboard>(TrainerOps::kGetTrainerDashBoard, {PEntityId, PClubId, PRefDate});
}

std::unique_ptr<TSysResponseTest> TDBClientTrainer::Delete(const TTrainer* DBObject) {
    return CallResponse(TrainerOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTrainer::SaveUpdate(const TTrainer* DBObject) {
    return CallResponse(TrainerOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientTrainer::UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto) {
    return CallResponse(TrainerOps::kUpdatePhoto, {PEntityId, static_cast<const TDBObject*>(PPhoto)});
}

std::unique_ptr<TDBList<TTrainerView>> TDBClientTrainer::GetByName(const QString& aName) {
    return CallList<TTrainerView>(TrainerOps::kGetByName, {aName});
}

std::unique_ptr<TDBList<TTrainerView>> TDBClientTrainer::GetAllView(bool aDisabled) {
    return CallList<TTrainerView>(TrainerOps::kGetAllView, {aDisabled});
}

std::unique_ptr<TDBList<TTrainerView>> TDBClientTrainer::GetAllViewByStatus(qint32 aDisabled) {
    return CallList<TTrainerView>(TrainerOps::kGetAllViewByStatus, {aDisabled});
}

TTrainer* TDBClientTrainer::GetAssociatedTrainer(qint32 aMemberId) {
    return CallObject<TTrainer>(TrainerOps::kGetAssociatedTrainer, {aMemberId});
}

TTrainerDashboardView* TDBClientTrainer::GetTrainerDashBoardView_V2(qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId) {
    return CallObject<TTrainerDashboardView>(TrainerOps::kGetTrainerDashBoardView_V2, {aTrainerId, aClubId, aCompanyId});
}
