// The stand-in server's handling of a request, in-process: routing on the raw
// path, checks of credentials and session, decoding of the path values and
// the body by the catalogue, and the method itself on a small demo database.
//
// Input: a flags byte (bits 0-1 the verb: GET, POST, PUT, DELETE; bit 2: no
// session; bit 3: the Authorization header is the next line instead of the
// account's credentials; bit 4: the report server; bit 5: the route is picked
// by the next two bytes, its verb used and its "/datasnap/rest/<class>/<method>/"
// put before the path), the path (a line), the body.
//
// Whatever the request, the answer has a known status, JSON answers are JSON,
// no request changes the database's tables, and no answer shows a file (its
// text or its name) from outside the served folders.

#include "Fuzz.Targets.h"

#include "DB.Json.Format.h"
#include "Rest.Client.h"
#include "Rest.ReportRoutes.h"
#include "Rest.Routes.h"
#include "Server.Service.h"
#include "Sys.Deployment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <simdjson.h>

#include <memory>

namespace Fuzz {

namespace {

const QByteArray kSecret = "vantor-fuzz-secret-5d1e07a9c2";
const QString kAccount = QStringLiteral("fuzz");
constexpr int kMaxSessions = 500;
constexpr qint64 kMaxDatabaseBytes = qint64(64) << 20;

QByteArray Authorization() {
    const QString prefix = TSysDeployment::GetInstance().TransportPasswordPrefix();
    return "Basic " + (kAccount + u':' + prefix + kAccount).toUtf8().toBase64();
}

// The request path the call layer makes of a method and its path values.
QByteArray PathOf(const QString& aMethod, const std::vector<TDSRestParameterMetaData>& aMeta, const QStringList& aValues) {
    TDSRestConnection connection;
    connection.SetHost(QStringLiteral("localhost"));
    connection.SetPort(0);
    TDSRestCommand command(&connection);
    command.SetRequestType(QStringLiteral("GET"));
    command.SetText(aMethod);
    command.Prepare(aMeta.data(), aMeta.size());
    for (int i = 0; i < aValues.size(); ++i) {
        TDSRestValue& v = command.Parameters().GetParameterByOrdinal(i)->Value();
        if (aMeta[size_t(i)].DBXType == TDBXDataTypes::BooleanType)
            v.SetBoolean(aValues[i] == QLatin1String("true"));
        else
            v.SetWideString(aValues[i]);
    }
    const QByteArray url = command.RequestUrl();
    return url.mid(url.indexOf("/datasnap/"));
}

class TServerUnderTest {
public:
    TServerUnderTest() {
        const QString root = ScratchDir() + QStringLiteral("/server");
        for (const char* sub : {"update", "files", "outbox"}) QDir().mkpath(root + u'/' + QLatin1String(sub));
        // Files beside the served folders: neither their text nor the name
        // that cannot be guessed may show in an answer.
        WriteFile(root + QStringLiteral("/outside.txt"), kSecret);
        WriteFile(root + u'/' + QString::fromLatin1(kSecret) + QStringLiteral(".txt"), kSecret);
        WriteFile(root + QStringLiteral("/update/Beta.txt"), "Enabled=True\r\nfuzz\r\n");
        WriteFile(root + QStringLiteral("/update/Freshet.ini"), "[Vantor]\r\nAppVersion=4.1.162\r\n");
        WriteFile(root + QStringLiteral("/files/photo.txt"), "a photo");
        FOptions.Port = 0;
        FOptions.Account = kAccount;
        FOptions.Database = root + QStringLiteral("/fuzz.db");
        FOptions.DemoMembers = 4;
        FOptions.SessionMinutes = 24 * 60;
        FOptions.UpdateFolder = root + QStringLiteral("/update");
        FOptions.FilesFolder = root + QStringLiteral("/files");
        FOptions.Outbox = root + QStringLiteral("/outbox");
        FPristine = root + QStringLiteral("/pristine.db");
        FAuthorization = Authorization();
        QFile::remove(FOptions.Database);
        FService = std::make_unique<TVantorService>(FOptions);
        FService.reset();  // closed, so that the copy is whole
        Require(QFile::copy(FOptions.Database, FPristine), "the demo database is copied");
        Restart();
    }

    TServerReply Serve(const TServerRequest& aRequest, bool aReport) {
        const int sessions = FService->SessionCount();
        TServerReply reply;
        if (aReport)
            reply = FService->HandleReport(aRequest);
        else if (!aRequest.Path.contains("/datasnap/") && aRequest.Verb == "GET")
            reply = FService->HandleUpdateFile(aRequest.Path);  // as the HTTP front end routes it
        else
            reply = FService->Handle(aRequest);
        // The request may have ended our session, or changed the login: sign
        // in again, or start over from the demo database.
        if (FService->SessionCount() < sessions || FService->SessionCount() > kMaxSessions) {
            FService->ExpireSessions();
            if (!SignIn()) Restart();
        }
        if (++FRequests % 1000 == 0 && QFileInfo(FOptions.Database).size() > kMaxDatabaseBytes) Restart();
        return reply;
    }

    // The database's structure, as SQLite counts its changes: no request may change it.
    qint64 Structure() {
        QSqlQuery& q = FService->Store().Run(QStringLiteral("PRAGMA schema_version"));
        const qint64 version = q.next() ? q.value(0).toLongLong() : -1;
        q.finish();
        return version;
    }
    qint64 PristineStructure() const { return FStructure; }

