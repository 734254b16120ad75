/*
 * Shows a picker button that becomes a search box with a popup list under it while a search runs.
 * Build puts the line edit inside the button, and Init moves the owner's lookup list into the
 * popup. StartSearch hides the arrow, shows the edit and opens the popup; typed text then goes to
 * the lookup's FilterItems. Escape, EndSearch and the popup's Closed signal all lead to
 * EndSearchHere, which restores the button. The owner must set ffrmObjectSearch before Init and
 * StartSearch, since both return at once without it.
 */
#include "Frame.SearchWithButtonAndPopup.h"

#include "Frame.SmallSearchForPopup.h"
#include "Sys.WidgetLogic.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QThread>

#include <algorithm>

TPickerButton::TPickerButton(QWidget* aParent) : QAbstractButton(aParent), FArrow(new TGlyph(TImageListId::SearchButton, 1, this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Clicks on the arrow must pass through to the button, or the glyph lying over it would take
    // them.
    FArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    FTextColor = palette().color(QPalette::ButtonText);
}

QSize TPickerButton::sizeHint() const {
    // The 24 covers the 8 and 4 that TextRect keeps free around the text, plus 12 spare. A caption
    // 100 wide with arrow 8 and margin 6 asks for 138, of which TextRect leaves it 112.
    return QSize(fontMetrics().horizontalAdvance(text()) + 24 + FArrowWidth + FArrowMargin, 40);
}

void TPickerButton::SetFace(const QColor& aFill, const QColor& aBorder) {
    FFill = aFill;
    FBorder = aBorder;
    update();
}

void TPickerButton::SetTextColor(const QColor& aColor) {
    FTextColor = aColor;
    update();
}

void TPickerButton::SetArrow(int aWidth, int aRightMargin) {
    FArrowWidth = aWidth;
    FArrowMargin = aRightMargin;
    PlaceArrow();
    update();
}

// No layout holds the arrow, so it is placed by hand after a resize and after SetArrow. In a
// button 200 wide with arrow 8 and margin 6 it starts at 186; a width of 0 hides it.
void TPickerButton::PlaceArrow() {
    FArrow->setGeometry(width() - FArrowMargin - FArrowWidth, 0, FArrowWidth, height());
    FArrow->setVisible(FArrowWidth > 0);
}

void TPickerButton::resizeEvent(QResizeEvent*) { PlaceArrow(); }

QRect TPickerButton::TextRect() const { return rect().adjusted(8, 0, -(FArrowWidth + FArrowMargin + 4), 0); }

bool TPickerButton::TextShownWhole() const { return fontMetrics().horizontalAdvance(text()) <= TextRect().width(); }

void TPickerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset centres the 1 wide outline on whole pixels, so antialiasing does not
    // smear it over two.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(FBorder.isValid() ? QPen(FBorder, 1) : Qt::NoPen);
    QColor fill = FFill;
    // An invalid colour means no fill, so only a valid one is darkened while the button is
    // pressed.
    if (fill.isValid() && isDown()) fill = fill.darker(108);
    p.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    if (FBorder.isValid() || fill.isValid()) p.drawRoundedRect(box, 4, 4);
    p.setPen(FTextColor);
    const QRect text = TextRect();
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(this->text(), Qt::ElideRight, std::max(0, text.width())));
}

TFrameSearchWithButtonAndPopup::TFrameSearchWithButtonAndPopup(QWidget* aParent, bool aLightStyle, bool aDarkColor,
                                                               int aPopupHeight, bool aBorderOnLightStyle,
                                                               bool aFillOnLightStyle, bool aLargerText)
    : TfrFrame(aParent), btnObjctId(new TPickerButton(this)), srbObjectId(new QLineEdit(btnObjctId)) {
    Build(aPopupHeight, aLargerText);
    if (aLightStyle) {
        const QColor color = aDarkColor ? TAppStyle::SettingColor("FormFontColor", Qt::black) : TAppStyle::SettingColor("LinkColor", QColor(0x1E, 0x90, 0xFF));
        btnObjctId->SetTextColor(color);
        btnObjctId->Arrow()->SetTint(color);
        TAppStyle::SetTextColor(srbObjectId, color);
        // A default QColor is invalid, which paintEvent takes as leaving that part undrawn.
        btnObjctId->SetFace(aFillOnLightStyle ? TAppStyle::SettingColor("FormBackgroundColor", Qt::white) : QColor(),
                            aBorderOnLightStyle ? TAppStyle::SettingColor("FormBackground2Color", QColor(0xE0, 0xE0, 0xE0)) : QColor());
    } else {
        btnObjctId->SetFace(palette().color(QPalette::Button), palette().color(QPalette::Mid));
    }
}

TFrameSearchWithButtonAndPopup::TFrameSearchWithButtonAndPopup(QWidget* aParent, const QString& aStyleName,
                                                               int aPopupHeight, bool aLargerText)
    : TfrFrame(aParent), btnObjctId(new TPickerButton(this)), srbObjectId(new QLineEdit(btnObjctId)) {
    Build(aPopupHeight, aLargerText);
    const QColor font = TAppStyle::SettingColor("FormFontColor", Qt::black);
    btnObjctId->SetTextColor(font);
    btnObjctId->Arrow()->SetTint(font);
    // An empty name and "MyTransparentButtom" match neither branch, so the face keeps its invalid
    // colours and only the caption and arrow show.
    if (aStyleName == QLatin1String("MyLightGrayButton"))
        btnObjctId->SetFace(TAppStyle::SettingColor("FormBackground2Color", QColor(0xF0, 0xF0, 0xF0)), QColor());
    else if (!aStyleName.isEmpty() && aStyleName != QLatin1String("MyTransparentButtom"))
        btnObjctId->SetFace(palette().color(QPalette::Button), palette().color(QPalette::Mid));
}

