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
#include "Server.Methods.h"
#include "Server.SalesKit.h"
#include "Server.Settlement.h"
#include "Server.Methods.Saft.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Service.h"
#include "Server.Signing.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>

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
    bool Closed = false;
};

TNumbering FindNumbering(TServerStore& aStore, qint64 aTypeId, qint64 aSeriesId, int aCounterYear) {
    TNumbering n;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"DocumentNr\", \"Closed\" FROM \"DocSeq\" "
                                             "WHERE \"DocSettId\" = ? AND \"DocSctId\" = ? AND \"DocumentYear\" = ?"),
                              {aTypeId, aSeriesId, aCounterYear});
    if (q.next()) {
        n.Id = q.value(0).toLongLong();
        n.Last = q.value(1).toInt();
        n.Closed = q.value(2).toInt() != 0;
    }
    q.finish();
    return n;
}

// The signature of the previous document of the numbering ("0" for the first).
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
    const QString previous = q.next() ? q.value(0).toString() : QStringLiteral("0");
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

}  // namespace

// Saves a new document, with the cash movements that pay it when given.
ServerSettlement::TResult ServerSettlement::IssueDocument(TServerStore& store, TInvoice* invoice, TDBList<TAccMov>* movements, bool aSign,
                                           qint64 aUserXId) {
    using R = ServerSettlement::TResult;

    // Everything that can refuse the save comes before the first write, so a
    // refusal leaves no trace and uses no number.
    if (invoice->Id() != 0)
        return R::Refused(QStringLiteral("O documento %1 já foi emitido e não pode ser alterado.").arg(invoice->DocumentNo()),
                       invoice->Id());
    TObjectArena arena;
    // Standard types have negative keys (the invoice-receipt is -1).
    const qint64 typeKey = KeyOf(invoice->DocSettId());
    TDocSett* type = typeKey != 0 ? dynamic_cast<TDocSett*>(store.Load(TDocSett::StaticMeta, typeKey, arena)) : nullptr;
    TDocSct* series = LoadAs<TDocSct>(store, KeyOf(invoice->DocSctId()), arena);
    if (!type || !series) return R::Refused(QStringLiteral("Sector ou Documento não definidos."));
    if (series->Enabled() != 1) return R::Refused(QStringLiteral("Sector não disponível ou inativo"));
    if (type->Enabled() != 1) return R::Refused(QStringLiteral("Tipo de documento %1 não disponível ou inativo").arg(type->TypeCode()));
    if (invoice->InvItemList().IsEmpty()) return R::Refused(QStringLiteral("O documento não tem linhas."));
    if (movements)
        for (const TAccMov* m : *movements)
            if (!m->AccountId() || !m->PayMechId())
                return R::Refused(QStringLiteral("Movimento de pagamento sem conta ou meio de pagamento."));
    TCompany* company = series->CompanyId() ? LoadAs<TCompany>(store, series->CompanyId()->Id(), arena) : nullptr;
    if (!company) return R::Refused(QStringLiteral("O sector %1 não tem empresa.").arg(series->SectionCode()));

    const TDateTime now = TDateTime::FromMs(store.Now().Ms() / 1000 * 1000);
    if (invoice->DocumentDate().IsZero()) invoice->SetDocumentDate(now);
    // A period already in a SAF-T file takes no more documents.
    if (const QString blocked = ServerSaft::BillingBlock(store, company->Id(), invoice->DocumentDate()); !blocked.isEmpty())
        return R::Refused(blocked);
    const int year = invoice->DocumentDate().Year();
    const int counterYear = series->RestartEveryYear() == 1 ? year : 0;
    const TNumbering numbering = FindNumbering(store, type->Id(), series->Id(), counterYear);
    if (numbering.Closed)
        return R::Refused(QStringLiteral("A numeração de %1 no sector %2 está encerrada.").arg(type->TypeCode(), series->SectionCode()));

    // The number: the counter moves in this transaction, with the document.
    const qint32 number = numbering.Last + 1;
    if (numbering.Id) {
        store.Run(QStringLiteral("UPDATE \"DocSeq\" SET \"DocumentNr\" = ?, \"DocumentDate\" = ? WHERE \"Id\" = ?"),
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
    const QString previousHash = aSign ? PreviousHash(store, type->Id(), series->Id(), counterYear) : QString();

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
    TUserX* user = Ref<TUserX>(arena, aUserXId);
    if (!invoice->UserXIdSource()) invoice->SetUserXIdSource(user);
    if (!invoice->UserXIdStatus()) invoice->SetUserXIdStatus(user);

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
        hash->SetHashControl(QStringLiteral("0"));
        hash->SetHash(QStringLiteral("0"));
        invoice->SetInvHashId(hash);
    }
    hash->SetId(0);
    if (aSign) ServerSigning::Sign(store, *hash, *invoice, previousHash);
    store.Save(hash);
    // Every document row needs its transport data, also one that moves no goods.
    if (!invoice->InvMoveId()) invoice->SetInvMoveId(arena.Make<TInvMove>());

    const qint64 id = store.Save(invoice);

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
    SalesKit::EnterCurrentAccount(store, *invoice, movements);
    return R::Done(id, invoice->DocumentNo());
}

namespace {

QByteArray SaveDocument(TCallContext& c, const TArg& aInvoice, const TArg* aMovements, bool aSign) {
    TDBJsonSerializer serializer(true);
    TInvoice* invoice = DecodeInvoice(aInvoice, serializer);
    const auto movements = aMovements ? DecodeMovements(*aMovements, serializer) : nullptr;
    const ServerSettlement::TResult r = ServerSettlement::IssueDocument(c.Store, invoice, movements.get(), aSign, CallerLogin(c));
    return r.Success ? ResponseRecord(true, TSysCRUDOperation::PInserted, r.Id, r.Message) : Refused(r.Message, r.Id);
}

QByteArray SaveInvoice(TCallContext& c) { return SaveDocument(c, c.Args.at(1), nullptr, c.Args.at(2).Bool); }

QByteArray SaveInvoiceAndPayment(TCallContext& c) {
    return SaveDocument(c, c.Args.at(1), &c.Args.at(2), c.Args.at(3).Bool);
}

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
        .Run(QStringLiteral("UPDATE \"InvItem\" SET \"SaleManId\" = ?, \"TrainerId\" = ?, \"NutrioId\" = ? WHERE \"InvoiceId\" = ?"),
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
