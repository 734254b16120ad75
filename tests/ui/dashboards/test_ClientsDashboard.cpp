// The clients tab: its pure rules (axis step, staff caption, records, grid
// cells, comparison split, colours, age slices, hint), the history's grid
// headless, and the tab as the centre's maker builds it against the
// stand-in: the first load's record, the tiles and panels equal to the
// server's figures, the records its figures open.

#include "DB.Schema.h"
#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "../MemberStateTestSupport.h"
#include "Dashboard.Clients.Rules.h"
#include "Dashboard.Kit.h"
#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.Clients.h"
#include "Frame.DashboardCenter.h"
#include "Frame.DonutChart.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Module.Api.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.DashboardCenter.Clients.Graph.h"

#include <QAbstractItemModelTester>
#include <QChart>
#include <QChartView>
#include <QXYSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

using namespace DashboardsTest;
namespace R = ClientsDashboardRules;
using F = TMembersStatusFilter;
using TMonth = R::TMonth;

// The larger ranges agree with a fifth of the range rounded to tens: 75 gives 15, halfway, and
// goes to 20; 125 gives 25 and goes down to 20; 175 gives 35 and goes up to 40. A negative range
// is treated like equal values and gets 10.
TEST(ClientsDashboardRules, AxisStepOfTheDecidedRule) {
    // (greatest − least, step): equal values 10; 0–4 gives 1; 0–20 gives 5
    // (never the chart's 0); 0–60 gives 10; 0–80 gives 20; halves to even.
    const std::pair<double, double> cases[] = {{0, 10}, {-3, 10}, {4, 1}, {5, 1}, {6, 2}, {10, 2}, {20, 5}, {25, 5}, {45, 10},
                                               {60, 10}, {75, 20}, {80, 20}, {125, 20}, {175, 40}, {1000, 200}};
    for (const auto& [range, step] : cases) EXPECT_DOUBLE_EQ(R::AxisStep(range), step) << range;
    // The ends stay at the data, 3 and 63, and are not rounded to multiples of the step; the step
    // of 10 comes from the difference of 60.
    const R::TAxis a = R::Axis(3, 63);
    EXPECT_DOUBLE_EQ(a.Min, 3);
    EXPECT_DOUBLE_EQ(a.Max, 63);
    EXPECT_DOUBLE_EQ(a.Step, 10);
    EXPECT_DOUBLE_EQ(R::Axis(0, 0).Max, 100) << "all zero: least + 100";
    // One month shown: its value inside the range, a step each side.
    const R::TAxis one = R::Axis(339, 339);
    EXPECT_DOUBLE_EQ(one.Min, 329);
    EXPECT_DOUBLE_EQ(one.Max, 349);
    // A step of 10 below 4 would be -6, and a count of members has no negative axis, so the lower
    // end stops at 0.
    EXPECT_DOUBLE_EQ(R::Axis(4, 4).Min, 0) << "never below zero";
    const auto ticks = R::Ticks(R::Axis(0, 80));
    // first and last below are invalid on an empty list, so the test stops here if there are no
    // ticks. Each tick is a pair whose second part is its value, and both ends of the axis must
    // have one.
    ASSERT_FALSE(ticks.isEmpty());
    EXPECT_DOUBLE_EQ(ticks.first().second, 0);
    EXPECT_DOUBLE_EQ(ticks.last().second, 80);
}

TEST(ClientsDashboardRules, StaffCaptionAndTheRecordsFiguresOpen) {
    // The role decides the letter before the name: 5 gives P, 4 gives C and 6 gives N. The entry
    // for everyone has none of these roles and keeps its plain name.
    EXPECT_EQ(R::StaffCaption(5, QStringLiteral("Bruno")), QStringLiteral("(P) Bruno"));
    EXPECT_EQ(R::StaffCaption(4, QStringLiteral("Eduardo")), QStringLiteral("(C) Eduardo"));
    EXPECT_EQ(R::StaffCaption(6, QStringLiteral("Diana")), QStringLiteral("(N) Diana"));
    EXPECT_EQ(R::StaffCaption(-9999997, QStringLiteral("Todos")), QStringLiteral("Todos"));

    // The trainer, tags, tag operator and exclusion are given values unlike the defaults, so a
    // field lost on the way to the detail's record would show.
    TFrameFilterParams from;
    from.ClubId = 3;
    from.ClubName = QStringLiteral("Clube");
    from.TrainerId = 7;
    from.TrainerName = QStringLiteral("(P) Bruno");
    from.SaleManId = from.NutrioId = -9999999;
    from.TagNames = QStringLiteral("#OURO;");
    from.TagOperator = 1;
    from.TagExclude = true;
    from.MemberId = 99;  // not copied
    const TDateTime now = TDateTime::EncodeDateTime(2026, 3, 15, 10, 0);
    // 240 months before March 2026 is March 2006, and a tile's list then goes back to 1 January of
    // that year. The end is the moment passed in, not the end of the day, so the clock is an
    // argument and the result is fixed.
    const TFrameFilterParams t = R::TileDetail(from, now, F::msfAllStandbyMembers, TGroupColumnsDashboardClientsMemberStatus::gcdcmsNonAgroup);
    EXPECT_EQ(t.StartDate, TDateTime::FromDate(2006, 1, 1)) << "1 January of the year 240 months back";
    EXPECT_EQ(t.EndDate, now);
    EXPECT_EQ(t.MemberStatusFilter, 8);
    EXPECT_EQ(t.TrainerId, 7);
    EXPECT_EQ(t.TagNames, QStringLiteral("#OURO;"));
    EXPECT_TRUE(t.TagExclude);
    EXPECT_EQ(t.MemberId, 0);
    // A panel's list keeps the day and time: exactly 240 months back, and two years ahead of now
    // where a tile's stops at now. The last argument, 3, becomes the retention group.
    const TFrameFilterParams r = R::PanelDetail(from, now, F::msfRetentionActiveMembers, TGroupColumnsDashboardClientsMemberStatus::gcdcmsNonAgroup, 0, 3);
    EXPECT_EQ(r.StartDate, TDateTime::EncodeDateTime(2006, 3, 15, 10, 0));
    EXPECT_EQ(r.EndDate, TDateTime::EncodeDateTime(2028, 3, 15, 10, 0));
    EXPECT_EQ(r.DebRetentionGroupId, 3);
    EXPECT_EQ(r.MemberStatusFilter, 15);
    // The grid's columns: "Mês" (0) opens nothing.
    const int filters[] = {-1, 0, 1, 8, 9, 2, 3, -1};
    // Columns 1 to 6 each map to one status filter, and the numbers do not follow the column
    // order: column 3 gives 8 and column 5 gives 2. Column 7 lies past the grid and gives -1 like
    // the month's column.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(R::ColumnFilter(c), filters[c]) << c;
}

