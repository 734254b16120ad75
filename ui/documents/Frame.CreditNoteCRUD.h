#pragma once
// "NOTA DE CRÉDITO": a panel of the document detail. The user picks the
// lines that go back, types the reason and says how the money goes back (a
// mechanism, or kept as credit); the server issues the note, which is then
// printed, e-mailed or left. The host is told through the close callback:
// true when a credit note was issued and the document shown should be read
// again, false when the panel just closes.

#include "Frame.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDataGrid;
class TFramePrintDocumen;
class TFrameReportPreview;
class TInvoiceView;
class TPrintedFile;
class TPrinterFilter;
class TSettlementPrinter;
class TViewModelCrediteNoteCRUD;

class TFrameCreditNoteCRUD : public TfrFrame {
    Q_OBJECT
public:
    using TClose = std::function<void(bool aIssued)>;

    TFrameCreditNoteCRUD(QWidget* aOwner, TClose aClose);
    ~TFrameCreditNoteCRUD() override;

    // A new request from the invoice (read now; the view stays the caller's).
    void RefreshFrame(const TInvoiceView* aInvoiceView);
    TViewModelCrediteNoteCRUD* ViewModel() const { return FViewModel; }
    QFrame* PrintPreviewPanel() const { return gplPrintPreview; }
    bool KeepAsCredit() const;

private:
    void ConvertToCredit(bool aPrint, std::optional<TPrinterFilter> aFilter);
    void SendEmailClick();
    void RefreshTotal();
    void ShowPreview(std::shared_ptr<TPrintedFile> aFile);
    void SetButtonsEnabled(bool aEnabled);

    TClose FClose;
    TViewModelCrediteNoteCRUD* FViewModel;
    TSettlementPrinter* FPrinter;
    bool FPrintAfterIssue = false;
    bool FEmailAfterIssue = false;
    bool FFirstCopy = false;
    std::unique_ptr<TPrinterFilter> FFilter;

    QPushButton* btnClose;
    TDataGrid* grdData;
    QPushButton* btnMarkAll;
    QLineEdit* edtReason;
    QPushButton* btnPayMechId;
    QListWidget* lbPayMech;
    QCheckBox* chkNoPayMech;
    QPushButton* btnChangePayTermInfo;
    QLabel* lblHint;
    QLabel* lblTotalTitle;
    QLabel* lblTotal;
    QPushButton* btnConfirm;
    QPushButton* btnShortcut;
    QFrame* pppOtherOptionsMenu;
    QPushButton* lbiConfirmAndSendEmail;
    QPushButton* lbiConfirmWithoutPrint;
    QPushButton* lbiConfirmAdvanced;
    QFrame* gplPrintOptions;
    TFramePrintDocumen* frmPrintDocumen;
    QFrame* gplPrintPreview;
    TFrameReportPreview* frmReportPreview;
    bool FAllMarked = true;
};
