#pragma once
// The three lists behind the sales tab's figures, on the dashboard list
// kit: "Vendas por Meio de Pagamento", "Resumo de Vendas" and "Detalhe de
// vendas". Each opens with the record of the tab's request.

#include "Frame.DashboardPeriodList.h"
#include "Frame.FilterParams.h"

class QComboBox;
class TViewModelDashboardCenterSalesDetailV2;
class TViewModelDashboardCenterSalesPayMech;
class TViewModelDashboardCenterSalesResumeV2;

class TFrameDashboardCenterSalesPayMech : public TDashboardPeriodListFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterSalesPayMech(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TFrameShortcut aFrameShortcut,
                                      std::function<void(int)> aFrameShortcutCredits);
    TViewModelDashboardCenterSalesPayMech* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void AfterLoad() override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelDashboardCenterSalesPayMech* FVM;
    bool FLoadGrouped = true;
};

class TFrameDashboardCenterSalesResumeV2 : public TDashboardPeriodListFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterSalesResumeV2(QWidget* aOwner, TShortcutReportDetail aShortcutReportDetail, const TFrameFilterParams& aFrameFilterParams);
    TViewModelDashboardCenterSalesResumeV2* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelDashboardCenterSalesResumeV2* FVM;
    TShortcutReportDetail FShortcutReportDetail;
};

class TFrameDashboardCenterSalesDetailV2 : public TDashboardGroupedDetailFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterSalesDetailV2(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, TFrameShortcut aFrameShortcut,
                                       std::function<void(int)> aFrameShortcutCredits);
    TViewModelDashboardCenterSalesDetailV2* ViewModel() const { return FVM; }

    QComboBox* cmbGroup = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void GroupChosen(const QString& aField) override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelDashboardCenterSalesDetailV2* FVM;
};
