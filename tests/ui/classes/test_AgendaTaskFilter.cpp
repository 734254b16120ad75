// The drawer's task tab: what the task list asks the server with (headless),
// then against the stand-in each choice of the tab (state, date basis,
// period, grouping, categories with inactive ones, the member the tasks
// concern) followed by "Ver resultados", and the list it reloads.

#include "AgendaTestSupport.h"

#include "Frame.CalendarTaskList.h"
#include "ViewModel.CalendarV2.Lists.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using namespace AgendaTest;

// ---------------------------------------------------------------- headless

struct TTaskQueryCase {
    const char* Name;
    int State;
    int DateBasis;
    int Grouping;
    TCalendarStaff Staff;
    int Entity;
    qint32 WantOwner;
    qint32 WantOwnerKind;
};

TEST(AgendaTaskFilterRules, TheTaskListAsksWithTheDrawersValues) {
    const TTaskQueryCase cases[] = {
        {"defaults: open, by deadline, every responsible", 0, 0, 0, TCalendarStaff{}, CalendarIds::All, CalendarIds::All, CalendarIds::None},
        {"every state, by done date, grouped by responsible", CalendarIds::All, 2, 3,
         TCalendarStaff{CalendarIds::None, CalendarIds::None, QStringLiteral("Sem responsável")}, CalendarIds::All, 0, CalendarIds::All},
        {"cancelled, by creation, by category, one trainer, one member", 2, 1, 2, TCalendarStaff{41, 5, QStringLiteral("T - Bruno")}, 7, 41, 5},
    };
    for (const TTaskQueryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TViewModelCalendarV2 vm;
        vm.SetClubFilterEnumBinding(3, QStringLiteral("Clube"));
        vm.SetTaskStatusFilterEnumBinding(c.State, QString());
        vm.SetDashboardTaskXDateBinding(c.DateBasis, QString());
        vm.SetGroupIdEnumBinding(c.Grouping, QString());
        vm.SetEntityViewFilter(c.Staff.Id, c.Staff.Name, c.Staff.EntityTypeId);
        vm.SetEntityRBTask(c.Entity, QStringLiteral("Ana"), QStringLiteral("S00007"));
        TViewModelCalendarV2::TCalendarListFilters f;
        f.TaskStart = TDateTime::FromDate(2026, 1, 2);
        f.TaskEnd = TDateTime::FromDate(2026, 1, 9).AddMs(-1);
        f.TaskTypeIds = {11, 12};
        const TCalendarTaskListQuery q = vm.TaskListQuery(f);
        EXPECT_EQ(q.Query.ClubId, 3);
        EXPECT_EQ(q.Query.TaskStatusId, c.State);
        EXPECT_EQ(q.Query.DashboardTaskXDate, c.DateBasis);
        EXPECT_EQ(q.Grouping, c.Grouping);
        EXPECT_EQ(q.Query.TaskXOrderBy, c.Grouping) << "the grouping is the order asked";
        EXPECT_EQ(q.Query.EntityIdAT, c.WantOwner);
        EXPECT_EQ(q.Query.EntityTypeId, c.WantOwnerKind);
        EXPECT_EQ(q.Query.EntityIdRB, c.Entity);
        EXPECT_EQ(q.Query.StartDate, f.TaskStart);
        EXPECT_EQ(q.Query.EndDate, f.TaskEnd);
        EXPECT_EQ(q.Query.EventTypeIds, f.TaskTypeIds);
        EXPECT_FALSE(q.ProspectDashboard);
    }
}

// ---------------------------------------------------------------- against the stand-in

