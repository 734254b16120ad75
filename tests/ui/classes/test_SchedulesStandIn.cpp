// The timetable against the stand-in: the demo week in the planner, a new
// schedule from a double click saved, duplicated, a delete refused while in
// use; a date cancelled with its bookings annulled and shown, then the
// exception removed; new times over bookings asked, confirmed and the daily
// classes moved; the occupation levels saved; and the screens as the
// program builds them.

#include "SchedulesTestSupport.h"

#include "DB.Client.SchClas.h"
#include "DB.Schema.Views.h"
#include "Frame.OccupatCRUD.h"
#include "Frame.SchClaSearchV2.h"
#include "Frame.SchClasCRUDV2.h"
#include "Frame.SchClasEnrolments.h"
#include "Frame.SchClasExceptions.h"
#include "Planner.View.h"
#include "SchClasPicker.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.RecordVersion.h"
#include "Ui.Widgets.h"
#include "ViewModel.OccupatCRUD.h"
#include "ViewModel.SchClasCRUDV2.h"
#include "ViewModel.SchClasSearchV2.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {

using namespace SchedulesTest;
using TPopup = TfrFrame::TBasePopup;

// Nothing is added to the base fixture. TEST_F reports a test under the name of its fixture class,
// so this derived class gives the tests below the suite name SchedulesStandIn.
class SchedulesStandIn : public TSchedulesStandIn {};

// Gives nullptr when the planner holds no item for the key, so callers assert on the result before
// they read it. After a reload the tests look an item up again instead of keeping the earlier
// pointer.
const TPlannerItem* SchItemOf(TViewModelSchClasSearchV2& aVm, qint64 aKey) { return aVm.Planner()->FindItem(aKey); }

TEST_F(SchedulesStandIn, TheDemoWeekInThePlanner) {
    TViewModelSchClasSearchV2 vm;
    // The dash is a marker the callback has to overwrite. Started as an empty string, the check
    // for no error would also pass if the callback never ran.
    QString error = QStringLiteral("-");
    vm.RefreshData([&](const QString& aError) { error = aError; });
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(error, QString());
    EXPECT_EQ(vm.Season.Description, QStringLiteral("Época 2025/2026")) << "the season of today";
    const qint64 centro = IdOf("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Centro'");
    // The expected number is counted in the database with the conditions the screen starts with:
    // the club, active schedules and today's season. Schedules added to the demo data change both
    // sides alike.
    EXPECT_EQ(vm.Planner()->ItemCount(),
              IdOf("SELECT COUNT(*) FROM \"SchClas\" s JOIN \"Season\" e ON e.\"Id\" = s.\"SeasonId\" WHERE s.\"ClubId\" = ? AND s.\"Enabled\" <> 0 "
                   "AND e.\"Description\" = 'Época 2025/2026'",
                   {centro}));
    const qint64 groupClass = IdOf("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"ClassDt\" g ON g.\"Id\" = s.\"ClassDtId\" WHERE g.\"ShortDesc\" = 'TA'");
    const TPlannerItem* group = SchItemOf(vm, groupClass);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Text, QStringLiteral("0 | TA - Bruno Treinador")) << "three places, four enrolled";
    // A schedule repeats by weekday, and the planner gives it a real date in the week shown. 5
    // January 2026 is a Monday, so a Monday class at 09:00 starts there.
    EXPECT_EQ(group->Start, TDateTime::EncodeDateTime(2026, 1, 5, 9, 0)) << "Monday of this week";
    // The flag is checked on both sides: set for a schedule with a cancelled daily class, and
    // clear for the group class above, so an item that always carried it would fail.
    const qint64 cancelled = IdOf("SELECT \"SchClasId\" FROM \"DaiCla\" WHERE \"Canceled\" = 1 ORDER BY \"Id\" LIMIT 1");
    ASSERT_NE(SchItemOf(vm, cancelled), nullptr);
    EXPECT_TRUE(SchItemOf(vm, cancelled)->DataBoolean) << "an exception to come";
    EXPECT_FALSE(group->DataBoolean);
    // A newer load drops the answer of an older one still running.
    int older = 0, newer = 0;
    // The two loads start back to back with no wait between them, so the first is still pending
    // when the second begins. Counters are used instead of flags so that an answer delivered twice
    // fails as well.
    vm.RefreshData([&](const QString&) { ++older; });
    vm.RefreshData([&](const QString&) { ++newer; });
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
    // Unticked "Horários ativos" shows the inactive ones only.
    vm.EnabledOnly = false;
    // The callback may be left empty. The outcome is then read from the planner once the tasks are
    // done.
    vm.RefreshData({});
    ASSERT_TRUE(WaitForTasks(20000));
    // Unlike the count of active schedules above, this one has no season condition: it takes the
    // club's inactive schedules whatever their season.
    EXPECT_EQ(vm.Planner()->ItemCount(), IdOf("SELECT COUNT(*) FROM \"SchClas\" WHERE \"ClubId\" = ? AND \"Enabled\" = 0", {centro}));
    // The trainer who left gives no class: his schedule is among the inactive ones, marked.
    const qint64 former = IdOf("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"Entity\" e ON e.\"Id\" = s.\"TrainerId\" WHERE e.\"Disabled\" <> 0");
    ASSERT_NE(SchItemOf(vm, former), nullptr);
    EXPECT_TRUE(SchItemOf(vm, former)->Text.contains(QStringLiteral("Prof. Inativo."))) << SchItemOf(vm, former)->Text.toStdString();
}

