// A person's whole day in the agenda, the agenda built as the program builds
// it (the screen factory, the top bar's own week of the signed-in person):
// a trainer's week holds his group classes beside his PT sessions and
// tasks; the staff planner has a column for every active staff member with
// an agenda; a PT session saved for another trainer says where it went;
// "Sem espaço" picked in its list is saved as no studio.

#include "AgendaTestSupport.h"
#include "EventCRUDTestSupport.h"

#include "Agenda.Overlay.h"
#include "Frame.CalendarV2.h"
#include "Frame.Event.CRUDV2.h"
#include "Frame.PTSessions.Search.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Screen.Factory.h"
#include "Sys.Connection.h"
#include "SysMisc.h"
#include "ViewModel.CalendarV2.h"
#include "ViewModel.PTSessions.Search.h"

#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

using namespace AgendaTest;
using EventCRUDTest::ErrorText;
using EventCRUDTest::InfoText;

// Each test opens the agenda for whoever is signed in at that moment, drives it through its real
// buttons and lists, then checks the planner models, the messages shown or the stored row. An
// appointment is made by AddFromThePopup, which returns the editor; OpenLookup and ClickRow then
// answer its lookups. The helpers that return a value use EXPECT and may hand back null, so the
// tests assert on the result before using it.
class AgendaPersonDay : public TAgendaStandIn {
protected:
    // The agenda as the top bar's "Agenda" opens it for the signed-in person:
    // this week (the seed's), the settings' club, the person's own agenda.
    TFrameCalendarV2* OpenAsTheTopBarDoes() {
        // The session is read when this is called, so a test that wants another person has to sign
        // in first; a later sign-in would not change the owner the agenda was opened with.
        const auto& session = TSysConnection::GetInstance();
        const auto& settings = TSysVarSettingsVantor::GetInstance();
        return MakeAgenda(AgendaOverlay::CurrentWeek(TDateTime::Now(), settings.ClubId(), settings.ClubName(), session.EntityId(), session.Name(),
                                                     session.EntityTypeId()));
    }
    // The seed's week at a day (0 Monday) and time.
    static TDateTime At(int aDay, int aHour, int aMinute = 0) { return SeedMonday().AddDays(aDay).AddHours(aHour).AddMinutes(aMinute); }

    // A plain copy of what the tests compare, taken from a planner item and its event together.
    // Owner is 0 when the event has no responsible person.
    struct TShown {
        QString Title;
        TDateTime Start;
        int Category;
        qint64 Owner;
    };
    // The appointments the week planner shows, as the items make them.
    static QList<TShown> WeekItems(const TFrameCalendarV2& aAgenda) {
        // Items with no event behind them are skipped, so the result can be shorter than the
        // model's list.
        QList<TShown> out;
        for (const TPlannerItem& item : aAgenda.WeekModel()->Items())
            if (const TEventView* e = aAgenda.EventOfItem(item))
                out << TShown{item.Title, item.Start, aAgenda.ViewModel()->CategoryOf(*e), e->EntityIdOw() ? e->EntityIdOw()->Id() : 0};
        return out;
    }
    // Title, start and category must all match exactly; the owner is not compared here and needs
    // its own check.
    static bool Has(const QList<TShown>& aItems, const QString& aTitle, TDateTime aStart, int aCategory) {
        return std::any_of(aItems.begin(), aItems.end(),
                           [&](const TShown& s) { return s.Title == aTitle && s.Start == aStart && s.Category == aCategory; });
    }

