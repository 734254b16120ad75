#include "Frame.ClassDt.DashboardSummary.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.ClassDt.DashboardSummary.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

using TSlotsVM = TViewModelClassDtDashboardSummary;

constexpr quint16 kSlotsAnyTrainer = 946;

TDashboardListLook SlotsLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Análise de turmas");
    l.ExportTitle = QStringLiteral("Análise de Turmas");
    l.StretchField = QStringLiteral("ClassDtDescription");
    l.Sortable = true;
    return l;
}

}  // namespace

TFrameClassDtDashboardSummary::TFrameClassDtDashboardSummary(QWidget* aOwner, TFrameShortcut aFrameShortcut)
    : TFrameClassDtListBase(aOwner, new TSlotsVM, SlotsLook(), std::move(aFrameShortcut), {}), FVM(static_cast<TSlotsVM*>(ListViewModel())) {
    setObjectName(QStringLiteral("TFrameClassDtDashboardSummary"));
    // The class group first, then as the detail lists them.
    for (TPicker p : {TPicker::ClassDt, TPicker::Club, TPicker::ClassX, TPicker::Trainer, TPicker::Season, TPicker::Studio, TPicker::Weekday})
        AddClassDtPicker(p);
    AddEnabledBox();
    // Without the right to see every trainer's class groups, the signed-in
    // trainer's own, the picker fixed on them.
    if (!TSysVarPermissions::HasRolesUIPermission(kSlotsAnyTrainer)) {
        const auto& session = TSysConnection::GetInstance();
        FVM->SetTrainer(int(session.EntityId()), session.Name());
        ShowBindings();
        if (TFrameSearchWithButtonAndPopup* trainer = Picker(Trainer)) trainer->setEnabled(false);
    }
    Start();
}

// "Horários ativos" as the user left it.
TDashboardListViewModel::TQuery TFrameClassDtDashboardSummary::Query() { return FVM->GetSchCEntSubscribersNumber(chkEnabled->isChecked()); }

void TFrameClassDtDashboardSummary::LinkClicked(int aSourceRow, const QString& aField, const QString&) {
    if (!grdData->HasDataRows() || aSourceRow < 0) return;
    grdData->SelectSourceRow(aSourceRow);
    // The row itself goes: the main window opens its members.
    if (aField != QLatin1String("ClassDtShortDesc")) return;
    if (TDBObject* slot = FVM->Rows()->Row(aSourceRow); slot && FFrameShortcut) FFrameShortcut(slot);
}