TFrameSearchWithButtonAndPopup::~TFrameSearchWithButtonAndPopup() = default;

void TFrameSearchWithButtonAndPopup::Build(int aPopupHeight, bool aLargerText) {
    setFixedHeight(44);
    FPopupHeight = aPopupHeight;
    FLargerText = aLargerText;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(btnObjctId);
    QFont f(QStringLiteral("DejaVu Sans"));
    if (aLargerText) {
        f.setPixelSize(18);
        f.setBold(true);
    }
    btnObjctId->setFont(f);
    btnObjctId->SetArrow(aLargerText ? 12 : 8, 6);
    // This layout stretches the search box over the whole button; while hidden, the box leaves the
    // caption visible.
    auto* fill = new QHBoxLayout(btnObjctId);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(srbObjectId);
    srbObjectId->setClearButtonEnabled(true);
    srbObjectId->setPlaceholderText(QStringLiteral("Pesquisar"));
    srbObjectId->hide();
    srbObjectId->installEventFilter(this);
    connect(srbObjectId, &QLineEdit::textChanged, this, &TFrameSearchWithButtonAndPopup::SearchTextChanged);
    FPopup = new TAnchoredPopup(this);
    // A popup that closes without EndSearch being called must still bring the button back.
    connect(FPopup, &TAnchoredPopup::Closed, this, [this] { EndSearchHere(); });
}

void TFrameSearchWithButtonAndPopup::Init() {
    if (!ffrmObjectSearch) return;
    auto* fill = qobject_cast<QVBoxLayout*>(FPopup->Body()->layout());
    if (!fill) {
        fill = new QVBoxLayout(FPopup->Body());
        fill->setContentsMargins(0, 0, 0, 0);
    }
    QWidget* list = ffrmObjectSearch->LookupWidget();
    list->setParent(FPopup->Body());
    fill->addWidget(list);
    // Only this kind of list reports its shown rows; with another lookup the popup keeps its given
    // height.
    if (auto* rows = qobject_cast<TFrameSmallSearchForPopup*>(list))
        connect(rows, &TFrameSmallSearchForPopup::ShownRowsChanged, this, [this] {
            if (FPopup->IsOpen()) FPopup->Resize(QSize(btnObjctId->width(), ShownPopupHeight()));
        });
}

int TFrameSearchWithButtonAndPopup::ShownPopupHeight() const {
    const auto* rows = ffrmObjectSearch ? qobject_cast<const TFrameSmallSearchForPopup*>(ffrmObjectSearch->LookupWidget()) : nullptr;
    // A list with no rows at all gets the full height. Once it has rows, the height follows those
    // the filter leaves, counted as at least one, so a text that matches nothing still leaves room
    // for one row.
    if (!rows || rows->Rows().Rows.empty()) return FPopupHeight;
    return std::min(FPopupHeight, TFrameSmallSearchForPopup::PopupHeightOfRows(std::max(1, rows->ShownRowCount())));
}

void TFrameSearchWithButtonAndPopup::StartSearch() {
    if (!ffrmObjectSearch) return;
    btnObjctId->SetArrow(0, 0);
    srbObjectId->show();
    // The box is shown before it is cleared because SearchTextChanged ignores a hidden box.
    // Clearing text left from the last search thus resets the lookup's filter, before the popup's
    // height is worked out.
    srbObjectId->clear();
    FPopup->Open(btnObjctId, QSize(btnObjctId->width(), ShownPopupHeight()), TAnchoredPopup::TPlacement::Below);
    srbObjectId->setFocus();
}

void TFrameSearchWithButtonAndPopup::EndSearch() {
    // A blocking queued call made from the object's own thread would deadlock, so that case runs
    // directly. Another thread waits here until the search has ended, so the GUI thread must not
    // be waiting for that caller.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { EndSearchHere(); }, Qt::BlockingQueuedConnection);
        return;
    }
    EndSearchHere();
}

void TFrameSearchWithButtonAndPopup::EndSearchHere() {
    // Closing the popup can raise Closed, which is connected to this same method; the flag turns
    // that nested call away.
    if (FEnding) return;
    FEnding = true;
    btnObjctId->SetArrow(FLargerText ? 12 : 8, 6);
    srbObjectId->hide();
    FPopup->Close();
    FEnding = false;
}

bool TFrameSearchWithButtonAndPopup::IsSearching() const { return FPopup->IsOpen(); }

void TFrameSearchWithButtonAndPopup::SearchTextChanged(const QString& aText) {
    // Text changed while the box is hidden is no search and must not filter the list.
    if (!ffrmObjectSearch || srbObjectId->isHidden()) return;
    ffrmObjectSearch->FilterItems(FoldSearchText(aText));
}

bool TFrameSearchWithButtonAndPopup::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // Escape in the search box ends the search and is consumed, so neither the line edit nor a
    // widget around it acts on the same key.
    if (aWatched == srbObjectId && aEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(aEvent)->key() == Qt::Key_Escape) {
        EndSearch();
        return true;
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}
