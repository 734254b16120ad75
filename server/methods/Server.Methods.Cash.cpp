// The cash desk: the till of a user at a club, the manual movements a cashier
// records (opening, deposit, outflow, closing) and the extracts that add them
// up per user, movement type and payment mechanism. The signed-in user reads
// its own movements; every user's only with the screen permission that lets
// a user see the whole till's history. The account editors' saves never store
// a picker's "none" row as a key.

#include "DB.JsonSerializer.h"
#include "DB.Schema.Classes.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Issuing.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "Sys.IbanCheck.h"
#include "Sys.Math.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarPermissions.h"

#include <QHash>
#include <QSqlQuery>

#include <map>
#include <vector>

using namespace ServerKit;

namespace {

// The screen permission that shows every user's movements of a till.
constexpr quint16 kCashAllUsers = 501;
// The longest period an extract covers, in whole days between its dates.
constexpr qint64 kCashMaxPeriodDays = 31;

// Rounds to two decimals. Sums are gathered unrounded and pass through here when they are put in a
// view, so the rounding of single rows doesn't pile up.
double CashCents(double aValue) { return TSysMath::SMRoundTo(aValue, -2); }

// A picker's "none" row.
constexpr qint64 kCashNoMech = -9999997;

// Reads a record's key through its class description, whether the key field is 32 or 64 bits wide,
// and gives 0 for a null record. The class must have a key field, as the pointer is used
// unchecked. The casts only satisfy the accessors' signatures; nothing is changed here.
qint64 CashKeyOf(const TDBObject* aObject) {
    if (!aObject) return 0;
    const TFieldMeta* key = aObject->ClassMeta().KeyField();
    return key->Kind == TFieldKind::Int32 ? key->Int32(const_cast<TDBObject*>(aObject)) : key->Int64(const_cast<TDBObject*>(aObject));
}

// The key of a linked record; a picker's "none" row and any key below 1
// count as no link.
qint64 CashLinkKey(const TDBObject* aObject) {
    const qint64 id = CashKeyOf(aObject);
    return id > 0 ? id : 0;
}

// A payment mechanism's key: the till's own mechanisms have negative keys.
qint64 CashMechKey(const TDBObject* aObject) {
    // A negative key such as -3 passes through unchanged, so callers must test for 0 and not for
    // "below 1" as they do with CashLinkKey.
    const qint64 id = CashKeyOf(aObject);
    return id == kCashNoMech || id == kAll ? 0 : id;
}

// The name of the person behind a login, or an empty string when the user has no row. The column
// and the join come from a pair of helpers that belong together, and each query here that uses
// them names the user table "u".
QString CashUserName(TCallContext& c, qint64 aUserXId) {
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT ") + LoginPersonNameColumn() + QStringLiteral(" FROM \"UserX\" u") + LoginPersonJoin() +
                                   QStringLiteral("WHERE u.\"Id\" = ?"),
                               {aUserXId});
    const QString name = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return name;
}

// The permission works by exclusion: it holds unless the effective denied set, worked out from the
// caller's denied roles and role, contains it. A caller who isn't staff gets false whatever that
// set says.
bool CashSeesAllUsers(TCallContext& c) {
    return c.IsStaff() &&
           !TSysVarPermissions::IsDenied(TSysVarPermissions::EffectiveDeniedRolesUI(c.DeniedRolesUI(), c.Role()), kCashAllUsers);
}

// TSMAccCash.GetAccCash: the user's own till in the company and club, else
// the club's shared one (no user), else none.
QByteArray CashAccountOf(TCallContext& c) {
    const qint64 company = c.Arg(0).Int;
    const qint64 user = c.Arg(1).Int;
    const qint64 club = c.Arg(2).Int;
    // The text ends in "AND " so that each of the two lookups can add its own condition on the
    // user. Disabled tills and those of another company or club are ruled out for both.
    const QString base = QStringLiteral("SELECT a.\"Id\" FROM \"Account\" a JOIN \"AccCash\" k ON k.\"Id\" = a.\"Id\" "
                                        "WHERE a.\"CompanyId\" = ? AND a.\"ClubId\" = ? AND a.\"Enabled\" <> 0 AND ");
    // Of several matching tills the one with the lowest Id is taken, which keeps the answer the
    // same from call to call. A user of 0 or below goes straight to the shared till.
    qint64 id = user > 0 ? FirstKey(c.Store, base + QStringLiteral("a.\"UserXId\" = ? ORDER BY a.\"Id\" LIMIT 1"), {company, club, user}) : 0;
    if (id <= 0) id = FirstKey(c.Store, base + QStringLiteral("a.\"UserXId\" IS NULL ORDER BY a.\"Id\" LIMIT 1"), {company, club});
    TObjectArena arena;
    // When neither lookup finds a till, the reply is the JSON of a null object and not an error.
    return JsonOf(id > 0 ? c.Store.Load(Meta("TAccCash"), id, arena) : nullptr);
}

