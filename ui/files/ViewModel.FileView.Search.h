#pragma once
// The photo archive browser's rules: the folder shown with its parent
// entry, the photo read from the server, the number of photos the host's
// record holds. Every server call runs as a job of this view model.

#include "ViewModel.Base.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// One entry of a folder as the server lists it.
struct TFileEntry {
    QString FileName;
    QString FilePath;  // what goes back to the server
    bool IsFile = false;
};

class TViewModelFileViewSearch : public TViewModelBase {
    Q_OBJECT
public:
    using TFailed = std::function<void(const QString&)>;
    static inline const QString AddedText = QStringLiteral("Foto adicionada");

    explicit TViewModelFileViewSearch(QObject* aParent = nullptr);

    // "%d fotos associadas".
    static QString CounterText(int aPhotoCount);
    // "ARQUIVO DE FOTOS " and the folder's name without any "...".
    static QString TitleText(const QString& aTitle);

    const QList<TFileEntry>& FileViewList() const { return FFileViewList; }
    // The back button's folder: the root's parent is the root itself.
    const TFileEntry& FileViewParentLevel() const { return FFileViewParentLevel; }
    int PhotoCount() const { return FPhotoCount; }
    void SetPhotoCount(int aPhotoCount) { FPhotoCount = aPhotoCount; }

    // The folder aPath (empty: the root) and its parent entry, in one job;
    // the list shown is replaced when both arrive. A failed load empties it.
    void LoadFolder(const QString& aPath, std::function<void()> aDone, TFailed aFailed);
    // The photo of aPath: its bytes (empty when the server has none).
    void GetPhotoFromCloud(const QString& aPhotoFilePath, std::function<void(const QByteArray&)> aDone, TFailed aFailed);
    // The photo handed to aAdd and counted; true in aDone when it was found.
    // Adds never replace each other: two quick ones both count.
    void AddPhoto(const QString& aPhotoFilePath, std::function<void(const QByteArray&)> aAdd, std::function<void(bool)> aDone,
                  TFailed aFailed);

private:
    QList<TFileEntry> FFileViewList;
    TFileEntry FFileViewParentLevel;
    int FPhotoCount = 0;
};
