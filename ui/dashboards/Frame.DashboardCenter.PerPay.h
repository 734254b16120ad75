#pragma once
// "  Quotas  " of the dashboard centre: the period, the four state tiles
// (the chosen state's on its main face), the chart of the first ten plans
// and the grid of every plan; every figure opens the quota detail list.

#include "Dashboard.Kit.h"
#include "Dashboard.TabMakers.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.PerPay.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;

using TPerPayOpen = std::function<void(const TFrameFilterParams&)>;

// One state tile: the main face (the amount over the count, the details
// glyph) on the kit's tile, or the compact face (the state's plural text).
class TFrameDashboardCenterPerPayHeader : public QWidget {
    Q_OBJECT
public:
    TFrameDashboardCenterPerPayHeader(QWidget* aParent, const QString& aValue, const QString& aDescription, int aPPStateId, bool aShowMain);
    void RefeshFrame(const QString& aValue, const QString& aDescription, bool aShowMain);
    // The compact face's text (its state, and its figure once loaded).
    void SetCompactText(const QString& aText);
    int State() const { return FPPStateId; }
    bool MainShown() const;
    TDashboardTile* rcBackgroundMain() const { return FMain; }
    QPushButton* rcBackgroundSecondMain() const { return FCompact; }
    QString ValueText() const;
    QString DescriptionText() const;

signals:
    void CompactClicked(int aPPStateId);
    void DetailsClicked(int aPPStateId);

private:
    int FPPStateId;
    TDashboardTile* FMain;
    QPushButton* FCompact;
};

class TFrameDashboardCenterPerPay : public TfrFrame, public iDashboardCenterTab {
    Q_OBJECT
public:
    TFrameDashboardCenterPerPay(QWidget* aParent, TPerPayOpen aShowFrameDashboardCenterPerpayDetail);
    ~TFrameDashboardCenterPerPay() override;

    void RefreshFrame(bool aGetToServer = true) override;
    bool IsLoadingData() const override { return FLoading; }
    void btnRefreshPeriodClick();
    void btnSearchClick();
    // A tile's compact face: its state, then a load.
    void SelectState(int aPPStateId);
    void btnOpenPerPayDetailClick();
    void grdDataCellAnchorClick(int aSourceRow, const QString& aField);
    void srPerPayByProductClick(int aBar);

    TViewModelDashboardCenterPerPay* ViewModel() const { return FVM; }
    TFrameDashboardCenterPerPayHeader* Tile(int aPPStateId) const;
    TDashboardBarChart* Chart() const { return FChart; }
    TDataGrid* Grid() const { return FGrid; }
    QLabel* lblTitle() const { return FTitle; }
    QDateEdit* StartDate() const { return FStart; }
    QDateEdit* EndDate() const { return FEnd; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    QComboBox* MemberStatusPicker() const { return FMemberStatus; }
    QComboBox* PerPayPicker() const { return FPerPay; }
    QWidget* GraphAndGrid() const { return FBlock; }

private:
    void LoadData();
    void Loaded(int aState, const QString& aError);
    void DrawChart();
    void SizeBlock();
    TFrameFilterParams Current() const;

    TViewModelDashboardCenterPerPay* FVM;
    TPerPayOpen FOpenDetail;
    QDateEdit *FStart, *FEnd;
    QList<TFrameDashboardCenterPerPayHeader*> FTiles;
    QScrollArea* FScroll;
    QWidget* FBlock;
    QLabel* FTitle;
    TDashboardBarChart* FChart;
    TDataGrid* FGrid;
    TFilterDrawer* FDrawer;
    TClubPicker* FClubPicker;
    QComboBox* FMemberStatus;
    QComboBox* FPerPay;
    QLabel* FHint;
    bool FLoading = false;
};
