#pragma once
// The dashboard centre's "Leads / Prospects" tab: the period bar, the
// drawer (club, salesman), four tiles (follow-up tasks to do and done, hot
// contacts, the global rate), the open deals by stage, the closed deals, the
// open deals by source and the deals by salesman. Each panel loads on its
// own channel; a failed one shows its error once and keeps what it showed.

#include "Frame.DashboardCenter.Prospects.Parts.h"
#include "iView.Refresh.h"

class QDateEdit;
class QPushButton;
class TClubPicker;
class TFilterDrawer;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

// The four screens the tab opens.
struct TProspectsTabOpeners {
    TProspectsOpen ShowFrameProspectsDetails;
    TProspectsOpen ShowFrameTaskXSearch;
    TProspectsOpen ShowProspectsStaffCVRResume;
    TProspectsOpen ShowProspectsStatusRCVRResume;
};

class TFrameDashboardCenterProspectsV2 : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsV2(QWidget* aOwner, TProspectsTabOpeners aOpeners);
    ~TFrameDashboardCenterProspectsV2() override;

    // A load, as "Atualizar" starts it.
    void RefreshFrame();
    TViewModelDashboardCenterProspectsV2* ViewModel() const { return FVMDashboardCenterProspects; }
    const TFrameFilterParams& FilterParams() const { return FFrameFilterParams; }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // The choices, as the lookups give them.
    void SetClub(int aId, const QString& aName);
    void SetSaleMan(int aId, const QString& aName);
    // The global rate tile's help.
    void ShowCVRHelp();
    static QString CVRHelpHtml();
    bool IsLoading() const { return !FLoading.isEmpty(); }

    QDateEdit* dteStart = nullptr;
    QDateEdit* dteEnd = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnFilter = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    TClubPicker* FfrmSmallSearchClubEnumBinding = nullptr;
    TFrameSearchWithButtonAndPopup* FfrmSmallSearchStaffEnumBinding = nullptr;
    TFrameDashboardCenterProspectsHeaderResume* frmHeaderResumeFollowUpOpen = nullptr;
    TFrameDashboardCenterProspectsHeaderResume* frmHeaderResumeFollowUpDone = nullptr;
    TFrameDashboardCenterProspectsHeaderResume* frmHotContacts = nullptr;
    TFrameDashboardCenterProspectsHeaderResume* frmGlobalCVR = nullptr;
    TFrameDashboardCenterProspectsStage* frmProspectsStage = nullptr;
    TFrameDashboardCenterProspectsClosedV2* frmProspectsClosed = nullptr;
    TFrameDashboardCenterProspectsStatusRCVR* frmStatusRCVR = nullptr;
    TFrameDashboardCenterProspectsStaffCVR* frmProspectsStaffCVR = nullptr;

private:
    void BuildDrawer();
    void Started(QWidget* aPanel);
    void Finished(QWidget* aPanel, const QString& aError);
    void LoadPhotos(const TViewModelDashboardCenterProspectsStaffCVR::TList& aList);

    TViewModelDashboardCenterProspectsV2* FVMDashboardCenterProspects;
    TProspectsTabOpeners FOpeners;
    TFrameFilterParams FFrameFilterParams;
    TFrameSmallSearchForPopup* FStaffList = nullptr;
    QSet<QWidget*> FLoading;
};