// The filter of an extract, as the client sends it.
struct TCashFilter {
    TDateTime Start;   // first day, 00:00
    TDateTime End;     // the day after the last, 00:00
    // The kAll defaults filter nothing, so a caller that wants one movement needs to set only its
    // id and, where required, the user.
    qint64 AccountId = kAll;
    qint64 PayMechId = kAll;
    qint64 TypeId = kAll;
    qint64 UserXId = kAll;  // kAll: every user
    qint64 MovementId = 0;  // one movement only
};

// Reads the six arguments shared by the extract list and the history: two dates, account, payment
// mechanism, movement type and the flag that asks for every user.
TCashFilter CashFilterOf(TCallContext& c) {
    TCashFilter f;
    TDateTime a = c.Arg(0).Dt.DatePart();
    TDateTime b = c.Arg(1).Dt.DatePart();
    // The dates may come in either order.
    if (b < a) std::swap(a, b);
    // The limit applies to the distance between the two dates, not to the count of days covered. 1
    // January to 1 February is 31 and passes; 1 January to 2 February is 32 and is refused.
    if ((b.Ms() - a.Ms()) / TDateTime::MsPerDay > kCashMaxPeriodDays)
        throw EServerReply(400, QStringLiteral("O período selecionado não pode exceder os %1 dias").arg(kCashMaxPeriodDays));
    f.Start = a;
    // The end is exclusive, so that movements at any time of the last day are included: 1 to 3
    // March runs up to, but not including, 4 March 00:00. Code that shows the period takes the day
    // off again.
    f.End = b.AddDays(1);
    f.AccountId = c.Arg(2).Int;
    f.PayMechId = c.Arg(3).Int;
    f.TypeId = c.Arg(4).Int;
    // Asking for every user without the permission is not an error; the filter quietly falls back
    // to the caller's own movements. A call without a session gets user 0.
    const bool all = c.Arg(5).Int != 0 && CashSeesAllUsers(c);
    f.UserXId = all ? kAll : (c.Session ? c.Session->UserXId : 0);
    return f;
}

// Builds the condition for a query that names the movement table "m". Each "?" is added together
// with its value, so the two stay in step, and a query that uses the text must not place
// parameters of its own before it. The result is never empty, because either the movement or the
// period always gives a first condition.
QString CashWhere(const TCashFilter& f, QVariantList& aValues) {
    QStringList w;
    // A movement id replaces the period, but the filters further down still apply. The user filter
    // among them is what keeps a ticket to the caller's own movement.
    if (f.MovementId > 0) {
        w << QStringLiteral("m.\"Id\" = ?");
        aValues << f.MovementId;
    } else {
        w << QStringLiteral("m.\"Movement\" >= ? AND m.\"Movement\" < ?");
        aValues << f.Start.Ms() << f.End.Ms();
    }
    // The column name becomes part of the SQL text and must be a fixed name from the code; only
    // the value is bound.
    auto add = [&](qint64 aValue, const char* aColumn) {
        w << QStringLiteral("m.\"%1\" = ?").arg(QLatin1String(aColumn));
        aValues << aValue;
    };
    if (f.AccountId != kAll && f.AccountId > 0) add(f.AccountId, "AccountId");
    // The till's mechanisms have negative ids of their own; only "all" and "none" filter nothing.
    if (f.PayMechId != kAll && f.PayMechId != 0 && f.PayMechId != kCashNoMech) add(f.PayMechId, "PayMechId");
    // Movement type 0 is a real filter here, unlike a key of 0 in the account and mechanism tests.
    if (f.TypeId != kAll && f.TypeId >= 0) {
        w << QStringLiteral("m.\"AccMovTypeId\" = ?");
        aValues << f.TypeId;
    }
    // Only kAll lifts this filter. A user of 0 is still compared, so it doesn't widen the result
    // to everyone.
    if (f.UserXId != kAll) {
        w << QStringLiteral("m.\"UserXId\" = ?");
        aValues << f.UserXId;
    }
    return w.join(QLatin1String(" AND "));
}

