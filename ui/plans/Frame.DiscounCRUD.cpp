/*
 * Edits one discount, in either a recurring form or a single-use form for promotional codes. Build
 * creates the widgets and binds them to the view model, then Load either starts a new record or
 * reads the given one by id. Update keeps the change state and the Save button in step. Saving and
 * reading run as tasks: the background is disabled until the callback arrives, which then
 * refreshes the frame or shows the failure. A successful save is broadcast so that open lists can
 * follow it.
 */
#include "Frame.DiscounCRUD.h"

#include "DB.Schema.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Record.RefusedSave.h"
#include "Screen.Open.h"
#include "Sys.BindSource.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.DiscounCRUD.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A required field is marked only by its bold caption; nothing is checked here.
QLabel* DiscounCaption(const QString& aText, QWidget* aParent, bool aRequired) {
    auto* l = new QLabel(aText, aParent);
    if (aRequired) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
}  // namespace

// Callers that name no kind get the recurring form.
TFrameDiscounCRUD::TFrameDiscounCRUD(QWidget* aOwner, const TDBObject* aDiscoun, iDestroyFrame* aDestroyFrame)
    : TFrameDiscounCRUD(aOwner, aDiscoun, aDestroyFrame, TKind::Recurring) {}

TFrameDiscounCRUD::TFrameDiscounCRUD(QWidget* aOwner, const TDBObject* aDiscoun, iDestroyFrame* aDestroyFrame, TKind aKind)
    : TfrFrame(aOwner),
      FKind(aKind),
      FVMDiscounCRUD(new TViewModelDiscounCRUD(this)),
      FDestroyFrame(aDestroyFrame),
      FClassName(aKind == TKind::Single ? QStringLiteral("TSingleDiscoun") : QStringLiteral("TDiscoun")) {
    setObjectName(QStringLiteral("TFrameDiscounCRUD"));
    FVMDiscounCRUD->SetObserver(this);
    WatchTasks(&FVMDiscounCRUD->Tasks());
    // Build must run before Load, because Load goes on to use the header, tabs and menu that Build
    // creates.
    Build();
    Load(aDiscoun);
}

TFrameDiscounCRUD::~TFrameDiscounCRUD() = default;

