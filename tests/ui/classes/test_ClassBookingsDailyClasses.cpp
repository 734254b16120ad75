// The trainer's daily classes: the rules of the booking answers, and the
// screen as the program builds it: members booked (refused, then forced for
// the class whose link was clicked), guests, the participants overlay, the
// "not held" mark of the ticked class, the date and the permissions.

#include "ClassBookingsTestSupport.h"

#include "DB.Client.SchCEnt.h"
#include "DB.Schema.Views.h"
#include "Frame.MemberSearch.h"
#include "Frame.MyDialog.h"
#include "Frame.TrainerDailyClasses.Presences.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"
#include "Screen.Factory.h"
#include "ViewModel.Member.Search.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ClassBookingsTest;
using TDailyVM = TViewModelTrainerDailyClassesSearch;

// These rules are static functions of the view model, called here without a frame or a server.
// They turn a success flag and a message into a kind of step and a text, and the screen tests
// further down expect the same texts in their popups and dialogs.
TEST(DailyClassesRules, BookingAnswersDecideWhatTheScreenDoes) {
    struct TRow {
        bool Success;
        QString Message;
        TBookingStep::TKind Kind;
        QString Text;
    };
    // A success without a message gets the default text, and a success with one keeps it. A
    // refusal with a reason is trimmed and prefixed, so " Aula completa. " becomes "Atenção! Aula
    // completa." and the forced booking is offered. A refusal of blanks has no reason to ask
    // about, so it ends as Refused with the default text.
    const TRow rows[] = {
        {true, QString(), TBookingStep::TKind::Booked, QStringLiteral("A aula foi registada.")},
        {true, QStringLiteral("Marcação em lista de espera."), TBookingStep::TKind::Booked, QStringLiteral("Marcação em lista de espera.")},
        {false, QStringLiteral(" Aula completa. "), TBookingStep::TKind::OfferForced, QStringLiteral("Atenção! Aula completa.")},
        {false, QStringLiteral("   "), TBookingStep::TKind::Refused, QStringLiteral("Não foi possível registar a aula.")},
    };
    for (const TRow& r : rows) {
        const TBookingStep step = TDailyVM::MemberBookingStep(r.Success, r.Message);
        // The message is streamed because the loop sets no trace: without it a failure would not
        // tell which row of the table broke.
        EXPECT_EQ(step.Kind, r.Kind) << r.Message.toStdString();
        EXPECT_EQ(step.Text, r.Text);
    }
    // Guests and forced bookings: accepted always reads the same.
    EXPECT_EQ(TDailyVM::GuestOrForcedText(true, QStringLiteral("outra coisa")), QStringLiteral("A aula foi registada."));
    EXPECT_EQ(TDailyVM::GuestOrForcedText(false, QString()), QStringLiteral("Não foi possível registar a aula."));
    // A forced booking says what it recorded (a class over takes a presence).
    for (const auto& [success, message, text] :
         {std::tuple{true, "", "A aula foi registada."}, std::tuple{true, " A presença foi registada. ", "A presença foi registada."},
          std::tuple{false, "Aula cancelada.", "Aula cancelada."}, std::tuple{false, " ", "Não foi possível registar a aula."}})
        EXPECT_EQ(TDailyVM::ForcedBookingText(success, QString::fromUtf8(message)), QString::fromUtf8(text)) << message;
    // The "ID" link: the participants once the day's class exists, made
    // first for a class of its group's members alone; else why there are none.
    struct TLink {
        // DaiClaId 0 stands for a day whose class has not been made yet. Subscribers counts the
        // members who hold a place in it.
        qint64 DaiClaId, Subscribers;
        TParticipantsStep::TKind Kind;
        const char* Text;
    };
    // The existing class decides first: {7, 0} opens even with nobody in it. Without a class the
    // count decides: {0, 0} has nothing to show and tells why, while {0, 1} is already enough to
    // make the class and then open it.
    for (const TLink& l : {TLink{7, 3, TParticipantsStep::TKind::Open, ""}, TLink{7, 0, TParticipantsStep::TKind::Open, ""},
                           TLink{0, 0, TParticipantsStep::TKind::Tell, "Ainda não foram realizadas inscrições."},
                           TLink{0, 12, TParticipantsStep::TKind::MakeThenOpen, ""}, TLink{0, 1, TParticipantsStep::TKind::MakeThenOpen, ""}}) {
        const TParticipantsStep step = TDailyVM::ParticipantsStep(l.DaiClaId, l.Subscribers);
        EXPECT_EQ(step.Kind, l.Kind) << l.DaiClaId << " " << l.Subscribers;
        EXPECT_EQ(step.Text, QString::fromUtf8(l.Text));
    }
    // An empty refusal still has to say something to the user, so it falls back to the general
    // save error.
    EXPECT_EQ(TDailyVM::RefusalText(QString()), QStringLiteral("Ocorreu um erro na gravação!"));
    // The selection button counts one ticked row only.
    for (const auto& [ticked, caption, enabled] :
         {std::tuple{0, "(0) Selecionados", false}, std::tuple{1, "(1) Selecionados", true}, std::tuple{2, "(0) Selecionados", false}}) {
        // Two ticked rows read "(0)" just like none, and the button goes off, because the action
        // behind it applies to a single class.
        EXPECT_EQ(TDailyVM::SelectionCaption(ticked), QString::fromUtf8(caption));
        EXPECT_EQ(TDailyVM::SelectionEnabled(ticked), enabled);
    }
    // A modality without its own colour takes the colour of its initials.
    EXPECT_EQ(TDailyVM::ClassColorText(QStringLiteral("#FF00AA00"), QStringLiteral("Pilates")), QStringLiteral("#FF00AA00"));
    // The colour itself is not pinned, just that there is one. The next check compares two names
    // that both start with B and T, so the palette can change without breaking this test as long
    // as equal initials give equal colours.
    EXPECT_FALSE(TDailyVM::ClassColorText(QString(), QStringLiteral("Barra Total")).isEmpty());
    EXPECT_EQ(TDailyVM::ClassColorText(QString(), QStringLiteral("Barra Total")), TDailyVM::ClassColorText(QString(), QStringLiteral("Bruno Tavares")));
    EXPECT_EQ(TDailyVM::DurationMinutes(TDateTime::EncodeDateTime(2026, 1, 5, 18, 0), TDateTime::EncodeDateTime(2026, 1, 5, 18, 50)), 50);
    // Names in markup are escaped.
    EXPECT_TRUE(TDailyVM::ClassXDescriptionWithColor(QStringLiteral("red"), QStringLiteral("<b>X</b>")).contains(QStringLiteral("&lt;b&gt;")));
}

