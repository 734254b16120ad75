/*
 * Edits the workout plans of one member: a history strip picks the plan, the fields and the
 * structure frame change it, and layers over them serve import, AI generation, printing, start
 * date and ordering. RefreshFrame reads the member's plans, LoadFirstPlan picks one,
 * OpenHistoryPlan reads it in full and BindPlan shows it. User edits go straight into the view
 * model's plan and then through Update, which records the state and locks the strip until the plan
 * is saved or the changes are cancelled. Longer work runs as named jobs of the view model, whose
 * callbacks bring the result back to the screen. FBinding tells program changes from user changes,
 * while FLoading, FNavigating and FWantedPlanId keep a requested plan waiting until a running read
 * has ended.
 */
#include "Frame.WktPMbr.CRUD.h"

#include "DB.Client.Engine.h"
#include "Frame.DateBox.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.WktPMbr.AI.h"
#include "Frame.WktPlan.Structure.h"
#include "Record.RefusedSave.h"
#include "Frame.WktPMbr.Search.h"
#include "Screen.Open.h"
#include "Sys.Connection.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "WorkoutPlan.h"
#include "Ui.NumberBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using TCrud = TViewModelWktPMbrCRUD;

namespace {

// Bold is set on a copy of the font, which then has to be handed back to the label.
QLabel* WfeCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// SetPlanAreasEnabled comes last because it needs the plan panel and the strip that BuildLayout
// creates. The cancel flag exists from the start, so the destructor and CloseAIForm can set it
// without a generation having run.
TFrameWktPMbrCRUD::TFrameWktPMbrCRUD(QWidget* aParent, iObserver* aObserver, TReportPreview aReportPreview)
    : TfrFrame(aParent),
      FVMWktPMbrCRUD(new TViewModelWktPMbrCRUD(this)),
      FiObserverParent(aObserver),
      FReportPreview(std::move(aReportPreview)),
      FCancelRequested(std::make_shared<std::atomic_bool>(false)) {
    setObjectName(QStringLiteral("TFrameWktPMbrCRUD"));
    FVMWktPMbrCRUD->SetObserver(this);
    WatchTasks(&FVMWktPMbrCRUD->Tasks());
    BuildLayout();
    SetPlanAreasEnabled();
}

// A running generation holds its own share of the flag, so the flag outlives the frame and still
// tells the job that nobody waits for its result.
TFrameWktPMbrCRUD::~TFrameWktPMbrCRUD() { FCancelRequested->store(true); }

// Creates the widgets first and connects most of them at the end. The print popup, import picker,
// AI form, start date, done marks and reorder layers are children of the frame but are not in its
// layout; whoever shows one must therefore place it and raise it above the plan.
void TFrameWktPMbrCRUD::BuildLayout() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(8);

    // History strip.
    frmHistory = new TFrameHistoryStrip(this);
    frmHistory->setObjectName(QStringLiteral("frmHistory"));
    btnNewPlan = frmHistory->NewButton();
    btnNewPlan->setObjectName(QStringLiteral("btnNewPlan"));
    btnHistoryOptions = frmHistory->OptionsButton();
    btnHistoryOptions->setObjectName(QStringLiteral("btnHistoryOptions"));
    mnuHistory = new QMenu(this);
    // The order of these two entries counts: Update reaches the delete entry by its position,
    // index 1.
    QAction* changeDate = mnuHistory->addAction(QStringLiteral("Alterar data"));
    QAction* deletePlan = mnuHistory->addAction(QStringLiteral("Eliminar plano"));
    changeDate->setObjectName(QStringLiteral("actChangeDate"));
    deletePlan->setObjectName(QStringLiteral("actDeletePlan"));
    root->addWidget(frmHistory);

    pnlPlan = new QWidget(this);
    pnlPlan->setObjectName(QStringLiteral("pnlPlan"));
    auto* plan = new QVBoxLayout(pnlPlan);
    plan->setContentsMargins(0, 0, 0, 0);
    // Trainer row.
    auto* trainerRow = new QHBoxLayout();
    trainerRow->addWidget(WfeCaption(QStringLiteral("Professor"), pnlPlan));
    FTrainerList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Name"), false, QString());
    FTrainerList->SetClassName(QStringLiteral("TTrainerView"));
    ffrmSmallSearchTrainer = new TFrameSearchWithButtonAndPopup(pnlPlan, QStringLiteral("MyLightGrayButton"), 100, false);
    ffrmSmallSearchTrainer->setObjectName(QStringLiteral("ffrmSmallSearchTrainer"));
    ffrmSmallSearchTrainer->ffrmObjectSearch = FTrainerList;
    ffrmSmallSearchTrainer->Init();
    trainerRow->addWidget(ffrmSmallSearchTrainer, 1);
    btnPrint = new QPushButton(QStringLiteral("Imprimir"), pnlPlan);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnEmail = new QPushButton(QStringLiteral("eMail"), pnlPlan);
    btnEmail->setObjectName(QStringLiteral("btnEmail"));
    trainerRow->addWidget(btnPrint);
    trainerRow->addWidget(btnEmail);
    plan->addLayout(trainerRow);
    // Validity, title, trainings provided.
    auto* validityRow = new QHBoxLayout();
    validityRow->addWidget(WfeCaption(QStringLiteral("Válido até"), pnlPlan));
    // The box has no empty state of its own that the code reads: its minimum date stands for no
    // date. BindPlan sets it for an empty end, and the change handler ignores it.
    dteEndValidity = NewBlankableDateBox(pnlPlan, QStringLiteral("dteEndValidity"), false);
    validityRow->addWidget(dteEndValidity);
    lblWorkoutDate = new QLabel(pnlPlan);
    lblWorkoutDate->setObjectName(QStringLiteral("lblWorkoutDate"));
    lblWorkoutDate->hide();
    validityRow->addWidget(lblWorkoutDate);
    validityRow->addSpacing(16);
    validityRow->addWidget(WfeCaption(QStringLiteral("Título"), pnlPlan));
    edtTitle = new QLineEdit(pnlPlan);
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    edtTitle->setPlaceholderText(QStringLiteral("Nome do plano de treino"));
    edtTitle->setMaxLength(30);
    validityRow->addWidget(edtTitle, 1);
    validityRow->addWidget(WfeCaption(QStringLiteral("Treinos previstos"), pnlPlan));
    spnTrainingProvided = new TIntegerBox(pnlPlan);
    spnTrainingProvided->setObjectName(QStringLiteral("spnTrainingProvided"));
    spnTrainingProvided->setRange(0, 999);
    validityRow->addWidget(spnTrainingProvided);
    plan->addLayout(validityRow);
    // Structure: trainings, exercises, sets (shared with the template editor).
    frmStructure = new TFrameWktPlanStructure(pnlPlan, FVMWktPMbrCRUD, this);
    frmStructure->setObjectName(QStringLiteral("frmStructure"));
    plan->addWidget(frmStructure, 1);
    memNotes = new QTextEdit(this);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    memNotes->setAcceptRichText(false);
    memNotes->setPlaceholderText(QStringLiteral("Ex. Cuidados a ter devido a lesões"));
    frmStructure->AddExerciseTab(memNotes, QStringLiteral("Notas"));
    // These entries run callbacks of this editor, so the shared structure frame needs to know
    // nothing about import or AI.
    frmStructure->AddNewTrainingMenuEntry({QStringLiteral("Importar plano base"), QStringLiteral("actImportTemplate"), [this] { ImportTemplateClick(); }});
    frmStructure->AddNewTrainingMenuEntry(
        {QStringLiteral("Importar plano de cliente"), QStringLiteral("actImportMemberPlan"), [this] { ImportMemberPlanClick(); }});
    frmStructure->AddNewTrainingMenuEntry({QStringLiteral("Gerar plano inteligente (AI)"), QStringLiteral("actGenerateAI"), [this] { OpenAIForm(); }});
    frmStructure->AddTrainingOption({QStringLiteral("Reordenar os treinos"), QStringLiteral("actReorder"), [this] { ReorderTrainingsClick(); }});
    auto* adherenceRow = new QHBoxLayout();
    lblAdherence = new QLabel(QStringLiteral("Treinos registados pelo cliente: 0"), pnlPlan);
    lblAdherence->setObjectName(QStringLiteral("lblAdherence"));
    adherenceRow->addWidget(lblAdherence);
    btnDoneMarks = new QPushButton(QStringLiteral("Ver"), pnlPlan);
    btnDoneMarks->setObjectName(QStringLiteral("btnDoneMarks"));
    adherenceRow->addWidget(btnDoneMarks);
    adherenceRow->addStretch(1);
    plan->addLayout(adherenceRow);
    root->addWidget(pnlPlan, 1);

