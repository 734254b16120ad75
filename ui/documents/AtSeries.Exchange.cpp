/*
 * Runs an outside program as a child process and talks to it through arguments, standard input and
 * files in a private folder. Settings become a TATSeriesConfig, a static builder turns an
 * operation into a TATSeriesCall, Run executes it, and TakeAnswer or ReadSeriesFile picks up what
 * was written. The order matters: Run deletes earlier answers before it starts the program, so
 * they must be read after one run and before the next. Besides the configuration and a cancel flag
 * shared with the caller, the object keeps no state; the rest is on disk.
 */
#include "AtSeries.Exchange.h"

#include "DB.Schema.Views.h"
#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace {

// What RemoveAnswers deletes. A new kind of answer file has to be added here, or a leftover could
// pass for the result of a later run.
const char* const kAnswerFiles[] = {"atcred", "atreturn", "atseries.ini"};

// A relative setting is resolved against the executable's folder, not the current directory. An
// empty one must return early: resolved, it would become the application folder, and Run could no
// longer report NotConfigured.
QString AtProgramPath(const QString& aSetting) {
    const QString path = aSetting.trimmed();
    if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path);
}

// 5 March 2024 gives "05-03-2024", the layout ParseDate reads; a zero date gives an empty
// argument.
QString AtDate(const TDateTime& aDate) { return aDate.IsZero() ? QString() : aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

TATSeriesConfig TATSeriesConfig::FromSettings() {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const QString section = settings.ModuleSection();
    TATSeriesConfig c;
    c.Program = AtProgramPath(settings.GetValue(section, QStringLiteral("TallysealProgram"), QString()));
    // The limits apply to seconds, before the conversion: 2 is raised to 5 and gives 5000 ms, 900
    // is cut to 600 and gives 600000 ms.
    c.TimeoutMs = qBound(5, settings.GetValue(section, QStringLiteral("TallysealTimeout"), DefaultTimeoutSeconds), 600) * 1000;
    c.CertificateFile = settings.GetValue(section, QStringLiteral("ATCertificateFile"), QString()).trimmed();
    // Without a configured name the tax number names the file, so 123456789 gives "123456789.pfx";
    // without that too it is "certificado.pfx".
    if (c.CertificateFile.isEmpty()) {
        const QString taxNr = settings.CompanyTaxRegistrationNr().trimmed();
        c.CertificateFile = (taxNr.isEmpty() ? QStringLiteral("certificado") : taxNr) + QStringLiteral(".pfx");
    }
    c.ServiceURL = settings.GetValue(section, QStringLiteral("ATSeriesServiceURL"),
                                     QStringLiteral("https://servicos.portaldasfinancas.gov.pt:722/SeriesWSService"));
    c.ProgramCertNumber = settings.GetValue(section, QStringLiteral("SoftwareCertificateNumber"), 0);
    c.CompanyId = settings.CompanyId();
    const QString data = GetDataFolder(TSysVarRestConnection::GetInstance().UserNameGymId());
    // An empty data folder must stay empty, because QDir("") means the current directory. With an
    // empty Folder, FilePath returns nothing and PrepareFolder fails.
    c.Folder = data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("atseries"));
    return c;
}

TATSeriesExchange::TATSeriesExchange(TATSeriesConfig aConfig, TCancel aCancel)
    : FConfig(std::move(aConfig)), FCancel(std::move(aCancel)) {}

QString TATSeriesExchange::NotConfiguredText() {
    return QStringLiteral("O programa de comunicação de séries à AT não está configurado.");
}

QString TATSeriesExchange::FilePath(const QString& aName) const {
    return FConfig.Folder.isEmpty() ? QString() : QDir(FConfig.Folder).filePath(aName);
}

QString TATSeriesExchange::CertificatePath() const {
    const QString name = FConfig.CertificateFile;
    // The colon is refused too, since on Windows a name like "C:x.pfx" points to another drive.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".") ||
        name == QLatin1String("..") || name.contains(QLatin1Char(':')))
        return QString();
    return FilePath(name);
}