TEST_F(SchedulesStandIn, ANewScheduleFromADoubleClickIsSavedDuplicatedAndADeleteInUseRefused) {
    TFrameSchClaSearchV2 list(nullptr, {});
    // Size and show come before the wait because the double click below is aimed at a pixel. The
    // planner needs its final geometry before PointOf can be turned into a mouse position.
    list.resize(1366, 768);
    list.show();
    ASSERT_TRUE(WaitForTasks(20000));
    TPlannerView* planner = list.plnSchClas();
    // Wednesday 7 January at 15:00.
    const TDateTime at = TDateTime::EncodeDateTime(2026, 1, 7, 15, 0);
    // Scrolling to 14:00 brings the 15:00 cell into the viewport. A point worked out for a cell
    // scrolled out of sight would lie outside the widget that receives the click.
    planner->ScrollToTime(TDateTime::FromTime(14, 0));
    // Column 2 is Wednesday, counted from Monday as 0. The point is taken at 15:10, inside the
    // cell and not on its border, and the new schedule must still start at 15:00, the start of the
    // cell.
    QTest::mouseDClick(planner->viewport(), Qt::LeftButton, {}, planner->PointOf(2, at.AddMinutes(10)).toPoint());
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(list.IsEditorShown());
    // The list keeps one editor and shows or hides it. This pointer is used again after the editor
    // has closed and for each schedule opened later in the test.
    TFrameSchClasCRUDV2* editor = list.Editor();
    EXPECT_EQ(editor->StateObj(), TStateObj::Modified) << "a new schedule";
    // This is the object the editor works on. It is kept because the save writes the new id into
    // it, which is read further down to find the schedule in the planner.
    TSchClas* copy = editor->ViewModel()->SchClas();
    // The weekday is stored as 4 although the planner's column for the same day is 2. The two
    // numberings differ and must not be mixed.
    EXPECT_EQ(copy->DayWkId(), 4);
    EXPECT_EQ(copy->ClassStart().Time(), QTime(15, 0));

    // "Duplicar" refuses a schedule not saved.
    editor->DuplicateSchClasClick();
    // There is no wait before this check: the refusal comes from the state of the editor, without
    // asking the server.
    ASSERT_TRUE(editor->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(editor->Dialog(TPopup::Info)->MessageInfo(), QStringLiteral("Horário alterado, não é possível duplicar."));

    // The pickers as a pick reports them.
    auto pick = [&](const char* aName, TDBObject* aObject) {
        auto* picker = editor->findChild<TSchClasPicker*>(QString::fromLatin1(aName));
        // A failed ASSERT returns from the lambda only, not from the test, and it compiles only
        // while the lambda returns void. The aName in the message tells which picker was missing.
        ASSERT_NE(picker, nullptr) << aName;
        // The object is handed to the picker the way a finished search would do it, so no search
        // window is opened. The picked objects are locals of the test and stay alive to its end;
        // the studio is picked a second time there.
        TSearchedObject o;
        o.Object = aObject;
        picker->SearchObject(o);
    };
    TTrainerView trainer;
    // Ids are read from the database so that the saved schedule points to rows that exist. The
    // names are set by hand because the pickers show them.
    trainer.SetId(IdOf("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Bruno Treinador'"));
    trainer.SetName(QStringLiteral("Bruno Treinador"));
    TStudio studio;
    studio.SetId(IdOf("SELECT \"Id\" FROM \"Studio\" WHERE \"Description\" = 'Sala Polivalente'"));
    studio.SetDescription(QStringLiteral("Sala Polivalente"));
    TClassX modality;
    modality.SetId(IdOf("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = 'Cycling'"));
    modality.SetDescription(QStringLiteral("Cycling"));
    modality.SetDisplayColor(QStringLiteral("#E53935"));
    TSeason season;
    season.SetId(IdOf("SELECT \"Id\" FROM \"Season\" WHERE \"Description\" = 'Época 2025/2026'"));
    season.SetDescription(QStringLiteral("Época 2025/2026"));
    pick("ffrmSmallSearchTrainer", &trainer);
    pick("ffrmSmallSearchStudio", &studio);
    pick("ffrmSmallSearchClassX", &modality);
    pick("ffrmSmallSearchSeason", &season);
    // The modality picked above carries #E53935, which is red E5, green 39 and blue 35.
    EXPECT_EQ(editor->TitleColor(), QColor(0xE5, 0x39, 0x35)) << "the strip takes the modality's colour";
    EXPECT_EQ(editor->findChild<TSchClasPicker*>(QStringLiteral("ffrmSmallSearchStudio"))->Text(), QStringLiteral("Sala Polivalente"));

    editor->findChild<QAbstractButton*>(QStringLiteral("btnSave1"))->click();
    ASSERT_TRUE(WaitForTasks(20000));
    // If the editor is still open, the save was refused. The failure message then quotes the
    // information popup, which tells why.
    ASSERT_FALSE(list.IsEditorShown()) << (editor->IsPopupOpen(TPopup::Info) ? editor->Dialog(TPopup::Info)->MessageInfo().toStdString() : "");
    const qint64 saved = copy->Id();
    ASSERT_GT(saved, 0);
    ASSERT_NE(SchItemOf(*list.ViewModel(), saved), nullptr) << "the planner reloaded";

    // Open it again and duplicate it (the cell double-clicked: 15:00-15:30): 15:30-16:00, same weekday.
    list.OpenItem(saved);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(editor->StateObj(), TStateObj::Unchanged);
    editor->findChild<QAbstractButton*>(QStringLiteral("lbiDuplicate"))->click();
    TFrameMyDialog* question = OpenQuestion(editor, QStringLiteral("Duplicar o horário?"));
    ASSERT_NE(question, nullptr);
    // The copy starts where the original ends and keeps its length: 15:00 to 15:30 lasts 30
    // minutes, so the copy runs from 15:30 to 16:00.
    EXPECT_EQ(question->MessageInfo(), QStringLiteral("Será inserida uma cópia deste horário para o período das 15:30 às 16:00\r\nQuer continuar?"));
    // In this question btn2 is the button that goes ahead. The questions for deleting and for
    // dropping changes use btn1, so the number has to be checked for each dialog.
    question->btn2->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_FALSE(list.IsEditorShown());
    // The highest id is that of the row inserted last. Comparing it with the id saved before
    // proves that a row was added, since without a copy the maximum would still be the first
    // schedule.
    const qint64 copyId = IdOf("SELECT MAX(\"Id\") FROM \"SchClas\"");
    ASSERT_NE(copyId, saved);
    const TPlannerItem* duplicate = SchItemOf(*list.ViewModel(), copyId);
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->Start, TDateTime::EncodeDateTime(2026, 1, 7, 15, 30));
    EXPECT_EQ(duplicate->End, TDateTime::EncodeDateTime(2026, 1, 7, 16, 0));

    // A schedule with daily classes cannot go.
    const qint64 used = IdOf("SELECT \"SchClasId\" FROM \"DaiCla\" WHERE \"Canceled\" = 0 AND \"SchClasId\" IS NOT NULL ORDER BY \"Id\" LIMIT 1");
    list.OpenItem(used);
    ASSERT_TRUE(WaitForTasks());
    editor->findChild<QAbstractButton*>(QStringLiteral("lbiRemove"))->click();
    question = OpenQuestion(editor, QStringLiteral("Eliminar o horário?"));
    ASSERT_NE(question, nullptr);
    question->btn1->click();
    // The question has been accepted, so the delete is really attempted and its refusal arrives
    // only when the task ends. The editor has to stay open and the row has to be there still.
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(editor->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(editor->Dialog(TPopup::Info)->MessageInfo(),
              QStringLiteral("Esta aula não pode ser eliminada.\r\nEm vez disso, remova a opção \"Aula ativa\" e grave."));
    EXPECT_TRUE(list.IsEditorShown());
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM \"SchClas\" WHERE \"Id\" = ?", {used}), 1);

    // A pick alone marks the schedule modified: closing then asks first.
    EXPECT_EQ(editor->StateObj(), TStateObj::Unchanged);
    pick("ffrmSmallSearchStudio", &studio);
    EXPECT_EQ(editor->StateObj(), TStateObj::Modified);
    // With changes pending, the close button only raises the question. The editor goes away after
    // btn1, and at once, as dropping changes needs no task.
    editor->btnClose->click();
    EXPECT_TRUE(list.IsEditorShown());
    question = OpenQuestion(editor, QStringLiteral("Cancelar alterações?"));
    ASSERT_NE(question, nullptr);
    question->btn1->click();
    EXPECT_FALSE(list.IsEditorShown());
}

