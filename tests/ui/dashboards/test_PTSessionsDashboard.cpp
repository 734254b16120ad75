// The PT sessions tab, its penetration panel, the session list and the
// adhesions list: their rules as tables (session value, hours, captions,
// records, the trainer rule, sorts, visibility, the count line), and the
// screens as the program builds them against the stand-in: every cell of
// the tab equals the rows of the list it opens, a session confirmed there
// lowers the tab's figure, the dropouts tile opens the plans behind it.

#include "DashboardsTestSupport.h"

#include "DB.Client.SessioX.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Kit.h"
#include "Dashboard.PTSessions.h"
#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.PTSessions.Adhesions.h"
#include "Frame.DashboardCenter.PTSessions.DetailsV2.h"
#include "Frame.DashboardCenter.PTSessions.h"
#include "Frame.DashboardCenter.h"
#include "Frame.MyDialog.h"
#include "ViewModel.PTSessions.Search.h"
#include "Frame.PTSessions.Search.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.CalendarV2.h"
#include "Frame.Training.CRUD.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SessioXCRUDV2.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.Connection.h"
#include "Sys.PTSessionValue.h"
#include "Ui.Style.h"
#include "ViewModel.DashboardCenter.PTSessions.Adhesions.h"
#include "ViewModel.DashboardCenter.PTSessions.DetailsV2.h"
#include "ViewModel.DashboardCenter.PTSessions.h"
#include "ViewModel.Training.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QAction>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTabWidget>
#include <QTabBar>
#include <QToolButton>

