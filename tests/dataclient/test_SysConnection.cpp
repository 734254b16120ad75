// The login session: its properties, result messages, deny lists, club list
// and connection factory.

#include "SessionTestEnv.h"

#include "Sys.Deployment.h"
#include "Sys.Exceptions.h"
#include "Sys.VarPermissions.h"
#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QTcpServer>

#include <stdexcept>

namespace {

using namespace SessionTest;

class SysConnection : public TSessionFixture {};

TEST_F(SysConnection, ResultCodesReadAsTheirMessages) {
    const QString noNetwork =
        QStringLiteral("Não existe ligação à rede de momento.\r\nTente novamente dentro de alguns minutos.");
    // Code is the text handed to the session and Text the message it must read back. Code 11 has
    // no message of its own and falls back to the no-network text that -1 gives.
    struct Case {
        const char* Code;
        QString Text;
    };
    const Case cases[] = {
        {"0", QString()},
        {"1", QStringLiteral("Utilizador e/ou senha errados.")},
        {"4", QStringLiteral("As credenciais inseridas não estão associadas a um perfil de cliente")},
        {"5", QStringLiteral("As credenciais inseridas não estão associadas a um perfil de professor")},
        {"7", QStringLiteral("As credenciais inseridas não permitem executar a aplicação")},
        {"-1", noNetwork},
        // The server's lock after repeated failures.
        {"10", QStringLiteral("Demasiadas tentativas falhadas: o acesso deste utilizador está temporariamente bloqueado.\n"
                              "Tente mais tarde ou recupere a senha em \"Esqueci-me da senha\".")},
        {"11", noNetwork},
    };
    auto& session = TSysConnection::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        session.SetErrorMessage(QLatin1String(c.Code));
        EXPECT_EQ(session.ErrorMessage(), c.Text);
    }
    for (const char* bad : {"", "abc"}) {
        session.SetErrorMessage(QLatin1String(bad));
        // The setter accepts a text that is no number; the conversion happens on reading, so this
        // is where the exception comes from.
        EXPECT_THROW(session.ErrorMessage(), EConvertError) << bad;
    }
}

TEST_F(SysConnection, ABlankScreenListBecomesTheRolesList) {
    // Tokens is the number of entries in the role's built-in list, counted by their # signs, and
    // Start is how that list begins.
    struct Case {
        const char* Role;
        int Tokens;
        const char* Start;
    };
    const Case cases[] = {
        {"trainer", 80, "#50;#51;#53;"}, {"manager", 0, ""},  {"trainerman", 60, "#50;"},
        {"nutrio", 87, "#50;"},          {"saleman", 60, "#58;"},
    };
    auto& session = TSysConnection::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Role);
        // The role goes in before the list, because a blank list is filled from the role.
        session.SetUserXRole(QLatin1String(c.Role));
        // Two spaces count as blank, just as an empty text does.
        session.SetDeniedRolesUI(QStringLiteral("  "));
        EXPECT_EQ(session.DeniedRolesUI().count(QLatin1Char('#')), c.Tokens);
        // Compares just as many characters as Start has. For the manager that is none, so there
        // the count of 0 is the check that matters.
        EXPECT_EQ(session.DeniedRolesUI().left(int(qstrlen(c.Start))), QLatin1String(c.Start));
        // A list from the server is kept as given.
        session.SetDeniedRolesUI(QStringLiteral("#7;"));
        EXPECT_EQ(session.DeniedRolesUI(), "#7;");
    }
    // An unknown role is not treated like the manager's empty list: it is denied the sampled
    // screens.
    session.SetUserXRole(QStringLiteral("unknown"));
    session.SetDeniedRolesUI(QString());
    EXPECT_TRUE(session.DeniedRolesUI().contains("#50;"));
    EXPECT_TRUE(session.DeniedRolesUI().contains("#1050;"));
    EXPECT_TRUE(session.DeniedRolesUI().contains("#960;"));
}

