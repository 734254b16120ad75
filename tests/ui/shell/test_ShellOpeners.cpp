// The openers of the main window: the permission each asks, the reuse of
// open tabs, captions and kinds, the arguments the placeholders keep, the
// record dispatchers and the member editor's details.

#include "Frame.DashboardCenter.EvaluationPlan.Details.h"
#include "Frame.DashboardCenter.PTSessions.DetailsV2.h"
#include "Frame.DashboardCenter.h"
#include "Screen.Factory.h"
#include "Frame.MyDialog.h"
#include "Frame.CalendarV2.h"
#include "Frame.Placeholder.h"
#include "Screen.Callbacks.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"
#include "ShellTestUtil.h"
#include "View.Main.R7XOffice.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class ShellOpeners : public ShellTest::ShellStandIn {
protected:
    // The base is set up first, since the window is built on what it provides. The calendar
    // setting is read before any test can flip it, so TearDown has the value to restore.
    void SetUp() override {
        ShellStandIn::SetUp();
        FNewCalendar = TSysVarSettingsVantor::GetInstance().NewCalendarEnabled();
        FWindow = std::make_unique<TViewMainR7XOffice>();
    }
    void TearDown() override {
        FWindow.reset();
        TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(FNewCalendar);
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        ShellStandIn::TearDown();
    }
    TShellWorkspace& Tabs() const { return *FWindow->Workspace(); }
    // Gives null in two cases: no container at that index, or a frame there that is not a
    // placeholder. Callers read null on an existing tab as "this screen is a built one".
    TFramePlaceholder* Placeholder(int aIndex) const {
        TScreenContainer* c = Tabs().ContainerAt(aIndex);
        return c ? qobject_cast<TFramePlaceholder*>(c->Frame()) : nullptr;
    }
    // Text of the message on show, or an empty string when none is. Asking IsInfoShown first keeps
    // the text of a dialog hidden earlier from passing as a new message.
    QString Info() const { return FWindow->IsInfoShown() ? FWindow->InfoDialog()->MessageInfo() : QString(); }
    // A fixed context for the openers that are called directly, so week arithmetic does not depend
    // on the day the tests run. For 18 March 2026 the week goes from Monday 16 to Sunday 22.
    static TMenuContext Context() {
        TMenuContext c;
        c.Now = TDateTime::EncodeDateTime(2026, 3, 18, 10, 30, 0, 0);  // a Wednesday
        c.SettingsClubId = 3;
        c.SettingsClubName = QStringLiteral("Clube Norte");
        c.NewCalendarEnabled = true;
        return c;
    }

    // Created in SetUp and released explicitly in TearDown, because leaving it to the destructor
    // would keep the window alive past the base's TearDown.
    std::unique_ptr<TViewMainR7XOffice> FWindow;
    // The calendar setting as it stood before the test, written back in TearDown.
    bool FNewCalendar = false;
};

