/*
 * Presents one pending product to bound lists, reading the wrapped TPenProd on each call. The
 * product, user and club behind it may be null, and the texts then fall back to empty or to
 * "Sistema". The setters write to the record without touching the state.
 */
#include "PenProdDecor.h"

#include "DB.Schema.h"

TPenProdDecor::TPenProdDecor(TPenProd* aPenProd, iObserver* aiObserver) : FPenProd(aPenProd), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TPenProdDecor::~TPenProdDecor() { RemoveObserver(FiObserver); }

qint64 TPenProdDecor::Id() const { return FPenProd->Id(); }
void TPenProdDecor::SetId(qint64 aValue) { FPenProd->SetId(aValue); }

QString TPenProdDecor::ProductCode() const {
    const TOthProd* p = FPenProd->OthProdId();
    return p ? p->ProductCode() : QString();
}

QString TPenProdDecor::Description() const {
    const TOthProd* p = FPenProd->OthProdId();
    return p ? p->Description() : QString();
}

double TPenProdDecor::Quantity() const { return FPenProd->Quantity(); }
void TPenProdDecor::SetQuantity(double aValue) { FPenProd->SetQuantity(aValue); }
double TPenProdDecor::UnitPrice() const { return FPenProd->UnitPrice(); }
// Computed on each read, so a new quantity shows at once: 3 at 2.50 gives 7.50.
double TPenProdDecor::Total() const { return FPenProd->Quantity() * FPenProd->UnitPrice(); }

QString TPenProdDecor::LastChanged() const {
    // The time of the last change is taken from the record's RecVersion, whether or not a user is
    // known.
    const QString when = FPenProd->RecVersion().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    const TUserX* user = FPenProd->UserXId();
    if (!user) return QStringLiteral("Sistema @ ") + when;
    return user->UserName() + QStringLiteral(" @ ") + when;
}

TDateTime TPenProdDecor::DeliveryDate() const { return FPenProd->DeliveryDate(); }

QString TPenProdDecor::ClubName() const {
    const TClub* c = FPenProd->ClubId();
    return c ? c->Name() : QString();
}

qint64 TPenProdDecor::StatusId() const { return FPenProd->PenProdStatusId(); }
