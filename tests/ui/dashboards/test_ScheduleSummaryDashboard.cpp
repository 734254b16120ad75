// "Análise por Horários": its cells, captions, sort and link record as
// tables over hand-made answers, overlapping loads, then the screen against
// the stand-in from the classes tab's "...", each schedule's figures against
// the per-class analysis it opens and the store's own recount.

// The schema first: the test support reads the clubs' records.
#include "DB.Schema.h"
#include "DashboardsTestSupport.h"

#include "DB.Object.h"
#include "DB.Client.DashBoard.h"
#include "Dashboard.Classes.Rules.h"
#include "Frame.DashboardCenter.GroupClasses.h"
#include "Frame.GroupClasses.DailyClasses.DashBoard.h"
#include "Frame.GroupClasses.ScheduleSummary.Dashboard.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.GroupClasses.DailyClasses.DashBoard.h"
#include "ViewModel.GroupClasses.ScheduleSummary.Dashboard.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTimeEdit>

#include <atomic>
#include <cmath>

using namespace DashboardsTest;

namespace {

using TSchedVM = TViewModelGroupClassesScheduleSummaryDashboard;

// Every field has a default, so a case names just what it tests, as in {.Occupation = 60}, and the
// rest stays a plain valid row.
struct TSchedRowSpec {
    // Weekdays run from 1, Sunday, to 7, Saturday, so the default 2 is a Monday; 0 stands for a
    // schedule of every day.
    int Day = 2;
    const char* ClassX = "Ritmo Latino";
    double Occupation = 50;
    int Ratings = 0;
    double Rating = 0;
    qint64 SchClasId = 1;
};

// A hand-made answer: rows, a summary and the bands (none: not asked).
std::shared_ptr<TSchedVM::TAnswer> SchedAnswer(const QList<TSchedRowSpec>& aRows, std::optional<QList<ClassesRules::TBand>> aBands = {}) {
    // The arena owns the records, while the answer holds plain pointers to them. Both are shared
    // so that the answer can outlive this function and be handed to a background load.
    auto arena = std::make_shared<TObjectArena>();
    auto answer = std::make_shared<TSchedVM::TAnswer>();
    for (const TSchedRowSpec& s : aRows) {
        auto* r = arena->Make<TScheduleClassesDashboard>();
        r->SetDayWkId(s.Day);
        r->SetClassXDescription(QString::fromUtf8(s.ClassX));
        r->SetTrainerName(QStringLiteral("Marta Lopes"));
        r->SetSchDescription(QStringLiteral("Seg 18:00-19:00"));
        r->SetAvgOccupation(s.Occupation);
        r->SetTotalScoreCount(s.Ratings);
        r->SetTotalScoreAverage(s.Rating);
        r->SetSchClasId(s.SchClasId);
        answer->Rows << r;
    }
    auto* summary = arena->Make<TScheduleClassesDashboardSummary>();
    // The summary is not computed from the rows' figures: it just counts them, enough to tell
    // which answer's summary is on display.
    summary->SetCountClasses(int(aRows.size()));
    answer->Summary = summary;
    // No value and an empty list differ: the first says the bands were not asked for, the second
    // that they were asked for and there are none.
    answer->Bands = std::move(aBands);
    // Ties the arena's life to the answer's. Without it the arena would go at the end of this
    // function and leave the rows and the summary dangling.
    answer->Keep = arena;
    return answer;
}

// Goes through the view model's real Load with a ready answer and waits until the task is done, so
// the caller can read the rows at once. The assertion leaves just this helper, which is why some
// callers check the row count again.
void SchedShow(TSchedVM& aVM, std::shared_ptr<TSchedVM::TAnswer> aAnswer) {
    aVM.Load([aAnswer] { return TSchedVM::Loaded(aAnswer); }, {}, {}, {});
    ASSERT_TRUE(WaitForTasks());
}

// Runs Undo when the scope ends, including the early return of a failed ASSERT. Undo must hold a
// function: calling an empty one would throw from the destructor and end the process.
struct TSchedRestore {
    std::function<void()> Undo;
    ~TSchedRestore() { Undo(); }
};

// Gives the rows as text such as "2 Ritmo Latino", weekday then modality, so that a whole order is
// compared in one go and a failure prints it readably.
QStringList SchedOrder(const TSchedVM& aVM) {
    QStringList out;
    for (int i = 0; i < aVM.RowCount(); ++i) out << QStringLiteral("%1 %2").arg(aVM.Row(i)->DayWkId()).arg(aVM.Row(i)->ClassXDescription());
    return out;
}

}  // namespace

