#pragma once
// The program's own update check after a sign-in, on the update server of
// the product family: the beta list, the update index (saved in the
// application folder) and this program's section of it; and the download of
// the installer it names, which is opened only when its digest is the one the
// index publishes.

#include "QEN.UpdateV2.h"

#include <QString>

#include <functional>

class TShellUpdate {
public:
    TShellUpdate() = delete;

    // True when the index holds a newer release of this program for the
    // account; sets the application's NewUpdateAvailable and the installer's
    // address and name. Any failure answers false with its text in aMessage.
    static bool CheckForUpdate(const QString& aAccountCode, QString& aMessage);
    // A newer release in the record: aMessage "<AppName> New Update Available.".
    static bool CheckVersion(QString& aMessage, const TVarUpdate* aUpdate);
    // Downloads the installer of the last check into the application folder,
    // checks it and opens it. False with the reason in aMessage.
    static bool DownloadAndRunInstaller(QString& aMessage);

    // The update server's base address: the deployment's, or the one tests set.
    static QString BaseUrl();
    static void SetBaseUrl(const QString& aUrl);
    // The page behind the assistant's manual-download link.
    static QString ManualDownloadUrl();
    // How a checked installer is opened (tests replace it); empty restores the desktop's.
    using TLauncher = std::function<bool(const QString& aPath)>;
    static void SetInstallerLauncher(TLauncher aLauncher);
    // The index's digest of the installer named by the last check.
    static QString InstallerSha256();
};