    // Gives null until the agenda has an editor among its children. A hidden editor is found too,
    // so finding one does not prove that it is on screen.
    static TFrameEventCRUDV2* Editor(TFrameCalendarV2& aAgenda) { return aAgenda.findChild<TFrameEventCRUDV2*>(); }
    // A lookup's list, opened by its button and loaded.
    static TFrameSmallSearchForPopup* OpenLookup(TFrameSearchWithButtonAndPopup* aLookup) {
        // The click starts the loading and the wait lets it finish; reading the rows earlier could
        // find an empty list. The cast gives null when the lookup holds another kind of list or
        // none.
        aLookup->btnObjctId->click();
        EXPECT_TRUE(WaitForTasks());
        return dynamic_cast<TFrameSmallSearchForPopup*>(aLookup->ffrmObjectSearch);
    }
    // Takes the first row whose text contains the given text, matching case, and returns -1 when
    // there is none. Headers are never matched but still count in the index, so the result can be
    // used directly as a row of the view's model.
    static int RowOf(const TFrameSmallSearchForPopup& aList, const QString& aText) {
        const std::vector<TLookupRow>& rows = aList.Rows().Rows;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Kind != TLookupRow::TKind::Header && rows[i].Text.contains(aText)) return int(i);
        return -1;
    }
    // Clicks a row of an open lookup's list as the user does.
    static void ClickRow(TFrameSmallSearchForPopup& aList, const QString& aText) {
        // A failed ASSERT here leaves only this helper, not the calling test. Callers therefore
        // check afterwards that the pick really reached the editor.
        auto* view = aList.findChild<QListView*>(QStringLiteral("lbObjectSearch"));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible()) << "the list is shown in its popup";
        const int row = RowOf(aList, aText);
        ASSERT_GE(row, 0) << aText.toStdString();
        // The rectangle is in viewport coordinates, which is why the click goes to the viewport
        // and not to the view itself.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // A new appointment from the add button's popup ("Agendamento" or "Sessão PT").
    static TFrameEventCRUDV2* AddFromThePopup(TFrameCalendarV2& aAgenda, int aItem) {
        // The tests pass 1 for an ordinary appointment and 2 for a PT session. ASSERT cannot be
        // used in a function that returns a value, hence the explicit null return when the button
        // is missing.
        auto* add = aAgenda.findChild<QPushButton*>(QStringLiteral("btnAdd"));
        EXPECT_NE(add, nullptr);
        if (!add) return nullptr;
        add->click();
        EXPECT_TRUE(aAgenda.AddPopup() && aAgenda.AddPopup()->isVisible());
        aAgenda.AddPopupItem(aItem)->click();
        EXPECT_TRUE(WaitForTasks());
        return Editor(aAgenda);
    }
    // The column name is put into the text because a bound parameter cannot stand for an
    // identifier; the id is bound. NULL comes back as 0, so this cannot tell an empty link from a
    // stored 0.
    static qint64 StoredId(const QString& aColumn, qint64 aEventId) {
        return Scalar(QStringLiteral("SELECT COALESCE(\"%1\", 0) FROM \"Event\" WHERE \"Id\" = ?").arg(aColumn), {aEventId}).toLongLong();
    }
};

