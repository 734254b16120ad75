#pragma once
// "  Planos / Avaliações  " of the dashboard centre: the period of
// registration with the four tiles of what the staff registered, and under
// "Análise Global (hoje)" the four coverage donuts of today's members, both
// narrowed by the drawer (club, the members without interest, tags). Every
// figure opens the list behind it through the centre's callbacks.

#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.EvaluationPlan.Parts.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.EvaluationPlan.h"

#include <QList>

class QDateEdit;
class QPushButton;
class TClubPicker;
class TFilterDrawer;
class TFrameTagNames;

class TFrameDashboardCenterEvaluationPlan : public TfrFrame, public iDashboardCenterTab {
    Q_OBJECT
public:
    TFrameDashboardCenterEvaluationPlan(QWidget* aOwner, TEvaluationPlanOpeners aOpeners);
    ~TFrameDashboardCenterEvaluationPlan() override;

    // Loads with what the bar and the drawer show (the flag is not used).
    void RefreshFrame(bool aGetToServer = true) override;
    bool IsLoadingData() const override { return FLoading; }
    // "Atualizar" and "Ver resultados": the period's checks, then a load.
    void btnRefreshPeriodClick();
    void btnSearchClick() { btnRefreshPeriodClick(); }
    void btnCloseFilterClick();
    void btnSITClick();
    // A club or the tag mode chosen in the drawer (nothing loads).
    void SearchClub(int aId, const QString& aName);
    void SearchTags(bool aExclude);
    void SetTagNames(const QString& aTagNames);

    TViewModelDashboardCenterEvaluationPlan* ViewModel() const { return FVMDashboardCenterEvaluationPlan; }
    const TFrameFilterParams& FilterParamsGlobal() const { return FFrameFilterParamsGlobal; }
    bool SITOn() const;
    QDateEdit* dtpStartDate() const { return FStart; }
    QDateEdit* dtpEndDate() const { return FEnd; }
    QPushButton* btnRefreshPeriod() const { return FRefresh; }
    QPushButton* btnFilter() const { return FFilter; }
    QPushButton* btnSIT() const { return FSIT; }
    QPushButton* btnTags() const { return FTags; }
    TFilterDrawer* mtvFilter() const { return FDrawer; }
    TClubPicker* ClubPicker() const { return FClub; }
    // Left to right: training plans, physical assessments, eating plans, nutrition assessments.
    const QList<TFrameDashboardCenterEvaluationPlanHeaderResume*>& Tiles() const { return FTiles; }
    TFrameDashboardCenterEvaluationPlanHeaderResume* Tile(TFramesResumeHeaderEvaluationPlan aKind) const;
    // By donut kind 0 to 3.
    TFrameDashboardCenterEvaluationPlanGraph* Graph(int aKind) const { return FGraphs.value(aKind); }

private:
    void LoadData();

    TViewModelDashboardCenterEvaluationPlan* FVMDashboardCenterEvaluationPlan;
    TEvaluationPlanOpeners FOpeners;
    TFrameFilterParams FFrameFilterParamsGlobal;
    QList<TFrameDashboardCenterEvaluationPlanHeaderResume*> FTiles;
    QList<TFrameDashboardCenterEvaluationPlanGraph*> FGraphs;
    QWidget* FBody = nullptr;
    QDateEdit* FStart = nullptr;
    QDateEdit* FEnd = nullptr;
    QPushButton* FRefresh = nullptr;
    QPushButton* FFilter = nullptr;
    TFilterDrawer* FDrawer = nullptr;
    TClubPicker* FClub = nullptr;
    QPushButton* FSIT = nullptr;
    QPushButton* FTags = nullptr;
    TFrameTagNames* ffrmTagNames = nullptr;
    bool FLoading = false;
};
