// The wire rules of the stand-in server: credentials, routing, arity, verbs,
// refused methods, the file explorer's confinement and the update folder.

#include "ServerTestEnv.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"
#include "Sys.AppException.h"
#include "Rest.Proxy.TSMReportDocument.h"
#include "Rest.Proxy.TSMReportFAsst.h"
#include "Rest.Report.Connection.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

namespace {

using namespace ServerTest;

// Drives a running test server from the client side and checks its answers by HTTP status, message
// and payload. Most tests go through the client's own proxies on a module from SignedIn, where an
// error answer arrives as TDSRestProtocolException; RawHttp writes its request bytes itself and
// hands back the whole answer, head and body. A loop that expects errors takes a new module after
// each round, so that one case cannot spoil the next. The report test uses a connection of its own
// and builds its input records in an arena.
class ServerProtocol : public TServerFixture {};

// A raw HTTP/1.1 exchange, for what the call layer cannot send.
QByteArray RawHttp(const QByteArray& aRequest, quint16 aPort) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), aPort);
    // A failed connection gives an empty answer, which then fails the caller's startsWith check.
    if (!socket.waitForConnected(30000)) return {};
    socket.write(aRequest);
    socket.waitForBytesWritten(30000);
    QByteArray answer;
    // The wait ends the loop when the peer closes or nothing arrives for 30 seconds; the breaks
    // below end it as soon as the answer is known to be whole, so a connection kept open costs no
    // timeout.
    while (socket.waitForReadyRead(30000)) {
        answer += socket.readAll();
        const qsizetype head = answer.indexOf("\r\n\r\n");
        if (head < 0) continue;
        // Lower-casing makes the header name match in any case and keeps the length, so the
        // position found also holds in the untouched answer. With no such header the bytes
        // received so far are returned.
        const qsizetype at = answer.toLower().indexOf("content-length:");
        if (at < 0) break;
        const qsizetype end = answer.indexOf("\r\n", at);
        // 15 is the length of "content-length:", so "Content-Length: 5" leaves " 5", trimmed and
        // read as 5.
        const qsizetype length = answer.mid(at + 15, end - at - 15).trimmed().toLongLong();
        // The head's end marker takes 4 bytes: with it at 60 and a length of 5, the answer is
        // whole at 69 bytes. A shorter one goes round for more.
        if (answer.size() >= head + 4 + length) break;
    }
    return answer;
}

TEST_F(ServerProtocol, WrongCredentialsAreRefusedBeforeAnything) {
    // Set before the module is made, so that its first call already goes out under this account.
    TSysVarRestConnection::GetInstance().SetUserNameGymId(QStringLiteral("9999"));
    auto module = TSysConnection::GetInstance().RestInitialize(false);
    try {
        module->SMClubClient()->GetAll(true);
        FAIL() << "served with the wrong account";
    } catch (const TDSRestProtocolException& e) {
        EXPECT_EQ(e.Status(), 401);
    }
    // Sent raw so that the request has no Authorization header at all, which is a different case
    // from a wrong account.
    const QByteArray noAuth = RawHttp("GET /datasnap/rest/DSAdmin/GetPlatformName/ HTTP/1.1\r\nHost: x\r\n\r\n", Server().Port());
    EXPECT_TRUE(noAuth.startsWith("HTTP/1.1 401")) << noAuth.constData();
}

TEST_F(ServerProtocol, ConnectionTestAnswersWithoutSession) {
    EXPECT_TRUE(TSysConnection::GetInstance().TestConnection());
}

