#pragma once
// What the saves of the kinds of customer share (members, companies, the
// member import): the constants a new record is sent with, links to records
// never saved, and the next free customer code.

#include "DB.Schema.h"
#include "Server.Store.h"

#include <QList>
#include <QString>

class TDBObject;
class TEntDoc;
class TObjectArena;
class TServerStore;

// The rows behind the constants -1 (prompt payment, cash, Portugal); a 400
// when the demo data lacks one.
void ResolveConstants(TServerStore& aStore, TEntDoc* aRecord, TObjectArena& aArena);
// Links to records of key 0 (never saved) are cleared; photos are kept.
void DropUnsavedLinks(TDBObject* aRecord);
// A new member's code: the settings' prefix ("S") and five digits.
QString NextCustomerCode(TServerStore& aStore);
// A new company's code, of the companies' own series so that a code tells a
// company from a member: "E" and four digits, the one after the highest of
// that form (E0003 -> E0004), the next free one.
QString NextCompanyCode(TServerStore& aStore);
// Why a customer's billing data may not be saved (empty: it may): an
// invoice holder that has one itself, a holder of others given a holder,
// a mandate another customer holds (Server.Methods.Billing.cpp).
QString BillingSaveRefusal(TServerStore& aStore, const TEntDoc* aEntDoc);

// The photo links of a record's save: Sent is the link the client's photo
// comes in, Derived the links made from it (a thumbnail).
struct TPhotoFields {
    const char* Sent;
    QList<const char*> Derived;
};
// Without aUpdatePhoto the stored photo links stay as they are (a new record
// gets none), whatever was sent; with it the sent photo is placed (a new one
// stored first, an empty one is no photo) and the derived links are cleared,
// so a new or removed photo leaves no stale thumbnail behind.
void PlaceRecordPhoto(TServerStore& aStore, TDBObject* aRecord, const TPhotoFields& aFields, bool aUpdatePhoto, TObjectArena& aArena);

// A photo sent with a person's record: a new one is stored first (an empty
// one is no photo); a stored one stays linked as it is.
template <class TPerson>
void PlaceSentPhoto(TServerStore& aStore, TPerson* aPerson) {
    TPhoto* photo = aPerson->PhotoId();
    if (!photo || photo->Id() != 0) return;
    if (photo->Photo().isEmpty()) aPerson->SetPhotoId(nullptr);
    else aStore.Save(photo);
}
