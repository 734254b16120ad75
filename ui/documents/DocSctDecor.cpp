/*
 * Forwards the properties of two wrappers to the records behind them. Getters return 0 or an empty
 * text when the record or the link they need is missing. Setters write through when there is a
 * record and then set the state to Modified, whether or not the value differs. Setters that reach
 * into a linked object first call an Ensure method, which creates the link if needed. The observer
 * given to a constructor is registered there and removed again in the destructor.
 */
#include "DocSctDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Garbage.Collector.h"
#include "Sys.Converters.h"

// ---------------------------------------------------------------- TDocSctDecor

TDocSctDecor::TDocSctDecor(TDocSct* aDocSct, iObserver* aObserver, TGarbageCollector* aLinks)
    : FDocSct(aDocSct), FObserver(aObserver), FLinks(aLinks ? aLinks : &GarbageCollector()) {
    // Paired with RemoveObserver in the destructor, which is why the pointer is kept in FObserver.
    RegisterObserver(aObserver);
}

TDocSctDecor::~TDocSctDecor() { RemoveObserver(FObserver); }

QString TDocSctDecor::SourceBillingText(int aValue) {
    // The range check guards the cast: 0 to 3 are translated, while -1 or 4 gives an empty text.
    if (aValue < 0 || aValue > 3) return QString();
    return TEnumTranslator::Translate(static_cast<TSourceBilling>(aValue), true);
}

// Builds a getter and a setter from one name, so DOCSCT_INT_PROPERTY(Enabled) defines Enabled()
// and SetEnabled(). The wrapper and the record must both use exactly that name. Only plain
// integers fit; texts and linked objects need the handwritten methods below.
#define DOCSCT_INT_PROPERTY(Name)                                   \
    int TDocSctDecor::Name() const { return FDocSct ? FDocSct->Name() : 0; } \
    void TDocSctDecor::Set##Name(int aValue) {                      \
        if (FDocSct) FDocSct->Set##Name(aValue);                    \
        SetStateObj(TStateObj::Modified);                           \
    }

DOCSCT_INT_PROPERTY(RestartEveryYear)
DOCSCT_INT_PROPERTY(SelfBilling)
DOCSCT_INT_PROPERTY(CashVatScheme)
DOCSCT_INT_PROPERTY(ThirdPartieBilling)
DOCSCT_INT_PROPERTY(SourceBillingId)
DOCSCT_INT_PROPERTY(Enabled)
DOCSCT_INT_PROPERTY(VisibleForAllClubs)
DOCSCT_INT_PROPERTY(AssociateCustomerClub)
DOCSCT_INT_PROPERTY(AllowBillingOfOtherClub)
DOCSCT_INT_PROPERTY(AllowBillingOfOtherCompany)
DOCSCT_INT_PROPERTY(AvailableForDirectDebit)
#undef DOCSCT_INT_PROPERTY

