#include "ViewModel.FileView.Search.h"

#include "Client.FileExplorer.h"

namespace {

TFileEntry FileViewEntryOf(const TFileView& aView) { return TFileEntry{aView.FileName(), aView.FilePath(), aView.IsFile()}; }

QByteArray FileViewPhotoOf(const QString& aPath) {
    TClientFileExplorer client;
    const TPhoto* photo = client.GetPhoto(aPath);
    return photo ? photo->Photo() : QByteArray();
}

}  // namespace

TViewModelFileViewSearch::TViewModelFileViewSearch(QObject* aParent) : TViewModelBase(aParent) {}

QString TViewModelFileViewSearch::CounterText(int aPhotoCount) { return QStringLiteral("%1 fotos associadas").arg(aPhotoCount); }

QString TViewModelFileViewSearch::TitleText(const QString& aTitle) {
    return QStringLiteral("ARQUIVO DE FOTOS ") + QString(aTitle).remove(QStringLiteral("..."));
}

void TViewModelFileViewSearch::LoadFolder(const QString& aPath, std::function<void()> aDone, TFailed aFailed) {
    struct TFolder {
        QList<TFileEntry> Files;
        TFileEntry Parent;
    };
    Tasks().Run(
        QStringLiteral("folder"),
        [aPath] {
            TFolder f;
            TClientFileExplorer client;
            if (const auto list = client.GetListOfFiles(aPath))
                for (const TFileView* v : *list) f.Files << FileViewEntryOf(*v);
            if (const TFileView* parent = client.GetParentPath(aPath)) f.Parent = FileViewEntryOf(*parent);
            return f;
        },
        [this, aDone](TFolder&& f) {
            FFileViewList = std::move(f.Files);
            FFileViewParentLevel = std::move(f.Parent);
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            FFileViewList.clear();
            if (aFailed) aFailed(aText);
        });
}

void TViewModelFileViewSearch::GetPhotoFromCloud(const QString& aPhotoFilePath, std::function<void(const QByteArray&)> aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("photo"), [aPhotoFilePath] { return FileViewPhotoOf(aPhotoFilePath); },
        [aDone](QByteArray&& aBytes) {
            if (aDone) aDone(aBytes);
        },
        aFailed);
}

void TViewModelFileViewSearch::AddPhoto(const QString& aPhotoFilePath, std::function<void(const QByteArray&)> aAdd,
                                        std::function<void(bool)> aDone, TFailed aFailed) {
    Tasks().Run(
        QString(), [aPhotoFilePath] { return FileViewPhotoOf(aPhotoFilePath); },
        [this, aAdd, aDone](QByteArray&& aBytes) {
            const bool found = !aBytes.isEmpty() && bool(aAdd);
            if (found) {
                aAdd(aBytes);
                ++FPhotoCount;
            }
            if (aDone) aDone(found);
        },
        aFailed);
}