TEST(ClientsDashboardRules, VariationCellsColoursAndPictures) {
    struct TCase {
        double Var;
        bool RiseIsGood;
        const char* Picture;
        QString Color;
    };
    const TCase cases[] = {
        {-3.2, true, "DownRed", R::Bad}, {0, true, "Equal", R::Unchanged}, {4, true, "UpGreen", R::Good},
        {2.5, false, "UpRed", R::Bad},   {-1, false, "DownGreen", R::Good}, {0, false, "Equal", R::Unchanged},
    };
    // The sign of the change picks the arrow, and whether a rise is welcome picks the colour. So 4
    // is a green rise for one figure and 2.5 a red rise for another, while 0 looks the same in
    // both.
    for (const TCase& c : cases) {
        const R::TVariation v = R::VariationOf(c.Var, c.RiseIsGood);
        EXPECT_EQ(v.Picture, QString::fromLatin1(c.Picture)) << c.Var;
        EXPECT_EQ(v.Color, c.Color) << c.Var;
    }
    // The cell puts the percentage, the picture and the count in one link. Two blanks follow the
    // count, and those already in front of it are kept.
    const QString cell = R::VariationCell(-3.2, true, QStringLiteral("#123456"), QStringLiteral("  12"));
    EXPECT_EQ(cell, QStringLiteral("<a href=\"0\"><font color=\"#C70039\" style=\"font-size:11px\">") + R::PercentText(-3.2) +
                        QStringLiteral("%  </font><IMG src=\"DownRed\"><font color=\"#123456\">  12  </font></a>"));
    EXPECT_TRUE(R::VariationCell(0, true, QStringLiteral("#1"), QStringLiteral("1")).contains(R::PercentText(0) + QStringLiteral("%")));
    // The text drops the sign, since the arrow shows the direction. The separator is read from the
    // global format settings, so the check holds under other regional settings.
    EXPECT_EQ(R::PercentText(-3.2), QStringLiteral("3") + TFormatSettings::Global().DecimalSeparator + QStringLiteral("2"));
    // A grey value has an empty link target where a variation's cell has 0.
    EXPECT_EQ(R::GreyValue(QStringLiteral("5")), QStringLiteral("<a href=\"\"><font color=\"#C8C8C8\">5  </font></a>"));
}

TEST(ClientsDashboardRules, ColoursSlicesAndHint) {
    EXPECT_EQ(R::RetentionColors({1, 2, 3, 4, 5}), (QStringList{QStringLiteral("#2CF4EE"), QStringLiteral("#0CE6DF"), QStringLiteral("#0ABAB5"),
                                                               QStringLiteral("#088E8B"), QStringLiteral("#056360")}));
    // Ids outside 1 to 5 still get a colour: 9, first in the list, gets the first shade, and 7
    // gets the shade of the 2 before it. The result has as many colours as there are ids.
    EXPECT_EQ(R::RetentionColors({9, 2, 7}), (QStringList{QStringLiteral("#2CF4EE"), QStringLiteral("#0CE6DF"), QStringLiteral("#0CE6DF")}));
    EXPECT_EQ(R::DebtColors({4, 1}), (QStringList{QStringLiteral("#880C25"), QStringLiteral("#EC3257")}));

    // 10, 20, 30, 25 and 15: 0–10, 10–30, 30–60, 60–85, 85–100, centre 100.
    const R::TAgeDonut d = R::AgeDonut({{1, 10}, {2, 20}, {3, 30}, {4, 25}, {5, 15}});
    EXPECT_EQ(d.Total, 100);
    ASSERT_EQ(d.Slices.size(), 5);
    const double ends[] = {10, 30, 60, 85, 100};
    double start = 0;
    // Each slice has to start where the one before ended, so the ring has neither gap nor overlap;
    // start carries that end into the next turn.
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(d.Slices[i].Start, start);
        EXPECT_DOUBLE_EQ(d.Slices[i].End, ends[i]);
        start = ends[i];
    }
    // A zero total draws no slice at all (not a full fifth one); a later item of a group replaces it.
    const R::TAgeDonut none = R::AgeDonut({{1, 0}, {5, 0}, {9, 40}});
    // The 40 belongs to group 9, which is not one of the five age groups, so it does not reach the
    // total and the donut stays empty.
    EXPECT_EQ(none.Total, 0);
    EXPECT_TRUE(none.Slices.isEmpty());
    // Counts is indexed from 0, so entry 1 is group 2. The later 8 replaces the 5; adding them
    // would give 13.
    EXPECT_EQ(R::AgeDonut({{2, 5}, {2, 8}}).Counts[1], 8);
    // Shares that do not add up exactly, an empty last group: no slice runs
    // backwards (it would be drawn round the circle again) and the ring closes at 100.
    for (const auto& counts : {QList<QPair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 0}},
                               QList<QPair<int, int>>{{1, 1}, {2, 1}, {3, 3}, {4, 1}, {5, 0}},
                               QList<QPair<int, int>>{{1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}}) {
        // Take 1, 1, 3 and 1 of 6: in whole percents they would be 17, 17, 50 and 17, already 101.
        // A last slice simply closed at 100 would then run from 101 back to 100.
        const R::TAgeDonut odd = R::AgeDonut(counts);
        ASSERT_EQ(odd.Slices.size(), 5);
        for (const auto& slice : odd.Slices) EXPECT_LE(slice.Start, slice.End);
        // Compared exactly, not within a tolerance: the last end has to be 100 itself, even where
        // the last group is empty.
        EXPECT_EQ(odd.Slices.back().End, 100.0);
    }

    // The index picks the share that belongs to the bar. Index 3 lies beyond a list of one, so the
    // hint falls back to the count alone and does not read past the end.
    EXPECT_EQ(R::RetentionHint(120, {10, 23.5}, 1), QStringLiteral("120 (23.5%)"));
    EXPECT_EQ(R::RetentionHint(120, {10}, 3), QStringLiteral("120"));
}

