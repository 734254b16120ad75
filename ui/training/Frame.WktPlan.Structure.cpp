/*
 * Edits the trainings, exercises and sets of a plan that belongs to the host. FTraining, FExercise
 * and FSet hold the selection as list positions, with -1 for none, and the Current... methods look
 * them up in the host's plan on every call instead of keeping pointers. A typical click handler
 * changes the plan through the plan graph, reports it with Modified, corrects the positions and
 * rebuilds the lists from the plan. Input forms appear as layers, one at a time, with FLayer
 * naming the open one; FEditedSet is the set in the set layer until it is confirmed or closed.
 */
#include "Frame.WktPlan.Structure.h"

#include "Ui.AnchoredPopup.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.Workouts.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.PhotoPreview.h"
#include "Frame.Wkt.Search.h"
#include "Frame.WktSet.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "WorkoutPlan.h"
#include "Workout.DimLayer.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A layer over the editor: the editor dimmed, a titled panel in its middle.
class TWktPlanLayer : public TWktDimLayer {
public:
    // The content and the buttons may arrive without a parent: adding them to the panel's layouts
    // makes them children of the panel, so they are deleted with the layer. aConfirm may be null,
    // as for the exercise picker, and the layer then has only its close button.
    TWktPlanLayer(QWidget* aHost, const QString& aTitle, QWidget* aContent, QPushButton* aConfirm, QPushButton* aCancel)
        : TWktDimLayer(aHost), FPanel(new QFrame(this)) {
        setAttribute(Qt::WA_StyledBackground, false);
        FPanel->setObjectName(QStringLiteral("rcLayerPanel"));
        FPanel->setAutoFillBackground(true);
        FPanel->setFrameShape(QFrame::StyledPanel);
        auto* v = new QVBoxLayout(FPanel);
        auto* head = new QHBoxLayout;
        auto* title = new QLabel(aTitle, FPanel);
        title->setObjectName(QStringLiteral("lblLayerTitle"));
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        head->addWidget(title, 1);
        head->addWidget(aCancel);
        v->addLayout(head);
        v->addWidget(aContent, 1);
        if (aConfirm) v->addWidget(aConfirm, 0, Qt::AlignRight);
    }

    // The panel's size when the editor has room for it (it shrinks with a smaller editor).
    void SetPreferredSize(QSize aSize) { FPreferred = aSize; }

protected:
    void PlacePanel() override {
        // An unset FPreferred is QSize(-1, -1), which expandedTo leaves without effect. Such a
        // layer asks for its own size hint, but for at least 460 by 200.
        const QSize want = FPanel->sizeHint().expandedTo(QSize(460, 200)).expandedTo(FPreferred);
        // Within the editor's margins, but never smaller than the panel needs
        // (it would be cut), nor past the editor (its layout gives up room first).
        const QSize least = FPanel->minimumSizeHint();
        // Example: wanted width 1240 in an editor 1000 wide gives 960, centred with 20 pixels on
        // both sides. In an editor 480 wide with a panel that needs 460, the margin would leave
        // 440, so the margin gives way and the width is 460. The editor's own width is the last
        // limit.
        const int w = qMin(qMax(qMin(want.width(), width() - 40), least.width()), width());
        const int h = qMin(qMax(qMin(want.height(), height() - 40), least.height()), height());
        FPanel->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    }

private:
    QFrame* FPanel;
    QSize FPreferred;
};

QPushButton* WktPlanButton(const QString& aText, const QString& aName, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    return b;
}

}  // namespace

