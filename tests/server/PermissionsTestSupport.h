#pragma once
// What the suites of the permission rules share: a call of any route with
// values that decode, and the manager's login made into another staff
// member's for a case.

#include "ServerTestEnv.h"

#include "Rest.Routes.h"

#include <memory>

namespace PermissionsTest {

// A call of a route with values that decode (path values up to the first
// JSON input, the rest in the body, every body value null).
inline QByteArray PathOf(const TRestRoute& r, QByteArray& aBody) {
    QByteArray path = QByteArray(r.ServerClass) + "/" + r.Method + "/";
    std::size_t i = 0;
    for (; i < r.ParamCount && r.Params[i].Kind != TRestKind::JSON; ++i) {
        switch (r.Params[i].Kind) {
        case TRestKind::Boolean: path += "false/"; break;
        case TRestKind::DateTime: path += "2020-01-06/"; break;
        case TRestKind::String: path += "x/"; break;
        default: path += "0/"; break;
        }
    }
    const std::size_t body = r.ParamCount - i;
    aBody = body == 0 ? QByteArray() : body == 1 ? QByteArray("null") : "{\"_parameters\":[" + QByteArrayList(qsizetype(body), "null").join(',') + "]}";
    return path;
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

}  // namespace PermissionsTest
