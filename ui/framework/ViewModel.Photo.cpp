/*
 * Keeps a borrowed photo pointer and owns only the unsaved photo; each NewUnsavedPhoto call frees
 * the one made before.
 */
#include "ViewModel.Photo.h"

#include "DB.Schema.h"

TViewModelPhoto::TViewModelPhoto(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelPhoto::~TViewModelPhoto() = default;

void TViewModelPhoto::SetPhoto(TPhoto* aPhoto) { FPhoto = aPhoto; }

void TViewModelPhoto::ClearPhoto() { FPhoto = nullptr; }

TPhoto* TViewModelPhoto::NewUnsavedPhoto() {
    FUnsaved = std::make_unique<TPhoto>();
    FPhoto = FUnsaved.get();
    return FPhoto;
}
