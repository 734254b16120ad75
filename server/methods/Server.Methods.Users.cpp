// The login users: their own calls (password change, recovery by PIN,
// credential checks) and the staff's (credentials sent again, removal).

#include "DB.JsonSerializer.h"
#include "Server.AreaKit.h"
#include "DB.Schema.Classes.h"
#include "Server.Generic.h"
#include "Server.Logins.h"
#include "Server.Mail.h"
#include "Server.Messaging.h"
#include "Server.Methods.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.PasswordRule.h"
#include "SysEncryptation.h"
#include "SysMisc.h"
#include "Sys.VarPermissions.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace {

QByteArray UserByEntity(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(c.Store.LoadAll(Meta("TUserX"), arena, QStringLiteral("\"EntityId\" = ?"), {c.Arg(0).Int}));
}

QByteArray UserByEmail(TCallContext& c) {
    const QList<qint64> keys = c.Store.Keys(Meta("TUserX"), QStringLiteral("lower(\"UserEmail\") = ?"), {FoldedLoginEmail(c.Arg(0).Text)});
    TObjectArena arena;
    return JsonOf(keys.isEmpty() ? nullptr : c.Store.Load(Meta("TUserX"), keys.first(), arena));
}

QByteArray UserManagersAndStaff(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> out;
    for (TDBObject* u : c.Store.LoadAll(Meta("TUserX"), arena, c.Arg(1).Bool ? QString() : QStringLiteral("\"Disabled\" = 0"))) {
        const TDBObject* e = u->ClassMeta().FindField("FEntityId")->Link(u).Peek();
        if (e && IsStaffClass(e->ClassMeta())) out.append(u);
    }
    return JsonOfList(out);
}

// Who acts on a login (removes it, sends it credentials) holds everything it holds.
void RequireRightsOverLogin(TCallContext& c, const TUserRow& aUser) {
    const TClassMeta* party = PartyClass(c.Store, aUser.EntityId);
    if (party && party->InheritsFrom(QLatin1String("TMember"))) RequireScreen(c, kEditMembers);
    else RequireManager(c);
    if (const QString refusal = LoginRightsRefusal(c, aUser.Id, nullptr); !refusal.isEmpty())
        throw EServerReply(403, QStringLiteral("Acesso negado: %1").arg(refusal));
}

void SendMail(TCallContext& c, TAccountMail aKind, qint64 aUserX, const QString& aTo, const QString& aSubject, const QString& aBody,
              const QString& aSecret);

// ---------------------------------------------------------------- saves of one kind of person

// The kind each save method is for, and the role its logins get.
struct TUserXKind {
    const char* Method;
    const char* PartyClass;
    const char* Role;
};
constexpr TUserXKind kUserXKinds[] = {
    {"SaveUserXTrainer", "TTrainer", "trainer"}, {"SaveUserXManager", "TManager", "manager"},
    {"SaveUserXNutrio", "TNutrio", "nutrio"},    {"SaveUserXStaff", "TStaff", "staff"},
    {"SaveUserXMember", "TMember", "member"},    {"SaveUserXSaleMan", "TSaleMan", "saleman"},
};

const TUserXKind* UserXKindOf(const QByteArray& aMethod) {
    for (const TUserXKind& k : kUserXKinds)
        if (aMethod == k.Method) return &k;
    return nullptr;
}