TEST_F(SchedulesStandIn, ADateCancelledWithItsBookingsAnnulledShownAndTheExceptionRemoved) {
    // The fixture supplies a schedule with one daily class, on Monday 7 January 2030 at 07:00, and
    // one valid booking in it. The ids in f are used to read these rows back directly from the
    // database.
    const TSchedFixture f = MakeFixture();
    TDBClientSchClas client;
    TSchClas* stored = client.Get(qint32(f.Schedule));
    ASSERT_NE(stored, nullptr);
    // Takes what the editor passes to its owner on closing. It is declared before the editor
    // because the callback holds a reference to it, and it must still be false at the end: working
    // with exceptions does not close the editor with a reload.
    bool closedWithRefresh = false;
    TFrameSchClasCRUDV2 editor(nullptr, nullptr, {}, [&](bool aRefresh) { closedWithRefresh = aRefresh; });
    editor.resize(1000, 700);
    editor.show();
    editor.RefreshFrame(stored);
    ASSERT_TRUE(WaitForTasks());
    TFrameSchClasExceptions* tab = editor.Exceptions();
    // The exceptions page has to be the current one. Qt reports widgets on a page that is not
    // current as not visible, and the menu check below would fail.
    editor.tbSchCla->setCurrentIndex(2);
    EXPECT_EQ(tab->lbException()->count(), 0);

    tab->findChild<QAbstractButton*>(QStringLiteral("btnAddException"))->click();
    ASSERT_TRUE(tab->ExceptionMenu()->isVisible());
    tab->findChild<QAbstractButton*>(QStringLiteral("lbiCancelException"))->click();
    ASSERT_TRUE(tab->gplExceptionBck()->IsOpen());
    EXPECT_EQ(tab->dteDaiClaCancel()->date(), QDate(2026, 1, 5)) << "today";
    // The date offered is today, on which the fixture has no class. The booking lies on 7 January
    // 2030, so the cancellation meets it only after this change.
    tab->dteDaiClaCancel()->setDate(QDate(2030, 1, 7));
    // One confirm button serves both kinds of exception: the cancellation here and the change of
    // trainer at the end of the test.
    auto* confirm = editor.findChild<QAbstractButton*>(QStringLiteral("btnConfirmException"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(tab->lblErrorCancel()->text(), QStringLiteral("Existem marcações válidas para esta aula."));
    EXPECT_TRUE(tab->gplExceptionBck()->IsOpen()) << "a refusal stays for a correction";
    // The same request is sent twice and differs only in this box. Unticked, a valid booking stops
    // the cancellation; ticked, the booking is annulled along with the date, which shows as
    // ValidTicket 0.
    tab->chkForceCancelTickets()->setChecked(true);
    confirm->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(tab->gplExceptionBck()->IsOpen());
    EXPECT_TRUE(editor.ExceptionChanged());
    ASSERT_EQ(tab->lbException()->count(), 1);
    EXPECT_EQ(IdOf("SELECT \"ValidTicket\" FROM \"DaiClaP\" WHERE \"Id\" = ?", {f.Booking}), 0);
    // Each exception is drawn by a widget set on its list item, so the texts are looked up in that
    // widget and not in the item.
    QWidget* row = tab->lbException()->itemWidget(tab->lbException()->item(0));
    EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("lblException"))->text(), QStringLiteral("Aula Cancelada"));
    EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("lblClassDate"))->text(), QStringLiteral("07-01-2030"));

    // Its annulled bookings.
    auto* consult = row->findChild<QPushButton*>(QStringLiteral("rcownerstyle"));
    // isVisibleTo asks whether the button would show if the editor were shown. It tests the
    // button's own state, whatever the windows around it do.
    ASSERT_TRUE(consult->isVisibleTo(&editor));
    consult->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(tab->pppDaiClaP()->IsOpen());
    ASSERT_EQ(tab->lbDaiClaP()->count(), 1);
    const QString member = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {f.Member}).toString();
    EXPECT_TRUE(tab->lbDaiClaP()->item(0)->text().startsWith(member)) << tab->lbDaiClaP()->item(0)->text().toStdString();

    // Removed: the date goes back to its schedule.
    tab->lbException()->setCurrentRow(0);
    // The removal acts on the selected row, which is why a row is made current first.
    tab->findChild<QAbstractButton*>(QStringLiteral("btnRemoveException"))->click();
    TFrameMyDialog* question = OpenQuestion(&editor, QStringLiteral("Eliminar o exceção?"));
    ASSERT_NE(question, nullptr);
    question->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(tab->lbException()->count(), 0);
    // The daily class is not deleted with its exception. Its row stays and only the cancelled mark
    // goes back to 0.
    EXPECT_EQ(IdOf("SELECT \"Canceled\" FROM \"DaiCla\" WHERE \"Id\" = ?", {f.Daily}), 0);

    // A change needs a trainer: none held, nothing sent.
    tab->findChild<QAbstractButton*>(QStringLiteral("lbiSubstitutionException"))->click();
    ASSERT_TRUE(tab->gplExceptionBck()->IsOpen());
    EXPECT_EQ(tab->tmeSubstitutionStart()->time(), QTime(7, 0));
    // The trainer is cleared in the view model to reach the case of none chosen. The message is
    // checked right after the click, without a wait, because this check is made before any
    // request.
    editor.ViewModel()->SetTrainerSubstitution(TViewModelSchClasCRUDV2::kNoTrainer, QString());
    confirm->click();
    EXPECT_EQ(tab->lblErrorSubstitution()->text(), QStringLiteral("Selecione um professor"));
    EXPECT_FALSE(closedWithRefresh);
}

