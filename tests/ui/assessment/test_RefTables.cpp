// The reference tables screen: each section's rows for the ages the tables
// switch on (out of scale in every row where a band is missing), the filters
// that refill only their own sections, a gender the boxes lack, Init while a
// fill runs, and the close without a host.

#include "Frame.FAsstRefTables.h"
#include "Sys.FormatSettings.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds the range text a row is expected to show: both bounds with two decimals, joined by " a ",
// the point swapped for the separator of the global format settings so the expectation follows
// them. With a comma there, 18.5 and 24.9 give "18,50 a 24,90".
QString RefRange(double aMin, double aMax) {
    const QChar sep = TFormatSettings::Global().DecimalSeparator;
    auto f = [&](double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), sep); };
    return f(aMin) + QStringLiteral(" a ") + f(aMax);
}

// Every row of a section against the table the loader gives (out of scale
// everywhere when the table has only item 0).
void ExpectSection(const TFrameFAsstRefTables& aFrame, const QString& aSection, const std::function<void(TLevelList&)>& aLoad) {
    // Puts the section's name on each failure below, since one test calls this helper for many
    // sections.
    SCOPED_TRACE(aSection.toStdString());
    TLevelList levels;
    aLoad(levels);
    // A failed ASSERT here ends only this helper; the calling test goes on to its next section.
    ASSERT_FALSE(levels.empty());
    const int rows = aFrame.RowCount(aSection);
    // With no rows the loop below would check nothing and pass.
    ASSERT_GT(rows, 0);
    for (int i = 0; i < rows; ++i) {
        // A table of one level is matched by every row. Otherwise row i is compared with level i,
        // so the table must hold at least as many levels as the section has rows.
        const TLevel& l = *levels[levels.size() < 2 ? 0 : size_t(i)];
        const auto row = aFrame.Row(aSection, i);
        EXPECT_EQ(row.Title, l.Title()) << i;
        EXPECT_EQ(row.Range, RefRange(l.MinRange(), l.MaxRange())) << i;
        EXPECT_EQ(row.Color, l.LevelColor()) << i;
    }
}

