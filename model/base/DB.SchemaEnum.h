#pragma once
// Domain enumerations, stored and sent as their ordinals (position from 0):
// identifiers are only ever appended, never removed, renamed in meaning or
// moved; reserved placeholders keep later ordinals in place. Entities hold the
// ordinals in integer columns, never these types.

#include "EnumInfo.h"

#include <QString>

// Module identity of a client of the product family; sent at every sign-in.
enum class TModuleId : int {
    P5W = 0,
    R7X,
    H4L,
    D6Q,
    J3U,
    E8Y,
    SrcAPI,
    SrcRep,
    J3ULite,
    SrcUpd,
    J3UPhoto,
    ZQW,
    SrcSMS,
    SrcTrigger,
    SAFT,
    R7XOffice,
    R7XVantor,
    SrcJ3U,
    J3UCloud,
    TovuMember,
    TovuTrainer,
    SrcQuiv,
};
VANTOR_ENUM_INFO(TModuleId, SrcQuiv,
    "P5W", "R7X", "H4L", "D6Q", "J3U", "E8Y", "SrcAPI", "SrcRep", "J3ULite", "SrcUpd", "J3UPhoto",
    "ZQW", "SrcSMS", "SrcTrigger", "SAFT", "R7XOffice", "R7XVantor", "SrcJ3U", "J3UCloud",
    "TovuMember", "TovuTrainer", "SrcQuiv")

// What a server write did (response record).
enum class TSysCRUDOperation : int { PInserted, PDeleted, PUpdated, PSelected, PNone };
VANTOR_ENUM_INFO(TSysCRUDOperation, PNone, "PInserted", "PDeleted", "PUpdated", "PSelected", "PNone")

// Kind of database error reported with a failed server write.
enum class TFDCommandExceptionKind : int {
    ekOther, ekNoDataFound, ekTooManyRows, ekRecordLocked, ekUKViolated, ekFKViolated,
    ekObjNotExists, ekUserPwdInvalid, ekUserPwdExpired, ekUserPwdWillExpire, ekCmdAborted,
    ekServerGone, ekServerOutput, ekArrExecMalfunc, ekInvalidParams,
};
VANTOR_ENUM_INFO(TFDCommandExceptionKind, ekInvalidParams,
    "ekOther", "ekNoDataFound", "ekTooManyRows", "ekRecordLocked", "ekUKViolated", "ekFKViolated",
    "ekObjNotExists", "ekUserPwdInvalid", "ekUserPwdExpired", "ekUserPwdWillExpire", "ekCmdAborted",
    "ekServerGone", "ekServerOutput", "ekArrExecMalfunc", "ekInvalidParams")

// Staff role of a login user or message template: none, salesman, nutritionist, trainer, manager.
enum class TTypeStaff : int { ttsNone, ttsSaleMan, ttsNutrio, ttsTrainer, ttsManager };
VANTOR_ENUM_INFO(TTypeStaff, ttsManager,
    "ttsNone", "ttsSaleMan", "ttsNutrio", "ttsTrainer", "ttsManager")

// State of a periodic payment (quota): unpaid, paid, suspended, authorised, cancelled.
enum class TPPState : int { ppsUnpaid, ppsPaid, ppsStandby, ppsAuthorized, ppsCancel };
VANTOR_ENUM_INFO(TPPState, ppsCancel,
    "ppsUnpaid", "ppsPaid", "ppsStandby", "ppsAuthorized", "ppsCancel")

// Whether a device's entry is counted against the member: never, always, or for valid accesses only.
enum class TValidAccess : int { Never, Always, AccessOK };
VANTOR_ENUM_INFO(TValidAccess, AccessOK, "Never", "Always", "AccessOK")

// Gender of a person.
enum class TGender : int { Male, Female, Other };
VANTOR_ENUM_INFO(TGender, Other, "Male", "Female", "Other")

// Entry allowance period of a plan: none, per day, per week, per month, free.
enum class TAccType : int { AtNone, AtDaily, AtWeekly, AtMonthly, AtVariable };
VANTOR_ENUM_INFO(TAccType, AtVariable, "AtNone", "AtDaily", "AtWeekly", "AtMonthly", "AtVariable")

// State of a notification: unread, read, push sent, push failed.
enum class TStNotif : int { stnUnread, stnRead, stnPushSent, stnPushError };
VANTOR_ENUM_INFO(TStNotif, stnPushError, "stnUnread", "stnRead", "stnPushSent", "stnPushError")

// Three-valued flag: false, true, not set.
enum class TBoolean : int { BFalse, BTrue, BNone };
VANTOR_ENUM_INFO(TBoolean, BNone, "BFalse", "BTrue", "BNone")

// State of a queued message: waiting, sent, error, expired, waiting to resend, cancelled, in progress.
enum class TMailingSt : int {
    msWaiting, msSent, msError, msSendExpired, msAttemptToResend, msCanceled, msInProgress,
};
VANTOR_ENUM_INFO(TMailingSt, msInProgress,
    "msWaiting", "msSent", "msError", "msSendExpired", "msAttemptToResend", "msCanceled",
    "msInProgress")

// Card-number conversion of an access device: none, decimal to hexadecimal, hexadecimal to decimal.
enum class TDataCardConv : int { DccNone, DccDecToHex, DccHexToDec };
VANTOR_ENUM_INFO(TDataCardConv, DccHexToDec, "DccNone", "DccDecToHex", "DccHexToDec")