// aHost may be null: the plan lookups then find nothing and the lists stay empty. Without
// aLayerHost the layers and questions are placed on this frame itself.
TFrameWktPlanStructure::TFrameWktPlanStructure(QWidget* aParent, iWktPlanStructureHost* aHost, TfrFrame* aLayerHost)
    : TfrFrame(aParent), FHost(aHost), FLayerHost(aLayerHost ? aLayerHost : this) {
    setObjectName(QStringLiteral("frmWktPlanStructure"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    // Trainings strip.
    auto* strip = new QHBoxLayout;
    auto* lblTrainings = new QLabel(QStringLiteral("Treinos"), this);
    strip->addWidget(lblTrainings);
    lvTrainings = new QListWidget(this);
    lvTrainings->setObjectName(QStringLiteral("lvTrainings"));
    lvTrainings->setFlow(QListView::LeftToRight);
    lvTrainings->setFixedHeight(48);
    lvTrainings->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lvTrainings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->addWidget(lvTrainings, 1);
    btnNewTraining = WktPlanButton(QStringLiteral("+"), QStringLiteral("btnNewTraining"), this);
    btnNewTraining->setToolTip(QStringLiteral("Novo treino"));
    strip->addWidget(btnNewTraining);
    btnTrainingOptions = new QToolButton(this);
    btnTrainingOptions->setObjectName(QStringLiteral("btnTrainingOptions"));
    btnTrainingOptions->setText(QStringLiteral("..."));
    strip->addWidget(btnTrainingOptions);
    root->addLayout(strip);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    // Exercise list.
    grpExercises = new QWidget(this);
    grpExercises->setObjectName(QStringLiteral("grpExercises"));
    auto* ex = new QVBoxLayout(grpExercises);
    ex->setContentsMargins(0, 0, 0, 0);
    auto* exHead = new QHBoxLayout;
    lblTitleDesc = new QLabel(grpExercises);
    lblTitleDesc->setObjectName(QStringLiteral("lblTitleDesc"));
    exHead->addWidget(lblTitleDesc, 1);
    btnUp = WktPlanButton(QStringLiteral("▲"), QStringLiteral("btnUp"), grpExercises);
    btnDown = WktPlanButton(QStringLiteral("▼"), QStringLiteral("btnDown"), grpExercises);
    btnPin = new TGlyphButton(TImageListId::BaseCRUD, GlyphNotPinned, grpExercises);
    btnPin->setObjectName(QStringLiteral("btnPin"));
    btnPin->setToolTip(QStringLiteral("Fixar série"));
    btnAddExercise = WktPlanButton(QStringLiteral("Adicionar exercício"), QStringLiteral("btnAddExercise"), grpExercises);
    exHead->addWidget(btnUp);
    exHead->addWidget(btnDown);
    exHead->addWidget(btnPin);
    exHead->addWidget(btnAddExercise);
    ex->addLayout(exHead);
    lvExercises = new QListWidget(grpExercises);
    lvExercises->setObjectName(QStringLiteral("lvExercises"));
    ex->addWidget(lvExercises, 1);
    body->addWidget(grpExercises, 3);

    // Exercise panel and photos.
    grpSets = new QWidget(this);
    grpSets->setObjectName(QStringLiteral("grpSets"));
    auto* right = new QVBoxLayout(grpSets);
    right->setContentsMargins(0, 0, 0, 0);
    auto* lblExercise = new QLabel(QStringLiteral("Exercício"), grpSets);
    right->addWidget(lblExercise);
    tcExercise = new QTabWidget(grpSets);
    tcExercise->setObjectName(QStringLiteral("tcExercise"));
    auto* setsPage = new QWidget(tcExercise);
    auto* sv = new QVBoxLayout(setsPage);
    lvSets = new QListWidget(setsPage);
    lvSets->setObjectName(QStringLiteral("lvSets"));
    sv->addWidget(lvSets, 1);
    btnAddSet = WktPlanButton(QStringLiteral("Adicionar série"), QStringLiteral("btnAddSet"), setsPage);
    sv->addWidget(btnAddSet, 0, Qt::AlignLeft);
    tcExercise->addTab(setsPage, QStringLiteral("Séries"));
    auto* detailPage = new QWidget(tcExercise);
    auto* dv = new QVBoxLayout(detailPage);
    dv->addWidget(new QLabel(QStringLiteral("Baseado em"), detailPage));
    cbWorkoutBasedOn = new QComboBox(detailPage);
    cbWorkoutBasedOn->setObjectName(QStringLiteral("cbWorkoutBasedOn"));
    // The enum value is stored as item data, and reading and writing go by that data, not by the
    // position in the list. The loop ends at wboRepetition, so a value added behind it in the enum
    // would not be offered.
    for (int i = 0; i <= int(TWorkoutBasedOn::wboRepetition); ++i)
        cbWorkoutBasedOn->addItem(TEnumTranslator::Translate(TWorkoutBasedOn(i)), i);
    dv->addWidget(cbWorkoutBasedOn);
    dv->addWidget(new QLabel(QStringLiteral("Breve descrição"), detailPage));
    edtShortDesc = new QLineEdit(detailPage);
    edtShortDesc->setObjectName(QStringLiteral("edtShortDesc"));
    edtShortDesc->setMaxLength(30);
    dv->addWidget(edtShortDesc);
    dv->addStretch(1);
    tcExercise->addTab(detailPage, QStringLiteral("Detalhe"));
    right->addWidget(tcExercise, 1);
    body->addWidget(grpSets, 3);
    frmPhotoPreview = new TFramePhotoPreview(this, {}, {}, {}, false, false);
    frmPhotoPreview->setObjectName(QStringLiteral("frmPhotoPreview"));
    // Smaller than the library's: the plan's editor fits the workspace at 1366 x 768.
    frmPhotoPreview->SetPhotoSide(160);
    body->addWidget(frmPhotoPreview, 2);

    // Layers.
    auto* trainingContent = new QWidget;
    auto* tv = new QVBoxLayout(trainingContent);
    tv->addWidget(new QLabel(QStringLiteral("Designação"), trainingContent));
    edtTrainingTitle = new QLineEdit(trainingContent);
    edtTrainingTitle->setObjectName(QStringLiteral("edtTrainingTitle"));
    edtTrainingTitle->setMaxLength(30);
    tv->addWidget(edtTrainingTitle);
    tv->addStretch(1);
    lytTrainingLayer = MakeLayer(QStringLiteral("lytTrainingLayer"), QStringLiteral("TREINO"), trainingContent, &btnConfirmTraining);

    ffrmWktSet = new TFrameWktSet(nullptr, nullptr);
    lytSetLayer = MakeLayer(QStringLiteral("lytSetLayer"), QStringLiteral("SÉRIE"), ffrmWktSet, &btnConfirmSet);

    auto* pinnedContent = new QWidget;
    auto* pv = new QVBoxLayout(pinnedContent);
    // A second set frame, separate from ffrmWktSet, because it goes on holding the pinned set
    // while other sets are added or edited.
    ffrmDefaultWktSet = new TFrameWktSet(pinnedContent, nullptr);
    ffrmDefaultWktSet->setObjectName(QStringLiteral("frmDefaultWktSet"));
    pv->addWidget(ffrmDefaultWktSet);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Nº de séries a lançar"), pinnedContent));
    sbPinnedSetCount = new TIntegerBox(pinnedContent);
    sbPinnedSetCount->setObjectName(QStringLiteral("sbPinnedSetCount"));
    // The lower limit of 1 matters to PinGlyph, which shows the pinned glyph only for a count
    // above 0.
    sbPinnedSetCount->setRange(1, 99);
    sbPinnedSetCount->setValue(1);
    countRow->addWidget(sbPinnedSetCount);
    countRow->addStretch(1);
    pv->addLayout(countRow);
    auto* info = new QLabel(PinnedSetInfo, pinnedContent);
    info->setWordWrap(true);
    pv->addWidget(info);
    lytPinnedSetLayer =
        MakeLayer(QStringLiteral("lytPinnedSetLayer"), QStringLiteral("FIXAR SÉRIE"), pinnedContent, &btnConfirmPinnedSet);

    auto* pickerContent = new QWidget;
    pickerContent->setObjectName(QStringLiteral("lytPickerContent"));
    // The layout attaches itself to the widget. OpenExercisePicker later finds the widget by its
    // object name and puts the search into this layout.
    new QVBoxLayout(pickerContent);
    lytPickerLayer = MakeLayer(QStringLiteral("lytPickerLayer"), QStringLiteral("SELECIONE EXERCÍCIOS"), pickerContent, nullptr);
    // Wide enough for every column of the list beside its filter, as the editor allows.
    static_cast<TWktPlanLayer*>(lytPickerLayer)->SetPreferredSize(QSize(1240, 600));

    pppNewTrainingMenu = MakeMenu(QStringLiteral("pppNewTrainingMenu"), btnNewTraining);
    AddMenuEntry(pppNewTrainingMenu, {QStringLiteral("Novo treino"), QStringLiteral("lbiNewTraining"), [this] {
                                          OpenTrainingLayer(true);
                                      }});
    pppTrainingOptions = MakeMenu(QStringLiteral("pppTrainingOptions"), btnTrainingOptions);
    AddMenuEntry(pppTrainingOptions, {QStringLiteral("Editar treino"), QStringLiteral("lbiEditTraining"), [this] {
                                          if (CurrentTraining()) OpenTrainingLayer(false);
                                      }});
    AddMenuEntry(pppTrainingOptions, {QStringLiteral("Eliminar treino"), QStringLiteral("lbiRemoveTraining"), [this] {
                                          // With no training selected FTraining is -1, which
                                          // RemoveTrainingClick turns away.
                                          RemoveTrainingClick(FTraining);
                                      }});

    // Wiring.
    connect(btnNewTraining, &QPushButton::clicked, this, [this] { NewTrainingClick(); });
    connect(btnTrainingOptions, &QToolButton::clicked, this, [this] { ToggleMenu(pppTrainingOptions, btnTrainingOptions); });
    // Ignores -1 (no current row) and the row that is already selected, so that clicking it again
    // doesn't reset the exercise and the ticks.
    connect(lvTrainings, &QListWidget::currentRowChanged, this, [this](int aRow) {
        if (aRow >= 0 && aRow != FTraining) SelectTraining(aRow);
    });
    connect(lvExercises, &QListWidget::currentRowChanged, this, [this](int aRow) {
        if (aRow >= 0 && aRow != FExercise) SelectExercise(aRow);
    });
    // Only the position is stored. Nothing else on the frame is drawn from the selected set, so no
    // rebuild is needed.
    connect(lvSets, &QListWidget::currentRowChanged, this, [this](int aRow) {
        if (aRow >= 0) FSet = aRow;
    });
    connect(btnAddExercise, &QPushButton::clicked, this, [this] { OpenExercisePicker(); });
    connect(btnUp, &QPushButton::clicked, this, [this] { MoveCheckedExercise(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { MoveCheckedExercise(1); });
    connect(btnPin, &QAbstractButton::clicked, this, [this] { PinClick(); });
    connect(btnAddSet, &QPushButton::clicked, this, [this] { AddSetClick(); });
    connect(btnConfirmTraining, &QPushButton::clicked, this, [this] { ConfirmTraining(); });
    connect(btnConfirmSet, &QPushButton::clicked, this, [this] { ConfirmSet(); });
    connect(btnConfirmPinnedSet, &QPushButton::clicked, this, [this] { ConfirmPinnedSet(); });
    // activated fires on a choice by the user, not on setCurrentIndex, so BuildExercises can show
    // an exercise's value without writing it back. textEdited below does the same for the
    // description.
    connect(cbWorkoutBasedOn, &QComboBox::activated, this, [this](int aIndex) { SetWorkoutBasedOn(cbWorkoutBasedOn->itemData(aIndex).toInt()); });
    connect(edtShortDesc, &QLineEdit::textEdited, this, [this](const QString& aText) { SetShortDesc(aText); });

    UpdateMoveButtons();
    // Has to come after the widgets are built, because it fills the lists, the exercise details
    // and the photo preview.
    Refresh();
}

// Layers whose parent is this frame are left to Qt, which deletes children with their parent.
// Those placed on another host would outlive the frame, so they are deleted here.
TFrameWktPlanStructure::~TFrameWktPlanStructure() {
    // The layers live on the host; they go with this frame.
    // (The menus go with this frame by themselves.)
    for (QWidget* w : {lytTrainingLayer, lytSetLayer, lytPinnedSetLayer, lytPickerLayer})
        if (w && w->parent() != this) delete w;
}

// Passing null for aConfirm makes a layer without "Confirmar". Otherwise the button is handed back
// through the pointer, and the caller has to connect it. The close button is connected here, to
// CloseLayer, whichever layer it is.
QWidget* TFrameWktPlanStructure::MakeLayer(const QString& aName, const QString& aTitle, QWidget* aContent, QPushButton** aConfirm) {
    QPushButton* confirm = nullptr;
    if (aConfirm) {
        confirm = WktPlanButton(QStringLiteral("Confirmar"), QStringLiteral("btnConfirm"), nullptr);
        // Enter in the layer confirms it.
        confirm->setDefault(true);
        *aConfirm = confirm;
    }
    auto* cancel = WktPlanButton(QStringLiteral("✕"), QStringLiteral("btnCancelLayer"), nullptr);
    auto* layer = new TWktPlanLayer(FLayerHost, aTitle, aContent, confirm, cancel);
    layer->setObjectName(aName);
    connect(cancel, &QPushButton::clicked, this, [this] { CloseLayer(); });
    return layer;
}

// The menus drop under their button and close on a click outside or Escape.
QWidget* TFrameWktPlanStructure::MakeMenu(const QString& aName, QAbstractButton*) {
    auto* menu = new TAnchoredPopup(this);
    menu->setObjectName(aName);
    auto* v = new QVBoxLayout(menu->Body());
    v->setContentsMargins(4, 4, 4, 4);
    return menu;
}

void TFrameWktPlanStructure::AddMenuEntry(QWidget* aMenu, const TWktPlanMenuEntry& aEntry, int aAt) {
    auto* popup = static_cast<TAnchoredPopup*>(aMenu);
    auto* b = WktPlanButton(aEntry.Caption, aEntry.ObjectName, popup->Body());
    b->setFlat(true);
    auto* rows = static_cast<QBoxLayout*>(popup->Body()->layout());
    // A negative position appends the entry; any other value is the row it takes, pushing later
    // entries down.
    rows->insertWidget(aAt < 0 ? rows->count() : aAt, b);
    // Copied because the handler runs long after the caller's entry, often a temporary, has gone.
    auto action = aEntry.Action;
    connect(b, &QPushButton::clicked, this, [popup, action] {
        // Closes the menu first, so that a layer or question opened by the action doesn't appear
        // while the popup is still up.
        popup->Close();
        if (action) action();
    });
}

void TFrameWktPlanStructure::ToggleMenu(QWidget* aMenu, QAbstractButton* aAnchor) {
    auto* popup = static_cast<TAnchoredPopup*>(aMenu);
    if (popup->IsOpen()) {
        popup->Close();
        return;
    }
    // Measured at each opening, so entries the host has added since the menu was built are
    // counted.
    popup->Open(aAnchor, popup->Body()->layout()->sizeHint() + QSize(2, 2), TAnchoredPopup::TPlacement::Below);
}

void TFrameWktPlanStructure::AddNewTrainingMenuEntry(const TWktPlanMenuEntry& aEntry) { AddMenuEntry(pppNewTrainingMenu, aEntry); }

// Host options go between "Editar treino" and "Eliminar treino", which stays last.
void TFrameWktPlanStructure::AddTrainingOption(const TWktPlanMenuEntry& aEntry) {
    // count() - 1 is the position of the last entry. With the two built-in entries the first host
    // option goes to 1 and "Eliminar treino" moves to 2; the next option goes to 2, behind the
    // first, so host options keep the order in which they were added.
    AddMenuEntry(pppTrainingOptions, aEntry, static_cast<TAnchoredPopup*>(pppTrainingOptions)->Body()->layout()->count() - 1);
}

void TFrameWktPlanStructure::AddExerciseTab(QWidget* aPage, const QString& aCaption) { tcExercise->addTab(aPage, aCaption); }

// ---------------------------------------------------------------- selection

TWktWkPn* TFrameWktPlanStructure::CurrentTraining() const {
    // Returns null without a host, without a plan or for a position outside the list. Callers must
    // test the result, since the host may have replaced the plan since the last call.
    TWktPlan* plan = FHost ? FHost->StructurePlan() : nullptr;
    if (!plan || FTraining < 0 || FTraining >= plan->WktWkPnList().Count()) return nullptr;
    return plan->WktWkPnList().At(FTraining);
}

TWktPnDt* TFrameWktPlanStructure::CurrentExercise() const {
    // Builds on CurrentTraining, as CurrentSet builds on this method, so a missing training makes
    // the exercise and the set null as well.
    TWktWkPn* training = CurrentTraining();
    if (!training || FExercise < 0 || FExercise >= training->WktPnDtList().Count()) return nullptr;
    return training->WktPnDtList().At(FExercise);
}

TWktPDSt* TFrameWktPlanStructure::CurrentSet() const {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise || FSet < 0 || FSet >= exercise->WktPDStList().Count()) return nullptr;
    return exercise->WktPDStList().At(FSet);
}

void TFrameWktPlanStructure::Refresh(int aTrainingIndex) {
    // Starts from no selection and then fills the levels from the top, because CurrentExercise
    // needs FTraining and CurrentSet needs FExercise.
    FTraining = -1;
    FExercise = -1;
    FSet = -1;
    TWktPlan* plan = FHost ? FHost->StructurePlan() : nullptr;
    const int count = plan ? int(plan->WktWkPnList().Count()) : 0;
    // Position 5 in a plan with three trainings becomes 2. In an empty plan the selection stays at
    // -1.
    if (count > 0) FTraining = qBound(0, aTrainingIndex, count - 1);
    if (CurrentTraining() && !CurrentTraining()->WktPnDtList().IsEmpty()) FExercise = 0;
    if (CurrentExercise() && !CurrentExercise()->WktPDStList().IsEmpty()) FSet = 0;
    FChecked.clear();
    Restyle();
}

void TFrameWktPlanStructure::SelectTraining(int aIndex) {
    // The position isn't limited here as it is in Refresh. One outside the list gives no current
    // training, so the exercise and set become -1. The ticks are dropped because they belong to
    // rows of the previous training.
    FTraining = aIndex;
    FExercise = CurrentTraining() && !CurrentTraining()->WktPnDtList().IsEmpty() ? 0 : -1;
    FSet = CurrentExercise() && !CurrentExercise()->WktPDStList().IsEmpty() ? 0 : -1;
    FChecked.clear();
    Restyle();
}

void TFrameWktPlanStructure::SelectExercise(int aIndex) {
    // Leaves the trainings alone and keeps FChecked, so ticks survive a change of the selected
    // exercise.
    FExercise = aIndex;
    FSet = CurrentExercise() && !CurrentExercise()->WktPDStList().IsEmpty() ? 0 : -1;
    BuildExercises();
    BuildSets();
    ShowPhotos();
    emit SelectionChanged();
}

void TFrameWktPlanStructure::SelectSet(int aIndex) {
    // No range check: CurrentSet returns null for a position outside the list.
    FSet = aIndex;
    BuildSets();
}

// ---------------------------------------------------------------- restyling

void TFrameWktPlanStructure::Restyle() {
    // Draws from the plan and the three positions, so callers set those first. SelectionChanged
    // goes out last, when the widgets already match the new selection.
    BuildTrainings();
    BuildExercises();
    BuildSets();
    ShowPhotos();
    grpExercises->setEnabled(CurrentTraining() != nullptr);
    grpSets->setEnabled(CurrentExercise() != nullptr);
    emit SelectionChanged();
}

void TFrameWktPlanStructure::BuildTrainings() {
    // Clearing and refilling the list moves its current row. With the signals blocked this can't
    // run SelectTraining in the middle of the rebuild.
    QSignalBlocker block(lvTrainings);
    lvTrainings->clear();
    TWktPlan* plan = FHost ? FHost->StructurePlan() : nullptr;
    if (!plan) return;
    int i = 0;
    for (TWktWkPn* training : plan->WktWkPnList()) {
        auto* item = new QListWidgetItem(lvTrainings);
        item->setData(Qt::UserRole, training->Id());
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("itemTraining%1").arg(i));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(6, 2, 6, 2);
        auto* title = new QLabel(training->Title(), w);
        title->setObjectName(QStringLiteral("lblTitle"));
        h->addWidget(title);
        auto* edit = WktPlanButton(QStringLiteral("✎"), QStringLiteral("btnEdit"), w);
        auto* remove = WktPlanButton(QStringLiteral("✕"), QStringLiteral("btnRemove"), w);
        remove->setProperty("role", QStringLiteral("remove"));
        h->addWidget(edit);
        h->addWidget(remove);
        // The row number is captured as it was when the row was built, so the list must be rebuilt
        // whenever trainings are added or removed. The training is selected first because
        // OpenTrainingLayer(false) reads its title from CurrentTraining.
        connect(edit, &QPushButton::clicked, this, [this, i] {
            SelectTraining(i);
            OpenTrainingLayer(false);
        });
        connect(remove, &QPushButton::clicked, this, [this, i] { RemoveTrainingClick(i); });
        // A list item doesn't take its size from the widget placed on it, so without the hint the
        // row would be sized for an item without text.
        item->setSizeHint(w->sizeHint());
        lvTrainings->setItemWidget(item, w);
        ++i;
    }
    lvTrainings->setCurrentRow(FTraining);
    lblTitleDesc->setText(FHost ? FHost->StructureGraph().TitleDesc(CurrentTraining()) : QString());
}

void TFrameWktPlanStructure::BuildExercises() {
    QSignalBlocker block(lvExercises);
    lvExercises->clear();
    TWktWkPn* training = CurrentTraining();
    if (!training) {
        UpdateMoveButtons();
        return;
    }
    // One tick per exercise, matched by position. Three ticks for four exercises gain an unticked
    // one; for two exercises the last is dropped. This only corrects the length: whoever moves or
    // removes exercises has to put the ticks right.
    const int count = int(training->WktPnDtList().Count());
    while (FChecked.size() < count) FChecked << false;
    while (FChecked.size() > count) FChecked.removeLast();
    for (int i = 0; i < count; ++i) {
        TWktPnDt* exercise = training->WktPnDtList().At(i);
        const TWkt* wkt = exercise->WktId();
        auto* item = new QListWidgetItem(lvExercises);
        // An exercise without a catalogue entry gets the colour of type 0 and, below, an empty
        // description.
        const QString color = TWktPlanGraph::TypeColor(wkt ? wkt->WktTypeId() : 0);
        item->setData(Qt::UserRole, color);
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("itemExercise%1").arg(i));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(4, 2, 4, 2);
        auto* check = new QCheckBox(w);
        check->setObjectName(QStringLiteral("cbCheck"));
        check->setChecked(FChecked.value(i));
        h->addWidget(check);
        auto* line = new QFrame(w);
        line->setObjectName(QStringLiteral("lnType"));
        line->setFixedWidth(4);
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, TAppStyle::ColorOf(color));
        line->setPalette(pal);
        line->setProperty("typeColor", color);
        h->addWidget(line);
        auto* texts = new QVBoxLayout;
        auto* desc = new QLabel(wkt ? wkt->Description() : QString(), w);
        desc->setObjectName(QStringLiteral("lblDescription"));
        QFont f = desc->font();
        f.setBold(true);
        desc->setFont(f);
        auto* detail = new QLabel(TWktPlanGraph::ConcatSets(exercise), w);
        detail->setObjectName(QStringLiteral("lblDetail"));
        texts->addWidget(desc);
        texts->addWidget(detail);
        h->addLayout(texts, 1);
        auto* remove = WktPlanButton(QStringLiteral("✕"), QStringLiteral("btnRemove"), w);
        remove->setProperty("role", QStringLiteral("remove"));
        h->addWidget(remove);
        // Connected after setChecked above, so building a ticked row doesn't call
        // SetExerciseChecked, which could start another rebuild.
        connect(check, &QCheckBox::toggled, this, [this, i](bool aChecked) { SetExerciseChecked(i, aChecked); });
        connect(remove, &QPushButton::clicked, this, [this, i] { RemoveExerciseClick(i); });
        // Rows are at least 48 pixels high: a hint of 40 becomes 48, one of 60 stays.
        item->setSizeHint(QSize(w->sizeHint().width(), qMax(48, w->sizeHint().height())));
        lvExercises->setItemWidget(item, w);
    }
    lvExercises->setCurrentRow(FExercise);
    UpdateMoveButtons();
    // The "Detalhe" page is filled here too, so it follows the selected exercise whenever this
    // list is rebuilt.
    if (TWktPnDt* exercise = CurrentExercise()) {
        // findData gives -1 for a value the box doesn't offer, which leaves it without a
        // selection.
        cbWorkoutBasedOn->setCurrentIndex(cbWorkoutBasedOn->findData(exercise->WorkoutBasedOnId()));
        // setText moves the cursor to the end, so the text is replaced only when it really
        // differs.
        if (edtShortDesc->text() != exercise->ShortDesc().ValueOrDefault()) edtShortDesc->setText(exercise->ShortDesc().ValueOrDefault());
    } else {
        cbWorkoutBasedOn->setCurrentIndex(-1);
        edtShortDesc->clear();
    }
}

