// The agenda's creating actions end to end, the agenda built as the program
// builds it: the add popup opening the program's appointment editor, a new
// appointment from a double click on the week with a participant chosen and
// saved, a PT appointment with its session picked, saved and marked as
// given, an overlap confirmed, the appointment list exported to .xlsx
// and CSV and read back, and a manager's PT session for a trainer chosen in
// "Colaborador", in that trainer's agenda.

#include "EventCRUDTestSupport.h"

#include "Enum.Translator.h"
#include "Frame.CalendarV2.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.PTSessions.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Planner.View.h"
#include "Screen.Factory.h"
#include "ViewModel.CalendarV2.h"
#include "Ui.Widgets.h"
#include "ViewModel.PTSessions.Search.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QRadioButton>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include "Sys.Connection.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>

namespace {

using namespace EventCRUDTest;

// Builds the agenda from the program's screen factory inside a bare host widget and drives it as a
// user would, by clicking child buttons, emitting planner or grid signals and answering lookups.
// Loads and saves run as background tasks, so a test calls WaitForTasks before it reads the screen
// or the database. Results are checked in the stored rows through IdOf as well as in the widgets.
class AgendaActions : public TEventStandIn {
protected:
    void SetUp() override {
        TEventStandIn::SetUp();
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameCalendarV2"));
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so
        // TearDown has to cope with a host that was never made; resetting an empty unique_ptr does
        // nothing.
        ASSERT_NE(entry, nullptr);
        FHost = std::make_unique<QWidget>();
        FHost->resize(1366, 768);
        TScreenHost h;
        h.Container = FHost.get();
        // The cast gives null if the factory's entry makes another kind of screen, and the next
        // assertion stops there instead of letting each test fail on a null agenda.
        FAgenda = dynamic_cast<TFrameCalendarV2*>(entry->Make(h, TScreenArgs()));
        ASSERT_NE(FAgenda, nullptr);
        FAgenda->resize(1366, 768);
        FHost->show();
        ASSERT_TRUE(WaitForTasks());
    }
    void TearDown() override {
        // Tasks still running could deliver their results to the agenda's widgets, so they are
        // waited for before the host goes.
        ASSERT_TRUE(WaitForTasks());
        FHost.reset();
        // The save dialog hook is static and outlives a test. The export test installs a lambda
        // that refers to one of its local variables, which would dangle if the hook were left in
        // place.
        TGridExport::SetSaveDialog({});
        TEventStandIn::TearDown();
    }
    // The week view, as the top bar's "Agenda" opens it.
    void ShowWeek() {
        TFrameFilterParams week;
        // View id 1 gives cvWeek and id 0, used by the export test, gives cvListEvent. No dates
        // are set here, so the period is left to the agenda.
        week.CalendarViewId = 1;
        FAgenda->RefreshFrame(week);
        ASSERT_TRUE(WaitForTasks());
        ASSERT_EQ(FAgenda->CurrentView(), TFrameCalendarV2::cvWeek);
    }
    // Searches the agenda's children at each call because the editor is built on demand; the
    // result is null until an action has made one.
    TFrameEventCRUDV2* Editor() const { return FAgenda->findChild<TFrameEventCRUDV2*>(); }
    // Picks a lookup's record as its popup list would.
    static void Pick(TFrameEventCRUDV2& aEditor, TFrameSearchWithButtonAndPopup* aLookup, TDBObject* aObject) {
        aLookup->btnObjctId->click();
        TSearchedObject picked;
        picked.Object = aObject;
        aEditor.SearchObject(picked);
    }
    // SearchObject is not told which lookup it answers, so the click has to come first to open the
    // right one. The entry lives on the stack and picked holds just its address, so it is valid
    // for this call alone.
    static void PickEntry(TFrameEventCRUDV2& aEditor, TFrameSearchWithButtonAndPopup* aLookup, int aId, const QString& aText) {
        aLookup->btnObjctId->click();
        TEnumForBinding entry(aId, aText);
        TSearchedObject picked;
        picked.Entry = &entry;
        aEditor.SearchObject(picked);
    }

