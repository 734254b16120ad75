/*
 * Shows a live picture, lets the user capture it and hands the still to the host through a
 * callback. Frames travel from the source's FrameReady signal to the live view, and TakePhoto
 * captures whatever the view holds at that moment, not a new frame. OpenCamera makes a default
 * source if none was set, clears the old pictures and starts the camera. A capture or a close that
 * has a callback first stops the source and then calls the host.
 */
#include "Frame.Camera.h"

#include "Ui.GlyphButton.h"
#include "Ui.Style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

TCameraLiveView::TCameraLiveView(QWidget* aParent) : QWidget(aParent) {
    setMinimumSize(200, 200);
}

void TCameraLiveView::SetImage(const QImage& aImage) {
    FImage = aImage;
    update();
}

void TCameraLiveView::SetGuideColor(const QColor& aColor) {
    FGuide = aColor;
    update();
}

void TCameraLiveView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0x1D, 0x1C, 0x1D));
    if (!FImage.isNull()) {
        // The picture is fitted whole and centred, with the dark fill showing beside it: 640 x 480
        // in a view of 360 x 300 becomes 360 x 270, drawn at (0, 15).
        const QSize fitted = FImage.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.drawImage(target, FImage);
    }
    // The framing guide: a dashed circle 8 in from the edges, faint.
    const int side = std::min(width(), height()) - 16;
    // The shorter side sets the circle: a view of 360 x 300 gives a side of 284, drawn from (38,
    // 8).
    if (side > 0) {
        QColor guide = FGuide;
        guide.setAlphaF(0.3);
        p.setPen(QPen(guide, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
    }
}

// rcTitle must stay declared before the label and the close button in the class: members are built
// in declaration order, and both take it as their parent.
TFrameCamera::TFrameCamera(QWidget* aParent, TUpdatePhoto aUpdatePhoto, TCloseCamera aCloseCamera)
    : TfrFrame(aParent),
      rcTitle(new QWidget(this)),
      lblTitleHeader(new QLabel(QStringLiteral("CAPTURA DE IMAGEM"), rcTitle)),
      btnClose(new TGlyphButton(TImageListId::FrameBase, 4, rcTitle)),
      imgCameraView(new TCameraLiveView(this)),
      btnTirarFoto(new TGlyphButton(this)),
      FUpdatePhoto(std::move(aUpdatePhoto)),
      FCloseCamera(std::move(aCloseCamera)) {
    resize(360, 438);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 8);
    rows->setSpacing(8);
    rcTitle->setAutoFillBackground(true);
    rcTitle->setFixedHeight(42);
    auto* title = new QHBoxLayout(rcTitle);
    title->setContentsMargins(12, 0, 0, 0);
    QFont big = lblTitleHeader->font();
    big.setPixelSize(14);
    big.setBold(true);
    lblTitleHeader->setFont(big);
    title->addWidget(lblTitleHeader, 1);
    btnClose->setFixedSize(42, 42);
    btnClose->setToolTip(QStringLiteral("Fechar"));
    title->addWidget(btnClose);
    rows->addWidget(rcTitle);
    rows->addWidget(imgCameraView, 1);
    btnTirarFoto->setText(QStringLiteral("TIRAR FOTOGRAFIA"));
    btnTirarFoto->setFixedHeight(36);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(16, 0, 16, 0);
    buttonRow->addWidget(btnTirarFoto);
    rows->addLayout(buttonRow);
    connect(btnTirarFoto, &QAbstractButton::clicked, this, &TFrameCamera::TakePhoto);
    connect(btnClose, &QAbstractButton::clicked, this, &TFrameCamera::CloseCamera);
}

TFrameCamera::~TFrameCamera() { SwitchOff(); }

// Replaces the source: the old one is stopped and deleted, and the same pointer again changes
// nothing. With nullptr the frame has no source until OpenCamera or ChangeQuality makes the
// default one.
void TFrameCamera::SetSource(TCameraSource* aSource) {
    if (FSource == aSource) return;
    if (FSource) {
        FSource->Stop();
        delete FSource.data();
    }
    FSource = aSource;
    if (!aSource) return;
    // Parenting makes the frame the owner, so the source is freed with it.
    aSource->setParent(this);
    // Frames may come from the camera's own thread: the view changes here.
    connect(aSource, &TCameraSource::FrameReady, this,
            [this](const QImage& aFrame) { imgCameraView->SetImage(aFrame); }, Qt::QueuedConnection);
}

void TFrameCamera::OpenCamera() {
    imgCameraView->SetGuideColor(QColor::fromRgba(0xFFFFA500));
    QPalette title = rcTitle->palette();
    title.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    rcTitle->setPalette(title);
    const QColor font = TAppStyle::SettingColor("FormFontColor", Qt::black);
    TAppStyle::SetTextColor(lblTitleHeader, font);
    btnClose->SetTint(font);
    btnTirarFoto->SetFace(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x1D, 0x1C, 0x1D)), 4);
    btnTirarFoto->SetTextColor(TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    if (!FSource) SetSource(TCameraSource::CreateDefault(this));
    // A picture of an earlier session is never captured.
    FStill = QImage();
    imgCameraView->SetImage(QImage());
    // No camera leaves the view empty; a part of the program missing says so.
    if (!FSource->Start() && !FSource->Error().isEmpty()) ShowBaseErrorMessage(FSource->Error());
}

void TFrameCamera::TakePhoto() {
    const QImage live = imgCameraView->Image();
    if (live.isNull()) {
        ShowBaseErrorMessage(
            QStringLiteral("Não foi possível capturar imagem.\nVerifique a ligação da sua WebCam."));
        return;
    }
    // copy() gives the still pixels of its own, where a plain assignment would share them with the
    // live frame.
    FStill = live.copy();
    if (!FUpdatePhoto) return;
    // The camera is off before the host's code runs. Without a callback the still is only kept and
    // the camera runs on.
    SwitchOff();
    FUpdatePhoto(FStill);
}

void TFrameCamera::CloseCamera() {
    if (!FCloseCamera) return;
    SwitchOff();
    FCloseCamera();
}

void TFrameCamera::ChangeQuality(TVideoCaptureQuality aNewQuality) {
    if (!FSource) SetSource(TCameraSource::CreateDefault(this));
    // Read before Stop, as the answer decides whether the camera starts again; a source that was
    // off stays off with the new quality.
    const bool wasOn = FSource->IsActive();
    FSource->Stop();
    FSource->SetQuality(aNewQuality);
    if (wasOn) FSource->Start();
}

QImage TFrameCamera::LiveImage() const { return imgCameraView->Image(); }

bool TFrameCamera::IsCameraOn() const { return FSource && FSource->IsActive(); }

void TFrameCamera::SwitchOff() {
    if (FSource) FSource->Stop();
}