TEST(RefTables, FixedSectionsHaveOneRowPerLevel) {
    TFrameFAsstRefTables frame(nullptr, nullptr, TGender::Male, 21);
    ExpectSection(frame, QStringLiteral("BMI"), [](TLevelList& l) { TAssessment::LoadBMIRefTable(l); });
    ExpectSection(frame, QStringLiteral("BloodPreSys"), [](TLevelList& l) { TAssessment::LoadBloodPreSysRefTable(l); });
    ExpectSection(frame, QStringLiteral("BloodPreDia"), [](TLevelList& l) { TAssessment::LoadBloodPreDiaRefTable(l); });
    ExpectSection(frame, QStringLiteral("WHR"), [](TLevelList& l) { TAssessment::LoadWHRRefTable(l); });
    // ExpectSection takes its row count from the frame itself, so these literals are what would
    // catch a section that lost rows at its end.
    EXPECT_EQ(frame.RowCount(QStringLiteral("BMI")), 9);
    EXPECT_EQ(frame.RowCount(QStringLiteral("Flex")), 8);
    auto* tabs = frame.findChild<QTabWidget*>(QStringLiteral("tcFAsst"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Testes"));
}

// Builds a fresh frame per gender and age, compares the sections with the loaders' tables, then
// checks separately which of them are wholly out of scale, so a loader that lost a band is noticed
// too.
TEST(RefTables, AgeDependentSectionsPerAge) {
    struct TCase {
        TGender Gender;
        int Age;
        // The endurance flag covers both EndAbdominal and EndPushUp; the fat flag is for BFR.
        bool VO2OutOfScale, EnduranceOutOfScale, FatOutOfScale;
    };
    // Male 100 misses every band, female 19 only the VO2 one, male 70 only the endurance ones, and
    // female 35 has them all.
    const TCase cases[] = {
        {TGender::Male, 100, true, true, true},
        {TGender::Female, 19, true, false, false},
        {TGender::Male, 70, false, true, false},
        {TGender::Female, 35, false, false, false},
    };
    for (const TCase& c : cases) {
        // The ages differ in each case, so the age alone tells which one failed.
        SCOPED_TRACE(c.Age);
        TFrameFAsstRefTables frame(nullptr, nullptr, c.Gender, c.Age);
        const qint16 age = qint16(c.Age);
        ExpectSection(frame, QStringLiteral("BFR"), [&](TLevelList& l) { TAssessment::LoadBFRRefTable(l, c.Gender, age); });
        ExpectSection(frame, QStringLiteral("VO2"), [&](TLevelList& l) { TAssessment::LoadVO2RefTable(l, c.Gender, age); });
        ExpectSection(frame, QStringLiteral("EndAbdominal"),
                      [&](TLevelList& l) { TAssessment::LoadEndAbdominalRefTable(l, c.Gender, age); });
        ExpectSection(frame, QStringLiteral("EndPushUp"), [&](TLevelList& l) { TAssessment::LoadEndPushUpRefTable(l, c.Gender, age); });
        // The flexibility table depends on gender alone, so it has no out of scale flag.
        ExpectSection(frame, QStringLiteral("Flex"), [&](TLevelList& l) { TAssessment::LoadFlexRefTable(l, c.Gender); });
        // Out of scale: every row shows item 0, whose range is 0 to 0.
        auto outOfScale = [&](const char* aSection) {
            const QString name = QString::fromLatin1(aSection);
            // A section without rows would come out as true, but ExpectSection has already
            // reported that as a failure.
            for (int i = 0; i < frame.RowCount(name); ++i)
                if (frame.Row(name, i).Title != QStringLiteral("Fora da escala")) return false;
            return true;
        };
        EXPECT_EQ(outOfScale("VO2"), c.VO2OutOfScale);
        EXPECT_EQ(outOfScale("EndAbdominal"), c.EnduranceOutOfScale);
        EXPECT_EQ(outOfScale("EndPushUp"), c.EnduranceOutOfScale);
        EXPECT_EQ(outOfScale("BFR"), c.FatOutOfScale);
        if (c.FatOutOfScale) {
            // Checks the shown text against a literal 0 to 0, not against what the loader gives.
            EXPECT_EQ(frame.Row(QStringLiteral("BFR"), 4).Range, RefRange(0, 0));
        }
    }
}

// The Test pair of boxes drives sections such as VO2 and Flex, the other pair drives BFR. Each
// step changes one box, then checks the sections it feeds and one that must stay as it was.
TEST(RefTables, EachFilterRefillsOnlyItsSections) {
    TFrameFAsstRefTables frame(nullptr, nullptr, TGender::Male, 35);
    auto* genderTest = frame.findChild<QComboBox*>(QStringLiteral("cmbGenderTest"));
    auto* ageTest = frame.findChild<QSpinBox*>(QStringLiteral("nmbAgeTest"));
    auto* gender = frame.findChild<QComboBox*>(QStringLiteral("cmbGender"));
    auto* age = frame.findChild<QSpinBox*>(QStringLiteral("nmbAge"));
    ASSERT_TRUE(genderTest && ageTest && gender && age);
    // A copy taken before any filter changes, to compare with the same row afterwards.
    const auto fatBefore = frame.Row(QStringLiteral("BFR"), 2);
    // Index 1 is the female entry, as the tables expected next show.
    genderTest->setCurrentIndex(1);
    ExpectSection(frame, QStringLiteral("Flex"), [](TLevelList& l) { TAssessment::LoadFlexRefTable(l, TGender::Female); });
    ExpectSection(frame, QStringLiteral("VO2"), [](TLevelList& l) { TAssessment::LoadVO2RefTable(l, TGender::Female, 35); });
    EXPECT_EQ(gender->currentIndex(), 0);
    EXPECT_EQ(frame.Row(QStringLiteral("BFR"), 2).Title, fatBefore.Title);
    EXPECT_EQ(frame.Row(QStringLiteral("BFR"), 2).Range, fatBefore.Range);

    ageTest->setValue(70);
    // The gender chosen earlier must still count: the table is the female one at 70, not the male
    // one the frame opened with.
    ExpectSection(frame, QStringLiteral("VO2"), [](TLevelList& l) { TAssessment::LoadVO2RefTable(l, TGender::Female, 70); });
    // Age 100 has no fat band, so BFR turns out of scale, while VO2 must keep the 70 of its own
    // age box.
    age->setValue(100);
    EXPECT_EQ(frame.Row(QStringLiteral("BFR"), 4).Title, QStringLiteral("Fora da escala"));
    ExpectSection(frame, QStringLiteral("VO2"), [](TLevelList& l) { TAssessment::LoadVO2RefTable(l, TGender::Female, 70); });
}

// A gender without an entry falls back to the male one in both boxes, and the sections must be
// filled from the male tables to match.
TEST(RefTables, AnotherGenderShowsMasculinoAndNoSectionFails) {
    TFrameFAsstRefTables frame(nullptr, nullptr, TGender::Other, 40);
    EXPECT_EQ(frame.findChild<QComboBox*>(QStringLiteral("cmbGender"))->currentText(), QStringLiteral("Masculino"));
    EXPECT_EQ(frame.findChild<QComboBox*>(QStringLiteral("cmbGenderTest"))->currentText(), QStringLiteral("Masculino"));
    ExpectSection(frame, QStringLiteral("Flex"), [](TLevelList& l) { TAssessment::LoadFlexRefTable(l, TGender::Male); });
    frame.Init(TGender::Female, 3, 2);  // an age below the box's range is held at 5
    EXPECT_EQ(frame.findChild<QSpinBox*>(QStringLiteral("nmbAge"))->value(), 5);
    // Init's last argument is the tab to show, counted from 0.
    EXPECT_EQ(frame.findChild<QTabWidget*>(QStringLiteral("tcFAsst"))->currentIndex(), 2);
}

TEST(RefTables, InitDuringAFillChangesNothing) {
    TFrameFAsstRefTables frame(nullptr, nullptr, TGender::Male, 30);
    auto* tabs = frame.findChild<QTabWidget*>(QStringLiteral("tcFAsst"));
    int calls = 0;
    frame.OnFill = [&] {
        // Only the first report calls Init again; the later ones are just counted.
        if (calls++ == 0) {
            EXPECT_TRUE(frame.IsLoading());
            frame.Init(TGender::Female, 70, 3);  // ignored
        }
    };
    frame.Init(TGender::Male, 45, 1);
    // The callback holds a reference to calls, which is destroyed before frame, so it is taken off
    // while both exist.
    frame.OnFill = nullptr;
    // More than one report means the nested Init came before the outer one had finished filling.
    EXPECT_GT(calls, 1);
    EXPECT_FALSE(frame.IsLoading());
    // Tab 1, age 45 and gender index 0 all belong to the outer Init; had the nested one got
    // through, they would be 3, 70 and the female entry.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(frame.findChild<QSpinBox*>(QStringLiteral("nmbAgeTest"))->value(), 45);
    EXPECT_EQ(frame.findChild<QComboBox*>(QStringLiteral("cmbGender"))->currentIndex(), 0);
}

// A host that only records: it keeps the last container it was given and counts the calls, and it
// deletes nothing.
class TRefTablesHost : public iDestroyFrame {
public:
    QWidget* Closed = nullptr;
    int Count = 0;
    void DestroyFrame(QWidget* aContainer) override {
        Closed = aContainer;
        ++Count;
    }
};

TEST(RefTables, CloseGoesToTheHostWhenThereIsOne) {
    QWidget owner;
    TRefTablesHost host;
    auto* withHost = new TFrameFAsstRefTables(&owner, &host, TGender::Male, 21);
    withHost->DestroyFrame(withHost);
    EXPECT_EQ(host.Count, 1);
    // The host is given the frame's owner, although the call above passed the frame itself.
    EXPECT_EQ(host.Closed, &owner);
    TFrameFAsstRefTables alone(nullptr, nullptr, TGender::Male, 21);
    alone.DestroyFrame(&alone);  // nobody to tell: nothing happens
    EXPECT_EQ(host.Count, 1);
}

}  // namespace
