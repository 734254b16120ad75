// The client search's picker over the workspace: the select-client layer
// listing the members and companies a top-bar search found; and the login
// layer over the club's photo.

#include "Gallery.h"
#include "Gallery.Shell.h"
#include "Shell.TopBar.h"
#include "View.Main.R7XOffice.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

TViewMainR7XOffice* selectClientWindow(QWidget* aWidget) { return static_cast<TViewMainR7XOffice*>(aWidget); }

VANTOR_GALLERY_SHOT(
    QStringLiteral("shell-main-select-client"), &GallerySignedIn,
    [](QWidget* w) { return !selectClientWindow(w)->IsLoginShown(); },
    [](QWidget* w) {
        TShellTopBar* bar = selectClientWindow(w)->TopBar();
        bar->btnSearchEntity()->click();
        bar->edtSearchClient()->setText(QStringLiteral("a"));
        bar->sebSearchClient()->click();
    })

// Locked with no tab open: the login layer over the workspace, the club's
// photo waiting for the sign-in.
bool gLockedWithPhoto = false;

VANTOR_GALLERY_SHOT(
    QStringLiteral("shell-main-locked-no-tabs"), &GallerySignedIn,
    [](QWidget* w) { return gLockedWithPhoto ? selectClientWindow(w)->IsLoginShown() : selectClientWindow(w)->IsClubPhotoShown(); },
    [](QWidget* w) {
        gLockedWithPhoto = true;
        selectClientWindow(w)->ShowLoginForm(-3, false);
    })

}  // namespace
