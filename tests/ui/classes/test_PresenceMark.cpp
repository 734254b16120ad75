// The presence mark of a participant answers its click, in the list the
// program opens ("Lista de Horários", a class's participants): the grey "?"
// confirms that one presence, the staff's check takes it back; nothing
// needs ticking first.

#include "ClassBookingsTestSupport.h"

#include "DB.Client.ClassTicket.h"
#include "DB.Schema.Views.h"
#include "Frame.TrainerDailyClasses.Presences.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "ViewModel.TrainerDailyClasses.Presences.h"
#include "ViewModel.TrainerDailyClasses.Search.h"

namespace {

using namespace ClassBookingsTest;
using TPresVM = TViewModelTrainerDailyClassesPresences;

TEST(PresenceMark, TheQuestionMarkConfirmsAndTheStaffsCheckTakesItBack) {
    struct TCase {
        qint64 ConfirmedTicket;
        const char* Picture;
        TPresencesAction Click;
    };
    // The ticket decides both the picture and what a click does, so the two are checked together.
    // The member's own confirmation, 1, still shows the question mark and still leaves the staff
    // something to confirm.
    const TCase cases[] = {
        {0, "NotConfirmed", TPresencesAction::ConfirmPresences},     // nobody
        {1, "NotConfirmed", TPresencesAction::ConfirmPresences},     // the member alone
        {2, "Confirmed", TPresencesAction::RemoveConfirmation},      // the staff
        {3, "Confirmed", TPresencesAction::RemoveConfirmation},      // both
    };
    for (const TCase& c : cases) {
        // The picture's name is looked for with its quotes, because Confirmed alone would also be
        // found inside NotConfirmed.
        const QString cell = TPresVM::ConfirmedCell(c.ConfirmedTicket);
        EXPECT_TRUE(cell.contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.Picture)))) << c.ConfirmedTicket;
        EXPECT_FALSE(cell.contains(QStringLiteral("href=\"\""))) << "a link the grid reports: " << cell.toStdString();
        EXPECT_EQ(TPresVM::ConfirmationClick(c.ConfirmedTicket), c.Click) << c.ConfirmedTicket;
    }
}

class PresenceMarkScreen : public TBookingsStandIn {
protected:
    // Running tasks may still answer to the frame, so they are waited for before it is destroyed,
    // and the frame goes before the base class takes down what it works on.
    void TearDown() override {
        if (FFrame) {
            EXPECT_TRUE(WaitForTasks());
            FFrame.reset();
        }
        TBookingsStandIn::TearDown();
    }
    // Monday's pilates at 9:00 of the demo's timetable with two participants
    // booked, its participants open.
    TFrameTrainerDailyClassesPresences* OpenMondayPilates() {
        // Weekday 2 is Monday. Ordering by id with a limit of 1 picks the same schedule on each
        // run, even if several match.
        FSchedule = Id(QStringLiteral("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"ClassX\" x ON x.\"Id\" = s.\"ClassXId\" WHERE x.\"Description\" = "
                                      "'Pilates' AND s.\"DayWkId\" = 2 AND s.\"TrainerId\" = ? ORDER BY s.\"Id\" LIMIT 1"),
                       {Trainer()});
        EXPECT_GT(FSchedule, 0);
        // Two participants: one confirmed by the member alone, one by the staff.
        TDBClientClassTicket tickets;
        // 5 January 2026 is a Monday, so the date agrees with the weekday asked for above.
        const TDateTime when = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
        EXPECT_TRUE(tickets.TakeBruteForce2(qint32(Member(0)), qint32(FSchedule), when)->Success());
        EXPECT_TRUE(tickets.TakeBruteForce2(qint32(Member(1)), qint32(FSchedule), when)->Success());
        // Looked up after the bookings, by schedule and start; the start is compared as the number
        // that Ms() gives.
        const qint64 daily = Id(QStringLiteral("SELECT \"Id\" FROM \"DaiCla\" WHERE \"SchClasId\" = ? AND \"ClassStart\" = ?"), {FSchedule, when.Ms()});
        // The tickets are written straight to the table before the frame is made, so its first
        // read already finds one participant of each kind.
        Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = 1 WHERE \"DaiClaId\" = ? AND \"EntityId\" = ?"), {daily, Member(0)});
        Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"ConfirmedTicket\" = 2 WHERE \"DaiClaId\" = ? AND \"EntityId\" = ?"), {daily, Member(1)});

        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameTrainerDailyClassesSearch"));
        EXPECT_NE(entry, nullptr);
        // The ASSERT macros only work in functions that return nothing, so a failed check here
        // must leave by hand; the caller asserts that the result is not null.
        if (!entry) return nullptr;
        TScreenHost host;
        host.FrameShortcut = [](TDBObject*) {};
        // The frame is found by its registered name, which is what the cast relies on. FFrame owns
        // it from here on.
        FFrame.reset(static_cast<TFrameTrainerDailyClassesSearch*>(entry->Make(host, TScreenArgs())));
        FFrame->resize(1366, 768);
        FFrame->show();
        EXPECT_TRUE(WaitForTasks());
        // The first load is waited for before the date changes, and the second before the rows are
        // read, so the rows searched belong to this day.
        FFrame->SetClassDate(QDate(2026, 1, 5));
        EXPECT_TRUE(WaitForTasks());
        auto* rows = FFrame->ViewModel()->adsData();
        int row = -1;
        // Found by its schedule id, since the place of the class in the day's list is not fixed.
        for (int r = 0; r < rows->RowCount(); ++r)
            if (rows->Row(r)->SchClasId() == FSchedule) row = r;
        EXPECT_GE(row, 0) << "the class is in the day's list";
        if (row < 0) return nullptr;
        EXPECT_TRUE(ClickGridLink(*FFrame->grdData, row, QStringLiteral("IdLink")));
        EXPECT_TRUE(WaitForTasks());
        EXPECT_NE(FFrame->PresencesFrame(), nullptr);
        EXPECT_TRUE(FFrame->gplPresences->isVisible());
        return FFrame->PresencesFrame();
    }
    // Gives the row that shows a booking now, or -1 when none does. Ask again after each reload
    // instead of keeping an old row number.
    static int RowOfBooking(TFrameTrainerDailyClassesPresences& aList, qint64 aBooking) {
        auto* m = aList.ViewModel()->adsData();
        for (int r = 0; r < m->RowCount(); ++r)
            if (m->Row(r)->Id() == aBooking) return r;
        return -1;
    }
    // Reads the stored ticket, so a check on it proves that the click was saved and not merely
    // drawn.
    static qint64 Confirmation(qint64 aBooking) {
        return Id(QStringLiteral("SELECT \"ConfirmedTicket\" FROM \"DaiClaP\" WHERE \"Id\" = ?"), {aBooking});
    }

    // Kept by the fixture because OpenMondayPilates returns a pointer into this frame, which must
    // stay valid until TearDown.
    std::unique_ptr<TFrameTrainerDailyClassesSearch> FFrame;
    qint64 FSchedule = 0;
};

