// The value lists the lookups offer for enumerations, by class name: the
// rows in the order a picker shows them, each an id with its text. Texts come
// from the enumeration translator at the time of the call, except where a
// list has texts of its own.

#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "ViewModel.SmallSearch.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using TRows = std::vector<std::pair<int, QString>>;
using TBuild = std::function<void(TRows&)>;

// One value list under one or more names, with the function that produces its rows. Build appends
// to the vector it receives and must not clear it, because Then runs two builders one after the
// other on the same vector.
struct TEnumListDef {
    // The pointers are kept without copying the text, so a name has to be a string literal or
    // something else that lives as long as the static table.
    std::vector<const char*> Names;
    TBuild Build;
};

// Rows with the translator's texts of E for these values, in this order.
template <typename E>
TBuild Tr(std::initializer_list<int> aIds) {
    // The values are copied because the array behind an initializer_list dies with the expression
    // that made it, while the returned function runs much later.
    std::vector<int> ids(aIds);
    return [ids](TRows& aRows) {
        // The cast accepts whatever int it is given, so the compiler does not notice an id that E
        // lacks.
        for (int id : ids) aRows.emplace_back(id, TEnumTranslator::Translate(static_cast<E>(id)));
    };
}

// Rows with texts of their own.
TBuild Own(std::initializer_list<std::pair<int, const char16_t*>> aRows) {
    // These texts are turned into QStrings once, when the table is set up, so unlike the rows of
    // Tr they are the same at each call.
    std::vector<std::pair<int, QString>> rows;
    for (const auto& [id, text] : aRows) rows.emplace_back(id, QString::fromUtf16(text));
    // Rows go in at the end, which lets Then place them before or after those of another builder.
    return [rows](TRows& aRows) { aRows.insert(aRows.end(), rows.begin(), rows.end()); };
}

// Does what Tr does but leaves the text to aText, for translator calls that need a second argument
// or one that depends on the id. aText runs each time the list is built, not when the table is
// made, so what it captures must be held by value.
TBuild Each(std::initializer_list<int> aIds, std::function<QString(int)> aText) {
    std::vector<int> ids(aIds);
    return [ids, aText](TRows& aRows) {
        for (int id : ids) aRows.emplace_back(id, aText(id));
    };
}

// Joins two builders into one whose rows are those of aFirst followed by those of aSecond. Both
// are captured by copy, so the result does not depend on the arguments living on.
TBuild Then(TBuild aFirst, TBuild aSecond) {
    return [aFirst, aSecond](TRows& aRows) {
        aFirst(aRows);
        aSecond(aRows);
    };
}

// Entity types with the translator's singular or plural text. The flag holds for the whole list;
// TEntityTypeFilterForCalendar is the one that asks for the plural.
TBuild EntityTypes(std::initializer_list<int> aIds, bool aInPlural = false) {
    return Each(aIds, [aInPlural](int id) { return TEnumTranslator::Translate(static_cast<TEntityType>(id), aInPlural); });
}

