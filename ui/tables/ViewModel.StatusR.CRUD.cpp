#include "ViewModel.StatusR.CRUD.h"

TViewModelStatusRCRUD::TViewModelStatusRCRUD(QObject* aParent)
    : TViewModelReferenceOf(aParent, QStringLiteral("O motivo já não existe."), RecordJobs::GetById<TStatusR, TDBClientStatusR>(), SendRecord()) {}

void TViewModelStatusRCRUD::NewRecord() { NewStatusR(FKind); }

void TViewModelStatusRCRUD::NewStatusR(int aMemberStatusReasonId) {
    FKind = aMemberStatusReasonId;
    TStatusR blank;
    blank.SetMemberStatusReasonId(aMemberStatusReasonId);
    blank.SetEnabled(1);
    blank.SetOnline(aMemberStatusReasonId == 0 ? 1 : 0);
    Show(CopyRecord(&blank));
}

void TViewModelStatusRCRUD::SetTitle(const QString& aValue) {
    if (!StatusR()) return;
    StatusR()->SetTitle(aValue);
    Update(TStateObj::Modified);
}

void TViewModelStatusRCRUD::SetEnabled(bool aChecked) {
    if (!StatusR()) return;
    StatusR()->SetEnabled(aChecked ? 1 : 0);
    Update(TStateObj::Modified);
}

void TViewModelStatusRCRUD::SetOnline(bool aChecked) {
    if (!StatusR()) return;
    StatusR()->SetOnline(aChecked ? 1 : 0);
    Update(TStateObj::Modified);
}

bool TViewModelStatusRCRUD::ShowsOnline(int aMemberStatusReasonId, bool aEnableMBPay) {
    return aMemberStatusReasonId == 0 && aEnableMBPay;
}
