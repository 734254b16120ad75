// The run records' wrappers and the wizard's list rules, headless over
// records held by the test: texts of the wrappers, the filters (every "all"
// gives the full list with its ticks), sort cycles, counts, selection by
// group, the customer to open, the predicates, and the SEPA texts.

#include "Sys.FormatSettings.h"
#include "DebitTestSupport.h"

#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebRespDecor.h"
#include "DebitDecor.h"
#include "DebitSummaryDecor.h"
#include "Server.Sepa.h"
#include "ViewModel.Debit.CRUD.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QXmlStreamReader>

namespace {

using namespace DebitTest;

// Checks the run's display wrappers, the wizard's list rules and the SEPA request writer without a
// window, on records built in memory. The wrapper tests set fields and read the texts back; the
// DebitRules tests share a fixture that fills one set of records and hands it to the view model.
// There a filter, sort or tick is applied and the resulting lists are read back as names or ids.
// Ticks and the last sort carry over from step to step inside a test, so its steps can't be
// reordered freely. The SEPA test writes a request, parses it and compares the content.
struct TNoObserver : iObserver {
    // RunHeaderTexts asks only that this ends above zero, so the number of notifications per
    // change is left open.
    int Updates = 0;
    void Update(TStateObj) override { ++Updates; }
};

// Derives the remaining fields from the id so that rows stay distinct: id 2 gives the code C2 and
// the member 102. Group and family texts follow their numbers in the same way, and the quota's
// amount equals the debit.
TDebItmDView* Quota(TObjectArena& a, int aId, const QString& aMember, const QString& aProduct, int aGroup, int aFamily, const QString& aTags,
                    int aStatus = 1, int aClub = 1, double aDebit = 10) {
    auto* v = a.Make<TDebItmDView>();
    v->SetId(aId);
    v->SetMemberName(aMember);
    v->SetMemberCode(QStringLiteral("C%1").arg(aId));
    v->SetMemberId(100 + aId);
    v->SetProductName(aProduct);
    v->SetProdGrpId(aGroup);
    v->SetProdGrpDesc(QStringLiteral("G%1").arg(aGroup));
    v->SetProdGTId(aFamily);
    v->SetProdGTDesc(QStringLiteral("F%1").arg(aFamily));
    // Empty tags leave the field unset instead of storing an empty text, so Joao Pires covers the
    // quota without tags. A "none of" filter must still show him.
    if (!aTags.isEmpty()) v->SetTagNames(aTags);
    v->SetDebItmDStatusId(aStatus);
    v->SetClubId(aClub);
    v->SetClubName(QStringLiteral("Clube %1").arg(aClub));
    v->SetDebit(aDebit);
    v->SetPerPayAmount(aDebit);
    return v;
}

// Keeps the order of the rows, so comparing the result with a list checks the sort as well as the
// filter.
QStringList Members(const QList<TDebItmDViewDecor*>& aRows) {
    QStringList out;
    for (const TDebItmDViewDecor* d : aRows) out << d->MemberName();
    return out;
}

// Every test starts from freshly loaded records: four quotas, two accepted, two revoked, three
// rejected debits and one issued invoice.
class DebitRules : public ::testing::Test {
protected:
    void SetUp() override {
        run = arena.Make<TDebit>();
        run->SetId(7);
        summary = arena.Make<TDebitSummary>();
        records.Debit = run;
        records.Summary = summary;
        // The names are deliberately not in alphabetical order, so the sort on loading can be
        // seen. Silva Ana is alone in having status 0, club 2 and the largest debit, 30, which
        // lets a single name prove those filters and sorts.
        records.Quotas = {Quota(arena, 1, QStringLiteral("Ana Maria Silva"), QStringLiteral("Mensal"), 11, 1, QStringLiteral("A;VIP;")),
                          Quota(arena, 2, QStringLiteral("Silva Ana"), QStringLiteral("Anual"), 12, 1, QStringLiteral("B;"), 0, 2, 30),
                          Quota(arena, 3, QStringLiteral("Joao Pires"), QStringLiteral("Mensal"), 21, 2, QString(), 1, 1, 20),
                          Quota(arena, 4, QStringLiteral("Bruno Costa"), QStringLiteral("Trimestral"), 21, 2, QStringLiteral("C;"))};
        // In the accepted and the revoked list alike, product order is the reverse of the order
        // given in one of them: by product ascending the accepted are Eva, Rui and the revoked Zé,
        // Ari.
        records.Accepted = {Quota(arena, 5, QStringLiteral("Rui"), QStringLiteral("B"), 11, 1, QString()),
                            Quota(arena, 6, QStringLiteral("Eva"), QStringLiteral("A"), 11, 1, QString())};
        records.Revoked = {Quota(arena, 8, QStringLiteral("Zé"), QStringLiteral("A"), 11, 1, QString()),
                           Quota(arena, 9, QStringLiteral("Ari"), QStringLiteral("B"), 11, 1, QString())};
        // The entity type runs through 0, 1 and 2 beside the customer ids 500, 501 and 502, one
        // for each outcome of GetCustomForOpen. The first two share a reason and form a group of
        // two.
        for (int i = 0; i < 3; ++i) {
            auto* d = arena.Make<TDebItemView>();
            d->SetId(50 + i);
            d->SetCustomId(500 + i);
            d->SetEntityTypeId(i);
            const QString reason = i == 2 ? QStringLiteral("Sem mandato") : QStringLiteral("Saldo insuficiente");
            // The description is a byte field holding UTF-16, two bytes per unit: "Sem mandato"
            // has 11 characters and takes 22 bytes. This constructor copies them, so the local
            // string may go.
            d->SetDescription(QByteArray(reinterpret_cast<const char*>(reason.utf16()), reason.size() * 2));
            records.Items << d;
        }
        auto* inv = arena.Make<TInvoiceView>();
        inv->SetId(900);
        inv->SetDocumentNo(QStringLiteral("FT 1"));
        inv->SetIBAN(QStringLiteral("PT50000000000000000000001"));
        records.Issued << inv;
        // Comes last, since the view model builds its lists from what the records hold at this
        // call.
        vm.ShowRecords(records);
    }
    // The arena owns the records and is declared before the view model. Members are destroyed in
    // reverse order, so the view model goes first and its wrappers never outlive what they point
    // to.
    TObjectArena arena;
    TDebit* run = nullptr;
    TDebitSummary* summary = nullptr;
    TDebitRecords records;
    TViewModelDebitCRUD vm;
};

}  // namespace

