// A customer's billing data: who an invoice holder may be, SEPA mandates
// that belong to one customer only, the discount groups (their members,
// counted and reassigned in one call) and the discounts themselves.

#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.Parties.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Math.h"

#include <QSet>
#include <QSqlQuery>

using namespace ServerKit;

namespace {

// The screen permission asked for by the group's batch update in the registration at the end; the
// other methods there ask for back-office access.
constexpr quint16 kBillingEditMembers = 51;

// Runs a query and returns the first column of its first row as a number. No row and an SQL NULL
// both give 0, so it suits only queries where 0 means "nothing", such as counts. The value is
// copied out before finish() ends the result set.
qint64 BillingScalar(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return v;
}

// The members of a group, of one club when a club is given.
QList<qint64> BillingGroupMembers(TServerStore& aStore, qint64 aGroup, qint64 aClub) {
    QList<qint64> ids;
    // The inner joins keep a row only when it is also a member, an entity and a customer, so a
    // company that carries the same group is left out. The Id after the customer code gives equal
    // codes a fixed order.
    QString sql = QStringLiteral("SELECT d.\"Id\" FROM \"EntDoc\" d JOIN \"Member\" m ON m.\"Id\" = d.\"Id\" "
                                 "JOIN \"Entity\" e ON e.\"Id\" = d.\"Id\" JOIN \"Custom\" c ON c.\"Id\" = d.\"Id\" "
                                 "WHERE d.\"DiscGrpId\" = ?");
    QVariantList values{aGroup};
    // A club of 0 or below adds no condition; the batch update passes 0 to reach members of every
    // club.
    if (aClub > 0) {
        sql += QStringLiteral(" AND e.\"ClubId\" = ?");
        values << aClub;
    }
    sql += QStringLiteral(" ORDER BY c.\"CustomCod\", d.\"Id\"");
    QSqlQuery& q = aStore.Run(sql, values);
    while (q.next()) ids << q.value(0).toLongLong();
    q.finish();
    return ids;
}

// Takes the group and the club, reads the ids first and then loads each member. An id the store
// can't load is skipped, so the reply may be shorter than the id list. The list holds bare
// pointers into the arena, which must therefore live until the JSON is built.
QByteArray GroupMembersOf(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> out;
    for (qint64 id : BillingGroupMembers(c.Store, c.Arg(0).Int, c.Arg(1).Int))
        if (TDBObject* m = c.Store.Load(Meta("TMember"), id, arena)) out << m;
    return JsonOfList(out);
}

// Only members in the active state count towards a group's minimum.
QByteArray GroupActiveCount(TCallContext& c) {
    // The count goes out as bare digits, which is already a valid JSON number.
    return QByteArray::number(BillingScalar(c.Store,
                                            QStringLiteral("SELECT COUNT(*) FROM \"EntDoc\" d JOIN \"Member\" m ON m.\"Id\" = d.\"Id\" "
                                                           "WHERE d.\"DiscGrpId\" = ? AND m.\"MemberStatusId\" = ?"),
                                            {c.Arg(0).Int, kStateActive}));
}

// The listed members get the group, the group's members left out lose it,
// and the group keeps the discount sent; nothing is written when a member
// is refused.
QByteArray GroupBatchUpdate(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    std::unique_ptr<TDBList<TId>> ids;
    TDiscGrp* group = nullptr;
    // A null argument is not a parse error: a null id list means that nobody is listed, so the
    // group ends up empty, and a null group is refused just below. Only text that doesn't parse
    // becomes a 400 reply.
    try {
        ids = c.Arg(0).Null ? nullptr : serializer.FromJsonList<TId>(TJSONValue(c.Arg(0).Json));
        group = c.Arg(1).Null ? nullptr : serializer.FromJson<TDiscGrp>(TJSONValue(c.Arg(1).Json));
    } catch (const ESysError& e) {
        throw EServerReply(400, e.Message());
    }
    if (!group || group->Id() <= 0 || !c.Store.ClassOf(Meta("TDiscGrp"), group->Id()))
        return Refused(QStringLiteral("O grupo de desconto não existe."));
    const qint64 club = c.Arg(2).Int;
    QList<qint64> listed;
    // Null entries and repeats are dropped and the first appearance sets the order: 5, 7, 5
    // becomes 5, 7.
    if (ids)
        for (const TId* id : *ids)
            if (id && !listed.contains(id->Id())) listed << id->Id();
    // The whole list is checked before the first UPDATE. Checking and writing in one loop would
    // leave the earlier members changed when a later one is refused.
    for (qint64 id : listed) {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT e.\"ClubId\", d.\"DiscGrpId\" FROM \"Member\" m JOIN \"Entity\" e ON "
                                                  "e.\"Id\" = m.\"Id\" JOIN \"EntDoc\" d ON d.\"Id\" = m.\"Id\" WHERE m.\"Id\" = ?"),
                                   {id});
        const bool found = q.next();
        const qint64 memberClub = found ? q.value(0).toLongLong() : 0;
        // A NULL group reads as 0, meaning free to join. For group 4, members with 0 or 4 pass and
        // a member with 9 is refused.
        const qint64 memberGroup = found && !q.value(1).isNull() ? q.value(1).toLongLong() : 0;
        q.finish();
        if (!found) return Refused(QStringLiteral("O cliente %1 não existe.").arg(id));
        if (club > 0 && memberClub != club) return Refused(QStringLiteral("O cliente selecionado não é do mesmo clube."));
        if (memberGroup != 0 && memberGroup != group->Id())
            return Refused(QStringLiteral("O cliente selecionado já se encontra num Grupo de Desconto."));
    }
    const QSet<qint64> keep(listed.begin(), listed.end());
    // With 1, 2, 3 stored and 2, 3, 4 listed, this loop clears 1 and the next one adds 4 and
    // rewrites 2 and 3 unchanged. The club argument doesn't narrow this step.
    for (qint64 id : BillingGroupMembers(c.Store, group->Id(), 0))
        if (!keep.contains(id))
            c.Store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = NULL WHERE \"Id\" = ?"), {id}).finish();
    for (qint64 id : listed)
        c.Store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = ? WHERE \"Id\" = ?"), {group->Id(), id}).finish();
    if (const TDiscoun* d = group->DiscounId(); d && d->Id() > 0) {
        if (!c.Store.ClassOf(Meta("TDiscoun"), d->Id())) return Refused(QStringLiteral("O desconto escolhido não existe."));
        TObjectArena arena;
        // The stored group is loaded and only its discount replaced, so other fields the client
        // sent with the group are not saved. A group sent without a discount leaves the stored one
        // as it is.
        if (auto* stored = LoadAs<TDiscGrp>(c.Store, group->Id(), arena)) {
            stored->SetDiscounId(Ref<TDiscoun>(arena, d->Id()));
            c.Store.Save(stored);
        }
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, group->Id());
}

