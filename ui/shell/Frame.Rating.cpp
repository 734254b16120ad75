/*
 * Draws a five-star bar that works in half-star steps and uses it in two forms: a prompt that
 * reports a whole-number rating, and a form that shows a rating read-only and sends a written
 * reason through its view model. Results leave through optional callbacks, each tested before it
 * is called. The forms do not know each other, so the host has to hand the rating to the second
 * one with SetRatingValue before the reason is sent.
 */
#include "Frame.Rating.h"

#include "Ui.Style.h"
#include "ViewModel.HelpDesk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The colours are read from the settings when the button is made, so a later change of setting
// does not reach it. The disabled grey is fixed.
QToolButton* filledButton(QWidget* aParent, const QString& aName, const QString& aText) {
    const QColor fill = TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), QColor(0x23, 0x2b, 0x31));
    const QColor text = TAppStyle::SettingColor(QStringLiteral("MenuIconColor"), QColor(0xEF, 0xEF, 0xEF));
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setText(aText);
    b->setMinimumSize(120, 36);
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 4px; font-weight: bold; }"
                                    "QToolButton:disabled { background: #9aa0a6; }")
                         .arg(fill.name(), text.name()));
    return b;
}

QLabel* ratingLabel(QWidget* aParent, const QString& aText, int aPixelSize, bool aBold) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(aPixelSize);
    f.setBold(aBold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33)));
    return l;
}

// White is only the fallback for the form background setting. Without autoFillBackground a child
// widget would let its parent show through and ignore the palette colour.
void whiteBackground(QWidget* aWidget) {
    aWidget->setAutoFillBackground(true);
    QPalette pal = aWidget->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), QColor(0xFF, 0xFF, 0xFF)));
    aWidget->setPalette(pal);
}

}  // namespace

// --------------------------------------------------------------------------- star bar

TStarBar::TStarBar(QWidget* aParent) : QWidget(aParent) {
    setMinimumSize(5 * 32, 32);
    setCursor(Qt::PointingHandCursor);
}

void TStarBar::SetValue(double aValue) {
    // Rounds to the nearest half, then limits to 0 to 5: 3.3 becomes 6.6, 7 and so 3.5.
    const double v = std::clamp(std::round(aValue * 2) / 2, 0.0, 5.0);
    // Both sides are exact halves, so comparing doubles with == is reliable here. Setting the same
    // value again emits no Changed.
    if (v == FValue) return;
    FValue = v;
    update();
    emit Changed(FValue);
}

void TStarBar::mousePressEvent(QMouseEvent* aEvent) {
    // Read-only stops the mouse alone; SetValue still works, and TFrameReasonRating relies on
    // that.
    if (FReadOnly) return;
    // At a width of 200 a star takes 40 and its half 20, so a click at x = 50 gives 2.5, rounded
    // up to 3 halves, a value of 1.5.
    const double star = double(width()) / 5;
    // The left half of a star gives a half star.
    SetValue(std::ceil(aEvent->position().x() / (star / 2)) / 2);
}

void TStarBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double star = double(width()) / 5;
    // The smaller of cell width and height sets the radius, less a margin of 2: a 40 by 40 cell
    // gives 18.
    const double r = std::min(star, double(height())) / 2 - 2;
    const QColor on(0xF5, 0xB3, 0x01), off(0xD6, 0xD6, 0xD6);
    for (int i = 0; i < 5; ++i) {
        const QPointF c(star * i + star / 2, height() / 2.0);
        QPainterPath path;
        for (int k = 0; k < 10; ++k) {
            // Ten corners, 36 degrees apart, start at the top (y grows downwards). Even ones are
            // the tips, odd ones the inner corners at 0.45 of the radius.
            const double a = M_PI / 5 * k - M_PI / 2;
            const double rr = k % 2 == 0 ? r : r * 0.45;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            if (k == 0) path.moveTo(pt);
            else path.lineTo(pt);
        }
        path.closeSubpath();
        p.fillPath(path, off);
        // The share of this star that is lit: a value of 2.5 gives 1, 1, 0.5, 0, 0.
        const double filled = std::clamp(FValue - i, 0.0, 1.0);
        if (filled > 0) {
            p.save();
            // The clip runs from the star's left edge, so 0.5 cuts it through the centre. The save
            // and restore around it keep the clip from hiding the stars that follow.
            p.setClipRect(QRectF(c.x() - r, 0, 2 * r * filled, height()));
            p.fillPath(path, on);
            p.restore();
        }
    }
}

// --------------------------------------------------------------------------- star prompt

