#include "Camera.Source.h"

#include "Module.Loader.h"

#include <memory>

namespace {

// The default camera: the camera module's device, loaded on first use. A
// missing module is a camera that never starts, with the reason in Error().
class TModuleCameraSource : public TCameraSource {
public:
    explicit TModuleCameraSource(QObject* aParent) : TCameraSource(aParent) {}
    bool Start() override {
        if (!FDevice) {
            const TCameraModule* module = TModuleLoader::Api<TCameraModule>(&FError);
            if (!module) return false;
            // Frames come on any thread; the receivers connect queued.
            FDevice.reset(module->Create([this](const QImage& aFrame) { emit FrameReady(aFrame); }));
            FDevice->SetFormat(FormatOf(Quality()));
        }
        return FDevice->Start();
    }
    void Stop() override {
        if (FDevice) FDevice->Stop();
    }
    bool IsActive() const override { return FDevice && FDevice->IsActive(); }
    void SetQuality(TVideoCaptureQuality aQuality) override {
        TCameraSource::SetQuality(aQuality);
        if (FDevice) FDevice->SetFormat(FormatOf(aQuality));
    }
    QString Error() const override { return FError; }

private:
    // Photo and high take the largest format, low the smallest, medium the
    // one in the middle; the capture settings keep the camera's own.
    static int FormatOf(TVideoCaptureQuality aQuality) {
        switch (aQuality) {
        case TVideoCaptureQuality::LowQuality: return 2;
        case TVideoCaptureQuality::MediumQuality: return 1;
        case TVideoCaptureQuality::CaptureSettings: return -1;
        default: return 0;
        }
    }

    std::unique_ptr<iCameraDevice> FDevice;
    QString FError;
};

}  // namespace

TCameraSource* TCameraSource::CreateDefault(QObject* aParent) { return new TModuleCameraSource(aParent); }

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
