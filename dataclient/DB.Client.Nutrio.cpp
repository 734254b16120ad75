/*
 * Carries out the calls about TNutrio records and their two view classes, TNutrioView and
 * TNutrioDashboardView. Most methods only pair a constant with their arguments and hand both to a
 * base-class helper. Two operations differ: the dashboard call sends its arguments in another
 * order than it takes them, and DeleteView has a local body that ends in the ordinary Delete
 * operation.
 */
#include "DB.Client.Nutrio.h"

namespace NutrioOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TNutrio::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TNutrio::StaticMeta};
// The rows are TNutrioView, while kGetAll yields full TNutrio records. The class given to CallList
// has to follow this choice.
const TDBClientOp kGetAllView{"GetAllView", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TNutrioView::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetByName{"GetByName", {{"aName", TDBArgKind::String, true}}, TDBResultKind::List, &TNutrioView::StaticMeta};
// Sends lists argument slots in the order they go out. Params holds nutritionist, club, company as
// slots 0, 1, 2, so a call with (7, 3, 1) sends 1, 3, 7. Reordering Params means renumbering Sends
// too, and as all three are Int32 no type check would notice a slip.
const TDBClientOp kGetNutrioDashBoardView_V2{.Name = "GetNutrioDashBoardView_V2", .Params = {{"aNutrioId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TNutrioDashboardView::StaticMeta, .Sends = {TDBClientSend::A(2), TDBClientSend::A(1), TDBClientSend::A(0)}};
// Here aDisabled is an Int32, though kGetAllView has a Boolean of the same name. Keep the kinds
// apart when copying one entry to the other.
const TDBClientOp kGetAllViewByStatus{"GetAllViewByStatus", {{"aDisabled", TDBArgKind::Int32}}, TDBResultKind::List, &TNutrioView::StaticMeta};
const TDBClientOp kGetAssociatedNutrio{"GetAssociatedNutrio", {{"aMemberId", TDBArgKind::Int32}}, TDBResultKind::Object, &TNutrio::StaticMeta};
// Takes the id and the photo as separate arguments, so no TNutrio record has to be loaded or sent.
const TDBClientOp kUpdatePhoto{"UpdatePhoto", {{"PEntityId", TDBArgKind::Int32}, {"PPhoto", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

// Described by a Body rather than by a remote call of its own. The body casts the generic client
// back to TDBClientNutrio, reads slot 0 as the view record, runs the typed method and wraps its
// response as a generic result.
const TDBClientOp kDeleteView{.Name = "DeleteView", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientNutrio>(c).DeleteView(DBArg<const TNutrioView*>(a, 0))); }};

}  // namespace NutrioOps

const TDBClientClass& TDBClientNutrio::ClientClass() {
    // kDeleteView goes in the separate last list, after the factory, and not among the operations
    // that are called by name on TSMNutrio.
    static const TDBClientClass cls{"TDBClientNutrio", "TSMNutrio",
                                    {&NutrioOps::kGet, &NutrioOps::kGetAll, &NutrioOps::kGetAllView, &NutrioOps::kDelete, &NutrioOps::kSaveUpdate, &NutrioOps::kGetByName, &NutrioOps::kGetNutrioDashBoardView_V2, &NutrioOps::kGetAllViewByStatus, &NutrioOps::kGetAssociatedNutrio, &NutrioOps::kUpdatePhoto},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutrio>()); },
                                 {&NutrioOps::kDeleteView}};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientNutrio::DeleteView(const TNutrioView* DBObject) {
    // Sent as kDelete, so the name that goes out is "Delete" and not "DeleteView". TNutrio is
    // named here because that operation takes the table record, not the view.
    return DeleteViewAs<TNutrio>(DBObject, NutrioOps::kDelete);
}

TNutrio* TDBClientNutrio::Get(qint32 Id, bool Detailed) {
    return CallObject<TNutrio>(NutrioOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TNutrio>> TDBClientNutrio::GetAll() {
    return CallList<TNutrio>(NutrioOps::kGetAll, {});
}

std::unique_ptr<TDBList<TNutrioView>> TDBClientNutrio::GetAllView(bool aDisabled) {
    return CallList<TNutrioView>(NutrioOps::kGetAllView, {aDisabled});
}

std::unique_ptr<TSysResponseTest> TDBClientNutrio::Delete(const TNutrio* DBObject) {
    return CallResponse(NutrioOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientNutrio::SaveUpdate(const TNutrio* DBObject) {
    return CallResponse(NutrioOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TNutrioView>> TDBClientNutrio::GetByName(const QString& aName) {
    return CallList<TNutrioView>(NutrioOps::kGetByName, {aName});
}

TNutrioDashboardView* TDBClientNutrio::GetNutrioDashBoardView_V2(qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId) {
    // Arguments are given in the order of Params. The reordering belongs to Sends, so swapping
    // them here as well would undo it.
    return CallObject<TNutrioDashboardView>(NutrioOps::kGetNutrioDashBoardView_V2, {aNutrioId, aClubId, aCompanyId});
}

std::unique_ptr<TDBList<TNutrioView>> TDBClientNutrio::GetAllViewByStatus(qint32 aDisabled) {
    return CallList<TNutrioView>(NutrioOps::kGetAllViewByStatus, {aDisabled});
}

TNutrio* TDBClientNutrio::GetAssociatedNutrio(qint32 aMemberId) {
    // Looks up by the member's id and yields one TNutrio, where Get expects the nutritionist's own
    // id.
    return CallObject<TNutrio>(NutrioOps::kGetAssociatedNutrio, {aMemberId});
}

std::unique_ptr<TSysResponseTest> TDBClientNutrio::UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto) {
    // The photo goes as its TDBObject base; a null PPhoto remains a null pointer after the cast.
    return CallResponse(NutrioOps::kUpdatePhoto, {PEntityId, static_cast<const TDBObject*>(PPhoto)});
}