// One address (as every e-mail field), with a dotted domain.
bool UserXEmailForm(const QString& aEmail) {
    static const QRegularExpression form(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return TSysMisc::IsSingleEmailAddress(aEmail) && form.match(aEmail).hasMatch();
}

QString UserXListText(const TFieldMeta& aField, const TDBObject* aObject) {
    return aField.NText(const_cast<TDBObject*>(aObject)).ValueOrDefault();
}

// Whether another login than aId has the e-mail, in any case, whoever asks
// (a login the caller may not read is still taken).
bool LoginEmailTaken(TCallContext& c, const QString& aEmail, qint64 aId) {
    TServerStore::TTrusted trusted(c.Store);
    const TUserRow same = UserRowByEmail(c.Store, aEmail);
    return same.Found && same.Id != aId;
}

// The lists as they are kept (a text read otherwise is refused).
void KeepListsCanonical(TDBObject* aLogin, const TFieldMeta& aRoles, const TFieldMeta& aClubs) {
    const auto keep = [aLogin](const TFieldMeta& aList, const QString& aWhat) {
        TNullable<QString>& value = aList.NText(aLogin);
        if (!value.IsNull()) value = CanonicalLoginList(value.ValueOrDefault(), aWhat);
    };
    keep(aRoles, QStringLiteral("ecrãs"));
    keep(aClubs, QStringLiteral("clubes"));
}

// A new password's digest, as every way of setting one keeps it: the
// password comes as typed (never a digest: the rule could not be asked).
QString PasswordDigest(const QString& aPassword) { return TSysEncryptation::MD5(aPassword).toUpper(); }

// A password the server chose for the login (its provisional one): changed
// at the next sign-in; the login's sessions end but the caller's, and its
// sign-in lock is lifted.
void SetPasswordToChange(TCallContext& c, const TUserRow& aUser, const QString& aPassword) {
    c.Store.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 1, \"RecVersion\" = MAX(?, \"RecVersion\" + 1) "
                               "WHERE \"Id\" = ?"),
                {PasswordDigest(aPassword), c.Store.Now().Ms(), aUser.Id})
        .finish();
    c.Service.EndSessionsOfUser(aUser.Id, c.Session ? c.Session->Id : QString());
    c.Service.Guesses().ClearSignIn(TGuessLimiter::LoginKey(aUser.Email));
}

// A provisional password for the login, held to the rule like any other
// (ten letters and digits, a digit among them), kept as its digest and
// e-mailed to the login's own address only; changed at the next sign-in.
void SendProvisionalPassword(TCallContext& c, const TUserRow& aUser) {
    static const char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString password;
    const auto has = [&password](bool (QChar::*aKind)() const) {
        return std::any_of(password.begin(), password.end(), [aKind](QChar ch) { return (ch.*aKind)(); });
    };
    while (!TSysPasswordRule::Refusal(password).isEmpty() || !has(&QChar::isDigit) || !has(&QChar::isLetter)) {
        password.clear();
        for (int i = 0; i < 10; ++i) password += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet) - 1)]);
    }
    SetPasswordToChange(c, aUser, password);
    SendMail(c, TAccountMail::Credentials, aUser.Id, aUser.Email, QStringLiteral("Credenciais de acesso"),
             QStringLiteral("Utilizador: %1\r\nSenha provisória: %2\r\nTerá de a alterar na próxima entrada.").arg(aUser.Email, password),
             password);
}

// The name a login shows (the sign-in's list of users of the computer, the
// lists of logins) when none was given: its person's, never a piece of its
// e-mail, which only the login itself and the managers may read.
QString PersonName(TServerStore& aStore, qint64 aEntityId) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {aEntityId});
    const QString name = q.next() ? q.value(0).toString().simplified() : QString();
    q.finish();
    return name.left(20).trimmed();
}

