#pragma once
// "Entradas / Ausências", the access tab of the dashboard centre: the
// period bar, the filter drawer (club, movement, zone, entry device,
// distinct days), the entries-history panel and six tiles that open the
// absences, the notes with blocks, the top entries, the weekly averages and
// the staff's entries through the centre's callbacks.

#include "AccReqDashboards.Rules.h"
#include "Dashboard.Kit.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QDateEdit;
class QGridLayout;
class QPushButton;
class TFilterDrawer;
class TFrameAccReqAccessesDashboard;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelDashboardCenterAccReqAccesses;

// One tile: its kind's look, the number of the absence kinds, and the
// record its screen opens with.
class TFrameAccReqAccessesHeaderResumeDashboard : public TDashboardTile {
    Q_OBJECT
public:
    using TParams = std::function<void(const TFrameFilterParams&)>;
    TFrameAccReqAccessesHeaderResumeDashboard(QWidget* aOwner, AccReqDashboards::TTile aKind, TParams aShowFrameAccReqAccessesDetail);
    AccReqDashboards::TTile Kind() const { return FKind; }
    // The tab's record and the counts of its summary.
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, int aAbsent7, int aAbsent14);
    // What "more" hands the screen (the tile's copy, changed for its kind).
    void btnMoreClick();
    const TFrameFilterParams& FrameFilterParams() const { return FFrameFilterParamsGlobalUnit; }

private:
    AccReqDashboards::TTile FKind;
    TParams FShow;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
};

class TFrameDashboardCenterAccReqAccesses : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TParams = std::function<void(const TFrameFilterParams&)>;
    struct TCallbacks {
        TParams ShowFrameAccReqAccessesAbsence, ShowFrameAccReqDashboardDetail, ShowFrameAccReqAccessesTopEnteriesDetails,
            ShowFrameNotifyDashboard, ShowFrameAccReqAccessesWeeklyAverage;
    };
    TFrameDashboardCenterAccReqAccesses(QWidget* aOwner, TCallbacks aCallbacks);
    ~TFrameDashboardCenterAccReqAccesses() override;

    // A load with the controls as they are.
    void RefreshFrame();
    TViewModelDashboardCenterAccReqAccesses* ViewModel() const { return FVM; }
    const TFrameFilterParams& FrameFilterParams() const { return FFrameFilterParamsGlobal; }
    TFrameAccReqAccessesHeaderResumeDashboard* Tile(AccReqDashboards::TTile aKind) const;
    // The layout callback of the entries panel (tests too): the switch's state and the tab's height.
    void PanelLaidOut(int aHeight, bool aPerDay);
    bool IsLoading() const;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QPushButton* btnRefreshPeriod = nullptr;
    QPushButton* btnFilter = nullptr;
    QPushButton* btnDistincAccessByDay = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    QWidget* gplBackground = nullptr;
    TFrameAccReqAccessesDashboard* frmAccReqAccessesDashboard = nullptr;

private:
    struct TPicker {
        TFrameSearchWithButtonAndPopup* Button = nullptr;
        TFrameSmallSearchForPopup* List = nullptr;
    };
    TPicker AddPicker(const char* aName, const QString& aLabel, const QString& aClassName, const QString& aColumn, bool aAll);
    void PeriodClick();
    void LoadData();
    void ShowSelections();

    TViewModelDashboardCenterAccReqAccesses* FVM;
    TCallbacks FCallbacks;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TPicker FClub, FAccesses, FZone, FDevice;
    QList<TFrameAccReqAccessesHeaderResumeDashboard*> FTiles;
};
