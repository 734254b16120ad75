// The leads dashboard: its pure rules (period, rates, records of every
// figure, slices and legends, the stage chart's step and labels, the
// summaries' count links and drill-down), the leads list's cells, order and
// group ticks headless, every figure against the rows of the list for the
// same record on the stand-in, and the flows a user clicks through: tab, bar,
// list, status change, salesman change, summary, links.

#include "DB.Schema.h"
#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.Prospec.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Dashboard.Leads.Rules.h"
#include "Dashboard.Sales.Rules.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Frame.DashboardCenter.Prospects.CVRResume.h"
#include "Frame.DashboardCenter.Prospects.DetailsV2.h"
#include "Frame.DashboardCenter.ProspectsV2.h"
#include "Frame.DonutChart.h"
#include "Frame.ProspecChangeStatusAndStage.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace {

using namespace DashboardsTest;
namespace LR = LeadsDashboardRules;
using TLeadsVM = TViewModelDashboardCenterProspectsDetailsV2;
constexpr int kLeadsAll = -9999999;

// ---------------------------------------------------------------- rules

TEST(LeadsDashboardRules, PeriodAndRates) {
    // The 18:00 matters: two lines down the start is 18:00 and the end is midnight of the same
    // day. A rule that compared full times instead of days would refuse that period.
    const TDateTime d = TDateTime::EncodeDateTime(2026, 3, 10, 18, 0);
    EXPECT_EQ(LR::PeriodRefusal(d.AddDays(1), d), QStringLiteral("O período selecionado não é válido."));
    EXPECT_TRUE(LR::PeriodRefusal(d, d.DatePart()).isEmpty()) << "equal days load, whatever the hours";
    EXPECT_TRUE(LR::PeriodRefusal(d.AddDays(-1), d).isEmpty());
    // Halves to even, as the tile, the grid and the summaries show them.
    const std::pair<double, int> rates[] = {{12.5, 12}, {13.5, 14}, {33.5, 34}, {32.5, 32}, {28.5714, 29}, {0, 0}, {99.5, 100}};
    // The halves tell the rounding rules apart: rounding halves up would show 12.5 as 13 and 32.5
    // as 33, while halves to even give 12 and 32. 13.5 and 33.5 go up under both rules.
    for (const auto& [rate, shown] : rates) EXPECT_EQ(LR::RoundRate(rate), shown) << rate;
    EXPECT_EQ(LR::GlobalCVRTitle(12.5), QStringLiteral("CVR: 12%"));
    EXPECT_EQ(LR::GlobalCVRTitle(13.5), QStringLiteral("CVR: 14%"));
    EXPECT_EQ(LR::RateText(33.5), QStringLiteral("34 %"));
    EXPECT_EQ(LR::RateText(32.5), QStringLiteral("32 %"));
    // With no leads at all the total is zero, so the rate must come back as 0 and not as the
    // result of a division by zero.
    EXPECT_DOUBLE_EQ(LR::CVR(0, 0, 0), 0);
    // The arguments are open, won and lost, and the rate is won over all three: 2 of 3 + 2 + 2 = 7
    // gives 28.5714 %.
    EXPECT_NEAR(LR::CVR(3, 2, 2), 28.5714, 1e-3);
    EXPECT_EQ(LR::StaffName(QString()), QStringLiteral("Sem Colaborador"));
}

TEST(LeadsDashboardRules, RecordsOfTheLoadersAndFollowUpTiles) {
    const TDateTime start = TDateTime::FromDate(2025, 2, 1), end = TDateTime::FromDate(2025, 2, 20);
    // The record every loader starts from: period, club id and name, salesman id and name. It is
    // const, so the rules below must return changed copies, and each of them starts from the same
    // input.
    const TFrameFilterParams all = LR::TabRecord(start, end, 3, QStringLiteral("Clube"), kLeadsAll, QStringLiteral("Todos"));
    EXPECT_EQ(all.ProspectStatusRSDesc, QStringLiteral("Todas"));
    EXPECT_EQ(all.ProspectHotLeadId, kLeadsAll);
    const TFrameFilterParams stage = LR::StageRecord(all);
    EXPECT_EQ(stage.ProspectDateId, 1);
    EXPECT_EQ(stage.ProspectDateDesc, QStringLiteral("Data de criação"));
    EXPECT_EQ(stage.ProspectStatusId, 0);
    EXPECT_EQ(LR::ClosedRecord(all).ProspectDateDesc, QStringLiteral("Última alteração"));
    const TFrameFilterParams hot = LR::HotContactsRecord(all);
    EXPECT_EQ(hot.GroupColumnsDashboardProspectDetailId, 5);
    EXPECT_EQ(hot.ProspectStageId, kLeadsAll);

    // "Todos" as salesman: -9999997 as the entity type; "Sem Colaborador" (0) and a salesman: 4.
    const std::pair<int, int> salesmen[] = {{kLeadsAll, -9999997}, {0, 4}, {12, 4}};
    for (const auto& [id, type] : salesmen) {
        const TFrameFilterParams f = LR::FollowUpRecord(LR::TabRecord(start, end, 3, QString(), id, QString()));
        EXPECT_EQ(f.EntityTypeEnum, type) << id;
        EXPECT_EQ(f.EntityId, id);
        EXPECT_EQ(f.EntityRBEntityTypeId, 2);
        EXPECT_TRUE(f.ProspectFollowUp);
        EXPECT_EQ(f.ProspectDateId, 2);
    }
    const TFrameFilterParams f = LR::FollowUpRecord(all);
    // Both tiles derive from the same follow-up record f. They differ in the task status, in the
    // date the tasks are selected by, and in whose period applies: the boxes' for done tasks, one
    // around the current day for open ones.
    const TFrameFilterParams done = LR::FollowUpDoneRecord(f);
    EXPECT_EQ(done.CalendarViewId, 4);
    EXPECT_EQ(done.SelectViewId, 2);
    EXPECT_EQ(done.SelectViewDesc, QStringLiteral("Data da Conclusão"));
    EXPECT_EQ(done.TaskStatusId, 1);
    EXPECT_EQ(done.TaskStatusDesc, QStringLiteral("Concluído"));
    EXPECT_EQ(done.StartDate, start) << "the done tile keeps the boxes' period";
    EXPECT_EQ(done.EndDate, end);
    // The open tile ignores the period of February 2025 in f and reaches one year to each side of
    // the given moment. From 15 July 2026, 09:30, that is 15 July 2025 to 15 July 2027, with the
    // time of day dropped.
    const TFrameFilterParams open = LR::FollowUpOpenRecord(f, TDateTime::EncodeDateTime(2026, 7, 15, 9, 30));
    EXPECT_EQ(open.StartDate, TDateTime::FromDate(2025, 7, 15));
    // One millisecond less than a full day takes the end to the last instant of 15 July 2027, so
    // tasks later on that day still fall inside the period.
    EXPECT_EQ(open.EndDate, TDateTime::FromDate(2027, 7, 15).AddMs(TDateTime::MsPerDay - 1));
    EXPECT_EQ(open.SelectViewId, 0);
    EXPECT_EQ(open.TaskStatusId, 0);
    EXPECT_EQ(open.TaskStatusDesc, QStringLiteral("Aberto"));
}

TEST(LeadsDashboardRules, ClicksOfThePanels) {
    // StageRecord leaves the status at 0, which the click rules below rely on: SourceMoreRecord
    // reads it to choose its grouping.
    const TFrameFilterParams base = LR::StageRecord(LR::TabRecord(TDateTime::FromDate(2025, 1, 1), TDateTime::FromDate(2025, 12, 31), 1,
                                                                 QString(), kLeadsAll, QString()));
    const TFrameFilterParams bar = LR::StageClickRecord(base, 5, QStringLiteral("A Negociar"));
    EXPECT_EQ(bar.GroupColumnsDashboardProspectDetailId, 1);
    EXPECT_EQ(bar.ProspectStageId, 5);
    EXPECT_EQ(bar.ProspectStageDesc, QStringLiteral("A Negociar"));
    EXPECT_EQ(LR::StageClickRecord(base, kLeadsAll, QStringLiteral("Todos")).ProspectStageDesc, QStringLiteral("Todos"));
    // The two closed statuses, 1 for won and 2 for lost. Both switch the date choice to 4, the
    // last change, because base still carries the creation date from StageRecord.
    for (int status : {1, 2}) {
        const TFrameFilterParams c = LR::ClosedClickRecord(base, status);
        EXPECT_EQ(c.ProspectStatusId, status);
        EXPECT_EQ(c.ProspectDateId, 4);
        EXPECT_EQ(c.GroupColumnsDashboardProspectDetailId, 0);
    }
    EXPECT_EQ(LR::SourceMoreRecord(base).GroupColumnsDashboardProspectDetailId, 2) << "open deals: grouped by source";
    TFrameFilterParams lost = base;
    // Only the status differs from base, so the change of grouping from 2 to 3 can come from
    // nothing else.
    lost.ProspectStatusId = 2;
    EXPECT_EQ(LR::SourceMoreRecord(lost).GroupColumnsDashboardProspectDetailId, 3) << "lost deals: by reason of loss";
    EXPECT_EQ(LR::SaleManMoreRecord(base).GroupColumnsDashboardProspectDetailId, 4);
}

