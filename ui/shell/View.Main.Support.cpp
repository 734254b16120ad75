// The main window's top bar (searches, agenda, tasks, help, access program),
// its help desk and its rating prompt.

#include "View.Main.R7XOffice.h"

#include "DB.Client.Engine.h"
#include "Frame.EntitySearch.h"
#include "Frame.HelpDesk.h"
#include "Frame.MyDialog.h"
#include "Frame.MemberSearch.h"
#include "Frame.Rating.h"
#include "Frame.SelectClient.h"
#include "Shell.AccessProgram.h"
#include "Shell.Layer.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"
#include "Shell.TopBar.h"
#include "Ui.AnchoredPopup.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"
#include "ViewModel.SelectClient.h"

#include <QBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QTimer>

void TViewMainR7XOffice::BuildTopBar(QBoxLayout* aRow) {
    FTopBar = new TShellTopBar(aRow->parentWidget());
    aRow->addWidget(FTopBar);
    connect(FTopBar, &TShellTopBar::ClientSearchRequested, this, &TViewMainR7XOffice::RunClientSearch);
    connect(FTopBar, &TShellTopBar::CardSearchRequested, this, [this](const QString& aNumber) {
        // FSearchByCard is only filled at the end of this method, by SetQuickEntitySearch, so the
        // slot reads the member when the signal fires. The test matters because calling an empty
        // std::function throws.
        if (FSearchByCard) FSearchByCard(aNumber);
    });
    connect(FTopBar, &TShellTopBar::HelpDeskRequested, this, &TViewMainR7XOffice::btnHelpDeskClick);
    connect(FTopBar, &TShellTopBar::TutorialLinkRequested, this, [this](const QString& aUrl) {
        if (OpenUrl) OpenUrl(aUrl);
    });
    connect(FTopBar, &TShellTopBar::NewVersionRequested, this, &TViewMainR7XOffice::NewVersionClick);
    connect(FTopBar, &TShellTopBar::AccessProgramRequested, this, &TViewMainR7XOffice::btnKWZClick);
    connect(FTopBar, &TShellTopBar::CalendarRequested, this, &TViewMainR7XOffice::btnCalendarClick);
    connect(FTopBar, &TShellTopBar::TaskRequested, this, &TViewMainR7XOffice::btnTaskXClick);
    FAccessProgram = new TShellAccessProgram(this);
    // The launcher reports a failed start through this callback, which is how btnKWZClick gets an
    // error text on screen without handling a result itself.
    FAccessProgram->Failed = [this](const QString& aText) { ShowInfo(aText); };

    // The quick entity search of members, in the top bar's popup; a card
    // typed or read looks its holder up through it.
    auto* quick = new TFrameEntitySearch(nullptr, this, this);
    quick->setObjectName(QStringLiteral("frmEntitySearch"));
    // The card callback below is stored in FSearchByCard and may outlive the frame. The QPointer
    // turns null when the frame is destroyed, so a late call does nothing.
    QPointer<TFrameEntitySearch> guard(quick);
    SetQuickEntitySearch(quick, [guard](const QString& aNumber) {
        if (!guard) return;
        // The frame is switched to card mode before the number is searched, whereas the button
        // further down refreshes it for names or codes.
        guard->RefreshFrame(TEntitySearchType::ByCard);
        guard->SearchByCardNumber(aNumber);
    });
    connect(FTopBar->btnQuickSearch(), &QToolButton::clicked, this, [this, guard] {
        // A click that leaves the popup closed must not refresh the frame, hence the test of the
        // popup's state.
        if (guard && FTopBar->IsQuickEntitySearchOpen()) guard->RefreshFrame(TEntitySearchType::ByNameOrCode);
    });
}

// Creates the two rating layers empty; ShowRatingFrame and ShowReasonFrame put a new frame into
// them each time. Those methods and the two rating state queries use the pointers without a null
// test, so the layers must exist before any of them runs.
void TViewMainR7XOffice::BuildSupportLayers() {
    QWidget* host = lytView();
    // Black at alpha 110 of 255, so about 43 percent opaque: the window behind stays visible but
    // dimmed.
    const QColor shade(0, 0, 0, 110);
    FRatingLayer = new TShellLayer(host, shade);
    FRatingLayer->setObjectName(QStringLiteral("gplRating"));
    FReasonRatingLayer = new TShellLayer(host, shade);
    FReasonRatingLayer->setObjectName(QStringLiteral("gplReasonRating"));
}