// One save for every kind of person: the login must belong to a person of
// the method's kind; its e-mail is trimmed and folded, and must look like
// one and be free in any case; a new login gets a provisional password by
// e-mail. Staff logins and
// every login's permissions are the manager's; staff who edit members save
// members' logins.
QByteArray UserSaveOfKind(TCallContext& c) {
    const TUserXKind* kind = UserXKindOf(c.Route.Method);
    if (!kind) throw EServerReply(501, QStringLiteral("Método desconhecido."));
    TDBJsonSerializer serializer(true);
    TDBObject* o = DecodeEntity(c.Arg(0), Meta("TUserX"), serializer);
    const TClassMeta& m = o->ClassMeta();
    const qint64 id = m.KeyField()->Int64(o);
    const bool manager = c.IsManager();
    const qint64 entityId = TServerStore::LinkKey(m.FindField("FEntityId")->Link(o));
    const TClassMeta* party = PartyClass(c.Store, entityId);
    // Staff who are no manager reach members' logins only (the access rule
    // keeps them from the other saves).
    if (!manager && (!party || !party->InheritsFrom(QLatin1String("TMember"))))
        throw EServerReply(403, QStringLiteral("Acesso negado: só pode gravar credenciais de sócios."));
    if (!manager && id) {
        const TUserRow storedRow = UserRowById(c.Store, id);
        if (storedRow.Found) RequireRightsOverLogin(c, storedRow);
    }
    if (!party || !party->InheritsFrom(QLatin1String(kind->PartyClass)))
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("A pessoa indicada não é do tipo deste utilizador."));

    const QString email = FoldedLoginEmail(m.FindField("FUserEmail")->Text(o));
    if (!UserXEmailForm(email)) return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O email indicado não é válido."));
    if (LoginEmailTaken(c, email, id)) return ResponseRecord(false, TSysCRUDOperation::PNone, id, TServerStore::EmailTakenText());

    const TFieldMeta& roles = *m.FindField("FDeniedRolesUI");
    const TFieldMeta& clubs = *m.FindField("FDeniedClubsUI");
    KeepListsCanonical(o, roles, clubs);
    TObjectArena arena;
    const TDBObject* stored = id ? c.Store.Load(Meta("TUserX"), id, arena) : nullptr;
    if (id && !stored) return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O utilizador não existe."));
    if (stored) {
        if (TServerStore::LinkKey(m.FindField("FEntityId")->Link(const_cast<TDBObject*>(stored))) != entityId)
            return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O utilizador pertence a outra pessoa."));
        // The login's own flags stay as stored: the panel never changes them.
        m.FindField("FDisabled")->Int32(o) = m.FindField("FDisabled")->Int32(const_cast<TDBObject*>(stored));
    }
    if (!manager) {
        const auto ids = [](const TFieldMeta& aList, const TDBObject* aLogin) { return TSysVarPermissions::DeniedIds(UserXListText(aList, aLogin)); };
        const bool changed = stored ? ids(roles, o) != ids(roles, stored) || ids(clubs, o) != ids(clubs, stored)
                                    : !UserXListText(roles, o).isEmpty();
        if (changed)
            return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("Só um gerente pode alterar as permissões."));
    }
    QString role = QLatin1String(kind->Role);
    if (role == QLatin1String("trainer")) {
        TObjectArena partyArena;
        const TDBObject* trainer = c.Store.Load(*party, entityId, partyArena);
        if (trainer && trainer->ClassMeta().FindField("FManager")->Int32(const_cast<TDBObject*>(trainer)) == 1) role = QStringLiteral("trainerman");
    }
    // Nobody lifts their own limits, and only who holds all the login holds
    // saves it: the write rule of every login asks it (LoginRightsRefusal).
    m.FindField("FUserEmail")->Text(o) = email;
    if (m.FindField("FUserName")->Text(o).trimmed().isEmpty()) m.FindField("FUserName")->Text(o) = PersonName(c.Store, entityId);
    m.FindField("FUserRole")->Text(o) = role;
    if (!stored) m.FindField("FChangePasswordNextLogin")->Int32(o) = 1;
    // A save never writes a password, whatever it was sent (the panel sends
    // none, and a digest of the client's choosing would pass no rule): a new
    // login gets the server's provisional one.
    const QByteArray answer = SaveAndAnswer(c, o);
    if (!stored) SendProvisionalPassword(c, UserRowById(c.Store, m.KeyField()->Int64(o)));
    return answer;
}

// Whether a password (its digest or itself) is the one stored.
bool PasswordMatches(const QString& aStored, const QString& aGiven) {
    return SameDigest(aStored, aGiven) || SameDigest(aStored, TSysEncryptation::MD5(aGiven));
}

QString SignInLockedText() {
    return QStringLiteral("Demasiadas tentativas falhadas. Tente novamente dentro de 15 minutos.");
}

