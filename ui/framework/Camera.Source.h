#pragma once
// Where the camera frame gets its pictures: a source of live frames that can
// be switched on and off. The program's source is the computer's default
// camera (Qt Multimedia, in the camera module loaded on first use); tests
// and the gallery use a still source.
// Frames may be emitted on any thread; receivers connect queued.

#include <QImage>
#include <QObject>
#include <QString>

// The capture quality the camera is asked for.
enum class TVideoCaptureQuality { PhotoQuality, HighQuality, MediumQuality, LowQuality, CaptureSettings };

class TCameraSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Switching on or off; false when it could not be done.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetQuality(TVideoCaptureQuality aQuality) { FQuality = aQuality; }
    TVideoCaptureQuality Quality() const { return FQuality; }
    // Why the last Start failed when the source knows more than "no camera".
    virtual QString Error() const { return QString(); }

    // The computer's default camera.
    static TCameraSource* CreateDefault(QObject* aParent);

signals:
    void FrameReady(const QImage& aFrame);

private:
    TVideoCaptureQuality FQuality = TVideoCaptureQuality::HighQuality;
};

// A source that shows one picture while it is on (the gallery, the tests).
class TStillCameraSource : public TCameraSource {
    Q_OBJECT
public:
    explicit TStillCameraSource(const QImage& aPicture, QObject* aParent = nullptr);
    bool Start() override;
    void Stop() override;
    bool IsActive() const override { return FActive; }
    // Emits the picture again (one more frame).
    void EmitFrame();

private:
    QImage FPicture;
    bool FActive = false;
};
