/*
 * Prepares a credit note from an invoice, keeps its total in step with the ticked lines, and sends
 * it to the server as a background job. SetInvoice builds the request that the line model then
 * shows and edits in place, without owning it. A tick in the grid travels from the model's
 * SelectionChanged to the total and on to Changed. Refusal gives the reason a request cannot be
 * issued yet, but ConvertToCredit does not ask it, so the caller has to check first. Jobs work on
 * their own data and hand the results back to the view model's callbacks.
 */
#include "ViewModel.CrediteNoteCRUD.h"

#include "DB.Client.Invoice.h"
#include "DB.Client.PayMech.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Record.Changes.h"
#include "ViewModel.DocumenDetail.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// What the job brings back, held by value so that nothing points into the server's response once
// that is gone.
struct TCreditNoteAnswer {
    bool Success = false;
    qint32 Id = 0;
    QString Message;
};

// A copy of the request for the job: the screen's may change meanwhile.
std::unique_ptr<TCreditNoteView> CreditNoteCopy(const TCreditNoteView& v) {
    auto c = std::make_unique<TCreditNoteView>();
    c->SetId(v.Id());
    c->SetDocumentNo(v.DocumentNo());
    c->SetGrossTotal(v.GrossTotal());
    c->SetCreditReason(v.CreditReason());
    c->SetPayMechId(v.PayMechId());
    c->SetPayMechDescription(v.PayMechDescription());
    c->SetUserXId(v.UserXId());
    c->SetClubId(v.ClubId());
    c->SetCompanyId(v.CompanyId());
    c->SetAccBanckId(v.AccBanckId());
    // Lines are copied whether ticked or not, each with its flag. A field added to the request or
    // its lines must be added here too, or the job will send it unset.
    for (const TCreditNoteItemView* i : v.CreditNoteItemViewList()) {
        auto* l = c->CreditNoteItemViewList().Own(std::make_unique<TCreditNoteItemView>());
        l->SetId(i->Id());
        l->SetIsSelected(i->IsSelected());
        l->SetProductCode(i->ProductCode());
        l->SetDescription(i->Description());
        l->SetDescription2(i->Description2());
        l->SetAmountTotal(i->AmountTotal());
        l->SetQuantity(i->Quantity());
    }
    return c;
}

}  // namespace

TCreditNoteLineModel::TCreditNoteLineModel(QObject* aParent) : TGridModel({}, aParent) {
    const QString c = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The order of these fields is the index that Value switches on, and SetChecked accepts only
    // field 0, the tick; a column moved here must move there as well.
    SetFields({TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
               TGridField(QStringLiteral("ProductCode"), QStringLiteral("Código"), 110),
               TGridField(QStringLiteral("Description"), QStringLiteral("Descrição"), 186),
               TGridField(QStringLiteral("Description2"), QStringLiteral(" "), 200),
               TGridField(QStringLiteral("Quantity"), QStringLiteral("Quant."), 90, right, TGridFieldKind::Number),
               TDocumentMoney::FromSettings().Field(QStringLiteral("AmountTotal"), QStringLiteral("Valor (%1)").arg(c), 140)});
}

int TCreditNoteLineModel::RowCount() const { return FRequest ? int(FRequest->CreditNoteItemViewList().Count()) : 0; }

QVariant TCreditNoteLineModel::Value(int aRow, int aField) const {
    if (!FRequest || aRow < 0 || aRow >= RowCount()) return {};
    const TCreditNoteItemView* l = FRequest->CreditNoteItemViewList().At(aRow);
    switch (aField) {
    case 0: return l->IsSelected();
    case 1: return l->ProductCode();
    case 2: return l->Description();
    case 3: return l->Description2();
    case 4: return l->Quantity();
    case 5: return l->AmountTotal();
    default: return {};
    }
}

bool TCreditNoteLineModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (!FRequest || aField != 0 || aRow < 0 || aRow >= RowCount()) return false;
    FRequest->CreditNoteItemViewList().At(aRow)->SetIsSelected(aChecked);
    // The row is repainted first; the signal then makes the view model add up the total from the
    // flag just stored.
    RowsChanged(aRow, aRow);
    emit SelectionChanged();
    return true;
}

// The request is borrowed: whoever owns it must pass null here before destroying it.
void TCreditNoteLineModel::SetRequest(TCreditNoteView* aRequest) {
    FRequest = aRequest;
    Reload();
}