void TFrameWktPlanStructure::BuildSets() {
    QSignalBlocker block(lvSets);
    lvSets->clear();
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise) return;
    int i = 0;
    for (TWktPDSt* set : exercise->WktPDStList()) {
        auto* item = new QListWidgetItem(lvSets);
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("itemSet%1").arg(i));
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(4, 2, 4, 2);
        // Shows the number stored in the set, not the row's position, so the sets have to be
        // renumbered when the list changes.
        auto* text = new QLabel(QStringLiteral("%1. %2").arg(set->SetNumber()).arg(TWorkoutPlan::GetWorkoutSetString(set)), w);
        text->setObjectName(QStringLiteral("lblSet"));
        h->addWidget(text, 1);
        auto* copy = WktPlanButton(QStringLiteral("Copiar"), QStringLiteral("btnCopy"), w);
        auto* edit = WktPlanButton(QStringLiteral("✎"), QStringLiteral("btnEdit"), w);
        auto* remove = WktPlanButton(QStringLiteral("✕"), QStringLiteral("btnRemove"), w);
        remove->setProperty("role", QStringLiteral("remove"));
        h->addWidget(copy);
        h->addWidget(edit);
        h->addWidget(remove);
        connect(copy, &QPushButton::clicked, this, [this, i] { CopySetClick(i); });
        connect(edit, &QPushButton::clicked, this, [this, i] { EditSetClick(i); });
        connect(remove, &QPushButton::clicked, this, [this, i] { RemoveSetClick(i); });
        item->setSizeHint(w->sizeHint());
        lvSets->setItemWidget(item, w);
        ++i;
    }
    lvSets->setCurrentRow(FSet);
}

