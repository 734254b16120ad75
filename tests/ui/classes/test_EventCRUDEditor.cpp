// The appointment editor offscreen against the stand-in: opening new and
// existing events, the layout per category, the repetition picks, the
// participant and PT-session links (reported as changes), the validation,
// deleting occurrences of a series, the state change and the PT session
// marked as given, with the permissions that guard them; and the PT-session
// picker, whose newest request wins.

#include "EventCRUDTestSupport.h"

#include "Enum.Translator.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.PTSessions.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.AnchoredPopup.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"
#include "ViewModel.PTSessions.Search.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <utility>

namespace {

using namespace EventCRUDTest;

// Monday 2 March 2026, 10:00. The dates expected below are counted from it: 21 days later is 23
// March, for instance.
const TDateTime kMonday = TDateTime::EncodeDateTime(2026, 3, 2, 10, 0);

// Picks an entry in a lookup as its popup list would.
void PickEntry(TFrameEventCRUDV2& aEditor, TFrameSearchWithButtonAndPopup* aLookup, int aId, const QString& aText) {
    // SearchObject receives the picked entry but not the field it belongs to; the click is what
    // makes this lookup the one being searched. Without it the pick would have no destination.
    aLookup->btnObjctId->click();
    // The entry lives on this function's stack and is passed by pointer, so it is valid for the
    // length of the SearchObject call.
    TEnumForBinding entry(aId, aText);
    TSearchedObject picked;
    picked.Entry = &entry;
    aEditor.SearchObject(picked);
}

// The same path for a picked database object, which travels in Object instead of Entry. The caller
// still owns it.
void PickObject(TFrameEventCRUDV2& aEditor, TFrameSearchWithButtonAndPopup* aLookup, TDBObject* aObject) {
    aLookup->btnObjctId->click();
    TSearchedObject picked;
    picked.Object = aObject;
    aEditor.SearchObject(picked);
}

class EventEditor : public TEventStandIn {
protected:
    // A PT session of a member with the trainer, booked on Monday at 10:00
    // for an hour in a PT category of its own, and the editor opened on it.
    struct TBookedSession {
        // Ids of the rows behind the opened event, for reading them back from the database later.
        qint64 Member = 0, Session = 0, Event = 0;
    };
    // The rows are stored in the order they depend on each other: the session of the member and
    // trainer, then the category, then the event that refers to both. A template with the same ids
    // is then opened in the editor, so a later save or state change acts on rows that exist. Each
    // caller passes its own category name.
    TBookedSession OpenBookedSession(TFrameEventCRUDV2& aEditor, const QString& aCategory) {
        TBookedSession b;
        b.Member = MemberByCode("S00003");
        // Not an ASSERT, because those can be used only in functions that return nothing.
        EXPECT_GT(b.Member, 0);
        b.Session = StoredSession(b.Member, Trainer());
        const qint64 ptType = StoredEventTp(9, aCategory);
        b.Event = StoredEvent(kMonday, 0, kMonday, ptType, b.Session, b.Member);
        TEventTemplate t(b.Event);
        t.Period(kMonday, kMonday.AddHours(1)).Category(ptType, 9).Session(b.Session, 50).Member(b.Member, QStringLiteral("Cliente"), QStringLiteral("S00007"));
        aEditor.RefreshFrame(*t.Event, false);
        return b;
    }
};

TEST_F(EventEditor, OpeningNewAndExistingEvents) {
    TFrameEventCRUDV2 editor(nullptr);
    editor.resize(1000, 700);
    struct TCase {
        const char* Name;
        qint64 Id;
        int Category;
        bool SaveEnabled, MoreEnabled;
        const char* Title;
    };
    // A new event can be saved at once, unless it is a group class; an existing one opens
    // unchanged and so cannot. The further options need a stored event, so they follow the id: off
    // for 0, on for 44 and 45.
    for (const TCase& c : {TCase{"new appointment", 0, 3, true, false, "AGENDAMENTO"},
                           TCase{"new group class", 0, 17, false, false, "AGENDAMENTO"},
                           TCase{"new availability", 0, 16, true, false, "DISPONIBILIDADE"},
                           TCase{"existing PT session", 44, 9, false, true, "AGENDAMENTO"},
                           TCase{"existing without category", 45, -1, false, true, "AGENDAMENTO"}}) {
        SCOPED_TRACE(c.Name);
        TEventTemplate t(c.Id);
        t.Period(kMonday, kMonday.AddHours(1));
        // A category of -1 leaves the event without a type. Otherwise the type's id is 500 plus
        // the category, so category 9 becomes type 509, and mixing up the two numbers would show.
        if (c.Category >= 0) t.Category(500 + c.Category, c.Category);
        editor.RefreshFrame(*t.Event, false);
        EXPECT_EQ(editor.btnSave->isEnabled(), c.SaveEnabled);
        EXPECT_EQ(editor.btnMoreOptions->isEnabled(), c.MoreEnabled);
        EXPECT_EQ(editor.lblTitle->text(), QString::fromUtf8(c.Title));
        // The same editor serves every case, so each opening has to come back to the first tab.
        EXPECT_EQ(editor.tbcDetail->currentWidget(), editor.tbiDetail1);
    }
    // A group class: read only, no repetition or history tab, the notice shown.
    TEventTemplate g(46);
    // The new group class above could not be saved; an existing one is locked further, down to its
    // tabs and the whole detail area.
    g.Period(kMonday, kMonday.AddHours(1)).Category(517, 17);
    editor.RefreshFrame(*g.Event, false);
    EXPECT_FALSE(editor.tbcDetail->isTabVisible(1));
    EXPECT_FALSE(editor.tbcDetail->isTabVisible(2));
    EXPECT_TRUE(editor.lblInfoClassX->text().startsWith("A edição desta categoria encontra-se bloqueada."));
    EXPECT_FALSE(editor.findChild<QWidget*>(QStringLiteral("lytDetail"))->isEnabled()) << "a group class is edited elsewhere";
    EXPECT_FALSE(editor.lblUserXCreated->isEnabled());
}

TEST_F(EventEditor, NewEventTakesTheTemplateOrTheRoundedHour) {
    // 23:40 rounds up past midnight, so the day has to move along with the hour: the expected
    // start is 6 January at 00:00.
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 23, 40); });
    TFrameEventCRUDV2 editor(nullptr);
    TEventTemplate blank;
    editor.RefreshFrame(*blank.Event, false);
    const TEventView* e = editor.ViewModel()->EventView();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->StartEvent(), TDateTime::EncodeDateTime(2026, 1, 6, 0, 0));
    // Start plus one hour gives the time, 01:00, while the date is the far one used for an end of
    // "Nunca". Subtracting start from end therefore does not give the length of such an event.
    EXPECT_EQ(e->EndEvent(), TDateTime::EncodeDateTime(2099, 12, 31, 1, 0));
    EXPECT_EQ(editor.tmBeginHour->time(), QTime(0, 0));
    EXPECT_EQ(editor.tmEndHour->time(), QTime(1, 0));
    EXPECT_EQ(e->ClubId()->Id(), ClubId());
    EXPECT_EQ(e->EntityIdOw()->Id(), TSysConnection::GetInstance().EntityId()) << "the signed-in user is responsible";
    EXPECT_EQ(editor.ffrmSmallSearchEventStopRepeat->btnObjctId->text(), "Nunca");
    TDateTime::SetClock({});

    TEventTemplate t;
    // With a period in the template nothing is rounded: 45 minutes from 10:00 must show as 10:45,
    // and the responsible person and studio come from the template too.
    t.Period(kMonday, kMonday.AddMinutes(45)).Owner(Trainer(), 5, QStringLiteral("Bruno Treinador")).Studio(3, QStringLiteral("Sala 1"));
    editor.RefreshFrame(*t.Event, false);
    // The owner was given type 5, and the editor puts "P - " before the name.
    EXPECT_EQ(editor.ffrmSmallSearchEntityIdOw->btnObjctId->text(), "P - Bruno Treinador");
    EXPECT_EQ(editor.ffrmSmallSearchStudio->btnObjctId->text(), "Sala 1");
    EXPECT_EQ(editor.tmEndHour->time(), QTime(10, 45));
    EXPECT_EQ(editor.deStartEventDate->date(), QDate(2026, 3, 2));
}