namespace {

using namespace DashboardsTest;
using namespace PTSessionsDash;
using TPTTabVM = TViewModelDashboardCenterPTSessions;
using TPTListVM = TViewModelDashboardCenterPTSessionsDetailsV2;
using TPTPlansVM = TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails;

// ---------------------------------------------------------------- rules

TEST(PTSessionsRules, SessionValueOfTheQuotaOverThePack) {
    // A row gives one quota, one member and the two prices expected for a single session of the
    // pack. The last figure of the quota that precedes the paid flag, 30, enters none of the
    // expected values.
    struct TCase {
        const char* Name;
        PTSessionValue::TQuota Quota;
        bool CustomerDiscount;
        double MemberPerc, Pack, Value, Without;
    };
    // The undiscounted price is debit over pack: 500 / 10 = 50. A group of 10% takes it to 50 x
    // 0.9 = 45. The quota's 20 comes off first when it is unpaid and the customer discount
    // applies: (500 - 20) / 10 = 48, and 48 x 0.9 = 43.20 with the group on top. A pack of no
    // sessions yields 0 for both figures instead of a division by zero.
    const TCase cases[] = {
        {"paid", {500, 20, 30, true}, false, 10, 10, 45.00, 50.00},
        {"unpaid, customer discount, 10% group", {500, 20, 30, false}, true, 10, 10, 43.20, 50.00},
        {"unpaid, customer discount, no group", {500, 20, 30, false}, true, 0, 10, 48.00, 50.00},
        {"unpaid, no customer discount", {500, 20, 30, false}, false, 10, 10, 45.00, 50.00},
        {"pack of no sessions", {500, 20, 30, true}, false, 0, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto v = PTSessionValue::Of(c.Quota, c.CustomerDiscount, c.MemberPerc, c.Pack);
        EXPECT_DOUBLE_EQ(v.Value, c.Value);
        EXPECT_DOUBLE_EQ(v.WithoutDiscount, c.Without);
    }
    // 95 minutes are 95 / 60 = 1.5833 hours, shown with two decimals, a decimal comma and the unit
    // joined to the number.
    EXPECT_EQ(HoursText(PTSessionValue::Hours(95)), QStringLiteral("1,58h"));
}

TEST(PTSessionsRules, TrainerCaptionsTilesAndRecords) {
    // Initials and caption use the first and last words of a name and drop the middle ones. A name
    // of one word must not be taken twice, so "Rui" gives "R" and not "RR".
    EXPECT_EQ(Initials(QStringLiteral("Ana Maria Silva")), QStringLiteral("AS"));
    EXPECT_EQ(TrainerCaption(QStringLiteral("Ana Maria Silva")), QStringLiteral("(AS) Ana Silva"));
    EXPECT_EQ(Initials(QStringLiteral("Rui")), QStringLiteral("R"));
    EXPECT_EQ(TrainerCaption(QStringLiteral("Rui")), QStringLiteral("(R) Rui"));

    // The totals are filled by position: the seven numbers follow the declaration order of the
    // fields, from the predicted sessions (12) to the dropouts (5). Moving a field in TTotals
    // would put these numbers under other tiles, which the first and last checks would show.
    const TTotals totals{12, 9, 1, 2, 3, 4, 5};
    EXPECT_EQ(totals.Of(TTile::Predicted), 12);
    EXPECT_EQ(totals.Of(TTile::Dropouts), 5);
    EXPECT_EQ(TileLook(TTile::Dropouts).Caption, QStringLiteral("Desistências"));
    EXPECT_EQ(TileLook(TTile::NotConfirmed).Text.name(), QStringLiteral("#ffc300"));

    // The base record deliberately carries a state filter of 3. The two adhesion tiles must
    // replace it with kAll, so a filter left over from an earlier screen cannot narrow the plans
    // they open.
    TFrameFilterParams base;
    base.TrainerId = kAll;
    base.GroupColumnsDashboardPTSessionDetailId = 1;
    base.SessioXStateFilter = 3;
    struct TTileCase {
        TTile Tile;
        int State, Adhesions, View;
    };
    // The five session tiles each set a state code, leave the adhesions filter at kAll and open
    // view 1. The two plan tiles do the reverse: state kAll, adhesions 0 for new ones and 1 for
    // dropouts, view 0. The codes do not follow the tiles' order on screen: done is 4 and canceled
    // 5, while not scheduled is 2.
    const TTileCase tiles[] = {{TTile::Predicted, 1, kAll, 1}, {TTile::Done, 4, kAll, 1},    {TTile::Canceled, 5, kAll, 1},
                               {TTile::NotScheduled, 2, kAll, 1}, {TTile::NotConfirmed, 3, kAll, 1}, {TTile::NewAdhesions, kAll, 0, 0},
                               {TTile::Dropouts, kAll, 1, 0}};
    for (const TTileCase& t : tiles) {
        SCOPED_TRACE(int(t.Tile));
        const TOpen o = TileOpen(t.Tile, base);
        EXPECT_EQ(o.Record.SessioXStateFilter, t.State);
        EXPECT_EQ(o.Record.SessioXAdhesionsFilter, t.Adhesions);
        EXPECT_EQ(o.Record.MemberId, kAll);
        EXPECT_EQ(o.View, t.View);
    }

    // The "Novas Adesões" cell: the trainer's record, grouped by trainer, view 0.
    TFrameFilterParams tab;
    // Club and period are the tab's own; trainer id and name come from the row clicked. CellOpen
    // has to join both, so the checks below read the club from one source and the trainer from the
    // other.
    tab.ClubId = kAll;
    tab.ClubName = QStringLiteral("Todos");
    tab.StartDate = TDateTime::FromDate(QDate(2026, 1, 1));
    tab.EndDate = TDateTime::FromDate(QDate(2026, 1, 31));
    const TOpen cell = CellOpen(6, tab, 42, QStringLiteral("Rui"));
    EXPECT_EQ(cell.View, 0);
    EXPECT_EQ(cell.Record.SessioXAdhesionsFilter, 0);
    EXPECT_EQ(cell.Record.SessioXStateFilter, kAll);
    EXPECT_EQ(cell.Record.GroupColumnsDashboardPTSessionDetailId, 1);
    EXPECT_EQ(cell.Record.TrainerId, 42);
    EXPECT_EQ(cell.Record.TrainerName, QStringLiteral("Rui"));
    EXPECT_EQ(cell.Record.ClubId, kAll);
    // Column 5 is a state cell, so it carries state 3 and the grouping 2, where the adhesions cell
    // of column 6 groups by 1. A change to one kind of cell should leave the other's grouping
    // alone.
    EXPECT_EQ(CellOpen(5, tab, 42, QStringLiteral("Rui")).Record.SessioXStateFilter, 3);
    EXPECT_EQ(CellOpen(5, tab, 42, QStringLiteral("Rui")).Record.GroupColumnsDashboardPTSessionDetailId, 2);
    EXPECT_EQ(CellOpen(0, tab, 42, QStringLiteral("Rui")).View, -1) << "the trainer's own column opens nothing";
}

// The chart's value axis: whole numbers, never more than six steps (more
// labels than the chart's height holds are cut), the top bar within it.
TEST(PTSessionsRules, TheValueAxisKeepsItsLabelsFew) {
    // The step is the top divided by six, rounded up, and at least 1; the maximum is the first
    // multiple of the step that reaches the top. For 46: 46 / 6 = 7.67, so the step is 8 and the
    // maximum 6 x 8 = 48. For 1000: the step is 167 and the maximum 1002. An empty chart still
    // gets one step, from 0 to 1.
    const struct {
        int Top, Step, Max;
    } cases[] = {{0, 1, 1}, {4, 1, 4}, {6, 1, 6}, {7, 2, 8}, {12, 2, 12}, {46, 8, 48}, {1000, 167, 1002}};
    for (const auto& c : cases) {
        TPTSessionsSummaryRow r;
        r.EntityNameOw = QStringLiteral("Ana Silva");
        r.Predicted = c.Top;
        const TBarPlot plot = TViewModelDashboardCenterPTSessions::Plot({r}, 0);
        // This one must stop the test, because the step is read from ticks 0 and 1 just below. Six
        // steps make seven ticks, hence the upper limit of 7.
        ASSERT_GE(plot.ValueTicks.size(), 2) << c.Top;
        EXPECT_LE(plot.ValueTicks.size(), 7) << c.Top;
        EXPECT_DOUBLE_EQ(plot.ValueTicks[1].second - plot.ValueTicks[0].second, c.Step) << c.Top;
        EXPECT_DOUBLE_EQ(plot.ValueMax, c.Max) << c.Top;
        EXPECT_GE(plot.ValueMax, c.Top);
        EXPECT_EQ(plot.ValueTicks.back().first, QString::number(c.Max)) << c.Top;
    }
}

TEST(PTSessionsRules, PenetrationLinesAndRates) {
    // The rate keeps at most two decimals and drops trailing zeros: 15 of 100 reads 15%, 1 of 3
    // reads 33,33%. With nobody to divide by, the line shows dots in place of a number.
    EXPECT_EQ(GlobalRateLine(15, 100), QString::fromUtf8("Taxa de Penetração Global: 15% (15 de 100)"));
    EXPECT_EQ(GlobalRateLine(1, 3), QString::fromUtf8("Taxa de Penetração Global: 33,33% (1 de 3)"));
    EXPECT_EQ(GlobalRateLine(0, 0), QString::fromUtf8("Taxa de Penetração Global: ...% (0 de 0)"));
    // The global rate comes from the summed counts, (10 + 5) of (40 + 60) = 15%, and not from the
    // mean of the rows' own rates, which would be (25 + 8.33) / 2 = 16.67%.
    EXPECT_EQ(TViewModelDashboardCenterPTSessionsPenetrationRate::GlobalLine({{1, QStringLiteral("A"), {}, 40, 10, 25}, {2, QStringLiteral("B"), {}, 60, 5, 8.33}}),
              GlobalRateLine(15, 100));
    EXPECT_EQ(RateText(12.5), QStringLiteral("12,5 %"));
    EXPECT_EQ(RateText(100), QStringLiteral("100 %"));
}

TEST(PTSessionsRules, TheTrainerRuleOfTheLists) {
    struct TCase {
        const char* Name;
        bool AnyTrainer, CallerIsTrainer;
        int RecordId;
        int Id;
        const char* Text;
        bool Enabled;
    };
    // With the right, the record's trainer passes through, 0 included, and the choice stays open.
    // Without it the record's id is ignored: a caller who is a trainer gets his own id 77 even
    // when the record says kAll, anyone else gets 0 even when it says 12, and the choice is locked
    // in both cases.
    const TCase cases[] = {
        {"with 2012, all", true, true, kAll, kAll, "Todos", true},
        {"with 2012, no trainer as it comes", true, false, 0, 0, "Sem professor", true},
        {"without 2012, a trainer", false, true, kAll, 77, "Rui", false},
        {"without 2012, not a trainer", false, false, 12, 0, "Sem Professor", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTrainerChoice t = TrainerRule(c.AnyTrainer, c.RecordId, QString::fromUtf8(c.Text), c.CallerIsTrainer, 77, QStringLiteral("Rui"));
        EXPECT_EQ(t.Id, c.Id);
        EXPECT_EQ(t.Name, QString::fromUtf8(c.Text));
        EXPECT_EQ(t.Enabled, c.Enabled);
    }
}

// Sessions built as the server sends them, into rows.
struct TPTSessionsFixture {
    // The objects below are made in this arena and handed out as raw pointers linked to each
    // other, so the fixture has to outlive every use of a session it built.
    TObjectArena Arena;
    // Builds a session with its member attached but with no quota, trainer or appointment; Quota
    // adds the first of these. The member's id is the session's plus 1000, so with the small ids
    // used here a mix-up of the two keys cannot pass unnoticed.
    TSessioX* Session(qint64 aId, const char* aMember, int aMinutes, int aStatus, const TDateTime& aScheduling, const TDateTime& aDone = TDateTime()) {
        auto* m = Arena.Make<TMember>();
        m->SetId(aId + 1000);
        m->SetName(QString::fromUtf8(aMember));
        m->SetCustomCod(QStringLiteral("C%1").arg(aId));
        auto* s = Arena.Make<TSessioX>();
        s->SetId(aId);
        s->SetSessionTime(aMinutes);
        s->SetSessioXStatusId(aStatus);
        s->SetScheduling(aScheduling);
        // A zero date means not confirmed, and the field is then left untouched rather than set to
        // a zero date.
        if (!aDone.IsZero()) s->SetDoneDate(aDone);
        s->SetMemberId(m);
        return s;
    }
    // Hangs a payment on the session and a product on the payment. The price of the session needs
    // both: the debit comes from the payment, the number of sessions in the pack from the product.
    void Quota(TSessioX* s, double aDebit, bool aPaid, double aPack) {
        auto* p = Arena.Make<TPerProd>();
        p->SetDescription(QStringLiteral("Pack"));
        p->SetPackSessionNr(aPack);
        auto* q = Arena.Make<TPerPay>();
        q->SetDebit(aDebit);
        q->SetPPStateId(aPaid ? 1 : 0);
        q->SetPerProdId(p);
        s->SetPerPayId(q);
    }
};

TEST(PTSessionsRules, RowsTotalsAndTheDateGroupingsOrder) {
    TPTSessionsFixture fx;
    // The rows are owned by keep, while the list that the totals and sorts work on borrows plain
    // pointers. Growth of the vector moves the unique pointers but not the rows, so the borrowed
    // addresses stay good.
    std::vector<std::unique_ptr<TPTSessionDetailRow>> keep;
    QList<TDBObject*> rows;
    const TDateTime jan = TDateTime::FromDate(QDate(2026, 1, 5));
    for (int i = 0; i < 3; ++i) {
        // Three equal sessions of 50 minutes from a quota of 250 over 10: each is worth 25,
        // together 75. The hours are summed before rounding: 150 minutes are 2,50h, where three
        // rounded 0,83h would give 2,49h.
        TSessioX* s = fx.Session(i + 1, "Ana", 50, 0, jan);
        fx.Quota(s, 250, true, 10);
        keep.push_back(TPTListVM::BuildRow(*s));
        rows << keep.back().get();
    }
    EXPECT_EQ(static_cast<TPTSessionDetailRow*>(rows[0])->SessioCostCalc, 25.0);
    EXPECT_EQ(static_cast<TPTSessionDetailRow*>(rows[0])->SessionTimeCalc, QStringLiteral("50 min"));
    EXPECT_EQ(static_cast<TPTSessionDetailRow*>(rows[0])->IdLink.contains(QStringLiteral(">SPT1<")), true);
    EXPECT_EQ(TPTListVM::TotalHours(rows), QStringLiteral("(2,50h)"));
    EXPECT_EQ(TPTListVM::TotalCost(rows), QStringLiteral("(75,00 ") + TSysVarSettingsVantor::GetInstance().CurrencyCode() + QStringLiteral(")"));

    // Without quota, trainer or appointment: empty texts and a value of 0.
    TSessioX* bare = fx.Session(9, "Zé <b>", 30, 2, TDateTime());
    // A session with gaps has to give a usable row: BuildRow must check each link before it
    // follows it, since quota, trainer and appointment are all absent here.
    const auto r = TPTListVM::BuildRow(*bare);
    EXPECT_EQ(r->SessioCostCalc, 0);
    EXPECT_TRUE(r->ProductDescription.isEmpty());
    EXPECT_TRUE(r->EntityNameOw.isEmpty());
    EXPECT_TRUE(r->EventStartDateCalc.isEmpty());
    EXPECT_TRUE(r->IconSessioXStatus.contains(QStringLiteral("IconConfirmationDark")));

    // Confirmation dates 03-02 and 01-03 of one year: February first.
    TSessioX* march = fx.Session(20, "Bruno", 60, 1, jan, TDateTime::EncodeDateTime(2026, 3, 1, 9, 0));
    // Compared as text, "01-03-2026" comes before "03-02-2026" and March would be first. The sort
    // has to use the date behind the column's text, which the pair is chosen to prove; March is
    // put in first so that an unsorted list fails as well.
    TSessioX* feb = fx.Session(21, "Carla", 60, 1, jan, TDateTime::EncodeDateTime(2026, 2, 3, 9, 0));
    std::vector<std::unique_ptr<TPTSessionDetailRow>> two;
    two.push_back(TPTListVM::BuildRow(*march));
    two.push_back(TPTListVM::BuildRow(*feb));
    QList<TDBObject*> dated{two[0].get(), two[1].get()};
    TPTListVM::SortByColumn(dated, QStringLiteral("DoneDateCalc"));
    EXPECT_EQ(static_cast<TPTSessionDetailRow*>(dated[0])->Id, 21);
    // The caption of a date group holds the day alone. The 09:00 of the confirmation is dropped,
    // otherwise sessions of one day would fall into separate groups.
    EXPECT_EQ(TPTListVM::GroupText(*two[1], 7), QStringLiteral("03-02-2026"));
    // Equal trainers: by member name, then the key.
    TPTListVM::SortByColumn(rows, QStringLiteral("MemberName"));
    EXPECT_EQ(static_cast<TPTSessionDetailRow*>(rows[0])->Id, 1);
}

TEST(PTSessionsRules, ColumnsOfEachViewAndTheGroupTicks) {
    TPTListVM vm;
    // The tester watches the model while columns are shown and hidden and aborts the run as soon
    // as the model breaks Qt's rules. It is declared after the view model, so it is destroyed
    // before the rows it watches.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Looks a column up by its field name. An unknown name also answers false, so a renamed field
    // would still satisfy the EXPECT_FALSE lines; the EXPECT_TRUE lines are the ones that notice
    // it.
    auto visible = [&](const char* aField) {
        for (const TGridField& f : vm.Rows()->Fields())
            if (f.Name == QLatin1String(aField)) return f.Visible;
        return false;
    };
    vm.SetColumnVisibility(0);
    EXPECT_FALSE(visible("IsSelected"));
    EXPECT_FALSE(visible("Scheduling"));
    EXPECT_TRUE(visible("EntProStartCalc"));
    EXPECT_TRUE(visible("MemberName"));
    vm.SetColumnVisibility(1);
    EXPECT_TRUE(visible("IsSelected"));
    EXPECT_TRUE(visible("IconSessioXStatus"));
    EXPECT_FALSE(visible("EntProStartCalc"));
    // View 1 is in force here. A view number that is not known must leave its columns as they were
    // instead of falling back to those of view 0.
    vm.SetColumnVisibility(5);
    EXPECT_FALSE(visible("EntProStartCalc")) << "another view changes nothing";
    // The group column follows the grouping alone: 1 brings the trainer's group column in, 0 takes
    // it out again, with the view unchanged.
    vm.ConfigGroup(1);
    EXPECT_TRUE(visible("EntityNameOwGroup"));
    vm.ConfigGroup(0);
    EXPECT_FALSE(visible("EntityNameOwGroup"));
}

TEST(PTSessionsRules, WhichActionsTheTickedSessionsTake) {
    using A = TPTListVM::TAction;
    // Four sessions that differ in what the rules look at: an open one with a trainer, one already
    // tied to appointment 7, one given, and one open without a trainer. They live on the stack,
    // and the table below holds their addresses.
    TPTSessionDetailRow open, booked, given, noTrainer;
    open.SessioXStatus = 0;
    open.TrainerId = 3;
    booked.SessioXStatus = 0;
    booked.EventId = 7;
    booked.TrainerId = 3;
    given.SessioXStatus = 1;
    given.TrainerId = 3;
    noTrainer.SessioXStatus = 0;
    struct TCase {
        const char* Name;
        A Action;
        QList<const TPTSessionDetailRow*> Ticked;
        bool MayWrite;
        const char* Refusal;
    };
    // The cases set out which rules apply to which action. Confirming, cancelling and changing the
    // trainer take several sessions; booking and the two undo actions take exactly one. The write
    // right is asked for confirming but not for booking. The state of a session is not judged
    // here, so undoing the confirmation of an open session is let through.
    const TCase cases[] = {
        {"two confirmed in one call", A::Confirm, {&open, &booked}, true, ""},
        {"nothing ticked", A::Cancel, {}, true, "Selecione pelo menos uma sessão."},
        {"without the write right", A::Confirm, {&open}, false, "Utilizador sem permissões para esta operação."},
        {"one to book", A::Schedule, {&open}, true, ""},
        {"booking asks no write right (the agenda's save does)", A::Schedule, {&open}, false, ""},
        {"a session without trainer is not booked", A::Schedule, {&noTrainer}, true, "Antes de agendar, associe um professor à sessão."},
        {"two to book", A::Schedule, {&open, &given}, true, "Selecione apenas 1 sessão para aplicar esta ação."},
        {"two rows and \"Remover\"", A::RemoveScheduled, {&open, &booked}, true, "Selecione apenas 1 sessão para aplicar esta ação."},
        {"one undone, whatever its state (the server refuses)", A::RemoveConfirmed, {&open}, true, ""},
        {"trainer of many", A::ChangeTrainer, {&open, &booked, &given}, true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TPTListVM::ActionRefusal(c.Action, c.Ticked, c.MayWrite), QString::fromUtf8(c.Refusal));
    }
}

// The marks of the menu's first three items and what each submenu entry does.
TEST(PTSessionsRules, TheMenusMarksAndItsSubmenus) {
    using A = TPTListVM::TAction;
    using I = TPTListVM::TMenuItem;
    using S = TPTListVM::TSubItem;
    TPTSessionDetailRow plain, done;
    // This row has all three facts at once, a canceled state, a confirmation date and an
    // appointment date, while the plain row has none. The two therefore give opposite answers for
    // each mark.
    done.SessioXStatus = int(TSessioXStatus::ssCanceled);
    done.DoneDateCalc = QStringLiteral("05-01-2026 10:00");
    done.EventStartDateCalc = QStringLiteral("05-01-2026 10:00");
    // A mark has three values: 1 when the single ticked session is still free for the step, 0 when
    // the step is already taken, and -1 when there is no single session to speak of, with nothing
    // ticked or with two.
    const TPTListVM::TMarks none = TPTListVM::MarksOf({});
    const TPTListVM::TMarks two = TPTListVM::MarksOf({&plain, &done});
    const TPTListVM::TMarks free = TPTListVM::MarksOf({&plain});
    const TPTListVM::TMarks taken = TPTListVM::MarksOf({&done});
    for (const TPTListVM::TMarks& m : {none, two}) {
        EXPECT_EQ(m.Schedule, -1);
        EXPECT_EQ(m.Confirm, -1);
        EXPECT_EQ(m.Cancel, -1);
    }
    EXPECT_EQ(free.Schedule, 1);
    EXPECT_EQ(free.Confirm, 1);
    EXPECT_EQ(free.Cancel, 1);
    EXPECT_EQ(taken.Schedule, 0);
    EXPECT_EQ(taken.Confirm, 0);
    EXPECT_EQ(taken.Cancel, 0);

    const QString one = QStringLiteral("Selecione apenas 1 sessão para aplicar esta ação.");
    struct TCase {
        const char* Name;
        I Item;
        S Sub;
        TPTListVM::TMarks Marks;
        // The optional action and the refusal text together give three outcomes: an action to run,
        // a refusal to show, or neither, when the click is silently ignored.
        std::optional<A> Action;
        QString Refusal;
    };
    // "Adicionar" on confirm and cancel works for many sessions, so a mark of -1 does not stop it.
    // Each "Remover", and booking, needs one session and refuses at -1. The single silent case is
    // booking a session whose Schedule mark is 0. A "Remover" on a session that has nothing to
    // undo still goes through.
    const TCase cases[] = {
        {"cancel every ticked", I::Cancel, S::Add, two, A::Cancel, {}},
        {"confirm every ticked", I::Confirm, S::Add, two, A::Confirm, {}},
        {"undo a cancellation of two", I::Cancel, S::Remove, two, std::nullopt, one},
        {"undo a confirmation of one", I::Confirm, S::Remove, taken, A::RemoveConfirmed, {}},
        {"undo a cancellation of one", I::Cancel, S::Remove, free, A::RemoveCanceled, {}},
        {"book two", I::Schedule, S::Add, two, std::nullopt, one},
        {"book one", I::Schedule, S::Add, free, A::Schedule, {}},
        {"book one booked already: nothing", I::Schedule, S::Add, taken, std::nullopt, {}},
        {"unbook two", I::Schedule, S::Remove, two, std::nullopt, one},
        {"unbook one, even when not booked (the server answers)", I::Schedule, S::Remove, free, A::RemoveScheduled, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPTListVM::TMenuStep step = TPTListVM::MenuStep(c.Item, c.Sub, c.Marks);
        EXPECT_EQ(step.Action, c.Action);
        EXPECT_EQ(step.Refusal, c.Refusal);
    }
}

TEST(PTSessionsRules, AdhesionsTotalsRoundHalfToEven) {
    TObjectArena arena;
    QList<TDBObject*> rows;
    // The prices add up to 10.125, which a double holds exactly, so the third decimal is a true
    // tie. Half to even gives 10,12, where rounding half up would give 10,13. Prices such as 5.005
    // would not do, as their binary value is already off the tie.
    for (double price : {5.0, 5.125}) {
        auto* v = arena.Make<TEnt_ProSessionView>();
        v->SetSalePrice(price);
        v->SetPackSessionTime(45);
        rows << v;
    }
    EXPECT_EQ(TPTPlansVM::TotalCost(rows), QStringLiteral("(10,12 ") + TSysVarSettingsVantor::GetInstance().CurrencyCode() + QStringLiteral(")"));
    EXPECT_EQ(TPTPlansVM::TotalHours(rows), QStringLiteral("(1,50h)"));
    // An empty list still shows a total, in the same two-decimal form as any other.
    EXPECT_EQ(TPTPlansVM::TotalHours({}), QStringLiteral("(0,00h)"));
}

// ---------------------------------------------------------------- against the stand-in

// The mouse onto a menu item, as a user moves it there.
void Hover(QWidget* aItem) {
    // The event is built and sent by hand, so the result does not depend on where the real pointer
    // is. Sending is synchronous: when the call returns, the item has already reacted and the
    // submenu can be checked.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), aItem->mapToGlobal(QPointF(4, 4)));
    QApplication::sendEvent(aItem, &enter);
}

// The ticked count's menu opened, the mouse onto aItem, its submenu's aEntry clicked.
void PickSubMenu(TFrameDashboardCenterPTSessionsDetailsV2& aList, QPushButton* aItem, QPushButton* aEntry) {
    // The button is clicked only when the menu is closed, so the helper can be called again while
    // the menu is still open from an earlier pick. An ASSERT in here leaves the helper and not the
    // test, so a caller that goes on relies on its own checks to stop.
    if (!aList.pppSendMenu->isVisible()) aList.btnActions->click();
    ASSERT_TRUE(aList.pppSendMenu->isVisible());
    Hover(aItem);
    ASSERT_TRUE(aList.pppSubMenu->isVisible());
    aEntry->click();
}

// Shared ground of the screen tests. The dashboard's requests to open another screen are caught in
// lists and not carried out; a test then opens the screen itself from the caught record, so both
// halves of the path are checked with the very same data.
class PTSessionsTab : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto& settings = TSysVarSettingsVantor::GetInstance();
        // The settings are one object for the whole process. The old value is kept here and put
        // back in TearDown, so the tests that run afterwards do not inherit the new calendar.
        FNewCalendar = settings.NewCalendarEnabled();
        settings.SetNewCalendarEnabled(true);
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        // Each request is stored as its record and its view number. The callbacks hold this
        // fixture's address, so they must not be called after it is gone.
        callbacks->ShowFramePTSessionsDetails = [this](const TFrameFilterParams& p, int v) { FSent << qMakePair(p, v); };
        callbacks->ShowFramePTSessionsNewAdhesionsOrDropouts = [this](const TFrameFilterParams& p, int v) { FSentPlans << qMakePair(p, v); };
        FHost.DashboardCenter = callbacks;
    }
    void TearDown() override {
        TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(FNewCalendar);
        TDashboardsStandIn::TearDown();
    }
    // Opens the whole dashboard centre on the PT sessions tab and waits until its loads are done.
    // It returns null when the centre does not open or when the tab's frame is of another class,
    // so callers have to check before use.
    TFrameDashboardCenterPTSessions* OpenTab() {
        TFrameFilterParams p;
        p.TabIndex = int(TTabsDashboardCenter::tdPTSessions);
        TScreenArgs args;
        args.SetParams(p);
        FCentre = OpenScreen<TFrameDashboardCenter>("TFrameDashboardCenter", FHost, args, QSize(1366, 900));
        if (!FCentre) return nullptr;
        EXPECT_TRUE(WaitForTasks(60000));
        return dynamic_cast<TFrameDashboardCenterPTSessions*>(FCentre->TabFrame(TTabsDashboardCenter::tdPTSessions));
    }
    // The list as the shell's opener makes it for a record.
    TFrameDashboardCenterPTSessionsDetailsV2* OpenList(const TFrameFilterParams& aRecord, int aView) {
        // The record goes through the same opener the shell uses, so the screen's name and
        // arguments are not made up here. The list gets an empty host, and null comes back when
        // the opener gives no request or the screen does not open.
        TMenuContext c;
        c.Now = TDateTime::Now();
        c.NewCalendarEnabled = true;
        const TOpenerResult r = TShellOpeners::PTSessionsDetails(aRecord, aView, false, c);
        EXPECT_TRUE(r.Request);
        if (!r.Request) return nullptr;
        auto* f = OpenScreen<TFrameDashboardCenterPTSessionsDetailsV2>(r.Request->Screen.toLatin1().constData(), TScreenHost(), r.Request->Args,
                                                                       QSize(1366, 800));
        EXPECT_TRUE(WaitForTasks(60000));
        return f;
    }

    // The sessions of every club, trainer and member of a period, in a state.
    static TFrameFilterParams SessionsRecord(const QDate& aFrom, const QDate& aTo, int aState) {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(aFrom);
        // The end is the midnight that begins the last day. The queries add a day to it, so the
        // last day counts in full.
        p.EndDate = TDateTime::FromDate(aTo);
        p.ClubId = kAll;
        p.TrainerId = kAll;
        p.MemberId = kAll;
        // The states used below are 3 for sessions to confirm, 5 for canceled ones, and 0 for
        // lists that mix open, given and other sessions.
        p.SessioXStateFilter = aState;
        p.SessioXAdhesionsFilter = kAll;
        return p;
    }

    TScreenHost FHost;
    // The centre of the last OpenTab, kept so that a test can resize or restyle the window around
    // the tab.
    TFrameDashboardCenter* FCentre = nullptr;
    // What the tab asked to open, oldest first: the session lists in the first, the plan lists in
    // the second. Tests that click more than once clear the list before each click so that index 0
    // is the newest request.
    QList<QPair<TFrameFilterParams, int>> FSent, FSentPlans;
    bool FNewCalendar = false;
};

TEST_F(PTSessionsTab, FirstShowAndEveryCellIsTheRowsOfItsList) {
    TFrameDashboardCenterPTSessions* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->StartDate()->date(), QDate(2026, 1, 1));
    EXPECT_EQ(tab->EndDate()->date(), QDate(2026, 1, 31));
    EXPECT_EQ(tab->ViewModel()->GetPeriodDescriptionEnumBinding(), QString::fromUtf8("Início da Quota"));
    EXPECT_EQ(tab->ViewModel()->GetPTSessionsViewEnumBindingEnumBinding(), QStringLiteral("Previstas/Confirmadas"));
    EXPECT_EQ(tab->ViewModel()->GetTrainerEnumBinding(), kAll);
    EXPECT_EQ(tab->ViewModel()->GetClubIdEnumBinding(), TSysVarSettingsVantor::GetInstance().ClubId());
    const QList<TPTSessionsSummaryRow>& rows = tab->Shown();
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_EQ(tab->grdData()->rowCount(), rows.size());
    EXPECT_TRUE(tab->grdData()->isEnabled());

    // The tiles are the columns' sums.
    TTotals sums;
    // The sums are built from the rows on show and not from a second query, so the tiles and the
    // grid are held to the same load. A tile fed from another source would differ here.
    for (const TPTSessionsSummaryRow& r : rows) {
        sums.Predicted += r.Predicted, sums.Done += r.Done, sums.Canceled += r.Canceled, sums.NotScheduled += r.NotScheduled;
        sums.NotConfirmed += r.NotConfirmed, sums.NewAdhesions += r.NewAdhesions, sums.Dropouts += r.Dropouts;
    }
    for (TTile t : TileOrder()) EXPECT_EQ(tab->TileOf(t)->Value(), QString::number(sums.Of(t))) << int(t);

    // Each state cell opens the list whose rows are its count.
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 1; column <= 5; ++column) {
            FSent.clear();
            // The click handler is called directly with row and column; columns 1 to 5 are the
            // state counts, and column 0, the trainer, is left out because it opens nothing.
            tab->grdDataCellAnchorClick(row, column);
            ASSERT_EQ(FSent.size(), 1);
            ASSERT_EQ(FSent[0].second, 1);
            const TFrameFilterParams& rec = FSent[0].first;
            TDBClientSessioX client;
            // The record is turned into a query in the way a list needs it. An end of 31 January
            // 00:00 becomes 31 January 23:59:59.999 by adding a day and taking off a millisecond;
            // without it the sessions of the last day would be missing and the counts would not
            // agree.
            const auto list = client.GetAllSessioX(rec.SelectViewId, rec.StartDate, rec.EndDate.AddDays(1).AddMs(-1), kAll, rec.TrainerId, kAll, kAll,
                                                   rec.ClubId, TSysVarSettingsVantor::GetInstance().CompanyId(), rec.SessioXStateFilter);
            const int count = column == 1 ? rows[row].Predicted : column == 2 ? rows[row].Done : column == 3 ? rows[row].Canceled
                              : column == 4 ? rows[row].NotScheduled : rows[row].NotConfirmed;
            // A failed query gives -1, which no count can equal, so it is reported as a mismatch
            // and not mistaken for an empty list.
            EXPECT_EQ(list ? int(list->Count()) : -1, count) << rows[row].EntityNameOw.toStdString() << " column " << column;
        }
}

