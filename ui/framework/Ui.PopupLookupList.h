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