    // Print options popup.
    pppPrint = new QFrame(this);
    pppPrint->setObjectName(QStringLiteral("pppPrint"));
    pppPrint->setAutoFillBackground(true);
    static_cast<QFrame*>(pppPrint)->setFrameShape(QFrame::StyledPanel);
    auto* print = new QVBoxLayout(pppPrint);
    print->addWidget(WfeCaption(QStringLiteral("Opções de impressão"), pppPrint));
    chkWithPhoto = new QCheckBox(QStringLiteral("Modelo com fotos"), pppPrint);
    chkWithPhoto->setObjectName(QStringLiteral("chkWithPhoto"));
    rdbA4 = new QRadioButton(QStringLiteral("Formato A4"), pppPrint);
    rdbA4->setObjectName(QStringLiteral("rdbA4"));
    rdbA5 = new QRadioButton(QStringLiteral("Formato A5"), pppPrint);
    rdbA5->setObjectName(QStringLiteral("rdbA5"));
    rdbA4->setChecked(true);
    chkHidePrivate = new QCheckBox(QStringLiteral("Ocultar dados pessoais"), pppPrint);
    chkHidePrivate->setObjectName(QStringLiteral("chkHidePrivate"));
    // Ticked at the start, so personal data is left out of the print unless the user unticks it;
    // RunPrint sends the opposite of this box.
    chkHidePrivate->setChecked(true);
    btnConfirmPrint = new QPushButton(QStringLiteral("CONFIRMAR"), pppPrint);
    btnConfirmPrint->setObjectName(QStringLiteral("btnConfirmPrint"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkWithPhoto, rdbA4, rdbA5, chkHidePrivate, btnConfirmPrint}) print->addWidget(w);
    // The paper formats can be chosen just while the photo model is ticked; the box's toggled
    // handler switches them.
    rdbA4->setEnabled(false);
    rdbA5->setEnabled(false);
    pppPrint->hide();

    // Import picker layer.
    pnlImport = new QFrame(this);
    pnlImport->setObjectName(QStringLiteral("pnlImport"));
    pnlImport->setAutoFillBackground(true);
    auto* import = new QVBoxLayout(pnlImport);
    auto* importHead = new QHBoxLayout();
    lblImportTitle = WfeCaption(QStringLiteral("SELECIONE UM PLANO"), pnlImport);
    importHead->addWidget(lblImportTitle, 1);
    auto* closeImport = new QPushButton(QStringLiteral("✕"), pnlImport);
    closeImport->setObjectName(QStringLiteral("btnCloseImport"));
    importHead->addWidget(closeImport);
    import->addLayout(importHead);
    pnlImport->hide();

    frmAI = new TFrameWktPMbrAI(this);
    frmAI->hide();

    // The start-date layer.
    pnlStartDate = new QFrame(this);
    pnlStartDate->setObjectName(QStringLiteral("pnlStartDate"));
    pnlStartDate->setAutoFillBackground(true);
    static_cast<QFrame*>(pnlStartDate)->setFrameShape(QFrame::StyledPanel);
    auto* start = new QVBoxLayout(pnlStartDate);
    start->addWidget(WfeCaption(QStringLiteral("PLANO DE TREINO"), pnlStartDate));
    start->addWidget(new QLabel(QStringLiteral("Válido a partir de"), pnlStartDate));
    dteStartValidity = NewBlankableDateBox(pnlStartDate, QStringLiteral("dteStartValidity"), false);
    start->addWidget(dteStartValidity);
    btnConfirmStartDate = new QPushButton(QStringLiteral("Confirmar"), pnlStartDate);
    btnConfirmStartDate->setObjectName(QStringLiteral("btnConfirmStartDate"));
    start->addWidget(btnConfirmStartDate);
    pnlStartDate->hide();

    // Done marks of the selected training.
    pnlDoneMarks = new QFrame(this);
    pnlDoneMarks->setObjectName(QStringLiteral("pnlDoneMarks"));
    pnlDoneMarks->setAutoFillBackground(true);
    static_cast<QFrame*>(pnlDoneMarks)->setFrameShape(QFrame::StyledPanel);
    auto* marks = new QVBoxLayout(pnlDoneMarks);
    auto* marksHead = new QHBoxLayout();
    marksHead->addWidget(WfeCaption(QStringLiteral("TREINOS REGISTADOS PELO CLIENTE"), pnlDoneMarks), 1);
    auto* closeMarks = new QPushButton(QStringLiteral("✕"), pnlDoneMarks);
    closeMarks->setObjectName(QStringLiteral("btnCloseDoneMarks"));
    closeMarks->setFlat(true);
    marksHead->addWidget(closeMarks);
    PopupRule::FollowCloseButton(pnlDoneMarks, closeMarks);
    marks->addLayout(marksHead);
    lstDoneMarks = new QListWidget(pnlDoneMarks);
    lstDoneMarks->setObjectName(QStringLiteral("lstDoneMarks"));
    marks->addWidget(lstDoneMarks, 1);
    marks->addWidget(WfeCaption(QStringLiteral("Classificação do treino"), pnlDoneMarks));
    auto* legend = new QHBoxLayout();
    // The position in this array is the rating id given to RatingColor, which ShowDoneMarks also
    // uses for its rows. Changing the order here would make the legend disagree with the list.
    const char* const ratings[] = {"Fácil", "Ajustado", "Difícil"};
    for (int r = 0; r < 3; ++r) {
        // A rating without a colour gets a grey dot in the legend, while its row in the list keeps
        // the default text colour.
        auto* l = new QLabel(QStringLiteral("<span style=\"color:%1\">&#9679;</span> %2")
                                 .arg(TCrud::RatingColor(r).isEmpty() ? QStringLiteral("#888888") : QColor(TCrud::RatingColor(r)).name(),
                                      QString::fromUtf8(ratings[r])),
                             pnlDoneMarks);
        legend->addWidget(l);
    }
    legend->addStretch(1);
    marks->addLayout(legend);
    pnlDoneMarks->hide();
    connect(btnDoneMarks, &QPushButton::clicked, this, &TFrameWktPMbrCRUD::ShowDoneMarks);
    connect(closeMarks, &QPushButton::clicked, pnlDoneMarks, &QWidget::hide);

