// A member's "Nos últimos 30 dias" counters, in the member editor's
// activity tab and on the trainer's page of the member, against each other
// and against the lists they open, as the program builds them against the
// stand-in: "Entradas" counts the entries its list shows (effective ones,
// of the same days, the first day from its start; not a passage refused at
// the door), the list shows them newest first; "Aulas de Grupo" is one
// figure in both places and the bookings its list shows.

#include "../FiguresJourney.h"

#include "DB.Schema.Views.h"
#include "Frame.AccReqAccesses.Details.Dashboard.h"
#include "Frame.GroupClasses.DailyClassesPresences.DashBoard.h"
#include "Frame.MemberProfile.h"
#include "Member.ActivityPeriod.h"
#include "Frame.Training.CRUD.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"
#include "ViewModel.DashboardList.h"
#include "ViewModel.GroupClasses.DailyClassesPresences.DashBoard.h"

#include <QRegularExpression>

namespace {

using namespace FiguresJourney;

class MemberFigures : public TFiguresStandIn {
protected:
    TFrameTrainingCRUD* TrainingPage(qint64 aMember) {
        TMemberView row;
        row.SetId(aMember);
        TScreenArgs args;
        args.SetRecord(&row);
        auto* page = Open<TFrameTrainingCRUD>(QStringLiteral("TFrameTrainingCRUD"), args);
        if (page) {
            EXPECT_TRUE(WaitUntil([page] { return page->IsLoaded(); }) && WaitForTasks());
        }
        return page;
    }
    // The number a counter's second line starts with.
    static int CountIn(const QString& aLine) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+) ")).match(aLine);
        EXPECT_TRUE(m.hasMatch()) << aLine.toStdString();
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
};

TEST_F(MemberFigures, TheEntriesCounterOpensTheEntriesItCountsNewestFirst) {
    const qint64 member = MemberIdOf(QStringLiteral("S00004"));
    ASSERT_GT(member, 0);
    const TDateTime now = TDateTime::Now();
    const TMemberActivityPeriod period = TMemberActivityPeriod::EndingAt(now);
    // Two entries today, a passage refused at the door, the first minute of
    // the period's first day and the last minute before it.
    const qint64 today1 = AddPassage(member, now.AddMs(-3 * 3600000LL), true);
    const qint64 today2 = AddPassage(member, now.AddMs(-2 * 3600000LL), true);
    const qint64 refused = AddPassage(member, now.AddMs(-3600000LL), false);
    const qint64 firstDay = AddPassage(member, period.Start.AddMs(30000), true);
    const qint64 before = AddPassage(member, period.Start.AddMs(-60000), true);

    TFrameMemberCRUD* editor = MemberEditor(member);
    ASSERT_NE(editor, nullptr);
    TFrameMemberDashboardV2* activity = Activity(*editor);
    ASSERT_NE(activity, nullptr);
    const QString line = CounterLine(*activity, "btnOpenAccess");
    EXPECT_TRUE(line.endsWith(QStringLiteral(" Acessos ao clube"))) << line.toStdString();
    const int counted = CountIn(line);
    // The trainer's page says the same.
    TFrameTrainingCRUD* page = TrainingPage(member);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CounterLine(*page->ProfileFrame(), "btnEntries"), line);

    // Both counters open the same list, with the rows counted.
    for (int from = 0; from < 2; ++from) {
        SCOPED_TRACE(from == 0 ? "from the member editor" : "from the trainer's page");
        FOpener.Requests.clear();
        if (from == 0) activity->findChild<QPushButton*>(QStringLiteral("btnOpenAccess"))->click();
        else page->ProfileFrame()->OpenButton(TFrameMemberProfile::otEntries)->click();
        auto* list = OpenRequested<TFrameAccReqAccessesDetailsDashboard>();
        ASSERT_NE(list, nullptr);
        const QList<TDBObject*> rows = list->ViewModel()->Rows()->RowList();
        EXPECT_EQ(int(rows.size()), counted);
        QList<qint64> ids;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const auto* r = static_cast<const TAccReq*>(rows[i]);
            ids << r->Id();
            EXPECT_EQ(r->EntityId() ? r->EntityId()->Id() : 0, member);
            if (i > 0) {
                EXPECT_GE(static_cast<const TAccReq*>(rows[i - 1])->CheckIn(), r->CheckIn()) << "newest first";
            }
        }
        ASSERT_GE(ids.size(), 3);
        EXPECT_EQ(ids.mid(0, 2), (QList<qint64>{today2, today1}));
        EXPECT_EQ(ids.last(), firstDay);
        EXPECT_FALSE(ids.contains(refused));
        EXPECT_FALSE(ids.contains(before));
    }
}

TEST_F(MemberFigures, GroupClassesAreOneFigureInTheEditorAndOnTheTrainingPage) {
    const qint64 member = MemberIdOf(QStringLiteral("S00004"));
    ASSERT_GT(member, 0);
    TFrameMemberCRUD* editor = MemberEditor(member);
    ASSERT_NE(editor, nullptr);
    TFrameMemberDashboardV2* activity = Activity(*editor);
    ASSERT_NE(activity, nullptr);
    TFrameTrainingCRUD* page = TrainingPage(member);
    ASSERT_NE(page, nullptr);
    const QString line = CounterLine(*activity, "btnOpenClassX");
    EXPECT_TRUE(line.endsWith(QStringLiteral(" Participações"))) << line.toStdString();
    EXPECT_EQ(CounterLine(*page->ProfileFrame(), "btnGroupClasses"), line);
    const int counted = CountIn(line);
    EXPECT_GT(counted, 0) << "the demo's member books classes every week";
    // The bookings the counter opens are the ones it counted.
    FOpener.Requests.clear();
    page->ProfileFrame()->OpenButton(TFrameMemberProfile::otGroupClasses)->click();
    auto* list = OpenRequested<TFrameGroupClassesDailyClassesPresencesDashBoard>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ViewModel()->RowCount(), counted);
    for (const TDBObject* r : list->ViewModel()->Rows()->RowList())
        EXPECT_EQ(static_cast<const TDailyClassesPresencesDashboard*>(r)->MemberId(), member);
}

}  // namespace
