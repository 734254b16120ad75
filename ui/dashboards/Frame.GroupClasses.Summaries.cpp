/*
 * Shows group class summaries as a bar chart above a grid, both fed by one view model. A refresh
 * clears the chart and loads the rows, then sizes the panel by row count and redraws the bars.
 * Sorting reorders the view model's rows and redraws the chart from them, which keeps both views
 * in step. A link in the first column builds a filter record and hands it to the opening callback.
 * The two concrete classes differ only in names, view model and stretch column.
 */
#include "Frame.GroupClasses.Summaries.h"

#include "Dashboard.Kit.h"
#include "Frame.DashboardList.h"
#include "Grid.View.h"
#include "ViewModel.GroupClasses.Summaries.h"

#include <QHeaderView>
#include <QVBoxLayout>

TFrameGroupClassesSummaryBase::TFrameGroupClassesSummaryBase(QWidget* aParent, const char* aName, const QString& aChartName,
                                                             TViewModelGroupClassesSummaryBase* aViewModel, const QString& aStretchField,
                                                             TGroupClassesOpen aOpen)
    : TfrFrame(aParent), FVM(aViewModel), FShowFrameScheduleClassesDashBoard(std::move(aOpen)) {
    setObjectName(QString::fromLatin1(aName));
    // The frame becomes the QObject parent and deletes the view model with itself, so callers must
    // pass a heap object that nothing else deletes.
    FVM->setParent(this);
    WatchTasks(&FVM->Tasks());
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FChart = new TDashboardBarChart(this, aChartName);
    FChart->setObjectName(aChartName);
    FChart->setMinimumHeight(160);
    // Chart() may return null, in which case the styling is skipped and the panel still works.
    if (iBarChart* chart = FChart->Chart()) chart->Style(QColor(0x23, 0x2B, 0x31), QColor(0xDD, 0xDD, 0xDD), Qt::white);
    FLayout->addWidget(FChart, 1);
    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVM->Rows());
    grdData->SetStretchField(aStretchField);
    grdData->SetSortEnabled(true);
    // The grid stays disabled until a load or a sort finds data rows.
    grdData->setEnabled(false);
    grdData->setMinimumHeight(120);
    FLayout->addWidget(grdData, 1);
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);
    connect(grdData, &TDataGrid::LinkClicked, this, &TFrameGroupClassesSummaryBase::LinkClicked);
    // A sort reorders the grid and the bars follow it.
    grdData->SetSortHandler([this](const QString& aField) {
        StartCursor();
        TDashboardListFrame::SortByCaption(*grdData, *FVM, aField);
        // Must follow the sort, because Plot() is built from the view model and would otherwise
        // give the bars in the old order.
        RebuildChart();
        grdData->setEnabled(grdData->HasDataRows());
        StopCursor();
    });
}

TFrameGroupClassesSummaryBase::~TFrameGroupClassesSummaryBase() = default;

void TFrameGroupClassesSummaryBase::RefreshFrame(const TFrameFilterParams& aFrameFilterParamsGlobal) {
    // Clearing at once keeps the bars of the previous filter from standing beside a new request.
    // The error path clears them again.
    FChart->Fill(TBarPlot{});
    FFrameFilterParamsGlobal = aFrameFilterParamsGlobal;
    FVM->Load(
        FVM->GetClassesDashboard(aFrameFilterParamsGlobal),
        [this] {
            // The layout depends on the new row count, so it can only run once the load has
            // succeeded.
            LayOut();
            RebuildChart();
        },
        [this](const QString& aError) {
            FChart->Fill(TBarPlot{});
            // The last callback depends only on the grid having data rows, so it can enable or
            // disable the grid whichever way the load ended.
            ShowBaseInfoMessage(aError);
        },
        [this] { grdData->setEnabled(grdData->HasDataRows()); });
}

void TFrameGroupClassesSummaryBase::RebuildChart() { FChart->Fill(FVM->Plot()); }

void TFrameGroupClassesSummaryBase::LayOut() {
    const QMargins m = grdData->contentsMargins();
    // The grid's vertical margins are passed along so that the computed heights can allow for its
    // frame.
    const ClassesRules::TSummaryLayout l = ClassesRules::SummaryLayout(FVM->RowCount(), m.top() + m.bottom());
    FGrows = l.Grows;
    QWidget* host = parentWidget();
    if (l.Grows) {
        FChart->setFixedHeight(l.ChartHeight);
        grdData->setFixedHeight(l.GridHeight);
        // A chart of 200, a grid of 350 and a spacing of 6 fix the panel at 556. The host gets
        // this as a minimum only, so it can still be taller.
        const int height = l.ChartHeight + l.GridHeight + FLayout->spacing();
        setFixedHeight(height);
        if (host) host->setMinimumHeight(height);
    } else {
        // setFixedHeight set both the minimum and the maximum, so both must be released or a panel
        // that once grew would keep its old height. The normal minimums are restored after the
        // loop because it zeroes them.
        for (QWidget* w : {static_cast<QWidget*>(FChart), static_cast<QWidget*>(grdData), static_cast<QWidget*>(this)}) {
            w->setMinimumHeight(0);
            w->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        FChart->setMinimumHeight(160);
        grdData->setMinimumHeight(120);
        if (host) host->setMinimumHeight(0);
    }
}

void TFrameGroupClassesSummaryBase::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (!grdData->HasDataRows() || aSourceRow < 0) return;
    grdData->SelectSourceRow(aSourceRow);
    // Only the name's link (the grid's first column) opens the analysis.
    const QList<TGridField>& fields = FVM->Rows()->Fields();
    if (fields.isEmpty() || aField != fields.front().Name) return;
    bool ok = false;
    // A link such as " 42 " gives 42, while empty text or letters fail the conversion and open
    // nothing.
    const qint64 id = aHref.trimmed().toLongLong(&ok);
    if (!ok) return;
    // This replaces the record of the last refresh, so FrameFilterParams() returns the link's
    // record until the next RefreshFrame.
    FFrameFilterParamsGlobal = FVM->LinkRecord(id, aSourceRow);
    if (FShowFrameScheduleClassesDashBoard) FShowFrameScheduleClassesDashBoard(FFrameFilterParamsGlobal);
}

// The filter record is not read here: construction loads nothing, and rows arrive only with
// RefreshFrame.
TFrameGroupClassesModalitySummaryDashboard::TFrameGroupClassesModalitySummaryDashboard(QWidget* aParent,
                                                                                       TGroupClassesOpen aShowFrameScheduleClassesDashBoard,
                                                                                       const TFrameFilterParams&)
    : TFrameGroupClassesSummaryBase(aParent, "frmGroupClassesModalitySummaryDashboard", QStringLiteral("ChrtModalityDashboard"),
                                    new TViewModelGroupClassesModalitySummaryDashboard, QStringLiteral("ClassXDescription"),
                                    std::move(aShowFrameScheduleClassesDashBoard)) {}

TFrameGroupClassesTrainersSummaryDashboard::TFrameGroupClassesTrainersSummaryDashboard(QWidget* aParent,
                                                                                       TGroupClassesOpen aShowFrameScheduleClassesDashBoard,
                                                                                       const TFrameFilterParams&)
    : TFrameGroupClassesSummaryBase(aParent, "frmGroupClassesTrainersSummaryDashboard", QStringLiteral("ChrtTrainersDashboard"),
                                    new TViewModelGroupClassesTrainersSummaryDashboard, QStringLiteral("TrainerLink"),
                                    std::move(aShowFrameScheduleClassesDashBoard)) {}
