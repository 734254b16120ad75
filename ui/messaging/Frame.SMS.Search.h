#pragma once
// The SMS list of the message history, also opened alone for one member's
// SMS of a period (the member editor's activity details, white background).

#include "Frame.Mailing.List.h"

class TViewModelSMSSearch;

class TFrameSMSSearch final : public TFrameMailingList {
    Q_OBJECT
public:
    TFrameSMSSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams, bool aHasWhiteBackground);
    TViewModelSMSSearch* ViewModel() const { return FVMSMSSearch; }

private:
    TViewModelSMSSearch* FVMSMSSearch;
};
