// What the lookup lists load for each kind (against the stand-in), the texts
// and order of their rows, and the two lookup frames: the popup list and the
// search box.

#include "FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "Enum.Translator.h"
#include "Frame.SmallSearch.h"
#include "Frame.SmallSearchForPopup.h"
#include "Rest.Connection.h"
#include "SmallSearch.Load.h"
#include "Sys.Connection.h"
#include "Sys.RTTI.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupLookupList.h"
#include "ViewModel.SmallSearch.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>

#include <gtest/gtest.h>

using FrameworkTest::WaitForTasks;

namespace {

QString TextOf(TDBObject* aObject, const char* aProp) { return LookupPropertyText(aObject, QLatin1String(aProp)); }

// An entry carries either an enumeration value or a record. For the first the description is used
// and aProp is ignored, so the same call serves both kinds of list.
QStringList Texts(const TSmallSearchLoad& aLoad, const char* aProp) {
    QStringList out;
    for (const TSmallSearchEntry& e : aLoad.Entries) out << (e.Enum ? e.Enum->Description() : TextOf(e.Object, aProp));
    return out;
}

// Keeps the order and length of Entries, so a position here is also a position there; enumeration
// ids are widened to the 64 bits of record ids.
QList<qint64> Ids(const TSmallSearchLoad& aLoad) {
    QList<qint64> out;
    for (const TSmallSearchEntry& e : aLoad.Entries) out << (e.Enum ? e.Enum->Id() : DBObjectId(e.Object));
    return out;
}

// Takes company and club from the shared settings, which the fixture's SetUp fills first. Leaving
// out aSearchId means the none id, which several kinds treat as a case of its own.
TSmallSearchRequest Request(const char* aClassName, qint64 aSearchId = TLookupId::None) {
    TSmallSearchRequest r;
    r.ClassName = QLatin1String(aClassName);
    r.SearchIdParam = aSearchId;
    r.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    r.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    return r;
}

// An owner of a lookup that records what it was handed.
struct TOwner : iSearchObject {
    int Calls = 0;
    int Cancels = 0;
    // The record from the latest call, not owned here. It is overwritten on every call and becomes
    // null when the clear row of a record list is picked.
    TDBObject* Object = nullptr;
    bool HadEntry = false;
    int EntryId = 0;
    QString EntryText;
    QString EntryName;
    void SearchObject(TSearchedObject& aObject) override {
        ++Calls;
        Object = aObject.Object;
        // Set afresh on each call, but the three entry fields keep their earlier values when no
        // entry comes, so a test has to look at HadEntry before trusting them.
        HadEntry = aObject.Entry != nullptr;
        if (aObject.Entry) {
            // The values are copied out during the call rather than keeping the pointer, so the
            // checks do not depend on how long the entry lives.
            EntryId = aObject.Entry->Id();
            EntryText = aObject.Entry->Description();
            EntryName = aObject.Entry->EnumName();
        }
    }
    void CancelSearchObject() override { ++Cancels; }
};

// Counts the server connections made while it lives.
struct TConnectionCounter {
    int Count = 0;
    TConnectionCounter() {
        // The factory holds this object's address, so the counter must stay where it is for as
        // long as the factory is installed. It still opens a real connection, so counting does not
        // change what the load returns.
        SetDBConnectionFactory([this](int aTimeout) {
            ++Count;
            return TSysConnection::GetInstance().RestInitialize(aTimeout);
        });
    }
    // Takes the factory away before the address it captured stops being valid.
    ~TConnectionCounter() { SetDBConnectionFactory({}); }
};

class LookupsStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        // Comes after the base SetUp and before any test body, because Request reads the company
        // and club chosen here.
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
};

}  // namespace

// --- The load table -----------------------------------------------------------------------

TEST_F(LookupsStandIn, DiscountsOfTheKindTheSearchIdAsksFor) {
    // Search id 1 asks for the recurring discounts of groups (2 or more
    // active members), any other for a member's own (fewer than 2).
    struct TCase {
        qint64 SearchId;
        bool Groups;
    };
    // 257 must answer like 1, not like the other ids: its low byte is 1 (257 = 256 + 1). 0 and the
    // none id both stand for a member's own discounts.
    for (const TCase& c : {TCase{1, true}, TCase{0, false}, TCase{TLookupId::None, false}, TCase{257, true}}) {
        TSmallSearchRequest r = Request("TDiscoun", c.SearchId);
        r.ShowExtraFilterItem = true;
        r.ExtraFilterItemText = QStringLiteral("Todos");
        r.ExtraFilterItemId = TLookupId::All;
        r.ShowExtraFilterItem2 = true;  // the kind allows one extra row only
        r.ExtraFilterItemText2 = QStringLiteral("Nenhum");
        const TSmallSearchLoad load = LoadSmallSearch(r);
        // One extra row and at least one discount; with fewer, the loop below would check nothing
        // and still pass.
        ASSERT_GE(load.Entries.size(), 2u) << c.SearchId;
        EXPECT_EQ(DBObjectId(load.Entries[0].Object), TLookupId::All);
        EXPECT_EQ(TextOf(load.Entries[0].Object, "Description"), QStringLiteral("Todos"));
        for (std::size_t i = 1; i < load.Entries.size(); ++i) {
            const QString name = TextOf(load.Entries[i].Object, "Description");
            EXPECT_EQ(TSysRTTI::GetPropAttribValue(load.Entries[i].Object, QStringLiteral("SingleDiscount")).toInt(), 0)
                << c.SearchId << " " << name.toStdString();
            const int minimum = TSysRTTI::GetPropAttribValue(load.Entries[i].Object, QStringLiteral("MinActiveMembers")).toInt();
            // Compares two truths, so it fails both ways: a minimum of 2 under search id 0 is as
            // wrong as a minimum of 1 under search id 1.
            EXPECT_EQ(minimum >= 2, c.Groups) << c.SearchId << " " << name.toStdString();
            EXPECT_NE(name, QStringLiteral("Nenhum"));
        }
    }
}