void TFrameWktPlanStructure::ShowPhotos() {
    TWktPnDt* exercise = CurrentExercise();
    TWkt* wkt = exercise ? exercise->WktId() : nullptr;
    // Passes null when there is no exercise, when the exercise has no catalogue entry or when the
    // entry has no photos yet.
    frmPhotoPreview->Refresh(wkt && !wkt->WktPhotList().IsEmpty() ? &wkt->WktPhotList() : nullptr);
}

void TFrameWktPlanStructure::UpdateMoveButtons() {
    // Moving works on the ticked exercise, not on the selected one, and makes sense for a single
    // row only. With no tick, or with two, the arrows disappear.
    const bool one = CheckedExercises().size() == 1;
    btnUp->setVisible(one);
    btnDown->setVisible(one);
    btnUp->setEnabled(one);
    btnDown->setEnabled(one);
}

void TFrameWktPlanStructure::Modified() {
    if (FHost) FHost->StructureModified();
}

void TFrameWktPlanStructure::ShowLayer(TLayer aLayer) {
    // Hides the four layers before showing the wanted one, so two are never open together. This
    // only switches layers and doesn't undo a set being edited; that is done by CloseLayer. The
    // confirm methods call ShowLayer directly because they have already finished the edit.
    for (QWidget* w : {lytTrainingLayer, lytSetLayer, lytPinnedSetLayer, lytPickerLayer}) w->hide();
    FLayer = aLayer;
    QWidget* show = nullptr;
    switch (aLayer) {
    case TLayer::Training: show = lytTrainingLayer; break;
    case TLayer::Set: show = lytSetLayer; break;
    case TLayer::PinnedSet: show = lytPinnedSetLayer; break;
    case TLayer::ExercisePicker: show = lytPickerLayer; break;
    case TLayer::None: break;
    }
    if (show) static_cast<TWktPlanLayer*>(show)->ShowOnTop();
}

