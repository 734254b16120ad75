// The files area as the program installs it: the member's cloud folder of a
// section (member editor, training page, nutrition record) and the club's
// contract templates (the club editor's contracts tab).
#include "Frame.Attach.h"
#include "Frame.Dropbox.h"
#include "iClubContractsTab.h"
#include "iDropboxPanel.h"

namespace {

const bool gFilesInstalled = [] {
    DropboxPanel::SetMaker([](QWidget* aParent, const QString& aDropBoxFolder) -> iDropboxPanel* {
        return new TFrameDropbox(aParent, aDropBoxFolder);
    });
    ClubContractsTab::SetMaker([](QWidget* aParent, qint32 aClubId) -> iClubContractsTab* {
        return new TFrameAttach(aParent, aClubId);
    });
    return true;
}();

}  // namespace