    // Reorder of the saved trainings.
    pnlReorder = new QFrame(this);
    pnlReorder->setObjectName(QStringLiteral("pnlReorder"));
    pnlReorder->setAutoFillBackground(true);
    static_cast<QFrame*>(pnlReorder)->setFrameShape(QFrame::StyledPanel);
    auto* reorder = new QVBoxLayout(pnlReorder);
    auto* reorderHead = new QHBoxLayout();
    reorderHead->addWidget(WfeCaption(QStringLiteral("Reordenar os treinos"), pnlReorder), 1);
    // Left without confirming: the order stays as it was.
    auto* closeReorder = new QPushButton(QStringLiteral("✕"), pnlReorder);
    closeReorder->setObjectName(QStringLiteral("btnCloseReorder"));
    closeReorder->setFlat(true);
    reorderHead->addWidget(closeReorder);
    reorder->addLayout(reorderHead);
    connect(closeReorder, &QPushButton::clicked, pnlReorder, &QWidget::hide);
    lstReorder = new QListWidget(pnlReorder);
    lstReorder->setObjectName(QStringLiteral("lstReorder"));
    reorder->addWidget(lstReorder, 1);
    auto* reorderButtons = new QHBoxLayout();
    btnReorderUp = new QPushButton(QStringLiteral("◀"), pnlReorder);
    btnReorderUp->setObjectName(QStringLiteral("btnReorderUp"));
    btnReorderDown = new QPushButton(QStringLiteral("▶"), pnlReorder);
    btnReorderDown->setObjectName(QStringLiteral("btnReorderDown"));
    btnConfirmReorder = new QPushButton(QStringLiteral("Confirmar"), pnlReorder);
    btnConfirmReorder->setObjectName(QStringLiteral("btnConfirmReorder"));
    reorderButtons->addWidget(btnReorderUp);
    reorderButtons->addWidget(btnReorderDown);
    reorderButtons->addStretch(1);
    reorderButtons->addWidget(btnConfirmReorder);
    reorder->addLayout(reorderButtons);
    pnlReorder->hide();
    // Moves the current row by one place. With A, B, C and A current, +1 gives target 1: A is
    // taken out, leaving B, C, and put in at 1, giving B, A, C. The same target index also fits a
    // move upwards. The training id travels along in the item's data.
    auto move = [this](int aDelta) {
        const int row = lstReorder->currentRow();
        const int to = row + aDelta;
        if (row < 0 || to < 0 || to >= lstReorder->count()) return;  // not before the first, not after the last
        QListWidgetItem* item = lstReorder->takeItem(row);
        lstReorder->insertItem(to, item);
        lstReorder->setCurrentRow(to);
    };
    connect(btnReorderUp, &QPushButton::clicked, this, [move] { move(-1); });
    connect(btnReorderDown, &QPushButton::clicked, this, [move] { move(+1); });
    connect(btnConfirmReorder, &QPushButton::clicked, this, &TFrameWktPMbrCRUD::ConfirmReorder);
    // The notes belong to the selected exercise, not to the plan. ShowNotes fills the box under
    // FBinding; without that check, merely selecting an exercise would mark the plan as modified.
    connect(memNotes, &QTextEdit::textChanged, this, [this] {
        if (FBinding) return;
        TWktPnDt* e = frmStructure->CurrentExercise();
        if (!e) return;
        // At most 256 characters reach the exercise. An emptied box is stored as null rather than
        // as an empty text.
        const QString text = memNotes->toPlainText().left(256);
        e->SetTrainerRemarks(text.isEmpty() ? TNullable<QString>() : TNullable<QString>(text));
        Update(TStateObj::Modified);
    });
    // The box must follow the selection, because the handler above writes its text into whatever
    // exercise is current at that moment.
    connect(frmStructure, &TFrameWktPlanStructure::SelectionChanged, this, &TFrameWktPMbrCRUD::ShowNotes);
    // A stored plan opened from the history comes from a read of its own, so it is a different
    // object from the list entry. The strip takes its texts from the list, hence the day is set on
    // both before ShowHistory draws the strip again.
    connect(btnConfirmStartDate, &QPushButton::clicked, this, [this] {
        TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
        const auto& plans = FVMWktPMbrCRUD->WktPMbrList();
        const TDateTime day = TDateTime::FromDate(dteStartValidity->date());
        if (p) FVMWktPMbrCRUD->SetStartValidity(day);
        // The history's current plan shows the same date.
        if (FHistoryIndex >= 0 && FHistoryIndex < plans.size()) plans[FHistoryIndex]->SetStartValidity(day);
        pnlStartDate->hide();
        ShowHistory();
    });

    connect(frmHistory, &TFrameHistoryStrip::NewClicked, this, &TFrameWktPMbrCRUD::NewPlanClick);
    connect(frmHistory, &TFrameHistoryStrip::ChipClicked, this, &TFrameWktPMbrCRUD::OpenHistoryPlan);
    connect(frmHistory, &TFrameHistoryStrip::OptionsClicked, this,
            [this] { mnuHistory->popup(btnHistoryOptions->mapToGlobal(QPoint(0, btnHistoryOptions->height()))); });
    connect(deletePlan, &QAction::triggered, this, &TFrameWktPMbrCRUD::DeletePlanClick);
    connect(changeDate, &QAction::triggered, this, &TFrameWktPMbrCRUD::ChangeStartDateClick);
    connect(ffrmSmallSearchTrainer->btnObjctId, &QAbstractButton::clicked, this, [this] {
        const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
        if (!p) return;
        // Id 0 marks a plan that has not been saved. The right to change the trainer is checked
        // here for a stored plan.
        if (p->Id() != 0) {
            const QString refusal = TCrud::RefusalFor(TCrud::kChangeTrainer);
            if (!refusal.isEmpty()) {
                ShowBaseInfoMessage(refusal);
                return;
            }
        }
        ffrmSmallSearchTrainer->StartSearch();
        FTrainerList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMWktPMbrCRUD->GetTrainerId(), -9999997);
    });
    // textEdited reports typing and not setText, so unlike its neighbours this handler needs no
    // FBinding check.
    connect(edtTitle, &QLineEdit::textEdited, this, [this](const QString& aText) {
        if (!FVMWktPMbrCRUD->WktPMbr()) return;
        FVMWktPMbrCRUD->WktPMbr()->SetTitle(aText);
        Update(TStateObj::Modified);
    });
    // valueChanged also fires when BindPlan sets the value, so binding has to be filtered out or
    // opening a plan would count as an edit.
    connect(spnTrainingProvided, &QSpinBox::valueChanged, this, [this](int aValue) {
        if (FBinding || !FVMWktPMbrCRUD->WktPMbr()) return;
        FVMWktPMbrCRUD->WktPMbr()->SetTrainingProvided(aValue);
        Update(TStateObj::Modified);
    });
    connect(dteEndValidity, &QDateEdit::dateChanged, this, [this](const QDate& aDate) {
        if (FBinding || !FVMWktPMbrCRUD->WktPMbr() || aDate == dteEndValidity->minimumDate()) return;
        // From here on the end date is a real one: while this flag is set, BindPlan shows the box
        // empty, and a new plan is saved without an end.
        FVMWktPMbrCRUD->SetIsEmptyDates(false);
        const TDateTime old = FVMWktPMbrCRUD->WktPMbr()->EndValidity();
        // The box gives a day without a time, so the old time of day is added back: an end of 10
        // May 23:59:59 moved to 20 May becomes 20 May 23:59:59.
        FVMWktPMbrCRUD->WktPMbr()->SetEndValidity(TDateTime::FromDate(aDate).AddMs(old.MsOfDay()));
        Update(TStateObj::Modified);
    });
    connect(btnPrint, &QPushButton::clicked, this, &TFrameWktPMbrCRUD::PrintClick);
    connect(btnEmail, &QPushButton::clicked, this, &TFrameWktPMbrCRUD::EmailClick);
    connect(chkWithPhoto, &QCheckBox::toggled, this, [this](bool on) {
        rdbA4->setEnabled(on);
        rdbA5->setEnabled(on);
    });
    connect(btnConfirmPrint, &QPushButton::clicked, this, [this] { RunPrint(false); });
    connect(closeImport, &QPushButton::clicked, this, &TFrameWktPMbrCRUD::CloseImportPicker);
    connect(frmAI, &TFrameWktPMbrAI::GenerateRequested, this, &TFrameWktPMbrCRUD::GenerateAI);
    connect(frmAI, &TFrameWktPMbrAI::CloseRequested, this, &TFrameWktPMbrCRUD::CloseAIForm);
    connect(frmAI, &TFrameWktPMbrAI::PromptEditorRequested, this, [this] {
        // The default goes along with the current prompt, so that the editor can restore it
        // without another request.
        frmAI->ShowPromptEditor(FVMWktPMbrCRUD->PromptForEditor(), FVMWktPMbrCRUD->AIConfig().DefaultPrompt);
    });
    connect(frmAI, &TFrameWktPMbrAI::SavePromptRequested, this, [this](const QString& aPrompt) {
        // The club is read before the job starts and passed by value, like the prompt text, so the
        // job itself does not touch the frame.
        const qint32 club = TSysVarSettingsVantor::GetInstance().ClubId();
        FVMWktPMbrCRUD->Tasks().Run(
            QStringLiteral("prompt"), [club, aPrompt] { return TCrud::SaveAIPrompt(club, aPrompt); },
            [this](bool&& aOk) {
                if (aOk) ShowBaseInfoMessage(QStringLiteral("Prompt guardado com sucesso."));
                else ShowBaseErrorMessage(QStringLiteral("Erro ao guardar o prompt"));
            });
    });
}

