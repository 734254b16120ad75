#pragma once
// The callbacks of the dashboard centre and the counter sale
// (Screen.Callbacks.h), each leading to one opener of Shell.Openers.h. What
// they open goes to a sink: the main window opens it in a tab, `Vantor
// --unbuilt` looks at what it would open.

#include "Screen.Callbacks.h"
#include "Shell.Menu.h"

#include <functional>

struct TOpenerResult;

struct TCallbackSink {
    // An opener's answer: a screen to open or a text to show.
    std::function<void(const TOpenerResult&)> Open;
    // The main window's state the openers read (club, calendar, now).
    std::function<TMenuContext()> Context;
};

namespace TShellCallbacks {

TDashboardCenterCallbacks DashboardCenter(const TCallbackSink& aSink);
// The counter sale's documents list: its user and period locked.
std::function<void(const TFrameFilterParams&)> DocumenSearch(const TCallbackSink& aSink);
// A screen's message-credits shortcut.
std::function<void(int)> Credits(const TCallbackSink& aSink);

}  // namespace TShellCallbacks
