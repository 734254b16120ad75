/*
 * Backs the panel that settles a document: it loads the cash account and payment mechanisms, keeps
 * the amounts shown in FObjForBinding and checks what the user enters. Load fetches in the
 * background and then calls SetDocumen, which resets the amounts for that document. Withholding
 * takes two steps: SetTaxHoldId remembers a type, and AddTaxHoldToInvoice writes it into the
 * document. Changes to the amounts are announced with TotalsChanged. The checks return an empty
 * text or a bool and leave it to the caller to act.
 */
#include "ViewModel.AccMov.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.PayMech.h"
#include "DB.Schema.h"
#include "SysMisc.h"

#include <QtMath>

namespace {

// Amounts are compared in whole cents, as binary fractions are inexact: 19.99 * 100 falls just
// below 1999, and rounding gives 1999 where truncation would give 1998.
qint64 AccMovCents(double aValue) { return qRound64(aValue * 100.0); }

// Only the first withholding row counts; no document or no row gives 0.
double AccMovFirstHold(const TDocumen* aDocumen) {
    if (!aDocumen) return 0;
    const TDBList<TDocHold>& holds = aDocumen->DocHoldList();
    return holds.IsEmpty() ? 0.0 : holds.At(0)->TaxAmount();
}

// Carries the job's results to the GUI thread together with the clients they were read through,
// since AccCash is a plain pointer obtained from CashClient.
struct TAccMovLoaded {
    std::unique_ptr<TDBClientAccCash> CashClient;
    std::unique_ptr<TDBClientPayMech> MechClient;
    TAccCash* AccCash = nullptr;
    std::unique_ptr<TDBList<TPayMech>> Mechs;
};

}  // namespace

TViewModelAccMov::TViewModelAccMov(QObject* aParent) : TViewModelBase(aParent), FObjForBinding(new TAccMovObjForBinding(this)) {}

TViewModelAccMov::~TViewModelAccMov() = default;

QString TViewModelAccMov::TabCaption(TPanelTab aTab) {
    switch (aTab) {
    case TPanelTab::Payment: return QStringLiteral("Recebimento");
    case TPanelTab::PayTerm: return QStringLiteral("Condições de Pagamento");
    case TPanelTab::Client: return QStringLiteral("Dados de Faturação");
    case TPanelTab::OtherInfo: return QStringLiteral("Associar Colaboradores");
    case TPanelTab::Confirmation: return QStringLiteral("Finalizar");
    }
    return {};
}

// On the payment terms tab the choice decides the action: paying later confirms at once without a
// receipt, while paying now goes back and clears the mechanism.
TViewModelAccMov::TFooter TViewModelAccMov::FooterFor(TPanelTab aTab, bool aPayLater) {
    switch (aTab) {
    case TPanelTab::Payment: return {QStringLiteral("FINALIZAR"), true, true, TFooterAction::Confirm};
    case TPanelTab::PayTerm:
        return aPayLater ? TFooter{QStringLiteral("FINALIZAR SEM RECIBO"), true, true, TFooterAction::Confirm}
                         : TFooter{QStringLiteral("VOLTAR"), true, true, TFooterAction::ClearPayMech};
    // The billing data and the staff keep a close button: a way back
    // without applying (it clears the mechanism, as "APLICAR" does).
    case TPanelTab::Client:
    case TPanelTab::OtherInfo: return {QStringLiteral("APLICAR"), false, true, TFooterAction::ClearPayMech};
    case TPanelTab::Confirmation: return {QString(), false, true, TFooterAction::None};
    }
    return {};
}

// The document is captured as a plain pointer and used when the job has finished, so the caller
// must keep it alive until then. On an error the earlier data stays and aDone gets the text.
void TViewModelAccMov::Load(TDocumen* aDocumen, qint32 aCompanyID, qint32 aUserXId, qint32 aClubID, TDoneProc aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aCompanyID, aUserXId, aClubID] {
            auto l = std::make_shared<TAccMovLoaded>();
            l->CashClient = std::make_unique<TDBClientAccCash>();
            l->AccCash = l->CashClient->GetAccCash(aCompanyID, aUserXId, aClubID);
            l->MechClient = std::make_unique<TDBClientPayMech>();
            l->Mechs = l->MechClient->GetEnabledForPOS();
            return l;
        },
        [this, aDocumen, aDone](std::shared_ptr<TAccMovLoaded>&& aLoaded) {
            FAccCash = aLoaded->AccCash;
            // The old pointers go before FLoaded lets go of the bundle they came from. If no list
            // came back, the mechanisms stay empty.
            FPayMechList.clear();
            if (aLoaded->Mechs)
                for (TPayMech* m : *aLoaded->Mechs) FPayMechList.push_back(m);
            FLoaded = aLoaded;
            SetDocumen(aDocumen);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(aError);
        });
}

// The result points into the loaded list, so it must not be kept across another Load.
const TPayMech* TViewModelAccMov::PayMechById(qint64 aId) const {
    for (const TPayMech* m : FPayMechList)
        if (m->Id() == aId) return m;
    return nullptr;
}

