#pragma once
// "Análise de turmas" on the dashboard list kit: seven pickers, the
// active-schedules box, the slots' grid sorted by a clicked caption, and
// the "Abrev." link that hands its slot to the frame shortcut (the main
// window opens the class group's detail with it).

#include "Frame.ClassDt.ListBase.h"

class TViewModelClassDtDashboardSummary;

class TFrameClassDtDashboardSummary : public TFrameClassDtListBase {
    Q_OBJECT
public:
    TFrameClassDtDashboardSummary(QWidget* aOwner, TFrameShortcut aFrameShortcut);
    TViewModelClassDtDashboardSummary* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

private:
    TViewModelClassDtDashboardSummary* FVM;
};
