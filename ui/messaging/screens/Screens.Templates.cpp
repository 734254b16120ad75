// The templates screens as the program opens them: the side menu's
// "Modelos" (the second version, with the credits shortcut) and the support
// page's "Modelos" (the first, its support tabs by the signed-in login).

#include "Frame.Templat.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"

namespace {

TfrFrame* MakeTemplat(const TScreenHost& aHost, const TScreenArgs&) {
    return new TFrameTemplat(aHost.Container, TSysConnection::GetInstance().IsSupportLogin());
}

TfrFrame* MakeTemplatV2(const TScreenHost& aHost, const TScreenArgs&) {
    return new TFrameTemplatV2(aHost.Container, aHost.CreditsShortcut);
}

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameTemplat"), &MakeTemplat)
VANTOR_SCREEN(QStringLiteral("TFrameTemplatV2"), &MakeTemplatV2)
