/*
 * Wraps one agreement record so that a list or form can bind to it. Reads go straight to the
 * record and to the plan it points at, with an empty or zero value when there is no plan. The
 * setters for description, dates and product id write through and then mark the wrapper as
 * modified, which is how a change becomes known.
 */
#include "Ent_ProDecor.h"

#include "DB.Schema.h"

namespace {
QString EntProDate(TDateTime aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }
}  // namespace

TEnt_ProDecor::TEnt_ProDecor(TEnt_Pro* aEnt_Pro, iObserver* aiObserver) : FEnt_Pro(aEnt_Pro), FiObserver(aiObserver) {
    RegisterObserver(FiObserver);
}

TEnt_ProDecor::~TEnt_ProDecor() { RemoveObserver(FiObserver); }

qint64 TEnt_ProDecor::Id() const { return FEnt_Pro->Id(); }
void TEnt_ProDecor::SetId(qint64 aValue) { FEnt_Pro->SetId(aValue); }

QString TEnt_ProDecor::Description() const {
    const TPerProd* plan = FEnt_Pro->PerProdId();
    return plan ? plan->Description() : QString();
}

// Without a plan there is nowhere to keep the text, so the value is dropped and the state stays as
// it was.
void TEnt_ProDecor::SetDescription(const QString& aValue) {
    TPerProd* plan = FEnt_Pro->PerProdId();
    if (!plan) return;
    plan->SetDescription(aValue);
    SetStateObj(TStateObj::Modified);
}

// Cancellation is tested first, then Id 0, which shows "..." for the end whatever end date is set.
// Record 12 starting on 1 February with no end gives "[12]   01-02-2024 | ...".
QString TEnt_ProDecor::DetailForBinding() const {
    const TEnt_Pro& r = *FEnt_Pro;
    const QString start = EntProDate(r.StartOfAgreement());
    // A missing end date and a zero one both count as open-ended.
    const QString end = r.EndOfAgreement().HasValue() && !r.EndOfAgreement().Value().IsZero() ? EntProDate(r.EndOfAgreement().Value())
                                                                                              : QStringLiteral("...");
    if (Canceled()) {
        const QString cancelled = r.CanceledIn().HasValue() ? EntProDate(r.CanceledIn().Value()) : QString();
        return QStringLiteral("[%1]   %2 | %3 (Cancelado a %4)").arg(r.Id()).arg(start, end, cancelled);
    }
    if (r.Id() == 0) return QStringLiteral("%1 | %2").arg(start, QStringLiteral("..."));
    return QStringLiteral("[%1]   %2 | %3").arg(r.Id()).arg(start, end);
}

TDateTime TEnt_ProDecor::StartOfAgreement() const { return FEnt_Pro->StartOfAgreement(); }

void TEnt_ProDecor::SetStartOfAgreement(TDateTime aValue) {
    FEnt_Pro->SetStartOfAgreement(aValue);
    SetStateObj(TStateObj::Modified);
}

TDateTime TEnt_ProDecor::EndOfAgreement() const {
    return FEnt_Pro->EndOfAgreement().HasValue() ? FEnt_Pro->EndOfAgreement().Value() : TDateTime();
}

void TEnt_ProDecor::SetEndOfAgreement(TDateTime aValue) {
    FEnt_Pro->SetEndOfAgreement(aValue);
    SetStateObj(TStateObj::Modified);
}

qint64 TEnt_ProDecor::ProductId() const {
    const TPerProd* plan = FEnt_Pro->PerProdId();
    return plan ? plan->Id() : 0;
}

void TEnt_ProDecor::SetProductId(qint64 aValue) {
    TPerProd* plan = FEnt_Pro->PerProdId();
    if (!plan) {
        // The collector takes ownership of the new plan and the record gets only the raw pointer,
        // so the plan must not be deleted through the record.
        plan = GarbageCollector().Add(std::make_unique<TPerProd>());
        FEnt_Pro->SetPerProdId(plan);
    }
    plan->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

void TEnt_ProDecor::SetPerProd(TPerProd* aValue) { FEnt_Pro->SetProductId(aValue); }

// The stored value is a nullable number: null and 0 both mean not cancelled.
bool TEnt_ProDecor::Canceled() const { return FEnt_Pro->Canceled().HasValue() && FEnt_Pro->Canceled().Value() != 0; }
