#pragma once
// Option sets of the screens: member-state filters, search columns, sort orders,
// dashboard periods, groupings and summary tiles. Those sent to the server as
// filter arguments travel as their ordinals, so values are only appended.

#include "EnumInfo.h"

// Member status filter of member lists and dashboards.
enum class TMembersStatusFilter : int {
    msfFirstRegistration, msfRegistration, msfAllCanceledMembers, msfAllActiveMembers,
    msfPaidActiveMembers, msfUnpaidActiveMembers, msfActiveMembersWithoutAgreem,
    msfAllCanceledMembersSince, msfAllStandbyMembers, msfStandByRegistration,
    msfAllActiveMembersSince, msfAllStandbyMembersSince, msfSleepersActiveMembers,
    msfLiveActiveMembers, msfDebtActiveMembers, msfRetentionActiveMembers, msfTotalActiveMembers,
    msfFirstRegistrationAndRegistration, msfLowActiveMembers, msfNPSActiveMembersNone,
    msfNPSActiveMembersDetractors, msfNPSActiveMembersPassives, msfNPSActiveMembersPromoters,
};
VANTOR_ENUM_INFO(TMembersStatusFilter, msfNPSActiveMembersPromoters,
    "msfFirstRegistration", "msfRegistration", "msfAllCanceledMembers", "msfAllActiveMembers",
    "msfPaidActiveMembers", "msfUnpaidActiveMembers", "msfActiveMembersWithoutAgreem",
    "msfAllCanceledMembersSince", "msfAllStandbyMembers", "msfStandByRegistration",
    "msfAllActiveMembersSince", "msfAllStandbyMembersSince", "msfSleepersActiveMembers",
    "msfLiveActiveMembers", "msfDebtActiveMembers", "msfRetentionActiveMembers",
    "msfTotalActiveMembers", "msfFirstRegistrationAndRegistration", "msfLowActiveMembers",
    "msfNPSActiveMembersNone", "msfNPSActiveMembersDetractors", "msfNPSActiveMembersPassives",
    "msfNPSActiveMembersPromoters")

// Time grouping: year, month.
enum class TTypeGroupingTime : int { tgtYear, tgtMonth };
VANTOR_ENUM_INFO(TTypeGroupingTime, tgtMonth, "tgtYear", "tgtMonth")

// Workout-plan state filter of members: without plan, expired, valid, expiring, expired between dates, not interested.
enum class TWorkoutAssigned : int {
    waWithoutWorkout, waExpiredWorkout, waValidWorkout, waWillExpireWorkout,
    waExpiredWorkoutBetweenDates, waSIT,
};
VANTOR_ENUM_INFO(TWorkoutAssigned, waSIT,
    "waWithoutWorkout", "waExpiredWorkout", "waValidWorkout", "waWillExpireWorkout",
    "waExpiredWorkoutBetweenDates", "waSIT")

// Assessment state filter of members (same shape as TWorkoutAssigned).
enum class TAssessmentAssigned : int {
    aaWithoutAssessment, aaExpiredAssessment, aaValidAssessment, aaWillExpireAssessment,
    aaExpiredAssessmentBetweenDates, aaSIT,
};
VANTOR_ENUM_INFO(TAssessmentAssigned, aaSIT,
    "aaWithoutAssessment", "aaExpiredAssessment", "aaValidAssessment", "aaWillExpireAssessment",
    "aaExpiredAssessmentBetweenDates", "aaSIT")

// Search column of document lists: all, entity code, tax number, name, documents without tax number (final consumer).
enum class TEntityFilter : int {
    efAll, efEntityCode, efTaxRegistrationNr, efEntityName, efEmptyTaxRegistrationNr,
};
VANTOR_ENUM_INFO(TEntityFilter, efEmptyTaxRegistrationNr,
    "efAll", "efEntityCode", "efTaxRegistrationNr", "efEntityName", "efEmptyTaxRegistrationNr")

// Booking confirmation filter: all, not confirmed, confirmed by the trainer.
enum class TEnrolledInClass : int { eicAll, eicNotConfirmed, eicConfirmedByTrainer };
VANTOR_ENUM_INFO(TEnrolledInClass, eicConfirmedByTrainer,
    "eicAll", "eicNotConfirmed", "eicConfirmedByTrainer")

