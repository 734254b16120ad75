/*
 * Draws a record's tags as chips and lets the user remove them or add others from a popup list.
 * The view model holds the tag names and the catalogue; the widgets are only a picture of it,
 * thrown away and rebuilt by BuildChips after a load or an edit. Refresh loads asynchronously and
 * then fills both the popup list and the chips. AddTagAt and RemoveTagClick change the view model,
 * rebuild the chips and tell the observer if something changed. The popup sits on a host widget
 * outside the strip, so its position and its lifetime are handled by hand.
 */
#include "Frame.TagNames.h"

#include "Crm.Widgets.h"
#include "Frame.Header.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.TagNames.h"
#include "iView.Refresh.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kChipHeight = 24;
constexpr int kGap = 4;
constexpr int kRemoveRoom = 20;

QColor SettingColor(const QString& aKey, const QColor& aDefault) { return TAppStyle::SettingColor(aKey, aDefault); }

}  // namespace

// ---------------------------------------------------------------- chip

TTagChip::TTagChip(const QString& aName, const QString& aColorText, bool aEditable, QWidget* aParent)
    : QAbstractButton(aParent), FColorText(aColorText), FEditable(aEditable) {
    // The upper-case text is what TagName returns and what RemoveClicked carries, so
    // RemoveTagClick receives this form and not the spelling of the catalogue.
    setText(QLocale().toUpper(aName));
    QFont f = font();
    f.setBold(true);
    setFont(f);
    QColor c;
    if (TagText::ParseColor(aColorText, c)) {
        FText = c;
        FFill = c;
        // The fill keeps a fifth of the colour's own alpha: 255 becomes 51, while the text is
        // drawn at full strength.
        FFill.setAlpha(qRound(c.alpha() * 0.2));
    } else {
        FFill = SettingColor(QStringLiteral("ButtonInactiveFillColor"), QColor(0x9A, 0xA0, 0xA6));
        // White reads on the usual grey; on a light one the form's text colour does.
        FText = FFill.lightness() > 180 ? SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31)) : QColor(Qt::white);
    }
    setCursor(aEditable ? Qt::ArrowCursor : Qt::ArrowCursor);
    // Must follow setText, setFont and the initialisation of FEditable, since sizeHint measures
    // all three. The size is fixed from here on, and Arrange relies on it.
    setFixedSize(sizeHint());
}

QSize TTagChip::sizeHint() const {
    // 16 is the padding of 8 on each side. A text 50 pixels wide gives a chip of 66, or 86 with
    // room for the remove mark; a very short one such as "+" is widened to 24, which the corner
    // radius of 12 turns into a circle.
    const int w = fontMetrics().horizontalAdvance(text()) + 16 + (FEditable ? kRemoveRoom : 0);
    return {qMax(kChipHeight, w), kChipHeight};
}

void TTagChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FFill);
    p.drawRoundedRect(QRectF(rect()), 12, 12);
    p.setPen(FText);
    QRect textRect = rect().adjusted(8, 0, FEditable ? -kRemoveRoom : -8, 0);
    p.drawText(textRect, Qt::AlignCenter, text());
    if (FEditable) {
        // The cross is a 10 by 10 square, centred vertically (7 pixels from the top) and ending 10
        // pixels before the right edge.
        const QRect mark(width() - kRemoveRoom, (height() - 10) / 2, 10, 10);
        QPen pen(FText, 1.6);
        p.setPen(pen);
        p.drawLine(mark.topLeft(), mark.bottomRight());
        p.drawLine(mark.topRight(), mark.bottomLeft());
    }
}

void TTagChip::mouseReleaseEvent(QMouseEvent* aEvent) {
    // The clickable zone starts 4 pixels left of the room kept for the cross: from x 62 in a chip
    // 86 wide. Such a release does not reach the base class, so it emits RemoveClicked and no
    // clicked signal.
    if (FEditable && aEvent->button() == Qt::LeftButton && aEvent->position().x() >= width() - kRemoveRoom - 4) {
        emit RemoveClicked(text());
        return;
    }
    QAbstractButton::mouseReleaseEvent(aEvent);
}

