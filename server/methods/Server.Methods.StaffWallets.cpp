// The club's own people and the members in their care: the five kinds of
// staff saved with their photo, cards and address as members are, and the
// client wallets of trainers and nutritionists (a page of members with the
// state of each follow-up item, its count, and the hand-over of members to
// another professional). Rules: docs/server.md.

#include "Server.AreaKit.h"
#include "Server.Filter.h"
#include "Server.Generic.h"
#include "Server.MemberFigures.h"
#include "Server.Methods.MemberActivity.h"
#include "Server.Methods.Parties.h"
#include "Server.Methods.h"
#include "Server.PlanStatus.h"
#include "Server.Store.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarPermissions.h"

#include <QSet>

using namespace ServerKit;

namespace {

// --------------------------------------------------------------------------- the staff records

template <class TRecord>
QByteArray StaffSaveUpdate(TCallContext& c, const char* aClass) {
    TDBJsonSerializer serializer(true);
    auto* person = dynamic_cast<TRecord*>(DecodeEntity(c.Arg(0), Meta(aClass), serializer));
    if (!person) throw BadRequest(QStringLiteral("Registo em falta."));
    if (person->Name().trimmed().isEmpty()) return Refused(QStringLiteral("Indique o nome."), person->Id());
    PlaceSentPhoto(c.Store, person);
    DropUnsavedLinks(person);
    if (person->EntityCreatedDate().IsZero()) person->SetEntityCreatedDate(c.Store.Now());
    QByteArray answer = SaveAndAnswer(c, person);
    SaveIdentList(c.Store, c.Arg(0), person, person->Id());
    return answer;
}

QByteArray TrainerSaveUpdate(TCallContext& c) { return StaffSaveUpdate<TTrainer>(c, "TTrainer"); }
QByteArray StaffMemberSaveUpdate(TCallContext& c) { return StaffSaveUpdate<TStaff>(c, "TStaff"); }
QByteArray ManagerSaveUpdate(TCallContext& c) { return StaffSaveUpdate<TManager>(c, "TManager"); }
QByteArray NutrioSaveUpdate(TCallContext& c) { return StaffSaveUpdate<TNutrio>(c, "TNutrio"); }
QByteArray SaleManSaveUpdate(TCallContext& c) { return StaffSaveUpdate<TSaleMan>(c, "TSaleMan"); }

// --------------------------------------------------------------------------- the wallets

// A follow-up item: the table of the member's records and its end of validity.
struct TWalletItem {
    const char* Table;
    const char* End;
    const char* NoInterest;  // the member's "no interest" flag
    // An assessment (physical or nutritional): the member's latest one
    // decides (its next date), as in the assessment lists and the member's
    // page. The plans: the one that runs longest.
    const MemberFigures::TDatedRecord* Latest = nullptr;
};

struct TWalletSpec {
    const char* StaffColumn;  // of the member: "TrainerId"
    const char* StaffClass;   // "TTrainer"
    TWalletItem First;
    TWalletItem Second;
    bool SessioX;             // the "Cliente PT" filter and column
    const char* OtherTable;   // the other kind's last assessment
    const char* OtherDate;
    const char* NoStaff;      // the refusal when no professional is given
    const char* Unknown;      // the refusal of an unknown professional
    const char* Done;         // the answer of a hand-over
};

const TWalletSpec kTrainerWallet{"TrainerId", "TTrainer", {"WktPMbr", "EndValidity", "NoWorkout"},
                                 {"FAsst", "NextFitAsstDate", "NoAssessment", &MemberFigures::kPhysicalAssessment}, true, "NutAsst", "NutAsstDate",
                                 "Selecione um professor.", "O professor não existe.", "%1 cliente(s) associado(s) ao professor %2."};
const TWalletSpec kNutrioWallet{"NutrioId", "TNutrio", {"NutPMbr", "EndValidity", "NoNutritionPlan"},
                                {"NutAsst", "NextNutAsstDate", "NoAssessment", &MemberFigures::kNutritionAssessment}, false, "FAsst", "FitAsstDate",
                                "Selecione um nutricionista.", "O nutricionista não existe.",
                                "%1 cliente(s) associado(s) ao nutricionista %2."};

// The inputs of a page or count, by the methods' parameter order.
struct TWalletQuery {
    QString Text;
    qint64 Column = 0;
    qint64 MemberId = kAll;
    qint64 FirstState = kAll;
    qint64 SecondState = kAll;
    qint64 SessioX = kAll;
    qint64 FirstDays = 7;
    qint64 SecondDays = 7;
    qint64 StaffId = kAll;
    qint64 ClubId = kAll;
    qint64 CompanyId = 0;
    TDateTime FirstBegin, FirstEnd, SecondBegin, SecondEnd;
    bool BirthdaysOnly = false;
    QList<qint64> Statuses;
    qint64 PageSize = 0;
    qint64 PageIndex = 0;
    QString TagNames;
    qint64 TagOperator = 1;
    bool TagExclude = false;
    qint64 Now = 0;
};

TWalletQuery WalletQueryOf(TCallContext& c, const TWalletSpec& aSpec, bool aPaged) {
    TWalletQuery q;
    int i = 0;
    q.Text = c.Arg(i++).Text.trimmed();
    q.Column = c.Arg(i++).Int;
    q.MemberId = c.Arg(i++).Int;
    q.FirstState = c.Arg(i++).Int;
    q.SecondState = c.Arg(i++).Int;
    if (aSpec.SessioX) q.SessioX = c.Arg(i++).Int;
    q.FirstDays = c.Arg(i++).Int;
    q.SecondDays = c.Arg(i++).Int;
    q.StaffId = c.Arg(i++).Int;
    q.ClubId = c.Arg(i++).Int;
    q.CompanyId = c.Arg(i++).Int;
    q.FirstBegin = c.Arg(i++).Dt;
    q.FirstEnd = c.Arg(i++).Dt;
    q.SecondBegin = c.Arg(i++).Dt;
    q.SecondEnd = c.Arg(i++).Dt;
    q.BirthdaysOnly = c.Arg(i++).Bool;
    q.Statuses = ArgIds(c.Arg(i++));
    if (aPaged) {
        q.PageSize = c.Arg(i++).Int;
        q.PageIndex = c.Arg(i++).Int;
    }
    q.TagNames = c.Arg(i++).Text;
    q.TagOperator = c.Arg(i++).Int;
    q.TagExclude = c.Arg(i++).Bool;
    q.Now = NowOf(c.Store).Ms();
    return q;
}

QString WalletQuoted(const char* aName) { return QStringLiteral("\"%1\"").arg(QLatin1StringView(aName)); }

// The end of validity of the member's latest record of an item.
QString LatestEnd(const TWalletItem& aItem) {
    if (aItem.Latest) return MemberFigures::LatestDueSql(*aItem.Latest, QStringLiteral("e.\"Id\""));
    return QStringLiteral("(SELECT MAX(i.%2) FROM %1 i WHERE i.\"MemberId\" = e.\"Id\")").arg(WalletQuoted(aItem.Table), WalletQuoted(aItem.End));
}

// The condition of a follow-up state: "Sem Interesse (SIT)" is the member's
// flag; the other states hold for members without it, from their latest
// record (by the plan-state rule, with the wallet's warning window). For a
// count the members of a state are found once, grouped over the item's
// member index; aPerMember (a page, which walks members by code until it is
// full): each member's latest record is looked up in that index.
QString StateCondition(const TWalletItem& aItem, qint64 aState, qint64 aDays, TDateTime aBegin, TDateTime aEnd, qint64 aNow,
                       bool aPerMember, QVariantList& aValues) {
    const QString flag = QStringLiteral("COALESCE(m.%1, 0)").arg(WalletQuoted(aItem.NoInterest));
    if (aState == qint64(TWorkoutAssigned::waSIT)) return flag + QStringLiteral(" <> 0");
    const QString interested = flag + QStringLiteral(" = 0 AND ");
    // Grouped, an assessment's members are those whose latest one (a row
    // with no newer one) meets the condition.
    const QString latest = aPerMember   ? LatestEnd(aItem)
                           : aItem.Latest ? QStringLiteral("i.%1").arg(WalletQuoted(aItem.End))
                                          : QStringLiteral("MAX(i.%1)").arg(WalletQuoted(aItem.End));
    const auto having = [&aItem, aPerMember](const QString& aCondition) {
        if (aPerMember) return QLatin1Char('(') + aCondition + QLatin1Char(')');
        if (aItem.Latest)
            return QStringLiteral("m.\"Id\" IN (SELECT i.\"MemberId\" FROM %1 i WHERE %2 AND %3)")
                .arg(WalletQuoted(aItem.Table), MemberFigures::IsLatestSql(*aItem.Latest, QStringLiteral("i")), aCondition);
        return QStringLiteral("m.\"Id\" IN (SELECT i.\"MemberId\" FROM %1 i GROUP BY i.\"MemberId\" HAVING %2)")
            .arg(WalletQuoted(aItem.Table), aCondition);
    };
    switch (aState) {
        case qint64(TWorkoutAssigned::waWithoutWorkout):
            return interested + QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 i WHERE i.\"MemberId\" = m.\"Id\")").arg(WalletQuoted(aItem.Table));
        case qint64(TWorkoutAssigned::waExpiredWorkoutBetweenDates):
            aValues << aNow << aBegin.Ms() << aEnd.Ms();
            return interested + having(latest + QStringLiteral(" < ? AND ") + latest + QStringLiteral(" BETWEEN ? AND ?"));
        case qint64(TWorkoutAssigned::waExpiredWorkout):
        case qint64(TWorkoutAssigned::waValidWorkout):
        case qint64(TWorkoutAssigned::waWillExpireWorkout):
            return interested +
                   having(ServerPlanStatus::Condition(latest, TWorkoutAssigned(aState), aNow, qMax<qint64>(0, aDays) * 86400000LL, aValues));
        default: return QStringLiteral("0");
    }
}