TEST_F(EventEditor, RepetitionPicks) {
    TFrameEventCRUDV2 editor(nullptr);
    TEventTemplate t(0);
    t.Period(kMonday, kMonday.AddHours(1)).Category(509, 9);
    editor.RefreshFrame(*t.Event, false);
    const TEventView* e = editor.ViewModel()->EventView();

    // Starting to repeat, with "Nunca" as the stop, sends the end's date to 2099 but keeps 11:00,
    // the time at which each occurrence ends.
    PickEntry(editor, editor.ffrmSmallSearchEventFrequency, 2, QStringLiteral("Semanal"));
    EXPECT_EQ(e->EndEvent(), TDateTime::EncodeDateTime(2099, 12, 31, 11, 0)) << "the end date moves, its time stays";
    // The number in the tab's title tells the user that a repetition is set, even while another
    // tab is open.
    EXPECT_EQ(editor.tbcDetail->tabText(1), "Repetição (1)");
    EXPECT_FALSE(editor.lblEventFrequencyPTInfo->isHidden()) << "a repeating PT session must be linked one by one";
    // isHidden is asked instead of isVisible because this editor is not shown: in Qt a child of a
    // window that is not shown is not visible, whatever its own setting.
    EXPECT_FALSE(editor.ffrmSmallSearchEventStopRepeat->parentWidget()->isHidden());

    // A specific end date begins at the event's start, and from here the date box is offered for
    // choosing another.
    PickEntry(editor, editor.ffrmSmallSearchEventStopRepeat, 1, QStringLiteral("Data específica"));
    EXPECT_EQ(e->EndEvent(), e->StartEvent());
    EXPECT_FALSE(editor.deEndEvent->parentWidget()->isHidden());
    // Going from weekly to monthly must not overwrite the end the user has already chosen. Only
    // the step from no repetition to one sets it, as in the first pick.
    PickEntry(editor, editor.ffrmSmallSearchEventFrequency, 3, QStringLiteral("Mensal"));
    EXPECT_EQ(e->EndEvent(), e->StartEvent()) << "a change between repetitions leaves the end alone";
    PickEntry(editor, editor.ffrmSmallSearchEventStopRepeat, 0, QStringLiteral("Nunca"));
    // Back at "Nunca" the far date returns, this time with midnight as its time and not the 11:00
    // of the first pick.
    EXPECT_EQ(e->EndEvent(), TDateTime::EncodeDateTime(2099, 12, 31, 0, 0));

    PickEntry(editor, editor.ffrmSmallSearchEventFrequency, 0, QStringLiteral("Nunca"));
    EXPECT_TRUE(editor.lblEventFrequencyPTInfo->isHidden());
    EXPECT_EQ(editor.tbcDetail->tabText(1), "Repetição");
}

