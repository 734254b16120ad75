/*
 * Passes values between the plan editor's bindings and the entities behind them. A getter reads
 * the entity at each call, so no value is held here, and a setter writes the entity first and
 * then, for most fields, sets the state Modified. A linked record (period, agreement, zone and so
 * on) reads as id 0 or an empty text while it is absent, and its id setter makes the link object
 * through LinkStore before writing to it. SetKeep therefore has to come before the first setter
 * that may make a link. The static text functions turn stored codes into labels.
 */
#include "PerProdDecor.h"

#include "DB.Schema.h"

#include <memory>

// ---------------------------------------------------------------- the plan

TPerProdDecor::TPerProdDecor(TPerProd* aPerProd, iObserver* aiObserver) : FPerProd(aPerProd), FiObserver(aiObserver) {
    // The observer is also kept in FiObserver, because the destructor has to hand RemoveObserver
    // the same pointer. The entity is neither checked for null here nor deleted later.
    RegisterObserver(FiObserver);
}

TPerProdDecor::~TPerProdDecor() { RemoveObserver(FiObserver); }

// A code outside 0 to 4 gives an empty text, not an error: 3 reads "Por mês", while 5 leaves the
// field blank.
QString TPerProdDecor::AccTypeText(qint64 aId) {
    switch (aId) {
    case 0: return QStringLiteral("Não permite entradas");
    case 1: return QStringLiteral("Por dia");
    case 2: return QStringLiteral("Por semana");
    case 3: return QStringLiteral("Por mês");
    case 4: return QStringLiteral("Livre");
    default: return {};
    }
}

// Only code 0 has its own wording, about bookings instead of entries. The rest is taken from
// AccTypeText, so 2 reads "Por semana" in both, and a code added there shows up here too.
QString TPerProdDecor::AccTypeCText(qint64 aId) {
    return aId == 0 ? QStringLiteral("Não permite reservas") : AccTypeText(aId);
}

QString TPerProdDecor::PackTypeText(qint64 aId) {
    switch (aId) {
    case 0: return QStringLiteral("Não controla sessões");
    case 1: return QStringLiteral("Sessões de PT");
    default: return {};
    }
}

QString TPerProdDecor::ClassAdvancePriorityText(qint64 aId) {
    switch (aId) {
    case 0: return QStringLiteral("Normal");
    case 1: return QStringLiteral("Prioritária");
    default: return {};
    }
}

int TPerProdDecor::AccTypeId() const { return int(FPerProd->AccTypeId()); }
void TPerProdDecor::SetAccTypeId(int aValue) {
    // The value is written before the state is set, so whatever reacts to the state already reads
    // the new value. There is no comparison with the old value: setting the same number again also
    // marks the plan Modified.
    FPerProd->SetAccTypeId(aValue);
    Modified();
}
QString TPerProdDecor::AccTypeDesc() const { return AccTypeText(FPerProd->AccTypeId()); }
// An unset number reads as the type's default, so the binding cannot tell the two apart.
// ClassTicketNr, ChangeStatus and TagNames are read the same way.
int TPerProdDecor::AccessNumber() const { return FPerProd->AccessNumber().ValueOrDefault(); }
void TPerProdDecor::SetAccessNumber(int aValue) {
    FPerProd->SetAccessNumber(aValue);
    Modified();
}
int TPerProdDecor::AccTypeIdC() const { return int(FPerProd->AccTypeIdC()); }
void TPerProdDecor::SetAccTypeIdC(int aValue) {
    FPerProd->SetAccTypeIdC(aValue);
    Modified();
}
QString TPerProdDecor::AccTypeCDesc() const { return AccTypeCText(FPerProd->AccTypeIdC()); }
int TPerProdDecor::ClassTicketNr() const { return FPerProd->ClassTicketNr().ValueOrDefault(); }
void TPerProdDecor::SetClassTicketNr(int aValue) {
    FPerProd->SetClassTicketNr(aValue);
    Modified();
}
int TPerProdDecor::PaymentTolerance() const { return FPerProd->PaymentTolerance(); }
void TPerProdDecor::SetPaymentTolerance(int aValue) {
    FPerProd->SetPaymentTolerance(aValue);
    Modified();
}
int TPerProdDecor::DaysInPeriod() const { return FPerProd->DaysInPeriod(); }
void TPerProdDecor::SetDaysInPeriod(int aValue) {
    FPerProd->SetDaysInPeriod(aValue);
    Modified();
}
int TPerProdDecor::CheckSchedule() const { return FPerProd->CheckSchedule(); }
void TPerProdDecor::SetCheckSchedule(int aValue) {
    FPerProd->SetCheckSchedule(aValue);
    Modified();
}
int TPerProdDecor::CheckAccessZone() const { return FPerProd->CheckAccessZone(); }
void TPerProdDecor::SetCheckAccessZone(int aValue) {
    FPerProd->SetCheckAccessZone(aValue);
    Modified();
}