// The signed-in user changes their own password. The new one is held to
// the rule before anything else (a refusal then counts no guess); the
// current password is a guess like a sign-in's: counted, slowed and locked
// the same way. The change ends the login's other sessions: whoever held
// the old password is out.
QByteArray UserChangePassword(TCallContext& c) {
    const qint64 id = c.Arg(0).Int;
    if (c.Session->UserXId != id)
        throw EServerReply(403, QStringLiteral("Acesso negado: só pode alterar a sua própria palavra-passe."));
    const QString fresh = c.Arg(2).Text;
    if (const QString refusal = TSysPasswordRule::Refusal(fresh); !refusal.isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, refusal);
    const TUserRow u = UserRowById(c.Store, id);
    TGuessLimiter& guesses = c.Service.Guesses();
    const TGuessLimiter::TSignInAttempt attempt = guesses.BeginSignIn(TGuessLimiter::LoginKey(u.Email), c.Source, c.Service.GuessClock());
    if (attempt.Refused) return ResponseRecord(false, TSysCRUDOperation::PNone, id, SignInLockedText());
    const bool right = PasswordMatches(u.Digest, c.Arg(1).Text);
    guesses.FinishSignIn(attempt, right, c.Service.GuessClock());
    c.Reply.DelayMs = attempt.DelayMs;
    if (!right) return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("Palavra-passe atual errada."));
    c.Store.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"ChangePasswordNextLogin\" = 0, \"RecVersion\" = MAX(?, \"RecVersion\" + 1) "
                               "WHERE \"Id\" = ?"),
                {PasswordDigest(fresh), c.Store.Now().Ms(), id})
        .finish();
    c.Service.EndSessionsOfUser(id, c.Session->Id);
    c.Service.PasswordChanged(c.Session->Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, id);
}

// ---------------------------------------------------------------- recovery by PIN, credentials by mail

constexpr qint64 kPinMinutes = 15;

QString RecoveryLockedText() {
    return QStringLiteral("Foram inseridos demasiados PINs errados. A recuperação da senha deste email está bloqueada durante uma hora.");
}

// The mail of the login's secret (a PIN, a password) from the club's template
// that carries it, else the plain text given. The secret reaches the mail
// only: the copy the history keeps hides it.
void SendMail(TCallContext& c, TAccountMail aKind, qint64 aUserX, const QString& aTo, const QString& aSubject, const QString& aBody,
              const QString& aSecret) {
    SendOutboxMail(c, AccountMail(c.Store, c.Service.Options(), aKind, aUserX, aTo, aSecret, TOutboxMail(aTo, aSubject, aBody)));
}

QString DigestOfPin(const QString& aPin) { return TSysEncryptation::MD5WithPassForEncrypt(aPin.trimmed()); }

void VoidPin(TCallContext& c, qint64 aUserXId) {
    c.Store.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"RecoveryPass\" = NULL, \"RecoveryDateTime\" = NULL WHERE \"Id\" = ?"), {aUserXId})
        .finish();
}

// One live PIN per login, in force for kPinMinutes: a new one replaces it.
// New PINs are bounded per e-mail and per client (so are the mails), and
// none is sent while recovery is locked. A PIN goes to a known, enabled
// login only; any other e-mail gets the same answers, so they do not tell
// which e-mails have a login.
QByteArray UserSendPin(TCallContext& c) {
    const QString email = c.Arg(0).Text.trimmed();
    if (email.isEmpty()) return ResponseRecord(false, TSysCRUDOperation::PNone, 0, QStringLiteral("Insira um email."));
    switch (c.Service.Guesses().RequestPin(TGuessLimiter::LoginKey(email), c.Source, c.Service.GuessClock())) {
    case TGuessLimiter::TPinRequest::Locked: return ResponseRecord(false, TSysCRUDOperation::PNone, 0, RecoveryLockedText());
    case TGuessLimiter::TPinRequest::TooMany:
        return ResponseRecord(false, TSysCRUDOperation::PNone, 0,
                              QStringLiteral("Já foram pedidos demasiados PINs na última hora. Use o último PIN recebido ou tente "
                                             "novamente mais tarde."));
    case TGuessLimiter::TPinRequest::Allowed: break;
    }
    const TUserRow u = UserRowByEmail(c.Store, email);
    if (u.Found && !u.Disabled) {
        const QString pin = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
        c.Store.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"RecoveryPass\" = ?, \"RecoveryDateTime\" = ? WHERE \"Id\" = ?"),
                      {DigestOfPin(pin), TDateTime::Now().Ms(), u.Id}).finish();
        SendMail(c, TAccountMail::RecoveryPin, u.Id, u.Email, QStringLiteral("Recuperação de senha"),
                 QStringLiteral("O PIN para alterar a sua senha é %1.\r\nÉ válido durante %2 minutos.").arg(pin).arg(kPinMinutes), pin);
    }
    return ResponseRecord(true, TSysCRUDOperation::PNone, 0, QStringLiteral("Foi enviado um PIN para o email indicado."));
}

