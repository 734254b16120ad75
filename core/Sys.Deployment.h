#pragma once
// Deployment settings: values that every client of one server and that server
// share and that must never live in the code (the transport-password prefix,
// the salt of the password digest, the cloud's host names, ...). They come from
// an ini file, section "Deployment":
//   - the file named by the environment variable VANTOR_DEPLOYMENT_FILE, else
//   - "deployment.ini" beside the running executable.
// The local stand-in server reads the same file.

#include <QMutex>
#include <QString>
#include <QStringList>

class TSysDeployment {
public:
    static TSysDeployment& GetInstance();

    // The file in use (it may not exist).
    QString FileName() const;

    // The value of a key, empty when missing.
    QString Value(const QString& aKey) const;
    // The value of a key; EConfigError with a clear message when it is missing or empty.
    QString Required(const QString& aKey) const;

    // The six-character prefix of the HTTP Basic password.
    QString TransportPasswordPrefix() const { return Required("TransportPasswordPrefix"); }
    // The 32-character salt of the sign-in digest.
    QString PasswordSalt() const { return Required("PasswordSalt"); }
    // The cloud's API host name, and the host names of former servers.
    QString DefaultApiHost() const { return Required("DefaultApiHost"); }
    QStringList LegacyHosts() const;
    // Whether a login (an e-mail) is the maker's support login, compared
    // without case and surrounding blanks; never when the file names none.
    bool IsSupportLogin(const QString& aLogin) const;

    // Reads the file again (tests switch files through the environment).
    void Reload();
    // Tests: use this file from now on.
    void SetFileName(const QString& aFileName);

private:
    TSysDeployment();
    void LoadLocked();

    mutable QMutex FMutex;
    QString FFileName;
    QStringList FKeys;
    QStringList FValues;
};