// Access-log filter: all, valid, valid with entry only, valid with entry and exit, allowed (internal and valid), blocked.
enum class TAccReqMoveFilter : int {
    armfAll, armfAllValid, armfAllValidWithJustCheckIn, armfAllValidWithCheckInCheckOut,
    arfAllInternalAndValid, armfAllInvalid,
};
VANTOR_ENUM_INFO(TAccReqMoveFilter, armfAllInvalid,
    "armfAll", "armfAllValid", "armfAllValidWithJustCheckIn", "armfAllValidWithCheckInCheckOut",
    "arfAllInternalAndValid", "armfAllInvalid")

// Form of a weekday text: normal, long, short, very long.
enum class TDayOfWeekDesc : int { dowdNormal, dowdLong, dowdShort, dowdVeryLong };
VANTOR_ENUM_INFO(TDayOfWeekDesc, dowdVeryLong,
    "dowdNormal", "dowdLong", "dowdShort", "dowdVeryLong")

// Print model of a document: receipt printer (POS), A4, A5, e-mail.
enum class TDocPrintModelType : int { dpmtPOS, dpmtA4, dpmtA5, dpmtEmail };
VANTOR_ENUM_INFO(TDocPrintModelType, dpmtEmail, "dpmtPOS", "dpmtA4", "dpmtA5", "dpmtEmail")

// Copy line printed on a document: original, duplicate, triplicate, quadruplicate.
enum class TDocLineType : int { dltOriginal, dltDuplicate, dltTriplicate, dltQuadrupled };
VANTOR_ENUM_INFO(TDocLineType, dltQuadrupled,
    "dltOriginal", "dltDuplicate", "dltTriplicate", "dltQuadrupled")

// Which kind of entity a screen deals with (member, staff, customer, trainer, manager, company,
// nutritionist, salesman, prospect, supplier).
enum class TEntityTypeEnum : int {
    Member, Staff, Custom, Trainer, Manager, Enterpr, Nutrio, SaleMan, Prospec, Supplie,
};
VANTOR_ENUM_INFO(TEntityTypeEnum, Supplie,
    "Member", "Staff", "Custom", "Trainer", "Manager", "Enterpr", "Nutrio", "SaleMan", "Prospec",
    "Supplie")

// How new a member is: not set, under 1, 2 or 3 months.
enum class TIsNewMemberStatus : int { inmsNone, inmsOneMonth, inmsTwoMonths, inmsThreeMonths };
VANTOR_ENUM_INFO(TIsNewMemberStatus, inmsThreeMonths,
    "inmsNone", "inmsOneMonth", "inmsTwoMonths", "inmsThreeMonths")

// Search column of customer searches.
enum class TSearchColumnForCustom : int {
    scfCustomCodName, scfCustomCod, scfName, scfPhone, scfEmail, scfTaxPayerNumber, scfIBAN,
    scfMandateIdentification, scfBICSWIFT,
};
VANTOR_ENUM_INFO(TSearchColumnForCustom, scfBICSWIFT,
    "scfCustomCodName", "scfCustomCod", "scfName", "scfPhone", "scfEmail", "scfTaxPayerNumber",
    "scfIBAN", "scfMandateIdentification", "scfBICSWIFT")

// Search column of prospect searches.
enum class TSearchColumnForProspec : int {
    scfpIdNamePhoneEmail, scfpName, scfpPhone, scfpEmail, scfpId,
};
VANTOR_ENUM_INFO(TSearchColumnForProspec, scfpId,
    "scfpIdNamePhoneEmail", "scfpName", "scfpPhone", "scfpEmail", "scfpId")

// Sort order of entity searches: code, name, id.
enum class TSortTypeForEntity : int { stfeCustomCod, stfeName, stfeId };
VANTOR_ENUM_INFO(TSortTypeForEntity, stfeId, "stfeCustomCod", "stfeName", "stfeId")

// Sort order of prospect searches.
enum class TSortTypeForProspec : int {
    stfpId, stfpName, stfpHotLeadId, stfpLastActivity, stfpNextAction, stfpSalemanId,
    stfpStatusRIdS, stfpStatusRIdC,
};
VANTOR_ENUM_INFO(TSortTypeForProspec, stfpStatusRIdC,
    "stfpId", "stfpName", "stfpHotLeadId", "stfpLastActivity", "stfpNextAction", "stfpSalemanId",
    "stfpStatusRIdS", "stfpStatusRIdC")

