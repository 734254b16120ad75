/*
 * Shows the products of a sale level by level: RefreshFrame asks the view model for the club's
 * catalogue, and its CatalogueChanged signal starts ShowCatalogue, which goes on to ShowGroups,
 * ShowProducts and LayoutProducts. Each of the first three steps throws away the buttons of its
 * level and builds them anew from the view model's current list, so a click must load the view
 * model's lists before it redraws the levels below. The buttons carry their record's id as a
 * property, and the click handlers read it back from there. The two search overlays lie over the
 * page outside any layout and send the product they find to the same view model. Tiles paint
 * themselves in the colours of the settings and shrink their type until the name fits.
 */
#include "Frame.ProductSearch.h"
#include "Ui.PopupRule.h"

#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"
#include "ViewModel.ProductSearch.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Name of the dynamic property that holds a button's record id. It is written when the button is
// made and read in its click handler, so both sides must use this constant.
constexpr char kProductSearchId[] = "vantorId";

// A button drawn as a filled rounded rectangle with its text centred (the
// colours come from the settings, not from a style sheet).
class TProductSearchTile : public QToolButton {
    Q_OBJECT
public:
    // The colours are fixed for the tile's life. A change of the settings shows once the tiles are
    // built again, as ShowGroups and ShowProducts read the colours on every run.
    TProductSearchTile(QWidget* aParent, const QColor& aFill, const QColor& aText, int aRadius)
        : QToolButton(aParent), FFill(aFill), FText(aText), FRadius(aRadius) {}

protected:
    // Replaces the button's own painting altogether: an icon, a pressed look or a focus frame set
    // on a tile would not appear. Hovering is the one state that shows, as a fill lightened by 15
    // percent.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Drawn one pixel inside the widget, so that the smoothed edge is not cut off at its
        // border.
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), FRadius, FRadius);
        p.fillPath(path, underMouse() ? FFill.lighter(115) : FFill);
        if (text().isEmpty()) return;
        p.setPen(FText);
        p.setFont(FittingFont(TextBox()));
        p.drawText(TextBox(), Qt::AlignCenter | Qt::TextWordWrap, text());
    }

public:
    // Whether the name shows whole in the type the tile paints it in.
    Q_INVOKABLE bool TextShownWhole() const { return Fits(FittingFont(TextBox()), TextBox()); }

private:
    // The room for the name inside the tile. A product tile of 96 x 96 leaves 84 x 92, a group
    // tile 32 high leaves a height of 28. Measuring and painting both use this box and must go on
    // doing so, or a name that was found to fit could be painted cut.
    QRect TextBox() const { return rect().adjusted(6, 2, -6, -2); }

    // Every word on its line, every line in the box.
    bool Fits(const QFont& aFont, const QRect& aBox) const {
        const QFontMetrics m(aFont);
        // The wrapped text may come out higher than the box it is given, which is how too many
        // lines are noticed.
        if (m.boundingRect(aBox, Qt::AlignCenter | Qt::TextWordWrap, text()).height() > aBox.height()) return false;
        // Wrapping breaks between words and leaves a long word whole, sticking out at the sides
        // without adding height. The words are therefore measured one by one against the width. An
        // empty text has no words and passes.
        const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return std::all_of(words.cbegin(), words.cend(), [&](const QString& w) { return m.horizontalAdvance(w) <= aBox.width(); });
    }

    // The tile's font, smaller as far as needed for the name to show whole
    // in the box.
    QFont FittingFont(const QRect& aBox) const {
        QFont f = font();
        // Tries the set size first and then one pixel less each time, so a 12 pixel font is tried
        // at 12, 11, 10 and 9. If none fits, the font stays at 9 pixels and TextShownWhole answers
        // false. A font set in points reports a pixel size of -1, which skips the loop and leaves
        // it unshrunk; tiles need setPixelSize.
        for (int size = f.pixelSize(); size > 8; --size) {
            f.setPixelSize(size);
            if (Fits(f, aBox)) break;
        }
        return f;
    }

    QColor FFill, FText;
    int FRadius;
};