TEST(DebitDecors, RunHeaderTexts) {
    TObjectArena a;
    TNoObserver observer;
    auto* run = a.Make<TDebit>();
    TDebitDecor d(run, &observer);
    // Without an account and a club.
    EXPECT_EQ(d.AccBankDescription(), QStringLiteral("..."));
    EXPECT_EQ(d.AccBankID(), 0);
    EXPECT_EQ(d.DocScStId(), 0);
    EXPECT_EQ(d.DocScStDesc(), QString());
    EXPECT_EQ(d.ClubName(), QStringLiteral("Todos"));
    EXPECT_EQ(d.ClubId(), -9999999);
    // Without an account the document link changes nothing.
    d.SetDocScStId(5);
    d.SetDocScStDesc(QStringLiteral("Série: Fatura"));
    EXPECT_EQ(d.DocScStId(), 0);
    EXPECT_EQ(d.DocScStDesc(), QString());
    run->SetRequestedCollection(TDateTime::FromDate(QDate(2026, 1, 5)));
    // The date is set throughout, so the state alone decides whether it shows: state 2 gives an
    // empty text, state 3 gives 05-01-2026.
    for (int s = 0; s <= 7; ++s) {
        run->SetDebitStateId(s);
        EXPECT_EQ(d.RequestedCollectionDesc(), s >= 3 ? QStringLiteral("05-01-2026") : QString()) << s;
    }
    d.SetCreditorEntity(QString());
    // An empty creditor is stored as a value and not as null, yet it reads back without the
    // "Entidade credora: " prefix.
    EXPECT_TRUE(run->CreditorEntity().HasValue());
    EXPECT_EQ(d.CreditorEntity(), QString());
    d.SetCreditorEntity(QStringLiteral("PT02ZZZ104752"));
    EXPECT_EQ(d.CreditorEntity(), QStringLiteral("Entidade credora: PT02ZZZ104752"));
    // Placeholders made by the setters, with the account's document link.
    d.SetAccBankID(3);
    d.SetAccBankDescription(QStringLiteral("BCP"));
    d.SetDocScStId(9);
    d.SetDocScStDesc(QStringLiteral("Série A: Fatura"));
    EXPECT_EQ(d.AccBankDescription(), QStringLiteral("BCP"));
    EXPECT_EQ(d.DocScStId(), 9);
    EXPECT_EQ(d.DocScStDesc(), QStringLiteral("Série A: Fatura"));
    // A series text needs its colon. Without one it reads back empty, and the earlier "Série A:
    // Fatura" doesn't remain either.
    d.SetDocScStDesc(QStringLiteral("sem dois pontos"));
    EXPECT_EQ(d.DocScStDesc(), QString());
    // Creation and cancellation.
    EXPECT_EQ(d.CreateAndCancelInfo(), QString());
    // A date alone gives no line; it needs its user too. The cancellation later adds a second line
    // after a CR LF and leaves the first as it was.
    run->SetCreatedIn(TDateTime::FromQDateTime(QDateTime(QDate(2026, 1, 5), QTime(10, 30))));
    EXPECT_EQ(d.CreateAndCancelInfo(), QString()) << "no creating user";
    auto* user = a.Make<TUserX>();
    user->SetUserName(QStringLiteral("ana"));
    run->SetUserXIdCr(user);
    EXPECT_EQ(d.CreateAndCancelInfo(), QStringLiteral("Criação: ana @ 05-01-2026 10:30"));
    run->SetCanceledIn(TDateTime::FromQDateTime(QDateTime(QDate(2026, 1, 6), QTime(9, 0))));
    run->SetUserXIdCa(user);
    EXPECT_EQ(d.CreateAndCancelInfo(), QStringLiteral("Criação: ana @ 05-01-2026 10:30\r\nCancelamento: ana @ 06-01-2026 09:00"));
    EXPECT_GT(observer.Updates, 0);
}

