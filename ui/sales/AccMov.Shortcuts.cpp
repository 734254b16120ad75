/*
 * Assigns payment mechanisms to the panel's three buttons by looking each one up in a fixed table.
 * SortPayMechShortcuts classifies the list entries through PayMechShortcutOf, and On reads the
 * sorted result back by button. Only pointers are stored, so the mechanisms must outlive the
 * sorted result.
 */
#include "AccMov.Shortcuts.h"

#include "DB.Schema.h"

const std::array<TPayMechShortcutRow, 3>& PayMechShortcutTable() {
    // Built on the first call and kept until the program ends, so the row pointers
    // PayMechShortcutRow hands out stay valid.
    static const std::array<TPayMechShortcutRow, 3> table = {{
        {TPayMechShortcut::DebitCard, "btnDebitCard", "Multibanco", 1, -5},
        {TPayMechShortcut::Money, "btnMoney", "Numerário", 8, -1},
        {TPayMechShortcut::BankTransfer, "btnBankTransfer", "T. Bancária", 11, -3},
    }};
    return table;
}

const TPayMechShortcutRow* PayMechShortcutRow(TPayMechShortcut aShortcut) {
    for (const auto& row : PayMechShortcutTable())
        if (row.Shortcut == aShortcut) return &row;
    return nullptr;
}

TPayMechShortcut PayMechShortcutOf(qint64 aId, const TNullable<qint32>& aPayMcTyId) {
    if (aPayMcTyId.IsNull()) return TPayMechShortcut::None;
    // Id and type code must match in the same row: id -1 with code 8 is Money, id -1 with code 1
    // is None.
    for (const auto& row : PayMechShortcutTable())
        if (row.Id == aId && row.PayMcTyId == aPayMcTyId.Value()) return row.Shortcut;
    return TPayMechShortcut::None;
}

TPayMechShortcut PayMechShortcutOf(const TPayMech& aPayMech) {
    return PayMechShortcutOf(aPayMech.Id(), aPayMech.PayMcTyId());
}

TPayMech* TPayMechShortcuts::On(TPayMechShortcut aShortcut) const {
    switch (aShortcut) {
    case TPayMechShortcut::DebitCard: return DebitCard;
    case TPayMechShortcut::Money: return Money;
    case TPayMechShortcut::BankTransfer: return BankTransfer;
    case TPayMechShortcut::None: break;
    }
    return nullptr;
}

TPayMechShortcuts SortPayMechShortcuts(const std::vector<TPayMech*>& aPayMechList) {
    TPayMechShortcuts sorted;
    for (TPayMech* mechanism : aPayMechList) {
        if (!mechanism) continue;
        switch (PayMechShortcutOf(*mechanism)) {
        // When several mechanisms match one button, the last in the list keeps it.
        case TPayMechShortcut::DebitCard: sorted.DebitCard = mechanism; break;
        case TPayMechShortcut::Money: sorted.Money = mechanism; break;
        case TPayMechShortcut::BankTransfer: sorted.BankTransfer = mechanism; break;
        case TPayMechShortcut::None: sorted.Others.push_back(mechanism); break;
        }
    }
    return sorted;
}
