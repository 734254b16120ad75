// Sales and supplier documents on the stand-in server. A saved document is
// numbered per document type, series and year (per type and series when the
// series does not restart every year) in the order of saving, without gaps:
// the number is taken in the transaction that writes the document, so two
// clients saving at once never get the same one and a failed save uses
// none. The server fills what it owns (number, reference, year, entry time,
// signature) and keeps the lines, tax and withholding rows and the cash
// movements. An issued document is never changed or deleted; it can be
// cancelled with a reason. docs/documents.md holds the rules.

#include "Server.Generic.h"
#include "Server.AreaKit.h"
#include "Server.Issuing.h"
#include "Server.AtSeries.h"
#include "Server.Methods.h"
#include "Server.SalesKit.h"
#include "Server.Settlement.h"
#include "Server.Methods.Saft.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Invoice.Calculation.h"
#include "Server.Service.h"
#include "Server.Signing.h"
#include "Server.Stock.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace {

// The login that makes the call (none for a call without a session).
qint64 CallerLogin(const TCallContext& c) { return c.Session ? c.Session->UserXId : 0; }

qint64 KeyOf(TDBObject* aObject) {
    if (!aObject) return 0;
    const TFieldMeta* key = aObject->ClassMeta().KeyField();
    return key->Kind == TFieldKind::Int32 ? key->Int32(aObject) : key->Int64(aObject);
}

// The numbering of one type in one series: the counter's year is the
// document's, or 0 when the series keeps one numbering for every year.
struct TNumbering {
    qint64 Id = 0;
    qint32 Last = 0;
    TDateTime LastDate;  // of its last document; zero before the first
    bool Closed = false;
};

TNumbering FindNumbering(TServerStore& aStore, qint64 aTypeId, qint64 aSeriesId, int aCounterYear) {
    TNumbering n;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"DocumentNr\", \"Closed\", \"DocumentDate\" FROM \"DocSeq\" "
                                             "WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                              {aTypeId, aSeriesId, aCounterYear});
    if (q.next()) {
        n.Id = q.value(0).toLongLong();
        n.Last = q.value(1).toInt();
        n.Closed = q.value(2).toInt() != 0;
        if (n.Last > 0) n.LastDate = TDateTime::FromMs(q.value(3).toLongLong());
    }
    q.finish();
    return n;
}

// The signature of the previous document of the numbering: empty for the
// first, as the tax authority's rule signs a numbering's first document.
QString PreviousHash(TServerStore& aStore, qint64 aTypeId, qint64 aSeriesId, int aCounterYear) {
    QString sql = QStringLiteral("SELECT h.\"Hash\" FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" "
                                 "JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\" WHERE d.\"DocSettId\" = ? AND d.\"DocSctId\" = ?");
    QVariantList values{aTypeId, aSeriesId};
    if (aCounterYear != 0) {
        sql += QStringLiteral(" AND d.\"DocumentYear\" = ?");
        values << aCounterYear;
    }
    sql += QStringLiteral(" ORDER BY d.\"DocumentYear\" DESC, d.\"DocumentNr\" DESC LIMIT 1");
    QSqlQuery& q = aStore.Run(sql, values);
    const QString previous = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return previous;
}

// Sub-records of a new document are always new rows, whatever keys they came with.
void AsNew(TAddress* aAddress) {
    if (aAddress) aAddress->SetId(0);
}

void PrepareSubRecords(TInvoice& aInvoice) {
    if (TDocAdds* adds = aInvoice.DocAddsId()) {
        adds->SetId(0);
        AsNew(adds->AddressIdC());
        AsNew(adds->AddressIdCp());
        AsNew(adds->AddressIdBi());
    }
    if (TInvMove* move = aInvoice.InvMoveId()) {
        move->SetId(0);
        AsNew(move->AddressIdSF());
        AsNew(move->AddressIdST());
    }
    for (TInvItem* line : aInvoice.InvItemList()) {
        line->SetId(0);
        for (TItemPP* pp : line->ItemPPList()) pp->SetId(0);
        for (TInvOrig* o : line->InvOrigList()) o->SetId(0);
        for (TInvRef* r : line->InvRefList()) r->SetId(0);
    }
    for (TDocTax* row : aInvoice.DocTaxList()) row->SetId(0);
    for (TDocHold* row : aInvoice.DocHoldList()) row->SetId(0);
}