// ------------------------------------------------------------------ state

void TFrameWktPMbrCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    frmHistory->SetLocked(!unchanged);
    // Index 1 is the delete entry, by the order in which BuildLayout adds the two.
    mnuHistory->actions().at(1)->setEnabled(unchanged);
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
    // An edit can change what this line reports, so it is refreshed at once; during binding
    // BindPlan sets it itself.
    if (!FBinding && aStateObj == TStateObj::Modified) lblAdherence->setText(FVMWktPMbrCRUD->Adherence());
}

// Shows a plan handed in from outside. The edit state stays as it was, so a caller that wants a
// different one has to go through Update.
void TFrameWktPMbrCRUD::ShowWktPMbr(TWktPMbr* aPlan, bool aIsCopy) {
    FVMWktPMbrCRUD->SetWktPMbr(aPlan, aIsCopy);
    BindPlan();
}

bool TFrameWktPMbrCRUD::HasMemberSet() const { return FVMWktPMbrCRUD->HasMemberSet(); }

// Opens a plan by id on request from outside. The request is dropped while there are unsaved
// changes. During a read it is kept in FWantedPlanId: LoadFirstPlan picks it up after the list has
// arrived, and OpenHistoryPlan after a single plan. An id that is not in the list, or is already
// the current entry, changes nothing.
void TFrameWktPMbrCRUD::OpenPlan(qint64 aPlanId) {
    if (aPlanId == 0 || FStateObj != TStateObj::Unchanged) return;
    FWantedPlanId = aPlanId;
    // Reading the plans or a plan: the plan is shown when that ends.
    if (FLoading || FNavigating) return;
    const int at = WantedPlanIndex();
    FWantedPlanId = 0;
    if (at >= 0 && at != FHistoryIndex) OpenHistoryPlan(at);
}

// Gives -1 when no plan is wanted or the id is not in the list. The test for 0 is needed because
// an unsaved plan also has id 0 and would otherwise match an absent wish.
int TFrameWktPMbrCRUD::WantedPlanIndex() const {
    const auto& plans = FVMWktPMbrCRUD->WktPMbrList();
    for (int i = 0; FWantedPlanId != 0 && i < plans.size(); ++i)
        if (plans[i]->Id() == FWantedPlanId) return i;
    return -1;
}

// Needs both a non-empty list and an opened plan; either one missing disables the plan area and
// the history options.
void TFrameWktPMbrCRUD::SetPlanAreasEnabled() {
    const bool hasPlan = !FVMWktPMbrCRUD->WktPMbrList().isEmpty() && FVMWktPMbrCRUD->WktPMbr();
    pnlPlan->setEnabled(hasPlan);
    frmHistory->SetOptionsEnabled(hasPlan);
}

// The strip stays enabled while busy, and OpenHistoryPlan refuses clicks during a read through
// FNavigating. When the work ends, the plan panel is first enabled and then corrected by
// SetPlanAreasEnabled, so without a plan it stays disabled.
void TFrameWktPMbrCRUD::SetBusy(bool aBusy) {
    if (aBusy) StartCursor();
    else StopCursor();
    pnlPlan->setEnabled(!aBusy);
    if (!aBusy) SetPlanAreasEnabled();
}

// ------------------------------------------------------------------ binding

void TFrameWktPMbrCRUD::ShowHistory() {
    QStringList texts;
    for (const TWktPMbr* p : FVMWktPMbrCRUD->WktPMbrList()) texts << TCrud::StartValidityDesc(p);
    // FHistoryIndex is 0 even for an empty list, so that case is turned into -1 to mark no entry.
    frmHistory->SetItems(texts, texts.isEmpty() ? -1 : FHistoryIndex);
}

// Writes the current plan into the controls; a missing plan gives blanks and zeros. It does not
// touch the edit state, so callers pair it with Update where the state changes, as NewPlanClick
// does.
void TFrameWktPMbrCRUD::BindPlan() {
    FBinding = true;
    const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    // Three cases show an empty end: the view model says the dates are empty, there is no plan, or
    // the plan's end is zero.
    const bool empty = FVMWktPMbrCRUD->IsEmptyDates() || !p || p->EndValidity().IsZero();
    dteEndValidity->setDate(empty ? dteEndValidity->minimumDate() : p->EndValidity().Date());
    edtTitle->setText(p ? p->Title() : QString());
    spnTrainingProvided->setValue(p ? p->TrainingProvided() : 0);
    ffrmSmallSearchTrainer->btnObjctId->setText(p && p->TrainerId() ? p->TrainerId()->Name() : QStringLiteral("Não atribuído"));
    lblWorkoutDate->setText(FVMWktPMbrCRUD->WorkoutDataDesc());
    lblAdherence->setText(FVMWktPMbrCRUD->Adherence());
    // Cleared before the structure is refreshed, because ShowNotes sets and clears this same flag.
    // Calling ShowNotes inside the guarded part would end the guard too early for the lines after
    // it.
    FBinding = false;
    frmStructure->Refresh(0);
    ShowHistory();
    ShowStructure();
    SetPlanAreasEnabled();
}

void TFrameWktPMbrCRUD::ShowStructure() {
    frmStructure->Restyle();
    lblAdherence->setText(FVMWktPMbrCRUD->Adherence());
    ShowNotes();
}

// Without a selected exercise the box is empty and disabled. FBinding keeps the text set here from
// being written back as an edit.
void TFrameWktPMbrCRUD::ShowNotes() {
    FBinding = true;
    const TWktPnDt* e = frmStructure->CurrentExercise();
    memNotes->setEnabled(e != nullptr);
    memNotes->setPlainText(e ? e->TrainerRemarks().ValueOr(QString()) : QString());
    FBinding = false;
}

