// The access list's rules headless: the reasons of a refused passage, the
// client's narrowing by name or code and by distinct days, the sort table
// with missing values either side, and the period check.

#include "AccReqDecor.h"
#include "DB.Schema.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"

#include <QAbstractItemModelTester>
#include <QCollator>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

using TAccVM = TViewModelAccReqAccessesDetailsDashboard;

// Builds unsaved records in one arena, so the raw pointers it hands out are good only while this
// object lives. The tests declare it before the view model, which C++ then destroys first.
class AccReqRows {
public:
    // The entry time doubles as the record version. Without a person the passage has no entity
    // link, which the cases on missing values rely on.
    TAccReq* Passage(qint64 aId, const TDateTime& aIn, TEntity* aPerson = nullptr) {
        auto* r = FArena.Make<TAccReq>();
        r->SetId(aId);
        r->SetCheckIn(aIn);
        r->SetRecVersion(aIn);
        r->SetEntityId(aPerson);
        return r;
    }
    TMember* Member(qint64 aId, const QString& aName, const QString& aCode = QString()) {
        auto* m = FArena.Make<TMember>();
        m->SetId(aId);
        m->SetName(aName);
        m->SetCustomCod(aCode);
        return m;
    }
    // Makes a plain TEntity, not a TMember, so a dynamic_cast to TMember gives null and the name
    // sort treats the row as one without a member.
    TEntity* Staff(qint64 aId, const QString& aName) {
        auto* e = FArena.Make<TEntity>();
        e->SetId(aId);
        e->SetName(aName);
        e->SetEntityTypeId(5);
        return e;
    }
    TClub* Club(const QString& aName) {
        auto* c = FArena.Make<TClub>();
        // Club ids count up from 1 by themselves, while the other builders take theirs from the
        // caller.
        c->SetId(++FNext);
        c->SetName(aName);
        return c;
    }

private:
    TObjectArena FArena;
    qint64 FNext = 0;
};

// Days are days of March 2026: At(2, 10) is 2 March 2026 at 10:00.
TDateTime At(int aDay, int aHour, int aMinute = 0) { return TDateTime::FromDate(2026, 3, aDay).AddHours(aHour).AddMinutes(aMinute); }

QList<qint64> Ids(const QList<TAccReq*>& aRows) {
    QList<qint64> out;
    for (const TAccReq* r : aRows) out << r->Id();
    return out;
}

// Reads the rows in the order the view model shows them, so a comparison with a list of ids checks
// the order as well as the content.
QList<qint64> Ids(const TAccVM& aVM) {
    QList<qint64> out;
    for (int i = 0; i < aVM.RowCount(); ++i) out << aVM.Row(i)->Id();
    return out;
}

}  // namespace

