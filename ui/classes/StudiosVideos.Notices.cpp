/*
 * Finds the windows to tell by asking every top-level widget, through dynamic_cast, whether it
 * implements the matching refresh interface; widgets that do not are skipped.
 */
#include "StudiosVideos.Notices.h"

#include "iView.Refresh.h"

#include <QApplication>
#include <QWidget>

namespace StudiosVideosNotices {

void RefreshArchGrpLists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lists = dynamic_cast<iRefreshArchGrpSearch*>(w)) lists->RefreshArchGrpSearch();
}

void RefreshArchiveLists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lists = dynamic_cast<iRefreshArchiveSearch*>(w)) lists->RefreshArchiveSearch();
}

}  // namespace StudiosVideosNotices
