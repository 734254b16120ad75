// The dashboard lists: the member notes (blocks of entries and of class
// bookings among them), the pending documents of customers or suppliers,
// the members with a recurring discount or billed to another customer, what
// each class presence earned, the products still to deliver and the
// customers' receipts. Every answer is read from the stored records at the
// call: nothing is kept as a figure. The pending amount is the settlement's
// (Server.Settlement).

#include "Server.AreaKit.h"
#include "Server.Methods.h"
#include "Server.Settlement.h"

#include "DB.Schema.Views.h"
#include "Server.Store.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace ServerKit;

namespace {

constexpr quint16 kDashListNotesScreen = 999;
constexpr quint16 kDashListCustomerDocsScreen = 510;
constexpr quint16 kDashListSupplierDocsScreen = 850;
constexpr int kDashListAccessBlock = 5;
constexpr int kDashListClassBlock = 10;

bool DashListGiven(qint64 aId) { return aId > 0; }

// Whether the rows of aTable with aColumn from aFrom to aTo (an indexed
// column) are more than an eighth of the table's. The table is counted only
// up to eight times those rows: a short period of a long table costs no
// count of the whole table.
bool DashListMostOfTable(TServerStore& aStore, const QString& aTable, const QString& aColumn, qint64 aFrom, qint64 aTo) {
    const qint64 within = FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" >= ? AND \"%2\" <= ?").arg(aTable, aColumn),
                                   {aFrom, aTo});
    if (within <= 0) return false;
    const qint64 bound = within * 8;
    return FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM \"%1\" LIMIT ?)").arg(aTable), {bound}) < bound;
}

// The club filter of the lists: a club, else the company's clubs, else all.
void DashListClubFilter(const QString& aColumn, qint64 aClub, qint64 aCompany, QString& aWhere, QVariantList& aValues) {
    if (DashListGiven(aClub)) {
        aWhere += QStringLiteral(" AND ") + aColumn + QStringLiteral(" = ?");
        aValues << aClub;
    } else if (DashListGiven(aCompany)) {
        aWhere += QStringLiteral(" AND ") + aColumn + QStringLiteral(" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?)");
        aValues << aCompany;
    }
}

