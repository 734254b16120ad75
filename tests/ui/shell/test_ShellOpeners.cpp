// The openers of the main window: the permission each asks, the reuse of
// open tabs, captions and kinds, the arguments the placeholders keep, the
// record dispatchers and the member editor's details.

#include "Frame.MyDialog.h"
#include "Frame.Placeholder.h"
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
    TFramePlaceholder* Placeholder(int aIndex) const {
        TScreenContainer* c = Tabs().ContainerAt(aIndex);
        return c ? qobject_cast<TFramePlaceholder*>(c->Frame()) : nullptr;
    }
    QString Info() const { return FWindow->IsInfoShown() ? FWindow->InfoDialog()->MessageInfo() : QString(); }
    static TMenuContext Context() {
        TMenuContext c;
        c.Now = TDateTime::EncodeDateTime(2026, 3, 18, 10, 30, 0, 0);  // a Wednesday
        c.SettingsClubId = 3;
        c.SettingsClubName = QStringLiteral("Clube Norte");
        c.NewCalendarEnabled = true;
        return c;
    }

    std::unique_ptr<TViewMainR7XOffice> FWindow;
    bool FNewCalendar = false;
};

// Each entry: what the side menu or an opener asks for, and what must open.
TEST_F(ShellOpeners, EachOpenerAsksItsPermissionAndOpensItsScreen) {
    struct TCase {
        const char* Name;
        std::function<void(TViewMainR7XOffice&)> Open;
        int Permission;
        QString Screen;
        QString Caption;
        int Kind;
    };
    TMember member;
    member.SetId(41);
    const QList<TCase> cases = {
        {"Clientes", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiMember")); }, 50, QStringLiteral("TFrameMemberSearch"),
         QStringLiteral("Pesquisa de Clientes"), 27},
        {"member", [&](auto& w) { w.OpenRecord(&member, true); }, 50, QStringLiteral("TFrameMemberCRUD"), QStringLiteral("Cliente "), 2},
        {"new member", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiNewMember")); }, 51, QStringLiteral("TFrameMemberCRUD"),
         QStringLiteral("Cliente "), 2},
        {"Nova Venda", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiSalesShort")); }, 500, QStringLiteral("TFrameSalesCRUD"),
         QStringLiteral("Vendas a balcão "), 2},
        {"Pagamentos Online", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiMBPay")); }, 500,
         QStringLiteral("TFrameMBPaySearch"), QStringLiteral("Pagamentos Online"), 9},
        {"Lista de Documentos", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiDocumenShort")); }, 510,
         QStringLiteral("TFrameDocumenSearch"), QStringLiteral("Lista de Documentos"), 9},
        {"NPS", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiNPSDashboard")); }, 996, QStringLiteral("TFrameDashboardCenter"),
         QStringLiteral("Dashboard"), 45},
        {"Automatismo", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiParentCron")); }, 1050, QStringLiteral("TFrameCronSearchV2"),
         QStringLiteral("Automatismos"), 61},
        {"Fornecedores", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiSupplie")); }, 860,
         QStringLiteral("TFrameGenericEntitySearch"), QStringLiteral("Pesquisa de Fornecedores"), 1},
        {"Modelos (nutrição)", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiNutritionModelSearch")); }, 750,
         QStringLiteral("TFrameNutritionModelSearch"), QStringLiteral("Modelos"), 35},
        {"Iniciar consulta", [](auto& w) { w.MenuEntryClick(QStringLiteral("lbiNewNutrition")); }, 750,
         QStringLiteral("TFrameNutritionCRUD"), QStringLiteral("N-Cliente:..."), 2},
        {"Doc. Pendentes", [](auto& w) { w.OpenOtherDashboard(1); }, 510, QStringLiteral("TFramePendingDocumentDashboard"),
         QStringLiteral("Doc. Pendentes (Clientes)"), 51},
        {"Séries", [](auto& w) { w.OpenScreen(TShellOpeners::DocumentATSeries()); }, 1011,
         QStringLiteral("TFrameDocumentATSeriesSearch"), QString::fromUtf8("Séries de Faturação"), 60},
        {"Horários", [](auto& w) { w.OpenScreen(TShellOpeners::ClassTableSearch(QStringLiteral("TSchCla"))); }, 650,
         QStringLiteral("TFrameSchClaSearchV2"), QString::fromUtf8("Horários "), 4},
        {"Professores", [](auto& w) { w.OpenScreen(TShellOpeners::StaffSearch(QStringLiteral("TTrainer"))); }, 200,
         QStringLiteral("TFrameGenericEntitySearch"), QStringLiteral("Pesquisa de Professores"), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Tabs().RemoveAllTabs();
        FWindow->HideInfo();
        TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#%1;").arg(c.Permission));
        c.Open(*FWindow);
        EXPECT_EQ(Tabs().count(), 0);
        EXPECT_EQ(Info(), TViewMainR7XOffice::NoPermissionText);

        FWindow->HideInfo();
        TSysConnection::GetInstance().SetDeniedRolesUI(QString());
        c.Open(*FWindow);
        ASSERT_EQ(Tabs().count(), 1);
        EXPECT_FALSE(FWindow->IsInfoShown());
        EXPECT_EQ(Tabs().ContainerAt(0)->Opening.Screen, c.Screen);
        EXPECT_EQ(Tabs().tabText(0), c.Caption);
        EXPECT_EQ(Tabs().KindAt(0), c.Kind);
    }
}

TEST_F(ShellOpeners, EditorsAreReusedByRecordListsByTheirRule) {
    TMember a;
    a.SetId(41);
    TMemberView same;
    same.SetId(41);
    FWindow->OpenRecord(&a, true);
    FWindow->OpenRecord(&same, true);  // the same member from a list row
    EXPECT_EQ(Tabs().count(), 1);
    // A new member: an unsaved new editor stands for it, however often asked.
    FWindow->MenuEntryClick(QStringLiteral("lbiNewMember"));
    FWindow->MenuEntryClick(QStringLiteral("lbiNewMember"));
    EXPECT_EQ(Tabs().count(), 2);
    // The generic table opener always opens a new member editor.
    FWindow->OpenScreen(*TShellOpeners::ShowGenericTableRecord(&same));
    EXPECT_EQ(Tabs().count(), 3);
    // Counter sales and document lists: a new tab every time.
    for (int i = 0; i < 2; ++i) {
        FWindow->MenuEntryClick(QStringLiteral("lbiSalesShort"));
        FWindow->MenuEntryClick(QStringLiteral("lbiDocumenShort"));
    }
    EXPECT_EQ(Tabs().count(), 7);
    // The NPS entry selects the open dashboard centre and moves it to its tab.
    FWindow->MenuEntryClick(QStringLiteral("lbiSalesReportDashboard"));
    FWindow->MenuEntryClick(QStringLiteral("lbiNPSDashboard"));
    ASSERT_EQ(Tabs().count(), 8);
    EXPECT_EQ(Placeholder(Tabs().currentIndex())->Args().Params().TabIndex, 12);
}

TEST_F(ShellOpeners, TheDiversosTabOpensItsListsAndSaysSoForTheRest) {
    for (int index : {8, -1, 99}) {
        FWindow->HideInfo();
        FWindow->OpenOtherDashboard(index);
        EXPECT_EQ(Info(), QString::fromUtf8("Brevemente disponível!"));
    }
    EXPECT_EQ(Tabs().count(), 0);
    const TOpenerResult notes = TShellOpeners::OpenOtherDashboard(0, Context());
    ASSERT_TRUE(notes.Request);
    const TFrameFilterParams p = notes.Request->Args.Params();
    EXPECT_EQ(p.StartDate, TDateTime::FromDate(2026, 3, 16));  // Monday of that week
    EXPECT_EQ(p.EndDate, TDateTime::EncodeDateTime(2026, 3, 22, 23, 59, 59, 999));
    EXPECT_TRUE(p.ShowCreateDate);
    EXPECT_EQ(p.ClubId, 3);
}

TEST_F(ShellOpeners, RecordsOpenTheEditorOfTheirClass) {
    TDiscoun recurring, voucher;
    voucher.SetSingleDiscount(1);
    TStatusR cancel;
    cancel.SetMemberStatusReasonId(1);
    TInvoice invoice;
    TCountry country;
    TTrainerView trainer;
    trainer.SetId(7);
    TMemberWithTrainer wallet;
    wallet.SetMemberId(55);
    struct TCase {
        TDBObject* Record;
        QString Screen;
        QString Caption;
        int Permission;
    };
    const QList<TCase> cases = {
        {&recurring, QStringLiteral("TFrameDiscounCRUD"), QStringLiteral("Desconto "), 450},
        {&voucher, QStringLiteral("TFrameSingleDiscounCRUD"), QStringLiteral("Código Promocional / Voucher "), 450},
        {&cancel, QStringLiteral("TFrameStatusRCRUD"), QStringLiteral("Motivo de Cancelamento"), 1010},
        {&invoice, QStringLiteral("TFrameDocumenDetail"), QStringLiteral("Documento "), 500},
        {&country, QStringLiteral("TFrameCountryCRUD"), QString::fromUtf8("País "), 0},
        {&trainer, QStringLiteral("TFrameTrainerCRUD"), QStringLiteral("Professores "), 200},
        {&wallet, QStringLiteral("TFrameMemberCRUD"), QStringLiteral("Cliente "), 50},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Screen.toStdString());
        const std::optional<TScreenRequest> r = TShellOpeners::RecordRequest(c.Record, true);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Screen, c.Screen);
        EXPECT_EQ(r->Caption, c.Caption);
        EXPECT_EQ(r->Permission, c.Permission);
    }
    EXPECT_EQ(TShellOpeners::RecordRequest(&wallet, true)->RecordId, 55);  // the wallet row's member
    EXPECT_EQ(TShellOpeners::OpenEntity(&country, true), std::nullopt);
    EXPECT_EQ(TShellOpeners::OpenStockObject(&trainer), std::nullopt);
    // The placeholder keeps what the editor was opened with.
    FWindow->OpenRecord(&voucher, true);
    ASSERT_EQ(Tabs().count(), 1);
    EXPECT_TRUE(Placeholder(0)->lblArgs()->text().contains(QStringLiteral("Registo: TDiscoun"))) << Placeholder(0)->lblArgs()->text().toStdString();
}