// Lines sent without their numbers (0), or with one number twice, are
// numbered 1, 2, ... in the order they came; lines numbered apart keep theirs.
void NumberLines(TInvoice& aInvoice) {
    QSet<int> seen;
    bool numbered = true;
    for (const TInvItem* line : aInvoice.InvItemList()) {
        if (line->LineNumber() <= 0 || seen.contains(line->LineNumber())) {
            numbered = false;
            break;
        }
        seen.insert(line->LineNumber());
    }
    if (numbered) return;
    int number = 0;
    for (TInvItem* line : aInvoice.InvItemList()) line->SetLineNumber(++number);
}

TInvoice* DecodeInvoice(const TArg& aArg, TDBJsonSerializer& aSerializer) {
    TInvoice* invoice = nullptr;
    try {
        if (!aArg.Null) invoice = aSerializer.FromJson<TInvoice>(TJSONValue(aArg.Json));
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    if (!invoice) throw EServerReply(400, QStringLiteral("Documento em falta."));
    return invoice;
}

std::unique_ptr<TDBList<TAccMov>> DecodeMovements(const TArg& aArg, TDBJsonSerializer& aSerializer) {
    try {
        auto list = aArg.Null ? nullptr : aSerializer.FromJsonList<TAccMov>(TJSONValue(aArg.Json));
        return list ? std::move(list) : std::make_unique<TDBList<TAccMov>>();
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
}

// A stored row of a class by any key but 0 (the standard rows have negative keys).
template <typename T>
T* SaleLoadAny(TServerStore& aStore, qint64 aId, TObjectArena& aArena) {
    if (aId == 0) return nullptr;
    return dynamic_cast<T*>(aStore.Load(T::StaticMeta, aId, aArena));
}

qint64 SaleCents(double aValue) { return qRound64(aValue * 100.0); }

// The document a Guid was already saved as (none: Id 0).
struct TSaleStored {
    qint64 Id = 0;
    QString DocumentNo;
};

TSaleStored SaleStoredByGuid(TServerStore& aStore, const QString& aGuid) {
    TSaleStored stored;
    if (aGuid.trimmed().isEmpty()) return stored;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"DocumentNo\" FROM \"Documen\" WHERE \"Guid\" = ?"), {aGuid});
    if (q.next()) {
        stored.Id = q.value(0).toLongLong();
        stored.DocumentNo = q.value(1).toString();
    }
    q.finish();
    return stored;
}

// What a sale settles: its quotas (with what the sale pays and discounts of
// each) and its pending products.
struct TSaleSettlement {
    struct TQuota {
        TPerPay* Quota = nullptr;
        qint64 Paid = 0;      // cents
        qint64 Discount = 0;  // cents
    };
    std::vector<TQuota> Quotas;
    std::vector<qint64> PenProds;
};

// The quota rules of a counter sale, with the texts the desktop shows.
QString SaleQuotaRefusal(const TPerPay& aQuota, qint64 aAmount) {
    switch (aQuota.PPStateId()) {
    case 0: break;
    case 1: return QStringLiteral("A quota está Liquidada");
    case 2: return QStringLiteral("A quota está Suspensa");
    case 3: return QStringLiteral("A quota está Autorizada");
    case 4: return QStringLiteral("A quota está Cancelada");
    default: return QStringLiteral("A quota não está pendente.");
    }
    const qint64 debit = SaleCents(aQuota.Debit());
    const qint64 pending = debit - SaleCents(aQuota.Credit()) - SaleCents(aQuota.DiscountPerPay());
    if (debit == 0 || pending == 0) return QStringLiteral("O valor pendente é Zero");
    if (pending < 0 || aAmount > pending) return QStringLiteral("O valor é superior ao pendente");
    return QString();
}