    // The "Colaborador" list as its button opens it, loaded.
    static TFrameSmallSearchForPopup* OwnerList(TFrameEventCRUDV2& aEditor) {
        aEditor.ffrmSmallSearchEntityIdOw->btnObjctId->click();
        // EXPECT is used because ASSERT needs a function that returns void. The rows are loaded by
        // a task, so a list read before this wait could still be empty.
        EXPECT_TRUE(WaitForTasks());
        return dynamic_cast<TFrameSmallSearchForPopup*>(aEditor.ffrmSmallSearchEntityIdOw->ffrmObjectSearch);
    }
    // Returns the position among all rows, those of other kinds included, so that the result can
    // go straight to PickRow. The name may be any part of the row's text, the first match wins,
    // and -1 means not found.
    static int RowOf(const TFrameSmallSearchForPopup& aList, const QString& aName) {
        const std::vector<TLookupRow>& rows = aList.Rows().Rows;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Kind == TLookupRow::TKind::Entry && rows[i].Text.contains(aName)) return int(i);
        return -1;
    }

    // Owns the container handed to the factory. FAgenda is a plain pointer that the fixture does
    // not delete, and it must not be used once the host is reset.
    std::unique_ptr<QWidget> FHost;
    TFrameCalendarV2* FAgenda = nullptr;
};

