/*
 * Hosts a member's nutrition record: a header, the tabs, a save and cancel bar and the panels
 * shown over them. Loading the member is the gate: MemberLoaded sets FMemberUsable, and while it
 * is false, visiting a tab or saving does nothing. Editors come from registered makers when their
 * tab is first needed and are reached through a struct of optional functions, so their classes
 * stay unknown here. Edit states arrive in Update, which sets the buttons and the tabs; save and
 * cancel go back to the active tab's editor.
 */
#include "Frame.Nutrition.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AsstChart.h"
#include "Frame.FAsstRefTables.h"
#include "Frame.Header.h"
#include "Frame.MemberSearch.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Nutrition.Profile.h"
#include "Frame.ReportPreview.h"
#include "NutritionRecord.Overlay.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarPermissions.h"
#include "SysMisc.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.MemberProfile.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// One maker shared by all screens, empty until SetNotesMaker fills it. As a local static it is
// created at the first call, so it can be set early without depending on the order in which
// globals are initialised.
NotesTab::TMaker& nutritionNotesMaker() {
    static NotesTab::TMaker maker;
    return maker;
}

using TRecordTab = TViewModelNutrition::TTab;

// Object names of the pages, in the order of TTab: the constructor gives entry i to tab i. A tab
// added to the enum needs its name at the same position here.
const char* const kNutritionTabNames[TViewModelNutrition::TabCount] = {"tiMember", "tiNutQuest", "tiNutHabi", "tiNutAsst",
                                                                       "tiNutPlan", "tiNutTip", "tiNotity"};

// The hosted editor's slot of a record tab.
TNutritionRecordTab nutritionEditorSlot(TRecordTab aTab) {
    switch (aTab) {
    case TRecordTab::Questionnaires: return TNutritionRecordTab::Questionnaires;
    case TRecordTab::FoodDiary: return TNutritionRecordTab::FoodDiary;
    case TRecordTab::Assessment: return TNutritionRecordTab::Assessment;
    case TRecordTab::MealPlan: return TNutritionRecordTab::MealPlan;
    default: break;
    }
    // Every tab without a case above ends here, not just Recommendations. Member and Notes would
    // get this slot too, so callers have to sort them out first, as nutritionTabCaption does.
    return TNutritionRecordTab::Recommendations;
}

QString nutritionTabCaption(TRecordTab aTab) {
    switch (aTab) {
    case TRecordTab::Member: return QStringLiteral("Perfil");
    case TRecordTab::Notes: return QStringLiteral("Notas");
    default: break;
    }
    return NutritionRecordTabs::Caption(nutritionEditorSlot(aTab));
}

// A tab whose frame is not built yet: it names the frame.
QWidget* nutritionPlaceholder(QWidget* aPage, const TUnbuiltPlace& aPlace, const QString& aCaption) {
    QWidget* p = TUnbuilt::MakePlaceholder(aPage, aPlace, aCaption);
    aPage->layout()->addWidget(p);
    return p;
}

}  // namespace

// The maker is read in the constructor, so setting one affects screens created afterwards, not
// those already open.
void TFrameNutritionCRUD::SetNotesMaker(NotesTab::TMaker aMaker) { nutritionNotesMaker() = std::move(aMaker); }

bool TFrameNutritionCRUD::HasNotesMaker() { return bool(nutritionNotesMaker()); }

TUnbuiltPlace TFrameNutritionCRUD::UnbuiltPlace(const QString& aName, const QString& aWhere) {
    return TUnbuiltPlace{aName, QStringLiteral("%1: %2").arg(UnbuiltRecord, aWhere)};
}

TUnbuiltPlace TFrameNutritionCRUD::TabPlace(TNutritionRecordTab aTab) {
    return UnbuiltPlace(NutritionRecordTabs::FrameClass(aTab), QStringLiteral("separador ") + NutritionRecordTabs::Caption(aTab));
}