// Each entry: what the side menu, an opener or a screen's callback asks for,
// the permission refused and granted, what must open, what its placeholder
// records, and how many tabs a second request leaves (0: not looked at).
TEST_F(ShellOpeners, EachOpenerAsksItsPermissionAndOpensItsScreen) {
    // The session entries of the table need the new calendar: with the setting off, the session
    // list callbacks open nothing, as the last test of the file checks.
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    struct TCase {
        const char* Name;
        // Called up to three times per entry: while refused, once granted, and again for the reuse
        // count. It therefore has to be repeatable and must not use up its arguments.
        std::function<void(TViewMainR7XOffice&)> Open;
        // Compared through behaviour, not read from a request: the loop denies exactly this number
        // and expects the opening to be refused.
        int Permission;
        QString Screen;
        QString Caption;
        int Kind;
        // With one tab left by the granted opening, 1 means the second request reused it and 2
        // means it added another.
        int TabsAfterTwice = 0;
        // Lines that must appear among the recorded arguments. Other recorded lines are allowed,
        // and an empty list skips the check.
        QStringList Recorded = {};
    };
    // The records are locals of the test, declared ahead of the table, because its requests and
    // lambdas take their addresses and use them until the loop ends.
    TMember member;
    member.SetId(41);
    TFAsstView assessment;
    assessment.SetId(900);
    assessment.SetMemberId(41);
    TWktView exercise;
    exercise.SetId(5);
    TNutFeed tip;
    tip.SetNutFeedTypeId(1);  // a tip: its editor names the tab after the type
    TSchCEntSubscribersDetailed row;
    // Only the start date is set here. The meal plans entry finds it again as "Filtro.StartDate:
    // 01/03/2026", which shows that the filter travels from the callback to the screen.
    TFrameFilterParams period;
    period.StartDate = TDateTime::FromDate(2026, 3, 1);
    // The callbacks are fetched from the window at each call, so a table entry holds no object of
    // its own.
    auto sales = [](TViewMainR7XOffice& w) { return w.SalesCallbacks(); };
    auto dash = [](TViewMainR7XOffice& w) { return w.DashboardCenterCallbacks(); };
    // The closure keeps just the pointer, which is enough because the entries pass string
    // literals, and those live as long as the program.
    auto menu = [](const char* aEntry) {
        return [aEntry](TViewMainR7XOffice& w) { w.MenuEntryClick(QLatin1String(aEntry)); };
    };
    // The request is built once, with the table, and copied into the closure. The refused, the
    // granted and the repeated opening of an entry thus use the same request, so a second tab
    // cannot come from a differing one.
    auto open = [](TScreenRequest aRequest) { return [aRequest](TViewMainR7XOffice& w) { w.OpenScreen(aRequest); }; };
    // The filter's own constant as text, so that the Histórico entry follows the constant if its
    // value changes.
    const QString all = QString::number(TFrameFilterParams::AllId);
    // Reading one entry: "Nova Venda" with 500 denied must leave no tab. Once granted it opens one
    // tab of kind 2 that records "OpenOnCashFlow: não", and a second click makes two. Trailing
    // spaces in captions count, as the comparison is exact: "Vendas a balcão " is the menu's sale,
    // "Vendas a balcão" the one for quotas.
    const QList<TCase> cases = {
        {"Clientes", menu("lbiMember"), 50, QStringLiteral("TFrameMemberSearch"), QStringLiteral("Pesquisa de Clientes"), 27, 1},
        {"member", [&](auto& w) { w.OpenRecord(&member, true); }, 50, QStringLiteral("TFrameMemberCRUD"), QStringLiteral("Cliente "), 2, 1},
        // A new record: a wizard of its own each time, empty.
        {"new member", menu("lbiNewMember"), 51, QStringLiteral("TFrameMemberCRUD"), QStringLiteral("Cliente "), 2, 2},
        {"Nova Venda", menu("lbiSalesShort"), 500, QStringLiteral("TFrameSalesCRUD"), QStringLiteral("Vendas a balcão "), 2, 2,
         {QStringLiteral("OpenOnCashFlow: não")}},
        {"Fluxo de Caixa", menu("lbiSalesAccMov"), 500, QStringLiteral("TFrameSalesCRUD"), QStringLiteral("Fluxo de Caixa"), 2, 2,
         {QStringLiteral("OpenOnCashFlow: sim")}},
        {"quota sale", open(TShellOpeners::SalesCRUDForQuotas(&member, {7, 8}, period.StartDate, period.StartDate)), 500,
         QStringLiteral("TFrameSalesCRUD"), QStringLiteral("Vendas a balcão"), 2, 2,
         {QStringLiteral("Customer: 41"), QStringLiteral("QuotaIds: 7, 8")}},
        {"pending-product sale", open(TShellOpeners::SalesCRUDForPendingProducts(&member, {3})), 500, QStringLiteral("TFrameSalesCRUD"),
         QStringLiteral("Vendas a balcão"), 2, 2, {QStringLiteral("PenProdIds: 3")}},
        {"Pagamentos Online", menu("lbiMBPay"), 500, QStringLiteral("TFrameMBPaySearch"), QStringLiteral("Pagamentos Online"), 9, 2},
        // Built: the documents suite checks what LockedFilters locks.
        {"Lista de Documentos", menu("lbiDocumenShort"), 510, QStringLiteral("TFrameDocumenSearch"), QStringLiteral("Lista de Documentos"), 9,
         2},
        {"sale's documents", [&](auto& w) { sales(w)->DocumenSearchShortcut(period); }, 510, QStringLiteral("TFrameDocumenSearch"),
         QStringLiteral("Lista de Documentos"), 9, 2},
        {"NPS", menu("lbiNPSDashboard"), 996, QStringLiteral("TFrameDashboardCenter"), QStringLiteral("Dashboard"), 45, 1,
         {QStringLiteral("Filtro.TabIndex: 12")}},
        {"Automatismo", menu("lbiParentCron"), 1050, QStringLiteral("TFrameCronSearchV2"), QStringLiteral("Automatismos"), 61, 1},
        {"Empresas / Outros", menu("lbiEnterpr"), 100, QStringLiteral("TFrameGenericEntitySearch"),
         QStringLiteral("Pesquisa de Empresas / Outros"), 1,
         1},
        {"Fornecedores", menu("lbiSupplie"), 860, QStringLiteral("TFrameGenericEntitySearch"), QStringLiteral("Pesquisa de Fornecedores"), 1,
         1},
        {"Débitos Diretos", menu("lbiParentSEPA"), 550, QStringLiteral("TFrameDebitSearch"), QStringLiteral("Pesquisa SEPA"), 17, 1},
        // Opened as "Processamento SEPA ", the run wizard titles its tab once loaded.
        {"new collection run", open(TShellOpeners::Debit(nullptr)), 550, QStringLiteral("TFrameDebitCRUD"), QStringLiteral("SEPA:..."), 2, 2},
        {"Documentos (compras)", menu("lbiSupplieDocs"), 850, QStringLiteral("TFrameSupplieDocSearch"), QStringLiteral("Documentos"), 9, 2},
        {"supplier document", open(TShellOpeners::SupplieDoc(nullptr)), 850, QStringLiteral("TFrameSupplieDocCRUD"),
         QStringLiteral("Doc. Fornecedor "), 2, 2},
        {"Inventário", menu("lbiInventory"), 850, QStringLiteral("TFrameInventory"), QStringLiteral("Inventário"), 62, 1},
        {"Ruturas de Stock", menu("lbiStockOuts"), 850, QStringLiteral("TFrameStockOutSearch"), QStringLiteral("Ruturas de Stock"), 63, 1},
        {"Histórico", menu("lbiMailingHistoric"), 800, QStringLiteral("TFrameMailingHistory"), QStringLiteral("Histórico"), 39, 1,
         {QStringLiteral("Filtro.EntityId: ") + all}},
        {"Créditos", menu("lbiMailingCredits"), 800, QStringLiteral("TFrameMailingCredits"), QStringLiteral("Créditos"), 38, 1,
         {QStringLiteral("MessageType: 1")}},
        {"Modelos (nutrição)", menu("lbiNutritionModelSearch"), 750, QStringLiteral("TFrameNutritionModelSearch"), QStringLiteral("Modelos"),
         35, 1},
        {"Carteira (nutrição)", menu("lbiNutrioMemberWallet"), 750, QStringLiteral("TFrameNutrioMemberWallet"),
         QStringLiteral("Carteira de Clientes"), 33, 1, {QStringLiteral("Filtro.NutrioName: Sem nutricionista")}},
        {"Avaliações Nutricionais", menu("lbiNutAsstSearch"), 750, QStringLiteral("TFrameNutAsstSearch"),
         QStringLiteral("Avaliações Nutricionais"), 8, 1},
        {"nutrition record", open(TShellOpeners::OpenNutrition(&member)), 750, QStringLiteral("TFrameNutritionCRUD"),
         QStringLiteral("N-Cliente:..."), 2, 1, {QStringLiteral("MemberId: 41")}},
        {"tip", open(TShellOpeners::NutFeed(&tip)), 750, QStringLiteral("TFrameNutFeedCRUD"), QStringLiteral("Dica"), 2, 2},
        {"Iniciar consulta", menu("lbiNewNutrition"), 750, QStringLiteral("TFrameNutritionCRUD"), QStringLiteral("N-Cliente:..."), 2, 2,
         {QStringLiteral("MemberId: 0")}},
        {"Novo Treino/AF", menu("lbiNewTraining"), 700, QStringLiteral("TFrameTrainingCRUD"), QStringLiteral("P-Cliente:..."), 2, 2},
        {"Carteira (professor)", menu("lbiTrainerMemberWallet"), 700, QStringLiteral("TFrameTrainerMemberWallet"),
         QStringLiteral("Carteira de Clientes"), 25, 1, {QStringLiteral("Filtro.TrainerName: Sem Professor"), QStringLiteral("ForSelection: não")}},
        {"training page", open(TShellOpeners::OpenTraining(&assessment)), 700, QStringLiteral("TFrameTrainingCRUD"),
         QStringLiteral("P-Cliente:..."), 2, 1, {QStringLiteral("MemberId: 41")}},
        {"Validação de Reservas", menu("lbiTrainerDailyClasses"), 713, QStringLiteral("TFrameTrainerDailyClassesSearch"),
         QStringLiteral("Lista de Horários"), 32, 1},
        {"Avaliações Físicas", menu("lbiFAsst"), 706, QStringLiteral("TFrameFAsstSearch"), QStringLiteral("Avaliações físicas"), 29, 1},
        {"Planos de Treino", menu("lbiWktPMbr"), 703, QStringLiteral("TFrameWktPMbrSearch"), QStringLiteral("Planos de treino"), 26, 1,
         {QStringLiteral("PlanState: waWillExpireWorkout")}},
        {"Biblioteca de Exercícios", menu("lbiWorkout"), 709, QStringLiteral("TFrameWktSearch"), QStringLiteral("Biblioteca de Exercícios"),
         24, 1},
        {"exercise", [&](auto& w) { w.OpenRecord(&exercise, true); }, 709, QStringLiteral("TFrameWktCRUD"), QStringLiteral("Exercício "), 2,
         1},
        {"Planos de Treino Base", menu("lbiWktPStd"), 711, QStringLiteral("TFrameGenericSearchV2"),
         QStringLiteral("Pesquisa de Planos de treino base"), 0, 1},
        {"base plan", open(TShellOpeners::WktPStdCRUD(nullptr)), 712, QStringLiteral("TFrameWktPStdCRUD"),
         QStringLiteral("Plano de treino base "), 2, 2},
        {"Sessões PT", menu("lbiPTSessions"), 2010, QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"), QStringLiteral("Sessões PT"),
         3, 1, {QStringLiteral("DetailsView: 1"), QStringLiteral("Filtro.SessioXStateFilter: 1")}},
        {"Turmas", menu("lbiClassDtDashboard"), 945, QStringLiteral("TFrameClassDtDashboardSummary"), QStringLiteral("Análise de turmas"), 19,
         1},
        {"class-group detail", open(TShellOpeners::ClassDtDashboard(&row)), 945, QStringLiteral("TFrameClassDtDashboard"),
         QStringLiteral("Detalhe de turma "), 3, 1},
        {"sales summary", [&](auto& w) { dash(w)->DashboardCenterSalesOpenResume(period); }, 900,
         QStringLiteral("TFrameDashboardCenterSalesResumeV2"), QStringLiteral("Resumo de Vendas"), 3, 2},
        {"sales detail", [&](auto& w) { dash(w)->DashboardCenterSalesOpenDetail(period); }, 900,
         QStringLiteral("TFrameDashboardCenterSalesDetailV2"), QStringLiteral("Detalhe de vendas"), 3, 2},
        {"sales by payment", [&](auto& w) { dash(w)->DashboardCenterSalesOpenPayMech(period); }, 900,
         QStringLiteral("TFrameDashboardCenterSalesPayMech"), QStringLiteral("Vendas por Meio de Pagamento"), 3, 2},
        {"clients by status", [&](auto& w) { dash(w)->ShowFrameDashboardCenterClientsMemberStatusDetails(period); }, 910,
         QStringLiteral("TFrameDashboardCenterClientsMemberStatusDetails"), QStringLiteral("Clientes por Estado"), 16, 2,
         {QStringLiteral("GroupByDay: sim")}},
        {"quota details", [&](auto& w) { dash(w)->ShowFrameDashboardCenterClientsQuotasDetails(period); }, 910,
         QStringLiteral("TFrameDashboardCenterPerPayDetail"), QStringLiteral("Detalhes de Quotas"), 3, 1},
        {"plans per trainer",
         [&](auto& w) { dash(w)->ShowFrameEvaluationPlanHeaderResume(period, TFramesResumeHeaderEvaluationPlan::frhepTrainingPlan); }, 965,
         QStringLiteral("TFrameDashboardCenterEvaluationPlanHeaderResumeResume"), QStringLiteral("Planos p/ Professor"), 3, 1,
         {QStringLiteral("FramesResumeHeaderEvaluationPlan: frhepTrainingPlan")}},
        {"NPS detail", [&](auto& w) { dash(w)->ShowNPSDetail(period); }, 996, QStringLiteral("TFrameDashboardCenterNPSDetailsSurveyResp"),
         QStringLiteral("Detalhe NPS"), 3, 2},
        {"NPS summary", [&](auto& w) { dash(w)->ShowNPSResume(period); }, 996, QStringLiteral("TFrameDashboardCenterNPSResumeByStaff"),
         QStringLiteral("Resumo NPS"), 3, 2},
        {"PT adhesions", [&](auto& w) { dash(w)->ShowFramePTSessionsNewAdhesionsOrDropouts(period, 3); }, 2010,
         QStringLiteral("TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails"), QStringLiteral("Sessões PT"), 3, 2,
         {QStringLiteral("DetailsView: 3"), QStringLiteral("ShowPeriodDatesInFilter: não")}},
        {"trainer wallet (dashboard)", [&](auto& w) { dash(w)->ShowFrameTrainerMemberWallet(period); }, 700,
         QStringLiteral("TFrameTrainerMemberWallet"), QStringLiteral("Carteira de Clientes"), 25, 1},
        {"meal plans (dashboard)", [&](auto& w) { dash(w)->ShowFrameEvaluationPlanNutPMbrSearch(&member, period); }, 750,
         QStringLiteral("TFrameNutPMbrSearch"), QStringLiteral("Planos Alimentares"), 34, 1, {QStringLiteral("Filtro.StartDate: 01/03/2026")}},
        {"Doc. Pendentes", [](auto& w) { w.OpenOtherDashboard(1); }, 510, QStringLiteral("TFramePendingDocumentDashboard"),
         QStringLiteral("Doc. Pendentes (Clientes)"), 51, 1, {QStringLiteral("TableName: TCustom")}},
        {"Séries", open(TShellOpeners::DocumentATSeries()), 1011, QStringLiteral("TFrameDocumentATSeriesSearch"),
         QStringLiteral("Séries de Faturação"), 60, 1},
        {"Horários", open(TShellOpeners::ClassTableSearch(QStringLiteral("TSchCla"))), 650, QStringLiteral("TFrameSchClaSearchV2"),
         QStringLiteral("Horários "), 4, 1},
        {"Professores", open(TShellOpeners::StaffSearch(QStringLiteral("TTrainer"))), 200, QStringLiteral("TFrameGenericEntitySearch"),
         QStringLiteral("Pesquisa de Professores"), 1, 1},
    };
    // Each entry starts without tabs or message, so index 0 below is the tab it opened itself and
    // the order of the entries does not matter.
    for (const TCase& c : cases) {
        // Adds the entry's name to any failure below. Without it a failed line would not tell
        // which entry was running.
        SCOPED_TRACE(c.Name);
        Tabs().RemoveAllTabs();
        FWindow->HideInfo();
        // Denies this one permission and no other, for example "#500;" for the counter sale. An
        // opener that asked a different one would get through, and the tab count below would show
        // it.
        TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#%1;").arg(c.Permission));
        c.Open(*FWindow);
        EXPECT_EQ(Tabs().count(), 0);
        // A refusal has two visible parts, no tab and the message. Checking both tells it apart
        // from an entry that silently does nothing.
        EXPECT_EQ(Info(), TViewMainR7XOffice::NoPermissionText);

        // The refusal's message is removed first, so that the IsInfoShown check below speaks for
        // the granted opening alone.
        FWindow->HideInfo();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        c.Open(*FWindow);
        // The lines below read container 0 without a null check, so the tab must exist. A failed
        // ASSERT leaves the whole test, and the entries after this one do not run.
        ASSERT_EQ(Tabs().count(), 1);
        EXPECT_FALSE(FWindow->IsInfoShown());
        EXPECT_EQ(Tabs().ContainerAt(0)->Opening.Screen, c.Screen);
        EXPECT_EQ(Tabs().tabText(0), c.Caption);
        EXPECT_EQ(Tabs().KindAt(0), c.Kind);
        // Arguments are read from one of two places. A placeholder shows them in its label, one
        // per line, while for a built screen they come from the opening kept by its container. An
        // entry can therefore stay as it is when its placeholder is replaced by the real screen.
        if (!c.Recorded.isEmpty()) {
            // A built screen: the arguments it was opened with; a placeholder lists them.
            const QStringList recorded = Placeholder(0) ? Placeholder(0)->lblArgs()->text().split(QLatin1Char('\n'))
                                                        : Tabs().ContainerAt(0)->Opening.Args.Describe();
            // The list is searched for whole lines, not parts of them: "DetailsView: 1" would not
            // be satisfied by a recorded "DetailsView: 12".
            for (const QString& line : c.Recorded) EXPECT_TRUE(recorded.contains(line)) << line.toStdString() << " in "
                                                                                           << recorded.join(" | ").toStdString();
        }
        // Third run of the same opener, with the tab of the granted opening still there: the count
        // stays at 1 if that tab is reused and becomes 2 if not.
        if (c.TabsAfterTwice > 0) {
            c.Open(*FWindow);
            EXPECT_EQ(Tabs().count(), c.TabsAfterTwice);
        }
    }
}

