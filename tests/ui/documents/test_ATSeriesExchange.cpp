// The run of the outside series program with the fake program: where it
// runs, what it gets on its command line and its standard input, the
// private folder and certificate, and the ends of a run (exit code, time-out,
// a closed screen, no program).

#include "AtSeries.Exchange.h"
#include "DB.Schema.Views.h"
#include "TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The fake's environment for one test, restored after.
class TAtFakeEnv {
public:
    // The values go into this process's own environment, which a child process inherits by
    // default, so the object has to outlive the run it is meant for. FAKE_TALLYSEAL_STATE is
    // cleared so that a value set earlier does not carry over.
    explicit TAtFakeEnv(const QString& aRecord, const QString& aScenario = QStringLiteral("ok"), int aSleepMs = 0) {
        qputenv("FAKE_TALLYSEAL_RECORD", aRecord.toLocal8Bit());
        qputenv("FAKE_TALLYSEAL_SCENARIO", aScenario.toLocal8Bit());
        qputenv("FAKE_TALLYSEAL_SLEEP_MS", QByteArray::number(aSleepMs));
        qunsetenv("FAKE_TALLYSEAL_STATE");
    }
    // Removes the variables instead of putting earlier values back. FAKE_TALLYSEAL_STATE is on the
    // list although the constructor never sets it, so a value set inside a test ends here too.
    ~TAtFakeEnv() {
        for (const char* v : {"FAKE_TALLYSEAL_RECORD", "FAKE_TALLYSEAL_SCENARIO", "FAKE_TALLYSEAL_SLEEP_MS", "FAKE_TALLYSEAL_STATE"})
            qunsetenv(v);
    }
};

// One JSON object per non-blank line. A file that can't be opened gives an empty list, so a run
// that never happened shows as size 0; a line that doesn't parse still counts, as an empty object.
QList<QJsonObject> AtRecordedRuns(const QString& aPath) {
    QList<QJsonObject> runs;
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly)) return runs;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) runs << QJsonDocument::fromJson(line).object();
    return runs;
}

// The exchange's folder is a sub-folder of the temporary directory and is not created here. A test
// can therefore look beside it for files that landed outside it.
TATSeriesConfig AtConfig(const QTemporaryDir& aDir, int aTimeoutMs = 20000) {
    TATSeriesConfig c;
    c.Program = QStringLiteral(VANTOR_FAKE_TALLYSEAL);
    c.TimeoutMs = aTimeoutMs;
    c.CertificateFile = QStringLiteral("509999990.pfx");
    c.ServiceURL = QStringLiteral("https://at.example:722/series");
    c.ProgramCertNumber = 2999;
    c.Folder = aDir.filePath(QStringLiteral("atseries"));
    c.CompanyId = 1;
    return c;
}

TEST(ATSeriesExchange, ARunGetsItsSecretsOnStandardInputInThePrivateFolder) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("record.jsonl"));
    TAtFakeEnv env(record);
    const TATSeriesExchange ex(AtConfig(dir));
    ASSERT_TRUE(ex.WriteCertificate("PKCS12-bytes"));
    // The mask keeps the group-read bit and the three bits for others; equal to the empty flags
    // means that none of them is set.
    EXPECT_EQ(QFileInfo(ex.Config().Folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther | QFile::WriteOther),
              QFile::Permissions()) << "the folder is the owner's";
    EXPECT_EQ(QFileInfo(ex.CertificatePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // Stale answers of an earlier run never count.
    for (const char* name : {"atcred", "atreturn", "atseries.ini"}) {
        // Opening for writing doesn't create missing folders, so this also relies on the
        // certificate having been written above.
        QFile f(QDir(ex.Config().Folder).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stale\n");
    }
    // The user is empty and the portal password holds a semicolon, a space and double quotes: text
    // that a shell, or careless splitting, would change.
    const TATSeriesCall call = TATSeriesExchange::SyncCall(ex.CertificatePath(), QStringLiteral("Cert_Pass_12"),
                                                           ex.Config().ServiceURL, QString(), QStringLiteral("p;rm -rf \"x\""));
    ASSERT_EQ(ex.Run(call), TATRunResult::Finished);
    const QList<QJsonObject> runs = AtRecordedRuns(record);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].value(QStringLiteral("args")).toVariant().toStringList(), call.Arguments);
    // The empty user keeps its place as an empty entry; dropping it would move the portal password
    // up to second place.
    EXPECT_EQ(runs[0].value(QStringLiteral("stdin")).toVariant().toStringList(),
              QStringList({QStringLiteral("Cert_Pass_12"), QString(), QStringLiteral("p;rm -rf \"x\"")}));
    // Both sides are resolved because a temporary directory may be reached through a symbolic
    // link, and the two spellings would then differ.
    EXPECT_EQ(QDir(runs[0].value(QStringLiteral("cwd")).toString()).canonicalPath(), QDir(ex.Config().Folder).canonicalPath());
    const auto cred = ex.TakeAnswer(QStringLiteral("atcred"));
    ASSERT_TRUE(cred);
    // The stale file held one line, "stale", so these two entries can only come from this run.
    EXPECT_EQ(*cred, QStringList({QStringLiteral("509999990/1"), QStringLiteral("portal-secret")}));
    EXPECT_FALSE(QFile::exists(QDir(ex.Config().Folder).filePath(QStringLiteral("atcred")))) << "read once, then removed";
    EXPECT_FALSE(ex.TakeAnswer(QStringLiteral("atreturn"))) << "the stale answer was removed before the run";
    EXPECT_EQ(ex.ReadSeriesFile()->List.Count(), 0) << "the program listed no series";
    TATSeriesExchange::RemoveCertificate(ex.Config());
    EXPECT_FALSE(ex.CertificateExists());
}

