/*
 * Presents a club and its linked settings record as one flat set of values. Reads go through
 * ClubSetOrNull and fall back to an empty or default value, so showing a club creates nothing;
 * writes to a setting go through ClubSet, which links a new record on first need. Setters change
 * the linked records in place, and the company and bank account links leave the state unmarked.
 * The AI and Brevo flags live in the wrapper alone: they are read from the stored keys once, at
 * construction, and then move only through their own setters. The EasyPay and Dropbox switches are
 * worked out anew on each call.
 */
#include "ClubDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"

#include <memory>

namespace {

// A null column and a stored empty text look the same after this call.
QString TextOf(const TNullable<QString>& aValue) { return aValue.ValueOrDefault(); }

}  // namespace

// A text over a nullable column of the club or of its settings.
#define VANTOR_CLUB_TEXT_OF(P, Column)                                                \
    QString TClubDecor::P() const { return TextOf(FClub->Column()); }                  \
    void TClubDecor::Set##P(const QString& aValue) {                                  \
        FClub->Set##Column(aValue);                                                   \
        SetStateObj(TStateObj::Modified);                                              \
    }
// The getter is const and must not link a record, so it takes ClubSetOrNull; the setter takes
// ClubSet. Writing even an empty text to a club without settings therefore creates the record.
#define VANTOR_CLUBSET_TEXT_OF(P, Column)                                              \
    QString TClubDecor::P() const {                                                    \
        const TClubSet* s = ClubSetOrNull();                                           \
        return s ? TextOf(s->Column()) : QString();                                    \
    }                                                                                  \
    void TClubDecor::Set##P(const QString& aValue) {                                  \
        ClubSet()->Set##Column(aValue);                                                \
        SetStateObj(TStateObj::Modified);                                              \
    }
// For number columns that cannot be null: 0 means either a stored 0 or no settings record.
#define VANTOR_CLUBSET_INT_OF(P, Column)                                               \
    int TClubDecor::P() const {                                                        \
        const TClubSet* s = ClubSetOrNull();                                           \
        return s ? int(s->Column()) : 0;                                               \
    }                                                                                  \
    void TClubDecor::Set##P(int aValue) {                                              \
        ClubSet()->Set##Column(aValue);                                                \
        SetStateObj(TStateObj::Modified);                                              \
    }
// For nullable number columns: 0 may also stand for null here. The setter stores a 0 as a value,
// so writing 0 does not bring the null back; ClearPayDay does that for PayDayJumpDays.
#define VANTOR_CLUBSET_NINT_OF(P, Column)                                              \
    int TClubDecor::P() const {                                                        \
        const TClubSet* s = ClubSetOrNull();                                           \
        return s ? int(s->Column().ValueOrDefault()) : 0;                              \
    }                                                                                  \
    void TClubDecor::Set##P(int aValue) {                                              \
        ClubSet()->Set##Column(qint32(aValue));                                        \
        SetStateObj(TStateObj::Modified);                                              \
    }

// aClub must not be null, because the key checks below read through it at once.
TClubDecor::TClubDecor(TClub* aClub, iObserver* aiObserver) : FiObserver(aiObserver), FClub(aClub) {
    RegisterObserver(FiObserver);
    // The flags are assigned directly: SetAIEnabled and SetBrevoEnabled would mark the club
    // Modified merely because it was opened.
    FAIEnabled = HasKey(TClubKey::OpenAI);
    FBrevoEnabled = HasKey(TClubKey::Brevo);
}

TClubDecor::~TClubDecor() { RemoveObserver(FiObserver); }

// Ownership of a new record goes to the garbage collector and the club is linked to it. Later
// calls find that link and return the same record, so calling this twice in a row, as ClearPayDay
// does, creates one record at most.
TClubSet* TClubDecor::ClubSet() {
    if (!FClub->ClubSetId()) FClub->SetClubSetId(GarbageCollector().Add(std::make_unique<TClubSet>()));
    return FClub->ClubSetId();
}

const TClubSet* TClubDecor::ClubSetOrNull() const { return FClub->ClubSetId(); }

