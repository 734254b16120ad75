#pragma once
// The base of every screen frame, sub-frame and small widget of the program.
// It gives every screen: a wait indicator; the error ("Erro"), information
// ("Informação"), help and open-link popups, drawn as overlays inside the
// frame (never separate windows, never modal); three saved notices that fade;
// a message overlay that blocks the frame; the two flags the main window
// reads before it closes a tab; and the forwarding of taps and focus exits to
// the window that drives the on-screen keyboard.
//
// Loading: a screen's view model runs its server calls on its TTaskRunner;
// the frame calls WatchTasks(&viewModel->Tasks()) once, which shows the wait
// indicator and counts as loading while a job runs, and shows the error popup
// with the mapped text of a failed job that has no error step of its own.

#include "Frame.FilterParams.h"
#include "iView.Refresh.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;
class QLabel;
class TBusyIndicator;
class TDBObject;
class TFrameMyDialog;
enum class TMyDialogType;
class TOverlayPopup;
class TTaskRunner;

class TfrFrame : public QWidget, public iAutoHideDialog {
    Q_OBJECT
public:
    enum class TBasePopup { Error, Info, Help, OpenLink, SaveOk, SaveOkWithText, SaveOkWithTextLarge };

    explicit TfrFrame(QWidget* aParent = nullptr);
    ~TfrFrame() override;

    // The screen holds edits not yet saved; the main window asks before it
    // closes the tab while this is true.
    virtual bool GetHasUserChanges() const;
    virtual void SetHasUserChanges(bool aValue);
    bool HasUserChanges() const { return GetHasUserChanges(); }
    // Whether closing the screen would lose an edit: it holds changes and,
    // for an editor that kept what it showed (TakeChangesBaseline), its
    // record differs from that now (a field typed and typed back is no
    // change, nor is a new record nobody touched). The main window asks
    // before it drops a screen only then.
    bool HasRealChanges() const;
    // A part of the record read after the editor showed it (a list read on
    // demand, its cards): the editor holding aPart takes it into what it
    // showed, unless an edit came first.
    static void PartRead(QWidget* aPart);

    // A load or save runs (a watched job, or StartLoadingData until
    // StopLoadingData), or a notice that holds the tab is on screen: the main
    // window refuses to close the tab.
    virtual bool IsLoadingData() const;
    void StartLoadingData();
    void StopLoadingData();

    void StartCursor();
    void StopCursor();
    bool IsCursorRunning() const;

    // The popups. A message that is blank (only blanks and control
    // characters) opens nothing, though the title is set all the same. The
    // plain variants show the text as text, never as markup; the HTML
    // variants take markup made by the screen, which escapes whatever came
    // from the server. Links open in the browser only when http or https.
    // aImageIndex: -1 for no icon, else an image of the dialog list.
    void ShowBaseErrorMessage(const QString& aMessage, const QString& aTitle = QStringLiteral("Erro"),
                              int aImageIndex = -1);
    void ShowBaseInfoMessage(const QString& aMessage, const QString& aTitle = QStringLiteral("Informação"),
                             int aImageIndex = -1);
    void ShowBaseInfoHtmlMessage(const QString& aMessage, const QString& aTitle = QStringLiteral("Informação"),
                                 int aImageIndex = -1);
    void ShowBaseHelpMessage(const QString& aMessage, const QString& aTitle = QStringLiteral("Ajuda"),
                             int aImageIndex = -1);
    void ShowBaseHelpHtmlMessage(const QString& aMessage, const QString& aTitle = QStringLiteral("Ajuda"),
                                 int aImageIndex = -1);
    // The least size of an error, information, help or open-link popup
    // (340 x 160 unless a screen sets its own); a longer text grows it.
    void SetDialogPopupSize(TBasePopup aPopup, const QSize& aSize);
    QSize DialogPopupSize(TBasePopup aPopup) const;
    // aBtn1Link is HTML shown on button 1 (a link the user clicks).
    void ShowBaseOpenLinkMessage(const QString& aMessage, const QString& aBtn1Link,
                                 const QString& aTitle = QStringLiteral("Informação"), int aImageIndex = -1);

    // The check mark alone; it fades out in 1.5 s.
    void ShowBaseSaveOk();
    // A short text with a check mark; fades out in 1.5 s, then closes and
    // clears the loading flag. aHoldTab: the tab cannot close meanwhile.
    void ShowBaseSaveOkWithText(const QString& aText, bool aHoldTab = false);
    // The large notice: aTitle, and aMessage as detail with a close button
    // when it is not empty (the title alone, centred, when it is). It stays
    // until closed, or with aFade fades out in 1.5 s (clearing the loading
    // flag). aClosed runs once when it closes, however it closes.
    void ShowBaseSaveOkWithTextLarge(const QString& aMessage, const QString& aTitle, bool aFade = false,
                                     std::function<void()> aClosed = {});

