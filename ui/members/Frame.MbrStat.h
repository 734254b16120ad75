#pragma once
// The enrolment panel of a new member: the enrolment date (today to start
// with) and the lead source ("Fonte de angariação") picked from the enabled
// lead sources. The member editor reads both when it subscribes the member.

#include "Frame.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

class QDateEdit;
class TDBObject;
class TEnumForBinding;
class TLookupButton;
class TViewModelMbrStat;

class TFrameMbrStat : public TfrFrame, public iSearchObject, public iMemberFirstRegistration {
    Q_OBJECT
public:
    explicit TFrameMbrStat(QWidget* aParent = nullptr);
    ~TFrameMbrStat() override;

    // Colours and today's date (hosts call it again when they start over).
    void InitFrame();
    int GetStatusRId() const override;
    // iMemberFirstRegistration: the date picked and a reason copied in.
    TDateTime SubscriptionDate() const override;
    void SetStatusRId(int aId, const QString& aTitle) override;
    void SetStatusRId(const TDBObject* aReason);
    void SetStatusRId(const TEnumForBinding* aReason);
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    QDateEdit* deDate() const { return FDate; }
    TLookupButton* ffrmSmallSearchStatusR() const { return FPicker; }
    TViewModelMbrStat* ViewModel() const { return FVMMbrStat; }

private:
    TViewModelMbrStat* FVMMbrStat = nullptr;
    QDateEdit* FDate = nullptr;
    TLookupButton* FPicker = nullptr;
};
