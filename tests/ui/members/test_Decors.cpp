// The observer wrappers of a party's identification, a member's personal
// data, an address and a billing group's customer: what each property reads
// and writes, and whom it tells.

#include "AddressDecor.h"
#include "CustomBIDecor.h"
#include "EntityDecor.h"
#include "MemberDecor.h"
#include "MembersTestUtil.h"

#include <gtest/gtest.h>

using MembersTest::TObserverSpy;

namespace {

// ---------------------------------------------------------------- TEntityDecor

struct TPhonesCase {
    // Becomes the suffix of the generated test's name, so it must be unique among the cases and
    // hold only letters, digits or underscores.
    const char* Name;
    // Left as {} the number is null.
    TNullable<QString> Cell, Phone, Phone2;
    // UTF-8 bytes, decoded with fromUtf8 before the comparison.
    const char* Expected;
};

class EntityDecorPhones : public ::testing::TestWithParam<TPhonesCase> {};

// The limit is strict: a number of exactly eight characters is left out and one of nine is shown.
// Each case sets the numbers on the member itself and reads them through the wrapper.
TEST_P(EntityDecorPhones, ContactLineKeepsPhonesLongerThanEightCharacters) {
    const TPhonesCase& c = GetParam();
    TMember m;
    m.SetCellPhone(c.Cell);
    m.SetPhone(c.Phone);
    m.SetPhone2(c.Phone2);
    TEntityDecor decor(&m, nullptr);
    EXPECT_EQ(decor.PhoneReadOnly(), QString::fromUtf8(c.Expected));
}

// In the first case "912345678" has nine characters and stays, while "21345678" has eight and
// goes, leaving no stray " | " behind. With no number left the line ends in "...", directly after
// the colon.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntityDecorPhones,
    ::testing::Values(TPhonesCase{"CellOnlyWhenPhoneHasEight", QStringLiteral("912345678"), QStringLiteral("21345678"), {},
                                  "Contactos: 912345678"},
                      TPhonesCase{"AllThreeInOrder", QStringLiteral("912345678"), QStringLiteral("213456789"),
                                  QStringLiteral("223456789"), "Contactos: 912345678 | 213456789 | 223456789"},
                      TPhonesCase{"PhoneTwoAlone", {}, {}, QStringLiteral("223456789"), "Contactos: 223456789"},
                      TPhonesCase{"NoneUsable", {}, QStringLiteral("1234"), QString(), "Contactos:..."}),
    [](const auto& aInfo) { return std::string(aInfo.param.Name); });

TEST(EntityDecor, EmailLineAndPresentEmptyTexts) {
    TMember m;
    TEntityDecor decor(&m, nullptr);
    // The e-mail was never set here. After the empty write below the line reads the same, so the
    // display text can't tell null from empty; only the member's field can.
    EXPECT_EQ(decor.EmailReadOnly(), QStringLiteral("E-mail:..."));
    decor.SetEmail(QString());
    // Written as a present value, never null.
    ASSERT_TRUE(m.Email().HasValue());
    // QString compares a null string equal to an empty one, so this checks for empty text, while
    // the assertion above checks that a value is there.
    EXPECT_EQ(m.Email().Value(), QString());
    EXPECT_EQ(decor.EmailReadOnly(), QStringLiteral("E-mail:..."));
    decor.SetEmail(QStringLiteral("ana@exemplo.pt"));
    EXPECT_EQ(decor.EmailReadOnly(), QStringLiteral("E-mail: ana@exemplo.pt"));
}