// Builds twelve months whose figures can be worked out from the month number: January 2025 has 11
// first registrations, and 51 when aFirst is 50, so two years can be told apart in one cell. March
// and April carry the variations that differ, a fall and no change for the active members.
QList<TMonth> ClientsYear(int aYear, int aFirst = 10) {
    QList<TMonth> out;
    for (int m = 1; m <= 12; ++m) {
        TMonth r;
        r.StartDate = TDateTime::FromDate(aYear, m, 1);
        // The month ends one millisecond before the next begins. addMonths takes December into
        // January of the next year, so no month needs a case of its own.
        r.EndDate = TDateTime::FromDate(QDate(aYear, m, 1).addMonths(1)).AddMs(-1);
        r.FirstRegistration = aFirst + m;
        r.Registration = m;
        r.StandBy = 2;
        r.StandByRegistration = 1;
        // Gives 1, 2, 0 over and over, so the twelve months add up to 12 cancellations.
        r.Canceled = m % 3;
        r.Active = 100 + m;
        r.ActiveVar = m == 3 ? -3.2 : (m == 4 ? 0 : 1.5);
        r.CanceledVar = m == 3 ? 50 : -10;
        out << r;
    }
    return out;
}

TEST(ClientsHistoryGrid, ThirteenRowsTotalVariationsAndDetails) {
    TViewModelDashboardCenterClientsGraph vm;
    // Attached before the first answer, so it watches the model through every reset and change of
    // view. In fatal mode a broken model rule stops the run at once.
    QAbstractItemModelTester tester(vm.Grid(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.Grid()->RowCount(), 0) << "nothing before a load";
    // The year passed is the chosen one, and the last argument asks for a comparison. All of 2025
    // has to lie before today, because later months are left out and fewer than 13 rows would
    // remain.
    vm.SetAnswer(ClientsYear(2025), 2025, false);
    vm.Grid()->FetchAll();
    ASSERT_EQ(vm.Grid()->rowCount(), 13);
    EXPECT_EQ(vm.Cell(12, 0), R::TotalLabel);
    // The total: sums in grey of first and re-registrations, ends of suspension, cancellations; no suspended nor active.
    int first = 0, cancelled = 0;
    // Worked out from the same months: first registrations are 12 times 10 plus 1 to 12, which is
    // 198, and cancellations come to 12.
    for (const TMonth& m : ClientsYear(2025)) {
        first += m.FirstRegistration;
        cancelled += m.Canceled;
    }
    EXPECT_EQ(vm.Cell(12, 1), R::GreyValue(TViewModelDashboardCenterClientsGraph::CountText(first)));
    EXPECT_EQ(vm.Cell(12, 5), R::GreyValue(TViewModelDashboardCenterClientsGraph::CountText(cancelled)));
    // Suspended and active members are states at a month's end, so adding twelve of them would
    // count the same people again; their total cells stay empty.
    EXPECT_TRUE(vm.Cell(12, 3).isEmpty());
    EXPECT_TRUE(vm.Cell(12, 6).isEmpty());
    // View "Ativos": March shows −3.2 red falling; April unchanged; cancellations plain links.
    EXPECT_TRUE(vm.Cell(2, 6).contains(QStringLiteral("DownRed")));
    EXPECT_TRUE(vm.Cell(2, 6).contains(QStringLiteral("#C70039")));
    EXPECT_TRUE(vm.Cell(3, 6).contains(QStringLiteral("Equal")));
    EXPECT_FALSE(vm.Cell(2, 5).contains(QStringLiteral("<IMG")));
    // "Cancelamentos": a rise is red, a fall green; the active column then plain.
    vm.SetView(TSelectViewDashboardClients::tsvdcCanceled);
    EXPECT_TRUE(vm.Cell(2, 5).contains(QStringLiteral("UpRed")));
    // January's cancellations changed by -10 and March's by 50, and here a fall is the good
    // direction.
    EXPECT_TRUE(vm.Cell(0, 5).contains(QStringLiteral("DownGreen")));
    EXPECT_FALSE(vm.Cell(2, 6).contains(QStringLiteral("<IMG")));
    EXPECT_EQ(vm.Grid()->rowCount(), 13) << "a view keeps the rows";
    // Month names and the chart's labels.
    EXPECT_EQ(vm.Cell(0, 0), QStringLiteral("janeiro"));
    EXPECT_EQ(vm.ChartLabels().at(1), QStringLiteral("FEV"));
    // The labels cover the months alone; the total has a row in the grid but no point in the
    // chart.
    EXPECT_EQ(vm.ChartLabels().size(), 12);
    EXPECT_EQ(vm.ChartLabels().first(), vm.ChartLabels().first().toUpper());

    // The detail per column; "Mês" and the total open nothing.
    TFrameFilterParams filter, out;
    filter.ClubId = 4;
    const int filters[] = {0, 1, 8, 9, 2, 3};
    for (int c = 1; c <= 6; ++c) {
        // Row 4 is May, as rows count from 0. DetailOf answers whether the cell opens anything and
        // fills out with the month's own limits, while the club comes from the filter passed in.
        ASSERT_TRUE(vm.DetailOf(4, c, filter, out)) << c;
        EXPECT_EQ(out.MemberStatusFilter, filters[c - 1]);
        EXPECT_EQ(out.StartDate, TDateTime::FromDate(2025, 5, 1));
        // Just the date is compared, since the end carries the last millisecond of the day as its
        // time.
        EXPECT_EQ(out.EndDate.Date(), QDate(2025, 5, 31));
        EXPECT_EQ(out.ClubId, 4);
        EXPECT_EQ(out.Grouping, 0);
    }
    EXPECT_FALSE(vm.DetailOf(4, 0, filter, out));
    EXPECT_FALSE(vm.DetailOf(12, 1, filter, out));
    // A row beyond the grid is refused like the total, so an outdated row number cannot read past
    // the months.
    EXPECT_FALSE(vm.DetailOf(40, 1, filter, out));
}

TEST(ClientsHistoryGrid, ComparisonPairsAMissingMonthAndShortAnswers) {
    TViewModelDashboardCenterClientsGraph vm;
    // The earlier year without March, the answer in any order: split by year against the chosen one.
    QList<TMonth> earlier = ClientsYear(2024, 50);
    earlier.removeAt(2);
    QList<TMonth> answer = earlier;
    // The earlier year is put first on purpose, so the view model has to split the months by their
    // year and cannot rely on their order.
    answer << ClientsYear(2025);
    vm.SetAnswer(answer, 2025, true);
    vm.Grid()->FetchAll();
    ASSERT_EQ(vm.Grid()->rowCount(), 13);
    EXPECT_EQ(vm.Rows().first().StartDate.Year(), 2025);
    const QString jan = vm.Cell(0, 1);
    // Both figures can be traced: 50 + 1 for January 2024 and 10 + 1 for January 2025, the earlier
    // one first in the pair.
    EXPECT_EQ(jan, R::ComparisonPair(QStringLiteral("51"), TSysVarSettingsVantor::GetInstance().GridLinkColor(),
                                     TViewModelDashboardCenterClientsGraph::CountText(11)));
    EXPECT_EQ(vm.Cell(2, 1), R::ComparisonPair(QString(), TSysVarSettingsVantor::GetInstance().GridLinkColor(),
                                               TViewModelDashboardCenterClientsGraph::CountText(13)))
        << "no March a year earlier: only its own figure";
    EXPECT_TRUE(vm.Cell(12, 1).startsWith(QStringLiteral("<a href=\"\">")));
    EXPECT_TRUE(vm.Cell(12, 6).isEmpty());
    const QList<double> grey = vm.ChartValues(true);
    // The grey line keeps twelve values although the earlier year has eleven months: the missing
    // March becomes 0 and holds its place, so later months stay above their labels. January is 100
    // + 1.
    ASSERT_EQ(grey.size(), 12);
    EXPECT_DOUBLE_EQ(grey[0], 101);
    EXPECT_DOUBLE_EQ(grey[2], 0);

    // An answer shorter than expected: an empty grid, no range error.
    vm.SetAnswer({}, 2025, true);
    EXPECT_EQ(vm.Grid()->RowCount(), 0);
    // One month of 2024 is left, and without any month of 2025 there is nothing to pair it with,
    // so neither a row nor a total appears.
    vm.SetAnswer(earlier.mid(0, 1), 2025, true);
    EXPECT_EQ(vm.Grid()->RowCount(), 0) << "none of the chosen year";
    EXPECT_TRUE(vm.ChartValues(false).isEmpty());
}

// The months still to come are left out of the grid, its total and the chart,
// with and without the comparison: no month after today reads 0 or -100%.
TEST(ClientsHistoryGrid, MonthsAfterTodayAreLeftOut) {
    TViewModelDashboardCenterClientsGraph vm;
    QList<TMonth> year = ClientsYear(2026);
    // Index 2 is March, so March to December get the zeros and -100 percent expected of months
    // that have not come yet. The answer still holds all twelve, and leaving them out is the view
    // model's work.
    for (int m = 2; m < 12; ++m) {
        year[m].Active = 0;
        year[m].ActiveVar = -100;
    }
    struct TCase {
        QDate Today;
        int Months;
    } cases[] = {{QDate(2026, 2, 28), 2}, {QDate(2026, 3, 1), 3}, {QDate(2025, 12, 31), 0}, {QDate(2027, 1, 1), 12}};
    // The current month counts from its first day: 28 February gives 2 months and 1 March gives 3.
    // A day before the year gives none, and a day after it gives all twelve.
    for (const TCase& c : cases) {
        // The clock is set for the whole program and its function refers to c, so it is valid just
        // for this turn of the loop; the next turn replaces it. Ten in the morning is used so that
        // today is not a bare midnight.
        TDateTime::SetClock([&c] { return TDateTime::FromDate(c.Today).AddMs(10 * 3600 * 1000); });
        for (const bool compare : {false, true}) {
            QList<TMonth> answer = year;
            if (compare) answer << ClientsYear(2025);
            vm.SetAnswer(answer, 2026, compare);
            vm.Grid()->FetchAll();
            SCOPED_TRACE(c.Today.toString(Qt::ISODate).toStdString() + (compare ? " comparing" : ""));
            // The total adds one row, but not when there are no months to total.
            EXPECT_EQ(vm.Grid()->rowCount(), c.Months ? c.Months + 1 : 0);
            EXPECT_EQ(vm.ChartLabels().size(), c.Months);
            EXPECT_EQ(vm.ChartValues(false).size(), c.Months);
            if (compare) {
                // The year before is cut to the same months although it is complete, so both lines
                // have the same number of points.
                EXPECT_EQ(vm.ChartValues(true).size(), c.Months);
            }
            // With no months the index below would be -1 and there would be no last row to read.
            if (c.Months == 0) continue;
            EXPECT_EQ(vm.Rows().at(c.Months - 1).StartDate, TDateTime::FromDate(2026, c.Months, 1));
            int first = 0;
            for (int m = 0; m < c.Months; ++m) first += year[m].FirstRegistration;
            EXPECT_EQ(vm.Rows().last().FirstRegistration, first) << "the total adds the months shown";
        }
    }
    // Puts the real clock back. Left in place, the function would refer to a loop variable that is
    // gone, and later tests would read the date through it.
    TDateTime::SetClock({});
}

// The entries a lookup lists once its button opened it (the button is left searching).
QStringList PickerTexts(TFrameSmallSearchForPopup* aList, TFrameSearchWithButtonAndPopup* aButton) {
    // The rows are there only after the click's task has finished, so the wait has to come before
    // they are read.
    aButton->btnObjctId->click();
    EXPECT_TRUE(FrameworkTest::WaitForTasks());
    QStringList out;
    for (const TLookupRow& r : aList->Rows().Rows)
        if (r.Kind == TLookupRow::TKind::Entry) out << r.Text;
    aButton->EndSearch();
    return out;
}

// Opens a lookup as its button does and clicks the row of that text.
void Pick(TFrameSearchWithButtonAndPopup* aButton, TFrameSmallSearchForPopup* aList, const QString& aText) {
    // Clicking the button starts the search and fills the list, so PickRow acts as a user's click
    // on a row would. A failed assertion here leaves this helper alone and the calling test goes
    // on, so callers check the resulting caption themselves.
    aButton->btnObjctId->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    const auto& rows = aList->Rows().Rows;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Kind == TLookupRow::TKind::Entry && rows[i].Text == aText) {
            aList->PickRow(int(i));
            // Leaves at once, because the pick may change the list that rows still refers to.
            return;
        }
    FAIL() << "no row " << aText.toStdString();
}

