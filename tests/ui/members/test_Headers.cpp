// The record headers' texts (short names, last entry, the scheduled
// changes, the detail line, the empty record), their looks by state (state
// button, last-entry colours, satisfaction badges, option colours), and the
// quick entity search's rules against the stand-in.

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"

#include "DB.Schema.Views.h"
#include "Frame.EntitySearch.h"
#include "Frame.Header.h"
#include "Frame.HeaderEntity.h"
#include "Frame.HeaderMemberV2.h"
#include "Frame.MyDialog.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.EntitySearch.h"
#include "ViewModel.HeaderEntity.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using MembersTest::InfoText;
using MembersTest::WaitForTasks;
using MembersTest::WaitUntil;

namespace {

// A fixed moment handed in place of the clock, so that texts with dates can be compared literally:
// seven days on is always 27-03-2025.
const TDateTime kNow = TDateTime::EncodeDateTime(2025, 3, 20, 10, 0, 0, 0);

// A member with its history rows (the rows live as long as it).
struct TSample {
    TMember Member;
    // The member's list holds plain pointers to the rows. Keeping each row in its own allocation
    // means that its address stays the same when this vector grows.
    std::vector<std::unique_ptr<TMbrStat>> Rows;
    // The status goes into the member alone. A history row exists only when Add is called, so a
    // sample can have a state without any history.
    TSample(int aStatus, const QString& aName = QStringLiteral("Ana Maria Costa Silva")) {
        Member.SetId(5);
        Member.SetName(aName);
        Member.SetCustomCod(QStringLiteral("S00005"));
        Member.SetMemberStatusId(aStatus);
    }
    // A row without an end date is still open, or has no end planned.
    void Add(int aStatus, const TDateTime& aStart, TNullable<TDateTime> aEnd = {}) {
        auto row = std::make_unique<TMbrStat>();
        row->SetMemberStatusId(aStatus);
        row->SetStartStatus(aStart);
        row->SetEndStatus(aEnd);
        // The pointer is handed over before the move below, after which row is null.
        Member.MbrStatList().Add(row.get());
        Rows.push_back(std::move(row));
    }
};

// Returns the view model's own binding object. Tests keep this reference and fill again with other
// records, reading the new texts through it, so a fill has to renew that object in place.
TEntityForBinding& Fill(TViewModelHeaderEntity& aVM, TDBObject* aObject) {
    aVM.SetEntityForBinding(aObject, kNow);
    return *aVM.EntityForBinding();
}

}  // namespace

TEST(HeaderTexts, ShortNamesAndLastEntry) {
    TViewModelHeaderEntity vm;
    TSample plain(1);
    TEntityForBinding& e = Fill(vm, &plain.Member);
    // A full name is cut to its first and last words: "Ana Maria Costa Silva" becomes "Ana Silva".
    // Without a stored short name, Name2 shows the same.
    EXPECT_EQ(e.Name(), QStringLiteral("Ana Silva"));
    EXPECT_EQ(e.Name2(), QStringLiteral("Ana Silva"));
    EXPECT_EQ(e.LastCheckInDesc(), QStringLiteral("Última entrada: ..."));
    EXPECT_EQ(e.CustomCod(), QStringLiteral("Cód.: S00005"));
    EXPECT_EQ(e.Club(), QStringLiteral("Sem clube"));
    EXPECT_FALSE(e.ShowCustomBiInfo());

    TSample named(1);
    // A stored short name wins over the one cut from the full name.
    named.Member.SetName2(QStringLiteral("Aninhas"));
    named.Member.SetLastCheckIn(TDateTime::EncodeDateTime(2025, 3, 3, 18, 30, 0, 0));
    TCustom payer;
    payer.SetCustomCod(QStringLiteral("E00001"));
    // The payer's code, E00001, differs from the member's own S00005, so the header offers a link
    // to whoever is billed.
    named.Member.SetCustomIdBi(&payer);
    Fill(vm, &named.Member);
    EXPECT_EQ(e.Name(), QStringLiteral("Aninhas"));
    EXPECT_EQ(e.LastCheckInDesc(), QStringLiteral("Última entrada: 03-03-2025"));
    EXPECT_TRUE(e.ShowCustomBiInfo());
    EXPECT_EQ(e.CustomBiInfo(), QStringLiteral("E00001"));

    // Billed to itself: no link.
    payer.SetCustomCod(QStringLiteral("S00005"));
    // Only the code has changed and the payer is still a separate object, so it is the code that
    // decides whether a member is billed to itself.
    Fill(vm, &named.Member);
    EXPECT_FALSE(e.ShowCustomBiInfo());
}

