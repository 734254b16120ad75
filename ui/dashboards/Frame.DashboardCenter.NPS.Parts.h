#pragma once
// The four panels of the NPS tab: the gauge with the goal, the levels, the
// staff ranking and the latest answers. The tab reads every figure and
// hands it in; the panels show it and call back with the records of the
// screens they open.

#include "Dashboard.Kit.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.NPS.h"

#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class TDataGrid;

using TNPSOpen = std::function<void(const TFrameFilterParams&)>;

// The half-circle scale from -100 to 100 and its needle.
class TFrameDashboardCenterNPSGauge : public QWidget {
    Q_OBJECT
public:
    explicit TFrameDashboardCenterNPSGauge(QWidget* aParent);
    void SetNeedleAngle(float aAngle);
    float NeedleAngle() const { return FAngle; }
    QSize sizeHint() const override { return {320, 170}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    float FAngle = 0;
};

class TFrameDashboardCenterNPSGraphGoal : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSGraphGoal(QWidget* aOwner, TNPSOpen aShowFrameNPSDetail);
    // aNPS must be given.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const TNPS& aNPS);
    QLabel* lblResult() const { return FResult; }
    QLabel* lblGoal() const { return FGoal; }
    QToolButton* btnInfo() const { return FInfo; }
    TFrameDashboardCenterNPSGauge* Gauge() const { return FGauge; }
    // The gauge's information page (http or https only; empty: none).
    static QString InfoAddress();

signals:
    // The goal text's "alterar".
    void GoalLinkClicked();

private:
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TNPSOpen FShowFrameNPSDetail;
    TFrameDashboardCenterNPSGauge* FGauge;
    QLabel* FResult;
    QLabel* FGoal;
    QToolButton* FInfo;
};

// A rounded bar: the grey track with the level's share in colour.
class TFrameDashboardCenterNPSBar : public QWidget {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSBar(QWidget* aParent, const QColor& aColor);
    void SetPercent(double aPercent);
    double Percent() const { return FPercent; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor FColor;
    double FPercent = 0;
};

class TFrameDashboardCenterNPSScoreLevel : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSScoreLevel(QWidget* aOwner, TNPSOpen aShowFrameNPSDetail);
    // A nil answer shows zeros.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const TNPS* aNPS);
    // A count link's target (the level) and the details icon, as a user clicks them.
    void CountLinkClick(const QString& aHref);
    void DetailsClick();
    // Rows from the top: promoters, passives, detractors.
    QLabel* CountLink(int aRow) const { return FCount.value(aRow); }
    QLabel* Percent(int aRow) const { return FPercentLabel.value(aRow); }
    TFrameDashboardCenterNPSBar* Bar(int aRow) const { return FBars.value(aRow); }
    QToolButton* btnDetails() const { return FDetails; }

private:
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TNPSOpen FShowFrameNPSDetail;
    QList<QLabel*> FCount, FPercentLabel;
    QList<TFrameDashboardCenterNPSBar*> FBars;
    QToolButton* FDetails;
};

// A list panel: title, subtitle, more button, the grid under the
// information layer.
class TFrameDashboardCenterNPSListPanel : public TfrFrame {
    Q_OBJECT
public:
    // -1 no picture, 11 no data, 12 error.
    void SetInfoData(bool aShowInfoData, const QString& aMessage, int aImageIndex);
    bool IsInfoShown() const;
    QString InfoText() const;
    int InfoImage() const { return FInfoImage; }
    TDataGrid* Grid() const { return FGrid; }
    QToolButton* btnMore() const { return FMore; }
    QWidget* TitleRow() const { return FTitleRow; }
    void AddPhotos(const QHash<QString, QImage>& aPhotos);

protected:
    TFrameDashboardCenterNPSListPanel(QWidget* aOwner, const QString& aTitle, const QString& aSubtitle, TGridModel* aModel, const QString& aStretch);
    // After a list was handed over: the information layer, the grid's state.
    void ShowLoaded(int aRows);

private:
    QWidget* FTitleRow;
    QToolButton* FMore;
    TDataGrid* FGrid;
    QWidget* FInfo;
    QLabel* FInfoGlyph;
    QLabel* FInfoText;
    int FInfoImage = -1;
};

class TFrameDashboardCenterNPSTopByStaff : public TFrameDashboardCenterNPSListPanel {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSTopByStaff(QWidget* aOwner, TNPSOpen aDashboardCenterNPSOpenResume, TNPSOpen aDashboardCenterNPSOpenDetail,
                                       std::function<void()> aCallRefreshOnMain);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterNPS::TStaffList aList);
    int GetEntityType() const { return FVM->GetEntityTypeEnumBinding(); }
    // A kind chosen in the picker: only this panel reloads.
    void ChooseEntityType(int aEntityTypeId);
    void lbiResumeClick();
    void lbiDetailClick();
    TViewModelDashboardCenterNPSTopByStaff* ViewModel() const { return FVM; }
    QToolButton* btnEntityType() const { return FKind; }
    QMenu* pppMore() const { return FMenu; }

private:
    TViewModelDashboardCenterNPSTopByStaff* FVM;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TNPSOpen FDashboardCenterNPSOpenResume, FDashboardCenterNPSOpenDetail;
    std::function<void()> FCallRefreshOnMain;
    QToolButton* FKind;
    QMenu* FMenu;
};

class TFrameDashboardCenterNPSTopSurveyResp : public TFrameDashboardCenterNPSListPanel {
    Q_OBJECT
public:
    TFrameDashboardCenterNPSTopSurveyResp(QWidget* aOwner, TNPSOpen aShowFrameNPSDetail);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterNPS::TAnswerList aList);
    void btnMoreClick();
    TViewModelDashboardCenterNPSTopSurveyResp* ViewModel() const { return FVM; }

private:
    TViewModelDashboardCenterNPSTopSurveyResp* FVM;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    TNPSOpen FShowFrameNPSDetail;
};