// Three clubs: 1 (with a club set) and 2 of company 1, 3 of company 2.
TClubListAnswer ClubAnswer() {
    // The arena inside the answer owns every object made here, and Clubs holds plain pointers into
    // it. The pointers are good only as long as the answer lives, which is why the session has to
    // copy what it keeps.
    TClubListAnswer answer;
    auto* c1 = answer.Arena.Make<TCompany>();
    c1->SetId(1);
    c1->SetName(QStringLiteral("Ginásio Norte"));
    c1->SetBusinessName(QStringLiteral("Norte, Lda"));
    auto* c2 = answer.Arena.Make<TCompany>();
    c2->SetId(2);
    c2->SetName(QStringLiteral("Ginásio Sul"));
    auto* set = answer.Arena.Make<TClubSet>();
    set->SetId(90);
    set->SetMaxClubCapacity(120);
    // Set to show that the session's copy leaves it out.
    set->SetSMSPassword(QStringLiteral("nao-copiar"));
    const struct {
        qint64 Id;
        TCompany* Company;
        TClubSet* Set;
    } rows[] = {{1, c1, set}, {2, c1, nullptr}, {3, c2, nullptr}};
    for (const auto& r : rows) {
        auto* club = answer.Arena.Make<TClub>();
        club->SetId(r.Id);
        club->SetName(QStringLiteral("Clube %1").arg(r.Id));
        // Clubs 1 and 2 point to the same company object, which the deny-list test relies on to
        // tell a company's own clubs from the others.
        club->SetCompanyId(r.Company);
        if (r.Set) club->SetClubSetId(r.Set);
        answer.Clubs.append(club);
    }
    return answer;
}

TEST_F(SysConnection, ClubListHoldsOwnCopiesAndReplacesThem) {
    auto& session = TSysConnection::GetInstance();
    int loads = 0;
    // Replaces the call to the server and counts how often a list is fetched.
    session.SetClubListSource([&] {
        ++loads;
        return ClubAnswer();
    });
    session.LoadClubList();
    // Holding this pointer keeps the first list alive after the session has moved on to another,
    // as a reader on another thread would.
    const TClubListPtr first = session.ClubList();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Clubs.size(), 3);
    // The answer and its arena are gone by now, so reading through company and club set also
    // proves that these were copied and not just linked.
    const TClub* club1 = first->Clubs[0];
    EXPECT_EQ(club1->Name(), "Clube 1");
    ASSERT_NE(club1->CompanyId(), nullptr);
    EXPECT_EQ(club1->CompanyId()->BusinessName().ValueOr(QString()), "Norte, Lda");
    ASSERT_NE(club1->ClubSetId(), nullptr);
    EXPECT_EQ(club1->ClubSetId()->MaxClubCapacity(), 120);
    EXPECT_TRUE(club1->ClubSetId()->SMSPassword().IsNull());  // only what the session needs
    EXPECT_EQ(first->Clubs[1]->ClubSetId(), nullptr);

    session.LoadClubList();
    EXPECT_EQ(loads, 2);
    // A reload builds a new list object and does not change the old one in place, so a reader
    // never sees a half-filled list.
    EXPECT_NE(session.ClubList(), first);
    EXPECT_EQ(first->Clubs.size(), 3);  // a reader's copy stays valid

    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void and not fit the source.
    session.SetClubListSource([]() -> TClubListAnswer { throw std::runtime_error("server down"); });
    EXPECT_THROW(session.LoadClubList(), std::runtime_error);
    // A failed load passes its exception on and also drops the previous list, so no stale clubs
    // remain.
    EXPECT_EQ(session.ClubList(), nullptr);

    session.SetClubListSource([] { return TClubListAnswer(); });
    session.LoadClubList();
    // An answer without clubs gives a null list, not an empty one; users of ClubList have to check
    // for null.
    EXPECT_EQ(session.ClubList(), nullptr);
}

