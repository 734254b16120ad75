// The group-class and agenda clients against the local stand-in server,
// signed in as the demo manager: the tables a weekly schedule is built from
// and the agenda's tasks live a whole life, lookups and enabled lists find the
// right rows, and rows that do not exist read as none.

#include "DB.Client.Group1.h"
#include "DB.Client.Group4.h"
#include "DataClientStandIn.h"
#include "EnumHelper.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace {

using DCTest::FindId;
using DCTest::FindIf;
using DCTest::TRoundTripCase;
using DCTest::Written;

using DC4StandIn = DCTest::TStandInFixture;

// Saves rows through the real clients to a server that already holds demo data, then finds them
// again by list, text, key or count. Since other rows may be present, the checks mostly look for
// the ids just written or compare with counts taken beforehand. The round trips share one
// parameterised test, whose cases supply a fill function, a reader for the text and two texts.
// TextOf serves the readers of nullable descriptions, turning null into an empty QString.
QString TextOf(const TNullable<QString>& aValue) { return aValue.IsNull() ? QString() : aValue.Value(); }

// Leaves the class enabled; a caller that wants a disabled one must clear Enabled after this call,
// as the lookup test does.
void FillClassX(TClassX& e, const QString& aText) {
    e.SetDescription(aText);
    e.SetIntroduction(QStringLiteral("Aula de grupo de intensidade média."));
    e.SetIntensityId(2);
    e.SetEnabled(1);
}

// The dates are the same whatever the text. ClassesByDescriptionAndEnabled expects 1 September
// 2026 and 31 July 2027 back, so a change here has to be made there too.
void FillSeason(TSeason& e, const QString& aText) {
    e.SetDescription(aText);
    e.SetSeasonStart(TDateTime::FromDate(2026, 9, 1));
    e.SetSeasonEnd(TDateTime::FromDate(2027, 7, 31));
}

// A fixture of its own for the parameter: the TEST_F tests on DC4StandIn take none and run once,
// whereas this one runs once per case in the list below.
class DC4StandInRoundTrips : public DC4StandIn, public ::testing::WithParamInterface<TRoundTripCase> {};

TEST_P(DC4StandInRoundTrips, RowRoundTrip) { GetParam().Run(); }

// Client and entity types are fixed inside the lambdas, so cases for unrelated clients fit one
// list of TRoundTripCase, and a further client needs only another case here.
INSTANTIATE_TEST_SUITE_P(
    Clients, DC4StandInRoundTrips,
    ::testing::Values(
        TRoundTripCase{"Season",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientSeason, TSeason>(
                               FillSeason, [](const TSeason& e) { return e.Description(); }, QStringLiteral("Época 2026/27"),
                               QStringLiteral("Época de verão"));
                       }},
        TRoundTripCase{"Studio",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientStudio, TStudio>(
                               [](TStudio& e, const QString& t) { e.SetDescription(t); },
                               [](const TStudio& e) { return e.Description(); }, QStringLiteral("Estúdio 1"),
                               QStringLiteral("Sala de ciclismo"));
                       }},
        TRoundTripCase{"ClassDt",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientClassDt, TClassDt>(
                               [](TClassDt& e, const QString& t) {
                                   e.SetDescription(t);
                                   e.SetShortDesc(QStringLiteral("45m"));
                               },
                               [](const TClassDt& e) { return TextOf(e.Description()); }, QStringLiteral("Aula de 45 minutos"),
                               QStringLiteral("Aula de três quartos"));
                       }},
        TRoundTripCase{"ClosDay",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientClosDay, TClosDay>(
                               [](TClosDay& e, const QString& t) {
                                   e.SetDescription(t);
                                   e.SetStartClosed(TDateTime::FromDate(2026, 12, 25));
                                   e.SetEndClosed(TDateTime::FromDate(2026, 12, 26));
                                   e.SetEnabled(1);
                               },
                               [](const TClosDay& e) { return e.Description(); }, QStringLiteral("Natal"),
                               QStringLiteral("Dia de Natal"));
                       }},
        TRoundTripCase{"ClassX",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientClassX, TClassX>(
                               FillClassX, [](const TClassX& e) { return e.Description(); }, QStringLiteral("Aquavento"),
                               QStringLiteral("Aquavento suave"));
                       }},
        TRoundTripCase{"TaskX", [] {
                           DCTest::ExpectRoundTrip<TDBClientTaskX, TTaskX>(
                               [](TTaskX& e, const QString& t) {
                                   e.SetDescription(t);
                                   e.SetCreated(TDateTime::EncodeDateTime(2026, 3, 2, 9, 0, 0, 0));
                                   e.SetDeadline(TDateTime::EncodeDateTime(2026, 3, 9, 18, 0, 0, 0));
                               },
                               [](const TTaskX& e) { return TextOf(e.Description()); }, QStringLiteral("Ligar ao sócio"),
                               QStringLiteral("Ligar ao sócio outra vez"));
                       }}),
    DCTest::RoundTripName);

