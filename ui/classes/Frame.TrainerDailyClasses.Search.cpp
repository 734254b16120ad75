/*
 * Shows the classes of one day, narrowed by club, trainer and schedule type, and lets the user
 * open a class's participants or book someone into it. A changed date or the search button starts
 * a load through the view model, and its answer unlocks the grid and updates the title and count.
 * Booking passes through several popups, so the class is stored when its link is clicked and later
 * steps use that copy, not the current row. The overlays are built hidden in the constructor; the
 * participants frame and the client picker are made on first use. Callbacks hold a guarded
 * pointer, as the frame may be gone when they run.
 */
#include "Frame.TrainerDailyClasses.Search.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TrainerDailyClasses.Presences.h"
#include "Frame.TrainerDailyClassesWidgets.h"
#include "Grid.View.h"
#include "Sys.VarPermissions.h"
#include "Ui.PopupRule.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

using namespace ClassBookingsUi;

namespace {

using TDailyVM = TViewModelTrainerDailyClassesSearch;

// The maker is shared by the frames of the whole program. Being a static inside a function, it is
// constructed on first use, so it can be set from other start-up code whatever the order of
// initialisation.
TDailyClassesMemberPickerMaker& DailyClassesPickerMaker() {
    static TDailyClassesMemberPickerMaker maker;
    return maker;
}

// Each size is used when its popup is opened and again in PlaceOverlays, so that a resize keeps
// it. The forced booking and the "Não Realizada" question share the dialog size.
const QSize kDailyChooserSize(420, 200);
const QSize kDailyGuestSize(440, 300);
const QSize kDailyDialogSize(440, 240);

void DailyClassesPictures() {
    // The grid class keeps the picture under its name, so later frames return here and draw
    // nothing.
    if (!TDataGrid::Picture(QStringLiteral("addmember")).isNull()) return;
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c(0x23, 0x2B, 0x31);
    p.setPen(QPen(c, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    // The two strokes cross at 12,12, the middle of the 24 by 24 image, and run from 7 to 17,
    // inside the circle that spans 2 to 22.
    p.drawLine(QPointF(12, 7), QPointF(12, 17));
    p.drawLine(QPointF(7, 12), QPointF(17, 12));
    p.end();
    TDataGrid::SetPicture(QStringLiteral("addmember"), img);
}

// Wraps a dialog in a hidden frame that can be placed and shown like the other layers. The dialog
// is reparented, so the host owns it and the two are destroyed together; connecting its buttons is
// left to the caller.
QFrame* DailyClassesDialogHost(QWidget* aParent, const char* aName, TFrameMyDialog* aDialog) {
    auto* host = new QFrame(aParent);
    host->setObjectName(QString::fromLatin1(aName));
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    aDialog->setParent(host);
    box->addWidget(aDialog);
    host->hide();
    return host;
}

QString DailyClassDateText(const QDate& aDate) {
    // The locale is fixed, so the month name is Portuguese whatever the system language; the fifth
    // of March starts with "05 março".
    return QLocale(QLocale::Portuguese, QLocale::Portugal).toString(aDate, QStringLiteral("dd MMMM yyyy"));
}

}  // namespace

// Must be set before the client search is first opened. A frame that already has its picker keeps
// it, and an empty maker makes ShowSelectClient show a message.
void TFrameTrainerDailyClassesSearch::SetMemberPickerMaker(TDailyClassesMemberPickerMaker aMaker) {
    DailyClassesPickerMaker() = std::move(aMaker);
}

// The order of the steps matters: widgets and overlays first, then the signals, then the starting
// date, and the first load at the end, because RefreshFrame already uses the filter drawer, the
// menu, the title and the grid.
TFrameTrainerDailyClassesSearch::TFrameTrainerDailyClassesSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                                 std::function<void(TDBObject*)> aFrameShortcut,
                                                                 std::function<void(int)> aFrameShortcutCredits)
    : TfrFrame(aOwner),
      FVMTrainerDailyClassesSearch(new TViewModelTrainerDailyClassesSearch(this)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    WatchTasks(&FVMTrainerDailyClassesSearch->Tasks());
    DailyClassesPictures();
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 10, 16, 10);
    auto* top = new QHBoxLayout();
    lblTitle = Heading(QStringLiteral("0 Horários"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    top->addWidget(lblTitle);
    top->addStretch(1);
    btnBack = new QPushButton(QStringLiteral("‹"), this);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setFixedWidth(36);
    top->addWidget(btnBack);
    lblClassDate = new QLabel(this);
    lblClassDate->setObjectName(QStringLiteral("lblClassDate"));
    lblClassDate->setMinimumWidth(150);
    lblClassDate->setAlignment(Qt::AlignCenter);
    top->addWidget(lblClassDate);
    dteClassDate = new TDateEdit(this);
    dteClassDate->setObjectName(QStringLiteral("dteClassDate"));
    dteClassDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dteClassDate->setCalendarPopup(true);
    dteClassDate->setFixedWidth(120);
    top->addWidget(dteClassDate);
    btnForward = new QPushButton(QStringLiteral("›"), this);
    btnForward->setObjectName(QStringLiteral("btnForward"));
    btnForward->setFixedWidth(36);
    top->addWidget(btnForward);
    top->addSpacing(16);
    btnMore = new QPushButton(TDailyVM::SelectionCaption(0), this);
    btnMore->setObjectName(QStringLiteral("btnMore"));
    btnMore->setEnabled(false);
    top->addWidget(btnMore);
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnFilter);
    rows->addLayout(top);

    grdData = new TDataGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetGridModel(FVMTrainerDailyClassesSearch->adsData());
    grdData->SetStretchField(QStringLiteral("ClassXDescriptionWithColor"));
    // A double click or Enter on a row opens its participants, as its link does.
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    grdData->SetBoldFirstColumn(true);
    grdData->ApplyFieldSizes();
    rows->addWidget(grdData, 1);
    ConfigGrid(grdData);
    grdData->setEnabled(false);

    pppMore = new QFrame(this);
    pppMore->setObjectName(QStringLiteral("pppMore"));
    pppMore->setFrameShape(QFrame::StyledPanel);
    pppMore->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(pppMore);
    menu->setContentsMargins(4, 4, 4, 4);
    lbiNotHeld = MenuEntry(QStringLiteral("Não Realizada"), pppMore, "lbiNotHeld");
    menu->addWidget(lbiNotHeld);
    pppMore->hide();

    BuildFilter();
    // PlaceOverlays reads the overlay pointers without a null test, so they must exist before the
    // frame gets its first resize.
    BuildOverlays();

    // The arrows just move the date edit. Its dateChanged signal then updates the text and loads,
    // so arrows and calendar share one path.
    connect(btnBack, &QPushButton::clicked, this, [this] { dteClassDate->setDate(dteClassDate->date().addDays(-1)); });
    connect(btnForward, &QPushButton::clicked, this, [this] { dteClassDate->setDate(dteClassDate->date().addDays(1)); });
    connect(btnMore, &QPushButton::clicked, this, &TFrameTrainerDailyClassesSearch::btnMoreClick);
    connect(lbiNotHeld, &QPushButton::clicked, this, &TFrameTrainerDailyClassesSearch::AskNotHeld);
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameTrainerDailyClassesSearch::ShowSelectedCount);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { OnLinkClicked(aRow, aField); });

    // The date starts today, set without a load of its own.
    dteClassDate->setDate(TDateTime::Today().Date());
    lblClassDate->setText(DailyClassDateText(dteClassDate->date()));
    // Connected after the starting date is set, otherwise that setDate would load once and the
    // call at the end of the constructor a second time.
    connect(dteClassDate, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        lblClassDate->setText(DailyClassDateText(aDate));
        RefreshFrame();
    });
    // Without this right the trainer picker can't be opened, and the filter keeps the trainer the
    // view model started with.
    ffrmSmallSearchTrainer->setEnabled(TSysVarPermissions::HasRolesUIPermission(TDailyVM::kAnyTrainerPermission));
    RefreshFrame();
}

