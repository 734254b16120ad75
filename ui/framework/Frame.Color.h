#pragma once
// The colour picker that editors put in a popup of their own: a colour panel
// (hue bar and saturation/value square), a swatch and an edit for a colour
// code, a button that confirms and one that cancels. The answer goes to the
// host's iColorUpdate: the colour as colour text, or that the picker closed.

#include "Frame.h"

#include <QColor>

class QLineEdit;
class TColorPanel;
class TGlyphButton;

class TFrameColor : public TfrFrame, public iColorUpdate {
    Q_OBJECT
public:
    TFrameColor(QWidget* aParent, iColorUpdate* aColorUpdate);

    QColor ColorValue() const;
    // Sets the panel (which rewrites the edit).
    void SetColorValue(const QColor& aColor);

    // iColorUpdate: passed on to the host's.
    void UpdateColor(const QString& aColor) override;
    void CloseColor() override;

    // The buttons' steps.
    void Confirm();
    void Cancel();
    // Enter in the edit: its code to the panel; a text that is no colour
    // changes nothing.
    void ApplyEditText();

    QWidget* const rcHeader;
    TGlyphButton* const btnClose;
    TColorPanel* const clpPanel;
    QWidget* const rcSwatch;
    QLineEdit* const edtColor;
    TGlyphButton* const btnConfirm;
    TGlyphButton* const btnCancel;

private:
    void PanelChanged();
    iColorUpdate* FColorUpdate;
};

// A colour panel: a saturation/value square and a hue bar. It keeps the
// colour it is given, alpha included; a pick is always opaque.
class TColorPanel : public QWidget {
    Q_OBJECT
public:
    explicit TColorPanel(QWidget* aParent = nullptr);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& aColor);
    QRect SquareRect() const;
    QRect HueRect() const;

signals:
    void ColorChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;

private:
    void Pick(const QPoint& aAt, bool aStart);
    QColor FColor{Qt::white};
    int FHue = 0;
    enum class TDrag { None, Square, Hue } FDrag = TDrag::None;
};
