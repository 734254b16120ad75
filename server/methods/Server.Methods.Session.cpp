// The sign-in and the caller's own session.

#include "DB.Schema.Classes.h"
#include "Server.Logins.h"
#include "Server.Methods.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "SysEncryptation.h"

#include <QSqlQuery>

#include <functional>
#include <optional>
#include <string_view>

#include <simdjson.h>

namespace {

// The refusal kinds of a sign-in (the login record's "MessageKind").
enum TLoginKind { lkOK = 0, lkWrongUserOrPass = 1, lkUnpaidMember = 2, lkUserDisabled = 3, lkInvalidClassTypeMember = 4,
                  lkInvalidClassType = 7, lkTermsAndConditions = 8, lkMoreThanOneDevice = 9, lkLocked = 10 };
static_assert(lkLocked == int(TULoginMessage::ulmTooManyFailedAttempts));

bool IsBackOffice(int aModule) {
    return aModule == int(TModuleId::R7X) || aModule == int(TModuleId::R7XOffice) || aModule == int(TModuleId::R7XVantor);
}

struct TSignIn {
    QString Email, Password;
    bool Hash = true;
    int ModuleId = -1;
    QString DeviceId;
    bool AllowMultipleDevices = true;
    TClientVersion Version;
};

// The members of one version record the client sent (anything unreadable is left out).
void ReadVersionJson(const QByteArray& aJson, const std::function<void(std::string_view, simdjson::dom::element)>& aMember) {
    if (aJson.isEmpty()) return;
    simdjson::dom::parser parser;
    simdjson::dom::element e;
    if (parser.parse(aJson.constData(), size_t(aJson.size())).get(e) != simdjson::SUCCESS) return;
    simdjson::dom::object o;
    if (e.get_object().get(o) != simdjson::SUCCESS) return;
    for (auto field : o) aMember(field.key, field.value);
}

std::optional<int> VersionInt(simdjson::dom::element aValue) {
    int64_t v;
    if (aValue.get_int64().get(v) == simdjson::SUCCESS && v >= INT32_MIN && v <= INT32_MAX) return int(v);
    return std::nullopt;
}

void ReadOSVersion(const QByteArray& aJson, TClientVersion& aOut) {
    ReadVersionJson(aJson, [&aOut](std::string_view aKey, simdjson::dom::element aValue) {
        if (aKey == "FArchitecture") aOut.OSArchitecture = VersionInt(aValue);
        else if (aKey == "FBuild") aOut.OSBuild = VersionInt(aValue);
        else if (aKey == "FMajor") aOut.OSMajor = VersionInt(aValue);
        else if (aKey == "FMinor") aOut.OSMinor = VersionInt(aValue);
        else if (aKey == "FPlatform") aOut.OSPlatform = VersionInt(aValue);
        else if (aKey == "FServicePackMajor") aOut.OSServicePackMajor = VersionInt(aValue);
        else if (aKey == "FServicePackMinor") aOut.OSServicePackMinor = VersionInt(aValue);
        else if (aKey == "FName") {
            std::string_view t;
            if (aValue.get_string().get(t) == simdjson::SUCCESS) aOut.OSName = QString::fromUtf8(t.data(), qsizetype(t.size())).left(30);
        }
    });
}

int ReadAppVersion(const QByteArray& aJson, TClientVersion& aOut) {
    int module = -1;
    ReadVersionJson(aJson, [&](std::string_view aKey, simdjson::dom::element aValue) {
        if (aKey == "FModuleId") module = VersionInt(aValue).value_or(-1);
        else if (aKey == "FMajor") aOut.Major = VersionInt(aValue);
        else if (aKey == "FMinor") aOut.Minor = VersionInt(aValue);
        else if (aKey == "FReleaseX") aOut.ReleaseX = VersionInt(aValue);
    });
    return module;
}

// A member whose account is in debt (the member app's sign-in refuses it).
bool UnpaidMember(TServerStore& aStore, qint64 aEntityId) {
    const TClassMeta* entityClass = PartyClass(aStore, aEntityId);
    if (!entityClass || !entityClass->InheritsFrom(QLatin1String("TMember"))) return false;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Balance\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {aEntityId});
    const bool unpaid = q.next() && q.value(0).toDouble() < 0;
    q.finish();
    return unpaid;
}