TEST(LeadsDashboardRules, SlicesLegendsAndTitles) {
    // 2, 1, 1: 0–50, 50–75, 75–100 in the palette's first three colours.
    const QList<LR::TSlice> s = LR::Slices({{2, QStringLiteral("A")}, {1, QStringLiteral("B")}, {1, QStringLiteral("C")}});
    // Fatal on purpose: the loop below indexes three slices.
    ASSERT_EQ(s.size(), 3);
    const double ends[] = {50, 75, 100};
    // Each slice must begin exactly where the one before it ends, or the ring would show gaps or
    // overlaps. With counts 2, 1, 1 of 4 the ends are 50, 75 and 100.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(s[i].Start, i == 0 ? 0 : ends[i - 1]);
        EXPECT_DOUBLE_EQ(s[i].End, ends[i]);
        EXPECT_EQ(s[i].Color, i);
    }
    EXPECT_EQ(LR::SourcePalette().mid(0, 3), QStringList({QStringLiteral("#2A7B9B"), QStringLiteral("#00BAAD"), QStringLiteral("#57C785")}));
    // Thirds: the last slice still ends at 100.
    const QList<LR::TSlice> thirds = LR::Slices({{1, QString()}, {1, QString()}, {1, QString()}});
    // A third has no exact binary or decimal form, so adding up rounded shares could stop short of
    // 100 and leave the ring open.
    EXPECT_DOUBLE_EQ(thirds.last().End, 100);
    // All zero: no ring, but the legend keeps its lines.
    const QList<LR::TSliceInput> zeros{{0, QStringLiteral("A")}, {0, QStringLiteral("B")}};
    // Slices and LegendLines part ways here: shares of a zero total cannot be computed, so there
    // are no slices, while the legend needs only the titles and counts.
    EXPECT_TRUE(LR::Slices(zeros).isEmpty());
    EXPECT_EQ(LR::LegendLines(zeros).size(), 2);
    // Twelve sources: nine and "Outros" of the other three, in the tenth colour, with their totals' rate.
    QList<LR::TSliceInput> twelve;
    // The counts fall from 12 to 1, so the last three sources hold 3, 2 and 1. Only the very last
    // has a won lead, which therefore shows up in "Outros" only if the won figures are added up
    // along with the counts.
    for (int i = 0; i < 12; ++i) twelve << LR::TSliceInput{12 - i, QStringLiteral("F%1").arg(i), 12 - i, i == 11 ? 1 : 0, 0, i + 1};
    const QList<LR::TSlice> lines = LR::LegendLines(twelve);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.last().Title, QStringLiteral("Outros"));
    EXPECT_EQ(lines.last().Color, 9);
    EXPECT_EQ(lines.last().Count, 3 + 2 + 1);
    EXPECT_EQ(lines.last().Won, 1);
    // The rate of "Outros" comes from its summed figures: 6 open, 1 won and 0 lost give 1 of 7,
    // 14.29 %, shown as 14 %. Averaging the three sources' own rates (0, 0 and 50 %) would give 17
    // %.
    EXPECT_EQ(LR::RateText(LR::CVR(lines.last().Open, lines.last().Won, lines.last().Lost)), QStringLiteral("14 %"));
    // The ring folds the small sources the same way as the legend. The two must agree, because a
    // legend line and its slice are matched by colour index.
    EXPECT_EQ(LR::Slices(twelve).size(), 10);
    EXPECT_EQ(LR::ClosedTitle(4), QStringLiteral("4 Negócios concluídos"));
    // A count of zero is left out of the title instead of being written as "0".
    EXPECT_EQ(LR::ClosedTitle(0), QStringLiteral("Negócios concluídos"));
    EXPECT_EQ(LR::StageTitle(14), QStringLiteral("14 Negócios em aberto"));
    EXPECT_EQ(LR::StageTitle(0), QStringLiteral("Negócios em aberto"));
}

TEST(LeadsDashboardRules, StageStepAndLabels) {
    namespace S = SalesDashboardRules;
    // In the first three pairs the greatest value is a whole number of steps: 12 is four of 3,
    // 1000 is five of 200, 4 is four of 1. With nothing to show (0 or below) the step is 10, so
    // the axis never gets a zero or negative step.
    const std::pair<double, double> steps[] = {{12, 3}, {1000, 200}, {4, 1}, {0, 10}, {-1, 10}};
    for (const auto& [greatest, step] : steps) EXPECT_DOUBLE_EQ(S::AxisStep(greatest), step) << greatest;
    EXPECT_EQ(S::AxisLabel(12500), QStringLiteral("12,5K"));
    EXPECT_EQ(S::AxisLabel(900), QStringLiteral("900"));
    EXPECT_EQ(S::CalloutWidth(20), 32);
    EXPECT_EQ(S::CalloutWidth(30), 38);
}

TEST(LeadsDashboardRules, CountLinksAndDrillDown) {
    // The link's reference is the count itself. The visible text is padded on the left to ten
    // characters: eight blanks and the two digits of 42. Thirteen digits exceed that width and go
    // in whole.
    const QString link = LR::CountLink(42);
    EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=\"42\">"))) << qPrintable(link);
    EXPECT_TRUE(link.contains(QStringLiteral(">        42<"))) << "eight blanks before 42";
    EXPECT_TRUE(LR::CountLink(1234567890123).contains(QStringLiteral(">1234567890123<"))) << "longer counts are not cut";

    TFrameFilterParams kept;
    kept.StartDate = TDateTime::FromDate(2025, 1, 1);
    kept.ProspectStageId = kLeadsAll;
    using K = LR::TResumeKind;
    const TFrameFilterParams none = LR::DrillDownRecord(kept, K::SaleMan, 1, 3, QStringLiteral("C"), kLeadsAll, QStringLiteral("Todos"), 0, QString());
    EXPECT_EQ(none.SaleManId, 0);
    EXPECT_EQ(none.SaleManName, QStringLiteral("Sem Colaborador"));
    EXPECT_EQ(none.ProspectStatusId, 0);
    EXPECT_EQ(none.ProspectDateDesc, QStringLiteral("Data de criação"));
    EXPECT_EQ(none.StartDate, kept.StartDate);
    // On the source summary the row (7, "Website") fills the source, and the salesman comes from
    // the staff filter instead, here 0. Column 2 asks for won leads and so for the last change as
    // the date.
    const TFrameFilterParams won = LR::DrillDownRecord(kept, K::Source, 2, 3, QStringLiteral("C"), 0, QString(), 7, QStringLiteral("Website"));
    EXPECT_EQ(won.ProspectStatusId, 1);
    EXPECT_EQ(won.ProspectDateId, 4);
    EXPECT_EQ(won.ProspectStatusRSId, 7);
    EXPECT_EQ(won.ProspectStatusRSDesc, QStringLiteral("Website"));
    EXPECT_EQ(won.ProspectStatusRCId, kLeadsAll);
    EXPECT_EQ(won.SaleManName, QStringLiteral("Sem Colaborador")) << "the source screen's staff filter";
    EXPECT_EQ(LR::DrillDownRecord(kept, K::Source, 3, 3, QString(), 5, QStringLiteral("Ana"), 7, QString()).ProspectStatusId, 2);
}

// ---------------------------------------------------------------- list cells

TProspecDashboardDetail* LeadsRow(TObjectArena& aArena, int aId, int aStatus, int aStage, int aHotLead, const QString& aName = QString()) {
    // The row is made in the caller's arena and never deleted by the tests, so it must not be used
    // after that arena is gone. An empty name becomes "Lead" and the id, which keeps the rows
    // distinct.
    auto* r = aArena.Make<TProspecDashboardDetail>();
    r->SetId(aId);
    r->SetName(aName.isEmpty() ? QStringLiteral("Lead %1").arg(aId) : aName);
    r->SetProspectStatusId(aStatus);
    r->SetProspectStageId(aStage);
    r->SetHotLeadId(aHotLead);
    return r;
}

