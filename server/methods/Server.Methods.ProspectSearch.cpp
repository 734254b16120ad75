// Bulk work on prospects from the prospect list: a salesman for many at
// once, a status (with its reason or stage) for many at once, and the import
// of prospects read from a file. The paged search and its count are the
// generic ones (Server.Filter).

#include "DB.JsonSerializer.h"
#include "Server.AreaKit.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.Call.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>

using namespace ServerKit;

namespace {

// Converted is read once, when the list is resolved, so a caller can tell prospects that already
// became members without querying again.
struct TListed {
    qint64 Id = 0;
    bool Converted = false;
};

// The prospects of the list that exist, in list order, each once.
QList<TListed> ProspectsOf(TServerStore& aStore, const QList<qint64>& aIds) {
    // A separate set carries the duplicate check, so the result keeps the order in which the
    // client listed the ids.
    QList<TListed> out;
    QSet<qint64> seen;
    for (qint64 id : aIds) {
        // Ids of zero or below never reach the database. A list of 5, 0, 5, 9 queries 5 and 9
        // only, so the counts shown to the user are not inflated by repeats.
        if (id <= 0 || seen.contains(id)) continue;
        seen.insert(id);
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"CustomId\" FROM \"Prospec\" WHERE \"Id\" = ?"), {id});
        // An id without a row is dropped silently rather than refused. A CustomId that is NULL or
        // 0 both mean not converted.
        if (q.next()) out << TListed{id, !q.value(0).isNull() && q.value(0).toLongLong() > 0};
        q.finish();
    }
    return out;
}

// A prospect is spread over a Prospec row and an Entity row with the same Id, and RecVersion sits
// on the Entity side. A direct UPDATE of Prospec therefore has to be paired with this call.
void Touch(TServerStore& aStore, qint64 aId, TDateTime aNow) {
    aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"RecVersion\" = ? WHERE \"Id\" = ?"), {aNow.Ms(), aId}).finish();
}

// The singular text is returned as it is, while the plural must contain %1 for the number. Zero
// takes the plural.
QString Counted(int aCount, const QString& aOne, const QString& aMany) {
    return aCount == 1 ? aOne : aMany.arg(aCount);
}

// Everything is checked before the first UPDATE, so a refusal leaves no prospect changed.
// Converted is not consulted here: prospects that became members receive the salesman too.
QByteArray SetSaleManOnProspec(TCallContext& c) {
    const QList<TListed> listed = ProspectsOf(c.Store, ArgIds(c.Arg(0)));
    const qint64 salesman = c.Arg(1).Int;
    if (listed.isEmpty()) return Refused(QStringLiteral("Não foram selecionados prospects."));
    if (salesman <= 0) return Refused(QStringLiteral("Não foi escolhido nenhum comercial."));
    if (!c.Store.ClassOf(TSaleMan::StaticMeta, salesman)) return Refused(QStringLiteral("Selecione um comercial."));
    // One timestamp serves the whole batch, so LastActivity and RecVersion agree across all the
    // prospects changed together.
    const TDateTime now = NowOf(c.Store);
    for (const TListed& p : listed) {
        c.Store.Run(QStringLiteral("UPDATE main.\"Prospec\" SET \"SalemanId\" = ?, \"LastActivity\" = ? WHERE \"Id\" = ?"),
                    {salesman, now.Ms(), p.Id})
            .finish();
        Touch(c.Store, p.Id, now);
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0,
                          Counted(int(listed.size()), QStringLiteral("O comercial foi associado a 1 prospect."),
                                  QStringLiteral("O comercial foi associado a %1 prospects.")));
}

