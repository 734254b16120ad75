/*
 * Lays out one checkable button per palette colour and keeps a single one marked. A click and a
 * call from code both go through SetSelectedColor, which stores the colour and sets every button's
 * check anew; only a click also emits ColorSelected. Buttons and palette share one index, so their
 * order must stay the same.
 */
#include "Frame.EventColorGrid.h"

#include "EventColors.h"
#include "Sys.WidgetLogic.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QToolButton>

TEventColorGrid::TEventColorGrid(QWidget* aParent, int aColumns) : QWidget(aParent) {
    // Zero or a negative count falls back to 5, which also keeps the division below valid. With 5
    // columns, swatch 13 lands in row 2, column 3, both counted from 0.
    const int columns = aColumns > 0 ? aColumns : 5;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const QList<QRgb>& colours = Colors();
    for (int i = 0; i < colours.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("clpEventColor%1").arg(i));
        b->setCheckable(true);
        b->setFixedSize(22, 22);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(TColorText::ArgbText(colours.at(i)));
        b->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:1px solid #C8CCD0;border-radius:3px}"
                                        "QToolButton:checked{border:2px solid #232B31}")
                             .arg(QColor::fromRgba(colours.at(i)).name()));
        grid->addWidget(b, i / columns, i % columns);
        FSwatches.append(b);
        // Clicking the marked swatch first unchecks it; SetSelectedColor then checks it again, and
        // the signal is still sent.
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            SetSelectedColor(QColor::fromRgba(Colors().at(i)));
            emit ColorSelected(FSelected);
        });
    }
    SetSelectedColor(QColor::fromRgba(DefaultColor()));
}

const QList<QRgb>& TEventColorGrid::Colors() { return EventColors::Palette(); }

void TEventColorGrid::SetSelectedColor(const QColor& aColor) {
    FSelected = aColor;
    const QList<QRgb>& colours = Colors();
    for (int i = 0; i < FSwatches.size(); ++i) {
        QSignalBlocker block(FSwatches.at(i));
        // The comparison includes alpha, so a palette colour with another opacity marks no swatch,
        // though FSelected still keeps it.
        FSwatches.at(i)->setChecked(colours.at(i) == aColor.rgba());
    }
}

int TEventColorGrid::SelectedIndex() const {
    for (int i = 0; i < FSwatches.size(); ++i)
        if (FSwatches.at(i)->isChecked()) return i;
    return -1;
}

namespace EventColors {

const QList<QRgb>& Palette() {
    // Built once at the first call, so the returned reference stays valid. DefaultColor has to be
    // one of these values for a new grid to open with a swatch marked.
    static const QList<QRgb> colours = {
        0xFF1D1C1D, 0xFF57565C, 0xFFC6C4C4, 0xFF74574A, 0xFFBAA68E, 0xFF900C3F, 0xFFC70039, 0xFFFF5733, 0xFFFF8A14,
        0xFFFFC300, 0xFFD8B200, 0xFFADD45C, 0xFF88B253, 0xFF00BAAD, 0xFF397E49, 0xFF429488, 0xFF90CCFF, 0xFF266BA6,
        0xFF4599DF, 0xFF4350AF, 0xFF3D3D6B, 0xFF8B84E1, 0xFFA96ECE, 0xFF832DA4, 0xFFFFB7E3, 0xFFE277B0, 0xFFEE9C9C};
    return colours;
}

}  // namespace EventColors
