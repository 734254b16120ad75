/*
 * Reads and writes one bank account through a wrapper that marks itself Modified on each write.
 * Without an account the getters give an empty text or 0 and the setters do nothing. Bank, club
 * and series are linked objects: their id setters create a missing link through the collector and
 * then change the linked object in place. The bank and club texts are dropped while the link is
 * missing, so a pick has to set the id before the text.
 */
#include "AccBankDecor.h"

#include "DB.Schema.h"

namespace {

// The collector owns the new object; callers keep only the pointer.
template <typename T>
T* AccBankLinkOf(TGarbageCollector* aLinks) {
    return aLinks ? aLinks->Add(std::make_unique<T>()) : nullptr;
}

}  // namespace

// FLinks is never null: without aLinks it is the collector that GarbageCollector() returns. The
// setters rely on this when they use a new link unchecked.
TAccBankDecor::TAccBankDecor(TAccBank* aAccBank, iObserver* aiObserver, TGarbageCollector* aLinks)
    : FiObserver(aiObserver), FAccBank(aAccBank), FLinks(aLinks ? aLinks : &GarbageCollector()) {
    RegisterObserver(aiObserver);
}

// Removes the same observer that the constructor registered.
TAccBankDecor::~TAccBankDecor() { RemoveObserver(FiObserver); }

QString TAccBankDecor::Description() const { return FAccBank ? FAccBank->Description() : QString(); }
void TAccBankDecor::SetDescription(const QString& aValue) {
    if (!FAccBank) return;
    FAccBank->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccBankDecor::IBAN() const { return FAccBank ? FAccBank->IBAN() : QString(); }
void TAccBankDecor::SetIBAN(const QString& aValue) {
    if (!FAccBank) return;
    FAccBank->SetIBAN(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccBankDecor::BIC() const { return FAccBank ? FAccBank->BIC() : QString(); }
void TAccBankDecor::SetBIC(const QString& aValue) {
    if (!FAccBank) return;
    FAccBank->SetBIC(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccBankDecor::CreditorEntity() const { return FAccBank ? FAccBank->CreditorEntity() : QString(); }
void TAccBankDecor::SetCreditorEntity(const QString& aValue) {
    if (!FAccBank) return;
    FAccBank->SetCreditorEntity(aValue);
    SetStateObj(TStateObj::Modified);
}

// 0 stands for no account, no bank or a bank whose id is 0.
int TAccBankDecor::BankID() const { return FAccBank && FAccBank->BankID() ? int(FAccBank->BankID()->Id()) : 0; }
void TAccBankDecor::SetBankID(int aValue) {
    if (!FAccBank) return;
    if (!FAccBank->BankID()) FAccBank->SetBankID(AccBankLinkOf<TBank>(FLinks));
    // Changes the id inside the linked TBank; its description stays the old one until
    // SetBankDesc() is called.
    FAccBank->BankID()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccBankDecor::BankDesc() const { return FAccBank && FAccBank->BankID() ? FAccBank->BankID()->Description() : QString(); }
void TAccBankDecor::SetBankDesc(const QString& aValue) {
    if (!FAccBank || !FAccBank->BankID()) return;
    FAccBank->BankID()->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccBankDecor::Enable() const { return FAccBank ? FAccBank->Enabled() : 0; }
void TAccBankDecor::SetEnable(int aValue) {
    if (!FAccBank) return;
    FAccBank->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

int TAccBankDecor::DocScStId() const { return FAccBank && FAccBank->DocScStId() ? int(FAccBank->DocScStId()->Id()) : 0; }
void TAccBankDecor::SetDocScStId(int aValue) {
    if (!FAccBank) return;
    if (!FAccBank->DocScStId()) {
        auto* s = AccBankLinkOf<TDocScSt>(FLinks);
        // A new series gets its type and sector at once, so the description can be read and
        // written afterwards.
        s->SetDocSettId(AccBankLinkOf<TDocSett>(FLinks));
        s->SetDocSctId(AccBankLinkOf<TDocSct>(FLinks));
        FAccBank->SetDocScStId(s);
    }
    FAccBank->DocScStId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccBankDecor::DocScStDesc() const {
    const TDocScSt* s = FAccBank ? FAccBank->DocScStId() : nullptr;
    if (!s) return QString();
    const QString sector = s->DocSctId() ? s->DocSctId()->Description() : QString();
    const QString type = s->DocSettId() ? s->DocSettId()->Name() : QString();
    // With both parts empty the result is empty rather than a lone ": ". Sector "Bar" and type
    // "Invoice" give "Bar: Invoice"; one missing part still leaves the colon.
    if (sector.isEmpty() && type.isEmpty()) return QString();
    return sector + QStringLiteral(": ") + type;
}

void TAccBankDecor::SetDocScStDesc(const QString& aValue) {
    if (!FAccBank) return;
    // Called for the link it creates; the id stays 0.
    if (!FAccBank->DocScStId()) SetDocScStId(0);
    TDocScSt* s = FAccBank->DocScStId();
    // A series that was already linked may lack its sector or type, so both are checked here.
    if (!s->DocSctId()) s->SetDocSctId(AccBankLinkOf<TDocSct>(FLinks));
    if (!s->DocSettId()) s->SetDocSettId(AccBankLinkOf<TDocSett>(FLinks));
    const QStringList parts = aValue.split(QLatin1Char(':'));
    // "A:B" gives sector "A" and type "B". Text without exactly one colon clears both.
    s->DocSctId()->SetDescription(parts.size() == 2 ? parts[0] : QString());
    s->DocSettId()->SetName(parts.size() == 2 ? parts[1] : QString());
    SetStateObj(TStateObj::Modified);
}

int TAccBankDecor::ClubID() const { return FAccBank && FAccBank->ClubId() ? int(FAccBank->ClubId()->Id()) : 0; }
void TAccBankDecor::SetClubID(int aValue) {
    if (!FAccBank) return;
    if (!FAccBank->ClubId()) FAccBank->SetClubId(AccBankLinkOf<TClub>(FLinks));
    FAccBank->ClubId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TAccBankDecor::ClubDesc() const { return FAccBank && FAccBank->ClubId() ? FAccBank->ClubId()->Name() : QString(); }
void TAccBankDecor::SetClubDesc(const QString& aValue) {
    if (!FAccBank || !FAccBank->ClubId()) return;
    FAccBank->ClubId()->SetName(aValue);
    SetStateObj(TStateObj::Modified);
}

void TAccBankDecor::ClearClub() {
    if (!FAccBank) return;
    // Detaches the club without deleting it. SetClubDesc() then has no effect until SetClubID()
    // makes a new link.
    FAccBank->SetClubId(nullptr);
    SetStateObj(TStateObj::Modified);
}
