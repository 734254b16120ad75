#pragma once
// The structure part of both plan editors (template and member plan): the
// trainings strip, the exercise list of the selected training (type colour,
// sets text, check boxes with up and down moves, remove), the exercise panel
// (tabs "Séries" and "Detalhe", more tabs from the host), the photo strip
// of the selected exercise's catalogue entry, the pinned set, and the layers
// "TREINO", "SÉRIE", "FIXAR SÉRIE" and "SELECIONE EXERCÍCIOS".
//
// Every change goes to the plan graph through the host's graph (so the kind
// of plan decides the training rules) and is reported with
// StructureModified(); nothing is saved here. The host (the editor's view
// model) owns the plan; the frame keeps only the selection and the pinned set.

#include "Frame.h"
#include "Workout.PlanGraph.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TFramePhotoPreview;
class TFrameWktSearch;
class TFrameWktSet;
class TGlyphButton;
class TWktPDSt;
class TWktPhot;
class TWktPlan;
class TWktPnDt;
class TWktView;
class TWktWkPn;

// What a plan editor's view model gives the structure frames.
class iWktPlanStructureHost {
public:
    virtual ~iWktPlanStructureHost() = default;
    // The plan shown (nullptr: none).
    virtual TWktPlan* StructurePlan() const = 0;
    // The graph operations for this kind of plan (objects it makes are the host's).
    virtual TWktPlanGraph& StructureGraph() = 0;
    // The structure changed (the editor's state becomes Modified).
    virtual void StructureModified() = 0;
    // The photos of a catalogue exercise, fetched on a worker; aDone on the
    // GUI thread with the list (kept by the host), or nullptr on a failure.
    virtual void FetchExercisePhotos(qint64 aWktId, std::function<void(const TDBList<TWktPhot>*)> aDone) = 0;
};

// A host's entry of the new-training menu or of the training options.
struct TWktPlanMenuEntry {
    QString Caption;
    QString ObjectName;
    std::function<void()> Action;
};

class TFrameWktPlanStructure : public TfrFrame {
    Q_OBJECT
public:
    // The layers over the editor.
    enum class TLayer { None, Training, Set, PinnedSet, ExercisePicker };

    static inline const QString TrainingNameMissing = QStringLiteral("Preencha a designação do treino.");
    static inline const QString PinnedSetInfo = QStringLiteral(
        "Depois de fixar a série, os novos exercícios que associar ao plano, assumem os valores fixados. Esta definição "
        "é temporária e não altera os valores definidos no exercício base");
    // Glyphs of the pin button.
    static constexpr int GlyphNotPinned = 12;
    static constexpr int GlyphPinned = 16;

    // aLayerHost: the editor over which the layers and questions open.
    TFrameWktPlanStructure(QWidget* aParent, iWktPlanStructureHost* aHost, TfrFrame* aLayerHost);
    ~TFrameWktPlanStructure() override;

    // The plan was bound again: lists rebuilt, the first training selected
    // (or aTrainingIndex when it exists).
    void Refresh(int aTrainingIndex = 0);
    // The lists shown again for the same selection.
    void Restyle();

    // --- Selection ---------------------------------------------------------
    TWktWkPn* CurrentTraining() const;
    TWktPnDt* CurrentExercise() const;
    TWktPDSt* CurrentSet() const;
    int CurrentTrainingIndex() const { return FTraining; }
    int CurrentExerciseIndex() const { return FExercise; }
    int CurrentSetIndex() const { return FSet; }
    void SelectTraining(int aIndex);
    void SelectExercise(int aIndex);
    void SelectSet(int aIndex);

    // --- Host configuration ------------------------------------------------
    // Entries of the new-training menu after "Novo treino" (a plan without
    // Id opens the menu; a saved plan opens the training layer at once).
    void AddNewTrainingMenuEntry(const TWktPlanMenuEntry& aEntry);
    // Entries of the training options between "Editar treino" and "Eliminar treino".
    void AddTrainingOption(const TWktPlanMenuEntry& aEntry);
    // A further tab of the exercise panel ("Notas").
    void AddExerciseTab(QWidget* aPage, const QString& aCaption);