// More than seven trainers: the chart and the grid keep their rows'
// heights and the page scrolls down to the last trainer, never sideways.
TEST_F(PTSessionsTab, ManyTrainersKeepTheirRowsAndThePageScrolls) {
    TFrameDashboardCenterPTSessions* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    QList<TPTSessionsSummaryRow> rows;
    for (int i = 0; i < 9; ++i) {
        // Made-up rows are pushed straight into the tab, so the layout is tested with a known
        // number of trainers whatever the seed holds. Nine is over the seven that fit.
        TPTSessionsSummaryRow r;
        r.EntityIdOw = 100 + i;
        r.EntityNameOw = QStringLiteral("Treinador %1 Silva").arg(i);
        r.Predicted = 10 + i;
        r.Done = i;
        rows << r;
    }
    tab->ShowSummary(rows);
    // Sizes and scroll ranges are settled when the event loop runs. Read before this, they would
    // still be those of the previous rows.
    QApplication::processEvents();
    EXPECT_EQ(tab->grdData()->rowCount(), 9);
    // Nine rows of 40 plus a fixed 80 make 440, and the chart's 270 is 30 for each trainer. The
    // heights grow with the rows, so the page and not the grid has to scroll.
    EXPECT_EQ(tab->grdData()->height(), 9 * 40 + 80);
    EXPECT_EQ(tab->Chart()->height(), 270);
    // The predicted counts run from 10 to 18: nine times 10 plus 0 + 1 + ... + 8 = 36, so 126.
    EXPECT_EQ(tab->TileOf(TTile::Predicted)->Value(), QString::number(10 * 9 + 36));
    auto* scroll = tab->findChild<QScrollArea*>(QStringLiteral("vsbBackground"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the page scrolls";
    EXPECT_LE(tab->Content()->width(), scroll->viewport()->width()) << "never sideways";
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_NE(tab->grdData()->cellWidget(8, 0), nullptr);
    // The position is measured in the viewport, after the page was scrolled to its end. The row's
    // top plus its height of 40 may at most equal the viewport's height, or the last trainer would
    // be cut off.
    const QPoint lastRow = tab->grdData()->cellWidget(8, 0)->mapTo(scroll->viewport(), QPoint(0, 0));
    EXPECT_LT(lastRow.y() + 40, scroll->viewport()->height() + 1) << "the last trainer comes into sight";
    // Seven or fewer: the page fits again.
    rows = rows.mid(0, 3);
    tab->ShowSummary(rows);
    QApplication::processEvents();
    EXPECT_EQ(tab->grdData()->rowCount(), 3);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
}

// A narrower workspace (the side menu open): every figure keeps its caption
// and its cells whole, the trainers' column its caption; short of room, the
// captions of two words take two lines, and one again when the room returns.
TEST_F(PTSessionsTab, TheFiguresKeepTheirCaptionsAndCellsWholeWhenTheTabNarrows) {
    TFrameDashboardCenterPTSessions* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    QList<TPTSessionsSummaryRow> rows;
    for (int i = 0; i < 3; ++i) {
        // Figures of four and five digits, with hours and values beside them, make the cells wide
        // enough to compete with the captions for room. Short numbers would fit at nearly any
        // width and prove little.
        TPTSessionsSummaryRow r;
        r.EntityIdOw = 200 + i;
        r.EntityNameOw = QStringLiteral("Treinador %1 Sousa").arg(i);
        r.Predicted = 1234 + i;
        r.Done = 987;
        r.NotConfirmed = 98765;
        r.PredictedHours = r.Predicted, r.DoneHours = r.Done, r.NotConfirmedHours = r.NotConfirmed;
        r.PredictedValue = r.Predicted * 22.5, r.DoneValue = r.Done * 22.5;
        rows << r;
    }
    // The program's type and style sheet, as the main window shows it.
    FCentre->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // Font and style sheet go on before the window is sized and the rows are shown, because both
    // change what the header and the cells measure. With the test's plain defaults the widths
    // below would say nothing about the program.
    FCentre->setStyleSheet(TAppStyle::StyleSheet());
    FCentre->resize(1600, 900);
    tab->ShowSummary(rows);
    QApplication::processEvents();
    QTableWidget* grid = tab->grdData();
    QHeaderView* header = grid->horizontalHeader();
    ASSERT_GT(grid->columnCount(), 1);
    const QFontMetrics captions(header->font());
    // A word's need as the header measures a caption.
    auto need = [&](int aColumn, const QString& aText) {
        // The word is put into the live header for a moment so that the header's own measure,
        // margins included, is used, and the full caption is put back at once. Measuring the bare
        // text would come out too narrow.
        auto* item = grid->horizontalHeaderItem(aColumn);
        const QString caption = item->text();
        item->setText(aText);
        const int width = header->sectionSizeHint(aColumn);
        item->setText(caption);
        return width;
    };
    // Checks that the column is at least as wide as what each of its cells asks for. Cells without
    // a widget are skipped, since there is nothing to measure.
    auto cellsFit = [&](int aColumn) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (const QWidget* cell = grid->cellWidget(r, aColumn)) {
                EXPECT_GE(grid->columnWidth(aColumn), cell->sizeHint().width()) << "column " << aColumn << " row " << r;
            }
        }
    };
    const int oneLineHigh = header->height();
    // The width the grid needs with its captions on one line: the trainers' caption plus the
    // actual widths of the figure columns. It is compared with the narrower window further down.
    int oneLine = header->sectionSizeHint(0);  // the row in one line, the trainers' caption whole
    for (int c = 1; c < grid->columnCount(); ++c) {
        EXPECT_GE(grid->columnWidth(c), header->sectionSizeHint(c)) << grid->horizontalHeaderItem(c)->text().toStdString();
        cellsFit(c);
        oneLine += grid->columnWidth(c);
    }
    // The word-wrap flag in the header's alignment tells which of the two layouts is in use, so it
    // is read in each of the three window sizes.
    EXPECT_FALSE((int(header->defaultAlignment()) & Qt::TextWordWrap)) << "room enough: one line";
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());

    FCentre->resize(1076, 900);  // the workspace with the side menu open
    QApplication::processEvents();
    // A condition of the test and not of the screen: if everything still fitted on one line at
    // this width, the wrapped layout would have no reason to appear and the checks below would be
    // empty.
    ASSERT_LT(grid->viewport()->width(), oneLine) << "short of room for one line";
    ASSERT_TRUE((int(header->defaultAlignment()) & Qt::TextWordWrap)) << "short of room at " << grid->viewport()->width();
    EXPECT_GE(grid->columnWidth(0), header->sectionSizeHint(0)) << "the trainers' caption";
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    for (int c = 1; c < grid->columnCount(); ++c) {
        // With two lines a column may be narrower than its caption, but no word may be broken, so
        // each word is measured alone and the widest decides.
        const QString caption = grid->horizontalHeaderItem(c)->text();
        for (const QString& w : caption.split(QLatin1Char(' ')))
            EXPECT_GE(grid->columnWidth(c), need(c, w)) << caption.toStdString() << ": " << w.toStdString();
        cellsFit(c);
    }
    // The header has to grow by at least one line of its font; wrapping at the old height would
    // hide the second line.
    EXPECT_GE(header->height(), oneLineHigh + captions.lineSpacing()) << "two lines";

    FCentre->resize(1600, 900);
    QApplication::processEvents();
    EXPECT_FALSE((int(header->defaultAlignment()) & Qt::TextWordWrap)) << "the room back: one line again";
    // The height must return to exactly what it was. A header that only grows would pass the width
    // checks and still keep an empty line.
    EXPECT_EQ(header->height(), oneLineHigh);
    for (int c = 1; c < grid->columnCount(); ++c) EXPECT_GE(grid->columnWidth(c), header->sectionSizeHint(c));
}

