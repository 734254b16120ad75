// The agenda's creating actions apart from the screen: half-transparent
// colours, a converted task's period, the responsible's name for a staff
// filter, the PT-session type switch and the export's sheets.

#include "Agenda.Actions.h"

#include <gtest/gtest.h>

namespace {

using namespace AgendaActions;

// The two digits after the prefix become 80, while the prefix and the last six digits stay:
// #FF4350AF gives #804350AF, and a $ stays a $. A colour already at 80 and a colour name come back
// as they were.
TEST(AgendaActionsRules, HalfTransparentColor) {
    EXPECT_EQ(HalfTransparentColor(QStringLiteral("#FF4350AF")), "#804350AF");
    EXPECT_EQ(HalfTransparentColor(QStringLiteral("$FFC70039")), "$80C70039");
    EXPECT_EQ(HalfTransparentColor(QStringLiteral("#80123456")), "#80123456");
    EXPECT_EQ(HalfTransparentColor(QStringLiteral("Red")), "Red");
}

TEST(AgendaActionsRules, ConvertedTaskPeriod) {
    const auto at = [](int d, int h, int m) { return TDateTime::EncodeDateTime(2026, 1, d, h, m); };
    struct TCase {
        const char* Name;
        TDateTime Deadline, Now, Start, End;
    };
    // The day is the deadline's, or today when the deadline has passed; the hour is that of now,
    // rounded to the nearest one. So 10:15 gives 10:00, 10:45 gives 11:00, and 23:50 rolls over to
    // 00:00 of the next day. A deadline at 18:00 today has no say in the hour. The end is one hour
    // after the start, even across midnight.
    for (const TCase& c : {TCase{"in three days", at(8, 0, 0), at(5, 10, 15), at(8, 10, 0), at(8, 11, 0)},
                           TCase{"yesterday", at(4, 0, 0), at(5, 10, 45), at(5, 11, 0), at(5, 12, 0)},
                           TCase{"today", at(5, 18, 0), at(5, 10, 15), at(5, 10, 0), at(5, 11, 0)},
                           TCase{"late at night, due tomorrow", at(6, 0, 0), at(5, 23, 10), at(6, 23, 0), at(7, 0, 0)},
                           TCase{"late today", at(5, 0, 0), at(5, 23, 50), at(6, 0, 0), at(6, 1, 0)}}) {
        const auto [start, end] = ConvertedTaskPeriod(c.Deadline, c.Now);
        EXPECT_EQ(start, c.Start) << c.Name;
        EXPECT_EQ(end, c.End) << c.Name;
        EXPECT_GT(end, start) << c.Name;
    }
}

TEST(AgendaActionsRules, ResponsibleNames) {
    EXPECT_EQ(ResponsibleName(QStringLiteral("P - Bruno Treinador"), 5), "Bruno Treinador");
    EXPECT_EQ(ResponsibleName(QStringLiteral("N - Diana Nutricionista"), 6), "Diana Nutricionista");
    EXPECT_EQ(ResponsibleName(QStringLiteral("Bruno Treinador"), 5), "Bruno Treinador");
    // Both negative ids give the fixed text, and the filter's own caption is not used.
    EXPECT_EQ(TaskResponsibleName(-9999999, QStringLiteral("Todos"), 0), "Sem reponsável");
    EXPECT_EQ(TaskResponsibleName(-9999997, QStringLiteral("Nenhum"), 0), "Sem reponsável");
    EXPECT_EQ(TaskResponsibleName(31, QStringLiteral("G - Helena Gestora"), 7), "Helena Gestora");
}

TEST(AgendaActionsRules, PTSessionTypeMustBeActive) {
    EXPECT_FALSE(PTSessionTypeActive({})) << "a list not loaded";
    // Category and active flag must meet in the same row: the first has category 9 but is
    // inactive, the second is active in category 3, the third has no category.
    EXPECT_FALSE(PTSessionTypeActive({{1, 9, 0}, {2, 3, 1}, {3, std::nullopt, 1}}));
    EXPECT_TRUE(PTSessionTypeActive({{1, 9, 0}, {4, 9, 1}}));
}

TEST(AgendaActionsRules, ExportSheets) {
    EXPECT_EQ(ExportSheetTitle(TAgendaList::Events), "Lista de Agendamentos");
    EXPECT_EQ(ExportSheetTitle(TAgendaList::Tasks), "Lista de Tarefas");
    // A list without a sheet gives an empty optional, not an empty title.
    EXPECT_FALSE(ExportSheetTitle(TAgendaList::Other).has_value());
}

}  // namespace