TEST(DailyClassesRules, AnIdTheServerCannotHoldIsRefusedNotCut) {
    TViewModelTrainerDailyClassesSearch vm;
    QString failure;
    bool answered = false;
    // The value is 4294967303. The cast comes before the shift because shifting a 32-bit int by 32
    // is undefined. Its low half, 7, would look like an ordinary id, so a silent cut could book a
    // different member.
    const qint64 tooBig = (qint64(1) << 32) + 7;  // cut to 32 bits it would read 7
    // The first callback takes the answer and the second the failure. Both write to locals by
    // reference, so the tasks have to finish before this test returns, which the wait below also
    // ensures before the flags are read.
    vm.Take2(tooBig, {5, TDateTime::EncodeDateTime(2026, 1, 5, 18, 0), QString(), QString()}, [&](bool, const QString&) { answered = true; },
             [&](const QString& aText) { failure = aText; });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(answered);
    // The text has to quote the id in full, which shows that the number was still whole when it
    // was refused.
    EXPECT_TRUE(failure.contains(QString::number(tooBig))) << failure.toStdString();
}

class DailyClassesScreen : public TBookingsStandIn {
protected:
    // Builds the screen through the factory, so a missing registration fails here too. It records
    // failures with EXPECT because ASSERT cannot be used in a function that returns a value.
    // Callers must therefore check the result for null before using it.
    std::unique_ptr<TFrameTrainerDailyClassesSearch> Open() {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameTrainerDailyClassesSearch"));
        EXPECT_NE(entry, nullptr) << "the program registers the screen";
        if (!entry) return nullptr;
        TScreenHost host;
        // The callback is filled with an empty body, so a shortcut raised by the screen has no
        // effect on the test.
        host.FrameShortcut = [](TDBObject*) {};
        // The cast is not checked at run time: it holds as long as the name looked up above is
        // registered with this frame type.
        auto* f = static_cast<TFrameTrainerDailyClassesSearch*>(entry->Make(host, TScreenArgs()));
        // No container is set on the host, so the test owns the frame through this pointer and
        // destroys it when the pointer goes out of scope.
        std::unique_ptr<TFrameTrainerDailyClassesSearch> frame(f);
        frame->resize(1300, 760);
        frame->show();
        EXPECT_TRUE(WaitForTasks());
        // The screen has first loaded the date it opens on. Moving it to Monday, 5 January 2026
        // starts another load, hence the second wait. The texts and counts expected by the tests
        // depend on this date.
        frame->SetClassDate(QDate(2026, 1, 5));
        EXPECT_TRUE(WaitForTasks());
        return frame;
    }
    // Finds the row by schedule id and gives -1 when the class is not listed. A reload can move
    // rows, so the tests ask again after a booking instead of keeping an old index.
    static int RowOf(TFrameTrainerDailyClassesSearch& f, qint64 aSchClasId) {
        auto* m = f.ViewModel()->adsData();
        for (int r = 0; r < m->RowCount(); ++r)
            if (m->Row(r)->SchClasId() == aSchClasId) return r;
        return -1;
    }
    // Reads the database and not the screen, so it proves what was really stored. Cancelled
    // bookings are left out. There is no filter on the day: bookings of the same schedule on
    // different dates add up.
    static qint64 Bookings(qint64 aSchClasId, qint64 aEntityId) {
        return Id(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"SchClasId\" = ? "
                                 "AND p.\"EntityId\" = ? AND p.\"Canceled\" = 0"),
                  {aSchClasId, aEntityId});
    }
    // Toggles the tick in column 0 with a real mouse press and release. Ticking is separate from
    // making a row current, which SelectSourceRow does, and the "not held" test depends on that
    // difference.
    static void Tick(TDataGrid& aGrid, int aRow) {
        // The source row is first mapped to an index of the view, so the click lands on the right
        // class even when the grid shows the rows in another order.
        const QRect cell = aGrid.visualRect(aGrid.IndexOfSourceRow(aRow, 0));
        const QPoint at(cell.center());
        // Qt reports the buttons still held after the event: the left one during the press and
        // none on the release. The events go to the viewport, which is where an item view receives
        // the mouse, and sendEvent returns once they are handled.
        QMouseEvent press(QEvent::MouseButtonPress, at, aGrid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, aGrid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(aGrid.viewport(), &press);
        QApplication::sendEvent(aGrid.viewport(), &release);
    }
};