class AgendaTaskFilter : public TAgendaStandIn {
protected:
    std::unique_ptr<TFrameCalendarV2> OpenTasks() {
        auto f = OpenAgendaWith(TaskParams());
        EXPECT_EQ(f->CurrentView(), TFrameCalendarV2::cvListTask);
        OpenDrawer(*f);
        return f;
    }
    // The agenda's own buttons (the member search it embeds has its own
    // filter drawer with buttons of the same names).
    static void OpenDrawer(TFrameCalendarV2& f) {
        auto* header = f.findChild<QWidget*>(QStringLiteral("gplHeader"));
        ASSERT_NE(header, nullptr);
        Click(*header, QStringLiteral("btnFilterMaster"));
    }
    // "Ver resultados": the drawer closes and the list reloads.
    static void Results(TFrameCalendarV2& f) {
        auto* drawer = f.findChild<QWidget*>(QStringLiteral("mtvFilter"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(drawer, nullptr);
        Click(*drawer, QStringLiteral("btnResults"));
        ASSERT_TRUE(WaitForTasks(20000));
    }
    static std::vector<TObjGenericTaskXData>& Rows(TFrameCalendarV2& f) { return f.ViewModel()->Lists().TaskRows(); }
    static QListWidgetItem* Category(TFrameCalendarV2& f, const QString& aTitle) {
        auto* list = Child<QListWidget>(f, QStringLiteral("lbTaskCategory"));
        const auto items = list->findItems(aTitle, Qt::MatchExactly);
        return items.size() == 1 ? items.front() : nullptr;
    }
};

TEST_F(AgendaTaskFilter, TheTaskTabHoldsTheListsFiltersWithTheValuesGiven) {
    auto f = OpenTasks();
    EXPECT_TRUE(Child<QWidget>(*f, QStringLiteral("tbiTaskFilter"))->isVisible());
    EXPECT_FALSE(Child<QWidget>(*f, QStringLiteral("tbiEventFilter"))->isVisible());
    EXPECT_EQ(Child<QDateEdit>(*f, QStringLiteral("deStartDate"))->date(), QDate(2025, 12, 1));
    EXPECT_EQ(Child<QDateEdit>(*f, QStringLiteral("deEndDate"))->date(), QDate(2026, 1, 31));
    EXPECT_EQ(Child<QPushButton>(*f, QStringLiteral("ffrmSmallSearchTaskStatusFilter"))->text(), QStringLiteral("Todos"));
    EXPECT_EQ(Child<QPushButton>(*f, QStringLiteral("ffrmSmallSearchDashboardTaskXDate"))->text(), QStringLiteral("Prazo da Tarefa"));
    EXPECT_EQ(Child<QPushButton>(*f, QStringLiteral("ffrmSmallSearchGrouped"))->text(), QStringLiteral("Não Agrupar"));
    EXPECT_TRUE(Child<QWidget>(*f, QStringLiteral("gplEntityIdRb"))->isEnabled());
    // Task categories never list busy, availability or group classes.
    EXPECT_GT(Child<QListWidget>(*f, QStringLiteral("lbTaskCategory"))->count(), 0);
    for (const char* title : {"Ocupado", "Disponibilidade", "Aulas de Grupo", "Massagem (antiga)"})
        EXPECT_EQ(Category(*f, QString::fromUtf8(title)), nullptr) << title;
    // Back in the week the drawer shows the appointments' tab.
    Click(*f, QStringLiteral("lbiWeekly"));
    ASSERT_TRUE(WaitForTasks(20000));
    OpenDrawer(*f);
    EXPECT_FALSE(Child<QWidget>(*f, QStringLiteral("tbiTaskFilter"))->isVisible());
    EXPECT_TRUE(Child<QWidget>(*f, QStringLiteral("tbiEventFilter"))->isVisible());
}

TEST_F(AgendaTaskFilter, EachChoiceReloadsTheListWithIt) {
    auto f = OpenTasks();
    const size_t all = Rows(*f).size();
    ASSERT_GT(all, 0u);

    // State: only open tasks.
    PickChoice(*f, QStringLiteral("ffrmSmallSearchTaskStatusFilter"), QStringLiteral("Aberto"));
    EXPECT_EQ(Child<QPushButton>(*f, QStringLiteral("ffrmSmallSearchTaskStatusFilter"))->text(), QStringLiteral("Aberto"));
    EXPECT_EQ(Rows(*f).size(), all) << "a choice alone does not reload";
    Results(*f);
    ASSERT_FALSE(Rows(*f).empty());
    EXPECT_LT(Rows(*f).size(), all);
    for (const auto& r : Rows(*f)) EXPECT_EQ(r.FObjData->TaskXStatusId(), 0) << r.FId;

    // Date basis: the done date; every state again, so only done tasks have one.
    OpenDrawer(*f);
    PickChoice(*f, QStringLiteral("ffrmSmallSearchTaskStatusFilter"), QStringLiteral("Todos"));
    PickChoice(*f, QStringLiteral("ffrmSmallSearchDashboardTaskXDate"), QStringLiteral("Data da Conclusão"));
    Results(*f);
    ASSERT_FALSE(Rows(*f).empty());
    for (const auto& r : Rows(*f)) {
        EXPECT_TRUE(r.FHasDone) << r.FId;
        EXPECT_GE(r.FDone, TDateTime::FromDate(2025, 12, 1));
    }

    // Period: the seed's Monday alone, by deadline.
    OpenDrawer(*f);
    PickChoice(*f, QStringLiteral("ffrmSmallSearchDashboardTaskXDate"), QStringLiteral("Prazo da Tarefa"));
    Child<QDateEdit>(*f, QStringLiteral("deStartDate"))->setDate(QDate(2026, 1, 5));
    Child<QDateEdit>(*f, QStringLiteral("deEndDate"))->setDate(QDate(2026, 1, 5));
    EXPECT_EQ(f->TaskEndDate(), TDateTime::FromDate(2026, 1, 6).AddMs(-1)) << "the last day is whole";
    Results(*f);
    ASSERT_FALSE(Rows(*f).empty()) << "the seed's Monday has tasks";
    for (const auto& r : Rows(*f)) EXPECT_EQ(r.FDeadline.DatePart(), SeedMonday()) << r.FId;

    // Grouping by responsible: the list shows its groups.
    OpenDrawer(*f);
    PickChoice(*f, QStringLiteral("ffrmSmallSearchGrouped"), QStringLiteral("Colaborador"));
    Results(*f);
    EXPECT_EQ(f->ViewModel()->Lists().Grouping(), gcdtdTaskEntityAT);
    auto* list = f->findChild<TFrameCalendarTaskList*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lblFooterCount->text(), QStringLiteral("%1 Tarefas").arg(Rows(*f).size()));
}

TEST_F(AgendaTaskFilter, AnUncheckedCategoryLeavesItsTasksOutAndInactiveOnesShowOnRequest) {
    auto f = OpenTasks();
    // The category that has the most tasks in the list.
    QHash<qint64, int> perType;
    for (const auto& r : Rows(*f)) ++perType[r.FEventTpId];
    qint64 busiest = 0;
    for (auto it = perType.cbegin(); it != perType.cend(); ++it)
        if (it.key() != 0 && (busiest == 0 || it.value() > perType[busiest])) busiest = it.key();
    ASSERT_NE(busiest, 0);
    auto* categories = Child<QListWidget>(*f, QStringLiteral("lbTaskCategory"));
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < categories->count(); ++i)
        if (categories->item(i)->data(Qt::UserRole).toLongLong() == busiest) item = categories->item(i);
    ASSERT_NE(item, nullptr);
    item->setCheckState(Qt::Unchecked);
    const size_t before = Rows(*f).size();
    Results(*f);
    EXPECT_EQ(Rows(*f).size(), before - size_t(perType[busiest]));
    for (const auto& r : Rows(*f)) EXPECT_NE(r.FEventTpId, busiest);

