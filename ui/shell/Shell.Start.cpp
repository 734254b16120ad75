/*
 * Starts the program from its command line: reads the options, sets up services and connection
 * settings, shows the main window and runs the event loop. Run drives the rest in a fixed order,
 * because the services and settings must be in place before the window is built, and the window
 * before anything can watch its paints. Exceptions raised while an event is dispatched are caught
 * in notify and go to TSysAppException, while those raised during set-up end Run with an exit
 * code. For scripts, an event filter reports first paints and a set of chained callbacks carries a
 * sign-in through the login layer's view model.
 */
#include "Shell.Start.h"

#include "Sys.QtTranslations.h"

#include "API.Startup.h"

#include "Frame.LoginV2.h"
#include "Shell.Unbuilt.h"
#include "Shell.Workspace.h"
#include "Sys.Exceptions.h"
#include "Sys.VersionInfo.h"
#include "SysVarConfig.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"
#include "View.Main.R7XOffice.h"

#include <QDateTime>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

TVantorApplication::TVantorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Qt's event loop is not built to have exceptions pass through it, so each dispatch runs inside
// Deliver. After a failure Deliver returns false and the loop goes on with the next event.
bool TVantorApplication::notify(QObject* aReceiver, QEvent* aEvent) {
    return Deliver(aReceiver, [this, aReceiver, aEvent] { return QApplication::notify(aReceiver, aEvent); });
}

void TVantorApplication::Failed(QObject* aReceiver, const std::exception& aError) {
    TSysAppException::GetInstance().AppException(aReceiver, aError);
}

// Reached for thrown values not derived from std::exception. They carry no readable text, so a
// runtime_error with a fixed message stands in and takes the same route as Failed.
void TVantorApplication::FailedUnknown(QObject* aReceiver) {
    TSysAppException::GetInstance().AppException(aReceiver, std::runtime_error("Erro desconhecido."));
}

void TShellMessageBox::ShowMessage(const QString& aText) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantor"), aText, QMessageBox::Ok);
    // Blocks the caller until the box is closed, yet runs an event loop of its own, so other
    // events are still dispatched meanwhile.
    box.exec();
}

// Starts at 1 because entry 0 is the program's name. Parsing stops at the first error and leaves
// the options read so far filled in, so a caller must look at Error before using the rest.
TStartOptions TShellStart::ParseOptions(const QStringList& aArguments) {
    TStartOptions o;
    for (int i = 1; i < aArguments.size(); ++i) {
        const QString a = aArguments[i];
        // Takes the next argument and moves i past it. With "--port 8080" at positions 1 and 2, i
        // goes from 1 to 2 here and the loop then continues at 3. The next word is taken whatever
        // it looks like, even if it starts with dashes.
        auto value = [&]() -> QString {
            if (i + 1 >= aArguments.size()) {
                o.Error = QStringLiteral("Falta o valor de %1.").arg(a);
                return QString();
            }
            return aArguments[++i];
        };
        if (a == QLatin1String("--host")) o.Host = value().trimmed();
        else if (a == QLatin1String("--port")) {
            bool ok = false;
            const int port = value().toInt(&ok);
            // toInt gives 0 and clears ok for text that is not a number. Port 0 is refused too,
            // since 0 in TStartOptions means that no port was given.
            if (!ok || port <= 0 || port > 65535) o.Error = QStringLiteral("Porta inválida.");
            else o.Port = port;
        } else if (a == QLatin1String("--protocol")) {
            o.Protocol = value().trimmed().toLower();
            if (o.Protocol != QLatin1String("http") && o.Protocol != QLatin1String("https"))
                o.Error = QStringLiteral("Protocolo inválido: use http ou https.");
        } else if (a == QLatin1String("--account")) o.Account = value().trimmed().toUpper();
        else if (a == QLatin1String("--report-first-paint")) o.ReportFirstPaint = true;
        else if (a == QLatin1String("--quit-after-first-paint")) o.ReportFirstPaint = o.QuitAfterFirstPaint = true;
        else if (a == QLatin1String("--sign-in")) o.SignInEmail = value().trimmed();
        else if (a == QLatin1String("--quit-after-sign-in")) o.QuitAfterSignIn = true;
        else if (a == QLatin1String("--unbuilt")) o.PrintUnbuilt = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h")) o.PrintHelp = true;
        else o.Error = QStringLiteral("Opção desconhecida: %1").arg(a);
        if (!o.Error.isEmpty()) break;
    }
    return o;
}

