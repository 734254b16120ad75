/*
 * Gives callers typed C++ methods for dashboard totals and for the member, class, task, prospect
 * and session rows behind them. A caller's choice lies in which method is called and in the filter
 * values passed, while the return type tells how long the answer may be used. Apart from
 * ClientClass, the queries are called on a client object. No parameter has a default, so a call
 * spells out its whole filter. Many neighbouring ids share the type qint32 and their order changes
 * between groups, so check the declaration before copying an argument list from one method to
 * another.
 */
#pragma once
// The server's dashboard queries: figures already aggregated by the server.
// Every query is read-only. What differs is who keeps the answer: a
// TDBOwned/TDBOwnedList result is the caller's and outlives the client; a
// plain pointer or list holds rows that the client keeps until it is freed.
// Texts, tag names included, go as they are.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

// The class passes itself to its base template, so base code can name the derived type at compile
// time. The inherited constructors mean that a client is created with the same arguments as the
// base takes.
class TDBClientDashBoard : public TDBClientT<TDBClientDashBoard> {
public:
    using TDBClientT::TDBClientT;
    // Static, so the descriptor can be read before a client object exists. It comes back as a
    // const reference: callers neither change it nor free it.
    static const TDBClientClass& ClientClass();

    // This method and the seven after it share one argument list: club, then company, then the
    // flag and the three tag arguments. Both ids are qint32, so the compiler accepts them in the
    // wrong order. For club 3 of company 12 the call starts with (3, 12, ...), while the member
    // dashboards further down start with (12, 3, ...).
    TDBOwned<TWorkoutOrAssessmentDashboard> GetWorkoutDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwned<TWorkoutOrAssessmentDashboard> GetAssessmentDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwned<TNutPlanDashboard> GetNutritionPlanDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwned<TNutAssessmentDashboard> GetNutAssessmentDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // From here to GetAllNutrioNutAssessmentDashBoard the answer is a list of rows instead of one
    // object, for the same filter as the four single-object methods above.
    TDBOwnedList<TTrainerWorkoutOrAssessmentDashboard> GetAllTrainerWorkoutDashboard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TTrainerWorkoutOrAssessmentDashboard> GetAllTrainerAssessmentDashboard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TNutrioNutPlanDashboard> GetAllNutrioNutPlanDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TNutrioNutAssessmentDashboard> GetAllNutrioNutAssessmentDashBoard(qint32 aClubId, qint32 aCompanyId, bool aWithNotInterest, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // The unique_ptr makes the list the caller's, but not the rows in it. Freeing the client first
    // leaves the list pointing at rows that are gone, so finish reading, or copy the values out,
    // while the client is alive. The state wanted (without, expired or valid) is picked by the
    // method, not by an argument.
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMemberWithoutWorkout(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMemberExpiredWorkout(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMemberValidWorkout(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMemberWithoutAssessment(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMemberExpiredAssessment(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMemberValidAssessment(qint32 aClubId, qint32 aTrainerId);
    // The six nutrition lists work like the trainer lists above, but their second id is aNutrioId
    // and their rows are TMemberWithNutrio. A trainer id passed here still compiles, since both
    // ids are qint32.
    std::unique_ptr<TDBList<TMemberWithNutrio>> GetMembersWithoutNutritionPlan(qint32 aClubId, qint32 aNutrioId);
    std::unique_ptr<TDBList<TMemberWithNutrio>> GetMembersExpiredNutritionPlan(qint32 aClubId, qint32 aNutrioId);
    std::unique_ptr<TDBList<TMemberWithNutrio>> GetMembersValidNutritionPlan(qint32 aClubId, qint32 aNutrioId);
    std::unique_ptr<TDBList<TMemberWithNutrio>> GetMembersWithoutNutritionAssessment(qint32 aClubId, qint32 aNutrioId);
    std::unique_ptr<TDBList<TMemberWithNutrio>> GetMembersExpiredNutritionAssessment(qint32 aClubId, qint32 aNutrioId);
    std::unique_ptr<TDBList<TMemberWithNutrio>> GetMembersValidNutritionAssessment(qint32 aClubId, qint32 aNutrioId);
    // The four counts put the date range between the ids and the tag arguments. Begin comes before
    // end, and as both are TDateTime an exchanged pair is not caught at compile time.
    TDBOwnedList<TDashBoardEntityCount> CountWktPlanByTrainer(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TDashBoardEntityCount> CountAssessmentByTrainer(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TDashBoardEntityCount> CountNutPlanByNutrio(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TDashBoardEntityCount> CountAssessmentByNutrio(qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // Differs from the counts above in order: the dates come first, then company, then club. An
    // argument list copied from CountWktPlanByTrainer does not fit here.
    TDBOwned<TStaffProductivity> GetStaffProductivity(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompany, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // Takes a club only, with no company or tag filter. The rows stay with the client, unlike
    // those of the owned dashboards above.
    std::unique_ptr<TDBList<TCancellationRiskDashboard>> GetCancellationRiskDashBoard(qint32 aClubId);
    std::unique_ptr<TDBList<TTrainerCancellationRiskDashboard>> GetAllTrainersCancellationRiskDashboard(qint32 aClubId);
    // The four risk levels are four methods with the same signature, so moving a caller to another
    // level changes only the method name. The trainer id narrows the members within the club given
    // first.
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMembersWithVeryHighCancellationRisk(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMembersWithHighCancellationRisk(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMembersWithModerateCancellationRisk(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TDBList<TMemberWithTrainer>> GetMembersWithLowCancellationRisk(qint32 aClubId, qint32 aTrainerId);
    // Sets the id order that the member dashboards below repeat: company, club, saleman, trainer,
    // nutrio. All five are qint32, so only their position tells them apart.
    TDBOwned<TActiveMemberDashboard> DashboardActiveMember(qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId);
    // Same five ids and same result type as DashboardActiveMember, with the three tag arguments
    // added at the end. A caller without a tag filter can use the shorter form.
    TDBOwned<TActiveMemberDashboard> DashboardActiveMember2(qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // This method and the three after it take the same eight arguments, so one set of filter
    // values can feed all four breakdowns and keep them comparable. Only the row type differs.
    TDBOwnedList<TGenderDashboadView> GetMemberGenderDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TRetentionDashboadView> GetMemberRetentionDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TAgeGroupDashboadView> GetMemberAgeGroupDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TDebtDashboadView> GetMemberDebtDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // Adds a status date range and aHomologousYear in front of the usual company-to-nutrio ids.
    // The year is a plain qint32 placed directly before aCompany, so leaving one of the two out
    // shifts the ids that follow.
    TDBOwnedList<TMemberDashboardSummary> GetMembersDashboardSummary(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aHomologousYear, qint32 aCompany, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // aStatusRId stands last, after the tag arguments, away from the other ids. aAddPerProd and
    // aAddAddress are neighbouring bools, so take care with their order too.
    TDBOwnedList<TMemberStatusRegistrationView> GetStatusMembersViewSQL(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, qint32 aMembersStatusFilterId, bool aAddPerProd, bool aAddAddress, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aStatusRId);
    // The first fifteen arguments are those of GetStatusMembersViewSQL in the same order; five
    // more follow, two group ids and three flags. A call can be moved here by appending them,
    // without touching the rest.
    TDBOwnedList<TMemberStatusRegistrationView> GetStatusMembersViewSQL2(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aSalemanId, qint32 aTrainerId, qint32 aNutrioId, qint32 aMembersStatusFilterId, bool aAddPerProd, bool aAddAddress, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aStatusRId, qint32 aRetentionGroupId, qint32 aDebtGroupId, bool aLifeTime, bool aLatePaymentTotal, bool aIdent);
    // Returns one page of rows. aNumberOfRecords and aPageIndex are the last two arguments, size
    // before index, and both are qint32.
    TDBOwnedList<TMemberStatusRegistrationForMobileView> GetStatusMembersForMobileView(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aMembersStatusFilterId, qint32 aStatusRId, qint32 aNumberOfRecords, qint32 aPageIndex);
    // Takes the seven filters of GetStatusMembersForMobileView without the page pair. Pass the
    // same values to both, or the total will not belong to the rows shown. With a count of 45 and
    // pages of 20 rows, the list needs three pages, the last one holding 5. The two are separate
    // calls, so the data may change between them.
    qint32 GetCountStatusMembersForMobileView(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aMembersStatusFilterId, qint32 aStatusRId);
    // Same nine arguments as GetStatusMembersForMobileView, but the answer is one owned object
    // instead of a list, so a caller moving here must change how it reads the rows.
    TDBOwned<TSearchResponseForMobile_TMemberStatusRegistrationForMobileView> GetStatusMembersForMobileView2(TDateTime aStartStatus, TDateTime aEndStatus, qint32 aMemberStatusId, qint32 aCompanyID, qint32 aClubId, qint32 aMembersStatusFilterId, qint32 aStatusRId, qint32 aNumberOfRecords, qint32 aPageIndex);
    TDBOwned<TNPS> GetNPSScore(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // aEntityTypeId comes after the tag arguments here and in GetNPSStaffScore, whereas
    // GetNPSSurveyResp has it before them, next to aEntityId.
    TDBOwnedList<TNPSStaff> GetNPSTopStaffScore(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aEntityTypeId);
    TDBOwnedList<TNPSStaff> GetNPSStaffScore(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aEntityTypeId);
    TDBOwnedList<TNPSSurveyRespLigth> GetNPSTopSurveyRespLight(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TDBOwnedList<TNPSSurveyResp> GetNPSSurveyResp(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aEntityId, qint32 aEntityTypeId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, qint32 aScoreLevel);
    TDBOwned<TStaffDashboardForMobileView> GetStaffDashboardForMobileView(qint32 aCompanyId, qint32 aClubId, qint32 aStaffId, qint32 aEntityTypeId);
    TDBOwned<TTrainerDashboardForMobileView> GetTrainerDashboardForMobileView(qint32 aClubId, qint32 aTrainerId);
    // The three permission flags are supplied by the caller, in the order sales, member, session.
    // As neighbouring bools they are easily exchanged without a compile error.
    TDBOwned<TManagerDashboardForMobileView> GetManagerDashboardForMobileView(qint32 aCompanyId, qint32 aClubId, bool aHasSalesPermission, bool aHasMemberPermission, bool aHasSessioPermission);
    // The class queries take two separate ranges: the dates first, then the times of day, four
    // TDateTime values in a row. The ids follow with trainer before club, the reverse of the
    // member lists above: for club 3 and trainer 40, GetMemberValidWorkout takes (3, 40), but here
    // the pair is 40, 3.
    TDBOwnedList<TClassesDashboard> GetClassesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    // Takes the filter of GetClassesDashboard, so the same values give a summary that matches the
    // rows. The plain pointer is not the caller's to delete, and it must not be used after the
    // client is freed.
    TClassesDashboardSummary* GetClassesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    // aSchClasId sits between the club and aDayWkId, which makes eleven arguments against the ten
    // of GetClassesDashboard. The matching summary takes the same eleven.
    TDBOwnedList<TDailyClassesDashboard> GetDailyClassesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aSchClasId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    TDBOwned<TDailyClassesDashboardSummary> GetDailyClassesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aSchClasId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    TDBOwnedList<TScheduleClassesDashboard> GetScheduleClassesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    TDBOwned<TScheduleClassesDashboardSummary> GetScheduleClassesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    TDBOwnedList<TTrainersDashboard> GetTrainersDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    // A plain pointer held by the client, as with GetClassesDashboardSummary, although the list
    // method just above returns rows that the caller owns.
    TTrainersDashboardSummary* GetTrainersDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aEnrolledInClass, qint32 aClassTpId);
    // aValidTicket, aCanceled and aEnrolledInClass are qint32, not bool. A bool passed by habit
    // compiles and arrives as 0 or 1.
    TDBOwnedList<TDailyClassesPresencesDashboard> GetDailyClassesPresencesDashboard(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDaiClaId, qint32 aDayWkId, qint32 aValidTicket, qint32 aCanceled, qint32 aEnrolledInClass, qint32 aEntityId, qint32 aClassDtId, qint32 aClassTpId);
    TDBOwned<TDailyClassesPresencesDashboardSummary> GetDailyClassesPresencesDashboardSummary(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDaiClaId, qint32 aDayWkId, qint32 aValidTicket, qint32 aCanceled, qint32 aEnrolledInClass, qint32 aEntityId, qint32 aClassDtId, qint32 aClassTpId);
    // Has no aEnrolledInClass: aClassTpId follows aDayWkId directly.
    TDBOwned<TClassesDashboardLight> GetClassesDashboardLigth(TDateTime aStartDate, TDateTime aEndDate, TDateTime aStartTime, TDateTime aEndTime, qint32 aClassXId, qint32 aTrainerId, qint32 aClubId, qint32 aDayWkId, qint32 aClassTpId);
    TDBOwnedList<TScheduledByHourView> GetScheduledByHour(TDateTime aRefDate, qint32 aClubId);
    // Takes no date, unlike GetScheduledByHour, and returns a single row that the client keeps.
    // Copy what is needed if it must outlive the client.
    TScheduledByHourView* GetScheduledNow(qint32 aClubId);
    TDBOwnedList<TScheduledByHourView> GetAccessByHour(TDateTime aRefDate, qint32 aClubId);
    TScheduledByHourView* GetAccessNow(qint32 aClubId, qint32 aJustCheckIn);
    // aDashboardTaskXDate is a qint32 and not a date; the date range follows it. The _V2 method
    // has the same arguments and result type, so callers can switch by name alone.
    TDBOwned<TTaskXDashboard> GetTaskXDashboard(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId);
    TDBOwned<TTaskXDashboard> GetTaskXDashboard_V2(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId);
    std::unique_ptr<TDBList<TTaskXView>> GetTaskXDashboardDetailed(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId, qint32 aTaskStatusId, qint32 aTaskTypeId, qint32 aEntityIdRB, qint32 aTaskXOrderBy);
    // Has no aTaskTypeId; a list of event type ids, passed by const reference, stands after
    // aEntityIdRB instead. The ninth argument is therefore aEntityIdRB here but aTaskTypeId in the
    // method above.
    std::unique_ptr<TDBList<TTaskXView>> GetTaskXDashboardDetailed_V2(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId, qint32 aTaskStatusId, qint32 aEntityIdRB, const TDBList<TId>& aEventTypeIdList, qint32 aTaskXOrderBy);
    // Same argument types as GetTaskXDashboardDetailed_V2, but the ninth is aEntityTypeIdRB, a
    // type id, where that method expects an entity id.
    std::unique_ptr<TDBList<TTaskXView>> GetProspecDashboardTaskXByEntityTypeIdRB(qint32 aCompanyId, qint32 aClubId, qint32 aDashboardTaskXDate, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdAT, qint32 aEntityTypeId, qint32 aTaskStatusId, qint32 aEntityTypeIdRB, const TDBList<TId>& aEventTypeIdList, qint32 aTaskXOrderBy);
    TDBOwnedList<TProspecDashboard> GetProspecDashboadByHotLead(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId);
    TDBOwnedList<TProspecDashboard> GetProspecDashboadByStatusR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId);
    TDBOwnedList<TProspecDashboard> GetProspecDashboadByProspectStage(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId);
    TDBOwnedList<TProspecDashboard> GetProspecDashboadByStatusClosed(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId);
    TDBOwnedList<TProspecDashboardSaleMan> GetProspecDashboadBySaleMan(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId);
    // The last argument is a bool where GetProspecDashboadByStatusR has a status id. A leftover id
    // of 3 would convert to true without an error.
    TDBOwnedList<TProspecDashboardStatusRCVR> GetProspecDashboadByStatusRCVR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, bool aTopRecords);
    TDBOwnedList<TProspecDashboardSaleManCVR> GetProspecDashboadBySaleManCVR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, bool aTopRecords);
    // Returned by value, so the figure has no tie to the client's lifetime.
    double GetProspecDashboadGlobalCVR(TDateTime aBeginDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId);
    // aProspectDateId comes third, where the other prospect queries have the company, so company,
    // club and saleman each move one place to the right.
    TDBOwnedList<TProspecDashboardDetail> GetProspecDashboadDetail(TDateTime aBeginDate, TDateTime aEndDate, qint32 aProspectDateId, qint32 aCompanyId, qint32 aClubId, qint32 aSaleManId, qint32 aProspectStatusId, qint32 aProspectStageId, qint32 aHotLeadId, qint32 aStatusRIdS, qint32 aStatusRIdC);
    // Club comes before company here, but GetSessioXPenetrationRate below takes company first.
    TDBOwnedList<TSessioXDashboardSummaryView> GetSessioXDashboardSummary(qint32 aSessioXDateFilter, TDateTime aStartDate, TDateTime aEndDate, qint32 aClubId, qint32 aCompanyId);
    TDBOwnedList<TSessioXPenetrationRateView> GetSessioXPenetrationRate(qint32 aCompanyId, qint32 aClubId);
    TDBOwnedList<TEnt_ProSessionView> GetSessioXAdhesionsDropouts(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter);
    // The rows belong to the client even though the list is the caller's. The date range stands
    // near the end, after the eight ids, with aByCreatedDate behind it.
    std::unique_ptr<TDBList<TNotifyDashboardView>> GetNotifyDashboard(qint32 aMemberStatusId, qint32 aClubId, qint32 aCompanyId, qint32 aStaffEntityId, qint32 aBlock, qint32 aBlockType, qint32 aEntityActionId, qint32 aStNotifId, TDateTime aStartDate, TDateTime aEndDate, bool aByCreatedDate);
};
