#pragma once
// The server's photo archive as a record editor hosts it (the exercise
// editor's "add from the archive"): the files area installs the maker at
// start; a host without one shows a placeholder naming the frame, and
// `Vantor --unbuilt` lists it.

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

class iPhotoArchivePanel {
public:
    virtual ~iPhotoArchivePanel() = default;
    // The panel's widget, parented by the host's layer.
    virtual QWidget* PanelWidget() = 0;
    // Shows the folder aPath (empty: the root) with the host's photo count.
    virtual void Refresh(const QString& aPath, int aPhotoCount, const QString& aTitle) = 0;
};

namespace PhotoArchive {
// A photo the user added: its bytes, on the GUI thread.
using TAddPhoto = std::function<void(const QByteArray& aPicture)>;
// The panel's close button.
using TClose = std::function<void()>;
using TMaker = std::function<iPhotoArchivePanel*(QWidget* aParent, TAddPhoto aAddPhoto, TClose aClose)>;
void SetMaker(TMaker aMaker);
bool HasMaker();
// nullptr without a maker; the panel belongs to aParent.
iPhotoArchivePanel* Make(QWidget* aParent, TAddPhoto aAddPhoto, TClose aClose);
inline const QString PlaceholderName = QStringLiteral("TFrameFileViewSearch");
}  // namespace PhotoArchive
