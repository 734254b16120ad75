// The lists of documents and payments: an entity's current account (each
// sales document followed by the receipts that settle it), the documents or
// receipts of a period for the company, a customer's direct-debit items and
// the online payment requests. docs/documents.md and docs/plans.md hold the
// rules.

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.PayLinks.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EnumHelper.h"

#include <QHash>
#include <QSqlQuery>

#include <cmath>

using namespace ServerKit;

namespace {

// Answers the read calls on documents, direct-debit items and payment requests, and the one write
// that settles a payment link. A handler takes its arguments by position from the call context,
// queries the store, fills objects made in an arena local to the call and turns them into JSON
// while that arena still lives. Helpers that build objects therefore receive the caller's arena
// instead of making their own. The registration at the end binds the handlers to their public
// names and to the screen numbers below, which decide who may call them.
constexpr quint16 kDocListScreenSales = 500;
constexpr quint16 kDocListScreenDocuments = 510;
constexpr quint16 kDocListScreenDebits = 550;

double DocListCents(double aValue) {
    const double scaled = aValue * 100.0;
    const double r = std::nearbyint(scaled);  // ties to even
    return r / 100.0;
}

// Case and accents left out, for the name filter.
QString DocListFold(const QString& aText) {
    // Form D splits an accented letter into its base letter and a combining mark, and the loop
    // then drops the mark: "José" becomes "jose". Both sides of a comparison must pass through
    // here, or accented names would not match.
    const QString d = aText.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar ch : d)
        if (ch.category() != QChar::Mark_NonSpacing) out += ch;
    return out.toCaseFolded();
}

// The order of the tests is the rule: cancellation wins over everything, a receipt is never
// pending or overdue, and a settled document is not overdue however old its limit. A zero limit
// means the document cannot fall overdue. Only dates are compared, so with 5.00 pending and a
// limit of 10 March it reads "Pendente" through that day and "Vencido" from the 11th.
QString DocListState(bool aInvoice, int aStatus, double aPending, TDateTime aPayLimit, TDateTime aToday) {
    if (aStatus == int(TDocumentStatus::dsCanceled)) return aInvoice ? QStringLiteral("Anulado") : QStringLiteral("Recibo anulado");
    if (!aInvoice) return QStringLiteral("Recibo");
    if (aPending == 0) return QStringLiteral("Liquidado");
    if (!aPayLimit.IsZero() && aPayLimit.Date() < aToday.Date()) return QStringLiteral("Vencido");
    return QStringLiteral("Pendente");
}