TFrameTrainerDailyClassesSearch::~TFrameTrainerDailyClassesSearch() = default;

// Builds the drawer with the three pickers. Choosing a value changes the filter in the view model
// and the button text, but loads nothing; the list is loaded by btnSearch or by a change of date.
void TFrameTrainerDailyClassesSearch::BuildFilter() {
    const TLayer drawer = MakeLayer(this, QStringLiteral("Filtros"), "mtvFilter", "btnCloseFilter");
    mtvFilter = drawer.Frame;
    btnCloseFilter = drawer.Close;
    QVBoxLayout* body = drawer.Body;
    // Adds a label and a picker button to the drawer and ties the button to its popup list. The
    // list must be assigned before Init is called.
    auto picker = [this, body](const QString& aLabel, const char* aName, TFrameSmallSearchForPopup* aList) {
        body->addWidget(new QLabel(aLabel, mtvFilter));
        auto* p = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
        p->setObjectName(QString::fromLatin1(aName));
        p->ffrmObjectSearch = aList;
        p->Init();
        body->addWidget(p);
        return p;
    };
    FClubList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString());
    FClubList->SetClassName(QStringLiteral("TClub"));
    FTrainerList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                                 TDailyVM::kAll);
    FTrainerList->SetClassName(QStringLiteral("TTrainerView"));
    FClassTpList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, true,
                                                 QStringLiteral("Todos"), TDailyVM::kAll);
    FClassTpList->SetClassName(QStringLiteral("TClassTp"));
    ffrmSmallSearchClub = picker(QStringLiteral("Clube"), "ffrmSmallSearchClub", FClubList);
    ffrmSmallSearchTrainer = picker(QStringLiteral("Professor"), "ffrmSmallSearchTrainer", FTrainerList);
    ffrmSmallSearchClassTp = picker(QStringLiteral("Tipo de Horário"), "ffrmSmallSearchClassTp", FClassTpList);
    body->addStretch(1);
    btnSearch = new QPushButton(QStringLiteral("Ver resultados"), mtvFilter);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    body->addWidget(btnSearch);

    const auto* vm = FVMTrainerDailyClassesSearch;
    // The buttons start with the descriptions the view model already holds, so the drawer shows
    // the filter that the first load uses.
    ffrmSmallSearchClub->btnObjctId->setText(vm->Club().Description);
    ffrmSmallSearchTrainer->btnObjctId->setText(vm->Trainer().Description);
    ffrmSmallSearchClassTp->btnObjctId->setText(vm->ClassTp().Description);
    connect(ffrmSmallSearchClub->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchClub->StartSearch();
        FClubList->RefreshFrame(TSmallSearchType::ByDescription, true, FVMTrainerDailyClassesSearch->GetFilterClubId(), -9999997);
    });
    connect(ffrmSmallSearchTrainer->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTrainer->StartSearch();
        FTrainerList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMTrainerDailyClassesSearch->GetFilterTrainerId(), -9999997);
    });
    connect(ffrmSmallSearchClassTp->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchClassTp->StartSearch();
        FClassTpList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMTrainerDailyClassesSearch->GetFilterClassTpId(), -9999997);
    });
    connect(btnFilter, &QPushButton::clicked, this, [this] {
        // A strip 250 wide along the right edge over the full height: in a frame 1000 wide it
        // starts at x 750. PlaceOverlays repeats these numbers for a resize.
        mtvFilter->setGeometry(width() - 250, 0, 250, height());
        mtvFilter->show();
        mtvFilter->raise();
    });
    connect(btnSearch, &QPushButton::clicked, this, [this] {
        mtvFilter->hide();
        RefreshFrame();
    });
}

