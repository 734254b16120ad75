#include "IBAN.h"

#include "Sys.IbanCheck.h"

#include <QRegularExpression>
#include <QSet>

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(IBAN, Normalisation) {
    EXPECT_EQ(TIBAN::ProcessIBAN("pt50 0002-0123.1234 5678 9015 4"), "PT50000201231234567890154");
    EXPECT_EQ(TIBAN::ProcessIBAN(QString::fromUtf16(u" gb29 nwbk ç 6016\t1331 9268 19 ")), "GB29NWBK60161331926819");
    EXPECT_EQ(TIBAN::ProcessIBAN(""), "");
    EXPECT_EQ(TIBAN::ProcessMandateIdentification("AB 12 34"), "AB1234");
    EXPECT_EQ(TIBAN::ProcessMandateIdentification("  "), "");
}

TEST(IBAN, ValidIbansOfSeveralCountriesInAnyTypedForm) {
    const char* valid[] = {
        "PT50000201231234567890154",
        "PT50 0002 0123 1234 5678 9015 4",
        "pt50 0002 0123 1234 5678 9015 4",  // lower case: normalised before the country test
        "PT71003500970000123456789",
        "ES9121000418450200051332",
        "es60 0049 1500 0512 3456 7892",
        "DE89370400440532013000",
        "DE44 5001 0517 5407 3249 31",
        "FR1420041010050500013M02606",
        "FR7630006000011234567890189",
        "GB29NWBK60161331926819",
        "gb15midl40051512345678",
        "BE68539007547034",
        "IT60X0542811101000000123456",
        "NL91ABNA0417164300",
        "CH9300762011623852957",
        "MT84MALT011000012345MTLCAST001S",
        "PL72109010140000712198128745",
        "NO9386011117947",
        "SI56263300012039086",
        "GI75NWBK000000007099453",
    };
    for (const char* iban : valid) {
        QString info = "unchanged";
        EXPECT_TRUE(TIBAN::ValidIBAN(iban, info)) << iban << ": " << info.toStdString();
        EXPECT_EQ(info, "unchanged") << iban;
    }
}

TEST(IBAN, InvalidIbansAreRefusedWithAReason) {
    struct Case {
        const char* Iban;
        const char* ReasonContains;
    };
    const Case cases[] = {
        // Outside the SEPA list, however well formed.
        {"BR9700360305000010009795493P1", "País não suportado pelo SEPA"},
        {"SM86U0322509800000000270100", "País não suportado pelo SEPA"},
        {"1234", "País não suportado pelo SEPA"},
        // Nothing typed, or only blanks and signs: missing, not a foreign country.
        {"", "Indique o IBAN."},
        {"  - ", "Indique o IBAN."},
        // Check digits.
        {"PT51000201231234567890154", "dígitos de controlo"},
        {"DE88370400440532013000", "dígitos de controlo"},
        {"GB29NWBK60161331926818", "dígitos de controlo"},  // one account digit changed
        {"GB29NWBK60161331962819", "dígitos de controlo"},  // two digits swapped
        {"PTAB000201231234567890154", "dígitos de controlo"},
        // Length of the country.
        {"PT5000020123123456789015", "deve ter 25 caracteres e tem 24"},
        {"PT500002012312345678901544", "deve ter 25 caracteres e tem 26"},
        {"DE8937040044053201300", "deve ter 22 caracteres e tem 21"},
        {"PT", "deve ter 25"},
        // Account structure: a letter where the country has digits, digits where it has letters.
        {"PT50A00201231234567890154", "posição 5"},
        {"GB2912346016133192681", "deve ter 22"},
        {"GB29123460161331926819", "posição 5"},
    };
    for (const Case& c : cases) {
        QString info;
        EXPECT_FALSE(TIBAN::ValidIBAN(c.Iban, info)) << c.Iban;
        EXPECT_TRUE(info.contains(QString::fromUtf8(c.ReasonContains))) << c.Iban << ": " << info.toStdString();
    }
}

TEST(IBAN, CheckDigitsThatOnlyAliasTheRightOnesAreRefused) {
    // 02 and 99 leave the same remainder mod 97; only 02 is ever issued.
    QString info;
    EXPECT_TRUE(TIBAN::ValidIBAN("DE02120300000000202051", info)) << info.toStdString();
    EXPECT_FALSE(TIBAN::ValidIBAN("DE99120300000000202051", info));
    EXPECT_TRUE(info.contains(QString::fromUtf8("dígitos de controlo")));
}

TEST(IBAN, CountryAndBankCodeReaders) {
    struct Case {
        const char* Iban;
        const char* Country;
        const char* Bank;
    };
    const Case cases[] = {
        {"PT50000201231234567890154", "PT", "0002"},
        {"pt50 0002 0123 1234 5678 9015 4", "PT", "0002"},
        {"ES9121000418450200051332", "ES", "2100"},
        {"DE89370400440532013000", "DE", "37040044"},
        {"FR1420041010050500013M02606", "FR", "20041"},
        {"GB29NWBK60161331926819", "GB", "NWBK"},
        {"IT60X0542811101000000123456", "IT", "05428"},
        {"BR9700360305000010009795493P1", "BR", "00360305"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TIBAN::GetIBANCountryCode(c.Iban), c.Country) << c.Iban;
        EXPECT_EQ(TIBAN::GetBankCode(c.Iban), c.Bank) << c.Iban;
    }
    EXPECT_THROW(TIBAN::GetBankCode("PT51000201231234567890154"), EIbanFormatError);
    EXPECT_THROW(TIBAN::GetIBANCountryCode("XX00"), EIbanFormatError);
    EXPECT_THROW(TIBAN::GetIBANCountryCode(""), EConvertError);
}

