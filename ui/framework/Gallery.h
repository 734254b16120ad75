#pragma once
// The gallery: every screen, in its main states, rendered offscreen at
// 1366 x 768 into one PNG per shot. Each area keeps its shots in its own
// source files under ui/<area>/gallery/ (compiled into the gallery program
// only), registering them where they are defined:
//
//   VANTOR_GALLERY_SHOT("members-search-loaded", [](TGalleryContext& c) -> QWidget* {
//       if (!c.SignIn()) return nullptr;
//       return new TFrameMemberSearch(...);
//   });
//
// A shot is taken once the widget is shown, every task has handed back its
// result and the shot's Ready test (if any) holds; Prepare runs after that
// (to open a popup, choose a tab) and the shot waits again before the picture.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTextStream;

#include <functional>
#include <memory>
#include <vector>

class TGalleryContext {
public:
    // Signs the session in to the stand-in server the gallery was given
    // (once; later calls say how the first went).
    bool SignIn();
    bool IsSignedIn() const { return FSignedIn; }
    // Why the shot could not be made; the gallery reports it and goes on.
    void Fail(const QString& aReason) { FFailure = aReason; }
    QString Failure() const { return FFailure; }
    QString Login() const { return FLogin; }

private:
    friend class TGallery;
    QString FLogin;
    QString FPassword;
    bool FSignInTried = false;
    bool FSignedIn = false;
    QString FSignInError;
    QString FFailure;
};

struct TGalleryShot {
    QString Name;  // the file name without ".png": "<area>-<screen>-<state>"
    std::function<QWidget*(TGalleryContext&)> Make;
    std::function<bool(QWidget*)> Ready = {};
    std::function<void(QWidget*)> Prepare = {};
};

class TGallery {
public:
    static constexpr QSize ShotSize{1366, 768};

    static void Register(TGalleryShot aShot);
    static const std::vector<TGalleryShot>& Shots();

    // The gallery program: options --out DIR, --host H, --port N, --account
    // CODE, --login EMAIL, --only TEXT (shots whose name holds it), --list.
    // The password comes from the environment (VANTOR_GALLERY_PASSWORD).
    static int Run(const QStringList& aArguments);
    // One shot into aFile; false with the reason.
    static bool Take(const TGalleryShot& aShot, TGalleryContext& aContext, const QString& aFile, QString& aError);

    // The fit check (option --fit, no pictures): every shot, and every
    // screen of the factory no shot made (with empty arguments), is made at
    // 1366 x 768 in its state; a screen fails when it needs more room than
    // it gets there: its minimum size (what a layout gives it at least) or a
    // visible part of it reaching past its edges. A frame gets the main
    // window's workspace (the shell's gallery measures it); anything else
    // (the main window, a host of its own) the whole 1366 x 768.
    static void SetWorkspaceMeasure(std::function<QSize(TGalleryContext&)> aMeasure);
    // Why aWidget does not fit in aLimit (empty when it fits).
    static QString FitProblem(QWidget* aWidget, QSize aLimit);
    // Lets the event loop run until aDone holds (and no task is out) or the time is up.
    static bool Settle(const std::function<bool()>& aDone, int aTimeoutMs);
    // The screens GalleryScreens::Make made so far.
    static void NoteScreenMade(const QString& aScreen);

private:
    // The shot's widget at aSize (empty: a frame the workspace's, anything
    // else ShotSize), shown, ready and prepared; nullptr with the reason.
    static std::unique_ptr<QWidget> MakeInState(const TGalleryShot& aShot, TGalleryContext& aContext, QSize aSize, QString& aError);
    static QSize WorkspaceSize();
    static bool Fit(const TGalleryShot& aShot, TGalleryContext& aContext, QString& aError);
    static int RunFit(TGalleryContext& aContext, const QString& aOnly, QTextStream& aOut);
};

struct TGalleryRegistrar {
    explicit TGalleryRegistrar(TGalleryShot aShot) { TGallery::Register(std::move(aShot)); }
};

#define VANTOR_GALLERY_CONCAT2(a, b) a##b
#define VANTOR_GALLERY_CONCAT(a, b) VANTOR_GALLERY_CONCAT2(a, b)
// VANTOR_GALLERY_SHOT(name, make [, ready [, prepare]])
#define VANTOR_GALLERY_SHOT(...) \
    static const TGalleryRegistrar VANTOR_GALLERY_CONCAT(gGalleryShot, __COUNTER__){TGalleryShot{__VA_ARGS__}};