// Makes a flat icon button of fixed size. The caller places it in a layout and connects its click.
QToolButton* ProductSearchIconButton(QWidget* aParent, const char* aName, const char* aImage, const QColor& aTint,
                                     const QString& aTip) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setAutoRaise(true);
    b->setFixedSize(48, 48);
    auto& images = TViewModelImages::GetInstance();
    // The image is looked up by name to get its index in the list, then coloured with the tint, so
    // one picture serves both the page's and the overlays' title bar colours.
    b->setIcon(images.Icon(TImageListId::BaseCRUD, images.IndexOf(TImageListId::BaseCRUD, QString::fromLatin1(aImage)), aTint));
    b->setIconSize(QSize(26, 26));
    b->setToolTip(aTip);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A strip of buttons that scrolls sideways.
QScrollArea* ProductSearchStrip(QWidget* aParent, const char* aName, QHBoxLayout*& aRow) {
    auto* area = new QScrollArea(aParent);
    area->setObjectName(QString::fromLatin1(aName));
    area->setFrameShape(QFrame::NoFrame);
    // The inner widget grows with the area but not below what its buttons need; beyond that the
    // strip scrolls.
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->horizontalScrollBar()->setFixedHeight(8);
    auto* inner = new QWidget(area);
    aRow = new QHBoxLayout(inner);
    aRow->setContentsMargins(0, 0, 0, 0);
    aRow->setSpacing(0);
    // The stretch stays the last item of the row and pushes the buttons to the left. ShowCatalogue
    // and ShowGroups insert at count() - 1, just before it: with three buttons the row counts 4
    // items and the next one goes to index 3.
    aRow->addStretch(1);
    area->setWidget(inner);
    return area;
}

// An overlay of the frame: a title bar with its close button, then the content.
QFrame* ProductSearchOverlay(QWidget* aParent, const char* aName, const QString& aTitle, const char* aCloseName,
                             QVBoxLayout*& aBody, QToolButton*& aClose) {
    // Built as a child of the frame but put in no layout, so the frame sets its geometry itself.
    // The body layout and the close button come back through the reference parameters; the caller
    // fills the one and connects the other.
    auto* overlay = new QFrame(aParent);
    overlay->setObjectName(QString::fromLatin1(aName));
    // Without its own background the page underneath would show through.
    overlay->setAutoFillBackground(true);
    overlay->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(overlay);
    layout->setContentsMargins(0, 0, 0, 8);
    auto* bar = new QWidget(overlay);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    bar->setPalette(pal);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 4, 4, 4);
    auto* title = new QLabel(aTitle, bar);
    QFont f = title->font();
    f.setBold(true);
    f.setPixelSize(15);
    title->setFont(f);
    const QColor text = TAppStyle::SettingColor("FormTextHeaderColor", Qt::white);
    TAppStyle::SetTextColor(title, text);
    row->addWidget(title, 1);
    aClose = ProductSearchIconButton(bar, aCloseName, "Cancel", text, QStringLiteral("Fechar"));
    aClose->setFixedSize(36, 36);
    row->addWidget(aClose);
    PopupRule::FollowCloseButton(overlay, aClose);
    layout->addWidget(bar);
    aBody = new QVBoxLayout();
    aBody->setContentsMargins(12, 8, 12, 0);
    layout->addLayout(aBody, 1);
    // Hidden explicitly, so that it does not come up together with the frame when that is shown.
    overlay->hide();
    return overlay;
}

// Takes the buttons out of the row and leaves its closing stretch in place, which the next
// insertions count on.
void ProductSearchClear(QHBoxLayout* aRow, QList<QToolButton*>& aButtons) {
    for (QToolButton* b : aButtons) {
        aRow->removeWidget(b);
        // Out of sight at once: it goes only when the event loop comes round.
        b->hide();
        b->deleteLater();
    }
    // The list is emptied at once although the buttons still exist for a moment, so that nobody
    // reaches a dying button through it.
    aButtons.clear();
}

}  // namespace

