#pragma once
// "Clientes c/ Descontos Recorrentes" and "Clientes Agregados (Titulares
// FT)": grouped member lists on the dashboard list kit, with the club (and
// discount) pickers; a code link opens the member.

#include "Frame.DashboardList.h"

class TViewModelAggregatesDashboard;
class TViewModelDiscounDashboard;

class TFrameDiscounDashboard : public TDashboardListFrame {
    Q_OBJECT
public:
    TFrameDiscounDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    TViewModelDiscounDashboard* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;

private:
    TViewModelDiscounDashboard* FVM;
    iDestroyFrame* FDestroyFrame;
};

class TFrameAggregatesDashboard : public TDashboardListFrame {
    Q_OBJECT
public:
    TFrameAggregatesDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    TViewModelAggregatesDashboard* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override;

private:
    TViewModelAggregatesDashboard* FVM;
    iDestroyFrame* FDestroyFrame;
};
