// The rules of the small widgets as tables: durations, donut segments,
// colour texts, option-bar layouts, step-bar steps and the type-ahead.

#include "FrameworkTestUtil.h"
#include "Sys.FormatSettings.h"
#include "Sys.WidgetLogic.h"

#include <gtest/gtest.h>

#include <algorithm>

// Whole days are dropped before the split, so ToSeconds gives back the input only below 86400.
TEST(WidgetLogicTest, DurationsSplitWithinOneDay) {
    struct TCase {
        quint32 Seconds;
        const char* Text;
        double Back;
    };
    // 3725 is 1 × 3600 + 2 × 60 + 5. The largest value holds 49710 whole days and 23295 seconds,
    // which is 6 hours, 28 minutes and 15 seconds.
    const TCase cases[] = {
        {3725, "01:02:05", 3725},
        {0, "00:00:00", 0},
        {59, "00:00:59", 59},
        {86399, "23:59:59", 86399},
        {86400, "00:00:00", 0},      // a whole day is dropped
        {90000, "01:00:00", 3600},
        {4294967295u, "06:28:15", 23295},  // the largest value wraps too
    };
    for (const TCase& c : cases) {
        const TTimeParts parts = TTimeParts::FromSeconds(c.Seconds);
        EXPECT_EQ(parts.Text(), QString::fromLatin1(c.Text)) << c.Seconds;
        EXPECT_EQ(parts.ToSeconds(), c.Back) << c.Seconds;
    }
}

namespace {
// Start and End are percentages of the circle, so one point is 3.6 degrees.
struct TRange {
    double Start;
    double End;
};
}  // namespace

// Only the width of a range counts: a segment begins at the running angle where the previous one
// ended, whatever its own Start says. In the tables this is the same place as long as the ranges
// join up.
TEST(WidgetLogicTest, DonutSegmentsFollowEachOtherAndWrapAtTheFullCircle) {
    struct TExpected {
        int Index;
        double Start;
        double End;
        const char* Name;
    };
    struct TCase {
        const char* Title;
        std::vector<TRange> Ranges;
        std::vector<TExpected> Shown;
        double RunningAfter;
        int NextAfter;
    };
    // In the last case 80 to 110 is 30 points, or 108 degrees, from 288 to 396. Segment 1 takes
    // 288 to 360, and the 36 degrees left go to segment 2, which has no name. A range that ends
    // exactly at 360 isn't split, and the running angle stays at 360 instead of going back to 0.
    const TCase cases[] = {
        {"four quarters",
         {{0, 25}, {25, 50}, {50, 75}, {75, 100}},
         {{0, 0, 90, "p0"}, {1, 90, 180, "p1"}, {2, 180, 270, "p2"}, {3, 270, 360, "p3"}},
         360,
         5},
        {"one whole", {{0, 100}}, {{0, 0, 360, "p0"}}, 360, 2},
        {"an empty range still takes a segment", {{0, 0}, {0, 50}}, {{0, 0, 0, "p0"}, {1, 0, 180, "p1"}}, 180, 3},
        {"past the circle: cut at 360, the rest from 0 in the next segment",
         {{0, 80}, {80, 110}},
         {{0, 0, 288, "p0"}, {1, 288, 360, "p1"}, {2, 0, 36, ""}},
         36,
         4},
    };
    for (const TCase& c : cases) {
        TDonutSegments d;
        // InitChart starts the count of segments and the running angle afresh, which ClearChart
        // doesn't do.
        d.InitChart(false);
        for (size_t i = 0; i < c.Ranges.size(); ++i)
            d.AddPie(c.Ranges[i].Start, c.Ranges[i].End, Qt::red, QStringLiteral("p%1").arg(i), 12.5);
        for (const TExpected& e : c.Shown) {
            const auto& s = d.Segment(e.Index);
            EXPECT_TRUE(s.Visible) << c.Title << " " << e.Index;
            EXPECT_NEAR(s.StartAngle, e.Start, 1e-9) << c.Title << " " << e.Index;
            EXPECT_NEAR(s.EndAngle, e.End, 1e-9) << c.Title << " " << e.Index;
            EXPECT_EQ(s.Name, QString::fromLatin1(e.Name)) << c.Title << " " << e.Index;
            // The rest of a range cut at the full circle keeps the colour of its range, though not
            // its name.
            EXPECT_EQ(s.Color, QColor(Qt::red));
        }
        for (int i = int(c.Shown.size()); i < TDonutSegments::Count; ++i)
            EXPECT_FALSE(d.Segment(i).Visible) << c.Title << " segment " << i << " stays hidden";
        EXPECT_NEAR(d.RunningAngle(), c.RunningAfter, 1e-9) << c.Title;
        // NextSegment counts from 1 while Segment counts from 0: after four quarters, in segments
        // 0 to 3, it is 5. The cut range uses two segments, so two ranges leave it at 4.
        EXPECT_EQ(d.NextSegment(), c.NextAfter) << c.Title;
    }
}

