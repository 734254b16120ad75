#pragma once
// The member's meal plans page: the plans as tiles ("Histórico") with the
// new-plan menu ("Novo plano", "Importar plano base", "Gerar plano
// inteligente (AI)") and the plan options ("Alterar data", "Eliminar
// plano"); the nutritionist; the plan's name, validity and notes; the day
// tabs with their meal rows; the pickers of days, meals and standard plans,
// and the AI form. The host (the member's nutrition screen) gives its
// observer and saves, with or without a notice to the member, or cancels.

#include "Frame.h"
#include "Member.DocumentOut.h"
#include "Sys.NutritionAI.h"
#include "iView.Refresh.h"

#include <QList>
#include <QPointer>

#include <functional>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TDBObject;
#include "Frame.MyDialog.h"
class TFrameNutAIPrompt;
class TFrameNutPDays;
class TFrameNutPStdSearch;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TMember;
class TNutPlanPicker;
class TViewModelNutPMbrCRUD;

class TFrameNutPMbrCRUD final : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    static inline const QString DayDuplicate = QStringLiteral("O dia já foi associado ao plano. Não é possível duplicar.");
    static inline const QString MealDuplicate = QStringLiteral("A refeição já foi associada ao plano. Não é possível duplicar.");

    // aObserver: the host, told every state; aParentForSearch: where the
    // pickers lie (this page when none); aReportPreview: shows a printed file.
    TFrameNutPMbrCRUD(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForSearch = nullptr,
                      std::function<void()> aParentRefresh = {}, TMemberDocumentPreview aReportPreview = {});
    ~TFrameNutPMbrCRUD() override;

    void RefreshFrame(const TMember* aMember);
    void SaveNutPMbr(bool aSendNotify);
    // Before the record asks whether to notify: a missing field is named and
    // its box takes the focus (false).
    bool CheckBeforeSave();
    void CancelChanges();
    bool HasMemberSet() const;
    // The member's plan of that id becomes the one shown (at once, or once loaded).
    void OpenPlan(qint64 aPlanId);
    TViewModelNutPMbrCRUD* ViewModel() const { return FVMNutPMbr; }
    TFrameNutPDays* Days() const { return frmDays; }
    TStateObj StateObj() const { return FStateObj; }
    QList<QPushButton*> Tiles() const { return FTiles; }
    QList<QToolButton*> MealAddButtons() const;
    QList<QToolButton*> DayAddButtons() const;
    TFrameNutPStdSearch* PStdSearch() const { return ffrmNutPStdSearch; }
    TFrameMyDialog* LastQuestion() const { return FQuestion; }

    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QWidget* lbNutPMbr = nullptr;
    QPushButton* btnNewNutPMbr = nullptr;
    QToolButton* btnNutPMbrOptions = nullptr;
    QWidget* pppNewPlan = nullptr;
    QPushButton* lbiNewPlan = nullptr;
    QPushButton* lbiImportPlan = nullptr;
    QPushButton* lbiAIPlan = nullptr;
    QWidget* pppNutPMbrOptions = nullptr;
    QPushButton* lbiChangeDate = nullptr;
    QPushButton* lbiDeletePlan = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchNutrio = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchNutrioOS = nullptr;
    QPushButton* btnOptPrint = nullptr;
    QPushButton* btnOptEmail = nullptr;
    QWidget* gplPlan = nullptr;
    QLineEdit* edTitle = nullptr;
    QDateEdit* deEndValidity = nullptr;
    QPlainTextEdit* mmComment = nullptr;
    QPlainTextEdit* mmNutritionistRemarks = nullptr;
    QToolButton* btnNutOptions = nullptr;
    QWidget* pppNutOptions = nullptr;
    QPushButton* lbiAddMeal = nullptr;
    QPushButton* lbiAddDay = nullptr;
    TNutPlanPicker* lytMealSearch = nullptr;
    TNutPlanPicker* lytDaysSearch = nullptr;
    TFrameNutPDays* frmDays = nullptr;
    QWidget* lytPStdSearch = nullptr;
    // The AI form.
    QWidget* gplNutAI = nullptr;
    QLineEdit* edtObjectiveNut = nullptr;
    QSpinBox* nmbOptionsPerMeal = nullptr;
    QSpinBox* nmbMealsPerDay = nullptr;
    QLineEdit* edtMealTypeNut = nullptr;
    QLineEdit* edtRestrictionsNut = nullptr;
    QLineEdit* edtPreferencesNut = nullptr;
    QLineEdit* edtIntolerance = nullptr;
    QSpinBox* nmbPrepTime = nullptr;
    QComboBox* cbActivity = nullptr;
    QLineEdit* edtOtherLevel = nullptr;
    QDoubleSpinBox* nmbWeight = nullptr;
    QDoubleSpinBox* nmbHeight = nullptr;
    QLabel* lblNutEditPrompt = nullptr;
    QPushButton* btnGenerate = nullptr;
    QToolButton* btnCloseAI = nullptr;
    // The prompt editor, reached from lblNutEditPrompt (kept hidden).
    TFrameNutAIPrompt* frmNutPrompt = nullptr;
    // "Opções de impressão".
    QWidget* pppPrint = nullptr;
    QRadioButton* rbA4 = nullptr;
    QRadioButton* rbA5 = nullptr;
    QPushButton* btnPrintConfirm = nullptr;
    // The start-date editor.
    QWidget* lytStartDate = nullptr;
    QDateEdit* deStartValidity = nullptr;
    QPushButton* btnConfirmDate = nullptr;

signals:
    // A load, save, copy or generation ended (the page shows the outcome).
    void Finished();

private:
    void BuildPlanArea(QWidget* aPage);
    void BuildAIForm();
    void ShowPlans();
    void ShowPlanFields();
    void RebuildDays(bool aOnlyAllDays);
    void SetPanels();
    void PlaceOverlays();
    void ShowOverlay(QWidget* aOverlay);
    void NewPlanClicked();
    void OpenPStdSearch();
    void OpenAIForm();
    void OpenPromptEditor();
    void SavePrompt(const QString& aPrompt);
    void GenerateClicked();
    void AddDayClicked(int aDayWkId);
    void AddMealClicked(int aIndex);
    void AskRemoveDay(int aDayWkId);
    void AskDeletePlan();
    void ClearAIForm();
    void Print(bool aSendEmail);
    void AskEmail();
    void resizeEvent(QResizeEvent* aEvent) override;
    TViewModelNutPMbrCRUD* FVMNutPMbr;
    iObserver* FiObserverParent;
    QWidget* FParentForSearch;
    std::function<void()> FParentRefresh;
    TMemberDocumentPreview FReportPreview;
    TStateObj FStateObj = TStateObj::Unchanged;
    TFrameNutPStdSearch* ffrmNutPStdSearch = nullptr;
    QList<QPushButton*> FTiles;
    QPointer<TFrameMyDialog> FQuestion;
    bool FShowing = false;
};
