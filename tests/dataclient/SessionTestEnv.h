#pragma once
// A loopback stand-in of the application server for the session tests: it
// answers the sign-in with a scripted login record (and a new session id in
// "Pragma"), the connection test, and any other call with a small result,
// recording every request. The fixture points the connection settings at it
// and puts the session back to a fresh process's state around each test.

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "FakeHttpServer.h"
#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "SysVarRestConnection.h"

#include <QMutex>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <optional>

namespace SessionTest {

// What the stand-in answers to a sign-in.
struct TLoginScript {
    int MessageKind = 0;
    // The class of the user's linked entity; empty: no entity.
    QByteArray EntityClass = "TTrainer";
    std::optional<TDateTime> VersionExpiresOn;
    QString Role = QStringLiteral("trainer");
    std::optional<QString> DeniedRolesUI;
    std::optional<QString> DeniedClubsUI;
    bool WithUser = true;
    QByteArray SessionId = "SESS-NEW-1";
    int Status = 200;  // anything else answers an error
    int DelayMs = 0;
};

// The login record as the server sends it, made and encoded with the codec.
inline QByteArray LoginRecordJson(const TLoginScript& s) {
    TObjectArena arena;
    auto* login = arena.Make<TULogin>();
    login->SetId(1);
    login->SetMessageKind(s.MessageKind);
    if (s.VersionExpiresOn) login->SetVersionExpiresOn(*s.VersionExpiresOn);
    if (s.WithUser) {
        auto* user = arena.Make<TUserX>();
        user->SetId(77);
        user->SetUserName(QStringLiteral("ana"));
        user->SetUserEmail(QStringLiteral("ana@club.pt"));
        user->SetUserRole(s.Role);
        user->SetChangePasswordNextLogin(0);
        if (s.DeniedRolesUI) user->SetDeniedRolesUI(*s.DeniedRolesUI);
        if (s.DeniedClubsUI) user->SetDeniedClubsUI(*s.DeniedClubsUI);
        TEntity* entity = nullptr;
        if (s.EntityClass == "TTrainer") entity = arena.Make<TTrainer>();
        else if (s.EntityClass == "TManager") entity = arena.Make<TManager>();
        else if (s.EntityClass == "TMember") entity = arena.Make<TMember>();
        if (entity) {
            entity->SetId(501);
            entity->SetName(QStringLiteral("Ana Treinadora"));
            entity->SetEntityTypeId(2);
            user->SetEntityId(entity);
        }
        login->SetUserXId(user);
    }
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(login).Text();
}

// Two clubs as the server lists them: 1 of company 1 (with a club set), 2 of company 2.
inline QByteArray ClubsJson() {
    TObjectArena arena;
    TDBList<TClub> list;
    for (const qint64 id : {1, 2}) {
        auto* company = arena.Make<TCompany>();
        company->SetId(id);
        company->SetName(QStringLiteral("Empresa %1").arg(id));
        auto* club = arena.Make<TClub>();
        club->SetId(id);
        club->SetName(QStringLiteral("Clube %1").arg(id));
        club->SetCompanyId(company);
        if (id == 1) {
            auto* set = arena.Make<TClubSet>();
            set->SetId(9);
            set->SetMaxClubCapacity(80);
            club->SetClubSetId(set);
        }
        list.Add(club);
    }
    TDBJsonSerializer serializer(false);
    return serializer.ToJson(list).Text();
}

class TFakeServer {
public:
    TFakeServer() {
        FServer.SetHandler([this](const FakeHttpRequest& r) { return Answer(r); });
        EXPECT_TRUE(FServer.Start());
    }
    // The server's thread ends before the state its answers read goes.
    ~TFakeServer() { FServer.Stop(); }
    void SetLogin(const TLoginScript& s) {
        QMutexLocker lock(&FMutex);
        FLogin = s;
        FLoginJson = LoginRecordJson(s);
    }
    FakeHttpServer& Server() { return FServer; }
    quint16 Port() const { return FServer.Port(); }
    QList<FakeHttpRequest> Requests() const { return FServer.Requests(); }
    int CountOf(const QByteArray& aPathPart) const {
        int n = 0;
        for (const auto& r : FServer.Requests())
            if (r.Target.contains(aPathPart)) ++n;
        return n;
    }

private:
    FakeHttpResponse Answer(const FakeHttpRequest& r) {
        FakeHttpResponse a;
        a.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        if (r.Target.contains("/TSMAuth/")) {
            TLoginScript s;
            QByteArray json;
            {
                QMutexLocker lock(&FMutex);
                s = FLogin;
                json = FLoginJson;
            }
            a.DelayMs = s.DelayMs;
            if (s.Status != 200) {
                a.Status = s.Status;
                a.Body = R"({"error":"Internal Server Error"})";
                return a;
            }
            a.Headers.append(qMakePair(QByteArray("Pragma"), "dssession=" + s.SessionId + ",dssessionexpires=1200000"));
            a.Body = "{\"result\":[" + json + "]}";
            return a;
        }
        if (r.Target.contains("/TSMSession/Delete/")) {
            a.Body = R"({"result":[true]})";
            return a;
        }
        if (r.Target.contains("/TSMClub/GetAll/")) {
            a.Body = "{\"result\":[" + ClubsJson() + "]}";
            return a;
        }
        if (r.Target.contains("/DSAdmin/GetPlatformName")) {
            a.Body = R"({"result":["Linux"]})";
            return a;
        }
        a.Body = R"({"result":[{"ok":true}]})";
        return a;
    }

    FakeHttpServer FServer;
    mutable QMutex FMutex;
    TLoginScript FLogin;
    QByteArray FLoginJson = LoginRecordJson(TLoginScript());
};

// Points the connection settings at a local server and resets the session.
class TSessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's identity puts the settings file in this process's own folder.
        TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
        auto& rest = TSysVarRestConnection::GetInstance();
        rest.SetHost(QStringLiteral("127.0.0.1"));
        rest.SetPort(Fake.Port());
        rest.SetProtocol(QStringLiteral("http"));
        rest.SetUserNameGymId(QStringLiteral("1234"));
        rest.SetConnectedCloud(false);
        auto& session = TSysConnection::GetInstance();
        session.ResetForTests();
        session.SetLogin(QStringLiteral("ana@club.pt"));
        session.SetPassword(QStringLiteral("segredo"));
        TSysSignIn::GetInstance().Install();
    }
    void TearDown() override {
        auto& session = TSysConnection::GetInstance();
        session.ResetForTests();
        TSysSignIn::GetInstance().SetOnUserLogin(nullptr);
        TSysSignIn::GetInstance().SetNewVersionAvailable(nullptr);
        TSysSignIn::GetInstance().SetUpdateCheck(nullptr);
    }

    // One call of the caller's own on the module: a GET of a server method.
    static void CallerRequest(TRestConnection& aModule) {
        auto command = aModule.DSRestConnection1()->CreateCommand();
        command->SetRequestType(QStringLiteral("GET"));
        command->SetText(QStringLiteral("TSMMember.GetCount"));
        static const TDSRestParameterMetaData meta[] = {{"", TDBXParameterDirections::ReturnParameter,
                                                         TDBXDataTypes::JsonValueType, "TJSONValue"}};
        command->Prepare(meta);
        command->Execute();
    }

    TFakeServer Fake;
};

}  // namespace SessionTest
