#pragma once
// The dashboard centre's "Clientes" tab: the member count tiles, the active
// members' breakdown, the member-status history and the retention, debtors,
// age and gender panels, filtered by a drawer (club, one staff member,
// tags). Every figure opens the members-by-status list through the callback
// the centre gave.

#include "Frame.DashboardCenter.Clients.Parts.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.Clients.h"
#include "iView.Refresh.h"

class QPushButton;
class TClubPicker;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TFrameTagNames;

class TFrameDashboardCenterClients : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameDashboardCenterClients(QWidget* aOwner, TClientsOpen aDashboardCenterClientsMemberStatusDetails);
    ~TFrameDashboardCenterClients() override;

    void RefreshFrame() { LoadData(); }
    TViewModelDashboardCenterClients* ViewModel() const { return FVMDashboardCenterClients; }
    const TFrameFilterParams& FilterParams() const { return FVMDashboardCenterClients->FilterParams(); }

    // The drawer, as a user uses it.
    TFilterDrawer* mtvFilter() const { return FDrawer; }
    QPushButton* btnFilter() const { return FFilter; }
    TFrameSearchWithButtonAndPopup* btnStaff() const { return FStaff; }
    TFrameSearchWithButtonAndPopup* btnTags() const { return FTags; }
    TFrameSmallSearchForPopup* StaffList() const { return FStaffList; }
    TFrameSmallSearchForPopup* TagsList() const { return FTagsList; }
    TClubPicker* ClubPicker() const { return FClub; }
    // A row chosen in a lookup: the club, a staff member (type -9999997: "Todos") or the tag mode.
    void SearchClub(int aId, const QString& aName);
    void SearchStaff(int aId, int aEntityTypeId, const QString& aName);
    void SearchTags(bool aExclude);
    void SetTagNames(const QString& aTagNames);
    // iSearchObject: a row picked in the staff or tags lookup.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // "Ver resultados": loads only when nothing is loading.
    void btnSearchClick();
    bool IsLoading() const;

    TFrameDashboardCenterClientsHeader* frmHeaderResumeActive = nullptr;
    TFrameDashboardCenterClientsHeaderDetail* frmHeaderDetailActive = nullptr;
    TFrameDashboardCenterClientsHeader* frmHeaderResumeSuspend = nullptr;
    TFrameDashboardCenterClientsHeader* frmHeaderResumeCanceled = nullptr;
    TFrameDashboardCenterClientsHeader* frmHeaderResumeAverageStay = nullptr;
    TFrameDashboardCenterClientsHeader* frmHeaderResumeCustomersByPlan = nullptr;
    TFrameDashboardCenterClientsBars* FFrameDashboardCenterClientsRetention = nullptr;
    TFrameDashboardCenterClientsBars* FFrameDashboardCenterClientsDebtorByTime = nullptr;
    TFrameDashboardCenterClientsGraph* FFrameDashboardCenterClientsGraph = nullptr;
    TFrameDashboardCenterClientsAgeGroup* FFrameDashboardCenterClientsAgeGroup = nullptr;
    TFrameDashboardCenterClientsGender* FFrameDashboardCenterClientsGender = nullptr;

private:
    void LoadData();
    void BuildDrawer();
    // A panel's load: disabled meanwhile, its failure shown once.
    void Started(QWidget* aPanel);
    void Finished(QWidget* aPanel, const QString& aError);

    TViewModelDashboardCenterClients* FVMDashboardCenterClients;
    TClientsOpen FDashboardCenterClientsMemberStatusDetails;
    TFilterDrawer* FDrawer = nullptr;
    QPushButton* FFilter = nullptr;
    TClubPicker* FClub = nullptr;
    TFrameSearchWithButtonAndPopup* FStaff = nullptr;
    TFrameSearchWithButtonAndPopup* FTags = nullptr;
    TFrameSmallSearchForPopup* FStaffList = nullptr;
    TFrameSmallSearchForPopup* FTagsList = nullptr;
    TFrameTagNames* frmTagNames = nullptr;
    int FRunning = 0;
};