// Creates the layers for participants, the choice of client or guest, the client search and the
// guest form, and the two question dialogs. Nothing is filled in here that depends on a class;
// that happens when a layer is opened.
void TFrameTrainerDailyClassesSearch::BuildOverlays() {
    const TLayer presences = MakeLayer(this, QStringLiteral("LISTA DE INSCRITOS"), "gplPresences");
    gplPresences = presences.Frame;
    presences.Body->setContentsMargins(0, 0, 0, 0);

    const TLayer chooser = MakeLayer(this, QStringLiteral("Adicionar participante"), "gplChooseMemberType");
    gplChooseMemberType = chooser.Frame;
    auto* choices = new QHBoxLayout();
    btnAddMember = new QPushButton(QStringLiteral("Adicionar cliente"), gplChooseMemberType);
    btnAddMember->setObjectName(QStringLiteral("btnAddMember"));
    btnAddGuest = new QPushButton(QStringLiteral("Adicionar convidado"), gplChooseMemberType);
    btnAddGuest->setObjectName(QStringLiteral("btnAddGuest"));
    for (QPushButton* b : {btnAddMember, btnAddGuest}) {
        b->setMinimumHeight(48);
        choices->addWidget(b);
    }
    chooser.Body->addStretch(1);
    chooser.Body->addLayout(choices);
    chooser.Body->addStretch(1);

    const TLayer client = MakeLayer(this, QStringLiteral("SELECIONE UM CLIENTE"), "gplSelectClient");
    gplSelectClient = client.Frame;
    client.Body->setContentsMargins(0, 0, 0, 0);

    const TLayer guest = MakeLayer(this, QStringLiteral("Marcar aula para convidado"), "pppAddGuest");
    pppAddGuest = guest.Frame;
    lblGuestClass = new QLabel(pppAddGuest);
    lblGuestClass->setObjectName(QStringLiteral("lblGuestClass"));
    lblGuestDate = new QLabel(pppAddGuest);
    lblGuestDate->setObjectName(QStringLiteral("lblGuestDate"));
    lblGuestTrainer = new QLabel(pppAddGuest);
    lblGuestTrainer->setObjectName(QStringLiteral("lblGuestTrainer"));
    edtGuestName = new QLineEdit(pppAddGuest);
    edtGuestName->setObjectName(QStringLiteral("edtGuestName"));
    edtGuestName->setMaxLength(60);
    edtGuestName->setPlaceholderText(QStringLiteral("Nome do convidado"));
    btnConfirmGuest = new QPushButton(QStringLiteral("Confirmar marcação"), pppAddGuest);
    btnConfirmGuest->setObjectName(QStringLiteral("btnConfirmGuest"));
    // The list type is written out because the widgets have different classes, and a plain braced
    // list of mixed pointer types can't be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{lblGuestClass, lblGuestDate, lblGuestTrainer, edtGuestName}) guest.Body->addWidget(w);
    guest.Body->addStretch(1);
    guest.Body->addWidget(btnConfirmGuest, 0, Qt::AlignRight);

    // The message is a placeholder; MemberPicked sets the real text each time before it shows this
    // dialog.
    ffrmTakeBruteForceMyDialog = new TFrameMyDialog(this, TMyDialogType::mdtYesNoDelete, QStringLiteral("Confirmar marcação?"),
                                                    QStringLiteral("Atenção! ..."), QStringLiteral("Sim, confirmar marcação"),
                                                    QStringLiteral("Não, voltar ao formulário"), 160);
    gplTakeBruteForce = DailyClassesDialogHost(this, "gplTakeBruteForce", ffrmTakeBruteForceMyDialog);
    ffrmCreateEmptyDaiclaMyDialog = new TFrameMyDialog(
        this, TMyDialogType::mdtYesNoDelete, QStringLiteral("Marcar aula como Não Realizada?"),
        QStringLiteral("Esta opção só serve para que a aula sem reservas apareça no Dashboard > Aulas de Grupo para contabilização de "
                       "ocupação da aula."),
        QStringLiteral("Sim, marcar aula"), QStringLiteral("Não, voltar ao formulário"), 160);
    gplCreateEmptyDaicla = DailyClassesDialogHost(this, "gplCreateEmptyDaicla", ffrmCreateEmptyDaiclaMyDialog);

    connect(btnAddMember, &QPushButton::clicked, this, &TFrameTrainerDailyClassesSearch::ShowSelectClient);
    connect(btnAddGuest, &QPushButton::clicked, this, &TFrameTrainerDailyClassesSearch::ShowAddGuest);
    // Uses the same trimmed test as ConfirmGuest, so a name of blanks leaves the button disabled.
    connect(edtGuestName, &QLineEdit::textChanged, this, [this](const QString& aText) { btnConfirmGuest->setEnabled(!aText.trimmed().isEmpty()); });
    connect(btnConfirmGuest, &QPushButton::clicked, this, &TFrameTrainerDailyClassesSearch::ConfirmGuest);
    connect(ffrmTakeBruteForceMyDialog->btn1, &QAbstractButton::clicked, this, &TFrameTrainerDailyClassesSearch::ConfirmForcedBooking);
    // Answering no or closing just hides the question. The stored member id stays, but nothing
    // reads it until another offer has replaced it and the dialog is open again.
    connect(ffrmTakeBruteForceMyDialog->btn2, &QAbstractButton::clicked, gplTakeBruteForce, &QWidget::hide);
    connect(ffrmTakeBruteForceMyDialog->btnClose, &QAbstractButton::clicked, gplTakeBruteForce, &QWidget::hide);
    connect(ffrmCreateEmptyDaiclaMyDialog->btn1, &QAbstractButton::clicked, this, &TFrameTrainerDailyClassesSearch::ConfirmNotHeld);
    connect(ffrmCreateEmptyDaiclaMyDialog->btn2, &QAbstractButton::clicked, gplCreateEmptyDaicla, &QWidget::hide);
    connect(ffrmCreateEmptyDaiclaMyDialog->btnClose, &QAbstractButton::clicked, gplCreateEmptyDaicla, &QWidget::hide);
}

