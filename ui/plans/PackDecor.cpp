/*
 * Lets bound controls read and write a pack and its items through plain values. Nothing is cached:
 * getters read the wrapped object on each call and setters write straight to it. Most setters then
 * set the state to Modified, which is how an edit is told apart from untouched data. An item
 * reaches its plan and pack through pointers that may be null, so its getters check them, and the
 * id setters create the object when needed.
 */
#include "PackDecor.h"

#include "DB.Schema.h"
#include "Sys.Converters.h"

#include <QStringList>

#include <memory>

// ---------------------------------------------------------------- the pack

TPackDecor::TPackDecor(TPack* aPack, iObserver* aiObserver) : FPack(aPack), FiObserver(aiObserver) { RegisterObserver(FiObserver); }
// Undoes the registration made in the constructor, using the pointer kept in FiObserver for that
// purpose. The wrapped pack is not deleted here.
TPackDecor::~TPackDecor() { RemoveObserver(FiObserver); }

QString TPackDecor::BooleanText(qint64 aValue) {
    if (aValue == 0) return QStringLiteral("Não");
    if (aValue == 1) return QStringLiteral("Sim");
    return {};
}

// QString::number ignores the desktop's locale, so 12.5 becomes "12.50" everywhere, and PriceValue
// can read it back.
QString TPackDecor::PriceText(double aValue) { return QString::number(aValue, 'f', 2); }

double TPackDecor::PriceValue(const QString& aText) {
    QString t = aText.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

qint64 TPackDecor::Id() const { return FPack->Id(); }
void TPackDecor::SetId(qint64 aValue) {
    FPack->SetId(aValue);
    Modified();
}
QString TPackDecor::Description() const { return FPack->Description(); }
void TPackDecor::SetDescription(const QString& aValue) {
    FPack->SetDescription(aValue);
    Modified();
}
int TPackDecor::OnlineSelling() const { return FPack->OnlineSelling(); }
void TPackDecor::SetOnlineSelling(int aValue) {
    FPack->SetOnlineSelling(aValue);
    Modified();
}
// A missing order reads as 0, so callers can't tell it from a stored 0.
int TPackDecor::PublishOrder() const { return FPack->PublishOrder().ValueOrDefault(); }
void TPackDecor::SetPublishOrder(int aValue) {
    FPack->SetPublishOrder(aValue);
    Modified();
}
QString TPackDecor::Remarks() const { return NullableToString(FPack->Remarks()); }
void TPackDecor::SetRemarks(const QString& aValue) {
    FPack->SetRemarks(StringToNullable(aValue));
    Modified();
}
int TPackDecor::Highlight() const { return FPack->Highlight().ValueOrDefault(); }
void TPackDecor::SetHighlight(int aValue) {
    FPack->SetHighlight(aValue);
    Modified();
}
// Built from Highlight, where null already reads as 0, so a pack without the value shows "Não" and
// not an empty text.
QString TPackDecor::HighlightDesc() const { return BooleanText(Highlight()); }
QString TPackDecor::AdvertisedPrice() const { return NullableToString(FPack->AdvertisedPrice()); }
void TPackDecor::SetAdvertisedPrice(const QString& aValue) {
    FPack->SetAdvertisedPrice(StringToNullable(aValue));
    Modified();
}
QString TPackDecor::AdvertisedPeriodicity() const { return NullableToString(FPack->AdvertisedPeriodicity()); }
void TPackDecor::SetAdvertisedPeriodicity(const QString& aValue) {
    FPack->SetAdvertisedPeriodicity(StringToNullable(aValue));
    Modified();
}
QString TPackDecor::PaymentNote() const { return NullableToString(FPack->PaymentNote()); }
void TPackDecor::SetPaymentNote(const QString& aValue) {
    FPack->SetPaymentNote(StringToNullable(aValue));
    Modified();
}
int TPackDecor::RequestIBAN() const { return FPack->RequestIBAN(); }
void TPackDecor::SetRequestIBAN(int aValue) {
    FPack->SetRequestIBAN(aValue);
    Modified();
}
// Follows the stored number: 0 and 1 have a text, another value such as 2 shows nothing.
QString TPackDecor::RequestIBANDesc() const { return BooleanText(RequestIBAN()); }
int TPackDecor::OfferIfLessDayUntilEnd() const { return FPack->OfferIfLessDayUntilEnd(); }
void TPackDecor::SetOfferIfLessDayUntilEnd(int aValue) {
    FPack->SetOfferIfLessDayUntilEnd(aValue);
    Modified();
}
int TPackDecor::PayAllUntilDays() const { return FPack->PayAllUntilDays(); }
void TPackDecor::SetPayAllUntilDays(int aValue) {
    FPack->SetPayAllUntilDays(aValue);
    Modified();
}

// ---------------------------------------------------------------- an item

TPackItmDecor::TPackItmDecor(TPackItm* aItem, iObserver* aiObserver) : FItem(aItem), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}
TPackItmDecor::~TPackItmDecor() { RemoveObserver(FiObserver); }

