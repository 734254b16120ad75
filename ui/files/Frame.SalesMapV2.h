#pragma once
// "Mapa de Vendas / Resumo do IVA" on the dashboard list kit: the period's
// documents by day with the summary; a document's link opens it; "Exportar"
// shows the printable map with its VAT summary in the document preview.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"
#include "iView.Refresh.h"

class QDateEdit;
class QFrame;
class TFrameReportPreview;
class TViewModelSalesMapV2;
class iDestroyFrame;

class TFrameSalesMapV2 : public TDashboardListFrame, public iReportPreview {
    Q_OBJECT
public:
    TFrameSalesMapV2(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams);
    ~TFrameSalesMapV2() override;

    TViewModelSalesMapV2* ViewModel() const { return FVM; }
    // "Exportar": the period the edits hold, printed.
    void PrintClick();

    void CloseReportPreview() override;
    void HideBrowser() override;
    void UnHideBrowser() override;

    QDateEdit* deBeginDate = nullptr;
    QDateEdit* deEndDate = nullptr;
    QFrame* gplPrintPreview = nullptr;
    TFrameReportPreview* frmReportPreview = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    QString LoadRefusal() const override;
    // The days' totals leave out cancelled documents, as the summary does.
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    TViewModelSalesMapV2* FVM;
};
