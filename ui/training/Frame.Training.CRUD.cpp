/*
 * Runs the trainer's page for one member: a header with action buttons, six tabs and an option bar
 * that saves or cancels. A member comes from the record passed in or from a selection layer;
 * LoadData fetches it and ApplyLoad enables the tabs once it has arrived. Tab editors are made the
 * first time their tab is shown and take the member from the shared view model. They report
 * changes through Update, which sets the bar and the tabs, and saving goes back to the editor of
 * the current tab. Everything else opens in named layers laid over the page, made once and then
 * only hidden.
 */
#include "Frame.Training.CRUD.h"
#include "iDropboxPanel.h"

#include "Agenda.Overlay.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.AsstChart.h"
#include "Frame.FAsst.CRUDV2.h"
#include "Frame.FAsstRefTables.h"
#include "Frame.FaQuest.CRUD.h"
#include "Frame.Header.h"
#include "Frame.MemberProfile.h"
#include "Frame.MemberSearch.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.ReportPreview.h"
#include "Frame.SendMailing.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Sys.Connection.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.MemberProfile.h"
#include "ViewModel.Training.h"
#include "Ui.PopupRule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include <utility>

namespace {

using TVT = TViewModelTraining;

// Indexed by the tab constants of TVT, as is the list of object names in BuildTabs: a new or moved
// tab must change both lists in the same way. The accented text is read with fromUtf8.
const char* const kTrainingTabTitles[] = {"Perfil", "Planos de Treino", "Avaliações Físicas", "Questionários", "Sessões PT", "Notas"};

// Gives a colour as text for a style sheet, alpha first: opaque white becomes #ffffffff. The
// default is handed on to ColourOf together with the setting.
QString trainingColour(const QString& aSetting, const QColor& aDefault) {
    return TViewModelMemberProfile::ColourOf(aSetting, aDefault).name(QColor::HexArgb);
}

// The button is returned so the caller can connect it at once. The name goes through
// QLatin1String, so it must stay plain ASCII.
QPushButton* trainingMenuItem(QWidget* aParent, QVBoxLayout* aRows, const char* aName, const QString& aText) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QLatin1String(aName));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px 10px; }"));
    aRows->addWidget(b);
    return b;
}

using TTrainingPlaceholder = TFrameTrainingCRUD::TPlaceholder;
TTrainingPlaceholder notesPlaceholder() { return {QStringLiteral("TFrameNotAccCRUD"), QStringLiteral("separador Notas")}; }
TTrainingPlaceholder ptSessionsPlaceholder() {
    return {QStringLiteral("TFrameDashboardCenterPTSessionsDetailsV2"), QStringLiteral("separador Sessões PT")};
}
// Unlike the others, the name comes from AgendaOverlay.
TTrainingPlaceholder agendaPlaceholder() {
    return {AgendaOverlay::PlaceholderName, QStringLiteral("Nova Tarefa / Novo Agendamento e atalhos da agenda")};
}
TTrainingPlaceholder dropboxPlaceholder() { return {QStringLiteral("TFrameDropbox"), QStringLiteral("Anexos")}; }

}  // namespace

// Worked out anew at each call from the makers installed at that moment, so a list taken before
// the makers are registered is longer than one taken after.
QList<TFrameTrainingCRUD::TPlaceholder> TFrameTrainingCRUD::Placeholders() {
    QList<TPlaceholder> out;
    if (!HasNotesMaker()) out << notesPlaceholder();
    if (!HasPTSessionsMaker()) out << ptSessionsPlaceholder();
    if (!AgendaOverlay::HasMaker())
        out << agendaPlaceholder();
    if (!DropboxPanel::HasMaker())
        out << dropboxPlaceholder();
    if (!HasMemberChoiceMaker())
        out << TPlaceholder{QStringLiteral("TFrameTrainerMemberWallet"), QStringLiteral("SELECIONE UM CLIENTE (a pesquisa de clientes por agora)")};
    return out;
}

namespace {
// A static inside a function is built at its first use, so a maker can be set from another file's
// start-up code whatever the order in which files are initialised. The two holders below work the
// same way.
NotesTab::TMaker& trainingNotesMaker() {
    static NotesTab::TMaker maker;
    return maker;
}
}  // namespace

void TFrameTrainingCRUD::SetNotesMaker(NotesTab::TMaker aMaker) { trainingNotesMaker() = std::move(aMaker); }
bool TFrameTrainingCRUD::HasNotesMaker() { return bool(trainingNotesMaker()); }

namespace {
// Read when the selection layer is first made, not at construction. An empty function means that
// no special choice panel is installed.
TFrameTrainingCRUD::TMemberChoiceMaker& trainingMemberChoiceMaker() {
    static TFrameTrainingCRUD::TMemberChoiceMaker maker;
    return maker;
}
}  // namespace

namespace {
// Holds a pair of functions, one to make the list and one to show a member in it. Both are called
// from ShowTab.
TFrameTrainingCRUD::TPTSessionsMaker& trainingPTSessionsMaker() {
    static TFrameTrainingCRUD::TPTSessionsMaker maker;
    return maker;
}
}  // namespace

void TFrameTrainingCRUD::SetPTSessionsMaker(TPTSessionsMaker aMaker) { trainingPTSessionsMaker() = std::move(aMaker); }
// Both functions must be set. With Make alone ShowTab could build a list but not fill it, so half
// a pair counts as none.
bool TFrameTrainingCRUD::HasPTSessionsMaker() { return bool(trainingPTSessionsMaker().Make) && bool(trainingPTSessionsMaker().Show); }

void TFrameTrainingCRUD::SetMemberChoiceMaker(TMemberChoiceMaker aMaker) { trainingMemberChoiceMaker() = std::move(aMaker); }
bool TFrameTrainingCRUD::HasMemberChoiceMaker() { return bool(trainingMemberChoiceMaker()); }

// The page's class name goes in front, so the attachments give TFrameTrainingCRUD.TFrameDropbox
// and the text "Página do professor (P-Cliente): Anexos".
TUnbuiltPlace TFrameTrainingCRUD::PlaceOf(const TPlaceholder& aPlaceholder) {
    return TUnbuiltPlace{QStringLiteral("TFrameTrainingCRUD.") + aPlaceholder.FrameClass,
                         QStringLiteral("Página do professor (P-Cliente): ") + aPlaceholder.Action};
}

