#pragma once
// A member's food diaries: the history newest first, the diary shown with
// its meals (one per meal type, in time order as added), the club's meal
// types, and the diary's new, save, delete and cancel. The meals travel with
// the diary: a save sends the list whole. QtCore only; server calls run on
// the task runner and come back as signals.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Object.h"
#include "Record.History.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <memory>

class TMember;
class TNutHabi;
class TNutHItm;
class TNutMTyp;
struct TNutHabiLoaded;

class TViewModelNutHabiCRUD : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString LoadChannel = QStringLiteral("load");
    static inline const QString SaveChannel = QStringLiteral("save");
    static inline const QString DeleteChannel = QStringLiteral("delete");
    static constexpr qint64 NoSelection = -9999997;
    static inline const QString NoNutrio = QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista");
    static inline const QString NoNutritionPlan = QStringLiteral("Cliente sem interesse em planos de alimentares");
    static inline const QString DuplicateMeal = QStringLiteral("A refeição já foi associada ao plano. Não é possível duplicar.");
    static inline const QString MealAdded = QStringLiteral("Refeição adicionada");

    enum class TNewResult { Created, NoMember, NoNutritionPlan };
    enum class TAddResult { Added, NoDiary, NoMealType, Duplicate };

    explicit TViewModelNutHabiCRUD(QObject* aParent = nullptr);
    ~TViewModelNutHabiCRUD() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    void Update(TStateObj aStateObj) override;

    const TMember* Member() const { return FMember; }
    // Meal types and diaries, in one job.
    void RefreshMember(const TMember* aMember);

    int Count() const { return FHistory.Count(); }
    TNutHabi* At(int aIndex) const { return FHistory.At(aIndex); }
    int CurrentIndex() const { return FHistory.CurrentIndex(); }
    TNutHabi* NutHabi() const { return FHistory.Current(); }
    void Select(int aIndex);
    // The current diary's meals (none without a diary).
    QList<TNutHItm*> Items() const;
    TDBList<TNutHItm>* ItemList() const;

    // The club's meal types, in the server's order.
    QList<const TNutMTyp*> NutMTypList() const;
    static QString MealTimeText(const TNutMTyp* aType);

    TNewResult NewNutHabi(const TMember* aMember);
    // A meal of the type in the current diary, before the first meal of the
    // same or a later time.
    TAddResult AddNutMTyp(const TNutMTyp* aNutMTyp);
    void SetNutrio(qint64 aId, const QString& aName);
    qint64 GetNutrioId() const;
    // The diary's day (no time of day).
    void SetNutHabiDate(const TDateTime& aDay);

    static QString NutHabiDateDesc(const TNutHabi* aDiary);

    void SaveUpdate();
    void Delete();
    void CancelChanges();
    bool IsSaving() const;

signals:
    // The diaries shown (and their meals) are about to be freed: whatever
    // shows them lets go first.
    void AboutToReplace();
    void Loaded(bool aOk, const QString& aError);
    // aInfo: the refusal goes to the information popup (no nutritionist),
    // else to the error popup.
    void Saved(bool aOk, const QString& aMessage, bool aInfo);
    void Deleted(bool aOk, const QString& aMessage);
    void Cancelled(bool aOk, const QString& aError);

private:
    struct TTypes;
    void Apply(std::shared_ptr<TNutHabiLoaded> aLoaded);
    qint32 MemberArg() const;

    const TMember* FMember = nullptr;
    iObserver* FObserver = nullptr;
    TRecordHistory<TNutHabi> FHistory;
    std::shared_ptr<TTypes> FTypes;
    // What the view model made for the diaries shown (new diaries, meals,
    // links); emptied when a reload replaces them.
    std::unique_ptr<TObjectArena> FMade;
};