// Sort order of product searches: code, description, family, subfamily.
enum class TSortTypeForProduct : int {
    stfProdProductCode, stfProdProductDescription, stfProdProdGTDescription,
    stfProdProdGrpDescription,
};
VANTOR_ENUM_INFO(TSortTypeForProduct, stfProdProdGrpDescription,
    "stfProdProductCode", "stfProdProductDescription", "stfProdProdGTDescription",
    "stfProdProdGrpDescription")

// Sort order of exercise searches: id, description.
enum class TSortTypeForWkt : int { stfWktId, stfWktDescription };
VANTOR_ENUM_INFO(TSortTypeForWkt, stfWktDescription, "stfWktId", "stfWktDescription")

// Kind of a scheduled class: in person, online.
enum class TSchClasType : int { sctPresential, sctOnline };
VANTOR_ENUM_INFO(TSchClasType, sctOnline, "sctPresential", "sctOnline")

// Sort order of task lists.
enum class TSortTypeForTaskX : int {
    stftEntityIdRBCustomCod, stftEntityIdRBName, stftEntityIdATName, stftDeadline, stftLastChange,
};
VANTOR_ENUM_INFO(TSortTypeForTaskX, stftLastChange,
    "stftEntityIdRBCustomCod", "stftEntityIdRBName", "stftEntityIdATName", "stftDeadline",
    "stftLastChange")

// Date filter of prospect lists: none, created, next contact, without next contact, last change.
enum class TProspectDate : int {
    pdNone, pdCreatedDate, pdNextActionDate, pdEmptyNextActionDate, pdLastActivityDate,
};
VANTOR_ENUM_INFO(TProspectDate, pdLastActivityDate,
    "pdNone", "pdCreatedDate", "pdNextActionDate", "pdEmptyNextActionDate", "pdLastActivityDate")

// Meal-plan state filter of members (same shape as TWorkoutAssigned).
enum class TNutPlanAssigned : int {
    npaWithoutNutPlan, npaExpiredNutPlan, npaValidNutPlan, npaWillExpireNutPlan,
    npaExpiredNutPlanBetweenDates, npaSIT,
};
VANTOR_ENUM_INFO(TNutPlanAssigned, npaSIT,
    "npaWithoutNutPlan", "npaExpiredNutPlan", "npaValidNutPlan", "npaWillExpireNutPlan",
    "npaExpiredNutPlanBetweenDates", "npaSIT")

// Nutrition-assessment state filter of members (same shape as TWorkoutAssigned).
enum class TNutAsstAssigned : int {
    naaWithoutNutAsst, naaExpiredNutAsst, naaValidNutAsst, naaWillExpireNutAsst,
    naaExpiredNutAsstBetweenDates, naaSIT,
};
VANTOR_ENUM_INFO(TNutAsstAssigned, naaSIT,
    "naaWithoutNutAsst", "naaExpiredNutAsst", "naaValidNutAsst", "naaWillExpireNutAsst",
    "naaExpiredNutAsstBetweenDates", "naaSIT")

// End of a repeating event: never, on a date.
enum class TEventStopRepeat : int { esrNever, esrOnDate };
VANTOR_ENUM_INFO(TEventStopRepeat, esrOnDate, "esrNever", "esrOnDate")

// Scope of a change to a repeating event: none, only this one, this and the following.
enum class TEventUpdateDelete : int { eudNone, eudOnlyThis, eudThisAndNext };
VANTOR_ENUM_INFO(TEventUpdateDelete, eudThisAndNext, "eudNone", "eudOnlyThis", "eudThisAndNext")

// Result of a class booking: successful, cancelled, failed.
enum class TDailyClassSatatus : int { dcsValid, dcsCanceled, dcsInvalid };
VANTOR_ENUM_INFO(TDailyClassSatatus, dcsInvalid, "dcsValid", "dcsCanceled", "dcsInvalid")

// Date that a quota filter uses: quota start, quota end, authorisation or suspension date.
enum class TFilterPerPayDate : int { fppdBegin, fppdEnd, fppdChanged };
VANTOR_ENUM_INFO(TFilterPerPayDate, fppdChanged, "fppdBegin", "fppdEnd", "fppdChanged")

// Access dashboard grouping: per day, per hour.
enum class TDashboardAccesses : int { daPerDay, daPerHour };
VANTOR_ENUM_INFO(TDashboardAccesses, daPerHour, "daPerDay", "daPerHour")

