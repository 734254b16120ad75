#pragma once
// "Clientes por Estado": the members behind a figure of the clients tab, on
// the dashboard list kit: the drawer (club, staff, the reason of the
// figure's kind, "Cancelado desde:", grouping, visible columns, tags), the
// flat or grouped list with its totals, the ticks and the actions menu over
// the ticked members (staff, sending, NPS survey, plan, tags, cancellation).

#include "Frame.DashboardMemberActions.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardCenter.Clients.MemberStatusDetails.h"

class QDateEdit;
class QLabel;
class QRadioButton;
class TFrameTagNames;

class TFrameDashboardCenterClientsMemberStatusDetails : public TDashboardMemberActionsFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterClientsMemberStatusDetails(QWidget* aOwner, TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams,
                                                    std::function<void(int)> aFrameShortcutCredits);
    ~TFrameDashboardCenterClientsMemberStatusDetails() override;

    TViewModelDashboardCenterClientsMemberStatusDetails* ViewModel() const { return FVM; }
    // The record as the loads read it (later loads write the staff choice back).
    const TFrameFilterParams& FilterParams() const { return FParams; }

    // The drawer's own rows.
    QLabel* lblReason = nullptr;
    QWidget* lytStartDate = nullptr;
    QLabel* lblStartDate = nullptr;
    QDateEdit* dteStartDate = nullptr;
    TFrameTagNames* frmTagNames = nullptr;
    // The entries of the actions menu besides the kit's four send entries.
    QPushButton* lbiChangeTrainer = nullptr;
    QPushButton* lbiChangeNutrio = nullptr;
    QPushButton* lbiChangeSaleman = nullptr;
    QPushButton* lbiSendNPS = nullptr;
    QPushButton* lbiPerProd = nullptr;
    QPushButton* lbiTags = nullptr;
    QPushButton* lbiCancelMember = nullptr;
    QFrame* pppTags = nullptr;
    QPushButton* lbiAdd = nullptr;
    QPushButton* lbiRemove = nullptr;
    // The dialogs.
    QFrame* rcStaffChange = nullptr;
    QLabel* lblStaffQuestion = nullptr;
    QLabel* lblStaffWarning = nullptr;
    QPushButton* btnStaffChangeConfirm = nullptr;
    QFrame* rcTag = nullptr;
    QLabel* lblTagQuestion = nullptr;
    QLabel* lblTagWarning = nullptr;
    QLabel* lblTagColor = nullptr;
    QPushButton* btnChangeTagConfirm = nullptr;
    QFrame* rcChangeStatus = nullptr;
    QDateEdit* dteCancellation = nullptr;
    QRadioButton* rbOption1 = nullptr;
    QRadioButton* rbOption2 = nullptr;
    QPushButton* btnConfirmChangeStatus = nullptr;
    QPushButton* btnCancelChangeStatus = nullptr;

    // What the entries and confirmations do, as their clicks call them.
    void OpenStaffDialog(int aEntityTypeId);
    void btnStaffChangeConfirmClick();
    void lbiSendNPSClick();
    void lbiPerProdClick();
    void SelectPerProd(const QList<TViewModelDashboardCenterClientsMemberStatusDetails::TNewPlan>& aPlans);
    void OpenTagDialog(bool aAdd);
    void btnChangeTagConfirmClick();
    void lbiCancelMemberClick();
    void btnConfirmChangeStatusClick();
    int StaffEntityType() const { return FStaffEntityType; }
    QString TagMode() const { return FTagMode; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;
    QList<TSendRecipient> RecipientsOf(int aMailingType) const override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void SeedPickers();
    void ShowReasonRow();
    void HideMenus();
    // A permission's refusal in "Informação" (the menu closed first): false when refused.
    bool Allowed(quint16 aPermission);

    TViewModelDashboardCenterClientsMemberStatusDetails* FVM;
    TFrameFilterParams FParams;
    bool FFirstLoad = true;
    int FStaffEntityType = 0;
    QString FTagMode;
    QList<TFrameSearchWithButtonAndPopup*> FReasonPickers;
    QList<TFrameSearchWithButtonAndPopup*> FStaffPickers;
};
