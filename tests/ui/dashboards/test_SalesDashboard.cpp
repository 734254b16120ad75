// The sales tab: its pure rules (periods, bars, axis, hint, VAT link,
// payment icons, donut segments, lifetime months), the bar chart read back
// through the charts module, and the tab as the centre's maker builds it
// against the stand-in: figures equal to the server's rows, the tiles'
// records, the refused periods, the lifetime-value overlay.

#include "DashboardsTestSupport.h"

#include "DB.Client.SalesReport.h"
#include "DB.Schema.Views.h"
#include "Dashboard.Sales.Rules.h"
#include "Dashboard.TabMakers.h"
#include "EnumHelper.h"
#include "Frame.DashboardCenter.SalesV2.h"
#include "Frame.DashboardCenter.h"
#include "Frame.DonutChart.h"
#include "Frame.MyDialog.h"
#include "Module.Loader.h"
#include "Screen.Callbacks.h"
#include "Screen.Factory.h"
#include "Ui.GlyphButton.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QDateEdit>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace DashboardsTest;
using namespace SalesDashboardRules;
using TKind = TViewModelDashboardCenterSalesV2::TPeriodKind;

// Only a date is given, so differences between two results come out in whole days, which the
// limits below depend on.
TDateTime Day(int aYear, int aMonth, int aDay) { return TDateTime::EncodeDateTime(aYear, aMonth, aDay); }

// Exercises the rules as plain functions with literal input, without a tab or a server call. The
// icon checks do touch the file system, since they ask whether each image exists.
TEST(SalesDashboardRules, PeriodsAxisHintAndLink) {
    struct TPeriodCase {
        TDateTime Start, End;
        bool Annual;
        // The exact text the rule must return; an empty string means the period is accepted.
        QString Refusal;
    };
    // The limits count the difference between the two dates, not the days covered. 1 January to 1
    // February is 31 and passes, while one day more is 32 and is refused. The annual pair uses the
    // leap year 2024, where 1 January to 31 December is exactly 365 and the next day makes 366. An
    // end before its start has its own message whatever the length.
    const TPeriodCase periods[] = {
        {Day(2026, 1, 1), Day(2026, 1, 31), false, {}},
        {Day(2026, 1, 1), Day(2026, 2, 1), false, {}},  // 31 days
        {Day(2026, 1, 1), Day(2026, 2, 2), false, MonthTooLong},
        {Day(2024, 1, 1), Day(2024, 12, 31), true, {}},  // 365 days
        {Day(2024, 1, 1), Day(2025, 1, 1), true, YearTooLong},
        {Day(2026, 3, 2), Day(2026, 3, 1), false, QStringLiteral("A data inicial é superior à data final")},
    };
    for (const TPeriodCase& c : periods) EXPECT_EQ(PeriodRefusal(c.Start, c.End, c.Annual), c.Refusal) << c.End.Date().toString().toStdString();

    // For the positive inputs, five steps are enough to reach the greatest value: 12345 / 5 is
    // 2469, which goes up to 3000, and 5 x 3000 covers it. Zero and negative input fall back to a
    // step of 10, so an empty chart still gets an axis and nothing divides by a zero step.
    for (const auto& [greatest, step] : {std::pair{4.0, 1.0}, {5.0, 1.0}, {12345.0, 3000.0}, {0.0, 10.0}, {-3.0, 10.0}, {100.0, 20.0}})
        EXPECT_DOUBLE_EQ(AxisStep(greatest), step) << greatest;
    // A tick's label names its own value: 1 200 is not "1K".
    const std::pair<double, const char*> labels[] = {{12500, "12,5K"}, {3000, "3K"}, {900, "900"}, {0, "0"},
                                                     {1200, "1,2K"}, {2400, "2,4K"}, {1000, "1K"}, {250000, "250K"}};
    // Labels use the decimal comma, and the "K" form starts at 1000, so 900 stays as it is. The
    // expected texts are UTF-8 literals, hence fromUtf8.
    for (const auto& [value, text] : labels) EXPECT_EQ(AxisLabel(value), QString::fromUtf8(text)) << value;
    // With a step of 3000 the ticks run from 0 upwards, and the last one must be at or above the
    // greatest value, or the tallest bar would pass the top of the axis.
    const auto ticks = AxisTicks(12345);
    EXPECT_EQ(ticks.front().second, 0.0);
    EXPECT_GE(ticks.back().second, 12345.0);
    EXPECT_EQ(ticks.at(1).first, QStringLiteral("3K"));
    // The width has a floor of 32 that still holds at 24; 25 is the first input to go past it,
    // giving 33.
    EXPECT_EQ(CalloutWidth(10), 32);
    EXPECT_EQ(CalloutWidth(24), 32);
    EXPECT_EQ(CalloutWidth(25), 33);

    // The VAT link twice comes back to the first mode.
    bool vat = true;
    // The text between the first pair of double quotes is the link's anchor. Feeding each link's
    // own anchor back into VATAfterClick ties the two functions together without fixing the
    // anchor's value here.
    for (int i = 0; i < 2; ++i) {
        const QString link = VATLink(vat);
        const QString anchor = link.section(QLatin1Char('"'), 1, 1);
        vat = VATAfterClick(anchor);
    }
    EXPECT_TRUE(vat);
    EXPECT_TRUE(VATLink(true).contains(QStringLiteral("com IVA incluído")));
    EXPECT_TRUE(VATLink(false).contains(QStringLiteral("sem IVA incluído")));

    // The range goes one past the highest type with its own icon, 12, and starts at 0, so unlisted
    // types are covered too. Those must fall back to "outro", and both kinds of name must lead to
    // an existing image file.
    for (int type = 0; type <= 13; ++type) {
        const bool own = type == 1 || type == 2 || type == 8 || type == 11 || type == 12;
        EXPECT_EQ(PayMechIcon(type) != QStringLiteral("outro"), own) << type;
        EXPECT_TRUE(QFile::exists(PayMechIconFile(PayMechIcon(type)))) << type;
    }
    EXPECT_EQ(PayMechIcon(2), QStringLiteral("cheque"));
    EXPECT_EQ(PayMechIcon(12), QStringLiteral("debitodireto"));

    // The groupings the rankings' "Resumo" and "Detalhado" ask for.
    const std::array<std::pair<TEntityType, int>, 4> staff = {{{TEntityType::etSaleman, 2}, {TEntityType::etTrainer, 4},
                                                 {TEntityType::etNutrio, 3}, {TEntityType::etManager, 2}}};
    // Salespeople and managers share grouping 2, so the grouping alone does not tell which of the
    // two was ranked.
    for (const auto& [kind, grouping] : staff) EXPECT_EQ(StaffGrouping(kind), grouping) << int(kind);
    // False asks for sub-families (6) and true for families (5), the same numbers the product
    // group menu is expected to send further down.
    EXPECT_EQ(ProdGrpGrouping(false), 6);
    EXPECT_EQ(ProdGrpGrouping(true), 5);
}