// The table is built on first use and kept until the process ends. It stores builders rather than
// finished rows, so the translator is asked again at each GetAllEnumTable. Entries are searched
// from the top, and their order otherwise shows only in EnumTableNames.
const std::vector<TEnumListDef>& Lists() {
    static const std::vector<TEnumListDef> lists = [] {
        std::vector<TEnumListDef> l;
        // A name added here is reached by LoadSmallSearch only if it also stands in kEnumNames.
        // CheckTables reports a name routed there without a list here, but not a list here that
        // lacks a route.
        auto add = [&l](std::vector<const char*> aNames, TBuild aBuild) { l.push_back({std::move(aNames), std::move(aBuild)}); };

        // The pairs stand in display order, not id order: "P - Produtos" with id 1 comes before "S
        // - Serviços" with id 0.
        add({"TProdTyp"}, Own({{1, u"P - Produtos"}, {0, u"S - Serviços"}, {2, u"O - Outros"}, {3, u"I - Impostos/taxas"}}));
        add({"TAccType"}, Own({{0, u"Não permite entradas"}, {1, u"Por dia"}, {2, u"Por semana"}, {3, u"Por mês"}, {4, u"Livre"}}));
        // The ids are those of TAccType; just the text of id 0 differs, speaking of bookings
        // instead of entries.
        add({"TAccTypeC"}, Own({{0, u"Não permite reservas"}, {1, u"Por dia"}, {2, u"Por semana"}, {3, u"Por mês"}, {4, u"Livre"}}));
        add({"TPackType"}, Tr<TPackType>({0, 1}));
        add({"TWorkoutType"}, Tr<TWorkoutType>({4, 5, 1, 2, 3}));
        add({"TMuscleGroup"}, Tr<TMuscleGroup>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        // Several pickers share one enumeration: this list offers 0, 1, 3, 2, the Extra one adds 4
        // and 5 among them, and the Wkt one leaves 0 out. The assessment lists follow the same
        // pattern, as do the TNutPlan and TNutAsst lists, where Search takes the place of Wkt.
        add({"TWorkoutAssignedMbr"}, Tr<TWorkoutAssigned>({0, 1, 3, 2}));
        add({"TWorkoutAssignedMbrExtra"}, Tr<TWorkoutAssigned>({0, 1, 4, 3, 2, 5}));
        add({"TAssessmentAssignedMbr"}, Tr<TAssessmentAssigned>({0, 1, 3, 2}));
        add({"TAssessmentAssignedMbrExtra"}, Tr<TAssessmentAssigned>({0, 1, 4, 3, 2, 5}));
        add({"TWorkoutAssignedWkt"}, Tr<TWorkoutAssigned>({1, 3, 2}));
        add({"TAssessmentAssignedWkt"}, Tr<TAssessmentAssigned>({1, 3, 2}));
        add({"TFBMMethods"}, Tr<TFBMMethods>({0, 1, 2, 3}));
        add({"TMHRMethods"}, Tr<TMHRMethods>({0, 1, 2, 3, 4, 5}));
        add({"TVO2Methods"}, Tr<TVO2Methods>({0, 1, 2, 3, 4}));
        add({"TFlexMethods"}, Tr<TFlexMethods>({0, 1}));
        add({"TFitnessLevel"}, Tr<TFitnessLevel>({0, 1, 2, 3}));
        add({"TBooleanAnswer"}, Tr<TBooleanAnswer>({2, 1, 0}));
        add({"TTargetGoals"}, Tr<TTargetGoals>({0, 1, 2, 3, 4, 5}));
        add({"TEventFrequency"}, Tr<TEventFrequency>({0, 1, 2, 3, 4}));
        add({"TEventType"}, Tr<TEventType>({0, 10, 1, 11, 3, 9, 5, 4, 2, 6}));
        // Offers id 8 alone, a value the TEventType list above does not contain.
        add({"TEventTypeAvailable"}, Tr<TEventType>({8}));
        add({"TEventStatus"}, Tr<TEventStatus>({0, 2, 3, 4, 5, 1}));
        add({"TWorkoutBasedOn"}, Tr<TWorkoutBasedOn>({0, 1, 2}));
        add({"TProspectStage"}, Tr<TProspectStage>({0, 4, 1, 2, 5, 6, 3}));
        add({"TEntityAction"}, Tr<TEntityAction>({5, 3, 1, 2, 4, 6, 7}));
        add({"TDirectDebitBill"}, Tr<TDirectDebitBill>({0, 1}));
        add({"TSearchColumnForCustom"}, Tr<TSearchColumnForCustom>({0, 3, 4, 5, 6, 7, 8}));
        add({"TNutPlanAssigned"}, Tr<TNutPlanAssigned>({0, 1, 3, 2}));
        add({"TNutPlanAssignedExtra"}, Tr<TNutPlanAssigned>({0, 1, 4, 3, 2, 5}));
        add({"TNutAsstAssigned"}, Tr<TNutAsstAssigned>({0, 1, 3, 2}));
        add({"TNutAsstAssignedExtra"}, Tr<TNutAsstAssigned>({0, 1, 4, 3, 2, 5}));
        add({"TNutPlanAssignedSearch"}, Tr<TNutPlanAssigned>({1, 3, 2}));
        add({"TNutAsstAssignedSearch"}, Tr<TNutAsstAssigned>({1, 3, 2}));
        add({"TBowelFunction"}, Tr<TBowelFunction>({0, 1, 2, 3, 4}));
        add({"TSleepQuality"}, Tr<TSleepQuality>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        add({"TPhysicalActivity"}, Tr<TPhysicalActivity>({0, 1, 2, 3, 4, 5}));
        add({"THumanRace"}, Tr<THumanRace>({0, 1, 2, 3}));
        add({"TWaterIntake"}, Tr<TWaterIntake>({0, 1, 2, 3, 4, 5, 6, 7}));
        // Three names lead to the same builder, so a change to these ids changes all three
        // pickers.
        add({"TPregnant", "TSmoker", "TDrinkAlcohol"}, Tr<TAnswerYesNoNone>({0, 1, 2}));
        add({"TEventStopRepeat"}, Tr<TEventStopRepeat>({0, 1}));
        add({"TEnrolledInClass"}, Tr<TEnrolledInClass>({0, 1, 2}));
        add({"TTicketType"}, Tr<TTicketType>({0, 1, 2, 3}));
        add({"TPeriodMonthDashboard"}, Tr<TPeriodMonthDashboard>({0, 1, 2}));
        add({"TSessioXDateFilter"}, Tr<TSessioXDateFilter>({0, 1, 2}));
        add({"TPeriodYearDashboardClients"}, Tr<TPeriodYearDashboardClients>({0, 1}));
        add({"TPeriodYearDashboard"}, Tr<TPeriodYearDashboard>({0, 1, 2}));
        add({"TDashboardAccesses"}, Tr<TDashboardAccesses>({0, 1}));
        // Each is needed because this translator call also takes a description form. Id 1 is put
        // last, so the picker starts at 2 and runs to 7 before it.
        add({"TDayOfWeekX"}, Each({2, 3, 4, 5, 6, 7, 1}, [](int id) {
                return TEnumTranslator::Translate(static_cast<TDayOfWeekX>(id), TDayOfWeekDesc::dowdNormal);
            }));
        add({"TAccReqMoveFilter"}, Tr<TAccReqMoveFilter>({0, 1, 2, 3, 4, 5}));
        add({"TEntityType"}, EntityTypes({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        add({"TEntityTypeForAccess"}, EntityTypes({0, 4, 5, 6, 7, 8}));
        add({"TMemberStatus"}, Tr<TMemberStatus>({1, 3, 4}));
        add({"TModuleId"}, Tr<TModuleId>({0, 2, 6, 10, 16, 17, 18, 19, 20}));
        add({"TULoginMessage"}, Tr<TULoginMessage>({0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
        add({"TTaskType"}, Tr<TTaskType>({0, 12, 1, 2, 13, 3, 15, 14, 5, 6, 7, 8, 10, 11}));
        add({"TTaskStatusX"}, Tr<TTaskStatusX>({0, 1}));
        add({"TTaskXStatus"}, Tr<TTaskXStatus>({0, 3, 2, 1}));
        // A narrower choice of the values of TTaskXStatus: 0 and 3 are left out here, and 2 is
        // left out of the dashboard list below.
        add({"TTaskXStatusForMassiveChange"}, Tr<TTaskXStatus>({2, 1}));
        add({"TTaskXStatusForDashboardTaskType"}, Tr<TTaskXStatus>({0, 3, 1}));
        add({"TTaskStatusFilter"}, Tr<TTaskStatusFilter>({200, 201, 0, 1, 100, 101}));
        add({"TMailingSt"}, Tr<TMailingSt>({0, 1, 2, 3, 4, 5, 6}));
        add({"TProductCategory"}, Tr<TProductCategory>({0, 1}));
        add({"TEntityFilter"}, Tr<TEntityFilter>({0, 1, 2, 3, 4}));
        add({"TTags"}, Tr<TTags>({0, 1}));
        add({"TFilterPerPayDate"}, Tr<TFilterPerPayDate>({0, 1, 2}));
        add({"TGroupColumnsPenProd"}, Tr<TGroupColumnsPenProd>({0, 1}));
        add({"TGroupColumnsDashboardQuotas"}, Tr<TGroupColumnsDashboardQuotas>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        add({"TGroupColumnsDashboardSalesDetail"}, Tr<TGroupColumnsDashboardSalesDetail>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        add({"TGroupColumnsDashboardSalesPayMechDetail"}, Tr<TGroupColumnsDashboardSalesPayMechDetail>({0, 1}));
        add({"TPPStateDashboard"}, Tr<TPPState>({0, 1, 2, 3}));
        add({"TExportType"}, Tr<TExportType>({0, 3, 4, 1, 2}));
        add({"TTypeContacts"}, Tr<TTypeContacts>({1, 0}));
        // The quoted name and the enumeration differ by one letter, TMemberStatusFilter against
        // TMembersStatusFilter. Callers look the list up by the quoted text, so changing it to
        // match the type would make their lookups come back empty.
        add({"TMemberStatusFilter"}, Tr<TMembersStatusFilter>({7, 3, 4, 5, 8}));
        add({"TGroupByMemberStatusDashboard"}, Tr<TGroupByMemberStatusDashboard>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
        add({"TGroupColumnsDashboardClientsMemberStatus"},
            Tr<TGroupColumnsDashboardClientsMemberStatus>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        add({"TGroupColumnsDashboardAccReqWeekAverage"}, Tr<TGroupColumnsDashboardAccReqWeekAverage>({0, 1}));
        add({"TSessioXAssigned"}, Tr<TSessioXAssigned>({0, 1}));
        add({"TSchClasType"}, Tr<TSchClasType>({0, 1}));
        add({"TSessioXStateFilter"}, Tr<TSessioXStateFilter>({0, 1, 2, 3, 4, 5}));
        add({"TSessioXAdhesionsFilter"}, Tr<TSessioXAdhesionsFilter>({0, 1}));
        add({"TSessioXStatus"}, Tr<TSessioXStatus>({0, 1}));
        add({"TNotifTpForDashBoard"}, Tr<TNotifTp>({5, 6}));
        add({"TDebItmDStatus"}, Tr<TDebItmDStatus>({1, 0}));
        add({"TBlockType"}, Tr<TBlockType>({0, 1, 2}));
        // The same enumeration as TBlockType without id 0.
        add({"TBlockTypeCRUD"}, Tr<TBlockType>({1, 2}));
        add({"TBlock"}, Tr<TBlock>({0, 1, 2}));
        add({"TSelectViewDashboardTaskX", "TDashboardTaskXDate"}, Tr<TDashboardTaskXDate>({0, 1, 2}));
        add({"TSelectViewDashboardGroupClasses"}, Tr<TSelectViewDashboardGroupClasses>({0, 1}));
        add({"TGroupColumnsDashboardTaskXDetail"}, Tr<TGroupColumnsDashboardTaskXDetail>({0, 1, 2, 3}));
        add({"TSelectViewDashboardEvaluationPlan"}, Tr<TSelectViewDashboardEvaluationPlan>({0, 1}));
        add({"TSelectViewDashboardProspects"}, Tr<TSelectViewDashboardProspects>({0, 1}));
        add({"TStNotif"}, Tr<TStNotif>({0, 1, 2, 3}));
        add({"TPenProdStatus"}, Tr<TPenProdStatus>({0, 1, 2}));
        add({"TPeriodWeekDashboard"}, Tr<TPeriodWeekDashboard>({0, 1, 2}));
        add({"TPeriodDayDashboard"}, Tr<TPeriodDayDashboard>({0, 1, 2}));
        add({"TSelectViewDashboardClients"}, Tr<TSelectViewDashboardClients>({0, 1, 2, 3}));
        add({"TShowPhoneValidContact"}, Tr<TShowPhoneValidContact>({1, 0}));
        add({"TSalesDashboardPeriodType"}, Tr<TSalesDashboardPeriodType>({0, 1}));
        // Both names get entity types 4, 5 and 6 in the singular.
        add({"TSalesDashboardEntityType", "TNPSDashboardEntityType"}, EntityTypes({4, 5, 6}));
        add({"TSalesDashboardProdGrpType"}, Tr<TSalesDashboardProdGrpType>({0, 1}));
        add({"TPTSessionsView"}, Tr<TPTSessionsView>({0, 1, 2}));
        add({"TTypeStaff"}, Tr<TTypeStaff>({0, 1, 2, 3}));
        // The flag given to the translator depends on the row: it is true for id 0 and false for
        // 1, 2 and 3.
        add({"TTypeStaffWithMember"}, Each({0, 1, 2, 3}, [](int id) {
                return TEnumTranslator::Translate(static_cast<TTypeStaff>(id), id == 0);
            }));
        // Id 1 gets a text of its own that joins two states in one choice, while 2 and 3 take the
        // translator's. The picker shows them as 1, 2, 3.
        add({"TATSeriesStatusForFilter"},
            Then(Own({{1, u"Ativa + Pendente"}}), Each({2, 3}, [](int id) {
                     return TEnumTranslator::Translate(static_cast<TATSeriesStatus>(id), true);
                 })));
        add({"TCronAction"}, Tr<TCronAction>({1, 3, 4}));
        add({"TPayDayDef"}, Tr<TPayDayDef>({0, 1, 2}));
        add({"TMBPayStatus"}, Tr<TMBPayStatus>({0, 1, 2, 3, 4}));
        add({"TTaxCode"}, Each({0, 1, 2, 3, 4}, [](int id) { return TEnumTranslator::Translate(static_cast<TTaxCode>(id), true); }));
        add({"TTaxRegionId"},
            Each({0, 1, 2}, [](int id) { return TEnumTranslator::Translate(static_cast<TTaxRegionId>(id), true); }));
        add({"TProspecStatusForImport"}, Own({{0, u"Ganho"}, {1, u"Perdido"}, {2, u"Novo"}, {3, u"Contactar"}, {4, u"Agendado"},
                                              {5, u"Adormecido"}, {6, u"Pendente"}, {7, u"A Negociar"}, {8, u"Lista Espera"}}));
        add({"TEntityTypeForCalendar"}, EntityTypes({0, 2}));
        add({"TSearchColumnForProspec"}, Tr<TSearchColumnForProspec>({4, 1, 2, 3}));
        // The first row is not an entity type; its large negative id keeps it apart from the types
        // 4 to 8 that follow, so whoever reads the chosen id must handle it separately.
        add({"TEntityTypeFilterForCalendar"}, Then(Own({{-9999997, u"Sem responsável"}}), EntityTypes({4, 5, 6, 7, 8}, true)));
        add({"TEventCategory"}, Tr<TEventCategory>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 17}));
        // Stops at 14, so 15, 16 and 17 are offered by TEventCategory but not here. Neither list
        // has 11 or 13.
        add({"TEventCategoryForCrud"}, Tr<TEventCategory>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}));
        add({"TGroupColumnsDashboardProspectDetail"}, Tr<TGroupColumnsDashboardProspectDetail>({0, 1, 2, 3, 4, 5}));
        add({"THotLead"}, Tr<THotLead>({0, 1, 2, 3}));
        add({"TProspectDate"}, Tr<TProspectDate>({1, 4, 2, 3}));
        // Ids are the enumeration's own values, not positions: the sixth row has id 120, so a row
        // index must not be used as the id.
        add({"TEventAdvanceNotify"}, Tr<TEventAdvanceNotify>({0, 5, 15, 30, 60, 120, 1440}));
        add({"TCronEnabled"}, Tr<TCronEnabled>({0, 1, 2, 3}));
        // The levels are shown from 3 down to 1.
        add({"TNPSLevel"}, Each({3, 2, 1}, [](int id) { return TEnumTranslator::Translate(static_cast<TNPSLevel>(id), true); }));
        add({"TGroupColumnsDashboardNPSDetail"}, Tr<TGroupColumnsDashboardNPSDetail>({0, 4, 1, 3, 2}));
        add({"TClassAdvancePriority"}, Own({{0, u"Normal"}, {1, u"Prioritária"}}));
        add({"TMBPayType"}, Tr<TMBPayType>({0, 1}));
        add({"TSessioXGroupColumns"}, Tr<TSessioXGroupColumns>({0, 1, 2, 3, 4, 5, 6, 7}));
        add({"TEnt_ProSessionGroupColumns"}, Tr<TEnt_ProSessionGroupColumns>({0, 1, 2, 3, 4}));
        add({"TDeviceProtocol"}, Tr<TDeviceProtocol>({1}));
        add({"TDataCardConv"}, Own({{0, u"None"}, {1, u"DecToHex"}, {2, u"HexToDec"}}));
        add({"TValidAccess"}, Own({{0, u"Nunca"}, {1, u"Sempre"}, {2, u"Acesso Ok"}}));
        add({"TCloseType"}, Tr<TCloseType>({0, 1, 2, 3, 4, 5}));
        add({"TCloseDaySchedule"}, Tr<TCloseDaySchedule>({0, 1}));
        add({"TTypeSource"}, Tr<TTypeSource>({0, 1, 2, 3}));
        // Negative ids are ordinary values here, so a test such as "id below zero means nothing
        // chosen" would lose a row. TCurrentAccount and TAccountMovement use the same three ids,
        // each in another order.
        add({"TMoveStock"}, Tr<TMoveStock>({-1, 0, 1}));
        add({"TCurrentAccount"}, Tr<TCurrentAccount>({0, -1, 1}));
        add({"TPaymentType"}, Tr<TPaymentType>({0, 1}));
        add({"TAccountMovement"}, Tr<TAccountMovement>({0, 1, -1}));
        add({"TCostPriceType"}, Tr<TCostPriceType>({0, 1, 2}));
        add({"TSourceBilling"},
            Each({0, 1, 2, 3}, [](int id) { return TEnumTranslator::Translate(static_cast<TSourceBilling>(id), true); }));
        // This list and the two below split the ids without overlap: 0 to 9 here, 10 to 14 for the
        // movements of goods and 15 to 28 for the working documents. Each range is cast to an
        // enumeration of its own, so an id moved between lists also needs the other cast.
        add({"TSalesTypeSales"}, Each({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, [](int id) {
                return TEnumTranslator::Translate(static_cast<TSalesTypeSales>(id), true);
            }));
        add({"TSalesTypeMovementsOfGoods"}, Each({10, 11, 12, 13, 14}, [](int id) {
                return TEnumTranslator::Translate(static_cast<TSalesTypeMovementsOfGoods>(id), true);
            }));
        add({"TSalesTypeWorkingDocuments"}, Each({15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, [](int id) {
                return TEnumTranslator::Translate(static_cast<TSalesTypeWorkingDocuments>(id), true);
            }));
        add({"TUnitPriceType"}, Tr<TUnitPriceType>({0, 1}));
        add({"TBoolean"}, Tr<TBoolean>({1, 0}));
        add({"TClassMemberAbsent"}, Tr<TClassMemberAbsent>({0, 1, 2, 3}));
        add({"TObjectiveAI"}, Tr<TObjectiveAI>({0, 1, 2, 3, 4, 5}));
        add({"TFitnessLevelAI"}, Tr<TFitnessLevelAI>({0, 1, 2, 3}));
        add({"TWktTyp"}, Own({{-9999999, u"Todos"}, {4, u"Treino funcional"}, {5, u"Treino terapêutico"}, {1, u"Cardio"},
                              {2, u"Musculação"}, {3, u"Alongamento"}}));
        add({"TMuscGrp"}, Own({{-9999999, u"Todos"}, {0, u"Corpo todo"}, {1, u"Ombros"}, {2, u"Costas"}, {3, u"Peito"},
                               {4, u"Abdominal"}, {5, u"Braços"}, {6, u"Pernas"}, {7, u"Glúteos"}, {8, u"Compostos"}}));
        return l;
    }();
    return lists;
}

}  // namespace

// Finds the list by an exact, case-sensitive name and builds new row objects that the returned
// list owns. An unknown name gives an empty result rather than an error, so a caller cannot tell
// it from a list without rows.
TEnumList TViewModelSmallSearch::GetAllEnumTable(const QString& aClassName) {
    TEnumList result;
    for (const TEnumListDef& list : Lists()) {
        bool named = false;
        for (const char* name : list.Names) named = named || aClassName == QLatin1String(name);
        if (!named) continue;
        TRows rows;
        // The builder runs now, so translated texts are those in force at this call.
        list.Build(rows);
        // Each row carries the name that was asked for, not the first name of the entry: rows
        // asked for as "TSmoker" say "TSmoker" although "TPregnant" shares the list.
        for (auto& [id, text] : rows) result.push_back(std::make_unique<TEnumForBinding>(id, text, QString(), aClassName));
        // The first match ends the search, so a name entered twice in the table would keep using
        // its earlier list.
        break;
    }
    return result;
}

// Gives one item for each name rather than for each list, so the entry shared by TPregnant,
// TSmoker and TDrinkAlcohol adds three. CheckTables holds the routed names against this result.
QStringList TViewModelSmallSearch::EnumTableNames() {
    QStringList names;
    for (const TEnumListDef& list : Lists())
        for (const char* name : list.Names) names << QString::fromLatin1(name);
    return names;
}
