#include "Frame.ClassDt.Dashboard.h"

#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "ViewModel.ClassDt.Dashboard.h"

#include <QCheckBox>

namespace {

using TMembersVM = TViewModelClassDtDashboardV2;

TDashboardListLook ClassGroupMembersLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Detalhe de Turma");
    l.ExportTitle = QStringLiteral("Detalhe de Turma");
    // No stretching: the many columns scroll sideways.
    l.FrozenColumns = 2;
    l.Selection = true;
    return l;
}

}  // namespace

TFrameClassDtDashboard::TFrameClassDtDashboard(QWidget* aOwner, TFrameShortcut aFrameShortcut, TDBObject* aSchCEntSubscribersDetailed,
                                               std::function<void(int)> aFrameShortcutCredits)
    : TFrameClassDtListBase(aOwner, new TMembersVM, ClassGroupMembersLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TMembersVM*>(ListViewModel())) {
    setObjectName(QStringLiteral("TFrameClassDtDashboard"));
    DashboardHelpers::InstallMemberStatusPictures();
    for (TPicker p : {TPicker::Club, TPicker::ClassX, TPicker::Trainer, TPicker::Season, TPicker::Studio, TPicker::Weekday, TPicker::ClassDt})
        AddClassDtPicker(p);
    AddEnabledBox();
    AddVisibleColumns();
    ShowSlot(aSchCEntSubscribersDetailed);
    Start();
}

void TFrameClassDtDashboard::ShowSlot(TDBObject* aSlot) {
    if (const std::optional<bool> enabled = FVM->SetFromSlot(dynamic_cast<const TSchCEntSubscribersDetailed*>(aSlot))) chkEnabled->setChecked(*enabled);
    ShowBindings();
}

void TFrameClassDtDashboard::RestoreFiltersAndRefreshFrame(TDBObject* aSchCEntSubscribersDetailed) {
    ShowSlot(aSchCEntSubscribersDetailed);
    LoadData();
}

TDashboardListViewModel::TQuery TFrameClassDtDashboard::Query() { return FVM->GetSubscribers(chkEnabled->isChecked()); }

std::optional<TSendRecipient> TFrameClassDtDashboard::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    return TMembersVM::RecipientOf(aRow, aMailingType);
}
