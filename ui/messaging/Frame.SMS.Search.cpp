/*
 * Fits the shared mailing list to SMS: apart from the background, the setup keeps the defaults of
 * TMailingListSetup.
 */
#include "Frame.SMS.Search.h"

#include "Grid.View.h"
#include "ViewModel.SMS.Search.h"

namespace {
TMailingListSetup SmsListSetup(bool aWhite) {
    TMailingListSetup s;
    s.WhiteBackground = aWhite;
    return s;
}
}  // namespace

TFrameSMSSearch::TFrameSMSSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                                 bool aHasWhiteBackground)
    : TFrameMailingList(aOwner, aDestroyFrame, aFrameFilterParams, new TViewModelSMSSearch(), SmsListSetup(aHasWhiteBackground)),
      FVMSMSSearch(static_cast<TViewModelSMSSearch*>(ListViewModel())) {
    setObjectName(QStringLiteral("TFrameSMSSearch"));
    grdData->SetStretchField(QStringLiteral("Message"));
    // Started only here, once the typed view model pointer and the stretch column are in place.
    StartList();
}