TEST(ScheduleSummaryRules, OccupancyColoursWithAndWithoutBands) {
    const QList<ClassesRules::TBand> none;
    // The last two numbers are the range in percent: 10 falls in 0-50, 60 in 50-80, 85 and 100 in
    // 80-100. Without bands there is one threshold instead, 100: 99.99 is still red and 130 stays
    // green.
    const QList<ClassesRules::TBand> bands{{1, 3, 0, 50}, {2, 1, 50, 80}, {3, 0, 80, 100}};
    const struct {
        const QList<ClassesRules::TBand>* Bands;
        double Occupation;
        const char* Colour;
    } cases[] = {
        {&none, 100, "#506B24"},  {&none, 130, "#506B24"},  {&none, 99.99, "#9E191B"}, {&none, 0, "#9E191B"},
        {&bands, 100, "#506B24"}, {&bands, 85, "#506B24"},  {&bands, 60, "#8CBD3F"},   {&bands, 10, "#E42426"},
    };
    // Each case needs a view model of its own, because the bands of the first answer are kept.
    for (const auto& c : cases) {
        TSchedVM vm;
        SchedShow(vm, SchedAnswer({{.Occupation = c.Occupation}}, *c.Bands));
        ASSERT_EQ(vm.RowCount(), 1);
        const QString cell = vm.Rows()->Value(0, TSchedVM::sfOccupation).toString();
        EXPECT_TRUE(cell.startsWith(QStringLiteral("<font color=\"%1\">").arg(QString::fromLatin1(c.Colour)))) << c.Occupation << cell.toStdString();
    }
    // The bands are read once: a later answer's bands do not replace them.
    TSchedVM vm;
    SchedShow(vm, SchedAnswer({{.Occupation = 60}}, bands));
    // If the empty list replaced the bands, 60 would fall under the threshold of 100 and turn
    // #9E191B; the colour of the 50-80 band shows that the first list still holds.
    SchedShow(vm, SchedAnswer({{.Occupation = 60}}, none));
    EXPECT_TRUE(vm.Rows()->Value(0, TSchedVM::sfOccupation).toString().contains(QStringLiteral("#8CBD3F")));
}

TEST(ScheduleSummaryRules, RatingsCaptionsAndTheModel) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString currency = settings.CurrencyCode();
    settings.SetCurrencyCode(QStringLiteral("EUR"));
    // The captions take the currency when the view model is built. The setting is shared by the
    // whole process, so it is EUR just for this line and put back before any check can leave the
    // test.
    TSchedVM vm;
    settings.SetCurrencyCode(currency);
    // Attached before the loads, the tester watches the model's signals and indexes through every
    // change and aborts on a breach of the item model's contract.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.Rows()->Field(TSchedVM::sfCost).Label, QStringLiteral("Custo Aula (EUR)"));
    EXPECT_EQ(vm.Summary()->Field(7).Label, QStringLiteral("TOTAL CUSTO (EUR)"));
    EXPECT_EQ(vm.Summary()->Field(4).Label, QStringLiteral("AVALIAÇÃO MÉDIA"));
    EXPECT_EQ(vm.Summary()->Field(4).Format, QStringLiteral("###,#0.0"));
    EXPECT_FALSE(vm.Rows()->Field(TSchedVM::sfCost).Format.isEmpty());
    EXPECT_EQ(vm.Summary()->Field(7).Format, vm.Rows()->Field(TSchedVM::sfCost).Format);

    SchedShow(vm, SchedAnswer({{.Ratings = 0, .Rating = 0}, {.Ratings = 3, .Rating = 4.5}}, QList<ClassesRules::TBand>{}));
    ASSERT_EQ(vm.RowCount(), 2);
    // Without ratings both cells stay blank: a 0 would read as a very bad score instead of no
    // score.
    EXPECT_EQ(vm.Rows()->Value(0, TSchedVM::sfRatings).toString(), QString());
    EXPECT_EQ(vm.Rows()->Value(0, TSchedVM::sfRating).toString(), QString());
    EXPECT_EQ(vm.Rows()->Value(1, TSchedVM::sfRatings).toString(), QStringLiteral("3"));
    const QString rating = vm.Rows()->Value(1, TSchedVM::sfRating).toString();
    // The expected text is built with the program's own decimal separator, so the check holds
    // whether the format writes 4,5 or 4.5.
    const QString fourAndAHalf = QStringLiteral("4") + TFormatSettings::Global().DecimalSeparator + QStringLiteral("5");
    EXPECT_EQ(rating, QStringLiteral("<b><font color=\"#009242\"> %1 </font></b>").arg(fourAndAHalf)) << rating.toStdString();
    // The schedule cell links the schedule's key.
    EXPECT_TRUE(vm.Rows()->Value(0, TSchedVM::sfSchedule).toString().startsWith(QStringLiteral("<a href=\"1\">")));
}