TFrameRating::TFrameRating(QWidget* aParent) : TfrFrame(aParent) {
    setObjectName(QStringLiteral("frmRating"));
    whiteBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(ratingLabel(this, QStringLiteral("Como avalia o Vantor Cloud?"), 18, true));
    layout->addWidget(ratingLabel(this, QStringLiteral("A sua opinião ajuda-nos a melhorar"), 13, false));
    FStars = new TStarBar(this);
    FStars->setObjectName(QStringLiteral("fmxRating"));
    FStars->setFixedSize(5 * 40, 40);
    layout->addWidget(FStars, 0, Qt::AlignHCenter);
    FNotNow = filledButton(this, QStringLiteral("btnNotNow"), QStringLiteral("Agora não"));
    layout->addWidget(FNotNow, 0, Qt::AlignHCenter);
    connect(FStars, &TStarBar::Changed, this, &TFrameRating::fmxRatingChanged);
    connect(FNotNow, &QToolButton::clicked, this, &TFrameRating::btnNotNowClick);
}

// In the default rounding mode, halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2,
// 4.5 gives 4. Half a star therefore counts as no rating.
int TFrameRating::RoundRating(double aValue) { return int(std::nearbyint(aValue)); }

void TFrameRating::fmxRatingChanged() {
    FCurrentRating = RoundRating(FStars->Value());
    FNotNow->setText(FCurrentRating > 0 ? QStringLiteral("Enviar") : QStringLiteral("Agora não"));
}

// One button has two roles, chosen by the rounded rating just as its caption is, so the text and
// the action agree.
void TFrameRating::btnNotNowClick() {
    if (FCurrentRating > 0) {
        if (OnRatingSelected) OnRatingSelected(FCurrentRating);
    } else if (OnNotNow) {
        OnNotNow();
    }
}

// --------------------------------------------------------------------------- reason form

TFrameReasonRating::TFrameReasonRating(QWidget* aParent) : TfrFrame(aParent), FViewModel(new TViewModelReasonRating(this)) {
    setObjectName(QStringLiteral("frmReasonRating"));
    WatchTasks(&FViewModel->Tasks());
    whiteBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(ratingLabel(this, QStringLiteral("Como podemos melhorar?"), 18, true));
    FStars = new TStarBar(this);
    FStars->setObjectName(QStringLiteral("fmxRatingCopy"));
    FStars->setFixedSize(5 * 32, 32);
    FStars->SetReadOnly(true);
    // Replaces the hand cursor that TStarBar sets for itself, as clicks do nothing here.
    FStars->setCursor(Qt::ArrowCursor);
    layout->addWidget(FStars, 0, Qt::AlignHCenter);
    auto* reasonLabel = ratingLabel(this, QStringLiteral("Motivo"), 13, false);
    reasonLabel->setAlignment(Qt::AlignLeft);
    layout->addWidget(reasonLabel);
    FReason = new QPlainTextEdit(this);
    FReason->setObjectName(QStringLiteral("mmReason"));
    layout->addWidget(FReason, 1);
    auto* buttons = new QHBoxLayout();
    FCancel = filledButton(this, QStringLiteral("btnCancelReason"), QStringLiteral("Cancelar"));
    FSend = filledButton(this, QStringLiteral("btnSendReason"), QStringLiteral("Enviar"));
    // The text starts empty and textChanged comes only with an edit, so the first state is set by
    // hand.
    FSend->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(FCancel);
    buttons->addWidget(FSend);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(FReason, &QPlainTextEdit::textChanged, this, [this] { FSend->setEnabled(!IsBlankText(FReason->toPlainText())); });
    connect(FCancel, &QToolButton::clicked, this, [this] {
        if (OnCancel) OnCancel();
    });
    connect(FSend, &QToolButton::clicked, this, &TFrameReasonRating::btnSendReasonClick);
}

// The number is kept as given for sending; the bar rounds and limits only what it shows.
void TFrameReasonRating::SetRatingValue(int aValue) {
    FRatingValue = aValue;
    FStars->SetValue(aValue);
}

void TFrameReasonRating::SetControlsEnabled(bool aEnabled) {
    // Unlocking does not enable sending by itself: the reason must also hold some text.
    FSend->setEnabled(aEnabled && !IsBlankText(FReason->toPlainText()));
    FCancel->setEnabled(aEnabled);
    FReason->setEnabled(aEnabled);
}

void TFrameReasonRating::btnSendReasonClick() {
    const QString reason = FReason->toPlainText();
    if (IsBlankText(reason)) {
        FReason->setFocus();
        return;
    }
    // Locked before the call, so a second click cannot send the reason twice while the answer is
    // pending, and an answer that came at once would still unlock the form last.
    SetControlsEnabled(false);
    FViewModel->SendRatingMessage(FRatingValue, reason, [this](const QString& aMessage, bool aSuccess, bool aCallFailed) {
        SetControlsEnabled(true);
        // A call that failed leaves the form open for another try.
        if (aCallFailed) {
            ShowBaseInfoMessage(aMessage);
            return;
        }
        // Reached whenever the call itself went through, even with aSuccess false; the host gets
        // both the message and the flag.
        if (OnReasonSent) OnReasonSent(aMessage, aSuccess);
    });
}
