// The classes tab of the dashboard centre, its summaries and the per-class
// analysis: the shared rules as tables, then the tab and the list against
// the stand-in, their figures against the stored bookings and each other.

#include "DashboardsTestSupport.h"

#include "DB.Client.DashBoard.h"
#include "Dashboard.Classes.Rules.h"
#include "Dashboard.Kit.h"
#include "Frame.DashboardCenter.GroupClasses.h"
#include "Frame.GroupClasses.DailyClasses.DashBoard.h"
#include "Frame.GroupClasses.HeaderResume.Dashboard.h"
#include "Frame.GroupClasses.Summaries.h"
#include "Grid.View.h"
#include "ViewModel.GroupClasses.DailyClasses.DashBoard.h"
#include "ViewModel.GroupClasses.Summaries.h"

#include "Frame.SearchWithButtonAndPopup.h"
#include "Screen.Callbacks.h"

#include <QDateEdit>
#include <QToolButton>
#include <QLabel>
#include <QTimeEdit>

using namespace DashboardsTest;

namespace {

// Each band is written as {id, level, from, to}, so {7, 3, 0, 50} is band 7 of level 3 for 0 to
// 50. The list is taken by value and moved into Set, which may reorder it.
ClassesRules::TOccupancyBands ClassesBands(QList<ClassesRules::TBand> aBands) {
    ClassesRules::TOccupancyBands b;
    b.Set(std::move(aBands));
    return b;
}

}  // namespace

TEST(ClassesDashboardRules, LevelsOfPercentagesByTheBands) {
    // These two differ: none never had Set called, empty had it called with no bands. At 100
    // percent the first still gives 4 while the second gives 0, so having been set counts apart
    // from holding any band.
    const ClassesRules::TOccupancyBands none;
    const ClassesRules::TOccupancyBands empty = ClassesBands({});
    // 0-50 low, 50-80 high; an overlap: the lower level wins, then the lower id.
    const ClassesRules::TOccupancyBands two = ClassesBands({{7, 3, 0, 50}, {3, 1, 50, 80}});
    // 45 lies in all three bands and takes level 2 over level 3. 65 has left the band of 40 to 60
    // but not the one of 40 to 70, so it stays at 2. 90 is left with the wide band alone and gives
    // 3.
    const ClassesRules::TOccupancyBands overlap = ClassesBands({{9, 3, 0, 100}, {8, 2, 40, 60}, {5, 2, 40, 70}});
    const struct {
        const ClassesRules::TOccupancyBands* Bands;
        double Percent;
        int Level;
    } cases[] = {
        {&none, 20, 4},    {&none, 100, 4},  {&empty, 20, 4},  {&empty, 100, 0},   {&two, 50, 1},      {&two, 49.99, 3},
        {&two, 80, 4},     {&two, 100, 0},   {&two, 250, 0},   {&overlap, 45, 2},  {&overlap, 65, 2},  {&overlap, 90, 3},
        {&two, std::nan(""), 4},
    };
    // A band holds its lower edge and not its upper one: with two, 49.99 gives 3 and 50 already
    // gives 1. 80 falls in no band and gives 4, while 100 and 250, also in no band, give 0.
    // Not-a-number gives 4 and matches no band.
    for (const auto& c : cases) EXPECT_EQ(c.Bands->LevelOf(c.Percent), c.Level) << c.Percent;
    // The overlap's winner is the band of id 5 (ids compared within a level).
    EXPECT_EQ(overlap.Bands()[0].Id, 5);
    EXPECT_EQ(ClassesRules::LevelColor(4), QStringLiteral("#9E191B"));
    EXPECT_EQ(ClassesRules::LevelColor(0), QStringLiteral("#506B24"));
    // Levels run from 0 to 4, so level 5 has no colour and the whole text stays empty instead of
    // showing the figure uncoloured.
    EXPECT_TRUE(ClassesRules::OccupancyText(5, 10).isEmpty());
    EXPECT_TRUE(ClassesRules::OccupancyText(2, 12.5).startsWith(QStringLiteral("<font color=\"#F28F20\">")));
}