TEST_F(PresenceMarkScreen, AClickOnTheQuestionMarkConfirmsThatPresenceAlone) {
    TFrameTrainerDailyClassesPresences* list = OpenMondayPilates();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitForTasks());
    // A participant not confirmed by the staff, and one who is.
    qint64 open = 0, done = 0;
    auto* m = list->ViewModel()->adsData();
    for (int r = 0; r < m->RowCount(); ++r) {
        if (TPresVM::HoldsPlace(m->Row(r))) continue;  // the class group's places: no booking yet
        // The first row of each kind is kept: once open or done holds an id, later rows leave it
        // alone.
        if (!TPresVM::IsStaffConfirmed(m->Row(r)->ConfirmedTicket())) open = open ? open : m->Row(r)->Id();
        else done = done ? done : m->Row(r)->Id();
    }
    ASSERT_GT(open, 0) << "a presence to confirm";
    ASSERT_GT(done, 0);
    const qint64 doneBefore = Confirmation(done);
    // The click must work on its own row; with a row already ticked the test could not tell the
    // two ways apart.
    EXPECT_EQ(list->ViewModel()->GetCountSelected(), 0) << "nothing ticked";

    ASSERT_TRUE(ClickGridLink(*list->grdData, RowOfBooking(*list, open), QStringLiteral("ConfirmedTag")));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(TPresVM::IsStaffConfirmed(Confirmation(open))) << "the \"?\" confirmed it";
    EXPECT_EQ(Confirmation(done), doneBefore) << "the others as they were";
    // The list read again shows its check.
    const int row = RowOfBooking(*list, open);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(list->ViewModel()->adsData()->Value(row, TPresencesModel::FieldOf(QStringLiteral("ConfirmedTag"))).toString().contains(
        QStringLiteral("\"Confirmed\"")));

    // Its check clicked: the staff's confirmation taken back.
    ASSERT_TRUE(ClickGridLink(*list->grdData, row, QStringLiteral("ConfirmedTag")));
    ASSERT_TRUE(WaitForTasks());
    // Only the staff's part is checked; which ticket value is left behind is not asserted.
    EXPECT_FALSE(TPresVM::IsStaffConfirmed(Confirmation(open)));
}

}  // namespace
