#pragma once
// An access device of a test's own, as the device editor saves one: of a
// club and a zone, enabled, every passage let through counted, with the
// entry and exit prefixes "E" and "S"; the test sets its checks and saves it.

#include "DB.Object.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Sys.DateTime.h"

#include <QString>

namespace TestSupport {

inline TAccDev* NewDoor(TObjectArena& aArena, const QString& aName, qint64 aClub, qint64 aZone) {
    auto* d = aArena.Make<TAccDev>();
    d->SetDeviceName(aName);
    d->SetDeviceType(QStringLiteral("InnerQR"));
    d->SetEnabled(1);
    d->SetValidAccessId(int(TValidAccess::AccessOK));
    d->SetPrefixIn(QStringLiteral("E"));
    d->SetPrefixOut(QStringLiteral("S"));
    auto* z = aArena.Make<TAccZone>();
    z->SetId(aZone);
    d->SetAccZoneId(z);
    auto* c = aArena.Make<TClub>();
    c->SetId(aClub);
    d->SetClubId(c);
    d->SetRecVersion(TDateTime::Now());
    return d;
}

}  // namespace TestSupport