#if __has_include("Rest.Proxy.TSMClub.h")
TEST_F(SysConnection, ClubListFromTheServer) {
    auto& session = TSysConnection::GetInstance();
    session.SetRestSessionId(QStringLiteral("S-5"));
    // Marked as signed in so that the factory sends no sign-in of its own and the log holds just
    // the list request.
    session.SetIsLogged(true);
    // A blank list for company 1 is given before the clubs are known; it is worked out when they
    // arrive, which gives #2; below, as club 2 belongs to company 2.
    session.SetDeniedClubsUI(QString(), 1);
    session.LoadClubList();
    const TClubListPtr clubs = session.ClubList();
    ASSERT_TRUE(clubs);
    ASSERT_EQ(clubs->Clubs.size(), 2);
    EXPECT_EQ(clubs->Clubs[0]->Name(), "Clube 1");
    ASSERT_NE(clubs->Clubs[0]->ClubSetId(), nullptr);
    EXPECT_EQ(clubs->Clubs[0]->ClubSetId()->MaxClubCapacity(), 80);
    EXPECT_EQ(clubs->Clubs[1]->CompanyId()->Name(), "Empresa 2");
    EXPECT_EQ(session.DeniedClubsUI(), "#2;");
    const auto requests = Fake.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].Target.contains("/TSMClub/GetAll/True/")) << requests[0].Target.constData();
    EXPECT_EQ(requests[0].Header("Pragma"), "dssession=S-5");
}
#endif

TEST_F(SysConnection, EffectiveClubDenyList) {
    auto& session = TSysConnection::GetInstance();
    // With no company there is nothing to derive a list from, so a blank one stays blank.
    session.SetDeniedClubsUI(QString(), TSysConnection::NoCompanyId);
    EXPECT_EQ(session.DeniedClubsUI(), "");
    // A list that is given is taken as it stands, without looking at the company.
    session.SetDeniedClubsUI(QStringLiteral("#9;"), 1);
    EXPECT_EQ(session.DeniedClubsUI(), "#9;");

    // Before the clubs are known nothing can be worked out; once they load it is.
    session.SetUserXDeniedClubsUI(QString());
    session.SetDeniedClubsUI(QString(), 1);
    EXPECT_EQ(session.DeniedClubsUI(), "");
    // With an empty deny list club 3 is open; the same check turns false once the clubs have
    // loaded.
    EXPECT_TRUE(TSysVarPermissions::HasClubsUIPermission(3));
    session.SetClubListSource(ClubAnswer);
    session.LoadClubList();
    // The derived list denies the clubs of other companies: company 1 has clubs 1 and 2, so club 3
    // is denied.
    EXPECT_EQ(session.DeniedClubsUI(), "#3;");
    EXPECT_FALSE(TSysVarPermissions::HasClubsUIPermission(3));
    EXPECT_TRUE(TSysVarPermissions::HasClubsUIPermission(2));
    session.SetDeniedClubsUI(QString(), 2);
    // The reverse case: company 2 has club 3 alone, so 1 and 2 are denied.
    EXPECT_EQ(session.DeniedClubsUI(), "#1;#2;");
    // For a new user of company 1 the result starts with #3;, the club outside that company, and
    // goes on with #1;#2;, which is also the session's current list.
    EXPECT_EQ(TSysVarPermissions::DeniedClubsUIForNewUser(1), "#3;#1;#2;");
}