// A running pair of credit and debit, kept unrounded until CashSetSums writes it to a view.
struct TCashSums {
    double Credit = 0;
    double Debit = 0;
    void Add(double aCredit, double aDebit) {
        Credit += aCredit;
        Debit += aDebit;
    }
};

// One template serves the account, user, type and mechanism views, which need only share the three
// setters. The total is rounded from the raw difference, not from the two rounded figures.
template <typename T>
void CashSetSums(T* aView, const TCashSums& aSums) {
    aView->SetCredit(CashCents(aSums.Credit));
    aView->SetDebit(CashCents(aSums.Debit));
    aView->SetTotal(CashCents(aSums.Credit - aSums.Debit));
}

// The extracts of the filter: one per account that has movements in it
// (none when nothing moved), each with its users, their movement types and
// payment mechanisms, and the account's mechanisms and types.
std::vector<std::unique_ptr<TAccMovView>> CashExtracts(TCallContext& c, const TCashFilter& f) {
    QVariantList values;
    const QString where = CashWhere(f, values);
    // Gives one row per account, user, movement type and mechanism. The loops below start a new
    // block whenever one of these changes, so they depend on this ORDER BY; the 6 in it is the
    // sixth column, the user's name, and the user id after it keeps two users of the same name
    // apart. Company, user and mechanism are left joins, so a movement without one of them still
    // counts, with an empty text.
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("SELECT m.\"AccountId\", a.\"Description\", a.\"CompanyId\", co.\"Name\", m.\"UserXId\", ") + LoginPersonNameColumn() +
            QStringLiteral(", m.\"AccMovTypeId\", m.\"PayMechId\", p.\"Description\", SUM(m.\"Credit\"), SUM(m.\"Debit\"), "
                           "MIN(m.\"Description\") "
                           "FROM \"AccMov\" m JOIN \"Account\" a ON a.\"Id\" = m.\"AccountId\" "
                           "LEFT JOIN \"Company\" co ON co.\"Id\" = a.\"CompanyId\" "
                           "LEFT JOIN \"UserX\" u ON u.\"Id\" = m.\"UserXId\"") + LoginPersonJoin() +
            QStringLiteral("LEFT JOIN \"PayMech\" p ON p.\"Id\" = m.\"PayMechId\" WHERE ") +
            where +
            QStringLiteral(" GROUP BY m.\"AccountId\", m.\"UserXId\", m.\"AccMovTypeId\", m.\"PayMechId\" "
                           "ORDER BY m.\"AccountId\", 6, m.\"UserXId\", m.\"AccMovTypeId\", p.\"Description\""),
        values);
    struct TRow {
        qint64 Account, Company, User, Mech;
        int Type;
        QString AccountText, CompanyText, UserText, MechText, Description;
        double Credit, Debit;
    };
    QList<TRow> rows;
    // The values are listed in the order of TRow's fields, not of the SELECT, so a change to
    // either needs the column numbers checked again.
    while (q.next())
        rows << TRow{q.value(0).toLongLong(), q.value(2).toLongLong(), q.value(4).toLongLong(), q.value(7).toLongLong(),
                     q.value(6).toInt(), q.value(1).toString(), q.value(3).toString(), q.value(5).toString(),
                     q.value(8).toString(), q.value(11).toString(), q.value(9).toDouble(), q.value(10).toDouble()};
    q.finish();

    const TDateTime now = NowOf(c.Store);
    const QString byUser = c.Session ? CashUserName(c, c.Session->UserXId) : QString();
    std::vector<std::unique_ptr<TAccMovView>> out;
    int i = 0;
    // The nested loops share the index i: the innermost one moves it forward, and the outer ones
    // only test whether account or user has changed. Each block begins at a row that matches it,
    // so every pass consumes at least one row and the loop ends.
    while (i < rows.size()) {
        const qint64 account = rows[i].Account;
        auto view = std::make_unique<TAccMovView>();
        // The ids given to the views are positions counted from 1 within their list, not database
        // keys.
        view->SetId(int(out.size()) + 1);
        // An extract of a single movement has no period, so its dates stay empty here and
        // CashExtractOfMovement fills them in afterwards. For a period, the day added by the
        // filter is taken off again.
        view->SetStartDate(f.MovementId > 0 ? TDateTime() : f.Start);
        view->SetEndDate(f.MovementId > 0 ? TDateTime() : f.End.AddDays(-1));
        view->SetAccountId(int(account));
        view->SetAccountDescription(rows[i].AccountText);
        view->SetCompanyId(int(rows[i].Company));
        view->SetCompanyName(rows[i].CompanyText);
        view->SetExtractDate(now);
        view->SetExtractByUser(byUser);
        TCashSums all;
        std::map<int, TCashSums> byType;
        // Keyed by the mechanism's description so that the lists come out sorted by text; the
        // mechanism's key travels beside the sums.
        std::map<QString, std::pair<qint64, TCashSums>> byMech;
        std::map<int, std::map<QString, std::pair<qint64, TCashSums>>> byTypeMech;
        while (i < rows.size() && rows[i].Account == account) {
            const qint64 user = rows[i].User;
            // The list takes ownership and hands back a plain pointer to go on filling. Since the
            // view is already in the list, Count() is its position, counted from 1.
            auto* u = view->AccMovUserViewList().Own(std::make_unique<TAccMovUserView>());
            u->SetId(int(view->AccMovUserViewList().Count()));
            u->SetUserXId(int(user));
            u->SetUserXName(rows[i].UserText);
            TCashSums userSums;
            std::map<QString, std::pair<qint64, TCashSums>> userMech;
            TAccMovTypeView* type = nullptr;
            TCashSums typeSums;
            // A type's sums are known only once its last row has been read, so they are written
            // when another type begins and once more after the user's last row. With rows of types
            // 1, 1, 3, the sums of 1 are written when 3 arrives and those of 3 after the loop.
            // Before the first type the pointer is null and nothing happens.
            auto closeType = [&] {
                if (type) CashSetSums(type, typeSums);
            };
            while (i < rows.size() && rows[i].Account == account && rows[i].User == user) {
                const TRow& r = rows[i];
                if (!type || type->MovTypeId() != r.Type) {
                    closeType();
                    type = u->AccMovTypeViewList().Own(std::make_unique<TAccMovTypeView>());
                    type->SetId(int(u->AccMovTypeViewList().Count()));
                    type->SetMovTypeId(r.Type);
                    type->SetMovTypeDescription(TEnumTranslator::Translate(static_cast<TAccMovType>(r.Type)));
                    typeSums = {};
                }
                auto* m = type->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
                m->SetId(int(type->AccMovPayMechViewList().Count()));
                m->SetPayMechId(int(r.Mech));
                m->SetPayMechDescription(r.MechText);
                // The grouping leaves one row per mechanism within a type, so this view takes its
                // figures straight from the row.
                TCashSums one;
                one.Add(r.Credit, r.Debit);
                CashSetSums(m, one);
                // The same row feeds every level in one pass: type, user, account, and the maps by
                // type and by mechanism. A total added to the extract needs its own line here.
                typeSums.Add(r.Credit, r.Debit);
                userSums.Add(r.Credit, r.Debit);
                all.Add(r.Credit, r.Debit);
                byType[r.Type].Add(r.Credit, r.Debit);
                auto& um = userMech[r.MechText];
                um.first = r.Mech;
                um.second.Add(r.Credit, r.Debit);
                auto& am = byMech[r.MechText];
                am.first = r.Mech;
                am.second.Add(r.Credit, r.Debit);
                auto& tm = byTypeMech[r.Type][r.MechText];
                tm.first = r.Mech;
                tm.second.Add(r.Credit, r.Debit);
                // Only a single movement has a description of its own; for a period the query's
                // MIN picks one text out of a whole group, so it isn't shown.
                if (f.MovementId > 0) view->SetDescription(r.Description);
                ++i;
            }
            closeType();
            // Adds up each mechanism over all the user's movement types. 50 deposited and 20 taken
            // out in the same mechanism give credit 50, debit 20 and total 30.
            for (const auto& [text, mech] : userMech) {
                auto* m = u->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
                m->SetId(int(u->AccMovPayMechViewList().Count()));
                m->SetPayMechId(int(mech.first));
                m->SetPayMechDescription(text);
                CashSetSums(m, mech.second);
            }
            CashSetSums(u, userSums);
        }
        for (const auto& [text, mech] : byMech) {
            auto* m = view->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
            m->SetId(int(view->AccMovPayMechViewList().Count()));
            m->SetPayMechId(int(mech.first));
            m->SetPayMechDescription(text);
            CashSetSums(m, mech.second);
        }
        // The account's second breakdown runs across its users, by type and then by mechanism, and
        // carries net totals only.
        for (const auto& [type, mechs] : byTypeMech) {
            auto* t = view->AccMovTypeView2List().Own(std::make_unique<TAccMovTypeView2>());
            t->SetId(int(view->AccMovTypeView2List().Count()));
            t->SetMovTypeId(type);
            t->SetMovTypeDescription(TEnumTranslator::Translate(static_cast<TAccMovType>(type)));
            for (const auto& [text, mech] : mechs) {
                auto* m = t->PayMechView2List().Own(std::make_unique<TAccMovPayMechView2>());
                m->SetId(int(t->PayMechView2List().Count()));
                m->SetPayMechId(int(mech.first));
                m->SetPayMechDescription(text);
                m->SetTotal(CashCents(mech.second.Credit - mech.second.Debit));
            }
            // The lookup can't create an empty entry, because both maps were filled from the same
            // rows.
            t->SetTotal(CashCents(byType[type].Credit - byType[type].Debit));
        }
        // Adds credit and debit instead of subtracting them, so a type that books on the debit
        // side shows a positive figure: an outflow of 20 gives 20, not -20. A type without
        // movements gives 0.
        auto typeTotal = [&](TAccMovType aType) {
            auto it = byType.find(int(aType));
            return it == byType.end() ? 0.0 : CashCents(it->second.Credit + it->second.Debit);
        };
        view->SetMoneyDeposit(typeTotal(TAccMovType::amtMoneyDeposit));
        view->SetCashOutflow(typeTotal(TAccMovType::amtCashOutflow));
        view->SetCashierOpening(typeTotal(TAccMovType::amtCashierOpening));
        view->SetCashierClosing(typeTotal(TAccMovType::amtCashierClosing));
        view->SetReceivingOfDocument(typeTotal(TAccMovType::amtDocument));
        CashSetSums(view.get(), all);
        out.push_back(std::move(view));
    }
    return out;
}

