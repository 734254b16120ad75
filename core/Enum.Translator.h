#pragma once
// Portuguese display texts of the value sets and of a few integer codes of the
// business data. One Translate overload per value set; a value without a text
// (unlisted, or an ordinal beyond its type) gives an empty text unless its
// overload names another fallback.

#include "DB.SchemaEnum.h"
#include "Enum.Helper.Client.h"
#include "EnumHelper.h"

#include <QString>
#include <QtGlobal>

// Integer codes of the business data. They are not consecutive ordinals, so
// each is a distinct type over its stored width: any code can be held, and the
// translator gives the empty text for one it does not know.
enum class TMemberStatus : quint8 {};               // MemberStatusId of members
enum class TTaskStatusFilter : quint8 {};           // task list filter / TaskStatusId
enum class TTaskXSubstatus : quint8 {};             // TaskXSubstatusId of task list rows
enum class TTypeContacts : quint8 {};               // contact validity filter
enum class TAgeGroup : quint8 {};                   // age band of the dashboards
enum class TEventAdvanceNotify : quint16 {};        // minutes before an event
enum class TCurrentAccount : qint8 {};              // CurrentAccountId of TDocSett
enum class TMoveStock : qint8 {};                   // MovStockId of TInvSett
enum class TAccountMovement : qint8 {};             // AccountMovementId of TPaySett
enum class TPeriodDays : quint8 {};                 // period filter in days
enum class TNotifTp : quint8 {};                    // NotifTpId of TNotify
enum class TSalesTypeSales : quint8 {};             // SalesTypeId, sales documents
enum class TSalesTypeMovementsOfGoods : quint8 {};  // SalesTypeId, movement of goods
enum class TSalesTypeWorkingDocuments : quint8 {};  // SalesTypeId, working documents
// Screen permission id (see Sys.PermissionCatalogue.h for the catalogue).
enum class TDeniedRoleUI : quint16 {};

class TEnumTranslator {
public:
    TEnumTranslator() = delete;