TEST_F(SchedulesStandIn, NewTimesOverBookingsAskFirstThenMoveTheDailyClasses) {
    const TSchedFixture f = MakeFixture();
    TDBClientSchClas client;
    TSchClas* stored = client.Get(qint32(f.Schedule));
    ASSERT_NE(stored, nullptr);
    int closes = 0;
    // One number tells both how often and how the editor closed: a close with reload adds 1, any
    // other adds 100. Exactly 1 therefore means a single close, with reload.
    TFrameSchClasCRUDV2 editor(nullptr, nullptr, {}, [&](bool aRefresh) { closes += aRefresh ? 1 : 100; });
    editor.resize(1000, 700);
    editor.show();
    editor.RefreshFrame(stored);
    ASSERT_TRUE(WaitForTasks());
    auto* start = editor.findChild<QTimeEdit*>(QStringLiteral("tmeClassStart"));
    auto* end = editor.findChild<QTimeEdit*>(QStringLiteral("tmeClassEnd"));
    start->setTime(QTime(8, 0));
    end->setTime(QTime(8, 50));
    EXPECT_EQ(editor.StateObj(), TStateObj::Modified);
    // A minute later (the row's version moves with the clock).
    TDateTime::SetClock([] { return DemoNow().AddMinutes(1); });
    // Saving gives the row a new version taken from the clock. With the clock left where it was,
    // the new version could equal the one read, and the stale save at the end of this test would
    // not be noticed.
    editor.findChild<QAbstractButton*>(QStringLiteral("btnSave1"))->click();
    ASSERT_TRUE(WaitForTasks());
    TFrameMyDialog* question = OpenQuestion(&editor, QStringLiteral("Alterar horario?"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->MessageInfo(), QStringLiteral("Já tem marcações para este horário.\r\nDeseja continuar?"));
    // Until the question is answered nothing may have changed: the editor is open and the daily
    // class is still stored at 07:00. Class times are stored in milliseconds, hence the comparison
    // with Ms().
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(IdOf("SELECT \"ClassStart\" FROM \"DaiCla\" WHERE \"Id\" = ?", {f.Daily}), TDateTime::EncodeDateTime(2030, 1, 7, 7, 0).Ms());
    question->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(closes, 1) << "saved: closed with a reload";
    // Only the time of day moves. The daily class stays on 7 January 2030 and goes from 07:00 to
    // 08:00 with its schedule.
    EXPECT_EQ(IdOf("SELECT \"ClassStart\" FROM \"DaiCla\" WHERE \"Id\" = ?", {f.Daily}), TDateTime::EncodeDateTime(2030, 1, 7, 8, 0).Ms());

    // The copy carried the version read: a second save of the same copy is stale.
    editor.RefreshFrame(stored);
    ASSERT_TRUE(WaitForTasks());
    // The stored object still has the version from before the first save, while the row has a
    // newer one. Any change will do here; it gives the second save something to send.
    editor.findChild<QSpinBox*>(QStringLiteral("nmbAvailability"))->setValue(12);
    editor.Save(true);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(editor.IsPopupOpen(TPopup::Info));
    EXPECT_EQ(editor.Dialog(TPopup::Info)->MessageInfo(), QStringLiteral("O horário foi alterado por outro utilizador. Feche-o e volte a abri-lo."));
}

TEST_F(SchedulesStandIn, TheClassGroupsEnrolmentsOpenAMember) {
    const qint64 group = IdOf("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"ClassDt\" g ON g.\"Id\" = s.\"ClassDtId\" WHERE g.\"ShortDesc\" = 'TA'");
    TDBClientSchClas client;
    TSchClas* stored = client.Get(qint32(group));
    ASSERT_NE(stored, nullptr);
    QList<qint64> opened;
    // The owner's callback receives a general object. The cast lets only members into the list, so
    // a single entry proves that a member was handed over, and only once.
    TFrameSchClasCRUDV2 editor(nullptr, nullptr, [&](TDBObject* aObject) {
        if (auto* m = dynamic_cast<TMemberView*>(aObject)) opened << m->Id();
    }, {});
    editor.resize(1000, 700);
    editor.show();
    editor.RefreshFrame(stored);
    ASSERT_TRUE(WaitForTasks());
    editor.findChild<QAbstractButton*>(QStringLiteral("btnSchCEnt"))->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(editor.Enrolments()->IsOpen());
    // The demo's group full at its three places.
    EXPECT_EQ(editor.Enrolments()->lbSchCEnt()->count(), 3);
    EXPECT_EQ(editor.Enrolments()->lblTotal()->text(), QStringLiteral("Total de inscritos: 3"));
    editor.Enrolments()->OpenMember(1);
    ASSERT_EQ(opened.size(), 1);
    // The member is checked against the enrolments of this class and not against a fixed name, so
    // the test does not depend on the order of the list.
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM \"SchCEnt\" WHERE \"SchClasId\" = ? AND \"EntityId\" = ?", {group, opened.front()}), 1);
    EXPECT_FALSE(editor.Enrolments()->IsOpen());
}

