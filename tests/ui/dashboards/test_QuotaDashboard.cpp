// The quotas tab and the quota detail list: their rules as tables (tile
// looks, chart colour and title, bars, titles, derived arguments, the
// permission matrix, the dialogs' checks), and both screens as the program
// builds them against the stand-in (the tab through the centre's maker, the
// list through the screen factory), clicked as a user clicks them.

#include "DashboardsTestSupport.h"

#include "DB.Client.PerPay.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.PerPay.h"
#include "Frame.DashboardCenter.PerPayDetail.h"
#include "Frame.DashboardCenter.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.VarPermissions.h"
#include "SysMisc.h"
#include "ViewModel.DashboardCenter.PerPay.h"
#include "ViewModel.DashboardCenter.PerPayDetail.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <cmath>

namespace {

using namespace DashboardsTest;
using TTabVM = TViewModelDashboardCenterPerPay;
using TPerPayDetailVM = TViewModelDashboardCenterPerpayDetail;

// ---------------------------------------------------------------- rules

TEST(QuotaDashboardRules, TileLooksChartAndTitles) {
    // Text serves two checks: the tile's text colour and the chart colour must both equal it, so a
    // state whose chart and tile drift apart fails here.
    struct TCase {
        int State;
        const char* Fill;
        const char* Text;
        const char* Title;
        const char* ListTitle;
    };
    const TCase cases[] = {
        {0, "#f4e1e6", "#c70039", "Quotas Pendentes / Em dívida", "Lista de Quotas Pendentes / Em dívida"},
        {1, "#dff2f1", "#00baad", "Quotas Liquidadas", "Lista de Quotas Liquidadas"},
        {2, "#f9f3e0", "#ffc60c", "Quotas Suspensas", "Lista de Quotas Suspensas"},
        {3, "#e4eaf0", "#266ba6", "Quotas Autorizadas", "Lista de Quotas Autorizadas"},
    };
    for (const TCase& c : cases) {
        // The expectations below do not print the state themselves; the trace adds it to their
        // failure messages.
        SCOPED_TRACE(c.State);
        // name() gives lower-case "#rrggbb", so the hex texts in the table must be lower case too.
        EXPECT_EQ(TTabVM::TileLook(c.State).Fill.name(), QString::fromLatin1(c.Fill));
        EXPECT_EQ(TTabVM::TileLook(c.State).Text.name(), QString::fromLatin1(c.Text));
        EXPECT_EQ(TTabVM::ChartColor(c.State).name(), QString::fromLatin1(c.Text));
        // The titles hold accented letters, so they are read as UTF-8; read as Latin-1, the "í" of
        // "dívida" would become two characters and the comparison would fail.
        EXPECT_EQ(TTabVM::ChartTitle(c.State), QString::fromUtf8(c.Title));
        EXPECT_EQ(TPerPayDetailVM::TitleOf(c.State), QString::fromUtf8(c.ListTitle));
    }
    // 4 is one past the states in the table: a state without its own colour gets the grey instead
    // of failing.
    EXPECT_EQ(TTabVM::ChartColor(4).name(), QStringLiteral("#808080"));
    // The list's title has a case without a state: -9999999 gives the title for all quotas.
    EXPECT_EQ(TPerPayDetailVM::TitleOf(-9999999), QStringLiteral("Lista de todas as quotas"));
}

TEST(QuotaDashboardRules, DerivedStaffAndFamilyArguments) {
    // One view model serves all the rows below, so SetStaff must also clear what the row before
    // left. After type 4 put 7 in the sale id, the type 5 row expects that id back at -9999999 and
    // the 7 in the trainer id alone.
    TPerPayDetailVM vm;
    // The same person id, 7, must come out of exactly one of the three getters, chosen by Type,
    // and Type also picks the letter put before the name.
    struct TStaff {
        int Type;
        int Sale, Trainer, Nutrio;
        const char* Caption;
    };
    const TStaff staff[] = {{4, 7, -9999999, -9999999, "(C) Ana"}, {5, -9999999, 7, -9999999, "(P) Ana"}, {6, -9999999, -9999999, 7, "(N) Ana"}};
    for (const TStaff& s : staff) {
        vm.SetStaff(7, s.Type, QStringLiteral("Ana"));
        EXPECT_EQ(vm.GetSaleManId(), s.Sale) << s.Type;
        EXPECT_EQ(vm.GetTrainerId(), s.Trainer) << s.Type;
        EXPECT_EQ(vm.GetNutrioId(), s.Nutrio) << s.Type;
        EXPECT_EQ(vm.StaffText(), QString::fromLatin1(s.Caption));
    }
    vm.SetStaff(-9999999, -9999997, QStringLiteral("Todos"));
    EXPECT_EQ(vm.GetSaleManId(), -9999999);
    EXPECT_EQ(vm.GetTrainerId(), -9999999);
    EXPECT_EQ(vm.GetNutrioId(), -9999999);
    EXPECT_EQ(vm.StaffText(), QStringLiteral("Todos"));

    // Id and Filter are read as a pair: Filter 1 goes with an Id that is the sub-family's, 0 with
    // the other cases. So 3/12 gives 12 with filter 1, while 3/-9999997 gives 3 with filter 0.
    struct TFamily {
        int Family, SubFamily, Id, Filter;
    };
    // The two negative sub-family values differ: with family 3, -9999997 falls back to the
    // family's id 3, but -9999999 gives -9999999 and the family is not used. A sub-family counts
    // even without a family, as the fourth row shows.
    const TFamily families[] = {{-9999999, -9999999, -9999999, 0}, {3, -9999997, 3, 0}, {3, 12, 12, 1}, {-9999999, 12, 12, 1}, {3, -9999999, -9999999, 0}};
    for (const TFamily& f : families) {
        vm.SetProdGrp(f.Family, f.SubFamily, QStringLiteral("F"), QStringLiteral("S"));
        EXPECT_EQ(vm.ProdGrpOrTProdGTId(), f.Id) << f.Family << "/" << f.SubFamily;
        EXPECT_EQ(vm.ProdGrpFilter(), f.Filter) << f.Family << "/" << f.SubFamily;
    }
    // With neither level chosen the names passed are null, and the binding text must still read as
    // a pair.
    vm.SetProdGrp(-9999999, -9999999, QString(), QString());
    EXPECT_EQ(vm.BindingText(TPerPayDetailVM::ProdGrp), QStringLiteral("Todas / Todas"));
}

TEST(QuotaDashboardRules, DialogChecks) {
    // An empty refusal text means accepted, hence the comparison with !refused. Blanks, tabs and
    // line breaks alone count as no reason; blanks around a real reason do not refuse it.
    for (const auto& [reason, refused] : {std::pair{"", true}, std::pair{"   ", true}, std::pair{"\t\n", true}, std::pair{" x ", false}})
        EXPECT_EQ(TPerPayDetailVM::ReasonRefusal(QString::fromLatin1(reason)).isEmpty(), !refused) << reason;
    // A null string is refused as an empty one is, and with this exact text.
    EXPECT_EQ(TPerPayDetailVM::ReasonRefusal(QString()), QStringLiteral("Preencha o motivo."));
    // The accepted range is above 0 up to and including 100. NaN needs its own row: every ordered
    // comparison with it is false, so a check that only asked "at or below 0, or above 100" would
    // accept it.
    for (const auto& [percent, refused] : {std::pair{0.0, true}, std::pair{-5.0, true}, std::pair{100.01, true}, std::pair{0.01, false},
                                           std::pair{100.0, false}, std::pair{std::nan(""), true}})
        EXPECT_EQ(TPerPayDetailVM::DiscountRefusal(percent).isEmpty(), !refused) << percent;
    EXPECT_EQ(TPerPayDetailVM::DiscountRefusal(0), QStringLiteral("Insira um valor válido."));
}

// ---------------------------------------------------------------- screens

class QuotaScreens : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        // Nothing is opened: the request is recorded, and the tests read the record the tab would
        // have passed on. The lambda writes into this fixture, so the centre must be gone before
        // the fixture's members are.
        callbacks->ShowFrameDashboardCenterClientsQuotasDetails = [this](const TFrameFilterParams& p) { FOpened << p; };
        // The host must be complete before OpenTab or OpenDetail runs, as both hand it to the
        // screen they build.
        FHost.DashboardCenter = callbacks;
        FHost.SetTitle = [](const QString&) {};
        // The test period hangs on the newest quota in the store and not on today's date, so the
        // tests find the same quotas on whatever day they run.
        const QDate last = TDateTime::FromMs(Scalar(QStringLiteral("SELECT max(\"BeginDate\") FROM \"PerPay\"")).toLongLong()).Date();
        // Kept on the first of the month because addMonths shortens days that do not exist: 31
        // March less one month would be the end of February. With a newest quota of 17 May this is
        // 1 May, and the tests cover 1 March to 31 May.
        FMonth = QDate(last.year(), last.month(), 1);
        // The session's clubs, as the sign-in loads them (the club check reads them).
        TClubListAnswer clubs;
        const TDBClientClass* clubClass = TDBClientRegistry::Find(QStringLiteral("TDBClientClub"));
        std::unique_ptr<TDBClient> client = clubClass->Create();
        const TDBClientResult all = TDBClientRegistry::Invoke(*client, *clubClass, QStringLiteral("GetAll"), {true});
        if (all.List)
            for (TDBObject* o : all.List->RawItems()) {
                // A new club in the answer's own arena, carrying the Id alone; the objects of the
                // GetAll result are not put in the list themselves.
                auto* club = clubs.Arena.Make<TClub>();
                club->SetId(static_cast<TClub*>(o)->Id());
                clubs.Clubs << club;
            }
        // The connection is a single instance that outlasts the test, so TearDown has to replace
        // this list with an empty one.
        TSysConnection::GetInstance().LoadClubList(clubs);
    }
    void TearDown() override {
        // The centre goes first, while the host, the callbacks and the base fixture are still in
        // place. Left to the destructor, it would die after the base TearDown and after FOpened.
        FCentre.reset();
        TSysConnection::GetInstance().LoadClubList(TClubListAnswer{});
        TDashboardsStandIn::TearDown();
    }
    // Returns null when the factory has no entry or the tab is of another type. The checks inside
    // are EXPECTs because an ASSERT needs a function returning void; callers therefore assert on
    // the pointer themselves.
    TFrameDashboardCenterPerPay* OpenTab() {
        TFrameFilterParams p;
        p.TabIndex = 2;
        TScreenArgs args;
        args.SetParams(p);
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDashboardCenter"));
        EXPECT_TRUE(entry);
        if (!entry) return nullptr;
        // The fixture owns the centre, and the tab pointer handed back lives inside it: a second
        // OpenTab in the same test would leave the first tab's pointer dangling.
        FCentre.reset(dynamic_cast<TFrameDashboardCenter*>(entry->Make(FHost, args)));
        FCentre->resize(1366, 900);
        FCentre->show();
        auto* tab = qobject_cast<TFrameDashboardCenterPerPay*>(FCentre->TabFrame(TTabsDashboardCenter::tdPerPay));
        EXPECT_NE(tab, nullptr);
        // The first load must be over before a test sets its own period, or the figures read could
        // belong to either load.
        if (tab) {
            EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
        }
        return tab;
    }
    // Sets the period by its pickers and presses the button as a user does. The ASSERT at the end
    // leaves only this helper: after a timeout the calling test is marked failed but still goes
    // on.
    void Refresh(TFrameDashboardCenterPerPay* aTab) {
        aTab->StartDate()->setDate(FMonth.addMonths(-2));
        // The first of the next month less one day is the month's last day whatever its length:
        // from 1 February it goes to 1 March and back to 28 or 29 February.
        aTab->EndDate()->setDate(FMonth.addMonths(1).addDays(-1));
        aTab->findChild<QPushButton*>(QStringLiteral("btnRefreshPeriod"))->click();
        ASSERT_TRUE(WaitUntil([aTab] { return !aTab->IsLoadingData(); }, 60000));
    }
    // The seed's last three months of a quota state.
    TFrameFilterParams Record(int aState, int aGroup = 0) const {
        // The period is the one Refresh sets on the tab, built by the tab's own DetailRecord, so
        // the list and the tab speak of the same quotas.
        return TTabVM::DetailRecord(TDateTime::FromDate(FMonth.addMonths(-2)), TDateTime::FromDate(FMonth.addMonths(1).addDays(-1)), aState, aGroup);
    }
    // Opens the list without going through the tab. Group 0 is the plain list, 7 the one grouped
    // by plan. It returns once the load's tasks are done, so tests may read the rows at once.
    TFrameDashboardCenterPerPayDetail* OpenDetail(int aState, int aGroup = 0) {
        TScreenArgs args;
        args.SetParams(Record(aState, aGroup));
        auto* f = OpenScreen<TFrameDashboardCenterPerPayDetail>("TFrameDashboardCenterPerPayDetail", FHost, args, QSize(1366, 768));
        if (f) {
            EXPECT_TRUE(WaitForTasks(60000));
        }
        return f;
    }
    // The first aCount rows ticked as a user ticks them.
    static void Tick(TFrameDashboardCenterPerPayDetail* f, int aCount) {
        // A list shorter than aCount gets fewer ticks without complaint, so the tests check the
        // number of rows before or the number of selected quotas after.
        TPerPayDetailVM* vm = f->ViewModel();
        const int check = vm->Rows()->CheckField();
        for (int i = 0; i < aCount && i < vm->RowCount(); ++i) vm->Rows()->SetChecked(i, check, true);
        // The ticks are written straight into the model, not clicked in the grid, so the grid's
        // signal is emitted by hand for the button's count and enabled state to follow.
        emit f->grdData->CheckChanged();
    }
    // Reads the store and not the view model, so a test sees whether a change was really written
    // and not only shown.
    static int StateOf(qint64 aQuota) { return Scalar(QStringLiteral("SELECT \"PPStateId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {aQuota}).toInt(); }

    TScreenHost FHost;
    // Members die in reverse order, so FOpened would go before the centre whose callback writes to
    // it; the reset in TearDown keeps that from mattering.
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    // One entry per request to open the detail list. Nothing clears it within a test, so the
    // expected size grows by one with each opening click.
    QList<TFrameFilterParams> FOpened;
    QDate FMonth;
};

// The tab: the unpaid tile's main face with the list's totals, the others
// compact; ten bars at most, every plan in the grid; the figures open the
// detail list with their records; a compact face loads its state.
TEST_F(QuotaScreens, TabShowsTheFiguresAndOpensTheDetail) {
    TFrameDashboardCenterPerPay* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Refresh(tab);
    TTabVM* vm = tab->ViewModel();
    // Stays attached for the whole test, so each later reload of the grid, the empty one included,
    // is checked too; a broken row or index signal aborts the run.
    QAbstractItemModelTester tester(vm->Grid(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(vm->List());
    const int plans = int(vm->List()->Count());
    // At least one plan is needed: the clicks further down read the list's first row.
    ASSERT_GT(plans, 0) << "the seed's unpaid quotas";
    EXPECT_EQ(vm->Grid()->RowCount(), plans);
    // The cap is on the bars alone: 14 plans give 10 bars and 14 grid rows, 3 plans give 3 of
    // each.
    EXPECT_EQ(int(vm->Bars().size()), std::min(plans, 10));
    // The inner chart may be null; the bars are then compared with themselves and only the line
    // above counts.
    EXPECT_EQ(tab->Chart()->Chart() ? tab->Chart()->Chart()->Drawn().Categories.size() : vm->Bars().size(), vm->Bars().size());
    // The grid grows with its rows instead of scrolling: 3 plans make 3 * 40 + 40 = 160.
    EXPECT_EQ(tab->Grid()->height(), plans * 40 + 40);
    EXPECT_EQ(tab->lblTitle()->text(), QStringLiteral("Quotas Pendentes / Em dívida"));
    int count = 0;
    qint64 debit = 0;
    for (const TPerPayGroupByProductView* r : *vm->List()) {
        count += r->Count();
        // Summed in whole cents: added as doubles, amounts such as 0.10 and 0.20 do not make
        // exactly 0.30, and the formatted total could differ in its last digit.
        debit += std::llround(r->Debit() * 100);
    }
    TFrameDashboardCenterPerPayHeader* unpaid = tab->Tile(0);
    EXPECT_TRUE(unpaid->MainShown());
    EXPECT_FALSE(tab->Tile(1)->MainShown());
    EXPECT_EQ(unpaid->DescriptionText(), QStringLiteral("%1 Quotas Pendentes / Em dívida").arg(count));
    EXPECT_EQ(unpaid->ValueText(), QStringLiteral("%1: %2").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode(), TSysMisc::FormatCurrency(debit / 100.0)));
    // Each compact tile reads its own state's figure: what its state's list holds, the credit for paid quotas.
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    for (int state : {1, 2, 3}) {
        TDBClientPerPay client;
        // Asks for the state's list directly, with the tab's own member status and club bindings
        // and the period set by Refresh; with other filters the tile and the list would rightly
        // differ.
        const auto list = client.GetPerPayGroupByProduct(state, TDateTime::FromDate(FMonth.addMonths(-2)),
                                                         TDateTime::FromDate(FMonth.addMonths(1).addDays(-1)), vm->GetMemberStatusEnumBinding(),
                                                         int(TSysVarSettingsVantor::GetInstance().CompanyId()), vm->GetClubIdEnumBinding());
        ASSERT_TRUE(list) << state;
        qint64 cents = 0;
        // State 1 is the paid one, where the figure is the credit; the other states show what is
        // owed.
        for (const TPerPayGroupByProductView* r : *list) cents += std::llround((state == 1 ? r->Credit() : r->Debit()) * 100);
        TFrameDashboardCenterPerPayHeader* tile = tab->Tile(state);
        ASSERT_TRUE(tile) << state;
        EXPECT_EQ(tile->rcBackgroundSecondMain()->text(),
                  QStringLiteral("%1\n%2: %3").arg(TTabVM::StateText(state, true), currency, TSysMisc::FormatCurrency(cents / 100.0)))
            << state;
    }

    // The tile's button asks for the whole state: no plan chosen (-9999999) and no grouping (0).
    unpaid->rcBackgroundMain()->btnMore()->click();
    ASSERT_EQ(FOpened.size(), 1);
    EXPECT_EQ(FOpened.back().PerProdId, -9999999);
    EXPECT_EQ(FOpened.back().GroupColumnsDashboardQuotasId, 0);
    EXPECT_EQ(FOpened.back().PerPayStateId, 0);
    // This button opens the same quotas grouped by plan, so the record carries group 7 and its
    // caption.
    tab->findChild<QPushButton*>(QStringLiteral("btnOpenPerPayDetail"))->click();
    ASSERT_EQ(FOpened.size(), 2);
    EXPECT_EQ(FOpened.back().GroupColumnsDashboardQuotasId, 7);
    EXPECT_EQ(FOpened.back().GroupColumnsDashboardQuotasDesc, QStringLiteral("Plano"));
    // The handler gets every cell link with its column's name; a column other than IdLink must
    // leave the number of requests at 2.
    tab->grdDataCellAnchorClick(0, QStringLiteral("PerProdDescription"));
    EXPECT_EQ(FOpened.size(), 2) << "only the code's link opens";
    tab->grdDataCellAnchorClick(0, QStringLiteral("IdLink"));
    ASSERT_EQ(FOpened.size(), 3);
    EXPECT_EQ(FOpened.back().PerProdId, vm->List()->At(0)->Id());
    EXPECT_EQ(FOpened.back().PerProdDesc, vm->List()->At(0)->PerProdDescription());
    // A bar's index is also the list's index, so bar 0 must open the plan of the list's first row.
    tab->srPerPayByProductClick(0);
    ASSERT_EQ(FOpened.size(), 4);
    EXPECT_EQ(FOpened.back().PerProdId, vm->List()->At(0)->Id());

    // "Suspensas" on its compact face: the suspended state, loaded at once.
    tab->Tile(2)->rcBackgroundSecondMain()->click();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
    EXPECT_EQ(vm->GetPerPayEnumBinding(), 2);
    EXPECT_EQ(tab->PerPayPicker()->currentText(), QStringLiteral("Suspensa"));
    EXPECT_TRUE(tab->Tile(2)->MainShown());
    EXPECT_FALSE(tab->Tile(0)->MainShown());
    EXPECT_EQ(tab->lblTitle()->text(), QStringLiteral("Quotas Suspensas"));

    // A period without quotas: an empty grid, disabled; the main tile at zero.
    tab->StartDate()->setDate(QDate(2001, 1, 1));
    tab->EndDate()->setDate(QDate(2001, 1, 31));
    tab->btnRefreshPeriodClick();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
    EXPECT_EQ(vm->Grid()->RowCount(), 0);
    EXPECT_FALSE(tab->Grid()->isEnabled());
    EXPECT_TRUE(tab->Tile(2)->DescriptionText().startsWith(QStringLiteral("0 Quotas")));
    EXPECT_TRUE(tab->Chart()->IsInfoShown());

    // An end before the start loads nothing.
    tab->StartDate()->setDate(QDate(2001, 2, 1));
    tab->btnRefreshPeriodClick();
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
}

// The value a tick's label names ("1,2K" is 1 200).
double QuotaLabelValue(QString aLabel) {
    // Works on its own copy of the label: "2,5K" loses its K, becomes "2.5" and is multiplied to
    // 2500, while "500" is read as it stands.
    const bool thousands = aLabel.endsWith(QLatin1Char('K'));
    if (thousands) aLabel.chop(1);
    bool ok = false;
    const double v = aLabel.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // NaN equals nothing, itself included, so a label that cannot be read fails the comparison
    // instead of passing as 0.
    return ok ? (thousands ? v * 1000 : v) : std::nan("");
}

// The chart's ticks name their own values (the bars between them read
// right); the quotas of no plan are a bar and a row named "Sem plano" that
// open their own quotas, not every plan's.
TEST_F(QuotaScreens, TheChartsTicksNameTheirValuesAndNoPlanIsNamed) {
    // A quota without its plan owing 2 670: a scale in thousands, where a cut label lies.
    const TQuotaWithoutPlan noPlan(TSysVarSettingsVantor::GetInstance().ClubId(), FMonth.addMonths(-2), FMonth.addMonths(1), 2670);
    // The quota has to be in the store before the tab is opened, for the tab's loads to include
    // it.
    ASSERT_GT(noPlan.Id, 0);
    TFrameDashboardCenterPerPay* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Refresh(tab);
    ASSERT_NE(tab->Chart()->Chart(), nullptr);
    // A copy of what was drawn, so the checks further down speak of this one drawing even after
    // the clicks.
    const TBarPlot drawn = tab->Chart()->Chart()->Drawn();
    // Three ticks guarantee one between the two ends, where a rounded label would show.
    ASSERT_GE(drawn.ValueTicks.size(), 3);
    double greatest = 0;
    for (const auto& s : drawn.Series)
        for (double v : s.Values) greatest = std::max(greatest, v);
    ASSERT_GE(greatest, 2670);
    // The label must carry every digit of its value: a tick at 1250 labelled "1,2K" reads as 1200
    // and fails, "1,25K" passes.
    for (const auto& [label, value] : drawn.ValueTicks) EXPECT_DOUBLE_EQ(QuotaLabelValue(label), value) << label.toStdString();
    // The axis must reach at least as far as the longest bar.
    EXPECT_GE(drawn.ValueTicks.back().second, greatest);

    TTabVM* vm = tab->ViewModel();
    // Stays -1 when no row has plan id 0, which the assertion after the loop catches before the
    // index is used.
    int row = -1;
    for (int i = 0; i < int(vm->List()->Count()); ++i)
        if (vm->List()->At(i)->Id() == 0) row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(vm->List()->At(row)->PerProdDescription(), QStringLiteral("Sem plano"));
    EXPECT_TRUE(vm->Grid()->index(row, 0).data().toString().contains(QStringLiteral(">Sem plano"))) << "its code cell names it";
    // The list can be longer than the ten bars, so the row has to be checked against the
    // categories before it is used as an index into them.
    ASSERT_LT(row, int(drawn.Categories.size())) << "the greatest debt, among the first bars";
    EXPECT_EQ(drawn.Categories.at(row), QStringLiteral("Sem plano"));
    for (const QString& c : drawn.Categories) EXPECT_FALSE(c.trimmed().isEmpty()) << "every bar named";
    tab->grdDataCellAnchorClick(row, QStringLiteral("IdLink"));
    ASSERT_FALSE(FOpened.isEmpty());
    // The row's own id is 0, but the record must carry kNoPlan in its place; with the row's id
    // passed on, the list would not be told that quotas without a plan are meant.
    EXPECT_EQ(FOpened.back().PerProdId, TTabVM::kNoPlan);
    EXPECT_EQ(FOpened.back().PerProdDesc, QStringLiteral("Sem plano"));

    // The list opened so holds those quotas alone.
    TScreenArgs args;
    args.SetParams(FOpened.back());
    auto* f = OpenScreen<TFrameDashboardCenterPerPayDetail>("TFrameDashboardCenterPerPayDetail", FHost, args, QSize(1366, 768));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(WaitForTasks(60000));
    // The count and the loop work together: the same number of rows as the group, and each without
    // a plan, so no quota is missing and none is foreign.
    ASSERT_EQ(f->ViewModel()->RowCount(), vm->List()->At(row)->Count());
    for (int i = 0; i < f->ViewModel()->RowCount(); ++i) EXPECT_EQ(f->ViewModel()->Row(i)->PerProdId(), 0);
}

// The list: its title, its summary ("Nr. CLIENTES" distinct), ticks, the
// permission matrix of the sub-menus and the club refusal.
TEST_F(QuotaScreens, DetailListTotalsTicksAndPermissions) {
    TFrameDashboardCenterPerPayDetail* f = OpenDetail(0);
    ASSERT_NE(f, nullptr);
    TPerPayDetailVM* vm = f->ViewModel();
    QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Lista de Quotas Pendentes / Em dívida"));
    ASSERT_GT(vm->RowCount(), 1);
    QSet<qint64> members;
    for (int i = 0; i < vm->RowCount(); ++i) members.insert(vm->Row(i)->MemberId());
    // value(0) gives an empty list when there is no summary row, so the size check fails cleanly
    // instead of reading past the end.
    const QVariantList summary = vm->Summary()->Rows().value(0);
    ASSERT_EQ(summary.size(), 5);
    // The first figure counts members once, the second counts quotas: three quotas of two members
    // give 2 and 3.
    EXPECT_EQ(summary[0].toInt(), members.size());
    EXPECT_EQ(summary[1].toInt(), vm->RowCount());
    EXPECT_LT(members.size(), vm->RowCount()) << "the seed's members have several quotas";
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnSelected->isEnabled());

    Tick(f, 2);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(2) Selecionados"));
    f->btnSelected->click();
    EXPECT_TRUE(f->pppSendMenu->isVisible());
    // The click leaves Suspension as the sub-menu's entry, and the click on lbiAdd further down
    // relies on it to open the suspension dialog.
    f->lbiStandby->click();
    EXPECT_TRUE(f->pppSubMenu->isVisible());
    EXPECT_EQ(f->SubMenuEntry(), TPerPayDetailVM::TEntry::Suspension);

    // The matrix: which permission each entry needs, and 51 before all.
    struct TCase {
        // Denied is the list of refused permissions in token form, empty for none. Add tells the
        // sub-menu's two actions apart: true for adding, false for removing.
        const char* Denied;
        TPerPayDetailVM::TEntry Entry;
        bool Add;
        TPerPayDetailVM::TOpens Opens;
    };
    using E = TPerPayDetailVM::TEntry;
    using O = TPerPayDetailVM::TOpens;
    // Adding and removing need different permissions: with 59 denied an authorisation can still be
    // added but not removed, and 60 and 61 split suspension the same way. Removing a discount
    // opens a confirmation, and tags have a dialog of their own.
    const TCase cases[] = {
        {"", E::Authorization, true, O::ChangeStatus}, {"#58;", E::Authorization, true, O::Refused}, {"#59;", E::Authorization, true, O::ChangeStatus},
        {"#59;", E::Authorization, false, O::Refused},  {"", E::Suspension, true, O::ChangeStatus}, {"#60;", E::Suspension, true, O::Refused},
        {"#61;", E::Suspension, false, O::Refused},     {"#61;", E::Suspension, true, O::ChangeStatus}, {"", E::Discount, false, O::Confirm},
        {"#51;", E::Discount, true, O::Refused},        {"#51;", E::Authorization, true, O::Refused}, {"", E::Tags, true, O::TagDialog},
        {"#51;", E::Tags, false, O::Refused},
    };
    for (const TCase& c : cases) {
        // Each call must replace the denial before it: rows with an empty text follow refused ones
        // and expect their dialog to open.
        Deny(QString::fromLatin1(c.Denied));
        const TPerPayDetailVM::TAction a = vm->SubMenuAction(c.Entry, c.Add);
        EXPECT_EQ(a.Opens, c.Opens) << c.Denied << " " << int(c.Entry) << " " << c.Add;
        if (a.Opens == O::Refused) {
            EXPECT_EQ(a.Refusal, TPerPayDetailVM::NoPermission);
        }
    }
    // 500 closes the SMS channel alone; the e-mail channel answers with an empty refusal, which
    // means allowed.
    Deny(QStringLiteral("#500;"));
    EXPECT_EQ(vm->PayLinkRefusal(TCommunicationChannels::ccSMS), TPerPayDetailVM::NoPermission);
    EXPECT_EQ(vm->PayLinkRefusal(TCommunicationChannels::ccEmail), QString());
    Deny(QStringLiteral("#62;"));
    EXPECT_EQ(vm->CancelPlanRefusal(), TPerPayDetailVM::NoPermission);
    // Lifted before the dialogs are tried, so that what refuses there is the input and not a
    // permission.
    Deny(QString());

    // A blank reason keeps the dialog; the reason field takes 40 characters.
    f->lbiAdd->click();
    ASSERT_TRUE(f->rcChangeStatus->isVisible());
    EXPECT_EQ(f->lblChangeStatusTitle->text(), QStringLiteral("Suspensão"));
    EXPECT_EQ(f->edtReason->maxLength(), 40);
    f->edtReason->setText(QStringLiteral("   "));
    f->btnConfirmChangeStatus->click();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("Preencha o motivo."));
    EXPECT_TRUE(f->rcChangeStatus->isVisible());
    // The refusal left the dialog open, so it is put away by hand before the next one is opened.
    f->rcChangeStatus->hide();

    // Discount 0 is refused.
    f->OpenSubMenu(TPerPayDetailVM::TEntry::Discount);
    f->lbiAdd->click();
    ASSERT_TRUE(f->rcDiscount->isVisible());
    f->edtDiscount->setValue(0);
    f->btnApplyDiscount->click();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("Insira um valor válido."));
    f->rcDiscount->hide();

    // The selection's members and plans, each once.
    const QList<qint64> ids = vm->SelectedQuotaIds();
    EXPECT_EQ(ids.size(), 2);
    // A list and not a set, because the order counts as well: members 5, 9, 5 must come out as 5,
    // 9, by first appearance.
    QList<qint64> distinct;
    for (const TPerPayView* r : vm->Selected())
        if (!distinct.contains(r->MemberId())) distinct << r->MemberId();
    EXPECT_EQ(vm->SelectedMemberIds(), distinct);
}

