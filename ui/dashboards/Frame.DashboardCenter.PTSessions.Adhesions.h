/*
 * Declares the list frame for plan adhesions and dropouts, which fills in the load hooks of the
 * shared PT list. It keeps its own copy of the filter record, so the caller's may go away after
 * construction.
 */
#pragma once
// "Adesões/Desistências": the PT plans begun or given up in a period, behind
// the PT tab's adhesion and dropout tiles.

#include "Frame.DashboardCenter.PTSessions.DetailsV2.h"
#include "ViewModel.DashboardCenter.PTSessions.Adhesions.h"

class TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails : public TDashboardPTSessionsListFrame {
    Q_OBJECT
public:
    using TFrameSetTitle = std::function<void(const QString&)>;
    TFrameDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams,
                                                                 TFrameSetTitle aFrameSetTitle, TFrameShortcut aFrameShortcut);
    TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails* ViewModel() const { return FVM; }
    QLabel* lblCount = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void AfterLoad() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    // The same object as the base's ListViewModel(), kept under its real type.
    TViewModelDashboardCenterPTSessionsNewAdhesionsOrDropoutsDetails* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TFrameSetTitle FFrameSetTitle;
    // True until the first BeforeLoad has put FFrameFilterParamsGlobal into the drawer.
    bool FApplyRecord = true;
};
