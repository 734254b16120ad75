// The agenda opens what it shows, end to end against the stand-in, the
// agenda made by the screen factory and clicked as a user clicks: a double
// click (or Enter) on an appointment of the week, staff and studio planners
// opens it in the appointment editor; a task of a strip opens on a double
// click, empty cells of a strip make a new task for that day; a PT session
// of 45 minutes gets a 45-minute slot, an end before the start is refused
// and kept as typed, and the saved appointment names its creator.

#include "AgendaTestSupport.h"
#include "EventCRUDTestSupport.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.PTSessions.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.TaskX.CRUDV2.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"
#include "ViewModel.Event.CRUDV2.h"
#include "ViewModel.PTSessions.Search.h"
#include "ViewModel.TaskX.CRUDV2.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

using namespace AgendaTest;

// Follows a user's clicks and keys from the agenda's planners to the editors they open, and one PT
// session on to its stored row. The tests share a path: Open builds and loads the agenda,
// ItemKeyOf finds an item in a planner's model, Reveal scrolls it into sight and returns the point
// to click, and the overlays and the editor found under FHost show what opened. Work runs in
// tasks, so a test waits for them before it reads the result of a load, an opening or a save. Keys
// and points hold for the planner they were taken from, and a point also for its scroll position.
class AgendaOpens : public TAgendaStandIn {
protected:
    // The agenda as the program opens it on a view of the seed's week, every staff member shown.
    TFrameCalendarV2* Open(int aCalendarViewId) {
        TFrameCalendarV2* f = MakeAgenda(WeekParams(aCalendarViewId));
        if (!f) return nullptr;
        // The filter is set before LoadData so that this load already covers every staff member.
        f->ViewModel()->SetStaffEntityFilterTypeEnumBinding(CalendarIds::All, QStringLiteral("Todos"));
        f->LoadData();
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // here and the test carries on with the agenda as it is.
        EXPECT_TRUE(WaitForTasks(20000));
        return f;
    }
    // Searches from the host rather than from the agenda, and gives null as long as no appointment
    // editor has been created.
    TFrameEventCRUDV2* EventEditor() const { return FHost->findChild<TFrameEventCRUDV2*>(); }
    // The item's place in sight, its middle (viewport coordinates).
    static QPoint Reveal(TPlannerView& aView, qint64 aKey) {
        // Scrolls to one hour above the item, but not before midnight: an item at 11:00 puts 10:00
        // at the top. It then brings the item's column to the middle: with the column at x 900 in
        // a viewport 600 wide, the scroll value grows by 600 and the column lands at 300. An
        // unknown key or an empty rectangle gives a null point, which callers check before
        // clicking.
        const TPlannerItem* item = aView.Model()->FindItem(aKey);
        if (!item) return {};
        aView.ScrollToTime(TDateTime::FromTime(qMax(0, item->Start.Hour() - 1), 0));
        const QPointF at = aView.PointOf(item->Position, item->Start);
        aView.SetHorizontalScrollValue(aView.HorizontalScrollValue() + int(at.x()) - aView.viewport()->width() / 2);
        // Read after both scrolls, because the rectangle is in viewport coordinates and moves with
        // them.
        const QRectF rect = aView.ItemRect(aKey);
        return rect.isEmpty() ? QPoint() : rect.center().toPoint();
    }
    // Presses the studio field's button and then hands over the entry, as SearchObject is not told
    // which field the choice is for. The entry lives on this stack frame, so the editor must be
    // done with the pointer when the call returns.
    static void PickNoStudio(TFrameEventCRUDV2& aEditor) {
        aEditor.ffrmSmallSearchStudio->btnObjctId->click();
        TEnumForBinding entry(0, QStringLiteral("Sem espaço"));
        TSearchedObject picked;
        picked.Entry = &entry;
        aEditor.SearchObject(picked);
    }
    static qint64 StoredSessionOf(qint64 aMember, qint64 aTrainer, int aMinutes) {
        qint64 id = 0;
        // The id is captured by reference and returned right after, so the lambda must have
        // finished when RunOnServer returns. The arena owns the objects and ends with the lambda;
        // the id is all that leaves it.
        RunOnServer([&](TVantorService& s) {
            TObjectArena arena;
            auto* x = arena.Make<TSessioX>();
            x->SetCreated(s.Store().Now());
            x->SetSessionTime(aMinutes);
            x->SetSessioXStatusId(0);
            // The member and the trainer are bare objects with just an id, enough to link the
            // session to rows that already exist.
            auto* m = arena.Make<TMember>();
            m->SetId(aMember);
            x->SetMemberId(m);
            auto* t = arena.Make<TEntity>();
            t->SetId(aTrainer);
            x->SetEntityIdOw(t);
            id = s.Store().Save(x);
        });
        return id;
    }
};

