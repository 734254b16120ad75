#pragma once
// The photo archive browser: the header with its title and close button,
// the counter of the host's photos, the back button, the folder's entries
// (a folder opens, a file shows its photo, a file's "+" adds it) and the
// photo. The exercise editor hosts it through PhotoArchive's maker.

#include "Frame.h"
#include "iPhotoArchive.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TViewModelFileViewSearch;

class TFrameFileViewSearch : public TfrFrame, public iPhotoArchivePanel {
    Q_OBJECT
public:
    TFrameFileViewSearch(QWidget* aOwner, PhotoArchive::TAddPhoto aAddPhoto, PhotoArchive::TClose aClose);
    ~TFrameFileViewSearch() override;

    QWidget* PanelWidget() override { return this; }
    void Refresh(const QString& aPath, int aPhotoCount, const QString& aTitle) override;

    TViewModelFileViewSearch* ViewModel() const { return FVMFileViewSearch; }
    // What a click on the row aRow does: open the folder, show the photo, or
    // with aDetail (its "+") show and add it.
    void ItemClick(int aRow, bool aDetail);
    void BackClick();
    // The "+" of a row (null for a folder's row).
    QToolButton* DetailButton(int aRow) const;
    // The entry whose photo is shown (empty: none).
    QString ShownPath() const { return FShownPath; }

    QWidget* rcHeader = nullptr;
    QLabel* lblTitle = nullptr;
    QToolButton* btnClose = nullptr;
    QLabel* lblCounter = nullptr;
    QPushButton* btnBack = nullptr;
    QListWidget* lvFiles = nullptr;
    QLabel* imgPhoto = nullptr;

private:
    void FillList();
    void ShowPhoto(const QString& aPath);
    void AddPhoto(const QString& aPath);
    void Failed(const QString& aText);

    TViewModelFileViewSearch* FVMFileViewSearch;
    PhotoArchive::TAddPhoto FAddPhoto;
    PhotoArchive::TClose FClose;
    QString FShownPath;
};
