#pragma once
// The openers of the main window: for every screen it opens, the request
// that says which permission it needs, whether an open tab stands for it,
// its caption and tab kind and the arguments its screen is built with. Each
// screen's request is made in one function here; the screen itself comes
// from the factory (ui/<area>/screens/*.cpp), and until an area registers it
// a placeholder that lists the arguments opens in its place.
//
// The record dispatchers turn an object handed back by a screen into the
// request of its editor (or nothing, for a class they do not know).

#include "EnumHelper.h"
#include "Screen.Open.h"
#include "Shell.Menu.h"

#include <QList>
#include <QString>

#include <optional>

class TDBObject;

// The member editor's detail kinds (accesses, bookings, tasks, agenda,
// messages, sign-in log, direct debits, personal-training sessions, contracts,
// and the member's workout plans, physical assessments and meal plans).
enum class TMemberDashboardOpenType : int {
    Accesses = 0,
    ClassBookings = 1,
    Tasks = 2,
    Agenda = 3,
    Messages = 4,
    SignInLog = 5,
    DirectDebits = 6,
    PTSessions = 7,
    Contracts = 8,
    WorkoutPlans = 9,
    Assessments = 10,
    MealPlans = 11,
};

// The member a detail is asked for.
struct TDetailMember {
    qint64 Id = 0;
    QString Name;
    QString CustomCod;
};

// What an opener answers: a screen to open, a text to show instead, or nothing.
struct TOpenerResult {
    std::optional<TScreenRequest> Request;
    QString Info;
    static TOpenerResult Open(TScreenRequest aRequest) { return {std::move(aRequest), QString()}; }
    static TOpenerResult Say(const QString& aText) { return {std::nullopt, aText}; }
};

// What one opener opens for sample arguments: every kind, table, index and
// type it takes (a record dispatcher, given no record, opens nothing: the
// record classes are tried one by one elsewhere).
struct TOpenerSample {
    QString Name;  // the opener's name as declared here
    QList<TScreenRequest> Requests;
};