TEST(EntityDecor, EveryWriteTellsTheObserverModified) {
    TMember m;
    TObserverSpy spy;
    TEntityDecor decor(&m, &spy);
    // The values go in by property name, as a binding would write them, and not through the
    // setters.
    const QList<QPair<const char*, QVariant>> writes = {
        {"Name", QStringLiteral("Ana")},     {"Name2", QStringLiteral("A.")},  {"Phone", QStringLiteral("213456789")},
        {"Phone2", QStringLiteral("1")},     {"CellPhone", QStringLiteral("9")}, {"Email", QStringLiteral("a@b.pt")},
        {"NotSendMail", 1},                  {"ClubId", 7},                    {"ClubName", QStringLiteral("Centro")},
        {"DataProcessingAuth", 1},           {"MarketingPromotionsAuth", 0},   {"Note", QStringLiteral("nota")},
        {"FileLink", QStringLiteral("x")},
    };
    // setProperty returns false for a name that is not a declared property, so a renamed or
    // misspelled one fails here by name.
    for (const auto& w : writes) EXPECT_TRUE(decor.setProperty(w.first, w.second)) << w.first;
    // One notice per write, 13 in all; writing 0 to a consent that was null counts too.
    EXPECT_EQ(spy.Modified(), writes.size());
    EXPECT_EQ(decor.StateObj(), TStateObj::Modified);
}

TEST(EntityDecor, ClubLinkIsMadeWhenMissingAndKeptByTheRecordOwner) {
    TMember m;
    // Declared outside the inner scope so that it outlives the wrapper and keeps the club record
    // alive for the checks below.
    TGarbageCollector records;
    {
        TEntityDecor decor(&m, nullptr, &records);
        EXPECT_EQ(decor.ClubId(), 0);
        EXPECT_EQ(decor.ClubName(), QStringLiteral("..."));
        decor.SetClubId(3);
        decor.SetClubName(QStringLiteral("Clube Norte"));
    }
    // The wrapper is gone; the club record it made is not.
    ASSERT_NE(m.ClubId(), nullptr);
    EXPECT_EQ(m.ClubId()->Id(), 3);
    EXPECT_EQ(m.ClubId()->Name(), QStringLiteral("Clube Norte"));
    // The first write makes the club and the second reuses it, so two writes leave one record.
    EXPECT_EQ(records.Count(), 1);
}

TEST(EntityDecor, NoteIsUtf16LittleEndianAndConsentsReadZeroWhenNull) {
    TMember m;
    TEntityDecor decor(&m, nullptr);
    EXPECT_EQ(decor.Note(), QString());
    decor.SetNote(QStringLiteral("Lesão no joelho €"));
    const QByteArray bytes = m.Note();
    // Two bytes for each UTF-16 unit, with no byte order mark or terminator: 17 units give 34
    // bytes. It is an assertion because the checks below index into the array.
    ASSERT_EQ(bytes.size(), 2 * QStringLiteral("Lesão no joelho €").size());
    EXPECT_EQ(bytes.at(0), 'L');
    EXPECT_EQ(bytes.at(1), '\0');
    // The cast matters: where char is signed, 0xAC would read as a negative number and not match.
    EXPECT_EQ(quint8(bytes.at(bytes.size() - 2)), 0xAC);  // U+20AC, low byte first
    EXPECT_EQ(quint8(bytes.at(bytes.size() - 1)), 0x20);
    EXPECT_EQ(decor.Note(), QStringLiteral("Lesão no joelho €"));
    EXPECT_EQ(decor.DataProcessingAuth(), 0);
    EXPECT_EQ(decor.MarketingPromotionsAuth(), 0);
}

TEST(EntityDecor, DrinkMachineIsWrittenOnlyThroughAnExistingLink) {
    TMember m;
    TObserverSpy spy;
    TEntityDecor decor(&m, &spy);
    decor.SetDrinkMcId(4);
    decor.SetDrinkMcDesc(QStringLiteral("Máquina"));
    // Unlike the club, a missing machine is not made on write: both values are dropped and the
    // observer hears nothing.
    EXPECT_EQ(m.DrinkMcId(), nullptr);
    EXPECT_EQ(spy.Modified(), 0);
    TDrinkMc machine;
    // The member keeps a pointer to this local object, so the writes below land in it directly.
    m.SetDrinkMcId(&machine);
    decor.SetDrinkMcId(4);
    decor.SetDrinkMcDesc(QStringLiteral("Máquina"));
    EXPECT_EQ(machine.Id(), 4);
    EXPECT_EQ(decor.DrinkMcDesc(), QStringLiteral("Máquina"));
    EXPECT_EQ(spy.Modified(), 2);
}

