#pragma once
// What the suites of the permission rules share: a call of any route with
// values that decode, and the manager's login made into another staff
// member's for a case.

#include "ServerTestEnv.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Rest.Routes.h"

#include <functional>
#include <memory>

namespace PermissionsTest {

// A call of a route with a value of its own for each path value (up to the
// first JSON input; the rest go in the body, every body value null).
inline QByteArray PathWith(const TRestRoute& r, QByteArray& aBody, const std::function<QByteArray(const TRestRouteValue&, std::size_t)>& aValueOf) {
    QByteArray path = QByteArray(r.ServerClass) + "/" + r.Method + "/";
    std::size_t i = 0;
    for (; i < r.ParamCount && r.Params[i].Kind != TRestKind::JSON; ++i) path += aValueOf(r.Params[i], i) + "/";
    const std::size_t body = r.ParamCount - i;
    aBody = body == 0 ? QByteArray() : body == 1 ? QByteArray("null") : "{\"_parameters\":[" + QByteArrayList(qsizetype(body), "null").join(',') + "]}";
    return path;
}

// A call of a route with values that decode.
inline QByteArray PathOf(const TRestRoute& r, QByteArray& aBody) {
    return PathWith(r, aBody, [](const TRestRouteValue& aParam, std::size_t) -> QByteArray {
        switch (aParam.Kind) {
        case TRestKind::Boolean: return "false";
        case TRestKind::DateTime: return "2020-01-06";
        case TRestKind::String: return "x";
        default: return "0";
        }
    });
}

// The manager's login made into another staff member's: a role and the list of denied screens.
inline void ManagerLoginAs(const QString& aRole, const QString& aDenied) {
    ServerTest::ScalarOnServer(
        QStringLiteral("UPDATE main.\"UserX\" SET \"UserRole\" = ?, \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"), {aRole, aDenied});
}

// A session of a demo login (a member's through the members' app).
inline std::unique_ptr<ServerTest::TRawHttp> Session(const char* aLogin) {
    auto s = std::make_unique<ServerTest::TRawHttp>(ServerTest::Server().Port());
    const bool member = QByteArray(aLogin).startsWith("socio");
    EXPECT_TRUE(s->SignIn(QString::fromLatin1(aLogin), member ? TModuleId::TovuMember : TModuleId::R7XVantor)) << aLogin;
    return s;
}

// A login as the session reads it by its e-mail.
inline QByteArray ReadLogin(ServerTest::TRawHttp& aSession, const QString& aEmail) {
    const ServerTest::THttpAnswer a = aSession.Call("GET", "TSMUserX/GetByUserEmail/" + aEmail.toUtf8().toPercentEncoding() + "/True/");
    EXPECT_EQ(a.Status, 200) << a.Body.left(300).constData();
    return a.Result();
}

// A login read, changed and sent to one of the saves of logins ("SaveUserXTrainer"): the answer.
inline ServerTest::THttpAnswer SaveLogin(ServerTest::TRawHttp& aSession, const char* aSave, const QByteArray& aRecord,
                                         const std::function<void(TUserX&)>& aChange) {
    TDBJsonSerializer in(false), out(false);
    TUserX* login = in.FromJson<TUserX>(TJSONValue(aRecord));
    EXPECT_NE(login, nullptr) << aRecord.left(200).constData();
    if (!login) return {};
    aChange(*login);
    return aSession.Call("POST", "TSMUserX/%22" + QByteArray(aSave) + "%22/", out.ToJson(login).Text());
}

}  // namespace PermissionsTest