// The message centre asks no screen permission (its sending and export
// options do): a user without the messaging right opens it, once per kind.
TEST_F(ShellOpeners, TheMessageCentreOpensWithoutAPermission) {
    Tabs().RemoveAllTabs();
    FWindow->HideInfo();
    // 800 is the permission that Histórico and Créditos ask in the table above, so this user is
    // really shut out of other messaging screens while the centre opens.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#800;#801;#802;#810;"));
    // Zero in a request stands for no permission to ask.
    EXPECT_EQ(TShellOpeners::MessageCenter().Permission, 0);
    FWindow->MenuEntryClick(QStringLiteral("lbiMessageCenter"));
    // The denial is lifted only after the click, so the tab checked below was opened under it. The
    // later second click is about reuse alone.
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    EXPECT_FALSE(FWindow->IsInfoShown());
    ASSERT_EQ(Tabs().count(), 1);
    EXPECT_EQ(Tabs().ContainerAt(0)->Opening.Screen, QStringLiteral("TFrameMessageCenter"));
    EXPECT_EQ(Tabs().tabText(0), QStringLiteral("Lista de Contactos"));
    EXPECT_EQ(Tabs().KindAt(0), 37);
    FWindow->MenuEntryClick(QStringLiteral("lbiMessageCenter"));
    EXPECT_EQ(Tabs().count(), 1);
}