QString TShellStart::HelpText() {
    return QStringLiteral(
        "Vantor: the back office of fitness clubs.\n"
        "\n"
        "Usage: Vantor [options]\n"
        "\n"
        "  --host H               application server's host (kept for the next start)\n"
        "  --port N               its port, 1 to 65535 (kept)\n"
        "  --protocol P           http or https (kept)\n"
        "  --account CODE         the club's account code (kept)\n"
        "  --report-first-paint   print \"login-layer-painted <ms since the epoch>\" when the login layer\n"
        "                         is first painted\n"
        "  --quit-after-first-paint  the same, and end then\n"
        "  --sign-in EMAIL        sign in as EMAIL through the login layer (the password is the first\n"
        "                         line of the standard input); print \"sign-in-started <ms>\" and\n"
        "                         \"workspace-shown <ms>\"\n"
        "  --quit-after-sign-in   end once the workspace shows (or the sign-in failed)\n"
        "  --unbuilt              print every screen, opener, record editor, host tab and callback that\n"
        "                         still ends on a placeholder (its name and where it is reached from),\n"
        "                         then the count, and end\n"
        "  --help, -h             print this text, and end\n");
}

// Only options that were given are written: an empty text or a port of 0 leaves the stored setting
// as it is.
void TShellStart::ApplyConnectionOptions(const TStartOptions& aOptions) {
    const TSysVarConfig::TFileScope settings;
    auto& rest = TSysVarRestConnection::GetInstance();
    if (!aOptions.Host.isEmpty()) {
        rest.SetHost(aOptions.Host);
        // Naming a host also switches the cloud connection off; giving only a port, protocol or
        // account leaves that choice alone.
        rest.SetConnectedCloud(false);
    }
    if (aOptions.Port > 0) rest.SetPort(aOptions.Port);
    if (!aOptions.Protocol.isEmpty()) rest.SetProtocol(aOptions.Protocol);
    if (!aOptions.Account.isEmpty()) rest.SetUserNameGymId(aOptions.Account);
}

void TShellStart::StartProgramServices() {
    // The program's identity, the server path of this run and the report
    // server's start-up login.
    TAPIStartup::SetAppConfig();
    TSysAppException::GetInstance().SetMessageBox(std::make_shared<TShellMessageBox>());
}

namespace {

qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Prints once when the watched widget (or anything in it) is first painted,
// then runs aThen. Parents whose children cover them get no paint of their
// own, so the children's paints count.
class TFirstPaint : public QObject {
public:
    // The watched widget owns this object, so callers use new and never delete it. The filter sits
    // on the application, since paints of nested children would not reach a filter on the widget
    // itself.
    TFirstPaint(QWidget* aWidget, QString aLabel, std::function<void()> aThen)
        : QObject(aWidget), FWidget(aWidget), FLabel(std::move(aLabel)), FThen(std::move(aThen)) {
        qApp->installEventFilter(this);
        aWidget->update();
    }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aEvent->type() == QEvent::Paint && !FDone) {
            auto* w = qobject_cast<QWidget*>(aWatched);
            if (w && (w == FWidget || FWidget->isAncestorOf(w)) && w->isVisible()) {
                // Set before the timer fires, because several children may be painted before
                // control returns to the event loop and only the first may count.
                FDone = true;
                // The filter sees the paint event before the widget does. The zero timer moves the
                // time stamp and FThen to a later turn of the event loop, after that paint has
                // been handled.
                QTimer::singleShot(0, this, [this] {
                    std::cout << FLabel.toStdString() << ' ' << nowMs() << std::endl;
                    if (FThen) FThen();
                });
            }
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    QWidget* FWidget;
    QString FLabel;
    std::function<void()> FThen;
    bool FDone = false;
};

// The start-up benchmark's sign-in: the layer's own steps, then the workspace's first paint.
void scriptSignIn(TViewMainR7XOffice& aWindow, const QString& aEmail, const QString& aPassword, bool aQuit) {
    TShellStart::SignInThroughLayer(
        aWindow, aEmail, aPassword,
        [aQuit](const QString& aText) {
            std::cerr << "sign-in message: " << aText.toStdString() << std::endl;
            // Any message from the layer counts as a failure when quitting was asked for, and the
            // process then ends with code 1.
            if (aQuit) QCoreApplication::exit(1);
        },
        [] { std::cout << "sign-in-started " << nowMs() << std::endl; });
    // The workspace shows when the layer has gone.
    auto* poll = new QTimer(&aWindow);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, &aWindow, [&aWindow, poll, aQuit] {
        if (aWindow.IsLoginShown()) return;
        // Stopped before the paint watcher is made, so later ticks cannot create a second one.
        poll->stop();
        // The tabs share their place with the club's photo, shown while no
        // tab is open: the first paint of either counts.
        new TFirstPaint(aWindow.Workspace()->parentWidget(), QStringLiteral("workspace-shown"), [aQuit] {
            if (aQuit) QCoreApplication::exit(0);
        });
    });
    poll->start();
}

}  // namespace

