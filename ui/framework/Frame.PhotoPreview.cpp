/*
 * Pages through a host's list of photos one at a time, and adds to or removes from it. Refresh
 * takes the list and LoadPhoto fetches one entry in the background; the first photo appears
 * directly, later ones fade in through Show. FShownIndex, the counter and the empty label describe
 * what is shown and are updated together. Removal changes the list here and then informs the host,
 * while an addition is left to the host's callback, after which the list's last entry is taken as
 * the new photo. The label shows a scaled pixmap and keeps the full image in its shownImage
 * property.
 */
#include "Frame.PhotoPreview.h"

#include "DB.Schema.h"
#include "Image.Resize.h"
#include "Sys.ImageCodec.h"
#include "Sys.VarPhoto.Control.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.Base.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {


// What a worker needs to get one photo's bytes.
struct TPhotoRef {
    // Id 0 means that Own holds the bytes; otherwise Id and Version are what the cache is asked
    // for.
    qint64 Id = 0;
    TDateTime Version;
    QByteArray Own;
};

// Copies what is needed before the task starts, so the worker holds no pointer into the list. A
// missing item or photo gives Id 0 with no bytes.
TPhotoRef RefOf(const TWktPhot* aItem) {
    const TPhoto* photo = aItem ? aItem->PhotoId() : nullptr;
    if (!photo) return {};
    return TPhotoRef{photo->Id(), photo->RecVersion(), photo->Id() == 0 ? photo->Photo() : QByteArray()};
}

// Runs in the task. GetPhoto is called for its effect on the cache, and CopyPhoto then takes the
// bytes out.
QImage LoadRef(const TPhotoRef& aRef) {
    if (aRef.Id == 0) return TImageCodec::Decode(aRef.Own);
    auto& cache = TSysVarPhotoControl::GetInstance();
    cache.GetPhoto(aRef.Id, aRef.Version, false);
    QByteArray bytes;
    cache.CopyPhoto(aRef.Id, bytes);
    return TImageCodec::Decode(bytes);
}

}  // namespace

