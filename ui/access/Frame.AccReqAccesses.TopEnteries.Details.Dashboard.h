#pragma once
// "Análise de entradas detalhadas": the members ranked by their entries of
// the period, on the members-list frame.

#include "Frame.AccReqAccesses.MembersList.h"
#include "ViewModel.AccReqAccesses.TopEnteriesDetails.Dashboard.h"

class TFrameAccReqAccessesTopEnteriesDetailsDashboard : public TAccReqMembersListFrame {
    Q_OBJECT
public:
    TFrameAccReqAccessesTopEnteriesDetailsDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                                    const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aFrameShortcutCredits);
    ~TFrameAccReqAccessesTopEnteriesDetailsDashboard() override;
    TViewModelAccReqAccessesTopEnteriesDetailsDashboard* ViewModel() const { return FVM; }

protected:
    TDashboardListViewModel::TQuery Query() override { return TViewModelAccReqAccessesTopEnteriesDetailsDashboard::GetAccessCountByEntity(MembersQuery()); }
    QList<TSendRecipient> RecipientsOf(int aMailingType) const override { return FVM->Recipients(aMailingType); }
    QString ClubBinding() const override { return TViewModelAccReqAccessesTopEnteriesDetailsDashboard::Club; }

private:
    TViewModelAccReqAccessesTopEnteriesDetailsDashboard* FVM;
};
