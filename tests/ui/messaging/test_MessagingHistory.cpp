// The message history: the recipient filter and the cell and detail texts
// (tables), the message wrapper, the three lists' view models against the
// stand-in (orders, counts, "Todos"/"Todas", the newest load winning), the
// lists as the factory makes them (tabs made on first showing, the detail of
// an SMS, an e-mail body that fetches nothing), a scheduled SMS before and
// after the sender's pass, and the news item's editor.

#include "MessagingTestSupport.h"

#include "DB.Client.SMS.h"
#include "DB.Schema.h"
#include "FeedDecor.h"
#include "Frame.Email.Search.h"
#include "Frame.Feed.CRUD.h"
#include "Frame.Header.h"
#include "Frame.Mailing.History.h"
#include "Frame.MenuOptions.h"
#include "Frame.Push.Search.h"
#include "Frame.SMS.Search.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Mailing.History.h"
#include "MailingDecor.h"
#include "Server.Messaging.h"
#include "Shell.Openers.h"
#include "Server.Options.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "TestSupport.h"
#include "ViewModel.Email.Search.h"
#include "ViewModel.Feed.CRUD.h"
#include "ViewModel.Push.Search.h"
#include "ViewModel.SMS.Search.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace MessagingTest;
using namespace MailingHistory;

// ----------------------------------------------------------------- pure rules

TEST(MailingHistoryRules, RecipientFilterKeepsTheRowsInOrder) {
    // The positions in this list, 0 to 5, are the row numbers that the cases below expect. Row 4
    // is empty on purpose, and row 1 has blanks inside the number, so a filter must find its
    // pieces across them.
    const QStringList rows = {QStringLiteral("912345678"), QStringLiteral("+351 913 400 034"), QStringLiteral("961234567"),
                              QStringLiteral("josé.silva@exemplo.pt"), QString(), QStringLiteral("ANA@Exemplo.PT")};
    QStringList keys;
    // The rows are folded here, once, while the filter goes to FilterRows as typed. The folding of
    // the filter's own case and accents therefore has to happen inside FilterRows, which is why
    // "JOSE" and "josé%exemplo" both have to find row 3.
    for (const QString& r : rows) keys << FilterKey(r);
    struct TCase {
        const char* Filter;
        std::vector<int> Kept;
    } cases[] = {
        {"", {0, 1, 2, 3, 4, 5}},        // no filter: every row, the empty one included
        {"   ", {0, 1, 2, 3, 4, 5}},     // blanks only are no filter
        {"912", {0}},                    // a substring
        {"  912", {0}},                  // leading blanks dropped
        {"\t\n912", {0}},                // any character below 33
        {"91%34", {0, 1}},               // pieces in order, anything between
        {"400%91", {}},                  // and only in that order
        {"351%400", {1}},
        {"%", {0, 1, 2, 3, 5}},          // every row with a text
        {"96%%7", {2}},                  // an empty piece is no constraint
        {"JOSE", {3}},                   // case and accents folded
        {"josé%exemplo", {3}},
        {"ana@", {5}},
        {"912 ", {}},                    // trailing blanks count
        {"inexistente", {}},
    };
    // Tracing "91%34": row 0 has 91 and later 34 in 912345678, and row 1 has 91 in 913 and then 34
    // at the end of 034. Row 2 has 34 but no 91, so it drops out.
    for (const TCase& c : cases) {
        // The result is a list of row positions, compared with its order, so the right rows in
        // another order fail too.
        const QList<int> kept = FilterRows(keys, QString::fromUtf8(c.Filter));
        EXPECT_EQ(std::vector<int>(kept.begin(), kept.end()), c.Kept) << c.Filter;
    }
}