    // "Mostrar inativas" lists the inactive type, in grey, and keeps the
    // appointments' list as it was.
    auto* events = Child<QListWidget>(*f, QStringLiteral("lbEventCategory"));
    const int eventCount = events->count();
    Click(*f, QStringLiteral("btnShowDisabledTaskCat"));
    QListWidgetItem* old = Category(*f, QStringLiteral("Massagem (antiga)"));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->foreground().color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(events->count(), eventCount);
    Click(*f, QStringLiteral("btnShowDisabledTaskCat"));
    EXPECT_EQ(Category(*f, QStringLiteral("Massagem (antiga)")), nullptr);
}

TEST_F(AgendaTaskFilter, AMemberChosenInTheTaskTabNarrowsTheListAndItsClearWaitsForTheNextLoad) {
    auto f = OpenTasks();
    const size_t all = Rows(*f).size();
    // The member with the most tasks in the list.
    QHash<qint64, int> perMember;
    for (const auto& r : Rows(*f))
        if (r.FEntityIdRBType == 0) ++perMember[r.FEntityIdRB];
    qint64 member = 0;
    for (auto it = perMember.cbegin(); it != perMember.cend(); ++it)
        if (member == 0 || it.value() > perMember[member]) member = it.key();
    ASSERT_NE(member, 0);
    const QString code =
        Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {member}).toString();
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();

    auto* box = Child<QLineEdit>(*f, QStringLiteral("edtEntityIdRb"));
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Nome ou código"));
    box->setText(code);
    Click(*f, QStringLiteral("sebSearchEntityIdRb"));
    ASSERT_TRUE(WaitForTasks(20000));
    // One match is taken at once.
    EXPECT_EQ(box->text(), code + QStringLiteral(" - ") + name);
    EXPECT_EQ(f->ViewModel()->EntityRBTask().Id(), member);
    EXPECT_EQ(f->ViewModel()->EntityRB().Id(), CalendarIds::All) << "the appointments' filter is another";
    Results(*f);
    ASSERT_EQ(Rows(*f).size(), size_t(perMember[member]));
    for (const auto& r : Rows(*f)) EXPECT_EQ(r.FEntityIdRB, member);

    // The clear empties the box; the list changes at the next load only.
    OpenDrawer(*f);
    Click(*f, QStringLiteral("cebClearEntityIdRb"));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(f->ViewModel()->EntityRBTask().Id(), CalendarIds::All);
    EXPECT_EQ(Rows(*f).size(), size_t(perMember[member]));
    Results(*f);
    EXPECT_EQ(Rows(*f).size(), all);

    // Another kind of entity asks for a name.
    OpenDrawer(*f);
    box->setText(QStringLiteral("resto"));
    PickChoice(*f, QStringLiteral("ffrmSmallSearchEntityTypeTaskFilter"), QStringLiteral("Prospect"));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Nome"));
}

