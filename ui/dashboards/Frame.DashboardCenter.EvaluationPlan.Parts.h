/*
 * Gives the plans tab its two kinds of panel and the callbacks through which they open other
 * frames. The tab builds each panel with its kind and its callbacks, then hands it counts after a
 * load. A refresh carries the filter record along with the counts, so a figure and the list it
 * opens come from the same query.
 */
#pragma once
// The panels of the plans and assessments tab: a summary tile (the items of
// one kind registered in the period, with "Resumo" and "Detalhes") and a
// coverage donut (today's members of one kind by state, with its legend).
// Each keeps the record of its last refresh; their clicks use it.

#include "EnumHelper.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.EvaluationPlan.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class TDashboardTile;
class TDBObject;
class TFrameDonutChart;

// Where the tab's figures lead, given by the centre's host.
struct TEvaluationPlanOpeners {
    using TList = std::function<void(TDBObject*, const TFrameFilterParams&)>;
    using TParams = std::function<void(const TFrameFilterParams&)>;
    // An opener the host leaves unset is an empty std::function, and calling one throws
    // std::bad_function_call, so test it before the call.
    TList WktPMbrSearch, FasstSearch, NutAsstSearch, NutPMbrSearch;
    TParams EvaluationPlanResume, TrainerMemberWallet, NutrioMemberWallet;
    std::function<void(const TFrameFilterParams&, TFramesResumeHeaderEvaluationPlan)> EvaluationPlanHeaderResume;
    // The item list of a tile's kind.
    TList ListOf(TFramesResumeHeaderEvaluationPlan aKind) const;
};

class TFrameDashboardCenterEvaluationPlanHeaderResume : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterEvaluationPlanHeaderResume(
        QWidget* aOwner, std::function<void(const TFrameFilterParams&, TFramesResumeHeaderEvaluationPlan)> aShowFrameEvaluationPlanHeaderResumeResume,
        TEvaluationPlanOpeners::TList aShowFrameEvaluationPlanDetails, const TFrameFilterParams& aFrameFilterParams,
        TFramesResumeHeaderEvaluationPlan aFramesResumeHeaderEvaluationPlan);
    // Takes the counts of the four kinds although a tile has one kind, which lets the tab make the
    // same call for each tile. The four are plain ints, so the compiler won't notice two of them
    // swapped.
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, int aTrainingPlan, int aPhysicalAssessment, int aEatingPlans,
                     int aNutritionalAssessment);
    void lbiResumeClick();
    void lbiDetailClick();

    TFramesResumeHeaderEvaluationPlan Kind() const { return FFramesResumeHeaderEvaluationPlan; }
    // A reference to the member, not a copy: take a copy if the record has to outlive the next
    // refresh.
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParamsGlobal; }
    TDashboardTile* Tile() const { return FTile; }
    QString ValueText() const;
    QString DescriptionText() const;

private:
    TFramesResumeHeaderEvaluationPlan FFramesResumeHeaderEvaluationPlan;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TEvaluationPlanOpeners::TList FShowFrameEvaluationPlanDetails;
    std::function<void(const TFrameFilterParams&, TFramesResumeHeaderEvaluationPlan)> FShowFrameEvaluationPlanHeaderResumeResume;
    TDashboardTile* FTile;
};

class TFrameDashboardCenterEvaluationPlanGraph : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterEvaluationPlanGraph(QWidget* aOwner, TEvaluationPlanOpeners::TParams aShowFrameEvaluationPlanResume,
                                             TEvaluationPlanOpeners::TParams aShowFrameTrainerMemberWallet,
                                             TEvaluationPlanOpeners::TParams aShowFrameNutrioMemberWallet, int aKind);
    // Four states (line 5 hidden) or five.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aNoPlan, int aValid, int aToExpire, int aExpired);
    // The number of arguments picks the overload, not the value: passing 0 for aNotInterest still
    // asks for the five-state form.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aNoPlan, int aValid, int aToExpire, int aExpired, int aNotInterest);
    void rcDetailsClick();
    // aLine 0 to 4.
    void rcLegendRowSubTitleClick(int aLine);

    int Kind() const { return FFrameEvaluationPlanDetails; }
    TFrameDonutChart* dchData() const { return FDonut; }
    QLabel* lblTitle1() const { return FTitle1; }
    QLabel* lblTitle2() const { return FTitle2; }
    QToolButton* rcDetails() const { return FDetails; }
    // QList::value gives a null pointer for an index outside the list, so LegendRow(-1) is null
    // and not a crash; test the result before using it.
    QPushButton* LegendRow(int aLine) const { return FRows.value(aLine); }
    QLabel* LegendTitle(int aLine) const { return FTitles.value(aLine); }
    QLabel* LegendSubtitle(int aLine) const { return FSubtitles.value(aLine); }

private:
    void Draw(const TFrameFilterParams& aFrameFilterParams, const QList<int>& aCounts);

    // The tab numbers its donuts 0 training plans, 1 physical assessments, 2 nutrition
    // assessments, 3 eating plans. The tiles run in another order, so an index of one list doesn't
    // fit the other.
    int FFrameEvaluationPlanDetails;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TEvaluationPlanOpeners::TParams FShowFrameEvaluationPlanResume, FShowFrameTrainerMemberWallet, FShowFrameNutrioMemberWallet;
    QLabel* FTitle1;
    QLabel* FTitle2;
    QToolButton* FDetails;
    TFrameDonutChart* FDonut;
    QList<QPushButton*> FRows;
    QList<QLabel*> FTitles;
    QList<QLabel*> FSubtitles;
};