struct TWalletWhere {
    QString Sql;
    QVariantList Values;
    bool ReadsEntity = false;  // a condition on the person's own columns
    void Add(const QString& aCondition, const QVariantList& aValues = {}) {
        Sql += QStringLiteral(" AND ") + aCondition;
        Values << aValues;
    }
    void AddOnEntity(const QString& aCondition, const QVariantList& aValues = {}) {
        Add(aCondition, aValues);
        ReadsEntity = true;
    }
};

// aPage: for a page's keys, which walk the members by code.
TWalletWhere WalletWhere(const TWalletSpec& aSpec, const TWalletQuery& q, bool aPage = false) {
    TWalletWhere w;
    const QString staff = QStringLiteral("m.") + WalletQuoted(aSpec.StaffColumn);
    if (q.StaffId == 0) w.Add(QStringLiteral("COALESCE(%1, 0) = 0").arg(staff));
    else if (q.StaffId != kAll) w.Add(staff + QStringLiteral(" = ?"), {q.StaffId});
    if (q.MemberId > 0) w.Add(QStringLiteral("m.\"Id\" = ?"), {q.MemberId});
    if (!q.Text.isEmpty()) {
        const QString& t = q.Text;
        if (q.Column == int(TSearchColumnForCustom::scfPhone))
            w.AddOnEntity(QStringLiteral("(vcontains(e.\"CellPhone\", ?) OR vcontains(e.\"Phone\", ?) OR vcontains(e.\"Phone2\", ?))"),
                          {t, t, t});
        else if (q.Column == int(TSearchColumnForCustom::scfEmail))
            w.AddOnEntity(QStringLiteral("vcontains(e.\"Email\", ?)"), {t});
        else
            w.AddOnEntity(QStringLiteral("(vcontains(e.\"Name\", ?) OR vcontains(cu.\"CustomCod\", ?))"), {t, t});
    }
    if (!q.Statuses.isEmpty()) {
        QStringList marks;
        QVariantList values;
        for (qint64 s : q.Statuses) {
            marks << QStringLiteral("?");
            values << s;
        }
        w.Add(QStringLiteral("m.\"MemberStatusId\" IN (%1)").arg(marks.join(QLatin1Char(','))), values);
    }
    if (q.ClubId > 0) w.AddOnEntity(QStringLiteral("e.\"ClubId\" = ?"), {q.ClubId});
    if (q.CompanyId > 0)
        w.AddOnEntity(QStringLiteral("(e.\"ClubId\" IS NULL OR e.\"ClubId\" IN (SELECT \"Id\" FROM \"Club\" WHERE \"CompanyId\" = ?))"),
                      {q.CompanyId});
    if (q.FirstState != kAll) {
        QVariantList v;
        w.Add(StateCondition(aSpec.First, q.FirstState, q.FirstDays, q.FirstBegin, q.FirstEnd, q.Now, aPage, v), v);
    }
    if (q.SecondState != kAll) {
        QVariantList v;
        w.Add(StateCondition(aSpec.Second, q.SecondState, q.SecondDays, q.SecondBegin, q.SecondEnd, q.Now, aPage, v), v);
    }
    if (aSpec.SessioX && q.SessioX != kAll) {
        const QString pt = QStringLiteral("EXISTS (SELECT 1 FROM \"SessioX\" x WHERE x.\"MemberId\" = m.\"Id\")");
        w.Add(q.SessioX > 0 ? pt : QStringLiteral("NOT ") + pt);
    }
    if (q.BirthdaysOnly) {
        const QDate today = TDateTime::FromMs(q.Now).Date();
        w.Add(QStringLiteral("strftime('%m-%d', m.\"Birthday\" / 1000.0 - 2209161600, 'unixepoch') = ?"),
              {today.toString(QStringLiteral("MM-dd"))});
    }
    QVariantList tagValues;
    if (const QString tags = TagFilterCondition(QStringLiteral("e.\"TagNames\""), q.TagNames, q.TagOperator, q.TagExclude, tagValues);
        !tags.isEmpty())
        w.AddOnEntity(tags, tagValues);
    return w;
}