// The record decides how the page starts. Null asks for a member, a record that leads to no member
// leaves the page empty with its tabs off, and all others start a load. The data arrives later
// through ApplyLoad, so the page is not filled when the constructor returns.
TFrameTrainingCRUD::TFrameTrainingCRUD(QWidget* aOwner, TDBObject* aDataObj, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle,
                                       TOpenDashboarDetail aOpenDashboarDetail, TFrameShortcutCredits aFrameShortcutCredits)
    : TfrFrame(aOwner),
      FDestroyFrame(aDestroyFrame),
      FFrameSetTitle(std::move(aFrameSetTitle)),
      FOpenDashboarDetail(std::move(aOpenDashboarDetail)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    setObjectName(QStringLiteral("frmTrainingCRUD"));
    const auto& s = TSysVarSettingsVantor::GetInstance();
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#frmTrainingCRUD { background: %1; }").arg(trainingColour(s.FormBackgroundColor(), Qt::white)));
    // Must exist before BuildTabs, which hands its profile part to the profile frame and reads it
    // for the whole life of the page.
    FVMTraining = new TViewModelTraining(this);
    WatchTasks(&FVMTraining->Tasks());
    WatchTasks(&FVMTraining->Profile()->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    BuildHeader();
    rows->addWidget(FHeader);
    BuildTabs();
    rows->addWidget(FTabs, 1);
    FOptionBar = new TFrameMenuOptions(this, TMenuState::Unchanged, TMode::Normal, 0, TVT::TabCount - 1, false, true, false, false);
    FOptionBar->setObjectName(QStringLiteral("frmMenuOptions"));
    FOptionBar->FMenuOptions = this;
    FOptionBar->btnCancel->setText(QStringLiteral("Cancelar"));
    rows->addWidget(FOptionBar);

    // Nothing can be chosen before a member passed the checks; nothing to save yet.
    Update(TStateObj::Unchanged);
    // This switches off the whole tab widget, on top of the single tabs that Update sets.
    // ApplyLoad switches it on again when a member is loaded.
    FTabs->setEnabled(false);
    const qint64 memberId = TVT::MemberIdOf(aDataObj);
    if (!aDataObj) {
        FLoaded = true;
        QPointer<TFrameTrainingCRUD> self(this);
        // Queued, so the selection opens from the event loop after the constructor has returned.
        // ShowLayer copies the page's size, which the owner has had the chance to set by then.
        QMetaObject::invokeMethod(this, [self] { if (self) self->ShowMemberSelection(); }, Qt::QueuedConnection);
    } else if (memberId == 0) {
        // A record of another kind: no member, nothing loaded.
        FLoaded = true;
    } else {
        // Stored before the load starts, because ApplyLoad opens this record when the load ends.
        FRecordOnTab = TVT::RecordOnTabOf(aDataObj);
        LoadData(memberId);
    }
}

TFrameTrainingCRUD::~TFrameTrainingCRUD() = default;

// Makes the header together with the three popups its buttons open. FLastEntry, made here, stays
// blank until FillLastEntry gives it a line after a load.
void TFrameTrainingCRUD::BuildHeader() {
    FHeader = new TFrameHeader(this, true, TPhotoKind::User, TPhotoShape::Circle, QStringLiteral("Description"));
    FHeader->setObjectName(QStringLiteral("frmHeader"));
    if (QLayout* box = FHeader->layout()) box->setContentsMargins(0, 0, 8, 0);
    FHeader->ConfigForTrainingOrNutrition();
    FHeader->SetFClassName(FClassName);
    // Each opens what its glyph shows: the cloud the attachments, the door the last entry.
    FHeader->btnOtherOptions->setToolTip(QStringLiteral("Anexos"));
    FHeader->btnOtherOptions2->setToolTip(QStringLiteral("Última entrada"));
    FHeader->btnOtherOptions3->setToolTip(QStringLiteral("Adicionar"));
    FHeader->btnOtherOptions4->setToolTip(QStringLiteral("Opções de treino"));
    connect(FHeader->btnOtherOptions, &QAbstractButton::clicked, this, &TFrameTrainingCRUD::OpenAttachments);
    connect(FHeader->btnOtherOptions2, &QAbstractButton::clicked, this, &TFrameTrainingCRUD::OpenLastEntry);
    connect(FHeader->btnOtherOptions3, &QAbstractButton::clicked, this, &TFrameTrainingCRUD::OpenAddMenu);
    connect(FHeader->btnOtherOptions4, &QAbstractButton::clicked, this, &TFrameTrainingCRUD::OpenTrainingOptions);

    // The popups under the buttons.
    FLastEntryPopup = new TAnchoredPopup(this);
    FLastEntryPopup->setObjectName(QStringLiteral("pppLastEntry"));
    auto* lastRows = new QVBoxLayout(FLastEntryPopup->Body());
    lastRows->setContentsMargins(0, 0, 0, 0);
    FLastEntry = new TFrameMemberLastEntry(FLastEntryPopup->Body());
    lastRows->addWidget(FLastEntry);

    FAddMenu = new TAnchoredPopup(this);
    FAddMenu->setObjectName(QStringLiteral("pppAddOptions"));
    auto* addRows = new QVBoxLayout(FAddMenu->Body());
    addRows->setContentsMargins(0, 4, 0, 4);
    // Each entry's handler closes the menu itself before it does anything else; the menu items are
    // not connected to a close of their own.
    connect(trainingMenuItem(FAddMenu->Body(), addRows, "lbiNewSMS", QStringLiteral("Nova SMS")), &QPushButton::clicked, this,
            &TFrameTrainingCRUD::NewSMS);
    connect(trainingMenuItem(FAddMenu->Body(), addRows, "lbiNewPush", QStringLiteral("Nova Notificação (APP)")), &QPushButton::clicked, this,
            &TFrameTrainingCRUD::NewAppNotification);
    connect(trainingMenuItem(FAddMenu->Body(), addRows, "lbiNewTask", QStringLiteral("Nova Tarefa")), &QPushButton::clicked, this,
            [this] { NewTaskOrAppointment(true); });
    connect(trainingMenuItem(FAddMenu->Body(), addRows, "lbiNewEvent", QStringLiteral("Novo Agendamento")), &QPushButton::clicked, this,
            [this] { NewTaskOrAppointment(false); });

    FTrainingMenu = new TAnchoredPopup(this);
    FTrainingMenu->setObjectName(QStringLiteral("pppTrainingOptions"));
    auto* optionRows = new QVBoxLayout(FTrainingMenu->Body());
    optionRows->setContentsMargins(0, 4, 0, 4);
    connect(trainingMenuItem(FTrainingMenu->Body(), optionRows, "lbiEvolution", QStringLiteral("Ver evolução")), &QPushButton::clicked, this,
            &TFrameTrainingCRUD::OpenEvolution);
    connect(trainingMenuItem(FTrainingMenu->Body(), optionRows, "lbiRefTables", QStringLiteral("Tabelas")), &QPushButton::clicked, this,
            &TFrameTrainingCRUD::OpenRefTables);
}

// Makes six pages but fills only two of them, the profile and the notes. The other four stay bare
// until ShowTab builds their content, so a tab that is never opened costs nothing.
void TFrameTrainingCRUD::BuildTabs() {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("tcTraining"));
    FTabs->tabBar()->setCursor(Qt::PointingHandCursor);
    FTabs->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 42px; padding: 0 16px; } QTabBar::tab:disabled { color: #A0A0A0; } QTabWidget::pane { background: %1; border: 1px solid %2; }")
                             .arg(trainingColour(s.FormFooterColor(), Qt::white), trainingColour(s.FormBackground2Color(), Qt::lightGray)));
    // Same order as the tab constants, and the loop reads TabCount entries from it.
    const char* const names[] = {"tabProfile", "tabPlans", "tabAssessments", "tabQuestionnaires", "tabPTSessions", "tabNotes"};
    for (int i = 0; i < TVT::TabCount; ++i) {
        auto* page = new QWidget(FTabs);
        page->setObjectName(QLatin1String(names[i]));
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        FTabPage[i] = page;
        FTabs->addTab(page, QString::fromUtf8(kTrainingTabTitles[i]));
    }
    FProfile = new TFrameMemberProfile(FTabPage[TVT::tabProfile]);
    // The profile frame and the page share this one view model, so the card, the period and the
    // plans read elsewhere in the page are those the profile shows.
    FProfile->SetViewModel(FVMTraining->Profile());
    FTabPage[TVT::tabProfile]->layout()->addWidget(FProfile);
    connect(FProfile, &TFrameMemberProfile::ContractedPlansRequested, this, &TFrameTrainingCRUD::OpenContractedPlans);
    connect(FProfile, &TFrameMemberProfile::OpenRequested, this, &TFrameTrainingCRUD::ProfileShortcut);

    // The member's notes (the access area's frame), or a page naming them.
    if (trainingNotesMaker()) {
        TNotesTabHost host;
        host.Observer = this;
        host.EditPermission = 700;
        host.ShowHelp = true;
        host.SetTitle = [this](const QString& aCount) {
            // The caption is built from the fixed title each time, so a new count replaces the old
            // one and is not added behind it.
            FTabs->setTabText(TVT::tabNotes, NotesTab::Caption(QString::fromUtf8(kTrainingTabTitles[TVT::tabNotes]), aCount));
        };
        FNotes = trainingNotesMaker()(FTabPage[TVT::tabNotes], host);
    }
    if (FNotes) {
        FNotes->Widget()->setObjectName(QStringLiteral("NotAcc"));
        FTabPage[TVT::tabNotes]->layout()->addWidget(FNotes->Widget());
    } else {
        FTabPage[TVT::tabNotes]->layout()->addWidget(
            TUnbuilt::MakePlaceholder(FTabPage[TVT::tabNotes], PlaceOf(notesPlaceholder()), QStringLiteral("As notas do cliente.")));
    }
    // Read once and kept for the life of the page. ApplyLoad, ShowTab and Update use this value,
    // so a role changed meanwhile is seen only by the next page.
    FNotesPermitted = TSysVarPermissions::HasRolesUIPermission(quint16(TVT::TabPermission(TVT::tabNotes)));
    FTabs->setTabEnabled(TVT::tabNotes, FNotesPermitted);
    // Connected last, because adding the first page to an empty tab widget already emits
    // currentChanged, and no tab should be filled while the page is being built.
    connect(FTabs, &QTabWidget::currentChanged, this, &TFrameTrainingCRUD::TabChanged);
}