TEST(ScheduleSummaryRules, WeekdayFirstSortBothWaysAndRatingHeadersLeaveTheOrder) {
    TSchedVM vm;
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Two weekdays appear twice with different modalities, which brings the second sort key into
    // play: a sort by weekday alone would not fix the order within Monday or Saturday.
    SchedShow(vm, SchedAnswer({{.Day = 2, .ClassX = "Ritmo Latino"},
                               {.Day = 7, .ClassX = "Ioga"},
                               {.Day = 1, .ClassX = "Pilates"},
                               {.Day = 2, .ClassX = "Combate Cardio"},
                               {.Day = 7, .ClassX = "Aqua"}},
                              QList<ClassesRules::TBand>{}));
    // The server's order stands until a click.
    EXPECT_EQ(SchedOrder(vm), (QStringList{"2 Ritmo Latino", "7 Ioga", "1 Pilates", "2 Combate Cardio", "7 Aqua"}));
    // The schedule column counts as the sorted one from the start although the rows are still in
    // the order they came in. This is why the first click turns to descending instead of sorting
    // ascending.
    EXPECT_EQ(vm.SortField(), QStringLiteral("SchDescription"));
    // The first click counts the list as sorted ascending: Saturday first, modalities reversed.
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("SchDescription")));
    EXPECT_TRUE(vm.SortDescending());
    EXPECT_EQ(SchedOrder(vm), (QStringList{"7 Ioga", "7 Aqua", "2 Ritmo Latino", "2 Combate Cardio", "1 Pilates"}));
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("SchDescription")));
    EXPECT_FALSE(vm.SortDescending());
    // The second click gives the exact reverse of the first, so the direction applies to the
    // weekday and to the modality alike.
    EXPECT_EQ(SchedOrder(vm), (QStringList{"1 Pilates", "2 Combate Cardio", "2 Ritmo Latino", "7 Aqua", "7 Ioga"}));
    // The rating columns: no sort, the order and the sorted column kept.
    for (const char* field : {"TotalScoreCountDesc", "TotalScoreAverageDesc"}) {
        // False means that the click was refused. Besides the order, the sorted column and its
        // direction must stay, or the next click on the schedule column would go the wrong way.
        EXPECT_FALSE(vm.SortByColumn(QString::fromLatin1(field)));
        EXPECT_EQ(SchedOrder(vm), (QStringList{"1 Pilates", "2 Combate Cardio", "2 Ritmo Latino", "7 Aqua", "7 Ioga"}));
        EXPECT_EQ(vm.SortField(), QStringLiteral("SchDescription"));
        EXPECT_FALSE(vm.SortDescending());
    }
    // Modality: by its name, ascending first.
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("ClassXDescription")));
    EXPECT_EQ(SchedOrder(vm).first(), QStringLiteral("7 Aqua"));
}