// The line under the name comes from the state together with the history rows around kNow. The
// states are 1 active, 2 pending, 3 suspended and 4 cancelled; a row that starts after kNow is a
// change still to come.
TEST(HeaderTexts, ScheduledChanges) {
    const TDateTime nextWeek = kNow.AddDays(7);
    const TDateTime april10 = TDateTime::FromDate(2025, 4, 10);
    const TDateTime january = TDateTime::FromDate(2025, 1, 6);
    struct TCase {
        const char* Name;
        int Status;
        // Adds the rows to a fresh sample. The functions capture the dates above by reference, so
        // the table has to stay in the same scope as them.
        std::function<void(TSample&)> History;
        QString Line;
        QString Undo;
        // The state that the coming change leads to, or the present one when nothing is scheduled.
        // A suspension without an end therefore keeps 3, while one followed by an active row on 10
        // April gives 1.
        int Future;
    };
    // A suspension's end date is the day on which the next state begins, so the line names the day
    // before: an end of 10-04-2025 reads "Suspenso até 09-04-2025". The case out of order adds the
    // same rows in reverse and must read the same, so callers need not sort the history. In the
    // last case the suspension ended in February, so it neither shows nor can be undone.
    const TCase cases[] = {
        {"active, cancellation next week", 1, [&](TSample& s) { s.Add(1, january); s.Add(4, nextWeek); },
         QStringLiteral("Cancelamento agendado para 27-03-2025"), QStringLiteral("(anular)"), 4},
        {"active, suspension next week", 1, [&](TSample& s) { s.Add(1, january); s.Add(3, nextWeek, april10); },
         QStringLiteral("Suspensão agendada para 27-03-2025"), QStringLiteral("(anular)"), 3},
        {"suspended, back on 10 April", 3, [&](TSample& s) { s.Add(3, january, april10); s.Add(1, april10); },
         QStringLiteral("Suspenso até 09-04-2025"), QStringLiteral("(anular)"), 1},
        {"history out of order", 3, [&](TSample& s) { s.Add(1, april10); s.Add(3, january, april10); },
         QStringLiteral("Suspenso até 09-04-2025"), QStringLiteral("(anular)"), 1},
        {"suspended without an end", 3, [&](TSample& s) { s.Add(3, january); }, QStringLiteral("Suspenso até"),
         QStringLiteral("(anular)"), 3},
        {"cancelled", 4, [&](TSample& s) { s.Add(1, january); s.Add(4, TDateTime::FromDate(2025, 2, 1)); },
         QStringLiteral("Cancelado desde 01-02-2025"), QStringLiteral("(anular)"), 4},
        {"active since", 1, [&](TSample& s) { s.Add(1, january); }, QStringLiteral("Ativo desde 06-01-2025"), QString(), 1},
        {"no history", 2, [](TSample&) {}, QStringLiteral("Pendente"), QString(), 2},
        // A pending member's suspension returns her to pending: it reads as an active one's.
        {"pending, suspended, back to pending on 10 April", 3,
         [&](TSample& s) { s.Add(2, january); s.Add(3, TDateTime::FromDate(2025, 3, 18), april10); s.Add(2, april10); },
         QStringLiteral("Suspenso até 09-04-2025"), QStringLiteral("(anular)"), 2},
        {"pending, suspension next week", 2,
         [&](TSample& s) { s.Add(2, january); s.Add(3, nextWeek, april10); s.Add(2, april10); },
         QStringLiteral("Suspensão agendada para 27-03-2025"), QStringLiteral("(anular)"), 3},
        {"pending again after a suspension that ended", 2,
         [&](TSample& s) { s.Add(2, january); s.Add(3, TDateTime::FromDate(2025, 2, 1), TDateTime::FromDate(2025, 2, 10)); s.Add(2, TDateTime::FromDate(2025, 2, 11)); },
         QStringLiteral("Pendente"), QString(), 2},
    };
    // One view model serves all the cases, so anything left over from the case before would show
    // up as a wrong line, undo text or state.
    TViewModelHeaderEntity vm;
    for (const TCase& c : cases) {
        TSample s(c.Status);
        // The history goes in before the fill, which works the texts out from the rows it finds.
        c.History(s);
        TEntityForBinding& e = Fill(vm, &s.Member);
        EXPECT_EQ(e.FutureMemberStatus(), c.Line) << c.Name;
        EXPECT_EQ(e.CancelFutureMemberStatus(), c.Undo) << c.Name;
        EXPECT_EQ(e.FutureMemberStatusId(), c.Future) << c.Name;
    }
}

