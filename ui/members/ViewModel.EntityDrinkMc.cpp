/*
 * Binds a person's wrapper to a panel and copies a picked drink-machine profile into the person.
 * SetEntity builds the wrapper that SetDrinkMachineId writes through, so a pick made before it has
 * no effect. The check for the settings section runs as a job and always answers with a plain yes
 * or no.
 */
#include "ViewModel.EntityDrinkMc.h"

#include "DB.Client.Setting.h"
#include "DB.Schema.h"
#include "EntityDecor.h"
#include "Sys.BindSource.h"
#include "Sys.TaskRunner.h"

TViewModelEntityDrinkMc::TViewModelEntityDrinkMc(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelEntityDrinkMc::~TViewModelEntityDrinkMc() {
    FBind->SetDataObject(nullptr);
    FDecor.reset();
}

void TViewModelEntityDrinkMc::SetEntity(TEntity* aEntity) {
    FBind->SetActive(false);
    // The source lets go before the wrapper it points to is destroyed.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
    FEntity = aEntity;
    // The wrapper receives the observer known at this moment, so SetObserver belongs before
    // SetEntity.
    if (FEntity) FDecor = std::make_unique<TEntityDecor>(FEntity, FiObserver, &GarbageCollector());
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelEntityDrinkMc::SetDrinkMachineId(const TDrinkMc* aDrinkMc) {
    if (!FDecor || !aDrinkMc) return;
    // The person's own link object: the profile picked lives in the lookup.
    if (!FEntity->DrinkMcId()) FEntity->SetDrinkMcId(GarbageCollector().Add(std::make_unique<TDrinkMc>()));
    FDecor->SetDrinkMcId(int(aDrinkMc->Id()));
    FDecor->SetDrinkMcDesc(aDrinkMc->Description());
    // Called once both id and description are in, so nobody is told of a half-copied profile.
    FDecor->EntityChanged();
}

void TViewModelEntityDrinkMc::CheckDrinkMachineSection(std::function<void(bool)> aDone) {
    Tasks().Run(
        QStringLiteral("section"),
        [] {
            TDBClientSetting client;
            const auto rows = client.GetAll(QStringLiteral("SrcQuiv"));
            // A missing list and an empty one both mean that the section does not exist.
            return bool(rows && rows->Count() > 0);
        },
        [aDone](bool&& aExists) {
            if (aDone) aDone(aExists);
        },
        [aDone](const QString&) {
            // Without an answer the panel stays hidden; the rest of the editor works.
            if (aDone) aDone(false);
        });
}

void TViewModelEntityDrinkMc::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
