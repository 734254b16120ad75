#include "Camera.Source.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

// The default camera through Qt Multimedia: a capture session feeding a
// video sink, whose frames are handed on as images.
class TMultimediaCameraSource : public TCameraSource {
public:
    explicit TMultimediaCameraSource(QObject* aParent) : TCameraSource(aParent) {
        FSession.setVideoSink(&FSink);
        connect(&FSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& aFrame) {
            const QImage image = aFrame.toImage();
            if (!image.isNull()) emit FrameReady(image);
        });
    }
    bool Start() override {
        if (!FCamera) {
            if (QMediaDevices::videoInputs().isEmpty()) return false;
            FCamera = new QCamera(QMediaDevices::defaultVideoInput(), this);
            FSession.setCamera(FCamera);
            ApplyQuality();
        }
        FCamera->start();
        return FCamera->isActive() || FCamera->error() == QCamera::NoError;
    }
    void Stop() override {
        if (FCamera) FCamera->stop();
    }
    bool IsActive() const override { return FCamera && FCamera->isActive(); }
    void SetQuality(TVideoCaptureQuality aQuality) override {
        TCameraSource::SetQuality(aQuality);
        if (FCamera) ApplyQuality();
    }

private:
    // Photo and high take the largest format, low the smallest, medium the
    // one in the middle; the capture settings keep the camera's own.
    void ApplyQuality() {
        QList<QCameraFormat> formats = FCamera->cameraDevice().videoFormats();
        if (formats.isEmpty() || Quality() == TVideoCaptureQuality::CaptureSettings) return;
        std::sort(formats.begin(), formats.end(), [](const QCameraFormat& a, const QCameraFormat& b) {
            return qint64(a.resolution().width()) * a.resolution().height() <
                   qint64(b.resolution().width()) * b.resolution().height();
        });
        switch (Quality()) {
        case TVideoCaptureQuality::LowQuality: FCamera->setCameraFormat(formats.first()); break;
        case TVideoCaptureQuality::MediumQuality: FCamera->setCameraFormat(formats.at(formats.size() / 2)); break;
        default: FCamera->setCameraFormat(formats.last()); break;
        }
    }

    QMediaCaptureSession FSession;
    QVideoSink FSink;
    QCamera* FCamera = nullptr;
};

}  // namespace

TCameraSource* TCameraSource::CreateDefault(QObject* aParent) { return new TMultimediaCameraSource(aParent); }

TStillCameraSource::TStillCameraSource(const QImage& aPicture, QObject* aParent)
    : TCameraSource(aParent), FPicture(aPicture) {}

bool TStillCameraSource::Start() {
    FActive = true;
    EmitFrame();
    return true;
}

void TStillCameraSource::Stop() { FActive = false; }

void TStillCameraSource::EmitFrame() {
    if (FActive) emit FrameReady(FPicture);
}
