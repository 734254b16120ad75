#include "Frame.Email.Search.h"

#include "Grid.View.h"
#include "ViewModel.Email.Search.h"

#include <QComboBox>

namespace {
TMailingListSetup EmailListSetup() {
    TMailingListSetup s;
    s.StatusEnum.clear();
    s.HtmlDetail = true;
    s.ApplyRecordClub = false;
    return s;
}
}  // namespace

TFrameEmailSearch::TFrameEmailSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                                     TFrameShortcut aFrameShortcut)
    : TFrameMailingList(aOwner, aDestroyFrame, aFrameFilterParams, new TViewModelEmailSearch(), EmailListSetup()),
      FVMEmailSearch(static_cast<TViewModelEmailSearch*>(ListViewModel())),
      FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameEmailSearch"));
    grdData->SetStretchField(QStringLiteral("EntityName"));
    for (const MailingHistory::TPick& p : TViewModelEmailSearch::MailingStatusList()) cmbMailingStatusId->addItem(p.Description, p.Id);
    cmbMailingStatusId->setCurrentIndex(TViewModelEmailSearch::SetMalingStatus(MailingHistory::kAll));
    StartList();
}