TEST_F(SysConnection, TheSupportLoginMayOpenEveryClub) {
    const QString original = TSysDeployment::GetInstance().FileName();
    const QString file = TestSupport::MakeTempDir("support") + "/deployment.ini";
    // Works on a copy, so the original deployment file is not touched. The key is appended as a
    // new line, which needs the original to end with a line break.
    TestSupport::WriteFileBytes(file, TestSupport::ReadFileBytes(original) + "SupportLogin=suporte@vendor.test\n");
    TSysDeployment::GetInstance().SetFileName(file);
    auto& session = TSysConnection::GetInstance();
    // The login is set ahead of the list in both halves, as the same list is emptied for the
    // support login and kept for another.
    session.SetLogin(QStringLiteral("suporte@vendor.test"));
    session.SetDeniedClubsUI(QStringLiteral("#1;#2;"), 1);
    EXPECT_EQ(session.DeniedClubsUI(), "");
    session.SetLogin(QStringLiteral("ana@club.pt"));
    session.SetDeniedClubsUI(QStringLiteral("#1;#2;"), 1);
    EXPECT_EQ(session.DeniedClubsUI(), "#1;#2;");
    // The deployment object is a singleton, so it is pointed back to its own file. The EXPECT
    // checks above do not end the test when they fail, so this line is still reached.
    TSysDeployment::GetInstance().SetFileName(original);
}

