#include "Shell.AccessProgram.h"

#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"

#include <QFileInfo>
#include <QProcess>

TShellAccessProgram::TShellAccessProgram(QObject* aParent) : QObject(aParent) {}

TShellAccessProgram::~TShellAccessProgram() {
    // The program outlives this window: a process object deleted would end it.
    for (QProcess* p : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        if (p->state() == QProcess::NotRunning) continue;
        p->disconnect(this);
        p->setParent(nullptr);
    }
}

TAccessProgramLaunch TShellAccessProgram::Launch(const QString& aPath, const QString& aAccount, const QString& aLogin,
                                                 const QString& aPasswordDigest, int aClubId, const QString& aClubName) {
    TAccessProgramLaunch l;
    l.Program = aPath.trimmed();
    l.Arguments = {aAccount, aLogin, QString::number(aClubId), aClubName};
    l.Input = aPasswordDigest.toUtf8() + '\n';
    return l;
}

TAccessProgramLaunch TShellAccessProgram::CurrentLaunch() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    auto& session = TSysConnection::GetInstance();
    return Launch(s.KeystilePath(), TSysVarRestConnection::GetInstance().UserNameGymId(), session.Login(), session.Password(),
                  s.ClubId(), s.ClubName());
}

bool TShellAccessProgram::Start(const TAccessProgramLaunch& aLaunch) {
    auto fail = [this] {
        if (Failed) Failed(FailureText);
        return false;
    };
    if (FStarting) return false;  // the click before is still starting it
    const QFileInfo file(aLaunch.Program);
    if (aLaunch.Program.isEmpty() || !file.isFile() || !file.isExecutable()) return fail();
    FStarting = true;
    // The process object lives until the program ends, so that it is not killed with it.
    auto* process = new QProcess(this);
    process->setProgram(file.absoluteFilePath());
    process->setArguments(aLaunch.Arguments);
    process->setWorkingDirectory(file.absolutePath());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process, &QProcess::started, this, [this, process, input = aLaunch.Input] {
        process->write(input);
        process->closeWriteChannel();
        FStarting = false;
        emit Started();
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, fail](QProcess::ProcessError aError) {
        if (aError == QProcess::FailedToStart) {
            FStarting = false;
            fail();
            process->deleteLater();
        }
    });
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(QIODevice::ReadWrite);
    return true;
}
