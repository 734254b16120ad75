#include "Gallery.h"

#include "Frame.h"
#include "Gallery.Screens.h"
#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "Sys.TaskRunner.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QApplication>
#include <QLayout>
#include <QWidgetItem>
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

std::function<QSize(TGalleryContext&)>& workspaceMeasure() {
    static std::function<QSize(TGalleryContext&)> measure;
    return measure;
}

QSize& workspaceSize() {
    static QSize size = TGallery::ShotSize;
    return size;
}

QStringList& screensMade() {
    static QStringList made;
    return made;
}

// Inside a scrolled area: its room is the scroll area's business.
bool insideScrollArea(const QWidget* aChild, const QWidget* aTop) {
    for (const QWidget* p = aChild->parentWidget(); p && p != aTop; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// Parts of Qt's own widgets (a tab bar's scroll buttons, a line edit's
// icons, a tab widget's page stack): their widget answers for them.
bool qtInternal(const QWidget* aChild) {
    if (aChild->objectName().startsWith(QLatin1String("qt_"))) return true;
    const QWidget* p = aChild->parentWidget();
    return p && (qobject_cast<const QTabBar*>(p) || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
                 qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractButton*>(p));
}

QString nameOf(const QWidget* aWidget) {
    return (aWidget->objectName().isEmpty() ? QStringLiteral("?") : aWidget->objectName()) + QStringLiteral(" (") +
           QString::fromLatin1(aWidget->metaObject()->className()) + QLatin1Char(')');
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

void TGallery::Register(TGalleryShot aShot) { shots().push_back(std::move(aShot)); }

const std::vector<TGalleryShot>& TGallery::Shots() { return shots(); }

std::unique_ptr<QWidget> TGallery::MakeInState(const TGalleryShot& aShot, TGalleryContext& aContext, QSize aSize, QString& aError) {
    aContext.FFailure.clear();
    std::unique_ptr<QWidget> widget(aShot.Make ? aShot.Make(aContext) : nullptr);
    if (!widget) {
        aError = aContext.Failure().isEmpty() ? QStringLiteral("nothing to show") : aContext.Failure();
        return nullptr;
    }
    // A screen lives in a workspace page; anything else has the whole screen.
    if (aSize.isEmpty()) aSize = qobject_cast<TfrFrame*>(widget.get()) ? WorkspaceSize() : ShotSize;
    widget->resize(aSize);
    widget->show();
    QWidget* w = widget.get();
    auto ready = [&] { return !aShot.Ready || aShot.Ready(w); };
    if (!settle(ready, 30000)) {
        aError = QStringLiteral("not ready after 30 s");
        return nullptr;
    }
    if (aShot.Prepare) {
        aShot.Prepare(w);
        if (!settle(ready, 30000)) {
            aError = QStringLiteral("not ready after 30 s (prepared)");
            return nullptr;
        }
    }
    if (!aContext.Failure().isEmpty()) {
        aError = aContext.Failure();
        return nullptr;
    }
    return widget;
}

bool TGallery::Take(const TGalleryShot& aShot, TGalleryContext& aContext, const QString& aFile, QString& aError) {
    const std::unique_ptr<QWidget> w = MakeInState(aShot, aContext, ShotSize, aError);
    if (!w) return false;
    if (!w->grab().save(aFile, "PNG")) {
        aError = QStringLiteral("cannot write ") + aFile;
        return false;
    }
    return true;
}

void TGallery::SetWorkspaceMeasure(std::function<QSize(TGalleryContext&)> aMeasure) { workspaceMeasure() = std::move(aMeasure); }

QSize TGallery::WorkspaceSize() { return workspaceSize(); }

void TGallery::NoteScreenMade(const QString& aScreen) {
    if (!screensMade().contains(aScreen)) screensMade() << aScreen;
}

bool TGallery::Settle(const std::function<bool()>& aDone, int aTimeoutMs) { return settle(aDone, aTimeoutMs); }

QString TGallery::FitProblem(QWidget* aWidget, QSize aLimit) {
    QStringList problems;
    // What a layout (the workspace page, the window) grants the widget at least.
    const QSize least = QWidgetItem(aWidget).minimumSize();
    if (least.width() > aLimit.width() || least.height() > aLimit.height())
        problems << QStringLiteral("needs at least %1 x %2").arg(least.width()).arg(least.height());
    const QRect area(QPoint(0, 0), aLimit);
    QStringList past;
    QList<const QWidget*> pastWidgets;
    const QList<QWidget*> children = aWidget->findChildren<QWidget*>();
    for (QWidget* c : children) {
        if (c->isWindow() || !c->isVisibleTo(aWidget) || c->size().isEmpty() || insideScrollArea(c, aWidget) || qtInternal(c)) continue;
        const QRect at(c->mapTo(aWidget, QPoint(0, 0)), c->size());
        // Beyond the room the screen gets: out of sight, out of the mouse's reach.
        if (!area.contains(at)) {
            bool under = false;
            for (const QWidget* p = c->parentWidget(); p && p != aWidget && !under; p = p->parentWidget()) under = pastWidgets.contains(p);
            pastWidgets << c;
            if (!under) past << QStringLiteral("%1 at %2,%3 %4 x %5").arg(nameOf(c)).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
        }
    }
    if (!past.isEmpty()) problems << QStringLiteral("reaching past the edge: ") + past.join(QStringLiteral(", "));
    return problems.join(QStringLiteral("; "));
}

bool TGallery::Fit(const TGalleryShot& aShot, TGalleryContext& aContext, QString& aError) {
    const std::unique_ptr<QWidget> w = MakeInState(aShot, aContext, QSize(), aError);
    if (!w) return false;
    const QSize room = qobject_cast<TfrFrame*>(w.get()) ? WorkspaceSize() : ShotSize;
    const QString problem = FitProblem(w.get(), room);
    if (problem.isEmpty()) return true;
    aError = QStringLiteral("does not fit %1 x %2: ").arg(room.width()).arg(room.height()) + problem;
    return false;
}

int TGallery::RunFit(TGalleryContext& aContext, const QString& aOnly, QTextStream& aOut) {
    QSize workspace = ShotSize;
    if (workspaceMeasure()) {
        workspace = workspaceMeasure()(aContext);
        if (!workspace.isValid() || workspace.isEmpty()) {
            aOut << "The main window's workspace could not be measured: " << aContext.Failure() << "\n";
            return 1;
        }
    }
    workspaceSize() = workspace;
    aOut << "Workspace of the main window at " << ShotSize.width() << " x " << ShotSize.height() << ": " << workspace.width() << " x "
         << workspace.height() << "\n";
    std::vector<TGalleryShot> shots;
    for (const TGalleryShot& shot : Shots())
        if (aOnly.isEmpty() || shot.Name.contains(aOnly)) shots.push_back(shot);
    int checked = 0;
    int failed = 0;
    auto check = [&](const TGalleryShot& aShot) {
        QString error;
        ++checked;
        if (Fit(aShot, aContext, error)) return;
        ++failed;
        aOut << "  FAILED " << aShot.Name << ": " << error << "\n";
        aOut.flush();
    };
    for (const TGalleryShot& shot : shots) check(shot);
    // The factory's screens that no shot made, as a menu opens them.
    const QStringList made = screensMade();
    for (const QString& name : TScreenFactory::Names()) {
        if (made.contains(name) || (!aOnly.isEmpty() && !name.contains(aOnly))) continue;
        check({QStringLiteral("screen-") + name,
               [name](TGalleryContext& c) { return GalleryScreens::MakeOnSeedDay(c, name); }});
    }
    aOut << checked << " screens and states checked at " << ShotSize.width() << " x " << ShotSize.height()
         << (failed ? QStringLiteral(", %1 do not fit or failed").arg(failed) : QStringLiteral(", all fit")) << "\n";
    return failed ? 1 : 0;
}

int TGallery::Run(const QStringList& aArguments) {
    QTextStream out(stdout);
    QString folder = QStringLiteral("gallery");
    QString host = QStringLiteral("127.0.0.1");
    int port = 8211;
    QString account = QStringLiteral("demo");
    QString only;
    bool list = false;
    bool fit = false;
    TGalleryContext context;
    context.FLogin = QStringLiteral("gestor@demo.vantor");
    context.FPassword = qEnvironmentVariable("VANTOR_GALLERY_PASSWORD");
    for (int i = 1; i < aArguments.size(); ++i) {
        const QString a = aArguments[i];
        const QString next = i + 1 < aArguments.size() ? aArguments[i + 1] : QString();
        if (a == QLatin1String("--list")) list = true;
        else if (a == QLatin1String("--fit")) fit = true;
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

    if (fit) return RunFit(context, only, out);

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
