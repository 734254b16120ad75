/*
 * Loads the rows of a lookup: the class name in the request decides whether they come from the
 * enumeration lists, from an operation named in LoadTable or from a search by description, while
 * entity requests take a path of their own. The Entries of a load point into its Enums, ServerList
 * and Extras, so the load must outlive the use of its entries. FillEntries clears Entries and so
 * has to run before extra rows are added. LoadSmallSearchBox serves the search box from the
 * shorter BoxTable. CheckTables holds the tables against the client registry and the model
 * classes, so a mistyped name can be found without opening that lookup.
 */
#include "SmallSearch.Load.h"

#include "DB.Schema.Classes.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.Exceptions.h"
#include "Sys.RTTI.h"
#include "Sys.VarPermissions.h"

#include <algorithm>
#include <limits>

namespace {

using TLookupId::All;
using TLookupId::None;

// Where an argument's value comes from.
enum class TArg {
    False,
    True,
    EmptyText,
    SearchId,       // aSearchIdParam as a whole number
    SearchIdFlag,   // aSearchIdParam read as a flag: its lowest eight bits not all zero
    DefaultIdFlag,  // aDefaultIdForSelect read the same way
    CompanyId,      // the settings' company
    ClubId,         // the settings' club
    DiscountType,   // 2 when the lowest eight bits of aSearchIdParam are 1, else 1
    AllStatus,      // -9999999: every status
    AllClubs,       // -9999999: every club
};

// Marks the kinds whose rows are cut down to the clubs the user may open. For Clubs the row itself
// is the club, and the operation also depends on the id; for WHouses the club is the one the row
// links to.
enum class TSpecial { None, Clubs, WHouses };

// One line of the load table, filled by position in LoadTable, so a new field belongs at the end
// or the values of existing rows shift. The TPayMech row, for example, calls GetEnabledForPOS, or
// GetEnabled when the id is None, and takes up to two extra rows whose Description gets the text.
struct TLoadRow {
    std::vector<const char*> Names;
    const char* Method;
    std::vector<TArg> Args = {};
    const char* CallClass = nullptr;  // the client's class name when not the kind's own
    // Another operation when aSearchIdParam equals AltWhen.
    const char* AltMethod = nullptr;
    // Compared only when AltMethod is set, so the default 0 switches nothing for rows without an
    // alternative.
    qint64 AltWhen = 0;
    std::vector<TArg> AltArgs = {};
    // Extra rows: their class (empty: the kind's own), the fields that take
    // the text, whether Enabled is set to 1, and how many may be asked for.
    const char* ExtraClass = nullptr;
    // Each field listed gets the same text: the extra row of TInvSeSu has it in both Name and
    // Description.
    std::vector<const char*> ExtraFields = {};
    bool ExtraEnabled = false;
    // With 1 the second extra item of a request is ignored; with 0 both are.
    int ExtraRows = 0;
    TSpecial Special = TSpecial::None;
};

// Lets one table row serve several classes: TJob and TTitle share a row, yet each gets an extra
// row of its own class. A null pointer would instead mean no extra rows.
const char* const kOwn = "";

// Names in one row share everything but the class, so TBank and TPeriod both call GetAll, each on
// its own client. The arguments must follow the order and kinds of the operation's parameters,
// which CheckTables tests. The vector is static and const, so the row pointers that FindLoadRow
// returns stay valid.
const std::vector<TLoadRow>& LoadTable() {
    using A = TArg;
    static const std::vector<TLoadRow> rows = {
        {{"TClubEnabled"}, "GetByEnabledDescription", {A::EmptyText}, "TClub", nullptr, 0, {}, "TClub", {"Name"}, false, 2},
        {{"TBrevoListItem"}, "GetAllContactList", {A::SearchId}},
        {{"TEventTpForEdit"}, "GetAllForEdit", {A::SearchIdFlag}},
        {{"TEventTpForEditForProspec"}, "GetAllForEditForProspec"},
        {{"TDocSettSales"}, "GetDocsForSales", {A::SearchId}, "TDocSett"},
        {{"TDocSett"}, "GetAllEnable"},
        {{"TProdGrpOrTProdGT"}, "GetAllForFilter", {A::True}, "TProdGrp"},
        {{"TDocSettSupplie"}, "GetDocsForSupplie", {A::SearchId}, "TDocSett"},
        {{"TDocSct"}, "GetAllEnabledDocSct", {A::CompanyId, A::ClubId}, nullptr, "GetAllByCompanyAndClub", All,
         {A::CompanyId, A::ClubId}, "TDocSct", {"Description"}, false, 2},
        {{"TDocScSt"}, "GetDocScStForSales", {A::CompanyId}},
        {{"TDocScStDD"}, "GetDocScStForSalesDD", {A::CompanyId}, "TDocScSt"},
        {{"TUserX"}, "GetAllUserManagerAndStaff", {A::True, A::False}, nullptr, nullptr, 0, {}, "TUserX", {"UserName"}, false, 2},
        {{"TCountry", "TAgreem", "TTax"}, "GetAll", {A::False}},
        {{"TProdGrp"}, "GetAll", {A::True}, nullptr, nullptr, 0, {}, "TProdGrp", {"Description"}, false, 2},
        {{"TDiscoun"}, "GetAll2", {A::True, A::True, A::DiscountType}, nullptr, nullptr, 0, {}, "TDiscoun", {"Description"}, false, 1},
        // Their extra row is of their own class.
        {{"TTeSms", "TTePush"}, "GetAll", {A::SearchIdFlag}, nullptr, nullptr, 0, {}, kOwn, {"Title"}, false, 1},
        {{"TDiscoun2"}, "GetAll", {A::SearchIdFlag, A::False}, nullptr, nullptr, 0, {}, "TDiscoun", {"Description"}, false, 1},
        {{"TBank", "TPayTerm", "TPeriod", "TTaxEx", "TWarning", "TTaxHold", "TProdUni", "TTeTaskX", "TTeNotif", "TTeEmail",
          "TCompany"},
         "GetAll"},
        {{"TJob", "TTitle", "TCivilSt", "TSeason", "TClassTp"}, "GetAll", {}, nullptr, nullptr, 0, {}, kOwn, {"Description"}, false, 2},
        {{"TInvSeSu", "TInvSeCu", "TPaySeSu", "TPaySeCu"}, "GetAll", {}, nullptr, nullptr, 0, {}, kOwn, {"Name", "Description"}, false, 2},
        {{"TClassDt"}, "GetAll", {}, nullptr, nullptr, 0, {}, "TClassDt", {"Description"}, false, 2},
        {{"TTag"}, "GetAll", {}, nullptr, nullptr, 0, {}, "TTag", {"TagName"}, false, 2},
        {{"TCurrenc"}, "GetAll", {}, nullptr, nullptr, 0, {}, "TCurrenc", {"Name"}, false, 1},
        // No screen opens it; the picker offers the categories in use.
        {{"TEventTp"}, "GetAll", {A::True}, nullptr, nullptr, 0, {}, "TEventTp", {"Title"}, false, 1},
        {{"TTrainerView", "TNutrioView", "TSaleManView", "TSupplieView"}, "GetAllView", {A::False}, nullptr, "GetAllViewByStatus",
         None, {A::AllStatus}, kOwn, {"Name"}, false, 2},
        {{"TClub"}, "GetAllClubByCompany", {A::SearchId, A::True}, nullptr, nullptr, 0, {}, "TClub", {"Name"}, false, 2,
         TSpecial::Clubs},
        {{"TPayMech"}, "GetEnabledForPOS", {}, nullptr, "GetEnabled", None, {}, "TPayMech", {"Description"}, false, 2},
        {{"TAccBank"}, "GetAllEnabledAccBank", {A::SearchId, A::AllClubs}, nullptr, nullptr, 0, {}, "TAccBank", {"Description"},
         false, 2},
        {{"TStatusR"}, "GetAll", {A::SearchId, A::DefaultIdFlag}, nullptr, nullptr, 0, {}, "TStatusR", {"Title"}, true, 2},
        {{"TArchGrp"}, "GetAll", {}, nullptr, nullptr, 0, {}, "TArchGrp", {"Title"}, false, 2},
        {{"TClassX"}, "GetAll", {}, nullptr, nullptr, 0, {}, "TClassX", {"Description"}, true, 1},
        {{"TAccDev"}, "GetAll", {A::True}, nullptr, nullptr, 0, {}, "TAccDev", {"DeviceName"}, false, 1},
        {{"TAccZone"}, "GetAll", {}, nullptr, nullptr, 0, {}, "TAccZone", {"Description"}, false, 1},
        {{"TPerProd"}, "GetAll", {A::True}, nullptr, nullptr, 0, {}, "TPerProd", {"Description"}, false, 1},
        {{"TWHouse"}, "GetAllWHouseByCompany", {A::SearchId}, nullptr, nullptr, 0, {}, "TWHouse", {"Description"}, false, 1,
         TSpecial::WHouses},
        {{"TProduct"}, "GetAll", {A::True}, nullptr, nullptr, 0, {}, "TProduct", {"Description"}, false, 2},
        {{"TProductForFilter"}, "GetAllForFilter", {A::True}, "TProduct"},
        {{"TStudio"}, "GetAllByClub", {A::SearchId, A::CompanyId}, nullptr, nullptr, 0, {}, "TStudio", {"Description"}, false, 1},
        {{"TClassXEnabled"}, "GetAllEnabled", {}, nullptr, nullptr, 0, {}, "TClassX", {"Description"}, true, 1},
        {{"TAIVer"}, "GetAll"},
        {{"TDrinkMc"}, "GetAll"},
    };
    return rows;
}

// The names routed to the enumeration lists ("TPlan" and "TPaySet" have no
// list and come back empty).
const char* const kEnumNames[] = {
    "TProdTyp", "TAccType", "TAccTypeC", "TPackType", "TWorkoutType", "TMuscleGroup", "TWorkoutAssignedMbr",
    "TAssessmentAssignedMbr", "TWorkoutAssignedMbrExtra", "TAssessmentAssignedMbrExtra", "TWorkoutAssignedWkt",
    "TAssessmentAssignedWkt", "TFBMMethods", "TMHRMethods", "TVO2Methods", "TFlexMethods", "TBooleanAnswer",
    "TFitnessLevel", "TTargetGoals", "TEventStatus", "TEventType", "TEventFrequency", "TWorkoutBasedOn",
    "TProspectStage", "TEntityAction", "TDirectDebitBill", "TSearchColumnForCustom", "TNutPlanAssigned",
    "TNutAsstAssigned", "TNutPlanAssignedExtra", "TNutAsstAssignedExtra", "TNutPlanAssignedSearch",
    "TNutAsstAssignedSearch", "TBowelFunction", "TSleepQuality", "TPhysicalActivity", "THumanRace", "TPregnant",
    "TSmoker", "TDrinkAlcohol", "TWaterIntake", "TEventStopRepeat", "TDayOfWeekX", "TEnrolledInClass", "TTicketType",
    "TPeriodMonthDashboard", "TAccReqMoveFilter", "TEntityType", "TEntityTypeForAccess", "TMemberStatus",
    "TULoginMessage", "TModuleId", "TTaskType", "TTaskStatusX", "TTaskStatusFilter", "TMailingSt", "TProductCategory",
    "TEntityFilter", "TPPStateDashboard", "TGroupColumnsDashboardQuotas", "TTags", "TPeriodYearDashboardClients",
    "TPeriodYearDashboard", "TFilterPerPayDate", "TExportType", "TTypeContacts", "TMemberStatusFilter",
    "TGroupByMemberStatusDashboard", "TSessioXAssigned", "TGroupColumnsDashboardSalesPayMechDetail",
    "TGroupColumnsDashboardSalesDetail", "TSchClasType", "TSessioXStateFilter", "TSessioXAdhesionsFilter",
    "TSessioXStatus", "TNotifTpForDashBoard", "TEventTypeAvailable", "TDebItmDStatus", "TBlockType", "TBlock",
    "TBlockTypeCRUD", "TSelectViewDashboardTaskX", "TGroupColumnsDashboardTaskXDetail",
    "TSelectViewDashboardEvaluationPlan", "TSelectViewDashboardProspects", "TSessioXDateFilter", "TStNotif",
    "TSelectViewDashboardGroupClasses", "TPenProdStatus", "TDashboardAccesses", "TGroupColumnsPenProd",
    "TPeriodWeekDashboard", "TPeriodDayDashboard", "TSelectViewDashboardClients", "TPlan",
    "TGroupColumnsDashboardClientsMemberStatus", "TShowPhoneValidContact", "TSalesDashboardPeriodType",
    "TSalesDashboardEntityType", "TSalesDashboardProdGrpType", "TPTSessionsView", "TTypeStaff",
    "TATSeriesStatusForFilter", "TPaySet", "TCronAction", "TPayDayDef", "TMBPayStatus", "TTaxCode", "TTaxRegionId",
    "TProspecStatusForImport", "TEntityTypeForCalendar", "TSearchColumnForProspec", "TEntityTypeFilterForCalendar",
    "TEventCategory", "TEventCategoryForCrud", "TDashboardTaskXDate", "TTaskXStatus", "TTaskXStatusForMassiveChange",
    "TTaskXStatusForDashboardTaskType", "TTypeStaffWithMember", "TGroupColumnsDashboardProspectDetail", "THotLead",
    "TProspectDate", "TEventAdvanceNotify", "TCronEnabled", "TGroupColumnsDashboardAccReqWeekAverage", "TNPSLevel",
    "TGroupColumnsDashboardNPSDetail", "TNPSDashboardEntityType", "TMBPayType", "TClassAdvancePriority",
    "TSessioXGroupColumns", "TDeviceProtocol", "TDataCardConv", "TValidAccess", "TCloseType", "TCloseDaySchedule",
    "TTypeSource", "TMoveStock", "TCurrentAccount", "TPaymentType", "TAccountMovement", "TCostPriceType",
    "TSourceBilling", "TSalesTypeSales", "TSalesTypeMovementsOfGoods", "TSalesTypeWorkingDocuments", "TUnitPriceType",
    "TBoolean", "TClassMemberAbsent", "TObjectiveAI", "TFitnessLevelAI", "TEnt_ProSessionGroupColumns", "TMuscGrp",
    "TWktTyp",
};

// The search box's own operations (the text is not sent).
struct TBoxRow {
    std::vector<const char*> Names;
    const char* Method;
    std::vector<TArg> Args;
};

// A class may be read differently here than in LoadTable: TPayMech uses GetEnabled, where the
// popup normally asks for GetEnabledForPOS. The arguments are constants only, because
// LoadSmallSearchBox has no real request; a source such as SearchId would read a default value.
const std::vector<TBoxRow>& BoxTable() {
    using A = TArg;
    static const std::vector<TBoxRow> rows = {
        {{"TUserX"}, "GetAllUserManagerAndStaff", {A::True, A::False}},
        {{"TCountry"}, "GetAll", {A::False}},
        {{"TBank", "TJob", "TTitle", "TCivilSt", "TAccBank", "TCompany", "TCurrenc", "TWarning"}, "GetAll", {}},
        {{"TTrainerView", "TNutrioView", "TSaleManView"}, "GetAllView", {A::False}},
        {{"TPayMech"}, "GetEnabled", {}},
    };
    return rows;
}

bool Names(const std::vector<const char*>& aNames, const QString& aName) {
    return std::any_of(aNames.begin(), aNames.end(), [&](const char* n) { return aName == QLatin1String(n); });
}

// Null means the class has no row of its own; LoadSmallSearch then searches by description. The
// first row that holds the name wins.
const TLoadRow* FindLoadRow(const QString& aClassName) {
    for (const TLoadRow& row : LoadTable())
        if (Names(row.Names, aClassName)) return &row;
    return nullptr;
}

// Looks at the low byte alone, so 256 gives false and 257 true. The id -9999999 ends in the byte
// 0x81 and therefore counts as true.
bool IsFlag(qint64 aValue) { return (aValue & 0xFF) != 0; }

// Throws instead of cutting the value: 2147483648 would otherwise wrap to -2147483648 and ask for
// another record. aWhat only names the value in the message.
qint32 Narrow(qint64 aValue, const char* aWhat) {
    if (aValue < std::numeric_limits<qint32>::min() || aValue > std::numeric_limits<qint32>::max())
        throw ERangeError(QStringLiteral("O valor %1 de %2 não cabe num inteiro de 32 bits.").arg(aValue).arg(QLatin1String(aWhat)));
    return qint32(aValue);
}

// Turns an argument source into the value sent. The C++ type of each return decides the kind of
// value, so a change here has to be matched in ArgKind, or CheckTables would test something other
// than what is sent.
TDBClientValue ArgValue(TArg aArg, const TSmallSearchRequest& r) {
    switch (aArg) {
    case TArg::False: return false;
    case TArg::True: return true;
    case TArg::EmptyText: return QString();
    case TArg::SearchId: return Narrow(r.SearchIdParam, "aSearchIdParam");
    case TArg::SearchIdFlag: return IsFlag(r.SearchIdParam);
    case TArg::DefaultIdFlag: return IsFlag(r.DefaultIdForSelect);
    case TArg::CompanyId: return r.CompanyId;
    case TArg::ClubId: return r.ClubId;
    // Only the low byte is compared: 1 and 257 give 2, while 0 and 2 give 1.
    case TArg::DiscountType: return qint32((r.SearchIdParam & 0xFF) == 1 ? 2 : 1);
    case TArg::AllStatus:
    case TArg::AllClubs: return qint32(All);
    }
    // Each TArg has a case above, so this is reached only by a value outside the enumeration.
    return {};
}

// The kind of value an argument source gives, for the table check.
TDBArgKind ArgKind(TArg aArg) {
    switch (aArg) {
    case TArg::False:
    case TArg::True:
    case TArg::SearchIdFlag:
    case TArg::DefaultIdFlag: return TDBArgKind::Boolean;
    case TArg::EmptyText: return TDBArgKind::String;
    // A new source counts as Int32 unless it gets a case above, so one that yields a flag or a
    // text must be added there.
    default: return TDBArgKind::Int32;
    }
}

// Keeps the order of the table, as the values are matched to parameters by position. An id beyond
// 32 bits makes it throw through Narrow, before the client is called.
std::vector<TDBClientValue> ArgValues(const std::vector<TArg>& aArgs, const TSmallSearchRequest& r) {
    std::vector<TDBClientValue> values;
    for (TArg a : aArgs) values.push_back(ArgValue(a, r));
    return values;
}

// Entity classes are searched before view classes, so a name present in both gives the entity. The
// comparison is exact, and null is returned when nothing matches.
const TClassMeta* ClassByName(const QString& aName) {
    for (auto classes : {SchemaEntityClasses(), SchemaViewClasses()})
        for (const TClassMeta* meta : classes)
            if (meta && aName == QLatin1String(meta->Name)) return meta;
    return nullptr;
}

// Starts Entries afresh with one entry for each loaded row, setting just one of its two pointers:
// the enumeration row or the server object. Without a server list the result is empty. Rows in
// Extras are not put back, so a later call would drop them from view.
void FillEntries(TSmallSearchLoad& aLoad) {
    aLoad.Entries.clear();
    if (aLoad.IsEnum) {
        for (const auto& e : aLoad.Enums) aLoad.Entries.push_back({nullptr, e.get()});
    } else if (aLoad.ServerList) {
        for (TDBObject* o : aLoad.ServerList->RawItems()) aLoad.Entries.push_back({o, nullptr});
    }
}

// Extra rows: row 1 first, row 2 in front of it.
void AddExtraRows(TSmallSearchLoad& aLoad, const TSmallSearchRequest& r, const TLoadRow& aRow, bool aAllowAllRows = true) {
    // A table row without an extra class ignores the extra items even if the request asks for
    // them, as happens for TDocSett.
    if (!aRow.ExtraClass || aRow.ExtraRows == 0) return;
    auto add = [&](qint64 aId, const QString& aText) {
        // Once clubs have been dropped, a row standing for all of them would promise more than the
        // user may open. Extra rows with another id are still added.
        if (!aAllowAllRows && aId == All) return;
        if (aLoad.IsEnum) {
            auto entry = std::make_unique<TEnumForBinding>(Narrow(aId, "Id"), aText, QString(), r.ClassName);
            // The raw pointer is taken before the unique_ptr moves into Enums; the move leaves the
            // object where it is, so the entry stays valid.
            aLoad.Entries.insert(aLoad.Entries.begin(), {nullptr, entry.get()});
            aLoad.Enums.push_back(std::move(entry));
            return;
        }
        const QString cls = *aRow.ExtraClass ? QString::fromLatin1(aRow.ExtraClass) : r.ClassName;
        std::unique_ptr<TDBObject> object = NewModelObject(cls);
        // Reached when the model lacks the class or cannot create it. CheckTables looks for the
        // same case ahead of time.
        if (!object) throw EArgumentError(QStringLiteral("A classe %1 não existe no modelo.").arg(cls));
        SetDBObjectId(*object, aId);
        // Fields are set by name at run time, so the compiler does not notice a misspelled one;
        // CheckTables looks each of them up.
        for (const char* field : aRow.ExtraFields) TSysRTTI::SetPropAttribValue(object.get(), QLatin1String(field), aText);
        if (aRow.ExtraEnabled) TSysRTTI::SetPropAttribValue(object.get(), QStringLiteral("Enabled"), qint32(1));
        // The object goes to Extras because it did not come with the server's list, and the entry
        // keeps only a pointer to it.
        aLoad.Entries.insert(aLoad.Entries.begin(), {aLoad.Extras.Adopt(std::move(object)), nullptr});
    };
    if (r.ShowExtraFilterItem) add(r.ExtraFilterItemId, r.ExtraFilterItemText);
    // Both insert at the front, so their order matters: rows A, B become X, A, B after the first
    // item and Y, X, A, B after the second.
    if (r.ShowExtraFilterItem2 && aRow.ExtraRows >= 2) add(r.ExtraFilterItemId2, r.ExtraFilterItemText2);
}

// A callback in the request takes precedence over the program's own permissions. Without one, the
// range is tested before the id is narrowed, so an id beyond 32 bits is refused instead of turning
// into the id of another club.
bool MayOpen(const TSmallSearchRequest& r, qint64 aClubId) {
    if (r.MayOpenClub) return r.MayOpenClub(aClubId);
    return aClubId >= std::numeric_limits<qint32>::min() && aClubId <= std::numeric_limits<qint32>::max() &&
           TSysVarPermissions::HasClubsUIPermission(qint32(aClubId));
}

// Drops the entries whose club the user may not open; whether any was dropped.
bool KeepPermittedClubs(TSmallSearchLoad& aLoad, const TSmallSearchRequest& r, const std::function<qint64(TDBObject*)>& aClubOf) {
    bool removed = false;
    // Going backwards means an erase shifts only entries already visited. The counter is signed
    // because the loop ends at -1, which is also where it starts for an empty list.
    for (auto i = qsizetype(aLoad.Entries.size()) - 1; i >= 0; --i) {
        if (MayOpen(r, aClubOf(aLoad.Entries[std::size_t(i)].Object))) continue;
        // Only the entry goes; the object itself stays in the server list.
        aLoad.Entries.erase(aLoad.Entries.begin() + i);
        removed = true;
    }
    return removed;
}

// Reads the id of the object behind a link property, which may arrive as a TRttiLink or as a plain
// object pointer. A link without a target, or a property of another kind, gives 0, so a warehouse
// without a club is tested as club 0.
qint64 LinkedId(TDBObject* aObject, const char* aLink) {
    const TRttiValue v = TSysRTTI::GetPropAttribValueTValue(aObject, QLatin1String(aLink));
    TDBObject* target = nullptr;
    if (const auto* link = std::get_if<TRttiLink>(&v)) target = link->Object;
    else if (const auto* object = std::get_if<TDBObject*>(&v)) target = *object;
    return target ? DBObjectId(target) : 0;
}

// Loads entities by the types in the request. The class name selects one of two operations, both
// read through the TEntityView client; with another name the load is left as it came.
void LoadEntities(TSmallSearchLoad& aLoad, const TSmallSearchRequest& r) {
    const QString viewClass = QStringLiteral("TEntityView");
    // Declared before the list that refers to its TId objects, so it is destroyed after it.
    TObjectArena ids;
    TDBList<TId> typeIds;
    for (int type : r.EntityTypeIds) {
        TId* id = ids.Make<TId>();
        id->SetId(type);
        typeIds.Add(id);
    }
    const TDBListBase* list = &typeIds;
    if (r.ClassName == QLatin1String("TEntityView")) {
        // None counts as false, just as 0 does. Otherwise the whole id is tested, unlike in
        // IsFlag, so 256 gives true here.
        const bool disabled = r.SearchIdParam == None ? false : r.SearchIdParam != 0;
        aLoad.ServerList = aLoad.Clients->GetAllObjectByMethodName(QStringLiteral("GetAllEntityViewByEntityType"), viewClass,
                                                                   {disabled, list});
    } else if (r.ClassName == QLatin1String("TEntityViewCalendar")) {
        aLoad.ServerList = aLoad.Clients->GetAllObjectByMethodName(QStringLiteral("GetAllEntityViewByEntityTypeCalendar"),
                                                                   viewClass, {list});
    } else {
        return;
    }
    aLoad.HasList = aLoad.ServerList != nullptr;
    FillEntries(aLoad);
    if (r.AddAllOptionForEntity) {
        // "Todos" in front of each entity type, carrying the type that follows.
        std::vector<TSmallSearchEntry> grouped;
        bool first = true;
        qint64 type = 0;
        for (const TSmallSearchEntry& e : aLoad.Entries) {
            const qint64 t = TSysRTTI::GetPropAttribValue(e.Object, QStringLiteral("EntityTypeId")).toLongLong();
            if (first || t != type) {
                auto all = std::make_unique<TEntityView>();
                all->SetId(All);
                all->SetEntityTypeId(qint32(t));
                all->SetName(QStringLiteral("Todos"));
                grouped.push_back({aLoad.Extras.Adopt(std::move(all)), nullptr});
                type = t;
                first = false;
            }
            grouped.push_back(e);
        }
        // The grouped rows are gathered apart and swapped in at the end, because inserting into
        // Entries inside the loop would invalidate its iterators.
        aLoad.Entries = std::move(grouped);
    }
    auto extra = [&](qint64 aId, const QString& aText) {
        auto row = std::make_unique<TEntityView>();
        row->SetId(aId);
        row->SetName(aText);
        row->SetEntityTypeId(qint32(None));
        aLoad.Entries.insert(aLoad.Entries.begin(), {aLoad.Extras.Adopt(std::move(row)), nullptr});
    };
    if (r.ShowExtraFilterItem) extra(r.ExtraFilterItemId, r.ExtraFilterItemText);
    // Comes after the first item and so ends up in front of it. Entity loads have no table row,
    // hence no limit on extra rows applies here.
    if (r.ShowExtraFilterItem2) extra(r.ExtraFilterItemId2, r.ExtraFilterItemText2);
}

}  // namespace