TEST_F(PTSessionsTab, ACellsListConfirmedThereLowersTheFigure) {
    TFrameDashboardCenterPTSessions* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    int row = -1;
    // The loop does not stop at the first match, so the last trainer with something to confirm is
    // taken.
    for (int i = 0; i < tab->Shown().size(); ++i)
        if (tab->Shown()[i].NotConfirmed > 0) row = i;
    ASSERT_GE(row, 0) << "the seed has sessions to confirm this month";
    const int before = tab->Shown()[row].NotConfirmed;
    // This holds the row's count of done sessions, the figure that has to rise by one when the
    // pending one falls.
    const int predictedBefore = tab->Shown()[row].Done;
    tab->grdDataCellAnchorClick(row, 5);
    ASSERT_EQ(FSent.size(), 1);
    // The caught record and view are passed on unchanged, so the list shows what the clicked cell
    // promised. Its row count must equal the cell's figure before anything is confirmed.
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(FSent[0].first, FSent[0].second);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ViewModel()->RowCount(), before);
    EXPECT_TRUE(list->lblCount->text().startsWith(QStringLiteral("Registos: %1 ").arg(before)));
    EXPECT_FALSE(list->btnActions->isEnabled());
    // One session is ticked in the model and confirmed through the method behind the menu. The
    // list is filtered on sessions to confirm, so the confirmed one has to leave it on the reload.
    list->ViewModel()->Rows()->SetChecked(0, list->ViewModel()->Rows()->CheckField(), true);
    list->ConfirmSelected();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_EQ(list->ViewModel()->RowCount(), before - 1);
    // The open tab reloaded by itself.
    ASSERT_TRUE(WaitUntil([&] { return !tab->IsLoadingData() && tab->ServerLoads() >= 2; }, 60000));
    // The wait above asks for a second server load that is finished, the first being that of the
    // opening; reading any earlier would give the old figures. The row is found again by its
    // index, which counts on the trainers keeping their order across the reload.
    const TPTSessionsSummaryRow& after = tab->Shown()[row];
    EXPECT_EQ(after.NotConfirmed, before - 1);
    EXPECT_EQ(after.Done, predictedBefore + 1);
}

