#include "TeNotifDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

TTeNotifDecor::TTeNotifDecor(TTeNotif* aTeNotif, iObserver* aObserver) : FTeNotif(aTeNotif), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TTeNotifDecor::~TTeNotifDecor() { RemoveObserver(FObserver); }

QString TTeNotifDecor::Title() const { return FTeNotif->Title(); }

void TTeNotifDecor::SetTitle(const QString& aValue) {
    FTeNotif->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TTeNotifDecor::NotifyMessage() const { return FTeNotif->NotifyMessage(); }

void TTeNotifDecor::SetNotifyMessage(const QString& aValue) {
    FTeNotif->SetNotifyMessage(aValue);
    SetStateObj(TStateObj::Modified);
}

int TTeNotifDecor::TypeStaffId() const { return FTeNotif->TypeStaffId(); }

void TTeNotifDecor::SetTypeStaffId(int aValue) {
    FTeNotif->SetTypeStaffId(aValue);
    SetStateObj(TStateObj::Modified);
}

int TTeNotifDecor::Enabled() const { return FTeNotif->Enabled(); }

void TTeNotifDecor::SetEnabled(int aValue) {
    FTeNotif->SetEnabled(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TTeNotifDecor::TypeStaffIdDescription() const {
    return TEnumTranslator::Translate(static_cast<TTypeStaff>(FTeNotif->TypeStaffId()), true);
}