// Checks every quota and pending product the sale settles, as they are
// stored now; empty when all may be settled.
QString SaleSettlementRefusal(TServerStore& aStore, TInvoice& aInvoice, TObjectArena& aArena, TSaleSettlement& aOut) {
    for (TInvItem* line : aInvoice.InvItemList()) {
        for (TItemPP* link : line->ItemPPList()) {
            const qint64 quotaId = KeyOf(link->PerPayId());
            auto it = std::find_if(aOut.Quotas.begin(), aOut.Quotas.end(),
                                   [quotaId](const TSaleSettlement::TQuota& q) { return q.Quota->Id() == quotaId; });
            if (it == aOut.Quotas.end()) {
                TPerPay* quota = LoadAs<TPerPay>(aStore, quotaId, aArena);
                if (!quota) return QStringLiteral("A quota não existe.");
                aOut.Quotas.push_back({quota, 0, 0});
                it = aOut.Quotas.end() - 1;
            }
            it->Paid += SaleCents(line->AmountTotal());
            it->Discount += SaleCents(line->DiscountAmount());
        }
        if (const TPenProd* pending = line->PenProdId()) {
            const TPenProd* stored = LoadAs<TPenProd>(aStore, pending->Id(), aArena);
            if (!stored) return QStringLiteral("O produto pendente não existe.");
            if (stored->PenProdStatusId() != int(TPenProdStatus::PenProdStatusPending))
                return QStringLiteral("O produto pendente %1 já não está pendente.").arg(stored->Id());
            aOut.PenProds.push_back(stored->Id());
        }
    }
    for (const TSaleSettlement::TQuota& q : aOut.Quotas)
        if (const QString refusal = SaleQuotaRefusal(*q.Quota, q.Paid); !refusal.isEmpty()) return refusal;
    return QString();
}

// The payment of a sale: enabled mechanisms, the caller's till or a bank
// account of the company, nothing negative, and no more booked than the
// document's total (the change is received, never booked).
QString SaleMovementsRefusal(TServerStore& aStore, const TInvoice& aInvoice, const TDBList<TAccMov>& aMovements, qint64 aCaller,
                             qint64 aCompanyId, TObjectArena& aArena) {
    qint64 booked = 0;
    for (const TAccMov* m : aMovements) {
        const TPayMech* mechanism = SaleLoadAny<TPayMech>(aStore, KeyOf(m->PayMechId()), aArena);
        if (!mechanism || mechanism->Enabled() != 1) return QStringLiteral("Meio de pagamento não disponível ou inativo.");
        const TAccount* account = SaleLoadAny<TAccount>(aStore, KeyOf(m->AccountId()), aArena);
        bool accepted = false;
        if (const auto* bank = dynamic_cast<const TAccBank*>(account))
            accepted = KeyOf(bank->CompanyId()) == aCompanyId;
        else if (const auto* till = dynamic_cast<const TAccCash*>(account))
            // The caller's own till, or the club's shared one.
            accepted = aCaller <= 0 || !till->UserXId() || KeyOf(till->UserXId()) == aCaller;
        if (!accepted) return QStringLiteral("Conta não definida");
        for (double v : {m->Credit(), m->Debit(), m->Received()})
            if (!ServerIssuing::AmountFits(v)) return ServerIssuing::AmountRefusal(QStringLiteral("Um pagamento tem um valor"));
        const qint64 credit = SaleCents(m->Credit()), debit = SaleCents(m->Debit()), received = SaleCents(m->Received());
        if (credit < 0 || debit < 0 || received < 0) return QStringLiteral("O valor de um pagamento não pode ser negativo.");
        booked += credit + debit;
    }
    // The split books the withheld part with the rest: the gross total is the ceiling.
    if (booked > SaleCents(aInvoice.GrossTotal())) return QStringLiteral("Os pagamentos excedem o valor do documento.");
    return QString();
}