bool TATSeriesExchange::CertificateExists() const {
    const QString path = CertificatePath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// mkpath also succeeds for an existing folder, so the permissions are set again on each call. On
// Unix the owner needs the execute bit to enter the folder.
bool TATSeriesExchange::PrepareFolder() const {
    if (FConfig.Folder.isEmpty() || !QDir().mkpath(FConfig.Folder)) return false;
    return QFile::setPermissions(FConfig.Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool TATSeriesExchange::WriteCertificate(const QByteArray& aPkcs12) const {
    const QString path = CertificatePath();
    if (path.isEmpty() || !PrepareFolder()) return false;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves the older certificate as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Owner only before a byte is written.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (f.write(aPkcs12) != aPkcs12.size()) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    // The new certificate is already in place here; false now means only that its permissions
    // could not be set.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// Goes through a temporary exchange to reuse the name check of CertificatePath, so a name with a
// folder in it deletes nothing.
void TATSeriesExchange::RemoveCertificate(const TATSeriesConfig& aConfig) {
    const QString path = TATSeriesExchange(aConfig).CertificatePath();
    if (!path.isEmpty()) QFile::remove(path);
}

TATSeriesCall TATSeriesExchange::SyncCall(const QString& aCertPath, const QString& aCertPassword, const QString& aServiceURL,
                                          const QString& aUser, const QString& aPass) {
    const QString secret = QStringLiteral("-");
    return {{QStringLiteral("2"), aCertPath, secret, aServiceURL, secret, secret}, {aCertPassword, aUser, aPass}};
}

// The first argument selects the operation: 1 register, 4 finish, 3 cancel, while SyncCall sends
// 2. Arguments count by position (14, 12 and 11 of them), so an empty field is still passed;
// leaving it out would shift those after it.
TATSeriesCall TATSeriesExchange::SeriesCall(TATSeriesActionType aAction, const TDocATSeriesView& r, const QString& aCertPath,
                                            const QString& aCertPassword, const QString& aServiceURL, const QString& aUser,
                                            const QString& aPass) {
    const QString secret = QStringLiteral("-");
    TATSeriesCall call;
    // The order must match the "-" marks from left to right: the third argument is the certificate
    // password, the last two are user and password.
    call.Input = {aCertPassword, aUser, aPass};
    switch (aAction) {
    case TATSeriesActionType::atsatRegister:
        call.Arguments = {QStringLiteral("1"),
                          aCertPath,
                          secret,
                          aServiceURL,
                          r.Serie(),
                          r.TipoSerie(),
                          r.ClasseDoc(),
                          r.TipoDoc(),
                          QString::number(r.NumInicialSeq()),
                          AtDate(r.DataInicioPrevUtiliz()),
                          QString::number(r.NumCertSWFatur()),
                          r.MeioProcessamento(),
                          secret,
                          secret};
        break;
    case TATSeriesActionType::atsatFinish:
        call.Arguments = {QStringLiteral("4"), aCertPath, secret, aServiceURL, r.Serie(), r.ClasseDoc(), r.TipoDoc(),
                          r.CodValidacaoSerie(), QString::number(r.SeqUltimoDocEmitido()), r.Justificacao().trimmed(), secret,
                          secret};
        break;
    case TATSeriesActionType::atsatCancel:
        call.Arguments = {QStringLiteral("3"), aCertPath, secret, aServiceURL, r.Serie(), r.ClasseDoc(), r.TipoDoc(),
                          r.CodValidacaoSerie(), CancelReason(), secret, secret};
        break;
    }
    return call;
}

QString TATSeriesExchange::SuccessCode(TATSeriesActionType aAction) {
    switch (aAction) {
    case TATSeriesActionType::atsatRegister: return QStringLiteral("2001");
    case TATSeriesActionType::atsatFinish: return QStringLiteral("2004");
    case TATSeriesActionType::atsatCancel: return QStringLiteral("2003");
    }
    return QString();
}

void TATSeriesExchange::RemoveAnswers() const {
    for (const char* name : kAnswerFiles) {
        const QString path = FilePath(QLatin1String(name));
        if (!path.isEmpty()) QFile::remove(path);
    }
}

TATRunResult TATSeriesExchange::Run(const TATSeriesCall& aCall) const {
    if (FConfig.Program.isEmpty()) return TATRunResult::NotConfigured;
    const QFileInfo program(FConfig.Program);
    if (!program.isFile() || !program.isExecutable() || !PrepareFolder()) return TATRunResult::NotStarted;
    RemoveAnswers();
    QProcess process;
    process.setProgram(program.absoluteFilePath());
    process.setArguments(aCall.Arguments);
    process.setWorkingDirectory(FConfig.Folder);
    // What the program prints is never kept: it may echo a secret.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadWrite);
    // Starting has its own limit of at most 10 seconds: a time-out of 5000 ms waits 5 seconds, one
    // of 120000 ms waits 10.
    if (!process.waitForStarted(qMin(FConfig.TimeoutMs, 10000))) return TATRunResult::NotStarted;
    QByteArray input;
    for (const QString& line : aCall.Input) input += line.toUtf8() + '\n';
    process.write(input);
    input.fill('\0');
    // Gives the program an end of file after the last line, so that it does not wait for more
    // input.
    process.closeWriteChannel();
    const QDeadlineTimer deadline(FConfig.TimeoutMs);
    TATRunResult ended = TATRunResult::Finished;
    // Waits in slices of 100 ms to look at the cancel flag and the deadline in between.
    // waitForFinished also returns false for a process that has already ended, which the state
    // check tells apart from a slice that ran out.
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning) break;
        if (FCancel && FCancel->load()) ended = TATRunResult::Cancelled;
        else if (deadline.hasExpired()) ended = TATRunResult::TimedOut;
        else continue;
        process.kill();
        process.waitForFinished(5000);
        break;
    }
    // Looked at only when the loop did not end the run: a killed process also reports a crash, and
    // must keep TimedOut or Cancelled.
    if (ended == TATRunResult::Finished && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        ended = TATRunResult::Failed;
    // What a run that did not end well left behind is no answer.
    if (ended != TATRunResult::Finished) RemoveAnswers();
    return ended;
}

// No value means there was no file; an empty list means it was empty or could not be opened.
std::optional<QStringList> TATSeriesExchange::TakeAnswer(const QString& aName) const {
    const QString path = FilePath(aName);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
    QFile f(path);
    QByteArray bytes;
    const bool read = f.open(QIODevice::ReadOnly);
    if (read) bytes = f.readAll();
    // Closed before the removal because Windows does not delete a file that is still open this
    // way.
    f.close();
    QFile::remove(path);
    if (!read) return QStringList();
    const QStringList lines = TATAnswerFile::Lines(bytes);
    bytes.fill('\0');
    return lines;
}

// Unlike TakeAnswer this leaves the file in place, so it can be read again until the next Run
// clears it.
std::unique_ptr<TATSeriesFileRecords> TATSeriesExchange::ReadSeriesFile() const {
    auto out = std::make_unique<TATSeriesFileRecords>();
    const QString path = FilePath(QStringLiteral("atseries.ini"));
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return out;
    TATSeriesIni::ToRecords(TATSeriesIni::Parse(f.readAll()), FConfig.CompanyId, FConfig.ProgramCertNumber, *out);
    return out;
}