void TFrameWktPMbrCRUD::ShowDoneMarks() {
    // Cleared first, so with no training selected the layer opens with an empty list and not with
    // the marks of the training shown before. Passing the list to an item's constructor also adds
    // the item to it.
    lstDoneMarks->clear();
    if (const TWktWkPn* t = frmStructure->CurrentTraining())
        for (const TWktWkDo* d : t->WktWkDoList()) {
            auto* item = new QListWidgetItem(QStringLiteral("●  ") + d->Done().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")),
                                             lstDoneMarks);
            const QString colour = TCrud::RatingColor(d->RatingId());
            if (!colour.isEmpty()) item->setForeground(QColor(colour));
        }
    // Leaves a quarter of the width free on both sides: in a frame 1200 wide the layer starts at
    // 300 and is 600 wide.
    pnlDoneMarks->setGeometry(rect().adjusted(width() / 4, 40, -width() / 4, -40));
    pnlDoneMarks->show();
    pnlDoneMarks->raise();
}

void TFrameWktPMbrCRUD::ReorderTrainingsClick() {
    const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    if (!p) return;
    // ConfirmReorder keys the new order by training id, which needs a distinct id for each
    // training, so ordering waits until added trainings are saved.
    if (FVMWktPMbrCRUD->HasNewWktWkPn()) {
        ShowBaseInfoMessage(QStringLiteral("Existem novos treinos adicionados.\r\nA ordenação ficará disponível após guardar o plano."));
        return;
    }
    lstReorder->clear();
    for (const TWktWkPn* t : p->WktWkPnList()) {
        auto* item = new QListWidgetItem(t->Title(), lstReorder);
        item->setData(Qt::UserRole, t->Id());
    }
    // With no training selected the index can be negative; the first row is taken then, so that
    // the move buttons have a row to work on.
    lstReorder->setCurrentRow(std::max(0, frmStructure->CurrentTrainingIndex()));
    pnlReorder->setGeometry(rect().adjusted(width() / 3, 60, -width() / 3, -60));
    pnlReorder->show();
    pnlReorder->raise();
}

// Turns the rows into a map from training id to position: rows with ids 7, 5, 9 give 7 to 0, 5 to
// 1 and 9 to 2. If the view model throws, a message is shown, and the refresh below still runs, so
// the screen shows the order the plan really has.
void TFrameWktPMbrCRUD::ConfirmReorder() {
    QHash<qint64, int> order;
    for (int i = 0; i < lstReorder->count(); ++i) order.insert(lstReorder->item(i)->data(Qt::UserRole).toLongLong(), i);
    pnlReorder->hide();
    try {
        FVMWktPMbrCRUD->SetOrderWktWkPn(order);
    } catch (const std::exception&) {
        ShowBaseInfoMessage(QStringLiteral("Não foi possível aplicar ordenação."));
    }
    frmStructure->Refresh(0);
    ShowStructure();
}

// ------------------------------------------------------------------ loading

void TFrameWktPMbrCRUD::RefreshFrame(TMember* aMember) {
    // Stays set beyond the reading of the list, until the chosen plan has been read too, so that
    // OpenPlan keeps its request in the meantime.
    FLoading = true;
    frmAI->hide();
    ffrmSmallSearchTrainer->setEnabled(TSysVarPermissions::HasRolesUIPermission(TCrud::kChangeTrainer));
    // A null member, or one with id 0, keeps the member set before. That is how cancelling,
    // deleting and a refused save read the same member again with RefreshFrame(nullptr).
    if (aMember && aMember->Id() != 0) FVMWktPMbrCRUD->SetMember(aMember);
    const TMember* m = FVMWktPMbrCRUD->Member();
    if (!m) {
        FLoading = false;
        return;
    }
    // The id is copied for the job, which then needs no access to the member object.
    const qint32 id = qint32(m->Id());
    SetBusy(true);
    FVMWktPMbrCRUD->Tasks().Run(
        QStringLiteral("load"), [id] { return TCrud::FetchPlansOfMember(id); },
        [this](TCrud::TPlansRead&& aRead) { LoadFirstPlan(std::move(aRead)); },
        [this](const QString& aText) {
            ShowBaseErrorMessage(aText);
            FLoading = false;
            SetBusy(false);
        });
}

void TFrameWktPMbrCRUD::LoadFirstPlan(TViewModelWktPMbrCRUD::TPlansRead aRead) {
    FVMWktPMbrCRUD->SetPlansOfMember(std::move(aRead));
    FHistoryIndex = 0;
    // A member without plans has nothing more to read, so the flags and the busy state that
    // OpenHistoryPlan's last callback would reset are reset here.
    if (FVMWktPMbrCRUD->WktPMbrList().isEmpty()) {
        FVMWktPMbrCRUD->ClearWktPMbr();
        BindPlan();
        Update(TStateObj::Unchanged);
        FLoading = false;
        SetBusy(false);
        return;
    }
    // A plan asked for during the load wins over the first one; -1 for none becomes 0. The wish is
    // cleared before opening, or the end of that read would ask for it again.
    const int wanted = WantedPlanIndex();
    FWantedPlanId = 0;
    OpenHistoryPlan(std::max(wanted, 0));
}

// Shows the plan at a position of the history. A stored plan is read in full first, one read at a
// time: a call during a read, or with an index outside the list, does nothing. It does not look at
// unsaved changes; the lock on the strip and the check in OpenPlan take care of that.
void TFrameWktPMbrCRUD::OpenHistoryPlan(int aIndex) {
    const auto& plans = FVMWktPMbrCRUD->WktPMbrList();
    if (FNavigating || aIndex < 0 || aIndex >= plans.size()) return;
    const qint32 id = qint32(plans[aIndex]->Id());
    FHistoryIndex = aIndex;
    // An unsaved plan has nothing to read, so the object in the list is shown directly and the
    // edit state is left alone.
    if (id == 0) {
        FVMWktPMbrCRUD->SetWktPMbr(plans[aIndex], false);
        BindPlan();
        return;
    }
    FNavigating = true;
    SetBusy(true);
    FVMWktPMbrCRUD->Tasks().Run(
        QStringLiteral("load"), [id] { return TCrud::FetchPlan(id); },
        [this](TCrud::TPlanRead&& aRead) {
            FVMWktPMbrCRUD->SetWktPMbr(FVMWktPMbrCRUD->TakePlan(std::move(aRead)), false);
            BindPlan();
            // The plan now equals what was read, which unlocks the strip; CancelChanges and a
            // refused save rely on this to leave the modified state.
            Update(TStateObj::Unchanged);
            btnPrint->setEnabled(true);
            btnEmail->setEnabled(true);
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText); },
        [this] {
            // Both flags must be down before the waiting request is tried, since OpenPlan would
            // otherwise just store it again. The exchange takes the wish and clears it in one
            // step, and OpenPlan ignores it if that plan is already showing.
            FNavigating = false;
            FLoading = false;
            SetBusy(false);
            // A plan asked for while this one was read.
            if (const qint64 wanted = std::exchange(FWantedPlanId, 0)) OpenPlan(wanted);
        });
}

// ------------------------------------------------------------------ plan actions

void TFrameWktPMbrCRUD::NewPlanClick() {
    const QString refusal = FVMWktPMbrCRUD->NewPlanRefusal();
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // A new plan has no id to print or send yet. The buttons come back after a save or when a
    // stored plan is opened.
    btnPrint->setEnabled(false);
    btnEmail->setEnabled(false);
    TWktPMbr* p = FVMWktPMbrCRUD->NewWktPMbr(true);
    FVMWktPMbrCRUD->SetWktPMbr(p, false);
    // Set before BindPlan, because ShowHistory marks the entry at this index.
    FHistoryIndex = 0;
    BindPlan();
    // Comes after binding and locks the strip, so the new plan has to be saved or cancelled before
    // a click can open another.
    Update(TStateObj::New);
}

