#pragma once
// The meal plans of one member and the plan being edited: the plans
// (newest first), a new plan (empty, copied from a standard plan, or made
// from the AI service's answer), days and meals added and removed, the
// nutritionist, save (optionally telling the member), delete and cancel,
// the last measurement for the AI form, and the club's AI settings. Every
// server call runs as a job; the results are applied on the GUI thread.

#include "Member.DocumentOut.h"
#include "Sys.NutritionAI.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QList>

#include <atomic>
#include <functional>
#include <memory>

class TBindSource;
class TDBClientNutMTyp;
class TDBClientNutPMbr;
class TDBJsonSerializer;
class TMember;
class TNutMTyp;
class TNutPMbr;
class TObjectArena;
template <typename T>
class TDBList;

class TViewModelNutPMbrCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int NoNutrioId = -9999997;
    static inline const QString GeneratedOk = QStringLiteral("Plano nutricional gerado com sucesso");
    static inline const QString NoApiKey = QStringLiteral("Chave API do OpenAI não configurada");

    explicit TViewModelNutPMbrCRUD(QObject* aParent = nullptr);
    ~TViewModelNutPMbrCRUD() override;

    // The editor state goes to the observer (Unchanged, New, Modified).
    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    // The member (a copy is kept).
    void SetMember(const TMember* aMember);
    const TMember* Member() const;
    qint64 MemberId() const;

    // The plans, newest first; the current one (null: none).
    const QList<TNutPMbr*>& NutPMbrList() const { return FNutPMbrList; }
    TNutPMbr* NutPMbr() const { return FNutPMbr; }
    int CurrentIndex() const { return FNutPMbrList.indexOf(FNutPMbr); }
    void SelectPlan(int aIndex);
    // The plan of that id becomes current: now when it is loaded, else at the
    // next load (a list's row opens the record on its own plan).
    void OpenPlan(qint64 aPlanId);
    QList<const TNutMTyp*> NutMTypList() const;
    // "dd-mm-yyyy" of the plan's start of validity.
    static QString StartValidityDesc(const TNutPMbr& aPlan);

    // The catalogue and the member's plans; the newest becomes current.
    void Load(std::function<void(bool aOk, const QString& aError)> aDone);

    void NewNutPMbr();
    // The standard plan is read again with its days and meals.
    void CopyFromNutPStd(qint64 aNutPStdId, std::function<void(bool aOk, const QString& aError)> aDone);
    // The AI's plan; aDone gets GeneratedOk or the failure's text.
    struct TAIRequest {
        QString Objective, MealType, Restriction, Preference, Intolerance, CookTime, PhysicalActivity;
        int OptionsNumber = 0, MealNumber = 0;
        double Weight = 0, Height = 0;
    };
    // Through the program's chat client: the deployment's endpoint, the
    // club's key read in the job and wiped.
    void GenerateNutritionPlan(const TAIRequest& aRequest, std::function<void(const QString&)> aDone);
    // Stops a generation under way (the transfer is aborted).
    void CancelGeneration();
    // The reply turned into a new plan (the rules of the answer); GeneratedOk
    // or a failure text.
    QString ApplyAIAnswer(const QString& aReply);

    void SetNutrio(qint64 aId, const QString& aName);
    int GetNutrioId() const;
    // A day with one meal per type of the catalogue read again (in a job);
    // aDone(false) at once, after telling Modified, when the plan has it.
    void AddNutPDay(int aDayWkId, std::function<void(bool aAdded)> aDone, std::function<void(const QString&)> aFailed);
    bool AddNutMTyp(int aDayWkId, const TNutMTyp* aNutMTyp);
    void RemoveNutPDay(int aDayWkId);
    void SetStartValidity(const TDateTime& aStart);

    // The save's check: "Campos de preenchimento obrigatório: " with a line
    // for the nutritionist and one for the plan's name, named as the screen
    // labels it ("Nome do plano"); empty when both are there.
    QString MissingRequired() const;
    // The first of them missing (its box takes the focus); None when both are there.
    enum class TMissing { None, Nutritionist, Title };
    TMissing FirstMissing() const;
    // Every required field missing, in the order the save names them.
    QList<TMissing> AllMissing() const;
    void SaveUpdate(bool aSendNotify, std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                    std::function<void(const QString&)> aFailed);
    void Delete(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);
    // The member's plans read again; the plan aShowId, when it is among
    // them, shown (else the newest); aFailed(text) when they cannot be
    // read, then aDone either way.
    void CancelChanges(std::function<void()> aDone, qint64 aShowId = 0, std::function<void(const QString&)> aFailed = {});

    // The newest of the member's last 12 assessments with weight and height
    // above 0 (examined from the list's end).
    void GetLastAssessmentData(std::function<void(bool aFound, double aWeight, double aHeight)> aDone);

    // The club's AI settings.
    void LoadAINut(std::function<void(bool aOk, const QString& aError)> aDone);
    // Stores the club's nutrition prompt (loading the settings first when
    // they were not); a text equal to the default, blanks aside, clears the
    // custom one. aDone(false, "") when there is no prompt item to keep it
    // in, aDone(false, text) when the server failed.
    void SaveAINutPrompt(const QString& aPrompt, std::function<void(bool aOk, const QString& aError)> aDone);
    // The prompt editor's text: the custom prompt unless blank, else the default.
    QString PromptForEditor() const;
    // "Guardar" of the prompt editor: a text that is not blank.
    static bool CanSavePrompt(const QString& aPrompt);
    static inline const QString PromptSaved = QStringLiteral("Prompt guardado com sucesso.");
    static inline const QString PromptNotSaved = QStringLiteral("Erro ao guardar o prompt");
    // Whether the club has a key (the key itself is read by each generation).
    bool HasOpenAIApiKey() const { return !FOpenAIApiKey.trimmed().isEmpty(); }
    QString OpenAIModel() const { return FOpenAIModel; }
    QString DefaultPrompt() const { return FDefaultPrompt; }
    QString CustomPrompt() const { return FCustomPrompt; }
    // Test and gallery hook: settings as if loaded.
    void SetAISettings(const QString& aKey, const QString& aModel, const QString& aDefaultPrompt, const QString& aCustomPrompt);

    // The plan read again and printed (A4 or A5), or e-mailed to the member
    // ("<CustomCod>_PlanoAlimentar<n>.pdf", template -30); the outcome is
    // shown on aFrame, the file goes to aPreview.
    void PrintNutPMbr(qint64 aNutPMbrId, bool aA5, bool aSendByEMail, QPointer<TfrFrame> aFrame, TMemberDocumentPreview aPreview,
                      std::function<void(const TMemberDocumentOutcome&)> aDone = {});

    // The screen's rules, by the texts they answer (empty: go on).
    static QString NewPlanRefusal(const TMember* aMember);
    static QString AIRefusal(bool aEnableAI);
    // A member who has not accepted the processing of personal data is never
    // sent to the AI service.
    static QString ConsentRefusal(const TMember* aMember);
    static QString AIInputsRefusal(const TAIRequest& aRequest);

    // The member's plans as read (the client keeps the records).
    struct TPlans;

