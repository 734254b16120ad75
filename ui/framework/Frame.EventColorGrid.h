#pragma once
// The palette of agenda colours: the appointment editor and the agenda
// category editor offer the same 27 swatches, one always selected (a swatch
// cannot be deselected, only another chosen).

#include "EventColors.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QAbstractButton;

class TEventColorGrid : public QWidget {
    Q_OBJECT
public:
    // aColumns: swatches per row (the appointment editor's 5, the
    // category editor's 3).
    explicit TEventColorGrid(QWidget* aParent, int aColumns = 5);
    static const QList<QRgb>& Colors();
    // The colour a new record takes: the third swatch.
    static QRgb DefaultColor() { return EventColors::Default; }
    QColor SelectedColor() const { return FSelected; }
    // Marks the swatch of the colour (none when it is not one of them).
    void SetSelectedColor(const QColor& aColor);
    QAbstractButton* Swatch(int aIndex) const { return FSwatches.value(aIndex); }
    // The swatch marked, -1 for none.
    int SelectedIndex() const;

signals:
    void ColorSelected(const QColor& aColor);

private:
    QList<QAbstractButton*> FSwatches;
    QColor FSelected;
};
