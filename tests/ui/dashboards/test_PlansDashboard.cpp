// The dashboard centre's "Planos / Avaliações" tab: the period checks, the
// tiles' and donuts' rules (percentages, slices, the records of their
// clicks), the two lists behind it headless and as frames; then against the
// stand-in: each tile equal to the registered-by-staff rows and to the item
// list of the period, each donut equal to today's active members and each
// state to the wallet's rows, the per-staff rows adding up to the donuts.

#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.FAsst.h"
#include "DB.Client.NutAsst.h"
#include "DB.Client.NutPMbr.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Client.WktPMbr.h"
#include "Dashboard.Kit.h"
#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.EvaluationPlan.Details.h"
#include "Frame.DashboardCenter.EvaluationPlan.h"
#include "Frame.DashboardCenter.h"
#include "Frame.DonutChart.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.DashboardCenter.EvaluationPlan.Details.h"
#include "ViewModel.DashboardCenter.EvaluationPlan.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace DashboardsTest;
namespace EP = EvaluationPlan;
using K = TFramesResumeHeaderEvaluationPlan;

// The decimal comma of the club's settings for the subtitles.
class PlansDashboardRules : public ::testing::Test {
protected:
    // Copies the global settings and changes only the decimal separator, so the expected "0,1 %"
    // does not depend on the machine's locale.
    PlansDashboardRules() : FFormat([] {
          TFormatSettings f = TFormatSettings::Global();
          f.DecimalSeparator = u',';
          return f;
      }()) {}
    // Held as a member so that it covers the whole test body: GoogleTest builds a new fixture for
    // each test and destroys it afterwards.
    TFormatSettingsScope FFormat;
};

// The length is the distance between the two dates, whichever comes first, and up to 31 is
// accepted. 1 January to 1 February is 31 and passes, 2 February is 32 and fails. 20 March back to
// 5 March is 15, so only the order is refused; 1 May back to 1 March is 61 and gets the length
// message.
TEST_F(PlansDashboardRules, ThePeriodIsCheckedForLengthFirstThenForOrder) {
    struct TCase {
        QDate Start, End;
        QString Refusal;
    };
    const QString tooLong = QStringLiteral("O intervalo selecionado é superior a 31 dias");
    const QString backwards = QStringLiteral("A data inicial é superior à data final");
    const TCase cases[] = {
        {QDate(2026, 1, 1), QDate(2026, 2, 1), QString()},   // 31 days in January
        {QDate(2026, 1, 1), QDate(2026, 2, 2), tooLong},     // one more
        {QDate(2026, 3, 5), QDate(2026, 3, 5), QString()},   // equal dates
        {QDate(2026, 3, 20), QDate(2026, 3, 5), backwards},  // backwards by fewer than 31
        {QDate(2026, 5, 1), QDate(2026, 3, 1), tooLong},     // backwards by more: the length first
    };
    // An accepted period returns an empty text, so callers can treat any text as the message to
    // show.
    for (const TCase& c : cases) EXPECT_EQ(EP::PeriodRefusal(c.Start, c.End), c.Refusal) << c.Start.toString().toStdString() << " " << c.End.toString().toStdString();
    // The default period is the whole month around the given day: 14 February 2026 gives the 1st
    // to the 28th.
    EXPECT_EQ(EP::DefaultPeriod(QDate(2026, 2, 14)), std::make_pair(QDate(2026, 2, 1), QDate(2026, 2, 28)));
}

// Percentages are rounded for the text, but the slices have to close the ring. One member in each
// of three states gives 33.33 three times, 99.99 in all, so the last slice with members is drawn
// up to 100 instead of leaving a gap.
TEST_F(PlansDashboardRules, TheDonutsPercentagesSlicesAndSubtitles) {
    struct TCase {
        QList<int> Counts;
        QList<double> Percents;
        QList<EP::TSlice> Slices;
    };
    const TCase cases[] = {
        {{1, 1, 1, 97}, {1, 1, 1, 97}, {{0, 1, 0}, {1, 2, 1}, {2, 3, 2}, {3, 100, 3}}},
        // 0.1 % is drawn 1 wide; the empty states get no slice.
        {{1, 0, 0, 999}, {0.1, 0, 0, 99.9}, {{0, 1, 0}, {1, 100, 3}}},
        // A last state without members gets no slice: the last with members closes the ring.
        {{1, 1, 1, 0}, {33.33, 33.33, 33.33, 0}, {{0, 33.33, 0}, {33.33, 66.66, 1}, {66.66, 100, 2}}},
        // Five states, the members without interest last.
        {{0, 2, 0, 0, 2}, {0, 50, 0, 0, 50}, {{0, 50, 1}, {50, 100, 4}}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {}},
    };
    for (const TCase& c : cases) {
        const EP::TDonutDrawing d = EP::Draw(c.Counts);
        // The sizes are asserted before the loops, because the expected lists drive the index and
        // a shorter result would be read past its end.
        ASSERT_EQ(d.Percents.size(), c.Percents.size());
        for (int i = 0; i < c.Percents.size(); ++i) EXPECT_DOUBLE_EQ(d.Percents[i], c.Percents[i]) << i;
        ASSERT_EQ(d.Slices.size(), c.Slices.size()) << c.Counts.size();
        for (int i = 0; i < c.Slices.size(); ++i) {
            // The borders are running sums, such as 33.33 + 33.33, and may be off in the last
            // binary digits, hence a tolerance here and none for the single percentages.
            EXPECT_NEAR(d.Slices[i].Start, c.Slices[i].Start, 1e-9) << i;
            EXPECT_NEAR(d.Slices[i].End, c.Slices[i].End, 1e-9) << i;
            EXPECT_EQ(d.Slices[i].Line, c.Slices[i].Line) << i;
        }
    }
    // Half to even on the exact share: 1 of 32 is 3.125, 3 of 32 is 9.375.
    EXPECT_DOUBLE_EQ(EP::Percent(1, 32), 3.12);
    // 9.375 goes up to the even 9.38 while 3.125 goes down to 3.12. Rounding halves always up or
    // always down would fail one of the two.
    EXPECT_DOUBLE_EQ(EP::Percent(3, 32), 9.38);
    // A total of 0 gives 0 and never divides, which is what a club without members relies on.
    EXPECT_DOUBLE_EQ(EP::Percent(5, 0), 0);
    // The percentage is written without trailing zeros and with the fixture's decimal comma: 0.1
    // reads "0,1 %" and 0 reads "0 %".
    EXPECT_EQ(EP::Draw({1, 0, 0, 999}).Subtitles[0], QStringLiteral("0,1 % (1 Clientes)"));
    EXPECT_EQ(EP::Draw({1, 1, 1, 0}).Subtitles[3], QStringLiteral("0 % (0 Clientes)"));
    EXPECT_EQ(EP::Draw({0, 0, 0, 0}).Total, 0);
    EXPECT_EQ(EP::Draw({1, 1, 1, 97}).Total, 100);
}