TEST(MailingHistoryRules, CellAndDetailTexts) {
    TMember member;
    member.SetId(7);
    member.SetCustomCod(QStringLiteral("S00007"));
    // The outer blanks and the middle names are there to be dropped: the line expected below reads
    // "Ana Costa", the first and the last name.
    member.SetName(QStringLiteral("  Ana Maria Sousa Costa "));
    TProspec prospect;
    // The number is 2 to the power of 32 plus 5, so an id squeezed into 32 bits would show as PRS5
    // and fail the case below.
    prospect.SetId(4294967301LL);  // past 32 bits: never cut
    prospect.SetName(QStringLiteral("Rui Pedro Lopes"));
    // A plain TEntity is neither a member nor a prospect. It has no code but still gets the
    // "Cliente:" line, hence the two blanks before the dash, where the code would stand.
    TEntity other;
    other.SetId(9);
    other.SetName(QStringLiteral("Sem Tipo"));
    struct TCase {
        const char* Name;
        const TEntity* Who;
        QString Code, Line;
    } cases[] = {
        {"member", &member, QStringLiteral("S00007"), QStringLiteral("Cliente: S00007 - Ana Costa")},
        {"prospect", &prospect, QStringLiteral("PRS4294967301"), QStringLiteral("Prospect: PRS4294967301 - Rui Lopes")},
        {"other party", &other, QString(), QStringLiteral("Cliente:  - Sem Tipo")},
        {"no recipient", nullptr, QString(), QStringLiteral("Cliente: ")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(RecipientCode(c.Who), c.Code) << c.Name;
        EXPECT_EQ(RecipientLine(c.Who), c.Line) << c.Name;
    }
    EXPECT_EQ(DateTimeText(TDateTime()), QString()) << "zero";
    EXPECT_EQ(DateTimeText(TNullable<TDateTime>()), QString()) << "null";
    EXPECT_EQ(DateTimeText(TDateTime::EncodeDateTime(2026, 1, 5, 9, 3, 7)), QStringLiteral("05-01-2026 09:03:07"));
    EXPECT_EQ(WithoutCrLf(QStringLiteral("a\r\nb\nc\r\n")), QStringLiteral("ab\nc")) << "CR LF pairs only, nothing in their place";
    // The href holds the bare id, and the prefix goes into the shown text alone, so whoever
    // handles the link can read the number without stripping anything.
    EXPECT_EQ(IdLink(QStringLiteral("SMS"), 4294967301LL, QStringLiteral("#FF0000")),
              QStringLiteral("<a href=\"4294967301\"><font color=\"#FF0000\">SMS4294967301</font></a>"));
    EXPECT_EQ(IdLink(QStringLiteral("SMS"), 1, QStringLiteral("\"><b>")), QStringLiteral("<a href=\"1\"><font color=\"&quot;&gt;&lt;b&gt;\">SMS1</font></a>"))
        << "markup in a setting is escaped";
    // The e-mail detail's body: an HTML one without TAB, CR and LF, the
    // markup kept; a plain text as written (its lines are its layout).
    TEmail mail;
    // The tab, the CR LF inside the paragraph and the lone LF between the two elements all have to
    // go. The body is stored as UTF-8 bytes, so the accented letter also checks the decoding.
    mail.SetBody(QByteArray("<p>\tOlá\r\n</p>\n<b>x</b>"));
    EXPECT_EQ(TViewModelEmailSearch::BodyText(mail), QString::fromUtf8("<p>Olá</p><b>x</b>"));
    mail.SetBody(QByteArray("Linha 1\r\nLinha 2 < 3\tfim"));
    EXPECT_EQ(TViewModelEmailSearch::BodyText(mail), QStringLiteral("Linha 1\r\nLinha 2 < 3\tfim"));
    for (const char* html : {"<!DOCTYPE html><html></html>", "a<br>b", "<P class=x>", "<img src=\"x\">"})
        EXPECT_TRUE(TViewModelEmailSearch::IsHtmlBody(QString::fromLatin1(html))) << html;
    // Angle brackets alone do not make a body HTML: a comparison, a merge field in doubled
    // brackets and an address all stay plain text. Taken for HTML, such a body would lose its line
    // breaks in BodyText.
    for (const char* plain : {"a < b > c", "<<nome>>", "email <ana@demo.pt>", ""})
        EXPECT_FALSE(TViewModelEmailSearch::IsHtmlBody(QString::fromLatin1(plain))) << plain;
    // The combo: "Todos" first, then the seven statuses by ordinal.
    const QList<TPick> items = TViewModelEmailSearch::MailingStatusList();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items.first().Id, MailingHistory::kAll);
    EXPECT_EQ(items.first().Description, QStringLiteral("Todos"));
    EXPECT_EQ(TViewModelEmailSearch::GetMailingStatusId(0), MailingHistory::kAll);
    EXPECT_EQ(TViewModelEmailSearch::GetMailingStatusId(2), 1);
    EXPECT_EQ(TViewModelEmailSearch::SetMalingStatus(6), 7);
    EXPECT_EQ(TViewModelEmailSearch::SetMalingStatus(42), 0) << "none has it";
    EXPECT_EQ(TViewModelPushSearch::StateText(2), QStringLiteral("Enviada"));
    EXPECT_EQ(TViewModelPushSearch::StateText(9), QString());
}

TEST(MailingDecorRules, StatusTextsAndTheRecipientMadeOnWrite) {
    // Ordinals 0 to 6 have texts. The values on either side of that range, -1 and 7, must give the
    // placeholder instead of failing.
    const std::pair<int, const char*> texts[] = {{0, "Aguarda envio"}, {1, "Enviado"},   {2, "Em erro"},      {3, "Expirado"},
                                                 {4, "Aguarda reenvio"}, {5, "Cancelado"}, {6, "Em progresso"}, {7, "..."}, {-1, "..."}};
    for (const auto& [id, text] : texts) EXPECT_EQ(TMailingDecor::GetMailingStatus(id), QString::fromUtf8(text)) << id;

    TSms sms;
    // SendIn and SendUntil are set but SentIn is left out, so the checks below can tell the
    // planned time from the real one.
    sms.SetSendIn(TDateTime::EncodeDateTime(2026, 1, 5, 9, 0));
    sms.SetSendUntil(TDateTime::EncodeDateTime(2026, 1, 6, 9, 0));
    sms.SetMailingStatusId(0);
    TMailingDecor decor(&sms, nullptr);
    EXPECT_EQ(decor.SentIn(), QStringLiteral("...")) << "not sent, whatever SendUntil holds";
    // With nothing sent yet, the date beside the status is the planned SendIn, here 9:00 on 5
    // January.
    EXPECT_EQ(decor.SentInAndStatus(), QStringLiteral("Aguarda envio - 05-01-2026 09:00:00"));
    EXPECT_EQ(decor.EntityName(), QStringLiteral("Cliente:..."));
    // The name and id are read while the sms has no recipient, so both must cope with a null one.
    // These reads have to stay above SetEntityEmail, which makes the recipient.
    EXPECT_EQ(decor.EntityId(), 0);
    decor.SetId(12);
    EXPECT_EQ(decor.StateObj(), TStateObj::Unchanged) << "setting the id is no edit";
    decor.SetEntityEmail(QStringLiteral("a@b.pt"));
    ASSERT_NE(sms.EntityId(), nullptr) << "the recipient is made";
    EXPECT_EQ(decor.EntityEmail(), QStringLiteral("a@b.pt"));
    EXPECT_EQ(decor.StateObj(), TStateObj::Modified);
    // The date is set on the sms and not through the decorator. The next check then shows that the
    // decorator reads the record it wraps at each call and keeps no copy of its own.
    sms.SetSentIn(TDateTime::EncodeDateTime(2026, 1, 5, 9, 1, 2));
    EXPECT_EQ(decor.SentIn(), QStringLiteral("05-01-2026 09:01:02"));
}