TEST_F(AgendaPersonDay, ATrainersWeekHoldsHisGroupClassesBesideHisSessionsAndTasks) {
    // Must come before the agenda is opened, which takes its owner from the session; otherwise the
    // week would be that of the fixture's own user.
    SignInAs(QStringLiteral("treinador@demo.vantor"));
    const qint64 bruno = EntityId(QStringLiteral("Bruno Treinador"));
    TFrameCalendarV2* agenda = OpenAsTheTopBarDoes();
    ASSERT_NE(agenda, nullptr);
    ASSERT_EQ(agenda->CurrentView(), TFrameCalendarV2::cvWeek);
    EXPECT_EQ(agenda->ViewModel()->StaffFilter().Id, bruno) << "his own agenda";

    // Copied once, so the checks below all look at the same set of appointments.
    const QList<TShown> items = WeekItems(*agenda);
    // Monday's classes of his timetable, titled by their modality.
    EXPECT_TRUE(Has(items, QStringLiteral("Pilates"), At(0, 9), CalendarIds::CatGroupClass));
    EXPECT_TRUE(Has(items, QStringLiteral("Step"), At(0, 17), CalendarIds::CatGroupClass));
    EXPECT_TRUE(Has(items, QStringLiteral("Cycling"), At(0, 18), CalendarIds::CatGroupClass));
    // The comparisons below add 1 or 0 to each count, so one pass both tallies the kinds and
    // checks that every item belongs to him.
    int classes = 0, sessions = 0;
    for (const TShown& s : items) {
        EXPECT_EQ(s.Owner, bruno) << s.Title.toStdString() << " is someone else's";
        classes += s.Category == CalendarIds::CatGroupClass;
        sessions += s.Category == CalendarIds::CatPTSession;
    }
    // The three Monday classes matched above are not enough to reach five.
    EXPECT_GE(classes, 5) << "the week's classes, not Monday's alone";
    EXPECT_GE(sessions, 1) << "his PT sessions beside them";
    // Thursday the club is closed: no class that day.
    for (const TShown& s : items)
        EXPECT_FALSE(s.Category == CalendarIds::CatGroupClass && s.Start.Date() == At(3, 0).Date()) << s.Title.toStdString();
    // His open tasks on the strip.
    EXPECT_GT(agenda->WeekTaskModel()->Items().size(), 0u);

    // A class opens read-only: nothing to save.
    const TPlannerItem* pilates = nullptr;
    // The title alone could also match a Pilates class on another day, so the start time picks the
    // one on Monday at nine.
    for (const TPlannerItem& item : agenda->WeekModel()->Items())
        if (item.Title == QStringLiteral("Pilates") && item.Start == At(0, 9)) pilates = &item;
    ASSERT_NE(pilates, nullptr);
    // The item's key leads to its rectangle in the week view, and the double-click lands on its
    // centre. The wait that follows gives the editor time to load before it is looked up.
    const QRectF rect = agenda->WeekView()->ItemRect(pilates->Key);
    QTest::mouseDClick(agenda->WeekView()->viewport(), Qt::LeftButton, {}, rect.center().toPoint());
    ASSERT_TRUE(WaitForTasks());
    TFrameEventCRUDV2* editor = Editor(*agenda);
    ASSERT_NE(editor, nullptr);
    // Checked separately because the editor can be found as a child even while its overlay is
    // hidden.
    ASSERT_TRUE(agenda->Overlays().IsVisible(TCalendarOverlay::EventCRUD));
    EXPECT_FALSE(editor->btnSave->isEnabled());
    EXPECT_EQ(editor->ViewModel()->EventView()->Title().ValueOr(QString()), QStringLiteral("Pilates"));
}

TEST_F(AgendaPersonDay, TheStaffPlannerHasAColumnForEveryoneWithAnAgenda) {
    // The fixture's manager: the staff view is not hers and the other managers' alone.
    TFrameCalendarV2* agenda = OpenAsTheTopBarDoes();
    ASSERT_NE(agenda, nullptr);
    EXPECT_EQ(agenda->ViewModel()->StaffEntityTypeFilter().Id(), CalendarIds::All);
    Click(*agenda, QStringLiteral("btnFilterView"));
    Click(*agenda, QStringLiteral("lbiStaff"));
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(agenda->CurrentView(), TFrameCalendarV2::cvStaff);
    QSet<int> kinds;
    QStringList columns;
    // Each position of the model is one column: DataString holds the person's name and DataInteger
    // the kind of staff. Kinds go into a set because several people may share one.
    const TPlannerModel& staff = *agenda->StaffModel();
    for (int i = 0; i < staff.PositionCount(); ++i) {
        columns << staff.Position(i).DataString;
        kinds.insert(staff.Position(i).DataInteger);
    }
    // The headings are compared in first-and-last-name form, so the expected names go through the
    // same shortening.
    for (const char* name : {"Helena Gestora", "Bruno Treinador", "Carlos Coordenador", "Diana Nutricionista", "Eduardo Comercial"})
        EXPECT_TRUE(columns.contains(TSysMisc::GetFirstLastName(QString::fromUtf8(name)))) << name << " in " << columns.join(u'|').toStdString();
    for (int kind : {4, 5, 6, 7}) EXPECT_TRUE(kinds.contains(kind)) << kind;
    // An absence check would also pass on an empty planner; the names found above rule that out.
    EXPECT_FALSE(columns.contains(QStringLiteral("Fernando Inativo"))) << "a disabled person has no column";
    EXPECT_FALSE(columns.contains(QStringLiteral("Fernando Limpeza"))) << "nor one without an agenda";
    EXPECT_EQ(agenda->findChild<QAbstractButton*>(QStringLiteral("ffrmSmallSearchStaffEntityTypeFilter"))->text(), QStringLiteral("Todos"));
}