// Id 0 stands for no link, so callers need no null check of their own.
qint64 TPerProdDecor::PeriodId() const { return FPerProd->PeriodId() ? FPerProd->PeriodId()->Id() : 0; }
void TPerProdDecor::SetPeriodId(qint64 aValue) {
    // The plan only points at the period object; the collector behind LinkStore keeps it alive. An
    // object already linked is reused and written in place.
    if (!FPerProd->PeriodId()) FPerProd->SetPeriodId(LinkStore().Add(std::make_unique<TPeriod>()));
    // Only the id is passed on here. The text is written separately by SetPeriodDesc, so choosing
    // another period takes both calls.
    FPerProd->PeriodId()->SetId(aValue);
    Modified();
}
QString TPerProdDecor::PeriodDesc() const { return FPerProd->PeriodId() ? FPerProd->PeriodId()->Description() : QString(); }
void TPerProdDecor::SetPeriodDesc(const QString& aValue) {
    // An empty text is ignored completely: it makes no link, leaves the present description alone
    // and does not mark the plan Modified.
    if (aValue.isEmpty()) return;
    // The link is made here as well, so the text may be set before the id.
    if (!FPerProd->PeriodId()) FPerProd->SetPeriodId(LinkStore().Add(std::make_unique<TPeriod>()));
    FPerProd->PeriodId()->SetDescription(aValue);
    Modified();
}
qint64 TPerProdDecor::AgreemId() const { return FPerProd->AgreemId() ? FPerProd->AgreemId()->Id() : 0; }
void TPerProdDecor::SetAgreemId(qint64 aValue) {
    // The agreement follows the period's pattern: the id or the text, whichever is set first,
    // makes the link, and an empty text changes nothing.
    if (!FPerProd->AgreemId()) FPerProd->SetAgreemId(LinkStore().Add(std::make_unique<TAgreem>()));
    FPerProd->AgreemId()->SetId(aValue);
    Modified();
}
QString TPerProdDecor::AgreemDesc() const { return FPerProd->AgreemId() ? FPerProd->AgreemId()->Description() : QString(); }
void TPerProdDecor::SetAgreemDesc(const QString& aValue) {
    if (aValue.isEmpty()) return;
    if (!FPerProd->AgreemId()) FPerProd->SetAgreemId(LinkStore().Add(std::make_unique<TAgreem>()));
    FPerProd->AgreemId()->SetDescription(aValue);
    Modified();
}

