#pragma once
// Round photo thumbnails, as the staff columns of the agenda, the
// participants of a class and the dashboards' staff rankings show people.
// QtGui only.
#include <QImage>

namespace PhotoRound {

// aPhoto scaled to fill a circle aSide pixels across (the rest transparent);
// a null image for a null photo.
QImage Round(const QImage& aPhoto, int aSide);

}  // namespace PhotoRound