// Follows one class through its states: no daily class, first booking, refusal because it is full,
// forced booking, and finally the list of participants.
TEST_F(DailyClassesScreen, AMemberIsBookedThenAFullClassIsForcedForTheClassClicked) {
    // With one place the second member is the one refused. The 20:00 class keeps free places, so a
    // booking that went to the wrong class would be accepted there and show up in its count.
    const qint64 full = MakeSchedule({.Modality = QStringLiteral("Pilates"), .StartHour = 19, .Places = 1});
    const qint64 other = MakeSchedule({.Modality = QStringLiteral("Pilates"), .StartHour = 20, .Places = 5});
    const qint64 a = Member(0), b = Member(1);
    auto frame = Open();
    ASSERT_TRUE(frame);
    // Fatal mode aborts at the first broken model rule, so the reloads below are checked as well.
    // It is declared after the frame and is therefore destroyed before the model it watches.
    QAbstractItemModelTester tester(frame->ViewModel()->adsData(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int row = RowOf(*frame, full);
    ASSERT_GE(row, 0);
    // The number comes from the model and is not fixed, because the demo data has Monday classes
    // of its own beside the two made here.
    EXPECT_EQ(frame->lblTitle->text(), QStringLiteral("%1 Horários | Todos").arg(frame->ViewModel()->adsData()->RowCount()));

    // No daily class yet: nothing to open.
    ASSERT_TRUE(ClickGridLink(*frame->grdData, row, QStringLiteral("IdLink")));
    // The row has no daily class and no subscribers, so ParticipantsStep answers Tell: a message
    // appears and the overlay stays closed.
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("Ainda não foram realizadas inscrições."));
    EXPECT_FALSE(frame->gplPresences->isVisible());
    // The popup is dismissed so that a later PopupText cannot read this message in place of the
    // next one.
    frame->AutoHideDialog();

    ASSERT_TRUE(ClickGridLink(*frame->grdData, row, QStringLiteral("AddMember")));
    ASSERT_TRUE(frame->gplChooseMemberType->isVisible());
    frame->btnAddMember->click();
    EXPECT_FALSE(frame->gplChooseMemberType->isVisible());
    ASSERT_TRUE(frame->gplSelectClient->isVisible());
    ASSERT_NE(frame->MemberPicker(), nullptr) << "the program's member picker";
    // Hands the member straight to the screen, past the search. This counts as an explicit choice,
    // so there is no question before the booking.
    frame->MemberPicked(a);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("A aula foi registada."));
    EXPECT_EQ(Bookings(full, a), 1);
    // The booking's answer is followed by a reload of the list, which has to end before the new
    // count is read. The row is looked up again for the same reason.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame->ViewModel()->adsData()->Row(RowOf(*frame, full))->SubscriberCount(), 1) << "reloaded";
    frame->AutoHideDialog();

    // Full: the refusal offers the forced booking, which books the class
    // whose link was clicked, whatever row is current by then.
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, full), QStringLiteral("AddMember")));
    frame->btnAddMember->click();
    // The current row moves to the 20:00 class between the click on the link and the choice of the
    // member. If the screen used the current row at that point, the booking would go to a class
    // with room and no forced booking would be offered.
    frame->grdData->SelectSourceRow(RowOf(*frame, other));
    frame->MemberPicked(b);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(frame->gplTakeBruteForce->isVisible());
    // This is the server's "Aula completa." after MemberBookingStep has put the warning in front
    // of it.
    EXPECT_EQ(frame->ffrmTakeBruteForceMyDialog->MessageInfo(), QStringLiteral("Atenção! Aula completa."));
    // The offer alone must not store anything: the booking waits for the confirming button, btn1.
    EXPECT_EQ(Bookings(full, b), 0);
    frame->ffrmTakeBruteForceMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(frame->gplTakeBruteForce->isVisible());
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("A aula foi registada."));
    EXPECT_EQ(Bookings(full, b), 1);
    // The counterpart of the line above: the class that was current during the choice has received
    // nothing.
    EXPECT_EQ(Bookings(other, b), 0);
    ASSERT_TRUE(WaitForTasks());
    frame->AutoHideDialog();

    // The class has bookings now: its participants open in the overlay.
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, full), QStringLiteral("IdLink")));
    ASSERT_TRUE(frame->gplPresences->isVisible());
    ASSERT_NE(frame->PresencesFrame(), nullptr);
    ASSERT_TRUE(WaitForTasks());
    // Two participants in a class with one place: the title counts the people in the list and is
    // not limited by the places.
    EXPECT_EQ(frame->PresencesFrame()->lblTitle->text(), QStringLiteral("2 Inscritos"));
}

