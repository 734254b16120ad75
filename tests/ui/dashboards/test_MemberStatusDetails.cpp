// "Clientes por Estado": its rules as tables (the reason row of each filter,
// the optional data, the sorts, the totals, the refusals made without a
// call), every figure of the clients tab against the rows of the list it
// opens, the drawer's first and later loads, the ticks and the batches
// clicked as a user clicks them, read back from the store.

#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Clients.Rules.h"
#include "Frame.DashboardCenter.Clients.MemberStatusDetails.h"
#include "Frame.DashboardCenter.Clients.Parts.h"
#include "Frame.DashboardCenter.Clients.h"
#include "Frame.DashboardCenter.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.DashboardCenter.Clients.Graph.h"
#include "ViewModel.DashboardCenter.Clients.MemberStatusDetails.h"

#include <QSpinBox>
#include <QAbstractItemModelTester>
#include <QDir>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using namespace DashboardsTest;
namespace R = ClientsDashboardRules;
using TMsdTestVM = TViewModelDashboardCenterClientsMemberStatusDetails;
using TMsdTestRow = TMemberStatusRegistrationView;
using F = TMembersStatusFilter;

// ---------------------------------------------------------------- rules

TEST(MemberStatusDetailsRules, TheReasonRowOfEveryFilter) {
    // "Motivo de Adesão" is the fallback row: the codes 2, 7, 8, 9 and 11 have a row of their own,
    // and the rest of 0 to 22 must give kind 0 with status 1.
    const QString join = QStringLiteral("Motivo de Adesão");
    // Both ends are included, so the walk takes 23 codes as plain numbers rather than as enum
    // names. The trace adds the code to a failure, since the expectations below would otherwise
    // read the same for each pass.
    for (int f = 0; f <= 22; ++f) {
        SCOPED_TRACE(f);
        const TMemberStatusReasonRow r = TMsdTestVM::ReasonRowOf(f);
        if (f == 2 || f == 7) {
            EXPECT_EQ(r.Label, QStringLiteral("Motivo de Cancelamento"));
            // The kind is the value of "MemberStatusReasonId" by which the store tests below pick
            // a reason from "StatusR": 1 for cancellations, 2 for suspensions. The status goes
            // with it: 4 is cancelled, 3 is suspended.
            EXPECT_EQ(r.ReasonKind, 1);
            EXPECT_EQ(r.MemberStatus, 4);
        } else if (f == 8 || f == 9 || f == 11) {
            EXPECT_EQ(r.Label, QStringLiteral("Motivo de Suspensão"));
            EXPECT_EQ(r.ReasonKind, 2);
            EXPECT_EQ(r.MemberStatus, 3);
        } else {
            // 17 as the registrations' rows (decided).
            EXPECT_EQ(r.Label, join);
            EXPECT_EQ(r.ReasonKind, 0);
            EXPECT_EQ(r.MemberStatus, 1);
        }
        // Checked outside the branches because it does not depend on the reason: 19 to 22 carry
        // the NPS column and still have the join reason row, while the other codes must not have
        // the column.
        EXPECT_EQ(r.NpsColumn, f >= 19 && f <= 22);
    }
}

// Optional data is asked for by two independent routes, the grouping or a shown column, and either
// one is enough. Grouping 7 with no column shown turns PerProd on, and so does "ProdGTDescription"
// with grouping 0.
TEST(MemberStatusDetailsRules, OptionalDataByGroupingOrColumn) {
    struct TCase {
        int Grouping;
        QStringList Shown;
        bool PerProd, Address, LifeTime, Debt, Cards;
    };
    // Each case states all five flags, so it also proves what stays off: "City" turns on Address
    // and nothing else, and grouping 9 turns on nothing. The last case shows that three columns
    // add up, one flag for each.
    const TCase cases[] = {
        {0, {QStringLiteral("Name")}, false, false, false, false, false},
        {6, {QStringLiteral("Name")}, true, false, false, false, false},  // family, every product column hidden
        {7, {}, true, false, false, false, false},
        {8, {}, true, false, false, false, false},
        {9, {}, false, false, false, false, false},
        {0, {QStringLiteral("ProdGTDescription")}, true, false, false, false, false},  // only "Família", no grouping
        {0, {QStringLiteral("City")}, false, true, false, false, false},
        {0, {QStringLiteral("LifeTime"), QStringLiteral("LatePaymentTotal"), QStringLiteral("CardsNumbers")}, false, false, true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Shown.join(QLatin1Char(',')).toStdString() + " grouping " + std::to_string(c.Grouping));
        const auto d = TMsdTestVM::OptionalDataOf(c.Grouping, c.Shown);
        EXPECT_EQ(d.PerProd, c.PerProd);
        EXPECT_EQ(d.Address, c.Address);
        EXPECT_EQ(d.LifeTime, c.LifeTime);
        EXPECT_EQ(d.LatePaymentTotal, c.Debt);
        // The "CardsNumbers" column is served by the flag named Ident, and "LatePaymentTotal" by
        // the flag of its own name.
        EXPECT_EQ(d.Ident, c.Cards);
    }
}

// Rows made by a test, kept with their arena.
struct TMsdTestRows {
    // Rows holds bare pointers to objects made by this arena. The two stay in one struct so that
    // sharing the struct keeps the objects alive for as long as the list is in use.
    TObjectArena Arena;
    QList<TDBObject*> Rows;
    // Appends a row and returns it, so that a test can set the one field it is about in the same
    // statement. Fields that are not set keep the row's defaults, which some of the tests rely on.
    TMsdTestRow* Add(const QString& aName, int aGender = 0) {
        auto* r = Arena.Make<TMsdTestRow>();
        // Numbered from the size before the append, so the first row is member 1 with code "C1"
        // and the second is member 2 with "C2". Ids stay unique within one set of rows.
        r->SetMemberId(int(Rows.size()) + 1);
        r->SetCustomCod(QStringLiteral("C%1").arg(Rows.size() + 1));
        r->SetName(aName);
        r->SetGenderId(aGender);
        Rows << r;
        return r;
    }
    // Reads the names in the present order of Rows. The cast needs no check as long as Rows holds
    // what Add made; the sort tests put the same pointers back in another order.
    QStringList Names() const {
        QStringList out;
        for (const TDBObject* o : Rows) out << static_cast<const TMsdTestRow*>(o)->Name();
        return out;
    }
};

