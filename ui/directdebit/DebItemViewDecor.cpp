#include "DebItemViewDecor.h"

#include "DB.Schema.Views.h"

TDebItemViewDecor::TDebItemViewDecor(TDebItemView* aView, iObserver* aObserver) : FView(aView), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TDebItemViewDecor::~TDebItemViewDecor() { RemoveObserver(FObserver); }

int TDebItemViewDecor::Id() const { return FView->Id(); }
void TDebItemViewDecor::SetId(int aValue) { FView->SetId(aValue); }
int TDebItemViewDecor::CustomId() const { return FView->CustomId(); }
QString TDebItemViewDecor::CustomCod() const { return FView->CustomCod(); }
void TDebItemViewDecor::SetCustomCod(const QString& aValue) { FView->SetCustomCod(aValue); }
QString TDebItemViewDecor::Name() const { return FView->Name(); }
QString TDebItemViewDecor::CellPhone() const { return FView->CellPhone().ValueOrDefault(); }
bool TDebItemViewDecor::MarketingPromotionsAuth() const { return FView->MarketingPromotionsAuth().ValueOrDefault() != 0; }
QString TDebItemViewDecor::Email() const { return FView->Email().ValueOrDefault(); }
QString TDebItemViewDecor::LastCheckIn() const {
    if (FView->LastCheckIn().IsNull()) return QString();
    return FView->LastCheckIn().ValueOrDefault().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy"));
}
double TDebItemViewDecor::InstructedAmount() const { return FView->InstructedAmount(); }
QString TDebItemViewDecor::DebRetReturnCode() const { return FView->ReturnCode().ValueOrDefault(); }
QString TDebItemViewDecor::Penality() const { return FView->Penality() == 1 ? QStringLiteral("Sim") : QString(); }
// The reason's text arrives as UTF-16.
QString TDebItemViewDecor::DebRetDesc() const {
    const QByteArray& bytes = FView->Description();
    if (bytes.size() < 2) return QString();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}
int TDebItemViewDecor::EntityTypeId() const { return FView->EntityTypeId(); }
QString TDebItemViewDecor::DebitDesc() const { return QString::number(FView->Id()); }