// Whether a member has personal-training sessions: without, with.
enum class TSessioXAssigned : int { saWithoutSessioX, saWithSessioX };
VANTOR_ENUM_INFO(TSessioXAssigned, saWithSessioX, "saWithoutSessioX", "saWithSessioX")

// Grouping of the member-status dashboard.
enum class TGroupByMemberStatusDashboard : int {
    gbmsdNonAgroup, gbmsdSaleMan, gbmsdTrainer, gbmsdNutrio, gbmsdSince, gbmsdStatusR, gbmsdFamily,
    gbmsdSubFamily, gbmsdPlan,
};
VANTOR_ENUM_INFO(TGroupByMemberStatusDashboard, gbmsdPlan,
    "gbmsdNonAgroup", "gbmsdSaleMan", "gbmsdTrainer", "gbmsdNutrio", "gbmsdSince", "gbmsdStatusR",
    "gbmsdFamily", "gbmsdSubFamily", "gbmsdPlan")

// Grouping of the clients dashboard member-status lists.
enum class TGroupColumnsDashboardClientsMemberStatus : int {
    gcdcmsNonAgroup, gcdcmsSaleMan, gcdcmsTrainer, gcdcmsNutrio, gcdcmsSince, gcdcmsStatusR,
    gcdcmsFamily, gcdcmsSubFamily, gcdcmsPlan, gcdcmsGender, gcdcmsAgeGroup, gcdcmsPayMech,
    gcdcmsScoreLevel,
};
VANTOR_ENUM_INFO(TGroupColumnsDashboardClientsMemberStatus, gcdcmsScoreLevel,
    "gcdcmsNonAgroup", "gcdcmsSaleMan", "gcdcmsTrainer", "gcdcmsNutrio", "gcdcmsSince",
    "gcdcmsStatusR", "gcdcmsFamily", "gcdcmsSubFamily", "gcdcmsPlan", "gcdcmsGender",
    "gcdcmsAgeGroup", "gcdcmsPayMech", "gcdcmsScoreLevel")

// Grouping of the weekly-average access list: none, level.
enum class TGroupColumnsDashboardAccReqWeekAverage : int { gcdarwaNonAgroup, gcdarwaLevel };
VANTOR_ENUM_INFO(TGroupColumnsDashboardAccReqWeekAverage, gcdarwaLevel,
    "gcdarwaNonAgroup", "gcdarwaLevel")

// Personal-training session filter: all, predicted, to schedule, to confirm, done, cancelled.
enum class TSessioXStateFilter : int {
    ssfAll, ssfPredicted, ssfNotScheduled, ssfNotConfirmed, ssfDone, ssfCanceled,
};
VANTOR_ENUM_INFO(TSessioXStateFilter, ssfCanceled,
    "ssfAll", "ssfPredicted", "ssfNotScheduled", "ssfNotConfirmed", "ssfDone", "ssfCanceled")

// Personal-training adhesion filter: new adhesions, dropouts.
enum class TSessioXAdhesionsFilter : int { safNewAdhesions, safDropouts };
VANTOR_ENUM_INFO(TSessioXAdhesionsFilter, safDropouts, "safNewAdhesions", "safDropouts")

// Date that a session filter uses: scheduling, start, confirmation.
enum class TSessioXDateFilter : int { sdfScheduling, sdfStartEvent, sdfDoneDate };
VANTOR_ENUM_INFO(TSessioXDateFilter, sdfDoneDate, "sdfScheduling", "sdfStartEvent", "sdfDoneDate")

// Detail view of the personal-training dashboard: adhesions or dropouts, other.
enum class TDashboardCenterPTSessionDetailsView : int {
    dcptsdvNewAdhesionsOrDropouts, dcptsdvOther,
};
VANTOR_ENUM_INFO(TDashboardCenterPTSessionDetailsView, dcptsdvOther,
    "dcptsdvNewAdhesionsOrDropouts", "dcptsdvOther")

// Whether the agenda shows availability: true, false.
enum class TCalendarVisibeAvailability : int { cvatrue, cvafalse };
VANTOR_ENUM_INFO(TCalendarVisibeAvailability, cvafalse, "cvatrue", "cvafalse")

// Agenda view: list, week, staff, studio.
enum class TEventViewMenu : int { evmListView, evmWeekView, evmStaffView, evmStudioView };
VANTOR_ENUM_INFO(TEventViewMenu, evmStudioView,
    "evmListView", "evmWeekView", "evmStaffView", "evmStudioView")

