// "Análise de Marcações ": its rules as tables, then the screen against the
// stand-in: each tile of the classes tab opens as many bookings as it
// counts, each summary is its rows, guests are shown and never messaged,
// the member filter, the class-group filter, the sort and the ticks, and a
// member's bookings from the member editor's activity tab.

#include "DashboardsTestSupport.h"

#include "Dashboard.Classes.Rules.h"
#include "DB.Client.Member.h"
#include "Dashboard.Kit.h"
#include "Frame.DashboardCenter.GroupClasses.h"
#include "Frame.GroupClasses.DailyClassesPresences.DashBoard.h"
#include "Frame.GroupClasses.HeaderResume.Dashboard.h"
#include "Frame.MemberSearch.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Frame.SendMailingV2.h"
#include "Grid.View.h"
// The member editor's callbacks as its factory hands them (a screens unit).
#include "../../../ui/members/screens/MemberEditor.Callbacks.h"
#include "Screen.Callbacks.h"
#include "ViewModel.GroupClasses.DailyClassesPresences.DashBoard.h"
#include "ViewModel.SendMailingV2.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace DashboardsTest;

namespace {

using TBookingsVM = TViewModelGroupClassesDailyClassesPresencesDashBoard;

// Builds one booking for the rules tests. The arena owns the row, so the pointer is good only
// while the arena lives. Code, phone and address are derived from the member id, so a test can
// predict them.
TDailyClassesPresencesDashboard* BookingRow(TObjectArena& aArena, qint64 aMember, const QString& aName, const TDateTime& aStart,
                                            const QString& aClassX) {
    auto* r = aArena.Make<TDailyClassesPresencesDashboard>();
    r->SetMemberId(int(aMember));
    r->SetMemberName(aName);
    r->SetClassStart(aStart);
    // Classes last 45 minutes: a start at 18:00 gives an end at 18:45.
    r->SetClassEnd(aStart.AddMinutes(45));
    r->SetClassXDescription(aClassX);
    r->SetCustomCod(QStringLiteral("C%1").arg(aMember));
    // The id is padded with zeros to seven digits after "91": member 41 gets 910000041.
    r->SetCellPhone(QStringLiteral("91%1").arg(aMember, 7, 10, QLatin1Char('0')));
    r->SetEmail(QStringLiteral("m%1@exemplo.pt").arg(aMember));
    return r;
}

}  // namespace

// Checks how the chosen booking result becomes the two flags sent to the server. In each flag
// -9999999 means no filter, 1 asks for yes and 0 for no.
TEST(BookingsDashboardRules, TheBookingFlagsOfEachResult) {
    const struct {
        // Result 0 leaves both flags open, 1 asks for valid bookings that stand, 2 for valid ones
        // that were cancelled, and 3 for refused attempts. An unlisted result such as 7 falls to
        // the same flags as 3, and -9999999 with guests gives those of 1.
        int Ticket;
        bool Guests;
        int Valid, Canceled;
    } cases[] = {
        {0, false, -9999999, -9999999}, {1, false, 1, 0}, {2, false, 1, 1}, {3, false, 0, 0},
        {0, true, -9999999, -9999999},  {3, true, 0, 0},  {7, false, 0, 0}, {-9999999, true, 1, 0},
    };
    for (const auto& c : cases) {
        const TBookingsVM::TBookingFlags f = TBookingsVM::BookingFlags(c.Ticket, c.Guests);
        EXPECT_EQ(f.Valid, c.Valid) << c.Ticket << c.Guests;
        EXPECT_EQ(f.Canceled, c.Canceled) << c.Ticket << c.Guests;
    }
}

TEST(BookingsDashboardRules, RowTexts) {
    const struct {
        // Results 2 and 3 both count as confirmed, the same split the tiles test makes in SQL with
        // IN (2, 3). A value outside 0 to 3 reads "...".
        int Ticket;
        const char* Text;
    } confirmations[] = {{0, "Não confirmado"}, {1, "Não confirmado"}, {2, "Confirmado"}, {3, "Confirmado"}, {4, "..."}, {-1, "..."}};
    for (const auto& c : confirmations) EXPECT_EQ(TBookingsVM::ConfirmedTicketText(c.Ticket), QString::fromUtf8(c.Text)) << c.Ticket;

    // The text is rich text whose colour depends on the score. Only scores 1 to 5 have one; 0, 6
    // and -1 give an empty text, not a coloured number.
    EXPECT_EQ(TBookingsVM::ScoreText(4), QStringLiteral("<b><font color=\"#31A942\"> 4 </font></b>"));
    EXPECT_EQ(TBookingsVM::ScoreText(1), QStringLiteral("<b><font color=\"#E41615\"> 1 </font></b>"));
    EXPECT_EQ(TBookingsVM::ScoreText(5), QStringLiteral("<b><font color=\"#009242\"> 5 </font></b>"));
    for (int none : {0, 6, -1}) EXPECT_TRUE(TBookingsVM::ScoreText(none).isEmpty()) << none;

    const TDateTime six = TDateTime::EncodeDateTime(2026, 1, 5, 18, 0);
    EXPECT_EQ(TBookingsVM::DurationMinutes(six, six.AddMinutes(45)), 45);
    // 45 minutes and 59,999 ms is one millisecond short of 46 minutes and still counts as 45.
    EXPECT_EQ(TBookingsVM::DurationMinutes(six, six.AddMinutes(45).AddMs(59999)), 45) << "fractions dropped";
    EXPECT_EQ(TBookingsVM::DurationMinutes(six, six.AddMinutes(-10)), 0) << "never negative";
    EXPECT_EQ(TBookingsVM::TimeText(TDateTime()), QStringLiteral("..."));
    EXPECT_EQ(TBookingsVM::TimeText(six.AddMinutes(7)), QStringLiteral("18:07"));
    EXPECT_EQ(TBookingsVM::GenderText(0, 1), QStringLiteral("F"));
    EXPECT_EQ(TBookingsVM::GenderText(1, 0), QStringLiteral("M"));
    // With both flags set the female one wins; with neither the text is "...".
    EXPECT_EQ(TBookingsVM::GenderText(1, 1), QStringLiteral("F"));
    EXPECT_EQ(TBookingsVM::GenderText(0, 0), QStringLiteral("..."));
    const QString share = TBookingsVM::CountWithShare(12, 40);
    // Only the two ends are compared: "12 (40" and "00 %)". The decimal separator between them is
    // left open, so the test passes with a comma as well as a point.
    EXPECT_TRUE(share.startsWith(QStringLiteral("12 (40"))) << share.toStdString();
    EXPECT_TRUE(share.endsWith(QStringLiteral("00 %)"))) << share.toStdString();
}