// Request without an id uses the none id, the one case where the former trainer must appear; 0, 1
// and the all id must each leave him out.
TEST_F(LookupsStandIn, TrainersOfEveryStatusOnlyForTheNoneSearchId) {
    const QString former = QStringLiteral("Gabriel Antigo");
    EXPECT_TRUE(Texts(LoadSmallSearch(Request("TTrainerView")), "Name").contains(former));
    for (qint64 id : {qint64(0), qint64(1), TLookupId::All})
        EXPECT_FALSE(Texts(LoadSmallSearch(Request("TTrainerView", id)), "Name").contains(former)) << id;
}

TEST_F(LookupsStandIn, ClubsTheUserMayNotOpenLeaveTheListAndTakeTheAllRowWithThem) {
    // The baseline for the counts below: no extra row and no permission check, so its size is the
    // number of clubs.
    const TSmallSearchLoad all = LoadSmallSearch(Request("TClub", TLookupId::None));
    // With two clubs or more, barring one still leaves a club to list.
    ASSERT_GE(all.Entries.size(), 2u);
    const qint64 barred = DBObjectId(all.Entries[1].Object);
    auto request = [&](qint64 aSearchId, bool aBarOne) {
        TSmallSearchRequest r = Request("TClub", aSearchId);
        r.ShowExtraFilterItem = true;
        r.ExtraFilterItemText = QStringLiteral("Todos");
        r.ExtraFilterItemId = TLookupId::All;
        // Copies both values, because the request is returned and used after aBarOne, a parameter
        // of the enclosing lambda, has gone.
        r.MayOpenClub = [aBarOne, barred](qint64 aClub) { return !aBarOne || aClub != barred; };
        return r;
    };
    // Barred from one club: the permitted clubs, no "Todos".
    const TSmallSearchLoad some = LoadSmallSearch(request(TLookupId::All, true));
    EXPECT_FALSE(Ids(some).contains(barred));
    EXPECT_FALSE(Ids(some).contains(TLookupId::All));
    // Only the barred club is missing and no extra row makes up for it: with 3 clubs in the
    // baseline, 2 entries are expected here.
    EXPECT_EQ(some.Entries.size(), all.Entries.size() - 1);
    // Every club open: "Todos" stands first.
    const TSmallSearchLoad every = LoadSmallSearch(request(TLookupId::All, false));
    ASSERT_FALSE(every.Entries.empty());
    EXPECT_EQ(DBObjectId(every.Entries[0].Object), TLookupId::All);
    EXPECT_EQ(every.Entries.size(), all.Entries.size() + 1);
    // By company, the same rule.
    const TSmallSearchLoad company = LoadSmallSearch(request(TSysVarSettingsVantor::GetInstance().CompanyId(), true));
    EXPECT_FALSE(Ids(company).contains(barred));
    // The none search id lists every club, whatever the permissions.
    const TSmallSearchLoad unfiltered = LoadSmallSearch(request(TLookupId::None, true));
    EXPECT_TRUE(Ids(unfiltered).contains(barred));
    // The permission callback still bars a club in this request, yet the extra row stays, unlike
    // in the searches by the all id.
    EXPECT_EQ(DBObjectId(unfiltered.Entries[0].Object), TLookupId::All);
}

// Runs one request with two extra rows against kinds that treat them differently: jobs take both,
// banks take neither, and an enumeration gets them as entries of its own type.
TEST_F(LookupsStandIn, ExtraRowsStandInFrontSecondAboveFirstWhereTheKindAllowsThem) {
    auto withExtras = [](const char* aClass) {
        TSmallSearchRequest r = Request(aClass);
        r.ShowExtraFilterItem = true;
        r.ExtraFilterItemText = QStringLiteral("Todas");
        r.ExtraFilterItemId = TLookupId::All;
        r.ShowExtraFilterItem2 = true;
        r.ExtraFilterItemText2 = QStringLiteral("Sem profissão");
        r.ExtraFilterItemId2 = TLookupId::None;
        return LoadSmallSearch(r);
    };
    const TSmallSearchLoad jobs = withExtras("TJob");
    ASSERT_GE(jobs.Entries.size(), 3u);
    // The first extra row goes in front of the records and the second in front of that, so "Sem
    // profissão" precedes "Todas" although it was given second.
    EXPECT_EQ(Texts(jobs, "Description").mid(0, 2), (QStringList{"Sem profissão", "Todas"}));
    EXPECT_EQ(Ids(jobs).mid(0, 2), (QList<qint64>{TLookupId::None, TLookupId::All}));
    const TSmallSearchLoad banks = withExtras("TBank");
    EXPECT_FALSE(Ids(banks).contains(TLookupId::All));
    // Shows that the banks were really loaded, so the missing extra row is not just the result of
    // an empty list.
    EXPECT_TRUE(Texts(banks, "Description").contains(QStringLiteral("Novo Banco")));
    // An enumeration's extra rows are entries of the list.
    const TSmallSearchLoad states = withExtras("TEventStatus");
    ASSERT_TRUE(states.IsEnum);
    EXPECT_EQ(states.Entries[0].Enum->Id(), int(TLookupId::None));
    EXPECT_EQ(states.Entries[1].Enum->Description(), QStringLiteral("Todas"));
    // The added entry carries the name of the enumeration it joins, so an owner told of it can
    // still tell which list it came from.
    EXPECT_EQ(states.Entries[1].Enum->EnumName(), QStringLiteral("TEventStatus"));
    EXPECT_EQ(states.Entries[2].Enum->Description(), QStringLiteral("Novo"));
    // The templates' extra row is of their own class.
    TSmallSearchRequest sms = Request("TTeSms");
    sms.ShowExtraFilterItem = true;
    sms.ExtraFilterItemText = QStringLiteral("Todos");
    sms.ExtraFilterItemId = TLookupId::All;
    const TSmallSearchLoad templates = LoadSmallSearch(sms);
    ASSERT_FALSE(templates.Entries.empty());
    // The class matters because the rows are read by property name: this kind shows Title, and a
    // record of another class might not have one.
    EXPECT_EQ(templates.Entries[0].Object->ClassMeta().ClassName(), QStringLiteral("TTeSms"));
    EXPECT_EQ(TextOf(templates.Entries[0].Object, "Title"), QStringLiteral("Todos"));
}