// The entity's current account: sales documents by date, each followed by
// its receipts (a receipt over several documents follows each of them with
// the amount it paid to that one). aNested false: PayCount stays 0.
QList<TDBObject*> EntityDocumentRows(TServerStore& aStore, qint64 aEntityId, bool aNested, TObjectArena& aArena) {
    const TDateTime today = aStore.Now();
    QList<TDBObject*> rows;
    // Filled before the sales documents are read, so that the second pass can attach the receipts
    // without a query per document.
    QHash<qint64, QList<TDocumentView*>> payments;  // by the settled document
    {
        // A pay item points to a current-account row, and that row to the settled document, so
        // receipts are found through the entity of the document they settle, not through their
        // own. The amount is the pay item's share: a receipt of 50 that pays 30 to one document
        // and 20 to another comes back as two rows, 30 and 20. The ordering here is what keeps
        // each document's receipts in date order inside the hash.
        QSqlQuery& q = aStore.Run(
            QStringLiteral("SELECT c.\"DocumenId\", p.\"Id\", p.\"DocumentDate\", p.\"DocumentNo\", p.\"StatusId\", pi.\"AmountTotal\","
                           " p.\"ClubId\", p.\"CompanyId\", COALESCE(s.\"Description\", ''), p.\"DocSettId\""
                           " FROM \"PayItem\" pi JOIN \"CurAcct\" c ON c.\"Id\" = pi.\"CurAcctId\""
                           " JOIN \"Documen\" d ON d.\"Id\" = c.\"DocumenId\" JOIN \"Documen\" p ON p.\"Id\" = pi.\"PaymentId\""
                           " LEFT JOIN \"DocSct\" s ON s.\"Id\" = p.\"DocSctId\""
                           " WHERE d.\"EntityId\" = ? ORDER BY p.\"DocumentDate\", p.\"Id\""),
            {aEntityId});
        while (q.next()) {
            auto* v = aArena.Make<TDocumentView>();
            v->SetDocumenId(q.value(1).toInt());
            v->SetIsInvoice(false);
            v->SetDocumentDate(TDateTime::FromMs(q.value(2).toLongLong()));
            v->SetDocumentNo(q.value(3).toString());
            v->SetStatusId(q.value(4).toInt());
            v->SetTotal(DocListCents(q.value(5).toDouble()));
            v->SetPendingTotal(0);
            v->SetClubId(q.value(6).toInt());
            v->SetCompanyId(q.value(7).toInt());
            v->SetDocSctDesc(q.value(8).toString());
            v->SetDocSettId(q.value(9).toInt());
            v->SetStatusDescription(DocListState(false, v->StatusId(), 0, TDateTime(), today));
            payments[q.value(0).toLongLong()] << v;
        }
        q.finish();
    }
    QSqlQuery& q = aStore.Run(
        QStringLiteral("SELECT d.\"Id\", d.\"DocumentDate\", d.\"DocumentNo\", d.\"StatusId\", d.\"MultiplierFlag\", d.\"GrossTotal\","
                       " d.\"ClubId\", d.\"CompanyId\", d.\"PayLimit\", d.\"DocSettId\", COALESCE(s.\"Description\", ''),"
                       " c.\"PendingDebit\", c.\"PendingCredit\", c.\"Id\" IS NOT NULL"
                       " FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\""
                       " LEFT JOIN \"CurAcct\" c ON c.\"DocumenId\" = d.\"Id\" LEFT JOIN \"DocSct\" s ON s.\"Id\" = d.\"DocSctId\""
                       " WHERE d.\"EntityId\" = ? ORDER BY d.\"DocumentDate\", d.\"Id\""),
        {aEntityId});
    while (q.next()) {
        auto* v = aArena.Make<TDocumentView>();
        const qint64 id = q.value(0).toLongLong();
        v->SetDocumenId(int(id));
        v->SetIsInvoice(true);
        v->SetDocumentDate(TDateTime::FromMs(q.value(1).toLongLong()));
        v->SetDocumentNo(q.value(2).toString());
        v->SetStatusId(q.value(3).toInt());
        const int flag = q.value(4).toInt();
        v->SetMultiplierFlag(flag);
        v->SetTotal(DocListCents(q.value(5).toDouble()));
        v->SetClubId(q.value(6).toInt());
        v->SetCompanyId(q.value(7).toInt());
        v->SetPayLimit(TDateTime::FromMs(q.value(8).toLongLong()));
        v->SetDocSettId(q.value(9).toInt());
        v->SetDocSctDesc(q.value(10).toString());
        // The left join may find no current-account row, and column 13 tells that apart from a row
        // holding zeros. Without a row nothing is pending, so the document reads as settled unless
        // it is cancelled.
        const double pending = q.value(13).toBool() ? DocListCents(q.value(11).toDouble() + q.value(12).toDouble()) : 0.0;
        // A cancelled document shows nothing pending, whatever its account row still holds.
        // Status, pending total and limit must all be set before the next line, which reads them
        // back from the view.
        v->SetPendingTotal(v->StatusId() == int(TDocumentStatus::dsCanceled) ? 0.0 : pending);
        v->SetStatusDescription(DocListState(true, v->StatusId(), v->PendingTotal(), v->PayLimit(), today));
        const QList<TDocumentView*> paid = payments.value(id);
        // The count equals the number of receipt rows placed right after this one, so a reader of
        // the flat list can tell which rows belong to the document.
        if (aNested) v->SetPayCount(int(paid.size()));
        rows << v;
        for (TDocumentView* p : paid) {
            // One object per settled document: a receipt over several follows each.
            auto* copy = aArena.Make<TDocumentView>();
            copy->SetDocumenId(p->DocumenId());
            copy->SetIsInvoice(false);
            copy->SetDocumentDate(p->DocumentDate());
            copy->SetDocumentNo(p->DocumentNo());
            copy->SetStatusId(p->StatusId());
            copy->SetTotal(p->Total());
            copy->SetClubId(p->ClubId());
            copy->SetCompanyId(p->CompanyId());
            copy->SetDocSctDesc(p->DocSctDesc());
            copy->SetDocSettId(p->DocSettId());
            copy->SetStatusDescription(p->StatusDescription());
            // The receipt takes the sign opposite to the document it settles: 1 gives -1, -1 gives
            // 1, and an unset 0 is treated as 1 and gives -1. The sign depends on the settled
            // document, so it can only be set here and not when the receipts are first read.
            copy->SetMultiplierFlag(flag == 0 ? -1 : -flag);
            rows << copy;
        }
    }
    q.finish();
    return rows;
}

