// The agenda's week, staff and studio views against the demo agenda: what
// each planner shows, the available times behind the appointments, the task
// strips, the header of each view, navigation and the filters' presets.

#include "AgendaTestSupport.h"

#include "DB.Schema.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using namespace AgendaTest;

class AgendaViews : public TAgendaStandIn {};

// Keeps the model's order and any duplicates, so the task strip can be searched for a summary line
// by its text alone, without a key or a column.
QStringList AgendaItemTitles(const TPlannerModel& aModel) {
    QStringList titles;
    for (const TPlannerItem& i : aModel.Items()) titles << i.Title;
    return titles;
}

TEST_F(AgendaViews, TheWeekShowsAppointmentsTasksAndAvailableTimes) {
    auto f = OpenAgenda();
    EXPECT_EQ(f->CurrentView(), TFrameCalendarV2::cvWeek);
    const TPlannerModel& week = *f->WeekModel();
    // Stops the test on a thin model; the loop below would otherwise pass without having looked at
    // a single item.
    ASSERT_GT(week.ItemCount(), 10);
    // Availability slots are no items; they mark the cells behind: Tuesday 9:00 to 11:59.
    for (const TPlannerItem& i : week.Items()) EXPECT_NE(i.Title, QStringLiteral("Disponibilidade"));
    const TDateTime tuesday = SeedMonday().AddDays(1);
    // The first argument is the column, with Monday as 0, so 1 is Tuesday. 11:30 still falls in
    // the slot and 12:00 is the first time outside it, which pins the end as exclusive. Monday at
    // 9:00 shows that the mark does not spread to another day.
    EXPECT_TRUE(f->WeekView()->IsInactive(1, tuesday.AddHours(9)));
    EXPECT_TRUE(f->WeekView()->IsInactive(1, tuesday.AddHours(11).AddMinutes(30)));
    EXPECT_FALSE(f->WeekView()->IsInactive(1, tuesday.AddHours(12)));
    EXPECT_FALSE(f->WeekView()->IsInactive(0, SeedMonday().AddHours(9)));
    // A PT session without its session record carries the alert; the open weekly one repeats.
    const qint64 pt = ItemKeyOf(*f, week, EventId(QStringLiteral("Sessão PT"), SeedMonday().AddHours(10)), SeedMonday().AddHours(10));
    // ItemKeyOf gives a negative key when the planner has no such item. The assertion has to come
    // before FindItem, whose result is dereferenced on the next line; the same guard precedes the
    // other lookups.
    ASSERT_GE(pt, 0);
    EXPECT_EQ(week.FindItem(pt)->DataInteger, 1);
    const qint64 weekly = ItemKeyOf(*f, week, EventId(QStringLiteral("Treino funcional"), SeedMonday().AddDays(2).AddHours(18)), SeedMonday().AddDays(2).AddHours(18));
    ASSERT_GE(weekly, 0);
    EXPECT_TRUE(week.FindItem(weekly)->DataBoolean);
    // An own colour: a mark in the type's colour and the own colour at half opacity.
    const qint64 own = ItemKeyOf(*f, week, EventId(QStringLiteral("Follow-up prospect"), SeedMonday().AddDays(2).AddHours(11)), SeedMonday().AddDays(2).AddHours(11));
    ASSERT_GE(own, 0);
    EXPECT_EQ(week.FindItem(own)->LeftMark.Width, 8);
    EXPECT_EQ(week.FindItem(own)->Fill, QColor(0xFF, 0xC1, 0x07, 0x80));
    EXPECT_TRUE(week.FindItem(own)->Title.startsWith(QStringLiteral("PRS")));
    // Monday's four open tasks: two lines and "+ 2 tarefas"; Thursday's three: "+ 1 tarefa".
    const QStringList strip = AgendaItemTitles(*f->WeekTaskModel());
    // The summary line is an item of the strip's model like the tasks themselves. Two tasks are
    // shown and the rest counted: 4 - 2 gives the plural "+ 2 tarefas", 3 - 2 the singular "+ 1
    // tarefa", so both forms are covered.
    EXPECT_TRUE(strip.contains(QStringLiteral("+ 2 tarefas"))) << strip.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(strip.contains(QStringLiteral("+ 1 tarefa")));
    // The week's header.
    EXPECT_EQ(Child<QPushButton>(*f, QStringLiteral("btnDateOfCalendar"))->text(), QStringLiteral("  05 jan - 11 jan 2026"));
    EXPECT_EQ(Child<QPushButton>(*f, QStringLiteral("btnAdd"))->text(), QStringLiteral("Novo Evento"));
    EXPECT_TRUE(Child<QPushButton>(*f, QStringLiteral("btnInfo"))->isHidden());
}

