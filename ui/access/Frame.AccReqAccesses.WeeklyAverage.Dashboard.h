#pragma once
// "Análise de média de entradas": the weekly averages on the members-list
// frame, with "Agrupar por:" (none, or by level with a check box per level).

#include "Frame.AccReqAccesses.MembersList.h"

class TFrameAccReqAccessesWeeklyAverageDashboard : public TAccReqMembersListFrame {
    Q_OBJECT
public:
    TFrameAccReqAccessesWeeklyAverageDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                               const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aFrameShortcutCredits);
    ~TFrameAccReqAccessesWeeklyAverageDashboard() override;
    TViewModelAccReqAccessesWeeklyAverageDashboard* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    QList<TSendRecipient> RecipientsOf(int aMailingType) const override { return FVM->Recipients(aMailingType); }
    QString ClubBinding() const override { return TViewModelAccReqAccessesWeeklyAverageDashboard::Club; }

private:
    TViewModelAccReqAccessesWeeklyAverageDashboard* FVM;
};
