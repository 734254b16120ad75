/*
 * Lists a person's identification cards and lets the user add, edit and delete them through one
 * shared popup. The view model holds the cards and the current index; the rows are rebuilt from it
 * after each change, and the popup's fields write straight into the current card. Since edits land
 * at once, cancelling has to undo them: a new card is removed, an existing one gets its old number
 * back. Closing by button and closing by a click elsewhere take different paths, told apart by
 * FClosingByButton. The host loads data with RefreshFrame, or with SetMemberViewModel followed by
 * ShowMember.
 */
#include "Frame.Ident.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Members.Layout.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "ViewModel.Ident.h"
#include "ViewModel.Member.CRUD.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace MembersLayout;

namespace {

// %1 and %2 are the text colours of the explanation and of the note; InitFrame fills them in.
const QString kSponsorHelp = QStringLiteral(
    "<html><body><font color=\"%1\">Ativar esta opção se este for um cartão de um acompanhante.<br>Exemplo: se o cartão principal "
    "for de uma criança pode ser colocado o cartão do pai como acompanhante.</font><br><span> </span><br><font color=\"%2\">Nota: o "
    "cartão de acompanhante só funciona se o cartão principal tiver dado entrada no clube.</font></body></html>");

// The popup is 210 high when folded and 210 + 140 = 350 with the extra options open.
constexpr int kPopupWidth = 380;
constexpr int kPopupHeight = 210;
constexpr int kMoreHeight = 140;

}  // namespace

// Builds the whole frame without an observer and with the companion-card options on. A host that
// needs other values can call InitFrame again.
TFrameIdent::TFrameIdent(QWidget* aParent) : TfrFrame(aParent) { InitFrame(nullptr, true); }

TFrameIdent::TFrameIdent(QWidget* aOwner, iObserver* aObserver, bool aShowSponsor) : TfrFrame(aOwner) {
    InitFrame(aObserver, aShowSponsor);
}

TFrameIdent::~TFrameIdent() = default;