// Built on first use and kept from then on. The test of FHelpDesk makes later calls return at
// once, so there is one layer and its signal is connected once.
void TViewMainR7XOffice::BuildHelpDeskLayer() {
    EnsureWorkspaceBuilt();
    if (FHelpDesk) return;
    QWidget* host = lytView();
    const QColor shade(0, 0, 0, 110);
    FHelpDeskLayer = new TShellLayer(host, shade);
    FHelpDeskLayer->setObjectName(QStringLiteral("gplHelpDesk"));
    // The frame gets this callback at construction. It hides the layer before the thank-you text
    // appears, so the dialog does not open over the help desk.
    FHelpDesk = new TFrameHelpDesk(FHelpDeskLayer, [this] {
        FHelpDeskLayer->HideLayer();
        ShowLargeInfo(QStringLiteral("Obrigado pela mensagem."), QStringLiteral("Entraremos em contacto logo que possível"));
    });
    FHelpDesk->setFixedHeight(560);
    FHelpDeskLayer->SetContent(FHelpDesk);
    connect(FHelpDesk->btnClose(), &QAbstractButton::clicked, this, &TViewMainR7XOffice::HideHelpDesk);
}

// Also built once, on first use. The layer follows the picker's view model: its signals show and
// hide the layer, report texts and open the chosen record.
void TViewMainR7XOffice::BuildSelectClientLayer() {
    EnsureWorkspaceBuilt();
    if (FSelectClient) return;
    QWidget* host = lytView();
    const QColor shade(0, 0, 0, 110);
    // The client search's picker; it finds members and companies.
    FSelectClientLayer = new TShellLayer(host, shade);
    FSelectClientLayer->setObjectName(QStringLiteral("gplSelectClient"));
    FSelectClient = new TFrameSelectClient(FSelectClientLayer, this);
    FSelectClientLayer->SetContent(FSelectClient);
    TViewModelSelectClient* picker = FSelectClient->ViewModel();
    connect(picker, &TViewModelSelectClient::PickerShown, this, [this] {
        // As large as the window allows, up to the list's full width.
        const QSize room = lytView()->size() - QSize(48, 48);
        // The minimum is applied last and so wins over the available room. A host of 900 x 500
        // leaves 852 x 452, which is used as it is; 1400 x 800 gives the full 1000 x 600; 500 x
        // 300 leaves 452 x 252, which is raised to 480 x 320.
        FSelectClient->resize(QSize(1000, 600).boundedTo(room).expandedTo(QSize(480, 320)));
        FSelectClientLayer->ShowLayer();
    });
    connect(picker, &TViewModelSelectClient::PickerHidden, this, [this] { FSelectClientLayer->HideLayer(); });
    connect(picker, &TViewModelSelectClient::InfoRequested, this, [this](const QString& aText) { ShowInfo(aText); });
    connect(picker, &TViewModelSelectClient::OpenRequested, this, [this](TDBObject* aRecord) {
        // OpenEntity may return no request, and then no screen opens.
        if (std::optional<TScreenRequest> r = TShellOpeners::OpenEntity(aRecord, false)) OpenScreen(*r);
    });
    FSelectClient->frmCustomSearch()->SetShowError([this](const QString& aTitle, const QString& aText) {
        // ShowInfo takes only the text, so the title is set afterwards on the dialog itself.
        // ShowLargeInfo keeps the same order.
        ShowInfo(aText);
        InfoDialog()->SetTitle(aTitle);
    });
}

// Const for callers, yet the first call builds the layer and writes members through the
// const_cast. The window object itself must therefore never be declared const.
TFrameSelectClient* TViewMainR7XOffice::SelectClient() const {
    const_cast<TViewMainR7XOffice*>(this)->BuildSelectClientLayer();
    return FSelectClient;
}