// A discount: a percentage of 0 to 100 kept with two decimals (ties to
// even), a minimum of active members of 0 or more.
QByteArray DiscountSave(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* d = dynamic_cast<TDiscoun*>(DecodeEntity(c.Arg(0), Meta("TDiscoun"), serializer));
    if (!d) throw BadRequest(QStringLiteral("Registo em falta."));
    if (d->Description().trimmed().isEmpty()) return Refused(QStringLiteral("Indique a designação do desconto."), d->Id());
    // Rounding comes before the range check, so 100.004 becomes 100 and is accepted, while 100.006
    // becomes 100.01 and is refused.
    const double perc = TSysMath::SMRoundTo(d->DiscountPerc(), -2);
    // The test is written as a negated range because a NaN fails both comparisons and is refused
    // this way too.
    if (!(perc >= 0 && perc <= 100)) return Refused(QStringLiteral("A percentagem de desconto tem de estar entre 0 e 100."), d->Id());
    if (d->MinActiveMembers() < 0)
        return Refused(QStringLiteral("O mínimo de membros ativos tem de ser 0 ou mais."), d->Id());
    d->SetDiscountPerc(perc);
    // A promotional code made only of blanks is stored as no code at all. One with text keeps its
    // surrounding spaces.
    if (d->PromotionalCode().HasValue() && d->PromotionalCode().Value().trimmed().isEmpty()) d->SetPromotionalCode(TNullable<QString>());
    return SaveAndAnswer(c, d);
}

}  // namespace