TSmallSearchLoad::TSmallSearchLoad() : Clients(std::make_unique<TSmallSearchClients>()) {}
TSmallSearchLoad::~TSmallSearchLoad() = default;
// The enumeration rows that Entries points to sit behind unique_ptrs, so moving a load leaves them
// in place and the pointers stay valid.
TSmallSearchLoad::TSmallSearchLoad(TSmallSearchLoad&&) noexcept = default;
TSmallSearchLoad& TSmallSearchLoad::operator=(TSmallSearchLoad&&) noexcept = default;

const QStringList& SmallSearchEnumNames() {
    static const QStringList names = [] {
        QStringList n;
        for (const char* name : kEnumNames) n << QString::fromLatin1(name);
        return n;
    }();
    return names;
}

// Returns null both for a name the model does not know and for a class that has no Create
// function, so callers must test the result.
std::unique_ptr<TDBObject> NewModelObject(const QString& aClassName) {
    const TClassMeta* meta = ClassByName(aClassName);
    return meta && meta->Create ? meta->Create() : nullptr;
}

// The tests run in a fixed order and the first that fits decides: entity request, enumeration
// name, table row, then search by description. A name in both kEnumNames and LoadTable would
// therefore never reach its table row.
TSmallSearchLoad LoadSmallSearch(const TSmallSearchRequest& r) {
    TSmallSearchLoad load;
    if (r.ForEntity) {
        LoadEntities(load, r);
        return load;
    }
    if (SmallSearchEnumNames().contains(r.ClassName)) {
        load.IsEnum = true;
        // Set without looking at the rows, because no server call is involved: TPlan and TPaySet
        // report a list although it is empty.
        load.HasList = true;
        load.Enums = TViewModelSmallSearch::GetAllEnumTable(r.ClassName);
        FillEntries(load);
        // Stands in for a table row so that AddExtraRows can be used. Only the non-null class and
        // the limit of two matter, since the enumeration branch returns before class and fields
        // are read.
        static const TLoadRow kEnumRow{{}, "", {}, nullptr, nullptr, 0, {}, kOwn, {}, false, 2};
        AddExtraRows(load, r, kEnumRow);
        return load;
    }
    const TLoadRow* row = FindLoadRow(r.ClassName);
    if (!row) {
        load.ServerList = load.Clients->GetAllObjectByDescription(r.Description, r.ClassName);
        // Tells a missing list from an empty one: Entries is empty in both cases, and HasList is
        // false only when no list came back.
        load.HasList = load.ServerList != nullptr;
        FillEntries(load);
        return load;
    }
    const QString callClass = row->CallClass ? QString::fromLatin1(row->CallClass) : r.ClassName;
    if (row->Special == TSpecial::Clubs) {
        const QString clubs = QStringLiteral("TClub");
        // Neither None nor All names a company, so the clubs are searched by description; another
        // id goes to the table's operation as the company to list.
        if (r.SearchIdParam == None || r.SearchIdParam == All)
            load.ServerList = load.Clients->GetAllObjectByDescription(r.Description, clubs);
        else
            load.ServerList = load.Clients->GetAllObjectByMethodName(QLatin1String(row->Method), clubs, ArgValues(row->Args, r));
        load.HasList = load.ServerList != nullptr;
        FillEntries(load);
        bool removed = false;
        if (r.SearchIdParam != None) removed = KeepPermittedClubs(load, r, [](TDBObject* o) { return DBObjectId(o); });
        AddExtraRows(load, r, *row, !removed);
        return load;
    }
    // Operation and arguments switch together. TTrainerView normally calls GetAllView with false;
    // with None it calls GetAllViewByStatus with the id for every status.
    const bool alt = row->AltMethod && r.SearchIdParam == row->AltWhen;
    const QString method = QLatin1String(alt ? row->AltMethod : row->Method);
    load.ServerList = load.Clients->GetAllObjectByMethodName(method, callClass, ArgValues(alt ? row->AltArgs : row->Args, r));
    load.HasList = load.ServerList != nullptr;
    FillEntries(load);
    if (row->Special == TSpecial::WHouses) {
        // A warehouse is kept or dropped by the club in its ClubId link, not by its own id.
        const bool removed = KeepPermittedClubs(load, r, [](TDBObject* o) { return LinkedId(o, "ClubId"); });
        TSmallSearchRequest first = r;
        first.ShowExtraFilterItem2 = false;
        AddExtraRows(load, first, *row, !removed);
        return load;
    }
    AddExtraRows(load, r, *row);
    return load;
}