TEST_F(SchedulesStandIn, TheOnlineAddressIsEnabledByAulaOnlineAndKeptWhenItIsOff) {
    const qint64 online = IdOf("SELECT \"Id\" FROM \"SchClas\" WHERE \"OnlineLink\" = 1 ORDER BY \"Id\" LIMIT 1");
    TDBClientSchClas client;
    TSchClas* stored = client.Get(qint32(online));
    ASSERT_NE(stored, nullptr);
    TFrameSchClasCRUDV2 editor(nullptr, nullptr, {}, {});
    // This editor is never shown, which is enough here: the test reads texts and enabled states
    // and none of its checks needs a visible widget.
    editor.RefreshFrame(stored);
    ASSERT_TRUE(WaitForTasks());
    auto* link = editor.findChild<QLineEdit*>(QStringLiteral("edLink"));
    auto* box = editor.findChild<QCheckBox*>(QStringLiteral("chkOnlineLink"));
    EXPECT_EQ(link->text(), stored->Link().ValueOrDefault());
    EXPECT_FALSE(link->text().isEmpty());
    EXPECT_TRUE(link->isEnabled());
    // The click unticks the box. The online mark goes to 0 and the field is disabled, but the
    // address stays in the schedule.
    box->click();
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(editor.ViewModel()->SchClas()->OnlineLink(), 0);
    EXPECT_EQ(editor.ViewModel()->SchClas()->Link().ValueOrDefault(), stored->Link().ValueOrDefault()) << "the address is kept";
    EXPECT_EQ(editor.StateObj(), TStateObj::Modified);
}