QByteArray SignInAnswer(TCallContext& c, const TSignIn& s) {
    TServerStore& store = c.Store;
    TGuessLimiter& guesses = c.Service.Guesses();
    TSignInLog& log = c.Service.SignInLog();
    const QString key = TGuessLimiter::LoginKey(s.Email);
    const qint64 now = c.Service.GuessClock();
    const TGuessLimiter::TSignInAttempt attempt = guesses.BeginSignIn(key, c.Source, now);
    TSignInRecord record;
    record.Email = s.Email;
    record.ModuleId = s.ModuleId;
    record.Version = s.Version;
    record.At = store.Now();
    TObjectArena arena;
    if (attempt.Refused) {
        // Locked after too many failures (of the login, or of the client
        // across logins): nothing is checked or read, whatever was sent, and
        // the answer is the lock's, the same for every password and e-mail.
        record.Kind = lkLocked;
        const QString lock = attempt.Lock == TGuessLimiter::TLock::Source ? QStringLiteral("source") : QStringLiteral("login ") + key;
        const qint64 id = log.WriteLocked(lock, c.Source, record);
        return JsonOf(SignInLogRow(arena, record, id, nullptr));
    }
    int kind = lkOK;
    const TUserRow row = UserRowByEmail(store, s.Email);
    if (!row.Found) {
        kind = lkWrongUserOrPass;
    } else {
        const QString expected = s.Hash ? TSysEncryptation::MD5WithPassForEncrypt(row.Digest) : row.Digest;
        const QString given = s.Hash ? s.Password : TSysEncryptation::MD5(s.Password);
        // A login made without a password cannot sign in until one is set.
        const bool rightPassword = !row.Digest.isEmpty() && SameDigest(expected, given);
        // A disabled login and an unpaid member are told why, right password
        // or not: the answer never confirms a password.
        if (row.Disabled) kind = lkUserDisabled;
        else if (s.ModuleId == int(TModuleId::TovuMember) && UnpaidMember(store, row.EntityId)) kind = lkUnpaidMember;
        else if (!rightPassword) kind = lkWrongUserOrPass;
    }
    TCallerKind callerKind = TCallerKind::Other;
    if (kind == lkOK) {
        const TClassMeta* entityClass = PartyClass(store, row.EntityId);
        const bool member = entityClass && entityClass->InheritsFrom(QLatin1String("TMember"));
        const bool staff = entityClass && IsStaffClass(*entityClass);
        callerKind = staff ? TCallerKind::Staff : member ? TCallerKind::Member : TCallerKind::Other;
        if (IsBackOffice(s.ModuleId) && !staff) kind = lkInvalidClassType;
        else if (s.ModuleId == int(TModuleId::TovuMember) && !member) kind = lkInvalidClassTypeMember;
        if (kind == lkOK && member) {
            QSqlQuery& q = store.Run(QStringLiteral("SELECT \"DataProcessingAuth\" FROM \"Entity\" WHERE \"Id\" = ?"), {row.EntityId});
            if (q.next() && !q.value(0).isNull() && q.value(0).toInt() == 0) kind = lkTermsAndConditions;
            q.finish();
        }
        if (kind == lkOK && !s.AllowMultipleDevices && !s.DeviceId.isEmpty() &&
            c.Service.OtherDeviceHoldsSession(row.Id, s.DeviceId))
            kind = lkMoreThanOneDevice;
    }
    // Only an answer given after a right password clears the failures: a
    // disabled or unpaid login's answer, which holds for any password,
    // counts as one.
    const bool right = kind != lkWrongUserOrPass && kind != lkUserDisabled && kind != lkUnpaidMember;
    guesses.FinishSignIn(attempt, right, now);
    c.Reply.DelayMs = attempt.DelayMs;

    // The log keeps the login the e-mail names and the real kind (the
    // support reads it); a refused answer names no login.
    record.Kind = kind;
    record.UserXId = row.Found ? row.Id : 0;
    if (kind != lkOK) return JsonOf(SignInLogRow(arena, record, log.Write(record), nullptr));

    // Signed in: from now on this source keeps its own count for the login.
    guesses.Trust(key, c.Source, now);
    const qint64 id = log.Write(record, key, c.Source);
    TDBObject* user = store.Load(Meta("TUserX"), row.Id, arena);
    TServerSession session;
    session.UserXId = row.Id;
    session.EntityId = row.EntityId;
    session.Email = row.Email;
    session.Kind = callerKind;
    session.ModuleId = s.ModuleId;
    session.DeviceId = s.DeviceId;
    session.MustChangePassword = row.MustChangePassword;
    const auto started = c.Service.StartSession(session);
    c.Reply.Pragma = QStringLiteral("dssession=%1,dssessionexpires=%2")
                         .arg(started->Id)
                         .arg(qint64(c.Service.Options().SessionMinutes) * 60000)
                         .toLatin1();
    return JsonOf(SignInLogRow(arena, record, id, user));
}
QByteArray SignIn(TCallContext& c) {
    TSignIn s;
    const QByteArray method = c.Route.Method;
    s.Email = c.Arg(0).Text;
    s.Password = c.Arg(1).Text;
    s.Hash = c.Arg(2).Bool;
    if (method == "Authentication2" || method == "Authentication3") {
        ReadOSVersion(c.Arg(4).Json, s.Version);
        s.ModuleId = ReadAppVersion(c.Arg(5).Json, s.Version);
    }
    if (method == "Authentication3") {
        s.DeviceId = c.Arg(7).Text;
        s.AllowMultipleDevices = c.Arg(9).Bool;
    }
    if (method == "Authentication4") {
        TClientVersion& v = s.Version;
        v.OSArchitecture = int(c.Arg(4).Int);
        v.OSBuild = int(c.Arg(5).Int);
        v.OSMajor = int(c.Arg(6).Int);
        v.OSMinor = int(c.Arg(7).Int);
        v.OSPlatform = int(c.Arg(8).Int);
        v.OSServicePackMajor = int(c.Arg(9).Int);
        v.OSServicePackMinor = int(c.Arg(10).Int);
        v.OSName = c.Arg(11).Text.left(30);
        s.ModuleId = int(c.Arg(12).Int);
        v.Major = int(c.Arg(13).Int);
        v.Minor = int(c.Arg(14).Int);
        v.ReleaseX = int(c.Arg(15).Int);
        s.DeviceId = c.Arg(17).Text;
        s.AllowMultipleDevices = c.Arg(19).Bool;
    }
    return SignInAnswer(c, s);
}