TFrameProductSearch::TFrameProductSearch(QWidget* aParent) : TfrFrame(aParent) {
    setObjectName(QStringLiteral("frmProductSearch"));
    // Made before anything else because the connections below and the task watching need it; as a
    // child it is deleted with the frame.
    FVMProductSearch = new TViewModelProductSearch(this);
    WatchTasks(&FVMProductSearch->Tasks());
    const QColor menu = TAppStyle::SettingColor("MenuSideColor", QColor(0x2F, 0x3B, 0x45));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(FBackground);
    auto* layout = new QVBoxLayout(FBackground);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(4);

    auto* header = new QWidget(FBackground);
    header->setObjectName(QStringLiteral("rcHeader"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    auto* firstRow = new QHBoxLayout();
    QScrollArea* types = ProductSearchStrip(header, "hsbProdGT", FProdGTRow);
    types->setFixedHeight(48);
    firstRow->addWidget(types, 1);
    auto* barcode = ProductSearchIconButton(header, "btnBarcode", "Barcode", menu, QStringLiteral("Pesquisar por código"));
    auto* advanced = ProductSearchIconButton(header, "btnAdvancedSearch", "Search", menu, QStringLiteral("Pesquisar por designação"));
    firstRow->addWidget(barcode);
    firstRow->addWidget(advanced);
    headerLayout->addLayout(firstRow);
    QScrollArea* groups = ProductSearchStrip(header, "hsbProdGrp", FProdGrpRow);
    groups->setFixedHeight(56);
    headerLayout->addWidget(groups);
    layout->addWidget(header);
    auto* line = new QFrame(FBackground);
    line->setObjectName(QStringLiteral("lnBreak"));
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    FBody = new QScrollArea(FBackground);
    FBody->setObjectName(QStringLiteral("vsbBackground"));
    FBody->setFrameShape(QFrame::NoFrame);
    FBody->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area must not size its content: the tiles have no layout to tell their height, so
    // LayoutProducts works out the size of FFlow.
    FBody->setWidgetResizable(false);
    FFlow = new QWidget(FBody);
    FFlow->setObjectName(QStringLiteral("flwBackground"));
    FBody->setWidget(FFlow);
    // A club that sells nothing says so rather than showing an empty page.
    FEmpty = new QLabel(QStringLiteral("Não existem produtos para venda neste clube."), FFlow);
    FEmpty->setObjectName(QStringLiteral("lblEmpty"));
    // The label lies on FFlow without a layout, hence the position and size set by hand.
    FEmpty->move(16, 16);
    FEmpty->adjustSize();
    FEmpty->hide();
    layout->addWidget(FBody, 1);

    // The overlays.
    QVBoxLayout* body = nullptr;
    QToolButton* closeDescription = nullptr;
    FSearchByDescription = ProductSearchOverlay(this, "lytSearchByDescription", QStringLiteral("PESQUISA DESIGNAÇÃO"),
                                                "btnCloseSearchByDescription", body, closeDescription);
    FDescription = new QLineEdit(FSearchByDescription);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setPlaceholderText(QStringLiteral("Designação"));
    FDescription->setClearButtonEnabled(true);
    body->addWidget(FDescription);
    FObjectSearch = new QListWidget(FSearchByDescription);
    FObjectSearch->setObjectName(QStringLiteral("lbObjectSearch"));
    FObjectSearch->setUniformItemSizes(true);
    body->addWidget(FObjectSearch, 1);
    QToolButton* closeCode = nullptr;
    // This call points body at the second overlay's layout. Whatever belongs to the description
    // search has to be added before it.
    FSearchByCode = ProductSearchOverlay(this, "lytSearchByCode", QStringLiteral("INSIRA O CÓDIGO"), "btnCloseSearchByCode", body,
                                         closeCode);
    FCode = new QLineEdit(FSearchByCode);
    FCode->setObjectName(QStringLiteral("edCode"));
    FCode->setPlaceholderText(QStringLiteral("Código"));
    FCode->setClearButtonEnabled(true);
    body->addWidget(FCode);
    body->addStretch(1);

    connect(advanced, &QToolButton::clicked, this, &TFrameProductSearch::OpenDescriptionSearch);
    connect(barcode, &QToolButton::clicked, this, &TFrameProductSearch::OpenCodeSearch);
    connect(closeDescription, &QToolButton::clicked, FSearchByDescription, &QWidget::hide);
    connect(closeCode, &QToolButton::clicked, FSearchByCode, &QWidget::hide);
    // Also fires when OpenDescriptionSearch clears a text left from the last search, which filters
    // the list again with the empty text.
    connect(FDescription, &QLineEdit::textChanged, this, &TFrameProductSearch::FilterDescriptionList);
    // A barcode reader types the code and Enter.
    connect(FCode, &QLineEdit::returnPressed, this, &TFrameProductSearch::CodeEntered);
    // The list adds through PickProductOnly, while a product tile goes through PickProduct. The id
    // comes from the item's user data, stored by FillDescriptionList.
    connect(FObjectSearch, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) {
        FSearchByDescription->hide();
        FVMProductSearch->PickProductOnly(aItem->data(Qt::UserRole).toLongLong());
    });
    // The catalogue reaches the page by this signal; the callback in RefreshFrame just reports an
    // error.
    connect(FVMProductSearch, &TViewModelProductSearch::CatalogueChanged, this, &TFrameProductSearch::ShowCatalogue);
    connect(FVMProductSearch, &TViewModelProductSearch::Information, this, [this](const QString& aText) { ShowBaseInfoMessage(aText); });
}

TFrameProductSearch::~TFrameProductSearch() = default;

void TFrameProductSearch::SetProductLaunch(iAddObject* aReceiver) { FVMProductSearch->SetProductLaunch(aReceiver); }

void TFrameProductSearch::RefreshFrame() {
    // Set when the load is asked for, not when it ends: IsLoaded tells that RefreshFrame has run,
    // even if the load then reported an error.
    FIsLoaded = true;
    FVMProductSearch->GetAllOthProd(TSysVarSettingsVantor::GetInstance().ClubId(), [this](const QString& aError) {
        if (!aError.isEmpty()) ShowBaseInfoMessage(aError);
    });
}

void TFrameProductSearch::CloseAllSearchPopup() {
    FSearchByDescription->hide();
    FSearchByCode->hide();
}

QList<QToolButton*> TFrameProductSearch::ProdGTButtons() const { return FProdGTButtons; }
QList<QToolButton*> TFrameProductSearch::ProdGrpButtons() const { return FProdGrpButtons; }
QList<QToolButton*> TFrameProductSearch::ProductButtons() const { return FProductButtons; }
// Asks whether the overlay would show within the frame, so the answer stays true while the frame
// itself is out of sight, for instance behind another tab.
bool TFrameProductSearch::IsDescriptionSearchOpen() const { return FSearchByDescription->isVisibleTo(this); }
bool TFrameProductSearch::IsCodeSearchOpen() const { return FSearchByCode->isVisibleTo(this); }

// Marks the chosen button by dimming the others to 40 percent. With a null selection all of them
// are dimmed.
void TFrameProductSearch::SetSelected(const QList<QToolButton*>& aButtons, QToolButton* aSelected) {
    for (QToolButton* b : aButtons) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(b->graphicsEffect());
        // The effect is made on the first call and used again later; the button owns it and takes
        // it along when deleted.
        if (!effect) {
            effect = new QGraphicsOpacityEffect(b);
            b->setGraphicsEffect(effect);
        }
        effect->setOpacity(b == aSelected ? 1.0 : 0.4);
    }
}