// HasList and the number of entries are separate facts: the first says that a list came back, even
// an empty one, and BuildLookupRows gives no rows at all without it.
TEST_F(LookupsStandIn, KindsWithoutARowAreReadByDescription) {
    const TSmallSearchLoad days = LoadSmallSearch(Request("TClosDay"));
    EXPECT_TRUE(days.HasList);
    EXPECT_TRUE(Texts(days, "Description").contains(QStringLiteral("Natal")));
    EXPECT_TRUE(LoadSmallSearch(Request("TPlan")).Entries.empty());
    EXPECT_TRUE(LoadSmallSearch(Request("TPaySet")).HasList);
}

TEST_F(LookupsStandIn, PeopleByEntityTypeGetAnAllRowInFrontOfEachType) {
    TSmallSearchRequest r = Request("TEntityView", 1);
    r.ForEntity = true;
    // The order of the types is the order of the blocks in the result: trainers first, then staff.
    r.EntityTypeIds = {int(TEntityType::etTrainer), int(TEntityType::etStaff)};
    r.AddAllOptionForEntity = true;
    const TSmallSearchLoad load = LoadSmallSearch(r);
    // Two types, each with its all row and at least one person, make 4.
    ASSERT_GE(load.Entries.size(), 4u);
    QList<int> allRows;
    // Collects where the all rows stand, since the start of the second block depends on how many
    // trainers there are.
    for (std::size_t i = 0; i < load.Entries.size(); ++i)
        if (DBObjectId(load.Entries[i].Object) == TLookupId::All) allRows << int(i);
    ASSERT_EQ(allRows.size(), 2);
    EXPECT_EQ(allRows[0], 0);
    auto type = [&](int i) { return TSysRTTI::GetPropAttribValue(load.Entries[std::size_t(i)].Object, QStringLiteral("EntityTypeId")).toInt(); };
    EXPECT_EQ(type(0), int(TEntityType::etTrainer));
    EXPECT_EQ(type(allRows[1]), int(TEntityType::etStaff));
    // The entry just before the second all row is still a trainer, so the blocks do not mix: with
    // all rows at 0 and 5, entry 4 is a trainer and entry 5 is staff.
    EXPECT_EQ(type(allRows[1] - 1), int(TEntityType::etTrainer));
    EXPECT_TRUE(Texts(load, "Name").contains(QStringLiteral("Gabriel Antigo")));  // inactive ones asked for
    // The none id leaves the inactive trainer out here, the reverse of what it does for
    // TTrainerView, where it is the id that brings him in.
    r.SearchIdParam = TLookupId::None;
    EXPECT_FALSE(Texts(LoadSmallSearch(r), "Name").contains(QStringLiteral("Gabriel Antigo")));
}

// --- Row texts ------------------------------------------------------------------------------

TEST(LookupRows, DiscountCodesReadAsPercentagesWithTheDesktopSeparator) {
    struct TCase {
        double Perc;
        const char* Description;
        const char* Promo;  // nullptr: null
        bool MBPay;
        const char* Text;
    };
    const std::vector<TCase> cases = {
        {15, "Anual", "PROMO ", true, "15,00 % - Anual (PROMO)"},
        {15, "Anual", "PROMO", false, "15,00 % - Anual"},
        {15, "Anual", "   ", true, "15,00 % - Anual"},
        {15, "Anual", nullptr, true, "15,00 % - Anual"},
        {7.5, "Família", nullptr, false, "7,50 % - Família"},
        {0, "Todos", nullptr, true, "Todos"},
    };
    for (const TCase& c : cases) {
        TSmallSearchLoad load;
        load.HasList = true;
        // Made through load.Extras, while Entries holds just a pointer to it; the test never
        // deletes the record itself.
        auto* d = load.Extras.Make<TDiscoun>();
        d->SetId(3);
        d->SetDescription(QString::fromUtf8(c.Description));
        d->SetDiscountPerc(c.Perc);
        // The null case skips the setter, so the promotional code stays unset instead of becoming
        // an empty text.
        if (c.Promo) d->SetPromotionalCode(QString::fromUtf8(c.Promo));
        load.Entries.push_back({d, nullptr});
        TLookupRowOptions o;
        o.ClassName = QStringLiteral("TDiscoun");
        o.DescriptionColumnName = QStringLiteral("Description");
        o.CodeColumnName = QStringLiteral("DiscountPerc");
        o.EnableMBPay = c.MBPay;
        const TLookupRows rows = BuildLookupRows(load, o);
        ASSERT_EQ(rows.Rows.size(), 1u);
        EXPECT_EQ(rows.Rows[0].Text, QString::fromUtf8(c.Text)) << c.Description;
    }
}