QByteArray CashExtractList(TCallContext& c) {
    const TCashFilter f = CashFilterOf(c);
    const auto extracts = CashExtracts(c, f);
    QList<TDBObject*> objects;
    // The list only points at the views; the vector owns them and has to stay alive until the JSON
    // is written.
    for (const auto& e : extracts) objects << e.get();
    return JsonOfList(objects);
}

// One movement's extract (the ticket of a movement just saved): the caller's
// own movement, or any with the permission to see every user's.
QByteArray CashExtractOfMovement(TCallContext& c) {
    TCashFilter f;
    f.MovementId = c.Arg(0).Int;
    if (f.MovementId <= 0) return JsonOf(nullptr);
    // Without the permission, another user's movement simply finds no rows, so the reply is the
    // same null as for a movement that doesn't exist.
    if (!CashSeesAllUsers(c)) f.UserXId = c.Session ? c.Session->UserXId : 0;
    auto extracts = CashExtracts(c, f);
    if (extracts.empty()) return JsonOf(nullptr);
    // The movement's own date, not a period.
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Movement\" FROM \"AccMov\" WHERE \"Id\" = ?"), {f.MovementId});
    if (q.next()) {
        const TDateTime when = TDateTime::FromMs(q.value(0).toLongLong());
        extracts.front()->SetStartDate(when);
        extracts.front()->SetEndDate(when);
    }
    q.finish();
    return JsonOf(extracts.front().get());
}