TEST_F(AgendaViews, TheStaffViewHasAColumnPerStaffMemberAndMarksAvailabilityOnlyForOnePicked) {
    auto f = OpenAgenda(2);
    ASSERT_EQ(f->CurrentView(), TFrameCalendarV2::cvStaff);
    const TPlannerModel& staff = *f->StaffModel();
    ASSERT_GT(staff.PositionCount(), 3);
    // A staff column's Name is the entity's id as text, not the name a user reads, so the lookups
    // below go through QString::number. FindPosition answers -1 for an id that has no column.
    EXPECT_EQ(staff.Position(0).Name, QString::number(CalendarIds::None));  // "Sem responsável" first
    // The availability planner has no not-assigned column.
    EXPECT_EQ(f->StaffAvailabilityModel()->FindPosition(QString::number(CalendarIds::None)), -1);
    const int bruno = staff.FindPosition(QString::number(EntityId(QStringLiteral("Bruno Treinador"))));
    ASSERT_GE(bruno, 0);
    // The staff filter on "Todos": no availability is loaded, no cell is marked.
    EXPECT_FALSE(f->StaffView()->IsInactive(bruno, SeedMonday().AddDays(1).AddHours(10)));
    // The unassigned appointment is in the not-assigned column.
    bool unassigned = false;
    // The flag is carried over to Tuesday's loop without a reset. It must still be false after
    // Monday for the second loop to prove anything.
    for (const TPlannerItem& i : staff.Items())
        if (i.Position == 0) unassigned = true;
    EXPECT_FALSE(unassigned);  // Monday has none; it is on Tuesday
    Click(*f, QStringLiteral("btnForward"));
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(f->BeginDateFilter(), SeedMonday().AddDays(1));
    for (const TPlannerItem& i : f->StaffModel()->Items())
        if (i.Position == 0) unassigned = true;
    EXPECT_TRUE(unassigned);
    // One kind only: every column is of that kind.
    f->ViewModel()->SetStaffEntityFilterTypeEnumBinding(5, QStringLiteral("Professores"));
    // The kind was set on the view model directly, not picked in the drawer, so the reload has to
    // be asked for here.
    f->LoadData();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_GT(f->StaffModel()->PositionCount(), 0);
    // A column's DataInteger holds the kind of its staff member, here the 5 given to the filter
    // above.
    for (int i = 0; i < f->StaffModel()->PositionCount(); ++i) EXPECT_EQ(f->StaffModel()->Position(i).DataInteger, 5);
    EXPECT_EQ(Child<QPushButton>(*f, QStringLiteral("btnDateOfCalendar"))->text(), QStringLiteral("06-01-2026"));
}

// The frame is built by hand so that the kind filter can be set between construction and
// RefreshFrame; the first load then already covers every kind, and both people compared below get
// a column. Unlike the test before, one staff member is given in the parameters, which is what
// brings the availability marks.
TEST_F(AgendaViews, TheStaffViewMarksAStaffMembersAvailabilityInTheirColumnOnly) {
    auto f = std::make_unique<TFrameCalendarV2>(nullptr, TFrameCalendarV2::TCallbacks{});
    f->resize(1366, 768);
    f->ViewModel()->SetStaffEntityFilterTypeEnumBinding(CalendarIds::All, QStringLiteral("Todos"));
    TFrameFilterParams p = WeekParams(2);
    p.StartDate = SeedMonday().AddDays(1);
    p.EntityId = int(EntityId(QStringLiteral("Bruno Treinador")));
    p.EntityName = QStringLiteral("Bruno Treinador");
    p.EntityTypeEnum = 5;
    f->RefreshFrame(p);
    ASSERT_TRUE(WaitForTasks(20000));
    const TPlannerModel& staff = *f->StaffModel();
    const int bruno = staff.FindPosition(QString::number(EntityId(QStringLiteral("Bruno Treinador"))));
    // Isabel's column is the control: 10:00 lies inside Bruno's slot, so marks drawn across the
    // whole row would show up here.
    const int isabel = staff.FindPosition(QString::number(EntityId(QStringLiteral("Isabel Renovação"))));
    ASSERT_GE(bruno, 0);
    ASSERT_GE(isabel, 0);
    const TDateTime tuesday = SeedMonday().AddDays(1);
    EXPECT_TRUE(f->StaffView()->IsInactive(bruno, tuesday.AddHours(11).AddMinutes(30)));
    EXPECT_FALSE(f->StaffView()->IsInactive(bruno, tuesday.AddHours(12)));
    EXPECT_FALSE(f->StaffView()->IsInactive(isabel, tuesday.AddHours(10)));
}

