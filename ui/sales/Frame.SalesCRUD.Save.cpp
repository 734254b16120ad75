// The sales screen's completion: the payment overlay, the save with or
// without the payment, the printing of the new document and what follows
// (a new sale, or the tab closing when the sale was opened for a customer).

#include "Frame.SalesCRUD.h"

#include "DB.Schema.h"
#include "Frame.AccMov.h"
#include "Frame.HeaderEntity.h"
#include "Frame.InvoiceEntityInfo.h"
#include "Frame.PenProdSale.h"
#include "Frame.ProductSearch.h"
#include "Frame.ReportPreview.h"
#include "Frame.MyDialog.h"
#include "Sys.PrintedFile.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Invoice.CRUD.h"
#include "ViewModel.InvoicePrint.h"
#include "ViewModel.SalesCRUD.h"

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace {

// What a print job produced: the preview files, in order.
struct TSalesPrintResult {
    // Filled by the print job and emptied by its finishing step, which moves the files one after
    // another to ReportPreview.
    std::vector<std::shared_ptr<TPrintedFile>> Files;
};

}  // namespace

// ---------------------------------------------------------------- the payment overlay

bool TFrameSalesCRUD::IsPaymentOpen() const { return gplDocPayM && gplDocPayM->isVisible(); }

void TFrameSalesCRUD::HidePayment() {
    if (gplDocPayM) gplDocPayM->hide();
}

void TFrameSalesCRUD::OpenPaymentOn(int aTabIndex) {
    // Payments entered on an earlier opening are dropped before the panel reads the invoice, so it
    // starts from a sale without any.
    FVMInvoiceCRUD->ClearPayMech();
    FAccMov->RefreshFrame(FVMInvoiceCRUD->Invoice(), aTabIndex);
    ShowOverlay(gplDocPayM);
}

