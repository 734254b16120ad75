// The messaging, template, prospect and news-feed clients against the local
// stand-in server, signed in as the demo manager: every kind of message
// template lives a whole life (save, read, list, update, delete), prospects
// are saved and found by the prospect list's paged search, and rows that do
// not exist read as none.

#include "DB.Client.Group6.h"
#include "DataClientStandIn.h"
#include "EnumHelper.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

using DCTest::FindId;
using DCTest::TDemoRows;
using DCTest::TRoundTripCase;
using DCTest::Written;

using DC6StandIn = DCTest::TStandInFixture;

const TDBList<TSortBy> kNoSort;

// Sets what the message templates have in common. Any type with these two setters will do; TFeed
// and TProspec rows are filled without it. The cases call it first and then add their own fields.
template <typename T>
void FillTemplate(T& e) {
    e.SetEnabled(1);
    e.SetEditableByUser(1);
}

class DC6StandInRoundTrips : public DC6StandIn, public ::testing::WithParamInterface<TRoundTripCase> {};

// The client and row types are fixed inside the case's own function, which is why one body can
// serve them all.
TEST_P(DC6StandInRoundTrips, RowRoundTrip) { GetParam().Run(); }

// A new kind of row needs only another entry here. The two texts of an entry differ, so a read can
// tell which of them the row holds.
INSTANTIATE_TEST_SUITE_P(
    Clients, DC6StandInRoundTrips,
    ::testing::Values(
        // The e-mail body is a memo blob: its text must come back whole.
        TRoundTripCase{"TeEmail",
                       [] {
                           // The body is held as bytes, so the filler encodes to UTF-8 and the
                           // reader must decode the same way. The first text has accents, a dash
                           // and a line break, which would show a wrong encoding or a cut.
                           DCTest::ExpectRoundTrip<TDBClientTeEmail, TTeEmail>(
                               [](TTeEmail& e, const QString& t) {
                                   FillTemplate(e);
                                   e.SetTitle(QStringLiteral("Boas-vindas"));
                                   e.SetSubject(QStringLiteral("Bem-vindo ao clube"));
                                   e.SetBody(t.toUtf8());
                               },
                               [](const TTeEmail& e) { return QString::fromUtf8(e.Body()); },
                               QStringLiteral("<p>Olá [NOME],</p>\n<p>Obrigado por se inscrever – até já!</p>"),
                               QStringLiteral("<p>Caro sócio, a sua inscrição está concluída.</p>"));
                       }},
        TRoundTripCase{"TeSms",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientTeSms, TTeSms>(
                               [](TTeSms& e, const QString& t) {
                                   FillTemplate(e);
                                   e.SetTitle(QStringLiteral("Aniversário"));
                                   e.SetSmsMessage(t);
                               },
                               [](const TTeSms& e) { return e.SmsMessage(); }, QStringLiteral("Parabéns, [NOME]!"),
                               QStringLiteral("Feliz aniversário!"));
                       }},
        TRoundTripCase{"TePush",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientTePush, TTePush>(
                               [](TTePush& e, const QString& t) {
                                   FillTemplate(e);
                                   e.SetTitle(QStringLiteral("Aula cancelada"));
                                   e.SetPushMessage(t);
                               },
                               [](const TTePush& e) { return e.PushMessage(); }, QStringLiteral("A aula de hoje foi cancelada."),
                               QStringLiteral("A aula das 18h30 foi adiada."));
                       }},
        TRoundTripCase{"TeNotif",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientTeNotif, TTeNotif>(
                               [](TTeNotif& e, const QString& t) {
                                   FillTemplate(e);
                                   e.SetTitle(QStringLiteral("Quota"));
                                   e.SetNotifyMessage(t);
                                   e.SetNotifTpId(1);
                               },
                               [](const TTeNotif& e) { return e.NotifyMessage(); }, QStringLiteral("A sua quota vence amanhã."),
                               QStringLiteral("A sua quota está em atraso."));
                       }},
        TRoundTripCase{"TeTaskX",
                       [] {
                           // This template's text goes into the description, which can be null.
                           // The reader tests IsNull before Value and gives an empty text for
                           // null, so a lost description fails the comparison.
                           DCTest::ExpectRoundTrip<TDBClientTeTaskX, TTeTaskX>(
                               [](TTeTaskX& e, const QString& t) {
                                   FillTemplate(e);
                                   e.SetDescription(t);
                                   e.SetDeadLineTime(48);
                               },
                               [](const TTeTaskX& e) { return e.Description().IsNull() ? QString() : e.Description().Value(); },
                               QStringLiteral("Contactar sócio ausente há 15 dias"), QStringLiteral("Marcar avaliação física"));
                       }},
        TRoundTripCase{"Feed",
                       [] {
                           DCTest::ExpectRoundTrip<TDBClientFeed, TFeed>(
                               [](TFeed& e, const QString& t) {
                                   e.SetTitle(t);
                                   e.SetDescription(QStringLiteral("O clube reabre com horário alargado."));
                                   e.SetAuthor(QStringLiteral("Direção"));
                                   // A fixed date keeps the row the same on every run.
                                   e.SetPubDate(TDateTime::EncodeDateTime(2026, 3, 2, 8, 0, 0, 0));
                               },
                               [](const TFeed& e) { return e.Title(); }, QStringLiteral("Novo horário"),
                               QStringLiteral("Horário de verão"));
                       }},
        TRoundTripCase{"Prospec", [] {
                           // The filler below captures rows by reference, so it has to live until
                           // ExpectRoundTrip returns.
                           TDemoRows rows;
                           DCTest::ExpectRoundTrip<TDBClientProspec, TProspec>(
                               [&rows](TProspec& e, const QString& t) {
                                   DCTest::FillParty(e, rows, t, TEntityType::etProspec);
                                   e.SetCountryId(rows.Country());
                               },
                               [](const TProspec& e) { return e.Name(); }, QStringLiteral("Joana Interessada"),
                               QStringLiteral("Joana Inscrita"));
                       }}),
    DCTest::RoundTripName);

