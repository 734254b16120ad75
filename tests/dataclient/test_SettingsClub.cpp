/*
 * Checks how the settings singleton keeps its own copy of the signed-in club. Each test builds a
 * club graph in an arena, hands it to LoadClubInfo and reads the result back through Club(). The
 * copy is selective: some fields are left out, and a missing currency or club set is filled in
 * when there is a company. The singleton and its settings file outlive a single test, so both are
 * reset before and after each one.
 */
#include "DB.Schema.h"
#include "Sys.InitApp.h"
#include "Sys.VarSettingsVantor.h"
#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class SettingsClub : public ::testing::Test {
protected:
    void SetUp() override {
        // The file goes before the reset, so that values left by an earlier run cannot be read
        // back in.
        QFile::remove(TSysVarConfig::IniFileName());
        Settings().ResetForTests();
    }
    void TearDown() override {
        Settings().ResetForTests();
        QFile::remove(TSysVarConfig::IniFileName());
    }
    static TSysVarSettingsVantor& Settings() { return TSysVarSettingsVantor::GetInstance(); }

    // Builds the club with its address and the requested parts; FArena owns every object and the
    // setters only link them. The currency hangs on the company, so aWithCurrency has no effect
    // when aWithCompany is false.
    TClub* MakeClub(bool aWithCompany, bool aWithCurrency, bool aWithClubSet) {
        auto* club = FArena.Make<TClub>();
        club->SetId(7);
        club->SetName(QStringLiteral("Clube Norte"));
        club->SetEmail(QStringLiteral("norte@clube.pt"));
        club->SetEmail2(QStringLiteral("outro@clube.pt"));
        auto* address = FArena.Make<TAddress>();
        address->SetId(70);
        address->SetCity(QStringLiteral("Porto"));
        club->SetAddressId(address);
        if (aWithCompany) {
            auto* company = FArena.Make<TCompany>();
            company->SetId(3);
            company->SetName(QStringLiteral("Ginásios SA"));
            company->SetTaxRegistrationNr(QStringLiteral("500000000"));
            if (aWithCurrency) {
                auto* currency = FArena.Make<TCurrenc>();
                currency->SetId(2);
                currency->SetCurrencyCode(QStringLiteral("USD"));
                company->SetCurrencId(currency);
            }
            club->SetCompanyId(company);
        }
        if (aWithClubSet) {
            auto* set = FArena.Make<TClubSet>();
            set->SetDocFooter(QStringLiteral("Obrigado"));
            set->SetSMSPassword(QStringLiteral("segredo"));
            club->SetClubSetId(set);
        }
        return club;
    }

    TObjectArena FArena;
};

TEST_F(SettingsClub, CopyIsIndependentOfTheAnswer) {
    TClub* source = MakeClub(true, true, true);
    Settings().LoadClubInfo(source);
    FArena.Clear();  // the answer goes; the copy stays
    TClub* copy = Settings().Club();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id(), 7);
    EXPECT_EQ(copy->Name(), QStringLiteral("Clube Norte"));
    // The source does have a second e-mail; the copy leaves it out, and either null or an empty
    // text counts as left out.
    EXPECT_TRUE(copy->Email2().IsNull() || copy->Email2().Value().isEmpty());
    ASSERT_NE(copy->AddressId(), nullptr);
    EXPECT_EQ(copy->AddressId()->City().Value(), QStringLiteral("Porto"));
    ASSERT_NE(copy->CompanyId(), nullptr);
    EXPECT_EQ(copy->CompanyId()->Id(), 3);
    ASSERT_NE(copy->CompanyId()->CurrencId(), nullptr);
    EXPECT_EQ(copy->CompanyId()->CurrencId()->CurrencyCode(), QStringLiteral("USD"));
    ASSERT_NE(copy->ClubSetId(), nullptr);
    EXPECT_EQ(copy->ClubSetId()->DocFooter().Value(), QStringLiteral("Obrigado"));
    EXPECT_TRUE(copy->ClubSetId()->SMSPassword().IsNull() || copy->ClubSetId()->SMSPassword().Value().isEmpty());
}

TEST_F(SettingsClub, ClubWithoutCompanyHasNoCompanyCurrencyOrSettings) {
    Settings().LoadClubInfo(MakeClub(false, false, true));
    TClub* copy = Settings().Club();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->AddressId(), nullptr);
    EXPECT_EQ(copy->CompanyId(), nullptr);
    // The source was built with a club set, but without a company the copy carries none.
    EXPECT_EQ(copy->ClubSetId(), nullptr);
}

TEST_F(SettingsClub, CompanyWithoutCurrencyGetsEuro) {
    Settings().LoadClubInfo(MakeClub(true, false, false));
    TClub* copy = Settings().Club();
    ASSERT_NE(copy->CompanyId(), nullptr);
    EXPECT_EQ(copy->CompanyId()->Id(), 3);
    ASSERT_NE(copy->CompanyId()->CurrencId(), nullptr);
    // The id -1 marks a currency that was filled in and did not come with the company.
    EXPECT_EQ(copy->CompanyId()->CurrencId()->Id(), -1);
    EXPECT_EQ(copy->CompanyId()->CurrencId()->CurrencyCode(), QStringLiteral("EUR"));
    // The source had no club set here; with a company present the copy still gets one, with an
    // empty footer, so readers need no null check for it.
    ASSERT_NE(copy->ClubSetId(), nullptr);
    EXPECT_TRUE(copy->ClubSetId()->DocFooter().IsNull() || copy->ClubSetId()->DocFooter().Value().isEmpty());
}

TEST_F(SettingsClub, NilKeepsTheCopyAndClearEmptiesIt) {
    Settings().LoadClubInfo(MakeClub(true, true, false));
    // A null club is ignored and does not clear the copy; emptying it takes the explicit
    // ClearClubInfo.
    Settings().LoadClubInfo(nullptr);
    EXPECT_NE(Settings().Club(), nullptr);
    Settings().ClearClubInfo();
    EXPECT_EQ(Settings().Club(), nullptr);
}

TEST_F(SettingsClub, ReloadingTheFileKeepsTheClubsCompanyAndCurrency) {
    Settings().SetCompanyId(3);
    Settings().SetCurrencyCode(QStringLiteral("USD"));
    Settings().LoadClubInfo(MakeClub(true, true, false));
    // Reading the file again must not put its own or default values over the company and currency
    // in use, so 3 and USD have to survive.
    Settings().LoadConfigIni();
    EXPECT_EQ(Settings().CompanyId(), 3);
    EXPECT_EQ(Settings().CurrencyCode(), QStringLiteral("USD"));
}

}  // namespace