double TPerProdDecor::PackSessionNr() const { return FPerProd->PackSessionNr(); }
void TPerProdDecor::SetPackSessionNr(double aValue) {
    FPerProd->SetPackSessionNr(aValue);
    Modified();
}
int TPerProdDecor::PackSessionTime() const { return FPerProd->PackSessionTime(); }
void TPerProdDecor::SetPackSessionTime(int aValue) {
    FPerProd->SetPackSessionTime(aValue);
    Modified();
}
int TPerProdDecor::PackTypeId() const { return int(FPerProd->PackTypeId()); }
void TPerProdDecor::SetPackTypeId(int aValue) {
    FPerProd->SetPackTypeId(aValue);
    Modified();
}
QString TPerProdDecor::PackTypeDesc() const { return PackTypeText(FPerProd->PackTypeId()); }
int TPerProdDecor::ChangeStatus() const { return FPerProd->ChangeStatus().ValueOrDefault(); }
void TPerProdDecor::SetChangeStatus(int aValue) {
    FPerProd->SetChangeStatus(aValue);
    Modified();
}
int TPerProdDecor::AverageMonthlyFee() const { return FPerProd->AverageMonthlyFee(); }
void TPerProdDecor::SetAverageMonthlyFee(int aValue) {
    FPerProd->SetAverageMonthlyFee(aValue);
    Modified();
}
int TPerProdDecor::ProRataOnFirstPerPay() const { return FPerProd->ProRataOnFirstPerPay(); }
void TPerProdDecor::SetProRataOnFirstPerPay(int aValue) {
    FPerProd->SetProRataOnFirstPerPay(aValue);
    Modified();
}
int TPerProdDecor::ClassAdvancePriority() const { return FPerProd->ClassAdvancePriority(); }
void TPerProdDecor::SetClassAdvancePriority(int aValue) {
    FPerProd->SetClassAdvancePriority(aValue);
    Modified();
}
QString TPerProdDecor::ClassAdvancePriorityDesc() const { return ClassAdvancePriorityText(FPerProd->ClassAdvancePriority()); }
QString TPerProdDecor::TagNames() const { return FPerProd->TagNames().ValueOrDefault(); }
void TPerProdDecor::SetTagNames(const QString& aValue) {
    FPerProd->SetTagNames(aValue);
    Modified();
}
qint64 TPerProdDecor::DrinkMcId() const { return FPerProd->DrinkMcId() ? FPerProd->DrinkMcId()->Id() : 0; }
void TPerProdDecor::SetDrinkMcId(qint64 aValue) {
    if (!FPerProd->DrinkMcId()) FPerProd->SetDrinkMcId(LinkStore().Add(std::make_unique<TDrinkMc>()));
    FPerProd->DrinkMcId()->SetId(aValue);
    Modified();
}
QString TPerProdDecor::DrinkMcDesc() const { return FPerProd->DrinkMcId() ? FPerProd->DrinkMcId()->Description() : QString(); }
void TPerProdDecor::SetDrinkMcDesc(const QString& aValue) {
    // Unlike the period and agreement texts, this one makes no link: without a linked record the
    // text is dropped, so SetDrinkMcId has to come first. With a link, an empty text is written
    // and marks the plan Modified.
    if (!FPerProd->DrinkMcId()) return;
    FPerProd->DrinkMcId()->SetDescription(aValue);
    Modified();
}

// ---------------------------------------------------------------- zone rows