QByteArray DashListNotes(TCallContext& c) {
    const qint64 memberStatus = c.Arg(0).Int;
    const qint64 club = c.Arg(1).Int;
    const qint64 company = c.Arg(2).Int;
    const qint64 staff = c.Arg(3).Int;
    const qint64 block = c.Arg(4).Int;
    const qint64 blockType = c.Arg(5).Int;
    const qint64 action = c.Arg(6).Int;
    const qint64 state = c.Arg(7).Int;
    const TDateTime start = c.Arg(8).Dt;
    const TDateTime end = c.Arg(9).Dt;
    const bool byCreated = c.Arg(10).Bool;

    const QString date = byCreated ? QStringLiteral("n.\"Created\"") : QStringLiteral("n.\"NotifyDate\"");
    QString where = date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" <= ?");
    QVariantList values{start.Ms(), end.Ms()};
    if (memberStatus != kAll) {
        where += QStringLiteral(" AND m.\"MemberStatusId\" = ?");
        values << memberStatus;
    }
    DashListClubFilter(QStringLiteral("COALESCE(n.\"ClubId\", e.\"ClubId\")"), club, company, where, values);
    if (DashListGiven(staff)) {
        where += QStringLiteral(" AND (n.\"EntityIdOw\" = ? OR n.\"UserXId\" IN (SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" = ?))");
        values << staff << staff;
    }
    const QString blocks = QStringLiteral("(%1, %2)").arg(kDashListAccessBlock).arg(kDashListClassBlock);
    if (block == 1) where += QStringLiteral(" AND n.\"NotifTpId\" IN ") + blocks;
    else if (block == 2) where += QStringLiteral(" AND n.\"NotifTpId\" NOT IN ") + blocks;
    if (blockType == 1 || blockType == 2) {
        where += QStringLiteral(" AND n.\"NotifTpId\" = ?");
        values << (blockType == 1 ? kDashListAccessBlock : kDashListClassBlock);
    }
    if (action != kAll) {
        where += QStringLiteral(" AND n.\"EntityActionId\" = ?");
        values << action;
    }
    if (DashListGiven(state)) {
        where += QStringLiteral(" AND n.\"StNotifId\" = ?");
        values << state;
    }
    // The notes of the period, each joined to its member (a plan from the
    // members would sort them all). A short period is read in its order off
    // the date's index. One holding a good part of the notes is read in the
    // table's order and sorted here: through the index every note is a jump
    // to its own page, several times a scan's cost, and SQLite's sort of
    // these wide rows costs more again.
    const QString dateColumn = byCreated ? QStringLiteral("Created") : QStringLiteral("NotifyDate");
    const bool scan = DashListMostOfTable(c.Store, QStringLiteral("Notify"), dateColumn, start.Ms(), end.Ms());
    // The few users and clubs by key, rather than joined on every note.
    const QHash<qint64, QString> users = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"UserName\" FROM \"UserX\""));
    const QHash<qint64, QString> clubs = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Club\""));
    TObjectArena arena;
    struct TNoteAt {
        qint64 At, Id;
        TDBObject* Row;
    };
    std::vector<TNoteAt> notes;
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT n.\"Id\", n.\"Description\", n.\"Created\", n.\"NotifyDate\", n.\"NotifTpId\", n.\"StNotifId\", cu.\"CustomCod\", "
                       "n.\"EntityId\", e.\"Name\", m.\"MemberStatusId\", COALESCE(e.\"LastCheckIn\", 0), n.\"UserXId\", "
                       "COALESCE(n.\"ClubId\", e.\"ClubId\"), n.\"EntityActionId\", COALESCE(e.\"MarketingPromotionsAuth\", 0), e.\"CellPhone\", e.\"Email\" "
                       "FROM \"Notify\" n %1 CROSS JOIN \"Member\" m ON m.\"Id\" = n.\"EntityId\" CROSS JOIN \"Entity\" e ON e.\"Id\" = n.\"EntityId\" "
                       "LEFT JOIN \"Custom\" cu ON cu.\"Id\" = n.\"EntityId\" WHERE ")
                    .arg(scan ? QStringLiteral("NOT INDEXED") : QString()) +
            where + (scan ? QString() : QStringLiteral(" ORDER BY ") + date + QStringLiteral(", n.\"Id\"")),
        values);
    while (q.Next()) {
        auto* v = arena.Make<TNotifyDashboardView>();
        v->SetId(qint32(q.Int(0)));
        v->SetDescription(q.Value(1).toString());
        v->SetCreated(TDateTime::FromMs(q.Int(2)));
        v->SetNotifyDate(TDateTime::FromMs(q.Int(3)));
        v->SetNotifTPId(qint32(q.Int(4)));
        v->SetStNotifId(qint32(q.Int(5)));
        v->SetCustomCode(q.Value(6).toString());
        v->SetMemberId(qint32(q.Int(7)));
        v->SetMemberName(q.Value(8).toString());
        v->SetMemberStatusId(qint32(q.Int(9)));
        v->SetMemberLastCheckin(TDateTime::FromMs(q.Int(10)));
        v->SetUserXName(users.value(q.Int(11)));
        v->SetClubName(clubs.value(q.Int(12)));
        v->SetEntityActionId(qint32(q.Int(13)));
        v->SetMarketingPromotionsAuth(q.Int(14) != 0);
        v->SetCellPhone(q.Value(15).toString());
        v->SetEmail(q.Value(16).toString());
        notes.push_back({q.Int(byCreated ? 2 : 3), v->Id(), v});
    }
    if (scan) std::sort(notes.begin(), notes.end(), [](const TNoteAt& a, const TNoteAt& b) { return a.At != b.At ? a.At < b.At : a.Id < b.Id; });
    QList<TDBObject*> rows;
    rows.reserve(qsizetype(notes.size()));
    for (const TNoteAt& n : notes) rows << n.Row;
    return JsonOfList(rows);
}