TEST_F(PlansDashboardRules, TheDonutsTextsAndTheRecordsOfTheirClicks) {
    EXPECT_EQ(EP::GraphTitle1(EP::dkTrainingPlans), QStringLiteral("Clientes / Planos de Treino"));
    EXPECT_EQ(EP::GraphTitle2(EP::dkPhysicalAssessments), QStringLiteral("Avaliações Físicas associadas aos clientes"));
    EXPECT_EQ(EP::GraphTitle2(EP::dkEatingPlans), QStringLiteral("Planos Alimentares associados aos clientes"));
    EXPECT_EQ(EP::Lines(EP::dkNutritionAssessments)[3].Title, QStringLiteral("Com Avaliação Expirada"));
    EXPECT_EQ(EP::Lines(EP::dkEatingPlans)[1].Title, QStringLiteral("Com Plano Válido"));

    // The record is filled with a period, tags and a SIT choice, so that the checks below can tell
    // which of them each kind of click passes on and which it drops.
    TFrameFilterParams last;
    last.ClubId = 3;
    last.ClubName = QStringLiteral("Clube Norte");
    last.WithNotInterest = false;
    last.TagNames = QStringLiteral("#OURO;");
    last.TagExclude = true;
    last.StartDate = TDateTime::FromDate(2026, 3, 1);
    // Each kind's line sets its own state field, with the state's number; the others stay "all".
    struct TCase {
        int Kind, Line, Wkt, Asst, NutPlan, NutAsst;
        bool Trainers;
    };
    const int all = EP::AllId;
    const TCase cases[] = {
        {EP::dkTrainingPlans, 3, 1, all, all, all, true},         // "Com Plano Expirado"
        {EP::dkPhysicalAssessments, 1, all, 2, all, all, true},   // valid
        {EP::dkEatingPlans, 2, all, all, 3, all, false},          // about to expire
        {EP::dkNutritionAssessments, 4, all, all, all, 5, false}, // SIT
        {EP::dkTrainingPlans, 0, 0, all, all, all, true},         // none
    };
    for (const TCase& c : cases) {
        const TFrameFilterParams p = EP::LineRecord(c.Kind, c.Line, last);
        EXPECT_EQ(p.WorkoutAssignedId, c.Wkt) << c.Kind << c.Line;
        EXPECT_EQ(p.AssessmentAssignedId, c.Asst) << c.Kind << c.Line;
        EXPECT_EQ(p.NutPlanAssignedId, c.NutPlan) << c.Kind << c.Line;
        EXPECT_EQ(p.NutAsstAssignedId, c.NutAsst) << c.Kind << c.Line;
        // Training plans and physical assessments lead to the trainers' wallet, the two nutrition
        // kinds to the nutritionists'.
        EXPECT_EQ(EP::OpensTrainers(c.Kind), c.Trainers);
        // The club only: neither period, tags nor the SIT choice go to the wallets.
        EXPECT_EQ(p.ClubId, 3);
        EXPECT_EQ(p.TrainerId, all);
        EXPECT_EQ(p.NutrioName, QStringLiteral("Todos"));
        EXPECT_TRUE(p.TagNames.isEmpty());
        EXPECT_TRUE(p.StartDate.IsZero());
    }
    // The donut's details keep the tags and the SIT choice, unlike a legend line, but drop the
    // period as well, because the donuts show today's members. SelectViewId carries the kind's
    // number, 2 for eating plans.
    const TFrameFilterParams d = EP::DetailsRecord(EP::dkEatingPlans, last);
    EXPECT_EQ(d.SelectViewId, 2);
    EXPECT_FALSE(d.WithNotInterest);
    EXPECT_EQ(d.TagNames, last.TagNames);
    EXPECT_TRUE(d.TagExclude);
    EXPECT_TRUE(d.StartDate.IsZero());

    // A tile's "Detalhes": every trainer, nutritionist and member, by registration.
    const TFrameFilterParams t = EP::TileDetailRecord(last);
    EXPECT_EQ(t.MemberId, all);
    EXPECT_EQ(t.TrainerId, all);
    EXPECT_EQ(t.NutrioId, all);
    EXPECT_EQ(t.TrainerName, QStringLiteral("Todos"));
    EXPECT_TRUE(t.ShowCreateDate);
    // Here the period is kept: a tile counts what was registered between two dates, and its list
    // must cover the same ones.
    EXPECT_EQ(t.StartDate, last.StartDate);
    EXPECT_EQ(EP::TileCaption(K::frhepEatingPlans), QStringLiteral("Planos Alimentares"));
    TEvaluationPlanFigures f;
    // Four different counts, so that a tile reading its neighbour's field gives a wrong number
    // instead of passing by chance.
    f.CountWorkout = 1, f.CountAssessment = 2, f.CountNutPlan = 3, f.CountNutAssessment = 4;
    EXPECT_EQ(EP::TileCount(K::frhepEatingPlans, f), 3);
    EXPECT_EQ(EP::TileCount(K::frhepNutritionalAssessment, f), 4);
}

TEST_F(PlansDashboardRules, TheCountLinksArePaddedToTen) {
    const QString colour = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    // The address holds the bare number, while the shown text is filled with spaces on the left to
    // ten characters: 12 gets eight spaces and 7 gets nine. That lines the figures up on the right
    // in a fixed-width cell.
    EXPECT_EQ(EP::CountLink(12), QStringLiteral("<a href=\"12\"><font color=\"%1\">        12</font></a>").arg(colour));
    EXPECT_EQ(EP::CountLink(7), QStringLiteral("<a href=\"7\"><font color=\"%1\">         7</font></a>").arg(colour));
    // A longer number is not cut.
    EXPECT_EQ(EP::CountLink(-1234567890), QStringLiteral("<a href=\"-1234567890\"><font color=\"%1\">-1234567890</font></a>").arg(colour));
}

// ---------------------------------------------------------------- the two lists, headless

TTrainerWorkoutOrAssessmentDashboard* PlansResumeRow(TObjectArena& aArena, int aId, const char* aName, int aWithout, int aExpired) {
    // Only the columns without a plan and expired vary; the other counts are fixed at 4, 1 and 2.
    // The arena owns the row, so the pointer is good only as long as the arena lives.
    auto* r = aArena.Make<TTrainerWorkoutOrAssessmentDashboard>();
    r->SetTrainerId(aId);
    r->SetTrainerName(QString::fromUtf8(aName));
    r->SetWithoutWktOrAsst(aWithout);
    r->SetExpiredWktOrAsst(aExpired);
    r->SetValidWktOrAsst(4);
    r->SetWillExpireSoon(1);
    r->SetNotInterest(2);
    return r;
}