TEST(WidgetLogicTest, DonutKeepsTenSegmentsAndItsPlaceAcrossAClear) {
    TDonutSegments d;
    d.InitChart(true);
    EXPECT_TRUE(d.HoverEnabled());
    // Ten ranges of 10 points, 36 degrees each, use up every segment and the whole circle.
    for (int i = 0; i < 10; ++i) d.AddPie(i * 10, i * 10 + 10, Qt::blue, QStringLiteral("s%1").arg(i), i);
    d.AddPie(0, 5, Qt::green, QStringLiteral("eleventh"), 1);
    // With no segment left the range is dropped: its name isn't found, and the ten blue segments
    // keep their colour instead of one being used again.
    EXPECT_EQ(d.GetPieByName(QStringLiteral("eleventh")), -1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.Segment(i).Color, QColor(Qt::blue)) << i;
    // The hint is the value with two decimals, in the desktop's format.
    EXPECT_EQ(d.Segment(3).Hint, TFormatSettings::FormatFloat(QStringLiteral("0.00"), 3));
    EXPECT_EQ(d.GetPieByName(QStringLiteral("s4")), 4);

    TDonutSegments half;
    half.InitChart(false);
    half.AddPie(0, 50, Qt::blue, QStringLiteral("a"), 1);
    half.ClearChart();  // without InitChart: the next one goes on where the last ended
    EXPECT_FALSE(half.Segment(0).Visible);
    EXPECT_TRUE(half.Segment(0).Name.isEmpty());
    // The cleared half circle still counts: 25 points are 90 degrees, drawn from 180 to 270, and
    // they land in segment 1 because segment 0 stays used up.
    half.AddPie(0, 25, Qt::green, QStringLiteral("b"), 1);
    EXPECT_TRUE(half.Segment(1).Visible);
    EXPECT_NEAR(half.Segment(1).StartAngle, 180, 1e-9);
    EXPECT_NEAR(half.Segment(1).EndAngle, 270, 1e-9);
}

// A colour text goes into a column of its own length: a name that would not
// fit is written as its code, which every reader takes back.
TEST(WidgetLogicTest, ColourTextFitsItsColumn) {
    struct TCase {
        QRgb Rgb;
        int Column;
        const char* Text;
    };
    // The limit is compared with the length of the name: "Dodgerblue" has exactly 10 characters
    // and stays, "Cornflowerblue" has 14 and becomes a code. A code is 9 characters long, so it
    // fits a column of 10.
    const TCase cases[] = {
        {0xFFD3D3D3, 10, "Lightgray"},  // a name that fits stays a name
        {0xFFFAFAD2, 10, "#FFFAFAD2"},  // "Lightgoldenrodyellow" does not fit
        {0xFF1E90FF, 10, "Dodgerblue"},  // exactly ten
        {0xFF6495ED, 10, "#FF6495ED"},  // "Cornflowerblue"
        {0xFFFF0000, 10, "Red"},
        {0xFF112233, 10, "#FF112233"},
        {0xFFFAFAD2, 0, "Lightgoldenrodyellow"},  // no limit
    };
    for (const TCase& c : cases) {
        const QString text = TColorText::ColorToText(c.Rgb, c.Column);
        EXPECT_EQ(text, QString::fromLatin1(c.Text)) << c.Text;
        // A column of 0 means no limit, so there is no length to check.
        if (c.Column > 0) {
            EXPECT_LE(text.size(), c.Column) << c.Text;
        }
        // Whichever form was written, reading it back must give the same value, alpha included;
        // otherwise saving a colour would change it.
        EXPECT_EQ(TColorText::TextToColor(text), std::optional<QRgb>(c.Rgb)) << c.Text;
    }
}

