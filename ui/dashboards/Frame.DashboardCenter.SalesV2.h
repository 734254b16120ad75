#pragma once
// The dashboard centre's "Vendas" tab: a month's or a year's takings by day
// or month, the rankings by staff, family and payment method, the four tiles
// that open the sales summary and detail, and the lifetime-value overlay.
// Every part loads on its own channel; a failed part shows its error on its
// own cover while the others load on.

#include "Dashboard.TabMakers.h"
#include "Frame.DashboardCenter.Sales.Parts.h"
#include "Screen.Open.h"
#include "iView.Refresh.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QStackedWidget;
class TClubPicker;
class TFilterDrawer;

class TFrameDashboardCenterSalesV2 : public TfrFrame, public iDashboardCenterTab {
    Q_OBJECT
public:
    TFrameDashboardCenterSalesV2(QWidget* aParent, TSalesOpen aOpenResume, TSalesOpen aOpenDetail, TSalesOpen aOpenPayMech,
                                 QWidget* aCover = nullptr);
    ~TFrameDashboardCenterSalesV2() override;

    void RefreshFrame(bool aGetToServer = true) override;
    // The two "Atualizar" buttons (checked) and "Ver resultados" (not).
    void btnRefreshMonthlyClick();
    void btnRefreshAnnualClick();
    void btnSearchClick();
    void SetPeriodKind(TViewModelDashboardCenterSalesV2::TPeriodKind aKind);
    void SetClub(qint64 aId, const QString& aName);
    // The period a load reads: the chosen kind's dates, the end at 23:59:59.999.
    QPair<TDateTime, TDateTime> Period() const;
    bool IsLoadingData() const override;
    // The tiles' handler (kind, detailed).
    void OpenDetailHeader(int aKind, bool aDetailed);

    TViewModelDashboardCenterSalesV2* ViewModel() const { return FViewModel; }
    TFrameDashboardCenterSalesGraphV2* Graph() const { return FGraph; }
    TFrameDashboardCenterSalesTopByStaff* TopByStaff() const { return FTopByStaff; }
    TFrameDashboardCenterSalesTopByProdGrp* TopByProdGrp() const { return FTopByProdGrp; }
    TFrameDashboardCenterSalesTopByPayMech* TopByPayMech() const { return FTopByPayMech; }
    TFrameDashboardCenterSalesAverageLifetimeValue* AverageLifetimeValue() const { return FLifetime; }
    QWidget* LifetimeOverlay() const { return FOverlay; }
    TFrameDashboardCenterSalesHeader* Tile(TDashboardCenterSalesHeader aKind) const;
    QDateEdit* StartDate(bool aAnnual) const { return aAnnual ? FStartAnnual : FStart; }
    QDateEdit* EndDate(bool aAnnual) const { return aAnnual ? FEndAnnual : FEnd; }
    QComboBox* PeriodPicker() const { return FPeriod; }
    QStackedWidget* tcPeriod() const { return FPeriodRows; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    TClubPicker* ClubPicker() const { return FClubPicker; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void LoadData();
    void LoadDataSalesGraph();
    void LoadDataSalesByStaff();
    void LoadDataSalesByProdGrp();
    void LoadDataSalesByPayMech();
    void Busy(QWidget* aPart, bool aBusy);
    TFrameFilterParams ClubRecord() const;
    // The refusal of the dates of the monthly or the annual row, or empty.
    QString PeriodRefusal(bool aAnnual) const;

    TViewModelDashboardCenterSalesV2* FViewModel;
    TSalesOpen FOpenResume, FOpenDetail, FOpenPayMech;
    QComboBox* FPeriod;
    QStackedWidget* FPeriodRows;
    QDateEdit *FStart, *FEnd, *FStartAnnual, *FEndAnnual;
    TFilterDrawer* FDrawer;
    TClubPicker* FClubPicker;
    TFrameDashboardCenterSalesGraphV2* FGraph;
    TFrameDashboardCenterSalesTopByStaff* FTopByStaff;
    TFrameDashboardCenterSalesTopByProdGrp* FTopByProdGrp;
    TFrameDashboardCenterSalesTopByPayMech* FTopByPayMech;
    QList<TFrameDashboardCenterSalesHeader*> FTiles;
    QWidget* FOverlay;
    TFrameDashboardCenterSalesAverageLifetimeValue* FLifetime;
    QSet<QWidget*> FLoading;
};