TAZ_ProdDecor::TAZ_ProdDecor(TAZ_Prod* aRow, iObserver* aiObserver) : FRow(aRow), FiObserver(aiObserver) { RegisterObserver(FiObserver); }
TAZ_ProdDecor::~TAZ_ProdDecor() { RemoveObserver(FiObserver); }
qint64 TAZ_ProdDecor::Id() const { return FRow->Id(); }
// Leaves the state alone, so a row that is given its id does not become Modified through this
// call. The schedule and class kind rows do the same.
void TAZ_ProdDecor::SetId(qint64 aValue) { FRow->SetId(aValue); }
qint64 TAZ_ProdDecor::AccZoneId() const { return FRow->AccZoneId() ? FRow->AccZoneId()->Id() : 0; }
void TAZ_ProdDecor::SetAccZoneId(qint64 aValue) {
    // The zone object is made at the first id and reused afterwards, so the row keeps one link
    // object however often the zone is changed here.
    if (!FRow->AccZoneId()) FRow->SetAccZoneId(LinkStore().Add(std::make_unique<TAccZone>()));
    FRow->AccZoneId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TAZ_ProdDecor::AccZoneDescription() const { return FRow->AccZoneId() ? FRow->AccZoneId()->Description() : QString(); }
// Writes only to a zone that is already linked and never touches the state. Set the id first: it
// makes the link and marks the row.
void TAZ_ProdDecor::SetAccZoneDescription(const QString& aValue) {
    if (FRow->AccZoneId()) FRow->AccZoneId()->SetDescription(aValue);
}

// ---------------------------------------------------------------- schedule rows

TSchPProDecor::TSchPProDecor(TSchPPro* aRow, iObserver* aiObserver) : FRow(aRow), FiObserver(aiObserver) { RegisterObserver(FiObserver); }
TSchPProDecor::~TSchPProDecor() { RemoveObserver(FiObserver); }

// The week starts at Sunday as 1, which differs from QDate::dayOfWeek, where Monday is 1 and
// Sunday 7. A Qt day needs converting first: its 7 is 1 here, and its 1 is 2.
QString TSchPProDecor::DayText(qint64 aDayWkId) {
    switch (aDayWkId) {
    case 0: return QStringLiteral("Todos os dias");
    case 1: return QStringLiteral("domingo");
    case 2: return QStringLiteral("segunda");
    case 3: return QStringLiteral("terça");
    case 4: return QStringLiteral("quarta");
    case 5: return QStringLiteral("quinta");
    case 6: return QStringLiteral("sexta");
    case 7: return QStringLiteral("sábado");
    default: return {};
    }
}

qint64 TSchPProDecor::Id() const { return FRow->Id(); }
void TSchPProDecor::SetId(qint64 aValue) { FRow->SetId(aValue); }
int TSchPProDecor::DayWkId() const { return int(FRow->DayWkId()); }
void TSchPProDecor::SetDayWkId(int aValue) {
    // Description is worked out from this number at each read, so the day's text needs no write of
    // its own.
    FRow->SetDayWkId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TSchPProDecor::Description() const { return DayText(FRow->DayWkId()); }
TDateTime TSchPProDecor::ScheduleStart() const { return FRow->ScheduleStart(); }
void TSchPProDecor::SetScheduleStart(TDateTime aValue) {
    // The whole date and time is passed on, and start and end are not compared here. A caller that
    // needs them in order has to check that itself.
    FRow->SetScheduleStart(aValue);
    SetStateObj(TStateObj::Modified);
}
TDateTime TSchPProDecor::ScheduleEnd() const { return FRow->ScheduleEnd(); }
void TSchPProDecor::SetScheduleEnd(TDateTime aValue) {
    FRow->SetScheduleEnd(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TSchPProDecor::DetailForBinding() const {
    // Uses only the time of day; any date part is left out. Each number is padded with zeros to
    // two digits, so 9 h 5 min 0 s becomes "09:05:00".
    auto hms = [](TDateTime aTime) {
        return QStringLiteral("%1:%2:%3")
            .arg(aTime.Hour(), 2, 10, QLatin1Char('0'))
            .arg(aTime.Minute(), 2, 10, QLatin1Char('0'))
            .arg(aTime.Second(), 2, 10, QLatin1Char('0'));
    };
    // The form of arg that takes both texts fills the two places in one pass. A start of 9:00 and
    // an end of 17:30 give "09:00:00 - 17:30:00".
    return QStringLiteral("%1 - %2").arg(hms(FRow->ScheduleStart()), hms(FRow->ScheduleEnd()));
}

// ---------------------------------------------------------------- class kind rows

TProdClaDecor::TProdClaDecor(TProdCla* aRow, iObserver* aiObserver) : FRow(aRow), FiObserver(aiObserver) { RegisterObserver(FiObserver); }
TProdClaDecor::~TProdClaDecor() { RemoveObserver(FiObserver); }
qint64 TProdClaDecor::Id() const { return FRow->Id(); }
void TProdClaDecor::SetId(qint64 aValue) { FRow->SetId(aValue); }
qint64 TProdClaDecor::ClassXId() const { return FRow->ClassXId() ? FRow->ClassXId()->Id() : 0; }
void TProdClaDecor::SetClassXId(qint64 aValue) {
    // Same rule as for the zone rows: the first id makes the link object, later ids are written
    // into it.
    if (!FRow->ClassXId()) FRow->SetClassXId(LinkStore().Add(std::make_unique<TClassX>()));
    FRow->ClassXId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}
QString TProdClaDecor::ClassXDescription() const { return FRow->ClassXId() ? FRow->ClassXId()->Description() : QString(); }
void TProdClaDecor::SetClassXDescription(const QString& aValue) {
    // Without a linked class kind the text is dropped, and in either case the state stays as it
    // was.
    if (FRow->ClassXId()) FRow->ClassXId()->SetDescription(aValue);
}