TEST_F(EventEditor, ParticipantAndSessionChangesAreChanges) {
    TFrameEventCRUDV2 editor(nullptr);
    TEventTemplate t(71);
    t.Period(kMonday, kMonday.AddHours(1)).Category(509, 9).Owner(Trainer(), 5, QStringLiteral("Bruno Treinador"));
    editor.RefreshFrame(*t.Event, false);
    // The starting point for the checks below: an existing event opens with nothing to save, so
    // "Gravar" can come on only through a change.
    ASSERT_FALSE(editor.btnSave->isEnabled());

    // Owns the member and the event type made below, and has to live as long as the editor may use
    // them.
    TObjectArena arena;
    auto* member = arena.Make<TMemberView>();
    member->SetId(MemberByCode("S00003"));
    member->SetName(QStringLiteral("Cliente Dois Teste"));
    member->SetCustomCod(QStringLiteral("S00003"));
    QSignalSpy searched(&editor, &TFrameEventCRUDV2::MemberSearchRequested);
    // The editor does not search by itself: the typed text leaves in a signal, and whoever hosts
    // the editor returns the chosen member through SetEntityRBOnEvent. The test plays that host.
    editor.edtMemberEvent->setText(QStringLiteral("S0000"));
    editor.sebSearchMemberEvent->click();
    ASSERT_EQ(searched.count(), 1);
    EXPECT_EQ(searched.at(0).at(0).toString(), "S0000");
    editor.SetEntityRBOnEvent(member);
    EXPECT_TRUE(editor.btnSave->isEnabled()) << "a chosen participant is a change";
    // The text is the member's code followed by the first and last of the names: "Cliente Dois
    // Teste" becomes "Cliente Teste".
    EXPECT_EQ(editor.edtMemberEvent->text(), "S00003 - Cliente Teste");
    EXPECT_TRUE(editor.edtMemberEvent->isReadOnly());

    editor.RefreshFrame(*t.Event, false);
    // The template carries no session, yet the click still counts as a change.
    editor.cebClearSessioX2->click();
    EXPECT_TRUE(editor.btnSave->isEnabled()) << "clearing the session is a change";

    // A prospect cannot take part in a PT session: the category clears it.
    TEventTemplate p(0);
    p.Period(kMonday, kMonday.AddHours(1)).Prospect(88, QStringLiteral("Rui Costa"));
    editor.RefreshFrame(*p.Event, false);
    auto* pt = arena.Make<TEventTp>();
    pt->SetId(509);
    pt->SetTitle(QStringLiteral("Sessão PT"));
    pt->SetEventCategoryId(9);
    pt->SetEventColor(QStringLiteral("#FF4350AF"));
    // Choosing the PT type is what triggers the clearing; until then the prospect was a valid
    // participant.
    PickObject(editor, editor.ffrmSmallSearchEventType, pt);
    const TEventView* e = editor.ViewModel()->EventView();
    // The participant object stays and its id and type become 0, so code that reads it tests the
    // id and not the pointer.
    ASSERT_NE(e->EntityIdRB(), nullptr);
    EXPECT_EQ(e->EntityIdRB()->Id(), 0);
    EXPECT_EQ(e->EntityIdRB()->EntityTypeId(), 0);
    EXPECT_FALSE(editor.ffrmSmallSearchEntityType->isEnabled()) << "members only";
    EXPECT_EQ(editor.ffrmSmallSearchEntityType->btnObjctId->text(), "Cliente");
    EXPECT_FALSE(editor.lytSessioX->isHidden());
}

