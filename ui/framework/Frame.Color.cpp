/*
 * Lets the user choose a colour by mouse or by typed code and reports it to the host as text.
 * TColorPanel holds the current colour, and swatch and edit only mirror it: each SetColor emits
 * ColorChanged, which PanelChanged turns into a new swatch and a new text. A typed code takes the
 * same path, going into the panel on Enter and coming back formatted. The hue is kept beside the
 * colour, because a grey has none of its own.
 */
#include "Frame.Color.h"

#include "Sys.WidgetLogic.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A plain rectangle of one colour.
class TSwatch : public QWidget {
public:
    explicit TSwatch(QWidget* aParent) : QWidget(aParent) {}
    void SetColor(const QColor& aColor) {
        FColor = aColor;
        update();
    }

protected:
    // Squares of 8 alternate by the parity of (x + y) / 8: (8, 0) gives 1 and is grey, (8, 8)
    // gives 2 and is white. The colour is painted over them with its own alpha, so an opaque one
    // hides them.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A check pattern shows through a transparent colour.
        for (int y = 0; y < height(); y += 8)
            for (int x = 0; x < width(); x += 8)
                p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(0xDD, 0xDD, 0xDD) : Qt::white);
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1));
        p.setBrush(FColor);
        // The half pixel inwards puts the 1-wide outline on pixel centres, keeping its straight
        // sides sharp and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

private:
    QColor FColor;
};
}  // namespace

TColorPanel::TColorPanel(QWidget* aParent) : QWidget(aParent) {
    setMinimumSize(120, 120);
    setCursor(Qt::CrossCursor);
}

// The bar takes the right 24 pixels and SquareRect leaves 32 free, so 8 between them belong to
// neither: at a width of 276 the square is 244 wide and the bar starts at 252.
QRect TColorPanel::HueRect() const { return QRect(width() - 24, 0, 24, height()); }

QRect TColorPanel::SquareRect() const { return QRect(0, 0, std::max(0, width() - 32), height()); }

void TColorPanel::SetColor(const QColor& aColor) {
    FColor = aColor;
    // hsvHue() is -1 for a grey given as RGB. The last hue is then kept, so the square and the
    // bar's marker do not jump.
    if (aColor.hsvHue() >= 0) FHue = aColor.hsvHue();
    update();
    emit ColorChanged();
}

void TColorPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect square = SquareRect();
    // Two layers make the square: white to the full hue from left to right is saturation, and
    // transparent to black from top to bottom is value.
    QLinearGradient across(square.topLeft(), square.topRight());
    across.setColorAt(0, Qt::white);
    across.setColorAt(1, QColor::fromHsv(FHue, 255, 255));
    p.fillRect(square, across);
    QLinearGradient down(square.topLeft(), square.bottomLeft());
    down.setColorAt(0, Qt::transparent);
    down.setColorAt(1, Qt::black);
    p.fillRect(square, down);
    const QRect hue = HueRect();
    QLinearGradient hues(hue.topLeft(), hue.bottomLeft());
    // Seven stops, 60 degrees apart, run round the colour circle; the last one, 360 % 360 = 0,
    // closes it on red again.
    for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    p.fillRect(hue, hues);
    // Where the colour is.
    p.setRenderHint(QPainter::Antialiasing);
    const int hueY = hue.top() + int(FHue / 359.0 * (hue.height() - 1));
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(QRect(hue.left() + 1, hueY - 2, hue.width() - 2, 4));
    const QColor hsv = FColor.toHsv();
    // The inverse of the pick in the square: full saturation and value put the ring at the top
    // right, black at the bottom.
    const QPointF dot(square.left() + hsv.hsvSaturation() / 255.0 * square.width(),
                      square.top() + (1 - hsv.value() / 255.0) * square.height());
    p.setPen(QPen(hsv.value() > 128 ? Qt::black : Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(dot, 6, 6);
}

// The press decides which area the drag belongs to, and moves keep to it even when the mouse
// leaves that area; the clamps then hold the value at the edge. A press in the gap selects None,
// and the moves after it do nothing.
void TColorPanel::Pick(const QPoint& aAt, bool aStart) {
    if (aStart) FDrag = HueRect().contains(aAt) ? TDrag::Hue : SquareRect().contains(aAt) ? TDrag::Square : TDrag::None;
    const QColor hsv = FColor.toHsv();
    if (FDrag == TDrag::Hue) {
        const QRect hue = HueRect();
        // In a bar 270 high, y = 100 gives 100 * 359 / 269 = 133.4, cut to hue 133. The max()
        // avoids a division by zero in a bar one pixel high.
        FHue = std::clamp(int((aAt.y() - hue.top()) * 359.0 / std::max(1, hue.height() - 1)), 0, 359);
        // With saturation 0 the colour looks the same after a hue pick, but FHue has moved and the
        // square is painted in the new hue.
        SetColor(QColor::fromHsv(FHue, std::max(0, hsv.hsvSaturation()), hsv.value()));
    } else if (FDrag == TDrag::Square) {
        const QRect square = SquareRect();
        // In a square of 244 x 270, the point (122, 27) gives s = 127 (127.5 cut) and v = 229 (255
        // - 25.5, cut).
        const int s = std::clamp(int((aAt.x() - square.left()) * 255.0 / std::max(1, square.width())), 0, 255);
        const int v = std::clamp(int(255 - (aAt.y() - square.top()) * 255.0 / std::max(1, square.height())), 0, 255);
        // SetColor may take FHue from the new colour, so the hue is held here and put back: a drag
        // in the square leaves the bar's hue as it was.
        const int hue = FHue;
        SetColor(QColor::fromHsv(hue, s, v));
        FHue = hue;
    }
}

void TColorPanel::mousePressEvent(QMouseEvent* aEvent) { Pick(aEvent->position().toPoint(), true); }

void TColorPanel::mouseMoveEvent(QMouseEvent* aEvent) {
    if (aEvent->buttons() & Qt::LeftButton) Pick(aEvent->position().toPoint(), false);
}

// aColorUpdate is not owned and may be nullptr, in which case the answers go nowhere; otherwise it
// must outlive the picker's use.
TFrameColor::TFrameColor(QWidget* aParent, iColorUpdate* aColorUpdate)
    : TfrFrame(aParent),
      rcHeader(new QWidget(this)),
      btnClose(new TGlyphButton(TImageListId::FrameBase, 4, rcHeader)),
      clpPanel(new TColorPanel(this)),
      rcSwatch(new TSwatch(this)),
      edtColor(new QLineEdit(this)),
      btnConfirm(new TGlyphButton(TImageListId::BaseMenu, 8, this)),
      btnCancel(new TGlyphButton(TImageListId::BaseMenu, 4, this)),
      FColorUpdate(aColorUpdate) {
    resize(396, 374);
    // Named as every close and cancel button (the popup rule's Escape finds them).
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(back);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rcHeader->setFixedHeight(42);
    rcHeader->setAutoFillBackground(true);
    QPalette header = rcHeader->palette();
    header.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x1D, 0x1C, 0x1D)));
    rcHeader->setPalette(header);
    auto* headerRow = new QHBoxLayout(rcHeader);
    headerRow->setContentsMargins(12, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("SELECIONAR COR ..."), rcHeader);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    TAppStyle::SetTextColor(title, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    headerRow->addWidget(title, 1);
    btnClose->setFixedSize(42, 42);
    btnClose->SetTint(TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    btnClose->setToolTip(QStringLiteral("Fechar"));
    headerRow->addWidget(btnClose);
    rows->addWidget(rcHeader);

    auto* body = new QGridLayout();
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(8);
    clpPanel->setFixedSize(276, 270);
    body->addWidget(clpPanel, 0, 0, 2, 1);
    rcSwatch->setFixedSize(64, 64);
    body->addWidget(rcSwatch, 0, 1, Qt::AlignHCenter | Qt::AlignTop);
    edtColor->setFixedSize(88, 30);
    TAppStyle::SetTextColor(edtColor, TAppStyle::SettingColor("FormFontColor", Qt::black));
    body->addWidget(edtColor, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
    body->setColumnMinimumWidth(1, 96);
    rows->addLayout(body, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(8, 0, 8, 8);
    buttons->setSpacing(8);
    const QColor glyph = TAppStyle::SettingColor("FormFontColor", Qt::black);
    for (TGlyphButton* b : {btnConfirm, btnCancel}) {
        b->setFixedHeight(30);
        b->SetTint(glyph);
        b->SetFace(TAppStyle::SettingColor("FormBackground2Color", QColor(0xF0, 0xF0, 0xF0)), 4);
        buttons->addWidget(b, 1);
    }
    btnConfirm->setToolTip(QStringLiteral("Confirmar"));
    btnCancel->setToolTip(QStringLiteral("Cancelar"));
    rows->addLayout(buttons);

    connect(clpPanel, &TColorPanel::ColorChanged, this, &TFrameColor::PanelChanged);
    connect(edtColor, &QLineEdit::returnPressed, this, &TFrameColor::ApplyEditText);
    connect(btnConfirm, &QAbstractButton::clicked, this, &TFrameColor::Confirm);
    connect(btnCancel, &QAbstractButton::clicked, this, &TFrameColor::Cancel);
    connect(btnClose, &QAbstractButton::clicked, this, &TFrameColor::Cancel);
    // The signal reports only later changes, so the first colour, white, is put into the swatch
    // and the edit by hand.
    PanelChanged();
}

QColor TFrameColor::ColorValue() const { return clpPanel->Color(); }

void TFrameColor::SetColorValue(const QColor& aColor) { clpPanel->SetColor(aColor); }

void TFrameColor::PanelChanged() {
    const QColor color = clpPanel->Color();
    // The cast holds because the constructor makes rcSwatch as a TSwatch, a type local to this
    // file and so declared as a plain QWidget in the class.
    static_cast<TSwatch*>(rcSwatch)->SetColor(color);
    edtColor->setText(TColorText::FormatColorText(TColorText::ColorToText(color.rgba()), true));
}

void TFrameColor::ApplyEditText() {
    const std::optional<QRgb> rgb = TColorText::TextToColor(TColorText::FormatColorText(edtColor->text(), false));
    if (!rgb) return;
    // fromRgba keeps the alpha of the code; the QColor constructor that takes a QRgb would drop
    // it.
    clpPanel->SetColor(QColor::fromRgba(*rgb));
}

void TFrameColor::Confirm() {
    const QColor color = clpPanel->Color();
    // Below this number the alpha byte is 0: 0x00FFFFFF is refused as fully transparent, while
    // 0x01000000 passes.
    if (color.rgba() < 0x01000000u) {
        ShowBaseInfoMessage(QStringLiteral("Selecione uma cor válida!"), QStringLiteral("Informação"));
        return;
    }
    // Only UpdateColor is sent, with no CloseColor after it, so taking the popup down after a
    // choice is up to the host.
    UpdateColor(TColorText::ColorToText(color.rgba()));
}

void TFrameColor::Cancel() { CloseColor(); }

void TFrameColor::UpdateColor(const QString& aColor) {
    if (FColorUpdate) FColorUpdate->UpdateColor(aColor);
}

void TFrameColor::CloseColor() {
    if (FColorUpdate) FColorUpdate->CloseColor();
}