// A status for many prospects: a loss with a reason of loss, an open deal
// with its stage, a win as it is. Prospects that became members are left
// as they are and counted in the answer.
QByteArray UpdateStatusAndStage(TCallContext& c) {
    const qint64 reason = c.Arg(0).Int;
    const qint64 status = c.Arg(1).Int;
    const qint64 stage = c.Arg(2).Int;
    const QList<TListed> listed = ProspectsOf(c.Store, ArgIds(c.Arg(3)));
    if (listed.isEmpty()) return Refused(QStringLiteral("Não foram selecionados prospects."));
    // The status arrives as a plain number, and this range test is what keeps unknown values out
    // of the column. It relies on psOpen and psLost being the lowest and highest statuses.
    if (status < int(TProspectStatus::psOpen) || status > int(TProspectStatus::psLost))
        return Refused(QStringLiteral("Estado desconhecido."));
    // The stage matters only for an open deal. With any other status it is neither checked nor
    // written, so the prospect keeps the stage it had.
    if (status == int(TProspectStatus::psOpen) && (stage < 0 || stage > int(TProspectStage::psgQueuing)))
        return Refused(QStringLiteral("Selecione uma etapa."));
    if (status == int(TProspectStatus::psLost)) {
        TObjectArena arena;
        // dynamic_cast passes a null pointer through, so the single test of r below covers both a
        // reason id that is not positive and an object of another class.
        const auto* r = reason > 0 ? dynamic_cast<TStatusR*>(c.Store.Load(TStatusR::StaticMeta, reason, arena)) : nullptr;
        // Status reasons of several kinds share one class, so the kind must be compared as well;
        // an acquisition source is refused here.
        if (!r || r->MemberStatusReasonId() != int(TMemberStatusReason::msrCancelationReason))
            return Refused(QStringLiteral("Selecione o motivo da perda do negócio."));
    }
    const TDateTime now = NowOf(c.Store);
    int changed = 0, converted = 0;
    for (const TListed& p : listed) {
        // Skipped prospects are counted apart, because the final message reports them in a
        // sentence of its own.
        if (p.Converted) {
            ++converted;
            continue;
        }
        // The statement and its values grow in step: the placeholders are positional, so a column
        // added here needs its value appended at the same point, with the Id last.
        QString sql = QStringLiteral("UPDATE main.\"Prospec\" SET \"ProspectStatusId\" = ?, \"StatusRIdC\" = ?, \"LastActivity\" = ?");
        // An invalid QVariant is bound as NULL, so winning or reopening a deal also clears the
        // reason left by an earlier loss.
        QVariantList values{status, status == int(TProspectStatus::psLost) ? QVariant(reason) : QVariant(), now.Ms()};
        if (status == int(TProspectStatus::psOpen)) {
            sql += QStringLiteral(", \"ProspectStageId\" = ?");
            values << stage;
        }
        values << p.Id;
        c.Store.Run(sql + QStringLiteral(" WHERE \"Id\" = ?"), values).finish();
        Touch(c.Store, p.Id, now);
        ++changed;
    }
    // With five prospects of which two are converted, changed is 3 and the call succeeds with both
    // sentences. Only when nothing at all changed is it a refusal.
    if (changed == 0) return Refused(QStringLiteral("Os prospects selecionados já foram convertidos em clientes."));
    QString message = Counted(changed, QStringLiteral("Foi alterado 1 prospect."), QStringLiteral("Foram alterados %1 prospects."));
    if (converted > 0)
        message += QLatin1Char(' ') + Counted(converted, QStringLiteral("1 prospect já convertido em cliente não foi alterado."),
                                              QStringLiteral("%1 prospects já convertidos em clientes não foram alterados."));
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, 0, message);
}

// ---------------------------------------------------------------- import

QString EmailKey(const QString& aEmail) { return aEmail.trimmed().toCaseFolded(); }

// Numbers are compared by digits alone, so spacing and punctuation do not matter: "+351 912 345
// 678" becomes 351912345678, twelve digits, and then 912345678, the same key as "912 345 678".
QString PhoneKey(const QString& aPhone) {
    static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
    QString digits = aPhone;
    digits.remove(notDigit);
    // The country code of a national number counts for nothing.
    if (digits.size() == 12 && digits.startsWith(QLatin1String("351"))) digits = digits.mid(3);
    return digits;
}