void TFrameWktPlanStructure::CloseLayer() {
    // Closing the set layer means cancelling: the frame gives up its changes before it lets go of
    // the set, and FEditedSet is cleared so a later confirm finds nothing to store.
    if (FLayer == TLayer::Set) {
        ffrmWktSet->CancelChanges();
        ffrmWktSet->CloseWkt();
        FEditedSet = nullptr;
    }
    // A cancelled pin leaves nothing pinned.
    if (FLayer == TLayer::PinnedSet && !FPinned.IsPinned()) ffrmDefaultWktSet->CloseWkt();
    // Comes last because it overwrites FLayer, which the tests above still need.
    ShowLayer(TLayer::None);
}

// ---------------------------------------------------------------- trainings

void TFrameWktPlanStructure::NewTrainingClick() {
    TWktPlan* plan = FHost ? FHost->StructurePlan() : nullptr;
    if (!plan) return;
    // A plan that has an id gets no menu: the button opens the training layer, or closes it if it
    // is already open. A new plan, with id 0, gets the menu, where the host may have added other
    // ways to start.
    if (plan->Id() != 0) {
        if (FLayer == TLayer::Training) CloseLayer();
        else OpenTrainingLayer(true);
        return;
    }
    ToggleMenu(pppNewTrainingMenu, btnNewTraining);
}