TEST(AccReqRules, ReasonsReadInTheirOrderEachFollowedByTheSeparator) {
    using TSet = void (TAccReq::*)(const TNullable<qint32>&);
    // Pointers to the setters let one loop drive each reason. The order of the rows is itself
    // under test, because the loop joins the texts in this order to form the expected string.
    const std::vector<std::pair<TSet, const char*>> reasons = {
        {&TAccReq::SetInvalidCard, "Cartão inválido"},
        {&TAccReq::SetInvalidDevice, "Dispositivo inválido"},
        {&TAccReq::SetInvalidContract, "Contrato inválido"},
        {&TAccReq::SetUnpaidCheckIn, "Falta de pagamento"},
        {&TAccReq::SetEntryExceededCheckIn, "Nº de entradas excedido"},
        {&TAccReq::SetInvalidScheduleCheckIn, "Fora do horário de entrada"},
        {&TAccReq::SetInvalidScheduleCheckOut, "Fora do horário de saída"},
        {&TAccReq::SetZoneDeniedCheckIn, "Acesso a zona negado"},
        {&TAccReq::SetWarning, "Aviso na entrada"},
        {&TAccReq::SetWarningOut, "Aviso na saída"},
        {&TAccReq::SetNoValidAccess, "Não tem uma entrada válida"},
        {&TAccReq::SetPassBackTimer, "Tempo entre leituras"},
        {&TAccReq::SetFingerPrintFailed, "Validação da impressão digital"},
        {&TAccReq::SetCapacityExceeded, "Lotação do Clube Excedida"},
        {&TAccReq::SetReverseAccess, "Leitor Errado"},
    };
    // Collects one more reason on each turn and is compared once, after the loop. It is given 2
    // where the single cases are given 1, so a count above one has to read the same as one.
    TAccReq every;
    QString all;
    for (const auto& [set, text] : reasons) {
        (every.*set)(2);
        all += QString::fromUtf8(text) + QStringLiteral("; ");
        TAccReq one;
        (one.*set)(1);
        EXPECT_EQ(TAccVM::GetErrorDescription(one), QString::fromUtf8(text) + QStringLiteral("; "));
        // Zero, a negative value or none adds nothing.
        for (const TNullable<qint32>& none : {TNullable<qint32>(0), TNullable<qint32>(-1), TNullable<qint32>()}) {
            TAccReq quiet;
            (quiet.*set)(none);
            EXPECT_EQ(TAccVM::GetErrorDescription(quiet), QString()) << text;
        }
    }
    // These two fields are set as well, yet the expected text does not grow: they are no reasons
    // for a refusal.
    every.SetCheckFingerPrint(1);
    every.SetClubCapacity(1);
    EXPECT_EQ(TAccVM::GetErrorDescription(every), all);
    TAccReq two;
    // Two reasons that are not neighbours in the table: the unset ones between them leave no gap,
    // and the separator after the last one stays.
    two.SetInvalidCard(1);
    two.SetUnpaidCheckIn(1);
    EXPECT_EQ(TAccVM::GetErrorDescription(two), QStringLiteral("Cartão inválido; Falta de pagamento; "));
}

// Ana's passages 1, 2 and 3 share 2 March, so only 1 is kept, and 4 is her first on 3 March.
// Passages 5 and 6 also share a day but have no person, so neither counts as a repeat of the
// other.
TEST(AccReqRules, DistinctDaysKeepAPersonsFirstPassageOfEachDay) {
    AccReqRows f;
    TMember* ana = f.Member(1, QStringLiteral("Ana"));
    const QList<TAccReq*> answer = {f.Passage(1, At(2, 8), ana), f.Passage(2, At(2, 12), ana), f.Passage(3, At(2, 19), ana),
                                    f.Passage(4, At(3, 9), ana), f.Passage(5, At(2, 10)), f.Passage(6, At(2, 11))};
    EXPECT_EQ(Ids(TAccVM::FillAccReqList(answer, QString(), true)), QList<qint64>({1, 4, 5, 6}));
    EXPECT_EQ(Ids(TAccVM::FillAccReqList(answer, QString(), false)), QList<qint64>({1, 2, 3, 4, 5, 6}));
}