TEST(WidgetLogicTest, ColourTextsBothWays) {
    // The alpha is part of the match: opaque red is "Red", but red with alpha 80 has no name and
    // is written as a full code with the alpha in front.
    const std::pair<QRgb, const char*> toText[] = {
        {0xFFFF0000, "Red"},         {0xFF1E90FF, "Dodgerblue"}, {0xFF00FFFF, "Aqua"},
        {0xFF112233, "#FF112233"},   {0x80FF0000, "#80FF0000"},  {0x00000000, "#00000000"},
    };
    for (const auto& [rgb, text] : toText) EXPECT_EQ(TColorText::ColorToText(rgb), QString::fromLatin1(text)) << text;

    struct TRead {
        const char* Text;
        std::optional<QRgb> Rgb;
    };
    // Names are read in any case and with or without "cla", and a code may start with # or $. Six
    // digits are taken as the plain number, so the alpha stays 0 and "#1E90FF" isn't the same
    // value as "Dodgerblue".
    const TRead reads[] = {
        {"Red", 0xFFFF0000},        {"claRed", 0xFFFF0000},     {"dodgerblue", 0xFF1E90FF},
        {"#FF1E90FF", 0xFF1E90FF},  {"$FFDEE2E7", 0xFFDEE2E7},  {"#1E90FF", 0x001E90FF},  // no alpha given: 0
        {"#FF00112233", std::nullopt},  // ten digits
        {"#GG0000", std::nullopt},  {"notacolour", std::nullopt}, {"", std::nullopt},
    };
    for (const TRead& r : reads) {
        const auto rgb = TColorText::TextToColor(QString::fromLatin1(r.Text));
        EXPECT_EQ(rgb.has_value(), r.Rgb.has_value()) << r.Text;
        // The values are compared only when both are there; the line above has already reported a
        // text that was read or refused against the table.
        if (rgb && r.Rgb) {
            EXPECT_EQ(*rgb, *r.Rgb) << r.Text;
        }
    }
}