// The movements one by one (the day's detail), newest last.
QByteArray CashHistory(TCallContext& c) {
    const TCashFilter f = CashFilterOf(c);
    QVariantList values;
    const QString where = CashWhere(f, values);
    // Unlike the extracts, nothing is grouped: each movement is a row of its own. Movements booked
    // at the same instant follow their Id, which keeps the order stable.
    QSqlQuery& q = c.Store.Run(
        QStringLiteral("SELECT m.\"Id\", m.\"Description\", m.\"Credit\", m.\"Debit\", m.\"AccountId\", a.\"Description\", "
                       "a.\"CompanyId\", co.\"Name\", m.\"UserXId\", ") + LoginPersonNameColumn() +
            QStringLiteral(", m.\"AccMovTypeId\", m.\"PayMechId\", p.\"Description\", m.\"Movement\" "
                           "FROM \"AccMov\" m JOIN \"Account\" a ON a.\"Id\" = m.\"AccountId\" "
                           "LEFT JOIN \"Company\" co ON co.\"Id\" = a.\"CompanyId\" "
                           "LEFT JOIN \"UserX\" u ON u.\"Id\" = m.\"UserXId\"") + LoginPersonJoin() +
            QStringLiteral("LEFT JOIN \"PayMech\" p ON p.\"Id\" = m.\"PayMechId\" WHERE ") +
            where + QStringLiteral(" ORDER BY m.\"Movement\", m.\"Id\""),
        values);
    const TDateTime now = NowOf(c.Store);
    const QString byUser = c.Session ? CashUserName(c, c.Session->UserXId) : QString();
    std::vector<std::unique_ptr<TAccMovDetailedView>> rows;
    while (q.next()) {
        auto r = std::make_unique<TAccMovDetailedView>();
        r->SetId(int(q.value(0).toLongLong()));
        r->SetDescription(q.value(1).toString());
        r->SetCredit(CashCents(q.value(2).toDouble()));
        r->SetDebit(CashCents(q.value(3).toDouble()));
        // Taken from the stored figures, not from the two rounded ones set just above.
        r->SetTotal(CashCents(q.value(2).toDouble() - q.value(3).toDouble()));
        r->SetAccountId(int(q.value(4).toLongLong()));
        r->SetAccountDescription(q.value(5).toString());
        r->SetCompanyId(int(q.value(6).toLongLong()));
        r->SetCompanyName(q.value(7).toString());
        r->SetUserXId(int(q.value(8).toLongLong()));
        r->SetUserXName(q.value(9).toString());
        r->SetMovTypeId(q.value(10).toInt());
        r->SetMovTypeDescription(TEnumTranslator::Translate(static_cast<TAccMovType>(q.value(10).toInt())));
        r->SetPayMechId(int(q.value(11).toLongLong()));
        r->SetPayMechDescription(q.value(12).toString());
        r->SetMovement(TDateTime::FromMs(q.value(13).toLongLong()));
        r->SetStartDate(f.Start);
        r->SetEndDate(f.End.AddDays(-1));
        r->SetExtractDate(now);
        r->SetExtractByUser(byUser);
        rows.push_back(std::move(r));
    }
    q.finish();
    QList<TDBObject*> objects;
    for (const auto& r : rows) objects << r.get();
    return JsonOfList(objects);
}