TEST(ClassesDashboardRules, RatingTextsAndCounts) {
    const struct {
        double Average;
        const char* Colour;  // empty: no text
    } cases[] = {{1.0, "#E41615"}, {1.05, "#F27B1D"}, {5.0, "#009242"}, {5.01, ""}, {0, ""}, {0.01, "#E41615"}, {-1, ""}, {3.5, "#31A942"}};
    for (const auto& c : cases) {
        const QString text = ClassesRules::RatingText(c.Average);
        // The first character is tested, not the pointer: an empty literal is a valid pointer to a
        // terminator and marks the averages that must give no text.
        if (!*c.Colour) {
            EXPECT_TRUE(text.isEmpty()) << c.Average;
        } else {
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.Colour))) << c.Average << text.toStdString();
            EXPECT_TRUE(text.startsWith(QStringLiteral("<b><font color="))) << c.Average;
        }
    }
    // Just the last digit and the closing tags are compared, so the check holds whatever decimal
    // separator stands before the 2.
    EXPECT_TRUE(ClassesRules::RatingText(4.2).endsWith(QStringLiteral("2 </font></b>")));
    // A count of zero leaves the cell blank instead of showing 0. QString() compares equal to an
    // empty string, so either form passes.
    EXPECT_EQ(ClassesRules::RatingCountText(0), QString());
    EXPECT_EQ(ClassesRules::RatingCountText(12), QStringLiteral("12"));
}

TEST(ClassesDashboardRules, LabelsNamesAndLayout) {
    // The bar's label is the first word plus three letters of the second: Aqua and Fit, Spin and
    // Cla. A third word such as Kids adds nothing, and a single word stands alone.
    EXPECT_EQ(ClassesRules::ModalityBarLabel(QStringLiteral("Aqua Fitness Kids")), QStringLiteral("AquaFit"));
    EXPECT_EQ(ClassesRules::ModalityBarLabel(QStringLiteral("Spin Class")), QStringLiteral("SpinCla"));
    EXPECT_EQ(ClassesRules::ModalityBarLabel(QStringLiteral("Yoga")), QStringLiteral("Yoga"));
    // One word: its initial; three words: the first and last.
    EXPECT_EQ(ClassesRules::TrainerLinkName(QStringLiteral("Marta")), QStringLiteral("(M) Marta "));
    // The middle name is dropped from both the initials and the name. With a single word there is
    // no last name to follow the separating space, which is why that text ends in a blank and this
    // one does not.
    EXPECT_EQ(ClassesRules::TrainerLinkName(QStringLiteral("Sofia Almeida Costa")), QStringLiteral("(SC) Sofia Costa"));
    EXPECT_EQ(ClassesRules::TrainerBarLabel(QStringLiteral("Sofia Almeida Costa")), QStringLiteral("SC"));
    // The loop goes one step beyond each end of the week. Days 1 to 7 must have a name of their
    // own, and 0 and 8 must fall back to the text for all days.
    for (int d = 0; d <= 8; ++d) {
        const QString name = ClassesRules::WeekdayName(d);
        EXPECT_EQ(name == QStringLiteral("Todos os dias"), d < 1 || d > 7) << d;
    }
    EXPECT_EQ(ClassesRules::WeekdayName(1), QStringLiteral("domingo"));
    EXPECT_EQ(ClassesRules::WeekdayName(7), QStringLiteral("sábado"));
    // Six rows are the most shown without growing, and the seventh makes the summary grow. For
    // seven rows the grid's height is 4 + 42 + 280 = 326, with 40 for each row, while the chart
    // stays at 280.
    EXPECT_FALSE(ClassesRules::SummaryLayout(6, 4).Grows);
    const ClassesRules::TSummaryLayout seven = ClassesRules::SummaryLayout(7, 4);
    EXPECT_TRUE(seven.Grows);
    EXPECT_EQ(seven.ChartHeight, 280);
    EXPECT_EQ(seven.GridHeight, 4 + 42 + 7 * 40);
}

