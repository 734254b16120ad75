/*
 * Asks the update server whether a newer release of the program is published, then downloads,
 * checks and opens its installer. CheckForUpdate has to run first: it leaves the installer's
 * address and name in TSysInitApp and its digest in gSha256, and DownloadAndRunInstaller reads all
 * three back instead of taking them as arguments. Both turn an ESysError into a false result with
 * its text in aMessage. The base address, the digest and the launcher are shared globals behind
 * one mutex, held just long enough to copy or assign a value.
 */
#include "Shell.Update.h"

#include "Sys.Deployment.h"
#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QUrl>

#include "Sys.Curl.h"

#include <mutex>

namespace {
// Guards the three globals below. A QMutex is not recursive, so code that holds it must not call
// BaseUrl, InstallerSha256 or the setters.
QMutex gMutex;
QString gBaseUrl;
QString gSha256;
TShellUpdate::TLauncher gLauncher;

const QString kNoFolder = QStringLiteral("Não foi possível abrir a pasta de destino.");

// libcurl takes a result other than the delivered byte count as a write error, so a short write
// ends the transfer and curl_easy_perform reports it.
size_t writeToFile(char* aData, size_t aSize, size_t aCount, void* aFile) {
    auto* file = static_cast<QSaveFile*>(aFile);
    const auto n = qint64(aSize * aCount);
    return file->write(aData, n) == n ? aSize * aCount : 0;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// GET aUrl into aTarget (written aside, in place only when whole).
void downloadTo(const QString& aUrl, const QString& aTarget) {
    static std::once_flag init;
    // The global setup has to happen once before the handle is created, even when two threads
    // start a download together.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) throw EUpdateServerError(QStringLiteral("Não foi possível iniciar o pedido HTTP."));
    TUpdateHttpTimeouts timeouts;
    timeouts.TotalMs = 0;
    SetupUpdateServerCurl(curl.get(), aUrl, timeouts);
    // The bytes go to a temporary file until commit(), so each throw before that leaves an
    // existing aTarget as it was.
    QSaveFile file(aTarget);
    if (!file.open(QIODevice::WriteOnly)) throw EInOutError(kNoFolder);
    // Starts zeroed because libcurl may fail without writing a text; the message then falls back
    // to curl_easy_strerror.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &file);
    const CURLcode rc = curl_easy_perform(curl.get());
    if (rc != CURLE_OK)
        throw EUpdateServerError(QStringLiteral("Falha ao transferir %1: %2")
                                     .arg(aUrl, QString::fromUtf8(error[0] ? error : curl_easy_strerror(rc))));
    long status = 0;
    // CURLE_OK speaks for the transfer alone. The HTTP status is checked apart from it, so that
    // the page of a 404 is not committed as an installer.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        throw EUpdateServerError(QStringLiteral("O servidor de atualizações respondeu %1 a %2.").arg(status).arg(aUrl));
    if (file.size() == 0) throw EUpdateServerError(QStringLiteral("O servidor de atualizações enviou um ficheiro vazio."));
    if (!file.commit()) throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro \"%1\".").arg(aTarget));
}
}  // namespace

QString TShellUpdate::BaseUrl() {
    {
        // The lock ends with this block, so the lookup of the deployment's address runs without
        // it. Setting an empty address brings that lookup back.
        QMutexLocker lock(&gMutex);
        if (!gBaseUrl.isEmpty()) return gBaseUrl;
    }
    return UpdateServerBaseUrl();
}

void TShellUpdate::SetBaseUrl(const QString& aUrl) {
    QMutexLocker lock(&gMutex);
    gBaseUrl = aUrl;
}

QString TShellUpdate::ManualDownloadUrl() {
    const QString page = TSysDeployment::GetInstance().Value(QStringLiteral("UpdateDownloadPage")).trimmed();
    if (!page.isEmpty()) return page;
    // Finding the base address can raise; the link is then empty instead of the error reaching the
    // caller.
    try {
        return BaseUrl() + QLatin1Char('/');
    } catch (const ESysError&) {
        return QString();
    }
}

void TShellUpdate::SetInstallerLauncher(TLauncher aLauncher) {
    QMutexLocker lock(&gMutex);
    gLauncher = std::move(aLauncher);
}

QString TShellUpdate::InstallerSha256() {
    QMutexLocker lock(&gMutex);
    return gSha256;
}

