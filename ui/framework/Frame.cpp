/*
 * Implements the base widget of the screens: it builds overlays as child widgets, keeps them in
 * one private struct and answers whether the screen still has work or edits pending. Error,
 * information, help and link messages go through ShowDialogPopup, which creates the dialog on
 * first use, fills it, measures its text and opens its popup, while the saved notices and
 * questions build popups of their own. Loading has two sources, a flag and the set of busy runners
 * given to WatchTasks; once both are clear, LoadsMayHaveEnded tells the waiting record followers.
 * Unsaved edits are judged by comparing the record's normalised JSON text with a baseline taken
 * earlier. On show, the frame installs itself as event filter on its controls, which is how taps
 * and focus exits reach the keyboard window.
 */
#include "Frame.h"

#include "DB.JsonSerializer.h"
#include "Frame.MyDialog.h"
#include "Record.Follow.h"
#include "Sys.RecordVersion.h"
#include "Sys.TaskRunner.h"
#include "SysMisc.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kFadeMs = 1500;
// fromRgba reads the value as alpha, red, green, blue, so the leading FF means fully opaque.
const QColor kSavedGreen = QColor::fromRgba(0xFF50AF00);
const QColor kNoticeGrey = QColor(0x6b, 0x6b, 0x6b);
const QSize kDialogPopupSize(340, 160);

// A dialog popup at the height its text needs (at least its own), never
// past its window: done again when the frame is resized, for a popup opened
// before the frame was laid out. Where it shows is the popup's placement.
void fitDialogPopup(const QWidget* aFrame, TOverlayPopup* aPopup, const QSize& aBase, int aNeeded) {
    // The outer max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: in a very low window the base height wins. With a base of 160 and room to spare, a
    // need of 90 gives 160 and a need of 250 gives 250.
    const int limit = std::max(aBase.height(), aFrame->window()->height() - 2 * TOverlayPopup::ShadowMargin - 16);
    aPopup->SetBodySize(QSize(aBase.width(), std::clamp(aNeeded, aBase.height(), limit)));
}

// Code points up to 32 count as blank, so spaces, tabs and line breaks do, but a no-break space
// (160) is text. An empty string is blank too.
bool isBlank(const QString& aText) {
    for (const QChar c : aText)
        if (c.unicode() > 32) return false;
    return true;
}

TfrFrame::TGridSetup& gridSetup() {
    // A function-local static is built on first use, so a setup can be installed at any point of
    // program start. Until then the std::function is empty, which ConfigGrid tests before calling
    // it.
    static TfrFrame::TGridSetup setup;
    return setup;
}

QLabel* noticeLabel(QWidget* aParent, const char* aName, int aPixelSize) {
    auto* label = new QLabel(aParent);
    label->setObjectName(QString::fromLatin1(aName));
    // Plain text keeps a notice holding characters such as < from being read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(aPixelSize);
    label->setFont(f);
    TAppStyle::SetTextColor(label, kNoticeGrey);
    return label;
}

}  // namespace

// The widgets here are owned by their Qt parents, not by this struct: the raw pointers only find
// them again. Those of popups and notices stay null until the first show.
struct TfrFrame::TImpl {
    TBusyIndicator* Cursor = nullptr;
    QWidget* MessageCover = nullptr;  // rcMessage
    QLabel* Message = nullptr;        // lblMessage
    // Indexed by the value of TBasePopup, so the length must match that enum.
    std::array<TOverlayPopup*, 7> Popups{};
    // Covers only the first four values of TBasePopup (Error, Info, Help, OpenLink). Reordering
    // the enum would break this array, the two below it and the name table in EnsureDialog.
    std::array<TFrameMyDialog*, 4> Dialogs{};
    std::array<QSize, 4> DialogSizes{kDialogPopupSize, kDialogPopupSize, kDialogPopupSize, kDialogPopupSize};
    std::array<int, 4> DialogNeeded{};  // the height each dialog popup's text asks for (0: its own size)
    QLabel* SaveOkWithText = nullptr;
    QLabel* LargeTitle = nullptr;
    QLabel* LargeDetail = nullptr;
    QWidget* LargeHeader = nullptr;
    QToolButton* LargeClose = nullptr;
    QVBoxLayout* LargeRows = nullptr;
    // The continuation of the large notice now showing; it is emptied before it is called, so it
    // runs at most once.
    std::function<void()> LargeClosed;
    // May point to a popup already closed by Escape or a press outside, which stays here until the
    // next question or CloseQuestion disposes of it.
    TOverlayPopup* Question = nullptr;
    // The pointers serve only as keys and are not dereferenced, so a runner can still be taken out
    // while it is being destroyed. Being a set, it counts a runner that reports busy twice once.
    QSet<QObject*> BusyRunners;
    QList<QPointer<QWidget>> ScreenDisabled;  // the children SetScreenEnabled(false) disabled
    QList<QPointer<TTaskRunner>> Watched;
    QSize PlacedSize;  // the size the hand-placed panels were last placed in
};