TEST(ClassesDashboardRules, TheTilesRecords) {
    // The club and the entity name are filled in beforehand, so the cases can tell what a tile's
    // record carries over from the base and what it overwrites.
    TFrameFilterParams base;
    base.ClubId = 3;
    base.EntityName = QStringLiteral("antes");
    const struct {
        int Kind, DaiCla, Enrolled, Ticket, Entity;
        const char* EnrolledText;
    } cases[] = {{0, -9999999, 2, 1, -9999999, "Confirmadas"},
                 {1, -9999999, 1, 1, -9999999, "Não confirmadas"},
                 {2, -9999999, 0, 1, -9999999, "Mostrar tudo"},
                 {3, -9999999, 0, 3, -9999999, "Mostrar tudo"},
                 {4, -9999999, 0, 1, -8888888, "Mostrar tudo"}};
    // Each tile narrows one thing: kinds 0 and 1 the enrolment, kind 3 the ticket type, kind 4 the
    // entity. Kind 2 leaves all of these open. The schedule's class is reset to -9999999, no
    // filter, in all five.
    for (const auto& c : cases) {
        const TFrameFilterParams p = ClassesRules::TileRecord(base, c.Kind);
        EXPECT_EQ(p.DaiClaId, c.DaiCla) << c.Kind;
        EXPECT_EQ(p.EnrolledInClassId, c.Enrolled) << c.Kind;
        // The expected texts are narrow literals with accents, as in "Não", so they are read as
        // UTF-8; a Latin-1 conversion would garble them and the comparison would fail.
        EXPECT_EQ(p.EnrolledInClassDesc, QString::fromUtf8(c.EnrolledText)) << c.Kind;
        EXPECT_EQ(p.TicketTypeId, c.Ticket) << c.Kind;
        EXPECT_EQ(p.EntityId, c.Entity) << c.Kind;
        EXPECT_EQ(p.ClubId, 3);
        // Kind 4 alone replaces the entity's name, together with the special id -8888888. The
        // other kinds must leave the name found in the base.
        EXPECT_EQ(p.EntityName, c.Kind == 4 ? QStringLiteral("Convidado") : QStringLiteral("antes"));
    }
    // The blocked tile takes another path from the five above: it sets the block fields and hides
    // the creation date, but leaves the class id as it was in the base instead of resetting it.
    const TFrameFilterParams block = ClassesRules::TileRecord(base, 5);
    EXPECT_EQ(block.Block, 1);
    EXPECT_EQ(block.BlockType, 2);
    EXPECT_FALSE(block.ShowCreateDate);
    EXPECT_EQ(block.DaiClaId, base.DaiClaId);
}

// ---------------------------------------------------------------- against the stand-in

class ClassesDashboardTab : public TDashboardsStandIn {
protected:
    // The callbacks store the record they are given instead of opening a screen, so a test can
    // check what a click would have opened. They capture this, and FHost must hold them before
    // OpenTab or OpenDaily passes it to a screen.
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowFrameGrouClassesaDailyClassesDashBoard = [this](const TFrameFilterParams& p) { FDaily << p; };
        callbacks->ShowFrameGroupClassesDailyClassesPresencesDashBoard = [this](const TFrameFilterParams& p) { FBookings << p; };
        callbacks->ShowFrameGroupClassesScheduleSummaryDashboard = [this](const TFrameFilterParams& p) { FSchedules << p; };
        callbacks->ShowFrameNotifyDashboard = [this](const TFrameFilterParams& p) { FNotes << p; };
        FHost.DashboardCenter = callbacks;
    }
    // Opens the whole centre on the classes tab and waits for the first load, so callers find
    // settled figures. It returns null when the centre does not open or the tab is of another
    // type, and callers must assert on that before using it.
    TFrameDashboardCenterGroupClasses* OpenTab() {
        TFrameFilterParams p;
        p.TabIndex = int(TTabsDashboardCenter::tdGroupClasses);
        TScreenArgs args;
        args.SetParams(p);
        FCentre = OpenScreen<TFrameDashboardCenter>("TFrameDashboardCenter", FHost, args, QSize(1366, 900));
        if (!FCentre) return nullptr;
        auto* tab = dynamic_cast<TFrameDashboardCenterGroupClasses*>(FCentre->TabFrame(TTabsDashboardCenter::tdGroupClasses));
        EXPECT_TRUE(WaitForTasks(30000));
        return tab;
    }
    // The seed's four weeks up to its day.
    static void SeedWeeks(TFrameDashboardCenterGroupClasses& aTab) {
        // 9 December to 5 January is 28 days with both ends counted. The dates are set first and
        // the button clicked after, so one load runs with both of them.
        aTab.StartDate()->setDate(QDate(2025, 12, 9));
        aTab.EndDate()->setDate(QDate(2026, 1, 5));
        aTab.btnRefresh()->click();
        EXPECT_TRUE(WaitForTasks(30000));
    }
    // The stored bookings of the period's classes held in the club, by a condition.
    static int Stored(const TFrameFilterParams& r, const QString& aCondition) {
        // The period is half open: from midnight of the first day to before midnight after the
        // last, so for an end of 5 January a class at 23:30 that day counts and one at 00:00 on
        // the 6th does not. The condition is pasted after the final AND, so it may not be empty
        // and must use the aliases p and d.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                     "WHERE d.\"Canceled\" = 0 AND d.\"ClubId\" = ? AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ? AND ") +
                          aCondition,
                      {r.ClubId, r.StartDate.DatePart().Ms(), r.EndDate.DatePart().AddDays(1).Ms()})
            .toInt();
    }
    // Takes any filter record, whether built by hand or caught by a callback, so a test can follow
    // a link to the screen it leads to. The result can be null.
    TFrameGroupClassesDailyClassesDashBoard* OpenDaily(const TFrameFilterParams& aRecord) {
        TScreenArgs args;
        args.SetParams(aRecord);
        auto* f = OpenScreen<TFrameGroupClassesDailyClassesDashBoard>("TFrameGroupClassesDailyClassesDashBoard", FHost, args, QSize(1366, 800));
        EXPECT_TRUE(WaitForTasks(30000));
        return f;
    }

    TScreenHost FHost;
    TFrameDashboardCenter* FCentre = nullptr;
    // One list for each kind of screen, filled in the order of the clicks. Tests check the size
    // before indexing, which also shows that no extra record arrived.
    QList<TFrameFilterParams> FDaily, FBookings, FSchedules, FNotes;
};