// A search that finds one member chooses it unseen: the screen asks before
// booking; "Não" books nothing, "Sim" books that member. A member the user
// clicks is booked at once.
TEST_F(DailyClassesScreen, TheOnlyMatchOfTheSearchAsksBeforeBooking) {
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Pilates"), .StartHour = 21, .Places = 5});
    const qint64 a = Member(2), b = Member(3);
    // The search is fed the code while the question shows the name, so both are read from the
    // database up front.
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {a}).toString();
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {a}).toString();
    // The test needs a code that narrows the search to this one member; an empty one could not do
    // that.
    ASSERT_FALSE(code.isEmpty());
    auto frame = Open();
    ASSERT_TRUE(frame);
    const int row = RowOf(*frame, sch);
    ASSERT_GE(row, 0);
    // The "Não" pass comes first on purpose. In the other order the member would already be booked
    // when "Não" is tried, and the expected count of 0 would no longer say anything.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Sim" : "Não");
        ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, sch), QStringLiteral("AddMember")));
        frame->btnAddMember->click();
        ASSERT_TRUE(WaitForTasks());
        auto* picker = qobject_cast<TFrameMemberSearch*>(frame->MemberPicker());
        ASSERT_TRUE(picker);
        // The flag selects the path of the search. Cleared, a single hit is chosen by the search
        // itself and leads to the question. Set, as further down, a single hit is listed and waits
        // for a click.
        picker->SetFrameIsOpen(false);  // a fresh search, as the first one
        picker->RefreshFrame(code, nullptr);
        ASSERT_TRUE(WaitForTasks());
        ASSERT_TRUE(frame->IsQuestionOpen()) << "the only match is not booked unasked";
        // The search panel has already closed behind the question, although nothing is booked yet.
        EXPECT_FALSE(frame->gplSelectClient->isVisible());
        EXPECT_EQ(Bookings(sch, a), 0);
        // The frame holds several dialogs of this type, among them the one for forced bookings, so
        // the right one is found by being visible and by its title.
        TFrameMyDialog* question = nullptr;
        for (TFrameMyDialog* d : frame->findChildren<TFrameMyDialog*>())
            if (d->isVisible() && d->Title() == QStringLiteral("Marcar aula?")) question = d;
        ASSERT_TRUE(question);
        // The hour comes from StartHour = 21, the date from the day shown on the screen and the
        // name from the member the search found.
        EXPECT_EQ(question->MessageInfo(), QStringLiteral("Marcar a aula Pilates de 05-01-2026 às 21:00 para %1?").arg(name));
        EXPECT_EQ(question->btn1->text(), QStringLiteral("Sim, marcar aula"));
        (confirm ? question->btn1 : question->btn2)->click();
        ASSERT_TRUE(WaitForTasks());
        EXPECT_FALSE(frame->IsQuestionOpen());
        EXPECT_EQ(Bookings(sch, a), confirm ? 1 : 0);
        frame->AutoHideDialog();
    }
    // The rule called directly, for the cases the screen does not reach here: without a name the
    // text says "este cliente", and 7:05 is padded to 07:05.
    EXPECT_EQ(TDailyVM::BookingQuestion(QString(), {sch, TDateTime::EncodeDateTime(2026, 1, 5, 7, 5), QStringLiteral("Yoga"), QString()}),
              QStringLiteral("Marcar a aula Yoga de 05-01-2026 às 07:05 para este cliente?"));

    // A row the user clicks books without a question.
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, sch), QStringLiteral("AddMember")));
    frame->btnAddMember->click();
    ASSERT_TRUE(WaitForTasks());
    auto* picker = qobject_cast<TFrameMemberSearch*>(frame->MemberPicker());
    ASSERT_TRUE(picker);
    const QString codeB = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {b}).toString();
    // With the flag set the search lists its single hit and leaves the choice to the user, which
    // the check for no open question confirms.
    picker->SetFrameIsOpen(true);
    picker->RefreshFrame(codeB, nullptr);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_FALSE(frame->IsQuestionOpen());
    // ClickRow(0) needs a row to click, so an empty result stops the test here.
    ASSERT_GE(picker->ViewModel()->ObjGenericDataList().size(), 1u);
    picker->ClickRow(0);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(frame->IsQuestionOpen());
    EXPECT_EQ(Bookings(sch, b), 1);
}

// The member the user clicks in the search, as the search shows it.
void PickInTheSearch(TFrameTrainerDailyClassesSearch& aFrame, const QString& aCode) {
    // The picker is there once the "AddMember" link and btnAddMember have been clicked, so callers
    // do both first.
    auto* picker = qobject_cast<TFrameMemberSearch*>(aFrame.MemberPicker());
    ASSERT_TRUE(picker);
    // The flag must be set before the search. Otherwise the single hit would be chosen by itself
    // and the "Marcar aula?" question would come up instead of the path wanted here.
    picker->SetFrameIsOpen(true);
    picker->RefreshFrame(aCode, nullptr);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GE(picker->ViewModel()->ObjGenericDataList().size(), 1u);
    picker->ClickRow(0);
    ASSERT_TRUE(WaitForTasks());
}

