#pragma once
// The login users of one person (the host's object, never owned): the list,
// the login being worked on, the permission tests and every server call.
// The person's own read runs in the host's jobs (ReadUserX on the worker,
// ShowUserX on the GUI thread); the panel's actions run on this view
// model's task runner.

#include "Decor.h"
#include "Record.RefusedSave.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TDBClientUserX;
class TEntity;
class TUserX;
template <typename T>
class TDBList;

class TViewModelUserXCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    // The kinds of person the panel tells apart (the save method, the edit
    // permission, the role defaults, "Permissões" shown or not).
    enum class TPersonKind { None, Trainer, Manager, Nutrio, Staff, Member, SaleMan, Enterpr };

    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    static inline const QString NoRolePermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString EmailTaken = QStringLiteral("Este eMail já foi registado.");
    static inline const QString LoginUsed = QStringLiteral("Estas credenciais já foram utilizadas, não é possível eliminar.");
    static inline const QString ManagersOnly = QStringLiteral("Funcionalidade disponível apenas para gerentes.");
    // Only permission 401 ("Adicionar/Editar Gerentes") denied: what a
    // non-manager's login keeps when every box is ticked.
    static inline const QString OnlyManagersDenied = QStringLiteral("#401;");
    static constexpr int MaxEmailLength = 128;

    explicit TViewModelUserXCRUD(QObject* aParent = nullptr);
    ~TViewModelUserXCRUD() override;

    static TPersonKind KindOf(const TEntity* aEntity);
    // The edit permission of a kind (0: none).
    static quint16 EditPermissionOf(TPersonKind aKind);
    static bool ShowsPermissions(TPersonKind aKind);
    // The role's default list of denied screens (Staff, Member: unchanged, so null).
    static std::optional<QString> RoleDefault(const TEntity* aEntity);
    // The text of a refused save and of a refused delete.
    static QString SaveErrorText(const QString& aMessageX);
    static QString DeleteErrorText(const QString& aMessageX);
    // "Guardar" of the permissions: the list to keep for a person's kind.
    static QString DeniedRolesToSave(TPersonKind aKind, const QString& aTokens);
    // The text a user reads of a refusal ("" when none was given).
    static QString ShownRefusal(const QString& aText) { return RefusedSave::TextOf(aText); }

    TEntity* Entity() const { return FEntity; }
    TPersonKind Kind() const { return KindOf(FEntity); }
    void Init(iObserver* aObserver) { FObserver = aObserver; }
    // The person; its list is read by the host's job (ReadUserX).
    void SetUserXList(TEntity* aEntity) { FEntity = aEntity; }
    // A new object of the same person (after the host saved it); nothing when none is held.
    void SetEntity(TEntity* aEntity);

    // The two tests of "Adicionar utilizador", "Eliminar" and "Reenviar",
    // the club test first: the refusal text, empty when allowed.
    QString CheckPermissions() const;
    // The test of "Permissões": the refusal text, empty for a manager.
    static QString CheckPermissionsPopup();

    // --- the list ------------------------------------------------------------
    struct TLoaded {
        std::shared_ptr<TDBClientUserX> Client;
        std::shared_ptr<TDBList<TUserX>> List;
        QString Error;  // the save of pending logins that failed
    };
    // Worker: the logins of a saved person (0: none).
    static TLoaded ReadUserX(qint32 aEntityId);
    // GUI thread: shows what was read (the previous list goes).
    void ShowUserX(TLoaded&& aLoaded);
    const QList<TUserX*>& UserXList() const { return FUserXList; }
    bool HasList() const { return FHasList; }
    static bool IsPending(const TUserX* aUserX);

    // --- the login being worked on ---------------------------------------
    TUserX* UserX() const { return FUserX; }
    // Takes the login and fills an empty DeniedRolesUI with its role's default.
    void SetUserX(TUserX* aUserX);
    void AddNewUserX();
    // A new login of the e-mail; on an unsaved person it joins the list.
    void AddNewUserXToList(const QString& aEmail);

    // How an action ended: done, refused by the server (Text: why, maybe
    // empty) or failed (Text: the exception's mapped text).
    struct TOutcome {
        bool Success = false;
        bool Failed = false;
        QString Text;
    };
    using TDone = std::function<void(const TOutcome&)>;
    // Saves UserX with aEmail (the save of the person's kind), reloads it
    // and updates the list.
    void SaveUserX(const QString& aEmail, TDone aDone);
    // Deletes UserX (a pending one leaves the list without a server call).
    void Delete(TDone aDone);
    void SendEmailWhithPassword(qint32 aUserId, TDone aDone);
    // Reads the person's logins again (the list held goes when they come).
    void ReadAgain(TDone aDone);

    // The pending logins for a now saved person (worker part of the host's
    // job: nothing here is touched; what to save is copied now).
    struct TPending {
        QString Email;
        std::optional<QString> DeniedRolesUI, DeniedClubsUI;
    };
    QList<TPending> PendingUserX() const;
    // Worker: saves aPending for aEntityId, stops at the first refusal, then reads the list.
    static TLoaded SaveUserXList(TPersonKind aKind, qint32 aEntityId, const QList<TPending>& aPending);

    // iObserver: does nothing.
    void Update(TStateObj) override {}

private:
    TUserX* NewUserX(const QString& aEmail);
    TEntity* FEntity = nullptr;
    iObserver* FObserver = nullptr;
    std::shared_ptr<TDBClientUserX> FDBClientUserX;
    std::shared_ptr<TDBList<TUserX>> FServerList;
    QList<TUserX*> FUserXList;
    bool FHasList = false;
    TUserX* FUserX = nullptr;
    // Logins reloaded after a save, kept with the clients that read them.
    QList<std::shared_ptr<TDBClientUserX>> FReloads;
};
