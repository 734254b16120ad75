#pragma once
// The photos of an exercise, one at a time: previous and next arrows, a
// counter ("2 de 5") and, for editors, buttons to add a photo (from a file
// or from the photo archive) and to remove the one shown. It shows the
// caller's list and reports additions and removals through the procedures
// it was given; a photo not saved yet shows from its own bytes, a saved one
// through the photo cache.

#include "Frame.h"

#include <QImage>

#include <functional>

class QLabel;
class TAnchoredPopup;
class TGlyphButton;
class TViewModelBase;
class TWktPhot;
template <typename T>
class TDBList;

class TFramePhotoPreview : public TfrFrame {
    Q_OBJECT
public:
    using TAddPhoto = std::function<void(const QByteArray& aStream)>;
    using TProc = std::function<void()>;

    TFramePhotoPreview(QWidget* aParent, TAddPhoto aAddPhoto, TProc aRemovePhoto, TProc aAddPhotoFromCloud,
                       bool aShowEditionButtons, bool aShowHeader);
    ~TFramePhotoPreview() override;

    // Shows the list's first photo (the list stays the caller's).
    void Refresh(TDBList<TWktPhot>* aList);
    // The side of the shown photo (220 unless a host with less room sets it).
    void SetPhotoSide(int aSide);
    void ShowPrevious();
    void ShowNext();
    void RemovePhoto();
    // A new picture: a 256 square, stored as WebP (PNG without the WebP
    // writer), handed to the add procedure; the caller appends it to its
    // list, and then it shows.
    void TakePhotoFinish(const QImage& aImage);
    void LoadPhotoFile(const QString& aFileName);
    void btnAddClick();
    void AddFromArchiveClick();
    void AddFromComputerClick();

    // The index of the photo shown (-1 when none) and its picture.
    int ShownIndex() const { return FShownIndex; }
    QImage ShownImage() const;
    QString CounterText() const;
    bool IsEmptyLabelShown() const;
    bool IsAddMenuOpen() const;

    QWidget* const rcHeader;
    TGlyphButton* const btnClose;
    TGlyphButton* const btnPrevious;
    TGlyphButton* const btnNext;
    TGlyphButton* const btnRemove;
    TGlyphButton* const btnAdd;

private:
    void LoadPhoto(int aIndex, bool aFirst);
    void Show(int aIndex, const QImage& aImage);
    void SetCounter(int aShown, int aTotal);
    TAddPhoto FAddPhoto;
    TProc FRemovePhoto;
    TProc FAddPhotoFromCloud;
    TDBList<TWktPhot>* FWktPhotoList = nullptr;
    TViewModelBase* FTasks;
    QLabel* FImage;
    QLabel* FEmpty;
    QLabel* FCounter;
    TAnchoredPopup* FAddMenu;
    int FShownIndex = -1;
};
