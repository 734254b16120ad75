#pragma once
// The two lists behind the NPS tab's figures, on the dashboard list kit:
// "Detalhe NPS" (the answers, grouped, ticked, messaged or sent the survey
// again) and "Resumo NPS" (the score of every staff member of a kind).

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"

class QComboBox;
class QDateEdit;
class TFrameTagNames;
class TViewModelDashboardCenterNPSDetailsSurveyResp;
class TViewModelDashboardCenterNPSResumeByStaff;

class TFrameDashboardCenterNPSDetailsSurveyResp : public TDashboardListFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSDetailsSurveyResp(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TFrameShortcut aFrameShortcut,
                                              std::function<void(int)> aFrameShortcutCredits);
    TViewModelDashboardCenterNPSDetailsSurveyResp* ViewModel() const { return FVM; }
    void lbiSendNPSClick();
    void btnConfirmSendNPSClick();
    // The help page of the survey dialog's "Como funciona?".
    static QString NPSHelpAddress();

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    QComboBox* cmbColGroup = nullptr;
    QPushButton* lbiSendNPS = nullptr;
    TFrameTagNames* frmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    QString LoadRefusal() const override;
    void BeforeLoad() override;
    void AfterLoad() override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;

private:
    TViewModelDashboardCenterNPSDetailsSurveyResp* FVM;
    QString FLoadGroup;
    bool FSending = false;
};

class TFrameDashboardCenterNPSResumeByStaff : public TDashboardListFrame {
    Q_OBJECT
public:
    using TShortcutReportDetail = std::function<void(const TFrameFilterParams&)>;
    TFrameDashboardCenterNPSResumeByStaff(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TShortcutReportDetail aShortcutReportDetail);
    TViewModelDashboardCenterNPSResumeByStaff* ViewModel() const { return FVM; }
    // The record the last load ran with (what a code hands over).
    const TFrameFilterParams& LoadedRecord() const { return FFrameFilterParamsGlobal; }

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    TFrameTagNames* frmTagNames = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    QString LoadRefusal() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelDashboardCenterNPSResumeByStaff* FVM;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TShortcutReportDetail FShortcutReportDetail;
};