// Lookups by description and the enabled list of the class catalogue.
TEST_F(DC4StandIn, ClassesByDescriptionAndEnabled) {
    TDBClientClassX classes;
    qint64 yoga = 0, solar = 0;
    for (const QString& name : {QStringLiteral("Yoga"), QStringLiteral("Ritmo Solar")}) {
        TClassX c;
        FillClassX(c, name);
        // Has to follow FillClassX, which sets Enabled to 1; the other way round both classes
        // would be enabled and the check that the enabled list lacks this one would fail.
        if (name == QStringLiteral("Ritmo Solar")) c.SetEnabled(0);
        const auto r = classes.SaveUpdate(&c);
        ASSERT_TRUE(Written(r.get()));
        (name == QStringLiteral("Yoga") ? yoga : solar) = r->Id();
    }
    // Part of the name in another case is enough: yog finds Yoga. The count of 1 also relies on
    // the demo data having no other class that matches.
    const auto byText = classes.GetByDescription(QStringLiteral("yog"));
    ASSERT_NE(byText, nullptr);
    ASSERT_EQ(byText->Count(), 1);
    EXPECT_EQ(byText->At(0)->Id(), yoga);
    const auto enabled = classes.GetAllEnabled();
    ASSERT_NE(enabled, nullptr);
    EXPECT_NE(FindId(enabled.get(), yoga), nullptr);
    EXPECT_EQ(FindId(enabled.get(), solar), nullptr);
    // The disabled class is in the full list, so its absence above comes from the filter and not
    // from a lost save.
    const auto all = classes.GetAll();
    EXPECT_NE(FindId(all.get(), solar), nullptr);

    TDBClientSeason seasons;
    TSeason s;
    FillSeason(s, QStringLiteral("Época de inverno"));
    const auto r = seasons.SaveUpdate(&s);
    ASSERT_TRUE(Written(r.get()));
    const auto found = seasons.GetByDescription(QStringLiteral("INVERNO"));
    ASSERT_NE(found, nullptr);
    const TSeason* hit = FindId(found.get(), r->Id());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->SeasonStart(), TDateTime::FromDate(2026, 9, 1));
    EXPECT_EQ(hit->SeasonEnd(), TDateTime::FromDate(2027, 7, 31));
    // A text that matches nothing gives an empty list and not a null one, which is what allows the
    // direct call to IsEmpty.
    EXPECT_TRUE(seasons.GetByDescription(QStringLiteral("primavera"))->IsEmpty());
}

