// The check of placeholders (vantor-gallery --check-unbuilt --screens): every
// screen the factory builds, opened as the main window opens it - the side
// menu's request when an entry opens it, else an opener's sample (a new
// record for an editor), else bare - each walked once it has loaded, then
// closed.

#include "Gallery.Shell.h"
#include "Gallery.h"
#include "Screen.Factory.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.Workspace.h"
#include "View.Main.R7XOffice.h"

#include <QApplication>
#include <QMap>

#include <memory>

namespace {

// The first request of the menu or of an opener for each screen.
QMap<QString, TScreenRequest> programRequests() {
    QMap<QString, TScreenRequest> requests;
    TMenuContext c = TShellMenu::SettingsContext();
    for (const TMenuEntry& e : TShellMenu::Entries()) {
        if (!e.Request || (e.Unavailable && !e.Unavailable(c).isEmpty())) continue;
        const TScreenRequest r = e.Request(c);
        if (!requests.contains(r.Screen)) requests.insert(r.Screen, r);
    }
    for (const TOpenerSample& o : TShellOpeners::Catalogue())
        for (const TScreenRequest& r : o.Requests)
            if (!requests.contains(r.Screen)) requests.insert(r.Screen, r);
    // A sample's record lived while the catalogue was made only: a new one opens.
    for (TScreenRequest& r : requests) r.Args.SetRecord(nullptr);
    return requests;
}

void walkScreens(TGalleryContext& aContext, const TGalleryVisit& aVisit) {
    std::unique_ptr<QWidget> shown(GallerySignedIn(aContext));
    auto* window = static_cast<TViewMainR7XOffice*>(shown.get());
    if (!window) return;
    TGallery::Settle([window] { return !window->IsLoginShown(); }, 30000);
    if (window->IsLoginShown()) {
        aContext.Fail(QStringLiteral("the main window did not sign in"));
        return;
    }
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    const QMap<QString, TScreenRequest> requests = programRequests();
    int index = 0;
    for (const QString& screen : TScreenFactory::Names()) {
        if (!aContext.InShard(index++)) continue;
        TScreenRequest request;
        request.Screen = screen;
        request.Caption = screen;
        window->OpenScreen(requests.value(screen, request));
        TGallery::Settle({}, 30000);
        aVisit(screen, window);
        // Screens opened in windows of their own are walked with it, then go too.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window && !before.contains(top) && top->isVisible() && !top->parentWidget()) {
                aVisit(screen, top);
                top->close();
            }
        window->Workspace()->RemoveAllTabs();
        TGallery::Settle({}, 30000);
    }
}

const bool gGalleryScreenWalk = [] {
    TGallery::SetScreenWalk(&walkScreens);
    return true;
}();

}  // namespace