TEST_F(ClassesDashboardTab, TheTilesAreTheStoredBookingsAndTheSummariesTheClassesRows) {
    TFrameDashboardCenterGroupClasses* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The last seven days, today included, the modality chart.
    EXPECT_EQ(tab->StartDate()->date(), QDate(2026, 1, 1));
    EXPECT_EQ(tab->EndDate()->date(), QDate(2026, 1, 7));
    // The end time is the last millisecond of the day, so the classes of the end date itself are
    // inside the period.
    EXPECT_EQ(tab->FilterRecord().EndTime.MsOfDay(), TDateTime::MsPerDay - 1);
    // isVisibleTo asks whether the widget would show if the tab did, so the answer does not depend
    // on the window being on screen.
    EXPECT_TRUE(tab->ModalitySummary()->isVisibleTo(tab));
    EXPECT_FALSE(tab->TrainersSummary()->isVisibleTo(tab));
    EXPECT_EQ(tab->Tile(5)->ValueText(), QStringLiteral("Bloqueados"));

    SeedWeeks(*tab);
    // Read after the reload, so Stored counts over the same club and four weeks that the tiles
    // have just loaded.
    const TFrameFilterParams& r = tab->FilterRecord();
    // Shared by every booking tile but the refused one, which turns the ticket condition round.
    // Confirmed and unconfirmed then split these same bookings by whether ConfirmedTicket is 2 or
    // 3.
    const QString valid = QStringLiteral("p.\"Canceled\" = 0 AND p.\"ValidTicket\" <> 0");
    const int bookings = Stored(r, valid);
    // Without a fair number of bookings the comparisons below could pass as zero against zero.
    ASSERT_GT(bookings, 100);
    EXPECT_EQ(tab->Tile(2)->ValueText(), QString::number(bookings));
    EXPECT_EQ(tab->Tile(0)->ValueText(), QString::number(Stored(r, valid + QStringLiteral(" AND p.\"ConfirmedTicket\" IN (2, 3)"))));
    EXPECT_EQ(tab->Tile(1)->ValueText(), QString::number(Stored(r, valid + QStringLiteral(" AND p.\"ConfirmedTicket\" NOT IN (2, 3)"))));
    const int refused = Stored(r, QStringLiteral("p.\"Canceled\" = 0 AND p.\"ValidTicket\" = 0"));
    EXPECT_GT(refused, 0);
    EXPECT_EQ(tab->Tile(3)->ValueText(), QString::number(refused));
    // COALESCE makes a null guest name count as an empty one, so ordinary bookings are left out
    // whichever way the name is stored.
    const int guests = Stored(r, valid + QStringLiteral(" AND COALESCE(p.\"GuestName\", '') <> ''"));
    EXPECT_GT(guests, 0);
    EXPECT_EQ(tab->Tile(4)->ValueText(), QString::number(guests));

    // The modality rows add up to the per-class list of the same record.
    TViewModelGroupClassesSummaryBase* modalities = tab->ModalitySummary()->ViewModel();
    // More than six rows are needed here, because that is where the summary starts to grow, as the
    // next check expects.
    ASSERT_GT(modalities->RowCount(), 6);
    EXPECT_TRUE(tab->ModalitySummary()->Grows());
    int classes = 0, presences = 0;
    for (int i = 0; i < modalities->RowCount(); ++i) {
        classes += modalities->Row(i)->CountClasses();
        presences += modalities->Row(i)->CountPresences();
    }
    // A copy of the tab's record with the schedule left open, so the list covers the same classes
    // as the modality rows and the totals can be compared.
    TFrameFilterParams all = r;
    all.SchaClasId = -9999999;
    TFrameGroupClassesDailyClassesDashBoard* daily = OpenDaily(all);
    ASSERT_NE(daily, nullptr);
    TViewModelGroupClassesDailyClassesDashBoard* vm = daily->ViewModel();
    ASSERT_EQ(vm->RowCount(), classes);
    int listed = 0, places = 0, ratings = 0;
    double cost = 0;
    // The rows are added up by hand, so the summary record below is checked against the list
    // itself and not against another answer of the server.
    for (int i = 0; i < vm->RowCount(); ++i) {
        listed += vm->Row(i)->PresencesCount();
        places += vm->Row(i)->Availability();
        ratings += vm->Row(i)->ScoreCount();
        cost += vm->Row(i)->ValueForTrainer();
    }
    EXPECT_EQ(listed, presences);
    // The summary is the sums of the rows.
    ASSERT_NE(vm->SummaryRecord(), nullptr);
    EXPECT_EQ(vm->SummaryRecord()->CountClasses(), classes);
    EXPECT_EQ(vm->SummaryRecord()->CountPresences(), presences);
    EXPECT_EQ(qint64(vm->SummaryRecord()->SumAvailability()), places);
    EXPECT_EQ(vm->SummaryRecord()->TotalScoreCount(), ratings);
    // Money is summed as doubles, and another order of adding can change the last bits, hence a
    // tolerance instead of equality.
    EXPECT_NEAR(vm->SummaryRecord()->ValueForTrainer(), cost, 1e-6);
    // The cancelled Yoga gives no class: every listed class is stored as held or not stored at all.
    for (int i = 0; i < vm->RowCount(); ++i) {
        // A listed class that is not stored has no positive id, so there is no row whose Canceled
        // could be looked up.
        if (vm->Row(i)->DaiClaId() > 0) {
            EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Canceled\" FROM \"DaiCla\" WHERE \"Id\" = ?"), {vm->Row(i)->DaiClaId()}).toInt(), 0);
        }
    }
    // Makes sure the period does hold a cancelled class; otherwise the loop above would pass
    // without showing that such classes are left out.
    EXPECT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DaiCla\" WHERE \"Canceled\" = 1 AND \"ClassStart\" >= ? AND \"ClassStart\" < ?"),
                     {r.StartDate.Ms(), r.EndDate.AddDays(1).Ms()})
                  .toInt(),
              0);
}