// Link of an access device: none, TCP, RS-232.
enum class TDeviceProtocol : int { DpNone, DpTcp, DpRs232 };
VANTOR_ENUM_INFO(TDeviceProtocol, DpRs232, "DpNone", "DpTcp", "DpRs232")

// Muscle group of an exercise.
enum class TMuscleGroup : int {
    mgWholeBody, mgSholders, mgBack, mgChest, mgAbdominal, mgArms, mgLegs, mgGlutes, mgCompounds,
};
VANTOR_ENUM_INFO(TMuscleGroup, mgCompounds,
    "mgWholeBody", "mgSholders", "mgBack", "mgChest", "mgAbdominal", "mgArms", "mgLegs", "mgGlutes",
    "mgCompounds")

// Kind of exercise or workout: none, cardio (warm-up), strength, stretching, functional, therapeutic.
enum class TWorkoutType : int {
    wtNone, wtWarmup, wtFitness, wtStretching, wtFunctionalTraining, wtTherapeuticTraining,
};
VANTOR_ENUM_INFO(TWorkoutType, wtTherapeuticTraining,
    "wtNone", "wtWarmup", "wtFitness", "wtStretching", "wtFunctionalTraining",
    "wtTherapeuticTraining")

// How an exercise is measured: none, by time, by repetitions.
enum class TWorkoutBasedOn : int { wboNone, wboTime, wboRepetition };
VANTOR_ENUM_INFO(TWorkoutBasedOn, wboRepetition, "wboNone", "wboTime", "wboRepetition")

// Kind of a club closing day: one-off, repeated every year, or a movable feast (Carnival, Good Friday, Easter, Corpus Christi).
enum class TCloseType : int {
    ctUnique, ctRepeated, ctCarnival, ctGoodFriday, ctEaster, ctBodyOfChristi,
};
VANTOR_ENUM_INFO(TCloseType, ctBodyOfChristi,
    "ctUnique", "ctRepeated", "ctCarnival", "ctGoodFriday", "ctEaster", "ctBodyOfChristi")

// Intensity of a class.
enum class TIntensity : int { iLow, iModerate, iHigh, iLowModerate, iModerateHigh };
VANTOR_ENUM_INFO(TIntensity, iModerateHigh,
    "iLow", "iModerate", "iHigh", "iLowModerate", "iModerateHigh")

// Body-fat method of a physical assessment.
enum class TFBMMethods : int { fbmNone, fbmBioimpedance, fbmJacksonPollock3, fbmJacksonPollock7 };
VANTOR_ENUM_INFO(TFBMMethods, fbmJacksonPollock7,
    "fbmNone", "fbmBioimpedance", "fbmJacksonPollock3", "fbmJacksonPollock7")

// Maximum heart-rate formula of a physical assessment.
enum class TMHRMethods : int {
    mhrNone, mhrKarvonenCol1957, mhrSheffieldCol1965a, mhrSheffieldCol1965b, mhrJonesCol1965,
    mhrTanaka2001,
};
VANTOR_ENUM_INFO(TMHRMethods, mhrTanaka2001,
    "mhrNone", "mhrKarvonenCol1957", "mhrSheffieldCol1965a", "mhrSheffieldCol1965b",
    "mhrJonesCol1965", "mhrTanaka2001")

// VO2max test of a physical assessment: none, one-mile walk, Cooper 12 minutes, Ebbeling, Queens College step.
enum class TVO2Methods : int { vo2None, vo2Mile, vo2Cooper, vo2Ebbeling, vo2Step };
VANTOR_ENUM_INFO(TVO2Methods, vo2Step, "vo2None", "vo2Mile", "vo2Cooper", "vo2Ebbeling", "vo2Step")

// Flexibility test: none, sit and reach.
enum class TFlexMethods : int { fxNone, fxSitAndReach };
VANTOR_ENUM_INFO(TFlexMethods, fxSitAndReach, "fxNone", "fxSitAndReach")

// Training goal in the assessment questionnaire.
enum class TTargetGoals : int {
    tgNone, tgAesthetic, tgLeisure, tgHealth, tgWeightLoss, tgPerformance,
};
VANTOR_ENUM_INFO(TTargetGoals, tgPerformance,
    "tgNone", "tgAesthetic", "tgLeisure", "tgHealth", "tgWeightLoss", "tgPerformance")

// Fitness level in the assessment questionnaire.
enum class TFitnessLevel : int { flNone, flSedentary, flActive, flAthlete };
VANTOR_ENUM_INFO(TFitnessLevel, flAthlete, "flNone", "flSedentary", "flActive", "flAthlete")

// Age band of the VO2max reference tables.
enum class TVO2MemberAge : int {
    vo2maNone, vo2ma20to29, vo2ma30to39, vo2ma40to49, vo2ma50to59, vo2ma60to69, vo2ma70to79,
};
VANTOR_ENUM_INFO(TVO2MemberAge, vo2ma70to79,
    "vo2maNone", "vo2ma20to29", "vo2ma30to39", "vo2ma40to49", "vo2ma50to59", "vo2ma60to69",
    "vo2ma70to79")

// Level (1 to 5) of the VO2max reference tables.
enum class TVO2LevelTitle : int { vo2ltNone, vo2ltOne, vo2ltTwo, vo2ltThree, vo2ltFour, vo2ltFive };
VANTOR_ENUM_INFO(TVO2LevelTitle, vo2ltFive,
    "vo2ltNone", "vo2ltOne", "vo2ltTwo", "vo2ltThree", "vo2ltFour", "vo2ltFive")