TfrFrame::TfrFrame(QWidget* aParent) : QWidget(aParent), F(std::make_unique<TImpl>()) {
    // A QWidget subclass paints the background given by a style sheet only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(TSysMisc::RandomComponentName());
    F->Cursor = new TBusyIndicator(this);

    F->MessageCover = new QWidget(this);
    F->MessageCover->setObjectName(QStringLiteral("rcMessage"));
    F->MessageCover->setAutoFillBackground(true);
    QPalette cover = F->MessageCover->palette();
    // The alpha 9E is 158 of 255, about 62 percent white, so the screen stays visible behind the
    // message.
    cover.setColor(QPalette::Window, QColor::fromRgba(0x9EFFFFFF));
    F->MessageCover->setPalette(cover);
    // The cover itself lets the mouse through; what blocks input is the setEnabled(false) in
    // SetMessage.
    F->MessageCover->setAttribute(Qt::WA_TransparentForMouseEvents);
    PopupRule::MarkNotice(F->MessageCover);
    auto* coverLayout = new QVBoxLayout(F->MessageCover);
    F->Message = new QLabel(QStringLiteral("..."), F->MessageCover);
    F->Message->setObjectName(QStringLiteral("lblMessage"));
    F->Message->setTextFormat(Qt::PlainText);
    F->Message->setAlignment(Qt::AlignCenter);
    F->Message->setWordWrap(true);
    TAppStyle::SetTextColor(F->Message, Qt::red);
    coverLayout->addWidget(F->Message);
    F->MessageCover->hide();

    // The last open window that drives the on-screen keyboard.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* keyboard = dynamic_cast<iEventKeyboardFrame*>(window)) FEventKeyboardFrame = keyboard;
}

// F is freed right after this body, but child widgets are deleted later, by the QWidget
// destructor, and a runner may outlive both. Dropping the connections here matters because the
// busy handler reads F. The QPointer skips runners that are already gone.
TfrFrame::~TfrFrame() {
    // A large notice's continuation belongs to a frame that is going away.
    F->LargeClosed = nullptr;
    // Runners of child view models die after this part of the frame: they
    // must not call back into it.
    for (const QPointer<TTaskRunner>& runner : F->Watched)
        if (runner) runner->disconnect(this);
}

// --- Flags -------------------------------------------------------------------

bool TfrFrame::GetHasUserChanges() const { return FHasUserChanges; }

namespace {

// An empty text and no text are one value: both leave the member out.
QJsonValue withoutEmptyTexts(const QJsonValue& aValue) {
    if (aValue.isObject()) {
        QJsonObject kept;
        const QJsonObject object = aValue.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonValue v = withoutEmptyTexts(it.value());
            // Null members are dropped as well as empty texts, so {"a":"","b":null,"c":1} and
            // {"c":1} compare equal. A nested object that loses all its members stays as an empty
            // object.
            if (!v.isNull()) kept.insert(it.key(), v);
        }
        return kept;
    }
    if (aValue.isArray()) {
        QJsonArray kept;
        // Array elements are kept even when they turn into null, since dropping one would shift
        // the rest: ["","x"] becomes [null,"x"], which still differs from ["x"].
        for (const QJsonValue& v : aValue.toArray()) kept.append(withoutEmptyTexts(v));
        return kept;
    }
    if (aValue.isString() && aValue.toString().isEmpty()) return QJsonValue::Null;
    return aValue;
}

// The record as text, in one form for the same values (empty when it
// cannot be written: then every change counts).
QByteArray RecordText(const TDBObject* aRecord) {
    if (!aRecord) return {};
    try {
        TDBJsonSerializer encoder(true);
        const QByteArray text = encoder.ToJson(aRecord).Text();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        // Text that Qt cannot parse is compared as it was written, without normalising.
        if (error.error != QJsonParseError::NoError) return text;
        // QJsonObject keeps its keys sorted, so the order in which members were written makes no
        // difference to the result.
        const QJsonValue kept = withoutEmptyTexts(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()));
        return kept.isArray() ? QJsonDocument(kept.toArray()).toJson(QJsonDocument::Compact)
                              : QJsonDocument(kept.toObject()).toJson(QJsonDocument::Compact);
    } catch (...) {
        // A failure to serialise ends here and does not reach the caller; the empty result makes
        // HasRealChanges answer true for an edited screen.
        return {};
    }
}

}  // namespace

// With the base ChangesRecord, which returns null, the baseline stays empty and the user-changes
// flag alone decides in HasRealChanges.
void TfrFrame::TakeChangesBaseline() { FChangesBaseline = RecordText(ChangesRecord()); }

// The cheap flag comes first, so an untouched screen is never serialised. If a name goes from
// "Ana" to "Anab" and back, the flag is still set but both texts are equal, and the answer is
// false.
bool TfrFrame::HasRealChanges() const {
    if (!GetHasUserChanges()) return false;
    if (FChangesBaseline.isEmpty()) return true;
    const QByteArray now = RecordText(ChangesRecord());
    return now.isEmpty() || now != FChangesBaseline;
}