// One guess of the login's live PIN. Every guess counts, across PINs (a
// new PIN does not start the count again), unless it is right; too many
// lock recovery for the login (and for the client) and void the live PIN.
// aNeedsCheck: right only when this PIN already passed a check.
enum class TPinGuess { Right, Wrong, Locked };
TPinGuess GuessPin(TCallContext& c, const TUserRow& u, const QString& aEmail, const QString& aPin, bool aNeedsCheck) {
    TGuessLimiter& guesses = c.Service.Guesses();
    const QString key = TGuessLimiter::LoginKey(aEmail);
    if (!guesses.BeginPinGuess(key, c.Source, c.Service.GuessClock())) return TPinGuess::Locked;
    const qint64 age = TDateTime::Now().Ms() - u.RecoveryAt.Ms();
    const bool live = u.Found && !u.Disabled && !u.Recovery.isEmpty() && age >= 0 && age <= kPinMinutes * 60000;
    const bool right = live && !aPin.trimmed().isEmpty() && SameDigest(u.Recovery, DigestOfPin(aPin)) &&
                       (!aNeedsCheck || guesses.PinChecked(key, u.RecoveryAt.Ms()));
    const bool locked = guesses.FinishPinGuess(key, c.Source, right, c.Service.GuessClock());
    if (u.Found && !u.Recovery.isEmpty() && (locked || !live)) VoidPin(c, u.Id);
    if (right) guesses.MarkPinChecked(key, u.RecoveryAt.Ms());
    return right ? TPinGuess::Right : locked ? TPinGuess::Locked : TPinGuess::Wrong;
}

QByteArray UserCheckPin(TCallContext& c) {
    const TUserRow u = UserRowByEmail(c.Store, c.Arg(0).Text);
    return GuessPin(c, u, c.Arg(0).Text, c.Arg(1).Text, false) == TPinGuess::Right ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// The new password takes effect once, with the live PIN that passed a
// check. It is held to the rule first: a refused password spends no PIN and
// counts no guess. Then the PIN is spent, the login's sign-in failures are
// forgotten and its sessions end.
QByteArray UserConfirmPasswordChange(TCallContext& c) {
    const QString fresh = c.Arg(2).Text;
    if (const QString refusal = TSysPasswordRule::Refusal(fresh); !refusal.isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, 0, refusal);
    const TUserRow u = UserRowByEmail(c.Store, c.Arg(0).Text);
    switch (GuessPin(c, u, c.Arg(0).Text, c.Arg(1).Text, true)) {
    case TPinGuess::Locked: return ResponseRecord(false, TSysCRUDOperation::PNone, 0, RecoveryLockedText());
    case TPinGuess::Wrong: return ResponseRecord(false, TSysCRUDOperation::PNone, 0, QStringLiteral("O PIN inserido não é válido."));
    case TPinGuess::Right: break;
    }
    c.Store.Run(QStringLiteral("UPDATE main.\"UserX\" SET \"UserPassword\" = ?, \"RecoveryPass\" = NULL, \"RecoveryDateTime\" = NULL, "
                               "\"ChangePasswordNextLogin\" = 0, \"RecVersion\" = MAX(?, \"RecVersion\" + 1) WHERE \"Id\" = ?"),
                {PasswordDigest(fresh), c.Store.Now().Ms(), u.Id})
        .finish();
    const QString key = TGuessLimiter::LoginKey(u.Email);
    c.Service.Guesses().EndRecovery(key, true);
    c.Service.Guesses().ClearSignIn(key);
    c.Service.EndSessionsOfUser(u.Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, u.Id);
}

// The credentials sent again: a new provisional password (a stored digest
// cannot be sent), changed at the next sign-in; new credentials end the
// login's sessions and lift a lock of its sign-in.
QByteArray UserSendCredentials(TCallContext& c) {
    const TUserRow u = UserRowById(c.Store, c.Arg(0).Int);
    if (!u.Found) return ResponseRecord(false, TSysCRUDOperation::PNone, c.Arg(0).Int, QStringLiteral("O utilizador não existe."));
    RequireRightsOverLogin(c, u);
    SendProvisionalPassword(c, u);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, u.Id);
}