TEST(FeedDecorRules, EditsMarkModifiedAndALinkOnceWrittenHoldsTheText) {
    TFeed feed;
    TFeedDecor decor(&feed, nullptr);
    EXPECT_EQ(decor.Link(), QString()) << "null reads empty";
    // Author and date are written before the link because Unchanged can be checked only until the
    // first real edit, after which the state is Modified.
    decor.SetAuthor(QStringLiteral("Manager"));
    decor.SetPubDate(TDateTime::Now());
    EXPECT_EQ(decor.StateObj(), TStateObj::Unchanged) << "author and date are no edits";
    // The link already read as empty, yet writing an empty one is an edit: it turns null into a
    // value. The text cannot show the difference, so the next check asks the feed itself with
    // HasValue.
    decor.SetLink(QString());
    EXPECT_TRUE(feed.Link().HasValue()) << "an empty link typed is a value";
    EXPECT_EQ(decor.StateObj(), TStateObj::Modified);
}

// ----------------------------------------------------------------- against the stand-in

class MailingHistoryStandIn : public TMessagingFixture {
protected:
    // The seed's messages lie over the 30 days before its day and that day.
    static TDateTime SeedDay() {
        // The day comes from the newest SMS in the database and not from the clock, so the tests
        // do not depend on the day they run. It is read again at each call, so an SMS with a later
        // SendIn moves the period. Count serves here to read a single number, not to count.
        return TDateTime::FromMs(Count(QStringLiteral("SELECT MAX(m.\"SendIn\") FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\"")))
            .DatePart();
    }
    // The end is set first because the start is worked out from it. Both days belong to the
    // period, so it spans 31 days.
    static TMailingQuery SeedPeriod() {
        TMailingQuery q;
        q.SendInEndDate = SeedDay();
        q.SendInStartDate = q.SendInEndDate.AddDays(-30);
        q.ClubId = MailingHistory::kAll;
        return q;
    }
    template <typename TVM>
    static bool LoadAndWait(TVM& aVM, const TMailingQuery& aQuery) {
        // The spy must exist before Load, or an end signalled early would be missed. Exactly one
        // end is required.
        QSignalSpy ended(&aVM, &TViewModelMailingList::LoadEnded);
        aVM.Load(aQuery);
        // A true result says that the load ended, not that it worked: a refused load also ends
        // once and returns true. Callers therefore check the rows or the LoadFailed signal
        // themselves.
        return FrameworkTest::WaitForTasks() && ended.count() == 1;
    }
    // The same period and "every club, every recipient" choice as SeedPeriod, in the form that a
    // screen takes as its arguments.
    static TFrameFilterParams HistoryParams() {
        TFrameFilterParams p;
        p.StartDate = SeedDay().AddDays(-30);
        p.EndDate = SeedDay();
        p.ClubId = MailingHistory::kAll;
        p.ClubName = MailingHistory::AllM;
        p.EntityId = MailingHistory::kAll;
        return p;
    }
    static qint64 Seeded(const char* aTable) {
        const TMailingQuery q = SeedPeriod();
        // The upper bound is the start of the day after the end date, and is itself left out. With
        // an end of 31 January, a message at 23:59 that day counts and one at 00:00 on 1 February
        // does not. The table name is put into the text because a name cannot be bound as a
        // parameter.
        return Count(QStringLiteral("SELECT COUNT(*) FROM \"%1\" t JOIN \"Mailing\" m ON m.\"Id\" = t.\"Id\" WHERE m.\"SendIn\" >= ? AND m.\"SendIn\" < ?")
                         .arg(QString::fromLatin1(aTable)),
                     {q.SendInStartDate.Ms(), q.SendInEndDate.AddDays(1).Ms()});
    }
};

TEST_F(MailingHistoryStandIn, SmsListShowsEveryKindOfRowAndFilters) {
    TViewModelSMSSearch vm;
    // The tester watches the model's signals and stops the run on an inconsistent one. It is made
    // before the load so that it sees the rows arrive and, later, the changes made by filtering.
    QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(LoadAndWait(vm, SeedPeriod()));
    const int all = vm.GetCountSMS();
    EXPECT_EQ(all, Seeded("Sms"));
    ASSERT_GT(all, 7);
    EXPECT_EQ(vm.CountText(), QStringLiteral("%1 SMS(s)").arg(all));
    // Each flag records that a kind of row really occurred. Without them, the checks inside the
    // conditions below could be passed over unnoticed if the seed lacked such a row.
    bool prospect = false, none = false, unsent = false, broken = false, longOne = false;
    for (int r = 0; r < all; ++r) {
        const TSms* s = vm.At(r);
        prospect = prospect || (dynamic_cast<const TProspec*>(s->EntityId()) && vm.CellText(r, QStringLiteral("Code")).startsWith(u"PRS"));
        if (!s->EntityId()) {
            none = true;
            EXPECT_EQ(vm.CellText(r, QStringLiteral("Code")), QString());
            EXPECT_EQ(vm.Detail(r).Recipient, QStringLiteral("Cliente: "));
        }
        if (!s->SentIn().HasValue()) {
            unsent = true;
            EXPECT_EQ(vm.CellText(r, QStringLiteral("SentIn")), QString());
            EXPECT_EQ(vm.Detail(r).SentIn, QStringLiteral("Enviado em: "));
        }
        if (s->SmsMessage2().contains(QStringLiteral("\r\n"))) {
            broken = true;
            EXPECT_FALSE(vm.CellText(r, QStringLiteral("Message")).contains(u'\r'));
            EXPECT_EQ(vm.Detail(r).Message, s->SmsMessage2()) << "the detail keeps the line breaks";
        }
        // The cell must have exactly MessageLength characters, so any mark for the cut would have
        // to fit within that length.
        if (s->SmsMessage2().size() > TViewModelSMSSearch::MessageLength) {
            longOne = true;
            EXPECT_EQ(vm.CellText(r, QStringLiteral("Message")).size(), TViewModelSMSSearch::MessageLength);
        }
        // Equal times are allowed, since two messages may be planned for the same moment.
        if (r > 0) {
            EXPECT_LE(vm.At(r - 1)->SendIn().Ms(), s->SendIn().Ms()) << "in the answer's order";
        }
    }
    EXPECT_TRUE(prospect && none && unsent && broken && longOne);

    // The number is copied before filtering, because At(0) refers to the rows shown and may be
    // another message afterwards. The blanks put in front of it must not spoil the match.
    const QString phone = vm.At(0)->CellPhone2();
    vm.ApplyFilterDescription(QStringLiteral("  ") + phone);
    ASSERT_GT(vm.GetCountSMS(), 0);
    // Here GetCountSMS counts the rows left by the filter, and At takes positions among those
    // rows. The e-mail list differs: its GetCountEmail keeps counting the whole answer.
    for (int r = 0; r < vm.GetCountSMS(); ++r) EXPECT_TRUE(vm.At(r)->CellPhone2().contains(phone));
    vm.ApplyFilterDescription(QString());
    EXPECT_EQ(vm.GetCountSMS(), all);

    // An empty answer.
    TMailingQuery empty = SeedPeriod();
    empty.SendInStartDate = empty.SendInEndDate = TDateTime::EncodeDateTime(2035, 1, 1);
    ASSERT_TRUE(LoadAndWait(vm, empty));
    EXPECT_EQ(vm.CountText(), QStringLiteral("0 SMS(s)"));
}