// Runs when the catalogue has changed and rebuilds the page from the types down. It marks the
// first type without loading anything, so the group and product lists must already be those of the
// first type when the signal comes.
void TFrameProductSearch::ShowCatalogue() {
    ProductSearchClear(FProdGTRow, FProdGTButtons);
    const QColor menu = TAppStyle::SettingColor("MenuSideColor", QColor(0x2F, 0x3B, 0x45));
    for (const TEnumForBinding& type : FVMProductSearch->ProdGTList()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("btnProdGT"));
        b->setAutoRaise(true);
        b->setText(type.Description());
        b->setProperty(kProductSearchId, type.Id());
        b->setCursor(Qt::PointingHandCursor);
        QFont f = b->font();
        f.setBold(true);
        f.setPixelSize(16);
        b->setFont(f);
        TAppStyle::SetTextColor(b, menu);
        b->setFixedHeight(44);
        b->setMinimumWidth(QFontMetrics(f).horizontalAdvance(type.Description()) + 24);
        // The layout moves the button from the frame to the strip's inner widget, which becomes
        // its parent.
        FProdGTRow->insertWidget(FProdGTRow->count() - 1, b);
        b->show();
        FProdGTButtons << b;
        // Both lists are loaded before ShowGroups, since that runs on into ShowProducts and reads
        // them both. The first group is loaded because ShowGroups marks the first one as chosen.
        connect(b, &QToolButton::clicked, this, [this, b] {
            SetSelected(FProdGTButtons, b);
            FVMProductSearch->LoadGrp(b->property(kProductSearchId).toLongLong());
            // A type may have no groups, and first() must not be called on an empty list; 0 is
            // then passed in place of a group id.
            if (!FVMProductSearch->ProdGrpList().isEmpty()) FVMProductSearch->LoadProd(FVMProductSearch->ProdGrpList().first().Id());
            else FVMProductSearch->LoadProd(0);
            ShowGroups();
        });
    }
    // value(0) gives null for an empty list, where first() would be invalid.
    SetSelected(FProdGTButtons, FProdGTButtons.value(0));
    ShowGroups();
    FillDescriptionList();
    // Decided here from the view model's count and not from the tiles on show, so changing the
    // type or the group leaves the label as it is.
    FEmpty->setVisible(FVMProductSearch->ProductCount() == 0);
}

