#pragma once
// The bulk-sending panel every sending screen embeds (through
// MakeSendMailingPanel): the send page with the balance, the recipients'
// lines and either the message (templates, placeholders, cost) or the
// marketing list to export into; the recipient page with the selection and
// the consent toggle; the invalid recipients. Its rules and server work are
// its view model's.

#include "Frame.SendMailing.h"
#include "ViewModel.SendMailingV2.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class TDataGrid;
class TOverlayPopup;
class TPlaceholderMenu;

class TFrameSendMailingV2 : public TfrFrame, public iSendMailingPanel {
    Q_OBJECT
public:
    // aAfterSend: after a sending that answered with a message (the host
    // hides the panel); aClose: the close button; aCredits: the balance box,
    // with the mailing type.
    TFrameSendMailingV2(QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose,
                        std::function<void(int)> aCredits, bool aCloseAfterSend = false);
    ~TFrameSendMailingV2() override;

    QWidget* Widget() override { return this; }
    void ConfigFrame(int aMailingType) override;
    void ResetEntityContactList(bool aCheckMarketingPromotionsAuth) override;
    void AddEntityContactToList(const TSendRecipient& aRecipient) override;
    void AddEntityContactsToList(const QList<TSendRecipient>& aRecipients) override;

    TViewModelSendMailingV2* ViewModel() const { return FViewModel; }
    int MailingType() const { return FMailingType; }
    // The address behind "Aceder à Brevo/" (a deployment setting).
    static QString MarketingWebAddress();

    // Pages of the panel.
    enum TPage { pgSend, pgRecipients, pgInvalid };
    int CurrentPage() const;

private:
    void BuildSendPage(QWidget* aPage);
    void BuildRecipientsPage(QWidget* aPage);
    void BuildInvalidPage(QWidget* aPage);
    void BuildPopups();
    void SetBusy(bool aBusy);
    void ShowPage(TPage aPage);
    void WriteRecipientLines();
    void UpdateSendEnabled();
    void ClearCostLabels();
    void MessageChanged();
    void OnLoaded(const TViewModelSendMailingV2::TLoadResult& aResult);
    void OnCost(const TViewModelSendMailingV2::TCostResult& aResult);
    void OnEstimate(const TViewModelSendMailingV2::TCostResult& aResult);
    // The send page's cost line is counted again after a pause in the changes.
    void EstimateLater();
    void OnSent(const TViewModelSendMailingV2::TSendOutcome& aOutcome);
    // Where a send's result shows: the panel while it is in sight, else the
    // nearest frame around it that is (the host that hid the panel).
    TfrFrame* ResultFrame();
    void OnLists(const TViewModelSendMailingV2::TListsResult& aResult);
    void SelectedLinkClicked(const QString& aLink);
    void OpenRecipients();
    void OpenInvalid();
    void SelectFromClipboard();
    void ToggleConsent();
    void WriteCount();
    void OpenCost();
    void Send();
    void OpenListPicker();
    void ChooseList(qint32 aId, const QString& aDescription);
    void OpenNewList();
    void ConfirmNewList();
    void OpenImportTip();
    void TemplateClicked(QListWidgetItem* aItem);

    std::function<void()> FAfterSend;
    std::function<void()> FClose;
    std::function<void(int)> FCredits;
    bool FCloseAfterSend = false;
    bool FFirstOpen = true;
    bool FResetHeaderCheck = false;
    bool FBalanceUnavailable = false;
    // Code 1: a balance the gateway gave as a number; no SMS goes without one.
    bool FBalanceArrived = false;
    std::optional<double> FBalance;
    bool FBusy = false;
    bool FWriting = false;
    int FMailingType = smtSms;
    TViewModelSendMailingV2* FViewModel;

    QLabel* lblTitle = nullptr;
    QToolButton* btnClose = nullptr;
    QStackedWidget* FPages = nullptr;
    // Send page.
    QPushButton* lblBalanceAvailable = nullptr;
    QLabel* lblSelected = nullptr;
    QLabel* lblInvalid = nullptr;
    QStackedWidget* FSendKind = nullptr;
    QListWidget* lstTemplates = nullptr;
    QPlainTextEdit* memMessage = nullptr;
    QPushButton* btnPlaceholders = nullptr;
    QPushButton* btnCost = nullptr;
    QLabel* lblPushMax = nullptr;
    QLabel* lblCostTitle = nullptr;
    QPushButton* btnBrevoList = nullptr;
    QLabel* lblExportInfo = nullptr;
    QLabel* lblSendCost = nullptr;
    QPushButton* btnSend = nullptr;
    QTimer* FEstimateTimer = nullptr;
    // Recipients.
    TDataGrid* grdRecipients = nullptr;
    QCheckBox* swMarketing = nullptr;
    QLabel* lblRecipientsCount = nullptr;
    QPushButton* btnApply = nullptr;
    // Invalid recipients.
    TDataGrid* grdInvalid = nullptr;
    QLabel* lblInvalidCount = nullptr;
    QPushButton* btnBack = nullptr;
    // Popups.
    TPlaceholderMenu* FPlaceholders = nullptr;
    TOverlayPopup* FCostPopup = nullptr;
    QLabel* lblCostChars = nullptr;
    QLabel* lblCostSegments = nullptr;
    QLabel* lblCostTotal = nullptr;
    QLabel* lblCost = nullptr;
    TOverlayPopup* FNewListPopup = nullptr;
    QLineEdit* edtNewList = nullptr;
    QPushButton* btnConfirmNewList = nullptr;
    QMenu* FListMenu = nullptr;
};