TEST(DebitDecors, SummaryAndRowTexts) {
    TObjectArena a;
    auto* s = a.Make<TDebitSummary>();
    TDebitSummaryDecor d(s, nullptr);
    EXPECT_EQ(d.RequestedCollection(), QStringLiteral("COBRANÇA:..."));
    EXPECT_EQ(d.PerPayCount(), QStringLiteral("QUOTAS: 0"));
    // The expected amounts go through the same formatter as the wrapper, so the test doesn't
    // depend on the decimal separator in use.
    EXPECT_EQ(d.Amount(), TFormatSettings::FixedText(0.0));
    s->SetAcceptedAmount(100);
    s->SetInvoiceAmount(80);
    s->SetCreditNoteAmount(5);
    // Credit notes give back part of what was invoiced, so the amount still to invoice is 100 - 80
    // + 5 = 25.
    EXPECT_EQ(d.WatingInvoiceAmount(), TFormatSettings::FixedText(25.0));
    // Only the value 1 counts as unlocked by a user. 0 and 2 both give empty texts, so this is no
    // plain zero or non-zero test.
    for (int pay : {0, 1, 2}) {
        auto* v = a.Make<TDebItmDView>();
        v->SetDebItmDPayId(pay);
        TDebItmDViewDecor row(v, nullptr);
        EXPECT_EQ(row.UnlockedPerPay(), pay == 1 ? QStringLiteral("Desbloqueado por utilizador") : QString()) << pay;
        EXPECT_EQ(row.UnlockedPerPaySimple(), pay == 1 ? QStringLiteral("Sim") : QString()) << pay;
    }
    auto* item = a.Make<TDebItemView>();
    item->SetId(42);
    TDebItemViewDecor rejected(item, nullptr);
    // A debit without a return reason has an empty description, while its own text falls back on
    // nothing but the id.
    EXPECT_EQ(rejected.DebRetDesc(), QString());
    EXPECT_EQ(rejected.DebitDesc(), QStringLiteral("42"));
    auto* resp = a.Make<TDebResp>();
    resp->SetRecVersion(TDateTime::FromQDateTime(QDateTime(QDate(2026, 1, 5), QTime(14, 30, 5))));
    EXPECT_EQ(TDebRespDecor(resp, nullptr).RecVersion(), QStringLiteral("05-01-2026 14:30:05"));
}