TEST_F(AgendaPersonDay, APTSessionSavedForAnotherTrainerSaysWhereItWent) {
    const qint64 bruno = EntityId(QStringLiteral("Bruno Treinador"));
    const qint64 member = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00003'")).toLongLong();
    TFrameCalendarV2* agenda = OpenAsTheTopBarDoes();
    ASSERT_NE(agenda, nullptr);
    // The message expected at the end depends on this: the session will belong to the trainer
    // while the agenda shows the manager's week. Had the agenda been opened on the trainer, the
    // session would simply appear.
    EXPECT_EQ(agenda->ViewModel()->StaffFilter().Id, TSysConnection::GetInstance().EntityId()) << "the manager's own week";
    TFrameEventCRUDV2* editor = AddFromThePopup(*agenda, 2);
    ASSERT_NE(editor, nullptr) << InfoText(*agenda).toStdString();

    // "Colaborador": the trainer.
    TFrameSmallSearchForPopup* owners = OpenLookup(editor->ffrmSmallSearchEntityIdOw);
    ASSERT_NE(owners, nullptr);
    ClickRow(*owners, QStringLiteral("Bruno Treinador"));
    // Confirms that the click in the list reached the event; ClickRow cannot stop the test by
    // itself, and the next line dereferences the owner.
    ASSERT_NE(editor->ViewModel()->EventView()->EntityIdOw(), nullptr);
    ASSERT_EQ(editor->ViewModel()->EventView()->EntityIdOw()->Id(), bruno);
    // The member, as the agenda's member search hands it over, and one of the member's open sessions.
    TObjectArena arena;
    // Fills the picker with the member's sessions, so it has to succeed before a session can be
    // read from it.
    ASSERT_TRUE(EventCRUDTest::SearchSessionsOf(arena, *editor, member));
    TFramePTSessionsSearch* picker = editor->ffrmPTSessionsSearch;
    // Guards the access to session 0 just below.
    ASSERT_GE(picker->ViewModel()->SessionTotal(), 1);
    const qint64 session = picker->ViewModel()->Session(0)->Id();
    // Emits the grid's own signal instead of clicking a cell: row, column name and the id as text.
    // Row 0 matches Session(0), and the assertion that follows shows that the editor linked the
    // session to the event.
    emit picker->grdData->LinkClicked(0, QStringLiteral("IdLink"), QString::number(session));
    ASSERT_NE(editor->ViewModel()->EventView()->SessioXId(), nullptr);
    // Wednesday at seven, no studio.
    editor->deStartEventDate->setDate(At(2, 0).Date());
    // Fifty minutes on the Wednesday of the week shown, so the date gives no reason to report the
    // session as elsewhere and only the owner does.
    editor->tmBeginHour->setTime(QTime(7, 0));
    editor->tmEndHour->setTime(QTime(7, 50));
    TFrameSmallSearchForPopup* studios = OpenLookup(editor->ffrmSmallSearchStudio);
    ASSERT_NE(studios, nullptr);
    ClickRow(*studios, QStringLiteral("Sem espaço"));

    // A spy records only what is emitted after it is created, so it has to exist before the save
    // button is clicked.
    QSignalSpy saved(editor, &TFrameEventCRUDV2::EventSaved);
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // On failure both the editor's information and error texts are printed, which shows why the
    // save was refused.
    ASSERT_EQ(saved.count(), 1) << InfoText(*editor).toStdString() << ErrorText(*editor).toStdString();
    // The first argument of the first emission is the id of the saved event; the checks below use
    // it to find the row and to search the agenda.
    const qint64 id = saved.at(0).at(0).toLongLong();
    EXPECT_EQ(StoredId(QStringLiteral("EntityIdOw"), id), bruno);
    // Not in the manager's week, and the agenda says where it is.
    EXPECT_EQ(InfoText(*agenda), QStringLiteral("A sessão foi guardada na agenda de Bruno Treinador."));
    // Looks through the events the agenda holds, by id, so a session with the same title cannot
    // confuse the result.
    bool shown = false;
    for (const TEventView* v : agenda->ViewModel()->CalendarEvents()) shown = shown || v->Id() == id;
    EXPECT_FALSE(shown);
}