TFrameNutritionCRUD::TFrameNutritionCRUD(QWidget* aOwner, TDBObject* aDataObj, iDestroyFrame* aDestroyFrame,
                                         TFrameSetTitle aFrameSetTitle, TOpenDashboarDetail aOpenDashboarDetail,
                                         TFrameShortcutCredits aFrameShortcutCredits)
    : TfrFrame(aOwner),
      FVMNutrition(new TViewModelNutrition(this)),
      FDestroyFrame(aDestroyFrame),
      FFrameSetTitle(std::move(aFrameSetTitle)),
      FOpenDashboarDetail(std::move(aOpenDashboarDetail)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    setObjectName(QStringLiteral("frmNutritionCRUD"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lytBackground = new QWidget(this);
    lytBackground->setObjectName(QStringLiteral("lytBackground"));
    outer->addWidget(lytBackground);
    auto* rows = new QVBoxLayout(lytBackground);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    frmHeader = new TFrameHeader(lytBackground, true, TPhotoKind::User, TPhotoShape::Circle, QStringLiteral("Description"));
    frmHeader->setObjectName(QStringLiteral("frmHeader"));
    frmHeader->FSearchObject = this;
    frmHeader->SetFClassName(FClassName);
    frmHeader->ConfigForTrainingOrNutrition();
    frmHeader->setFixedHeight(84);
    rows->addWidget(frmHeader);

    tcNutrition = new QTabWidget(lytBackground);
    tcNutrition->setObjectName(QStringLiteral("tcNutrition"));
    // Page index, TTab value and position in FPages are the same number. ActiveTab, SelectTab and
    // TabPage cast between them and rely on it.
    for (int i = 0; i < TViewModelNutrition::TabCount; ++i) {
        auto* page = new QWidget(tcNutrition);
        page->setObjectName(QString::fromLatin1(kNutritionTabNames[i]));
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        FPages[size_t(i)] = page;
        tcNutrition->addTab(page, nutritionTabCaption(TRecordTab(i)));
    }
    rows->addWidget(tcNutrition, 1);

    // The profile is built at once, unlike the editors, so the methods that forward to it need no
    // null check.
    frmProfile = new TFrameNutritionProfile(FPages[size_t(TRecordTab::Member)], *this);
    frmProfile->setObjectName(QStringLiteral("frmProfile"));
    FPages[size_t(TRecordTab::Member)]->layout()->addWidget(frmProfile);

    // The notes of another area, or a placeholder naming them.
    QWidget* notesPage = FPages[size_t(TRecordTab::Notes)];
    if (nutritionNotesMaker()) {
        TNotesTabHost host;
        host.Observer = this;
        // Writing notes takes the nutrition page's permission.
        host.EditPermission = 750;
        host.ShowHelp = true;
        // Lets the notes frame put its count in the caption even while another tab is showing.
        host.SetTitle = [this](const QString& aCount) {
            tcNutrition->setTabText(int(TRecordTab::Notes), NotesTab::Caption(nutritionTabCaption(TRecordTab::Notes), aCount));
        };
        frmNotAccCRUD = nutritionNotesMaker()(notesPage, host);
    }
    // Empty in two cases: no maker is registered, or the maker returned nothing. Both get the
    // placeholder.
    if (frmNotAccCRUD) {
        frmNotAccCRUD->Widget()->setObjectName(QStringLiteral("NotAcc"));
        notesPage->layout()->addWidget(frmNotAccCRUD->Widget());
    } else {
        nutritionPlaceholder(notesPage, UnbuiltPlace(NotesPlaceName, NotesPlaceWhere), QStringLiteral("Notas e bloqueios de acesso"));
    }
    // Asked once and kept; ApplyEditState uses the answer whenever it enables or disables the
    // tabs.
    FNotesAllowed = TSysVarPermissions::HasRolesUIPermission(TViewModelNutrition::NotesScreenId);

    frmMenuOptions = new TFrameMenuOptions(lytBackground, TMenuState::Unchanged, TMode::Normal, 0, TViewModelNutrition::TabCount - 1,
                                           false, true, false, false);
    frmMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    frmMenuOptions->setFixedHeight(42);
    frmMenuOptions->FMenuOptions = this;
    frmMenuOptions->btnCancel->setText(QStringLiteral("Cancelar"));
    rows->addWidget(frmMenuOptions);

    gplSelectClient = new TNutritionRecordOverlay(this, QStringLiteral("gplSelectClient"), SelectClientTitle);
    // The screen has no member to show until one is chosen, so this panel offers no way to close
    // it.
    gplSelectClient->SetClosable(false);
    gplPrintPreview = new TNutritionRecordOverlay(this, QStringLiteral("gplPrintPreview"), QString(), 8);
    gplTables = new TNutritionRecordOverlay(this, QStringLiteral("gplTables"), QStringLiteral("TABELAS"));
    gplChart = new TNutritionRecordOverlay(this, QStringLiteral("gplChart"), QStringLiteral("HISTÓRICO"));

    // Connected after the pages were added, because adding the first page to a QTabWidget already
    // changes its current index.
    connect(tcNutrition, &QTabWidget::currentChanged, this, &TFrameNutritionCRUD::TabChanged);
    WatchTasks(&FVMNutrition->Profile()->Tasks());
    tcNutrition->setCurrentIndex(int(TRecordTab::Member));
    // The tabs stay disabled until MemberLoaded reports a usable member.
    tcNutrition->setEnabled(false);
    ApplyEditState();

    if (!aDataObj) {
        ShowClientChoice();
        return;
    }
    // Kept before the load starts, because MemberLoaded opens this record once the member is
    // there. An object that gives a member id of 0 starts no load.
    FRecordOnTab = TViewModelNutrition::RecordOnTabOf(aDataObj);
    if (const qint64 id = TViewModelNutrition::MemberIdOf(aDataObj)) StartMemberLoad(id);
}

TFrameNutritionCRUD::~TFrameNutritionCRUD() {
    // The editors' frames go with their pages; their calls must not outlive them.
    for (auto& e : FEditors) e.reset();
}

qint64 TFrameNutritionCRUD::MemberId() const { return FVMNutrition->MemberId(); }

void TFrameNutritionCRUD::RefreshFrame() { frmProfile->RefreshFrame(); }

// Brings an open screen to a given record. It is refused while there are unsaved changes, as it
// would leave the tab being edited. If the member is not usable yet, the record is only remembered
// and MemberLoaded opens it later.
void TFrameNutritionCRUD::OpenOn(const TDBObject* aRecord) {
    const TViewModelNutrition::TRecordOnTab on = TViewModelNutrition::RecordOnTabOf(aRecord);
    if (on.Id == 0 || GetHasUserChanges()) return;
    FRecordOnTab = on;
    if (FMemberUsable) ShowRecordOnTab();
}

void TFrameNutritionCRUD::ShowRecordOnTab() {
    // Taken and cleared in one step, so the record is opened once and a later load does not jump
    // to it again.
    const TViewModelNutrition::TRecordOnTab on = std::exchange(FRecordOnTab, {});
    if (on.Id == 0) return;
    // The tab is selected first: the change of index runs TabChanged, which gives the editor its
    // member before OpenRecord asks for one of that member's records.
    SelectTab(on.Tab);
    if (TNutritionTabEditor* e = EnsureEditor(on.Tab); e && e->OpenRecord) e->OpenRecord(on.Id);
}

TFrameNutritionCRUD::TTab TFrameNutritionCRUD::ActiveTab() const { return TTab(tcNutrition->currentIndex()); }

void TFrameNutritionCRUD::SelectTab(TTab aTab) { tcNutrition->setCurrentIndex(int(aTab)); }

// Returns only an editor that already exists and null otherwise; EnsureEditor is the one that
// creates. The range check also covers the -1 that QTabWidget gives as index when it has no
// current page.
const TNutritionTabEditor* TFrameNutritionCRUD::Editor(TTab aTab) const {
    const int i = int(aTab);
    return (i >= 0 && i < TViewModelNutrition::TabCount) ? FEditors[size_t(i)].get() : nullptr;
}

QWidget* TFrameNutritionCRUD::TabPage(TTab aTab) const {
    const int i = int(aTab);
    return (i >= 0 && i < TViewModelNutrition::TabCount) ? FPages[size_t(i)] : nullptr;
}

void TFrameNutritionCRUD::StartMemberLoad(qint64 aMemberId) {
    lytBackground->setEnabled(false);
    tcNutrition->setEnabled(false);
    // The screen can be closed while the load runs; the callback then finds a null pointer and
    // does nothing.
    QPointer<TFrameNutritionCRUD> self(this);
    FVMNutrition->LoadMemberDetail(aMemberId, [self](TViewModelNutrition::TLoadOutcome aOutcome, const QString& aError) {
        if (self) self->MemberLoaded(aOutcome, aError);
    });
}

void TFrameNutritionCRUD::MemberLoaded(TViewModelNutrition::TLoadOutcome aOutcome, const QString& aError) {
    using O = TViewModelNutrition::TLoadOutcome;
    lytBackground->setEnabled(true);
    // Only a complete load opens the record. For a refused member the header and profile are still
    // filled below, but the tabs stay disabled; after a failure neither is refreshed.
    FMemberUsable = aOutcome == O::Loaded;
    if (aOutcome == O::Loaded || aOutcome == O::Refused) {
        const TMember* member = FVMNutrition->Member();
        auto* card = const_cast<TMemberDetailView*>(FVMNutrition->MemberDetailView());
        frmHeader->RefreshFrame(card, false, member ? member->PhotoId() : nullptr);
        if (FFrameSetTitle && card) FFrameSetTitle(card->CustomCod());
        frmProfile->RefreshFrame();
    }
    // The notes' count for the tab's caption; the list loads when its tab shows.
    if (frmNotAccCRUD)
        frmNotAccCRUD->RefreshFrame(FMemberUsable ? NotesEntityOf(FVMNutrition->Member()) : TNotesEntity{},
                                    FMemberUsable && tcNutrition->currentIndex() == int(TRecordTab::Notes));
    tcNutrition->setEnabled(FMemberUsable);
    Update(TStateObj::Unchanged);
    if (FMemberUsable) ShowRecordOnTab();
    // A failure shows its own error; the other outcomes have a text from the view model, and an
    // empty one shows no message.
    const QString text = aOutcome == O::Failed ? aError : TViewModelNutrition::OutcomeText(aOutcome);
    if (!text.isEmpty()) ShowBaseInfoMessage(text);
    UpdateEffects(this);
    // Emitted for every outcome, after the screen has been brought up to date.
    emit MemberLoadFinished(aOutcome);
}

namespace {
TFrameNutritionCRUD::TMemberChoiceMaker& nutritionMemberChoiceMaker() {
    static TFrameNutritionCRUD::TMemberChoiceMaker maker;
    return maker;
}
}  // namespace

void TFrameNutritionCRUD::SetMemberChoiceMaker(TMemberChoiceMaker aMaker) { nutritionMemberChoiceMaker() = std::move(aMaker); }
bool TFrameNutritionCRUD::HasMemberChoiceMaker() { return bool(nutritionMemberChoiceMaker()); }

// Asks for a member. The registered chooser comes first, and the built-in search is made only if
// there is no maker or it returned nothing. Whichever was made is kept, so a second call shows the
// same one again.
void TFrameNutritionCRUD::ShowClientChoice() {
    if (!FMemberChoice && !ffrmMemberSearch) {
        if (const TMemberChoiceMaker& make = nutritionMemberChoiceMaker()) {
            QPointer<TFrameNutritionCRUD> self(this);
            FMemberChoice = make(gplSelectClient->Body(), [self](qint64 aMemberId) {
                if (self) self->ClientChosen(aMemberId);
            });
            if (FMemberChoice) gplSelectClient->BodyLayout()->addWidget(FMemberChoice);
        }
    }
    if (!FMemberChoice && !ffrmMemberSearch) {
        QPointer<TFrameNutritionCRUD> self(this);
        ffrmMemberSearch = new TFrameMemberSearch(
            gplSelectClient->Body(), nullptr, QStringLiteral("TMemberView"),
            [self](std::shared_ptr<TCustomView> aRecord) {
                if (self) self->ClientChosen(TViewModelNutrition::ChosenMemberIdOf(aRecord.get()));
            },
            {}, false, false);
        ffrmMemberSearch->setObjectName(QStringLiteral("ffrmMemberSearch"));
        gplSelectClient->BodyLayout()->addWidget(ffrmMemberSearch);
        ffrmMemberSearch->RefreshFrame(QString(), nullptr);
    }
    gplSelectClient->ShowInFront();
    Update(TStateObj::Unchanged);
}

void TFrameNutritionCRUD::ClientChosen(qint64 aMemberId) {
    // No member came with the choice, so the panel stays open for another one.
    if (aMemberId == 0) return;
    gplSelectClient->hide();
    StartMemberLoad(aMemberId);
}

void TFrameNutritionCRUD::TabChanged(int aIndex) {
    if (!FMemberUsable) return;
    const TTab tab = TTab(aIndex);
    const TMember* member = FVMNutrition->Member();
    if (TViewModelNutrition::HostsEditor(tab)) {
        // An editor that reports a member is not loaded again when its tab is revisited. One that
        // offers no HasMemberSet is refreshed on every visit.
        if (TNutritionTabEditor* e = EnsureEditor(tab))
            if (e->RefreshFrame && !(e->HasMemberSet && e->HasMemberSet())) e->RefreshFrame(member);
    } else if (tab == TTab::Notes && frmNotAccCRUD && !frmNotAccCRUD->IsLoaded()) {
        frmNotAccCRUD->RefreshFrame(NotesEntityOf(member), true);
    }
    const QString info = TViewModelNutrition::TabVisitInfo(tab, member);
    if (!info.isEmpty()) ShowBaseInfoMessage(info);
}

TNutritionTabEditor* TFrameNutritionCRUD::EnsureEditor(TTab aTab) {
    const size_t i = size_t(aTab);
    // Each tab gets one attempt. If it failed, FTried is true and the editor is null, so later
    // visits return null at once and do not add a second placeholder to the page.
    if (FEditors[i] || FTried[i]) return FEditors[i].get();
    FTried[i] = true;
    const TNutritionRecordTab slot = nutritionEditorSlot(aTab);
    const TNutritionTabMaker maker = NutritionRecordTabs::TabMaker(slot);
    QWidget* page = FPages[i];
    if (!maker) {
        nutritionPlaceholder(page, TabPlace(slot), NutritionRecordTabs::Caption(slot));
        return nullptr;
    }
    QPointer<TFrameNutritionCRUD> self(this);
    TNutritionTabContext context;
    context.Page = page;
    context.Observer = this;
    context.ParentForSearch = this;
    // Only the meal plan and assessment editors are given a way to refresh the profile's event
    // list.
    if (aTab == TTab::MealPlan || aTab == TTab::Assessment)
        context.ParentRefresh = [self] {
            if (self) self->RefreshEventList();
        };
    // The title doubles as a switch: it stays empty for the questionnaires and the food diary, and
    // those editors then get no preview callback.
    QString title;
    if (aTab == TTab::MealPlan) title = QStringLiteral("Plano Nutricional");
    else if (aTab == TTab::Assessment) title = QStringLiteral("Avaliação Nutricional");
    else if (aTab == TTab::Recommendations) title = QStringLiteral("Recomendação");
    if (!title.isEmpty())
        context.ReportPreview = [self, title](std::shared_ptr<TPrintedFile> aFile) {
            if (self) self->ShowPreview(std::move(aFile), title);
        };
    TNutritionTabEditor made = maker(context);
    // A maker that returns no frame is treated like a missing one: the placeholder is shown and
    // nothing is stored in FEditors.
    if (!made.Frame) {
        nutritionPlaceholder(page, TabPlace(slot), NutritionRecordTabs::Caption(slot));
        return nullptr;
    }
    page->layout()->addWidget(made.Frame);
    made.Frame->show();
    FEditors[i] = std::make_unique<TNutritionTabEditor>(std::move(made));
    return FEditors[i].get();
}

// Entry point for the edit state, from the editors and from this screen itself. FStateObj is
// stored first because ApplyEditState reads it; any state other than Unchanged counts as unsaved
// changes.
void TFrameNutritionCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    ApplyEditState();
}

void TFrameNutritionCRUD::ApplyEditState() {
    // Outside the normal mode the bar's buttons and the tabs are left as they are.
    if (frmMenuOptions->Mode() != TMode::Normal) return;
    const bool changes = FStateObj != TStateObj::Unchanged;
    frmMenuOptions->btnSave->setEnabled(changes);
    const TTab active = ActiveTab();
    // The view model decides for each tab from the active one, the unsaved changes and the notes
    // permission, so all tabs are worked out again at every change of state.
    for (int i = 0; i < TViewModelNutrition::TabCount; ++i)
        tcNutrition->setTabEnabled(i, TViewModelNutrition::TabEnabled(TTab(i), active, changes, FNotesAllowed));
    frmMenuOptions->btnCancel->setVisible(changes);
    frmMenuOptions->btnCancel->setEnabled(changes);
    UpdateEffects(frmMenuOptions);
}

void TFrameNutritionCRUD::SaveOption() {
    if (!FMemberUsable) return;
    switch (TViewModelNutrition::SaveActionOf(ActiveTab())) {
    case TViewModelNutrition::TSaveAction::None: break;
    case TViewModelNutrition::TSaveAction::Direct: SaveActive(false); break;
    case TViewModelNutrition::TSaveAction::AskNotify: {
        // What is missing is said before the question, not after its answer.
        const TNutritionTabEditor* e = Editor(ActiveTab());
        // When the check fails, no question appears and nothing is saved. An editor without
        // CheckSave goes straight to the question.
        if (e && e->CheckSave && !e->CheckSave()) break;
        // Both answers save; they differ only in the flag that tells the editor whether to notify.
        FQuestion = ShowQuestion(
            TMyDialogType::mdtNoYesConfirm, SaveNotifyTitle, SaveNotifyText, QStringLiteral("Guardar apenas"),
            QStringLiteral("Guardar e notificar"), [this] { SaveActive(false); }, [this] { SaveActive(true); }, 160);
        break;
    }
    }
}

// Looks up the editor when the save runs, which after a question is when the answer arrives. A tab
// without an editor, or an editor without Save, does nothing.
void TFrameNutritionCRUD::SaveActive(bool aSendNotify) {
    const TNutritionTabEditor* e = Editor(ActiveTab());
    if (e && e->Save) e->Save(aSendNotify);
}

// Asks before dropping changes. The member and the active editor are checked when the answer
// comes, not when the question is shown. The second answer has no callback, so the form stays as
// it was.
void TFrameNutritionCRUD::CancelEditOption() {
    FQuestion = ShowQuestion(
        TMyDialogType::mdtYesNoConfirm, CancelTitle, CancelText, QStringLiteral("Sim, cancelar alterações"),
        QStringLiteral("Não, voltar ao formulário"),
        [this] {
            if (!FMemberUsable) return;
            const TNutritionTabEditor* e = Editor(ActiveTab());
            if (e && e->CancelChanges) e->CancelChanges();
        },
        {}, 160);
}

void TFrameNutritionCRUD::CancelNewOption() { CloseScreen(); }

void TFrameNutritionCRUD::CloseOption() { CloseScreen(); }

// The argument is ignored: a request that arrives here closes the whole screen.
void TFrameNutritionCRUD::DestroyFrame(QWidget*) { CloseScreen(); }

void TFrameNutritionCRUD::CloseScreen() {
    // A load still running is dropped with the view model, which goes with the screen.
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// Shows a printed file over the screen. The preview frame is made on the first call and reused,
// with a new file and title each time.
void TFrameNutritionCRUD::ShowPreview(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
    if (!frmReportPreview) {
        frmReportPreview = new TFrameReportPreview(gplPrintPreview->Body());
        frmReportPreview->setObjectName(QStringLiteral("frmReportPreview"));
        gplPrintPreview->BodyLayout()->addWidget(frmReportPreview);
        // The preview closes itself through the callback set below, so the panel's own button is
        // not shown.
        gplPrintPreview->btnClose()->hide();
        QPointer<TNutritionRecordOverlay> overlay(gplPrintPreview);
        frmReportPreview->SetOnClose([overlay] {
            if (overlay) overlay->hide();
        });
    }
    // The panel comes up only if the preview accepted the file.
    if (frmReportPreview->RefreshFrame(std::move(aFile), aTitle)) gplPrintPreview->ShowInFront();
}

void TFrameNutritionCRUD::CloseReportPreview() {
    gplPrintPreview->hide();
    if (frmReportPreview) frmReportPreview->CloseReportPreview();
}

// Before the first preview there is no frame, and so nothing to hide or bring back.
void TFrameNutritionCRUD::HideBrowser() {
    if (frmReportPreview) frmReportPreview->HideBrowser();
}

void TFrameNutritionCRUD::UnHideBrowser() {
    if (frmReportPreview) frmReportPreview->UnHideBrowser();
}

// Passes the call on to the profile and to the editors made so far; tabs that were never visited
// have none and are skipped. The tables and chart panels are closed as well.
void TFrameNutritionCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    for (const auto& e : FEditors)
        if (e && e->Frame) e->Frame->AutoHideDialog();
    frmProfile->AutoHideDialog();
    gplTables->hide();
    gplChart->hide();
}

void TFrameNutritionCRUD::ShowEvolution() {
    const TMember* member = FVMNutrition->Member();
    // The chart needs both gender and age, so a member lacking a birthday or a gender opens
    // nothing.
    if (!member || !member->Birthday().HasValue() || !member->GenderId().HasValue()) return;
    if (!ffrmAsstChart) {
        ffrmAsstChart = new TFrameAsstChart(gplChart->Body(), this);
        ffrmAsstChart->setObjectName(QStringLiteral("ffrmAsstChart"));
        gplChart->BodyLayout()->addWidget(ffrmAsstChart);
    }
    const int age = TSysMisc::AgeOfAPerson(member->Birthday().Value(), TDateTime::Today());
    // The age is today's. The chart's own tab index is handed back to it, so loading again keeps
    // the tab last viewed.
    ffrmAsstChart->LoadData(TGender(member->GenderId().Value()), age, qint32(member->Id()), ffrmAsstChart->TabIndex());
    gplChart->ShowInFront();
}

// Shows the reference tables, created with male and 21 as starting values. On the assessment tab,
// a member with gender and birthday replaces them; from other tabs the tables keep the values they
// last had.
void TFrameNutritionCRUD::ShowRefTables() {
    if (!ffrmFAsstRefTables) {
        ffrmFAsstRefTables = new TFrameFAsstRefTables(gplTables->Body(), this, TGender::Male, 21);
        ffrmFAsstRefTables->setObjectName(QStringLiteral("ffrmFAsstRefTables"));
        gplTables->BodyLayout()->addWidget(ffrmFAsstRefTables);
    }
    const TMember* member = FVMNutrition->Member();
    if (ActiveTab() == TTab::Assessment && member && member->GenderId().HasValue() && member->Birthday().HasValue()) {
        const TNutritionTabEditor* e = Editor(TTab::Assessment);
        // The age is taken at the selected assessment's date: for someone who is 40 today and an
        // assessment made ten years ago, the tables are set to about 30. With no date selected,
        // today's is used.
        TDateTime at = e && e->SelectedDate ? e->SelectedDate() : TDateTime();
        if (at.IsZero()) at = TDateTime::Today();
        const int age = TSysMisc::AgeOfAPerson(member->Birthday().Value(), at);
        ffrmFAsstRefTables->Init(TGender(member->GenderId().Value()), age, 0);
    }
    gplTables->ShowInFront();
}

void TFrameNutritionCRUD::OpenDashboardDetail(int aOpenType) {
    TMember* member = FVMNutrition->Member();
    // Needs a loaded member and a host that gave the callback; otherwise nothing opens.
    if (!member || !FOpenDashboarDetail) return;
    // The days the profile's counters counted: the list opens with their rows.
    const TMemberActivityPeriod period = FVMNutrition->Profile()->Period();
    FOpenDashboarDetail(member, period.Start, period.End, aOpenType);
}

// The meal plan and assessment editors reach this through ParentRefresh, so the profile can follow
// a change made in another tab.
void TFrameNutritionCRUD::RefreshEventList() { frmProfile->RefreshEventList(); }

void TFrameNutritionCRUD::RefreshTaskXList() { frmProfile->RefreshTaskXList(); }