// Grouped by plan: a group's box, clicked where a user clicks it, ticks
// exactly the quotas of that plan (the count and the menu follow); again, it
// clears them. No select-all box on the grouped list.
TEST_F(QuotaScreens, GroupBoxTicksThePlansQuotas) {
    TFrameDashboardCenterPerPayDetail* f = OpenDetail(0, 7);
    ASSERT_NE(f, nullptr);
    TPerPayDetailVM* vm = f->ViewModel();
    ASSERT_TRUE(f->IsGrouped());
    EXPECT_FALSE(f->grdData->Header()->SelectAllShown());
    // One caption per column: the plan is in the group rows and in its own column, not in a second "Plano".
    QStringList shown;
    // Hidden columns are left out: only captions a user can see may not repeat.
    for (int c = 0; c < vm->Rows()->ColumnCount(); ++c)
        if (!f->grdData->isColumnHidden(c)) shown << vm->Rows()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(shown.count(QStringLiteral("Plano")), 1) << shown.join(QLatin1String(", ")).toStdString();
    TGridGroupModel* groups = f->grdData->GroupModel();
    ASSERT_GT(groups->GroupCount(), 1);
    const int group = 1;
    QSet<int> inGroup;
    const QModelIndex parent = groups->index(group, 0);
    for (int r = 0; r < groups->rowCount(parent); ++r) {
        // A row's place within its group is not its place in the list, so the source row is read
        // from the model. A negative one has no quota behind it and is skipped.
        const int source = groups->index(r, 0, parent).data(TGridRole::SourceRow).toInt();
        if (source >= 0) inGroup.insert(source);
    }
    ASSERT_FALSE(inGroup.isEmpty());
    // Any row of the group will do for the name; the loop after the click checks that all of them
    // share it.
    const QString plan = vm->Row(*inGroup.cbegin())->PerProdDescription();

    ClickGroupBox(*f->grdData, group);
    for (int i = 0; i < vm->RowCount(); ++i) {
        // Compared for equality, so it fails both for a quota of the plan left unticked and for
        // one of another plan ticked along.
        EXPECT_EQ(vm->Row(i)->IsSelected(), vm->Row(i)->PerProdDescription() == plan) << i;
        EXPECT_EQ(inGroup.contains(i), vm->Row(i)->PerProdDescription() == plan) << i;
    }
    EXPECT_EQ(vm->SelectedQuotaIds().size(), inGroup.size());
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(inGroup.size()));
    EXPECT_TRUE(f->btnSelected->isEnabled());
    // The same box, now fully ticked, clears its quotas on the second click.
    ClickGroupBox(*f->grdData, group);
    EXPECT_TRUE(vm->SelectedQuotaIds().isEmpty());
    EXPECT_FALSE(f->btnSelected->isEnabled());
}