// Starts the panel afresh, so no received amount or change carries over from another document. The
// withholding fields are cleared before the row is read; otherwise a document without one would
// show the previous document's. nullptr leaves everything at zero.
void TViewModelAccMov::SetDocumen(TDocumen* aDocumen) {
    FDocumen = aDocumen;
    FObjForBinding->TotalAmountReceived = 0;
    FObjForBinding->TotalChange = 0;
    FObjForBinding->FTotalGrossTotal = aDocumen ? aDocumen->GrossTotal() - AccMovFirstHold(aDocumen) : 0;
    // A withholding the document already carries is what the panel shows
    // and what its checks subtract.
    FObjForBinding->DocHoldDescription.clear();
    FObjForBinding->DocHoldTaxpercent = 0;
    FObjForBinding->DocHoldTaxAmount = 0;
    if (aDocumen && !aDocumen->DocHoldList().IsEmpty()) {
        const TDocHold* row = aDocumen->DocHoldList().At(0);
        FObjForBinding->DocHoldDescription = row->Description();
        FObjForBinding->DocHoldTaxpercent = row->Taxpercent();
        FObjForBinding->DocHoldTaxAmount = row->TaxAmount();
    }
    emit TotalsChanged();
}

// Takes the three amounts as the caller worked them out and leaves the withholding fields alone.
void TViewModelAccMov::RefreshObject(double aAmountReceived, double aAmount, double aChange) {
    FObjForBinding->TotalAmountReceived = aAmountReceived;
    FObjForBinding->FTotalGrossTotal = aAmount;
    FObjForBinding->TotalChange = aChange;
    emit TotalsChanged();
}

void TViewModelAccMov::RefreshPaymentLimit(const TDateTime& aDate) {
    // Only a TInvoice has a payment limit to set; for other documents, or none, the cast gives
    // nullptr and nothing happens.
    if (auto* invoice = dynamic_cast<TInvoice*>(FDocumen)) invoice->SetPaymentLimit(aDate);
}

// Anything that isn't a TInvoice counts as a cash payment, even no document at all. For an invoice
// the calendar days are compared, not the times: a limit later on the same day is still cash, one
// on the next day isn't.
bool TViewModelAccMov::CheckIfCashPayment() const {
    const auto* invoice = dynamic_cast<const TInvoice*>(FDocumen);
    if (!invoice) return true;
    return invoice->PaymentLimit().Date() == invoice->DocumentDate().Date();
}

TDateTime TViewModelAccMov::GetDocumentDate() const { return FDocumen ? FDocumen->DocumentDate() : TDateTime(); }

// An empty text means the date is acceptable. The document's own day passes, and so does any date
// when there is no document or its date is unset. Nothing is stored here; RefreshPaymentLimit does
// that without repeating the check.
QString TViewModelAccMov::PayLaterDateRefusal(const TDateTime& aDate) const {
    if (FDocumen && !FDocumen->DocumentDate().IsZero() && aDate.Date() < FDocumen->DocumentDate().Date())
        return QStringLiteral("A data de pagamento não pode ser anterior à data do documento.");
    return {};
}

QString TViewModelAccMov::PayTermHelp(bool aPayLater) {
    const QString text =
        aPayLater
            ? QStringLiteral("<html><body><font color=\"%s\">Com a opção <b>Pagar mais tarde</b>, a Fatura será emitida mas não será "
                             "emitido o o comprovativo de pagamento (<b>Recibo</b>).<br><span> </span><br>Mais tarde, quando receber "
                             "o pagamento do cliente, terá que emitir o <b>Recibo</b> manualmente.<br><span> </span><br>Poderá emitir "
                             "o <b>Recibo</b> acedendo à ficha de cliente no separador <b>Conta Corrente</b>. Basta selecionar a "
                             "fatura e aplicar a opção <b>Emitir Recibo</b>.</font></body></html>")
            : QStringLiteral("<html><body><font color=\"%s\">Com a opção <b>Pronto Pagamento</b>, ao <b>Receber</b> terá que definir "
                             "o meio de pagamento e será automaticamente incorporado o comprovativo de pagamento na própria "
                             "fatura (<b>Recibo</b>).</font></body></html>");
    // The marker is filled by plain text replacement, not printf formatting, so every "%s" in the
    // help text becomes the colour.
    return QString(text).replace(QStringLiteral("%s"), QStringLiteral("#232B31"));
}

// What is due is the total less the withheld tax. With 123.00 and 25.00 withheld, 9800 cents are
// needed: 98.00 passes and 97.99 doesn't. Receiving nothing fails even if nothing is due.
bool TViewModelAccMov::ReceivedPasses(double aReceived, double aGrossTotal, double aTaxHold) {
    const qint64 received = AccMovCents(aReceived);
    return received > 0 && received >= AccMovCents(aGrossTotal) - AccMovCents(aTaxHold);
}

