#pragma once
// The app-notification list of the message history: no recipient text,
// the state picker with "Todas", and no detail (the id is plain text).

#include "Frame.Mailing.List.h"

class TViewModelPushSearch;

class TFramePushSearch final : public TFrameMailingList {
    Q_OBJECT
public:
    TFramePushSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams, bool aHasWhiteBackground);
    TViewModelPushSearch* ViewModel() const { return FVMPushSearch; }

private:
    TViewModelPushSearch* FVMPushSearch;
};