// A suspended member: the day's list refuses it with the state's reason and
// asks; "Não" books nothing, "Sim" books it. A class already over asks
// again, saying so, and takes the member as present.
TEST_F(DailyClassesScreen, ASuspendedMemberIsBookedOnlyAfterTheQuestionSaysWhy) {
    // The class is still ahead at 10:15 and has eight places, so the member's state is the one
    // reason left for a refusal.
    const qint64 later = MakeSchedule({.Modality = QStringLiteral("Pilates"), .StartHour = 19, .Places = 8});
    const qint64 over = MakeSchedule({.Modality = QStringLiteral("Pilates"), .StartHour = 8, .Places = 8});  // ended 08:50, before 10:15
    // A member the demo holds suspended on the seed's Monday (its history says so, whatever the column says today).
    const TDateTime monday = TDateTime::EncodeDateTime(2026, 1, 5, 19, 0);
    // The order and the limit make the query give the same member on each run, whatever number of
    // suspended members the demo has.
    const qint64 suspended = Id(QStringLiteral("SELECT s.\"MemberId\" FROM \"MbrStat\" s JOIN \"Custom\" c ON c.\"Id\" = s.\"MemberId\" "
                                               "WHERE s.\"MemberStatusId\" = 3 AND s.\"StartStatus\" <= ? AND (s.\"EndStatus\" IS NULL OR s.\"EndStatus\" >= ?) "
                                               "ORDER BY s.\"MemberId\" LIMIT 1"),
                                {monday.Ms(), monday.Ms()});
    ASSERT_GT(suspended, 0) << "the demo has a suspended member";
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {suspended}).toString();
    auto frame = Open();
    ASSERT_TRUE(frame);
    ASSERT_GE(RowOf(*frame, later), 0);
    ASSERT_GE(RowOf(*frame, over), 0);

    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Sim" : "Não");
        ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, later), QStringLiteral("AddMember")));
        frame->btnAddMember->click();
        ASSERT_TRUE(WaitForTasks());
        // An ASSERT inside the helper leaves the helper alone, not this test. The macro passes the
        // failure on, so the test does not go on with a member that was not chosen.
        ASSERT_NO_FATAL_FAILURE(PickInTheSearch(*frame, code));
        ASSERT_TRUE(frame->gplTakeBruteForce->isVisible()) << "refused: the desk is asked";
        EXPECT_EQ(frame->ffrmTakeBruteForceMyDialog->MessageInfo(), QStringLiteral("Atenção! O cliente está suspenso: não pode ser inscrito em aulas."));
        EXPECT_EQ(Bookings(later, suspended), 0) << "nothing booked before the answer";
        (confirm ? frame->ffrmTakeBruteForceMyDialog->btn1 : frame->ffrmTakeBruteForceMyDialog->btn2)->click();
        ASSERT_TRUE(WaitForTasks());
        // Either answer closes the dialog; they differ in what is stored.
        EXPECT_FALSE(frame->gplTakeBruteForce->isVisible());
        EXPECT_EQ(Bookings(later, suspended), confirm ? 1 : 0);
        // The success message is expected after "Sim" alone, since "Não" sends no booking that
        // could be answered.
        if (confirm) {
            EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("A aula foi registada."));
        }
        frame->AutoHideDialog();
    }

    // The class already over: both reasons, then a presence.
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, over), QStringLiteral("AddMember")));
    frame->btnAddMember->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NO_FATAL_FAILURE(PickInTheSearch(*frame, code));
    ASSERT_TRUE(frame->gplTakeBruteForce->isVisible());
    // Both reasons come in one message, the member's state first and the finished class second, so
    // the user answers a single question for the two.
    EXPECT_EQ(frame->ffrmTakeBruteForceMyDialog->MessageInfo(),
              QStringLiteral("Atenção! O cliente está suspenso: não pode ser inscrito em aulas. "
                             "A aula já terminou: o cliente só pode ser registado como presença."));
    frame->ffrmTakeBruteForceMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    // ForcedBookingText keeps the server's own words on success. With the default text the user
    // would not learn that a presence was recorded instead of a booking.
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("A presença foi registada."));
    EXPECT_EQ(Bookings(over, suspended), 1);
    ASSERT_TRUE(WaitForTasks());
    // The forced booking of a finished class arrives already confirmed, so the confirmed count
    // goes up without a separate click on the presence.
    EXPECT_EQ(frame->ViewModel()->adsData()->Row(RowOf(*frame, over))->ConfirmedCount(), 1) << "counted as present";
}