// Compares three rows: a member with consent, a guest and a row with member id 0. Only the first
// may become a recipient, whatever the kind of message.
TEST(BookingsDashboardRules, GuestsAreShownByNameAndNeverRecipients) {
    TObjectArena arena;
    TDailyClassesPresencesDashboard* member = BookingRow(arena, 41, QStringLiteral("Rita Sousa"), TDateTime::EncodeDateTime(2026, 1, 5, 18, 0),
                                                         QStringLiteral("Ritmo Latino"));
    member->SetMarketingPromotionsAuth(true);
    TDailyClassesPresencesDashboard* guest = BookingRow(arena, TBookingsVM::kGuestId, QStringLiteral("Convidado"),
                                                        TDateTime::EncodeDateTime(2026, 1, 5, 18, 0), QStringLiteral("Ritmo Latino"));
    // The markup in the name is there on purpose: NameText has to return it unchanged, so whoever
    // displays the text must not take it for formatting.
    guest->SetGuestName(QStringLiteral("Ana <b>Convidada</b>"));
    // A row with id 0 has no member to write to, so it is refused just like the guest although it
    // isn't one.
    TDailyClassesPresencesDashboard* nobody = BookingRow(arena, 0, QStringLiteral("Sem membro"), TDateTime(), QString());
    EXPECT_EQ(TBookingsVM::NameText(*guest), QStringLiteral("Convidado - Ana <b>Convidada</b>"));
    EXPECT_EQ(TBookingsVM::NameText(*member), QStringLiteral("Rita Sousa"));
    for (int type : {int(smtSms), int(smtAppNotification), int(smtEmailMarketing), int(smtWhatsApp)}) {
        EXPECT_FALSE(TBookingsVM::RecipientOf(*guest, type)) << type;
        EXPECT_FALSE(TBookingsVM::RecipientOf(*nobody, type)) << type;
        const std::optional<TSendRecipient> r = TBookingsVM::RecipientOf(*member, type);
        // Stops the test when there is no recipient, since the lines below read through the
        // optional.
        ASSERT_TRUE(r) << type;
        EXPECT_EQ(r->Id, 41);
        EXPECT_EQ(r->Code, QStringLiteral("C41"));
        EXPECT_TRUE(r->MarketingPromotionsAuth);
        // The address is used for marketing e-mail alone; SMS, app notification and WhatsApp all
        // carry the mobile phone, and ContactIsCellphone must agree with that choice.
        EXPECT_EQ(r->Contact, type == smtEmailMarketing ? QStringLiteral("m41@exemplo.pt") : member->CellPhone()) << type;
        EXPECT_EQ(r->ContactIsCellphone, type != smtEmailMarketing) << type;
    }
}