TEST_F(MailingHistoryStandIn, TheNewestLoadWinsAndAFailureEmptiesTheList) {
    TViewModelSMSSearch vm;
    // Loaded is watched apart from LoadEnded: for two loads in a row it must come once, for the
    // newer one.
    QSignalSpy loaded(&vm, &TViewModelMailingList::Loaded);
    TMailingQuery empty = SeedPeriod();
    empty.SendInStartDate = empty.SendInEndDate = TDateTime::EncodeDateTime(2035, 1, 1);
    vm.Load(SeedPeriod());  // older: its answer (with rows) is dropped
    // There is no wait between the two loads, so the first is still open when the second starts.
    // The second has no rows, so any row shown afterwards could have come only from the first.
    vm.Load(empty);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(vm.GetCountSMS(), 0) << "never mixed in";

    // The list is filled again first. Otherwise the zero rows expected after the refused load
    // would prove nothing, as the list was already empty.
    ASSERT_TRUE(LoadAndWait(vm, SeedPeriod()));
    ASSERT_GT(vm.GetCountSMS(), 0);
    // A status the server does not know: it refuses the load.
    QSignalSpy failed(&vm, &TViewModelMailingList::LoadFailed);
    TMailingQuery unknown = SeedPeriod();
    unknown.StatusId = 99;
    ASSERT_TRUE(LoadAndWait(vm, unknown));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(vm.GetCountSMS(), 0) << "a failed load shows no rows";
}

TEST_F(MailingHistoryStandIn, EmailListOrdersCountsAndFilters) {
    TViewModelEmailSearch vm;
    QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(LoadAndWait(vm, SeedPeriod()));
    const int n = vm.GetCountEmail();
    EXPECT_EQ(n, Seeded("Email"));
    ASSERT_GT(n, 3);
    ASSERT_EQ(vm.ShownCount(), n);
    // Unfiltered: newest first (the answer is oldest first).
    for (int r = 1; r < n; ++r) EXPECT_GE(vm.At(r - 1)->SendIn().Ms(), vm.At(r)->SendIn().Ms());
    EXPECT_EQ(vm.CountText(), QStringLiteral("%1 Email(s)").arg(n));
    // Filtered: the matches in the answer's order; the count still of the whole answer.
    vm.ApplyFilterDescription(QStringLiteral("%@%"));
    ASSERT_GT(vm.ShownCount(), 1);
    for (int r = 1; r < vm.ShownCount(); ++r) EXPECT_LE(vm.At(r - 1)->SendIn().Ms(), vm.At(r)->SendIn().Ms());
    const QString to = vm.At(0)->Recipient();
    // The upper case checks that the filter ignores case. The address is copied beforehand,
    // because row 0 may change once the filter is applied.
    vm.ApplyFilterDescription(to.toUpper());
    ASSERT_GE(vm.ShownCount(), 1);
    // Fewer rows than the whole answer must show, or the count check below could not tell hidden
    // rows from shown ones.
    EXPECT_LT(vm.ShownCount(), n);
    for (int r = 0; r < vm.ShownCount(); ++r) EXPECT_TRUE(vm.At(r)->Recipient().contains(to, Qt::CaseInsensitive));
    EXPECT_EQ(vm.GetCountEmail(), n) << "rows hidden by the filter are counted";
    // A prospect: no code, the prospect line.
    vm.ApplyFilterDescription(QString());
    bool prospect = false;
    for (int r = 0; r < vm.ShownCount(); ++r)
        if (dynamic_cast<const TProspec*>(vm.At(r)->ObjData()->EntityId())) {
            prospect = true;
            // The e-mail list leaves a prospect's code cell empty, whereas the SMS list shows the
            // PRS code in its own. The detail names the code in both.
            EXPECT_EQ(vm.CellText(r, QStringLiteral("EntityCode")), QString());
            EXPECT_TRUE(vm.Detail(r).Recipient.startsWith(QStringLiteral("Prospect: PRS")));
        }
    EXPECT_TRUE(prospect);
}

