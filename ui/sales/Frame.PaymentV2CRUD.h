#pragma once
// "EMISSÃO DE RECIBOS / LIQUIDAÇÕES": a receipt (a settlement, for a
// supplier) over one or more open invoices of one entity. The opener loads
// it with RefreshFrame each time it shows it and is told through the close
// callback: true when a receipt was issued and the document shown should be
// read again, false when the screen just closes.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TAccMov;
class TDBObject;
class TDataGrid;
class TFramePaymentItem;
class TFramePrintDocumen;
class TFrameReportPreview;
class TPaymentItemView;
class TPrintedFile;
class TPrinterFilter;
class TSettlementPrinter;
class TViewModelPaymentV2CRUD;

class TFramePaymentV2CRUD : public TfrFrame, public iEditSelectedItem, public iRemoveSelectedItem, public iObserver {
    Q_OBJECT
public:
    using TClose = std::function<void(bool aReload)>;

    TFramePaymentV2CRUD(QWidget* aOwner, TClose aClose);
    ~TFramePaymentV2CRUD() override;

    // A new settlement for the entity with the documents given (the list stays the caller's).
    void RefreshFrame(qint32 aEntityId, const QList<TDBObject*>& aDocumentList, bool aIsForSupplie);
    TViewModelPaymentV2CRUD* ViewModel() const { return FViewModel; }
    // The preview's panel: an opener may take it onto itself so that previews cover it.
    QFrame* PrintPreviewPanel() const { return gplPrintPreview; }

    void EditSelectedItem(TDBObject* aObject) override;
    void RemoveSelectedItem(TDBObject* aObject) override;
    void Update(TStateObj aStateObj) override;

private:
    void BuildHeaderAndColumns();
    void BuildPaymentOverlay();
    void AddDocumentLine(TPaymentItemView* aItem);
    void ClearLines();
    void AddMovementLine(TAccMov* aMov);
    void RefreshTotals();
    void FillMechanisms();
    void RecalcPayment();
    void AddMechanism(qint32 aPayMechId);
    void SetOptionsEnabled(bool aEnabled);

    void btnSaveClick();
    void btnDeleteClick();
    void btnConfirmPayClick();
    void btnSendMailClick();
    void Save(bool aPrint, std::optional<TPrinterFilter> aFilter);
    void ShowPreview(std::shared_ptr<TPrintedFile> aFile);
    void ClosePreview();

    TClose FClose;
    TViewModelPaymentV2CRUD* FViewModel;
    TSettlementPrinter* FPrinter;
    bool FPrintAfterSave = false;
    bool FEmailAfterSave = false;
    bool FFirstCopy = false;
    std::unique_ptr<TPrinterFilter> FSaveFilter;

    QLabel* lblTitle;
    QPushButton* btnClose;
    QLabel* lblBalance;
    TDataGrid* grdData;
    QLabel* lblSettDescripAndDocSct;
    QLabel* lblDocumentDate;
    QWidget* gplvsbPayment;
    QVBoxLayout* FPaymentLines;
    QLabel* lblAmountTotalTitle;
    QLabel* lblAmountTotal;
    QPushButton* btnSave;
    QPushButton* btnDelete;

    QFrame* gplConfimation;
    QPushButton* btnClosePayConfirmation;
    QStackedWidget* tbcDocPay;
    QWidget* tbiPayment;
    QWidget* tbiConfirmation;
    QPushButton* btnDebitCard;
    QPushButton* btnMoney;
    QPushButton* btnBankTransfer;
    QPushButton* btnMore;
    QListWidget* lbPayMechOption;
    QWidget* gplvsbDocPayM;
    QVBoxLayout* FMovementLines;
    QLabel* rcInfoData;
    QLabel* lblReceived;
    QLabel* lblChange;
    QLabel* lblTotal;
    QPushButton* btnConfirmPay;
    QPushButton* btnSendMail;
    QPushButton* btnPrint;
    QPushButton* lblAdvancedPrint;
    QPushButton* btnEndWithoutPrint;
    QFrame* gplPrintOptions;
    TFramePrintDocumen* frmPrintDocumen;
    QFrame* gplPrintPreview;
    TFrameReportPreview* frmReportPreview;
};
