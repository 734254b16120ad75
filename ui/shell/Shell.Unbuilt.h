#pragma once
// The shell's share of `Vantor --unbuilt`: the places a user reaches through
// the main window that still end on a placeholder. Each reporter reads the
// registrations themselves (the side menu, the settings menu, the openers,
// the record classes of the model, the callbacks the main window hands out)
// and asks the screen factory whether it can build what they name.

#include "Screen.Unbuilt.h"

#include <QString>
#include <QStringList>

namespace TShellUnbuilt {

// Whether the factory builds the screen.
bool Built(const QString& aScreen);

// Side-menu entries, shortcuts and the top bar's buttons.
QList<TUnbuiltPlace> MenuPlaces();
// The settings menu's buttons and layers, and its per-module settings.
QList<TUnbuiltPlace> SettingsMenuPlaces();
// Every opener of TShellOpeners (Shell.Openers.h) with its sample arguments.
QList<TUnbuiltPlace> OpenerPlaces();
// For every entity and view class of the model: what opening a record of it
// (RecordRequest) and each screen's own frame shortcut would open.
QList<TUnbuiltPlace> RecordPlaces();
// The callbacks of the counter sale and the dashboard centre, and the
// credits shortcut, that every screen's host carries.
QList<TUnbuiltPlace> CallbackPlaces();

// The dashboard centre's callbacks the reporter tries, one name each (a
// test holds them against the members of TDashboardCenterCallbacks).
QStringList DashboardCallbacksTried();

// Adds the reporters above to the registry (again: replaces them).
void Install();

// What `Vantor --unbuilt` prints: one line a place, then the count.
QStringList Report();

}  // namespace TShellUnbuilt