TEST_F(AgendaViews, TheStudioViewPutsAppointmentsWithoutStudioInSemEspaco) {
    auto f = OpenAgenda(3);
    ASSERT_EQ(f->CurrentView(), TFrameCalendarV2::cvStudio);
    const TPlannerModel& studios = *f->StudioModel();
    ASSERT_GT(studios.PositionCount(), 1);
    EXPECT_EQ(studios.Position(0).DataString, QStringLiteral("Sem Espaço"));
    // Friday's PT session has no studio.
    for (int d = 0; d < 4; ++d) Click(*f, QStringLiteral("btnForward"));
    // One wait serves all four clicks, which move the day from Monday to Friday.
    ASSERT_TRUE(WaitForTasks(20000));
    // The event is found through its link to a session record. That link is why DataInteger is 0
    // below, where the week's PT session without a record has 1.
    const qint64 withSession = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Event\" WHERE \"SessioXId\" IS NOT NULL")).toLongLong();
    const qint64 key = ItemKeyOf(*f, studios, withSession, SeedMonday().AddDays(4).AddHours(10));
    ASSERT_GE(key, 0);
    EXPECT_EQ(studios.FindItem(key)->Position, 0);
    EXPECT_EQ(studios.FindItem(key)->Title, QStringLiteral("Bruno Treinador"));
    EXPECT_EQ(studios.FindItem(key)->DataInteger, 0);  // it has its session
}

TEST_F(AgendaViews, ViewIdsOutsideTheListShowTheWeekAndTheTaskViewKeepsThePeriod) {
    struct TCase {
        int CalendarViewId;
        TFrameCalendarV2::TView View;
    };
    // Ids 7 and -1 stand for values above and below the known ones; both fall back to the week. Id
    // 2, the staff view, is covered by the test that opens it.
    for (const TCase& c : {TCase{0, TFrameCalendarV2::cvListEvent}, TCase{1, TFrameCalendarV2::cvWeek}, TCase{3, TFrameCalendarV2::cvStudio},
                           TCase{4, TFrameCalendarV2::cvListTask}, TCase{7, TFrameCalendarV2::cvWeek}, TCase{-1, TFrameCalendarV2::cvWeek}})
        EXPECT_EQ(TFrameCalendarV2::ViewOfCalendarViewId(c.CalendarViewId), c.View) << c.CalendarViewId;
    TFrameCalendarV2 f(nullptr, {});
    TFrameFilterParams p = WeekParams(4);
    p.StartDate = TDateTime::FromDate(2025, 11, 1);
    p.EndDate = TDateTime::FromDate(2025, 11, 30);
    // Taken before the refresh, because the period in the parameters must reach the task dates
    // only and leave the date of the calendar views where it was.
    const TDateTime before = f.BeginDateFilter();
    f.RefreshFrame(p);
    EXPECT_EQ(f.BeginDateFilter(), before);
    EXPECT_EQ(f.TaskStartDate(), p.StartDate);
    EXPECT_EQ(Child<QPushButton>(f, QStringLiteral("btnAdd"))->text(), QStringLiteral("Nova Tarefa"));
    EXPECT_TRUE(WaitForTasks(20000));
}