TEST_F(AgendaActions, AddPopupOpensTheProgramsEditor) {
    QPushButton* add = FAgenda->findChild<QPushButton*>(QStringLiteral("btnAdd"));
    ASSERT_NE(add, nullptr);
    add->click();
    ASSERT_NE(FAgenda->AddPopup(), nullptr);
    EXPECT_TRUE(FAgenda->AddPopup()->isVisible());
    // The order of the three items matters to the rest of the test, which chooses the appointment
    // by its index 1.
    EXPECT_EQ(FAgenda->AddPopupItem(0)->text(), "Tarefa");
    EXPECT_EQ(FAgenda->AddPopupItem(1)->text(), "Agendamento");
    EXPECT_EQ(FAgenda->AddPopupItem(2)->text(), "Sessão PT");
    add->click();
    EXPECT_FALSE(FAgenda->AddPopup()->isVisible()) << "a second click closes it";

    add->click();
    FAgenda->AddPopupItem(1)->click();
    EXPECT_FALSE(FAgenda->AddPopup()->isVisible());
    TFrameEventCRUDV2* editor = Editor();
    ASSERT_NE(editor, nullptr) << "the agenda's maker builds the appointment editor, not a placeholder";
    EXPECT_TRUE(FAgenda->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    ASSERT_NE(editor->ViewModel()->EventView(), nullptr);
    // Id 0 marks an appointment that is not stored yet.
    EXPECT_EQ(editor->ViewModel()->EventView()->Id(), 0);

    // Without permission 602 nothing opens.
    FAgenda->ShowEventCRUD(false);
    // The editor was hidden just before, so the overlay check at the end tells whether the refused
    // AddEvent opened it and does not see the one left from the popup.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#602;"));
    FAgenda->AddEvent(false);
    EXPECT_EQ(InfoText(*FAgenda), "Utilizador sem permissões para esta operação.");
    EXPECT_FALSE(FAgenda->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
}

// The week shown from its Monday, then "Colaboradores" from the view menu:
// the day view shows today, and a new appointment (and the arrows) start
// from the day shown, not from the week's Monday.
TEST_F(AgendaActions, TheStaffDaysNewAppointmentIsOnTheDayShown) {
    // A Wednesday, so that today (13 January) and the Monday of its week (11 January) are
    // different days and a mix-up of the two shows in the checks.
    const TDateTime wednesday = TDateTime::EncodeDateTime(2027, 1, 13, 10, 0);
    TDateTime::SetClock([wednesday] { return wednesday; });
    // Puts the clock back in a destructor because a failed ASSERT returns from the test at once
    // and would skip a plain call at the end.
    struct TClockBack {
        ~TClockBack() { TDateTime::SetClock({}); }
    } back;
    TFrameFilterParams week;
    week.CalendarViewId = 1;
    week.StartDate = TDateTime::EncodeDateTime(2027, 1, 11);
    week.EndDate = TDateTime::EncodeDateTime(2027, 1, 17, 23, 59, 59);
    FAgenda->RefreshFrame(week);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(FAgenda->CurrentView(), TFrameCalendarV2::cvWeek);
    FAgenda->findChild<QPushButton*>(QStringLiteral("btnFilterView"))->click();
    FAgenda->findChild<QPushButton*>(QStringLiteral("lbiStaff"))->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(FAgenda->CurrentView(), TFrameCalendarV2::cvStaff);
    // Opens a new appointment, reads the day it proposes and hides the editor again, so it can be
    // called once for each day shown. Without an editor or an event it returns an invalid QDate,
    // which equals no expected day and so fails the comparison.
    const auto proposed = [this] {
        FAgenda->AddEvent(false);
        TFrameEventCRUDV2* editor = Editor();
        const TEventView* e = editor && editor->ViewModel() ? editor->ViewModel()->EventView() : nullptr;
        const QDate day = e ? e->StartEvent().Date() : QDate();
        FAgenda->ShowEventCRUD(false);
        return day;
    };
    EXPECT_EQ(FAgenda->BeginDateFilter().Date(), QDate(2027, 1, 13));
    EXPECT_EQ(proposed(), QDate(2027, 1, 13));
    // In the day view the arrow moves one day, from the 13th to the 14th. Counting from the week's
    // Monday would give the 12th, and a step of a week would give the 20th.
    FAgenda->findChild<QPushButton*>(QStringLiteral("btnForward"))->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(FAgenda->BeginDateFilter().Date(), QDate(2027, 1, 14)) << "the next day from the day shown";
    EXPECT_EQ(proposed(), QDate(2027, 1, 14));
}

// The week's task strip carries the days over the same columns as the
// hours below it, the planner's scroll bar showing or not.
TEST_F(AgendaActions, TheWeeksStripKeepsToItsColumns) {
    ShowWeek();
    auto* strip = FAgenda->findChild<TPlannerView*>(QStringLiteral("plnTaskXWeekly"));
    auto* hours = FAgenda->findChild<TPlannerView*>(QStringLiteral("plnCalendarWeekley"));
    ASSERT_TRUE(strip && hours);
    // The first width is the fixture's own; the agenda then shrinks and grows again, so the
    // alignment has to survive a resize in both directions.
    for (const int width : {1366, 1100, 1287}) {
        SCOPED_TRACE(width);
        FHost->resize(width, 768);
        FAgenda->resize(width, 768);
        // A resize can post further layout events while it is handled; the second pass gives those
        // a turn before the widths are measured.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(strip->viewport()->width(), hours->viewport()->width());
        // Each viewport's geometry is relative to its own planner, so both left edges are mapped
        // to the agenda before they are compared. The same left edge and the same width together
        // put the columns in line.
        EXPECT_EQ(strip->mapTo(FAgenda, strip->viewport()->geometry().topLeft()).x(),
                  hours->mapTo(FAgenda, hours->viewport()->geometry().topLeft()).x());
    }
}

TEST_F(AgendaActions, DoubleClickOnTheWeekSavesAnAppointmentWithItsParticipant) {
    ShowWeek();
    const TDateTime start = TDateTime::EncodeDateTime(2026, 2, 3, 14, 0);
    const TDateTime end = start.AddMinutes(30);
    // Emitting the planner's signal replaces the mouse, so the slot is given exactly and does not
    // depend on pixel positions. The half hour from 14:00 must come back as 14:30 in the editor
    // and as a stored Duration of 30.
    emit FAgenda->WeekView()->DoubleClicked(1, start, end);
    TFrameEventCRUDV2* editor = Editor();
    ASSERT_NE(editor, nullptr);
    const TEventView* e = editor->ViewModel()->EventView();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->StartEvent(), start);
    EXPECT_EQ(editor->tmBeginHour->time(), QTime(14, 0));
    EXPECT_EQ(editor->tmEndHour->time(), QTime(14, 30));
    // Made by the signed-in user, by the person's name, not by "Sistema".
    ASSERT_FALSE(TSysConnection::GetInstance().Name().isEmpty());
    EXPECT_EQ(editor->lblUserXCreated->text(), QStringLiteral("Criado por: %1 @ ...").arg(TSysConnection::GetInstance().Name()));

    // The agenda's member search answers with a member; the studio is "Sem espaço".
    QSignalSpy searched(editor, &TFrameEventCRUDV2::MemberSearchRequested);
    // The editor does not search members itself: it emits a request, which the test counts and
    // then answers through SetEntityRB in the agenda's place.
    editor->sebSearchMemberEvent->click();
    EXPECT_EQ(searched.count(), 1);
    // The arena owns the member and has to last to the end of the test, because the member's id is
    // read again after the save.
    TObjectArena arena;
    auto* member = arena.Make<TMemberView>();
    member->SetId(MemberByCode("S00001"));
    member->SetName(QStringLiteral("Cliente Um"));
    member->SetCustomCod(QStringLiteral("S00001"));
    dynamic_cast<iCalendarEventEditor*>(editor)->SetEntityRB(member);
    PickEntry(*editor, editor->ffrmSmallSearchStudio, 0, QStringLiteral("Sem espaço"));
    editor->edTitle->setText(QStringLiteral("Primeira avaliação"));
    QSignalSpy saved(editor, &TFrameEventCRUDV2::EventSaved);
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 1) << InfoText(*editor).toStdString() << ErrorText(*editor).toStdString();
    // The signal's first argument is the id of the stored appointment, which the queries below use
    // to read that very row.
    const qint64 id = saved.at(0).at(0).toLongLong();
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"EntityIdRB\" FROM \"Event\" WHERE \"Id\" = ?"), {id}), member->Id());
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"StartEvent\" FROM \"Event\" WHERE \"Id\" = ?"), {id}), start.Ms());
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"Duration\" FROM \"Event\" WHERE \"Id\" = ?"), {id}), 30);
    EXPECT_FALSE(FAgenda->Overlays().IsVisible(TCalendarOverlay::EventCRUD)) << "the agenda closes the editor after a save";
}