TEST_F(PTSessionsTab, UndoingACancellationAndChangingTheTrainerFromTheList) {
    TFrameFilterParams p = SessionsRecord(QDate(2025, 10, 1), QDate(2026, 1, 31), 5);
    p.GroupColumnsDashboardPTSessionDetailId = 0;
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    const int cancelled = list->ViewModel()->RowCount();
    // Two canceled sessions are needed: the test ticks both to see the refusal, then leaves one
    // ticked to see the undo.
    ASSERT_GT(cancelled, 1);
    const int check = list->ViewModel()->Rows()->CheckField();
    list->ViewModel()->Rows()->SetChecked(0, check, true);
    list->ViewModel()->Rows()->SetChecked(1, check, true);
    list->RemoveCanceledSelected();
    EXPECT_EQ(PopupText(*list, TPopup::Info), QStringLiteral("Selecione apenas 1 sessão para aplicar esta ação."));
    list->ViewModel()->Rows()->SetChecked(1, check, false);
    // The id is taken before the undo, because the session leaves this list of canceled ones and
    // row 0 is then another session.
    const qint64 undone = list->ViewModel()->Row(0)->Id;
    list->RemoveCanceledSelected();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_EQ(list->ViewModel()->RowCount(), cancelled - 1);
    // The state is read from the database and not from the list: 0 is an open session again. Its
    // absence from the list alone would not show what was stored.
    EXPECT_EQ(Id(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {undone}), 0);

    // Two sessions to another trainer through the layer: "Guardar" waits for a trainer.
    list->ViewModel()->Rows()->SetChecked(0, check, true);
    list->ViewModel()->Rows()->SetChecked(1, check, true);
    // The ids are remembered here since the rows are read again after saving, and the database is
    // then asked about exactly these sessions.
    const QList<qint64> ticked = list->ViewModel()->SelectedIds();
    list->ChangeTrainerSelected();
    EXPECT_TRUE(list->gplChangeTrainer->isVisible());
    EXPECT_FALSE(list->btnSaveTrainer->isEnabled());
    const qint64 rui = Id(QStringLiteral("SELECT t.\"Id\" FROM \"Trainer\" t JOIN \"Entity\" e ON e.\"Id\" = t.\"Id\" WHERE e.\"Name\" = 'Rui'"));
    ASSERT_GT(rui, 0);
    // The trainer picked in the layer's list, as a user clicks its row.
    auto* button = list->findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("FfrmSmallSearchTrainerCRUDEnumBinding"));
    auto* picker = list->findChild<TFrameSmallSearchForPopup*>(QStringLiteral("FfrmSmallSearchTrainerCRUDEnumBindingOS"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(picker, nullptr);
    // The picker's rows arrive from the server after the click, so the wait has to come before
    // they are searched.
    button->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // The row is looked for by its text, as the order of the trainers in the picker is not this
    // test's concern; -1 stays when he is not offered, and the check after the loop stops the
    // test.
    int row = -1;
    for (int r = 0; r < int(picker->Rows().Rows.size()); ++r)
        if (picker->Rows().Rows[r].Text == QStringLiteral("Rui")) row = r;
    ASSERT_GE(row, 0);
    picker->PickRow(row);
    EXPECT_TRUE(list->btnSaveTrainer->isEnabled());
    list->btnSaveTrainer->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // Each ticked session is checked on its own, so a save that reached just the first of the two
    // would be noticed.
    for (qint64 id : ticked) EXPECT_EQ(Id(QStringLiteral("SELECT \"EntityIdOw\" FROM \"SessioX\" WHERE \"Id\" = ?"), {id}), rui) << id;
}

TEST_F(PTSessionsTab, TheTrainerFilterOffersTheSessionsOfNoTrainer) {
    TFrameFilterParams p = SessionsRecord(QDate(2025, 12, 1), QDate(2026, 1, 31), 0);
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->TrainerFilter()->isEnabled()) << "the manager may pick any trainer";
    list->TrainerFilter()->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks(60000));
    auto* picker = list->findChild<TFrameSmallSearchForPopup*>(QStringLiteral("FfrmSmallSearchTrainerFilterEnumBindingOS"));
    ASSERT_NE(picker, nullptr);
    int row = -1;
    for (int r = 0; r < int(picker->Rows().Rows.size()); ++r)
        if (picker->Rows().Rows[r].Text == QStringLiteral("Sem professor")) row = r;
    ASSERT_GE(row, 0);
    picker->PickRow(row);
    // No trainer is the id 0, which is a filter of its own and must not be confused with kAll, the
    // absence of a filter.
    EXPECT_EQ(list->ViewModel()->BindingId(TPTListVM::Trainer), 0);
    EXPECT_EQ(list->TrainerFilter()->btnObjctId->text(), QStringLiteral("Sem professor"));
    list->LoadData();
    ASSERT_TRUE(WaitForTasks(60000));
    // In the database a session without a trainer has a null owner, while in the rows the same
    // thing is 0. The period is half open, from the start up to but not including the day after
    // the end, so the last day is counted whole.
    const qint64 stored = Id(QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" s JOIN \"Entity\" e ON e.\"Id\" = s.\"MemberId\" WHERE s.\"EntityIdOw\" IS NULL "
                                            "AND s.\"Scheduling\" >= ? AND s.\"Scheduling\" < ?"),
                             {p.StartDate.Ms(), p.EndDate.AddDays(1).Ms()});
    // With no such session stored, an empty list would satisfy the comparison below, so the seed
    // must hold at least one.
    EXPECT_GT(stored, 0);
    EXPECT_EQ(list->ViewModel()->RowCount(), stored);
    for (int r = 0; r < list->ViewModel()->RowCount(); ++r) EXPECT_EQ(list->ViewModel()->Row(r)->TrainerId, 0);
}

