#pragma once
// The program's one main window: the top bar, the side menu, the tabbed
// workspace in which every screen opens, and the layers over them (login,
// information, close-tab and end-session confirmations, the update
// assistant). It opens the screens (permission, reuse of open tabs, the
// container, the factory's frame), broadcasts the refresh after a record
// changed, locks after a time without input, and changes club and ends the
// session through the login layer.

#include "Screen.Open.h"
#include "View.h"
#include "iView.Refresh.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QBoxLayout;
class QGraphicsBlurEffect;
class QLabel;
class QStackedWidget;
class QTimer;
class QToolButton;
class TColorButton;
class TFrameHelpDesk;
class TFrameLoginV2;
class TFrameRating;
class TFrameSelectClient;
class TFrameReasonRating;
class TShellAccessProgram;
class TShellTopBar;
class TFrameMyDialog;
class TFrameUpdateAssistant;
class TScreenContainer;
class TfrMultiView;
class TShellLayer;
class TShellSignIn;
class TShellWorkspace;
class TSideMenu;
struct TCallbackSink;
struct TDashboardCenterCallbacks;
struct TListRefresh;
struct TSalesCallbacks;
struct TMenuContext;
struct TDetailMember;
struct TOpenerResult;

class TViewMainR7XOffice : public TfrView,
                           public iScreenOpener,
                           public iDestroyFrame,
                           public iRefreshArchiveSearch,
                           public iRefreshArchGrpSearch,
                           public iAutoHideDialog,
                           public iRefreshProspec,
                           public iRefreshTagSearch,
                           public iRefreshGenericSearch,
                           public iCloseApplication,
                           public iRefreshClubId,
                           public iSearchEntity,
                           public iCancelSearchEntity {
    Q_OBJECT
public:
    static inline const QString NoPermissionText = QStringLiteral("Utilizador sem permissões para esta operação.");
    // The question before edits are dropped, naming the tabs that hold them.
    static QString LostChangesText(const QStringList& aTabs);

    explicit TViewMainR7XOffice(QWidget* aParent = nullptr);
    ~TViewMainR7XOffice() override;

    // What lies behind the login layer (header, side menu, tabs, menus, the
    // other layers) is built right after the window's first paint, so that
    // the login layer paints sooner; anything that needs those parts before
    // then builds them at once through this. Every method and part getter of
    // the window calls it.
    void EnsureWorkspaceBuilt() const;
    bool IsWorkspaceBuilt() const { return FWorkspaceBuilt; }

    // --- opening screens --------------------------------------------------
    TfrFrame* OpenScreen(const TScreenRequest& aRequest) override;
    void OpenRecord(TDBObject* aRecord, bool aInsertAfterActive) override;
    void ShowInfo(const QString& aText) override;
    void HideInfo();
    // A failed opening: the mapped text in the information layer, titled "Erro".
    void ShowError(const QString& aText);
    // A side-menu entry or shortcut chosen (its name in TShellMenu).
    void MenuEntryClick(const QString& aName);
    // The reuse rules; the frame of the tab selected, or nullptr.
    TfrFrame* SelectOpenTab(const TScreenRequest& aRequest);
    TfrFrame* SelectOpenTabWithParams(const TScreenRequest& aRequest);
    // An open tab of the same screen, whatever its kind (one tab per kind on).
    TfrFrame* SelectOpenScreen(const TScreenRequest& aRequest);
    // An opener's answer: its screen opened, or its text shown.
    TfrFrame* Open(const TOpenerResult& aResult);
    // The member editor's detail of one kind, for a member and a period.
    void OpenMemberDashboardDetail(const TDetailMember& aMember, const TDateTime& aPeriodStart, const TDateTime& aPeriodEnd,
                                   int aOpenType);
    // One list of the dashboards' "Diversos" tab.
    void OpenOtherDashboard(int aIndex);
    // What the counter sale and the dashboard centre are handed to open other
    // screens (made once; every screen's host carries them).
    std::shared_ptr<const TSalesCallbacks> SalesCallbacks();
    std::shared_ptr<const TDashboardCenterCallbacks> DashboardCenterCallbacks();
    // A sale for a member: with aSelect the tab of that member's open editor
    // is selected after this event (the editor reloads on the sale's
    // announcement, as every screen that shows its records).
    void RefreshCustomer(qint64 aMemberId, bool aSelect);
    // What a screen's frame shortcut does with a record: its own dispatcher
    // where it has one, else the record's editor.
    std::function<void(TDBObject*)> FrameShortcutFor(const QString& aScreen);
    void SetScreenCaption(const QString& aCaption, QWidget* aContainer);
    void DestroyFrame(QWidget* aContainer) override;

    // --- closing tabs ------------------------------------------------------
    // The close button of a tab: refused while it loads, asks when it holds changes.
    void BeforeClosePage(int aIndex);
    void ConfirmCloseTab();
    void CancelCloseTab();
    int PageControlIndexForClose() const;

    // --- refresh broadcast --------------------------------------------------
    void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                              TSearchUpdateType aSearchUpdateType) override;
    void RefreshProspec(int aProspecId) override;
    void RefreshTagSearch() override;
    void RefreshArchiveSearch() override;
    void RefreshArchGrpSearch() override;

    // --- login layer, idle lock, club, session ----------------------------
    void ShowLoginForm(int aOpenOption, bool aLockGymId);
    bool IsLoginShown() const;
    void CloseLogin();
    void DestroyMainTabs();
    void RefreshClubColorAndPhoto(const QString& aColor, const QByteArray& aPhoto);
    void ApplyClubColorAndPhoto(const QString& aColor, const QByteArray& aPhoto);
    void ShowWarningMessage(const QString& aColor, const QString& aHtml);
    // The user menu's entries; the end-session popup with tag 0 (end the
    // session) or 1 (change club).
    void ChangePasswordClick();
    void ChangeClubClick();
    void EndSessionClick();
    void ConfirmEndSession();
    void CancelEndSession();
    bool IsEndSessionShown() const;
    int EndSessionTag() const { return FEndSessionTag; }
    // One tick of the idle timer; whole minutes since the last input.
    void IdleTimerTimer();
    int InactivityTime() const;
    // Input seen now (the application's events call it).
    void NoteUserInput();
    QTimer* IdleTimer() const { return FIdleTimer; }
    QTimer* RatingTimer() const { return FRatingTimer; }

    // --- update --------------------------------------------------------------
    void NewVersionAvailable();
    void NewVersionClick();
    bool IsUpdateAssistantShown() const;
    TFrameUpdateAssistant* UpdateAssistant() const;

    // --- top bar: searches, help, agenda, tasks, access program -----------------
    TShellTopBar* TopBar() const;
    // The client search: a single match opens, none is said, several show
    // the select-client layer.
    void RunClientSearch(const QString& aText, int aColumnId);
    // Built on first use (it is never seen before a search).
    TFrameSelectClient* SelectClient() const;
    bool IsSelectClientShown() const;
    // The quick entity search (built by the members area): its widget goes
    // into the top bar's popup, aSearchByCard takes a swiped card's number.
    // It hands the entity chosen to SearchEntity.
    void SetQuickEntitySearch(QWidget* aSearch, std::function<void(const QString& aCardNumber)> aSearchByCard);
    void SearchEntity(TDBObject* aEntity) override;
    void CancelSearchEntity() override;
    void btnCalendarClick();
    void btnTaskXClick();
    void btnKWZClick();
    TShellAccessProgram* AccessProgram() const;
    // The help desk over the window.
    void btnHelpDeskClick();
    void HideHelpDesk();
    bool IsHelpDeskShown() const;
    // Built on first use.
    TFrameHelpDesk* HelpDesk() const;
    // The large notice ("Obrigado pela mensagem.").
    void ShowLargeInfo(const QString& aTitle, const QString& aText);
    // The rating prompt.
    void RatingTimerTimer();
    void ShowRatingFrame();
    void ShowReasonFrame(int aValue);
    bool IsRatingShown() const;
    bool IsReasonRatingShown() const;
    TFrameRating* RatingFrame() const;
    TFrameReasonRating* ReasonRatingFrame() const;
    // Where a high rating leads; tests replace the opener.
    static inline const QString ReviewPageUrl = QStringLiteral("https://www.vantor.pt/avaliar");
    std::function<bool(const QString&)> OpenUrl;

    // --- the rest of the window's interfaces ----------------------------------
    void AutoHideDialog() override;
    void CloseApplication() override;
    void RefreshClubId() override;

    // --- state and parts, for the tests and the gallery -----------------------
    TShellWorkspace* Workspace() const;
    TSideMenu* SideMenu() const;
    TFrameLoginV2* LoginFrame() const { return FLogin; }
    TFrameMyDialog* InfoDialog() const;
    bool IsInfoShown() const;
    bool IsCloseTabConfirmationShown() const;
    TFrameMyDialog* CloseTabDialog() const;
    TFrameMyDialog* EndSessionDialog() const;
    bool IsBlurred() const;
    bool IsClubPhotoShown() const;
    QLabel* lblConnection() const;
    QLabel* lblClub() const;
    QLabel* lblStaffName() const;
    QLabel* lblWarning() const;
    QToolButton* btnLogout() const;
    QToolButton* btnNewMenu() const;
    QToolButton* btnNewVersion() const;
    QWidget* UserMenu() const;
    QWidget* ShortcutMenu() const;
    // The shortcut entries shown now, in menu order.
    QStringList VisibleShortcuts() const;
    bool SearchControlsVisible() const;
    bool StaffPhotoTinted() const;
    int ClubIdForFilter() const { return FClubIdForFilter; }
    QString ClubNameForFilter() const { return FClubNameForFilter; }
    QList<TfrMultiView*> ScreenWindows() const;
    // The container a separate window holds.
    static TScreenContainer* ContainerOf(TfrMultiView* aWindow);
    // The frame in the active tab.
    TfrFrame* ActiveFrame() const;
    // "Ligação: <host or CLOUD>\<account>".
    static QString ConnectionText();