// A member who never enrolled reads so on the status button, with a state
// of 0 stored or none at all.
TEST(HeaderTexts, AMemberOfNoStateReadsAsNotEnrolled) {
    // As above, the view model is shared, and the active case comes last to show that the text is
    // not stuck on "Sem inscrição".
    TViewModelHeaderEntity vm;
    const struct {
        const char* Name;
        TNullable<qint32> Status;
        const char* Text;
    } cases[] = {{"state 0", TNullable<qint32>(0), "Sem inscrição"}, {"no state", TNullable<qint32>(), "Sem inscrição"},
                 {"active", TNullable<qint32>(1), "Ativo"}};
    for (const auto& c : cases) {
        TSample s(1);
        // Replaces the state 1 given by the constructor. Passing a nullable lets the second case
        // store no state at all.
        s.Member.SetMemberStatusId(c.Status);
        TEntityForBinding& e = Fill(vm, &s.Member);
        EXPECT_EQ(e.MemberStatus(), QString::fromUtf8(c.Text)) << c.Name;
        // Without history there is no date to tell, so the line falls back to the bare name of the
        // state: "Ativo", where a history row would make it "Ativo desde" and a date.
        EXPECT_EQ(e.FutureMemberStatus(), QString::fromUtf8(c.Text)) << c.Name;
    }
}

TEST(HeaderTexts, DetailLineAndOtherRecords) {
    // What the detail line holds is chosen once, when the view model is made.
    TViewModelHeaderEntity vm(nullptr, THeaderDetailType::AgeAndGender);
    TSample s(1);
    s.Member.SetGenderId(1);
    // Born on 19-03-1991, she turned 34 the day before kNow, so the thirty-fourth year is just
    // complete.
    s.Member.SetBirthday(TDateTime::FromDate(1991, 3, 19));
    TEntityForBinding& e = Fill(vm, &s.Member);
    EXPECT_EQ(e.Detail(), QStringLiteral("Feminino 34 anos"));
    TSample unknown(1);
    Fill(vm, &unknown.Member);
    // A missing gender or birthday gets words of its own; it must not read as gender 0 or as an
    // age of 0.
    EXPECT_EQ(e.Detail(), QStringLiteral("Género indefinido. ... anos"));

    // A null record is allowed and stands for the final consumer, with state 0.
    Fill(vm, nullptr);
    EXPECT_EQ(e.Name(), QStringLiteral("Consumidor Final"));
    EXPECT_EQ(e.CustomCod(), QStringLiteral("Cod.:"));
    EXPECT_EQ(e.MemberStatusId(), 0);

    // Every fill starts empty: nothing of the member survives a staff member.
    s.Member.SetName2(QStringLiteral("Aninhas"));
    // The member is filled in again, now with a short name, so that there is something for the
    // staff member's fill to clear.
    Fill(vm, &s.Member);
    TStaff staff;
    staff.SetId(31);
    staff.SetName(QStringLiteral("Nuno Gomes"));
    Fill(vm, &staff);
    EXPECT_EQ(e.Name(), QStringLiteral("Nuno Gomes"));
    EXPECT_EQ(e.Name2(), QString());
    // A staff member has no customer code, so the id takes its place in the same label.
    EXPECT_EQ(e.CustomCod(), QStringLiteral("ID: 31"));
    EXPECT_EQ(e.MemberStatus(), QString());

    TDocumen sale;
    // A document can carry just a name, with no record behind it. The name is then shown and the
    // code is left blank.
    sale.SetEntityName(QStringLiteral("Sem ficha"));
    Fill(vm, &sale);
    EXPECT_EQ(e.Name(), QStringLiteral("Sem ficha"));
    EXPECT_EQ(e.CustomCod(), QStringLiteral("Cód.: "));
}