// Goes through the date edit, so a new date also updates the text and loads. Setting the date
// already shown emits no dateChanged and therefore loads nothing; call RefreshFrame for that.
void TFrameTrainerDailyClassesSearch::SetClassDate(const QDate& aDate) { dteClassDate->setDate(aDate); }

QDate TFrameTrainerDailyClassesSearch::ClassDate() const { return dteClassDate->date(); }

// Loads the classes of the date in the edit with the view model's present filters. The drawer and
// the menu are closed and the grid is locked first, and both answers end in Finish, which unlocks
// it.
void TFrameTrainerDailyClassesSearch::RefreshFrame() {
    mtvFilter->hide();
    pppMore->hide();
    lblTitle->setText(QStringLiteral("0 Horários"));
    grdData->setEnabled(false);
    QPointer<TFrameTrainerDailyClassesSearch> self(this);
    FVMTrainerDailyClassesSearch->GetDailyClassesByTrainer(
        TDateTime::FromDate(dteClassDate->date()),
        [self] {
            if (!self) return;
            self->grdData->SelectFirstRow();
            self->Finish();
        },
        [self](const QString& aText) {
            if (!self) return;
            self->ShowBaseInfoMessage(aText);
            self->Finish();
        });
}

// Expects the model to be settled, as the grid state, the count and the title are read from it.
// The grid stays disabled when there are no data rows.
void TFrameTrainerDailyClassesSearch::Finish() {
    grdData->setEnabled(grdData->HasDataRows());
    ShowSelectedCount();
    lblTitle->setText(FVMTrainerDailyClassesSearch->Title());
}

