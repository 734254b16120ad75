// The client search's picker over the workspace: the select-client layer
// listing the members and companies a top-bar search found.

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

}  // namespace