TEST_F(AgendaActions, PTAppointmentWithItsSessionSavedAndGiven) {
    const qint64 member = MemberByCode("S00003");
    TFrameEventCRUDV2* editor = nullptr;
    {
        // The week of a trainer: a PT session from the popup.
        StoredEventTp(9, QStringLiteral("Sessão PT (teste)"));
        ShowWeek();
        // The filter's text has the prefix "P - " before the name. The editor takes its owner from
        // this filter, and the checks below expect the id unchanged and the name without the
        // prefix.
        FAgenda->ViewModel()->SetEntityViewFilter(Trainer(), QStringLiteral("P - Bruno Treinador"), 5);
        FAgenda->LoadData();
        ASSERT_TRUE(WaitForTasks());
        FAgenda->AddSessioPT(false);
        editor = Editor();
        ASSERT_NE(editor, nullptr);
    }
    const TEventView* e = editor->ViewModel()->EventView();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->EventTpId(), nullptr) << InfoText(*FAgenda).toStdString();
    EXPECT_EQ(e->EventTpId()->EventCategoryId().ValueOr(0), 9);
    EXPECT_EQ(e->EntityIdOw()->Id(), Trainer());
    EXPECT_EQ(e->EntityIdOw()->Name(), "Bruno Treinador") << "the filter's prefix goes";

    TObjectArena arena;
    ASSERT_TRUE(SearchSessionsOf(arena, *editor, member));
    EXPECT_TRUE(FAgenda->Overlays().IsVisible(TCalendarOverlay::SelectSessioX)) << "the picker shows in the agenda's layer";
    TFramePTSessionsSearch* picker = editor->ffrmPTSessionsSearch;
    ASSERT_GE(picker->ViewModel()->SessionTotal(), 1);
    const qint64 session = picker->ViewModel()->Session(0)->Id();
    // Follows the link of the grid's first row, whose text is the session's id; this picks the
    // session and closes the picker.
    emit picker->grdData->LinkClicked(0, QStringLiteral("IdLink"), QString::number(session));
    EXPECT_FALSE(FAgenda->Overlays().IsVisible(TCalendarOverlay::SelectSessioX));
    PickEntry(*editor, editor->ffrmSmallSearchStudio, 0, QStringLiteral("Sem espaço"));
    QSignalSpy saved(editor, &TFrameEventCRUDV2::EventSaved);
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 1) << InfoText(*editor).toStdString() << ErrorText(*editor).toStdString();
    const qint64 id = saved.at(0).at(0).toLongLong();
    // The booking is recorded on the session's side: its EventId must hold the id of the
    // appointment just saved.
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"EventId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}), id) << "the session is booked";

    // Reopened from the agenda, the session is marked as given.
    TEventTemplate reopened(id);
    // The period and type are read from the event the editor still holds, before RefreshEvent
    // hands it the rebuilt one with the stored id and the session attached.
    reopened.Period(e->StartEvent(), e->StartEvent().AddHours(1)).Category(e->EventTpId()->Id(), 9).Session(session, 60)
        .Member(member, QStringLiteral("Cliente Dois"), QStringLiteral("S00003"));
    dynamic_cast<iCalendarEventEditor*>(editor)->RefreshEvent(reopened.Event);
    editor->lbiExtraOption->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}), 1);
}

