#include "Enum.Translator.h"

#include <gtest/gtest.h>

namespace {

template <typename E>
E OutOfRange() {
    return static_cast<E>(EnumCount<E>());
}

template <typename E>
int CountWithoutText() {
    int n = 0;
    for (int i = 0; i < EnumCount<E>(); ++i)
        if (TEnumTranslator::Translate(static_cast<E>(i)).isEmpty()) ++n;
    return n;
}

struct Case {
    const char* What;
    QString Actual;
    const char* Expected;
};

void Check(std::initializer_list<Case> aCases) {
    for (const Case& c : aCases) EXPECT_EQ(c.Actual, QString::fromUtf8(c.Expected)) << c.What;
}

using T = TEnumTranslator;

TEST(EnumTranslator, SingleFormTexts) {
    Check({
        {"pmtDD reads like pmtTB", T::Translate(TPayMcTy::pmtDD), "TB"},
        {"pmtTR", T::Translate(TPayMcTy::pmtTR), "TR"},
        {"ctkMember", T::Translate(TConfirmedTicket::ctkMember), "Não confirmado"},
        {"ctkStaff", T::Translate(TConfirmedTicket::ctkStaff), "Confirmado"},
        {"ctkMemberAndStaff", T::Translate(TConfirmedTicket::ctkMemberAndStaff), "Confirmado"},
        {"sdfScheduling", T::Translate(TSessioXDateFilter::sdfScheduling), "Início da Quota"},
        {"sgcDateScheduling", T::Translate(TSessioXGroupColumns::sgcDateScheduling), "Início da Quota"},
        {"epsgcDateScheduling", T::Translate(TEnt_ProSessionGroupColumns::epsgcDateScheduling), "Início da Quota"},
        {"stfpHotLeadId", T::Translate(TSortTypeForProspec::stfpHotLeadId), "Contacto \"Quente\""},
        {"gcdpdHotLead", T::Translate(TGroupColumnsDashboardProspectDetail::gcdpdHotLead), "Negócio \"Quente\""},
        {"tfrhdcAverageStay", T::Translate(TFramesResumeHeaderDashboardClients::tfrhdcAverageStay),
         "Permanênvia Média"},
        {"pcRawMaterials (en dash)", T::Translate(TProductCategory::pcRawMaterials),
         "P – Matérias-primas, subsidiárias e de consumo"},
        {"inmsTwoMonths", T::Translate(TIsNewMemberStatus::inmsTwoMonths), "Menos de 2 mês"},
        {"aiClaude", T::Translate(TAIVersion::aiClaude), "claude-sonnet-4-20250514"},
        {"aiNone", T::Translate(TAIVersion::aiNone), ""},
        {"wboNone", T::Translate(TWorkoutBasedOn::wboNone), "..."},
        {"tiUpdateCancellationRisk", T::Translate(TTriggerXId::tiUpdateCancellationRisk),
         "Actualiza o risco de cancelamento do sócio/Outros"},
        {"ulmMoreThenOneDeviceActive", T::Translate(TULoginMessage::ulmMoreThenOneDeviceActive), ""},
        {"Prospec", T::Translate(TEntityTypeEnum::Prospec), ""},
        {"P5W", T::Translate(TModuleId::P5W), "Desconhecido"},
    });
    EXPECT_FALSE(T::Translate(TModuleId::R7XVantor).isEmpty());
}

TEST(EnumTranslator, ValuesWithoutTextAndOutOfRange) {
    Check({
        {"TAccMovType beyond", T::Translate(OutOfRange<TAccMovType>()), "..."},
        {"TConfirmedTicket beyond", T::Translate(OutOfRange<TConfirmedTicket>()), "..."},
        {"TProspectDate beyond", T::Translate(OutOfRange<TProspectDate>()), "..."},
        {"TProdTyp beyond", T::Translate(OutOfRange<TProdTyp>()), "P"},
        {"TProdTyp negative", T::Translate(static_cast<TProdTyp>(-1)), "P"},
        {"TGender beyond", T::Translate(OutOfRange<TGender>()), ""},
        {"TModuleId beyond", T::Translate(OutOfRange<TModuleId>()), ""},
        {"TTaxType beyond", T::Translate(OutOfRange<TTaxType>(), true), ""},
        {"TPPState beyond", T::Translate(OutOfRange<TPPState>(), true), ""},
        {"TEntityType beyond", T::Translate(OutOfRange<TEntityType>(), false, true), ""},
        {"TWorkoutAssigned beyond", T::Translate(OutOfRange<TWorkoutAssigned>(), true, true), ""},
        {"TTypeStaff beyond", T::Translate(OutOfRange<TTypeStaff>(), true), ""},
        {"TDayOfWeekX beyond", T::Translate(OutOfRange<TDayOfWeekX>()), ""},
        {"TDayOfWeekDesc beyond", T::Translate(TDayOfWeekX::dowMonday, OutOfRange<TDayOfWeekDesc>()), ""},
    });
    for (int v : {13, 18, 19, 20, 21, 22})
        EXPECT_TRUE(T::Translate(static_cast<TEventCategory>(v)).isEmpty()) << v;
    EXPECT_EQ(CountWithoutText<TEventCategory>(), 6);
    for (int v = 14; v <= 26; ++v) EXPECT_TRUE(T::Translate(static_cast<TTriggerXId>(v)).isEmpty()) << v;
    EXPECT_EQ(CountWithoutText<TTriggerXId>(), 13);
    EXPECT_EQ(EnumCount<TMembersStatusFilter>(), 23);
    EXPECT_EQ(CountWithoutText<TMembersStatusFilter>(), 18);
}

TEST(EnumTranslator, FormFlags) {
    Check({
        {"TtNS short", T::Translate(TTaxType::TtNS), "NS"},
        {"TtNS long", T::Translate(TTaxType::TtNS, true), "Não sujeito a IVA ou IS"},
        {"sbManual short", T::Translate(TSourceBilling::sbManual), "M"},
        {"sbRecovery short", T::Translate(TSourceBilling::sbRecovery), "M"},
        {"sbRecovery long", T::Translate(TSourceBilling::sbRecovery, true), "Documento proveniente de recuperação"},
        {"atssPending short", T::Translate(TATSeriesStatus::atssPending), "P"},
        {"atssActive short", T::Translate(TATSeriesStatus::atssActive), "A"},
        {"atssActive long", T::Translate(TATSeriesStatus::atssActive, true), "Ativa"},
        {"TrAC short", T::Translate(TTaxRegionId::TrAC), "PT-AC"},
        {"cacNone short", T::Translate(TCronAction::cacNone), ""},
        {"cacNone long", T::Translate(TCronAction::cacNone, true), "Sem ação associada"},
        {"cacEmailMarketing long", T::Translate(TCronAction::cacEmailMarketing, true), ""},
        {"ppsUnpaid plural", T::Translate(TPPState::ppsUnpaid, true), "Pendentes / Em dívida"},
        {"nftTip plural", T::Translate(TNutFeedType::nftTip, true), "Dicas"},
        {"nftRecipe", T::Translate(TNutFeedType::nftRecipe), "Receita"},
        {"npsNone plural", T::Translate(TNPSLevel::npsNone, true), "Sem classificação"},
        {"gcdsdMonth plural", T::Translate(TGroupColumnsDashboardSalesDetail::gcdsdMonth, true), "Mêses"},
        {"etMember short", T::Translate(TEntityType::etMember, false, true), "Cli."},
        {"etMember plural ignores short", T::Translate(TEntityType::etMember, true, true), "Clientes"},
        {"etStaff", T::Translate(TEntityType::etStaff), "Funcionário"},
        {"waExpiredWorkout plural", T::Translate(TWorkoutAssigned::waExpiredWorkout, true), "Expirados"},
        {"waWillExpireWorkout mobile plural", T::Translate(TWorkoutAssigned::waWillExpireWorkout, true, true),
         "A expirar (7 dias)"},
        {"waExpiredWorkoutBetweenDates mobile",
         T::Translate(TWorkoutAssigned::waExpiredWorkoutBetweenDates, false, true), "Expirado (7 dias)"},
        {"aaValidAssessment plural", T::Translate(TAssessmentAssigned::aaValidAssessment, true), "Válidas"},
        {"npaWillExpireNutPlan mobile", T::Translate(TNutPlanAssigned::npaWillExpireNutPlan, false, true), "A expirar"},
        {"npaExpiredNutPlanBetweenDates mobile plural",
         T::Translate(TNutPlanAssigned::npaExpiredNutPlanBetweenDates, true, true), "Expirados há 7 dias"},
        {"naaExpiredNutAsstBetweenDates mobile",
         T::Translate(TNutAsstAssigned::naaExpiredNutAsstBetweenDates, false, true), "Expirada há 7 dias"},
        {"ttsNone", T::Translate(TTypeStaff::ttsNone), "Sem staff atribuido"},
        {"ttsNone member", T::Translate(TTypeStaff::ttsNone, true), "Cliente"},
        {"ttsTrainer member", T::Translate(TTypeStaff::ttsTrainer, true), "Professor"},
        {"AtNone", T::Translate(TAccType::AtNone), "Não permite entradas"},
        {"AtNone class", T::Translate(TAccType::AtNone, true), "Não permite reservas"},
        {"stnUnread mobile", T::Translate(TStNotif::stnUnread, true), "Não concluídas"},
        {"stnRead mobile", T::Translate(TStNotif::stnRead, true), "Lida"},
        {"dowAllDays very long", T::Translate(TDayOfWeekX::dowAllDays, TDayOfWeekDesc::dowdVeryLong), ""},
        {"dowAllDays short", T::Translate(TDayOfWeekX::dowAllDays, TDayOfWeekDesc::dowdShort), "Todos os dias"},
        {"dowAllDays", T::Translate(TDayOfWeekX::dowAllDays), "Todos os dias"},
        {"dowMonday long", T::Translate(TDayOfWeekX::dowMonday, TDayOfWeekDesc::dowdLong), "2ª feira"},
        {"dowSaturday short", T::Translate(TDayOfWeekX::dowSaturday, TDayOfWeekDesc::dowdShort), "sáb"},
        {"dowWednesday very long", T::Translate(TDayOfWeekX::dowWednesday, TDayOfWeekDesc::dowdVeryLong),
         "quarta-feira"},
    });
}

TEST(EnumTranslator, IntegerCodes) {
    Check({
        {"member 0", T::Translate(TMemberStatus{0}), "Sem inscrição"},
        {"member 2", T::Translate(TMemberStatus{2}), "Pendente"},
        {"member 99", T::Translate(TMemberStatus{99}), "Funcionário"},
        {"member 5", T::Translate(TMemberStatus{5}), ""},
        {"task filter 201", T::Translate(TTaskStatusFilter{201}), "Concluídos"},
        {"task filter 2", T::Translate(TTaskStatusFilter{2}), ""},
        {"substate 103", T::Translate(TTaskXSubstatus{103}), "Agendado (Exp)"},
        {"substate 200", T::Translate(TTaskXSubstatus{200}), ""},
        {"contacts 0", T::Translate(TTypeContacts{0}), "Mostrar contactos inválidos"},
        {"age 0", T::Translate(TAgeGroup{0}), ""},
        {"age 5", T::Translate(TAgeGroup{5}), "65 +"},
        {"advance 120", T::Translate(TEventAdvanceNotify{120}), "2 hora antes"},
        {"advance 1440", T::Translate(TEventAdvanceNotify{1440}), "1 dia antes"},
        {"advance 10", T::Translate(TEventAdvanceNotify{10}), ""},
        {"current account -1", T::Translate(TCurrentAccount{-1}), "Crédito"},
        {"move stock -1", T::Translate(TMoveStock{-1}), "Saída"},
        {"account movement -1", T::Translate(TAccountMovement{-1}), "Débito"},
        {"account movement 2", T::Translate(TAccountMovement{2}), ""},
        {"period 30", T::Translate(TPeriodDays{30}), "30 dias"},
        {"period 14", T::Translate(TPeriodDays{14}), ""},
        {"notif 5", T::Translate(TNotifTp{5}), "Notificação enviada pelo ginásio, para o acesso de sócios"},
        {"notif 5 yes/no", T::Translate(TNotifTp{5}, true), "Sim"},
        {"notif 6 yes/no", T::Translate(TNotifTp{6}, true, true), "Não"},
        {"notif 6 short", T::Translate(TNotifTp{6}, false, true), "Sem bloqueio"},
        {"notif 10 short", T::Translate(TNotifTp{10}, false, true), "Reservas de aulas"},
        {"notif 10 yes/no", T::Translate(TNotifTp{10}, true),
         "Notificação enviada pelo ginásio, para o bloqueio reserva de aulas"},
        {"notif 7 short", T::Translate(TNotifTp{7}, false, true), "Notificação para evento"},
        {"notif 11", T::Translate(TNotifTp{11}, true, true), ""},
        {"sales 0 short", T::Translate(TSalesTypeSales{0}), "FT"},
        {"sales 9 long", T::Translate(TSalesTypeSales{9}, true), "RA - Resseguro aceite"},
        {"sales 10 is not a sales type", T::Translate(TSalesTypeSales{10}, true), ""},
        {"goods 14 long", T::Translate(TSalesTypeMovementsOfGoods{14}, true), "GD - Guia ou nota de devolução"},
        {"goods 0", T::Translate(TSalesTypeMovementsOfGoods{0}), ""},
        {"working 26 long", T::Translate(TSalesTypeWorkingDocuments{26}, true), "CS - Imputação a co-seguradoras"},
        {"working 28 short", T::Translate(TSalesTypeWorkingDocuments{28}), "RA"},
        {"working 29", T::Translate(TSalesTypeWorkingDocuments{29}), ""},
        {"permission 1050", T::Translate(TDeniedRoleUI{1050}), "Ver/Editar Automatismos"},
        {"permission 52", T::Translate(TDeniedRoleUI{52}), ""},
    });
}

TEST(EnumForBinding, ConstructorsFillTheirFields) {
    const TEnumForBinding empty;
    EXPECT_EQ(empty.Id(), 0);
    EXPECT_TRUE(empty.Description().isEmpty() && empty.IdString().isEmpty() && empty.EnumName().isEmpty());

    const TEnumForBinding two(3, "Suspenso");
    EXPECT_EQ(two.Id(), 3);
    EXPECT_EQ(two.Description(), "Suspenso");
    EXPECT_TRUE(two.IdString().isEmpty() && two.EnumName().isEmpty());

    const TEnumForBinding three(2, "Pendente", "P");
    EXPECT_EQ(three.IdString(), "P");
    EXPECT_TRUE(three.EnumName().isEmpty());

    const TEnumForBinding four(1, "Ativo", "A", "TMemberStatus");
    EXPECT_EQ(four.Id(), 1);
    EXPECT_EQ(four.Description(), "Ativo");
    EXPECT_EQ(four.IdString(), "A");
    EXPECT_EQ(four.EnumName(), "TMemberStatus");
}

}  // namespace