// ---------------------------------------------------------------- frame

TFrameTagNames::TFrameTagNames(QWidget* aParent, iObserver* aObserver, QWidget* aParentForTagSearch, const QString& aClassName,
                               bool aIsPerProd)
    : TfrFrame(aParent),
      FClassName(aClassName),
      FIsPerProd(aIsPerProd),
      FParentForTagSearch(aParentForTagSearch),
      FObserver(aObserver),
      FVMTags(new TViewModelTagNames(aClassName == QLatin1String("TTagWkt"), this)),
      FArea(new QWidget(this)),
      FPopup(new QFrame(aParentForTagSearch ? aParentForTagSearch : this)),
      FPopupTitle(new QLabel(FPopup)),
      FList(new QListWidget(FPopup)),
      FInfo(new QWidget(FPopup)) {
    WatchTasks(&FVMTags->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(FArea);
    setMinimumHeight(32);

    auto* popup = static_cast<QFrame*>(FPopup);
    popup->setFrameShape(QFrame::StyledPanel);
    popup->setAutoFillBackground(true);
    // The popup covers other widgets of the host, so it needs an opaque background of its own.
    QPalette pal = popup->palette();
    pal.setColor(QPalette::Window, Qt::white);
    popup->setPalette(pal);
    auto* prow = new QVBoxLayout(popup);
    prow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QWidget(popup);
    title->setFixedHeight(42);
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::Window, SettingColor(QStringLiteral("FormHeaderColor"), QColor(0x23, 0x2B, 0x31)));
    title->setPalette(tp);
    auto* trow = new QHBoxLayout(title);
    trow->setContentsMargins(16, 0, 8, 0);
    FPopupTitle->setParent(title);
    FPopupTitle->setText(IsMuscles() ? QStringLiteral("Adicionar músculos") : QStringLiteral("Adicionar Etiqueta(s)"));
    TAppStyle::SetTextColor(FPopupTitle, SettingColor(QStringLiteral("FormTextHeaderColor"), Qt::white));
    trow->addWidget(FPopupTitle, 1);
    auto* close = CrmCloseButton(title, SettingColor(QStringLiteral("FormTextHeaderColor"), Qt::white));
    trow->addWidget(close);
    prow->addWidget(title);
    prow->addWidget(FList, 1);
    auto* irow = new QHBoxLayout(FInfo);
    irow->setContentsMargins(12, 0, 12, 0);
    auto* info = new QLabel(QStringLiteral("Adicione novas etiquetas em <b>Configurações > Outras Tabelas > Etiquetas</b>."), FInfo);
    info->setTextFormat(Qt::RichText);
    info->setWordWrap(true);
    irow->addWidget(info, 1);
    // The hint tells where new tags are created, which does not apply to muscles; there it is
    // hidden and takes no height.
    FInfo->setFixedHeight(IsMuscles() ? 0 : 40);
    FInfo->setVisible(!IsMuscles());
    prow->addWidget(FInfo);
    popup->hide();
    connect(close, &QToolButton::clicked, this, &TFrameTagNames::btnCloseTagSearchClick);
    // The row number serves as index into the view model's TagList. This holds because FillList
    // adds one item per entry, in the same order, and the list must not be sorted or filtered on
    // its own.
    connect(FList, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) { AddTagAt(FList->row(aItem)); });
    FPopupGuard = FPopup;
}

TFrameTagNames::~TFrameTagNames() {
    // A popup on the host's layer is not a child of the strip, so Qt would not delete it along
    // with it. If the host went first, the guard is already null; if the popup is a child of the
    // strip, Qt deletes it.
    if (FPopupGuard && FPopupGuard->parent() != this) delete FPopupGuard.data();
}

