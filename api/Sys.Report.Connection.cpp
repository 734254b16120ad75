/*
 * Keeps the state of the report login behind one mutex and builds connections that carry its
 * session id. Login and entity id are loaded from the settings file at the start, while the other
 * fields begin with fixed values. Writing the login, the digest or the logged flag also deletes
 * the password key from that file. The connection overloads all end in Initialize, which copies
 * what it needs through the locking getters and holds no lock itself. The mutex is not recursive,
 * so code that holds it must not call another locking method of this class.
 */
#include "Sys.Report.Connection.h"

#include "Sys.Exceptions.h"
#include "Sys.Net.h"
#include "SysEncryptation.h"

#include <QMutexLocker>

namespace {
const QString kLogin = QStringLiteral("Login");
const QString kPassword = QStringLiteral("Password");
const QString kEntityId = QStringLiteral("EntityId");
const QString kIsSplashOk = QStringLiteral("IsSplashOk");
constexpr int kProbeTimeoutMs = 3000;
}  // namespace

TSysReportConnection& TSysReportConnection::GetReportInstance() {
    // Built on the first call, and the language guarantees that this happens once even when
    // threads race. The settings are read at that moment.
    static TSysReportConnection instance;
    return instance;
}

TSysReportConnection::TSysReportConnection() { LoadStartState(); }

// Serves both the constructor and ResetForTests. The member initialisers do not run again on a
// reset, so a new field must be set here too.
void TSysReportConnection::LoadStartState() {
    QMutexLocker l(&FMutex);
    FOnAuthentication = nullptr;
    FRestReportSessionId.clear();
    // The stored IsSplashOk key is not read back, so each process starts as not logged in.
    FIsLogged = false;
    FName.clear();
    FUserXId = -1;
    FErrorMessage.clear();
    FEntityType = nullptr;
    FChangePasswordNextLogin = true;
    // Missing keys are written with these defaults by the reads. The password
    // digest lives in memory only and is never read from the file.
    FLogin = GetValue(Section, kLogin, QString());
    FPassword.clear();
    FEntityId = GetValue(Section, kEntityId, -1);
}

// Takes no lock: the callers already hold FMutex, and locking again would deadlock.
void TSysReportConnection::ForgetStoredDigest() const { DeleteValue(Section, kPassword); }

void TSysReportConnection::ResetForTests() { LoadStartState(); }

TSysReportConnection::TAuthentication TSysReportConnection::OnAuthentication() const {
    QMutexLocker l(&FMutex);
    // Returns a copy, so the caller can run the handler after the lock is released, even if
    // another thread replaces it meanwhile.
    return FOnAuthentication;
}
void TSysReportConnection::SetOnAuthentication(TAuthentication v) {
    QMutexLocker l(&FMutex);
    FOnAuthentication = std::move(v);
}

QString TSysReportConnection::RestReportSessionId() const {
    QMutexLocker l(&FMutex);
    return FRestReportSessionId;
}
void TSysReportConnection::SetRestReportSessionId(const QString& v) {
    QMutexLocker l(&FMutex);
    FRestReportSessionId = v;
}

QString TSysReportConnection::Login() const {
    QMutexLocker l(&FMutex);
    return FLogin;
}
void TSysReportConnection::SetLogin(const QString& v) {
    QMutexLocker l(&FMutex);
    // The file is written before the member, so if a write throws, FLogin keeps its old value.
    SetValue(Section, kLogin, v);
    ForgetStoredDigest();
    FLogin = v;
}

QString TSysReportConnection::Password() const {
    QMutexLocker l(&FMutex);
    return FPassword;
}
// Expects the plain password; a digest passed here would be hashed a second time and belongs in
// CopyPassword. No lock is taken here because CopyPassword takes it.
void TSysReportConnection::SetPassword(const QString& v) { CopyPassword(TSysEncryptation::MD5(v)); }
void TSysReportConnection::CopyPassword(const QString& aValue) {
    QMutexLocker l(&FMutex);
    // A digest that an older version stored goes with this write.
    ForgetStoredDigest();
    FPassword = aValue;
}

bool TSysReportConnection::IsLogged() const {
    QMutexLocker l(&FMutex);
    return FIsLogged;
}
void TSysReportConnection::SetIsLogged(bool v) {
    QMutexLocker l(&FMutex);
    SetValue(Section, kIsSplashOk, v);
    ForgetStoredDigest();
    FIsLogged = v;
}

qint32 TSysReportConnection::EntityId() const {
    QMutexLocker l(&FMutex);
    return FEntityId;
}
void TSysReportConnection::SetEntityId(qint32 v) {
    QMutexLocker l(&FMutex);
    // Changes memory only; the settings key keeps its value.
    FEntityId = v;
}

