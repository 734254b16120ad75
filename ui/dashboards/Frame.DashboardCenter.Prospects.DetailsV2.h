#pragma once
// "Leads/Prospects por Estado": the leads behind the leads tab's figures and
// the conversion summaries, on the dashboard list kit: the drawer's nine
// filters, the flat or grouped list with its ticks, the links to the lead and
// to the member it became, and the menu over the ticked leads (status,
// salesman, SMS, e-mail and WhatsApp marketing); "Importar" opens the
// import of prospects.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"
#include "ViewModel.DashboardCenter.ProspectsDetailsV2.h"

class QDateEdit;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class TFrameImportProspect;
class TFrameProspecChangeStatusAndStage;

class TFrameDashboardCenterProspectsDetailsV2 : public TDashboardListFrame {
    Q_OBJECT
public:
    TFrameDashboardCenterProspectsDetailsV2(QWidget* aOwner, TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams,
                                            std::function<void(int)> aFrameShortcutCredits);
    ~TFrameDashboardCenterProspectsDetailsV2() override;

    // Applies the record to the drawer, then loads.
    void RefreshFrame(const TFrameFilterParams& aFrameFilterParams);
    TViewModelDashboardCenterProspectsDetailsV2* ViewModel() const { return FVM; }
    TViewModelDashboardCenterProspectsDetailsV2::TStatusChoice StatusChoice() const;

    // The menu's own entries, as a user clicks them.
    void lbiChangeStatusClick();
    void lbiChangeSaleManClick();
    void btnConfirmSaleManClick();
    void btnImportClick();

    QPushButton* btnImport = nullptr;
    QPushButton* lbiChangeStatus = nullptr;
    QPushButton* lbiChangeSaleMan = nullptr;
    QDateEdit* dteBegin = nullptr;
    QDateEdit* dteEnd = nullptr;
    QRadioButton* rbOpen = nullptr;
    QRadioButton* rbWon = nullptr;
    QRadioButton* rbLost = nullptr;
    QFrame* rcSaleManChange = nullptr;
    QPushButton* btnConfirmSaleMan = nullptr;
    QFrame* rcStatusChange = nullptr;
    QFrame* rcImport = nullptr;
    TFrameProspecChangeStatusAndStage* ffrmProspecChangeStatusAndStage = nullptr;
    TFrameImportProspect* ffrmImportProspect = nullptr;

protected:
    TDashboardListViewModel::TQuery Query() override;
    void BeforeLoad() override;
    void Picked(const QString& aBinding) override;
    bool BindPicked(const QString& aBinding, TSearchedObject& aObject) override;
    std::optional<TGridGroupOptions> GroupingOfLoad() const override;
    void LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) override;

public:
    // A ticked lead as a recipient: converted leads too, by their mobile (SMS, WhatsApp) or e-mail.
    std::optional<TSendRecipient> RecipientOf(const TDBObject& aRow, int aMailingType) const override;

private:
    void ApplyParams(const TFrameFilterParams& p);
    void ShowStatusChoice(TViewModelDashboardCenterProspectsDetailsV2::TStatusChoice aChoice);
    void ShowDateField();
    void Busy(bool aBusy);

    TViewModelDashboardCenterProspectsDetailsV2* FVM;
    TFrameFilterParams FParams;
    bool FApplyParams = true;
    QVBoxLayout* FStatusRows = nullptr;
    QVBoxLayout* FImportRows = nullptr;
};
