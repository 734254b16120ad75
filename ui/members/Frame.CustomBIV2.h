#pragma once
// The invoice holder panel: the member's next invoices in its own name
// ("O próprio") or in another customer's, a member or a company picked in
// a customer search, and the list of the customers billed to the same
// holder. The member editor saves the member.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QPointer>

#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TCustomView;
class TFrameMemberSearch;
class TMember;
class TOverlayPopup;
class TViewModelCustomBIV2;

class TFrameCustomBIV2 : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    using TDesableInvoceHolder = std::function<void(int)>;
    static inline const QString SelfInfo =
        QStringLiteral("<p style=\"color: #8B8B8B;\">As próximas faturas são emitidas <b>com os dados deste cliente</b></p>");
    static inline const QString HolderInfo = QStringLiteral(
        "<p style=\"color: #8B8B8B;\">Este é o <b>Titular da Fatura</b>.<br>As <b>próximas faturas</b> serão emitidas em nome deste "
        "titular.</p>");

    // aAdvancedSearchParent: where the customer search shows (the host's
    // background); none: no search.
    TFrameCustomBIV2(QWidget* aParent, TDesableInvoceHolder aDesableInvoceHolder, iObserver* aObserver,
                     QWidget* aAdvancedSearchParent);
    ~TFrameCustomBIV2() override;

    void RefreshFrame(TMember* aCustom);
    // The payer of the billing tab: an invoice holder that pays shows the
    // holder choice; the member paying itself leaves the holder as it is.
    void ChangeDebitDirectBillId(int aDebitDirectBillId);
    TViewModelCustomBIV2* ViewModel() const { return FVMCustomBIV2; }
    void Update(TStateObj aStateObj) override;

    // The user's actions.
    void btnSearchClick();
    void btnShowDetailClick();
    // A row picked in the customer search.
    void CustomPicked(std::shared_ptr<TCustomView> aRow);

    QRadioButton* rdbHimself = nullptr;
    QRadioButton* rdbOther = nullptr;
    QLineEdit* edCustomIdBI = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnShowDetail = nullptr;
    QLabel* lblInfo = nullptr;
    QWidget* lytHolder = nullptr;
    TOverlayPopup* gplSearch = nullptr;
    TOverlayPopup* gplGroupDetail = nullptr;
    QListWidget* lbCustomGroup = nullptr;
    TFrameMemberSearch* frmCustomSearch = nullptr;

private:
    void ShowState();
    void rdbHimselfChange();
    void rdbOtherChange();
    TViewModelCustomBIV2* FVMCustomBIV2;
    TDesableInvoceHolder FDesableInvoceHolder;
    QButtonGroup* FGroup = nullptr;
    bool FShowing = false;
};
