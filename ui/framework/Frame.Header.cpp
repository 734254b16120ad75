#include "Frame.Header.h"

#include "DB.Schema.Views.h"
#include "Sys.BindSource.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.Header.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {


TFrameHeader::TLookupFactory& lookupFactory() {
    static TFrameHeader::TLookupFactory factory;
    return factory;
}

TFrameHeader::TTagStripFactory& tagStripFactory() {
    static TFrameHeader::TTagStripFactory factory;
    return factory;
}

constexpr int kFirstIcon = 2;  // grid column of the Clear button

}  // namespace

void TFrameHeader::SetLookupFactory(TLookupFactory aFactory) { lookupFactory() = std::move(aFactory); }
void TFrameHeader::SetTagStripFactory(TTagStripFactory aFactory) { tagStripFactory() = std::move(aFactory); }
iTagStrip* TFrameHeader::MakeTagStrip(QWidget* aParent, const QString& aClassName) {
    return tagStripFactory() ? tagStripFactory()(aParent, aClassName) : nullptr;
}
iTagStrip* TFrameHeader::MakeTagStrip(QWidget* aParent, const QString& aClassName, iObserver* aObserver,
                                      QWidget* aParentForTagSearch) {
    iTagStrip* strip = MakeTagStrip(aParent, aClassName);
    if (strip) strip->SetTagHost(aObserver, aParentForTagSearch);
    return strip;
}

TFrameHeader::TFrameHeader(QWidget* aParent, bool aShowPhoto, TPhotoKind aPhotoKind, TPhotoShape aPhotoShape,
                           const QString& aDescriptionColumn)
    : TfrFrame(aParent),
      frmPhoto(new TFramePhoto(this, nullptr, aPhotoKind, aPhotoShape, true)),
      lblDescription(new QLabel(this)),
      lblCode(new QLabel(this)),
      lblDetail(new QLabel(this)),
      lytTags(new QWidget(this)),
      btnClear(new TGlyphButton(TImageListId::HeaderMenu, 1, this)),
      btnCode(new TGlyphButton(TImageListId::HeaderMenu, 2, this)),
      btnSearch(new TGlyphButton(TImageListId::HeaderMenu, 0, this)),
      btnOtherOptions(new TGlyphButton(TImageListId::HeaderMenu, 4, this)),
      btnOtherOptions2(new TGlyphButton(TImageListId::HeaderMenu, 1, this)),
      btnOtherOptions3(new TGlyphButton(TImageListId::HeaderMenu, -1, this)),
      btnOtherOptions4(new TGlyphButton(TImageListId::HeaderMenu, -1, this)),
      FVMHeader(new TViewModelHeader(this)),
      FGrid(new QGridLayout()) {
    setFixedHeight(84);
    auto* band = new QHBoxLayout(this);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    frmPhoto->setFixedSize(84, 84);
    frmPhoto->setVisible(aShowPhoto);
    band->addWidget(frmPhoto);
    band->addLayout(FGrid, 1);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(0);
    FGrid->setColumnMinimumWidth(0, 128);
    FGrid->setColumnStretch(1, 100);
    FGrid->setRowMinimumHeight(0, 42);
    FGrid->setRowStretch(1, 100);
    FGrid->setRowMinimumHeight(2, 42);

    QFont big = lblDescription->font();
    big.setPixelSize(22);
    big.setBold(true);
    lblDescription->setFont(big);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lblDescription->setContentsMargins(4, 0, 0, 0);
    lblCode->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lblCode->setContentsMargins(4, 0, 0, 8);
    lblDetail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDetail->setContentsMargins(0, 0, 8, 0);
    FGrid->addWidget(lblDescription, 0, 0, 1, 2);
    FGrid->addWidget(lblCode, 2, 0, 1, 2);
    FGrid->addWidget(lblDetail, 0, 2, 1, 7);
    new QHBoxLayout(lytTags);
    lytTags->layout()->setContentsMargins(0, 0, 0, 0);
    FGrid->addWidget(lytTags, 1, 1);
    const TGlyphButton* buttons[] = {btnClear, btnCode, btnSearch, btnOtherOptions,
                                     btnOtherOptions2, btnOtherOptions3, btnOtherOptions4};
    for (int i = 0; i < 7; ++i) {
        auto* b = const_cast<TGlyphButton*>(buttons[i]);
        b->setFixedSize(42, 42);
        b->hide();
        b->setEnabled(false);
        FGrid->addWidget(b, 2, kFirstIcon + i);
    }
    btnClear->setCursor(Qt::ArrowCursor);
    btnCode->setCursor(Qt::ArrowCursor);

    // Colours of the settings.
    const QColor font = TAppStyle::SettingColor("FormFontColor", Qt::black);
    const QColor header2Text = TAppStyle::SettingColor("FormTextHeader2Color", Qt::black);
    TAppStyle::SetTextColor(lblDescription, font);
    TAppStyle::SetTextColor(lblCode, font);
    TAppStyle::SetTextColor(lblDetail, header2Text);
    btnSearch->SetTint(header2Text);
    btnClear->SetTint(header2Text);
    for (TGlyphButton* b : {btnCode, btnOtherOptions, btnOtherOptions2, btnOtherOptions3, btnOtherOptions4})
        b->SetTint(font);
    btnOtherOptions->SetTextColor(TAppStyle::SettingColor("LinkColor", QColor(0x1E, 0x90, 0xFF)));

    // The lookup in its popup.
    FPopup = new TAnchoredPopup(this);
    if (lookupFactory()) FLookup = lookupFactory()(FPopup->Body(), this, aDescriptionColumn);
    if (FLookup) {
        auto* fill = new QVBoxLayout(FPopup->Body());
        fill->setContentsMargins(8, 8, 0, 8);
        fill->addWidget(FLookup->LookupWidget());
    }
    connect(btnCode, &QAbstractButton::clicked, this, &TFrameHeader::btnCodeClick);
    connect(btnSearch, &QAbstractButton::clicked, this, &TFrameHeader::btnSearchClick);

    TBindSource* binder = FVMHeader->pbsObjForBinding();
    binder->Bind(lblDescription, "Description");
    binder->Bind(lblCode, "Code");
    binder->Bind(lblDetail, "Detail");
    ApplyWidths();
}