// Runs the sort rules on four rows picked for their ties: members 1 and 4 share the name Ana and
// the same start, and differ in modality and phone. The steps build on each other, as each click
// depends on the sort field and direction left by the one before.
TEST(BookingsDashboardRules, TheSortTableAndTheFirstClickOnData) {
    TObjectArena arena;
    const TDateTime monday = TDateTime::EncodeDateTime(2026, 1, 5, 18, 0);
    QList<TDBObject*> rows{BookingRow(arena, 3, QStringLiteral("Carla"), monday.AddDays(1), QStringLiteral("Ritmo Latino")),
                           BookingRow(arena, 1, QStringLiteral("Ana"), monday, QStringLiteral("Pilates")),
                           BookingRow(arena, 2, QStringLiteral("Bruno"), monday.AddDays(2), QStringLiteral("Ioga")),
                           BookingRow(arena, 4, QStringLiteral("Ana"), monday, QStringLiteral("Ioga"))};
    // The phones replace those from BookingRow to give the phone sort an empty value (Carla), a
    // tie at 912 (Ana with id 1 and Bruno) and a lowest number at 911 (the other Ana).
    static_cast<TDailyClassesPresencesDashboard*>(rows[0])->SetCellPhone(QString());
    static_cast<TDailyClassesPresencesDashboard*>(rows[1])->SetCellPhone(QStringLiteral("912"));
    static_cast<TDailyClassesPresencesDashboard*>(rows[2])->SetCellPhone(QStringLiteral("912"));
    static_cast<TDailyClassesPresencesDashboard*>(rows[3])->SetCellPhone(QStringLiteral("911"));
    TBookingsVM vm;
    vm.Rows()->SetRows(rows);
    auto order = [&vm] {
        QList<int> ids;
        for (int i = 0; i < vm.RowCount(); ++i) ids << vm.Row(i)->MemberId();
        return ids;
    };
    // The model already starts on ClassStart ascending. That is why the first click on that column
    // turns the order round instead of starting it ascending.
    EXPECT_EQ(vm.SortField(), QStringLiteral("ClassStart"));
    EXPECT_FALSE(vm.SortDescending());
    // The first click on "Data": the latest classes first; the second the earliest.
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("ClassStart")));
    EXPECT_EQ(order(), (QList<int>{2, 3, 1, 4})) << "descending is the ascending order (start, then modality) reversed";
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("ClassStart")));
    // Ascending: Monday's two classes come first, Ioga (4) before Pilates (1), then Tuesday (3)
    // and Wednesday (2).
    EXPECT_EQ(order(), (QList<int>{4, 1, 3, 2}));
    // The client column sorts by name, then the class start, then the modality.
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("MemberNameCalc")));
    // A newly chosen column starts ascending. Both Anas tie on name and start, so the modality
    // puts 4 before 1; Bruno and Carla follow.
    EXPECT_EQ(order(), (QList<int>{4, 1, 2, 3}));
    // "Telemóvel": the mobile phone, then the name.
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("CellPhone")));
    // The empty phone sorts first (3), then 911 (4). The two rows with 912 are settled by name,
    // Ana (1) before Bruno (2).
    EXPECT_EQ(order(), (QList<int>{3, 4, 1, 2}));
    // Columns without a rule leave the order as it is.
    for (const char* field : {"ClassXDuration", "Phone", "Phone2", "MemberScoreSubmittedDesc", "DailyClassStatus", "UserName", "IsSelected"}) {
        // The order is taken anew for each field, so a failure points at the very column that
        // moved the rows.
        const QList<int> before = order();
        EXPECT_FALSE(vm.SortByColumn(QString::fromLatin1(field))) << field;
        EXPECT_EQ(order(), before) << field;
    }
    // A tick stays with its row through a sort.
    vm.Rows()->SetChecked(0, 0, true);
    // The member id is kept, not the row index, because the next sort may move the row. After the
    // phone sort row 0 is Carla, id 3.
    const int ticked = vm.Row(0)->MemberId();
    ASSERT_TRUE(vm.SortByColumn(QStringLiteral("ClassXDescription")));
    for (int i = 0; i < vm.RowCount(); ++i) EXPECT_EQ(vm.Row(i)->IsSelected(), vm.Row(i)->MemberId() == ticked) << i;
    // The rows belong to the arena, so the model gives up its pointers to them before the two
    // objects are destroyed.
    vm.Rows()->SetRows({});
}

// ---------------------------------------------------------------- against the stand-in