// Opens the clients tab inside a real centre and keeps each record that one of its figures would
// open, so the tests can compare both the figures and their lists.
class ClientsTab : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowFrameDashboardCenterClientsMemberStatusDetails = [this](const TFrameFilterParams& p) { FOpened << p; };
        FHost.DashboardCenter = callbacks;
        // An empty function is given, so a change of title has something to call and does nothing.
        FHost.SetTitle = [](const QString&) {};
    }
    void TearDown() override {
        // The centre goes first, while the server side set up by the base class is still there.
        // Its callbacks also write to FOpened, which is destroyed before FCentre if the centre is
        // left to the fixture's destructor.
        FCentre.reset();
        TDashboardsStandIn::TearDown();
    }
    TFrameDashboardCenterClients* OpenTab() {
        FCentre = MakeCentre(FHost, int(TTabsDashboardCenter::tdClientsV2));
        if (!FCentre) return nullptr;
        auto* tab = qobject_cast<TFrameDashboardCenterClients*>(FCentre->TabFrame(TTabsDashboardCenter::tdClientsV2));
        EXPECT_NE(tab, nullptr);
        if (tab) {
            // The tab and its history graph load separately, so both have to be finished; waiting
            // for the tab alone could leave the graph's figures half way.
            EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoading() && !tab->FFrameDashboardCenterClientsGraph->IsLoadingData(); }, 60000));
        }
        return tab;
    }
    TScreenHost FHost;
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    QList<TFrameFilterParams> FOpened;
};

