#include "DebitDecor.h"

#include "DB.Schema.h"

namespace {

QString DebitDay(TDateTime aValue) { return aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")); }
QString DebitMinute(TDateTime aValue) { return aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")); }

}  // namespace

TDebitDecor::TDebitDecor(TDebit* aDebit, iObserver* aObserver) : FDebit(aDebit), FObserver(aObserver) {
    RegisterObserver(FObserver);
    const TAccBank* bank = FDebit ? FDebit->AccBankId() : nullptr;
    const TDocScSt* link = bank ? bank->DocScStId() : nullptr;
    if (link) {
        FDocSctId = link->DocSctId() ? int(link->DocSctId()->Id()) : 0;
        FDocSettId = link->DocSettId() ? int(link->DocSettId()->Id()) : 0;
    }
}

TDebitDecor::~TDebitDecor() { RemoveObserver(FObserver); }

void TDebitDecor::Mark() { SetStateObj(TStateObj::Modified); }

TAccBank* TDebitDecor::Account(bool aCreate) {
    TAccBank* bank = FDebit->AccBankId();
    if (!bank && aCreate) {
        // A placeholder of the decorator's own, freed with it.
        bank = GarbageCollector().Add(std::make_unique<TAccBank>());
        FDebit->SetAccBankId(bank);
    }
    return bank;
}

TClub* TDebitDecor::Club(bool aCreate) {
    TClub* club = FDebit->ClubId();
    if (!club && aCreate) {
        club = GarbageCollector().Add(std::make_unique<TClub>());
        FDebit->SetClubId(club);
    }
    return club;
}

QString TDebitDecor::Description() const { return FDebit->Description().ValueOrDefault(); }
void TDebitDecor::SetDescription(const QString& aValue) {
    FDebit->SetDescription(aValue);
    Mark();
}

QString TDebitDecor::IBAN() const { return QStringLiteral("IBAN: ") + FDebit->IBAN(); }
void TDebitDecor::SetIBAN(const QString& aValue) {
    FDebit->SetIBAN(aValue);
    Mark();
}

QString TDebitDecor::CreditorEntity() const {
    const QString v = FDebit->CreditorEntity().ValueOrDefault();
    return v.isEmpty() ? QString() : QStringLiteral("Entidade credora: ") + v;
}
void TDebitDecor::SetCreditorEntity(const QString& aValue) {
    FDebit->SetCreditorEntity(aValue);
    Mark();
}

QDateTime TDebitDecor::Processing() const { return FDebit->Processing().ToQDateTime(); }
void TDebitDecor::SetProcessing(const QDateTime& aValue) {
    FDebit->SetProcessing(TDateTime::FromQDateTime(aValue));
    Mark();
}
QDateTime TDebitDecor::StartPeriod() const { return FDebit->StartPeriod().ToQDateTime(); }
void TDebitDecor::SetStartPeriod(const QDateTime& aValue) {
    FDebit->SetStartPeriod(TDateTime::FromQDateTime(aValue));
    Mark();
}
QDateTime TDebitDecor::EndPeriod() const { return FDebit->EndPeriod().ToQDateTime(); }
void TDebitDecor::SetEndPeriod(const QDateTime& aValue) {
    FDebit->SetEndPeriod(TDateTime::FromQDateTime(aValue));
    Mark();
}
QDateTime TDebitDecor::RequestedCollection() const { return FDebit->RequestedCollection().ToQDateTime(); }
void TDebitDecor::SetRequestedCollection(const QDateTime& aValue) {
    FDebit->SetRequestedCollection(TDateTime::FromQDateTime(aValue));
    Mark();
}

QString TDebitDecor::RequestedCollectionDesc() const {
    return FDebit->DebitStateId() >= qint64(TDebitState::dtsWaitingReturn) ? DebitDay(FDebit->RequestedCollection()) : QString();
}

TDebitState TDebitDecor::DebitStateId() const { return static_cast<TDebitState>(FDebit->DebitStateId()); }
void TDebitDecor::SetDebitStateId(TDebitState aValue) {
    FDebit->SetDebitStateId(qint64(aValue));
    Mark();
}

int TDebitDecor::AccBankID() const { return FDebit->AccBankId() ? int(FDebit->AccBankId()->Id()) : 0; }
void TDebitDecor::SetAccBankID(int aValue) {
    Account(true)->SetId(aValue);
    Mark();
}
QString TDebitDecor::AccBankDescription() const { return FDebit->AccBankId() ? FDebit->AccBankId()->Description() : QStringLiteral("..."); }
void TDebitDecor::SetAccBankDescription(const QString& aValue) {
    Account(true)->SetDescription(aValue);
    Mark();
}

int TDebitDecor::SeqTypeFilterId() const { return FDebit->SeqTypeFilterId(); }
void TDebitDecor::SetSeqTypeFilterId(int aValue) { FDebit->SetSeqTypeFilterId(aValue); }

int TDebitDecor::NumberOfTransactions() const { return FDebit->NumberOfTransactions(); }
void TDebitDecor::SetNumberOfTransactions(int aValue) {
    FDebit->SetNumberOfTransactions(aValue);
    Mark();
}
QString TDebitDecor::NumberOfTransactionsDesc() const { return QString::number(FDebit->NumberOfTransactions()); }
double TDebitDecor::ControlSum() const { return FDebit->ControlSum(); }
void TDebitDecor::SetControlSum(double aValue) {
    FDebit->SetControlSum(aValue);
    Mark();
}
int TDebitDecor::NrOfTransactionsFirst() const { return FDebit->NrOfTransactionsFirst(); }
QString TDebitDecor::NrOfTransactionsFirstDesc() const { return QStringLiteral("%1 PRIMEIROS DÉBITOS").arg(FDebit->NrOfTransactionsFirst()); }
double TDebitDecor::ControlSumFirst() const { return FDebit->ControlSumFirst(); }
int TDebitDecor::NrOfTransactionsRecur() const { return FDebit->NrOfTransactionsRecur(); }
QString TDebitDecor::NrOfTransactionsRecurDesc() const { return QStringLiteral("%1 DÉBITOS RECORRENTES").arg(FDebit->NrOfTransactionsRecur()); }
double TDebitDecor::ControlSumRecur() const { return FDebit->ControlSumRecur(); }
int TDebitDecor::NumberOfPerPays() const { return FDebit->NumberOfPerPays(); }
int TDebitDecor::NumberOfMembers() const { return FDebit->NumberOfMembers(); }
QString TDebitDecor::NumberOfPerPaysDesc() const { return QString::number(FDebit->NumberOfPerPays()); }
QString TDebitDecor::NumberOfMembersDesc() const { return QString::number(FDebit->NumberOfMembers()); }

int TDebitDecor::DocScStId() const {
    const TAccBank* bank = FDebit->AccBankId();
    return bank && bank->DocScStId() ? int(bank->DocScStId()->Id()) : 0;
}

// Without an account there is no document link to write into: nothing changes.
void TDebitDecor::SetDocScStId(int aValue) {
    TAccBank* bank = FDebit->AccBankId();
    if (!bank) return;
    TDocScSt* link = bank->DocScStId();
    if (!link) {
        link = GarbageCollector().Add(std::make_unique<TDocScSt>());
        bank->SetDocScStId(link);
    }
    link->SetId(aValue);
}

QString TDebitDecor::DocScStDesc() const {
    const TAccBank* bank = FDebit->AccBankId();
    const TDocScSt* link = bank ? bank->DocScStId() : nullptr;
    if (!link) return QString();
    const QString section = link->DocSctId() ? link->DocSctId()->Description() : QString();
    const QString type = link->DocSettId() ? link->DocSettId()->Name() : QString();
    if (section.isEmpty() && type.isEmpty()) return QString();
    return section + QStringLiteral(": ") + type;
}

// "section: type" goes into the link's section and type (made when the
// link has none); any other text clears both. The text is kept as given.
void TDebitDecor::SetDocScStDesc(const QString& aValue) {
    TAccBank* bank = FDebit->AccBankId();
    TDocScSt* link = bank ? bank->DocScStId() : nullptr;
    if (!link) return;
    const QStringList parts = aValue.split(QLatin1Char(':'));
    const bool two = parts.size() == 2;
    TDocSct* section = link->DocSctId();
    if (!section && two) {
        section = GarbageCollector().Add(std::make_unique<TDocSct>());
        link->SetDocSctId(section);
    }
    TDocSett* type = link->DocSettId();
    if (!type && two) {
        type = GarbageCollector().Add(std::make_unique<TDocSett>());
        link->SetDocSettId(type);
    }
    if (section) section->SetDescription(two ? parts.at(0) : QString());
    if (type) type->SetName(two ? parts.at(1).mid(parts.at(1).startsWith(QLatin1Char(' ')) ? 1 : 0) : QString());
}

int TDebitDecor::ClubId() const { return FDebit->ClubId() ? int(FDebit->ClubId()->Id()) : -9999999; }
void TDebitDecor::SetClubId(int aValue) {
    Club(true)->SetId(aValue);
    Mark();
}
QString TDebitDecor::ClubName() const { return FDebit->ClubId() ? FDebit->ClubId()->Name() : QStringLiteral("Todos"); }
void TDebitDecor::SetClubName(const QString& aValue) {
    Club(true)->SetName(aValue);
    Mark();
}

QString TDebitDecor::CreateAndCancelInfo() const {
    if (FDebit->CreatedIn().IsNull() || !FDebit->UserXIdCr()) return QString();
    QString text = QStringLiteral("Criação: ") + FDebit->UserXIdCr()->UserName() + QStringLiteral(" @ ") + DebitMinute(FDebit->CreatedIn().ValueOrDefault());
    if (FDebit->CanceledIn().HasValue() && FDebit->UserXIdCa())
        text += QStringLiteral("\r\nCancelamento: ") + FDebit->UserXIdCa()->UserName() + QStringLiteral(" @ ") +
                DebitMinute(FDebit->CanceledIn().ValueOrDefault());
    return text;
}