// A count reads the person's row and the customer's (its code) only for
// the conditions on them: one row per member either way (the store writes
// a member with each table of its class).
qint64 WalletCount(TServerStore& aStore, const TWalletSpec& aSpec, const TWalletQuery& q) {
    const TWalletWhere w = WalletWhere(aSpec, q);
    const QString from = QStringLiteral(" FROM \"Member\" m") +
                         (w.ReadsEntity ? QStringLiteral(" JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\"") : QString()) +
                         (!q.Text.isEmpty() ? QStringLiteral(" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\"") : QString()) +
                         QStringLiteral(" WHERE 1");
    return FirstKey(aStore, QStringLiteral("SELECT COUNT(*)") + from + w.Sql, w.Values);
}

// The page's members, by code then id: the codes' index walked in order
// (every member has its customer row: the store writes and reads a member
// with each table of its class), stopping once the page is full. SQLite,
// left to choose, reads every member and sorts them; one member asked for
// is found by its key.
QList<qint64> WalletPageKeys(TServerStore& aStore, const TWalletSpec& aSpec, const TWalletQuery& q) {
    const TWalletWhere w = WalletWhere(aSpec, q, true);
    QVariantList values = w.Values;
    const qint64 size = q.PageSize > 0 ? q.PageSize : -1;
    values << size << (size > 0 ? qMax<qint64>(0, q.PageIndex) * size : 0);
    QList<qint64> keys;
    TServerStore::TQuery k(aStore,
                           (q.MemberId > 0 ? QStringLiteral("SELECT e.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                            "JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" WHERE 1")
                                           : QStringLiteral("SELECT e.\"Id\" FROM \"Custom\" cu CROSS JOIN \"Member\" m ON m.\"Id\" = cu.\"Id\" "
                                                            "CROSS JOIN \"Entity\" e ON e.\"Id\" = cu.\"Id\" WHERE 1")) +
                               w.Sql + QStringLiteral(" ORDER BY cu.\"CustomCod\", cu.\"Id\" LIMIT ? OFFSET ?"),
                           values);
    while (k.Next()) keys << k.Int(0);
    return keys;
}