// What a till holds in a payment mechanism: its movements in it since its
// last closing of that mechanism (a closing empties the mechanism it closes,
// what it left is not counted again; the others keep what they hold), to
// cents.
double CashHeld(TServerStore& aStore, qint64 aAccount, qint64 aMech) {
    // A movement counts only if no closing of the same till and mechanism comes after it. At the
    // same instant the Id decides, and ">=" makes a closing cancel itself as well. Opening 100,
    // closing 80, deposit 30 gives 30 and not 50, as the 20 left over went with the closing.
    // Without movements the result is 0.
    QSqlQuery& q = aStore.Run(
        QStringLiteral("SELECT COALESCE(SUM(m.\"Credit\" - m.\"Debit\"), 0) FROM \"AccMov\" m WHERE m.\"AccountId\" = ? AND m.\"PayMechId\" = ? "
                       "AND NOT EXISTS (SELECT 1 FROM \"AccMov\" l WHERE l.\"AccountId\" = m.\"AccountId\" AND l.\"PayMechId\" = m.\"PayMechId\" "
                       "AND l.\"AccMovTypeId\" = ? "
                       "AND (l.\"Movement\" > m.\"Movement\" OR l.\"Movement\" = m.\"Movement\" AND l.\"Id\" >= m.\"Id\"))"),
        {aAccount, aMech, int(TAccMovType::amtCashierClosing)});
    const double held = q.next() ? q.value(0).toDouble() : 0.0;
    q.finish();
    return CashCents(held);
}