TEST(LeadsDetailCells, LinksDatesPicturesAndOutOfRange) {
    EXPECT_TRUE(TLeadsVM::IdLink(123).contains(QStringLiteral(">PRS123<")));
    EXPECT_TRUE(TLeadsVM::IdLink(123).startsWith(QStringLiteral("<a href=\"123\">")));
    // The afternoon hour separates two readings of "overdue". Midnight of today is already 15
    // hours past and still gets the normal colour; one millisecond before it is yesterday and gets
    // the red. The limit is the start of the day, not the current time.
    const TDateTime today = TDateTime::EncodeDateTime(2026, 3, 10, 15, 0);
    const std::pair<TDateTime, const char*> dates[] = {{today.DatePart().AddMs(-1), "#C70039"},
                                                       {today.DatePart().AddDays(-1), "#C70039"},
                                                       {today.DatePart(), "#232B31"},
                                                       {today.DatePart().AddHours(23), "#232B31"},
                                                       {today.AddDays(4), "#232B31"}};
    for (const auto& [date, colour] : dates)
        EXPECT_TRUE(TLeadsVM::NextActionText(date, today).contains(QString::fromLatin1(colour))) << date.Ms();
    // No next action gives an empty cell, not a link around an empty or zero date.
    EXPECT_TRUE(TLeadsVM::NextActionText(TDateTime(), today).isEmpty());
    EXPECT_TRUE(TLeadsVM::NextActionText(today, today).endsWith(QStringLiteral("10-03-2026  </font></a>")));
    EXPECT_TRUE(TLeadsVM::HotLeadTag(2).startsWith(QStringLiteral("<IMG src=\"hlHot\"><z>")));
    // Ratings outside the known ones, above or below, give no tag at all, so a stray stored value
    // cannot put a reference to a picture that does not exist in the cell.
    EXPECT_TRUE(TLeadsVM::HotLeadTag(4).isEmpty());
    EXPECT_TRUE(TLeadsVM::HotLeadTag(-1).isEmpty());
    // The status is looked at before the stage: a won lead shows "Ganho" although its stage is 3,
    // and only an open lead (status 0) shows its stage. An unknown status or stage gives an empty
    // text.
    EXPECT_EQ(TLeadsVM::StageTag(1, 3), QStringLiteral("<IMG src=\"psWin\"><z>Ganho</z>"));
    EXPECT_EQ(TLeadsVM::StageTag(2, 0), QStringLiteral("<IMG src=\"psLost\"><z>Perdido</z>"));
    EXPECT_EQ(TLeadsVM::StageTag(0, 5), QStringLiteral("<IMG src=\"psgNegotiating\"><z>A Negociar</z>"));
    EXPECT_TRUE(TLeadsVM::StageTag(3, 0).isEmpty());
    EXPECT_TRUE(TLeadsVM::StageTag(0, 7).isEmpty());
    EXPECT_EQ(TLeadsVM::PictureNames().size(), 13);
}

TEST(LeadsDetailCells, ConvertedLinkGroupingOrderAndGroupTicks) {
    TLeadsVM vm;
    // Attached before the rows are set, so that the change of rows is watched too. In Fatal mode a
    // breach of Qt's model rules ends the program at once, at the call that caused it, instead of
    // surfacing later as a wrong view.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TObjectArena arena;
    TProspecDashboardDetail* converted = LeadsRow(arena, 9, 1, 0, 1, QStringLiteral("Ângela <b>"));
    converted->SetCustomId(77);
    converted->SetCustomCod(QStringLiteral("S00077"));
    // The ids are out of order and the stages all differ, while the status is won in each. The
    // first lets the sort by id show itself, the second proves that grouping by "Estado" puts won
    // leads together whatever their stage.
    QList<TDBObject*> rows{LeadsRow(arena, 5, 1, 2, 0), converted, LeadsRow(arena, 2, 1, 4, 3)};
    vm.Rows()->SetRows(rows);
    const int custom = vm.Rows()->FieldIndex(QStringLiteral("CustomCod"));
    const QString link = vm.Rows()->Value(1, custom).toString();
    EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=\"77\">"))) << "numbered with the member, not the prospect";
    EXPECT_TRUE(vm.Rows()->Value(0, custom).toString().isEmpty());
    const int groupField = vm.Rows()->FieldIndex(QStringLiteral("StageTagGroup"));
    EXPECT_EQ(vm.Rows()->Value(0, groupField).toString(), QStringLiteral("<a href=\"0\"><font color=\"#232B31\">Ganho</font></a>"));

    // Not grouped: no group column, id order.
    EXPECT_EQ(vm.ConfigGroup(0), QStringLiteral("NoGroup"));
    for (const char* f : {"NoGroup", "StageTagGroup", "SalemanNameGroup"}) EXPECT_FALSE(vm.Rows()->Field(vm.Rows()->FieldIndex(QString::fromLatin1(f))).Visible);
    // The copy is sorted, not the rows of the model: the ids read back further down are expected
    // in the model's own order, 5, 9, 2.
    QList<TDBObject*> sorted = rows;
    ASSERT_TRUE(TLeadsVM::SortByColumn(sorted, QStringLiteral("NoGroup")));
    EXPECT_EQ(static_cast<TProspecDashboardDetail*>(sorted.first())->Id(), 2);
    // A column the sort does not know is reported by the return value, which lets a caller tell it
    // from a finished sort.
    EXPECT_FALSE(TLeadsVM::SortByColumn(sorted, QStringLiteral("Outra")));
    // Grouped by "Estado": won prospects are one group, "Ganho"; ticking it ticks them all.
    EXPECT_EQ(vm.ConfigGroup(1), QStringLiteral("StageTagGroup"));
    EXPECT_TRUE(vm.Rows()->Field(groupField).Visible);
    for (TDBObject* o : rows) EXPECT_EQ(TLeadsVM::GroupText(*static_cast<TProspecDashboardDetail*>(o), 1), QStringLiteral("Ganho"));
    // Ticking goes by the group's text, the same text GroupText gives for each row, so the two
    // must stay in step or a group's tick would miss its rows.
    vm.SelectRowsByGroup(1, QStringLiteral("Ganho"), true);
    int converts = 0;
    // The ticked ids come back in row order. The count handed back through converts tells how many
    // of them already became members: just lead 9, which has a CustomId; it is still part of the
    // list.
    EXPECT_EQ(vm.GetSelectedProspecForStatusChange(converts), QList<qint64>({5, 9, 2}));
    EXPECT_EQ(converts, 1);
    EXPECT_EQ(vm.GetCountSelected(), 3);
    // A second tick of the group unticks exactly it.
    vm.SelectRowsByGroup(1, QStringLiteral("Ganho"), false);
    EXPECT_EQ(vm.GetCountSelected(), 0);
    // Sorting by hot lead: by the rating's text, then the id.
    ASSERT_TRUE(TLeadsVM::SortByColumn(sorted, QStringLiteral("HotLeadTagGroup")));
    // The copy was left in the order 2, 5, 9, so lead 5 has to move to get here. Its rating is 0,
    // against 1 for lead 9 and 3 for lead 2, and the text starts with that number.
    EXPECT_EQ(static_cast<TProspecDashboardDetail*>(sorted.first())->Id(), 5) << "(0) Sem Classificação first";
    // Names reach markup cells escaped.
    EXPECT_TRUE(vm.Rows()->Value(1, vm.Rows()->FieldIndex(QStringLiteral("Name"))).toString().contains(QStringLiteral("<b>")));
    converted->SetSalemanName(QStringLiteral("<i>Rui</i>"));
    EXPECT_TRUE(vm.Rows()->Value(1, vm.Rows()->FieldIndex(QStringLiteral("SalemanNameGroup"))).toString().contains(QStringLiteral("&lt;i&gt;")));
}