// Grouped by state: a click on the box of "Sessão Dada" ticks exactly the
// given sessions (the actions open), a second clears them; the header's
// box still ticks every session of the grouped list, and clears them.
TEST_F(PTSessionsTab, GroupBoxesAndTheHeaderBoxOfAGroupedList) {
    TFrameFilterParams p = SessionsRecord(QDate(2025, 12, 1), QDate(2026, 1, 31), 0);
    p.GroupColumnsDashboardPTSessionDetailId = int(TSessioXGroupColumns::sgcState);
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    TPTListVM* vm = list->ViewModel();
    ASSERT_TRUE(list->IsGrouped());
    ASSERT_GT(vm->RowCount(), 2);
    EXPECT_TRUE(list->grdData->Header()->SelectAllShown());

    const int given = GroupOf(*list->grdData, QStringLiteral("Sessão Dada"));
    ASSERT_GE(given, 0);
    ClickGroupBox(*list->grdData, given);
    // The loop checks both directions: every given session is ticked and no other is. The
    // comparison adds 1 to the count for each given row and 0 for the rest.
    int givenRows = 0;
    for (int r = 0; r < vm->RowCount(); ++r) {
        givenRows += vm->Row(r)->SessioXStatus == 1;
        EXPECT_EQ(vm->Row(r)->IsSelected, vm->Row(r)->SessioXStatus == 1) << r;
    }
    // Both kinds must be present. If all sessions were given, a box that ticked the whole list
    // would look right.
    ASSERT_GT(givenRows, 0);
    ASSERT_LT(givenRows, vm->RowCount());
    EXPECT_EQ(vm->GetCountSelected(), givenRows);
    EXPECT_TRUE(list->btnActions->isEnabled());
    ClickGroupBox(*list->grdData, given);
    EXPECT_EQ(vm->GetCountSelected(), 0) << "the group again: cleared";
    EXPECT_FALSE(list->btnActions->isEnabled());

    // Section 0 of the header holds the select-all box. It has to reach the sessions of every
    // group, whether the group is open or closed, and a second click clears them.
    ClickCaption(*list->grdData, 0);
    EXPECT_EQ(vm->GetCountSelected(), vm->RowCount()) << "the header's box, grouped too";
    EXPECT_TRUE(list->btnActions->isEnabled());
    ClickCaption(*list->grdData, 0);
    EXPECT_EQ(vm->GetCountSelected(), 0);
}

// The grouped list opens with every group closed and the header's node
// closed beside the select-all box; the node opens them all, then closes them.
TEST_F(PTSessionsTab, TheGroupsStartClosedAndTheHeaderNodeOpensAndClosesThemAll) {
    TFrameFilterParams p = SessionsRecord(QDate(2025, 12, 1), QDate(2026, 1, 31), 0);
    p.GroupColumnsDashboardPTSessionDetailId = int(TSessioXGroupColumns::sgcState);
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    TDataGrid* grid = list->grdData;
    ASSERT_NE(grid->GroupModel(), nullptr);
    ASSERT_GT(grid->GroupModel()->GroupCount(), 1);
    const int groupCount = grid->GroupModel()->GroupCount();
    // The groups of the current load (a load makes them anew).
    const auto open = [&] {
        // The group model is asked for again on each call, since a pointer kept from before a load
        // would be stale. Without a group model the answer is 0.
        const TGridGroupModel* groups = grid->GroupModel();
        int n = 0;
        for (int g = 0; groups && g < groups->GroupCount(); ++g) n += grid->isExpanded(groups->index(g, 0)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(open(), 0);
    EXPECT_FALSE(list->AllGroupsOpen());
    EXPECT_TRUE(grid->Header()->SelectAllShown()) << "the header's box stays";
    // The node has its own section to the right of section 0. If both shared one, opening the
    // groups would also tick every session, which the count of selected rows below rules out.
    const int node = grid->HeaderNodeSection();
    ASSERT_GT(node, 0) << "the node sits beside the box, not on it";
    ClickCaption(*grid, node);
    EXPECT_EQ(open(), groupCount);
    EXPECT_TRUE(list->AllGroupsOpen());
    EXPECT_EQ(list->ViewModel()->GetCountSelected(), 0) << "the node ticks nothing";
    ClickCaption(*grid, node);
    EXPECT_EQ(open(), 0);
    // A new load closes them again.
    ClickCaption(*grid, node);
    // The groups were opened again just before, so finding them closed now is the effect of the
    // load and not a leftover of the last click.
    list->LoadData();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_EQ(open(), 0);
    EXPECT_FALSE(list->AllGroupsOpen());
}

// The ticked count's menu: its items in order; the submenu of "Agendamento",
// "Confirmação" and "Cancelamento"; one session only where it takes one;
// a booked session's "Adicionar" does nothing; a session without trainer
// is not booked.
TEST_F(PTSessionsTab, TheMenuOfTheTickedSessionsAndItsRefusals) {
    TFrameFilterParams p = SessionsRecord(QDate(2025, 12, 1), QDate(2026, 1, 31), 0);
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    TPTListVM* vm = list->ViewModel();
    QStringList items;
    // Layout items that are not buttons are skipped, so separators or spacers would not disturb
    // the comparison, while the order of the buttons still counts.
    for (int i = 0; i < list->pppSendMenu->layout()->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(list->pppSendMenu->layout()->itemAt(i)->widget())) items << b->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Agendamento"), QStringLiteral("Confirmação"), QStringLiteral("Cancelamento"),
                                  QStringLiteral("Alterar professor"), QStringLiteral("Enviar SMS"), QStringLiteral("Enviar Notificação (APP)"),
                                  QStringLiteral("Email (Marketing)"), QStringLiteral("WhatsApp (Marketing)")}));
    EXPECT_EQ(list->btnActions->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(list->btnActions->isEnabled());
    // Three different rows are needed: a booked one with a trainer, an open one with neither
    // trainer nor appointment, and any third. The else-if chain gives each row to one role at
    // most, so the three cannot coincide.
    int booked = -1, noTrainer = -1, other = -1;
    for (int r = 0; r < vm->RowCount(); ++r) {
        const TPTSessionDetailRow* row = vm->Row(r);
        if (booked < 0 && row->EventId > 0 && row->TrainerId > 0) booked = r;
        else if (noTrainer < 0 && row->TrainerId == 0 && row->EventId == 0 && row->SessioXStatus == 0) noTrainer = r;
        else if (other < 0) other = r;
    }
    ASSERT_GE(booked, 0) << "the seed has booked sessions";
    ASSERT_GE(noTrainer, 0) << "the seed has sessions without trainer";
    ASSERT_GE(other, 0);
    const int check = vm->Rows()->CheckField();
    auto tick = [&](QList<int> aRows) {
        // Every row is set, to ticked or not, so each call replaces the earlier selection. The
        // change goes straight to the model, so the grid's signal is emitted by hand to bring the
        // button and its count up to date.
        for (int r = 0; r < vm->RowCount(); ++r) vm->Rows()->SetChecked(r, check, aRows.contains(r));
        emit list->grdData->CheckChanged();
    };

    // Two ticked: the one-session entries refuse, before any call.
    tick({booked, other});
    EXPECT_EQ(list->btnActions->text(), QStringLiteral("(2) Selecionados"));
    EXPECT_TRUE(list->btnActions->isEnabled());
    for (QPushButton* item : {list->lbiSchedule, list->lbiConfirmation, list->lbiCancellation}) {
        // The message of the previous round is put away first. Otherwise its text, which is the
        // same, would be read again and a missing refusal would go unseen.
        list->AutoHideDialog();
        PickSubMenu(*list, item, list->lbiRemove);
        EXPECT_EQ(PopupText(*list, TPopup::Info), QStringLiteral("Selecione apenas 1 sessão para aplicar esta ação.")) << item->text().toStdString();
        EXPECT_FALSE(list->pppSubMenu->isVisible());
    }
    list->AutoHideDialog();
    PickSubMenu(*list, list->lbiSchedule, list->lbiAdd);
    EXPECT_EQ(PopupText(*list, TPopup::Info), QStringLiteral("Selecione apenas 1 sessão para aplicar esta ação."));

    // The mouse onto another item closes the submenu; a click on one of the
    // three opens its submenu (the menu stays), a hover being no click.
    Hover(list->lbiConfirmation);
    EXPECT_TRUE(list->pppSubMenu->isVisible());
    EXPECT_TRUE(list->lbiConfirmation->font().bold());
    Hover(list->lbiChangeTrainer);
    EXPECT_FALSE(list->pppSubMenu->isVisible());
    list->lbiCancellation->click();
    EXPECT_TRUE(list->pppSendMenu->isVisible());
    EXPECT_TRUE(list->pppSubMenu->isVisible());
    // The submenu has to stand level with the item that opened it, so the item's position is
    // converted to the list's coordinates before the two are compared.
    EXPECT_EQ(list->pppSubMenu->y(), list->lbiCancellation->mapTo(list, QPoint(0, 0)).y()) << "beside the item clicked";
    list->AutoHideDialog();
    list->pppSendMenu->hide();

    // One booked session: "Adicionar" on "Agendamento" does nothing.
    tick({booked});
    // A mark of 0 means the booking exists. The click that follows must show no message and open
    // no agenda, unlike a refusal, which would say why.
    EXPECT_EQ(list->Marks().Schedule, 0);
    list->AutoHideDialog();
    PickSubMenu(*list, list->lbiSchedule, list->lbiAdd);
    EXPECT_FALSE(list->IsPopupOpen(TPopup::Info));
    EXPECT_FALSE(list->gplAgenda->isVisible());

    // One session without trainer: refused, the agenda stays closed; from
    // its own panel too.
    tick({noTrainer});
    EXPECT_EQ(list->Marks().Schedule, 1);
    // The session is free to book as far as its mark goes, yet it has no trainer. This second rule
    // is checked after the menu's own step and before the agenda opens.
    PickSubMenu(*list, list->lbiSchedule, list->lbiAdd);
    EXPECT_EQ(PopupText(*list, TPopup::Info), QStringLiteral("Antes de agendar, associe um professor à sessão."));
    EXPECT_FALSE(list->gplAgenda->isVisible());
    list->AutoHideDialog();
    // The same rule is tried by the other way in, the options of the session's panel. The earlier
    // message was put away, so the text found afterwards comes from this attempt.
    list->OpenSession(vm->Row(noTrainer)->Id);
    ASSERT_TRUE(WaitForTasks(60000));
    list->SessionPanel()->btnOptions->click();
    list->SessionPanel()->lbiSchedule->click();
    EXPECT_EQ(PopupText(*list, TPopup::Info), QStringLiteral("Antes de agendar, associe um professor à sessão."));
    EXPECT_FALSE(list->gplAgenda->isVisible());
}