// Age band of the flexibility reference tables.
enum class TFlexMemberAge : int {
    fmaNone, fma15to19, fma20to29, fma30to39, fma40to49, fma50to59, fma60to69,
};
VANTOR_ENUM_INFO(TFlexMemberAge, fma60to69,
    "fmaNone", "fma15to19", "fma20to29", "fma30to39", "fma40to49", "fma50to59", "fma60to69")

// Member rating of a workout plan: easy, right, hard.
enum class TWorkoutPlanRating : int { wprEasy, wprGood, wprHard };
VANTOR_ENUM_INFO(TWorkoutPlanRating, wprHard, "wprEasy", "wprGood", "wprHard")

// Age band of the body-fat reference tables: single years 5 to 17, then 18-39, 40-59, 60-79.
enum class TBFRMemberAge : int {
    bfraNone, bfra5, bfra6, bfra7, bfra8, bfra9, bfra10, bfra11, bfra12, bfra13, bfra14, bfra15,
    bfra16, bfra17, bfra18to39, bfra40to59, bfra60to79,
};
VANTOR_ENUM_INFO(TBFRMemberAge, bfra60to79,
    "bfraNone", "bfra5", "bfra6", "bfra7", "bfra8", "bfra9", "bfra10", "bfra11", "bfra12", "bfra13",
    "bfra14", "bfra15", "bfra16", "bfra17", "bfra18to39", "bfra40to59", "bfra60to79")

// Answer of a questionnaire item: no, yes, not answered.
enum class TBooleanAnswer : int { baFalse, baTrue, baNone };
VANTOR_ENUM_INFO(TBooleanAnswer, baNone, "baFalse", "baTrue", "baNone")

// Payment-mechanism code of the tax file (credit card, debit card, cheque, ... transfer).
enum class TPayMcTy : int {
    pmtCC, pmtCD, pmtCH, pmtCO, pmtCS, pmtDE, pmtLC, pmtMB, pmtNU, pmtOU, pmtPR, pmtTB, pmtDD,
    pmtTR,
};
VANTOR_ENUM_INFO(TPayMcTy, pmtTR,
    "pmtCC", "pmtCD", "pmtCH", "pmtCO", "pmtCS", "pmtDE", "pmtLC", "pmtMB", "pmtNU", "pmtOU",
    "pmtPR", "pmtTB", "pmtDD", "pmtTR")

// Tax type: VAT, stamp duty, not subject.
enum class TTaxType : int { TtIVA, TtIS, TtNS };
VANTOR_ENUM_INFO(TTaxType, TtNS, "TtIVA", "TtIS", "TtNS")

// Withholding tax: personal income tax, corporate income tax.
enum class TWithholdingTaxType : int { wttIRS, wttIRC };
VANTOR_ENUM_INFO(TWithholdingTaxType, wttIRC, "wttIRS", "wttIRC")

// Tax region: mainland, Azores, Madeira.
enum class TTaxRegionId : int { TrCO, TrAC, TrMA };
VANTOR_ENUM_INFO(TTaxRegionId, TrMA, "TrCO", "TrAC", "TrMA")

// VAT rate code: normal, reduced, intermediate, exempt, other.
enum class TTaxCode : int { TcNOR, TcRED, TcINT, TcISE, TcOUT };
VANTOR_ENUM_INFO(TTaxCode, TcOUT, "TcNOR", "TcRED", "TcINT", "TcISE", "TcOUT")

// Kind of document an invoice setting produces: not set, sales (accounting), movement of goods (transport), working documents (conference).
enum class TTypeSource : int { tsNotSet, tsSales, tsMovementsOfGoods, tsWorkingDocuments };
VANTOR_ENUM_INFO(TTypeSource, tsWorkingDocuments,
    "tsNotSet", "tsSales", "tsMovementsOfGoods", "tsWorkingDocuments")

// Origin of the documents of a series: produced here, produced in another application, manual, recovered.
enum class TSourceBilling : int {
    sbProducedInApplication, sbProducedAnotherApplication, sbManual, sbRecovery,
};
VANTOR_ENUM_INFO(TSourceBilling, sbRecovery,
    "sbProducedInApplication", "sbProducedAnotherApplication", "sbManual", "sbRecovery")

// Cost-price rule of a product: last cost, average cost, standard cost.
enum class TCostPriceType : int { cptLastCost, cptAverageCost, cptStandardCost };
VANTOR_ENUM_INFO(TCostPriceType, cptStandardCost,
    "cptLastCost", "cptAverageCost", "cptStandardCost")

// Unit-price rule: last cost, average cost.
enum class TUnitPriceType : int { uptLastCost, uptAverageCost };
VANTOR_ENUM_INFO(TUnitPriceType, uptAverageCost, "uptLastCost", "uptAverageCost")

// Status of a fiscal document: normal, cancelled, billed, summary, self-billing, issued by third parties.
enum class TDocumentStatus : int {
    dsNormal, dsCanceled, dsBilled, dsSummary, dsSelfBilling, dsThirdParties,
};
VANTOR_ENUM_INFO(TDocumentStatus, dsThirdParties,
    "dsNormal", "dsCanceled", "dsBilled", "dsSummary", "dsSelfBilling", "dsThirdParties")