// Date basis of the evaluation-plan dashboard: inserted between, next between.
enum class TSelectViewDashboardEvaluationPlan : int { ttsvdepInsertedBetween, ttsvdepNextBetween };
VANTOR_ENUM_INFO(TSelectViewDashboardEvaluationPlan, ttsvdepNextBetween,
    "ttsvdepInsertedBetween", "ttsvdepNextBetween")

// Date basis of the prospects dashboard: created (open), last change (closed).
enum class TSelectViewDashboardProspects : int { tsvdpCreateDate, tsvdpLastActivity };
VANTOR_ENUM_INFO(TSelectViewDashboardProspects, tsvdpLastActivity,
    "tsvdpCreateDate", "tsvdpLastActivity")

// View of the group-class dashboard: by modality, by trainer.
enum class TSelectViewDashboardGroupClasses : int { tsvdgcModalities, tsvdgcTrainer };
VANTOR_ENUM_INFO(TSelectViewDashboardGroupClasses, tsvdgcTrainer,
    "tsvdgcModalities", "tsvdgcTrainer")

// Grouping of the pending-product list: none, client.
enum class TGroupColumnsPenProd : int { gcppNonGrouped, gcppClient };
VANTOR_ENUM_INFO(TGroupColumnsPenProd, gcppClient, "gcppNonGrouped", "gcppClient")

// Grouping of the quota dashboard lists.
enum class TGroupColumnsDashboardQuotas : int {
    gcdqNonGrouped, gcdqClient, gcdqSaleMan, gcdqNutrio, gcdqTrainner, gcdqFamily, gcdqSubFamily,
    gcdqPlano, gcdqPayMech,
};
VANTOR_ENUM_INFO(TGroupColumnsDashboardQuotas, gcdqPayMech,
    "gcdqNonGrouped", "gcdqClient", "gcdqSaleMan", "gcdqNutrio", "gcdqTrainner", "gcdqFamily",
    "gcdqSubFamily", "gcdqPlano", "gcdqPayMech")

// Grouping of the sales by payment mechanism list: none, payment mechanism.
enum class TGroupColumnsDashboardSalesPayMechDetail : int { gcdspmdNonGrouped, gcdspmdPayMech };
VANTOR_ENUM_INFO(TGroupColumnsDashboardSalesPayMechDetail, gcdspmdPayMech,
    "gcdspmdNonGrouped", "gcdspmdPayMech")

// Grouping of the sales detail lists.
enum class TGroupColumnsDashboardSalesDetail : int {
    gcdsdNonGrouped, gcdsdClient, gcdsdSaleMan, gcdsdNutrio, gcdsdTrainer, gcdsdFamily,
    gcdsdSubFamily, gcdsdProduct, gcdsdDay, gcdsdMonth, gcdsdPeriodicProd, gcdsdNoPeriodicProd,
};
VANTOR_ENUM_INFO(TGroupColumnsDashboardSalesDetail, gcdsdNoPeriodicProd,
    "gcdsdNonGrouped", "gcdsdClient", "gcdsdSaleMan", "gcdsdNutrio", "gcdsdTrainer", "gcdsdFamily",
    "gcdsdSubFamily", "gcdsdProduct", "gcdsdDay", "gcdsdMonth", "gcdsdPeriodicProd",
    "gcdsdNoPeriodicProd")

// Grouping of the task dashboard lists: none, state, category, responsible person.
enum class TGroupColumnsDashboardTaskXDetail : int {
    gcdtdNonGrouped, gcdtdTaskStatus, gcdtdTaskType, gcdtdTaskEntityAT,
};
VANTOR_ENUM_INFO(TGroupColumnsDashboardTaskXDetail, gcdtdTaskEntityAT,
    "gcdtdNonGrouped", "gcdtdTaskStatus", "gcdtdTaskType", "gcdtdTaskEntityAT")

// Access-block filter: all, yes, no.
enum class TBlock : int { bAll, bYes, bNo };
VANTOR_ENUM_INFO(TBlock, bNo, "bAll", "bYes", "bNo")

// Kind of block: all, entries, class bookings.
enum class TBlockType : int { btAll, btAccesses, btSchCla };
VANTOR_ENUM_INFO(TBlockType, btSchCla, "btAll", "btAccesses", "btSchCla")

