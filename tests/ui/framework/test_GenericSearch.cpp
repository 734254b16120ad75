// The generic reference-table search and the generic entity search: rows,
// sort and filter, refresh notices, new records, the screens' states, and
// their lists, adds, edits and deletes against the stand-in.

#include "FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "Frame.Generic.Entity.Search.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.RTTI.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.SmallSearch.h"
#include "Ui.Widgets.h"
#include "ViewModel.Generic.Entity.Search.h"
#include "ViewModel.Generic.SearchV2.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using FrameworkTest::WaitForTasks;

namespace {

// In this mode the model tester ends the program at the first breach of the item model contract,
// so a test needs no expectation about it. The tester only has to be alive while the model
// changes.
constexpr auto kFatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
// Handed over in upper-case hex, but the links come back with it in lower case, so the
// expectations compare with #0070c0.
const QString kLink = QStringLiteral("#0070C0");

// Reads a text property by name, whether it is held as a plain or as a nullable string. A property
// of another type gives an empty string as well, so an empty result alone does not prove that the
// text is blank.
QString Plain(TDBObject* aObject, const char* aProp) {
    const TRttiValue v = TSysRTTI::GetPropAttribValueTValue(aObject, QLatin1String(aProp));
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* n = std::get_if<TNullable<QString>>(&v)) return n->ValueOrDefault();
    return QString();
}

// Takes the rows as they stand after filter and sort, in that order, so comparing the result with
// a list checks the order along with the content.
QStringList Descriptions(const TViewModelGenericSearchV2& aVm) {
    QStringList out;
    for (const auto& r : aVm.Shown()) out << r->Description;
    return out;
}

// A view model holding local records (no server) of a table.
struct TLocalList {
    TViewModelGenericSearchV2 Vm;
    TObjectArena Records;
    explicit TLocalList(const char* aTable, TSearchType aType = TSearchType::Other) {
        Vm.ConfigureSearchTypeAndTableName(aType, QLatin1String(aTable));
    }
    // The arena keeps the record and the caller fills its other fields through the returned
    // pointer. The view model learns of it only at Load, so every Add has to come first.
    template <typename T>
    T* Add(qint64 aId) {
        T* r = Records.Make<T>();
        r->SetId(aId);
        return r;
    }
    // Passes the records on as a finished load, just as an answered request would be applied. They
    // go in the order they were added, and the tests without a sort rely on that order.
    void Load() {
        auto load = std::make_shared<TViewModelGenericSearchV2::TLoad>();
        load->List = std::make_unique<TDBListBase>();
        for (qsizetype i = 0; i < Records.Count(); ++i) load->List->AddObject(Records.At(i));
        Vm.ApplyLoad(load);
    }
};

// Callbacks left out stay empty. A test that gives only Done learns of a failure by its flag
// staying false, so the flag has to be checked after the wait.
TViewModelGenericSearchV2::TSteps Steps(std::function<void()> aDone, std::function<void(const QString&)> aError = {},
                                        std::function<void(const QString&)> aRefused = {}) {
    TViewModelGenericSearchV2::TSteps s;
    s.Done = std::move(aDone);
    s.Error = std::move(aError);
    s.Refused = std::move(aRefused);
    return s;
}

class GenericSearchStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    void TearDown() override {
        // Outstanding tasks are drained before the base class tears down, otherwise one could
        // still run against a fixture that is already gone. EXPECT is used rather than ASSERT
        // because ASSERT would return here and skip the base TearDown.
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
};

// The owner of a screen: the records opened, the titles set.
struct TOpener {
    QList<TDBObject*> Opened;
    QStringList Titles;
    // The returned function captures this object, so the opener has to outlive the frame that
    // holds it. The tests declare the opener before the frame for that reason. The pointers it
    // collects are not owned.
    TFrameGenericSearchV2::TFrameShortcut Shortcut() {
        return [this](TDBObject* aObject) { Opened << aObject; };
    }
    TFrameGenericSearchV2::TFrameSetTitle SetTitle() {
        return [this](const QString& aTitle) { Titles << aTitle; };
    }
};

}  // namespace

// --- Rows -------------------------------------------------------------------------------