TEST(MemberStatusDetailsRules, SortsOfTheGroupings) {
    TMsdTestRows t;
    t.Add(QStringLiteral("bola"))->SetSalemanName(QStringLiteral("Rui"));
    t.Add(QStringLiteral("Ábaco"))->SetSalemanName(QStringLiteral("Rui"));
    t.Add(QStringLiteral("Carla"))->SetSalemanName(QStringLiteral("Ana"));
    // The list is copied but the rows are not: sorting moves pointers in the copy, and t.Rows
    // keeps the order of insertion to compare with.
    QList<TDBObject*> rows = t.Rows;
    TMsdTestVM::SortByGrouping(rows, 0);
    EXPECT_EQ(rows, t.Rows) << "no grouping: the server's order";
    TMsdTestVM::SortByGrouping(rows, 12);
    EXPECT_EQ(rows, t.Rows) << "NPS group: the server's order";
    // Ana comes before Rui, so Carla is first. Within Rui the accent must be ignored: by code
    // point "Á" (U+00C1) would come after "b" (U+0062) and put "bola" ahead of "Ábaco".
    TMsdTestVM::SortByGrouping(rows, 1);
    t.Rows = rows;
    EXPECT_EQ(t.Names(), (QStringList{QStringLiteral("Carla"), QStringLiteral("Ábaco"), QStringLiteral("bola")}))
        << "salesman, then the name without accents or case";

    // Age bands and payment methods by code point: "Z…" before "a…".
    TMsdTestRows b;
    b.Add(QStringLiteral("x"))->SetAgeGroupDescription(QStringLiteral("a band"));
    b.Add(QStringLiteral("y"))->SetAgeGroupDescription(QStringLiteral("Z band"));
    // This row has a payment method but no age band. Under grouping 10 its key is therefore empty
    // and sorts first, then "Z band" (Z is 90), then "a band" (a is 97). Reading the wrong field
    // would put this row last.
    b.Add(QStringLiteral("z"))->SetPayMechDescription(QStringLiteral("Zeta"));
    rows = b.Rows;
    TMsdTestVM::SortByGrouping(rows, 10);
    b.Rows = rows;
    EXPECT_EQ(b.Names(), (QStringList{QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("x")}));

    // "Desde": the earliest start first.
    TMsdTestRows d;
    // The later start is added first, so a sort that did nothing would fail.
    d.Add(QStringLiteral("late"))->SetStartStatus(TDateTime::FromDate(2025, 5, 1));
    d.Add(QStringLiteral("early"))->SetStartStatus(TDateTime::FromDate(2024, 5, 1));
    rows = d.Rows;
    TMsdTestVM::SortByGrouping(rows, 4);
    d.Rows = rows;
    EXPECT_EQ(d.Names(), (QStringList{QStringLiteral("early"), QStringLiteral("late")}));

    EXPECT_EQ(TMsdTestVM::NpsLevelText(2), QStringLiteral("Passivos"));
    // Level 0 is a level with a text of its own, so it must not be taken for a missing value. The
    // codes outside the range give an empty text instead of falling back to this one.
    EXPECT_EQ(TMsdTestVM::NpsLevelText(0), QStringLiteral("Sem classificação"));
    EXPECT_TRUE(TMsdTestVM::NpsLevelText(4).isEmpty()) << "a level outside 0 to 3";
    EXPECT_TRUE(TMsdTestVM::NpsLevelText(-1).isEmpty());
}

// Feeds a view model with rows made by the test through its ordinary Load, so the totals and the
// cell texts come from the same path as on the screen, with a lambda supplying the rows in place
// of a server query.
class MemberStatusDetailsModel : public ::testing::Test {
protected:
    // Loads the rows and waits up to 20 seconds for the end of loading. The assertion leaves this
    // helper and not the test that called it, so after a timeout the caller goes on and its own
    // expectations fail too.
    void Show(TMsdTestVM& aVM, std::shared_ptr<TMsdTestRows> aRows) {
        // The shared pointer is captured by value and handed over again beside the pointer list,
        // so the arena outlives both the loader and a test that replaces its own variable with new
        // rows.
        aVM.Load([aRows] { return TDashboardLoaded{aRows, aRows->Rows}; }, {}, {}, {});
        ASSERT_TRUE(WaitUntil([&aVM] { return !aVM.IsLoading(); }, 20000));
    }
};

TEST_F(MemberStatusDetailsModel, TotalsCountGendersAndTheDebtOnlyWithItsColumn) {
    TMsdTestVM vm;
    // Watches the model through all the loads below. In fatal mode the first breach of the Qt
    // model contract, such as a wrong row count during a reset, ends the program instead of only
    // logging it.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto rows = std::make_shared<TMsdTestRows>();
    // 10.125 and 0.125 are exact in binary, so they are true halves of a cent and the rounding
    // rule decides, not a floating point error: 1012.5 becomes 1012 cents and 12.5 becomes 12.
    rows->Add(QStringLiteral("A"), 0)->SetLatePaymentTotal(10.125);
    rows->Add(QStringLiteral("B"), 1)->SetLatePaymentTotal(0.125);
    rows->Add(QStringLiteral("C"), 2)->SetLatePaymentTotal(5);
    // No debt is set here, so this row tests that a member without one adds nothing to the sum but
    // still counts in the total.
    rows->Add(QStringLiteral("D"), 1);
    Show(vm, rows);
    QVariantList s = vm.Summary()->Rows().value(0);
    // The summary is a single row of four cells: all members, gender 0, gender 1 and the debt. The
    // genders need not add up to the total: here they give 1 + 2 = 3 of 4 members.
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0].toInt(), 4);
    EXPECT_EQ(s[1].toInt(), 1);
    EXPECT_EQ(s[2].toInt(), 2) << "gender 2 counts in the total only";
    // While the debt column is not shown the cell holds a text, not a zero that could be read as
    // "no debt". It becomes a number after the flag is set and the rows are loaded again.
    EXPECT_EQ(s[3].toString(), QStringLiteral("..."));
    vm.SetDebtColumnShown(true);
    Show(vm, rows);
    s = vm.Summary()->Rows().value(0);
    // Each amount to whole cents (half to even), then added: 10.12 + 0.12 + 5.00, not 15.25.
    EXPECT_DOUBLE_EQ(s[3].toDouble(), 15.24);

    // Ages of members without a birthday are empty; texts in markup are escaped.
    rows = std::make_shared<TMsdTestRows>();
    rows->Add(QStringLiteral("<b>Sem</b>"))->SetCustomCod(QStringLiteral("<i>1</i>"));
    Show(vm, rows);
    // Fields are found by name, so the test does not depend on the order of the columns.
    const int age = vm.Rows()->FieldIndex(QStringLiteral("Age"));
    const int code = vm.Rows()->FieldIndex(QStringLiteral("CustomCod"));
    EXPECT_TRUE(vm.Rows()->Value(0, age).toString().isEmpty());
    // Looks for the escaped form inside the cell and does not compare the whole text, so markup
    // around the code is allowed while the code itself can add none.
    EXPECT_TRUE(vm.Rows()->Value(0, code).toString().contains(QStringLiteral("&lt;i&gt;1&lt;/i&gt;")));
}

// No rows are loaded, so nothing can be ticked. The tag and the cancellation must still answer
// with their own message, which means that the missing choice is checked before the missing
// selection. The answers are read without waiting: a refusal calls back before the method returns.
TEST_F(MemberStatusDetailsModel, BatchesRefusedWithoutACall) {
    TMsdTestVM vm;
    struct TAnswer {
        // Success starts as true so that a false read later was really written by the callback.
        // Called tells an answer with an empty message from no answer at all.
        bool Called = false, Success = true;
        QString Message;
    };
    // Makes the callback that fills the given answer. It keeps a reference, so the answer must
    // live until the callback has run.
    auto ask = [](TAnswer& a) {
        return [&a](bool aSuccess, const QString& aMessage) {
            a.Called = true;
            a.Success = aSuccess;
            a.Message = aMessage;
        };
    };
    TAnswer type7, none, tag, reason, nps;
    vm.SetStaffOnMember(5, 7, ask(type7), {});
    // Staff type 5 is the trainer, an accepted type, so this call gets past the check that stops
    // type 7 and is refused for the empty selection instead.
    vm.SetStaffOnMember(5, 5, ask(none), {});
    vm.SetTagOnMember(0, ask(tag), {});
    vm.CancelMember(TDateTime(), 0, ask(reason), {});
    vm.SendNPS(ask(nps), {});
    EXPECT_EQ(vm.Tasks().Outstanding(), 0) << "nothing sent";
    EXPECT_TRUE(type7.Called);
    EXPECT_FALSE(type7.Success);
    EXPECT_TRUE(type7.Message.isEmpty()) << "type 7: false, no message";
    EXPECT_EQ(none.Message, TMsdTestVM::NoSelection) << "nothing ticked";
    EXPECT_EQ(tag.Message, QStringLiteral("Selecione uma etiqueta!"));
    EXPECT_EQ(reason.Message, QStringLiteral("Insira o motivo de cancelamento."));
    EXPECT_EQ(nps.Message, TMsdTestVM::NoSelection);
}

