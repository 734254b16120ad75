#pragma once
// The weekly timetable: the schedules under the filters, the dates with
// exceptions and the enrolment counts, laid out as this week's planner (one
// column per weekday, Monday first). The seasons load once and the season
// that contains today becomes the filter. A newer load drops the answer of
// an older one still running.

#include "ViewModel.Base.h"

#include "DB.Object.h"
#include "Planner.Model.h"
#include "Sys.DateTime.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TSchClas;

// A filter's value: an id (-9999999 every one) and its text.
struct TSchFilterValue {
    qint64 Id = -9999999;
    QString Description;
};

class TViewModelSchClasSearchV2 : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 kAll = -9999999;
    static constexpr qint64 kInactive = -9999998;
    static constexpr qint64 kNone = -9999997;

    explicit TViewModelSchClasSearchV2(QObject* aParent = nullptr);
    ~TViewModelSchClasSearchV2() override;

    // Filters; the club starts at the settings' club, the others at "all".
    TSchFilterValue Club, Season, Studio, ClassX, Trainer, ClassDt, ClassTp;
    bool EnabledOnly = true;
    bool Presential = true;
    bool Online = true;
    // From the two toggles: both -9999999, presential 0, online 1, neither -9999997.
    qint64 ScheduleType() const;

    // Loads everything and fills the planner; aDone gets the error text (empty: done).
    void RefreshData(std::function<void(const QString& aError)> aDone);
    // The planner of this week (the view shows it).
    TPlannerModel* Planner() const { return FPlanner; }
    // Monday of the week shown.
    TDateTime WeekStart() const { return FWeekStart; }
    const QList<TSchClas*>& Schedules() const { return FSchedules; }
    // The schedule an item of the planner shows (null when none).
    TSchClas* ScheduleOf(qint64 aKey) const { return FByKey.value(aKey); }
    // The texts of an item (escaped record texts inside the markup).
    static QString TrainerLabel(const TSchClas& aSchClas);
    static QString ItemText(const TSchClas& aSchClas, int aPlaces);
    // A new schedule (registered here) for the weekday and times, with the
    // filters' links (none from a filter of id 0 or less).
    TSchClas* NewSchClas(int aDayWkId, TDateTime aClassStart, TDateTime aClassEnd);
    // Monday 2 .. Saturday 7, Sunday 1.
    static int DayWkIdOf(TDateTime aDay);
    // The seasons held (loaded once); the default picked from them.
    bool SeasonsLoaded() const { return FSeasonsLoaded; }

    // Picks the default season: the first (by start, description, id) whose dates hold aToday.
    struct TSeasonRow {
        qint64 Id = 0;
        QString Description;
        TDateTime Start, End;
    };
    static const TSeasonRow* DefaultSeason(QList<TSeasonRow>& aSeasons, const QDate& aToday);

private:
    struct TAnswer;
    void Fill(TAnswer& aAnswer);
    TPlannerModel* FPlanner;
    TDateTime FWeekStart;
    std::shared_ptr<TAnswer> FHeld;
    QList<TSchClas*> FSchedules;
    QHash<qint64, TSchClas*> FByKey;
    bool FSeasonsLoaded = false;
};