    // --- Value sets with one form -------------------------------------------
    static QString Translate(TAbsenceStatus aValue);
    static QString Translate(TAccMovType aValue);
    static QString Translate(TAccReqMoveFilter aValue);
    static QString Translate(TAIPromptType aValue);
    static QString Translate(TAIVersion aValue);
    static QString Translate(TAnswerYesNoNone aValue);
    static QString Translate(TBlock aValue);
    static QString Translate(TBlockType aValue);
    static QString Translate(TBoolean aValue);
    static QString Translate(TBooleanAnswer aValue);
    static QString Translate(TBowelFunction aValue);
    static QString Translate(TClassMemberAbsent aValue);
    static QString Translate(TCloseDaySchedule aValue);
    static QString Translate(TCloseType aValue);
    static QString Translate(TConfirmedTicket aValue);
    static QString Translate(TCostPriceType aValue);
    static QString Translate(TCronEnabled aValue);
    static QString Translate(TDailyClassSatatus aValue);
    static QString Translate(TDashboardAccesses aValue);
    static QString Translate(TDashboardTaskXDate aValue);
    static QString Translate(TDataCardConv aValue);
    static QString Translate(TDebItmDStatus aValue);
    static QString Translate(TDebitState aValue);
    static QString Translate(TDebtGroup aValue);
    static QString Translate(TDeviceProtocol aValue);
    static QString Translate(TDirectDebitBill aValue);
    static QString Translate(TDocLineType aValue);
    static QString Translate(TEnrolledInClass aValue);
    static QString Translate(TEnt_ProSessionGroupColumns aValue);
    static QString Translate(TEntityAction aValue);
    static QString Translate(TEntityFilter aValue);
    static QString Translate(TEntityTypeEnum aValue);
    static QString Translate(TEventCategory aValue);
    static QString Translate(TEventFrequency aValue);
    static QString Translate(TEventStatus aValue);
    static QString Translate(TEventStopRepeat aValue);
    static QString Translate(TEventType aValue);
    static QString Translate(TEventViewMenu aValue);
    static QString Translate(TExportType aValue);
    static QString Translate(TExtractState aValue);
    static QString Translate(TFBMMethods aValue);
    static QString Translate(TFilterPerPayDate aValue);
    static QString Translate(TFitnessLevel aValue);
    static QString Translate(TFitnessLevelAI aValue);
    static QString Translate(TFlexMethods aValue);
    static QString Translate(TFramesResumeHeaderDashboardClients aValue);
    static QString Translate(TGender aValue);
    static QString Translate(TGroupByMemberStatusDashboard aValue);
    static QString Translate(TGroupColumnsDashboardAccReqWeekAverage aValue);
    static QString Translate(TGroupColumnsDashboardClientsMemberStatus aValue);
    static QString Translate(TGroupColumnsDashboardNPSDetail aValue);
    static QString Translate(TGroupColumnsDashboardProspectDetail aValue);
    static QString Translate(TGroupColumnsDashboardQuotas aValue);
    static QString Translate(TGroupColumnsDashboardSalesPayMechDetail aValue);
    static QString Translate(TGroupColumnsDashboardTaskXDetail aValue);
    static QString Translate(TGroupColumnsPenProd aValue);
    static QString Translate(THotLead aValue);
    static QString Translate(THumanRace aValue);
    static QString Translate(TIntensity aValue);
    static QString Translate(TIsNewMemberStatus aValue);
    static QString Translate(TItemState aValue);
    static QString Translate(TMailingSt aValue);
    static QString Translate(TMBPayStatus aValue);
    static QString Translate(TMBPayType aValue);
    static QString Translate(TMemberRegistration aValue);
    static QString Translate(TMembersStatusFilter aValue);
    static QString Translate(TMHRMethods aValue);
    static QString Translate(TMuscleGroup aValue);
    static QString Translate(TObjectiveAI aValue);
    static QString Translate(TPackType aValue);
    static QString Translate(TPayDayDef aValue);
    static QString Translate(TPayMcTy aValue);
    static QString Translate(TPaymentType aValue);
    static QString Translate(TPenProdStatus aValue);
    static QString Translate(TPeriodDayDashboard aValue);
    static QString Translate(TPeriodMonthDashboard aValue);
    static QString Translate(TPeriodWeekDashboard aValue);
    static QString Translate(TPeriodYearDashboard aValue);
    static QString Translate(TPeriodYearDashboardClients aValue);
    static QString Translate(TPhysicalActivity aValue);
    static QString Translate(TProdTyp aValue);
    static QString Translate(TProductCategory aValue);
    static QString Translate(TProspectDate aValue);
    static QString Translate(TProspectStage aValue);
    static QString Translate(TProspectStatus aValue);
    static QString Translate(TPTSessionsView aValue);
    static QString Translate(TRetentionGroup aValue);
    static QString Translate(TSaftType aValue);
    static QString Translate(TSalesDashboardPeriodType aValue);
    static QString Translate(TSalesDashboardProdGrpType aValue);
    static QString Translate(TSchClasType aValue);
    static QString Translate(TSearchColumnForCustom aValue);
    static QString Translate(TSearchColumnForProspec aValue);
    static QString Translate(TSelectViewDashboardClients aValue);
    static QString Translate(TSelectViewDashboardEvaluationPlan aValue);
    static QString Translate(TSelectViewDashboardGroupClasses aValue);
    static QString Translate(TSelectViewDashboardProspects aValue);
    static QString Translate(TSessioXAdhesionsFilter aValue);
    static QString Translate(TSessioXAssigned aValue);
    static QString Translate(TSessioXDateFilter aValue);
    static QString Translate(TSessioXGroupColumns aValue);
    static QString Translate(TSessioXStateFilter aValue);
    static QString Translate(TSessioXStatus aValue);
    static QString Translate(TShowPhoneValidContact aValue);
    static QString Translate(TSleepQuality aValue);
    static QString Translate(TSortTypeForEntity aValue);
    static QString Translate(TSortTypeForProduct aValue);
    static QString Translate(TSortTypeForProspec aValue);
    static QString Translate(TSortTypeForTaskX aValue);
    static QString Translate(TSortTypeForWkt aValue);
    static QString Translate(TSystemDocType aValue);
    static QString Translate(TTags aValue);
    static QString Translate(TTargetGoals aValue);
    static QString Translate(TTaskStatusX aValue);
    static QString Translate(TTaskType aValue);
    static QString Translate(TTaskXStatus aValue);
    static QString Translate(TTicketType aValue);
    static QString Translate(TTriggerXId aValue);
    static QString Translate(TTypeSource aValue);
    static QString Translate(TULoginMessage aValue);
    static QString Translate(TUnitPriceType aValue);
    static QString Translate(TValidAccess aValue);
    static QString Translate(TVO2Methods aValue);
    static QString Translate(TWaterIntake aValue);
    static QString Translate(TWorkoutBasedOn aValue);
    static QString Translate(TWorkoutPlanRating aValue);
    static QString Translate(TWorkoutType aValue);
    static QString Translate(TModuleId aValue);

