/*
 * Lays out the text with a grid and paints the marker by hand in the space left free beside it.
 * The painting uses fixed coordinates, so a change to the margins or to column 0 has to be matched
 * in paintEvent.
 */
#include "Frame.TimeLine.h"

#include "Ui.Style.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

// aColor carries its alpha in the top byte: 0xFFFF0000 is opaque red, 0x00FF0000 draws an
// invisible dot.
TFrameTimeLine::TFrameTimeLine(QWidget* aParent, quint32 aColor, const QString& aDescription, bool aShowLine)
    : TfrFrame(aParent), lblDescription(new QLabel(this)), FColor(QColor::fromRgba(aColor)), FShowLine(aShowLine) {
    setMinimumHeight(142);
    setContentsMargins(8, 0, 8, 0);
    FLineColor = TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xE0, 0xE0, 0xE0));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(1, 100);
    grid->setRowMinimumHeight(0, 16);
    grid->setRowStretch(1, 100);
    // The screen builds the markup and escapes what came from the server.
    lblDescription->setTextFormat(Qt::RichText);
    lblDescription->setText(aDescription);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setContentsMargins(8, 0, 0, 0);
    lblDescription->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // A clicked link only emits the label's linkActivated; no browser opens.
    lblDescription->setOpenExternalLinks(false);
    grid->addWidget(lblDescription, 0, 1, 2, 1);
}

void TFrameTimeLine::paintEvent(QPaintEvent* aEvent) {
    TfrFrame::paintEvent(aEvent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(8 + 8, 8);
    QColor halo = FColor;
    // The halo scales the dot's own alpha: 0.5 gives 0.15.
    halo.setAlphaF(FColor.alphaF() * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 8, 8);
    p.setBrush(FColor);
    p.drawEllipse(centre, 3, 3);
    if (FShowLine) {
        p.setPen(QPen(FLineColor, 2, Qt::DotLine));
        // Starts at y 16, where the halo ends (centre 8, radius 8), and runs to the bottom edge.
        p.drawLine(QPointF(8 + 7, 16), QPointF(8 + 7, height()));
    }
}
