/*
 * Builds the company editor's three tabs and moves a company between the view model and the frames
 * on them. The constructor builds the widgets in an empty state, then Load reads the given company
 * or starts a new one; RefreshFrame hands the current company to the header, the parts of the tabs
 * and a fresh TEntDocDecor that feeds the payment term button. SaveOption runs the permission and
 * field checks, and SaveEnterpr then writes in the background and shows the stored record. The
 * current account tab comes from a maker installed from outside, and follows document changes
 * reported by TRecordChanges.
 */
#include "Frame.Enterpr.CRUD.h"
#include "Sys.FormatSettings.h"

#include "DB.Client.Enterpr.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.PayTerm.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EntDocDecor.h"
#include "Frame.Custom.h"
#include "Frame.EntDoc.h"
#include "Frame.EntDocDiscoun.h"
#include "Frame.EntDocHealthSystem.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.Entity.h"
#include "Frame.EntityRGPD.h"
#include "Frame.HeaderEntity.h"
#include "Frame.Member.CRUD.Parts.h"
#include "Frame.MenuOptions.h"
#include "Ui.GlyphButton.h"
#include "Frame.Navigation.h"
#include "Members.Layout.h"
#include "Members.Widgets.h"
#include "Record.Follow.h"
#include "Screen.Open.h"
#include "Sys.BindSource.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.Enterpr.CRUD.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {
// Position of the current account tab, which Build adds third, after the personal data (0) and
// payment data (1) tabs. ShowBalance colours the tab by this number, so a change in the order of
// the addTab calls has to be matched here.
constexpr int kTabCurrAcc = 2;

// The array is a local static, made on first use, so a maker can be installed during start-up
// whatever the order in which other static objects are initialised.
std::array<TFrameEnterprCRUD::TSubFrameMaker, TFrameEnterprCRUD::SubFrameCount>& enterprSlotMakers() {
    static std::array<TFrameEnterprCRUD::TSubFrameMaker, TFrameEnterprCRUD::SubFrameCount> makers;
    return makers;
}

struct TEnterprSlotInfo {
    const char* FrameClass;
    const char* Caption;
    const char* TabCaption;
};
// Indexed by TSubFrame: the rows must stand in the order of the enum, one for each slot.
const TEnterprSlotInfo kEnterprSlots[TFrameEnterprCRUD::SubFrameCount] = {
    {"TFrameEntityDocumen", "Conta corrente", "Conta Corrente"},
};

// Gives 0 for a null pointer and for a type other than the two tested, as well as for a record not
// yet saved. Load tests for null first, so there a 0 leads to a new company.
qint32 IdOfEntity(const TDBObject* aEntity) {
    if (const auto* e = dynamic_cast<const TEnterpr*>(aEntity)) return qint32(e->Id());
    if (const auto* v = dynamic_cast<const TEnterprView*>(aEntity)) return qint32(v->Id());
    return 0;
}
}  // namespace

// A slot out of range is ignored, and a second maker for a slot replaces the first. Build reads
// the array once per editor, so an editor that is already open keeps the frame it has.
void TFrameEnterprCRUD::SetSubFrameMaker(TSubFrame aSlot, TSubFrameMaker aMaker) {
    if (aSlot < 0 || aSlot >= SubFrameCount) return;
    enterprSlotMakers()[aSlot] = std::move(aMaker);
}

QList<TFrameEnterprCRUD::TSlotDescription> TFrameEnterprCRUD::SlotTable() {
    QList<TSlotDescription> table;
    for (int s = 0; s < SubFrameCount; ++s) {
        TSlotDescription d;
        d.Slot = TSubFrame(s);
        d.FrameClass = QString::fromLatin1(kEnterprSlots[s].FrameClass);
        d.Caption = QString::fromUtf8(kEnterprSlots[s].Caption);
        d.TabCaption = QString::fromUtf8(kEnterprSlots[s].TabCaption);
        // True when a maker is installed at the moment of the call; the table is made anew each
        // time and can therefore differ between calls.
        d.Built = bool(enterprSlotMakers()[s]);
        table << d;
    }
    return table;
}

QLabel* TFrameEnterprCRUD::lblHeaderName() const { return FHeaderEntity->lblName; }

TFrameEnterprCRUD::TFrameEnterprCRUD(QWidget* aParent) : TFrameWizardEditor(aParent, nullptr, {}, &MembersLayout::PaintFrame) { Build(); }