// Kind of cash movement: deposit, outflow, opening, closing, document.
enum class TAccMovType : int {
    amtMoneyDeposit, amtCashOutflow, amtCashierOpening, amtCashierClosing, amtDocument,
};
VANTOR_ENUM_INFO(TAccMovType, amtDocument,
    "amtMoneyDeposit", "amtCashOutflow", "amtCashierOpening", "amtCashierClosing", "amtDocument")

// Kind of receipt: `ptRG` other receipts, `ptRC` receipt under the cash-VAT scheme; `ptLI` has no text.
enum class TPaymentType : int { ptRG, ptRC, ptLI };
VANTOR_ENUM_INFO(TPaymentType, ptLI, "ptRG", "ptRC", "ptLI")

// Kind of tax file (SAF-T): global (audit), monthly sales invoices, movement of goods.
enum class TSaftType : int { stGlobal, stSalesInvoice, stMovementOfGoods };
VANTOR_ENUM_INFO(TSaftType, stMovementOfGoods, "stGlobal", "stSalesInvoice", "stMovementOfGoods")

// State of a tax-file extraction: waiting, in progress, finished, cancelled, error.
enum class TExtractState : int { esWaiting, esInProgress, esFinished, esCanceled, esError };
VANTOR_ENUM_INFO(TExtractState, esError,
    "esWaiting", "esInProgress", "esFinished", "esCanceled", "esError")

// Operation on a tax file: validate, submit.
enum class TSAFTPTOperation : int { opValidate, opSubmit };
VANTOR_ENUM_INFO(TSAFTPTOperation, opSubmit, "opValidate", "opSubmit")

// Product type of the tax file: service, product, other, tax.
enum class TProdTyp : int { ptServices, ptProducts, ptOthers, ptTaxes };
VANTOR_ENUM_INFO(TProdTyp, ptTaxes, "ptServices", "ptProducts", "ptOthers", "ptTaxes")

// Stock category of the tax file: goods, raw materials, finished products, waste, work in progress.
enum class TProductCategory : int {
    pcGoods, pcRawMaterials, pcFinishedProducts, pcWaste, pcWorkInProgress,
};
VANTOR_ENUM_INFO(TProductCategory, pcWorkInProgress,
    "pcGoods", "pcRawMaterials", "pcFinishedProducts", "pcWaste", "pcWorkInProgress")

// Result kind of a login: success or one of ten refusals. The last one is
// the server's lock after repeated failures: it holds whatever the password.
enum class TULoginMessage : int {
    ulmAuthOK, ulmWrongUserOrPass, ulmUnpaidMember, ulmUserDisabled, ulmInvalidClassTypeMember,
    ulmInvalidClassTypeTrainer, ulmInvalidClassTypeStaff, ulmInvalidClassType,
    ulmInvalidUserTermAndConditions, ulmMoreThenOneDeviceActive, ulmTooManyFailedAttempts,
};
VANTOR_ENUM_INFO(TULoginMessage, ulmTooManyFailedAttempts,
    "ulmAuthOK", "ulmWrongUserOrPass", "ulmUnpaidMember", "ulmUserDisabled",
    "ulmInvalidClassTypeMember", "ulmInvalidClassTypeTrainer", "ulmInvalidClassTypeStaff",
    "ulmInvalidClassType", "ulmInvalidUserTermAndConditions", "ulmMoreThenOneDeviceActive",
    "ulmTooManyFailedAttempts")

// Weekday; ordinal 0 stands for any day and Sunday is 1.
enum class TDayOfWeekX : int {
    dowAllDays, dowSunday, dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday,
};
VANTOR_ENUM_INFO(TDayOfWeekX, dowSaturday,
    "dowAllDays", "dowSunday", "dowMonday", "dowTuesday", "dowWednesday", "dowThursday",
    "dowFriday", "dowSaturday")

// Schedule of a closing day: open all day (disabled), closed.
enum class TCloseDaySchedule : int { cdsDisabled, cdsClosed };
VANTOR_ENUM_INFO(TCloseDaySchedule, cdsClosed, "cdsDisabled", "cdsClosed")

// Who confirmed a class booking: nobody, the member, the staff, both.
enum class TConfirmedTicket : int { ctkNotConfirmed, ctkMember, ctkStaff, ctkMemberAndStaff };
VANTOR_ENUM_INFO(TConfirmedTicket, ctkMemberAndStaff,
    "ctkNotConfirmed", "ctkMember", "ctkStaff", "ctkMemberAndStaff")

// State of a task (short form): open, done.
enum class TTaskStatusX : int { tsOpen, tsDone };
VANTOR_ENUM_INFO(TTaskStatusX, tsDone, "tsOpen", "tsDone")

// State of a task: open, done, cancelled, scheduled.
enum class TTaskXStatus : int { tstOpen, tstDone, tstCanceled, tstScheduled };
VANTOR_ENUM_INFO(TTaskXStatus, tstScheduled, "tstOpen", "tstDone", "tstCanceled", "tstScheduled")