// The tabs are not cleared between the steps, so each count includes the earlier ones: 1, 3, 4, 8
// and finally 9. A step added in the middle shifts the numbers after it.
TEST_F(ShellOpeners, EditorsAreReusedByRecordListsByTheirRule) {
    TMember a;
    a.SetId(41);
    // A different object of a different class with the same id. Finding the open editor must rest
    // on the member's id, not on the record's address or type.
    TMemberView same;
    same.SetId(41);
    FWindow->OpenRecord(&a, true);
    FWindow->OpenRecord(&same, true);  // the same member from a list row
    EXPECT_EQ(Tabs().count(), 1);
    // A new member: a new, empty wizard each time it is asked for.
    FWindow->MenuEntryClick(QStringLiteral("lbiNewMember"));
    FWindow->MenuEntryClick(QStringLiteral("lbiNewMember"));
    EXPECT_EQ(Tabs().count(), 3);
    // The generic table opener always opens a new member editor.
    FWindow->OpenScreen(*TShellOpeners::ShowGenericTableRecord(&same));
    // Member 41 already has an editor open, yet the count goes from 3 to 4: this opener does not
    // look for it, unlike OpenRecord above.
    EXPECT_EQ(Tabs().count(), 4);
    // Counter sales and document lists: a new tab every time.
    for (int i = 0; i < 2; ++i) {
        // Two rounds of two entries add four tabs to the four already open, which gives the 8
        // below.
        FWindow->MenuEntryClick(QStringLiteral("lbiSalesShort"));
        FWindow->MenuEntryClick(QStringLiteral("lbiDocumenShort"));
    }
    EXPECT_EQ(Tabs().count(), 8);
    // The NPS entry selects the open dashboard centre and moves it to its tab.
    FWindow->MenuEntryClick(QStringLiteral("lbiSalesReportDashboard"));
    // The sales dashboard entry has just opened the ninth tab. This one must leave the count at 9,
    // since both entries lead to the same centre.
    FWindow->MenuEntryClick(QStringLiteral("lbiNPSDashboard"));
    ASSERT_EQ(Tabs().count(), 9);
    // Looks at the selected tab, not at a fixed index, so the cast yields null and the next check
    // stops the test if the centre was opened but not brought to the front.
    auto* centre = qobject_cast<TFrameDashboardCenter*>(Tabs().ContainerAt(Tabs().currentIndex())->Frame());
    ASSERT_TRUE(centre);
    // Guards the indexing below, where a negative position would read outside the list.
    ASSERT_GE(centre->CurrentTab(), 0);
    // This Tabs() is the dashboard centre's own list of its inner tabs, not the workspace helper
    // of the fixture. Comparing the tab's value instead of its position keeps the check valid if
    // the list is reordered.
    EXPECT_EQ(TFrameDashboardCenter::Tabs()[centre->CurrentTab()].Tab, TTabsDashboardCenter::tdNPS);
}

