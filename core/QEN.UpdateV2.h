#pragma once
// The update server of the product family: its beta list, its update index and
// the comparison of release versions, shared by the desktop program's own
// update check and by the update program. Also the one place that decides how
// the update server is reached (address policy, TLS, time-outs).

#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QString>

#include "Sys.Curl.h"

class TIniFile;

// A transport or protocol failure of a request to the update server.
VANTOR_DECLARE_ERROR(EUpdateServerError, ESysError)

// Files of the update server, relative to its base address.
inline const QString cBetaListFile = QStringLiteral("Beta.txt");
inline const QString cUpdateIndexFile = QStringLiteral("Freshet.ini");
// Deployment key that holds the update server's base address.
inline const QString cUpdateServerUrlKey = QStringLiteral("UpdateServerUrl");

// One section of the update index.
class TVarUpdate {
public:
    QString SectionName;
    QString AppName;
    QString AppFileName;
    QString AppFilePath;
    QString AppVersion;
    QString MaxServerVersion;
    QString MinServerVersion;
    // Hex SHA-256 of the installer; an installer without one is never opened.
    QString AppFileSHA256;

    // Empties every value but SectionName.
    void Clear();
};

// True when the release aVersion of the index is not newer than the running
// aRunningVersion (no update needed). Both are dotted numbers compared over
// their first three parts; different part counts, fewer than three parts or a
// part that is not a number all mean "current".
bool IsVersionCurrent(const QString& aIndexVersion, const QString& aRunningVersion);

// True when the beta list restricts the channel ("Enabled=True", any case).
bool HasBetaMarker(const QString& aBetaText);
// Whether an account may receive new releases under this beta list: always
// without the marker; with it, only when the code is one of the list's codes
// (a whole code, compared exactly). An empty code never passes.
bool BetaListAllows(const QString& aBetaText, const QString& aAccountCode);

// Reads the section aSection of the index file into aUpdate (every other value
// emptied first). False when the index has no such section; the values then
// stay empty. A key that is missing is added to the file with an empty value.
bool ReadUpdateIndex(const QString& aIndexPath, const QString& aSection, TVarUpdate& aUpdate);
void ReadIndexValue(TIniFile& aIni, const QString& aSection, const QString& aKey, QString& aValue);

// A plain file name that cannot leave the folder it is saved in.
bool IsSafeFileName(const QString& aFileName);
// Lower-case hex SHA-256 of a file; EInOutError when it cannot be read.
QString FileSha256(const QString& aFilePath);
// True when the file's digest equals aExpectedHex (case and blanks ignored);
// false for an empty expected digest.
bool FileMatchesSha256(const QString& aFilePath, const QString& aExpectedHex);

// Text of a downloaded file: a byte-order mark selects the encoding, else UTF-8.
QString DecodeUpdateText(const QByteArray& aBytes);

// Refuses (EConfigError) an address that is not https, except plain http to a
// loopback host.
void CheckUpdateServerUrl(const QString& aUrl);
// The base address from the deployment settings, checked, without a trailing "/".
QString UpdateServerBaseUrl();
// aBaseUrl joined with a file name by one "/".
QString UpdateServerFileUrl(const QString& aBaseUrl, const QString& aFileName);

struct TUpdateHttpTimeouts {
    long ConnectMs = 15000;
    // Whole request; 0 = none (downloads rely on the low-speed limit instead).
    long TotalMs = 60000;
    // A transfer slower than one byte per second for this long is abandoned.
    long LowSpeedSeconds = 60;
};

// Options of every request to the update server: the checked address sent as
// given, no signals, time-outs, TLS 1.2 or newer with peer and host verified,
// no redirects.
void SetupUpdateServerCurl(CURL* aCurl, const QString& aUrl, const TUpdateHttpTimeouts& aTimeouts);

struct TUpdateHttpAnswer {
    long Status = 0;
    QByteArray Body;
};
// Plain GET of a small file. EUpdateServerError on transport errors; any HTTP
// status is returned to the caller.
TUpdateHttpAnswer UpdateServerGet(const QString& aUrl, const TUpdateHttpTimeouts& aTimeouts = {});

enum class TBetaAccess { Allowed, Refused, Redirected };
struct TBetaCheck {
    TBetaAccess Access = TBetaAccess::Refused;
    // The answer's text when the server redirected.
    QString RedirectText;
};
// Fetches the beta list and decides for the account. An empty account is
// refused without a request; 301/302 give Redirected; another status than 200
// raises EUpdateServerError.
TBetaCheck CheckBetaAccess(const QString& aBaseUrl, const QString& aAccountCode,
                           const TUpdateHttpTimeouts& aTimeouts = {});
