// The member and customer clients against the local stand-in server, signed
// in as the demo manager: a member (a subclass stored over several joined
// tables) is saved, read with its links and owned address, found by the
// paged search and updated; companies and attachments live a whole life;
// rows that do not exist read as none.

#include "DB.Client.Group1.h"
#include "DataClientStandIn.h"
#include "EnumHelper.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

using DCTest::FindId;
using DCTest::TDemoRows;
using DCTest::Written;

using DC1StandIn = DCTest::TStandInFixture;

const TDBList<TSortBy> kNoSort;

// A new member with the fields the registry screen fills.
std::unique_ptr<TMember> NewMember(const TDemoRows& aRows, const QString& aName, const QString& aCode, TObjectArena& aArena) {
    auto m = std::make_unique<TMember>();
    DCTest::FillParty(*m, aRows, aName, TEntityType::etMember);
    m->SetCustomCod(aCode);
    m->SetEmail(QStringLiteral("%1@exemplo.pt").arg(aCode.toLower()));
    m->SetCellPhone(QStringLiteral("912345678"));
    m->SetBirthday(TDateTime::FromDate(1990, 5, 17));
    auto* address = aArena.Make<TAddress>();
    address->SetAddressDetail(QStringLiteral("Rua da Misericórdia, 12"));
    address->SetCity(QStringLiteral("Évora"));
    address->SetPostalCode(QStringLiteral("7000-505"));
    address->SetCountryId(aRows.Country());
    m->SetAddressIdBi(address);
    return m;
}

TEST_F(DC1StandIn, MemberSavedReadSearchedAndUpdated) {
    TDemoRows rows;
    ASSERT_NE(rows.Club(), nullptr);
    TObjectArena arena;
    const auto member = NewMember(rows, QStringLiteral("Leonor Valadares"), QStringLiteral("T00001"), arena);
    TDBClientMember members;
    const auto saved = members.SaveUpdate(member.get(), false);
    ASSERT_TRUE(Written(saved.get()));
    const qint64 id = saved->Id();

    TMember* got = members.Get(qint32(id), true);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Id(), id);
    EXPECT_EQ(got->Name(), QStringLiteral("Leonor Valadares"));
    EXPECT_EQ(got->CustomCod(), QStringLiteral("T00001"));
    EXPECT_EQ(got->Email(), QStringLiteral("t00001@exemplo.pt"));
    EXPECT_EQ(got->EntityTypeId(), int(TEntityType::etMember));
    ASSERT_NE(got->ClubId(), nullptr);
    EXPECT_EQ(got->ClubId()->Name(), QStringLiteral("Clube Centro"));
    ASSERT_NE(got->PayTermId(), nullptr);
    EXPECT_EQ(got->PayTermId()->Description(), QStringLiteral("Pronto pagamento"));
    ASSERT_NE(got->AddressIdBi(), nullptr);
    EXPECT_EQ(got->AddressIdBi()->City(), QStringLiteral("Évora"));

    const auto all = members.GetAll(false);
    EXPECT_NE(FindId(all.get(), id), nullptr);

    // The list screen's search: a part of the name, any case.
    const auto page = members.GetAllByGenericFilter(QStringLiteral("VALADARES"), -1, 0, false, 50, 0, kNoSort);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Count(), 1);
    EXPECT_EQ(page->At(0)->Id(), id);
    EXPECT_EQ(page->At(0)->CustomCod(), QStringLiteral("T00001"));
    EXPECT_EQ(members.GetCountAllByGenericFilter(QStringLiteral("VALADARES"), -1, 0, false), 1);

    // An update keeps the key and the owned address.
    got->SetName(QStringLiteral("Leonor Valadares Costa"));
    const auto updated = members.SaveUpdate(got, false);
    ASSERT_TRUE(Written(updated.get()));
    EXPECT_EQ(updated->Id(), id);
    TDBClientMember other;
    const TMember* again = other.Get(qint32(id), true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), QStringLiteral("Leonor Valadares Costa"));
    ASSERT_NE(again->AddressIdBi(), nullptr);
    EXPECT_EQ(again->AddressIdBi()->City(), QStringLiteral("Évora"));
}

