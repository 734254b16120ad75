#pragma once
// The webcam view of the photo frame: a title bar "CAPTURA DE IMAGEM" with a
// close button, the live picture with a round framing guide, and the
// "TIRAR FOTOGRAFIA" button that captures the picture shown. The pictures
// come from a TCameraSource (the computer's camera unless one is given); the
// camera runs only while the view is open.

#include "Camera.Source.h"
#include "Frame.h"

#include <QImage>
#include <QPointer>

#include <functional>

class QLabel;
class TGlyphButton;
class TCameraLiveView;

class TFrameCamera : public TfrFrame {
    Q_OBJECT
public:
    // aUpdatePhoto receives the captured picture; aCloseCamera is told when
    // the user closes the view.
    using TUpdatePhoto = std::function<void(const QImage& aPicture)>;
    using TCloseCamera = std::function<void()>;

    TFrameCamera(QWidget* aParent, TUpdatePhoto aUpdatePhoto, TCloseCamera aCloseCamera);
    ~TFrameCamera() override;

    // The source of the pictures (owned from now on); without one, the
    // computer's camera is made on the first OpenCamera.
    void SetSource(TCameraSource* aSource);
    TCameraSource* Source() const { return FSource; }

    // Colours from the settings, then the camera on (a failure is ignored:
    // the view stays empty and a capture says so).
    void OpenCamera();
    // Captures the picture shown: the camera goes off and the capture
    // procedure receives it. Without a picture, the error popup.
    void TakePhoto();
    void CloseCamera();
    // Off, another quality, then on again when it was on.
    void ChangeQuality(TVideoCaptureQuality aNewQuality);

    // The last live picture and the last captured one.
    QImage LiveImage() const;
    QImage CapturedImage() const { return FStill; }
    bool IsCameraOn() const;

    QWidget* const rcTitle;
    QLabel* const lblTitleHeader;
    TGlyphButton* const btnClose;
    TCameraLiveView* const imgCameraView;
    TGlyphButton* const btnTirarFoto;

private:
    void SwitchOff();
    TUpdatePhoto FUpdatePhoto;
    TCloseCamera FCloseCamera;
    QPointer<TCameraSource> FSource;
    QImage FStill;
};

// The live picture, scaled to fit, under a dashed round guide.
class TCameraLiveView : public QWidget {
    Q_OBJECT
public:
    explicit TCameraLiveView(QWidget* aParent = nullptr);
    void SetImage(const QImage& aImage);
    QImage Image() const { return FImage; }
    void SetGuideColor(const QColor& aColor);
    QColor GuideColor() const { return FGuide; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage FImage;
    QColor FGuide{0xFF, 0xA5, 0x00};
};