TEST_F(ServerProtocol, BadCallsGetAClearErrorAndTheRightStatus) {
    auto module = SignedIn();
    // Text is "Class.Method", Values the arguments in order, and Words a piece the error message
    // must contain, so that an error names what was wrong with the call.
    struct TCase {
        const char* Verb;
        const char* Text;
        QStringList Values;
        int Status;
        const char* Words;
    };
    // TSMClub.Get takes an id and a Boolean: one value and three values both give 400, and "um"
    // for the id gives a 400 that names the parameter. The 405 must name the verb that would be
    // accepted.
    const TCase cases[] = {
        {"GET", "TSMNothing.Get", {QStringLiteral("1")}, 404, "TSMNothing.Get"},
        {"GET", "TSMClub.NoSuchMethod", {}, 404, "TSMClub.NoSuchMethod"},
        {"GET", "TSMClub.Get", {QStringLiteral("1")}, 400, "TSMClub.Get"},                    // one value short
        {"GET", "TSMClub.Get", {QStringLiteral("1"), QStringLiteral("True"), QStringLiteral("x")}, 400, "TSMClub.Get"},
        {"GET", "TSMClub.Get", {QStringLiteral("um"), QStringLiteral("True")}, 400, "aId"},    // not a number
        {"GET", "TSMClub.SaveUpdate", {}, 405, "POST"},
        {"GET", "TSMMember.GetMemberDashBoardViewForWallet", {QStringLiteral("1"), QStringLiteral("2024-03-01.0"), QStringLiteral("2024-03-31 23:59:59.999")},
         501, "TSMMember.GetMemberDashBoardViewForWallet"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            RawCall(*module, QString::fromLatin1(c.Verb), QString::fromLatin1(c.Text), c.Values);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "served";
        } catch (const TDSRestProtocolException& e) {
            EXPECT_EQ(e.Status(), c.Status) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Words))) << e.Message().toStdString();
        }
        module = SignedIn();  // an error empties the connection's session
    }
}

TEST_F(ServerProtocol, RefusedMethodsAreAnsweredWithAnError) {
    auto module = SignedIn();
    // Each lambda has its own type; std::function gives them a common one to be held in an array.
    const std::function<void(TRestConnection&)> calls[] = {
        [](TRestConnection& m) { m.SMProxyClient()->RemoteProxyLoad(TJSONValue(R"({"$proxy":"single","key":1,"class":"TUserX","member":"FEntityId"})")); },
        [](TRestConnection& m) { m.SMProxyClient()->RemoteProxyBlobLoad(TJSONValue(R"({"key":1})")); },
        [](TRestConnection& m) {
            m.SMSyncLnkClient()->GetSourceRecord(QStringLiteral("UserX"), QStringLiteral("Id"), QStringLiteral("1"), QStringLiteral("1"));
        },
        [](TRestConnection& m) { m.SMEntityClient()->TryResizePhotosAndPhotosTN(); },
    };
    for (const auto& call : calls) {
        try {
            call(*module);
            ADD_FAILURE() << "a refused method was served";
        } catch (const TDSRestProtocolException& e) {
            EXPECT_EQ(e.Status(), 403);
            // GetError takes the user's text out of the raw message, and the match is exact: a
            // refusal with other wording fails even with status 403.
            EXPECT_EQ(TSysAppException::GetInstance().GetError(e.Message()), QStringLiteral("Acesso negado."));
        }
        module = SignedIn();
    }
}