QString KeyList(const QList<qint64>& aKeys) {
    QStringList texts;
    for (qint64 k : aKeys) texts << QString::number(k);
    return QStringLiteral("(") + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// What every row carries, whichever the wallet.
struct TWalletRow {
    qint64 Id = 0;
    QString Code, Name;
    qint64 Status = 0;
    qint64 First = 0, Second = 0, SessioX = 0;
    QString CellPhone, Phone, Phone2, TaxPayerNumber;
    qint64 StaffId = 0;
    QString StaffName;
    qint64 Gender = -1;
    qint64 Birthday = 0, Registered = 0, LastCheckIn = 0, PhotoId = 0, OtherAsst = 0;
    qint64 ClubId = 0;
    QString ClubName;
    bool Marketing = false;
    QString Email;
    bool NoFirst = false, NoSecond = false;
};

TWorkoutAssigned ItemState(bool aHasRecord, qint64 aEnd, qint64 aNow, qint64 aDays) {
    if (!aHasRecord) return TWorkoutAssigned::waWithoutWorkout;
    return ServerPlanStatus::StatusOf(aEnd, aNow, qMax<qint64>(0, aDays) * 86400000LL);
}

QList<TWalletRow> WalletRows(TServerStore& aStore, const TWalletSpec& aSpec, const TWalletQuery& q) {
    const QList<qint64> keys = WalletPageKeys(aStore, aSpec, q);
    QList<TWalletRow> rows;
    if (keys.isEmpty()) return rows;
    const QString sql =
        QStringLiteral("SELECT e.\"Id\", cu.\"CustomCod\", e.\"Name\", m.\"MemberStatusId\", %1, %2, "
                       "(SELECT COUNT(*) FROM %3 i WHERE i.\"MemberId\" = e.\"Id\"), (SELECT COUNT(*) FROM %4 i WHERE i.\"MemberId\" = e.\"Id\"), %5, "
                       "e.\"CellPhone\", e.\"Phone\", e.\"Phone2\", d.\"TaxPayerNumber\", m.%6, s.\"Name\", m.\"GenderId\", m.\"Birthday\", "
                       "e.\"EntityCreatedDate\", %12, m.\"PhotoId\", (SELECT MAX(o.%8) FROM %7 o WHERE o.\"MemberId\" = e.\"Id\"), "
                       "e.\"ClubId\", c.\"Name\", e.\"MarketingPromotionsAuth\", e.\"Email\", COALESCE(m.%9, 0), COALESCE(m.%10, 0) "
                       "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" "
                       "LEFT JOIN \"EntDoc\" d ON d.\"Id\" = m.\"Id\" LEFT JOIN \"Entity\" s ON s.\"Id\" = m.%6 "
                       "LEFT JOIN \"Club\" c ON c.\"Id\" = e.\"ClubId\" WHERE e.\"Id\" IN %11 ORDER BY cu.\"CustomCod\", e.\"Id\"")
            .arg(LatestEnd(aSpec.First), LatestEnd(aSpec.Second), WalletQuoted(aSpec.First.Table), WalletQuoted(aSpec.Second.Table),
                 aSpec.SessioX ? QStringLiteral("(SELECT COUNT(*) FROM \"SessioX\" x WHERE x.\"MemberId\" = e.\"Id\")") : QStringLiteral("0"),
                 WalletQuoted(aSpec.StaffColumn), WalletQuoted(aSpec.OtherTable), WalletQuoted(aSpec.OtherDate), WalletQuoted(aSpec.First.NoInterest),
                 WalletQuoted(aSpec.Second.NoInterest), KeyList(keys),
                 // The member's page reads the same last entry.
                 MemberFigures::LastEntrySql(QStringLiteral("e.\"Id\""), q.Now));
    TServerStore::TQuery r(aStore, sql);
    while (r.Next()) {
        TWalletRow w;
        w.Id = r.Int(0);
        w.Code = r.Value(1).toString();
        w.Name = r.Value(2).toString();
        w.Status = r.Int(3);
        w.First = qint64(ItemState(r.Int(6) > 0, r.Int(4), q.Now, q.FirstDays));
        w.Second = qint64(ItemState(r.Int(7) > 0, r.Int(5), q.Now, q.SecondDays));
        w.SessioX = r.Int(8);
        w.CellPhone = r.Value(9).toString();
        w.Phone = r.Value(10).toString();
        w.Phone2 = r.Value(11).toString();
        w.TaxPayerNumber = r.Value(12).toString();
        w.StaffId = r.Int(13);
        w.StaffName = r.Value(14).toString();
        w.Gender = r.IsNull(15) ? -1 : r.Int(15);
        w.Birthday = r.Int(16);
        w.Registered = r.Int(17);
        w.LastCheckIn = r.Int(18);
        w.PhotoId = r.Int(19);
        w.OtherAsst = r.Int(20);
        w.ClubId = r.Int(21);
        w.ClubName = r.Value(22).toString();
        w.Marketing = r.Int(23) != 0;
        w.Email = r.Value(24).toString();
        w.NoFirst = r.Int(25) != 0;
        w.NoSecond = r.Int(26) != 0;
        rows << w;
    }
    return rows;
}

QByteArray TrainerWalletPage(TCallContext& c) {
    const TWalletQuery q = WalletQueryOf(c, kTrainerWallet, true);
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const TWalletRow& w : WalletRows(c.Store, kTrainerWallet, q)) {
        auto* v = arena.Make<TTrainerMemberWalletView>();
        v->SetId(w.Id);
        v->SetCustomCod(w.Code);
        v->SetMemberName(w.Name);
        v->SetMemberStatusId(w.Status);
        v->SetWorkoutAssigned(w.First);
        v->SetAssessmentAssigned(w.Second);
        v->SetSessioXAssigned(w.SessioX);
        v->SetCellPhone(w.CellPhone);
        v->SetPhone(w.Phone);
        v->SetPhone2(w.Phone2);
        v->SetTaxPayerNumber(w.TaxPayerNumber);
        v->SetTrainerId(w.StaffId);
        v->SetTrainerName(w.StaffName);
        v->SetMemberGenderId(w.Gender);
        v->SetMemberBirthday(TDateTime::FromMs(w.Birthday));
        v->SetRegistrationDate(TDateTime::FromMs(w.Registered));
        v->SetLastCheckIn(TDateTime::FromMs(w.LastCheckIn));
        v->SetPhotoId(w.PhotoId);
        v->SetLastNutrioAsst(TDateTime::FromMs(w.OtherAsst));
        v->SetClubId(w.ClubId);
        v->SetClubName(w.ClubName);
        v->SetMarketingPromotionsAuth(w.Marketing);
        v->SetEmail(w.Email);
        v->SetNoWorkout(w.NoFirst);
        v->SetNoAssessment(w.NoSecond);
        out << v;
    }
    return JsonOfList(out);
}