TEST_F(ClassesDashboardTab, TheViewSwitchLinksAndTheSchedulesButton) {
    TFrameDashboardCenterGroupClasses* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    SeedWeeks(*tab);
    const QString tileBefore = tab->Tile(2)->ValueText();
    // "Professor": the trainers' chart at once, with the last load's record.
    TEnumForBinding trainers(1, QStringLiteral("Professor"), QString(), QStringLiteral("TSelectViewDashboardGroupClasses"));
    // The pick points at the local entry, which has to live until SearchObject has run.
    // SearchObject gets the pick but not the picker it belongs to, so the search is started on
    // that picker first.
    TSearchedObject pick;
    pick.Entry = &trainers;
    tab->PickerButton(TFrameDashboardCenterGroupClasses::TPicker::pkSelectView)->StartSearch();
    tab->SearchObject(pick);
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_TRUE(tab->TrainersSummary()->isVisibleTo(tab));
    EXPECT_FALSE(tab->ModalitySummary()->isVisibleTo(tab));
    TViewModelGroupClassesSummaryBase* staff = tab->TrainersSummary()->ViewModel();
    ASSERT_GT(staff->RowCount(), 6);
    EXPECT_EQ(staff->Shown().StartDate, tab->FilterRecord().StartDate);
    EXPECT_EQ(tab->Tile(2)->ValueText(), tileBefore);
    // The bars follow a sort, twice.
    tab->TrainersSummary()->Grid()->ClickHeader(2);
    QList<double> bars;
    for (int i = 0; i < staff->RowCount(); ++i) bars << staff->Row(i)->AvgOccupation();
    EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end()));
    // The chart's values must stand in the order of the sorted rows, or a bar would show another
    // trainer's occupancy.
    EXPECT_EQ(staff->Plot().Series.front().Values, bars);
    tab->TrainersSummary()->Grid()->ClickHeader(2);
    bars.clear();
    for (int i = 0; i < staff->RowCount(); ++i) bars << staff->Row(i)->AvgOccupation();
    EXPECT_TRUE(std::is_sorted(bars.rbegin(), bars.rend()));

    // A trainer's link: the per-class analysis of that trainer, every schedule.
    const auto* first = static_cast<const TTrainersDashboard*>(staff->Row(0));
    // The link is clicked after both sorts, and first was taken from row 0 at that point, so the
    // record caught must name the trainer now at the top.
    tab->TrainersSummary()->Grid()->ClickLink(0, QStringLiteral("TrainerLink"));
    ASSERT_EQ(FDaily.size(), 1);
    EXPECT_EQ(FDaily[0].TrainerId, first->TrainerId());
    EXPECT_EQ(FDaily[0].TrainerName, first->TrainerName());
    EXPECT_EQ(FDaily[0].SchaClasId, -9999999);
    // The caught record is opened as it is. The number of classes listed must then equal the count
    // in the trainer's row, so the link keeps the period and club as well.
    TFrameGroupClassesDailyClassesDashBoard* daily = OpenDaily(FDaily[0]);
    ASSERT_NE(daily, nullptr);
    ASSERT_EQ(daily->ViewModel()->RowCount(), first->CountClasses());
    for (int i = 0; i < daily->ViewModel()->RowCount(); ++i) EXPECT_EQ(daily->ViewModel()->Row(i)->TrainerId(), first->TrainerId());

    // A class's schedule link: its bookings, that class only.
    daily->grdData->ClickLink(0, QStringLiteral("SchDescription"));
    ASSERT_EQ(FBookings.size(), 1);
    EXPECT_EQ(FBookings[0].DaiClaId, daily->ViewModel()->Row(0)->DaiClaId());
    EXPECT_EQ(FBookings[0].SchaClasId, daily->ViewModel()->Row(0)->SchClasId());
    EXPECT_EQ(FBookings[0].TicketTypeId, 1);

    // "..." carries a modality picked and not applied; the tiles open their lists.
    TObjectArena arena;
    auto* yoga = arena.Make<TClassX>();
    // The id is looked up by the description, so it follows the database. The object comes from
    // the arena, which lives to the end of the test and so outlasts the tab's use of it here.
    yoga->SetId(Id(QStringLiteral("SELECT \"Id\" FROM \"ClassX\" WHERE \"Description\" = 'Ioga'")));
    yoga->SetDescription(QStringLiteral("Ioga"));
    TSearchedObject modality;
    modality.Object = yoga;
    tab->PickerButton(TFrameDashboardCenterGroupClasses::TPicker::pkClassX)->StartSearch();
    tab->SearchObject(modality);
    tab->btnSchedules()->click();
    ASSERT_EQ(FSchedules.size(), 1);
    EXPECT_EQ(FSchedules[0].ClassXId, yoga->Id());
    // No refresh was clicked after the pick, so the loaded record still has no modality, while the
    // record sent to the schedules already carries it.
    EXPECT_EQ(tab->FilterRecord().ClassXId, -9999999);
    tab->Tile(4)->MoreClick();
    // The second entry in this list: the first came from the schedule link above.
    ASSERT_EQ(FBookings.size(), 2);
    EXPECT_EQ(FBookings[1].EntityId, -8888888);
    tab->Tile(5)->MoreClick();
    ASSERT_EQ(FNotes.size(), 1);
    EXPECT_EQ(FNotes[0].BlockType, 2);
}

