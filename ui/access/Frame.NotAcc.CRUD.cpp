/*
 * Builds the notes tab in code and turns its clicks into calls on the view model, which holds the
 * entity, the current choices and the list model. InitFrame has to run before the first
 * RefreshFrame, because the host it stores supplies the mode, the permission and the title
 * callback. Reads go through ReadNotes and changes through Write; both raise a busy counter, start
 * the work and lower the counter in a callback. A successful change ends in a fresh read, so the
 * rows and the title come from the view model and are not patched by hand. Choices made in the
 * pickers return through SearchObject.
 */
#include "Frame.NotAcc.CRUD.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearch.h"
#include "Frame.SmallSearchForPopup.h"
#include "NotifyDecor.h"
#include "Sys.Connection.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Style.h"
#include "ViewModel.NotAcc.CRUD.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The end date reads empty at its minimum.
const QDate kNotAccNoDate(1900, 1, 1);

// The application settings decide the colour; aFallback is passed along for a key that they do not
// hold.
QColor NotAccColor(const char* aKey, const QColor& aFallback) { return TAppStyle::SettingColor(aKey, aFallback); }

// The object name matters beyond lookup: style sheets can address the button by it. The height of
// 32 matches the entry row, so only the width varies between callers.
QToolButton* NotAccIconButton(QWidget* aParent, const char* aName, const QString& aText, int aWidth) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(QLatin1String(aName));
    b->setText(aText);
    b->setAutoRaise(true);
    b->setFixedSize(aWidth, 32);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel* NotAccCaption(QWidget* aParent, const QString& aText, int aWidth) {
    auto* l = new QLabel(aText, aParent);
    l->setFixedWidth(aWidth);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- rows

QRect TNotifyItemDelegate::RemoveRect(const QRect& aRow) { return QRect(aRow.right() - 40, aRow.top() + (aRow.height() - 28) / 2, 28, 28); }

// The height is the same for all rows, which the list relies on through setUniformItemSizes. A
// height that depends on the index would need that setting removed.
QSize TNotifyItemDelegate::sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex&) const {
    return QSize(aOption.rect.width(), RowHeight);
}

// The layout is fixed to RowHeight: 76 less the 6 pixel margins leaves 64 for three text lines.
// With a font height of 16 a line takes 20, so the three need 60; a much larger font would run
// past the row.
void TNotifyItemDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
    // The view uses one painter for all rows, so pen, font and antialiasing must be put back
    // before the next row is drawn.
    aPainter->save();
    const QRect r = aOption.rect;
    aPainter->fillRect(r, (aOption.state & QStyle::State_Selected) ? QColor(0xE8, 0xF0, 0xFE) : QColor(Qt::white));
    aPainter->setPen(QColor(0xE0, 0xE0, 0xE0));
    aPainter->drawLine(r.bottomLeft(), r.bottomRight());
    const bool completed = aIndex.data(TNotifyListModel::CanceledRole).toBool();
    // The right margin of 56 keeps the text clear of the completion mark. In a row 400 wide
    // starting at 0, the text ends at x 343 and RemoveRect starts at 359.
    const QRect text = r.adjusted(12, 6, -56, -6);
    QFont font = aOption.font;
    font.setBold(true);
    aPainter->setFont(font);
    aPainter->setPen(completed ? QColor(0x90, 0x90, 0x90) : QColor(0x33, 0x33, 0x33));
    const int line = aOption.fontMetrics.height() + 4;
    aPainter->drawText(QRect(text.left(), text.top(), text.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                       aOption.fontMetrics.elidedText(aIndex.data().toString(), Qt::ElideRight, text.width()));
    font.setBold(false);
    aPainter->setFont(font);
    aPainter->setPen(QColor(0x70, 0x70, 0x70));
    aPainter->drawText(QRect(text.left(), text.top() + line, text.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                       aIndex.data(TNotifyListModel::DetailRole).toString());
    // "Detail2": the block line.
    aPainter->setPen(QColor(0xC6, 0x28, 0x28));
    aPainter->drawText(QRect(text.left(), text.top() + 2 * line, text.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                       aIndex.data(TNotifyListModel::Detail2Role).toString());
    const QRect mark = RemoveRect(r);
    aPainter->setRenderHint(QPainter::Antialiasing);
    if (completed) {
        aPainter->setPen(QPen(QColor(0x43, 0xA0, 0x47), 2));
        aPainter->drawText(mark, Qt::AlignCenter, QStringLiteral("✔"));
    } else {
        // "rcremovestyle": the completion element.
        aPainter->setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 1.5));
        // The circle is drawn 2 pixels inside the 28 pixel square that editorEvent tests, so a
        // click just outside the ring still counts.
        aPainter->drawEllipse(mark.adjusted(2, 2, -2, -2));
    }
    aPainter->restore();
}