// ---------------------------------------------------------------- against the stand-in

class MemberStatusScreens : public TDashboardsStandIn {
protected:
    // The base is set up first, then the host gets callbacks that record instead of navigate. A
    // click that would open the list or a member just leaves its argument in FOpened or
    // FShortcuts, and the test decides what to open next.
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowFrameDashboardCenterClientsMemberStatusDetails = [this](const TFrameFilterParams& p) { FOpened << p; };
        FHost.DashboardCenter = callbacks;
        FHost.SetTitle = [](const QString&) {};
        FHost.FrameShortcut = [this](TDBObject* aObject) { FShortcuts << aObject; };
    }
    void TearDown() override {
        // The centre goes before the base is torn down, so its frames are destroyed while what the
        // base set up for them still exists.
        FCentre.reset();
        TDashboardsStandIn::TearDown();
    }
    // Builds the dashboard centre on the clients tab and waits for two loads: the history graph
    // has its own loading flag besides the tab's. Gives null if the centre or the tab could not be
    // made. After a timeout the failure is recorded but the tab is still returned.
    TFrameDashboardCenterClients* OpenTab() {
        FCentre = MakeCentre(FHost, int(TTabsDashboardCenter::tdClientsV2));
        if (!FCentre) return nullptr;
        auto* tab = qobject_cast<TFrameDashboardCenterClients*>(FCentre->TabFrame(TTabsDashboardCenter::tdClientsV2));
        EXPECT_NE(tab, nullptr);
        if (tab) {
            EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoading() && !tab->FFrameDashboardCenterClientsGraph->IsLoadingData(); }, 60000));
        }
        return tab;
    }
    // Opens the list from a record, as the tab's callback would, and waits for its first load.
    // Callers must check for null; a timeout is recorded as a failure, yet the frame is returned.
    TFrameDashboardCenterClientsMemberStatusDetails* Open(const TFrameFilterParams& aRecord) {
        TScreenArgs args;
        args.SetParams(aRecord);
        auto* f = OpenScreen<TFrameDashboardCenterClientsMemberStatusDetails>("TFrameDashboardCenterClientsMemberStatusDetails", FHost, args,
                                                                              QSize(1366, 768));
        if (f) {
            EXPECT_TRUE(WaitUntil([f] { return !f->ViewModel()->IsLoading(); }, 60000));
        }
        return f;
    }
    // The record of the active members' tile, as the tab makes it.
    TFrameFilterParams ActiveRecord(int aFilter = int(F::msfTotalActiveMembers), int aGrouping = 0) const {
        TFrameFilterParams from;
        from.ClubId = from.SaleManId = from.TrainerId = from.NutrioId = -9999999;
        return R::TileDetail(from, TDateTime::Now(), F(aFilter), TGroupColumnsDashboardClientsMemberStatus(aGrouping));
    }
    // Reads the first summary cell, the number of members. With a missing row or cell, value()
    // gives an empty variant and the result is 0, so an absent summary cannot be told from a total
    // of 0 here.
    static int Total(TFrameDashboardCenterClientsMemberStatusDetails* f) { return f->ViewModel()->Summary()->Rows().value(0).value(0).toInt(); }
    // Runs a load after the first one, which is what separates the values seeded by the record
    // from the choices made since. As in the other waiting helpers, the assertion ends the helper
    // and not the test.
    static void Reload(TFrameDashboardCenterClientsMemberStatusDetails* f) {
        f->LoadData();
        ASSERT_TRUE(WaitUntil([f] { return !f->ViewModel()->IsLoading(); }, 60000));
    }
    // The rows aRows of the list ticked as a user ticks them.
    static void Tick(TFrameDashboardCenterClientsMemberStatusDetails* f, const QList<int>& aRows) {
        TMsdTestVM* vm = f->ViewModel();
        const int check = vm->Rows()->CheckField();
        // Ticks are added to those already there: no row is unticked first, so a test that needs
        // an exact selection must begin from none.
        for (int i : aRows) vm->Rows()->SetChecked(i, check, true);
        // SetChecked works on the model alone. The grid's signal is given by hand, once for all
        // the rows, so that the frame brings the "(n) Selecionados" button up to date as after a
        // click.
        emit f->grdData->CheckChanged();
    }
    // Waits for the tasks of a batch, not for the reload that may follow it. Tests that read the
    // list afterwards also wait until the view model is no longer loading.
    static void WaitBatch(TFrameDashboardCenterClientsMemberStatusDetails* f) {
        ASSERT_TRUE(WaitUntil([f] { return f->ViewModel()->Tasks().Outstanding() == 0; }, 60000));
    }
    static int Count(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toInt(); }

    TScreenHost FHost;
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    // Records in the order in which they were asked for, the newest last; the tests take them from
    // the end.
    QList<TFrameFilterParams> FOpened;
    QList<TDBObject*> FShortcuts;
};