// Runs on each tick change and after each load. The view model's rule decides for which counts the
// button works; once it is disabled, an open menu is closed so that its action can't be started
// for such a selection.
void TFrameTrainerDailyClassesSearch::ShowSelectedCount() {
    const int n = FVMTrainerDailyClassesSearch->GetCountSelected();
    btnMore->setText(TDailyVM::SelectionCaption(n));
    btnMore->setEnabled(TDailyVM::SelectionEnabled(n));
    if (!btnMore->isEnabled()) pppMore->hide();
}

void TFrameTrainerDailyClassesSearch::btnMoreClick() {
    if (pppMore->isVisible()) {
        pppMore->hide();
        return;
    }
    pppMore->adjustSize();
    const QPoint below = btnMore->mapTo(this, QPoint(0, btnMore->height()));
    const int w = qMax(pppMore->sizeHint().width(), btnMore->width());
    // The menu starts at the button's left edge and is pushed left if it would leave the frame.
    // With the button at x 700, a menu of 160 and a frame of 800, the limit is 800 - 160 = 640, so
    // x is 640. The inner qMax keeps the limit at zero or more.
    pppMore->setGeometry(qBound(0, below.x(), qMax(0, width() - w)), below.y(), w, pppMore->sizeHint().height());
    PopupRule::Follow(pppMore, btnMore);
    pppMore->show();
    pppMore->raise();
}

// Receives the choice from any of the three lists and finds the filter by the type of the object.
// In each case the view model is changed first, since the button text is read back from it, and
// EndSearch then finishes the picker.
void TFrameTrainerDailyClassesSearch::SearchObject(TSearchedObject& aObject) {
    auto* vm = FVMTrainerDailyClassesSearch;
    // A dynamic_cast of a null pointer gives null, so a choice without an object passes these
    // three tests and reaches the one for the extra entry.
    if (auto* club = dynamic_cast<TClub*>(aObject.Object)) {
        vm->SetClub(club);
        ffrmSmallSearchClub->btnObjctId->setText(vm->Club().Description);
        ffrmSmallSearchClub->EndSearch();
    } else if (auto* trainer = dynamic_cast<TTrainerView*>(aObject.Object)) {
        vm->SetTrainer(trainer);
        ffrmSmallSearchTrainer->btnObjctId->setText(vm->Trainer().Description);
        ffrmSmallSearchTrainer->EndSearch();
    } else if (auto* classTp = dynamic_cast<TClassTp*>(aObject.Object)) {
        vm->SetClassTp(classTp);
        ffrmSmallSearchClassTp->btnObjctId->setText(vm->ClassTp().Description);
        ffrmSmallSearchClassTp->EndSearch();
    } else if (aObject.Entry && aObject.Entry->Id() == TDailyVM::kAll) {
        // The extra "Todos" row of the trainer or schedule-type list.
        if (ffrmSmallSearchTrainer->IsSearching()) {
            vm->SetFilters(vm->Club(), {TDailyVM::kAll, QStringLiteral("Todos")}, vm->ClassTp());
            ffrmSmallSearchTrainer->btnObjctId->setText(vm->Trainer().Description);
            ffrmSmallSearchTrainer->EndSearch();
        } else if (ffrmSmallSearchClassTp->IsSearching()) {
            vm->SetFilters(vm->Club(), vm->Trainer(), {TDailyVM::kAll, QStringLiteral("Todos")});
            ffrmSmallSearchClassTp->btnObjctId->setText(vm->ClassTp().Description);
            ffrmSmallSearchClassTp->EndSearch();
        }
    }
}

// Closes the questions, the guest form, the chooser and the menu, and passes the call on to the
// participants frame if it was made. The participants layer, the client search and the filter
// drawer are not touched.
void TFrameTrainerDailyClassesSearch::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    if (ffrmTrainerDailyClassesPresences) ffrmTrainerDailyClassesPresences->AutoHideDialog();
    gplTakeBruteForce->hide();
    gplCreateEmptyDaicla->hide();
    pppAddGuest->hide();
    gplChooseMemberType->hide();
    pppMore->hide();
}