TEST_F(ShellOpeners, TheDiversosTabOpensItsListsAndSaysSoForTheRest) {
    // An index below zero or far too high must get the same answer as 8, which has no list to
    // open: a message and no tab.
    for (int index : {8, -1, 99}) {
        // Each round has to produce the message itself. One left from the round before would make
        // the check pass for nothing.
        FWindow->HideInfo();
        FWindow->OpenOtherDashboard(index);
        EXPECT_EQ(Info(), QString::fromUtf8("Brevemente disponível!"));
    }
    EXPECT_EQ(Tabs().count(), 0);
    // Calls the opener directly instead of through the window, to hand it the fixed date and club
    // of Context(). The request is optional, hence the ASSERT before it is used.
    const TOpenerResult notes = TShellOpeners::OpenOtherDashboard(0, Context());
    ASSERT_TRUE(notes.Request);
    const TFrameFilterParams p = notes.Request->Args.Params();
    EXPECT_EQ(p.StartDate, TDateTime::FromDate(2026, 3, 16));  // Monday of that week
    // The last millisecond of Sunday: Monday 16 plus six days is the 22nd, and the end belongs to
    // the range.
    EXPECT_EQ(p.EndDate, TDateTime::EncodeDateTime(2026, 3, 22, 23, 59, 59, 999));
    EXPECT_TRUE(p.ShowCreateDate);
    // Taken from SettingsClubId of the context.
    EXPECT_EQ(p.ClubId, 3);
}

// Works mostly on the requests alone: RecordRequest says what would open without opening it, so a
// wrong screen, caption, permission or id shows up without any tab. The window comes in at the
// end, for one placeholder.
TEST_F(ShellOpeners, RecordsOpenTheEditorOfTheirClass) {
    // Two records of the same class. SetSingleDiscount(1) on the second is what sends it to the
    // voucher editor, so the class alone does not decide the screen.
    TDiscoun recurring, voucher;
    voucher.SetSingleDiscount(1);
    TStatusR cancel;
    cancel.SetMemberStatusReasonId(1);
    TInvoice invoice;
    TCountry country;
    TTrainerView trainer;
    trainer.SetId(7);
    // The row carries the member's id in a field of its own. The request must take that 55, as the
    // row's own id is never set.
    TMemberWithTrainer wallet;
    wallet.SetMemberId(55);
    TMember member;
    member.SetId(55);
    // Plans and assessments open their member's page, by the row's member or the record's link.
    TFAsst linked;
    // The assessment's id is 3 but the expected RecordId is 55, the id of the linked member,
    // because the page that opens belongs to the member.
    linked.SetId(3);
    linked.SetMemberId(&member);
    // Without a link there is no member to take an id from. The expected RecordId is 0, not the
    // assessment's own 4.
    TFAsst unlinked;
    unlinked.SetId(4);
    // Same rule with a plain id in place of a link: plan 8 of member 41 opens the page of 41.
    TNutPMbrView plan;
    plan.SetId(8);
    plan.SetMemberId(41);
    // Here the row's own id, 42, is the one the page opens with, unlike the trainer's wallet row
    // above, which names its member separately.
    TNutrioMemberWalletView nutrioWallet;
    nutrioWallet.SetId(42);
    TInvoiceView invoiceRow;
    invoiceRow.SetId(12);
    TWktView exercise;
    exercise.SetId(5);
    TDebit run;
    run.SetId(6);
    struct TCase {
        TDBObject* Record;
        QString Screen;
        QString Caption;
        int Permission;
        // Zero is expected where the record has no id set or where a member's page has no member.
        // The invoice pair shows the difference: 0 for the blank document, 12 for the row.
        qint64 RecordId;
    };
    const QList<TCase> cases = {
        {&recurring, QStringLiteral("TFrameDiscounCRUD"), QStringLiteral("Desconto "), 450, 0},
        {&voucher, QStringLiteral("TFrameSingleDiscounCRUD"), QStringLiteral("Código Promocional / Voucher "), 450, 0},
        {&cancel, QStringLiteral("TFrameStatusRCRUD"), QStringLiteral("Motivo de Cancelamento"), 1010, 0},
        {&invoice, QStringLiteral("TFrameDocumenDetail"), QStringLiteral("Documento "), 500, 0},
        {&invoiceRow, QStringLiteral("TFrameDocumenDetail"), QStringLiteral("Documento "), 500, 12},
        {&country, QStringLiteral("TFrameCountryCRUD"), QString::fromUtf8("País "), 0, 0},
        {&trainer, QStringLiteral("TFrameTrainerCRUD"), QStringLiteral("Professores "), 200, 7},
        {&wallet, QStringLiteral("TFrameMemberCRUD"), QStringLiteral("Cliente "), 50, 55},
        {&linked, QStringLiteral("TFrameTrainingCRUD"), QStringLiteral("P-Cliente:..."), 700, 55},
        {&unlinked, QStringLiteral("TFrameTrainingCRUD"), QStringLiteral("P-Cliente:..."), 700, 0},
        {&plan, QStringLiteral("TFrameNutritionCRUD"), QStringLiteral("N-Cliente:..."), 750, 41},
        {&nutrioWallet, QStringLiteral("TFrameNutritionCRUD"), QStringLiteral("N-Cliente:..."), 750, 42},
        {&exercise, QStringLiteral("TFrameWktCRUD"), QStringLiteral("Exercício "), 709, 5},
        {&run, QStringLiteral("TFrameDebitCRUD"), QStringLiteral("Processamento SEPA "), 550, 6},
    };
    // The first pass opens nothing, which is why a single tab is expected after the second loop
    // opens one record.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Screen.toStdString());
        const std::optional<TScreenRequest> r = TShellOpeners::RecordRequest(c.Record, true);
        // The result is optional, and the lines below would dereference an empty one if no editor
        // were found.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Screen, c.Screen);
        EXPECT_EQ(r->Caption, c.Caption);
        EXPECT_EQ(r->Permission, c.Permission);
        EXPECT_EQ(r->RecordId, c.RecordId);
    }
    // A page of no member hands over no record.
    EXPECT_EQ(TShellOpeners::OpenTraining(&unlinked).Args.Record(), nullptr);
    // The narrower openers answer with no request when the record is of a class they do not
    // handle: a country is no entity, and a trainer no stock object.
    EXPECT_EQ(TShellOpeners::OpenEntity(&country, true), std::nullopt);
    EXPECT_EQ(TShellOpeners::OpenStockObject(&trainer), std::nullopt);
    // The placeholder of an editor not built yet keeps what it was opened with.
    for (const TCase& c : cases) {
        // Screens known to the factory have a real frame and no placeholder to read. The first one
        // it does not know is opened and checked, and the break ends the loop there. If all are
        // known, this part checks nothing.
        if (TScreenFactory::Find(c.Screen)) continue;
        FWindow->OpenRecord(c.Record, true);
        ASSERT_EQ(Tabs().count(), 1);
        ASSERT_TRUE(Placeholder(0)) << c.Screen.toStdString();
        // The class name comes from the record's metadata, so the expected text fits whichever
        // entry the loop stops at.
        const QString record = QStringLiteral("Registo: ") + QString::fromLatin1(c.Record->ClassMeta().Name);
        EXPECT_TRUE(Placeholder(0)->lblArgs()->text().contains(record)) << Placeholder(0)->lblArgs()->text().toStdString();
        break;
    }
}