TEST(ScheduleSummaryRules, TheMondayEveningLinkRecord) {
    TSchedVM vm;
    vm.SetBinding(TSchedVM::Club, 4, QStringLiteral("Clube Centro"));
    vm.SetBinding(TSchedVM::ClassTp, 2, QStringLiteral("Aulas de grupo"));
    // Modality, trainer and weekday are set to values other than the row's. The link must take
    // these three from the clicked row and the club, class type and presences from the filter, so
    // a mix-up shows as 9, 8 or 5 in the record.
    vm.SetBinding(TSchedVM::ClassX, 9, QStringLiteral("Outra"));
    vm.SetBinding(TSchedVM::Trainer, 8, QStringLiteral("Outro"));
    vm.SetBinding(TSchedVM::DayOfWeekX, 5, QStringLiteral("quinta"), QStringLiteral("TDayOfWeekX"));
    TObjectArena arena;
    auto* r = arena.Make<TScheduleClassesDashboard>();
    r->SetSchClasId(77);
    r->SetDayWkId(2);
    r->SetStartTime(TDateTime::FromTime(18, 0));
    r->SetEndTime(TDateTime::FromTime(19, 0));
    r->SetClassXId(12);
    r->SetClassXDescription(QStringLiteral("Ritmo Latino"));
    r->SetTrainerId(31);
    r->SetTrainerName(QStringLiteral("Rui Faria"));
    // The dates are handed over separately from the row, which has just a weekday and times of
    // day; the record needs both to describe the classes behind the schedule.
    const TDateTime from = TDateTime::FromDate(QDate(2025, 12, 9)), to = TDateTime::FromDate(QDate(2026, 1, 5));

    const struct {
        int Enrolled;
        const char* Text;
    } presences[] = {{0, "Mostrar tudo"}, {1, "Não confirmadas"}, {2, "Confirmadas"}, {7, "Mostrar tudo"}};
    for (const auto& c : presences) {
        // The binding carries a text of its own that must not reach the record: the description
        // follows from the number. An unknown number such as 7 is described as "Mostrar tudo" but
        // still passed on as 7.
        vm.SetBinding(TSchedVM::EnrolledInClass, c.Enrolled, QStringLiteral("texto do filtro"), QStringLiteral("TEnrolledInClass"));
        TFrameFilterParams expected;
        expected.StartDate = from;
        expected.EndDate = to;
        expected.StartTime = TDateTime::FromTime(18, 0);
        expected.EndTime = TDateTime::FromTime(19, 0);
        expected.ClubId = 4;
        expected.ClubName = QStringLiteral("Clube Centro");
        expected.ClassXId = 12;
        expected.ClassXDesc = QStringLiteral("Ritmo Latino");
        expected.ClassTpId = 2;
        expected.ClassTpDesc = QStringLiteral("Aulas de grupo");
        expected.TrainerId = 31;
        expected.TrainerName = QStringLiteral("Rui Faria");
        expected.DayWkId = 2;
        expected.DayWkDesc = QStringLiteral("segunda");
        expected.SchaClasId = 77;
        expected.EnrolledInClassId = c.Enrolled;
        expected.EnrolledInClassDesc = QString::fromUtf8(c.Text);
        EXPECT_TRUE(vm.ScheduleLinkRecord(*r, from, to) == expected) << c.Enrolled;
    }
    // A schedule of every day: "Todos os dias".
    r->SetDayWkId(0);
    EXPECT_EQ(vm.ScheduleLinkRecord(*r, from, to).DayWkDesc, QStringLiteral("Todos os dias"));
}

TEST(ScheduleSummaryRules, OverlappingLoadsTheNewestWins) {
    TSchedVM vm;
    // The semaphore starts empty, so the older load stops at acquire until the test lets it go.
    // That makes the order of arrival certain instead of a matter of timing.
    QSemaphore gate;
    // Atomic because the load's function sets it on another thread while the test polls it.
    std::atomic<bool> started{false};
    const auto older = SchedAnswer({{.ClassX = "Antiga"}}, QList<ClassesRules::TBand>{});
    // Two rows against one: the row count alone tells which answer is on display.
    const auto newer = SchedAnswer({{.ClassX = "Nova"}, {.ClassX = "Nova"}}, QList<ClassesRules::TBand>{});
    vm.Load(
        [older, &gate, &started] {
            started = true;
            gate.acquire();
            return TSchedVM::Loaded(older);
        },
        {}, {}, {});
    // The older load must be running before the newer one is issued, otherwise the two might not
    // overlap at all.
    ASSERT_TRUE(WaitUntil([&] { return started.load(); }));
    vm.Load([newer] { return TSchedVM::Loaded(newer); }, {}, {}, {});
    ASSERT_TRUE(WaitUntil([&] { return vm.RowCount() == 2; }));
    // The older answer arrives last and is dropped.
    gate.release();
    // The gate and the flag are locals that the older load uses by reference, so its task has to
    // be over before the test returns.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(vm.RowCount(), 2);
    EXPECT_EQ(vm.Row(0)->ClassXDescription(), QStringLiteral("Nova"));
    // The summary must come from the same answer as the rows; one left over from the older load
    // would say 1.
    EXPECT_EQ(vm.SummaryRecord().CountClasses(), 2);
}

// ---------------------------------------------------------------- against the stand-in