void TFrameTrainerDailyClassesSearch::CloseFrame() {
    // Cancel the load before asking for destruction, so that no load is left running for a frame
    // that is going away.
    FVMTrainerDailyClassesSearch->CancelLoad();
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameTrainerDailyClassesSearch::ShowOverlay(QWidget* aOverlay, const QSize& aSize) { ShowLayer(aOverlay, aSize); }

void TFrameTrainerDailyClassesSearch::OnLinkClicked(int aRow, const QString& aField) {
    if (!FFrameShortcut) return;
    if (!grdData->HasDataRows()) return;
    const TSchClaView* row = FVMTrainerDailyClassesSearch->adsData()->Row(aRow);
    if (!row) return;
    if (aField == QLatin1String("IdLink")) {
        grdData->SelectSourceRow(aRow);
        // The view model decides from the row's class id and subscriber count: open the existing
        // class, make one first, or just tell the user why there is nothing to open.
        const TParticipantsStep step = TDailyVM::ParticipantsStep(row->DaiClaId(), row->SubscriberCount());
        switch (step.Kind) {
        case TParticipantsStep::TKind::Open: OpenPresences(row->DaiClaId()); break;
        case TParticipantsStep::TKind::MakeThenOpen: MakeDailyClassThenOpen(FVMTrainerDailyClassesSearch->TargetOf(aRow)); break;
        case TParticipantsStep::TKind::Tell: ShowBaseInfoMessage(step.Text); break;
        }
        return;
    }
    if (aField == QLatin1String("AddMember")) {
        // Tested before the row is selected or the target stored, so a refused click leaves an
        // earlier booking target as it was.
        if (!TSysVarPermissions::HasRolesUIPermission(TDailyVM::kAddParticipantPermission)) {
            ShowBaseInfoMessage(TDailyVM::NoPermission);
            return;
        }
        grdData->SelectSourceRow(aRow);
        // The booking goes to this class, whatever row is current when the answer comes.
        FBookingTarget = FVMTrainerDailyClassesSearch->TargetOf(aRow);
        ShowOverlay(gplChooseMemberType, kDailyChooserSize);
    }
}

// Has the class of the day made for the target and opens its participants once the id is known. An
// invalid target is ignored without a message.
void TFrameTrainerDailyClassesSearch::MakeDailyClassThenOpen(const TDailyClassTarget& aTarget) {
    if (!aTarget.IsValid()) return;
    QPointer<TFrameTrainerDailyClassesSearch> self(this);
    FVMTrainerDailyClassesSearch->MakeDailyClass(
        aTarget,
        [self](qint64 aDaiClaId, const QString& aRefusal) {
            if (!self) return;
            // The row takes its class of the day either way (one may have been made meanwhile).
            self->RefreshFrame();
            // A positive id counts as success; with zero or less the refusal text is shown and no
            // participants are opened.
            if (aDaiClaId > 0) self->OpenPresences(aDaiClaId);
            else self->ShowBaseInfoMessage(aRefusal);
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseInfoMessage(aText);
        });
}

// Shows the participants of aDaiClaId, which must belong to an existing class. The frame inside is
// made once and reused for later classes.
void TFrameTrainerDailyClassesSearch::OpenPresences(qint64 aDaiClaId) {
    if (!ffrmTrainerDailyClassesPresences) {
        QPointer<TFrameTrainerDailyClassesSearch> self(this);
        // The constructor starts its own load, so RefreshFrame is called just in the other branch;
        // calling it here too would load the list twice. The callback reloads this list when
        // bookings change in there.
        ffrmTrainerDailyClassesPresences = new TFrameTrainerDailyClassesPresences(
            gplPresences, aDaiClaId,
            [self] {
                if (self) self->RefreshFrame();
            },
            FFrameShortcutCredits);
        ffrmTrainerDailyClassesPresences->setObjectName(QStringLiteral("ffrmTrainerDailyClassesPresences"));
        // Counts on the second item of the layer's layout being a layout, the body that MakeLayer
        // returned. For a plain widget layout() would return null, so a change to how layers are
        // built must be matched here and in ShowSelectClient.
        static_cast<QBoxLayout*>(gplPresences->layout())->itemAt(1)->layout()->addWidget(ffrmTrainerDailyClassesPresences);
    } else {
        ffrmTrainerDailyClassesPresences->RefreshFrame(aDaiClaId);
    }
    gplPresences->setGeometry(rect().adjusted(24, 16, -24, -16));
    // Escape and a press beside it close it, as any popup; not a press while
    // a message to the participants is being written in it.
    PopupRule::Follow(gplPresences);
    // The answer is worked out at each press: true, closing the layer, unless the sending panel is
    // visible. The guarded pointer is held by value, so the rule still works if the participants
    // frame is gone.
    PopupRule::SetClosesOnPressOutside(gplPresences, [presences = QPointer<TFrameTrainerDailyClassesPresences>(ffrmTrainerDailyClassesPresences)] {
        return !presences || !presences->gplSendMailing->isVisible();
    });
    gplPresences->show();
    gplPresences->raise();
}

// Opens the client search, making the picker on the first use. If the maker returns no widget,
// nothing is kept as made and the next opening tries again.
void TFrameTrainerDailyClassesSearch::ShowSelectClient() {
    gplChooseMemberType->hide();
    if (!FMemberPicker.Widget && DailyClassesPickerMaker()) {
        QPointer<TFrameTrainerDailyClassesSearch> self(this);
        FMemberPicker = DailyClassesPickerMaker()(gplSelectClient, [self](const TDailyClassesPick& aPick) {
            if (self) self->MemberPick(aPick);
        });
        if (FMemberPicker.Widget)
            static_cast<QBoxLayout*>(gplSelectClient->layout())->itemAt(1)->layout()->addWidget(FMemberPicker.Widget);
    }
    if (!FMemberPicker.Widget) {
        ShowBaseInfoMessage(QStringLiteral("A pesquisa de clientes não está disponível."));
        return;
    }
    // A reused picker may still show the previous search, so it is refreshed before it appears,
    // also right after it was made.
    if (FMemberPicker.Refresh) FMemberPicker.Refresh();
    gplSelectClient->setGeometry(rect().adjusted(60, 30, -60, -30));
    gplSelectClient->show();
    gplSelectClient->raise();
}

// A client chosen by hand is booked at once. When the search gave a single match, the user is
// first asked to confirm the name and the class, because the match may not be the person meant.
void TFrameTrainerDailyClassesSearch::MemberPick(const TDailyClassesPick& aPick) {
    if (!aPick.OnlyMatch) {
        MemberPicked(aPick.MemberId);
        return;
    }
    gplSelectClient->hide();
    if (aPick.MemberId <= 0 || !FBookingTarget.IsValid()) return;
    // The id is copied because aPick is a reference that may not outlive this call, while the
    // answer to the question comes later.
    const qint64 member = aPick.MemberId;
    QPointer<TFrameTrainerDailyClassesSearch> self(this);
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, TDailyVM::BookingQuestionTitle, TDailyVM::BookingQuestion(aPick.Name, FBookingTarget),
                 TDailyVM::BookingQuestionYes, TDailyVM::BookingQuestionNo,
                 [self, member] {
                     if (self) self->MemberPicked(member);
                 },
                 {}, 180);
}