TEST_F(ClientsTab, FirstLoadShowsTheServersFiguresAndTheFiguresOpenTheirLists) {
    TFrameDashboardCenterClients* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const TFrameFilterParams& p = tab->FilterParams();
    EXPECT_EQ(p.ClubId, int(s.ClubId()));
    EXPECT_EQ(p.SaleManId, -9999999);
    EXPECT_EQ(p.TrainerId, -9999999);
    EXPECT_EQ(p.NutrioId, -9999999);
    EXPECT_TRUE(p.TagNames.isEmpty());
    EXPECT_EQ(p.TagOperator, 1);
    EXPECT_FALSE(p.TagExclude);
    EXPECT_EQ(tab->btnStaff()->btnObjctId->text(), QStringLiteral("Todos"));
    EXPECT_EQ(tab->btnTags()->btnObjctId->text(), QStringLiteral("Incluir as etiquetas"));

    TDBClientDashBoard c;
    const qint32 company = qint32(s.CompanyId());
    // The same question is put to the server directly, so the tiles are compared with its answer
    // and not with fixed numbers. The three -9999999 leave the staff filters open, followed by the
    // tags, their operator and whether they exclude.
    const auto d = c.DashboardActiveMember2(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    ASSERT_TRUE(d);
    EXPECT_EQ(tab->frmHeaderResumeActive->ValueText(), QString::number(d->TotalActiveMembers()));
    EXPECT_EQ(tab->frmHeaderResumeSuspend->ValueText(), QString::number(d->StandByMembers()));
    EXPECT_EQ(tab->frmHeaderResumeCanceled->ValueText(), QString::number(d->CanceledMembers()));
    EXPECT_EQ(tab->frmHeaderResumeCustomersByPlan->ValueText(), QStringLiteral("Clientes por Plano"));
    // The detail's rows put a blank after the number, so the expected text has one too.
    EXPECT_EQ(tab->frmHeaderDetailActive->RowValue(F::msfUnpaidActiveMembers), QStringLiteral("%1 ").arg(d->UnpaidActiveMembers()));
    // The warning depends on the count: it shows from one unpaid member on and stays away at zero.
    EXPECT_EQ(tab->frmHeaderDetailActive->WarningShown(F::msfUnpaidActiveMembers), d->UnpaidActiveMembers() > 0);
    EXPECT_EQ(tab->frmHeaderDetailActive->RowValue(F::msfLowActiveMembers), QStringLiteral("%1 ").arg(d->LowActiveMembers()));
    // Without active members the comparisons above could pass as zeros on both sides.
    EXPECT_GT(d->TotalActiveMembers(), 0);

    // The panels drew the server's lists.
    const auto ages = c.GetMemberAgeGroupDashboard(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    int total = 0;
    for (const auto* a : *ages) total += a->Total();
    int shown = 0;
    // Visible is added as 0 or 1, which counts the segments drawn: all five when anyone is
    // counted, even if a group is empty, and none when the total is zero.
    for (int i = 0; i < TDonutSegments::Count; ++i) shown += tab->FFrameDashboardCenterClientsAgeGroup->Donut()->Segments().Segment(i).Visible;
    EXPECT_EQ(shown, total > 0 ? 5 : 0);
    const auto genders = c.GetMemberGenderDashboard(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    EXPECT_EQ(tab->FFrameDashboardCenterClientsGender->CountText(1), QStringLiteral("(%1)").arg(genders->At(1)->Total()));
    const auto retention = c.GetMemberRetentionDashboard(company, p.ClubId, -9999999, -9999999, -9999999, QString(), 1, false);
    // A build without the charts module has no chart here, so its bars are compared only when
    // there is one.
    if (tab->FFrameDashboardCenterClientsRetention->Chart()->Chart()) {
        const TBarPlot drawn = tab->FFrameDashboardCenterClientsRetention->Chart()->Chart()->Drawn();
        // Sizes are asserted before the values are read, since front and the index below would be
        // invalid on an empty or shorter series.
        ASSERT_EQ(drawn.Series.size(), 1u);
        ASSERT_EQ(drawn.Series.front().Values.size(), retention->Count());
        for (int i = 0; i < retention->Count(); ++i) EXPECT_DOUBLE_EQ(drawn.Series.front().Values[i], retention->At(i)->Total());
    }
    // The history: the current year's months so far and the total.
    auto* graph = tab->FFrameDashboardCenterClientsGraph;
    EXPECT_EQ(graph->spbYear()->value(), TestNow().Year());
    const int months = TestNow().Month();
    // The graph stops at the current month, so in March there are three months and the total, four
    // rows.
    EXPECT_EQ(graph->ViewModel()->Grid()->RowCount(), months + 1);

    // What the figures open.
    tab->frmHeaderResumeSuspend->btnMore()->click();
    ASSERT_EQ(FOpened.size(), 1);
    EXPECT_EQ(FOpened.back().MemberStatusFilter, 8);
    // The tile's list starts 240 months back, taken to 1 January of that year, so 20 years are
    // subtracted from the current one.
    EXPECT_EQ(FOpened.back().StartDate, TDateTime::FromDate(TestNow().Year() - 20, 1, 1));
    tab->frmHeaderDetailActive->Row(F::msfLowActiveMembers)->click();
    ASSERT_EQ(FOpened.size(), 2);
    EXPECT_EQ(FOpened.back().MemberStatusFilter, 18);
    EXPECT_EQ(FOpened.back().ClubId, p.ClubId);
    // The bar is given by its position from 0, so bar 2 opens retention group 3. ChooseGroup
    // further down takes the group's own number instead.
    tab->FFrameDashboardCenterClientsRetention->Serie1Click(2);
    ASSERT_EQ(FOpened.size(), 3);
    EXPECT_EQ(FOpened.back().DebRetentionGroupId, 3);
    EXPECT_EQ(FOpened.back().MemberStatusFilter, 15);
    tab->FFrameDashboardCenterClientsDebtorByTime->ChooseGroup(4);
    ASSERT_EQ(FOpened.size(), 4);
    EXPECT_EQ(FOpened.back().DebtGroupId, 4);
    EXPECT_EQ(FOpened.back().MemberStatusFilter, 14);
    tab->FFrameDashboardCenterClientsGender->btnMore()->click();
    ASSERT_EQ(FOpened.size(), 5);
    EXPECT_EQ(FOpened.back().Grouping, 9);
    // Row 0 is January, so the list has to start on the first day of the current year.
    graph->grdData()->ClickLink(0, QStringLiteral("CanceledLink"));
    ASSERT_EQ(FOpened.size(), 6);
    EXPECT_EQ(FOpened.back().MemberStatusFilter, 2);
    EXPECT_EQ(FOpened.back().StartDate, TDateTime::FromDate(TestNow().Year(), 1, 1));
    // The months fill rows 0 to months - 1, so this index is the total's row, and the number of
    // opened records must not grow.
    graph->grdData()->ClickLink(months, QStringLiteral("CanceledLink"));
    EXPECT_EQ(FOpened.size(), 6) << "the total is not clickable";

    // The tiles' and panels' help shows over the page.
    tab->frmHeaderResumeActive->rcInfo()->click();
    EXPECT_TRUE(PopupText(*tab, TPopup::Help).contains(QStringLiteral("Regularizados")));
    EXPECT_TRUE(PopupText(*tab, TPopup::Help).contains(QStringLiteral("#232B31")));
    tab->FFrameDashboardCenterClientsDebtorByTime->rcInfo()->click();
    EXPECT_TRUE(PopupText(*tab, TPopup::Help).contains(QStringLiteral("mais de 4 meses")));
}

// The drawer's lookups as a user uses them: a pick changes the button, the
// figures wait for "Ver resultados", which loads with the pick.
TEST_F(ClientsTab, StaffAndTagPicksReachTheRecordOnlyWithVerResultados) {
    TFrameDashboardCenterClients* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // A copy, not a reference, since it is compared with the tab's record after the picks; a
    // reference would compare the record with itself.
    const TFrameFilterParams before = tab->FilterParams();
    const int trainer = int(Id(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {QStringLiteral("Bruno Treinador")}));
    tab->btnFilter()->click();
    EXPECT_EQ(PickerTexts(tab->TagsList(), tab->btnTags()), (QStringList{QStringLiteral("Incluir as etiquetas"), QStringLiteral("Excluir as etiquetas")}));
    const QStringList staff = PickerTexts(tab->StaffList(), tab->btnStaff());
    EXPECT_EQ(staff.value(0), QStringLiteral("Todos"));
    // The list writes the role as "P - " before the name, while the button shows the same person
    // as "(P) " once picked, so the two texts are checked apart.
    EXPECT_TRUE(staff.contains(QStringLiteral("P - Bruno Treinador"))) << staff.join(QLatin1Char('|')).toStdString();
    Pick(tab->btnStaff(), tab->StaffList(), QStringLiteral("P - Bruno Treinador"));
    Pick(tab->btnTags(), tab->TagsList(), QStringLiteral("Excluir as etiquetas"));
    EXPECT_FALSE(tab->btnStaff()->IsSearching());
    EXPECT_EQ(tab->btnStaff()->btnObjctId->text(), QStringLiteral("(P) Bruno Treinador"));
    EXPECT_EQ(tab->btnTags()->btnObjctId->text(), QStringLiteral("Excluir as etiquetas"));
    EXPECT_EQ(tab->FilterParams(), before) << "no figure changes before \"Ver resultados\"";
    // This click takes the picks into the record and starts the load, and the wait covers both the
    // tab and the graph because each asks the server again.
    tab->mtvFilter()->btnResults()->click();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoading() && !tab->FFrameDashboardCenterClientsGraph->IsLoadingData(); }, 60000));
    const TFrameFilterParams& p = tab->FilterParams();
    EXPECT_EQ(p.TrainerId, trainer);
    EXPECT_EQ(p.TrainerName, QStringLiteral("(P) Bruno Treinador"));
    EXPECT_EQ(p.SaleManId, -9999999);
    EXPECT_EQ(p.NutrioId, -9999999);
    EXPECT_TRUE(p.TagExclude);
    EXPECT_TRUE(p.TagNames.isEmpty());
    TDBClientDashBoard c;
    // The trainer is the second of the three staff filters, and the last argument now excludes.
    // The tile must equal this answer, which shows that both picks reached the server and not just
    // the buttons.
    const auto d = c.DashboardActiveMember2(qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), p.ClubId, -9999999, trainer, -9999999,
                                            QString(), 1, true);
    EXPECT_EQ(tab->frmHeaderResumeActive->ValueText(), QString::number(d->TotalActiveMembers()));
    // "Todos" again: no staff filter, the name without a letter.
    tab->btnFilter()->click();
    Pick(tab->btnStaff(), tab->StaffList(), QStringLiteral("Todos"));
    EXPECT_EQ(tab->btnStaff()->btnObjctId->text(), QStringLiteral("Todos"));
    tab->mtvFilter()->btnResults()->click();
    // The tab's own load is enough here, as no figure of the graph is read afterwards.
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoading(); }, 60000));
    EXPECT_EQ(tab->FilterParams().TrainerId, -9999999);
    EXPECT_EQ(tab->FilterParams().TrainerName, QString());
}

