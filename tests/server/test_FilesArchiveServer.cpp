// The digital archive of a SAF-T period (the request, the record waiting
// and then ready, the e-mail to a login with the archive's permission only,
// the zip with one PDF a document and the SAF-T file, its address, served
// only on a session with that permission), and the sales map's list, VAT
// summary and print, against the stand-in and its report server.

#include "ServerTestEnv.h"
#include "../ui/framework/FrameworkTestGate.h"

#include "Client.FileExplorer.h"
#include "DB.Client.Company.h"
#include "DB.Client.Report.SalesReport.h"
#include "DB.Client.Saft.h"
#include "DB.Client.SalesReport.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "EnumHelper.h"
#include "Server.BackgroundJob.h"
#include "Sys.Response.Test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>

using namespace ServerTest;

namespace {

// Takes the lowest company Id, so the tests that call it work on the same company. An empty table
// gives a NULL minimum, which becomes 0.
qint64 ArchiveCompany() { return ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\"")).toLongLong(); }

// Reads the state straight from the table, past the client under test. The tests rely on four
// values: 0 for never asked, 1 for waiting, 2 for ready and 3 for failed with a reason in
// StateReport.
int ArchiveState(qint64 aId) {
    return ScalarOnServer(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {aId}).toInt();
}

// Polls instead of blocking, because the archive is made by a background job. 1200 rounds of 50 ms
// give about 60 seconds, plus whatever the condition itself takes. A timeout returns false and
// fails nothing by itself, so the caller must assert on the result.
bool ArchiveWaitFor(const std::function<bool()>& aDone) {
    for (int i = 0; i < 1200; ++i) {
        if (aDone()) return true;
        QThread::msleep(50);
    }
    // One more look, for a condition that came true during the last sleep.
    return aDone();
}

// Runs the unzip program and returns its output as lines without the empty ones. A caller that
// needs a file's exact bytes passes aOut, since the decoding and splitting would change them. If
// the program does not start or does not end within two minutes, the list is empty and aOut is
// left untouched.
QStringList ArchiveUnzip(const QStringList& aArgs, QByteArray* aOut = nullptr) {
    QProcess p;
    p.start(QStringLiteral("unzip"), aArgs);
    if (!p.waitForFinished(120000)) return {};
    const QByteArray out = p.readAllStandardOutput();
    if (aOut) *aOut = out;
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Validates the XML against the SAF-T schema with xmllint. An empty string means valid; otherwise
// the result is the reason, so a test that compares it with QString() prints the errors when it
// fails. The temporary folder removes the file when the function returns.
QString ArchiveSchemaErrors(const QByteArray& aXml) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saft.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write");
    f.write(aXml);
    // Closing flushes the buffered bytes. Without it xmllint, a separate process, could read a cut
    // file.
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), QStringLiteral(VANTOR_SAFT_XSD), path});
    if (!p.waitForFinished(120000)) return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError()).left(3000);
}