// The paged search walks every member once, in the order asked for, and its
// count is the number of rows the pages hold; a disabled member is left out
// unless asked for; a search column narrows the text to that column.
TEST_F(DC1StandIn, MemberPagesCountsAndFilters) {
    TDBClientMember members;
    const qint32 total = members.GetCountAllByGenericFilter(QString(), -1, 0, true);
    ASSERT_GE(total, 3);

    TDBList<TSortBy> byNameDesc;
    TSortBy sort;
    sort.SetSortTypeFor(int(TSortTypeForEntity::stfeName));
    sort.SetSortTypeDirection(1);
    byNameDesc.Add(&sort);
    QSet<qint64> seen;
    QStringList names;
    for (int index = 0; index * 2 < total + 2; ++index) {
        const auto page = members.GetAllByGenericFilter(QString(), -1, 0, true, 2, index, byNameDesc);
        ASSERT_NE(page, nullptr);
        EXPECT_LE(page->Count(), 2);
        for (const TMemberView* v : *page) {
            EXPECT_FALSE(seen.contains(v->Id())) << "member " << v->Id() << " on two pages";
            seen.insert(v->Id());
            names << v->Name();
        }
    }
    EXPECT_EQ(seen.size(), total);
    for (int i = 1; i < names.size(); ++i)
        EXPECT_GE(QString::compare(names[i - 1], names[i]), 0) << names[i - 1].toStdString() << " before " << names[i].toStdString();

    // The seeded codes are S00001, S00002, ...: only the code column is searched.
    const auto byCode = members.GetAllByGenericFilter(QStringLiteral("s00002"), int(TSearchColumnForCustom::scfCustomCod), 0,
                                                      true, 50, 0, kNoSort);
    ASSERT_NE(byCode, nullptr);
    ASSERT_EQ(byCode->Count(), 1);
    EXPECT_EQ(byCode->At(0)->CustomCod(), QStringLiteral("S00002"));

    TDemoRows rows;
    TObjectArena arena;
    const auto gone = NewMember(rows, QStringLiteral("Sócio Desistente"), QStringLiteral("T00900"), arena);
    gone->SetDisabled(1);
    ASSERT_TRUE(Written(members.SaveUpdate(gone.get(), false).get()));
    EXPECT_EQ(members.GetCountAllByGenericFilter(QStringLiteral("Desistente"), -1, 0, true), 1);
    EXPECT_EQ(members.GetCountAllByGenericFilter(QStringLiteral("Desistente"), -1, 0, false), 0);
    const auto enabledOnly = members.GetAllByGenericFilter(QStringLiteral("Desistente"), -1, 0, false, 50, 0, kNoSort);
    ASSERT_NE(enabledOnly, nullptr);
    EXPECT_TRUE(enabledOnly->IsEmpty());
}

class DC1StandInRoundTrips : public DC1StandIn, public ::testing::WithParamInterface<DCTest::TRoundTripCase> {};

TEST_P(DC1StandInRoundTrips, RowRoundTrip) { GetParam().Run(); }

INSTANTIATE_TEST_SUITE_P(
    Clients, DC1StandInRoundTrips,
    ::testing::Values(
        // A company customer: the same joined tables as a member, removed whole.
        DCTest::TRoundTripCase{"Enterpr",
                               [] {
                                   TDemoRows rows;
                                   DCTest::ExpectRoundTrip<TDBClientEnterpr, TEnterpr>(
                                       [&rows](TEnterpr& e, const QString& t) {
                                           DCTest::FillParty(e, rows, t, TEntityType::etEnterpr);
                                           e.SetCustomCod(QStringLiteral("E00001"));
                                       },
                                       [](const TEnterpr& e) { return e.Name(); }, QStringLiteral("Ginásios Ventoleste, Lda"),
                                       QStringLiteral("Ginásios Ventoleste, SA"));
                               }},
        DCTest::TRoundTripCase{"Attach", [] {
                                   TDemoRows rows;
                                   DCTest::ExpectRoundTrip<TDBClientAttach, TAttach>(
                                       [&rows](TAttach& e, const QString& t) {
                                           e.SetClubId(rows.Club());
                                           e.SetDescription(QStringLiteral("Contrato"));
                                           e.SetFileName(t);
                                           e.SetFileAttach(QByteArray("%PDF-1.4 contrato"));
                                           e.SetEnabled(1);
                                       },
                                       [](const TAttach& e) { return e.FileName(); }, QStringLiteral("contrato.pdf"),
                                       QStringLiteral("regulamento interno.pdf"));
                               }}),
    DCTest::RoundTripName);

// Every byte value of an attachment comes back as it was sent.
TEST_F(DC1StandIn, AttachmentKeepsEveryByte) {
    // A contract is a PDF: its header, then every byte value twice.
    QByteArray bytes("%PDF-");
    for (int i = 0; i < 512; ++i) bytes.append(char(i % 256));
    TDemoRows rows;
    TAttach a;
    a.SetClubId(rows.Club());
    a.SetDescription(QStringLiteral("Binário"));
    a.SetFileName(QStringLiteral("binário.bin"));
    a.SetFileAttach(bytes);
    TDBClientAttach attachments;
    const auto saved = attachments.SaveUpdate(&a);
    ASSERT_TRUE(Written(saved.get()));
    const TAttach* got = attachments.Get(saved->Id());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->FileName(), QStringLiteral("binário.bin"));
    EXPECT_EQ(got->FileAttach(), bytes);
}

TEST_F(DC1StandIn, MissingRowsReadAsNoneAndTheirDeleteIsRefused) {
    TDBClientMember members;
    EXPECT_EQ(members.Get(987654, true), nullptr);
    TDBClientEntity entities;
    EXPECT_EQ(entities.Get(987654, false), nullptr);
    TDBClientEnterpr companies;
    EXPECT_EQ(companies.Get(987654, false), nullptr);
    TDBClientAttach attachments;
    EXPECT_EQ(attachments.Get(987654), nullptr);
    TAttach ghost;
    ghost.SetId(987654);
    ghost.SetFileName(QStringLiteral("fantasma.txt"));
    EXPECT_TRUE(DCTest::Refused(attachments.Delete(&ghost).get()));
    // A seeded member is still there after all this.
    EXPECT_EQ(members.GetCountAllByGenericFilter(QStringLiteral("S00001"), int(TSearchColumnForCustom::scfCustomCod), 0, true), 1);
}

}  // namespace