// TSMAccMov.SaveUpdate: a manual movement of a till. The server stamps who
// and when; documents book their own movements through their save.
QByteArray SaveCashMovement(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* m = dynamic_cast<TAccMov*>(DecodeEntity(c.Arg(0), Meta("TAccMov"), serializer));
    if (!m) throw BadRequest(QStringLiteral("Movimento em falta."));
    // An id other than 0 means a movement already stored. Its type is read one too high and then
    // lowered again, so that a stored type 0 stays apart from a lookup that gives 0, which ends up
    // as -1.
    if (m->Id() != 0) {
        // A document's payment answers as the document's rows do (the store's
        // write rules); a manual movement once booked stays as it was.
        const qint64 storedType =
            FirstKey(c.Store, QStringLiteral("SELECT \"AccMovTypeId\" + 1 FROM \"AccMov\" WHERE \"Id\" = ?"), {m->Id()}) - 1;
        if (storedType == int(TAccMovType::amtDocument)) return SaveAndAnswer(c, m);
        return Refused(QStringLiteral("Um movimento de caixa gravado não pode ser alterado."), m->Id());
    }
    const int type = int(m->AccMovTypeId());
    // The test is a range over the enumeration, so a value inserted between the deposit and the
    // closing would be accepted here without further change.
    if (type < int(TAccMovType::amtMoneyDeposit) || type > int(TAccMovType::amtCashierClosing))
        return Refused(QStringLiteral("Tipo de movimento inválido."));
    if (m->Credit() < 0 || m->Debit() < 0) return Refused(QStringLiteral("O valor do movimento não pode ser negativo."));
    if (!ServerIssuing::AmountFits(m->Credit()) || !ServerIssuing::AmountFits(m->Debit()))
        return Refused(ServerIssuing::AmountRefusal(QStringLiteral("O movimento tem um valor")));
    // Deposits and openings bring money in and may carry only a credit; the other types may carry
    // only a debit. An outflow sent with a credit of 10 is refused.
    const bool in = type == int(TAccMovType::amtMoneyDeposit) || type == int(TAccMovType::amtCashierOpening);
    if ((in && m->Debit() != 0) || (!in && m->Credit() != 0))
        return Refused(QStringLiteral("O valor não corresponde ao tipo de movimento."));
    if (m->Description().trimmed().isEmpty()) return Refused(QStringLiteral("Indique a descrição do movimento."));
    const qint64 account = CashLinkKey(m->AccountId());
    // The key must belong to a till: ClassOf is asked for TAccCash, so the key of a bank account
    // isn't accepted in its place.
    if (account <= 0 || !c.Store.ClassOf(Meta("TAccCash"), account)) return Refused(QStringLiteral("Conta caixa inexistente."));
    const qint64 mech = CashMechKey(m->PayMechId());
    // Compared with 0 only, because the till's own mechanisms have negative keys.
    if (mech == 0 || !c.Store.ClassOf(Meta("TPayMech"), mech)) return Refused(QStringLiteral("Meio de pagamento inexistente."));
    // Holds the user reference set on the movement below, so it must live until the save at the
    // end has read it.
    TObjectArena arena;
    // Whatever user the client sent is replaced by the signed-in one, on whom the extracts later
    // filter.
    m->SetUserXId(Ref<TUserX>(arena, c.Session ? c.Session->UserXId : 0));
    if (!m->UserXId()) return Refused(QStringLiteral("Utilizador desconhecido."));
    if (!in) {
        // Money taken out must be in the till: what its mechanism holds since its last closing.
        const double held = CashHeld(c.Store, account, mech);
        // Compared in whole cents, so that tiny differences between doubles can't refuse an exact
        // amount. With 20.10 in the till, taking out 20.10 compares 2010 with 2010 and passes,
        // while 20.11 is refused. A closing is checked in the same way as an outflow.
        if (qRound64(CashCents(m->Debit()) * 100) > qRound64(held * 100))
            return Refused(QStringLiteral("A caixa tem %1 €: não é possível retirar %2 €.")
                               .arg(TFormatSettings::FixedText(held), TFormatSettings::FixedText(CashCents(m->Debit()))));
    }
    const TDateTime now = NowOf(c.Store);
    // The day the cashier chose, at the server's time of day.
    const TDateTime day = m->Movement().IsZero() ? now.DatePart() : m->Movement().DatePart();
    // A day of 3 May saved at 14:30 is booked as 3 May 14:30. The time matters because CashHeld
    // uses it to decide which movements come before a closing. If no day was sent, today is used.
    m->SetMovement(day.AddMs(now.MsOfDay()));
    m->SetCredit(CashCents(m->Credit()));
    m->SetDebit(CashCents(m->Debit()));
    // Follows the credit, so it is 0 for money taken out, whatever the client sent.
    m->SetReceived(m->Credit());
    // A manual movement belongs to no payment, so any link sent along is dropped.
    m->SetPaymentId(nullptr);
    return SaveAndAnswer(c, m);
}