void TfrFrame::PartRead(QWidget* aPart) {
    // The walk starts at aPart itself and goes up through its parents. Frames without a baseline
    // are passed over, so a sub-frame inside an editor leads to the editor; the nearest frame with
    // a baseline ends the walk, whether or not it was refreshed.
    for (QWidget* w = aPart; w; w = w->parentWidget()) {
        auto* frame = qobject_cast<TfrFrame*>(w);
        if (!frame || frame->FChangesBaseline.isEmpty()) continue;
        // An edit made before it came keeps the baseline as it was: the part then counts as changed.
        if (!frame->HasUserChanges()) frame->TakeChangesBaseline();
        return;
    }
}

void TfrFrame::SetHasUserChanges(bool aValue) { FHasUserChanges = aValue; }

// Both sources must be clear: StopLoadingData does not end the loading state while a watched
// runner is still busy.
bool TfrFrame::IsLoadingData() const { return FIsLoadingData || !F->BusyRunners.isEmpty(); }

// This is a flag, not a counter: two starts are ended by a single stop.
void TfrFrame::StartLoadingData() { FIsLoadingData = true; }

void TfrFrame::StopLoadingData() {
    FIsLoadingData = false;
    LoadsMayHaveEnded();
}

// A change that came while the screen was busy waits in its followers for
// the end of the screen's loads (Record.Follow.h).
void TfrFrame::LoadsMayHaveEnded() {
    // Called after each source of loading ends, since another may still be running. The test goes
    // through the virtual IsLoadingData, so a screen that overrides it can hold its followers back
    // longer.
    if (IsLoadingData()) return;
    for (TRecordFollower* follower : TRecordFollower::Of(this)) follower->LoadEnded();
}

void TfrFrame::StartCursor() { F->Cursor->Start(); }

void TfrFrame::StopCursor() { F->Cursor->Stop(); }

bool TfrFrame::IsCursorRunning() const { return F->Cursor->IsRunning(); }

TBusyIndicator* TfrFrame::AniCursor() const { return F->Cursor; }