// Joins the text of the pages and strips all white space, because the extraction puts spaces and
// line breaks where the layout does. Whatever is searched in the result must be written without
// spaces too: "Mapa de Vendas" is looked for as "MapadeVendas". A PDF that does not load has no
// pages and gives an empty text.
QString ArchivePdfText(const QByteArray& aPdf) {
    // The bytes and the buffer are declared before the document, so they are destroyed after it;
    // the document reads from them while it is open.
    QByteArray bytes = aPdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    QString text;
    for (int p = 0; p < doc.pageCount(); ++p) text += doc.getAllText(p).text();
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

class ServerFilesArchive : public TSignedInFixture {
protected:
    void TearDown() override {
        // Removes the hook even when an assertion ended the test early. The hook belongs to a gate
        // local to the test, and a later archive job must not call into one that is gone.
        ServerJobs::SetBeforeJob(ServerJobs::TJobKind::DigitalArchive, {});
        TSignedInFixture::TearDown();
    }
};

// Takes one record from state 0 through 1 to 2 and then follows what the archive leaves behind:
// the address, the zip's content and the mail. The steps depend on each other, since the key
// captured from the link and the downloaded body are used down to the end.
TEST_F(ServerFilesArchive, AnExtractionWaitsThenTheArchiveIsReadyAtItsAddress) {
    const qint64 company = ArchiveCompany();
    // Only a record in state 0 will do, as a waiting or ready one refuses the request. Of those
    // that fit, the one with the latest end is taken.
    const qint64 id = ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"Saft\" WHERE \"CompanyId\" = ? AND \"ArchiveStateId\" = 0 "
                                                    "AND \"SaftTypeId\" = 1 AND \"SaftFileZip\" IS NOT NULL ORDER BY \"EndDate\" DESC LIMIT 1"),
                                     {company})
                          .toLongLong();
    ASSERT_GT(id, 0) << "the demo keeps a monthly file whose archive was never asked";
    FrameworkTest::TGate gate;
    // The hook must be set before the request. Otherwise the job could finish before the test has
    // looked at the waiting state.
    ServerJobs::SetBeforeJob(ServerJobs::TJobKind::DigitalArchive, gate.Hook());
    TDBClientSaft client;
    const auto asked = client.ExtratArchive(qint32(id));
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->Success()) << asked->MessageX().toStdString();
    EXPECT_FALSE(asked->MessageX().isEmpty());
    // From here the job is held at the gate, so state 1 stays as it is until gate.Open().
    ASSERT_TRUE(ArchiveWaitFor([&gate] { return gate.Waiting() == 1; }));
    // Waiting: listed so, and a second request is refused.
    const auto listed = client.GetAllArchivesByState(qint32(company), -9999999, false);
    ASSERT_NE(listed, nullptr);
    // Starts at -1, which no state uses, so a record absent from the list is told apart from one
    // listed with state 0.
    int waiting = -1;
    for (const TSaft* s : *listed) {
        EXPECT_TRUE(s->SaftFileZip().isEmpty()) << "the list leaves the files on the server";
        if (s->Id() == id) waiting = s->ArchiveStateId();
    }
    EXPECT_EQ(waiting, 1);
    // The gate is still closed, so this request surely meets an archive in preparation.
    const auto again = client.ExtratArchive(qint32(id));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Success());
    EXPECT_EQ(again->MessageX(), QStringLiteral("O arquivo digital deste período já está em preparação."));
    gate.Open();
    // Waits for the end of state 1 and not for state 2. A failed archive then stops the wait at
    // once, and the next assertion prints its StateReport instead of a timeout.
    ASSERT_TRUE(ArchiveWaitFor([id] { return ArchiveState(id) != 1; }));
    ASSERT_EQ(ArchiveState(id), 2) << ScalarOnServer(QStringLiteral("SELECT \"StateReport\" FROM \"Saft\" WHERE \"Id\" = ?"), {id}).toString().toStdString();
    // A ready archive is refused as well, but with its own message, so the user can tell the two
    // refusals apart.
    const auto ready = client.ExtratArchive(qint32(id));
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->Success());
    EXPECT_EQ(ready->MessageX(), QStringLiteral("O arquivo digital deste período já está pronto."));

    // The address: the report server's, a name nobody can guess.
    const QString link = ScalarOnServer(QStringLiteral("SELECT \"ArchiveLink\" FROM \"Saft\" WHERE \"Id\" = ?"), {id}).toString();
    // The whole link is anchored: the report server's port fills %1, and the name must be exactly
    // 32 lowercase hexadecimal digits. The capture is the archive's key, used below to build the
    // path, to try a changed name and to search the mails.
    const QRegularExpression form(QStringLiteral("^http://127\\.0\\.0\\.1:%1/arquivo/([0-9a-f]{32})\\.zip$").arg(Server().ReportPort()));
    const QRegularExpressionMatch m = form.match(link);
    ASSERT_TRUE(m.hasMatch()) << link.toStdString();
    const QByteArray path = "/arquivo/" + m.captured(1).toLatin1() + ".zip";
    // The address alone opens nothing: the account's credentials and a
    // session whose login holds the archive's permission.
    TRawHttp manager(Server().Port()), salesman(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    ASSERT_TRUE(salesman.SignIn(QStringLiteral("comercial@demo.vantor"), TModuleId::R7XVantor));
    // The rows also fix the order of the checks: credentials first, then the session, then the
    // permission. The manager's valid session without credentials is answered 401 about the
    // credentials, and the salesman, who passes the first two checks, gets 403. A null Says marks
    // the one row that must succeed.
    const struct {
        const char* What;
        QByteArray Authorization, Pragma;
        int Status;
        const char* Says;
    } access[] = {
        {"nothing but the address", {}, {}, 401, "Credenciais"},
        {"the account's credentials without a session", BasicAuthorization(), {}, 401, "inicie sess"},
        {"a session nobody holds", BasicAuthorization(), "dssession=000000-inventada", 401, "inicie sess"},
        {"the manager's session without the credentials", {}, manager.Session(), 401, "Credenciais"},
        {"the salesman's session (no digital archive permission)", BasicAuthorization(), salesman.Session(), 403, "Acesso negado"},
        {"the manager's session", BasicAuthorization(), manager.Session(), 200, nullptr},
    };
    THttpAnswer download;
    for (const auto& c : access) {
        SCOPED_TRACE(c.What);
        // A fresh connection for each row, so nothing from an earlier request can help the next
        // one.
        TRawHttp http(Server().ReportPort());
        QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (!c.Authorization.isEmpty()) request += "Authorization: " + c.Authorization + "\r\n";
        if (!c.Pragma.isEmpty()) request += "Pragma: " + c.Pragma + "\r\n";
        const THttpAnswer a = http.Send(request + "\r\n", 30000);
        EXPECT_EQ(a.Status, c.Status) << a.Body.constData();
        if (c.Says) {
            EXPECT_TRUE(QString::fromUtf8(a.Body).contains(QString::fromUtf8(c.Says))) << a.Body.constData();
            // A zip file starts with the letters PK, so this shows that the refusal did not carry
            // the file along.
            EXPECT_FALSE(a.Body.startsWith("PK")) << "no byte of the archive";
        } else {
            // Keeps the body of the successful row; the zip checks further down read it from here.
            download = a;
        }
    }
    ASSERT_EQ(download.Status, 200);
    EXPECT_TRUE(download.Body.startsWith("PK\x03\x04"));
    EXPECT_EQ(download.Header("Content-Type"), QByteArray("application/zip"));
    // The permission is read at each download: taken away, the manager is refused too.
    const QString denied = ScalarOnServer(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")).toString();
    Server().RunOnServer([](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1040;' WHERE \"UserEmail\" = 'gestor@demo.vantor'")).finish();
    });
    {
        TRawHttp http(Server().ReportPort());
        const THttpAnswer a =
            http.Send("GET " + path + " HTTP/1.1\r\nAuthorization: " + BasicAuthorization() + "\r\nPragma: " + manager.Session() + "\r\n\r\n");
        // An EXPECT and not an ASSERT: on a wrong status the test must still go on to the restore
        // below, or the manager would stay without the permission for later tests.
        EXPECT_EQ(a.Status, 403) << a.Body.constData();
    }
    Server().RunOnServer([denied](TVantorService& s) {
        // A NULL column was read as an empty string, so an empty value goes back as NULL.
        s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"),
                      {denied.isEmpty() ? QVariant() : QVariant(denied)}).finish();
    });
    // With the session, no other name opens a file.
    for (const QByteArray& other : {QByteArray("/arquivo/00000000000000000000000000000000.zip"), QByteArray("/arquivo/../demo.db"),
                                   "/arquivo/" + m.captured(1).toLatin1().toUpper() + ".zip"}) {
        // The credentials and the session are those that just opened the archive, so a 404 here is
        // about the name alone. Among the names are a path that climbs out of the folder and the
        // real key in upper case, which a lookup blind to case would accept.
        TRawHttp probe(Server().ReportPort());
        EXPECT_EQ(probe.Send("GET " + other + " HTTP/1.1\r\nAuthorization: " + BasicAuthorization() + "\r\nPragma: " + manager.Session() +
                             "\r\n\r\n")
                      .Status,
                  404)
            << other.constData();
    }
    // The file explorer never shows the archives.
    const auto root = TClientFileExplorer().GetListOfFiles(QString());
    ASSERT_NE(root, nullptr);
    // The archives lie in a folder whose name starts with a dot, inside the folder the explorer
    // lists. It must be missing from the root's list, and asking for it by name must throw.
    for (const TFileView* f : *root) EXPECT_FALSE(f->FileName().startsWith(QLatin1Char('.'))) << f->FileName().toStdString();
    EXPECT_ANY_THROW(TClientFileExplorer().GetListOfFiles(QStringLiteral(".arquivo-digital")));

    // One PDF a document of the period and the SAF-T file, by safe names.
    QTemporaryDir dir;
    const QString zipPath = dir.filePath(QStringLiteral("arquivo.zip"));
    QFile zip(zipPath);
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    zip.write(download.Body);
    // The file must be closed before unzip, another process, opens it.
    zip.close();
    // -Z1 makes unzip print only the names of the entries, one on each line.
    const QStringList entries = ArchiveUnzip({QStringLiteral("-Z1"), zipPath});
    const qint64 start = ScalarOnServer(QStringLiteral("SELECT \"StartDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {id}).toLongLong();
    // The last day counts in full: the queries below take the date part of the end, add a day and
    // take off 1 ms. An end on 31 January at 00:00 becomes 31 January 23:59:59.999, so a document
    // issued that afternoon is still expected.
    const qint64 end = ScalarOnServer(QStringLiteral("SELECT \"EndDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {id}).toLongLong();
    const int documents = ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" "
                                                        "JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" WHERE d.\"CompanyId\" = ? AND "
                                                        "d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND d.\"DocumentNr\" > 0 "
                                                        "AND s.\"TypeCode\" IN ('FT','FS','FR','ND','NC') "
                                                        // the suppliers' invoices are no sales
                                                        "AND d.\"DocSettId\" NOT IN (SELECT \"Id\" FROM \"InvSeSu\")"),
                                         {company, start, TDateTime::FromMs(end).DatePart().AddMs(TDateTime::MsPerDay - 1).Ms()})
                              .toInt();
    ASSERT_GT(documents, 0);
    // Each document by its type, series and number ("FT C12025/1" is "FT C12025-1.pdf"), once.
    QSet<QString> expected;
    {
        // The same conditions as the count above, but returning the references; the two queries
        // must be changed together.
        const QString numbers =
            ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT(d.\"DocumentNo\", '|') FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" "
                                          "JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" WHERE d.\"CompanyId\" = ? AND "
                                          "d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND d.\"DocumentNr\" > 0 "
                                          "AND s.\"TypeCode\" IN ('FT','FS','FR','ND','NC') AND d.\"DocSettId\" NOT IN (SELECT \"Id\" FROM \"InvSeSu\")"),
                           {company, start, TDateTime::FromMs(end).DatePart().AddMs(TDateTime::MsPerDay - 1).Ms()})
                .toString();
        for (const QString& no : numbers.split(QLatin1Char('|'), Qt::SkipEmptyParts)) expected << QString(no).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf");
    }
    // A set drops duplicates, so a smaller size than the count would mean that two documents share
    // one file name.
    EXPECT_EQ(expected.size(), documents) << "the references are unique";
    int xmls = 0;
    QString xmlName;
    QSet<QString> pdfs;
    for (const QString& e : entries) {
        // No slash is allowed, and no dot, space or dash at the start, so each entry unpacks as a
        // plain file in the chosen folder.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9 ._-]*$")).match(e).hasMatch()) << e.toStdString();
        if (e.endsWith(QLatin1String(".pdf"))) {
            // Asked before the insertion, since the set would silently swallow a second entry with
            // the same name.
            EXPECT_FALSE(pdfs.contains(e)) << "twice in the archive: " << e.toStdString();
            pdfs << e;
        }
        if (e.endsWith(QLatin1String(".xml"))) ++xmls, xmlName = e;
    }
    // Comparing whole sets finds a missing document as well as one too many.
    EXPECT_EQ(pdfs, expected);
    ASSERT_EQ(xmls, 1);
    QByteArray xml;
    // -p writes the file's bytes to the output; the returned lines are of no use here.
    ArchiveUnzip({QStringLiteral("-p"), zipPath, xmlName}, &xml);
    EXPECT_EQ(ArchiveSchemaErrors(xml), QString());

    // The e-mail to the login that asked, which sends to the program (its address opens nothing alone).
    bool mailed = false;
    // The scan covers all the archive mails in the outbox, whichever test caused them. None may
    // carry this key, and at least one must be the manager's notice.
    for (const QString& name : QDir(OutboxFolder()).entryList({QStringLiteral("arquivo-digital-*")}, QDir::Files)) {
        QFile f(QDir(OutboxFolder()).filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray mail = f.readAll();
        EXPECT_FALSE(mail.contains(m.captured(1).toLatin1())) << "the archive's key in a mail";
        if (mail.startsWith("To: gestor@demo.vantor\r\n") && mail.contains("Arquivo digital pronto")) mailed = true;
    }
    EXPECT_TRUE(mailed);
    // Back to state 0, because the tests of this fixture pick their record among those never
    // asked.
    Server().RunOnServer([id](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 0, \"ArchiveLink\" = NULL WHERE \"Id\" = ?"), {id}).finish();
    });
}