TEST(EntityDecor, ObserverIsRemovedWithTheWrapper) {
    TMember m;
    TObserverSpy spy;
    // Held by pointer so that the wrapper can be destroyed while the member and the observer live
    // on.
    auto decor = std::make_unique<TEntityDecor>(&m, &spy);
    decor->SetName(QStringLiteral("Rui"));
    EXPECT_EQ(spy.Modified(), 1);
    decor.reset();
    // A second wrapper over the same entity tells only its own observer.
    TObserverSpy other;
    TEntityDecor again(&m, &other);
    again.SetName(QStringLiteral("Rui Costa"));
    // Still the one notice from before the reset, although the same member was written again.
    EXPECT_EQ(spy.Modified(), 1);
    EXPECT_EQ(other.Modified(), 1);
}

// ---------------------------------------------------------------- TMemberDecor

TEST(MemberDecor, ReadingGenderNeverWritesIntoTheMember) {
    TMember m;
    TObserverSpy spy;
    TMemberDecor decor(&m, &spy);
    EXPECT_EQ(decor.GenderId(), TMemberDecor::NoGender);
    EXPECT_EQ(decor.GenderReadOnly(), QStringLiteral("Género: Indefinido"));
    EXPECT_TRUE(m.GenderId().IsNull());
    // Stricter than counting Modified: no state of any kind may be reported by a read.
    EXPECT_TRUE(spy.States.isEmpty());
}

TEST(MemberDecor, GenderWritesOnlyAChange) {
    TMember m;
    TObserverSpy spy;
    TMemberDecor decor(&m, &spy);
    decor.SetGenderId(1);  // over null
    EXPECT_EQ(spy.Modified(), 1);
    // The value is already 1, so the count stays at 1; the change to 2 then raises it.
    decor.SetGenderId(1);
    EXPECT_EQ(spy.Modified(), 1);
    decor.SetGenderId(2);
    EXPECT_EQ(spy.Modified(), 2);
    EXPECT_EQ(m.GenderId(), qint64(2));
}

struct TGenderCase {
    // Null and NoGender are separate cases.
    TNullable<qint64> Gender;
    const char* Text;
};

class MemberDecorGender : public ::testing::TestWithParam<TGenderCase> {};

TEST_P(MemberDecorGender, DisplayText) {
    TMember m;
    m.SetGenderId(GetParam().Gender);
    EXPECT_EQ(TMemberDecor(&m, nullptr).GenderReadOnly(), QString::fromUtf8(GetParam().Text));
}

// A null gender reads "Indefinido", but a stored NoGender gives an empty text, just as the unknown
// value 7 does.
INSTANTIATE_TEST_SUITE_P(Cases, MemberDecorGender,
                         ::testing::Values(TGenderCase{{}, "Género: Indefinido"}, TGenderCase{qint64(0), "Género: Masculino"},
                                           TGenderCase{qint64(1), "Género: Feminino"}, TGenderCase{qint64(2), "Género: Outro"},
                                           TGenderCase{qint64(TMemberDecor::NoGender), ""}, TGenderCase{qint64(7), ""}));

TEST(MemberDecor, BirthdayZeroIsAPresentEmptyDate) {
    TMember m;
    TMemberDecor decor(&m, nullptr);
    EXPECT_TRUE(decor.IsEmptyBirthday());
    EXPECT_EQ(decor.BirthdayReadOnly(), QStringLiteral("Data de nascimento:..."));
    decor.SetBirthday(TDateTime::FromDate(1990, 2, 28));
    EXPECT_FALSE(decor.IsEmptyBirthday());
    EXPECT_EQ(decor.BirthdayReadOnly(), QStringLiteral("Data de nascimento: 28-02-1990"));
    // Clearing stores a zero date instead of null, yet both count as an empty birthday.
    decor.SetBirthday(TDateTime());
    EXPECT_TRUE(decor.IsEmptyBirthday());
    ASSERT_TRUE(m.Birthday().HasValue());
    EXPECT_TRUE(m.Birthday().Value().IsZero());
}