TEST(GenericSearchRows, EachTableShowsItsRecordsItsOwnWay) {
    // The table name decides how a row is built, not just the class of the record. The one
    // TStatusR record below is run under two names: as TStatusRNewClient it shows FAN6 and
    // "online", as TStatusRCancelation it shows MCA6 and no status.
    TObjectArena a;
    auto* modality = a.Make<TClassX>();
    modality->SetId(12);
    modality->SetDescription(QStringLiteral("Step"));
    // A class that is not enabled gets "(Inativa) " in front of its shown description, while
    // OriginalDescription keeps the bare "Step". The sort test further down depends on that split.
    modality->SetEnabled(0);
    auto* euro = a.Make<TCurrenc>();
    euro->SetId(1);
    euro->SetName(QStringLiteral("Euro"));
    euro->SetCurrencyCode(QStringLiteral("EUR"));
    auto* company = a.Make<TEnterprView>();
    company->SetId(7);
    company->SetName(QStringLiteral("Padaria"));
    // The angle brackets check the escaping: the code goes into a link's markup, and if it went in
    // raw, "<1>" could be taken for a tag and vanish from the plain text.
    company->SetCustomCod(QStringLiteral("E<1>"));
    auto* promo = a.Make<TDiscoun>();
    promo->SetId(3);
    promo->SetDescription(QStringLiteral("Anual"));
    // The discount fills the extra columns: 15 becomes "15,00%" in Extra1 with a decimal comma,
    // the minimum of 5 members becomes "5" in Extra2, and Enabled 0 becomes the status "Inativo".
    promo->SetDiscountPerc(15);
    promo->SetMinActiveMembers(5);
    promo->SetEnabled(0);
    auto* pack = a.Make<TPack>();
    pack->SetId(4);
    pack->SetDescription(QStringLiteral("Pack Verão"));
    pack->SetOnlineSelling(1);
    pack->SetPublishOrder(2);
    pack->SetHighlight(1);
    auto* plan = a.Make<TWktPStd>();
    plan->SetId(5);
    plan->SetTitle(QStringLiteral("Iniciação"));
    plan->SetShowWorkoutOnApp(1);
    auto* source = a.Make<TStatusR>();
    source->SetId(6);
    source->SetTitle(QStringLiteral("Redes sociais"));
    source->SetOnline(1);
    auto* trainer = a.Make<TTrainerView>();
    trainer->SetId(17);
    trainer->SetName(QStringLiteral("Bruno"));

    struct TCase {
        TDBObject* Object;
        const char* Table;
        const char* Description;
        const char* OriginalDescription;
        const char* OriginalCode;
        const char* CodeShows;  // the text of the link
        const char* Status;
        const char* Extra1;
        const char* Extra2;
        const char* Club;
    };
    // OriginalCode is the bare value and CodeShows the text of the link: id 12 stays "12" but
    // reads MOD12. The currency's original code is padded with blanks to a fixed width, while
    // companies show their own code without a prefix.
    const std::vector<TCase> cases = {
        {modality, "TClassX", "(Inativa) Step", "Step", "12", "MOD12", "", "", "", ""},
        {euro, "TCurrenc", "Euro", "Euro", "EUR       ", "EUR", "", "", "", ""},
        {company, "TEnterprView", "Padaria", "Padaria", "E<1>", "E<1>", "", "", "", ""},
        {promo, "TSingleDiscoun", "Anual", "Anual", "3", "GDC3", "Inativo", "15,00%", "5", ""},
        {plan, "TWktPStd", "Iniciação", "Iniciação", "5", "PTB5", "Sim", "", "", "Todos"},
        {source, "TStatusRNewClient", "Redes sociais", "Redes sociais", "6", "FAN6", "online", "", "", ""},
        {source, "TStatusRCancelation", "Redes sociais", "Redes sociais", "6", "MCA6", "", "", "", ""},
        {trainer, "TTrainerView", "Bruno", "Bruno", "17", "PRF17", "", "", "", ""},
    };
    for (const TCase& c : cases) {
        const TObjGenericData row = TViewModelGenericSearchV2::FillGenericData(c.Object, QLatin1String(c.Table), kLink);
        EXPECT_EQ(row.Description, QString::fromUtf8(c.Description)) << c.Table;
        EXPECT_EQ(row.OriginalDescription, QString::fromUtf8(c.OriginalDescription)) << c.Table;
        EXPECT_EQ(row.OriginalCode, QString::fromUtf8(c.OriginalCode)) << c.Table;
        // The code is markup, so its tags are stripped before comparing. The trim removes the
        // padding that a code such as the currency's may carry into the link.
        EXPECT_EQ(TGridModel::PlainText(row.Code).trimmed(), QString::fromUtf8(c.CodeShows)) << c.Table;
        // The link's target is the row's id, not the code the user sees, so the currency shown as
        // EUR still links to 1.
        EXPECT_TRUE(row.Code.startsWith(QStringLiteral("<a href=\"%1\"><font color=\"#0070c0\">").arg(row.Id))) << row.Code.toStdString();
        EXPECT_EQ(row.Status, QString::fromUtf8(c.Status)) << c.Table;
        EXPECT_EQ(row.Extra1, QString::fromUtf8(c.Extra1)) << c.Table;
        EXPECT_EQ(row.Extra2, QString::fromUtf8(c.Extra2)) << c.Table;
        EXPECT_EQ(row.Club, QString::fromUtf8(c.Club)) << c.Table;
    }
    const TObjGenericData packRow = TViewModelGenericSearchV2::FillGenericData(pack, QStringLiteral("TPack"), kLink);
    // An online pack's status is itself a link: publish order 2 gives " 2 - online   " with an
    // empty target, followed by the star of a highlighted pack. The blanks are part of the
    // expected text.
    EXPECT_EQ(packRow.Status, QStringLiteral("<a href=\"\"><font color=\"#0070c0\"> 2 - online   </font></a><IMG src=\"star\">"));
    pack->SetHighlight(0);
    // Without the highlight the status begins with the "empty" image, whereas the star stood
    // behind the link. Only the start is compared here.
    EXPECT_TRUE(TViewModelGenericSearchV2::FillGenericData(pack, QStringLiteral("TPack"), kLink).Status.startsWith(QStringLiteral("<IMG src=\"empty\">")));
}

TEST(GenericSearchRows, TheModelOfTheRowsPassesTheTester) {
    TLocalList list("TJob");
    // Attached while the model is still empty, so the load, the sort, the filter and the marking
    // below all run under the tester's eye.
    QAbstractItemModelTester tester(list.Vm.Rows(), kFatal);
    for (int i = 1; i <= 3; ++i) list.Add<TJob>(i)->SetDescription(QStringLiteral("Profissão %1").arg(i));
    list.Load();
    list.Vm.SortByColumn(QStringLiteral("Code"));
    list.Vm.ApplyFilterDescription(QStringLiteral("2"));
    // Marking all rows reaches only those the filter shows. Of "Profissão 1" to "Profissão 3" the
    // filter "2" leaves one, so one row is selected and not three.
    list.Vm.MarkAllRows(true);
    EXPECT_EQ(list.Vm.GetCountSelected(), 1);
    EXPECT_EQ(list.Vm.Rows()->rowCount(), 1);
}

TEST(GenericSearchRows, FilterWithPartsInOrderAccentsAndThePlainCode) {
    TLocalList list("TJob");
    const char* names[] = {"abcd", "Lab 3 cd", "cd ab", "Países", "Outra"};
    for (int i = 0; i < 5; ++i) list.Add<TJob>(i + 1)->SetDescription(QString::fromUtf8(names[i]));
    // The text "Doze" holds no digit and the other ids run from 1 to 5, so the filter "12" can
    // find this row only through its code.
    list.Add<TJob>(12)->SetDescription(QStringLiteral("Doze"));
    list.Load();
    struct TCase {
        const char* Filter;
        QStringList Shown;
    };
    // The parts between % signs must occur in that order: "ab%cd" finds "Lab 3 cd" but not "cd
    // ab". Case, accents and leading blanks do not count. Each filter starts again from the full
    // list, which is why the blank ones bring back all six rows after "font" has left none.
    const std::vector<TCase> cases = {
        {"ab%cd", {"abcd", "Lab 3 cd"}},
        {"  AB%CD", {"abcd", "Lab 3 cd"}},
        {"paises", {"Países"}},
        {"PAÍSES", {"Países"}},
        {"12", {"Doze"}},
        {"font", {}},  // the link's markup is not searched
        {"   ", {"abcd", "Lab 3 cd", "cd ab", "Países", "Outra", "Doze"}},
        {"", {"abcd", "Lab 3 cd", "cd ab", "Países", "Outra", "Doze"}},
    };
    for (const TCase& c : cases) {
        list.Vm.ApplyFilterDescription(QString::fromUtf8(c.Filter));
        EXPECT_EQ(Descriptions(list.Vm), c.Shown) << c.Filter;
    }
    list.Vm.ApplyFilterDescription(QStringLiteral("ab"));
    list.Vm.ClearFilterDescription();
    EXPECT_EQ(list.Vm.DataListCount(), 6);
}

