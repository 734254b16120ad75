// The staff area's screens as the program reaches them: the login panel in
// the member editor's "Dados de Acesso" tab, and the log of sign-in
// attempts of the settings menu and of a member's activity.

#include "Frame.Member.CRUD.h"
#include "Frame.ULogin.Search.h"
#include "Frame.UserX.Member.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

namespace {

const bool gStaffUserXInstalled = [] {
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfUserX, [](QWidget* aParent, TFrameMemberCRUD& aEditor) -> TfrFrame* {
        auto* f = new TFrameMemberUserX(aParent, &aEditor, &aEditor);
        // Room for the rows and the questions that open over them.
        f->setMinimumHeight(300);
        return f;
    });
    return true;
}();

TFrameULoginSearch* MakeULoginSearch(const TScreenHost& aHost, const TScreenArgs& aArgs) {
    return new TFrameULoginSearch(aHost.Container, aHost.DestroyFrame, aHost.FrameShortcut, aArgs.Params(),
                                  aArgs.Value(QStringLiteral("ModuleId"), TFrameFilterParams::AllId).toInt(),
                                  aArgs.Value(QStringLiteral("UserEmail")).toString());
}

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameULoginSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return MakeULoginSearch(h, a); },
    [](TfrFrame& f, const TScreenArgs& a) {
        static_cast<TFrameULoginSearch&>(f).RefreshFrame(a.Params(), a.Value(QStringLiteral("ModuleId"), TFrameFilterParams::AllId).toInt(),
                                                         a.Value(QStringLiteral("UserEmail")).toString());
    })
