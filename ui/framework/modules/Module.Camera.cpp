// The camera module: the computer's default camera through Qt Multimedia,
// a capture session feeding a video sink whose frames are handed on as images.

#include "Module.Api.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <memory>

namespace {

class TMultimediaCamera : public iCameraDevice {
public:
    explicit TMultimediaCamera(std::function<void(const QImage&)> aOnFrame) : FOnFrame(std::move(aOnFrame)) {
        FSession.setVideoSink(&FSink);
        QObject::connect(&FSink, &QVideoSink::videoFrameChanged, &FSink, [this](const QVideoFrame& aFrame) {
            const QImage image = aFrame.toImage();
            if (!image.isNull() && FOnFrame) FOnFrame(image);
        });
    }
    ~TMultimediaCamera() override {
        if (FCamera) FCamera->stop();
    }
    bool Start() override {
        if (!FCamera) {
            if (QMediaDevices::videoInputs().isEmpty()) return false;
            FCamera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
            FSession.setCamera(FCamera.get());
            ApplyFormat();
        }
        FCamera->start();
        return FCamera->isActive() || FCamera->error() == QCamera::NoError;
    }
    void Stop() override {
        if (FCamera) FCamera->stop();
    }
    bool IsActive() const override { return FCamera && FCamera->isActive(); }
    void SetFormat(int aSize) override {
        FFormat = aSize;
        if (FCamera) ApplyFormat();
    }

private:
    // 0 takes the largest format, 2 the smallest, 1 the one in the middle;
    // -1 keeps the camera's own.
    void ApplyFormat() {
        QList<QCameraFormat> formats = FCamera->cameraDevice().videoFormats();
        if (formats.isEmpty() || FFormat < 0) return;
        std::sort(formats.begin(), formats.end(), [](const QCameraFormat& a, const QCameraFormat& b) {
            return qint64(a.resolution().width()) * a.resolution().height() <
                   qint64(b.resolution().width()) * b.resolution().height();
        });
        switch (FFormat) {
        case 2: FCamera->setCameraFormat(formats.first()); break;
        case 1: FCamera->setCameraFormat(formats.at(formats.size() / 2)); break;
        default: FCamera->setCameraFormat(formats.last()); break;
        }
    }

    std::function<void(const QImage&)> FOnFrame;
    // Before the session: the session goes first, as it holds the camera.
    std::unique_ptr<QCamera> FCamera;
    QMediaCaptureSession FSession;
    QVideoSink FSink;
    int FFormat = 0;
};

iCameraDevice* CameraCreate(std::function<void(const QImage&)> aOnFrame) {
    return new TMultimediaCamera(std::move(aOnFrame));
}

const TCameraModule kCameraModule{VantorModuleVersion, &CameraCreate};

}  // namespace

extern "C" Q_DECL_EXPORT const void* vantor_module_camera() { return &kCameraModule; }