TFrameHelpDesk* TViewMainR7XOffice::HelpDesk() const {
    const_cast<TViewMainR7XOffice*>(this)->BuildHelpDeskLayer();
    return FHelpDesk;
}

// --------------------------------------------------------------------------- searches

void TViewMainR7XOffice::RunClientSearch(const QString& aText, int aColumnId) {
    EnsureWorkspaceBuilt();
    // SelectClient() creates the picker if this is the first search. Nothing is shown from here;
    // the layer appears when the view model emits PickerShown.
    SelectClient()->Search(aText, aColumnId);
}

// A layer that was never built counts as not shown, and asking does not build it. isHidden() reads
// the layer's own state, so the answer does not depend on the main window being visible.
bool TViewMainR7XOffice::IsSelectClientShown() const { return FSelectClientLayer && !FSelectClientLayer->isHidden(); }

void TViewMainR7XOffice::SetSearchControlsVisible(bool aVisible) {
    EnsureWorkspaceBuilt();
    FSearchControlsVisible = aVisible;
    FTopBar->SetClientSearchVisible(aVisible);
}

// The widget and its card callback are set together, so that a card number reaches the search now
// in the popup. With an empty callback, card searches are ignored.
void TViewMainR7XOffice::SetQuickEntitySearch(QWidget* aSearch, std::function<void(const QString&)> aSearchByCard) {
    EnsureWorkspaceBuilt();
    FTopBar->SetQuickEntitySearch(aSearch);
    FSearchByCard = std::move(aSearchByCard);
}

void TViewMainR7XOffice::SearchEntity(TDBObject* aEntity) {
    EnsureWorkspaceBuilt();
    // A null pointer or a record that is not a TEntity ends here, before the popup is closed, so
    // the user can go on searching.
    if (!dynamic_cast<TEntity*>(aEntity)) return;
    FTopBar->CloseQuickEntitySearch();
    StartCursor();
    // An open editor of the member is selected; anything else opens its editor.
    if (std::optional<TScreenRequest> r = TShellOpeners::OpenEntity(aEntity, true)) OpenScreen(*r);
    StopCursor();
}

void TViewMainR7XOffice::CancelSearchEntity() {
    EnsureWorkspaceBuilt();
    FTopBar->CloseQuickEntitySearch();
}

void TViewMainR7XOffice::btnCalendarClick() {
    EnsureWorkspaceBuilt();
    // The session is read at each click, so the agenda belongs to whoever is signed in at that
    // moment.
    auto& session = TSysConnection::GetInstance();
    OpenScreen(TShellOpeners::Calendar(
        TShellOpeners::CurrentWeekAgenda(MenuContext(), session.EntityId(), session.Name(), session.EntityTypeId()), false));
}

void TViewMainR7XOffice::btnTaskXClick() {
    EnsureWorkspaceBuilt();
    auto& session = TSysConnection::GetInstance();
    // Tasks open through the same Calendar opener as the agenda; only the request passed to it
    // differs.
    OpenScreen(TShellOpeners::Calendar(
        TShellOpeners::StaffTasks(MenuContext(), session.EntityId(), session.Name(), session.EntityTypeId()), false));
}

void TViewMainR7XOffice::btnKWZClick() {
    EnsureWorkspaceBuilt();
    FAccessProgram->Start(TShellAccessProgram::CurrentLaunch());
}

// --------------------------------------------------------------------------- help desk

void TViewMainR7XOffice::btnHelpDeskClick() {
    EnsureWorkspaceBuilt();
    FTopBar->pppHelp()->Close();
    // HelpDesk() must come before the next line, because it also creates FHelpDeskLayer on first
    // use.
    HelpDesk()->RefreshFrame();
    FHelpDeskLayer->ShowLayer();
}

void TViewMainR7XOffice::HideHelpDesk() {
    if (FHelpDeskLayer) FHelpDeskLayer->HideLayer();
}

bool TViewMainR7XOffice::IsHelpDeskShown() const { return FHelpDeskLayer && !FHelpDeskLayer->isHidden(); }

