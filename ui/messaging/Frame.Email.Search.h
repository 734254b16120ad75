#pragma once
// The e-mail list of the message history: the status combo, the club of
// the settings (the filter record's club is not applied), the recipient of
// the record kept for every load, and the detail with the HTML body shown
// without fetching anything it names.

#include "Frame.Mailing.List.h"

#include <functional>

class TDBObject;
class TViewModelEmailSearch;

class TFrameEmailSearch final : public TFrameMailingList {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    TFrameEmailSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const TFrameFilterParams& aFrameFilterParams,
                      TFrameShortcut aFrameShortcut);
    TViewModelEmailSearch* ViewModel() const { return FVMEmailSearch; }

private:
    TViewModelEmailSearch* FVMEmailSearch;
    TFrameShortcut FFrameShortcut;  // kept for the opener; nothing opens from the list
};
