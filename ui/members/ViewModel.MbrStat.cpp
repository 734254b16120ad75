/*
 * Holds one id and description pair in a binding object behind a bind source; a database record,
 * an enum entry and a reset all reach it through Set.
 */
#include "ViewModel.MbrStat.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.BindSource.h"
#include "ViewModel.Member.CRUD.h"

TViewModelMbrStat::TViewModelMbrStat(QObject* aParent) : TViewModelBase(aParent) {
    FStatusR = new TStatusRBinding(this);
    FBindSource = new TBindSource(this);
    FBindSource->SetDataObject(FStatusR);
    FBindSource->SetActive(true);
}

TViewModelMbrStat::~TViewModelMbrStat() = default;

int TViewModelMbrStat::GetStatusRId() const { return FStatusR->Id(); }

// The source is inactive while the two fields are written, so the pair changes as one step.
void TViewModelMbrStat::Set(int aId, const QString& aDescription) {
    FBindSource->SetActive(false);
    FStatusR->SetId(aId);
    FStatusR->SetDescription(aDescription);
    FBindSource->SetDataObject(FStatusR);
    FBindSource->SetActive(true);
}

void TViewModelMbrStat::SetStatusR(const TDBObject* aReason) {
    // Null or a record of another type fails the cast and leaves the current pair unchanged.
    if (const auto* r = dynamic_cast<const TStatusR*>(aReason)) Set(int(r->Id()), r->Title());
}

void TViewModelMbrStat::SetStatusR(const TEnumForBinding* aReason) {
    if (aReason) Set(aReason->Id(), aReason->Description());
}

void TViewModelMbrStat::ResetStatusR() { Set(0, QString()); }
