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

#include "DB.Json.Serializer.h"
#include "DB.Schema.Views.h"
#include "Server.Store.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace ServerKit;

namespace {

constexpr quint16 kDashListNotesScreen = 999;
constexpr quint16 kDashListCustomerDocsScreen = 510;
constexpr quint16 kDashListSupplierDocsScreen = 850;
constexpr int kDashListAccessBlock = 5;
constexpr int kDashListClassBlock = 10;
// Beyond this many days a period's receipts are read off the receipts.
constexpr qint64 kDashListShortPeriodDays = 62;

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

// The keys as the JSON array "json_each(?)" reads: many rows by key in one statement.
QString DashListKeysJson(const std::vector<qint64>& aKeys) {
    QByteArray text;
    text.reserve(qsizetype(aKeys.size()) * 9 + 2);
    text += '[';
    char number[24];
    for (size_t i = 0; i < aKeys.size(); ++i) {
        if (i > 0) text += ',';
        text.append(number, std::to_chars(number, number + sizeof number, aKeys[i]).ptr - number);
    }
    text += ']';
    return QString::fromLatin1(text);
}

// The distinct keys of a list, in order.
std::vector<qint64> DashListDistinct(std::vector<qint64> aKeys) {
    // Keys read along a table often come in order already.
    if (!std::is_sorted(aKeys.begin(), aKeys.end())) std::sort(aKeys.begin(), aKeys.end());
    aKeys.erase(std::unique(aKeys.begin(), aKeys.end()), aKeys.end());
    return aKeys;
}

// Each of the keys' rows of a table (the keys sorted and distinct), in key
// order, as aRow(k, q) for the key aKeys[k] with the row's key first in q
// and then aColumns. A dense span of keys is read along the table (a step a
// row costs a fraction of a search a key), a sparse one key by key.
template <typename F>
void DashListReadByKeys(TServerStore& aStore, const char* aTable, const char* aColumns, const std::vector<qint64>& aKeys, F&& aRow) {
    if (aKeys.empty()) return;
    const qint64 span = aKeys.back() - aKeys.front() + 1;
    const bool dense = span <= qint64(aKeys.size()) * 3;
    const QString select = QStringLiteral("SELECT \"Id\", %1 FROM \"%2\" WHERE ").arg(QLatin1String(aColumns), QLatin1String(aTable));
    TServerStore::TQuery q(aStore,
                           select + (dense ? QStringLiteral("\"Id\" BETWEEN ? AND ? ORDER BY \"Id\"")
                                           : QStringLiteral("\"Id\" IN (SELECT value FROM json_each(?)) ORDER BY \"Id\"")),
                           dense ? QVariantList{aKeys.front(), aKeys.back()} : QVariantList{DashListKeysJson(aKeys)});
    size_t k = 0;
    while (k < aKeys.size() && q.Next()) {
        const qint64 key = q.Int(0);
        while (k < aKeys.size() && aKeys[k] < key) ++k;
        if (k < aKeys.size() && aKeys[k] == key) aRow(k++, q);
    }
}

// Texts of many rows in one buffer, each by its place in it.
class TDashListTexts {
public:
    struct TText {
        quint32 At = 0, Size = 0;
    };
    TText Add(std::string_view aText) {
        const TText t{quint32(FBytes.size()), quint32(aText.size())};
        FBytes.append(aText);
        return t;
    }
    std::string_view Of(TText aText) const { return std::string_view(FBytes).substr(aText.At, aText.Size); }

private:
    std::string FBytes;
};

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