// Every record the tab opens: the list's "TOTAL DE REGISTOS" is the figure.
TEST_F(MemberStatusScreens, EveryFigureOfTheTabEqualsTheRowsOfItsList) {
    TFrameDashboardCenterClients* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    const TFrameFilterParams& p = tab->FilterParams();
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    TDBClientDashBoard c;
    // The expected figures are asked from the server client with the tab's own club and no staff
    // restriction. They are therefore independent of the labels on the screen and of how the tab
    // builds its records.
    const auto d = c.DashboardActiveMember2(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    ASSERT_TRUE(d);
    struct TFigure {
        TFrameFilterParams Record;
        int Value;
        std::string What;
    };
    QList<TFigure> figures;
    // Pairs the record left by the last click with the figure it stands for. Taking it out of the
    // list matters: a later click that opens nothing then finds the list empty and fails, instead
    // of being paired with an older record.
    auto take = [&](int aValue, const std::string& aWhat) {
        ASSERT_FALSE(FOpened.isEmpty()) << aWhat;
        figures << TFigure{FOpened.takeLast(), aValue, aWhat};
    };
    tab->frmHeaderResumeActive->btnMore()->click();
    take(d->TotalActiveMembers(), "active tile");
    tab->frmHeaderResumeSuspend->btnMore()->click();
    take(d->StandByMembers(), "suspended tile");
    tab->frmHeaderResumeCanceled->btnMore()->click();
    take(d->CanceledMembers(), "cancelled tile");
    // The panel of customers by plan covers the active members as a whole, so it is held to the
    // same figure as the active tile.
    tab->frmHeaderResumeCustomersByPlan->btnMore()->click();
    take(d->TotalActiveMembers(), "customers by plan");
    const std::pair<F, int> rows[] = {{F::msfPaidActiveMembers, d->PaidActiveMembers()},       {F::msfUnpaidActiveMembers, d->UnpaidActiveMembers()},
                                      {F::msfActiveMembersWithoutAgreem, d->ActiveMembersWithouthAgreem()},
                                      {F::msfSleepersActiveMembers, d->SleepersActiveMembers()}, {F::msfLiveActiveMembers, d->LiveActiveMembers()},
                                      {F::msfLowActiveMembers, d->LowActiveMembers()},         {F::msfNPSActiveMembersNone, d->NPSNone()},
                                      {F::msfNPSActiveMembersDetractors, d->NPSDetractors()}, {F::msfNPSActiveMembersPassives, d->NPSPassives()},
                                      {F::msfNPSActiveMembersPromoters, d->NPSPromoters()}};
    for (const auto& [filter, value] : rows) {
        QPushButton* row = tab->frmHeaderDetailActive->Row(filter);
        // A breakdown row that the panel does not have is passed over, so between none and ten
        // records come from this loop.
        if (!row) continue;
        row->click();
        take(value, "breakdown " + std::to_string(int(filter)));
    }
    const auto retention = c.GetMemberRetentionDashboard(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    for (int i = 0; i < retention->Count(); ++i) {
        tab->FFrameDashboardCenterClientsRetention->Serie1Click(i);
        take(retention->At(i)->Total(), "retention " + std::to_string(i));
    }
    const auto debt = c.GetMemberDebtDashboard(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    for (int i = 0; i < debt->Count(); ++i) {
        // The debt groups are chosen by their id, while the retention slices above are chosen by
        // their position, which must match the order of the server's list.
        tab->FFrameDashboardCenterClientsDebtorByTime->ChooseGroup(debt->At(i)->DebtGroupId());
        take(debt->At(i)->Total(), "debt " + std::to_string(i));
    }
    // The history: every cell of the last year's twelve months (the current
    // year shows only the months so far).
    auto* graph = tab->FFrameDashboardCenterClientsGraph;
    // Changing the year starts a load of its own, so the rows are read after the wait.
    graph->spbYear()->setValue(graph->spbYear()->value() - 1);
    ASSERT_TRUE(WaitUntil([graph] { return !graph->IsLoadingData(); }, 60000));
    const QList<R::TMonth>& months = graph->ViewModel()->Rows();
    // Twelve months and the row of totals, which opens no list here and is skipped below.
    ASSERT_EQ(months.size(), 13);
    // Runs in parallel with kinds: the link at position k must open the figure of kinds[k]. The
    // two orders differ, for example "CanceledLink" at position 4 is kind 1 and "ActiveLink" at
    // position 5 is kind 0, so a change to one array needs the same change in the other.
    static const char* const links[] = {"FirstRegistrationLink", "RegistrationLink", "StandByLink", "StandByRegistrationLink", "CanceledLink", "ActiveLink"};
    static const int kinds[] = {2, 3, 4, 5, 1, 0};
    for (int m = 0; m < months.size(); ++m) {
        if (months.at(m).IsTotal()) continue;
        for (int k = 0; k < 6; ++k) {
            graph->grdData()->ClickLink(m, QString::fromLatin1(links[k]));
            take(R::Figure(months.at(m), kinds[k]), "month " + std::to_string(m) + " " + links[k]);
        }
    }
    // The history gives 12 months × 6 links = 72 records and the tiles with the plan panel give 4,
    // 76 in all. At least five more must come from the breakdown, the retention and the debt, so
    // empty panels cannot go unnoticed.
    ASSERT_GT(figures.size(), 80);
    // An empty list equals a figure of 0 without proving much. Counting the positive figures makes
    // sure that more than 20 of the comparisons were made on real rows.
    int nonZero = 0;
    for (const TFigure& fig : figures) {
        SCOPED_TRACE(fig.What);
        TFrameDashboardCenterClientsMemberStatusDetails* f = Open(fig.Record);
        ASSERT_NE(f, nullptr);
        // The summary cell and the row count are compared separately, so a total that agrees with
        // the figure while the rows do not would still fail.
        EXPECT_EQ(Total(f), fig.Value);
        EXPECT_EQ(f->ViewModel()->RowCount(), fig.Value);
        nonZero += fig.Value > 0;
        // Drops the list just checked, so that more than 80 screens are not alive together. The
        // pointer f must not be used after this; the tab is held by FCentre and is not affected.
        FFrames.clear();
    }
    EXPECT_GT(nonZero, 20);

    // The age and gender panels open the active members grouped: each group is its slice.
    const auto ages = c.GetMemberAgeGroupDashboard(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    tab->FFrameDashboardCenterClientsAgeGroup->btnMore()->click();
    ASSERT_FALSE(FOpened.isEmpty());
    TFrameDashboardCenterClientsMemberStatusDetails* byAge = Open(FOpened.takeLast());
    ASSERT_NE(byAge, nullptr);
    EXPECT_TRUE(byAge->IsGrouped());
    for (const auto* a : *ages) {
        int n = 0;
        // Groups are matched by the text of the age band, and the comparison adds 0 or 1, so n is
        // the number of rows in that band.
        for (int i = 0; i < byAge->ViewModel()->RowCount(); ++i) n += byAge->ViewModel()->Row(i)->AgeGroupDescription() == a->AgeGroupDescription();
        EXPECT_EQ(n, a->Total()) << a->AgeGroupDescription().toStdString();
    }
    const auto genders = c.GetMemberGenderDashboard(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    tab->FFrameDashboardCenterClientsGender->btnMore()->click();
    ASSERT_FALSE(FOpened.isEmpty());
    TFrameDashboardCenterClientsMemberStatusDetails* byGender = Open(FOpened.takeLast());
    ASSERT_NE(byGender, nullptr);
    const QVariantList s = byGender->ViewModel()->Summary()->Rows().value(0);
    // Cell 1 counts gender 0 and cell 2 gender 1, so the server's gender list must come in that
    // order for the comparison to hold.
    EXPECT_EQ(s.value(1).toInt(), genders->At(0)->Total());
    EXPECT_EQ(s.value(2).toInt(), genders->At(1)->Total());

    // The debt total is the sum of the rows' debts, with its column hidden as with it shown.
    TFrameDashboardCenterClientsMemberStatusDetails* unpaid = Open(ActiveRecord(int(F::msfUnpaidActiveMembers)));
    ASSERT_NE(unpaid, nullptr);
    QCheckBox* debtColumn = unpaid->findChild<QCheckBox*>(QStringLiteral("chkColumnLatePaymentTotal"));
    ASSERT_NE(debtColumn, nullptr);
    ASSERT_FALSE(debtColumn->isChecked());
    // Adds with the cents type, so each debt is rounded before it is added; a plain sum of doubles
    // could differ from the summary by a cent. It reads the rows at each call and can be used
    // again after the reload.
    const auto debtTotal = [unpaid] {
        DashboardList::TCents sum;
        for (int i = 0; i < unpaid->ViewModel()->RowCount(); ++i) sum.Add(unpaid->ViewModel()->Row(i)->LatePaymentTotal());
        return sum.Value();
    };
    const double hidden = debtTotal();
    // Without some debt both sides would be 0 and the comparisons below would show nothing.
    EXPECT_GT(hidden, 0);
    EXPECT_DOUBLE_EQ(unpaid->ViewModel()->Summary()->Rows().value(0).value(3).toDouble(), hidden);
    debtColumn->setChecked(true);
    Reload(unpaid);
    EXPECT_DOUBLE_EQ(debtTotal(), hidden);
    EXPECT_DOUBLE_EQ(unpaid->ViewModel()->Summary()->Rows().value(0).value(3).toDouble(), hidden);
}

// Each part opens a screen of its own, so no choice is carried from one filter to the next. Where
// the rule concerns later loads, the same screen is loaded again after a change.
TEST_F(MemberStatusScreens, TheDrawerOfEachFilterAndTheSecondLoad) {
    // Cancelled since: the row "Cancelado desde:" from 1 January 2000.
    TFrameDashboardCenterClientsMemberStatusDetails* cancelled = Open(ActiveRecord(int(F::msfAllCanceledMembersSince)));
    ASSERT_NE(cancelled, nullptr);
    EXPECT_EQ(cancelled->lblTitle->text(), QStringLiteral("Clientes por Estado"));
    // isHidden tells whether the row itself was hidden, whatever the state of its parents, so the
    // answer does not depend on the drawer being open. isVisible would be false in a closed drawer
    // even for a row that belongs there.
    EXPECT_FALSE(cancelled->lytStartDate->isHidden());
    EXPECT_EQ(cancelled->lblStartDate->text(), QStringLiteral("Cancelado desde:"));
    EXPECT_EQ(cancelled->dteStartDate->date(), QDate(2000, 1, 1));
    EXPECT_EQ(cancelled->lblReason->text(), QStringLiteral("Motivo de Cancelamento"));
    // Keeps the loop below from passing on an empty list.
    EXPECT_GT(cancelled->ViewModel()->RowCount(), 0);
    for (int i = 0; i < cancelled->ViewModel()->RowCount(); ++i) EXPECT_EQ(cancelled->ViewModel()->Row(i)->MemberStatusId(), 4);

    // Suspended since: the suspension reasons, whose id is sent.
    TFrameDashboardCenterClientsMemberStatusDetails* suspended = Open(ActiveRecord(int(F::msfAllStandbyMembersSince)));
    ASSERT_NE(suspended, nullptr);
    EXPECT_TRUE(suspended->lytStartDate->isHidden());
    EXPECT_EQ(suspended->lblReason->text(), QStringLiteral("Motivo de Suspensão"));
    // The reason row shows one picker at a time: with the suspension reasons in place, the picker
    // of the join reasons must be gone.
    EXPECT_FALSE(suspended->Picker(TMsdTestVM::StandByReason)->isHidden());
    EXPECT_TRUE(suspended->Picker(TMsdTestVM::LeadingSource)->isHidden());
    const int before = suspended->ViewModel()->RowCount();
    ASSERT_GT(before, 0);
    const qint64 reason = Id(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 2 ORDER BY \"Id\" LIMIT 1"));
    suspended->ViewModel()->SetBinding(TMsdTestVM::StandByReason, int(reason), QStringLiteral("motivo"));
    // QueryOf is used here to see what would be sent. Just the reason is read from the result, so
    // the dates and the other arguments do not matter.
    EXPECT_EQ(suspended->ViewModel()->QueryOf(TDateTime::Now(), TDateTime::Now(), 11, QString(), 0, 0).StatusRId, reason);
    Reload(suspended);
    // Strictly fewer rows, so the data must hold suspended members with another reason.
    EXPECT_LT(suspended->ViewModel()->RowCount(), before) << "narrowed to the reason";
    for (int i = 0; i < suspended->ViewModel()->RowCount(); ++i)
        EXPECT_EQ(suspended->ViewModel()->Row(i)->StatusReason(), Scalar(QStringLiteral("SELECT \"Title\" FROM \"StatusR\" WHERE \"Id\" = ?"), {reason}).toString());

    // NPS: "Grupo NPS" shown even when the user hid it.
    TFrameDashboardCenterClientsMemberStatusDetails* nps = Open(ActiveRecord(int(F::msfNPSActiveMembersPassives)));
    ASSERT_NE(nps, nullptr);
    QCheckBox* group = nps->findChild<QCheckBox*>(QStringLiteral("chkColumnNPSLevel"));
    ASSERT_NE(group, nullptr);
    // The user's choice to hide the column is undone by the next load, because an NPS filter needs
    // the group to be seen. The check box and the grid's field are both read, as one could change
    // without the other.
    group->setChecked(false);
    Reload(nps);
    EXPECT_TRUE(group->isChecked());
    EXPECT_TRUE(nps->ViewModel()->Rows()->Field(nps->ViewModel()->Rows()->FieldIndex(QStringLiteral("NPSLevel"))).Visible);
    // Level 2 is the one that NpsLevelText calls "Passivos".
    for (int i = 0; i < nps->ViewModel()->RowCount(); ++i) EXPECT_EQ(nps->ViewModel()->Row(i)->SurveyLastScoreLevel(), 2);

    // The staff of the record seeds the picker on the first load; later loads keep the user's choice.
    const int trainer = int(Id(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Bruno Treinador")}));
    TFrameFilterParams withTrainer = ActiveRecord();
    withTrainer.TrainerId = trainer;
    withTrainer.TrainerName = QStringLiteral("Bruno Treinador");
    // Grouping 2 is by trainer. Like the trainer himself, it comes from the record and should show
    // in its picker without anything being chosen on the screen.
    withTrainer.Grouping = 2;
    TFrameDashboardCenterClientsMemberStatusDetails* f = Open(withTrainer);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Picker(TMsdTestVM::Staff)->btnObjctId->text(), QStringLiteral("(P) Bruno Treinador"));
    EXPECT_EQ(f->Picker(TMsdTestVM::GroupBy)->btnObjctId->text(), QStringLiteral("Professor"));
    EXPECT_TRUE(f->IsGrouped());
    for (int i = 0; i < f->ViewModel()->RowCount(); ++i) EXPECT_EQ(f->ViewModel()->Row(i)->TrainerId(), trainer);
    // "Todos": -9999999 for the three; the grouping the user left.
    f->ViewModel()->SetEntityViewFilter(-9999999, -9999997, QStringLiteral("Todos"));
    f->ViewModel()->SetGroupByEnumBinding(0);
    // The screen was opened with a trainer and grouping 2. If the record were applied again at
    // this load, both would return and the expectations below would find "(P) Bruno Treinador" and
    // "Professor".
    Reload(f);
    EXPECT_EQ(f->FilterParams().TrainerId, -9999999);
    EXPECT_EQ(f->FilterParams().SaleManId, -9999999);
    EXPECT_EQ(f->FilterParams().NutrioId, -9999999);
    EXPECT_EQ(f->Picker(TMsdTestVM::Staff)->btnObjctId->text(), QStringLiteral("Todos"));
    EXPECT_EQ(f->Picker(TMsdTestVM::GroupBy)->btnObjctId->text(), QStringLiteral("Não Agrupar"));
    EXPECT_FALSE(f->IsGrouped());
    EXPECT_GT(f->ViewModel()->RowCount(), 0);

    // An empty answer: the grid disabled with its header only, the totals at 0.
    TFrameFilterParams none = ActiveRecord(int(F::msfFirstRegistration));
    // The month is moved far back, to where the store has no first registrations, so the load
    // succeeds with no rows.
    none.StartDate = TDateTime::FromDate(1990, 1, 1);
    none.EndDate = TDateTime::FromDate(1990, 2, 1);
    TFrameDashboardCenterClientsMemberStatusDetails* empty = Open(none);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->ViewModel()->RowCount(), 0);
    EXPECT_FALSE(empty->grdData->isEnabled());
    EXPECT_EQ(Total(empty), 0);
}

// Each part leaves the list with nothing ticked, so the counts of the next part start at 0. The
// grouping is off for the whole test.
TEST_F(MemberStatusScreens, TicksGroupsAndTheCodeLink) {
    TFrameDashboardCenterClientsMemberStatusDetails* f = Open(ActiveRecord());
    ASSERT_NE(f, nullptr);
    TMsdTestVM* vm = f->ViewModel();
    QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_GT(vm->RowCount(), 3);
    // A tick sets its own row.
    Tick(f, {2});
    EXPECT_TRUE(vm->Row(2)->IsSelected());
    EXPECT_FALSE(vm->Row(0)->IsSelected());
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(1) Selecionados"));
    EXPECT_TRUE(f->btnSelected->isEnabled());
    vm->Rows()->SetChecked(2, vm->Rows()->CheckField(), false);
    emit f->grdData->CheckChanged();
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnSelected->isEnabled()) << "the last untick disables the button";
    // The header box ticks every row.
    f->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(vm->RowCount()));
    f->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(vm->GetCountSelected(), 0);

    // A group toggled twice is back to unticked.
    const QString trainer = QStringLiteral("Bruno Treinador");
    // The group is named by its grouping code and its text, so its rows can be ticked even though
    // this list is shown flat.
    vm->SelectRowsByGroup(2, trainer, true);
    int ofTrainer = 0;
    for (int i = 0; i < vm->RowCount(); ++i) {
        ofTrainer += vm->Row(i)->TrainerName() == trainer;
        // Compared for equality, so both errors are caught: a row of the trainer left out and a
        // row of somebody else ticked.
        EXPECT_EQ(vm->Row(i)->IsSelected(), vm->Row(i)->TrainerName() == trainer);
    }
    EXPECT_GT(ofTrainer, 0);
    vm->SelectRowsByGroup(2, trainer, false);
    EXPECT_EQ(vm->GetCountSelected(), 0);

    // The code opens the member; another link only selects its row.
    const qint64 member = vm->Row(1)->MemberId();
    f->grdData->ClickLink(1, QStringLiteral("CustomCod"));
    ASSERT_EQ(FShortcuts.size(), 1);
    // The host receives a plain database object, so the cast checks that it is a member view
    // before its id is compared with that of the clicked row.
    auto* opened = dynamic_cast<TMemberView*>(FShortcuts.first());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Id(), member);
}

// Grouped by trainer: no select-all box (a click on the first caption
// closes or opens the groups), a group's box ticks exactly the group's rows
// and again clears them; the export holds the ticks. Flat: the box ticks
// every row, and the export holds them too.
TEST_F(MemberStatusScreens, GroupTicksSelectAllOnlyFlatAndTheExportWithTicks) {
    TFrameDashboardCenterClientsMemberStatusDetails* f = Open(ActiveRecord(int(F::msfTotalActiveMembers), 2));
    ASSERT_NE(f, nullptr);
    TMsdTestVM* vm = f->ViewModel();
    ASSERT_TRUE(f->IsGrouped());
    ASSERT_GT(vm->RowCount(), 3);
    EXPECT_FALSE(f->grdData->Header()->SelectAllShown());
    // The state at the start is not assumed: the test remembers it and expects the click to turn
    // it round.
    const bool open = f->AllGroupsOpen();
    ClickCaption(*f->grdData, 0);
    EXPECT_EQ(vm->GetCountSelected(), 0) << "no box to tick all";
    EXPECT_NE(f->AllGroupsOpen(), open) << "the first caption closes or opens the groups";
    // The click may have closed the groups, so they are opened again before the test looks for a
    // group and clicks its box.
    if (!f->AllGroupsOpen()) ClickCaption(*f->grdData, 0);

    const QString trainer = QStringLiteral("Bruno Treinador");
    const int group = GroupOf(*f->grdData, trainer);
    ASSERT_GE(group, 0);
    ClickGroupBox(*f->grdData, group);
    int ofTrainer = 0;
    for (int i = 0; i < vm->RowCount(); ++i) {
        ofTrainer += vm->Row(i)->TrainerName() == trainer;
        EXPECT_EQ(vm->Row(i)->IsSelected(), vm->Row(i)->TrainerName() == trainer) << i;
    }
    ASSERT_GT(ofTrainer, 0);
    // Some rows must belong to other trainers; otherwise a box that ticked the whole list would
    // look correct.
    ASSERT_LT(ofTrainer, vm->RowCount());
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(%1) Selecionados").arg(ofTrainer));
    EXPECT_EQ(f->grdData->GroupModel()->GroupCheckState(group), Qt::Checked);

    // The sheet: the tick column first, "Sim" on the trainer's rows only.
    const QList<QStringList> sheet = ExportedCsv(*f, QDir::temp().filePath(QStringLiteral("vantor-msd-grouped.csv")));
    ASSERT_GT(sheet.size(), ofTrainer + 1);
    EXPECT_EQ(sheet[0].value(1), QStringLiteral("Código")) << "the tick column's blank caption first";
    int yes = 0;
    // The grouped sheet is counted as a whole, without relying on which line holds which member.
    for (const QStringList& row : sheet) yes += row.value(0) == QStringLiteral("Sim");
    EXPECT_EQ(yes, ofTrainer);

    ClickGroupBox(*f->grdData, group);
    EXPECT_EQ(vm->GetCountSelected(), 0) << "a group twice: unticked";
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));

    // Flat: the box ticks every row; the sheet holds the ticks.
    TFrameDashboardCenterClientsMemberStatusDetails* flat = Open(ActiveRecord());
    ASSERT_NE(flat, nullptr);
    ASSERT_FALSE(flat->IsGrouped());
    EXPECT_TRUE(flat->grdData->Header()->SelectAllShown());
    ClickCaption(*flat->grdData, 0);
    EXPECT_EQ(flat->ViewModel()->GetCountSelected(), flat->ViewModel()->RowCount());
    const QList<QStringList> all = ExportedCsv(*flat, QDir::temp().filePath(QStringLiteral("vantor-msd-flat.csv")));
    ASSERT_GT(all.size(), flat->ViewModel()->RowCount());
    for (int r = 1; r <= flat->ViewModel()->RowCount(); ++r) EXPECT_EQ(all[r].value(0), QStringLiteral("Sim")) << r;
}

