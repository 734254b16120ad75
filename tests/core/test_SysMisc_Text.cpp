// Validators, text transformations, names and generators of TSysMisc.

#include "SysMisc.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QChar STX(0x02);
const QChar ETX(0x03);

struct TBoolCase {
    const char* Input;
    bool Expected;
};

// ---------------------------------------------------------------------------
// Tax numbers

struct TTaxCase {
    const char* Number;
    const char* Country;
    bool Expected;
    const char* Stored;  // the number as written back
};

TEST(SysMiscValidators, TaxRegistrationNumber) {
    const TTaxCase cases[] = {
        {"123456789", "PT", true, "123456789"},
        {"123456780", "PT", false, "123456780"},      // wrong check digit
        {"999999990", "PT", false, "999999990"},      // check digit right, number refused
        {"999999990", "ES", false, "999999990"},      // refused whatever the country
        {"412345676", "PT", false, "412345676"},      // right check digit, leading 4 refused
        {"012345679", "PT", false, "012345679"},      // right check digit, leading 0 refused
        {"501964843", "PT", true, "501964843"},
        {"200000020", "PT", true, "200000020"},       // sum mod 11 = 0: check digit 0
        {"100000070", "PT", true, "100000070"},       // sum mod 11 = 1: check digit 0
        {"100000071", "PT", false, "100000071"},
        {"", "PT", true, ""},
        {"   ", "PT", true, ""},
        {"X1234567L", "ES", true, "X1234567L"},       // foreign: not checked
        {" 123 456 789 ", "PT", true, "123456789"},
        {"12345678", "PT", false, "12345678"},        // eight digits
        {"1234567890", "PT", false, "1234567890"},    // ten digits
        {"12345678a", "PT", false, "12345678a"},
        {"+23456789", "PT", false, "+23456789"},
        {"123456789", "", true, "123456789"},         // no country: Portuguese rules
        {"123456780", "", false, "123456780"},
        {"123456780", "pt", false, "123456780"},      // lower case is still Portugal
    };
    for (const auto& c : cases) {
        QString number = QString::fromUtf8(c.Number);
        EXPECT_EQ(TSysMisc::IsValidTaxRegistratioNumber(number, QString::fromUtf8(c.Country)), c.Expected)
            << c.Number << " / " << c.Country;
        EXPECT_EQ(number, QString::fromUtf8(c.Stored)) << c.Number;
    }
}

// The rule the screens and the server keep a number by: the check above, on
// the number as it would be kept, and the final consumer's only on a document.
TEST(SysMiscValidators, TaxNumberRefusal) {
    using H = TSysMisc::TTaxNumberHolder;
    struct TCase {
        const char* Number;
        const char* Country;
        H Holder;
        bool Kept;
    };
    const TCase cases[] = {
        {"123456789", "PT", H::Record, true},
        {"123456789", "", H::Document, true},
        {"123456780", "PT", H::Record, false},
        {"123456780", "", H::Document, false},   // no country is Portugal
        {"123456780", "pt", H::Record, false},
        {"123456780", "ES", H::Record, true},    // another country's rules are not ours
        {"X1234567L", "ES", H::Document, true},
        {"", "PT", H::Record, true},             // the final consumer, where it was allowed
        {"", "PT", H::Document, true},
        {"999999990", "PT", H::Document, true},  // names the final consumer on a document
        {"999999990", "", H::Record, false},     // and nobody on a record
        {"123 456 789", "PT", H::Record, false}, // the screens keep the nine digits
        {" 123456789", "", H::Document, false},
        {"   ", "PT", H::Record, false},
        {"12345678", "PT", H::Record, false},
        {"412345676", "PT", H::Record, false},
    };
    for (const TCase& c : cases) {
        const QString number = QString::fromUtf8(c.Number);
        const QString refusal = TSysMisc::TaxNumberRefusal(number, QString::fromUtf8(c.Country), c.Holder);
        SCOPED_TRACE(std::string(c.Number) + " / " + c.Country);
        if (c.Kept) EXPECT_EQ(refusal, QString());
        else EXPECT_EQ(refusal, QStringLiteral("O NIF %1 não é válido.").arg(number.simplified()));
    }
    EXPECT_EQ(TSysMisc::TaxNumberRefusal(QStringLiteral("123456780"), QStringLiteral("PT")), QStringLiteral("O NIF 123456780 não é válido."));
}