QByteArray DashListPendingDocuments(TCallContext& c) {
    const qint64 type = c.Arg(5).Int;
    if (type != 0 && type != 1) throw BadRequest(S("Tipo de entidade inválido."));
    RequireScreen(c, type == 1 ? kDashListSupplierDocsScreen : kDashListCustomerDocsScreen);
    if (DashListGiven(c.Arg(0).Int) && !FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Company\" WHERE \"Id\" = ?"), {c.Arg(0).Int}))
        throw BadRequest(S("A empresa não existe."));
    ServerSettlement::TPendingFilter filter;
    filter.CompanyId = DashListGiven(c.Arg(0).Int) ? c.Arg(0).Int : 0;
    filter.ClubId = DashListGiven(c.Arg(1).Int) ? c.Arg(1).Int : 0;
    filter.EntityId = DashListGiven(c.Arg(2).Int) ? c.Arg(2).Int : 0;
    filter.DocEntityType = int(type);
    if (c.Arg(4).Bool) filter.DueBy = c.Arg(3).Dt.IsZero() ? NowOf(c.Store) : c.Arg(3).Dt;
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const ServerSettlement::TPendingRow& r : ServerSettlement::PendingRows(c.Store, filter)) {
        auto* v = arena.Make<TPendingDocumenView>();
        v->SetClubId(qint32(r.ClubId));
        v->SetClubName(r.ClubName);
        v->SetDocumenId(qint32(r.DocumenId));
        v->SetDocumentNo(r.DocumentNo);
        v->SetDocumentDate(r.Date);
        v->SetPayLimit(r.PayLimit);
        // A credit document's total counts against, as its pending amount
        // does; a supplier's list shows what is owed to the supplier as positive.
        const double sign = type == 1 ? -1.0 : 1.0;
        v->SetPendingTotal(sign * r.Pending);
        v->SetTotal(sign * (r.Pending < 0 ? -std::fabs(r.Total) : std::fabs(r.Total)));
        v->SetEntityName(r.EntityName);
        v->SetEntityCode(r.EntityCode);
        v->SetEntityId(qint32(r.EntityId));
        rows << v;
    }
    return JsonOfList(rows);
}


// Whole days: from the start of the first to the end of the last.
struct TDashListDays {
    qint64 From = 0, To = 0;  // ms, To exclusive
};
TDashListDays DashListDays(const TDateTime& aBegin, const TDateTime& aEnd) {
    return {aBegin.DatePart().Ms(), aEnd.DatePart().AddDays(1).Ms()};
}

double DashListCents(double aValue) { return std::nearbyint(aValue * 100.0) / 100.0; }


// Members with a recurring discount in force: their own, or their discount
// group's; the discount enabled and recurring (not single).
QByteArray DashListDiscounts(TCallContext& c) {
    const qint64 club = c.Arg(0).Int;
    const qint64 discount = c.Arg(1).Int;
    QString where = QStringLiteral("COALESCE(ed.\"DiscounId\", g.\"DiscounId\") IS NOT NULL AND di.\"Enabled\" = 1 AND di.\"SingleDiscount\" = 0");
    QVariantList values;
    DashListClubFilter(QStringLiteral("e.\"ClubId\""), club, 0, where, values);
    if (DashListGiven(discount)) {
        where += QStringLiteral(" AND di.\"Id\" = ?");
        values << discount;
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    // The view owns its club and discount: one object of each per row.
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT m.\"Id\", e.\"Name\", cu.\"CustomCod\", m.\"MemberStatusId\", COALESCE(e.\"ClubId\", 0), COALESCE(cl.\"Name\", ''), "
                       "di.\"Id\", di.\"DiscountPerc\", di.\"Description\", COALESCE(ed.\"DiscGrpId\", 0) "
                       "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" "
                       "JOIN \"EntDoc\" ed ON ed.\"Id\" = m.\"Id\" LEFT JOIN \"DiscGrp\" g ON g.\"Id\" = ed.\"DiscGrpId\" "
                       "JOIN \"Discoun\" di ON di.\"Id\" = COALESCE(ed.\"DiscounId\", g.\"DiscounId\") "
                       "LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" WHERE ") +
            where + QStringLiteral(" ORDER BY di.\"DiscountPerc\", di.\"Description\", di.\"Id\", cu.\"CustomCod\", m.\"Id\""),
        values);
    while (q.Next()) {
        auto* v = arena.Make<TMemberView>();
        v->SetId(q.Int(0));
        v->SetName(q.Value(1).toString());
        v->SetCustomCod(q.Value(2).toString());
        if (!q.IsNull(3)) v->SetMemberStatusId(qint32(q.Int(3)));
        if (const qint64 clubId = q.Int(4)) {
            auto* cv = arena.Make<TClubView>();
            cv->SetId(clubId);
            cv->SetName(q.Value(5).toString());
            v->SetClubId(cv);
        }
        auto* d = arena.Make<TDiscoun>();
        d->SetId(q.Int(6));
        d->SetDiscountPerc(q.Value(7).toDouble());
        d->SetDescription(q.Value(8).toString());
        d->SetEnabled(1);
        v->SetDiscounId(d);
        if (const qint64 group = q.Int(9)) {
            auto* g = arena.Make<TDiscGrp>();
            g->SetId(group);
            v->SetDiscGrpId(g);
        }
        rows << v;
    }
    return JsonOfList(rows);
}