TEST_F(AgendaOpens, ADoubleClickOnAnAppointmentOpensItInEachPlanner) {
    const TDateTime start = SeedMonday().AddHours(11);
    const qint64 id = EventId(QStringLiteral("Consulta de nutrição"), start);
    ASSERT_GT(id, 0);
    struct TCase {
        const char* View;
        int CalendarViewId;
        TFrameCalendarV2::TView Shown;
        // A pointer to the agenda's getter, so that one loop body can ask for the week, staff or
        // studio planner.
        TPlannerView* (TFrameCalendarV2::*Planner)() const;
    };
    const TCase cases[] = {
        {"week", 1, TFrameCalendarV2::cvWeek, &TFrameCalendarV2::WeekView},
        {"staff", 2, TFrameCalendarV2::cvStaff, &TFrameCalendarV2::StaffView},
        {"studio", 3, TFrameCalendarV2::cvStudio, &TFrameCalendarV2::StudioView},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.View);
        TFrameCalendarV2* f = Open(c.CalendarViewId);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->CurrentView(), c.Shown);
        TPlannerView* planner = (f->*c.Planner)();
        // The key is looked up again for each planner, since it belongs to that planner's model;
        // the appointment's id is what stays the same.
        const qint64 key = ItemKeyOf(*f, *planner->Model(), id, start);
        ASSERT_GE(key, 0) << "the seed's consultation is shown";
        const QPoint at = Reveal(*planner, key);
        ASSERT_FALSE(at.isNull());
        // Checked before the double click, so that the overlay seen afterwards can be put down to
        // it.
        EXPECT_FALSE(f->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
        QTest::mouseDClick(planner->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(WaitForTasks(20000));
        EXPECT_TRUE(f->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
        TFrameEventCRUDV2* editor = EventEditor();
        ASSERT_NE(editor, nullptr) << "the program's editor, not a placeholder";
        ASSERT_NE(editor->ViewModel()->EventView(), nullptr);
        EXPECT_EQ(editor->ViewModel()->EventView()->Id(), id);
        EXPECT_EQ(editor->edTitle->text(), QStringLiteral("Consulta de nutrição"));
        EXPECT_EQ(editor->tmBeginHour->time(), QTime(11, 0));
        EXPECT_EQ(editor->tmEndHour->time(), QTime(11, 45));
        // Filling the fields from the stored appointment must not count as an edit, or Save would
        // be enabled on opening.
        EXPECT_FALSE(editor->btnSave->isEnabled()) << "opened, not changed";
        // Closed so that the next planner starts without an editor in sight, as the check before
        // its double click demands.
        f->CloseEventCRUD();
        EXPECT_FALSE(f->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    }
}

TEST_F(AgendaOpens, EnterOpensTheSelectedAppointmentAndAClickOnlySelectsIt) {
    const TDateTime start = SeedMonday().AddHours(10).AddMinutes(30);
    const qint64 id = EventId(QStringLiteral("Avaliação física"), start);
    ASSERT_GT(id, 0);
    TFrameCalendarV2* f = Open(1);
    ASSERT_NE(f, nullptr);
    TPlannerView* week = f->WeekView();
    const qint64 key = ItemKeyOf(*f, *f->WeekModel(), id, start);
    ASSERT_GE(key, 0);
    const QPoint at = Reveal(*week, key);
    ASSERT_FALSE(at.isNull());
    QTest::mouseClick(week->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(week->IsSelected(key));
    EXPECT_FALSE(f->Overlays().IsVisible(TCalendarOverlay::EventCRUD)) << "a click selects";
    // The key goes to the planner itself, while mouse events go to its viewport. It acts on the
    // selection made by the click above, so the order matters.
    QTest::keyClick(week, Qt::Key_Return);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(f->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    ASSERT_NE(EventEditor(), nullptr);
    EXPECT_EQ(EventEditor()->ViewModel()->EventView()->Id(), id);
}

TEST_F(AgendaOpens, ATaskOfTheStripOpensOnADoubleClickAndEmptyCellsMakeOne) {
    TFrameCalendarV2* f = Open(1);
    ASSERT_NE(f, nullptr);
    TPlannerView* strip = f->WeekTaskView();
    const auto& items = f->TaskStripItems();
    qint64 key = -1;
    // An item's key is used as an index into the strip's items, hence the range check. Entries
    // that are counts are passed over because they are not tasks. The loop does not stop at a
    // match, so the last task found is the one used.
    for (const TPlannerItem& item : f->WeekTaskModel()->Items())
        if (item.Key >= 0 && item.Key < items.size() && !items[int(item.Key)].IsCount) key = item.Key;
    ASSERT_GE(key, 0) << "the seed's week has open tasks";
    // Copied now, because items refers to the agenda's own list, which may change when the strip
    // reloads.
    const qint64 task = items[int(key)].Id;
    const QPoint at = strip->ItemRect(key).center().toPoint();
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, at);
    // The wait gives an opening wrongly started by the single click time to show up before the
    // overlay is checked.
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(f->Overlays().IsVisible(TCalendarOverlay::TaskXCRUD)) << "a click alone opens nothing";
    QTest::mouseDClick(strip->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(f->Overlays().IsVisible(TCalendarOverlay::TaskXCRUD));
    auto* editor = FHost->findChild<TFrameTaskXCRUDV2*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->ViewModel()->TaskX(), nullptr);
    EXPECT_EQ(editor->ViewModel()->TaskX()->Id(), task);
    f->ShowTaskXCRUD(false);

    // An empty line of a day: a new task due that day.
    const TPlannerModel* model = f->WeekTaskModel();
    int position = -1;
    TDateTime cell;
    for (int p = 0; p < model->PositionCount() && position < 0; ++p)
        for (int line = 0; line < 3 && position < 0; ++line) {
            const TDateTime t = model->ColumnDay(p).AddHours(line).AddMinutes(30);
            bool taken = false;
            for (const TPlannerItem& item : model->Items()) taken = taken || (item.Position == p && item.Start <= t && t < item.End);
            if (!taken) position = p, cell = t;
        }
    ASSERT_GE(position, 0);
    QTest::mouseDClick(strip->viewport(), Qt::LeftButton, {}, strip->PointOf(position, cell).toPoint());
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(f->Overlays().IsVisible(TCalendarOverlay::TaskXCRUD));
    // The same editor pointer is used again: ShowTaskXCRUD(false) hid the editor, and the new task
    // has to appear in that same object. Its id is 0 as it has not been stored.
    ASSERT_NE(editor->ViewModel()->TaskX(), nullptr);
    EXPECT_EQ(editor->ViewModel()->TaskX()->Id(), 0);
    EXPECT_EQ(editor->ViewModel()->TaskX()->Deadline().Date(), model->ColumnDay(position).Date());
}

TEST_F(AgendaOpens, APTSessionTakesItsLengthRefusesAnEndBeforeItsStartAndNamesItsCreator) {
    const qint64 trainer = EntityId(QStringLiteral("Bruno Treinador"));
    const qint64 member = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00003'")).toLongLong();
    ASSERT_GT(trainer, 0);
    ASSERT_GT(member, 0);
    // Stored before the picker is opened, so that the search can find it. Its 45 minutes differ
    // from the slot of one hour set below, which makes it visible where the end time comes from.
    const qint64 session = StoredSessionOf(member, trainer, 45);
    TFrameCalendarV2* f = Open(1);
    ASSERT_NE(f, nullptr);
    // Replaces the filter for all staff that Open had set, so the agenda has to be loaded a second
    // time.
    f->ViewModel()->SetEntityViewFilter(trainer, QStringLiteral("P - Bruno Treinador"), 5);
    f->LoadData();
    ASSERT_TRUE(WaitForTasks(20000));

    // "Sessão PT" from the add button's popup.
    f->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
    ASSERT_NE(f->AddPopupItem(2), nullptr);
    f->AddPopupItem(2)->click();
    TFrameEventCRUDV2* editor = EventEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->ViewModel()->EventView(), nullptr);
    ASSERT_NE(editor->ViewModel()->EventView()->EventTpId(), nullptr) << EventCRUDTest::InfoText(*f).toStdString();
    // Kept for the end of the test, where the stored title is compared with the title of this
    // type.
    const qint64 ptType = editor->ViewModel()->EventView()->EventTpId()->Id();
    // A day of its own, away from the demo agenda.
    const QDate day(2026, 1, 11);
    editor->deStartEventDate->setDate(day);
    editor->tmBeginHour->setTime(QTime(15, 0));
    // The slot is 15:00 to 16:00 on purpose: when the end later reads 15:45, it must have come
    // from the session, as 15:00 plus 45 minutes.
    editor->tmEndHour->setTime(QTime(16, 0));

    // The member, then the session of 45 minutes from the picker.
    TObjectArena arena;
    ASSERT_TRUE(EventCRUDTest::SearchSessionsOf(arena, *editor, member));
    TFramePTSessionsSearch* picker = editor->ffrmPTSessionsSearch;
    int row = -1;
    // The row is found by id, since the member has other sessions and the new one may stand
    // anywhere among them.
    for (int i = 0; i < picker->ViewModel()->SessionTotal(); ++i)
        if (picker->ViewModel()->Session(i)->Id() == session) row = i;
    ASSERT_GE(row, 0);
    // The sessions that hang on a plan name it.
    const int planColumn = picker->ViewModel()->adsData()->FieldIndex(QStringLiteral("Plan"));
    // The session stored above was given no plan, so a count above zero has to come from other
    // sessions of this member.
    int named = 0;
    for (int i = 0; i < picker->ViewModel()->SessionTotal(); ++i)
        named += picker->ViewModel()->adsData()->DisplayText(i, planColumn).isEmpty() ? 0 : 1;
    EXPECT_GT(named, 0) << "the seed's sessions of this member hang on a plan";
    // Stands for a click on the row's link and passes the session's id as text.
    emit picker->grdData->LinkClicked(row, QStringLiteral("IdLink"), QString::number(session));
    EXPECT_EQ(editor->tmBeginHour->time(), QTime(15, 0));
    EXPECT_EQ(editor->tmEndHour->time(), QTime(15, 45)) << "the session's length, not the slot's hour";
    PickNoStudio(*editor);

    // An end before the start is refused and stays as typed.
    const qint64 events = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Event\"")).toLongLong();
    QSignalSpy saved(editor, &TFrameEventCRUDV2::EventSaved);
    editor->tmEndHour->setTime(QTime(13, 0));
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(EventCRUDTest::InfoText(*editor), QStringLiteral("A hora de fim (13:00) tem de ser posterior à hora de início (15:00)."));
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(editor->tmEndHour->time(), QTime(13, 0));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Event\"")).toLongLong(), events) << "nothing saved";
    // The refusal is closed first, so that it does not stand over the editor during the second
    // attempt.
    editor->Popup(TfrFrame::TBasePopup::Info)->Close();

    // Mended, it is saved with the session's 45 minutes, its category's title and its creator.
    editor->tmEndHour->setTime(QTime(15, 45));
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(saved.count(), 1) << EventCRUDTest::InfoText(*editor).toStdString() << EventCRUDTest::ErrorText(*editor).toStdString();
    const qint64 id = saved.at(0).at(0).toLongLong();
    // A column name cannot be bound as an SQL parameter, so it is put into the text, while the id
    // is bound. The column names are literals of this test.
    const auto column = [id](const char* aColumn) {
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"Event\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn)), {id});
    };
    const TDateTime begins = TDateTime::FromDateTime(day, QTime(15, 0));
    EXPECT_EQ(column("StartEvent").toLongLong(), begins.Ms());
    // Start and end are stored in milliseconds, so the end is 45 × 60,000 = 2,700,000 above the
    // start.
    EXPECT_EQ(column("EndEvent").toLongLong(), begins.AddMinutes(45).Ms());
    EXPECT_EQ(column("Duration").toInt(), 45);
    EXPECT_EQ(column("UserXId").toLongLong(), TSysConnection::GetInstance().UserXId());
    // The test typed no title, so the stored one has to come from the appointment's type.
    EXPECT_EQ(column("Title").toString(),
              Scalar(QStringLiteral("SELECT \"Title\" FROM \"EventTp\" WHERE \"Id\" = ?"), {ptType}).toString());

    // Opened again from the agenda, it names who made it.
    f->ViewModel()->SetEntityViewFilter(trainer, QStringLiteral("P - Bruno Treinador"), 5);
    TFrameFilterParams week = WeekParams(1);
    week.StartDate = TDateTime::FromDate(2026, 1, 5);
    // The range ends one millisecond before 12 January, so Sunday the 11th, the day of the
    // appointment, is still inside and the next Monday is not.
    week.EndDate = TDateTime::FromDate(2026, 1, 12).AddMs(-1);
    f->RefreshFrame(week);
    ASSERT_TRUE(WaitForTasks(20000));
    const qint64 key = ItemKeyOf(*f, *f->WeekModel(), id, begins);
    ASSERT_GE(key, 0);
    const QPoint at = Reveal(*f->WeekView(), key);
    ASSERT_FALSE(at.isNull());
    QTest::mouseDClick(f->WeekView()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(WaitForTasks(20000));
    // The editor object is the one used for the save. Its id is checked before the label is read,
    // so that the label is known to belong to this appointment.
    ASSERT_EQ(editor->ViewModel()->EventView()->Id(), id);
    // By the person of the login, not the login's name.
    const QString person = Scalar(QStringLiteral("SELECT en.\"Name\" FROM \"UserX\" u JOIN \"Entity\" en ON en.\"Id\" = u.\"EntityId\" WHERE u.\"Id\" = ?"),
                                  {TSysConnection::GetInstance().UserXId()})
                               .toString();
    ASSERT_FALSE(person.isEmpty());
    // Guards the check below: if the person and the login had the same name, the label could not
    // show which of the two was used.
    ASSERT_NE(person, TSysConnection::GetInstance().UserXName());
    // Compares just the beginning, up to the @; what follows it is left unchecked.
    EXPECT_TRUE(editor->lblUserXCreated->text().startsWith(QStringLiteral("Criado por: %1 @ ").arg(person)))
        << editor->lblUserXCreated->text().toStdString();
}

}  // namespace