TEST(GenericSearchRows, SortByDescriptionFlipsFromTheStartAndCodesSortAsText) {
    TLocalList list("TClassX", TSearchType::Schedul);
    // Records are added in neither id nor alphabetical order, so no expected order below can come
    // about by leaving the list as loaded.
    auto add = [&](qint64 aId, const char* aText, int aEnabled = 1) {
        auto* c = list.Add<TClassX>(aId);
        c->SetDescription(QString::fromUtf8(aText));
        c->SetEnabled(aEnabled);
    };
    add(9, "Yoga");
    add(10, "Cycling");
    add(2, "Step", 0);
    add(11, "aeróbica");
    list.Load();
    // The list counts as sorted ascending by description from the start, so the first request for
    // that column already turns it to descending.
    EXPECT_TRUE(list.Vm.SortByColumn(QStringLiteral("Description")));
    // The inactive class sorts under S for "Step", not under the bracket of its "(Inativa) "
    // prefix. The lower-case "aeróbica" comes last, so case does not count either.
    EXPECT_EQ(Descriptions(list.Vm), (QStringList{"Yoga", "(Inativa) Step", "Cycling", "aeróbica"}));
    EXPECT_TRUE(list.Vm.SortByColumn(QStringLiteral("Description")));
    EXPECT_EQ(Descriptions(list.Vm), (QStringList{"aeróbica", "Cycling", "(Inativa) Step", "Yoga"}));
    EXPECT_TRUE(list.Vm.SortByColumn(QStringLiteral("Code")));
    QStringList codes;
    for (const auto& r : list.Vm.Shown()) codes << r->OriginalCode;
    // A column newly chosen starts ascending. The codes compare as text, so "10" and "11" come
    // before "2"; as numbers the order would be 2, 9, 10, 11.
    EXPECT_EQ(codes, (QStringList{"10", "11", "2", "9"}));
    // A column that cannot be sorted is turned down with false, and the sort in force stays as it
    // was.
    EXPECT_FALSE(list.Vm.SortByColumn(QStringLiteral("Status")));
    EXPECT_EQ(list.Vm.SortedColumn(), QStringLiteral("Code"));
}

TEST(GenericSearchRows, NoticesAddOnTopReplaceAndSurviveTheFilter) {
    TLocalList list("TJob");
    list.Add<TJob>(1)->SetDescription(QStringLiteral("Professor"));
    list.Add<TJob>(2)->SetDescription(QStringLiteral("Médica"));
    list.Load();
    list.Vm.ApplyFilterDescription(QStringLiteral("med"));
    // This record is made after Load, so the list does not hold it; it arrives only through the
    // notice, as one fetched from the server would.
    auto* added = list.Records.Make<TJob>();
    added->SetId(3);
    added->SetDescription(QStringLiteral("Enfermeiro"));
    list.Vm.ApplyRefresh(TSearchUpdateType::Add, added, nullptr);
    // "Enfermeiro" does not match the filter "med" and is shown on top all the same: a record just
    // added stays visible to the user even with a filter in force.
    EXPECT_EQ(Descriptions(list.Vm), (QStringList{"Enfermeiro", "Médica"}));
    auto* changed = list.Records.Make<TJob>();
    changed->SetId(2);
    changed->SetDescription(QStringLiteral("Médica dentista"));
    list.Vm.ApplyRefresh(TSearchUpdateType::Update, changed, nullptr);
    list.Vm.ApplyRefresh(TSearchUpdateType::Update, nullptr, nullptr);  // the server had none
    // A Remove notice leaves the rows alone: "Médica dentista" is still listed in the next
    // expectation. In these tests rows leave the list through Delete or a fresh load.
    list.Vm.ApplyRefresh(TSearchUpdateType::Remove, changed, nullptr);
    EXPECT_EQ(Descriptions(list.Vm), (QStringList{"Enfermeiro", "Médica dentista"}));
    list.Vm.ClearFilterDescription();
    // With the filter gone the full list shows both effects: the new record stands first, and the
    // changed one kept its place behind "Professor" instead of moving up.
    EXPECT_EQ(Descriptions(list.Vm), (QStringList{"Enfermeiro", "Professor", "Médica dentista"}));
}

TEST(GenericSearchRows, NewRecordsOfEachTable) {
    // The view model is left without a table on purpose: CreateNewObject goes by the name it is
    // given, not by a configured one.
    TViewModelGenericSearchV2 vm;
    struct TCase {
        const char* Table;
        const char* Class;
        const char* Field;
        QVariant Value;
    };
    // Several table names share one class and differ in a preset field: TPack and TPackOnline both
    // make a TPack, with OnlineSelling 0 and 1. The names ending in View make the plain class that
    // can be edited, so TTrainerView gives a TTrainer.
    const std::vector<TCase> cases = {
        {"TCurrenc", "TCurrenc", "Exchange", 1.0},
        {"TPack", "TPack", "OnlineSelling", 0},
        {"TPackOnline", "TPack", "OnlineSelling", 1},
        {"TDiscoun", "TDiscoun", "SingleDiscount", 0},
        {"TSingleDiscoun", "TDiscoun", "SingleDiscount", 1},
        {"TSingleDiscoun", "TDiscoun", "Enabled", 1},
        {"TStatusRCancelation", "TStatusR", "MemberStatusReasonId", 1},
        {"TStatusRNewClient", "TStatusR", "MemberStatusReasonId", 0},
        {"TStatusRSuspenseClient", "TStatusR", "MemberStatusReasonId", 2},
        {"TTrainerView", "TTrainer", "Id", 0},
        {"TSupplieView", "TSupplie", "Id", 0},
        {"TSeason", "TSeason", "Id", 0},
    };
    for (const TCase& c : cases) {
        TDBObject* o = vm.CreateNewObject(QLatin1String(c.Table));
        ASSERT_NE(o, nullptr) << c.Table;
        EXPECT_EQ(o->ClassMeta().ClassName(), QLatin1String(c.Class)) << c.Table;
        EXPECT_EQ(TSysRTTI::GetPropAttribValue(o, QLatin1String(c.Field)), c.Value) << c.Table << "." << c.Field;
    }
    // A table the search does not serve gives null, so a caller has to check the result before
    // using it.
    EXPECT_EQ(vm.CreateNewObject(QStringLiteral("TMember")), nullptr);
}