// Ends the login's other sessions and voids a pending PIN: the login
// itself or whoever may change it may ask.
QByteArray UserResetLoginInfo(TCallContext& c) {
    const TUserRow u = UserRowByEmail(c.Store, c.Arg(0).Text);
    const bool self = u.Found && c.Session->UserXId == u.Id;
    if (!self) RequireRightsOverLogin(c, u);
    if (!u.Found) return ResponseRecord(false, TSysCRUDOperation::PNone, 0, QStringLiteral("O utilizador não existe."));
    VoidPin(c, u.Id);
    c.Service.Guesses().EndRecovery(TGuessLimiter::LoginKey(u.Email), false);
    c.Service.EndSessionsOfUser(u.Id, c.Session->Id);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, u.Id);
}

// The login of an e-mail and password (as the sign-in checks it); null when
// they do not match. Only the login's own session may ask (any other is
// refused before anything is checked, and counted against its client), and
// each check is a sign-in attempt: counted, slowed, locked and logged.
QByteArray CredentialCheck(TCallContext& c, const QString& aEmail, const QString& aPassword, bool aHash, bool aEntityOnly) {
    const TUserRow u = UserRowByEmail(c.Store, aEmail);
    TGuessLimiter& guesses = c.Service.Guesses();
    const QString key = TGuessLimiter::LoginKey(aEmail);
    if (!u.Found || c.Session->UserXId != u.Id) {
        guesses.SourceFailure(key, c.Source, c.Service.GuessClock());
        throw EServerReply(403, QStringLiteral("Acesso negado: só pode verificar as credenciais da sua própria sessão."));
    }
    const TGuessLimiter::TSignInAttempt attempt = guesses.BeginSignIn(key, c.Source, c.Service.GuessClock());
    // A login made without a password has none to match.
    const bool right = !attempt.Refused && !u.Digest.isEmpty() &&
                       (aHash ? SameDigest(TSysEncryptation::MD5WithPassForEncrypt(u.Digest), aPassword)
                              : SameDigest(u.Digest, TSysEncryptation::MD5(aPassword)));
    guesses.FinishSignIn(attempt, right, c.Service.GuessClock());
    c.Reply.DelayMs = attempt.DelayMs;
    TSignInRecord record;
    record.Email = aEmail;
    record.Kind = attempt.Refused ? int(TULoginMessage::ulmTooManyFailedAttempts)
                  : right         ? int(TULoginMessage::ulmAuthOK)
                                  : int(TULoginMessage::ulmWrongUserOrPass);
    record.ModuleId = c.Session->ModuleId;
    record.UserXId = u.Id;
    record.At = c.Store.Now();
    if (attempt.Refused)
        c.Service.SignInLog().WriteLocked(QStringLiteral("login ") + key, c.Source, record);
    else
        c.Service.SignInLog().Write(record);
    if (!right) return QByteArrayLiteral("null");
    if (aEntityOnly) return u.EntityId > 0 ? QByteArray::number(u.EntityId) : QByteArrayLiteral("null");
    TObjectArena arena;
    return JsonOf(c.Store.Load(Meta("TUserX"), u.Id, arena));
}

QByteArray UserGetBy(TCallContext& c) { return CredentialCheck(c, c.Arg(0).Text, c.Arg(1).Text, c.Arg(3).Bool, false); }

QByteArray UserEntityId(TCallContext& c) { return CredentialCheck(c, c.Arg(0).Text, c.Arg(1).Text, false, true); }

