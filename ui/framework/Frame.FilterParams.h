#pragma once
// The filter a screen is opened or refreshed with: a period and the ids, with
// their display texts, of the choices that lists and dashboards filter by.
// A plain value: a new record has every number and date 0, every flag false
// and every text empty; the sender sets what its receiver reads; receivers
// copy it and never change the sender's. An id of AllId (-9999999) restricts
// nothing, and its text then holds the all-choice's caption ("Todos" or
// "Todas"). Choice ordinals belong to the screen that reads them.

#include "Sys.DateTime.h"

#include <QString>

// The fields in order, for code that visits every one (copying to a filter
// bar, tests). X_DATE, X_INT, X_TEXT and X_FLAG take the field's name.
#define VANTOR_FRAME_FILTER_FIELDS(X_DATE, X_INT, X_TEXT, X_FLAG) \
    X_DATE(StartDate) \
    X_DATE(EndDate) \
    X_DATE(StartTime) \
    X_DATE(EndTime) \
    X_INT(ClubId) \
    X_TEXT(ClubName) \
    X_INT(ClassXId) \
    X_TEXT(ClassXDesc) \
    X_INT(ClassTpId) \
    X_TEXT(ClassTpDesc) \
    X_INT(TrainerId) \
    X_TEXT(TrainerName) \
    X_INT(NutrioId) \
    X_TEXT(NutrioName) \
    X_INT(DayWkId) \
    X_TEXT(DayWkDesc) \
    X_INT(SchaClasId) \
    X_INT(DaiClaId) \
    X_INT(MemberId) \
    X_TEXT(MemberName) \
    X_INT(NutDashboardType) \
    X_INT(WktDashboardType) \
    X_INT(RiskDashboardType) \
    X_INT(TaskTypeId) \
    X_TEXT(TaskTypeDesc) \
    X_INT(TaskStatusId) \
    X_TEXT(TaskStatusDesc) \
    X_INT(EntityId) \
    X_TEXT(EntityName) \
    X_INT(EnrolledInClassId) \
    X_TEXT(EnrolledInClassDesc) \
    X_INT(MemberResgistrationType) \
    X_INT(UserXId) \
    X_INT(SaleManId) \
    X_TEXT(SaleManName) \
    X_INT(DocSctId) \
    X_INT(DocSettId) \
    X_INT(TabIndex) \
    X_INT(PaymentTypeId) \
    X_INT(PerPayStateId) \
    X_TEXT(PerPayStateDesc) \
    X_INT(PerProdId) \
    X_TEXT(PerProdDesc) \
    X_INT(MemberStatusId) \
    X_TEXT(MemberStatusDesc) \
    X_INT(ProdGrpId) \
    X_TEXT(ProdGrpDesc) \
    X_INT(ProdGTId) \
    X_TEXT(ProdGTDesc) \
    X_INT(Grouping) \
    X_INT(ProductID) \
    X_TEXT(ProductDesc) \
    X_INT(MemberStatusFilter) \
    X_INT(AccReqMoveFilter) \
    X_TEXT(AccReqMoveFilterDescription) \
    X_INT(EntityTypeEnum) \
    X_TEXT(EntityTypeEnumDesc) \
    X_INT(AccZoneId) \
    X_TEXT(AccZoneDesc) \
    X_INT(AccDevId) \
    X_TEXT(AccDevDesc) \
    X_INT(AbsenceDays) \
    X_INT(AbsenceDaysFrom) \
    X_INT(AbsenceDaysTo) \
    X_INT(TicketTypeId) \
    X_TEXT(TicketTypeDesc) \
    X_TEXT(CustomCod) \
    X_INT(StaffId) \
    X_INT(EventStatusId) \
    X_TEXT(EventStatusDescription) \
    X_INT(CalendarViewId) \
    X_FLAG(CalendarShowGroupClasses) \
    X_INT(SessioXStateFilter) \
    X_INT(SessioXAdhesionsFilter) \
    X_INT(SelectViewId) \
    X_TEXT(SelectViewDesc) \
    X_FLAG(ShowCreateDate) \
    X_INT(GroupColumnsDashboardQuotasId) \
    X_TEXT(GroupColumnsDashboardQuotasDesc) \
    X_INT(GroupColumnsDashboardSalesDetailId) \
    X_INT(WorkoutAssignedId) \
    X_INT(AssessmentAssignedId) \
    X_INT(NutPlanAssignedId) \
    X_INT(NutAsstAssignedId) \
    X_INT(Block) \
    X_INT(BlockType) \
    X_TEXT(TagName) \
    X_FLAG(CheckDocDate) \
    X_DATE(BeginDocDate) \
    X_DATE(EndDocDate) \
    X_INT(PerPayDate) \
    X_INT(DebtGroupId) \
    X_INT(DebRetentionGroupId) \
    X_INT(EntityRBId) \
    X_TEXT(EntityRBName) \
    X_INT(EntityRBEntityTypeId) \
    X_TEXT(EntityRBCustomCod) \
    X_TEXT(TagNames) \
    X_INT(TagOperator) \
    X_FLAG(TagExclude) \
    X_FLAG(DistincAccessByDay) \
    X_INT(ProspectStatusId) \
    X_INT(ProspectStageId) \
    X_TEXT(ProspectStageDesc) \
    X_INT(ProspectDateId) \
    X_TEXT(ProspectDateDesc) \
    X_INT(ProspectStatusRId) \
    X_TEXT(ProspectStatusRDesc) \
    X_INT(ProspectStatusRSId) \
    X_TEXT(ProspectStatusRSDesc) \
    X_INT(ProspectStatusRCId) \
    X_TEXT(ProspectStatusRCDesc) \
    X_INT(ProspectHotLeadId) \
    X_TEXT(ProspectHotLeadDesc) \
    X_INT(GroupColumnsDashboardProspectDetailId) \
    X_FLAG(ProspectFollowUp) \
    X_FLAG(WithNotInterest) \
    X_INT(NPSLevelId) \
    X_TEXT(NPSLevelDesc) \
    X_INT(GroupColumnsDashboardNPSDetailId) \
    X_INT(GroupColumnsDashboardPTSessionDetailId)

struct TFrameFilterParams {
    // The id that stands for all (no restriction).
    static constexpr int AllId = -9999999;
    static inline const QString AllCaptionMasculine = QStringLiteral("Todos");
    static inline const QString AllCaptionFeminine = QStringLiteral("Todas");

#define VANTOR_FILTER_DATE(N) TDateTime N;
#define VANTOR_FILTER_INT(N) int N = 0;
#define VANTOR_FILTER_TEXT(N) QString N;
#define VANTOR_FILTER_FLAG(N) bool N = false;
    VANTOR_FRAME_FILTER_FIELDS(VANTOR_FILTER_DATE, VANTOR_FILTER_INT, VANTOR_FILTER_TEXT, VANTOR_FILTER_FLAG)
#undef VANTOR_FILTER_DATE
#undef VANTOR_FILTER_INT
#undef VANTOR_FILTER_TEXT
#undef VANTOR_FILTER_FLAG

    bool operator==(const TFrameFilterParams&) const = default;
};