// The mark is painted, not a widget, so its click is found here by geometry, using the same
// RemoveRect as paint. Completed rows skip the test, and a release elsewhere goes on to the base
// class.
bool TNotifyItemDelegate::editorEvent(QEvent* aEvent, QAbstractItemModel* aModel, const QStyleOptionViewItem& aOption,
                                      const QModelIndex& aIndex) {
    if (aEvent->type() == QEvent::MouseButtonRelease && !aIndex.data(TNotifyListModel::CanceledRole).toBool()) {
        const auto* mouse = static_cast<QMouseEvent*>(aEvent);
        if (RemoveRect(aOption.rect).contains(mouse->position().toPoint())) {
            emit RemoveClicked(aIndex);
            // Returning true marks the release as handled, so the base class does not process it
            // as well.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(aEvent, aModel, aOption, aIndex);
}

// ---------------------------------------------------------------- frame

TFrameNotAccCRUD::TFrameNotAccCRUD(QWidget* aOwner) : TfrFrame(aOwner), FVMNotAcc(new TViewModelNotAccCRUD(this)) {
    // The style sheet set in Build selects the background by this name; renaming the frame loses
    // it.
    setObjectName(QStringLiteral("NotAcc"));
    WatchTasks(&FVMNotAcc->Tasks());
    Build();
}

// Runs InitFrame itself, so a caller of this constructor must not call it again.
TFrameNotAccCRUD::TFrameNotAccCRUD(QWidget* aOwner, const TNotesTabHost& aHost) : TFrameNotAccCRUD(aOwner) { InitFrame(aHost); }

TFrameNotAccCRUD::~TFrameNotAccCRUD() = default;

// Creates the controls from top to bottom and connects them at the end. The view model must
// already exist, since the list takes its model from it. Nothing is read here: the texts, dates
// and visibility are set by InitFrame, the notes by RefreshFrame.
void TFrameNotAccCRUD::Build() {
    const QColor font = NotAccColor("FormFontColor", QColor(0x33, 0x33, 0x33));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#NotAcc { background: %1; } #lstNotify { border: 1px solid %2; }")
                      .arg(NotAccColor("FormBackgroundColor", Qt::white).name(), NotAccColor("FormBackground2Color", Qt::lightGray).name()));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 0, 16, 8);
    rows->setSpacing(4);

    auto* header = new QWidget(this);
    header->setFixedHeight(48);
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(0, 0, 0, 0);
    chkShowCompleted = new QCheckBox(QStringLiteral("Mostrar notas concluídas"), header);
    chkShowCompleted->setObjectName(QStringLiteral("chkShowCompleted"));
    hl->addWidget(chkShowCompleted);
    hl->addStretch(1);
    btnHelp = NotAccIconButton(header, "btnHelp", QStringLiteral("?"), 32);
    hl->addWidget(btnHelp);
    rows->addWidget(header);

    lstNotify = new QListView(this);
    lstNotify->setObjectName(QStringLiteral("lstNotify"));
    lstNotify->setUniformItemSizes(true);
    lstNotify->setSelectionMode(QAbstractItemView::SingleSelection);
    lstNotify->setModel(FVMNotAcc->pbsNotifyList());
    FDelegate = new TNotifyItemDelegate(lstNotify);
    lstNotify->setItemDelegate(FDelegate);
    rows->addWidget(lstNotify, 1);

    auto* entry = new QWidget(this);
    entry->setObjectName(QStringLiteral("rcEntry"));
    entry->setFixedHeight(32);
    auto* el = new QHBoxLayout(entry);
    el->setContentsMargins(0, 0, 0, 0);
    el->setSpacing(4);
    // The enum name given to the picker is the same string that SearchObject compares to tell the
    // two pickers apart, so change both together. The same holds for the block type below.
    const auto action = RecordPicker::MakePicker(entry, this, QStringLiteral("btnEntityAction"), QStringLiteral("TEntityAction"),
                                                 QStringLiteral("Description"), 180, false);
    btnEntityAction = action.Button;
    lstEntityAction = action.List;
    btnEntityAction->setFixedWidth(190);
    btnEntityAction->setMinimumHeight(32);
    el->addWidget(btnEntityAction);
    btnWarning = NotAccIconButton(entry, "btnWarning", QStringLiteral("☰"), 40);
    btnWarning->setToolTip(QStringLiteral("Notas predefinidas"));
    el->addWidget(btnWarning);
    edDescription = new QLineEdit(entry);
    edDescription->setObjectName(QStringLiteral("edDescription"));
    // The limit applies to setText too: a predefined note of 200 characters put in by SearchObject
    // is cut to its first 140.
    edDescription->setMaxLength(140);
    edDescription->setPlaceholderText(QStringLiteral("Escreva aqui a nota..."));
    edDescription->setMinimumHeight(32);
    el->addWidget(edDescription, 1);
    btnIsNotAcc = NotAccIconButton(entry, "btnIsNotAcc", QStringLiteral("○"), 35);
    btnIsNotAcc->setToolTip(QStringLiteral("Bloqueio de acesso"));
    el->addWidget(btnIsNotAcc);
    btnSendNotify = NotAccIconButton(entry, "btnSendNotify", QStringLiteral("➤"), 35);
    btnSendNotify->setToolTip(QStringLiteral("Enviar"));
    btnSendNotify->setStyleSheet(QStringLiteral("color: %1;").arg(NotAccColor("LinkColor", QColor(0x1E, 0x88, 0xE5)).name()));
    el->addWidget(btnSendNotify);
    rows->addWidget(entry);

    rcDates = new QWidget(this);
    rcDates->setObjectName(QStringLiteral("rcDates"));
    rcDates->setFixedHeight(40);
    auto* dl = new QHBoxLayout(rcDates);
    dl->setContentsMargins(0, 4, 0, 4);
    dl->addWidget(NotAccCaption(rcDates, QStringLiteral("Adicionar bloqueio"), 130));
    const auto block = RecordPicker::MakePicker(rcDates, this, QStringLiteral("btnBlockType"), QStringLiteral("TBlockTypeCRUD"),
                                                QStringLiteral("Description"), 100, false);
    btnBlockType = block.Button;
    lstBlockType = block.List;
    btnBlockType->setFixedWidth(220);
    dl->addWidget(btnBlockType);
    dl->addWidget(NotAccCaption(rcDates, QStringLiteral("A partir de"), 80));
    // Both dates share the minimum kNotAccNoDate. For the end date that value doubles as "no
    // date", so the minimum here and the test in btnSendNotifyClick must stay on the same
    // constant.
    auto dateEdit = [this](const char* aName) {
        auto* d = new TDateEdit(rcDates);
        d->setObjectName(QLatin1String(aName));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        d->setFixedWidth(120);
        d->setMinimumDate(kNotAccNoDate);
        return d;
    };
    deStart = dateEdit("deStart");
    dl->addWidget(deStart);
    chkEnd = new QCheckBox(QStringLiteral("Até"), rcDates);
    chkEnd->setObjectName(QStringLiteral("chkEnd"));
    chkEnd->setFixedWidth(80);
    dl->addWidget(chkEnd);
    deEnd = dateEdit("deEnd");
    // Qt shows this text in place of the date at the minimum. It is a space because an empty text
    // would switch the feature off and show 01-01-1900.
    deEnd->setSpecialValueText(QStringLiteral(" "));
    dl->addWidget(deEnd);
    dl->addStretch(1);
    rows->addWidget(rcDates);

    pppWarning = new TAnchoredPopup(this);
    pppWarning->setObjectName(QStringLiteral("pppWarning"));
    frmWarning = new TFrameSmallSearch(pppWarning->Body(), this, QStringLiteral("Description"));
    frmWarning->setObjectName(QStringLiteral("frmWarning"));
    frmWarning->SetClassName(QStringLiteral("TWarning"));
    auto* wl = new QVBoxLayout(pppWarning->Body());
    wl->setContentsMargins(0, 0, 0, 0);
    wl->addWidget(frmWarning);

    pppHelp = new TAnchoredPopup(this);
    pppHelp->setObjectName(QStringLiteral("pppHelp"));
    auto* hl2 = new QVBoxLayout(pppHelp->Body());
    auto* help = new QLabel(HelpText, pppHelp->Body());
    help->setWordWrap(true);
    hl2->addWidget(help);

    for (QWidget* w : std::initializer_list<QWidget*>{chkShowCompleted, chkEnd}) TAppStyle::SetTextColor(w, font);

    // Changing the filter does a full load, even if the last refresh asked for the count alone.
    connect(chkShowCompleted, &QCheckBox::toggled, this, [this](bool aOn) { LoadAccNotListByState(aOn); });
    connect(btnHelp, &QToolButton::clicked, this, [this] {
        if (pppHelp->IsOpen()) pppHelp->Close();
        else pppHelp->Open(btnHelp, QSize(300, 70), TAnchoredPopup::TPlacement::Above);
    });
    // StartSearch here is paired with EndSearch in SearchObject, once an entry is chosen. The
    // current id goes along to the list; the block type button works the same way.
    connect(btnEntityAction->btnObjctId, &QAbstractButton::clicked, this, [this] {
        btnEntityAction->StartSearch();
        lstEntityAction->RefreshFrame(TSmallSearchType::ByEnum, true, FVMNotAcc->GetEntityActionId(), -9999997);
    });
    connect(btnBlockType->btnObjctId, &QAbstractButton::clicked, this, [this] {
        btnBlockType->StartSearch();
        lstBlockType->RefreshFrame(TSmallSearchType::ByEnum, true, FVMNotAcc->GetBlockTypeEnumBinding(), -9999997);
    });
    connect(btnWarning, &QToolButton::clicked, this, [this] {
        if (pppWarning->IsOpen()) {
            pppWarning->Close();
            return;
        }
        pppWarning->Open(btnWarning, QSize(400, 380), TAnchoredPopup::TPlacement::Above);
        frmWarning->RefreshFrame(TSmallSearchType::ByDescription, true, false, QStringLiteral("Notas predefinidas"));
    });
    connect(btnIsNotAcc, &QToolButton::clicked, this, &TFrameNotAccCRUD::btnIsNotAccClick);
    connect(chkEnd, &QCheckBox::toggled, this, &TFrameNotAccCRUD::chkEndChange);
    connect(btnSendNotify, &QToolButton::clicked, this, &TFrameNotAccCRUD::btnSendNotifyClick);
    // Enter in the text field takes the same path as the send button, with the same checks.
    connect(edDescription, &QLineEdit::returnPressed, this, &TFrameNotAccCRUD::btnSendNotifyClick);
    // The index is reduced to its row at once, and CompleteRow looks the note up again in the
    // model.
    connect(FDelegate, &TNotifyItemDelegate::RemoveClicked, this, [this](const QModelIndex& aIndex) { CompleteRow(aIndex.row()); });
    connect(FVMNotAcc, &TViewModelNotAccCRUD::ChoicesChanged, this, &TFrameNotAccCRUD::ShowChoices);
}