TEST_F(SchedulesStandIn, OccupationLevelsAreSavedAndAnOrderThatFallsIsRefused) {
    TFrameOccupatCRUD frame(nullptr, nullptr);
    frame.resize(900, 600);
    frame.show();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(frame.ViewModel()->Rows().size(), 5);
    EXPECT_FALSE(frame.btnSave()->isEnabled());
    EXPECT_DOUBLE_EQ(frame.MinBox(TViewModelOccupatCRUD::Moderate)->value(), 40);
    // Neighbouring levels share a border: the upper value of Low is the lower value of Moderate.
    // Setting one to 35.125 moves the other at once, before any save.
    frame.MaxBox(TViewModelOccupatCRUD::Low)->setValue(35.125);
    EXPECT_DOUBLE_EQ(frame.MinBox(TViewModelOccupatCRUD::Moderate)->value(), 35.125);
    EXPECT_TRUE(frame.btnSave()->isEnabled());
    EXPECT_TRUE(frame.HasUserChanges());
    frame.btnSave()->click();
    ASSERT_TRUE(WaitForTasks());
    // Two decimals are stored. 35.125 lies exactly halfway, and 35.12 is expected, not 35.13. In
    // the table Low is 3 and Moderate is 2, and both rows must get the same border.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"EndOccupationPerc\" FROM \"Occupat\" WHERE \"OccupationId\" = 3")).toDouble(), 35.12);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"StartOccupationPerc\" FROM \"Occupat\" WHERE \"OccupationId\" = 2")).toDouble(), 35.12);
    EXPECT_FALSE(frame.btnSave()->isEnabled()) << "reloaded, unchanged";

    // Upper values that fall are refused before anything is sent.
    frame.ViewModel()->SetRange(TViewModelOccupatCRUD::High, 60, 30);
    // High is now 60 to 30, so the upper values read 35.12, 60, 30 and fall at the last step. The
    // popup is checked without a wait because no request is made.
    frame.btnSaveClick();
    ASSERT_TRUE(frame.IsPopupOpen(TPopup::Info));
    EXPECT_EQ(frame.Dialog(TPopup::Info)->MessageInfo(), QStringLiteral("Os níveis de ocupação têm de estar por ordem crescente, entre 0 e 100."));
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT \"EndOccupationPerc\" FROM \"Occupat\" WHERE \"OccupationId\" = 1")).toDouble(), 80);
    // Put the demo's levels back for the other tests.
    for (const auto& [level, from, to] : std::initializer_list<std::tuple<int, double, double>>{{3, 20, 40}, {2, 40, 60}})
        Exec(QStringLiteral("UPDATE main.\"Occupat\" SET \"StartOccupationPerc\" = ?, \"EndOccupationPerc\" = ? WHERE \"OccupationId\" = ?"), {from, to, level});
}