TEST_F(EventEditor, PTSessionSearchNeedsATrainerAndAMember) {
    TFrameEventCRUDV2 editor(nullptr);
    struct TCase {
        const char* Name;
        int OwnerType;
        bool Prospect;
        const char* Message;
    };
    // Each case breaks one condition and keeps the other: a prospect with a real trainer (type 5),
    // then a real member with someone who is not one (type 7). Both lead to the same message.
    for (const TCase& c : {TCase{"prospect", 5, true, "Não existem sessões para este cliente ou colaborador."},
                           TCase{"not a trainer", 7, false, "Não existem sessões para este cliente ou colaborador."}}) {
        SCOPED_TRACE(c.Name);
        TEventTemplate t(0);
        t.Period(kMonday, kMonday.AddHours(1)).Category(509, 9).Owner(Trainer(), c.OwnerType, QStringLiteral("Bruno Treinador"));
        if (c.Prospect)
            t.Prospect(88, QStringLiteral("Rui Costa"));
        else
            t.Member(MemberByCode("S00003"), QStringLiteral("Cliente Dois"), QStringLiteral("S00003"));
        editor.RefreshFrame(*t.Event, false);
        // The message is read without waiting for tasks, so the refusal has to come directly from
        // the click.
        editor.sebSearchSessioX2->click();
        EXPECT_EQ(InfoText(editor), QString::fromUtf8(c.Message));
        // Closes the message, so that the next case cannot read the one left by this case.
        editor.AutoHideDialog();
    }
}