// Date basis of the task dashboard: deadline, creation, completion.
enum class TDashboardTaskXDate : int { dtdTaskDeadLine, dtdCreationDate, dtdDoneDate };
VANTOR_ENUM_INFO(TDashboardTaskXDate, dtdDoneDate,
    "dtdTaskDeadLine", "dtdCreationDate", "dtdDoneDate")

// Summary tiles of the personal-training dashboard.
enum class TFramesResumeHeaderPTSessions : int {
    frptsPredicted, frptsDone, frptsNewAdhesions, frptsCanceled, frptsDropouts, frptsNotScheduled,
    frptsNotConfirmed,
};
VANTOR_ENUM_INFO(TFramesResumeHeaderPTSessions, frptsNotConfirmed,
    "frptsPredicted", "frptsDone", "frptsNewAdhesions", "frptsCanceled", "frptsDropouts",
    "frptsNotScheduled", "frptsNotConfirmed")

// Summary tiles of the evaluation-plan dashboard.
enum class TFramesResumeHeaderEvaluationPlan : int {
    frhepTrainingPlan, frhepPhysicalAssessment, frhepNutritionalAssessment, frhepEatingPlans,
};
VANTOR_ENUM_INFO(TFramesResumeHeaderEvaluationPlan, frhepEatingPlans,
    "frhepTrainingPlan", "frhepPhysicalAssessment", "frhepNutritionalAssessment",
    "frhepEatingPlans")

// Retention band: none, 2, 3, 6, 12, 24 months.
enum class TRetentionGroup : int { rgNone, rg2Month, rg3Month, rg6Month, rg12Month, rg24Month };
VANTOR_ENUM_INFO(TRetentionGroup, rg24Month,
    "rgNone", "rg2Month", "rg3Month", "rg6Month", "rg12Month", "rg24Month")

// Debt age band: none, 1 to 4 months.
enum class TDebtGroup : int { dgNone, dg1Month, dg2Month, dg3Month, dg4Month };
VANTOR_ENUM_INFO(TDebtGroup, dg4Month, "dgNone", "dg1Month", "dg2Month", "dg3Month", "dg4Month")

// View of the clients dashboard: registered, suspended, cancelled, active.
enum class TSelectViewDashboardClients : int {
    tsvdcEnrolled, tsvdcStandy, tsvdcCanceled, tsvdcActive,
};
VANTOR_ENUM_INFO(TSelectViewDashboardClients, tsvdcActive,
    "tsvdcEnrolled", "tsvdcStandy", "tsvdcCanceled", "tsvdcActive")

// Summary tiles of the clients dashboard.
enum class TFramesResumeHeaderDashboardClients : int {
    tfrhdcActive, tfrhdcLiveMember, tfrhdcSleepers, tfrhdcPendings, tfrhdcAtivosSemQuotas,
    tfrhdcSuspensionTemp, tfrhdcCanceled, tfrhdcAverageStay, tfrhdcCustomersByPlan,
};
VANTOR_ENUM_INFO(TFramesResumeHeaderDashboardClients, tfrhdcCustomersByPlan,
    "tfrhdcActive", "tfrhdcLiveMember", "tfrhdcSleepers", "tfrhdcPendings", "tfrhdcAtivosSemQuotas",
    "tfrhdcSuspensionTemp", "tfrhdcCanceled", "tfrhdcAverageStay", "tfrhdcCustomersByPlan")

// Summary tiles of the quota dashboard.
enum class TFramesResumeHeaderDashboardQuotas : int {
    frhdqUnPaid, frhdqPaid, frhdqAuthorized, frhdqStandBy,
};
VANTOR_ENUM_INFO(TFramesResumeHeaderDashboardQuotas, frhdqStandBy,
    "frhdqUnPaid", "frhdqPaid", "frhdqAuthorized", "frhdqStandBy")

// Phone-contact filter: invalid, valid.
enum class TShowPhoneValidContact : int { spvcWrong, spvcRight };
VANTOR_ENUM_INFO(TShowPhoneValidContact, spvcRight, "spvcWrong", "spvcRight")

// Period of the sales dashboard: monthly, yearly.
enum class TSalesDashboardPeriodType : int { sdptMonthly, sdptAnnual };
VANTOR_ENUM_INFO(TSalesDashboardPeriodType, sdptAnnual, "sdptMonthly", "sdptAnnual")