TEST_F(MailingHistoryStandIn, PushListAndItsStates) {
    TViewModelPushSearch vm;
    QAbstractItemModelTester tester(vm.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm.Status().Description, QStringLiteral("Todas"));
    EXPECT_EQ(vm.GetMailingStatusEnumBinding(), MailingHistory::kAll);
    ASSERT_TRUE(LoadAndWait(vm, SeedPeriod()));
    ASSERT_GT(vm.GetCountNotify(), 3);
    bool withoutPushTime = false;
    for (int r = 0; r < vm.GetCountNotify(); ++r) {
        EXPECT_EQ(vm.CellText(r, QStringLiteral("Id")), QStringLiteral("NOT%1").arg(vm.At(r)->Id())) << "plain text, no link";
        if (!vm.At(r)->PushSendIn().HasValue()) {
            withoutPushTime = true;
            EXPECT_EQ(vm.CellText(r, QStringLiteral("PushSendIn")), QString());
        }
    }
    EXPECT_TRUE(withoutPushTime);
    TMailingQuery read = SeedPeriod();
    // The query takes the state as a plain number, so the enumerator is cast. The rows that come
    // back must then show the text for that same state.
    read.StatusId = int(TStNotif::stnRead);
    ASSERT_TRUE(LoadAndWait(vm, read));
    for (int r = 0; r < vm.GetCountNotify(); ++r) EXPECT_EQ(vm.CellText(r, QStringLiteral("State")), QStringLiteral("Lida"));
    TMailingQuery empty = SeedPeriod();
    empty.SendInStartDate = empty.SendInEndDate = TDateTime::EncodeDateTime(2035, 1, 1);
    ASSERT_TRUE(LoadAndWait(vm, empty));
    EXPECT_EQ(vm.CountText(), QStringLiteral("0 PUSH(s)"));
}

// ----------------------------------------------------------------- the screens

TEST_F(MailingHistoryStandIn, HistoryMakesEachTabsListOnItsFirstShowing) {
    TScreenArgs args;
    args.SetParams(HistoryParams());
    auto* h = OpenScreen<TFrameMailingHistory>("TFrameMailingHistory", TScreenHost{}, args, QSize(1300, 700));
    ASSERT_TRUE(h);
    ASSERT_NE(h->frmSMSSearch, nullptr) << "the SMS list at once";
    // A null pointer marks a tab not shown yet. Code that reaches for these lists must expect null
    // until the tab has been opened.
    EXPECT_EQ(h->frmEmailSearch, nullptr);
    EXPECT_EQ(h->frmPushSearch, nullptr);
    EXPECT_EQ(h->tcMenu->tabText(2), QStringLiteral("Notificações (APP)"));
    EXPECT_EQ(h->frmSMSSearch->lblCount->text(), QStringLiteral("%1 SMS(s)").arg(Seeded("Sms")));
    EXPECT_TRUE(h->frmSMSSearch->grdData->isEnabled());
    h->tcMenu->setCurrentIndex(1);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_NE(h->frmEmailSearch, nullptr);
    TFrameEmailSearch* email = h->frmEmailSearch;
    // The id is kept instead of the pointer because a new list could be given the address of a
    // deleted one, and equal pointers would then prove nothing.
    const quint64 emailId = TestSupport::ObjectId(email);
    EXPECT_EQ(email->cmbMailingStatusId->currentText(), QStringLiteral("Todos"));
    // The e-mail list keeps the settings' club (and the e-mails of no club), not the record's "Todos".
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    EXPECT_EQ(email->ViewModel()->GetClubEnumBinding(), club);
    // The query repeats the list's rule by hand: the settings' club or no club at all. The null
    // test is needed because in SQL a comparison with null is not true, so e-mails without a club
    // would otherwise be missed.
    EXPECT_EQ(email->lblCount->text(),
              QStringLiteral("%1 Email(s)").arg(Count(QStringLiteral("SELECT COUNT(*) FROM \"Email\" e JOIN \"Mailing\" m ON m.\"Id\" = e.\"Id\" "
                                                                     "WHERE m.\"SendIn\" >= ? AND m.\"SendIn\" < ? AND (m.\"ClubId\" = ? OR m.\"ClubId\" IS NULL)"),
                                                      {HistoryParams().StartDate.Ms(), HistoryParams().EndDate.AddDays(1).Ms(), club})));
    // Going to the third tab makes the push list, and going straight back shows the e-mail list a
    // second time. The wait after both lets the push list finish loading before it is checked.
    h->tcMenu->setCurrentIndex(2);
    h->tcMenu->setCurrentIndex(1);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(TestSupport::ObjectId(h->frmEmailSearch), emailId) << "showing a tab again makes no new list";
    ASSERT_NE(h->frmPushSearch, nullptr);
    EXPECT_FALSE(h->frmPushSearch->edtToEmailCellPhone->isEnabled()) << "no recipient text for pushes";
    EXPECT_EQ(h->frmPushSearch->ffrmStatus->btnObjctId->text(), QStringLiteral("Todas"));
}

