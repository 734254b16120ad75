/*
 * Keeps a list of card numbers in step with its view model, which holds the working copy between a
 * load and a save. Adding or removing a card changes the view model first, and the row, the count
 * and the save button follow only if it accepts. Loading and saving are asynchronous: SetBusy
 * locks the controls until the reply, and a successful save loads the list again so that it shows
 * what the server holds.
 */
#include "Frame.AuthorizedUserQuivSetting.h"

#include "Frame.MyDialog.h"
#include "Lists.Ui.h"
#include "ViewModel.AuthorizedUserQuiv.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrameAuthorizedUserQuivSetting::TFrameAuthorizedUserQuivSetting(QWidget* aOwner, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVM(new TViewModelAuthorizedUserQuiv(this)), FDestroyFrame(aDestroyFrame) {
    using namespace ListsUi;
    setObjectName(QStringLiteral("TFrameAuthorizedUserQuivSetting"));
    WatchTasks(&FVM->Tasks());
    // Without this a child widget leaves its background unpainted, and the Window colour set below
    // would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->addWidget(Label(this, Title, true, 18));
    FCount = Label(this, TViewModelAuthorizedUserQuiv::CountText(0));
    FCount->setObjectName(QStringLiteral("lblCount"));
    titles->addWidget(FCount);
    header->addLayout(titles, 1);
    FSave = ActionButton(this, QStringLiteral("btnSave"), QStringLiteral("Guardar"));
    FSave->setEnabled(false);
    header->addWidget(FSave);
    // The close button exists only when there is someone to ask; its click handler relies on this
    // and does not test the pointer again.
    if (FDestroyFrame) {
        auto* close = new QToolButton(this);
        close->setObjectName(QStringLiteral("btnCloseSettingEdit"));
        close->setText(QStringLiteral("✕"));
        close->setToolTip(QStringLiteral("Fechar"));
        close->setAutoRaise(true);
        header->addWidget(close, 0, Qt::AlignTop);
        connect(close, &QAbstractButton::clicked, this, [this] { FDestroyFrame->DestroyFrame(this); });
    }
    root->addLayout(header);

    root->addWidget(Label(this, QString::fromUtf8("Código cartão"), true));
    auto* entry = new QHBoxLayout;
    FCard = new QLineEdit(this);
    FCard->setObjectName(QStringLiteral("edCard"));
    FCard->setMaxLength(TViewModelAuthorizedUserQuiv::CardLength);
    FCard->setMinimumHeight(34);
    FCard->setMaximumWidth(320);
    entry->addWidget(FCard);
    FAdd = ActionButton(this, QStringLiteral("btnAdd"), QStringLiteral("Adicionar"));
    FAdd->setEnabled(false);
    entry->addWidget(FAdd);
    entry->addStretch(1);
    root->addLayout(entry);

    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("lstCards"));
    FList->setSelectionMode(QAbstractItemView::NoSelection);
    root->addWidget(FList, 1);

    // Typing, pasting and clearing all pass through here, so the add button follows the text of
    // the box.
    connect(FCard, &QLineEdit::textChanged, this, [this](const QString& aText) { FAdd->setEnabled(TViewModelAuthorizedUserQuiv::CanAdd(aText)); });
    connect(FAdd, &QAbstractButton::clicked, this, [this] {
        const QString card = FCard->text().trimmed();
        if (!FVM->Add(card)) return;  // listed already: stays in the box
        AddRow(card);
        // Clearing fires textChanged, which sets the add button from CanAdd on the empty text; the
        // line at the end turns it off whatever that gave.
        FCard->clear();
        FCount->setText(TViewModelAuthorizedUserQuiv::CountText(int(FVM->Cards().size())));
        FSave->setEnabled(true);
        FAdd->setEnabled(false);
    });
    connect(FSave, &QAbstractButton::clicked, this, &TFrameAuthorizedUserQuivSetting::Save);
}

TFrameAuthorizedUserQuivSetting::~TFrameAuthorizedUserQuivSetting() = default;

void TFrameAuthorizedUserQuivSetting::Refresh() { Load(true); }