// The walk of a new member: made with a plan through the editor's save, it
// is "Pendente" in its header and not counted active; once its first quota
// is paid at the till it is "Ativo" in the header and on the tab.
TEST_F(ClientsTab, ANewMemberWithAPlanIsActiveOnceItsFirstQuotaIsPaid) {
    TFrameDashboardCenterClients* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The number before the member exists. The test compares with it and not with a fixed count,
    // so it does not depend on how many members the database holds.
    const int before = tab->frmHeaderResumeActive->ValueText().toInt();
    // Loads again with unchanged filters by going through the drawer as a user would. It returns
    // whether both loads finished in time, so the caller can stop before reading old figures.
    auto reload = [tab] {
        tab->btnFilter()->click();
        tab->mtvFilter()->btnResults()->click();
        return WaitUntil([tab] { return !tab->IsLoading() && !tab->FFrameDashboardCenterClientsGraph->IsLoadingData(); }, 60000);
    };

    const qint64 member =
        MemberStateTest::NewMember(QStringLiteral("Nova Sócia Do Painel"), Id(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'LIVRE-1'")));
    // A result of zero or less means that the member was not made, and the steps below would then
    // work on no one.
    ASSERT_GT(member, 0);

    // Opens a new editor on each call, so the state is read from the server again and not from a
    // screen opened before the payment. The record passed carries the id alone, and the editor
    // loads the rest.
    auto header = [&] {
        TMember record;
        record.SetId(member);
        TScreenArgs args;
        args.SetRecord(&record);
        auto* e = OpenScreen<TFrameMemberCRUD>("TFrameMemberCRUD", TScreenHost{}, args, QSize(1366, 768));
        // If the editor does not open, e is null: the check fails without touching it, and the
        // caption comes back empty.
        EXPECT_TRUE(e && WaitUntil([e] { return !e->IsLoadingData(); }, 20000) && WaitForTasks());
        return e ? e->frmHeaderEntity()->StateCaption() : QString();
    };
    EXPECT_EQ(header(), QStringLiteral("Pendente"));
    ASSERT_TRUE(reload());
    // A pending member must not change the count, so this has to be read before the payment;
    // afterwards the difference could not be traced to the quota.
    EXPECT_EQ(tab->frmHeaderResumeActive->ValueText().toInt(), before);

    // The first quota, paid in full at the first club's till.
    ASSERT_GT(MemberStateTest::PayFirstQuota(member, QStringLiteral("Nova Sócia Do Painel"), QStringLiteral("{00000000-0000-4000-8000-000000991147}"), &Scalar), 0);

    EXPECT_EQ(header(), QStringLiteral("Ativo"));
    ASSERT_TRUE(reload());
    // Exactly one more: the payment made this member active and nothing else changed in between.
    EXPECT_EQ(tab->frmHeaderResumeActive->ValueText().toInt(), before + 1);
}

// The history's chart holds the eight series of the views and years; only
// the chosen view's line is shown, with its grey one when comparing; the
// view picker changes it without a server call.
TEST_F(ClientsTab, TheHistoryChartShowsTheChosenViewsSeries) {
    TFrameDashboardCenterClients* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    auto* graph = tab->FFrameDashboardCenterClientsGraph;
    // Without a chart there are no series to read, and going on would use a null pointer.
    if (!graph->Chart()) GTEST_SKIP() << "no charts module in this build";
    const QList<QAbstractSeries*> series = graph->Chart()->View()->chart()->series();
    QStringList names;
    for (QAbstractSeries* s : series) names << s->name();
    // Two series carry the same display name, so a name does not identify a line. The checks below
    // go by the object name instead, such as srActive.
    EXPECT_EQ(names, (QStringList{QStringLiteral("(Re)Inscrições"), QStringLiteral("Suspensos"), QStringLiteral("Cancelados"),
                                  QStringLiteral("Ativos Homologo"), QStringLiteral("(Re)Inscrições Homologos"), QStringLiteral("Suspensos Homologos"),
                                  QStringLiteral("Cacelados Homologo"), QStringLiteral("Ativos Homologo")}));
    // Collected again on each call and in the order of the series, so the grey line comes after
    // the view's own line in the expected lists.
    const auto shown = [&] {
        QStringList out;
        for (QAbstractSeries* s : series)
            if (s->isVisible()) out << s->objectName();
        return out;
    };
    // Finds a series by its object name and returns its points, or an empty list if there is none.
    // The cast is unchecked, so the name must belong to a line or another point series.
    const auto points = [&](const char* aName) {
        for (QAbstractSeries* s : series)
            if (s->objectName() == QLatin1String(aName)) return QList<QPointF>(static_cast<QXYSeries*>(s)->points());
        return QList<QPointF>();
    };
    EXPECT_EQ(shown(), QStringList{QStringLiteral("srActive")}) << "first load: the active members, no comparison";
    // The year so far: no point for a month still to come.
    const int months = TestNow().Month();
    const QList<double> active = graph->ViewModel()->ChartValues(TSelectViewDashboardClients::tsvdcActive, false);
    ASSERT_EQ(active.size(), months);
    // The sizes are asserted first, since the loop reads both lists by the same index.
    ASSERT_EQ(points("srActive").size(), months);
    for (int i = 0; i < months; ++i) EXPECT_DOUBLE_EQ(points("srActive")[i].y(), active[i]);

    // The picker lists the four views; "Cancelamentos" redraws from the same answer.
    EXPECT_EQ(PickerTexts(graph->ViewList(), graph->btnView()),
              (QStringList{QStringLiteral("(Re) + Inscritos"), QStringLiteral("Suspensos"), QStringLiteral("Cancelamentos"), QStringLiteral("Ativos")}));
    Pick(graph->btnView(), graph->ViewList(), QStringLiteral("Cancelamentos"));
    // Checked right after the pick and without waiting, so a load started by the change of view
    // would be caught.
    EXPECT_FALSE(graph->IsLoadingData()) << "a view needs no server call";
    EXPECT_EQ(graph->btnView()->btnObjctId->text(), QStringLiteral("Cancelamentos"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("srCanceled")});
    const QList<double> canceled = graph->ViewModel()->ChartValues(TSelectViewDashboardClients::tsvdcCanceled, false);
    ASSERT_EQ(points("srCanceled").size(), months);
    for (int i = 0; i < months; ++i) EXPECT_DOUBLE_EQ(points("srCanceled")[i].y(), canceled[i]);

    // Comparing: the grey line of the year before joins it.
    graph->btnHomologYear()->click();
    // Unlike a change of view, comparing needs the months of the year before, so the graph loads
    // again and the test has to wait.
    ASSERT_TRUE(WaitUntil([graph] { return !graph->IsLoadingData(); }, 60000));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("srCanceled"), QStringLiteral("srCanceledHomolog")}));
    const QList<double> earlier = graph->ViewModel()->ChartValues(TSelectViewDashboardClients::tsvdcCanceled, true);
    // The earlier year is cut to the same months as the current one, so its line does not run on
    // beyond the other.
    ASSERT_EQ(points("srCanceledHomolog").size(), months);
    for (int i = 0; i < months; ++i) EXPECT_DOUBLE_EQ(points("srCanceledHomolog")[i].y(), earlier[i]);
}