// Argument 0 is the entity's id. An entity without sales documents gives an empty list, not an
// error.
QByteArray DocListByEntity(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(EntityDocumentRows(c.Store, c.Arg(0).Int, true, arena));
}

// Same rows in the same order as DocListByEntity, but with PayCount left at zero.
QByteArray DocListByEntityForPrint(TCallContext& c) {
    TObjectArena arena;
    return JsonOfList(EntityDocumentRows(c.Store, c.Arg(0).Int, false, arena));
}

// The company's sales documents (no lines), or its customers' receipts.
QByteArray DocListCustomSearch(TCallContext& c) {
    // For company, club, type, series and user, zero or a negative id means no filter.
    const qint64 company = c.Arg(0).Int, club = c.Arg(1).Int, type = c.Arg(2).Int, series = c.Arg(3).Int;
    const TDateTime begin = c.Arg(4).Dt, end = c.Arg(5).Dt;
    const int mode = int(c.Arg(6).Int);
    const QString text = c.Arg(7).Text.trimmed();
    const qint64 user = c.Arg(8).Int;
    const bool receipts = c.Arg(9).Bool;
    // Equal bounds pass, since both ends of the period are included in the query.
    if (end < begin) throw BadRequest(QString::fromUtf8("A data inicial é superior à data final"));
    // The header columns must stay first and number eleven, 0 to 10: ReadDocumentHeader reads them
    // by position, and the loop below reads the added ones as 11 to 15. The table name comes from
    // one of two literals, never from the request.
    QString sql = QStringLiteral("SELECT ") + DocumentHeaderColumns() +
                  QStringLiteral(", d.\"EntityCode\", d.\"EntityName\", d.\"TaxRegistrationNr\", d.\"EntityId\", d.\"PayLimit\""
                                 " FROM \"Documen\" d JOIN \"%1\" k ON k.\"Id\" = d.\"Id\" WHERE d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ?")
                      .arg(receipts ? QStringLiteral("Payment") : QStringLiteral("Invoice"));
    // Customers' documents only: a supplier's invoice or payment has lists of its own.
    sql += receipts ? QStringLiteral(" AND d.\"DocSettId\" IN (SELECT \"Id\" FROM \"PaySeCu\")")
                    : QStringLiteral(" AND d.\"DocSettId\" IN (SELECT \"Id\" FROM \"InvSeCu\")");
    // Values are bound by position, so each condition added below must append its value at the
    // same moment, in the same order as its placeholder.
    QVariantList values{begin.Ms(), end.Ms()};
    // Adds condition and value together to keep the two in step. Column names are spliced into the
    // text, so they must remain literals of this code.
    auto idFilter = [&](const char* aColumn, qint64 aId) {
        if (aId <= 0) return;
        sql += QStringLiteral(" AND d.\"%1\" = ?").arg(QString::fromLatin1(aColumn));
        values << aId;
    };
    idFilter("CompanyId", company);
    idFilter("ClubId", club);
    // The type filter applies to sales documents only; with receipts requested it is ignored.
    if (!receipts) idFilter("DocSettId", type);
    idFilter("DocSctId", series);
    idFilter("UserXIdSource", user);
    // Code and tax number must match exactly, and an empty text drops the condition instead of
    // searching for blanks. The name mode adds nothing here, because it is applied to the rows as
    // they are read.
    switch (mode) {
    case int(TEntityFilter::efEntityCode):
        if (!text.isEmpty()) {
            sql += QStringLiteral(" AND d.\"EntityCode\" = ?");
            values << text;
        }
        break;
    case int(TEntityFilter::efTaxRegistrationNr):
        if (!text.isEmpty()) {
            sql += QStringLiteral(" AND d.\"TaxRegistrationNr\" = ?");
            values << text;
        }
        break;
    // Ignores the text. A null, an empty value and this one number all count as having no tax
    // number.
    case int(TEntityFilter::efEmptyTaxRegistrationNr):
        sql += QStringLiteral(" AND (d.\"TaxRegistrationNr\" IS NULL OR d.\"TaxRegistrationNr\" = '' OR d.\"TaxRegistrationNr\" = '999999990')");
        break;
    default: break;
    }
    sql += QStringLiteral(" ORDER BY d.\"DocumentDate\", d.\"Id\"");
    // Folding happens outside the database, so every row of the period is fetched and then tested:
    // "jose" finds "José Silva" anywhere in the name. In other modes, or with no text, this stays
    // empty and lets each row through.
    const QString folded = mode == int(TEntityFilter::efEntityName) ? DocListFold(text) : QString();
    TObjectArena arena;
    QList<TDBObject*> rows;
    QSqlQuery& q = c.Store.Run(sql, values);
    while (q.next()) {
        const QString name = q.value(12).toString();
        if (!folded.isEmpty() && !DocListFold(name).contains(folded)) continue;
        // Both kinds share the TDocumen base, so one header reader and one set of setters serve
        // them.
        TDocumen* d = receipts ? static_cast<TDocumen*>(arena.Make<TPayment>()) : static_cast<TDocumen*>(arena.Make<TInvoice>());
        ReadDocumentHeader(*d, q);
        // Null columns are skipped, which leaves the field as the new object has it.
        if (!q.value(11).isNull()) d->SetEntityCode(q.value(11).toString());
        if (!q.value(12).isNull()) d->SetEntityName(name);
        if (!q.value(13).isNull()) d->SetTaxRegistrationNr(q.value(13).toString());
        d->SetPayLimit(TDateTime::FromMs(q.value(15).toLongLong()));
        rows << d;
    }
    q.finish();
    return JsonOfList(rows);
}