void TFrameTagNames::SetTagHost(iObserver* aObserver, QWidget* aParentForTagSearch) {
    // The observer is replaced in every case, also by null, whereas a null or unchanged host
    // leaves the popup where it is.
    FObserver = aObserver;
    if (!aParentForTagSearch || aParentForTagSearch == FParentForTagSearch) return;
    FPopup->hide();
    FPopup->setParent(aParentForTagSearch);
    FParentForTagSearch = aParentForTagSearch;
}

QString TFrameTagNames::GetTagNames() const { return FVMTags ? FVMTags->TagNames() : QString(); }

QList<TTagChip*> TFrameTagNames::Chips() const { return FArea->findChildren<TTagChip*>(QString(), Qt::FindDirectChildrenOnly); }

void TFrameTagNames::Refresh(const QString& aTagNames, bool aLoadAllTags, bool aShowAddTag) {
    FArea->setEnabled(false);
    // Chips and add button go at once, before the load answers, so FAddButton must be cleared with
    // them. After a failed load the strip stays empty but is enabled again.
    qDeleteAll(FArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    FAddButton = nullptr;
    FList->clear();
    QPointer<TFrameTagNames> self(this);
    FVMTags->LoadTagList(
        aTagNames, false,
        [self, aLoadAllTags, aShowAddTag] {
            if (!self) return;
            self->FillList();
            self->BuildChips(aLoadAllTags, aShowAddTag);
            self->FArea->setEnabled(true);
        },
        [self](const QString& aText) {
            if (!self) return;
            self->ShowBaseErrorMessage(aText);
            self->FArea->setEnabled(true);
        });
}

void TFrameTagNames::FillList() {
    FList->clear();
    const QColor font = SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31));
    for (const TTagEntry& e : FVMTags->TagList()) {
        auto* item = new QListWidgetItem(QStringLiteral("#  ") + e.TagName + QStringLiteral("   +"), FList);
        QColor c;
        // A colour text that does not parse falls back to the form's text colour, so the entry
        // stays readable.
        item->setForeground(TagText::ParseColor(e.DisplayColor, c) ? c : font);
        item->setSizeHint(QSize(0, 30));
    }
}

void TFrameTagNames::BuildChips(bool aLoadAllTags, bool aShowAddTag) {
    // Needed although Refresh has cleared the area already: adding and removing a tag come here
    // directly, with the old chips still in place.
    qDeleteAll(FArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    FAddButton = nullptr;
    for (const TTagEntry& e : FVMTags->Shown(aLoadAllTags)) {
        auto* chip = new TTagChip(e.TagName, e.DisplayColor, aShowAddTag, FArea);
        connect(chip, &TTagChip::RemoveClicked, this, &TFrameTagNames::RemoveTagClick);
        // Qt does not show a child created after its parent became visible until show is called.
        chip->show();
    }
    if (aShowAddTag) {
        // The add button is itself a chip without remove mark and a direct child of FArea. It
        // therefore flows with the others in Arrange, and Chips() and the count in AddTagAt
        // include it.
        auto* add = new TTagChip(QStringLiteral("+"), QStringLiteral("$FF57565C"), false, FArea);
        add->setCursor(Qt::PointingHandCursor);
        connect(add, &QAbstractButton::clicked, this, &TFrameTagNames::AddTagButtonClick);
        add->show();
        FAddButton = add;
    }
    Arrange();
}

void TFrameTagNames::Arrange() {
    // setMinimumHeight below can cause a resize, which calls Arrange again; the flag stops that
    // recursion.
    if (FArranging) return;
    FArranging = true;
    int x = 0, y = 4;
    const int w = qMax(width(), 60);
    for (QWidget* c : FArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The test x > 0 keeps a chip wider than the row from leaving an empty row above it. With
        // a width of 200 and chips of 90, 90 and 60, the first two land at x 0 and 94; the third
        // would end at 188 + 60 = 248, so it moves to x 0, y 32.
        if (x > 0 && x + c->width() > w) {
            x = 0;
            y += kChipHeight + kGap;
        }
        c->move(x, y);
        x += c->width() + kGap;
    }
    setMinimumHeight(AdjustTagListHeight());
    FArranging = false;
}

int TFrameTagNames::AdjustTagListHeight() {
    QList<int> widths;
    for (QWidget* c : FArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) widths << c->width();
    // Gap and minimum width of 60 must stay the same as in Arrange, or the height would be worked
    // out for other rows than those drawn.
    return TagText::ChipAreaHeight(widths, kGap, qMax(width(), 60));
}

void TFrameTagNames::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    Arrange();
}

