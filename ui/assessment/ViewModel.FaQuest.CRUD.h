#pragma once
// A member's health questionnaires (anamnesis and PAR-Q): the history
// newest first, the one shown, and its new, save, delete and cancel. Yes/no
// answers are stored as 0 or 1, or null for "Não respondeu". QtCore only;
// server calls run on the task runner and come back as signals.

#include "ViewModel.MemberRecords.h"

#include "Nullable.h"
#include "Sys.DateTime.h"

#include <QString>

class TDBClientFaQuest;
class TFaQuest;
class TMember;
class TTrainer;

class TViewModelFaQuestCRUD : public TViewModelMemberRecordsOf<TFaQuest, TDBClientFaQuest, TTrainer> {
    Q_OBJECT
public:
    static constexpr quint16 PermEdit = 707;
    static inline const QString NoTrainer = QStringLiteral("Campos de preenchimento obrigatório: \r\nProfessor");

    // The yes/no questions, in the screen's order.
    enum class TQuestion { Smoker, ExSmoker, ParQ1, ParQ2, ParQ3, ParQ4, ParQ5, ParQ6, ParQ7 };
    // The typed texts.
    enum class TText { HowLongNotSmoking, HealthProblem, TakeSomeMedicine, RecentSurgery, OtherGoals, Remarks };

    explicit TViewModelFaQuestCRUD(QObject* aParent = nullptr);
    ~TViewModelFaQuestCRUD() override;

    TFaQuest* FaQuest() const { return Current(); }

    // A new questionnaire at the front (now, every answer "Não respondeu",
    // the signed-in trainer), reported as New.
    void New(const TMember* aMember) override;
    void NewFaQuest(const TMember* aMember) { New(aMember); }
    void SetTrainer(qint64 aId, const QString& aName) { SetStaff(aId, aName); }
    qint64 GetTrainerId() const { return StaffId(); }
    void SetFitnessLevel(qint64 aId);
    void SetTargetGoals(qint64 aId);
    // "Não respondeu" (2) stores null.
    void SetAnswer(TQuestion aQuestion, qint64 aId);
    TNullable<qint32> Answer(TQuestion aQuestion) const;
    void SetCigarrettesPerDay(int aValue);
    void SetText(TText aField, const QString& aText);
    QString Text(TText aField) const;
    void SetCreated(const TDateTime& aDay) { SetCurrentDate(aDay); }

    // The texts shown for a questionnaire.
    static QString CreatedDesc(const TFaQuest* aQuest);
    static QString AnswerText(const TNullable<qint32>& aAnswer);
    static QString FitnessLevelText(const TNullable<qint32>& aValue);
    static QString TargetGoalsText(const TNullable<qint32>& aValue);

    // Without 707 the questionnaires are read only.
    bool CanEdit() const override;
    // Saved(false, text, true) for a refusal (no trainer, no permission):
    // the information popup; else the error popup.
    void SaveUpdate();

private:
    TNullable<qint32>* AnswerField(TQuestion aQuestion) const;
};