    // --- Short code (aDetail false) or long text (aDetail true) -------------
    static QString Translate(TTaxType aValue, bool aDetail = false);
    static QString Translate(TTaxCode aValue, bool aDetail = false);
    static QString Translate(TDocumentStatus aValue, bool aDetail = false);
    static QString Translate(TSourceBilling aValue, bool aDetail = false);
    static QString Translate(TTaxRegionId aValue, bool aDetail = false);
    static QString Translate(TWithholdingTaxType aValue, bool aDetail = false);
    static QString Translate(TATSeriesStatus aValue, bool aDetail = false);
    static QString Translate(TCronAction aValue, bool aDetail = false);

    // --- Singular or plural --------------------------------------------------
    static QString Translate(TPPState aValue, bool aInPlural = false);
    static QString Translate(TNutFeedType aValue, bool aInPlural = false);
    static QString Translate(TNPSLevel aValue, bool aInPlural = false);
    static QString Translate(TGroupColumnsDashboardSalesDetail aValue, bool aInPlural = false);
    // The plural ignores aInShort.
    static QString Translate(TEntityType aValue, bool aInPlural = false, bool aInShort = false);

    // --- Plan and assessment states of members ------------------------------
    static QString Translate(TWorkoutAssigned aValue, bool aInPlural = false, bool aForMobile = false);
    static QString Translate(TAssessmentAssigned aValue, bool aInPlural = false, bool aForMobile = false);
    static QString Translate(TNutPlanAssigned aValue, bool aInPlural = false, bool aForMobile = false);
    static QString Translate(TNutAsstAssigned aValue, bool aInPlural = false, bool aForMobile = false);

    // --- A first value that reads differently in one context ----------------
    static QString Translate(TTypeStaff aValue, bool aShowMemberInfo = false);
    static QString Translate(TAccType aValue, bool aForClassX = false);
    static QString Translate(TStNotif aValue, bool aForMobileFilter = false);

    // --- Days of the week ----------------------------------------------------
    static QString Translate(TDayOfWeekX aValue, TDayOfWeekDesc aDayOfWeekDesc = TDayOfWeekDesc::dowdNormal);

    // --- Integer codes -------------------------------------------------------
    static QString Translate(TMemberStatus aValue);
    static QString Translate(TTaskStatusFilter aValue);
    static QString Translate(TTaskXSubstatus aValue);
    static QString Translate(TTypeContacts aValue);
    static QString Translate(TAgeGroup aValue);
    static QString Translate(TEventAdvanceNotify aValue);
    static QString Translate(TCurrentAccount aValue);
    static QString Translate(TMoveStock aValue);
    static QString Translate(TAccountMovement aValue);
    static QString Translate(TPeriodDays aValue);
    // aYesNo: the yes/no reading (codes 5 and 6); aShortLabel: the short label
    // (codes 5, 6 and 10). aYesNo wins when both are set.
    static QString Translate(TNotifTp aValue, bool aYesNo = false, bool aShortLabel = false);
    static QString Translate(TSalesTypeSales aValue, bool aDetail = false);
    static QString Translate(TSalesTypeMovementsOfGoods aValue, bool aDetail = false);
    static QString Translate(TSalesTypeWorkingDocuments aValue, bool aDetail = false);

    // --- Screen permissions: the caption, empty for an id not in the catalogue
    static QString Translate(TDeniedRoleUI aValue);
};

// One entry of a value list bound to a picker: the ordinal or code, its text
// form where a list is keyed by text, the display text and the value set's name.
class TEnumForBinding {
public:
    TEnumForBinding() = default;
    TEnumForBinding(int aId, const QString& aDescription) : FId(aId), FDescription(aDescription) {}
    TEnumForBinding(int aId, const QString& aDescription, const QString& aIdString)
        : FId(aId), FIdString(aIdString), FDescription(aDescription) {}
    TEnumForBinding(int aId, const QString& aDescription, const QString& aIdString, const QString& aEnumName)
        : FId(aId), FIdString(aIdString), FDescription(aDescription), FEnumName(aEnumName) {}

    int Id() const { return FId; }
    void SetId(int aValue) { FId = aValue; }
    const QString& IdString() const { return FIdString; }
    void SetIdString(const QString& aValue) { FIdString = aValue; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& aValue) { FDescription = aValue; }
    const QString& EnumName() const { return FEnumName; }
    void SetEnumName(const QString& aValue) { FEnumName = aValue; }

private:
    int FId = 0;
    QString FIdString;
    QString FDescription;
    QString FEnumName;
};
