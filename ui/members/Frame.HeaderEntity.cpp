/*
 * Builds the header band of a record: a basic grid and a fuller advanced grid stand side by side
 * in one layout, one of them shown at a time, both bound to the same view model. One of the
 * Configure methods, called after construction, sets the kind to search and the columns or grid to
 * show. The popup search, the card field and the member picker all end in SearchEntity, which
 * notes the entity and passes it to the host's FSearchEntity. SearchEntity leaves the labels as
 * they are; RefreshFrame fills them, along with the photo, the tags and the state button.
 */
#include "Frame.HeaderEntity.h"

#include "DB.Schema.Views.h"
#include "Frame.EntitySearch.h"
#include "Frame.Header.h"
#include "Frame.MemberSearch.h"
#include "Frame.Photo.h"
#include "Sys.BindSource.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.HeaderEntity.h"

#include "Members.Labels.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QUuid>
#include <QVBoxLayout>

namespace {


// Positions in the HeaderMenu image list; they do not carry over to another list, such as the
// BaseDashboard one that btnWarning draws from.
constexpr int kGlyphSearch = 0;
constexpr int kGlyphClear = 1;
constexpr int kGlyphCard = 2;


// The fixed 42 by 42 size matches the 42-pixel rows of both grids, so a glyph fills its row's
// height.
TGlyphButton* EntityGlyph(QWidget* aParent, const char* aName, TImageListId aList, int aIndex) {
    auto* b = new TGlyphButton(aList, aIndex, aParent);
    b->setObjectName(QLatin1String(aName));
    b->setFixedSize(42, 42);
    return b;
}

// The name block: the short name, the billing customer's code and its link icon.
QWidget* NameBlock(QWidget* aParent, QLabel*& aName, QLabel*& aCustomBi, QWidget*& aLink, const char* aNameName, const char* aBiName) {
    // The labels and the icon go back to the caller through the reference parameters: one call
    // fills the members of the basic grid, a second call those of the advanced grid.
    auto* block = new QWidget(aParent);
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(8);
    aName = HeaderLabel(block, aNameName, 22, true);
    row->addWidget(aName);
    aLink = new TGlyph(TImageListId::BaseMenu, 0, block);
    aLink->setFixedSize(16, 16);
    // Hidden until ShowTexts learns from the bound entity that there is billing information to
    // link to.
    aLink->hide();
    row->addWidget(aLink);
    aCustomBi = HeaderLabel(block, aBiName, 13, false);
    row->addWidget(aCustomBi);
    row->addStretch(1);
    return block;
}

}  // namespace