// The refusals every save of a customer's billing data keeps (members and
// companies): no chain of invoice holders either way, and a mandate that
// belongs to one customer only.
QString BillingSaveRefusal(TServerStore& aStore, const TEntDoc* aEntDoc) {
    // An empty string means that the save may go on; any other result is the message for the user.
    if (!aEntDoc) return QString();
    const qint64 self = aEntDoc->Id();
    // Only a member can have an invoice holder, so a company goes straight on to the mandate
    // check.
    if (const auto* m = dynamic_cast<const TMember*>(aEntDoc)) {
        const qint64 holder = m->CustomIdBi() ? m->CustomIdBi()->Id() : 0;
        // A member who is their own holder counts as having none. With 1 pointing to 2, the save
        // is refused if 2 points to 3, but not if 2 points to 2 or to nobody.
        if (holder > 0 && holder != self) {
            const qint64 holdersHolder =
                BillingScalar(aStore, QStringLiteral("SELECT COALESCE(\"CustomIdBi\", 0) FROM \"Member\" WHERE \"Id\" = ?"), {holder});
            if (holdersHolder > 0 && holdersHolder != holder)
                return QStringLiteral("O cliente escolhido como Titular da Fatura tem outro Titular da Fatura.");
            if (self > 0 && BillingScalar(aStore,
                                          QStringLiteral("SELECT COUNT(*) FROM \"Member\" WHERE \"CustomIdBi\" = ? AND \"Id\" <> ?"),
                                          {self, self}) > 0)
                return QStringLiteral("Este cliente é Titular da Fatura de outros clientes e não pode ter outro Titular da Fatura.");
        }
    }
    // Both sides are trimmed, here and in the SQL, so surrounding spaces can't hide an equal
    // mandate.
    const QString mandate = aEntDoc->MandateIdentification().ValueOrDefault().trimmed();
    // Whoever saves, a mandate is every customer's to compare with.
    TServerStore::TTrusted trusted(aStore);
    // An empty mandate isn't compared, or customers without one would clash with each other.
    // Leaving out the customer's own row lets a record be saved again with the mandate it has.
    if (!mandate.isEmpty() &&
        BillingScalar(aStore,
                      QStringLiteral("SELECT COUNT(*) FROM \"EntDoc\" d JOIN \"Custom\" c ON c.\"Id\" = d.\"Id\" "
                                     "WHERE trim(d.\"MandateIdentification\") = ? AND d.\"Id\" <> ?"),
                      {mandate, self}) > 0)
        return QStringLiteral("A autorização de débito direto %1 já está atribuída a outro cliente. Gere uma nova autorização.")
            .arg(mandate);
    return QString();
}

// Ties each method name to its access rule and handler. The handlers sit in the anonymous
// namespace, so this table is what makes them reachable from outside the file.
VANTOR_SERVER_METHODS(Billing) {
    using A = TAccessRule;
    aMethods.Read("TSMMember.GetCountMembersByDiscGrp", A::BackOffice(), &GroupActiveCount);
    aMethods.Read("TSMMember.GetByDiscountGroup", A::BackOffice(), &GroupMembersOf);
    aMethods.Write("TSMMember.BatchUpdateDiscountGroup", A::Screen(kBillingEditMembers), &GroupBatchUpdate);
    aMethods.Write("TSMDiscoun.SaveUpdate", A::BackOffice(), &DiscountSave);
}
