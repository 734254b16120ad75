/*
 * Loads the weekly timetable and lays it out in the planner. A refresh copies the filters, gathers
 * schedules, exceptions and enrolment counts into one TAnswer on the task runner, and hands that
 * to the GUI callback, where Fill turns it into planner items. FSchedules and FByKey hold bare
 * pointers to the loaded rows, so FHeld has to keep the answer they came from for as long as they
 * are in use. The first successful season read also replaces the season filter when a season
 * contains today. New schedules are built separately, from the filters as they stand at the time
 * of the call.
 */
#include "ViewModel.SchClasSearchV2.h"

#include "DB.Client.DaiCla.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Client.SchClas.h"
#include "DB.Client.Season.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "SchCEntDecor.h"
#include "Sys.IdArgument.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QElapsedTimer>
#include <QSet>
#include <algorithm>

// Everything one load brings back. The worker fills it, and afterwards it stays in FHeld because
// the rows in List are used by pointer long after the load. Schedules is declared before List, so
// List is destroyed first and its client is still there at that moment.
struct TViewModelSchClasSearchV2::TAnswer {
    std::shared_ptr<TDBClientSchClas> Schedules = std::make_shared<TDBClientSchClas>();
    std::shared_ptr<TDBList<TSchClas>> List;
    QSet<qint64> WithExceptions;
    QHash<qint64, int> Enrolled;
    bool SeasonsRead = false;
    QList<TSeasonRow> Seasons;
};

TViewModelSchClasSearchV2::TViewModelSchClasSearchV2(QObject* aParent) : TViewModelBase(aParent), FPlanner(new TPlannerModel(this)) {
    const TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    // No club chosen yet: every club.
    Club = settings.ClubId() > 0 ? TSchFilterValue{settings.ClubId(), settings.ClubName()} : TSchFilterValue{kAll, QStringLiteral("Todos")};
    Season = {kAll, QStringLiteral("Todas")};
    Studio = {kAll, QStringLiteral("Todos")};
    ClassX = {kAll, QStringLiteral("Todas")};
    Trainer = {kAll, QStringLiteral("Todos")};
    ClassDt = {kAll, QStringLiteral("Todas")};
    ClassTp = {kAll, QStringLiteral("Todos")};
    // Qt counts Monday as 1, so a Wednesday (3) goes back 2 days and a Monday 0. Fill computes its
    // weekday columns as offsets from this date, so it must be a Monday.
    FWeekStart = TDateTime::Today().AddDays(-(TDateTime::Today().Date().dayOfWeek() - 1));
    FPlanner->BeginUpdate();
    FPlanner->SetDays(FWeekStart, 7, QStringLiteral("ddd"));
    FPlanner->SetTimeUnit(30);
    FPlanner->EndUpdate();
}

TViewModelSchClasSearchV2::~TViewModelSchClasSearchV2() = default;

qint64 TViewModelSchClasSearchV2::ScheduleType() const {
    if (Presential && Online) return kAll;
    if (Presential) return 0;
    if (Online) return 1;
    return kNone;
}

// Qt's Sunday is 7, and 7 % 7 + 1 gives 1; Monday is 1 % 7 + 1 = 2. Fill holds the inverse of this
// mapping, so the two have to change together.
int TViewModelSchClasSearchV2::DayWkIdOf(TDateTime aDay) { return aDay.Date().dayOfWeek() % 7 + 1; }

// Sorts the caller's list in place and returns a pointer into it, which is valid while that list
// lives and is not changed. Both end dates count as inside the season. Where seasons overlap, the
// one that starts first wins; null means that none contains the day.
const TViewModelSchClasSearchV2::TSeasonRow* TViewModelSchClasSearchV2::DefaultSeason(QList<TSeasonRow>& aSeasons, const QDate& aToday) {
    std::stable_sort(aSeasons.begin(), aSeasons.end(), [](const TSeasonRow& a, const TSeasonRow& b) {
        if (a.Start != b.Start) return a.Start < b.Start;
        if (a.Description != b.Description) return a.Description < b.Description;
        return a.Id < b.Id;
    });
    for (const TSeasonRow& s : aSeasons)
        if (s.Start.Date() <= aToday && s.End.Date() >= aToday) return &s;
    return nullptr;
}

