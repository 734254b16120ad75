#include "Client.FileExplorer.h"

namespace {

// Paths keep their percent signs.
const TDBClientOp kGetListOfFiles{"GetListOfFiles", {{"aPath", TDBArgKind::String}}, TDBResultKind::List,
                                  &TFileView::StaticMeta};
const TDBClientOp kGetPhoto{"GetPhoto", {{"aPhotoFilePath", TDBArgKind::String}}, TDBResultKind::Object,
                            &TPhoto::StaticMeta};
const TDBClientOp kGetParentPath{"GetParentPath", {{"aPath", TDBArgKind::String}}, TDBResultKind::Object,
                                 &TFileView::StaticMeta};

}  // namespace

const TDBClientClass& TClientFileExplorer::ClientClass() {
    static const TDBClientClass k{"TClientFileExplorer", "TSMFileExplorer",
                                 {&kGetListOfFiles, &kGetPhoto, &kGetParentPath},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TClientFileExplorer>()); }};
    return k;
}

std::unique_ptr<TDBList<TFileView>> TClientFileExplorer::GetListOfFiles(const QString& aPath) {
    return CallList<TFileView>(kGetListOfFiles, {aPath});
}

TPhoto* TClientFileExplorer::GetPhoto(const QString& aPhotoFilePath) {
    return CallObject<TPhoto>(kGetPhoto, {aPhotoFilePath});
}

TFileView* TClientFileExplorer::GetParentPath(const QString& aPath) {
    return CallObject<TFileView>(kGetParentPath, {aPath});
}
