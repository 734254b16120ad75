#pragma once
// The message history: the tabs "SMS", "Email" and "Notificações (APP)",
// each list made the first time its tab shows (the SMS list at once) with
// the filter record the history was opened with. A list that fails to be
// made leaves its tab empty.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QTabWidget;
class TDBObject;
class TFrameEmailSearch;
class TFramePushSearch;
class TFrameSMSSearch;

class TFrameMailingHistory final : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    TFrameMailingHistory(QWidget* aOwner, const TFrameFilterParams& aFrameFilterParams, iDestroyFrame* aDestroyFrame,
                         TFrameShortcut aFrameShortcut);

    // iDestroyFrame: passed on with the host's owner (its tab).
    void DestroyFrame(QWidget*) override;

    QTabWidget* tcMenu = nullptr;
    QWidget* rcDataSMS = nullptr;
    QWidget* rcDataEmail = nullptr;
    QWidget* rcDataPush = nullptr;
    TFrameSMSSearch* frmSMSSearch = nullptr;
    TFrameEmailSearch* frmEmailSearch = nullptr;
    TFramePushSearch* frmPushSearch = nullptr;

private:
    void tcMenuChange(int aIndex);
    void LoadSMS();
    void LoadEmail();
    void LoadPush();
    // Puts a list made by aMake in aPlace; a failure is shown and the tab stays empty.
    template <typename TList, typename TMake>
    void PlaceList(QWidget* aPlace, TList*& aList, bool& aFirstLoad, const char* aName, TMake aMake);

    bool FGlobalFirstLoadSMS = true;
    bool FGlobalFirstLoadEmail = true;
    bool FGlobalFirstLoadPush = true;
    iDestroyFrame* FDestroyFrame;
    TFrameShortcut FFrameShortcut;
    TFrameFilterParams FGlobalFilterParamts;
};
