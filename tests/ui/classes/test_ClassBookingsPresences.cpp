// The participants of a daily class: the cells, the ids each list action
// sends (guests left out of blocks), empty actions, confirmations, the
// removal of a booking, messages, and the owner told after each change.

#include "ClassBookingsTestSupport.h"
#include "../SmallSendPanel.h"

#include "DB.Client.ClassTicket.h"
#include "DB.Schema.Views.h"
#include "Frame.SendMailing.h"
#include "Frame.TrainerDailyClasses.Presences.h"
#include "Sys.Response.Test.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"

#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"

#include <QAbstractItemModelTester>
#include <QPushButton>

namespace {

using namespace ClassBookingsTest;
using TPresVM = TViewModelTrainerDailyClassesPresences;

// The ticket value reads as two parts: 1 is the member's confirmation and 2 the staff's, so 0 and
// 1 show as not confirmed while 2 and 3 (1 + 2) show as confirmed. A nine-digit phone gets the
// normal colour and a two-digit one gets red. ParticipantText and RemovalQuestion give plain text
// with the guest's "<" as typed; only NameCell escapes it, because only its result is markup.
TEST(PresencesRules, CellsShowTheConfirmationThePhoneAndTheGuest) {
    EXPECT_TRUE(TPresVM::ConfirmedCell(0).contains(QStringLiteral("\"NotConfirmed\"")));
    EXPECT_TRUE(TPresVM::ConfirmedCell(1).contains(QStringLiteral("\"NotConfirmed\""))) << "confirmed by the member alone";
    EXPECT_TRUE(TPresVM::ConfirmedCell(2).contains(QStringLiteral("\"Confirmed\"")));
    EXPECT_TRUE(TPresVM::ConfirmedCell(3).contains(QStringLiteral("\"Confirmed\"")));
    EXPECT_TRUE(TPresVM::CellPhoneCell(QStringLiteral("912345678")).contains(QStringLiteral("#232b31")));
    EXPECT_TRUE(TPresVM::CellPhoneCell(QStringLiteral("12")).contains(QStringLiteral("#FF0000")));
    TDaiClaPView guest;
    // This id marks a row as a guest; the guest's own name is then joined to the row's name with "
    // - ".
    guest.SetEntityId(-8888888);
    guest.SetGuestName(QStringLiteral("Rui <convidado>"));
    guest.SetName(QStringLiteral("Convidado"));
    EXPECT_EQ(TPresVM::ParticipantText(&guest), QStringLiteral("Convidado - Rui <convidado>"));
    EXPECT_EQ(TPresVM::RemovalQuestion(&guest), QStringLiteral("Marcação registada para Convidado - Rui <convidado> será removida. Deseja continuar?"));
    EXPECT_TRUE(TPresVM::NameCell(&guest).contains(QStringLiteral("Rui &lt;convidado&gt;"))) << "escaped in the markup";
    EXPECT_TRUE(TPresVM::NameCell(&guest).contains(QStringLiteral("\"NoPhoto\"")));
}

// Each test starts from one class with three live bookings in known states: A at 1 (member
// confirmed), B at 2 (staff confirmed) and the guest Rui at 0. The expected ids, counts and ticket
// values below all follow from this start.
class PresencesScreen : public TBookingsStandIn {
protected:
    // The order matters: the bookings create the daily class, so its id can be read only after
    // them, and the confirmations are set before the frame is built so that its first load already
    // shows them. The final wait lets that load end before a test reads the model.
    void SetUp() override {
        TBookingsStandIn::SetUp();
        Sch = MakeSchedule({.Modality = QStringLiteral("Pilates"), .StartHour = 17, .Places = 10});
        A = Member(0);
        B = Member(1);
        TDBClientClassTicket tickets;
        // A Monday at 17:00, the same hour as the schedule's StartHour.
        const TDateTime when = TDateTime::EncodeDateTime(2026, 1, 5, 17, 0);
        // Forced: a block left by another test does not stop them.
        ASSERT_TRUE(tickets.TakeBruteForce2(qint32(A), qint32(Sch), when)->Success());
        ASSERT_TRUE(tickets.TakeBruteForce2(qint32(B), qint32(Sch), when)->Success());
        ASSERT_TRUE(tickets.TakeTicketGuest(qint32(Sch), when, QStringLiteral("Rui"))->Success());
        // All three bookings share one start, so the schedule has a single daily class and its id
        // alone finds it.
        Daily = Id(QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE \"SchClasId\" = ?"), {Sch});
        // A confirmed by the member, B by the staff.
        Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = 1 WHERE \"DaiClaId\" = ? AND \"EntityId\" = ?"), {Daily, A});
        Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = 2 WHERE \"DaiClaId\" = ? AND \"EntityId\" = ?"), {Daily, B});
        // The owner is replaced by a counter, so a test can tell how often a change was reported.
        // The callback captures the fixture, which must therefore outlive the frame.
        Frame = std::make_unique<TFrameTrainerDailyClassesPresences>(nullptr, Daily, [this] { ++OwnerRefreshed; }, [](int) {});
        Frame->resize(1000, 600);
        Frame->show();
        ASSERT_TRUE(WaitForTasks());
    }
    void TearDown() override {
        Frame.reset();
        TSysVarSettingsVantor::GetInstance().SetEnableBrevo(false);
        TBookingsStandIn::TearDown();
    }
    // Gives the first matching row or -1. Guests share one id, so with several of them only the
    // first is found. Rows can move or go on a reload, so look the row up again after one.
    int RowOfEntity(qint64 aEntity) const {
        auto* m = Frame->ViewModel()->adsData();
        for (int r = 0; r < m->RowCount(); ++r)
            if (m->Row(r)->EntityId() == aEntity) return r;
        return -1;
    }
    // Every row is written, not just the named ones, so ticks left from an earlier step are
    // cleared. The model is changed directly, without a click, which is why the grid's signal has
    // to be sent by hand afterwards.
    void TickOnly(const QList<qint64>& aEntities) {
        auto* m = Frame->ViewModel()->adsData();
        for (int r = 0; r < m->RowCount(); ++r) m->SetChecked(r, 0, aEntities.contains(m->Row(r)->EntityId()));
        emit Frame->grdData->CheckChanged();  // as the grid says after a tick
    }
    // Reads the stored value and not the screen, so it shows what really reached the server. It
    // takes the real entity id of the booking; the list's guest id would not match here.
    qint64 Ticket(qint64 aEntity) const {
        return Id(QStringLiteral("SELECT \"ConfirmedTicket\" FROM \"DaiClaP\" WHERE \"DaiClaId\" = ? AND \"EntityId\" = ? AND \"Canceled\" = 0"),
                  {Daily, aEntity});
    }
    qint64 Sch = 0, A = 0, B = 0, Daily = 0;
    int OwnerRefreshed = 0;
    std::unique_ptr<TFrameTrainerDailyClassesPresences> Frame;
};