// Category of a task.
enum class TTaskType : int {
    ttNone, ttFitnessAssessment, ttWorkoutPlan, ttNutritionAssesment, ttPTSession, ttPhysiotherapy,
    ttAbsent7Days, ttAbsent14Days, ttAbsent28Days, ttAbsent56Days, ttFollowUp, ttBirthday,
    ttFitnessAssessmentFirst, ttNutritionAssesmentFirst, ttPhysiotherapyFirst, ttNutritionPlan,
};
VANTOR_ENUM_INFO(TTaskType, ttNutritionPlan,
    "ttNone", "ttFitnessAssessment", "ttWorkoutPlan", "ttNutritionAssesment", "ttPTSession",
    "ttPhysiotherapy", "ttAbsent7Days", "ttAbsent14Days", "ttAbsent28Days", "ttAbsent56Days",
    "ttFollowUp", "ttBirthday", "ttFitnessAssessmentFirst", "ttNutritionAssesmentFirst",
    "ttPhysiotherapyFirst", "ttNutritionPlan")

// Trigger of a server automation.
enum class TTriggerXId : int {
    tiNone, tiUpdateMemberStatus, tiUpdateCancellationRisk, tiAbsent7Days, tiAbsent14Days,
    tiAbsent28Days, tiBirthday, tiAbsent56Days, tiOpenDailyClasses, tiGeneratePerPay,
    tiMemberIntegrationProcess, tiAutoEnrollClassTicket, tiCreateScheduleEventNotify,
    tiMemberSubscribe, tiWorkoutExpired, tiFAssesmentExpired, tiNutritionPlanExpired,
    tiNutAssesmentExpired, tiReserved, tiFollowWpEndOfAgreement, tiAbsentMember, tiFollowUp,
    tiFollowUpLowUsers, tiMembersUnpaidPerPay, tiMembersPenProd, tiClassMemberAbsenceAutolock,
    tiNotifyClassScore,
};
VANTOR_ENUM_INFO(TTriggerXId, tiNotifyClassScore,
    "tiNone", "tiUpdateMemberStatus", "tiUpdateCancellationRisk", "tiAbsent7Days", "tiAbsent14Days",
    "tiAbsent28Days", "tiBirthday", "tiAbsent56Days", "tiOpenDailyClasses", "tiGeneratePerPay",
    "tiMemberIntegrationProcess", "tiAutoEnrollClassTicket", "tiCreateScheduleEventNotify",
    "tiMemberSubscribe", "tiWorkoutExpired", "tiFAssesmentExpired", "tiNutritionPlanExpired",
    "tiNutAssesmentExpired", "tiReserved", "tiFollowWpEndOfAgreement", "tiAbsentMember",
    "tiFollowUp", "tiFollowUpLowUsers", "tiMembersUnpaidPerPay", "tiMembersPenProd",
    "tiClassMemberAbsenceAutolock", "tiNotifyClassScore")

// Action of an automation: none, SMS, e-mail, app notification, task, event notification, e-mail marketing.
enum class TCronAction : int {
    cacNone, cacSms, cacEmail, cacNotify, cacTask, cacNotifyEvent, cacEmailMarketing,
};
VANTOR_ENUM_INFO(TCronAction, cacEmailMarketing,
    "cacNone", "cacSms", "cacEmail", "cacNotify", "cacTask", "cacNotifyEvent", "cacEmailMarketing")

// Activation of an automation: inactive, time trigger, data trigger, both.
enum class TCronEnabled : int { ceNone, ceTimeTrigger, ceOnDataTrigger, ceTimeAndDataTrigger };
VANTOR_ENUM_INFO(TCronEnabled, ceTimeAndDataTrigger,
    "ceNone", "ceTimeTrigger", "ceOnDataTrigger", "ceTimeAndDataTrigger")

// Penalty when a member misses a booked class: none, warning, block for 7 days, permanent block.
enum class TClassMemberAbsent : int { cmaNone, cmaNotify, cmaLock7Days, cmaLock };
VANTOR_ENUM_INFO(TClassMemberAbsent, cmaLock, "cmaNone", "cmaNotify", "cmaLock7Days", "cmaLock")

// State of a personal-training session: to confirm, given, cancelled.
enum class TSessioXStatus : int { ssOpen, ssDone, ssCanceled };
VANTOR_ENUM_INFO(TSessioXStatus, ssCanceled, "ssOpen", "ssDone", "ssCanceled")

// Kind of plan pack: none, personal-training sessions.
enum class TPackType : int { ptNone, ptPersonalTrainer };
VANTOR_ENUM_INFO(TPackType, ptPersonalTrainer, "ptNone", "ptPersonalTrainer")

// Bowel function in the nutrition questionnaire.
enum class TBowelFunction : int { bfNone, bfNormal, bfConstipation, bfDiarrhea, bfIrregular };
VANTOR_ENUM_INFO(TBowelFunction, bfIrregular,
    "bfNone", "bfNormal", "bfConstipation", "bfDiarrhea", "bfIrregular")

// Hours of sleep in the nutrition questionnaire.
enum class TSleepQuality : int {
    qsNone, qsLessThan5Hours, qsAbout5Hours, qsAbout6Hours, qsAbout7Hours, qsAbout8Hours,
    qsAbout9Hours, qsAbout10Hours, qsMoreThan10Hours,
};
VANTOR_ENUM_INFO(TSleepQuality, qsMoreThan10Hours,
    "qsNone", "qsLessThan5Hours", "qsAbout5Hours", "qsAbout6Hours", "qsAbout7Hours",
    "qsAbout8Hours", "qsAbout9Hours", "qsAbout10Hours", "qsMoreThan10Hours")