qint64 TFrameTrainingCRUD::MemberId() const { return FVMTraining->MemberId(); }

// For a page that is already open. A record that belongs to no tab, or unsaved changes, leave
// everything as it is. While a load is running the record is only stored, and ApplyLoad shows it
// at the end.
void TFrameTrainingCRUD::OpenOn(const TDBObject* aRecord) {
    const TVT::TRecordOnTab on = TVT::RecordOnTabOf(aRecord);
    if (on.Id == 0 || GetHasUserChanges()) return;
    FRecordOnTab = on;
    if (FLoaded && FVMTraining->HasMember()) ShowRecordOnTab();
}

void TFrameTrainingCRUD::ShowRecordOnTab() {
    // Takes the request and clears it in one step, so a later load or refresh does not jump to the
    // same record again.
    const TVT::TRecordOnTab on = std::exchange(FRecordOnTab, {});
    if (on.Id == 0) return;
    // Changing the index runs TabChanged and ShowTab before this call returns. They make the
    // editor, which is why its pointer can be tested on the next line even if the tab was never
    // opened before.
    FTabs->setCurrentIndex(on.Tab);
    if (on.Tab == TVT::tabPlans && FPlanEditor) FPlanEditor->OpenPlan(on.Id);
    else if (on.Tab == TVT::tabAssessments && FAssessmentEditor) FAssessmentEditor->OpenRecord(on.Id);
}

// FLoaded stays false until ApplyLoad, which makes OpenOn store its request in the meantime.
// StartCursor here is paired with StopCursor there.
void TFrameTrainingCRUD::LoadData(qint64 aMemberId) {
    FLoaded = false;
    StartCursor();
    QPointer<TFrameTrainingCRUD> self(this);
    // The answer may come after the page is closed; the guarded pointer is null then and the
    // result is dropped.
    FVMTraining->LoadData(aMemberId, [self](TVT::TLoadResult aResult, const QString& aText) {
        if (self) self->ApplyLoad(int(aResult), aText);
    });
}

// The single end of every load. The result comes as an int and is turned back into the view
// model's enum for the switch.
void TFrameTrainingCRUD::ApplyLoad(int aResult, const QString& aText) {
    StopCursor();
    FLoaded = true;
    switch (TVT::TLoadResult(aResult)) {
    case TVT::TLoadResult::Loaded: {
        TMember* member = FVMTraining->Member();
        // The member can lack here even though the result is Loaded, as far as this line is
        // concerned, so the photo falls back to null.
        FHeader->RefreshFrame(const_cast<TMemberDetailView*>(FVMTraining->Profile()->Card()), false, member ? member->EntityPhotoId() : nullptr);
        FTabs->setEnabled(true);
        RefreshFrame();
        // The notes' count for the caption; the list loads when its tab shows.
        if (FNotes) FNotes->RefreshFrame(NotesEntityOf(member), FTabs->currentIndex() == TVT::tabNotes && FNotesPermitted);
        // Starts the new member with a clean state: Save is off, Cancel is hidden and the change
        // flag is cleared.
        Update(TStateObj::Unchanged);
        // Comes last because it may switch tabs and open an editor, which needs the member, the
        // enabled tabs and the clean state set above.
        ShowRecordOnTab();
        break;
    }
    // No text and no change to the header or the tabs; only the cursor and the loaded flag were
    // reset.
    case TVT::TLoadResult::NoMember: break;
    // Three causes, one outcome: the header is emptied, the tabs are locked and the text that came
    // with the result tells the user why.
    case TVT::TLoadResult::NotFound:
    case TVT::TLoadResult::Refused:
    case TVT::TLoadResult::Failed:
        FHeader->RefreshFrame(nullptr, false, nullptr);
        FTabs->setEnabled(false);
        ShowBaseInfoMessage(aText);
        break;
    }
    // Sent for every result, failures included. A listener must ask for the member to learn
    // whether there is one.
    emit LoadFinished();
}

