// Receipts and credit notes of issued documents, their detail views and the
// pending documents a receipt may settle. The rules are in
// Server.Settlement (shared with the demo seed); this file decodes the
// calls and answers them. docs/documents.md holds the rules.

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.Settlement.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// A call without a session yields user id 0 instead of failing on the null pointer. All three
// writes below pass this id on as the acting user.
qint64 SettlementCaller(const TCallContext& c) { return c.Session ? c.Session->UserXId : 0; }

// Failures leave in two ways. Invalid is tested first and throws BadRequest, while a refusal by
// the rules is a normal answer carrying the message and the id. The operation in aDone is reported
// only on success.
QByteArray SettlementAnswer(const ServerSettlement::TResult& r, TSysCRUDOperation aDone) {
    if (r.Invalid) throw BadRequest(r.Message);
    return r.Success ? ResponseRecord(true, aDone, r.Id, r.Message) : Refused(r.Message, r.Id);
}

// Works in two steps: the series id in argument 0 gives a link id, then that link's row is loaded.
// A link id of 0 skips the load, so a series without a link and a link without a row both answer
// "null".
QByteArray SettlementPaymentType(TCallContext& c, bool aSupplier) {
    const qint64 link = ServerSettlement::PaymentTypeLinkOfSeries(c.Store, c.Arg(0).Int, aSupplier);
    TObjectArena arena;
    TDBObject* row = link ? c.Store.Load(TDocScSt::StaticMeta, link, arena) : nullptr;
    return row ? JsonOf(row) : QByteArrayLiteral("null");
}

QByteArray SettlementPaySettCustomer(TCallContext& c) { return SettlementPaymentType(c, false); }
QByteArray SettlementPaySettSupplier(TCallContext& c) { return SettlementPaymentType(c, true); }

QByteArray SettlementPending(TCallContext& c) {
    TObjectArena arena;
    // A list of derived pointers does not convert to a list of base pointers, which JsonOfList is
    // given here, so they are copied one by one.
    QList<TDBObject*> out;
    for (TDocumentView* v : ServerSettlement::PendingDocuments(c.Store, c.Arg(0).Int, arena)) out << v;
    return JsonOfList(out);
}

QByteArray SettlementNewPayment(TCallContext& c) {
    TDBJsonSerializer reader(true);
    ServerSettlement::TReceiptRequest r;
    // Decoding stays inside the try so that an ESysError from malformed JSON becomes a 400 reply.
    // A null argument is no error at this point: its list just stays empty in the request.
    try {
        if (!c.Arg(0).Null)
            if (const auto items = reader.FromJsonList<TPaymentItemView>(TJSONValue(c.Arg(0).Json)))
                for (const TPaymentItemView* i : *items) r.Documents << ServerSettlement::TSettledDocument{i->DocumenId(), i->Total()};
        // The account and the payment mechanism are optional references. A movement with no
        // account but mechanism 3 is passed on with the ids 0 and 3.
        if (!c.Arg(1).Null)
            if (const auto moves = reader.FromJsonList<TAccMov>(TJSONValue(c.Arg(1).Json)))
                for (const TAccMov* m : *moves)
                    r.Movements << ServerSettlement::TReceiptMovement{m->AccountId() ? m->AccountId()->Id() : 0,
                                                                      m->PayMechId() ? m->PayMechId()->Id() : 0, m->Credit(), m->Debit(),
                                                                      m->Received()};
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    r.DocSctId = c.Arg(2).Int;
    r.CompanyId = c.Arg(3).Int;
    r.ClubId = c.Arg(4).Int;
    r.EntityId = c.Arg(5).Int;
    r.Guid = c.Arg(6).Text.trimmed();
    // The length is measured after trimming, so outer blanks do not count: 38 characters pass and
    // 39 are refused. An empty identifier passes this check.
    if (r.Guid.size() > 38) throw BadRequest(QStringLiteral("Identificador do recibo inválido."));
    r.UserXId = SettlementCaller(c);
    return SettlementAnswer(ServerSettlement::NewPayment(c.Store, r), TSysCRUDOperation::PInserted);
}

QByteArray SettlementCancelPayment(TCallContext& c) {
    return SettlementAnswer(ServerSettlement::CancelPayment(c.Store, c.Arg(0).Int, c.Arg(1).Int, c.Arg(2).Text, SettlementCaller(c)),
                            TSysCRUDOperation::PUpdated);
}

QByteArray SettlementConvertToCredit(TCallContext& c) {
    TDBJsonSerializer reader(true);
    // Stays null when the argument is null or decodes to nothing; the check after the try refuses
    // both before the view is dereferenced.
    const TCreditNoteView* view = nullptr;
    try {
        if (!c.Arg(1).Null) view = reader.FromJson<TCreditNoteView>(TJSONValue(c.Arg(1).Json));
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    if (!view) throw BadRequest(QStringLiteral("Nota de crédito em falta."));
    ServerSettlement::TCreditRequest r;
    r.InvoiceId = view->Id();
    for (const TCreditNoteItemView* i : view->CreditNoteItemViewList())
        if (i->IsSelected()) r.Lines << i->Id();
    r.Reason = view->CreditReason();
    r.PayMechId = view->PayMechId();
    // The company comes from the call's own argument, but the club from the decoded view.
    r.CompanyId = c.Arg(0).Int;
    r.ClubId = view->ClubId();
    // The sign flag (argument 2) is not read: the credit type's settings sign.
    r.UserXId = SettlementCaller(c);
    return SettlementAnswer(ServerSettlement::ConvertToCredit(c.Store, r), TSysCRUDOperation::PInserted);
}

QByteArray SettlementInvoiceDetail(TCallContext& c) {
    TObjectArena arena;
    TInvoiceView* v = ServerSettlement::InvoiceForDetail(c.Store, c.Arg(0).Int, arena);
    return v ? JsonOf(v) : QByteArrayLiteral("null");
}

QByteArray SettlementPaymentDetail(TCallContext& c) {
    TObjectArena arena;
    TPaymentView* v = ServerSettlement::PaymentForDetail(c.Store, c.Arg(0).Int, arena);
    return v ? JsonOf(v) : QByteArrayLiteral("null");
}

}  // namespace

VANTOR_SERVER_METHODS(Settlement) {
    using A = TAccessRule;
    aMethods.Read("TSMDocScSt.GetPaySettForDocSct", A::BackOffice(), &SettlementPaySettCustomer);
    aMethods.Read("TSMDocScSt.GetPaySettForDocSctSupplie", A::BackOffice(), &SettlementPaySettSupplier);
    aMethods.Read("TSMDocumen.GetPendingDocumentByEntity", A::BackOffice(), &SettlementPending);
    aMethods.Read("TSMInvoice.GetInvoiceForDetail", A::BackOffice(), &SettlementInvoiceDetail);
    aMethods.Read("TSMPayment.GetPaymentForDetail", A::BackOffice(), &SettlementPaymentDetail);
    // Each write requires its own screen, so the right to issue a receipt (500) is checked
    // separately from cancelling one (515) or crediting an invoice (516).
    aMethods.Write("TSMPayment.NewPayment", A::Screen(500), &SettlementNewPayment);
    aMethods.Write("TSMPayment.CancelPayment", A::Screen(515), &SettlementCancelPayment);
    aMethods.Write("TSMInvoice.ConvertToCredit", A::Screen(516), &SettlementConvertToCredit);
}