// The sale's quotas and pending products, settled in the save's transaction.
void SaleSettle(TServerStore& aStore, const TSaleSettlement& aSettlement, const TDateTime& aNow) {
    for (const TSaleSettlement::TQuota& q : aSettlement.Quotas) {
        const qint64 credit = SaleCents(q.Quota->Credit()) + q.Paid;
        const qint64 discount = SaleCents(q.Quota->Discount()) + q.Discount;
        const bool covered = credit + SaleCents(q.Quota->DiscountPerPay()) >= SaleCents(q.Quota->Debit());
        aStore
            .Run(QStringLiteral("UPDATE main.\"PerPay\" SET \"Credit\" = ?, \"Discount\" = ?, \"PPStateId\" = ?, \"RecVersion\" = ? "
                                "WHERE \"Id\" = ?"),
                 {double(credit) / 100.0, double(discount) / 100.0, covered ? 1 : q.Quota->PPStateId(), aNow.Ms(), q.Quota->Id()})
            .finish();
    }
    for (qint64 id : aSettlement.PenProds)
        aStore
            .Run(QStringLiteral("UPDATE main.\"PenProd\" SET \"PenProdStatusId\" = ?, \"RecVersion\" = ? WHERE \"Id\" = ?"),
                 {int(TPenProdStatus::PenProdStatusPayed), aNow.Ms(), id})
            .finish();
}

}  // namespace

// Saves a new document, with the cash movements that pay it when given.
ServerSettlement::TResult ServerSettlement::IssueDocument(TServerStore& store, TInvoice* invoice, TDBList<TAccMov>* movements,
                                                          qint64 aUserXId) {
    return IssueDocument(store, invoice, movements, aUserXId, TIssueKnown());
}

