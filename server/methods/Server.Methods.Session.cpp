// The sign-in and the caller's own session.

#include "DB.Schema.Classes.h"
#include "Server.Logins.h"
#include "Server.Methods.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "SysEncryptation.h"

#include <QSqlQuery>

#include <simdjson.h>

namespace {

// The refusal kinds of a sign-in (the login record's "MessageKind").
enum TLoginKind { lkOK = 0, lkWrongUserOrPass = 1, lkUnpaidMember = 2, lkUserDisabled = 3, lkInvalidClassTypeMember = 4,
                  lkInvalidClassType = 7, lkTermsAndConditions = 8, lkMoreThanOneDevice = 9 };

bool IsBackOffice(int aModule) {
    return aModule == int(TModuleId::R7X) || aModule == int(TModuleId::R7XOffice) || aModule == int(TModuleId::R7XVantor);
}

struct TSignIn {
    QString Email, Password;
    bool Hash = true;
    int ModuleId = -1;
    QString DeviceId;
    bool AllowMultipleDevices = true;
};

int ModuleFromVersionJson(const QByteArray& aJson) {
    simdjson::dom::parser parser;
    simdjson::dom::element e;
    if (parser.parse(aJson.constData(), size_t(aJson.size())).get(e) != simdjson::SUCCESS) return -1;
    int64_t v;
    if (e["FModuleId"].get_int64().get(v) == simdjson::SUCCESS) return int(v);
    return -1;
}

QByteArray SignInAnswer(TCallContext& c, const TSignIn& s) {
    TServerStore& store = c.Store;
    int kind = lkOK;
    const TUserRow row = UserRowByEmail(store, s.Email);
    if (!row.Found) {
        kind = lkWrongUserOrPass;
    } else {
        const QString expected = s.Hash ? TSysEncryptation::MD5WithPassForEncrypt(row.Digest) : row.Digest;
        const QString given = s.Hash ? s.Password : TSysEncryptation::MD5(s.Password);
        // A login made without a password cannot sign in until one is set.
        if (row.Digest.isEmpty() || !SameDigest(expected, given)) kind = lkWrongUserOrPass;
        else if (row.Disabled) kind = lkUserDisabled;
    }
    TObjectArena arena;
    TDBObject* user = nullptr;
    TCallerKind callerKind = TCallerKind::Other;
    if (kind == lkOK) {
        user = store.Load(Meta("TUserX"), row.Id, arena);
        const TClassMeta* entityClass = PartyClass(store, row.EntityId);
        const bool member = entityClass && entityClass->InheritsFrom(QLatin1String("TMember"));
        const bool staff = entityClass && IsStaffClass(*entityClass);
        callerKind = staff ? TCallerKind::Staff : member ? TCallerKind::Member : TCallerKind::Other;
        if (IsBackOffice(s.ModuleId) && !staff) kind = lkInvalidClassType;
        else if (s.ModuleId == int(TModuleId::TovuMember) && !member) kind = lkInvalidClassTypeMember;
        if (kind == lkOK && member) {
            QSqlQuery& q = store.Run(QStringLiteral("SELECT d.\"Balance\", e.\"DataProcessingAuth\" FROM \"EntDoc\" d "
                                                    "JOIN \"Entity\" e ON e.\"Id\" = d.\"Id\" WHERE d.\"Id\" = ?"),
                                     {row.EntityId});
            if (q.next()) {
                if (q.value(0).toDouble() < 0) kind = lkUnpaidMember;
                else if (!q.value(1).isNull() && q.value(1).toInt() == 0) kind = lkTermsAndConditions;
            }
            q.finish();
        }
        if (kind == lkOK && !s.AllowMultipleDevices && !s.DeviceId.isEmpty() &&
            c.Service.OtherDeviceHoldsSession(row.Id, s.DeviceId))
            kind = lkMoreThanOneDevice;
    }

    auto* login = static_cast<TDBObject*>(arena.Adopt(Meta("TULogin").Create()));
    const TClassMeta& lm = login->ClassMeta();
    lm.FindField("FUserEmail")->NText(login) = s.Email;
    lm.FindField("FMessageKind")->NInt32(login) = kind;
    if (s.ModuleId >= 0) lm.FindField("FModuleId")->NInt32(login) = s.ModuleId;
    if (kind == lkOK) {
        lm.FindField("FUserXId")->Link(login).SetObject(user);
        // The sign-in is kept as a record of who came in when.
        store.Save(login);
        TServerSession session;
        session.UserXId = row.Id;
        session.EntityId = row.EntityId;
        session.Email = row.Email;
        session.Kind = callerKind;
        session.ModuleId = s.ModuleId;
        session.DeviceId = s.DeviceId;
        const auto started = c.Service.StartSession(session);
        c.Reply.Pragma = QStringLiteral("dssession=%1,dssessionexpires=%2")
                             .arg(started->Id)
                             .arg(qint64(c.Service.Options().SessionMinutes) * 60000)
                             .toLatin1();
    }
    return JsonOf(login);
}

QByteArray SignIn(TCallContext& c) {
    TSignIn s;
    const QByteArray method = c.Route.Method;
    s.Email = c.Arg(0).Text;
    s.Password = c.Arg(1).Text;
    s.Hash = c.Arg(2).Bool;
    if (method == "Authentication2" || method == "Authentication3") s.ModuleId = ModuleFromVersionJson(c.Arg(5).Json);
    if (method == "Authentication3") {
        s.DeviceId = c.Arg(7).Text;
        s.AllowMultipleDevices = c.Arg(9).Bool;
    }
    if (method == "Authentication4") {
        s.ModuleId = int(c.Arg(12).Int);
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
        aMethods.Write(key, A::Anyone(), &SignIn);
    aMethods.Read("TSMSession.Delete", A::AnySession(), &SessionDelete);
    aMethods.Read("TSMSession.GetThis", A::AnySession(), &SessionThis);
    aMethods.Read("TSMSession.GetAll", A::AnySession(), &SessionThis);
    aMethods.Read("TSMSession.Get", A::AnySession(), &SessionGet);
    aMethods.Read("TSMSession.GetSessionDateTime", A::AnySession(), &SessionDateTime);
}