void TFrameWktPlanStructure::OpenTrainingLayer(bool aNew) {
    if (!aNew && !CurrentTraining()) return;
    // The same layer serves new and existing trainings; ConfirmTraining reads this flag to tell
    // them apart.
    FTrainingLayerNew = aNew;
    edtTrainingTitle->setText(aNew ? QString() : CurrentTraining()->Title());
    ShowLayer(TLayer::Training);
    edtTrainingTitle->setFocus();
}

void TFrameWktPlanStructure::ConfirmTraining() {
    // "  A " is stored as "A". A title of blanks only is refused with a message, and the layer
    // stays open for another try.
    const QString title = edtTrainingTitle->text().trimmed();
    if (title.isEmpty()) {
        FLayerHost->ShowBaseInfoMessage(TrainingNameMissing);
        return;
    }
    TWktPlan* plan = FHost ? FHost->StructurePlan() : nullptr;
    if (!plan) return;
    if (FTrainingLayerNew) {
        TWktWkPn* training = FHost->StructureGraph().AddTraining(plan, title);
        // Looks up where the graph has put the new training instead of assuming the end of the
        // list, so that the right one is selected.
        const int index = int(plan->WktWkPnList().RawItems().indexOf(training));
        Modified();
        ShowLayer(TLayer::None);
        SelectTraining(index);
        return;
    }
    if (TWktWkPn* training = CurrentTraining()) training->SetTitle(title);
    Modified();
    ShowLayer(TLayer::None);
    Restyle();
}

void TFrameWktPlanStructure::RemoveTrainingClick(int aIndex) {
    TWktPlan* plan = FHost ? FHost->StructurePlan() : nullptr;
    if (!plan || aIndex < 0 || aIndex >= plan->WktWkPnList().Count()) return;
    // The answer comes later and carries no position. ConfirmRemoveTraining removes the current
    // training, so the position is stored before the question is asked.
    FTraining = aIndex;
    FLayerHost->ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover treino?"),
                             QStringLiteral("Quer mesmo remover o treino?"), QStringLiteral("Sim, remover treino"),
                             QStringLiteral("Não, manter o treino"), [this] { ConfirmRemoveTraining(); }, {}, 160);
}