// Feeds one record at a time through the row builder under a given kind. The mark follows the kind
// named in the options and not the record's class: the same TStatusR record reads "Férias", "(SMS)
// Férias" or "(Notificação) Férias".
TEST(LookupRows, KindsPutTheirMarksAndCodesInFront) {
    TSmallSearchLoad load;
    load.HasList = true;
    auto add = [&](TDBObject* o) { load.Entries.push_back({o, nullptr}); };
    auto* trainer = load.Extras.Make<TTrainerView>();
    trainer->SetName(QStringLiteral("Gabriel"));
    // Trainers are marked by a Disabled of 1 and modalities by an Enabled of 0, and the mark
    // agrees in gender: "(Inativo)" against "(Inativa)".
    trainer->SetDisabled(1);
    auto* modality = load.Extras.Make<TClassX>();
    modality->SetDescription(QStringLiteral("Step"));
    modality->SetEnabled(0);
    auto* reason = load.Extras.Make<TStatusR>();
    reason->SetTitle(QStringLiteral("Férias"));
    reason->SetEnabled(1);
    auto* tax = load.Extras.Make<TTax>();
    tax->SetDescription(QStringLiteral("IVA 23%"));
    tax->SetTaxPercente(23);
    auto* country = load.Extras.Make<TCountry>();
    country->SetName(QStringLiteral("Portugal"));
    country->SetCountryCode(QStringLiteral("PT"));
    auto* dated = load.Extras.Make<TClassDt>();  // a null nullable text reads as empty
    struct TCase {
        const char* Kind;
        TDBObject* Object;
        const char* Description;
        const char* Code;
        const char* Text;
    };
    // With a code column the text is code, " - ", description, and a numeric code gets two
    // decimals (23 becomes "23,00"). The separator stays when both parts are empty, giving " - ",
    // while an unknown column without a code gives an empty text.
    const std::vector<TCase> cases = {
        {"TTrainerView", trainer, "Name", "", "(Inativo) Gabriel"},
        {"TClassX", modality, "Description", "", "(Inativa) Step"},
        {"TStatusR", reason, "Title", "", "Férias"},
        {"TTeSms", reason, "Title", "", "(SMS) Férias"},
        {"TTePush", reason, "Title", "", "(Notificação) Férias"},
        {"TTax", tax, "Description", "TaxPercente", "23,00 - IVA 23%"},
        {"TCountry", country, "Name", "CountryCode", "PT - Portugal"},
        {"TClassDt", dated, "Description", "ShortDesc", " - "},
        {"TClassDt", dated, "NoSuchColumn", "", ""},
    };
    for (const TCase& c : cases) {
        // A fresh load for each case keeps the rows apart, but its entry points at a record made
        // by the outer load, which therefore has to live through the loop.
        TSmallSearchLoad one;
        one.HasList = true;
        one.Entries.push_back({c.Object, nullptr});
        TLookupRowOptions o;
        o.ClassName = QLatin1String(c.Kind);
        o.DescriptionColumnName = QLatin1String(c.Description);
        o.CodeColumnName = QLatin1String(c.Code);
        const TLookupRows rows = BuildLookupRows(one, o);
        ASSERT_EQ(rows.Rows.size(), 1u) << c.Kind;
        EXPECT_EQ(rows.Rows[0].Text, QString::fromUtf8(c.Text)) << c.Kind;
    }
    Q_UNUSED(add);
}

// Covers the rows that are not records, namely the clear row and the type headers, and how they
// shift the index of the preselected row.
TEST(LookupRows, ClearRowHeadersAndThePreselectedRow) {
    TSmallSearchLoad load;
    load.HasList = true;
    auto* gym = load.Extras.Make<TProdGT>();
    gym->SetId(10);
    gym->SetDescription(QStringLiteral("Ginásio"));
    auto* shop = load.Extras.Make<TProdGT>();
    shop->SetId(11);
    shop->SetDescription(QStringLiteral("Loja"));
    auto* allType = load.Extras.Make<TProdGT>();
    allType->SetId(TLookupId::All);
    // Entries are added in call order and a header is put in where the type changes, so groups of
    // one type have to be added one after the other.
    auto group = [&](qint64 aId, const char* aText, TProdGT* aType) {
        auto* g = load.Extras.Make<TProdGrp>();
        g->SetId(aId);
        g->SetDescription(QString::fromUtf8(aText));
        g->SetProdGTId(aType);
        load.Entries.push_back({g, nullptr});
    };
    // The all group reads "Todas / Todas" and gets no header, although its type has no description
    // set.
    group(TLookupId::All, "Todas", allType);
    group(1, "Mensalidades", gym);
    group(2, "Aulas", gym);
    group(3, "Bebidas", shop);
    TLookupRowOptions o;
    o.ClassName = QStringLiteral("TProdGrpOrTProdGT");
    o.ShowClearItem = true;
    const TLookupRows rows = BuildLookupRows(load, o);
    QStringList texts;
    QList<TLookupRow::TKind> kinds;
    for (const TLookupRow& r : rows.Rows) {
        texts << r.Text;
        kinds << r.Kind;
    }
    // Four groups become seven rows: the clear row, the all group, "Ginásio" above groups 1 and 2,
    // and "Loja" above group 3.
    EXPECT_EQ(texts, (QStringList{"", "Todas / Todas", "Ginásio", "Mensalidades", "Aulas", "Loja", "Bebidas"}));
    EXPECT_EQ(kinds[0], TLookupRow::TKind::Clear);
    EXPECT_EQ(kinds[2], TLookupRow::TKind::Header);
    EXPECT_EQ(kinds[5], TLookupRow::TKind::Header);
    EXPECT_EQ(rows.Preselected, -1);

    // Preselection by id, whatever stands above the row.
    TSmallSearchLoad plain;
    plain.HasList = true;
    // Id 9 occurs twice on purpose, to fix which of the two rows is preselected.
    for (int id : {4, 9, 9}) {
        auto* job = plain.Extras.Make<TJob>();
        job->SetId(id);
        job->SetDescription(QStringLiteral("Profissão %1").arg(id));
        plain.Entries.push_back({job, nullptr});
    }
    TLookupRowOptions p;
    p.ClassName = QStringLiteral("TJob");
    p.DescriptionColumnName = QStringLiteral("Description");
    p.ShowClearItem = true;
    p.DefaultIdForSelect = 9;
    // The index counts the clear row: clear is 0, id 4 is 1, the first id 9 is 2 and the second is
    // 3, so the first match wins.
    EXPECT_EQ(BuildLookupRows(plain, p).Preselected, 2);
    p.DefaultIdForSelect = TLookupId::None;
    // The none id asks for no preselection, and -1 says that there is none.
    EXPECT_EQ(BuildLookupRows(plain, p).Preselected, -1);
    // No list at all: not even the clear row.
    TSmallSearchLoad none;
    EXPECT_TRUE(BuildLookupRows(none, p).Rows.empty());
}

