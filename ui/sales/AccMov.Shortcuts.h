#pragma once
// The payment panel's mechanism buttons: cash, bank transfer and the debit
// card network stand for three mechanisms the server defines with fixed
// negative ids. A mechanism goes on a button only when both its type code
// and its id match the button's row; every other one is offered under
// "Outro".

#include "Nullable.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class TPayMech;

enum class TPayMechShortcut { None, Money, BankTransfer, DebitCard };

struct TPayMechShortcutRow {
    TPayMechShortcut Shortcut;
    const char* ButtonName;  // object name of the panel's button
    const char* Caption;     // the button's text until a mechanism names it
    qint32 PayMcTyId;
    qint64 Id;
};

// In the order the panel shows the buttons: debit card, cash, bank transfer.
const std::array<TPayMechShortcutRow, 3>& PayMechShortcutTable();
const TPayMechShortcutRow* PayMechShortcutRow(TPayMechShortcut aShortcut);

// The button a mechanism goes on; None for "Outro". A mechanism without a
// type code matches no button.
TPayMechShortcut PayMechShortcutOf(qint64 aId, const TNullable<qint32>& aPayMcTyId);
TPayMechShortcut PayMechShortcutOf(const TPayMech& aPayMech);

// The mechanisms sorted for the panel, list order kept: the three buttons
// (nullptr when the server has no such mechanism enabled) and the rest.
struct TPayMechShortcuts {
    TPayMech* DebitCard = nullptr;
    TPayMech* Money = nullptr;
    TPayMech* BankTransfer = nullptr;
    std::vector<TPayMech*> Others;

    TPayMech* On(TPayMechShortcut aShortcut) const;
};
TPayMechShortcuts SortPayMechShortcuts(const std::vector<TPayMech*>& aPayMechList);
