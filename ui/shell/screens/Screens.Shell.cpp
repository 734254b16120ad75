// The shell's own screens.

#include "Frame.ExtraMenu.h"
#include "Frame.Setting.h"
#include "Screen.Factory.h"
#include "Shell.Unbuilt.h"

VANTOR_SCREEN(QStringLiteral("TFrameExtraMenu"), [](const TScreenHost& aHost, const TScreenArgs&) -> TfrFrame* {
    return new TFrameExtraMenu(aHost.Container, aHost.DestroyFrame, aHost.Opener);
})

// The support login's "Opções Gerais": one settings frame per module, each loading at once.
static const bool gSettingFrames = [] {
    TFrameExtraMenu::SettingFramesFactory() = [](QWidget* aParent, TModuleId aModule) -> QWidget* {
        auto* frame = new TFrameSetting(aParent, aModule);
        frame->setMinimumHeight(260);
        frame->Refresh();
        return frame;
    };
    return true;
}();

// What `Vantor --unbuilt` asks of the shell: its menus, openers, record
// classes and callbacks that still end on a placeholder.
static const bool gShellUnbuilt = [] {
    TShellUnbuilt::Install();
    return true;
}();