namespace TShellOpeners {

// Every opener declared in this header (a test checks that none is
// missing), each with what it opens.
QList<TOpenerSample> Catalogue();
// The screens with a frame shortcut of their own (FrameShortcutOf).
QStringList FrameShortcutScreens();

// The record's id (64-bit), 0 for none.
qint64 RecordIdOf(const TDBObject* aRecord);
QString ClassNameOf(const TDBObject* aRecord);

// --- people and companies ---------------------------------------------------
TScreenRequest MemberSearch();
// An open editor of the same member (a new one: an unsaved new editor) is selected.
TScreenRequest OpenMember(TDBObject* aRecord, bool aInsertAfterActive);
// Always a new member editor; with a prospect, one prefilled from it.
TScreenRequest ShowFrameMember(TDBObject* aEntity, TDBObject* aProspect, bool aInsertAfterActive);
TScreenRequest OpenEnterpr(TDBObject* aRecord, bool aInsertAfterActive);
TScreenRequest OpenSupplie(TDBObject* aRecord);
TScreenRequest OpenProspec(TDBObject* aRecord);
// Staff of one kind: "TStaff", "TTrainer", "TManager", "TNutrio", "TSaleMan".
std::optional<TScreenRequest> OpenStaffKind(const QString& aKind, TDBObject* aRecord);
TScreenRequest StaffSearch(const QString& aKind);
TScreenRequest EnterprSearch();
TScreenRequest SupplieSearch();
TScreenRequest ProspecSearch();
// The prospect editor's shortcut: a prospect row becomes a new member
// prefilled from it; any other record opens its editor.
std::optional<TScreenRequest> ProspecShortcut(TDBObject* aRecord);
// People, companies, prospects and suppliers; nothing for any other class.
std::optional<TScreenRequest> OpenEntity(TDBObject* aRecord, bool aInsertAfterActive);

// --- record editors -----------------------------------------------------------
// Price-table and stock records.
std::optional<TScreenRequest> OpenStockObject(TDBObject* aRecord);
// A record picked in a generic reference-table search.
std::optional<TScreenRequest> ShowGenericTableRecord(TDBObject* aRecord);
// A sales or purchase document.
std::optional<TScreenRequest> ShowFrameDocumenDetail(TDBObject* aRecord);
// Plans and assessments of the nutrition and training areas.
std::optional<TScreenRequest> OpenPlanOrAssessment(TDBObject* aRecord);
// A record's document detail (a document or a document row), else its
// person's or company's editor; nothing for any other class.
std::optional<TScreenRequest> DocumentOrEntity(TDBObject* aRecord);
// Every dispatcher in turn: what a screen's frame shortcut opens.
std::optional<TScreenRequest> RecordRequest(TDBObject* aRecord, bool aInsertAfterActive);
// The frame shortcut of the screens whose records open otherwise than by
// RecordRequest (the counter sale, the prospect editor, the supplier
// documents, ...); nullptr for every other screen.
using TFrameShortcutOpener = std::optional<TScreenRequest> (*)(TDBObject*);
TFrameShortcutOpener FrameShortcutOf(const QString& aScreen);

// --- reference tables, settings menu -------------------------------------------
TScreenRequest OpenGenericTable(const QString& aTableName, TSearchType aSearchType);
TScreenRequest ExtraMenu();
TScreenRequest ClassTableSearch(const QString& aTable);  // "TSchCla", "TClassX", "TStudio", "TSeason", "TClassDt"
TScreenRequest PriceTableSearch(const QString& aTable);  // "TProdGTGrp", "TPerProd", "TOthProd"
TScreenRequest ShowFrameOccupat(const QString& aCaption);
TScreenRequest ShowFrameBlockClassSetting(const QString& aCaption);
TScreenRequest ShowFrameRGPD(const QString& aCaption, const QString& aEntityClass, qint64 aEntityId);
TScreenRequest ShowFrameULoginSearch(const TFrameFilterParams& aParams, const QString& aCaption, int aModuleId,
                                     const QString& aUserEmail);
TScreenRequest CronSearch();
TScreenRequest CronEditor(qint64 aCronId);
TScreenRequest CronSearchV1();
TScreenRequest CronEditorV1(qint64 aCronId);
TScreenRequest TemplatSearch();
TScreenRequest TagSearch();
// The tag editor of a tag (new or saved); nothing for any other record.
std::optional<TScreenRequest> TagCRUD(TDBObject* aRecord);
TScreenRequest OfflineClass();
TScreenRequest DigitalArchive();
TScreenRequest DocumentATSeries();
// A tax-authority series' editor ("Editar Série "); nothing for any other record.
std::optional<TScreenRequest> DocATSeriesCRUD(TDBObject* aRecord);

// --- sales, documents ------------------------------------------------------------
TScreenRequest SalesCRUD(TDBObject* aCustomer, bool aOpenOnCashFlow);
// A member's quotas of a period, sold from the member editor.
TScreenRequest SalesCRUDForQuotas(TDBObject* aCustomer, const QList<qint64>& aQuotaIds, const TDateTime& aPeriodStart,
                                  const TDateTime& aPeriodEnd);
// A member's pending products, sold from the member editor.
TScreenRequest SalesCRUDForPendingProducts(TDBObject* aCustomer, const QList<qint64>& aPenProdIds);
// The counter sale's shortcut: a member or company, or a document's customer.
std::optional<TScreenRequest> SalesShortcut(TDBObject* aRecord);
TScreenRequest DocumenSearch(const TFrameFilterParams& aParams, bool aLockedFilters);
TScreenRequest SalesMap(const TFrameFilterParams& aParams);
TScreenRequest SaftSearch();
TScreenRequest MBPaySearch();

// --- agenda, tasks, messages, lists of a member ------------------------------------
TScreenRequest Calendar(const TFrameFilterParams& aParams, bool aInsertAfterActive);
TScreenRequest TaskXDetails(const TFrameFilterParams& aParams, bool aInsertAfterActive);
// The agenda button: the current week of the signed-in person.
TFrameFilterParams CurrentWeekAgenda(const TMenuContext& aContext, qint64 aEntityId, const QString& aEntityName,
                                     int aEntityTypeId);
// The tasks button: the open tasks of the signed-in person, last month and this one.
TFrameFilterParams StaffTasks(const TMenuContext& aContext, qint64 aEntityId, const QString& aEntityName, int aEntityTypeId);
TScreenRequest MailingCredits(int aMessageType);
TScreenRequest SMSSearch(const TFrameFilterParams& aParams);
TScreenRequest DebItemSearch(const TFrameFilterParams& aParams, const QString& aCaption);
TScreenRequest ContracSearch(const TFrameFilterParams& aParams);
TScreenRequest MessageCenter();
TScreenRequest MailingHistory(const TMenuContext& aContext);
TScreenRequest MailingTemplat();

// --- direct debits, purchases, stock --------------------------------------------------
// "Débitos Diretos": twelve months back from the first of the month, to a month ahead.
TFrameFilterParams DebitPeriod(const TMenuContext& aContext);
TScreenRequest DebitSearch(const TFrameFilterParams& aParams);
// A collection run's editor; an open one of the same run (a new one: an unsaved new run) is selected.
TScreenRequest Debit(TDBObject* aDebit);
// The collection run's shortcut: member and company rows, invoices.
std::optional<TScreenRequest> DebitShortcut(TDBObject* aRecord);
TScreenRequest SupplieDocSearch();
TScreenRequest SupplieDoc(TDBObject* aDocumen);
// A supplier document: those of document type -220 read-only in the document detail.
std::optional<TScreenRequest> SupplieDocShortcut(TDBObject* aRecord);
TScreenRequest Inventory();
std::optional<TScreenRequest> InventoryShortcut(TDBObject* aRecord);
TScreenRequest StockOutSearch();

// --- nutrition --------------------------------------------------------------------------
// The member a nutrition or training record is about (64-bit), 0 for none.
qint64 NutritionMemberId(const TDBObject* aRecord);
qint64 TrainingMemberId(const TDBObject* aRecord);
// A member's nutrition record: an open one of the same member is selected.
TScreenRequest OpenNutrition(TDBObject* aRecord);
// Always a new nutrition record ("Iniciar consulta").
TScreenRequest ShowFrameNutrition(TDBObject* aRecord);
TScreenRequest NutrioMemberWallet(const TMenuContext& aContext);
// The wallet with a dashboard's filter: an open wallet is refreshed with it.
TScreenRequest NutrioMemberWallet(const TFrameFilterParams& aParams, bool aInsertAfterActive);
// aFilter: the row a dashboard narrows the list to (none from the menu).
TScreenRequest NutAsstSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive);
TScreenRequest NutPMbrSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive);
TScreenRequest NutritionModelSearch();
TScreenRequest NutFeedSearch();
TScreenRequest NutFeed(TDBObject* aNutFeed);