class ScheduleSummaryStandIn : public TDashboardsStandIn {
protected:
    // The links are recorded instead of followed: each callback adds its record to a list, and the
    // test decides when to open the screen from it. The callbacks must be in place before a screen
    // is opened with this host.
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowFrameGrouClassesaDailyClassesDashBoard = [this](const TFrameFilterParams& p) { FDaily << p; };
        callbacks->ShowFrameGroupClassesScheduleSummaryDashboard = [this](const TFrameFilterParams& p) { FSchedules << p; };
        FHost.DashboardCenter = callbacks;
    }
    // A screen as the main window opens it from a dashboard's record.
    template <typename TFrame>
    TFrame* OpenDetail(const char* aScreen, const TFrameFilterParams& aRecord) {
        // The record takes the shell's own way from a dashboard to a screen, so the tests also
        // cover its translation into screen arguments. A name that gives no request yields null,
        // and callers assert on that.
        const std::optional<TScreenRequest> r = TShellOpeners::DashboardDetail(QString::fromLatin1(aScreen), aRecord);
        EXPECT_TRUE(r) << aScreen;
        if (!r) return nullptr;
        auto* f = OpenScreen<TFrame>(aScreen, FHost, r->Args, QSize(1366, 800));
        EXPECT_TRUE(WaitForTasks(30000));
        return f;
    }
    // The 28 days from 9 December 2025 to 5 January 2026, the whole day long, for the current
    // club. -9999999 means no restriction on modality, class type, trainer and weekday.
    static TFrameFilterParams Weeks() {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(QDate(2025, 12, 9));
        p.EndDate = TDateTime::FromDate(QDate(2026, 1, 5));
        p.EndTime = TDateTime::FromTime(23, 59, 59, 999);
        p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
        p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
        p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = -9999999;
        return p;
    }
    // The store's valid bookings of a schedule's held classes in the period
    // given by a trainer at a time of day.
    static int StoredPresences(const TFrameFilterParams& p, const TScheduleClassesDashboard& r) {
        // Start times are stored in milliseconds, so the remainder by 86400000 is the time of day:
        // 18:00 is 64800000. The period ends before midnight of the day after EndDate, which keeps
        // that day's evening classes in. The trainer is the class's, not the schedule's, since a
        // substitute's classes form a separate row.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" b JOIN \"DaiCla\" d ON d.\"Id\" = b.\"DaiClaId\" "
                                     "WHERE d.\"SchClasId\" = ? AND d.\"TrainerId\" = ? AND d.\"Canceled\" = 0 AND d.\"ClassStart\" >= ? "
                                     "AND d.\"ClassStart\" < ? AND d.\"ClassStart\" % 86400000 = ? AND b.\"Canceled\" = 0 AND b.\"ValidTicket\" <> 0"),
                      {r.SchClasId(), r.TrainerId(), p.StartDate.DatePart().Ms(), p.EndDate.DatePart().AddDays(1).Ms(), r.StartTime().MsOfDay()})
            .toInt();
    }

    TScreenHost FHost;
    QList<TFrameFilterParams> FDaily, FSchedules;
};

