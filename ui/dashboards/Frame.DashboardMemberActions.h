#pragma once
// What the lists whose ticks act on members share in their frames (members
// by status, the quota detail): the entries and side menus of the actions
// menu, the wait of a batch, the plan wizard's layer, the end of a batch
// told to the user, and the ticked rows' recipients.

#include "Dashboard.MemberBatches.h"
#include "Frame.DashboardList.h"

class TFramePerProdWizardSearchV2;

class TDashboardMemberActionsFrame : public TDashboardListFrame {
    Q_OBJECT
public:
    using TDashboardListFrame::TDashboardListFrame;
    ~TDashboardMemberActionsFrame() override;

    // The plan wizard's layer, and the wizard while it is open.
    QFrame* rcWizard = nullptr;
    TFramePerProdWizardSearchV2* Wizard() const { return FWizard; }

    // An entry of the actions menu or of a side menu (aColor: its text's).
    static QPushButton* ActionMenuItem(const QString& aText, QWidget* aParent, const char* aName, const QString& aColor = QString());

protected:
    // The list locked with the busy cursor while a batch runs.
    void Busy(bool aBusy);
    // A side menu at the left of the entry that opens it.
    void PlaceMenu(QFrame* aMenu, QWidget* aBeside);
    // The wizard's layer (hidden), made where the frame makes its layers.
    void MakeWizardLayer();
    // The wizard of an earlier opening gone.
    void DropPlanWizard();
    // The wizard afresh over the list, to add plans: aChosen with the plans
    // of the members' plans picked (closing it hides the layer).
    void OpenPlanWizard(const char* aName, std::function<void(const QList<MemberBatches::TNewPlan>&)> aChosen);
    // The wizard's plans to the view model: the layer closed and the wait
    // shown while they run, a plan refused told at once (the others go on),
    // aDone after the last.
    template <class TViewModel>
    void AddChosenPlans(TViewModel& aViewModel, const QList<MemberBatches::TNewPlan>& aPlans, MemberBatches::TAnswer aDone) {
        rcWizard->hide();
        Busy(true);
        aViewModel.AddNewEntPro(
            aPlans,
            [this](bool aSuccess, const QString& aMessage) {
                if (!aSuccess && !aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
            },
            std::move(aDone), ErrorTold());
    }
    // The end of a batch: its message in "Informação", a reload after a success.
    MemberBatches::TAnswer ToldThenReload();
    // A batch's exception: the wait ended, its text as an error.
    MemberBatches::TFailed ErrorTold();
    // The recipients of rows, in their order (rows without a member left out).
    template <class TRow>
    QList<TSendRecipient> RecipientsOfRows(const QList<const TRow*>& aRows, int aMailingType) const {
        QList<TSendRecipient> out;
        for (const TRow* r : aRows)
            if (auto s = RecipientOf(*r, aMailingType)) out << *s;
        return out;
    }

private:
    TFramePerProdWizardSearchV2* FWizard = nullptr;
};
