#pragma once
// Starts the access-control program signed in as the current user for the
// current club. The program is taken from the configured path only; it gets
// the account code, the login, the club id and the club name as separate
// arguments (the name byte for byte, whatever it holds) and the password
// digest on its standard input, never on its command line, where any user of
// the computer could read it. One start runs at a time; the program then runs
// on its own.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

struct TAccessProgramLaunch {
    QString Program;
    QStringList Arguments;
    QByteArray Input;  // written to the program's standard input, then closed
};

class TShellAccessProgram : public QObject {
    Q_OBJECT
public:
    static inline const QString FailureText =
        QStringLiteral("Não foi possível abrir a aplicação.\r\nPor favor contacte o suporte técnico.");

    explicit TShellAccessProgram(QObject* aParent = nullptr);
    ~TShellAccessProgram() override;

    // What the current session and settings start.
    static TAccessProgramLaunch CurrentLaunch();
    static TAccessProgramLaunch Launch(const QString& aPath, const QString& aAccount, const QString& aLogin,
                                       const QString& aPasswordDigest, int aClubId, const QString& aClubName);

    // Starts it; false (and aFailed with the message) when the path names no
    // file, the program could not start, or a start is still under way.
    bool Start(const TAccessProgramLaunch& aLaunch);
    bool IsStarting() const { return FStarting; }

    // The message of a failure goes here (the main window's information dialog).
    std::function<void(const QString&)> Failed;

signals:
    void Started();

private:
    bool FStarting = false;
};