TViewModelCrediteNoteCRUD::TViewModelCrediteNoteCRUD(QObject* aParent)
    : TViewModelBase(aParent), FLineModel(new TCreditNoteLineModel(this)), FMoneyFormat(TDocumentMoney::FromSettings().Format) {
    connect(FLineModel, &TCreditNoteLineModel::SelectionChanged, this, &TViewModelCrediteNoteCRUD::CalcCrediteNoteGrossTotal);
}

// The line model is a child object and is destroyed after this class's members, so it must let go
// of the request before the request is freed.
TViewModelCrediteNoteCRUD::~TViewModelCrediteNoteCRUD() { FLineModel->SetRequest(nullptr); }

void TViewModelCrediteNoteCRUD::SetInvoice(const TInvoiceView* aInvoiceView) {
    // Detached first, because the assignment below frees the request the model is still pointing
    // at.
    FLineModel->SetRequest(nullptr);
    FCreditNoteId = kNone;
    FCreditNoteView = std::make_unique<TCreditNoteView>();
    FCustomerId = aInvoiceView && aInvoiceView->DocumentClient() ? aInvoiceView->DocumentClient()->Id() : 0;
    if (aInvoiceView) {
        auto& s = TSysVarSettingsVantor::GetInstance();
        TCreditNoteView& v = *FCreditNoteView;
        v.SetId(aInvoiceView->Id());
        v.SetDocumentNo(aInvoiceView->DocumentNo());
        // The total starts as the invoice's own and is replaced by the sum of the ticked lines at
        // the first change of selection.
        v.SetGrossTotal(aInvoiceView->DocumentTotal() ? aInvoiceView->DocumentTotal()->GrossTotal() : 0.0);
        v.SetPayMechId(-1);
        v.SetPayMechDescription(QStringLiteral("Numerário"));
        v.SetUserXId(qint32(TSysConnection::GetInstance().UserXId()));
        v.SetClubId(s.ClubId());
        v.SetCompanyId(s.CompanyId());
        for (const TDocumentInvoiceItemView* l : aInvoiceView->DocumentInvoiceItemList()) {
            auto* i = v.CreditNoteItemViewList().Own(std::make_unique<TCreditNoteItemView>());
            i->SetId(l->Id());
            // Every line starts ticked, so the starting proposal credits the whole invoice.
            i->SetIsSelected(true);
            i->SetProductCode(l->ProductCode());
            i->SetDescription(l->Description());
            i->SetDescription2(l->Description2());
            i->SetAmountTotal(l->AmountTotal());
            i->SetQuantity(l->Quantity());
        }
    }
    FLineModel->SetRequest(FCreditNoteView.get());
    emit Changed();
}

void TViewModelCrediteNoteCRUD::SetPayMech(qint32 aId, const QString& aDescription) {
    if (!FCreditNoteView) return;
    // Choosing none also clears the description, so no name of an earlier mechanism stays behind.
    FCreditNoteView->SetPayMechId(aId == kNone ? kNone : aId);
    FCreditNoteView->SetPayMechDescription(aId == kNone ? QString() : aDescription);
    emit Changed();
}

void TViewModelCrediteNoteCRUD::SetReason(const QString& aReason) {
    // Cut to kReasonLength. Changed is not emitted, so a view that depends on the reason has to
    // refresh itself.
    if (FCreditNoteView) FCreditNoteView->SetCreditReason(aReason.left(kReasonLength));
}

// Adds up the ticked lines only: with 10.00, 5.50 and 2.25 and the second unticked, the total is
// 12.25; with none ticked it is 0.
void TViewModelCrediteNoteCRUD::CalcCrediteNoteGrossTotal() {
    if (!FCreditNoteView) return;
    double total = 0;
    for (const TCreditNoteItemView* i : FCreditNoteView->CreditNoteItemViewList())
        if (i->IsSelected()) total += i->AmountTotal();
    FCreditNoteView->SetGrossTotal(total);
    emit Changed();
}

void TViewModelCrediteNoteCRUD::MarkAllRows(bool aIsSelect) {
    if (!FCreditNoteView) return;
    // Flags are written straight to the lines, past SetChecked, so no SelectionChanged is emitted;
    // the reload and the single recalculation below take its place.
    for (TCreditNoteItemView* i : FCreditNoteView->CreditNoteItemViewList()) i->SetIsSelected(aIsSelect);
    FLineModel->Reload();
    CalcCrediteNoteGrossTotal();
}

