#pragma once
// A member's health questionnaires (anamnesis and PAR-Q): the history
// newest first, the one shown, and its new, save, delete and cancel. Yes/no
// answers are stored as 0 or 1, or null for "Não respondeu". QtCore only;
// server calls run on the task runner and come back as signals.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "Nullable.h"
#include "Record.History.h"
#include "Sys.DateTime.h"

#include <QString>

#include <memory>
#include <vector>

class TFaQuest;
class TMember;
struct TFaQuestLoaded;

class TViewModelFaQuestCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("load");
    static inline const QString SaveChannel = QStringLiteral("save");
    static inline const QString DeleteChannel = QStringLiteral("delete");
    static constexpr qint64 NoSelection = -9999997;
    static constexpr quint16 PermEdit = 707;
    static inline const QString NoTrainer = QStringLiteral("Campos de preenchimento obrigatório: \r\nProfessor");
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");

    // The yes/no questions, in the screen's order.
    enum class TQuestion { Smoker, ExSmoker, ParQ1, ParQ2, ParQ3, ParQ4, ParQ5, ParQ6, ParQ7 };
    // The typed texts.
    enum class TText { HowLongNotSmoking, HealthProblem, TakeSomeMedicine, RecentSurgery, OtherGoals, Remarks };

    explicit TViewModelFaQuestCRUD(QObject* aParent = nullptr);
    ~TViewModelFaQuestCRUD() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    void Update(TStateObj aStateObj) override;

    TMember* Member() const { return FMember; }
    void GetAllByMember(TMember* aMember);

    int Count() const { return FHistory.Count(); }
    TFaQuest* At(int aIndex) const { return FHistory.At(aIndex); }
    int CurrentIndex() const { return FHistory.CurrentIndex(); }
    TFaQuest* FaQuest() const { return FHistory.Current(); }
    void Select(int aIndex);

    void NewFaQuest(TMember* aMember);
    void SetTrainer(qint64 aId, const QString& aName);
    qint64 GetTrainerId() const;
    void SetFitnessLevel(qint64 aId);
    void SetTargetGoals(qint64 aId);
    // "Não respondeu" (2) stores null.
    void SetAnswer(TQuestion aQuestion, qint64 aId);
    TNullable<qint32> Answer(TQuestion aQuestion) const;
    void SetCigarrettesPerDay(int aValue);
    void SetText(TText aField, const QString& aText);
    QString Text(TText aField) const;
    void SetCreated(const TDateTime& aDay);

    // The texts shown for a questionnaire.
    static QString CreatedDesc(const TFaQuest* aQuest);
    static QString AnswerText(const TNullable<qint32>& aAnswer);
    static QString FitnessLevelText(const TNullable<qint32>& aValue);
    static QString TargetGoalsText(const TNullable<qint32>& aValue);

    // Without 707 the questionnaires are read only.
    bool CanEdit() const;
    void SaveUpdate();
    void Delete();
    void CancelChanges();

signals:
    void Loaded(bool aOk, const QString& aError);
    // aShown: the refusal goes to the information popup (no trainer, no
    // permission), else to the error popup.
    void Saved(bool aOk, const QString& aMessage, bool aInfo);
    void Deleted(bool aOk, const QString& aMessage);
    void Cancelled(bool aOk, const QString& aError);
    void CurrentChanged();

private:
    void ApplyLoaded(std::shared_ptr<TFaQuestLoaded> aLoaded);
    void Changed();
    TNullable<qint32>* AnswerField(TQuestion aQuestion) const;

    TMember* FMember = nullptr;
    iObserver* FObserver = nullptr;
    TRecordHistory<TFaQuest> FHistory;
};
