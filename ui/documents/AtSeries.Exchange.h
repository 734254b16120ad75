#pragma once
// The exchange with the outside tax-authority series program: where it is,
// how it is started and ended, the command line of each operation, and the
// answer files it leaves. Both series view models use it; it runs on their
// workers (the calls block while the program runs).
//
// Secrets never go on a command line: the certificate password and the
// portal login stand there as "-" and the program reads them on its
// standard input, one line each in token order. The program runs in a
// private folder (owner only) of the account's data folder, which holds the
// certificate and the answer files; the answer files are removed before a
// run and count only after the program ended by itself with exit code 0.

#include "AtSeries.Ini.h"
#include "Enum.Helper.Client.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class TDocATSeriesView;

struct TATSeriesConfig {
    QString Program;            // the program's path; empty when not configured
    int TimeoutMs = 120000;     // a run still going then is ended
    QString CertificateFile;    // the certificate's file name (no folders)
    QString ServiceURL;
    int ProgramCertNumber = 0;
    QString Folder;             // the private working folder
    int CompanyId = 0;

    // From the program settings: "TallysealProgram" (absolute, or beside the
    // executable), "TallysealTimeout" (seconds, 5 to 600, default 120) and
    // the exchange's settings; the folder "atseries" of the account's data folder.
    static TATSeriesConfig FromSettings();
    static constexpr int DefaultTimeoutSeconds = 120;
};

// One run: its arguments (each its own, no shell) and its standard input.
struct TATSeriesCall {
    QStringList Arguments;
    QStringList Input;
};

enum class TATRunResult {
    Finished,       // ended by itself with exit code 0
    NotConfigured,  // no program set
    NotStarted,     // missing, not executable, or it did not start
    TimedOut,       // ended at the time-out
    Cancelled,      // ended because its screen closed
    Failed,         // ended with another exit code, or crashed
};

class TATSeriesExchange {
public:
    using TCancel = std::shared_ptr<std::atomic_bool>;

    explicit TATSeriesExchange(TATSeriesConfig aConfig, TCancel aCancel = {});
    const TATSeriesConfig& Config() const { return FConfig; }

    static QString NotConfiguredText();
    // The certificate's path in the private folder; empty when its name is
    // not a plain file name (a folder or ".." in it).
    QString CertificatePath() const;
    bool CertificateExists() const;
    // Makes the private folder (owner only) when missing.
    bool PrepareFolder() const;
    // Writes the certificate (owner read and write only), replacing an older one.
    bool WriteCertificate(const QByteArray& aPkcs12) const;
    static void RemoveCertificate(const TATSeriesConfig& aConfig);

    // ---- command lines
    static TATSeriesCall SyncCall(const QString& aCertPath, const QString& aCertPassword, const QString& aServiceURL,
                                  const QString& aUser, const QString& aPass);
    static TATSeriesCall SeriesCall(TATSeriesActionType aAction, const TDocATSeriesView& aRecord, const QString& aCertPath,
                                    const QString& aCertPassword, const QString& aServiceURL, const QString& aUser,
                                    const QString& aPass);
    // "2001" register, "2004" finish, "2003" cancel.
    static QString SuccessCode(TATSeriesActionType aAction);
    // The cancel reason every cancellation sends.
    static QString CancelReason() { return QStringLiteral("ER"); }

    // ---- the run
    TATRunResult Run(const TATSeriesCall& aCall) const;

    // ---- the answers
    // The lines of an answer file ("atcred", "atreturn"; TATAnswerFile),
    // which is removed (also when it cannot be read); nothing when there is none.
    std::optional<QStringList> TakeAnswer(const QString& aName) const;
    // The series file; a missing file reads as no series. EConvertError for
    // a bad date or number.
    std::unique_ptr<TATSeriesFileRecords> ReadSeriesFile() const;

private:
    QString FilePath(const QString& aName) const;
    void RemoveAnswers() const;
    TATSeriesConfig FConfig;
    TCancel FCancel;
};