// The typed text reaches the server only for a class without a BoxTable row; a listed class brings
// back its whole list whatever was typed. No extra rows are added on either path.
TSmallSearchLoad LoadSmallSearchBox(const QString& aClassName, const QString& aText) {
    TSmallSearchLoad load;
    // A request with default values, there only because ArgValues requires one.
    TSmallSearchRequest none;
    for (const TBoxRow& row : BoxTable()) {
        if (!Names(row.Names, aClassName)) continue;
        load.ServerList = load.Clients->GetAllObjectByMethodName(QLatin1String(row.Method), aClassName, ArgValues(row.Args, none));
        load.HasList = load.ServerList != nullptr;
        FillEntries(load);
        return load;
    }
    load.ServerList = load.Clients->GetAllObjectByDescription(aText, aClassName);
    load.HasList = load.ServerList != nullptr;
    FillEntries(load);
    return load;
}

// --- The check of the tables ------------------------------------------------------------

namespace {

// Compares one planned call with the registered client and sends nothing. It stops at the first
// level that fails, client, operation or parameters, so a call adds one problem at most.
void CheckCall(QStringList& aProblems, const QString& aWhere, const QString& aClassName, const QString& aMethod,
               const std::vector<TDBArgKind>& aKinds) {
    const QString clientName = TSmallSearchClients::ClientNameOf(aClassName);
    const TDBClientClass* cls = clientName.isEmpty() ? nullptr : TDBClientRegistry::Find(clientName);
    if (!cls) {
        aProblems << QStringLiteral("%1: a classe %2 não tem cliente de dados").arg(aWhere, aClassName);
        return;
    }
    const TDBClientOp* op = cls->FindOp(aMethod);
    if (!op) {
        aProblems << QStringLiteral("%1: %2 não tem a operação %3").arg(aWhere, clientName, aMethod);
        return;
    }
    // The sizes are compared first, and fits is part of the loop condition, so the index stays
    // inside both vectors.
    bool fits = op->Params.size() == aKinds.size();
    for (std::size_t i = 0; fits && i < aKinds.size(); ++i) {
        const TDBArgKind want = op->Params[i].Kind;
        // A 32-bit value may go to a 64-bit parameter because it always fits; the other direction
        // is reported.
        fits = want == aKinds[i] || (aKinds[i] == TDBArgKind::Int32 && want == TDBArgKind::Int64);
    }
    if (!fits)
        aProblems << QStringLiteral("%1: %2.%3 recebe %4 argumentos de outro tipo ou número (espera %5)")
                         .arg(aWhere, clientName, aMethod)
                         .arg(aKinds.size())
                         .arg(op->Params.size());
}

std::vector<TDBArgKind> Kinds(const std::vector<TArg>& aArgs) {
    std::vector<TDBArgKind> kinds;
    for (TArg a : aArgs) kinds.push_back(ArgKind(a));
    return kinds;
}

}  // namespace

