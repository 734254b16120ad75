/*
 * Shows a record's photo with its marks, and lets the user replace or remove it. For display,
 * RefreshFrame puts the photo in FVMPhoto, a background task fetches the bytes and ShowBytes
 * decodes them into FPicture. For a change, a file or the camera delivers an image to
 * TakePhotoFinish, which scales and encodes it, stores it in the photo, drops the cached copy and
 * tells the host. A null image in FPicture stands for the default picture throughout. The marks
 * are children of FPicture and have to be placed again whenever its size changes.
 */
#include "Frame.Photo.h"

#include "Frame.Camera.h"
#include "Image.Resize.h"
#include "Sys.ImageCodec.h"
#include "Sys.VarPhoto.Control.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Photo.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QGraphicsBlurEffect>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kInset = 4;        // the picture sits 4 in from the edges
constexpr int kButtonRow = 24;   // the button row when the buttons show
constexpr QSize kMark{24, 24};
constexpr QSize kDot{18, 20};

QColor noPictureColor() { return TAppStyle::SettingColor(QStringLiteral("NoPictureColor"), QColor(0xE9, 0xEB, 0xF0)); }

}  // namespace

// The picture: a circle or a rounded rectangle filled with the photo
// (stretched), or with the default picture of the kind, tinted.
class TPhotoPicture : public QWidget {
public:
    // aResize matters for the rectangle only: with it the shape is a square, without it a strip
    // half as high as wide.
    TPhotoPicture(QWidget* aParent, TPhotoKind aKind, TPhotoShape aShape, bool aResize)
        : QWidget(aParent), FKind(aKind), FShape(aShape), FResize(aResize) {}

    void SetImage(const QImage& aImage) {
        FImage = aImage;
        update();
    }
    QImage Image() const { return FImage; }
    // Grey is applied while painting and FImage keeps its colours, so switching back needs no
    // reload.
    void SetMonochrome(bool aValue) {
        FMonochrome = aValue;
        update();
    }
    bool Monochrome() const { return FMonochrome; }