// "quotas from the dashboard": suspend two with a reason and undo,
// authorise one and undo, 10 % and back; each reload shows the store's
// state; a quota of a denied club is refused before any dialog.
TEST_F(QuotaScreens, SuspendAuthoriseAndDiscountFromTheList) {
    TFrameDashboardCenterPerPayDetail* f = OpenDetail(0);
    ASSERT_NE(f, nullptr);
    TPerPayDetailVM* vm = f->ViewModel();
    ASSERT_GT(vm->RowCount(), 1);
    Tick(f, 2);
    // Kept by id, since the reloads below move and remove rows; every later step finds its two
    // quotas by these ids.
    const QList<qint64> ids = vm->SelectedQuotaIds();
    ASSERT_EQ(ids.size(), 2);

    f->OpenSubMenu(TPerPayDetailVM::TEntry::Suspension);
    f->lbiAdd->click();
    ASSERT_TRUE(f->rcChangeStatus->isVisible());
    f->edtReason->setText(QStringLiteral("Teste: viagem"));
    f->btnConfirmChangeStatus->click();
    // The wait has to cover the change and the reload after it, because the rows read below are
    // those of the new list.
    ASSERT_TRUE(WaitForTasks(60000));
    for (qint64 id : ids) EXPECT_EQ(StateOf(id), 2);
    for (int i = 0; i < vm->RowCount(); ++i) EXPECT_FALSE(ids.contains(vm->Row(i)->Id())) << "the reload lists unpaid quotas only";
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));

    // The suspended list: undo both.
    f->RefreshFrame(Record(2));
    ASSERT_TRUE(WaitForTasks(60000));
    const int check = vm->Rows()->CheckField();
    for (int i = 0; i < vm->RowCount(); ++i)
        if (ids.contains(vm->Row(i)->Id())) vm->Rows()->SetChecked(i, check, true);
    emit f->grdData->CheckChanged();
    ASSERT_EQ(vm->SelectedQuotaIds().size(), 2);
    f->OpenSubMenu(TPerPayDetailVM::TEntry::Suspension);
    f->lbiRemoveSub->click();
    ASSERT_TRUE(f->rcConfirm->isVisible());
    EXPECT_EQ(f->lblConfirmTitle->text(), QStringLiteral("Remover suspensão?"));
    f->btnConfirmYes->click();
    ASSERT_TRUE(WaitForTasks(60000));
    for (qint64 id : ids) EXPECT_EQ(StateOf(id), 0);
    // Removing the suspension must leave Remarks NULL, not an empty text.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"Remarks\" FROM \"PerPay\" WHERE \"Id\" = ?"), {ids[0]}).isNull());

    // Back on the unpaid list: 10 % and removed.
    TFrameDashboardCenterPerPayDetail* g = OpenDetail(0);
    ASSERT_NE(g, nullptr);
    TPerPayDetailVM* gvm = g->ViewModel();
    const int gcheck = gvm->Rows()->CheckField();
    for (int i = 0; i < gvm->RowCount(); ++i)
        if (ids.contains(gvm->Row(i)->Id())) gvm->Rows()->SetChecked(i, gcheck, true);
    emit g->grdData->CheckChanged();
    ASSERT_EQ(gvm->SelectedQuotaIds().size(), 2);
    g->OpenSubMenu(TPerPayDetailVM::TEntry::Discount);
    g->lbiAdd->click();
    g->edtDiscount->setValue(10);
    g->btnApplyDiscount->click();
    ASSERT_TRUE(WaitForTasks(60000));
    for (qint64 id : ids) {
        const double debit = Scalar(QStringLiteral("SELECT \"Debit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {id}).toDouble();
        // Both sides are in cents: 10 % of a debit in euros, times 100, is the debit times 10. A
        // debit of 35.50 has a discount of 3.55, and both sides give 355.
        EXPECT_EQ(std::llround(Scalar(QStringLiteral("SELECT \"DiscountPerPay\" FROM \"PerPay\" WHERE \"Id\" = ?"), {id}).toDouble() * 100),
                  std::llround(debit * 10));
    }
    // Ticked anew by id after the discount was applied, so the removal acts on the same two
    // quotas.
    for (int i = 0; i < gvm->RowCount(); ++i)
        if (ids.contains(gvm->Row(i)->Id())) gvm->Rows()->SetChecked(i, gcheck, true);
    emit g->grdData->CheckChanged();
    g->OpenSubMenu(TPerPayDetailVM::TEntry::Discount);
    g->lbiRemoveSub->click();
    ASSERT_TRUE(g->rcConfirm->isVisible());
    g->btnConfirmYes->click();
    ASSERT_TRUE(WaitForTasks(60000));
    for (qint64 id : ids) EXPECT_EQ(Scalar(QStringLiteral("SELECT \"DiscountPerPay\" FROM \"PerPay\" WHERE \"Id\" = ?"), {id}).toDouble(), 0.0);

    // A denied club: refused before any dialog.
    for (int i = 0; i < gvm->RowCount(); ++i)
        if (ids.contains(gvm->Row(i)->Id())) gvm->Rows()->SetChecked(i, gcheck, true);
    emit g->grdData->CheckChanged();
    const qint64 club = gvm->Selected().value(0)->ClubId();
    // The denial covers the club of the first selected quota only. It sits in the single
    // connection instance, so it is lifted at the end of the test; otherwise it would stay for
    // whatever runs next.
    TSysConnection::GetInstance().SetDeniedClubsUI(TSysVarPermissions::MakeToken(club), 0);
    g->OpenSubMenu(TPerPayDetailVM::TEntry::Suspension);
    g->lbiAdd->click();
    EXPECT_FALSE(g->rcChangeStatus->isVisible());
    EXPECT_EQ(PopupText(*g, TPopup::Info), TPerPayDetailVM::NoClubPermission);
    TSysConnection::GetInstance().SetDeniedClubsUI(QString(), 0);
}

// A refused discount leaves the list as it was; a refused state change
// reloads it. The ticked quota is paid meanwhile (elsewhere): the server
// refuses both, and only a reload drops it from the unpaid list.
TEST_F(QuotaScreens, RefusedBatchesAndTheReload) {
    TFrameDashboardCenterPerPayDetail* f = OpenDetail(0);
    ASSERT_NE(f, nullptr);
    TPerPayDetailVM* vm = f->ViewModel();
    ASSERT_GT(vm->RowCount(), 0);
    Tick(f, 1);
    const qint64 id = vm->SelectedQuotaIds().value(0);
    const int rows = vm->RowCount();
    // Written to the store behind the screen's back: the list still shows the quota as unpaid and
    // ticked, so only the server can refuse it.
    Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 1 WHERE \"Id\" = ?"), {id});
    f->OpenSubMenu(TPerPayDetailVM::TEntry::Discount);
    f->lbiAdd->click();
    f->edtDiscount->setValue(10);
    f->btnApplyDiscount->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // The two refusals come by different popups: the discount's as information, the state change's
    // further down as an error.
    EXPECT_TRUE(PopupText(*f, TPopup::Info).startsWith(QStringLiteral("Só quotas por liquidar"))) << PopupText(*f, TPopup::Info).toStdString();
    EXPECT_EQ(vm->RowCount(), rows) << "no reload";
    EXPECT_EQ(vm->SelectedQuotaIds().value(0), id) << "the ticks stay";

    f->OpenSubMenu(TPerPayDetailVM::TEntry::Suspension);
    f->lbiAdd->click();
    f->edtReason->setText(QStringLiteral("Motivo"));
    f->btnConfirmChangeStatus->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_TRUE(PopupText(*f, TPopup::Error).startsWith(QStringLiteral("Não pode alterar quotas liquidadas"))) << PopupText(*f, TPopup::Error).toStdString();
    // One quota was paid, so a reload shows exactly one row fewer; an unchanged count would mean
    // the old list is still there.
    EXPECT_EQ(vm->RowCount(), rows - 1) << "reloaded without the paid quota";
    Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 0 WHERE \"Id\" = ?"), {id});
}