// A customer's items of the collections processed in the period, each with
// its collection and the bank's return.
QByteArray DebItemsBetween(TCallContext& c) {
    TObjectArena arena;
    // The period is tested against the run's processing date, both ends included, not against a
    // date of the item.
    const QList<qint64> keys = c.Store.Keys(
        TDebItem::StaticMeta,
        QStringLiteral("\"CustomId\" = ? AND \"DebitId\" IN (SELECT \"Id\" FROM \"Debit\" WHERE \"Processing\" >= ? AND \"Processing\" <= ?)"),
        {c.Arg(0).Int, c.Arg(1).Dt.Ms(), c.Arg(2).Dt.Ms()});
    // Items of one run, or with the same return, share one object, so each is read once per call.
    QHash<qint64, TDebit*> debits;
    QHash<qint64, TDebRet*> returns;
    QList<TDBObject*> rows;
    for (qint64 key : keys) {
        auto* item = LoadAs<TDebItem>(c.Store, key, arena);
        if (!item) continue;
        const qint64 debitId = FirstKey(c.Store, QStringLiteral("SELECT \"DebitId\" FROM \"DebItem\" WHERE \"Id\" = ?"), {key});
        const qint64 returnId = FirstKey(c.Store, QStringLiteral("SELECT COALESCE(\"DebRetId\", 0) FROM \"DebItem\" WHERE \"Id\" = ?"), {key});
        if (!debits.contains(debitId)) {
            auto* d = arena.Make<TDebit>();
            // Only these four columns are read; the rest of the run is not filled in.
            QSqlQuery& q = c.Store.Run(
                QStringLiteral("SELECT \"Processing\", \"RequestedCollection\", \"DebitStateId\", \"Description\" FROM \"Debit\" WHERE \"Id\" = ?"),
                {debitId});
            if (q.next()) {
                d->SetId(debitId);
                d->SetProcessing(TDateTime::FromMs(q.value(0).toLongLong()));
                d->SetRequestedCollection(TDateTime::FromMs(q.value(1).toLongLong()));
                d->SetDebitStateId(q.value(2).toLongLong());
                if (!q.value(3).isNull()) d->SetDescription(q.value(3).toString());
            }
            q.finish();
            debits.insert(debitId, d);
        }
        item->SetDebitId(debits.value(debitId));
        // COALESCE turned a missing return into 0, so here the item has one. Otherwise the
        // reference is cleared explicitly.
        if (returnId > 0) {
            if (!returns.contains(returnId)) {
                // Read whole: its text is a blob a plain load leaves for later.
                auto* r = arena.Make<TDebRet>();
                QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"ReturnCode\", \"Description\", \"Status\" FROM \"DebRet\" WHERE \"Id\" = ?"),
                                           {returnId});
                if (q.next()) {
                    r->SetId(returnId);
                    r->SetReturnCode(q.value(0).toString());
                    r->SetDescription(q.value(1).toByteArray());
                    r->SetStatus(q.value(2).toInt());
                }
                q.finish();
                returns.insert(returnId, r);
            }
            item->SetDebRetId(returns.value(returnId));
        } else {
            item->SetDebRetId(nullptr);
        }
        // The query already fixed the customer, so every item gets the id that was asked for.
        item->SetCustomId(Ref<TCustom>(arena, c.Arg(0).Int));
        rows << item;
    }
    return JsonOfList(rows);
}

