#pragma once
// "Detalhes de Quotas": the quota list behind the quotas tab's figures, on
// the dashboard list kit: the drawer's filters, the grouped or flat list,
// the actions menu over the ticked quotas with its sub-menus and the layers
// of each action (reason, confirmation, discount, payment link, plan wizard,
// cancel plan, tag).

#include "Frame.DashboardMemberActions.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardCenter.PerPayDetail.h"

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TFrameTagNames;

class TFrameDashboardCenterPerPayDetail : public TDashboardMemberActionsFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterPerPayDetail(QWidget* aOwner, TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams,
                                      std::function<void(int)> aFrameShortcutCredits);
    ~TFrameDashboardCenterPerPayDetail() override;

    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelDashboardCenterPerpayDetail* ViewModel() const { return FVM; }

    // The entries of the actions menu (after the kit's four send entries).
    QPushButton* lbiMBPay = nullptr;
    QPushButton* lbiAuthorization = nullptr;
    QPushButton* lbiStandby = nullptr;
    QPushButton* lbiDiscount = nullptr;
    QPushButton* lbiPlans = nullptr;
    QPushButton* lbiTags = nullptr;
    QPushButton* lbiRemove = nullptr;
    // "Adicionar" / "Remover", and "Via SMS" / "Via email".
    QFrame* pppSubMenu = nullptr;
    QPushButton* lbiAdd = nullptr;
    QPushButton* lbiRemoveSub = nullptr;
    QFrame* pppMBPayMenu = nullptr;
    QPushButton* lbiSMSMouseMBPay = nullptr;
    QPushButton* lbiEmailMouseMBPay = nullptr;
    // The layers.
    QFrame* rcChangeStatus = nullptr;
    QLabel* lblChangeStatusTitle = nullptr;
    QLineEdit* edtReason = nullptr;
    QPushButton* btnConfirmChangeStatus = nullptr;
    QFrame* rcConfirm = nullptr;
    QLabel* lblConfirmTitle = nullptr;
    QLabel* lblConfirmText = nullptr;
    QPushButton* btnConfirmYes = nullptr;
    QPushButton* btnConfirmNo = nullptr;
    QFrame* rcDiscount = nullptr;
    QDoubleSpinBox* edtDiscount = nullptr;
    QPushButton* btnApplyDiscount = nullptr;
    QFrame* rcPayLink = nullptr;
    QLabel* lblPayLinkText = nullptr;
    QPushButton* btnPayLinkSend = nullptr;
    QPushButton* btnPayLinkBack = nullptr;
    QFrame* rcCancelEntPro = nullptr;
    QRadioButton* rbEntProPendingFrom = nullptr;
    QRadioButton* rbEntProPendingAll = nullptr;
    QDateEdit* dteEntProPendingFrom = nullptr;
    QPushButton* btnConfirmCancelEntPro = nullptr;
    QPushButton* btnCancelCancelEntPro = nullptr;
    QFrame* rcTag = nullptr;
    QLabel* lblTagQuestion = nullptr;
    QLabel* lblTagWarning = nullptr;
    QPushButton* btnChangeTagConfirm = nullptr;
    // The drawer's own controls.
    QDateEdit* dteBegin = nullptr;
    QDateEdit* dteEnd = nullptr;
    QCheckBox* chkCheckDocDate = nullptr;
    QDateEdit* dteBeginDoc = nullptr;
    QDateEdit* dteEndDoc = nullptr;
    QWidget* lytDocDate = nullptr;
    QCheckBox* chkEndOfAgreement = nullptr;
    TFrameTagNames* frmTagNames = nullptr;

    // What the actions do, as the menu's clicks call them.
    void OpenSubMenu(TViewModelDashboardCenterPerpayDetail::TEntry aEntry);
    void lbiAddMouseClick();
    void lbiRemoveMouseClick();
    void btnConfirmChangeStatusClick();
    void btnApplyDiscountClick();
    void PayLinkClick(TCommunicationChannels aChannel);
    void lbiPlansClick();
    // The wizard's choice: one call a plan.
    void SelectPerProd(const QList<TViewModelDashboardCenterPerpayDetail::TNewPlan>& aPlans);
    void lbiRemoveClick();
    void btnConfirmCancelEntProClick();
    void btnChangeTagConfirmClick();
    // The entry that opened the sub-menu.
    TViewModelDashboardCenterPerpayDetail::TEntry SubMenuEntry() const { return FSubMenuEntry; }
    int ConfirmMode() const { return FConfirmMode; }
    int ChangeStatusMode() const { return FChangeStatusMode; }
    QString TagMode() const { return FTagMode; }

protected:
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void AfterLoad() override;
    void Picked(const QString& aBinding) override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;
    QString LoadRefusal() const override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;
    QList<TSendRecipient> RecipientsOf(int aMailingType) const override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void ApplyParams(const TFrameFilterParams& aParams);
    void OpenTagDialog(const TViewModelDashboardCenterPerpayDetail::TAction& aAction);
    void ShowDocDate(bool aEnabled);
    void ShowEndOfAgreement(bool aEnabled);
    void ChangeStatus(const QString& aRemark, int aPPState);
    void ApplyOrRemoveDiscount(bool aRemove);
    void SendPayLink(TCommunicationChannels aChannel);
    void HideMenus();

    TViewModelDashboardCenterPerpayDetail* FVM;
    TFrameFilterParams FParams;
    bool FApplyParams = true;
    TViewModelDashboardCenterPerpayDetail::TEntry FSubMenuEntry = TViewModelDashboardCenterPerpayDetail::TEntry::Authorization;
    int FConfirmMode = -1;
    int FChangeStatusMode = -1;
    int FPayLinkChannel = 0;
    QString FTagMode;
};