TEST_F(AgendaActions, OverlapConfirmedSavesWithoutTheWarning) {
    const TDateTime start = TDateTime::EncodeDateTime(2026, 4, 7, 9, 0);
    const qint64 trainer = Trainer();
    // Books an hour for the trainer at the same start on each call, under another title. The first
    // call stores its appointment; the second meets it and is left waiting at the confirmation.
    // The editor is returned so that the caller can look for that dialog.
    auto book = [&](const QString& aTitle) {
        TEventTemplate t(0);
        t.Period(start, start.AddHours(1)).Owner(trainer, 5, QStringLiteral("Bruno Treinador")).Club(ClubId(), ClubName());
        FAgenda->ShowEventCRUD(true);
        TFrameEventCRUDV2* editor = Editor();
        dynamic_cast<iCalendarEventEditor*>(editor)->RefreshEvent(t.Event);
        PickEntry(*editor, editor->ffrmSmallSearchStudio, 0, QStringLiteral("Sem espaço"));
        editor->edTitle->setText(aTitle);
        editor->btnSave->click();
        EXPECT_TRUE(WaitForTasks());
        return editor;
    };
    book(QStringLiteral("Primeira"));
    TFrameEventCRUDV2* editor = book(QStringLiteral("Segunda"));
    auto* dialog = editor->findChild<TFrameMyDialog*>(QStringLiteral("ffrmConfirmEventMyDialog"));
    ASSERT_NE(dialog, nullptr) << InfoText(*editor).toStdString();
    // The message has the name of the agenda's owner in the middle, so its start and end are
    // compared separately and the name is left out.
    EXPECT_TRUE(dialog->MessageInfo().startsWith("Existem marcações para esse horário na agenda de ")) << dialog->MessageInfo().toStdString();
    EXPECT_TRUE(dialog->MessageInfo().endsWith("\nTem a certeza que pretende adicionar a marcação?"));
    dialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    // Two rows with the same start and owner show that the confirmed save added an appointment and
    // did not replace the first.
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"StartEvent\" = ? AND \"EntityIdOw\" = ?"), {start.Ms(), trainer}), 2);
}

TEST_F(AgendaActions, OneOccurrenceEditedThenTheFollowingDeleted) {
    const TDateTime first = TDateTime::EncodeDateTime(2026, 5, 4, 18, 0);
    // A weekly series from Monday 4 May 2026 whose last occurrence is 63 days later, on 6 July:
    // ten occurrences, weeks 0 to 9.
    const qint64 series = StoredEvent(first, 2, first.AddDays(63));
    FAgenda->ShowEventCRUD(true);
    TFrameEventCRUDV2* editor = Editor();
    ASSERT_NE(editor, nullptr);
    auto open = [&](int aWeek) {
        // The occurrence as the agenda reads it: its day in OriginalEvent.
        const TDateTime day = first.AddDays(7 * aWeek);
        TEventTemplate t(series);
        t.Period(day, day.AddHours(1)).Club(ClubId(), ClubName()).Studio(0, QStringLiteral("Sem espaço"));
        t.Event->SetEventFrequencyId(2);
        t.Event->SetEndEvent(first.AddDays(63).AddHours(1));
        // The day is written as a number in the form yyyymmdd. For week 2 the day is 18 May 2026,
        // so 2026 * 10000 + 5 * 100 + 18 gives 20260518.
        t.Event->SetOriginalEvent(day.Year() * 10000 + day.Month() * 100 + day.Day());
        FAgenda->ShowEventCRUD(true);
        dynamic_cast<iCalendarEventEditor*>(editor)->RefreshEvent(t.Event);
    };

    open(2);
    // Selecting everything makes the typed keys replace the old title. Key input makes QLineEdit
    // emit textEdited, which setText does not, so the change arrives as a user's edit.
    editor->edTitle->selectAll();
    QTest::keyClicks(editor->edTitle, QStringLiteral("Apenas esta semana"));
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    // Saving an occurrence opens the panel that asks how far the change reaches; the change goes
    // through after its confirm button, with "only this event" already chosen.
    ASSERT_TRUE(editor->gplUpdateEventFrequency->isVisible()) << InfoText(*editor).toStdString();
    EXPECT_EQ(editor->lblHeaderUpdateEventFrequency->text(), "Editar evento recorrente");
    EXPECT_TRUE(editor->rdbChangeOnlyThisEvent->isChecked());
    editor->btnConfirmUpdateEventFrequency->click();
    ASSERT_TRUE(WaitForTasks());
    // The separate appointment is found by its link back to the series, EventIdOri, together with
    // the new title.
    const qint64 single = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Event\" WHERE \"EventIdOri\" = ? AND \"Title\" = ?"),
                               {series, QStringLiteral("Apenas esta semana")});
    EXPECT_GT(single, 0) << "the occurrence is an appointment of its own";
    // The comparison is made inside the query, which answers 1 for equal, because IdOf reads a
    // number and not a text.
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"Title\" = 'Teste' FROM \"Event\" WHERE \"Id\" = ?"), {series}), 1) << "the series keeps its title";

    open(4);
    editor->lbiRemove->click();
    auto* dialog = editor->findChild<TFrameMyDialog*>(QStringLiteral("ffrmConfirmDeleteEventMyDialog"));
    ASSERT_NE(dialog, nullptr);
    // Deleting from a series asks twice: first whether to delete at all, then, in the panel, which
    // occurrences.
    dialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(editor->gplUpdateEventFrequency->isVisible());
    EXPECT_EQ(editor->lblUpdateEventFrequencyTitle->text(), "Quais os eventos que pretende eliminar?");
    editor->rdbChangeThisAndNext->click();
    editor->btnConfirmUpdateEventFrequency->click();
    ASSERT_TRUE(WaitForTasks());
    // Deleting from week 4 on, 1 June, cuts the series short instead of removing it: its end moves
    // to the day before, 4 May + 27 days = 31 May.
    EXPECT_EQ(TDateTime::FromMs(IdOf(QStringLiteral("SELECT \"EndEvent\" FROM \"Event\" WHERE \"Id\" = ?"), {series})).Date(),
              first.AddDays(27).Date());
}