// Brings the controls to the host's mode. FHost is stored first because later reads, sends and
// titles depend on it.
void TFrameNotAccCRUD::InitFrame(const TNotesTabHost& aHost) {
    FHost = aHost;
    FIsLoaded = false;
    btnHelp->setVisible(aHost.ShowHelp);
    // The view model reports to this frame, and Update passes the report on to the host's
    // observer.
    FVMNotAcc->SetObserver(this);
    deStart->setDate(QDate::currentDate());
    ClearEnd();
    // Outside AccessAndComments the predefined notes and the block toggle are hidden and disabled,
    // so the user cannot reach the block dates, which appear through that toggle.
    const bool blocks = aHost.Mode == TNotesTabMode::AccessAndComments;
    btnWarning->setVisible(blocks);
    btnWarning->setEnabled(blocks);
    btnIsNotAcc->setVisible(blocks);
    btnIsNotAcc->setEnabled(blocks);
    rcDates->setVisible(false);
    ShowChoices();
}

void TFrameNotAccCRUD::ShowChoices() {
    btnEntityAction->btnObjctId->setText(FVMNotAcc->EntityActionText());
    btnBlockType->btnObjctId->setText(FVMNotAcc->BlockTypeText());
}

void TFrameNotAccCRUD::SetTitle(const QString& aCount) {
    // The callback is optional; a host without a title simply gets no count.
    if (FHost.SetTitle) FHost.SetTitle(aCount);
}