TEST_F(ScheduleSummaryStandIn, FromTheClassesTabEachScheduleIsItsClassesAndTheStoresCount) {
    // The classes tab's "...": the schedules of its record.
    TFrameFilterParams tabRecord;
    tabRecord.TabIndex = int(TTabsDashboardCenter::tdGroupClasses);
    TScreenArgs args;
    args.SetParams(tabRecord);
    auto* centre = OpenScreen<TFrameDashboardCenter>("TFrameDashboardCenter", FHost, args, QSize(1366, 900));
    ASSERT_NE(centre, nullptr);
    auto* tab = dynamic_cast<TFrameDashboardCenterGroupClasses*>(centre->TabFrame(TTabsDashboardCenter::tdGroupClasses));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(WaitForTasks(30000));
    // The dates have to be set and loaded before the schedules button is pressed: the record it
    // sends is expected to carry this period, which the checks on the new screen's dates confirm.
    tab->StartDate()->setDate(QDate(2025, 12, 9));
    tab->EndDate()->setDate(QDate(2026, 1, 5));
    tab->btnRefresh()->click();
    ASSERT_TRUE(WaitForTasks(30000));
    tab->btnSchedules()->click();
    // Exactly one record, checked with ASSERT because the next step takes the first element.
    ASSERT_EQ(FSchedules.size(), 1);

    auto* f = OpenDetail<TFrameGroupClassesScheduleSummaryDashboard>("TFrameGroupClassesScheduleSummaryDashboard", FSchedules[0]);
    ASSERT_NE(f, nullptr);
    TSchedVM* vm = f->ViewModel();
    QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->StartDate()->date(), QDate(2025, 12, 9));
    EXPECT_EQ(f->EndDate()->date(), QDate(2026, 1, 5));
    ASSERT_GT(vm->RowCount(), 6);
    EXPECT_TRUE(f->grdData->isEnabled());
    // The recounts below use the period and club the screen itself reports, so they ask the store
    // for what is on display.
    const TFrameFilterParams period = f->FilterRecord();

    // The rows add up to the summary and to the store's bookings of the period.
    int classes = 0, presences = 0, ratings = 0;
    double places = 0, cost = 0;
    bool substituted = false;
    for (int i = 0; i < vm->RowCount(); ++i) {
        const TScheduleClassesDashboard* r = vm->Row(i);
        classes += r->CountClasses();
        presences += r->CountPresences();
        ratings += r->TotalScoreCount();
        places += r->SumAvailability();
        cost += r->ValueForTrainer();
        // A row counts as substituted when its trainer is not the one set on the schedule. One
        // such row is enough, and once found the query is no longer run. Without one, the split by
        // trainer would go untested.
        substituted = substituted || Scalar(QStringLiteral("SELECT COUNT(*) FROM \"SchClas\" WHERE \"Id\" = ? AND \"TrainerId\" <> ?"),
                                            {r->SchClasId(), r->TrainerId()})
                                         .toInt() > 0;
        if (i > 0) {
            // Rows come sorted by weekday; equal days may follow each other, as a day has many
            // schedules.
            EXPECT_LE(vm->Row(i - 1)->DayWkId(), r->DayWkId()) << i;
        }
    }
    // The substituted class is a row of its own, under the trainer who gave it.
    EXPECT_TRUE(substituted);
    const TScheduleClassesDashboardSummary& s = vm->SummaryRecord();
    EXPECT_EQ(s.CountClasses(), classes);
    EXPECT_EQ(s.CountPresences(), presences);
    EXPECT_EQ(s.TotalScoreCount(), ratings);
    // Places and cost are floating-point sums that may have been added in another order, hence a
    // tolerance; the counts above must match exactly.
    EXPECT_NEAR(s.SumAvailability(), places, 1e-6);
    EXPECT_NEAR(s.ValueForTrainer(), cost, 1e-6);
    const int stored = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                             "WHERE d.\"Canceled\" = 0 AND d.\"ClubId\" = ? AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ? "
                                             "AND p.\"Canceled\" = 0 AND p.\"ValidTicket\" <> 0"),
                              {period.ClubId, period.StartDate.DatePart().Ms(), period.EndDate.DatePart().AddDays(1).Ms()})
                           .toInt();
    // A floor for the seed's data: with no bookings the equality below would hold as 0 = 0 and
    // prove nothing.
    ASSERT_GT(stored, 100);
    EXPECT_EQ(presences, stored);

    // Each schedule's link: the per-class analysis of that schedule, whose rows are the schedule's figures.
    for (int i = 0; i < vm->RowCount(); ++i) {
        // Checked before the reference below is taken from the pointer.
        ASSERT_NE(vm->Row(i), nullptr);
        // The list stays as it is while the per-class analyses open.
        const TScheduleClassesDashboard& row = *vm->Row(i);
        // Emptied for each row, so the single record expected after the click can only be this
        // row's.
        FDaily.clear();
        f->grdData->ClickLink(i, QStringLiteral("SchDescription"));
        ASSERT_EQ(FDaily.size(), 1) << i;
        EXPECT_EQ(FDaily[0].SchaClasId, row.SchClasId());
        auto* daily = OpenDetail<TFrameGroupClassesDailyClassesDashBoard>("TFrameGroupClassesDailyClassesDashBoard", FDaily[0]);
        ASSERT_NE(daily, nullptr);
        TViewModelGroupClassesDailyClassesDashBoard* dvm = daily->ViewModel();
        // ASSERT, because the sums below make sense only if the analysis lists the same number of
        // classes as the schedule's row claims.
        ASSERT_EQ(dvm->RowCount(), row.CountClasses()) << row.SchDescription().toStdString();
        int listed = 0, rated = 0, seats = 0;
        double paid = 0;
        for (int k = 0; k < dvm->RowCount(); ++k) {
            EXPECT_EQ(dvm->Row(k)->SchClasId(), row.SchClasId());
            // A schedule with a substitute has two rows, and each link must bring just the classes
            // its own trainer gave, or both analyses would show the total of the two.
            EXPECT_EQ(dvm->Row(k)->TrainerId(), row.TrainerId());
            listed += dvm->Row(k)->PresencesCount();
            rated += dvm->Row(k)->ScoreCount();
            seats += dvm->Row(k)->Availability();
            paid += dvm->Row(k)->ValueForTrainer();
        }
        EXPECT_EQ(listed, row.CountPresences()) << row.SchDescription().toStdString();
        EXPECT_EQ(rated, row.TotalScoreCount());
        // The schedule's row holds the places as a floating-point sum while the classes hold whole
        // numbers, so the sum is rounded before comparing.
        EXPECT_EQ(seats, qint64(std::llround(row.SumAvailability())));
        EXPECT_NEAR(paid, row.ValueForTrainer(), 1e-6);
        // The third source for the same figure: the list, the analysis it opens and the store's
        // bookings must agree row by row.
        EXPECT_EQ(StoredPresences(period, row), row.CountPresences()) << row.SchDescription().toStdString();
        // Takes the analysis just opened off the fixture's list so that screens do not pile up
        // over the loop. It has to be the last one, as the schedules screen in f is still in use;
        // daily and dvm are not touched after this.
        FFrames.pop_back();
    }
    // Another column's link only selects its row.
    FDaily.clear();
    f->grdData->ClickLink(1, QStringLiteral("ClassXDescription"));
    EXPECT_TRUE(FDaily.isEmpty());
}

