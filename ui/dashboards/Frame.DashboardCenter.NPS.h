#pragma once
// "  NPS" of the dashboard centre: the period, the club and tags of the
// drawer, the gauge with the goal, the levels, the staff ranking and the
// latest answers, each panel read in a job of its own; the goal's editor.
// The figures open "Detalhe NPS" and "Resumo NPS".

#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.NPS.Parts.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.NPS.h"

#include <QSet>

class QDateEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TClubPicker;
class TFilterDrawer;
class TFrameTagNames;

class TFrameDashboardCenterNPS : public TfrFrame, public iDashboardCenterTab {
    Q_OBJECT
public:
    TFrameDashboardCenterNPS(QWidget* aOwner, TNPSOpen aShowNPSDetails, TNPSOpen aShowNPSResume);
    ~TFrameDashboardCenterNPS() override;

    void RefreshFrame(bool aGetToServer = true) override;
    bool IsLoadingData() const override { return FScoreLoading || FSaving || !FBusy.isEmpty(); }
    void btnRefreshClick();
    void btnSearchClick();
    // The gauge's "alterar", the editor's "Guardar" and close button.
    void OpenGoalEditor();
    void btnSaveNPSGoalClick();
    void btnCloseNPSGoalClick();
    void SetClub(int aId, const QString& aName);
    void SetTagMode(bool aExclude);

    TViewModelDashboardCenterNPS* ViewModel() const { return FVMDashboardCenterNPS; }
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParams; }
    TFrameDashboardCenterNPSGraphGoal* GraphGoal() const { return FfrmDashboardCenterNPSGraphGoal; }
    TFrameDashboardCenterNPSScoreLevel* ScoreLevel() const { return FfrmDashboardCenterNPSScoreLevel; }
    TFrameDashboardCenterNPSTopByStaff* TopByStaff() const { return FfrmDashboardCenterNPSTopByStaff; }
    TFrameDashboardCenterNPSTopSurveyResp* TopSurveyResp() const { return FfrmDashboardCenterNPSTopSurveyResp; }
    QDateEdit* StartDate() const { return FStart; }
    QDateEdit* EndDate() const { return FEnd; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    TClubPicker* ClubPicker() const { return FfrmSmallSearchClubEnumBinding; }
    QToolButton* TagModePicker() const { return FfrmSmallSearchTags; }
    TFrameTagNames* TagNames() const { return frmTagNames; }
    QWidget* GoalEditor() const { return FGoalLayer; }
    QSpinBox* GoalBox() const { return FGoalBox; }
    QPushButton* btnSaveNPSGoal() const { return FSaveGoal; }
    // How many loads of the score were started and how many came back (tests).
    int ScoreLoads() const { return FScoreLoads; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void LoadData();
    void LoadNPSGraphGoal();
    void LoadNPSScoreLevel();
    void LoadNPSByStaff();
    void LoadNPSBySurveyResp();
    void Busy(TfrFrame* aPanel, bool aBusy);

    TViewModelDashboardCenterNPS* FVMDashboardCenterNPS;
    TNPSOpen FShowNPSDetails, FShowNPSResume;
    TFrameFilterParams FFrameFilterParams;
    QWidget* FBackground;
    QDateEdit* FStart;
    QDateEdit* FEnd;
    QScrollArea* FScroll;
    TFrameDashboardCenterNPSGraphGoal* FfrmDashboardCenterNPSGraphGoal;
    TFrameDashboardCenterNPSScoreLevel* FfrmDashboardCenterNPSScoreLevel;
    TFrameDashboardCenterNPSTopByStaff* FfrmDashboardCenterNPSTopByStaff;
    TFrameDashboardCenterNPSTopSurveyResp* FfrmDashboardCenterNPSTopSurveyResp;
    TFilterDrawer* FDrawer;
    TClubPicker* FfrmSmallSearchClubEnumBinding;
    QToolButton* FfrmSmallSearchTags;
    TFrameTagNames* frmTagNames;
    QWidget* FGoalLayer;
    QSpinBox* FGoalBox;
    QPushButton* FSaveGoal;
    // Only the newest job of a channel comes back: flags, not counters.
    bool FScoreLoading = false;
    bool FSaving = false;
    QSet<const QObject*> FBusy;
    int FScoreLoads = 0;
};
