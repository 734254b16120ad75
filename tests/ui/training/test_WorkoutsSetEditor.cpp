// The set editor: the duration shown in whole seconds and kept in minutes
// with two decimals, the boxes the exercise's basis lets the user type, and
// a cancel that leaves the set as it was.

#include "DB.Schema.Workouts.h"
#include "Frame.TimeEdit.h"
#include "Frame.WktSet.h"
#include "ViewModel.WktSet.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each row loads a set into the editor, reads the seconds shown, types new ones, posts, and reads
// the minutes back from the set.
TEST(WorkoutsSetEditor, DurationsGoToMinutesAndBackToTheSameSeconds) {
    struct TCase {
        std::optional<double> Stored;  // WktSetLengthF before
        quint32 Shown;                 // seconds the editor shows
        quint32 Typed;                 // seconds the user leaves
        double Kept;                   // WktSetLengthF after
    };
    // Minutes are rounded to two decimals, so 20 s is 20 / 60 = 0.3333, kept as 0.33. Going back,
    // 0.33 * 60 is 19.8, which has to round to 20; cutting it off would show 19 and lose a second.
    // 3599 s gives 59.983, kept as 59.98, and 59.98 * 60 = 3598.8 rounds to 3599 again.
    const TCase cases[] = {
        {std::nullopt, 0, 0, 0.0},  // no value shows 0
        {1.5, 90, 90, 1.5},
        {0.75, 45, 45, 0.75},
        {0.0, 0, 20, 0.33},         // 20 s kept as 0.33 ...
        {0.33, 20, 20, 0.33},       // ... and shown again as 20 s
        {2.0, 120, 3599, 59.98},
    };
    for (const TCase& c : cases) {
        TWktPDSt set;
        // Without a stored value the field stays unset, which differs from a stored 0.0 although
        // both show 0 seconds.
        if (c.Stored) set.SetWktSetLengthF(*c.Stored);
        TFrameWktSet editor(nullptr, nullptr);
        editor.RefreshFrame(&set, false, int(TWorkoutBasedOn::wboNone));
        EXPECT_EQ(editor.ffrmTimeEdit->GetSeconds(), c.Shown) << c.Stored.value_or(-1);
        editor.ffrmTimeEdit->SetTime(c.Typed);
        editor.PostChanges();
        // Posting gives the field a value even in the row that began with none and typed 0, so
        // unset becomes 0.0.
        ASSERT_TRUE(set.WktSetLengthF().HasValue());
        EXPECT_DOUBLE_EQ(set.WktSetLengthF().Value(), c.Kept) << c.Typed;
        EXPECT_EQ(set.WktSetLength(), 0) << "the whole-number duration is never written";
    }
}

// For plan and default sets the basis switches the repetitions box and the duration box
// separately; wboNone leaves both open.
TEST(WorkoutsSetEditor, TheBasisDecidesWhichBoxesTakeInput) {
    struct TCase {
        const char* Kind;
        int BasedOn;
        bool Reps;
        bool Duration;
    };
    const TCase cases[] = {
        {"plan set", int(TWorkoutBasedOn::wboNone), true, true},
        {"plan set", int(TWorkoutBasedOn::wboTime), false, true},
        {"plan set", int(TWorkoutBasedOn::wboRepetition), true, false},
        {"default set", int(TWorkoutBasedOn::wboTime), false, true},
        {"default set", int(TWorkoutBasedOn::wboRepetition), true, false},
    };
    for (const TCase& c : cases) {
        TWktPDSt planSet;
        TWktWSt defaultSet;
        // Wrapping Kind in a QByteArray compares the text, not the pointers. The cast gives both
        // branches the common base type, while the editor still has to tell the two kinds apart
        // from a plain TWktSet.
        TWktSet* set = QByteArray(c.Kind) == "plan set" ? static_cast<TWktSet*>(&planSet) : &defaultSet;
        TFrameWktSet editor(nullptr, nullptr);
        editor.RefreshFrame(set, true, c.BasedOn);
        EXPECT_EQ(editor.sbReps->isEnabled(), c.Reps) << c.Kind << " " << c.BasedOn;
        EXPECT_EQ(editor.ffrmTimeEdit->isEnabled(), c.Duration) << c.Kind << " " << c.BasedOn;
        // The second argument of RefreshFrame is what IsNewWktSet reports.
        EXPECT_TRUE(editor.IsNewWktSet());
    }
    // A plain set (the pinned one) keeps what the boxes were.
    TFrameWktSet editor(nullptr, nullptr);
    TWktPDSt timed;
    // The time basis first puts the boxes in a known state: repetitions off, duration on.
    editor.RefreshFrame(&timed, false, int(TWorkoutBasedOn::wboTime));
    TWktSet plain;
    // On a plan set this basis would swap the two boxes, so finding them unchanged shows that it
    // is ignored for a plain set.
    editor.RefreshFrame(&plain, true, int(TWorkoutBasedOn::wboRepetition));
    EXPECT_FALSE(editor.sbReps->isEnabled());
    EXPECT_TRUE(editor.ffrmTimeEdit->isEnabled());
}