TEST_F(AgendaActions, ATaskConvertedOpensTheEditorWithTheTasksNotes) {
    // The task is reached through the seeded appointment that refers to it, so the test needs no
    // fixed id.
    const qint64 task = IdOf(QStringLiteral("SELECT \"TaskXId\" FROM \"Event\" WHERE \"Title\" = ?"), {QStringLiteral("Revisão do plano")});
    ASSERT_GT(task, 0);
    TObjectArena arena;
    // This object carries just an id and a deadline, so the two notes counted at the end must have
    // been read from the stored task.
    auto* t = arena.Make<TTaskX>();
    t->SetId(task);
    t->SetDeadline(TDateTime::Today().AddDays(3));
    FAgenda->ConvertTaskXToEvent(t);
    TFrameEventCRUDV2* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(FAgenda->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    const TEventView* e = editor->ViewModel()->EventView();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Id(), 0);
    ASSERT_NE(e->TaskXId(), nullptr);
    EXPECT_EQ(e->TaskXId()->Id(), task);
    // The task's notes are looked for after their tab is shown and the tasks have finished, as
    // they may not be in the list before that.
    editor->tbcDetail->setCurrentWidget(editor->tbiDetail3);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor->lbTaskItm->count(), 2);
}

TEST_F(AgendaActions, AppointmentListExportedAndReadBack) {
    QTemporaryDir dir;
    QString file;
    // The lambda holds file by reference, so each export goes to the path that file has at the
    // moment of the click; it must be set before the button is pressed.
    TGridExport::SetSaveDialog([&file](QWidget*, const QString&, const QString&) { return file; });
    FAgenda->findChild<QWidget*>();  // built
    // The list tab: the appointments of the agenda's period.
    FAgenda->ViewModel()->SetEntityViewFilter(Trainer(), QStringLiteral("P - Bruno Treinador"), 5);
    TFrameFilterParams params;
    params.CalendarViewId = 0;
    FAgenda->RefreshFrame(params);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(FAgenda->CurrentView(), TFrameCalendarV2::cvListEvent);
    QPushButton* exportButton = FAgenda->findChild<QPushButton*>(QStringLiteral("btnExport"));
    ASSERT_NE(exportButton, nullptr);
    for (const char* name : {"agenda.csv", "agenda.xlsx"}) {
        file = dir.filePath(QString::fromLatin1(name));
        exportButton->click();
        ASSERT_TRUE(WaitForTasks());
        ASSERT_TRUE(QFile::exists(file)) << name << " " << InfoText(*FAgenda).toStdString();
    }
    QFile csv(dir.filePath(QStringLiteral("agenda.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line is enough, the header with its "Data" column, so the check also holds for a period
    // without appointments.
    ASSERT_GE(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("Data"))) << lines.first().toStdString();
    EXPECT_GT(QFile(dir.filePath(QStringLiteral("agenda.xlsx"))).size(), 0);

    // Elsewhere the button exports nothing.
    file = dir.filePath(QStringLiteral("week.csv"));
    TFrameFilterParams week;
    week.CalendarViewId = 1;
    FAgenda->RefreshFrame(week);
    ASSERT_TRUE(WaitForTasks());
    exportButton->click();
    EXPECT_FALSE(QFile::exists(file));
}

// A manager (the fixture's login) schedules a PT session for a trainer.
TEST_F(AgendaActions, AManagersPTSessionEditorOffersTheTrainers) {
    StoredEventTp(9, QStringLiteral("Sessão PT (gestor)"));
    ShowWeek();
    FAgenda->AddSessioPT(false);
    TFrameEventCRUDV2* editor = Editor();
    ASSERT_NE(editor, nullptr) << InfoText(*FAgenda).toStdString();
    EXPECT_TRUE(editor->lytEntityIdOw->isEnabled()) << "a manager may choose anyone";
    TFrameSmallSearchForPopup* list = OwnerList(*editor);
    ASSERT_NE(list, nullptr);
    QStringList texts;
    for (const TLookupRow& r : list->Rows().Rows) texts << r.Text;
    // Row 0 is the choice of no owner, which is why the people below are expected from row 1 on.
    EXPECT_EQ(texts.value(0), QStringLiteral("Sem responsável")) << texts.join(u'|').toStdString();
    EXPECT_GE(RowOf(*list, QStringLiteral("Bruno Treinador")), 1) << texts.join(u'|').toStdString();
    EXPECT_GE(RowOf(*list, QStringLiteral("Carlos Coordenador")), 1) << texts.join(u'|').toStdString();
    EXPECT_LT(RowOf(*list, QStringLiteral("Fernando Inativo")), 0) << "a disabled person is not offered";
}

TEST_F(AgendaActions, APTSessionSavedByAManagerIsInTheChosenTrainersAgenda) {
    const qint64 member = MemberByCode("S00003");
    const qint64 trainer = Trainer();
    StoredEventTp(9, QStringLiteral("Sessão PT (gestor)"));
    // A week of nobody's appointments.
    const QDate day(2030, 1, 8);
    TFrameFilterParams week;
    week.CalendarViewId = 1;
    // The week shown starts on Monday 7 January 2030 and contains the day booked later, Tuesday
    // the 8th, so the reload at the end can find the appointment without moving the period.
    week.StartDate = TDateTime::FromDate(2030, 1, 7);
    FAgenda->RefreshFrame(week);
    ASSERT_TRUE(WaitForTasks());
    FAgenda->AddSessioPT(false);
    TFrameEventCRUDV2* editor = Editor();
    ASSERT_NE(editor, nullptr) << InfoText(*FAgenda).toStdString();
    TFrameSmallSearchForPopup* list = OwnerList(*editor);
    ASSERT_NE(list, nullptr);
    const int row = RowOf(*list, QStringLiteral("Bruno Treinador"));
    ASSERT_GE(row, 0);
    // The trainer is chosen through the list itself and before the sessions are searched, because
    // the sessions offered depend on the owner.
    list->PickRow(row);
    const TEventView* e = editor->ViewModel()->EventView();
    ASSERT_NE(e->EntityIdOw(), nullptr);
    EXPECT_EQ(e->EntityIdOw()->Id(), trainer);

    TObjectArena arena;
    ASSERT_TRUE(SearchSessionsOf(arena, *editor, member));
    TFramePTSessionsSearch* picker = editor->ffrmPTSessionsSearch;
    ASSERT_GE(picker->ViewModel()->SessionTotal(), 1) << InfoText(*editor).toStdString();
    // The member's open sessions with the chosen trainer, or with nobody yet.
    int unassigned = -1;
    // Checks each offered session's stored owner, with COALESCE turning a missing one into 0, and
    // remembers the first that has none. That one is booked because its owner can then be seen to
    // change.
    for (int i = 0; i < picker->ViewModel()->SessionTotal(); ++i) {
        const qint64 owner =
            IdOf(QStringLiteral("SELECT COALESCE(\"EntityIdOw\", 0) FROM \"SessioX\" WHERE \"Id\" = ?"), {picker->ViewModel()->Session(i)->Id()});
        EXPECT_TRUE(owner == trainer || owner == 0) << owner;
        if (owner == 0 && unassigned < 0) unassigned = i;
    }
    ASSERT_GE(unassigned, 0) << "the seed gives the member a session of nobody";
    const qint64 session = picker->ViewModel()->Session(unassigned)->Id();
    emit picker->grdData->LinkClicked(unassigned, QStringLiteral("IdLink"), QString::number(session));
    ASSERT_NE(e->SessioXId(), nullptr);
    editor->deStartEventDate->setDate(day);
    editor->tmBeginHour->setTime(QTime(7, 0));
    editor->tmEndHour->setTime(QTime(8, 0));

    PickEntry(*editor, editor->ffrmSmallSearchStudio, 0, QStringLiteral("Sem espaço"));
    QSignalSpy saved(editor, &TFrameEventCRUDV2::EventSaved);
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 1) << InfoText(*editor).toStdString() << ErrorText(*editor).toStdString();
    const qint64 id = saved.at(0).at(0).toLongLong();
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"EntityIdOw\" FROM \"Event\" WHERE \"Id\" = ?"), {id}), trainer);
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"EventId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}), id);
    // The session had no owner when it was picked, so the trainer found here was written by the
    // save.
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"EntityIdOw\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}), trainer)
        << "the session goes with the trainer it is booked with";
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"StartEvent\" FROM \"Event\" WHERE \"Id\" = ?"), {id}),
              TDateTime::EncodeDateTime(2030, 1, 8, 7, 0).Ms());

    // The trainer's agenda, as the staff filter shows it.
    FAgenda->ViewModel()->SetEntityViewFilter(trainer, QStringLiteral("P - Bruno Treinador"), 5);
    FAgenda->LoadData();
    ASSERT_TRUE(WaitForTasks());
    bool shown = false;
    for (const TEventView* v : FAgenda->ViewModel()->CalendarEvents()) shown = shown || v->Id() == id;
    EXPECT_TRUE(shown) << "in the trainer's week";
}