TEST(SalesDashboardRules, BarsSegmentsAndLifetimeMonths) {
    // The arena makes the rows and the lists below hold plain pointers to them. It is declared
    // first so that it is destroyed last, after those lists.
    TObjectArena arena;
    // Year, month and day go in as text because the view's period fields are strings. The cast to
    // const gives the lambda the element type of the row lists, so its results can be used
    // directly in their initialisers.
    auto row = [&](int aYear, int aMonth, int aDay, double aGross, double aNet) {
        auto* r = arena.Make<TTopSalesReportView>();
        r->SetPeriodYear(QString::number(aYear));
        r->SetPeriodMonth(QString::number(aMonth));
        r->SetPeriod(QString::number(aDay));
        r->SetAmountTotal(aGross);
        r->SetNetTotal(aNet);
        return static_cast<const TTopSalesReportView*>(r);
    };
    // A month of rows on two days: every day a bar, the others 0; net to 3
    // decimals, gross to 2, half to even.
    const QList<const TTopSalesReportView*> rows{row(2026, 3, 2, 10.125, 8.2315), row(2026, 3, 9, 5, 4.0655)};
    // The end is the last millisecond of 31 March, as a period with times would have it. That time
    // of day must not add a 32nd bar; the call for the net values further down passes plain
    // midnight instead.
    const QList<TBar> days = Bars(rows, Day(2026, 3, 1), Day(2026, 3, 31).AddMs(TDateTime::MsPerDay - 1), false, true);
    ASSERT_EQ(days.size(), 31);
    EXPECT_EQ(days.at(0).Value, 0.0);
    // Index 1 is day 2. 10.125 has an exact binary form, so it is a true tie: half to even gives
    // 10.12 where half up would give 10.13.
    EXPECT_DOUBLE_EQ(days.at(1).Value, 10.12);
    EXPECT_EQ(days.at(1).Label, QStringLiteral("2"));
    // Index 8 is day 9, and the last argument false picks the net amount: 4.0655 becomes 4.066,
    // keeping three decimals where gross keeps two.
    EXPECT_DOUBLE_EQ(Bars(rows, Day(2026, 3, 1), Day(2026, 3, 31), false, false).at(8).Value, 4.066);
    // Totals and the greatest value are taken from the rows before rounding: 10.125 + 5 is 15.125,
    // while adding the rounded bars would give 15.12.
    EXPECT_DOUBLE_EQ(Total(rows, true), 15.125);
    EXPECT_DOUBLE_EQ(Greatest(rows, false), 8.2315);
    // A year: twelve months, labelled short and upper case.
    const QList<TBar> months = Bars({row(2026, 3, 1, 7, 6)}, Day(2026, 1, 1), Day(2026, 12, 31), true, true);
    ASSERT_EQ(months.size(), 12);
    // Index 2 is March, so the row's month and not its position in the list decides which bar it
    // feeds.
    EXPECT_DOUBLE_EQ(months.at(2).Value, 7.0);
    // Comparing the label with its own upper case form checks the case without fixing the month's
    // name or its language.
    EXPECT_EQ(months.at(0).Label, months.at(0).Label.toUpper());
    // Without rows the bars come from the period alone, one for each day of February 2026, so an
    // empty answer still draws a full axis.
    EXPECT_TRUE(Bars({}, Day(2026, 2, 1), Day(2026, 2, 28), false, true).size() == 28);

    // Segments: rows of 0 or less leave no segment, the last ends at 100,
    // eleven rows above 0 give nine and "Outros".
    const QList<TSegment> three = Segments({1, 0, -2, 1, 1}, {"a", "b", "c", "d", "e"});
    // Only a, d and e remain, and their sum of 3 is the base: the first segment ends at 100 / 3.
    // Had the -2 entered the sum, the base would be 1 and the shares wrong.
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three.at(0).Title, QStringLiteral("a"));
    EXPECT_NEAR(three.at(0).End, 100.0 / 3, 1e-9);
    // Compared exactly and not with a tolerance: three added thirds may miss 100 by a rounding
    // error, which would leave a gap in the ring, so the last end has to be 100 itself.
    EXPECT_EQ(three.back().End, 100.0);
    // With no value above 0 there is no sum to divide by, and the result is an empty list instead
    // of segments with invalid ends.
    EXPECT_TRUE(Segments({0, -1}, {"a", "b"}).isEmpty());
    QList<double> eleven;
    QStringList titles;
    // Gives the values 11 down to 1 with the titles "0" to "10", already in descending order.
    for (int i = 0; i < 11; ++i) {
        eleven << 11 - i;
        titles << QString::number(i);
    }
    const QList<TSegment> ten = Segments(eleven, titles);
    // The values 11 to 3 keep their own segments, nine of them, and the remaining two are joined,
    // so the joined one counts towards MaxSegments.
    ASSERT_EQ(ten.size(), MaxSegments);
    EXPECT_EQ(ten.back().Title, OthersTitle);
    EXPECT_DOUBLE_EQ(ten.back().Value, 3.0);  // 2 + 1
    EXPECT_EQ(ten.back().End, 100.0);

    // Lifetime: 24 whole months load, 25 do not.
    EXPECT_TRUE(LifetimeRefusal(Day(2024, 1, 1), Day(2026, 1, 1)).isEmpty());
    // The same day of the month two years later is exactly 24 whole months, the last length
    // accepted; one month more makes 25.
    EXPECT_EQ(WholeMonths(Day(2024, 1, 1), Day(2026, 1, 1)), 24);
    EXPECT_EQ(LifetimeRefusal(Day(2024, 1, 1), Day(2026, 2, 1)), LifetimeTooLong);
    // The day and the hour of the input do not matter: 15 March at 10:00 gives the whole of
    // February, ending on the 28th as 2026 is not a leap year.
    const auto before = MonthBefore(TDateTime::EncodeDateTime(2026, 3, 15, 10, 0));
    EXPECT_EQ(before.first.Date(), QDate(2026, 2, 1));
    EXPECT_EQ(before.second.Date(), QDate(2026, 2, 28));
}