// Members billed to another customer (the holder of their invoices), by
// holder and member code.
QByteArray DashListAggregates(TCallContext& c) {
    const qint64 club = c.Arg(0).Int;
    QString where = QStringLiteral("m.\"CustomIdBi\" IS NOT NULL AND m.\"CustomIdBi\" <> m.\"Id\"");
    QVariantList values;
    DashListClubFilter(QStringLiteral("e.\"ClubId\""), club, 0, where, values);
    TObjectArena arena;
    QList<TDBObject*> rows;
    QHash<qint64, TClub*> clubs;
    QHash<qint64, TCustom*> holders;
    TServerStore::TQuery q(
        c.Store,
        QStringLiteral("SELECT m.\"Id\", e.\"Name\", cu.\"CustomCod\", m.\"MemberStatusId\", COALESCE(e.\"ClubId\", 0), COALESCE(cl.\"Name\", ''), "
                       "m.\"CustomIdBi\", hc.\"CustomCod\", he.\"Name\" "
                       "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" "
                       "JOIN \"Custom\" hc ON hc.\"Id\" = m.\"CustomIdBi\" JOIN \"Entity\" he ON he.\"Id\" = m.\"CustomIdBi\" "
                       "LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" WHERE ") +
            where + QStringLiteral(" ORDER BY hc.\"CustomCod\", m.\"CustomIdBi\", cu.\"CustomCod\", m.\"Id\""),
        values);
    while (q.Next()) {
        auto* s = arena.Make<TMbrStat>();
        auto* m = arena.Make<TMember>();
        s->SetId(q.Int(0));
        s->SetMemberStatusId(q.IsNull(3) ? 0 : qint32(q.Int(3)));
        m->SetId(q.Int(0));
        m->SetName(q.Value(1).toString());
        m->SetCustomCod(q.Value(2).toString());
        if (!q.IsNull(3)) m->SetMemberStatusId(qint32(q.Int(3)));
        if (const qint64 clubId = q.Int(4)) {
            TClub*& cl = clubs[clubId];
            if (!cl) {
                cl = arena.Make<TClub>();
                cl->SetId(clubId);
                cl->SetName(q.Value(5).toString());
            }
            m->SetClubId(cl);
        }
        TCustom*& h = holders[q.Int(6)];
        if (!h) {
            h = arena.Make<TCustom>();
            h->SetId(q.Int(6));
            h->SetCustomCod(q.Value(7).toString());
            h->SetName(q.Value(8).toString());
        }
        m->SetCustomIdBi(h);
        s->SetMemberId(m);
        rows << s;
    }
    return JsonOfList(rows);
}

// What each presence earned: the price of the plan of the quota in force on
// the class's day, divided by the classes the plan grants (a plan without a
// number of classes: by the member's presences under that quota). A
// presence is a booking confirmed by staff, neither it nor its class
// cancelled, of a member (guests have no plan).
QByteArray DashListClassProfit(TCallContext& c) {
    const TDashListDays days = DashListDays(c.Arg(0).Dt, c.Arg(1).Dt);
    const qint64 member = c.Arg(2).Int;
    if (c.Arg(0).Dt.DatePart() > c.Arg(1).Dt.DatePart()) throw BadRequest(S("A data inicial é superior à data final"));
    if (DashListGiven(member) && !FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Member\" WHERE \"Id\" = ?"), {member}))
        throw BadRequest(S("O cliente não existe."));
    static const char* const kWeekdays[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
    QString where = QStringLiteral("p.\"Canceled\" = 0 AND d.\"Canceled\" = 0 AND p.\"ConfirmedTicket\" IN (2, 3) "
                                   "AND COALESCE(p.\"GuestName\", '') = '' AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ?");
    QVariantList values{days.From, days.To};
    if (DashListGiven(member)) {
        where += QStringLiteral(" AND p.\"EntityId\" = ?");
        values << member;
    }
    struct TPresence {
        qint64 Id, Member;
        TDateTime Start, End;
        QString Code, Name, ClassX;
    };
    QList<TPresence> presences;
    QSet<qint64> members;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT p.\"Id\", p.\"EntityId\", d.\"ClassStart\", d.\"ClassEnd\", cu.\"CustomCod\", e.\"Name\", "
                                              "COALESCE(x.\"Description\", '') FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                              "JOIN \"Member\" m ON m.\"Id\" = p.\"EntityId\" JOIN \"Entity\" e ON e.\"Id\" = p.\"EntityId\" "
                                              "JOIN \"Custom\" cu ON cu.\"Id\" = p.\"EntityId\" LEFT JOIN \"ClassX\" x ON x.\"Id\" = d.\"ClassXId\" "
                                              "WHERE ") +
                                   where + QStringLiteral(" ORDER BY d.\"ClassStart\", x.\"Description\", cu.\"CustomCod\", p.\"Id\""),
                               values);
        while (q.Next()) {
            presences << TPresence{q.Int(0), q.Int(1), TDateTime::FromMs(q.Int(2)), TDateTime::FromMs(q.Int(3)), q.Value(4).toString(),
                                   q.Value(5).toString(), q.Value(6).toString()};
            members.insert(q.Int(1));
        }
    }
    // The members' quotas of plans, not cancelled, that reach the period.
    struct TQuota {
        qint64 Id;
        qint64 From, To;  // whole days, To exclusive
        double Price;
        int Classes;
        QString Code, Description;
    };
    QHash<qint64, QList<TQuota>> quotas;
    if (!members.isEmpty()) {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT q.\"Id\", q.\"MemberId\", q.\"BeginDate\", q.\"EndDate\", pr.\"SalePrice\", "
                                              "COALESCE(pp.\"ClassTicketNr\", 0), pr.\"ProductCode\", pr.\"Description\" FROM \"PerPay\" q "
                                              "JOIN \"PerProd\" pp ON pp.\"Id\" = q.\"PerProdId\" JOIN \"Product\" pr ON pr.\"Id\" = q.\"PerProdId\" "
                                              "WHERE q.\"PPStateId\" <> ? AND q.\"BeginDate\" < ? AND q.\"EndDate\" >= ? ORDER BY q.\"BeginDate\", q.\"Id\""),
                               {int(TPPState::ppsCancel), days.To, days.From - TDateTime::MsPerDay});
        while (q.Next()) {
            if (!members.contains(q.Int(1))) continue;
            const TDateTime from = TDateTime::FromMs(q.Int(2)).DatePart();
            const TDateTime to = TDateTime::FromMs(q.Int(3)).DatePart().AddDays(1);
            quotas[q.Int(1)] << TQuota{q.Int(0), from.Ms(), to.Ms(), q.Value(4).toDouble(), int(q.Int(5)), q.Value(6).toString(),
                                       q.Value(7).toString()};
        }
    }
    auto quotaOf = [&quotas](const TPresence& p) -> const TQuota* {
        const auto it = quotas.constFind(p.Member);
        if (it == quotas.constEnd()) return nullptr;
        for (const TQuota& q : *it)
            if (p.Start.Ms() >= q.From && p.Start.Ms() < q.To) return &q;
        return nullptr;
    };
    // Plans without a number of classes share their price among all the
    // member's presences under the quota, whatever period is asked.
    QHash<qint64, int> presencesOfQuota;
    auto sharedBy = [&](qint64 aMember, const TQuota& q) {
        auto it = presencesOfQuota.find(q.Id);
        if (it == presencesOfQuota.end())
            it = presencesOfQuota.insert(
                q.Id, int(FirstKey(c.Store,
                                   QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                                  "WHERE p.\"EntityId\" = ? AND p.\"Canceled\" = 0 AND d.\"Canceled\" = 0 "
                                                  "AND p.\"ConfirmedTicket\" IN (2, 3) AND COALESCE(p.\"GuestName\", '') = '' "
                                                  "AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ?"),
                                   {aMember, q.From, q.To})));
        return qMax(1, it.value());
    };
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (const TPresence& p : presences) {
        auto* v = arena.Make<TZ_ClassProfitView>();
        v->SetId(p.Id);
        v->SetBeginDate(p.Start);
        v->SetEndDate(p.End);
        v->SetCustomCod(p.Code);
        v->SetEntityName(p.Name);
        v->SetClassStart(p.Start);
        v->SetDayWkDesc(QString::fromUtf8(kWeekdays[p.Start.Date().dayOfWeek() - 1]));
        v->SetClassXDesc(p.ClassX);
        if (const TQuota* q = quotaOf(p)) {
            const int classes = q->Classes > 0 ? q->Classes : sharedBy(p.Member, *q);
            v->SetProductCode(q->Code);
            v->SetProductDesc(q->Description);
            v->SetProfit(DashListCents(q->Price / classes));
            v->SetDescription(QStringLiteral("%1: %2 / %3 aulas")
                                  .arg(q->Description, QString::number(q->Price, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')))
                                  .arg(classes));
        } else {
            v->SetDescription(S("Sem plano em vigor"));
        }
        rows << v;
    }
    return JsonOfList(rows);
}

// The products bought and still to deliver (pending, 0), by the day of
// delivery in the period, club (else the company's clubs) and product.
QByteArray DashListPendingProducts(TCallContext& c) {
    const qint64 product = c.Arg(0).Int;
    const TDashListDays days = DashListDays(c.Arg(3).Dt, c.Arg(4).Dt);
    QString where = QStringLiteral("p.\"PenProdStatusId\" = 0 AND p.\"DeliveryDate\" >= ? AND p.\"DeliveryDate\" < ?");
    QVariantList values{days.From, days.To};
    DashListClubFilter(QStringLiteral("p.\"ClubId\""), c.Arg(1).Int, c.Arg(2).Int, where, values);
    if (DashListGiven(product)) {
        where += QStringLiteral(" AND p.\"OthProdId\" = ?");
        values << product;
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    QHash<qint64, TMember*> members;
    QHash<qint64, TOthProd*> products;
    QHash<qint64, TClub*> clubs;
    TServerStore::TQuery q(c.Store,
                           QStringLiteral("SELECT p.\"Id\", p.\"Quantity\", p.\"UnitPrice\", p.\"DeliveryDate\", p.\"Guid\", p.\"MemberId\", "
                                          "e.\"Name\", cu.\"CustomCod\", p.\"OthProdId\", pr.\"Description\", pr.\"ProductCode\", p.\"ClubId\", "
                                          "COALESCE(cl.\"Name\", ''), p.\"RecVersion\" FROM \"PenProd\" p "
                                          "JOIN \"Entity\" e ON e.\"Id\" = p.\"MemberId\" JOIN \"Custom\" cu ON cu.\"Id\" = p.\"MemberId\" "
                                          "JOIN \"Product\" pr ON pr.\"Id\" = p.\"OthProdId\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = p.\"ClubId\" WHERE ") +
                               where + QStringLiteral(" ORDER BY cu.\"CustomCod\", p.\"MemberId\", p.\"DeliveryDate\", p.\"Id\""),
                           values);
    while (q.Next()) {
        auto* v = arena.Make<TPenProd>();
        v->SetId(q.Int(0));
        v->SetQuantity(q.Value(1).toDouble());
        v->SetUnitPrice(q.Value(2).toDouble());
        v->SetDeliveryDate(TDateTime::FromMs(q.Int(3)));
        v->SetGuid(q.Value(4).toString());
        v->SetPenProdStatusId(0);
        v->SetRecVersion(TDateTime::FromMs(q.Int(13)));
        TMember*& m = members[q.Int(5)];
        if (!m) {
            m = arena.Make<TMember>();
            m->SetId(q.Int(5));
            m->SetName(q.Value(6).toString());
            m->SetCustomCod(q.Value(7).toString());
        }
        v->SetMemberId(m);
        TOthProd*& pr = products[q.Int(8)];
        if (!pr) {
            pr = arena.Make<TOthProd>();
            pr->SetId(q.Int(8));
            pr->SetDescription(q.Value(9).toString());
            pr->SetProductCode(q.Value(10).toString());
        }
        v->SetOthProdId(pr);
        TClub*& cl = clubs[q.Int(11)];
        if (!cl) {
            cl = arena.Make<TClub>();
            cl->SetId(q.Int(11));
            cl->SetName(q.Value(12).toString());
        }
        v->SetClubId(cl);
        rows << v;
    }
    return JsonOfList(rows);
}

// The customers' receipts of the period, with the numbers of the documents
// each settled and its payment mechanisms; cancelled ones only when asked.
QByteArray DashListReceipts(TCallContext& c) {
    const qint64 company = c.Arg(0).Int;
    const qint64 entity = c.Arg(2).Int;
    const bool includeCanceled = c.Arg(3).Bool;
    if (DashListGiven(company) && !FirstKey(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Company\" WHERE \"Id\" = ?"), {company}))
        throw BadRequest(S("A empresa não existe."));
    const TDashListDays days = DashListDays(c.Arg(4).Dt, c.Arg(5).Dt);
    QString where = QStringLiteral("d.\"DocEntityTypeId\" = 0 AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" < ?");
    QVariantList values{days.From, days.To};
    if (DashListGiven(company)) {
        where += QStringLiteral(" AND d.\"CompanyId\" = ?");
        values << company;
    }
    DashListClubFilter(QStringLiteral("d.\"ClubId\""), c.Arg(1).Int, 0, where, values);
    if (DashListGiven(entity)) {
        where += QStringLiteral(" AND d.\"EntityId\" = ?");
        values << entity;
    }
    if (!includeCanceled) {
        where += QStringLiteral(" AND d.\"StatusId\" <> ?");
        values << int(TDocumentStatus::dsCanceled);
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    QHash<qint64, TPaymentCustomView*> byId;
    {
        // By date, number and key, sorted here: SQLite's sort of these wide
        // rows took longer than the reading.
        struct TAt {
            qint64 Date;
            QString No;
            qint64 Id;
            TDBObject* Row;
        };
        std::vector<TAt> order;
        const QHash<qint64, QString> clubs = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Club\""));
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT d.\"Id\", d.\"ClubId\", d.\"StatusId\", d.\"DocumentNo\", "
                                              "d.\"DocumentDate\", d.\"GrossTotal\", d.\"EntityName\", d.\"EntityCode\", COALESCE(d.\"EntityId\", 0), "
                                              "COALESCE(d.\"TaxRegistrationNr\", '') FROM \"Payment\" p JOIN \"Documen\" d ON d.\"Id\" = p.\"Id\" WHERE ") +
                                   where,
                               values);
        // Each customer's name and code once: a customer has many receipts.
        // The record's own, else the document's.
        struct TParty {
            bool HasName = false, HasCode = false;
            QString Name, Code;
        };
        QHash<qint64, TParty> parties;
        auto partyOf = [&](qint64 aEntity) -> const TParty& {
            auto it = parties.find(aEntity);
            if (it != parties.end()) return *it;
            TParty party;
            if (aEntity > 0) {
                TServerStore::TQuery e(c.Store,
                                       QStringLiteral("SELECT e.\"Name\", cu.\"CustomCod\" FROM \"Entity\" e LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\" "
                                                      "WHERE e.\"Id\" = ?"),
                                       {aEntity});
                if (e.Next()) {
                    party.HasName = !e.IsNull(0);
                    party.HasCode = !e.IsNull(1);
                    party.Name = e.Text(0);
                    party.Code = e.Text(1);
                }
            }
            return *parties.insert(aEntity, party);
        };
        while (q.Next()) {
            auto* v = arena.Make<TPaymentCustomView>();
            v->SetPaymentId(qint32(q.Int(0)));
            v->SetClubId(qint32(q.Int(1)));
            v->SetClubName(clubs.value(q.Int(1)));
            v->SetPaymentStatusId(qint32(q.Int(2)));
            v->SetPaymentStatus(q.Int(2) == int(TDocumentStatus::dsCanceled) ? QStringLiteral("A") : QStringLiteral("N"));
            v->SetPaymentNo(q.Text(3));
            v->SetPaymentDate(TDateTime::FromMs(q.Int(4)));
            v->SetPaymentTotal(q.Real(5));
            const TParty& party = partyOf(q.Int(8));
            v->SetEntityName(party.HasName ? party.Name : q.Text(6));
            v->SetEntityCode(party.HasCode ? party.Code : q.Text(7));
            v->SetEntityId(qint32(q.Int(8)));
            v->SetEntityTaxPayerNumber(q.Text(9));
            byId.insert(q.Int(0), v);
            order.push_back({q.Int(4), v->PaymentNo(), q.Int(0), v});
        }
        std::sort(order.begin(), order.end(), [](const TAt& a, const TAt& b) {
            if (a.Date != b.Date) return a.Date < b.Date;
            if (const int no = a.No.compare(b.No); no != 0) return no < 0;
            return a.Id < b.Id;
        });
        rows.reserve(qsizetype(order.size()));
        for (const TAt& at : order) rows << at.Row;
    }
    if (rows.isEmpty()) return JsonOfList(rows);
    // The settled documents and the mechanisms of the period's receipts,
    // read over the span of their keys (receipts are numbered as they are
    // made, so the span holds little else) and kept for these receipts only:
    // narrowing each statement to the period's list of keys rebuilt that
    // list every time.
    qint64 firstKey = byId.cbegin().key(), lastKey = firstKey;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it) {
        firstKey = std::min(firstKey, it.key());
        lastKey = std::max(lastKey, it.key());
    }
    QHash<qint64, QStringList> settled, mechanisms;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT i.\"PaymentId\", s.\"DocumentNo\" FROM \"PayItem\" i JOIN \"CurAcct\" a ON a.\"Id\" = i.\"CurAcctId\" "
                                              "JOIN \"Documen\" s ON s.\"Id\" = a.\"DocumenId\" WHERE i.\"PaymentId\" BETWEEN ? AND ? "
                                              "ORDER BY i.\"PaymentId\", i.\"LineNumber\", i.\"Id\""),
                               {firstKey, lastKey});
        while (q.Next()) {
            if (!byId.contains(q.Int(0))) continue;
            QStringList& l = settled[q.Int(0)];
            if (!l.contains(q.Value(1).toString())) l << q.Value(1).toString();
        }
    }
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT m.\"PaymentId\", pm.\"Description\", SUM(m.\"Credit\" - m.\"Debit\") FROM \"AccMov\" m "
                                              "JOIN \"PayMech\" pm ON pm.\"Id\" = m.\"PayMechId\" WHERE m.\"PaymentId\" BETWEEN ? AND ? "
                                              "GROUP BY m.\"PaymentId\", pm.\"Id\" ORDER BY m.\"PaymentId\", MIN(m.\"Id\")"),
                               {firstKey, lastKey});
        while (q.Next()) {
            if (!byId.contains(q.Int(0))) continue;
            const double amount = DashListCents(q.Value(2).toDouble());
            mechanisms[q.Int(0)] << QStringLiteral("%1: %2").arg(q.Value(1).toString(),
                                                                  QString::number(amount, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        }
    }
    for (auto it = byId.begin(); it != byId.end(); ++it) {
        it.value()->SetInvoiceDescription(settled.value(it.key()).join(QStringLiteral(", ")));
        it.value()->SetPayMechDescription(mechanisms.value(it.key()).join(QStringLiteral(", ")));
    }
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(DashboardLists) {
    using A = TAccessRule;
    aMethods.Read("TSMDashBoard.GetNotifyDashboard", A::Screen(kDashListNotesScreen), &DashListNotes);
    // The screen permission follows the entity type asked for.
    aMethods.Read("TSMDocumen.GetPendingDocument", A::BackOffice(), &DashListPendingDocuments);
    aMethods.Read("TSMMember.GetDiscounDashboard", A::Screen(kDashListNotesScreen), &DashListDiscounts);
    aMethods.Read("TSMMember.GetAggregatesDashboard", A::Screen(kDashListNotesScreen), &DashListAggregates);
    aMethods.Read("TSMSpecific.GetClassProfit", A::Screen(kDashListNotesScreen), &DashListClassProfit);
    aMethods.Read("TSMPenProd.GetAllPending", A::Screen(kDashListNotesScreen), &DashListPendingProducts);
    aMethods.Read("TSMDocumen.GetPaymentCustom", A::Screen(kDashListCustomerDocsScreen), &DashListReceipts);
}