ServerSettlement::TResult ServerSettlement::IssueDocument(TServerStore& store, TInvoice* invoice, TDBList<TAccMov>* movements,
                                                          qint64 aUserXId, const TIssueKnown& aKnown) {
    using R = ServerSettlement::TResult;

    // Everything that can refuse the save comes before the first write, so a
    // refusal leaves no trace and uses no number.
    if (invoice->Id() != 0)
        return R::Refused(QStringLiteral("O documento %1 já foi emitido e não pode ser alterado.").arg(invoice->DocumentNo()),
                       invoice->Id());
    // A new document sent again (its first answer never arrived): the stored
    // one answers, nothing is written.
    if (const TSaleStored stored = SaleStoredByGuid(store, invoice->Guid()); stored.Id != 0)
        return R::Done(stored.Id, stored.DocumentNo);
    TObjectArena arena;
    // Standard types have negative keys (the invoice-receipt is -1).
    const qint64 typeKey = KeyOf(invoice->DocSettId());
    TDocSett* type = aKnown.Type && aKnown.Type->Id() == typeKey ? aKnown.Type
                     : typeKey != 0                                ? dynamic_cast<TDocSett*>(store.Load(TDocSett::StaticMeta, typeKey, arena))
                                                                   : nullptr;
    const qint64 seriesKey = KeyOf(invoice->DocSctId());
    TDocSct* series = aKnown.Series && aKnown.Series->Id() == seriesKey ? aKnown.Series : LoadAs<TDocSct>(store, seriesKey, arena);
    if (!type || !series) return R::Refused(QStringLiteral("Sector ou Documento não definidos."));
    if (series->Enabled() != 1) return R::Refused(QStringLiteral("Sector não disponível ou inativo"));
    if (type->Enabled() != 1) return R::Refused(QStringLiteral("Tipo de documento %1 não disponível ou inativo").arg(type->TypeCode()));
    if (invoice->InvItemList().IsEmpty()) return R::Refused(QStringLiteral("O documento não tem linhas."));
    NumberLines(*invoice);
    if (const QString refusal = ServerStock::SupplierRefusal(store, *invoice, *type); !refusal.isEmpty()) return R::Refused(refusal);
    const qint64 companyKey = series->CompanyId() ? series->CompanyId()->Id() : 0;
    TCompany* company = aKnown.Company && companyKey != 0 && aKnown.Company->Id() == companyKey ? aKnown.Company
                        : companyKey != 0                                                    ? LoadAs<TCompany>(store, companyKey, arena)
                                                                                             : nullptr;
    if (!company) return R::Refused(QStringLiteral("O sector %1 não tem empresa.").arg(series->SectionCode()));
    TUserX* user = Ref<TUserX>(arena, aUserXId);
    ServerIssuing::StampIssuer(*invoice, *company, user);
    // The figures of a sales or supplier document are the server's: computed
    // again, and the document refused when what it says differs by a cent.
    invoice->SetDocSettId(type);
    TInvoiceCalculation calculation;
    const bool sales = ServerIssuing::IsSalesType(*type), supplier = ServerIssuing::IsSupplierType(*type);
    if (!aKnown.Computed) {
        const QString refusal = sales      ? ServerIssuing::Check(store, *invoice, *type, calculation, arena)
                                : supplier ? ServerIssuing::CheckSupplier(store, *invoice, *type, calculation, arena)
                                           : QString();
        if (!refusal.isEmpty()) return R::Rejected(refusal);
    }
    // Whoever computed them, the lines stored add up to the totals stored.
    if (sales || supplier)
        if (const QString refusal = ServerIssuing::TotalsRefusal(*invoice); !refusal.isEmpty()) return R::Rejected(refusal);
    if (movements)
        for (const TAccMov* m : *movements)
            if (!m->AccountId() || !m->PayMechId())
                return R::Refused(QStringLiteral("Movimento de pagamento sem conta ou meio de pagamento."));
    // A tax of the catalogue without a country is the company's.
    for (TDocTax* row : invoice->DocTaxList())
        if (!row->CountryId()) row->SetCountryId(company->CountryId());
    if (movements)
        if (const QString refusal = SaleMovementsRefusal(store, *invoice, *movements, aUserXId, company->Id(), arena); !refusal.isEmpty())
            return R::Refused(refusal);
    TSaleSettlement settlement;
    if (const QString refusal = SaleSettlementRefusal(store, *invoice, arena, settlement); !refusal.isEmpty()) return R::Refused(refusal);

    const TDateTime now = TDateTime::FromMs(store.Now().Ms() / 1000 * 1000);
    if (invoice->DocumentDate().IsZero()) invoice->SetDocumentDate(now);
    // A period already in a SAF-T file takes no more documents (its sales documents; the supplier's are not in it).
    if (ServerIssuing::IsSalesType(*type))
        if (const QString blocked = ServerSaft::BillingBlock(store, company->Id(), invoice->DocumentDate()); !blocked.isEmpty())
            return R::Refused(blocked);
    const int year = invoice->DocumentDate().Year();
    const int counterYear = series->RestartEveryYear() == 1 ? year : 0;
    const TNumbering numbering = FindNumbering(store, type->Id(), series->Id(), counterYear);
    if (numbering.Closed)
        return R::Refused(QStringLiteral("A numeração de %1 no sector %2 está encerrada.").arg(type->TypeCode(), series->SectionCode()));
    // The date first: on the year's last day a document dated tomorrow falls
    // in next year's numbering, which is not registered yet, and its refusal
    // must name the date, not the registration.
    if (ServerIssuing::IsSalesType(*type))
        if (const QString refusal = ServerIssuing::DateRefusal(invoice->DocumentDate(), numbering.LastDate, now); !refusal.isEmpty())
            return R::Rejected(refusal);
    // Only a numbering registered with the tax authority (it has a validation code) is issued in.
    if (const QString noCode = ServerAtSeries::ValidationCodeRefusal(store, type->Id(), series->Id(), counterYear); !noCode.isEmpty())
        return R::Refused(noCode);

    // The number: the counter moves in this transaction, with the document.
    const qint32 number = numbering.Last + 1;
    if (numbering.Id) {
        store.Run(QStringLiteral("UPDATE main.\"DocSeq\" SET \"DocumentNr\" = ?, \"DocumentDate\" = ? WHERE \"Id\" = ?"),
                  {number, invoice->DocumentDate().Ms(), numbering.Id})
            .finish();
    } else {
        auto* seq = arena.Make<TDocSeq>();
        seq->SetDocumentYear(counterYear);
        seq->SetDocumentNr(number);
        seq->SetDocumentDate(invoice->DocumentDate());
        seq->SetStartDate(invoice->DocumentDate());
        // No series is registered with the tax authority here: no validation code.
        seq->SetATCUD(QStringLiteral("0"));
        seq->SetDocSettId(type);
        seq->SetDocSctId(series);
        store.Save(seq);
    }
    // Signing is the type's setting, never the caller's choice.
    const bool sign = ServerIssuing::IsSignedType(*type);
    const QString previousHash = sign ? PreviousHash(store, type->Id(), series->Id(), counterYear) : QString();

    invoice->SetDocumentYear(year);
    invoice->SetDocumentNr(number);
    invoice->SetDocumentNo(QStringLiteral("%1 %2%3/%4")
                               .arg(type->TypeCode(), series->SectionCode(),
                                    counterYear ? QString::number(counterYear) : QString())
                               .arg(number));
    invoice->SetStatusId(int(TDocumentStatus::dsNormal));
    invoice->SetStatusDateTime(now);
    invoice->SetSystemEntry(now);
    invoice->SetCompanyId(company);
    // What the client could not read of its company comes from the server's.
    if (!invoice->CurrencId()) invoice->SetCurrencId(company->CurrencId());
    if (!invoice->CountryIdE()) invoice->SetCountryIdE(company->CountryId());

    PrepareSubRecords(*invoice);
    // The issuer's snapshot and the signature are rows of their own that the
    // document points to: written first.
    if (TDocAdds* adds = invoice->DocAddsId()) {
        for (TAddress* a : {adds->AddressIdC(), adds->AddressIdCp(), adds->AddressIdBi()})
            if (a && a->Id() == 0) store.Save(a);
        store.Save(adds);
    }
    TInvHash* hash = invoice->InvHashId();
    if (!hash) {
        hash = arena.Make<TInvHash>();
        invoice->SetInvHashId(hash);
    }
    hash->SetId(0);
    // A type never signed keeps the placeholder, whatever was sent.
    hash->SetHashControl(QStringLiteral("0"));
    hash->SetHash(QStringLiteral("0"));
    hash->SetHashPrint(TNullable<QString>());
    if (sign) ServerSigning::Sign(store, *hash, *invoice, previousHash);
    store.Save(hash);
    // Every document row needs its transport data, also one that moves no goods.
    if (!invoice->InvMoveId()) invoice->SetInvMoveId(arena.Make<TInvMove>());

    ServerStock::PlaceLines(store, *invoice, *type, arena);
    const qint64 id = store.Save(invoice);
    ServerStock::EnterDocument(store, *invoice, *type);

    if (movements) {
        for (TAccMov* m : *movements) {
            m->SetId(0);
            m->SetAccMovTypeId(int(TAccMovType::amtDocument));
            m->SetDescription(invoice->DocumentNo());
            m->SetMovement(now);
            m->SetUserXId(user);
            m->SetPaymentId(nullptr);
            store.Save(m);
        }
    }
    SaleSettle(store, settlement, now);
    SalesKit::EnterCurrentAccount(store, *invoice, movements, type);
    // A customer's sale left to pay later is owed, also in a type that
    // keeps no current account of its own (the invoice-receipt).
    if (!movements && type->CurrentAccountId() == 0 && invoice->EntityId() &&
        invoice->PaymentLimit().Date() > invoice->DocumentDate().Date()) {
        double withheld = 0;
        for (const TDocHold* h : invoice->DocHoldList()) withheld += h->TaxAmount();
        const double open = qRound64((invoice->GrossTotal() - withheld) * 100.0) / 100.0;
        auto* entry = arena.Make<TCurAcct>();
        entry->SetPaymentDate(invoice->PaymentLimit());
        entry->SetDebit(open);
        entry->SetPendingDebit(open);
        entry->SetCredit(0);
        entry->SetPendingCredit(0);
        entry->SetDocumenId(Ref<TDocumen>(arena, id));
        store.Save(entry);
    }
    return R::Done(id, invoice->DocumentNo());
}