TEST_F(MemberStatusScreens, RefusalsOfTheMenuAndTheDialogs) {
    TFrameDashboardCenterClientsMemberStatusDetails* f = Open(ActiveRecord());
    ASSERT_NE(f, nullptr);
    // Two members stay ticked throughout, so the refusals below come from a missing choice or
    // permission and not from an empty selection.
    Tick(f, {0, 1});
    f->btnSelected->click();
    EXPECT_TRUE(f->pppSendMenu->isVisible());
    // Asked relative to the menu, so the answer is that of the entry itself. The NPS entry must
    // follow the setting, whichever way it is set.
    EXPECT_EQ(f->lbiSendNPS->isVisibleTo(f->pppSendMenu), TSysVarSettingsVantor::GetInstance().NPSEnabled());

    // Staff without a choice: said, nothing sent.
    f->lbiChangeTrainer->click();
    EXPECT_FALSE(f->pppSendMenu->isVisible()) << "a click closes the menu";
    ASSERT_TRUE(f->rcStaffChange->isVisible());
    EXPECT_EQ(f->lblStaffQuestion->text(), QStringLiteral("Qual o professor que pretende associar?"));
    f->btnStaffChangeConfirm->click();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("Selecione um colaborador!"));
    EXPECT_EQ(f->ViewModel()->Tasks().Outstanding(), 0);
    // Closed by hand, because the refusal leaves the dialog open. The permission cases at the end
    // expect this dialog, the status dialog and the wizard not to be visible.
    f->rcStaffChange->hide();

    // Tag without a choice.
    f->OpenTagDialog(true);
    ASSERT_TRUE(f->rcTag->isVisible());
    f->btnChangeTagConfirm->click();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("Selecione uma etiqueta!"));
    EXPECT_EQ(f->ViewModel()->Tasks().Outstanding(), 0);
    f->rcTag->hide();

    // Cancellation without a reason: no task, the loading flag untouched.
    f->lbiCancelMember->click();
    ASSERT_TRUE(f->rcChangeStatus->isVisible());
    // The dialog proposes the first option, cancelling from a date, with today as that date.
    EXPECT_TRUE(f->rbOption1->isChecked());
    EXPECT_EQ(f->dteCancellation->date(), TDateTime::Now().Date());
    f->btnConfirmChangeStatus->click();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("Insira o motivo de cancelamento."));
    EXPECT_EQ(f->ViewModel()->Tasks().Outstanding(), 0);
    EXPECT_FALSE(f->IsLoadingData());
    f->rcChangeStatus->hide();

    // Marketing with EnableBrevo off, even with 802.
    TSysVarSettingsVantor::GetInstance().SetEnableBrevo(false);
    f->btnSelected->click();
    f->lbiEmailMarketing->click();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("Brevemente disponível!"));
    EXPECT_FALSE(f->gplSendMailing->isVisible());

    // Each entry's permission.
    struct TCase {
        const char* Denied;
        QPushButton* Entry;
    };
    const TCase cases[] = {{"#912;", f->lbiChangeSaleman}, {"#51;", f->lbiPerProd}, {"#53;", f->lbiCancelMember}};
    for (const TCase& c : cases) {
        Deny(QString::fromLatin1(c.Denied));
        // The menu closes at each choice, so it is opened again for each case.
        f->btnSelected->click();
        c.Entry->click();
        EXPECT_EQ(PopupText(*f, TPopup::Info), TMsdTestVM::NoPermission) << c.Denied;
        // All three dialogs are checked for each entry, so one that opened in place of the
        // expected one would be found as well.
        EXPECT_FALSE(f->rcStaffChange->isVisible() || f->rcChangeStatus->isVisible() || f->rcWizard->isVisible()) << c.Denied;
    }
    Deny(QString());
}

