#include "ServerTestEnv.h"

#include "DB.Client.Invoice.h"
#include "Sys.Response.Test.h"
#include "SysEncryptation.h"
#include "Sys.Deployment.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>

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
        // Digital archives are made at once (their tests hold the job themselves).
        o.ArchiveSeconds = 0;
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

QByteArray StoreDigest(TServerStore& aStore) {
    QStringList tables;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"name\" FROM sqlite_master WHERE \"type\" = 'table' AND \"name\" NOT LIKE 'sqlite_%' "
                                                 "ORDER BY \"name\""));
        while (q.next()) tables << q.value(0).toString();
        q.finish();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& t : tables) {
        hash.addData(t.toUtf8());
        QSqlQuery q(aStore.Database());
        q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i) hash.addData(q.value(i).toString().toUtf8() + '\x1f');
    }
    return hash.result().toHex();
}

QByteArray ServerDigest() {
    QByteArray digest;
    Server().RunOnServer([&](TVantorService& s) { digest = StoreDigest(s.Store()); });
    return digest;
}

TIssued IssueDocument(qint64 aCompany, const TInvoice* aInvoice, bool aSign) {
    TIssued r;
    try {
        const auto answer = TDBClientInvoice().SaveInvoice(qint32(aCompany), aInvoice, aSign, true);
        r.Text = answer ? answer->MessageX() : QString();
        r.Id = answer && answer->Success() ? answer->Id() : 0;
        if (!answer || !answer->Success()) r.Status = 0;
    } catch (const TDSRestProtocolException& e) {
        r.Status = e.Status();
        r.Text = e.Message() + QLatin1Char(' ') + e.ResponseText();
    }
    return r;
}

QByteArray THttpAnswer::Header(const QByteArray& aName) const {
    for (const QByteArray& line : Head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(aName, Qt::CaseInsensitive) == 0) return line.mid(colon + 1).trimmed();
    }
    return {};
}

QByteArray THttpAnswer::Result() const {
    const QByteArray open = "{\"result\":[";
    if (!Body.startsWith(open) || !Body.endsWith("]}")) return {};
    return Body.mid(open.size(), Body.size() - open.size() - 2);
}

QByteArray BasicAuthorization() {
    const QString password = TSysDeployment::GetInstance().TransportPasswordPrefix() + kAccount;
    return "Basic " + (kAccount + QLatin1Char(':') + password).toUtf8().toBase64();
}

TRawHttp::TRawHttp(quint16 aPort) : FSocket(std::make_unique<QTcpSocket>()) {
    FSocket->connectToHost(QStringLiteral("127.0.0.1"), aPort);
    EXPECT_TRUE(FSocket->waitForConnected(3000));
}

TRawHttp::~TRawHttp() = default;

THttpAnswer TRawHttp::Send(const QByteArray& aBytes, int aWaitMs) {
    THttpAnswer a;
    if (!aBytes.isEmpty()) {
        FSocket->write(aBytes);
        FSocket->waitForBytesWritten(aWaitMs);
    }
    // What the socket already holds first (it may have been read while
    // writing, and the server may have ended the connection since).
    QByteArray data = std::exchange(FPending, {}) + FSocket->readAll();
    qsizetype head = -1;
    qint64 length = -1;
    for (;;) {
        if (head < 0 && (head = data.indexOf("\r\n\r\n")) >= 0) {
            a.Head = data.left(head);
            const QList<QByteArray> first = a.Head.left(a.Head.indexOf("\r\n")).split(' ');
            a.Status = first.size() > 1 ? first.at(1).toInt() : 0;
            const QByteArray cl = a.Header("Content-Length");
            length = cl.isEmpty() ? 0 : cl.toLongLong();
        }
        if (head >= 0 && data.size() >= head + 4 + length) {
            a.Body = data.mid(head + 4, length);
            FPending = data.mid(head + 4 + length);  // the next answer's bytes
            return a;
        }
        if (!FSocket->waitForReadyRead(aWaitMs)) break;
        data += FSocket->readAll();
    }
    return THttpAnswer{};
}

THttpAnswer TRawHttp::Call(const QByteArray& aVerb, const QByteArray& aPath, const QByteArray& aBody) {
    QByteArray request = aVerb + " /datasnap/rest/" + aPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + BasicAuthorization() + "\r\n";
    if (!FPragma.isEmpty()) request += "Pragma: " + FPragma + "\r\n";
    request += "Content-Type: text/plain;charset=UTF-8\r\nContent-Length: " + QByteArray::number(aBody.size()) + "\r\n\r\n" + aBody;
    return Send(request);
}

bool TRawHttp::SignIn(const QString& aLogin, TModuleId aModule, const QString& aDigest) {
    FPragma.clear();
    const QString digest = aDigest.isEmpty() ? TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(TVantorService::DemoPassword()))
                                             : aDigest;
    // The versions as the client's serializer writes them (the class named).
    const QByteArray os = "{\"$type\":\"DB.Schema.View.TOSVer\",\"FId\":0}";
    const QByteArray version = "{\"$type\":\"DB.Schema.View.TAppVer\",\"FId\":0,\"FModuleId\":" + QByteArray::number(int(aModule)) + "}";
    const THttpAnswer a = Call("POST", "TSMAuth/%22Authentication2%22/" + aLogin.toUtf8().toPercentEncoding() + "/" + digest.toLatin1() + "/True/True/",
                               "{\"_parameters\":[" + os + "," + version + "]}");
    const QByteArray pragma = a.Header("Pragma");
    if (a.Status != 200 || pragma.isEmpty()) return false;
    FPragma = pragma.left(pragma.indexOf(','));
    return true;
}

bool TRawHttp::ClosedByServer(int aWaitMs) {
    if (FSocket->state() != QAbstractSocket::ConnectedState) return true;
    FSocket->waitForReadyRead(aWaitMs);
    FSocket->readAll();
    return FSocket->state() != QAbstractSocket::ConnectedState;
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