TEST(LeadsDetailCells, QueryArgumentsOfTheStatusChoice) {
    TLeadsVM vm;
    // Stage, reason of loss and source are all bound at once, so that the query has something to
    // leave out: each status choice may pass on only the filters that apply to it.
    vm.SetBinding(TLeadsVM::ProspectStageId, 3, QStringLiteral("Adormecido"));
    vm.SetBinding(TLeadsVM::StatusRCId, 8, QStringLiteral("Preço"));
    vm.SetBinding(TLeadsVM::StatusRSId, 6, QStringLiteral("Website"));
    using C = TLeadsVM::TStatusChoice;
    EXPECT_EQ(TLeadsVM::ChoiceOf(1), C::Won);
    EXPECT_EQ(TLeadsVM::ChoiceOf(2), C::Lost);
    // A status that is neither won nor lost falls back to the open choice.
    EXPECT_EQ(TLeadsVM::ChoiceOf(7), C::Open);
    const TDateTime b = TDateTime::FromDate(2025, 1, 1), e = TDateTime::FromDate(2025, 6, 30);
    struct TCase {
        C Choice;
        int Status, Stage, Source, Reason;
    };
    const TCase cases[] = {{C::Won, 1, kLeadsAll, 6, kLeadsAll}, {C::Lost, 2, kLeadsAll, 6, 8}, {C::Open, 0, 3, 6, kLeadsAll}};
    for (const TCase& c : cases) {
        const TProspectsDetailQuery q = vm.QueryOf(b, e, c.Choice);
        EXPECT_EQ(q.ProspectStatusId, c.Status);
        EXPECT_EQ(q.ProspectStageId, c.Stage);
        EXPECT_EQ(q.StatusRIdS, c.Source);
        EXPECT_EQ(q.StatusRIdC, c.Reason);
    }
    // No salesman for the change: refused before any call.
    EXPECT_EQ(vm.SaleManChangeRefusal(), QStringLiteral("Selecione um comercial!"));
    vm.SetBinding(TLeadsVM::SaleManForChange, 4, QStringLiteral("Marta"));
    EXPECT_TRUE(vm.SaleManChangeRefusal().isEmpty());
    // The switch is on only when its own entry holds 1, blanks around it allowed. A 1 under
    // another name does not count, and an empty list of settings means off.
    EXPECT_FALSE(TLeadsVM::ImportSwitchOf({{QStringLiteral("RidoriVeruzuZozove"), QStringLiteral("0")}}));
    EXPECT_TRUE(TLeadsVM::ImportSwitchOf({{QStringLiteral("Outra"), QStringLiteral("1")}, {QStringLiteral("RidoriVeruzuZozove"), QStringLiteral(" 1")}}));
    EXPECT_FALSE(TLeadsVM::ImportSwitchOf({}));
}

TEST(LeadsResumeTotals, TotalsAndGlobalRateFromTheRows) {
    TObjectArena arena;
    auto row = [&](qint64 aOpen, qint64 aWon, qint64 aLost, double aCVR) {
        // The row's own rate is set apart from its counts so that a test can make the two
        // disagree.
        auto* r = arena.Make<TProspecDashboardStatusRCVR>();
        r->SetTotalOpenProspec(aOpen);
        r->SetTotalWinProspec(aWon);
        r->SetTotalLostProspec(aLost);
        r->SetCVR(aCVR);
        return static_cast<TDBObject*>(r);
    };
    using TVM = TViewModelDashboardCenterProspectsCVRResume;
    // The rates 99 and 1 contradict the counts on purpose. The total must be worked out from the
    // sums, 3 open, 2 won and 2 lost, so 2 of 7 or 28.57 %; an average of the rows' rates would
    // give 50.
    const TVM::TTotals t = TVM::TotalsOf(TVM::TKind::Source, {row(3, 1, 0, 99), row(0, 1, 2, 1)});
    EXPECT_EQ(t.Open, 3);
    EXPECT_EQ(t.Won, 2);
    EXPECT_EQ(t.Lost, 2);
    EXPECT_EQ(t.Total, 7);
    EXPECT_NEAR(t.CVR, 28.57, 0.01);
    EXPECT_EQ(LR::RateText(t.CVR), QStringLiteral("29 %")) << "whatever the rows' own rates";
    // No rows at all: the totals stay at zero and the rate is "0 %", again without dividing by
    // zero.
    const TVM::TTotals none = TVM::TotalsOf(TVM::TKind::SaleMan, {});
    EXPECT_EQ(none.CountRegisters, 0);
    EXPECT_EQ(LR::RateText(none.CVR), QStringLiteral("0 %"));
}

// ---------------------------------------------------------------- stand-in

class TLeadsFixture : public TDashboardsStandIn {
protected:
    // The stored prospects of the company's clubs (or of none), as the test recounts them.
    static int LeadsStored(const char* aWhere) {
        // The LEFT JOIN keeps prospects without a club, which the IS NULL test then lets through;
        // an inner join would drop them. The brackets around the OR are needed because the
        // caller's condition is added with AND. That condition becomes part of the statement, so
        // it must use the aliases p, e and c and holds fixed text only.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" LEFT JOIN \"Club\" c ON "
                                     "c.\"Id\" = e.\"ClubId\" WHERE (c.\"CompanyId\" = ? OR e.\"ClubId\" IS NULL) AND ") +
                          QString::fromLatin1(aWhere),
                      {TSysVarSettingsVantor::GetInstance().CompanyId()})
            .toInt();
    }
};

// Puts the figures of the dashboard's client beside the detail rows of the same client and beside
// the test's own SQL counts, with no screen involved.
class LeadsStandIn : public TLeadsFixture {
protected:
    static qint32 Company() { return qint32(TSysVarSettingsVantor::GetInstance().CompanyId()); }
    // A wide period over the seed's year, whatever the day of the seed.
    static TDateTime From() { return TDateTime::FromDate(2000, 1, 1); }
    static TDateTime To() { return TDateTime::FromDate(2099, 12, 31); }
    // Counts the rows of the list behind a figure. The date field says which date must fall in the
    // period: 1 the creation, 4 the last change, 3 no next contact. A call without an answer gives
    // -1, which no real count equals, so a failed load cannot pass for an empty list.
    static int DetailCount(int aDateField, int aSaleMan, int aStatus, int aStage, int aSource, int aClub = kLeadsAll) {
        const auto rows = TDBClientDashBoard().GetProspecDashboadDetail(From(), To(), aDateField, Company(), aClub, aSaleMan, aStatus, aStage,
                                                                        kLeadsAll, aSource, kLeadsAll);
        return rows ? int(rows->Count()) : -1;
    }
};

