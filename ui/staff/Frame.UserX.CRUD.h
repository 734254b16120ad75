#pragma once
// The login-users panel of a person editor: the person's logins, one row
// each, "Adicionar utilizador", and the popups of the rows' actions (the
// e-mail of a new login, the questions before sending the credentials again
// and before deleting, the login's permissions). The host runs the person's
// read in its own jobs (LoadDataWork, SaveForNewUserWork); the rows are
// rebuilt on the GUI thread.

#include "Decor.h"
#include "Frame.h"
#include "Ui.Widgets.h"
#include "ViewModel.UserX.CRUD.h"

#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TEntity;
class TFrameDeniedClubUI;
class TFrameDeniedRoleUI;
class TFrameUserX;
class TOverlayPopup;
class TUserX;

class TFrameUserXCRUD : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Credenciais de acesso às aplicações");
    static inline const QString Scheduled = QStringLiteral("Agendado envio de email com as credenciais de acesso.");
    static inline const QString Sent = QStringLiteral("Enviado com sucesso!");
    static inline const QString Copied = QStringLiteral("Permissões copiadas");
    static inline const QString Pasted = QStringLiteral("Permissões alteradas");
    static inline const QString PermissionsSaved = QStringLiteral("Permissões gravadas com sucesso");

    // aPopupHost: the control the popups open centred over (the host
    // editor; the panel itself when none).
    TFrameUserXCRUD(QWidget* aParent, iObserver* aObserver, QWidget* aPopupHost = nullptr);
    ~TFrameUserXCRUD() override;

    // --- what hosts call ---------------------------------------------------
    // The person shown (not owned); a saved person's list comes from LoadDataWork.
    void LoadData(TEntity* aEntity);
    // Work for the host's job (made on the GUI thread): reads the person's
    // logins on the worker; what it returns shows them on the GUI thread and
    // gives the text to show ("" none).
    using TShow = std::function<QString()>;
    using TWork = std::function<TShow(qint32 aEntityId)>;
    TWork LoadDataWork();
    // After a new person's first save: saves the pending logins for its id, then reads them.
    TWork SaveForNewUserWork();
    void RefreshFrame();
    void SetEntity(TEntity* aEntity);
    void AutoHideDialog() override;
    // iObserver: passed on to the host's observer.
    void Update(TStateObj aStateObj) override;

    TViewModelUserXCRUD* ViewModel() const { return FVMUserXCRUD; }
    QList<TFrameUserX*> Rows() const;

    // --- the actions --------------------------------------------------------
    void btnAddUserXClick();
    void btnConfirmClick();
    void RowPermissionClick(TUserX* aUserX);
    void RowDeleteClick(TUserX* aUserX);
    void RowResendClick(TUserX* aUserX);
    void RowShowClick(TUserX* aUserX);
    void htmlCopyAnchorClick();
    void htmlPasteAnchorClick();
    void btnConfirmPermissionClick();

    QLabel* const lblCaption;
    QPushButton* const btnAddUserX;
    TOverlayPopup* pppUserX() const { return FUserXPopup; }
    QLineEdit* edUserEmail() const { return FUserEmail; }
    QPushButton* btnConfirm() const { return FConfirm; }
    QToolButton* btnCancel() const { return FCancel; }
    TOverlayPopup* pppPermission() const { return FPermissionPopup; }
    QTabWidget* tcPermissions() const { return FPermissionTabs; }
    TFrameDeniedRoleUI* ffrmDeniedRoleUI() const { return FDeniedRoleUI; }
    TFrameDeniedClubUI* ffrmDeniedClubUI() const { return FDeniedClubUI; }
    QLabel* htmlCopy() const { return FCopy; }
    QLabel* htmlPaste() const { return FPaste; }
    QPushButton* btnConfirmPermission() const { return FConfirmPermission; }
    QToolButton* btnClosePermission() const { return FClosePermission; }

private:
    void BuildUserXPopup(QWidget* aHost);
    void BuildPermissionPopup(QWidget* aHost);
    // The outcome of an action as the user reads it; aDone: the success's notice.
    void ShowOutcome(const TViewModelUserXCRUD::TOutcome& aOutcome, const QString& aDone);
    // The outcome of the save of the login aUserXId as read (0: a new one):
    // a stale refusal reads the person's logins again.
    void ShowSaveOutcome(const TViewModelUserXCRUD::TOutcome& aOutcome, const QString& aDone, qint64 aUserXId);
    void ReadAgain();
    bool PassesTests();
    void tcPermissionsChange();

    TViewModelUserXCRUD* FVMUserXCRUD;
    iObserver* FObserver = nullptr;
    QVBoxLayout* FList = nullptr;
    QWidget* FListHost = nullptr;
    // On the popup host (the editor, when given): it may destroy them first.
    QPointer<TOverlayPopup> FUserXPopup;
    QLineEdit* FUserEmail = nullptr;
    QPushButton* FConfirm = nullptr;
    QToolButton* FCancel = nullptr;
    QPointer<TOverlayPopup> FPermissionPopup;
    QTabWidget* FPermissionTabs = nullptr;
    TFrameDeniedRoleUI* FDeniedRoleUI = nullptr;
    TFrameDeniedClubUI* FDeniedClubUI = nullptr;
    QLabel* FCopy = nullptr;
    QLabel* FPaste = nullptr;
    QPushButton* FConfirmPermission = nullptr;
    QToolButton* FClosePermission = nullptr;
};