int TViewModelCrediteNoteCRUD::SelectedCount() const {
    int n = 0;
    if (FCreditNoteView)
        for (const TCreditNoteItemView* i : FCreditNoteView->CreditNoteItemViewList()) n += i->IsSelected() ? 1 : 0;
    return n;
}

double TViewModelCrediteNoteCRUD::GrossTotal() const { return FCreditNoteView ? FCreditNoteView->GrossTotal() : 0.0; }

QString TViewModelCrediteNoteCRUD::GrossTotalText() const { return TDocumentMoney(FMoneyFormat).Text(GrossTotal()); }

// The first failing check wins: lines, then reason, then payment mechanism. A reason of spaces
// alone counts as missing, and the mechanism is not required when the value is kept as credit.
QString TViewModelCrediteNoteCRUD::Refusal(int aSelectedCount, const QString& aReason, bool aKeepAsCredit, qint32 aPayMechId) {
    if (aSelectedCount <= 0) return QStringLiteral("Selecione pelo menos uma linha.");
    if (aReason.trimmed().isEmpty()) return QStringLiteral("Indique o motivo da nota de crédito.");
    if (!aKeepAsCredit && aPayMechId == kNone) return QStringLiteral("Selecione um meio de pagamento.");
    return QString();
}

QString TViewModelCrediteNoteCRUD::Refusal(bool aKeepAsCredit) const {
    if (!FCreditNoteView) return QStringLiteral("Selecione pelo menos uma linha.");
    return Refusal(SelectedCount(), FCreditNoteView->CreditReason(), aKeepAsCredit, FCreditNoteView->PayMechId());
}

QString TViewModelCrediteNoteCRUD::TotalTitle(bool aKeepAsCredit, const QString& aCurrency) {
    return (aKeepAsCredit ? QStringLiteral("VALOR PARA CRÉDITO (%1)") : QStringLiteral("TOTAL A DEVOLVER (%1)")).arg(aCurrency);
}

QString TViewModelCrediteNoteCRUD::CreditHint() {
    return QStringLiteral("Ao selecionar esta opção, não será emitido recibo para a nota de crédito, ficando o valor do documento em crédito na "
                          "conta corrente do cliente. O documento ficará regularizado com a posterior emissão de recibo.");
}

void TViewModelCrediteNoteCRUD::ConvertToCredit(qint32 aCompanyId) {
    if (!FCreditNoteView) return;
    std::shared_ptr<TCreditNoteView> sent = CreditNoteCopy(*FCreditNoteView);
    // Customer and invoice are taken now, since SetInvoice may have moved on to another document
    // by the time the answer arrives.
    const qint64 customer = FCustomerId;
    const qint64 invoice = FCreditNoteView->Id();
    Tasks().Run(
        QStringLiteral("save"),
        [sent, aCompanyId] {
            const auto r = TDBClientInvoice().ConvertToCredit(aCompanyId, sent.get(), true, true);
            // No response at all counts as a failure with id 0 and an empty message.
            return TCreditNoteAnswer{r && r->Success(), r ? r->Id() : 0, r ? r->MessageX() : QString()};
        },
        [this, customer, invoice](TCreditNoteAnswer&& a) {
            FCreditNoteId = a.Success ? a.Id : kNone;
            // The invoice's quotas and balance as the refund left them, wherever they show.
            if (a.Success) TRecordChanges::Announce(TRecordChangeKind::CreditNote, this, {customer}, {invoice, a.Id});
            emit Issued(a.Success, a.Message);
        },
        [this](const QString& aText) {
            // A job that fails with an error leaves no credit note id behind and reports through
            // IssueFailed, whereas a refusal by the server arrives through Issued with false.
            FCreditNoteId = kNone;
            emit IssueFailed(aText);
        });
}

void TViewModelCrediteNoteCRUD::LoadPayMechs() {
    Tasks().Run(
        QStringLiteral("paymech"),
        [] {
            QList<TPayMechOption> out;
            // The mechanisms belong to the client: it lives until they are copied.
            TDBClientPayMech client;
            // A null list gives an empty result, and PayMechsLoaded is still emitted, replacing
            // the options held before.
            const auto list = client.GetEnabledForPOS();
            if (list)
                for (const TPayMech* m : *list) out << TPayMechOption{qint32(m->Id()), m->Description()};
            return out;
        },
        [this](QList<TPayMechOption>&& aList) {
            FPayMechs = std::move(aList);
            emit PayMechsLoaded();
        });
}
