#include "iDropboxPanel.h"

namespace {
DropboxPanel::TMaker& DropboxPanelMaker() {
    static DropboxPanel::TMaker maker;
    return maker;
}
}  // namespace

namespace DropboxPanel {
void SetMaker(TMaker aMaker) { DropboxPanelMaker() = std::move(aMaker); }
bool HasMaker() { return bool(DropboxPanelMaker()); }
iDropboxPanel* Make(QWidget* aParent, const QString& aDropBoxFolder) {
    return DropboxPanelMaker() ? DropboxPanelMaker()(aParent, aDropBoxFolder) : nullptr;
}
}  // namespace DropboxPanel