TEST_F(LeadsStandIn, EveryFigureEqualsTheRowsOfItsList) {
    TDBClientDashBoard c;
    // Each stage bar: the open prospects of that stage created in the period.
    const auto stages = c.GetProspecDashboadByProspectStage(From(), To(), Company(), kLeadsAll, kLeadsAll, 0);
    ASSERT_TRUE(stages);
    ASSERT_EQ(stages->Count(), 7);
    int open = 0;
    for (const TProspecDashboard* s : *stages) {
        EXPECT_EQ(s->TypeDescription(), TEnumTranslator::Translate(TProspectStage(s->TypeId())));
        EXPECT_EQ(s->CountProspec(), DetailCount(1, kLeadsAll, 0, s->TypeId(), kLeadsAll)) << s->TypeId();
        open += s->CountProspec();
    }
    // Without this, an empty store would pass: every comparison above would be 0 against 0.
    EXPECT_GT(open, 0);
    const auto closed = c.GetProspecDashboadByStatusClosed(From(), To(), Company(), kLeadsAll, kLeadsAll);
    ASSERT_TRUE(closed);
    ASSERT_EQ(closed->Count(), 2);
    // In this answer TypeId holds the status, not a stage, so it goes in as the status. Closed
    // leads are placed in the period by their last change, hence date field 4.
    for (const TProspecDashboard* s : *closed) EXPECT_EQ(s->CountProspec(), DetailCount(4, kLeadsAll, s->TypeId(), kLeadsAll, kLeadsAll));

    // Each salesman (0: none) and each source: open, won and lost equal their lists.
    const auto salesmen = c.GetProspecDashboadBySaleManCVR(From(), To(), Company(), kLeadsAll, kLeadsAll, false);
    ASSERT_TRUE(salesmen);
    bool noSalesman = false;
    qint64 won = 0, lost = 0, opened = 0;
    for (const TProspecDashboardSaleManCVR* s : *salesmen) {
        noSalesman |= s->TypeId() == 0;
        // A salesman of 0 is passed on like any other id and asks for the leads without a
        // salesman. Open leads go by creation date and closed ones by last change, so one row of
        // this answer mixes two date fields.
        EXPECT_EQ(s->TotalOpenProspec(), DetailCount(1, s->TypeId(), 0, kLeadsAll, kLeadsAll)) << s->TypeId();
        EXPECT_EQ(s->TotalWinProspec(), DetailCount(4, s->TypeId(), 1, kLeadsAll, kLeadsAll)) << s->TypeId();
        EXPECT_EQ(s->TotalLostProspec(), DetailCount(4, s->TypeId(), 2, kLeadsAll, kLeadsAll)) << s->TypeId();
        EXPECT_NEAR(s->CVR(), LR::CVR(s->TotalOpenProspec(), s->TotalWinProspec(), s->TotalLostProspec()), 1e-9);
        opened += s->TotalOpenProspec();
        won += s->TotalWinProspec();
        lost += s->TotalLostProspec();
    }
    EXPECT_TRUE(noSalesman) << "the seed's leads without a salesman";
    // Stages and salesmen are two ways of splitting the same open leads, so both sums must agree.
    // A lead lost or counted twice by either grouping would show here.
    EXPECT_EQ(opened, open);
    const auto sources = c.GetProspecDashboadByStatusRCVR(From(), To(), Company(), kLeadsAll, kLeadsAll, false);
    ASSERT_TRUE(sources);
    EXPECT_GT(sources->Count(), 4);
    for (const TProspecDashboardStatusRCVR* s : *sources) {
        EXPECT_EQ(s->CountProspec(), s->TotalOpenProspec());
        EXPECT_EQ(s->TotalOpenProspec(), DetailCount(1, kLeadsAll, 0, kLeadsAll, s->TypeId())) << s->TypeId();
        EXPECT_EQ(s->TotalWinProspec(), DetailCount(4, kLeadsAll, 1, kLeadsAll, s->TypeId())) << s->TypeId();
        EXPECT_EQ(s->TotalLostProspec(), DetailCount(4, kLeadsAll, 2, kLeadsAll, s->TypeId())) << s->TypeId();
    }
    // The last argument asks for the short form used on a panel, which holds ten sources at most;
    // with false, as above, the answer is not held to that limit.
    const auto top = c.GetProspecDashboadByStatusRCVR(From(), To(), Company(), kLeadsAll, kLeadsAll, true);
    ASSERT_TRUE(top);
    EXPECT_LE(top->Count(), 10);

    // The global rate equals the test's own recount of the stored prospects.
    const int storedOpen = LeadsStored("p.\"ProspectStatusId\" = 0");
    // Closed leads enter a period by their last change, so one without that date belongs to no
    // period, however wide. The recount leaves those out to match.
    const int storedWon = LeadsStored("p.\"ProspectStatusId\" = 1 AND p.\"LastActivity\" IS NOT NULL");
    const int storedLost = LeadsStored("p.\"ProspectStatusId\" = 2 AND p.\"LastActivity\" IS NOT NULL");
    EXPECT_EQ(opened, storedOpen);
    EXPECT_EQ(won, storedWon);
    EXPECT_EQ(lost, storedLost);
    EXPECT_NEAR(c.GetProspecDashboadGlobalCVR(From(), To(), Company(), kLeadsAll, kLeadsAll), LR::CVR(storedOpen, storedWon, storedLost), 1e-4);
    // A period whose start is after its end is refused.
    EXPECT_ANY_THROW(c.GetProspecDashboadGlobalCVR(To(), From(), Company(), kLeadsAll, kLeadsAll));
    // "Sem contacto": the open leads without a next contact, whatever the period.
    const int without = LeadsStored("p.\"ProspectStatusId\" = 0 AND (p.\"NextAction\" IS NULL OR p.\"NextAction\" = 0)");
    EXPECT_EQ(DetailCount(3, kLeadsAll, 0, kLeadsAll, kLeadsAll), without);
}

TEST_F(LeadsStandIn, SalesmanChangeRefusesNoSalesmanAndNoProspects) {
    // A real prospect, so that the refusals below can only be due to the salesman.
    const qint64 lead = Id(QStringLiteral("SELECT p.\"Id\" FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" WHERE e.\"Name\" LIKE 'Lead %' LIMIT 1"));
    ASSERT_GT(lead, 0);
    TObjectArena arena;
    TDBList<TId> ids;
    auto* id = arena.Make<TId>();
    id->SetId(qint32(lead));
    ids.Add(id);
    TDBClientProspec c;
    // Both ids are no salesman. The refusal comes back as a result with Success false and a
    // message for the user, not as an exception.
    for (qint32 salesman : {0, -1}) {
        const auto r = c.SetSaleManOnProspec(ids, salesman);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Success());
        EXPECT_EQ(r->MessageX(), QStringLiteral("Não foi escolhido nenhum comercial."));
    }
    const qint64 salesman = Id(QStringLiteral("SELECT min(\"Id\") FROM \"SaleMan\""));
    // The other way round: a real salesman and an empty list, so only the list can be the reason
    // for the refusal.
    const auto empty = c.SetSaleManOnProspec(TDBList<TId>(), qint32(salesman));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Success());
    EXPECT_EQ(empty->MessageX(), QStringLiteral("Não foram selecionados prospects."));
}

// ---------------------------------------------------------------- flows

class LeadsScreens : public TLeadsFixture {
protected:
    // The callbacks record instead of opening screens: each click adds the record it would have
    // opened a screen with to one of the lists. A test can then check the record and, where it
    // wants the screen, open it with OpenList. The lambdas write to this fixture's members, so the
    // screens must not outlive it.
    void SetUp() override {
        TLeadsFixture::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowFrameProspectsDetails = [this](const TFrameFilterParams& p) { FDetails << p; };
        callbacks->ShowFrameTaskXSearch = [this](const TFrameFilterParams& p) { FTasks << p; };
        callbacks->ShowProspectsStaffCVRResume = [this](const TFrameFilterParams& p) { FStaff << p; };
        callbacks->ShowProspectsStatusRCVRResume = [this](const TFrameFilterParams& p) { FSources << p; };
        FHost.DashboardCenter = callbacks;
        FHost.SetTitle = [](const QString&) {};
        // One callback serves both kinds of link, and the type of the record tells them apart. A
        // record of another type changes neither id.
        FHost.FrameShortcut = [this](TDBObject* aRecord) {
            if (auto* p = dynamic_cast<TProspecView*>(aRecord)) FOpenedProspect = p->Id();
            else if (auto* m = dynamic_cast<TMemberView*>(aRecord)) FOpenedMember = m->Id();
        };
    }
    void TearDown() override {
        // The centre was built with this fixture's host, so it goes first, while everything the
        // base class set up is still there.
        FCentre.reset();
        TLeadsFixture::TearDown();
    }
    TFrameDashboardCenterProspectsV2* OpenTab() {
        FCentre = MakeCentre(FHost, int(TTabsDashboardCenter::tdProspects));
        if (!FCentre) return nullptr;
        auto* tab = dynamic_cast<TFrameDashboardCenterProspectsV2*>(FCentre->TabFrame(TTabsDashboardCenter::tdProspects));
        EXPECT_NE(tab, nullptr);
        if (tab) {
            // The frame is loading when it is created, and figures read before the end of that
            // would be unfinished. EXPECT is used because this method returns a value, and
            // GoogleTest's fatal assertions need a void function.
            EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoading(); }, 60000));
        }
        return tab;
    }
    static void Wide(TFrameDashboardCenterProspectsV2* aTab) {
        // Both dates are set before the refresh, so the load sees the whole new period. A failed
        // ASSERT here leaves only this helper; the calling test goes on.
        aTab->dteStart->setDate(QDate(2000, 1, 1));
        aTab->dteEnd->setDate(QDate(2099, 12, 31));
        aTab->btnRefresh->click();
        ASSERT_TRUE(WaitUntil([aTab] { return !aTab->IsLoading(); }, 60000));
    }
    // Opens the list with a record as a callback received it. The result is null when the screen
    // could not be opened, so callers check it before use.
    TFrameDashboardCenterProspectsDetailsV2* OpenList(const TFrameFilterParams& aRecord) {
        TScreenArgs args;
        args.SetParams(aRecord);
        auto* f = OpenScreen<TFrameDashboardCenterProspectsDetailsV2>("TFrameDashboardCenterProspectsDetailsV2", FHost, args, QSize(1366, 768));
        if (f) {
            EXPECT_TRUE(WaitForTasks(60000));
        }
        return f;
    }
    // Ticks the rows in the model and then raises the grid's signal by hand, once for all of them,
    // as a click in the grid would. The frame's "(n) Selecionados" and its menu are expected to be
    // up to date afterwards.
    static void Tick(TFrameDashboardCenterProspectsDetailsV2* f, const QList<int>& aRows) {
        TLeadsVM* vm = f->ViewModel();
        const int check = vm->Rows()->CheckField();
        for (int i : aRows) vm->Rows()->SetChecked(i, check, true);
        emit f->grdData->CheckChanged();
    }

    TScreenHost FHost;
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    // One list per target screen. They only grow, so a test sees from the size that a click opened
    // exactly one screen, and finds its record at the back.
    QList<TFrameFilterParams> FDetails, FTasks, FStaff, FSources;
    // Zero stands for nothing opened yet.
    qint64 FOpenedProspect = 0, FOpenedMember = 0;
};