// The profile is refreshed even without a member; the title and the last entry only with one.
void TFrameTrainingCRUD::RefreshFrame() {
    FProfile->RefreshFrame();
    if (!FVMTraining->HasMember()) {
        FHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    FTabs->setEnabled(true);
    // The title callback is optional, so it is tested before the call.
    if (FFrameSetTitle) FFrameSetTitle(FVMTraining->Title());
    FillLastEntry();
}

void TFrameTrainingCRUD::FillLastEntry() {
    const TMemberDetailView* card = FVMTraining->Profile()->Card();
    // Without a card an empty date is used, so the line and the button's tint are still set and do
    // not keep the values of the member before.
    const TDateTime last = card ? card->LastEntryDate() : TDateTime();
    FLastEntry->SetLine(TViewModelMemberProfile::LastEntryLine(last));
    FHeader->btnOtherOptions2->SetTint(TFrameHeader::LastEntryColor(last, TDateTime::Today()));
}

// ---------------------------------------------------------------- member selection

void TFrameTrainingCRUD::ShowMemberSelection() {
    // A null body means the layer was never made. On later calls the layer and its panel are used
    // again.
    QWidget* body = LayerBody(LayerSelectMember);
    if (!body) {
        MakeLayer(LayerSelectMember, SelectMemberTitle, false);
        body = LayerBody(LayerSelectMember);
        // The page stays open: its own close button is not offered.
        if (auto* close = Layer(LayerSelectMember)->findChild<QPushButton*>(QStringLiteral("btnClose") + LayerSelectMember)) close->hide();
        QPointer<TFrameTrainingCRUD> self(this);
        if (const TMemberChoiceMaker& make = trainingMemberChoiceMaker()) {
            // The panel reports only an id; the page may be gone by then, hence the guarded
            // pointer. A maker may also return null, which leads to the search below.
            FMemberChoice = make(body, [self](qint64 aMemberId) {
                if (self) self->SelectMember(aMemberId);
            });
            if (FMemberChoice) body->layout()->addWidget(FMemberChoice);
        }
    }
    // Reached with no choice panel, either because no maker is set or because it gave none.
    // Testing the picker as well keeps a second call from adding another.
    if (!FMemberChoice && !FMemberPicker) {
        QPointer<TFrameTrainingCRUD> self(this);
        FMemberPicker = new TFrameMemberSearch(
            body, this, QStringLiteral("TMemberView"),
            [self](std::shared_ptr<TCustomView> aRow) {
                // The search can hand over an empty row, which is ignored so that the selection
                // stays open.
                if (self && aRow) self->SelectMember(aRow->Id());
            },
            [](const QString&) {}, true, false);
        FMemberPicker->setObjectName(QStringLiteral("frmMemberPicker"));
        FMemberPicker->SetShowError([self](const QString& aTitle, const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText, aTitle.isEmpty() ? QStringLiteral("Erro") : aTitle);
        });
        body->layout()->addWidget(FMemberPicker);
    }
    ShowLayer(LayerSelectMember);
    Update(TStateObj::Unchanged);
    // The picker's list is asked for again each time the selection opens, with an empty search
    // text. An installed choice panel gets no such call.
    if (FMemberPicker) FMemberPicker->RefreshFrame(QString(), nullptr);
}

// Both ways of choosing end here. Zero or a negative id is no member: the layer then stays open
// and nothing is loaded.
void TFrameTrainingCRUD::SelectMember(qint64 aMemberId) {
    if (aMemberId <= 0) return;
    CloseLayer(LayerSelectMember);
    LoadData(aMemberId);
}

// ---------------------------------------------------------------- tabs

void TFrameTrainingCRUD::TabChanged(int aIndex) {
    // Without a member there is nothing to put in an editor, so none is made.
    if (!FVMTraining->HasMember()) return;
    ShowTab(aIndex);
}

// Makes the tab's content if it is missing, applies the permission, then hands over the member. It
// runs at each change of tab, so every step must allow for content that is already there.
void TFrameTrainingCRUD::ShowTab(int aIndex) {
    TMember* member = FVMTraining->Member();
    const int permission = TVT::TabPermission(aIndex);
    // Permission 0 marks a tab that needs none; other numbers are looked up in the roles of the
    // user.
    const bool permitted = permission == 0 || TSysVarPermissions::HasRolesUIPermission(quint16(permission));
    QWidget* page = FTabPage[aIndex];
    QPointer<TFrameTrainingCRUD> self(this);
    switch (aIndex) {
    case TVT::tabPlans:
        if (!FPlanEditor) {
            FPlanEditor = new TFrameWktPMbrCRUD(page, this, [self](std::shared_ptr<TPrintedFile> aFile) {
                // The printed file may be delivered from another thread; ReportPreview moves
                // itself to the page's thread.
                if (self) self->ReportPreview(std::move(aFile), QStringLiteral("Plano de Treino"));
            });
            FPlanEditor->setObjectName(QStringLiteral("frmWktPMbrCRUD"));
            page->layout()->addWidget(FPlanEditor);
        }
        break;
    case TVT::tabAssessments:
        if (!FAssessmentEditor) {
            FAssessmentEditor = new TFrameFAsstCRUDV2(
                page,
                [self](std::shared_ptr<TPrintedFile> aFile) {
                    if (self) self->ReportPreview(std::move(aFile), QStringLiteral("Avaliação Física"));
                },
                [self] {
                    if (self) self->FProfile->RefreshEventList();
                },
                this, this);
            FAssessmentEditor->setObjectName(QStringLiteral("frmFAsstCRUDV2"));
            page->layout()->addWidget(FAssessmentEditor);
        }
        break;
    case TVT::tabQuestionnaires:
        if (!FQuestEditor) {
            FQuestEditor = new TFrameFaQuestCRUD(page, this);
            FQuestEditor->setObjectName(QStringLiteral("frmFaQuestCRUD"));
            page->layout()->addWidget(FQuestEditor);
        }
        break;
    case TVT::tabPTSessions: {
        // The member's PT sessions, with the new agenda: the dashboards' list when installed.
        if (!TSysVarSettingsVantor::GetInstance().NewCalendarEnabled()) return;
        const bool listed = HasPTSessionsMaker();
        if (!FPTSessions) {
            FPTSessions = listed ? trainingPTSessionsMaker().Make(page)
                                 : TUnbuilt::MakePlaceholder(page, PlaceOf(ptSessionsPlaceholder()), QStringLiteral("As sessões PT do cliente."));
            page->layout()->addWidget(FPTSessions);
        }
        FPTSessions->setEnabled(permitted);
        if (!permitted) {
            ShowBaseInfoMessage(TVT::NoPermissionText);
            return;
        }
        // Called on every visit to the tab, unlike the editors, which get their member once.
        if (listed && member) trainingPTSessionsMaker().Show(FPTSessions, member->Id(), member->Name());
        return;
    }
    case TVT::tabNotes:
        // Loads the notes only on the first visit. For a member loaded while this tab is current,
        // ApplyLoad has already asked for the list.
        if (FNotes && FNotesPermitted && !FNotes->IsLoaded()) FNotes->RefreshFrame(NotesEntityOf(member), true);
        return;
    default: return;
    }
    // Only the three editor tabs get this far, and their editor was made in the switch. The other
    // cases return there, because EditorOf gives null for them and the next line uses the pointer
    // unchecked.
    QWidget* editor = EditorOf(aIndex);
    editor->setEnabled(permitted);
    if (!permitted) {
        ShowBaseInfoMessage(TVT::NoPermissionText);
        return;
    }
    // An editor that already has its member is left alone, so going to another tab and back does
    // not load it again.
    if (aIndex == TVT::tabPlans && !FPlanEditor->HasMemberSet()) FPlanEditor->RefreshFrame(member);
    if (aIndex == TVT::tabAssessments && !FAssessmentEditor->HasMemberSet()) FAssessmentEditor->RefreshFrame(member);
    if (aIndex == TVT::tabQuestionnaires && !FQuestEditor->HasMemberSet()) FQuestEditor->RefreshFrame(member);
    // An empty text means there is nothing to say. Otherwise the message comes on top of an editor
    // that is enabled and filled.
    const QString notInterested = TVT::NotInterestedText(aIndex, member);
    if (!notInterested.isEmpty()) ShowBaseInfoMessage(notInterested);
}