// Tells the host whether saving may go ahead, and names the reason if not. The right to edit is
// checked before the content. For missing content it shows the message and moves the focus to the
// first missing item. With no plan open it answers false without a message.
bool TFrameWktPMbrCRUD::CheckBeforeSave() {
    if (const QString refusal = TCrud::RefusalFor(TCrud::kEditPlans); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return false;
    }
    if (!FVMWktPMbrCRUD->WktPMbr()) return false;
    QString missing;
    if (FVMWktPMbrCRUD->ValidateRequiredColunms(missing)) return true;
    ShowBaseInfoMessage(missing);
    using TMissing = TViewModelWktPMbrCRUD::TMissing;
    switch (FVMWktPMbrCRUD->FirstMissing()) {
    case TMissing::Title: edtTitle->setFocus(); break;
    case TMissing::Trainer: ffrmSmallSearchTrainer->btnObjctId->setFocus(); break;
    case TMissing::Training:
        // The list is looked up by object name within the structure frame, so renaming it there
        // would quietly lose this jump.
        if (auto* trainings = frmStructure->findChild<QWidget*>(QStringLiteral("lvTrainings"))) trainings->setFocus();
        break;
    case TMissing::None: break;
    }
    return false;
}

// Checks the right itself and does not count on CheckBeforeSave having run, but it does not repeat
// that method's check of required fields. A prepared version of the plan goes to the job; the
// screen is renewed once FinishSave has taken the answer in.
void TFrameWktPMbrCRUD::SaveWktPMbr(bool aSendNotify) {
    const QString refusal = TCrud::RefusalFor(TCrud::kEditPlans);
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    if (!p) return;
    // Noted before saving, because the answer may give the plan an id; the message to the other
    // screens still has to tell an added plan from a changed one.
    const bool isNew = p->Id() == 0;
    // An end of validity shown empty is sent as none.
    if (isNew && FVMWktPMbrCRUD->IsEmptyDates()) p->SetEndValidity(TDateTime());
    QString error;
    auto sent = FVMWktPMbrCRUD->PrepareSave(error);
    // Nothing was sent in this case. The plan is shown again before the reason.
    if (!sent) {
        BindPlan();
        ShowBaseInfoMessage(error);
        return;
    }
    SetBusy(true);
    const qint64 id = p->Id();
    // A plan changed elsewhere meanwhile: the stored plan read again.
    auto refused = [this, id](const QString& aText, const std::function<void(const QString&)>& aShow) {
        RefusedSave::Answer(id, aText, aShow, [this, id] {
            // The plan is searched by id when the answer comes, not by an index kept from before,
            // as the list may have changed. If it is gone, the whole list is read again.
            const auto& plans = FVMWktPMbrCRUD->WktPMbrList();
            for (int i = 0; i < plans.size(); ++i)
                if (plans[i]->Id() == id) {
                    // Called directly because OpenPlan would turn the request down: the editor
                    // still counts as modified after a refused save.
                    OpenHistoryPlan(i);
                    return;
                }
            RefreshFrame(nullptr);
        });
    };
    FVMWktPMbrCRUD->Tasks().Run(
        QStringLiteral("save"), [sent, aSendNotify] { return TCrud::SavePlan(sent, aSendNotify); },
        [this, isNew, refused](TCrud::TSaveResult&& aResult) {
            QString message;
            // A completed job can still carry a refusal, so this path ends in the same answer as a
            // failed job, though with an info message instead of an error.
            if (!FVMWktPMbrCRUD->FinishSave(std::move(aResult), message)) {
                BindPlan();
                refused(message, [this](const QString& aShown) { ShowBaseInfoMessage(aShown); });
                return;
            }
            FVMWktPMbrCRUD->SetWktPMbr(FVMWktPMbrCRUD->WktPMbr(), false);
            BindPlan();
            Update(TStateObj::Unchanged);
            btnPrint->setEnabled(true);
            btnEmail->setEnabled(true);
            const TSearchUpdateType kind = isNew ? TSearchUpdateType::Add : TSearchUpdateType::Update;
            // Two kinds of list show data of this plan, the member plans and the trainer's wallet,
            // so both are told.
            BroadcastRefreshGenericSearch(TSearchType::WktPMbr, 0, QStringLiteral("TWktPMbr"), kind);
            BroadcastRefreshGenericSearch(TSearchType::TrainerMemberWallet, 0, QStringLiteral("TTrainerMemberWalletView"), kind);
        },
        [this, refused](const QString& aText) { refused(aText, [this](const QString& aShown) { ShowBaseErrorMessage(aShown); }); },
        [this] {
            // A plan read again keeps the editor busy until it shows.
            if (!FNavigating && !FLoading) SetBusy(false);
        });
}

// If the view model answers true, the member's plans are read again from the start. Otherwise the
// list at hand is used: an empty one clears the editor, and else the first plan is opened. A
// stored plan is read anew there, which discards the edits and unlocks the strip.
void TFrameWktPMbrCRUD::CancelChanges() {
    if (FVMWktPMbrCRUD->CancelChanges()) {
        RefreshFrame(nullptr);
        return;
    }
    if (FVMWktPMbrCRUD->WktPMbrList().isEmpty()) {
        FVMWktPMbrCRUD->ClearWktPMbr();
        BindPlan();
        Update(TStateObj::Unchanged);
        return;
    }
    OpenHistoryPlan(0);
}

void TFrameWktPMbrCRUD::DeletePlanClick() {
    const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    // An unsaved plan has nothing stored to delete; it is dropped through CancelChanges.
    if (!p || p->Id() == 0) return;
    const QString refusal = TCrud::RefusalFor(TCrud::kEditPlans);
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // The id is copied because the question is answered later, when the plan pointer may no longer
    // hold.
    const qint32 id = qint32(p->Id());
    ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover plano?"),
        QStringLiteral("Quer mesmo remover o plano?\r\nAtenção: esta operação é irreversível."), QStringLiteral("Sim, remover plano"),
        QStringLiteral("Não, manter plano"),
        [this, id] {
            // Set when the user confirms, not when the question opens, so cancelling leaves the
            // editor's state untouched. While it is set, OpenPlan stores its request instead of
            // reading.
            FLoading = true;
            SetBusy(true);
            FVMWktPMbrCRUD->Tasks().Run(
                QStringLiteral("delete"), [id] { return TCrud::DeletePlan(id); },
                [this](TCrud::TDeleteResult&& aResult) {
                    // The job can end normally and still report a refusal; the list is then not
                    // read again and the plan stays on screen.
                    if (!aResult.Success) {
                        ShowBaseErrorMessage(aResult.Message);
                        return;
                    }
                    BroadcastRefreshGenericSearch(TSearchType::WktPMbr, 0, QStringLiteral("TWktPMbr"), TSearchUpdateType::Update);
                    BroadcastRefreshGenericSearch(TSearchType::TrainerMemberWallet, 0, QStringLiteral("TTrainerMemberWalletView"),
                                                  TSearchUpdateType::Update);
                    RefreshFrame(nullptr);
                },
                [this](const QString& aText) { ShowBaseErrorMessage(aText); },
                [this] {
                    FLoading = false;
                    Update(TStateObj::Unchanged);
                    SetBusy(false);
                });
        },
        {}, 160);
}

void TFrameWktPMbrCRUD::ChangeStartDateClick() {
    const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    if (!p || FVMWktPMbrCRUD->WktPMbrList().isEmpty()) return;
    // A plan without a start date is offered today. Nothing changes until the confirm button is
    // pressed, whose handler writes the date.
    dteStartValidity->setDate(p->StartValidity().IsZero() ? TDateTime::Now().Date() : p->StartValidity().Date());
    pnlStartDate->adjustSize();
    // Centred horizontally: in a frame 1000 wide, a layer of 300 starts at 350. The size is
    // adjusted first because the position depends on it.
    pnlStartDate->move((width() - pnlStartDate->width()) / 2, 80);
    pnlStartDate->show();
    pnlStartDate->raise();
}