namespace {

// The sign flag the client sends (aSignWithHash) is not read: the type's
// settings decide.
QByteArray SaveDocument(TCallContext& c, const TArg& aInvoice, const TArg* aMovements) {
    TDBJsonSerializer serializer(true);
    TInvoice* invoice = DecodeInvoice(aInvoice, serializer);
    const auto movements = aMovements ? DecodeMovements(*aMovements, serializer) : nullptr;
    const ServerSettlement::TResult r = ServerSettlement::IssueDocument(c.Store, invoice, movements.get(), CallerLogin(c));
    if (r.Invalid) throw BadRequest(r.Message);
    return r.Success ? ResponseRecord(true, TSysCRUDOperation::PInserted, r.Id, r.Message) : Refused(r.Message, r.Id);
}

QByteArray SaveInvoice(TCallContext& c) { return SaveDocument(c, c.Args.at(1), nullptr); }

QByteArray SaveInvoiceAndPayment(TCallContext& c) { return SaveDocument(c, c.Args.at(1), &c.Args.at(2)); }

// A cancellation undoes what the sale did; refused while receipts settle it (Server.Settlement).
QByteArray CancelInvoice(TCallContext& c) {
    const qint64 id = c.Args.at(1).Int;
    const QString reason = c.Args.at(2).Text.trimmed();
    // Kept where the printed data keeps its state, 50 characters at most: a longer one is refused, never cut.
    if (reason.size() > 50)
        throw BadRequest(QStringLiteral("Texto demasiado longo em Motivo da anulação: %1 caracteres, no máximo 50.").arg(reason.size()));
    const ServerSettlement::TResult r = ServerSettlement::CancelInvoice(c.Store, c.Args.at(0).Int, id, reason, CallerLogin(c));
    return r.Success ? ResponseRecord(true, TSysCRUDOperation::PUpdated, id, QString()) : Refused(r.Message, id);
}

// An issued document stays: a mistake is undone by cancelling it.
QByteArray DeleteInvoice(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    const TInvoice* sent = DecodeInvoice(c.Args.at(0), serializer);
    TObjectArena arena;
    const TInvoice* stored = LoadAs<TInvoice>(c.Store, sent->Id(), arena);
    if (!stored) return Refused(QStringLiteral("O registo já não existe."), sent->Id());
    if (stored->DocumentNr() > 0)
        return Refused(QStringLiteral("O documento %1 já foi emitido e não pode ser apagado; pode ser anulado.").arg(stored->DocumentNo()),
                       stored->Id());
    c.Store.Delete(TInvoice::StaticMeta, stored->Id());
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, stored->Id(), QString());
}

