#include "Gallery.h"

#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.Club.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

std::vector<TGalleryShot>& shots() {
    static std::vector<TGalleryShot> list;
    return list;
}

// Lets the event loop run until aDone holds or the time is up.
bool settle(const std::function<bool()>& aDone, int aTimeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // A short pause first: layouts, first paints and queued calls.
    while (timer.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (timer.elapsed() < aTimeoutMs) {
        if (TTaskRunner::Outstanding() == 0 && (!aDone || aDone())) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return false;
}

// The offscreen platform says it cannot resize windows to their hints, once
// per window: noise in the gallery's report.
QtMessageHandler gPreviousHandler = nullptr;
void quietHandler(QtMsgType aType, const QMessageLogContext& aContext, const QString& aText) {
    if (aText.contains(QLatin1String("propagateSizeHints"))) return;
    if (gPreviousHandler) gPreviousHandler(aType, aContext, aText);
}

}  // namespace

bool TGalleryContext::SignIn() {
    if (FSignInTried) return FSignedIn;
    FSignInTried = true;
    try {
        auto& session = TSysConnection::GetInstance();
        session.SetLogin(FLogin);
        session.SetPassword(FPassword);
        const std::unique_ptr<TRestConnection> first = session.RestInitialize();
        FSignedIn = session.IsLogged();
        if (!FSignedIn) FSignInError = QStringLiteral("the server refused the demo login");
    } catch (const std::exception& e) {
        FSignInError = TTaskRunner::ErrorText(e);
    }
    if (!FSignedIn) Fail(QStringLiteral("sign-in failed: ") + FSignInError);
    return FSignedIn;
}

bool TGalleryContext::SignInWithServerSettings(QWidget* aOwner) {
    if (!SignIn()) return false;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const bool enrolments = settings.UseSchCEnt(), calendar = settings.NewCalendarEnabled();
    try {
        InstallSettingsServerOfDataClients();
        settings.SetRecVersion(QString());
        settings.RefreshServerSettings();
        settings.GetSystemSetting();
    } catch (const std::exception& e) {
        Fail(QStringLiteral("settings not read: ") + TTaskRunner::ErrorText(e));
        return false;
    }
    if (aOwner)
        QObject::connect(aOwner, &QObject::destroyed, [enrolments, calendar] {
            auto& s = TSysVarSettingsVantor::GetInstance();
            s.SetUseSchCEnt(enrolments);
            s.SetNewCalendarEnabled(calendar);
        });
    return true;
}

void TGallery::Register(TGalleryShot aShot) { shots().push_back(std::move(aShot)); }

const std::vector<TGalleryShot>& TGallery::Shots() { return shots(); }

bool TGallery::Take(const TGalleryShot& aShot, TGalleryContext& aContext, const QString& aFile, QString& aError) {
    aContext.FFailure.clear();
    std::unique_ptr<QWidget> widget(aShot.Make ? aShot.Make(aContext) : nullptr);
    if (!widget) {
        aError = aContext.Failure().isEmpty() ? QStringLiteral("nothing to show") : aContext.Failure();
        return false;
    }
    widget->resize(ShotSize);
    widget->show();
    QWidget* w = widget.get();
    auto ready = [&] { return !aShot.Ready || aShot.Ready(w); };
    if (!settle(ready, 30000)) {
        aError = QStringLiteral("not ready after 30 s");
        return false;
    }
    if (aShot.Prepare) {
        aShot.Prepare(w);
        if (!settle(ready, 30000)) {
            aError = QStringLiteral("not ready after 30 s (prepared)");
            return false;
        }
    }
    if (!aContext.Failure().isEmpty()) {
        aError = aContext.Failure();
        return false;
    }
    if (!w->grab().save(aFile, "PNG")) {
        aError = QStringLiteral("cannot write ") + aFile;
        return false;
    }
    return true;
}

int TGallery::Run(const QStringList& aArguments) {
    QTextStream out(stdout);
    QString folder = QStringLiteral("gallery");
    QString host = QStringLiteral("127.0.0.1");
    int port = 8211;
    QString account = QStringLiteral("demo");
    QString only;
    bool list = false;
    TGalleryContext context;
    context.FLogin = QStringLiteral("gestor@demo.vantor");
    context.FPassword = qEnvironmentVariable("VANTOR_GALLERY_PASSWORD");
    for (int i = 1; i < aArguments.size(); ++i) {
        const QString a = aArguments[i];
        const QString next = i + 1 < aArguments.size() ? aArguments[i + 1] : QString();
        if (a == QLatin1String("--list")) list = true;
        else if (a == QLatin1String("--out")) folder = next, ++i;
        else if (a == QLatin1String("--host")) host = next, ++i;
        else if (a == QLatin1String("--port")) port = next.toInt(), ++i;
        else if (a == QLatin1String("--account")) account = next, ++i;
        else if (a == QLatin1String("--login")) context.FLogin = next, ++i;
        else if (a == QLatin1String("--only")) only = next, ++i;
        else {
            out << "Unknown option: " << a << "\n";
            return 2;
        }
    }
    if (list) {
        for (const TGalleryShot& shot : Shots()) out << shot.Name << "\n";
        return 0;
    }

    gPreviousHandler = qInstallMessageHandler(quietHandler);
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(host);
    rest.SetPort(port);
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(account);
    rest.SetConnectedCloud(false);
    TSysSignIn::GetInstance().Install();
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) TAppStyle::Apply(*app);

    QDir().mkpath(folder);
    int made = 0;
    int failed = 0;
    for (const TGalleryShot& shot : Shots()) {
        if (!only.isEmpty() && !shot.Name.contains(only)) continue;
        const QString file = QDir(folder).filePath(shot.Name + QStringLiteral(".png"));
        QString error;
        if (Take(shot, context, file, error)) {
            ++made;
            out << "  " << file << "\n";
        } else {
            ++failed;
            out << "  FAILED " << shot.Name << ": " << error << "\n";
        }
        out.flush();
    }
    out << made << " pictures in " << QDir(folder).absolutePath() << (failed ? QStringLiteral(", %1 failed").arg(failed) : QString())
        << "\n";
    return failed ? 1 : 0;
}
