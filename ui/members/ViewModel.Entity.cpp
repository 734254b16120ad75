/*
 * Keeps one bind source pointed at a TEntityDecor built around the current entity. The source is
 * switched off while the entity or its club is exchanged and switched on again afterwards. Changes
 * of club and photo go to the observer through Update, and objects created for the entity on the
 * way belong to the garbage collector.
 */
#include "ViewModel.Entity.h"

#include "DB.Client.Entity.h"
#include "DB.Schema.h"
#include "EntityDecor.h"
#include "Members.Records.h"
#include "Sys.BindSource.h"

#include <QDebug>

TViewModelEntity::TViewModelEntity(QObject* aParent) : TViewModelBase(aParent), FBindSource(new TBindSource(this)) {
    FBindSource->SetActive(false);
}

TViewModelEntity::~TViewModelEntity() {
    // The source is a child object and outlives the members of this class, so it must let go of
    // the wrapper before FEntityDecor is destroyed.
    FBindSource->SetDataObject(nullptr);
}

void TViewModelEntity::Rebind() {
    FBindSource->SetActive(false);
    FBindSource->SetDataObject(FEntityDecor.get());
    FBindSource->SetActive(true);
}

void TViewModelEntity::SetEntity(TEntity* aEntity) {
    FBindSource->SetActive(false);
    FEntity = aEntity;
    // PhotoUpdated speaks of the entity now bound, so the mark of the previous one is dropped.
    FUpdatePhoto = false;
    // Held until the method returns, because the source still points to the old wrapper until
    // SetDataObject below.
    std::unique_ptr<TEntityDecor> old = std::move(FEntityDecor);
    if (FEntity) {
        if (!FEntity->AddressIdBi()) {
            // The entity gets a bare pointer; the collector is what keeps the address alive.
            auto* address = GarbageCollector().Add(std::make_unique<TAddress>());
            address->SetRecVersion(TDateTime::Now());
            FEntity->SetAddressIdBi(address);
        }
        FEntityDecor = std::make_unique<TEntityDecor>(FEntity, this, &GarbageCollector());
    }
    FBindSource->SetDataObject(FEntityDecor.get());
    FBindSource->SetActive(true);
}

void TViewModelEntity::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

bool TViewModelEntity::ValidateRequiredColunms(QString& aErrorInfo) {
    aErrorInfo.clear();
    // With no entity bound there is nothing to check, and the result is true with an empty error
    // text.
    return !FEntityDecor || FEntityDecor->ValidateRequiredColunms(FEntity, aErrorInfo);
}

int TViewModelEntity::GetClubId() const { return FEntityDecor ? FEntityDecor->ClubId() : NoId; }

void TViewModelEntity::SetClub(const TClub* aClub) {
    if (!FEntityDecor) return;
    FBindSource->SetActive(false);
    if (aClub) {
        FEntityDecor->SetClubId(int(aClub->Id()));
        FEntityDecor->SetClubName(aClub->Name());
    } else {
        // Clears the link on the entity itself. FEntity cannot be null here, since a wrapper
        // exists only for an entity.
        FEntity->SetClubId(nullptr);
    }
    // The observer hears of the change while the source is still off; Rebind then switches it on.
    Update(TStateObj::Modified);
    Rebind();
}

void TViewModelEntity::PhotoUpdate(const QByteArray& aStream) {
    // An entity without a place for a photo is left alone, and the observer is not told.
    if (!HasPhotoSlot(FEntity)) return;
    if (!aStream.isEmpty()) {
        TPhoto* photo = PhotoOf(FEntity);
        if (!photo) {
            photo = GarbageCollector().Add(std::make_unique<TPhoto>());
            SetPhotoOf(FEntity, photo);
        }
        // Set for a replacement as well as a removal, so PhotoUpdated alone does not tell which of
        // them happened.
        FUpdatePhoto = true;
        photo->SetPhoto(aStream);
    } else if (PhotoOf(FEntity)) {
        SetPhotoOf(FEntity, nullptr);
        FUpdatePhoto = true;
    }
    Update(TStateObj::Modified);
}

void TViewModelEntity::GetEntityByCellPhoneAndEmail(qint32 aEntityId, const QString& aCellPhone, const QString& aEmail,
                                                    qint32 aProspecId, TAnswer aAnswer) {
    // No channel: a check of the e-mail never drops one of the phone.
    Tasks().Run(
        QString(),
        [aEntityId, aCellPhone, aEmail, aProspecId] {
            TDBClientEntity client;
            return client.GetEntityByCellPhoneAndEmail(aEntityId, aCellPhone, aEmail, aProspecId);
        },
        [aAnswer](QString&& aText) {
            if (aAnswer) aAnswer(aText);
        },
        [](const QString& aError) { qWarning().noquote() << "Verificação de telemóvel e email:" << aError; });
}