QString TDocSctDecor::Description() const { return FDocSct ? FDocSct->Description() : QString(); }
void TDocSctDecor::SetDescription(const QString& aValue) {
    if (FDocSct) FDocSct->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocSctDecor::SectionCode() const { return FDocSct ? FDocSct->SectionCode() : QString(); }
void TDocSctDecor::SetSectionCode(const QString& aValue) {
    if (FDocSct) FDocSct->SetSectionCode(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocSctDecor::EACCode() const { return FDocSct ? NullableToString(FDocSct->EACCode()) : QString(); }
void TDocSctDecor::SetEACCode(const QString& aValue) {
    if (FDocSct) FDocSct->SetEACCode(StringToNullable(aValue));
    SetStateObj(TStateObj::Modified);
}

// Creates a TClub only when none is linked, so SetClubId and SetClubName fill the same object in
// either order. The collector takes ownership and the record just points to it, so the collector
// must outlive the record's use of the link.
void TDocSctDecor::EnsureClub() {
    if (FDocSct && !FDocSct->ClubId()) FDocSct->SetClubId(FLinks->Add(std::make_unique<TClub>()));
}
void TDocSctDecor::EnsureWHouse() {
    if (FDocSct && !FDocSct->WHouseId()) FDocSct->SetWHouseId(FLinks->Add(std::make_unique<TWHouse>()));
}

int TDocSctDecor::ClubId() const { return FDocSct && FDocSct->ClubId() ? int(FDocSct->ClubId()->Id()) : 0; }
void TDocSctDecor::SetClubId(int aValue) {
    EnsureClub();
    // After EnsureClub a record has a club, so testing the record is enough. The id is changed
    // inside the linked object and its name stays as it was; choosing another club therefore takes
    // both setters.
    if (FDocSct) FDocSct->ClubId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocSctDecor::ClubName() const { return FDocSct && FDocSct->ClubId() ? FDocSct->ClubId()->Name() : QString(); }
void TDocSctDecor::SetClubName(const QString& aValue) {
    EnsureClub();
    if (FDocSct) FDocSct->ClubId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
int TDocSctDecor::WHouseId() const { return FDocSct && FDocSct->WHouseId() ? int(FDocSct->WHouseId()->Id()) : 0; }
void TDocSctDecor::SetWHouseId(int aValue) {
    // Same rule as for the club: without this call a record with no warehouse would be written
    // through a null pointer.
    EnsureWHouse();
    if (FDocSct) FDocSct->WHouseId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocSctDecor::WHouseDesc() const { return FDocSct && FDocSct->WHouseId() ? FDocSct->WHouseId()->Description() : QString(); }
void TDocSctDecor::SetWHouseDesc(const QString& aValue) {
    EnsureWHouse();
    if (FDocSct) FDocSct->WHouseId()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
// Computed from the id on each call, so it follows SetSourceBillingId at once.
QString TDocSctDecor::SourceBillingDesc() const { return SourceBillingText(SourceBillingId()); }

// ---------------------------------------------------------------- TDocScStDecor

TDocScStDecor::TDocScStDecor(TDocScSt* aDocScSt, iObserver* aObserver, TGarbageCollector* aLinks)
    : FDocScSt(aDocScSt), FObserver(aObserver), FLinks(aLinks ? aLinks : &GarbageCollector()) {
    RegisterObserver(aObserver);
}

TDocScStDecor::~TDocScStDecor() { RemoveObserver(FObserver); }

int TDocScStDecor::Enabled() const { return FDocScSt ? FDocScSt->Enabled() : 0; }
void TDocScStDecor::SetEnabled(int aValue) {
    if (FDocScSt) FDocScSt->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}
// The status follows the check mark: any value but 0 is active.
QString TDocScStDecor::Status() const { return IsEnabled() ? ActiveText : InactiveText; }

// The setters for id, type code, name and description all go through here and so share one
// TDocSett, whichever is called first.
void TDocScStDecor::EnsureDocSett() {
    if (FDocScSt && !FDocScSt->DocSettId()) FDocScSt->SetDocSettId(FLinks->Add(std::make_unique<TDocSett>()));
}

int TDocScStDecor::DocSettId() const { return FDocScSt && FDocScSt->DocSettId() ? int(FDocScSt->DocSettId()->Id()) : 0; }
void TDocScStDecor::SetDocSettId(int aValue) {
    EnsureDocSett();
    // Overwrites the id of the linked type in place; code, name and description keep their values
    // until their own setters are called.
    if (FDocScSt) FDocScSt->DocSettId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocScStDecor::DocSettTypeCode() const {
    return FDocScSt && FDocScSt->DocSettId() ? FDocScSt->DocSettId()->TypeCode() : QString();
}
void TDocScStDecor::SetDocSettTypeCode(const QString& aValue) {
    EnsureDocSett();
    if (FDocScSt) FDocScSt->DocSettId()->SetTypeCode(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocScStDecor::DocSettName() const { return FDocScSt && FDocScSt->DocSettId() ? FDocScSt->DocSettId()->Name() : QString(); }
void TDocScStDecor::SetDocSettName(const QString& aValue) {
    EnsureDocSett();
    if (FDocScSt) FDocScSt->DocSettId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocScStDecor::DocSettDescription() const {
    return FDocScSt && FDocScSt->DocSettId() ? FDocScSt->DocSettId()->Description() : QString();
}
void TDocScStDecor::SetDocSettDescription(const QString& aValue) {
    EnsureDocSett();
    if (FDocScSt) FDocScSt->DocSettId()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TDocScStDecor::DocSettTypeCodeName() const {
    // Tested up front so that a missing type gives an empty text and not a lone blank. A type with
    // code "FT" and name "Fatura" gives "FT Fatura".
    if (!FDocScSt || !FDocScSt->DocSettId()) return QString();
    return FDocScSt->DocSettId()->TypeCode() + QLatin1Char(' ') + FDocScSt->DocSettId()->Name();
}