// Counts overlapping operations instead of keeping a flag. With two reads running FBusy is 2; the
// first to end leaves 1 and the list stays hidden, the second brings 0 and shows it. Each
// Busy(true) therefore needs exactly one Busy(false), on failure as well.
void TFrameNotAccCRUD::Busy(bool aBusy) {
    FBusy += aBusy ? 1 : -1;
    const bool busy = FBusy > 0;
    lstNotify->setVisible(!busy);
    if (busy) StartCursor();
    else StopCursor();
    // With nobody to show, nothing can be written.
    setEnabled(!busy && FVMNotAcc->HasEntity());
    UpdateEffects(this);
}

// The entity is set before anything else, since the reads and the write checks take it from the
// view model. Without aCallLoadList just the count for the title is fetched.
void TFrameNotAccCRUD::RefreshFrame(const TNotesEntity& aEntity, bool aCallLoadList) {
    FVMNotAcc->SetEntityAndList(aEntity);
    ShowChoices();
    if (aCallLoadList) LoadAccNotListByState(chkShowCompleted->isChecked());
    else CountAccNotListByState(chkShowCompleted->isChecked());
}

void TFrameNotAccCRUD::LoadAccNotListByState(bool aWithCompleted) { ReadNotes(aWithCompleted, true, false); }