TEST_F(LeadsScreens, TabLoadsEveryPanelAndItsClicksOpenTheirScreens) {
    TFrameDashboardCenterProspectsV2* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Wide(tab);
    EXPECT_TRUE(tab->frmGlobalCVR->lblTitle()->text().startsWith(QStringLiteral("CVR: ")));
    EXPECT_TRUE(tab->frmGlobalCVR->lblTitle()->text().endsWith(QStringLiteral("%")));
    EXPECT_TRUE(tab->frmProspectsStage->lblTitle()->text().endsWith(QStringLiteral("Negócios em aberto")));
    EXPECT_FALSE(tab->frmProspectsStage->IsInfoShown());
    EXPECT_TRUE(tab->frmProspectsClosed->lblTitle()->text().endsWith(QStringLiteral("Negócios concluídos")));
    EXPECT_GT(tab->frmProspectsClosed->lvLegendWin()->rowCount(), 0);
    EXPECT_GT(tab->frmProspectsClosed->lvLegendLost()->rowCount(), 0);
    EXPECT_TRUE(tab->frmProspectsClosed->Donut()->Segments().Segment(0).Visible);
    EXPECT_EQ(tab->frmStatusRCVR->lvLegend()->item(0, 2)->text(), QStringLiteral("Total"));
    EXPECT_GT(tab->frmProspectsStaffCVR->ViewModel()->RowCount(), 0);
    // Stays attached to the end of the test, so it also watches the reload for the period without
    // deals, when the rows of this model are replaced.
    QAbstractItemModelTester tester(tab->frmProspectsStaffCVR->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // A stage bar opens the list of that stage, "more" of every stage.
    tab->frmProspectsStage->BarClick(0);
    // Each size check is fatal because back() on an empty list is undefined, and it also proves
    // that one click opens one screen, not two.
    ASSERT_EQ(FDetails.size(), 1);
    EXPECT_EQ(FDetails.back().ProspectStageId, 0);
    EXPECT_EQ(FDetails.back().GroupColumnsDashboardProspectDetailId, 1);
    EXPECT_EQ(FDetails.back().StartDate, TDateTime::FromDate(2000, 1, 1));
    tab->frmProspectsStage->btnMore()->click();
    ASSERT_EQ(FDetails.size(), 2);
    EXPECT_EQ(FDetails.back().ProspectStageId, kLeadsAll);
    tab->frmProspectsClosed->lbiLostClick();
    ASSERT_EQ(FDetails.size(), 3);
    EXPECT_EQ(FDetails.back().ProspectStatusId, 2);
    tab->frmHotContacts->btnMore()->click();
    ASSERT_EQ(FDetails.size(), 4);
    EXPECT_EQ(FDetails.back().GroupColumnsDashboardProspectDetailId, 5);
    tab->frmHeaderResumeFollowUpDone->btnMore()->click();
    tab->frmHeaderResumeFollowUpOpen->btnMore()->click();
    ASSERT_EQ(FTasks.size(), 2);
    // The order follows the clicks: the done tile first, with status 1, then the open one, with
    // status 0.
    EXPECT_EQ(FTasks[0].TaskStatusId, 1);
    EXPECT_EQ(FTasks[1].TaskStatusId, 0);
    EXPECT_EQ(FTasks[1].EntityTypeEnum, -9999997);
    tab->frmStatusRCVR->btnMore()->click();
    ASSERT_EQ(FSources.size(), 1);
    EXPECT_EQ(FSources.back().GroupColumnsDashboardProspectDetailId, 2);
    tab->frmProspectsStaffCVR->btnMore()->click();
    ASSERT_EQ(FStaff.size(), 1);
    EXPECT_EQ(FStaff.back().GroupColumnsDashboardProspectDetailId, 4);
    tab->frmGlobalCVR->btnMore()->click();
    EXPECT_TRUE(PopupText(*tab, TPopup::Help).contains(QStringLiteral("A taxa é analisada para o período definido no Dashboard.")));

    // The stage chart's bars equal the list the bar opens.
    TFrameDashboardCenterProspectsDetailsV2* list = OpenList(FDetails[0]);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("Leads/Prospects por Estado"));
    QAbstractItemModelTester listTester(list->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The period, club and salesman are taken from the record itself, so chart and list are asked
    // the same question and may differ only in how they count.
    const auto bars = TDBClientDashBoard().GetProspecDashboadByProspectStage(FDetails[0].StartDate, FDetails[0].EndDate,
                                                                             qint32(TSysVarSettingsVantor::GetInstance().CompanyId()),
                                                                             FDetails[0].ClubId, FDetails[0].SaleManId, 0);
    ASSERT_TRUE(bars);
    const int stageZero = bars->At(0)->CountProspec();
    EXPECT_GT(stageZero, 0);
    EXPECT_EQ(list->ViewModel()->RowCount(), stageZero);
    // The first summary cell counts the rows, so three figures have to agree: the bar, the list
    // and its summary.
    EXPECT_EQ(list->ViewModel()->Summary()->Value(0, 0).toInt(), stageZero);

    // An invalid period loads nothing and says why.
    tab->dteStart->setDate(QDate(2026, 5, 2));
    tab->dteEnd->setDate(QDate(2026, 5, 1));
    tab->btnRefresh->click();
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("O período selecionado não é válido."));
    // A period without deals: the overlays instead of the ring and the bars.
    tab->dteStart->setDate(QDate(2001, 1, 1));
    tab->dteEnd->setDate(QDate(2001, 1, 1));
    tab->btnRefresh->click();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoading(); }, 60000));
    EXPECT_TRUE(tab->frmProspectsStage->IsInfoShown());
    EXPECT_EQ(tab->frmProspectsStage->InfoText(), QStringLiteral("Sem negócios no período escolhido."));
    EXPECT_TRUE(tab->frmProspectsClosed->IsInfoShown());
    EXPECT_FALSE(tab->frmProspectsClosed->Donut()->Segments().Segment(0).Visible) << "no ring";
    EXPECT_TRUE(tab->frmStatusRCVR->IsInfoShown());
    EXPECT_TRUE(tab->frmProspectsStaffCVR->IsInfoShown());
    EXPECT_EQ(tab->frmGlobalCVR->lblTitle()->text(), QStringLiteral("CVR: 0%"));
}

