// The automation screens as the program opens them: the side menu's list
// (its links and "Iniciar/Adicionar ação" open the wizard, one tab per
// automation), the support page's first-version list and its editor (always
// a new tab), and the wizard with the credits shortcut.

#include "Frame.Cron.CRUD.h"
#include "Frame.Cron.Search.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Shell.Openers.h"
#include "Sys.Connection.h"

namespace {

qint64 AutomationArgId(const TScreenArgs& aArgs) { return aArgs.Value(QStringLiteral("CronId"), 0).toLongLong(); }

TfrFrame* MakeCronSearchV2(const TScreenHost& aHost, const TScreenArgs&) {
    iScreenOpener* opener = aHost.Opener;
    return new TFrameCronSearchV2(
        aHost.Container, aHost.DestroyFrame,
        [opener](qint64 aId) {
            if (opener) opener->OpenScreen(TShellOpeners::CronEditor(aId));
        },
        TSysConnection::GetInstance().IsSupportLogin());
}

TfrFrame* MakeCronSearch(const TScreenHost& aHost, const TScreenArgs&) {
    iScreenOpener* opener = aHost.Opener;
    return new TFrameCronSearch(aHost.Container, aHost.DestroyFrame, [opener](qint64 aId) {
        if (opener) opener->OpenScreen(TShellOpeners::CronEditorV1(aId));
    });
}

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameCronSearchV2"), &MakeCronSearchV2, {},
              [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameCronSearchV2&>(f).RefreshFrame(); })
VANTOR_SCREEN(QStringLiteral("TFrameCronSearch"), &MakeCronSearch, {},
              [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameCronSearch&>(f).RefreshFrame(); })
VANTOR_SCREEN(
    QStringLiteral("TFrameCronCRUDV2"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameCronCRUDV2(h.Container, AutomationArgId(a), h.CreditsShortcut); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameCronCRUDV2&>(f).CronId(); })
VANTOR_SCREEN(
    QStringLiteral("TFrameCronCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameCronCRUD(h.Container, AutomationArgId(a)); }, {}, {},
    [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameCronCRUD&>(f).CronId(); })
