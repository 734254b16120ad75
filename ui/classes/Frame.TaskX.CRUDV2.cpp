/*
 * Edits one task: its category, club, responsible person, linked entity, deadline, description and
 * notes. RefreshFrame takes a template for a new task or loads a stored one, and ShowTask puts it
 * on screen. Picks go from a TTaskXPicker to the view model, after which ApplyCategoryLayout and
 * ShowTexts redraw from it. Saving and changing the state run as tasks under the same name, so one
 * blocks the other. Windows outside the editor are reached through the callbacks in FHost, which
 * InitFrame stores.
 */
#include "Frame.TaskX.CRUDV2.h"

#include "Frame.DateBox.h"
#include "Record.RefusedSave.h"

#include "Sys.IdArgument.h"
#include "TaskXDecor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.TaskX.CRUDV2.h"

#include "DB.Client.TaskX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.BindSource.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarPermissions.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Ids given to HasRolesUIPermission. The deadline and the responsible person are guarded by
// disabling their controls; the other three are tested on the click and answered with the message
// below. The last one counts only for restricted categories.
constexpr quint16 kTaskXPermSave = 600;
constexpr quint16 kTaskXPermDeadline = 601;
constexpr quint16 kTaskXPermConvert = 602;
constexpr quint16 kTaskXPermResponsible = 603;
constexpr quint16 kTaskXPermRestrictedState = 604;
const QString kTaskXNoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
const QColor kTaskXDarkTitle(0x23, 0x2B, 0x31);

QLabel* TaskXCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The field becomes a child of the returned row, so callers can disable it through the row. The
// caption belongs to aParent and keeps its own state.
QWidget* TaskXRow(QWidget* aParent, const char* aName, const QString& aCaption, QWidget* aField, QGridLayout* aGrid, int aRow) {
    auto* row = new QWidget(aParent);
    row->setObjectName(QString::fromLatin1(aName));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(aField, 1);
    aField->setParent(row);
    aGrid->addWidget(TaskXCaption(aCaption, aParent), aRow, 0);
    aGrid->addWidget(row, aRow, 1);
    return row;
}

QPushButton* TaskXMenuItem(const QString& aText, const char* aName, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    // The fixed menu heights in ApplyCategoryLayout depend on this value.
    b->setFixedHeight(36);
    return b;
}

