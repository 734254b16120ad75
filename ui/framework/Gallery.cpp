/*
 * Builds each registered screen state with real widgets and a real session, then takes its
 * picture, checks that it fits its room, or looks for placeholders in it. Run reads the options,
 * sets up the connection and style, and hands over to RunFit, CheckUnbuilt or its own picture
 * loop. All three reach MakeInState, which makes the widget, waits for it to settle, prepares it
 * and returns it ready for use. Registered shots, the workspace size and the check switches are
 * process-wide, so they must be set before the first shot is checked. The context carries the
 * login, the shard and the failure text from shot to shot.
 */
#include "Gallery.h"

#include "Frame.h"
#include "Gallery.Screens.h"
#include "Grid.ExportCheck.h"
#include "Grid.View.h"
#include "Screen.Unbuilt.h"
#include "Ui.PopupRule.h"

#include "Rest.Connection.h"
#include "Sys.Connection.h"
#include "Sys.FormatSettings.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.Club.h"
#include "Sys.VarSettingsVantor.h"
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
#include <QDialog>
#include <QTimer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// Built on first use, so a Register call made while another source file's statics initialise still
// finds a constructed list. Shots() hands out this same vector: registering while someone loops
// over it could move the elements under the loop.
std::vector<TGalleryShot>& shots() {
    static std::vector<TGalleryShot> list;
    return list;
}

// Empty until SetScreenWalk is called; CheckUnbuilt tests it before calling.
TGalleryScreenWalk& screenWalk() {
    static TGalleryScreenWalk walk;
    return walk;
}