TEST_F(AgendaPersonDay, SemEspacoPickedInItsListIsSavedAsNoStudio) {
    TFrameCalendarV2* agenda = OpenAsTheTopBarDoes();
    ASSERT_NE(agenda, nullptr);
    TFrameEventCRUDV2* editor = AddFromThePopup(*agenda, 1);
    ASSERT_NE(editor, nullptr);
    // The type is answered first so that the studio is the field the first save asks for.
    TFrameSmallSearchForPopup* types = OpenLookup(editor->ffrmSmallSearchEventType);
    ASSERT_NE(types, nullptr);
    ClickRow(*types, QStringLiteral("Consulta de nutrição"));
    editor->deStartEventDate->setDate(At(4, 0).Date());
    editor->tmBeginHour->setTime(QTime(6, 0));
    editor->tmEndHour->setTime(QTime(6, 30));

    // Left empty the studio is asked for; "Sem espaço" is an answer.
    editor->btnSave->click();
    // Read straight after the click with no wait: the refusal is decided in the editor at once,
    // before any background task.
    EXPECT_EQ(InfoText(*editor), QStringLiteral("Preencha o campo \"Espaço\"."));
    editor->AutoHideDialog();
    TFrameSmallSearchForPopup* studios = OpenLookup(editor->ffrmSmallSearchStudio);
    ASSERT_NE(studios, nullptr);
    ClickRow(*studios, QStringLiteral("Sem espaço"));
    // The button carries the picked text, so "no studio" is visibly an answer and differs from a
    // field left empty.
    EXPECT_EQ(editor->ffrmSmallSearchStudio->btnObjctId->text(), QStringLiteral("Sem espaço"));
    // Created after the refused attempt, so the single emission expected below belongs to the
    // second save.
    QSignalSpy saved(editor, &TFrameEventCRUDV2::EventSaved);
    editor->btnSave->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(saved.count(), 1) << InfoText(*editor).toStdString() << ErrorText(*editor).toStdString();
    const qint64 id = saved.at(0).at(0).toLongLong();
    // Queried directly and not through StoredId, which turns NULL into 0 and would hide the
    // difference between no studio and a link to 0.
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT \"StudioId\" FROM \"Event\" WHERE \"Id\" = ?"), {id}).isNull()) << "saved as no studio";
    // No owner was picked in this test, so the event must have kept the signed-in person as its
    // responsible.
    EXPECT_EQ(StoredId(QStringLiteral("EntityIdOw"), id), TSysConnection::GetInstance().EntityId());
}

