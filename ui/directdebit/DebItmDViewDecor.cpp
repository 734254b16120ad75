#include "DebItmDViewDecor.h"

#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "SysMisc.h"

QString DebitFold(const QString& aText) {
    int i = 0;
    while (i < aText.size() && aText.at(i).unicode() < 33) ++i;
    return TSysMisc::RemoveAccent(aText.mid(i)).toLower();
}

const TDebItmDViewDecor::TFolded& TDebItmDViewDecor::Folded() const {
    if (!FFolded)
        FFolded = std::make_unique<TFolded>(
            TFolded{DebitFold(MemberName()), DebitFold(MemberCode()), DebitFold(ProductName()), DebitFold(CustomBiName())});
    return *FFolded;
}
const QString& TDebItmDViewDecor::FoldedMemberName() const { return Folded().MemberName; }
const QString& TDebItmDViewDecor::FoldedMemberCode() const { return Folded().MemberCode; }
const QString& TDebItmDViewDecor::FoldedProductName() const { return Folded().ProductName; }
const QString& TDebItmDViewDecor::FoldedCustomBiName() const { return Folded().CustomBiName; }

TDebItmDViewDecor::TDebItmDViewDecor(TDebItmDView* aView, iObserver* aObserver) : FView(aView), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TDebItmDViewDecor::~TDebItmDViewDecor() { RemoveObserver(FObserver); }

int TDebItmDViewDecor::Id() const { return FView->Id(); }
void TDebItmDViewDecor::SetId(int aValue) { FView->SetId(aValue); }
void TDebItmDViewDecor::SetIsSelected(bool aValue) {
    FIsSelected = aValue;
    SetStateObj(TStateObj::Modified);
}
double TDebItmDViewDecor::PerPayAmount() const { return FView->PerPayAmount(); }
void TDebItmDViewDecor::SetPerPayAmount(double aValue) { FView->SetPerPayAmount(aValue); }
QString TDebItmDViewDecor::ProductName() const { return FView->ProductName(); }
QString TDebItmDViewDecor::ProdGrpDesc() const { return FView->ProdGrpDesc(); }
int TDebItmDViewDecor::ProdGrpId() const { return FView->ProdGrpId(); }
QString TDebItmDViewDecor::MemberName() const { return FView->MemberName(); }
QString TDebItmDViewDecor::MemberCode() const { return FView->MemberCode(); }
int TDebItmDViewDecor::MemberId() const { return FView->MemberId(); }
QString TDebItmDViewDecor::CustomBiName() const { return FView->CustomBiName().ValueOrDefault(); }
QString TDebItmDViewDecor::CustomBiCode() const { return FView->CustomBiCode().ValueOrDefault(); }
int TDebItmDViewDecor::ClubId() const { return FView->ClubId(); }
QString TDebItmDViewDecor::ClubName() const { return FView->ClubName(); }
int TDebItmDViewDecor::DebItmDStatusId() const { return FView->DebItmDStatusId(); }
void TDebItmDViewDecor::SetDebItmDStatusId(int aValue) { FView->SetDebItmDStatusId(aValue); }
QString TDebItmDViewDecor::DebItmDStatus() const { return TEnumTranslator::Translate(static_cast<TDebItmDStatus>(FView->DebItmDStatusId())); }
QDateTime TDebItmDViewDecor::PerPayBeginDate() const { return FView->PerPayBeginDate().ToQDateTime(); }
double TDebItmDViewDecor::Debit() const { return FView->Debit(); }
void TDebItmDViewDecor::SetDebit(double aValue) { FView->SetDebit(aValue); }
QString TDebItmDViewDecor::UnlockedPerPay() const {
    return FView->DebItmDPayId() == 1 ? QStringLiteral("Desbloqueado por utilizador") : QString();
}
QString TDebItmDViewDecor::UnlockedPerPaySimple() const { return FView->DebItmDPayId() == 1 ? QStringLiteral("Sim") : QString(); }
QString TDebItmDViewDecor::TagNames() const { return FView->TagNames().ValueOrDefault(); }
QString TDebItmDViewDecor::ProdGTDesc() const { return FView->ProdGTDesc(); }
int TDebItmDViewDecor::ProdGTId() const { return FView->ProdGTId(); }
QString TDebItmDViewDecor::ReturnCode() const { return FView->ReturnCode().ValueOrDefault(); }
QString TDebItmDViewDecor::ReturnCodeDescription() const { return FView->ReturnCodeDescription().ValueOrDefault(); }
QString TDebItmDViewDecor::DocumentNo() const { return FView->DocumentNo().ValueOrDefault(); }
QString TDebItmDViewDecor::DocumentNoCN() const { return FView->DocumentNoCN().ValueOrDefault(); }
QString TDebItmDViewDecor::CellPhone() const { return FView->CellPhone().ValueOrDefault(); }
QString TDebItmDViewDecor::Email() const { return FView->Email().ValueOrDefault(); }
bool TDebItmDViewDecor::MarketingPromotionsAuth() const { return FView->MarketingPromotionsAuth().ValueOrDefault() != 0; }