class BookingsDashboard : public TDashboardsStandIn {
protected:
    // Prepares a host that records instead of navigating: a tile's request for the bookings screen
    // lands in FBookings, and a member link leaves its id in FOpenedMember. The tests open the
    // screen themselves with what was recorded.
    void SetUp() override {
        TDashboardsStandIn::SetUp();
        auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
        callbacks->ShowFrameGroupClassesDailyClassesPresencesDashBoard = [this](const TFrameFilterParams& p) { FBookings << p; };
        FHost.DashboardCenter = callbacks;
        FHost.FrameShortcut = [this](TDBObject* aRecord) {
            // Records of another type are ignored, so FOpenedMember keeps its value unless a
            // member view was really handed over.
            if (auto* m = dynamic_cast<TMemberView*>(aRecord)) FOpenedMember = m->Id();
        };
        // The class-group setting lives in a singleton that outlasts the test, so its value is
        // kept here for TearDown to put back.
        FUseSchCEnt = TSysVarSettingsVantor::GetInstance().UseSchCEnt();
    }
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks(30000));
        FCentre.reset();
        TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(FUseSchCEnt);
        TDashboardsStandIn::TearDown();
    }
    // Opens the centre on the classes tab and loads it twice: once as it opens, then again for the
    // fixed period. The centre is held by FCentre, so a second call replaces the first centre.
    // Gives null when the centre or its tab can't be had.
    TFrameDashboardCenterGroupClasses* OpenTab() {
        FCentre = MakeCentre(FHost, int(TTabsDashboardCenter::tdGroupClasses));
        if (!FCentre) return nullptr;
        auto* tab = dynamic_cast<TFrameDashboardCenterGroupClasses*>(FCentre->TabFrame(TTabsDashboardCenter::tdGroupClasses));
        EXPECT_TRUE(WaitForTasks(30000));
        if (!tab) return nullptr;
        // The seed's four weeks up to its day.
        tab->StartDate()->setDate(QDate(2025, 12, 9));
        // Both ends count: 9 to 31 December is 23 days and 1 to 5 January is 5, together 28.
        tab->EndDate()->setDate(QDate(2026, 1, 5));
        tab->btnRefresh()->click();
        // The refresh runs in the background; without this wait a test could read the tile figures
        // of the previous period.
        EXPECT_TRUE(WaitForTasks(30000));
        return tab;
    }
    // The seed's four weeks, every class and booking.
    static TFrameFilterParams SeedRecord() {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(QDate(2025, 12, 9));
        p.EndDate = TDateTime::FromDate(QDate(2026, 1, 5));
        p.StartTime = TDateTime::FromTime(0, 0);
        // Together with the start at 00:00 this covers the whole day to its last millisecond, so
        // the time filter drops no class.
        p.EndTime = TDateTime::FromTime(23, 59, 59, 999);
        p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
        p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
        // -9999999 is the value for "no filter", here for all six ids at once.
        p.ClassXId = p.ClassTpId = p.TrainerId = p.DayWkId = p.DaiClaId = p.EntityId = -9999999;
        p.DayWkDesc = QStringLiteral("Todos os dias");
        p.EnrolledInClassId = 0;
        // For these two fields 0, not -9999999, is the choice that shows everything. BookingFlags
        // turns ticket type 0 into two open flags.
        p.TicketTypeId = 0;
        p.TicketTypeDesc = QStringLiteral("Todos");
        return p;
    }
    // Opens the bookings screen with a filter record and returns once its first load is over, so
    // rows and summary can be read at once. The result can be null, which callers check.
    TFrameGroupClassesDailyClassesPresencesDashBoard* Open(const TFrameFilterParams& aRecord) {
        TScreenArgs args;
        args.SetParams(aRecord);
        auto* f = OpenScreen<TFrameGroupClassesDailyClassesPresencesDashBoard>("TFrameGroupClassesDailyClassesPresencesDashBoard", FHost, args,
                                                                              QSize(1366, 800));
        EXPECT_TRUE(WaitForTasks(30000));
        return f;
    }
    // The stored bookings of the period's classes held in the club, by a condition.
    static int Stored(const TFrameFilterParams& r, const QString& aCondition) {
        // The end day is included by asking for starts before the following midnight: a period
        // ending on 5 January takes classes up to, but not including, 6 January 00:00. Cancelled
        // classes are left out. Only club and dates are taken from the record, so it suits records
        // without other filters; aCondition must hold the rest, written on p.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                     "WHERE d.\"Canceled\" = 0 AND d.\"ClubId\" = ? AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ? AND ") +
                          aCondition,
                      {r.ClubId, r.StartDate.DatePart().Ms(), r.EndDate.DatePart().AddDays(1).Ms()})
            .toInt();
    }
    // The summary recounted from the rows shown.
    static void ExpectSummaryIsTheRows(const TBookingsVM& vm) {
        // Sets are used because the summary counts distinct classes and members, while the genders
        // and scores are counted per booking: a member with three bookings adds three to the
        // gender figure and one to the members.
        QSet<int> classes, members;
        int males = 0, females = 0, scores = 0, scoreSum = 0;
        for (int i = 0; i < vm.RowCount(); ++i) {
            const TDailyClassesPresencesDashboard* r = vm.Row(i);
            classes.insert(r->DaiClaId());
            // Guests have a negative id and so don't count as members who took classes.
            if (r->MemberId() > 0) members.insert(r->MemberId());
            males += r->Male();
            females += r->Female();
            // Only a score from 1 to 5 counts as given; anything else would pull the average down.
            if (r->MemberScoreSubmitted() >= 1 && r->MemberScoreSubmitted() <= 5) {
                ++scores;
                scoreSum += r->MemberScoreSubmitted();
            }
        }
        const TDailyClassesPresencesDashboardSummary& s = vm.SummaryRecord();
        EXPECT_EQ(s.CountPresences(), vm.RowCount());
        EXPECT_EQ(s.CountClasses(), classes.size());
        EXPECT_EQ(s.MembersWhoTookClasses(), members.size());
        EXPECT_EQ(s.CountMales(), males);
        EXPECT_EQ(s.CountFemales(), females);
        EXPECT_EQ(s.ScoreCount(), scores);
        // The tolerance leaves room for an average rounded to one decimal: 14 points over 3 scores
        // is 4.667, and 4.7 passes. Without scores the average must be 0.
        EXPECT_NEAR(s.ScoreAverage(), scores ? double(scoreSum) / scores : 0.0, 0.05);
        // The share is of bookings, not of distinct members, and may be rounded to two decimals:
        // one in three is 33.333, and 33.33 passes. An empty list must give 0.
        EXPECT_NEAR(s.PercOfMales(), vm.RowCount() ? 100.0 * males / vm.RowCount() : 0.0, 0.005);
        // The summary grid shows the same figures.
        EXPECT_EQ(vm.Summary()->Value(0, 0).toInt(), vm.RowCount());
        // The figures in this cell were checked above, so this compares just the way the grid
        // writes them.
        EXPECT_EQ(vm.Summary()->Value(0, 1).toString(), TBookingsVM::CountWithShare(s.CountMales(), s.PercOfMales()));
        EXPECT_EQ(vm.Summary()->Value(0, 3).toInt(), classes.size());
    }
    // Presses "Ver resultados" and waits for the load. A timeout is recorded as a failure but
    // leaves only this helper; the calling test goes on.
    static void Results(TDashboardListFrame* f) {
        f->mtvFilter->btnResults()->click();
        ASSERT_TRUE(WaitForTasks(30000));
    }
    // The ids the sending panel lists, whichever panel the program installed.
    static QList<qint64> PanelIds(iSendMailingPanel* aPanel) {
        // The ids come in the panel's own order, so a caller that compares them has to sort first.
        QList<qint64> ids;
        if (auto* small = dynamic_cast<TSendMailingPanel*>(aPanel)) {
            for (const TSendRecipient& r : small->Recipients()) ids << r.Id;
        } else if (auto* full = dynamic_cast<TFrameSendMailingV2*>(aPanel)) {
            for (const TMailingRecipient& r : full->ViewModel()->Data()->Rows()) ids << r.Recipient.Id;
            // Rejected recipients are added too. A guest who reached the panel and was merely put
            // among the invalid ones would still show up in the ids.
            for (const TMailingRecipient& r : full->ViewModel()->InvalidData()->Rows()) ids << r.Recipient.Id;
        } else {
            ADD_FAILURE() << "an unknown sending panel";
        }
        return ids;
    }

    TScreenHost FHost;
    std::unique_ptr<TFrameDashboardCenter> FCentre;
    // One entry per click on a tile, in order; tests clear it before a click to be sure the entry
    // is new.
    QList<TFrameFilterParams> FBookings;
    qint64 FOpenedMember = 0;
    bool FUseSchCEnt = false;
};