// A login that other records refer to (its sign-ins, above all) is kept:
// the answer says so in the words the client looks for.
QByteArray UserCancel(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    TDBObject* o = DecodeEntity(c.Arg(0), Meta("TUserX"), serializer);
    const qint64 id = o->ClassMeta().KeyField()->Int64(o);
    const TUserRow stored = UserRowById(c.Store, id);
    if (stored.Found) RequireRightsOverLogin(c, stored);
    for (const TClassMeta* cls : SchemaEntityClasses()) {
        for (int i = 0; i < cls->FieldCount; ++i) {
            const TFieldMeta& f = cls->Fields[i];
            if (f.Kind != TFieldKind::Link || !f.TargetMeta || qstrcmp(f.TargetMeta->Name, "TUserX") != 0) continue;
            QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT 1 FROM %1 WHERE \"%2\" = ? LIMIT 1").arg(TServerStore::Table(*cls), f.ColumnName()),
                                         {id});
            const bool used = q.next();
            q.finish();
            if (used)
                return ResponseRecord(false, TSysCRUDOperation::PNone, id,
                                      QStringLiteral("Estas credenciais já foram utilizadas, não é possível eliminar."));
        }
    }
    if (!c.Store.Delete(Meta("TUserX"), id))
        return ResponseRecord(false, TSysCRUDOperation::PNone, id, QStringLiteral("O registo já não existe."));
    c.Service.EndSessionsOfUser(id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

}  // namespace

VANTOR_SERVER_METHODS(Users) {
    using A = TAccessRule;
    // Staff logins and their rights are the manager's; a session reaches its own login.
    aMethods.Guard("TSMUserX.Get", A::BackOffice().OrOwn(A::TOwn::Login, 0));
    aMethods.Read("TSMUserX.GetByEntity", A::BackOffice().OrOwn(A::TOwn::Entity, 0), &UserByEntity);
    // Whether an e-mail has a login is the managers' to ask (and a login's own).
    aMethods.Read("TSMUserX.GetByUserEmail", A::Manager().OrOwn(A::TOwn::Email, 0), &UserByEmail);
    for (const TUserXKind& k : kUserXKinds) {
        const QByteArray key = QByteArray("TSMUserX.") + k.Method;
        const bool member = qstrcmp(k.PartyClass, "TMember") == 0;
        // Staff logins stay the manager's.
        aMethods.Write(key.constData(), member ? A::Screen(kEditMembers) : A::Manager(), &UserSaveOfKind);
    }
    aMethods.Read("TSMUserX.GetAllUserManagerAndStaff", A::BackOffice(), &UserManagersAndStaff);
    aMethods.Write("TSMUserX.ChangePassword", A::AnySession(), &UserChangePassword);
    // A forgotten password is recovered before signing in: no session is needed
    // (the answers tell nothing about which e-mails have a login; PINs and
    // wrong guesses are bounded per e-mail and per client).
    aMethods.Write("TSMUserX.SendValidationPIN", A::Anyone(), &UserSendPin);
    aMethods.Write("TSMUserX.RecoverPassword", A::Anyone(), &UserSendPin);
    aMethods.Write("TSMUserX.CheckValidationPIN", A::Anyone(), &UserCheckPin);
    aMethods.Write("TSMUserX.ConfirmPasswordChange", A::Anyone(), &UserConfirmPasswordChange);
    aMethods.Write("TSMUserX.ConfirmPasswordChangeMultipleDev", A::Anyone(), &UserConfirmPasswordChange);
    aMethods.Write("TSMUserX.SendEmailWhithPassword", A::BackOffice(), &UserSendCredentials);
    aMethods.Write("TSMUserX.ResetUserLoginInfo", A::AnySession(), &UserResetLoginInfo);
    // Credential checks are sign-in attempts, logged like them on the log's own connection.
    aMethods.Read("TSMUserX.GetBy", A::AnySession(), &UserGetBy);
    aMethods.Read("TSMUserX.GetUserEntityID", A::AnySession(), &UserEntityId);
    aMethods.Write("TSMUserX.CancelUserX", A::BackOffice(), &UserCancel);
}
