// The connection module: settings taken at creation, time-outs, lazily made proxies.

#include "SessionTestEnv.h"

#include "Rest.Proxy.TSMAuth.h"

namespace {

using namespace SessionTest;

class RestConnection : public TSessionFixture {};

TEST_F(RestConnection, TimeOutsAndSettingsAreTakenAtCreation) {
    TRestConnection standard;
    EXPECT_EQ(standard.ReadTimeout(), 240000);
    EXPECT_EQ(standard.DSRestConnection1()->ConnectTimeout(), 240000);
    EXPECT_EQ(standard.DSRestConnection1()->ResponseTimeout(), 240000);
    EXPECT_TRUE(standard.InstanceOwner());
    // The constructor argument replaces the default of 240000 and reaches both limits of the inner
    // connection, connect and response.
    TRestConnection longer(7200000);
    EXPECT_EQ(longer.DSRestConnection1()->ConnectTimeout(), 7200000);
    EXPECT_EQ(longer.DSRestConnection1()->ResponseTimeout(), 7200000);

    auto* c = standard.DSRestConnection1();
    EXPECT_EQ(c->Host(), "127.0.0.1");
    EXPECT_EQ(c->Port(), Fake.Port());
    EXPECT_EQ(c->UserName(), "1234");
    EXPECT_EQ(c->Password(), "Tst_px1234");
    // The module is built directly here, not through the session's factory, so no session id has
    // been put on it.
    EXPECT_EQ(c->SessionID(), "");
}

TEST_F(RestConnection, UrlPathOnlyOnTheCloud) {
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetUrlPath(QStringLiteral("api54.0saWIN/QEN_ServerISAPI.dll"));
    {
        // The URL path is already set at this point, yet the address goes straight from the port
        // to /datasnap/rest/, because the path counts only while the cloud flag is on.
        TRestConnection local;
        EXPECT_EQ(local.DSRestConnection1()->BaseUrl(),
                  QByteArray("http://127.0.0.1:") + QByteArray::number(Fake.Port()) + "/datasnap/rest/");
    }
    // The flag has to be on before the module is built, since the module takes its settings at
    // creation.
    rest.SetConnectedCloud(true);
    TRestConnection cloud;
    EXPECT_TRUE(cloud.DSRestConnection1()->BaseUrl().contains("/api54.0saWIN/QEN_ServerISAPI.dll/datasnap/rest/"));
    // The flag lives in a singleton that outlasts this test, so it is put back.
    rest.SetConnectedCloud(false);
}

TEST_F(RestConnection, ProxiesAreMadeOnceOnFirstUse) {
    TRestConnection module;
    EXPECT_EQ(module.ProxyCount(), 0);
    TSMAuthClient* first = module.SMAuthClient();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(module.SMAuthClient(), first);
    // The named getter and the template share one cached object, so three requests for the proxy
    // leave the count at 1.
    EXPECT_EQ(module.Proxy<TSMAuthClient>(), first);
    EXPECT_EQ(module.ProxyCount(), 1);
    EXPECT_EQ(first->Connection(), module.DSRestConnection1());
    EXPECT_TRUE(first->InstanceOwner());
}

TEST_F(RestConnection, TestConnectionAsksTheServer) {
    TRestConnection module;
    EXPECT_TRUE(module.TestConnection());
    ASSERT_EQ(Fake.Requests().size(), 1);
    EXPECT_TRUE(Fake.Requests()[0].Target.contains("/DSAdmin/GetPlatformName"));
}

}  // namespace