TEST_F(AgendaTaskFilter, TheEntityBoxFollowsTheModeTheAgendaWasOpenedIn) {
    struct TCase {
        const char* Name;
        bool FollowUp;
        bool Enabled;
    };
    for (const TCase& c : {TCase{"plain", false, true}, TCase{"prospects' follow-ups", true, false}}) {
        SCOPED_TRACE(c.Name);
        TFrameFilterParams p = TaskParams();
        p.ProspectFollowUp = c.FollowUp;
        p.EntityRBId = 57;
        p.EntityRBName = QStringLiteral("Rui Lopes");
        p.EntityRBEntityTypeId = 2;
        auto f = OpenAgendaWith(p);
        EXPECT_EQ(Child<QWidget>(*f, QStringLiteral("gplEntityIdRb"))->isEnabled(), c.Enabled);
        EXPECT_EQ(f->TaskEntityBoxText(), QStringLiteral("PRS57 - Rui Lopes"));
        EXPECT_EQ(Child<QLineEdit>(*f, QStringLiteral("edtEntityIdRb"))->placeholderText(), QStringLiteral("Nome"));
    }
    // A member's agenda keeps the box closed.
    TMember member;
    member.SetId(Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Member\"")).toLongLong());
    TFrameCalendarV2 f(nullptr, {});
    f.RefreshFrame(TaskParams(), &member);
    EXPECT_FALSE(Child<QWidget>(f, QStringLiteral("gplEntityIdRb"))->isEnabled());
    ASSERT_TRUE(WaitForTasks(20000));
}

// ---------------------------------------------------------------- journeys

// A new user's agenda, as the factory makes it at 1366x768: the drawer's
// "Colaborador" lists the staff the first time it opens (no staff view shown
// before), in the week and in the task list alike; a pick closes the list and
// a press beside an open one closes it too, and a closed list is gone.
class AgendaStaffFilterJourney : public AgendaTaskFilter {
protected:
    static int OpenLists(QWidget& aWindow) {
        int open = 0;
        for (auto* popup : aWindow.findChildren<QFrame*>(QStringLiteral("ffrmSmallSearchStaffFilterOS"))) open += popup->isVisible();
        return open;
    }
    static int Lists(QWidget& aWindow) { return int(aWindow.findChildren<QFrame*>(QStringLiteral("ffrmSmallSearchStaffFilterOS")).size()); }
};

TEST_F(AgendaStaffFilterJourney, TheStaffListHoldsItsPeopleAtOnceAndClosesForGood) {
    for (const TFrameFilterParams& params : {WeekParams(1), TaskParams()}) {
        TFrameCalendarV2* f = MakeAgenda(params);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(int(f->CurrentView()));
        OpenDrawer(*f);
        const QStringList texts = ChoiceTexts(*f, QStringLiteral("ffrmSmallSearchStaffFilter"));
        EXPECT_EQ(texts.value(0), QStringLiteral("Todos"));
        EXPECT_EQ(texts.count(QStringLiteral("Sem responsável")), 1);
        EXPECT_TRUE(texts.contains(QStringLiteral("Bruno Treinador"))) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_GT(texts.size(), 3);
        // A press beside it closes it: hidden, then gone.
        QWidget& window = *f->window();
        ASSERT_EQ(OpenLists(window), 1);
        auto* beside = f->findChild<QWidget*>(QStringLiteral("mtvFilter"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(beside, nullptr);
        QTest::mouseClick(beside, Qt::LeftButton, {}, QPoint(5, beside->height() - 5));
        EXPECT_EQ(OpenLists(window), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Lists(window), 0);
        // A pick shows on the button and closes the list.
        PickChoice(*f, QStringLiteral("ffrmSmallSearchStaffFilter"), QStringLiteral("Bruno Treinador"));
        EXPECT_TRUE(Child<QPushButton>(*f, QStringLiteral("ffrmSmallSearchStaffFilter"))->text().endsWith(QStringLiteral("Bruno Treinador")));
        EXPECT_EQ(OpenLists(window), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Lists(window), 0);
    }
}

}  // namespace