// The first call builds the widgets. A later one finds FVMIdent set and only updates the observer
// and the options link, so nothing is created or connected twice.
void TFrameIdent::InitFrame(iObserver* aObserver, bool aShowSponsor) {
    FShowSponsor = aShowSponsor;
    if (FVMIdent) {
        SetObserver(aObserver);
        FMoreOptions->setVisible(aShowSponsor);
        return;
    }
    PaintFrame(this);
    FVMIdent = new TViewModelIdent(this);
    FVMIdent->SetObserver(aObserver);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    box->addWidget(Title(QStringLiteral("Dispositivos de identificação (cartões, pulseiras,... )"), this));
    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("lbIdent"));
    // Rows are not selectable because each has its own buttons; the row being worked on is kept in
    // FSelectedRow and in the view model's current index.
    FList->setSelectionMode(QAbstractItemView::NoSelection);
    FList->setMinimumHeight(160);
    box->addWidget(FList, 1);
    auto* actions = new QHBoxLayout;
    FNew = new QPushButton(QStringLiteral("Adicionar dispositivo"), this);
    FNew->setObjectName(QStringLiteral("btnNew"));
    FNew->setMinimumHeight(EditHeight);
    actions->addWidget(FNew);
    FReading = new QLabel(QStringLiteral("A aguardar a leitura do cartão..."), this);
    FReading->setObjectName(QStringLiteral("lblReading"));
    // This label and the cancel button appear only while a card read is running.
    FReading->hide();
    actions->addWidget(FReading);
    FCancelRead = new QPushButton(QStringLiteral("Cancelar leitura"), this);
    FCancelRead->setObjectName(QStringLiteral("btnCancelRead"));
    FCancelRead->hide();
    actions->addWidget(FCancelRead);
    actions->addStretch();
    box->addLayout(actions);

    // The card popup.
    FCardPopup = new TAnchoredPopup(this);
    FCardPopup->setObjectName(QStringLiteral("pppCardNumber"));
    auto* card = new QVBoxLayout(FCardPopup->Body());
    card->setContentsMargins(12, 8, 12, 12);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Passe o cartão"), FCardPopup->Body());
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title, 1);
    auto* close = new QToolButton(FCardPopup->Body());
    close->setObjectName(QStringLiteral("btnCancel"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    header->addWidget(close);
    card->addLayout(header);
    FCardNumber = Edit(QStringLiteral("edCardNumber"), MaxCardNumber, FCardPopup->Body());
    FCardNumber->setPlaceholderText(QStringLiteral("Código cartão"));
    card->addWidget(FCardNumber);
    FCheckFingerPrint = new QCheckBox(QStringLiteral("Valida impressão digital"), FCardPopup->Body());
    FCheckFingerPrint->setObjectName(QStringLiteral("chkCheckFingerPrint"));
    // btnNewClick and EditRow decide on each opening whether this box shows, from the system
    // setting.
    FCheckFingerPrint->hide();
    card->addWidget(FCheckFingerPrint);
    FMoreOptions = new QLabel(QStringLiteral("Mais opções"), FCardPopup->Body());
    FMoreOptions->setObjectName(QStringLiteral("lblShowMoreOptions"));
    FMoreOptions->setProperty("link", true);
    FMoreOptions->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal; eventFilter catches the release and toggles the options.
    FMoreOptions->installEventFilter(this);
    card->addWidget(FMoreOptions);
    FSponsor = new QCheckBox(QStringLiteral("Cartão de Acompanhante"), FCardPopup->Body());
    FSponsor->setObjectName(QStringLiteral("chkSponsor"));
    card->addWidget(FSponsor);
    FSponsorHelp = new QLabel(kSponsorHelp.arg(QStringLiteral("#7F7F7F"), QStringLiteral("#C70039")), FCardPopup->Body());
    FSponsorHelp->setTextFormat(Qt::RichText);
    FSponsorHelp->setWordWrap(true);
    card->addWidget(FSponsorHelp);
    card->addStretch();
    FConfirm = new QPushButton(QStringLiteral("Confirmar"), FCardPopup->Body());
    FConfirm->setObjectName(QStringLiteral("btnConfirm"));
    FConfirm->setMinimumHeight(EditHeight);
    card->addWidget(FConfirm);
    FMoreOptions->setVisible(FShowSponsor);
    // Starts folded. The call touches the link, the box and the help text, so all three must exist
    // by now.
    ShowMoreOptions(false);

    connect(FNew, &QPushButton::clicked, this, &TFrameIdent::btnNewClick);
    connect(FCancelRead, &QPushButton::clicked, this, &TFrameIdent::CancelCardRead);
    connect(close, &QToolButton::clicked, this, &TFrameIdent::btnCancelClick);
    connect(FConfirm, &QPushButton::clicked, this, &TFrameIdent::btnConfirmClick);
    connect(FCardPopup, &TAnchoredPopup::Closed, this, [this] {
        // Buttons close the popup through CloseCardPopup, which raises the flag; any other closing
        // counts as a click outside.
        if (!FClosingByButton) PopupClosedOutside();
    });
    // The popup writes into the card as the user edits.
    connect(FCardNumber, &QLineEdit::textEdited, this, [this](const QString& aText) {
        // textEdited fires for the user's typing but not for setText, so filling the field in
        // OpenCardPopup writes nothing back.
        if (TIdent* c = CurrentCard()) c->SetCardNumber(aText);
    });
    // Unlike textEdited, toggled also fires on setChecked, which is why OpenCardPopup blocks the
    // signals of both boxes while it fills them.
    connect(FCheckFingerPrint, &QCheckBox::toggled, this, [this](bool aOn) {
        if (TIdent* c = CurrentCard()) c->SetCheckFingerPrint(aOn ? 1 : 0);
    });
    connect(FSponsor, &QCheckBox::toggled, this, [this](bool aOn) {
        if (TIdent* c = CurrentCard()) c->SetSponsor(aOn ? 1 : 0);
    });
    WatchTasks(&FVMIdent->Tasks());
}

// A null observer is ignored and the one set earlier stays.
void TFrameIdent::SetObserver(iObserver* aObserver) {
    if (aObserver) FVMIdent->SetObserver(aObserver);
}

// The release is not consumed: after the toggle it still goes to the base class.
bool TFrameIdent::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FMoreOptions && aEvent->type() == QEvent::MouseButtonRelease) lblShowMoreOptionsClick();
    return TfrFrame::eventFilter(aWatched, aEvent);
}