QByteArray NutrioWalletPage(TCallContext& c) {
    const TWalletQuery q = WalletQueryOf(c, kNutrioWallet, true);
    TObjectArena arena;
    QList<TDBObject*> out;
    for (const TWalletRow& w : WalletRows(c.Store, kNutrioWallet, q)) {
        auto* v = arena.Make<TNutrioMemberWalletView>();
        v->SetId(w.Id);
        v->SetCustomCod(w.Code);
        v->SetMemberName(w.Name);
        v->SetMemberStatusId(w.Status);
        v->SetNutritionAssigned(w.First);
        v->SetAssessmentAssigned(w.Second);
        v->SetCellPhone(w.CellPhone);
        v->SetPhone(w.Phone);
        v->SetPhone2(w.Phone2);
        v->SetTaxPayerNumber(w.TaxPayerNumber);
        v->SetNutrioId(w.StaffId);
        v->SetNutrioName(w.StaffName);
        v->SetMemberGenderId(w.Gender);
        v->SetMemberBirthday(TDateTime::FromMs(w.Birthday));
        v->SetRegistrationDate(TDateTime::FromMs(w.Registered));
        v->SetLastCheckIn(TDateTime::FromMs(w.LastCheckIn));
        v->SetPhotoId(w.PhotoId);
        v->SetLastTrainerAsst(TDateTime::FromMs(w.OtherAsst));
        v->SetMarketingPromotionsAuth(w.Marketing);
        v->SetEmail(w.Email);
        v->SetNoNutritionPlan(w.NoFirst);
        v->SetNoAssessment(w.NoSecond);
        out << v;
    }
    return JsonOfList(out);
}

