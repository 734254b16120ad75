// The members of a status pair for the message centre's members list (and
// the members-by-status dashboard): one row per member with its contacts,
// consent, club and the state in effect today with its start. The state is
// the member's own column; its start and reason come from the history row in
// effect today (a member without history starts when it was created).

#include "Server.AreaKit.h"
#include "Server.MemberStatusFilter.h"
#include "Server.Methods.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"

#include <QSet>

using namespace ServerKit;

namespace {

// The status filters the lists send (TMembersStatusFilter).
constexpr qint64 kMcPaidActive = 4;
constexpr qint64 kMcUnpaidActive = 5;
constexpr qint64 kMcCancelledSince = 7;
constexpr qint64 kMcActiveSince = 10;
constexpr qint64 kMcSuspendedSince = 11;

// An id narrows the list only when it is positive and not kAll, so 0, a negative id and the "all"
// value leave the condition out.
bool McGiven(qint64 aId) { return aId > 0 && aId != kAll; }

// Works in two passes when the filter has a rule: the rule picks member ids from the facts, then
// one SQL query reads the display rows and the loop drops those not picked. Without a rule the SQL
// conditions alone decide. The period's start and end reach only the rule, so they have no effect
// on a list asked by plain status id.
QByteArray McStatusMembersView(TCallContext& c) {
    const TDateTime start = c.Arg(0).Dt;
    const TDateTime end = c.Arg(1).Dt;
    const qint64 status = c.Arg(2).Int;
    const qint64 company = c.Arg(3).Int;
    const qint64 club = c.Arg(4).Int;
    const qint64 saleman = c.Arg(5).Int;
    const qint64 trainer = c.Arg(6).Int;
    const qint64 nutrio = c.Arg(7).Int;
    const qint64 filter = c.Arg(8).Int;
    const QString tagNames = c.Arg(11).Text;
    const qint64 tagOperator = c.Arg(12).Int;
    const bool tagExclude = c.Arg(13).Bool;
    const qint64 reason = c.Arg(14).Int;
    // Read once, so that the history join and the rule judge the members at the same instant.
    const TDateTime now = c.Store.Now();

    // The history row in effect today: one pass over the history, not a
    // look-up per member.
    QVariantList values{now.Ms()};
    // Rows are ranked per member by latest start, the higher Id winning a tie, and only rank 1 is
    // joined, so a member never appears twice because of its history. With starts in March, June
    // and December and today in August, December fails the start test and June is taken. The
    // choice goes by start alone; EndStatus is only carried along.
    const QString current = QStringLiteral(
        "LEFT JOIN (SELECT * FROM (SELECT s2.\"MemberId\", s2.\"StartStatus\", s2.\"EndStatus\", s2.\"StatusRId\", "
        "s2.\"MemberRegistrationId\", ROW_NUMBER() OVER (PARTITION BY s2.\"MemberId\" ORDER BY s2.\"StartStatus\" DESC, s2.\"Id\" DESC) "
        "AS rn FROM \"MbrStat\" s2 WHERE s2.\"StartStatus\" <= ?) WHERE rn = 1) s ON s.\"MemberId\" = m.\"Id\" ");
    const QString since = QStringLiteral("COALESCE(s.\"StartStatus\", e.\"EntityCreatedDate\", 0)");
    QStringList where;
    // Adds a condition together with its values. Binding is by position: the join's placeholder
    // comes first in the SQL text, which is why values begins with now and the WHERE values must
    // follow in the order of their conditions.
    auto add = [&](const QString& aSql, const QVariantList& aValues = {}) {
        where << aSql;
        values << aValues;
    };
    // The status pairs the lists send are decided by the member-status
    // rules, the ones the clients dashboard counts with; any other filter
    // keeps the status id given.
    MemberStatusFilter::TMemberScope scope;
    scope.Company = company;
    scope.Club = club;
    scope.Saleman = saleman;
    scope.Trainer = trainer;
    scope.Nutrio = nutrio;
    scope.TagNames = tagNames;
    scope.TagOperator = tagOperator;
    scope.TagExclude = tagExclude;
    // A null rule means the filter is not one of the five pairs, and the status id decides
    // instead.
    const MemberStatusFilter::TRule rule =
        (filter == kMcPaidActive || filter == kMcUnpaidActive || filter == kMcCancelledSince || filter == kMcActiveSince ||
         filter == kMcSuspendedSince)
            ? MemberStatusFilter::RuleOf(filter)
            : nullptr;
    QSet<qint64> kept;
    if (rule) {
        MemberStatusFilter::TQuestion question;
        question.Now = now;
        question.Start = start;
        question.End = end;
        // The facts are read with the same scope that later narrows the SQL.
        for (const auto& f : MemberStatusFilter::ReadFacts(c.Store, scope, now, MemberStatusFilter::NeedHistory | MemberStatusFilter::NeedQuotas))
            if (rule(f, question)) kept.insert(f.Id);
    } else if (McGiven(status)) {
        // Reached only without a rule: with filter 7 and a status id both sent, the status id is
        // ignored.
        add(QStringLiteral("m.\"MemberStatusId\" = ?"), {status});
    }
    {
        // The scope applies with or without a rule; an empty condition adds nothing to the WHERE.
        QVariantList scopeValues;
        const QString scoped = MemberStatusFilter::ScopeCondition(scope, scopeValues);
        if (!scoped.isEmpty()) add(scoped, scopeValues);
    }
    // The reason sits on the left-joined history row, so asking for one also leaves out members
    // with no started history.
    if (McGiven(reason)) add(QStringLiteral("s.\"StatusRId\" = ?"), {reason});

    // The loop below reads these columns by position, 0 to 24; adding or moving one means
    // renumbering the reads after it.
    const QString sql =
        QStringLiteral(
            "SELECT m.\"Id\", cu.\"CustomCod\", e.\"Name\", e.\"CellPhone\", e.\"Email\", e.\"Phone\", e.\"Phone2\", "
            "COALESCE(e.\"MarketingPromotionsAuth\", 0), m.\"GenderId\", COALESCE(m.\"Birthday\", 0), COALESCE(e.\"ClubId\", 0), "
            "COALESCE(cl.\"Name\", ''), COALESCE(m.\"MemberStatusId\", 0), ") +
        since +
        QStringLiteral(
            ", COALESCE(s.\"EndStatus\", 0), COALESCE(r.\"Title\", ''), COALESCE(s.\"MemberRegistrationId\", 0), "
            "COALESCE(cu.\"SaleManId\", 0), COALESCE(sm.\"Name\", ''), COALESCE(m.\"TrainerId\", 0), COALESCE(tr.\"Name\", ''), "
            "COALESCE(m.\"NutrioId\", 0), COALESCE(nu.\"Name\", ''), COALESCE(e.\"TagNames\", ''), m.\"IdentityCard\" "
            "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" ") +
        current +
        QStringLiteral(
            "LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" LEFT JOIN \"StatusR\" r ON r.\"Id\" = s.\"StatusRId\" "
            "LEFT JOIN \"Entity\" sm ON sm.\"Id\" = cu.\"SaleManId\" LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" "
            "LEFT JOIN \"Entity\" nu ON nu.\"Id\" = m.\"NutrioId\" ") +
        (where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "))) +
        QStringLiteral(" ORDER BY m.\"Id\"");

    // Owns the row objects that rows merely points to, so it has to outlive the JSON built at the
    // end.
    TObjectArena arena;
    QList<TDBObject*> rows;
    QSqlQuery& q = c.Store.Run(sql, values);
    while (q.next()) {
        // Rows are matched here rather than by an id list in the SQL, so the bound values do not
        // grow with the members. A rule that keeps nobody gives an empty list, not everyone.
        if (rule && !kept.contains(q.value(0).toLongLong())) continue;
        auto* v = arena.Make<TMemberStatusRegistrationView>();
        v->SetMemberId(q.value(0).toInt());
        v->SetCustomCod(q.value(1).toString());
        v->SetName(q.value(2).toString());
        v->SetCellPhone(q.value(3).toString());
        v->SetEmail(q.value(4).toString());
        v->SetPhone(q.value(5).toString());
        v->SetPhone2(q.value(6).toString());
        v->SetMarketingPromotionsAuth(q.value(7).toInt());
        // A member without a gender keeps both gender fields unset, since 0 would read as a value.
        if (!q.value(8).isNull()) {
            v->SetGenderId(q.value(8).toInt());
            v->SetGenderName(TEnumTranslator::Translate(TGender(q.value(8).toInt())));
        }
        v->SetBirthday(TDateTime::FromMs(q.value(9).toLongLong()));
        v->SetClubId(q.value(10).toInt());
        v->SetClubName(q.value(11).toString());
        const int state = q.value(12).toInt();
        v->SetMemberStatusId(state);
        // A member without a status comes through as 0 and gets no name.
        if (state > 0) v->SetMemberStatusName(TEnumTranslator::Translate(TMemberStatus(state)));
        v->SetStartStatus(TDateTime::FromMs(q.value(13).toLongLong()));
        v->SetEndStatus(TDateTime::FromMs(q.value(14).toLongLong()));
        v->SetStatusReason(q.value(15).toString());
        v->SetMemberRegistrationId(q.value(16).toInt());
        v->SetSalemanId(q.value(17).toInt());
        v->SetSalemanName(q.value(18).toString());
        v->SetTrainerId(q.value(19).toInt());
        v->SetTrainerName(q.value(20).toString());
        v->SetNutrioId(q.value(21).toInt());
        v->SetNutrioName(q.value(22).toString());
        v->SetTagNames(q.value(23).toString());
        v->SetIdentityCard(q.value(24).toString());
        rows << v;
    }
    q.finish();
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(MessageCentre) {
    using A = TAccessRule;
    aMethods.Read("TSMDashBoard.GetStatusMembersView", A::BackOffice(), &McStatusMembersView);
}