TEST(GenericSearchRows, AClubIdBeyondWhatTheListTakesIsAnErrorNotAnotherClub) {
    TViewModelGenericSearchV2 vm;
    vm.ConfigureSearchTypeAndTableName(TSearchType::Schedul, QStringLiteral("TStudio"));
    TObjectArena a;
    auto* club = a.Make<TClub>();
    // This is 1099511627776, whose low 32 bits are all zero. Narrowed to a 32-bit integer it would
    // turn into 0 without any sign, and the list would be asked for something other than this
    // club.
    club->SetId(qint64(1) << 40);
    club->SetName(QStringLiteral("Clube Grande"));
    vm.SetClubEnumBinding(club);
    // The binding itself keeps the id whole; the limit shows only when the list is requested.
    EXPECT_EQ(vm.GetClubIdEnumBinding(), qint64(1) << 40);
    EXPECT_EQ(vm.GetClubNameEnumBinding(), QStringLiteral("Clube Grande"));
    QString error;
    bool done = false;
    vm.GetAll(vm.GetTableName(), false, 1, Steps([&done] { done = true; }, [&error](const QString& aText) { error = aText; }));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(done);
    EXPECT_TRUE(error.contains(QString::number(qint64(1) << 40))) << error.toStdString();
}

// --- Against the stand-in -----------------------------------------------------------------

TEST_F(GenericSearchStandIn, ListsFiltersAddsEditsAndDeletesRowsOfThreeTables) {
    // Make builds an unsaved record with the given text and whatever other fields its table is
    // given here. Field names the property that the edit step overwrites.
    struct TCase {
        const char* Table;
        TSearchType Type;
        const char* Seeded;
        std::function<TDBObject*(TObjectArena&, const QString&)> Make;
        const char* Field;
    };
    const std::vector<TCase> cases = {
        {"TJob", TSearchType::Other, "Engenheira",
         [](TObjectArena& a, const QString& t) { auto* j = a.Make<TJob>(); j->SetDescription(t); return j; }, "Description"},
        {"TSeason", TSearchType::Schedul, "Época 2025/2026",
         [](TObjectArena& a, const QString& t) {
             auto* s = a.Make<TSeason>();
             s->SetDescription(t);
             s->SetSeasonStart(TDateTime::FromDate(2026, 9, 1));
             s->SetSeasonEnd(TDateTime::FromDate(2027, 8, 31));
             return s;
         },
         "Description"},
        {"TBank", TSearchType::OtherAdvanced, "Novo Banco",
         [](TObjectArena& a, const QString& t) {
             auto* b = a.Make<TBank>();
             b->SetDescription(t);
             b->SetCountryCode(QStringLiteral("PT"));
             return b;
         },
         "Description"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Table);
        // A fresh view model for each table keeps filter, sort and added rows of one case out of
        // the next.
        TViewModelGenericSearchV2 vm;
        vm.ConfigureSearchTypeAndTableName(c.Type, QLatin1String(c.Table));
        bool loaded = false;
        vm.GetAll(vm.GetTableName(), false, 0, Steps([&loaded] { loaded = true; }));
        ASSERT_TRUE(WaitForTasks());
        // The flag tells an answered request from a failed one, which an empty list alone would
        // not.
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(Descriptions(vm).contains(QString::fromUtf8(c.Seeded)));
        const int seeded = vm.DataListCount();

        // Filter.
        vm.ApplyFilterDescription(QString::fromUtf8(c.Seeded).left(4).toUpper());
        // The filter was the first four letters in upper case, such as "ENGE" for "Engenheira", so
        // this also checks against the server's data that case does not count.
        EXPECT_TRUE(Descriptions(vm).contains(QString::fromUtf8(c.Seeded)));
        // The bound is loose by design: a filter may keep every row, but it can never show more
        // than were loaded.
        EXPECT_LT(vm.DataListCount(), seeded + 1);
        vm.ClearFilterDescription();

        // Add: the editor saves, the notice brings the row on top.
        const TDBClientClass* cls = TDBClientRegistry::Find(TSmallSearchClients::ClientNameOf(QLatin1String(c.Table)));
        ASSERT_NE(cls, nullptr);
        std::unique_ptr<TDBClient> client = cls->Create();
        TObjectArena arena;
        TDBObject* fresh = c.Make(arena, QStringLiteral("Registo de teste"));
        // The save goes straight through the client, as an editor outside the list would do it.
        // The view model knows nothing of it until the notice below passes on the id.
        TDBClientResult saved = TDBClientRegistry::Invoke(*client, *cls, QStringLiteral("SaveUpdate"), {static_cast<const TDBObject*>(fresh)});
        ASSERT_TRUE(saved.Response && saved.Response->Success()) << (saved.Response ? saved.Response->MessageX().toStdString() : "");
        const qint64 id = saved.Response->Id();
        vm.RefreshGenericSearch(vm.GetTableName(), id, TSearchUpdateType::Add);
        ASSERT_TRUE(WaitForTasks());
        // Asserted because the next lines take the first row, which is undefined on an empty list.
        ASSERT_FALSE(vm.Shown().empty());
        EXPECT_EQ(vm.Shown().front()->Id, id);
        EXPECT_EQ(vm.Shown().front()->Description, QStringLiteral("Registo de teste"));

        // Edit.
        SetDBObjectId(*fresh, id);
        // The edit starts from the record as the server now holds it, not from the local one, so
        // the second save sends back the values stored there with only the one field changed.
        // GetArgs shapes the id into the arguments that this table's Get takes.
        TDBObject* stored = TDBClientRegistry::Invoke(*client, *cls, QStringLiteral("Get"),
                                                      TSmallSearchClients::GetArgs(*cls->FindOp(QStringLiteral("Get")), id))
                                .Object;
        ASSERT_NE(stored, nullptr);
        TSysRTTI::SetPropAttribValue(stored, QLatin1String(c.Field), QStringLiteral("Registo alterado"));
        saved = TDBClientRegistry::Invoke(*client, *cls, QStringLiteral("SaveUpdate"), {static_cast<const TDBObject*>(stored)});
        ASSERT_TRUE(saved.Response && saved.Response->Success());
        vm.RefreshGenericSearch(vm.GetTableName(), id, TSearchUpdateType::Update);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(vm.Shown().front()->Description, QStringLiteral("Registo alterado"));
        // One more than at the start: the Update notice replaced the row on top and did not add a
        // second one.
        EXPECT_EQ(vm.DataListCount(), seeded + 1);

        // Delete, then again (the server refuses: the row is gone).
        const auto row = vm.Shown().front();
        bool deleted = false;
        QString refused;
        vm.Delete(row, Steps([&deleted] { deleted = true; }, {}, [&refused](const QString& aText) { refused = aText; }));
        ASSERT_TRUE(WaitForTasks());
        EXPECT_TRUE(deleted);
        // The view model takes the row out itself once the server has deleted it, with no reload
        // in between.
        EXPECT_EQ(vm.DataListCount(), seeded);
        vm.ClearFilterDescription();
        EXPECT_FALSE(Descriptions(vm).contains(QStringLiteral("Registo alterado")));
        // The row is kept from before the first delete, so the same id is sent twice. The server's
        // "no" arrives through Refused and not through Error, which callers can treat differently.
        vm.Delete(row, Steps({}, {}, [&refused](const QString& aText) { refused = aText; }));
        ASSERT_TRUE(WaitForTasks());
        EXPECT_FALSE(refused.isEmpty());
        // A fresh load confirms that the server's own table is back to its first count, so the
        // test leaves no record behind.
        vm.GetAll(vm.GetTableName(), false, 0);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(vm.DataListCount(), seeded);
    }
}