// Tries a normal booking for the stored class. The answer has three endings: booked, which reloads
// the list; an offer to force it, which opens a question; or refused, which just shows the text.
void TFrameTrainerDailyClassesSearch::MemberPicked(qint64 aMemberId) {
    gplSelectClient->hide();
    // Tested again although MemberPick did so, because a direct pick arrives here without that
    // test.
    if (aMemberId <= 0 || !FBookingTarget.IsValid()) return;
    const TDailyClassTarget target = FBookingTarget;
    QPointer<TFrameTrainerDailyClassesSearch> self(this);
    FVMTrainerDailyClassesSearch->Take2(
        aMemberId, target,
        [self, aMemberId](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            const TBookingStep step = TDailyVM::MemberBookingStep(aSuccess, aMessage);
            switch (step.Kind) {
            case TBookingStep::TKind::Booked:
                self->ShowBaseInfoMessage(step.Text);
                self->RefreshFrame();
                break;
            case TBookingStep::TKind::OfferForced:
                // The question is answered later, so the member is kept here for
                // ConfirmForcedBooking, while the class stays in FBookingTarget.
                self->FForcedMemberId = aMemberId;
                self->ffrmTakeBruteForceMyDialog->SetMessageInfo(step.Text);
                self->ShowOverlay(self->gplTakeBruteForce, kDailyDialogSize);
                break;
            case TBookingStep::TKind::Refused: self->ShowBaseInfoMessage(step.Text); break;
            }
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseInfoMessage(aText);
        });
}

void TFrameTrainerDailyClassesSearch::ConfirmForcedBooking() {
    gplTakeBruteForce->hide();
    const qint64 member = FForcedMemberId;
    // Cleared before the call, so a second click finds 0 and can't send the forced booking twice.
    FForcedMemberId = 0;
    if (member <= 0 || !FBookingTarget.IsValid()) return;
    QPointer<TFrameTrainerDailyClassesSearch> self(this);
    FVMTrainerDailyClassesSearch->TakeBruteForce2(
        member, FBookingTarget,
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->ShowBaseInfoMessage(TDailyVM::ForcedBookingText(aSuccess, aMessage));
            if (aSuccess) self->RefreshFrame();
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseInfoMessage(aText);
        });
}

