/*
 * Shows a customer and, when it is a member, the holder record that member points to, as bindable
 * properties. The holder getters look the record up on the member at each call and create nothing;
 * the holder setters go through Holder, which makes a missing record, then write into it and set
 * the state to Modified. For a customer that is not a member those setters do nothing.
 */
#include "CustomBIDecor.h"

#include "DB.Schema.h"
#include "Members.Records.h"

TCustomBIDecor::TCustomBIDecor(TCustom* aCustom, iObserver* aiObserver, TGarbageCollector* aRecords)
    : FCustom(aCustom), FiObserver(aiObserver), FRecords(aRecords ? *aRecords : GarbageCollector()) {
    // The pointer as it is now; the property setters do not renew it, only SetCustomBi does.
    if (const auto* m = dynamic_cast<const TMember*>(FCustom)) FCustomIdBi = m->CustomIdBi();
    RegisterObserver(FiObserver);
}

TCustomBIDecor::~TCustomBIDecor() { RemoveObserver(FiObserver); }

TCustom* TCustomBIDecor::Holder() {
    auto* m = dynamic_cast<TMember*>(FCustom);
    return m ? EnsureRecord(m->CustomIdBi(), [m](TCustom* r) { m->SetCustomIdBi(r); }, FRecords) : nullptr;
}

int TCustomBIDecor::CustomIdBI() const {
    const auto* m = dynamic_cast<const TMember*>(FCustom);
    return m && m->CustomIdBi() ? int(m->CustomIdBi()->Id()) : 0;
}
void TCustomBIDecor::SetCustomIdBI(int aValue) {
    if (TCustom* h = Holder()) {
        // Changes the id of the holder record itself; the member keeps pointing to the same
        // record.
        h->SetId(aValue);
        SetStateObj(TStateObj::Modified);
    }
}
QString TCustomBIDecor::CustomIdBICod() const {
    const auto* m = dynamic_cast<const TMember*>(FCustom);
    return m && m->CustomIdBi() ? m->CustomIdBi()->CustomCod() : QString();
}
void TCustomBIDecor::SetCustomIdBICod(const QString& aValue) {
    if (TCustom* h = Holder()) {
        h->SetCustomCod(aValue);
        SetStateObj(TStateObj::Modified);
    }
}
QString TCustomBIDecor::CustomIdBIName() const {
    const auto* m = dynamic_cast<const TMember*>(FCustom);
    return m && m->CustomIdBi() ? m->CustomIdBi()->Name() : QString();
}
void TCustomBIDecor::SetCustomIdBIName(const QString& aValue) {
    if (TCustom* h = Holder()) {
        h->SetName(aValue);
        SetStateObj(TStateObj::Modified);
    }
}
QString TCustomBIDecor::CustomIdBIForBinding() const {
    const auto* m = dynamic_cast<const TMember*>(FCustom);
    if (!m) return QString();
    if (!m->CustomIdBi()) return QStringLiteral("O próprio");
    // One arg call fills both places, so a "%2" inside the code stays plain text.
    return QStringLiteral("%1 %2").arg(m->CustomIdBi()->CustomCod(), m->CustomIdBi()->Name());
}
QString TCustomBIDecor::CustomForBinding() const { return QStringLiteral("%1 %2").arg(FCustom->CustomCod(), FCustom->Name()); }
int TCustomBIDecor::CustomIdBiType() const {
    const auto* m = dynamic_cast<const TMember*>(FCustom);
    return m && m->CustomIdBi() ? 1 : 0;
}
