#pragma once
// After a video category or a video is saved or deleted, every open window
// that lists them (the main window relays to its class videos screens) is
// told. Main thread only.

namespace StudiosVideosNotices {

void RefreshArchGrpLists();
void RefreshArchiveLists();

}  // namespace StudiosVideosNotices
