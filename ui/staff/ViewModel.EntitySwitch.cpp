/*
 * Ties a check box to one integer field of a person through a TMapping, which carries the two
 * stored values and the functions that read and write the field. SetEntity binds the record,
 * SetChecked writes it and reports Modified to the observer. The two subclasses differ only in the
 * mapping they pass to the base.
 */
#include "ViewModel.EntitySwitch.h"

#include "DB.Schema.h"

TViewModelEntitySwitch::TViewModelEntitySwitch(TMapping aMapping, QObject* aParent)
    : TViewModelBase(aParent), FMapping(std::move(aMapping)) {}

void TViewModelEntitySwitch::SetEntity(TEntity* aEntity) { FEntity = aEntity; }

// Whatever is not OffValue shows as ticked: under the Disabled mapping 0 and 2 are ticked, 1 is
// not.
bool TViewModelEntitySwitch::Checked() const { return FEntity && CheckedFor(FMapping, FMapping.Read(*FEntity)); }

void TViewModelEntitySwitch::SetChecked(bool aChecked) {
    // Without a record nothing is written and no Modified is sent.
    if (!FEntity) return;
    FMapping.Write(*FEntity, aChecked ? FMapping.OnValue : FMapping.OffValue);
    Update(TStateObj::Modified);
}

void TViewModelEntitySwitch::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

TViewModelEntitySwitch::TMapping TViewModelEntityDisabled::DisabledMapping() {
    TMapping m;
    m.Caption = QStringLiteral("Ativo");
    // Active is "not disabled": the box ticked stores 0.
    m.OnValue = 0;
    m.OffValue = 1;
    m.Read = [](const TEntity& e) { return qint32(e.Disabled()); };
    m.Write = [](TEntity& e, qint32 v) { e.SetDisabled(v); };
    return m;
}

// The mapping function is static, so it can run before the base is constructed.
TViewModelEntityDisabled::TViewModelEntityDisabled(QObject* aParent) : TViewModelEntitySwitch(DisabledMapping(), aParent) {}

TViewModelEntitySwitch::TMapping TViewModelCalendarAvailable::CalendarAvailableMapping() {
    TMapping m;
    m.Caption = QStringLiteral("Mostrar colaborador nas marcações da agenda");
    m.OnValue = 1;
    m.OffValue = 0;
    m.Read = [](const TEntity& e) { return qint32(e.CalendarAvailable()); };
    m.Write = [](TEntity& e, qint32 v) { e.SetCalendarAvailable(v); };
    return m;
}

TViewModelCalendarAvailable::TViewModelCalendarAvailable(QObject* aParent)
    : TViewModelEntitySwitch(CalendarAvailableMapping(), aParent) {}