// Makes the job fail for a real reason, checks that the reason reaches the record, then clears the
// obstacle and asks for the same record again.
TEST_F(ServerFilesArchive, AnArchiveThatCannotBeWrittenFailsWithItsReason) {
    // A file where the archives' folder goes: the folder cannot be made.
    const QString folder = QDir(FilesFolder()).filePath(QStringLiteral(".arquivo-digital"));
    const QString kept = folder + QStringLiteral(".kept");
    // The folder is there only if an archive was made before, so the test must work in both cases
    // and puts an existing folder back with its content.
    const bool existed = QFileInfo::exists(folder);
    if (existed) {
        ASSERT_TRUE(QDir().rename(folder, kept));
    }
    {
        // Opening for writing creates the file, and the end of the block closes it. While a file
        // holds the name, a folder of that name cannot be created.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const qint64 id = ScalarOnServer(QStringLiteral("SELECT \"Id\" FROM \"Saft\" WHERE \"ArchiveStateId\" = 0 ORDER BY \"Id\" LIMIT 1")).toLongLong();
    ASSERT_GT(id, 0);
    const auto asked = TDBClientSaft().ExtratArchive(qint32(id));
    // The request itself is accepted; the failure comes later, from the job, and shows only in the
    // record.
    ASSERT_TRUE(asked && asked->Success());
    EXPECT_TRUE(ArchiveWaitFor([id] { return ArchiveState(id) != 1; }));
    EXPECT_EQ(ArchiveState(id), 3);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"StateReport\" FROM \"Saft\" WHERE \"Id\" = ?"), {id}).toString(),
              QStringLiteral("Arquivo digital: Não foi possível criar a pasta dos arquivos."));
    EXPECT_TRUE(ScalarOnServer(QStringLiteral("SELECT \"ArchiveLink\" FROM \"Saft\" WHERE \"Id\" = ?"), {id}).isNull());
    // A failed archive may be asked again.
    QFile::remove(folder);
    // The blocking file has to be removed first, as the rename does not replace an existing
    // target.
    if (existed) {
        ASSERT_TRUE(QDir().rename(kept, folder));
    }
    // State 3 takes a new request, unlike states 1 and 2, and this time the same record must reach
    // state 2.
    const auto again = TDBClientSaft().ExtratArchive(qint32(id));
    ASSERT_TRUE(again && again->Success()) << (again ? again->MessageX().toStdString() : std::string());
    EXPECT_TRUE(ArchiveWaitFor([id] { return ArchiveState(id) != 1; }));
    EXPECT_EQ(ArchiveState(id), 2);
    Server().RunOnServer([id](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 0, \"ArchiveLink\" = NULL, \"StateReport\" = NULL WHERE \"Id\" = ?"),
                      {id}).finish();
    });
}