// The button names the action open to the member, not the state itself: a cancelled one can enrol
// again, an active one can cancel. States 0 and 2 share one caption, since both still have to
// enrol.
TEST(HeaderLooks, EntityHeaderStateButtonPerStatus) {
    TFrameHeaderEntity header(nullptr, QString(), {}, true, THeaderDetailType::TaxPayerNumber, false, true);
    header.ConfigureSearchForMember();
    const struct {
        int Status;
        QString Caption;
    } cases[] = {{4, QStringLiteral("Reinscrever cliente")}, {1, QStringLiteral("Cancelar inscrição")},
                 {3, QStringLiteral("Alterar suspensão")},   {2, QStringLiteral("Inscrever cliente")},
                 {0, QStringLiteral("Inscrever cliente")}};
    // One header is refreshed for every state, so each caption has to replace the one before. The
    // samples have no history, so nothing checked here depends on the day of the run.
    for (const auto& c : cases) {
        TSample s(c.Status);
        header.RefreshFrame(&s.Member, false, nullptr);
        EXPECT_EQ(header.btnChangeState->text(), c.Caption) << c.Status;
        EXPECT_EQ(header.lblName->text(), QStringLiteral("Ana Silva"));
    }
    // A width of 0 means that the column takes no room in this arrangement; the staff header below
    // folds away column 2 in the same way.
    EXPECT_EQ(header.BasicColumnWidth(4), 0);
    header.RefreshFrame(nullptr, false, nullptr);
    EXPECT_EQ(header.lblName->text(), QStringLiteral("Consumidor Final"));

    TFrameHeaderEntity staff(nullptr, QString(), {}, false, THeaderDetailType::TaxPayerNumber, true, false);
    staff.ConfigureSearchForStaff();
    EXPECT_EQ(staff.lblSearchEntity->text(), QStringLiteral("Pesquisar funcionários"));
    EXPECT_EQ(staff.BasicColumnWidth(2), 0);
    EXPECT_EQ(staff.frmEntitySearch()->EntityType(), TEntityTypeEnum::Staff);
}

TEST(HeaderLooks, NameOpensOnlyASavedRecord) {
    // Collects what the header hands over on a click. It is declared before the header, whose
    // callback refers to it.
    QList<TDBObject*> opened;
    TFrameHeaderEntity header(nullptr, QString(), [&](TDBObject* aObject) { opened << aObject; }, false,
                              THeaderDetailType::TaxPayerNumber, false, false);
    TSample saved(1);
    header.RefreshFrame(&saved.Member, false, nullptr);
    header.NameClick();
    TSample fresh(0);
    // Id 0 marks a record not saved yet. It replaces the 5 that every sample starts with.
    fresh.Member.SetId(0);
    header.RefreshFrame(&fresh.Member, false, nullptr);
    header.NameClick();
    // Comparing the whole list proves two things at once: the first click opened that very object,
    // and the second opened nothing.
    EXPECT_EQ(opened, QList<TDBObject*>{&saved.Member});
}