// Holds three figures against each other for each tile: the number on the tile, the rows of the
// screen it opens, and the test's own count in the database.
TEST_F(BookingsDashboard, EachTileOpensAsManyBookingsAsItCountsAndEachSummaryIsItsRows) {
    TFrameDashboardCenterGroupClasses* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    const TFrameFilterParams& record = tab->FilterRecord();
    // Shared by four of the five conditions: a booking that stands and was accepted.
    const QString valid = QStringLiteral("p.\"Canceled\" = 0 AND p.\"ValidTicket\" <> 0");
    const struct {
        int Kind;
        // Kinds 0 and 1 are the confirmed and unconfirmed parts of kind 2, and kind 4 is its
        // bookings with a guest name. Kind 3 is apart, being the refused attempts.
        QString Condition;  // the test's own recount
    } tiles[] = {
        {0, valid + QStringLiteral(" AND p.\"ConfirmedTicket\" IN (2, 3)")},
        {1, valid + QStringLiteral(" AND p.\"ConfirmedTicket\" NOT IN (2, 3)")},
        {2, valid},
        {3, QStringLiteral("p.\"Canceled\" = 0 AND p.\"ValidTicket\" = 0")},
        {4, valid + QStringLiteral(" AND COALESCE(p.\"GuestName\", '') <> ''")},
    };
    bool tested = false;
    for (const auto& t : tiles) {
        FBookings.clear();
        tab->Tile(t.Kind)->MoreClick();
        ASSERT_EQ(FBookings.size(), 1) << t.Kind;
        TFrameGroupClassesDailyClassesPresencesDashBoard* f = Open(FBookings[0]);
        ASSERT_NE(f, nullptr);
        TBookingsVM* vm = f->ViewModel();
        if (!tested) {
            // Qt's tester checks the model while it exists, here just for this block. In fatal
            // mode a broken model rule ends the whole test program rather than recording a
            // failure.
            QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
            tested = true;
        }
        const int stored = Stored(record, t.Condition);
        // Without this, a tile of 0 with an empty list would pass and prove nothing.
        EXPECT_GT(stored, 0) << t.Kind;
        EXPECT_EQ(vm->RowCount(), stored) << t.Kind;
        EXPECT_EQ(QString::number(vm->RowCount()), tab->Tile(t.Kind)->ValueText()) << t.Kind;
        ExpectSummaryIsTheRows(*vm);
        EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Análise de Marcações"));
        EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
        EXPECT_FALSE(f->btnSelected->isEnabled());
        if (t.Kind == 4) {
            // The guests' record: every row a guest, named, without a code to follow.
            EXPECT_EQ(f->MemberFilter(), -8888888);
            EXPECT_EQ(f->edtEntityNameCode->text(), QStringLiteral("Convidado"));
            for (int i = 0; i < vm->RowCount(); ++i) {
                EXPECT_EQ(vm->Row(i)->MemberId(), -8888888) << i;
                EXPECT_TRUE(vm->Row(i)->CustomCod().isEmpty()) << i;
                EXPECT_TRUE(vm->Rows()->Value(i, TBookingsVM::pfMemberName).toString().startsWith(QStringLiteral("Convidado - "))) << i;
                EXPECT_EQ(vm->Rows()->Value(i, TBookingsVM::pfGender).toString(), QStringLiteral("...")) << i;
            }
            // Reset first, so that a 0 after the click can only mean that no member was opened.
            FOpenedMember = 0;
            f->grdData->ClickLink(0, QStringLiteral("CustomCod"));
            EXPECT_EQ(FOpenedMember, 0) << "a guest's empty link opens nothing";
        }
        if (t.Kind == 3) {
            // Refused attempts carry the problems the booking rules recorded.
            bool problem = false;
            for (int i = 0; i < vm->RowCount(); ++i) {
                // One row with a recorded problem is enough, while the status text below must hold
                // for every row.
                problem = problem || !vm->Row(i)->ErrorInfo().isEmpty();
                EXPECT_EQ(vm->Row(i)->DailyClassStatus(), QStringLiteral("Tentativa (sem sucesso)")) << i;
            }
            EXPECT_TRUE(problem);
        }
    }
    // Cancelled bookings (the booking result 2) are the stored cancelled ones.
    TFrameFilterParams cancelled = SeedRecord();
    cancelled.TicketTypeId = 2;
    cancelled.TicketTypeDesc = QStringLiteral("Canceladas");
    TFrameGroupClassesDailyClassesPresencesDashBoard* f = Open(cancelled);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ViewModel()->LastSent().ValidTicket, 1);
    EXPECT_EQ(f->ViewModel()->LastSent().Canceled, 1);
    // This recount asks for the cancellation alone, although the screen sends both flags as 1.
    EXPECT_EQ(f->ViewModel()->RowCount(), Stored(cancelled, QStringLiteral("p.\"Canceled\" <> 0")));
    ExpectSummaryIsTheRows(*f->ViewModel());
}