// The bar chart through the module, read back from Qt Charts' own objects.
TEST(SalesDashboardChart, BarsColoursAndLabelsThroughTheModule) {
    QString error;
    // The charts are reached through the loader's function table. If the module cannot be loaded
    // the pointer is null and the reason is in error, so the assertion must come before the first
    // use.
    const TChartsModule* charts = TModuleLoader::Api<TChartsModule>(&error);
    ASSERT_NE(charts, nullptr) << error.toStdString();
    QWidget host;
    iBarChart* chart = charts->CreateBar(&host, QStringLiteral("Chart"));
    TBarPlot plot;
    plot.Categories = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // The third field colours the whole series; the empty list after it means that no bar has a
    // colour of its own.
    plot.Series.push_back({QStringLiteral("Serie1"), {5, 0, 7.5}, QColor(0x00, 0xBA, 0xAD), {}});
    plot.ValueTicks = {{QStringLiteral("0"), 0}, {QStringLiteral("5"), 5}, {QStringLiteral("10"), 10}};
    plot.ValueMax = 10;
    plot.ValueLabels = true;
    chart->Fill(plot);
    // These checks go past the module's interface to the series Qt Charts holds, so they do not
    // rely on the module repeating what it was given.
    const auto series = chart->View()->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto* bars = qobject_cast<QAbstractBarSeries*>(series.front());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 1);
    EXPECT_EQ(bars->barSets().front()->at(2), 7.5);
    EXPECT_EQ(bars->barSets().front()->color(), QColor(0x00, 0xBA, 0xAD));
    EXPECT_TRUE(bars->isLabelsVisible());
    // Drawn() gives the chart back in the form of a plot, which lets it be compared field by field
    // with the plot passed to Fill.
    const TBarPlot drawn = chart->Drawn();
    EXPECT_EQ(drawn.Categories, plot.Categories);
    EXPECT_EQ(drawn.Series.front().Values, plot.Series.front().Values);
    ASSERT_EQ(drawn.ValueTicks.size(), 3);
    EXPECT_EQ(drawn.ValueTicks.at(1).first, QStringLiteral("5"));

    // One colour a bar, horizontal, two series stacked.
    TBarPlot perBar;
    // This plot and the stacked one are filled into the same chart as the first. The series counts
    // below therefore also show that Fill replaces the earlier content instead of adding to it.
    perBar.Horizontal = true;
    perBar.Categories = {QStringLiteral("Plano"), QStringLiteral("Contacto")};
    // The black of the series must give way to the list of bar colours. However the bars are
    // drawn, they have to read back as one series with its values and colours in the given order.
    perBar.Series.push_back({QStringLiteral("s"), {3, 4}, Qt::black, {QColor(Qt::red), QColor(Qt::blue)}});
    chart->Fill(perBar);
    const TBarPlot back = chart->Drawn();
    EXPECT_TRUE(back.Horizontal);
    ASSERT_EQ(back.Series.size(), 1u);
    EXPECT_EQ(back.Series.front().Values, (QList<double>{3, 4}));
    EXPECT_EQ(back.Series.front().BarColors, (QList<QColor>{QColor(Qt::red), QColor(Qt::blue)}));
    TBarPlot stacked;
    stacked.Stacked = true;
    stacked.Categories = {QStringLiteral("a")};
    stacked.Series.push_back({QStringLiteral("x"), {1}, Qt::red, {}});
    stacked.Series.push_back({QStringLiteral("y"), {2}, Qt::blue, {}});
    chart->Fill(stacked);
    EXPECT_EQ(chart->Drawn().Series.size(), 2u);
    // Two series over a single category, so the order and number of series are kept apart even
    // though they share one bar.
    EXPECT_TRUE(chart->Drawn().Stacked);
}