void TViewModelSchClasSearchV2::RefreshData(std::function<void(const QString&)> aDone) {
    const bool readSeasons = !FSeasonsLoaded;
    // The filters are copied here because the GUI can change them while the worker runs. The
    // worker should use these locals: naming a member inside its [=] lambda would still compile,
    // through an implicit this, and would read it from the other thread.
    const qint64 club = Club.Id, trainer = Trainer.Id, studio = Studio.Id, classX = ClassX.Id, classDt = ClassDt.Id, classTp = ClassTp.Id;
    const qint64 season = Season.Id, type = ScheduleType();
    const bool enabled = EnabledOnly;
    const QDate today = TDateTime::Today().Date();
    // Shared because both the success and the error callback need the same callable, and just one
    // of them gets to use it.
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("load"),
        [=] {
            auto a = std::make_shared<TAnswer>();
            qint64 seasonId = season;
            if (readSeasons) {
                // A failed season list is silent: no default season.
                try {
                    TDBClientSeason seasons;
                    if (auto list = seasons.GetAll())
                        for (TSeason* s : *list) a->Seasons << TSeasonRow{s->Id(), s->Description(), s->SeasonStart(), s->SeasonEnd()};
                    // Set after the whole list is read, so an exception leaves it false and the
                    // next refresh tries the seasons again.
                    a->SeasonsRead = true;
                } catch (const std::exception&) {
                    a->Seasons.clear();
                }
                // Applied before the queries below, so the first load is already limited to
                // today's season. Without a match the season filter stays as it was.
                if (const TSeasonRow* d = DefaultSeason(a->Seasons, today)) seasonId = d->Id;
            }
            a->List = std::shared_ptr<TDBList<TSchClas>>(a->Schedules->GetAllSchClas(
                IdArgument32(club), IdArgument32(seasonId), IdArgument32(trainer), IdArgument32(studio), IdArgument32(classX), enabled, true, IdArgument32(classDt), IdArgument32(type),
                IdArgument32(classTp), qint32(kAll)).release());
            {
                TDBClientDaiCla dailies;
                // Takes none of the filters; the set may hold ids of schedules that are not shown,
                // which is harmless because Fill just looks up its own rows.
                if (auto list = dailies.GetAllExceptionsAfter())
                    for (TDaiCla* d : *list)
                        if (d->SchClasId()) a->WithExceptions.insert(d->SchClasId()->Id());
            }
            {
                TDBClientSchCEnt enrolments;
                if (auto list = enrolments.GetSchClasEntSubscribers(IdArgument32(club), IdArgument32(seasonId), IdArgument32(trainer), IdArgument32(studio),
                                                                    IdArgument32(classX), IdArgument32(classDt), qint32(kAll), enabled))
                    for (TSchClasEntSubscribers* s : *list)
                        if (!a->Enrolled.contains(s->SchClasId())) a->Enrolled.insert(s->SchClasId(), s->NrOfSubscribers());
            }
            return a;
        },
        [this, done](std::shared_ptr<TAnswer>&& a) {
            if (a->SeasonsRead) {
                FSeasonsLoaded = true;
                if (const TSeasonRow* d = DefaultSeason(a->Seasons, TDateTime::Today().Date())) Season = {d->Id, d->Description};
            }
            // Fill drops the pointers into the previous answer before the next line releases it.
            // Without FHeld the new rows would lose their owner when this callback ends.
            Fill(*a);
            FHeld = a;
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aError) {
            FPlanner->BeginUpdate();
            FPlanner->ClearItems();
            FPlanner->EndUpdate();
            // The pointers go before the answer behind them. FSeasonsLoaded is left alone, so
            // seasons read by a load that failed later are read again next time.
            FSchedules.clear();
            FByKey.clear();
            FHeld.reset();
            if (*done) (*done)(aError);
        });
}

QString TViewModelSchClasSearchV2::TrainerLabel(const TSchClas& aSchClas) {
    const TTrainer* t = aSchClas.TrainerId();
    if (!t) return QString();
    const QString second = t->Name2().ValueOrDefault().trimmed();
    return second.isEmpty() ? TSysMisc::GetFirstLastName(t->Name()) : second;
}

// Record texts are escaped because the result can carry markup. The multi-argument arg() replaces
// all places in one pass, so a "%1" inside a name is not substituted again. With 5 places, group
// "ABC" and trainer "Ana" the text is "5 | ABC - Ana"; without a group it is "5 | Ana".
QString TViewModelSchClasSearchV2::ItemText(const TSchClas& aSchClas, int aPlaces) {
    const QString places = QString::number(aPlaces);
    const QString trainer = TrainerLabel(aSchClas).toHtmlEscaped();
    const TClassDt* group = aSchClas.ClassDtId();
    const QString shortDesc = group ? group->ShortDesc().ValueOrDefault().toHtmlEscaped() : QString();
    const bool inactiveTrainer = aSchClas.TrainerId() && aSchClas.TrainerId()->Disabled() != 0;
    if (!shortDesc.isEmpty()) {
        if (inactiveTrainer)
            return QStringLiteral("%1 | %2 - %3 <b><i><font color=\"#FFFFFF\">Prof. Inativo.</font></i></b>").arg(places, shortDesc, trainer);
        return QStringLiteral("%1 | %2 - %3").arg(places, shortDesc, trainer);
    }
    if (inactiveTrainer) return QStringLiteral("%1 | %2 <b><i><font color=\"#FFFFFF\">Prof. Inativo.</font></i></b>").arg(places, trainer);
    return QStringLiteral("%1 | %2").arg(places, trainer);
}