void TFrameWktPlanStructure::ConfirmRemoveTraining() {
    TWktPlan* plan = FHost ? FHost->StructurePlan() : nullptr;
    TWktWkPn* training = CurrentTraining();
    if (!plan || !training) return;
    if (FHost->StructureGraph().RemoveTraining(plan, training)) Modified();
    // Selects the training before the removed one: after removing position 2 that is 1, after
    // removing 0 it is the new 0. If none is left, Refresh sets -1.
    Refresh(qMax(0, FTraining - 1));
}

// ---------------------------------------------------------------- exercises

void TFrameWktPlanStructure::OpenExercisePicker() {
    if (!CurrentTraining()) return;
    // The search is built on the first use and kept, so later openings find it as it was left.
    if (!FPicker) {
        QWidget* content = lytPickerLayer->findChild<QWidget*>(QStringLiteral("lytPickerContent"));
        FPicker = new TFrameWktSearch(content, nullptr, [this](TDBObject* aObject) { AddExerciseFromPicker(aObject); }, true);
        content->layout()->addWidget(FPicker);
    }
    ShowLayer(TLayer::ExercisePicker);
}

void TFrameWktPlanStructure::AddExerciseFromPicker(TDBObject* aObject) {
    auto* row = dynamic_cast<TWktView*>(aObject);
    TWktWkPn* training = CurrentTraining();
    // An object that isn't a TWktView row, or a missing training, adds nothing; the lists are just
    // redrawn.
    if (!row || !training || !FHost) {
        Restyle();
        return;
    }
    // FPinned goes along with the entry, which is how the pinned set and its count reach an
    // exercise as it is added.
    TWktPnDt* exercise = FHost->StructureGraph().AddExercise(training, TWktCatalogueEntry::FromView(*row), FPinned);
    // The catalogue entry's photos arrive later; a failure leaves none.
    QPointer<TFrameWktPlanStructure> self(this);
    TWkt* reference = exercise->WktId();
    FHost->FetchExercisePhotos(row->Id(), [self, exercise, reference](const TDBList<TWktPhot>* aPhotos) {
        if (!self || !aPhotos || exercise->WktId() != reference) return;
        TWktPlanGraph::AttachPhotos(exercise, *aPhotos);
        if (self->CurrentExercise() == exercise) self->ShowPhotos();
    });
    Modified();
    // Selects the last exercise, where the new one is expected, and its first set if it has any.
    // The picker layer isn't closed here, so more exercises can be added one after another.
    FExercise = int(training->WktPnDtList().Count()) - 1;
    FSet = exercise->WktPDStList().IsEmpty() ? -1 : 0;
    FChecked.clear();
    Restyle();
}

void TFrameWktPlanStructure::RemoveExerciseClick(int aIndex) {
    TWktWkPn* training = CurrentTraining();
    if (!training || aIndex < 0 || aIndex >= training->WktPnDtList().Count()) return;
    FExercise = aIndex;
    FLayerHost->ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover exercício?"),
                             QStringLiteral("Quer mesmo remover o exercício?"), QStringLiteral("Sim, remover exercício"),
                             QStringLiteral("Não, manter o exercício"),
                             [this] {
                                 TWktWkPn* t = CurrentTraining();
                                 // The exercise is looked up again when the answer arrives,
                                 // through the position stored before the question, and not
                                 // through a pointer kept since the click.
                                 if (t && TWktPlanGraph::RemoveExercise(t, CurrentExercise())) Modified();
                                 FChecked.clear();
                                 // Keeps the position where possible, so the next exercise moves
                                 // into the selection. Removing the last of three (position 2)
                                 // leaves two, and min(2, 1) selects 1; removing the only one
                                 // gives -1.
                                 FExercise = t && !t->WktPnDtList().IsEmpty() ? qMin(FExercise, int(t->WktPnDtList().Count()) - 1) : -1;
                                 FSet = CurrentExercise() && !CurrentExercise()->WktPDStList().IsEmpty() ? 0 : -1;
                                 Restyle();
                             },
                             {}, 160);
}

QList<int> TFrameWktPlanStructure::CheckedExercises() const {
    QList<int> out;
    for (int i = 0; i < FChecked.size(); ++i)
        if (FChecked.at(i)) out << i;
    return out;
}

void TFrameWktPlanStructure::SetExerciseChecked(int aIndex, bool aChecked) {
    // FChecked gets its length in BuildExercises, so a position is valid only for rows already
    // drawn.
    if (aIndex < 0 || aIndex >= FChecked.size()) return;
    FChecked[aIndex] = aChecked;
    // The last checked item becomes the selected one.
    if (aChecked && aIndex != FExercise) {
        FExercise = aIndex;
        FSet = CurrentExercise() && !CurrentExercise()->WktPDStList().IsEmpty() ? 0 : -1;
        BuildExercises();
        BuildSets();
        ShowPhotos();
        emit SelectionChanged();
        return;
    }
    // Reached when a tick is removed or set on the exercise already selected: the selection stays
    // and only the arrows can change. On the other path BuildExercises updates them.
    UpdateMoveButtons();
}

void TFrameWktPlanStructure::MoveCheckedExercise(int aDelta) {
    const QList<int> checked = CheckedExercises();
    TWktWkPn* training = CurrentTraining();
    if (checked.size() != 1 || !training) return;
    // Off while the move runs; Restyle turns them on again through UpdateMoveButtons if a single
    // tick remains.
    btnUp->setEnabled(false);
    btnDown->setEnabled(false);
    const int from = checked.first();
    const int to = TWktPlanGraph::MoveExercise(training, from, aDelta);
    // The plan counts as modified only if the exercise really changed its place.
    if (to >= 0 && to != from) Modified();
    // The tick travels with the exercise, so the arrow can be pressed again to move it further.
    // Moving position 1 down to 2 turns the ticks (no, yes, no) into (no, no, yes).
    FChecked.fill(false);
    if (to >= 0) FChecked[to] = true;
    FExercise = to;
    Restyle();
}

void TFrameWktPlanStructure::SetWorkoutBasedOn(int aWorkoutBasedOn) {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise) return;
    exercise->SetWorkoutBasedOnId(aWorkoutBasedOn);
    Modified();
    BuildExercises();
}