qint64 TPackItmDecor::Id() const { return FItem->Id(); }
// Writes the id only; unlike the pack's SetId it leaves the state as it was.
void TPackItmDecor::SetId(qint64 aValue) { FItem->SetId(aValue); }

// An item without a product has an empty name. The prefix exists only in the returned text: a
// disabled plan "Yoga" reads "(Inativo) Yoga" while the product keeps "Yoga".
QString TPackItmDecor::Description() const {
    const TProduct* p = FItem->ProductId();
    if (!p) return {};
    return p->Enabled() == 0 ? QStringLiteral("(Inativo) ") + p->Description() : p->Description();
}
// Renames the product itself, so whoever else holds the same TProduct sees the new name. Without a
// product nothing is written and the state does not change.
void TPackItmDecor::SetDescription(const QString& aValue) {
    if (TProduct* p = FItem->ProductId()) {
        p->SetDescription(aValue);
        SetStateObj(TStateObj::Modified);
    }
}
qint64 TPackItmDecor::PackId() const { return FItem->PackId() ? FItem->PackId()->Id() : 0; }
void TPackItmDecor::SetPackId(qint64 aValue) {
    // The id needs a pack object to live in, so a missing one is created first. The garbage
    // collector takes the unique_ptr and the item receives just the pointer. When a pack is
    // already there, its own id is changed in place.
    if (!FItem->PackId()) FItem->SetPackId(GarbageCollector().Add(std::make_unique<TPack>()));
    FItem->PackId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
qint64 TPackItmDecor::ProductId() const { return FItem->ProductId() ? FItem->ProductId()->Id() : 0; }
void TPackItmDecor::SetProductId(qint64 aValue) {
    // Same pattern as in SetPackId: an empty product is created to carry the id, and its other
    // fields are not loaded here.
    if (!FItem->ProductId()) FItem->SetProductId(GarbageCollector().Add(std::make_unique<TProduct>()));
    FItem->ProductId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
TProduct* TPackItmDecor::Product() const { return FItem->ProductId(); }
// Replaces the pointer without touching the state. A null product is fine for the getters, which
// then give empty texts and 0.
void TPackItmDecor::SetProduct(TProduct* aProduct) { FItem->SetProductId(aProduct); }

QString TPackItmDecor::DetailForBinding() const {
    const TProduct* p = FItem->ProductId();
    if (!p) return {};
    QStringList clubs;
    // Rows without a club, or whose club has no name, are left out so that the joined text has no
    // stray commas. A club that appears in two rows is listed twice.
    for (TProdClu* row : p->ProdCluList())
        if (row->ClubId() && !row->ClubId()->Name().isEmpty()) clubs << row->ClubId()->Name();
    return clubs.join(QStringLiteral(", "));
}