// Lists the client operations the tables lead to, without calling them. The entity operations, the
// description searches and the code searches are written out by hand, so a change of those calls
// in the load functions must be repeated here. The same call can appear twice: GetAll of TBank
// comes from both tables.
QList<TViewModelSmallSearch::TTableCall> TViewModelSmallSearch::TableCalls() {
    QList<TTableCall> calls;
    auto add = [&calls](const QString& aWhere, const QString& aClassName, const QString& aOp) {
        calls.append({aWhere, TSmallSearchClients::ClientNameOf(aClassName), aOp});
    };
    for (const QString& name : TSmallSearchClients::ClassNames())
        if (name != QLatin1String("TBrevoListItem")) add(name, name, QStringLiteral("Get"));
    for (const TLoadRow& row : LoadTable())
        for (const char* n : row.Names) {
            const QString name = QLatin1String(n);
            const QString callClass = row.CallClass ? QString::fromLatin1(row.CallClass) : name;
            add(name, callClass, QLatin1String(row.Method));
            if (row.AltMethod) add(name, callClass, QLatin1String(row.AltMethod));
            // Clubs are also read by description when the id is None or All, an operation that the
            // table row does not name.
            if (row.Special == TSpecial::Clubs) add(name, callClass, QStringLiteral("GetByDescription"));
        }
    add(QStringLiteral("TEntityView"), QStringLiteral("TEntityView"), QStringLiteral("GetAllEntityViewByEntityType"));
    add(QStringLiteral("TEntityViewCalendar"), QStringLiteral("TEntityView"), QStringLiteral("GetAllEntityViewByEntityTypeCalendar"));
    for (const TBoxRow& row : BoxTable())
        for (const char* n : row.Names) add(QLatin1String(n), QLatin1String(n), QLatin1String(row.Method));
    for (const QString& name : TSmallSearchClients::ClassNames()) {
        // Classes with a load row do not reach the fallback in LoadSmallSearch, so no description
        // search is listed for them here.
        if (FindLoadRow(name) || name == QLatin1String("TBrevoListItem") || name == QLatin1String("TEntityView")) continue;
        add(name, name, QStringLiteral("GetByDescription"));
    }
    for (const char* name : {"TProduct", "TOthProd", "TPerProd"}) add(QLatin1String(name), QLatin1String(name), QStringLiteral("GetByCode"));
    return calls;
}