// Follows ticked rows into the SMS panel, then a reload that has to clear the ticks. The chosen
// row indexes stay good up to the reload, as nothing sorts the list before it.
TEST_F(BookingsDashboard, TickedMembersGoToTheSmsPanelAndGuestsNever) {
    TFrameDashboardCenterGroupClasses* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    tab->Tile(2)->MoreClick();  // "Reservas efetuadas": members and guests
    ASSERT_EQ(FBookings.size(), 1);
    TFrameGroupClassesDailyClassesPresencesDashBoard* f = Open(FBookings[0]);
    ASSERT_NE(f, nullptr);
    TBookingsVM* vm = f->ViewModel();
    int guest = -1;
    QList<int> members;
    for (int i = 0; i < vm->RowCount(); ++i) {
        if (vm->Row(i)->MemberId() == -8888888 && guest < 0) guest = i;
        // Takes the first two rows of different members. A member with several bookings in the
        // period fills several rows, and taking two of those would spoil the comparison of ids
        // below.
        if (vm->Row(i)->MemberId() > 0 && members.size() < 2 && (members.isEmpty() || vm->Row(members[0])->MemberId() != vm->Row(i)->MemberId()))
            members << i;
    }
    ASSERT_GE(guest, 0);
    ASSERT_EQ(members.size(), 2);
    for (int i : {guest, members[0], members[1]}) vm->Rows()->SetChecked(i, vm->Rows()->CheckField(), true);
    // The ticks were set on the model directly, so the grid's signal is sent by hand, as a user's
    // click would cause it.
    emit f->grdData->CheckChanged();
    // The button counts ticked rows, guest included, so it says 3 while the panel gets 2
    // recipients.
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(3) Selecionados"));
    f->btnSelected->click();
    ASSERT_TRUE(f->pppSendMenu->isVisible());
    f->lbiSendSms->click();
    ASSERT_TRUE(f->gplSendMailing->isVisible());
    QList<qint64> ids = PanelIds(f->SendMailingPanel());
    std::sort(ids.begin(), ids.end());
    QList<qint64> expected{vm->Row(members[0])->MemberId(), vm->Row(members[1])->MemberId()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected) << "the ticked members only, no guest";
    f->gplSendMailing->hide();

    // A member's code opens that member.
    f->grdData->ClickLink(members[0], QStringLiteral("CustomCod"));
    EXPECT_EQ(FOpenedMember, vm->Row(members[0])->MemberId());

    // Every row ticked from the header, then "Ver resultados": new rows, none ticked, the header clear.
    f->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(vm->GetCountSelected(), vm->RowCount());
    Results(f);
    EXPECT_EQ(vm->GetCountSelected(), 0);
    // The header box has to be cleared along with the rows: one left checked would make the next
    // toggle clear the rows instead of ticking them.
    EXPECT_FALSE(f->grdData->Header()->AllChecked(0));
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    f->grdData->Header()->ToggleAll(0);
    EXPECT_EQ(vm->GetCountSelected(), vm->RowCount()) << "the next header click checks every row";
}

TEST_F(BookingsDashboard, TheClassGroupFilterOnlyWithClassGroupsAndTheDataSort) {
    // Set before the screen is opened, as the second half does with true, so each screen is built
    // under its own setting.
    TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(false);
    TFrameGroupClassesDailyClassesPresencesDashBoard* f = Open(SeedRecord());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->lblClassDt->isHidden());
    EXPECT_TRUE(f->Picker(TBookingsVM::ClassDt)->isHidden());
    EXPECT_FALSE(f->Picker(TBookingsVM::ClassTp)->isHidden());
    // The filter gets a value behind the hidden picker's back; the request must still go out
    // without it.
    f->ViewModel()->SetBinding(TBookingsVM::ClassDt, 5, QStringLiteral("T5"));
    Results(f);
    EXPECT_EQ(f->ViewModel()->LastSent().ClassDtId, -9999999);
    EXPECT_EQ(f->ViewModel()->LastSent().DaiClaId, -9999999);
    EXPECT_EQ(f->ViewModel()->LastSent().ValidTicket, -9999999) << "every booking result";
    const int all = f->ViewModel()->RowCount();
    // Enough rows to make the order checks below mean something.
    ASSERT_GT(all, 100);

    // The first click on "Data": the latest classes first, then the earliest.
    TBookingsVM* vm = f->ViewModel();
    f->grdData->ClickHeader(TBookingsVM::pfClassStart);
    // Neighbours may be equal, because all bookings of one class share its start.
    for (int i = 1; i < vm->RowCount(); ++i) ASSERT_GE(vm->Row(i - 1)->ClassStart().Ms(), vm->Row(i)->ClassStart().Ms()) << i;
    f->grdData->ClickHeader(TBookingsVM::pfClassStart);
    for (int i = 1; i < vm->RowCount(); ++i) ASSERT_LE(vm->Row(i - 1)->ClassStart().Ms(), vm->Row(i)->ClassStart().Ms()) << i;
    // A row's texts: the start, the duration, the entry and the registering login.
    const TDailyClassesPresencesDashboard* r = vm->Row(0);
    EXPECT_EQ(vm->Rows()->Value(0, TBookingsVM::pfClassStart).toString(), r->ClassStart().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm")));
    // Milliseconds to whole minutes: a 45 minute class is 2,700,000 ms, divided by 60,000.
    EXPECT_EQ(vm->Rows()->Value(0, TBookingsVM::pfDuration).toInt(), int((r->ClassEnd().Ms() - r->ClassStart().Ms()) / 60000));
    EXPECT_GT(vm->Rows()->Value(0, TBookingsVM::pfDuration).toInt(), 0);
    bool app = false, desk = false;
    for (int i = 0; i < vm->RowCount(); ++i) {
        if (vm->Row(i)->CheckIn().IsZero()) {
            EXPECT_EQ(vm->Rows()->Value(i, TBookingsVM::pfCheckIn).toString(), QStringLiteral("...")) << i;
        }
        // The list must hold bookings registered under "App" as well as under some other login;
        // rows with an empty name count for neither.
        app = app || vm->Row(i)->UserName() == QStringLiteral("App");
        desk = desk || (!vm->Row(i)->UserName().isEmpty() && vm->Row(i)->UserName() != QStringLiteral("App"));
    }
    EXPECT_TRUE(app);
    EXPECT_TRUE(desk);

    // With class groups the filter shows and is sent.
    TSysVarSettingsVantor::GetInstance().SetUseSchCEnt(true);
    TFrameGroupClassesDailyClassesPresencesDashBoard* g = Open(SeedRecord());
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->lblClassDt->isHidden());
    EXPECT_FALSE(g->Picker(TBookingsVM::ClassDt)->isHidden());
    g->ViewModel()->SetBinding(TBookingsVM::ClassDt, 5, QStringLiteral("T5"));
    Results(g);
    EXPECT_EQ(g->ViewModel()->LastSent().ClassDtId, 5);
}

