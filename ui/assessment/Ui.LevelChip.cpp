/*
 * Shows a level as a coloured dot beside its text. SetLevel feeds both: the text goes to the
 * label, the colour name through TAppStyle::ColorOf to the dot, which then repaints.
 */
#include "Ui.LevelChip.h"

#include "Ui.Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

TLevelDot::TLevelDot(QWidget* aParent, int aSize) : QWidget(aParent), FFill(Qt::transparent) { setFixedSize(aSize, aSize); }

void TLevelDot::SetFill(const QColor& aColor) {
    // An invalid colour, as SetLevel passes for an empty name, becomes transparent; the dot keeps
    // its size, so the text does not shift.
    FFill = aColor.isValid() ? aColor : QColor(Qt::transparent);
    update();
}

void TLevelDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FFill);
    // Inset by one pixel on each side to leave room for the smoothed edge: a 12 pixel widget gets
    // a 10 pixel circle.
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

TLevelChip::TLevelChip(QWidget* aParent, const QString& aDotName, const QString& aLabelName)
    : QWidget(aParent), FDot(new TLevelDot(this)), FLabel(new QLabel(this)) {
    FDot->setObjectName(aDotName);
    FLabel->setObjectName(aLabelName);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(6);
    lay->addWidget(FDot);
    lay->addWidget(FLabel, 1);
}

void TLevelChip::SetLevel(const QString& aText, const QString& aColor) {
    FLabel->setText(aText);
    FDot->SetFill(aColor.isEmpty() ? QColor() : TAppStyle::ColorOf(aColor));
}

QString TLevelChip::Text() const { return FLabel->text(); }
QColor TLevelChip::Fill() const { return FDot->Fill(); }