TEST(PlansDashboardLists, TheStaffDetailsCaptionsPerKindAndSIT) {
    TViewModelDashboardCenterEvaluationPlanResume vm;
    // The columns' captions change with each load on the same model, so the tester also watches
    // that these changes are announced properly.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct TCase {
        int Kind;
        bool SIT;
        QStringList Captions;
        QString Summary;
    };
    // The kind decides two things: 0 and 1 name trainers, 2 and 3 nutritionists, and plans take
    // masculine captions where assessments take feminine ones. Without SIT its column stays in
    // place with a blank caption, so the indexes of the later columns do not move.
    const TCase cases[] = {
        {2, true, {"Nutricioista", "SIT", "Sem Plano", "Válido", "A Expirar", "Expirado"}, "Nr. Nutricionistas"},
        {1, false, {"Professor", " ", "Sem Avaliação", "Válida", "A Expirar", "Expirada"}, "Nr. Professores"},
        {0, true, {"Professor", "SIT", "Sem Plano", "Válido", "A Expirar", "Expirado"}, "Nr. Professores"},
        {3, false, {"Nutricioista", " ", "Sem Avaliação", "Válida", "A Expirar", "Expirada"}, "Nr. Nutricionistas"},
    };
    for (const TCase& c : cases) {
        TViewModelDashboardCenterEvaluationPlanResume::TLoad l;
        l.Kind = c.Kind;
        l.WithNotInterest = c.SIT;
        // The captions are read directly after the call, without waiting for any rows, so they
        // must be set when the load is asked for and not when its answer arrives.
        ASSERT_TRUE(vm.GetAll(l)) << c.Kind;
        QStringList shown;
        for (const TGridField& f : vm.Rows()->Fields()) shown << f.Label;
        EXPECT_EQ(shown, c.Captions) << c.Kind;
        EXPECT_EQ(vm.Summary()->Fields().at(0).Label, c.Summary);
    }
    // Any other kind asks nothing.
    TViewModelDashboardCenterEvaluationPlanResume::TLoad other;
    other.Kind = 4;
    EXPECT_FALSE(vm.GetAll(other));
}

TEST(PlansDashboardLists, AStaffDetailLinkCarriesThePersonTheStateAndTheDrawer) {
    TViewModelDashboardCenterEvaluationPlanResume vm;
    TObjectArena arena;
    vm.SetClubFilterEnumBinding(3, QStringLiteral("Clube Norte"));
    vm.SetTagsEnumBinding(true);
    TViewModelDashboardCenterEvaluationPlanResume::TLoad l;
    l.Kind = 0;
    l.WithNotInterest = false;
    // The load comes before the rows are put in by hand, because it tells the view model the kind
    // and the SIT choice that the cells and the link records depend on.
    ASSERT_TRUE(vm.GetAll(l));
    vm.Rows()->SetRows({PlansResumeRow(arena, 12, "Rui Treinador", 3, 7), PlansResumeRow(arena, 0, "", 5, 1)});
    // Without SIT the not-interested cells are empty and carry no link.
    EXPECT_EQ(vm.Rows()->Value(0, 1).toString(), QString());
    // Column 5 holds the expired members, 7 for this row, already wrapped as a link.
    EXPECT_EQ(vm.Rows()->Value(0, 5).toString(), EP::CountLink(7));
    // The field's name picks the state, here 1 for expired, and the kind picks which of the four
    // state fields receives it; the other three stay on "all". The club and the tag mode come from
    // the bindings, the tag names from the caller.
    const TFrameFilterParams p = vm.LinkRecord(0, QStringLiteral("ExpiredCalc"), QStringLiteral("#OURO;"));
    EXPECT_EQ(p.WorkoutAssignedId, 1);
    EXPECT_EQ(p.AssessmentAssignedId, EP::AllId);
    EXPECT_EQ(p.NutPlanAssignedId, EP::AllId);
    EXPECT_EQ(p.NutAsstAssignedId, EP::AllId);
    EXPECT_EQ(p.TrainerId, 12);
    EXPECT_EQ(p.TrainerName, QStringLiteral("Rui Treinador"));
    EXPECT_EQ(p.ClubId, 3);
    EXPECT_EQ(p.ClubName, QStringLiteral("Clube Norte"));
    EXPECT_EQ(p.TagNames, QStringLiteral("#OURO;"));
    EXPECT_TRUE(p.TagExclude);
    EXPECT_EQ(p.SessioXStateFilter, 0);
    // The members without a trainer.
    const TFrameFilterParams none = vm.LinkRecord(1, QStringLiteral("NotInterestDesc"), QString());
    // An id of 0 stands for members without a trainer and must stay 0 in the record, since "all"
    // would open everyone. The row's empty name is replaced by "Sem Professor".
    EXPECT_EQ(none.TrainerId, 0);
    EXPECT_EQ(none.TrainerName, QStringLiteral("Sem Professor"));
    EXPECT_EQ(none.WorkoutAssignedId, 5);
    // Kind 3: the person goes to the nutritionist's fields.
    l.Kind = 3;
    // The same rows are kept and only the kind changes, so row 1 is now read as a nutritionist and
    // gets the other placeholder name.
    ASSERT_TRUE(vm.GetAll(l));
    const TFrameFilterParams n = vm.LinkRecord(1, QStringLiteral("ValidCalc"), QString());
    EXPECT_EQ(n.NutrioName, QStringLiteral("Sem Nutricionista"));
    EXPECT_EQ(n.NutAsstAssignedId, 2);
    EXPECT_EQ(n.WorkoutAssignedId, EP::AllId);
    // A column that is not a state has no state to return, and the empty result keeps it from
    // being taken for state 0, which means without a plan.
    EXPECT_FALSE(TViewModelDashboardCenterEvaluationPlanResume::StateOfField(QStringLiteral("Name")));
    // The arena is declared after the view model and so is destroyed first. Emptying the rows here
    // keeps the model from holding pointers to rows that are gone.
    vm.Rows()->SetRows({});
}