// One save for both account editors; T decides which class is decoded and looked up, and whether
// the bank checks are compiled in.
template <typename T>
QByteArray SaveAccount(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* a = dynamic_cast<T*>(DecodeEntity(c.Arg(0), T::StaticMeta, serializer));
    if (!a) throw BadRequest(QStringLiteral("Conta em falta."));
    // Club and user are optional, so a "none" row becomes a null link. This matters for the till
    // lookup, which recognises a shared till by a user that IS NULL; a stored "none" key would
    // hide it.
    if (CashLinkKey(a->ClubId()) <= 0) a->SetClubId(nullptr);
    if (CashLinkKey(a->UserXId()) <= 0) a->SetUserXId(nullptr);
    if (a->Description().trimmed().isEmpty()) return Refused(QStringLiteral("Indique a designação da conta."), a->Id());
    // Unlike club and user, company and document must be real links, so a "none" row is refused
    // here instead of being cleared.
    if (CashLinkKey(a->CompanyId()) <= 0) return Refused(QStringLiteral("Indique a empresa da conta."), a->Id());
    if (CashLinkKey(a->DocScStId()) <= 0) return Refused(QStringLiteral("Indique o documento a emitir."), a->Id());
    // Decided at compile time, so the fields used inside need to exist only on the bank account
    // class.
    if constexpr (std::is_same_v<T, TAccBank>) {
        if (CashLinkKey(a->BankID()) <= 0) return Refused(QStringLiteral("Indique o banco da conta."), a->Id());
        // The creditor identifier goes into every collection file of the account.
        const QString creditor = a->CreditorEntity().simplified().remove(QLatin1Char(' ')).toUpper();
        // The identifier is checked without spaces and in capitals, so "ab 12 c" is tested as
        // "AB12C". An empty one is allowed.
        if (!creditor.isEmpty() && !TIbanCheck::IsValidCreditorId(creditor))
            return Refused(QStringLiteral("Identificador de credor inválido: %1.").arg(creditor), a->Id());
        // The cleaned form is what gets stored, not the text as typed.
        if (!creditor.isEmpty()) a->SetCreditorEntity(creditor);
    }
    // An id of 0 is a new account. Any other must still exist under the same class, so a bank
    // account's id sent to the till's save is refused as well.
    if (a->Id() != 0 && !c.Store.ClassOf(T::StaticMeta, a->Id())) return Refused(QStringLiteral("A conta já não existe."));
    return SaveAndAnswer(c, a);
}

}  // namespace

// Screen 500 opens the extracts, the history and the manual movements. The wider permission to see
// every user's movements is not asked for here but tested inside the handlers, which narrow the
// result instead of turning the call down. The delete entry sets only an access rule and names no
// handler.
VANTOR_SERVER_METHODS(Cash) {
    using A = TAccessRule;
    aMethods.Read("TSMAccCash.GetAccCash", A::BackOffice(), &CashAccountOf);
    aMethods.Read("TSMAccMov.GetAccMovViewSummary", A::Screen(500), &CashExtractList);
    aMethods.Read("TSMAccMov.GetAccMovHistory", A::Screen(500), &CashHistory);
    aMethods.Read("TSMAccMov.GetAccMovView", A::Screen(500), &CashExtractOfMovement);
    aMethods.Write("TSMAccMov.SaveUpdate", A::Screen(500), &SaveCashMovement);
    aMethods.Write("TSMAccCash.SaveUpdate", A::BackOffice(), &SaveAccount<TAccCash>);
    aMethods.Write("TSMAccBank.SaveUpdate", A::BackOffice(), &SaveAccount<TAccBank>);
    // A booked movement is removed by the manager only.
    aMethods.Guard("TSMAccMov.Delete", A::Manager());
}
