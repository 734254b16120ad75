/*
 * Builds a small prompt editor that holds text and reports clicks through signals, without loading
 * or storing anything itself. ShowPrompt fills the box and remembers the default, which the reset
 * button later puts back. Both raise FFilling while they write, so the text handler reacts to the
 * user's edits alone and each filler sets the save button itself.
 */
#include "Frame.NutAIPrompt.h"
#include "Ui.PopupRule.h"

#include "ViewModel.NutPMbr.CRUD.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrameNutAIPrompt::TFrameNutAIPrompt(QWidget* aParent) : TfrFrame(aParent) {
    setObjectName(QStringLiteral("lytNutPrompt"));
    setAutoFillBackground(true);
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    auto* caption = new QLabel(QStringLiteral("CONFIGURAÇÃO DO PROMPT"), this);
    caption->setObjectName(QStringLiteral("lblNutPromptHeader"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    head->addWidget(caption, 1);
    btnClosePrompt = new QToolButton(this);
    btnClosePrompt->setObjectName(QStringLiteral("btnClosePrompt"));
    btnClosePrompt->setText(QStringLiteral("✕"));
    head->addWidget(btnClosePrompt);
    root->addLayout(head);
    mmPrompt = new QPlainTextEdit(this);
    mmPrompt->setObjectName(QStringLiteral("mmPrompt"));
    root->addWidget(mmPrompt, 1);
    auto* foot = new QHBoxLayout();
    btnResetPrompt = new QPushButton(QStringLiteral("Repor Prompt"), this);
    btnResetPrompt->setObjectName(QStringLiteral("btnResetPrompt"));
    btnSavePrompt = new QPushButton(QStringLiteral("Guardar"), this);
    btnSavePrompt->setObjectName(QStringLiteral("btnSavePrompt"));
    foot->addWidget(btnResetPrompt);
    foot->addStretch(1);
    foot->addWidget(btnSavePrompt);
    root->addLayout(foot);

    connect(mmPrompt, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText emits textChanged before it returns, so a programmatic fill arrives here
        // too; the flag makes it leave the save button alone.
        if (FFilling) return;
        btnSavePrompt->setEnabled(TViewModelNutPMbrCRUD::CanSavePrompt(mmPrompt->toPlainText()));
    });
    connect(btnResetPrompt, &QPushButton::clicked, this, [this] {
        FFilling = true;
        mmPrompt->setPlainText(FDefaultPrompt);
        FFilling = false;
        // The reset enables saving outright, without asking CanSavePrompt, even if the default
        // equals the text shown before.
        btnSavePrompt->setEnabled(true);
    });
    // The text is read at the moment of the click. The panel neither closes nor disables the
    // button afterwards; that is up to whoever receives the signal.
    connect(btnSavePrompt, &QPushButton::clicked, this, [this] { emit SaveRequested(mmPrompt->toPlainText()); });
    connect(btnClosePrompt, &QToolButton::clicked, this, &TFrameNutAIPrompt::CloseRequested);
    PopupRule::FollowCloseButton(this, btnClosePrompt);
}

// Can be called again on the same panel: it replaces any text still being edited and the default
// kept for the reset.
void TFrameNutAIPrompt::ShowPrompt(const QString& aPrompt, const QString& aDefault) {
    FDefaultPrompt = aDefault;
    FFilling = true;
    mmPrompt->setPlainText(aPrompt);
    FFilling = false;
    btnSavePrompt->setEnabled(false);
}

QString TFrameNutAIPrompt::Prompt() const { return mmPrompt->toPlainText(); }