// The party of a request, with its club's name (cached per key).
TEntity* MBPayParty(TServerStore& aStore, qint64 aId, QHash<qint64, TEntity*>& aCache, TObjectArena& aArena) {
    if (aId <= 0) return nullptr;
    // Tests for the key and not for a non-null value, because a party that could not be loaded is
    // cached as null too and is then not looked up again.
    if (aCache.contains(aId)) return aCache.value(aId);
    auto* e = dynamic_cast<TEntity*>(aStore.Load(TEntity::StaticMeta, aId, aArena));
    if (e) {
        const qint64 club = FirstKey(aStore, QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {aId});
        e->SetClubId(LoadAs<TClub>(aStore, club, aArena));
    }
    aCache.insert(aId, e);
    return e;
}

// Completes a loaded request with its party, its club and, if it has one, its invoice. The cache
// belongs to the caller, so the request's party and the invoice's party are loaded once when they
// are the same.
void MBPayFill(TServerStore& aStore, TMBPay& aPay, QHash<qint64, TEntity*>& aParties, TObjectArena& aArena) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"EntityId\", \"ClubId\", COALESCE(\"InvoiceId\", 0) FROM \"MBPay\" WHERE \"Id\" = ?"),
                              {aPay.Id()});
    qint64 entity = 0, club = 0, invoice = 0;
    if (q.next()) {
        entity = q.value(0).toLongLong();
        club = q.value(1).toLongLong();
        invoice = q.value(2).toLongLong();
    }
    q.finish();
    aPay.SetEntityId(MBPayParty(aStore, entity, aParties, aArena));
    aPay.SetClubId(LoadAs<TClub>(aStore, club, aArena));
    // Stays null when the request names no invoice or the invoice's row is not found.
    TInvoice* inv = nullptr;
    if (invoice > 0) {
        QSqlQuery& d = aStore.Run(QStringLiteral("SELECT \"DocumentNo\", COALESCE(\"EntityId\", 0) FROM \"Documen\" WHERE \"Id\" = ?"), {invoice});
        if (d.next()) {
            // A light invoice holding id, number and party; no other field is filled.
            inv = aArena.Make<TInvoice>();
            inv->SetId(invoice);
            inv->SetDocumentNo(d.value(0).toString());
            const qint64 party = d.value(1).toLongLong();
            // The party's id is copied out first, since the row can no longer be read once the
            // query is finished, and MBPayParty then runs queries of its own.
            d.finish();
            inv->SetEntityId(MBPayParty(aStore, party, aParties, aArena));
        } else {
            d.finish();
        }
    }
    aPay.SetInvoiceId(inv);
}

QByteArray MBPayAll(TCallContext& c) {
    QString where = QStringLiteral("\"RequestTimestamp\" >= ? AND \"RequestTimestamp\" <= ?");
    QVariantList values{c.Arg(0).Dt.Ms(), c.Arg(1).Dt.Ms()};
    // For type and status, 0 is a value to filter by and only a negative number means any: -1 adds
    // no condition, while 0 keeps the rows whose type is 0. Club and company below differ, as
    // there 0 also means any.
    if (c.Arg(2).Int >= 0) {
        where += QStringLiteral(" AND \"MBPayTypeId\" = ?");
        values << c.Arg(2).Int;
    }
    if (c.Arg(3).Int >= 0) {
        where += QStringLiteral(" AND \"MBPayStatusId\" = ?");
        values << c.Arg(3).Int;
    }
    if (c.Arg(4).Int > 0) {
        where += QStringLiteral(" AND \"ClubId\" = ?");
        values << c.Arg(4).Int;
    }
    // The company is reached through the request's club. The filters add up, so a club of another
    // company gives an empty list.
    if (c.Arg(5).Int > 0) {
        where += QStringLiteral(" AND \"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?)");
        values << c.Arg(5).Int;
    }
    TObjectArena arena;
    // One cache for the whole list, so a party with many requests is loaded once.
    QHash<qint64, TEntity*> parties;
    QList<TDBObject*> rows = c.Store.LoadAll(TMBPay::StaticMeta, arena, where, values);
    for (TDBObject* o : rows)
        if (auto* p = dynamic_cast<TMBPay*>(o)) MBPayFill(c.Store, *p, parties, arena);
    return JsonOfList(rows);
}