TEST_F(DailyClassesScreen, AGuestIsBookedByName) {
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Yoga"), .StartHour = 9, .Places = 4});
    auto frame = Open();
    ASSERT_TRUE(frame);
    const int row = RowOf(*frame, sch);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(ClickGridLink(*frame->grdData, row, QStringLiteral("AddMember")));
    // The same link as for members, but the other branch of the choice: it opens a small form for
    // the name instead of the member search.
    frame->btnAddGuest->click();
    ASSERT_TRUE(frame->pppAddGuest->isVisible());
    EXPECT_EQ(frame->lblGuestClass->text(), QStringLiteral("Aula: Yoga"));
    // This form has a date format of its own, with the month in words between hyphens. The label
    // of the day uses blanks and the booking question uses figures.
    EXPECT_EQ(frame->lblGuestDate->text(), QStringLiteral("05-janeiro-2026 às 09:00"));
    EXPECT_EQ(frame->lblGuestTrainer->text(), QStringLiteral("Prof.: Bruno Treinador"));
    // Without a name there is nothing to confirm. The button follows the text as it changes, so it
    // is checked again after the field is cleared.
    EXPECT_FALSE(frame->btnConfirmGuest->isEnabled());
    // 65 keys are typed and 60 characters stay: the limit works while typing and cuts the rest
    // without a message.
    QTest::keyClicks(frame->edtGuestName, QString(65, QLatin1Char('a')));
    EXPECT_EQ(frame->edtGuestName->text().size(), 60);
    frame->edtGuestName->clear();
    EXPECT_FALSE(frame->btnConfirmGuest->isEnabled());
    QTest::keyClicks(frame->edtGuestName, QStringLiteral("Rui Convidado"));
    ASSERT_TRUE(frame->btnConfirmGuest->isEnabled());
    frame->btnConfirmGuest->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("A aula foi registada."));
    // The schedule was made for this test and has this one booking, so its id is enough to find
    // the guest's row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT p.\"GuestName\" FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"SchClasId\" = ?"),
                     {sch})
                  .toString(),
              QStringLiteral("Rui Convidado"));
}

TEST_F(DailyClassesScreen, NotHeldMarksTheTickedClassNotTheCurrentOne) {
    // Two classes of the same modality on the same day: mixing them up would not show in the name,
    // so the checks go by the schedule id.
    const qint64 current = MakeSchedule({.Modality = QStringLiteral("Step"), .StartHour = 10});
    const qint64 ticked = MakeSchedule({.Modality = QStringLiteral("Step"), .StartHour = 11});
    auto frame = Open();
    ASSERT_TRUE(frame);
    // Both indexes stay valid through the ticks, as ticking does not reload the list. After the
    // mark is saved the row is looked up again.
    const int t = RowOf(*frame, ticked), c = RowOf(*frame, current);
    ASSERT_GE(t, 0);
    ASSERT_GE(c, 0);
    EXPECT_FALSE(frame->btnMore->isEnabled());
    Tick(*frame->grdData, t);
    EXPECT_EQ(frame->btnMore->text(), QStringLiteral("(1) Selecionados"));
    ASSERT_TRUE(frame->btnMore->isEnabled());
    // A second tick brings the count to two, which the rules treat like none. Ticking the same row
    // again at the next step takes it off and leaves the 11:00 class as the one ticked.
    Tick(*frame->grdData, c);
    EXPECT_EQ(frame->btnMore->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(frame->btnMore->isEnabled());
    Tick(*frame->grdData, c);
    // Makes the unticked class the current one, so that ticked and current differ when the mark is
    // made. If the screen went by the current row, the 10:00 class would get the daily class.
    frame->grdData->SelectSourceRow(c);
    frame->btnMore->click();
    ASSERT_TRUE(frame->pppMore->isVisible());
    frame->lbiNotHeld->click();
    ASSERT_TRUE(frame->gplCreateEmptyDaicla->isVisible());
    frame->ffrmCreateEmptyDaiclaMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    // Marking a class as not held makes its daily class for that day. The ticked schedule must
    // have one now and the current schedule none.
    EXPECT_GT(Id(QStringLiteral("SELECT COUNT(*) FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {ticked}), 0);
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {current}), 0);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_GT(frame->ViewModel()->adsData()->Row(RowOf(*frame, ticked))->DaiClaId(), 0) << "reloaded";

    // A second mark is refused with the server's words.
    Tick(*frame->grdData, RowOf(*frame, ticked));
    frame->btnMore->click();
    frame->lbiNotHeld->click();
    frame->ffrmCreateEmptyDaiclaMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    // The daily class exists since the first mark, so the server refuses a second one and its
    // words are shown as they come.
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("A aula deste dia já existe."));
}

TEST_F(DailyClassesScreen, TheDateMovesByADayAndReloads) {
    auto frame = Open();
    ASSERT_TRUE(frame);
    // Open() has set 5 January, which is the starting point for the moves below.
    EXPECT_EQ(frame->lblClassDate->text(), QStringLiteral("05 janeiro 2026"));
    frame->btnBack->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame->ClassDate(), QDate(2026, 1, 4));
    EXPECT_EQ(frame->lblClassDate->text(), QStringLiteral("04 janeiro 2026"));
    // The title has to follow the reloaded list, whatever number of classes the Sunday has.
    EXPECT_EQ(frame->lblTitle->text(), QStringLiteral("%1 Horários | Todos").arg(frame->ViewModel()->adsData()->RowCount()));
    // Two clicks without a wait between them take the date from the 4th to the 6th. The date
    // therefore has to move at the click itself and must not be set back when the load of the 5th
    // ends.
    frame->btnForward->click();
    frame->btnForward->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame->ClassDate(), QDate(2026, 1, 6));
}