// Goes through the detail kinds by number, 0 to 11, then one past the end, and repeats the
// calendar-dependent kinds with the setting off.
TEST_F(ShellOpeners, TheMemberDetailsFollowTheirKindAndTheCalendarSetting) {
    const TDetailMember m{41, QStringLiteral("Ana Maria Sousa Lopes"), QStringLiteral("C0041")};
    // Both times are off the day boundaries, 08:00 here and 09:00 for the end, so that the
    // widening to whole days can be seen in the results.
    const TDateTime start = TDateTime::EncodeDateTime(2026, 2, 1, 8, 0, 0, 0);
    const TDateTime end = TDateTime::EncodeDateTime(2026, 2, 28, 9, 0, 0, 0);
    TMenuContext c = Context();
    // The context is captured by reference. The change to NewCalendarEnabled further down
    // therefore reaches the calls made after it, without a second lambda.
    auto detail = [&](int aType) { return TShellOpeners::MemberDashboardDetail(m, start, end, aType, c); };

    const TOpenerResult accesses = detail(0);
    ASSERT_TRUE(accesses.Request);
    EXPECT_EQ(accesses.Request->Screen, QStringLiteral("TFrameAccReqAccessesDetailsDashboard"));
    const TFrameFilterParams p = accesses.Request->Args.Params();
    EXPECT_EQ(p.MemberId, 41);
    EXPECT_EQ(p.StartTime, start.DatePart());
    // The end moves from 09:00 to the last millisecond of 28 February. Left as given, accesses
    // later that day would be missing.
    EXPECT_EQ(p.EndTime, TDateTime::EncodeDateTime(2026, 2, 28, 23, 59, 59, 999));
    // The context names club 3, but the member's accesses are asked for all clubs.
    EXPECT_EQ(p.ClubId, TFrameFilterParams::AllId);
    EXPECT_EQ(p.AccReqMoveFilter, 1);

    // The four-part name is cut to its first and last words for this kind.
    EXPECT_EQ(detail(8).Request->Args.Params().EntityName, QStringLiteral("Ana Lopes"));
    EXPECT_EQ(detail(4).Request->Caption, QStringLiteral("Pesquisa de SMS"));
    EXPECT_EQ(detail(6).Request->Caption, QString::fromUtf8("Débitos "));
    EXPECT_EQ(detail(5).Request->Caption, QString::fromUtf8("Registo de sessões "));
    EXPECT_EQ(detail(7).Request->Permission, 2010);
    EXPECT_EQ(detail(3).Request->Permission, 603);
    EXPECT_EQ(detail(2).Request->Permission, 603);
    // This kind carries its period in StartDate, where kind 0 above uses StartTime. The 08:00 is
    // dropped here too.
    EXPECT_EQ(detail(2).Request->Args.Params().StartDate, TDateTime::FromDate(2026, 2, 1));
    // The member's own workout plans, physical assessments and meal plans: every state, the member's id and code.
    const char* const records[] = {"TFrameWktPMbrSearch", "TFrameFAsstSearch", "TFrameNutPMbrSearch"};
    // The kinds line up with the array by subtracting 9: kind 9 reads entry 0, the workout plans,
    // and kind 11 reads entry 2, the meal plans. A new kind needs both the bound and the array
    // extended.
    for (int t = 9; t <= 11; ++t) {
        const TOpenerResult r = detail(t);
        ASSERT_TRUE(r.Request) << t;
        EXPECT_EQ(r.Request->Screen, QLatin1String(records[t - 9]));
        EXPECT_EQ(r.Request->Args.Params().MemberId, 41);
        EXPECT_EQ(r.Request->Args.Params().CustomCod, QStringLiteral("C0041"));
        EXPECT_FALSE(r.Request->Args.Params().ShowCreateDate);
    }
    // 12 is one past the last kind covered here and gives no request. A default-built member gives
    // none either, even for kind 0, which worked above.
    EXPECT_FALSE(detail(12).Request);
    EXPECT_FALSE(TShellOpeners::MemberDashboardDetail(TDetailMember{}, start, end, 0, c).Request);

    // Without the new calendar the tasks open nothing and the agenda asks no permission.
    c.NewCalendarEnabled = false;
    EXPECT_FALSE(detail(2).Request);
    // The same kind asked for 603 while the new calendar was on. Zero means that nothing is asked.
    EXPECT_EQ(detail(3).Request->Permission, 0);
    EXPECT_EQ(detail(3).Request->Args.Params().StaffId, TFrameFilterParams::AllId);

    // Refused through the window: the message, nothing open.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#2010;"));
    // The static opener only states the permission, 2010 for kind 7 as checked above. Refusing is
    // the window's part, so this call has to go through it.
    FWindow->OpenMemberDashboardDetail(m, start, end, 7);
    EXPECT_EQ(Info(), TViewMainR7XOffice::NoPermissionText);
    EXPECT_EQ(Tabs().count(), 0);
}

TEST_F(ShellOpeners, TheAgendaIsOneTabRefreshedWithTheNewWeek) {
    // Only the date of the context matters for the week: Wednesday the 18th gives a start on
    // Monday the 16th. The 12 passed in comes back as the EntityId of the filter.
    TFrameFilterParams week = TShellOpeners::CurrentWeekAgenda(Context(), 12, QStringLiteral("Rui"), 2);
    EXPECT_EQ(week.CalendarViewId, 1);
    EXPECT_EQ(week.EntityId, 12);
    EXPECT_EQ(week.StartDate, TDateTime::FromDate(2026, 3, 16));
    FWindow->OpenScreen(TShellOpeners::Calendar(week, false));
    // A tab still loading is not refreshed: the agenda's first load ends first.
    ASSERT_TRUE(ShellTest::WaitFor([] { return TTaskRunner::Outstanding() == 0; }, 20000));
    // The same filter with the start moved by seven days, so that nothing but the week differs
    // between the two openings.
    week.StartDate = TDateTime::FromDate(2026, 3, 23);
    FWindow->OpenScreen(TShellOpeners::Calendar(week, false));
    ASSERT_EQ(Tabs().count(), 1);
    // The agenda shows the new week in the same tab.
    auto* agenda = qobject_cast<TFrameCalendarV2*>(Tabs().ContainerAt(0)->Frame());
    ASSERT_NE(agenda, nullptr);
    // One tab alone would also be the result of merely selecting the old agenda. The new start
    // date proves that it took over the second request's filter.
    EXPECT_EQ(agenda->BeginDateFilter(), TDateTime::FromDate(2026, 3, 23));
}

