#pragma once
// The panels of the sales tab: the takings chart, the rankings by staff,
// by family or sub-family and by payment method, the four tiles and the
// lifetime-value overlay. The tab fetches every list and hands it in; the
// panels only show it, switch VAT and what they rank, and call back.

#include "Dashboard.Kit.h"
#include "Dashboard.Sales.Rules.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.SalesV2.h"

#include <QSet>

#include <functional>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;
class TFrameDonutChart;
class TGlyphButton;

using TSalesOpen = std::function<void(const TFrameFilterParams&)>;
using TSalesList = TViewModelDashboardCenterSalesV2::TList;

// A navigation tile of the tab: its kind's texts and colours.
class TFrameDashboardCenterSalesHeader : public TDashboardTile {
    Q_OBJECT
public:
    TFrameDashboardCenterSalesHeader(QWidget* aParent, const QString& aTitle, const QString& aSubTitle, TDashboardCenterSalesHeader aKind,
                                     std::function<void(int, bool)> aOpenDetailHeader);
    TDashboardCenterSalesHeader Kind() const { return FKind; }

private:
    TDashboardCenterSalesHeader FKind;
};

// The takings by day or month.
class TFrameDashboardCenterSalesGraphV2 : public QWidget {
    Q_OBJECT
public:
    TFrameDashboardCenterSalesGraphV2(QWidget* aParent, TViewModelDashboardCenterSalesV2::TPeriodKind aKind, TSalesOpen aOpenResume,
                                      TSalesOpen aOpenDetail);
    void RefeshFrame(TViewModelDashboardCenterSalesV2::TPeriodKind aKind, TSalesList aList, TDateTime aStart, TDateTime aEnd);
    void SetInfoData(bool aShow, const QString& aMessage, int aGlyph) { FChart->SetInfoData(aShow, aMessage, aGlyph); }
    void lblSubTitleAnchorClick(const QString& aAnchor);
    // A bar's click and the menu's items, as a user gives them.
    void BarClick(int aIndex);
    void lbiResumedClick();
    void lbiDetailedClick();
    // The hint of a bar under the mouse (-1: away from the bars).
    void HoverBar(int aIndex);

    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblSubTitle() const { return FSubTitle; }
    QLabel* lblHint() const { return FHint; }
    TDashboardBarChart* Chart() const { return FChart; }
    const QList<SalesDashboardRules::TBar>& Bars() const { return FBars; }
    bool VATIncluded() const { return FVATIncluded; }

private:
    void Draw();
    TFrameFilterParams Record(TDateTime aStart, TDateTime aEnd) const;

    QLabel* FTitle;
    QLabel* FSubTitle;
    QToolButton* FMore;
    QMenu* FMenu;
    TDashboardBarChart* FChart;
    QLabel* FHint;
    bool FVATIncluded = true;
    TViewModelDashboardCenterSalesV2::TPeriodKind FKind;
    TSalesList FList;
    TDateTime FStartDate, FEndDate;
    QList<SalesDashboardRules::TBar> FBars;
    TSalesOpen FOpenResume, FOpenDetail;
};

// A ranking panel's frame: subtitle, kind picker (staff and groups), the
// information cover, the refresh callback.
class TFrameDashboardCenterSalesRanking : public QWidget {
    Q_OBJECT
public:
    void SetInfoData(bool aShow, const QString& aMessage, int aGlyph);
    bool IsInfoShown() const;
    QString InfoText() const;
    QLabel* lblSubTitle() const { return FSubTitle; }
    QComboBox* Kind() const { return FKind; }
    void lblSubTitleAnchorClick(const QString& aAnchor);
    bool VATIncluded() const { return FVATIncluded; }
    // The more-button at the right of the title; its menu ("Resumo",
    // "Detalhado") on the staff and group rankings, none on the payment methods.
    QToolButton* btnMore() const { return FMore; }
    QMenu* pppMoreDetail() const { return FMenu; }

protected:
    TFrameDashboardCenterSalesRanking(QWidget* aParent, const QString& aTitle, const QStringList& aKinds, std::function<void()> aCallRefresh);
    virtual void Render() = 0;
    void SetSubTitle(const QString& aHtml);
    QWidget* Body() const { return FBody; }
    // The menu of the more-button: its two items call these (after it closed).
    void SetMoreMenu(std::function<void()> aResumed, std::function<void()> aDetailed);
    // A widget placed right of the title, before the picker.
    void AddToTitle(QWidget* aWidget);
    // The record "Resumo" and "Detalhado" hand on, and the hand-over.
    virtual TFrameFilterParams Record() const { return {}; }
    void OpenWithRecord(const TSalesOpen& aOpen);

    bool FVATIncluded = true;
    TSalesList FList;
    TDateTime FStartDate, FEndDate;
    std::function<void()> FCallRefreshOnMain;

private:
    QHBoxLayout* FHead;
    QLabel* FSubTitle;
    QComboBox* FKind = nullptr;
    QToolButton* FMore;
    QMenu* FMenu = nullptr;
    QWidget* FBody;
    QWidget* FCover;
    QLabel* FCoverText;
};

