#pragma once
// The member workout plan editor's rules: the member's plan history, the
// plan being edited as an object graph (plan, trainings, exercises, sets,
// done marks), every change of that graph, validation, save with its
// reload, copy from a template or another member's plan, and the texts the
// editor shows. Server calls are split in two: a static worker step that
// takes values and returns what it read (with whatever owns it), and a
// step on the GUI thread that takes that result in.

#include "Frame.WktPlan.Structure.h"
#include "Record.Copy.h"
#include "Sys.OpenAI.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>

#include <functional>
#include <memory>
#include <vector>

class TDBClientWktPMbr;
class TPrintedFile;

class TViewModelWktPMbrCRUD : public TViewModelBase, public iWktPlanStructureHost {
    Q_OBJECT
public:
    // Screen permissions of the editor.
    static constexpr quint16 kImportMemberPlan = 703;
    static constexpr quint16 kEditPlans = 704;
    static constexpr quint16 kChangeTrainer = 705;
    static constexpr quint16 kImportTemplate = 711;

    // What a worker read of a member's history: the plans and their owner.
    struct TPlansRead {
        std::shared_ptr<TDBClientWktPMbr> Client;
        std::shared_ptr<TDBList<TWktPMbr>> List;
    };
    // One plan (or template) read whole, as a copy of its own.
    using TPlanRead = std::shared_ptr<TRecordCopy<TWktPMbr>>;
    using TTemplateRead = std::shared_ptr<TRecordCopy<TWktPStd>>;
    // The outcome of a save on the worker: the server's answer and the
    // stored plan read back.
    struct TSaveResult {
        bool Success = false;
        QString Message;
        qint64 Id = 0;
        TPlanRead Stored;
    };
    struct TDeleteResult {
        bool Success = false;
        QString Message;
    };

    explicit TViewModelWktPMbrCRUD(QObject* aParent = nullptr);
    ~TViewModelWktPMbrCRUD() override;

    // --- worker steps (values in, owned results out) -------------------
    static TPlansRead FetchPlansOfMember(qint32 aMemberId);
    static TPlanRead FetchPlan(qint32 aId);
    static TPlanRead FetchPlanDetailed(qint32 aId);
    static TTemplateRead FetchTemplate(qint32 aId);
    static TSaveResult SavePlan(std::shared_ptr<TRecordCopy<TWktPMbr>> aSent, bool aSendNotify);
    static TDeleteResult DeletePlan(qint32 aId);

    // --- member and history --------------------------------------------
    // The member whose plans are edited (not owned; the host keeps it).
    void SetMember(TMember* aMember) { FMember = aMember; }
    TMember* Member() const { return FMember; }
    bool HasMemberSet() const { return FMember != nullptr; }
    // The history from a worker's read, newest first (the server sends the
    // oldest first).
    void SetPlansOfMember(TPlansRead aRead);
    const QList<TWktPMbr*>& WktPMbrList() const { return FWktPMbrList; }
    // "dd-MM-yyyy" of a plan's start of validity.
    static QString StartValidityDesc(const TWktPMbr* aPlan);