// Physical activity in the nutrition questionnaire.
enum class TPhysicalActivity : int {
    paNone, paSedentary, paUnderactive, paModerate, paIntense, paVeryIntense,
};
VANTOR_ENUM_INFO(TPhysicalActivity, paVeryIntense,
    "paNone", "paSedentary", "paUnderactive", "paModerate", "paIntense", "paVeryIntense")

// Ethnic group in the nutrition questionnaire.
enum class THumanRace : int { hrNone, hrCaucasian, hrBlack, hrAsian };
VANTOR_ENUM_INFO(THumanRace, hrAsian, "hrNone", "hrCaucasian", "hrBlack", "hrAsian")

// Daily water intake in the nutrition questionnaire.
enum class TWaterIntake : int {
    wiNone, wiLessThan05Liter, wiBetween05And1Liter, wiBetween1And15Liter, wiBetween15And2Liter,
    wiBetween2And25Liter, wiBetween25And3Liter, wiMoreThan3Liter,
};
VANTOR_ENUM_INFO(TWaterIntake, wiMoreThan3Liter,
    "wiNone", "wiLessThan05Liter", "wiBetween05And1Liter", "wiBetween1And15Liter",
    "wiBetween15And2Liter", "wiBetween2And25Liter", "wiBetween25And3Liter", "wiMoreThan3Liter")

// Kind of a member status change: re-registration, first registration, suspension.
enum class TMemberRegistration : int { mrRenew, mrNew, mrStandBy };
VANTOR_ENUM_INFO(TMemberRegistration, mrStandBy, "mrRenew", "mrNew", "mrStandBy")

// State of a direct-debit item: waiting for the bank, collected, rejected.
enum class TItemState : int { isWaitingReturn, isAcceptedTransaction, isRejectedTransaction };
VANTOR_ENUM_INFO(TItemState, isRejectedTransaction,
    "isWaitingReturn", "isAcceptedTransaction", "isRejectedTransaction")

// Whether a direct-debit line is charged: no, yes.
enum class TDebItmDStatus : int { didsNotChargeIt, didsChargeIt };
VANTOR_ENUM_INFO(TDebItmDStatus, didsChargeIt, "didsNotChargeIt", "didsChargeIt")

// State of a direct-debit run.
enum class TDebitState : int {
    dtsNone, dtsPrepare, dtsExportReady, dtsWaitingReturn, dtsWaitingInvoice, dtsDone, dtsCanceled,
    dtsDoneWithUnlocked,
};
VANTOR_ENUM_INFO(TDebitState, dtsDoneWithUnlocked,
    "dtsNone", "dtsPrepare", "dtsExportReady", "dtsWaitingReturn", "dtsWaitingInvoice", "dtsDone",
    "dtsCanceled", "dtsDoneWithUnlocked")

// Occupancy band of a class: very high to very low.
enum class TOccupation : int { ocVeryHigh, ocHigh, ocModerate, ocLow, ocVeryLow };
VANTOR_ENUM_INFO(TOccupation, ocVeryLow, "ocVeryHigh", "ocHigh", "ocModerate", "ocLow", "ocVeryLow")

// Repetition of an agenda event: never, daily, weekly, monthly, yearly.
enum class TEventFrequency : int { evfNone, evfDaily, evfWeekly, evfMonthly, evfYearly };
VANTOR_ENUM_INFO(TEventFrequency, evfYearly,
    "evfNone", "evfDaily", "evfWeekly", "evfMonthly", "evfYearly")

// Kind of agenda event.
enum class TEventType : int {
    evtNone, evtFitnessAssessment, evtWorkoutPlan, evtNutritionAssesment, evtPTSession,
    evtPhysiotherapy, evtBusy, evtSheduleClass_ReadOnly, evtAvailable, evtPhysiotherapyFirst,
    evtFitnessAssessmentFirst, evtNutritionAssesmentFirst,
};
VANTOR_ENUM_INFO(TEventType, evtNutritionAssesmentFirst,
    "evtNone", "evtFitnessAssessment", "evtWorkoutPlan", "evtNutritionAssesment", "evtPTSession",
    "evtPhysiotherapy", "evtBusy", "evtSheduleClass_ReadOnly", "evtAvailable",
    "evtPhysiotherapyFirst", "evtFitnessAssessmentFirst", "evtNutritionAssesmentFirst")

// Category of an event type (agenda and tasks); ordinals 13, 18 and 21 are reserved.
enum class TEventCategory : int {
    ecNone, ecFitnessAssessmentFirst, ecFitnessAssessment, ecWorkoutPlan, ecNutritionAssesmentFirst,
    ecNutritionAssesment, ecNutritionPlan, ecPhysiotherapyFirst, ecPhysiotherapy, ecPTSession,
    ecFollowUp, ecFollowUpProspect, ecAbsentDays, ecReserved3, ecBirthday, ecBusy, ecAvailable,
    ecSheduleClass_ReadOnly, ecReserved4, ecFollowUpSubscribe, ecFollowUpDebtor, ecReserved5,
    ecFollowUpLowUser,
};
VANTOR_ENUM_INFO(TEventCategory, ecFollowUpLowUser,
    "ecNone", "ecFitnessAssessmentFirst", "ecFitnessAssessment", "ecWorkoutPlan",
    "ecNutritionAssesmentFirst", "ecNutritionAssesment", "ecNutritionPlan", "ecPhysiotherapyFirst",
    "ecPhysiotherapy", "ecPTSession", "ecFollowUp", "ecFollowUpProspect", "ecAbsentDays",
    "ecReserved3", "ecBirthday", "ecBusy", "ecAvailable", "ecSheduleClass_ReadOnly", "ecReserved4",
    "ecFollowUpSubscribe", "ecFollowUpDebtor", "ecReserved5", "ecFollowUpLowUser")