void TFrameNotAccCRUD::CountAccNotListByState(bool aWithCompleted) { ReadNotes(aWithCompleted, false, false); }

// The list (aLoad) or only its count; either way the caption's count (given
// even when 0 after a send).
void TFrameNotAccCRUD::ReadNotes(bool aWithCompleted, bool aLoad, bool aAfterSend) {
    // Set when the read starts, not when it ends. A count sets it to false, so IsLoaded tells
    // whether the latest read asked for rows.
    FIsLoaded = aLoad;
    StartLoadingData();
    Busy(true);
    // The answer may come after the tab is closed. QPointer becomes null when the frame is
    // deleted, and the callbacks then do nothing.
    QPointer<TFrameNotAccCRUD> self(this);
    auto finish = [self] {
        if (!self) return;
        self->StopLoadingData();
        self->Busy(false);
    };
    auto done = [self, finish, aAfterSend](int aCount) {
        if (!self) return;
        self->SetTitle(TViewModelNotAccCRUD::TitleText(aCount, aAfterSend));
        finish();
    };
    auto failed = [self, finish](const QString& aText) {
        if (!self) return;
        // The busy state ends before the error is shown, so the frame is no longer held by the
        // failed read while the message is up.
        finish();
        self->ShowBaseErrorMessage(aText);
    };
    if (aLoad) FVMNotAcc->LoadAccNotList(aWithCompleted, FHost.Mode, done, failed);
    else FVMNotAcc->CountAccNot(aWithCompleted, FHost.Mode, done, failed);
}