// The shortcuts of lists that hand over records of several classes: which
// editor each record reaches, and which reach none.
TEST_F(ShellOpeners, ScreenShortcutsSendEachRecordToItsEditor) {
    TMember member;
    member.SetId(41);
    TEnterpr company;
    company.SetId(9);
    // Three documents that differ just in their customer: a member, a company, and none. They show
    // that the sale's shortcut follows the customer and not the document.
    TInvoice memberSale, companySale, anonymousSale;
    memberSale.SetEntityId(&member);
    companySale.SetEntityId(&company);
    TDocSett readOnlyType, purchaseType;
    // The id of the document type decides the editor: -220 leads to the document detail, 31 to the
    // supplier document editor.
    readOnlyType.SetId(-220);
    purchaseType.SetId(31);
    TInvoice readOnlyDoc, purchaseDoc;
    readOnlyDoc.SetDocSettId(&readOnlyType);
    purchaseDoc.SetDocSettId(&purchaseType);
    TMemberView memberRow;
    memberRow.SetId(41);
    TInvoiceView invoiceRow;
    invoiceRow.SetId(12);
    TProspecView prospect;
    prospect.SetId(77);
    TDebit run;
    run.SetId(6);
    // The dispatcher is looked up by screen name here, while the other entries name theirs
    // directly. It goes into the same table because it is callable in the same way.
    const auto debitSearch = TShellOpeners::FrameShortcutOf(QStringLiteral("TFrameDebitSearch"));
    using TShortcut = std::optional<TScreenRequest> (*)(TDBObject*);
    struct TCase {
        const char* Name;
        // A plain function taking any record and answering with a request or nothing, which lets
        // one loop check all the dispatchers.
        TShortcut Shortcut;
        TDBObject* Record;
        QString Screen;  // empty: nothing opens
        qint64 RecordId;
    };
    // The same record can end differently by dispatcher: the member row opens nothing from a sale
    // but the member editor from a collection run. The purchase document reaches the supplier
    // editor, the document detail or nothing, depending on who is asked. Both halves of an entry
    // therefore matter.
    const QList<TCase> cases = {
        {"sale: member", &TShellOpeners::SalesShortcut, &member, QStringLiteral("TFrameMemberCRUD"), 41},
        {"sale: company", &TShellOpeners::SalesShortcut, &company, QStringLiteral("TFrameEnterprCRUD"), 9},
        {"sale: member's document", &TShellOpeners::SalesShortcut, &memberSale, QStringLiteral("TFrameMemberCRUD"), 41},
        {"sale: company's document", &TShellOpeners::SalesShortcut, &companySale, QStringLiteral("TFrameEnterprCRUD"), 9},
        {"sale: document without customer", &TShellOpeners::SalesShortcut, &anonymousSale, QString(), 0},
        {"sale: member row", &TShellOpeners::SalesShortcut, &memberRow, QString(), 0},
        {"supplier docs: type -220", &TShellOpeners::SupplieDocShortcut, &readOnlyDoc, QStringLiteral("TFrameDocumenDetail"), 0},
        {"supplier docs: purchase", &TShellOpeners::SupplieDocShortcut, &purchaseDoc, QStringLiteral("TFrameSupplieDocCRUD"), 0},
        {"supplier docs: no document", &TShellOpeners::SupplieDocShortcut, &member, QString(), 0},
        {"collection run: member row", &TShellOpeners::DebitShortcut, &memberRow, QStringLiteral("TFrameMemberCRUD"), 41},
        {"collection run: invoice row", &TShellOpeners::DebitShortcut, &invoiceRow, QStringLiteral("TFrameDocumenDetail"), 12},
        {"collection run: member", &TShellOpeners::DebitShortcut, &member, QString(), 0},
        {"inventory: invoice row", &TShellOpeners::InventoryShortcut, &invoiceRow, QStringLiteral("TFrameDocumenDetail"), 12},
        {"inventory: document", &TShellOpeners::InventoryShortcut, &purchaseDoc, QString(), 0},
        {"documents: invoice", &TShellOpeners::DocumentOrEntity, &purchaseDoc, QStringLiteral("TFrameDocumenDetail"), 0},
        {"documents: member row", &TShellOpeners::DocumentOrEntity, &memberRow, QStringLiteral("TFrameMemberCRUD"), 41},
        {"prospect editor: converts", &TShellOpeners::ProspecShortcut, &prospect, QStringLiteral("TFrameMemberCRUD"), 0},
        {"prospect editor: member", &TShellOpeners::ProspecShortcut, &member, QStringLiteral("TFrameMemberCRUD"), 41},
        {"collection runs: a run", debitSearch, &run, QStringLiteral("TFrameDebitCRUD"), 6},
        // Not a run: nothing, rather than a new empty run.
        {"collection runs: a member", debitSearch, &member, QString(), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<TScreenRequest> r = c.Shortcut(c.Record);
        // Checks both directions at once: a missing request where a screen is named fails, and so
        // does a request where the name is empty.
        ASSERT_EQ(r.has_value(), !c.Screen.isEmpty());
        // With no request expected and none given there is nothing more to compare, and the lines
        // below would dereference an empty optional.
        if (!r) continue;
        EXPECT_EQ(r->Screen, c.Screen);
        EXPECT_EQ(r->RecordId, c.RecordId);
    }
    // The conversion asks for a new member (51) and names the prospect.
    const TScreenRequest convert = *TShellOpeners::ProspecShortcut(&prospect);
    EXPECT_EQ(convert.PermissionNew, 51);
    EXPECT_EQ(convert.Args.Value(QStringLiteral("ProspecForConvert")).toLongLong(), 77);
    // Each conversion gets a tab of its own. Reuse could hand the prospect to a member editor that
    // is already open.
    EXPECT_EQ(convert.Reuse, TScreenReuse::None);

    // Through the counter sale's callback: the company's editor opens, a document without customer opens nothing.
    FWindow->SalesCallbacks()->FrameShortcut(&anonymousSale);
    EXPECT_EQ(Tabs().count(), 0);
    FWindow->SalesCallbacks()->FrameShortcut(&companySale);
    ASSERT_EQ(Tabs().count(), 1);
    EXPECT_EQ(Tabs().ContainerAt(0)->Opening.Screen, QStringLiteral("TFrameEnterprCRUD"));
    EXPECT_EQ(FWindow->SalesCallbacks(), FWindow->SalesCallbacks());  // made once

    // The frame shortcut each screen is handed: its own dispatcher, else the record's editor.
    Tabs().RemoveAllTabs();
    TPerProd plan;
    // FrameShortcutFor returns a callable, invoked at once. Four calls must leave three tabs, in
    // the order of the calls. The purchase document is sent twice and reaches two editors: the
    // supplier one through the list's dispatcher, the document detail through the calendar, which
    // falls back to the record's editor.
    FWindow->FrameShortcutFor(QStringLiteral("TFrameSupplieDocSearch"))(&purchaseDoc);
    FWindow->FrameShortcutFor(QStringLiteral("TFrameStockOutSearch"))(&member);  // not a stock record: nothing
    FWindow->FrameShortcutFor(QStringLiteral("TFrameStockOutSearch"))(&plan);
    FWindow->FrameShortcutFor(QStringLiteral("TFrameCalendarV2"))(&purchaseDoc);
    ASSERT_EQ(Tabs().count(), 3);
    EXPECT_EQ(Tabs().ContainerAt(0)->Opening.Screen, QStringLiteral("TFrameSupplieDocCRUD"));
    EXPECT_EQ(Tabs().ContainerAt(1)->Opening.Screen, QStringLiteral("TFramePerProdCRUD"));
    EXPECT_EQ(Tabs().ContainerAt(2)->Opening.Screen, QStringLiteral("TFrameDocumenDetail"));
}

TEST_F(ShellOpeners, ASaleRefreshesAndSelectsItsCustomersOpenEditorAfterTheEvent) {
    TMember member;
    member.SetId(41);
    FWindow->OpenRecord(&member, true);
    FWindow->OpenScreen(TShellOpeners::SalesCRUD(&member, false));
    ASSERT_EQ(Tabs().count(), 2);
    // Fixes the starting point: the member's editor at 0, the sale at 1 and selected. The checks
    // below mean something only from here.
    ASSERT_EQ(Tabs().currentIndex(), 1);
    // Another member: nothing changes.
    FWindow->SalesCallbacks()->RefreshCustomer(42, true);
    // Lets queued steps run before looking. Without it an unchanged index would prove nothing,
    // because the selection would not have had its chance yet.
    ShellTest::Settle();
    EXPECT_EQ(Tabs().currentIndex(), 1);
    // Without selecting: the sale keeps the focus.
    FWindow->SalesCallbacks()->RefreshCustomer(41, false);
    ShellTest::Settle();
    EXPECT_EQ(Tabs().currentIndex(), 1);
    FWindow->SalesCallbacks()->RefreshCustomer(41, true);
    EXPECT_EQ(Tabs().currentIndex(), 1);  // not inside the sale's own event
    // The selection is queued, so it takes effect only once events are processed: index 1 just
    // before this line, 0 after it.
    ShellTest::Settle();
    EXPECT_EQ(Tabs().currentIndex(), 0);
    // The editor closed before the queued step runs: nothing happens.
    FWindow->SalesCallbacks()->RefreshCustomer(41, true);
    // Removes the member's editor between the request and its queued step. That step must find the
    // editor gone and do nothing, which leaves the sale as the one tab counted below.
    Tabs().RemovePage(0);
    ShellTest::Settle();
    EXPECT_EQ(Tabs().count(), 1);
}

TEST_F(ShellOpeners, DashboardDetailsReuseTheirOwnKindOfTab) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The session and task callbacks used below open nothing without it. It is switched off again
    // near the end to show just that.
    settings.SetNewCalendarEnabled(true);
    // Held for the whole test, across the removal of all tabs, so the callbacks must work from the
    // window's present tabs and not from those they opened before.
    const auto dash = FWindow->DashboardCenterCallbacks();
    TFrameFilterParams p;
    p.ClubId = 3;
    using K = TFramesResumeHeaderEvaluationPlan;
    // A summary per kind: the same kind refreshes the open one, another kind opens its own.
    dash->ShowFrameEvaluationPlanHeaderResume(p, K::frhepPhysicalAssessment);
    dash->ShowFrameEvaluationPlanHeaderResume(p, K::frhepPhysicalAssessment);
    ASSERT_EQ(Tabs().count(), 1);
    EXPECT_EQ(Tabs().tabText(0), QStringLiteral("Avaliações p/ Professor"));
    // The frame is asked for its kind as well, since a caption could be right on a summary that
    // loaded another kind.
    auto* summary = qobject_cast<TFrameDashboardCenterEvaluationPlanHeaderResumeResume*>(Tabs().ContainerAt(0)->Frame());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->Kind(), K::frhepPhysicalAssessment);
    // The same screen class as the open tab but another kind, and the count goes to 2. Matching on
    // the screen alone would overwrite the assessments summary.
    dash->ShowFrameEvaluationPlanHeaderResume(p, K::frhepEatingPlans);
    ASSERT_EQ(Tabs().count(), 2);
    EXPECT_EQ(Tabs().tabText(1), QStringLiteral("Planos p/ Nutricionista"));

    // New adhesions with a session list open: that list shows them, no new tab.
    Tabs().RemoveAllTabs();
    dash->ShowFramePTSessionsDetails(p, 1);
    // The list loading keeps what it loads: the second opening waits for it.
    ASSERT_TRUE(ShellTest::Settle());
    // In the first test the adhesions callback, with no list open, gives a screen of its own. Here
    // the open session list takes the request, and its view goes from 1 to 4.
    dash->ShowFramePTSessionsNewAdhesionsOrDropouts(p, 4);
    ASSERT_EQ(Tabs().count(), 1);
    EXPECT_EQ(Tabs().ContainerAt(0)->Opening.Screen, QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"));
    // The session list itself (built now): refreshed with the new view.
    auto* sessions = qobject_cast<TFrameDashboardCenterPTSessionsDetailsV2*>(Tabs().ContainerAt(0)->Frame());
    ASSERT_NE(sessions, nullptr);
    EXPECT_EQ(sessions->View(), 4);

    // The task list is the agenda, after the active tab.
    dash->ShowFrameTaskXSearch(p);
    ASSERT_EQ(Tabs().count(), 2);
    EXPECT_EQ(Tabs().ContainerAt(1)->Opening.Screen, QStringLiteral("TFrameCalendarV2"));
    // Callbacks the dashboard centre shows itself open nothing.
    dash->FrameShortcutSalesReportDetail(p);
    dash->FrameShortcutMember(nullptr);
    EXPECT_EQ(Tabs().count(), 2);

    // Without the new calendar the session lists and the task list open nothing.
    settings.SetNewCalendarEnabled(false);
    Tabs().RemoveAllTabs();
    dash->ShowFramePTSessionsDetails(p, 1);
    dash->ShowFramePTSessionsNewAdhesionsOrDropouts(p, 1);
    dash->ShowFrameTaskXSearch(p);
    EXPECT_EQ(Tabs().count(), 0);
    // These callbacks do nothing in silence: neither the refusal nor the "not available yet"
    // message is shown.
    EXPECT_FALSE(FWindow->IsInfoShown());

    // With one tab per kind off, every detail opens its own tab.
    settings.SetJustOneTabPerFormType(false);
    // In the first test a second request for the quota details reuses the tab. With the setting
    // off the same two calls, starting from no tabs, leave two.
    dash->ShowFrameDashboardCenterClientsQuotasDetails(p);
    dash->ShowFrameDashboardCenterClientsQuotasDetails(p);
    EXPECT_EQ(Tabs().count(), 2);
}

}  // namespace