// State of an agenda event: new, done, in progress, rescheduled, cancelled (unmarked), missed.
enum class TEventStatus : int {
    evsOpen, evsDone, evsOnGoing, evsRescheduled, evsUnmarked, evsMissing,
};
VANTOR_ENUM_INFO(TEventStatus, evsMissing,
    "evsOpen", "evsDone", "evsOnGoing", "evsRescheduled", "evsUnmarked", "evsMissing")

// Kind of a status reason: lead source, cancellation reason, suspension reason.
enum class TMemberStatusReason : int { msrLeadingSource, msrCancelationReason, msrStandByReason };
VANTOR_ENUM_INFO(TMemberStatusReason, msrStandByReason,
    "msrLeadingSource", "msrCancelationReason", "msrStandByReason")

// State of a prospect: open, won, lost.
enum class TProspectStatus : int { psOpen, psWin, psLost };
VANTOR_ENUM_INFO(TProspectStatus, psLost, "psOpen", "psWin", "psLost")

// Likelihood of a prospect: none, likely, very likely, extremely likely.
enum class THotLead : int { hlNone, hlCool, hlHot, hlVeryHot };
VANTOR_ENUM_INFO(THotLead, hlVeryHot, "hlNone", "hlCool", "hlHot", "hlVeryHot")

// Stage of a prospect: new, to contact, scheduled, sleeper, pending, negotiating, waiting list.
enum class TProspectStage : int {
    psgNew, psgFollowup, psgScheduled, psgSleeper, psgPending, psgNegotiating, psgQueuing,
};
VANTOR_ENUM_INFO(TProspectStage, psgQueuing,
    "psgNew", "psgFollowup", "psgScheduled", "psgSleeper", "psgPending", "psgNegotiating",
    "psgQueuing")

// Kind of contact or note on an entity.
enum class TEntityAction : int {
    eaNone, eacSms, eaEmail, eaCall, eaPersonal, eaOther, eaPendingProduct, eaMissingDocumentation,
};
VANTOR_ENUM_INFO(TEntityAction, eaMissingDocumentation,
    "eaNone", "eacSms", "eaEmail", "eaCall", "eaPersonal", "eaOther", "eaPendingProduct",
    "eaMissingDocumentation")

// Who is billed for a member direct debit: the member, the invoice holder.
enum class TDirectDebitBill : int { ddbHimself, ddbInvoiceHolder };
VANTOR_ENUM_INFO(TDirectDebitBill, ddbInvoiceHolder, "ddbHimself", "ddbInvoiceHolder")

// Answer: no, yes, not answered.
enum class TAnswerYesNoNone : int { aynnNo, aynnYes, aynnNone };
VANTOR_ENUM_INFO(TAnswerYesNoNone, aynnNone, "aynnNo", "aynnYes", "aynnNone")

// Kind of an entity (person or company record).
enum class TEntityType : int {
    etMember, etEnterpr, etProspec, etSupplie, etSaleman, etTrainer, etNutrio, etManager, etStaff,
};
VANTOR_ENUM_INFO(TEntityType, etStaff,
    "etMember", "etEnterpr", "etProspec", "etSupplie", "etSaleman", "etTrainer", "etNutrio",
    "etManager", "etStaff")

// Kind of a nutrition feed item: recipe, tip.
enum class TNutFeedType : int { nftRecipe, nftTip };
VANTOR_ENUM_INFO(TNutFeedType, nftTip, "nftRecipe", "nftTip")

// Period of a monthly dashboard: this month, last month, between dates.
enum class TPeriodMonthDashboard : int { tddThisMonth, tddLastMonth, tddBeetweenDates };
VANTOR_ENUM_INFO(TPeriodMonthDashboard, tddBeetweenDates,
    "tddThisMonth", "tddLastMonth", "tddBeetweenDates")

// Period of the clients dashboard: this year, a chosen year.
enum class TPeriodYearDashboardClients : int { tddThisYearClients, tddBeetweenDatesYearsClients };
VANTOR_ENUM_INFO(TPeriodYearDashboardClients, tddBeetweenDatesYearsClients,
    "tddThisYearClients", "tddBeetweenDatesYearsClients")

// Period of a yearly dashboard: this year, last year, a chosen year.
enum class TPeriodYearDashboard : int { tddThisYear, tddLastYear, tddBeetweenDatesYears };
VANTOR_ENUM_INFO(TPeriodYearDashboard, tddBeetweenDatesYears,
    "tddThisYear", "tddLastYear", "tddBeetweenDatesYears")

// Summary tiles of the group-class dashboard.
enum class TFramesResumeHeaderGroupClasses : int {
    frgcConfirmedAttendance, frgcUnConfirmedAttendance, frgcReservations, frgcReservationsAttemps,
    frgcGuests, frgcBlock,
};
VANTOR_ENUM_INFO(TFramesResumeHeaderGroupClasses, frgcBlock,
    "frgcConfirmedAttendance", "frgcUnConfirmedAttendance", "frgcReservations",
    "frgcReservationsAttemps", "frgcGuests", "frgcBlock")

