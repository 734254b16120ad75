/*
 * Passes a form's reads and writes of the identification block on to one TEntity, which must not
 * be null. Text getters turn nullable columns into plain strings, and two read-only lines combine
 * phones and e-mail for display. Club fields make a club record when none is linked, whereas the
 * drink machine fields only change an existing one. Each setter that stored something ends in
 * Modified.
 */
#include "EntityDecor.h"

#include "DB.Schema.h"
#include "Members.Records.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

// The fallback list comes from the base class, which is already built when FRecords is bound. The
// destructor undoes the registration made here.
TEntityDecor::TEntityDecor(TEntity* aEntiy, iObserver* aiObserver, TGarbageCollector* aRecords)
    : FEntiy(aEntiy), FiObserver(aiObserver), FRecords(aRecords ? *aRecords : GarbageCollector()) {
    RegisterObserver(FiObserver);
}

TEntityDecor::~TEntityDecor() { RemoveObserver(FiObserver); }

void TEntityDecor::Modified() { SetStateObj(TStateObj::Modified); }

QString TEntityDecor::Name() const { return FEntiy->Name(); }
void TEntityDecor::SetName(const QString& aValue) {
    FEntiy->SetName(aValue);
    Modified();
}
QString TEntityDecor::Name2() const { return TextOf(FEntiy->Name2()); }
void TEntityDecor::SetName2(const QString& aValue) {
    FEntiy->SetName2(aValue);
    Modified();
}
QString TEntityDecor::Phone() const { return TextOf(FEntiy->Phone()); }
void TEntityDecor::SetPhone(const QString& aValue) {
    FEntiy->SetPhone(aValue);
    Modified();
}
QString TEntityDecor::Phone2() const { return TextOf(FEntiy->Phone2()); }
void TEntityDecor::SetPhone2(const QString& aValue) {
    FEntiy->SetPhone2(aValue);
    Modified();
}
QString TEntityDecor::CellPhone() const { return TextOf(FEntiy->CellPhone()); }
void TEntityDecor::SetCellPhone(const QString& aValue) {
    FEntiy->SetCellPhone(aValue);
    Modified();
}
QString TEntityDecor::Email() const { return TextOf(FEntiy->Email()); }
void TEntityDecor::SetEmail(const QString& aValue) {
    FEntiy->SetEmail(aValue);
    Modified();
}
int TEntityDecor::NotSendMail() const { return FEntiy->NotSendMail(); }
void TEntityDecor::SetNotSendMail(int aValue) {
    FEntiy->SetNotSendMail(aValue);
    Modified();
}

QString TEntityDecor::PhoneReadOnly() const {
    QStringList phones;
    // Cell phone comes first, then the two phones. Pointers are looped over to avoid copying the
    // nullables, and HasValue is tested before Value. With numbers of 9, 8 and 9 digits the second
    // is left out and the line shows the cell phone and the third.
    for (const TNullable<QString>* p : {&FEntiy->CellPhone(), &FEntiy->Phone(), &FEntiy->Phone2()})
        if (p->HasValue() && p->Value().size() > 8) phones << p->Value();
    return phones.isEmpty() ? QStringLiteral("Contactos:...") : QStringLiteral("Contactos: ") + phones.join(QStringLiteral(" | "));
}

QString TEntityDecor::EmailReadOnly() const {
    const QString email = TextOf(FEntiy->Email());
    // An empty e-mail gets the same placeholder as a missing one.
    return email.isEmpty() ? QStringLiteral("E-mail:...") : QStringLiteral("E-mail: ") + email;
}

int TEntityDecor::ClubId() const { return FEntiy->ClubId() ? int(FEntiy->ClubId()->Id()) : 0; }
void TEntityDecor::SetClubId(int aValue) {
    // Writes the id into the linked club, or into a new one that FRecords keeps. SetClubName
    // reaches the same record, so the two may run in either order.
    EnsureRecord(FEntiy->ClubId(), [this](TClub* c) { FEntiy->SetClubId(c); }, FRecords)->SetId(aValue);
    Modified();
}
QString TEntityDecor::ClubName() const { return FEntiy->ClubId() ? FEntiy->ClubId()->Name() : QStringLiteral("..."); }
void TEntityDecor::SetClubName(const QString& aValue) {
    EnsureRecord(FEntiy->ClubId(), [this](TClub* c) { FEntiy->SetClubId(c); }, FRecords)->SetName(aValue);
    Modified();
}

int TEntityDecor::DataProcessingAuth() const { return FEntiy->DataProcessingAuth().ValueOrDefault(); }
void TEntityDecor::SetDataProcessingAuth(int aValue) {
    FEntiy->SetDataProcessingAuth(aValue);
    Modified();
}
int TEntityDecor::MarketingPromotionsAuth() const { return FEntiy->MarketingPromotionsAuth().ValueOrDefault(); }
void TEntityDecor::SetMarketingPromotionsAuth(int aValue) {
    FEntiy->SetMarketingPromotionsAuth(aValue);
    Modified();
}

QString TEntityDecor::Note() const {
    // The column holds raw bytes, two for each UTF-16 unit with the low byte first. It must match
    // the encoder in SetNote, or stored notes become unreadable.
    QStringDecoder decode(QStringDecoder::Utf16LE);
    return decode(FEntiy->Note());
}
void TEntityDecor::SetNote(const QString& aValue) {
    // No byte order mark is written by default, so "Olá" becomes exactly 6 bytes.
    QStringEncoder encode(QStringEncoder::Utf16LE);
    FEntiy->SetNote(encode(aValue));
    Modified();
}

QString TEntityDecor::FileLink() const { return TextOf(FEntiy->FileLink()); }
void TEntityDecor::SetFileLink(const QString& aValue) {
    FEntiy->SetFileLink(aValue);
    Modified();
}

int TEntityDecor::DrinkMcId() const { return FEntiy->DrinkMcId() ? int(FEntiy->DrinkMcId()->Id()) : 0; }
void TEntityDecor::SetDrinkMcId(int aValue) {
    // Unlike SetClubId, this makes no record: without a machine the value is dropped and the state
    // is not set.
    if (!FEntiy->DrinkMcId()) return;
    FEntiy->DrinkMcId()->SetId(aValue);
    Modified();
}
QString TEntityDecor::DrinkMcDesc() const { return FEntiy->DrinkMcId() ? FEntiy->DrinkMcId()->Description() : QString(); }
void TEntityDecor::SetDrinkMcDesc(const QString& aValue) {
    if (!FEntiy->DrinkMcId()) return;
    FEntiy->DrinkMcId()->SetDescription(aValue);
    Modified();
}