TEST_F(LeadsScreens, ListStatusAndSalesmanChangesAndLinks) {
    // The record is built by the same chain of rules as the "more" button of the stage panel: the
    // tab's filters, then open leads by creation date, then every stage.
    TFrameFilterParams open = LR::StageClickRecord(
        LR::StageRecord(LR::TabRecord(TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2099, 12, 31), kLeadsAll, QStringLiteral("Todos"),
                                      kLeadsAll, QStringLiteral("Todos"))),
        kLeadsAll, QStringLiteral("Todos"));
    // Grouping is switched off, as this test works with single leads by their row number.
    open.GroupColumnsDashboardProspectDetailId = 0;
    TFrameDashboardCenterProspectsDetailsV2* list = OpenList(open);
    ASSERT_NE(list, nullptr);
    TLeadsVM* vm = list->ViewModel();
    // Three rows at least: two leave the list when their status changes, and one must remain for
    // the change of salesman.
    ASSERT_GT(vm->RowCount(), 2);
    EXPECT_FALSE(list->btnSelected->isEnabled()) << "nothing ticked: the menu is off";

    // Tick two rows and change their status to lost through the crm frame.
    Tick(list, {0, 1});
    EXPECT_EQ(list->btnSelected->text(), QStringLiteral("(2) Selecionados"));
    // The ids are copied before the change, because the reload that follows replaces the rows they
    // are read from.
    const qint64 first = vm->Row(0)->Id(), second = vm->Row(1)->Id();
    list->lbiChangeStatusClick();
    ASSERT_NE(list->ffrmProspecChangeStatusAndStage, nullptr);
    EXPECT_TRUE(list->rcStatusChange->isVisible());
    TFrameProspecChangeStatusAndStage* change = list->ffrmProspecChangeStatusAndStage;
    // The win option is chosen, so both leads are expected with status 1 in the store below.
    change->rbWin->click();
    change->btnConfirm->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_FALSE(list->rcStatusChange->isVisible());
    // Read from the database and not from the list, which no longer holds these leads once it has
    // reloaded.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ProspectStatusId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {first}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ProspectStatusId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {second}).toInt(), 1);
    for (int i = 0; i < vm->RowCount(); ++i) EXPECT_NE(vm->Row(i)->Id(), first) << "reloaded: a won lead leaves the open list";
    EXPECT_EQ(list->btnSelected->text(), QStringLiteral("(0) Selecionados"));

    // The salesman change: refused without a salesman (no call), then done.
    Tick(list, {0});
    const qint64 lead = vm->Row(0)->Id();
    list->lbiChangeSaleManClick();
    EXPECT_TRUE(list->rcSaleManChange->isVisible());
    list->btnConfirmSaleMan->click();
    EXPECT_EQ(PopupText(*list, TPopup::Error), QStringLiteral("Selecione um comercial!"));
    const qint64 salesman = Id(QStringLiteral("SELECT max(\"Id\") FROM \"SaleMan\""));
    // The salesman is set directly as the binding, without the picker. It is the same binding
    // whose absence caused the refusal just before, so the second click on confirm goes through.
    vm->SetBinding(TLeadsVM::SaleManForChange, int(salesman), QStringLiteral("Comercial"));
    list->btnConfirmSaleMan->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_EQ(Id(QStringLiteral("SELECT \"SalemanId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {lead}), salesman);

    // "Enviar SMS": every ticked lead with its mobile, converted ones too; e-mail marketing by the e-mail.
    TObjectArena arena;
    // Built by hand because the checks need a known phone, e-mail and member; the row belongs to
    // no list, and RecipientOf is given nothing else.
    auto* convertedRow = arena.Make<TProspecDashboardDetail>();
    convertedRow->SetId(41);
    convertedRow->SetName(QStringLiteral("Convertido"));
    convertedRow->SetCellPhone(QStringLiteral("912000111"));
    convertedRow->SetEmail(QStringLiteral("c@exemplo.pt"));
    convertedRow->SetCustomId(5);
    convertedRow->SetCustomCod(QStringLiteral("S00005"));
    const auto sms = list->RecipientOf(*convertedRow, smtSms);
    ASSERT_TRUE(sms.has_value());
    EXPECT_EQ(sms->Contact, QStringLiteral("912000111"));
    // The code is made from the lead's id, 41, and not from the member's id 5 or code, although
    // this lead was converted.
    EXPECT_EQ(sms->Code, QStringLiteral("PRS41"));
    EXPECT_TRUE(sms->ContactIsCellphone);
    const auto mail = list->RecipientOf(*convertedRow, smtEmailMarketing);
    ASSERT_TRUE(mail.has_value());
    EXPECT_EQ(mail->Contact, QStringLiteral("c@exemplo.pt"));
    EXPECT_FALSE(mail->ContactIsCellphone);

    // Links: the lead's editor and the member it became.
    const int idLink = vm->Rows()->FieldIndex(QStringLiteral("IdLink"));
    // The signal is raised as the grid would on a click, with the row, the field and the link's
    // reference. For IdLink that reference is the lead's id.
    emit list->grdData->LinkClicked(0, QStringLiteral("IdLink"), QString::number(vm->Row(0)->Id()));
    EXPECT_EQ(FOpenedProspect, vm->Row(0)->Id());
    EXPECT_TRUE(vm->Rows()->Value(0, idLink).toString().contains(QStringLiteral("PRS")));
    const qint64 member = Id(QStringLiteral("SELECT \"CustomId\" FROM \"Prospec\" WHERE \"CustomId\" > 0 LIMIT 1"));
    ASSERT_GT(member, 0) << "the seed's converted leads";
    // For this field the reference is the member's id, not the lead's. It is taken from the store,
    // so the member opened follows from the reference and not from the lead shown in row 0.
    emit list->grdData->LinkClicked(0, QStringLiteral("CustomCod"), QString::number(member));
    EXPECT_EQ(FOpenedMember, member);
}

TEST_F(LeadsScreens, ListAppliesTheRecordAndItsColumns) {
    // Won: "Ganhos" chosen, the stage picker off, stage and reason sent as "Todos".
    TFrameFilterParams won = LR::ClosedClickRecord(LR::TabRecord(TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2099, 12, 31), kLeadsAll,
                                                                 QStringLiteral("Todos"), kLeadsAll, QStringLiteral("Todos")),
                                                   1);
    won.ProspectStageId = 3;
    won.GroupColumnsDashboardProspectDetailId = 1;
    TFrameDashboardCenterProspectsDetailsV2* list = OpenList(won);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->rbWon->isChecked());
    EXPECT_FALSE(list->Picker(TLeadsVM::ProspectStageId)->isEnabled());
    EXPECT_FALSE(list->Picker(TLeadsVM::StatusRCId)->isEnabled());
    // The choice is read from the frame's radio buttons, so this also checks that the record
    // reached them.
    const TProspectsDetailQuery q = list->ViewModel()->QueryOf(TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2099, 1, 1), list->StatusChoice());
    EXPECT_EQ(q.ProspectStageId, kLeadsAll);
    EXPECT_EQ(q.StatusRIdC, kLeadsAll);
    // The record asks for won leads by last change, so the recount needs that date to be present,
    // as in the figures test above.
    const int stored = LeadsStored("p.\"ProspectStatusId\" = 1 AND p.\"LastActivity\" IS NOT NULL");
    EXPECT_EQ(list->ViewModel()->RowCount(), stored);
    EXPECT_TRUE(list->IsGrouped()) << "grouped by \"Estado\": one group, \"Ganho\"";

    // "Sem contacto" disables the dates (still sent).
    TFrameFilterParams none = won;
    // The same list is given a new record instead of being opened again. Status, date and grouping
    // all change, so anything left over from the won record would show in the checks below.
    none.ProspectStatusId = 0;
    none.ProspectDateId = 3;
    none.ProspectDateDesc = QStringLiteral("Sem contacto");
    none.GroupColumnsDashboardProspectDetailId = 0;
    list->RefreshFrame(none);
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_FALSE(list->dteBegin->isEnabled());
    EXPECT_TRUE(list->rbOpen->isChecked());
    EXPECT_FALSE(list->IsGrouped());

    // "Telemóvel" unticked hides its column from the next load; "ID" and "Nome" cannot be.
    QCheckBox* cell = nullptr;
    // Each check box names its grid column in the "field" property. The loop picks out the one for
    // the mobile and at the same time checks that the two fixed columns cannot be switched off.
    for (QCheckBox* c : list->ColumnChecks()) {
        if (c->property("field").toString() == QLatin1String("CellPhone")) cell = c;
        if (c->property("field").toString() == QLatin1String("IdLink") || c->property("field").toString() == QLatin1String("Name")) {
            EXPECT_FALSE(c->isEnabled());
        }
    }
    ASSERT_NE(cell, nullptr);
    cell->setChecked(false);
    const int field = list->ViewModel()->Rows()->FieldIndex(QStringLiteral("CellPhone"));
    // The box alone changes nothing yet: the column's visibility is applied with the next load,
    // which the results button starts.
    EXPECT_TRUE(list->ViewModel()->Rows()->Field(field).Visible) << "not before the load";
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_FALSE(list->ViewModel()->Rows()->Field(field).Visible);
}