TEST(LookupRows, PeopleUnderPluralHeadersWithTheirTypesLetter) {
    TSmallSearchLoad load;
    load.HasList = true;
    auto person = [&](qint64 aId, const char* aName, TEntityType aType, int aDisabled = 0) {
        auto* p = load.Extras.Make<TEntityView>();
        p->SetId(aId);
        p->SetName(QString::fromUtf8(aName));
        p->SetEntityTypeId(int(aType));
        p->SetDisabled(aDisabled);
        load.Entries.push_back({p, nullptr});
    };
    auto* extra = load.Extras.Make<TEntityView>();
    extra->SetId(TLookupId::None);
    extra->SetName(QStringLiteral("Sem responsável"));
    // An extra row has the none id as its type too, which leaves it without a header above it and
    // without a letter in front of its name.
    extra->SetEntityTypeId(int(TLookupId::None));
    load.Entries.push_back({extra, nullptr});
    person(1, "Bruno", TEntityType::etTrainer);
    person(2, "Gabriel", TEntityType::etTrainer, 1);
    person(3, "Eduardo", TEntityType::etSaleman);
    TLookupRowOptions o;
    o.ClassName = QStringLiteral("TEntityView");
    o.DescriptionColumnName = QStringLiteral("Name");
    o.ForEntity = true;
    QStringList texts;
    for (const TLookupRow& r : BuildLookupRows(load, o).Rows) texts << r.Text;
    // The expected headers come from the translator in their plural form, so the check follows its
    // wording. The letter of each person is taken from the same word.
    const QString trainers = TEnumTranslator::Translate(TEntityType::etTrainer, true);
    const QString salesmen = TEnumTranslator::Translate(TEntityType::etSaleman, true);
    // Each type opens with its header, and its people follow as letter, " - ", name. The inactive
    // mark goes in front of the letter, not between letter and name.
    EXPECT_EQ(texts, (QStringList{"Sem responsável", trainers, trainers.left(1).toUpper() + " - Bruno",
                                  "(Inativo) " + trainers.left(1).toUpper() + " - Gabriel", salesmen,
                                  salesmen.left(1).toUpper() + " - Eduardo"}));
    o.ClassName = QStringLiteral("TClub");  // another kind shows nothing
    EXPECT_TRUE(BuildLookupRows(load, o).Rows.empty());
}

// --- The popup list ------------------------------------------------------------------------

TEST_F(LookupsStandIn, PopupListLoadsInTheBackgroundAndReportsWhatIsClicked) {
    // Declared before the frame, so it is destroyed after it and the frame never outlives the
    // owner it reports to.
    TOwner owner;
    // The last argument asks for the clear row, which is why row 0 is not a job and the first
    // record is row 1.
    TFrameSmallSearchForPopup frame(nullptr, &owner, QStringLiteral("Description"), false, QString(), true);
    frame.SetClassName(QStringLiteral("TJob"));
    frame.resize(300, 400);
    frame.show();
    // Attached before the first load so that it watches the model change; in Fatal mode a broken
    // model rule ends the run at once.
    QAbstractItemModelTester tester(frame.List()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    frame.RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    // Checked before any waiting: the load is still under way and the list stays hidden until its
    // rows are there.
    EXPECT_FALSE(frame.List()->isVisible());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.List()->isVisible());
    EXPECT_TRUE(frame.List()->isEnabled());
    const auto& rows = frame.Rows().Rows;
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].Kind, TLookupRow::TKind::Clear);

    frame.PickRow(1);
    ASSERT_EQ(owner.Calls, 1);
    ASSERT_NE(owner.Object, nullptr);
    EXPECT_EQ(TextOf(owner.Object, "Description"), rows[1].Text);
    EXPECT_EQ(frame.SelectedObject(), owner.Object);
    // Kept apart because the next pick overwrites owner.Object. The record must still be readable
    // after a second load has replaced the rows it came from.
    TDBObject* picked = owner.Object;
    // A newer load leaves the record handed over alive.
    frame.RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(TextOf(picked, "Description"), rows[1].Text);

    frame.PickRow(0);  // the clear row
    EXPECT_EQ(owner.Calls, 2);
    // On a list of records the clear row is still reported, as a call with neither record nor
    // entry.
    EXPECT_EQ(owner.Object, nullptr);
    EXPECT_FALSE(owner.HadEntry);
    EXPECT_EQ(frame.SelectedObject(), nullptr);
}