void TShellStart::SignInThroughLayer(TViewMainR7XOffice& aWindow, const QString& aEmail, const QString& aPassword,
                                     std::function<void(const QString&)> aMessage, std::function<void()> aEntering) {
    // The lambdas below outlive this call: they hold the view model by reference and copies of
    // everything else.
    TViewModelLoginV2& vm = aWindow.LoginFrame()->ViewModel();
    auto enter = [&vm, aEmail, aPassword, aEntering] {
        vm.OtherUser();
        vm.SetField(TLoginField::NewUser, aEmail);
        vm.SetField(TLoginField::NewUserPassword, aPassword);
        if (aEntering) aEntering();
        vm.EnterNewLogin();
    };
    auto start = [&vm, enter, aMessage] {
        // With a club already chosen the sign-in goes ahead at once; otherwise the clubs are
        // loaded and the first one is picked.
        if (vm.ClubText() != TViewModelLoginV2::NoClubText) {
            enter();
            return;
        }
        // Connected before LoadClubs so that the signal cannot be missed, and for one shot only,
        // so that a later reload of the clubs does not sign in again.
        QObject::connect(
            &vm, &TViewModelLoginV2::ClubsLoaded, &vm,
            [&vm, enter, aMessage] {
                if (vm.Clubs().isEmpty()) {
                    if (aMessage) aMessage(QStringLiteral("Sem clubes."));
                    return;
                }
                vm.PickClub(vm.Clubs().first().Id, vm.Clubs().first().Name);
                enter();
            },
            Qt::SingleShotConnection);
        vm.LoadClubs();
    };
    // Connected before start can run, so that messages raised by the very first steps reach
    // aMessage too.
    if (aMessage) QObject::connect(&vm, &TViewModelLoginV2::Message, &aWindow, aMessage);
    if (vm.Page() == TLoginPage::AccountSelect) {
        start();
        return;
    }
    // The page can come back to AccountSelect later, for example after a failed attempt. The
    // shared flag lets only the first arrival start the sign-in.
    auto started = std::make_shared<bool>(false);
    QObject::connect(&vm, &TViewModelLoginV2::PageChanged, &aWindow, [start, started](TLoginPage aPage) {
        if (aPage != TLoginPage::AccountSelect || *started) return;
        *started = true;
        start();
    });
}

void TShellStart::PrepareApplication(QApplication& aApp) {
    // The language first: the style then sets the number locale the
    // settings' decimal separator asks for (Portuguese for ",", with no group
    // separator), which the number editors read.
    QtTranslations::Install(aApp);
    TAppStyle::Apply(aApp);
}

// Returns 0 for the options that end at once, 1 when the services or connection settings fail, 2
// for a bad option, and otherwise the event loop's exit code.
int TShellStart::Run(int& argc, char** argv) {
    // The two options that end at once are read before the application
    // object exists (--unbuilt needs no display).
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Matches at any position and before validation: "--port abc --help" prints the help and
        // returns 0, as the port is never parsed.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::cout << HelpText().toStdString() << std::flush;
            return 0;
        }
        if (a == QLatin1String("--unbuilt")) {
            // Must come before the application object, which picks its platform plugin when
            // constructed. A platform already set in the environment is kept.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            TVantorApplication app(argc, argv);
            TShellUnbuilt::Install();
            for (const QString& line : TShellUnbuilt::Report()) std::cout << line.toStdString() << '\n';
            std::cout << std::flush;
            return 0;
        }
    }
    TVantorApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor"));
    // Qt has by now removed the options it handles itself, such as -platform, so ParseOptions does
    // not reject them as unknown.
    const TStartOptions options = ParseOptions(app.arguments());
    if (!options.Error.isEmpty()) {
        std::cerr << options.Error.toStdString() << std::endl;
        return 2;
    }
    QString password;
    if (!options.SignInEmail.isEmpty()) {
        std::string line;
        // Waits for a line before any window exists. If the input ends without one, the password
        // is empty.
        std::getline(std::cin, line);
        password = QString::fromStdString(line);
    }
    // No event is being dispatched yet, so notify would not catch these errors; they go to the
    // error stream instead of a message box.
    try {
        StartProgramServices();
        ApplyConnectionOptions(options);
    } catch (const std::exception& e) {
        std::cerr << TSysAppException::MessageOf(e).toStdString() << std::endl;
        return 1;
    }
    PrepareApplication(app);

    // Declared after app and therefore destroyed before it, as Qt requires of widgets.
    TViewMainR7XOffice window;
    window.show();
    if (options.ReportFirstPaint)
        new TFirstPaint(window.LoginFrame(), QStringLiteral("login-layer-painted"), [quit = options.QuitAfterFirstPaint] {
            if (quit) QCoreApplication::exit(0);
        });
    // Without an e-mail, --quit-after-sign-in has no effect, since it is only passed on here.
    if (!options.SignInEmail.isEmpty()) scriptSignIn(window, options.SignInEmail, password, options.QuitAfterSignIn);
    return app.exec();
}