// The prospect list's paged search: a part of the name or the e-mail column
// finds the prospect saved, the count agrees with the rows, and pages of one
// walk through every prospect once.
TEST_F(DC6StandIn, ProspectsFoundByThePagedSearch) {
    TDemoRows rows;
    // The prospects are filled from the demo rows; without a club the test stops here and saves
    // nothing.
    ASSERT_NE(rows.Club(), nullptr);
    TDBClientProspec prospects;
    QList<qint64> ids;
    const QString names[] = {QStringLiteral("Tomás Curioso"), QStringLiteral("Teresa Curiosa"), QStringLiteral("Vasco Indeciso")};
    for (const QString& name : names) {
        // A fresh object for each name, so that no id or field of the prospect saved before is
        // carried over.
        TProspec p;
        DCTest::FillParty(p, rows, name, TEntityType::etProspec);
        p.SetEmail(name.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral("@exemplo.pt"));
        const auto r = prospects.SaveUpdate(&p);
        ASSERT_TRUE(Written(r.get()));
        // Ids are kept in the order of names: 0 and 1 are the two curious ones, 2 is Vasco.
        ids << r->Id();
    }
    // page and count must pass the same filter values, or their results could not be compared.
    // Only the sort, the page size and the page index are extra here.
    auto page = [&](const QString& aText, int aColumn, int aSize, int aIndex) {
        return prospects.GetAllByGenericFilter(aText, aColumn, 0, 0, 0, -1, -1, 0, 0, true, aSize, aIndex, kNoSort,
                                               int(TProspectDate::pdNone), TDateTime(), TDateTime());
    };
    auto count = [&](const QString& aText, int aColumn) {
        return prospects.GetCountAllByGenericFilter(aText, aColumn, 0, 0, 0, -1, -1, 0, 0, true, int(TProspectDate::pdNone),
                                                    TDateTime(), TDateTime());
    };

    // The lower-case part fits both "Curioso" and "Curiosa", so the search has to ignore case.
    // Exactly two hits also means that no demo prospect may have such a name.
    const auto curious = page(QStringLiteral("curios"), int(TSearchColumnForProspec::scfpName), 50, 0);
    ASSERT_NE(curious, nullptr);
    ASSERT_EQ(curious->Count(), 2);
    EXPECT_NE(FindId(curious.get(), ids[0]), nullptr);
    EXPECT_NE(FindId(curious.get(), ids[1]), nullptr);
    EXPECT_EQ(count(QStringLiteral("curios"), int(TSearchColumnForProspec::scfpName)), 2);

    const auto byMail = page(QStringLiteral("vasco@"), int(TSearchColumnForProspec::scfpEmail), 50, 0);
    ASSERT_NE(byMail, nullptr);
    ASSERT_EQ(byMail->Count(), 1);
    EXPECT_EQ(byMail->At(0)->Id(), ids[2]);
    // The name column does not hold the e-mail.
    EXPECT_EQ(count(QStringLiteral("vasco@"), int(TSearchColumnForProspec::scfpName)), 0);

    // An empty text with column -1 sets no search term. Demo prospects may be counted as well,
    // hence at least three and not exactly three.
    const qint32 total = count(QString(), -1);
    EXPECT_GE(total, 3);
    QSet<qint64> seen;
    // Page indexes start at 0 and the loop runs one step past the last row. With a total of 3,
    // pages 0, 1 and 2 hold one row each and page 3 must be empty.
    for (int index = 0; index <= total; ++index) {
        const auto one = page(QString(), -1, 1, index);
        ASSERT_NE(one, nullptr);
        if (index == total) {
            EXPECT_TRUE(one->IsEmpty()) << "a page past the last one holds rows";
            break;
        }
        ASSERT_EQ(one->Count(), 1) << "page " << index;
        // No sort is asked for, so the server itself has to keep a steady order between calls;
        // otherwise a prospect could turn up on two pages and another on none.
        EXPECT_FALSE(seen.contains(one->At(0)->Id()));
        seen.insert(one->At(0)->Id());
    }
    EXPECT_EQ(seen.size(), total);
}

TEST_F(DC6StandIn, MissingRowsReadAsNone) {
    // The id must not exist in the demo data. Each client is a temporary that lives to the end of
    // its statement, long enough for a comparison with null.
    EXPECT_EQ(TDBClientProspec().Get(987654, true), nullptr);
    EXPECT_EQ(TDBClientEmail().Get(987654, true), nullptr);
    EXPECT_EQ(TDBClientSMS().Get(987654, true), nullptr);
    EXPECT_EQ(TDBClientTeSms().Get(987654), nullptr);
    // The row is filled like a real template and given an id that does not exist. Deleting it must
    // be reported as refused, not pass as a success that changed nothing.
    TTePush ghost;
    FillTemplate(ghost);
    ghost.SetId(987654);
    EXPECT_TRUE(DCTest::Refused(TDBClientTePush().Delete(&ghost).get()));
}

}  // namespace