QByteArray TrainerWalletCount(TCallContext& c) {
    return QByteArray::number(WalletCount(c.Store, kTrainerWallet, WalletQueryOf(c, kTrainerWallet, false)));
}

QByteArray NutrioWalletCount(TCallContext& c) {
    return QByteArray::number(WalletCount(c.Store, kNutrioWallet, WalletQueryOf(c, kNutrioWallet, false)));
}

// Each distinct member of the list gets the professional: refused as a
// whole for an empty list, no or an unknown professional, a row that is no
// member, or a member of a club the caller may not work on.
QByteArray SetStaffOnMembers(TCallContext& c, const TWalletSpec& aSpec, const char* aTable = "Member") {
    const QList<qint64> members = ArgDistinctIds(c.Arg(0));
    if (members.isEmpty()) return Refused(QStringLiteral("Selecione pelo menos um cliente."));
    const qint64 staff = c.Arg(1).Int;
    if (staff <= 0) return Refused(QString::fromUtf8(aSpec.NoStaff));
    if (!c.Store.ClassOf(Meta(aSpec.StaffClass), staff)) return Refused(QString::fromUtf8(aSpec.Unknown));
    const QString keys = KeyList(members);
    qint64 found = 0;
    {
        TServerStore::TTrusted trusted(c.Store);  // whose members they are, as stored
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT e.\"Id\", COALESCE(e.\"ClubId\", 0) FROM \"Member\" m JOIN \"Entity\" e ON "
                                                       "e.\"Id\" = m.\"Id\" WHERE m.\"Id\" IN ") + keys);
        while (q.Next()) {
            ++found;
            const qint64 club = q.Int(1);
            if (c.ClubDenied(club))
                return Refused(QStringLiteral("Utilizador sem permissões (clube) para esta operação"));
        }
    }
    if (found != members.size()) return Refused(QStringLiteral("Um dos clientes escolhidos não existe."));
    c.Store.Run(QStringLiteral("UPDATE main.%1 SET %2 = ? WHERE \"Id\" IN ").arg(WalletQuoted(aTable), WalletQuoted(aSpec.StaffColumn)) + keys, {staff})
        .finish();
    QString staffName;
    {
        TServerStore::TQuery n(c.Store, QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {staff});
        if (n.Next()) staffName = n.Value(0).toString();
    }
    return ResponseRecord(true, TSysCRUDOperation::PUpdated, staff, QString::fromUtf8(aSpec.Done).arg(members.size()).arg(staffName));
}