// The contacts of every prospect and member already kept.
struct TKnownContacts {
    QSet<QString> Emails;
    QSet<QString> Phones;
    // One matching contact is enough. Empty keys are ignored, otherwise two people without an
    // e-mail would be taken for the same one.
    bool Holds(const QString& aEmail, const QString& aPhone) const {
        const QString e = EmailKey(aEmail), p = PhoneKey(aPhone);
        return (!e.isEmpty() && Emails.contains(e)) || (!p.isEmpty() && Phones.contains(p));
    }
    // Uses the same key functions as Holds; both sides must normalise alike or duplicates go
    // unnoticed.
    void Add(const QString& aEmail, const QString& aPhone) {
        if (const QString e = EmailKey(aEmail); !e.isEmpty()) Emails.insert(e);
        if (const QString p = PhoneKey(aPhone); !p.isEmpty()) Phones.insert(p);
    }
};

// Loads the contacts with one query, so checking each imported row is a set lookup and not a
// database search. NULL columns read as empty text, which Add leaves out.
TKnownContacts KnownContacts(TServerStore& aStore) {
    TKnownContacts known;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT e.\"Email\", e.\"CellPhone\" FROM \"Entity\" e WHERE e.\"Id\" IN "
                                             "(SELECT \"Id\" FROM \"Prospec\") OR e.\"Id\" IN (SELECT \"Id\" FROM \"Member\")"));
    while (q.next()) known.Add(q.value(0).toString(), q.value(1).toString());
    q.finish();
    return known;
}

// Trims before cutting to aMax characters, and turns blank text into no value instead of an empty
// string.
TNullable<QString> Optional(const QString& aText, int aMax) {
    const QString t = aText.trimmed().left(aMax);
    return t.isEmpty() ? TNullable<QString>() : TNullable<QString>(t);
}

// The system setting that bounds one import (0: none kept).
int ImportLimit(TServerStore& aStore) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"KeyValue\" FROM \"Setting\" WHERE \"KeyField\" = ? AND \"EditableByUser\" = 0"),
                              {QStringLiteral("PropecImportMaxRows")});
    // toInt gives 0 for text that is not a number, so a missing or unreadable setting both mean no
    // limit.
    const int limit = q.next() ? q.value(0).toString().trimmed().toInt() : 0;
    q.finish();
    return limit;
}

