#pragma once
// "Detalhe de turma" on the dashboard list kit: the members of the slots a
// class group's summary row stands for, the seven pickers with the
// active-schedules box and "Colunas visíveis", ticks with the sending menu
// and the member code that opens the member.

#include "Frame.ClassDt.ListBase.h"

class TViewModelClassDtDashboardV2;

class TFrameClassDtDashboard : public TFrameClassDtListBase {
    Q_OBJECT
public:
    // aSchCEntSubscribersDetailed: the summary's slot to start from (none:
    // the settings' club and every other filter open).
    TFrameClassDtDashboard(QWidget* aOwner, TFrameShortcut aFrameShortcut, TDBObject* aSchCEntSubscribersDetailed,
                           std::function<void(int)> aFrameShortcutCredits);
    // A reused tab: the filters of another slot, then a load.
    void RestoreFiltersAndRefreshFrame(TDBObject* aSchCEntSubscribersDetailed);
    TViewModelClassDtDashboardV2* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;

private:
    void ShowSlot(TDBObject* aSlot);

    TViewModelClassDtDashboardV2* FVM;
};