protected:
    void showEvent(QShowEvent* aEvent) override;
    void closeEvent(QCloseEvent* aEvent) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void BuildWorkspace();
    void ReleaseLoginTasks();
    // The settings the header and the side menu show (the window's first show).
    void ApplyHeaderSettings();
    void BuildHeader(QWidget* aParent);
    void BuildLayers();
    void BuildTopBar(QBoxLayout* aRow);
    void BuildSupportLayers();
    // The help desk's and the client picker's layers, made the first time
    // they are wanted: the start's first paint does not wait for them.
    void BuildHelpDeskLayer();
    void BuildSelectClientLayer();
    void FormShow();
    void ApplyColors();
    TMenuContext MenuContext() const;
    // Where the callbacks handed to screens open what they open.
    TCallbackSink CallbackSink();
    TScreenContainer* NewScreenContainer(const QString& aCaption, int aKind, bool aInsertAfterActive, bool aProcessMessages);
    void ShowScreenWindow(TScreenContainer* aContainer);
    void ReopenFrame(TScreenContainer* aContainer, const TScreenRequest& aRequest);
    QList<TScreenContainer*> AllContainers() const;
    bool AnyUnsavedChanges() const;
    // The captions of the tabs with unsaved edits, in the bar's order.
    QStringList TabsWithUnsavedChanges() const;
    void RemoveAllTabs();
    void UpdateClubPhoto();
    void ShowStaff(const QString& aName, const QImage& aPhoto);
    void ShowShortcuts(const QString& aEntityClass);
    void ToggleUserMenu();
    void ToggleShortcutMenu();
    void EndSession(int aTag);
    void FinishCloseLogin();
    void SetNavigationEnabled(bool aEnabled);
    // The client search and the entity search, shown with permission 50 only.
    void SetSearchControlsVisible(bool aVisible);

    int FClubIdForFilter = 1;
    QString FClubNameForFilter;
    QPointer<TScreenContainer> FContainerForClose;
    int FEndSessionTag = 0;
    bool FShown = false;
    bool FWorkspaceBuilt = false;
    bool FWorkspaceQueued = false;
    // The login layer's first server calls wait for the window's first paint.
    bool FLoginTasksHeld = false;
    bool FSearchControlsVisible = false;
    bool FStaffPhotoTinted = true;
    bool FClubPhotoLoaded = false;
    // The login whose screens the tabs hold (-1: none, before the first
    // sign-in and once they closed): whichever way the login layer was shown,
    // another login closing it closes them first.
    qint64 FTabsUserXId = -1;
    TDateTime FLastInput;

    TShellSignIn* FSignIn;
    QWidget* FMain;  // pnlMain: what the login layer blurs
    QGraphicsBlurEffect* FBlur;
    TSideMenu* FSideMenu = nullptr;
    QStackedWidget* FWorkspaceStack = nullptr;
    QLabel* FClubPhoto = nullptr;
    TShellWorkspace* FWorkspace = nullptr;
    QLabel* FWarning = nullptr;
    QLabel* FConnection = nullptr;
    QLabel* FClubLabel = nullptr;
    QLabel* FStaffName = nullptr;
    QLabel* FStaffPhoto = nullptr;
    QToolButton* FUserButton = nullptr;
    QToolButton* FShortcutButton = nullptr;
    QToolButton* FNewVersionButton = nullptr;
    QWidget* FUserMenu = nullptr;
    QWidget* FShortcutMenu = nullptr;
    QList<QPair<QString, QWidget*>> FShortcutItems;
    TShellLayer* FLoginLayer;
    TShellLayer* FInfoLayer = nullptr;
    TShellLayer* FCloseTabLayer = nullptr;
    TShellLayer* FEndSessionLayer = nullptr;
    TShellLayer* FUpdateLayer = nullptr;
    TFrameLoginV2* FLogin = nullptr;
    TFrameMyDialog* FInfoDialog = nullptr;
    TFrameMyDialog* FCloseTabDialog = nullptr;
    TFrameMyDialog* FEndSessionDialog = nullptr;
    TFrameUpdateAssistant* FUpdateAssistant = nullptr;
    QTimer* FIdleTimer;
    QTimer* FRatingTimer;
    QList<QPointer<TfrMultiView>> FWindows;
    TShellTopBar* FTopBar = nullptr;
    TShellLayer* FSelectClientLayer = nullptr;
    TFrameSelectClient* FSelectClient = nullptr;
    std::function<void(const QString&)> FSearchByCard;
    TShellAccessProgram* FAccessProgram = nullptr;
    TShellLayer* FHelpDeskLayer = nullptr;
    TFrameHelpDesk* FHelpDesk = nullptr;
    TShellLayer* FRatingLayer = nullptr;
    TShellLayer* FReasonRatingLayer = nullptr;
    QPointer<TFrameRating> FRating;
    QPointer<TFrameReasonRating> FReasonRating;
    std::shared_ptr<const TSalesCallbacks> FSalesCallbacks;
    std::shared_ptr<const TDashboardCenterCallbacks> FDashboardCenterCallbacks;
};
