#pragma once
// The shell's part of a sign-in. The session signs in through TSysSignIn on
// the first connection made while nobody is signed in (in whatever thread
// makes it); the shell adds what follows a staff member's sign-in: the cache
// of users who signed in on this computer, the server's settings, the header
// (name, photo, club, connection), the shortcut menu, the search controls,
// and the update check with its assistant. The header changes reach the main
// window as signals on the GUI thread; nothing reaches a main window that
// has gone.

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class TUserX;

class TShellSignIn : public QObject {
    Q_OBJECT
public:
    explicit TShellSignIn(QObject* aParent = nullptr);
    ~TShellSignIn() override;

    // Installs the session's authentication handler and the shell's steps.
    void Install();

    // The user first in the cache of the account in use (the support login
    // leaves it alone). A cache that cannot be read is started again: it is
    // a convenience and never stops a sign-in; one that cannot be written is
    // left as it was.
    static void UpdateUserCache(TUserX& aUser);
    // The deployment's support login (compared without case).
    static bool IsSupportLogin(const QString& aEmail);

signals:
    // The staff name cleared, the generic picture, the club and connection labels again.
    void HeaderReset();
    // The signed-in person's name and picture (null: the generic picture).
    void StaffShown(const QString& aName, const QImage& aPhoto);
    // The shortcut menu of the signed-in person's entity class.
    void ShortcutsChanged(const QString& aEntityClass);
    // The top bar's client search and entity search (permission 50).
    void SearchControlsVisible(bool aVisible);
    // The update check found a newer release.
    void NewVersionAvailable();

public:
    // The relay the sign-in threads post to (see the source).
    struct TTarget;

private:
    std::shared_ptr<TTarget> FTarget;
};