// Null has two meanings: the tab has no editor, or its editor was not made yet because the tab was
// never shown.
QWidget* TFrameTrainingCRUD::EditorOf(int aTab) const {
    switch (aTab) {
    case TVT::tabPlans: return FPlanEditor;
    case TVT::tabAssessments: return FAssessmentEditor;
    case TVT::tabQuestionnaires: return FQuestEditor;
    default: return nullptr;
    }
}

// Guards saving: false for a missing editor, one locked by permission and one still loading its
// data. The cast gives null for a null pointer, so no separate test is needed.
bool TFrameTrainingCRUD::EditorEnabled(int aTab) const {
    auto* editor = qobject_cast<TfrFrame*>(EditorOf(aTab));
    return editor && editor->isEnabled() && !editor->IsLoadingData();
}

// ---------------------------------------------------------------- observer and option bar

void TFrameTrainingCRUD::Update(TStateObj aStateObj) {
    // Painting of the bar is held until the end, so the buttons do not flicker through half-set
    // states. There must be no return between the two calls.
    FOptionBar->setUpdatesEnabled(false);
    FStateObj = aStateObj;
    // Every state except Unchanged counts as a change, whichever tab's editor reported it.
    const bool changes = aStateObj != TStateObj::Unchanged;
    SetHasUserChanges(changes);
    // In any other mode of the bar only the state and the change flag are kept; buttons and tabs
    // stay as they are.
    if (FOptionBar->Mode() == TMode::Normal) {
        FOptionBar->btnSave->setEnabled(changes);
        const int active = FTabs->currentIndex();
        // The notes tab is left out, so its state from BuildTabs stands even while an editor has
        // unsaved changes.
        for (int i = 0; i < TVT::TabCount; ++i)
            if (i != TVT::tabNotes) FTabs->setTabEnabled(i, TVT::TabEnabled(i, active, changes, FNotesPermitted));
        FOptionBar->btnCancel->setVisible(changes);
        FOptionBar->btnCancel->setEnabled(changes);
    }
    FOptionBar->setUpdatesEnabled(true);
}

// Saves the current tab only. The view model decides from the tab and its editor whether to do
// nothing, save at once or ask about notifying the member first.
void TFrameTrainingCRUD::SaveOption() {
    if (!FVMTraining->HasMember()) return;
    const int active = FTabs->currentIndex();
    switch (TVT::SaveActionOf(active, EditorEnabled(active))) {
    case TVT::TSaveAction::Nothing: return;
    case TVT::TSaveAction::SaveNow: FQuestEditor->SaveFaQuest(); return;
    case TVT::TSaveAction::AskNotify:
        // What is missing is said before the question, not after its answer.
        if (active == TVT::tabPlans && !FPlanEditor->CheckBeforeSave()) return;
        // The first answer saves without a notification and the second saves with one, matching
        // the order of the button texts. Nothing is saved until one of them is chosen.
        FNotifyDialog = ShowQuestion(TMyDialogType::mdtNoYesConfirm, NotifyTitle, NotifyText, QStringLiteral("Guardar apenas"),
                                     QStringLiteral("Guardar e notificar"), [this] { AnswerNotify(false); }, [this] { AnswerNotify(true); },
                                     160);
        if (FNotifyDialog) FNotifyDialog->setObjectName(QStringLiteral("frmNotifyDialog"));
        return;
    }
}

// The cancel question uses the same dialog mechanism, so an open question alone is no proof; the
// title tells the two apart.
bool TFrameTrainingCRUD::IsNotifyQuestionOpen() const { return FNotifyDialog && IsQuestionOpen() && FNotifyDialog->Title() == NotifyTitle; }

// Runs after the user has answered, so the member, the current tab and the editor are checked
// again and not taken over from SaveOption.
void TFrameTrainingCRUD::AnswerNotify(bool aNotify) {
    if (!FVMTraining->HasMember()) return;
    const int active = FTabs->currentIndex();
    if (!EditorEnabled(active)) return;
    if (active == TVT::tabPlans) FPlanEditor->SaveWktPMbr(aNotify);
    else if (active == TVT::tabAssessments) FAssessmentEditor->SaveFAsst(aNotify);
}

// Asks the owner to remove the page's container at once, without a question and without stopping
// the loads as CloseOption does.
void TFrameTrainingCRUD::CancelNewOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// The second answer has an empty callback: choosing to go back to the form changes nothing.
void TFrameTrainingCRUD::CancelEditOption() {
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, CancelTitle, CancelText, QStringLiteral("Sim, cancelar alterações"),
                 QStringLiteral("Não, voltar ao formulário"), [this] { AnswerCancel(); }, {}, 160);
}

// Undoes changes in the current tab's editor only. The profile, PT sessions and notes tabs have
// nothing to undo here.
void TFrameTrainingCRUD::AnswerCancel() {
    if (!FVMTraining->HasMember()) return;
    switch (FTabs->currentIndex()) {
    case TVT::tabPlans:
        if (FPlanEditor) FPlanEditor->CancelChanges();
        break;
    case TVT::tabAssessments:
        if (FAssessmentEditor) FAssessmentEditor->CancelChanges();
        break;
    case TVT::tabQuestionnaires:
        if (FQuestEditor) FQuestEditor->CancelChanges();
        break;
    default: break;
    }
    UpdateEffects(this);
}

// Goes through the page's own DestroyFrame and not straight to the owner, so that running loads
// are cancelled first.
void TFrameTrainingCRUD::CloseOption() { DestroyFrame(parentWidget()); }

// The widget passed in is ignored: what is removed is always this page's own parent.
void TFrameTrainingCRUD::DestroyFrame(QWidget*) {
    // Whatever is still loading for the page is dropped.
    FVMTraining->Tasks().Cancel(QStringLiteral("load"));
    // The profile keeps its own task list, so its load has to be cancelled separately under the
    // same name. Both come before the owner is asked to remove the page.
    FVMTraining->Profile()->Tasks().Cancel(QStringLiteral("load"));
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// Passes the call on to the editors made so far and closes the chart and table layers. The other
// layers, such as mailing or agenda, stay open.
void TFrameTrainingCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    if (FPlanEditor) FPlanEditor->AutoHideDialog();
    if (FAssessmentEditor) FAssessmentEditor->AutoHideDialog();
    if (FQuestEditor) FQuestEditor->AutoHideDialog();
    CloseLayer(LayerEvolution);
    CloseLayer(LayerRefTables);
}

// ---------------------------------------------------------------- layers