TEST_F(DailyClassesScreen, PermissionsGateTheTrainerFilterAndTheAddLink) {
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Cycling"), .StartHour = 12});
    // The denied rights are set before the screen is built, because the trainer filter is checked
    // right after opening.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#715;#717;"));
    auto frame = Open();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->ffrmSmallSearchTrainer->isEnabled());
    EXPECT_EQ(frame->ViewModel()->GetFilterTrainerId(), TDailyVM::kAll) << "not a trainer: every trainer";
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, sch), QStringLiteral("AddMember")));
    // The refusal comes at the click on the link, before the choice between member and guest, so
    // the user does not fill in something that would be turned down later.
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_FALSE(frame->gplChooseMemberType->isVisible());
}

// A class held before a member joined its class group: the day's
// "Inscritos" and its "LISTA DE INSCRITOS" are that day's (the booking made
// then), and the member enrolled later counts from her own day on.
TEST_F(DailyClassesScreen, JourneyAPastClassCountsWhoWasEnrolledThatDay) {
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Ciclismo"), .StartHour = 7, .Places = 10});
    const qint64 booked = Member(4), later = Member(5);
    auto frame = Open();
    ASSERT_TRUE(frame);
    frame->resize(1366, 768);
    // Seven days on either side of 5 January, so the same weekly schedule is listed on both dates.
    const QDate held(2025, 12, 29), next(2026, 1, 12);  // Mondays before and after the demo's day
    frame->SetClassDate(held);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GE(RowOf(*frame, sch), 0);

    // The presence of that day, booked by the desk after its question.
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, sch), QStringLiteral("AddMember")));
    frame->btnAddMember->click();
    frame->MemberPicked(booked);
    ASSERT_TRUE(WaitForTasks());
    // The date lies before the present day, so the class is over and the desk is asked first. If
    // the dialog is missing, the popup text in the failure shows what was answered instead.
    ASSERT_TRUE(frame->gplTakeBruteForce->isVisible()) << PopupText(*frame, TPopup::Info).toStdString();
    frame->ffrmTakeBruteForceMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    // Bookings() looks at all dates of the schedule, so this 1 is the presence of 29 December and
    // nothing else.
    EXPECT_EQ(Bookings(sch, booked), 1);
    frame->AutoHideDialog();

    // Another member joins the class group today.
    const auto enrolled = TDBClientSchCEnt().SubscribeScheduleClass(qint32(later), qint32(sch));
    ASSERT_TRUE(enrolled && enrolled->Success()) << (enrolled ? enrolled->MessageX().toStdString() : std::string());

    // Moves the screen to a day, waits for its load and reads the count. A class that is not
    // listed gives -1, which cannot be mistaken for a class with nobody in it.
    const auto enrolledOn = [&](const QDate& aDay) {
        frame->SetClassDate(aDay);
        EXPECT_TRUE(WaitForTasks());
        const int row = RowOf(*frame, sch);
        return row < 0 ? -1 : frame->ViewModel()->adsData()->Row(row)->SubscriberCount();
    };
    // The 1 is the newly enrolled member. The other one has a booking for 29 December alone and
    // does not count here.
    EXPECT_EQ(enrolledOn(next), 1) << "her place from her day on";
    // Going back, the 1 is the member booked that day. Counting today's enrolments for past days
    // as well would give 2.
    EXPECT_EQ(enrolledOn(held), 1) << "not in the class held before";
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, sch), QStringLiteral("IdLink")));
    ASSERT_TRUE(frame->gplPresences->isVisible());
    ASSERT_NE(frame->PresencesFrame(), nullptr);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame->PresencesFrame()->lblTitle->text(), QStringLiteral("1 Inscritos")) << "the figure and the list agree";
}

