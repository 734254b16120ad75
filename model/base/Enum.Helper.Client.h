#pragma once
// Kinds of screens and searches, refresh kinds, wizard-step marks and the tabs
// of the dashboard centre.

#include "EnumInfo.h"

// Which screen or search a refresh broadcast or a lookup is about.
enum class TSearchType : int {
    Schedul, Entity, Product, DocSettDocSct, Feed, TaskX, Dashboard, Nutrition, NutAsst, Other,
    Documen, Mailing, ULogin, OtherAdvanced, ClubAndCompany, Debit, DebItem, Saft, Tutorial, Wkt,
    TrainerMemberWallet, WktPMbr, Member, Prospec, FAsst, ExtraMenu, StatusR, DailyClasses,
    NutrioMemberWallet, NutPMbr, CRM, SMS, Calendar, Contrac, ClassTp, DocumentAtSeries, Cron,
};
VANTOR_ENUM_INFO(TSearchType, Cron,
    "Schedul", "Entity", "Product", "DocSettDocSct", "Feed", "TaskX", "Dashboard", "Nutrition",
    "NutAsst", "Other", "Documen", "Mailing", "ULogin", "OtherAdvanced", "ClubAndCompany", "Debit",
    "DebItem", "Saft", "Tutorial", "Wkt", "TrainerMemberWallet", "WktPMbr", "Member", "Prospec",
    "FAsst", "ExtraMenu", "StatusR", "DailyClasses", "NutrioMemberWallet", "NutPMbr", "CRM", "SMS",
    "Calendar", "Contrac", "ClassTp", "DocumentAtSeries", "Cron")

// The change a refresh broadcast announces: added, updated, removed.
enum class TSearchUpdateType : int { Add, Update, Remove };
VANTOR_ENUM_INFO(TSearchUpdateType, Remove, "Add", "Update", "Remove")

// Where a lookup list takes its rows from: descriptions, codes, a method or an enumeration.
enum class TSmallSearchType : int { ByDescription, ByCode, ByMethod, ByEnum };
VANTOR_ENUM_INFO(TSmallSearchType, ByEnum, "ByDescription", "ByCode", "ByMethod", "ByEnum")

// Detail line of a person header: tax number, age and gender, data-protection consent.
enum class THeaderDetailType : int { TaxPayerNumber, AgeAndGender, RGPD };
VANTOR_ENUM_INFO(THeaderDetailType, RGPD, "TaxPayerNumber", "AgeAndGender", "RGPD")

// How an entity is searched: by name, by card, by name or code.
enum class TEntitySearchType : int { ByName, ByCard, ByNameOrCode };
VANTOR_ENUM_INFO(TEntitySearchType, ByNameOrCode, "ByName", "ByCard", "ByNameOrCode")

// Mark of a wizard step: incomplete, complete, complete with warnings, cancelled.
enum class TNavigationItemStatus : int {
    nisIncompleted, nisCompleted, nisCompletedWithWarning, nisCanceled,
};
VANTOR_ENUM_INFO(TNavigationItemStatus, nisCanceled,
    "nisIncompleted", "nisCompleted", "nisCompletedWithWarning", "nisCanceled")

// Document filter of an entity: all, pending, paid, cancelled, expired.
enum class TEntityDocumenStatus : int { edsAll, edsPending, edsPaid, edsCanceled, edsExpired };
VANTOR_ENUM_INFO(TEntityDocumenStatus, edsExpired,
    "edsAll", "edsPending", "edsPaid", "edsCanceled", "edsExpired")

// Tabs of the dashboard centre.
enum class TTabsDashboardCenter : int {
    tdSales, tdClients, tdPerPay, tdGroupClasses, tdAccReq, tdPTSessions, tdTaskX, tdEvaluationPlan,
    tdProspects, tdOtherDashboard, tdClientsV2, tdSalesV2, tdNPS,
};
VANTOR_ENUM_INFO(TTabsDashboardCenter, tdNPS,
    "tdSales", "tdClients", "tdPerPay", "tdGroupClasses", "tdAccReq", "tdPTSessions", "tdTaskX",
    "tdEvaluationPlan", "tdProspects", "tdOtherDashboard", "tdClientsV2", "tdSalesV2", "tdNPS")

// Summary tiles of the sales dashboard.
enum class TDashboardCenterSalesHeader : int {
    dcshAverageMonthlyFee, dcshSalesByClient, dcshSalesByPerProd, dcshSalesByProduct,
};
VANTOR_ENUM_INFO(TDashboardCenterSalesHeader, dcshSalesByProduct,
    "dcshAverageMonthlyFee", "dcshSalesByClient", "dcshSalesByPerProd", "dcshSalesByProduct")

// Action on a document series with the tax authority: register, finish, cancel.
enum class TATSeriesActionType : int { atsatRegister, atsatFinish, atsatCancel };
VANTOR_ENUM_INFO(TATSeriesActionType, atsatCancel, "atsatRegister", "atsatFinish", "atsatCancel")

// Summary tiles of the prospect dashboard.
enum class TProspectsHeaderResumeType : int {
    phrtOpenFollowUp, phrtDoneFollowUp, phrtNoFollowUp, phrtHotContact, phrtHotContactV2,
    phrtGlobalCVR,
};
VANTOR_ENUM_INFO(TProspectsHeaderResumeType, phrtGlobalCVR,
    "phrtOpenFollowUp", "phrtDoneFollowUp", "phrtNoFollowUp", "phrtHotContact", "phrtHotContactV2",
    "phrtGlobalCVR")
