/*
 * Offers typed C++ methods for member operations and turns every call into an operation descriptor
 * plus a list of values. The constants in MemberOps describe the operations as data: the name, the
 * parameters in order with their kinds, and the shape and class of the result. A method hands its
 * descriptor and its arguments to one of five Call helpers, chosen to fit the descriptor's result
 * kind. ClientClass gathers the descriptors into one table together with a factory for the client.
 * The methods keep no state of their own, so a changed signature means changing the descriptor,
 * the method and the class declaration together.
 */
#include "DB.Client.Member.h"

namespace MemberOps {

// Params lists the parameters in the order in which Cancel puts its values between the braces,
// because those values carry no names. Here Int32, DateTime, Int32 stand for aMemberId,
// aCancellation, aStatusRId. Designated initializers have to follow the member order of
// TDBClientOp, so the fields can't be shuffled.
const TDBClientOp kCancel{.Name = "Cancel", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aCancellation", TDBArgKind::DateTime}, {"aStatusRId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kRevertCancel{.Name = "RevertCancel", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kEnable{.Name = "Enable", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aEnable", TDBArgKind::DateTime}, {"aStatusRId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
// Result and ResultClass have to agree with the helper and template argument used in the method:
// Object and TMember here go with CallObject<TMember>. The compiler doesn't compare the two, since
// ResultClass is an ordinary pointer value and not part of the descriptor's type.
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TMember::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TMember::StaticMeta};
// Takes a single Boolean like kGetAll, but the flag is aDisabled instead of Detailed and the rows
// are TMemberView instead of TMember. Exchanging the two descriptors would still compile, with the
// result class no longer matching the list type.
const TDBClientOp kGetAllView{.Name = "GetAllView", .Params = {{"aDisabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TMemberView::StaticMeta};
// The String entry has a third initializer, true, which the entries of other kinds leave at its
// default. The string parameters in this namespace all set it, so a new text parameter needs a
// deliberate choice here.
const TDBClientOp kGetByCustomerCode{.Name = "GetByCustomerCode", .Params = {{"aCustomerCode", TDBArgKind::String, true}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TMember::StaticMeta};
const TDBClientOp kGetByName{.Name = "GetByName", .Params = {{"aName", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TMemberView::StaticMeta};
const TDBClientOp kGetMemberPhoto{.Name = "GetMemberPhoto", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPhoto::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}, {"aUpdatePhoto", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
// Mixes three ways of passing data: the member as an Object, the aEntProList rows as a List, and
// the rest as plain values. The date sits between the object and the list, and Subscribe keeps
// that same order.
const TDBClientOp kSubscribe{.Name = "Subscribe", .Params = {{"DBObject", TDBArgKind::Object}, {"aSubscribe", TDBArgKind::DateTime}, {"aEntProList", TDBArgKind::List}, {"aStatusRId", TDBArgKind::Int32}, {"aProspecId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kUpdatePhoto{.Name = "UpdatePhoto", .Params = {{"PEntityId", TDBArgKind::Int32}, {"PPhoto", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kUpdateAnonymousState{.Name = "UpdateAnonymousState", .Params = {{"PEntityId", TDBArgKind::Int32}, {"PAnonymous", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
// The first four parameters are the filter and are repeated in kGetCountAllByGenericFilter. The
// last three, page size, page index and sort list, concern only the rows returned, so they have no
// place in the count. A new filter parameter belongs in both descriptors.
const TDBClientOp kGetAllByGenericFilter{.Name = "GetAllByGenericFilter", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aSearchColumnForCustomId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aIncludeDisabled", TDBArgKind::Boolean}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aSortByList", TDBArgKind::List}}, .Result = TDBResultKind::List, .ResultClass = &TMemberView::StaticMeta};
// A scalar is a bare value without class metadata, hence the null ResultClass. The C++ type is
// fixed in the method instead, by CallScalar<qint32>.
const TDBClientOp kGetCountAllByGenericFilter{.Name = "GetCountAllByGenericFilter", .Params = {{"aMemberFilter", TDBArgKind::String, true}, {"aSearchColumnForCustomId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aIncludeDisabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
// The company comes before the club here, while kGetAllMemberSearchForMobile has the club first.
// Both are Int32, so copying the order from one to the other would swap the ids without a compile
// error.
const TDBClientOp kGetBirthdayMember{.Name = "GetBirthdayMember", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aMemberStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMbrStat::StaticMeta};
const TDBClientOp kStandBy{.Name = "StandBy", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aBeginStandBy", TDBArgKind::DateTime}, {"aEndStandBy", TDBArgKind::DateTime}, {"aStatusRId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kRemoveStandBy{.Name = "RemoveStandBy", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kGetVantorMemberDashBoard{.Name = "GetVantorMemberDashBoard", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Object, .ResultClass = &TMemberDashboardView::StaticMeta};
// CallerObject instead of Object: the method returns a TDBOwned through CallOwned, where
// GetVantorMemberDashBoard, with the same parameters and result class, returns a raw pointer
// through CallObject. Changing this kind means changing the helper and the return type too.
const TDBClientOp kGetTrainerMemberDashBoard{.Name = "GetTrainerMemberDashBoard", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TMemberDashboardView::StaticMeta};
const TDBClientOp kGetDiscounDashboard{.Name = "GetDiscounDashboard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aDiscounId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberView::StaticMeta};
const TDBClientOp kGetAggregatesDashboard{.Name = "GetAggregatesDashboard", .Params = {{"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMbrStat::StaticMeta};
const TDBClientOp kGetMemberDashBoardViewForWallet{.Name = "GetMemberDashBoardViewForWallet", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Object, .ResultClass = &TMemberDashboardView::StaticMeta};
const TDBClientOp kGetAssocEntity{.Name = "GetAssocEntity", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TEntityView2::StaticMeta};
const TDBClientOp kGetMemberFavoritePerProd{.Name = "GetMemberFavoritePerProd", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TMemberFavoritePerProdView::StaticMeta};
const TDBClientOp kGetMemberWalletView{.Name = "GetMemberWalletView", .Params = {{"aMemberId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Object, .ResultClass = &TMemberDashboardView::StaticMeta};
// Sets its own time limit because a whole list of members goes through in one call: 3600000 ms /
// 1000 / 60 = 60 minutes. Descriptors without TimeoutMs keep the default of TDBClientOp.
const TDBClientOp kImportMember{.Name = "ImportMember", .Params = {{"aClubId", TDBArgKind::Int32}, {"aMemberForImportList", TDBArgKind::List}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta, .TimeoutMs = 3600000};
// Has the same 60 minute limit as the import. The list of ids takes the place of the single
// aMemberId in kCancel; the date and status parameters are the same.
const TDBClientOp kBatchCancel{.Name = "BatchCancel", .Params = {{"aMemberIdList", TDBArgKind::List}, {"aCancellation", TDBArgKind::DateTime}, {"aStatusRId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta, .TimeoutMs = 3600000};
const TDBClientOp kClearPhotoTN{.Name = "ClearPhotoTN", .Params = {{"PEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
// Takes a list of ids like kBatchCancel but leaves TimeoutMs at its default, so the long limit
// isn't a property of every batch operation. The same holds for kBatchRemoveTag and
// kBatchUpdateDiscountGroup.
const TDBClientOp kBatchAddTag{.Name = "BatchAddTag", .Params = {{"aMemberIdList", TDBArgKind::List}, {"aTagId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kBatchRemoveTag{.Name = "BatchRemoveTag", .Params = {{"aMemberIdList", TDBArgKind::List}, {"aTagId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
// Seventeen parameters, of which fifteen are Int32; only aMemberFilter in second place and
// aBirthdaysOnly in thirteenth differ. Kinds alone therefore catch few ordering mistakes, and this
// list should be compared name by name with the braces in GetAllMemberSearchForMobile.
const TDBClientOp kGetAllMemberSearchForMobile{.Name = "GetAllMemberSearchForMobile", .Params = {{"aMemberStatusId", TDBArgKind::Int32}, {"aMemberFilter", TDBArgKind::String, true}, {"aStaffId", TDBArgKind::Int32}, {"aStaffTypeId", TDBArgKind::Int32}, {"aWorkoutAssignedStatus", TDBArgKind::Int32}, {"aAssessmentAssignedStatus", TDBArgKind::Int32}, {"aNutPlanAssignedStatus", TDBArgKind::Int32}, {"aNutAsstAssignedStatus", TDBArgKind::Int32}, {"aSessioXAssigned", TDBArgKind::Int32}, {"aWillExpireInDays", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBirthdaysOnly", TDBArgKind::Boolean}, {"aAbsenceStatus", TDBArgKind::Int32}, {"aIsNewMemberStatus", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TMemberSearchForMobile::StaticMeta};
const TDBClientOp kGetMemberDetail{.Name = "GetMemberDetail", .Params = {{"aMemberId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TMemberDetailView::StaticMeta};
const TDBClientOp kGetByDiscountGroup{.Name = "GetByDiscountGroup", .Params = {{"aDiscGrpId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMember::StaticMeta};
const TDBClientOp kBatchUpdateDiscountGroup{.Name = "BatchUpdateDiscountGroup", .Params = {{"aMemberIdList", TDBArgKind::List}, {"aDiscGrp", TDBArgKind::Object}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kGetCountMembersByDiscGrp{.Name = "GetCountMembersByDiscGrp", .Params = {{"aDiscGrpId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};

}  // namespace MemberOps

const TDBClientClass& TDBClientMember::ClientClass() {
    // Built once, on the first call, and shared afterwards; C++ makes this initialization
    // thread-safe. The table holds the addresses of the descriptors, which works because they live
    // at namespace scope for the whole program. A new operation must be added to the list by hand:
    // its method names the descriptor directly, so a forgotten entry compiles unnoticed. The
    // factory converts to unique_ptr<TDBClient> explicitly, as the lambda's return type is deduced
    // from that expression.
    static const TDBClientClass k{"TDBClientMember", "TSMMember",
                                 {&MemberOps::kCancel, &MemberOps::kRevertCancel, &MemberOps::kEnable, &MemberOps::kGet, &MemberOps::kGetAll, &MemberOps::kGetAllView, &MemberOps::kGetByCustomerCode, &MemberOps::kGetByName, &MemberOps::kGetMemberPhoto, &MemberOps::kSaveUpdate, &MemberOps::kSubscribe, &MemberOps::kUpdatePhoto, &MemberOps::kUpdateAnonymousState, &MemberOps::kGetAllByGenericFilter, &MemberOps::kGetCountAllByGenericFilter, &MemberOps::kGetBirthdayMember, &MemberOps::kStandBy, &MemberOps::kRemoveStandBy, &MemberOps::kGetVantorMemberDashBoard, &MemberOps::kGetTrainerMemberDashBoard, &MemberOps::kGetDiscounDashboard, &MemberOps::kGetAggregatesDashboard, &MemberOps::kGetMemberDashBoardViewForWallet, &MemberOps::kGetAssocEntity, &MemberOps::kGetMemberFavoritePerProd, &MemberOps::kGetMemberWalletView, &MemberOps::kImportMember, &MemberOps::kBatchCancel, &MemberOps::kClearPhotoTN, &MemberOps::kBatchAddTag, &MemberOps::kBatchRemoveTag, &MemberOps::kGetAllMemberSearchForMobile, &MemberOps::kGetMemberDetail, &MemberOps::kGetByDiscountGroup, &MemberOps::kBatchUpdateDiscountGroup, &MemberOps::kGetCountMembersByDiscGrp},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientMember>()); }};
    return k;
}

// The values are paired with kCancel's Params by position only. With aMemberId 7 and aStatusRId 3
// the braces hold 7, the date, 3; exchanging the two integers would compile and cancel under the
// wrong ids.
std::unique_ptr<TSysResponseTest> TDBClientMember::Cancel(qint32 aMemberId, TDateTime aCancellation, qint32 aStatusRId) {
    return CallResponse(MemberOps::kCancel, {aMemberId, aCancellation, aStatusRId});
}

std::unique_ptr<TSysResponseTest> TDBClientMember::RevertCancel(qint32 aMemberId) {
    return CallResponse(MemberOps::kRevertCancel, {aMemberId});
}

std::unique_ptr<TSysResponseTest> TDBClientMember::Enable(qint32 aMemberId, TDateTime aEnable, qint32 aStatusRId) {
    return CallResponse(MemberOps::kEnable, {aMemberId, aEnable, aStatusRId});
}

// The result comes back as a raw pointer, as with the other operations of kind Object. The
// signature transfers no ownership, unlike the unique_ptr and TDBOwned results elsewhere in the
// class, so don't wrap it in a smart pointer without checking CallObject.
TMember* TDBClientMember::Get(qint32 Id, bool Detailed) {
    return CallObject<TMember>(MemberOps::kGet, {Id, Detailed});
}

// The list arrives in a unique_ptr, so the caller owns the list object and it is freed when that
// pointer goes out of scope.
std::unique_ptr<TDBList<TMember>> TDBClientMember::GetAll(bool Detailed) {
    return CallList<TMember>(MemberOps::kGetAll, {Detailed});
}

std::unique_ptr<TDBList<TMemberView>> TDBClientMember::GetAllView(bool aDisabled) {
    return CallList<TMemberView>(MemberOps::kGetAllView, {aDisabled});
}

// Same result and Detailed flag as Get, with the text code as the key in place of the numeric id.
TMember* TDBClientMember::GetByCustomerCode(const QString& aCustomerCode, bool Detailed) {
    return CallObject<TMember>(MemberOps::kGetByCustomerCode, {aCustomerCode, Detailed});
}

// Returns a list where GetByCustomerCode returns one object, so callers have to expect any number
// of TMemberView rows, none included.
std::unique_ptr<TDBList<TMemberView>> TDBClientMember::GetByName(const QString& aName) {
    return CallList<TMemberView>(MemberOps::kGetByName, {aName});
}

TPhoto* TDBClientMember::GetMemberPhoto(qint32 Id) {
    return CallObject<TPhoto>(MemberOps::kGetMemberPhoto, {Id});
}

// The cast converts the pointer to the base type used for Object parameters. Nothing is copied, so
// DBObject must stay alive during the call, and a null pointer remains null after the cast.
std::unique_ptr<TSysResponseTest> TDBClientMember::SaveUpdate(const TMember* DBObject, bool aUpdatePhoto) {
    return CallResponse(MemberOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aUpdatePhoto});
}

// DBObject is a pointer and may be null as far as the signature goes, while aEntProList is a
// reference and so needs an existing list, even if it is empty. The list is passed on as the
// address of its untyped base, without copying the rows.
std::unique_ptr<TSysResponseTest> TDBClientMember::Subscribe(const TMember* DBObject, TDateTime aSubscribe, const TDBList<TEnt_Pro>& aEntProList, qint32 aStatusRId, qint32 aProspecId) {
    return CallResponse(MemberOps::kSubscribe, {static_cast<const TDBObject*>(DBObject), aSubscribe, static_cast<const TDBListBase*>(&aEntProList), aStatusRId, aProspecId});
}

// Addresses the entity by id and sends the photo alone, whereas SaveUpdate sends the whole member
// and has aUpdatePhoto to say whether the photo is included in the update.
std::unique_ptr<TSysResponseTest> TDBClientMember::UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto) {
    return CallResponse(MemberOps::kUpdatePhoto, {PEntityId, static_cast<const TDBObject*>(PPhoto)});
}

std::unique_ptr<TSysResponseTest> TDBClientMember::UpdateAnonymousState(qint32 PEntityId, bool PAnonymous) {
    return CallResponse(MemberOps::kUpdateAnonymousState, {PEntityId, PAnonymous});
}

// Page size and index are handed on as given, with no clamping or default here. Four integers and
// a bool stand next to each other in the call, and since bool and qint32 convert into each other
// at the call site, a misplaced argument is easy to overlook.
std::unique_ptr<TDBList<TMemberView>> TDBClientMember::GetAllByGenericFilter(const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList) {
    return CallList<TMemberView>(MemberOps::kGetAllByGenericFilter, {aMemberFilter, aSearchColumnForCustomId, aClubId, aIncludeDisabled, aNumberOfRecords, aPageIndex, static_cast<const TDBListBase*>(&aSortByList)});
}

// Takes the first four arguments of GetAllByGenericFilter in the same order. Pass the same values
// to both when a total is shown next to a page, or the two will describe different filters.
qint32 TDBClientMember::GetCountAllByGenericFilter(const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled) {
    return CallScalar<qint32>(MemberOps::kGetCountAllByGenericFilter, {aMemberFilter, aSearchColumnForCustomId, aClubId, aIncludeDisabled});
}

// Both dates are passed on unchanged, and the order is start, end, company, club, status. The rows
// are TMbrStat, not the TMemberView rows of the other member lists.
std::unique_ptr<TDBList<TMbrStat>> TDBClientMember::GetBirthdayMember(TDateTime aStartDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aMemberStatusId) {
    return CallList<TMbrStat>(MemberOps::kGetBirthdayMember, {aStartDate, aEndDate, aCompanyId, aClubId, aMemberStatusId});
}

// The period is a pair of dates, begin first. Both have the type TDateTime, so the compiler
// accepts them in either order. RemoveStandBy needs the member id alone.
std::unique_ptr<TSysResponseTest> TDBClientMember::StandBy(qint32 aMemberId, TDateTime aBeginStandBy, TDateTime aEndStandBy, qint32 aStatusRId) {
    return CallResponse(MemberOps::kStandBy, {aMemberId, aBeginStandBy, aEndStandBy, aStatusRId});
}

std::unique_ptr<TSysResponseTest> TDBClientMember::RemoveStandBy(qint32 aMemberId) {
    return CallResponse(MemberOps::kRemoveStandBy, {aMemberId});
}

TMemberDashboardView* TDBClientMember::GetVantorMemberDashBoard(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate) {
    return CallObject<TMemberDashboardView>(MemberOps::kGetVantorMemberDashBoard, {aMemberId, aBeginDate, aEndDate});
}

// The TDBOwned result carries ownership in its type. Code that switches between this method and
// GetVantorMemberDashBoard has to change how it holds the result, although the arguments are
// identical.
TDBOwned<TMemberDashboardView> TDBClientMember::GetTrainerMemberDashBoard(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate) {
    return CallOwned<TMemberDashboardView>(MemberOps::kGetTrainerMemberDashBoard, {aMemberId, aBeginDate, aEndDate});
}

std::unique_ptr<TDBList<TMemberView>> TDBClientMember::GetDiscounDashboard(qint32 aClubId, qint32 aDiscounId) {
    return CallList<TMemberView>(MemberOps::kGetDiscounDashboard, {aClubId, aDiscounId});
}

std::unique_ptr<TDBList<TMbrStat>> TDBClientMember::GetAggregatesDashboard(qint32 aClubId) {
    return CallList<TMbrStat>(MemberOps::kGetAggregatesDashboard, {aClubId});
}

// Differs from GetMemberWalletView and GetVantorMemberDashBoard only in the descriptor: arguments,
// helper and result class are the same. Picking the wrong constant here would compile and return
// an object of the expected type from another operation.
TMemberDashboardView* TDBClientMember::GetMemberDashBoardViewForWallet(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate) {
    return CallObject<TMemberDashboardView>(MemberOps::kGetMemberDashBoardViewForWallet, {aMemberId, aBeginDate, aEndDate});
}

std::unique_ptr<TDBList<TEntityView2>> TDBClientMember::GetAssocEntity(qint32 aMemberId) {
    return CallList<TEntityView2>(MemberOps::kGetAssocEntity, {aMemberId});
}

TMemberFavoritePerProdView* TDBClientMember::GetMemberFavoritePerProd(qint32 aMemberId) {
    return CallObject<TMemberFavoritePerProdView>(MemberOps::kGetMemberFavoritePerProd, {aMemberId});
}

TMemberDashboardView* TDBClientMember::GetMemberWalletView(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate) {
    return CallObject<TMemberDashboardView>(MemberOps::kGetMemberWalletView, {aMemberId, aBeginDate, aEndDate});
}

// The cast leads from the typed list to TDBListBase, so one argument type serves lists of any row
// class. As the address comes from a reference, the pointer isn't null; the list must not be
// changed or destroyed while the call runs.
std::unique_ptr<TSysResponseTest> TDBClientMember::ImportMember(qint32 aClubId, const TDBList<TMemberForImport>& aMemberForImportList) {
    return CallResponse(MemberOps::kImportMember, {aClubId, static_cast<const TDBListBase*>(&aMemberForImportList)});
}

// One response covers the whole list of ids; there is no separate result per member in the
// signature.
std::unique_ptr<TSysResponseTest> TDBClientMember::BatchCancel(const TDBList<TId>& aMemberIdList, TDateTime aCancellation, qint32 aStatusRId) {
    return CallResponse(MemberOps::kBatchCancel, {static_cast<const TDBListBase*>(&aMemberIdList), aCancellation, aStatusRId});
}

std::unique_ptr<TSysResponseTest> TDBClientMember::ClearPhotoTN(qint32 PEntityId) {
    return CallResponse(MemberOps::kClearPhotoTN, {PEntityId});
}

// The list comes first and the tag second, in both this method and BatchRemoveTag. The signatures
// match, so the descriptor alone decides between adding and removing.
std::unique_ptr<TSysResponseTest> TDBClientMember::BatchAddTag(const TDBList<TId>& aMemberIdList, qint32 aTagId) {
    return CallResponse(MemberOps::kBatchAddTag, {static_cast<const TDBListBase*>(&aMemberIdList), aTagId});
}

std::unique_ptr<TSysResponseTest> TDBClientMember::BatchRemoveTag(const TDBList<TId>& aMemberIdList, qint32 aTagId) {
    return CallResponse(MemberOps::kBatchRemoveTag, {static_cast<const TDBListBase*>(&aMemberIdList), aTagId});
}

// The braces repeat the parameter list name by name, in the order of the descriptor. Adding a
// criterion means inserting it at the same position in four places: Params, the declaration, this
// signature and the braces.
TDBOwned<TSearchResponseForMobile_TMemberSearchForMobile> TDBClientMember::GetAllMemberSearchForMobile(qint32 aMemberStatusId, const QString& aMemberFilter, qint32 aStaffId, qint32 aStaffTypeId, qint32 aWorkoutAssignedStatus, qint32 aAssessmentAssignedStatus, qint32 aNutPlanAssignedStatus, qint32 aNutAsstAssignedStatus, qint32 aSessioXAssigned, qint32 aWillExpireInDays, qint32 aClubId, qint32 aCompanyId, bool aBirthdaysOnly, qint32 aAbsenceStatus, qint32 aIsNewMemberStatus, qint32 aNumberOfRecords, qint32 aPageIndex) {
    return CallOwned<TSearchResponseForMobile_TMemberSearchForMobile>(MemberOps::kGetAllMemberSearchForMobile, {aMemberStatusId, aMemberFilter, aStaffId, aStaffTypeId, aWorkoutAssignedStatus, aAssessmentAssignedStatus, aNutPlanAssignedStatus, aNutAsstAssignedStatus, aSessioXAssigned, aWillExpireInDays, aClubId, aCompanyId, aBirthdaysOnly, aAbsenceStatus, aIsNewMemberStatus, aNumberOfRecords, aPageIndex});
}

TDBOwned<TMemberDetailView> TDBClientMember::GetMemberDetail(qint32 aMemberId) {
    return CallOwned<TMemberDetailView>(MemberOps::kGetMemberDetail, {aMemberId});
}

std::unique_ptr<TDBList<TMember>> TDBClientMember::GetByDiscountGroup(qint32 aDiscGrpId, qint32 aClubId) {
    return CallList<TMember>(MemberOps::kGetByDiscountGroup, {aDiscGrpId, aClubId});
}

// Combines both casts: the ids go as a list base pointer, the group as an object pointer. aDiscGrp
// is a whole object here, while GetByDiscountGroup and GetCountMembersByDiscGrp refer to the group
// by its id.
std::unique_ptr<TSysResponseTest> TDBClientMember::BatchUpdateDiscountGroup(const TDBList<TId>& aMemberIdList, const TDiscGrp* aDiscGrp, qint32 aClubId) {
    return CallResponse(MemberOps::kBatchUpdateDiscountGroup, {static_cast<const TDBListBase*>(&aMemberIdList), static_cast<const TDBObject*>(aDiscGrp), aClubId});
}

// The template argument has to match the declared return type, because kGetCountMembersByDiscGrp
// says only that the result is a scalar. Unlike GetByDiscountGroup it takes no club, so its count
// isn't tied to one club's list.
qint32 TDBClientMember::GetCountMembersByDiscGrp(qint32 aDiscGrpId) {
    return CallScalar<qint32>(MemberOps::kGetCountMembersByDiscGrp, {aDiscGrpId});
}