// The class group's members hold their places every week: the day's
// "Inscritos" and its "LISTA DE INSCRITOS" are one set, the group's members
// listed (named with their group) before they have a booking; a presence
// marked on such a row books that member once, and a removal books then
// cancels that day, the figure following the list each time.
TEST_F(DailyClassesScreen, JourneyTheGroupsMembersAreCountedAndListed) {
    const qint64 sch = MakeSchedule({.Modality = QStringLiteral("Step"), .StartHour = 17, .Places = 10});
    // Ties the schedule to a group that has a name, because the list shows that name beside its
    // members. This happens before the screen opens, so the first load already sees it.
    Exec(QStringLiteral("UPDATE main.\"SchClas\" SET \"ClassDtId\" = (SELECT \"Id\" FROM \"ClassDt\" WHERE \"Description\" = 'Turma Juvenil' LIMIT 1) "
                        "WHERE \"Id\" = ?"),
         {sch});
    // Three roles: one member of the group who comes, one who is taken off, and one from outside
    // the group who books.
    const qint64 present = Member(6), away = Member(7), booked = Member(8);
    for (const qint64 m : {present, away}) {
        const auto enrolled = TDBClientSchCEnt().SubscribeScheduleClass(qint32(m), qint32(sch));
        ASSERT_TRUE(enrolled && enrolled->Success()) << (enrolled ? enrolled->MessageX().toStdString() : std::string());
    }
    auto frame = Open();
    ASSERT_TRUE(frame);
    frame->resize(1366, 768);
    // Waits for the pending load before reading, so it can be called right after an action. A
    // class that is missing gives -1.
    const auto inscritos = [&] {
        EXPECT_TRUE(WaitForTasks());
        const int row = RowOf(*frame, sch);
        return row < 0 ? -1 : frame->ViewModel()->adsData()->Row(row)->SubscriberCount();
    };
    // No booking exists yet: the two come from the enrolments alone.
    EXPECT_EQ(inscritos(), 2) << "the group's places";

    // A member outside the group books the class (its daily class is made).
    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, sch), QStringLiteral("AddMember")));
    frame->btnAddMember->click();
    frame->MemberPicked(booked);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*frame, TPopup::Info), QStringLiteral("A aula foi registada."));
    frame->AutoHideDialog();
    // Two enrolled members and one booking from outside the group make three.
    EXPECT_EQ(inscritos(), 3);

    ASSERT_TRUE(ClickGridLink(*frame->grdData, RowOf(*frame, sch), QStringLiteral("IdLink")));
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(frame->gplPresences->isVisible());
    TFrameTrainerDailyClassesPresences* list = frame->PresencesFrame();
    ASSERT_NE(list, nullptr);
    // Looks for the person and not for the booking, because a group member without a booking has a
    // row but no booking id yet.
    const auto rowOf = [&](qint64 aEntity) {
        auto* m = list->ViewModel()->adsData();
        for (int r = 0; r < m->RowCount(); ++r)
            if (m->Row(r)->EntityId() == aEntity) return r;
        return -1;
    };
    // Needs a listed member, since rowOf() would otherwise pass -1 on as the row. The checks below
    // make sure of that before it is used.
    const auto nameCell = [&](qint64 aEntity) {
        return list->ViewModel()->adsData()->Value(rowOf(aEntity), TPresencesModel::FieldOf(QStringLiteral("NameDesc"))).toString();
    };
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("3 Inscritos")) << "the figure and the list agree";
    ASSERT_GE(rowOf(present), 0) << "a group member without a booking is listed";
    ASSERT_GE(rowOf(away), 0);
    ASSERT_GE(rowOf(booked), 0);
    EXPECT_TRUE(nameCell(present).contains(QStringLiteral("(Turma Juvenil)"))) << nameCell(present).toStdString();
    EXPECT_FALSE(nameCell(booked).contains(QStringLiteral("Turma")));
    // Listing the member has not stored anything: the row stands for the enrolment until somebody
    // acts on it.
    EXPECT_EQ(Bookings(sch, present), 0);

    // Presence on the group's row: one booking of that day, confirmed by the staff.
    ASSERT_TRUE(ClickGridLink(*list->grdData, rowOf(present), QStringLiteral("ConfirmedTag")));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Bookings(sch, present), 1);
    ASSERT_GE(rowOf(present), 0);
    // The pointer is taken after the wait, because the list has been reloaded and the row now
    // stands for the stored booking.
    const TDaiClaPView* now = list->ViewModel()->adsData()->Row(rowOf(present));
    EXPECT_GT(now->Id(), 0) << "the row is the booking now";
    EXPECT_TRUE(TViewModelTrainerDailyClassesPresences::IsStaffConfirmed(now->ConfirmedTicket()));
    // The row and the database are checked separately, so a confirmation that existed on the
    // screen alone would fail here.
    EXPECT_EQ(Id(QStringLiteral("SELECT \"ConfirmedTicket\" FROM \"DaiClaP\" WHERE \"Id\" = ?"), {now->Id()}), 2);
    // The booking takes over the place held through the enrolment. Counting both would give 4.
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("3 Inscritos")) << "booked, still one place";
    EXPECT_EQ(inscritos(), 3);

    // Removal on the group's row: that day's place given up, through a booking cancelled.
    ASSERT_TRUE(ClickGridLink(*list->grdData, rowOf(away), QStringLiteral("RemoveMember")));
    ASSERT_TRUE(list->pppCancelBruteForce->isVisible());
    list->ffrmCancelBruteForceMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*list, TPopup::Info), QStringLiteral("A aula foi desmarcada."));
    EXPECT_EQ(Bookings(sch, away), 0);
    // The cancelled booking must remain in the database: it records that the member, although
    // enrolled, gave up the place on this day.
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"SchClasId\" = ? "
                                "AND p.\"EntityId\" = ? AND p.\"Canceled\" = 1"),
                 {sch, away}),
              1);
    EXPECT_EQ(rowOf(away), -1);
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("2 Inscritos"));
    // Three less the one removed: the title of the list and the figure in the grid behind it have
    // to agree again.
    EXPECT_EQ(inscritos(), 2) << "the day's list follows";
}

}  // namespace