// Two desks read the levels; the second saves first. The first desk's save,
// made on what it read, is refused in the server's words and the screen
// shows the levels as stored; what is then typed is saved.
TEST_F(SchedulesStandIn, OccupationLevelsSavedElsewhereAreShownNotOverwritten) {
    // Reads the table on each call, so the checks compare what is stored and not what either
    // screen holds.
    const auto storedLowMax = [] {
        return Scalar(QStringLiteral("SELECT \"EndOccupationPerc\" FROM \"Occupat\" WHERE \"OccupationId\" = 3")).toDouble();
    };
    TFrameOccupatCRUD first(nullptr, nullptr), second(nullptr, nullptr);
    for (TFrameOccupatCRUD* f : {&first, &second}) {
        f->resize(900, 600);
        f->show();
    }
    // Both screens finish loading here, before either saves. That gives the first one the old
    // versions it needs to be refused later.
    ASSERT_TRUE(WaitForTasks());
    ASSERT_DOUBLE_EQ(first.MaxBox(TViewModelOccupatCRUD::Low)->value(), 40);
    second.MaxBox(TViewModelOccupatCRUD::Low)->setValue(30);
    second.btnSave()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_DOUBLE_EQ(storedLowMax(), 30);

    first.MaxBox(TViewModelOccupatCRUD::Low)->setValue(35);
    first.btnSave()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(first.IsPopupOpen(TPopup::Info));
    EXPECT_TRUE(RecordVersion::IsStale(first.Dialog(TPopup::Info)->MessageInfo())) << first.Dialog(TPopup::Info)->MessageInfo().toStdString();
    EXPECT_DOUBLE_EQ(storedLowMax(), 30) << "nothing of the old copy written";
    // The refusal is followed by a reload: the 35 typed here is replaced by the 30 saved by the
    // other desk, and the screen counts as unchanged again.
    EXPECT_DOUBLE_EQ(first.MaxBox(TViewModelOccupatCRUD::Low)->value(), 30) << "the levels as stored";
    EXPECT_FALSE(first.HasUserChanges());

    // The same value goes through this time, because the reload also brought the current versions
    // of the rows.
    first.MaxBox(TViewModelOccupatCRUD::Low)->setValue(35);
    first.btnSave()->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_DOUBLE_EQ(storedLowMax(), 35);
    // The levels stay in the database after the test, so Low goes back to 20 to 40 and Moderate to
    // 40 to 60. Both rows are written because they share the border that was moved.
    for (const auto& [level, from, to] : std::initializer_list<std::tuple<int, double, double>>{{3, 20, 40}, {2, 40, 60}})
        Exec(QStringLiteral("UPDATE main.\"Occupat\" SET \"StartOccupationPerc\" = ?, \"EndOccupationPerc\" = ? WHERE \"OccupationId\" = ?"), {from, to, level});
}

TEST_F(SchedulesStandIn, TheProgramBuildsBothScreens) {
    QWidget host;
    TScreenHost h;
    h.Container = &host;
    // The name serves twice: it is the key in the factory and the object name the finished screen
    // must carry.
    for (const char* name : {"TFrameSchClaSearchV2", "TFrameOccupatCRUD"}) {
        const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        std::unique_ptr<TfrFrame> frame(entry->Make(h, TScreenArgs()));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->objectName(), QString::fromLatin1(name));
        // The wait belongs inside the loop. The frame is destroyed at the end of each turn, and
        // the loads it started should be over by then.
        EXPECT_TRUE(WaitForTasks(20000));
    }
}

}  // namespace