// Payment links by e-mail land in the outbox; the check of an empty
// selection is refused without a call.
TEST_F(QuotaScreens, PayLinksByEmail) {
    TFrameDashboardCenterPerPayDetail* f = OpenDetail(0);
    ASSERT_NE(f, nullptr);
    TPerPayDetailVM* vm = f->ViewModel();
    bool answered = false;
    QString text;
    // The callback writes to locals by reference and is expected to have run when the call
    // returns, as nothing waits before the checks. answered turns true only if it ran and refused.
    vm->CheckPayLinkForPerPay(TCommunicationChannels::ccEmail, [&](bool aOk, const QString& aMessage) {
        answered = !aOk;
        text = aMessage;
    }, {});
    EXPECT_TRUE(answered);
    EXPECT_EQ(text, QStringLiteral("Não foram selecionadas quotas para envio."));

    // A member with an e-mail address.
    int row = -1;
    // The condition on row ends the loop at the first member with an address.
    for (int i = 0; i < vm->RowCount() && row < 0; ++i)
        if (!vm->Row(i)->MemberEmail().trimmed().isEmpty()) row = i;
    // Without such a member the rest cannot be tried, so the test is reported as skipped and not
    // failed; the empty-selection checks above have already run.
    if (row < 0) GTEST_SKIP() << "no unpaid quota of a member with an e-mail";
    vm->Rows()->SetChecked(row, vm->Rows()->CheckField(), true);
    emit f->grdData->CheckChanged();
    // Counts the outbox files afresh on each call, so the figures before and after the sending can
    // be compared.
    auto mails = [] { return QDir(Outbox()).entryList(QDir::Files).size(); };
    const qsizetype before = mails();
    f->lbiEmailMouseMBPay->click();
    ASSERT_TRUE(WaitForTasks(60000));
    ASSERT_TRUE(f->rcPayLink->isVisible()) << PopupText(*f, TPopup::Error).toStdString();
    // The dialog can be open without its send button, so the two are checked apart; the dialog's
    // own text is printed when the button is absent.
    ASSERT_TRUE(f->btnPayLinkSend->isVisible()) << f->lblPayLinkText->text().toStdString();
    f->btnPayLinkSend->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_FALSE(f->rcPayLink->isVisible());
    // Asks only for more files than before, not for an exact number per quota.
    EXPECT_GT(mails(), before);
}

}  // namespace
