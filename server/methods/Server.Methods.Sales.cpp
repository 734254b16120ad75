// The point of sale's reads: products read whole (group and group type,
// clubs, associated products), a club's catalogue of other products, and the
// balance of a customer's current account.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.SalesKit.h"
#include "Server.Store.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

QByteArray SalesProductWhole(TCallContext& c) {
    TObjectArena arena;
    TDBObject* o = c.Store.Load(EntityClassOf(c.Route.Result.ContentClass), c.Arg(0).Int, arena);
    if (auto* p = dynamic_cast<TProduct*>(o)) SalesKit::FillProduct(c.Store, *p, arena);
    return JsonOf(o);
}

// The other products sold in a club (every club's for a club <= 0), enabled
// ones only when asked, in key order.
QByteArray SalesClubCatalogue(TCallContext& c) {
    const bool enabled = c.Arg(1).Bool;
    const qint64 club = c.Arg(2).Int;
    QString sql = QStringLiteral("SELECT p.\"Id\" FROM \"Product\" p JOIN \"OthProd\" o ON o.\"Id\" = p.\"Id\"");
    QVariantList values;
    if (club > 0) {
        sql += QStringLiteral(" WHERE EXISTS (SELECT 1 FROM \"ProdClu\" pc WHERE pc.\"ProductId\" = p.\"Id\" AND pc.\"ClubId\" = ?)");
        values << club;
    }
    if (enabled) sql += (club > 0 ? QStringLiteral(" AND") : QStringLiteral(" WHERE")) + QStringLiteral(" p.\"Enabled\" = 1");
    sql += QStringLiteral(" ORDER BY p.\"Id\"");
    QList<qint64> keys;
    {
        QSqlQuery& q = c.Store.Run(sql, values);
        while (q.next()) keys << q.value(0).toLongLong();
        q.finish();
    }
    TObjectArena arena;
    QList<TDBObject*> out;
    for (qint64 id : keys)
        if (auto* p = LoadAs<TOthProd>(c.Store, id, arena)) {
            SalesKit::FillProduct(c.Store, *p, arena);
            out << p;
        }
    return JsonOfList(out);
}

QByteArray SalesEntityBalance(TCallContext& c) {
    return QByteArray::number(SalesKit::EntityBalance(c.Store, c.Arg(0).Int), 'f', 2);
}

}  // namespace

VANTOR_SERVER_METHODS(Sales) {
    using A = TAccessRule;
    aMethods.Read("TSMOthProd.Get", A::BackOffice(), &SalesProductWhole);
    aMethods.Read("TSMProduct.Get", A::BackOffice(), &SalesProductWhole);
    aMethods.Read("TSMOthProd.GetAllOthProd", A::BackOffice(), &SalesClubCatalogue);
    aMethods.Read("TSMCurAcct.GetEntityBalance", A::BackOffice(), &SalesEntityBalance);
}