// The first name is the property, the second the column behind it. They may differ, as with HostIp
// over HostIP or ClubCapacity over MaxClubCapacity. Each first name needs its pair of declarations
// in the class, or the expansion does not compile.
VANTOR_CLUB_TEXT_OF(Contact, Contact)
VANTOR_CLUB_TEXT_OF(Email, Email)
VANTOR_CLUB_TEXT_OF(WebPage, WebPage)
VANTOR_CLUB_TEXT_OF(Phone, Phone)
VANTOR_CLUB_TEXT_OF(PhoneDesc, PhoneDesc)
VANTOR_CLUB_TEXT_OF(Phone2, Phone2)
VANTOR_CLUB_TEXT_OF(Phone2Desc, Phone2Desc)
VANTOR_CLUB_TEXT_OF(CellPhone, CellPhone)
VANTOR_CLUB_TEXT_OF(CellPhoneDesc, CellPhoneDesc)
VANTOR_CLUBSET_TEXT_OF(SMSUsername, SMSUserName)
VANTOR_CLUBSET_TEXT_OF(SMSSender, SMSSender)
VANTOR_CLUBSET_TEXT_OF(DocFooter, DocFooter)
VANTOR_CLUBSET_TEXT_OF(EasyPayAccount, EasyPayAccount)
VANTOR_CLUBSET_TEXT_OF(HostIp, HostIP)
VANTOR_CLUBSET_TEXT_OF(HostMacAddress, HostMACAddress)
VANTOR_CLUBSET_TEXT_OF(HostMask, HostMask)
VANTOR_CLUBSET_TEXT_OF(HostGateway, HostGateway)
VANTOR_CLUBSET_TEXT_OF(HostDNS1, HostDNS1)
VANTOR_CLUBSET_TEXT_OF(HostDNS2, HostDNS2)
VANTOR_CLUBSET_INT_OF(ClubCapacity, MaxClubCapacity)
VANTOR_CLUBSET_INT_OF(AccessTolerance, AccessTolerance)
VANTOR_CLUBSET_INT_OF(AccessCheckScheduleClass, AccessCheckScheduleClass)
VANTOR_CLUBSET_INT_OF(Online, Online)
VANTOR_CLUBSET_INT_OF(PayDayDefId, PayDayDefId)
VANTOR_CLUBSET_NINT_OF(PayDayJumpDays, PayDayJumpDays)
VANTOR_CLUBSET_NINT_OF(ExpiredLinkTimeMB, ExpiredLinkTimeMB)

QString TClubDecor::Name() const { return FClub->Name(); }