qint32 TSysReportConnection::UserXId() const {
    QMutexLocker l(&FMutex);
    return FUserXId;
}
void TSysReportConnection::SetUserXId(qint32 v) {
    QMutexLocker l(&FMutex);
    FUserXId = v;
}

QString TSysReportConnection::Name() const {
    QMutexLocker l(&FMutex);
    return FName;
}
void TSysReportConnection::SetName(const QString& v) {
    QMutexLocker l(&FMutex);
    FName = v;
}

QString TSysReportConnection::ErrorCode() const {
    QMutexLocker l(&FMutex);
    return FErrorMessage;
}
// Stores the code as text without checking it. A text that is not a number shows up only when
// ErrorMessage converts it.
void TSysReportConnection::SetErrorMessage(const QString& aCode) {
    QMutexLocker l(&FMutex);
    FErrorMessage = aCode;
}
// Blanks around the code are ignored, so " 1 " counts as 1. The empty code of the start state is
// not a number and throws, so a code must be set before this is called.
QString TSysReportConnection::ErrorMessage() const {
    const QString code = ErrorCode();
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(code));
    return MessageOfCode(value);
}

QString TSysReportConnection::MessageOfCode(int aCode) {
    switch (aCode) {
        case 0: return {};
        case 1: return QStringLiteral("Utilizador e/ou senha errados.");
        case 2: return QStringLiteral("Situação irregular. Contacte o ginásio.");
        case 3: return QStringLiteral("Utilizador inativo. Contacte o ginásio.");
        case 4: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de cliente");
        case 5: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de professor");
        case 6: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de funcionário");
        case 7: return QStringLiteral("As credenciais inseridas não permitem executar a aplicação");
        case 8: return QStringLiteral("Para utilizar esta aplicação deverá aceitar os termos");
        // Every code outside 0 to 8, such as 9 or -1, gets the text about the missing network
        // connection.
        default:
            return QStringLiteral("Não existe ligação à rede de momento.\r\nTente novamente dentro de alguns minutos.");
    }
}

const TClassMeta* TSysReportConnection::EntityType() const {
    QMutexLocker l(&FMutex);
    return FEntityType;
}
void TSysReportConnection::SetEntityType(const TClassMeta* v) {
    QMutexLocker l(&FMutex);
    FEntityType = v;
}

bool TSysReportConnection::ChangePasswordNextLogin() const {
    QMutexLocker l(&FMutex);
    return FChangePasswordNextLogin;
}
void TSysReportConnection::SetChangePasswordNextLogin(bool v) {
    QMutexLocker l(&FMutex);
    FChangePasswordNextLogin = v;
}

std::unique_ptr<TRestReportConnection> TSysReportConnection::Initialize(int aReadTimeout, bool aDoAuthenticationEvent) {
    // A failure frees the connection made so far (the unique_ptr) and passes on.
    auto connection = std::make_unique<TRestReportConnection>(aReadTimeout);
    // Set before the handler runs, so the handler receives a connection that already has the
    // session id. A later change of the id in this object is not passed on by this code.
    connection->DSRestReportConnection1()->SetSessionID(RestReportSessionId());
    // The handler runs without the lock: it reads and writes the session.
    const TAuthentication handler = OnAuthentication();
    // An empty handler is skipped. A handler may empty the pointer, so callers must allow for a
    // null result.
    if (aDoAuthenticationEvent && handler) handler(connection, this);
    return connection;
}

std::unique_ptr<TRestReportConnection> TSysReportConnection::RestReportInitialize() {
    return Initialize(TRestReportConnection::DefaultReadTimeout, true);
}
std::unique_ptr<TRestReportConnection> TSysReportConnection::RestReportInitialize(int aReadTimeout) {
    return Initialize(aReadTimeout, true);
}
// The argument type picks the overload: false lands here, while 5000 is taken as a read timeout. A
// long or a double would be ambiguous and would not compile.
std::unique_ptr<TRestReportConnection> TSysReportConnection::RestReportInitialize(bool DoAuthenticationEvent) {
    return Initialize(TRestReportConnection::DefaultReadTimeout, DoAuthenticationEvent);
}

bool TSysReportConnection::TestReportConnection() {
    try {
        // Passing false keeps the authentication handler from running during a mere test.
        auto connection = RestReportInitialize(false);
        return connection && connection->TestConnection();
    } catch (...) {
        // Any exception becomes false, so the caller cannot tell a failed setup from a server that
        // does not answer.
        return false;
    }
}

bool TSysReportConnection::TestReportConnection(const QString& AHostName, int APort) {
    // Uses neither the session nor the mutex. Success shows only that the port accepts
    // connections, not that a report server answers there.
    return TSysNet::TcpConnects(AHostName, APort, kProbeTimeoutMs);
}

// The pointer is not freed here; the connection stays with its owner.
void TSysReportConnection::DeleteReportSession(TRestReportConnection* /*PRestReportInstance*/) {}