TEST_F(MailingHistoryStandIn, OneMembersSmsOfAPeriodOpenedInDetail) {
    // The join with Member leaves out prospects and messages without a recipient, so the id
    // belongs to a member with at least one SMS.
    const qint64 member = Count(QStringLiteral("SELECT m.\"EntityId\" FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" JOIN \"Member\" b ON b.\"Id\" = m.\"EntityId\" "
                                               "ORDER BY m.\"Id\" LIMIT 1"));
    ASSERT_GT(member, 0);
    // The request as the member editor's activity details ask it ("Mensagens").
    TDetailMember m;
    m.Id = member;
    m.Name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();
    TMenuContext c;
    c.Now = TDateTime::Now();
    // The opener shows nothing itself: it returns a request with a screen name and arguments. The
    // test checks the name, then opens the screen with those same arguments, so both halves of the
    // path are covered.
    const TOpenerResult r =
        TShellOpeners::MemberDashboardDetail(m, SeedDay().AddDays(-30), SeedDay(), int(TMemberDashboardOpenType::Messages), c);
    ASSERT_TRUE(r.Request);
    EXPECT_EQ(r.Request->Screen, QStringLiteral("TFrameSMSSearch"));
    const TScreenArgs args = r.Request->Args;
    // The expected count uses the period carried by the request, not the one passed to the opener,
    // so it matches what the screen was really asked to show.
    const TFrameFilterParams p = args.Params();
    auto* f = OpenScreen<TFrameSMSSearch>("TFrameSMSSearch", TScreenHost{}, args, QSize(1300, 700));
    ASSERT_TRUE(f);
    const int n = f->ViewModel()->GetCountSMS();
    EXPECT_EQ(n, Count(QStringLiteral("SELECT COUNT(*) FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" = ? AND m.\"SendIn\" >= ? AND m.\"SendIn\" < ?"),
                       {member, p.StartDate.Ms(), p.EndDate.AddDays(1).Ms()}));
    ASSERT_GT(n, 0);
    EXPECT_EQ(f->deBeginDate->date(), p.StartDate.ToQDateTime().date());
    EXPECT_EQ(f->ffrmClub->Text(), QStringLiteral("Todos"));
    for (int r = 0; r < n; ++r) EXPECT_EQ(f->ViewModel()->At(r)->EntityId()->Id(), member);
    // A link outside the id column opens nothing; the id link opens the detail.
    f->grdData->ClickLink(0, QStringLiteral("Message"));
    EXPECT_FALSE(f->IsDetailShown());
    f->grdData->ClickLink(0, QStringLiteral("Id"));
    ASSERT_TRUE(f->IsDetailShown());
    const TSms* s = f->ViewModel()->At(0);
    EXPECT_EQ(f->lblContact->text(), QStringLiteral("Contacto: ") + s->CellPhone2());
    EXPECT_EQ(f->mmMessage->toPlainText(), s->SmsMessage2());
    EXPECT_TRUE(f->lblRecipient->text().startsWith(QStringLiteral("Cliente: ")));
    EXPECT_TRUE(f->lblStatus->text().startsWith(QStringLiteral("Estado: ")));
    // In Qt, isEnabled is false when any parent is disabled, while isEnabledTo(f) looks no higher
    // than the widgets below f. Either one being false satisfies this check. After closing,
    // isEnabledTo(f) alone is asked, so the state of f itself does not matter.
    EXPECT_FALSE(f->grdData->isEnabled() && f->grdData->isEnabledTo(f)) << "the background is disabled under the detail";
    f->btnCloseDetail->click();
    EXPECT_FALSE(f->IsDetailShown());
    EXPECT_TRUE(f->grdData->isEnabledTo(f));

    // "Ver resultados" keeps the user's filters; "Todos" sends -9999999.
    EXPECT_EQ(f->ViewModel()->GetMailingStatusEnumBinding(), MailingHistory::kAll);
    // No recipient number is expected to contain these twelve nines, so the new results are empty
    // and the next checks run on a grid without rows.
    f->edtToEmailCellPhone->setText(QStringLiteral("999999999999"));
    f->mtvFilter->btnResults()->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(f->lblCount->text(), QStringLiteral("0 SMS(s)"));
    EXPECT_FALSE(f->grdData->isEnabled());
    f->grdData->ClickLink(0, QStringLiteral("Id"));
    EXPECT_FALSE(f->IsDetailShown()) << "no data row";
}