// Rebuilds the groups of the chosen type and then the products, marking the first group without
// loading it: the caller has to have its products loaded already.
void TFrameProductSearch::ShowGroups() {
    ProductSearchClear(FProdGrpRow, FProdGrpButtons);
    const QColor menu = TAppStyle::SettingColor("MenuSideColor", QColor(0x2F, 0x3B, 0x45));
    const QColor text = TAppStyle::SettingColor("FormBackgroundColor", Qt::white);
    for (const TEnumForBinding& group : FVMProductSearch->ProdGrpList()) {
        auto* b = new TProductSearchTile(this, menu, text, 16);
        b->setObjectName(QStringLiteral("btnProdGrp"));
        b->setText(group.Description());
        b->setProperty(kProductSearchId, group.Id());
        b->setCursor(Qt::PointingHandCursor);
        QFont f = b->font();
        f.setBold(true);
        f.setPixelSize(12);
        b->setFont(f);
        b->setFixedHeight(32);
        // The width of the name plus 32. The tile's text box takes 12 of these, so a name of 80
        // pixels gets a box of at least 100 and need not wrap.
        b->setMinimumWidth(QFontMetrics(f).horizontalAdvance(group.Description()) + 32);
        FProdGrpRow->insertWidget(FProdGrpRow->count() - 1, b);
        b->show();
        FProdGrpButtons << b;
        // A group click redraws the products alone; the group tiles stay and just change their
        // dimming.
        connect(b, &QToolButton::clicked, this, [this, b] {
            SetSelected(FProdGrpButtons, b);
            FVMProductSearch->LoadProd(b->property(kProductSearchId).toLongLong());
            ShowProducts();
        });
    }
    SetSelected(FProdGrpButtons, FProdGrpButtons.value(0));
    ShowProducts();
}

void TFrameProductSearch::ShowProducts() {
    // The product tiles sit in no layout, so there is no row to take them out of as in
    // ProductSearchClear.
    for (QToolButton* b : FProductButtons) b->deleteLater();
    FProductButtons.clear();
    const QColor fill = TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x00, 0x96, 0x88));
    const QColor text = TAppStyle::SettingColor("FormBackgroundColor", Qt::white);
    for (const TEnumForBinding& product : FVMProductSearch->ProdList()) {
        auto* b = new TProductSearchTile(FFlow, fill, text, 8);
        b->setObjectName(QStringLiteral("btnProduct"));
        b->setProperty(kProductSearchId, product.Id());
        b->setToolTip(product.Description() + QStringLiteral(" - ") + product.IdString());
        b->setFixedSize(96, 96);
        b->setCursor(Qt::PointingHandCursor);
        b->setText(product.Description());
        QFont f = b->font();
        f.setBold(true);
        f.setPixelSize(12);
        b->setFont(f);
        // A child added to a parent that is already visible stays hidden until it is shown.
        b->show();
        FProductButtons << b;
        connect(b, &QToolButton::clicked, this, [this, b] { FVMProductSearch->PickProduct(b->property(kProductSearchId).toLongLong()); });
    }
    // Until this call the new tiles all lie on top of each other in the corner of FFlow.
    LayoutProducts();
}

