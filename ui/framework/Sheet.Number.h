#pragma once
// A number cell of an exported list: its value as the list shows it
// (rounded to the decimals shown) and its number format, so that a
// spreadsheet adds it up and shows it as the list does.

#include <QMetaType>
#include <QString>

struct TSheetNumber {
    double Value = 0;
    // The number's format in the program's letters, which a spreadsheet
    // reads alike ("0.00", "#,##0.00", "0"); empty: the general format.
    QString Format = QStringLiteral("0.00");
    // Texts the list writes around the number ("Total: ", " €").
    QString Prefix;
    QString Suffix;

    bool operator==(const TSheetNumber&) const = default;
};
Q_DECLARE_METATYPE(TSheetNumber)