// Counts the archive mails by file name. The outbox may hold some from other tests, so only the
// difference between two counts says anything.
int ArchiveMails() { return int(QDir(OutboxFolder()).entryList({QStringLiteral("arquivo-digital-*")}, QDir::Files).size()); }

// The mail of a ready archive goes to the login that asked only while it
// holds the archive's permission (read again when the mail is sent), and
// never to the company's address instead.
TEST_F(ServerFilesArchive, TheReadyMailGoesOnlyToALoginWithThePermission) {
    const qint64 id = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\" WHERE \"CompanyId\" = ? AND \"ArchiveStateId\" = 0"),
                                     {ArchiveCompany()})
                          .toLongLong();
    ASSERT_GT(id, 0);
    const QString denied = ScalarOnServer(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")).toString();
    auto runOnServer = [](const QString& aSql) { Server().RunOnServer([&](TVantorService& s) { s.Store().Run(aSql).finish(); }); };
    FrameworkTest::TGate gate;
    ServerJobs::SetBeforeJob(ServerJobs::TJobKind::DigitalArchive, gate.Hook());
    // Counted before the request, so that a mail sent at any moment of this job would show.
    const int before = ArchiveMails();
    const auto asked = TDBClientSaft().ExtratArchive(qint32(id));
    ASSERT_TRUE(asked && asked->Success()) << (asked ? asked->MessageX().toStdString() : std::string());
    // The job is held before it starts its work, which makes sure that the permission is gone
    // before any mail can be sent.
    ASSERT_TRUE(ArchiveWaitFor([&gate] { return gate.Waiting() == 1; }));
    // Asked with the permission, which is taken away while the archive is prepared.
    runOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1040;' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    gate.Open();
    // State 2 alone is not enough: the job could still be about to send its mail. Only when it no
    // longer runs is the count below final.
    EXPECT_TRUE(ArchiveWaitFor([&] { return ArchiveState(id) == 2 && !ServerJobs::Running(DatabaseFile(), ServerJobs::TJobKind::DigitalArchive, id); }));
    // Restored before the checks, so a failing assertion in the loop below cannot leave the
    // manager without the permission.
    Server().RunOnServer([denied](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"),
                      {denied.isEmpty() ? QVariant() : QVariant(denied)}).finish();
    });
    EXPECT_EQ(ArchiveState(id), 2) << "the archive is made all the same";
    EXPECT_EQ(ArchiveMails(), before) << "a mail went out";
    for (const QString& name : QDir(OutboxFolder()).entryList({QStringLiteral("arquivo-digital-*")}, QDir::Files)) {
        QFile f(QDir(OutboxFolder()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().startsWith("To: geral@demo.vantor")) << "the company's address got an archive's mail";
    }
    Server().RunOnServer([id](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 0, \"ArchiveLink\" = NULL WHERE \"Id\" = ?"), {id}).finish();
    });
}

