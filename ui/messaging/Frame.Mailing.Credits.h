#pragma once
// The SMS credits screen: the club's balance, the price list with the
// purchase steps and the two-step order by bank transfer; and, when the
// e-mail-marketing integration is on, how that integration works.

#include "Frame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDataGrid;
class TOverlayPopup;
class TViewModelSendMailing;

class TFrameMailingCredits : public TfrFrame {
    Q_OBJECT
public:
    // aMailingTypeId: 1 opens the SMS tab, 6 the e-mail-marketing tab.
    TFrameMailingCredits(QWidget* aOwner, int aMailingTypeId);
    ~TFrameMailingCredits() override;

    TViewModelSendMailing* ViewModel() const { return FViewModel; }
    QString ValueWithTax() const { return FValueWithTax; }
    QString OrderCode() const { return FOrderCode; }

private:
    QWidget* BuildSmsTab();
    QWidget* BuildMarketingTab();
    void BuildOverlay();
    void OnPrices(const QString& aError);
    void TierChosen(int aRow);
    void Buy();
    void Confirm();
    void CloseOverlay();

    TViewModelSendMailing* FViewModel;
    QString FValueWithTax;
    QString FOrderCode;

    QTabWidget* tcMenu = nullptr;
    QLabel* lblBalance = nullptr;
    TDataGrid* grdDataSMS = nullptr;
    QLabel* lblSteps = nullptr;
    QLabel* lblValue = nullptr;
    QPushButton* btnBuy = nullptr;
    TOverlayPopup* lytBuyCreditsSMS = nullptr;
    QStackedWidget* FSteps = nullptr;
    QLineEdit* edtClub = nullptr;
    QLineEdit* edtOrderBy = nullptr;
    QLineEdit* edtEmail = nullptr;
    QLineEdit* edtSummary = nullptr;
    QPlainTextEdit* memNotes = nullptr;
    QLabel* lblPayValue = nullptr;
    QLabel* lblOrderCode = nullptr;
};