    // Where the shape is drawn, in this widget.
    QRect ShapeRect() const {
        // A strip in a 128 by 128 widget: the area is 120 by 120 at (4, 4), the side 120, the size
        // 120 by 60, and the result lies at (4, 34).
        const QRect area = rect().adjusted(kInset, kInset, -kInset, -kInset);
        // A widget 8 or less wide or high has no room inside the insets; paintEvent then draws
        // nothing.
        if (area.isEmpty()) return QRect();
        const int side = std::min(area.width(), area.height());
        QSize size(side, side);
        if (FShape == TPhotoShape::Rectangle && !FResize) size.setHeight(side / 2);
        // A circle gets the whole area, even when it is not square. paintEvent centres the circle
        // in it, and NewMarkPosition works out the same centring from the width and height.
        if (FShape == TPhotoShape::Circle) return area;
        return QRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                     size.width(), size.height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QRect box = ShapeRect();
        if (box.isEmpty()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath path;
        QRectF shape = box;
        if (FShape == TPhotoShape::Circle) {
            const int side = std::min(box.width(), box.height());
            // Halves are kept as fractions, so the circle stays centred when the difference
            // between the sides is odd.
            shape = QRectF(box.left() + (box.width() - side) / 2.0, box.top() + (box.height() - side) / 2.0, side, side);
            path.addEllipse(shape);
        } else {
            path.addRoundedRect(shape, 4, 4);
        }
        const QColor tint = noPictureColor();
        if (FImage.isNull()) {
            // The default picture, tinted, on a pale ground.
            p.fillPath(path, tint.lighter(104));
            // The default picture takes 60 % of the shorter side: 72 in a circle of 120.
            const int side = int(std::min(shape.width(), shape.height()) * 0.6);
            const QPixmap pic = TViewModelImages::GetInstance().Pixmap(
                TImageListId::PhotoDefault, FKind == TPhotoKind::User ? 0 : 1, QSize(side, side), tint.darker(135),
                devicePixelRatioF());
            p.drawPixmap(QPointF(shape.center().x() - side / 2.0, shape.center().y() - side / 2.0), pic);
        } else {
            // The image is stretched to the shape's rectangle and the clip cuts it to the outline.
            // Its proportions must already match, which FitToShape sees to. The clip is lifted
            // again before the outline is drawn, or the outer half of that line would be cut off.
            p.setClipPath(path);
            const QImage shown = FMonochrome ? FImage.convertToFormat(QImage::Format_Grayscale8) : FImage;
            p.drawImage(shape, shown);
            p.setClipping(false);
        }
        p.setPen(QPen(tint, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

private:
    TPhotoKind FKind;
    TPhotoShape FShape;
    bool FResize;
    bool FMonochrome = false;
    QImage FImage;
};

// The status dot: a disc of the status colour with a white ring.
class TPhotoStatusDot : public QWidget {
public:
    explicit TPhotoStatusDot(QWidget* aParent) : QWidget(aParent) {
        setFixedSize(kDot);
        // Clicks on the dot go through to what lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void SetColor(const QColor& aColor) {
        FColor = aColor;
        update();
    }
    QColor Color() const { return FColor; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(FColor);
        // Leaves room for the ring: in the 18 by 20 widget the disc is 16 across, and the pen of
        // width 2 adds 1 on each side, which makes 18.
        const int side = std::min(width(), height()) - 2;
        p.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
    }

private:
    QColor FColor;
};

// The three buttons start without a parent, because the row that holds them is created in the
// body; the loop there hands them over. The camera frame stays without a parent until the popup is
// first opened.
TFramePhoto::TFramePhoto(QWidget* aParent, iPhotoUpdate* aPhotoUpdate, TPhotoKind aPhotoKind,
                         TPhotoShape aPhotoShape, bool aResizePhoto)
    : TfrFrame(aParent),
      btnRemove(new TGlyphButton(TImageListId::PhotoMenu, 0)),
      btnEdit(new TGlyphButton(TImageListId::PhotoMenu, 1)),
      btnCamera(new TGlyphButton(TImageListId::PhotoMenu, 2)),
      FPhotoKind(aPhotoKind),
      FPhotoShape(aPhotoShape),
      FResizePhoto(aResizePhoto),
      FiPhotoUpdate(aPhotoUpdate),
      FVMPhoto(new TViewModelPhoto(this)) {
    // The widget is not visible yet, so Qt delays the resize event until it is shown. PlaceMarks
    // could not run here, as FPicture does not exist.
    resize(128, 128);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    FPicture = new TPhotoPicture(this, aPhotoKind, aPhotoShape, aResizePhoto);
    rows->addWidget(FPicture, 1);
    FButtonRow = new QWidget(this);
    FButtonRow->setFixedHeight(kButtonRow);
    auto* buttons = new QHBoxLayout(FButtonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    const QColor glyphColor = TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), Qt::black);
    for (TGlyphButton* b : {btnRemove, btnEdit, btnCamera}) {
        b->setParent(FButtonRow);
        b->setFixedSize(32, kButtonRow);
        b->SetGlyphSize(QSize(20, 20));
        b->SetTint(glyphColor);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    btnRemove->setToolTip(QStringLiteral("Remover"));
    btnEdit->setToolTip(QStringLiteral("Carregar imagem"));
    btnCamera->setToolTip(QStringLiteral("Câmara"));
    rows->addWidget(FButtonRow);
    FButtonRow->hide();

    // Image 6 is the state without a mark; 3 to 5 stand for one to three months. The mark is a
    // child of FPicture, so its position is in the picture's coordinates, not the frame's.
    glyNew = new TGlyph(TImageListId::PhotoMenu, 6, FPicture);
    glyNew->setFixedSize(kMark);
    glyNew->SetTint(TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), Qt::black));
    glyNew->setAttribute(Qt::WA_TransparentForMouseEvents);
    glyNew->setVisible(aPhotoKind == TPhotoKind::User);
    crStatus = new TPhotoStatusDot(FPicture);
    crStatus->hide();

    // Pictures of people are blurred in demonstrations.
    if (TSysVarSettingsVantor::GetInstance().DemoMode()) {
        // The effect covers FPicture with its children, so the marks are blurred too.
        // IsDemoBlurred tells the mode by the presence of this effect.
        auto* blur = new QGraphicsBlurEffect(FPicture);
        blur->setBlurRadius(8);
        FPicture->setGraphicsEffect(blur);
    }

    // Both callbacks capture this frame, so the camera frame must not outlive it; the destructor
    // ensures that. A null picture just closes the popup and leaves the photo as it was.
    frameCameraPhoto = new TFrameCamera(
        nullptr,
        [this](const QImage& aPicture) {
            CloseCameraPopup();
            if (!aPicture.isNull()) TakePhotoFinish(aPicture, true);
        },
        [this] { CloseCameraPopup(); });
    frameCameraPhoto->setObjectName(QStringLiteral("frameCameraPhoto"));
    // This guarded pointer becomes null when the camera frame is destroyed along with the popup,
    // which the plain pointer frameCameraPhoto cannot show.
    FCameraAlive = frameCameraPhoto;
    frameCameraPhoto->hide();

    connect(btnEdit, &QAbstractButton::clicked, this, &TFramePhoto::btnEditClick);
    connect(btnRemove, &QAbstractButton::clicked, this, &TFramePhoto::btnRemoveClick);
    connect(btnCamera, &QAbstractButton::clicked, this, &TFramePhoto::btnCameraClick);
    ShowDefault();
}

// The order matters. Once the popup was opened it owns the camera frame, so deleting it also
// clears FCameraAlive and the second delete is skipped. If the popup was never created, the camera
// frame has no parent and is deleted here. If the host screen went first, both guarded pointers
// are already null.
TFramePhoto::~TFramePhoto() {
    // The popup lives on the host screen; the camera frame goes with it or here.
    if (pppTakePhotoCamera) delete pppTakePhotoCamera.data();
    if (FCameraAlive) delete frameCameraPhoto;
}

// The default picture is shown before loading starts, so the previous record's photo does not stay
// on screen meanwhile. SetPhoto has to come before RefreshPhoto, which takes the photo from
// FVMPhoto.
void TFramePhoto::RefreshFrame(bool aShowEditButtton, TPhoto* aPhoto, TIsNewMemberStatus aNewStatus) {
    FIsLoaded = true;
    RefreshSize(aShowEditButtton);
    ShowDefault();
    if (FPhotoKind == TPhotoKind::User) {
        switch (aNewStatus) {
        case TIsNewMemberStatus::inmsOneMonth: glyNew->SetImageIndex(3); break;
        case TIsNewMemberStatus::inmsTwoMonths: glyNew->SetImageIndex(4); break;
        case TIsNewMemberStatus::inmsThreeMonths: glyNew->SetImageIndex(5); break;
        case TIsNewMemberStatus::inmsNone: glyNew->SetImageIndex(6); break;
        }
    }
    FVMPhoto->SetPhoto(aPhoto);
    RefreshPhoto();
}

// Activating the layout at once gives FPicture its new size before PlaceMarks measures it. In a
// frame 128 high, the button row takes 24 and leaves 104 for the picture.
void TFramePhoto::RefreshSize(bool aShowEditButtton) {
    FShowButtons = aShowEditButtton;
    FButtonRow->setVisible(aShowEditButtton);
    if (layout()) layout()->activate();
    PlaceMarks();
    update();
}

// Id, version and bytes are copied here so that the background task does not touch the TPhoto
// object. Id 0 marks a photo without a saved record: its bytes come from the object itself and the
// cache is not asked. Without a photo, whatever is showing stays.
void TFramePhoto::RefreshPhoto() {
    TPhoto* photo = FVMPhoto->Photo();
    if (!photo) return;
    const qint64 id = photo->Id();
    const TDateTime version = photo->RecVersion();
    const QByteArray own = id == 0 ? photo->Photo() : QByteArray();
    FVMPhoto->Tasks().Run(
        QStringLiteral("photo"),
        [id, version, own]() -> QByteArray {
            if (id == 0) return own;
            auto& cache = TSysVarPhotoControl::GetInstance();
            // This call is made for its effect on the cache; the bytes are then taken out by
            // CopyPhoto. If they stay empty, ShowBytes has no picture to show and falls back to
            // the default.
            cache.GetPhoto(id, version, false);
            QByteArray bytes;
            cache.CopyPhoto(id, bytes);
            return bytes;
        },
        [this, photo](QByteArray&& aBytes) { ShowBytes(photo, aBytes); },
        // A photo that cannot be had leaves the default picture.
        [](const QString&) {});
}

// Only the shown image is cropped; the photo receives the bytes as they came. The pointer
// comparison comes first in the condition, so aPhoto is not dereferenced when FVMPhoto has moved
// on to another photo. SetPhoto is skipped when the bytes are already the same.
void TFramePhoto::ShowBytes(TPhoto* aPhoto, const QByteArray& aBytes) {
    const QImage image = TImageCodec::Decode(aBytes);
    if (image.isNull()) {
        ShowDefault();
        return;
    }
    FPicture->SetImage(FitToShape(image));
    // The host's photo keeps the picture, unless it was replaced meanwhile.
    if (FVMPhoto->Photo() == aPhoto && aPhoto->Photo() != aBytes) aPhoto->SetPhoto(aBytes);
}

void TFramePhoto::ShowDefault() { FPicture->SetImage(QImage()); }

// The centred part of the picture with the shape's proportions: a square for
// round pictures and square boxes, a 2:1 strip for the strip of a club's
// picture (a square crop would be stretched to twice its width there).
QImage TFramePhoto::FitToShape(const QImage& aImage) const {
    if (aImage.isNull()) return aImage;
    if (FPhotoShape == TPhotoShape::Circle || FResizePhoto) {
        // An image that is already square needs no cut and is returned as it is.
        if (aImage.width() == aImage.height()) return aImage;
        QImage square;
        TImageResize::CutFromCenter(aImage, square);
        return square;
    }
    // The width is limited by the height first, then the height by that width. An image of 1000 by
    // 300 gives 600 by 300 cut at (200, 0); one of 400 by 400 gives 400 by 200 cut at (0, 100).
    const int width = std::min(aImage.width(), aImage.height() * 2);
    const int height = std::min(aImage.height(), width / 2);
    return aImage.copy((aImage.width() - width) / 2, (aImage.height() - height) / 2, width, height);
}

// The colour is read as ARGB, alpha included: 0xFFFF0000 is solid red, while 0x00FF0000 would
// leave just the white ring visible.
void TFramePhoto::SetStatusOn(quint32 aStatusColor, bool aDisablePhoto) {
    FPicture->SetMonochrome(aDisablePhoto);
    crStatus->SetColor(QColor::fromRgba(aStatusColor));
    crStatus->show();
    PlaceMarks();
}

void TFramePhoto::SetStatusOff() { crStatus->hide(); }

// When the sides differ, the circle's offset in the area counts as well. For an area of 120 by 100
// and a mark of 24, x is 60 - 50 = 10, the circle's left edge, and y is 25 - 12 = 13. An area of
// 120 by 120 gives (30, 30).
QPointF TFramePhoto::NewMarkPosition(const QSizeF& aCircle, const QSizeF& aMark) {
    const qreal w = aCircle.width();
    const qreal h = aCircle.height();
    if (w < h) return QPointF(w / 4 - aMark.height() / 2, h / 2 - w / 2);
    if (w > h) return QPointF(w / 2 - h / 2, h / 4 - aMark.width() / 2);
    return QPointF(w / 4, h / 4);
}

// The extra 4 equals the picture's inset, so the dot ends at the widget's edge. For a 120 by 120
// area, x is 120 - 18 + 4 = 106; with the area's own offset of 4 and the dot's width of 18 that
// reaches 128.
QPointF TFramePhoto::StatusDotPosition(const QSizeF& aCircle, const QSizeF& aDot) {
    return QPointF(aCircle.width() - aDot.width() + 4, aCircle.height() - aDot.height() + 4);
}

// Reads FPicture's current size, so the layout must be up to date before the call. The status dot
// is raised last and lies on top where the two marks meet.
void TFramePhoto::PlaceMarks() {
    const QRect shape = FPicture->ShapeRect();
    const QPointF mark = NewMarkPosition(shape.size(), QSizeF(kMark));
    glyNew->move(shape.topLeft() + mark.toPoint());
    const QPointF dot = StatusDotPosition(shape.size(), QSizeF(kDot));
    crStatus->move(shape.topLeft() + dot.toPoint());
    glyNew->raise();
    crStatus->raise();
}

// Qt passes a resize to the layout before this handler, so FPicture already has its new size here.
void TFramePhoto::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceMarks();
}

void TFramePhoto::paintEvent(QPaintEvent* aEvent) {
    TfrFrame::paintEvent(aEvent);
    if (!FIsLoaded) return;
    // The background's grey outline, once the frame was laid out.
    QPainter p(this);
    p.setPen(QPen(QColor(0xD9, 0xDB, 0xE0), 1));
    // The half-pixel inset centres the line of width 1 on whole pixels and keeps it inside the
    // frame.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Nothing is stored until encoding has succeeded: a null image or a failed encoding returns with
// the photo, the cache and the host untouched.
void TFramePhoto::TakePhotoFinish(const QImage& aImage, bool aIsJpeg) {
    if (aImage.isNull()) {
        ShowDefault();
        return;
    }
    QImage scaled;
    // The strip is scaled with limits of 512 by 256, its own 2:1 proportions. The other shapes get
    // a square of 192, or 512 with FUseLargeSize.
    if (!FResizePhoto) TImageResize::CreateThumbnail(aImage, scaled, 512, 256);
    else TImageResize::CreateSquareThumbnail(aImage, scaled, FUseLargeSize ? 512 : 192);
    const QByteArray encoded = TImageCodec::Encode(scaled, aIsJpeg ? "JPG" : "PNG");
    if (encoded.isEmpty()) {
        ShowBaseErrorMessage(QStringLiteral("Saving bitmap failed."));
        return;
    }
    TPhoto* photo = FVMPhoto->Photo();
    // A host that passed no photo still gets a picture: the view model supplies an unsaved photo
    // to hold the bytes.
    if (!photo) photo = FVMPhoto->NewUnsavedPhoto();
    // The storage form is made from the first encoding. If that yields nothing, the first encoding
    // is stored instead, so the host is not handed empty bytes, which btnRemoveClick uses to
    // report a removal.
    QByteArray stored = TImageCodec::EncodeForStorage(TImageCodec::Decode(encoded));
    if (stored.isEmpty()) stored = encoded;
    photo->SetPhoto(stored);
    // The next display must not take the old picture from the cache.
    if (photo->Id() != 0) TSysVarPhotoControl::GetInstance().RemoveFromPhotoList(photo->Id());
    // Decodes the stored bytes rather than showing aImage, so the user sees the picture as it was
    // kept.
    FPicture->SetImage(FitToShape(TImageCodec::Decode(stored)));
    UpdatePhoto(stored);
}

void TFramePhoto::LoadPhotoFile(const QString& aFileName) {
    const QImage image(aFileName);
    if (image.isNull()) {
        ShowBaseErrorMessage(QStringLiteral("Erro ao carregar o ficheiro."));
        return;
    }
    // The file name decides only the first encoding; whether the file is a picture was settled by
    // loading it.
    TakePhotoFinish(image, TImageCodec::IsJpegFileName(aFileName));
}

void TFramePhoto::UpdatePhoto(const QByteArray& aStream) {
    if (FiPhotoUpdate) FiPhotoUpdate->UpdatePhoto(aStream);
}

void TFramePhoto::btnEditClick() {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Escolher foto"), QString(),
                                                      QStringLiteral("Todos os ficheiros (*)"));
    if (!file.isEmpty()) LoadPhotoFile(file);
}

// A non-zero tag refuses the removal before anything changes. Otherwise the cached copy goes
// first, while the photo's id is still at hand, then the photo is cleared and the host gets an
// empty array as the sign that there is no picture.
void TFramePhoto::btnRemoveClick() {
    if (RemoveTag() != 0) {
        ShowBaseInfoMessage(QStringLiteral("Esta foto foi inserida pelo cliente, não é possível remover.\n"
                                           "Pode carregar uma nova foto que será usada no Vantor."),
                            QStringLiteral("Informação"));
        return;
    }
    TPhoto* photo = FVMPhoto->Photo();
    if (!photo) return;
    if (photo->Id() != 0) TSysVarPhotoControl::GetInstance().RemoveFromPhotoList(photo->Id());
    FVMPhoto->ClearPhoto();
    UpdatePhoto(QByteArray());
    ShowDefault();
}

// The button works as a switch: a second click closes the popup. The popup is created at the first
// opening, when window() gives the screen the frame sits in, and is reused afterwards.
void TFramePhoto::btnCameraClick() {
    if (IsCameraOpen()) {
        CloseCameraPopup();
        return;
    }
    if (!pppTakePhotoCamera) {
        // Over the host screen, not inside the small picture box.
        QWidget* host = window();
        pppTakePhotoCamera = new TOverlayPopup(host, QSize(360, 438), true);
        // From here the popup's body owns the camera frame. Changing the parent hides a widget in
        // Qt, hence the show() after it is in the layout.
        frameCameraPhoto->setParent(pppTakePhotoCamera->Body());
        auto* fill = new QVBoxLayout(pppTakePhotoCamera->Body());
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(frameCameraPhoto);
        frameCameraPhoto->show();
    }
    frameCameraPhoto->OpenCamera();
    pppTakePhotoCamera->Open();
}

void TFramePhoto::CloseCameraPopup() {
    if (pppTakePhotoCamera) pppTakePhotoCamera->Close();
}

bool TFramePhoto::IsCameraOpen() const { return pppTakePhotoCamera && pppTakePhotoCamera->IsOpen(); }

QImage TFramePhoto::ShownImage() const { return FPicture->Image(); }
bool TFramePhoto::IsDefaultShown() const { return FPicture->Image().isNull(); }
int TFramePhoto::NewMarkIndex() const { return glyNew->ImageIndex(); }
// isHidden tells the mark's own setting, so the answer is right even while the frame itself is not
// on screen.
bool TFramePhoto::IsNewMarkShown() const { return !glyNew->isHidden() && glyNew->ImageIndex() >= 3 && glyNew->ImageIndex() <= 5; }
bool TFramePhoto::IsStatusShown() const { return !crStatus->isHidden(); }
bool TFramePhoto::IsPhotoDisabled() const { return FPicture->Monochrome(); }
bool TFramePhoto::IsDemoBlurred() const { return FPicture->graphicsEffect() != nullptr; }

// ShapeRect and the marks' geometry are relative to FPicture; adding its position turns them into
// frame coordinates.
QRect TFramePhoto::PictureRect() const { return FPicture->ShapeRect().translated(FPicture->pos()); }
QRect TFramePhoto::NewMarkRect() const { return glyNew->geometry().translated(FPicture->pos()); }
QRect TFramePhoto::StatusRect() const { return crStatus->geometry().translated(FPicture->pos()); }

// The tag is a dynamic property of the button. Until it is set, RemoveTag reads 0 and removal is
// allowed.
void TFramePhoto::SetRemoveTag(int aTag) { btnRemove->setProperty("Tag", aTag); }
int TFramePhoto::RemoveTag() const { return btnRemove->property("Tag").toInt(); }
