#pragma once
// The typeface of the server's batch prints (the digital archive's PDFs): the
// reports' DejaVu Sans under a family name of its own whose control program
// turns TrueType hinting off. A PDF keeps only the glyphs' outlines, so the
// hinting programs change nothing on paper; but the PDF writer loads every
// embedded glyph after resetting the face's size, and each reset ran the
// font's whole control program again (most of an archived document's time).

#include <QString>

namespace ServerPrintFont {
// The family to name in a layout's style sheet; the reports' usual family
// when the typeface could not be made (the print is then as before).
QString BatchFamily();
// aTables (tag and data, any order) as one TrueType file; aFamily and aStyle
// written into its name table, its control program replaced by one that
// turns hinting off. Empty when a table it needs is missing.
struct TTable {
    QByteArray Tag;
    QByteArray Data;
};
QByteArray UnhintedFont(const QList<TTable>& aTables, const QString& aFamily, const QString& aStyle);
}  // namespace ServerPrintFont