void TFrameTagNames::Notify() {
    // The observer may be null: the strip factory creates the strip without one, and SetTagHost
    // supplies it later.
    if (FObserver) FObserver->Update(TStateObj::Modified);
}

void TFrameTagNames::AddTagButtonClick() {
    if (!FParentForTagSearch) return;
    auto open = [this] {
        FParentForTagSearch->show();
        FParentForTagSearch->raise();
        const int w = qMin(500, FParentForTagSearch->width());
        const int h = int(FParentForTagSearch->height() * 0.9);
        // Centred on the host, at most 500 wide and nine tenths of its height: a host of 800 by
        // 600 gives a popup of 500 by 540 at (150, 30).
        FPopup->setGeometry((FParentForTagSearch->width() - w) / 2, (FParentForTagSearch->height() - h) / 2, w, h);
        FPopup->show();
        FPopup->raise();
    };
    // Muscles are not loaded again; the popup shows the list that Refresh filled.
    if (IsMuscles()) {
        open();
        return;
    }
    // Every opening shows the catalogue as the server has it now.
    QPointer<TFrameTagNames> self(this);
    // The record's present tag names are passed back in with the reload. Just the popup list is
    // refilled; the chips are left alone, and on an error the popup does not open.
    FVMTags->LoadTagList(
        FVMTags->TagNames(), true,
        [self, open] {
            if (!self) return;
            self->FillList();
            open();
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

void TFrameTagNames::btnCloseTagSearchClick() {
    if (!FParentForTagSearch) return;
    FPopup->hide();
}

void TFrameTagNames::AddTagAt(int aRow) {
    const TTagCatalogue& list = FVMTags->TagList();
    if (aRow < 0 || aRow >= list.size()) return;
    // The add button counts as one child, hence "greater than": with MaxChips tags there are
    // MaxChips + 1 children and the pick is refused, with one tag less it still passes.
    if (FArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size() > TViewModelTagNames::MaxChips) {
        ShowBaseInfoMessage((IsMuscles() ? QStringLiteral("Não pode adicionar mais de %1 músculos.")
                                         : QStringLiteral("Não pode adicionar mais de %1 etiquetas."))
                                .arg(TViewModelTagNames::MaxChips));
        return;
    }
    // A copy, so the pointer handed to AddTag does not lead into the catalogue list itself.
    const TTagEntry entry = list.at(aRow);
    if (FVMTags->AddTag(&entry, FIsPerProd)) {
        // GetTagNames reads the view model and not the chips, so the observer can be told before
        // the rebuild below.
        Notify();
        ShowBaseSaveOkWithText(IsMuscles() ? QStringLiteral("Músculo adicionado") : QStringLiteral("Etiqueta adicionada"));
    }
    BuildChips(false, true);
}

void TFrameTagNames::RemoveTagClick(const QString& aName) {
    const bool changed = FVMTags->RemoveTag(aName);
    BuildChips(false, true);
    if (changed) Notify();
}

void InstallTagStripFactory() {
    // The host layer is the window the parent belongs to at that moment; without a parent it is
    // null, and the add button does nothing until SetTagHost names a host.
    TFrameHeader::SetTagStripFactory([](QWidget* aParent, const QString& aClassName) -> iTagStrip* {
        return new TFrameTagNames(aParent, nullptr, aParent ? aParent->window() : nullptr, aClassName, false);
    });
}