signals:
    // The plan list or the current plan changed: the screen shows them.
    void PlansChanged();

private:
    TNutPMbr* StartNewPlan(bool aAIGenerated);
    void FinishNewPlan(TNutPMbr* aPlan, TStateObj aState);
    void Tell(TStateObj aState);
    void TakePlans(std::shared_ptr<TPlans> aPlans);
    iObserver* FObserver = nullptr;
    std::shared_ptr<TDBJsonSerializer> FMemberOwner;
    TMember* FMember = nullptr;
    std::shared_ptr<TPlans> FPlans;
    QList<TNutPMbr*> FNutPMbrList;
    TNutPMbr* FNutPMbr = nullptr;
    qint64 FWantedPlanId = 0;
    std::unique_ptr<TObjectArena> FArena;
    std::shared_ptr<TDBClientNutMTyp> FNutMTypClient;
    std::shared_ptr<TDBList<TNutMTyp>> FNutMTypList;
    QString FOpenAIApiKey, FOpenAIModel, FDefaultPrompt, FCustomPrompt;
    qint64 FAIVerItId = 0;
    bool FAINutLoaded = false;
    qint64 FAIVersionId = 0;
    std::shared_ptr<std::atomic_bool> FCancel = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<TDBJsonSerializer> FAIVerItOwner;
};
