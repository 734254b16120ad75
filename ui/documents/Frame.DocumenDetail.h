#pragma once
// One fiscal document in full ("Documento "): a sales document (invoice,
// invoice-receipt, credit note) or a receipt, with its header, issuer,
// customer, lines and totals, and one options menu: staff association,
// cancellation, a receipt for it, a credit note for it, print options,
// printing and e-mail. It opens in a tab of its own (a record link) and as
// the documents tab of the entity editors, which create it once without a
// document and call RefreshFrame for each one the user opens.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class TDBObject;
class TDataGrid;
class TFrameCreditNoteCRUD;
class TFrameDocumenCancel;
class TFrameDocumenStaff;
class TFramePaymentV2CRUD;
class TFramePrintDocumen;
class TFrameReportPreview;
class TPrintedFile;
class TPrinterFilter;
class TSettlementPrinter;
class TViewModelDocumenDetail;
enum class TDocumenDetailKind;

struct TDocumenDetailOptions {
    bool ConfigForSale = false;           // inside an entity editor: the back button shows
    bool ConvertToCreditNote = false;     // open the credit note at once
    quint16 DeniedRoleUI = 500;           // staff, cancellation, receipt and credit note
    quint16 DeniedRoleUICanDeleteSalesDocuments = 515;
    quint16 DeniedRoleUICanCreateCreditNotes = 516;
};

class TFrameDocumenDetail : public TfrFrame, public iDestroyFrame, public iReportPreview {
    Q_OBJECT
public:
    TFrameDocumenDetail(QWidget* aOwner, TDBObject* aDocumen, iDestroyFrame* aDestroyFrame, std::function<void()> aBackShortcut,
                        const TDocumenDetailOptions& aOptions);
    ~TFrameDocumenDetail() override;

    // Loads a document (TInvoice, TInvoiceView, TPayment, TPaymentView; the
    // record is read now and stays the caller's); anything else or null shows nothing.
    void RefreshFrame(TDBObject* aDocumen, bool aConvertToCreditNote);
    void SetIsForSupplie(bool aValue);
    bool IsForSupplie() const { return FIsForSupplie; }
    // The entity documents tab's wording for a supplier's screen.
    void SetReceiptCaption(const QString& aCaption);
    TViewModelDocumenDetail* ViewModel() const { return FViewModel; }

    void DestroyFrame(QWidget* aContainer) override;
    void CloseReportPreview() override;
    void HideBrowser() override;
    void UnHideBrowser() override;

signals:
    // A cancellation, receipt or credit note changed documents of the entity.
    void DocumentsChanged();

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void ApplyLoaded();
    void ApplyMenuRules();
    void ShowOverlay(QWidget* aPanel, bool aShow);
    void ToggleMenu();
    void CloseMenu();
    bool Allowed(quint16 aFirst, quint16 aSecond = 0) const;
    void lbiInvItemEntityClick();
    void lbiCancelDocClick();
    void lbiPaymentClick();
    void lbiCreditNoteClick();
    void lbiPrintOptionsClick();
    void lbiPrintClick();
    void lbiSendEmailClick();
    void PrintDocument(std::optional<TPrinterFilter> aFilter);
    void ReportPreview(std::shared_ptr<TPrintedFile> aFile);
    void Broadcast();
    TSettlementPrinter* Printer() const;

    TViewModelDocumenDetail* FViewModel;
    TSettlementPrinter* FInvoicePrinter;
    TSettlementPrinter* FPaymentPrinter;
    iDestroyFrame* FDestroyFrame;
    std::function<void()> FBackShortcut;
    TDocumenDetailOptions FOptions;
    bool FIsForSupplie = false;
    bool FConvertPending = false;

    QWidget* lytHeader;
    QLabel* lblDocumentName;
    QLabel* lblDocumentNo;
    QLabel* lblDocumentDate;
    QLabel* lblStatus;
    QWidget* lytEntities;
    QLabel* lblCompanyBusinessName;
    QLabel* lblCompanyName;
    QLabel* lblEntityName;
    QLabel* lblTaxRegistrationNr;
    QLabel* lblEntityCode;
    QLabel* lblStatusUserName;
    QWidget* lytLines;
    TDataGrid* grdInvoiceItems;
    TDataGrid* grdSettled;
    QWidget* lytFooter;
    QLabel* lblTaxHoldTitle;
    QLabel* lblTaxHold;
    QLabel* lblNetTotal;
    QLabel* lblDiscountTotal;
    QLabel* lblTaxAmount;
    QLabel* lblGrossTotal;
    QPushButton* btnBack;
    QPushButton* btnOptions;
    QFrame* pppOptions;
    QPushButton* lbiInvItemEntity;
    QPushButton* lbiCancelDoc;
    QPushButton* lbiPayment;
    QPushButton* lbiCreditNote;
    QPushButton* lbiPrintOptions;
    QPushButton* lbiPrint;
    QPushButton* lbiSendEmail;
    QFrame* gplCreditNote;
    TFrameCreditNoteCRUD* frmCreditNote;
    QFrame* gplPayment;
    TFramePaymentV2CRUD* frmPayment;
    QFrame* gplPrintOptions;
    TFramePrintDocumen* frmPrintDocumen;
    QFrame* gplPrintPreview;
    TFrameReportPreview* frmReportPreview;
    TFrameDocumenCancel* frmCancel;
    TFrameDocumenStaff* frmStaff;
};
