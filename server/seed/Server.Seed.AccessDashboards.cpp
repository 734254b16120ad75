// Demo data of the access tab and its detail screens: effective entries of
// the demo company's members over the last eight weeks, at every hour band
// of the day, in three rhythms (about once, twice and four times a week);
// some active members last came 7 to 14 days ago, some 15 to 30, and some
// never came. Men and women, some with tags. Members that already have
// passages (the door's demo, the activity tab's member) keep only theirs.
// Only in the demo company: the suites' small company makes its own. The
// dates count from the process clock, not the seed's day.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// The hour of the n-th entry of a member: every band from 6:00 to 22:00 is met.
int AdSeedHour(int aMember, int aEntry) { return 6 + (aMember * 5 + aEntry * 7) % 17; }

}  // namespace

VANTOR_SERVER_SEED(AccessDashboards) {
    if (aStore.Count(TMember::StaticMeta) < 100) return;
    // The absences are worked out at the server's clock: the entries count
    // back from the process clock when the server seeds, so a demo started
    // any day shows every range.
    const TDateTime now = TDateTime::FromMs(TDateTime::Now().Ms() / 1000 * 1000);
    const TDateTime today = now.DatePart();
    const qint64 door = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccDev\" ORDER BY (\"DeviceName\" = 'Torniquete entrada') DESC, \"Id\""));
    const qint64 zone = FirstKey(aStore, QStringLiteral("SELECT \"AccZoneId\" FROM \"AccDev\" WHERE \"Id\" = ?"), {door});
    const qint64 firstClub = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    if (door <= 0 || firstClub <= 0) return;

    struct TAdSeedMember {
        qint64 Id, Club;
        int Status;
        QString Name;
    };
    QList<TAdSeedMember> members;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral(
            "SELECT m.\"Id\", COALESCE(e.\"ClubId\", 0), COALESCE(m.\"MemberStatusId\", 0), COALESCE(e.\"Name\", '') FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
            "JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" WHERE c.\"CustomCod\" LIKE 'S%' AND c.\"CustomCod\" <> 'S00004' "
            "AND NOT EXISTS (SELECT 1 FROM \"AccReq\" r WHERE r.\"EntityId\" = m.\"Id\") ORDER BY m.\"Id\""));
        while (q.next()) members.append(TAdSeedMember{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toString()});
        q.finish();
    }
    static const char* const kTags[] = {"#OURO;", "#NOVO;", "#ATLETA;", "#JOVEM;#NOVO;"};
    TObjectArena arena;
    int activeSeen = 0;
    for (int i = 0; i < members.size(); ++i) {
        const TAdSeedMember& m = members.at(i);
        // Each by its name (men and women in each club), a third
        // with tags (where the member has none).
        aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"GenderId\" = ? WHERE \"Id\" = ?"), {SeedGenderOfName(m.Name), m.Id}).finish();
        if (i % 3 == 0)
            aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"TagNames\" = ? WHERE \"Id\" = ? AND COALESCE(\"TagNames\", '') = ''"),
                       {S(kTags[(i / 3) % 4]), m.Id})
                .finish();
        // Among the active members: every ninth never came, the next one
        // last came 7 to 14 days ago, the one after 15 to 30.
        int lastDaysAgo = 0;
        if (m.Status == kStateActive) {
            const int kind = activeSeen++ % 9;
            if (kind == 0) continue;
            if (kind == 1) lastDaysAgo = 7 + (i % 8);
            if (kind == 2) lastDaysAgo = 15 + (i % 16);
        }
        // About once, twice or four times a week over eight weeks, up to the last day.
        const int perWeek = (i % 3 == 0) ? 1 : (i % 3 == 1 ? 2 : 4);
        const int step = 7 / perWeek;
        int entry = 0;
        // Each member on days of its own.
        for (int daysAgo = lastDaysAgo + (lastDaysAgo > 0 ? 0 : i % step); daysAgo < 56; daysAgo += step + (entry % 2)) {
            // The regulars come today too, now and then; the absent came on their last day.
            if (daysAgo == 0 && i % 4 != 0) continue;
            const int hour = AdSeedHour(i, entry);
            TDateTime at = today.AddDays(-daysAgo).AddHours(hour).AddMinutes((i * 13 + entry * 11) % 60);
            if (at > now) at = now.AddMinutes(-(i % 50) - 1);
            // Still inside when the way out lies after now.
            const TDateTime out = at.AddMinutes(50 + (i + entry) % 40);
            SeedPassage(aStore, arena,
                        {m.Id, m.Club > 0 ? m.Club : firstClub, door, zone, QStringLiteral("9%1").arg(m.Id, 9, 10, QLatin1Char('0')), at,
                         out <= now ? out : TDateTime(), now});
            ++entry;
        }
    }
}