void TFrameWktPlanStructure::SetShortDesc(const QString& aText) {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise) return;
    exercise->SetShortDesc(aText);
    Modified();
    // Runs on every key press, so only the detail label of the current row is renewed and not the
    // whole list. The label is found by the object name that BuildExercises gives it; the two must
    // stay the same.
    if (QListWidgetItem* item = lvExercises->item(FExercise))
        if (QWidget* w = lvExercises->itemWidget(item))
            if (auto* detail = w->findChild<QLabel*>(QStringLiteral("lblDetail"))) detail->setText(TWktPlanGraph::ConcatSets(exercise));
}

// ---------------------------------------------------------------- sets

void TFrameWktPlanStructure::AddSetClick() {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise || !FHost) return;
    // Pressing the button while the set layer is open closes it and cancels the set in it.
    if (FLayer == TLayer::Set) {
        CloseLayer();
        return;
    }
    // The new set is only being edited at this point. ConfirmSet puts it into the exercise's list
    // with AddSet, once the frame reports it as new.
    FEditedSet = FHost->StructureGraph().NewSet(exercise);
    ffrmWktSet->RefreshFrame(FEditedSet, true, exercise->WorkoutBasedOnId());
    ShowLayer(TLayer::Set);
}

void TFrameWktPlanStructure::EditSetClick(int aIndex) {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise || aIndex < 0 || aIndex >= exercise->WktPDStList().Count()) return;
    FSet = aIndex;
    // This is the plan's own set, not a copy, so leaving without confirming depends on
    // CancelChanges in CloseLayer.
    FEditedSet = exercise->WktPDStList().At(aIndex);
    ffrmWktSet->RefreshFrame(FEditedSet, false, exercise->WorkoutBasedOnId());
    ShowLayer(TLayer::Set);
}

void TFrameWktPlanStructure::ConfirmSet() {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise || !FEditedSet) {
        ShowLayer(TLayer::None);
        return;
    }
    // Posted first, so the set holds the entered values before it joins the exercise and before
    // the lists are drawn from it.
    ffrmWktSet->PostChanges();
    if (ffrmWktSet->IsNewWktSet()) {
        TWktPlanGraph::AddSet(exercise, FEditedSet);
        FSet = int(exercise->WktPDStList().Count()) - 1;
    }
    Modified();
    // IsNewWktSet has been asked before the frame lets go of the set. The layer is then closed
    // with ShowLayer, since CloseLayer would cancel the changes just posted.
    ffrmWktSet->CloseWkt();
    FEditedSet = nullptr;
    ShowLayer(TLayer::None);
    Restyle();
}

void TFrameWktPlanStructure::CopySetClick(int aIndex) {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise || !FHost) return;
    // Holds back painting until the copy is made and renumbered. It is switched on again whether
    // or not CopySet succeeds, otherwise the list would stop redrawing.
    lvSets->setUpdatesEnabled(false);
    if (FHost->StructureGraph().CopySet(exercise, aIndex)) {
        TWktPlanGraph::NumberSets(exercise);
        // The selection stays on the set that was copied, not on the copy.
        FSet = aIndex;
        Modified();
    }
    lvSets->setUpdatesEnabled(true);
    Restyle();
}

void TFrameWktPlanStructure::RemoveSetClick(int aIndex) {
    TWktPnDt* exercise = CurrentExercise();
    if (!exercise || aIndex < 0 || aIndex >= exercise->WktPDStList().Count()) return;
    // Stored before the question, because the handler removes whatever CurrentSet returns when the
    // answer comes.
    FSet = aIndex;
    FLayerHost->ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover série?"),
                             QStringLiteral("Quer mesmo remover o série?"), QStringLiteral("Sim, remover série"),
                             QStringLiteral("Não, manter a série"),
                             [this] {
                                 TWktPnDt* e = CurrentExercise();
                                 if (e && TWktPlanGraph::RemoveSet(e, CurrentSet())) Modified();
                                 // Removing the last of four sets (position 3) leaves three and
                                 // selects 2; an earlier position is kept, and an empty list gives
                                 // -1.
                                 FSet = e && !e->WktPDStList().IsEmpty() ? qMin(FSet, int(e->WktPDStList().Count()) - 1) : -1;
                                 Restyle();
                             },
                             {}, 160);
}

// ---------------------------------------------------------------- pinned set

int TFrameWktPlanStructure::PinGlyph() const { return FPinned.IsPinned() && FPinned.Count > 0 ? GlyphPinned : GlyphNotPinned; }

void TFrameWktPlanStructure::PinClick() {
    // The button is a toggle. Unpinning happens at once and without a question: the frame lets go
    // of the set and FPinned, which points to the same set, is reset with it.
    if (FPinned.IsPinned()) {
        ffrmDefaultWktSet->CloseWkt();
        FPinned = {};
        btnPin->SetGlyphIndex(GlyphNotPinned);
        return;
    }
    if (!FHost) return;
    // A set that belongs to no exercise, which is why the frame is opened with wboNone. Nothing is
    // pinned until ConfirmPinnedSet; closing the layer before that drops the set.
    TWktSet* candidate = FHost->StructureGraph().NewPlainSet();
    sbPinnedSetCount->setValue(1);
    ffrmDefaultWktSet->RefreshFrame(candidate, true, int(TWorkoutBasedOn::wboNone));
    ShowLayer(TLayer::PinnedSet);
}

void TFrameWktPlanStructure::ConfirmPinnedSet() {
    TWktSet* set = ffrmDefaultWktSet->GetWktSet();
    // The frame holds no set if none was opened or it has been closed, and then there is nothing
    // to pin.
    if (!set) return;
    ffrmDefaultWktSet->PostChanges();
    // From here on AddExerciseFromPicker passes the set along; exercises already in the plan
    // aren't touched. Unlike ConfirmSet, this leaves the set open in its frame, because FPinned
    // goes on pointing to it until PinClick releases both.
    FPinned.Set = set;
    FPinned.Count = sbPinnedSetCount->value();
    btnPin->SetGlyphIndex(GlyphPinned);
    ShowLayer(TLayer::None);
}