// The refusal arrives as an ordinary answer with its message, not as an exception.
TEST_F(ServerFilesArchive, AnUnknownRecordIsRefused) {
    const auto answer = TDBClientSaft().ExtratArchive(987654);
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("O ficheiro SAF-T não existe."));
}

// The month of the demo's last cancelled sales document: listed, counted nowhere.
struct TSalesMapMonth {
    // Both ends belong to the month; End is its last millisecond.
    TDateTime Begin, End;
};
// A document of 14 February 2025 gives 1 February 00:00 to 28 February 23:59:59.999. The end is
// found by going one month on from the first day and one day back, which suits every month length
// and December too.
TSalesMapMonth SalesMapMonth() {
    const qint64 ms = ScalarOnServer(QStringLiteral("SELECT MAX(\"DocumentDate\") FROM \"Documen\" WHERE \"StatusId\" = ? AND \"DocumentNr\" > 0"),
                                     {int(TDocumentStatus::dsCanceled)})
                          .toLongLong();
    const QDate d = TDateTime::FromMs(ms).Date();
    const QDate first(d.year(), d.month(), 1);
    return {TDateTime::FromDate(first), TDateTime::FromDate(first.addMonths(1).addDays(-1)).AddMs(TDateTime::MsPerDay - 1)};
}