// The salesman filter offers "Todos", "Sem Colaborador" and every salesman;
// a salesman picked as a user picks him narrows the open leads created in
// the period to his, as many as the store holds; "Sem Colaborador" to
// those of no salesman.
TEST_F(LeadsScreens, ListSalesmanFilterNarrowsTheRows) {
    TFrameFilterParams open = LR::StageClickRecord(
        LR::StageRecord(LR::TabRecord(TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2099, 12, 31), kLeadsAll, QStringLiteral("Todos"),
                                      kLeadsAll, QStringLiteral("Todos"))),
        kLeadsAll, QStringLiteral("Todos"));
    open.GroupColumnsDashboardProspectDetailId = 0;
    open.ProspectDateId = 1;
    open.ProspectDateDesc = QStringLiteral("Data de criação");
    TFrameDashboardCenterProspectsDetailsV2* list = OpenList(open);
    ASSERT_NE(list, nullptr);
    TLeadsVM* vm = list->ViewModel();
    // The unfiltered count, kept as the upper bound for both filtered loads below.
    const int all = vm->RowCount();
    ASSERT_GT(all, 0);

    TFrameSearchWithButtonAndPopup* button = list->Picker(TLeadsVM::SalemanId);
    ASSERT_NE(button, nullptr);
    auto* picker = dynamic_cast<TFrameSmallSearchForPopup*>(button->ffrmObjectSearch);
    ASSERT_NE(picker, nullptr);
    button->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks(60000));
    ASSERT_TRUE(WaitUntil([picker] { return picker->Rows().Rows.size() > 2; }, 60000));
    QStringList texts;
    // The popup's rows may be of other kinds than entries, and only the entries are choices to
    // compare.
    for (const TLookupRow& r : picker->Rows().Rows)
        if (r.Kind == TLookupRow::TKind::Entry) texts << r.Text;
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("Todos"));
    EXPECT_EQ(texts[1], QStringLiteral("Sem Colaborador"));
    // Two is taken off for the fixed entries; the rest must be as many as the stored salesmen.
    EXPECT_EQ(texts.size() - 2, Scalar(QStringLiteral("SELECT COUNT(*) FROM \"SaleMan\"")).toInt()) << "every salesman, whatever his state";

    // The salesman with most open leads, and no salesman.
    const qint64 salesman = Id(QStringLiteral("SELECT p.\"SalemanId\" FROM \"Prospec\" p WHERE p.\"ProspectStatusId\" = 0 AND p.\"SalemanId\" > 0 "
                                              "GROUP BY p.\"SalemanId\" ORDER BY COUNT(*) DESC, p.\"SalemanId\" LIMIT 1"));
    // The one with the most open leads is taken so that the filtered list has rows to check, and
    // the id settles ties, which keeps the choice the same from run to run.
    ASSERT_GT(salesman, 0);
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {salesman}).toString();
    struct TCase {
        QString Text;
        qint64 Id;
        const char* Stored;
    };
    // The condition for "Sem Colaborador" covers NULL, 0 and negative ids alike, since COALESCE
    // turns NULL into 0 and the bound id is 0.
    const TCase cases[] = {
        {name, salesman, "p.\"SalemanId\" = ?"},
        {QStringLiteral("Sem Colaborador"), 0, "COALESCE(p.\"SalemanId\", 0) <= ? "},
    };
    for (const TCase& c : cases) {
        button->btnObjctId->click();
        ASSERT_TRUE(WaitForTasks(60000));
        ASSERT_TRUE(WaitUntil([picker] { return picker->Rows().Rows.size() > 2; }, 60000));
        int row = -1;
        // The row is found by its text, as a user would find it, and the search stops at the first
        // match. The index counts all the rows of the popup, because that is what PickRow is
        // given.
        for (int r = 0; r < int(picker->Rows().Rows.size()) && row < 0; ++r)
            if (picker->Rows().Rows[std::size_t(r)].Text == c.Text) row = r;
        ASSERT_GE(row, 0) << c.Text.toStdString();
        picker->PickRow(row);
        // The pick must reach both the view model, which builds the query, and the button's
        // caption, which the user reads. The rows follow only after the results button.
        EXPECT_EQ(vm->BindingId(TLeadsVM::SalemanId), c.Id);
        EXPECT_EQ(button->btnObjctId->text(), c.Text);
        list->mtvFilter->btnResults()->click();
        ASSERT_TRUE(WaitForTasks(60000));
        for (int i = 0; i < vm->RowCount(); ++i) EXPECT_EQ(vm->Row(i)->SalemanId(), c.Id) << c.Text.toStdString();
        // LeadsStored is not used here because the condition has a second parameter, the salesman,
        // after the company. The creation date must be present because the list goes by that date.
        const int stored = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Prospec\" p JOIN \"Entity\" e ON e.\"Id\" = p.\"Id\" LEFT JOIN \"Club\" c ON "
                                                 "c.\"Id\" = e.\"ClubId\" WHERE (c.\"CompanyId\" = ? OR e.\"ClubId\" IS NULL) AND "
                                                 "p.\"ProspectStatusId\" = 0 AND e.\"EntityCreatedDate\" IS NOT NULL AND ") +
                                      QString::fromLatin1(c.Stored),
                                  {TSysVarSettingsVantor::GetInstance().CompanyId(), c.Id})
                               .toInt();
        EXPECT_EQ(vm->RowCount(), stored) << c.Text.toStdString();
        EXPECT_GT(vm->RowCount(), 0) << c.Text.toStdString();
        // Together with the check above this proves a real narrowing: a filter that was ignored
        // would still show all the rows, and one that matched nothing would show none.
        EXPECT_LT(vm->RowCount(), all) << c.Text.toStdString();
    }
}

TEST_F(LeadsScreens, SummariesAndTheirDrillDown) {
    // The same chain of rules as the "more" button of the staff panel. The arguments made from it
    // open both summaries of this test.
    TFrameFilterParams record = LR::SaleManMoreRecord(LR::SaleManRecord(LR::TabRecord(
        TDateTime::FromDate(2000, 1, 1), TDateTime::FromDate(2099, 12, 31), kLeadsAll, QStringLiteral("Todos"), kLeadsAll, QStringLiteral("Todos"))));
    TScreenArgs args;
    args.SetParams(record);
    auto* staff = OpenScreen<TFrameDashboardCenterProspectsStaffCVRResume>("TFrameDashboardCenterProspectsStaffCVRResume", FHost, args, QSize(1366, 768));
    ASSERT_NE(staff, nullptr);
    ASSERT_TRUE(WaitForTasks(60000));
    auto* vm = staff->ViewModel();
    QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_GT(vm->RowCount(), 1);
    EXPECT_EQ(staff->lblTitle->text(), QStringLiteral("Leads/Prospects por Comercial"));
    int noneRow = -1;
    qint64 open = 0, won = 0, lost = 0;
    // Adds up the rows by hand for the comparison with the summary line, and remembers the row of
    // type 0, the leads without a salesman.
    for (int i = 0; i < vm->RowCount(); ++i) {
        const auto v = vm->Values(i);
        if (v.TypeId == 0) noneRow = i;
        open += v.Open;
        won += v.Won;
        lost += v.Lost;
    }
    ASSERT_GE(noneRow, 0);
    EXPECT_EQ(vm->Rows()->Value(noneRow, 0).toString(), QStringLiteral("Sem Colaborador"));
    EXPECT_EQ(vm->Summary()->Value(0, 0).toInt(), vm->RowCount());
    EXPECT_EQ(vm->Summary()->Value(0, 1).toLongLong(), open);
    // The rate of the summary line comes from the three sums, as in the totals test above, and not
    // from the rates of the rows.
    EXPECT_EQ(vm->Summary()->Value(0, 4).toString(), LR::RateText(LR::CVR(open, won, lost)));
    // The "Ganhos" count of the row without salesman opens the won leads of no salesman, by last change.
    staff->OpenCount(noneRow, 2);
    ASSERT_EQ(FDetails.size(), 1);
    EXPECT_EQ(FDetails.back().SaleManId, 0);
    EXPECT_EQ(FDetails.back().ProspectStatusId, 1);
    EXPECT_EQ(FDetails.back().ProspectDateDesc, QStringLiteral("Última alteração"));
    TFrameDashboardCenterProspectsDetailsV2* list = OpenList(FDetails.back());
    ASSERT_NE(list, nullptr);
    // The full circle: the count the user clicked equals the rows of the list it opens.
    EXPECT_EQ(list->ViewModel()->RowCount(), vm->Values(noneRow).Won);

    auto* sources = OpenScreen<TFrameDashboardCenterProspectsStatusRCVRResume>("TFrameDashboardCenterProspectsStatusRCVRResume", FHost, args,
                                                                              QSize(1366, 768));
    ASSERT_NE(sources, nullptr);
    ASSERT_TRUE(WaitForTasks(60000));
    EXPECT_EQ(sources->ViewModel()->Rows()->Fields().at(4).Label, QStringLiteral("Total"));
    ASSERT_GT(sources->ViewModel()->RowCount(), 0);
    // Column 1, the open leads of the first source. Here the row's id goes into the source filter,
    // while on the staff summary it went into the salesman.
    sources->OpenCount(0, 1);
    ASSERT_EQ(FDetails.size(), 2);
    EXPECT_EQ(FDetails.back().ProspectStatusRSId, sources->ViewModel()->Values(0).TypeId);
    EXPECT_EQ(FDetails.back().ProspectStatusId, 0);
    TFrameDashboardCenterProspectsDetailsV2* bySource = OpenList(FDetails.back());
    ASSERT_NE(bySource, nullptr);
    // The same check for the sources: the open count of the row against the rows of its list.
    EXPECT_EQ(bySource->ViewModel()->RowCount(), sources->ViewModel()->Values(0).Open);
}

}  // namespace
