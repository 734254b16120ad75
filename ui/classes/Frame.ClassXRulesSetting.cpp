/*
 * Edits one rules text in a memo, with a limited length and one save button. Building the frame
 * ends in Refresh, which empties and locks the content, asks the view model for the text and fills
 * the memo in the reply. Typing goes through MemoChanged, which cuts text over the limit and turns
 * the save button on; Save sends the memo's text and, once it is accepted, calls Refresh to show
 * what is stored. FFilling marks the program's own fills, so that they don't count as changes by
 * the user.
 */
#include "Frame.ClassXRulesSetting.h"

#include "ClassCatalogue.Widgets.h"
#include "ViewModel.ClassXRulesSetting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

TFrameClassXRulesSetting::TFrameClassXRulesSetting(QWidget* aOwner, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FViewModel(new TViewModelClassXRulesSetting(this)), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("TFrameClassXRulesSetting"));
    WatchTasks(&FViewModel->Tasks());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 8, 16, 16);
    // The title and its close button stay usable while a read runs.
    auto* head = new QHBoxLayout;
    lblTitle = new QLabel(Title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    lblTitle->setFont(f);
    btnClose = new QPushButton(QStringLiteral("✕"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFlat(true);
    head->addWidget(lblTitle, 1);
    head->addWidget(btnClose);
    root->addLayout(head);
    // Parent of the memo and the save button: Qt disables children with their parent, so one
    // setEnabled on it locks both during a read or a write.
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    root->addWidget(rcBackground, 1);
    auto* lay = new QVBoxLayout(rcBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(ClassCatalogue::Caption(QStringLiteral("Este texto será mostrado no detalhe de todas as aulas da app do cliente"),
                                           rcBackground));
    memClassXRules = new QPlainTextEdit(rcBackground);
    memClassXRules->setObjectName(QStringLiteral("memClassXRules"));
    lay->addWidget(memClassXRules, 1);
    auto* foot = new QHBoxLayout;
    btnSave = new QPushButton(QStringLiteral("Guardar"), rcBackground);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setMinimumSize(128, 34);
    btnSave->setEnabled(false);
    foot->addStretch(1);
    foot->addWidget(btnSave);
    lay->addLayout(foot);

    connect(memClassXRules, &QPlainTextEdit::textChanged, this, &TFrameClassXRulesSetting::MemoChanged);
    connect(btnSave, &QPushButton::clicked, this, &TFrameClassXRulesSetting::Save);
    connect(btnClose, &QPushButton::clicked, this, [this] {
        // The widget handed over is the parent that holds this frame, not the frame itself.
        // Without an iDestroyFrame the button does nothing.
        if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
    });
    Refresh();
}

TFrameClassXRulesSetting::~TFrameClassXRulesSetting() = default;

// Runs at each textChanged of the memo. Over the limit, the surplus is taken from just before the
// cursor, where typing or pasting has put it: with 2 characters too many and the cursor at 500,
// positions 498 and 499 go and the cursor lands on 498.
void TFrameClassXRulesSetting::MemoChanged() {
    if (FFilling) return;
    const QString text = memClassXRules->toPlainText();
    if (text.size() > TViewModelClassXRulesSetting::MaxLength) {
        // The character past the limit is refused where it was typed.
        QTextCursor cursor = memClassXRules->textCursor();
        const int at = cursor.position();
        const int extra = int(text.size()) - TViewModelClassXRulesSetting::MaxLength;
        QString kept = text;
        kept.remove(qMax(0, at - extra), extra);
        // setPlainText emits textChanged; unblocked, it would enter this method again in the
        // middle of the cut.
        const QSignalBlocker block(memClassXRules);
        memClassXRules->setPlainText(kept);
        // setPlainText resets the cursor, so it is fetched again and its position is held within
        // the shortened text.
        cursor = memClassXRules->textCursor();
        cursor.setPosition(qMin(qMax(0, at - extra), int(kept.size())));
        memClassXRules->setTextCursor(cursor);
    }
    btnSave->setEnabled(FViewModel->CanSave());
    SetHasUserChanges(true);
}

// Called by the constructor and after a successful save, and open to the owner. Text typed but not
// saved is dropped, since the memo is cleared before the read starts.
void TFrameClassXRulesSetting::Refresh() {
    rcBackground->setEnabled(false);
    FFilling = true;
    memClassXRules->clear();
    FFilling = false;
    FViewModel->Load([this](bool aOk, const QString& aText) {
        FFilling = true;
        // The text comes from the view model in both outcomes; aText is used just as the error
        // message when aOk is false.
        memClassXRules->setPlainText(FViewModel->Text());
        FFilling = false;
        rcBackground->setEnabled(true);
        // Has to come after the fill: the memo now equals what was read, so there is nothing to
        // save and no user change.
        btnSave->setEnabled(false);
        SetHasUserChanges(false);
        if (!aOk) ShowBaseErrorMessage(aText);
        UpdateEffects(rcBackground);
    });
}

void TFrameClassXRulesSetting::Save() {
    // The busy test keeps a second click from starting another write while a task is running.
    if (!FViewModel->CanSave() || FViewModel->Tasks().IsBusy()) return;
    rcBackground->setEnabled(false);
    FViewModel->Save(
        memClassXRules->toPlainText(),
        [this](bool aOk, const QString& aMessage) {
            rcBackground->setEnabled(true);
            // A refusal leaves the memo and the save button as they were, so the user can correct
            // the text and send it again.
            if (!aOk) {
                ShowBaseInfoMessage(aMessage);
                return;
            }
            ShowBaseInfoMessage(QStringLiteral("Alterações registadas."));
            Refresh();
        },
        [this](const QString& aText) {
            rcBackground->setEnabled(true);
            // After a failed write the button stays off until the next edit, when MemoChanged asks
            // CanSave again.
            btnSave->setEnabled(false);
            ShowBaseErrorMessage(aText);
        });
}