TEST(WorkoutsSetEditor, LabelsCarryTheirUnitsAndTheBoxesTheirLimits) {
    TFrameWktSet editor(nullptr, nullptr);
    // The labels are found by object name, so those names must stay as they are.
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("lblReps"))->text(), QStringLiteral("Repetições (x)"));
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("lblDuration"))->text(), QStringLiteral("Duração (h:m:s)"));
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("lblProgram"))->text(), QStringLiteral("Programa"));
    EXPECT_EQ(editor.sbReps->maximum(), 500);
    EXPECT_EQ(editor.sbWeight->maximum(), 500);
    EXPECT_EQ(editor.edtProgram->maxLength(), 30);
}

TEST(WorkoutsSetEditor, ConfirmWritesEveryBoxCancelWritesNothing) {
    TWktPDSt set;
    set.SetReps(10);
    set.SetWeight(20);
    // This is the whole-number speed. The editor's speed box goes to SpeedF, so the 7 must survive
    // the post below.
    set.SetSpeed(7);
    TFrameWktSet editor(nullptr, nullptr);
    editor.RefreshFrame(&set, false, int(TWorkoutBasedOn::wboNone));
    editor.sbReps->setValue(12);
    editor.sbWeight->setValue(22.5);
    editor.edtProgram->setText(QStringLiteral("P1"));
    editor.CancelChanges();
    EXPECT_EQ(set.Reps(), 10);
    EXPECT_EQ(editor.sbReps->value(), 10) << "the boxes show the set again";
    EXPECT_FALSE(set.ProgramX().HasValue());

    // The cancel put the set's values back in the boxes, so everything is typed again before the
    // post.
    editor.sbReps->setValue(12);
    editor.sbWeight->setValue(22.5);
    editor.sbRPM->setValue(90);
    editor.sbSpeed->setValue(8.5);
    editor.sbRest->setValue(45);
    editor.edtProgram->setText(QStringLiteral("P1"));
    editor.PostChanges();
    EXPECT_EQ(set.Reps(), 12);
    EXPECT_DOUBLE_EQ(set.Weight(), 22.5);
    EXPECT_EQ(set.RPM(), 90);
    EXPECT_DOUBLE_EQ(set.SpeedF().ValueOr(0), 8.5);
    EXPECT_EQ(set.Speed(), 7) << "the whole-number speed is never written";
    EXPECT_EQ(set.Rest(), 45);
    EXPECT_EQ(set.ProgramX().ValueOrDefault(), QStringLiteral("P1"));
    // Posting keeps the set attached to the editor; CloseWkt lets go of it. The set belongs to the
    // caller throughout.
    EXPECT_EQ(editor.GetWktSet(), &set);
    editor.CloseWkt();
    EXPECT_EQ(editor.GetWktSet(), nullptr);
}

}  // namespace