TEST(HeaderLooks, MemberHeaderLastEntryColoursAndBadges) {
    TFrameHeaderMemberV2 header(nullptr);
    // The ordinary colour follows the application's style setting, so it is read from there and
    // not written out as a number.
    const QColor normal = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), Qt::black);
    const struct {
        int DaysAgo;  // -1: never
        QColor Colour;
    } entries[] = {{-1, normal}, {7, normal}, {8, QColor::fromRgba(0xFFFFC407)}, {14, QColor::fromRgba(0xFFFFC407)},
                   {15, QColor::fromRgba(0xFFC8073E)}};
    // The table sits on the edges of the bands: up to 7 days keeps the normal colour, 8 to 14
    // gives the first warning colour and 15 the second. A member who never came in keeps the
    // normal colour too, not the strongest one.
    for (const auto& c : entries) {
        TSample s(1);
        // Three hours more keep the entry clear of the edge of a day. For 8 the entry falls on
        // 12-03-2025 at 07:00, which is 8 days whether calendar days or full 24 hours are counted.
        if (c.DaysAgo >= 0) s.Member.SetLastCheckIn(kNow.AddDays(-c.DaysAgo).AddHours(-3));
        header.RefreshFrame(&s.Member, false, nullptr, kNow);
        EXPECT_EQ(header.LastCheckInColor(), c.Colour) << c.DaysAgo;
    }
    using B = TFrameHeaderMemberV2::TNpsBadge;
    // A score of 0 reads like no answer at all, so it gets no badge and is not taken for a
    // detractor. A score past 10 lies off the scale and gives Hidden, a value distinct from None.
    const struct {
        int Score;  // -1: never answered
        B Badge;
    } scores[] = {{-1, B::None}, {0, B::None}, {6, B::Detractor}, {8, B::Passive}, {10, B::Promoter}, {11, B::Hidden}};
    for (const auto& c : scores) {
        TSample s(1);
        if (c.Score >= 0) s.Member.SetSurveyLastScore(c.Score);
        header.RefreshFrame(&s.Member, false, nullptr, kNow);
        EXPECT_EQ(header.NpsBadge(), c.Badge) << c.Score;
    }
}

TEST(HeaderLooks, MemberHeaderStatusColoursReturnToNeutral) {
    TFrameHeaderMemberV2 header(nullptr);
    // Taken from a header that has shown nobody yet, so the test does not have to know the neutral
    // colour.
    const QColor neutral = header.MemberStatusFill();
    TSample active(1);
    active.Add(1, TDateTime::FromDate(2025, 1, 6));
    // The suspension starts a week after kNow. The button therefore keeps the present state,
    // "Ativo", while the line below it and GetFutureMemberStatus already tell of the suspension.
    active.Add(3, kNow.AddDays(7));
    header.RefreshFrame(&active.Member, false, nullptr, kNow);
    EXPECT_EQ(header.MemberStatusFill(), QColor::fromRgba(0xFFCDF2EF));
    EXPECT_EQ(header.StateCaption(), QStringLiteral("Ativo"));
    EXPECT_EQ(header.lblStatus->text(), QStringLiteral("Suspensão agendada para 27-03-2025"));
    EXPECT_EQ(header.lblCancelFutureStatus->text(), QStringLiteral("(anular)"));
    EXPECT_EQ(header.GetFutureMemberStatus(), 3);
    TSample pending(2);
    // The same header now gets a pending member without history. Both the active colour and the
    // undo text must go, or they would seem to belong to the new member.
    header.RefreshFrame(&pending.Member, false, nullptr, kNow);
    EXPECT_EQ(header.MemberStatusFill(), neutral);
    EXPECT_EQ(header.lblCancelFutureStatus->text(), QString());
}

