#include "ServerTestEnv.h"

#include "TestSupport.h"

#include <QSqlQuery>

namespace ServerTest {

namespace {

std::unique_ptr<TVantorServerThread> gServer;

class TServerEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        if (gServer) gServer->Stop();
        gServer.reset();
    }
};

[[maybe_unused]] const auto* gEnvironment = ::testing::AddGlobalTestEnvironment(new TServerEnvironment);

QString Folder(const QString& aName) {
    static QHash<QString, QString> made;
    if (!made.contains(aName)) made.insert(aName, TestSupport::MakeTempDir(aName));
    return made.value(aName);
}

}  // namespace

QString DatabaseFile() { return Folder(QStringLiteral("server-db")) + QStringLiteral("/demo.db"); }
QString UpdateFolder() { return Folder(QStringLiteral("server-update")); }
QString FilesFolder() { return Folder(QStringLiteral("server-files")); }
QString OutboxFolder() { return Folder(QStringLiteral("server-outbox")); }

TVantorServerThread& Server() {
    if (!gServer) {
        TServerOptions o;
        o.Port = 0;
        o.Account = kAccount;
        o.Database = DatabaseFile();
        o.DemoMembers = 12;
        o.UpdateFolder = UpdateFolder();
        o.FilesFolder = FilesFolder();
        o.Outbox = OutboxFolder();
        gServer = std::make_unique<TVantorServerThread>(o);
        QString error;
        const bool ok = gServer->StartAndWait(&error);
        EXPECT_TRUE(ok) << error.toStdString();
    }
    return *gServer;
}

QVariant ScalarOnServer(const QString& aSql, const QVariantList& aValues) {
    QVariant out;
    Server().RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(aSql);
        for (int i = 0; i < aValues.size(); ++i) q.bindValue(i, aValues.at(i));
        if (q.exec() && q.next()) out = q.value(0);
    });
    return out;
}

void TServerFixture::SetUp() {
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(QStringLiteral("127.0.0.1"));
    rest.SetPort(Server().Port());
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(kAccount);
    rest.SetConnectedCloud(false);
    TSysConnection::GetInstance().ResetForTests();
    TSysSignIn::GetInstance().Install();
}

void TServerFixture::TearDown() {
    TSysConnection::GetInstance().ResetForTests();
    TSysSignIn::GetInstance().SetOnUserLogin(nullptr);
}

std::unique_ptr<TRestConnection> TServerFixture::SignedIn(const QString& aLogin) {
    auto& session = TSysConnection::GetInstance();
    session.ResetForTests();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(aLogin);
    session.SetPassword(TVantorService::DemoPassword());
    auto module = session.RestInitialize();
    EXPECT_TRUE(session.IsLogged()) << aLogin.toStdString() << " code " << session.ErrorMessageCode().toStdString();
    return module;
}

TJSONValue TServerFixture::RawCall(TRestConnection& aModule, const QString& aVerb, const QString& aText,
                                   const QStringList& aPathValues) {
    auto command = aModule.DSRestConnection1()->CreateCommand();
    command->SetRequestType(aVerb);
    command->SetText(aText);
    std::vector<TDSRestParameterMetaData> meta;
    for (int i = 0; i < aPathValues.size(); ++i)
        meta.push_back({"v", TDBXParameterDirections::InParameter, TDBXDataTypes::WideStringType, "string"});
    meta.push_back({"", TDBXParameterDirections::ReturnParameter, TDBXDataTypes::JsonValueType, "TJSONValue"});
    command->Prepare(meta.data(), meta.size());
    for (int i = 0; i < aPathValues.size(); ++i) command->Parameters().GetParameterByOrdinal(i)->Value().SetWideString(aPathValues.at(i));
    command->Execute();
    return command->Parameters().GetParameterByOrdinal(int(aPathValues.size()))->Value().GetJSONValue();
}

}  // namespace ServerTest
