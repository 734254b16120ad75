/*
 * Lists the sales documents of a period in a grid grouped by day and prints the period into a
 * preview laid over the frame. The two date boxes are the shared input: LoadRefusal, Query and
 * PrintClick read them afresh at each call. The base class gets the list's query and grouping
 * through the overrides here, while printing goes from PrintClick to the view model, whose
 * callback shows the file in gplPrintPreview. That preview is built once and then only shown or
 * hidden.
 */
#include "Frame.SalesMapV2.h"

#include "DB.Schema.h"
#include "Frame.ReportPreview.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Sales.PeriodDates.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.SalesMapV2.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

TFrameSalesMapV2::TFrameSalesMapV2(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                   const TFrameFilterParams& aFrameFilterParams)
    : TDashboardListFrame(aOwner, new TViewModelSalesMapV2, [] {
          TDashboardListLook l;
          l.Title = l.ExportTitle = QStringLiteral("Mapa de Vendas / Resumo do IVA");
          l.StretchField = QStringLiteral("EntityName");
          l.Grouping = TViewModelSalesMapV2::DayGroupOptions();
          return l;
      }(), std::move(aFrameShortcut), {}),
      FVM(static_cast<TViewModelSalesMapV2*>(ListViewModel())) {
    Q_UNUSED(aDestroyFrame);  // the tab closes itself
    setObjectName(QStringLiteral("TFrameSalesMapV2"));
    AddFilterLabel(QStringLiteral("Data do documento"));
    // The current month supplies the other pair of dates for the boxes, first day to last: on 10
    // February 2024 that is 1 to 29 February.
    const QDate today = TDateTime::Today().Date();
    deBeginDate = SalesLists::DateBox(mtvFilter, "deBeginDate", aFrameFilterParams.StartDate, QDate(today.year(), today.month(), 1));
    deEndDate = SalesLists::DateBox(mtvFilter, "deEndDate", aFrameFilterParams.EndDate, QDate(today.year(), today.month(), today.daysInMonth()));
    auto* row = new QHBoxLayout();
    row->addWidget(deBeginDate, 1);
    row->addWidget(deEndDate, 1);
    Filters()->addLayout(row);

    // "Exportar" prints the map here instead of writing the grid to a sheet.
    disconnect(btnExport, &QPushButton::clicked, this, nullptr);
    // The click connections the base class made to this frame are cut first; if they stayed, one
    // click would run both actions.
    connect(btnExport, &QPushButton::clicked, this, [this] { PrintClick(); });

    // Kept out of the frame's layouts so that it can lie over the list; its size is therefore set
    // by hand in PrintClick and resizeEvent.
    gplPrintPreview = new QFrame(this);
    gplPrintPreview->setObjectName(QStringLiteral("gplPrintPreview"));
    gplPrintPreview->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(gplPrintPreview);
    layout->setContentsMargins(0, 0, 0, 0);
    frmReportPreview = new TFrameReportPreview(gplPrintPreview);
    frmReportPreview->setObjectName(QStringLiteral("frmReportPreviewSalesMap"));
    frmReportPreview->SetOnClose([this] { gplPrintPreview->hide(); });
    layout->addWidget(frmReportPreview);
    gplPrintPreview->hide();
    Start();
}

TFrameSalesMapV2::~TFrameSalesMapV2() = default;

QString TFrameSalesMapV2::LoadRefusal() const { return TViewModelSalesMapV2::LoadRefusal(SalesLists::DayOf(deBeginDate), SalesLists::DayOf(deEndDate)); }

std::optional<TGridGroupOptions> TFrameSalesMapV2::GroupingOfLoad() const { return FVM->DayGrouping(); }

TDashboardListViewModel::TQuery TFrameSalesMapV2::Query() {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    return FVM->GetSalesMap(SalesLists::DayOf(deBeginDate), SalesLists::DayOf(deEndDate), qint32(settings.CompanyId()), -9999999);
}

void TFrameSalesMapV2::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (aField != TViewModelSalesMapV2::LinkField || !grdData->HasDataRows() || !FFrameShortcut) return;
    grdData->SelectSourceRow(aSourceRow);
    bool ok = false;
    // Spaces around the number are dropped, so " 1234 " gives 1234; text that is no number is
    // passed on as 0.
    const qint64 id = aHref.trimmed().toLongLong(&ok);
    FFrameShortcut(FVM->GetInvoiceForOpen(ok ? id : 0));
}

void TFrameSalesMapV2::PrintClick() {
    // Input inside rcBackground stays blocked until the answer comes, so both callbacks must
    // enable it again and stop the cursor.
    rcBackground->setEnabled(false);
    StartCursor();
    FVM->PrintSalesMap(
        SalesLists::DayOf(deBeginDate), SalesLists::DayOf(deEndDate), qint32(TSysVarSettingsVantor::GetInstance().CompanyId()), -9999999,
        [this](std::shared_ptr<TPrintedFile> aFile) {
            rcBackground->setEnabled(true);
            StopCursor();
            gplPrintPreview->setGeometry(rect());
            gplPrintPreview->show();
            gplPrintPreview->raise();
            // When the preview frame returns false, the overlay is hidden again so that it does
            // not cover the list.
            if (!frmReportPreview->RefreshFrame(std::move(aFile), TViewModelSalesMapV2::PreviewTitle)) gplPrintPreview->hide();
        },
        [this](const QString& aText) {
            rcBackground->setEnabled(true);
            StopCursor();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameSalesMapV2::CloseReportPreview() { gplPrintPreview->hide(); }
void TFrameSalesMapV2::HideBrowser() { frmReportPreview->HideBrowser(); }
void TFrameSalesMapV2::UnHideBrowser() { frmReportPreview->UnHideBrowser(); }

void TFrameSalesMapV2::resizeEvent(QResizeEvent* aEvent) {
    TDashboardListFrame::resizeEvent(aEvent);
    // The pointer is null until the constructor has made the overlay, so the check covers a resize
    // that comes earlier.
    if (gplPrintPreview) gplPrintPreview->setGeometry(rect());
}