// btnClose takes rcHeader as its parent, so the class must declare rcHeader first: members are
// initialised in the order of declaration, not in that of this list.
TFramePhotoPreview::TFramePhotoPreview(QWidget* aParent, TAddPhoto aAddPhoto, TProc aRemovePhoto,
                                       TProc aAddPhotoFromCloud, bool aShowEditionButtons, bool aShowHeader)
    : TfrFrame(aParent),
      rcHeader(new QWidget(this)),
      btnClose(new TGlyphButton(TImageListId::PhotoPreview, 2, rcHeader)),
      btnPrevious(new TGlyphButton(TImageListId::PhotoPreview, 0, this)),
      btnNext(new TGlyphButton(TImageListId::PhotoPreview, 1, this)),
      btnRemove(new TGlyphButton(TImageListId::PhotoPreview, 4, this)),
      btnAdd(new TGlyphButton(TImageListId::PhotoPreview, 3, this)),
      FAddPhoto(std::move(aAddPhoto)),
      FRemovePhoto(std::move(aRemovePhoto)),
      FAddPhotoFromCloud(std::move(aAddPhotoFromCloud)),
      FTasks(new TViewModelBase(this)) {
    resize(408, 382);
    // Named as every close button (the popup rule's Escape finds it).
    btnClose->setObjectName(QStringLiteral("btnClose"));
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
    auto* title = new QLabel(QStringLiteral("FOTOS"), rcHeader);
    QFont bold = title->font();
    bold.setPixelSize(14);
    bold.setBold(true);
    title->setFont(bold);
    TAppStyle::SetTextColor(title, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    headerRow->addWidget(title, 1);
    btnClose->setFixedSize(42, 42);
    btnClose->SetTint(TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    headerRow->addWidget(btnClose);
    rows->addWidget(rcHeader);
    if (!aShowHeader) {
        rcHeader->hide();
        // Disabling the header disables btnClose with it, so the close button cannot be triggered
        // while it is out of sight.
        rcHeader->setEnabled(false);
    }

    auto* area = new QWidget(this);
    auto* centre = new QGridLayout(area);
    FImage = new QLabel(area);
    FImage->setFixedSize(220, 220);
    FImage->setAlignment(Qt::AlignCenter);
    // Show fetches this effect with a static cast and animates its opacity, so the label must keep
    // an effect of this type.
    FImage->setGraphicsEffect(new QGraphicsOpacityEffect(FImage));
    centre->addWidget(FImage, 0, 0, Qt::AlignCenter);
    FEmpty = new QLabel(QStringLiteral("Sem fotos associadas"), area);
    QFont big = FEmpty->font();
    big.setPixelSize(18);
    FEmpty->setFont(big);
    FEmpty->setAlignment(Qt::AlignCenter);
    TAppStyle::SetTextColor(FEmpty, QColor(0x8A, 0x8C, 0x93));
    // The text shares the grid cell of the picture and lies over it, so the other methods just
    // show or hide FEmpty and leave the layout alone.
    centre->addWidget(FEmpty, 0, 0, Qt::AlignCenter);
    rows->addWidget(area, 1);

    auto* bottom = new QHBoxLayout();
    bottom->setContentsMargins(8, 0, 8, 8);
    const QColor glyph = TAppStyle::SettingColor("MenuSideColor", QColor(0x1D, 0x1C, 0x1D));
    for (TGlyphButton* b : {btnPrevious, btnNext, btnRemove, btnAdd}) {
        b->setFixedSize(32, 32);
        b->SetTint(glyph);
    }
    btnPrevious->setToolTip(QStringLiteral("Anterior"));
    btnNext->setToolTip(QStringLiteral("Seguinte"));
    btnRemove->setToolTip(QStringLiteral("Remover"));
    btnAdd->setToolTip(QStringLiteral("Adicionar"));
    bottom->addWidget(btnPrevious);
    bottom->addWidget(btnNext);
    FCounter = new QLabel(this);
    QFont counter = FCounter->font();
    counter.setPixelSize(14);
    FCounter->setFont(counter);
    FCounter->setAlignment(Qt::AlignCenter);
    TAppStyle::SetTextColor(FCounter, glyph);
    bottom->addWidget(FCounter, 1);
    bottom->addWidget(btnRemove);
    bottom->addWidget(btnAdd);
    rows->addLayout(bottom);
    SetCounter(0, 0);
    for (TGlyphButton* b : {btnRemove, btnAdd}) {
        b->setVisible(aShowEditionButtons);
        b->setEnabled(aShowEditionButtons);
    }

    FAddMenu = new TAnchoredPopup(this);
    QPalette menu = FAddMenu->palette();
    menu.setColor(QPalette::Base, TAppStyle::SettingColor("MenuFontColor", Qt::white));
    FAddMenu->setPalette(menu);
    auto* entries = new QVBoxLayout(FAddMenu->Body());
    entries->setContentsMargins(4, 4, 4, 4);
    const QColor entry = TAppStyle::SettingColor("MenuSideColor", QColor(0x1D, 0x1C, 0x1D));
    // The lambda captures locals by reference, which holds because it is called only within this
    // constructor. The connections it makes keep just this frame and the member function.
    auto addEntry = [&](const QString& aText, void (TFramePhotoPreview::*aStep)()) {
        auto* b = new TGlyphButton(FAddMenu->Body());
        b->setText(aText);
        b->SetTextColor(entry);
        b->setFixedHeight(44);
        QFont f = b->font();
        f.setPixelSize(12);
        b->setFont(f);
        entries->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, aStep);
    };
    addEntry(QStringLiteral("Fotos do arquivo"), &TFramePhotoPreview::AddFromArchiveClick);
    addEntry(QStringLiteral("Pesquisar no computador"), &TFramePhotoPreview::AddFromComputerClick);

    connect(btnPrevious, &QAbstractButton::clicked, this, &TFramePhotoPreview::ShowPrevious);
    connect(btnNext, &QAbstractButton::clicked, this, &TFramePhotoPreview::ShowNext);
    connect(btnRemove, &QAbstractButton::clicked, this, &TFramePhotoPreview::RemovePhoto);
    connect(btnAdd, &QAbstractButton::clicked, this, &TFramePhotoPreview::btnAddClick);
}

TFramePhotoPreview::~TFramePhotoPreview() = default;

void TFramePhotoPreview::SetCounter(int aShown, int aTotal) {
    FCounter->setText(QStringLiteral("%1 de %2").arg(aShown).arg(aTotal));
}

// Pictures are scaled when they are put in the label, so one already shown keeps its scale until
// the next load.
void TFramePhotoPreview::SetPhotoSide(int aSide) { FImage->setFixedSize(aSide, aSide); }

// Everything is reset to the empty state first, which then stands for a null or empty list. With
// photos, the counter reads "1 de 5" at once, without waiting for the picture.
void TFramePhotoPreview::Refresh(TDBList<TWktPhot>* aList) {
    FWktPhotoList = aList;
    FShownIndex = 0;
    FImage->clear();
    FImage->setProperty("shownImage", QImage());
    FEmpty->show();
    SetCounter(0, 0);
    LoadPhoto(0, true);
    if (aList && !aList->IsEmpty()) {
        FEmpty->hide();
        SetCounter(1, int(aList->Count()));
    }
}

// With aFirst the display is cleared and FShownIndex becomes 0, or -1 when there is nothing to
// show. Otherwise the current photo stays until the new one has arrived, and FShownIndex moves
// only then, in Show. A photo that fails to load thus leaves picture and counter in step.
void TFramePhotoPreview::LoadPhoto(int aIndex, bool aFirst) {
    if (aFirst) {
        FShownIndex = -1;
        FImage->clear();
        FImage->setProperty("shownImage", QImage());
        if (!FWktPhotoList) return;
        if (FWktPhotoList->IsEmpty()) return;
        FEmpty->hide();
        FShownIndex = 0;
    }
    // This is also the upper limit for ShowNext: with three photos, a step from index 2 asks for 3
    // and ends here.
    if (!FWktPhotoList || aIndex < 0 || aIndex >= FWktPhotoList->Count()) return;
    const TPhotoRef ref = RefOf(FWktPhotoList->At(aIndex));
    FTasks->Tasks().Run(
        QStringLiteral("photo"), [ref] { return LoadRef(ref); },
        [this, aIndex, aFirst](QImage&& aImage) {
            if (aImage.isNull()) return;
            if (aFirst) {
                FImage->setPixmap(QPixmap::fromImage(aImage.scaled(FImage->size(), Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation)));
                // The unscaled image is kept beside the pixmap, and ShownImage returns it.
                FImage->setProperty("shownImage", aImage);
                return;
            }
            Show(aIndex, aImage);
        },
        // A photo that cannot be had leaves the picture empty.
        [](const QString&) {});
}

void TFramePhotoPreview::Show(int aIndex, const QImage& aImage) {
    auto* fade = static_cast<QGraphicsOpacityEffect*>(FImage->graphicsEffect());
    auto* out = new QPropertyAnimation(fade, "opacity");
    out->setDuration(200);
    out->setStartValue(1.0);
    out->setEndValue(0.0);
    auto* in = new QPropertyAnimation(fade, "opacity");
    in->setDuration(200);
    in->setStartValue(0.0);
    in->setEndValue(1.0);
    // The group owns both animations, so DeleteWhenStopped frees all three when the fade ends
    // after 400 ms.
    auto* both = new QSequentialAnimationGroup(FImage);
    both->addAnimation(out);
    both->addAnimation(in);
    both->start(QAbstractAnimation::DeleteWhenStopped);
    FImage->setPixmap(QPixmap::fromImage(aImage.scaled(FImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    FImage->setProperty("shownImage", aImage);
    FShownIndex = aIndex;
    FEmpty->hide();
    // Indexes start at 0 and the counter at 1: index 2 of five photos reads "3 de 5".
    SetCounter(aIndex + 1, FWktPhotoList ? int(FWktPhotoList->Count()) : 0);
}

// The lower limit is checked here; at index 0, or at -1 with no photo, nothing happens.
void TFramePhotoPreview::ShowPrevious() {
    if (FShownIndex > 0) LoadPhoto(FShownIndex - 1, false);
}

void TFramePhotoPreview::ShowNext() { LoadPhoto(FShownIndex + 1, false); }

// Without a callback nothing is removed, since the host could not learn of it. After a removal the
// display returns to the first photo, not to a neighbour.
void TFramePhotoPreview::RemovePhoto() {
    if (!FRemovePhoto || !FWktPhotoList || FWktPhotoList->IsEmpty() || FShownIndex < 0 ||
        FShownIndex >= FWktPhotoList->Count())
        return;
    FWktPhotoList->Remove(FWktPhotoList->At(FShownIndex));
    LoadPhoto(0, true);
    if (FWktPhotoList->IsEmpty()) {
        SetCounter(0, 0);
        FEmpty->show();
    } else {
        SetCounter(1, int(FWktPhotoList->Count()));
        FEmpty->hide();
    }
    // Called last, so the host finds the list already shortened and the display up to date.
    FRemovePhoto();
}

// The image becomes a 256 square, encoded as PNG, or as JPG if that fails, and is then converted
// for storage. Without a callback the result is dropped, as this frame does not add to the list
// itself.
void TFramePhotoPreview::TakePhotoFinish(const QImage& aImage) {
    QImage thumbnail;
    TImageResize::CreateSquareThumbnail(aImage, thumbnail, 256);
    QByteArray encoded = TImageCodec::Encode(thumbnail, "PNG");
    if (encoded.isEmpty()) encoded = TImageCodec::Encode(thumbnail, "JPG");
    if (encoded.isEmpty()) {
        ShowBaseErrorMessage(QStringLiteral("Saving bitmap failed."));
        return;
    }
    const QByteArray stored = TImageCodec::EncodeForStorage(TImageCodec::Decode(encoded));
    if (stored.isEmpty() || !FAddPhoto) return;
    // The host is expected to append the photo to the same list during this call, because the last
    // entry is treated as the new one below. If the list is still empty afterwards, the display
    // stays as it was.
    FAddPhoto(stored);
    if (!FWktPhotoList || FWktPhotoList->IsEmpty()) return;
    const int last = int(FWktPhotoList->Count()) - 1;
    // The new photo is shown straight from its stored bytes, with no background task and no fade.
    const QImage shown = TImageCodec::Decode(stored);
    FImage->setPixmap(QPixmap::fromImage(shown.scaled(FImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    FImage->setProperty("shownImage", shown);
    FShownIndex = last;
    FEmpty->hide();
    // The new photo is the last one, so both numbers are the same: "4 de 4" after a fourth.
    SetCounter(last + 1, last + 1);
    ShowBaseSaveOkWithText(QStringLiteral("Foto adicionada"));
}

void TFramePhotoPreview::LoadPhotoFile(const QString& aFileName) {
    const QImage image(aFileName);
    if (image.isNull()) {
        ShowBaseErrorMessage(QStringLiteral("Erro ao carregar o ficheiro."));
        return;
    }
    TakePhotoFinish(image);
}

// A click while the menu is open closes it.
void TFramePhotoPreview::btnAddClick() {
    if (FAddMenu->IsOpen()) FAddMenu->Close();
    else FAddMenu->Open(btnAdd, QSize(180, 103), TAnchoredPopup::TPlacement::Above);
}

void TFramePhotoPreview::AddFromArchiveClick() {
    // The menu closes before the callback runs, so it does not stay open over what the host may
    // show.
    FAddMenu->Close();
    if (FAddPhotoFromCloud) FAddPhotoFromCloud();
}

void TFramePhotoPreview::AddFromComputerClick() {
    FAddMenu->Close();
    // Checked before the dialog, so the user is not asked for a file that could not be added.
    if (!FAddPhoto) return;
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Escolher foto"), QString(),
                                                      QStringLiteral("Todos os ficheiros (*)"));
    if (!file.isEmpty()) LoadPhotoFile(file);
}

// While no picture is shown the property holds a null image, and that is what callers get.
QImage TFramePhotoPreview::ShownImage() const { return FImage->property("shownImage").value<QImage>(); }
QString TFramePhotoPreview::CounterText() const { return FCounter->text(); }
bool TFramePhotoPreview::IsEmptyLabelShown() const { return !FEmpty->isHidden(); }
bool TFramePhotoPreview::IsAddMenuOpen() const { return FAddMenu->IsOpen(); }
