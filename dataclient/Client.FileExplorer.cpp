/*
 * Describes three remote operations of the server class TSMFileExplorer and forwards typed calls
 * to them. Each method pairs its path with one of the constants, whose result kind and meta class
 * match the C++ return type. ClientClass gathers the constants with a factory for the client.
 */
#include "Client.FileExplorer.h"

namespace ClientFileExplorerOps {

// Paths keep their percent signs.
const TDBClientOp kGetListOfFiles{"GetListOfFiles", {{"aPath", TDBArgKind::String}}, TDBResultKind::List,
                                  &TFileView::StaticMeta};
const TDBClientOp kGetPhoto{"GetPhoto", {{"aPhotoFilePath", TDBArgKind::String}}, TDBResultKind::Object,
                            &TPhoto::StaticMeta};
const TDBClientOp kGetParentPath{"GetParentPath", {{"aPath", TDBArgKind::String}}, TDBResultKind::Object,
                                 &TFileView::StaticMeta};

}  // namespace ClientFileExplorerOps

const TDBClientClass& TClientFileExplorer::ClientClass() {
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid. A new operation must be added to this list as well.
    static const TDBClientClass k{"TClientFileExplorer", "TSMFileExplorer",
                                 {&ClientFileExplorerOps::kGetListOfFiles, &ClientFileExplorerOps::kGetPhoto, &ClientFileExplorerOps::kGetParentPath},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TClientFileExplorer>()); }};
    return k;
}

std::unique_ptr<TDBList<TFileView>> TClientFileExplorer::GetListOfFiles(const QString& aPath) {
    return CallList<TFileView>(ClientFileExplorerOps::kGetListOfFiles, {aPath});
}

TPhoto* TClientFileExplorer::GetPhoto(const QString& aPhotoFilePath) {
    return CallObject<TPhoto>(ClientFileExplorerOps::kGetPhoto, {aPhotoFilePath});
}

TFileView* TClientFileExplorer::GetParentPath(const QString& aPath) {
    return CallObject<TFileView>(ClientFileExplorerOps::kGetParentPath, {aPath});
}