    const QByteArray& AuthorizationHeader() const { return FAuthorization; }
    QByteArray SessionPragma() const { return "dssession=" + FSession; }

private:
    static void WriteFile(const QString& aPath, const QByteArray& aBytes) {
        QFile f(aPath);
        Require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(aBytes) == aBytes.size(),
                "a file of the server's folders is written", aPath);
    }

    void Restart() {
        FService.reset();
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(FOptions.Database + suffix);
        Require(QFile::copy(FPristine, FOptions.Database), "the demo database is restored");
        QFile::setPermissions(FOptions.Database, QFile::ReadOwner | QFile::WriteOwner);
        FService = std::make_unique<TVantorService>(FOptions);
        // Commits need not wait for the disk here.
        FService->Store().Run(QStringLiteral("PRAGMA synchronous = OFF"));
        Require(SignIn(), "the demo login signs in");
        FStructure = Structure();
    }

    bool SignIn() {
        using namespace TDBXDataTypes;
        using namespace TDBXParameterDirections;
        const std::vector<TDSRestParameterMetaData> meta = {
            {"UserEmail", InParameter, WideStringType, "string"}, {"UserPassword", InParameter, WideStringType, "string"},
            {"Hash", InParameter, BooleanType, "Boolean"},        {"Detailed", InParameter, BooleanType, "Boolean"},
            {"", ReturnParameter, JsonValueType, "TJSONValue"}};
        TServerRequest r;
        r.Verb = "GET";
        r.Authorization = FAuthorization;
        r.Path = PathOf(QStringLiteral("TSMAuth.Authentication"), meta,
                        {TVantorService::DemoLogins().value(0).section(u' ', 0, 0), TVantorService::DemoPassword(),
                         QStringLiteral("false"), QStringLiteral("false")});
        const TServerReply reply = FService->Handle(r);
        const qsizetype at = reply.Pragma.indexOf("dssession=");
        if (reply.Status != 200 || at < 0) return false;
        FSession = reply.Pragma.mid(at + 10);
        return true;
    }

    TServerOptions FOptions;
    QString FPristine;
    QByteArray FAuthorization;
    QByteArray FSession;
    qint64 FStructure = -1;
    std::unique_ptr<TVantorService> FService;
    quint64 FRequests = 0;
};

TServerUnderTest& ServerUnderTest() {
    static TServerUnderTest server;
    return server;
}

bool HoldsSecret(const QByteArray& aBody) {
    return aBody.contains(kSecret) || aBody.contains(kSecret.toBase64()) ||
           aBody.contains(DBJsonFormat::EncodeBase64(kSecret));
}

}  // namespace

TServerReply ServeInput(const QByteArray& aInput) {
    static const QByteArray kVerbs[] = {"GET", "POST", "PUT", "DELETE"};
    TServerUnderTest& server = ServerUnderTest();
    TInput in{reinterpret_cast<const uint8_t*>(aInput.constData()), size_t(aInput.size())};
    const uint8_t flags = in.Byte();
    TServerRequest request;
    const bool report = flags & 16;
    request.Verb = kVerbs[flags & 3];
    request.Pragma = flags & 4 ? QByteArray() : server.SessionPragma();
    request.Authorization = flags & 8 ? in.Line() : server.AuthorizationHeader();
    if (flags & 32) {
        // Most routes are out of reach of a mutated path; the pick reaches each.
        const unsigned pick = unsigned(in.Byte()) << 8 | in.Byte();
        const TRestRoute& route = report ? ReportRestRoutes()[pick % ReportRestRouteCount()] : RestRoutes()[pick % RestRouteCount()];
        request.Verb = route.Verb;
        request.Path = QByteArray("/datasnap/rest/") + route.ServerClass + '/' + route.Method + '/';
    }
    request.Path += in.Line();
    request.Body = in.Rest();
    const TServerReply reply = server.Serve(request, report);
    const qint64 structure = server.Structure();

    static const int kKnown[] = {200, 400, 401, 403, 404, 405, 500, 501};
    Require(std::find(std::begin(kKnown), std::end(kKnown), reply.Status) != std::end(kKnown),
            "the answer has a known status", QString::number(reply.Status));
    Require(structure == server.PristineStructure(), "no request changes the database's tables",
            QString::fromLatin1(request.Path));
    const bool asked = request.Path.contains(kSecret) || request.Body.contains(kSecret);  // an error may echo it
    Require(asked || !HoldsSecret(reply.Body), "no answer shows a file from outside the served folders",
            QString::fromLatin1(request.Path));
    if (reply.ContentType.startsWith("application/json")) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        const simdjson::padded_string padded(reply.Body.constData(), size_t(reply.Body.size()));
        Require(parser.parse(padded).get(root) == simdjson::SUCCESS, "a JSON answer is JSON",
                QString::fromUtf8(reply.Body.left(400)));
    }
    return reply;
}

int Server(const uint8_t* aData, size_t aSize) {
    ServeInput(QByteArray::fromRawData(reinterpret_cast<const char*>(aData), qsizetype(aSize)));
    return 0;
}

}  // namespace Fuzz