qint64 SalesMapCents(double aValue) { return qint64(std::nearbyint(aValue * 100.0)); }

// Adds up the same month from three answers of the server, the document list, the takings and the
// VAT summary, and requires them to agree to the cent. The list and the summary then go into the
// print.
TEST_F(ServerFilesArchive, TheSalesMapEqualsTheSalesRuleAndTheVatSummary) {
    const qint64 company = ArchiveCompany();
    const TSalesMapMonth month = SalesMapMonth();
    TDBClientSalesReport client;
    const auto rows = client.GetSalesReport(month.Begin, month.End, qint32(company), -9999999);
    ASSERT_NE(rows, nullptr);
    // Without rows the equalities below would hold as 0 = 0 and prove nothing.
    ASSERT_FALSE(rows->IsEmpty());
    qint64 net = 0, tax = 0, gross = 0;
    int cancelled = 0;
    for (const TInvoice* d : *rows) {
        EXPECT_FALSE(d->DocumentNo().isEmpty());
        if (d->StatusId() == int(TDocumentStatus::dsCanceled)) {
            // A cancelled document must be in the list but adds nothing to the three sums.
            ++cancelled;
            continue;
        }
        net += SalesMapCents(d->NetTotal());
        tax += SalesMapCents(d->TaxAmount());
        gross += SalesMapCents(d->GrossTotal());
        // Checked for each document too, because errors in two documents could cancel out in the
        // totals.
        EXPECT_EQ(SalesMapCents(d->NetTotal()) + SalesMapCents(d->TaxAmount()), SalesMapCents(d->GrossTotal())) << d->DocumentNo().toStdString();
    }
    EXPECT_GE(cancelled, 1) << "the month's cancelled document is listed";
    // The sales rule's takings of the same period.
    const auto days = client.GetTopSalesBetweenDate(month.Begin, month.End, int(TTypeGroupingTime::tgtMonth), -9999999, qint32(company));
    ASSERT_NE(days, nullptr);
    qint64 rule = 0;
    // Sums all the rows, so the result does not depend on how the period is grouped.
    for (const TTopSalesReportView* v : *days) rule += SalesMapCents(v->AmountTotal());
    EXPECT_EQ(gross, rule);
    // The VAT summary's totals are the map's.
    const auto vat = client.GetVATSummary(month.Begin, month.End, qint32(company));
    ASSERT_NE(vat, nullptr);
    ASSERT_FALSE(vat->IsEmpty());
    qint64 base = 0, vatTax = 0;
    for (const TVATSummaryView* v : *vat) {
        base += SalesMapCents(v->TaxIncidence());
        vatTax += SalesMapCents(v->TaxAmount());
    }
    EXPECT_EQ(base, net);
    EXPECT_EQ(vatTax, tax);
    EXPECT_EQ(base + vatTax, gross);
    // A start after the end is refused.
    EXPECT_ANY_THROW(client.GetSalesReport(month.End, month.Begin, qint32(company), -9999999));

    // The printed map holds every document's number, the VAT rows and the totals.
    TDBClientCompany companies;
    const TCompany* c = companies.Get(qint32(company), true, true);
    TDBClientReportSalesReport report;
    // The print gets the very rows and VAT summary checked above, so its text can be compared with
    // them.
    const TReportResponse* answer =
        report.GetSalesMap(*rows, c, TDateTime::Now(), month.Begin, month.End, QStringLiteral("Gestor"), *vat, 1, QStringLiteral("EUR"));
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(answer->Success());
    const QString text = ArchivePdfText(answer->ReportFile());
    EXPECT_TRUE(text.contains(QStringLiteral("MapadeVendas")));
    EXPECT_TRUE(text.contains(QStringLiteral("ResumodoIVA")));
    // The extracted text has no spaces, so "FT C12025/1" is looked for as "FTC12025/1".
    for (const TInvoice* d : *rows) EXPECT_TRUE(text.contains(QString(d->DocumentNo()).remove(QLatin1Char(' ')))) << d->DocumentNo().toStdString();
    for (const TVATSummaryView* v : *vat)
        EXPECT_TRUE(text.contains(QStringLiteral("IVA%1%").arg(QString::number(v->TaxPercent(), 'f', 2)))) << v->TaxPercent();
    // The total is printed with a point and no thousands separator: 123450 cents is looked for as
    // "1234.50".
    EXPECT_TRUE(text.contains(QString::number(double(gross) / 100.0, 'f', 2)));
}

// A period without documents is no error: both lists come back present but empty, and the map says
// so in words.
TEST_F(ServerFilesArchive, AnEmptyPeriodStillPrintsItsMap) {
    const qint64 company = ArchiveCompany();
    TDBClientSalesReport client;
    const TDateTime begin = TDateTime::FromDate(2001, 1, 1), end = TDateTime::FromDate(2001, 1, 31).AddMs(TDateTime::MsPerDay - 1);
    const auto rows = client.GetSalesReport(begin, end, qint32(company), -9999999);
    const auto vat = client.GetVATSummary(begin, end, qint32(company));
    ASSERT_TRUE(rows && vat);
    EXPECT_TRUE(rows->IsEmpty());
    EXPECT_TRUE(vat->IsEmpty());
    TDBClientReportSalesReport report;
    // The company is null and the user and currency are empty, so the print must manage without
    // them as well.
    const TReportResponse* answer = report.GetSalesMap(*rows, nullptr, TDateTime::Now(), begin, end, QString(), *vat, 1, QString());
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(ArchivePdfText(answer->ReportFile()).contains(QStringLiteral("Nãoexistemdocumentosnoperíodo.")));
}

}  // namespace