// Rebuilds the planner and both lookups from one answer, within a single planner update. A null
// List leaves them empty.
void TViewModelSchClasSearchV2::Fill(TAnswer& aAnswer) {
    QElapsedTimer timer;
    timer.start();
    FSchedules.clear();
    FByKey.clear();
    FPlanner->BeginUpdate();
    FPlanner->ClearItems();
    if (aAnswer.List) {
        QList<TSchClas*> rows;
        for (TSchClas* s : *aAnswer.List) rows << s;
        for (TSchClas* s : rows) {
            // "Horários ativos" ticked shows the active ones, unticked the inactive ones.
            if ((s->Enabled() != 0) != EnabledOnly) continue;
            const int day = s->DayWkId();
            TDateTime date;
            // Turns the weekday number into days after Monday: 2 gives 7 % 7 = 0, 7 gives 12 % 7 =
            // 5, and Sunday's 1 gives 6. A number outside 1 to 7 falls back to the date stored in
            // the start time, which may lie outside the week shown.
            if (day >= 1 && day <= 7) date = FWeekStart.AddDays((day + 5) % 7);
            else date = s->ClassStart().DatePart();
            TPlannerItem item;
            item.Key = s->Id();
            item.Start = date.AddMs(s->ClassStart().MsOfDay());
            item.End = date.AddMs(s->ClassEnd().MsOfDay());
            int places = s->Availability();
            // Availability less the enrolled, never below zero: 20 with 23 enrolled shows 0. A
            // schedule without a count shows its full availability.
            if (aAnswer.Enrolled.contains(s->Id())) places = qMax(0, places - aAnswer.Enrolled.value(s->Id()));
            item.Title = s->ClassXId() ? s->ClassXId()->Description() : QString();
            item.Text = ItemText(*s, places);
            item.DataBoolean = aAnswer.WithExceptions.contains(s->Id());
            const QColor color = s->ClassXId() ? TSchCEntDecor::ModalityColor(s->ClassXId()->DisplayColor().ValueOrDefault(), s->ClassXId()->Description())
                                               : QColor(0x80, 0x80, 0x80);
            item.Fill = color;
            item.ActiveFill = color;
            item.SelectedFill = color;
            item.TitleColors.Normal = QColor(Qt::white);
            item.TextColors.Normal = QColor(Qt::white);
            item.Movable = false;
            item.Sizeable = false;
            FPlanner->AddItem(item);
            FSchedules << s;
            // The same id is the planner item's key, which is how ScheduleOf gets from an item
            // back to its row.
            FByKey.insert(s->Id(), s);
        }
    }
    FPlanner->EndUpdate();
    FLastFillMs = double(timer.nsecsElapsed()) / 1e6;
}

// The schedule and its links are made in one arena that is handed to the garbage collector, so the
// caller must not delete the result. Each link is a bare object with an id and a text, not a
// loaded record. The ClassTp filter leaves no trace on the new schedule.
TSchClas* TViewModelSchClasSearchV2::NewSchClas(int aDayWkId, TDateTime aClassStart, TDateTime aClassEnd) {
    auto* arena = GarbageCollector().Add(std::make_unique<TObjectArena>());
    auto* s = arena->Make<TSchClas>();
    s->SetDayWkId(aDayWkId);
    s->SetClassStart(aClassStart);
    s->SetClassEnd(aClassEnd);
    s->SetEnabled(1);
    // A filter's link only for a real id (not "all", not "Inativos").
    auto real = [](const TSchFilterValue& f) { return f.Id > 0; };
    if (real(Trainer)) {
        auto* t = arena->Make<TTrainer>();
        t->SetId(Trainer.Id);
        t->SetName(Trainer.Description);
        s->SetTrainerId(t);
    }
    if (real(Studio)) {
        auto* t = arena->Make<TStudio>();
        t->SetId(Studio.Id);
        t->SetDescription(Studio.Description);
        s->SetStudioId(t);
    }
    if (real(Season)) {
        auto* t = arena->Make<TSeason>();
        t->SetId(Season.Id);
        t->SetDescription(Season.Description);
        s->SetSeasonId(t);
    }
    if (real(ClassX)) {
        auto* t = arena->Make<TClassX>();
        t->SetId(ClassX.Id);
        t->SetDescription(ClassX.Description);
        s->SetClassXId(t);
    }
    if (real(Club)) {
        auto* t = arena->Make<TClub>();
        t->SetId(Club.Id);
        t->SetName(Club.Description);
        s->SetClubId(t);
    }
    if (real(ClassDt)) {
        auto* t = arena->Make<TClassDt>();
        t->SetId(ClassDt.Id);
        t->SetDescription(ClassDt.Description);
        s->SetClassDtId(t);
    }
    return s;
}