    // --- the plan being edited -----------------------------------------
    TWktPMbr* WktPMbr() const { return FWktPMbr; }
    // A plan read by a worker, kept alive as long as this view model.
    TWktPMbr* TakePlan(TPlanRead aRead);
    void SetWktPMbr(TWktPMbr* aWktPMbr, bool aIsCopy);
    // A new plan (not bound): GUID, starts today, ends a month from now,
    // the member and the member's trainer; at the front of the history when asked.
    TWktPMbr* NewWktPMbr(bool aInsertOnWktPMbrList);
    void ClearWktPMbr();
    bool IsEmptyDates() const { return FIsEmptyDates; }
    void SetIsEmptyDates(bool aValue) { FIsEmptyDates = aValue; }
    // Back to the stored state: a new plan leaves the history, a stored one
    // is to be read again (the caller does); true when it must be read.
    bool CancelChanges();

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }

    // --- the structure frames' host ------------------------------------
    TWktPlan* StructurePlan() const override { return FWktPMbr; }
    TWktPlanGraph& StructureGraph() override { return *FGraph; }
    void StructureModified() override { Update(TStateObj::Modified); }
    void FetchExercisePhotos(qint64 aWktId, std::function<void(const TDBList<TWktPhot>*)> aDone) override;
    void Update(TStateObj aState);

    // --- validation and save -------------------------------------------
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // The first required item missing, in the order the message names them
    // (its box takes the focus); None when the plan may be saved.
    enum class TMissing { None, Title, Trainer, Training };
    TMissing FirstMissing() const;
    // Every required field missing, in the order the save names them.
    QList<TMissing> AllMissing() const;
    // Validates and, when the plan passes, sets the back references through
    // the graph and gives the copy a worker sends; null with the text in
    // aErrorMsg when it fails (the failed save's end date applied).
    std::shared_ptr<TRecordCopy<TWktPMbr>> PrepareSave(QString& aErrorMsg);
    // The worker's answer taken in: the stored plan becomes the edited one
    // (not yet bound). False with the server's text otherwise.
    bool FinishSave(TSaveResult aResult, QString& aErrorMsg);
    // A refused save of a plan without an end of validity: a month from now,
    // and the dates show as empty again.
    void ApplyFailedSaveDates();

    // --- trainer and details -------------------------------------------
    qint64 GetTrainerId() const;
    void SetTrainer(qint64 aId, const QString& aName);
    void SetWorkoutBasedOn(TWktPnDt* aExercise, int aWorkoutBasedOn);
    void SetStartValidity(TDateTime aDate);

    // --- factories (owned by this view model) --------------------------
    TWktPDSt* GetNewWktPDSt(TWktPnDt* aExercise);
    TWktPnDt* GetNewWktPnDt();
    TWktWkPn* GetNewWkPn();
    TWktSet* GetNewWktSet();

    // --- structure ------------------------------------------------------
    // A new training with the title, last, the trainings renumbered 0..n-1.
    TWktWkPn* AddTraining(const QString& aTitle);
    bool RemoveWktWkPn(TWktWkPn* aTraining);
    bool RemoveWktPnDt(TWktPnDt* aExercise, TWktWkPn* aTraining);
    bool RemoveWktPDSt(TWktPDSt* aSet, TWktPnDt* aExercise);
    static void SetOrderWktPnDt(TWktWkPn* aTraining);
    static void SetOrderWktPDSt(TWktPnDt* aExercise);
    // Each training's position from its id; a training missing from the
    // order throws (the caller reports it).
    void SetOrderWktWkPn(const QHash<qint64, int>& aOrder);
    void SetOrderWktWkPn();
    bool HasNewWktWkPn() const;
    void AddNewWktPDSt(TWktPDSt* aSet, TWktPnDt* aExercise);
    // A copy of aSource, the set at aIndex, inserted before it (the plan
    // graph's copy); nullptr when aSource is not the set at aIndex.
    TWktPDSt* CreateAndCopyWktPDSt(int aIndex, const TWktPDSt* aSource, TWktPnDt* aExercise);
    // Moves an exercise one place (-1 up, +1 down) and renumbers; false at an end.
    bool MoveWktPnDt(TWktWkPn* aTraining, int aIndex, int aStep);
    // A chosen catalogue exercise added to the training through the plan
    // graph: its reference (id, description, type, muscle group), its short
    // text and basis, and aPinnedCount copies of the pinned set when one is
    // given.
    using TChosenExercise = TWktCatalogueEntry;
    TWktPnDt* AddExercise(TWktWkPn* aTraining, const TChosenExercise& aChosen, const TWktSet* aPinned, int aPinnedCount);

    // --- copy another plan in ------------------------------------------
    // The trainings of the source (a template or a member plan) replace the
    // edited plan's; title and comment only where the edited ones are empty.
    void CopyFromPlan(const TWktPlan* aSource);
    // The same from a worker's read (kept alive: the copies refer to its
    // catalogue exercises), then the trainings numbered 0..n-1; false when
    // nothing was read.
    bool CopyFromWktPStd(TTemplateRead aRead);
    bool CopyFromWktPMbr(TPlanRead aRead);
    // The id a member-plan source is read by (a plan or a plan row); 0 for
    // any other object.
    static qint32 MemberPlanIdOf(const TDBObject* aObject);

    // --- texts ----------------------------------------------------------
    QString MemberInfo() const;
    QString Age(TDateTime aNow = TDateTime::Now()) const;
    QString Gender() const;
    QString WorkoutDataDesc() const;
    QString Adherence() const;
    static QString TitleDesc(const TWktWkPn* aTraining);
    static QString ConcatSets(const TWktPnDt* aExercise);
    static QString WktTypeColor(qint64 aWktTypeId);
    static QString WorkoutBasedOnDesc(int aValue);
    static QString WktTypeDesc(qint64 aValue);
    static QString RatingColor(int aRatingId);

    // --- AI ------------------------------------------------------------
    // The club's AI configuration as the view model keeps it: the model,
    // the prompts and whether a key exists (never the key itself).
    struct TAIConfig {
        bool HasVersion = false;
        QString Model;
        QString DefaultPrompt;
        QString CustomPrompt;
        bool HasKey = false;
        qint64 AIVersionId = 0;
    };
    static TAIConfig FetchAIConfig(qint32 aClubId);
    void SetAIConfig(const TAIConfig& aConfig) { FAIConfig = aConfig; }
    const TAIConfig& AIConfig() const { return FAIConfig; }
    // What the prompt editor shows: the club's own prompt, else the default.
    QString PromptForEditor() const;
    // Saves the club's prompt (cleared when it equals the default); false
    // without an AI version or prompt item, or when the server refuses.
    static bool SaveAIPrompt(qint32 aClubId, const QString& aPrompt);
    // The member's latest measured weight and height of the last three
    // assessments; false when none has both.
    struct TLastMeasures {
        bool Found = false;
        double Weight = 0;
        double Height = 0;
    };
    static TLastMeasures GetLastAssessmentData(qint32 aMemberId);
    // Refusals before any request: the feature off, no endpoint, no consent.
    QString GenerationRefusal(bool aEnableAI, bool aHasEndpoint) const;
    // The member's consent to the AI: empty when given, else the refusal.
    QString ConsentRefusal() const;

    // A generation on a worker: the club's key read here only (and wiped
    // after the request), the catalogue, the prompt, the chat and the
    // repairs. aReport gets the progress texts.
    // An answer without trainings: nothing is added.
    static inline const QString NoPlanText = QStringLiteral("Erro: Plano de treino não foi gerado");
    struct TAIGenerated {
        bool HasPlan = false;
        TAIWktPlan Plan;
        QString ResultText;
        std::shared_ptr<void> Keep;  // the catalogue the plan refers to
    };
    // aCancel (may be null) ends the transfer; aChat replaces the service
    // (tests); aDraw the random draw.
    static TAIGenerated GenerateWorkoutPlan(qint32 aClubId, const TAIWorkoutRequest& aRequest, const std::atomic_bool* aCancel,
                                            std::function<void(const QString&)> aReport, TSysOpenAI::TChat aChat = {},
                                            TSysOpenAI::TRandomDraw aDraw = {});
    // The deployment has an endpoint for the club's AI version.
    static bool HasChatEndpoint(qint64 aAIVersionId);
    // The generated trainings appended to the edited plan after its own,
    // numbered over the plan; title and comment only where empty.
    bool ApplyGenerated(TAIGenerated aGenerated);

    // --- print and e-mail -----------------------------------------------
    struct TPrintRequest {
        qint32 PlanId = 0;
        bool WithPhoto = false;
        bool ShowPrivateData = false;
        bool A5 = false;
        bool SendByEMail = false;
        qint32 MemberId = 0;
        QString CustomCod;
        qint32 UserXId = 0;
        qint32 CompanyId = 0;
    };
    struct TPrintResult {
        std::shared_ptr<TPrintedFile> File;  // printed: the preview shows it
        bool Emailed = false;
    };
    // The plan read again with its photos, the report server's PDF, then the
    // member documents' path: a private temporary file, or an e-mail with
    // the PDF attached ("<code>_PlanoTreino<n>.pdf"). A report without
    // success or file throws "Ocorreu um erro ao imprimir!"; the server's
    // refusal of the e-mail ("Entidade sem email!") is passed on.
    static TPrintResult PrintReportWorkoutPlan(const TPrintRequest& aRequest);
    static QString PrintErrorText() { return QStringLiteral("Ocorreu um erro ao imprimir!"); }

    // --- permissions ----------------------------------------------------
    // Empty when the user may; else the refusal text.
    static QString RefusalFor(quint16 aPermission);
    // A new plan: the permission, then the member's choice of no plans.
    QString NewPlanRefusal() const;

private:
    template <typename T>
    T* Make() {
        return GarbageCollector().Add(std::make_unique<T>());
    }

    TAIConfig FAIConfig;
    std::unique_ptr<TWktPlanGraph> FGraph;
    TMember* FMember = nullptr;
    QList<TWktPMbr*> FWktPMbrList;
    TWktPMbr* FWktPMbr = nullptr;
    bool FIsEmptyDates = true;
    iObserver* FObserver = nullptr;
    // What keeps the plans read alive.
    std::vector<std::shared_ptr<void>> FKeep;
};