// An enumeration has no records, so a pick reaches the owner as an entry while SelectedObject
// stays null.
TEST_F(LookupsStandIn, PopupListOfAnEnumerationReportsPassingEntries) {
    TOwner owner;
    TFrameSmallSearchForPopup frame(nullptr, &owner, QStringLiteral("Description"), false, QString(), true);
    frame.SetClassName(QStringLiteral("TTaskStatusFilter"));
    frame.RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(frame.Rows().Rows.size(), 7u);
    // Row 0 is the clear row, so row 2 is the second value of the enumeration.
    frame.PickRow(2);
    EXPECT_TRUE(owner.HadEntry);
    EXPECT_EQ(owner.EntryId, 201);
    EXPECT_EQ(owner.EntryText, QStringLiteral("Concluídos"));
    EXPECT_EQ(owner.EntryName, QStringLiteral("TTaskStatusFilter"));
    frame.PickRow(0);
    // Here the clear row does come as an entry, with the none id, an empty text and the
    // enumeration's name, unlike the clear row of a record list.
    EXPECT_EQ(owner.EntryId, int(TLookupId::None));
    EXPECT_TRUE(owner.EntryText.isEmpty());
    EXPECT_EQ(owner.EntryName, QStringLiteral("TTaskStatusFilter"));
    EXPECT_EQ(frame.SelectedObject(), nullptr);
}

// Covers three outcomes of a load: overtaken by a later one, failed in a frame standing alone, and
// failed in a frame inside a screen.
TEST_F(LookupsStandIn, TheNewestLoadWinsAndAFailedOneShowsTheErrorAndAnEmptyList) {
    TOwner owner;
    TFrameSmallSearchForPopup frame(nullptr, &owner, QStringLiteral("Description"), false, QString());
    frame.resize(300, 400);
    frame.SetClassName(QStringLiteral("TJob"));
    frame.RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    // The kind changes and a second load starts without waiting for the first. Whichever finishes
    // last, only the titles may be shown: "Dra." is one of them and "Engenheira" is a job.
    frame.SetClassName(QStringLiteral("TTitle"));
    frame.RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    ASSERT_TRUE(WaitForTasks());
    QStringList texts;
    for (const TLookupRow& r : frame.Rows().Rows) texts << r.Text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Dra."))) << texts.join(',').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Engenheira")));

    frame.SetClassName(QStringLiteral("TNoSuchKind"));
    frame.RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Error));
    // The titles loaded before must go too, otherwise they would pass for the rows of the failed
    // kind.
    EXPECT_TRUE(frame.Rows().Rows.empty());
    // A failed load must hand the list back enabled, or the frame could not be used again.
    EXPECT_TRUE(frame.List()->isEnabled());

    // Inside a screen, the screen shows the error (the list is too small).
    TfrFrame screen;
    screen.resize(900, 600);
    // The screen is the parent, so it deletes the inner frame and the test does not.
    auto* inner = new TFrameSmallSearchForPopup(&screen, &owner, QStringLiteral("Description"), false, QString());
    inner->SetClassName(QStringLiteral("TNoSuchKind"));
    inner->RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(screen.IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_FALSE(inner->IsPopupOpen(TfrFrame::TBasePopup::Error));
}

