#include "Frame.AccReqAccesses.Dashboard.h"

#include "DB.Schema.Views.h"
#include "Dashboard.Kit.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kAdNoDataGlyph = 11;
constexpr int kAdErrorGlyph = 12;

}  // namespace

TFrameAccReqAccessesDashboard::TFrameAccReqAccessesDashboard(QWidget* aOwner, TParams aFrameShortcut, const TFrameFilterParams& aFrameFilterParams,
                                                             TLayout aLayout, TMessage aMessage)
    : TfrFrame(aOwner),
      FVM(new TViewModelAccReqAccessesDashboard(this)),
      FFrameFilterParamsGlobal(aFrameFilterParams),
      FFrameShortcut(std::move(aFrameShortcut)),
      FLayout(std::move(aLayout)),
      FMessage(std::move(aMessage)) {
    setObjectName(QStringLiteral("frmAccReqAccessesDashboard"));
    WatchTasks(&FVM->Tasks());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    FBackground->setAttribute(Qt::WA_StyledBackground);
    FBackground->setStyleSheet(QStringLiteral("#rcBackground { background: white; border: 1px solid #E3E3E3; }"));
    outer->addWidget(FBackground);
    auto* grid = new QGridLayout(FBackground);
    grid->setContentsMargins(12, 8, 12, 8);

    // The header: the title with the view picker, the subtitle, the detail glyph.
    auto* header = new QWidget(FBackground);
    header->setFixedHeight(92);
    auto* head = new QGridLayout(header);
    head->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Histórico de Entradas por"), header);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = title->font();
    tf.setPointSize(16);
    title->setFont(tf);
    head->addWidget(title, 0, 0);
    FPeriodList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString());
    FPeriodList->SetClassName(QStringLiteral("TDashboardAccesses"));
    FfrmSmallSearchPeriod = new TFrameSearchWithButtonAndPopup(header, QStringLiteral("MyLightGrayButton"), 100, false);
    FfrmSmallSearchPeriod->setObjectName(QStringLiteral("FfrmSmallSearchPeriod"));
    FfrmSmallSearchPeriod->ffrmObjectSearch = FPeriodList;
    FfrmSmallSearchPeriod->Init();
    QFont bf = FfrmSmallSearchPeriod->btnObjctId->font();
    bf.setBold(true);
    bf.setPointSize(16);
    FfrmSmallSearchPeriod->btnObjctId->setFont(bf);
    FfrmSmallSearchPeriod->btnObjctId->setText(FVM->BindingText(TViewModelAccReqAccessesDashboard::Period));
    head->addWidget(FfrmSmallSearchPeriod, 0, 1);
    head->setColumnStretch(2, 1);
    rcDetail = new QToolButton(header);
    rcDetail->setObjectName(QStringLiteral("rcDetail"));
    rcDetail->setText(QStringLiteral("⋮"));
    rcDetail->setAutoRaise(true);
    rcDetail->setToolTip(QStringLiteral("Detalhe de Acessos"));
    head->addWidget(rcDetail, 0, 3, Qt::AlignTop);
    auto* subtitle = new QLabel(QStringLiteral("Entradas por dia/hora"), header);
    subtitle->setObjectName(QStringLiteral("lblSubTitle"));
    head->addWidget(subtitle, 1, 0, 1, 4);
    grid->addWidget(header, 0, 0);

    // The two charts in one place; neither shows before the first load.
    auto* charts = new QWidget(FBackground);
    charts->setFixedHeight(300);
    auto* chartBox = new QVBoxLayout(charts);
    chartBox->setContentsMargins(0, 0, 0, 0);
    ChrtAccessEntriesPerDay = new TDashboardBarChart(charts, QStringLiteral("ChrtAccessEntriesPerDay"));
    ChrtAccessEntriesPerDayHour = new TDashboardBarChart(charts, QStringLiteral("ChrtAccessEntriesPerDayHour"));
    for (TDashboardBarChart* c : {ChrtAccessEntriesPerDay, ChrtAccessEntriesPerDayHour}) {
        chartBox->addWidget(c);
        c->hide();
        if (iBarChart* chart = c->Chart()) chart->Style(QColor(0x23, 0x2B, 0x31), QColor(0xEE, 0xEE, 0xEE), Qt::white);
    }
    grid->addWidget(charts, 1, 0);

    grdData = new TDataGrid(FBackground);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVM->Rows());
    grdData->SetSortEnabled(true);
    grdData->SetStretchField(QStringLiteral("ClubName"));
    grdData->setEnabled(false);
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);
    grid->addWidget(grdData, 2, 0);
    grid->setRowStretch(2, 1);

    connect(FfrmSmallSearchPeriod->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FfrmSmallSearchPeriod->StartSearch();
        FPeriodList->RefreshFrame(TSmallSearchType::ByMethod, true, FVM->GetPeriodEnumBinding(), -9999997);
    });
    connect(rcDetail, &QToolButton::clicked, this, [this] {
        FFrameFilterParamsGlobal = AccReqDashboards::DetailParams(FFrameFilterParamsGlobal, TDateTime::Today());
        if (FFrameShortcut) FFrameShortcut(FFrameFilterParamsGlobal);
    });
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString&) { LinkClicked(aSourceRow, aField); });
    grdData->SetSortHandler([this](const QString& aField) {
        if (!FVM->SortByColumn(aField)) return;
        grdData->SetSortIndicator(aField, FVM->SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
        if (grdData->HasDataRows()) grdData->SelectFirstRow();
    });
}

