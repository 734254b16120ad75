#pragma once
// One status reason (lead source, cancellation or suspension reason) in its
// editor, bound without a wrapper: a new one of the list's kind (active;
// online for lead sources) or one read again.

#include "DB.Client.StatusR.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

class TViewModelStatusRCRUD : public TViewModelReferenceOf<TStatusR, TDBClientStatusR> {
public:
    explicit TViewModelStatusRCRUD(QObject* aParent = nullptr);
    TStatusR* StatusR() const { return Typed(); }
    // The kind a new reason takes.
    void SetMemberStatusReasonId(int aKind) { FKind = aKind; }
    void NewRecord() override;
    void NewStatusR(int aMemberStatusReasonId);
    void SetStatusR(const TStatusR* aStatusR) { SetRecord(aStatusR); }

    // The boxes are checked for any value but 0; a tick writes 1, clearing 0.
    void SetTitle(const QString& aValue);
    void SetEnabled(bool aChecked);
    void SetOnline(bool aChecked);

    // The online box shows for lead sources when online payments are on.
    static bool ShowsOnline(int aMemberStatusReasonId, bool aEnableMBPay);

private:
    int FKind = 0;
};