    // --- Actions (what the buttons do) --------------------------------------
    void NewTrainingClick();
    void OpenTrainingLayer(bool aNew);
    void ConfirmTraining();
    void RemoveTrainingClick(int aIndex);
    void OpenExercisePicker();
    // A row chosen in the picker (other objects only restyle).
    void AddExerciseFromPicker(TDBObject* aObject);
    void RemoveExerciseClick(int aIndex);
    void SetExerciseChecked(int aIndex, bool aChecked);
    void MoveCheckedExercise(int aDelta);
    void SetWorkoutBasedOn(int aWorkoutBasedOn);
    void SetShortDesc(const QString& aText);
    void AddSetClick();
    void EditSetClick(int aIndex);
    void ConfirmSet();
    void CopySetClick(int aIndex);
    void RemoveSetClick(int aIndex);
    void PinClick();
    void ConfirmPinnedSet();
    void CloseLayer();

    // --- State ---------------------------------------------------------------
    TLayer OpenLayer() const { return FLayer; }
    const TWktPinnedSet& PinnedSet() const { return FPinned; }
    int PinGlyph() const;
    QList<int> CheckedExercises() const;
    TFrameWktSearch* ExercisePicker() const { return FPicker; }
    TFrameWktSet* SetEditor() const { return ffrmWktSet; }
    TFrameWktSet* PinnedSetEditor() const { return ffrmDefaultWktSet; }
    TFramePhotoPreview* PhotoPreview() const { return frmPhotoPreview; }

    // Controls, for hosts and tests.
    QListWidget* lvTrainings = nullptr;
    QPushButton* btnNewTraining = nullptr;
    QToolButton* btnTrainingOptions = nullptr;
    QLabel* lblTitleDesc = nullptr;
    QPushButton* btnAddExercise = nullptr;
    QListWidget* lvExercises = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    TGlyphButton* btnPin = nullptr;
    QTabWidget* tcExercise = nullptr;
    QListWidget* lvSets = nullptr;
    QPushButton* btnAddSet = nullptr;
    QComboBox* cbWorkoutBasedOn = nullptr;
    QLineEdit* edtShortDesc = nullptr;
    QWidget* grpExercises = nullptr;
    QWidget* grpSets = nullptr;
    // Layers and their controls.
    QWidget* lytTrainingLayer = nullptr;
    QLineEdit* edtTrainingTitle = nullptr;
    QPushButton* btnConfirmTraining = nullptr;
    QWidget* lytSetLayer = nullptr;
    QPushButton* btnConfirmSet = nullptr;
    QWidget* lytPinnedSetLayer = nullptr;
    QSpinBox* sbPinnedSetCount = nullptr;
    QPushButton* btnConfirmPinnedSet = nullptr;
    QWidget* lytPickerLayer = nullptr;
    QWidget* pppNewTrainingMenu = nullptr;
    QWidget* pppTrainingOptions = nullptr;

signals:
    // The selection or the structure changed (hosts restyle what they own).
    void SelectionChanged();

private:
    void BuildTrainings();
    void BuildExercises();
    void BuildSets();
    void ShowPhotos();
    void UpdateMoveButtons();
    void Modified();
    QWidget* MakeLayer(const QString& aName, const QString& aTitle, QWidget* aContent, QPushButton** aConfirm);
    QWidget* MakeMenu(const QString& aName, QAbstractButton* aAnchor);
    // At aAt of the menu's rows; -1: at the end.
    void AddMenuEntry(QWidget* aMenu, const TWktPlanMenuEntry& aEntry, int aAt = -1);
    void ToggleMenu(QWidget* aMenu, QAbstractButton* aAnchor);
    void ConfirmRemoveTraining();
    void ShowLayer(TLayer aLayer);

    iWktPlanStructureHost* FHost;
    TfrFrame* FLayerHost;
    TFrameWktSet* ffrmWktSet = nullptr;
    TFrameWktSet* ffrmDefaultWktSet = nullptr;
    TFramePhotoPreview* frmPhotoPreview = nullptr;
    TFrameWktSearch* FPicker = nullptr;
    TLayer FLayer = TLayer::None;
    bool FTrainingLayerNew = false;
    TWktPDSt* FEditedSet = nullptr;
    TWktPinnedSet FPinned;
    int FTraining = -1;
    int FExercise = -1;
    int FSet = -1;
    QList<bool> FChecked;
    int FPhotoRequest = 0;
};
