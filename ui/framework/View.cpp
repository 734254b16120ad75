/*
 * Builds the window's scroll area, wait indicator and message popup, and keeps a focused field in
 * sight while the on-screen keyboard is up. Two signals, a change of the keyboard's rectangle and
 * a change of focus, both end in AdjustForKeyboard(), which works from the last rectangle kept in
 * FKBBounds. The message popup empties its label on closing, so the text lasts as long as the
 * message is open. Both signal connections are kept as handles because the destructor must cut
 * them before the base class takes the child widgets apart.
 */
#include "View.h"

#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A combo box counts only while it is editable; a null sender fails each cast and gives false.
bool isTextEntry(QObject* aSender) {
    return qobject_cast<QLineEdit*>(aSender) || qobject_cast<QAbstractSpinBox*>(aSender) ||
           qobject_cast<QPlainTextEdit*>(aSender) || qobject_cast<QTextEdit*>(aSender) ||
           (qobject_cast<QComboBox*>(aSender) && static_cast<QComboBox*>(aSender)->isEditable());
}

}  // namespace

TfrView::TfrView(QWidget* aParent)
    : QWidget(aParent),
      FCursor(nullptr),
      FMessage(nullptr),
      FMessageLabel(nullptr),
      FScroll(new QScrollArea(this)),
      FContent(new QWidget()) {
    setWindowTitle(QStringLiteral("View"));
    resize(640, 519);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FScroll->setObjectName(QStringLiteral("vsbView"));
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setWidgetResizable(true);
    FContent->setObjectName(QStringLiteral("lytView"));
    // FContent was made without a parent; the scroll area takes ownership of it here.
    FScroll->setWidget(FContent);
    layout->addWidget(FScroll);

    FCursor = new TBusyIndicator(this);

    FMessage = new TOverlayPopup(this, QSize(254, 128), false);
    FMessage->setObjectName(QStringLiteral("ppMessage"));
    FMessage->SetRadius(5);
    FMessage->SetClosesOnClick(true);
    auto* rows = new QVBoxLayout(FMessage->Body());
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    FMessageLabel = new QLabel(FMessage->Body());
    FMessageLabel->setObjectName(QStringLiteral("lblMessage"));
    FMessageLabel->setTextFormat(Qt::PlainText);
    FMessageLabel->setAlignment(Qt::AlignCenter);
    FMessageLabel->setWordWrap(true);
    FMessageLabel->setContentsMargins(12, 8, 12, 8);
    TAppStyle::SetTextColor(FMessageLabel, QColor(0x69, 0x69, 0x69));
    rows->addWidget(FMessageLabel, 1);
    auto* ok = new QLabel(QStringLiteral("OK"), FMessage->Body());
    ok->setObjectName(QStringLiteral("lblMessageOk"));
    ok->setAlignment(Qt::AlignCenter);
    ok->setFixedHeight(32);
    ok->setAutoFillBackground(true);
    QPalette okPalette = ok->palette();
    okPalette.setColor(QPalette::Window, QColor(0x69, 0x69, 0x69));
    okPalette.setColor(QPalette::WindowText, Qt::white);
    ok->setPalette(okPalette);
    rows->addWidget(ok);
    // Clicks anywhere on the popup close it.
    FMessageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ok->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Runs however the popup was closed, so MessageText() is empty afterwards.
    connect(FMessage, &TOverlayPopup::Closed, FMessageLabel, [this] { FMessageLabel->clear(); });

    if (QInputMethod* input = QGuiApplication::inputMethod()) {
        FKeyboardChanged = connect(input, &QInputMethod::keyboardRectangleChanged, this, [this, input] {
            const QRectF r = input->keyboardRectangle();
            // An empty rectangle means that no keyboard is showing; the cleared bounds make
            // AdjustForKeyboard() return early.
            FKBBounds = r.isEmpty() ? QRectF() : QRectF(mapFromGlobal(r.topLeft().toPoint()), r.size());
            AdjustForKeyboard();
        });
    }
    FFocusChanged = connect(qApp, &QApplication::focusChanged, this, [this] { AdjustForKeyboard(); });
}

TfrView::~TfrView() {
    // The focus leaves this window's controls while its base part is destroyed.
    disconnect(FFocusChanged);
    // Without an input method this handle was never connected, and disconnecting it does nothing.
    disconnect(FKeyboardChanged);
}

void TfrView::StartCursor() { FCursor->Start(); }

void TfrView::StopCursor() { FCursor->Stop(); }

bool TfrView::IsCursorRunning() const { return FCursor->IsRunning(); }

void TfrView::OpenMessage(const QString& PMessage) { OpenMessage(PMessage, false); }

void TfrView::OpenMessage(const QString& PMessage, bool PAutoHide) {
    FMessageLabel->setText(PMessage);
    FMessage->Open();
    // Waits 2000 ms, then fades for 500 ms. The fade changes just the opacity, so Close() must
    // follow to hide the popup and clear the text.
    if (PAutoHide) FMessage->Fade(2000, 500, [this] { FMessage->Close(); });
}

// Visibility is asked relative to this view, so a hidden window does not by itself make its
// message count as closed.
bool TfrView::IsMessageOpen() const { return FMessage->isVisibleTo(const_cast<TfrView*>(this)); }

QString TfrView::MessageText() const { return FMessageLabel->text(); }

void TfrView::editTap(QObject* Sender, const QPointF& Point) {
    Q_UNUSED(Point);
    if (!isTextEntry(Sender)) return;
    if (QInputMethod* input = QGuiApplication::inputMethod()) input->show();
}

void TfrView::editExit(QObject* Sender) {
    Q_UNUSED(Sender);
    if (QInputMethod* input = QGuiApplication::inputMethod()) input->hide();
}

void TfrView::AdjustForKeyboard() {
    FNeedOffset = false;
    QWidget* focus = QApplication::focusWidget();
    // The ancestor test also guards mapTo() below, which needs this view to be a parent of the
    // focused widget.
    if (FKBBounds.isEmpty() || !focus || !FContent->isAncestorOf(focus)) return;
    const QRect control(focus->mapTo(this, QPoint(0, 0)), focus->size());
    if (control.bottom() > FKBBounds.top()) {
        FNeedOffset = true;
        // The margin is the height the keyboard covers plus 8 pixels. In a view 519 high with the
        // keyboard's top at 300, a field ending at 353 is scrolled with a margin of 519 - 300 + 8
        // = 227.
        FScroll->ensureWidgetVisible(focus, 0, int(height() - FKBBounds.top()) + 8);
    }
}

void TfrView::ApplyViewLink(const QString& FormClassName, qint64 Params) {
    // The list includes hidden top-level windows; those that do not implement iViewLink are passed
    // over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* link = dynamic_cast<iViewLink*>(window)) link->ApplyViewLink(FormClassName, Params);
}
