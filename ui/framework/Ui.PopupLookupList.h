#pragma once
// A plain list for the search button's popup: texts (with an id each)
// filtered by the type-ahead; a click picks an item. Screens use the
// framework's record lookups; this list serves where the choices are fixed.

#include "iView.Lookup.h"

#include <QListWidget>

class TPopupLookupList : public QListWidget, public iPopupLookup {
    Q_OBJECT
public:
    explicit TPopupLookupList(QWidget* aParent = nullptr);
    void AddChoice(const QString& aText, const QVariant& aId);
    QWidget* LookupWidget() override { return this; }
    void FilterItems(const QString& aFoldedText) override;
    // The texts shown now (the filter's passes).
    QStringList ShownTexts() const;

signals:
    void Picked(const QString& aText, const QVariant& aId);
};

class QComboBox;

// Typing on a list box that takes no text (a closed QComboBox, or its open
// list) picks as the lookups match: the first entry that starts with what was
// typed, case and accents aside ("intermedio" and "Intermédio" both find
// "Intermédio"). Letters typed in a quick run add up; a letter that makes the
// run match nothing starts a new one.
namespace ListTypeAhead {
// The entry of aItems that starts with aTyped (folded as the lookups fold),
// from aFrom on and round again; -1 when none.
int Find(const QStringList& aItems, const QString& aTyped, int aFrom = 0);
// Watches every list box of the program from now on (the style does it;
// more calls do nothing).
void Install();
}  // namespace ListTypeAhead