// The task list's paged search: tasks are found by the code of the member
// they are about, or by the member's key, and the count agrees with the rows.
TEST_F(DC4StandIn, TasksFoundByTheMemberTheyAreAbout) {
    TDBClientMember members;
    const auto all = members.GetAll(false);
    // Both pointers lead into the list held by all, which therefore has to stay in scope until
    // second is last used at the end of the test.
    TMember* first = FindIf(all.get(), [](const TMember& m) { return m.CustomCod() == QStringLiteral("S00001"); });
    TMember* second = FindIf(all.get(), [](const TMember& m) { return m.CustomCod() == QStringLiteral("S00002"); });
    ASSERT_TRUE(first && second) << "the seeded members S00001 and S00002 are missing";
    TDBClientTaskX tasks;
    const TDBList<TId> anyType;
    const TDBList<TSortBy> noSort;
    // The demo has tasks about these members too: the search finds them and these.
    const int firstBefore = tasks.GetCountAllByGenericFilterV2(QStringLiteral("s00001"), anyType, -1, 0, 0, 0, 0);
    // Both counts must be taken before the loop adds tasks, as the later checks expect exactly two
    // and one more. Here the text is empty and the member is chosen by key.
    const int secondBefore = tasks.GetCountAllByGenericFilterV2(QString(), anyType, -1, 0, qint32(second->Id()), 0, 0);
    QList<qint64> ids;
    // ids[0] and ids[1] become tasks of the first member and ids[2] one of the second. The uneven
    // split lets a mix-up of the members show in the counts.
    for (TMember* about : {first, first, second}) {
        TTaskX t;
        // The text carries the member's name and not the code, so a hit on s00001 is meant to come
        // through the linked member.
        t.SetDescription(QStringLiteral("Contactar %1").arg(about->Name()));
        t.SetCreated(TDateTime::EncodeDateTime(2026, 3, 2, 9, 0, 0, 0));
        t.SetDeadline(TDateTime::EncodeDateTime(2026, 3, 9, 18, 0, 0, 0));
        t.SetEntityIdRB(about);
        const auto r = tasks.SaveUpdate(&t);
        ASSERT_TRUE(Written(r.get()));
        ids << r->Id();
    }
    // s00001 in small letters must find S00001. The rows come as one page, so the equality with
    // the count holds only while the member's tasks fit on it.
    const auto byCode = tasks.GetAllByGenericFilterV2(QStringLiteral("s00001"), anyType, -1, 0, 0, 0, 0, 50, 0, noSort);
    ASSERT_NE(byCode, nullptr);
    ASSERT_EQ(byCode->Count(), firstBefore + 2);
    EXPECT_NE(FindId(byCode.get(), ids[0]), nullptr);
    EXPECT_NE(FindId(byCode.get(), ids[1]), nullptr);
    EXPECT_EQ(FindId(byCode.get(), ids[2]), nullptr) << "a task about another member";
    EXPECT_EQ(tasks.GetCountAllByGenericFilterV2(QStringLiteral("s00001"), anyType, -1, 0, 0, 0, 0), firstBefore + 2);

    // With an empty text the key alone selects, so the second member's task is found and those of
    // the first are not.
    const auto byKey = tasks.GetAllByGenericFilterV2(QString(), anyType, -1, 0, qint32(second->Id()), 0, 0, 50, 0, noSort);
    ASSERT_NE(byKey, nullptr);
    ASSERT_EQ(byKey->Count(), secondBefore + 1);
    EXPECT_NE(FindId(byKey.get(), ids[2]), nullptr);
    EXPECT_EQ(FindId(byKey.get(), ids[0]), nullptr) << "a task about another member";
    EXPECT_EQ(tasks.GetCountAllByGenericFilterV2(QString(), anyType, -1, 0, qint32(second->Id()), 0, 0), secondBefore + 1);
}

// 987654 has to remain an id that no row uses. Reading it gives null, while deleting it gives an
// answer that counts as refused, so the two are checked differently.
TEST_F(DC4StandIn, MissingRowsReadAsNone) {
    EXPECT_EQ(TDBClientSchClas().Get(987654), nullptr);
    EXPECT_EQ(TDBClientDaiCla().Get(987654, true), nullptr);
    EXPECT_EQ(TDBClientDaiClaP().Get(987654), nullptr);
    EXPECT_EQ(TDBClientTaskX().Get(987654, true), nullptr);
    TStudio ghost;
    ghost.SetId(987654);
    ghost.SetDescription(QStringLiteral("Fantasma"));
    // The owner of the answer is a temporary that lives to the end of the full expression, so
    // Refused can read the pointer here, but it must not be stored for later.
    EXPECT_TRUE(DCTest::Refused(TDBClientStudio().Delete(&ghost).get()));
}

}  // namespace