TEST(AccReqRules, TheTextFilterMatchesNormalisedNamesAndMemberCodes) {
    AccReqRows f;
    const QList<TAccReq*> answer = {
        f.Passage(1, At(2, 8), f.Member(1, QStringLiteral("Jose Lopes"), QStringLiteral("S001"))),
        f.Passage(2, At(2, 9), f.Member(2, QStringLiteral("JOSE Mendes"))),
        f.Passage(3, At(2, 9), f.Member(3, QStringLiteral("josé Nunes"))),
        f.Passage(4, At(2, 9), f.Member(4, QStringLiteral("JOSÉ Pires"))),
        f.Passage(5, At(2, 10), f.Member(5, QStringLiteral("Ana Maria Silva"), QStringLiteral("V0042"))),
        f.Passage(6, At(2, 10), f.Member(6, QStringLiteral("Silva, Ana"))),
        f.Passage(7, At(2, 11), f.Staff(7, QStringLiteral("Carlos Ana Silva"))),
        f.Passage(8, At(2, 12)),
    };
    // "ana%silva" finds "Ana Maria Silva" and "Carlos Ana Silva" but not "Silva, Ana", where the
    // parts come in the other order. "jose " finds "Jose Lopes" through the blank between the
    // names, while "jose lopes " finds nothing because that name ends without one. Passage 8 has
    // no person and is listed only when the filter is empty.
    struct TCase {
        const char* Filter;
        QList<qint64> Listed;
    } cases[] = {
        {"José", {1, 2, 3, 4}},        // accents go before case: every form of the name
        {" jose", {1, 2, 3, 4}},       // a leading blank is ignored
        {"jose ", {1, 2, 3, 4}},       // a trailing one stays part of it
        {"jose lopes ", {}},
        {"ana%silva", {5, 7}},         // parts met in order, in the name or the code
        {"v0042", {5}},                // a member's code
        {"s0%1", {1}},
        {"carlos", {7}},               // anyone else by the name alone
        {"", {1, 2, 3, 4, 5, 6, 7, 8}},  // no text: every passage, without a person too
    };
    for (const TCase& c : cases) EXPECT_EQ(Ids(TAccVM::FillAccReqList(answer, QString::fromUtf8(c.Filter), false)), c.Listed) << c.Filter;
}