// "Novo Evento" for a suspended member: the editor asks "Confirmar
// marcação?" with the state's reason, as the class bookings ask, and saves
// only once confirmed.
TEST_F(AgendaActions, JourneyASuspendedMembersAppointmentIsAskedFirst) {
    const TDateTime start = TDateTime::Today().AddDays(1).AddHours(7);
    // The suspension must have begun by the appointment's start and end no earlier than midnight
    // of that day. One that ends on the very day therefore counts, even if its end is stored as
    // 00:00 and the appointment is at 07:00.
    const qint64 member = IdOf(QStringLiteral("SELECT \"MemberId\" FROM \"MbrStat\" WHERE \"MemberStatusId\" = 3 AND \"StartStatus\" <= ? "
                                              "AND \"EndStatus\" >= ? ORDER BY \"MemberId\" LIMIT 1"),
                               {start.Ms(), start.DatePart().Ms()});
    ASSERT_GT(member, 0) << "a demo member suspended tomorrow";
    TEventTemplate t(0);
    t.Period(start, start.AddHours(1)).Club(ClubId(), ClubName()).Member(member, QStringLiteral("Sócio Suspenso"), QString());
    FAgenda->ShowEventCRUD(true);
    TFrameEventCRUDV2* editor = Editor();
    ASSERT_NE(editor, nullptr);
    dynamic_cast<iCalendarEventEditor*>(editor)->RefreshEvent(t.Event);
    PickEntry(*editor, editor->ffrmSmallSearchStudio, 0, QStringLiteral("Sem espaço"));
    editor->edTitle->setText(QStringLiteral("Avaliação do suspenso"));
    // Counts by a title used in this test alone, so it reads 0 while the question is open and 1
    // once it is confirmed.
    const auto stored = [&] { return IdOf(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"Title\" = 'Avaliação do suspenso'")); };
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    auto* dialog = editor->findChild<TFrameMyDialog*>(QStringLiteral("ffrmConfirmBookingMyDialog"));
    ASSERT_NE(dialog, nullptr) << InfoText(*editor).toStdString();
    EXPECT_EQ(dialog->Title(), QStringLiteral("Confirmar marcação?"));
    EXPECT_EQ(dialog->MessageInfo(), QStringLiteral("O cliente está suspenso: não pode ser inscrito em marcações da agenda.\n"
                                                    "Tem a certeza que pretende confirmar a marcação?"));
    EXPECT_EQ(stored(), 0);
    // The spy is attached after the first click, so the one signal it counts belongs to the
    // confirmation.
    QSignalSpy saved(editor, &TFrameEventCRUDV2::EventSaved);
    dialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(saved.count(), 1) << InfoText(*editor).toStdString();
    EXPECT_EQ(stored(), 1);
}

}  // namespace