TFrameHeader::~TFrameHeader() = default;

void TFrameHeader::RefreshFrame(TDBObject* aObject, bool aShowEditButton, TPhoto* aPhoto) {
    frmPhoto->RefreshFrame(aShowEditButton, aPhoto, TIsNewMemberStatus::inmsNone);
    FVMHeader->SetObjForBinding(aObject);
    if (auto* view = dynamic_cast<TMemberDetailView*>(aObject)) {
        if (view->Id() != 0 && FTagStrip) FTagStrip->ShowTagNames(view->TagNames(), false, false);
        switch (view->MemberStatus()) {
        case 1: frmPhoto->SetStatusOn(0xFF00BAAD, false); break;
        case 3: frmPhoto->SetStatusOn(0xFFFFC300, false); break;
        case 4: frmPhoto->SetStatusOn(0xFF1D1C1D, true); break;
        case 0:
        case 2:
        case 99: frmPhoto->SetStatusOff(); break;
        default: break;
        }
        btnOtherOptions2->SetTint(LastEntryColor(view->LastEntryDate(), TDateTime::Today()));
    } else if (auto* product = dynamic_cast<TProduct*>(aObject)) {
        // A product's tags are edited here: its editor hears of each change.
        if (product->Id() != 0 && FTagStrip) {
            FTagStrip->SetTagHost(FObserver, nullptr);
            FTagStrip->ShowTagNames(product->TagNames().ValueOrDefault(), false, true);
        }
    }
}

QColor TFrameHeader::LastEntryColor(const TDateTime& aLastEntry, const TDateTime& aToday) {
    const QColor normal = TAppStyle::SettingColor("FormFontColor", Qt::black);
    if (aLastEntry.IsZero()) return normal;
    const qint64 days = aToday.DayIndex() - aLastEntry.DayIndex();
    if (days <= 7) return normal;
    if (days <= 14) return QColor::fromRgba(0xFFFFC407);
    return QColor::fromRgba(0xFFC8073E);
}

void TFrameHeader::ApplyWidths() {
    for (int i = 0; i < 7; ++i) {
        FGrid->setColumnMinimumWidth(kFirstIcon + i, FWidths[size_t(i)]);
        auto* b = static_cast<TGlyphButton*>(FGrid->itemAtPosition(2, kFirstIcon + i)->widget());
        if (FWidths[size_t(i)] > 0) b->setFixedWidth(FWidths[size_t(i)]);
        else b->hide();
    }
    UpdateEffects(this);
}