// --- trainer area -----------------------------------------------------------------------
TScreenRequest OpenTraining(TDBObject* aRecord);
// Always a new training page ("Novo Treino/AF").
TScreenRequest ShowFrameTraining(TDBObject* aRecord);
TScreenRequest TrainerMemberWallet(const TMenuContext& aContext);
TScreenRequest TrainerMemberWallet(const TFrameFilterParams& aParams, bool aInsertAfterActive);
TScreenRequest TrainerDailyClassesSearch();
TScreenRequest FAsstSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive);
TScreenRequest WktPMbrSearch(TDBObject* aFilter, const TFrameFilterParams& aParams, bool aInsertAfterActive);
TScreenRequest WktSearch();
// An exercise's editor; an open one of the same exercise is selected.
TScreenRequest Wkt(TDBObject* aWkt);
TScreenRequest WktPStdSearch();
TScreenRequest WktPStdCRUD(TDBObject* aWktPStd);

// --- dashboards -------------------------------------------------------------------
// The dashboard centre on one of its tabs, asking the entry's permission.
TScreenRequest DashboardCenter(int aPermission, int aTabIndex);
TScreenRequest PerPayDetail(const TFrameFilterParams& aParams);
TScreenRequest EvaluationPlanHeaderResume(const TFrameFilterParams& aParams, TFramesResumeHeaderEvaluationPlan aKind);
TScreenRequest SalesPayMech(const TFrameFilterParams& aParams);
TScreenRequest SalesDetail(const TFrameFilterParams& aParams);
TScreenRequest SalesResume(const TFrameFilterParams& aParams);
TScreenRequest MemberStatusDetails(const TFrameFilterParams& aParams);
TScreenRequest ClassDtDashboardSummary(const TFrameFilterParams& aParams);
// The class-group detail of a subscribers row; an open one starts again from the new row.
TScreenRequest ClassDtDashboard(TDBObject* aRow);
TScreenRequest NPSDetails(const TFrameFilterParams& aParams);
TScreenRequest NPSResumeByStaff(const TFrameFilterParams& aParams);
// The personal-training session lists live in the new calendar: nothing without it.
TOpenerResult PTSessionsDetails(const TFrameFilterParams& aParams, int aDetailsView, bool aShowPeriodDatesInFilter,
                                const TMenuContext& aContext);
// New adhesions or dropouts: an open session list is refreshed with them instead.
TOpenerResult PTSessionsAdhesionsOrDropouts(const TFrameFilterParams& aParams, int aDetailsView, bool aShowPeriodDatesInFilter,
                                            const TMenuContext& aContext);
// "  Sessões PT": the filter of the current month's sessions.
TFrameFilterParams PTSessionsOfMonth(const TMenuContext& aContext);
// The dashboards' task list: the agenda with the new calendar, nothing without it.
TOpenerResult DashboardTaskXSearch(const TFrameFilterParams& aParams, const TMenuContext& aContext);
// A detail list of the dashboard centre by its screen name (an open one is
// refreshed with the filter whatever its tab); nothing for an unknown one.
std::optional<TScreenRequest> DashboardDetail(const QString& aScreen, const TFrameFilterParams& aParams);
// One list of the "Diversos" tab; the text "Brevemente disponível!" for an index without one.
TOpenerResult OpenOtherDashboard(int aIndex, const TMenuContext& aContext);
// A detail of the member editor.
TOpenerResult MemberDashboardDetail(const TDetailMember& aMember, const TDateTime& aPeriodStart, const TDateTime& aPeriodEnd,
                                    int aOpenType, const TMenuContext& aContext);

}  // namespace TShellOpeners