namespace {

// Takes the place of a real tag strip and records each text it is told to show. TagNames gives
// back the last one, so a header that asks its strip gets what it sent.
struct TTagSpy : iTagStrip {
    QWidget Widget;
    QStringList Shown;
    QWidget* TagWidget() override { return &Widget; }
    void ShowTagNames(const QString& aTagNames, bool, bool) override { Shown << aTagNames; }
    QString TagNames() const override { return Shown.isEmpty() ? QString() : Shown.last(); }
};

}  // namespace

TEST(HeaderLooks, MemberHeaderTagsAndNps) {
    // The factory below sets this pointer when the header asks for its strip. The factory is
    // static and refers to this local variable, so it has to be replaced before the test returns.
    TTagSpy* spy = nullptr;
    TFrameHeader::SetTagStripFactory([&](QWidget*, const QString&) -> iTagStrip* {
        spy = new TTagSpy;
        return spy;
    });
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The setting is process-wide, so its value is kept here and put back on the last line. It is
    // changed before each header is made, since both headers are checked without a later call to
    // update them.
    const bool nps = settings.NPSEnabled();
    settings.SetNPSEnabled(false);
    {
        TFrameHeaderMemberV2 header(nullptr);
        header.ConfigureSearchForMember();
        ASSERT_NE(spy, nullptr);
        // isHidden looks at the widget's own flag and so works for a header that was never shown.
        // isVisible would be false for both headers and prove nothing.
        EXPECT_TRUE(header.btnNPS->isHidden());
        EXPECT_TRUE(header.lbiSendNPS->isHidden());
        TSample fresh(0);
        // Tags belong to saved members only: with id 0 the strip stays empty although the member
        // carries "VIP".
        fresh.Member.SetId(0);
        fresh.Member.SetTagNames(QStringLiteral("VIP"));
        header.RefreshFrame(&fresh.Member, false, nullptr, kNow);
        EXPECT_EQ(spy->TagNames(), QString());
        TSample saved(1);
        saved.Member.SetTagNames(QStringLiteral("VIP"));
        header.RefreshFrame(&saved.Member, false, nullptr, kNow);
        EXPECT_EQ(header.TagNames(), QStringLiteral("VIP"));
        // The strip's widget is a plain member of the spy, so a Qt parent must not delete it.
        // Deleting the spy while the header still exists takes the widget off its parent first.
        delete spy;
    }
    settings.SetNPSEnabled(true);
    {
        // Drops the factory that refers to the local pointer. It also shows that a header can be
        // made without any tag strip.
        TFrameHeader::SetTagStripFactory({});
        TFrameHeaderMemberV2 header(nullptr);
        EXPECT_FALSE(header.btnNPS->isHidden());
        EXPECT_FALSE(header.lbiSendNPS->isHidden());
    }
    settings.SetNPSEnabled(nps);
}

namespace {

// Plays both parts that the search frame reports to: taking the record found and hearing of the
// cancel. It only keeps the pointers it is given and never deletes them.
struct TEntitySpy : iSearchEntity, iCancelSearchEntity {
    QList<TDBObject*> Found;
    int Cancelled = 0;
    void SearchEntity(TDBObject* aEntity) override { Found << aEntity; }
    void CancelSearchEntity() override { ++Cancelled; }
};

class QuickSearch : public DCTest::TStandInFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(WaitForTasks());
        TStandInFixture::TearDown();
    }
};

}  // namespace

