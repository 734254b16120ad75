#pragma once
// The picture box that editors and headers embed to show, load, take and
// remove the photo of a record: round for people, rectangular for clubs,
// companies and news items. It shows the photo through the photo cache (in
// the background), lets the user pick a picture file or take one with the
// webcam, scales it, stores it as WebP of quality 80 and hands the bytes to
// its host through iPhotoUpdate. People's photos can carry a new-member mark
// (one to three months) and a coloured status dot.

#include "EnumHelper.h"
#include "Frame.h"

#include <QImage>
#include <QPointer>

class QLabel;
class TFrameCamera;
class TGlyph;
class TGlyphButton;
class TOverlayPopup;
class TPhoto;
class TPhotoPicture;
class TPhotoStatusDot;
class TViewModelPhoto;

enum class TPhotoKind { User, Generic };
enum class TPhotoShape { Circle, Rectangle };

class TFramePhoto : public TfrFrame, public iPhotoUpdate {
    Q_OBJECT
public:
    // People: (User, Circle, resize on). Clubs, companies, news items:
    // (Generic, Rectangle); without resizing the picture is a 2:1 strip.
    TFramePhoto(QWidget* aParent, iPhotoUpdate* aPhotoUpdate, TPhotoKind aPhotoKind, TPhotoShape aPhotoShape,
                bool aResizePhoto);
    ~TFramePhoto() override;

    // Shows a photo (nullptr for none; it stays the host's).
    void RefreshFrame(bool aShowEditButtton, TPhoto* aPhoto, TIsNewMemberStatus aNewStatus);
    // Lays the frame out for its size, with or without the button row.
    void RefreshSize(bool aShowEditButtton);
    // The coloured dot at the bottom right of a round picture; aDisablePhoto
    // shows the picture in grey.
    void SetStatusOn(quint32 aStatusColor, bool aDisablePhoto);
    void SetStatusOff();

    // A new picture: scaled, stored as WebP (PNG where no WebP writer is
    // installed), shown and handed to the host. aIsJpeg: how it is first
    // encoded (a picture chosen as ".png" keeps its transparency).
    void TakePhotoFinish(const QImage& aImage, bool aIsJpeg);
    // The picture of a file chosen by the user, as the edit button does
    // after its dialog; "Erro ao carregar o ficheiro." when it is no picture.
    void LoadPhotoFile(const QString& aFileName);

    // iPhotoUpdate: passed on to the host's.
    void UpdatePhoto(const QByteArray& aStream) override;

    bool IsLoaded() const { return FIsLoaded; }
    bool UseLargeSize() const { return FUseLargeSize; }
    void SetUseLargeSize(bool aValue) { FUseLargeSize = aValue; }
    TPhotoKind PhotoKind() const { return FPhotoKind; }
    TPhotoShape PhotoShape() const { return FPhotoShape; }
    TViewModelPhoto* ViewModel() const { return FVMPhoto; }
    TFrameCamera* CameraFrame() const { return frameCameraPhoto; }
    bool IsCameraOpen() const;
    // The picture shown (null while the default picture shows).
    QImage ShownImage() const;
    bool IsDefaultShown() const;
    int NewMarkIndex() const;
    bool IsNewMarkShown() const;
    bool IsStatusShown() const;
    bool IsPhotoDisabled() const;
    bool IsDemoBlurred() const;
    // Where the picture and the marks are, in the frame's coordinates.
    QRect PictureRect() const;
    QRect NewMarkRect() const;
    QRect StatusRect() const;

    // Where the new-member mark and the status dot sit on a round picture of
    // size aCircle: relative to its top left.
    static QPointF NewMarkPosition(const QSizeF& aCircle, const QSizeF& aMark);
    static QPointF StatusDotPosition(const QSizeF& aCircle, const QSizeF& aDot);

    // The host's mark that the member put the photo in through the member
    // app (then it cannot be removed here): the remove button's tag.
    void SetRemoveTag(int aTag);
    int RemoveTag() const;

    TGlyphButton* const btnRemove;
    TGlyphButton* const btnEdit;
    TGlyphButton* const btnCamera;

public slots:
    void btnEditClick();
    void btnRemoveClick();
    void btnCameraClick();

protected:
    void resizeEvent(QResizeEvent* aEvent) override;
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void ShowDefault();
    QImage FitToShape(const QImage& aImage) const;
    void ShowBytes(TPhoto* aPhoto, const QByteArray& aBytes);
    void RefreshPhoto();
    void PlaceMarks();
    void CloseCameraPopup();

    TPhotoKind FPhotoKind;
    TPhotoShape FPhotoShape;
    bool FResizePhoto;
    bool FUseLargeSize = false;
    bool FIsLoaded = false;
    bool FShowButtons = false;
    iPhotoUpdate* FiPhotoUpdate;
    TViewModelPhoto* FVMPhoto;
    TPhotoPicture* FPicture;
    QWidget* FButtonRow;
    TGlyph* glyNew;
    TPhotoStatusDot* crStatus;
    TFrameCamera* frameCameraPhoto;
    QPointer<QObject> FCameraAlive;  // the camera frame, while it lives
    QPointer<TOverlayPopup> pppTakePhotoCamera;
};
