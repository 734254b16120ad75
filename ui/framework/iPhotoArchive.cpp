#include "iPhotoArchive.h"

namespace {
PhotoArchive::TMaker& PhotoArchiveMaker() {
    static PhotoArchive::TMaker maker;
    return maker;
}
}  // namespace

namespace PhotoArchive {
void SetMaker(TMaker aMaker) { PhotoArchiveMaker() = std::move(aMaker); }
bool HasMaker() { return bool(PhotoArchiveMaker()); }
iPhotoArchivePanel* Make(QWidget* aParent, TAddPhoto aAddPhoto, TClose aClose) {
    return PhotoArchiveMaker() ? PhotoArchiveMaker()(aParent, std::move(aAddPhoto), std::move(aClose)) : nullptr;
}
}  // namespace PhotoArchive