// A body names a remote picture, a file by URL and by absolute path, and a
// data URL: laid out, the document holds none of them. A plain-text body
// keeps its lines.
TEST_F(MailingHistoryStandIn, AnEmailBodyIsShownWithoutFetchingWhatItNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The unusual size, 41 by 29, is the picture's mark: the checks at the end recognise it by its
    // dimensions.
    QImage picture(41, 29, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(picture.save(file));
    QByteArray png;
    {
        // The buffer lives in its own block so that it is closed before png is read. The format is
        // named in the save because a buffer has no file ending to take it from.
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    const QStringList urls{QStringLiteral("https://imagens.exemplo.pt/janeiro.png"), QUrl::fromLocalFile(file).toString(), file,
                           QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())};
    // The line break and the tab are put in on purpose, as an HTML body must lose them before it
    // is shown.
    QString html = QStringLiteral("<html>\r\n<body>\t<p>As novas aulas</p>");
    for (const QString& u : urls) html += QStringLiteral("<img src=\"%1\">").arg(u);
    html += QStringLiteral("</body></html>");
    TScreenArgs args;
    args.SetParams(HistoryParams());
    auto* h = OpenScreen<TFrameMailingHistory>("TFrameMailingHistory", TScreenHost{}, args, QSize(1300, 700));
    ASSERT_TRUE(h);
    h->tcMenu->setCurrentIndex(1);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    TFrameEmailSearch* e = h->frmEmailSearch;
    ASSERT_TRUE(e);
    // Rows are looked up by id at each use, because a position found before the reload may belong
    // to another e-mail afterwards.
    auto rowOf = [e](qint64 aId) {
        for (int r = 0; r < e->ViewModel()->ShownCount(); ++r)
            if (e->ViewModel()->At(r)->Id() == aId) return r;
        return -1;
    };
    // Two e-mails of the list: the seed's with a remote picture, and another.
    qint64 htmlMail = 0, plainMail = 0;
    for (int r = 0; r < e->ViewModel()->ShownCount(); ++r) {
        const TEmail* mail = e->ViewModel()->At(r)->ObjData();
        // Once the HTML mail is found, the next row of any kind can serve as the plain one, even
        // another with a remote picture, since both bodies are overwritten below.
        if (!htmlMail && QString::fromUtf8(mail->Body()).contains(QStringLiteral("https://imagens"))) htmlMail = mail->Id();
        else if (!plainMail) plainMail = mail->Id();
    }
    ASSERT_GT(htmlMail, 0) << "the seed's e-mail with a remote picture";
    ASSERT_GT(plainMail, 0);
    const QVariant htmlBody = Scalar(QStringLiteral("SELECT \"Body\" FROM \"Email\" WHERE \"Id\" = ?"), {htmlMail});
    const QVariant plainBody = Scalar(QStringLiteral("SELECT \"Body\" FROM \"Email\" WHERE \"Id\" = ?"), {plainMail});
    // The old bodies go back in the destructor, so they are restored even when an ASSERT leaves
    // the test early. The ids and bodies it refers to are declared before it and so outlive it.
    struct TRestore {
        std::function<void()> Run;
        ~TRestore() { Run(); }
    } restore{[&] {
        Scalar(QStringLiteral("UPDATE main.\"Email\" SET \"Body\" = ? WHERE \"Id\" = ?"), {htmlBody, htmlMail});
        Scalar(QStringLiteral("UPDATE main.\"Email\" SET \"Body\" = ? WHERE \"Id\" = ?"), {plainBody, plainMail});
    }};
    Scalar(QStringLiteral("UPDATE main.\"Email\" SET \"Body\" = ? WHERE \"Id\" = ?"), {html.toUtf8(), htmlMail});
    // The accented letters are written as their UTF-8 bytes, for example C3 B3 for ó, so the
    // stored bytes do not depend on how the source is encoded.
    Scalar(QStringLiteral("UPDATE main.\"Email\" SET \"Body\" = ? WHERE \"Id\" = ?"),
           {QByteArray("Utilizador: ana@demo.pt\r\nSenha provis\xC3\xB3ria: ******\r\n\r\nAt\xC3\xA9 j\xC3\xA1"), plainMail});
    // The rows in the list were loaded before the bodies were changed, so the list has to load
    // again to show them.
    e->LoadData(false);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_GE(rowOf(htmlMail), 0);
    ASSERT_GE(rowOf(plainMail), 0);
    e->grdData->ClickLink(rowOf(htmlMail), QStringLiteral("Id"));
    ASSERT_TRUE(e->IsDetailShown());
    EXPECT_TRUE(e->lblAssunto->text().startsWith(QStringLiteral("Assunto: ")));
    EXPECT_FALSE(e->tbBody->toHtml().contains(u'\t'));
    EXPECT_TRUE(e->tbBody->toPlainText().contains(QStringLiteral("novas aulas")));
    // This pointer is used again for the plain-text mail at the end, so it counts on the browser
    // keeping one document and replacing its contents.
    QTextDocument* doc = e->tbBody->document();
    // Laid out and painted, as the user sees it.
    e->tbBody->viewport()->grab();
    EXPECT_GT(doc->size().height(), 0);
    // What the document holds for each: never the picture.
    auto sizeOf = [](const QVariant& aResource) {
        // A resource may be held as an image, a pixmap or still undecoded bytes, so each form is
        // measured. Anything else gives an invalid size, which differs from 41 by 29 and counts as
        // no picture.
        if (aResource.userType() == QMetaType::QImage) return aResource.value<QImage>().size();
        if (aResource.userType() == QMetaType::QPixmap) return aResource.value<QPixmap>().size();
        if (aResource.userType() == QMetaType::QByteArray) return QImage::fromData(aResource.toByteArray()).size();
        return QSize();
    };
    // Asking the document for a resource it does not hold passes the request on to its loader, so
    // this also covers a fetch made now and not just those made while painting. The address is
    // shortened in the message because the data URL is long.
    for (const QString& u : urls) EXPECT_NE(sizeOf(doc->resource(QTextDocument::ImageResource, QUrl(u))), picture.size()) << u.left(60).toStdString();

    e->btnCloseDetail->click();
    e->grdData->ClickLink(rowOf(plainMail), QStringLiteral("Id"));
    ASSERT_TRUE(e->IsDetailShown());
    // The document gives one line feed per line, so each CR LF of the body must come out as a
    // single break. The blank third line has to survive as well.
    EXPECT_EQ(doc->toPlainText().split(u'\n'),
              (QStringList{QStringLiteral("Utilizador: ana@demo.pt"), QString::fromUtf8("Senha provisória: ******"), QString(), QString::fromUtf8("Até já")}))
        << doc->toPlainText().toStdString();
}

TEST_F(MailingHistoryStandIn, AScheduledSmsWaitsThenIsSentAfterAPass) {
    const qint64 member = MemberId("S00001");
    TDBList<TId> ids;
    TId id{qint32(member)};
    // The list is handed the address of id, so id is declared in the test's own scope, where it
    // lives past the call.
    ids.Add(&id);
    const TDateTime now = TDateTime::Now();
    // The sending time lies a minute back, so the message is due at once, and its limit is an hour
    // ahead, so it has not expired when the pass runs.
    const auto r = TDBClientSMS().ScheduleSms(ids, QStringLiteral("Teste de histórico"), now.AddMinutes(-1), now.AddHours(1),
                                              qint32(Count(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""))));
    ASSERT_TRUE(r && r->Success());
    // The call reports success but the test takes no id from it, so the highest SMS id is taken as
    // the new message. This holds as long as nothing else adds an SMS in between.
    const qint64 sms = Count(QStringLiteral("SELECT MAX(\"Id\") FROM \"Sms\""));
    // Each call uses a new view model and a new load, so the text comes from the server's present
    // state and not from rows read earlier. A failed load and a missing row return texts of their
    // own, so a failed check says which one happened.
    auto statusShown = [&]() -> QString {
        TViewModelSMSSearch vm;
        TMailingQuery q;
        q.SendInStartDate = q.SendInEndDate = now;
        q.EntityId = qint32(member);
        if (!LoadAndWait(vm, q)) return QStringLiteral("no load");
        for (int row = 0; row < vm.GetCountSMS(); ++row)
            if (vm.At(row)->Id() == sms) return vm.CellText(row, QStringLiteral("Status"));
        return QStringLiteral("not listed");
    };
    EXPECT_EQ(statusShown(), QStringLiteral("Aguarda envio"));
    RunOnServer([](TVantorService& s) {
        // The options are copied and the delivery address is cleared in the copy, so the server's
        // own options stay as they were. The pass is then called directly, without waiting for the
        // server to start one.
        TServerOptions o = s.Options();
        o.SmsDelivery.clear();
        TMessageSender::RunPass(s.Store(), o);
    });
    // Without a delivery address the pass files it ("Em progresso"); a delivery confirms it.
    EXPECT_EQ(statusShown(), QStringLiteral("Em progresso"));
    // The update takes the place of the confirmation: it sets status 1, "Enviado", and a sending
    // time, and the next load must show it.
    Exec(QStringLiteral("UPDATE main.\"Mailing\" SET \"MailingStatusId\" = 1, \"SentIn\" = ? WHERE \"Id\" = ?"), {now.Ms(), sms});
    EXPECT_EQ(statusShown(), QStringLiteral("Enviado"));
}

