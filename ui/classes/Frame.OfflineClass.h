#pragma once
// The member app's class videos: the categories and the videos in two tabs.
// Each list is built anew when a category or a video is saved elsewhere.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QTabWidget;
class TDBObject;
class TFrameArchGrpSearch;
class TFrameArchiveSearch;

class TFrameOfflineClass final : public TfrFrame, public iRefreshArchiveSearch, public iRefreshArchGrpSearch {
    Q_OBJECT
public:
    // The callbacks open the category editor and the video editor.
    TFrameOfflineClass(QWidget* aOwner, std::function<void(TDBObject*)> aFrameArchGrpCRUD,
                       std::function<void(TDBObject*)> aFrameArchiveCRUD);

    void RefreshArchiveSearch() override;
    void RefreshArchGrpSearch() override;

    TFrameArchGrpSearch* frmArchGrpSearch() const { return FArchGrpSearch; }
    TFrameArchiveSearch* frmArchiveSearch() const { return FArchiveSearch; }
    QTabWidget* tcMenu = nullptr;

signals:
    // A list was built anew.
    void ListRebuilt();

private:
    void LoadArchGrp();
    void LoadArchive();
    std::function<void(TDBObject*)> FGlobalFrameArchGrpCRUD;
    std::function<void(TDBObject*)> FGlobalFrameArchiveCRUD;
    QWidget* rcTabItem1 = nullptr;
    QWidget* rcTabItem2 = nullptr;
    TFrameArchGrpSearch* FArchGrpSearch = nullptr;
    TFrameArchiveSearch* FArchiveSearch = nullptr;
};
