#pragma once
// The panel "Medições": how one member's measurements evolved between two
// dates, in three tabs of stacked charts (composition, perimeters, analytic
// data). Hosts (the training page, the nutrition record) make it once
// inside an overlay on their "Ver evolução", then call LoadData with the
// member and show the overlay; "Atualizar" reloads with the dates and the
// kind chosen. Nothing loads until LoadData. The charts are drawn by the
// charts module (Module.Api.h), loaded with the first panel.

#include "Assessment.h"
#include "DB.SchemaEnum.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <QHash>
#include <QString>

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class TViewModelAsstChart;
struct TAsstChart;

class QChartView;
class iLineChart;
struct TChartsModule;

class TFrameAsstChart : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    // aDestroyFrame: the host's, told when the panel asks to close (may be null).
    TFrameAsstChart(QWidget* aOwner, iDestroyFrame* aDestroyFrame);
    ~TFrameAsstChart() override;

    // Loads the member's charts for the dates shown and shows tab aTabIndex
    // (0 composition, 1 perimeters, 2 analytic data). Gender and age are
    // kept for "Atualizar". Dropped while a load runs.
    void LoadData(TGender aGender, qint32 aAge, qint32 aMemberId, int aTabIndex);
    // The tab on show (hosts pass it back to LoadData).
    int TabIndex() const;
    bool IsLoading() const;
    qint32 MemberId() const { return FMemberId; }

    // iDestroyFrame: passed on to the host with the panel's owner.
    void DestroyFrame(QWidget* aContainer) override;

    TViewModelAsstChart* ViewModel() const { return FVMAsstChart; }
    // The chart widget of a chart name ("chrtWeight"), for hosts and tests;
    // null when the charts module is missing.
    QChartView* ChartView(const QString& aName) const;
    bool LegendVisible() const { return FLegendVisible; }

private:
    void btnRefreshDataClick();
    void ClearChart();
    void ChartPrepare();
    void ShowLegend(bool pVisible);
    void SetColor(const QString& pColor1, const QString& pColor2);
    void AddChart(const TChartsModule& aModule, QWidget* aTab, const TAsstChart& aChart);
    void StyleChart(iLineChart& aChart, const TAsstChart& aData);
    void FillChart(iLineChart& aChart, const TAsstChart& aData);
    void OnCleared();
    void OnLoaded(bool aOk, const QString& aError);

    TViewModelAsstChart* FVMAsstChart;
    iDestroyFrame* FDestroyFrame;
    TGender FGender = TGender::Male;
    qint32 FAge = 0;
    qint32 FMemberId = 0;
    bool FLegendVisible = false;
    // Owned by their views.
    QHash<QString, iLineChart*> FCharts;

    QWidget* lytPanel;
    QLabel* lblHeader;
    QLabel* lblMeasure;
    QComboBox* cmbChartType;
    QLabel* lblAsstDate;
    QDateEdit* dteStart;
    QDateEdit* dteEnd;
    QPushButton* btnRefreshData;
    QTabWidget* tcFassChart;
};
