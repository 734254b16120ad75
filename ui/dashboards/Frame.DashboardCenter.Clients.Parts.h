#pragma once
// The clients tab's panels: the count tiles and the active members'
// breakdown, the member-status history (chart and month grid), and the
// retention, debtors, age-group and gender panels. Each opens the
// members-by-status list through the tab's callback with the record of
// what was clicked.

#include "EnumHelper.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.Clients.h"
#include "iView.Refresh.h"

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class TDashboardBarChart;
class TDashboardTile;
class TDataGrid;
class TFrameDonutChart;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelDashboardCenterClientsGraph;
class iLineChart;

using TClientsOpen = std::function<void(const TFrameFilterParams&)>;

// A count tile of its kind; the average-stay and customers-by-plan tiles show no number.
class TFrameDashboardCenterClientsHeader : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterClientsHeader(QWidget* aOwner, TClientsOpen aOpen, const TFrameFilterParams& aFrameFilterParams,
                                       TFramesResumeHeaderDashboardClients aKind);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, int aValue);
    QString ValueText() const;
    QToolButton* btnMore() const;
    QToolButton* rcInfo() const { return FInfo; }
    QString HelpInfo() const { return FHelpInfo; }
    void btnMoreClick();
    void rcInfoClick();

Q_SIGNALS:
    // The help, for the page to show over its background (without a
    // receiver the tile shows it itself).
    void HelpRequested(const QString& aHtml);

private:
    TDashboardTile* FTile;
    QToolButton* FInfo;
    TFramesResumeHeaderDashboardClients FKind;
    QString FHelpInfo;
    TClientsOpen FOpen;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
};

// The active members by payment, use and NPS group: ten rows that open their lists.
class TFrameDashboardCenterClientsHeaderDetail : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterClientsHeaderDetail(QWidget* aOwner, TClientsOpen aOpen, const TFrameFilterParams& aFrameFilterParams);
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const TViewModelDashboardCenterClients::TCounts& aCounts);
    // The rows by their filter value (TMembersStatusFilter).
    QPushButton* Row(TMembersStatusFilter aFilter) const;
    QString RowValue(TMembersStatusFilter aFilter) const;
    bool WarningShown(TMembersStatusFilter aFilter) const;
    void btnOpenDetailClick(int aFilter);
    // "Sem classificação"'s help: the training page of the deployment
    // setting TrainingModule19Url, only when http or https (false: nothing opened).
    static bool rcHelpClick();

private:
    struct TRow {
        TMembersStatusFilter Filter;
        QPushButton* Button;
        QLabel* Value;
        QLabel* Warning;
    };
    QList<TRow> FRows;
    TClientsOpen FOpen;
    TFrameFilterParams FFrameFilterParamsGlobal;
};

// "Histórico de": a year's chart of one status and its month grid.
class TFrameDashboardCenterClientsGraph : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    TFrameDashboardCenterClientsGraph(QWidget* aOwner, TClientsOpen aOpen);
    ~TFrameDashboardCenterClientsGraph() override;
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelDashboardCenterClientsGraph* ViewModel() const { return FViewModel; }
    QSpinBox* spbYear() const { return FYear; }
    QPushButton* btnHomologYear() const { return FCompare; }
    TFrameSearchWithButtonAndPopup* btnView() const { return FViewButton; }
    TFrameSmallSearchForPopup* ViewList() const { return FViewList; }
    TDataGrid* grdData() const { return FGrid; }
    iLineChart* Chart() const { return FChart; }
    // What choosing a view in its picker does.
    void ChooseView(TSelectViewDashboardClients aView);
    // iSearchObject: the view picked.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // Chart and grid from the view model's rows (after a load or a view).
    void BuildChart();

private:
    void LoadData();
    void CellClicked(int aRow, const QString& aField);

    TViewModelDashboardCenterClientsGraph* FViewModel;
    TClientsOpen FOpen;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    QSpinBox* FYear;
    QPushButton* FCompare;
    TFrameSearchWithButtonAndPopup* FViewButton;
    TFrameSmallSearchForPopup* FViewList;
    TDataGrid* FGrid;
    iLineChart* FChart = nullptr;
    QLabel* FChartMissing = nullptr;
};

// Retention or debtors by age of debt: bars that open their group, a menu of the groups.
class TFrameDashboardCenterClientsBars : public TfrFrame {
    Q_OBJECT
public:
    enum class TKind { Retention, DebtorByTime };
    TFrameDashboardCenterClientsBars(QWidget* aOwner, TClientsOpen aOpen, TKind aKind);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterClients::TList<TRetentionDashboadView> aList);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterClients::TList<TDebtDashboadView> aList);
    TDashboardBarChart* Chart() const { return FChart; }
    QMenu* pppMoreDetail() const { return FMenu; }
    int ChosenGroup() const { return FGroup; }
    // A click on bar i (from 0), or on the menu's item of a group.
    void Serie1Click(int aIndex);
    void ChooseGroup(int aGroup);
    // The hint over bar i.
    QString HintText(int aIndex) const;
    void rcInfoClick();
    QToolButton* rcInfo() const { return FInfo; }

Q_SIGNALS:
    void HelpRequested(const QString& aHtml);

private:
    void Draw(const QStringList& aLabels, const QList<double>& aValues, const QStringList& aColors);
    void OpenDetail();

    TKind FKind;
    TClientsOpen FOpen;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TDashboardBarChart* FChart;
    QMenu* FMenu;
    QToolButton* FInfo;
    int FGroup = 1;
    QList<double> FValues;
    // The retention list last drawn: its hint reads the shares.
    TViewModelDashboardCenterClients::TList<TRetentionDashboadView> FRetentionDashboadViewList;
};

// Age groups (a donut and its legend) or gender (one stacked bar and three counts).
class TFrameDashboardCenterClientsAgeGroup : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterClientsAgeGroup(QWidget* aOwner, TClientsOpen aOpen);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterClients::TList<TAgeGroupDashboadView> aList);
    TFrameDonutChart* Donut() const { return FDonut; }
    QString LegendText(int aGroup) const;
    void btnMore1Click();
    QToolButton* btnMore() const { return FMore; }

private:
    TClientsOpen FOpen;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TFrameDonutChart* FDonut;
    QList<QLabel*> FLegend;
    QToolButton* FMore;
};

class TFrameDashboardCenterClientsGender : public TfrFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterClientsGender(QWidget* aOwner, TClientsOpen aOpen);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, TViewModelDashboardCenterClients::TList<TGenderDashboadView> aList);
    TDashboardBarChart* Chart() const { return FChart; }
    QString CountText(int aGenderId) const;
    void btnMore1Click();
    QToolButton* btnMore() const { return FMore; }

private:
    TClientsOpen FOpen;
    TFrameFilterParams FFrameFilterParamsGlobal;
    TDashboardBarChart* FChart;
    QLabel* FCounts[3];
    QToolButton* FMore;
};