// "Agendar sessão" on a ticked open session: the agenda over the list, a
// PT appointment naming the session saved there as a user saves it; the
// appointment is stored, the session linked to it with its quota's start
// kept, the agenda closed and the list reloaded with the booking.
TEST_F(PTSessionsTab, ASessionBookedThroughTheAgenda) {
    TFrameFilterParams p = SessionsRecord(QDate(2025, 12, 1), QDate(2026, 1, 31), 0);
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    TPTListVM* vm = list->ViewModel();
    // The first session that can be booked: open, without an appointment, and with both a member
    // and a trainer, which are the parties of the appointment.
    int row = -1;
    for (int r = 0; r < vm->RowCount() && row < 0; ++r)
        if (vm->Row(r)->SessioXStatus == 0 && vm->Row(r)->EventId == 0 && vm->Row(r)->MemberId > 0 && vm->Row(r)->TrainerId > 0) row = r;
    ASSERT_GE(row, 0) << "an open session of a trainer, not booked";
    const qint64 session = vm->Row(row)->Id, member = vm->Row(row)->MemberId;
    // The stored start is read before booking, to show afterwards that linking the appointment did
    // not overwrite it with the appointment's own time.
    const qint64 scheduling = Id(QStringLiteral("SELECT \"Scheduling\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session});
    vm->Rows()->SetChecked(row, vm->Rows()->CheckField(), true);
    emit list->grdData->CheckChanged();
    PickSubMenu(*list, list->lbiSchedule, list->lbiAdd);
    ASSERT_TRUE(list->gplAgenda->isVisible()) << PopupText(*list, TPopup::Info).toStdString();
    ASSERT_TRUE(WaitForTasks(60000));
    // The agenda is looked for inside the layer over the list and not in the whole list, so
    // finding it shows that the layer was filled.
    auto* agenda = list->gplAgenda->findChild<TFrameCalendarV2*>();
    ASSERT_NE(agenda, nullptr) << "the classes area's agenda, not a placeholder";

    agenda->AddSessioPT(false);
    ASSERT_TRUE(WaitForTasks(60000));
    auto* editor = agenda->findChild<TFrameEventCRUDV2*>();
    ASSERT_NE(editor, nullptr);
    // The member is built by hand with the three fields a pick would bring: id, name and code. The
    // arena is in the test's own scope, so the object stays alive while the editor may still refer
    // to it.
    TObjectArena arena;
    auto* who = arena.Make<TMemberView>();
    who->SetId(member);
    who->SetName(vm->Row(row)->MemberName);
    who->SetCustomCod(vm->Row(row)->CustomCode);
    editor->SetEntityRBOnEvent(who);
    // The session search is opened after the member is set, because it has to offer that member's
    // open sessions; the wait lets them arrive.
    editor->sebSearchSessioX2->click();
    ASSERT_TRUE(WaitForTasks(60000));
    TFramePTSessionsSearch* picker = editor->ffrmPTSessionsSearch;
    ASSERT_NE(picker, nullptr);
    int offered = -1;
    for (int i = 0; i < picker->ViewModel()->SessionTotal() && offered < 0; ++i)
        if (picker->ViewModel()->Session(i)->Id() == session) offered = i;
    ASSERT_GE(offered, 0) << "the member's open session is offered";
    // The link's signal stands in for the user's click. It carries the position in the picker
    // together with the session's id as text.
    emit picker->grdData->LinkClicked(offered, QStringLiteral("IdLink"), QString::number(session));
    editor->ffrmSmallSearchStudio->btnObjctId->click();
    const TEnumForBinding noStudio(0, QStringLiteral("Sem espaço"));
    // The entry is a pointer to the local value above, which therefore has to live until
    // SearchObject has used it. Id 0 is the choice of no studio.
    TSearchedObject picked;
    picked.Entry = &noStudio;
    editor->SearchObject(picked);
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // The trainer's hour may hold another appointment: the agenda asks first.
    if (auto* overlap = editor->findChild<TFrameMyDialog*>(QStringLiteral("ffrmConfirmEventMyDialog")); overlap && overlap->isVisible()) {
        // The question about overlapping hours depends on what the trainer has booked at that
        // time, so the test accepts both courses and confirms only when the dialog is on screen.
        overlap->btn1->click();
        ASSERT_TRUE(WaitForTasks(60000));
    }

    // COALESCE turns a missing link into 0, so one comparison covers a session that was not
    // linked. The long message after the check prints what the editor and the agenda said, to show
    // where the booking stopped.
    const qint64 event = Id(QStringLiteral("SELECT COALESCE(\"EventId\", 0) FROM \"SessioX\" WHERE \"Id\" = ?"), {session});
    ASSERT_GT(event, 0) << PopupText(*editor, TPopup::Info).toStdString() << PopupText(*editor, TPopup::Error).toStdString()
                        << PopupText(*agenda, TPopup::Info).toStdString() << PopupText(*agenda, TPopup::Error).toStdString() << " session picked: "
                        << (editor->ViewModel()->EventView() && editor->ViewModel()->EventView()->SessioXId() ? "yes" : "no");
    EXPECT_EQ(Id(QStringLiteral("SELECT \"EntityIdRB\" FROM \"Event\" WHERE \"Id\" = ?"), {event}), member);
    EXPECT_EQ(Id(QStringLiteral("SELECT \"Scheduling\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}), scheduling) << "the quota's start kept";
    EXPECT_FALSE(list->gplAgenda->isVisible());
    // The session is searched again by its id, since the reload may have moved it. It has to be
    // there with the new appointment and without its tick.
    int shown = -1;
    for (int r = 0; r < vm->RowCount(); ++r)
        if (vm->Row(r)->Id == session) shown = r;
    ASSERT_GE(shown, 0);
    EXPECT_EQ(vm->Row(shown)->EventId, event) << "the list reloaded";
    EXPECT_FALSE(vm->Row(shown)->IsSelected);

    // The seed is put back for the tests that follow: first the session lets go of the
    // appointment, then the appointment is deleted, so no session points at a deleted one in
    // between.
    Exec(QStringLiteral("UPDATE main.\"SessioX\" SET \"EventId\" = NULL WHERE \"Id\" = ?"), {session});
    Exec(QStringLiteral("DELETE FROM main.\"Event\" WHERE \"Id\" = ?"), {event});
}

TEST_F(PTSessionsTab, OneSessionConfirmedByDateFromItsPanel) {
    TFrameFilterParams p = SessionsRecord(QDate(2026, 1, 1), QDate(2026, 1, 31), 3);
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    const int before = list->ViewModel()->RowCount();
    ASSERT_GT(before, 0);
    // Kept for the later steps, because the session leaves this list of sessions to confirm as
    // soon as it is confirmed.
    const qint64 id = list->ViewModel()->Row(0)->Id;
    // The "SPT" link opens the session's panel.
    list->grdData->LinkClicked(0, QStringLiteral("Id"), QString::number(id));
    ASSERT_TRUE(WaitForTasks(60000));
    ASSERT_NE(list->SessionPanel(), nullptr);
    EXPECT_TRUE(list->SessionPanel()->isVisible());
    EXPECT_EQ(list->SessionPanel()->SessioXID(), id);
    list->SessionPanel()->btnOptions->click();
    list->SessionPanel()->lbiConfirmation->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_EQ(Id(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {id}), 1);
    EXPECT_EQ(list->ViewModel()->RowCount(), before - 1) << "the list reloaded without it";
    // Its confirmation date moved from the panel.
    list->OpenSession(id);
    // The session is opened by id although the list no longer shows it, so the panel must load it
    // by itself and not from a row.
    ASSERT_TRUE(WaitForTasks(60000));
    list->SessionPanel()->btnEditDoneDate->click();
    ASSERT_TRUE(list->SessionPanel()->lytDoneDate->isVisible());
    list->SessionPanel()->dteDoneDate->setDate(QDate(2026, 1, 6));
    list->SessionPanel()->btnSaveDoneDate->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // Only a day is chosen in the panel, so the stored moment is that day's midnight in
    // milliseconds; the time of the confirmation made a moment ago is gone.
    EXPECT_EQ(Id(QStringLiteral("SELECT \"DoneDate\" FROM \"SessioX\" WHERE \"Id\" = ?"), {id}), TDateTime::FromDate(QDate(2026, 1, 6)).Ms());
}

TEST_F(PTSessionsTab, PeriodsKindsOfDateViewsAndThePenetrationPanel) {
    TFrameDashboardCenterPTSessions* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The number of loads is the measure of this test: each step says whether it may ask the
    // server or must work with what is held.
    const int loads = tab->ServerLoads();
    tab->StartDate()->setDate(QDate(2026, 1, 10));
    tab->EndDate()->setDate(QDate(2026, 1, 9));
    tab->btnConfirmPeriod()->click();
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
    EXPECT_EQ(tab->ServerLoads(), loads);
    // The 10th to the 10th is a valid period of one day; the check refuses a start after the end,
    // not one equal to it.
    tab->EndDate()->setDate(QDate(2026, 1, 10));
    tab->btnConfirmPeriod()->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_EQ(tab->ServerLoads(), loads + 1) << "one day loads";

    // "Data da Confirmação": the adhesion tiles off, the counts plain.
    tab->StartDate()->setDate(QDate(2025, 12, 1));
    tab->EndDate()->setDate(QDate(2026, 1, 31));
    const TEnumForBinding done(2, QString::fromUtf8("Data da Confirmação"), QString(), QStringLiteral("TSessioXDateFilter"));
    TSearchedObject pick;
    // The choice is handed over as a picker would do it. The entry names its enum as well as its
    // number, which lets one SearchObject serve the kind of date here and the view further down.
    pick.Entry = &done;
    tab->SearchObject(pick);
    EXPECT_EQ(tab->ServerLoads(), loads + 1) << "a kind of date alone loads nothing";
    tab->btnConfirmPeriod()->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // With this kind of date the tab offers no plans to open, so both plan tiles are off and the
    // cell of new adhesions in column 6 carries its count without a link.
    EXPECT_FALSE(tab->TileOf(TTile::NewAdhesions)->isEnabled());
    EXPECT_FALSE(tab->TileOf(TTile::Dropouts)->isEnabled());
    ASSERT_GT(tab->grdData()->rowCount(), 0);
    auto* cell = qobject_cast<QLabel*>(tab->grdData()->cellWidget(0, 6));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->text().contains(QStringLiteral("<a "))) << "plain counts";

    // Another view redraws what is held.
    const int held = tab->ServerLoads();
    const TEnumForBinding view(1, QStringLiteral("Por Agendar/Confirmar"), QString(), QStringLiteral("TPTSessionsView"));
    pick.Entry = &view;
    tab->SearchObject(pick);
    EXPECT_EQ(tab->ServerLoads(), held);
    ASSERT_NE(tab->Chart()->Chart(), nullptr);
    // The chart is read back as it was drawn. In this view the first of its two series must be the
    // sessions not scheduled, in the order of the rows on show, and all of it without another
    // load.
    const TBarPlot drawn = tab->Chart()->Chart()->Drawn();
    ASSERT_EQ(drawn.Series.size(), 2u);
    EXPECT_EQ(drawn.Series[0].Values.size(), tab->Shown().size());
    EXPECT_DOUBLE_EQ(drawn.Series[0].Values[0], tab->Shown()[0].NotScheduled);

    // The penetration panel: the global line of its rows.
    tab->rcPenetrationRate()->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_TRUE(tab->PenetrationLayer()->isVisible());
    // The expected line is worked out from the panel's own rows, so the text on screen and the
    // grid below it cannot come from different data.
    const auto& prows = *tab->PenetrationPanel()->ViewModel()->Rows();
    ASSERT_FALSE(prows.isEmpty());
    EXPECT_EQ(tab->PenetrationPanel()->GlobalLine()->text(), TViewModelDashboardCenterPTSessionsPenetrationRate::GlobalLine(prows));
    EXPECT_EQ(tab->PenetrationPanel()->grdData()->rowCount(), prows.size());
    tab->PenetrationPanel()->btnClose()->click();
    EXPECT_FALSE(tab->PenetrationLayer()->isVisible());
}

TEST_F(PTSessionsTab, TheDropoutsTileOpensThePlansBehindIt) {
    TFrameDashboardCenterPTSessions* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The start goes back to December 2024 while the end stays where it was, which gives the
    // period enough finished plans for the count not to be zero.
    tab->StartDate()->setDate(QDate(2024, 12, 1));
    tab->btnConfirmPeriod()->click();
    ASSERT_TRUE(WaitForTasks(60000));
    // A caption that is not a number would turn into 0 here and be stopped by the next check.
    const int dropouts = tab->TileOf(TTile::Dropouts)->Value().toInt();
    ASSERT_GT(dropouts, 0);
    tab->TileOf(TTile::Dropouts)->Tile()->btnMore()->click();
    ASSERT_EQ(FSentPlans.size(), 1);
    EXPECT_EQ(FSentPlans[0].second, 0);
    EXPECT_EQ(FSentPlans[0].first.SessioXAdhesionsFilter, 1);
    TScreenArgs args;
    args.SetParams(FSentPlans[0].first);
    qint64 opened = 0;
    TScreenHost host;
    // The host catches the request to open a record. Just a member is accepted, so a link that
    // sent the plan or another record would leave the id at 0 and fail the last check.
    host.FrameShortcut = [&](TDBObject* aRecord) {
        if (auto* m = dynamic_cast<TMemberView*>(aRecord)) opened = m->Id();
    };
    auto* plans = OpenScreen<TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails>("TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails",
                                                                                           host, args, QSize(1366, 800));
    ASSERT_NE(plans, nullptr);
    ASSERT_TRUE(WaitForTasks(60000));
    // The plans are loaded by the tile's own record, and their number must be the figure on the
    // tile. It ties the two separate queries together.
    EXPECT_EQ(plans->ViewModel()->RowCount(), dropouts);
    EXPECT_TRUE(plans->lblCount->text().startsWith(QStringLiteral("Registos: %1 ").arg(dropouts)));
    // The member's code opens the member.
    const TEnt_ProSessionView* first = plans->ViewModel()->Row(0);
    ASSERT_NE(first, nullptr);
    // The column shows the member's code, but the value sent with the link is the member's id, and
    // it is the id that the opened record must carry.
    plans->grdData->LinkClicked(0, QStringLiteral("CustomCod"), QString::number(first->EntityId()));
    EXPECT_EQ(opened, first->EntityId());
}

// The training page as the factory makes it: a click on its "Sessões PT"
// tab shows the list the dashboards' maker put there, for the page's member
// (the member box off), his sessions of 30 days either side of today.
TEST_F(PTSessionsTab, TheTrainingPageListsTheMembersSessions) {
    ASSERT_TRUE(TFrameTrainingCRUD::HasPTSessionsMaker());
    const qint64 member = Id(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'PTS002'"));
    ASSERT_GT(member, 0);
    // The record has nothing but an id, so the name shown in the member box must be loaded by the
    // page. It lives on the stack of the test, beyond the life of the arguments that point at it.
    TMemberView record;
    record.SetId(member);
    TScreenArgs args;
    args.SetRecord(&record);
    auto* page = OpenScreen<TFrameTrainingCRUD>("TFrameTrainingCRUD", TScreenHost(), args, QSize(1366, 768));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitUntil([page] { return page->IsLoaded(); }, 60000));
    ASSERT_TRUE(WaitForTasks(60000));
    // The list is not built with the page. Making it early would load sessions for every training
    // page opened, even when nobody looks at this tab.
    EXPECT_EQ(page->findChild<TFrameDashboardCenterPTSessionsDetailsV2*>(), nullptr) << "made when its tab first shows";
    // A real click on the tab is used and not a change of index, so the path a user takes is the
    // one that builds the list.
    QTabBar* bar = page->tcTraining()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TViewModelTraining::tabPTSessions).center());
    ASSERT_EQ(page->tcTraining()->currentIndex(), int(TViewModelTraining::tabPTSessions));
    ASSERT_TRUE(WaitForTasks(60000));
    auto* list = page->findChild<TFrameDashboardCenterPTSessionsDetailsV2*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->edtMember->isEnabled());
    EXPECT_EQ(list->edtMember->text(), Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString());
    // Thirty days either side of today, both ends whole: from the start of today - 30 up to, but
    // not including, today + 31, which is 61 days.
    const qint64 stored = Id(QStringLiteral("SELECT COUNT(*) FROM \"SessioX\" WHERE \"MemberId\" = ? AND \"Scheduling\" >= ? AND \"Scheduling\" < ?"),
                             {member, TDateTime::Today().AddDays(-30).Ms(), TDateTime::Today().AddDays(31).Ms()});
    EXPECT_GT(stored, 0);
    EXPECT_EQ(list->ViewModel()->RowCount(), stored);
    for (int r = 0; r < list->ViewModel()->RowCount(); ++r) EXPECT_EQ(list->ViewModel()->Row(r)->MemberId, member);
}

// "Confirmação" clicked, never hovered: its submenu opens; "Adicionar"
// confirms the ticked session; the list read again keeps the groups the
// user opened (and the one closed) and its place.
TEST_F(PTSessionsTab, AClickedConfirmationConfirmsAndTheListKeepsItsGroupsAndPlace) {
    TFrameFilterParams p = SessionsRecord(QDate(2025, 10, 1), QDate(2026, 3, 31), 0);
    // Grouping by member keeps the groups as they are when a session changes state, and the list
    // mixes the states, so the confirmed session stays in it. The groups before and after can then
    // be compared one to one.
    p.GroupColumnsDashboardPTSessionDetailId = int(TSessioXGroupColumns::sgcMember);
    TFrameDashboardCenterPTSessionsDetailsV2* list = OpenList(p, 1);
    ASSERT_NE(list, nullptr);
    TPTListVM* vm = list->ViewModel();
    TDataGrid* grid = list->grdData;
    ASSERT_TRUE(list->IsGrouped());
    TGridGroupModel* groups = grid->GroupModel();
    ASSERT_GT(groups->GroupCount(), 2);
    // Every group open but the first, then down the list.
    list->ToggleAllGroups();
    // One closed group among open ones is a mixed state. A reload that simply opened or closed
    // everything could not reproduce it.
    grid->collapse(groups->index(0, 0));
    const QString closed = groups->GroupText(0);
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "a list taller than its room";
    // Half way down is told apart from both ends, so a list that jumps to the top or to the bottom
    // after the reload fails.
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    ASSERT_GT(place, 0);
    // A session to confirm in an open group.
    int row = -1;
    // The search goes from the last group upwards and leaves out group 0, the closed one, so the
    // session found is one the user could see.
    for (int g = groups->GroupCount() - 1; g >= 1 && row < 0; --g) {
        const QModelIndex group = groups->index(g, 0);
        for (int i = 0; i < groups->rowCount(group) && row < 0; ++i) {
            // The position within a group is not the position in the list; the source row
            // translates one into the other, and it is checked against the range before it is
            // used.
            const int source = groups->index(i, 0, group).data(TGridRole::SourceRow).toInt();
            if (source >= 0 && source < vm->RowCount() && vm->Row(source)->SessioXStatus == 0) row = source;
        }
    }
    ASSERT_GE(row, 0) << "an open session in an open group";
    const qint64 session = vm->Row(row)->Id;
    vm->Rows()->SetChecked(row, vm->Rows()->CheckField(), true);
    emit grid->CheckChanged();
    // The groups are remembered by their text, because their indexes and the model itself belong
    // to the current load.
    QStringList openBefore;
    for (int g = 0; g < groups->GroupCount(); ++g)
        if (grid->isExpanded(groups->index(g, 0))) openBefore << groups->GroupText(g);
    ASSERT_FALSE(openBefore.contains(closed));

    list->btnActions->click();
    ASSERT_TRUE(list->pppSendMenu->isVisible());
    list->lbiConfirmation->click();
    ASSERT_TRUE(list->pppSubMenu->isVisible()) << "the click opens the submenu";
    list->lbiAdd->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_FALSE(list->pppSendMenu->isVisible());
    EXPECT_EQ(Id(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}), 1) << "given";

    // Read again: the same groups open, the closed one closed, the same place.
    groups = grid->GroupModel();
    // The model is fetched again after the reload, since the groups are made anew and the earlier
    // pointer may no longer be valid.
    ASSERT_NE(groups, nullptr);
    QStringList openAfter;
    for (int g = 0; g < groups->GroupCount(); ++g)
        if (grid->isExpanded(groups->index(g, 0))) openAfter << groups->GroupText(g);
    EXPECT_EQ(openAfter, openBefore);
    // The place is compared exactly. It can only be restored once the groups are open again,
    // because closed groups would shorten the list and cut the scroll range.
    EXPECT_EQ(grid->verticalScrollBar()->value(), place);
    EXPECT_FALSE(list->AllGroupsOpen());
}

}  // namespace