QByteArray MBPayOne(TCallContext& c) {
    TObjectArena arena;
    auto* pay = LoadAs<TMBPay>(c.Store, c.Arg(0).Int, arena);
    // An unknown id answers with a JSON null and not with an error.
    if (!pay) return QByteArrayLiteral("null");
    QHash<qint64, TEntity*> parties;
    MBPayFill(c.Store, *pay, parties, arena);
    // The items are loaded only on request; without the flag the list is left as the load made it.
    if (c.Arg(2).Bool) {
        // Emptied first so that no item can appear twice.
        pay->MBPayItList().Clear();
        for (TDBObject* o : c.Store.LoadAll(TMBPayIt::StaticMeta, arena, QStringLiteral("\"MBPayId\" = ?"), {pay->Id()})) {
            auto* it = static_cast<TMBPayIt*>(o);
            const qint64 product = FirstKey(c.Store, QStringLiteral("SELECT \"ProductId\" FROM \"MBPayIt\" WHERE \"Id\" = ?"), {it->Id()});
            // Carries only id, code and description, enough to name the product. If its row is not
            // found, the item gets a product with none of these set.
            auto* p = arena.Make<TProduct>();
            QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"ProductCode\", \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {product});
            if (q.next()) {
                p->SetId(product);
                p->SetProductCode(q.value(0).toString());
                p->SetDescription(q.value(1).toString());
            }
            q.finish();
            it->SetProductId(p);
            // Drops the link back to the request, which already holds the item, so the JSON does
            // not lead from item to request again.
            it->SetMBPayId(nullptr);
            pay->MBPayItList().Add(it);
        }
    }
    return JsonOf(pay);
}

// MemberSubscribe(link, amount): the gateway's word that a link was paid.
// The stand-in plays the gateway, so staff of the counter tell it.
QByteArray MBPayPaid(TCallContext& c) {
    // Argument 0 is the link's id and argument 1 the amount. Without a session the payment is
    // passed on under user 0.
    const ServerPayLinks::TPaid paid = ServerPayLinks::Pay(c.Store, c.Arg(0).Int, c.Arg(1).Dbl, c.Session ? c.Session->UserXId : 0);
    // A refusal is returned as an answer with its message, not thrown as DocListCustomSearch does
    // for a bad period.
    if (!paid.Success) return Refused(paid.Message, c.Arg(0).Int);
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, c.Arg(0).Int, paid.Message);
}

}  // namespace

// The strings are the names callers use, so renaming a handler is harmless but changing a string
// breaks its callers. A handler that changes data must be registered with Write, as the last one
// is.
VANTOR_SERVER_METHODS(DocumentLists) {
    using A = TAccessRule;
    aMethods.Read("TSMDocumen.GetDocumentByEntity", A::Screen(kDocListScreenSales), &DocListByEntity);
    aMethods.Read("TSMDocumen.GetDocumentByEntityForPrint", A::Screen(kDocListScreenSales), &DocListByEntityForPrint);
    aMethods.Read("TSMDocumen.GetCustomSearchList", A::Screen(kDocListScreenDocuments), &DocListCustomSearch);
    aMethods.Read("TSMDebItem.GetBetween", A::Screen(kDocListScreenDebits), &DebItemsBetween);
    aMethods.Read("TSMMBPay.GetAll", A::Screen(kDocListScreenSales), &MBPayAll);
    aMethods.Read("TSMMBPay.Get", A::Screen(kDocListScreenSales), &MBPayOne);
    aMethods.Write("TSMMBPay.MemberSubscribe", A::Screen(500), &MBPayPaid);
}