TEST(AccReqRules, SortKeysPutMissingValuesLastAndASecondClickReverses) {
    AccReqRows f;
    TAccVM vm;
    // A list of passages opens newest first.
    EXPECT_EQ(vm.SortField(), QStringLiteral("CheckIn"));
    EXPECT_TRUE(vm.SortDescending());
    // Stays attached for the whole test, so a model signal or index that breaks Qt's rules during
    // any of the sorts below ends the run.
    QAbstractItemModelTester tester(vm.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TClub* faro = f.Club(QStringLiteral("Faro"));
    TClub* evora = f.Club(QStringLiteral("Évora"));
    TClub* estoril = f.Club(QStringLiteral("estoril"));
    // Entry times are 10, 9, 8 and 11 o'clock for ids 1 to 4, which makes 3, 2, 1, 4 the order
    // wherever entry time decides.
    TAccReq* a = f.Passage(1, At(2, 10), f.Member(1, QStringLiteral("Bruno")));
    TAccReq* b = f.Passage(2, At(2, 9), f.Staff(2, QStringLiteral("Alice")));
    TAccReq* c = f.Passage(3, At(2, 8), f.Member(3, QStringLiteral("Carla")));
    TAccReq* d = f.Passage(4, At(2, 11));
    // Only passages 1 and 3 get an exit, at 12 and 11 o'clock. Ascending by exit therefore gives
    // 3, 1 and then the two without one by entry, 2 at 9 and 4 at 11.
    a->SetCheckOut(At(2, 12));
    c->SetCheckOut(At(2, 11));
    // Passage 3 is left without a club so that one row has no key in the club sort.
    a->SetClubId(faro);
    b->SetClubId(evora);
    d->SetClubId(estoril);
    struct TCase {
        const char* Field;
        QList<qint64> Ascending;
    } cases[] = {
        {"CheckIn", {3, 2, 1, 4}},
        {"CheckOutDesc", {3, 1, 2, 4}},   // by exit, then those without one by entry
        {"EntityIdName", {1, 3, 2, 4}},   // members by name; anyone else after, by entry
        {"ClubIdName", {4, 2, 1, 3}},     // a collator: estoril, Évora, Faro; no club last
        {"ErrorDescription", {3, 2, 1, 4}},  // no key of its own: entry time
    };
    // The rows go in again in the same order for each column, so a result cannot owe anything to
    // the order the previous case left behind.
    for (const TCase& k : cases) {
        vm.Rows()->SetRows({a, b, c, d});
        // A new column starts ascending; the column sorted now, descending, turns to it.
        if (vm.SortField() == QLatin1String(k.Field) && !vm.SortDescending()) vm.SortByColumn(QString::fromLatin1(k.Field));
        ASSERT_TRUE(vm.SortByColumn(QString::fromLatin1(k.Field))) << k.Field;
        EXPECT_FALSE(vm.SortDescending()) << k.Field;
        EXPECT_EQ(Ids(vm), k.Ascending) << k.Field;
        ASSERT_TRUE(vm.SortByColumn(QString::fromLatin1(k.Field)));
        EXPECT_TRUE(vm.SortDescending());
        // The second click must mirror the whole list, so the rows with missing values, last when
        // ascending, now come first.
        QList<qint64> reversed(k.Ascending.rbegin(), k.Ascending.rend());
        EXPECT_EQ(Ids(vm), reversed) << k.Field;
        // Moves the sort off the tested column, so the next case's first click falls on a new
        // column and starts ascending.
        vm.SortByColumn(QStringLiteral("CardNumber"));  // another column in between
    }
    // Empties the model while the arena's passages still exist.
    vm.Rows()->SetRows({});
    // The tick column does not sort.
    EXPECT_FALSE(vm.SortByColumn(QStringLiteral("IsSelected")));
}

// The name sort ranks each distinct name once: its order must be the
// collator's, row by row, on names that differ only by accents, case,
// spaces or numbers, repeated names (entry time decides) and passages
// without a member (last).
TEST(AccReqRules, TheNameSortIsTheCollatorsOrderOnPortugueseNames) {
    AccReqRows f;
    TAccVM vm;
    // Neighbours in this list differ by one trait at a time, such as an accent, a capital, a
    // double space, a hyphen or a number, where a plain comparison of characters would part from
    // the collator.
    const char* const names[] = {"José Silva", "Jose Silva", "josé silva", "JOSÉ SILVA", "José  Silva", "Joséfina", "João", "Joao",
                                 "joão", "Jõao", "Ângela Sá", "Angela Sa", "angela sá", "Ana", "ana", "Ána", "Ãna", "Zé", "ze",
                                 "Çarla", "Carla", "carla", "Sala 2", "Sala 10", "sala 1", "Inês Gonçalves", "Ines Goncalves",
                                 "Maria-João", "Maria João", "D'Almeida", "Dalmeida", "Élio", "élio", "Elio", "Óscar", "oscar"};
    QList<TAccReq*> rows;
    qint64 id = 0;
    // Three rounds give each name three passages whose entry times must order them. "José Silva"
    // has ids 1, 38 and 75, entering 37, 406 and 275 minutes after 8:00, so the order is 1, 75,
    // 38.
    for (int round = 0; round < 3; ++round) {
        for (const char* n : names) {
            ++id;
            // Entry times that run against the ids, so ties show which key broke them.
            rows << f.Passage(id, At(2, 8).AddMinutes(int((id * 37) % 500)), f.Member(id, QString::fromUtf8(n)));
        }
        ++id;
        // The one row per round without a member takes turns: ids 37 and 111 are staff, id 74 has
        // no person at all. The name "Alice" must not pull the staff rows up among the members.
        rows << f.Passage(id, At(2, 8).AddMinutes(int((id * 37) % 500)), id % 2 ? f.Staff(id, QStringLiteral("Alice")) : nullptr);
    }
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Portugal));
    // Numbers inside names compare by value, so "Sala 2" comes before "Sala 10".
    collator.setNumericMode(true);
    QList<TAccReq*> expected = rows;
    // An optional keeps "no member" apart from a member whose name is empty, which still sorts as
    // a member.
    const auto nameOf = [](const TAccReq* r) -> std::optional<QString> {
        const auto* m = dynamic_cast<const TMember*>(r->EntityId());
        return m ? std::optional<QString>(m->Name()) : std::nullopt;
    };
    // The reference order: names by the collator, members before anyone else, then entry time,
    // then id. Two rows without a member skip both name branches and go straight to entry time.
    // The id makes the order total, so the descending list can be checked as an exact mirror.
    std::stable_sort(expected.begin(), expected.end(), [&](const TAccReq* a, const TAccReq* b) {
        const auto ka = nameOf(a), kb = nameOf(b);
        if (ka && kb) {
            if (const int c = collator.compare(*ka, *kb); c != 0) return c < 0;
        } else if (ka.has_value() != kb.has_value()) {
            return ka.has_value();
        }
        if (a->CheckIn() != b->CheckIn()) return a->CheckIn() < b->CheckIn();
        return a->Id() < b->Id();
    });
    QList<TDBObject*> shown;
    for (TAccReq* r : rows) shown << r;
    vm.Rows()->SetRows(shown);
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("EntityIdName")));
    ASSERT_FALSE(vm.SortDescending());
    EXPECT_EQ(Ids(vm), Ids(expected));
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("EntityIdName")));
    const QList<qint64> descending = Ids(vm);
    EXPECT_EQ(QList<qint64>(descending.rbegin(), descending.rend()), Ids(expected));
    vm.Rows()->SetRows({});
}

