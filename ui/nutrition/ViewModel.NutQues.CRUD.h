#pragma once
// A member's nutrition questionnaires: the history newest first, the one
// shown, and its new, save, delete and cancel. Coded answers are stored as
// picked: "Não respondeu" is 0, or 2 for the three yes/no answers, never
// null. QtCore only; server calls run on the task runner and come back as
// signals.

#include "ViewModel.MemberRecords.h"

#include "Sys.DateTime.h"

#include <QString>
#include <QTime>

#include <optional>

class TDBClientNutQues;
class TEnumForBinding;
class TMember;
class TNutQues;
class TNutrio;

class TViewModelNutQuesCRUD : public TViewModelMemberRecordsOf<TNutQues, TDBClientNutQues, TNutrio> {
    Q_OBJECT
public:
    static inline const QString NoNutrio = QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista");

    // The coded answers, in the screen's order.
    enum class TAnswer { BowelFunction, SleepQuality, PhysicalActivity, Smoker, DrinkAlcohol, Pregnant, HumanRace, WaterIntake };
    // The typed texts.
    enum class TText {
        ConsultationReason,
        Expectations,
        MotivationsRemark,
        PersonalSocialRemark,
        Pathologies,
        Medication,
        PersonalBackground,
        FamilyHistory,
        MedicalRemark,
        PreferredFoods,
        DefeatedFoods,
        AllergiesIintolerances,
        FoodRemark
    };
    enum class TTime { GetUpTime, BedTime };

    explicit TViewModelNutQuesCRUD(QObject* aParent = nullptr);
    ~TViewModelNutQuesCRUD() override;

    TNutQues* NutQues() const { return Current(); }

    // A new questionnaire at the front (now, every coded answer "Não
    // respondeu", the signed-in nutritionist), reported as Modified.
    void New(const TMember* aMember) override;
    void NewNutQues(const TMember* aMember) { New(aMember); }
    void SetNutrio(qint64 aId, const QString& aName) { SetStaff(aId, aName); }
    qint64 GetNutrioId() const { return StaffId(); }

    // The lookup class name a picker of the answer opens ("TBowelFunction",
    // "TSmoker" ...), and the answer a chosen entry's class name belongs to.
    static QString LookupName(TAnswer aAnswer);
    static std::optional<TAnswer> AnswerOfLookup(const QString& aEnumName);
    // Stores the entry's id as it is; a missing entry is ignored.
    void SetAnswer(TAnswer aAnswer, const TEnumForBinding* aEntry);
    void SetBowelFunction(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::BowelFunction, aEntry); }
    void SetSleepQuality(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::SleepQuality, aEntry); }
    void SetPhysicalActivity(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::PhysicalActivity, aEntry); }
    void SetHumanRace(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::HumanRace, aEntry); }
    void SetPregnant(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::Pregnant, aEntry); }
    void SetSmoker(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::Smoker, aEntry); }
    void SetDrinkAlcohol(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::DrinkAlcohol, aEntry); }
    void SetWaterIntake(const TEnumForBinding* aEntry) { SetAnswer(TAnswer::WaterIntake, aEntry); }
    // The stored value (-1 without a questionnaire) and its text.
    int Answer(TAnswer aAnswer) const;
    QString AnswerText(TAnswer aAnswer) const;
    static QString AnswerText(TAnswer aAnswer, int aValue);

    static int MaxLength(TText aField);
    // Empty text stores null.
    void SetText(TText aField, const QString& aText);
    QString Text(TText aField) const;
    // An invalid time stores null; the time keeps no date.
    void SetTime(TTime aField, const QTime& aTime);
    QTime Time(TTime aField) const;
    void SetNutQuestDate(const TDateTime& aDay) { SetCurrentDate(aDay); }

    static QString NutQuesDateDesc(const TNutQues* aQues);

    // Saved(false, text, true) for a refusal (no nutritionist): the
    // information popup; else the error popup. Ignored while a save runs.
    void SaveUpdate();
    bool IsSaving() const;
};