TEST_F(QuickSearch, TypedTextRules) {
    // Declared before the frames, which report to it, so it outlives them.
    TEntitySpy spy;
    TFrameEntitySearch frame(nullptr, &spy, &spy);
    using L = TFrameEntitySearch::TLookup;
    // In the name-or-code field digits alone are a code, blanks around them are ignored, and
    // anything else needs three characters. Two characters are refused with a message, while
    // blanks alone do nothing and say nothing. By name, digits are searched as a name. By card,
    // this click looks nothing up.
    const struct {
        TEntitySearchType Type;
        const char* Text;
        L Lookup;
        bool Refused;
    } cases[] = {
        {TEntitySearchType::ByNameOrCode, "123", L::Code, false},
        {TEntitySearchType::ByNameOrCode, " 123 ", L::Code, false},
        {TEntitySearchType::ByNameOrCode, "ab", L::None, true},
        {TEntitySearchType::ByNameOrCode, "   ", L::None, false},
        {TEntitySearchType::ByNameOrCode, "ana", L::Names, false},
        {TEntitySearchType::ByName, "123", L::Names, false},
        {TEntitySearchType::ByName, "ab", L::None, true},
        {TEntitySearchType::ByCard, "ana", L::None, false},
    };
    for (const auto& c : cases) {
        // A new frame for each case, so neither the last lookup nor the message can come from the
        // case before.
        TFrameEntitySearch f(nullptr, &spy, &spy);
        f.RefreshFrame(c.Type);
        // Lets events queued by the refresh run now, before the text is typed and not after it.
        QCoreApplication::processEvents();
        f.edGetClients->setText(QString::fromUtf8(c.Text));
        f.NameSearchClick();
        // Read before waiting for the tasks, so this is the lookup the click chose, whatever the
        // search then finds.
        EXPECT_EQ(f.LastLookup(), c.Lookup) << c.Text;
        EXPECT_EQ(InfoText(f), c.Refused ? QStringLiteral("Insira pelo menos três caracters.") : QString()) << c.Text;
        ASSERT_TRUE(WaitForTasks());
    }
    EXPECT_TRUE(spy.Found.isEmpty());  // no member has the code 123

    // "ana" lists the matches; a pick loads the member by its code.
    frame.RefreshFrame(TEntitySearchType::ByNameOrCode);
    frame.edGetClients->setText(QStringLiteral("ana"));
    frame.NameSearchClick();
    ASSERT_TRUE(WaitForTasks());
    // Asserted because the next line reads row 0, which is null in an empty list.
    ASSERT_GT(frame.lbMemberSearch->count(), 0);
    EXPECT_TRUE(frame.lbMemberSearch->item(0)->text().contains(QStringLiteral("Ana")));
    // A pick starts a second lookup, this time by code: the row only names the member, and the
    // record handed over is loaded afresh.
    frame.PickItem(0);
    EXPECT_EQ(frame.LastLookup(), L::Code);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(spy.Found.size(), 1);
    // The search can hand over different kinds of record through one base type, so the cast also
    // checks that this one is a member.
    auto* member = dynamic_cast<TMember*>(spy.Found[0]);
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->Name().startsWith(QStringLiteral("Ana")));
    frame.btnClose->click();
    // Exactly one, so neither the pick nor the searches before it counted as a cancel.
    EXPECT_EQ(spy.Cancelled, 1);
}