// Who sold, trains and feeds: the staff credited on every line of a document
// (-9999997 or any key <= 0: nobody). Not part of what was issued (neither
// printed nor signed), so it may change after issue; nothing else of the lines does.
QByteArray UpdateLineStaff(TCallContext& c) {
    const qint64 invoiceId = c.Arg(3).Int;
    if (invoiceId <= 0 || !c.Store.ClassOf(TInvoice::StaticMeta, invoiceId))
        return Refused(QStringLiteral("O documento não existe."), invoiceId);
    struct TStaffArg {
        const TClassMeta& Class;
        qint64 Id;
        const char* Missing;
    };
    const TStaffArg staff[] = {{TSaleMan::StaticMeta, c.Arg(0).Int, "O comercial escolhido não existe."},
                               {TTrainer::StaticMeta, c.Arg(1).Int, "O professor escolhido não existe."},
                               {TNutrio::StaticMeta, c.Arg(2).Int, "O nutricionista escolhido não existe."}};
    QVariantList values;
    for (const TStaffArg& s : staff) {
        if (s.Id > 0 && !c.Store.ClassOf(s.Class, s.Id)) return Refused(QString::fromUtf8(s.Missing), invoiceId);
        values << (s.Id > 0 ? QVariant(s.Id) : QVariant());
    }
    values << invoiceId;
    c.Store
        .Run(QStringLiteral("UPDATE main.\"InvItem\" SET \"SaleManId\" = ?, \"TrainerId\" = ?, \"NutrioId\" = ? WHERE \"InvoiceId\" = ?"),
             values)
        .finish();
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, invoiceId);
}

}  // namespace

VANTOR_SERVER_METHODS(Documents) {
    using A = TAccessRule;
    aMethods.Read("TSMCompany.GetCompany", A::BackOffice(), &GenericGet);
    aMethods.Write("TSMInvoice.SaveInvoice", A::BackOffice(), &SaveInvoice);
    aMethods.Write("TSMInvoice.SaveInvoiceAndPayment", A::BackOffice(), &SaveInvoiceAndPayment);
    aMethods.Write("TSMInvoice.CancelInvoice", A::BackOffice(), &CancelInvoice);
    aMethods.Write("TSMInvoice.Delete", A::BackOffice(), &DeleteInvoice);
    aMethods.Write("TSMInvItem.UpdateEntities", A::BackOffice(), &UpdateLineStaff);
}