// The texts a chart's scene shows (axis labels and those it writes itself),
// newlines read as spaces.
QStringList ChartTexts(QChartView* aView) {
    QStringList out;
    // Walks every item in the scene and leaves out the hidden ones, so a label counts only when it
    // can be seen.
    for (const QGraphicsItem* item : aView->scene()->items()) {
        if (!item->isVisible()) continue;
        // The two text classes are unrelated in Qt and need separate tests. QGraphicsItem is not a
        // QObject, so the test is a dynamic_cast and not a qobject_cast. Joining the lines of a
        // simple text item lets a wrapped name compare equal to the category it stands for.
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) out << t->toPlainText();
        else if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) out << s->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return out;
}

void LayOutChart(QChartView* aView, QSize aSize) {
    // Both the window and the view get the size, so that the chart is measured at the size of the
    // case. The window must be shown for the layout to take place.
    aView->window()->resize(aSize);
    aView->resize(aSize);
    aView->window()->show();
    // Laying out one level can post a new request for the next, so a single pass may leave labels
    // at their old places. A fixed number of rounds keeps the wait bounded.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Labels that do not fit are skipped or written whole, never cut to "...":
// long names of bars lying down, many bars in a narrow chart, many value
// ticks in a short one, at sizes from roomy to cramped.
TEST(SalesDashboardChart, LabelsAreSkippedOrWrittenWholeNeverCut) {
    QString error;
    const TChartsModule* charts = TModuleLoader::Api<TChartsModule>(&error);
    ASSERT_NE(charts, nullptr) << error.toStdString();
    const QStringList tasks = {QStringLiteral("Contacto comercial"), QStringLiteral("Primeira consulta de nutrição"),
                               QStringLiteral("Follow-up"), QStringLiteral("Primeira avaliação física")};
    const QStringList states = {QStringLiteral("Novo"),      QStringLiteral("Contactar"), QStringLiteral("Agendado"),
                                QStringLiteral("Adormecido"), QStringLiteral("Pendente"),  QStringLiteral("A Negociar"),
                                QStringLiteral("Lista Espera")};
    QStringList days;
    for (int d = 1; d <= 31; ++d) days << QString::number(d);
    // The top is included when the step divides it: a top of 25 with step 1 makes 26 ticks, more
    // than the smaller charts have room to label.
    auto ticks = [](int aTop, int aStep) {
        QList<QPair<QString, double>> out;
        for (int v = 0; v <= aTop; v += aStep) out << qMakePair(QString::number(v), double(v));
        return out;
    };
    struct TCase {
        const char* Name;
        bool Horizontal;
        QStringList Categories;
        int Top;
        QSize Size;
        // True for the bars lying down, whose long names must be wrapped if needed but all be
        // present; false where names may be skipped.
        bool EveryCategory;  // every category's name written whole
    };
    const TCase cases[] = {
        {"tasks, roomy", true, tasks, 25, {900, 260}, true},
        {"tasks, narrow", true, tasks, 25, {480, 260}, true},
        {"tasks, very narrow", true, tasks, 25, {300, 260}, true},
        {"states", false, states, 10, {930, 300}, false},
        {"states, narrow", false, states, 10, {600, 300}, false},
        {"days", false, days, 12, {700, 300}, false},
        {"short chart, many ticks", false, states, 12, {930, 150}, false},
    };
    for (const TCase& c : cases) {
        QWidget host;
        iBarChart* chart = charts->CreateBar(&host, QStringLiteral("Chart"));
        TBarPlot plot;
        plot.Horizontal = c.Horizontal;
        plot.BoldCategories = !c.Horizontal;
        plot.Categories = c.Categories;
        QList<double> values;
        // Spreads the values over the axis without leaving it: for a top of 10 they are 0, 7, 3,
        // 10, 6, 2, 9.
        for (qsizetype i = 0; i < c.Categories.size(); ++i) values << double((i * 7) % (c.Top + 1));
        plot.Series.push_back({QStringLiteral("s"), values, QColor(0x26, 0x6B, 0xA6), {}});
        plot.ValueTicks = ticks(c.Top, 1);
        plot.ValueMax = c.Top;
        chart->Fill(plot);
        LayOutChart(chart->View(), c.Size);
        const QStringList texts = ChartTexts(chart->View());
        // A cut label can end in three dots or hold the single ellipsis character, so both forms
        // are looked for.
        for (const QString& t : texts) {
            EXPECT_FALSE(t.endsWith(QLatin1String("...")) || t.contains(QChar(0x2026))) << c.Name << ": " << t.toStdString();
        }
        if (c.EveryCategory) {
            for (const QString& name : c.Categories) EXPECT_TRUE(texts.contains(name)) << c.Name << ": " << name.toStdString();
        }
        // The first category and the first tick keep their labels; the
        // value labels left go by one step.
        EXPECT_TRUE(texts.contains(c.Categories.front())) << c.Name;
        // Collects the values whose label is visible, in ascending order because the ticks are.
        // The lookup is by text, not by position on the axis.
        QList<int> shown;
        for (const auto& [label, at] : plot.ValueTicks)
            if (texts.contains(label)) shown << int(at);
        // Two labels are the least that give an axis a scale, and the assertion also keeps front()
        // off an empty list.
        ASSERT_GE(shown.size(), 2) << c.Name;
        EXPECT_EQ(shown.front(), 0) << c.Name;
        // Each later gap is compared with the first one: 0, 5, 10 passes and 0, 5, 15 does not.
        // With just two labels there is no further gap to compare.
        for (qsizetype i = 2; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], shown[1] - shown[0]) << c.Name;
        // What the chart draws reads back as the plot asked (a label
        // skipped for room reads empty).
        const QStringList drawn = chart->Drawn().Categories;
        // A skipped category keeps its place as an empty entry, so equal sizes make it valid to
        // compare the two lists by index.
        ASSERT_EQ(drawn.size(), c.Categories.size()) << c.Name;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            if (!drawn[i].isEmpty()) {
                EXPECT_EQ(drawn[i], c.Categories[i]) << c.Name;
            }
            // In the "days" case the days 1 to 12 have the same text as value ticks, so finding
            // "5" in the scene does not tell which label it is. Those are left out, and the
            // comparison in both directions is made for 13 to 31.
            const bool alsoATick = std::any_of(plot.ValueTicks.begin(), plot.ValueTicks.end(), [&](const auto& t) { return t.first == c.Categories[i]; });
            if (!alsoATick) {
                EXPECT_EQ(texts.contains(c.Categories[i]), !drawn[i].isEmpty()) << c.Name << ": " << c.Categories[i].toStdString();
            }
        }
    }

    // A line chart's value axis: ticks by a multiple of the interval where
    // the chart is short, every tick where it is tall.
    for (const int height : {120, 220, 600}) {
        QWidget host;
        iLineChart* line = charts->Create(&host, QStringLiteral("ChrtMemberStatus"), {{QStringLiteral("a"), QStringLiteral("Ativos")}}, height);
        TChartPlot plot;
        // The comma makes both lists grow in each turn, so the label "M1" stands at 0 and "M12" at
        // 11.
        for (int i = 0; i < 12; ++i) plot.XLabels << QStringLiteral("M%1").arg(i + 1), plot.XLabelAt << i;
        // Half a unit is left free on either side of the points 0 to 11, so the first and last do
        // not sit on the edge.
        plot.XMin = -0.5;
        plot.XMax = 11.5;
        plot.YMin = 0;
        plot.YMax = 10;
        plot.TickInterval = 1;
        plot.YLabelFormat = QStringLiteral("%.0f");
        TChartSeriesPlot s;
        // The remainder keeps the heights between 0 and 9, inside the axis, and each point gets
        // its own colour entry to keep the two lists equally long.
        for (int i = 0; i < 12; ++i) s.Points << QPointF(i, i % 10), s.PointColors << Qt::white;
        plot.Series.push_back(s);
        line->Fill(plot);
        LayOutChart(line->View(), QSize(900, height));
        const QStringList texts = ChartTexts(line->View());
        for (const QString& t : texts) EXPECT_FALSE(t.endsWith(QLatin1String("...")) || t.contains(QChar(0x2026))) << height << ": " << t.toStdString();
        QList<int> shown;
        // The month labels start with "M" and the search matches whole texts, so a number found
        // here belongs to the value axis.
        for (int v = 0; v <= 10; ++v)
            if (texts.contains(QString::number(v))) shown << v;
        ASSERT_GE(shown.size(), 2) << height;
        EXPECT_EQ(shown.front(), 0) << height;
        for (qsizetype i = 2; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], shown[1] - shown[0]) << height;
        // The axis from 0 to 10 with an interval of 1 has 11 ticks. The middle height, 220, has no
        // fixed count and is held to the even spacing alone.
        if (height == 600) {
            EXPECT_EQ(shown.size(), 11) << "a tall chart labels every tick";
        }
        if (height == 120) {
            EXPECT_LT(shown.size(), 11) << "a short one skips some";
        }
    }
}