QWidget* TFrameTrainingCRUD::MakeLayer(const QString& aName, const QString& aTitle, bool aLightHeader) {
    // Builds a covering sheet with a title bar and an empty body. The parts are named by a prefix
    // and the layer's name: for a layer X they are lytX, rcX, lblTitleX, btnCloseX and bodyX.
    // Other methods find the parts by these names, so a changed prefix breaks them without a
    // compile error.
    const auto& s = TSysVarSettingsVantor::GetInstance();
    auto* layer = new QWidget(this);
    layer->setObjectName(QStringLiteral("lyt") + aName);
    layer->setAutoFillBackground(true);
    // The selector names this one widget, so the background does not spread to the controls inside
    // the layer.
    layer->setStyleSheet(QStringLiteral("#lyt%1 { background: %2; }").arg(aName, trainingColour(s.FormBackgroundColor(), Qt::white)));
    auto* rows = new QVBoxLayout(layer);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* bar = new QWidget(layer);
    bar->setObjectName(QStringLiteral("rc") + aName);
    bar->setAutoFillBackground(true);
    // The light header takes the second background and the form's font colour; the normal one
    // takes the two header colours. Bar and text must switch together to stay readable.
    const QString barColour = trainingColour(aLightHeader ? s.FormBackground2Color() : s.FormHeaderColor(), Qt::darkGray);
    const QString textColour = trainingColour(aLightHeader ? s.FormFontColor() : s.FormTextHeaderColor(), Qt::white);
    bar->setStyleSheet(QStringLiteral("#rc%1 { background: %2; } QLabel { color: %3; } "
                                      "QPushButton { color: %3; background: transparent; border: none; font-size: 18px; }")
                           .arg(aName, barColour, textColour));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(12, 4, 4, 4);
    auto* title = new QLabel(aTitle, bar);
    title->setObjectName(QStringLiteral("lblTitle") + aName);
    QFont f = title->font();
    f.setPixelSize(16);
    f.setBold(true);
    title->setFont(f);
    barRow->addWidget(title, 1);
    auto* close = new QPushButton(QStringLiteral("✕"), bar);
    close->setObjectName(QStringLiteral("btnClose") + aName);
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setFixedSize(36, 36);
    // The button hides the layer and deletes nothing, so its content is there again at the next
    // opening.
    connect(close, &QPushButton::clicked, this, [this, aName] { CloseLayer(aName); });
    PopupRule::FollowCloseButton(layer, close);
    barRow->addWidget(close);
    rows->addWidget(bar);
    auto* body = new QWidget(layer);
    body->setObjectName(QStringLiteral("body") + aName);
    // Callers add their panel through the body's layout(), so the layout must exist before the
    // body is handed out.
    auto* bodyRows = new QVBoxLayout(body);
    bodyRows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(body, 1);
    layer->hide();
    // A second layer with the same name would take the first one's place in the map while the
    // first stays a child of the page. Callers therefore test for the layer or its panel before
    // they make it.
    FLayers.insert(aName, layer);
    return layer;
}

// Null for a name that was never made, which the callers use as their test.
QWidget* TFrameTrainingCRUD::Layer(const QString& aName) const { return FLayers.value(aName); }

QWidget* TFrameTrainingCRUD::LayerBody(const QString& aName) const {
    QWidget* layer = Layer(aName);
    return layer ? layer->findChild<QWidget*>(QStringLiteral("body") + aName) : nullptr;
}

void TFrameTrainingCRUD::ShowLayer(const QString& aName) {
    QWidget* layer = Layer(aName);
    if (!layer) return;
    // Layers are not in the page's layout, so nothing sizes them: the geometry is copied on
    // showing and kept up by resizeEvent.
    layer->setGeometry(rect());
    layer->show();
    layer->raise();
}

void TFrameTrainingCRUD::CloseLayer(const QString& aName) {
    QWidget* layer = Layer(aName);
    if (!layer) return;
    layer->hide();
    layer->lower();
    // Hiding is not enough for the preview, which is also told to close its report. This holds for
    // every way the layer is closed.
    if (aName == LayerPreview && FPreview) FPreview->CloseReportPreview();
}

bool TFrameTrainingCRUD::IsLayerShown(const QString& aName) const {
    QWidget* layer = Layer(aName);
    // isVisible is also false while the page itself is hidden, even if the layer was left open.
    return layer && layer->isVisible();
}

void TFrameTrainingCRUD::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // Hidden layers are skipped, since ShowLayer sizes them when they open. The const view keeps
    // the loop from detaching the container.
    for (QWidget* layer : std::as_const(FLayers))
        if (layer->isVisible()) layer->setGeometry(rect());
}

QLabel* TFrameTrainingCRUD::PlaceholderText() const {
    QWidget* body = LayerBody(LayerPlaceholder);
    auto* p = body ? body->findChild<TUnbuiltPlaceholder*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return p ? p->lblText() : nullptr;
}

void TFrameTrainingCRUD::ShowPlaceholder(const QString& aTitle, const TPlaceholder& aPlaceholder, const QString& aText) {
    if (!Layer(LayerPlaceholder)) MakeLayer(LayerPlaceholder, aTitle, false);
    Layer(LayerPlaceholder)->findChild<QLabel*>(QStringLiteral("lblTitle") + LayerPlaceholder)->setText(aTitle);
    TUnbuilt::ReplacePlaceholder(LayerBody(LayerPlaceholder), PlaceOf(aPlaceholder), aText);
    ShowLayer(LayerPlaceholder);
}

// SMS and app notifications share one panel, made at first use. Later calls change only the title,
// the mailing type and the recipient.
void TFrameTrainingCRUD::OpenSendMailing(const QString& aTitle, int aMailingType) {
    if (!FSendMailing) {
        MakeLayer(LayerSendMailing, aTitle, false);
        QPointer<TFrameTrainingCRUD> self(this);
        auto close = [self] {
            if (self) self->CloseLayer(LayerSendMailing);
        };
        // The same closing function is given for both callbacks, so either one just hides the
        // layer.
        FSendMailing = MakeSendMailingPanel(LayerBody(LayerSendMailing), close, close, FFrameShortcutCredits);
        FSendMailing->Widget()->setObjectName(QStringLiteral("ffrmSendMailing"));
        LayerBody(LayerSendMailing)->layout()->addWidget(FSendMailing->Widget());
    }
    Layer(LayerSendMailing)->findChild<QLabel*>(QStringLiteral("lblTitle") + LayerSendMailing)->setText(aTitle);
    ShowLayer(LayerSendMailing);
    FSendMailing->ConfigFrame(aMailingType);
    // The panel lives on between openings, so its contact list is reset before the current member
    // is added. Turned round, the reset would come after the recipient it should keep.
    FSendMailing->ResetEntityContactList(false);
    const TMemberDetailView* card = FVMTraining->Profile()->Card();
    if (card) FSendMailing->AddEntityContactToList(MemberCardRecipient(*card));
}

// ---------------------------------------------------------------- header actions

void TFrameTrainingCRUD::OpenLastEntry() {
    // The button works as a switch: a second press closes the popup. The add menu and the training
    // options behave the same way.
    if (FLastEntryPopup->IsOpen()) {
        FLastEntryPopup->Close();
        return;
    }
    FLastEntryPopup->Open(FHeader->btnOtherOptions2, QSize(240, 130), TAnchoredPopup::TPlacement::Below);
}