void TfrFrame::WatchTasks(TTaskRunner* aTasks) {
    if (!aTasks) return;
    F->Watched.append(aTasks);
    // Only the change between no busy runner and some busy runner acts. With runners A and B, A
    // starting shows the cursor, B starting changes nothing, A ending changes nothing, and B
    // ending hides the cursor and notifies the followers.
    auto busy = [this, aTasks](bool aBusy) {
        const bool was = !F->BusyRunners.isEmpty();
        if (aBusy) F->BusyRunners.insert(aTasks);
        else F->BusyRunners.remove(aTasks);
        const bool now = !F->BusyRunners.isEmpty();
        if (now && !was) StartCursor();
        if (!now && was) {
            StopCursor();
            LoadsMayHaveEnded();
        }
    };
    connect(aTasks, &TTaskRunner::BusyChanged, this, busy);
    // A runner destroyed in the middle of a job would otherwise stay in the set and keep the frame
    // loading for good.
    connect(aTasks, &QObject::destroyed, this, [busy] { busy(false); });
    // Failures take the same path as the screen's own errors, so a refused stale save is shown as
    // information here too.
    connect(aTasks, &TTaskRunner::Failed, this,
            [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro"), -1); });
    // A job already running sent its signal before the connection was made, so its state is taken
    // over by hand.
    if (aTasks->IsBusy()) busy(true);
}

void TfrFrame::SetScreenEnabled(bool aEnabled) {
    if (aEnabled) {
        // The list is emptied before the loop and holds only what this method disabled, so a
        // control the screen had disabled for its own reasons stays disabled. Children deleted
        // meanwhile are null and skipped.
        for (const QPointer<QWidget>& w : std::exchange(F->ScreenDisabled, {}))
            if (w) w->setEnabled(true);
        return;
    }
    // A second call to disable changes nothing; otherwise the list could mix two rounds. Children
    // added after the first call keep their own state.
    if (!F->ScreenDisabled.isEmpty()) return;
    // Direct children are enough, because Qt disables everything below a disabled widget.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The frame's popups, its wait indicator and its message cover stay as they are.
        if (qobject_cast<TOverlayPopup*>(w) || w == F->Cursor || w == F->MessageCover || w->isWindow() || !w->isEnabled()) continue;
        w->setEnabled(false);
        F->ScreenDisabled << w;
    }
}

bool TfrFrame::IsScreenEnabled() const { return F->ScreenDisabled.isEmpty(); }

void TfrFrame::SetGridSetup(TGridSetup aSetup) { gridSetup() = std::move(aSetup); }

void TfrFrame::ConfigGrid(QAbstractItemView* aGrid) {
    if (!aGrid) return;
    // Until the grid component installs its look: whole rows, no editing.
    aGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    aGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Runs after the defaults above, so the installed setup can override them.
    if (gridSetup()) gridSetup()(*this, *aGrid);
}

// --- Dialog popups -----------------------------------------------------------

TOverlayPopup* TfrFrame::Popup(TBasePopup aPopup) const { return F->Popups[size_t(aPopup)]; }

bool TfrFrame::IsPopupOpen(TBasePopup aPopup) const {
    const TOverlayPopup* p = Popup(aPopup);
    // isVisibleTo asks whether the popup would show if the frame did, so the answer also holds for
    // a frame that is itself hidden at the moment.
    return p && p->isVisibleTo(const_cast<TfrFrame*>(this));
}

TFrameMyDialog* TfrFrame::Dialog(TBasePopup aPopup) const {
    const auto i = size_t(aPopup);
    // The saved notices have no dialog; their values lie past this array and give null.
    return i < F->Dialogs.size() ? F->Dialogs[i] : nullptr;
}

// Builds popup and dialog on first use and returns the same dialog afterwards. aPopup must be one
// of the first four values, since it indexes the arrays without a check.
TFrameMyDialog* TfrFrame::EnsureDialog(TBasePopup aPopup) {
    const auto i = size_t(aPopup);
    if (F->Dialogs[i]) return F->Dialogs[i];
    static const char* const names[] = {"pppBaseError", "pppBaseInfo", "pppBaseHelp", "pppBaseOpenLink"};
    auto* popup = new TOverlayPopup(this, F->DialogSizes[i], true);
    popup->setObjectName(QString::fromLatin1(names[i]));
    F->Popups[i] = popup;

    // These defaults are the information dialog; the switch changes only what differs.
    TMyDialogType type = TMyDialogType::mdtOk;
    QString title = QStringLiteral("Informação");
    QString button = QStringLiteral("OK");
    switch (aPopup) {
    case TBasePopup::Error:
        type = TMyDialogType::mdtError;
        title = QStringLiteral("Erro");
        break;
    case TBasePopup::Help:
        type = TMyDialogType::mdtHelp;
        title = QStringLiteral("Ajuda");
        // Help gets no button text, which is why ShowDialogPopup reserves less height for it.
        button.clear();
        break;
    case TBasePopup::OpenLink: type = TMyDialogType::mdtOpenLink; break;
    default: break;
    }
    auto* dialog = new TFrameMyDialog(popup->Body(), type, title, QStringLiteral("..."), button, QString(), 128);
    dialog->setObjectName(TSysMisc::RandomComponentName());
    auto* fill = new QVBoxLayout(popup->Body());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(dialog);
    connect(dialog->btnClose, &QToolButton::clicked, popup, &TOverlayPopup::Close);
    // Only error and information close by their button; the open-link button holds the link.
    if (aPopup == TBasePopup::Error || aPopup == TBasePopup::Info)
        connect(dialog->btn1, &QAbstractButton::clicked, popup, &TOverlayPopup::Close);
    F->Dialogs[i] = dialog;
    return dialog;
}

// The shared path of the plain, HTML, help and link messages. Icon, title, text mode and link are
// set before the blank test, so a blank message still updates them but neither changes the text
// nor opens the popup.
void TfrFrame::ShowDialogPopup(TBasePopup aPopup, const QString& aMessage, const QString& aTitle, int aImageIndex,
                               bool aHtml, const QString* aBtn1Link) {
    TFrameMyDialog* dialog = EnsureDialog(aPopup);
    dialog->SetDialogIcon(aImageIndex);
    dialog->SetTitle(aTitle);
    dialog->ShowHtmlMessage(aHtml);
    if (aBtn1Link) dialog->SetBtn1Html(*aBtn1Link);
    if (isBlank(aMessage)) return;
    dialog->SetMessageInfo(aMessage);

    // The popup keeps its size unless the text needs more height; it never
    // grows past the frame.
    TOverlayPopup* popup = Popup(aPopup);
    const QSize base = F->DialogSizes[size_t(aPopup)];
    const QLabel* text = aHtml ? dialog->htmlMessageInfo : dialog->lblMessageInfo;
    // A label that was never shown may not have its style's font yet; polishing applies it, so the
    // height is measured with the font that will be drawn.
    text->ensurePolished();
    const int iconWidth = aImageIndex == -1 ? 0 : 64;
    // For a base width of 340 this leaves 308 for the text, or 244 with an icon.
    const int textWidth = base.width() - 32 - iconWidth;
    // A text 54 high asks for 54 + 32 + 42 + 46 = 174 in an error popup, which grows past its base
    // of 160. In a help popup it asks for 144, and the fit brings that up to 160.
    const int needed = text->heightForWidth(textWidth) + 32 + 42 + (aPopup == TBasePopup::Help ? 16 : 46);
    // Kept so that resizeEvent can fit the open popup again without measuring the text.
    F->DialogNeeded[size_t(aPopup)] = needed;
    fitDialogPopup(this, popup, base, needed);
    popup->Open();
}

void TfrFrame::SetDialogPopupSize(TBasePopup aPopup, const QSize& aSize) {
    const auto i = size_t(aPopup);
    if (i >= F->DialogSizes.size()) return;
    // An open popup does not change at once: the size is read at the next message or resize.
    F->DialogSizes[i] = aSize;
}

QSize TfrFrame::DialogPopupSize(TBasePopup aPopup) const {
    const auto i = size_t(aPopup);
    return i < F->DialogSizes.size() ? F->DialogSizes[i] : QSize();
}

void TfrFrame::ShowBaseErrorMessage(const QString& aMessage, const QString& aTitle, int aImageIndex) {
    // A save refused because another one changed the record is no error of
    // anybody's: every screen tells it alike, as information.
    if (RecordVersion::IsStale(aMessage)) {
        // The caller's title and icon are dropped here in favour of the information defaults.
        ShowBaseInfoMessage(aMessage);
        return;
    }
    ShowDialogPopup(TBasePopup::Error, aMessage, aTitle, aImageIndex, false, nullptr);
}

void TfrFrame::ShowBaseInfoMessage(const QString& aMessage, const QString& aTitle, int aImageIndex) {
    ShowDialogPopup(TBasePopup::Info, aMessage, aTitle, aImageIndex, false, nullptr);
}

void TfrFrame::ShowBaseInfoHtmlMessage(const QString& aMessage, const QString& aTitle, int aImageIndex) {
    ShowDialogPopup(TBasePopup::Info, aMessage, aTitle, aImageIndex, true, nullptr);
}

void TfrFrame::ShowBaseHelpMessage(const QString& aMessage, const QString& aTitle, int aImageIndex) {
    ShowDialogPopup(TBasePopup::Help, aMessage, aTitle, aImageIndex, false, nullptr);
}

void TfrFrame::ShowBaseHelpHtmlMessage(const QString& aMessage, const QString& aTitle, int aImageIndex) {
    ShowDialogPopup(TBasePopup::Help, aMessage, aTitle, aImageIndex, true, nullptr);
}

void TfrFrame::ShowBaseOpenLinkMessage(const QString& aMessage, const QString& aBtn1Link, const QString& aTitle,
                                       int aImageIndex) {
    ShowDialogPopup(TBasePopup::OpenLink, aMessage, aTitle, aImageIndex, false, &aBtn1Link);
}

// --- Saved notices -----------------------------------------------------------

void TfrFrame::ShowBaseSaveOk() {
    // A reference into the array, so creating the popup below also stores it for later calls. The
    // fade's lambda copies the pointer itself, not this reference.
    auto& popup = F->Popups[size_t(TBasePopup::SaveOk)];
    if (!popup) {
        popup = new TOverlayPopup(this, QSize(128, 128), false);
        popup->setObjectName(QStringLiteral("pppBaseSaveOk"));
        // Half of the 128 side, which turns the square body into a circle.
        popup->SetRadius(64);
        // A notice fades by itself; what its end does must run.
        popup->SetClosesOnEscape(false);
        popup->SetClosesOnPressOutside(false);
        auto* glyph = new TGlyph(TImageListId::FrameBase, 0, popup->Body());
        glyph->setObjectName(QStringLiteral("glyBaseSaveOk"));
        glyph->SetTint(kSavedGreen);
        // 24 + 80 + 24 makes 128, so the glyph sits in the middle.
        glyph->setGeometry(24, 24, 80, 80);
    }
    popup->Open();
    // Faded out it would still cover the frame: it closes at the end.
    popup->Fade(0, kFadeMs, [popup] { popup->Close(); });
}

void TfrFrame::ShowBaseSaveOkWithText(const QString& aText, bool aHoldTab) {
    auto& popup = F->Popups[size_t(TBasePopup::SaveOkWithText)];
    if (!popup) {
        popup = new TOverlayPopup(this, QSize(232, 40), true);
        popup->setObjectName(QStringLiteral("pppBaseSaveOkWithText"));
        popup->SetRadius(2);
        popup->SetClosesOnEscape(false);
        popup->SetClosesOnPressOutside(false);
        auto* row = new QHBoxLayout(popup->Body());
        row->setContentsMargins(8, 4, 4, 4);
        F->SaveOkWithText = noticeLabel(popup->Body(), "lblBaseSaveOkWithText", 14);
        F->SaveOkWithText->setAlignment(Qt::AlignCenter);
        row->addWidget(F->SaveOkWithText, 1);
        auto* glyph = new TGlyph(TImageListId::FrameBase, 0, popup->Body());
        glyph->setObjectName(QStringLiteral("glyBaseSaveOkWithText"));
        glyph->SetTint(kSavedGreen);
        glyph->setFixedSize(32, 32);
        row->addWidget(glyph);
    }
    F->SaveOkWithText->setText(aText);
    // A longer text widens the notice rather than being cut.
    const int wanted = F->SaveOkWithText->fontMetrics().horizontalAdvance(aText) + 8 + 4 + 32 + 24;
    // The max keeps the upper bound at 232 or more in a narrow frame, as std::clamp needs.
    const int widest = std::max(232, width() - 2 * TOverlayPopup::ShadowMargin - 16);
    popup->SetBodySize(QSize(std::clamp(wanted, 232, widest), 40));
    // Set before the popup opens, so IsLoadingData already answers true while the notice is on
    // screen.
    if (aHoldTab) StartLoadingData();
    popup->Open();
    popup->Fade(0, kFadeMs, [this, popup] {
        // The tab is free before the notice's close runs what follows it
        // (which may close the tab); a waiting reload comes after.
        FIsLoadingData = false;
        // Closing can run a step that deletes this frame. The guarded pointer turns null then, and
        // no member is touched afterwards.
        QPointer<TfrFrame> self(this);
        popup->Close();
        if (self) LoadsMayHaveEnded();
    });
}

void TfrFrame::ShowBaseSaveOkWithTextLarge(const QString& aMessage, const QString& aTitle, bool aFade,
                                           std::function<void()> aClosed) {
    auto& popup = F->Popups[size_t(TBasePopup::SaveOkWithTextLarge)];
    if (!popup) {
        popup = new TOverlayPopup(this, QSize(392, 113), true);
        popup->setObjectName(QStringLiteral("pppBaseSaveOkWithTextLarge"));
        auto* row = new QHBoxLayout(popup->Body());
        row->setContentsMargins(16, 0, 8, 0);
        row->setSpacing(12);
        auto* glyph = new TGlyph(TImageListId::FrameBase, 3, popup->Body());
        glyph->setObjectName(QStringLiteral("glyBaseSaveOkWithTextLarge"));
        glyph->SetTint(kSavedGreen);
        glyph->setFixedWidth(52);
        row->addWidget(glyph);
        auto* cells = new QWidget(popup->Body());
        cells->setObjectName(QStringLiteral("gplBaseSaveOkWithTextLarge"));
        F->LargeRows = new QVBoxLayout(cells);
        F->LargeRows->setContentsMargins(0, 0, 0, 0);
        F->LargeRows->setSpacing(0);
        F->LargeHeader = new QWidget(cells);
        F->LargeHeader->setObjectName(QStringLiteral("lytBaseSaveOkWithTextLargeHeader"));
        F->LargeHeader->setFixedHeight(32);
        auto* header = new QHBoxLayout(F->LargeHeader);
        header->setContentsMargins(0, 0, 0, 0);
        header->addStretch(1);
        F->LargeClose = new QToolButton(F->LargeHeader);
        F->LargeClose->setObjectName(QStringLiteral("btnBaseSaveOkWithTextLargeClose"));
        F->LargeClose->setAutoRaise(true);
        F->LargeClose->setCursor(Qt::PointingHandCursor);
        F->LargeClose->setToolTip(QStringLiteral("Fechar"));
        F->LargeClose->setIcon(TViewModelImages::GetInstance().Icon(TImageListId::BaseCRUD, 0, QColor::fromRgba(0xFF232B31)));
        header->addWidget(F->LargeClose);
        F->LargeTitle = noticeLabel(cells, "lblBaseSaveOkWithTextLarge", 20);
        F->LargeTitle->setWordWrap(true);
        F->LargeDetail = noticeLabel(cells, "lblBaseSaveOkWithTextLargeDetail", 13);
        F->LargeDetail->setWordWrap(true);
        F->LargeDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        F->LargeRows->addWidget(F->LargeHeader);
        F->LargeRows->addWidget(F->LargeTitle, 1);
        F->LargeRows->addWidget(F->LargeDetail, 1);
        row->addWidget(cells, 1);
        connect(F->LargeClose, &QToolButton::clicked, popup, &TOverlayPopup::Close);
        // Connected once, when the popup is built, so the close button, the end of the fade and a
        // replacement by a newer notice all lead to the same continuation.
        connect(popup, &TOverlayPopup::Closed, this, [this] {
            // The member is emptied before the call, so the continuation may itself show another
            // large notice and store a new one without losing it.
            if (auto closed = std::exchange(F->LargeClosed, nullptr)) closed();
        });
    }
    // A notice still open is replaced: its continuation runs first.
    if (popup->IsOpen()) popup->Close();
    F->LargeTitle->setText(aTitle);
    F->LargeDetail->setText(aMessage);
    const bool detail = !aMessage.isEmpty();
    F->LargeHeader->setVisible(detail);
    F->LargeDetail->setVisible(detail);
    F->LargeTitle->setAlignment(detail ? (Qt::AlignLeft | Qt::AlignBottom) : (Qt::AlignLeft | Qt::AlignVCenter));
    // Row 1 is the title and row 2 the detail. Without a detail its stretch drops to 0, so the
    // title takes the full height and is centred in it.
    F->LargeRows->setStretch(1, 1);
    F->LargeRows->setStretch(2, detail ? 1 : 0);
    // Stored only after the older notice was closed above; set earlier, it would be run by that
    // close instead of its own.
    F->LargeClosed = std::move(aClosed);
    popup->Open();
    if (aFade) {
        popup->Fade(0, kFadeMs, [this, popup] {
            // Cleared before the close, because the continuation may want to close a tab that a
            // loading frame would refuse.
            FIsLoadingData = false;
            QPointer<TfrFrame> self(this);
            popup->Close();
            if (self) LoadsMayHaveEnded();
        });
    }
}

TFrameMyDialog* TfrFrame::ShowQuestion(TMyDialogType aType, const QString& aTitle, const QString& aInfo,
                                       const QString& aBtn1Text, const QString& aBtn2Text,
                                       std::function<void()> aOnBtn1, std::function<void()> aOnBtn2,
                                       double aBtnSize) {
    // Also clears away a question that was dismissed with Escape and is still held. deleteLater is
    // used because this call may come from inside one of that popup's own handlers.
    if (F->Question) {
        F->Question->Close();
        F->Question->deleteLater();
    }
    const QSize base(420, 200);
    auto* popup = new TOverlayPopup(this, base, true);
    popup->setObjectName(QStringLiteral("pppQuestion"));
    // Escape and a press outside go without an answer, as the close button does.
    F->Question = popup;
    auto* dialog = new TFrameMyDialog(popup->Body(), aType, aTitle, aInfo, aBtn1Text, aBtn2Text, aBtnSize);
    dialog->setObjectName(TSysMisc::RandomComponentName());
    auto* fill = new QVBoxLayout(popup->Body());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(dialog);
    // The popup goes first: a step may show another question or close the screen.
    auto answer = [this, popup](const std::function<void()>& aStep) {
        popup->Close();
        // Cleared only if it is still this popup, so a question put in its place during the close
        // is not forgotten.
        if (F->Question == popup) F->Question = nullptr;
        // The click comes from a button inside this popup, so deleting it at once would destroy
        // the sender while its signal is still running.
        popup->deleteLater();
        // The step comes last and nothing of the frame is used after it.
        if (aStep) aStep();
    };
    connect(dialog->btn1, &QAbstractButton::clicked, popup, [answer, aOnBtn1] { answer(aOnBtn1); });
    connect(dialog->btn2, &QAbstractButton::clicked, popup, [answer, aOnBtn2] { answer(aOnBtn2); });
    connect(dialog->btnClose, &QToolButton::clicked, popup, [answer] { answer({}); });
    // Taller for a question whose text needs it (a printer's long refusal).
    dialog->lblMessageInfo->ensurePolished();
    // The text gets 420 - 32 = 388 of width. A text 100 high asks for 100 + 32 + 42 + 46 = 220 and
    // grows the popup; one 40 high asks for 160 and keeps the base of 200.
    fitDialogPopup(this, popup, base, dialog->lblMessageInfo->heightForWidth(base.width() - 32) + 32 + 42 + 46);
    popup->Open();
    return dialog;
}

// The pointer alone is not enough, as a question closed with Escape is still held here.
bool TfrFrame::IsQuestionOpen() const { return F->Question && F->Question->IsOpen(); }

// Neither button's step runs, since the popup is closed without going through the answer handler.
void TfrFrame::CloseQuestion() {
    if (!F->Question) return;
    F->Question->Close();
    F->Question->deleteLater();
    F->Question = nullptr;
}

// These accessors give null until the notice they belong to was first shown.
QLabel* TfrFrame::lblBaseSaveOkWithText() const { return F->SaveOkWithText; }
QLabel* TfrFrame::lblBaseSaveOkWithTextLarge() const { return F->LargeTitle; }
QLabel* TfrFrame::lblBaseSaveOkWithTextLargeDetail() const { return F->LargeDetail; }
QWidget* TfrFrame::btnBaseSaveOkWithTextLargeClose() const { return F->LargeClose; }

void TfrFrame::AutoHideDialog() {
    // Popups not built yet are null and skipped. An open question is left alone, and closing the
    // large notice runs its continuation.
    for (const TBasePopup p : {TBasePopup::Error, TBasePopup::Info, TBasePopup::SaveOk, TBasePopup::SaveOkWithText,
                               TBasePopup::SaveOkWithTextLarge})
        if (TOverlayPopup* popup = Popup(p)) popup->Close();
}

// --- Message overlay ---------------------------------------------------------

void TfrFrame::SetMessage(const QString& aMessage, const QString& aColor, int aTextSize, bool aIsBold) {
    const QColor colour = TAppStyle::ColorOf(aColor);
    // Qt needs a pixel size above zero. On a bad colour or size only the text is replaced, and the
    // colour and font of the last valid message stay.
    if (colour.isValid() && aTextSize > 0) {
        F->Message->setText(aMessage);
        TAppStyle::SetTextColor(F->Message, colour);
        QFont font = F->Message->font();
        font.setPixelSize(aTextSize);
        font.setBold(aIsBold);
        F->Message->setFont(font);
    } else {
        F->Message->setText(QStringLiteral("..."));
    }
    setEnabled(false);
    // The cover is in no layout, so it is sized by hand here and again in resizeEvent.
    F->MessageCover->setGeometry(rect());
    F->MessageCover->show();
    F->MessageCover->raise();
}

void TfrFrame::HideMessage() {
    F->MessageCover->hide();
    // Enables the frame whatever its state was before the message. Children disabled by
    // SetScreenEnabled stay disabled, as Qt keeps their own setting.
    setEnabled(true);
}

bool TfrFrame::IsMessageShown() const { return F->MessageCover->isVisibleTo(const_cast<TfrFrame*>(this)); }

QLabel* TfrFrame::lblMessage() const { return F->Message; }

void TfrFrame::resizeEvent(QResizeEvent* aEvent) {
    QWidget::resizeEvent(aEvent);
    // A panel shown over the screen takes the screen's new room with it.
    PopupRule::KeepPanelsPlaced(this, F->PlacedSize);
    // Updated only after KeepPanelsPlaced, which has to be given the size of the previous
    // placement.
    F->PlacedSize = size();
    F->MessageCover->setGeometry(rect());
    // Closed popups are skipped, because ShowDialogPopup fits them afresh when they open; a need
    // of 0 marks one that was never given a text.
    for (size_t i = 0; i < F->Dialogs.size(); ++i)
        if (F->Dialogs[i] && F->DialogNeeded[i] > 0 && !F->Popups[i]->isHidden())
            fitDialogPopup(this, F->Popups[i], F->DialogSizes[i], F->DialogNeeded[i]);
}

// --- Effects -----------------------------------------------------------------

void TfrFrame::UpdateEffects(QWidget* aControl) {
    // isHidden tests the control's own state, so a control merely inside a hidden parent is still
    // handled when called directly. A hidden control ends the descent for everything below it.
    if (!aControl || aControl->isHidden()) return;
    if (QGraphicsEffect* effect = aControl->graphicsEffect()) effect->update();
    for (QObject* child : aControl->children())
        if (auto* widget = qobject_cast<QWidget*>(child)) UpdateEffects(widget);
}

void TfrFrame::ResetRGBEffectColor(QObject* aParent) {
    if (!aParent) return;
    for (QObject* child : aParent->children()) {
        // An object with children is only descended into, not tested itself; effects are expected
        // as leaves of the tree.
        if (!child->children().isEmpty()) {
            ResetRGBEffectColor(child);
            continue;
        }
        if (auto* effect = qobject_cast<QGraphicsColorizeEffect*>(child)) {
            // Qt ignores setEnabled with an unchanged value, so the effect has to go off first for
            // the second call to trigger a redraw.
            effect->setEnabled(false);
            effect->setEnabled(true);
        }
    }
}

// --- Keyboard forwarding -----------------------------------------------------

void TfrFrame::showEvent(QShowEvent* aEvent) {
    QWidget::showEvent(aEvent);
    // Done at each show, so controls added while the frame was hidden are covered as well. A
    // sub-frame does the same for its own controls, which then carry the filter of both frames.
    HookKeyboardEvents(this);
}

// Goes depth first through the child widgets and ends with aControl, so a call with the frame
// hooks the frame itself too.
void TfrFrame::HookKeyboardEvents(QWidget* aControl) {
    for (QObject* child : aControl->children())
        if (auto* widget = qobject_cast<QWidget*>(child)) HookKeyboardEvents(widget);
    // Installing again replaces the earlier installation: never twice.
    aControl->installEventFilter(this);
}

bool TfrFrame::eventFilter(QObject* aWatched, QEvent* aEvent) {
    switch (aEvent->type()) {
    case QEvent::MouseButtonRelease:
        // The event type guarantees the cast, and the position is in the coordinates of the
        // watched control.
        ForwardTap(aWatched, static_cast<QMouseEvent*>(aEvent)->position());
        break;
    case QEvent::FocusOut: ForwardExit(aWatched); break;
    case QEvent::ChildAdded:
        // Controls a screen adds later are hooked as well.
        if (auto* widget = qobject_cast<QWidget*>(static_cast<QChildEvent*>(aEvent)->child()))
            HookKeyboardEvents(widget);
        break;
    default: break;
    }
    // The filter only listens: the base implementation returns false, so the control still
    // receives the event.
    return QWidget::eventFilter(aWatched, aEvent);
}

void TfrFrame::ForwardTap(QObject* aSender, const QPointF& aPoint) {
    // Without a keyboard window, when none was open at creation or set later, taps and focus exits
    // are simply dropped.
    if (FEventKeyboardFrame) FEventKeyboardFrame->editTap(aSender, aPoint);
}

void TfrFrame::ForwardExit(QObject* aSender) {
    if (FEventKeyboardFrame) FEventKeyboardFrame->editExit(aSender);
}