// A copy of a task's template the editor keeps while it builds the new task.
struct TTaskXLoaded {
    // The client is kept beside the task it fetched. As a plain local of the loading step it would
    // be destroyed when that step returns, before the view model receives both.
    std::shared_ptr<TDBClientTaskX> Client;
    TTaskX* Task = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- picker

TTaskXPicker::TTaskXPicker(QWidget* aParent, QWidget* aDropHost, const QString& aName, const QString& aClassName,
                           const QString& aDisplayField, const QString& aExtraText, qint64 aExtraId)
    : QWidget(aParent) {
    setObjectName(aName);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    FButton = new TColorButton(this);
    FButton->setObjectName(aName + QStringLiteral("Button"));
    FButton->SetColors(QColor(0xF0, 0xF1, 0xF3), QColor(0xD3, 0xD4, 0xD9), kTaskXDarkTitle);
    FButton->setFixedHeight(34);
    row->addWidget(FButton);
    // The same button opens and closes the list.
    connect(FButton, &QAbstractButton::clicked, this, [this] {
        if (IsOpen()) Close();
        else Open();
    });
    // The list is a child of aDropHost and not of the picker, so it is not clipped to the picker's
    // small area and can lie over the rows below.
    FDrop = new QFrame(aDropHost);
    FDrop->setObjectName(aName + QStringLiteral("Drop"));
    FDrop->setFrameShape(QFrame::Box);
    FDrop->setAutoFillBackground(true);
    auto* drop = new QVBoxLayout(FDrop);
    drop->setContentsMargins(0, 0, 0, 0);
    // Picks and cancellations come back to this object through SearchObject and
    // CancelSearchObject. The extra entry is switched on only when a text for it was given, as
    // with "Sem responsável" and id 0 for the responsible person.
    FLookup = new TFrameSmallSearchForPopup(FDrop, this, aDisplayField, false, QString(), false, !aExtraText.isEmpty(),
                                            aExtraText, aExtraId);
    FLookup->setObjectName(aName + QStringLiteral("OS"));
    FLookup->SetClassName(aClassName);
    drop->addWidget(FLookup);
    FDrop->hide();
}

void TTaskXPicker::SetText(const QString& aText) { FButton->setText(aText); }

QString TTaskXPicker::Text() const { return FButton->text(); }

void TTaskXPicker::Open() {
    QWidget* host = FDrop->parentWidget();
    // The list opens 2 pixels below the button, in the host's coordinates. Its height is the room
    // left less 8, held between 120 and 260: in a host 600 high, a list at y 300 gets 260, at y
    // 450 it gets 142, and at y 560 it gets 120.
    const QPoint below = FButton->mapTo(host, QPoint(0, FButton->height() + 2));
    const int height = qMin(260, qMax(120, host->height() - below.y() - 8));
    // The width is at least 200, which matters for the entity type picker, whose button is only 86
    // wide.
    FDrop->setGeometry(below.x(), below.y(), qMax(FButton->width(), 200), height);
    FDrop->show();
    FDrop->raise();
    // Load runs at every opening, so the list can follow what has changed in the task since the
    // last one.
    if (Load) Load(*FLookup);
}

void TTaskXPicker::Close() { FDrop->hide(); }

bool TTaskXPicker::IsOpen() const { return FDrop->isVisible(); }

void TTaskXPicker::SearchObject(TSearchedObject& aObject) {
    // Closed before the handler runs, so the list is out of the way when the handler redraws the
    // frame.
    Close();
    if (Picked) Picked(aObject);
}

void TTaskXPicker::CancelSearchObject() { Close(); }

// ---------------------------------------------------------------- editor

TFrameTaskXCRUDV2::TFrameTaskXCRUDV2(QWidget* aOwner)
    : TfrFrame(aOwner),
      lblTitle(new QLabel(QStringLiteral("TAREFA"), this)),
      rcHeaderColor(new QFrame(this)),
      btnClose(new QToolButton(this)),
      tbcDetail(new QTabWidget(this)),
      tbiDetail(new QWidget(this)),
      tbiNotes(new QWidget(this)),
      grdDetail(new QWidget(this)),
      gplEntityIdRB(new QWidget(this)),
      edtEntityIdRB(new QLineEdit(this)),
      sebSearchEntityRB(new QPushButton(QStringLiteral("Procurar"), this)),
      cebClearEntityRB(new QPushButton(QStringLiteral("Limpar"), this)),
      deDeadLine(new TDateEdit(this)),
      edtDescription(new QLineEdit(this)),
      lblEntityOw(new QLabel(this)),
      lbTaskItm(new QListWidget(this)),
      edtTaskItm(new QLineEdit(this)),
      btnAddTaskItm(new QPushButton(QStringLiteral("Adicionar"), this)),
      btnSave(new QPushButton(QStringLiteral("Guardar"), this)),
      btnMoreOptions(new QPushButton(QStringLiteral("..."), this)),
      pppMoreMenu(new QFrame(this)),
      lbiConvertToEvent(TaskXMenuItem(QStringLiteral("Converter para agendamento"), "lbiConvertToEvent", pppMoreMenu)),
      lbiExtraOption(TaskXMenuItem(QString(), "lbiExtraOption", pppMoreMenu)),
      lbiDone(TaskXMenuItem(QStringLiteral("Alterar estado"), "lbiDone", pppMoreMenu)),
      gplTaskXStatusChange(new QFrame(this)),
      btnConfirmChangeStatus(new QPushButton(QStringLiteral("Confirmar"), gplTaskXStatusChange)),
      btnCloseChangeStatus(new QPushButton(QStringLiteral("Fechar"), gplTaskXStatusChange)),
      FVMTaskXCRUD(nullptr),
      FBind(new TBindSource(this)),
      FTasks(new TTaskRunner(this)) {
    // Members are initialised in the order of their declaration, so pppMoreMenu and
    // gplTaskXStatusChange must be declared before the buttons that take them as parent. The view
    // model is still null here; InitFrame makes it, which is why the slots test for it.
    setObjectName(QStringLiteral("TFrameTaskXCRUDV2"));
    BuildLayout();
    WatchTasks(FTasks);
}

TFrameTaskXCRUDV2::~TFrameTaskXCRUDV2() {
    // Bind source and view model are deleted later, with the frame's other children. Detaching the
    // data object first means the order of those deletions does not matter to the bindings.
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
}

void TFrameTaskXCRUDV2::BuildLayout() {
    auto name = [](QObject* o, const char* n) { o->setObjectName(QString::fromLatin1(n)); };
    name(lblTitle, "lblTitle");
    name(rcHeaderColor, "rcHeaderColor");
    name(btnClose, "btnClose");
    name(tbcDetail, "tbcDetail");
    name(tbiDetail, "tbiDetail");
    name(tbiNotes, "tbiNotes");
    name(grdDetail, "grdDetail");
    name(gplEntityIdRB, "gplEntityIdRB");
    name(edtEntityIdRB, "edtEntityIdRB");
    name(sebSearchEntityRB, "sebSearchEntityRB");
    name(cebClearEntityRB, "cebClearEntityRB");
    name(deDeadLine, "deDeadLine");
    name(edtDescription, "edtDescription");
    name(lblEntityOw, "lblEntityOw");
    name(lbTaskItm, "lbTaskItm");
    name(edtTaskItm, "edtTaskItm");
    name(btnAddTaskItm, "btnAddTaskItm");
    name(btnSave, "btnSave");
    name(btnMoreOptions, "btnMoreOptions");
    name(pppMoreMenu, "pppMoreMenu");
    name(gplTaskXStatusChange, "gplTaskXStatusChange");
    name(btnConfirmChangeStatus, "btnConfirmChangeStatus");
    name(btnCloseChangeStatus, "btnCloseChangeStatus");

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The header takes the category's colour.
    rcHeaderColor->setAutoFillBackground(true);
    rcHeaderColor->setFixedHeight(48);
    auto* header = new QHBoxLayout(rcHeaderColor);
    header->setContentsMargins(16, 0, 8, 0);
    QFont title = lblTitle->font();
    title.setPixelSize(18);
    title.setBold(true);
    lblTitle->setFont(title);
    header->addWidget(lblTitle, 1);
    btnClose->setText(QStringLiteral("✕"));
    btnClose->setAutoRaise(true);
    header->addWidget(btnClose);
    rows->addWidget(rcHeaderColor);
    connect(btnClose, &QToolButton::clicked, this, [this] {
        if (FHost.Close) FHost.Close();
    });

    tbcDetail->addTab(tbiDetail, QStringLiteral("Detalhe"));
    tbcDetail->addTab(tbiNotes, QStringLiteral("Notas"));
    rows->addWidget(tbcDetail, 1);

    // Detail.
    auto* detail = new QVBoxLayout(tbiDetail);
    detail->setContentsMargins(16, 12, 16, 8);
    // The widgets were created as children of the frame itself; here they move to the page or
    // panel they belong to.
    grdDetail->setParent(tbiDetail);
    detail->addWidget(grdDetail);
    auto* grid = new QGridLayout(grdDetail);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);
    // The rows below take the pickers as their fields, so these must exist first. They in turn
    // need grdDetail as parent.
    BuildPickers();
    lytEventType = TaskXRow(grdDetail, "lytEventType", QStringLiteral("Categoria"), ffrmSmallSearchEventType, grid, 0);
    lytTaskStatus = TaskXRow(grdDetail, "lytTaskStatus", QStringLiteral("Estado"), ffrmSmallSearchTaskStatus, grid, 1);
    TaskXRow(grdDetail, "lytClub", QStringLiteral("Clube"), ffrmSmallSearchClub, grid, 2);
    lytEntityIdAT =
        TaskXRow(grdDetail, "lytEntityIdAT", QStringLiteral("Colaborador"), ffrmSmallSearchEntityIdAT, grid, 3);
    // Built without TaskXRow because the row holds four controls and ApplyCategoryLayout needs the
    // caption to enable or disable it.
    lblEntityRB = TaskXCaption(QStringLiteral("Entidade"), grdDetail);
    lblEntityRB->setObjectName(QStringLiteral("lblEntityRB"));
    grid->addWidget(lblEntityRB, 4, 0);
    gplEntityIdRB->setParent(grdDetail);
    auto* entity = new QHBoxLayout(gplEntityIdRB);
    entity->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchEntityType->setFixedWidth(86);
    entity->addWidget(ffrmSmallSearchEntityType);
    edtEntityIdRB->setPlaceholderText(QStringLiteral("Nome ou código"));
    entity->addWidget(edtEntityIdRB, 1);
    entity->addWidget(sebSearchEntityRB);
    entity->addWidget(cebClearEntityRB);
    grid->addWidget(gplEntityIdRB, 4, 1);
    deDeadLine->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deDeadLine->setCalendarPopup(true);
    grid->addWidget(TaskXCaption(QStringLiteral("Data (Prazo)"), grdDetail), 5, 0);
    grid->addWidget(deDeadLine, 5, 1);
    edtDescription->setMaxLength(255);
    grid->addWidget(TaskXCaption(QStringLiteral("Descrição"), grdDetail), 6, 0);
    grid->addWidget(edtDescription, 6, 1);
    // "Criado por: <name> @ <day and time>" takes a second line in the narrow panel rather than being cut.
    lblEntityOw->setWordWrap(true);
    detail->addWidget(lblEntityOw);
    detail->addStretch(1);

