/*
 * Lists the exceptions of a schedule on a tab of the editor and lets the user add, remove and
 * consult them. The editor's view model holds the data and does the loads and writes; the methods
 * here collect input, start a call and carry on in its callback. Adding goes from the menu to a
 * preset page in a layer, then through the confirm button to Written, which keeps a refusal on the
 * page or reloads the list and closes the layer. After a successful write and its reload the
 * editor's exception-changed flag is set. List rows keep the order of the view model's exceptions,
 * and removal relies on that match.
 */
#include "Frame.SchClasExceptions.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DaiClaDecor.h"
#include "Frame.MyDialog.h"
#include "Frame.SchClasCRUDV2.h"
#include "SchClasDecor.h"
#include "SchClasPicker.h"
#include "Sys.VarPermissions.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"
#include "ViewModel.SchClasCRUDV2.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The right checked before a cancellation, a change or a removal starts. Reading the list and
// consulting annulled bookings do not ask for it.
constexpr quint16 kSchExcEditRight = 651;
const QString kSchExcNoRight = QStringLiteral("Utilizador sem permissões para esta operação.");

// Makes an empty red label for the refusal messages of one page. Plain text keeps any markup in a
// message from being interpreted, and word wrap lets a long one fit the width of the layer.
QLabel* SchExcError(QWidget* aParent, const char* aName) {
    auto* l = new QLabel(aParent);
    l->setObjectName(QString::fromLatin1(aName));
    l->setStyleSheet(QStringLiteral("color: #C70039;"));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

// Builds the tab, the add menu and two popups. The menu is a child of this tab, while both popups
// take the editor as host, since they are meant to lie over the whole editor and not just this
// page.
TFrameSchClasExceptions::TFrameSchClasExceptions(QWidget* aParent, TFrameSchClasCRUDV2* aEditor) : QWidget(aParent), FEditor(aEditor) {
    setObjectName(QStringLiteral("tabExceptions"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 12, 24, 12);
    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("lblExceptionHeader"));
    header->setWordWrap(true);
    header->setTextFormat(Qt::RichText);
    header->setText(QStringLiteral("<span> </span><br>Deve utilizar as exceções caso pretenda, <b>pontualmente</b>, cancelar uma aula, alterar a hora ou "
                                   "substituir um professor para determinado dia.<br><span> </span><br> Nesse dia será aplicada a exceção mas na "
                                   "semana seguinte volta à configuração habitual."));
    v->addWidget(header);
    auto* title = new QLabel(QStringLiteral("Lista de exceções"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    v->addWidget(title);
    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("lbException"));
    v->addWidget(FList, 1);
    auto* buttons = new QHBoxLayout();
    auto* add = new QPushButton(QStringLiteral("Adicionar Exceção"), this);
    add->setObjectName(QStringLiteral("btnAddException"));
    auto* remove = new QPushButton(QStringLiteral("Remover exceção"), this);
    remove->setObjectName(QStringLiteral("btnRemoveException"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    v->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &TFrameSchClasExceptions::btnAddExceptionClick);
    connect(remove, &QPushButton::clicked, this, &TFrameSchClasExceptions::btnRemoveExceptionClick);

    // The menu under "Adicionar Exceção".
    FMenu = new QFrame(this);
    FMenu->setObjectName(QStringLiteral("pppExceptionMenu"));
    FMenu->setFrameShape(QFrame::StyledPanel);
    FMenu->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(FMenu);
    auto* change = new QPushButton(QStringLiteral("   Alterar Aula"), FMenu);
    change->setObjectName(QStringLiteral("lbiSubstitutionException"));
    change->setFlat(true);
    auto* cancel = new QPushButton(QStringLiteral("   Cancelar Aula"), FMenu);
    cancel->setObjectName(QStringLiteral("lbiCancelException"));
    cancel->setFlat(true);
    cancel->setStyleSheet(QStringLiteral("color: #C70039; text-align: left;"));
    change->setStyleSheet(QStringLiteral("text-align: left;"));
    menu->addWidget(change);
    menu->addWidget(cancel);
    // The menu belongs to no layout of the tab, so its size is set by hand here and its position
    // on each opening. btnAddExceptionClick uses this height to place it.
    FMenu->resize(200, 90);
    FMenu->hide();
    connect(change, &QPushButton::clicked, this, &TFrameSchClasExceptions::lbiSubstitutionExceptionClick);
    connect(cancel, &QPushButton::clicked, this, &TFrameSchClasExceptions::lbiCancelExceptionClick);

    // The layer over the editor where an exception is made.
    FLayer = new TOverlayPopup(aEditor, QSize(520, 380), true);
    FLayer->setObjectName(QStringLiteral("gplExceptionBck"));
    auto* lv = new QVBoxLayout(FLayer->Body());
    auto* lh = new QHBoxLayout();
    FLayerTitle = new QLabel(FLayer->Body());
    FLayerTitle->setObjectName(QStringLiteral("lblExceptionTitle"));
    FLayerTitle->setFont(f);
    lh->addWidget(FLayerTitle, 1);
    auto* close = new QPushButton(QStringLiteral("✕"), FLayer->Body());
    close->setObjectName(QStringLiteral("btnCancelException"));
    close->setFlat(true);
    lh->addWidget(close);
    lv->addLayout(lh);
    FPages = new QStackedWidget(FLayer->Body());
    FPages->setObjectName(QStringLiteral("tbException"));
    auto* cancelPage = new QWidget(FPages);
    cancelPage->setObjectName(QStringLiteral("tabCancelClass"));
    auto* cv = new QVBoxLayout(cancelPage);
    cv->addWidget(new QLabel(QStringLiteral("Data"), cancelPage));
    FCancelDate = new TDateEdit(cancelPage);
    FCancelDate->setObjectName(QStringLiteral("dteDaiClaCancel"));
    FCancelDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    FCancelDate->setCalendarPopup(true);
    cv->addWidget(FCancelDate);
    FForce = new QCheckBox(QStringLiteral("Anular inscrições para esta data, e enviar notificação a avisar o Cliente"), cancelPage);
    FForce->setObjectName(QStringLiteral("chkForceCancelTickets"));
    cv->addWidget(FForce);
    FCancelError = SchExcError(cancelPage, "lblErrorCancel");
    cv->addWidget(FCancelError);
    cv->addStretch(1);
    auto* changePage = new QWidget(FPages);
    changePage->setObjectName(QStringLiteral("tabChangeClass"));
    auto* sv = new QVBoxLayout(changePage);
    sv->addWidget(new QLabel(QStringLiteral("Data"), changePage));
    FChangeDate = new TDateEdit(changePage);
    FChangeDate->setObjectName(QStringLiteral("dteDaiClaSubstitution"));
    FChangeDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    FChangeDate->setCalendarPopup(true);
    sv->addWidget(FChangeDate);
    auto* times = new QHBoxLayout();
    times->addWidget(new QLabel(QStringLiteral("Início"), changePage));
    FChangeStart = new TTimeEdit(changePage);
    FChangeStart->setObjectName(QStringLiteral("tmeSubstitutionStart"));
    FChangeStart->setDisplayFormat(QStringLiteral("HH:mm"));
    times->addWidget(FChangeStart);
    times->addWidget(new QLabel(QStringLiteral("Fim"), changePage));
    FChangeEnd = new TTimeEdit(changePage);
    FChangeEnd->setObjectName(QStringLiteral("tmeSubstitutionEnd"));
    FChangeEnd->setDisplayFormat(QStringLiteral("HH:mm"));
    times->addWidget(FChangeEnd);
    sv->addLayout(times);
    sv->addWidget(new QLabel(QStringLiteral("Professor"), changePage));
    TSchClasPickerSetup setup;
    setup.ClassName = QStringLiteral("TTrainerView");
    setup.Column = QStringLiteral("Name");
    setup.Kind = TSmallSearchType::ByMethod;
    FTrainer = new TSchClasPicker(changePage, QStringLiteral("ffrmSmallSearchTrainerSubstitution"), setup);
    sv->addWidget(FTrainer);
    FChangeError = SchExcError(changePage, "lblErrorSubstitution");
    sv->addWidget(FChangeError);
    sv->addStretch(1);
    // The order of these two calls fixes the page numbers: 0 is the cancellation, 1 the change.
    // OpenLayer picks its title by that number and btnConfirmExceptionClick picks the write to
    // run, so a page added or moved here must be matched in both.
    FPages->addWidget(cancelPage);
    FPages->addWidget(changePage);
    lv->addWidget(FPages, 1);
    auto* confirm = new TColorButton(FLayer->Body());
    confirm->setObjectName(QStringLiteral("btnConfirmException"));
    confirm->setText(QStringLiteral("Confirmar"));
    confirm->setFixedSize(160, 40);
    confirm->SetColors(QColor(0x00, 0x7A, 0xFF), QColor(), QColor(Qt::white));
    lv->addWidget(confirm, 0, Qt::AlignRight);
    connect(confirm, &QAbstractButton::clicked, this, &TFrameSchClasExceptions::btnConfirmExceptionClick);
    connect(close, &QPushButton::clicked, this, &TFrameSchClasExceptions::btnCancelExceptionClick);
    // The schedule is read when the picker opens, not when it is built, because this constructor
    // may run before one is loaded. The null check covers that case with a fixed fallback id.
    FTrainer->OpenRequested = [this] {
        const TSchClasDecor* d = FEditor->ViewModel()->SchClasDecor();
        FTrainer->Open(d ? d->TrainerId() : -9999997, -9999997);
    };
    // The chosen trainer's id goes to the view model, where the confirm button reads it back; the
    // picker's text is only what the user sees. Both must be set together or the name shown and
    // the id saved would differ. An object of another type, or none, leaves the previous choice as
    // it was.
    FTrainer->Picked = [this](TSearchedObject& aObject) {
        auto* trainer = dynamic_cast<TTrainerView*>(aObject.Object);
        if (!trainer) return;
        FEditor->ViewModel()->SetTrainerSubstitution(trainer->Id(), trainer->Name());
        FTrainer->SetText(trainer->Name());
    };

    // The bookings a cancellation annulled.
    FAnnulled = new TOverlayPopup(aEditor, QSize(460, 400), true);
    FAnnulled->setObjectName(QStringLiteral("pppDaiClaP"));
    auto* av = new QVBoxLayout(FAnnulled->Body());
    auto* ah = new QHBoxLayout();
    auto* atitle = new QLabel(QStringLiteral("Marcações anuladas"), FAnnulled->Body());
    atitle->setFont(f);
    ah->addWidget(atitle, 1);
    auto* aclose = new QPushButton(QStringLiteral("✕"), FAnnulled->Body());
    aclose->setObjectName(QStringLiteral("btnCloseDaiClaP"));
    aclose->setFlat(true);
    ah->addWidget(aclose);
    av->addLayout(ah);
    FAnnulledList = new QListWidget(FAnnulled->Body());
    FAnnulledList->setObjectName(QStringLiteral("lbDaiClaP"));
    av->addWidget(FAnnulledList, 1);
    connect(aclose, &QPushButton::clicked, FAnnulled, &TOverlayPopup::Close);
}

// Loads the exceptions and refills the list in the callback, so the rows are not yet renewed when
// this returns. Fill runs even when the load reports an error, and aDone, which may be empty, is
// called after it with the error text.
void TFrameSchClasExceptions::Reload(std::function<void(const QString&)> aDone) {
    FEditor->ViewModel()->LoadDaiClaException([this, aDone](const QString& aError) {
        Fill();
        if (aDone) aDone(aError);
    });
}

// Rebuilds all rows from the view model's list, in the same order. Row n must stay exception n:
// btnRemoveExceptionClick passes the current row to the view model to get the id, so sorting or
// filtering only the widget would remove the wrong exception.
void TFrameSchClasExceptions::Fill() {
    FList->clear();
    const QList<TDaiClaDecor*>& rows = FEditor->ViewModel()->DaiClaDecorList();
    for (int row = 0; row < rows.size(); ++row) {
        const TDaiClaDecor* d = rows.at(row);
        auto* item = new QListWidgetItem(FList);
        // The id also travels with the item, so that OnConsultItemClick can read it without going
        // back to the view model's list.
        item->setData(Qt::UserRole, d->DaiClaId());
        item->setCheckState(d->Canceled() ? Qt::Checked : Qt::Unchecked);
        // The check mark only shows whether the date is cancelled. Without removing this flag a
        // click could toggle it, and the mark would no longer agree with the data.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        auto* line = new QWidget(FList);
        auto* h = new QHBoxLayout(line);
        // The wide left margin keeps the texts clear of the check mark, which the item draws at
        // its left edge under this widget.
        h->setContentsMargins(28, 2, 6, 2);
        auto* texts = new QVBoxLayout();
        auto* date = new QLabel(d->ClassDate(), line);
        date->setObjectName(QStringLiteral("lblClassDate"));
        auto* detail = new QLabel(d->ExceptionDescriptionV2(), line);
        detail->setObjectName(QStringLiteral("lblException"));
        detail->setTextFormat(Qt::PlainText);
        detail->setStyleSheet(QStringLiteral("color: #8B8B8B;"));
        texts->addWidget(date);
        texts->addWidget(detail);
        h->addLayout(texts, 1);
        // Only a cancelled date has bookings to consult.
        auto* consult = new QPushButton(QStringLiteral("Marcações anuladas"), line);
        consult->setObjectName(QStringLiteral("rcownerstyle"));
        consult->setVisible(d->Canceled());
        consult->setEnabled(d->Canceled());
        h->addWidget(consult);
        // Capturing the row number is enough because Fill discards every line and its button
        // before it numbers the rows again.
        connect(consult, &QPushButton::clicked, this, [this, row] { OnConsultItemClick(row); });
        item->setSizeHint(QSize(0, 48));
        FList->setItemWidget(item, line);
    }
}

// Hides the menu and the popup of annulled bookings. The layer where an exception is being entered
// is not touched.
void TFrameSchClasExceptions::AutoHide() {
    FMenu->hide();
    FAnnulled->Close();
}

// The button works as a toggle: a second click while the menu is visible just hides it.
void TFrameSchClasExceptions::btnAddExceptionClick() {
    if (FMenu->isVisible()) {
        FMenu->hide();
        return;
    }
    auto* add = findChild<QPushButton*>(QStringLiteral("btnAddException"));
    // Places the menu directly above the button, their left edges aligned. With a menu 90 high and
    // the button's top at y 400 in this tab, the menu starts at y 310 and ends where the button
    // begins. It is worked out on each opening because the button moves when the tab is resized.
    FMenu->move(add->mapTo(this, QPoint(0, -FMenu->height())));
    PopupRule::Follow(FMenu, add);
    FMenu->raise();
    FMenu->show();
}

// aPage is the index in the page stack, 0 for a cancellation and any other value for a change as
// far as the title goes. Callers fill in the page's fields first, so the layer never opens with
// the values of an earlier entry.
void TFrameSchClasExceptions::OpenLayer(int aPage) {
    FPages->setCurrentIndex(aPage);
    FLayerTitle->setText(aPage == 0 ? QStringLiteral("Cancelar aula") : QStringLiteral("Alterar Aula"));
    FLayer->Open();
    FLayer->raise();
}

void TFrameSchClasExceptions::lbiCancelExceptionClick() {
    FMenu->hide();
    if (!TSysVarPermissions::HasRolesUIPermission(kSchExcEditRight)) {
        FEditor->ShowBaseInfoMessage(kSchExcNoRight);
        return;
    }
    // The page widgets live as long as the tab, so date, check box and error text are reset here;
    // otherwise the last attempt's values would still be there.
    FCancelDate->setDate(TDateTime::Today().Date());
    FForce->setChecked(false);
    FCancelError->clear();
    OpenLayer(0);
}

// Starts the change page from the schedule's own times and trainer, so the user edits only what
// differs that day. If the class runs 18:00 to 19:00 and only the trainer changes, the confirm
// still sends 18:00 and 19:00. With no schedule loaded both times start at 00:00.
void TFrameSchClasExceptions::lbiSubstitutionExceptionClick() {
    FMenu->hide();
    if (!TSysVarPermissions::HasRolesUIPermission(kSchExcEditRight)) {
        FEditor->ShowBaseInfoMessage(kSchExcNoRight);
        return;
    }
    FChangeDate->setDate(TDateTime::Today().Date());
    const TSchClasDecor* d = FEditor->ViewModel()->SchClasDecor();
    FChangeStart->setTime(d ? d->ClassStart() : QTime(0, 0));
    FChangeEnd->setTime(d ? d->ClassEnd() : QTime(0, 0));
    // The view model's substitution is set on every opening, which drops a trainer picked in an
    // earlier entry. Confirming without using the picker therefore sends the schedule's trainer,
    // or kNoTrainer when its id is 0 or less. The picker's text is read back from the view model,
    // so this has to come first.
    if (d && d->TrainerId() > 0) FEditor->ViewModel()->SetTrainerSubstitution(d->TrainerId(), d->TrainerName());
    else FEditor->ViewModel()->SetTrainerSubstitution(TViewModelSchClasCRUDV2::kNoTrainer, QString());
    FTrainer->SetText(FEditor->ViewModel()->TrainerSubstitutionName());
    FChangeError->clear();
    OpenLayer(1);
}

// Runs the write that belongs to the page on show; both end in Written. The wait cursor started
// here is stopped there, so a new branch must also report through the same callback or the cursor
// would stay on.
void TFrameSchClasExceptions::btnConfirmExceptionClick() {
    TViewModelSchClasCRUDV2* vm = FEditor->ViewModel();
    auto done = [this](bool aSuccess, const QString& aMessage) { Written(aSuccess, aMessage); };
    FEditor->StartCursor();
    // The check box is passed inverted: ticked, to annul the bookings and notify, gives false, and
    // unticked gives true.
    if (FPages->currentIndex() == 0)
        vm->CancelDailyClass(FCancelDate->date(), !FForce->isChecked(), done);
    else
        vm->AddDailyClassException(vm->GetTrainerSubstitutionId(), FChangeDate->date(), FChangeStart->time(), FChangeEnd->time(), done);
}

// Common end of both kinds of write. On success the layer stays open until the list has been
// reloaded, so it closes onto the new rows.
void TFrameSchClasExceptions::Written(bool aSuccess, const QString& aMessage) {
    FEditor->StopCursor();
    if (!aSuccess) {
        // A refusal stays in the layer for a correction.
        FCancelError->setText(aMessage);
        // The message goes to both labels, which saves asking which page is current, as the stack
        // shows one page at a time. Each label is cleared when its own page is next opened.
        FChangeError->setText(aMessage);
        return;
    }
    Reload([this](const QString& aError) {
        if (!aError.isEmpty()) FEditor->ShowBaseErrorMessage(aError);
        // Set even if the reload failed, because the write itself went through and the editor must
        // know that the stored exceptions changed.
        FEditor->SetExceptionChanged(true);
        FLayer->Close();
    });
}

void TFrameSchClasExceptions::btnCancelExceptionClick() { FLayer->Close(); }

// Checks the right, then returns without a message if the list is empty, and asks for confirmation
// before anything is removed. The work is done in the answer's callback, so this method returns
// before the removal.
void TFrameSchClasExceptions::btnRemoveExceptionClick() {
    if (!TSysVarPermissions::HasRolesUIPermission(kSchExcEditRight)) {
        FEditor->ShowBaseInfoMessage(kSchExcNoRight);
        return;
    }
    if (FList->count() == 0) return;
    FEditor->ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Eliminar o exceção?"), QStringLiteral("Quer mesmo eliminar a exceção?"),
                          QStringLiteral("Sim, eliminar exceção"), QStringLiteral("Não, voltar ao formulário"),
                          [this] {
                              // Read when the user confirms, not when the question opens. With no
                              // current row it is -1 and nothing is removed; an id of -1 from the
                              // view model ends the removal in the same way.
                              const int row = FList->currentRow();
                              if (row < 0) return;
                              const qint64 id = FEditor->ViewModel()->GetDaiClaId(row);
                              if (id == -1) return;
                              FEditor->StartCursor();
                              FEditor->ViewModel()->RemoveDailyClassException(id, [this](bool aSuccess, const QString& aMessage) {
                                  FEditor->StopCursor();
                                  if (!aSuccess) {
                                      // A failure without a message of its own gets a general
                                      // text, so the dialog is never blank.
                                      FEditor->ShowBaseInfoMessage(aMessage.isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
                                      return;
                                  }
                                  // The rows are refilled only after the removal succeeded, which
                                  // brings the list back in step with the view model before
                                  // another row can be removed by its index.
                                  Reload([this](const QString& aError) {
                                      if (!aError.isEmpty()) FEditor->ShowBaseErrorMessage(aError);
                                      FEditor->SetExceptionChanged(true);
                                  });
                              });
                          },
                          {}, 160);
}

// Makes the row current, then loads the annulled bookings of that exception. Rows outside the list
// are ignored, since item() would return null for them and the next read would fail.
void TFrameSchClasExceptions::OnConsultItemClick(int aRow) {
    if (aRow < 0 || aRow >= FList->count()) return;
    FList->setCurrentRow(aRow);
    const qint64 id = FList->item(aRow)->data(Qt::UserRole).toLongLong();
    FEditor->StartCursor();
    FEditor->ViewModel()->LoadDaiClaPCanceled(id, [this](const QString& aError) {
        FEditor->StopCursor();
        if (!aError.isEmpty()) FEditor->ShowBaseErrorMessage(aError);
        // Emptied in the callback on each consultation, so the bookings of a previously consulted
        // date do not mix with these. Name and phone are copied into the item's text, one per
        // line, and no booking pointer is kept.
        FAnnulledList->clear();
        for (const TDaiClaPDecor* p : FEditor->ViewModel()->DaiClaPDecorList()) {
            auto* item = new QListWidgetItem(p->MemberName() + QStringLiteral("\n") + p->MemberPhone(), FAnnulledList);
            item->setSizeHint(QSize(0, 48));
        }
        FAnnulled->Open();
        FAnnulled->raise();
    });
}
