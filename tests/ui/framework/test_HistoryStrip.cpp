// The history strip offscreen (chips, the new button's place, clicks and the
// editing lock) and the plan-state filter's items and date windows.

#include "Frame.HistoryStrip.h"
#include "FrameworkTestUtil.h"
#include "StatusFilter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives consecutive days from 1 January 2026, so index 2 is 03-01-2026. The texts come from
// ChipText itself, and a count of zero gives an empty list.
QStringList StripTestDates(int aCount) {
    QStringList texts;
    for (int i = 0; i < aCount; ++i)
        texts << TFrameHistoryStrip::ChipText(TDateTime::FromDate(2026, 1, 1).AddDays(i));
    return texts;
}

// Lets the deferred layout requests run, as the event loop would.
void StripSettle() {
    // More than one pass, because handling one layout request can post another.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

TEST(HistoryStripTest, ChipsShowDatesAndMarkTheCurrentOne) {
    // The time of day is dropped from the chip, and an empty date gives an empty text, not a
    // made-up date.
    EXPECT_EQ(TFrameHistoryStrip::ChipText(TDateTime::EncodeDateTime(2026, 1, 5, 9, 30)), QStringLiteral("05-01-2026"));
    EXPECT_TRUE(TFrameHistoryStrip::ChipText(TDateTime()).isEmpty());

    TFrameHistoryStrip strip;
    strip.resize(800, 60);
    strip.show();
    strip.SetItems(StripTestDates(3), 1);
    ASSERT_EQ(strip.Count(), 3);
    EXPECT_EQ(strip.ItemText(2), QStringLiteral("03-01-2026"));
    EXPECT_EQ(strip.Current(), 1);
    // Chips are found by an object name that ends in their zero-based index, so this is the third
    // one.
    auto* chip2 = strip.findChild<QAbstractButton*>(QStringLiteral("chipHistory2"));
    ASSERT_NE(chip2, nullptr);
    EXPECT_FALSE(chip2->isChecked());

    // Created before the click, since a spy records just the signals emitted after it exists.
    QSignalSpy chips(&strip, &TFrameHistoryStrip::ChipClicked);
    chip2->click();
    ASSERT_EQ(chips.count(), 1);
    EXPECT_EQ(chips.at(0).at(0).toInt(), 2);
    EXPECT_EQ(strip.Current(), 2);
    EXPECT_FALSE(strip.Chip(1)->isChecked());

    // A new list replaces the chips; -1 marks none.
    strip.SetItems(StripTestDates(2), -1);
    EXPECT_EQ(strip.Count(), 2);
    EXPECT_EQ(strip.Current(), -1);
    // The chip of the old list must be gone from the strip at once, so chip2 is not to be used
    // after the new SetItems.
    EXPECT_EQ(strip.findChild<QAbstractButton*>(QStringLiteral("chipHistory2")), nullptr);
    // Index 0 does not exist in an empty list, so the current one falls back to -1.
    strip.SetItems({}, 0);
    EXPECT_EQ(strip.Current(), -1);
}

TEST(HistoryStripTest, NewButtonFollowsTheLastChipUntilTheStripIsFull) {
    TFrameHistoryStrip strip;
    strip.resize(700, 60);
    strip.show();
    QSignalSpy news(&strip, &TFrameHistoryStrip::NewClicked);
    QSignalSpy options(&strip, &TFrameHistoryStrip::OptionsClicked);

    strip.SetItems(StripTestDates(2), 0);
    StripSettle();
    EXPECT_FALSE(strip.NewButtonAtEdge());
    // Both positions are mapped to the strip, as the button and the chips need not share a parent.
    // The chip's point is its right edge, so the button has to start from 0 to 19 pixels after it.
    const QPoint afterLast = strip.NewButton()->mapTo(&strip, QPoint(0, 0));
    const QPoint lastChip = strip.Chip(1)->mapTo(&strip, QPoint(strip.Chip(1)->width(), 0));
    EXPECT_GE(afterLast.x(), lastChip.x());
    EXPECT_LT(afterLast.x() - lastChip.x(), 20);

    // Twenty chips do not fit in 700 pixels, so the button leaves the row and takes a fixed place
    // just before the options button.
    strip.SetItems(StripTestDates(20), 0);
    StripSettle();
    EXPECT_TRUE(strip.NewButtonAtEdge());
    const QPoint atEdge = strip.NewButton()->mapTo(&strip, QPoint(0, 0));
    const QPoint optionsAt = strip.OptionsButton()->mapTo(&strip, QPoint(0, 0));
    EXPECT_GT(atEdge.x(), 500);
    EXPECT_LT(atEdge.x(), optionsAt.x());

    // Wider again: back after the last chip.
    strip.SetItems(StripTestDates(3), 0);
    StripSettle();
    EXPECT_FALSE(strip.NewButtonAtEdge());
    // The three chips stay the same here. Narrowing the strip is enough to send the button to the
    // edge.
    strip.resize(250, 60);
    StripSettle();
    EXPECT_TRUE(strip.NewButtonAtEdge());

    // Chips given while the strip is shown are there at once, no event loop turn needed.
    strip.SetItems(StripTestDates(4), 3);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(strip.Chip(i)->isVisible()) << i;

    strip.NewButton()->click();
    strip.OptionsButton()->click();
    // The spies have listened since the start, so a count of one also shows that new lists and
    // resizing emitted nothing.
    EXPECT_EQ(news.count(), 1);
    EXPECT_EQ(options.count(), 1);
}

TEST(HistoryStripTest, LockedWhileEditingAndKeptLockedAcrossNewItems) {
    TFrameHistoryStrip strip;
    strip.resize(700, 60);
    strip.show();
    strip.SetItems(StripTestDates(2), 0);
    QSignalSpy chips(&strip, &TFrameHistoryStrip::ChipClicked);
    QSignalSpy news(&strip, &TFrameHistoryStrip::NewClicked);

    // The lock comes before the new list, so chips created afterwards must be locked too. A click
    // on them may neither emit nor move the current one.
    strip.SetLocked(true);
    strip.SetItems(StripTestDates(3), 0);
    QTest::mouseClick(strip.Chip(2), Qt::LeftButton);
    QTest::mouseClick(strip.NewButton(), Qt::LeftButton);
    EXPECT_EQ(chips.count(), 0);
    EXPECT_EQ(news.count(), 0);
    EXPECT_EQ(strip.Current(), 0);
    EXPECT_TRUE(strip.OptionsButton()->isEnabled());

    // The options button has a switch of its own: the lock left it enabled, and this call disables
    // it.
    strip.SetOptionsEnabled(false);
    EXPECT_FALSE(strip.OptionsButton()->isEnabled());
    strip.SetLocked(false);
    // The chip was created under the lock and has to work once the lock is lifted, without another
    // SetItems.
    QTest::mouseClick(strip.Chip(2), Qt::LeftButton);
    EXPECT_EQ(chips.count(), 1);
}

TEST(StatusFilterTest, ItemsInPickerOrder) {
    QStringList texts;
    for (const TStatusFilterItem& item : StatusFilter::Items()) texts << item.Text;
    EXPECT_EQ(texts, (QStringList{"Todos", "Expirado", "A expirar", "Válido"}));
    // With true, a fifth item is added at the end and the first four keep their places.
    const QList<TStatusFilterItem> all = StatusFilter::Items(true);
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all.first().Id, StatusFilter::kAllId);
    EXPECT_EQ(all.last().Text, QStringLiteral("Sem plano"));
    EXPECT_EQ(all.last().Id, qint32(TWorkoutAssigned::waWithoutWorkout));
    // An id outside the list gives an empty text.
    EXPECT_TRUE(StatusFilter::Text(42).isEmpty());
}