TEST(PlansDashboardLists, TheRegisteredByStaffCaptionsDatesAndLink) {
    using TVM = TViewModelDashboardCenterEvaluationPlanHeaderResumeResume;
    struct TCase {
        K Kind;
        QString Count, Summary;
    };
    // The first column is the same for each kind. The count's caption depends on plan or
    // assessment, and the summary's on who registers them, trainers or nutritionists.
    const TCase cases[] = {{K::frhepTrainingPlan, "Planos", "Nr. Professores"},
                           {K::frhepPhysicalAssessment, "Avaliações", "Nr. Professores"},
                           {K::frhepNutritionalAssessment, "Avaliações", "Nr. Nutricionistas"},
                           {K::frhepEatingPlans, "Planos", "Nr. Nutricionistas"}};
    TVM vm;
    for (const TCase& c : cases) {
        TVM::TLoad l;
        l.Kind = c.Kind;
        ASSERT_TRUE(vm.GetAll(l));
        EXPECT_EQ(vm.Rows()->Fields().at(0).Label, QStringLiteral("Colaborador"));
        EXPECT_EQ(vm.Rows()->Fields().at(1).Label, c.Count);
        EXPECT_EQ(vm.Summary()->Fields().at(0).Label, c.Summary);
    }
    // A load for 10 to 25 March shows 1 to 25 March.
    EXPECT_EQ(TVM::ShownStart(TDateTime::FromDate(2026, 3, 10)), QDate(2026, 3, 1));

    TObjectArena arena;
    auto* row = arena.Make<TDashBoardEntityCount>();
    row->SetEntityId(8);
    row->SetEntityName(QStringLiteral("Marta Nutrição"));
    row->SetCount(12);
    vm.SetClubFilterEnumBinding1(3, QStringLiteral("Clube Norte"));
    TVM::TLoad l;
    l.Kind = K::frhepPhysicalAssessment;
    ASSERT_TRUE(vm.GetAll(l));
    vm.Rows()->SetRows({row});
    EXPECT_EQ(vm.Rows()->Value(0, 1).toString(), EP::CountLink(12));
    // The end is the last millisecond of the day, so that anything registered during 25 March
    // falls inside the period.
    const TDateTime start = TDateTime::FromDate(2026, 3, 1), end = TDateTime::EncodeDateTime(2026, 3, 25, 23, 59, 59, 999);
    // The period and the tags are handed in by the caller and pass through unchanged; the person
    // comes from the row and the club from the binding.
    TFrameFilterParams p = vm.LinkRecord(0, start, end, QStringLiteral("#NOVO;"));
    EXPECT_EQ(p.TrainerId, 8);
    EXPECT_EQ(p.TrainerName, QStringLiteral("Marta Nutrição"));
    EXPECT_EQ(p.StartDate, start);
    EXPECT_EQ(p.EndDate, end);
    EXPECT_TRUE(p.ShowCreateDate);
    EXPECT_EQ(p.MemberId, EP::AllId);
    EXPECT_EQ(p.ClubId, 3);
    EXPECT_EQ(p.TagNames, QStringLiteral("#NOVO;"));
    l.Kind = K::frhepEatingPlans;
    ASSERT_TRUE(vm.GetAll(l));
    p = vm.LinkRecord(0, start, end, QString());
    EXPECT_EQ(p.NutrioId, 8);
    // For a nutrition kind the person moves to the nutritionist's field, and the trainer's is 0
    // here, not "all".
    EXPECT_EQ(p.TrainerId, 0);
    // Same order of destruction as in the test above: the rows have to leave the model before the
    // arena frees them.
    vm.Rows()->SetRows({});
}

// ---------------------------------------------------------------- the panels, offscreen

TEST(PlansDashboardPanels, ADonutHidesOrShowsItsFifthLineAndHandsItsRecords) {
    // Each callback fills its own list, so a click handed to the wrong one shows up both as a
    // missing record and as an unexpected one.
    QList<TFrameFilterParams> resume, trainers, nutrios;
    TFrameDashboardCenterEvaluationPlanGraph graph(
        nullptr, [&](const TFrameFilterParams& p) { resume << p; }, [&](const TFrameFilterParams& p) { trainers << p; },
        [&](const TFrameFilterParams& p) { nutrios << p; }, EP::dkNutritionAssessments);
    graph.resize(640, 360);
    graph.show();
    EXPECT_EQ(graph.lblTitle1()->text(), QStringLiteral("Clientes / Avaliações Nutricionais"));
    EXPECT_EQ(graph.dchData()->lblResult->text(), QStringLiteral("0"));
    TFrameFilterParams p;
    p.ClubId = 7;
    p.WithNotInterest = true;
    // The fifth count is given as 0: its legend line is shown although no slice is drawn for it.
    // The centre shows the sum of the counts, 1 + 1 + 1 + 97 = 100.
    graph.RefreshFrame(p, 1, 1, 1, 97, 0);
    EXPECT_TRUE(graph.LegendRow(4)->isVisible());
    EXPECT_EQ(graph.dchData()->lblResult->text(), QStringLiteral("100"));
    int drawn = 0;
    // The ring has a fixed set of segments that are shown or hidden, so the slices drawn are found
    // by counting the visible ones.
    for (int i = 0; i < TDonutSegments::Count; ++i) drawn += graph.dchData()->Segments().Segment(i).Visible ? 1 : 0;
    EXPECT_EQ(drawn, 4);
    // With four counts the fifth line is hidden even though the record still asks for members
    // without interest. The line follows the counts passed, not the record.
    graph.RefreshFrame(p, 0, 3, 0, 1);
    EXPECT_FALSE(graph.LegendRow(4)->isVisible());
    // A total of 0 clears the ring.
    graph.RefreshFrame(p, 0, 0, 0, 0);
    drawn = 0;
    for (int i = 0; i < TDonutSegments::Count; ++i) drawn += graph.dchData()->Segments().Segment(i).Visible ? 1 : 0;
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(graph.dchData()->lblResult->text(), QStringLiteral("0"));

    graph.LegendRow(3)->click();
    ASSERT_EQ(nutrios.size(), 1);
    EXPECT_TRUE(trainers.isEmpty());
    EXPECT_EQ(nutrios[0].NutAsstAssignedId, 1);
    EXPECT_EQ(nutrios[0].ClubId, 7);
    graph.rcDetails()->click();
    ASSERT_EQ(resume.size(), 1);
    EXPECT_EQ(resume[0].SelectViewId, 3);
    EXPECT_TRUE(resume[0].WithNotInterest);
}

