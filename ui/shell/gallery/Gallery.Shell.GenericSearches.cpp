// The generic lists as the main window opens them through the screen
// factory: two reference tables from the settings menu's openers and one
// kind of staff.

#include "Gallery.h"
#include "Gallery.Shell.h"
#include "Shell.Openers.h"
#include "View.Main.R7XOffice.h"

namespace {

TViewMainR7XOffice* genericShotsWindow(QWidget* aWidget) { return static_cast<TViewMainR7XOffice*>(aWidget); }

bool genericShotsSignedIn(QWidget* aWidget) { return !genericShotsWindow(aWidget)->IsLoginShown(); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("shell-generic-search-TClassX"), &GallerySignedIn, &genericShotsSignedIn, [](QWidget* w) {
    genericShotsWindow(w)->OpenScreen(TShellOpeners::ClassTableSearch(QStringLiteral("TClassX")));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-generic-search-TStatusRCancelation"), &GallerySignedIn, &genericShotsSignedIn, [](QWidget* w) {
    genericShotsWindow(w)->OpenScreen(TShellOpeners::OpenGenericTable(QStringLiteral("TStatusRCancelation"), TSearchType::StatusR));
})

VANTOR_GALLERY_SHOT(QStringLiteral("shell-generic-search-TTrainerView"), &GallerySignedIn, &genericShotsSignedIn, [](QWidget* w) {
    genericShotsWindow(w)->OpenScreen(TShellOpeners::StaffSearch(QStringLiteral("TTrainer")));
})