// Makes both grids whatever the arguments are, but the photo only with aShowPhoto and the picker
// only with aAdvancedSearchParent. Later methods therefore test FPhoto, gplSelectClient and
// FCustomSearch before using them.
TFrameHeaderEntity::TFrameHeaderEntity(QWidget* aParent, const QString& /*aShortcutText*/, TFrameShortcut aFrameShortcut, bool aShowPhoto,
                                       THeaderDetailType aHeaderDetailType, bool aShowRGPD, bool aShowState, QWidget* aAdvancedSearchParent,
                                       const QString& aAdvancedSearchClassName)
    : TfrFrame(aParent),
      FVMHeaderEntity(new TViewModelHeaderEntity(this, aHeaderDetailType)),
      fFrameShortcut(std::move(aFrameShortcut)),
      FShowPhoto(aShowPhoto) {
    setObjectName(QStringLiteral("frmHeaderEntity"));
    setFixedHeight(87);
    // Without this flag a child widget does not paint its Window colour, and the palette set below
    // would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeader2Color", QColor(0xF6, 0xF8, 0xFC)));
    setPalette(pal);
    const QColor text2 = TAppStyle::SettingColor("FormTextHeader2Color", QColor(0x23, 0x2B, 0x31));
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    const QColor active = TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x00, 0x70, 0xC0));
    const QColor link = TAppStyle::SettingColor("LinkColor", QColor(0x1E, 0x90, 0xFF));

    auto* band = new QHBoxLayout(this);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    if (aShowPhoto) {
        FPhoto = new TFramePhoto(this, nullptr, TPhotoKind::User, TPhotoShape::Circle, true);
        FPhoto->setObjectName(QStringLiteral("HeaderEntityPhoto"));
        FPhoto->setFixedSize(87, 87);
        band->addWidget(FPhoto);
    }

    // The basic grid.
    gplBackground = new QWidget(this);
    gplBackground->setObjectName(QStringLiteral("gplBackground"));
    FBasicGrid = new QGridLayout(gplBackground);
    FBasicGrid->setContentsMargins(0, 0, 0, 0);
    FBasicGrid->setSpacing(0);
    // Two rows of 42 with a stretching row between them: at the height of 87 the middle row gets 3
    // pixels, at the 84 set by TaxPayerHeader it gets none.
    FBasicGrid->setRowMinimumHeight(0, 42);
    FBasicGrid->setRowStretch(1, 1);
    FBasicGrid->setRowMinimumHeight(2, 42);
    FBasicGrid->setColumnStretch(1, 1);
    FBasicGrid->addWidget(NameBlock(gplBackground, lblName, lblCustomBi, lytLink, "lblName", "lblCustomBi"), 0, 0, 1, 2);
    btnChangeState = new TColorButton(gplBackground);
    btnChangeState->setObjectName(QStringLiteral("btnChangeState"));
    btnChangeState->setText(QStringLiteral("Cancelar inscrição"));
    btnChangeState->SetColors(Qt::transparent, text2, text2);
    btnChangeState->setFixedHeight(32);
    FBasicGrid->addWidget(btnChangeState, 0, 2);
    btnShowRGPD = new TColorButton(gplBackground);
    btnShowRGPD->setObjectName(QStringLiteral("btnShowRGPD"));
    btnShowRGPD->setText(QStringLiteral("RGPD"));
    btnShowRGPD->SetColors(Qt::transparent, text2, text2);
    btnShowRGPD->setFixedHeight(32);
    FBasicGrid->addWidget(btnShowRGPD, 0, 3);
    btnCardRead = EntityGlyph(gplBackground, "btnCardRead", TImageListId::HeaderMenu, kGlyphCard);
    btnCardRead->SetTint(text2);
    FBasicGrid->addWidget(btnCardRead, 0, 4);
    // The glyph and its caption share this box as one cell of the grid. Other methods reach the
    // box as btnSearchEntity's parent widget, so the button has to stay a direct child of it.
    auto* searchBox = new QWidget(gplBackground);
    auto* searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(0, 0, 8, 0);
    btnSearchEntity = EntityGlyph(searchBox, "btnSearchEntity", TImageListId::HeaderMenu, kGlyphSearch);
    btnSearchEntity->SetTint(text2);
    searchRow->addWidget(btnSearchEntity);
    lblSearchEntity = HeaderLabel(searchBox, "lblSearchEntity", 13, false);
    lblSearchEntity->setText(QStringLiteral("Pesquisar cliente"));
    TAppStyle::SetTextColor(lblSearchEntity, text2);
    searchRow->addWidget(lblSearchEntity);
    FBasicGrid->addWidget(searchBox, 0, 5);
    lblCustomCod = HeaderLabel(gplBackground, "lblCustomCod", 13, false);
    lblCustomCod->setContentsMargins(4, 0, 0, 0);
    FBasicGrid->addWidget(lblCustomCod, 2, 0, 1, 2);
    lblDetail = HeaderLabel(gplBackground, "lblDetail", 13, false);
    TAppStyle::SetTextColor(lblDetail, text2);
    FBasicGrid->addWidget(lblDetail, 2, 2, 1, 4);
    band->addWidget(gplBackground, 1);

    // The customer form.
    gplAdvancedSearch = new QWidget(this);
    gplAdvancedSearch->setObjectName(QStringLiteral("gplAdvancedSearch"));
    FAdvancedGrid = new QGridLayout(gplAdvancedSearch);
    FAdvancedGrid->setContentsMargins(0, 0, 0, 0);
    FAdvancedGrid->setSpacing(0);
    FAdvancedGrid->setRowMinimumHeight(0, 42);
    FAdvancedGrid->setRowStretch(1, 1);
    FAdvancedGrid->setRowMinimumHeight(2, 42);
    FAdvancedGrid->setColumnStretch(1, 1);
    FAdvancedGrid->addWidget(NameBlock(gplAdvancedSearch, lblName2, lblCustomBi2, lytLink2, "lblName2", "lblCustomBi2"), 0, 0, 1, 2);
    edtSearchCard = new QLineEdit(gplAdvancedSearch);
    edtSearchCard->setObjectName(QStringLiteral("edtSearchCard"));
    edtSearchCard->setPlaceholderText(QStringLiteral("Passe o cartão"));
    // Starts hidden; btnCardRead2Click reads this hidden state to decide whether a click opens or
    // closes the field.
    edtSearchCard->hide();
    FAdvancedGrid->addWidget(edtSearchCard, 0, 2);
    btnCardRead2 = EntityGlyph(gplAdvancedSearch, "btnCardRead2", TImageListId::HeaderMenu, kGlyphCard);
    btnCardRead2->SetTint(active);
    FAdvancedGrid->addWidget(btnCardRead2, 0, 3);
    btnSearchEntity2 = EntityGlyph(gplAdvancedSearch, "btnSearchEntity2", TImageListId::HeaderMenu, kGlyphSearch);
    btnSearchEntity2->SetTint(link);
    FAdvancedGrid->addWidget(btnSearchEntity2, 0, 4);
    edtSearchClient = new QLineEdit(gplAdvancedSearch);
    edtSearchClient->setObjectName(QStringLiteral("edtSearchClient"));
    edtSearchClient->setPlaceholderText(QStringLiteral("Pesquisar cliente ou empresa"));
    FAdvancedGrid->addWidget(edtSearchClient, 0, 5);
    btnWarning = EntityGlyph(gplAdvancedSearch, "btnWarning", TImageListId::BaseDashboard, 10);
    btnWarning->SetTint(QColor(0xC7, 0x00, 0x39));
    btnWarning->hide();
    FAdvancedGrid->addWidget(btnWarning, 0, 6);
    lblCustomCod2 = HeaderLabel(gplAdvancedSearch, "lblCustomCod2", 13, false);
    lblCustomCod2->setContentsMargins(4, 0, 0, 0);
    FAdvancedGrid->addWidget(lblCustomCod2, 2, 0);
    auto* detailBox = new QWidget(gplAdvancedSearch);
    auto* detailRow = new QHBoxLayout(detailBox);
    detailRow->setContentsMargins(0, 0, 0, 0);
    lblDetail2 = HeaderLabel(detailBox, "lblDetail2", 13, false);
    detailRow->addWidget(lblDetail2);
    lytTags = new QWidget(detailBox);
    lytTags->setObjectName(QStringLiteral("lytTags"));
    // A layout built with a widget as its parent installs itself there, so MakeTags can find it
    // again through layout().
    new QHBoxLayout(lytTags);
    lytTags->layout()->setContentsMargins(0, 0, 0, 0);
    lytTags->hide();
    detailRow->addWidget(lytTags, 1);
    FAdvancedGrid->addWidget(detailBox, 2, 1, 1, 6);
    gplAdvancedSearch->hide();
    band->addWidget(gplAdvancedSearch, 1);

    for (QLabel* l : {lblName, lblName2, lblCustomCod, lblCustomCod2, lblDetail2}) TAppStyle::SetTextColor(l, font);
    for (QLabel* l : {lblCustomBi, lblCustomBi2}) TAppStyle::SetTextColor(l, link);
    if (fFrameShortcut)
        for (QLabel* l : {lblName, lblName2}) l->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so clicks on the names are caught in eventFilter. The filter
    // is installed even without a shortcut; NameClick then does nothing.
    for (QLabel* l : {lblName, lblName2}) l->installEventFilter(this);

    btnShowRGPD->setVisible(aShowRGPD);
    btnShowRGPD->setEnabled(aShowRGPD);
    btnChangeState->setVisible(aShowState);
    btnChangeState->setEnabled(aShowState);

    // The quick search in its popup.
    FPopup = new TAnchoredPopup(this);
    FPopup->setObjectName(QStringLiteral("pppSearch"));
    auto* fill = new QVBoxLayout(FPopup->Body());
    fill->setContentsMargins(8, 8, 0, 8);
    // The header is passed twice because it plays both host roles: a found entity arrives in
    // SearchEntity, the panel's close button in CancelSearchEntity.
    FEntitySearch = new TFrameEntitySearch(FPopup->Body(), this, this, false);
    fill->addWidget(FEntitySearch);

    // The member picker, in a layer over the advanced-search host.
    gplSelectClient = nullptr;
    // Without a host widget there is no picker, and a search from the client field ends with the
    // field closing.
    if (aAdvancedSearchParent) {
        gplSelectClient = new QFrame(aAdvancedSearchParent);
        gplSelectClient->setObjectName(QStringLiteral("gplSelectClient"));
        gplSelectClient->setAutoFillBackground(true);
        QPalette lp = gplSelectClient->palette();
        lp.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
        gplSelectClient->setPalette(lp);
        auto* layer = new QVBoxLayout(gplSelectClient);
        layer->setContentsMargins(0, 0, 0, 0);
        auto* head = new QWidget(gplSelectClient);
        head->setAutoFillBackground(true);
        QPalette hp = head->palette();
        hp.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
        head->setPalette(hp);
        auto* headRow = new QHBoxLayout(head);
        auto* title = HeaderLabel(head, "lblSelectClient", 16, true);
        title->setText(QStringLiteral("SELECIONE UM CLIENTE"));
        TAppStyle::SetTextColor(title, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
        headRow->addWidget(title, 1);
        auto* close = EntityGlyph(head, "btnCloseSelectClient", TImageListId::HeaderMenu, kGlyphClear);
        close->SetTint(TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
        headRow->addWidget(close);
        layer->addWidget(head);
        FCustomSearch = new TFrameMemberSearch(
            gplSelectClient, nullptr, aAdvancedSearchClassName,
            [this](std::shared_ptr<TCustomView> aRecord) {
                gplSelectClient->hide();
                // SearchEntity hands on a bare pointer and stores it in FEntityID, so FPicked has
                // to keep the shared record alive until another one is picked.
                FPicked = std::move(aRecord);
                SearchEntity(FPicked.get());
            },
            [this](const QString& aText) {
                // The picker uses this one callback for two things: a text is a message to show to
                // the user, an empty text is the request to open the layer.
                if (!aText.isEmpty()) {
                    ShowBaseInfoMessage(aText, QStringLiteral("Informação"));
                    return;
                }
                // No layout manages the layer, so it takes the host's current size each time it
                // opens; raise() then puts it above the host's other children.
                gplSelectClient->setGeometry(gplSelectClient->parentWidget()->rect());
                gplSelectClient->show();
                gplSelectClient->raise();
            },
            true, false);
        // The random part gives each header's picker a different object name, even when several
        // headers live under one window.
        FCustomSearch->setObjectName(QStringLiteral("frmCustomSearch") + QUuid::createUuid().toString(QUuid::Id128));
        FCustomSearch->SetShowError([this](const QString& aTitle, const QString& aText) { ShowBaseErrorMessage(aText, aTitle); });
        layer->addWidget(FCustomSearch, 1);
        gplSelectClient->hide();
        connect(close, &QAbstractButton::clicked, this, [this] {
            gplSelectClient->hide();
            FCustomSearch->SetFrameIsOpen(false);
        });
    }

    connect(btnCardRead, &QAbstractButton::clicked, this, &TFrameHeaderEntity::btnCardReadClick);
    connect(btnSearchEntity, &QAbstractButton::clicked, this, &TFrameHeaderEntity::btnSearchEntityClick);
    connect(btnCardRead2, &QAbstractButton::clicked, this, &TFrameHeaderEntity::btnCardRead2Click);
    connect(btnSearchEntity2, &QAbstractButton::clicked, this, &TFrameHeaderEntity::btnSearchEntity2Click);
    // A host that sets OnWarningClick decides what the warning does; otherwise the button acts
    // like the card button beside it.
    connect(btnWarning, &QAbstractButton::clicked, this, [this] {
        if (OnWarningClick) OnWarningClick();
        else btnCardRead2Click();
    });
    connect(edtSearchCard, &QLineEdit::returnPressed, this, [this] {
        // The text is taken first because ShowCardField clears the box on every call.
        const QString card = edtSearchCard->text().trimmed();
        ShowCardField(false);
        // The popup's panel does the lookup without being opened here; the member it finds comes
        // back through SearchEntity.
        FEntitySearch->RefreshFrame(TEntitySearchType::ByCard);
        FEntitySearch->SearchByCardNumber(card);
    });
    connect(edtSearchClient, &QLineEdit::returnPressed, this, &TFrameHeaderEntity::sebSearchClientClick);
    // The filter opens the client field on a mouse press and gives both fields their Escape key.
    edtSearchClient->installEventFilter(this);
    edtSearchCard->installEventFilter(this);

    // Each property is bound to a label in both grids, so switching grids needs no new fill.
    TBindSource* binder = FVMHeaderEntity->pbsEntity();
    binder->Bind(lblName, "Name");
    binder->Bind(lblName2, "Name");
    binder->Bind(lblDetail, "Detail");
    binder->Bind(lblDetail2, "Detail");
    binder->Bind(lblCustomCod, "CustomCod");
    binder->Bind(lblCustomCod2, "CustomCod");
    binder->Bind(lblCustomBi, "CustomBiInfo");
    binder->Bind(lblCustomBi2, "CustomBiInfo");
    // Applies the starting widths held in FBasic and FAdvanced, one entry per grid column. This
    // comes last because both setters reach into widgets created above.
    for (int c = 0; c < 6; ++c) SetBasicWidth(c, FBasic[std::size_t(c)]);
    for (int c = 0; c < 7; ++c) SetAdvancedWidth(c, FAdvanced[std::size_t(c)]);
}

TFrameHeaderEntity::~TFrameHeaderEntity() {
    // The picker's layer lives in the host's widget: it goes with the header.
    delete gplSelectClient;
}

// Makes a compact header without shortcut, photo, RGPD or state button, whose picker covers
// aEditor. aConfigure is one of the parameterless Configure methods; it runs once the header is
// built and the receiver of found entities is set. The header is a child of aRow, which deletes
// it.
TFrameHeaderEntity* TFrameHeaderEntity::TaxPayerHeader(QWidget* aRow, QWidget* aEditor, iSearchEntity* aSearch,
                                                       void (TFrameHeaderEntity::*aConfigure)()) {
    auto* h = new TFrameHeaderEntity(aRow, QString(), {}, false, THeaderDetailType::TaxPayerNumber, false, false, aEditor,
                                     QStringLiteral("TCustomView"));
    h->setObjectName(QStringLiteral("frmHeaderEntity"));
    h->setFixedHeight(84);
    h->FSearchEntity = aSearch;
    (h->*aConfigure)();
    return h;
}

// Sets the width of one basic column, aColumn being 0 to 5. A width of 0 also hides the column's
// widget, but a positive width does not show it again: callers that bring a column back must call
// show() themselves, as ConfigureOther does.
void TFrameHeaderEntity::SetBasicWidth(int aColumn, int aWidth) {
    // Keeps the width asked for, not the wider one the caption may force below.
    FBasic[std::size_t(aColumn)] = aWidth;
    if (aColumn == 1) return;  // the flexible column
    // The search's caption ("Pesquisar fornecedores") keeps its room.
    // Measured through the box's layout (its margins and spacing too), in
    // the type it is shown in.
    if (aColumn == 5 && aWidth > 0) {
        QWidget* box = btnSearchEntity->parentWidget();
        // Polishing applies the style's font before the measuring, and invalidating drops the size
        // the layout remembers from an earlier caption. If 144 is asked for and the box needs 190,
        // the column gets 190.
        box->ensurePolished();
        box->layout()->invalidate();
        aWidth = qMax(aWidth, box->sizeHint().width());
    }
    FBasicGrid->setColumnMinimumWidth(aColumn, aWidth);
    // Indexed by column; the first two entries are null because the name block and the code label
    // there are not capped or hidden.
    QWidget* cells[] = {nullptr, nullptr, btnChangeState, btnShowRGPD, btnCardRead, btnSearchEntity->parentWidget()};
    if (QWidget* w = cells[aColumn]) {
        if (aWidth == 0) w->hide();
        else w->setMaximumWidth(aWidth);
    }
}

// Sets the width of one advanced column, aColumn being 0 to 6. Unlike SetBasicWidth it hides
// nothing at width 0, so callers pair it with setVisible, show or hide.
void TFrameHeaderEntity::SetAdvancedWidth(int aColumn, int aWidth) {
    FAdvanced[std::size_t(aColumn)] = aWidth;
    if (aColumn == 1) return;
    FAdvancedGrid->setColumnMinimumWidth(aColumn, aWidth);
    // A box keeps room for its own prompt ("Passe o cartão", the search's),
    // when the column given cannot hold it.
    const auto fitBox = [&](QLineEdit* aBox) {
        // The box is 8 pixels narrower than its column, or as wide as its prompt plus 24 if that
        // is more. With 90 asked for and a prompt 100 wide, the box gets max(82, 124) = 124 and
        // the column 132; with 0 both become 0. The prompt is measured as it stands now, so a new
        // placeholder must be set before the width.
        aBox->ensurePolished();
        const int prompt = aBox->fontMetrics().horizontalAdvance(aBox->placeholderText()) + 24;
        aBox->setFixedWidth(qMax(qMax(0, aWidth - 8), aWidth > 0 ? prompt : 0));
        FAdvancedGrid->setColumnMinimumWidth(aColumn, aWidth > 0 ? aBox->width() + 8 : 0);
    };
    if (aColumn == 5) fitBox(edtSearchClient);
    if (aColumn == 2) fitBox(edtSearchCard);
}

// The binder fills the label texts but not the visibility of the link icons, so this has to run
// after a new entity is bound.
void TFrameHeaderEntity::ShowTexts() {
    TEntityForBinding* e = FVMHeaderEntity->EntityForBinding();
    lytLink->setVisible(e->ShowCustomBiInfo());
    lytLink2->setVisible(e->ShowCustomBiInfo());
}

// Shows aObject in both grids. The header does not own it, yet keeps the pointer in FEntityID for
// a later click on the name, so the object must outlive its time in the header.
void TFrameHeaderEntity::RefreshFrame(TDBObject* aObject, bool aShowEtitPhoto, TPhoto* aPhoto) {
    lblName->clear();
    lblCustomCod->clear();
    FEntityID = aObject;
    FVMHeaderEntity->SetEntityForBinding(aObject);
    ShowTexts();
    if (FPhoto) FPhoto->RefreshFrame(aShowEtitPhoto, aPhoto, TIsNewMemberStatus::inmsNone);
    // Tags and status are read from the view model's entity, so both steps have to follow
    // SetEntityForBinding. There is a strip only after MakeTags.
    if (FTagStrip) FTagStrip->ShowTagNames(FVMHeaderEntity->EntityForBinding()->TagNames(), false, false);
    const int status = FVMHeaderEntity->EntityForBinding()->MemberStatusId();
    // The status chooses both the mark on the photo and what the state button offers: 1 to cancel
    // the enrolment, 3 to change a suspension, 4 to enrol again, and any other value a first
    // enrolment with no mark on the photo.
    switch (status) {
    case 4:
        if (FPhoto) FPhoto->SetStatusOn(0xFF1D1C1D, true);
        btnChangeState->setText(QStringLiteral("Reinscrever cliente"));
        break;
    case 1:
        if (FPhoto) FPhoto->SetStatusOn(0xFF00BAAD, false);
        btnChangeState->setText(QStringLiteral("Cancelar inscrição"));
        break;
    case 3:
        if (FPhoto) FPhoto->SetStatusOn(0xFFFFC300, false);
        btnChangeState->setText(QStringLiteral("Alterar suspensão"));
        break;
    default:
        if (FPhoto) FPhoto->SetStatusOff();
        btnChangeState->setText(QStringLiteral("Inscrever cliente"));
        break;
    }
}

// The test for a new record applies to a TEntity; an object that is not one goes straight to the
// shortcut.
void TFrameHeaderEntity::NameClick() {
    if (!fFrameShortcut || !FEntityID) return;
    // A new record cannot be opened.
    if (const auto* e = dynamic_cast<const TEntity*>(FEntityID); e && e->Id() == 0) return;
    fFrameShortcut(FEntityID);
}

bool TFrameHeaderEntity::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if ((aWatched == lblName || aWatched == lblName2) && aEvent->type() == QEvent::MouseButtonRelease) {
        NameClick();
        return true;
    }
    // The call toggles the field, so it is made only while the field is closed; otherwise a click
    // to place the cursor would close it. The event is not consumed, and the field still handles
    // the press itself.
    if (aWatched == edtSearchClient && aEvent->type() == QEvent::MouseButtonPress && !FClientSearchOpen) btnSearchEntity2Click();
    if (aEvent->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(aEvent);
        // Escape is consumed here, since a line edit lets it pass on to its parents and a dialog
        // around the header would close on it. Focus moves to the button that reopens the field.
        if (key->key() == Qt::Key_Escape && aWatched == edtSearchClient) {
            CloseClientSearch();
            btnSearchEntity2->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Escape && aWatched == edtSearchCard) {
            ShowCardField(false);
            btnCardRead2->setFocus();
            return true;
        }
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}

// Works from the entity that the search panel found last, not from FEntityID; the entity read
// again arrives through SearchEntity.
void TFrameHeaderEntity::ReloadData() { FEntitySearch->RefreshObjEntity(); }

// Empty until MakeTags has produced a strip.
QString TFrameHeaderEntity::TagNames() const { return FTagStrip ? FTagStrip->TagNames() : QString(); }

// The common end of the popup, the card field and the picker. A null pointer fails both casts, so
// it is dropped like an object of any other type, and the popup then stays as it is. The host is
// told before the popup closes.
void TFrameHeaderEntity::SearchEntity(TDBObject* aEntity) {
    if (!dynamic_cast<TEntity*>(aEntity) && !dynamic_cast<TEntityView*>(aEntity)) return;
    FEntityID = aEntity;
    if (FSearchEntity) FSearchEntity->SearchEntity(aEntity);
    FPopup->Close();
}

void TFrameHeaderEntity::CancelSearchEntity() { FPopup->Close(); }

bool TFrameHeaderEntity::IsSearchOpen() const { return FPopup->IsOpen(); }
bool TFrameHeaderEntity::IsPickerShown() const { return gplSelectClient && gplSelectClient->isVisible(); }
// Asks for the hidden flag rather than isVisible(), so the answer holds even while the header
// itself is not on screen.
bool TFrameHeaderEntity::IsAdvanced() const { return !gplAdvancedSearch->isHidden(); }

// Works as a toggle: while the popup is open, a click on either search button just closes it,
// whatever mode it was opened in. The panel is put in its mode before the popup opens.
void TFrameHeaderEntity::OpenSearch(QWidget* aAnchor, TEntitySearchType aType, const QSize& aSize) {
    if (FPopup->IsOpen()) {
        FPopup->Close();
        return;
    }
    FEntitySearch->RefreshFrame(aType);
    FPopup->Open(aAnchor, aSize, TAnchoredPopup::TPlacement::Left);
}

void TFrameHeaderEntity::btnCardReadClick() { OpenSearch(btnCardRead, TEntitySearchType::ByCard, QSize(400, 160)); }
void TFrameHeaderEntity::btnSearchEntityClick() { OpenSearch(btnSearchEntity, TEntitySearchType::ByNameOrCode, QSize(400, 400)); }

void TFrameHeaderEntity::btnCardRead2Click() {
    // Read before ShowCardField changes it: a hidden field means that this click opens it and
    // gives it the focus.
    const bool open = edtSearchCard->isHidden();
    ShowCardField(open);
    if (open) edtSearchCard->setFocus();
}

void TFrameHeaderEntity::ShowCardField(bool aShow) {
    edtSearchCard->clear();
    // The card field takes the client search field's place while it is open:
    // the header keeps to the room a screen has beside the side menu.
    if (aShow && FClientSearchOpen) CloseClientSearch();
    // Must come after CloseClientSearch, which sets this column back to 200; in the other order
    // that room would stay reserved for a hidden field. Opening the card field gives column 5 a
    // width of 0 and column 2 at least 90; closing it gives 200 and 0.
    SetAdvancedWidth(5, aShow ? 0 : 200);
    edtSearchClient->setVisible(!aShow);
    SetAdvancedWidth(2, aShow ? 90 : 0);
    edtSearchCard->setVisible(aShow);
}

// Switches the client field between its narrow and wide forms, with FClientSearchOpen as the
// state. The glyph changes along with it, so the same button shows a clear sign while the field is
// open.
void TFrameHeaderEntity::btnSearchEntity2Click() {
    if (!FClientSearchOpen) {
        FClientSearchOpen = true;
        // Set before the width, because SetAdvancedWidth measures the prompt. At 256 the box is
        // 248 wide, unless the prompt needs more.
        edtSearchClient->setPlaceholderText(QStringLiteral("Código ou Nome"));
        btnSearchEntity2->SetGlyph(TImageListId::HeaderMenu, kGlyphClear);
        SetAdvancedWidth(5, 256);
        edtSearchClient->setFocus();
    } else {
        CloseClientSearch();
    }
}

// Narrows the field but leaves it visible. It also wipes the typed text, so whoever needs that
// text has to read it first.
void TFrameHeaderEntity::CloseClientSearch() {
    FClientSearchOpen = false;
    edtSearchClient->setPlaceholderText(QStringLiteral("Pesquisar cliente ou empresa"));
    edtSearchClient->clear();
    btnSearchEntity2->SetGlyph(TImageListId::HeaderMenu, kGlyphSearch);
    SetAdvancedWidth(5, 200);
}

void TFrameHeaderEntity::sebSearchClientClick() {
    // Copied before CloseClientSearch clears it. The picker then answers through the two callbacks
    // given to it in the constructor: a picked record, or a message or request to open.
    const QString text = edtSearchClient->text();
    CloseClientSearch();
    if (FCustomSearch) FCustomSearch->RefreshFrame(text, &FVMHeaderEntity->SearchColumnFilter());
}

// Can be called again without making a second strip; if MakeTagStrip returns null, the next call
// tries once more. The strip sits in the advanced grid, so while the basic grid is shown it is out
// of sight, though RefreshFrame still fills it and TagNames still reads it.
void TFrameHeaderEntity::MakeTags() {
    if (FTagStrip) return;
    FTagStrip = TFrameHeader::MakeTagStrip(lytTags, QStringLiteral("TTag"));
    if (FTagStrip) lytTags->layout()->addWidget(FTagStrip->TagWidget());
    lytTags->show();
}

void TFrameHeaderEntity::ShowAdvanced() {
    gplBackground->hide();
    gplAdvancedSearch->show();
}

// Removes the card and search cells from the basic grid and turns the state button on, whatever
// aShowState said at construction.
void TFrameHeaderEntity::ConfigureSearchForMember() {
    FEntitySearch->SetEntityType(TEntityTypeEnum::Member);
    SetBasicWidth(4, 0);
    SetBasicWidth(5, 0);
    MakeTags();
    btnChangeState->show();
    btnChangeState->setEnabled(true);
}

// Shared by the kinds other than member: it drops the state, card and search cells, then brings
// the search cell back when aSearchButton asks for it.
void TFrameHeaderEntity::ConfigureOther(TEntityTypeEnum aKind, const QString& aSearchLabel, bool aSearchButton) {
    FEntitySearch->SetEntityType(aKind);
    SetBasicWidth(2, 0);
    SetBasicWidth(4, 0);
    SetBasicWidth(5, 0);
    if (!aSearchButton) return;
    // The caption goes in before the width, since SetBasicWidth(5, ...) widens the column to fit
    // it. The box then needs show(), because the earlier width of 0 hid it.
    lblSearchEntity->setText(aSearchLabel);
    SetBasicWidth(5, 200);
    btnSearchEntity->parentWidget()->show();
    btnSearchEntity->setEnabled(true);
}

void TFrameHeaderEntity::ConfigureSearchForTrainer() { ConfigureOther(TEntityTypeEnum::Trainer, QStringLiteral("Pesquisar professores"), true); }
void TFrameHeaderEntity::ConfigureSearchForStaff() { ConfigureOther(TEntityTypeEnum::Staff, QStringLiteral("Pesquisar funcionários"), true); }
void TFrameHeaderEntity::ConfigureSearchForManager() { ConfigureOther(TEntityTypeEnum::Manager, QString(), false); }
void TFrameHeaderEntity::ConfigureSearchForEnterpr() { ConfigureOther(TEntityTypeEnum::Enterpr, QString(), false); }
void TFrameHeaderEntity::ConfigureSearchForNutrio() { ConfigureOther(TEntityTypeEnum::Nutrio, QStringLiteral("Pesquisar nutricionistas"), true); }
void TFrameHeaderEntity::ConfigureSearchForSaleMan() { ConfigureOther(TEntityTypeEnum::SaleMan, QStringLiteral("Pesquisar comerciais"), true); }
void TFrameHeaderEntity::ConfigureSearchForProspec() { ConfigureOther(TEntityTypeEnum::Prospec, QStringLiteral("Pesquisar prospects"), true); }
void TFrameHeaderEntity::ConfigureSearchForSupplie() { ConfigureOther(TEntityTypeEnum::Supplie, QStringLiteral("Pesquisar fornecedores"), true); }

void TFrameHeaderEntity::ConfigureSearchForRGPD(TEntityTypeEnum aEntityType) {
    // Indexed by the numeric value of TEntityTypeEnum, so the order here must follow the enum:
    // value 3 gives "Pesquisar professores". A new kind needs its entry here and a higher bound in
    // the test below; values outside 0 to 9 get an empty caption.
    static const char16_t* const kLabels[] = {u"Pesquisar clientes",       u"Pesquisar funcionários", u"",
                                              u"Pesquisar professores",    u"Pesquisar gerentes",     u"Pesquisar empresas",
                                              u"Pesquisar nutricionistas", u"Pesquisar comerciais",   u"Pesquisar prospects",
                                              u"Pesquisar fornecedores"};
    FEntitySearch->SetEntityType(aEntityType);
    SetBasicWidth(2, 0);
    SetBasicWidth(4, 0);
    SetBasicWidth(5, 144);
    const int k = int(aEntityType);
    lblSearchEntity->setText(k >= 0 && k < 10 ? QString::fromUtf16(kLabels[k]) : QString());
    // 144 where the caption fits; wider where our font needs it, never cut.
    SetBasicWidth(5, qMax(144, btnSearchEntity->parentWidget()->sizeHint().width()));
    btnCardRead->hide();
    btnCardRead->setEnabled(false);
    btnSearchEntity->parentWidget()->show();
    btnSearchEntity->setEnabled(true);
}

// Uses the advanced grid, where the tag strip made here is in view.
void TFrameHeaderEntity::ConfigureSearchForCustom() {
    ShowAdvanced();
    MakeTags();
    lblCustomBi->show();
    lblCustomBi2->show();
}

void TFrameHeaderEntity::ConfigureSearchMemberForNutrition() { ShowAdvanced(); }

// Returns the search controls to their resting state: client field shown, card field and warning
// hidden. Column widths are left as they were.
void TFrameHeaderEntity::ShowSearchForCustom() {
    btnCardRead2->show();
    btnSearchEntity2->show();
    edtSearchClient->show();
    edtSearchCard->hide();
    btnWarning->hide();
}

// Changes visibility only, so the widths given to these columns stay reserved and the rest of the
// row does not spread into them.
void TFrameHeaderEntity::HideSearchForCustom() {
    for (QWidget* w : {static_cast<QWidget*>(btnCardRead2), static_cast<QWidget*>(btnSearchEntity2), static_cast<QWidget*>(edtSearchClient),
                       static_cast<QWidget*>(btnWarning)})
        w->hide();
}

void TFrameHeaderEntity::ShowWarningButton() {
    // 42 is the glyph's own width. The column and the button are set together here and in
    // HideWarningButton, because SetAdvancedWidth does not show or hide anything.
    SetAdvancedWidth(6, 42);
    btnWarning->show();
}

void TFrameHeaderEntity::HideWarningButton() {
    SetAdvancedWidth(6, 0);
    btnWarning->hide();
}