// Product grouping of the sales dashboard: subfamily, family.
enum class TSalesDashboardProdGrpType : int { sdpgtProdGrp, sdpgtProdGT };
VANTOR_ENUM_INFO(TSalesDashboardProdGrpType, sdpgtProdGT, "sdpgtProdGrp", "sdpgtProdGT")

// View of the personal-training lists: predicted and done, to schedule and to confirm, adhesions and dropouts.
enum class TPTSessionsView : int {
    fptsvPredictedAndDone, fptsvNotScheduleAndNotConfirmed, fptsNewAdhesionsAndDrpout,
};
VANTOR_ENUM_INFO(TPTSessionsView, fptsNewAdhesionsAndDrpout,
    "fptsvPredictedAndDone", "fptsvNotScheduleAndNotConfirmed", "fptsNewAdhesionsAndDrpout")

// Where a series stands with the tax authority: pending, active, cancelled, finished.
enum class TATSeriesStatus : int { atssPending, atssActive, atssCanceled, atssFinished };
VANTOR_ENUM_INFO(TATSeriesStatus, atssFinished,
    "atssPending", "atssActive", "atssCanceled", "atssFinished")

// Grouping of the prospect dashboard lists.
enum class TGroupColumnsDashboardProspectDetail : int {
    gcdpdNonGrouped, gcdpdProspectStage, gcdpdProspectStatusRS, gcdpdProspectStatusRC, gcdpdSaleMan,
    gcdpdHotLead,
};
VANTOR_ENUM_INFO(TGroupColumnsDashboardProspectDetail, gcdpdHotLead,
    "gcdpdNonGrouped", "gcdpdProspectStage", "gcdpdProspectStatusRS", "gcdpdProspectStatusRC",
    "gcdpdSaleMan", "gcdpdHotLead")

// Satisfaction (NPS) group: none, detractors, passives, promoters.
enum class TNPSLevel : int { npsNone, npsDetractors, npsPassives, npsPromoters };
VANTOR_ENUM_INFO(TNPSLevel, npsPromoters, "npsNone", "npsDetractors", "npsPassives", "npsPromoters")

// Grouping of the NPS dashboard lists.
enum class TGroupColumnsDashboardNPSDetail : int {
    gcdndNonGrouped, gcdndSaleMan, gcdndNutrio, gcdndTrainer, gcdndNPSLevel,
};
VANTOR_ENUM_INFO(TGroupColumnsDashboardNPSDetail, gcdndNPSLevel,
    "gcdndNonGrouped", "gcdndSaleMan", "gcdndNutrio", "gcdndTrainer", "gcdndNPSLevel")

// Communication channel: e-mail, SMS, push, app.
enum class TCommunicationChannels : int { ccEmail, ccSMS, ccPush, ccAPP };
VANTOR_ENUM_INFO(TCommunicationChannels, ccAPP, "ccEmail", "ccSMS", "ccPush", "ccAPP")

// Grouping of the personal-training session lists.
enum class TSessioXGroupColumns : int {
    sgcNonGrouped, sgcTrainer, sgcMember, sgcPerProd, sgcState, sgcDateScheduling,
    sgcDateStartEvent, sgcDateDoneDate,
};
VANTOR_ENUM_INFO(TSessioXGroupColumns, sgcDateDoneDate,
    "sgcNonGrouped", "sgcTrainer", "sgcMember", "sgcPerProd", "sgcState", "sgcDateScheduling",
    "sgcDateStartEvent", "sgcDateDoneDate")

// Grouping of the session-pack lists.
enum class TEnt_ProSessionGroupColumns : int {
    epsgcNonGrouped, epsgcTrainer, epsgcMember, epsgcPerProd, epsgcDateScheduling,
};
VANTOR_ENUM_INFO(TEnt_ProSessionGroupColumns, epsgcDateScheduling,
    "epsgcNonGrouped", "epsgcTrainer", "epsgcMember", "epsgcPerProd", "epsgcDateScheduling")

// Absence band: none, over 7, over 14, over 60 days.
enum class TAbsenceStatus : int { abssNone, abssMoreThen7, abssMoreThen14, abssMoreThen60 };
VANTOR_ENUM_INFO(TAbsenceStatus, abssMoreThen60,
    "abssNone", "abssMoreThen7", "abssMoreThen14", "abssMoreThen60")