TEST_F(GenericSearchStandIn, TheCheckBoxAndTheTableDecideWhatIsListed) {
    struct TCase {
        const char* Table;
        TSearchType Type;
        bool Check;
        const char* Present;
        const char* Absent;
    };
    // Many cases come in pairs: "Reunião interna" must be absent from TEventTp with the box clear
    // and present with it checked. An empty Present or Absent skips that check only; the list must
    // still have rows.
    const std::vector<TCase> cases = {
        {"TStatusRCancelation", TSearchType::StatusR, false, "Motivos financeiros", "Falta de tempo"},
        {"TStatusRCancelation", TSearchType::StatusR, true, "Falta de tempo", "Lesão"},
        {"TStatusRNewClient", TSearchType::StatusR, false, "Redes sociais", "Lesão"},
        {"TDiscoun", TSearchType::Product, false, "Família", "Estudante"},
        {"TDiscoun", TSearchType::Product, true, "Estudante", "Anual"},
        {"TSingleDiscoun", TSearchType::Product, false, "Black Friday", "Família"},
        {"TAccDev", TSearchType::OtherAdvanced, false, "Torniquete entrada", "Torniquete antigo"},
        {"TAccDev", TSearchType::OtherAdvanced, true, "Torniquete antigo", ""},
        {"TEventTp", TSearchType::OtherAdvanced, false, "Follow-up", "Reunião interna"},
        {"TEventTp", TSearchType::OtherAdvanced, true, "Reunião interna", ""},
        {"TSupplie", TSearchType::Entity, false, "", ""},
        {"TTrainer", TSearchType::Entity, false, "Bruno Treinador", "Gabriel Antigo"},
        {"TTrainer", TSearchType::Entity, true, "Gabriel Antigo", ""},
        {"TPackOnline", TSearchType::Product, true, "Pack Verão", "Pack Balcão"},
        {"TWktPStd", TSearchType::Wkt, false, "Iniciação", ""},
        {"TClassTp", TSearchType::ClassTp, false, "Especial", ""},
        {"TDocSct", TSearchType::DocSettDocSct, false, "", ""},
        {"TAccCash", TSearchType::Other, false, "", ""},
        {"TCountry", TSearchType::OtherAdvanced, false, "Portugal", ""},
        {"TNutMTyp", TSearchType::Nutrition, false, "Almoço", ""},
        {"TFeed", TSearchType::Feed, false, "1: Novo horário de verão", ""},
    };
    for (const TCase& c : cases) {
        TViewModelGenericSearchV2 vm;
        vm.ConfigureSearchTypeAndTableName(c.Type, QLatin1String(c.Table));
        QString error;
        // Passes the company id that the fixture has put into the settings.
        vm.GetAll(vm.GetTableName(), c.Check, TSysVarSettingsVantor::GetInstance().CompanyId(),
                  Steps({}, [&error](const QString& aText) { error = aText; }));
        ASSERT_TRUE(WaitForTasks());
        // Checked before the rows, so that a failed request is reported with its own text and not
        // merely as a missing entry.
        EXPECT_TRUE(error.isEmpty()) << c.Table << ": " << error.toStdString();
        const QStringList shown = Descriptions(vm);
        if (*c.Present) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.Present))) << c.Table << " " << c.Check;
        }
        if (*c.Absent) {
            EXPECT_FALSE(shown.contains(QString::fromUtf8(c.Absent))) << c.Table << " " << c.Check;
        }
        EXPECT_FALSE(shown.isEmpty()) << c.Table;
    }
}

// Here the refusal arrives through Error and not through Refused as for a row already gone, and
// the row has to stay in the list.
TEST_F(GenericSearchStandIn, ACompanyCannotBeDeletedAndSaysSo) {
    TViewModelGenericSearchV2 vm;
    vm.ConfigureSearchTypeAndTableName(TSearchType::ClubAndCompany, QStringLiteral("TCompany"));
    vm.GetAll(vm.GetTableName(), false, 0);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(vm.DataListCount(), 0);
    QString error;
    bool deleted = false;
    vm.Delete(vm.Shown().front(), Steps([&deleted] { deleted = true; }, [&error](const QString& aText) { error = aText; }));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_GT(vm.DataListCount(), 0);
}

// --- The screen -------------------------------------------------------------------------------

