#pragma once
// One standard meal plan in its editor: a new one (one day "Todos os dias"
// with one meal per meal type and, for a signed-in nutritionist, that
// nutritionist) or one read again with its days and meals; the meal-type
// catalogue; days and meals added and removed; the save that reads the
// stored plan back.

#include "ViewModel.Base.h"

#include <QList>

#include <functional>
#include <memory>

class TBindSource;
class TDBClientNutMTyp;
class TDBJsonSerializer;
class TNutMTyp;
class TNutPStd;
class TNutPStdDecor;
class TObjectArena;
class iObserver;
template <typename T>
class TDBList;

class TViewModelNutPStdCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelNutPStdCRUD(QObject* aParent = nullptr);
    ~TViewModelNutPStdCRUD() override;

    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    TNutPStd* NutPStd() const { return FNutPStd; }
    TNutPStdDecor* NutPStdDecor() const { return FNutPStdDecor.get(); }
    TBindSource* pbsNutPStdDecor() const { return FBind; }
    // The catalogue as loaded (server order).
    QList<const TNutMTyp*> NutMTypList() const;

    // The load: the catalogue, then a new plan (aId 0) or the stored one.
    // aDone(false, text) when either read failed or the plan is gone.
    void LoadNutPStd(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    // A new plan from the loaded catalogue (the load calls it for id 0).
    void NewNutPStd();

    // The nutritionist picked (id and name); -9999997 or below 1 clears the link.
    void SetNutrio(qint64 aId, const QString& aName);
    int GetNutrioId() const;

    // Adds a day with one meal per type of the catalogue read again from the
    // server (in a job): aDone(true) once the day is in the plan; aDone(false)
    // at once when there is no plan or it has that day. The day is added only
    // when the catalogue came back (a failure goes to aFailed, nothing added).
    void AddNutPDay(int aDayWkId, std::function<void(bool aAdded)> aDone, std::function<void(const QString&)> aFailed);
    bool AddNutMTyp(int aDayWkId, const TNutMTyp* aNutMTyp);
    void RemoveNutPDay(int aDayWkId);

    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    // A plan was bound (new, loaded or stored): the editor shows it.
    void NutPStdChanged();

private:
    void Bind(std::shared_ptr<TDBJsonSerializer> aOwner, TNutPStd* aPlan);
    std::shared_ptr<TDBJsonSerializer> FOwner;
    std::unique_ptr<TObjectArena> FArena;
    TNutPStd* FNutPStd = nullptr;
    std::unique_ptr<TNutPStdDecor> FNutPStdDecor;
    std::shared_ptr<TDBClientNutMTyp> FNutMTypClient;
    std::shared_ptr<TDBList<TNutMTyp>> FNutMTypList;
    iObserver* FObserver = nullptr;
    TBindSource* FBind;
};