// The minimum date shows as blank. Whether the field can be edited follows the check box, which
// this method leaves as it is.
void TFrameNotAccCRUD::ClearEnd() {
    deEnd->setDate(kNotAccNoDate);
    deEnd->setEnabled(chkEnd->isChecked());
}

// FImageIndex and Fblocked change together, and the send requires both to say blocked. The date
// row follows Fblocked.
void TFrameNotAccCRUD::btnIsNotAccClick() {
    if (FImageIndex == ImageIndexNoBlocked) {
        FImageIndex = ImageIndexBlocked;
        Fblocked = true;
        btnIsNotAcc->setText(QStringLiteral("⊘"));
        btnIsNotAcc->setStyleSheet(QStringLiteral("color: #C62828; font-weight: bold;"));
    } else {
        FImageIndex = ImageIndexNoBlocked;
        Fblocked = false;
        btnIsNotAcc->setText(QStringLiteral("○"));
        btnIsNotAcc->setStyleSheet(QString());
    }
    rcDates->setVisible(Fblocked);
    // Each switch blanks the end date. If the end box is still checked, the field stays editable
    // but blank, and a send treats it as no end until a day is picked.
    ClearEnd();
}

void TFrameNotAccCRUD::chkEndChange() {
    if (chkEnd->isChecked()) {
        // Proposes an end one calendar month after the start. Qt clips to the month's last day: a
        // start of 31-01-2025 gives 28-02-2025. Later changes to the start do not move the end.
        deEnd->setDate(deStart->date().addMonths(1));
        deEnd->setEnabled(true);
    } else {
        ClearEnd();
    }
}