TEST_F(EventEditor, PTSessionPickedLinksTheSession) {
    const qint64 member = MemberByCode("S00003");
    TFrameEventCRUDV2 editor(nullptr);
    editor.resize(1100, 760);
    // The window has to be shown for the isVisible checks on the picker to mean anything.
    editor.show();
    TEventTemplate t(0);
    t.Period(kMonday, kMonday.AddHours(1)).Category(509, 9).Owner(Trainer(), 5, QStringLiteral("Bruno Treinador"))
        .Member(member, QStringLiteral("Cliente Dois"), QStringLiteral("S00003"));
    editor.RefreshFrame(*t.Event, false);
    editor.sebSearchSessioX2->click();
    ASSERT_TRUE(WaitForTasks());
    TFramePTSessionsSearch* picker = editor.ffrmPTSessionsSearch;
    const int total = picker->ViewModel()->SessionTotal();
    // Fatal, because the test goes on to use the second session of the list.
    ASSERT_GE(total, 3) << "the seed's open sessions";
    EXPECT_TRUE(editor.PTSessionsSearchContainer->isVisible());
    EXPECT_EQ(picker->lblTitle->text(), QStringLiteral("%1 Sessões").arg(total));
    EXPECT_EQ(picker->grdData->CurrentSourceRow(), 0);
    // Checks the grid's model for consistency now and at each change while the test runs; the
    // Fatal mode stops the program at the first broken rule.
    QAbstractItemModelTester tester(picker->grdData->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The second session is used because the first is the current row on opening: a pick that took
    // the current row instead of the clicked one would be noticed.
    const qint64 second = picker->ViewModel()->Session(1)->Id();
    // A link in another column must neither pick nor close the list. The signal is emitted
    // directly, which leaves the mouse and the scrolling out of the test.
    emit picker->grdData->LinkClicked(1, QStringLiteral("Plan"), QString());
    EXPECT_TRUE(editor.PTSessionsSearchContainer->isVisible()) << "only the ID column picks";
    emit picker->grdData->LinkClicked(1, QStringLiteral("IdLink"), QString::number(second));
    EXPECT_FALSE(editor.PTSessionsSearchContainer->isVisible());
    ASSERT_NE(editor.ViewModel()->EventView()->SessioXId(), nullptr);
    EXPECT_EQ(editor.ViewModel()->EventView()->SessioXId()->Id(), second);
    // The box shows the session's number with the prefix SPT, the same form the picker exports for
    // its ID column.
    EXPECT_TRUE(editor.edtSessioX->text().startsWith(QStringLiteral("(SPT%1) ").arg(second)));
    EXPECT_FALSE(editor.lytEntityIdOw->isEnabled()) << "a linked session fixes the trainer";
    EXPECT_TRUE(editor.btnSave->isEnabled());
}

TEST_F(EventEditor, PTPickerNewestRequestWinsAndEmptyListSaysNoData) {
    const qint64 member = MemberByCode("S00003");
    TFramePTSessionsSearch picker(nullptr);
    QSignalSpy shown(&picker, &TFramePTSessionsSearch::ShowFrame);
    // No wait between the two requests: the second arrives while the first is still loading, which
    // is the case under test.
    picker.RefreshFrame(member, Trainer());
    picker.RefreshFrame(MemberByCode("S00001"), Trainer());  // replaces the first while it loads
    // The list is emptied as soon as the new request is made, before its answer, so a click in
    // between cannot pick a session of the other member.
    EXPECT_EQ(picker.ViewModel()->SessionTotal(), 0) << "nothing of the previous member stays pickable";
    ASSERT_TRUE(WaitForTasks());
    // One announcement for two requests: the answer to the replaced one is dropped and does not
    // open the picker.
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "Não existem dados.");
    EXPECT_EQ(picker.lblTitle->text(), "0 Sessões");
    EXPECT_EQ(picker.ViewModel()->MemberId(), MemberByCode("S00001"));

    // A session without quota shows no quota state.
    const qint64 other = MemberByCode("S00003");
    ASSERT_GT(other, 0);
    // Stored here without a quota, then looked up by its id, since its place among the member's
    // other sessions is not fixed.
    const qint64 bare = StoredSession(other, Trainer());
    picker.RefreshFrame(other, Trainer());
    ASSERT_TRUE(WaitForTasks());
    int row = -1;
    for (int i = 0; i < picker.ViewModel()->SessionTotal(); ++i)
        if (picker.ViewModel()->Session(i)->Id() == bare) row = i;
    ASSERT_GE(row, 0);
    auto* rows = picker.ViewModel()->adsData();
    // An empty text, not the name of some default state, is shown for a session that has no quota.
    EXPECT_TRUE(rows->DisplayText(row, rows->FieldIndex(QStringLiteral("PPStateIdDesc"))).isEmpty());
    EXPECT_EQ(rows->DisplayText(row, rows->FieldIndex(QStringLiteral("SessionTimeDesc"))), "50 min");
    EXPECT_EQ(rows->ExportValue(row, rows->FieldIndex(QStringLiteral("IdLink"))).toString(), QStringLiteral("SPT%1").arg(bare));
    EXPECT_EQ(TViewModelPTSessionsSearch::PPStateDesc(1), "Liquidada");
}

TEST_F(EventEditor, SaveNeedsAStudioUnlessAvailable) {
    TFrameEventCRUDV2 editor(nullptr);
    TEventTemplate t(0);
    // The event is complete except for the studio, so the refusal can have no other cause.
    t.Period(kMonday, kMonday.AddHours(1)).Category(503, 3);
    editor.RefreshFrame(*t.Event, false);
    editor.btnSave->click();
    EXPECT_EQ(InfoText(editor), "Preencha o campo \"Espaço\".");
    // The validation ends before a request is made: no task is running right after the click.
    EXPECT_EQ(editor.ViewModel()->Tasks().IsBusy(), false) << "no server call";
}