void TFrameDiscounCRUD::Build() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    gplBackground = new QWidget(this);
    gplBackground->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(gplBackground);
    auto* lay = new QVBoxLayout(gplBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    frmHeader = new TFrameHeader(gplBackground, false, TPhotoKind::Generic, TPhotoShape::Rectangle);
    frmHeader->setObjectName(QStringLiteral("frmHeader"));
    frmHeader->setFixedHeight(84);
    frmHeader->ConfigForNoSearch();
    frmHeader->SetFClassName(FClassName);
    frmHeader->SetNewObjectTitle(FKind == TKind::Single ? QStringLiteral("Novo código promocional") : QStringLiteral("Novo desconto"));
    lay->addWidget(frmHeader);

    tcDiscoun = new QTabWidget(gplBackground);
    tcDiscoun->setObjectName(QStringLiteral("tcDiscoun"));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(4);
    edDescription = new QLineEdit(page);
    edDescription->setObjectName(QStringLiteral("edDescription"));
    edDescription->setMaxLength(20);
    edDescription->setMaximumWidth(420);
    nmbDiscountPerc = new TNumberBox(page);
    nmbDiscountPerc->setObjectName(QStringLiteral("nmbDiscountPerc"));
    nmbDiscountPerc->setDecimals(3);
    nmbDiscountPerc->setRange(0, TViewModelDiscounCRUD::MaxPercent);
    nmbDiscountPerc->setMaximumWidth(200);
    chkEnabled = new QCheckBox(QStringLiteral("Ativo"), page);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    lblPromotionalCode = DiscounCaption(QStringLiteral("Código promocional"), page, false);
    edPromotionalCode = new QLineEdit(page);
    edPromotionalCode->setObjectName(QStringLiteral("edPromotionalCode"));
    edPromotionalCode->setMaxLength(10);
    edPromotionalCode->setMaximumWidth(200);
    lblMinActiveMembers = DiscounCaption(QStringLiteral("Mínimo de membros ativos"), page, false);
    nmbMinActiveMembers = new TIntegerBox(page);
    nmbMinActiveMembers->setObjectName(QStringLiteral("nmbMinActiveMembers"));
    nmbMinActiveMembers->setRange(0, 9999);
    nmbMinActiveMembers->setMaximumWidth(200);
    lblMinActiveMembersNote =
        new QLabel(QStringLiteral("Número mínimo de membros ativos necessários num grupo para este desconto ser aplicado"), page);
    lblMinActiveMembersNote->setWordWrap(true);
    // Counts the grid rows as widgets are added. Ten widgets take rows 0 to 9, so r ends at 10 and
    // the stretch below goes to the empty row under the note, which keeps the fields at the top.
    int r = 0;
    grid->addWidget(DiscounCaption(QStringLiteral("Designação"), page, true), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(DiscounCaption(QStringLiteral("Percentagem de desconto"), page, true), r++, 0);
    grid->addWidget(nmbDiscountPerc, r++, 0);
    grid->addWidget(chkEnabled, r++, 0);
    grid->addWidget(lblPromotionalCode, r++, 0);
    grid->addWidget(edPromotionalCode, r++, 0);
    grid->addWidget(lblMinActiveMembers, r++, 0);
    grid->addWidget(nmbMinActiveMembers, r++, 0);
    grid->addWidget(lblMinActiveMembersNote, r++, 0);
    grid->setRowStretch(r, 1);
    if (FKind == TKind::Recurring) {
        // Bound, but never shown nor edited here.
        lblPromotionalCode->hide();
        edPromotionalCode->hide();
        edPromotionalCode->setEnabled(false);
    } else {
        // The single kind hides the group minimum, and the binding at the end of Build leaves it
        // out as well.
        lblMinActiveMembers->hide();
        nmbMinActiveMembers->hide();
        lblMinActiveMembersNote->hide();
    }
    scroll->setWidget(page);
    tcDiscoun->addTab(scroll, QStringLiteral("Detalhe"));
    // Stays disabled until RefreshFrame finds a record, so nothing can be typed while there is
    // nothing to hold it.
    tcDiscoun->setEnabled(false);
    lay->addWidget(tcDiscoun, 1);
    // The last tab index comes from the tab count, so the menu has to be built after addTab. With
    // one tab it is 0.
    frmMenuOptions = new TFrameMenuOptions(gplBackground, TMenuState::New, TMode::Normal, 0, tcDiscoun->count() - 1, true, false, false, true);
    frmMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    frmMenuOptions->FMenuOptions = this;
    lay->addWidget(frmMenuOptions);

    TBindSource* bind = FVMDiscounCRUD->bdsData();
    bind->Bind(edDescription, "Description");
    bind->Bind(nmbDiscountPerc, "DiscountPerc");
    bind->Bind(chkEnabled, "EnabledChecked");
    bind->Bind(edPromotionalCode, "PromotionalCode");
    // The hidden box of a single-use code is not bound, so its number never reaches the record
    // through the binding.
    if (FKind == TKind::Recurring) bind->Bind(nmbMinActiveMembers, "MinActiveMembers");
}

void TFrameDiscounCRUD::Load(const TDBObject* aDiscoun) {
    // The object passed in serves only for its id, and the data is read again. Null, an object of
    // another class and a discount with Id 0 all lead to a new record.
    const auto* given = dynamic_cast<const TDiscoun*>(aDiscoun);
    if (!given || given->Id() == 0) {
        if (FKind == TKind::Single) FVMDiscounCRUD->NewSingleDiscoun();
        else FVMDiscounCRUD->NewDiscoun();
        NewOption();
        // Runs after NewOption because that call resets the menu. The New state counts as a user
        // change, so Save is enabled from the start.
        Update(TStateObj::New);
        return;
    }
    ReadDiscoun(given->Id());
}

void TFrameDiscounCRUD::ReadDiscoun(qint64 aId) {
    // Blocks the whole form during the read, so no typing is lost when the values arrive. The
    // callback enables it again before looking at the result.
    gplBackground->setEnabled(false);
    FVMDiscounCRUD->GetDiscoun(aId, [this](bool aOk, const QString& aText) {
        gplBackground->setEnabled(true);
        if (!aOk) {
            // With no record read, the menu goes to its empty state and Save is turned off. After
            // a failed first read the tabs also stay disabled, since RefreshFrame was not reached.
            frmMenuOptions->ChangeModeAndState(TMenuState::Empty, TMode::Normal);
            frmMenuOptions->btnSave->setEnabled(false);
            ShowBaseErrorMessage(aText);
            return;
        }
        RefreshFrame();
        // Called last, so that the values just read do not count as edits by the user.
        Update(TStateObj::Unchanged);
    });
}

qint64 TFrameDiscounCRUD::DiscounId() const {
    const TDiscoun* d = FVMDiscounCRUD->Discoun();
    return d ? d->Id() : 0;
}

// With no record only the header is cleared. For Id 0 the header is left alone and keeps its title
// for a new object, while the menu goes to its New state.
void TFrameDiscounCRUD::RefreshFrame() {
    TDiscoun* d = FVMDiscounCRUD->Discoun();
    if (!d) {
        frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    if (d->Id() != 0) frmHeader->RefreshFrame(d, false, nullptr);
    tcDiscoun->setEnabled(true);
    frmMenuOptions->ChangeModeAndState(d->Id() != 0 ? TMenuState::Unchanged : TMenuState::New, TMode::Normal);
}

// Any state other than Unchanged counts as unsaved work. Save follows that only in Normal mode; in
// other modes the button is left as it is.
void TFrameDiscounCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    if (frmMenuOptions->Mode() == TMode::Normal) frmMenuOptions->btnSave->setEnabled(HasUserChanges());
}

void TFrameDiscounCRUD::NewOption() {
    RefreshFrame();
    tcDiscoun->setCurrentIndex(0);
    // The header is of no use until the record exists. SaveOption enables it after the first
    // successful save.
    frmHeader->setEnabled(false);
    tcDiscoun->setEnabled(true);
    edDescription->setFocus();
}

// Cancelling a new record closes the frame, so there is no need to restore the fields.
void TFrameDiscounCRUD::CancelNewOption() { DestroyFrame(parentWidget()); }

// Cancelling an edit closes the frame too; the old values are not put back on screen.
void TFrameDiscounCRUD::CancelEditOption() { DestroyFrame(parentWidget()); }

void TFrameDiscounCRUD::EditOption() {
    // A record that has no id yet stays in the menu's New state.
    if (DiscounId() != 0) frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

// Both failure paths of a save end here. The helper receives the record id, the Save button and a
// way to read the record again through ReadDiscoun. A single-use code shows the text as an error,
// a recurring discount as information.
void TFrameDiscounCRUD::ShowFailure(const QString& aText) {
    RefusedSave::AnswerAndRead(
        DiscounId(), aText,
        [this](const QString& aShown) {
            if (FKind == TKind::Single) ShowBaseErrorMessage(aShown);
            else ShowBaseInfoMessage(aShown);
        },
        frmMenuOptions->btnSave, [this](qint64 aId) { ReadDiscoun(aId); });
}

void TFrameDiscounCRUD::SaveOption() {
    // Ignores the click when there is no record or a save is still running, so a double click
    // cannot save twice.
    if (!FVMDiscounCRUD->Discoun() || FVMDiscounCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    gplBackground->setEnabled(false);
    StartCursor();
    // The save ends in one of two callbacks: the first carries a result that may still be a
    // refusal, the second only an error text. Each must enable the form and restore the cursor, or
    // the frame would stay blocked.
    FVMDiscounCRUD->SaveUpdateAndReload(
        [this](bool aOk, const QString& aText, bool aWasNew) {
            gplBackground->setEnabled(true);
            StopCursor();
            if (!aOk) {
                ShowFailure(aText);
                return;
            }
            RefreshFrame();
            Update(TStateObj::Unchanged);
            if (aWasNew) frmHeader->setEnabled(true);
            // The id is read here, after the save, so a new record is announced with the id it now
            // has instead of 0. Lists are told to add a new record or update an existing one.
            BroadcastRefreshGenericSearch(TSearchType::Product, int(DiscounId()), FClassName,
                                          aWasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
        },
        [this](const QString& aText) {
            gplBackground->setEnabled(true);
            StopCursor();
            ShowFailure(aText);
        });
}

void TFrameDiscounCRUD::DestroyFrame(QWidget* aContainer) {
    // Both tasks are cancelled before the frame is given up, because their callbacks capture this
    // frame. The names must match those the view model gives its tasks.
    FVMDiscounCRUD->Tasks().Cancel(QStringLiteral("load"));
    FVMDiscounCRUD->Tasks().Cancel(QStringLiteral("save"));
    // The owner does the actual destroying. A null container falls back to the parent widget, and
    // without an owner only the tasks are cancelled.
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