void TFrameIdent::RefreshFrame(TEntity* aEntity) {
    // Closed as if by button, so PopupClosedOutside does not run and report a change just because
    // another record is being loaded.
    if (IsCardPopupOpen()) CloseCardPopup();
    FSelectedRow = -1;
    // The list is filled again once the cards have been read. The call after this one shows at
    // once whatever the view model holds in the meantime.
    FVMIdent->SetEntity(aEntity, [this] {
        FillList();
        TfrFrame::PartRead(this);
    });
    FillList();
}

// Accepts everything; the test for an empty number sits in btnConfirmClick.
bool TFrameIdent::ValidateFrame(QString& aErrorInfo) {
    aErrorInfo.clear();
    return true;
}

void TFrameIdent::Update(TStateObj aStateObj) { FVMIdent->Update(aStateObj); }

void TFrameIdent::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) { FMemberViewModel = aViewModel; }

// Without a member view model this loads null as the entity.
void TFrameIdent::ShowMember() { RefreshFrame(FMemberViewModel ? FMemberViewModel->Member() : nullptr); }

QString TFrameIdent::RowText(int aRow) const {
    const TIdent* c = FVMIdent->Card(aRow);
    return c ? c->CardNumber() : QString();
}

// The companion mark needs both the card's own flag and FShowSponsor, so a host that turned the
// options off does not see it in the list either.
QString TFrameIdent::RowDetail(int aRow) const {
    const TIdent* c = FVMIdent->Card(aRow);
    return c && FShowSponsor && c->Sponsor() != 0 ? QStringLiteral("(Acompanhante)") : QString();
}

// Starts from an empty list each time, so row numbers match the view model's card indices right
// after the call.
void TFrameIdent::FillList() {
    FList->clear();
    for (int i = 0; i < FVMIdent->Count(); ++i) {
        auto* item = new QListWidgetItem(FList);
        auto* row = new QWidget(FList);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 0, 4, 0);
        auto* number = new QLabel(RowText(i), row);
        number->setObjectName(QStringLiteral("lblCardNumber"));
        line->addWidget(number);
        auto* detail = new QLabel(RowDetail(i), row);
        detail->setObjectName(QStringLiteral("lblDetail"));
        detail->setStyleSheet(QStringLiteral("color: #7F7F7F"));
        line->addWidget(detail, 1);
        auto* edit = new QToolButton(row);
        edit->setObjectName(QStringLiteral("rcetitstyle"));
        edit->setText(QStringLiteral("✎"));
        edit->setToolTip(QStringLiteral("Editar"));
        edit->setAutoRaise(true);
        line->addWidget(edit);
        auto* remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("rcremovestyle"));
        remove->setText(QStringLiteral("✕"));
        remove->setToolTip(QStringLiteral("Eliminar"));
        remove->setAutoRaise(true);
        line->addWidget(remove);
        // The handlers hold the item and ask for its row at the moment of the click, so no row
        // number from the time of building is kept.
        connect(edit, &QToolButton::clicked, this, [this, item] { EditRow(FList->row(item)); });
        connect(remove, &QToolButton::clicked, this, [this, item] { RemoveRow(FList->row(item)); });
        // The list does not size an item after the widget placed on it; without a hint the row
        // could be too low for its buttons.
        item->setSizeHint(QSize(0, 36));
        FList->setItemWidget(item, row);
    }
}

// Looks the card up by index on each call, so no pointer is kept across a removal. It can be null,
// and callers test for that.
TIdent* TFrameIdent::CurrentCard() const { return FVMIdent->Card(FVMIdent->CurrentIndex()); }

bool TFrameIdent::IsCardPopupOpen() const { return FCardPopup->IsOpen(); }

bool TFrameIdent::IsReading() const { return FVMIdent->IsReading(); }

