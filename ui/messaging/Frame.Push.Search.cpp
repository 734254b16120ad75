/*
 * Fits the shared mailing list to app notifications: the constructor hands the base its view model
 * and setup, then finishes the grid and starts the list.
 */
#include "Frame.Push.Search.h"

#include "Grid.View.h"
#include "ViewModel.Push.Search.h"

namespace {
TMailingListSetup PushListSetup(bool aWhite) {
    TMailingListSetup s;
    s.StatusEnum = QStringLiteral("TStNotif");
    s.AllStatusText = MailingHistory::AllF;
    s.RecipientFilter = false;
    s.IdOpensDetail = false;
    s.WhiteBackground = aWhite;
    return s;
}
}  // namespace

TFramePushSearch::TFramePushSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                                   bool aHasWhiteBackground)
    : TFrameMailingList(aOwner, aDestroyFrame, aFrameFilterParams, new TViewModelPushSearch(), PushListSetup(aHasWhiteBackground)),
      FVMPushSearch(static_cast<TViewModelPushSearch*>(ListViewModel())) {
    setObjectName(QStringLiteral("TFramePushSearch"));
    grdData->SetStretchField(QStringLiteral("Message"));
    // Comes last, so that the list starts with its stretch column already set.
    StartList();
}
