/*
 * Describes 84 dashboard queries as constant descriptors and exposes each one as a typed method of
 * TDBClientDashBoard. A descriptor fixes the operation name, the ordered parameter names and
 * kinds, the result kind and, except for the two scalar operations, the result class. A method has
 * no logic of its own: it packs its arguments in descriptor order, passes them with the descriptor
 * to the Call helper that suits the result kind, and returns the outcome. ClientClass gathers all
 * the descriptors with a factory. Values travel without names, so descriptor, signature and
 * argument list must change together.
 */
#include "DB.Client.DashBoard.h"

namespace DashBoardOps {

// Params is an ordered contract, here with the club first and the company second, whereas many
// later operations put the company first. Designated initializers in C++ must follow the
// declaration order of the fields, so an added ServerMethod has to come after ResultClass.
// CallerObject is the kind that the methods pair with CallOwned.
const TDBClientOp kGetWorkoutDashBoard{.Name = "GetWorkoutDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TWorkoutOrAssessmentDashboard::StaticMeta};
// Has the same parameters and the same result class as the workout operation above, so Name is the
// one field that separates the two. A copy and paste slip between them would compile and still
// produce the expected C++ type.
const TDBClientOp kGetAssessmentDashBoard{.Name = "GetAssessmentDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TWorkoutOrAssessmentDashboard::StaticMeta};
// The six parameters are those of the workout operation, but the result class differs, so the
// method for this one must use TNutPlanDashboard as its template argument.
const TDBClientOp kGetNutritionPlanDashBoard{.Name = "GetNutritionPlanDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TNutPlanDashboard::StaticMeta};
const TDBClientOp kGetNutAssessmentDashBoard{.Name = "GetNutAssessmentDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TNutAssessmentDashboard::StaticMeta};
// CallerList marks a list result that the method fetches through CallOwnedList. ServerMethod is
// present because the two spellings differ: Name has "Trainer" and "Dashboard", ServerMethod has
// "Trainers" and "DashBoard". The difference in letter case is easy to lose when editing.
const TDBClientOp kGetAllTrainerWorkoutDashboard{.Name = "GetAllTrainerWorkoutDashboard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TTrainerWorkoutOrAssessmentDashboard::StaticMeta, .ServerMethod = "GetAllTrainersWorkoutDashBoard"};
// Same row class as the workout list above, and the same kind of spelling difference between Name
// and ServerMethod. Both strings have to be kept in step with whatever uses them, since the
// compiler checks neither.
const TDBClientOp kGetAllTrainerAssessmentDashboard{.Name = "GetAllTrainerAssessmentDashboard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TTrainerWorkoutOrAssessmentDashboard::StaticMeta, .ServerMethod = "GetAllTrainersAssessmentDashBoard"};
// Here there is no ServerMethod, unlike the two trainer lists above, so Name is the sole operation
// name given. The rows also have a class of their own, TNutrioNutPlanDashboard.
const TDBClientOp kGetAllNutrioNutPlanDashBoard{.Name = "GetAllNutrioNutPlanDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TNutrioNutPlanDashboard::StaticMeta};
const TDBClientOp kGetAllNutrioNutAssessmentDashBoard{.Name = "GetAllNutrioNutAssessmentDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aWithNotInterest", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TNutrioNutAssessmentDashboard::StaticMeta};
// List, as opposed to CallerList, goes with CallList and a std::unique_ptr to a TDBList. Changing
// the kind here without changing the helper and return type of the method would leave the two in
// disagreement. ServerMethod has the plural "Members" where Name has the singular.
const TDBClientOp kGetMemberWithoutWorkout{.Name = "GetMemberWithoutWorkout", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta, .ServerMethod = "GetMembersWithoutWorkout"};
const TDBClientOp kGetMemberExpiredWorkout{.Name = "GetMemberExpiredWorkout", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta, .ServerMethod = "GetMembersExpiredWorkout"};
const TDBClientOp kGetMemberValidWorkout{.Name = "GetMemberValidWorkout", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta, .ServerMethod = "GetMembersValidWorkout"};
// The assessment trio repeats the workout trio above: without, expired and valid are three
// separate operations and no status value is passed. All six return TMemberWithTrainer rows and
// all six map a singular Name to a plural ServerMethod.
const TDBClientOp kGetMemberWithoutAssessment{.Name = "GetMemberWithoutAssessment", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta, .ServerMethod = "GetMembersWithoutAssessment"};
const TDBClientOp kGetMemberExpiredAssessment{.Name = "GetMemberExpiredAssessment", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta, .ServerMethod = "GetMembersExpiredAssessment"};
const TDBClientOp kGetMemberValidAssessment{.Name = "GetMemberValidAssessment", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta, .ServerMethod = "GetMembersValidAssessment"};
// The nutrition variants take aNutrioId where the workout variants take aTrainerId, and return
// TMemberWithNutrio rows. Both ids are Int32, so passing a trainer id here would compile. Name is
// already plural, and no ServerMethod is set.
const TDBClientOp kGetMembersWithoutNutritionPlan{.Name = "GetMembersWithoutNutritionPlan", .Params = {{"aClubId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithNutrio::StaticMeta};
const TDBClientOp kGetMembersExpiredNutritionPlan{.Name = "GetMembersExpiredNutritionPlan", .Params = {{"aClubId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithNutrio::StaticMeta};
const TDBClientOp kGetMembersValidNutritionPlan{.Name = "GetMembersValidNutritionPlan", .Params = {{"aClubId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithNutrio::StaticMeta};
// Differs from the nutrition plan trio in Name alone; parameters, result kind and row class are
// identical. That makes Name the thing to check first if a plan list and an assessment list seem
// to be exchanged.
const TDBClientOp kGetMembersWithoutNutritionAssessment{.Name = "GetMembersWithoutNutritionAssessment", .Params = {{"aClubId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithNutrio::StaticMeta};
const TDBClientOp kGetMembersExpiredNutritionAssessment{.Name = "GetMembersExpiredNutritionAssessment", .Params = {{"aClubId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithNutrio::StaticMeta};
const TDBClientOp kGetMembersValidNutritionAssessment{.Name = "GetMembersValidNutritionAssessment", .Params = {{"aClubId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithNutrio::StaticMeta};
// The date range sits between the company and the tag filter, so this is not the eight-list layout
// above with extra values at the end. The four Count operations share this parameter list and the
// TDashBoardEntityCount row class.
const TDBClientOp kCountWktPlanByTrainer{.Name = "CountWktPlanByTrainer", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDashBoardEntityCount::StaticMeta};
const TDBClientOp kCountAssessmentByTrainer{.Name = "CountAssessmentByTrainer", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDashBoardEntityCount::StaticMeta};
// Despite the nutrition subject, rows use the same TDashBoardEntityCount class as the trainer
// counts, so a consumer can handle all four results with one routine, but must remember which
// operation it called.
const TDBClientOp kCountNutPlanByNutrio{.Name = "CountNutPlanByNutrio", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDashBoardEntityCount::StaticMeta};
const TDBClientOp kCountAssessmentByNutrio{.Name = "CountAssessmentByNutrio", .Params = {{"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDashBoardEntityCount::StaticMeta};
// Dates lead, then the company, then the club, which reverses the club and company order of the
// Count operations above. The company parameter is spelled aCompany here, not aCompanyId, and that
// string is part of the descriptor.
const TDBClientOp kGetStaffProductivity{.Name = "GetStaffProductivity", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompany", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TStaffProductivity::StaticMeta};
// Takes the club alone: no company, trainer or tag filter can be passed. The result is a list,
// although the singular name may suggest a single dashboard object.
const TDBClientOp kGetCancellationRiskDashBoard{.Name = "GetCancellationRiskDashBoard", .Params = {{"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TCancellationRiskDashboard::StaticMeta};
const TDBClientOp kGetAllTrainersCancellationRiskDashboard{.Name = "GetAllTrainersCancellationRiskDashboard", .Params = {{"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTrainerCancellationRiskDashboard::StaticMeta};
// The risk level is part of the operation name and not a parameter. Very high, high, moderate and
// low therefore need four descriptors, and a further level would need its own descriptor, registry
// entry and method.
const TDBClientOp kGetMembersWithVeryHighCancellationRisk{.Name = "GetMembersWithVeryHighCancellationRisk", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta};
const TDBClientOp kGetMembersWithHighCancellationRisk{.Name = "GetMembersWithHighCancellationRisk", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta};
const TDBClientOp kGetMembersWithModerateCancellationRisk{.Name = "GetMembersWithModerateCancellationRisk", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta};
const TDBClientOp kGetMembersWithLowCancellationRisk{.Name = "GetMembersWithLowCancellationRisk", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TMemberWithTrainer::StaticMeta};
// The saleman, trainer and nutrio ids follow the company and club, giving five Int32 values in a
// row. The company is spelled aCompanyID here, with a capital D, unlike the aCompanyId of the
// neighbouring member dashboards.
const TDBClientOp kDashboardActiveMember{.Name = "DashboardActiveMember", .Params = {{"aCompanyID", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TActiveMemberDashboard::StaticMeta};
// Extends DashboardActiveMember by appending the three tag parameters after aNutrioId. The first
// five positions and the result class stay the same, so callers can move from one to the other by
// adding arguments at the end.
const TDBClientOp kDashboardActiveMember2{.Name = "DashboardActiveMember2", .Params = {{"aCompanyID", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TActiveMemberDashboard::StaticMeta};
// Gender, retention, age group and debt use one identical parameter list and differ in Name and
// row class. The "Dashboad" spelling belongs to the class names and has to be matched in the
// template arguments of the methods.
const TDBClientOp kGetMemberGenderDashboard{.Name = "GetMemberGenderDashboard", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TGenderDashboadView::StaticMeta};
const TDBClientOp kGetMemberRetentionDashboard{.Name = "GetMemberRetentionDashboard", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TRetentionDashboadView::StaticMeta};
const TDBClientOp kGetMemberAgeGroupDashboard{.Name = "GetMemberAgeGroupDashboard", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TAgeGroupDashboadView::StaticMeta};
// The last of the four member breakdowns. A filter added to one of them is not shared with the
// others, because each descriptor repeats its parameter list in full.
const TDBClientOp kGetMemberDebtDashboard{.Name = "GetMemberDebtDashboard", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDebtDashboadView::StaticMeta};
// aHomologousYear is an Int32 placed straight after the two dates, so the company moves to the
// fourth position. It is a plain number in the descriptor and not a date.
const TDBClientOp kGetMembersDashboardSummary{.Name = "GetMembersDashboardSummary", .Params = {{"aStartStatus", TDBArgKind::DateTime}, {"aEndStatus", TDBArgKind::DateTime}, {"aHomologousYear", TDBArgKind::Int32}, {"aCompany", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TMemberDashboardSummary::StaticMeta};
// Fifteen parameters, with aStatusRId placed after the tag trio and not beside the other status
// ids. Name ends in "ViewSQL" while ServerMethod ends in "View", so a search for one string will
// not find the other.
const TDBClientOp kGetStatusMembersViewSQL{.Name = "GetStatusMembersViewSQL", .Params = {{"aStartStatus", TDBArgKind::DateTime}, {"aEndStatus", TDBArgKind::DateTime}, {"aMemberStatusId", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aMembersStatusFilterId", TDBArgKind::Int32}, {"aAddPerProd", TDBArgKind::Boolean}, {"aAddAddress", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}, {"aStatusRId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TMemberStatusRegistrationView::StaticMeta, .ServerMethod = "GetStatusMembersView"};
// The first fifteen parameters repeat GetStatusMembersViewSQL in the same order and five more
// follow, giving twenty. Keeping the shared part identical lets both operations be compared
// position by position. ServerMethod again drops "SQL" but keeps the trailing 2.
const TDBClientOp kGetStatusMembersViewSQL2{.Name = "GetStatusMembersViewSQL2", .Params = {{"aStartStatus", TDBArgKind::DateTime}, {"aEndStatus", TDBArgKind::DateTime}, {"aMemberStatusId", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSalemanId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aMembersStatusFilterId", TDBArgKind::Int32}, {"aAddPerProd", TDBArgKind::Boolean}, {"aAddAddress", TDBArgKind::Boolean}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}, {"aStatusRId", TDBArgKind::Int32}, {"aRetentionGroupId", TDBArgKind::Int32}, {"aDebtGroupId", TDBArgKind::Int32}, {"aLifeTime", TDBArgKind::Boolean}, {"aLatePaymentTotal", TDBArgKind::Boolean}, {"aIdent", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TMemberStatusRegistrationView::StaticMeta, .ServerMethod = "GetStatusMembersView2"};
// A narrower filter set than the two SQL views: no saleman, trainer, nutrio or tag values. The
// page is described by aNumberOfRecords and aPageIndex, which come last.
const TDBClientOp kGetStatusMembersForMobileView{.Name = "GetStatusMembersForMobileView", .Params = {{"aStartStatus", TDBArgKind::DateTime}, {"aEndStatus", TDBArgKind::DateTime}, {"aMemberStatusId", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aMembersStatusFilterId", TDBArgKind::Int32}, {"aStatusRId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TMemberStatusRegistrationForMobileView::StaticMeta};
// Scalar results carry no ResultClass, so the descriptor does not say which number type is
// expected; the template argument in the method decides that. The seven parameters are those of
// the paged list without its last two.
const TDBClientOp kGetCountStatusMembersForMobileView{.Name = "GetCountStatusMembersForMobileView", .Params = {{"aStartStatus", TDBArgKind::DateTime}, {"aEndStatus", TDBArgKind::DateTime}, {"aMemberStatusId", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aMembersStatusFilterId", TDBArgKind::Int32}, {"aStatusRId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};
// Takes the nine parameters of GetStatusMembersForMobileView unchanged, but yields one
// TSearchResponseForMobile wrapper object where the earlier operation yields a list. The kind is
// therefore CallerObject and not CallerList.
const TDBClientOp kGetStatusMembersForMobileView2{.Name = "GetStatusMembersForMobileView2", .Params = {{"aStartStatus", TDBArgKind::DateTime}, {"aEndStatus", TDBArgKind::DateTime}, {"aMemberStatusId", TDBArgKind::Int32}, {"aCompanyID", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aMembersStatusFilterId", TDBArgKind::Int32}, {"aStatusRId", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TSearchResponseForMobile_TMemberStatusRegistrationForMobileView::StaticMeta};
// Company comes before club in the NPS operations, after the two dates. The tag trio closes the
// list here, while some of the related operations add a further id behind it.
const TDBClientOp kGetNPSScore{.Name = "GetNPSScore", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TNPS::StaticMeta};
// Same parameters and row class as GetNPSStaffScore. "Top" exists in the name alone: no row limit
// is passed, so the caller cannot choose how many rows count as top.
const TDBClientOp kGetNPSTopStaffScore{.Name = "GetNPSTopStaffScore", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}, {"aEntityTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TNPSStaff::StaticMeta};
const TDBClientOp kGetNPSStaffScore{.Name = "GetNPSStaffScore", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}, {"aEntityTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TNPSStaff::StaticMeta};
// The row class is spelled TNPSSurveyRespLigth while the operation name says "Light". The two
// spellings must each be kept where they stand, since the class name has to match its declaration.
const TDBClientOp kGetNPSTopSurveyRespLight{.Name = "GetNPSTopSurveyRespLight", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TNPSSurveyRespLigth::StaticMeta};
// aEntityTypeId comes before the tag trio here, but after it in the two staff score operations.
// Code copied between them needs its argument list reordered; aScoreLevel takes the last position.
const TDBClientOp kGetNPSSurveyResp{.Name = "GetNPSSurveyResp", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}, {"aTagNames", TDBArgKind::String}, {"aTagOperator", TDBArgKind::Int32}, {"aTagExclude", TDBArgKind::Boolean}, {"aScoreLevel", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TNPSSurveyResp::StaticMeta};
// The staff member is identified by two values, aStaffId and aEntityTypeId, whereas the trainer
// variant below needs no type because its parameter is already a trainer id.
const TDBClientOp kGetStaffDashboardForMobileView{.Name = "GetStaffDashboardForMobileView", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aStaffId", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TStaffDashboardForMobileView::StaticMeta};
const TDBClientOp kGetTrainerDashboardForMobileView{.Name = "GetTrainerDashboardForMobileView", .Params = {{"aClubId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TTrainerDashboardForMobileView::StaticMeta};
// The permissions are passed in as three Booleans by the caller; nothing in this descriptor or its
// method derives them. They are adjacent and of one kind, so exchanging two of them would go
// unnoticed by the compiler.
const TDBClientOp kGetManagerDashboardForMobileView{.Name = "GetManagerDashboardForMobileView", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aHasSalesPermission", TDBArgKind::Boolean}, {"aHasMemberPermission", TDBArgKind::Boolean}, {"aHasSessioPermission", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TManagerDashboardForMobileView::StaticMeta};
// Dates and times of day are four separate DateTime values, in the order start date, end date,
// start time, end time. aEnrolledInClass is Int32 and not Boolean, which leaves room for more than
// two values.
const TDBClientOp kGetClassesDashboard{.Name = "GetClassesDashboard", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TClassesDashboard::StaticMeta};
// The result kind is Object, not the CallerObject used by the daily and schedule summaries. That
// difference is why its method returns a raw pointer through CallObject.
const TDBClientOp kGetClassesDashboardSummary{.Name = "GetClassesDashboardSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassesDashboardSummary::StaticMeta};
// Adds aSchClasId between the club and the weekday. From that position on, every value is shifted
// by one against GetClassesDashboard, so the two argument lists are not interchangeable.
const TDBClientOp kGetDailyClassesDashboard{.Name = "GetDailyClassesDashboard", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSchClasId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDailyClassesDashboard::StaticMeta};
// Takes the same eleven parameters as the daily list, so one set of filter values can be used for
// the rows and for their summary. The kind is CallerObject.
const TDBClientOp kGetDailyClassesDashboardSummary{.Name = "GetDailyClassesDashboardSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSchClasId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TDailyClassesDashboardSummary::StaticMeta};
// Returns to the ten parameters of GetClassesDashboard: there is no aSchClasId, in spite of the
// word "Schedule" in the name.
const TDBClientOp kGetScheduleClassesDashboard{.Name = "GetScheduleClassesDashboard", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TScheduleClassesDashboard::StaticMeta};
const TDBClientOp kGetScheduleClassesDashboardSummary{.Name = "GetScheduleClassesDashboardSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TScheduleClassesDashboardSummary::StaticMeta};
const TDBClientOp kGetTrainersDashboard{.Name = "GetTrainersDashboard", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TTrainersDashboard::StaticMeta};
// Like GetClassesDashboardSummary, this one is of kind Object. It has the same parameters as
// GetTrainersDashboard, whose result is a CallerList.
const TDBClientOp kGetTrainersDashboardSummary{.Name = "GetTrainersDashboardSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TTrainersDashboardSummary::StaticMeta};
// aDaiClaId stands where the daily dashboard has aSchClasId, directly after the club. Both are
// Int32, so the position alone cannot reveal that a wrong id was passed. aValidTicket and
// aCanceled are Int32 as well, not Boolean.
const TDBClientOp kGetDailyClassesPresencesDashboard{.Name = "GetDailyClassesPresencesDashboard", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDaiClaId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aValidTicket", TDBArgKind::Int32}, {"aCanceled", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32}, {"aClassDtId", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TDailyClassesPresencesDashboard::StaticMeta};
// Repeats the fifteen parameters of the presence list exactly. A filter added to one of the pair
// has to be added to the other if rows and summary are to be asked for with the same filters.
const TDBClientOp kGetDailyClassesPresencesDashboardSummary{.Name = "GetDailyClassesPresencesDashboardSummary", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDaiClaId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aValidTicket", TDBArgKind::Int32}, {"aCanceled", TDBArgKind::Int32}, {"aEnrolledInClass", TDBArgKind::Int32}, {"aEntityId", TDBArgKind::Int32}, {"aClassDtId", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TDailyClassesPresencesDashboardSummary::StaticMeta};
// Name and the C++ identifiers say "Ligth", ServerMethod says "Light". The parameters are those of
// GetClassesDashboard without aEnrolledInClass, so aClassTpId follows directly after aDayWkId.
const TDBClientOp kGetClassesDashboardLigth{.Name = "GetClassesDashboardLigth", .Params = {{"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aStartTime", TDBArgKind::DateTime}, {"aEndTime", TDBArgKind::DateTime}, {"aClassXId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDayWkId", TDBArgKind::Int32}, {"aClassTpId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TClassesDashboardLight::StaticMeta, .ServerMethod = "GetClassesDashboardLight"};
// The four scheduled and access operations share the class TScheduledByHourView. The "ByHour" pair
// takes a reference date and gives a list, while the "Now" pair takes no date and gives one
// object.
const TDBClientOp kGetScheduledByHour{.Name = "GetScheduledByHour", .Params = {{"aRefDate", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TScheduledByHourView::StaticMeta};
// With no date parameter, the caller cannot choose the moment. The kind is Object, so the method
// returns a raw pointer and not one of the owned wrappers.
const TDBClientOp kGetScheduledNow{.Name = "GetScheduledNow", .Params = {{"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TScheduledByHourView::StaticMeta};
const TDBClientOp kGetAccessByHour{.Name = "GetAccessByHour", .Params = {{"aRefDate", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TScheduledByHourView::StaticMeta};
// aJustCheckIn is an Int32 that GetScheduledNow does not have. It follows the club, so the club
// stays in first position in both "Now" operations.
const TDBClientOp kGetAccessNow{.Name = "GetAccessNow", .Params = {{"aClubId", TDBArgKind::Int32}, {"aJustCheckIn", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TScheduledByHourView::StaticMeta};
// aDashboardTaskXDate is an Int32 and not a date; the actual range follows it as two DateTime
// values. The three travel together, and this code does not decide which takes precedence.
const TDBClientOp kGetTaskXDashboard{.Name = "GetTaskXDashboard", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDashboardTaskXDate", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TTaskXDashboard::StaticMeta};
// Parameters, kind and result class equal those of GetTaskXDashboard, so the "_V2" in the name is
// the whole difference between the two descriptors.
const TDBClientOp kGetTaskXDashboard_V2{.Name = "GetTaskXDashboard_V2", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDashboardTaskXDate", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerObject, .ResultClass = &TTaskXDashboard::StaticMeta};
// The first seven parameters match the TaskX summary operations, and the detail filters follow.
// aTaskTypeId takes ninth place here, a position that holds aEntityIdRB in the _V2 variant.
const TDBClientOp kGetTaskXDashboardDetailed{.Name = "GetTaskXDashboardDetailed", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDashboardTaskXDate", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}, {"aTaskStatusId", TDBArgKind::Int32}, {"aTaskTypeId", TDBArgKind::Int32}, {"aEntityIdRB", TDBArgKind::Int32}, {"aTaskXOrderBy", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskXView::StaticMeta};
// Drops the single aTaskTypeId and takes aEventTypeIdList, a List parameter, after aEntityIdRB.
// The total remains eleven, so the number of arguments does not show which variant an argument
// list was written for.
const TDBClientOp kGetTaskXDashboardDetailed_V2{.Name = "GetTaskXDashboardDetailed_V2", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDashboardTaskXDate", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}, {"aTaskStatusId", TDBArgKind::Int32}, {"aEntityIdRB", TDBArgKind::Int32}, {"aEventTypeIdList", TDBArgKind::List}, {"aTaskXOrderBy", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskXView::StaticMeta};
// Same layout as GetTaskXDashboardDetailed_V2 except for ninth place, where aEntityTypeIdRB
// replaces aEntityIdRB: a type id instead of an entity id, both Int32.
const TDBClientOp kGetProspecDashboardTaskXByEntityTypeIdRB{.Name = "GetProspecDashboardTaskXByEntityTypeIdRB", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aDashboardTaskXDate", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aEntityIdAT", TDBArgKind::Int32}, {"aEntityTypeId", TDBArgKind::Int32}, {"aTaskStatusId", TDBArgKind::Int32}, {"aEntityTypeIdRB", TDBArgKind::Int32}, {"aEventTypeIdList", TDBArgKind::List}, {"aTaskXOrderBy", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TTaskXView::StaticMeta};
// The hot lead, StatusR and prospect stage operations share parameters and row class, so the
// grouping is chosen by the operation name. "Prospec" and "Dashboad" are part of the name string,
// and tidying them here would change the operation's name.
const TDBClientOp kGetProspecDashboadByHotLead{.Name = "GetProspecDashboadByHotLead", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}, {"aProspectStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboard::StaticMeta};
const TDBClientOp kGetProspecDashboadByStatusR{.Name = "GetProspecDashboadByStatusR", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}, {"aProspectStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboard::StaticMeta};
const TDBClientOp kGetProspecDashboadByProspectStage{.Name = "GetProspecDashboadByProspectStage", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}, {"aProspectStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboard::StaticMeta};
// Has no aProspectStatusId, unlike the three groupings above, so its argument list is one shorter
// even though the rows are of the same class.
const TDBClientOp kGetProspecDashboadByStatusClosed{.Name = "GetProspecDashboadByStatusClosed", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboard::StaticMeta};
// Takes the six parameters of the other groupings but returns TProspecDashboardSaleMan rows, so
// its results cannot go into a TProspecDashboard list.
const TDBClientOp kGetProspecDashboadBySaleMan{.Name = "GetProspecDashboadBySaleMan", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}, {"aProspectStatusId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboardSaleMan::StaticMeta};
// The sixth position holds the Boolean aTopRecords, where the grouping operations have the Int32
// aProspectStatusId. Passing a status id to the method here would compile, as any non-zero integer
// converts to true.
const TDBClientOp kGetProspecDashboadByStatusRCVR{.Name = "GetProspecDashboadByStatusRCVR", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}, {"aTopRecords", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboardStatusRCVR::StaticMeta};
const TDBClientOp kGetProspecDashboadBySaleManCVR{.Name = "GetProspecDashboadBySaleManCVR", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}, {"aTopRecords", TDBArgKind::Boolean}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboardSaleManCVR::StaticMeta};
// The second of the two scalar operations. It takes the five common filters without aTopRecords,
// and its number type is fixed by CallScalar<double> in the method.
const TDBClientOp kGetProspecDashboadGlobalCVR{.Name = "GetProspecDashboadGlobalCVR", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar};
// aProspectDateId stands between the dates and the company, which moves company, club and saleman
// one place to the right compared with the other prospect operations. aStatusRIdS and aStatusRIdC
// are two separate filters at the end.
const TDBClientOp kGetProspecDashboadDetail{.Name = "GetProspecDashboadDetail", .Params = {{"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aProspectDateId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aSaleManId", TDBArgKind::Int32}, {"aProspectStatusId", TDBArgKind::Int32}, {"aProspectStageId", TDBArgKind::Int32}, {"aHotLeadId", TDBArgKind::Int32}, {"aStatusRIdS", TDBArgKind::Int32}, {"aStatusRIdC", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TProspecDashboardDetail::StaticMeta};
// The date filter id comes first, before the dates it accompanies, and the club comes before the
// company.
const TDBClientOp kGetSessioXDashboardSummary{.Name = "GetSessioXDashboardSummary", .Params = {{"aSessioXDateFilter", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSessioXDashboardSummaryView::StaticMeta};
// Company first, then club: the reverse of GetSessioXDashboardSummary directly above. As both are
// Int32, the order has to be checked by eye.
const TDBClientOp kGetSessioXPenetrationRate{.Name = "GetSessioXPenetrationRate", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TSessioXPenetrationRateView::StaticMeta};
// The range is called aBeginSession and aEndSession here, not start and end date. The rows are of
// class TEnt_ProSessionView, which does not carry the dashboard naming of the other results.
const TDBClientOp kGetSessioXAdhesionsDropouts{.Name = "GetSessioXAdhesionsDropouts", .Params = {{"aSessioXDateFilter", TDBArgKind::Int32}, {"aBeginSession", TDBArgKind::DateTime}, {"aEndSession", TDBArgKind::DateTime}, {"aMemberId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aSessioXAdhesionsFilter", TDBArgKind::Int32}}, .Result = TDBResultKind::CallerList, .ResultClass = &TEnt_ProSessionView::StaticMeta};
// Eight Int32 filters come before the date range, and the Boolean aByCreatedDate after it. The
// kind is List, so the method returns a std::unique_ptr, unlike the CallerList operations just
// above.
const TDBClientOp kGetNotifyDashboard{.Name = "GetNotifyDashboard", .Params = {{"aMemberStatusId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aStaffEntityId", TDBArgKind::Int32}, {"aBlock", TDBArgKind::Int32}, {"aBlockType", TDBArgKind::Int32}, {"aEntityActionId", TDBArgKind::Int32}, {"aStNotifId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}, {"aByCreatedDate", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TNotifyDashboardView::StaticMeta};

}  // namespace DashBoardOps

// Returns the one description of this client class that is shared by all callers. The reference
// stays valid after the call because the object it refers to has static storage.
const TDBClientClass& TDBClientDashBoard::ClientClass() {
    // Built on the first call and reused afterwards; C++ guarantees that concurrent first calls
    // initialise it once. It stores addresses of the descriptors, not copies, so they must live as
    // long as it does, which namespace scope provides. A new descriptor has to be added to this
    // list by hand, as nothing collects them automatically. The closing lambda lets a caller
    // create a TDBClientDashBoard through a TDBClient pointer without naming the concrete type.
    static const TDBClientClass k{"TDBClientDashBoard", "TSMDashBoard",
                                 {&DashBoardOps::kGetWorkoutDashBoard, &DashBoardOps::kGetAssessmentDashBoard, &DashBoardOps::kGetNutritionPlanDashBoard, &DashBoardOps::kGetNutAssessmentDashBoard, &DashBoardOps::kGetAllTrainerWorkoutDashboard, &DashBoardOps::kGetAllTrainerAssessmentDashboard, &DashBoardOps::kGetAllNutrioNutPlanDashBoard, &DashBoardOps::kGetAllNutrioNutAssessmentDashBoard, &DashBoardOps::kGetMemberWithoutWorkout, &DashBoardOps::kGetMemberExpiredWorkout, &DashBoardOps::kGetMemberValidWorkout, &DashBoardOps::kGetMemberWithoutAssessment, &DashBoardOps::kGetMemberExpiredAssessment, &DashBoardOps::kGetMemberValidAssessment, &DashBoardOps::kGetMembersWithoutNutritionPlan, &DashBoardOps::kGetMembersExpiredNutritionPlan, &DashBoardOps::kGetMembersValidNutritionPlan, &DashBoardOps::kGetMembersWithoutNutritionAssessment, &DashBoardOps::kGetMembersExpiredNutritionAssessment, &DashBoardOps::kGetMembersValidNutritionAssessment, &DashBoardOps::kCountWktPlanByTrainer, &DashBoardOps::kCountAssessmentByTrainer, &DashBoardOps::kCountNutPlanByNutrio, &DashBoardOps::kCountAssessmentByNutrio, &DashBoardOps::kGetStaffProductivity, &DashBoardOps::kGetCancellationRiskDashBoard, &DashBoardOps::kGetAllTrainersCancellationRiskDashboard, &DashBoardOps::kGetMembersWithVeryHighCancellationRisk, &DashBoardOps::kGetMembersWithHighCancellationRisk, &DashBoardOps::kGetMembersWithModerateCancellationRisk, &DashBoardOps::kGetMembersWithLowCancellationRisk, &DashBoardOps::kDashboardActiveMember, &DashBoardOps::kDashboardActiveMember2, &DashBoardOps::kGetMemberGenderDashboard, &DashBoardOps::kGetMemberRetentionDashboard, &DashBoardOps::kGetMemberAgeGroupDashboard, &DashBoardOps::kGetMemberDebtDashboard, &DashBoardOps::kGetMembersDashboardSummary, &DashBoardOps::kGetStatusMembersViewSQL, &DashBoardOps::kGetStatusMembersViewSQL2, &DashBoardOps::kGetStatusMembersForMobileView, &DashBoardOps::kGetCountStatusMembersForMobileView, &DashBoardOps::kGetStatusMembersForMobileView2, &DashBoardOps::kGetNPSScore, &DashBoardOps::kGetNPSTopStaffScore, &DashBoardOps::kGetNPSStaffScore, &DashBoardOps::kGetNPSTopSurveyRespLight, &DashBoardOps::kGetNPSSurveyResp, &DashBoardOps::kGetStaffDashboardForMobileView, &DashBoardOps::kGetTrainerDashboardForMobileView, &DashBoardOps::kGetManagerDashboardForMobileView, &DashBoardOps::kGetClassesDashboard, &DashBoardOps::kGetClassesDashboardSummary, &DashBoardOps::kGetDailyClassesDashboard, &DashBoardOps::kGetDailyClassesDashboardSummary, &DashBoardOps::kGetScheduleClassesDashboard, &DashBoardOps::kGetScheduleClassesDashboardSummary, &DashBoardOps::kGetTrainersDashboard, &DashBoardOps::kGetTrainersDashboardSummary, &DashBoardOps::kGetDailyClassesPresencesDashboard, &DashBoardOps::kGetDailyClassesPresencesDashboardSummary, &DashBoardOps::kGetClassesDashboardLigth, &DashBoardOps::kGetScheduledByHour, &DashBoardOps::kGetScheduledNow, &DashBoardOps::kGetAccessByHour, &DashBoardOps::kGetAccessNow, &DashBoardOps::kGetTaskXDashboard, &DashBoardOps::kGetTaskXDashboard_V2, &DashBoardOps::kGetTaskXDashboardDetailed, &DashBoardOps::kGetTaskXDashboardDetailed_V2, &DashBoardOps::kGetProspecDashboardTaskXByEntityTypeIdRB, &DashBoardOps::kGetProspecDashboadByHotLead, &DashBoardOps::kGetProspecDashboadByStatusR, &DashBoardOps::kGetProspecDashboadByProspectStage, &DashBoardOps::kGetProspecDashboadByStatusClosed, &DashBoardOps::kGetProspecDashboadBySaleMan, &DashBoardOps::kGetProspecDashboadByStatusRCVR, &DashBoardOps::kGetProspecDashboadBySaleManCVR, &DashBoardOps::kGetProspecDashboadGlobalCVR, &DashBoardOps::kGetProspecDashboadDetail, &DashBoardOps::kGetSessioXDashboardSummary, &DashBoardOps::kGetSessioXPenetrationRate, &DashBoardOps::kGetSessioXAdhesionsDropouts, &DashBoardOps::kGetNotifyDashboard},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDashBoard>()); }};
    // Every later call reaches this line directly, without rebuilding the list of 84 addresses.
    return k;
}

// The pattern for the CallerObject operations: the signature lists the parameters in descriptor
// order, and the result comes back in a TDBOwned wrapper, not as a raw pointer. The template
// argument and the ResultClass of the descriptor must name the same class, and the compiler does
// not compare them.
TDBOwned<TWorkoutOrAssessmentDashboard> TDBClientDashBoard::GetWorkoutDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    // Position is the only link between a value and its parameter. A call with (5, 2, true, "vip",
    // 1, false) sends 5 as aClubId and 2 as aCompanyId; with the first two exchanged it would
    // still compile, but ask for club 2 of company 5.
    return CallOwned<TWorkoutOrAssessmentDashboard>(DashBoardOps::kGetWorkoutDashBoard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

// Returns the same C++ type as GetWorkoutDashBoard, so a caller holding both results must keep
// track of which is which. The descriptor constant passed on is what selects assessments.
TDBOwned<TWorkoutOrAssessmentDashboard> TDBClientDashBoard::GetAssessmentDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TWorkoutOrAssessmentDashboard>(DashBoardOps::kGetAssessmentDashBoard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

// The tag filter is three values that belong together: names, operator and exclude flag. They are
// forwarded unchanged, so an empty aTagNames is sent on like any other string and gets no special
// handling here.
TDBOwned<TNutPlanDashboard> TDBClientDashBoard::GetNutritionPlanDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TNutPlanDashboard>(DashBoardOps::kGetNutritionPlanDashBoard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

// The class is TNutAssessmentDashboard and not the shared TWorkoutOrAssessmentDashboard, although
// the parameters equal those of GetAssessmentDashBoard.
TDBOwned<TNutAssessmentDashboard> TDBClientDashBoard::GetNutAssessmentDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TNutAssessmentDashboard>(DashBoardOps::kGetNutAssessmentDashBoard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

// The pattern for the CallerList operations: CallOwnedList is given the row class, not the list
// class, and the method returns TDBOwnedList of that row. Using CallOwned here would contradict
// the kind in the descriptor.
TDBOwnedList<TTrainerWorkoutOrAssessmentDashboard> TDBClientDashBoard::GetAllTrainerWorkoutDashboard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TTrainerWorkoutOrAssessmentDashboard>(DashBoardOps::kGetAllTrainerWorkoutDashboard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

// Shares its row type with the workout list, so the descriptor constant is the one thing in the
// body that makes this the assessment query.
TDBOwnedList<TTrainerWorkoutOrAssessmentDashboard> TDBClientDashBoard::GetAllTrainerAssessmentDashboard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TTrainerWorkoutOrAssessmentDashboard>(DashBoardOps::kGetAllTrainerAssessmentDashboard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

// Takes a club and a company but no nutrio id, so the caller cannot narrow the request to one
// nutrio through this method.
TDBOwnedList<TNutrioNutPlanDashboard> TDBClientDashBoard::GetAllNutrioNutPlanDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TNutrioNutPlanDashboard>(DashBoardOps::kGetAllNutrioNutPlanDashBoard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

TDBOwnedList<TNutrioNutAssessmentDashboard> TDBClientDashBoard::GetAllNutrioNutAssessmentDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TNutrioNutAssessmentDashboard>(DashBoardOps::kGetAllNutrioNutAssessmentDashBoard, {aClubId, aCompanyId, aWithNotInterest, aTagNames, aTagOperator, aTagExclude});
}

// The pattern for the List operations: the std::unique_ptr makes the caller the owner of the list
// object, which is destroyed when the pointer goes out of scope. To keep the list longer, the
// pointer has to be moved, since it cannot be copied.
std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMemberWithoutWorkout(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMemberWithoutWorkout, {aClubId, aTrainerId});
}

// Valid, expired and missing workouts are three calls, each with its own list. A caller who needs
// all three makes three requests, and the data may change between them.
std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMemberExpiredWorkout(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMemberExpiredWorkout, {aClubId, aTrainerId});
}

std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMemberValidWorkout(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMemberValidWorkout, {aClubId, aTrainerId});
}

// Club and trainer ids are both qint32 and adjacent. GetMemberWithoutAssessment(3, 40) asks about
// trainer 40 in club 3, and (40, 3) compiles just as well.
std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMemberWithoutAssessment(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMemberWithoutAssessment, {aClubId, aTrainerId});
}

std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMemberExpiredAssessment(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMemberExpiredAssessment, {aClubId, aTrainerId});
}

std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMemberValidAssessment(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMemberValidAssessment, {aClubId, aTrainerId});
}

// From here on the second id is that of a nutrio and the rows are TMemberWithNutrio, so the
// results do not mix with the trainer lists above even though the calls look alike.
std::unique_ptr<TDBList<TMemberWithNutrio>> TDBClientDashBoard::GetMembersWithoutNutritionPlan(qint32 aClubId, qint32 aNutrioId) {
    return CallList<TMemberWithNutrio>(DashBoardOps::kGetMembersWithoutNutritionPlan, {aClubId, aNutrioId});
}

std::unique_ptr<TDBList<TMemberWithNutrio>> TDBClientDashBoard::GetMembersExpiredNutritionPlan(qint32 aClubId, qint32 aNutrioId) {
    return CallList<TMemberWithNutrio>(DashBoardOps::kGetMembersExpiredNutritionPlan, {aClubId, aNutrioId});
}

std::unique_ptr<TDBList<TMemberWithNutrio>> TDBClientDashBoard::GetMembersValidNutritionPlan(qint32 aClubId, qint32 aNutrioId) {
    return CallList<TMemberWithNutrio>(DashBoardOps::kGetMembersValidNutritionPlan, {aClubId, aNutrioId});
}

// The plan method of the same shape is GetMembersWithoutNutritionPlan. With equal signatures and
// return types, calling one in place of the other gives no compile error.
std::unique_ptr<TDBList<TMemberWithNutrio>> TDBClientDashBoard::GetMembersWithoutNutritionAssessment(qint32 aClubId, qint32 aNutrioId) {
    return CallList<TMemberWithNutrio>(DashBoardOps::kGetMembersWithoutNutritionAssessment, {aClubId, aNutrioId});
}

std::unique_ptr<TDBList<TMemberWithNutrio>> TDBClientDashBoard::GetMembersExpiredNutritionAssessment(qint32 aClubId, qint32 aNutrioId) {
    return CallList<TMemberWithNutrio>(DashBoardOps::kGetMembersExpiredNutritionAssessment, {aClubId, aNutrioId});
}

std::unique_ptr<TDBList<TMemberWithNutrio>> TDBClientDashBoard::GetMembersValidNutritionAssessment(qint32 aClubId, qint32 aNutrioId) {
    return CallList<TMemberWithNutrio>(DashBoardOps::kGetMembersValidNutritionAssessment, {aClubId, aNutrioId});
}

// The dates are passed on as received: no check that aBeginDate comes before aEndDate, and no
// rounding to whole days. A caller who wants a full last day has to set aEndDate accordingly.
TDBOwnedList<TDashBoardEntityCount> TDBClientDashBoard::CountWktPlanByTrainer(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TDashBoardEntityCount>(DashBoardOps::kCountWktPlanByTrainer, {aClubId, aCompanyId, aBeginDate, aEndDate, aTagNames, aTagOperator, aTagExclude});
}

TDBOwnedList<TDashBoardEntityCount> TDBClientDashBoard::CountAssessmentByTrainer(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TDashBoardEntityCount>(DashBoardOps::kCountAssessmentByTrainer, {aClubId, aCompanyId, aBeginDate, aEndDate, aTagNames, aTagOperator, aTagExclude});
}

// Returns the same row type as the trainer counts. Nothing in the type says whether the counted
// entity belongs to a trainer or a nutrio, so that has to be remembered from the call.
TDBOwnedList<TDashBoardEntityCount> TDBClientDashBoard::CountNutPlanByNutrio(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TDashBoardEntityCount>(DashBoardOps::kCountNutPlanByNutrio, {aClubId, aCompanyId, aBeginDate, aEndDate, aTagNames, aTagOperator, aTagExclude});
}

TDBOwnedList<TDashBoardEntityCount> TDBClientDashBoard::CountAssessmentByNutrio(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TDashBoardEntityCount>(DashBoardOps::kCountAssessmentByNutrio, {aClubId, aCompanyId, aBeginDate, aEndDate, aTagNames, aTagOperator, aTagExclude});
}

// The order is dates, company, club, while CountWktPlanByTrainer takes club, company, dates. The
// date types stop a direct mix-up of the two lists, but not an exchange of aCompany and aClubId.
TDBOwned<TStaffProductivity> TDBClientDashBoard::GetStaffProductivity(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompany, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TStaffProductivity>(DashBoardOps::kGetStaffProductivity, {aBeginDate, aEndDate, aCompany, aClubId, aTagNames, aTagOperator, aTagExclude});
}

// With a single argument the braces are still needed, because the helper is given a list of
// arguments here as in every other call.
std::unique_ptr<TDBList<TCancellationRiskDashboard>> TDBClientDashBoard::GetCancellationRiskDashBoard(qint32 aClubId) {
    return CallList<TCancellationRiskDashboard>(DashBoardOps::kGetCancellationRiskDashBoard, {aClubId});
}

// Yields one list of trainer rows for the club. The members behind a level come from the four risk
// methods below, which need a trainer id in addition to the club.
std::unique_ptr<TDBList<TTrainerCancellationRiskDashboard>> TDBClientDashBoard::GetAllTrainersCancellationRiskDashboard(qint32 aClubId) {
    return CallList<TTrainerCancellationRiskDashboard>(DashBoardOps::kGetAllTrainersCancellationRiskDashboard, {aClubId});
}

// The level is fixed by the descriptor, so the caller picks it by choosing the method. To show all
// levels for a trainer, the four methods are called one after another with the same two ids.
std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMembersWithVeryHighCancellationRisk(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMembersWithVeryHighCancellationRisk, {aClubId, aTrainerId});
}

std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMembersWithHighCancellationRisk(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMembersWithHighCancellationRisk, {aClubId, aTrainerId});
}

std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMembersWithModerateCancellationRisk(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMembersWithModerateCancellationRisk, {aClubId, aTrainerId});
}

std::unique_ptr<TDBList<TMemberWithTrainer>> TDBClientDashBoard::GetMembersWithLowCancellationRisk(qint32 aClubId, qint32 aTrainerId) {
    return CallList<TMemberWithTrainer>(DashBoardOps::kGetMembersWithLowCancellationRisk, {aClubId, aTrainerId});
}

// Five qint32 ids in a row, company first. A call of (1, 3, 0, 40, 0) puts 40 in fourth place,
// aTrainerId; the zeros are forwarded like any other value, with no special treatment here.
TDBOwned<TActiveMemberDashboard> TDBClientDashBoard::DashboardActiveMember(qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId) {
    return CallOwned<TActiveMemberDashboard>(DashBoardOps::kDashboardActiveMember, {aCompanyID, aClubId, aSalemanId, aTrainerId, aNutrioId});
}

// The first five arguments are the same as for DashboardActiveMember, followed by the tag trio.
// The two methods use different operations, so one is not implemented through the other.
TDBOwned<TActiveMemberDashboard> TDBClientDashBoard::DashboardActiveMember2(qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TActiveMemberDashboard>(DashBoardOps::kDashboardActiveMember2, {aCompanyID, aClubId, aSalemanId, aTrainerId, aNutrioId, aTagNames, aTagOperator, aTagExclude});
}

// Heads a group of four methods with equal signatures, for gender, retention, age group and debt.
// Their row types differ, so assigning the result of one to a variable meant for another is a
// compile error, which guards against calling the wrong one.
TDBOwnedList<TGenderDashboadView> TDBClientDashBoard::GetMemberGenderDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TGenderDashboadView>(DashBoardOps::kGetMemberGenderDashboard, {aCompanyId, aClubId, aSalemanId, aTrainerId, aNutrioId, aTagNames, aTagOperator, aTagExclude});
}

TDBOwnedList<TRetentionDashboadView> TDBClientDashBoard::GetMemberRetentionDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TRetentionDashboadView>(DashBoardOps::kGetMemberRetentionDashboard, {aCompanyId, aClubId, aSalemanId, aTrainerId, aNutrioId, aTagNames, aTagOperator, aTagExclude});
}

TDBOwnedList<TAgeGroupDashboadView> TDBClientDashBoard::GetMemberAgeGroupDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TAgeGroupDashboadView>(DashBoardOps::kGetMemberAgeGroupDashboard, {aCompanyId, aClubId, aSalemanId, aTrainerId, aNutrioId, aTagNames, aTagOperator, aTagExclude});
}

TDBOwnedList<TDebtDashboadView> TDBClientDashBoard::GetMemberDebtDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TDebtDashboadView>(DashBoardOps::kGetMemberDebtDashboard, {aCompanyId, aClubId, aSalemanId, aTrainerId, aNutrioId, aTagNames, aTagOperator, aTagExclude});
}

// The third argument is a year number and the fourth a company id, both qint32 and side by side.
// In a call starting (start, end, 2, 7, 3, ...), 2 is sent as aHomologousYear, 7 as aCompany and 3
// as aClubId.
TDBOwnedList<TMemberDashboardSummary> TDBClientDashBoard::GetMembersDashboardSummary(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aHomologousYear, qint32 aCompany, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TMemberDashboardSummary>(DashBoardOps::kGetMembersDashboardSummary, {aStartStatus, aEndStatus, aHomologousYear, aCompany, aClubId, aSalemanId, aTrainerId, aNutrioId, aTagNames, aTagOperator, aTagExclude});
}

// The argument list is long enough that order matters more than anything else: aAddPerProd and
// aAddAddress are adjacent Booleans, and aStatusRId comes last, after the tags, far from
// aMemberStatusId and aMembersStatusFilterId.
TDBOwnedList<TMemberStatusRegistrationView> TDBClientDashBoard::GetStatusMembersViewSQL(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, qint32 aMembersStatusFilterId, bool aAddPerProd, bool aAddAddress, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aStatusRId) {
    return CallOwnedList<TMemberStatusRegistrationView>(DashBoardOps::kGetStatusMembersViewSQL, {aStartStatus, aEndStatus, aMemberStatusId, aCompanyID, aClubId, aSalemanId, aTrainerId, aNutrioId, aMembersStatusFilterId, aAddPerProd, aAddAddress, aTagNames, aTagOperator, aTagExclude, aStatusRId});
}

// Twenty arguments, the first fifteen in the order of GetStatusMembersViewSQL. The last three are
// Booleans, so exchanging aLifeTime, aLatePaymentTotal and aIdent compiles. Both methods return
// the same row type, which lets callers switch without touching the code that reads the rows.
TDBOwnedList<TMemberStatusRegistrationView> TDBClientDashBoard::GetStatusMembersViewSQL2(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, qint32 aMembersStatusFilterId, bool aAddPerProd, bool aAddAddress, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aStatusRId, qint32 aRetentionGroupId, qint32 aDebtGroupId, bool aLifeTime, bool aLatePaymentTotal, bool aIdent) {
    return CallOwnedList<TMemberStatusRegistrationView>(DashBoardOps::kGetStatusMembersViewSQL2, {aStartStatus, aEndStatus, aMemberStatusId, aCompanyID, aClubId, aSalemanId, aTrainerId, aNutrioId, aMembersStatusFilterId, aAddPerProd, aAddAddress, aTagNames, aTagOperator, aTagExclude, aStatusRId, aRetentionGroupId, aDebtGroupId, aLifeTime, aLatePaymentTotal, aIdent});
}

// Page size and index are forwarded without a range check, and this method does not adjust the
// index to start from zero or one. The list alone does not tell the caller the total, which
// GetCountStatusMembersForMobileView is there to ask for.
TDBOwnedList<TMemberStatusRegistrationForMobileView> TDBClientDashBoard::GetStatusMembersForMobileView(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aMembersStatusFilterId, qint32 aStatusRId, qint32 aNumberOfRecords, qint32 aPageIndex) {
    return CallOwnedList<TMemberStatusRegistrationForMobileView>(DashBoardOps::kGetStatusMembersForMobileView, {aStartStatus, aEndStatus, aMemberStatusId, aCompanyID, aClubId, aMembersStatusFilterId, aStatusRId, aNumberOfRecords, aPageIndex});
}

// Returns a plain qint32, so there is nothing to own or release. To match a page from
// GetStatusMembersForMobileView, pass the same seven leading values; a different aStatusRId, for
// instance, would count another set of members.
qint32 TDBClientDashBoard::GetCountStatusMembersForMobileView(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aMembersStatusFilterId, qint32 aStatusRId) {
    return CallScalar<qint32>(DashBoardOps::kGetCountStatusMembersForMobileView, {aStartStatus, aEndStatus, aMemberStatusId, aCompanyID, aClubId, aMembersStatusFilterId, aStatusRId});
}

// Accepts exactly the arguments of GetStatusMembersForMobileView but returns one wrapper object,
// so code that iterates over the earlier list has to be adapted and cannot just change the method
// name.
TDBOwned<TSearchResponseForMobile_TMemberStatusRegistrationForMobileView> TDBClientDashBoard::GetStatusMembersForMobileView2(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aMembersStatusFilterId, qint32 aStatusRId, qint32 aNumberOfRecords, qint32 aPageIndex) {
    return CallOwned<TSearchResponseForMobile_TMemberStatusRegistrationForMobileView>(DashBoardOps::kGetStatusMembersForMobileView2, {aStartStatus, aEndStatus, aMemberStatusId, aCompanyID, aClubId, aMembersStatusFilterId, aStatusRId, aNumberOfRecords, aPageIndex});
}

// Gives a single TNPS object for the period, company and club. The staff and survey methods below
// use the same first four arguments, so one set of dates and ids serves them all.
TDBOwned<TNPS> TDBClientDashBoard::GetNPSScore(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwned<TNPS>(DashBoardOps::kGetNPSScore, {aBeginDate, aEndDate, aCompanyId, aClubId, aTagNames, aTagOperator, aTagExclude});
}

// aEntityTypeId is the last argument, behind the tags. The signature equals that of
// GetNPSStaffScore, and the choice between top and full scores is made purely by the descriptor.
TDBOwnedList<TNPSStaff> TDBClientDashBoard::GetNPSTopStaffScore(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aEntityTypeId) {
    return CallOwnedList<TNPSStaff>(DashBoardOps::kGetNPSTopStaffScore, {aBeginDate, aEndDate, aCompanyId, aClubId, aTagNames, aTagOperator, aTagExclude, aEntityTypeId});
}

TDBOwnedList<TNPSStaff> TDBClientDashBoard::GetNPSStaffScore(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aEntityTypeId) {
    return CallOwnedList<TNPSStaff>(DashBoardOps::kGetNPSStaffScore, {aBeginDate, aEndDate, aCompanyId, aClubId, aTagNames, aTagOperator, aTagExclude, aEntityTypeId});
}

// Has no entity type or score level, unlike the staff scores and GetNPSSurveyResp. Its light rows
// are a different type from TNPSSurveyResp, so code for one does not accept the other.
TDBOwnedList<TNPSSurveyRespLigth> TDBClientDashBoard::GetNPSTopSurveyRespLight(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    return CallOwnedList<TNPSSurveyRespLigth>(DashBoardOps::kGetNPSTopSurveyRespLight, {aBeginDate, aEndDate, aCompanyId, aClubId, aTagNames, aTagOperator, aTagExclude});
}

// Ten arguments, with the entity pair placed before the tags and aScoreLevel after them. An
// argument list taken from GetNPSStaffScore does not fit, since that one has the entity type at
// the end.
TDBOwnedList<TNPSSurveyResp> TDBClientDashBoard::GetNPSSurveyResp(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aEntityId, qint32 aEntityTypeId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aScoreLevel) {
    return CallOwnedList<TNPSSurveyResp>(DashBoardOps::kGetNPSSurveyResp, {aBeginDate, aEndDate, aCompanyId, aClubId, aEntityId, aEntityTypeId, aTagNames, aTagOperator, aTagExclude, aScoreLevel});
}

// The staff id and the entity type id must belong together, because the pair identifies the
// person. The method forwards both without checking that they agree.
TDBOwned<TStaffDashboardForMobileView> TDBClientDashBoard::GetStaffDashboardForMobileView(qint32 aCompanyId, qint32 aClubId, qint32 aStaffId, qint32 aEntityTypeId) {
    return CallOwned<TStaffDashboardForMobileView>(DashBoardOps::kGetStaffDashboardForMobileView, {aCompanyId, aClubId, aStaffId, aEntityTypeId});
}

// Club first, and no company argument, in contrast to the staff and manager methods around it,
// which begin with the company.
TDBOwned<TTrainerDashboardForMobileView> TDBClientDashBoard::GetTrainerDashboardForMobileView(qint32 aClubId, qint32 aTrainerId) {
    return CallOwned<TTrainerDashboardForMobileView>(DashBoardOps::kGetTrainerDashboardForMobileView, {aClubId, aTrainerId});
}

// The three flags are the caller's statement about permissions; they are sent as given and not
// verified here. In a call ending (true, false, true), the middle false is aHasMemberPermission.
TDBOwned<TManagerDashboardForMobileView> TDBClientDashBoard::GetManagerDashboardForMobileView(qint32 aCompanyId, qint32 aClubId, bool aHasSalesPermission, bool aHasMemberPermission, bool aHasSessioPermission) {
    return CallOwned<TManagerDashboardForMobileView>(DashBoardOps::kGetManagerDashboardForMobileView, {aCompanyId, aClubId, aHasSalesPermission, aHasMemberPermission, aHasSessioPermission});
}

// The date range and the time range are separate pairs. For classes from the 1st to the 31st
// between 08:00 and 12:00, the days go in the first two arguments and the times in the third and
// fourth, all of type TDateTime.
TDBOwnedList<TClassesDashboard> TDBClientDashBoard::GetClassesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallOwnedList<TClassesDashboard>(DashBoardOps::kGetClassesDashboard, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// One of four methods that return a raw pointer, matching the kind Object in its descriptor. The
// return type expresses no transfer of ownership, so it must not be treated like the TDBOwned
// results of the daily and schedule summaries.
TClassesDashboardSummary* TDBClientDashBoard::GetClassesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallObject<TClassesDashboardSummary>(DashBoardOps::kGetClassesDashboardSummary, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// Eighth place is aSchClasId and the weekday moves to ninth. If the ten arguments of
// GetClassesDashboard are reused, the new id has to be inserted after the club, not added at the
// end.
TDBOwnedList<TDailyClassesDashboard> TDBClientDashBoard::GetDailyClassesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aSchClasId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallOwnedList<TDailyClassesDashboard>(DashBoardOps::kGetDailyClassesDashboard, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aSchClasId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// Unlike GetClassesDashboardSummary, this summary arrives in a TDBOwned wrapper. Passing the same
// eleven values as for GetDailyClassesDashboard keeps the totals and the rows on the same filters.
TDBOwned<TDailyClassesDashboardSummary> TDBClientDashBoard::GetDailyClassesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aSchClasId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallOwned<TDailyClassesDashboardSummary>(DashBoardOps::kGetDailyClassesDashboardSummary, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aSchClasId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// The ten arguments equal those of GetClassesDashboard, so the two differ in operation and row
// type.
TDBOwnedList<TScheduleClassesDashboard> TDBClientDashBoard::GetScheduleClassesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallOwnedList<TScheduleClassesDashboard>(DashBoardOps::kGetScheduleClassesDashboard, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// Uses CallOwned, in line with the CallerObject kind. It takes the arguments of
// GetScheduleClassesDashboard in the same order.
TDBOwned<TScheduleClassesDashboardSummary> TDBClientDashBoard::GetScheduleClassesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallOwned<TScheduleClassesDashboardSummary>(DashBoardOps::kGetScheduleClassesDashboardSummary, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// Although the rows are about trainers, the class and weekday filters are all still there.
// aTrainerId is one filter among the others, in sixth place.
TDBOwnedList<TTrainersDashboard> TDBClientDashBoard::GetTrainersDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallOwnedList<TTrainersDashboard>(DashBoardOps::kGetTrainersDashboard, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// Returns a raw pointer through CallObject, as GetClassesDashboardSummary does. Changing it to an
// owned result would mean changing the descriptor kind, the helper and the return type here and in
// the declaration.
TTrainersDashboardSummary* TDBClientDashBoard::GetTrainersDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId) {
    return CallObject<TTrainersDashboardSummary>(DashBoardOps::kGetTrainersDashboardSummary, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDayWkId, aEnrolledInClass, aClassTpId});
}

// Of the fifteen arguments, the last eleven are all qint32, so the compiler cannot detect a wrong
// order among them. aValidTicket, aCanceled and aEnrolledInClass are numbers; a bool passed by a
// caller is converted to 0 or 1.
TDBOwnedList<TDailyClassesPresencesDashboard> TDBClientDashBoard::GetDailyClassesPresencesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDaiClaId, qint32 aDayWkId, qint32 aValidTicket, qint32 aCanceled, qint32 aEnrolledInClass, qint32 aEntityId, qint32 aClassDtId, qint32 aClassTpId) {
    return CallOwnedList<TDailyClassesPresencesDashboard>(DashBoardOps::kGetDailyClassesPresencesDashboard, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDaiClaId, aDayWkId, aValidTicket, aCanceled, aEnrolledInClass, aEntityId, aClassDtId, aClassTpId});
}

// Argument order is identical to the presence list above, which lets a caller prepare the filters
// once and use them for both. The summary is owned through TDBOwned.
TDBOwned<TDailyClassesPresencesDashboardSummary> TDBClientDashBoard::GetDailyClassesPresencesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDaiClaId, qint32 aDayWkId, qint32 aValidTicket, qint32 aCanceled, qint32 aEnrolledInClass, qint32 aEntityId, qint32 aClassDtId, qint32 aClassTpId) {
    return CallOwned<TDailyClassesPresencesDashboardSummary>(DashBoardOps::kGetDailyClassesPresencesDashboardSummary, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDaiClaId, aDayWkId, aValidTicket, aCanceled, aEnrolledInClass, aEntityId, aClassDtId, aClassTpId});
}

// Nine arguments: aEnrolledInClass is absent, so the last two are aDayWkId and aClassTpId. The
// result is one TClassesDashboardLight object and not a list, unlike GetClassesDashboard.
TDBOwned<TClassesDashboardLight> TDBClientDashBoard::GetClassesDashboardLigth(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aClassTpId) {
    return CallOwned<TClassesDashboardLight>(DashBoardOps::kGetClassesDashboardLigth, {aStartDate, aEndDate, aStartTime, aEndTime, aClassXId, aTrainerId, aClubId, aDayWkId, aClassTpId});
}

// The reference date is passed with its time part untouched; nothing here cuts it back to the
// start of the day.
TDBOwnedList<TScheduledByHourView> TDBClientDashBoard::GetScheduledByHour(TDateTime aRefDate, qint32 aClubId) {
    return CallOwnedList<TScheduledByHourView>(DashBoardOps::kGetScheduledByHour, {aRefDate, aClubId});
}

// Returns a single TScheduledByHourView by raw pointer, the same class that GetScheduledByHour
// returns as owned list rows. Code that displays a row can serve both, but code that manages
// lifetime cannot treat them alike.
TScheduledByHourView* TDBClientDashBoard::GetScheduledNow(qint32 aClubId) {
    return CallObject<TScheduledByHourView>(DashBoardOps::kGetScheduledNow, {aClubId});
}

// Has the signature and row type of GetScheduledByHour, so scheduled and actual access figures can
// be handled side by side, provided the caller labels which list is which.
TDBOwnedList<TScheduledByHourView> TDBClientDashBoard::GetAccessByHour(TDateTime aRefDate, qint32 aClubId) {
    return CallOwnedList<TScheduledByHourView>(DashBoardOps::kGetAccessByHour, {aRefDate, aClubId});
}

// aJustCheckIn is a qint32 and not a bool. GetAccessNow(3, 1) sends 3 as the club and 1 as this
// option, and a reversed pair would compile too.
TScheduledByHourView* TDBClientDashBoard::GetAccessNow(qint32 aClubId, qint32 aJustCheckIn) {
    return CallObject<TScheduledByHourView>(DashBoardOps::kGetAccessNow, {aClubId, aJustCheckIn});
}

// The third argument is the numeric date selector and the next two are the dates. All three are
// forwarded together, without any check that they agree.
TDBOwned<TTaskXDashboard> TDBClientDashBoard::GetTaskXDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId) {
    return CallOwned<TTaskXDashboard>(DashBoardOps::kGetTaskXDashboard, {aCompanyId, aClubId, aDashboardTaskXDate, aStartDate, aEndDate, aEntityIdAT, aEntityTypeId});
}

// Interchangeable with GetTaskXDashboard at the call site, with the same arguments and the same
// return type. Only the operation that is called changes.
TDBOwned<TTaskXDashboard> TDBClientDashBoard::GetTaskXDashboard_V2(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId) {
    return CallOwned<TTaskXDashboard>(DashBoardOps::kGetTaskXDashboard_V2, {aCompanyId, aClubId, aDashboardTaskXDate, aStartDate, aEndDate, aEntityIdAT, aEntityTypeId});
}

// The list is owned through std::unique_ptr, whereas the summary methods above return TDBOwned.
// The last five arguments, after the entity type ids, are not free to vary in order: status, task
// type and aEntityIdRB are followed by the sort choice.
std::unique_ptr<TDBList<TTaskXView>> TDBClientDashBoard::GetTaskXDashboardDetailed(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId, qint32 aTaskStatusId, qint32 aTaskTypeId, qint32 aEntityIdRB, qint32 aTaskXOrderBy) {
    return CallList<TTaskXView>(DashBoardOps::kGetTaskXDashboardDetailed, {aCompanyId, aClubId, aDashboardTaskXDate, aStartDate, aEndDate, aEntityIdAT, aEntityTypeId, aTaskStatusId, aTaskTypeId, aEntityIdRB, aTaskXOrderBy});
}

// The ninth argument is aEntityIdRB, where GetTaskXDashboardDetailed has aTaskTypeId. Passing the
// event type list as a typed reference keeps callers from handing over a list of another element
// type.
std::unique_ptr<TDBList<TTaskXView>> TDBClientDashBoard::GetTaskXDashboardDetailed_V2(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId, qint32 aTaskStatusId, qint32 aEntityIdRB, const TDBList<TId>& aEventTypeIdList, qint32 aTaskXOrderBy) {
    // The cast turns the typed list into a pointer to its base class, TDBListBase. The address of
    // the caller's list is passed and no copy is made at this point, so the list must stay alive
    // and unchanged while the call runs.
    return CallList<TTaskXView>(DashBoardOps::kGetTaskXDashboardDetailed_V2, {aCompanyId, aClubId, aDashboardTaskXDate, aStartDate, aEndDate, aEntityIdAT, aEntityTypeId, aTaskStatusId, aEntityIdRB, static_cast<const TDBListBase*>(&aEventTypeIdList), aTaskXOrderBy});
}

// Ninth place is aEntityTypeIdRB, a type id, whereas GetTaskXDashboardDetailed_V2 has an entity id
// there. Both methods have the same parameter types, so a mix-up of the two values or of the two
// methods compiles.
std::unique_ptr<TDBList<TTaskXView>> TDBClientDashBoard::GetProspecDashboardTaskXByEntityTypeIdRB(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId, qint32 aTaskStatusId, qint32 aEntityTypeIdRB, const TDBList<TId>& aEventTypeIdList, qint32 aTaskXOrderBy) {
    // The event type list is again passed by address as a TDBListBase pointer. Being a const
    // pointer, it gives the call read access to the caller's list and not the right to change it.
    return CallList<TTaskXView>(DashBoardOps::kGetProspecDashboardTaskXByEntityTypeIdRB, {aCompanyId, aClubId, aDashboardTaskXDate, aStartDate, aEndDate, aEntityIdAT, aEntityTypeId, aTaskStatusId, aEntityTypeIdRB, static_cast<const TDBListBase*>(&aEventTypeIdList), aTaskXOrderBy});
}

// Three groupings share this signature and row type: hot lead, StatusR and prospect stage. A
// caller can therefore choose between them at run time and process the rows with the same code.
TDBOwnedList<TProspecDashboard> TDBClientDashBoard::GetProspecDashboadByHotLead(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId) {
    return CallOwnedList<TProspecDashboard>(DashBoardOps::kGetProspecDashboadByHotLead, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId, aProspectStatusId});
}

TDBOwnedList<TProspecDashboard> TDBClientDashBoard::GetProspecDashboadByStatusR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId) {
    return CallOwnedList<TProspecDashboard>(DashBoardOps::kGetProspecDashboadByStatusR, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId, aProspectStatusId});
}

TDBOwnedList<TProspecDashboard> TDBClientDashBoard::GetProspecDashboadByProspectStage(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId) {
    return CallOwnedList<TProspecDashboard>(DashBoardOps::kGetProspecDashboadByProspectStage, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId, aProspectStatusId});
}

// One argument fewer than the groupings above, because there is no prospect status filter. An
// attempt to pass six arguments fails to compile unless the declaration is extended as well.
TDBOwnedList<TProspecDashboard> TDBClientDashBoard::GetProspecDashboadByStatusClosed(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId) {
    return CallOwnedList<TProspecDashboard>(DashBoardOps::kGetProspecDashboadByStatusClosed, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId});
}

// The rows are of type TProspecDashboardSaleMan, and aSaleManId is still a filter argument, so the
// caller can send a salesman id even though the grouping is by salesman.
TDBOwnedList<TProspecDashboardSaleMan> TDBClientDashBoard::GetProspecDashboadBySaleMan(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId) {
    return CallOwnedList<TProspecDashboardSaleMan>(DashBoardOps::kGetProspecDashboadBySaleMan, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId, aProspectStatusId});
}

// The last argument is a bool, while at the same place GetProspecDashboadByStatusR takes a status
// id. An id such as 4 passed here would silently become true.
TDBOwnedList<TProspecDashboardStatusRCVR> TDBClientDashBoard::GetProspecDashboadByStatusRCVR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, bool aTopRecords) {
    return CallOwnedList<TProspecDashboardStatusRCVR>(DashBoardOps::kGetProspecDashboadByStatusRCVR, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId, aTopRecords});
}

// Mirrors GetProspecDashboadByStatusRCVR in its arguments but has a row type of its own, so the
// two results cannot be confused once they are stored in typed variables.
TDBOwnedList<TProspecDashboardSaleManCVR> TDBClientDashBoard::GetProspecDashboadBySaleManCVR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, bool aTopRecords) {
    return CallOwnedList<TProspecDashboardSaleManCVR>(DashBoardOps::kGetProspecDashboadBySaleManCVR, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId, aTopRecords});
}

// Returns a double by value. The template argument has to stay in step with the declared return
// type, because the Scalar descriptor names no type that would reveal a mismatch.
double TDBClientDashBoard::GetProspecDashboadGlobalCVR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId) {
    return CallScalar<double>(DashBoardOps::kGetProspecDashboadGlobalCVR, {aBeginDate, aEndDate, aCompanyId, aClubId, aSaleManId});
}

// Nine qint32 ids follow the two dates. Compared with the groupings, aProspectDateId is inserted
// in third place, so company, club and saleman are the fourth, fifth and sixth arguments.
TDBOwnedList<TProspecDashboardDetail> TDBClientDashBoard::GetProspecDashboadDetail(TDateTime aBeginDate, TDateTime aEndDate, qint32 aProspectDateId, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId, qint32 aProspectStageId, qint32 aHotLeadId, qint32 aStatusRIdS, qint32 aStatusRIdC) {
    return CallOwnedList<TProspecDashboardDetail>(DashBoardOps::kGetProspecDashboadDetail, {aBeginDate, aEndDate, aProspectDateId, aCompanyId, aClubId, aSaleManId, aProspectStatusId, aProspectStageId, aHotLeadId, aStatusRIdS, aStatusRIdC});
}

// Starts with the numeric filter, then the dates, then club before company. For (1, from, to, 3,
// 7), the club is 3 and the company 7.
TDBOwnedList<TSessioXDashboardSummaryView> TDBClientDashBoard::GetSessioXDashboardSummary(qint32 aSessioXDateFilter, TDateTime aStartDate, TDateTime aEndDate, qint32 aClubId, qint32 aCompanyId) {
    return CallOwnedList<TSessioXDashboardSummaryView>(DashBoardOps::kGetSessioXDashboardSummary, {aSessioXDateFilter, aStartDate, aEndDate, aClubId, aCompanyId});
}

// The company comes first here, so the pair (7, 3) means company 7 and club 3, the opposite order
// from GetSessioXDashboardSummary. Both methods accept either order without complaint.
TDBOwnedList<TSessioXPenetrationRateView> TDBClientDashBoard::GetSessioXPenetrationRate(qint32 aCompanyId, qint32 aClubId) {
    return CallOwnedList<TSessioXPenetrationRateView>(DashBoardOps::kGetSessioXPenetrationRate, {aCompanyId, aClubId});
}

// Two numeric filters frame the list: aSessioXDateFilter is first and aSessioXAdhesionsFilter
// last. Adhesions and dropouts come through this one method, and the final filter is the argument
// named after adhesions.
TDBOwnedList<TEnt_ProSessionView> TDBClientDashBoard::GetSessioXAdhesionsDropouts(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter) {
    return CallOwnedList<TEnt_ProSessionView>(DashBoardOps::kGetSessioXAdhesionsDropouts, {aSessioXDateFilter, aBeginSession, aEndSession, aMemberId, aTrainerId, aClubId, aCompanyId, aSessioXAdhesionsFilter});
}

// The first eight arguments are all qint32, with aBlock and aBlockType next to each other.
// aByCreatedDate follows the date range it is named for, and the returned list belongs to the
// caller through std::unique_ptr.
std::unique_ptr<TDBList<TNotifyDashboardView>> TDBClientDashBoard::GetNotifyDashboard(qint32 aMemberStatusId, qint32 aClubId, qint32 aCompanyId, qint32 aStaffEntityId, qint32 aBlock, qint32 aBlockType, qint32 aEntityActionId, qint32 aStNotifId, TDateTime aStartDate, TDateTime aEndDate, bool aByCreatedDate) {
    return CallList<TNotifyDashboardView>(DashBoardOps::kGetNotifyDashboard, {aMemberStatusId, aClubId, aCompanyId, aStaffEntityId, aBlock, aBlockType, aEntityActionId, aStNotifId, aStartDate, aEndDate, aByCreatedDate});
}