TEST(MemberDecor, ReferenceLinksReadPlaceholdersAndAreMadeOnWrite) {
    TMember m;
    TGarbageCollector records;
    TMemberDecor decor(&m, nullptr, &records);
    EXPECT_EQ(decor.JobDescription(), QStringLiteral("..."));
    EXPECT_EQ(decor.TitleDescription(), QStringLiteral("..."));
    EXPECT_EQ(decor.CivilStDescription(), QStringLiteral("..."));
    EXPECT_EQ(decor.TrainerName(), QStringLiteral("..."));
    EXPECT_EQ(decor.NutrioName(), QStringLiteral("..."));
    EXPECT_EQ(decor.SalesManName(), QStringLiteral("..."));
    decor.SetJobId(5);
    decor.SetJobDescription(QStringLiteral("Enfermeiro"));
    decor.SetSalesManId(9);
    decor.SetSalesManName(QStringLiteral("Eduardo"));
    EXPECT_EQ(m.JobId()->Id(), 5);
    EXPECT_EQ(decor.JobDescription(), QStringLiteral("Enfermeiro"));
    EXPECT_EQ(m.SaleManId()->Name(), QStringLiteral("Eduardo"));
    // Four writes made two records, one for the job and one for the salesman. The six placeholder
    // reads above made none.
    EXPECT_EQ(records.Count(), 2);
}

// ---------------------------------------------------------------- TAddressDecor

TEST(AddressDecor, ClearingACityStoresAPresentEmptyText) {
    TAddress a;
    // Set on the address before the wrapper exists, so the single notice counted below comes from
    // the clearing.
    a.SetCity(QStringLiteral("Lisboa"));
    TObserverSpy spy;
    TAddressDecor decor(&a, &spy);
    decor.SetCity(QString());
    ASSERT_TRUE(a.City().HasValue());
    EXPECT_EQ(a.City().Value(), QString());
    EXPECT_EQ(spy.Modified(), 1);
}

TEST(AddressDecor, WithoutAnAddressReadsAreEmptyAndWritesChangeNothing) {
    TObserverSpy spy;
    TAddressDecor decor(nullptr, &spy);
    EXPECT_EQ(decor.AddressDetail(), QString());
    EXPECT_EQ(decor.PostalCode(), QString());
    decor.SetCity(QStringLiteral("Porto"));
    // The write is dropped, not held in the wrapper.
    EXPECT_EQ(decor.City(), QString());
    EXPECT_EQ(spy.Modified(), 0);
}

// ---------------------------------------------------------------- TCustomBIDecor

TEST(CustomBIDecor, HolderTextsOfMembersAndCompanies) {
    TMember self;
    self.SetCustomCod(QStringLiteral("S00007"));
    self.SetName(QStringLiteral("Rita Gomes"));
    TCustomBIDecor own(&self, nullptr);
    // No payer is linked, so the member counts as her own holder, with type 0; the company payer
    // below gives type 1.
    EXPECT_EQ(own.CustomIdBIForBinding(), QStringLiteral("O próprio"));
    EXPECT_EQ(own.CustomForBinding(), QStringLiteral("S00007 Rita Gomes"));
    EXPECT_EQ(own.CustomIdBiType(), 0);

    TEnterpr firm;
    firm.SetCustomCod(QStringLiteral("E001"));
    firm.SetName(QStringLiteral("Ginásio Lda"));
    TMember billed;
    billed.SetCustomIdBi(&firm);
    TCustomBIDecor member(&billed, nullptr);
    EXPECT_EQ(member.CustomIdBIForBinding(), QStringLiteral("E001 Ginásio Lda"));
    EXPECT_EQ(member.CustomIdBiType(), 1);
    // The very object that was linked comes back, not a copy.
    EXPECT_EQ(member.CustomBi(), &firm);

    TObserverSpy spy;
    // A company taken as the wrapped party has no holder of its own: the text is empty and a
    // written id is ignored without a notice.
    TCustomBIDecor company(&firm, &spy);
    EXPECT_EQ(company.CustomIdBIForBinding(), QString());
    company.SetCustomIdBI(4);
    EXPECT_EQ(spy.Modified(), 0);
}

}  // namespace