TEST(ATSeriesExchange, RunsThatEndBadlyLeaveNoAnswer) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("record.jsonl"));
    struct TCase {
        const char* Name;
        QString Program;
        const char* Scenario;
        int SleepMs, TimeoutMs;
        bool Cancel;
        TATRunResult Result;
    } cases[] = {
        {"exit code 3", QStringLiteral(VANTOR_FAKE_TALLYSEAL), "exit3", 0, 20000, false, TATRunResult::Failed},
        {"a hanging program, ended at the time-out", QStringLiteral(VANTOR_FAKE_TALLYSEAL), "ok", 30000, 700, false,
         TATRunResult::TimedOut},
        {"its screen closed", QStringLiteral(VANTOR_FAKE_TALLYSEAL), "ok", 30000, 20000, true, TATRunResult::Cancelled},
        {"no program set", QString(), "ok", 0, 20000, false, TATRunResult::NotConfigured},
        {"a program that is not there", dir.filePath(QStringLiteral("nowhere/Tallyseal")), "ok", 0, 20000, false,
         TATRunResult::NotStarted},
    };
    // Each case has its own environment and exchange, but all share one folder, so an answer left
    // by one case would show in the next.
    for (const TCase& c : cases) {
        TAtFakeEnv env(record, QString::fromLatin1(c.Scenario), c.SleepMs);
        TATSeriesConfig config = AtConfig(dir, c.TimeoutMs);
        config.Program = c.Program;
        auto cancel = std::make_shared<std::atomic_bool>(false);
        const TATSeriesExchange ex(config, cancel);
        std::thread closer;
        // Run blocks until the program ends, so the flag has to be raised from another thread
        // started before it. The thread holds its own shared pointer to the flag.
        if (c.Cancel)
            closer = std::thread([cancel] {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                cancel->store(true);
            });
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(ex.Run(TATSeriesExchange::SyncCall(QStringLiteral("c.pfx"), QStringLiteral("x"), QStringLiteral("u"), {}, {})),
                  c.Result)
            << c.Name;
        // A std::thread destroyed while still joinable ends the whole process, so it is joined
        // before the case goes out of scope.
        if (closer.joinable()) closer.join();
        // The limit lies between the expected ends (700 ms for the time-out, about 400 ms for the
        // closed screen) and the program's 30000 ms sleep, so waiting for the program would fail
        // here.
        EXPECT_LT(t.elapsed(), 15000) << c.Name << ": ended long before the program would";
        EXPECT_FALSE(ex.TakeAnswer(QStringLiteral("atcred"))) << c.Name;
    }
}

TEST(ATSeriesExchange, ACertificateNameWithFoldersIsRefused) {
    QTemporaryDir dir;
    for (const char* name : {"../escape.pfx", "sub/509999990.pfx", "..", "C:evil.pfx", ""}) {
        TATSeriesConfig c = AtConfig(dir);
        c.CertificateFile = QString::fromLatin1(name);
        const TATSeriesExchange ex(c);
        EXPECT_TRUE(ex.CertificatePath().isEmpty()) << name;
        EXPECT_FALSE(ex.WriteCertificate("x")) << name;
    }
    // The folder is "atseries" inside the temporary directory, so "../escape.pfx" would have
    // landed here, one level up.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("escape.pfx"))));
}

}  // namespace