TEST_F(ScheduleSummaryStandIn, SortsOnTheGridRefusalsAnEmptyPeriodAndOnlyOwnClassesWithoutTheTrainersPermission) {
    TFrameFilterParams p = Weeks();
    auto* f = OpenDetail<TFrameGroupClassesScheduleSummaryDashboard>("TFrameGroupClassesScheduleSummaryDashboard", p);
    ASSERT_NE(f, nullptr);
    TSchedVM* vm = f->ViewModel();
    ASSERT_GT(vm->RowCount(), 6);
    // The unrestricted row count, used further down to show that the full list is back and that
    // the missing permission really shortens it.
    const int all = vm->RowCount();
    // "Horário" once: Saturday first; twice: Sunday first.
    f->grdData->ClickHeader(0);
    EXPECT_EQ(vm->Row(0)->DayWkId(), 7);
    // Equal weekdays may follow each other, so the check is for no increase rather than for a
    // strict fall.
    for (int i = 1; i < vm->RowCount(); ++i) EXPECT_GE(vm->Row(i - 1)->DayWkId(), vm->Row(i)->DayWkId());
    f->grdData->ClickHeader(0);
    EXPECT_EQ(vm->Row(0)->DayWkId(), 1);
    QList<qint64> order;
    // A schedule may have a row per trainer, so the schedule's key alone does not identify one.
    // Schedule 12 with trainer 31 becomes 12031, which is unambiguous as long as trainer keys stay
    // below 1000.
    for (int i = 0; i < vm->RowCount(); ++i) order << vm->Row(i)->SchClasId() * 1000 + vm->Row(i)->TrainerId();
    // The rating headers keep the order.
    f->grdData->ClickHeader(TSchedVM::sfRatings);
    f->grdData->ClickHeader(TSchedVM::sfRating);
    QList<qint64> after;
    for (int i = 0; i < vm->RowCount(); ++i) after << vm->Row(i)->SchClasId() * 1000 + vm->Row(i)->TrainerId();
    EXPECT_EQ(after, order);

    // A presences filter the server does not know: "Informação" with its
    // reason, no rows and a zero summary.
    vm->SetBinding(TSchedVM::EnrolledInClass, 5, QStringLiteral("Outro"), QStringLiteral("TEnrolledInClass"));
    // The binding alone loads nothing; this click sends the filter to the server, whose refusal
    // then arrives with the finished task.
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Info));
    EXPECT_TRUE(PopupText(*f, TPopup::Info).contains(QStringLiteral("Filtro de presenças desconhecido."))) << PopupText(*f, TPopup::Info).toStdString();
    // The rows of the previous load must go as well: left in place, they would look like the
    // answer to the refused filter.
    EXPECT_EQ(vm->RowCount(), 0);
    EXPECT_EQ(vm->SummaryRecord().CountClasses(), 0);
    // Both calls refuse a period backwards.
    {
        TDBClientDashBoard client;
        const TDateTime a = TDateTime::FromDate(QDate(2026, 1, 5)), b = TDateTime::FromDate(QDate(2026, 1, 1));
        const TDateTime t0 = TDateTime::FromTime(0, 0), t1 = TDateTime::FromTime(23, 59);
        // Called on the client directly, past the screen, to show that the refusal comes from the
        // call itself. Rows and summary are separate calls, so each has to refuse on its own.
        EXPECT_THROW(client.GetScheduleClassesDashboard(a, b, t0, t1, -9999999, -9999999, -9999999, -9999999, 0, -9999999), std::exception);
        EXPECT_THROW(client.GetScheduleClassesDashboardSummary(a, b, t0, t1, -9999999, -9999999, -9999999, -9999999, 0, -9999999), std::exception);
    }

    // An empty period: the header only, the grid disabled, the summary at 0.
    TFrameFilterParams empty = p;
    empty.StartDate = TDateTime::FromDate(QDate(2020, 1, 1));
    empty.EndDate = TDateTime::FromDate(QDate(2020, 1, 31));
    f->RefreshFrame(empty, true);
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(vm->RowCount(), 0);
    EXPECT_FALSE(f->grdData->isEnabled());
    EXPECT_EQ(vm->SummaryRecord().CountClasses(), 0);
    EXPECT_EQ(vm->SummaryRecord().CountPresences(), 0);
    // The summary model keeps its single row when there are no schedules, with zeros in the first
    // and last of the columns checked above for the currency caption.
    EXPECT_EQ(vm->Summary()->Value(0, 0).toInt(), 0);
    EXPECT_EQ(vm->Summary()->Value(0, 7).toDouble(), 0.0);
    EXPECT_EQ(f->StartDate()->date(), QDate(2020, 1, 1));

    // Without "Ver turmas de qualquer professor": only the classes the caller gave.
    f->RefreshFrame(p, true);
    ASSERT_TRUE(WaitForTasks(30000));
    // The full count shows that neither the unknown presences filter nor the empty period lingers
    // after a refresh with the first record, so what changes from here on is due to the
    // permission.
    ASSERT_EQ(vm->RowCount(), all);
    const qint64 own = Id(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
    ASSERT_GT(own, 0);
    // Both keys are copied out because the loads below replace the rows they come from.
    const qint64 mine = vm->Row(0)->SchClasId();
    const qint64 trainer = vm->Row(0)->TrainerId();
    // If the row already belonged to the caller, handing the schedule over would change nothing
    // and the test would prove little.
    ASSERT_NE(trainer, own);
    // Read before the first write and captured by value below, so the undo step has the original
    // setting whatever the test does in between.
    const QVariant was = Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()});
    const bool wasTrainer = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Trainer\" WHERE \"Id\" = ?"), {own}).toInt() > 0;
    // The demo as it was, however the test ends.
    const TSchedRestore restore{[was, trainer, mine, own, wasTrainer] {
        // The undo is declared ahead of the first change, so an assertion that fails anywhere
        // below still puts the data back. The trainer's row goes last, after the classes and the
        // schedule have stopped pointing to it.
        Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {was, Login()});
        Exec(QStringLiteral("UPDATE main.\"DaiCla\" SET \"TrainerId\" = ? WHERE \"SchClasId\" = ? AND \"TrainerId\" = ?"), {trainer, mine, own});
        Exec(QStringLiteral("UPDATE main.\"SchClas\" SET \"TrainerId\" = ? WHERE \"Id\" = ?"), {trainer, mine});
        if (!wasTrainer) Exec(QStringLiteral("DELETE FROM main.\"Trainer\" WHERE \"Id\" = ?"), {own});
    }};
    // One schedule given by the caller's own staff entity (a trainer for it).
    if (!wasTrainer) Exec(QStringLiteral("INSERT INTO main.\"Trainer\" (\"Id\", \"Manager\") VALUES (?, 0)"), {own});
    Exec(QStringLiteral("UPDATE main.\"SchClas\" SET \"TrainerId\" = ? WHERE \"Id\" = ?"), {own, mine});
    // Just the classes this trainer gave change hands. Those a substitute gave in the same
    // schedule stay with the substitute and so must be missing from the restricted list.
    Exec(QStringLiteral("UPDATE main.\"DaiCla\" SET \"TrainerId\" = ? WHERE \"SchClasId\" = ? AND \"TrainerId\" = ?"), {own, mine, trainer});
    // Written straight to the user's row: the next load must respect it without a new login or a
    // new screen.
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#946;' WHERE \"UserEmail\" = ?"), {Login()});
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks(30000));
    ASSERT_GT(vm->RowCount(), 0);
    EXPECT_LT(vm->RowCount(), all);
    int classes = 0;
    for (int i = 0; i < vm->RowCount(); ++i) {
        EXPECT_EQ(vm->Row(i)->TrainerId(), own);
        // The schedule handed over is the one the caller is expected to see; a row of any other
        // schedule means that the restriction let something through.
        EXPECT_EQ(vm->Row(i)->SchClasId(), mine);
        classes += vm->Row(i)->CountClasses();
    }
    // The summary is asked for separately, so it has to apply the same restriction; otherwise it
    // would show the whole club's count above a shortened list.
    EXPECT_EQ(vm->SummaryRecord().CountClasses(), classes);
    // Asking for another trainer's classes gives nothing.
    vm->SetBinding(TSchedVM::Trainer, int(trainer), QStringLiteral("Outro"));
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks(30000));
    EXPECT_EQ(vm->RowCount(), 0);
    EXPECT_EQ(vm->SummaryRecord().CountClasses(), 0);
}