TEST_F(SysConnection, LoginAndStateAreKeptInTheSettingsFileTheDigestInMemoryOnly) {
    auto& session = TSysConnection::GetInstance();
    // A digest that an older version stored.
    TSysVarConfig::GetIniFile()->WriteString(TSysConnection::SectionApp, QStringLiteral("Password"),
                                             TSysEncryptation::MD5(QStringLiteral("antiga")));
    session.SetLogin(QStringLiteral("rui@club.pt"));
    session.SetPassword(QStringLiteral("abc"));
    session.SetIsLogged(true);
    const QString digest = TSysEncryptation::MD5(QStringLiteral("abc"));
    // SetPassword takes the plain password and keeps its digest. CopyPassword and
    // SetPasswordNoEncript further down take a finished digest and store it unchanged.
    EXPECT_EQ(session.Password(), digest);
    // Setting a password also removes the entry that was planted in the file.
    EXPECT_FALSE(TSysVarConfig::GetIniFile()->ValueExists(TSysConnection::SectionApp, QStringLiteral("Password")));
    EXPECT_FALSE(TestSupport::ReadFileBytes(TSysVarConfig::IniFileName()).contains(digest.toLatin1()));
    EXPECT_EQ(session.GetValue(TSysConnection::SectionApp, QStringLiteral("Login"), QString()), "rui@club.pt");
    // The state is written to the file as 1, although a fresh session does not take it from there.
    EXPECT_EQ(session.GetValue(TSysConnection::SectionApp, QStringLiteral("IsLogged"), QString()), "1");
    session.CopyPassword(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(session.Password(), "0123456789ABCDEF0123456789ABCDEF");
    session.SetPasswordNoEncript(QStringLiteral("FEDCBA9876543210FEDCBA9876543210"));
    EXPECT_EQ(session.Password(), "FEDCBA9876543210FEDCBA9876543210");
    EXPECT_FALSE(TSysVarConfig::GetIniFile()->ValueExists(TSysConnection::SectionApp, QStringLiteral("Password")));

    // A fresh session reads the login back, starts signed out and without a
    // digest, even when the file holds one.
    TSysVarConfig::GetIniFile()->WriteString(TSysConnection::SectionApp, QStringLiteral("Password"), digest);
    // Stands in for a new start of the program: memory is reset and the login is read from the
    // file.
    session.ResetForTests();
    EXPECT_EQ(session.Login(), "rui@club.pt");
    EXPECT_EQ(session.Password(), QString());
    EXPECT_FALSE(session.IsLogged());
    EXPECT_EQ(session.EntityId(), TSysConnection::NoEntityId);
    EXPECT_EQ(session.UserXId(), -1);
    EXPECT_TRUE(session.ChangePasswordNextLogin());
}

TEST_F(SysConnection, FactoryRunsTheHandlerAndFreesTheModuleWhenItFails) {
    auto& session = TSysConnection::GetInstance();
    session.SetRestSessionId(QStringLiteral("S-1"));
    int calls = 0;
    // The handler gets the owning pointer by reference and so can look at the module, replace it
    // or throw.
    session.SetOnAuthentication([&](std::unique_ptr<TRestConnection>& m, TSysConnection* sender) {
        ++calls;
        EXPECT_EQ(sender, &session);
        // The session id is already on the module when the handler runs.
        EXPECT_EQ(m->DSRestConnection1()->SessionID(), "S-1");
    });
    auto a = session.RestInitialize();
    auto b = session.RestInitialize(7200000);
    EXPECT_EQ(b->ReadTimeout(), 7200000);
    auto c = session.RestInitialize(false);
    // Three modules were made but the handler ran twice: passing false skips it, while the session
    // id is still put on the module.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(c->DSRestConnection1()->SessionID(), "S-1");

    // The handler may replace the module.
    TRestConnection* replacement = nullptr;
    session.SetOnAuthentication([&](std::unique_ptr<TRestConnection>& m, TSysConnection*) {
        // The assignment frees the module made by the factory. The raw pointer serves only to
        // compare identities; ownership stays with m and passes to the caller.
        m = std::make_unique<TRestConnection>(1000);
        replacement = m.get();
    });
    auto d = session.RestInitialize();
    EXPECT_EQ(d.get(), replacement);

    session.SetOnAuthentication(
        [](std::unique_ptr<TRestConnection>& m, TSysConnection*) { throw ESysError(QStringLiteral("recusado")); });
    EXPECT_THROW(session.RestInitialize(), ESysError);  // the module is freed (the sanitizer checks)
}

TEST_F(SysConnection, ConnectionTests) {
    auto& session = TSysConnection::GetInstance();
    EXPECT_TRUE(session.TestConnection());
    const auto requests = Fake.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].Target.contains("/DSAdmin/GetPlatformName"));
    // This test asks the server without a session and does not sign in first, so it can be used
    // before any login.
    EXPECT_FALSE(requests[0].Header("Pragma").contains("dssession"));

    // The listener accepts at TCP level but never answers HTTP, so the variant with host and port
    // can only be testing that the port opens.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    EXPECT_TRUE(TSysConnection::TestConnection(QStringLiteral("127.0.0.1"), listener.serverPort()));
    // Read before the close, because a QTcpServer that is not listening reports port 0.
    const quint16 port = listener.serverPort();
    listener.close();
    EXPECT_FALSE(TSysConnection::TestConnection(QStringLiteral("127.0.0.1"), port));
    EXPECT_FALSE(TSysConnection::TestConnection(QStringLiteral("127.0.0.1"), 0));

    TSysVarRestConnection::GetInstance().SetPort(port);
    // The variant on the session throws when the server cannot be reached, whereas the one with
    // host and port returns false.
    EXPECT_THROW(session.TestConnection(), ENetHTTPClientException);
}

TEST_F(SysConnection, DeleteSessionWithoutTheSessionClassKeepsTheSession) {
    auto& session = TSysConnection::GetInstance();
    session.SetRestSessionId(QStringLiteral("S-9"));
    session.SetIsLogged(true);
    // Passing false keeps the authentication handler out, so the request count further down is not
    // raised by a sign-in.
    std::unique_ptr<TRestConnection> module = session.RestInitialize(false);
    session.DeleteSession(module);
#if __has_include("Rest.Proxy.TSMSession.h")
    // With the proxy class in the build, the server is told once and the local state is cleared as
    // well.
    EXPECT_EQ(Fake.CountOf("TSMSession"), 1);
    EXPECT_FALSE(session.IsLogged());
    EXPECT_EQ(session.RestSessionId(), "");
#else
    // The failure is swallowed and nothing changes.
    EXPECT_TRUE(session.IsLogged());
    // In a build without that class the id must stay, since the server's session has not been
    // ended.
    EXPECT_EQ(session.RestSessionId(), "S-9");
#endif
}

}  // namespace
