#pragma once
// The demo photo archive: exercise pictures drawn here, in folders of the
// files folder that the file explorer serves.

#include <QString>

namespace ServerPhotoArchive {

// Writes the tree into aFolder when it shows nothing yet (hidden entries
// aside); the number of pictures written (0: the folder had entries, or
// it cannot be written).
int SeedDemoFolder(const QString& aFolder);

}  // namespace ServerPhotoArchive