TFrameAccReqAccessesDashboard::~TFrameAccReqAccessesDashboard() = default;

void TFrameAccReqAccessesDashboard::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    FTabDistincAccessByDay = aFrameFilterParams.DistincAccessByDay;
    LoadData();
}

void TFrameAccReqAccessesDashboard::SearchObject(TSearchedObject& aObject) {
    if (!FfrmSmallSearchPeriod->IsSearching() || !aObject.Entry) return;
    FfrmSmallSearchPeriod->EndSearch();
    ChooseView(aObject.Entry->Id());
}

void TFrameAccReqAccessesDashboard::ChooseView(int aView) {
    FVM->SetPeriodEnumBinding(aView);
    FfrmSmallSearchPeriod->btnObjctId->setText(FVM->BindingText(TViewModelAccReqAccessesDashboard::Period));
    // Hours count every entry; days take the tab's switch again (off when
    // the setting hides it).
    FFrameFilterParamsGlobal.DistincAccessByDay = !FVM->PerHour() && FTabDistincAccessByDay;
    LoadData();
}

void TFrameAccReqAccessesDashboard::LoadData() {
    FBackground->setEnabled(false);
    StartCursor();
    FBars.clear();
    FVM->Load(
        TViewModelAccReqAccessesDashboard::GetAccessEntriesPerDayViewList(FVM->QueryOf(FFrameFilterParamsGlobal)), [this] { Draw(); },
        [this](const QString& aText) {
            Draw();
            ChrtAccessEntriesPerDay->SetInfoData(true, aText, kAdErrorGlyph);
            ChrtAccessEntriesPerDayHour->SetInfoData(true, aText, kAdErrorGlyph);
            if (FMessage) FMessage(aText);
        },
        [this] {
            grdData->setEnabled(grdData->HasDataRows());
            FBackground->setEnabled(true);
            StopCursor();
            if (FLayout) FLayout(AccReqDashboards::PanelHeight(FVM->RowCount()), !FVM->LoadedPerHour());
            UpdateEffects(FBackground);
        });
}

void TFrameAccReqAccessesDashboard::Draw() {
    const bool perHour = FVM->LoadedPerHour();
    TDashboardBarChart* shown = perHour ? ChrtAccessEntriesPerDayHour : ChrtAccessEntriesPerDay;
    (perHour ? ChrtAccessEntriesPerDay : ChrtAccessEntriesPerDayHour)->hide();
    shown->show();
    FBars = FVM->Bars(FFrameFilterParamsGlobal.StartDate, FFrameFilterParamsGlobal.EndDate);
    TBarPlot plot;
    TBarSeriesPlot series;
    series.Name = QStringLiteral("Entradas");
    series.Color = QColor(0x26, 0x6B, 0xA6);
    int greatest = 0;
    for (int i = 0; i < FBars.size(); ++i) {
        const AccReqDashboards::TBar& b = FBars[i];
        // A category axis keeps one bar per text: each day's "0:00" .. "23:00"
        // made distinct by invisible marks.
        plot.Categories << (perHour ? b.Label + QString(i / 24, QChar(0x200B)) : b.Label);
        series.Values << b.Value;
        greatest = std::max(greatest, b.Value);
    }
    plot.Series.push_back(series);
    plot.ValueTicks = AccReqDashboards::CountTicks(greatest);
    plot.ValueMin = 0;
    plot.ValueMax = plot.ValueTicks.back().second;
    plot.BoldCategories = false;
    shown->Fill(plot);
    if (FBars.isEmpty()) shown->SetInfoData(true, QStringLiteral("Sem entradas no período escolhido."), kAdNoDataGlyph);
    else shown->SetInfoData(false, QString(), -1);
}

void TFrameAccReqAccessesDashboard::LinkClicked(int aSourceRow, const QString& aField) {
    if (!grdData->HasDataRows() || aField != QLatin1String("CheckInLink")) return;
    const TAccessEntriesPerDayView* r = FVM->Row(aSourceRow);
    if (!r) return;
    grdData->SelectSourceRow(aSourceRow);
    FFrameFilterParamsGlobal = AccReqDashboards::DateLinkParams(FFrameFilterParamsGlobal, r->CheckIn(), FVM->LoadedPerHour());
    if (FFrameShortcut) FFrameShortcut(FFrameFilterParamsGlobal);
}