// The height is worked out by the view model from the number of tiles and the width, while
// LayoutProducts places the tiles. Both must agree on the pitch and the tiles per row, or the last
// row is cut or empty space is left to scroll.
int TFrameProductSearch::BodyHeight() const {
    return TViewModelProductSearch::BodyHeight(int(FProductButtons.size()), FBody->viewport()->width());
}

void TFrameProductSearch::LayoutProducts() {
    const int width = qMax(1, FBody->viewport()->width());
    // At least one tile per row, even when the viewport is narrower than a tile or has no width
    // yet; zero would make the division below fail.
    const int perRow = qMax(1, width / TViewModelProductSearch::ButtonPitch);
    // Fills row by row from the left. With 4 per row, index 5 gives column 1 and row 1, so the
    // tile goes one pitch right of 16 and one pitch below 8.
    for (int i = 0; i < FProductButtons.size(); ++i)
        FProductButtons[i]->move(16 + (i % perRow) * TViewModelProductSearch::ButtonPitch, 8 + (i / perRow) * TViewModelProductSearch::ButtonPitch);
    // The size of FFlow is what gives the scroll area its range.
    FFlow->resize(width, BodyHeight());
}

void TFrameProductSearch::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // A new width can change the number of tiles per row, so they are placed again. The overlays
    // follow with a margin of 24: a frame of 800 x 600 gives them 752 x 552.
    LayoutProducts();
    const QRect area = rect().adjusted(24, 24, -24, -24);
    for (QWidget* overlay : {FSearchByDescription, FSearchByCode}) overlay->setGeometry(area);
}

void TFrameProductSearch::FillDescriptionList() {
    FObjectSearch->clear();
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    for (const TViewModelProductSearch::TSearchCopy& copy : FVMProductSearch->OthProdForAdvanceSearchList()) {
        auto* item = new QListWidgetItem(copy.Description, FObjectSearch);
        item->setData(Qt::UserRole, copy.Id);
        item->setSizeHint(QSize(0, 36));
        item->setForeground(font);
    }
    // New items start out visible. Applying the current text keeps the list narrowed if the
    // catalogue is reloaded while someone is searching.
    FilterDescriptionList(FDescription->text());
}

void TFrameProductSearch::FilterDescriptionList(const QString& aText) {
    for (int i = 0; i < FObjectSearch->count(); ++i) {
        QListWidgetItem* item = FObjectSearch->item(i);
        // Rows are hidden, not removed, so a shorter text brings them back in their old order
        // without filling the list again.
        item->setHidden(!TViewModelProductSearch::Matches(item->text(), aText));
    }
}

void TFrameProductSearch::OpenDescriptionSearch() {
    FSearchByDescription->setGeometry(rect().adjusted(24, 24, -24, -24));
    FSearchByDescription->show();
    // Puts the overlay in front of the page and of the other overlay, which may still be open.
    FSearchByDescription->raise();
    FDescription->clear();
    FDescription->setFocus();
}

void TFrameProductSearch::OpenCodeSearch() {
    FSearchByCode->setGeometry(rect().adjusted(24, 24, -24, -24));
    FSearchByCode->show();
    FSearchByCode->raise();
    FCode->clear();
    FCode->setFocus();
}

void TFrameProductSearch::CodeEntered() {
    // Spaces around the code are dropped. Enter on an empty field does nothing and leaves the
    // overlay open.
    const QString code = FCode->text().trimmed();
    if (code.isEmpty()) return;
    FSearchByCode->hide();
    // The code is looked up for the settings' club, the same one RefreshFrame loads.
    FVMProductSearch->PickProductByCode(code, TSysVarSettingsVantor::GetInstance().ClubId());
    FCode->clear();
}

#include "Frame.ProductSearch.moc"