void TFrameTrainingCRUD::OpenAddMenu() {
    if (FAddMenu->IsOpen()) {
        FAddMenu->Close();
        return;
    }
    FAddMenu->Open(FHeader->btnOtherOptions3, QSize(230, 170), TAnchoredPopup::TPlacement::Below);
}

void TFrameTrainingCRUD::OpenTrainingOptions() {
    if (FTrainingMenu->IsOpen()) {
        FTrainingMenu->Close();
        return;
    }
    FTrainingMenu->Open(FHeader->btnOtherOptions4, QSize(200, 90), TAnchoredPopup::TPlacement::Below);
}

void TFrameTrainingCRUD::NewSMS() {
    FAddMenu->Close();
    switch (TVT::ActionResultOf(TVT::TAction::NewSMS, TSysVarSettingsVantor::GetInstance().NewCalendarEnabled(), FVMTraining->HasMember())) {
    case TVT::TActionResult::NoPermission: ShowBaseInfoMessage(TVT::NoPermissionText); return;
    case TVT::TActionResult::Nothing: return;
    case TVT::TActionResult::Placeholder: break;
    }
    OpenSendMailing(QStringLiteral("Nova SMS"), smtSms);
}

void TFrameTrainingCRUD::NewAppNotification() {
    FAddMenu->Close();
    if (TVT::ActionResultOf(TVT::TAction::NewAppNotification, TSysVarSettingsVantor::GetInstance().NewCalendarEnabled(),
                            FVMTraining->HasMember()) != TVT::TActionResult::Placeholder)
        return;
    OpenSendMailing(QStringLiteral("Nova Notificação (APP)"), smtAppNotification);
}

// The flag only chooses which action is checked. What opens afterwards is the same for a task and
// an appointment.
void TFrameTrainingCRUD::NewTaskOrAppointment(bool aTask) {
    FAddMenu->Close();
    EnsureAgenda();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Checked apart from the action's result, so that a switched-off agenda is explained to the
    // user and not passed over in silence.
    if (!settings.NewCalendarEnabled()) {
        ShowBaseInfoMessage(AgendaOverlay::NotEnabledText);
        return;
    }
    if (TVT::ActionResultOf(aTask ? TVT::TAction::NewTask : TVT::TAction::NewAppointment, settings.NewCalendarEnabled(),
                            FVMTraining->HasMember()) != TVT::TActionResult::Placeholder)
        return;
    // Both open the same week of the signed-in staff member.
    const auto& session = TSysConnection::GetInstance();
    OpenAgenda(AgendaOverlay::NewEntry(TDateTime::Now(), settings.ClubId(), settings.ClubName(), session.EntityId(), session.Name(),
                                       session.EntityTypeId()));
}

iAgendaOverlay* TFrameTrainingCRUD::EnsureAgenda() {
    if (FAgenda || !AgendaOverlay::HasMaker()) return FAgenda;
    MakeLayer(LayerAgenda, AgendaOverlay::OverlayTitle, false);
    QPointer<TFrameTrainingCRUD> self(this);
    TAgendaOverlayHost host;
    host.SetTitle = [self](const QString& aTitle) {
        if (!self) return;
        if (auto* title = self->Layer(LayerAgenda)->findChild<QLabel*>(QStringLiteral("lblTitle") + LayerAgenda)) title->setText(aTitle);
    };
    host.Saved = [self] {
        // Queued, so the layer is closed only after the agenda's own call has returned, not from
        // inside it. The pointer is tested twice because the page can go away between the two
        // moments.
        if (self) QMetaObject::invokeMethod(self, [self] { if (self) self->AgendaSaved(); }, Qt::QueuedConnection);
    };
    FAgenda = AgendaOverlay::Make(LayerBody(LayerAgenda), std::move(host));
    if (FAgenda) LayerBody(LayerAgenda)->layout()->addWidget(FAgenda->AgendaWidget());
    return FAgenda;
}

void TFrameTrainingCRUD::OpenAgenda(const TFrameFilterParams& aParams) {
    if (!EnsureAgenda()) {
        ShowPlaceholder(AgendaOverlay::OverlayTitle, agendaPlaceholder(),
                        QStringLiteral("Semana de %1 a %2.")
                            .arg(aParams.StartDate.Date().toString(QStringLiteral("dd-MM-yyyy")),
                                 aParams.EndDate.Date().toString(QStringLiteral("dd-MM-yyyy"))));
        return;
    }
    ShowLayer(LayerAgenda);
    FAgenda->Open(aParams, FVMTraining->Member());
}

void TFrameTrainingCRUD::AgendaSaved() {
    CloseLayer(LayerAgenda);
    ShowBaseSaveOkWithText(QStringLiteral("Operação registada"));
    // The agenda does not say what it saved: both lists are read again.
    FProfile->RefreshTaskXList();
    FProfile->RefreshEventList();
}

void TFrameTrainingCRUD::OpenAttachments() {
    switch (TVT::ActionResultOf(TVT::TAction::Attachments, TSysVarSettingsVantor::GetInstance().NewCalendarEnabled(), FVMTraining->HasMember())) {
    case TVT::TActionResult::NoPermission: ShowBaseInfoMessage(TVT::NoPermissionText); return;
    case TVT::TActionResult::Nothing: return;
    case TVT::TActionResult::Placeholder: break;
    }
    const TMemberDetailView* card = FVMTraining->Profile()->Card();
    const QString code = card ? card->CustomCod() : QString();
    if (!DropboxPanel::HasMaker()) {
        ShowPlaceholder(QStringLiteral("Anexos"), dropboxPlaceholder(),
                        QStringLiteral("Os anexos do cliente (pasta \"Professor\").\nCliente: %1").arg(code));
        return;
    }
    if (!FDropbox) {
        MakeLayer(LayerDropbox, QStringLiteral("Anexos"), false);
        FDropbox = DropboxPanel::Make(LayerBody(LayerDropbox), DropboxPanel::TrainerFolder);
        if (FDropbox) LayerBody(LayerDropbox)->layout()->addWidget(FDropbox->PanelWidget());
    }
    ShowLayer(LayerDropbox);
    // Done at every opening, because the panel is kept and must point at the member who is loaded
    // now.
    if (FDropbox) FDropbox->RefreshFrame(QString::number(FVMTraining->MemberId()), code);
}

void TFrameTrainingCRUD::ProfileShortcut(int aOpenType) {
    // The shortcuts need the new agenda.
    if (!TSysVarSettingsVantor::GetInstance().NewCalendarEnabled() || !FVMTraining->HasMember()) return;
    // Entries and group classes go to the dashboard callback with the profile's own period. Every
    // other type opens the agenda with the member's lists.
    if (aOpenType == TFrameMemberProfile::otEntries || aOpenType == TFrameMemberProfile::otGroupClasses) {
        // The days the profile's counters counted: the list opens with their rows.
        const TMemberActivityPeriod period = FVMTraining->Profile()->Period();
        if (FOpenDashboarDetail) FOpenDashboarDetail(FVMTraining->Member(), period.Start, period.End, aOpenType);
        return;
    }
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const TMemberDetailView* card = FVMTraining->Profile()->Card();
    // The last argument is true only for the tasks shortcut, so any remaining type asks for the
    // other list.
    OpenAgenda(AgendaOverlay::MemberLists(TDateTime::Now(), settings.ClubId(), settings.ClubName(), FVMTraining->MemberId(),
                                          card ? card->Name() : QString(), card ? card->CustomCod() : QString(),
                                          aOpenType == TFrameMemberProfile::otTasks));
}