// Opens the payment, or closes it when it is already open. The checks run in order: a save under
// way, the total, the open panel, the billing tax number. Without an invoice the total counts as
// 0.
void TFrameSalesCRUD::btnSaveClick() {
    if (FSaving) return;
    const TInvoice* invoice = FVMInvoiceCRUD->Invoice();
    if (const QString refusal = TSalesCRUDRules::ReceiveRefusal(invoice ? invoice->GrossTotal() : 0); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (IsPaymentOpen()) {
        HidePayment();
        return;
    }
    // Told before the payment is taken.
    if (const QString refusal = FVMInvoiceCRUD->BillingTaxNumberRefusal(); !refusal.isEmpty()) {
        ShowTaxNumberRefusal(refusal);
        return;
    }
    OpenPaymentOn(int(TViewModelAccMov::TPanelTab::Payment));
}

void TFrameSalesCRUD::ShowTaxNumberRefusal(const QString& aRefusal) {
    // An open panel just changes its tab. Going through OpenPaymentOn would clear the payments
    // already entered.
    if (IsPaymentOpen()) FAccMov->SetActiveTab(TViewModelAccMov::TPanelTab::Client);
    else OpenPaymentOn(int(TViewModelAccMov::TPanelTab::Client));
    ShowBaseInfoMessage(aRefusal);
    FAccMov->InvoiceEntityInfo()->FocusTaxRegistrationNr();
}

// ---------------------------------------------------------------- iAccountMovement

TAccMov* TFrameSalesCRUD::AddAccCashMov(const TPayMech* aPayMech, const TAccount* aAccount) {
    // The payment panel works on the sale through this and the next methods; the payments
    // themselves are kept by the view model.
    return FVMInvoiceCRUD->AddAccCashMov(aPayMech, aAccount);
}

qint8 TFrameSalesCRUD::AccountMovement() { return FVMInvoiceCRUD->AccountMovement(); }

void TFrameSalesCRUD::CalcAccCashMov(const std::function<void(double, double, double, double)>& aOnCalPayMech) {
    FVMInvoiceCRUD->CalcAccCashMov(aOnCalPayMech);
}

void TFrameSalesCRUD::ClearPayMech() {
    // Called by the panel, this also closes it, unlike the view model's method of the same name
    // that OpenPaymentOn uses.
    FVMInvoiceCRUD->ClearPayMech();
    HidePayment();
}

void TFrameSalesCRUD::RemovePayMech(TAccMov* aAccMov) {
    // The payment leaves the sale first, then the panel is told to take it off.
    FVMInvoiceCRUD->RemovePayMech(aAccMov);
    FAccMov->RemoveDocPayM();
}

// Null parameters mean that the document is saved but not printed; the same holds for
// SaveInvoiceAndPayment.
void TFrameSalesCRUD::SaveInvoice(const TPrinterFilter* aParameters) { Save(false, aParameters); }

void TFrameSalesCRUD::SaveInvoiceAndPayment(const TPrinterFilter* aParameters) { Save(true, aParameters); }

// ---------------------------------------------------------------- saving

void TFrameSalesCRUD::Save(bool aWithPayment, const TPrinterFilter* aParameters) {
    // One save at a time; the panel's options stay disabled meanwhile.
    if (FSaving || !FVMInvoiceCRUD->Invoice()) return;
    // Stays set through the printing as well. It is cleared in the failure branch below or at the
    // start of PrintDone, so a new way out of the save must clear it too and enable the page
    // again.
    FSaving = true;
    rcBackground->setEnabled(false);
    StartCursor();
    const bool printed = aParameters != nullptr;
    // Copied, because the save ends after this method has returned and the caller's options may be
    // gone by then.
    const TPrinterFilter options = aParameters ? *aParameters : TPrinterFilter();
    // Becomes null if the frame is destroyed before the answer comes; the callback then does
    // nothing.
    QPointer<TFrameSalesCRUD> self(this);
    auto done = [self, printed, options](const TViewModelInvoiceCRUD::TSaveOutcome& aOut) {
        if (!self) return;
        // Nothing of the sale is cleared on a failure: the page and the panel's options are
        // enabled again so that the user can correct and retry.
        if (!aOut.Success) {
            self->FSaving = false;
            self->rcBackground->setEnabled(true);
            self->StopCursor();
            self->FAccMov->EnableOptions();
            // A refused tax number leads to the field to be corrected; other failures show their
            // text, or a general one if it is blank.
            if (aOut.Field == TViewModelInvoiceCRUD::TSaveField::TaxNumber) {
                self->ShowTaxNumberRefusal(aOut.Message);
            } else {
                self->ShowBaseInfoMessage(aOut.Message.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aOut.Message);
            }
            emit self->SaveFinished(0, false);
            return;
        }
        // The document's number is taken from the response if there is one, otherwise from the
        // outcome's message.
        const QString number = aOut.Response ? aOut.Response->MessageX() : aOut.Message;
        self->SaveDone(aOut.InvoiceId, number, printed, options);
    };
    const qint32 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    if (aWithPayment) FVMInvoiceCRUD->SaveInvoiceAndPayment2(company, true, true, done);
    else FVMInvoiceCRUD->SaveInvoice(company, true, true, done);
}

void TFrameSalesCRUD::SaveDone(qint32 aInvoiceId, const QString& aDocumentNo, bool aPrinted, TPrinterFilter aOptions) {
    // Sent before the printing, so listeners learn of the saved document whatever the printer
    // does.
    emit SaveFinished(aInvoiceId, true);
    if (!aPrinted) {
        // Without printing the closing steps run at once; the empty error text stands for success.
        PrintDone(aInvoiceId, aDocumentNo, false, aOptions, QString());
        return;
    }
    // The job works with this copy and the values captured beside it and never touches the frame,
    // which may be closed meanwhile.
    auto printer = FVMPrintInvoice;
    QPointer<TFrameSalesCRUD> self(this);
    FVMInvoiceCRUD->Tasks().Run(
        QStringLiteral("print"),
        [printer, aInvoiceId, aOptions] {
            auto result = std::make_shared<TSalesPrintResult>();
            // A ticket is printed directly and leaves the file list empty; A4 and A5 hand over
            // files to be previewed.
            if (aOptions.DocPrintModelType() == TDocPrintModelType::dpmtPOS) {
                printer->PrintPOS(aInvoiceId, &aOptions);
            } else {
                printer->PrintA4A5(aInvoiceId, &aOptions,
                                   [result](std::shared_ptr<TPrintedFile> aFile) { result->Files.push_back(std::move(aFile)); },
                                   QString());
            }
            return result;
        },
        [self, aInvoiceId, aDocumentNo, aOptions](std::shared_ptr<TSalesPrintResult>&& aResult) {
            if (!self) return;
            self->PrintDone(aInvoiceId, aDocumentNo, true, aOptions, QString());
            for (auto& file : aResult->Files) {
                // Tells CloseReportPreviewClick that this preview belongs to a sale just printed,
                // so closing it has to go on with the sale's completion.
                self->FPreviewing = true;
                self->ReportPreview(std::move(file), false);
            }
        },
        [self, aInvoiceId, aDocumentNo, aOptions](const QString& aError) {
            // PrintDone takes an empty text as success, so a failure without a text is passed on
            // as a question mark.
            if (self) self->PrintDone(aInvoiceId, aDocumentNo, true, aOptions, aError.isEmpty() ? QStringLiteral("?") : aError);
        });
}

// The common end of a save, printed or not, and of a reprint. It frees the screen, refreshes the
// customer if needed, prepares the next sale and tells the result.
void TFrameSalesCRUD::PrintDone(qint32 aInvoiceId, const QString& aDocumentNo, bool aPrinted, TPrinterFilter aOptions,
                                const QString& aError) {
    FSaving = false;
    StopCursor();
    const TInvoice* invoice = FVMInvoiceCRUD->Invoice();
    // Read before ResetAfterSale clears the sale; afterwards the customer would be lost. 0 means
    // the sale has none.
    const qint64 customer = invoice && invoice->EntityId() ? invoice->EntityId()->Id() : 0;
    const TDocPrintModelType model = aOptions.DocPrintModelType();
    const bool refresh = TSalesCRUDRules::RefreshCustomerAfterSave(FCallbacks && FCallbacks->RefreshCustomer, customer != 0,
                                                                   aPrinted && aError.isEmpty(), model);
    if (refresh) FCallbacks->RefreshCustomer(customer, FCloseAfterFinishInvoice);
    // A screen that is to close keeps its sale, as there is no next one to prepare.
    if (!FCloseAfterFinishInvoice) ResetAfterSale();
    // After the reset: a long sale's cleared lines are not enabled again one by one.
    rcBackground->setEnabled(true);

    QPointer<TFrameSalesCRUD> self(this);
    // Runs when the dialog is answered, perhaps much later, so it checks again that the frame
    // still exists. For a screen that stays open it does nothing.
    auto closeTab = [self] {
        if (self && self->FCloseAfterFinishInvoice) self->DestroyFrame(self->parentWidget());
    };
    if (!aError.isEmpty()) {
        // The document exists; only its printing failed. The same document,
        // with the same options, can be printed again.
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Informação"),
                     TSalesCRUDRules::PrintFailedMessage(aDocumentNo, aError) + QStringLiteral("\n") +
                         TSalesCRUDRules::PrintAgainQuestion(),
                     QStringLiteral("Sim, imprimir"), QStringLiteral("Não"),
                     [self, aInvoiceId, aOptions] {
                         // Goes through PrintDoc and SaveDone back to PrintDone, so a second
                         // failure asks the same question again until it prints or the user says
                         // no.
                         if (self) self->PrintDoc(aInvoiceId, &aOptions);
                     },
                     closeTab);
        return;
    }
    const QString message = TSalesCRUDRules::SavedMessage(aPrinted, model);
    // An empty message opens no dialog, and closeTab is then not run from here.
    if (!message.isEmpty()) ShowBaseSaveOkWithTextLarge(message, QString(), true, closeTab);
}