// The members-by-status list hands members over with its own permission
// (912); the wallets with theirs.
constexpr quint16 kStaffOnMembersFromList = 912;
void RequireListOrWallet(TCallContext& c, quint16 aWallet) {
    try {
        RequireScreen(c, kStaffOnMembersFromList);
    } catch (const EServerReply&) {
        RequireScreen(c, aWallet);
    }
}

QByteArray SetTrainerOnMember(TCallContext& c) {
    RequireListOrWallet(c, 702);
    return SetStaffOnMembers(c, kTrainerWallet);
}
QByteArray SetNutrioOnMember(TCallContext& c) {
    RequireListOrWallet(c, 751);
    return SetStaffOnMembers(c, kNutrioWallet);
}

// A salesman is the customer record's: same rules, no wallet of its own.
const TWalletSpec kSaleManAssign{"SaleManId", "TSaleMan", {}, {}, false, nullptr, nullptr, "Não foi escolhido nenhum colaborador.",
                                 "O comercial não existe.", "%1 cliente(s) associado(s) ao comercial %2."};
QByteArray SetSaleManOnMember(TCallContext& c) { return SetStaffOnMembers(c, kSaleManAssign, "Custom"); }

}  // namespace

VANTOR_SERVER_METHODS(StaffWallets) {
    using A = TAccessRule;
    aMethods.Write("TSMTrainer.SaveUpdate", A::Screen(201), &TrainerSaveUpdate);
    aMethods.Write("TSMStaff.SaveUpdate", A::Screen(251), &StaffMemberSaveUpdate);
    aMethods.Write("TSMNutrio.SaveUpdate", A::Screen(301), &NutrioSaveUpdate);
    aMethods.Write("TSMSaleMan.SaveUpdate", A::Screen(351), &SaleManSaveUpdate);
    aMethods.Write("TSMManager.SaveUpdate", A::Screen(401), &ManagerSaveUpdate);
    aMethods.Read("TSMTrainerMemberWallet.GetTrainerMemberWallet", A::Screen(700), &TrainerWalletPage);
    aMethods.Read("TSMTrainerMemberWallet.GetCountTrainerMemberWallet", A::Screen(700), &TrainerWalletCount);
    aMethods.Write("TSMTrainerMemberWallet.SetTrainerOnMember", A::BackOffice(), &SetTrainerOnMember);
    aMethods.Read("TSMNutrioMemberWallet.GetNutrioMemberWallet", A::Screen(750), &NutrioWalletPage);
    aMethods.Read("TSMNutrioMemberWallet.GetCountNutrioMemberWallet", A::Screen(750), &NutrioWalletCount);
    aMethods.Write("TSMNutrioMemberWallet.SetNutrioOnMember", A::BackOffice(), &SetNutrioOnMember);
    aMethods.Write("TSMSaleManMemberWallet.SetSaleManOnMember", A::Screen(kStaffOnMembersFromList), &SetSaleManOnMember);
}