// Shows the plans from memory when the profile already has them. Otherwise it opens an empty panel
// and fills it when the load ends.
void TFrameTrainingCRUD::OpenContractedPlans() {
    if (!FVMTraining->HasMember()) return;
    if (!FContractedPlans) {
        MakeLayer(LayerContractedPlans, QStringLiteral("Planos Contratados"), true);
        // The panel brings its own title bar.
        Layer(LayerContractedPlans)->findChild<QWidget*>(QStringLiteral("rc") + LayerContractedPlans)->hide();
        // A panel in the middle of a shaded page.
        QWidget* layer = Layer(LayerContractedPlans);
        // The fill must be off, or an opaque background would be painted under the shade. Alpha 90
        // of 255 is about 35 percent, so the page stays visible behind the panel.
        layer->setAutoFillBackground(false);
        layer->setAttribute(Qt::WA_StyledBackground, true);
        layer->setStyleSheet(QStringLiteral("#lyt%1 { background: rgba(0, 0, 0, 90); }").arg(LayerContractedPlans));
        FContractedPlans = new TFrameMemberContractedPlans(LayerBody(LayerContractedPlans));
        // The fixed size leaves room around the panel, which the centre alignment below then
        // shares out evenly.
        FContractedPlans->setFixedSize(560, 360);
        LayerBody(LayerContractedPlans)->layout()->addWidget(FContractedPlans);
        LayerBody(LayerContractedPlans)->layout()->setAlignment(FContractedPlans, Qt::AlignCenter);
        connect(FContractedPlans, &TFrameMemberContractedPlans::CloseRequested, this, [this] { CloseLayer(LayerContractedPlans); });
    }
    ShowLayer(LayerContractedPlans);
    if (FVMTraining->Profile()->EntProListLoaded()) {
        FContractedPlans->ShowPlans(FVMTraining->Profile()->ContractedPlanTexts());
        return;
    }
    // Emptied first, so that plans from an earlier opening are not on show while the new ones
    // load. After an error the panel stays empty behind the message.
    FContractedPlans->ShowPlans({});
    QPointer<TFrameTrainingCRUD> self(this);
    FVMTraining->Profile()->LoadEntProList([self](const QString& aError) {
        if (!self) return;
        if (!aError.isEmpty()) {
            self->ShowBaseErrorMessage(aError, QStringLiteral("Erro"));
            return;
        }
        self->FContractedPlans->ShowPlans(self->FVMTraining->Profile()->ContractedPlanTexts());
    });
}

void TFrameTrainingCRUD::OpenEvolution() {
    FTrainingMenu->Close();
    TMember* member = FVMTraining->Member();
    if (!member) return;
    if (!FChart) {
        MakeLayer(LayerEvolution, QStringLiteral("HISTÓRICO"), false);
        // Its layer's close button hides it; the panel never closes the page.
        FChart = new TFrameAsstChart(LayerBody(LayerEvolution), nullptr);
        FChart->setObjectName(QStringLiteral("frmAsstChart"));
        LayerBody(LayerEvolution)->layout()->addWidget(FChart);
    }
    // Gender and age drive the charts' bands: without them nothing is shown.
    if (!TVT::CanShowEvolution(member)) return;
    // Value() is read for gender and birthday only after CanShowEvolution has let the member
    // through, so this call must stay below the test. Passing the chart's own TabIndex keeps the
    // tab the user had chosen.
    FChart->LoadData(TGender(member->GenderId().Value()), TVT::AgeOn(member->Birthday().Value(), TDateTime::Today()), qint32(member->Id()),
                     FChart->TabIndex());
    ShowLayer(LayerEvolution);
}

void TFrameTrainingCRUD::OpenRefTables() {
    FTrainingMenu->Close();
    if (!FRefTables) {
        MakeLayer(LayerRefTables, QStringLiteral("TABELAS"), false);
        // Starts with the tables for a man of 21, which are what the user sees when no member's
        // data can be used below.
        FRefTables = new TFrameFAsstRefTables(LayerBody(LayerRefTables), nullptr, TGender::Male, 21);
        FRefTables->setObjectName(QStringLiteral("frmFAsstRefTables"));
        LayerBody(LayerRefTables)->layout()->addWidget(FRefTables);
    }
    TMember* member = FVMTraining->Member();
    if (member && FTabs->currentIndex() == TVT::tabAssessments && FAssessmentEditor && member->GenderId().HasValue() &&
        member->Birthday().HasValue()) {
        // The age is taken on the day of the selected assessment, not today: someone who was 39
        // then and is 41 now gets the tables for 39. On other tabs, or without gender or birthday,
        // the tables keep what they showed last.
        const TDateTime on = FAssessmentEditor->GetSelectedAsstDate();
        FRefTables->Init(TGender(member->GenderId().Value()), TVT::AgeOn(member->Birthday().Value(), on), 0);
    }
    ShowLayer(LayerRefTables);
}

// ---------------------------------------------------------------- preview

void TFrameTrainingCRUD::ReportPreview(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
    // Widgets may be touched only from their own thread, so a call from a worker is posted again
    // to the page's thread. The shared pointer is copied into the call and keeps the file alive
    // until then.
    if (QThread::currentThread() != thread()) {
        QPointer<TFrameTrainingCRUD> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, aFile, aTitle] {
                if (self) self->ReportPreview(aFile, aTitle);
            },
            Qt::QueuedConnection);
        return;
    }
    if (!FPreview) {
        MakeLayer(LayerPreview, aTitle, false);
        // The layer's title bar is hidden, so the title reaches the user through the preview's
        // RefreshFrame, and closing comes from the preview's own callback.
        Layer(LayerPreview)->findChild<QWidget*>(QStringLiteral("rc") + LayerPreview)->hide();
        FPreview = new TFrameReportPreview(LayerBody(LayerPreview));
        FPreview->setObjectName(QStringLiteral("frmReportPreview"));
        FPreview->SetOnClose([this] { CloseLayer(LayerPreview); });
        LayerBody(LayerPreview)->layout()->addWidget(FPreview);
    }
    ShowLayer(LayerPreview);
    // False means that nothing can be shown; the layer opened just above is closed again, so no
    // empty sheet covers the page.
    if (!FPreview->RefreshFrame(std::move(aFile), aTitle)) CloseLayer(LayerPreview);
}

void TFrameTrainingCRUD::CloseReportPreview() { CloseLayer(LayerPreview); }

void TFrameTrainingCRUD::HideBrowser() {
    // The preview is made at the first report, so before that there is no browser to hide or bring
    // back.
    if (FPreview) FPreview->HideBrowser();
}

void TFrameTrainingCRUD::UnHideBrowser() {
    if (FPreview) FPreview->UnHideBrowser();
}