    // A question of the screen ("Eliminar marcação?"): a dialog of aType in a
    // popup of its own over the frame. A button runs its step (if any) after
    // the popup closed; the close button only closes. A new question replaces
    // an open one. The dialog is returned for a screen that wants more (the
    // tip's check box).
    TFrameMyDialog* ShowQuestion(TMyDialogType aType, const QString& aTitle, const QString& aInfo, const QString& aBtn1Text,
                                 const QString& aBtn2Text, std::function<void()> aOnBtn1,
                                 std::function<void()> aOnBtn2 = {}, double aBtnSize = 128);
    bool IsQuestionOpen() const;
    // The open question goes without an answer.
    void CloseQuestion();

    // Closes the error and information popups and the saved notices; the help
    // and open-link popups stay.
    void AutoHideDialog() override;

    // What the screen shows, disabled or enabled again, while its own
    // popups stay usable: a refusal shown over a screen that cannot be used
    // can always be dismissed. (setEnabled(false) on the frame disables its
    // popups too.)
    void SetScreenEnabled(bool aEnabled);
    bool IsScreenEnabled() const;

    // The message overlay: the frame is covered and disabled. aColor is a
    // colour text; one that is not a colour shows "..." instead of the message.
    void SetMessage(const QString& aMessage, const QString& aColor, int aTextSize, bool aIsBold);
    void HideMessage();
    bool IsMessageShown() const;

    // Repaints the graphics effects of the visible controls under aControl.
    static void UpdateEffects(QWidget* aControl);
    // Turns every colourise effect under aParent off and on again.
    static void ResetRGBEffectColor(QObject* aParent);

    // The window that handles the on-screen keyboard, found at creation.
    iEventKeyboardFrame* EventKeyboardFrame() const { return FEventKeyboardFrame; }
    void SetEventKeyboardFrame(iEventKeyboardFrame* aValue) { FEventKeyboardFrame = aValue; }

    // Busy and failures of a view model's jobs drive this frame (see above).
    void WatchTasks(TTaskRunner* aTasks);

    // Grids: the look and sizing of data grids, installed once by the grid
    // component; screens call ConfigGrid after binding a grid's rows.
    using TGridSetup = std::function<void(TfrFrame& aFrame, QAbstractItemView& aGrid)>;
    static void SetGridSetup(TGridSetup aSetup);
    void ConfigGrid(QAbstractItemView* aGrid);

    // The parts, for hosts and tests.
    bool IsPopupOpen(TBasePopup aPopup) const;
    TOverlayPopup* Popup(TBasePopup aPopup) const;
    // The dialog of a dialog popup; nullptr until that popup was first shown.
    TFrameMyDialog* Dialog(TBasePopup aPopup) const;
    QLabel* lblBaseSaveOkWithText() const;
    QLabel* lblBaseSaveOkWithTextLarge() const;
    QLabel* lblBaseSaveOkWithTextLargeDetail() const;
    QWidget* btnBaseSaveOkWithTextLargeClose() const;
    QLabel* lblMessage() const;
    TBusyIndicator* AniCursor() const;

protected:
    // Editors: the record as loaded (or made new) is kept when they show
    // it, to be told from what it becomes.
    void TakeChangesBaseline();
    // The record the baseline is of (none: every change counts).
    virtual const TDBObject* ChangesRecord() const { return nullptr; }

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void LoadsMayHaveEnded();
    TFrameMyDialog* EnsureDialog(TBasePopup aPopup);
    void ShowDialogPopup(TBasePopup aPopup, const QString& aMessage, const QString& aTitle, int aImageIndex,
                         bool aHtml, const QString* aBtn1Link);
    void HookKeyboardEvents(QWidget* aControl);
    void ForwardTap(QObject* aSender, const QPointF& aPoint);
    void ForwardExit(QObject* aSender);

    struct TImpl;
    std::unique_ptr<TImpl> F;
    bool FHasUserChanges = false;
    // The record's text when the baseline was taken (empty: none taken).
    QByteArray FChangesBaseline;
    bool FIsLoadingData = false;
    iEventKeyboardFrame* FEventKeyboardFrame = nullptr;
};