    // The notes' own conditions here; the member's (its state, its club for a
    // note without one) once the members are read.
    const QString date = byCreated ? QStringLiteral("n.\"Created\"") : QStringLiteral("n.\"NotifyDate\"");
    QString where = date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" <= ?");
    QVariantList values{start.Ms(), end.Ms()};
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
    // The clubs a note may be of: one, the company's, or any.
    QSet<qint64> clubsAsked;
    if (DashListGiven(club)) clubsAsked.insert(club);
    else if (DashListGiven(company))
        for (qint64 k : AllKeys(c.Store, QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?"), {company})) clubsAsked.insert(k);
    const bool anyClub = !DashListGiven(club) && !DashListGiven(company);

    // The notes of the period, alone. A short period is read in its order
    // off the date's index. One holding a good part of the notes is read in
    // the table's order and sorted here: through the index every note is a
    // jump to its own page, several times a scan's cost.
    const QString dateColumn = byCreated ? QStringLiteral("Created") : QStringLiteral("NotifyDate");
    const bool scan = DashListMostOfTable(c.Store, QStringLiteral("Notify"), dateColumn, start.Ms(), end.Ms());
    struct TNote {
        qint64 Id, Created, NotifyDate, Member, User, Club;
        qint32 Type, State, Action;
        TDashListTexts::TText Description;
    };
    std::vector<TNote> notes;
    TDashListTexts texts;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT n.\"Id\", n.\"Description\", n.\"Created\", n.\"NotifyDate\", n.\"NotifTpId\", n.\"StNotifId\", "
                                              "n.\"EntityId\", COALESCE(n.\"UserXId\", 0), COALESCE(n.\"ClubId\", 0), n.\"EntityActionId\" FROM \"Notify\" n %1 WHERE ")
                                       .arg(scan ? QStringLiteral("NOT INDEXED") : QString()) +
                                   where + (scan ? QString() : QStringLiteral(" ORDER BY ") + date + QStringLiteral(", n.\"Id\"")),
                               values);
        while (q.Next())
            notes.push_back({q.Int(0), q.Int(2), q.Int(3), q.Int(6), q.Int(7), q.Int(8), qint32(q.Int(4)), qint32(q.Int(5)), qint32(q.Int(9)),
                             texts.Add(q.Utf8(1))});
    }
    if (scan)
        std::sort(notes.begin(), notes.end(), [byCreated](const TNote& a, const TNote& b) {
            const qint64 l = byCreated ? a.Created : a.NotifyDate, r = byCreated ? b.Created : b.NotifyDate;
            return l != r ? l < r : a.Id < b.Id;
        });

    // Their members once each, by key (a member has many notes).
    struct TMemberOf {
        qint64 Club = 0, LastCheckIn = 0;
        qint32 Status = 0;
        bool HasStatus = false, Marketing = false;
        TDashListTexts::TText Code, Name, CellPhone, Email;
    };
    QHash<qint64, TMemberOf> members;
    {
        std::vector<qint64> keys;
        keys.reserve(notes.size());
        for (const TNote& n : notes) keys.push_back(n.Member);
        keys = DashListDistinct(std::move(keys));
        members.reserve(qsizetype(keys.size()));
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT m.\"Id\", cu.\"CustomCod\", e.\"Name\", m.\"MemberStatusId\", COALESCE(e.\"LastCheckIn\", 0), "
                                              "COALESCE(e.\"ClubId\", 0), COALESCE(e.\"MarketingPromotionsAuth\", 0), e.\"CellPhone\", e.\"Email\" "
                                              "FROM \"Member\" m CROSS JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" "
                                              "WHERE m.\"Id\" IN (SELECT value FROM json_each(?))"),
                               {DashListKeysJson(keys)});
        while (q.Next()) {
            TMemberOf& m = members[q.Int(0)];
            m.Code = texts.Add(q.Utf8(1));
            m.Name = texts.Add(q.Utf8(2));
            m.HasStatus = !q.IsNull(3);
            m.Status = qint32(q.Int(3));
            m.LastCheckIn = q.Int(4);
            m.Club = q.Int(5);
            m.Marketing = q.Int(6) != 0;
            m.CellPhone = texts.Add(q.Utf8(7));
            m.Email = texts.Add(q.Utf8(8));
        }
    }
    // The few users and clubs by key, rather than joined on every note.
    const QHash<qint64, QString> users = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"UserName\" FROM \"UserX\""));
    const QHash<qint64, QString> clubs = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Club\""));

    TDBJsonRowWriter w(TNotifyDashboardView::StaticMeta, qsizetype(notes.size()));
    const int fId = w.Member("FId"), fCode = w.Member("FCustomCode"), fName = w.Member("FMemberName"), fDescription = w.Member("FDescription"),
              fCreated = w.Member("FCreated"), fDate = w.Member("FNotifyDate"), fType = w.Member("FNotifTPId"), fState = w.Member("FStNotifId"),
              fUser = w.Member("FUserXName"), fClub = w.Member("FClubName"), fStatus = w.Member("FMemberStatusId"),
              fCheckIn = w.Member("FMemberLastCheckin"), fMember = w.Member("FMemberId"), fAction = w.Member("FEntityActionId"),
              fMarketing = w.Member("FMarketingPromotionsAuth"), fPhone = w.Member("FCellPhone"), fEmail = w.Member("FEmail");
    for (const TNote& n : notes) {
        const auto found = members.constFind(n.Member);
        if (found == members.cend()) continue;  // not a member's note
        const TMemberOf& m = *found;
        if (memberStatus != kAll && (!m.HasStatus || m.Status != memberStatus)) continue;
        const qint64 noteClub = n.Club > 0 ? n.Club : m.Club;
        if (!anyClub && !clubsAsked.contains(noteClub)) continue;
        w.BeginRow();
        w.Int(fId, n.Id);
        w.Utf8(fCode, texts.Of(m.Code));
        w.Utf8(fName, texts.Of(m.Name));
        w.Utf8(fDescription, texts.Of(n.Description));
        w.DateTime(fCreated, TDateTime::FromMs(n.Created));
        w.DateTime(fDate, TDateTime::FromMs(n.NotifyDate));
        w.Int(fType, n.Type);
        w.Int(fState, n.State);
        w.Text(fUser, users.value(n.User));
        w.Text(fClub, clubs.value(noteClub));
        w.Int(fStatus, m.Status);
        w.DateTime(fCheckIn, TDateTime::FromMs(m.LastCheckIn));
        w.Int(fMember, n.Member);
        w.Int(fAction, n.Action);
        w.Bool(fMarketing, m.Marketing);
        w.Utf8(fPhone, texts.Of(m.CellPhone));
        w.Utf8(fEmail, texts.Of(m.Email));
        w.EndRow();
    }
    return w.Finish();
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
    const QList<ServerSettlement::TPendingRow> pending = ServerSettlement::PendingRows(c.Store, filter);
    TDBJsonRowWriter w(TPendingDocumenView::StaticMeta, pending.size());
    const int fClubId = w.Member("FClubId"), fClub = w.Member("FClubName"), fId = w.Member("FDocumenId"), fNo = w.Member("FDocumentNo"),
              fDate = w.Member("FDocumentDate"), fLimit = w.Member("FPayLimit"), fPending = w.Member("FPendingTotal"), fTotal = w.Member("FTotal"),
              fName = w.Member("FEntityName"), fCode = w.Member("FEntityCode"), fEntity = w.Member("FEntityId");
    // A credit document's total counts against, as its pending amount
    // does; a supplier's list shows what is owed to the supplier as positive.
    const double sign = type == 1 ? -1.0 : 1.0;
    for (const ServerSettlement::TPendingRow& r : pending) {
        w.BeginRow();
        w.Int(fClubId, r.ClubId);
        w.Text(fClub, r.ClubName);
        w.Int(fId, r.DocumenId);
        w.Text(fNo, r.DocumentNo);
        w.DateTime(fDate, r.Date);
        w.DateTime(fLimit, r.PayLimit);
        w.Double(fPending, sign * r.Pending);
        w.Double(fTotal, sign * (r.Pending < 0 ? -std::fabs(r.Total) : std::fabs(r.Total)));
        w.Text(fName, r.EntityName);
        w.Text(fCode, r.EntityCode);
        w.Int(fEntity, r.EntityId);
        w.EndRow();
    }
    return w.Finish();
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
// delivery in the period, club (else the company's clubs) and product,
// ordered by member code. The pending rows are read alone; their members,
// products and clubs once each, by key.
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
    struct TPending {
        qint64 Id, Delivery, Member, Product, Club, RecVersion;
        double Quantity, UnitPrice;
        TDashListTexts::TText Guid;
    };
    std::vector<TPending> pending;
    TDashListTexts texts;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT p.\"Id\", p.\"Quantity\", p.\"UnitPrice\", p.\"DeliveryDate\", p.\"Guid\", p.\"MemberId\", p.\"OthProdId\", "
                                              "p.\"ClubId\", p.\"RecVersion\" FROM \"PenProd\" p WHERE ") +
                                   where,
                               values);
        while (q.Next())
            pending.push_back({q.Int(0), q.Int(3), q.Int(5), q.Int(6), q.Int(7), q.Int(8), q.Real(1), q.Real(2), texts.Add(q.Utf8(4))});
    }
    TObjectArena arena;
    auto keysOf = [&](qint64 TPending::*aKey) {
        std::vector<qint64> keys;
        keys.reserve(pending.size());
        for (const TPending& p : pending) keys.push_back(p.*aKey);
        return DashListKeysJson(DashListDistinct(std::move(keys)));
    };
    // A member with a customer code, and a product, or the row is not listed.
    QHash<qint64, TMember*> members;
    QHash<qint64, std::string> codes;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT e.\"Id\", e.\"Name\", cu.\"CustomCod\" FROM \"Entity\" e JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\" "
                                              "WHERE e.\"Id\" IN (SELECT value FROM json_each(?))"),
                               {keysOf(&TPending::Member)});
        while (q.Next()) {
            auto* m = arena.Make<TMember>();
            m->SetId(q.Int(0));
            m->SetName(q.Text(1));
            m->SetCustomCod(q.Text(2));
            members.insert(q.Int(0), m);
            codes.insert(q.Int(0), std::string(q.Utf8(2)));
        }
    }
    QHash<qint64, TOthProd*> products;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT \"Id\", \"Description\", \"ProductCode\" FROM \"Product\" WHERE \"Id\" IN (SELECT value FROM json_each(?))"),
                               {keysOf(&TPending::Product)});
        while (q.Next()) {
            auto* pr = arena.Make<TOthProd>();
            pr->SetId(q.Int(0));
            pr->SetDescription(q.Text(1));
            pr->SetProductCode(q.Text(2));
            products.insert(q.Int(0), pr);
        }
    }
    const QHash<qint64, QString> clubNames = NamesByKey(c.Store, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Club\""));
    QHash<qint64, TClub*> clubs;
    // By member code (as the store orders text), member, day of delivery and key.
    struct TAt {
        std::string_view Code;
        const TPending* Row;
    };
    std::vector<TAt> order;
    order.reserve(pending.size());
    for (const TPending& p : pending) {
        const auto code = codes.constFind(p.Member);
        if (code != codes.cend() && products.contains(p.Product)) order.push_back({*code, &p});
    }
    std::sort(order.begin(), order.end(), [](const TAt& a, const TAt& b) {
        const TPending& l = *a.Row;
        const TPending& r = *b.Row;
        if (l.Member != r.Member) {
            if (const int code = a.Code.compare(b.Code); code != 0) return code < 0;
            return l.Member < r.Member;
        }
        if (l.Delivery != r.Delivery) return l.Delivery < r.Delivery;
        return l.Id < r.Id;
    });
    TDBJsonRowWriter w(TPenProd::StaticMeta, qsizetype(order.size()));
    const int fId = w.Member("FId"), fQuantity = w.Member("FQuantity"), fPrice = w.Member("FUnitPrice"), fStatus = w.Member("FPenProdStatusId"),
              fDelivery = w.Member("FDeliveryDate"), fGuid = w.Member("FGuid"), fRecVersion = w.Member("FRecVersion"),
              fMember = w.Member("FMemberId"), fProduct = w.Member("FOthProdId"), fClub = w.Member("FClubId");
    for (const TAt& at : order) {
        const TPending& p = *at.Row;
        TClub*& club = clubs[p.Club];
        if (!club) {
            club = arena.Make<TClub>();
            club->SetId(p.Club);
            club->SetName(clubNames.value(p.Club));
        }
        w.BeginRow();
        w.Int(fId, p.Id);
        w.Double(fQuantity, p.Quantity);
        w.Double(fPrice, p.UnitPrice);
        w.Int(fStatus, 0);
        w.DateTime(fDelivery, TDateTime::FromMs(p.Delivery));
        w.Utf8(fGuid, texts.Of(p.Guid));
        w.DateTime(fRecVersion, TDateTime::FromMs(p.RecVersion));
        w.Object(fMember, members.value(p.Member));
        w.Object(fProduct, products.value(p.Product));
        w.Object(fClub, club);
        w.EndRow();
    }
    return w.Finish();
}