TEST_F(LookupsStandIn, PopupSelectionFollowsThePointerAndTheOwnersFilter) {
    TOwner owner;
    TFrameSmallSearchForPopup frame(nullptr, &owner, QStringLiteral("Description"), false, QString());
    frame.resize(300, 400);
    frame.SetClassName(QStringLiteral("TJob"));
    // The list has to be visible and laid out, because the positions of its rows are used as
    // pointer targets below.
    frame.show();
    frame.RefreshFrame(TSmallSearchType::ByDescription, true, TLookupId::None, TLookupId::None);
    ASSERT_TRUE(WaitForTasks());
    QListView* list = frame.List();
    const QRect second = list->visualRect(list->model()->index(1, 0));
    // Sent straight to the viewport with no button down, so it is a hover: it must move the
    // current row by itself, without a click.
    QMouseEvent over(QEvent::MouseMove, second.center(), list->viewport()->mapToGlobal(second.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &over);
    EXPECT_EQ(list->currentIndex().row(), 1);
    // Two pixels above the lower edge of the viewport, which has to be below the last row; the
    // height of 400 given to the frame leaves that room.
    const QPoint below(5, list->viewport()->height() - 2);
    QMouseEvent out(QEvent::MouseMove, below, list->viewport()->mapToGlobal(below), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &out);
    EXPECT_FALSE(list->currentIndex().isValid());

    frame.SetFilterText(QStringLiteral("engen"));
    int shown = 0;
    // Filtering hides rows and leaves them in the model, so rowCount stays the same and the
    // visible rows have to be counted one by one.
    for (int i = 0; i < list->model()->rowCount(); ++i) shown += list->isRowHidden(i) ? 0 : 1;
    EXPECT_EQ(shown, 1);
    // An empty filter must bring every row back, not match nothing.
    frame.SetFilterText(QString());
    for (int i = 0; i < list->model()->rowCount(); ++i) EXPECT_FALSE(list->isRowHidden(i));
}

// --- The search box ------------------------------------------------------------------------

TEST_F(LookupsStandIn, SearchBoxModesShowTheirBoxesAndTitles) {
    TOwner owner;
    TFrameSmallSearch box(nullptr, &owner, QStringLiteral("Description"));
    box.SetClassName(QStringLiteral("TJob"));
    box.show();
    struct TCase {
        TSmallSearchType Type;
        bool LoadOnOpen;
        const char* Title;
        bool Code;
        bool List;
        int Mode;
    };
    // The code mode swaps the list for the code box. Only the search by description has
    // DescriptionMode 1; the search by method shows the same list under mode 0.
    for (const TCase& c : {TCase{TSmallSearchType::ByCode, false, "INSIRA CÓDIGO", true, false, 0},
                           TCase{TSmallSearchType::ByMethod, true, "PESQUISA", false, true, 0},
                           TCase{TSmallSearchType::ByDescription, true, "PESQUISA POR DESIGNAÇÃO", false, true, 1}}) {
        box.RefreshFrame(c.Type, c.LoadOnOpen, false, QString());
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(box.lblTitleHeader()->text(), QString::fromUtf8(c.Title));
        // isVisibleTo asks whether the box would show within its frame, so the answer does not
        // depend on the state of the window around it.
        EXPECT_EQ(box.edCode()->isVisibleTo(&box), c.Code) << c.Title;
        EXPECT_EQ(box.lbObjectSearch()->isVisibleTo(&box), c.List) << c.Title;
        EXPECT_EQ(box.DescriptionMode(), c.Mode) << c.Title;
    }
    // A title passed in replaces the one belonging to the mode.
    box.RefreshFrame(TSmallSearchType::ByDescription, false, false, QStringLiteral("Notas predefinidas"));
    EXPECT_EQ(box.lblTitleHeader()->text(), QStringLiteral("Notas predefinidas"));
    box.Close();
    // Closing without a pick tells the owner exactly once that the search was given up.
    EXPECT_EQ(owner.Cancels, 1);
}

// The connection count tells a search that was refused from one that ran and found nothing, which
// the rows alone could not show.
TEST_F(LookupsStandIn, SearchBoxWantsThreeCharactersAndSendsTheTextAsTyped) {
    TOwner owner;
    TFrameSmallSearch box(nullptr, &owner, QStringLiteral("Description"));
    box.resize(599, 450);
    box.SetClassName(QStringLiteral("TClosDay"));
    box.RefreshFrame(TSmallSearchType::ByMethod, false, false, QString());
    // Installed after the box is opened without a load, so only the searches below are counted.
    TConnectionCounter counter;
    box.edDescription()->setText(QStringLiteral("na"));
    box.SearchByDescription();
    ASSERT_TRUE(WaitForTasks());
    // Two characters are too few: no connection is made and the Info popup explains why.
    EXPECT_EQ(counter.Count, 0);
    ASSERT_TRUE(box.IsPopupOpen(TfrFrame::TBasePopup::Info));
    // Puts the message away before the next search is tried.
    box.AutoHideDialog();
    box.edDescription()->setText(QStringLiteral("nat"));
    box.SearchByDescription();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(box.RowTexts(), QStringList{QStringLiteral("Natal")});
    // The minimum counts characters as typed, so three blanks pass it and the count rises to 2.
    // Trimming the text first would stop this search with the message instead.
    box.edDescription()->setText(QStringLiteral("   "));  // three blanks go out as they are: nothing matches
    box.SearchByDescription();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(counter.Count, 2);
    EXPECT_TRUE(box.RowTexts().isEmpty());
}

TEST_F(LookupsStandIn, SearchBoxPicksTheRecordReadAgainAndKeepsTheNotesLoaded) {
    TOwner owner;
    TFrameSmallSearch box(nullptr, &owner, QStringLiteral("Description"));
    box.resize(599, 450);
    box.show();
    box.SetClassName(QStringLiteral("TWarning"));
    // The line appears as soon as the kind is set, before any load, and must still be there once
    // the notes have come.
    EXPECT_TRUE(box.rcInformation()->isVisible());
    box.RefreshFrame(TSmallSearchType::ByDescription, true, false, QStringLiteral("Notas predefinidas"));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(box.IsListLoaded());
    EXPECT_TRUE(box.rcInformation()->isVisible());
    const QStringList notes = box.RowTexts();
    ASSERT_GE(notes.size(), 2);
    // Typing filters the rows already loaded.
    box.edDescription()->setText(QStringLiteral("cacifo"));
    // setText does not emit textEdited, which Qt keeps for changes made by the user, so the signal
    // is sent by hand to set off the filter.
    emit box.edDescription()->textEdited(QStringLiteral("cacifo"));
    int shown = 0;
    for (int i = 0; i < notes.size(); ++i) shown += box.IsRowShown(i) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    {
        // The inner block ends the counter's life before the pick, so it covers the reopening and
        // nothing else.
        TConnectionCounter counter;
        box.RefreshFrame(TSmallSearchType::ByDescription, true, false, QStringLiteral("Notas predefinidas"));
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(counter.Count, 0) << "a reopened list of notes is not fetched again";
    }
    box.PickRow(0);
    // A pick in the search box also needs waiting for, since the owner is told only after the
    // record has been read again.
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(owner.Calls, 1);
    ASSERT_NE(owner.Object, nullptr);
    EXPECT_EQ(TextOf(owner.Object, "Description"), notes[0]);

    // Another kind hides the information line.
    box.SetClassName(QStringLiteral("TJob"));
    box.RefreshFrame(TSmallSearchType::ByMethod, true, false, QString());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(box.rcInformation()->isVisible());
}

// For this kind the search returns the same list whatever is typed: "zzz" already gives rows, and
// "gestor" gives the same ones in the same order.
TEST_F(LookupsStandIn, SearchBoxListsOfTheirOwnIgnoreTheText) {
    TOwner owner;
    TFrameSmallSearch box(nullptr, &owner, QStringLiteral("UserName"));
    box.SetClassName(QStringLiteral("TUserX"));
    box.RefreshFrame(TSmallSearchType::ByMethod, false, false, QString());
    box.edDescription()->setText(QStringLiteral("zzz"));
    box.SearchByDescription();
    ASSERT_TRUE(WaitForTasks());
    const QStringList first = box.RowTexts();
    EXPECT_FALSE(first.isEmpty());
    box.edDescription()->setText(QStringLiteral("gestor"));
    box.SearchByDescription();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(box.RowTexts(), first);
}

TEST_F(LookupsStandIn, SearchBoxFindsProductsByTheirCode) {
    TOwner owner;
    TFrameSmallSearch box(nullptr, &owner, QStringLiteral("Description"));
    box.SetClassName(QStringLiteral("TProduct"));
    box.RefreshFrame(TSmallSearchType::ByCode, false, false, QString());
    TSmallSearchClients clients;
    // Asks for the products directly to borrow a code that is sure to exist, so no code has to be
    // written into the test.
    auto products = clients.GetAllObjectByMethodName(QStringLiteral("GetAll"), QStringLiteral("TProduct"), {true});
    ASSERT_TRUE(products && products->Count() > 0);
    const QString code = TextOf(products->RawItems().front(), "ProductCode");
    // Blanks around a code are dropped before the search, in contrast to the description search,
    // which sends them.
    box.edCode()->setText(QStringLiteral("  ") + code + QStringLiteral(" "));
    box.SearchByCode();
    ASSERT_TRUE(WaitForTasks());
    // The code box is emptied after a search, ready for the next code.
    EXPECT_TRUE(box.edCode()->text().isEmpty());
    ASSERT_EQ(owner.Calls, 1);
    EXPECT_EQ(TextOf(owner.Object, "ProductCode"), code);
    box.edCode()->setText(QStringLiteral("NAO-EXISTE"));
    box.SearchByCode();
    ASSERT_TRUE(WaitForTasks());
    // An unknown code is not reported to the owner, so the count stays at 1, but the product
    // selected before is dropped.
    EXPECT_EQ(owner.Calls, 1);
    EXPECT_EQ(box.SelectedObject(), nullptr);
}

// What is typed on a list box finds its entry as the lookups match: case
// and accents aside, from the entry shown on, round again.
TEST(LookupRows, TypingFindsTheEntryCaseAndAccentsAside) {
    const QStringList levels{QString(), QStringLiteral("Iniciante"), QStringLiteral("Intermédio"), QStringLiteral("Avançado"),
                             QStringLiteral("Outro")};
    struct TCase {
        const char* Typed;
        int From;
        int Found;
    };
    // "int" passes over "Iniciante" and finds 2. From 3, "in" goes through 3 and 4, then round to
    // 0 and 1. The typed text must be the start of the entry, so the longer "intermedios" finds
    // nothing, and an empty text gives -1 even though entry 0 is empty.
    const TCase cases[] = {
        {"Intermédio", 0, 2}, {"intermedio", 0, 2}, {"INTERMÉDIO", 0, 2}, {"int", 0, 2}, {"in", 0, 1},
        {"in", 3, 1},  // round again past the end
        {"avanc", 0, 3}, {"Avançado", 4, 3}, {"x", 0, -1}, {"", 0, -1}, {"intermedios", 0, -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ListTypeAhead::Find(levels, QString::fromUtf8(c.Typed), c.From), c.Found) << c.Typed << " from " << c.From;
}

// On a closed list box and on its open list: a quick run of letters adds up,
// with or without the accents; a pick is told as a user's pick.
TEST(LookupRows, ATypedRunPicksOnAListBoxAndOnItsOpenList) {
    ListTypeAhead::Install();
    QComboBox box;
    box.addItems({QString(), QStringLiteral("Iniciante"), QStringLiteral("Intermédio"), QStringLiteral("Avançado")});
    box.resize(240, 30);
    box.show();
    // Keys and the popup need a window that is really on screen, so the test stops if it never
    // appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the resets
    // below are not counted.
    QSignalSpy picked(&box, &QComboBox::activated);
    for (const char* typed : {"intermedio", "Intermédio"}) {
        // Back to the empty entry, so the second spelling has to move the box again instead of
        // finding it already in place.
        box.setCurrentIndex(0);
        FrameworkTest::TypeRun(&box, QString::fromUtf8(typed));
        EXPECT_EQ(box.currentText(), QStringLiteral("Intermédio")) << typed;
    }
    // At least 2 and not exactly 2, as a run may report a pick for more than one of its letters.
    EXPECT_GE(picked.count(), 2);
    box.setCurrentIndex(0);
    box.showPopup();
    ASSERT_TRUE(box.view()->isVisible());
    // With the list open the keys go to its view, and it is the view's current row that moves to
    // 3, "Avançado".
    FrameworkTest::TypeRun(box.view(), QStringLiteral("avanc"));
    EXPECT_EQ(box.view()->currentIndex().row(), 3);
    box.hidePopup();
}