void TFrameIdent::btnNewClick() {
    const bool check = TSysVarSettingsVantor::GetInstance().CheckFingerprint();
    FCheckFingerPrint->setVisible(check);
    if (IsCardPopupOpen()) {
        // A second press closes the popup and adds nothing.
        btnCancelClick();
        return;
    }
    // Without a card list there is nothing to add to, and a read already running must finish or be
    // cancelled first.
    if (!FVMIdent->IdentList() || FVMIdent->IsReading()) return;
    if (!check) {
        // The card is added before the popup opens, because OpenCardPopup and the fields work on
        // CurrentCard. The user then types the number into a card that already exists.
        FVMIdent->AddNewIdent(0, QString());
        FillList();
        OpenCardPopup(true, QString());
        return;
    }
    // The read runs on a worker; no second one meanwhile.
    FNew->setEnabled(false);
    FReading->show();
    FCancelRead->show();
    FVMIdent->StartCardRead([this](const TCardReadResult& aResult) { CardRead(aResult); });
}

// Only asks the view model to stop; the buttons change back in CardRead.
void TFrameIdent::CancelCardRead() { FVMIdent->CancelCardRead(); }

// Restores the buttons before looking at the outcome, so a failed read does not leave the add
// button disabled. A failure without a message ends silently.
void TFrameIdent::CardRead(const TCardReadResult& aResult) {
    FNew->setEnabled(true);
    FReading->hide();
    FCancelRead->hide();
    if (aResult.Outcome != TCardReadResult::TOutcome::Read) {
        if (!aResult.Message.isEmpty()) ShowBaseErrorMessage(aResult.Message);
        return;
    }
    // Tested again because the read takes time and the list may have gone since btnNewClick
    // checked it.
    if (!FVMIdent->IdentList()) return;
    FVMIdent->AddNewIdent(1, aResult.CardNumber);
    FillList();
    OpenCardPopup(true, aResult.CardNumber);
}

// aNew decides what the other paths do later: whether cancelling removes the card, and whether
// closing outside may drop it.
void TFrameIdent::OpenCardPopup(bool aNew, const QString& aNumber) {
    FEditingNew = aNew;
    const TIdent* c = CurrentCard();
    {
        // Without the blockers, setting the boxes would run the toggled handlers and write to the
        // card while it is only being shown.
        const QSignalBlocker b1(FCheckFingerPrint), b2(FSponsor);
        FCardNumber->setText(aNumber);
        FCheckFingerPrint->setChecked(c && c->CheckFingerPrint() != 0);
        FSponsor->setChecked(c && c->Sponsor() != 0);
    }
    // Keeps the options open or folded as the user last left them, and sets FExpanded before
    // PlaceCardPopup reads it for the height.
    ShowMoreOptions(FExpanded);
    PlaceCardPopup();
    FCardNumber->setFocus();
}

void TFrameIdent::PlaceCardPopup() {
    FCardPopup->Open(FNew, QSize(kPopupWidth, kPopupHeight + (FExpanded ? kMoreHeight : 0)), TAnchoredPopup::TPlacement::Above);
    // Over this frame, never over what stands left of it (the side menu):
    // "Novo" sits at the frame's left edge and the popup ends at its right.
    if (QWidget* window = FCardPopup->parentWidget()) {
        // Both positions must be in the window's coordinates to be compared; mapTo needs the
        // window to be an ancestor of this frame.
        const int left = mapTo(window, QPoint(0, 0)).x();
        QRect at = FCardPopup->geometry();
        if (at.left() < left) {
            // Moves the popup to the frame's left edge, but not past the window's right side. With
            // a width of 380 and the frame at 250, a window of 1000 gives min(250, 620) = 250, one
            // of 600 gives 220, and one narrower than the popup gives 0.
            at.moveLeft(std::min(left, std::max(0, window->width() - at.width())));
            FCardPopup->setGeometry(at);
        }
    }
}

// The flag is up only during Close, so it covers a Closed signal that arrives inside that call.
void TFrameIdent::CloseCardPopup() {
    FClosingByButton = true;
    FCardPopup->Close();
    FClosingByButton = false;
}

void TFrameIdent::EditRow(int aRow) {
    FCheckFingerPrint->setVisible(TSysVarSettingsVantor::GetInstance().CheckFingerprint());
    FSelectedRow = aRow;
    FOldCardNumber.clear();
    TIdent* c = FVMIdent->Card(aRow);
    if (!c) return;
    // Must come before OpenCardPopup, which fills the boxes from the current card.
    FVMIdent->SetCurrentIndex(aRow);
    // Typing overwrites the number in the card itself, so this copy is what btnCancelClick puts
    // back.
    FOldCardNumber = c->CardNumber();
    OpenCardPopup(false, c->CardNumber());
}