TEST_F(AgendaViews, NavigationMovesByWeeksDaysAndMonths) {
    auto f = OpenAgenda();
    Click(*f, QStringLiteral("btnBack"));
    // Read without a wait: the date moves within the click itself, and only the rows arrive later.
    // The steps run -7, then twice +7 to land on +7, then back to the seed's Monday.
    EXPECT_EQ(f->BeginDateFilter(), SeedMonday().AddDays(-7));
    Click(*f, QStringLiteral("btnForward"));
    Click(*f, QStringLiteral("btnForward"));
    EXPECT_EQ(f->BeginDateFilter(), SeedMonday().AddDays(7));
    Click(*f, QStringLiteral("btnToday"));
    EXPECT_EQ(f->BeginDateFilter(), SeedMonday());
    // The interval chosen in one view applies to the next one.
    Click(*f, QStringLiteral("btnFooterSetTimeLine"));
    Click(*f, QStringLiteral("lbi15min"));
    // A day of 1440 minutes in steps of 15 has 96 units, numbered 0 to 95. DisplayEnd is the last
    // index, 95, while ActiveEnd below is one past it, 96.
    EXPECT_EQ(f->WeekModel()->TimeLine().DisplayEnd, 95);
    Click(*f, QStringLiteral("lbiStudio"));
    EXPECT_EQ(f->StudioModel()->TimeLine().UnitMinutes, 15);
    EXPECT_EQ(f->StudioModel()->TimeLine().ActiveEnd, 96);
    ASSERT_TRUE(WaitForTasks(20000));
}

TEST_F(AgendaViews, WithoutPermission603TheStaffViewStaysClosed) {
    auto f = OpenAgenda();
    // Denied after the agenda is open, so the refusal has to come from the click on the view
    // button: the week stays and an information popup explains.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#603;"));
    Click(*f, QStringLiteral("lbiStaff"));
    EXPECT_EQ(f->CurrentView(), TFrameCalendarV2::cvWeek);
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
}

TEST_F(AgendaViews, GroupClassesRemovedOnceAndTheEntityBoxResetsWhenBlank) {
    TFrameCalendarV2 f(nullptr, {});
    TFrameFilterParams p = WeekParams();
    p.CalendarShowGroupClasses = false;
    p.EntityRBId = 57;
    p.EntityRBName = QStringLiteral("Rui Lopes");
    p.EntityRBEntityTypeId = 2;
    f.RefreshFrame(p);
    // The prospect shows as "PRS" and its id, no blank between.
    EXPECT_EQ(f.EntityBoxText(), QStringLiteral("PRS57 - Rui Lopes"));
    EXPECT_EQ(f.EntityBoxPrompt(), QStringLiteral("Nome"));
    ASSERT_TRUE(WaitForTasks(20000));
    auto* list = Child<QListWidget>(f, QStringLiteral("lbEventCategory"));
    ASSERT_GT(list->count(), 0);
    QListWidgetItem* classes = nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QStringLiteral("Aulas de Grupo")) classes = list->item(i);
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(0), classes);  // the group-class type comes first
    // Checked again by the user, it stays checked at the next load.
    classes->setCheckState(Qt::Checked);
    // The parameter that leaves group classes out acts on the first load only. Applying it at each
    // load would undo the user's tick. The item pointer is used again after this call, so the test
    // also relies on a load keeping the list's items instead of rebuilding them.
    f.LoadData();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(classes->checkState(), Qt::Checked);
    // The box emptied by hand: the next load forgets the entity.
    Child<QLineEdit>(f, QStringLiteral("edtMemberEvent"))->setText(QStringLiteral("  "));
    f.LoadData();
    // Checked before the wait, since LoadData drops the entity as it starts. Text made of blanks
    // only counts as empty.
    EXPECT_EQ(f.ViewModel()->EntityRB().Id(), CalendarIds::All);
    ASSERT_TRUE(WaitForTasks(20000));
    // Availability is never a category of the list.
    for (int i = 0; i < list->count(); ++i) EXPECT_NE(list->item(i)->text(), QStringLiteral("Disponibilidade"));
}

TEST_F(AgendaViews, TheNewestLoadWinsAndPlannersTakeNoDragWhileLoading) {
    auto f = OpenAgenda();
    EXPECT_TRUE(f->WeekView()->IsInteractive());
    Click(*f, QStringLiteral("btnForward"));
    // Dragging is blocked by the time the click returns, before any answer has come in, and is
    // allowed again once the loads are done.
    EXPECT_FALSE(f->WeekView()->IsInteractive());
    Click(*f, QStringLiteral("btnBack"));
    // Three loads are started with no wait between them, for +7, 0 and -7 days. The last one asks
    // for the week of 29 December 2025, whichever answer arrives first.
    Click(*f, QStringLiteral("btnBack"));
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(f->WeekView()->IsInteractive());
    // Only the last load's week is shown.
    EXPECT_EQ(f->WeekModel()->Position(0).Name, QStringLiteral("2025-12-29"));
    for (const TPlannerItem& i : f->WeekModel()->Items()) {
        const TEventView* e = f->EventOfItem(i);
        ASSERT_NE(e, nullptr);
        // The range is half-open, from 29 December up to but not including 5 January. A row left
        // by either of the earlier loads would start on or after the 5th and fail here.
        EXPECT_GE(e->StartEvent(), SeedMonday().AddDays(-7));
        EXPECT_LT(e->StartEvent(), SeedMonday());
    }
}