// ---------------------------------------------------------------------------
// Phones

TEST(SysMiscValidators, Phone) {
    const TBoolCase cases[] = {
        {"+351912345678", true},   // 3 + 9
        {"+35191234567", true},    // 3 + 8 (or 2 + 9)
        {"+442079460958", true},   // 2 + 10
        {"+1234567890", false},    // ten digits
        {"+1234567890123", false}, // thirteen digits
        {"351912345678", false},   // no plus
        {"+351 912345678", false},
        {"+35191234567a", false},
        {"", false},
        {"+351912345678\n", false},  // a trailing line break is not a phone
        {"x+351912345678", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TSysMisc::IsValidPhone(QString::fromUtf8(c.Input)), c.Expected) << c.Input;
}

TEST(SysMiscValidators, CellPhone) {
    const TBoolCase cases[] = {
        {"912 345 678", true},          // nine digits: +351 in front
        {"(+351) 912-345-678", true},
        {"+351.91.234.567", true},      // +351 and eight digits
        {"12345678", false},            // eight characters
        {"+3519123", false},
        {"+44 20 7946 0958", true},     // foreign: digits only after the plus
        {"9123456789", true},           // ten digits, no plus
        {"91234567a9", false},
        {"+4420794609x8", false},
        {"912345678;913456789", false}, // a list is not one number
        {"", false},
        {"      ", false},
        {"91234567a", false},           // nine characters but not a phone
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSysMisc::IsValidCellPhone(QString::fromUtf8(c.Input)), c.Expected) << c.Input;
}

struct TSmsCase {
    const char* Input;
    bool Expected;
    const char* Stored;
    const char* Errors;
};

TEST(SysMiscValidators, SmsCellPhoneList) {
    const TSmsCase cases[] = {
        {"912 345 678; 913.456.789", true, "912345678,913456789", ""},
        {"+351912345678,+442079460958", true, "+351912345678,+442079460958", ""},
        {"912345678,12345", false, "912345678,12345", "12345"},
        {"912345678, 1234;abc", false, "912345678,1234,abc", "1234, abc"},
        {"91234567a", false, "91234567a", "+35191234567a"},  // reported as checked
        {"", false, "", ""},
        {" ( ) ", false, "", ""},
    };
    for (const auto& c : cases) {
        QString list = QString::fromUtf8(c.Input);
        QString errors = QStringLiteral("left over from before");
        EXPECT_EQ(TSysMisc::SMSCellPhoneValidate(list, errors), c.Expected) << c.Input;
        EXPECT_EQ(list, QString::fromUtf8(c.Stored)) << c.Input;
        EXPECT_EQ(errors, QString::fromUtf8(c.Errors)) << c.Input;

        const QString original = QString::fromUtf8(c.Input);
        EXPECT_EQ(TSysMisc::SMSCellPhoneValidate(original), c.Expected) << c.Input;
        EXPECT_EQ(original, QString::fromUtf8(c.Input));
    }
}

// ---------------------------------------------------------------------------
// E-mail, GSM, passwords, codes

TEST(SysMiscValidators, Email) {
    const TBoolCase cases[] = {
        {"a@b.pt", true},
        {"joao.silva@example.com", true},
        {"a+tag@sub.example.org", true},
        // One address alone: what a record's e-mail field holds (the server refuses the rest too).
        {"Nome Apelido <nome@example.pt>", false},
        {"<nome@example.pt>", true},
        {"\"quoted local\"@example.com", false},
        {"\"a,b\"@example.com", false},
        {"user@[192.168.0.1]", true},
        {"user@[256.1.1.1]", false},
        {"", false},
        {"plain", false},
        {"a@b", false},
        {"a@b.c", false},
        {".a@b.pt", false},
        {"a..b@b.pt", false},
        {"a@-b.pt", false},
        {"a@b-.pt", false},
        {"Nome <a@b.pt", false},
        {"a@b.pt>", false},
        {"a@b.pt\n", false},
        {"jo\xc3\xa3o@b.pt", false},  // non-ASCII local part
        {"a b@c.pt", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TSysMisc::IsValidEmail(QString::fromUtf8(c.Input)), c.Expected) << c.Input;
}

TEST(SysMiscValidators, Gsm) {
    const TBoolCase cases[] = {
        {"", true},
        {"\r\n\r\n", true},
        {"   ", true},
        {"Ol\xc3\xa1", false},                  // á is not GSM
        {"Ol\xc3\xa0", true},                   // à is
        {"\xc3\xa7", false},                    // lower-case ç
        {"\xc3\x87", true},                     // upper-case Ç
        {"Pre\xc3\xa7o", false},
        {"Hello {world} [1|2] ~ \xe2\x82\xac" "5, ok?", true},
        {"back\\slash", false},  // not in the set
        {"linha 1\r\nlinha 2", true},
        {"tab\there", false},
        {"\xce\xa9 \xc3\x9f", true},            // Ω ß
        {"emoji \xf0\x9f\x98\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TSysMisc::IsGSM(QString::fromUtf8(c.Input)), c.Expected) << c.Input;
}

TEST(SysMiscValidators, Password) {
    const TBoolCase valid[] = {
        {"abcdefg1", true},
        {"1234567a", true},
        {"abcdefgh", false},
        {"12345678", false},
        {"abc1", false},
        {"abcdefg1abcdefg1abcdefg1abcdefg1", true},   // 32
        {"abcdefg1abcdefg1abcdefg1abcdefg1x", false}, // 33
        {"abcdefg1\n", false},
        {"p\xc3\xa4sswort1", true},  // other characters are allowed here
        {"", false},
    };
    for (const auto& c : valid)
        EXPECT_EQ(TSysMisc::IsValidPassword(QString::fromUtf8(c.Input)), c.Expected) << c.Input;

    const TBoolCase invalidChars[] = {
        {"", false},
        {"   ", false},
        {"abc123XYZ", false},
        {"abc 123", true},
        {"a\xc3\xa7\xc3\xa3o1", true},
        {"abc_123", true},
        {"abc123\n", true},
    };
    for (const auto& c : invalidChars)
        EXPECT_EQ(TSysMisc::PasswordHasInvalidChars(QString::fromUtf8(c.Input)), c.Expected) << c.Input;
}

TEST(SysMiscValidators, CustomCodeAndUpperCase) {
    struct {
        const char* Code;
        int Length;
        bool Expected;
    } codes[] = {
        {"123", 3, true}, {"-12", 3, true},  {"123", 4, false}, {"12a", 3, false},
        {"", 0, false},   {"--1", 3, false}, {"1-2", 3, false}, {"007", 3, true},
    };
    for (const auto& c : codes)
        EXPECT_EQ(TSysMisc::IsValidCustomCod(QString::fromUtf8(c.Code), c.Length), c.Expected) << c.Code;

    const TBoolCase upper[] = {
        {"ABC", true}, {"AbC", false}, {"", true}, {"123-", true},
        {"\xc3\x81\xc3\x87\xc3\x83O", true},  // ÁÇÃO: only ASCII letters are compared
        {"a\xc3\xa7\xc3\xa3o", false},
    };
    for (const auto& c : upper) EXPECT_EQ(TSysMisc::IsUpperCase(QString::fromUtf8(c.Input)), c.Expected) << c.Input;
}

// ---------------------------------------------------------------------------
// Text transformations

struct TTextCase {
    const char* Input;
    const char* Expected;
};

TEST(SysMiscText, AccentsAndSmsCharacters) {
    const TTextCase accents[] = {
        {"A\xc3\xa7\xc3\xa3o", "Acao"},
        {"Jo\xc3\xa3o Concei\xc3\xa7\xc3\xa3o n\xc2\xba 5\xc2\xaa", "Joao Conceicao no 5a"},
        {"\xc3\x80\xc3\x89\xc3\x8e\xc3\x96\xc3\x9b \xc3\xb1", "AEIOU \xc3\xb1"},  // ñ is not in the table
        {"", ""},
    };
    for (const auto& c : accents)
        EXPECT_EQ(TSysMisc::RemoveAccent(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;

    const TTextCase sms[] = {
        {"\xc2\xab" "Ol\xc3\xa1\xc2\xbb", "<Ola>"},
        {"\xc3\xa0 \xc3\xa8 \xc3\xa9 \xc3\xac \xc3\xb2 \xc3\xb9",
         "\xc3\xa0 \xc3\xa8 \xc3\xa9 \xc3\xac \xc3\xb2 \xc3\xb9"},  // GSM letters stay
        {"P\xc3\xa3o~^\xc2\xb4`\xc2\xa8!", "Pao     !"},
        {"\xc3\xa7\xc3\x87", "cC"},
    };
    for (const auto& c : sms)
        EXPECT_EQ(TSysMisc::SMSValidCharacter(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;
}

TEST(SysMiscText, CharacterFilters) {
    const QString mixed = QString::fromUtf8("Rua (1)* + -./:=@\\_ \xc3\xa7#!\"a\tb");
    EXPECT_EQ(TSysMisc::RemoveInvisibleCharacters(mixed), QStringLiteral("Rua1-.@_ab"));
    EXPECT_EQ(TSysMisc::RemoveSAFTCharacters(mixed), QStringLiteral("Rua (1)* + -./:=@\\_ ab"));
    EXPECT_EQ(TSysMisc::RemoveSpacesAndCharacters(mixed), QStringLiteral("Rua1ab"));
    EXPECT_EQ(TSysMisc::RemoveQuotationMarks(QStringLiteral("\"a\" \"b\"")), QStringLiteral("a b"));

    // Both filters of letters and digits agree.
    for (const char* input : {"", "abc", "a-b c\xc3\xa7\xc3\xa3 1\n2", "---", "\xc3\xa1\xc3\xa9"}) {
        const QString s = QString::fromUtf8(input);
        EXPECT_EQ(TSysMisc::RemoveCharsExceptDigitsAndLetters(s), TSysMisc::RemoveSpacesAndCharacters(s)) << input;
    }
}

TEST(SysMiscText, StxEtxFrames) {
    EXPECT_EQ(TSysMisc::AddStxEtx(QStringLiteral("abc")), STX + QStringLiteral("abc") + ETX);
    EXPECT_EQ(TSysMisc::AddStxEtx(QString()), QString(STX) + ETX);

    const struct {
        QString Input;
        QString Expected;
    } cases[] = {
        {STX + QStringLiteral("abc") + ETX, QStringLiteral("abc")},
        {QStringLiteral("abc") + ETX, QStringLiteral("abc")},
        {STX + QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QString(), QString()},
        // only the first of each goes, wherever it stands
        {QStringLiteral("a") + ETX + QStringLiteral("b") + STX + QStringLiteral("c") + ETX,
         QStringLiteral("abc") + ETX},
        {STX + QString(STX) + QStringLiteral("x") + ETX + ETX, STX + QStringLiteral("x") + ETX},
    };
    for (const auto& c : cases) EXPECT_EQ(TSysMisc::RemoveStxEtx(c.Input), c.Expected);

    for (const char* text : {"", "PING", "12;34"}) {
        const QString s = QString::fromUtf8(text);
        EXPECT_EQ(TSysMisc::RemoveStxEtx(TSysMisc::AddStxEtx(s)), s);
    }
}

TEST(SysMiscText, CaseHelpers) {
    const TTextCase shift[] = {
        {"Caption", "caption"}, {"caption", "Caption"}, {"", ""},
        {"1abc", "1abc"},       {"X", "x"},             {"\xc3\xa9" "cran", "\xc3\xa9" "cran"},
    };
    for (const auto& c : shift)
        EXPECT_EQ(TSysMisc::ShiftFirtsLetter(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;

    const TTextCase camel[] = {
        {"JO\xc3\x83O DA SILVA", "Jo\xc3\xa3o Da Silva"},
        {"  maria  jos\xc3\xa9", "  Maria  Jos\xc3\xa9"},
        {"\xc3\xa9lio", "\xc3\x89lio"},
        {"ana-maria o'neil", "Ana-maria O'neil"},  // only blanks separate words
        {"", ""},
    };
    for (const auto& c : camel)
        EXPECT_EQ(TSysMisc::CamelCase(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;
}

TEST(SysMiscText, SubstrAndLeadingZeros) {
    const struct {
        int Start, Count;
        const char* Expected;
    } cases[] = {
        {2, 3, "bcd"}, {1, 6, "abcdef"}, {0, 2, "ab"}, {-3, 2, "ab"}, {5, 10, "ef"},
        {7, 1, ""},    {6, 1, "f"},      {2, 0, ""},   {2, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSysMisc::Substr(QStringLiteral("abcdef"), c.Start, c.Count), QString::fromUtf8(c.Expected))
            << c.Start << "," << c.Count;

    EXPECT_EQ(TSysMisc::AddLeadingZeros(QStringLiteral("42"), 5), QStringLiteral("00042"));
    EXPECT_EQ(TSysMisc::AddLeadingZeros(QStringLiteral("12345"), 3), QStringLiteral("12345"));
    EXPECT_EQ(TSysMisc::AddLeadingZeros(QStringLiteral("4a"), 5), QStringLiteral("4a"));
    EXPECT_EQ(TSysMisc::AddLeadingZeros(QStringLiteral("-5"), 3), QStringLiteral("-5"));
    EXPECT_EQ(TSysMisc::AddLeadingZeros(QString(), 3), QString());
    EXPECT_EQ(TSysMisc::AddLeadingZerosStr(QStringLiteral("4a"), 5), QStringLiteral("0004a"));
    EXPECT_EQ(TSysMisc::AddLeadingZerosStr(QString(), 2), QStringLiteral("00"));
    EXPECT_EQ(TSysMisc::AddLeadingZerosStr(QStringLiteral("abc"), 0), QStringLiteral("abc"));
}

TEST(SysMiscText, HtmlAndHref) {
    EXPECT_EQ(TSysMisc::HTMLEncode(QStringLiteral("a<b & \"c\">")), QStringLiteral("a&lt;b &amp; &quot;c&quot;&gt;"));
    // "&" goes first, so an existing entity is encoded once, not twice.
    EXPECT_EQ(TSysMisc::HTMLEncode(QStringLiteral("&lt;")), QStringLiteral("&amp;lt;"));

    const TTextCase hrefs[] = {
        {"<a HREF = \"http://x.pt/a?b=1\">x</a>", "http://x.pt/a?b=1"},
        {"<a href='b.html'>", "b.html"},
        {"<a href=\"first\"></a><a href=\"second\">", "first"},
        {"<a name=\"x\">", ""},
        {"", ""},
    };
    for (const auto& c : hrefs)
        EXPECT_EQ(TSysMisc::GetHref(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;
}

TEST(SysMiscText, PostalCode) {
    const TTextCase cases[] = {
        {"4000-123 Porto", "4000-123"}, {"1234567", "1234-567"}, {"123456", "123456"},
        {"CP 1000", "1000"},            {"", ""},                {"12345678", "1234-5678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TSysMisc::GetPostalCodeNumber(QString::fromUtf8(c.Input)), QString::fromUtf8(c.Expected)) << c.Input;
}

TEST(SysMiscText, Delimiters) {
    // Delimiters are literal text: regex metacharacters must not act.
    const struct {
        const char *Input, *D1, *D2, *Expected;
    } extract[] = {
        {"[abc]", "[", "]", "abc"},
        {"(x)", "(", ")", "x"},
        {"a.b.c", ".", ".", ""},  // would match if "." were a pattern
        {"<a\nb>", "<", ">", "a\nb"},
        {"<abc", "<", ">", ""},
        {"x<abc>", "<", ">", ""},
        {"<<a>>", "<", ">", "<a>"},
    };
    for (const auto& c : extract)
        EXPECT_EQ(TSysMisc::ExtractStringBetweenDelims(QString::fromUtf8(c.Input), QString::fromUtf8(c.D1),
                                                       QString::fromUtf8(c.D2)),
                  QString::fromUtf8(c.Expected))
            << c.Input;

    EXPECT_EQ(TSysMisc::ExtractBetweenTags(QStringLiteral("x<b>bold</b>y<b>2</b>"), QStringLiteral("<b>"),
                                           QStringLiteral("</b>")),
              QStringLiteral("bold"));
    EXPECT_EQ(TSysMisc::ExtractBetweenTags(QStringLiteral("</b>x<b>y"), QStringLiteral("<b>"), QStringLiteral("</b>")),
              QString());
    EXPECT_EQ(TSysMisc::ExtractBetweenTags(QStringLiteral("no tags"), QStringLiteral("<b>"), QStringLiteral("</b>")),
              QString());
    EXPECT_EQ(TSysMisc::ExtractBetweenTags(QStringLiteral("<b></b>"), QStringLiteral("<b>"), QStringLiteral("</b>")),
              QString());

    const struct {
        const char *Input, *D1, *D2;
        bool Expected;
    } between[] = {
        {"nome: [x]", "[", "]", true},  {"nome", "[", "]", false}, {"a]b[", "[", "]", false},
        {"a*b+c", "*", "+", true},      {"axbyc", ".", ".", false}, {"a(\nb)", "(", ")", true},
    };
    for (const auto& c : between)
        EXPECT_EQ(TSysMisc::MatchStringBetweenDelims(QString::fromUtf8(c.Input), QString::fromUtf8(c.D1),
                                                     QString::fromUtf8(c.D2)),
                  c.Expected)
            << c.Input;

    const QString text = QStringLiteral("alpha beta\ngamma");
    EXPECT_TRUE(TSysMisc::MatchStringWithDelims(text, {QStringLiteral("alpha"), QStringLiteral("gamma")}));
    EXPECT_FALSE(TSysMisc::MatchStringWithDelims(text, {QStringLiteral("gamma"), QStringLiteral("alpha")}));
    EXPECT_FALSE(TSysMisc::MatchStringWithDelims(QStringLiteral("axb"), {QStringLiteral("a.b")}));
    EXPECT_TRUE(TSysMisc::MatchStringWithDelims(QStringLiteral("a.b"), {QStringLiteral("a.b")}));
    EXPECT_TRUE(TSysMisc::MatchStringWithDelims(text, {}));
    EXPECT_FALSE(TSysMisc::MatchStringWithDelims(QString(), {}));  // an empty match does not count
}

// ---------------------------------------------------------------------------
// Names

TEST(SysMiscNames, Parts) {
    const struct {
        const char *Name, *First, *Last, *FirstLast, *Initials;
    } cases[] = {
        {"Jo\xc3\xa3o Pedro Silva", "Jo\xc3\xa3o", "Silva", "Jo\xc3\xa3o Silva", "JS"},
        {"  Ana  ", "Ana", "Ana", "Ana", "A"},
        {"maria  jos\xc3\xa9 ", "maria", "jos\xc3\xa9", "maria jos\xc3\xa9", "MJ"},
        {"Tobiro", "Tobiro", "Tobiro", "Tobiro", "T"},
        {"\xc3\xa9lio costa", "\xc3\xa9lio", "costa", "\xc3\xa9lio costa", "\xc3\x89" "C"},
        {"", "", "", "", ""},
        {"   ", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        EXPECT_EQ(TSysMisc::GetFirstName(name), QString::fromUtf8(c.First)) << c.Name;
        EXPECT_EQ(TSysMisc::GetLastName(name), QString::fromUtf8(c.Last)) << c.Name;
        EXPECT_EQ(TSysMisc::GetFirstLastName(name), QString::fromUtf8(c.FirstLast)) << c.Name;
        EXPECT_EQ(TSysMisc::GetFirstLastNameInitials(name), QString::fromUtf8(c.Initials)) << c.Name;
    }
}

// ---------------------------------------------------------------------------
// Generators

TEST(SysMiscGenerators, RandomNamesNeverRepeat) {
    const QRegularExpression component(QStringLiteral("^rcn[0-9A-F]{32}$"));
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString name = TSysMisc::RandomComponentName();
        ASSERT_TRUE(component.match(name).hasMatch()) << name.toStdString();
        ASSERT_FALSE(seen.contains(name));
        seen.insert(name);
    }
    const QString file = TSysMisc::RandomFileName(QStringLiteral(".pdf"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}\\.pdf$")).match(file).hasMatch()) << file.toStdString();
    EXPECT_NE(TSysMisc::RandomFileName(QString()), TSysMisc::RandomFileName(QString()));
}

TEST(SysMiscGenerators, RandomPassword) {
    const QString alphabet = QStringLiteral("2345679abcdefghmnpqrstxzwy");
    EXPECT_EQ(TSysMisc::RandomPassword(0), QString());
    EXPECT_EQ(TSysMisc::RandomPassword(-5), QString());
    EXPECT_EQ(TSysMisc::RandomPassword(1).size(), 1);

    // Every character comes from the alphabet and, over many draws, all of it is used.
    QSet<QChar> used;
    for (int i = 0; i < 200; ++i) {
        const QString p = TSysMisc::RandomPassword(26);
        ASSERT_EQ(p.size(), 26);
        for (const QChar c : p) {
            ASSERT_TRUE(alphabet.contains(c)) << p.toStdString();
            used.insert(c);
        }
    }
    EXPECT_EQ(used.size(), alphabet.size());
}

}  // namespace