class TFrameDashboardCenterSalesTopByStaff : public TFrameDashboardCenterSalesRanking {
    Q_OBJECT
public:
    static inline const QString NoStaffName = QStringLiteral("Sem Colaborador");
    TFrameDashboardCenterSalesTopByStaff(QWidget* aParent, TSalesOpen aOpenResume, TSalesOpen aOpenDetail, std::function<void()> aCallRefresh);
    // A nil list keeps the rows shown; the photos come from the tab's job.
    void RefeshFrame(TSalesList aList, TDateTime aStart, TDateTime aEnd);
    void AddPhotos(const QHash<QString, QImage>& aPhotos);
    TEntityType GetEntityType() const;
    TDashboardPhotos& Photos() { return FPhotos; }
    QTableWidget* Grid() const { return FGrid; }
    TGlyphButton* btnHelp() const { return FHelp; }
    // "Resumo" and "Detalhado": the summary or the detail of the period,
    // grouped by the kind of staff ranked.
    void lbiResumedClick();
    void lbiDetailedClick();

Q_SIGNALS:
    // The info glyph: the tab shows the help ("Ajuda").
    void HelpClicked();

private:
    void Render() override;
    TFrameFilterParams Record() const override;
    QTableWidget* FGrid;
    TGlyphButton* FHelp;
    TDashboardPhotos FPhotos;
    TSalesOpen FOpenResume, FOpenDetail;
};

class TFrameDashboardCenterSalesTopByProdGrp : public TFrameDashboardCenterSalesRanking {
    Q_OBJECT
public:
    // Twelve colours; the donut draws ten segments at most.
    static const QList<QColor>& Palette();
    TFrameDashboardCenterSalesTopByProdGrp(QWidget* aParent, TSalesOpen aOpenResume, TSalesOpen aOpenDetail, std::function<void()> aCallRefresh);
    void RefeshFrame(TSalesList aList, TDateTime aStart, TDateTime aEnd);
    TViewModelDashboardCenterSalesV2::TProdGrpKind GetProdGrpType() const;
    TFrameDonutChart* Donut() const { return FDonut; }
    QTableWidget* Legend() const { return FLegend; }
    // "Resumo" and "Detalhado": every family or sub-family ("Todas") of the
    // period, grouped by the kind ranked.
    void lbiResumedClick();
    void lbiDetailedClick();

private:
    void Render() override;
    TFrameFilterParams Record() const override;
    TFrameDonutChart* FDonut;
    QTableWidget* FLegend;
    TSalesOpen FOpenResume, FOpenDetail;
};

class TFrameDashboardCenterSalesTopByPayMech : public TFrameDashboardCenterSalesRanking {
    Q_OBJECT
public:
    TFrameDashboardCenterSalesTopByPayMech(QWidget* aParent, TSalesOpen aOpenPayMech, std::function<void()> aCallRefresh);
    void RefeshFrame(TSalesList aList, TDateTime aStart, TDateTime aEnd, qint64 aClubId, const QString& aClubName);
    QTableWidget* Grid() const { return FGrid; }
    // The more-button: the sales by payment method of the period and club
    // of the last list.
    void btnMoreClick();

private:
    void Render() override;
    QTableWidget* FGrid;
    TSalesOpen FOpenPayMech;
    TFrameFilterParams FFrameFilterParamsGlobal;
};

// The average monthly fee, stay and lifetime value of a period.
class TFrameDashboardCenterSalesAverageLifetimeValue : public TfrFrame {
    Q_OBJECT
public:
    static const QString HtmlInfo;
    TFrameDashboardCenterSalesAverageLifetimeValue(QWidget* aParent, TDateTime aCalcDate);
    // The calendar month before aRefDate.
    void LoadData(TDateTime aRefDate, qint64 aClubId, qint64 aCompanyId);
    void LoadData(TDateTime aBeginDate, TDateTime aEndDate, qint64 aClubId, qint64 aCompanyId, bool aRefreshData);
    void btnRefreshClick();
    void LinkClick(const QString& aAnchor);
    bool IsLoadingData() const override { return FLoading; }

    QLabel* lblFee() const { return FFee; }
    QLabel* lblStay() const { return FStay; }
    QLabel* lblLtv() const { return FLtv; }
    QLabel* lblRules() const { return FRules; }
    QDateEdit* BeginEdit() const { return FBegin; }
    QDateEdit* EndEdit() const { return FEnd; }
    QToolButton* btnClose() const { return FClose; }
    TViewModelDashboardCenterSalesAverageLifetimeValue* ViewModel() const { return FViewModel; }

private:
    void Show(const TViewModelDashboardCenterSalesAverageLifetimeValue::TFigures* aFigures);
    TViewModelDashboardCenterSalesAverageLifetimeValue* FViewModel;
    QLabel* FFee;
    QLabel* FStay;
    QLabel* FLtv;
    QLabel* FRules;
    QDateEdit* FBegin;
    QDateEdit* FEnd;
    QToolButton* FClose;
    qint64 FClubId = 0, FCompanyId = 0;
    bool FVATIncluded = true;
    bool FLoading = false;
};
