#pragma once
// The separate window in which a screen opens when screens do not open in
// workspace tabs: one window per screen, on top, 800 by 600. It is freed
// when it closes (by the user or through its screen's iDestroyFrame), and
// it receives the refresh notices after a save as the workspace tabs do:
// the screen it hosts (directly or in a tab of a tab control whose tag is
// 0) is refreshed by the same rule as the tabs'.

#include "View.h"
#include "iView.Refresh.h"

#include <functional>

class TfrMultiView : public TfrView, public iRefreshGenericSearch {
    Q_OBJECT
public:
    // aOwner: the main window (the window stays over it and goes with it).
    explicit TfrMultiView(QWidget* aOwner);
    ~TfrMultiView() override;

    // The screen, made by the opener with this window as parent; it fills
    // the window.
    void SetScreen(QWidget* aScreen);
    QWidget* Screen() const { return FScreen; }

    // The notice, passed on to the screens it hosts.
    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                              TSearchUpdateType aSearchUpdateType) override;
    // The screens a notice reaches: direct children and tab pages (tag 0).
    QList<QWidget*> HostedScreens() const;

    // How one screen takes a notice: the shell installs the rule it applies
    // to its tabs. Without one, a screen that implements
    // iRefreshGenericSearch is told.
    using TRefreshScreen = std::function<void(QWidget* aScreen, TSearchType aSearchType, int aId,
                                              const QString& aTableName, TSearchUpdateType aSearchUpdateType)>;
    static void SetRefreshScreen(TRefreshScreen aRule);
    // Tells every open window of the program that takes notices.
    static void BroadcastRefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                              TSearchUpdateType aSearchUpdateType);

private:
    QWidget* FScreen = nullptr;
};