// Build ends with a refresh while no company is set, so the editor is complete and empty before
// Load starts a read. The shortcut argument is accepted but has no name, as nothing here uses it.
TFrameEnterprCRUD::TFrameEnterprCRUD(QWidget* aParent, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut,
                                     TFrameSetTitle aFrameSetTitle)
    : TFrameWizardEditor(aParent, aDestroyFrame, std::move(aFrameSetTitle), &MembersLayout::PaintFrame) {
    Build();
    Load(aEntity);
}

// The binding is switched off first because FBind still holds the plain pointer to FDecor that
// RefreshFrame gave it.
TFrameEnterprCRUD::~TFrameEnterprCRUD() {
    // The wrapper goes before the company it watches.
    if (FBind) FBind->SetActive(false);
    FDecor.reset();
}

void TFrameEnterprCRUD::Build() {
    setObjectName(QStringLiteral("TFrameEnterprCRUD"));
    FVMEnterprCRUD = new TViewModelEnterprCRUD(this);
    WatchRecord(FVMEnterprCRUD, &TViewModelEnterprCRUD::EnterprChanged);
    // Documents of the company written elsewhere (a sale, a receipt, a
    // credit note, a direct-debit run): its current account reads them again.
    connect(&TRecordChanges::GetInstance(), &TRecordChanges::Changed, this, [this](const TRecordChange& aChange) {
        // Skips changes that are not about documents, that touch another company, or that the
        // account frame made itself. FEntityDocumen and the id are read when the change arrives,
        // so it does not matter that the account frame is created further down.
        if (!RecordChangeKinds::Documents().contains(aChange.Kind) || !aChange.Touches(EnterprId()) || aChange.IsFrom(FEntityDocumen)) return;
        if (auto* account = dynamic_cast<iEnterprSubFrame*>(FEntityDocumen)) account->ShowEnterpr(FVMEnterprCRUD->Enterpr());
    });
    // The "Saldo" the server keeps on the company, whoever wrote the
    // documents (its own account tab too): read again, the edits kept.
    auto* balance = new TRecordFollower(this, RecordChangeKinds::Documents(), [this] {
        FVMEnterprCRUD->ReadBalance([this] { ShowBalance(); });
    }, &FVMEnterprCRUD->Tasks());
    balance->SetOwner(nullptr);
    // Passed as a function, since the editor can be given another company later: the id is looked
    // up at the time of asking.
    balance->SetCustomers([this] { return QList<qint64>{EnterprId()}; });
    // The company's name and code, and the search for another company.
    FHeaderEntity = TFrameHeaderEntity::TaxPayerHeader(BuildHeaderRow(), this, this, &TFrameHeaderEntity::ConfigureSearchForEnterpr);
    HeaderLayout()->addWidget(FHeaderEntity);

    BuildSteps(QStringLiteral("tcEnterpr"));
    FTabs->tabBar()->setCursor(Qt::PointingHandCursor);

    FTabEntity = new QScrollArea;
    FTabEntity->setObjectName(QStringLiteral("tiEntity"));
    auto* entityScroll = static_cast<QScrollArea*>(FTabEntity);
    entityScroll->setWidgetResizable(true);
    entityScroll->setFrameShape(QFrame::NoFrame);
    auto* entityPage = new QWidget(entityScroll);
    auto* entityLay = new QVBoxLayout(entityPage);
    entityLay->setContentsMargins(16, 8, 16, 8);
    entityLay->setSpacing(8);
    FCustom = new TFrameCustom(entityPage);
    FCustom->setObjectName(QStringLiteral("frmCustom"));
    FCustom->InitFrame(this);
    FCustom->SetProspectImport(false);
    entityLay->addWidget(FCustom);
    // The flags leave out the photo, the title and the external link but ask for the tax-payer
    // block, which StepRefused needs to check the number.
    FEntity = new TFrameEntity(entityPage, this, false, true, false, false);
    entityLay->addWidget(FEntity);
    FHealthSystem = new TFrameEntDocHealthSystem(entityPage);
    FHealthSystem->setObjectName(QStringLiteral("frmEntDocHealthSystem"));
    FHealthSystem->InitFrame(this);
    entityLay->addWidget(FHealthSystem);
    FEntityRGPD = new TFrameEntityRGPD(entityPage);
    FEntityRGPD->setObjectName(QStringLiteral("frmEntityRGPD"));
    FEntityRGPD->InitFrame(this, false);
    entityLay->addWidget(FEntityRGPD);
    // Each keeps the height it asks for: the page scrolls rather than squeeze
    // the consent notes (the style sheet lowers the edits' minimum).
    for (QWidget* part : {static_cast<QWidget*>(FCustom), static_cast<QWidget*>(FEntity), static_cast<QWidget*>(FHealthSystem),
                          static_cast<QWidget*>(FEntityRGPD)})
        part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    entityLay->addStretch(1);
    entityScroll->setWidget(entityPage);
    FTabs->addTab(FTabEntity, QStringLiteral("Dados Pessoais"));

    FTabEntDoc = new QWidget;
    FTabEntDoc->setObjectName(QStringLiteral("tiEntDoc"));
    auto* grid = new QGridLayout(FTabEntDoc);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setVerticalSpacing(6);
    using MembersLayout::Label;
    // The billing frame's overlays cover the whole editor.
    FEntDoc = new TFrameEntDoc(FTabEntDoc, {}, this, FBackground);
    FEntDoc->setObjectName(QStringLiteral("frmEntDoc"));
    FPayTerm = new TLookupButton(QStringLiteral("frmPayTerm"), this, FTabEntDoc);
    FPayTerm->SetLoad(LookupLoad<TDBClientPayTerm>([](TDBClientPayTerm& c) { return c.GetAll(); },
                                                   [](const TPayTerm& t) { return t.Description(); }));
    connect(FPayTerm->btnObjctId(), &QPushButton::clicked, this, [this] {
        const TEnterpr* e = FVMEnterprCRUD->Enterpr();
        // Opens the list on the company's present term; 0 stands for no company or no term chosen.
        FPayTerm->StartSearch(e && e->PayTermId() ? e->PayTermId()->Id() : 0);
    });
    FEntDocDiscoun = new TFrameEntDocDiscoun(FTabEntDoc, this);
    FEntDocDiscoun->setObjectName(QStringLiteral("frmEntDocDiscoun"));
    FEntDocDiscoun->hide();
    int r = 0;
    // The billing frame spans rows 0 to 2 of the left column. On the right, r++ puts the label in
    // row 0 and the term button in row 1. The discount frame takes row 3 across both columns, and
    // row 4 absorbs the spare height.
    grid->addWidget(FEntDoc, r, 0, 3, 1);
    grid->addWidget(Label(QStringLiteral("Condição de Pagamento"), FTabEntDoc), r++, 1);
    grid->addWidget(FPayTerm, r++, 1);
    grid->addWidget(FEntDocDiscoun, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    FTabs->addTab(FTabEntDoc, QStringLiteral("Dados de Pagamento"));

    FTabCurrAcc = new QWidget;
    FTabCurrAcc->setObjectName(QStringLiteral("tiCurrAcc"));
    auto* accLay = new QVBoxLayout(FTabCurrAcc);
    accLay->setContentsMargins(24, 16, 24, 16);
    FBalance = new QLabel(FTabCurrAcc);
    FBalance->setObjectName(QStringLiteral("lblBalance"));
    accLay->addWidget(FBalance);
    // The documents list and detail belong to the documents area.
    if (const TSubFrameMaker& make = enterprSlotMakers()[sfEntityDocumen]) FEntityDocumen = make(FTabCurrAcc, *this);
    // Covers both a slot without a maker and a maker that returned null, so FEntityDocumen is set
    // from here on and can be added to the layout.
    if (!FEntityDocumen) {
        const TSlotDescription account = SlotTable().at(sfEntityDocumen);
        FEntityDocumen = new TMemberSubFramePlaceholder(FTabCurrAcc, EditorSlotPlace(UnbuiltEditor, account), account.Caption);
    }
    accLay->addWidget(FEntityDocumen, 1);
    FTabs->addTab(FTabCurrAcc, QStringLiteral("Conta Corrente"));
    FinishBuild();

    // Has to exist before RefreshFrame, whose first steps use FBind even when there is no company.
    FBind = new TBindSource(this);
    RefreshFrame();
}

void TFrameEnterprCRUD::Load(TDBObject* aEntity) {
    // Without an entity nothing is read: the editor stays in the empty state Build left, open for
    // a search.
    if (!aEntity) {
        FBackground->setEnabled(true);
        return;
    }
    const qint32 id = IdOfEntity(aEntity);
    if (id == 0) {
        StartNew();
        return;
    }
    ReadRecord(id);
}

// The page is disabled before the request starts, so the fields can't be edited while the answer
// is on its way; ReadFinished takes over with the outcome.
void TFrameEnterprCRUD::ReadRecord(qint32 aId) {
    FBackground->setEnabled(false);
    FVMEnterprCRUD->GetEnterpr(aId, [this](bool aOk, const QString& aMessage) { ReadFinished(aOk, aMessage); });
}

qint32 TFrameEnterprCRUD::EnterprId() const {
    const TEnterpr* e = FVMEnterprCRUD->Enterpr();
    return e ? qint32(e->Id()) : 0;
}

void TFrameEnterprCRUD::RefreshFrame() {
    TEnterpr* e = FVMEnterprCRUD->Enterpr();
    // The old decorator wraps the company shown before, so the binding is switched off and the
    // decorator dropped before anything new is shown. Reversing the two lines would leave an
    // active binding on a deleted object.
    FBind->SetActive(false);
    FDecor.reset();
    auto* account = dynamic_cast<iEnterprSubFrame*>(FEntityDocumen);
    if (!e) {
        // With no company the frames are emptied and the method returns before a decorator is
        // made. FDecor stays null, and SearchObject relies on that to ignore a pick.
        FHeaderEntity->RefreshFrame(nullptr, false, nullptr);
        FCustom->RefreshFrame(nullptr);
        FHealthSystem->RefreshFrame(nullptr);
        FEntityRGPD->RefreshFrame(nullptr);
        if (account) account->ShowEnterpr(nullptr);
        FEntity->setEnabled(false);
        FTabEntDoc->setEnabled(false);
        SetTitle(QString());
        ShowBalance();
        FMenu->ChangeModeAndState(TMenuState::Empty, TMode::Normal);
        return;
    }
    FEntity->setEnabled(true);
    FTabEntDoc->setEnabled(true);
    FHeaderEntity->RefreshFrame(e, false, nullptr);
    FCustom->RefreshFrame(e);
    FEntity->RefreshFrame(e, false, 0);
    FHealthSystem->RefreshFrame(e);
    FEntityRGPD->RefreshFrame(e);
    if (account) account->ShowEnterpr(e);
    // Records the wrapper makes for the links live as long as the company.
    FDecor = std::make_unique<TEntDocDecor>(e, this, &FVMEnterprCRUD->GarbageCollector());
    FBind->SetDataObject(FDecor.get());
    auto buttonText = [](QPushButton* b) {
        return TBindSource::TCustomBinding{QMetaType::fromType<QString>(), [b](const QVariant& v) { b->setText(v.toString()); }, {}};
    };
    // The binding carries the description from the decorator to the button's text. A pick travels
    // the other way through SearchObject, which writes to the decorator. Activation comes last,
    // when the data object and the binding are both in place.
    FBind->BindCustom(FPayTerm->btnObjctId(), "PayTermDescription", buttonText(FPayTerm->btnObjctId()));
    FBind->SetActive(true);
    FEntDoc->RefreshFrame(e, false);
    FEntDocDiscoun->RefreshFrame(e);
    FEntDocDiscoun->hide();
    // The tab's caption: "Empresa " and the company's code.
    SetTitle(e->CustomCod());
    ShowRecordMode();
    ShowBalance();
}

// A balance other than zero, debit or credit, gives the tab the error colour: 259.19 and -10 both
// do, 0 gets the normal active colour. If the setting yields no valid colour, an invalid QColor
// makes the tab bar fall back to its own. Without a company the label is blank and the balance
// counts as 0.
void TFrameEnterprCRUD::ShowBalance() {
    const TEnterpr* e = FVMEnterprCRUD->Enterpr();
    const double balance = e ? e->Balance() : 0.0;
    FBalance->setText(e ? QStringLiteral("Saldo: %1 €").arg(TFormatSettings::FixedText(balance)) : QString());
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const QString key = balance != 0.0 ? s.FormFontErrorColor() : s.TabTextActiveColor();
    const QColor color = TAppStyle::ColorOf(key);
    FTabs->tabBar()->setTabTextColor(kTabCurrAcc, color.isValid() ? color : QColor());
}

// ------------------------------------------------------------------ the wizard

void TFrameEnterprCRUD::NewRecord() { FVMEnterprCRUD->NewEnterpr(); }

// ------------------------------------------------------------------ saving

namespace {
// "Dados Pessoais": the first step, with the contacts and the NIF.
constexpr int kPersonalStep = 0;
}  // namespace

void TFrameEnterprCRUD::SaveOption() {
    TEnterpr* e = FVMEnterprCRUD->Enterpr();
    // A second press while a save is running does nothing, so the same company is not sent twice.
    if (!e || FVMEnterprCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    const qint32 club = e->ClubId() ? qint32(e->ClubId()->Id()) : 0;
    // A company without a club gives 0 and skips the club test; the role test below still applies
    // to it.
    if (club > 0 && !TSysVarPermissions::HasClubsUIPermission(club)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões (clube) para esta operação"));
        return;
    }
    if (!TSysVarPermissions::HasRolesUIPermission(TViewModelEnterprCRUD::EditPermission)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    // Each refusal on the step that holds its field.
    if (StepRefused(kPersonalStep)) return;
    // The billing frame is asked for its verdict when it has loaded; until then the save goes on
    // without this check.
    if (FEntDoc->IsLoaded() && !FEntDoc->HasValidPaymentInfo()) {
        GoToStep(FTabs->indexOf(FTabEntDoc));
        ShowBaseInfoMessage(QStringLiteral("Verifique a informação de pagamento."));
        return;
    }
    SaveEnterpr();
}

// Used on leaving a step and again by SaveOption. Steps other than the personal data pass at once.
// Contacts are checked before the tax-payer number, so with both wrong the user sees the contact
// message first.
bool TFrameEnterprCRUD::StepRefused(int aTab) {
    const TEnterpr* e = FVMEnterprCRUD->Enterpr();
    if (aTab != kPersonalStep || !e) return false;
    const QString check = TViewModelEnterprCRUD::CheckContacts(e->Email().ValueOrDefault(), e->CellPhone().ValueOrDefault());
    if (!check.isEmpty()) {
        GoToStep(kPersonalStep);
        ShowBaseInfoMessage(check, QStringLiteral("Informação"));
        return true;
    }
    TFrameEntDocTaxPayNumber* tax = FEntity->frmEntDocTaxPayNumber();
    if (!tax || tax->Refusal().isEmpty()) return false;
    // The step is brought to the front first, because CheckTaxPayerNumber shows the refusal and
    // focuses its field, which must be on the visible tab.
    GoToStep(kPersonalStep);
    tax->CheckTaxPayerNumber();
    return true;
}

void TFrameEnterprCRUD::SaveEnterpr() {
    // Taken before the save and captured by value: once a new company is stored and read back its
    // id is no longer 0, and the broadcast could not tell a new record from a changed one.
    const bool wasNew = EnterprId() == 0;
    FBackground->setEnabled(false);
    FVMEnterprCRUD->SaveUpdateAndReload([this, wasNew](bool aOk, const QString& aMessage) {
        FBackground->setEnabled(true);
        if (!aOk) {
            AnswerRefusedSave(aMessage, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
            return;
        }
        ShowSavedRecord();
        BroadcastSaved(QStringLiteral("TEnterprView"), wasNew);
        // Saved, but not read again: the editor says so and keeps what it shows.
        if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
    });
}

// An object that is not a TEnterpr is ignored. The state is reported as Unchanged because picking
// a company is not an edit.
void TFrameEnterprCRUD::SearchEntity(TDBObject* aEntity) {
    auto* e = dynamic_cast<TEnterpr*>(aEntity);
    if (!e) return;
    FVMEnterprCRUD->SetEnterpr(e);
    Update(TStateObj::Unchanged);
}

void TFrameEnterprCRUD::SearchObject(TSearchedObject& aObject) {
    if (!FDecor) return;
    // The picked row belongs to the lookup: the company keeps its own copy
    // of id and description.
    if (const auto* t = dynamic_cast<const TPayTerm*>(aObject.Object)) {
        FDecor->SetPayTermId(int(t->Id()));
        FDecor->SetPayTermDescription(t->Description());
        FPayTerm->EndSearch();
    }
    // Runs for whatever was picked, not just for a payment term, so the decorator also announces
    // changes that came from another lookup.
    FDecor->EntityChanged();
}

void TFrameEnterprCRUD::CancelSearchObject() {
    FPayTerm->EndSearch();
}

// A running save counts as loading, so whoever asks this before closing the editor sees that it is
// busy.
bool TFrameEnterprCRUD::IsLoadingData() const {
    return TfrFrame::IsLoadingData() || FVMEnterprCRUD->Tasks().IsRunning(QStringLiteral("save"));
}

void TFrameEnterprCRUD::DestroyFrame(QWidget* aContainer) {
    // Tasks are cancelled before the opener is asked to remove the frame, so their work does not
    // go on for an editor being taken down. With no container given, the parent widget is named
    // instead.
    FVMEnterprCRUD->CancelTasks();
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