// Rows of a file, in one transaction: a row whose e-mail or mobile number a
// prospect or member already has (or an earlier row of the same file) is
// refused; the answer's message lists the numbers of the refused rows,
// separated by ", ".
QByteArray ImportProspec(TCallContext& c) {
    const qint64 clubId = c.Arg(0).Int;
    const qint64 salesmanId = c.Arg(1).Int;
    const qint64 sourceId = c.Arg(2).Int;
    if (clubId <= 0 || !c.Store.ClassOf(TClub::StaticMeta, clubId)) return Refused(QStringLiteral("Selecione um clube."));
    // The salesman is optional: an id of zero or below skips the check, whereas the club and the
    // acquisition source are required.
    if (salesmanId > 0 && !c.Store.ClassOf(TSaleMan::StaticMeta, salesmanId))
        return Refused(QStringLiteral("O comercial escolhido não existe."));
    {
        TObjectArena arena;
        const auto* source = sourceId > 0 ? dynamic_cast<TStatusR*>(c.Store.Load(TStatusR::StaticMeta, sourceId, arena)) : nullptr;
        if (!source || source->MemberStatusReasonId() != int(TMemberStatusReason::msrLeadingSource))
            return Refused(QStringLiteral("Selecione a fonte de angariação."));
    }
    TDBJsonSerializer reader(true);
    const auto rows = c.Arg(3).Null ? nullptr : reader.FromJsonList<TProspecForImport>(TJSONValue(c.Arg(3).Json));
    if (!rows || rows->IsEmpty()) return Refused(QStringLiteral("Não existem dados para importar."));
    // The bound is inclusive and applies to the whole file: with a limit of 500, 500 rows go in
    // and 501 are refused without importing any.
    if (const int limit = ImportLimit(c.Store); limit > 0 && rows->Count() > limit)
        return Refused(QStringLiteral("Não pode importar mais do que %1 de cada vez.").arg(limit));

    TKnownContacts known = KnownContacts(c.Store);
    const TDateTime now = NowOf(c.Store);
    QStringList refused;
    for (const TProspecForImport* row : *rows) {
        const QString name = row->Name().trimmed().left(60);
        // A row needs a name of at least two characters after trimming, an e-mail or a mobile
        // number, and contacts not yet known. Failing any of these refuses that row alone and the
        // import goes on.
        if (name.size() < 2 || (row->Email().trimmed().isEmpty() && row->Cellphone().trimmed().isEmpty()) ||
            known.Holds(row->Email(), row->Cellphone())) {
            // The number reported is the Id the row itself carries, not its position in the list.
            refused << QString::number(row->Id());
            continue;
        }
        // Recorded only for accepted rows, so if rows 1 and 2 share a mobile number, 1 is saved
        // and 2 is refused, while the contacts of a refused row do not block later ones.
        known.Add(row->Email(), row->Cellphone());
        TObjectArena arena;
        auto* p = arena.Make<TProspec>();
        p->SetName(name);
        p->SetEmail(Optional(row->Email(), 128));
        p->SetCellPhone(Optional(row->Cellphone(), 20));
        p->SetNote(row->Note());
        // Out-of-range values are clamped rather than refused, unlike in UpdateStatusAndStage: a
        // negative status becomes 0 and one that is too high becomes psLost.
        const int status = qBound(0, row->ProspectStatusId(), int(TProspectStatus::psLost));
        p->SetProspectStatusId(status);
        p->SetProspectStageId(status == 0 ? qBound(0, row->ProspectStageId(), int(TProspectStage::psgQueuing)) : 0);
        p->SetNextAction(row->NextAction());
        p->SetEntityTypeId(int(TEntityType::etProspec));
        p->SetEntityCreatedDate(now);
        p->SetLastActivity(now);
        p->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces));
        p->SetClubId(Ref<TClub>(arena, clubId));
        p->SetSalemanId(Ref<TSaleMan>(arena, salesmanId));
        p->SetStatusRIdS(Ref<TStatusR>(arena, sourceId));
        // An address is created only if one of its three parts has text, so prospects without one
        // do not leave blank address rows behind.
        if (!row->Address().trimmed().isEmpty() || !row->City().trimmed().isEmpty() || !row->PostalCode().trimmed().isEmpty()) {
            auto* a = arena.Make<TAddress>();
            a->SetAddressDetail(Optional(row->Address(), 200));
            a->SetCity(Optional(row->City(), 50));
            a->SetPostalCode(Optional(row->PostalCode(), 20));
            a->SetRecVersion(now);
            // The address has to be saved before the prospect, because the key returned by Save is
            // what the prospect's link is built from.
            p->SetAddressIdBi(Ref<TAddress>(arena, c.Store.Save(a)));
        }
        c.Store.Save(p);
    }
    // The answer is a success even when rows were refused, so a caller must read the message; it
    // is empty when every row was accepted.
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0, refused.join(QStringLiteral(", ")));
}

}  // namespace

// The handlers have internal linkage, so they are reachable from outside only through the names
// registered here. All three require the same right to edit prospects.
VANTOR_SERVER_METHODS(ProspectSearch) {
    using A = TAccessRule;
    aMethods.Write("TSMProspec.SetSaleManOnProspec", A::Screen(kEditProspects), &SetSaleManOnProspec);
    aMethods.Write("TSMProspec.UpdateStatusAndStage", A::Screen(kEditProspects), &UpdateStatusAndStage);
    aMethods.Write("TSMProspec.ImportProspec", A::Screen(kEditProspects), &ImportProspec);
}