    // Notes.
    auto* notes = new QVBoxLayout(tbiNotes);
    notes->setContentsMargins(16, 12, 16, 8);
    notes->addWidget(lbTaskItm, 1);
    auto* add = new QHBoxLayout();
    edtTaskItm->setPlaceholderText(QStringLiteral("Escreva aqui a nota..."));
    edtTaskItm->setMaxLength(255);
    add->addWidget(edtTaskItm, 1);
    add->addWidget(btnAddTaskItm);
    notes->addLayout(add);

    auto* foot = new QHBoxLayout();
    foot->setContentsMargins(16, 8, 16, 12);
    foot->addWidget(btnMoreOptions);
    foot->addStretch(1);
    foot->addWidget(btnSave);
    rows->addLayout(foot);

    // The menu, over the frame under its button.
    pppMoreMenu->setFrameShape(QFrame::Box);
    pppMoreMenu->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(pppMoreMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->setSpacing(0);
    menu->addWidget(lbiConvertToEvent);
    menu->addWidget(lbiExtraOption);
    lbiDone->setStyleSheet(QStringLiteral("color: #C70039;"));
    menu->addWidget(lbiDone);
    // Menu and state panel belong to no layout of the frame; they are given a geometry each time
    // they are opened.
    pppMoreMenu->hide();

    // The change of state.
    gplTaskXStatusChange->setFrameShape(QFrame::Box);
    gplTaskXStatusChange->setAutoFillBackground(true);
    auto* change = new QVBoxLayout(gplTaskXStatusChange);
    change->setContentsMargins(16, 12, 16, 12);
    auto* changeHeader = new QHBoxLayout();
    changeHeader->addWidget(TaskXCaption(QStringLiteral("Alterar estado da tarefa"), gplTaskXStatusChange), 1);
    changeHeader->addWidget(btnCloseChangeStatus);
    change->addLayout(changeHeader);
    change->addWidget(TaskXCaption(QStringLiteral("Estado"), gplTaskXStatusChange));
    // Created with the frame as parent and moved into the panel here. Its list stays a child of
    // the frame, so it can reach beyond the panel's edge.
    ffrmTaskStatusChange->setParent(gplTaskXStatusChange);
    change->addWidget(ffrmTaskStatusChange);
    auto* warning = new QLabel(QStringLiteral("Atenção! Esta operação é irreversível!"), gplTaskXStatusChange);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setStyleSheet(QStringLiteral("color: #C70039;"));
    change->addWidget(warning);
    change->addStretch(1);
    change->addWidget(btnConfirmChangeStatus);
    gplTaskXStatusChange->hide();

    connect(btnSave, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::btnSaveClick);
    connect(btnMoreOptions, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::btnMoreOptionsClick);
    connect(lbiConvertToEvent, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::lbiConvertToEventClick);
    connect(lbiExtraOption, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::lbiExtraOptionClick);
    connect(lbiDone, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::lbiDoneClick);
    connect(btnConfirmChangeStatus, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::btnConfirmChangeStatusClick);
    connect(btnCloseChangeStatus, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::btnCloseChangeStatusClick);
    connect(btnAddTaskItm, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::btnAddTaskItmClick);
    connect(sebSearchEntityRB, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::sebSearchEntityRBClick);
    connect(cebClearEntityRB, &QPushButton::clicked, this, &TFrameTaskXCRUDV2::cebClearEntityRBClick);
    // Enter in the edit does the same as the search button.
    connect(edtEntityIdRB, &QLineEdit::returnPressed, this, &TFrameTaskXCRUDV2::sebSearchEntityRBClick);
    // QLineEdit has no signal for a click, so eventFilter watches for the mouse release that opens
    // the linked person.
    edtEntityIdRB->installEventFilter(this);
    // dateChanged is also emitted by setDate, so code that fills the date must block signals, as
    // ShowTask does.
    connect(deDeadLine, &QDateEdit::dateChanged, this, [this] { Update(TStateObj::Modified); });
}

// Each picker gets a Load step, run when its list opens, and a Picked step that passes the choice
// to the view model. Pickers exist before InitFrame has made the view model, so the steps that use
// it test it first.
void TFrameTaskXCRUDV2::BuildPickers() {
    ffrmSmallSearchEventType = new TTaskXPicker(grdDetail, this, QStringLiteral("ffrmSmallSearchEventType"),
                                                QStringLiteral("TEventTpForEdit"), QStringLiteral("Title"));
    ffrmSmallSearchTaskStatus = new TTaskXPicker(grdDetail, this, QStringLiteral("ffrmSmallSearchTaskStatus"),
                                                 QStringLiteral("TTaskXStatus"), QStringLiteral("Description"));
    ffrmSmallSearchClub =
        new TTaskXPicker(grdDetail, this, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"), QStringLiteral("Name"));
    ffrmSmallSearchEntityIdAT = new TTaskXPicker(grdDetail, this, QStringLiteral("ffrmSmallSearchEntityIdAT"),
                                                 QStringLiteral("TEntityViewCalendar"), QStringLiteral("Name"),
                                                 QStringLiteral("Sem responsável"), 0);
    ffrmSmallSearchEntityType = new TTaskXPicker(grdDetail, this, QStringLiteral("ffrmSmallSearchEntityType"),
                                                 QStringLiteral("TEntityTypeForCalendar"), QStringLiteral("Description"));
    ffrmTaskStatusChange = new TTaskXPicker(this, this, QStringLiteral("ffrmTaskStatusChange"),
                                            QStringLiteral("TTaskXStatusForMassiveChange"), QStringLiteral("Description"));

    ffrmSmallSearchEventType->Load = [this](TFrameSmallSearchForPopup& aLookup) {
        // A locked entity of a kind other than 0, which stands for members, gets a different list
        // of categories. The class is set at every opening because the same editor shows locked
        // and unlocked tasks in turn.
        const bool lockedProspect = FVMTaskXCRUD && FVMTaskXCRUD->LockEntityRB() && FVMTaskXCRUD->EntityRBType() != 0;
        aLookup.SetClassName(lockedProspect ? QStringLiteral("TEventTpForEditForProspec") : QStringLiteral("TEventTpForEdit"));
        aLookup.RefreshFrame(TSmallSearchType::ByMethod, true, -9999997, -9999997);
    };
    ffrmSmallSearchEventType->Picked = [this](TSearchedObject& aObject) {
        const auto* tp = dynamic_cast<const TEventTp*>(aObject.Object);
        if (!tp || !FVMTaskXCRUD) return;
        // A type without a category counts as category 0.
        FVMTaskXCRUD->SetEventTp(tp->Id(), tp->Title(), tp->EventColor(), tp->EventCategoryId().ValueOr(0));
        // The layout goes first: it may force the entity type filter, and ShowTexts then shows the
        // filter's new text.
        ApplyCategoryLayout(FVMTaskXCRUD->Category());
        ShowTexts();
    };
    ffrmSmallSearchTaskStatus->Load = [](TFrameSmallSearchForPopup& aLookup) {
        aLookup.RefreshFrame(TSmallSearchType::ByEnum, true, -9999997, -9999997);
    };
    ffrmSmallSearchTaskStatus->Picked = [this](TSearchedObject& aObject) {
        // Only plain entries with an id of 0 or more are choices here; anything else leaves the
        // state as it was.
        if (!aObject.Entry || !FVMTaskXCRUD || aObject.Entry->Id() < 0) return;
        FVMTaskXCRUD->SetEventStatus(aObject.Entry->Id());
        ShowTexts();
    };
    ffrmSmallSearchClub->Load = [](TFrameSmallSearchForPopup& aLookup) {
        aLookup.RefreshFrame(TSmallSearchType::ByMethod, true, -9999997, -9999997);
    };
    ffrmSmallSearchClub->Picked = [this](TSearchedObject& aObject) {
        const auto* club = dynamic_cast<const TClub*>(aObject.Object);
        if (!club || !FVMTaskXCRUD) return;
        FVMTaskXCRUD->SetClub(club->Id(), club->Name());
        ShowTexts();
    };
    ffrmSmallSearchEntityIdAT->Load = [this](TFrameSmallSearchForPopup& aLookup) {
        // The current person's id goes to the list, or 0 when there is no view model, no task or
        // nobody responsible.
        const qint64 current = FVMTaskXCRUD && FVMTaskXCRUD->TaskX() && FVMTaskXCRUD->TaskX()->EntityIdAT()
                                   ? FVMTaskXCRUD->TaskX()->EntityIdAT()->Id()
                                   : 0;
        aLookup.RefreshFrameForEntity({4, 5, 6, 7}, current, -9999997, false);
    };
    ffrmSmallSearchEntityIdAT->Picked = [this](TSearchedObject& aObject) {
        if (!FVMTaskXCRUD) return;
        // A person sets the responsible one, while a plain entry or an empty pick clears it. An
        // object of another class without an entry changes nothing.
        if (const auto* who = dynamic_cast<const TEntityView*>(aObject.Object)) {
            FVMTaskXCRUD->SetEntityIdAT(who->Id(), who->Name(), who->EntityTypeId());
        } else if (aObject.Entry || aObject.IsEmpty()) {
            FVMTaskXCRUD->SetEntityIdAT(0, QString(), 0);  // "Sem responsável"
        }
        ShowTexts();
    };
    ffrmSmallSearchEntityType->Load = [](TFrameSmallSearchForPopup& aLookup) {
        aLookup.RefreshFrame(TSmallSearchType::ByEnum, true, -9999997, -9999997);
    };
    ffrmSmallSearchEntityType->Picked = [this](TSearchedObject& aObject) {
        if (!aObject.Entry || !FVMTaskXCRUD || aObject.Entry->Id() < 0) return;
        FVMTaskXCRUD->SetEntityTypeFilter(aObject.Entry->Id());
        // Text typed for one kind of entity is dropped when the kind changes. The hint follows the
        // kind: kind 0 can be searched by name or code, the others by name.
        edtEntityIdRB->clear();
        edtEntityIdRB->setPlaceholderText(aObject.Entry->Id() != 0 ? QStringLiteral("Nome") : QStringLiteral("Nome ou código"));
        ShowTexts();
    };
    ffrmTaskStatusChange->Load = [this](TFrameSmallSearchForPopup& aLookup) {
        aLookup.RefreshFrame(TSmallSearchType::ByEnum, true, FVMTaskXCRUD ? FVMTaskXCRUD->TaskStatusChange() : -9999997, -9999997);
    };
    ffrmTaskStatusChange->Picked = [this](TSearchedObject& aObject) {
        if (!aObject.Entry || !FVMTaskXCRUD || aObject.Entry->Id() < 0) return;
        FVMTaskXCRUD->SetTaskStatusChange(aObject.Entry->Id(), aObject.Entry->Description());
        // Written straight to the picker, as ShowTexts does not cover this one. The task itself
        // stays unchanged until the choice is confirmed.
        ffrmTaskStatusChange->SetText(aObject.Entry->Description());
        // lbiDoneClick disables this button, so confirming is possible only after a valid pick.
        btnConfirmChangeStatus->setEnabled(true);
    };
}

void TFrameTaskXCRUDV2::InitFrame(TTaskXEditorHost aHost) {
    // A later call replaces the host's callbacks and stops there, so the view model and the
    // bindings are made once.
    FHost = std::move(aHost);
    if (FVMTaskXCRUD) return;
    FVMTaskXCRUD = new TViewModelTaskXCRUDV2(this);
    FVMTaskXCRUD->SetObserver(this);
    FBind->Bind(edtDescription, "Description");
    FBind->Bind(lblEntityOw, "EntityIdOwDesc");
    // Decided once for the life of the editor. Qt keeps an explicitly disabled child disabled when
    // its parent is enabled, so ApplyCategoryLayout enabling grdDetail does not undo this.
    lytEntityIdAT->setEnabled(TSysVarPermissions::HasRolesUIPermission(kTaskXPermResponsible));
}

bool TFrameTaskXCRUDV2::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The event is passed on afterwards as well, so the edit still gets its normal mouse handling.
    if (aWatched == edtEntityIdRB && aEvent->type() == QEvent::MouseButtonRelease) edtEntityIdRBClick();
    return TfrFrame::eventFilter(aWatched, aEvent);
}

bool TFrameTaskXCRUDV2::IsBusy() const { return FTasks->IsBusy(); }

// An id of 0 makes aTaskX the template for a new task, shown at once; any other id is loaded in
// the background. Only the id is used after the call returns in that case, so the caller may pass
// a temporary that carries nothing else.
void TFrameTaskXCRUDV2::RefreshFrame(const TTaskX* aTaskX, bool aLockEntityRB, bool aOpenFromProspectCRUD) {
    if (!FVMTaskXCRUD) InitFrame(FHost);
    tbcDetail->setCurrentWidget(tbiDetail);
    CloseMenu();
    gplTaskXStatusChange->hide();
    FOpenFromProspectCRUD = aOpenFromProspectCRUD;
    // With no task the menu and panel have been closed and the first tab chosen, but the task
    // shown earlier stays.
    if (!aTaskX) return;
    FVMTaskXCRUD->SetLockEntityRB(aLockEntityRB);
    if (aTaskX->Id() == 0) {
        // The bindings are switched off while the record behind them is replaced. ShowTask gives
        // them the new one and switches them on again.
        FBind->SetActive(false);
        FVMTaskXCRUD->NewTaskX(*aTaskX, TTaskXSession::Current());
        ShowTask(true, aOpenFromProspectCRUD);
        return;
    }
    const qint64 id = aTaskX->Id();
    // The last callback of this run undoes both the cursor and the disabling.
    StartCursor();
    setEnabled(false);
    FTasks->Run(
        QStringLiteral("load"),
        [id] {
            // This step captures the id and nothing of the frame, so it cannot touch a widget
            // while it runs.
            TTaskXLoaded loaded;
            loaded.Client = std::make_shared<TDBClientTaskX>();
            loaded.Task = loaded.Client->Get(IdArgument32(id), true);
            return loaded;
        },
        [this, aOpenFromProspectCRUD](TTaskXLoaded&& aLoaded) {
            // A null task means the record was not found. The editor then keeps what it showed
            // before.
            if (!aLoaded.Task) {
                ShowBaseErrorMessage(QStringLiteral("A tarefa já não existe."));
                return;
            }
            FBind->SetActive(false);
            FVMTaskXCRUD->SetLoadedTaskX(aLoaded.Task, aLoaded.Client);
            ShowTask(false, aOpenFromProspectCRUD);
        },
        [this](const QString& aError) { ShowBaseErrorMessage(aError); },
        [this] {
            StopCursor();
            setEnabled(true);
        });
}

// Expects the view model to hold a task already. The order matters: bindings and date first, then
// the layout of the category, then the texts, and the baseline for detecting changes last, once
// the values are in place.
void TFrameTaskXCRUDV2::ShowTask(bool aNew, bool aOpenFromProspectCRUD) {
    FBind->SetDataObject(FVMTaskXCRUD->Decor());
    FBind->SetActive(true);
    {
        // Without the blocker, filling in the date would reach Update as Modified and mark the
        // task as changed by the user.
        const QSignalBlocker block(deDeadLine);
        deDeadLine->setDate(FVMTaskXCRUD->TaskX()->Deadline().Date());
    }
    if (aNew) {
        lytTaskStatus->setEnabled(false);
        lytEventType->setEnabled(!aOpenFromProspectCRUD);
        tbcDetail->setTabVisible(1, !aOpenFromProspectCRUD);
        deDeadLine->setEnabled(true);
        ApplyCategoryLayout(FVMTaskXCRUD->Category());
        lytEventType->setEnabled(!aOpenFromProspectCRUD);
        // Set again because ApplyCategoryLayout decides this tab too; when a new task is shown,
        // the prospect flag has the last word.
        tbcDetail->setTabVisible(1, !aOpenFromProspectCRUD);
        ShowTexts();
        // New counts as changed, so a new task can be saved before anything is typed.
        Update(TStateObj::New);
        TakeChangesBaseline();
        return;
    }
    // Category and state of a stored task cannot be picked in the detail. The state changes
    // through the menu's own panel instead.
    lytEventType->setEnabled(false);
    lytTaskStatus->setEnabled(false);
    deDeadLine->setEnabled(TSysVarPermissions::HasRolesUIPermission(kTaskXPermDeadline));
    lbiDone->setEnabled(!FVMTaskXCRUD->IsCanceled());
    ApplyCategoryLayout(FVMTaskXCRUD->Category());
    ShowTexts();
    Update(TStateObj::Unchanged);
    TakeChangesBaseline();
}

const TDBObject* TFrameTaskXCRUDV2::ChangesRecord() const { return FVMTaskXCRUD ? FVMTaskXCRUD->TaskX() : nullptr; }

// Puts the controls into the default arrangement and then takes away what the category does not
// allow. Starting from the default is what lets a category be changed: after 17, which disables
// the whole detail, a change to 0 enables it again.
void TFrameTaskXCRUDV2::ApplyCategoryLayout(int aCategory) {
    const int category = TViewModelTaskXCRUDV2::LayoutCategory(aCategory);
    grdDetail->setEnabled(true);
    lblEntityOw->setEnabled(true);
    lblEntityOw->setVisible(true);
    tbcDetail->setTabVisible(1, !FOpenFromProspectCRUD);
    lblTitle->setText(QStringLiteral("TAREFA"));
    lblTitle->setStyleSheet(QString());
    lblEntityRB->setVisible(true);
    gplEntityIdRB->setVisible(true);
    lblEntityRB->setEnabled(true);
    bool kindPicker = true;
    // -1 leaves the entity filter alone. 0 restricts it to members, and 2 is the kind
    // SetEntityRBOnTask gives to a person who is not a member and has no type of their own.
    int forcedKind = -1;
    switch (category) {
    case 0:
    case 10:
    case 14: break;
    case 11:
        // Category 11 fixes the kind at 2 and has no notes tab.
        kindPicker = false;
        forcedKind = 2;
        tbcDetail->setTabVisible(1, false);
        break;
    case 15:
    case 16:
    case 17:
        // Categories 15 to 17 take no entity, so its caption, picker and edit are all disabled. 16
        // also changes the title, and 17 turns the whole detail read only, which in turn keeps the
        // options button disabled through IsDetailEnabled.
        kindPicker = false;
        lblEntityRB->setEnabled(false);
        if (category == 16) {
            lblTitle->setText(QStringLiteral("DISPONIBILIDADE"));
            lblTitle->setStyleSheet(QStringLiteral("color: #232B31;"));
        }
        if (category == 17) {
            grdDetail->setEnabled(false);
            lblEntityOw->setEnabled(false);
            tbcDetail->setTabVisible(1, false);
        }
        break;
    default:  // 1 to 9, 12: members only
        kindPicker = false;
        forcedKind = 0;
        break;
    }
    ffrmSmallSearchEntityType->setEnabled(kindPicker);
    // Outside 15 to 17 the entity row follows the lock given to RefreshFrame. Before InitFrame
    // there is no lock to ask for and the row is enabled.
    if (category >= 15 && category <= 17) gplEntityIdRB->setEnabled(false);
    else gplEntityIdRB->setEnabled(!FVMTaskXCRUD || !FVMTaskXCRUD->LockEntityRB());
    // Called only when the kind really differs, so applying the same layout again leaves the
    // filter alone.
    if (forcedKind >= 0 && FVMTaskXCRUD && FVMTaskXCRUD->EntityTypeFilter() != forcedKind) FVMTaskXCRUD->SetEntityTypeFilter(forcedKind);
    const QString extra = TViewModelTaskXCRUDV2::ExtraOptionText(category);
    lbiExtraOption->setText(extra);
    lbiExtraOption->setVisible(!extra.isEmpty());
    // An entry is 36 high and 12 are left over: 2 x 36 + 12 = 84 without the extra entry, 3 x 36 +
    // 12 = 120 with it. btnMoreOptionsClick uses this height to place the menu above its button.
    pppMoreMenu->setFixedHeight(extra.isEmpty() ? 84 : 120);
}

// Reads every text again from the view model, so the handlers can call it after a change without
// knowing which texts depend on it. Does nothing while there is no task.
void TFrameTaskXCRUDV2::ShowTexts() {
    if (!FVMTaskXCRUD || !FVMTaskXCRUD->TaskX()) return;
    TViewModelTaskXCRUDV2& vm = *FVMTaskXCRUD;
    ffrmSmallSearchEventType->SetText(vm.EventTpTitleCalc());
    ffrmSmallSearchTaskStatus->SetText(vm.TaskStatusIdDesc());
    ffrmSmallSearchClub->SetText(vm.ClubIdDesc());
    ffrmSmallSearchEntityIdAT->SetText(vm.EntityIdAtDesc());
    ffrmSmallSearchEntityType->SetText(vm.EntityTypeFilterText());
    QPalette p = rcHeaderColor->palette();
    // The colour shows because BuildLayout made the header fill its own background.
    p.setColor(QPalette::Window, vm.EventTpIdColor());
    rcHeaderColor->setPalette(p);
    const bool linked = vm.IsReadOnlyEntityRB();
    // A linked person shows as its code and name; unlinked, the edit keeps
    // what the user types for the search.
    if (linked) edtEntityIdRB->setText(vm.EntityIdRBDesc());
    else if (edtEntityIdRB->isReadOnly()) edtEntityIdRB->clear();
    // Must come after the test above: until this line, isReadOnly still tells whether the previous
    // call showed a linked person, which is how a link that has just ended is recognised.
    edtEntityIdRB->setReadOnly(linked);
    edtEntityIdRB->setStyleSheet(linked ? QStringLiteral("color: #266BA6; font-weight: bold;") : QStringLiteral("color: #232B31;"));
    edtEntityIdRB->setCursor(linked ? Qt::PointingHandCursor : Qt::IBeamCursor);
    // A linked person behaves like a link: hand cursor, no keyboard focus, and a click opens the
    // detail through eventFilter.
    edtEntityIdRB->setFocusPolicy(linked ? Qt::NoFocus : Qt::StrongFocus);
    if (vm.Decor()) vm.Decor()->EntityChanged();
    ShowNotes();
}

void TFrameTaskXCRUDV2::ShowNotes() {
    // The list is rebuilt from nothing each time, with the comment on the first line of an item
    // and its detail on the second. The tab carries the count, for example "Notas (3)", or no
    // number when there are no notes.
    lbTaskItm->clear();
    const auto lines = FVMTaskXCRUD ? FVMTaskXCRUD->NoteLines() : QList<std::pair<QString, QString>>();
    for (const auto& [comment, detail] : lines) lbTaskItm->addItem(comment + QLatin1Char('\n') + detail);
    const int n = FVMTaskXCRUD ? FVMTaskXCRUD->NoteCount() : 0;
    tbcDetail->setTabText(1, n > 0 ? QStringLiteral("Notas (%1)").arg(n) : QStringLiteral("Notas"));
}

// Called by the view model as its observer and directly by this frame. FChanged is set before
// ShowButtons, which derives the save button from it.
void TFrameTaskXCRUDV2::Update(TStateObj aStateObj) {
    FChanged = aStateObj != TStateObj::Unchanged;
    SetHasUserChanges(FChanged);
    ShowButtons();
    if (aStateObj == TStateObj::Modified && FVMTaskXCRUD && FVMTaskXCRUD->TaskX()) {
        // The texts that follow a choice.
        lblEntityOw->setText(FVMTaskXCRUD->EntityIdOwDesc());
    }
}

// isEnabledTo leaves the frame's own state out. The frame is disabled while a task is loaded, and
// ShowTask runs before it is enabled again, so isEnabled would answer false for every loaded task.
bool TFrameTaskXCRUDV2::IsDetailEnabled() const { return grdDetail->isEnabledTo(this); }

void TFrameTaskXCRUDV2::ShowButtons() {
    const bool hasTask = FVMTaskXCRUD && FVMTaskXCRUD->TaskX();
    // Save and the options menu exclude each other. The menu's actions work on the stored task, so
    // it needs one with an id, nothing waiting to be saved and a detail the category leaves
    // enabled.
    btnSave->setEnabled(hasTask && FChanged);
    btnMoreOptions->setEnabled(hasTask && !btnSave->isEnabled() && IsDetailEnabled() && FVMTaskXCRUD->TaskX()->Id() != 0);
}

void TFrameTaskXCRUDV2::CloseMenu() { pppMoreMenu->hide(); }

void TFrameTaskXCRUDV2::btnSaveClick() {
    // The state change runs under the name "save" as well, so neither can start while the other is
    // still running.
    if (!FVMTaskXCRUD || !FVMTaskXCRUD->TaskX() || FTasks->IsRunning(QStringLiteral("save"))) return;
    if (!TSysVarPermissions::HasRolesUIPermission(kTaskXPermSave)) {
        ShowBaseInfoMessage(kTaskXNoPermission);
        return;
    }
    TTaskXWorkerCopy copy;
    // PrepareSave may throw. Its text is shown and nothing is sent; the frame needs no restoring,
    // since it is disabled only further down.
    try {
        copy = FVMTaskXCRUD->PrepareSave(edtDescription->text(), TDateTime::FromDate(deDeadLine->date()));
    } catch (const std::exception& e) {
        ShowBaseErrorMessage(TTaskRunner::ErrorText(e));
        return;
    }
    StartCursor();
    setEnabled(false);
    // A task changed elsewhere meanwhile is read again once the save has ended.
    const qint64 id = FVMTaskXCRUD->TaskX()->Id();
    // Shared because it is written in one callback and read in a later one, after this function
    // has returned.
    auto reopen = std::make_shared<bool>(false);
    auto refused = [id, reopen](const QString& aText, const std::function<void(const QString&)>& aShow) {
        *reopen = RefusedSave::Answer(id, aText, aShow, {}) == RefusedSave::TAfter::Reopen;
    };
    FTasks->Run(
        QStringLiteral("save"),
        [copy] { return TDBClientTaskX().SaveUpdateV2(copy.Task); },
        [this, refused](std::unique_ptr<TSysResponseTest>&& aResponse) {
            if (aResponse && aResponse->Success()) {
                // The changed mark is cleared before the host is told, so the host finds an editor
                // with nothing left to save.
                Update(TStateObj::Unchanged);
                // The id comes from the response because a new task has id 0 here until it is
                // stored.
                if (FHost.Saved) FHost.Saved(aResponse->Id());
                if (FHost.ReloadAfterSave) FHost.ReloadAfterSave();
                return;
            }
            // A missing response counts as a refusal with an empty text. An answered refusal
            // appears as information, while an error of the run itself appears in the error popup.
            refused(aResponse ? aResponse->MessageX() : QString(), [this](const QString& aShown) { ShowBaseInfoMessage(aShown); });
        },
        [this, refused](const QString& aError) { refused(aError, [this](const QString& aShown) { ShowBaseErrorMessage(aShown); }); },
        [this, id, reopen] {
            StopCursor();
            setEnabled(true);
            // Reading again waits for this last step. Started earlier, the load would disable the
            // frame and the two lines above would enable it again while the load was still
            // running.
            if (!*reopen) return;
            TTaskX stored;
            stored.SetId(id);
            RefreshFrame(&stored, FVMTaskXCRUD->LockEntityRB(), FOpenFromProspectCRUD);
        });
}

void TFrameTaskXCRUDV2::btnMoreOptionsClick() {
    if (pppMoreMenu->isVisible()) {
        CloseMenu();
        return;
    }
    const int width = 240;
    // The menu is centred on the button and ends 8 pixels above it. For a button 80 wide the
    // offset is 40 - 240 + 120 = -80; with the button at x 16 that gives -64, which becomes 0 so
    // the menu stays inside the frame.
    const QPoint at = btnMoreOptions->mapTo(this, QPoint(btnMoreOptions->width() / 2 - width + width / 2, -pppMoreMenu->height() - 8));
    pppMoreMenu->setGeometry(qMax(0, at.x()), qMax(0, at.y()), width, pppMoreMenu->height());
    PopupRule::Follow(pppMoreMenu, btnMoreOptions);
    pppMoreMenu->show();
    pppMoreMenu->raise();
}

void TFrameTaskXCRUDV2::lbiConvertToEventClick() {
    CloseMenu();
    if (!TSysVarPermissions::HasRolesUIPermission(kTaskXPermConvert)) {
        ShowBaseInfoMessage(kTaskXNoPermission);
        return;
    }
    // The conversion itself is left to the host, which receives the task held by the view model.
    if (FHost.ConvertToEvent && FVMTaskXCRUD && FVMTaskXCRUD->TaskX()) FHost.ConvertToEvent(FVMTaskXCRUD->TaskX());
}

void TFrameTaskXCRUDV2::lbiExtraOptionClick() {
    CloseMenu();
    if (!FHost.StartConsultation || !FVMTaskXCRUD || !FVMTaskXCRUD->TaskX()) return;
    FHost.StartConsultation(FVMTaskXCRUD->TaskX());
}

void TFrameTaskXCRUDV2::lbiDoneClick() {
    CloseMenu();
    if (!FVMTaskXCRUD || !FVMTaskXCRUD->TaskX()) return;
    // The entry is disabled for a cancelled task when it is shown, and the state is tested again
    // here.
    if (FVMTaskXCRUD->IsCanceled()) return;
    // The extra permission is asked for restricted categories only; in the others the panel opens
    // for any user.
    if (TViewModelTaskXCRUDV2::IsRestrictedCategory(FVMTaskXCRUD->Category()) &&
        !TSysVarPermissions::HasRolesUIPermission(kTaskXPermRestrictedState)) {
        ShowBaseInfoMessage(kTaskXNoPermission);
        return;
    }
    // Each opening starts without a choice, so a state picked earlier and not confirmed cannot be
    // confirmed by mistake.
    FVMTaskXCRUD->SetTaskStatusChange(0, QString());
    ffrmTaskStatusChange->SetText(QString());
    btnConfirmChangeStatus->setEnabled(false);
    // Leaves 24 pixels at the sides and 60 above and below: a frame of 400 by 700 gives a panel of
    // 352 by 580.
    gplTaskXStatusChange->setGeometry(rect().adjusted(24, 60, -24, -60));
    gplTaskXStatusChange->show();
    gplTaskXStatusChange->raise();
}

void TFrameTaskXCRUDV2::btnCloseChangeStatusClick() { gplTaskXStatusChange->hide(); }

void TFrameTaskXCRUDV2::btnConfirmChangeStatusClick() {
    if (!FVMTaskXCRUD || !FVMTaskXCRUD->TaskX() || FTasks->IsRunning(QStringLiteral("save"))) return;
    // Id and state are copied before the run starts, so the step that sends them does not reach
    // into the view model.
    const qint64 id = FVMTaskXCRUD->TaskX()->Id();
    const int state = FVMTaskXCRUD->TaskStatusChange();
    StartCursor();
    setEnabled(false);
    FTasks->Run(
        QStringLiteral("save"),
        [id, state] {
            TId one;
            one.SetId(IdArgument32(id));
            TDBList<TId> ids;
            ids.AddObject(&one);
            return TDBClientTaskX().SetTaskStatusV2(ids, state);
        },
        [this, id](std::unique_ptr<TSysResponseTest>&& aResponse) {
            const QString message = aResponse ? aResponse->MessageX() : QString();
            if (aResponse && aResponse->Success()) {
                // A message can come with a success too; it is shown only if it has text. A
                // refusal without text gets a standard one instead.
                if (!message.isEmpty()) ShowBaseInfoMessage(message);
                if (FHost.Saved) FHost.Saved(id);
                if (FHost.ReloadAfterSave) FHost.ReloadAfterSave();
                return;
            }
            ShowBaseInfoMessage(message.isEmpty() ? QStringLiteral("Erro ao alterar estado") : message);
        },
        [this](const QString& aError) { ShowBaseErrorMessage(aError); },
        [this] {
            StopCursor();
            setEnabled(true);
            // The panel closes after a failure as well as a success. Marking the task unchanged
            // loses nothing, because the menu that leads here is enabled only when there is
            // nothing to save.
            gplTaskXStatusChange->hide();
            Update(TStateObj::Unchanged);
        });
}

void TFrameTaskXCRUDV2::btnAddTaskItmClick() {
    if (!FVMTaskXCRUD) return;
    const TSysConnection& session = TSysConnection::GetInstance();
    // The edit is cleared only when the note was accepted, so refused text stays for correction.
    // The session's user is passed along with the note.
    if (FVMTaskXCRUD->AddTaskItem(edtTaskItm->text(), session.UserXId(), session.Name())) {
        edtTaskItm->clear();
        ShowNotes();
    }
}

void TFrameTaskXCRUDV2::sebSearchEntityRBClick() {
    if (!FVMTaskXCRUD) return;
    // A linked person's edit holds a displayed name and not a search text, so the search then
    // starts empty.
    const QString text = edtEntityIdRB->isReadOnly() ? QString() : edtEntityIdRB->text();
    // The wait cursor stays on after this function returns. The host ends it by calling
    // SetEntityRBOnTask with a pick or ClearEntityRBOnTask without one; if the host has no such
    // search, it is stopped here.
    StartCursor();
    if (FVMTaskXCRUD->EntityTypeFilter() == 0) {
        if (FHost.OpenMemberSearch) FHost.OpenMemberSearch(text, 0);
        else StopCursor();
    } else {
        if (FHost.OpenProspecSearch) FHost.OpenProspecSearch(text, 0);
        else StopCursor();
    }
}

void TFrameTaskXCRUDV2::edtEntityIdRBClick() {
    // Clicks in an edit that is not linked are ordinary typing and open nothing.
    if (!FVMTaskXCRUD || !FVMTaskXCRUD->IsReadOnlyEntityRB()) return;
    const qint64 id = FVMTaskXCRUD->EntityRBId();
    if (FVMTaskXCRUD->EntityRBType() != 0) {
        if (FHost.OpenProspecDetail) FHost.OpenProspecDetail(id);
    } else if (FHost.OpenMemberDetail) {
        FHost.OpenMemberDetail(id);
    }
}

void TFrameTaskXCRUDV2::cebClearEntityRBClick() {
    if (!FVMTaskXCRUD) return;
    FVMTaskXCRUD->ClearEntityIdRB();
    edtEntityIdRB->clear();
    // Redraws the edit as a plain search field again, since there is no longer a linked person.
    ShowTexts();
}

void TFrameTaskXCRUDV2::SetEntityRBOnTask(TDBObject* aObject) {
    // Comes before the checks, so the wait begun by the search ends even when the object cannot be
    // used.
    StopCursor();
    const auto* view = dynamic_cast<const TEntityView*>(aObject);
    if (!view || !FVMTaskXCRUD) return;
    const auto* member = dynamic_cast<const TCustomView*>(view);
    // A TCustomView is a member, kind 0. Any other person keeps their own type, except that type 0
    // becomes 2, so that kind 0 always means a member: type 0 gives 2, type 3 gives 3.
    const int kind = member ? 0 : (view->EntityTypeId() == 0 ? 2 : view->EntityTypeId());
    FVMTaskXCRUD->SetEntityIdRB(view->Id(), view->Name(), member ? member->CustomCod() : QString(), kind);
    ShowTexts();
}

// The counterpart of SetEntityRBOnTask for a search that ends without a pick. With false only the
// wait ends and the linked person stays; with true the link is removed too.
void TFrameTaskXCRUDV2::ClearEntityRBOnTask(bool aClearEntity) {
    StopCursor();
    if (aClearEntity) cebClearEntityRBClick();
}