TEST_F(DebitRules, FiltersKeepTheirTicksAndAllGivesTheFullList) {
    // Attached before the first filter, the tester follows the model's signals through all the
    // changes below and aborts the program on an inconsistent one.
    QAbstractItemModelTester tester(vm.DebItmDModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Loaded ascending by member name.
    EXPECT_EQ(Members(vm.DebItmDDecorList()), (QStringList{"Ana Maria Silva", "Bruno Costa", "Joao Pires", "Silva Ana"}));
    // A tick made right after the load survives filtering (one wrapper per record).
    vm.DebItmDDecorList().at(0)->SetIsSelected(true);
    const int all = TViewModelDebitCRUD::kAll;
    // Each row is one call of ApplyFiltersDebItmD with its arguments in this order. In "ana%silva"
    // the percent sign stands for any text between, so Ana Maria Silva matches and Silva Ana, with
    // the words the other way round, doesn't.
    struct TCase {
        const char* Name;
        QString Member, Product;
        // Group 12 belongs to family 1, so asking for group 12 and family 2 together would find
        // nothing if both applied. The row shown proves that the family is ignored once a group is
        // chosen. TagMode 0 keeps rows with at least one of the tags, 1 those with none.
        int Group, Family, TagMode;
        // A text of separators only holds no tag and therefore filters nothing, even in the "none
        // of" mode.
        QString Tags;
        // Status 0 is a real choice that finds Silva Ana, so "all" needs the separate value kAll
        // and can't be written as 0.
        int Status, Club;
        QStringList Expected;
    } cases[] = {
        {"ana%silva keeps the order", QStringLiteral("ana%silva"), {}, all, all, 0, {}, all, all, {"Ana Maria Silva"}},
        {"a leading blank and an accent", QStringLiteral(" joão"), {}, all, all, 0, {}, all, all, {"Joao Pires"}},
        {"tags, any of", {}, {}, all, all, 0, QStringLiteral("A;B"), all, all, {"Ana Maria Silva", "Silva Ana"}},
        {"tags, none of", {}, {}, all, all, 1, QStringLiteral("A;B"), all, all, {"Bruno Costa", "Joao Pires"}},
        {"an empty tag text", {}, {}, all, all, 1, QStringLiteral(";"), all, all, {"Ana Maria Silva", "Bruno Costa", "Joao Pires", "Silva Ana"}},
        {"a sub-family wins over the family", {}, {}, 12, 2, 0, {}, all, all, {"Silva Ana"}},
        {"a family", {}, {}, all, 2, 0, {}, all, all, {"Bruno Costa", "Joao Pires"}},
        {"product", {}, QStringLiteral("mens"), all, all, 0, {}, all, all, {"Ana Maria Silva", "Joao Pires"}},
        {"status", {}, {}, all, all, 0, {}, 0, all, {"Silva Ana"}},
        {"club", {}, {}, all, all, 0, {}, all, 2, {"Silva Ana"}},
    };
    for (const TCase& c : cases) {
        // Every call replaces the previous filter instead of narrowing it: after group 12 leaves
        // only Silva Ana, the family case still finds Bruno Costa and Joao Pires.
        vm.ApplyFiltersDebItmD(c.Member, c.Product, c.Group, c.Family, c.TagMode, c.Tags, c.Status, c.Club);
        EXPECT_EQ(Members(vm.DebItmDDecorList()), c.Expected) << c.Name;
    }
    vm.ClearFiltersDebItmD();
    ASSERT_EQ(vm.DebItmDDecorList().size(), 4);
    // Ana Maria Silva was hidden by several of the filters, and her tick is still there because
    // the list shows the same wrapper again.
    EXPECT_TRUE(vm.DebItmDDecorList().at(0)->IsSelected());
    EXPECT_EQ(vm.GetCountSelectDebItmD(), 1);
    // Only the shown ticked rows are sent.
    vm.ApplyFiltersDebItmD(QStringLiteral("bruno"), {}, all, all, 0, {}, all, all);
    vm.DebItmDDecorList().at(0)->SetIsSelected(true);
    // Two rows are ticked by now, but Ana Maria Silva is filtered out, so only Bruno's id 4 is
    // returned. With the filter cleared, both ids come back in the order of the names: 1, 4.
    EXPECT_EQ(TViewModelDebitCRUD::SelectedIds(vm.DebItmDDecorList()), QList<qint64>{4});
    vm.ClearFiltersDebItmD();
    EXPECT_EQ(TViewModelDebitCRUD::SelectedIds(vm.DebItmDDecorList()), (QList<qint64>{1, 4}));
    // The result is the number of rows ticked after the change, so clearing gives 0 and ticking
    // gives 4.
    EXPECT_EQ(vm.ChangeIsSelectedDebItmD(false), 0);
    EXPECT_EQ(vm.ChangeIsSelectedDebItmD(true), 4);
    EXPECT_EQ(vm.GetCountSelectDebItmD(), 4);
}

TEST_F(DebitRules, SortCyclesAndTheSharedDocumentSort) {
    // The first click on a new column sorts ascending and each further click turns the order
    // round. Only the row with 30 is checked, because two of the quotas tie at 10.
    EXPECT_TRUE(vm.SortByColumnDebItmD(QStringLiteral("Debit"), false));
    EXPECT_EQ(vm.DebItmDDecorList().back()->MemberName(), QStringLiteral("Silva Ana"));
    EXPECT_TRUE(vm.SortByColumnDebItmD(QStringLiteral("Debit"), false));
    EXPECT_EQ(vm.DebItmDDecorList().front()->MemberName(), QStringLiteral("Silva Ana")) << "descending";
    EXPECT_TRUE(vm.SortByColumnDebItmD(QStringLiteral("Debit"), false));
    EXPECT_EQ(vm.DebItmDDecorList().back()->MemberName(), QStringLiteral("Silva Ana")) << "ascending again";
    const QStringList before = Members(vm.DebItmDDecorList());
    // A column that can't be sorted returns false and must leave the rows exactly as they were.
    EXPECT_FALSE(vm.SortByColumnDebItmD(QStringLiteral("TagNames"), false));
    EXPECT_EQ(Members(vm.DebItmDDecorList()), before);
    // Shown descending, then a filter: ascending by the last clicked column.
    vm.SortByColumnDebItmD(QStringLiteral("Debit"), false);
    // Rebuilding the list keeps the sort column but not its direction, so 30 moves from the front
    // back to the end.
    vm.ClearFiltersDebItmD();
    EXPECT_EQ(vm.DebItmDDecorList().back()->MemberName(), QStringLiteral("Silva Ana"));
    // The accepted and revoked lists share one sort state.
    EXPECT_TRUE(vm.SortByColumnDebItmDForDocument(QStringLiteral("ProductName"), false));
    EXPECT_EQ(Members(vm.DebItmDDecorForDocumentList()), (QStringList{"Eva", "Rui"}));
    // This is the revoked list's first click, yet it comes out descending, because the accepted
    // list was just sorted by the same column. With a state of its own it would read Zé, Ari.
    EXPECT_TRUE(vm.SortByColumnDebItmDForDocumentRevoked(QStringLiteral("ProductName"), false));
    EXPECT_EQ(Members(vm.DebItmDDecorForDocumentRevokedList()), (QStringList{"Ari", "Zé"})) << "descending";
}

TEST_F(DebitRules, GroupsCustomersAndPredicates) {
    // Ticks by the text of the reason: debits 50 and 51 have this one, 52 has another and stays
    // unticked.
    vm.SelectRowsByGroup(QStringLiteral("Saldo insuficiente"), true);
    int selected = 0;
    for (const TDebItemViewDecor* d : vm.DebItemDecorList()) selected += d->IsSelected() ? 1 : 0;
    EXPECT_EQ(selected, 2);
    // The lookup goes by customer id and the entity type picks the record: 0 a member, 1 an
    // enterprise. Another type or an unknown id gives null, which a caller has to expect.
    EXPECT_NE(dynamic_cast<TMemberView*>(vm.GetCustomForOpen(500)), nullptr);
    EXPECT_NE(dynamic_cast<TEnterprView*>(vm.GetCustomForOpen(501)), nullptr);
    EXPECT_EQ(vm.GetCustomForOpen(502), nullptr) << "entity type 2";
    EXPECT_EQ(vm.GetCustomForOpen(12345), nullptr);
    EXPECT_TRUE(vm.HasNotProcessed());
    EXPECT_TRUE(vm.HasInvoiceForIssue());
    EXPECT_TRUE(vm.HasInvoiceForIssueIgnoreUnlocked());
    EXPECT_TRUE(vm.HasIssueInvoice());
    // No invoice matches this name, so the shown list becomes empty. HasIssueInvoice follows the
    // shown rows, while HasInvoiceForIssue looks at the quotas and doesn't change.
    vm.ApplyFiltersIssuedDocument(QStringLiteral("ninguém"), QString());
    EXPECT_FALSE(vm.HasIssueInvoice());
    EXPECT_TRUE(vm.HasInvoiceForIssue());
    // Sub-family choices before they are loaded change nothing.
    vm.SetProdGTFilter(1);
    EXPECT_EQ(vm.DebItmDFilter()->Description(), QStringLiteral("Todas / Todas"));
    // The names of the files.
    EXPECT_EQ(TViewModelDebitCRUD::RequestFileName(123, QDateTime(QDate(2026, 1, 5), QTime(0, 0))), QStringLiteral("SEPA123D05012026"));
    EXPECT_EQ(TViewModelDebitCRUD::ReturnFileName(123), QStringLiteral("RET_123.zip"));
    EXPECT_EQ(TViewModelDebitCRUD::ReturnEntryName(123), QStringLiteral("RET_123.xml"));
}

TEST(DebitSepa, RequestFileFollowsTheRulebook) {
    ServerSepa::TSepaRequest r;
    r.MessageId = QStringLiteral("S7T2601051200000RABCD");
    r.PaymentInfoId = QStringLiteral("P7T1");
    r.Created = QDateTime(QDate(2026, 1, 5), QTime(12, 0));
    r.CreditorName = QStringLiteral("Ginásio São João & Filhos, Lda — Açores");
    r.CreditorIBAN = QStringLiteral("PT50003500000000000000000");
    r.CreditorId = QStringLiteral("PT02ZZZ104752");
    r.Collection = QDate(2026, 1, 12);
    const QString longName = QString(100, QLatin1Char('x'));
    // The two debits differ on purpose: the first has no BIC and must be written as NOTPROVIDED,
    // the second brings one together with a name of 100 characters. Their amounts add up to 39.9 +
    // 10.1 = 50.00.
    r.Debits = {{QStringLiteral("D7I1"), 39.9, QStringLiteral("MND1"), QDate(2024, 1, 1), QStringLiteral("Zé Ção <teste>"), ServerKit::DemoIban(QStringLiteral("0035"), 1), QString(), QStringLiteral("Quotas")},
                {QStringLiteral("D7I2"), 10.1, QStringLiteral("MND2"), QDate(2024, 1, 1), longName, ServerKit::DemoIban(QStringLiteral("0035"), 2), QStringLiteral("CGDIPTPL"), QString()}};
    const QByteArray xml = ServerSepa::WriteRequest(r);
    EXPECT_EQ(SchemaErrors(xml), QString());
    QStringList names, ids, bics, seq, instr;
    // The count and the sum can occur both in the file's header and in a payment block, so only
    // the first of each is kept.
    QString count, sum;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        // Copied to a string because readElementText moves the reader on, after which name() no
        // longer refers to this element.
        const QString n = x.name().toString();
        // Each branch consumes its element up to the end tag. An Id may hold child elements, which
        // would be a parse error without IncludeChildElements, and its whole content is swallowed
        // in that one read.
        if (n == QLatin1String("Nm")) names << x.readElementText();
        else if (n == QLatin1String("EndToEndId")) ids << x.readElementText();
        else if (n == QLatin1String("BIC")) bics << x.readElementText();
        else if (n == QLatin1String("Id") && x.readElementText(QXmlStreamReader::IncludeChildElements) == QLatin1String("NOTPROVIDED"))
            bics << QStringLiteral("NOTPROVIDED");
        else if (n == QLatin1String("SeqTp")) seq << x.readElementText();
        else if (n == QLatin1String("Cd")) instr << x.readElementText();
        else if (n == QLatin1String("NbOfTxs") && count.isEmpty()) count = x.readElementText();
        else if (n == QLatin1String("CtrlSum") && sum.isEmpty()) sum = x.readElementText();
    }
    // Accents removed, other characters blanked, names cut to 70.
    EXPECT_EQ(names.at(0), QStringLiteral("Ginasio Sao Joao Filhos, Lda Acores"));
    // Names are collected in document order, and two precede the debtors', so the debtors start at
    // index 2.
    EXPECT_EQ(names.at(2), QStringLiteral("Ze Cao teste"));
    EXPECT_EQ(names.at(3).size(), ServerSepa::kNameLength);
    // atEnd() is also true after a parse error, so without this check a broken file would just end
    // the loop early.
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ(ids, (QStringList{"D7I1", "D7I2"}));
    // One entry for two debits: the sequence type is written once for the payment block and not
    // per debit.
    EXPECT_EQ(seq, QStringList{"RCUR"});
    EXPECT_TRUE(instr.contains(QStringLiteral("CORE")));
    EXPECT_EQ(count, QStringLiteral("2"));
    EXPECT_EQ(sum, QStringLiteral("50.00"));
    EXPECT_TRUE(bics.contains(QStringLiteral("NOTPROVIDED")));
    // Reads back the id that the return file must quote, the same call with which the return tests
    // learn a run's message id.
    EXPECT_EQ(ServerSepa::RequestMessageId(xml), r.MessageId);
    // The Latin set, as a table.
    const struct {
        QString In, Out;
    } texts[] = {{QStringLiteral("Açaí"), QStringLiteral("Acai")}, {QStringLiteral("a@b#c"), QStringLiteral("a b c")},
                 {QStringLiteral("/-?:().,'+"), QStringLiteral("/-?:().,'+")}, {QStringLiteral("€ 10"), QStringLiteral("10")}};
    // A blank left at the edge is trimmed, so "€ 10" gives "10". All the texts are far shorter
    // than 35, so nothing is cut here.
    for (const auto& t : texts) EXPECT_EQ(ServerSepa::LatinText(t.In, 35), t.Out) << t.In.toStdString();
}
