#pragma once
// The two lists behind the NPS tab's figures, on the dashboard list kit:
// "Detalhe NPS" (the answers, grouped, ticked, messaged or sent the survey
// again) and "Resumo NPS" (the score of every staff member of a kind).

#include "Frame.DashboardPeriodList.h"
#include "Frame.FilterParams.h"

class QComboBox;
class TFrameTagNames;
class TViewModelDashboardCenterNPSDetailsSurveyResp;
class TViewModelDashboardCenterNPSResumeByStaff;

class TFrameDashboardCenterNPSDetailsSurveyResp : public TDashboardGroupedDetailFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSDetailsSurveyResp(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TFrameShortcut aFrameShortcut,
                                              std::function<void(int)> aFrameShortcutCredits);
    TViewModelDashboardCenterNPSDetailsSurveyResp* ViewModel() const { return FVM; }
    void lbiSendNPSClick();
    void btnConfirmSendNPSClick();
    // The help page of the survey dialog's "Como funciona?".
    static QString NPSHelpAddress();

    QComboBox* cmbColGroup = nullptr;
    QPushButton* lbiSendNPS = nullptr;
    TFrameTagNames* frmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void GroupChosen(const QString& aField) override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelDashboardCenterNPSDetailsSurveyResp* FVM;
    bool FSending = false;
};

class TFrameDashboardCenterNPSResumeByStaff : public TDashboardPeriodListFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSResumeByStaff(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TShortcutReportDetail aShortcutReportDetail);
    TViewModelDashboardCenterNPSResumeByStaff* ViewModel() const { return FVM; }
    // The record the last load ran with (what a code hands over).
    const TFrameFilterParams& LoadedRecord() const { return FFrameFilterParamsGlobal; }

    TFrameTagNames* frmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelDashboardCenterNPSResumeByStaff* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TShortcutReportDetail FShortcutReportDetail;
};