TEST_F(PresencesScreen, ListsMembersAndGuestsAndSendsTheIdsOfEachAction) {
    // Checks the model's consistency from here on, through every tick and reset in this test, and
    // Fatal mode stops the run at the first broken rule.
    QAbstractItemModelTester tester(Frame->ViewModel()->adsData(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Frame->lblTitle->text(), QStringLiteral("3 Inscritos"));
    const int guest = RowOfEntity(-8888888);
    ASSERT_GE(guest, 0);
    auto* m = Frame->ViewModel()->adsData();
    EXPECT_TRUE(m->Value(guest, TPresencesModel::FieldOf(QStringLiteral("NameDesc"))).toString().contains(QStringLiteral("Convidado - Rui")));
    EXPECT_TRUE(m->Value(RowOfEntity(A), TPresencesModel::FieldOf(QStringLiteral("ConfirmedTag"))).toString().contains(QStringLiteral("NotConfirmed")));

    // The header's box ticks every row, then clears them.
    Frame->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(Frame->ViewModel()->GetCountSelected(), 3);
    EXPECT_EQ(Frame->btnMore->text(), QStringLiteral("(3) Selecionados"));
    // Booking ids differ from entity ids: the two confirmation actions send the first kind, the
    // block sends the second.
    const qint64 bookingA = m->Row(RowOfEntity(A))->Id(), bookingB = m->Row(RowOfEntity(B))->Id(), bookingGuest = m->Row(guest)->Id();
    auto sorted = [](QList<qint64> l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    // Confirming takes the ticked rows the staff has not confirmed yet: A at 1 and the guest at 0,
    // but not B, already at 2. Both sides are sorted because the order of the ids is not part of
    // the rule.
    EXPECT_EQ(sorted(Frame->ViewModel()->IdsFor(TPresencesAction::ConfirmPresences)), sorted({bookingA, bookingGuest}));
    // Only a staff confirmation can be removed, so A's own confirmation leaves her out.
    EXPECT_EQ(Frame->ViewModel()->IdsFor(TPresencesAction::RemoveConfirmation), QList<qint64>{bookingB});
    EXPECT_EQ(sorted(Frame->ViewModel()->IdsFor(TPresencesAction::BlockBookings)), sorted({A, B})) << "guests have nothing to block";
    // With every row ticked, the same call clears them all, and without a ticked row the actions
    // button is disabled.
    Frame->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(Frame->ViewModel()->GetCountSelected(), 0);
    EXPECT_FALSE(Frame->btnMore->isEnabled());
}

// The name joins the photo's id and its version down to the second: 57 and 3 November 2025 09:30
// give "57_2025.11.03.09.30.00". A new version therefore means a new name. An empty name stands
// for no photo to show.
TEST(PresencesRules, APhotoIsNamedByItsIdAndVersionUnlessThereIsNoneOrTheDemoHidesIt) {
    const TDateTime version = TDateTime::EncodeDateTime(2025, 11, 3, 9, 30);
    struct TCase {
        const char* Name;
        qint64 PhotoId;
        bool Demo;
        bool Guest;
        QString Want;
    };
    const TCase cases[] = {
        {"a photo", 57, false, false, QStringLiteral("57_2025.11.03.09.30.00")},
        {"no photo", 0, false, false, QString()},
        {"demo mode", 57, true, false, QString()},
        {"a guest (the guests' party's photo)", 57, false, true, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDaiClaPView row;
        row.SetName(QStringLiteral("Ana"));
        // The guest row still gets photo id 57 below, which proves that being a guest decides and
        // not a missing id.
        if (c.Guest) row.SetEntityId(TPresVM::kGuestEntityId);
        row.SetPhotoId(c.PhotoId);
        row.SetPhotoRV(version);
        EXPECT_EQ(TPresVM::PhotoName(&row, c.Demo), c.Want);
    }
    // The picture's name is passed in here, and NameCell puts it in the markup as the image source
    // unchanged.
    TDaiClaPView row;
    EXPECT_TRUE(TPresVM::NameCell(&row, QStringLiteral("57_2025.11.03.09.30.00")).contains(QStringLiteral("src=\"57_2025.11.03.09.30.00\"")));
}

// The members' photos (from the photo cache, else the server) show round;
// a member without one, a guest and every row in demo mode show "NoPhoto".
TEST_F(PresencesScreen, MembersWithAPhotoShowItRoundAndTheRestTheNoPhotoPicture) {
    auto* m = Frame->ViewModel()->adsData();
    const int name = TPresencesModel::FieldOf(QStringLiteral("NameDesc"));
    const int photoName = TPresencesModel::FieldOf(QStringLiteral("PhotoName"));
    int withPhoto = 0;
    for (int r = 0; r < m->RowCount(); ++r) {
        const TDaiClaPView* row = m->Row(r);
        SCOPED_TRACE(row->Name().toStdString());
        // Guests count as 0 without a query, and COALESCE turns a null photo into 0, so the one
        // test below covers every row that must show "NoPhoto".
        const qint64 stored = TPresVM::IsGuest(row) ? 0 : Id(QStringLiteral("SELECT COALESCE(\"PhotoId\", 0) FROM \"Member\" WHERE \"Id\" = ?"), {row->EntityId()});
        const QString cell = m->Value(r, name).toString();
        if (stored == 0) {
            EXPECT_TRUE(cell.contains(QStringLiteral("\"NoPhoto\"")));
            continue;
        }
        ++withPhoto;
        const QString picture = m->Value(r, photoName).toString();
        // Only the id and the underscore are compared, since the photo's version is not read here.
        ASSERT_TRUE(picture.startsWith(QString::number(stored) + QLatin1Char('_')));
        EXPECT_TRUE(cell.contains(QStringLiteral("src=\"%1\"").arg(picture)));
        // The cell carries just a name, which the grid resolves to the image, so the picture must
        // be registered under exactly the name in the markup.
        const QImage round = TDataGrid::Picture(picture);
        ASSERT_EQ(round.size(), QSize(TPresVM::PhotoSide, TPresVM::PhotoSide));
        EXPECT_EQ(qAlpha(round.pixel(0, 0)), 0) << "the corners are outside the circle";
        EXPECT_EQ(qAlpha(round.pixel(TPresVM::PhotoSide / 2, TPresVM::PhotoSide / 2)), 255);
    }
    // Without this the loop could pass having met no photo at all.
    ASSERT_GT(withPhoto, 0) << "the demo's first members have photos";

    // No reload follows, so the cells must read the demo setting each time they are asked. The
    // loop uses EXPECT, so the shared setting is put back even when a row fails.
    TSysVarSettingsVantor::GetInstance().SetDemoMode(true);
    for (int r = 0; r < m->RowCount(); ++r) EXPECT_TRUE(m->Value(r, name).toString().contains(QStringLiteral("\"NoPhoto\"")));
    TSysVarSettingsVantor::GetInstance().SetDemoMode(false);
}

TEST_F(PresencesScreen, EmptyActionsAskNothingAndOnlyTheRemovalReloads) {
    // The two halves differ on purpose: confirming with nothing to confirm leaves the owner alone,
    // while removing with nothing to remove still counts as one change.
    TickOnly({B});  // staff-confirmed only: nothing to confirm
    Frame->btnMore->click();
    Frame->lbiConfirmPresences->click();
    // Waits although nothing should happen, so that a late reload would still be counted.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(Frame->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(OwnerRefreshed, 0);
    EXPECT_EQ(Ticket(B), 2);

    TickOnly({A});  // member-confirmed only: no staff confirmation to remove
    Frame->btnMore->click();
    Frame->lbiRemoveConfirmation->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(Frame->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(OwnerRefreshed, 1) << "counts as done: the list and the owner reload";
    EXPECT_EQ(Ticket(A), 1);
}

TEST_F(PresencesScreen, ConfirmingMovesTheTickedAndRefreshesTheOwner) {
    Frame->grdData->Header()->ToggleAll(0);
    Frame->btnMore->click();
    Frame->lbiConfirmPresences->click();
    ASSERT_TRUE(WaitForTasks());
    // Confirming adds the staff's 2 to what is stored: A goes from 1 to 3, the guest from 0 to 2,
    // and B stays at 2.
    EXPECT_EQ(Ticket(A), 3);
    EXPECT_EQ(Ticket(B), 2);
    // The booking stores the guests' real entity, found by its Guid; the negative id appears only
    // in the list.
    EXPECT_EQ(Ticket(Id(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Guid\" = '{VANTOR-CLASS-GUEST}'"))), 2);
    EXPECT_EQ(OwnerRefreshed, 1);
    EXPECT_EQ(Frame->ViewModel()->GetCountSelected(), 0) << "a fresh list";

    // The reload dropped the ticks, so A must be ticked again. Removing takes off the staff's 2
    // and leaves her own 1.
    TickOnly({A});
    Frame->btnMore->click();
    Frame->lbiRemoveConfirmation->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Ticket(A), 1);
    EXPECT_EQ(OwnerRefreshed, 2);
}

TEST_F(PresencesScreen, BlockingSendsTheMembersOnlyAndKeepsTheList) {
    // Counted first and compared as a difference, since other tests may have left blocks. Three
    // rows are ticked but only A and B add one.
    const qint64 before = Id(QStringLiteral("SELECT COUNT(*) FROM \"NotSchC\""));
    Frame->grdData->Header()->ToggleAll(0);
    Frame->btnMore->click();
    Frame->lbiBlockBookings->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM \"NotSchC\"")), before + 2);
    EXPECT_EQ(OwnerRefreshed, 0);

    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#719;"));
    Frame->grdData->Header()->ToggleAll(0);
    Frame->btnMore->click();
    Frame->lbiBlockBookings->click();
    // Read straight after the click without waiting for tasks, so the refusal has to come from the
    // screen itself.
    EXPECT_EQ(PopupText(*Frame, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
}

TEST_F(PresencesScreen, RemovingABookingNamesTheGuestAndReloads) {
    const int guest = RowOfEntity(-8888888);
    // The permission is checked before the question: while it is denied, the link brings the
    // refusal and the dialog stays closed.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#718;"));
    ASSERT_TRUE(ClickGridLink(*Frame->grdData, guest, QStringLiteral("RemoveMember")));
    EXPECT_EQ(PopupText(*Frame, TPopup::Info), QStringLiteral("Utilizador sem permissões para esta operação."));
    EXPECT_FALSE(Frame->pppCancelBruteForce->isVisible());
    Frame->AutoHideDialog();
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());

    ASSERT_TRUE(ClickGridLink(*Frame->grdData, guest, QStringLiteral("RemoveMember")));
    ASSERT_TRUE(Frame->pppCancelBruteForce->isVisible());
    EXPECT_EQ(Frame->ffrmCancelBruteForceMyDialog->MessageInfo(), QStringLiteral("Marcação registada para Convidado - Rui será removida. Deseja continuar?"));
    // The booking goes only after this answer; the reload then drops the guest, and the title
    // falls from 3 to 2.
    Frame->ffrmCancelBruteForceMyDialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*Frame, TPopup::Info), QStringLiteral("A aula foi desmarcada."));
    EXPECT_EQ(Frame->lblTitle->text(), QStringLiteral("2 Inscritos"));
    EXPECT_EQ(RowOfEntity(-8888888), -1);
    EXPECT_EQ(OwnerRefreshed, 1);
}

TEST_F(PresencesScreen, MessagesGoToTheTickedParticipants) {
    TSmallSendPanelScope smallPanel;  // it keeps what the host handed over
    TickOnly({A, B});
    Frame->btnMore->click();
    Frame->lbiEmailMarketing->click();
    EXPECT_EQ(PopupText(*Frame, TPopup::Info), QStringLiteral("Brevemente disponível!"));
    EXPECT_FALSE(Frame->gplSendMailing->isVisible());
    Frame->AutoHideDialog();

    // The ticks survive the first message, so the SMS goes to the same two members without ticking
    // them again.
    Frame->btnMore->click();
    Frame->lbiSendSms->click();
    ASSERT_TRUE(Frame->gplSendMailing->isVisible());
    ASSERT_NE(Frame->SendMailingPanel(), nullptr);
    auto* panel = dynamic_cast<TSendMailingPanel*>(Frame->SendMailingPanel());
    if (panel) {
        EXPECT_EQ(panel->MailingType(), int(smtSms));
        EXPECT_EQ(panel->Recipients().size(), 2);
    }
}

}  // namespace