// Each batch is clicked as on the screen, waited for, and then checked by reading the tables
// directly. The order matters: the reload after the staff and tag batches clears the ticks, so the
// next part ticks its own rows, while the NPS, plan and SMS parts share one selection.
TEST_F(MemberStatusScreens, BatchesOnTheTickedMembersReadBackFromTheStore) {
    TFrameDashboardCenterClientsMemberStatusDetails* f = Open(ActiveRecord());
    ASSERT_NE(f, nullptr);
    TMsdTestVM* vm = f->ViewModel();
    // Rows up to index 9 are ticked by position below.
    ASSERT_GT(vm->RowCount(), 10);

    // A trainer given to three ticked members: stored, and the reload shows it.
    const qint64 trainer = Id(QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\" DESC LIMIT 1"));
    const QString trainerName = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {trainer}).toString();
    Tick(f, {3, 4, 5});
    // The ids are taken before the batch, because the reload clears the ticks and a row index may
    // then belong to another member.
    const QList<qint64> three = vm->SelectedMemberIds();
    ASSERT_EQ(three.size(), 3);
    f->OpenStaffDialog(5);
    vm->SetBinding(TMsdTestVM::StaffForChange, int(trainer), trainerName);
    f->btnStaffChangeConfirm->click();
    WaitBatch(f);
    // Two waits are needed: the batch ends first and the list it reloads comes after. Reading the
    // rows in between could still show the old trainer.
    ASSERT_TRUE(WaitUntil([vm] { return !vm->IsLoading(); }, 60000));
    for (qint64 m : three) EXPECT_EQ(Id(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = ?"), {m}), trainer);
    for (int i = 0; i < vm->RowCount(); ++i)
        if (three.contains(vm->Row(i)->MemberId())) {
            EXPECT_EQ(vm->Row(i)->TrainerName(), trainerName);
        }
    EXPECT_EQ(vm->GetCountSelected(), 0) << "the reload clears the ticks";

    // A salesman, the same way.
    const qint64 saleman = Id(QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\" LIMIT 1"));
    Tick(f, {6});
    const qint64 one = vm->SelectedMemberIds().value(0);
    f->OpenStaffDialog(4);
    // The name is just the picker's caption; what is stored is the id, so any text will do.
    vm->SetBinding(TMsdTestVM::StaffForChange, int(saleman), QStringLiteral("x"));
    f->btnStaffChangeConfirm->click();
    WaitBatch(f);
    ASSERT_TRUE(WaitUntil([vm] { return !vm->IsLoading(); }, 60000));
    // The salesman is kept in "Custom" and the trainer in "Member", but both tables are read with
    // the same member id.
    EXPECT_EQ(Id(QStringLiteral("SELECT \"SaleManId\" FROM \"Custom\" WHERE \"Id\" = ?"), {one}), saleman);

    // A tag added and removed.
    const qint64 tag = Id(QStringLiteral("SELECT \"Id\" FROM \"Tag\" ORDER BY \"Id\" LIMIT 1"));
    const QString tagName = Scalar(QStringLiteral("SELECT \"TagName\" FROM \"Tag\" WHERE \"Id\" = ?"), {tag}).toString();
    // The members' tag text holds "#NAME;".
    const QString stored = QStringLiteral("#%1;").arg(tagName.trimmed().remove(QLatin1Char('#')).toUpper());
    ASSERT_GT(tag, 0);
    // A member without tags may have a null text; it is read as empty, so contains() simply finds
    // nothing.
    auto tagsOf = [](qint64 aMember) { return Scalar(QStringLiteral("SELECT COALESCE(\"TagNames\", '') FROM \"Entity\" WHERE \"Id\" = ?"), {aMember}).toString(); };
    Tick(f, {7});
    const qint64 tagged = vm->SelectedMemberIds().value(0);
    f->OpenTagDialog(true);
    vm->SetBinding(TMsdTestVM::Tag, int(tag), tagName);
    f->btnChangeTagConfirm->click();
    WaitBatch(f);
    ASSERT_TRUE(WaitUntil([vm] { return !vm->IsLoading(); }, 60000));
    EXPECT_TRUE(tagsOf(tagged).contains(stored)) << tagsOf(tagged).toStdString();
    // The member is looked for by id, since the reload may have moved its row.
    for (int i = 0; i < vm->RowCount(); ++i)
        if (vm->Row(i)->MemberId() == tagged) {
            vm->Rows()->SetChecked(i, vm->Rows()->CheckField(), true);
            break;
        }
    emit f->grdData->CheckChanged();
    f->OpenTagDialog(false);
    EXPECT_EQ(f->TagMode(), QStringLiteral("DeleteTag"));
    vm->SetBinding(TMsdTestVM::Tag, int(tag), tagName);
    f->btnChangeTagConfirm->click();
    WaitBatch(f);
    ASSERT_TRUE(WaitUntil([vm] { return !vm->IsLoading(); }, 60000));
    EXPECT_FALSE(tagsOf(tagged).contains(stored));

    // The NPS survey: one request per member.
    const int answers = Count(QStringLiteral("SELECT COUNT(*) FROM \"SurResp\""));
    Tick(f, {8, 9});
    vm->SendNPS([](bool, const QString&) {}, {});
    WaitBatch(f);
    // Two ticked members, so two rows more than before; the count taken first makes the test
    // independent of the surveys already stored.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"SurResp\"")), answers + 2);

    // A plan given to the ticked members.
    const qint64 plan = Id(QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 plan2 = Id(QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1 OFFSET 1"));
    // The two members ticked for the survey are still ticked. They also receive the plans below
    // and are the two recipients expected in the SMS panel.
    const QList<qint64> planned = vm->SelectedMemberIds();
    f->SelectPerProd({{plan, TDateTime::Now().DatePart()}});
    WaitBatch(f);
    for (qint64 m : planned)
        EXPECT_GT(Count(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"PerProdId\" = ?"), {m, plan}), 0);
    // Three plans, the second refused: its refusal told, the third still given, its message last.
    QList<std::pair<bool, QString>> each;
    QString last;
    // One callback answers for each plan and the other closes the batch. They write to the local
    // each and last by reference, so the wait below must end before the test leaves this scope.
    vm->AddNewEntPro({{plan, TDateTime::Now().DatePart()}, {987654, TDateTime::Now().DatePart()}, {plan2, TDateTime::Now().DatePart()}},
                     [&each](bool aSuccess, const QString& aMessage) { each << std::make_pair(aSuccess, aMessage); },
                     [&last](bool, const QString& aMessage) { last = aMessage; }, {});
    WaitBatch(f);
    // Three answers prove that a refused plan does not stop the ones after it, and they arrive in
    // the order in which the plans were given.
    ASSERT_EQ(each.size(), 3);
    EXPECT_TRUE(each[0].first);
    EXPECT_FALSE(each[1].first);
    EXPECT_EQ(each[1].second, QStringLiteral("O plano 987654 não existe."));
    EXPECT_TRUE(each[2].first);
    EXPECT_EQ(last, each[2].second);
    for (qint64 m : planned)
        EXPECT_GT(Count(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"PerProdId\" = ?"), {m, plan2}), 0);

    // The SMS panel lists the ticked members with their mobile numbers.
    f->btnSelected->click();
    f->lbiSendSms->click();
    EXPECT_TRUE(f->gplSendMailing->isVisible());
    if (auto* panel = dynamic_cast<TSendMailingPanel*>(f->SendMailingPanel())) {
        ASSERT_EQ(panel->Recipients().size(), 2);
        EXPECT_EQ(panel->MailingType(), int(smtSms));
    }
    f->gplSendMailing->hide();
}