// Fixture that opens the real tab inside its centre but replaces the screens it would open by
// lists of the parameters they were asked with.
class SalesTab : public TDashboardsStandIn {
protected:
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        // The callbacks capture the fixture and write to its lists, so the centre that may call
        // them must not outlive it.
        callbacks->DashboardCenterSalesOpenResume = [this](const TFrameFilterParams& p) { FResume << p; };
        callbacks->DashboardCenterSalesOpenDetail = [this](const TFrameFilterParams& p) { FDetail << p; };
        callbacks->DashboardCenterSalesOpenPayMech = [this](const TFrameFilterParams& p) { FPayMech << p; };
        FHost.DashboardCenter = callbacks;
        FHost.SetTitle = [](const QString&) {};
    }
    void TearDown() override {
        // The centre goes first, before the base class takes down what it set up, and while the
        // host and the recording lists still exist. Left to the destructor, the lists would be
        // gone before it, as members are destroyed in reverse order.
        FCentre.reset();
        TDashboardsStandIn::TearDown();
    }
    // The centre on its "Vendas" tab, as the side menu opens it.
    TFrameDashboardCenterSalesV2* OpenTab() {
        // Makes the centre through the screen factory and returns once the tab's first load is
        // over, so a test starts from a settled tab. Null means that the entry or the tab was not
        // found, which callers must check.
        TFrameFilterParams p;
        p.TabIndex = 11;
        TScreenArgs args;
        args.SetParams(p);
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDashboardCenter"));
        // An ASSERT macro cannot be used here because it returns no value, so the failure is
        // recorded with EXPECT and the function leaves by hand.
        EXPECT_TRUE(entry);
        if (!entry) return nullptr;
        FCentre.reset(dynamic_cast<TFrameDashboardCenter*>(entry->Make(FHost, args)));
        FCentre->resize(1366, 900);
        FCentre->show();
        auto* tab = qobject_cast<TFrameDashboardCenterSalesV2*>(FCentre->TabFrame(TTabsDashboardCenter::tdSalesV2));
        EXPECT_NE(tab, nullptr);
        if (tab) {
            EXPECT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
        }
        return tab;
    }
    // Money is compared as whole cents. Rounding is needed before the conversion: 0.29 * 100 is
    // slightly below 29 as a double, and cutting it off would give 28.
    static qint64 Cents(double aValue) { return qint64(std::nearbyint(aValue * 100.0)); }

    TScreenHost FHost;
    // Owns the centre and with it the tab, so the tab pointers used in the tests are valid until
    // TearDown.
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    // One entry for each request, the newest last. The tests check the size as well as back(), so
    // an extra or missing request is noticed.
    QList<TFrameFilterParams> FResume, FDetail, FPayMech;
};

