#pragma once
// The activity tab's view model: for one member, the counters of the last
// 30 days, the coming appointments, the open tasks and the status history,
// read in one job. The member is taken by value when the refresh starts, so
// the editor may replace or free its member meanwhile; a newer refresh drops
// the result of an older one.

#include "Member.ActivityPeriod.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TEventView;
class TMember;
class TMemberDashboardView;
class TMbrStat;
class TTaskXShortView;
template <typename T>
class TDBList;

// What the tab needs of the member, copied.
struct TDashboardMember {
    qint32 Id = 0;
    QString Name;
    QString CustomCod;
    int NoWorkout = 0;
    int NoAssessment = 0;
    int NoNutritionPlan = 0;
    static TDashboardMember Of(const TMember* aMember);
};

class TViewModelMemberDashBoardV2 : public TViewModelBase {
    Q_OBJECT
public:
    // The open types of the member's own records (the program's opener
    // lists them with the counters'): workout plans, physical assessments,
    // meal plans, in the order of the "Treino / Nutrição" lines.
    static constexpr int OpenWorkoutPlans = 9;
    static constexpr int OpenAssessments = 10;
    static constexpr int OpenMealPlans = 11;
    static constexpr int NoCategory = -9999999;
    static constexpr int MaxTasks = 100;

    explicit TViewModelMemberDashBoardV2(QObject* aParent = nullptr);
    ~TViewModelMemberDashBoardV2() override;

    void SetMember(const TMember* aMember);
    const TDashboardMember& Member() const { return FMember; }
    // The last 30 days' record; null before the first successful read.
    const TMemberDashboardView* MemberDashboardView() const;
    // The days the counters were read for (ending now before any read): the
    // lists the counters open take the same.
    TMemberActivityPeriod Period() const;
    QList<const TEventView*> EventViewList() const;
    QList<const TTaskXShortView*> TaskXList() const;
    const TDBList<TMbrStat>* MbrStatList() const;

    // The event types asked of the older agenda, in order.
    static QList<int> EventTypeIdList();
    // Reads everything for the member shown; aDone(empty) on success, else
    // with the error's text (the lists are then empty).
    void LoadAll(std::function<void(const QString& aError)> aDone);
    // Reloads only the tasks or only the appointments; an error keeps the old rows.
    void ReloadTaskXList(std::function<void(const QString& aError)> aDone);
    void ReloadEventList(std::function<void(const QString& aError)> aDone);

    // The appointments in display order: start, then title.
    static void SortEvents(QList<const TEventView*>& aEvents);

    struct TData;

private:
    TDashboardMember FMember;
    std::shared_ptr<TData> FData;
};