// Returns one text for each mismatch. It works on the registry and on newly created model objects,
// and goes on after a problem so that one run shows them all.
QStringList TViewModelSmallSearch::CheckTables() {
    QStringList problems;
    // Every class name has its client, and every client but the mailing
    // lists' reads one record by id.
    for (const QString& name : TSmallSearchClients::ClassNames()) {
        const QString clientName = TSmallSearchClients::ClientNameOf(name);
        const TDBClientClass* cls = TDBClientRegistry::Find(clientName);
        if (!cls) {
            problems << QStringLiteral("%1: não existe o cliente de dados %2").arg(name, clientName);
            // Without a client there is no operation left to look at, so the next class follows.
            continue;
        }
        if (name == QLatin1String("TBrevoListItem")) continue;
        const TDBClientOp* get = cls->FindOp(QStringLiteral("Get"));
        if (!get) {
            problems << QStringLiteral("%1: %2 não tem a operação Get").arg(name, clientName);
            continue;
        }
        // The count is tested before Params[0] is read, which would be out of bounds on an empty
        // list. An id alone or an id with two flags fits; an id followed by a second number does
        // not.
        bool fits = get->Params.size() >= 1 && get->Params.size() <= 3 &&
                    (get->Params[0].Kind == TDBArgKind::Int32 || get->Params[0].Kind == TDBArgKind::Int64);
        for (std::size_t i = 1; fits && i < get->Params.size(); ++i) fits = get->Params[i].Kind == TDBArgKind::Boolean;
        if (!fits) problems << QStringLiteral("%1: %2.Get não recebe o id com 0 a 2 indicadores").arg(name, clientName);
    }
    // The popup's load table.
    for (const TLoadRow& row : LoadTable()) {
        for (const char* n : row.Names) {
            const QString name = QLatin1String(n);
            const QString callClass = row.CallClass ? QString::fromLatin1(row.CallClass) : name;
            CheckCall(problems, name, callClass, QLatin1String(row.Method), Kinds(row.Args));
            // The alternative is tested with its own arguments, as LoadSmallSearch never mixes
            // them with those of the main operation.
            if (row.AltMethod) CheckCall(problems, name, callClass, QLatin1String(row.AltMethod), Kinds(row.AltArgs));
            if (row.Special == TSpecial::Clubs)
                CheckCall(problems, name, callClass, QStringLiteral("GetByDescription"), {TDBArgKind::String});
            // The same condition under which AddExtraRows builds a row, so the class and fields
            // are checked exactly where they can be used.
            if (row.ExtraClass && row.ExtraRows > 0) {
                const QString extraClass = *row.ExtraClass ? QString::fromLatin1(row.ExtraClass) : name;
                // A real object is created because the property lookup works on an instance; this
                // also proves that the class can be created.
                std::unique_ptr<TDBObject> object = NewModelObject(extraClass);
                if (!object) {
                    problems << QStringLiteral("%1: a linha extra é da classe %2, que não existe").arg(name, extraClass);
                    continue;
                }
                QStringList fields;
                for (const char* f : row.ExtraFields) fields << QLatin1String(f);
                // AddExtraRows sets this field by name too, although it is not in ExtraFields.
                if (row.ExtraEnabled) fields << QStringLiteral("Enabled");
                for (const QString& f : fields)
                    if (!TSysRTTI::FindProperty(object.get(), f))
                        problems << QStringLiteral("%1: a classe %2 não tem o campo %3").arg(name, extraClass, f);
            }
        }
    }
    CheckCall(problems, QStringLiteral("TEntityView"), QStringLiteral("TEntityView"),
              QStringLiteral("GetAllEntityViewByEntityType"), {TDBArgKind::Boolean, TDBArgKind::List});
    CheckCall(problems, QStringLiteral("TEntityViewCalendar"), QStringLiteral("TEntityView"),
              QStringLiteral("GetAllEntityViewByEntityTypeCalendar"), {TDBArgKind::List});
    // The search box's own lists.
    for (const TBoxRow& row : BoxTable())
        for (const char* n : row.Names)
            CheckCall(problems, QLatin1String(n), QLatin1String(n), QLatin1String(row.Method), Kinds(row.Args));
    // Kinds without a row of their own are read by description, and the
    // search box reads products by code.
    for (const QString& name : TSmallSearchClients::ClassNames()) {
        // People are listed by entity type, the mailing lists by club.
        if (FindLoadRow(name) || name == QLatin1String("TBrevoListItem") || name == QLatin1String("TEntityView")) continue;
        CheckCall(problems, name, name, QStringLiteral("GetByDescription"), {TDBArgKind::String});
    }
    for (const char* name : {"TProduct", "TOthProd", "TPerProd"})
        CheckCall(problems, QLatin1String(name), QLatin1String(name), QStringLiteral("GetByCode"),
                  {TDBArgKind::String, TDBArgKind::Boolean});
    // Every enumeration name has its list, but the two that have none.
    const QStringList lists = EnumTableNames();
    // Checks one direction only: a routed name must have a list, while a list without a route goes
    // unreported.
    for (const QString& name : SmallSearchEnumNames())
        if (!lists.contains(name)) problems << QStringLiteral("%1: não há lista de valores").arg(name);
    // TPlan and TPaySet have no list, so their two texts are in the result even when everything
    // else fits.
    return problems;
}