// Summary tiles of the access dashboard.
enum class TFramesResumeHeaderAccReqAccesses : int {
    fraraSucessfulEnteries, fraraAbsent7Days, fraraAbsent14Days, fraraAnalysisEnteriesStaff,
    fraraAbsentBlock, fraraAbsentTopEnteries, fraraWeeklyAverage,
};
VANTOR_ENUM_INFO(TFramesResumeHeaderAccReqAccesses, fraraWeeklyAverage,
    "fraraSucessfulEnteries", "fraraAbsent7Days", "fraraAbsent14Days", "fraraAnalysisEnteriesStaff",
    "fraraAbsentBlock", "fraraAbsentTopEnteries", "fraraWeeklyAverage")

// Class-booking filter: all, successful, cancelled, failed attempts.
enum class TTicketType : int { ttAll, ttValid, ttCanceled, ttInvalid };
VANTOR_ENUM_INFO(TTicketType, ttInvalid, "ttAll", "ttValid", "ttCanceled", "ttInvalid")

// Tag filter mode: include, exclude.
enum class TTags : int { tagsInclude, tagsExclude };
VANTOR_ENUM_INFO(TTags, tagsExclude, "tagsInclude", "tagsExclude")

// Export format: Excel, PDF, XML (version 2.01), CSV (version 1.02), CSV (version 2.01).
enum class TExportType : int { etExcel, etPDF, etXML, etCSV1_02, etCSV2_01 };
VANTOR_ENUM_INFO(TExportType, etCSV2_01, "etExcel", "etPDF", "etXML", "etCSV1_02", "etCSV2_01")

// State of a pending product: pending, paid, cancelled.
enum class TPenProdStatus : int { PenProdStatusPending, PenProdStatusPayed, PenProdStatusCanceled };
VANTOR_ENUM_INFO(TPenProdStatus, PenProdStatusCanceled,
    "PenProdStatusPending", "PenProdStatusPayed", "PenProdStatusCanceled")

// Period of a weekly dashboard: this week, last week, between dates.
enum class TPeriodWeekDashboard : int { tddThisWeek, tddLastWeek, tddBeetweenDatesWeek };
VANTOR_ENUM_INFO(TPeriodWeekDashboard, tddBeetweenDatesWeek,
    "tddThisWeek", "tddLastWeek", "tddBeetweenDatesWeek")

// Period of a daily dashboard: today, yesterday, between dates.
enum class TPeriodDayDashboard : int { tddThisDay, tddLastDay, tddBeetweenDatesDay };
VANTOR_ENUM_INFO(TPeriodDayDashboard, tddBeetweenDatesDay,
    "tddThisDay", "tddLastDay", "tddBeetweenDatesDay")

// State of an online payment reference: waiting, paid, expired, cancelled, error.
enum class TMBPayStatus : int { mbpsWaitsPayment, mbpsPaid, mbpsExpired, mbpsCanceled, mbpsError };
VANTOR_ENUM_INFO(TMBPayStatus, mbpsError,
    "mbpsWaitsPayment", "mbpsPaid", "mbpsExpired", "mbpsCanceled", "mbpsError")

// Purpose of an online payment: online registration, payment by link.
enum class TMBPayType : int { mbptOnlineSubscribe, mbptPaymentOnline };
VANTOR_ENUM_INFO(TMBPayType, mbptPaymentOnline, "mbptOnlineSubscribe", "mbptPaymentOnline")

// Default payment day of new quotas: first day of the month, system date, a chosen date.
enum class TPayDayDef : int { pddFirstDayOfMonth, pddSystemDate, pddFirstPayDay };
VANTOR_ENUM_INFO(TPayDayDef, pddFirstPayDay,
    "pddFirstDayOfMonth", "pddSystemDate", "pddFirstPayDay")

// Kind of contract document: registration form, SEPA direct-debit authorisation, personalised document.
enum class TSystemDocType : int { sdtAdhesionContract, sdtDDAuth, sdtPersonalized };
VANTOR_ENUM_INFO(TSystemDocType, sdtPersonalized,
    "sdtAdhesionContract", "sdtDDAuth", "sdtPersonalized")

// AI model used for generated plans: none, and three models.
enum class TAIVersion : int { aiNone, aiGPT41, aiClaude, aiGemini };
VANTOR_ENUM_INFO(TAIVersion, aiGemini, "aiNone", "aiGPT41", "aiClaude", "aiGemini")

// Kind of AI prompt: workout, nutrition.
enum class TAIPromptType : int { aiWorkout, aiNutrition };
VANTOR_ENUM_INFO(TAIPromptType, aiNutrition, "aiWorkout", "aiNutrition")

// Goal given to the AI plan generator.
enum class TObjectiveAI : int {
    oaiMuscleGain, oaiFatLoss, oaiToning, oaiMobilityFlexibility, oaiFitnessMainenance, oaiOther,
};
VANTOR_ENUM_INFO(TObjectiveAI, oaiOther,
    "oaiMuscleGain", "oaiFatLoss", "oaiToning", "oaiMobilityFlexibility", "oaiFitnessMainenance",
    "oaiOther")

// Fitness level given to the AI plan generator.
enum class TFitnessLevelAI : int { flaiBeginner, flaiIntermediate, flaiAdvanced, flaiOther };
VANTOR_ENUM_INFO(TFitnessLevelAI, flaiOther,
    "flaiBeginner", "flaiIntermediate", "flaiAdvanced", "flaiOther")