// Fills the guest form from the stored target, so it names the class whose link was clicked even
// if another row is current by now.
void TFrameTrainerDailyClassesSearch::ShowAddGuest() {
    gplChooseMemberType->hide();
    if (!grdData->HasDataRows() || !FBookingTarget.IsValid()) return;
    const QDateTime start = FBookingTarget.ClassStart.ToQDateTime();
    lblGuestClass->setText(QStringLiteral("Aula: ") + FBookingTarget.ClassXDescription);
    lblGuestDate->setText(QLocale(QLocale::Portuguese, QLocale::Portugal).toString(start.date(), QStringLiteral("dd-MMMM-yyyy")) +
                          QStringLiteral(" às ") + start.time().toString(QStringLiteral("HH:mm")));
    lblGuestTrainer->setText(QStringLiteral("Prof.: ") + FBookingTarget.TrainerName);
    edtGuestName->clear();
    // Needed besides clear(): a field that is already empty emits no textChanged, and the button
    // would keep the enabled state it was created with.
    btnConfirmGuest->setEnabled(false);
    ShowOverlay(pppAddGuest, kDailyGuestSize);
    edtGuestName->setFocus();
}

// Books the trimmed name into the stored class. The test comes before the form is hidden, so with
// an empty name the form stays open.
void TFrameTrainerDailyClassesSearch::ConfirmGuest() {
    const QString name = edtGuestName->text().trimmed();
    if (name.isEmpty() || !FBookingTarget.IsValid()) return;
    pppAddGuest->hide();
    QPointer<TFrameTrainerDailyClassesSearch> self(this);
    FVMTrainerDailyClassesSearch->TakeTicketGuest(
        FBookingTarget, name,
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->ShowBaseInfoMessage(TDailyVM::GuestOrForcedText(aSuccess, aMessage));
            // A refused guest leaves the list as it is; the form is already closed and has to be
            // opened again from the class's link.
            if (aSuccess) self->RefreshFrame();
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseInfoMessage(aText);
        });
}

void TFrameTrainerDailyClassesSearch::AskNotHeld() {
    pppMore->hide();
    // The ticked row's class, not the current row's.
    const int row = FVMTrainerDailyClassesSearch->SingleTickedRow();
    // A negative row means that there is no single ticked row to act on, and no question is shown.
    if (row < 0) return;
    // The class is fixed when the question is asked, so ticks that change while it is open have no
    // effect on the answer.
    FNotHeldTarget = FVMTrainerDailyClassesSearch->TargetOf(row);
    ShowOverlay(gplCreateEmptyDaicla, kDailyDialogSize);
}

void TFrameTrainerDailyClassesSearch::ConfirmNotHeld() {
    gplCreateEmptyDaicla->hide();
    const TDailyClassTarget target = FNotHeldTarget;
    // The field is reset before the call and the work goes on with the local copy, so a target is
    // used for one confirmation and not kept for a later one.
    FNotHeldTarget = {};
    if (!target.IsValid()) return;
    QPointer<TFrameTrainerDailyClassesSearch> self(this);
    FVMTrainerDailyClassesSearch->CreateEmptyDaiCla(
        target,
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            // Success shows no message: the reloaded list is the answer. A refusal is turned into
            // text by the view model and leaves the list unchanged.
            if (aSuccess) self->RefreshFrame();
            else self->ShowBaseInfoMessage(TDailyVM::RefusalText(aMessage));
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseInfoMessage(aText);
        });
}

void TFrameTrainerDailyClassesSearch::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceOverlays();
}

// Repeats the geometry of each opening step for the layers now visible; hidden ones are placed
// when they open. The margins and the drawer width are written out in both places and must be
// changed together, or a layer would jump on the first resize.
void TFrameTrainerDailyClassesSearch::PlaceOverlays() {
    if (mtvFilter->isVisible()) mtvFilter->setGeometry(width() - 250, 0, 250, height());
    if (gplPresences->isVisible()) gplPresences->setGeometry(rect().adjusted(24, 16, -24, -16));
    if (gplSelectClient->isVisible()) gplSelectClient->setGeometry(rect().adjusted(60, 30, -60, -30));
    if (gplChooseMemberType->isVisible()) CentreLayer(gplChooseMemberType, kDailyChooserSize);
    if (pppAddGuest->isVisible()) CentreLayer(pppAddGuest, kDailyGuestSize);
    if (gplTakeBruteForce->isVisible()) CentreLayer(gplTakeBruteForce, kDailyDialogSize);
    if (gplCreateEmptyDaicla->isVisible()) CentreLayer(gplCreateEmptyDaicla, kDailyDialogSize);
}
