#pragma once
// The photo a photo frame shows. The photo belongs to the host's record; a
// picture taken in the frame before the record is saved is a photo of id 0
// that the view model keeps until the host hands it a photo of its own.

#include "ViewModel.Base.h"

#include <memory>

class TPhoto;

class TViewModelPhoto : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelPhoto(QObject* aParent = nullptr);
    ~TViewModelPhoto() override;

    TPhoto* Photo() const { return FPhoto; }
    // The host's photo (not owned); nullptr for none.
    void SetPhoto(TPhoto* aPhoto);
    // Forgets the reference (frees nothing of the host).
    void ClearPhoto();
    // A new photo of id 0 for a picture not saved yet, kept here.
    TPhoto* NewUnsavedPhoto();

private:
    TPhoto* FPhoto = nullptr;
    std::unique_ptr<TPhoto> FUnsaved;
};
