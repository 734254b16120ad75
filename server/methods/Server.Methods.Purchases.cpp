// The supplier documents of a period: purchases, supplier credit notes and
// stock documents, and with the settlements switch the supplier payments.
// docs/documents.md holds the rules.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Methods.Parties.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QHash>
#include <QSqlQuery>
#include <QUuid>

using namespace ServerKit;

namespace {

// Saves a supplier and lists supplier document headers, each reached through the registration at
// the end under its own screen permission. The save decodes the sent record, refuses a blank name,
// fills in what a new supplier lacks and hands it to the common save. The list grows one SQL text
// and its bound values side by side, then turns each row into a payment or an invoice object. Type
// and club objects are shared between rows, and the arena must outlive the JSON conversion.
constexpr quint16 kPurchasesScreen = 850;
constexpr quint16 kEditSuppliers = 861;

// A supplier's save: a new one comes with the constants -1 of prompt
// payment, cash and Portugal, as a new company does.
QByteArray SupplieSaveUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    // The cast gives null when nothing was decoded or when the record is of another class, so both
    // end in the same bad request.
    auto* s = dynamic_cast<TSupplie*>(DecodeEntity(c.Arg(0), Meta("TSupplie"), serializer));
    if (!s) throw BadRequest(QStringLiteral("Registo em falta."));
    if (s->Name().trimmed().isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PNone, s->Id(), QStringLiteral("Indique o nome do fornecedor."));
    // Lives until after SaveAndAnswer, because ResolveConstants works on the supplier with it.
    TObjectArena arena;
    ResolveConstants(c.Store, s, arena);
    DropUnsavedLinks(s);
    // Creation date and Guid are filled only when missing, so saving an existing supplier again
    // keeps the ones it was sent with.
    if (s->EntityCreatedDate().IsZero()) s->SetEntityCreatedDate(c.Store.Now());
    if (s->Guid().ValueOrDefault().isEmpty()) s->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    // Set on every save, whatever type the caller sent.
    s->SetEntityTypeId(int(TEntityType::etSupplie));
    return SaveAndAnswer(c, s);
}

// Headers only, by company, club, type, series, supplier and issuing user (ids <= 0: all).
QByteArray SupplierDocumentList(TCallContext& c) {
    const qint64 company = c.Arg(0).Int, club = c.Arg(1).Int, type = c.Arg(2).Int, series = c.Arg(3).Int;
    const TDateTime begin = c.Arg(4).Dt, end = c.Arg(5).Dt;
    const qint64 supplier = c.Arg(6).Int, user = c.Arg(8).Int;
    const bool payments = c.Arg(9).Bool;
    // Equal bounds pass. The query compares both as sent, to the millisecond and inclusive.
    if (end < begin) throw BadRequest(QString::fromUtf8("A data inicial é superior à data final"));
    // Columns are read by position below: the shared header takes 0 to 10, EntityName is 11, and
    // the last one, 20, tells whether the type is a payment type. A column added to the header
    // shifts them all.
    QString sql = QStringLiteral("SELECT ") + DocumentHeaderColumns() + QStringLiteral(
        ", d.\"EntityName\", COALESCE(d.\"EntityId\", 0), d.\"PayLimit\","
        " d.\"ExternalDoc\", d.\"DocSettId\", t.\"Name\", t.\"TypeCode\", d.\"ClubId\", COALESCE(cl.\"Name\", ''), p.\"Id\" IS NOT NULL"
        " FROM \"Documen\" d JOIN \"DocSett\" t ON t.\"Id\" = d.\"DocSettId\""
        " LEFT JOIN \"InvSeSu\" s ON s.\"Id\" = d.\"DocSettId\" LEFT JOIN \"PaySeSu\" p ON p.\"Id\" = d.\"DocSettId\""
        " LEFT JOIN \"Club\" cl ON cl.\"Id\" = d.\"ClubId\""
        " WHERE d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND ");
    sql += payments ? QStringLiteral("(s.\"Id\" IS NOT NULL OR p.\"Id\" IS NOT NULL)") : QStringLiteral("s.\"Id\" IS NOT NULL");
    QVariantList values{begin.Ms(), end.Ms()};
    // Adds condition and value together, so the placeholders and the bound values keep the same
    // order. An id of 0 or less adds neither.
    auto idFilter = [&](const char* aColumn, qint64 aId) {
        if (aId <= 0) return;
        sql += QStringLiteral(" AND d.\"%1\" = ?").arg(QString::fromLatin1(aColumn));
        values << aId;
    };
    idFilter("CompanyId", company);
    idFilter("ClubId", club);
    // The supplier types have keys below 0: a type filter is any key but the "all" ones.
    if (type != 0 && type != kAll && type != -9999997) {
        sql += QStringLiteral(" AND d.\"DocSettId\" = ?");
        values << type;
    }
    idFilter("DocSctId", series);
    idFilter("EntityId", supplier);
    idFilter("UserXIdSource", user);
    // The id settles the order of documents with the same date.
    sql += QStringLiteral(" ORDER BY d.\"DocumentDate\", d.\"Id\"");
    TObjectArena arena;
    QHash<qint64, TDocSett*> types;
    QHash<qint64, TClub*> clubs;
    QList<TDBObject*> rows;
    QSqlQuery& q = c.Store.Run(sql, values);
    while (q.next()) {
        const bool payment = q.value(20).toBool();
        TDocumen* d = payment ? static_cast<TDocumen*>(arena.Make<TPayment>()) : static_cast<TDocumen*>(arena.Make<TInvoice>());
        ReadDocumentHeader(*d, q);
        if (!q.value(11).isNull()) d->SetEntityName(q.value(11).toString());
        if (const qint64 entity = q.value(12).toLongLong(); entity > 0) d->SetEntityId(Ref<TEntity>(arena, entity));
        d->SetPayLimit(TDateTime::FromMs(q.value(13).toLongLong()));
        if (!q.value(14).isNull()) d->SetExternalDoc(q.value(14).toString());
        const qint64 typeId = q.value(15).toLongLong();
        // A reference into the hash: a new key starts as null, and filling t below stores the
        // object for the later rows of that type.
        TDocSett*& t = types[typeId];
        if (!t) {
            // The payment flag depends on the type id alone, so the first row of a type decides
            // its class for all its rows.
            t = payment ? static_cast<TDocSett*>(arena.Make<TPaySeSu>()) : static_cast<TDocSett*>(arena.Make<TInvSeSu>());
            t->SetId(typeId);
            t->SetName(q.value(16).toString());
            t->SetTypeCode(q.value(17).toString());
        }
        d->SetDocSettId(t);
        const qint64 clubId = q.value(18).toLongLong();
        // Documents without a club read as key 0 and share one club object with id 0 and an empty
        // name.
        TClub*& cl = clubs[clubId];
        if (!cl) {
            cl = arena.Make<TClub>();
            cl->SetId(clubId);
            cl->SetName(q.value(19).toString());
        }
        d->SetClubId(cl);
        rows << d;
    }
    q.finish();
    // Must run while the arena is alive, since the arena made the listed objects.
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(Purchases) {
    using A = TAccessRule;
    aMethods.Read("TSMDocumen.GetSuplieSearchList", A::Screen(kPurchasesScreen), &SupplierDocumentList);
    aMethods.Write("TSMSupplie.SaveUpdate", A::Screen(kEditSuppliers), &SupplieSaveUpdate);
}