// Checks the right to write first and the text second; a refusal is shown as information and
// nothing is sent. The note is then gathered from the controls and the view model's choices.
void TFrameNotAccCRUD::btnSendNotifyClick() {
    const TNotesEntity& entity = FVMNotAcc->Entity();
    if (const QString refusal = TViewModelNotAccCRUD::WriteRefusal(entity, FHost.EditPermission); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (const QString refusal = TViewModelNotAccCRUD::TextRefusal(edDescription->text()); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    TViewModelNotAccCRUD::TNoteToSend note;
    note.Description = edDescription->text();
    note.EntityActionId = FVMNotAcc->GetEntityActionId();
    note.WarningId = FVMNotAcc->GetWarningId();
    note.Blocked = Fblocked && FImageIndex == ImageIndexBlocked;
    note.BlockType = FVMNotAcc->GetBlockTypeEnumBinding();
    note.Start = TDateTime::FromDate(deStart->date());
    // An end counts only if the box is checked and the date lies after the minimum. Checked with
    // 15-03-2025 sends that day; checked but blank, or unchecked, sends an empty TDateTime.
    note.End = chkEnd->isChecked() && deEnd->date() > kNotAccNoDate ? TDateTime::FromDate(deEnd->date()) : TDateTime();
    note.UserXId = TSysConnection::GetInstance().UserXId();
    // The mode, the block flag and the block type together decide which kind of send the view
    // model carries out.
    const auto kind = TViewModelNotAccCRUD::KindToSend(FHost.Mode, note.Blocked, note.BlockType);
    // The kind and note are captured by value, so the send works on the state at the click. The
    // text is cleared in the success step alone: after an error it is still there for another try.
    Write([this, kind, note](TViewModelNotAccCRUD::TDone aDone, TViewModelNotAccCRUD::TFailed aFailed) {
        FVMNotAcc->Send(kind, note, std::move(aDone), std::move(aFailed));
    },
          [this] {
              edDescription->clear();
              ReadNotes(chkShowCompleted->isChecked(), true, true);
          });
}

// Public, so it repeats the checks instead of relying on the delegate: the right to write, a row
// that exists and a note still open.
void TFrameNotAccCRUD::CompleteRow(int aRow) {
    if (const QString refusal = TViewModelNotAccCRUD::WriteRefusal(FVMNotAcc->Entity(), FHost.EditPermission); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    const TNotifyDecor* row = FVMNotAcc->pbsNotifyList()->At(aRow);
    if (!row || row->Canceled()) return;
    FSelectedItem = row->Id();
    lstNotify->setCurrentIndex(FVMNotAcc->pbsNotifyList()->index(aRow, 0));
    QPointer<TFrameNotAccCRUD> self(this);
    // The answer comes later, and a reload could meanwhile move the rows. The question therefore
    // keeps the note's id, not its row number or pointer.
    const qint64 id = FSelectedItem;
    TFrameMyDialog* d = ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Concluír nota?"),
                                     QStringLiteral("Pretende marcar a nota como concluída?"), QStringLiteral("Sim, concluír nota"),
                                     QStringLiteral("Não, voltar ao formulário"),
                                     [self, id] {
                                         if (self) self->DeleteNotAcc(id);
                                     },
                                     {}, 160);
    if (d) d->setObjectName(QStringLiteral("frmCompleteNotAcc"));
}

// Completes the note through SetRead, then reloads with the current filter so the list reflects
// the change.
void TFrameNotAccCRUD::DeleteNotAcc(qint64 aId) {
    Write([this, aId](TViewModelNotAccCRUD::TDone aDone, TViewModelNotAccCRUD::TFailed aFailed) {
        FVMNotAcc->SetRead(aId, std::move(aDone), std::move(aFailed));
    },
          [this] { LoadAccNotListByState(chkShowCompleted->isChecked()); });
}

// A send or a completion: busy meanwhile; a refusal or an error in the error
// popup (the list as it was); on success aThen.
void TFrameNotAccCRUD::Write(const std::function<void(TViewModelNotAccCRUD::TDone, TViewModelNotAccCRUD::TFailed)>& aStart,
                             std::function<void()> aThen) {
    Busy(true);
    QPointer<TFrameNotAccCRUD> self(this);
    // The first callback brings the outcome with a message, the second a failure text. Either one
    // must come exactly once, or the busy counter stays raised.
    aStart(
        [self, aThen](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            // Lowered before aThen, because aThen starts a read that raises the counter for
            // itself.
            self->Busy(false);
            if (!aSuccess) {
                // A refusal without a usable message, blank or only spaces, gets a general text so
                // the popup is not empty.
                self->ShowBaseErrorMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
                return;
            }
            aThen();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->Busy(false);
            self->ShowBaseErrorMessage(aText);
        });
}

// Receives the choice from all three search lists. A predefined note arrives as an object, the
// contact kind and block type as an enum entry told apart by EnumName; anything else is ignored.
void TFrameNotAccCRUD::SearchObject(TSearchedObject& aObject) {
    if (const auto* warning = dynamic_cast<const TWarning*>(aObject.Object)) {
        FVMNotAcc->SetWarning(warning);
        // Replaces whatever was typed. The user can still edit the text, while the warning's id is
        // read from the view model at the send.
        edDescription->setText(warning->Description());
        pppWarning->Close();
        return;
    }
    if (!aObject.Entry) return;
    if (aObject.Entry->EnumName() == QLatin1String("TEntityAction")) {
        FVMNotAcc->SetEntityActionId(aObject.Entry);
        btnEntityAction->EndSearch();
    } else if (aObject.Entry->EnumName() == QLatin1String("TBlockTypeCRUD")) {
        FVMNotAcc->SetBlockTypeEnumBinding(aObject.Entry);
        btnBlockType->EndSearch();
    }
}

// Closes the predefined notes popup and leaves the text and the earlier choices as they were.
void TFrameNotAccCRUD::CancelSearchObject() { pppWarning->Close(); }

void TFrameNotAccCRUD::Update(TStateObj aStateObj) {
    if (FHost.Observer) FHost.Observer->Update(aStateObj);
}