TEST_F(AgendaViews, SchedulingAPTSessionShrinksTheTaskStripAndLocksWhatWouldLeaveTheSession) {
    // This frame lives only for the one statement; its height is kept as the normal size to
    // compare with.
    const int normalStrip = OpenAgenda()->WeekTaskView()->height();
    TSessioX session;
    session.SetId(Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"SessioX\"")).toLongLong());
    TFrameCalendarV2 f(nullptr, {});
    f.resize(1366, 768);
    f.show();
    // The frame receives the session by address. Declared before the frame, the session is
    // destroyed after it.
    f.RefreshFrame(WeekParams(), &session);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(f.WeekTaskView()->height(), 78);
    EXPECT_GT(normalStrip, 78);
    // The strip's three lines stay in sight below its day headers.
    EXPECT_LE(36 + 3 * f.WeekTaskView()->UnitSize(), 78);
    EXPECT_EQ(Child<QPushButton>(f, QStringLiteral("btnAdd"))->text(), QStringLiteral("Sessão PT"));
    for (const char* locked : {"btnFilterView", "gplMemberEvent", "lblFooterSetAvailability"})
        EXPECT_FALSE(Child<QWidget>(f, QString::fromLatin1(locked))->isEnabled()) << locked;
}

TEST_F(AgendaViews, TheHelpNamesWhereToMakeThingsThenTheRelatedTraining) {
    struct TCase {
        TFrameCalendarV2::THelpTopic Topic;
        const char* Where;
        const char* Path;
        const char* Module;
    };
    const TCase cases[] = {
        {TFrameCalendarV2::THelpTopic::Staff, "Para criar/editar Colaboradores, aceda a:", "Configurações > Colaboradores",
         "Módulo 1: Colaboradores"},
        {TFrameCalendarV2::THelpTopic::Studio, "Para criar/editar Espaços, aceda a:", "Configurações > Aulas/Horários > Espaços",
         "Módulo 7: Mapa de Aulas/Horários"},
        {TFrameCalendarV2::THelpTopic::Category, "Para criar Categorias, aceda a:",
         "Configurações > Outras Tabelas > Categorias Agenda/Tarefas", "Módulo 5: Agenda/Tarefas"},
    };
    // The first capture is the picture's path, which is checked further down to exist on disk.
    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\" width=\"16\" height=\"16\">"));
    for (const TCase& c : cases) {
        const QString html = TFrameCalendarV2::HelpHtml(c.Topic);
        SCOPED_TRACE(html.toStdString());
        // A text that is not found gives -1, as does a picture that does not match. Since only the
        // first position is compared with 0 and each later one must be greater than the one
        // before, the single chain below checks both presence and order.
        const int where = html.indexOf(QString::fromUtf8(c.Where));
        const int path = html.indexOf(QStringLiteral("<b>") + QString::fromUtf8(c.Path) + QStringLiteral("</b>"));
        const int blanks = html.indexOf(QStringLiteral("<br><br><br><br>"));
        const QRegularExpressionMatch image = picture.match(html);
        const int line = html.indexOf(QStringLiteral("Formação online relacionada:"));
        const int module = html.indexOf(QStringLiteral("<b>") + QString::fromUtf8(c.Module) + QStringLiteral("</b>"));
        // In this order: where, the path in bold, four blank lines, the picture, the training, the module in bold.
        EXPECT_TRUE(where >= 0 && where < path && path < blanks && blanks < image.capturedStart() &&
                    image.capturedStart() < line && line < module);
        EXPECT_TRUE(QFile::exists(image.captured(1))) << image.captured(1).toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("#232B31")));
    }
    // The "?" beside both "Categoria" captions shows the categories' help.
    auto f = OpenAgenda();
    Click(*f, QStringLiteral("btnFilterMaster"));
    for (const char* button : {"btnEventCategoryInfo", "btnTaskCategoryInfo"}) {
        Click(*f, QString::fromLatin1(button));
        EXPECT_TRUE(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Help).contains(QStringLiteral("Para criar Categorias"))) << button;
    }
}

}  // namespace