TEST(IBAN, EverySepaCountryHasAnIbanFormat) {
    const QStringList& sepa = TIBAN::SepaCountryCodes();
    EXPECT_EQ(QSet<QString>(sepa.begin(), sepa.end()).size(), 35);
    for (const QString& code : sepa) {
        EXPECT_GE(TIbanCheck::IbanLength(code), 15) << code.toStdString();
        EXPECT_TRUE(TIbanCheck::IsKnownCountry(code)) << code.toStdString();
    }
    EXPECT_EQ(TIbanCheck::IbanLength("PT"), 25);
    EXPECT_EQ(TIbanCheck::IbanLength("NO"), 15);
    EXPECT_EQ(TIbanCheck::IbanLength("MT"), 31);
    EXPECT_EQ(TIbanCheck::IbanLength("US"), 0);
}

TEST(IBAN, Bic) {
    struct Case {
        const char* Bic;
        bool Valid;
        const char* ReasonContains;
    };
    const Case cases[] = {
        {"CGDIPTPL", true, ""},
        {"CGDIPTPLXXX", true, ""},
        {"DEUTDEFF500", true, ""},
        {"NWBKGB2L", true, ""},
        {"BCOMPT2L", true, ""},
        {"cgdiptpl", false, "maiúsculas"},
        {"CGDIPTP", false, "8 ou 11"},
        {"CGDIPTPLXX", false, "8 ou 11"},
        {"CGDI PTPL", false, "8 ou 11"},
        {"", false, "vazio"},
        {"CGD1PTPL", false, "código do banco"},
        {"CGDIQQPL", false, "país"},
        {"CGDI12PL", false, "país"},
        {"CGDIPTP-", false, "maiúsculas"},
    };
    for (const Case& c : cases) {
        QString info = "unchanged";
        EXPECT_EQ(TIBAN::ValidBic(c.Bic, info), c.Valid) << c.Bic;
        if (c.Valid)
            EXPECT_EQ(info, "unchanged") << c.Bic;
        else
            EXPECT_TRUE(info.contains(QString::fromUtf8(c.ReasonContains))) << c.Bic << ": " << info.toStdString();
    }
    EXPECT_EQ(TIBAN::GetBicCountryCode("cgdiptpl"), "PT");
    EXPECT_EQ(TIBAN::GetBicCountryCode("DEUTDEFF500"), "DE");
    EXPECT_THROW(TIBAN::GetBicCountryCode("CGDIQQPL"), EIbanFormatError);
}

TEST(IBAN, MandateIdentification) {
    const QRegularExpression stemThenNumber("^890154(0|[1-9][0-9]{0,4})$");
    for (int i = 0; i < 200; ++i) {
        const QString id = TIBAN::GenerateMandateIdentification("pt50 0002 0123 1234 5678 9015 4", "");
        ASSERT_TRUE(stemThenNumber.match(id).hasMatch()) << id.toStdString();
        ASSERT_LE(id.mid(6).toInt(), 99998);
    }
    // Ten characters or fewer: no stem.
    const QString shortOne = TIBAN::GenerateMandateIdentification("PT50000201", "");
    EXPECT_TRUE(QRegularExpression("^(0|[1-9][0-9]{0,4})$").match(shortOne).hasMatch()) << shortOne.toStdString();
    const QString eleven = TIBAN::GenerateMandateIdentification("ab345678901", "");
    EXPECT_TRUE(eleven.startsWith("678901")) << eleven.toStdString();
}

// Replaces the generator with a fixed sequence for one scope.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<quint32> aValues) : FValues(std::move(aValues)) {
        TIBAN::SetRandomDraw([this](quint32 aBound) {
            FBounds.push_back(aBound);
            return FValues.at(FNext++);
        });
    }
    ~ScriptedDraws() { TIBAN::SetRandomDraw({}); }
    size_t Used() const { return FNext; }
    const std::vector<quint32>& Bounds() const { return FBounds; }

private:
    std::vector<quint32> FValues;
    std::vector<quint32> FBounds;
    size_t FNext = 0;
};

TEST(IBAN, NewMandateIdentificationNeverRepeatsTheOldOne) {
    {
        // The generator first repeats the old number: it is drawn again until it differs.
        ScriptedDraws draws({154, 154, 7});
        EXPECT_EQ(TIBAN::GenerateMandateIdentification("PT50000201231234567890154", "890154 154"), "8901547");
        EXPECT_EQ(draws.Used(), 3u);
        EXPECT_EQ(draws.Bounds(), std::vector<quint32>(3, 99999u));
    }
    {
        // The old identification is compared without blanks or letter case.
        ScriptedDraws draws({12, 13});
        EXPECT_EQ(TIBAN::GenerateMandateIdentification("gb29nwbk60161331926819", "926 81912"), "92681913");
    }
    {
        // Without a stem the number alone is compared.
        ScriptedDraws draws({42, 0});
        EXPECT_EQ(TIBAN::GenerateMandateIdentification("", "42"), "0");
    }
    {
        ScriptedDraws draws({99998});
        EXPECT_EQ(TIBAN::GenerateMandateIdentification("PT50000201231234567890154", "8901547"), "89015499998");
    }
}

}  // namespace
