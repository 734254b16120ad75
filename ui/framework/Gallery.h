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

#include "Gallery.Texts.h"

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
    // Signs in and reads the company's settings as the program does after a
    // sign-in (the program's own and the system's), so that a shot shows
    // what the demo company turns on. The two agenda switches come back
    // to what they were when aOwner is destroyed.
    bool SignInWithServerSettings(QWidget* aOwner);
    // Why the shot could not be made; the gallery reports it and goes on.
    void Fail(const QString& aReason) { FFailure = aReason; }
    QString Failure() const { return FFailure; }
    QString Login() const { return FLogin; }
    // Whether the aIndex-th item of a list of shots or screens is this run's:
    // with --shard K/N every N-th item from the K-th (1-based), else every one.
    bool InShard(int aIndex) const { return FShards <= 1 || aIndex % FShards == FShard - 1; }

private:
    friend class TGallery;
    QString FLogin;
    QString FPassword;
    bool FSignInTried = false;
    bool FSignedIn = false;
    QString FSignInError;
    QString FFailure;
    int FShard = 1;
    int FShards = 1;
};

struct TGalleryShot {
    QString Name;  // the file name without ".png": "<area>-<screen>-<state>"
    std::function<QWidget*(TGalleryContext&)> Make;
    std::function<bool(QWidget*)> Ready = {};
    std::function<void(QWidget*)> Prepare = {};
};

// The check of placeholders visits each state it builds: aState names it,
// aShown is the widget whose tree is walked.
using TGalleryVisit = std::function<void(const QString& aState, QWidget* aShown)>;
// Every screen the factory builds, as the program opens it (the shell sets it).
using TGalleryScreenWalk = std::function<void(TGalleryContext&, const TGalleryVisit&)>;

class TGallery {
public:
    static constexpr QSize ShotSize{1366, 768};

    static void Register(TGalleryShot aShot);
    static const std::vector<TGalleryShot>& Shots();
    static void SetScreenWalk(TGalleryScreenWalk aWalk);
    // Lets the event loop run until every task has answered and aDone (if
    // any) holds; false when the time is up first.
    static bool Settle(const std::function<bool()>& aDone, int aTimeoutMs);

    // The gallery program: options --out DIR, --host H, --port N, --account
    // CODE, --login EMAIL, --only TEXT (shots whose name holds it), --list,
    // --shard K/N (of the shots, and of the screens, every N-th from the K-th:
    // N runs side by side cover what one run does).
    // The password comes from the environment (VANTOR_GALLERY_PASSWORD).
    // --check-unbuilt takes no pictures: it builds the shots' states (and,
    // with --screens, every screen of the factory; --no-shots skips the
    // shots) and prints each placeholder whose place `Vantor --unbuilt` does
    // not list ("UNLISTED\t<state>\t<name>\t<reached from>").
    static int Run(const QStringList& aArguments);
    // --check-unbuilt: 0 when every placeholder is listed, 3 when one is
    // not, 4 when nothing was built to check.
    static int CheckUnbuilt(TGalleryContext& aContext, const QString& aOnly, bool aScreens, bool aNoShots);
    // One shot into aFile (or, with no file, only built and settled, then
    // aVisit); false with the reason.
    static bool Take(const TGalleryShot& aShot, TGalleryContext& aContext, const QString& aFile, QString& aError,
                     const TGalleryVisit& aVisit = {});

    // The fit check (option --fit, no pictures): every shot, and every
    // screen of the factory no shot made (with empty arguments), is made at
    // 1366 x 768 in its state; a screen fails when it needs more room than
    // it gets there: its minimum size (what a layout gives it at least), a
    // visible part of it reaching past its edges, or an open dialog or
    // popup not whole (out of sight in part, or a part of it past its
    // edges). A frame gets the main window's workspace with the side menu
    // closed and then, in the same state, with it open (the shell's gallery
    // measures both); anything else (the main window, a host of its own)
    // the whole 1366 x 768. It fails too on each number written with the other
    // decimal separator than the settings', and with --texts on each text
    // that does not show whole, each sideways scroll bar (a frame: with the
    // side menu closed and open) and each list whose export differs from its
    // cells (TGalleryTexts), save those the allow-list (--text-allow FILE)
    // names.
    struct TWorkspace {
        QSize MenuClosed;
        QSize MenuOpen;
    };
    static void SetWorkspaceMeasure(std::function<TWorkspace(TGalleryContext&)> aMeasure);
    // The panels shown over the screens of aWidget (placed by hand, not by a
    // layout) that Escape cannot close: named.
    static QStringList PanelsEscapeMisses(QWidget* aWidget);
    // Why aWidget does not fit in aLimit (empty when it fits).
    static QString FitProblem(QWidget* aWidget, QSize aLimit);
    // One shot through the fit check at the measured workspace (tests give
    // theirs with SetWorkspace); false with every problem, one a line.
    static bool Fit(const TGalleryShot& aShot, TGalleryContext& aContext, QString& aError);
    static void SetWorkspace(const TWorkspace& aWorkspace);
    static void SetTextAllowList(const TGalleryAllowList& aList);
    // With --texts the fit check also reads every text, sideways scroll bar
    // and list export of each state (off: fit and number format only).
    static void SetTextChecks(bool aOn);
    // The screens GalleryScreens::Make made so far.
    static void NoteScreenMade(const QString& aScreen);

private:
    // The shot's widget at aSize (empty: a frame the workspace's, anything
    // else ShotSize), shown, ready and prepared; nullptr with the reason.
    static std::unique_ptr<QWidget> MakeInState(const TGalleryShot& aShot, TGalleryContext& aContext, QSize aSize, QString& aError,
                                                const TGalleryVisit& aVisit = {});
    static QSize WorkspaceSize();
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