void TClubDecor::SetName(const QString& aValue) {
    FClub->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

// The coordinates read "0.00" when none is stored.
QString TClubDecor::Latitude() const { return FClub->Latitude().ValueOr(QStringLiteral("0.00")); }

void TClubDecor::SetLatitude(const QString& aValue) {
    FClub->SetLatitude(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TClubDecor::Longitude() const { return FClub->Longitude().ValueOr(QStringLiteral("0.00")); }

void TClubDecor::SetLongitude(const QString& aValue) {
    FClub->SetLongitude(aValue);
    SetStateObj(TStateObj::Modified);
}

qint64 TClubDecor::Id() const { return FClub->Id(); }

int TClubDecor::Enabled() const { return FClub->Enabled(); }

void TClubDecor::SetEnabled(int aValue) {
    FClub->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

// " 120 " is trimmed and stored as 120. "12a", an empty text or a number too large for int fails
// the conversion, and then neither the value nor the state changes. No range is checked, so "-5"
// is stored as -5.
void TClubDecor::SetClubCapacityText(const QString& aValue) {
    bool ok = false;
    const int n = aValue.trimmed().toInt(&ok);
    if (ok) SetClubCapacity(n);
}

void TClubDecor::SetAccessToleranceText(const QString& aValue) {
    bool ok = false;
    const int n = aValue.trimmed().toInt(&ok);
    if (ok) SetAccessTolerance(n);
}

// For the setters only: the getters test the link themselves, so that reading a club without a
// company does not link an empty one.
TCompany* TClubDecor::LinkedCompany() {
    if (!FClub->CompanyId()) FClub->SetCompanyId(GarbageCollector().Add(std::make_unique<TCompany>()));
    return FClub->CompanyId();
}

qint64 TClubDecor::CompanyId() const { return FClub->CompanyId() ? FClub->CompanyId()->Id() : 0; }
// Changes the id inside the linked company and leaves its name as it was, so a new pick has to
// write the name as well.
void TClubDecor::SetCompanyId(qint64 aValue) { LinkedCompany()->SetId(aValue); }
QString TClubDecor::CompanyName() const { return FClub->CompanyId() ? FClub->CompanyId()->Name() : QString(); }
void TClubDecor::SetCompanyName(const QString& aValue) { LinkedCompany()->SetName(aValue); }

// Without a settings record PayDayDefId gives 0, and the text for 0 is what appears.
QString TClubDecor::PayDayDefDesc() const { return TEnumTranslator::Translate(static_cast<TPayDayDef>(PayDayDefId())); }

// The fallback is taken from the clock on each call and is not stored, so two reads of an unset
// date can differ. The null test has to come before Value().
QDateTime TClubDecor::PayDayFirst() const {
    const TClubSet* s = ClubSetOrNull();
    if (!s || s->PayDayFirst().IsNull()) return QDateTime::currentDateTime();
    return s->PayDayFirst().Value().ToQDateTime();
}

void TClubDecor::SetPayDayFirst(const QDateTime& aValue) {
    ClubSet()->SetPayDayFirst(TDateTime::FromQDateTime(aValue));
    SetStateObj(TStateObj::Modified);
}

// Writes nulls, not zeros: afterwards PayDayFirst reads as the current moment and PayDayJumpDays
// as 0. A club without settings gets a record here too.
void TClubDecor::ClearPayDay() {
    ClubSet()->SetPayDayFirst(TNullable<TDateTime>());
    ClubSet()->SetPayDayJumpDays(TNullable<qint32>());
}

// A missing settings record and a missing link both give NoDocument, not the 0 that the other
// links use.
int TClubDecor::DocSctIdMB() const {
    const TClubSet* s = ClubSetOrNull();
    return s && s->DocSctIdMB() ? int(s->DocSctIdMB()->Id()) : NoDocument;
}

// Links a blank record first when there is none, then writes only its id. With a link already in
// place that record is renumbered, not replaced.
void TClubDecor::SetDocSctIdMB(int aValue) {
    TClubSet* s = ClubSet();
    if (!s->DocSctIdMB()) s->SetDocSctIdMB(GarbageCollector().Add(std::make_unique<TDocSct>()));
    s->DocSctIdMB()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

int TClubDecor::DocSettIdMB() const {
    const TClubSet* s = ClubSetOrNull();
    return s && s->DocSettIdMB() ? int(s->DocSettIdMB()->Id()) : NoDocument;
}

void TClubDecor::SetDocSettIdMB(int aValue) {
    TClubSet* s = ClubSet();
    if (!s->DocSettIdMB()) s->SetDocSettIdMB(GarbageCollector().Add(std::make_unique<TDocSett>()));
    s->DocSettIdMB()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

qint64 TClubDecor::AccBankIdMB() const {
    const TClubSet* s = ClubSetOrNull();
    return s && s->AccBankIdMB() ? s->AccBankIdMB()->Id() : 0;
}

// Leaves the description alone, so after a new pick AccBankIdMBDesc shows the old account until
// SetAccBankIdMBDesc is called. The two can run in either order, since each links a blank account
// when it finds none.
void TClubDecor::SetAccBankIdMB(qint64 aValue) {
    TClubSet* s = ClubSet();
    if (!s->AccBankIdMB()) s->SetAccBankIdMB(GarbageCollector().Add(std::make_unique<TAccBank>()));
    s->AccBankIdMB()->SetId(aValue);
}

QString TClubDecor::AccBankIdMBDesc() const {
    const TClubSet* s = ClubSetOrNull();
    return s && s->AccBankIdMB() ? s->AccBankIdMB()->Description() : QString();
}

void TClubDecor::SetAccBankIdMBDesc(const QString& aValue) {
    TClubSet* s = ClubSet();
    if (!s->AccBankIdMB()) s->SetAccBankIdMB(GarbageCollector().Add(std::make_unique<TAccBank>()));
    s->AccBankIdMB()->SetDescription(aValue);
}

// The stored text wins when it can be read as a colour. Otherwise the colour follows from
// SMSUsername, so changing that name can change the colour shown without any write to
// DisplayColor.
quint32 TClubDecor::DisplayColor() const {
    if (const auto c = TColorText::TextToColor(DisplayColorText())) return *c;
    return TSysVarSettingsVantor::GetColor(TSysVarSettingsVantor::GetFirstLastLetter(SMSUsername()));
}

QString TClubDecor::DisplayColorText() const {
    const TClubSet* s = ClubSetOrNull();
    return s ? TextOf(s->DisplayColor()) : QString();
}

void TClubDecor::SetDisplayColorText(const QString& aText) {
    ClubSet()->SetDisplayColor(aText);
    SetStateObj(TStateObj::Modified);
}

qint64 TClubDecor::AIVerId() const {
    const TClubSet* s = ClubSetOrNull();
    return s && s->AIVerId() ? s->AIVerId()->Id() : 0;
}

// A text set through SetAIVerDesc hides the one built from the record, which joins the API name, "
// - " and the translated version. Setting an empty text brings the built one back.
QString TClubDecor::AIVerDesc() const {
    if (!FAIVerDesc.isEmpty()) return FAIVerDesc;
    const TClubSet* s = ClubSetOrNull();
    if (!s || !s->AIVerId()) return QString();
    return s->AIVerId()->APIName() + QStringLiteral(" - ") +
           TEnumTranslator::Translate(static_cast<TAIVersion>(s->AIVerId()->AIVersionId()));
}

// Held in the wrapper only: neither the settings record nor the state changes.
void TClubDecor::SetAIVerDesc(const QString& aValue) { FAIVerDesc = aValue; }

// Moves the flag without touching the key, so switching off leaves a stored OpenAI key in place.
void TClubDecor::SetAIEnabled(bool aValue) {
    FAIEnabled = aValue;
    SetStateObj(TStateObj::Modified);
}

void TClubDecor::SetBrevoEnabled(bool aValue) {
    FBrevoEnabled = aValue;
    SetStateObj(TStateObj::Modified);
}

// Either a key or an account is enough for On; with an account but no key the switch still reads
// On.
int TClubDecor::EasyPaySwitch() const {
    return !Key(TClubKey::EasyPay).isEmpty() || !EasyPayAccount().isEmpty() ? ClubSwitch::On : ClubSwitch::Off;
}

int TClubDecor::DropboxSwitch() const { return HasDropboxToken() ? ClubSwitch::On : ClubSwitch::Off; }

QString TClubDecor::Key(TClubKey aKey) const {
    const TClubSet* s = ClubSetOrNull();
    if (!s) return QString();
    switch (aKey) {
    case TClubKey::Brevo: return TextOf(s->BrevoAPIKey());
    case TClubKey::OpenAI: return TextOf(s->OpenAIApiKey());
    case TClubKey::SMSPassword: return TextOf(s->SMSPassword());
    case TClubKey::EasyPay: return TextOf(s->EasyPayApiKey());
    case TClubKey::AntiPhishing: return TextOf(s->AntiPhishingMB());
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return QString();
}

// Does not move the AI or Brevo flag, which keep their values until their own setters run.
// Clearing a key on a club without settings still creates the record.
void TClubDecor::SetKey(TClubKey aKey, const QString& aValue) {
    TClubSet* s = ClubSet();
    // Null, not an empty text, marks a cleared key, unlike the plain text setters above.
    const TNullable<QString> v = aValue.isEmpty() ? TNullable<QString>() : TNullable<QString>(aValue);
    switch (aKey) {
    case TClubKey::Brevo: s->SetBrevoAPIKey(v); break;
    case TClubKey::OpenAI: s->SetOpenAIApiKey(v); break;
    case TClubKey::SMSPassword: s->SetSMSPassword(v); break;
    case TClubKey::EasyPay: s->SetEasyPayApiKey(v); break;
    case TClubKey::AntiPhishing: s->SetAntiPhishingMB(v); break;
    }
    SetStateObj(TStateObj::Modified);
}

// Tells whether a token is stored without handing it out; null and empty both count as none.
bool TClubDecor::HasDropboxToken() const {
    const TClubSet* s = ClubSetOrNull();
    return s && !TextOf(s->DropBoxRefreshToken()).isEmpty();
}

void TClubDecor::SetDropboxToken(const QString& aToken) {
    ClubSet()->SetDropBoxRefreshToken(aToken.isEmpty() ? TNullable<QString>() : TNullable<QString>(aToken));
    SetStateObj(TStateObj::Modified);
}