// aNotice is true for a refresh and false for the reload after a save, so the notice is not
// repeated after each save.
void TFrameAuthorizedUserQuivSetting::Load(bool aNotice) {
    FList->clear();
    FCount->setText(TViewModelAuthorizedUserQuiv::CountText(0));
    FSave->setEnabled(false);
    SetBusy(true);
    FVM->Load([this, aNotice](bool aOk, const QString& aError) {
        SetBusy(false);
        // Runs on failure too: the list then shows whatever cards the view model still holds, and
        // the error message follows.
        ShowCards();
        // Overrides the IsModified result SetBusy has just applied: after a load, saving stays off
        // until a card is added or removed.
        FSave->setEnabled(false);
        if (!aOk) ShowBaseErrorMessage(aError);
        else if (aNotice) ShowBaseInfoMessage(TViewModelAuthorizedUserQuiv::Notice, QString::fromUtf8("Atenção"));
    });
}

// The list and its controls wait for the server; the close button does not.
void TFrameAuthorizedUserQuivSetting::SetBusy(bool aBusy) {
    // Disabling the list also disables the remove buttons, since they are children of its rows.
    for (QWidget* w : std::initializer_list<QWidget*>{FCard, FList}) w->setEnabled(!aBusy);
    if (aBusy) {
        FAdd->setEnabled(false);
        FSave->setEnabled(false);
    } else {
        FAdd->setEnabled(TViewModelAuthorizedUserQuiv::CanAdd(FCard->text()));
        // Edits not yet saved (a refused or failed save keeps them) can be saved again.
        FSave->setEnabled(FVM->IsModified());
    }
}

void TFrameAuthorizedUserQuivSetting::ShowCards() {
    FList->clear();
    // Rows follow the order of Cards(), so row 2 shows card 2. Removal depends on this match, as
    // it passes the row number to the view model.
    for (const QString& c : FVM->Cards()) AddRow(c);
    FCount->setText(TViewModelAuthorizedUserQuiv::CountText(int(FVM->Cards().size())));
}

void TFrameAuthorizedUserQuivSetting::AddRow(const QString& aCard) {
    auto* item = new QListWidgetItem(FList);
    auto* row = new QWidget(FList);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 2, 8, 2);
    line->addWidget(ListsUi::Label(row, aCard), 1);
    auto* remove = new QPushButton(QStringLiteral("Remover"), row);
    remove->setObjectName(QStringLiteral("btnRemove"));
    remove->setCursor(Qt::PointingHandCursor);
    line->addWidget(remove);
    // The item has no text of its own and the list does not size it from the row widget, so the
    // height must be given here.
    item->setSizeHint(QSize(0, 40));
    FList->setItemWidget(item, row);
    // The row number is worked out at the click, not when the row is built, because removals shift
    // it: once row 1 is removed, the former row 2 answers as row 1.
    connect(remove, &QAbstractButton::clicked, this, [this, item, aCard] { AskRemove(FList->row(item), aCard); });
}

void TFrameAuthorizedUserQuivSetting::AskRemove(int aIndex, const QString& aCard) {
    FRemove = ShowQuestion(TMyDialogType::mdtYesNoDelete, QString::fromUtf8("Remover cartão"),
                 QString::fromUtf8("Tem a certeza que pretende remover o cartão da lista?"), QStringLiteral("Sim, remover"),
                 QString::fromUtf8("Não, voltar ao formulário"),
                 [this, aIndex, aCard] {
                     // Both the position and the number are passed. If the view model refuses, the
                     // row, the count and the save button stay as they are.
                     if (!FVM->Remove(aIndex, aCard)) return;
                     // takeItem hands the item over to the caller, so it has to be deleted here.
                     delete FList->takeItem(aIndex);
                     FCount->setText(TViewModelAuthorizedUserQuiv::CountText(int(FVM->Cards().size())));
                     FSave->setEnabled(true);
                 },
                 {}, 160);
}

void TFrameAuthorizedUserQuivSetting::Save() {
    SetBusy(true);
    // There are three outcomes: success reloads the list, a refusal shows the given message or a
    // general one if it is empty, and a failed call goes to the second callback. Each path must
    // release the controls first.
    FVM->Save(
        [this](bool aSuccess, const QString& aMessage) {
            SetBusy(false);
            if (aSuccess) Load(false);
            else ShowBaseInfoMessage(aMessage.isEmpty() ? QString::fromUtf8("Ocorreu um erro na gravação!") : aMessage);
        },
        [this](const QString& aError) {
            SetBusy(false);
            ShowBaseErrorMessage(aError);
        });
}