TEST(StatusFilterTest, WindowsOfEachState) {
    const TDateTime now = TDateTime::EncodeDateTime(2026, 1, 5, 10, 15);
    // Seven days after now at the same time of day, which is the border between about to expire
    // and valid.
    const TDateTime week = TDateTime::EncodeDateTime(2026, 1, 12, 10, 15);
    // 3600 months later, same time of day.
    const TDateTime noBound = TDateTime::EncodeDateTime(2326, 1, 5, 10, 15);
    // An empty TDateTime stands for a side without a date, and the state without a plan has
    // neither. The unknown id 77 gets the same window as the item for all.
    struct TCase {
        qint32 Id;
        TDateTime Begin, End;
    } cases[] = {
        {StatusFilter::kAllId, TDateTime(), noBound},
        {qint32(TWorkoutAssigned::waExpiredWorkout), TDateTime(), now},
        {qint32(TWorkoutAssigned::waValidWorkout), week, noBound},
        {qint32(TWorkoutAssigned::waWillExpireWorkout), now, week},
        {qint32(TWorkoutAssigned::waWithoutWorkout), TDateTime(), TDateTime()},
        {77, TDateTime(), noBound},
    };
    for (const TCase& c : cases) {
        const TStatusWindow w = StatusFilter::Window(c.Id, now);
        // Compared in milliseconds, so a window cut to whole days would fail.
        EXPECT_EQ(w.BeginDate.Ms(), c.Begin.Ms()) << c.Id;
        EXPECT_EQ(w.EndDate.Ms(), c.End.Ms()) << c.Id;
    }
    // The window of "A expirar" ends where "Válido" begins.
    EXPECT_EQ(StatusFilter::Window(qint32(TWorkoutAssigned::waWillExpireWorkout), now).EndDate.Ms(),
              StatusFilter::Window(qint32(TWorkoutAssigned::waValidWorkout), now).BeginDate.Ms());
}