// Texts in the order of their code units, as QString compares them (ASCII
// texts byte by byte).
int DashListCompareUtf8(std::string_view aLeft, std::string_view aRight) {
    auto ascii = [](std::string_view t) { return std::all_of(t.begin(), t.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }); };
    if (ascii(aLeft) && ascii(aRight)) return aLeft.compare(aRight);
    return QString::fromUtf8(aLeft.data(), qsizetype(aLeft.size())).compare(QString::fromUtf8(aRight.data(), qsizetype(aRight.size())));
}

// An amount in whole cents as the lists write it: "12,50".
void DashListAppendCents(std::string& aOut, double aValue) {
    const double cents = DashListCents(aValue);
    if (cents == 0) {
        aOut += QString::number(cents, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString();
        return;
    }
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, cents, std::chars_format::fixed, 2).ptr;
    for (char* p = text; p < end; ++p)
        if (*p == '.') *p = ',';
    aOut.append(text, size_t(end - text));
}

// The customers' receipts of the period, with the numbers of the documents
// each settled and its payment mechanisms; cancelled ones only when asked.
// Each table is read once, in its keys' order, and the answer written as it
// is put together: the customers and the mechanisms by key, the settled
// documents and the movements along the receipts' keys.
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
    struct TReceipt {
        qint64 Id, Club, Date, Entity;
        qint32 Status;
        double Total;
        TDashListTexts::TText No, Name, Code, TaxNumber, Settled, Mechanisms;
    };
    std::vector<TReceipt> receipts;
    TDashListTexts texts;
    {
        // A long period is read off the receipts themselves: through the
        // company's date index it would be every document of the period,
        // each looked up as a receipt (ten times as long for a year).
        const bool longPeriod = days.To - days.From > kDashListShortPeriodDays * TDateTime::MsPerDay;
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT d.\"Id\", d.\"ClubId\", d.\"StatusId\", d.\"DocumentNo\", d.\"DocumentDate\", d.\"GrossTotal\", "
                                              "d.\"EntityName\", d.\"EntityCode\", COALESCE(d.\"EntityId\", 0), d.\"TaxRegistrationNr\" "
                                              "FROM \"Payment\" p %1 JOIN \"Documen\" d ON d.\"Id\" = p.\"Id\" WHERE ")
                                       .arg(longPeriod ? QStringLiteral("CROSS") : QString()) +
                                   where,
                               values);
        while (q.Next())
            receipts.push_back({q.Int(0), q.Int(1), q.Int(4), q.Int(8), qint32(q.Int(2)), q.Real(5), texts.Add(q.Utf8(3)), texts.Add(q.Utf8(6)),
                                texts.Add(q.Utf8(7)), texts.Add(q.Utf8(9)), {}, {}});
    }
    // Each customer's name and code once: a customer has many receipts.
    // The record's own, else the document's.
    {
        std::vector<qint64> keys;
        keys.reserve(receipts.size());
        for (const TReceipt& r : receipts)
            if (r.Entity > 0) keys.push_back(r.Entity);
        keys = DashListDistinct(std::move(keys));
        struct TParty {
            bool HasName = false, HasCode = false;
            TDashListTexts::TText Name, Code;
        };
        QHash<qint64, TParty> parties;
        parties.reserve(qsizetype(keys.size()));
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT e.\"Id\", e.\"Name\", cu.\"CustomCod\" FROM \"Entity\" e LEFT JOIN \"Custom\" cu ON cu.\"Id\" = e.\"Id\" "
                                              "WHERE e.\"Id\" IN (SELECT value FROM json_each(?))"),
                               {DashListKeysJson(keys)});
        while (q.Next()) {
            TParty& p = parties[q.Int(0)];
            p.HasName = !q.IsNull(1);
            p.HasCode = !q.IsNull(2);
            p.Name = texts.Add(q.Utf8(1));
            p.Code = texts.Add(q.Utf8(2));
        }
        for (TReceipt& r : receipts) {
            const auto found = parties.constFind(r.Entity);
            if (found == parties.cend()) continue;
            if (found->HasName) r.Name = found->Name;
            if (found->HasCode) r.Code = found->Code;
        }
    }
    TDBJsonRowWriter w(TPaymentCustomView::StaticMeta, qsizetype(receipts.size()));
    if (receipts.empty()) return w.Finish();

    // The settled documents and the movements of the period's receipts,
    // read over the span of their keys (receipts are numbered as they are
    // made, so the span holds little else) in the receipts' order, and kept
    // for these receipts only.
    std::vector<size_t> byKey(receipts.size());
    for (size_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
    // Read off the receipts' own table they come in key order already.
    const auto keyLess = [&](size_t a, size_t b) { return receipts[a].Id < receipts[b].Id; };
    if (!std::is_sorted(byKey.begin(), byKey.end(), keyLess)) std::sort(byKey.begin(), byKey.end(), keyLess);
    const qint64 firstKey = receipts[byKey.front()].Id, lastKey = receipts[byKey.back()].Id;
    // The receipt of a key read in ascending order (none: another's).
    auto walker = [&] {
        return [&, at = size_t(0)](qint64 aKey) mutable -> TReceipt* {
            while (at < byKey.size() && receipts[byKey[at]].Id < aKey) ++at;
            return at < byKey.size() && receipts[byKey[at]].Id == aKey ? &receipts[byKey[at]] : nullptr;
        };
    };
    {
        // Each receipt's documents by line, each number once. The items
        // come off their covering index in the receipts' and lines' order;
        // their accounts' documents and the documents' numbers are then read
        // once each by key (a join looked both up for every item).
        struct TItem {
            qint64 Receipt, Account;
        };
        std::vector<TItem> items;
        items.reserve(receipts.size() * 2);
        {
            TServerStore::TQuery q(c.Store,
                                   QStringLiteral("SELECT \"PaymentId\", \"CurAcctId\" FROM \"PayItem\" "
                                                  "WHERE \"PaymentId\" BETWEEN ? AND ? ORDER BY \"PaymentId\", \"LineNumber\", \"Id\""),
                                   {firstKey, lastKey});
            auto receiptOf = walker();
            qint64 at = 0;
            bool listed = false;
            while (q.Next()) {
                if (q.Int(0) != at) {
                    at = q.Int(0);
                    listed = receiptOf(at) != nullptr;
                }
                if (listed) items.push_back({at, q.Int(1)});
            }
        }
        std::vector<qint64> accounts;
        accounts.reserve(items.size());
        for (const TItem& i : items) accounts.push_back(i.Account);
        accounts = DashListDistinct(std::move(accounts));
        std::vector<qint64> documentOf(accounts.size(), 0);
        DashListReadByKeys(c.Store, "CurAcct", "\"DocumenId\"", accounts, [&](size_t k, TServerStore::TQuery& q) { documentOf[k] = q.Int(1); });
        std::vector<qint64> documents = documentOf;
        documents = DashListDistinct(std::move(documents));
        struct TNumber {
            bool Found = false;
            TDashListTexts::TText Text;
        };
        std::vector<TNumber> numberOf(documents.size());
        DashListReadByKeys(c.Store, "Documen", "\"DocumentNo\"", documents,
                           [&](size_t k, TServerStore::TQuery& q) { numberOf[k] = {true, texts.Add(q.Utf8(1))}; });
        // (None: an account or document not found, which the list leaves out.)
        auto numberOfAccount = [&](qint64 aAccount) -> std::optional<std::string_view> {
            const size_t a = size_t(std::lower_bound(accounts.begin(), accounts.end(), aAccount) - accounts.begin());
            const auto d = std::lower_bound(documents.begin(), documents.end(), documentOf[a]);
            if (documentOf[a] == 0 || d == documents.end() || *d != documentOf[a] || !numberOf[size_t(d - documents.begin())].Found) return std::nullopt;
            return texts.Of(numberOf[size_t(d - documents.begin())].Text);
        };
        auto receiptOf = walker();
        std::string joined;
        std::vector<std::string_view> seen;
        for (size_t i = 0; i < items.size();) {
            const qint64 receipt = items[i].Receipt;
            joined.clear();
            seen.clear();
            for (; i < items.size() && items[i].Receipt == receipt; ++i) {
                const std::optional<std::string_view> found = numberOfAccount(items[i].Account);
                if (!found) continue;
                const std::string_view no = *found;
                if (std::find(seen.begin(), seen.end(), no) != seen.end()) continue;
                seen.push_back(no);
                if (!joined.empty()) joined += ", ";
                joined += no;
            }
            receiptOf(receipt)->Settled = texts.Add(joined);
        }
    }
    {
        // Each receipt's mechanisms in the order of their first movement, with what each took.
        // A club has a handful of mechanisms: looked up in a short list.
        struct TMechanism {
            qint64 Id;
            std::string Name;
        };
        std::vector<TMechanism> names;
        {
            TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"Id\", \"Description\" FROM \"PayMech\""));
            while (q.Next()) names.push_back({q.Int(0), std::string(q.Utf8(1))});
        }
        auto nameOf = [&names](qint64 aMechanism) -> const std::string* {
            for (const TMechanism& m : names)
                if (m.Id == aMechanism) return &m.Name;
            return nullptr;
        };
        struct TTaken {
            qint64 Mechanism;
            double Amount;
        };
        std::vector<TTaken> taken;
        std::string joined;
        auto receiptOf = walker();
        TReceipt* current = nullptr;
        auto close = [&] {
            if (!current) return;
            joined.clear();
            for (const TTaken& t : taken) {
                if (!joined.empty()) joined += ", ";
                joined += *nameOf(t.Mechanism);
                joined += ": ";
                DashListAppendCents(joined, t.Amount);
            }
            current->Mechanisms = texts.Add(joined);
            taken.clear();
        };
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT m.\"PaymentId\", m.\"PayMechId\", m.\"Credit\" - m.\"Debit\" FROM \"AccMov\" m "
                                              "WHERE m.\"PaymentId\" BETWEEN ? AND ? ORDER BY m.\"PaymentId\", m.\"Id\""),
                               {firstKey, lastKey});
        qint64 at = 0;
        while (q.Next()) {
            if (q.Int(0) != at) {
                close();
                at = q.Int(0);
                current = receiptOf(at);
            }
            if (!current || !nameOf(q.Int(1))) continue;
            const auto same = std::find_if(taken.begin(), taken.end(), [&](const TTaken& t) { return t.Mechanism == q.Int(1); });
            if (same != taken.end()) same->Amount += q.Real(2);
            else taken.push_back({q.Int(1), q.Real(2)});
        }
        close();
    }

    // By date, number and key.
    std::vector<size_t> order(receipts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto listed = [&](size_t a, size_t b) {
        const TReceipt& l = receipts[a];
        const TReceipt& r = receipts[b];
        if (l.Date != r.Date) return l.Date < r.Date;
        if (const int no = DashListCompareUtf8(texts.Of(l.No), texts.Of(r.No)); no != 0) return no < 0;
        return l.Id < r.Id;
    };
    // Receipts are mostly made on their day, in number order: often in order already.
    if (!std::is_sorted(order.begin(), order.end(), listed)) std::sort(order.begin(), order.end(), listed);
    QHash<qint64, std::string> clubs;
    {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"Id\", \"Name\" FROM \"Club\""));
        while (q.Next()) clubs.insert(q.Int(0), std::string(q.Utf8(1)));
    }
    const int fClubId = w.Member("FClubId"), fClub = w.Member("FClubName"), fId = w.Member("FPaymentId"), fStatus = w.Member("FPaymentStatus"),
              fStatusId = w.Member("FPaymentStatusId"), fNo = w.Member("FPaymentNo"), fDate = w.Member("FPaymentDate"),
              fTotal = w.Member("FPaymentTotal"), fSettled = w.Member("FInvoiceDescription"), fName = w.Member("FEntityName"),
              fCode = w.Member("FEntityCode"), fEntity = w.Member("FEntityId"), fTax = w.Member("FEntityTaxPayerNumber"),
              fMechanisms = w.Member("FPayMechDescription");
    qint64 lastClub = -1;
    std::string_view clubName;
    for (size_t i : order) {
        const TReceipt& r = receipts[i];
        if (r.Club != lastClub) {
            const auto found = clubs.constFind(r.Club);
            clubName = found == clubs.cend() ? std::string_view() : std::string_view(*found);
            lastClub = r.Club;
        }
        w.BeginRow();
        w.Int(fClubId, r.Club);
        w.Utf8(fClub, clubName);
        w.Int(fId, r.Id);
        w.Utf8(fStatus, r.Status == int(TDocumentStatus::dsCanceled) ? "A" : "N");
        w.Int(fStatusId, r.Status);
        w.Utf8(fNo, texts.Of(r.No));
        w.DateTime(fDate, TDateTime::FromMs(r.Date));
        w.Double(fTotal, r.Total);
        w.Utf8(fSettled, texts.Of(r.Settled));
        w.Utf8(fName, texts.Of(r.Name));
        w.Utf8(fCode, texts.Of(r.Code));
        w.Int(fEntity, r.Entity);
        w.Utf8(fTax, texts.Of(r.TaxNumber));
        w.Utf8(fMechanisms, texts.Of(r.Mechanisms));
        w.EndRow();
    }
    return w.Finish();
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