TEST_F(ServerProtocol, FileExplorerStaysInsideItsFolder) {
    const QString root = FilesFolder();
    QDir(root).mkpath(QStringLiteral("fotos"));
    TestSupport::WriteFileBytes(root + QStringLiteral("/fotos/a.jpg"), QByteArray("JPEGDATA"));
    const QString outside = TestSupport::MakeTempDir(QStringLiteral("outside-files"));
    TestSupport::WriteFileBytes(outside + QStringLiteral("/secret.txt"), QByteArray("do not read"));
    // Two links lead out of the folder, one to a directory and one to a single file, so a check of
    // the path's spelling alone would let both through.
    QFile::link(outside, root + QStringLiteral("/fuga"));
    QFile::link(outside + QStringLiteral("/secret.txt"), root + QStringLiteral("/fotos/atalho.txt"));

    auto module = SignedIn();
    TDBJsonSerializer in(false);
    auto list = in.FromJsonList<TFileView>(module->SMFileExplorerClient()->GetListOfFiles(QStringLiteral("fotos")));
    QStringList names;
    for (TFileView* f : *list) names << f->FileName();
    // The exact list also shows that the linked atalho.txt, which lies beside a.jpg, is not
    // listed.
    EXPECT_EQ(names, QStringList{QStringLiteral("a.jpg")});
    TPhoto* photo = in.FromJson<TPhoto>(module->SMFileExplorerClient()->GetPhoto(QStringLiteral("fotos/a.jpg")));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Photo(), QByteArray("JPEGDATA"));

    // Covers a step up, an absolute path, a way down and back ("fotos/../../outside-files" goes
    // down one and up two, ending beside the root), both links, and backslashes as separators.
    const QString refused[] = {QStringLiteral("../outside-files"), QStringLiteral("/etc"), QStringLiteral("fotos/../../outside-files"),
                               QStringLiteral("fuga"), QStringLiteral("fotos/atalho.txt"), QStringLiteral("fotos\\..\\..")};
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        try {
            module->SMFileExplorerClient()->GetPhoto(path);
            ADD_FAILURE() << "read outside the folder";
        } catch (const TDSRestProtocolException& e) {
            // Any error status will do here; what matters is that the answer does not carry the
            // outside file's text.
            EXPECT_GE(e.Status(), 400);
            EXPECT_FALSE(e.ResponseText().contains(QLatin1String("do not read")));
        }
        module = SignedIn();
    }
}

TEST_F(ServerProtocol, UpdateFolderIsServedAndConfined) {
    TestSupport::WriteFileBytes(UpdateFolder() + QStringLiteral("/Beta.txt"), QByteArray("1234\n"));
    const QByteArray ok = RawHttp("GET /Beta.txt HTTP/1.1\r\nHost: x\r\n\r\n", Server().Port());
    EXPECT_TRUE(ok.startsWith("HTTP/1.1 200")) << ok.constData();
    EXPECT_TRUE(ok.endsWith("1234\n"));
    // "%2E%2E" is ".." percent-encoded, so the check must hold after decoding too. The last path
    // is just a file that does not exist: all three get the same 404, which does not tell a
    // confined path from an absent one.
    for (const QByteArray& path : {QByteArray("/../server-db/demo.db"), QByteArray("/%2E%2E/server-db/demo.db"), QByteArray("/nada.txt")}) {
        const QByteArray answer = RawHttp("GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n", Server().Port());
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 404")) << path.constData() << answer.left(40).constData();
    }
}

// The report server answers on the next port with a real PDF of what it was sent.
TEST_F(ServerProtocol, ReportServerAnswersWithAPdfOfTheData) {
    // Fatal, since the calls below rely on the report server being on this port.
    ASSERT_EQ(Server().ReportPort(), Server().Port() + 1);
    TObjectArena arena;
    auto* company = arena.Make<TCompany>();
    company->SetId(1);
    company->SetName(QStringLiteral("Vantor Demo, Lda"));
    auto* assessment = arena.Make<TFAsst>();
    assessment->SetId(42);
    TDBJsonSerializer out(true);
    TRestReportConnection report;
    // Both records travel as JSON text made by the same serializer; the answer is decoded by a
    // separate one.
    const TJSONValue answer = report.SMReportFAsstClient()->GetFAsst(out.ToJson(assessment), out.ToJson(company), true);
    TDBJsonSerializer in(true);
    auto* response = in.FromJson<TReportResponse>(answer);
    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(response->Success());
    EXPECT_TRUE(response->ReportFile().startsWith("%PDF-")) << response->ReportFile().left(16).constData();
    // The signature alone would pass the check above, so a minimum size asks for some content
    // behind it.
    EXPECT_GT(response->ReportFile().size(), 500);

    // A call without a record still gets a document (with its scalar inputs).
    TDBJsonSerializer in2(true);
    // A JSON null stands in the record's place, while the date and the number are still passed.
    auto* empty = in2.FromJson<TReportResponse>(
        report.SMReportDocumentClient()->Get(TJSONValue::Null(), TDateTime::FromDate(2026, 1, 1), 1));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->ReportFile().startsWith("%PDF-"));
}

}  // namespace