// ------------------------------------------------------------------ import

bool TFrameWktPMbrCRUD::AskBeforeImport(std::function<void()> aGo) {
    // Runs the given step at once if the plan has no trainings, and otherwise after the user
    // agrees to lose them. The result says just that a plan is open: true also comes back while
    // the question is still unanswered, so follow-up work belongs in aGo and not after the call.
    const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    if (!p) return false;
    if (p->WktWkPnList().IsEmpty()) {
        aGo();
        return true;
    }
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Atenção!"), QStringLiteral("Este processo apagará os treinos já inseridos."),
                 QStringLiteral("Sim, continuar processo"), QStringLiteral("Não, manter treinos"), std::move(aGo), {}, 160);
    return true;
}

void TFrameWktPMbrCRUD::ImportTemplateClick() {
    AskBeforeImport([this] {
        // The right is checked inside the step, so it comes after the question about losing the
        // trainings.
        const QString refusal = TCrud::RefusalFor(TCrud::kImportTemplate);
        if (!refusal.isEmpty()) ShowBaseInfoMessage(refusal);
        else ShowImportPicker(true);
    });
}

void TFrameWktPMbrCRUD::ImportMemberPlanClick() {
    AskBeforeImport([this] {
        const QString refusal = TCrud::RefusalFor(TCrud::kImportMemberPlan);
        if (!refusal.isEmpty()) ShowBaseInfoMessage(refusal);
        else ShowImportPicker(false);
    });
}

// Both pickers are made on first use and kept, so one import after another finds its picker as it
// was left. They share the panel, and the visibility calls below leave just the one asked for. The
// callback of a picker fixes the kind of plan that ImportChosen gets.
void TFrameWktPMbrCRUD::ShowImportPicker(bool aTemplate) {
    auto* layout = static_cast<QVBoxLayout*>(pnlImport->layout());
    if (aTemplate && !ffrmGenericSearchWktPStd) {
        ffrmGenericSearchWktPStd = new TFrameGenericSearchV2(
            pnlImport, nullptr, QStringLiteral("TWktPStd"), TSearchType::Wkt, [this](TDBObject* o) { ImportChosen(o, true); }, {}, true,
            true, true);
        ffrmGenericSearchWktPStd->setObjectName(QStringLiteral("ffrmGenericSearchWktPStd"));
        layout->addWidget(ffrmGenericSearchWktPStd, 1);
    }
    if (!aTemplate && !ffrmWktPMbrSearch) {
        TFrameFilterParams params;
        params.ShowCreateDate = false;
        ffrmWktPMbrSearch = new TFrameWktPMbrSearch(pnlImport, nullptr, [this](TDBObject* o) { ImportChosen(o, false); }, nullptr, &params,
                                                    2, true);
        ffrmWktPMbrSearch->setObjectName(QStringLiteral("ffrmWktPMbrSearch"));
        layout->addWidget(ffrmWktPMbrSearch, 1);
    }
    // Tested for null because the other picker may not have been made yet.
    if (ffrmGenericSearchWktPStd) ffrmGenericSearchWktPStd->setVisible(aTemplate);
    if (ffrmWktPMbrSearch) ffrmWktPMbrSearch->setVisible(!aTemplate);
    pnlImport->setGeometry(rect().adjusted(16, 16, -16, -16));
    pnlImport->show();
    pnlImport->raise();
}

void TFrameWktPMbrCRUD::CloseImportPicker() { pnlImport->hide(); }

void TFrameWktPMbrCRUD::ImportChosen(TDBObject* aObject, bool aTemplate) {
    // Stays 0 if the chosen object is not of the expected kind; the method then returns and the
    // picker remains open for another choice.
    qint32 id = 0;
    if (aTemplate) {
        if (auto* t = dynamic_cast<TWktPStd*>(aObject)) id = qint32(t->Id());
    } else {
        id = TCrud::MemberPlanIdOf(aObject);
    }
    if (id == 0) return;
    StartCursor();
    // Shared by both kinds of import. The open plan keeps its place and takes over the copied
    // content, is set again with the copy flag and counts as modified, so the import is not stored
    // until the user saves.
    auto done = [this](bool aCopied) {
        if (!aCopied) return;
        FVMWktPMbrCRUD->SetWktPMbr(FVMWktPMbrCRUD->WktPMbr(), true);
        BindPlan();
        Update(TStateObj::Modified);
    };
    // Runs after a failure too, so the picker closes and the cursor comes back in either case.
    auto finally = [this] {
        CloseImportPicker();
        StopCursor();
    };
    auto failed = [this](const QString& aText) { ShowBaseErrorMessage(aText); };
    if (aTemplate)
        FVMWktPMbrCRUD->Tasks().Run(
            QStringLiteral("load"), [id] { return TCrud::FetchTemplate(id); },
            [this, done](TCrud::TTemplateRead&& aRead) { done(FVMWktPMbrCRUD->CopyFromWktPStd(std::move(aRead))); }, failed, finally);
    else
        FVMWktPMbrCRUD->Tasks().Run(
            QStringLiteral("load"), [id] { return TCrud::FetchPlanDetailed(id); },
            [this, done](TCrud::TPlanRead&& aRead) { done(FVMWktPMbrCRUD->CopyFromWktPMbr(std::move(aRead))); }, failed, finally);
}

// ------------------------------------------------------------------ AI

void TFrameWktPMbrCRUD::OpenAIForm() {
    const bool enabled = TSysVarSettingsVantor::GetInstance().EnableAI();
    const qint32 club = TSysVarSettingsVantor::GetInstance().ClubId();
    const qint32 member = FVMWktPMbrCRUD->Member() ? qint32(FVMWktPMbrCRUD->Member()->Id()) : 0;
    if (!enabled) {
        // The endpoint is passed as present, because the configuration that tells it is read
        // further down, after the form has opened.
        ShowBaseInfoMessage(FVMWktPMbrCRUD->GenerationRefusal(false, true));
        return;
    }
    // A member without consent is refused at once, before the form (as the
    // meal plans' generator does), not after it was filled in.
    if (const QString consent = FVMWktPMbrCRUD->ConsentRefusal(); !consent.isEmpty()) {
        ShowBaseInfoMessage(consent);
        return;
    }
    // The form opens with zeros at once and does not wait for the job below.
    frmAI->ResetForm(0, 0);
    frmAI->setGeometry(rect().adjusted(width() / 4, 24, -width() / 4, -24));
    frmAI->show();
    frmAI->raise();
    // Bundles the two reads into one result, so configuration and measures arrive together in a
    // single callback.
    struct TOpened {
        TCrud::TAIConfig Config;
        TCrud::TLastMeasures Measures;
    };
    FVMWktPMbrCRUD->Tasks().Run(
        QStringLiteral("aiconfig"),
        [club, member] {
            TOpened o;
            o.Config = TCrud::FetchAIConfig(club);
            o.Measures = TCrud::GetLastAssessmentData(member);
            return o;
        },
        [this](TOpened&& o) {
            FVMWktPMbrCRUD->SetAIConfig(o.Config);
            // Runs when measures were found; ResetForm sets up the whole form again, not just
            // weight and height. A failed job is passed over without a message: the form stays
            // usable, since the measures are not required.
            if (o.Measures.Found) frmAI->ResetForm(o.Measures.Weight, o.Measures.Height);
        },
        [](const QString&) {});
}