TEST_F(BookingsDashboard, TheMemberBoxFindsOneSeveralOrNoMember) {
    TFrameGroupClassesDailyClassesPresencesDashBoard* f = Open(SeedRecord());
    ASSERT_NE(f, nullptr);
    qint64 member = 0;
    for (int i = 0; i < f->ViewModel()->RowCount() && member == 0; ++i)
        if (f->ViewModel()->Row(i)->MemberId() > 0) member = f->ViewModel()->Row(i)->MemberId();
    // The first row with a positive id supplies the member, which passes over the guests.
    ASSERT_GT(member, 0);
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {member}).toString();
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();

    // One match: the filter at once, no layer; nothing loads until "Ver resultados".
    f->btnFilter->click();
    f->edtEntityNameCode->setText(code);
    QTest::keyClick(f->edtEntityNameCode, Qt::Key_Return);
    // The search answers in the background. Waiting for a value above 0 works because both "no
    // filter" and the guests' filter are negative.
    ASSERT_TRUE(WaitUntil([f] { return f->MemberFilter() > 0; }));
    EXPECT_EQ(f->MemberFilter(), member);
    EXPECT_EQ(f->edtEntityNameCode->text(), name);
    EXPECT_FALSE(f->lytSelectClient->isVisible());
    Results(f);
    ASSERT_GT(f->ViewModel()->RowCount(), 0);
    EXPECT_EQ(f->ViewModel()->LastSent().EntityId, member);
    for (int i = 0; i < f->ViewModel()->RowCount(); ++i) EXPECT_EQ(f->ViewModel()->Row(i)->MemberId(), member) << i;
    ExpectSummaryIsTheRows(*f->ViewModel());
    // The list may hold many bookings, but they all belong to one member, so the distinct count is
    // 1.
    EXPECT_EQ(f->ViewModel()->SummaryRecord().MembersWhoTookClasses(), 1);

    // Several: "SELECIONE UM CLIENTE" with the list; its close clears the filter.
    f->edtEntityNameCode->setText(QStringLiteral("S0000"));
    f->sebSearchEntity->click();
    ASSERT_TRUE(WaitUntil([f] { return f->lytSelectClient->isVisible(); }));
    EXPECT_TRUE(f->lytSelectClient->findChild<TFrameMemberSearch*>(QStringLiteral("frmMemberSearch")));
    f->lytSelectClient->findChild<QToolButton*>(QStringLiteral("lytSelectClientClose"))->click();
    EXPECT_FALSE(f->lytSelectClient->isVisible());
    // The filter still held the member found above, so this shows that closing the layer drops the
    // earlier choice along with the typed text.
    EXPECT_EQ(f->MemberFilter(), -9999999);
    EXPECT_TRUE(f->edtEntityNameCode->text().isEmpty());

    // None: "Não existem dados." in "Informação", the filter as it was.
    f->edtEntityNameCode->setText(QStringLiteral("zz-ninguem-zz"));
    f->sebSearchEntity->click();
    ASSERT_TRUE(WaitUntil([f] { return f->IsPopupOpen(TPopup::Info); }));
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("Não existem dados."));
    EXPECT_EQ(f->MemberFilter(), -9999999);
    EXPECT_FALSE(f->lytSelectClient->isVisible());
    f->cebClearEntity->click();
    EXPECT_TRUE(f->edtEntityNameCode->text().isEmpty());
}

