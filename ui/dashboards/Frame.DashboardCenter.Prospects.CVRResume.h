#pragma once
// "Leads/Prospects por Comercial" and "Leads/Prospects por Fonte": the
// conversion of leads in the period of the record they were opened with, on
// the dashboard list kit, filtered by club and salesman; a count opens the
// leads list of those prospects.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardCenter.Prospects.CVRResume.h"

class TFrameDashboardCenterProspectsCVRResume : public TDashboardListFrame {
    Q_OBJECT
public:
    using TDetail = std::function<void(const TFrameFilterParams&)>;
    ~TFrameDashboardCenterProspectsCVRResume() override;

    // Keeps the record, takes its club and salesman, then loads.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelDashboardCenterProspectsCVRResume* ViewModel() const { return FVM; }
    const TFrameFilterParams& FilterParams() const { return FParams; }
    // A count cell's link (columns 1 to 3), as a click gives it.
    void OpenCount(int aSourceRow, int aColumn);

protected:
    TFrameDashboardCenterProspectsCVRResume(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TDetail aProspecDashboardDetail,
                                            TViewModelDashboardCenterProspectsCVRResume* aViewModel, TDashboardListLook aLook);
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelDashboardCenterProspectsCVRResume* FVM;
    TFrameFilterParams FParams;
    TDetail FProspecDashboardDetail;
    bool FApplyParams = true;
};

class TFrameDashboardCenterProspectsStaffCVRResume : public TFrameDashboardCenterProspectsCVRResume {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsStaffCVRResume(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TDetail aProspecDashboardDetail);
};

class TFrameDashboardCenterProspectsStatusRCVRResume : public TFrameDashboardCenterProspectsCVRResume {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsStatusRCVRResume(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TDetail aProspecDashboardDetail);
};
