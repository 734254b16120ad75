// The contracts tab (loaded, the sent panel, the signed form in the preview),
// the digital contracts list (loaded and empty), the consent tab and the
// data-protection screen (before and after a consultation, the
// anonymisation popup).

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.Contrac.Search.h"
#include "Frame.Contrac.SearchV2.h"
#include "Frame.EntityRGPD.h"
#include "Frame.RGPD.h"
#include "Gallery.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Contrac.SearchV2.h"
#include "ViewModel.Member.CRUD.h"
#include "ViewModel.RGPD.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These values go into the shared settings instance, not into a widget, and nothing here puts them
// back, so they are still set when the shot is finished.
void UseDemoCompany() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetClubId(1);
    settings.SetCompanyId(1);
}

// Gives 0 when no member has the code, so callers get an id in either case and no null to test.
// The record is read only while the local client exists; what leaves the function is the number.
// Rgpd needs the record itself and therefore keeps its client alive instead.
qint32 MemberId(const QString& aCode) {
    TDBClientMember client;
    const TMember* m = client.GetByCustomerCode(aCode, false);
    return m ? qint32(m->Id()) : 0;
}

// The member editor's part that hosts a tab: its view model and the tab.
template <typename TTab>
class TContractTabHost : public TfrFrame {
public:
    // Both parts take the host as Qt parent and go away with it. The tab gets the view model here,
    // before any Load can call ShowMember on it.
    TContractTabHost() : VM(new TViewModelMemberCRUD(this)), Tab(new TTab(this)) {
        resize(TGallery::ShotSize);
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(Tab);
        Tab->SetMemberViewModel(VM);
        WatchTasks(&VM->Tasks());
    }
    // The tab is filled from the callback, so it stays unfilled until the member has been read,
    // and a failed read puts the message on the host instead. The callback holds the bare host
    // pointer, so the host has to be there when the answer comes. An unknown code still makes the
    // request, with id 0.
    void Load(const QString& aCode) {
        VM->GetMember(MemberId(aCode), true, [this](bool aOk, const QString& aMessage) {
            if (!aOk) return ShowBaseErrorMessage(aMessage);
            Tab->ShowMember();
        });
    }
    TViewModelMemberCRUD* VM;
    TTab* Tab;
};

using TContractsHost = TContractTabHost<TFrameContracSearchV2>;

QWidget* ContractsTab(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    // Club and company are set before the host is built and the member asked for, so both start
    // with them in place.
    UseDemoCompany();
    auto* w = new TContractsHost();
    w->Load(QStringLiteral("S00004"));
    return w;
}

// The cast is unchecked: this test fits only shots built on TContractsHost. ConsentTab returns
// another instantiation of the template and cannot share it.
bool TabLoaded(QWidget* w) { return static_cast<TContractsHost*>(w)->Tab->IsLoaded(); }

QWidget* ConsentTab(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    auto* w = new TContractTabHost<TFrameEntityRGPD>();
    w->Load(QStringLiteral("S00004"));
    return w;
}

// Builds the screen for one fixed member. With aConsult false it stays as it opens; with true the
// consultation is started before the widget is handed back, which the history and anonymisation
// shots build on.
QWidget* Rgpd(TGalleryContext& c, bool aConsult) {
    if (!c.SignIn()) return nullptr;
    TDBClientMember* client = new TDBClientMember();
    TMember* m = client->GetByCustomerCode(QStringLiteral("S00003"), true);
    auto* screen = new TFrameRGPD(nullptr, m, QStringLiteral("TMember"));
    // The person read here lives as long as the screen.
    QObject::connect(screen, &QObject::destroyed, [client] { delete client; });
    screen->resize(TGallery::ShotSize);
    if (aConsult) {
        // The purpose is filled in first, so that it is already in the box when SearchData runs.
        screen->mmPurpose()->setPlainText(QStringLiteral("Pedido do titular dos dados, recebido por email"));
        screen->SearchData();
    }
    return screen;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("members-contracts-loaded"), &ContractsTab, &TabLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("members-contracts-sent"), &ContractsTab, &TabLoaded, [](QWidget* w) {
    // Row 0 is the first contract in the grid, and the action is chosen by its name, so the text
    // must match the one the tab knows.
    static_cast<TContractsHost*>(w)->Tab->GridAction(0, QStringLiteral("sendEmail"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-contracts-preview"), &ContractsTab, &TabLoaded, [](QWidget* w) {
    auto* tab = static_cast<TContractsHost*>(w)->Tab;
    // The action runs for each row that accepts a contract and has system document type 0. If rows
    // 0 and 2 qualify, it runs twice, row 2 last; if none does, the tab stays as it was and the
    // wait below still takes place.
    for (int r = 0; r < tab->ViewModel()->ContractList().size(); ++r)
        if (tab->ViewModel()->ContractAt(r)->AcceptContract() && tab->ViewModel()->ContractAt(r)->SystemDocTypeId() == 0)
            tab->GridAction(r, QStringLiteral("printAC"));
    // The PDF view draws its pages on a thread of its own: give it the time.
    QElapsedTimer clock;
    clock.start();
    // The wait lasts at least 2.5 and about 4 seconds at most. Tasks done after 1 s let it end
    // just past 2500 ms, tasks done after 3 s at about 3000 ms, and tasks still running are left
    // at 4000 ms.
    while (clock.elapsed() < 4000) {
        // This function blocks its caller, so events have to be pumped here for painting and
        // queued results to get through. The 50 ms caps one pass; with nothing pending the call
        // returns at once.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (TTaskRunner::Outstanding() == 0 && clock.elapsed() > 2500) break;
    }
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-contracts-new-member"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    UseDemoCompany();
    auto* w = new TContractsHost();
    // No member is read here, so ShowMember follows directly instead of waiting for the callback
    // that Load uses.
    w->VM->NewMember();
    w->Tab->ShowMember();
    return w;
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-digitalcontracts-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    TFrameFilterParams params;
    params.EntityId = MemberId(QStringLiteral("S00004"));
    // The name shown is the customer code itself; the member's real name is not looked up.
    params.EntityName = QStringLiteral("S00004");
    auto* list = new TFrameContracSearch(nullptr, params);
    list->resize(TGallery::ShotSize);
    return list;
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-digitalcontracts-empty"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    TFrameFilterParams params;
    // The list is empty only as long as this member has no digital contracts in the demo data.
    params.EntityId = MemberId(QStringLiteral("S00002"));
    params.EntityName = QStringLiteral("S00002");
    auto* list = new TFrameContracSearch(nullptr, params);
    list->resize(TGallery::ShotSize);
    return list;
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-consent-tab"), &ConsentTab)

VANTOR_GALLERY_SHOT(QStringLiteral("members-rgpd-before"), [](TGalleryContext& c) { return Rgpd(c, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-rgpd-consulted"), [](TGalleryContext& c) { return Rgpd(c, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-rgpd-history"), [](TGalleryContext& c) { return Rgpd(c, true); }, {},
                    [](QWidget* w) { static_cast<TFrameRGPD*>(w)->tcRGPD()->setCurrentIndex(1); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-rgpd-anonymize"), [](TGalleryContext& c) { return Rgpd(c, true); }, {},
                    [](QWidget* w) { static_cast<TFrameRGPD*>(w)->OpenAnonymize(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-rgpd-no-person"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    // With no person there is no record to keep alive, so this shot needs neither a client nor the
    // clean-up that Rgpd connects.
    auto* screen = new TFrameRGPD(nullptr, nullptr, QStringLiteral("TMember"));
    screen->resize(TGallery::ShotSize);
    return screen;
})