TEST_F(ClientsTab, ATileShowsZeroBeforeALoadAndTheAverageStayOpensNothing) {
    // The tile is built without the centre and with a callback of its own, so nothing loads and
    // the 0 is what it shows before it is given a figure.
    TFrameDashboardCenterClientsHeader active(nullptr, [this](const TFrameFilterParams& p) { FOpened << p; }, TFrameFilterParams(),
                                              TFramesResumeHeaderDashboardClients::tfrhdcActive);
    EXPECT_EQ(active.ValueText(), QStringLiteral("0"));
    active.RefreshFrame(TFrameFilterParams(), 42);
    EXPECT_EQ(active.ValueText(), QStringLiteral("42"));
    active.rcInfo()->click();
    EXPECT_TRUE(PopupText(active, TPopup::Help).contains(QStringLiteral("QEN ACADEMY")));
    TFrameDashboardCenterClientsHeader stay(nullptr, [this](const TFrameFilterParams& p) { FOpened << p; }, TFrameFilterParams(),
                                            TFramesResumeHeaderDashboardClients::tfrhdcAverageStay);
    stay.RefreshFrame(TFrameFilterParams(), 7);
    // This tile shows its caption where the others show a number, so the 7 passed to it must not
    // appear.
    EXPECT_EQ(stay.ValueText(), QStringLiteral("Permanência Média"));
    stay.btnMore()->click();
    // The list is still empty, so the click did not reach the callback; the tile answers with its
    // message instead.
    EXPECT_TRUE(FOpened.isEmpty());
    EXPECT_EQ(PopupText(stay, TPopup::Info), QStringLiteral("BREVEMENTE DISPONIVEL"));
    // An empty callback will do, because no row is clicked here and only the values are read.
    TFrameDashboardCenterClientsHeaderDetail detail(nullptr, {}, TFrameFilterParams());
    EXPECT_EQ(detail.RowValue(F::msfPaidActiveMembers), QStringLiteral("0"));
    TViewModelDashboardCenterClients::TCounts n;
    // One count is raised and the rest stay at zero, so the warning has to belong to its own row
    // and not to the frame as a whole.
    n.Unpaid = 1;
    detail.RefreshFrame(TFrameFilterParams(), n);
    EXPECT_TRUE(detail.WarningShown(F::msfUnpaidActiveMembers));
    EXPECT_FALSE(detail.WarningShown(F::msfActiveMembersWithoutAgreem));
}

}  // namespace