void TViewMainR7XOffice::ShowLargeInfo(const QString& aTitle, const QString& aText) {
    EnsureWorkspaceBuilt();
    ShowInfo(aText);
    InfoDialog()->SetTitle(aTitle);
}

// --------------------------------------------------------------------------- rating

void TViewMainR7XOffice::RatingTimerTimer() {
    EnsureWorkspaceBuilt();
    FRatingTimer->stop();  // once per sign-in
    // The timer is already stopped here, so a prompt skipped because the login is showing is not
    // tried again until something restarts the timer.
    if (!TSysVarSettingsVantor::GetInstance().ShouldShowRating() || IsLoginShown()) return;
    // Recorded before the frame opens, so the prompt counts as asked whatever the user then
    // answers.
    TSysVarSettingsVantor::GetInstance().MarkRatingAsked();
    ShowRatingFrame();
}

void TViewMainR7XOffice::ShowRatingFrame() {
    EnsureWorkspaceBuilt();
    // Any earlier frame is removed first, so at most one exists. Deleting null is harmless, and
    // the QPointer clears itself when its frame dies.
    delete FRating.data();
    FRating = new TFrameRating(FRatingLayer);
    FRating->setFixedSize(400, 230);
    FRatingLayer->SetContent(FRating);
    FRating->OnNotNow = [this] {
        FRatingLayer->HideLayer();
        // Freed once its own click is done.
        if (FRating) FRating->deleteLater();
    };
    FRating->OnRatingSelected = [this](int aValue) {
        FRatingLayer->HideLayer();
        if (FRating) FRating->deleteLater();
        // The next step waits for the event loop, so this callback has returned before another
        // frame is built. The value is copied because the rating frame may be gone by then, and
        // passing this as context drops the call if the window is destroyed.
        QTimer::singleShot(0, this, [this, aValue] {
            // The value picks one of two ways: the review page, which ends the rating, or the
            // reason frame, which asks for more.
            if (TFrameRating::ShouldRedirectToReview(aValue)) {
                TSysVarSettingsVantor::GetInstance().MarkRatingDone();
                if (OpenUrl) OpenUrl(ReviewPageUrl);
                return;
            }
            ShowReasonFrame(aValue);
        });
    };
    FRatingLayer->ShowLayer();
}

void TViewMainR7XOffice::ShowReasonFrame(int aValue) {
    EnsureWorkspaceBuilt();
    delete FReasonRating.data();
    FReasonRating = new TFrameReasonRating(FReasonRatingLayer);
    FReasonRating->setFixedSize(400, 500);
    FReasonRating->SetRatingValue(aValue);
    FReasonRatingLayer->SetContent(FReasonRating);
    FReasonRating->OnCancel = [this] {
        FReasonRatingLayer->HideLayer();
        if (FReasonRating) FReasonRating->deleteLater();
        // Cancelling the reason leads back to a fresh rating frame instead of ending the prompt.
        // It is deferred for the same reason as the step after a rating.
        QTimer::singleShot(0, this, [this] { ShowRatingFrame(); });
    };
    FReasonRating->OnReasonSent = [this](const QString& aMessage, bool aSuccess) {
        FReasonRatingLayer->HideLayer();
        if (FReasonRating) FReasonRating->deleteLater();
        // Only a successful send marks the rating as done. The layer closes and the message is
        // shown in both cases.
        if (aSuccess) TSysVarSettingsVantor::GetInstance().MarkRatingDone();
        ShowInfo(aMessage);
    };
    FReasonRatingLayer->ShowLayer();
}

bool TViewMainR7XOffice::IsRatingShown() const {
    EnsureWorkspaceBuilt();
    return !FRatingLayer->isHidden();
}

bool TViewMainR7XOffice::IsReasonRatingShown() const {
    EnsureWorkspaceBuilt();
    return !FReasonRatingLayer->isHidden();
}

// Null before the first prompt and again once the frame has been freed, so callers must test it.
// The same holds for ReasonRatingFrame.
TFrameRating* TViewMainR7XOffice::RatingFrame() const { return FRating.data(); }

TFrameReasonRating* TViewMainR7XOffice::ReasonRatingFrame() const { return FReasonRating.data(); }