TEST_F(SalesTab, EveryPartShowsTheServersFiguresAndTheTilesOpenTheirScreens) {
    TFrameDashboardCenterSalesV2* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The year of the seed: the annual kind over the last twelve months.
    const QDate today = TestNow().Date();
    tab->SetPeriodKind(TKind::Annual);
    EXPECT_EQ(tab->tcPeriod()->currentIndex(), 1);
    // Starting on the first day eleven months back makes the period touch exactly twelve calendar
    // months. With today at 15 March 2026 it starts on 1 April 2025, and the bar with index 11 is
    // the current month.
    tab->StartDate(true)->setDate(QDate(today.year(), today.month(), 1).addMonths(-11));
    tab->EndDate(true)->setDate(today);
    tab->SetClub(TViewModelDashboardCenterSalesV2::AllClubs, QString());
    // The period and the club are set before this, since the refresh is what loads them; the wait
    // afterwards keeps the figures of the first load from being compared.
    tab->btnRefreshAnnualClick();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));

    // The direct calls below reuse the tab's own bounds, so both sides ask the server about the
    // same period.
    const auto [begin, end] = tab->Period();
    TDBClientSalesReport client;
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    const auto months = client.GetTopSalesBetweenDate(begin, end, int(TTypeGroupingTime::tgtYear), -9999999, company);
    qint64 total = 0;
    // Each row is rounded to cents before adding, in the same way as each bar below, so the two
    // sums can be compared exactly.
    for (const TTopSalesReportView* r : *months) total += Cents(r->AmountTotal());
    qint64 bars = 0;
    for (const TBar& b : tab->Graph()->Bars()) bars += Cents(b.Value);
    EXPECT_EQ(tab->Graph()->Bars().size(), 12);
    EXPECT_EQ(bars, total);
    EXPECT_TRUE(tab->Graph()->lblTitle()->text().startsWith(QStringLiteral("Total: ")));
    // The chart shows its info in place of figures exactly when the server returned no rows.
    EXPECT_EQ(tab->Graph()->Chart()->IsInfoShown(), months->IsEmpty());

    // The staff ranking shows the server's rows; the VAT link switches
    // without a call.
    const auto staff = client.GetTopSalesStaff(begin, end, true, -9999999, company, int(TEntityType::etSaleman));
    ASSERT_EQ(tab->TopByStaff()->Grid()->rowCount(), staff->Count());
    // The cells exist only when there are rows. Anchor "1" turns VAT off and "0" turns it on
    // again, after which the first row must show its earlier text; no wait is needed in between
    // because nothing is loaded.
    if (!staff->IsEmpty()) {
        const QString first = tab->TopByStaff()->Grid()->item(0, 2)->text();
        tab->TopByStaff()->lblSubTitleAnchorClick(QStringLiteral("1"));
        EXPECT_FALSE(tab->TopByStaff()->VATIncluded());
        tab->TopByStaff()->lblSubTitleAnchorClick(QStringLiteral("0"));
        EXPECT_EQ(tab->TopByStaff()->Grid()->item(0, 2)->text(), first);
    }
    const auto groups = client.GetTopSubFamily(begin, end, true, -9999999, company);
    EXPECT_EQ(tab->TopByProdGrp()->Legend()->rowCount(), groups->Count());
    const auto mechs = client.GetTopPayMech(begin, end, -9999999, company);
    EXPECT_EQ(tab->TopByPayMech()->Grid()->rowCount(), mechs->Count());

    // The tiles: the clients' detail, the plans' summary, the products' detail.
    tab->Tile(TDashboardCenterSalesHeader::dcshSalesByClient)->btnMore()->click();
    // The size is asserted before back() is read, as back() on an empty list is not valid.
    ASSERT_EQ(FDetail.size(), 1);
    EXPECT_EQ(FDetail.back().GroupColumnsDashboardSalesDetailId, 1);
    EXPECT_EQ(FDetail.back().ClubId, -9999999);
    EXPECT_EQ(FDetail.back().ClubName, QStringLiteral("Todos"));
    tab->Tile(TDashboardCenterSalesHeader::dcshSalesByPerProd)->ChooseResumed();
    ASSERT_EQ(FResume.size(), 1);
    EXPECT_EQ(FResume.back().GroupColumnsDashboardSalesDetailId, 10);
    EXPECT_EQ(FResume.back().ProductDesc, QStringLiteral("Todos os Planos"));
    tab->Tile(TDashboardCenterSalesHeader::dcshSalesByProduct)->ChooseDetailed();
    ASSERT_EQ(FDetail.size(), 2);
    EXPECT_EQ(FDetail.back().GroupColumnsDashboardSalesDetailId, 11);
    EXPECT_EQ(FDetail.back().ProductID, -9999999);
    // A month bar: the detail of that month, grouped by month.
    tab->Graph()->BarClick(11);
    // Index 11 is the last of the twelve bars, the current month. The request covers the month up
    // to its last day, even when the tab's own period ends earlier, today.
    ASSERT_EQ(FDetail.size(), 3);
    EXPECT_EQ(FDetail.back().GroupColumnsDashboardSalesDetailId, 9);
    EXPECT_EQ(FDetail.back().StartDate.Date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(FDetail.back().EndDate.Date(), QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
    // The payment methods open on their more-button (a row's click opens nothing).
    if (!mechs->IsEmpty()) QTest::mouseClick(tab->TopByPayMech()->Grid()->viewport(), Qt::LeftButton, {},
                                            tab->TopByPayMech()->Grid()->visualItemRect(tab->TopByPayMech()->Grid()->item(0, 1)).center());
    // Checked before the button is clicked, so the single record counted afterwards can come only
    // from the button.
    EXPECT_TRUE(FPayMech.isEmpty());
    tab->TopByPayMech()->btnMore()->click();
    ASSERT_EQ(FPayMech.size(), 1);
    EXPECT_EQ(FPayMech.back().StartDate, begin);
    EXPECT_EQ(FPayMech.back().EndDate, end);
    EXPECT_EQ(FPayMech.back().ClubId, -9999999);
    EXPECT_EQ(FPayMech.back().ClubName, QStringLiteral("Todos"));
    EXPECT_EQ(tab->TopByPayMech()->lblSubTitle()->text(),
              QStringLiteral("Divisão por meio de pagamento (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()));
}

// A menu item of a ranking's more-button, as a user picks it.
void PickMore(TFrameDashboardCenterSalesRanking* aRanking, const char* aItem) {
    // Opens the ranking's menu and triggers the item with the given object name. The assertions
    // leave this helper but not the test that called it, so callers still check their lists before
    // reading them.
    aRanking->btnMore()->click();
    ASSERT_NE(aRanking->pppMoreDetail(), nullptr);
    EXPECT_TRUE(aRanking->pppMoreDetail()->isVisible());
    auto* item = aRanking->pppMoreDetail()->findChild<QAction*>(QString::fromLatin1(aItem));
    ASSERT_NE(item, nullptr) << aItem;
    item->trigger();
    EXPECT_FALSE(aRanking->pppMoreDetail()->isVisible());
}

TEST_F(SalesTab, TheRankingsMenusOpenTheSummaryAndTheDetailWithTheirGroupingAndTheStaffHelp) {
    TFrameDashboardCenterSalesV2* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    tab->SetClub(TViewModelDashboardCenterSalesV2::AllClubs, QString());
    tab->btnSearchClick();
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
    const auto [begin, end] = tab->Period();
    // The payment methods have no menu: their more-button opens the screen directly, so PickMore
    // does not apply to them.
    EXPECT_EQ(tab->TopByPayMech()->pppMoreDetail(), nullptr);

    // The staff: the grouping of the kind ranked, the tab's club and the period.
    struct TStaffCase {
        int Kind;
        int Grouping;
    };
    // The indexes of the kind box give the groupings 2, 4 and 3, the ones StaffGrouping returns
    // for salespeople, trainers and nutritionists. The menu is used right after the index changes,
    // without waiting for a load.
    for (const TStaffCase& c : {TStaffCase{0, 2}, {1, 4}, {2, 3}}) {
        tab->TopByStaff()->Kind()->setCurrentIndex(c.Kind);
        PickMore(tab->TopByStaff(), "lbiResumed");
        PickMore(tab->TopByStaff(), "lbiDetailed");
        ASSERT_FALSE(FResume.isEmpty());
        ASSERT_FALSE(FDetail.isEmpty());
        // The summary and the detail must carry the same parameters, so the last record of each
        // goes through the same checks.
        for (const TFrameFilterParams& p : {FResume.back(), FDetail.back()}) {
            EXPECT_EQ(p.GroupColumnsDashboardSalesDetailId, c.Grouping) << c.Kind;
            EXPECT_EQ(p.StartDate, begin);
            EXPECT_EQ(p.EndDate, end);
            EXPECT_EQ(p.ClubId, -9999999);
            EXPECT_EQ(p.ClubName, QStringLiteral("Todos"));
        }
    }
    // Three kinds with one pick of each item: more than three records would mean that a menu item
    // opened its screen twice.
    EXPECT_EQ(FResume.size(), 3);
    EXPECT_EQ(FDetail.size(), 3);

    // The groups: sub-families (6) or families (5), every group ("Todas") in the detail.
    for (const auto& [kind, grouping] : {std::pair{0, 6}, {1, 5}}) {
        tab->TopByProdGrp()->Kind()->setCurrentIndex(kind);
        PickMore(tab->TopByProdGrp(), "lbiResumed");
        EXPECT_EQ(FResume.back().GroupColumnsDashboardSalesDetailId, grouping);
        EXPECT_EQ(FResume.back().StartDate, begin);
        PickMore(tab->TopByProdGrp(), "lbiDetailed");
        // A reference into the list, valid until the next record is appended; it goes out of scope
        // before the next turn picks again.
        const TFrameFilterParams& d = FDetail.back();
        EXPECT_EQ(d.GroupColumnsDashboardSalesDetailId, grouping);
        EXPECT_EQ(d.ProdGrpId, -9999999);
        EXPECT_EQ(d.ProdGTId, -9999999);
        EXPECT_EQ(d.ProdGrpDesc, QStringLiteral("Todas"));
        EXPECT_EQ(d.ProdGTDesc, QStringLiteral("Todas"));
        EXPECT_EQ(d.EndDate, end);
    }

    // The staff's info glyph: "Ajuda" over the tab, 500 by 250.
    EXPECT_FALSE(tab->IsPopupOpen(TfrFrame::TBasePopup::Help));
    tab->TopByStaff()->btnHelp()->click();
    ASSERT_TRUE(tab->IsPopupOpen(TfrFrame::TBasePopup::Help));
    EXPECT_EQ(tab->Popup(TfrFrame::TBasePopup::Help)->BodySize(), QSize(500, 250));
    EXPECT_EQ(tab->Dialog(TPopup::Help)->Title(), QStringLiteral("Ajuda"));
    EXPECT_TRUE(PopupText(*tab, TPopup::Help).contains(QStringLiteral("Não tem que ver com a pessoa que está a fazer a venda/fatura.")));
}

TEST_F(SalesTab, RefusedPeriodsLoadNothingAndTheOverlayShowsTheLifetimeValue) {
    TFrameDashboardCenterSalesV2* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // These dates are 32 days apart, one more than the monthly limit.
    tab->StartDate(false)->setDate(QDate(2026, 1, 1));
    tab->EndDate(false)->setDate(QDate(2026, 2, 2));
    tab->btnRefreshMonthlyClick();
    EXPECT_EQ(PopupText(*tab, TPopup::Info), MonthTooLong);
    // Besides showing the message, the refusal must come before any load is started.
    EXPECT_FALSE(tab->IsLoadingData());
    // "Ver resultados" loads without the check.
    tab->btnSearchClick();
    // Read straight after the click, before events are processed again, so the load cannot have
    // finished yet.
    EXPECT_TRUE(tab->IsLoadingData());
    ASSERT_TRUE(WaitUntil([tab] { return !tab->IsLoadingData(); }, 60000));
    // The period that was refused is now drawn whole: 31 days of January and 2 of February, both
    // ends included.
    EXPECT_EQ(tab->Graph()->Bars().size(), 33);

    tab->Tile(TDashboardCenterSalesHeader::dcshAverageMonthlyFee)->btnMore()->click();
    EXPECT_TRUE(tab->LifetimeOverlay()->isVisible());
    TFrameDashboardCenterSalesAverageLifetimeValue* ltv = tab->AverageLifetimeValue();
    // The overlay loads by itself when opened and has its own loading state, apart from the tab's.
    ASSERT_TRUE(WaitUntil([ltv] { return !ltv->IsLoadingData(); }, 60000));
    EXPECT_EQ(ltv->BeginEdit()->date(), QDate(2025, 12, 1));
    EXPECT_EQ(ltv->EndEdit()->date(), QDate(2025, 12, 31));
    // "..." stands in the label until a figure arrives, so any other text shows that the load
    // filled it.
    EXPECT_NE(ltv->lblFee()->text(), QStringLiteral("..."));
    // More than 24 whole months is refused before any call.
    ltv->BeginEdit()->setDate(QDate(2023, 1, 1));
    // The end is still 31 December 2025, so the new start makes 35 whole months, well over the 24
    // allowed.
    ltv->btnRefreshClick();
    // The message belongs to the overlay's frame and not to the tab, so it is looked up on ltv.
    EXPECT_EQ(PopupText(*ltv, TPopup::Info), LifetimeTooLong);
    ltv->btnClose()->click();
    EXPECT_FALSE(tab->LifetimeOverlay()->isVisible());
}

}  // namespace