bool TViewModelAccMov::ReceivedPasses() const {
    return ReceivedPasses(FObjForBinding->TotalAmountReceived, FObjForBinding->FTotalGrossTotal, FObjForBinding->DocHoldTaxAmount);
}

// Looks at the rows in the document, whereas TaxHoldId and TaxHoldDescription speak of the type
// chosen, which may not be applied yet.
bool TViewModelAccMov::HasTaxHold() const { return FDocumen && !FDocumen->DocHoldList().IsEmpty(); }

// The negative number is returned when no type has been chosen.
qint64 TViewModelAccMov::TaxHoldId() const { return FTaxHold ? FTaxHold->Id() : -9999997; }

QString TViewModelAccMov::TaxHoldDescription() const { return FTaxHold ? FTaxHold->Standard() : QString(); }

// Copies the fields into an object of its own, and nullptr keeps the earlier choice. The document
// doesn't change until AddTaxHoldToInvoice.
void TViewModelAccMov::SetTaxHoldId(const TTaxHold* aObj) {
    if (!aObj) return;
    if (!FTaxHold) FTaxHold = std::make_unique<TTaxHold>();
    FTaxHold->SetId(aObj->Id());
    FTaxHold->SetTaxTypeId(aObj->TaxTypeId());
    FTaxHold->SetDescription(aObj->Description());
    FTaxHold->SetTaxPercente(aObj->TaxPercente());
    FTaxHold->SetStandard(aObj->Standard());
    FTaxHold->SetRecVersion(aObj->RecVersion());
}

// Empty text means success, but also that there was no document or chosen type and nothing was
// done.
QString TViewModelAccMov::AddTaxHoldToInvoice(double aTaxAmount) {
    if (!FDocumen || !FTaxHold) return {};
    const qint64 amount = AccMovCents(aTaxAmount);
    // Checked before the old row is cleared, so a refusal leaves the document as it was. For a
    // total of 100.00, 100.00 passes and 100.01 is refused; 0.004 rounds to 0 cents and is refused
    // too.
    if (amount <= 0 || amount > AccMovCents(FDocumen->GrossTotal()))
        return QStringLiteral("O montante retido tem de ser superior a zero e não pode exceder o total do documento.");
    FDocumen->DocHoldList().Clear();
    // The view model's collector owns the row, and the document's list receives a plain pointer to
    // it.
    auto* hold = GarbageCollector().Add(std::make_unique<TDocHold>());
    hold->SetId(0);
    hold->SetTaxpercent(FTaxHold->TaxPercente());
    // Stores the rounded amount that was checked: 12.344 becomes 1234 cents and then 12.34.
    hold->SetTaxAmount(double(amount) / 100.0);
    hold->SetTaxTypeId(FTaxHold->TaxTypeId());
    hold->SetDescription(FTaxHold->Description());
    hold->SetDocumenId(FDocumen);
    // The row links to a separate object holding just the id, so choosing another type later,
    // which rewrites FTaxHold, can't alter it.
    auto* ref = GarbageCollector().Add(std::make_unique<TTaxHold>());
    ref->SetId(FTaxHold->Id());
    hold->SetTaxHoldId(ref);
    FDocumen->DocHoldList().Add(hold);
    FObjForBinding->DocHoldDescription = FTaxHold->Standard();
    FObjForBinding->DocHoldTaxpercent = FTaxHold->TaxPercente();
    FObjForBinding->DocHoldTaxAmount = hold->TaxAmount();
    emit TotalsChanged();
    return {};
}

// FTaxHold is kept, so the same type can be applied again without a new pick.
void TViewModelAccMov::RemoveTaxHoldFromInvoice() {
    if (FDocumen) FDocumen->DocHoldList().Clear();
    FObjForBinding->DocHoldDescription.clear();
    FObjForBinding->DocHoldTaxpercent = 0;
    FObjForBinding->DocHoldTaxAmount = 0;
    emit TotalsChanged();
}

// E-mail takes precedence over the POS printer. The line type is the number of copies less one and
// never below 0, so 3 copies give 2 and 0 copies give 0.
TPrinterFilter TViewModelAccMov::PrintOptions(bool aEmail, bool aActivePOSPrinter, int aNumberCopiesInvoice) {
    TPrinterFilter p;
    p.SetLine(1);
    p.SetDocLineType(TDocLineType(qMax(0, aNumberCopiesInvoice - 1)));
    p.SetDocPrintModelType(aEmail ? TDocPrintModelType::dpmtEmail
                                  : (aActivePOSPrinter ? TDocPrintModelType::dpmtPOS : TDocPrintModelType::dpmtA4));
    return p;
}

// False without a document or a client; an unset address is checked as the default value.
bool TViewModelAccMov::CanSendMail() const {
    const TEntity* entity = FDocumen ? FDocumen->EntityId() : nullptr;
    return entity && TSysMisc::IsValidEmail(entity->Email().ValueOrDefault());
}