void TFrameSalesCRUD::ResetAfterSale() {
    ClearSale();
    SetCustomerTabs(false, false);
    HidePayment();
    // The catalogue is read just once for the screen; later sales go on with the products already
    // loaded.
    if (!FProductLoaded) {
        FProductLoaded = true;
        FProduct->RefreshFrame();
    }
    // Empty lists, so that quotas and pending products the screen was opened for are not added to
    // the next sale too.
    FPerPay->SetPerPayId({});
    FPenProdSale->SetPenProdId({});
    SetDocumentSetting(FSector, FSetting);
    FPenProdSale->ClearFrame();
}

void TFrameSalesCRUD::PrintDoc(qint32 aInvoiceID, const TPrinterFilter* aParameters) {
    const TPrinterFilter options = aParameters ? *aParameters : TPrinterFilter();
    // Without options nothing is printed, and the screen must not be blocked, since the steps that
    // free it would not run.
    if (!aParameters) return;
    // The same busy state that Save sets; PrintDone ends it.
    FSaving = true;
    rcBackground->setEnabled(false);
    StartCursor();
    // A reprint announces like the first print did; no second document.
    SaveDone(aInvoiceID, QString(), true, options);
}

void TFrameSalesCRUD::CloseReportPreviewClick() {
    gplPrintPreview->hide();
    // A preview that does not come from a sale's printing is simply closed.
    if (!FPreviewing) return;
    bool last = true;
    std::vector<std::shared_ptr<TPrintedFile>> next;
    try {
        // Fetches what is still to be shown of the same print. The answer tells whether this was
        // the end; files collected on the way are previewed next.
        last = FVMPrintInvoice->PrintA4A5([&next](std::shared_ptr<TPrintedFile> aFile) { next.push_back(std::move(aFile)); }, QString());
    } catch (const ESysError& e) {
        ShowBaseInfoMessage(e.Message());
        // An error ends the sequence, so the closing steps below still run.
        last = true;
    }
    for (auto& file : next) ReportPreview(std::move(file), false);
    // More is to come: FPreviewing stays set and the next closing of the preview continues from
    // here.
    if (!last) return;
    FPreviewing = false;
    // The customer is that of the invoice the screen holds at this moment; without one no refresh
    // is asked for.
    const TInvoice* invoice = FVMInvoiceCRUD->Invoice();
    if (FCallbacks && FCallbacks->RefreshCustomer && invoice && invoice->EntityId())
        FCallbacks->RefreshCustomer(invoice->EntityId()->Id(), FCloseAfterFinishInvoice);
    // Comes last, as nothing of the frame may be used once it is destroyed.
    if (FCloseAfterFinishInvoice) DestroyFrame(parentWidget());
}