TEST_F(ShellOpeners, TheMemberDetailsFollowTheirKindAndTheCalendarSetting) {
    const TDetailMember m{41, QStringLiteral("Ana Maria Sousa Lopes"), QStringLiteral("C0041")};
    const TDateTime start = TDateTime::EncodeDateTime(2026, 2, 1, 8, 0, 0, 0);
    const TDateTime end = TDateTime::EncodeDateTime(2026, 2, 28, 9, 0, 0, 0);
    TMenuContext c = Context();
    auto detail = [&](int aType) { return TShellOpeners::MemberDashboardDetail(m, start, end, aType, c); };

    const TOpenerResult accesses = detail(0);
    ASSERT_TRUE(accesses.Request);
    EXPECT_EQ(accesses.Request->Screen, QStringLiteral("TFrameAccReqAccessesDetailsDashboard"));
    const TFrameFilterParams p = accesses.Request->Args.Params();
    EXPECT_EQ(p.MemberId, 41);
    EXPECT_EQ(p.StartTime, start.DatePart());
    EXPECT_EQ(p.EndTime, TDateTime::EncodeDateTime(2026, 2, 28, 23, 59, 59, 999));
    EXPECT_EQ(p.ClubId, TFrameFilterParams::AllId);
    EXPECT_EQ(p.AccReqMoveFilter, 1);

    EXPECT_EQ(detail(8).Request->Args.Params().EntityName, QStringLiteral("Ana Lopes"));
    EXPECT_EQ(detail(4).Request->Caption, QStringLiteral("Pesquisa de SMS"));
    EXPECT_EQ(detail(6).Request->Caption, QString::fromUtf8("Débitos "));
    EXPECT_EQ(detail(5).Request->Caption, QString::fromUtf8("Registo de sessões "));
    EXPECT_EQ(detail(7).Request->Permission, 2010);
    EXPECT_EQ(detail(3).Request->Permission, 603);
    EXPECT_EQ(detail(2).Request->Permission, 603);
    EXPECT_EQ(detail(2).Request->Args.Params().StartDate, TDateTime::FromDate(2026, 2, 1));
    EXPECT_FALSE(detail(9).Request);
    EXPECT_FALSE(TShellOpeners::MemberDashboardDetail(TDetailMember{}, start, end, 0, c).Request);

    // Without the new calendar the tasks open nothing and the agenda asks no permission.
    c.NewCalendarEnabled = false;
    EXPECT_FALSE(detail(2).Request);
    EXPECT_EQ(detail(3).Request->Permission, 0);
    EXPECT_EQ(detail(3).Request->Args.Params().StaffId, TFrameFilterParams::AllId);

    // Refused through the window: the message, nothing open.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#2010;"));
    FWindow->OpenMemberDashboardDetail(m, start, end, 7);
    EXPECT_EQ(Info(), TViewMainR7XOffice::NoPermissionText);
    EXPECT_EQ(Tabs().count(), 0);
}

TEST_F(ShellOpeners, TheAgendaIsOneTabRefreshedWithTheNewWeek) {
    TFrameFilterParams week = TShellOpeners::CurrentWeekAgenda(Context(), 12, QStringLiteral("Rui"), 2);
    EXPECT_EQ(week.CalendarViewId, 1);
    EXPECT_EQ(week.EntityId, 12);
    EXPECT_EQ(week.StartDate, TDateTime::FromDate(2026, 3, 16));
    FWindow->OpenScreen(TShellOpeners::Calendar(week, false));
    week.StartDate = TDateTime::FromDate(2026, 3, 23);
    FWindow->OpenScreen(TShellOpeners::Calendar(week, false));
    ASSERT_EQ(Tabs().count(), 1);
    EXPECT_EQ(Placeholder(0)->ReopenCount(), 1);
    EXPECT_EQ(Placeholder(0)->Args().Params().StartDate, TDateTime::FromDate(2026, 3, 23));
}

}  // namespace
