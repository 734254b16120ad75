#pragma once
// Which open lists reload after a record changed, and how: a table from the
// screen of a tab and the class name of the changed record to the reload it
// asks of that screen. Generic searches always get the notice itself.

#include "Screen.Factory.h"

#include <QString>

#include <optional>

class TShellRefresh {
public:
    // The first rule of the screen that matches the table name (compared
    // exactly); nothing when the screen does not list such records.
    static std::optional<TListRefresh> RefreshFor(const QString& aScreen, TSearchType aSearchType, int aId,
                                                  const QString& aTableName, TSearchUpdateType aUpdateType,
                                                  int aSearchColumn);
};