TEST_F(BookingsDashboard, AMembersClassBookingsFromTheMemberEditorsActivityTab) {
    // Picks the member with the most accepted bookings of their own, guests' bookings left out, so
    // the period is likely to hold some. The count runs over all dates, which is why the period is
    // checked again further down.
    const qint64 member = Id(QStringLiteral("SELECT p.\"EntityId\" FROM \"DaiClaP\" p JOIN \"Custom\" c ON c.\"Id\" = p.\"EntityId\" "
                                           "WHERE COALESCE(p.\"GuestName\", '') = '' AND p.\"Canceled\" = 0 AND p.\"ValidTicket\" <> 0 "
                                           "GROUP BY p.\"EntityId\" ORDER BY COUNT(*) DESC LIMIT 1"));
    ASSERT_GT(member, 0);
    // Keeps the requests instead of opening screens. It is declared before the host, which holds a
    // plain pointer to it.
    ScreenTest::TRecordingOpener opener;
    TScreenHost host;
    host.Opener = &opener;
    const TMemberEditorCallbacks callbacks = MemberEditorCallbacks(host);
    // The callback is a member that may be empty, so it is checked before the call.
    ASSERT_TRUE(callbacks.OpenDashboarDetail);
    TMember m;
    m.SetId(member);
    m.SetName(Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString());
    callbacks.OpenDashboarDetail(&m, TDateTime::FromDate(QDate(2025, 12, 9)), TDateTime::FromDate(QDate(2026, 1, 5)),
                                 int(TMemberDashboardOpenType::ClassBookings));
    ASSERT_EQ(opener.Requests.size(), 1);
    const TScreenRequest& request = opener.Requests[0];
    EXPECT_EQ(request.Screen, QStringLiteral("TFrameGroupClassesDailyClassesPresencesDashBoard"));
    EXPECT_EQ(request.Permission, 930);
    // Opened by the test from the recorded arguments, so what the editor passed on is what the
    // screen really loads.
    auto* f = OpenScreen<TFrameGroupClassesDailyClassesPresencesDashBoard>("TFrameGroupClassesDailyClassesPresencesDashBoard", FHost, request.Args,
                                                                          QSize(1366, 800));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(WaitForTasks(30000));
    TBookingsVM* vm = f->ViewModel();
    EXPECT_EQ(f->edtEntityNameCode->text(), m.Name());
    // These are the flags BookingFlags gives for result 1: accepted and not cancelled.
    EXPECT_EQ(vm->LastSent().ValidTicket, 1);
    EXPECT_EQ(vm->LastSent().Canceled, 0);
    // Unlike Stored this has no club condition and takes one member. The limit of 6 January is
    // exclusive, so it matches the 5 January handed to the editor.
    const int stored = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" WHERE d.\"Canceled\" = 0 "
                                             "AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ? AND p.\"EntityId\" = ? AND p.\"Canceled\" = 0 "
                                             "AND p.\"ValidTicket\" <> 0 AND COALESCE(p.\"GuestName\", '') = ''"),
                              {TDateTime::FromDate(QDate(2025, 12, 9)).Ms(), TDateTime::FromDate(QDate(2026, 1, 6)).Ms(), member})
                           .toInt();
    ASSERT_GT(stored, 0);
    EXPECT_EQ(vm->RowCount(), stored);
    for (int i = 0; i < vm->RowCount(); ++i) EXPECT_EQ(vm->Row(i)->MemberId(), member) << i;
    ExpectSummaryIsTheRows(*vm);
    // The activity tab's "Aulas de Grupo" figure for the same period is the rows it opens.
    TDBClientMember members;  // owns its answer
    const TMemberDashboardView* activity =
        members.GetVantorMemberDashBoard(qint32(member), TDateTime::FromDate(QDate(2025, 12, 9)), TDateTime::FromDate(QDate(2026, 1, 5)));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->DaiClaPCount(), vm->RowCount());
}

// Covers two refusals: one by the server for an unknown filter value and one by the screen for a
// reversed period. The list must have rows first, or its emptying would show nothing.
TEST_F(BookingsDashboard, AWrongConfirmationFilterOrPeriodEmptiesTheList) {
    TFrameGroupClassesDailyClassesPresencesDashBoard* f = Open(SeedRecord());
    ASSERT_NE(f, nullptr);
    ASSERT_GT(f->ViewModel()->RowCount(), 0);
    // 7 is a value the server doesn't know, so the load fails there and not on the screen.
    f->ViewModel()->SetBinding(TBookingsVM::EnrolledInClass, 7, QStringLiteral("?"), QStringLiteral("TEnrolledInClass"));
    Results(f);
    EXPECT_EQ(f->ViewModel()->RowCount(), 0);
    // The summary must be emptied with the rows, or old figures would stand over an empty list.
    EXPECT_EQ(f->ViewModel()->SummaryRecord().CountPresences(), 0);
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Info));
    // The server's refusal as the call layer maps it.
    EXPECT_TRUE(PopupText(*f, TPopup::Info).endsWith(QStringLiteral("Filtro de presenças desconhecido."))) << PopupText(*f, TPopup::Info).toStdString();
    EXPECT_TRUE(f->rcBackground->isEnabled()) << "the final step ran";
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    // A period backwards is refused before any call.
    f->AutoHideDialog();
    f->dteStartDate->setDate(QDate(2026, 1, 5));
    f->dteEndDate->setDate(QDate(2026, 1, 1));
    // The confirmation filter goes back to a valid value, which leaves the period as the one thing
    // wrong.
    f->ViewModel()->SetBinding(TBookingsVM::EnrolledInClass, 0, QStringLiteral("Mostrar tudo"), QStringLiteral("TEnrolledInClass"));
    Results(f);
    // The earlier message was closed before this load, so the text can only come from the period
    // check.
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
}