TEST(PlansDashboardPanels, ATilesMenuOpensItsListOrTheStaffList) {
    QList<TFrameFilterParams> lists, registered;
    QList<K> kinds;
    // The record given at creation serves as the tile's period until the first refresh replaces
    // it.
    TFrameFilterParams creation;
    creation.StartDate = TDateTime::FromDate(2026, 1, 1);
    creation.EndDate = TDateTime::EncodeDateTime(2026, 1, 31, 23, 59, 59, 999);
    TFrameDashboardCenterEvaluationPlanHeaderResume tile(
        nullptr,
        [&](const TFrameFilterParams& p, K k) {
            registered << p;
            kinds << k;
        },
        [&](TDBObject* o, const TFrameFilterParams& p) {
            // The tile passes no object with its record; the list is to be opened from the filter
            // alone.
            EXPECT_EQ(o, nullptr);
            lists << p;
        },
        creation, K::frhepEatingPlans);
    tile.show();
    // Never refreshed: "0", and "Detalhes" hands the creation record.
    EXPECT_EQ(tile.ValueText(), QStringLiteral("0"));
    EXPECT_EQ(tile.DescriptionText(), QStringLiteral("Planos Alimentares"));
    QMenu* menu = tile.Tile()->pppMoreDetail();
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Resumo"), QStringLiteral("Detalhes")}));
    // Chooses the menu entry directly, without popping the menu up, which would wait for the
    // mouse.
    tile.Tile()->ChooseDetailed();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0].StartDate, creation.StartDate);
    EXPECT_TRUE(lists[0].ShowCreateDate);
    EXPECT_EQ(lists[0].NutrioId, EP::AllId);

    TFrameFilterParams march;
    march.ClubId = 3;
    march.StartDate = TDateTime::FromDate(2026, 3, 1);
    march.EndDate = TDateTime::EncodeDateTime(2026, 3, 31, 23, 59, 59, 999);
    // Each tile receives all four counts and picks its own: the eating plans are the third, so 7
    // is shown. The same call replaces the record that later clicks hand out.
    tile.RefeshFrame(march, 5, 6, 7, 8);
    EXPECT_EQ(tile.ValueText(), QStringLiteral("7"));
    tile.Tile()->ChooseDetailed();
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[1].ClubId, 3);
    EXPECT_EQ(lists[1].StartDate, march.StartDate);
    EXPECT_EQ(lists[1].EndDate, march.EndDate);
    EXPECT_EQ(lists[1].TrainerId, EP::AllId);
    EXPECT_EQ(lists[1].MemberId, EP::AllId);
    // "Resumo" goes to the other callback together with the tile's kind, because the staff list
    // serves all the tiles and needs to know which one asked.
    tile.Tile()->ChooseResumed();
    ASSERT_EQ(kinds.size(), 1);
    EXPECT_EQ(kinds[0], K::frhepEatingPlans);
    EXPECT_EQ(registered[0].ClubId, 3);
}

// ---------------------------------------------------------------- against the stand-in

class PlansDashboardTab : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        // The callbacks only note the record they receive, so the tests can examine a click
        // without opening another screen. They must be in the host before OpenTab hands it to the
        // centre.
        auto cb = std::make_shared<TDashboardCenterCallbacks>();
        cb->ShowFrameEvaluationPlanWktPMbrSearch = [this](TDBObject*, const TFrameFilterParams& p) { FLists << qMakePair(0, p); };
        cb->ShowFrameEvaluationPlanFasstSearch = [this](TDBObject*, const TFrameFilterParams& p) { FLists << qMakePair(1, p); };
        cb->ShowFrameEvaluationPlanNutAsstSearch = [this](TDBObject*, const TFrameFilterParams& p) { FLists << qMakePair(2, p); };
        cb->ShowFrameEvaluationPlanNutPMbrSearch = [this](TDBObject*, const TFrameFilterParams& p) { FLists << qMakePair(3, p); };
        cb->ShowFrameEvaluationPlanResume = [this](const TFrameFilterParams& p) { FResume << p; };
        cb->ShowFrameTrainerMemberWallet = [this](const TFrameFilterParams& p) { FTrainerWallets << p; };
        cb->ShowFrameNutrioMemberWallet = [this](const TFrameFilterParams& p) { FNutrioWallets << p; };
        cb->ShowFrameEvaluationPlanHeaderResume = [this](const TFrameFilterParams& p, K k) { FRegistered << qMakePair(k, p); };
        FHost.DashboardCenter = cb;
    }
    // The tab is chosen through the record's TabIndex. A null result means that the centre did not
    // open or that the tab is of another type, so each test asserts it before use.
    TFrameDashboardCenterEvaluationPlan* OpenTab() {
        TFrameFilterParams p;
        p.TabIndex = int(TTabsDashboardCenter::tdEvaluationPlan);
        TScreenArgs args;
        args.SetParams(p);
        FCentre = OpenScreen<TFrameDashboardCenter>("TFrameDashboardCenter", FHost, args, QSize(1366, 900));
        if (!FCentre) return nullptr;
        return dynamic_cast<TFrameDashboardCenterEvaluationPlan*>(FCentre->TabFrame(TTabsDashboardCenter::tdEvaluationPlan));
    }
    // The month of the tab's seed, as the store dated it.
    static QDate SeedMonth() {
        // Takes the earliest training plan of the customers whose code starts with "PD" and moves
        // its date to the first of the month. Asking the store keeps the tests independent of the
        // day they run on.
        const qint64 ms = Id(QStringLiteral("SELECT MIN(w.\"WorkoutDate\") FROM \"WktPMbr\" w JOIN \"Custom\" c ON c.\"Id\" = w.\"MemberId\" "
                                            "WHERE c.\"CustomCod\" LIKE 'PD%'"));
        const QDate d = TDateTime::FromMs(ms).Date();
        return QDate(d.year(), d.month(), 1);
    }
    // The item list's rows for the tile's period, every professional.
    static int ListRows(K aKind, const TFrameFilterParams& r) {
        // Uses the record's period, club and tags with every professional and member left open, so
        // the count can be compared directly with a tile. An unknown kind returns -1, which no
        // tile can show.
        const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
        const qint32 all = EP::AllId;
        switch (aKind) {
        case K::frhepTrainingPlan:
            return TDBClientWktPMbr().GetCountAllWktPMbr(QString(), all, all, r.ClubId, company, r.StartDate, r.EndDate, 1, all, r.TagNames, 1, r.TagExclude);
        case K::frhepPhysicalAssessment:
            return TDBClientFAsst().GetCountAllFAsst(QString(), all, all, r.ClubId, company, r.StartDate, r.EndDate, 1, all, r.TagNames, 1, r.TagExclude);
        case K::frhepNutritionalAssessment:
            return TDBClientNutAsst().GetCountAllNutAsst(QString(), all, all, r.ClubId, company, r.StartDate, r.EndDate, 1, all, r.TagNames, 1, r.TagExclude);
        case K::frhepEatingPlans:
            return TDBClientNutPMbr().GetCountAllNutPMbr(QString(), all, all, r.ClubId, company, r.StartDate, r.EndDate, 1, all, r.TagNames, 1, r.TagExclude);
        }
        return -1;
    }
    static int RegisteredSum(K aKind, const TFrameFilterParams& r) {
        const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
        TDBClientDashBoard c;
        // The four calls return the same type of list, which lets one loop add them up. Anything
        // that is not one of the first three kinds is taken as eating plans.
        auto rows = aKind == K::frhepTrainingPlan ? c.CountWktPlanByTrainer(r.ClubId, company, r.StartDate, r.EndDate, r.TagNames, 1, r.TagExclude)
                    : aKind == K::frhepPhysicalAssessment
                        ? c.CountAssessmentByTrainer(r.ClubId, company, r.StartDate, r.EndDate, r.TagNames, 1, r.TagExclude)
                    : aKind == K::frhepNutritionalAssessment
                        ? c.CountAssessmentByNutrio(r.ClubId, company, r.StartDate, r.EndDate, r.TagNames, 1, r.TagExclude)
                        : c.CountNutPlanByNutrio(r.ClubId, company, r.StartDate, r.EndDate, r.TagNames, 1, r.TagExclude);
        int sum = 0;
        for (const TDashBoardEntityCount* e : *rows) sum += e->Count();
        return sum;
    }
    // The wallet's rows of today's active members in a state of a kind.
    static int WalletRows(int aKind, int aState, qint32 aClub) {
        const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
        const qint32 all = EP::AllId;
        TDBList<TId> statuses;
        TId active;
        // Status 1 is the same active status that ActiveMembers counts in its own query; the two
        // must agree for the donuts to match.
        active.SetId(1);
        statuses.AddObject(&active);
        const TDateTime none;
        // The wallets take the plan's state and the assessment's state as separate arguments.
        // Kinds 0 and 2 fill the first, 1 and 3 the second, and the other stays open: kind 3 with
        // state 5 asks for any plan and assessment state 5.
        const qint32 first = aKind == 0 || aKind == 2 ? aState : all;
        const qint32 second = aKind == 1 || aKind == 3 ? aState : all;
        if (EP::OpensTrainers(aKind))
            return TDBClientTrainerMemberWallet().GetCountTrainerMemberWallet(QString(), 0, all, first, second, all, 7, 7, all, aClub, company, none,
                                                                              none, none, none, false, statuses, QString(), 1, false);
        return TDBClientNutrioMemberWallet().GetCountNutrioMemberWallet(QString(), 0, all, first, second, 7, 7, all, aClub, company, none, none,
                                                                        none, none, false, statuses, QString(), 1, false);
    }
    // Today's active members of the club, the test's own count.
    static int ActiveMembers(qint32 aClub) {
        // The club is bound twice, once to test for "no club chosen" and once to compare. With 0
        // or less the first half of the condition is true and the members of all clubs count.
        return int(Id(QStringLiteral("SELECT COUNT(*) FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"MemberStatusId\" = 1 "
                                     "AND (? <= 0 OR e.\"ClubId\" = ?)"),
                      {aClub, aClub}));
    }
    // Loads the calendar month that starts on aFirst. From the first to the last day is at most 30
    // days apart, so the length check never refuses it. The assertion leaves only this helper when
    // the wait fails; the calling test goes on.
    void LoadMonth(TFrameDashboardCenterEvaluationPlan& aTab, const QDate& aFirst) {
        aTab.dtpStartDate()->setDate(aFirst);
        aTab.dtpEndDate()->setDate(aFirst.addMonths(1).addDays(-1));
        aTab.btnRefreshPeriod()->click();
        ASSERT_TRUE(WaitForTasks(20000));
    }

    TScreenHost FHost;
    TFrameDashboardCenter* FCentre = nullptr;
    // The number tells which list was asked for: 0 training plans, 1 physical assessments, 2
    // nutrition assessments, 3 meal plans, as set in SetUp.
    QList<QPair<int, TFrameFilterParams>> FLists;
    QList<QPair<K, TFrameFilterParams>> FRegistered;
    QList<TFrameFilterParams> FResume, FTrainerWallets, FNutrioWallets;
};

