#pragma once
// Round photo thumbnails, as the staff columns of the agenda and the
// participants of a class show people. QtGui only.
#include <QImage>

namespace ClassesPhotos {

// aPhoto scaled to fill a circle aSide pixels across (the rest transparent);
// a null image for a null photo.
QImage Round(const QImage& aPhoto, int aSide);

}  // namespace ClassesPhotos