// Where a saved appointment went when the agenda would not show it.
TEST(AgendaSavedElsewhere, SaysWhoseAgendaWhichClubOrWhichDay) {
    // Holds every view the event lambda makes, for as long as the table of cases points to them.
    TObjectArena arena;
    const TDateTime monday = TDateTime::FromDate(2026, 1, 5);
    // An owner of 0 leaves the responsible unset, while a club is always set. A frequency of 0
    // makes a single appointment; a case passes another value to get a series.
    auto event = [&](qint64 aOwner, const QString& aOwnerName, qint64 aClub, TDateTime aStart, int aFrequency = 0) {
        auto* e = arena.Make<TEventView>();
        e->SetStartEvent(aStart);
        e->SetEventFrequencyId(aFrequency);
        if (aOwner) {
            auto* o = arena.Make<TEntityView>();
            o->SetId(aOwner);
            o->SetName(aOwnerName);
            e->SetEntityIdOw(o);
        }
        auto* c = arena.Make<TClubView>();
        c->SetId(aClub);
        c->SetName(aClub == 2 ? QStringLiteral("Clube Norte") : QStringLiteral("Clube Centro"));
        e->SetClubId(c);
        return e;
    };
    // The base view: person 7, club 1, one week. The variants below copy it and change one field
    // each, so a different answer for the same event comes from that field alone.
    TCalendarShown helenas;
    helenas.Staff = TCalendarStaff{7, 7, QStringLiteral("G - Helena Gestora")};
    helenas.ClubId = 1;
    helenas.Begin = monday;
    // The end is the last millisecond of Sunday: 5 January plus seven days is the 12th at 00:00,
    // less 1 ms is the 11th at 23:59:59.999. The case at 23:59 on that day therefore still counts
    // as shown.
    helenas.End = monday.AddDays(7).AddMs(-1);
    TCalendarShown everyone = helenas;
    everyone.Staff = TCalendarStaff{};
    TCalendarShown nobodys = helenas;
    nobodys.Staff = TCalendarStaff{CalendarIds::None, CalendarIds::None, QStringLiteral("Sem responsável")};
    TCalendarShown staffView = helenas;
    staffView.ByResponsible = false;
    TCalendarShown allClubs = helenas;
    allClubs.ClubId = CalendarIds::All;
    // The category chooses the wording: a PT session gives "A sessão", the other value "A
    // marcação".
    const int pt = CalendarIds::CatPTSession, other = 2;
    // Shown points to one of the local views above. An empty Text means that the agenda shows the
    // appointment and has nothing to say.
    struct TCase {
        const char* Name;
        TEventView* Saved;
        int Category;
        const TCalendarShown* Shown;
        QString Text;
    };
    // Owner, club and date are varied one at a time. For the dates, 5 January plus 8 days gives
    // 13-01-2026 and less 1 day gives 04-01-2026. The series starts on 29 December, before the
    // week, yet gives no message because it repeats.
    const TCase cases[] = {
        {"her own, shown", event(7, QStringLiteral("Helena Gestora"), 1, monday.AddHours(9)), other, &helenas, QString()},
        {"a trainer's PT session", event(5, QStringLiteral("Bruno Treinador"), 1, monday.AddHours(9)), pt, &helenas,
         QStringLiteral("A sessão foi guardada na agenda de Bruno Treinador.")},
        {"a trainer's appointment", event(5, QStringLiteral("Bruno Treinador"), 1, monday.AddHours(9)), other, &helenas,
         QStringLiteral("A marcação foi guardada na agenda de Bruno Treinador.")},
        {"nobody's", event(0, QString(), 1, monday.AddHours(9)), other, &helenas, QStringLiteral("A marcação foi guardada sem responsável.")},
        {"anyone's while all show", event(5, QStringLiteral("Bruno Treinador"), 1, monday.AddHours(9)), other, &everyone, QString()},
        {"nobody's while nobody's show", event(0, QString(), 1, monday.AddHours(9)), other, &nobodys, QString()},
        {"someone's while nobody's show", event(5, QStringLiteral("Bruno Treinador"), 1, monday.AddHours(9)), pt, &nobodys,
         QStringLiteral("A sessão foi guardada na agenda de Bruno Treinador.")},
        {"the staff view shows every responsible", event(5, QStringLiteral("Bruno Treinador"), 1, monday.AddHours(9)), pt, &staffView,
         QString()},
        {"another club", event(7, QStringLiteral("Helena Gestora"), 2, monday.AddHours(9)), other, &helenas,
         QStringLiteral("A marcação foi guardada no clube Clube Norte.")},
        {"another club while all clubs show", event(7, QStringLiteral("Helena Gestora"), 2, monday.AddHours(9)), other, &allClubs,
         QString()},
        {"next week", event(7, QStringLiteral("Helena Gestora"), 1, monday.AddDays(8).AddHours(9)), other, &helenas,
         QStringLiteral("A marcação foi guardada em 13-01-2026.")},
        {"the week before", event(7, QStringLiteral("Helena Gestora"), 1, monday.AddDays(-1).AddHours(9)), pt, &helenas,
         QStringLiteral("A sessão foi guardada em 04-01-2026.")},
        {"a series begun before shows in the week", event(7, QStringLiteral("Helena Gestora"), 1, monday.AddDays(-7).AddHours(9), 2), other,
         &helenas, QString()},
        {"the week's last minute", event(7, QStringLiteral("Helena Gestora"), 1, monday.AddDays(6).AddHours(23).AddMinutes(59)), other,
         &helenas, QString()},
    };
    // EXPECT lets the remaining cases run after a failure, and the name tells which one failed.
    for (const TCase& c : cases)
        EXPECT_EQ(TViewModelCalendarV2::SavedElsewhereText(*c.Saved, c.Category, *c.Shown), c.Text) << c.Name;
}

}  // namespace