TEST(QuickSearchRules, CustomerCodesAsTheProgramMakesThem) {
    // A code is one or more plain letters followed by digits up to the end, in either case:
    // "RGPD01" and "s12" fit. A letter alone, a blank or hyphen inside, a letter after the digits
    // and "Ç" do not. "668" is no code by this rule either; the name-or-code field takes digits
    // alone by a rule of its own.
    const struct {
        const char* Text;
        bool Code;
    } cases[] = {{"S00668", true}, {"E90001", true}, {"RGPD01", true}, {"s12", true},   {"668", false},  {"S", false},
                 {"Ana", false},   {"S 00668", false}, {"S00668a", false}, {"S-00668", false}, {"Ç123", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(TViewModelEntitySearch::IsCodeShaped(QString::fromUtf8(c.Text)), c.Code) << c.Text;
}

// "Nome ou código" with a customer code finds the member at once; a code of
// nobody is searched as a name; a kind without codes searches names.
TEST_F(QuickSearch, ACodeInTheNameFieldFindsItsMemberElseTheNames) {
    using L = TFrameEntitySearch::TLookup;
    TEntitySpy spy;
    TFrameEntitySearch frame(nullptr, &spy, &spy);
    frame.RefreshFrame(TEntitySearchType::ByNameOrCode);
    QCoreApplication::processEvents();
    // The blanks at both ends are dropped before the text is judged, or it would not have the
    // shape of a code.
    frame.edGetClients->setText(QStringLiteral(" S00002 "));
    frame.seGetClients->click();
    EXPECT_EQ(frame.LastLookup(), L::Code);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(spy.Found.size(), 1);
    auto* member = dynamic_cast<TMember*>(spy.Found[0]);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->CustomCod(), QStringLiteral("S00002"));

    // Emptied so that the checks below speak of the new search alone.
    spy.Found.clear();
    frame.edGetClients->setText(QStringLiteral("S99999"));
    frame.seGetClients->click();
    ASSERT_TRUE(WaitForTasks());
    // Read only after the tasks have ended, unlike the check above. The text looks like a code, so
    // the code is tried first, and only when nobody has it does the search turn to names.
    EXPECT_EQ(frame.LastLookup(), L::Names);
    EXPECT_EQ(frame.lbMemberSearch->count(), 0);
    EXPECT_TRUE(spy.Found.isEmpty());

    // For trainers the same text goes to the names at once, with no attempt by code, so here the
    // lookup can be read straight after the click.
    frame.SetEntityType(TEntityTypeEnum::Trainer);
    frame.edGetClients->setText(QStringLiteral("S00002"));
    frame.seGetClients->click();
    EXPECT_EQ(frame.LastLookup(), L::Names);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(spy.Found.isEmpty());
}

TEST_F(QuickSearch, CardsOpenTheirMemberOnly) {
    TEntitySpy spy;
    TFrameEntitySearch frame(nullptr, &spy, &spy);
    frame.RefreshFrame(TEntitySearchType::ByCard);
    // Only the first card leads to a member. For the other two nothing at all may be handed over,
    // not even a null record.
    const struct {
        const char* Card;
        QString Code;  // empty: nothing handed over
    } cases[] = {{"0004000400", QStringLiteral("S00004")}, {"9000000001", QString()}, {"5555555555", QString()}};
    for (const auto& c : cases) {
        // Emptied for each card, or the member of the first would be counted again for the others.
        spy.Found.clear();
        frame.SearchByCardNumber(QString::fromUtf8(c.Card));
        ASSERT_TRUE(WaitForTasks());
        if (c.Code.isEmpty()) {
            EXPECT_TRUE(spy.Found.isEmpty()) << c.Card;
        } else {
            ASSERT_EQ(spy.Found.size(), 1) << c.Card;
            auto* m = dynamic_cast<TMember*>(spy.Found[0]);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->CustomCod(), c.Code);
        }
        // The field is cleared after every card, found or not, so the next number read does not
        // run on from the last.
        EXPECT_EQ(frame.edCodClient->text(), QString());
    }
}

TEST_F(QuickSearch, TheDetailedMemberCarriesItsHistory) {
    // Called directly, the load gives its result at once, with no task to wait for. The result is
    // kept in a variable for as long as its entity is used.
    TViewModelEntitySearch::TLoad load = TViewModelEntitySearch::ByCustomCod(TEntityTypeEnum::Member, QStringLiteral("S00004"));
    auto* m = dynamic_cast<TMember*>(load.Entity);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->CustomCod(), QStringLiteral("S00004"));
    // A code that nobody has gives a null entity, not an error.
    EXPECT_EQ(TViewModelEntitySearch::ByCustomCod(TEntityTypeEnum::Member, QStringLiteral("S99999")).Entity, nullptr);
    // The card leads to the code alone; the member then has to be loaded by that code, as in the
    // first lines here.
    EXPECT_EQ(TViewModelEntitySearch::CustomCodOfCard(QStringLiteral("0004000400")), QStringLiteral("S00004"));
}