bool TShellUpdate::CheckVersion(QString& aMessage, const TVarUpdate* aUpdate) {
    if (!aUpdate) return false;
    if (IsVersionCurrent(aUpdate->AppVersion, TSysInitApp::GetInstance().GetFullAppVersion())) return false;
    aMessage = aUpdate->AppName + QStringLiteral(" New Update Available.");
    return true;
}

bool TShellUpdate::CheckForUpdate(const QString& aAccountCode, QString& aMessage) {
    aMessage.clear();
    TSysInitApp& app = TSysInitApp::GetInstance();
    // Cleared before the first early return, so the flag is on only after a check that ran to its
    // end and found a newer release.
    app.SetNewUpdateAvailable(false);
    try {
        const QString base = BaseUrl();
        if (CheckBetaAccess(base, aAccountCode).Access != TBetaAccess::Allowed) return false;
        const QString folder = GetAppFolder();
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            aMessage = kNoFolder;
            return false;
        }
        const QString index = QDir(folder).filePath(cUpdateIndexFile);
        const TUpdateHttpAnswer answer = UpdateServerGet(UpdateServerFileUrl(base, cUpdateIndexFile));
        if (answer.Status != 200 || answer.Body.isEmpty()) return false;
        QSaveFile file(index);
        // The conditions run in order and stop at the first failure. Without the commit the index
        // saved by an earlier check stays in place.
        if (!file.open(QIODevice::WriteOnly) || file.write(answer.Body) != answer.Body.size() || !file.commit()) {
            aMessage = kNoFolder;
            return false;
        }
        TVarUpdate update;
        // The index is read from the saved file, not from the answer's body, which is why it has
        // to be committed first.
        ReadUpdateIndex(index, app.AppName(), update);
        app.SetUpdateFilePath(update.AppFilePath);
        app.SetUpdateFileName(update.AppFileName);
        {
            QMutexLocker lock(&gMutex);
            gSha256 = update.AppFileSHA256;
        }
        if (!CheckVersion(aMessage, &update)) return false;
        app.SetNewUpdateAvailable(true);
        return true;
    } catch (const std::exception& e) {
        const auto* own = dynamic_cast<const ESysError*>(&e);
        aMessage = own ? own->Message() : QString::fromUtf8(e.what());
        return false;
    }
}

bool TShellUpdate::DownloadAndRunInstaller(QString& aMessage) {
    aMessage.clear();
    const TSysInitApp& app = TSysInitApp::GetInstance();
    const QString folder = GetAppFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        aMessage = kNoFolder;
        return false;
    }
    const QString name = app.UpdateFileName();
    // The name comes from the server's index and is joined to the application folder below, so it
    // is checked before a path is built from it.
    if (!IsSafeFileName(name)) {
        aMessage = QStringLiteral("O índice de atualizações não indica um instalador válido.");
        return false;
    }
    const QString target = QDir(folder).filePath(name);
    // For "setup.exe" the download goes to "setup.exe.part"; the final name appears only after the
    // digest has matched.
    const QString partial = target + QStringLiteral(".part");
    try {
        // Address and name are joined as they stand, so the stored address has to bring its own
        // closing slash.
        downloadTo(app.UpdateFilePath() + name, partial);
        // Code from the network runs only when it is the file the index published.
        if (!FileMatchesSha256(partial, InstallerSha256())) {
            QFile::remove(partial);
            aMessage = QStringLiteral("O instalador transferido não corresponde ao publicado e não foi aberto.");
            return false;
        }
        // QFile::rename does not overwrite, so an installer left by an earlier download has to go
        // first.
        QFile::remove(target);
        if (!QFile::rename(partial, target)) throw EInOutError(QStringLiteral("Não foi possível gravar o ficheiro \"%1\".").arg(target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } catch (const ESysError& e) {
        QFile::remove(partial);
        aMessage = e.Message();
        return false;
    }
    TLauncher launcher;
    {
        // Copied out so that the launcher runs without the mutex and may itself call this class.
        QMutexLocker lock(&gMutex);
        launcher = gLauncher;
    }
    const bool opened = launcher ? launcher(target) : QDesktopServices::openUrl(QUrl::fromLocalFile(target));
    if (!opened) {
        aMessage = QStringLiteral("Não foi possível abrir o instalador \"%1\".").arg(target);
        return false;
    }
    return true;
}