TEST(WidgetLogicTest, ColourCodesOfThePickersEdit) {
    struct TCase {
        const char* Text;
        bool ForDisplay;
        const char* Result;
    };
    // For display, an alpha of FF or 00 is cut from an eight-digit code, and any other alpha, like
    // 80, is kept because it would be lost. For parsing, FF is put in front of "#1E90FF", and also
    // of "#00112233", which then has ten digits. "#0011223" has seven digits and stays as typed.
    const TCase cases[] = {
        {"#FF1E90FF", true, "#1E90FF"},   {"#ff1e90ff", true, "#1e90ff"},   {"#00112233", true, "#112233"},
        {"#0011223", true, "#0011223"},   {"#80112233", true, "#80112233"}, {"Red", true, "Red"},
        {"#1E90FF", false, "#FF1E90FF"},  {"#FF0000", false, "#FFFF0000"},  {"#FF1E90FF", false, "#FF1E90FF"},
        {"#00112233", false, "#FF00112233"}, {"Red", false, "Red"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TColorText::FormatColorText(QString::fromLatin1(c.Text), c.ForDisplay), QString::fromLatin1(c.Result))
            << c.Text << (c.ForDisplay ? " for display" : " for parsing");
    // Typed codes as the edit reads them: a nine-character code with alpha 00
    // becomes ten digits and no colour.
    EXPECT_EQ(TColorText::TextToColor(TColorText::FormatColorText(QStringLiteral("#FF0000"), false)), 0xFFFF0000u);
    // The text becomes "#FF00112233", which TextToColor refuses, so the caller gets no value here
    // and must be ready for that.
    EXPECT_FALSE(TColorText::TextToColor(TColorText::FormatColorText(QStringLiteral("#00112233"), false)).has_value());
}

TEST(WidgetLogicTest, OptionBarLayouts) {
    using L = TMenuOptionsLayout;
    struct TCase {
        const char* Title;
        TMenuState State;
        TMode Mode;
        int Position;
        int Max;
        L::TOptions Options;
        std::vector<L::TButton> Shown;
        std::vector<L::TButton> Disabled;
        TMode Stored;
    };
    // The three flags are, in order: wizard allowed, cancel button wanted, and disabled wizard
    // buttons hidden instead of greyed.
    const L::TOptions plain{true, false, false};
    const L::TOptions cancel{true, true, false};
    const L::TOptions hide{true, false, true};
    const L::TOptions noWizard{false, true, false};
    // A wizard at position 0 of 3 can't go back or save, and at 3 of 3 it can't go on. With a
    // maximum of 0 the only step is both first and last, and the last-step rule wins: Next alone
    // is disabled. The wizard rows show no Cancel button, even where the options ask for one.
    const TCase cases[] = {
        {"empty shows nothing", TMenuState::Empty, TMode::Normal, 0, 3, cancel, {}, {}, TMode::Normal},
        {"new: save", TMenuState::New, TMode::Normal, 0, 3, plain, {L::Save}, {}, TMode::Normal},
        {"modified with cancel", TMenuState::Modified, TMode::Normal, 0, 3, cancel, {L::Cancel, L::Save}, {}, TMode::Normal},
        {"delete: delete alone even with cancel", TMenuState::Delete, TMode::Normal, 0, 3, cancel, {L::Delete}, {},
         TMode::Normal},
        {"read only: close", TMenuState::Unchanged, TMode::ReadOnly, 0, 3, noWizard, {L::Close}, {}, TMode::ReadOnly},
        {"wizard first step", TMenuState::New, TMode::Wizard, 0, 3, plain, {L::Back, L::Next, L::Save},
         {L::Back, L::Save}, TMode::Wizard},
        {"wizard middle step", TMenuState::New, TMode::Wizard, 1, 3, plain, {L::Back, L::Next, L::Save}, {L::Save},
         TMode::Wizard},
        {"wizard last step", TMenuState::New, TMode::Wizard, 3, 3, plain, {L::Back, L::Next, L::Save}, {L::Next},
         TMode::Wizard},
        {"one-step wizard: the last-step rule", TMenuState::New, TMode::Wizard, 0, 0, plain,
         {L::Back, L::Next, L::Save}, {L::Next}, TMode::Wizard},
        {"hidden disabled, first step", TMenuState::New, TMode::Wizard, 0, 3, hide, {L::Next}, {L::Back, L::Save},
         TMode::Wizard},
        {"hidden disabled, middle step", TMenuState::New, TMode::Wizard, 2, 3, hide, {L::Back, L::Next}, {L::Save},
         TMode::Wizard},
        {"hidden disabled, last step", TMenuState::New, TMode::Wizard, 3, 3, hide, {L::Back, L::Save}, {L::Next},
         TMode::Wizard},
        {"wizard not allowed: laid out as a wizard, stored as normal", TMenuState::New, TMode::Wizard, 1, 3, noWizard,
         {L::Back, L::Next, L::Save}, {L::Save}, TMode::Normal},
    };
    // Every flag goes in as enabled, so a disabled button in the result was disabled by the layout
    // itself.
    std::array<bool, L::ButtonCount> allOn;
    allOn.fill(true);
    for (const TCase& c : cases) {
        const L::TLayout out = L::ChangeModeAndState(c.State, c.Mode, c.Position, c.Max, c.Options, allOn);
        for (int b = 0; b < L::ButtonCount; ++b) {
            const bool shown = std::find(c.Shown.begin(), c.Shown.end(), L::TButton(b)) != c.Shown.end();
            EXPECT_EQ(out.Widths[size_t(b)], shown ? 128 : 0) << c.Title << " button " << b;
            // Shown and Disabled are checked apart because a button can be hidden and disabled at
            // once, as Back and Save are on the first step with the hide option.
            const bool disabled = std::find(c.Disabled.begin(), c.Disabled.end(), L::TButton(b)) != c.Disabled.end();
            EXPECT_EQ(out.Enabled[size_t(b)], !disabled) << c.Title << " button " << b;
        }
        EXPECT_EQ(out.StoredMode, c.Stored) << c.Title;
    }
}

TEST(WidgetLogicTest, OnlyTheWizardTouchesEnabledFlags) {
    using L = TMenuOptionsLayout;
    std::array<bool, L::ButtonCount> flags;
    flags.fill(true);
    // The flags that come out go into the next call, as a bar would keep them between changes. On
    // the first wizard step Save is disabled, and the rest of the test builds on that.
    flags = L::ChangeModeAndState(TMenuState::New, TMode::Wizard, 0, 2, {}, flags).Enabled;
    ASSERT_FALSE(flags[L::Save]);
    // Back in normal mode the save button stays as the wizard left it.
    const L::TLayout normal = L::ChangeModeAndState(TMenuState::Unchanged, TMode::Normal, 0, 2, {}, flags);
    // Shown looks at the layout and Enabled at the flags, so a button can be visible and still not
    // usable.
    EXPECT_TRUE(normal.Shown(L::Save));
    EXPECT_FALSE(normal.Enabled[L::Save]);

    // The other layout: cancel always, next or save by the step, no flags.
    const L::TLayout wizard = L::ChangeMode(TMenuState::New, TMode::Wizard, 2, 2, {}, flags);
    EXPECT_TRUE(wizard.Shown(L::Cancel) && wizard.Shown(L::Back) && wizard.Shown(L::Save));
    EXPECT_FALSE(wizard.Shown(L::Next));
    EXPECT_FALSE(wizard.Enabled[L::Save]);
    // Cancel stays beside Delete here, whereas ChangeModeAndState shows Delete alone even when
    // cancel is wanted.
    const L::TLayout deleting = L::ChangeMode(TMenuState::Delete, TMode::Normal, 0, 2, {}, flags);
    EXPECT_TRUE(deleting.Shown(L::Cancel) && deleting.Shown(L::Delete));
}

TEST(WidgetLogicTest, StepsOfBothBarsWithHiddenTabs) {
    // After the caption come visible, enabled, the status index and active. Hidden tabs stand
    // first, in the middle and last, so that counting visible tabs and counting all tabs give
    // different results.
    const QList<TTabInfo> tabs = {
        {QStringLiteral("Dados"), false, true, 0, false},    // hidden first tab
        {QStringLiteral("Morada"), true, true, 2, true},
        {QStringLiteral("Pagamento"), true, false, -1, false},
        {QStringLiteral("Notas"), false, true, 0, false},   // hidden
        {QStringLiteral("Fim"), true, true, 0, false},
        {QStringLiteral("Extra"), false, true, 0, false},   // hidden last tab
    };
    struct TExpected {
        int Position;
        int TabIndex;
        const char* Number;
        bool First;
        bool Last;
    };
    // Steps counts visible tabs only, so "Fim" is at position 2 with number 3. StepsV2 keeps the
    // place in the full list, so the same tab is at position 4 with number 5. TabIndex points into
    // the full list in both.
    const TExpected first[] = {{0, 1, "1", true, false}, {1, 2, "2", false, false}, {2, 4, "3", false, true}};
    const TExpected second[] = {{1, 1, "2", true, false}, {2, 2, "3", false, false}, {4, 4, "5", false, true}};
    const auto steps = TNavigationSteps::Steps(tabs);
    const auto stepsV2 = TNavigationSteps::StepsV2(tabs);
    // The loop below reads three entries from each list, so a wrong size has to end the test here.
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_EQ(stepsV2.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        for (const auto& [got, want] : {std::pair{steps[i], first[i]}, std::pair{stepsV2[i], second[i]}}) {
            EXPECT_EQ(got.Position, want.Position) << i;
            EXPECT_EQ(got.TabIndex, want.TabIndex) << i;
            EXPECT_EQ(got.Number, QString::fromLatin1(want.Number)) << i;
            EXPECT_EQ(got.IsFirst, want.First) << i << ": first among the visible steps";
            EXPECT_EQ(got.IsLast, want.Last) << i << ": last among the visible steps";
        }
    }
    // Status, enabled and active are carried over from the tab itself: step 0 is "Morada" and step
    // 1 is "Pagamento", as the hidden "Dados" gives no step.
    EXPECT_EQ(steps[0].StatusIndex, 2);
    EXPECT_EQ(steps[1].StatusIndex, -1);
    EXPECT_FALSE(steps[1].Enabled);
    EXPECT_TRUE(steps[0].Active);

    const auto single = TNavigationSteps::Steps({{QStringLiteral("Único"), true, true, 0, true}});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_TRUE(single[0].IsFirst && single[0].IsLast) << "one step: no line on either side";
    EXPECT_TRUE(TNavigationSteps::Steps({}).empty());
}

TEST(WidgetLogicTest, StatusLooksOfTheSecondBar) {
    struct TCase {
        TNavigationItemStatus Status;
        bool Selected;
        int Picture;
        QRgb Color;
        QRgb NumberColor;
        const char* Number;
    };
    // Only an incomplete step or the selected one shows its number; the other statuses speak
    // through their picture. Selection is decided before status, so a completed and a cancelled
    // step look the same while selected.
    const TCase cases[] = {
        {TNavigationItemStatus::nisIncompleted, false, 1, 0xFFD3D4D9, 0xFFD3D4D9, "4"},
        {TNavigationItemStatus::nisCompleted, false, 2, 0xFF00BAAD, 0xFF00BAAD, ""},
        {TNavigationItemStatus::nisCompletedWithWarning, false, 3, 0xFFFFC300, 0xFFFFC300, ""},
        {TNavigationItemStatus::nisCanceled, false, 4, 0xFFC70039, 0xFFC70039, ""},
        // The current step shows the "Selected" picture and its number whatever its status.
        {TNavigationItemStatus::nisCompleted, true, 0, 0xFF1D1C1D, 0xFFFFFFFF, "4"},
        {TNavigationItemStatus::nisCanceled, true, 0, 0xFF1D1C1D, 0xFFFFFFFF, "4"},
    };
    for (const TCase& c : cases) {
        // The position passed in counts from 0, so 3 gives the number "4" in the table.
        const auto look = TNavigationSteps::StatusLook(c.Status, c.Selected, 3);
        EXPECT_EQ(look.Picture, c.Picture) << int(c.Status) << c.Selected;
        EXPECT_EQ(look.Color, c.Color) << int(c.Status) << c.Selected;
        EXPECT_EQ(look.NumberColor, c.NumberColor) << int(c.Status) << c.Selected;
        EXPECT_EQ(look.Number, QString::fromLatin1(c.Number)) << int(c.Status) << c.Selected;
    }
}

TEST(WidgetLogicTest, TypeAheadFolding) {
    // The typed text is folded once before it is matched: leading blanks, tabs included, are
    // dropped and capitals become small letters.
    EXPECT_EQ(FoldSearchText(QStringLiteral("  \tJOAO")), QStringLiteral("joao"));
    // The match needn't begin at the start of the item, as "gonc" shows, and an empty text lets
    // everything pass, so an untouched search box hides nothing. "joão" fails on "Joana" because
    // the fourth letter differs, accents or not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"  JOAO", "João Gonçalves", true},   // leading blanks, capitals, no accents
        {"gonc", "João Gonçalves", true},
        {"", "anything", true},
        {"joão", "Joana", false},
        {"ines", "Inês", true},
    };
    // MatchesSearch takes the item as it is and the typed text already folded. The table holds
    // accented letters, so it is read as UTF-8 and not as Latin-1 like the tables above.
    for (const auto& [typed, item, passes] : cases)
        EXPECT_EQ(MatchesSearch(QString::fromUtf8(item), FoldSearchText(QString::fromUtf8(typed))), passes) << typed;
}