// A session may see and end only itself.
QByteArray SessionDelete(TCallContext& c) {
    const bool own = c.Arg(0).Text == c.Session->Id;
    return own && c.Service.EndSession(c.Session->Id) ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}
QByteArray SessionThis(TCallContext& c) { return JsonString(c.Session->Id); }
QByteArray SessionGet(TCallContext& c) { return JsonString(c.Arg(0).Text == c.Session->Id ? c.Session->Id : QString()); }
QByteArray SessionDateTime(TCallContext& c) { return DateTimeResult(c.Session->Created); }

}  // namespace

VANTOR_SERVER_METHODS(Session) {
    using A = TAccessRule;
    for (const char* key : {"TSMAuth.Authentication", "TSMAuth.Authentication2", "TSMAuth.Authentication3", "TSMAuth.Authentication4"})
        // A sign-in only reads: its log row goes through the log's own
        // connection (Server.Logins.h), so no flood of sign-ins holds the
        // write lock from the writers.
        aMethods.Read(key, A::Anyone(), &SignIn);
    aMethods.Read("TSMSession.Delete", A::AnySession(), &SessionDelete);
    aMethods.Read("TSMSession.GetThis", A::AnySession(), &SessionThis);
    aMethods.Read("TSMSession.GetAll", A::AnySession(), &SessionThis);
    aMethods.Read("TSMSession.Get", A::AnySession(), &SessionGet);
    aMethods.Read("TSMSession.GetSessionDateTime", A::AnySession(), &SessionDateTime);
}