TEST_F(ClassesDashboardTab, APeriodBackwardsKeepsTheTilesAndTheListSortsAndDropsItsSchedule) {
    TFrameDashboardCenterGroupClasses* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    SeedWeeks(*tab);
    const QString before = tab->Tile(0)->ValueText();
    tab->LoadData(TDateTime::FromDate(QDate(2026, 1, 5)), TDateTime::FromDate(QDate(2026, 1, 1)));
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_TRUE(tab->IsPopupOpen(TPopup::Info));
    EXPECT_EQ(PopupText(*tab, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
    // A refused period must not leave the tab marked as loading, and the tile keeps the value read
    // before the call.
    EXPECT_FALSE(tab->IsLoading());
    EXPECT_EQ(tab->Tile(0)->ValueText(), before);

    // Opened on one schedule: only its classes; "Ver resultados" shows them all.
    const qint64 schedule = Id(QStringLiteral("SELECT s.\"Id\" FROM \"SchClas\" s JOIN \"ClassX\" x ON x.\"Id\" = s.\"ClassXId\" "
                                             "WHERE x.\"Description\" = 'Ritmo Latino' ORDER BY s.\"Id\" LIMIT 1"));
    TFrameFilterParams p;
    p.StartDate = TDateTime::FromDate(QDate(2025, 12, 9));
    p.EndDate = TDateTime::FromDate(QDate(2026, 1, 5));
    p.EndTime = TDateTime::FromTime(23, 59, 59, 999);
    p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
    // The other filters are opened explicitly, so within the club and period the schedule alone
    // narrows the list.
    p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = -9999999;
    p.SchaClasId = schedule;
    TFrameGroupClassesDailyClassesDashBoard* daily = OpenDaily(p);
    ASSERT_NE(daily, nullptr);
    TViewModelGroupClassesDailyClassesDashBoard* vm = daily->ViewModel();
    ASSERT_GT(vm->RowCount(), 0);
    for (int i = 0; i < vm->RowCount(); ++i) EXPECT_EQ(vm->Row(i)->SchClasId(), schedule);
    const int one = vm->RowCount();
    // Reloading without arguments is what drops the schedule. The count before it is kept in one,
    // and the same view model must then hold more rows.
    daily->LoadData();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_GT(vm->RowCount(), one);
    // The substituted class says so; a class without ratings has empty rating cells.
    bool substituted = false, unrated = false;
    for (int i = 0; i < vm->RowCount(); ++i) {
        substituted = substituted || vm->Row(i)->Substitution();
        if (vm->Row(i)->ScoreCount() == 0) {
            unrated = true;
            EXPECT_EQ(vm->Rows()->Value(i, 10).toString(), QString());
        }
    }
    // Both flags guard the loop: without an unrated class in the list, the check for an empty
    // rating cell would never have run.
    EXPECT_TRUE(substituted);
    EXPECT_TRUE(unrated);
    // "Horário" first sorts descending (the list counts as sorted by it); occupancy ascending then descending.
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("SchDescription")));
    EXPECT_TRUE(vm->SortDescending());
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("OccupationPercCalc")));
    QList<double> occupancy;
    for (int i = 0; i < vm->RowCount(); ++i) occupancy << vm->Row(i)->OccupationPerc();
    EXPECT_TRUE(std::is_sorted(occupancy.begin(), occupancy.end()));
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("OccupationPercCalc")));
    // Comparing the first row with the last is enough here to tell that the second call on the
    // same column turned the order round.
    EXPECT_GE(vm->Row(0)->OccupationPerc(), vm->Row(vm->RowCount() - 1)->OccupationPerc());
    // A column that cannot be sorted is reported by false, so a caller can tell it from a sort
    // that was done.
    EXPECT_FALSE(vm->SortByColumn(QStringLiteral("TotalScoreAverageDesc")));
}
