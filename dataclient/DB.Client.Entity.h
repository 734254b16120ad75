/*
 * Declares the read calls for entities, most of which return TEntityView rows in lists the caller
 * owns. The two searches by phone return text, and only Get returns a single entity, as a plain
 * pointer.
 */
#pragma once
// The data client of the server class TSMEntity.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientEntity : public TDBClientT<TDBClientEntity> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TEntity* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TEntity>> GetAll(bool Detailed);
    std::unique_ptr<TDBList<TEntityView>> GetAllEntityViewByEntityType(bool aDisabled, const TDBList<TId>& aEntityTypeIdList);
    std::unique_ptr<TDBList<TEntityView>> GetAllEntityViewByEntityTypeCalendar(const TDBList<TId>& aEntityTypeIdList);
    // Has the same parameter and row type as the call without photos, so the two can replace each
    // other without other changes in the caller.
    std::unique_ptr<TDBList<TEntityView>> GetAllEntityViewByEntityTypeCalendarWithPhotos(const TDBList<TId>& aEntityTypeIdList);
    QString GetEntityByCellPhone(const QString& aCellPhone);
    QString GetEntityByCellPhoneAndEmail(qint32 aEntityId, const QString& aCellPhone, const QString& aEmail, qint32 aProspecId);
    std::unique_ptr<TDBList<TEntityView>> GetAllEntityViewByEntityTypeAndClub(bool aDisabled, qint32 aEntityTypeId, qint32 aCLubId);
};