TEST_F(MailingHistoryStandIn, NewsItemDefaultsPictureSavesAndBroadcasts) {
    // Listening starts before the screen opens, so the notice of the first save is not missed.
    ScreenTest::TListSpy& spy = Listen();
    TFeed blank;
    // Id 0 marks an item not saved yet. The screen then fills in the defaults checked below, and
    // the id stays 0 until a save succeeds.
    blank.SetId(0);
    TScreenArgs args;
    args.SetRecord(&blank);
    auto* f = OpenScreen<TFrameFeedCRUD>("TFrameFeedCRUD", TScreenHost{}, args, QSize(1100, 700));
    ASSERT_TRUE(f);
    TViewModelFeedCRUD* vm = f->ViewModel();
    ASSERT_TRUE(vm->Feed());
    EXPECT_EQ(vm->Feed()->Author(), QStringLiteral("Manager"));
    EXPECT_EQ(vm->Feed()->FeedOrder(), 0);
    // The date is taken from the clock when the screen opens, so a gap of up to a minute is
    // accepted instead of an exact match.
    EXPECT_LT(qAbs(vm->Feed()->PubDate().Ms() - TDateTime::Now().Ms()), 60000);
    EXPECT_EQ(vm->Feed()->PhotoIdTN(), nullptr);
    // A new item counts as changed from the start, before anything is typed.
    EXPECT_TRUE(f->HasUserChanges());
    EXPECT_FALSE(f->frmHeader->isEnabled()) << "the header waits for the first save";
    // The controls' limits.
    EXPECT_EQ(f->edTitle->maxLength(), 30);
    EXPECT_EQ(f->edLink->maxLength(), 150);
    EXPECT_EQ(f->edFeedOrder->maximum(), 9000);
    EXPECT_EQ(f->edFeedOrder->minimum(), 0);
    // A QPlainTextEdit has no length limit of its own, so the screen must cut the text itself: 251
    // characters go in and 250 stay.
    f->mmDescription->setPlainText(QString(251, u'x'));
    EXPECT_EQ(f->mmDescription->toPlainText().size(), 250);

    // A missing title is refused before any call.
    f->mmDescription->setPlainText(QStringLiteral("Aulas novas no verão."));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(vm->Feed()->Id(), 0) << "not saved without a title";

    QTest::keyClicks(f->edTitle, QStringLiteral("Novidade"));
    // The screen takes the picture as raw bytes and sets the view model's UpdatePhoto flag, which
    // makes the next save carry it.
    f->UpdatePhoto(QByteArray("picture-bytes"));
    EXPECT_TRUE(vm->UpdatePhoto());
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    const qint64 id = vm->Feed()->Id();
    ASSERT_GT(id, 0) << "saved";
    EXPECT_FALSE(vm->UpdatePhoto()) << "cleared after the save";
    ASSERT_FALSE(spy.Notices.isEmpty());
    EXPECT_EQ(spy.Notices.last().Table, QStringLiteral("TFeed"));
    // The first save announces Add and later ones Update, so lists that listen can tell a new row
    // from a changed one.
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Add);
    EXPECT_EQ(spy.Notices.last().Id, int(id));
    const qint64 photo = Count(QStringLiteral("SELECT \"PhotoIdTN\" FROM \"Feed\" WHERE \"Id\" = ?"), {id});
    EXPECT_GT(photo, 0);

    // Saved again without touching the picture: Update, the picture kept.
    QTest::keyClicks(f->edTitle, QStringLiteral(" 2"));
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(spy.Notices.last().Update, TSearchUpdateType::Update);
    // The same picture id must remain: with the flag cleared by the first save, this one must
    // neither store a second picture nor drop the first.
    EXPECT_EQ(Count(QStringLiteral("SELECT \"PhotoIdTN\" FROM \"Feed\" WHERE \"Id\" = ?"), {id}), photo);

    // Removing the picture is sent with the next save.
    f->UpdatePhoto(QByteArray());
    EXPECT_EQ(vm->Feed()->PhotoIdTN(), nullptr);
    EXPECT_TRUE(f->HasUserChanges());
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    // COALESCE turns a null into 0, so the check accepts either as "no picture".
    EXPECT_EQ(Count(QStringLiteral("SELECT COALESCE(\"PhotoIdTN\", 0) FROM \"Feed\" WHERE \"Id\" = ?"), {id}), 0);
}

}  // namespace