TEST_F(EventEditor, DeletingOccurrencesOfASeries) {
    // A weekly series (frequency 2, "Semanal" in the picks above) that starts on 2 March and runs
    // for 56 days, until 27 April.
    const qint64 series = StoredEvent(kMonday, 2, kMonday.AddDays(56));
    TFrameEventCRUDV2 editor(nullptr);
    editor.resize(1000, 700);
    editor.show();
    QSignalSpy reloads(&editor, &TFrameEventCRUDV2::ReloadRequested);
    // An occurrence is not a row of its own: it carries the id of the series and the period of its
    // own day.
    TEventTemplate occurrence(series);
    occurrence.Period(kMonday.AddDays(21), kMonday.AddDays(21).AddHours(1)).Club(ClubId(), ClubName());
    // The fourth occurrence, 21 days after the first: 23 March.
    occurrence.Event->SetEventFrequencyId(2);
    editor.RefreshFrame(*occurrence.Event, false);
    ASSERT_TRUE(editor.btnMoreOptions->isEnabled());
    editor.btnMoreOptions->click();
    ASSERT_TRUE(editor.pppMoreMenu->isVisible());
    editor.lbiRemove->click();
    auto* dialog = editor.findChild<TFrameMyDialog*>(QStringLiteral("ffrmConfirmDeleteEventMyDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->MessageInfo(), "Quer mesmo eliminar a marcação?");
    // The answer to the first question deletes nothing yet. As the event repeats, a second popup
    // asks how far the deletion goes.
    dialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(editor.gplUpdateEventFrequency->isVisible());
    EXPECT_EQ(editor.lblHeaderUpdateEventFrequency->text(), "Eliminar evento recorrente");
    EXPECT_EQ(editor.lblUpdateEventFrequencyTitle->text(), "Quais os eventos que pretende eliminar?");
    // The narrowest choice is the one already marked, so confirming without reading does not
    // remove the whole series.
    EXPECT_TRUE(editor.rdbChangeOnlyThisEvent->isChecked());
    editor.rdbChangeThisAndNext->click();
    editor.btnConfirmUpdateEventFrequency->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(reloads.count(), 1);
    // "This and the next" shortens the series instead of deleting its row: with the occurrence of
    // 23 March removed, the stored end becomes the day before, 22 March.
    EXPECT_EQ(TDateTime::FromMs(IdOf(QStringLiteral("SELECT \"EndEvent\" FROM \"Event\" WHERE \"Id\" = ?"), {series})).Date(),
              QDate(2026, 3, 22));

    // Without the permission nothing is asked.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#602;"));
    editor.RefreshFrame(*occurrence.Event, false);
    editor.lbiRemove->click();
    // The permission is tested before the question is put, so the user is not asked to confirm
    // something that will be refused.
    EXPECT_EQ(InfoText(editor), "Utilizador sem permissões para esta operação.");
    EXPECT_FALSE(editor.IsQuestionOpen());
}

TEST_F(EventEditor, StateChangeAndExtraEntryFollowPermissions) {
    TFrameEventCRUDV2 editor(nullptr);
    editor.resize(1000, 700);
    editor.show();
    // Opens an existing event of the given category, with a linked session when aSession is not 0.
    // The id 90 is not stored; the checks made on it need no row.
    auto open = [&](int aCategory, qint64 aSession) {
        TEventTemplate t(90);
        t.Period(kMonday, kMonday.AddHours(1)).Category(500 + aCategory, aCategory);
        if (aSession) t.Session(aSession, 60);
        editor.RefreshFrame(*t.Event, false);
    };
    // Both operations are denied at once, the state change and the marking of the session.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#604;#2011;"));
    open(9, 0);
    editor.lbiDone->click();
    EXPECT_EQ(InfoText(editor), "Utilizador sem permissões para esta operação.");
    EXPECT_FALSE(editor.gplEventStatusChange->isVisible());
    editor.AutoHideDialog();
    editor.lbiExtraOption->click();
    // The missing session is reported first, even though the permission is denied as well; the
    // permission message appears only once a session is linked.
    EXPECT_EQ(InfoText(editor), "Não existe sessão associada ao agendamento");
    editor.AutoHideDialog();
    open(9, 12);
    editor.lbiExtraOption->click();
    EXPECT_EQ(InfoText(editor), "Utilizador sem permissões para esta operação.");
    editor.AutoHideDialog();

    open(15, 0);  // busy: no permission needed
    editor.lbiDone->click();
    EXPECT_TRUE(editor.gplEventStatusChange->isVisible());
    // The popup opens without a chosen state, and confirming has to wait for one.
    EXPECT_FALSE(editor.btnConfirmChangeStatus->isEnabled());
    PickEntry(editor, editor.ffrmEventStatusChange, 1, QStringLiteral("Concluído"));
    EXPECT_TRUE(editor.btnConfirmChangeStatus->isEnabled());
    EXPECT_EQ(editor.ViewModel()->GetEventStatusChange(), 1);

    // Categories 1-6: the agenda opens the member's record.
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    TEventTemplate f(91);
    f.Period(kMonday, kMonday.AddHours(1)).Category(501, 1).Member(77, QStringLiteral("Ana Silva"), QStringLiteral("S00077"));
    editor.RefreshFrame(*f.Event, false);
    EXPECT_EQ(editor.lbiExtraOption->text(), "Iniciar avaliação");
    QSignalSpy started(&editor, &TFrameEventCRUDV2::StartConsultation);
    // The extra entry changes its meaning with the category: for a PT session it marks the session
    // as given, here it asks the host to open a screen. The target travels in the signal, with the
    // class name and the member's id.
    editor.lbiExtraOption->click();
    ASSERT_EQ(started.count(), 1);
    const auto target = started.at(0).at(0).value<TViewModelEventCRUDV2::TOpenTarget>();
    EXPECT_EQ(target.ClassName, "TFAsst");
    EXPECT_EQ(target.MemberId, 77);
}

TEST_F(EventEditor, SessionMarkedAsGiven) {
    TFrameEventCRUDV2 editor(nullptr);
    QSignalSpy saved(&editor, &TFrameEventCRUDV2::EventSaved);
    const TBookedSession booked = OpenBookedSession(editor, QStringLiteral("PT teste"));
    const qint64 event = booked.Event, session = booked.Session;
    EXPECT_EQ(editor.lbiExtraOption->text(), "Marcar sessão como dada");
    editor.lbiExtraOption->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(saved.count(), 1);
    // The signal carries the event's id, not that of the session whose state was changed.
    EXPECT_EQ(saved.at(0).at(0).toLongLong(), event);
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"SessioXStatusId\" FROM \"SessioX\" WHERE \"Id\" = ?"), {session}), 1);
    // The same entry again, without reopening the editor: the session already given is recognised
    // and the user is told, after the tasks have ended.
    editor.lbiExtraOption->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(InfoText(editor), "A sessão já se encontra confirmada.");
}

