#pragma once
// The data client of the server class TSMFileExplorer: the photo archive the
// server keeps. Every path goes to the server as it is; nothing here touches
// local storage.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TClientFileExplorer : public TDBClientT<TClientFileExplorer> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The list is the caller's; its items live with the data client.
    std::unique_ptr<TDBList<TFileView>> GetListOfFiles(const QString& aPath);
    TPhoto* GetPhoto(const QString& aPhotoFilePath);
    TFileView* GetParentPath(const QString& aPath);
};