TEST_F(PlansDashboardTab, TheTilesAreTheRegisteredByStaffRowsAndTheItemListsRows) {
    TFrameDashboardCenterEvaluationPlan* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // First shown: this month, the settings' club, tags included, SIT on.
    const QDate today = TDateTime::Now().Date();
    EXPECT_EQ(tab->dtpStartDate()->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(tab->dtpEndDate()->date(), QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
    EXPECT_EQ(tab->btnTags()->text(), QStringLiteral("Incluir as etiquetas"));
    EXPECT_TRUE(tab->SITOn());
    EXPECT_EQ(tab->FilterParamsGlobal().ClubId, int(TSysVarSettingsVantor::GetInstance().ClubId()));

    // The month on display at first may hold nothing of the seed, so the tab is moved to the month
    // where the seed has its plans.
    LoadMonth(*tab, SeedMonth());
    const TFrameFilterParams& record = tab->FilterParamsGlobal();
    EXPECT_EQ(record.StartDate, TDateTime::FromDate(SeedMonth()));
    int seen = 0;
    for (TFrameDashboardCenterEvaluationPlanHeaderResume* tile : tab->Tiles()) {
        const int shown = tile->ValueText().toInt();
        // The tile is checked by two separate routes, the sum of the per-staff counts and the
        // number of rows in the item list, both asked with the tab's own record.
        EXPECT_EQ(shown, RegisteredSum(tile->Kind(), record)) << int(tile->Kind());
        EXPECT_EQ(shown, ListRows(tile->Kind(), record)) << int(tile->Kind());
        seen += shown;
    }
    // Without this the loop above would also pass with zeros in all the tiles.
    EXPECT_GT(seen, 0);
    // "Detalhes" of the eating plans hands that period to the meal plans' list.
    tab->Tile(K::frhepEatingPlans)->Tile()->ChooseDetailed();
    ASSERT_EQ(FLists.size(), 1);
    EXPECT_EQ(FLists[0].first, 3);
    // The record handed out is run through the list's own count: if the period or the club were
    // lost on the way, the number would differ from the tile's.
    EXPECT_EQ(ListRows(K::frhepEatingPlans, FLists[0].second), tab->Tile(K::frhepEatingPlans)->ValueText().toInt());
    tab->Tile(K::frhepPhysicalAssessment)->Tile()->ChooseResumed();
    ASSERT_EQ(FRegistered.size(), 1);
    EXPECT_EQ(FRegistered[0].first, K::frhepPhysicalAssessment);
}

TEST_F(PlansDashboardTab, TheDonutsAreTodaysActiveMembersAndEachStateTheWalletsRows) {
    TFrameDashboardCenterEvaluationPlan* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    const qint32 club = tab->FilterParamsGlobal().ClubId;
    const TEvaluationPlanFigures& f = tab->ViewModel()->Figures();
    const TFrameFilterParams record = tab->FilterParamsGlobal();
    for (int kind = 0; kind < 4; ++kind) {
        const TEvaluationPlanCoverage& c = f.Coverage[size_t(kind)];
        // Each active member is in exactly one of the five states, so for each kind the states add
        // up to the membership. A member counted twice or left out breaks the sum.
        EXPECT_EQ(c.Without + c.Valid + c.WillExpire + c.Expired + c.NotInterest, ActiveMembers(club)) << kind;
        EXPECT_EQ(tab->Graph(kind)->dchData()->lblResult->text().toInt(), ActiveMembers(club)) << kind;
        const QList<int> counts = EP::CountsOf(c, true);
        for (int line = 0; line < 5; ++line) {
            // The counts come in the order of the legend, the wallet asks by state number; the
            // line's State translates between the two.
            const int state = EP::Lines(kind)[line].State;
            EXPECT_EQ(counts[line], WalletRows(kind, state, club)) << kind << " " << line;
        }
        // The per-staff rows add up to the donut, the members without a professional among them.
        TDBClientDashBoard client;
        const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
        TEvaluationPlanCoverage sum;
        bool noProfessional = false;
        if (EP::OpensTrainers(kind)) {
            auto rows = kind == 0 ? client.GetAllTrainerWorkoutDashboard(club, company, true, QString(), 1, false)
                                  : client.GetAllTrainerAssessmentDashboard(club, company, true, QString(), 1, false);
            for (const TTrainerWorkoutOrAssessmentDashboard* r : *rows) {
                sum.Without += r->WithoutWktOrAsst(), sum.Valid += r->ValidWktOrAsst(), sum.WillExpire += r->WillExpireSoon();
                sum.Expired += r->ExpiredWktOrAsst(), sum.NotInterest += r->NotInterest();
                // The row of members without a trainer is recognised by id 0 together with its
                // name. Leaving it out would make the staff rows add up to less than the donut.
                noProfessional = noProfessional || (r->TrainerId() == 0 && r->TrainerName() == QStringLiteral("Sem Professor"));
            }
        } else {
            // The two nutrition queries return different row types, so the adding is written once
            // against TNutrioDashboard and each list gets its own loop.
            const auto add = [&](const TNutrioDashboard* r) {
                sum.Without += r->Without(), sum.Valid += r->Valid(), sum.WillExpire += r->WillExpireSoon();
                sum.Expired += r->Expired(), sum.NotInterest += r->NotInterest();
                noProfessional = noProfessional || (r->NutrioId() == 0 && r->NutrioName() == QStringLiteral("Sem Nutricionista"));
            };
            if (kind == 2) {
                const auto rows = client.GetAllNutrioNutPlanDashBoard(club, company, true, QString(), 1, false);
                for (const TNutrioNutPlanDashboard* r : *rows) add(r);
            } else {
                const auto rows = client.GetAllNutrioNutAssessmentDashBoard(club, company, true, QString(), 1, false);
                for (const TNutrioNutAssessmentDashboard* r : *rows) add(r);
            }
        }
        // Compares the five sums in one go, so a member placed in another state is found even when
        // the overall number is right.
        EXPECT_EQ(sum, c) << kind;
        EXPECT_TRUE(noProfessional) << kind;
    }
    // The seed holds each state somewhere, the members without interest among them.
    for (int n : EP::CountsOf(f.Coverage[0], true)) EXPECT_GT(n, 0);

    // "Com Plano Expirado" opens the trainers' wallet on that state.
    tab->Graph(0)->LegendRow(3)->click();
    ASSERT_EQ(FTrainerWallets.size(), 1);
    EXPECT_EQ(FTrainerWallets[0].WorkoutAssignedId, 1);
    EXPECT_EQ(FTrainerWallets[0].ClubId, record.ClubId);
    tab->Graph(2)->LegendRow(4)->click();
    ASSERT_EQ(FNutrioWallets.size(), 1);
    EXPECT_EQ(FNutrioWallets[0].NutPlanAssignedId, 5);
}

TEST_F(PlansDashboardTab, WithoutSITTheDonutsShowFourStatesAndTheDetailKnowsIt) {
    TFrameDashboardCenterEvaluationPlan* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // A copy, not a reference: the reload further down replaces the view model's figures, and a
    // reference would compare the new ones with themselves.
    const TEvaluationPlanCoverage before = tab->ViewModel()->Figures().Coverage[0];
    // Members without interest must exist at the start, or switching SIT off would change nothing
    // and the test would prove nothing.
    ASSERT_GT(before.NotInterest, 0);
    tab->btnSIT()->click();
    EXPECT_FALSE(tab->SITOn());
    // Nothing reloads until "Ver resultados".
    EXPECT_TRUE(tab->Graph(0)->LegendRow(4)->isVisibleTo(tab));
    emit tab->mtvFilter()->ResultsClicked();
    // The signal only starts the load, so the figures are read after the tasks have ended.
    ASSERT_TRUE(WaitForTasks(20000));
    const TEvaluationPlanCoverage after = tab->ViewModel()->Figures().Coverage[0];
    EXPECT_EQ(after.NotInterest, 0);
    // The members without interest are out of every state.
    EXPECT_EQ(after.Without + after.Valid + after.WillExpire + after.Expired,
              before.Without + before.Valid + before.WillExpire + before.Expired);
    // isVisibleTo asks whether the line would show if the tab did, so the check sees the line's
    // own state even when a parent is hidden.
    for (int kind = 0; kind < 4; ++kind) EXPECT_FALSE(tab->Graph(kind)->LegendRow(4)->isVisibleTo(tab)) << kind;
    // The details take over the SIT choice of the last load, so the staff list leaves out the same
    // members as the donut.
    tab->Graph(1)->rcDetails()->click();
    ASSERT_EQ(FResume.size(), 1);
    EXPECT_FALSE(FResume[0].WithNotInterest);
    EXPECT_EQ(FResume[0].SelectViewId, 1);
}

TEST_F(PlansDashboardTab, APeriodTooLongOrBackwardsIsRefusedAndTheFiguresStay) {
    TFrameDashboardCenterEvaluationPlan* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The text is noted before the refused periods, to be compared once both attempts are over.
    const QString shown = tab->Graph(0)->LegendSubtitle(1)->text();
    struct TCase {
        QDate Start, End;
        QString Text;
    };
    // The first period is 32 days and fails on length. The second is only 10 days apart, so it
    // reaches the check of the order.
    const TCase cases[] = {{QDate(2026, 1, 1), QDate(2026, 2, 2), QStringLiteral("O intervalo selecionado é superior a 31 dias")},
                           {QDate(2026, 1, 20), QDate(2026, 1, 10), QStringLiteral("A data inicial é superior à data final")}};
    for (const TCase& c : cases) {
        tab->dtpStartDate()->setDate(c.Start);
        tab->dtpEndDate()->setDate(c.End);
        tab->btnRefreshPeriod()->click();
        EXPECT_EQ(PopupText(*tab, TPopup::Info), c.Text);
        // A refusal has to come before any load begins; the message alone would not show that.
        EXPECT_FALSE(tab->IsLoadingData());
    }
    // Gives a load started by mistake the time to finish and change the figures; comparing at once
    // could miss it.
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(tab->Graph(0)->LegendSubtitle(1)->text(), shown);
}

TEST_F(PlansDashboardTab, TheStaffDetailListsEveryProfessionalAndOpensTheWallet) {
    // The record is the one that the eating plans' donut hands to its details: kind 2, SIT on and
    // the club.
    TFrameFilterParams p;
    p.SelectViewId = 2;
    p.WithNotInterest = true;
    p.ClubId = int(TSysVarSettingsVantor::GetInstance().ClubId());
    p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
    TScreenArgs args;
    args.SetParams(p);
    auto* f = OpenScreen<TFrameDashboardCenterEvaluationPlanResume>("TFrameDashboardCenterEvaluationPlanResume", FHost, args, QSize(1366, 768));
    ASSERT_NE(f, nullptr);
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TViewModelDashboardCenterEvaluationPlanResume* vm = f->ViewModel();
    ASSERT_GT(vm->RowCount(), 1);
    EXPECT_EQ(vm->Rows()->Fields().at(0).Label, QStringLiteral("Nutricioista"));
    // The summary counts rows, so the row of members without a nutritionist is included in it.
    EXPECT_EQ(vm->Summary()->Value(0, 0).toInt(), vm->RowCount());
    int without = 0;
    for (int i = 0; i < vm->RowCount(); ++i) without += vm->Row(i).Without;
    // The staff rows' members without a plan must add up to the wallet's rows in state 0, with the
    // nutritionist left open.
    EXPECT_EQ(without, WalletRows(2, 0, p.ClubId));
    EXPECT_TRUE(f->grdData->isEnabled());
    // The last row holds the members without a nutritionist.
    const int last = vm->RowCount() - 1;
    EXPECT_EQ(vm->Row(last).Id, 0);
    f->grdData->LinkClicked(last, QStringLiteral("ExpiredCalc"), QStringLiteral("1"));
    ASSERT_EQ(FNutrioWallets.size(), 1);
    // The id stays 0, which asks for members without a nutritionist. Only the plan's state is set,
    // to 1 for expired, and the trainers' wallet is not touched.
    EXPECT_EQ(FNutrioWallets[0].NutrioId, 0);
    EXPECT_EQ(FNutrioWallets[0].NutrioName, QStringLiteral("Sem Nutricionista"));
    EXPECT_EQ(FNutrioWallets[0].NutPlanAssignedId, 1);
    EXPECT_TRUE(FTrainerWallets.isEmpty());
}

TEST_F(PlansDashboardTab, TheRegisteredByStaffListAddsUpToTheTileAndOpensTheItemList) {
    const QDate month = SeedMonth();
    TFrameFilterParams p;
    // The period starts on the 4th on purpose: the screen moves the start back to the first of the
    // month, as the check on its begin date shows.
    p.StartDate = TDateTime::FromDate(month.addDays(3));
    // Midnight of the last day plus one day less a millisecond gives 23:59:59.999, so the whole
    // last day is included.
    p.EndDate = TDateTime::FromDate(month.addMonths(1).addDays(-1)).AddMs(TDateTime::MsPerDay - 1);
    p.ClubId = int(TSysVarSettingsVantor::GetInstance().ClubId());
    p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
    TScreenArgs args;
    args.SetParams(p);
    // The kind travels as text in the arguments, beside the record, and the screen turns it back
    // into the enum value.
    args.Set(QStringLiteral("FramesResumeHeaderEvaluationPlan"), QStringLiteral("frhepEatingPlans"));
    auto* f = OpenScreen<TFrameDashboardCenterEvaluationPlanHeaderResumeResume>("TFrameDashboardCenterEvaluationPlanHeaderResumeResume", FHost,
                                                                                args, QSize(1366, 768));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Kind(), K::frhepEatingPlans);
    EXPECT_EQ(f->deBeginDate->date(), month);
    EXPECT_EQ(f->ViewModel()->Rows()->Fields().at(1).Label, QStringLiteral("Planos"));
    EXPECT_EQ(f->ViewModel()->Summary()->Fields().at(0).Label, QStringLiteral("Nr. Nutricionistas"));
    // The comparison needs the period actually loaded, from the 1st, and not the one asked for;
    // otherwise items of the first three days would be in the rows but not in the list's count.
    TFrameFilterParams shown = p;
    shown.StartDate = TDateTime::FromDate(month);
    int sum = 0;
    for (int i = 0; i < f->ViewModel()->RowCount(); ++i) sum += f->ViewModel()->Count(i);
    EXPECT_EQ(sum, ListRows(K::frhepEatingPlans, shown));
    // With a single row, that row would equal the whole sum, and the link's count below would not
    // show that it is limited to one person.
    ASSERT_GT(f->ViewModel()->RowCount(), 1);
    // A professional's count opens the meal plans' list of that person, with as many rows.
    f->grdData->LinkClicked(0, QStringLiteral("CountLink"), QString());
    ASSERT_EQ(FLists.size(), 1);
    EXPECT_EQ(FLists[0].first, 3);
    const TFrameFilterParams& link = FLists[0].second;
    // The record is limited to the person of the clicked row and keeps the registration date as
    // the one to filter by, so the meal plans' list gives as many rows as the cell shows.
    EXPECT_EQ(link.NutrioId, int(f->ViewModel()->EntityId(0)));
    EXPECT_TRUE(link.ShowCreateDate);
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    EXPECT_EQ(TDBClientNutPMbr().GetCountAllNutPMbr(QString(), EP::AllId, link.NutrioId, link.ClubId, company, link.StartDate, link.EndDate, 1,
                                                    EP::AllId, QString(), 1, false),
              f->ViewModel()->Count(0));
    // A start after the end is refused and nothing loads.
    f->deBeginDate->setDate(month.addDays(10));
    // The start is now the 11th and the end the 3rd, close enough that only the order can be
    // refused.
    f->deEndDate->setDate(month.addDays(2));
    const int rows = f->ViewModel()->RowCount();
    f->LoadData();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
    // Waiting first makes the comparison meaningful: a load begun in spite of the refusal would
    // have replaced the rows by now.
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(f->ViewModel()->RowCount(), rows);
}

}  // namespace