void TFrameHeader::ConfigForNoSearch() {
    for (TGlyphButton* b : {btnCode, btnSearch, btnClear}) {
        b->hide();
        b->setEnabled(false);
    }
    FWidths = {0, 0, 0, 0, 0, 0, 0};
    ApplyWidths();
}

void TFrameHeader::ConfigForSearchByNameOnly() {
    for (TGlyphButton* b : {btnCode, btnClear}) {
        b->hide();
        b->setEnabled(false);
    }
    FWidths = {0, 0, 42, 0, 0, 0, 0};
    ApplyWidths();
}

void TFrameHeader::ConfigForPrint() {
    btnOtherOptions->show();
    btnOtherOptions->setEnabled(true);
    btnOtherOptions->SetGlyphIndex(4);
    FWidths = {0, 0, 0, 42, 0, 0, 0};
    ApplyWidths();
}

void TFrameHeader::ConfigForFAsst() {
    for (TGlyphButton* b : {btnOtherOptions, btnOtherOptions2}) {
        b->show();
        b->setEnabled(true);
    }
    btnOtherOptions->setText(QStringLiteral("Evolução"));
    btnOtherOptions->SetGlyphIndex(-1);
    btnOtherOptions2->SetGlyphIndex(4);
    FWidths = {0, 0, 0, 68, 42, 0, 0};
    ApplyWidths();
}

void TFrameHeader::ConfigForTrainingOrNutrition() {
    for (TGlyphButton* b : {btnOtherOptions, btnOtherOptions2, btnOtherOptions3, btnOtherOptions4}) {
        b->show();
        b->setEnabled(true);
    }
    // The code line keeps to the first column; the tags go to the bottom row.
    FGrid->removeWidget(lblCode);
    FGrid->addWidget(lblCode, 2, 0, 1, 1);
    FGrid->removeWidget(lytTags);
    FGrid->addWidget(lytTags, 2, 1);
    btnOtherOptions2->SetGlyphIndex(11);
    btnOtherOptions3->SetGlyphIndex(12);
    btnOtherOptions4->SetGlyphIndex(13);
    btnOtherOptions->SetGlyphIndex(14);
    btnOtherOptions3->SetTint(TAppStyle::SettingColor("LinkColor", QColor(0x1E, 0x90, 0xFF)));
    btnOtherOptions4->SetTint(TAppStyle::SettingColor("FormFontColor", Qt::black));
    btnOtherOptions->SetTint(QColor());
    if (!FTagStrip && tagStripFactory()) {
        FTagStrip = tagStripFactory()(lytTags, QStringLiteral("TTag"));
        if (FTagStrip) lytTags->layout()->addWidget(FTagStrip->TagWidget());
    }
    lytTags->show();
    FWidths = {0, 0, 42, 42, 42, 42, 42};
    ApplyWidths();
}

void TFrameHeader::SetNewObjectTitle(const QString& aTitle) { lblDescription->setText(aTitle); }

QString TFrameHeader::TagNames() const { return FTagStrip ? FTagStrip->TagNames() : QString(); }

void TFrameHeader::ReloadData() {
    if (FLookup) FLookup->RefreshObject();
}

void TFrameHeader::SetFClassName(const QString& aClassName) {
    if (FLookup) FLookup->SetLookupClassName(aClassName);
}

void TFrameHeader::btnCodeClick() { OpenLookup(btnCode, TSmallSearchType::ByCode, QSize(400, 164)); }

void TFrameHeader::btnSearchClick() { OpenLookup(btnSearch, TSmallSearchType::ByDescription, QSize(400, 400)); }

void TFrameHeader::OpenLookup(TGlyphButton* aButton, TSmallSearchType aType, const QSize& aSize) {
    if (FPopup->IsOpen()) {
        FPopup->Close();
        return;
    }
    if (!FLookup) return;
    FLookup->OpenLookup(aType);
    FPopup->Open(aButton, aSize, TAnchoredPopup::TPlacement::Left);
}

bool TFrameHeader::IsLookupOpen() const { return FPopup->IsOpen(); }

void TFrameHeader::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    if (FSearchObject) FSearchObject->SearchObject(aObject);
    FPopup->Close();
}

void TFrameHeader::CancelSearchObject() { FPopup->Close(); }

void TFrameHeader::paintEvent(QPaintEvent* aEvent) {
    TfrFrame::paintEvent(aEvent);
    QPainter p(this);
    p.fillRect(rect(), TAppStyle::SettingColor("FormHeader2Color", Qt::white));
}