// An empty or blank number is refused and the popup stays open with the focus in the field.
void TFrameIdent::btnConfirmClick() {
    TIdent* c = CurrentCard();
    if (c && FCardNumber->text().trimmed().isEmpty()) {
        ShowBaseErrorMessage(EmptyNumber);
        FCardNumber->setFocus();
        return;
    }
    // While typing, the card got the text as it stood; here " 123 " becomes "123".
    if (c) c->SetCardNumber(FCardNumber->text().trimmed());
    CloseCardPopup();
    FillList();
    Update(TStateObj::Modified);
}

void TFrameIdent::btnCancelClick() {
    // Read before the current index is reset, since both branches need it.
    const int index = FVMIdent->CurrentIndex();
    if (FEditingNew) {
        FVMIdent->RemoveByIndex(index);
    } else if (TIdent* c = FVMIdent->Card(index)) {
        // The number goes back; the two switches stay as toggled.
        c->SetCardNumber(FOldCardNumber);
    }
    FVMIdent->SetCurrentIndex(-1);
    CloseCardPopup();
    FillList();
}

// Calls Close directly and not CloseCardPopup, so PopupClosedOutside runs and a number already
// typed is kept.
void TFrameIdent::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    if (IsCardPopupOpen()) FCardPopup->Close();
}

void TFrameIdent::PopupClosedOutside() {
    TIdent* c = CurrentCard();
    // A new card left blank is dropped without reporting a change; spaces alone count as blank.
    // With "123" typed it stays and the change is reported.
    if (FEditingNew && c && c->CardNumber().trimmed().isEmpty()) {
        FVMIdent->RemoveByIndex(FVMIdent->CurrentIndex());
        FVMIdent->SetCurrentIndex(-1);
        FillList();
        return;
    }
    FillList();
    if (c) Update(TStateObj::Modified);
}

// Only remembers the row and asks; the removal happens in btnConfirmDeleteIdentClick if the user
// agrees.
void TFrameIdent::RemoveRow(int aRow) {
    if (!FVMIdent->Card(aRow)) return;
    FSelectedRow = aRow;
    FVMIdent->SetCurrentIndex(aRow);
    ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Eliminar cartão?"),
                 QStringLiteral("Atenção! Está prestes a eliminar um cartão.\r\n\r\nEsta operação é irreversível. Pretende continuar?"),
                 QStringLiteral("Sim, eliminar cartão"), QStringLiteral("Não, voltar ao formulário"), [this] { btnConfirmDeleteIdentClick(); },
                 {}, 160);
}

void TFrameIdent::btnConfirmDeleteIdentClick() {
    // The answer comes later than the question, so the row is checked again. RefreshFrame, for
    // one, sets it to -1.
    if (!FVMIdent->Card(FSelectedRow)) return;
    FVMIdent->RemoveByIndex(FSelectedRow);
    // Later cards move up after a removal: with three cards, removing row 1 puts the former row 2
    // in its place. An index left at 1 would then point at a card the user did not choose.
    FVMIdent->SetCurrentIndex(-1);
    FSelectedRow = -1;
    FillList();
    Update(TStateObj::Modified);
}

// FExpanded stays false while FShowSponsor is off, so the popup keeps its low height and the
// companion box stays hidden.
void TFrameIdent::ShowMoreOptions(bool aExpanded) {
    FExpanded = aExpanded && FShowSponsor;
    FSponsor->setVisible(FExpanded);
    FSponsorHelp->setVisible(FExpanded);
    FMoreOptions->setText(FExpanded ? QStringLiteral("Mostrar menos") : QStringLiteral("Mais opções"));
}

void TFrameIdent::lblShowMoreOptionsClick() {
    ShowMoreOptions(!FExpanded);
    // The height depends on FExpanded, so an open popup is placed again at its new size.
    if (IsCardPopupOpen()) PlaceCardPopup();
}