// Lets the event loop run until aDone holds or the time is up.
bool settle(const std::function<bool()>& aDone, int aTimeoutMs) {
    // One timer covers both loops, so the opening pause counts towards the limit. With aTimeoutMs
    // at 100 the second loop is never entered and the answer is false without asking aDone; a
    // useful limit lies well above 150.
    QElapsedTimer timer;
    timer.start();
    // A short pause first: layouts, first paints and queued calls. It sleeps
    // between rounds: processing returns at once when nothing is queued, and
    // a spinning pause took a core from the suites beside it.
    while (timer.elapsed() < 150) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    while (timer.elapsed() < aTimeoutMs) {
        // Both must hold in the same round: no background task outstanding, and the caller's
        // condition. An empty aDone counts as met. Testing aDone alone could accept a screen whose
        // data is still on its way.
        if (TTaskRunner::Outstanding() == 0 && (!aDone || aDone())) {
            // What the last step queued (a new text's layout, a grid's
            // scroll range) settles before the picture and the checks.
            for (int round = 0; round < 3; ++round) {
                // Laying out one widget can post a layout request for another, so a single round
                // may leave the outer ones stale.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return false;
}

// Set by the program that knows the main window; RunFit calls it once before the first shot. When
// it is empty, RunFit takes ShotSize for both menu states.
std::function<TGallery::TWorkspace(TGalleryContext&)>& workspaceMeasure() {
    static std::function<TGallery::TWorkspace(TGalleryContext&)> measure;
    return measure;
}

// Both sizes start equal, so Fit skips its pass for the open side menu until a real measure, or
// SetWorkspace, makes them differ.
TGallery::TWorkspace& workspace() {
    static TGallery::TWorkspace w{TGallery::ShotSize, TGallery::ShotSize};
    return w;
}

bool& textChecks() {
    static bool on = false;
    return on;
}

bool& escapeChecks() {
    static bool on = false;
    return on;
}

TGalleryAllowList& textAllowList() {
    static TGalleryAllowList list;
    return list;
}

// Layouts after a resize, without waiting for the server.
void relayout() {
    // Unlike settle, this ignores outstanding tasks and cannot fail: it gives the event loop at
    // least 40 ms and then delivers the layout requests still queued.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 40) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// A dialog or a popup: one of the popup rule's, or a widget it follows.
bool isPopup(const QWidget* aWidget) {
    // The second test looks for a marker object directly under the widget. Searching deeper would
    // turn every ancestor of a followed popup into a popup as well.
    return dynamic_cast<const PopupRule::iPopup*>(aWidget) ||
           aWidget->findChild<QObject*>(QStringLiteral("popupRuleFollowed"), Qt::FindDirectChildrenOnly);
}

// Names of the screens made in this process, each held once. RunFit leaves these out when it goes
// through the factory's screens.
QStringList& screensMade() {
    static QStringList made;
    return made;
}

// Inside a scrolled area: its room is the scroll area's business.
bool insideScrollArea(const QWidget* aChild, const QWidget* aTop) {
    // The walk starts at the parent and stops before aTop, so a scroll area is not inside itself,
    // and aTop being one does not exempt its children.
    for (const QWidget* p = aChild->parentWidget(); p && p != aTop; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// Parts of Qt's own widgets (a tab bar's scroll buttons, a line edit's
// icons, a tab widget's page stack): their widget answers for them.
bool qtInternal(const QWidget* aChild) {
    // Besides the name prefix only the direct parent is looked at; a widget deeper inside a button
    // or combo box is still checked on its own.
    if (aChild->objectName().startsWith(QLatin1String("qt_"))) return true;
    const QWidget* p = aChild->parentWidget();
    return p && (qobject_cast<const QTabBar*>(p) || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
                 qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractButton*>(p));
}

// Gives "grdData (TDataGrid)", or "? (TGridHeader)" for a widget without an object name; no
// ancestor is searched for one.
QString nameOf(const QWidget* aWidget) {
    return (aWidget->objectName().isEmpty() ? QStringLiteral("?") : aWidget->objectName()) + QStringLiteral(" (") +
           QString::fromLatin1(aWidget->metaObject()->className()) + QLatin1Char(')');
}

// The offscreen platform says it cannot resize windows to their hints, once
// per window: noise in the gallery's report.
QtMessageHandler gPreviousHandler = nullptr;
// Filters by message text and passes everything else to the handler that was installed before, so
// other warnings still come out.
void quietHandler(QtMsgType aType, const QMessageLogContext& aContext, const QString& aText) {
    if (aText.contains(QLatin1String("propagateSizeHints"))) return;
    if (gPreviousHandler) gPreviousHandler(aType, aContext, aText);
}

}  // namespace

// Signs in at most once for as long as the session lasts, and returns the remembered result on
// later calls. The reason for a failure goes into Fail, where MakeInState picks it up for the
// shot's error.
bool TGalleryContext::SignIn() {
    // A shot of the login layer or of the logout leaves the session signed
    // out: the next shot that asks signs in again (the shots a run takes,
    // a shard's among them, cannot count on the one before).
    if (FSignInTried && FSignedIn && !TSysConnection::GetInstance().IsLogged()) FSignInTried = false;
    // A refused login is not tried again: FSignedIn is then false, so the reset above does not
    // apply, and the shots that follow don't each go back to the server.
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

// For shots that need the server's settings and not the defaults. Signing in comes first because
// the settings are read through the session; a false result has already left its reason in Fail.
bool TGalleryContext::SignInWithServerSettings(QWidget* aOwner) {
    if (!SignIn()) return false;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // Read before the refresh below, which may replace both values.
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
    // The settings object is shared by the whole process, so the two flags go back to their
    // earlier values when aOwner dies; otherwise the next shot would start with this one's. They
    // are captured by value because this function has long returned by then. Without an owner
    // nothing is put back.
    if (aOwner)
        QObject::connect(aOwner, &QObject::destroyed, [enrolments, calendar] {
            auto& s = TSysVarSettingsVantor::GetInstance();
            s.SetUseSchCEnt(enrolments);
            s.SetNewCalendarEnabled(calendar);
        });
    return true;
}

// The order of registration is the order of the run, and it also gives the index by which shards
// divide the shots.
void TGallery::Register(TGalleryShot aShot) { shots().push_back(std::move(aShot)); }

void TGallery::SetScreenWalk(TGalleryScreenWalk aWalk) { screenWalk() = std::move(aWalk); }

bool TGallery::Settle(const std::function<bool()>& aDone, int aTimeoutMs) { return settle(aDone, aTimeoutMs); }

const std::vector<TGalleryShot>& TGallery::Shots() { return shots(); }

// Returns the shown and settled widget, owned by the caller, or null with aError filled; on a
// failure the half-made widget is destroyed here. An empty aSize means "choose by kind": a
// TfrFrame gets the workspace, anything else the whole shot size.
std::unique_ptr<QWidget> TGallery::MakeInState(const TGalleryShot& aShot, TGalleryContext& aContext, QSize aSize, QString& aError,
                                               const TGalleryVisit& aVisit) {
    // The context outlives the shot, so a failure left by the one before would otherwise fail this
    // one at the end.
    aContext.FFailure.clear();
    std::unique_ptr<QWidget> widget;
    // A call a shot makes while it is built may fail: the shot fails, the run goes on.
    try {
        widget.reset(aShot.Make ? aShot.Make(aContext) : nullptr);
    } catch (const std::exception& e) {
        aError = QStringLiteral("made with an error: ") + TTaskRunner::ErrorText(e);
        return nullptr;
    }
    if (!widget) {
        aError = aContext.Failure().isEmpty() ? QStringLiteral("nothing to show") : aContext.Failure();
        return nullptr;
    }
    // A screen lives in a workspace page; anything else has the whole screen.
    if (aSize.isEmpty()) aSize = qobject_cast<TfrFrame*>(widget.get()) ? WorkspaceSize() : ShotSize;
    widget->resize(aSize);
    // Shown before waiting: visibility, layouts and paint events come only with a shown widget,
    // and the checks skip hidden ones.
    widget->show();
    QWidget* w = widget.get();
    auto ready = [&] { return !aShot.Ready || aShot.Ready(w); };
    if (!settle(ready, 30000)) {
        aError = QStringLiteral("not ready after 30 s");
        return nullptr;
    }
    if (aShot.Prepare) {
        try {
            aShot.Prepare(w);
        } catch (const std::exception& e) {
            aError = QStringLiteral("prepared with an error: ") + TTaskRunner::ErrorText(e);
            return nullptr;
        }
        // Preparing may click, type or open something that starts new tasks, so the same condition
        // has to hold once more.
        if (!settle(ready, 30000)) {
            aError = QStringLiteral("not ready after 30 s (prepared)");
            return nullptr;
        }
    }
    // The visit comes before the failure test, so what the state shows is still looked at when the
    // shot noted a failure along the way.
    if (aVisit) aVisit(aShot.Name, w);
    if (!aContext.Failure().isEmpty()) {
        aError = aContext.Failure();
        return nullptr;
    }
    return widget;
}

// Passes ShotSize explicitly, so in a picture even a frame fills the whole size and not just the
// workspace.
bool TGallery::Take(const TGalleryShot& aShot, TGalleryContext& aContext, const QString& aFile, QString& aError,
                    const TGalleryVisit& aVisit) {
    const std::unique_ptr<QWidget> w = MakeInState(aShot, aContext, ShotSize, aError, aVisit);
    if (!w) return false;
    // CheckUnbuilt passes no file: the state was built and visited, and that is all it needs.
    if (aFile.isEmpty()) return true;
    if (!w->grab().save(aFile, "PNG")) {
        aError = QStringLiteral("cannot write ") + aFile;
        return false;
    }
    return true;
}

void TGallery::SetWorkspaceMeasure(std::function<TWorkspace(TGalleryContext&)> aMeasure) { workspaceMeasure() = std::move(aMeasure); }

void TGallery::SetWorkspace(const TWorkspace& aWorkspace) { workspace() = aWorkspace; }

void TGallery::SetTextAllowList(const TGalleryAllowList& aList) { textAllowList() = aList; }

void TGallery::SetTextChecks(bool aOn) { textChecks() = aOn; }

QSize TGallery::WorkspaceSize() { return workspace().MenuClosed; }

void TGallery::NoteScreenMade(const QString& aScreen) {
    if (!screensMade().contains(aScreen)) screensMade() << aScreen;
}

// Returns the names of the visible panels that count as screen panels but are not on the popup
// rule's stack; an empty list is a pass. Only the direct children of each frame are examined, at
// every depth at which a frame occurs.
QStringList TGallery::PanelsEscapeMisses(QWidget* aWidget) {
    QStringList missed;
    // findChildren leaves out the widget it is called on, hence the separate step for aWidget
    // itself.
    QList<TfrFrame*> frames = aWidget->findChildren<TfrFrame*>();
    if (auto* self = qobject_cast<TfrFrame*>(aWidget)) frames.prepend(self);
    for (TfrFrame* frame : frames) {
        if (!frame->isVisible()) continue;
        for (QObject* child : frame->children()) {
            // A frame's children also include layouts, timers and other plain objects; this test
            // is what makes the static_cast below valid.
            if (!child->isWidgetType()) continue;
            auto* panel = static_cast<QWidget*>(child);
            if (!panel->isVisible() || qtInternal(panel) || dynamic_cast<PopupRule::iPopup*>(panel)) continue;
            if (PopupRule::IsScreenPanel(panel) && !PopupRule::IsOnStack(panel)) missed << nameOf(panel);
        }
    }
    return missed;
}

// Returns the problems joined by "; ", empty when all fits. Three things are examined: the minimum
// size, children past the edge, and popups that are not whole.
QString TGallery::FitProblem(QWidget* aWidget, QSize aLimit) {
    QStringList problems;
    // What a layout (the workspace page, the window) grants the widget at least.
    const QSize least = QWidgetItem(aWidget).minimumSize();
    // One side too large is enough: with a limit of 1000 x 600, a minimum of 1040 x 500 is
    // reported although its height fits.
    if (least.width() > aLimit.width() || least.height() > aLimit.height())
        problems << QStringLiteral("needs at least %1 x %2").arg(least.width()).arg(least.height());
    // Taken from the limit and not from the widget's own size, because a minimum size can keep the
    // widget larger than the room it was given. With a limit 1000 wide, a child 100 wide fits at x
    // 900 and is past the edge at 901.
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
            // Only the outermost widget past the edge is named. findChildren lists a parent before
            // its children, so when a panel sticks out it is already in pastWidgets by the time
            // its buttons come up, and they are left out of the report.
            for (const QWidget* p = c->parentWidget(); p && p != aWidget && !under; p = p->parentWidget()) under = pastWidgets.contains(p);
            pastWidgets << c;
            if (!under) past << QStringLiteral("%1 at %2,%3 %4 x %5").arg(nameOf(c)).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
        }
    }
    if (!past.isEmpty()) problems << QStringLiteral("reaching past the edge: ") + past.join(QStringLiteral(", "));
    // Every dialog and popup open shows whole: all of it in sight (a scrolled
    // page, a small frame cut it), and each of its parts inside it.
    QStringList cut;
    for (QWidget* p : children) {
        // No test for scroll areas here, unlike in the loop above: a popup cut by a scrolled page
        // is just what this pass looks for.
        if (p->isWindow() || !p->isVisibleTo(aWidget) || p->size().isEmpty() || !isPopup(p)) continue;
        // A list of a dialog's control stays inside the dialog.
        if (const auto* anchored = dynamic_cast<const PopupRule::iPopup*>(p); anchored && anchored->PopupAnchor())
            if (const QWidget* dialog = PopupRule::ListBoundsOf(anchored->PopupAnchor())) {
                // Popup and dialog may have different parents, so both are mapped to aWidget's
                // coordinates before they are compared.
                const QRect box(dialog->mapTo(aWidget, QPoint(0, 0)), dialog->size());
                if (!box.contains(QRect(p->mapTo(aWidget, QPoint(0, 0)), p->size())))
                    cut << QStringLiteral("%1 reaches past its dialog %2").arg(nameOf(p), nameOf(dialog));
            }
        // The seen part is compared with the popup's own rectangle. A dialog of 400 x 300 with its
        // lower 40 rows hidden reads "shows 400 x 260 of 400 x 300".
        const QRect seen = PopupRule::SeenRect(p);
        if (seen != p->rect())
            cut << QStringLiteral("%1 shows %2 x %3 of %4 x %5").arg(nameOf(p)).arg(seen.width()).arg(seen.height()).arg(p->width()).arg(p->height());
        for (QWidget* part : p->findChildren<QWidget*>()) {
            if (part->isWindow() || !part->isVisibleTo(p) || part->size().isEmpty() || insideScrollArea(part, p) || qtInternal(part)) continue;
            const QRect at(part->mapTo(p, QPoint(0, 0)), part->size());
            if (!p->rect().contains(at)) {
                cut << QStringLiteral("%1 in %2 at %3,%4 %5 x %6").arg(nameOf(part), nameOf(p)).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
                // One part past the edge is enough to report this popup; the next popup is still
                // examined.
                break;
            }
        }
    }
    if (!cut.isEmpty()) problems << QStringLiteral("dialogs not whole: ") + cut.join(QStringLiteral(", "));
    return problems.join(QStringLiteral("; "));
}

// Checks one shot in its normal room and, for a frame, again in the room left by the open side
// menu. Problems are collected rather than stopping at the first, so aError can list several
// lines.
bool TGallery::Fit(const TGalleryShot& aShot, TGalleryContext& aContext, QString& aError) {
    std::unique_ptr<QWidget> w = MakeInState(aShot, aContext, QSize(), aError);
    if (!w) return false;
    const bool frame = qobject_cast<TfrFrame*>(w.get()) != nullptr;
    // Must follow the same choice MakeInState makes for an empty size, or the widget would be
    // measured against a room it was not given.
    const QSize room = frame ? WorkspaceSize() : ShotSize;
    QStringList problems;
    const QString problem = FitProblem(w.get(), room);
    if (!problem.isEmpty()) problems << QStringLiteral("does not fit %1 x %2: ").arg(room.width()).arg(room.height()) + problem;
    // Turns findings into tab-separated lines: kind, widget, problem, and the quoted text if there
    // is one. Line breaks in the text become blanks so that a finding stays on one line; allowed
    // ones and exact repeats are dropped.
    auto note = [&](const QString& aKind, const QList<TShownText>& aFound) {
        for (const TShownText& t : aFound) {
            if (textAllowList().Allows(aShot.Name, t)) continue;
            QString line = aKind + QLatin1Char('\t') + t.Widget + QLatin1Char('\t') + t.Problem;
            if (!t.Text.isEmpty()) line += QStringLiteral("\t\"") + QString(t.Text).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('"');
            if (!problems.contains(line)) problems << line;
        }
    };
    // Runs on every fit check, whether or not the text checks are on.
    note(QStringLiteral("NUMBER"), TGalleryTexts::ForeignNumbers(w.get(), TFormatSettings::Global().DecimalSeparator));
    if (textChecks()) {
        note(QStringLiteral("TEXT"), TGalleryTexts::CutTexts(w.get()));
        note(QStringLiteral("SIDEWAYS"), TGalleryTexts::SidewaysScrollBars(w.get()));
        // Every list the state shows exports its cells as it shows them.
        static QTemporaryDir exports;
        // All lists export into one temporary folder, kept for the whole process and removed at
        // its end. Lists that are hidden or have no model or no rows are passed over.
        for (const TDataGrid* grid : w->findChildren<TDataGrid*>()) {
            if (!grid->isVisible() || !grid->GridModel() || !grid->HasDataRows()) continue;
            const QStringList found = GridExportCheck::CheckExport(*grid, exports.path());
            for (int i = 0; i < found.size() && i < 3; ++i) problems << QStringLiteral("EXPORT\t") + TGalleryTexts::NameOf(grid) + QLatin1Char('\t') + found[i];
            // A list with 7 differences gives three lines and then "... 7 differences in all", so
            // that one bad column does not flood the report.
            if (found.size() > 3) problems << QStringLiteral("EXPORT\t%1\t... %2 differences in all").arg(TGalleryTexts::NameOf(grid)).arg(found.size());
        }
    }
    // Every panel shown over a screen (a layer, a form, an editor) is one
    // Escape closes: on the popup rule's stack, or inside what is.
    if (escapeChecks())
        for (const QString& panel : PanelsEscapeMisses(w.get())) problems << QStringLiteral("ESCAPE\t") + panel + QStringLiteral("\tno way to close it by Escape");
    // With the side menu open the workspace is narrower: the same check
    // there, first as the menu opens over the screen shown (the press on its
    // button closes the popups a press beside them closes; every panel left
    // open takes the narrower room), then, when a popup closed, as the state
    // opens in the narrower room.
    const QSize open = workspace().MenuOpen;
    if (frame && open.isValid() && !open.isEmpty() && open != room) {
        // Has to come before the resize, in the order a user causes it. The result decides what
        // follows: if a popup closed, the widget no longer shows the shot's state.
        const bool closed = PopupRule::PressBeside(w.get());
        w->resize(open);
        relayout();
        const QString narrowed = FitProblem(w.get(), open);
        if (!narrowed.isEmpty())
            problems << QStringLiteral("does not fit %1 x %2 (side menu opened over it): ").arg(open.width()).arg(open.height()) + narrowed;
        if (textChecks() && !closed) {
            // The layouts and lists fit themselves to the narrower room: every text again.
            note(QStringLiteral("TEXT (side menu open)"), TGalleryTexts::CutTexts(w.get()));
            note(QStringLiteral("SIDEWAYS (side menu open)"), TGalleryTexts::SidewaysScrollBars(w.get()));
        }
        if (closed) {
            // The old widget goes before the new one is made. What hangs on its destruction, such
            // as the settings put back by SignInWithServerSettings, would otherwise run after the
            // new state had set its own.
            w.reset();
            QString error;
            w = MakeInState(aShot, aContext, open, error);
            if (!w) {
                aError = QStringLiteral("(side menu open) ") + error;
                return false;
            }
            const QString narrow = FitProblem(w.get(), open);
            if (!narrow.isEmpty())
                problems << QStringLiteral("does not fit %1 x %2 (side menu open): ").arg(open.width()).arg(open.height()) + narrow;
            if (textChecks()) {
                note(QStringLiteral("TEXT (side menu open)"), TGalleryTexts::CutTexts(w.get()));
                note(QStringLiteral("SIDEWAYS (side menu open)"), TGalleryTexts::SidewaysScrollBars(w.get()));
            }
        }
    }
    if (problems.isEmpty()) return true;
    aError = problems.join(QStringLiteral("\n      "));
    return false;
}

// Checks the matching shots of this shard, then the factory's screens that no shot made. Returns 0
// when all fit, and 1 when one does not or the workspace cannot be measured.
int TGallery::RunFit(TGalleryContext& aContext, const QString& aOnly, QTextStream& aOut) {
    TWorkspace measured{ShotSize, ShotSize};
    if (workspaceMeasure()) {
        measured = workspaceMeasure()(aContext);
        if (!measured.MenuClosed.isValid() || measured.MenuClosed.isEmpty() || !measured.MenuOpen.isValid() || measured.MenuOpen.isEmpty()) {
            aOut << "The main window's workspace could not be measured: " << aContext.Failure() << "\n";
            return 1;
        }
    }
    // Has to be stored before the first check: MakeInState sizes frames by it and Fit measures
    // against it.
    workspace() = measured;
    aOut << "Workspace of the main window at " << ShotSize.width() << " x " << ShotSize.height() << ": " << measured.MenuClosed.width()
         << " x " << measured.MenuClosed.height() << " (side menu open: " << measured.MenuOpen.width() << " x "
         << measured.MenuOpen.height() << ")\n";
    std::vector<TGalleryShot> shots;
    // Counts only the shots whose name matches aOnly, since the && stops before InShard for the
    // others; the shards thus divide the filtered list.
    int shotIndex = 0;
    for (const TGalleryShot& shot : Shots())
        if ((aOnly.isEmpty() || shot.Name.contains(aOnly)) && aContext.InShard(shotIndex++)) shots.push_back(shot);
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
    // The shots run first because they fill the list of screens made, which is read right after.
    for (const TGalleryShot& shot : shots) check(shot);
    // The factory's screens that no shot made, as a menu opens them.
    const QStringList made = screensMade();
    int screenIndex = 0;
    for (const QString& name : TScreenFactory::Names()) {
        if (!aOnly.isEmpty() && !name.contains(aOnly)) continue;
        // The index advances before the test for screens already made. That list differs from
        // shard to shard, so counting after it would number the screens differently in each
        // process, and one could be checked twice or not at all.
        if (!aContext.InShard(screenIndex++) || made.contains(name)) continue;
        check({QStringLiteral("screen-") + name,
               [name](TGalleryContext& c) { return GalleryScreens::MakeOnSeedDay(c, name); }});
    }
    aOut << checked << " screens and states checked at " << ShotSize.width() << " x " << ShotSize.height()
         << (failed ? QStringLiteral(", %1 do not fit or failed").arg(failed) : QStringLiteral(", all fit")) << "\n";
    return failed ? 1 : 0;
}

// Returns the exit code: 0 for success, 1 for shots that failed, 2 for bad options or an unusable
// allow-list; CheckUnbuilt adds 3 and 4.
int TGallery::Run(const QStringList& aArguments) {
    QTextStream out(stdout);
    QString folder = QStringLiteral("gallery");
    QString host = QStringLiteral("127.0.0.1");
    int port = 8211;
    QString account = QStringLiteral("demo");
    QString only;
    bool list = false;
    bool fit = false;
    bool check = false;
    bool screens = false;
    bool noShots = false;
    QString textAllow;
    TGalleryContext context;
    context.FLogin = QStringLiteral("gestor@demo.vantor");
    context.FPassword = qEnvironmentVariable("VANTOR_GALLERY_PASSWORD");
    for (int i = 1; i < aArguments.size(); ++i) {
        const QString a = aArguments[i];
        // Empty when the option is the last argument. Options that take a value use it and step i
        // past it, so the value is not read as an option itself.
        const QString next = i + 1 < aArguments.size() ? aArguments[i + 1] : QString();
        if (a == QLatin1String("--list")) list = true;
        else if (a == QLatin1String("--fit")) fit = true;
        else if (a == QLatin1String("--texts")) SetTextChecks(true);
        else if (a == QLatin1String("--escape")) escapeChecks() = true;
        else if (a == QLatin1String("--out")) folder = next, ++i;
        else if (a == QLatin1String("--host")) host = next, ++i;
        else if (a == QLatin1String("--port")) port = next.toInt(), ++i;
        else if (a == QLatin1String("--account")) account = next, ++i;
        else if (a == QLatin1String("--login")) context.FLogin = next, ++i;
        else if (a == QLatin1String("--only")) only = next, ++i;
        else if (a == QLatin1String("--shard")) {
            const QStringList parts = next.split(QLatin1Char('/'));
            bool shardOk = false, shardsOk = false;
            context.FShard = parts.value(0).toInt(&shardOk);
            context.FShards = parts.value(1).toInt(&shardsOk);
            // "2/3" passes as shard 2 of 3. "2" fails because value(1) is then empty and does not
            // convert; "0/3" and "4/3" fail the range, "1/2/3" the number of parts.
            if (parts.size() != 2 || !shardOk || !shardsOk || context.FShards < 1 || context.FShard < 1 || context.FShard > context.FShards) {
                out << "Bad --shard (K/N, 1 <= K <= N): " << next << "\n";
                return 2;
            }
            ++i;
        }
        else if (a == QLatin1String("--check-unbuilt")) check = true;
        else if (a == QLatin1String("--screens")) screens = true;
        else if (a == QLatin1String("--no-shots")) noShots = true;
        else if (a == QLatin1String("--text-allow")) textAllow = next, ++i;
        else {
            out << "Unknown option: " << a << "\n";
            return 2;
        }
    }
    // Comes before the connection and style are set up, so listing needs no server. It prints
    // every registered shot, whatever --only or --shard say.
    if (list) {
        for (const TGalleryShot& shot : Shots()) out << shot.Name << "\n";
        return 0;
    }

    gPreviousHandler = qInstallMessageHandler(quietHandler);
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    // The address must be in place before the first shot, since signing in happens while a shot is
    // being made.
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(host);
    rest.SetPort(port);
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(account);
    rest.SetConnectedCloud(false);
    TSysSignIn::GetInstance().Install();
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) TAppStyle::Apply(*app);

    if (fit && !textAllow.isEmpty()) {
        QFile file(textAllow);
        if (!file.open(QIODevice::ReadOnly)) {
            out << "The allow-list " << textAllow << " cannot be read: " << file.errorString() << "\n";
            return 2;
        }
        QStringList errors;
        SetTextAllowList(TGalleryAllowList::Parse(QString::fromUtf8(file.readAll()), &errors));
        // One unreadable line stops the run, so a mistyped entry shows up as such and not as a
        // text problem in some shot.
        if (!errors.isEmpty()) {
            out << textAllow << ": " << errors.join(QStringLiteral("; ")) << "\n";
            return 2;
        }
    }
    // With both options given, the fit check is the one that runs.
    if (fit) return RunFit(context, only, out);
    if (check) return CheckUnbuilt(context, only, screens, noShots);

    QDir().mkpath(folder);
    int made = 0;
    int failed = 0;
    int shotIndex = 0;
    for (const TGalleryShot& shot : Shots()) {
        if (!only.isEmpty() && !shot.Name.contains(only)) continue;
        if (!context.InShard(shotIndex++)) continue;
        // The shot's name becomes the file name: two shots of one name would write the same
        // picture, and a slash would point into a folder that mkpath did not make.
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

// Builds shots, walked screens or both, and reports each placeholder whose place is not in the
// collected list. Nothing is saved; the work is done in the visit that MakeInState calls on each
// settled state.
int TGallery::CheckUnbuilt(TGalleryContext& aContext, const QString& aOnly, bool aScreens, bool aNoShots) {
    QTextStream out(stdout);
    const QList<TUnbuiltPlace> listed = TUnbuilt::Collect();
    int found = 0;
    QList<TUnbuiltPlace> unlisted;
    const TGalleryVisit visit = [&](const QString& aState, QWidget* aShown) {
        QList<TUnbuiltPlaceholder*> all = aShown->findChildren<TUnbuiltPlaceholder*>();
        if (auto* self = qobject_cast<TUnbuiltPlaceholder*>(aShown)) all.prepend(self);
        for (const TUnbuiltPlaceholder* p : std::as_const(all)) {
            // Counts every placeholder met, listed or not, and again in each state that shows it.
            // The unlisted places are kept once each, while a line is printed for every state they
            // appear in.
            ++found;
            if (TUnbuilt::Listed(p->Place(), listed)) continue;
            if (!unlisted.contains(p->Place())) unlisted << p->Place();
            out << "UNLISTED\t" << aState << '\t' << p->Place().Name << '\t' << p->Place().ReachedFrom << "\n";
        }
        out.flush();
    };
    // Nobody answers a modal dialog here: it is closed, and said.
    QTimer modals;
    // A modal dialog runs its own event loop inside the call that opened it, and the timer still
    // fires there. Without this the call would not return and settle's time limit would never be
    // reached.
    QObject::connect(&modals, &QTimer::timeout, [&out] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            out << "MODAL\t" << m->metaObject()->className() << '\t' << m->windowTitle() << "\n";
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            else m->close();
        }
    });
    modals.start(200);

    int made = 0;
    int failed = 0;
    int shotIndex = 0;
    if (!aNoShots)
        for (const TGalleryShot& shot : Shots()) {
            if (!aOnly.isEmpty() && !shot.Name.contains(aOnly)) continue;
            if (!aContext.InShard(shotIndex++)) continue;
            QString error;
            if (Take(shot, aContext, QString(), error, visit)) ++made;
            else {
                ++failed;
                out << "FAILED\t" << shot.Name << '\t' << error << "\n";
            }
            out.flush();
        }
    int screens = 0;
    if (aScreens && screenWalk()) {
        screenWalk()(aContext, [&](const QString& aState, QWidget* aShown) {
            ++screens;
            visit(aState, aShown);
        });
    }
    // Placeholders made and gone between two visits count too.
    for (const TUnbuiltPlace& p : TUnbuilt::Made()) {
        // Places already reported by a visit are skipped, so what remains are those no visit came
        // across.
        if (TUnbuilt::Listed(p, listed) || unlisted.contains(p)) continue;
        unlisted << p;
        out << "UNLISTED\t(made)\t" << p.Name << '\t' << p.ReachedFrom << "\n";
    }
    if (!aContext.Failure().isEmpty()) out << "FAILED\t(screens)\t" << aContext.Failure() << "\n";
    out << "placeholders " << found << ", not listed " << unlisted.size() << "; shots " << made << ", failed " << failed
        << "; screens " << screens << "\n";
    out.flush();
    // An unlisted place outranks the other results, so 3 is returned even if some shots failed.
    if (!unlisted.isEmpty()) return 3;
    // A check that built nothing has checked nothing.
    const bool nothing = (aScreens && screens == 0) || (!aNoShots && made == 0);
    // 4 means that a requested part built nothing: with --screens --no-shots and no walk set,
    // screens stays 0 and the run must not pass as a success.
    return nothing ? 4 : 0;
}