// A PT session moved to another day keeps its hour and ends after it starts:
// the end's date (hidden while it does not repeat) goes with the start's.
TEST_F(EventEditor, APTSessionMovedToAnotherDayKeepsItsHour) {
    TFrameEventCRUDV2 editor(nullptr);
    QSignalSpy saved(&editor, &TFrameEventCRUDV2::EventSaved);
    const qint64 event = OpenBookedSession(editor, QStringLiteral("PT mudada")).Event;
    // Lets the work started by the opening finish, so it cannot overwrite the date set next.
    ASSERT_TRUE(WaitForTasks());
    const QDate tuesday = kMonday.Date().addDays(1);
    editor.deStartEventDate->setDate(tuesday);
    // The end's date box is not on display for an event that does not repeat, yet its value is
    // saved. Left on Monday, the end would come before the new start on Tuesday.
    EXPECT_EQ(editor.deEndEvent->date(), tuesday);
    EXPECT_TRUE(editor.btnSave->isEnabled());
    editor.btnSave->click();
    ASSERT_TRUE(WaitForTasks());
    // On failure, the editor's own messages are printed with the count, which shows why the save
    // was refused.
    ASSERT_EQ(saved.count(), 1) << InfoText(editor).toStdString() << ErrorText(editor).toStdString();
    // A column's name cannot be bound as a parameter, so it is put into the text, while the id is
    // bound. The stored times are milliseconds.
    const auto stored = [event](const char* aColumn) {
        return TDateTime::FromMs(IdOf(QStringLiteral("SELECT \"%1\" FROM \"Event\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn)), {event}));
    };
    EXPECT_EQ(stored("StartEvent"), TDateTime::FromDateTime(tuesday, QTime(10, 0)));
    EXPECT_EQ(stored("EndEvent"), TDateTime::FromDateTime(tuesday, QTime(11, 0)));
    // The stored length still matches the two times: 10:00 to 11:00 is 60 minutes.
    EXPECT_EQ(IdOf(QStringLiteral("SELECT \"Duration\" FROM \"Event\" WHERE \"Id\" = ?"), {event}), 60);
}

TEST_F(EventEditor, HistoryTabShowsTheTaskNotes) {
    // The event comes from the seeded data, found by its title and by having a task, because the
    // notes belong to the task and not to the event.
    const qint64 event = IdOf(QStringLiteral("SELECT \"Id\" FROM \"Event\" WHERE \"TaskXId\" IS NOT NULL AND \"Title\" = ?"),
                              {QStringLiteral("Revisão do plano")});
    const qint64 task = IdOf(QStringLiteral("SELECT \"TaskXId\" FROM \"Event\" WHERE \"Id\" = ?"), {event});
    ASSERT_GT(task, 0);
    TFrameEventCRUDV2 editor(nullptr);
    TEventTemplate t(event);
    t.Period(kMonday, kMonday.AddHours(1));
    TObjectArena arena;
    // The link needs no more than the task's id; the notes themselves are read from the server.
    auto* tv = arena.Make<TTaskXView>();
    tv->SetId(task);
    t.Event->SetTaskXId(tv);
    editor.RefreshFrame(*t.Event, false);
    // Opening the tab is what makes the notes load, so the wait comes after this line and not
    // after RefreshFrame.
    editor.tbcDetail->setCurrentWidget(editor.tbiDetail3);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(editor.lbTaskItm->count(), 2);
    // An item begins with the note itself; the line with the " @ " separator comes after it.
    EXPECT_TRUE(editor.lbTaskItm->item(0)->text().startsWith("Cliente pediu para rever o plano de treino.\n"));
    EXPECT_TRUE(editor.lbTaskItm->item(0)->text().contains(" @ "));
}

TEST_F(EventEditor, TheProgramRegistersTheEditor) {
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameEventCRUDV2"));
    ASSERT_NE(entry, nullptr);
    // The container is declared first, so it outlives the host structure that points to it.
    QWidget host;
    TScreenHost h;
    h.Container = &host;
    TfrFrame* made = entry->Make(h, TScreenArgs());
    auto* editor = dynamic_cast<TFrameEventCRUDV2*>(made);
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->ViewModel()->EventView(), nullptr);
    // The factory's editor is usable at once: it already holds a new event, with id 0, although
    // RefreshFrame was not called here.
    EXPECT_EQ(editor->ViewModel()->EventView()->Id(), 0);
}

// A new one-hour event of Monday, shown in the room the workspace leaves
// with the side menu open.
void ShowNewHourInMenuRoom(TFrameEventCRUDV2& aEditor, TEventTemplate& aEvent) {
    // The size matters to the callers, which measure widths and heights: in a larger room a text
    // that is cut off here could fit.
    aEditor.resize(1076, 653);
    aEditor.show();
    aEvent.Period(kMonday, kMonday.AddHours(1));
    aEditor.RefreshFrame(*aEvent.Event, false);
    // Lets the pending layout events run, since positions read before that could still be the old
    // ones.
    QCoreApplication::processEvents();
}

}  // namespace


// The participant's kind shows whole in the room the workspace leaves with
// the side menu open, whichever kind is picked, and the name box beside it
// keeps its place.
TEST_F(EventEditor, ParticipantKindShowsWholeAndTheNameBoxStays) {
    TFrameEventCRUDV2 editor(nullptr);
    TEventTemplate t(0);
    ShowNewHourInMenuRoom(editor, t);
    TPickerButton* kind = editor.ffrmSmallSearchEntityType->btnObjctId;
    ASSERT_TRUE(editor.ffrmSmallSearchEntityType->isEnabled());
    // Measured before the first pick and in the editor's own coordinates, because the box sits
    // inside nested layouts where its own x would not show that a parent has moved.
    const int nameAt = editor.edtMemberEvent->mapTo(&editor, QPoint(0, 0)).x();
    // The two texts differ in length, so a button that grew or shrank with its text would push the
    // name box aside.
    for (const auto& [id, text] : {std::pair<int, const char*>{2, "Prospect"}, {0, "Cliente"}}) {
        PickEntry(editor, editor.ffrmSmallSearchEntityType, id, QString::fromUtf8(text));
        QCoreApplication::processEvents();
        EXPECT_EQ(kind->text(), QString::fromUtf8(text));
        EXPECT_TRUE(kind->TextShownWhole()) << text << " in " << kind->width() << " px";
        EXPECT_EQ(editor.edtMemberEvent->mapTo(&editor, QPoint(0, 0)).x(), nameAt) << text;
    }
}

// The participant's kind opens as a list that shows both its choices, not a
// box one item high.
TEST_F(EventEditor, ParticipantKindListShowsBothChoices) {
    TFrameEventCRUDV2 editor(nullptr);
    TEventTemplate t(0);
    ShowNewHourInMenuRoom(editor, t);
    TFrameSearchWithButtonAndPopup* kind = editor.ffrmSmallSearchEntityType;
    kind->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks());
    // The popup may open a little after its rows have loaded, so its visibility is waited for
    // separately before the height is read.
    ASSERT_TRUE(WaitUntil([&] { return kind->pppObjectSearch()->isVisible(); }));
    QCoreApplication::processEvents();
    // A lower limit and not an exact height: the popup may be taller, but two rows have to fit.
    EXPECT_GE(kind->pppObjectSearch()->height(), TFrameSmallSearchForPopup::PopupHeightOfRows(2));
}