TEST_F(MemberStatusScreens, CancellationsFromADateAndWhollyWithTheirQuotas) {
    TFrameDashboardCenterClientsMemberStatusDetails* f = Open(ActiveRecord(int(F::msfUnpaidActiveMembers)));
    ASSERT_NE(f, nullptr);
    TMsdTestVM* vm = f->ViewModel();
    ASSERT_GT(vm->RowCount(), 2);
    const qint64 reason = Id(QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 1 ORDER BY \"Id\" LIMIT 1"));
    const QString reasonTitle = Scalar(QStringLiteral("SELECT \"Title\" FROM \"StatusR\" WHERE \"Id\" = ?"), {reason}).toString();
    // Counts the unpaid quotas, those in state 0. A quota belongs to its "MemberId" or, when that
    // is null, to its "EntityId"; without the second, part of a member's quotas could be missed.
    auto pending = [](qint64 aMember) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = 0"), {aMember}).toInt();
    };
    // Gives the status and the reason of the newest state row. Both queries use the same order,
    // with the id deciding between equal starts, so the two values come from the same row. A
    // missing reason reads as 0.
    auto lastRow = [](qint64 aMember) {
        return std::make_pair(Scalar(QStringLiteral("SELECT \"MemberStatusId\" FROM \"MbrStat\" WHERE \"MemberId\" = ? ORDER BY \"StartStatus\" DESC, \"Id\" DESC LIMIT 1"), {aMember}).toInt(),
                              Scalar(QStringLiteral("SELECT COALESCE(\"StatusRId\", 0) FROM \"MbrStat\" WHERE \"MemberId\" = ? ORDER BY \"StartStatus\" DESC, \"Id\" DESC LIMIT 1"), {aMember}).toLongLong());
    };
    // Wholly: every pending quota goes, past ones too.
    Tick(f, {0});
    // Kept before the batch, because a cancelled member leaves this list and could not be found in
    // it afterwards.
    const qint64 whole = vm->SelectedMemberIds().value(0);
    ASSERT_GT(pending(whole), 0);
    f->lbiCancelMember->click();
    vm->SetBinding(TMsdTestVM::StatusRForChange, int(reason), reasonTitle);
    f->rbOption2->click();
    f->btnConfirmChangeStatus->click();
    // Must be read before the wait: the flag is raised when the batch is confirmed and has gone
    // again once the list is reloaded.
    EXPECT_TRUE(f->IsLoadingData());
    WaitBatch(f);
    ASSERT_TRUE(WaitUntil([vm] { return !vm->IsLoading(); }, 60000));
    EXPECT_FALSE(f->IsLoadingData()) << "the loading flag is cleared";
    EXPECT_EQ(pending(whole), 0);
    EXPECT_EQ(lastRow(whole), std::make_pair(4, reason));
    // The current status is stored twice, in the history and on the member, and a cancellation has
    // to change both.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"MemberStatusId\" FROM \"Member\" WHERE \"Id\" = ?"), {whole}).toInt(), 4);
    for (int i = 0; i < vm->RowCount(); ++i) EXPECT_NE(vm->Row(i)->MemberId(), whole) << "no longer an unpaid active member";

    // From a date: the quotas from that date go, the older stay. A member
    // whose newest unpaid quota begins after its state did, with older ones.
    qint64 fromDate = 0;
    TDateTime day;
    for (int i = 0; i < vm->RowCount() && !fromDate; ++i) {
        const qint64 m = vm->Row(i)->MemberId();
        // Dates are stored as milliseconds and read as 64-bit numbers. A member with no pending
        // quota gives null, which reads as 0 and fails the comparison with the state's start.
        const qint64 newest = Scalar(QStringLiteral("SELECT MAX(\"BeginDate\") FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = 0"), {m}).toLongLong();
        const qint64 since = Scalar(QStringLiteral("SELECT MAX(\"StartStatus\") FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {m}).toLongLong();
        // The chosen day must come after the day on which the present state began, so that the
        // cancellation becomes the newest state row. A state from 10 March with a quota from 1
        // April will do; a quota later on 10 March is newer in milliseconds but is refused, as the
        // days are equal.
        if (pending(m) >= 2 && newest > since && TDateTime::FromMs(newest).DatePart() > TDateTime::FromMs(since).DatePart()) {
            fromDate = m;
            // Cut to the start of the day, so a quota that begins at any hour of that day counts
            // as being from the date on.
            day = TDateTime::FromMs(newest).DatePart();
            vm->Rows()->SetChecked(i, vm->Rows()->CheckField(), true);
        }
    }
    ASSERT_GT(fromDate, 0) << "the seed's unpaid members";
    emit f->grdData->CheckChanged();
    const int before = pending(fromDate);
    // Both counts are taken before the batch, which removes what they count. With 3 pending quotas
    // and 1 from the chosen day on, 2 must remain.
    const int fromThen = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = 0 AND \"BeginDate\" >= ?"),
                                {fromDate, day.Ms()}).toInt();
    ASSERT_GT(fromThen, 0);
    f->lbiCancelMember->click();
    vm->SetBinding(TMsdTestVM::StatusRForChange, int(reason), reasonTitle);
    // The second option was used in the cancellation before this one, and the first is not clicked
    // here: the test relies on the dialog opening with "from a date" chosen again.
    f->dteCancellation->setDate(day.Date());
    f->btnConfirmChangeStatus->click();
    WaitBatch(f);
    ASSERT_TRUE(WaitUntil([vm] { return !vm->IsLoading(); }, 60000));
    EXPECT_FALSE(f->IsLoadingData());
    EXPECT_EQ(pending(fromDate), before - fromThen) << "the quotas before the date stay";
    EXPECT_EQ(lastRow(fromDate), std::make_pair(4, reason));
}

}  // namespace