void TFrameWktPMbrCRUD::GenerateAI() {
    const TMember* m = FVMWktPMbrCRUD->Member();
    const qint32 gender = m ? qint32(m->GenderId().ValueOr(0)) : 0;
    TAIWorkoutRequest request;
    QString refusal;
    // The form is checked before the AI settings, so the user hears about missing fields first.
    if (!frmAI->CollectRequest(gender, request, refusal)) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    refusal = FVMWktPMbrCRUD->GenerationRefusal(TSysVarSettingsVantor::GetInstance().EnableAI(),
                                                TCrud::HasChatEndpoint(FVMWktPMbrCRUD->AIConfig().AIVersionId));
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // A typed title goes into the plan without outer blanks before generation; an empty field
    // leaves the plan's title as it is.
    if (TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr(); p && !edtTitle->text().trimmed().isEmpty()) p->SetTitle(edtTitle->text().trimmed());
    // Each run gets a new flag instead of a reset of the old one. A job cancelled earlier still
    // holds its own flag, which stays set, so starting again can't bring its late answer back to
    // life.
    FCancelRequested = std::make_shared<std::atomic_bool>(false);
    auto cancel = FCancelRequested;
    frmAI->ShowWait(QStringLiteral("A iniciar..."));
    const qint32 club = TSysVarSettingsVantor::GetInstance().ClubId();
    QPointer<TFrameWktPMbrCRUD> self(this);
    // Progress is queued to the application object, not to the frame, since the frame may be gone
    // by the time it is delivered. The flag is tested twice because the form may be closed between
    // queuing and delivery, and the QPointer turns null once the frame is destroyed.
    auto report = [self, cancel](const QString& aText) {
        if (cancel->load()) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, cancel, aText] {
                if (self && !cancel->load()) self->frmAI->SetWaitText(aText);
            },
            Qt::QueuedConnection);
    };
    // The job gets a bare pointer to the flag, which stays valid because the lambda holds a share
    // of it for as long as it runs.
    FVMWktPMbrCRUD->Tasks().Run(
        QStringLiteral("ai"), [club, request, cancel, report] { return TCrud::GenerateWorkoutPlan(club, request, cancel.get(), report); },
        [this, cancel](TCrud::TAIGenerated&& aGenerated) {
            // After closing the form, a finished plan must not replace what the trainer is
            // editing, so the result is dropped.
            if (cancel->load()) return;
            if (!aGenerated.HasPlan) {
                // The form stays open: the trainer may ask again.
                ShowBaseInfoMessage(aGenerated.ResultText);
                return;
            }
            if (FVMWktPMbrCRUD->ApplyGenerated(std::move(aGenerated))) {
                // Set with the copy flag, as for an import: generated trainings are unsaved
                // changes until the user saves.
                FVMWktPMbrCRUD->SetWktPMbr(FVMWktPMbrCRUD->WktPMbr(), true);
                BindPlan();
                Update(TStateObj::Modified);
            }
            frmAI->hide();
        },
        [this, cancel](const QString& aText) {
            if (!cancel->load()) ShowBaseInfoMessage(aText);
        },
        [this] { frmAI->HideWait(); });
}

// Setting the flag makes the callbacks ignore a late result, and Cancel stops the job under the
// name that GenerateAI gave it; the two names must stay equal.
void TFrameWktPMbrCRUD::CloseAIForm() {
    // The transfer ends; what the job still brings is dropped.
    FCancelRequested->store(true);
    FVMWktPMbrCRUD->Tasks().Cancel(QStringLiteral("ai"));
    frmAI->HideWait();
    frmAI->hide();
}

// ------------------------------------------------------------------ print and e-mail

void TFrameWktPMbrCRUD::PrintClick() {
    // A second click on the button closes the popup, so the button works as a switch.
    if (pppPrint->isVisible()) {
        pppPrint->hide();
        return;
    }
    pppPrint->adjustSize();
    // The popup is a child of the frame, so the button's lower edge is converted to the frame's
    // coordinates.
    pppPrint->move(btnPrint->mapTo(this, QPoint(0, btnPrint->height())));
    PopupRule::Follow(pppPrint, btnPrint);
    pppPrint->show();
    pppPrint->raise();
}

void TFrameWktPMbrCRUD::EmailClick() {
    const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    // The plan's own member comes first, and the member of the editor stands in if the plan names
    // none. With neither, the address is empty and the message below appears.
    const TMember* m = p && p->MemberId() ? p->MemberId() : FVMWktPMbrCRUD->Member();
    const QString email = m ? m->Email().ValueOr(QString()).trimmed() : QString();
    if (email.isEmpty()) {
        ShowBaseInfoMessage(QStringLiteral("O cliente não tem eMail associado."));
        return;
    }
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"),
                 QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?").arg(email), QStringLiteral("Sim, enviar eMail"),
                 QStringLiteral("Não, voltar ao formulário"), [this] { RunPrint(true); }, {}, 160);
}

// Serves both printing and e-mail, which differ by the flag in the request. A plan without an id
// is passed over without a message, as the job works from the stored plan.
void TFrameWktPMbrCRUD::RunPrint(bool aSendByEMail) {
    pppPrint->hide();
    const TWktPMbr* p = FVMWktPMbrCRUD->WktPMbr();
    if (!p || p->Id() == 0) return;
    const TMember* m = p->MemberId() ? p->MemberId() : FVMWktPMbrCRUD->Member();
    // The request is a plain copy of the choices, so changes made in the popup while the job runs
    // do not affect it.
    TCrud::TPrintRequest r;
    r.PlanId = qint32(p->Id());
    r.WithPhoto = chkWithPhoto->isChecked();
    r.ShowPrivateData = !chkHidePrivate->isChecked();
    r.A5 = rdbA5->isChecked();  // sent as chosen, also without the photo model
    r.SendByEMail = aSendByEMail;
    r.MemberId = m ? qint32(m->Id()) : 0;
    r.CustomCod = m ? m->CustomCod() : QString();
    r.UserXId = qint32(TSysConnection::GetInstance().UserXId());
    r.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    StartCursor();
    FVMWktPMbrCRUD->Tasks().Run(
        QStringLiteral("print"), [r] { return TCrud::PrintReportWorkoutPlan(r); },
        [this](TCrud::TPrintResult&& aResult) {
            // A sent e-mail is confirmed by a message. A printed file goes to the preview
            // callback, provided the host supplied one.
            if (aResult.Emailed) ShowBaseInfoMessage(QStringLiteral("Enviado com sucesso!"));
            else if (aResult.File && FReportPreview) FReportPreview(aResult.File);
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText); }, [this] { StopCursor(); });
}

// ------------------------------------------------------------------ pickers

void TFrameWktPMbrCRUD::SearchObject(TSearchedObject& aObject) {
    // Takes the choice from the trainer list; an object of another type is ignored. The button
    // text is set directly, which shows the new name without binding the whole plan again.
    if (auto* trainer = dynamic_cast<TTrainerView*>(aObject.Object)) {
        FVMWktPMbrCRUD->SetTrainer(trainer->Id(), trainer->Name());
        ffrmSmallSearchTrainer->btnObjctId->setText(trainer->Name());
        ffrmSmallSearchTrainer->EndSearch();
        Update(TStateObj::Modified);
    }
}

// Closes the layers this frame opens over itself, so a new layer needs a line here. The AI form is
// not among them: closing it goes through CloseAIForm, which also cancels a running generation.
void TFrameWktPMbrCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppPrint->hide();
    pnlImport->hide();
    pnlStartDate->hide();
    pnlDoneMarks->hide();
    pnlReorder->hide();
    frmStructure->CloseLayer();
}