TEST(AccReqRules, APeriodEndingBeforeItStartsLoadsNothing) {
    EXPECT_EQ(TAccVM::PeriodRefusal(At(5, 10), At(4, 10)), QStringLiteral("A data inicial é superior à data final"));
    // Equal ends are a valid period; only a start later than the end is refused.
    EXPECT_EQ(TAccVM::PeriodRefusal(At(5, 10), At(5, 10)), QString());
    EXPECT_EQ(TAccVM::PeriodRefusal(At(1, 0), At(31, 23)), QString());
}

TEST(AccReqRules, TheWrapperReadsEmptyWhereALinkIsMissing) {
    AccReqRows f;
    TAccReq* bare = f.Passage(1, At(2, 8));
    // One wrapper serves the whole test. The setters below change the passage behind it, so its
    // methods have to read the record at each call and not keep values from construction.
    TAccReqDecor d(bare, nullptr);
    EXPECT_EQ(d.EntityIdName(), QString());
    EXPECT_EQ(d.CustomCodValue(), QString());
    EXPECT_EQ(d.BirthdayCalc(At(2, 8)), QString());
    EXPECT_EQ(d.GenderIdCalc(), QString());
    EXPECT_EQ(d.ProdGtDescriptionCalc(), QString());
    // Missing counts read as zeros, and a missing sponsor flag reads "Não" while a missing block
    // flag reads empty: the two flags treat "not set" differently.
    EXPECT_EQ(d.DoneAndAllowedCalc(), QStringLiteral("0/0"));
    EXPECT_EQ(d.SponsorCalc(), QStringLiteral("Não"));
    EXPECT_EQ(d.BlockCheckIn(), QString());
    bare->SetBlockCheckIn(1);
    bare->SetSponsor(1);
    bare->SetDoneAccess(3);
    bare->SetAllowedAccess(8);
    EXPECT_EQ(d.BlockCheckIn(), QStringLiteral("Sim"));
    EXPECT_EQ(d.SponsorCalc(), QStringLiteral("Sim"));
    EXPECT_EQ(d.DoneAndAllowedCalc(), QStringLiteral("3/8"));
    TMember* m = f.Member(9, QStringLiteral("Rita"), QStringLiteral("S009"));
    m->SetBirthday(TDateTime::FromDate(2000, 3, 3));
    bare->SetEntityId(m);
    // Born on 3 March 2000: on 2 March 2026 the birthday has not come yet, so the age is 25, and a
    // day later it is 26.
    EXPECT_EQ(d.BirthdayCalc(At(2, 8)), QStringLiteral("25"));
    EXPECT_EQ(d.BirthdayCalc(At(3, 8)), QStringLiteral("26"));
    EXPECT_EQ(d.CustomCodValue(), QStringLiteral("S009"));
    // The member exists but has no trainer, so the second link in the chain is the missing one
    // here.
    EXPECT_EQ(d.EntityIdTrainerIdName(), QString());
}