TEST_F(GenericSearchStandIn, ScreenTitleCountsSelectionAndTheDeleteMenu) {
    TOpener opener;
    // The frame starts loading its list on construction, so nothing about the rows can be read
    // before the wait.
    TFrameGenericSearchV2 frame(nullptr, nullptr, QStringLiteral("TJob"), TSearchType::Other, opener.Shortcut(),
                                opener.SetTitle());
    frame.resize(1200, 700);
    frame.show();
    ASSERT_TRUE(WaitForTasks());
    const int rows = frame.ViewModel()->DataListCount();
    // More than two rows are needed: the test checks several at once, deletes one and still wants
    // rows left to open.
    ASSERT_GT(rows, 2);
    EXPECT_EQ(frame.lblTitle()->text(), QStringLiteral("%1 Profissões").arg(rows));
    // The owner is told the bare title once, while the label on the screen puts the count in front
    // of it.
    EXPECT_EQ(opener.Titles, QStringList{QStringLiteral("Profissões")});
    EXPECT_TRUE(frame.Grid()->isEnabled());
    EXPECT_FALSE(frame.btnSelection()->isEnabled());
    EXPECT_EQ(frame.btnSelection()->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_EQ(frame.edFilter()->placeholderText(), QStringLiteral("Designação"));
    EXPECT_TRUE(frame.chkFilter()->isHidden());

    // The header box checks every row, then clears them.
    frame.Grid()->Header()->ToggleAll(0);
    // Checking every row updates the button's count at once, without another load.
    EXPECT_EQ(frame.btnSelection()->text(), QStringLiteral("(%1) Selecionados").arg(rows));
    // Its menu shows whole, and Escape or a press outside closes it.
    QTest::mouseClick(frame.btnSelection(), Qt::LeftButton);
    auto* menu = frame.findChild<QFrame*>(QStringLiteral("pppMenu"));
    ASSERT_TRUE(menu && menu->isVisible());
    // A menu lower than its minimum size hint would cut off entries.
    EXPECT_GE(menu->height(), menu->minimumSizeHint().height());
    // The key goes to the grid and not to the menu, so the menu has to close on Escape even when
    // another widget receives it.
    QTest::keyClick(frame.Grid(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseClick(frame.btnSelection(), Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(frame.lblTitle(), Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    // All rows are still checked here. With several selected the screen only informs and asks
    // nothing, so no group of records can be deleted in one go.
    frame.RemoveSelected();
    EXPECT_TRUE(frame.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_FALSE(frame.IsQuestionOpen());
    // The notice is closed first, so that it cannot be mistaken for the result of a later step.
    frame.AutoHideDialog();
    frame.Grid()->Header()->ToggleAll(0);
    EXPECT_EQ(frame.ViewModel()->GetCountSelected(), 0);

    // One row checked: the question, then the delete.
    const auto target = frame.ViewModel()->Shown().back();
    // The text is copied before the delete, to look for it afterwards.
    const QString removed = target->Description;
    // The flag is set on the row itself, without the grid; RemoveSelected reads the selection from
    // the rows.
    target->IsSelected = true;
    frame.RemoveSelected();
    ASSERT_TRUE(frame.IsQuestionOpen());
    // The grid is locked while the question is open, so the selection cannot change between asking
    // and deleting.
    EXPECT_FALSE(frame.Grid()->isEnabled());
    TFrameMyDialog* dialog = frame.findChild<TFrameMyDialog*>(QStringLiteral("ffrmDeleteMyDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->lblTitle->text(), QStringLiteral("Eliminar registo?"));
    // The first button confirms. The delete runs as a task, so the count is read after the wait.
    dialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(frame.ViewModel()->DataListCount(), rows - 1);
    EXPECT_EQ(frame.lblTitle()->text(), QStringLiteral("%1 Profissões").arg(rows - 1));
    // Full holds the rows regardless of any filter, so the deleted record must be missing there
    // too or it would come back when a filter is cleared. The check for rows keeps the loop from
    // passing with nothing to compare.
    EXPECT_FALSE(frame.ViewModel()->Full().empty());
    for (const auto& r : frame.ViewModel()->Full()) EXPECT_NE(r->Description, removed);

    // The code link opens the record; "Novo" a new one.
    frame.Grid()->ClickLink(0, QStringLiteral("Code"));
    ASSERT_EQ(opener.Opened.size(), 1);
    // The owner gets the very object behind the row, not a copy.
    EXPECT_EQ(opener.Opened[0], frame.ViewModel()->Shown().front()->ObjData);
    frame.NewRecord();
    ASSERT_EQ(opener.Opened.size(), 2);
    EXPECT_EQ(opener.Opened[1]->ClassMeta().ClassName(), QStringLiteral("TJob"));
    // An id of 0 marks a record that has not been saved yet.
    EXPECT_EQ(DBObjectId(opener.Opened[1]), 0);
}

// The agenda's system categories (negative keys, the available kind) are
// never removed: their row offers no "Eliminar registo?", only why; an
// ordinary category asks it.
TEST_F(GenericSearchStandIn, TheAgendasSystemCategoriesOfferNoRemoval) {
    TOpener opener;
    TFrameGenericSearchV2 frame(nullptr, nullptr, QStringLiteral("TEventTp"), TSearchType::OtherAdvanced, opener.Shortcut(),
                                opener.SetTitle());
    frame.resize(1200, 700);
    frame.show();
    ASSERT_TRUE(WaitForTasks());
    int system = 0, ordinary = 0;
    for (const auto& row : frame.ViewModel()->Shown()) {
        const auto* category = dynamic_cast<const TEventTp*>(row->ObjData);
        ASSERT_NE(category, nullptr);
        // A negative id makes a category a system one whatever its kind, and kind 16 does so
        // whatever its id. A category without a kind counts as kind 0, so it is ordinary unless
        // its id is negative.
        const bool isSystem = category->Id() < 0 || category->EventCategoryId().ValueOr(0) == 16;
        SCOPED_TRACE(category->Title().toStdString());
        // Checks exactly this row and clears the one from the pass before; with two checked, the
        // screen would give its notice about the selection instead.
        for (const auto& r : frame.ViewModel()->Shown()) r->IsSelected = r == row;
        frame.RemoveSelected();
        // Exactly one of the two may open: the question for an ordinary category, the notice for a
        // system one.
        EXPECT_EQ(frame.IsQuestionOpen(), !isSystem);
        EXPECT_EQ(frame.IsPopupOpen(TfrFrame::TBasePopup::Info), isSystem);
        if (isSystem) {
            EXPECT_EQ(FrameworkTest::PopupText(frame, TfrFrame::TBasePopup::Info), QStringLiteral("Esta categoria do sistema não pode ser eliminada."));
            frame.AutoHideDialog();
        } else {
            // The question is closed without confirming, so no row is deleted while the loop walks
            // the list. Both popups are closed before the next pass, or their state would carry
            // over into its checks.
            frame.CloseQuestion();
        }
        ++(isSystem ? system : ordinary);
    }
    // The loop passes trivially for a kind that is not listed, so the counts make sure both
    // branches really ran.
    EXPECT_GE(system, 2) << "the demo's system categories listed";
    EXPECT_GT(ordinary, 0);
}

TEST_F(GenericSearchStandIn, NoticesAndRefreshesOfOtherListsChangeNothing) {
    TOpener opener;
    TFrameGenericSearchV2 frame(nullptr, nullptr, QStringLiteral("TTitle"), TSearchType::Other, opener.Shortcut(),
                                opener.SetTitle());
    ASSERT_TRUE(WaitForTasks());
    const int rows = frame.ViewModel()->DataListCount();
    frame.RefreshFrame(QStringLiteral("TJob"), TSearchType::Other);
    // The table matches but the search type does not. A refresh counts only when both fit, as the
    // last call of this test shows.
    frame.RefreshFrame(QStringLiteral("TTitle"), TSearchType::OtherAdvanced);
    frame.RefreshGenericSearch(TSearchType::Other, 1, QStringLiteral("TJob"), TSearchUpdateType::Add);
    // Looked at without waiting: the point is that no request was even started, not that one came
    // back without changes.
    EXPECT_FALSE(TTaskRunner::Outstanding() > 0);
    EXPECT_EQ(opener.Titles.size(), 1);
    frame.RefreshFrame(QStringLiteral("TTitle"), TSearchType::Other);
    ASSERT_TRUE(WaitForTasks());
    // Each real load tells the owner the title once, so the number of titles counts the loads.
    EXPECT_EQ(opener.Titles.size(), 2);
    EXPECT_EQ(frame.ViewModel()->DataListCount(), rows);
}

TEST_F(GenericSearchStandIn, ScreenWithoutRowsAndTheCompactPicker) {
    TOpener opener;
    TFrameGenericSearchV2 empty(nullptr, nullptr, QStringLiteral("TJob"), TSearchType::Other, opener.Shortcut(),
                                opener.SetTitle());
    ASSERT_TRUE(WaitForTasks());
    empty.edFilter()->setText(QStringLiteral("não existe nenhuma"));
    // The filter is applied by a direct call, so the result does not rest on how or when the edit
    // box reports its text.
    empty.ApplyFilter(empty.edFilter()->text());
    EXPECT_EQ(empty.lblTitle()->text(), QStringLiteral("0 Profissões"));
    // A grid with no rows shown is disabled, even though the full list still has some.
    EXPECT_FALSE(empty.Grid()->isEnabled());

    TFrameGenericSearchV2 picker(nullptr, nullptr, QStringLiteral("TSupplie"), TSearchType::Entity, opener.Shortcut(),
                                 opener.SetTitle(), true, true);
    // The two last flags make the compact picker. The plain supplier table is replaced by its
    // view, as the next line checks.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(picker.ViewModel()->GetTableName(), QStringLiteral("TSupplieView"));
    // This frame is never shown, so isVisible would be false for all its widgets and prove
    // nothing. isVisibleTo asks whether the widget would appear if the frame did.
    EXPECT_FALSE(picker.btnNew()->isVisibleTo(&picker));
    EXPECT_FALSE(picker.btnExport()->isVisibleTo(&picker));
    EXPECT_FALSE(picker.btnFilter()->isVisibleTo(&picker));
    EXPECT_TRUE(picker.edSmallFilter()->isVisibleTo(&picker));
    EXPECT_EQ(picker.edSmallFilter()->placeholderText(), QStringLiteral("Nome"));
    // The picker has no column for the selection, so its rows cannot be checked for a delete.
    EXPECT_EQ(picker.ViewModel()->Rows()->ColumnOfField(picker.ViewModel()->Rows()->FieldIndex(QStringLiteral("IsSelected"))), -1);

    // Devices: "Novo" only for the support login.
    TFrameGenericSearchV2 devices(nullptr, nullptr, QStringLiteral("TAccDev"), TSearchType::OtherAdvanced, opener.Shortcut(),
                                  opener.SetTitle(), false, false, false);
    // Read straight after construction with no wait, so these states have to be set before any row
    // arrives.
    EXPECT_FALSE(devices.btnNew()->isVisibleTo(&devices));
    EXPECT_FALSE(devices.chkFilter()->isHidden());
    EXPECT_EQ(devices.chkFilter()->text(), QStringLiteral("Inativos"));
}

TEST_F(GenericSearchStandIn, TheStudiosClubFilterGoesThroughThePicker) {
    TOpener opener;
    TFrameGenericSearchV2 frame(nullptr, nullptr, QStringLiteral("TStudio"), TSearchType::Schedul, opener.Shortcut(),
                                opener.SetTitle());
    frame.resize(1200, 700);
    frame.show();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(frame.ClubBlock()->isHidden());
    EXPECT_EQ(frame.ClubPicker()->Text(), QStringLiteral("Todos"));
    // The count over all clubs is what both later comparisons rest on.
    const int all = frame.ViewModel()->DataListCount();
    frame.Drawer()->Open();
    frame.ClubPicker()->Button()->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(frame.ClubPicker()->IsSearchOpen());
    const auto& rows = frame.ClubPicker()->Lookup()->Rows().Rows;
    // Row 0 stands for all clubs and row 1 is the first real one, so at least two are needed for
    // the pick below. The reference points into the picker's own rows and is used only before the
    // pick.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, QStringLiteral("Todos"));
    frame.ClubPicker()->Lookup()->PickRow(1);
    EXPECT_FALSE(frame.ClubPicker()->IsSearchOpen());
    EXPECT_NE(frame.ClubPicker()->Text(), QStringLiteral("Todos"));
    EXPECT_EQ(frame.ViewModel()->DataListCount(), all) << "the list changes at the next load only";
    frame.LoadData();
    ASSERT_TRUE(WaitForTasks());
    // Strictly fewer rows proves that the club reached the request. The next check rules out a
    // filter that simply drops everything.
    EXPECT_LT(frame.ViewModel()->DataListCount(), all);
    EXPECT_GT(frame.ViewModel()->DataListCount(), 0);
}

// --- The generic entity search ----------------------------------------------------------------

TEST(GenericEntitySearchRows, NameFilterWithPartsInOrder) {
    struct TCase {
        const char* Name;
        const char* Filter;
        bool Kept;
    };
    // In "Ana Maria Costa" the part "ana" is found first and "costa" after it, so the name is
    // kept. In "Costa Ana" nothing follows "ana", so it is dropped. A filter of blanks or of a
    // lone % has no part to look for and keeps every name, and characters such as brackets and
    // dots are taken literally.
    for (const TCase& c : {TCase{"Ana Maria Costa", "ana%costa", true}, TCase{"Costa Ana", "ana%costa", false},
                           TCase{"João Inês", "joao", true}, TCase{"Bruno", "   ", true}, TCase{"Bruno", "", true},
                           TCase{"Bruno", "%", true}, TCase{"Bruno", "bru%no%x", false}, TCase{"Ana (Lda.)", "(lda.)", true}})
        EXPECT_EQ(TViewModelGenericEntitySearch::NameMatches(QString::fromUtf8(c.Name), QString::fromUtf8(c.Filter)), c.Kept)
            << c.Name << " / " << c.Filter;
}

TEST_F(GenericSearchStandIn, EntitySearchListsTheKindWithItsCodesAndSorts) {
    TOpener opener;
    TFrameGenericEntitySearch frame(nullptr, nullptr, QStringLiteral("TTrainer"), TSearchType::Entity, opener.Shortcut(),
                                    opener.SetTitle());
    ASSERT_TRUE(WaitForTasks());
    TViewModelGenericEntitySearch* vm = frame.ViewModel();
    // The tester stays attached through the reloads, sorts and filters that follow, so each of
    // those changes to the model is checked too.
    QAbstractItemModelTester tester(vm->Rows(), kFatal);
    // The screen was opened with the plain table name and lists its view.
    EXPECT_EQ(vm->GetTableName(), QStringLiteral("TTrainerView"));
    EXPECT_EQ(frame.lblEntity()->text(), TEnumTranslator::Translate(TEntityType::etTrainer));
    const int active = vm->DataListCount();
    ASSERT_GT(active, 0);
    EXPECT_EQ(frame.lblTitle()->text(), QStringLiteral("%1 Professores").arg(active));
    TDBObject* first = vm->ObjGenericDataList().front();
    // The code is the kind's prefix and the id, the same PRF that the reference-table search gives
    // a trainer.
    EXPECT_EQ(TGridModel::PlainText(vm->CodeOf(first)), QStringLiteral("PRF%1").arg(DBObjectId(first)));
    EXPECT_FALSE(TViewModelGenericEntitySearch::ClubNameOf(first).isEmpty()) << "the trainers' clubs come with them";
    EXPECT_NE(TViewModelGenericEntitySearch::ClubNameOf(first), TViewModelGenericEntitySearch::AllClubsText()) << "a club of its own";
    QStringList names;
    for (TDBObject* r : vm->ObjGenericDataList()) names << TViewModelGenericEntitySearch::NameOf(r);
    EXPECT_FALSE(names.contains(QStringLiteral("(Inativo) Gabriel Antigo")));

    // The box is read when the list is loaded, so LoadData has to follow before inactive trainers
    // appear.
    frame.btnInactive()->setChecked(true);
    frame.LoadData();
    ASSERT_TRUE(WaitForTasks());
    names.clear();
    for (TDBObject* r : vm->ObjGenericDataList()) names << TViewModelGenericEntitySearch::NameOf(r);
    EXPECT_TRUE(names.contains(QStringLiteral("(Inativo) Gabriel Antigo")));

    // The name column starts sorted ascending: the first click turns it.
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("Name")));
    EXPECT_FALSE(vm->SortAscending());
    QStringList sorted;
    // Compares the stored names, not the shown ones: an inactive trainer sorts under his own name
    // and not under the "(Inativo) " prefix.
    for (TDBObject* r : vm->ObjGenericDataList()) sorted << Plain(r, "Name");
    QStringList expected = sorted;
    // The expected order is worked out from the names themselves, descending and without regard to
    // case, so the check does not depend on which trainers the demo has.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return a.toLower() > b.toLower(); });
    EXPECT_EQ(sorted, expected);
    EXPECT_TRUE(vm->SortByColumn(QStringLiteral("Name")));
    EXPECT_TRUE(vm->SortAscending());
    // Only some columns can be sorted; the others return false.
    EXPECT_FALSE(vm->SortByColumn(QStringLiteral("Email")));

    // The inactive box is still checked from above, otherwise this trainer could not be found.
    // Leading blanks and case are ignored, and "gabriel" must come before "ANTIGO".
    frame.edName()->setText(QStringLiteral("  gabriel%ANTIGO"));
    frame.LoadData();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(vm->DataListCount(), 1);
    frame.Grid()->ClickLink(0, QStringLiteral("Code"));
    ASSERT_EQ(opener.Opened.size(), 1);
    EXPECT_EQ(Plain(opener.Opened[0], "Name"), QStringLiteral("Gabriel Antigo"));
    frame.NewRecord();
    ASSERT_EQ(opener.Opened.size(), 2);
    // The new record has the view's class here, while the reference-table search makes a plain
    // TTrainer for the same table name. An owner that serves both screens has to accept either.
    EXPECT_EQ(opener.Opened[1]->ClassMeta().ClassName(), QStringLiteral("TTrainerView"));
}

// The demo's suppliers are the company's, of no club: the club column says
// they serve every club rather than showing nothing.
TEST_F(GenericSearchStandIn, SupplierListSaysTheClubOfEachSupplier) {
    TOpener opener;
    TFrameGenericEntitySearch frame(nullptr, nullptr, QStringLiteral("TSupplie"), TSearchType::Entity, opener.Shortcut(),
                                    opener.SetTitle());
    ASSERT_TRUE(WaitForTasks());
    TViewModelGenericEntitySearch* vm = frame.ViewModel();
    ASSERT_GT(vm->DataListCount(), 0);
    // The column is looked up by its field, so the test holds if columns are moved.
    const int column = vm->Rows()->ColumnOfField(vm->Rows()->FieldIndex(QStringLiteral("ClubName")));
    ASSERT_GE(column, 0);
    for (int row = 0; row < vm->DataListCount(); ++row) {
        TDBObject* r = vm->ObjGenericDataList()[std::size_t(row)];
        // Reads what the grid itself would paint, so the model's own text is tested and not just
        // the helper behind it.
        const QString shown = vm->Rows()->index(row, column).data(Qt::DisplayRole).toString();
        EXPECT_FALSE(shown.isEmpty()) << Plain(r, "Name").toStdString();
        // The expected value comes straight from the database, past the client and the view model,
        // so an error in either cannot hide itself. A null club means the supplier serves every
        // club.
        const QVariant club = Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {DBObjectId(r)});
        if (club.isNull()) {
            EXPECT_EQ(shown, TViewModelGenericEntitySearch::AllClubsText());
        } else {
            EXPECT_NE(shown, TViewModelGenericEntitySearch::AllClubsText());
        }
    }
}

TEST_F(GenericSearchStandIn, EntitySearchOfCompaniesShowsTheirCustomerCodes) {
    TOpener opener;
    TFrameGenericEntitySearch frame(nullptr, nullptr, QStringLiteral("TEnterprView"), TSearchType::Entity, opener.Shortcut(),
                                    opener.SetTitle());
    ASSERT_TRUE(WaitForTasks());
    TViewModelGenericEntitySearch* vm = frame.ViewModel();
    ASSERT_GT(vm->DataListCount(), 0);
    EXPECT_EQ(vm->Rows()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    QStringList codes;
    for (TDBObject* r : vm->ObjGenericDataList()) codes << TGridModel::PlainText(vm->CodeOf(r));
    // Companies show the code kept on their record, such as E0001, and not a prefix with the id.
    EXPECT_TRUE(codes.contains(QStringLiteral("E0001"))) << codes.join(',').toStdString();
    EXPECT_EQ(frame.lblTitle()->text(), QStringLiteral("%1 Empresas / Outros").arg(vm->DataListCount()));

    // A table name this search does not know leaves the frame usable: no table is set, no rows are
    // listed, and the user sees an error popup.
    TFrameGenericEntitySearch unknown(nullptr, nullptr, QStringLiteral("TMemberX"), TSearchType::Entity, opener.Shortcut(),
                                      opener.SetTitle());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(unknown.ViewModel()->GetTableName().isEmpty());
    EXPECT_EQ(unknown.ViewModel()->DataListCount(), 0);
    EXPECT_TRUE(unknown.IsPopupOpen(TfrFrame::TBasePopup::Error));
}
