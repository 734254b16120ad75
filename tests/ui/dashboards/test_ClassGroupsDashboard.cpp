// The class-group dashboards: the cell rules, the summary of slots and the
// detail of their members against the stand-in, as the program's factories
// and the side menu open them, their figures against the stored enrolments.

#include "DashboardsTestSupport.h"

#include "Dashboard.ClassGroups.Rules.h"
#include "Frame.ClassDt.Dashboard.h"
#include "Frame.ClassDt.DashboardSummary.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SendMailing.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "DB.Client.SchCEnt.h"
#include "Shell.Menu.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ClassDt.Dashboard.h"
#include "ViewModel.ClassDt.DashboardSummary.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>

#include <algorithm>

using namespace DashboardsTest;
using TGroupsSummaryVM = TViewModelClassDtDashboardSummary;
using TGroupsDetailVM = TViewModelClassDtDashboardV2;

namespace {

constexpr int kClassGroupsAll = -9999999;

}  // namespace

// Calls the cell rules directly, without a screen or the store. The current day is passed in where
// a rule depends on it, so the results do not change with the clock.
TEST(ClassGroupsRules, CellTexts) {
    // The hour matters as much as the day: the date cases further down lie earlier and later than
    // 09:00 to test the count of days around the limit.
    const TDateTime today = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
    struct TDayCase {
        int Day;
        const char* Name;
        int Sent;
    };
    // Days 1 to 7 have a name and are sent unchanged. Day 0 has a name but is sent as an open
    // filter. Anything outside that range, such as 8, has no name and is also sent as open, so it
    // never narrows a load.
    for (const TDayCase& c : std::initializer_list<TDayCase>{{0, "Todos os dias", kClassGroupsAll},
                                                              {1, "domingo", 1},
                                                              {2, "segunda", 2},
                                                              {7, "sábado", 7},
                                                              {8, "", kClassGroupsAll},
                                                              {kClassGroupsAll, "", kClassGroupsAll}}) {
        EXPECT_EQ(ClassGroupsRules::DayName(c.Day), QString::fromUtf8(c.Name)) << c.Day;
        EXPECT_EQ(ClassGroupsRules::DayFilter(c.Day), c.Sent) << c.Day;
    }
    // Padded to ten inside the link; longer texts whole.
    EXPECT_TRUE(ClassGroupsRules::PaddedLink(7, QStringLiteral("S01")).contains(QStringLiteral(">S01       </font>")));
    // Four letters and six blanks make ten. The blanks stand inside the font element, so they
    // belong to the link's text.
    EXPECT_TRUE(ClassGroupsRules::PaddedLink(7, QStringLiteral("KIDS")).contains(QStringLiteral(">KIDS      </font>")));
    EXPECT_TRUE(ClassGroupsRules::PaddedLink(7, QStringLiteral("S00000000012")).contains(QStringLiteral(">S00000000012</font>")));
    // The first argument becomes the href, which is how a click can tell which record was meant
    // whatever text the cell shows.
    EXPECT_TRUE(ClassGroupsRules::PaddedLink(7, QStringLiteral("S01")).startsWith(QStringLiteral("<a href=\"7\">")));
    // The text goes into markup, so it must be escaped. A description typed as <b> would otherwise
    // turn into formatting and vanish from the cell.
    EXPECT_TRUE(ClassGroupsRules::PaddedLink(7, QStringLiteral("<b>")).contains(QStringLiteral("&lt;b&gt;")));
    // 30 days plain, 31 in red, either way; none empty.
    struct TDateCase {
        TDateTime Date;
        QString Text;
    };
    // The whole string is compared, blanks included: two after the date inside the font element
    // and three behind it, against a single blank after a plain date.
    const QString red = QStringLiteral("<font color=\"#C70039\">%1  </font>   ");
    // The hours test the limit. 5 February 08:00 is 30 days and 23 hours after the fixed moment,
    // yet it must be red, so a rule that cut the elapsed time down to full 24-hour days would get
    // 30 and fail. 6 December 23:00 stays plain.
    for (const TDateCase& c : std::initializer_list<TDateCase>{
             {TDateTime::EncodeDateTime(2025, 12, 6, 23, 0), QStringLiteral("06-12-2025 ")},
             {TDateTime::EncodeDateTime(2025, 12, 5, 8, 0), red.arg(QStringLiteral("05-12-2025"))},
             {TDateTime::EncodeDateTime(2026, 2, 4, 8, 0), QStringLiteral("04-02-2026 ")},
             {TDateTime::EncodeDateTime(2026, 2, 5, 8, 0), red.arg(QStringLiteral("05-02-2026"))},
             {TDateTime(), QString()}})
        EXPECT_EQ(ClassGroupsRules::RecentDateText(c.Date, today), c.Text) << c.Text.toStdString();
    EXPECT_EQ(ClassGroupsRules::GenderLetter(0), QStringLiteral("M"));
    EXPECT_EQ(ClassGroupsRules::GenderLetter(1), QStringLiteral("F"));
    EXPECT_EQ(ClassGroupsRules::GenderLetter(2), QStringLiteral("O"));
    // A value outside the three codes leaves the cell empty instead of falling back to one of the
    // letters.
    EXPECT_EQ(ClassGroupsRules::GenderLetter(-1), QString());
    // No birthday: no age, not the years since 1899.
    EXPECT_EQ(ClassGroupsRules::AgeText(TDateTime(), today), QString());
    // Age is in completed years and the birthday itself counts. Born on 6 January 1990, the member
    // turns 36 only the day after the fixed date, so 35; born on 5 January, the answer is already
    // 36.
    EXPECT_EQ(ClassGroupsRules::AgeText(TDateTime::EncodeDateTime(1990, 1, 6, 0, 0), today), QStringLiteral("35"));
    EXPECT_EQ(ClassGroupsRules::AgeText(TDateTime::EncodeDateTime(1990, 1, 5, 0, 0), today), QStringLiteral("36"));
    // Pending (2) and unknown states show nothing.
    EXPECT_EQ(ClassGroupsRules::StatusCell(2), QString());
    EXPECT_EQ(ClassGroupsRules::StatusCell(0), QString());
    // Only the label is matched, so the markup around it may change without touching these checks.
    EXPECT_TRUE(ClassGroupsRules::StatusCell(1).contains(QStringLiteral("<z>Ativo</z>")));
    EXPECT_TRUE(ClassGroupsRules::StatusCell(3).contains(QStringLiteral("<z>Suspenso</z>")));
    EXPECT_TRUE(ClassGroupsRules::StatusCell(4).contains(QStringLiteral("<z>Cancelado</z>")));
}

// RecipientOf turns one member row into a recipient for a given channel. The detail screen's test
// passes the same function to Recipients for the ticked rows, so what holds here holds for the
// mailing panel's list.
TEST(ClassGroupsRules, RecipientsAreMembersWithTheirChannelsContact) {
    TSchCEntDetailView member;
    member.SetMemberId(12);
    member.SetCustomCod(QStringLiteral("S12"));
    member.SetMemberName(QStringLiteral("Ana"));
    member.SetCellphone(QStringLiteral("912345678"));
    member.SetEmail(QStringLiteral("ana@demo.pt"));
    member.SetMarketingPromotionsAuth(true);
    const auto sms = TGroupsDetailVM::RecipientOf(member, smtSms);
    // An assertion and not an expectation, because the next lines dereference the result and must
    // not run when it is empty.
    ASSERT_TRUE(sms);
    EXPECT_EQ(sms->Contact, QStringLiteral("912345678"));
    EXPECT_TRUE(sms->ContactIsCellphone);
    EXPECT_TRUE(sms->MarketingPromotionsAuth);
    const auto mail = TGroupsDetailVM::RecipientOf(member, smtEmailMarketing);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->Contact, QStringLiteral("ana@demo.pt"));
    // The flag follows the channel: the same member has a cellphone, but the contact chosen for
    // e-mail marketing is not one.
    EXPECT_FALSE(mail->ContactIsCellphone);
    // A row with nothing filled in gives no recipient at all, rather than one with an empty
    // contact.
    TSchCEntDetailView nobody;
    EXPECT_FALSE(TGroupsDetailVM::RecipientOf(nobody, smtSms));
}

namespace {

// The screens as the side menu and the summary's link open them; the frame
// shortcut of each keeps what it was handed.
class ClassGroupsScreens : public TDashboardsStandIn {
protected:

    // Gets the screen's arguments from the shell's own opener instead of building them here, so
    // the path from the filter record to the frame is tested too. Callers check the result for
    // null before using it.
    TFrameClassDtDashboardSummary* OpenSummary(const TFrameFilterParams& aRecord = TFrameFilterParams()) {
        TScreenHost host;
        // This aRecord is the object the frame hands over on a click; it hides the filter record
        // of the same name outside the lambda. The lambda captures the fixture, which therefore
        // has to outlive the screen.
        host.FrameShortcut = [this](TDBObject* aRecord) { FSlots << aRecord; };
        const TScreenRequest r = TShellOpeners::ClassDtDashboardSummary(aRecord);
        return OpenScreen<TFrameClassDtDashboardSummary>("TFrameClassDtDashboardSummary", host, r.Args, QSize(1366, 760));
    }
    // A null slot opens the detail on the settings' filters; a slot opens it narrowed to that
    // slot.
    TFrameClassDtDashboard* OpenDetail(TDBObject* aSlot) {
        TScreenHost host;
        host.FrameShortcut = [this](TDBObject* aRecord) {
            if (auto* m = dynamic_cast<TMemberView*>(aRecord)) FMembers << m->Id();
        };
        const TScreenRequest r = TShellOpeners::ClassDtDashboard(aSlot);
        return OpenScreen<TFrameClassDtDashboard>("TFrameClassDtDashboard", host, r.Args, QSize(1366, 760));
    }
    // Presses the filter's results button and waits for the load to finish, so rows can be read
    // straight afterwards. It returns void because the ASSERT macros leave a function without a
    // value. Change boxes and bindings before calling it.
    static void Results(TDashboardListFrame* f) {
        f->mtvFilter->btnResults()->click();
        ASSERT_TRUE(WaitForTasks());
    }
    // Expected figures are counted by SQL on the tables, independently of the view models under
    // test.
    static int Count(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toInt(); }
    // Counts the slot's enrolment rows without looking at their state, so the summary's figure has
    // to include them all as well.
    static int Enrolled(qint64 aSlot) { return Count(QStringLiteral("SELECT COUNT(*) FROM \"SchCEnt\" WHERE \"SchClasId\" = ?"), {aSlot}); }
    static qint64 Club() { return TSysVarSettingsVantor::GetInstance().ClubId(); }
    // The detail's rows of one slot: its group, weekday and start.
    static int RowsOfSlot(const TGroupsDetailVM* aVM, const TSchCEntSubscribersDetailed& aSlot) {
        int n = 0;
        for (int i = 0; i < aVM->RowCount(); ++i) {
            const TSchCEntDetailView* r = aVM->Row(i);
            // Adds 1 for a match and 0 otherwise. The start is compared as time of day, so the
            // date part of either value plays no role.
            n += r->ClassDtDescription() == aSlot.ClassDtDescription() && r->DayWkId() == aSlot.DayOfTheWeekId() &&
                 r->ClassStart().MsOfDay() == aSlot.ClassStart().MsOfDay();
        }
        return n;
    }
    // Gives the first match in the current row order, or null. It is the view model's own row and
    // not a copy.
    const TSchCEntSubscribersDetailed* SlotOf(const TGroupsSummaryVM* aVM, const QString& aShortDesc) {
        for (int i = 0; i < aVM->RowCount(); ++i)
            if (aVM->Row(i)->ClassDtShortDesc() == aShortDesc) return aVM->Row(i);
        return nullptr;
    }

    // Plain pointers to the objects the summary handed over; the fixture neither copies nor
    // deletes them.
    QList<TDBObject*> FSlots;
    QList<qint64> FMembers;
    // What a click on a member's link would open, recorded as requests so that no editor has to be
    // built.
    QList<TScreenRequest> FOpened;
};

}  // namespace

TEST_F(ClassGroupsScreens, TheSummaryStartsFromTheSettingsAndCountsTheStoredEnrolments) {
    // However the record is filled, the first load asks for the settings' club and every other filter open.
    TFrameFilterParams record;
    // Each field differs from what the first load should use, so a value leaking from the record
    // into the filters shows up in the binding checks.
    record.ClubId = Club() + 1;
    record.ClassXId = 3;
    record.TrainerId = 4;
    record.DayWkId = 2;
    TFrameClassDtDashboardSummary* f = OpenSummary(record);
    ASSERT_NE(f, nullptr);
    TGroupsSummaryVM* vm = f->ViewModel();
    // Stays attached for the rest of the test and checks the model's consistency whenever it
    // signals a change, so the second load is covered as well. Fatal mode aborts on the first
    // violation.
    QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm->BindingId(TGroupsSummaryVM::Club), Club());
    for (const QString& b : {TGroupsSummaryVM::ClassX, TGroupsSummaryVM::Trainer, TGroupsSummaryVM::Season, TGroupsSummaryVM::Studio, TGroupsSummaryVM::DayOfWeekX, TGroupsSummaryVM::ClassDt})
        EXPECT_EQ(vm->BindingId(b), kClassGroupsAll) << b.toStdString();
    EXPECT_EQ(vm->GetDayOfWeekEnumBinding(), kClassGroupsAll);
    EXPECT_TRUE(f->chkEnabled->isChecked());
    // With the right to see any trainer's slots the picker can be used; the test without that
    // right expects the opposite.
    EXPECT_TRUE(f->Picker(TGroupsSummaryVM::Trainer)->isEnabled());
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Análise de turmas"));

    // One row per active class-group slot of the club, each with its stored enrolments.
    const QString groupSlots = QStringLiteral("SELECT COUNT(*) FROM \"SchClas\" WHERE \"ClassDtId\" IS NOT NULL AND \"ClubId\" = ?");
    // Guards the comparisons that follow: with an empty store, 0 rows would equal a count of 0 and
    // the loop would check nothing.
    ASSERT_GT(vm->RowCount(), 2);
    EXPECT_EQ(vm->RowCount(), Count(groupSlots + QStringLiteral(" AND \"Enabled\" = 1"), {Club()}));
    for (int i = 0; i < vm->RowCount(); ++i) {
        // The figure is checked slot by slot, since a right total could hide enrolments credited
        // to the wrong slot.
        EXPECT_EQ(vm->Row(i)->NrOfSubscribers(), Enrolled(vm->Row(i)->SchClasId())) << i;
        EXPECT_EQ(vm->Row(i)->ClubId(), Club());
        EXPECT_TRUE(vm->Row(i)->Enabled());
    }
    // Four letters padded to ten in the link.
    ASSERT_NE(SlotOf(vm, QStringLiteral("KIDS")), nullptr);
    // Goes over all rows because a group may have several slots, while SlotOf stops at the first.
    for (int i = 0; i < vm->RowCount(); ++i)
        if (vm->Row(i)->ClassDtShortDesc() == QLatin1String("KIDS")) {
            EXPECT_TRUE(vm->Rows()->Value(i, 0).toString().contains(QStringLiteral(">KIDS      </font></a>")));
        }

    // "Horários ativos" unchecked is honoured: the inactive slots come too.
    f->chkEnabled->setChecked(false);
    Results(f);
    EXPECT_FALSE(f->chkEnabled->isChecked()) << "a load leaves the box as the user left it";
    EXPECT_EQ(vm->RowCount(), Count(groupSlots, {Club()}));
    // The row count alone would also match if the store held no inactive slot, so at least one
    // must really appear.
    bool inactive = false;
    for (int i = 0; i < vm->RowCount(); ++i) inactive |= !vm->Row(i)->Enabled();
    EXPECT_TRUE(inactive);
}

TEST_F(ClassGroupsScreens, EnrolmentsSortAscendingThenTheReverse) {
    TFrameClassDtDashboardSummary* f = OpenSummary();
    ASSERT_NE(f, nullptr);
    TGroupsSummaryVM* vm = f->ViewModel();
    // Inactive slots are loaded too, which gives the sort more rows to order.
    f->chkEnabled->setChecked(false);
    Results(f);
    ASSERT_GT(vm->RowCount(), 3);
    // The grid's header is addressed by the model's field index, so the column is looked up by
    // name and not by a fixed position.
    const int enrolled = vm->Rows()->FieldIndex(QStringLiteral("NrOfSubscribers"));
    f->grdData->ClickHeader(enrolled);
    // Keeps the row pointers of the ascending order. The second click must reorder these same
    // objects; rows built anew would fail the identity check at the end.
    QList<const TSchCEntSubscribersDetailed*> up;
    for (int i = 0; i < vm->RowCount(); ++i) up << vm->Row(i);
    for (int i = 1; i < up.size(); ++i) {
        const auto* a = up[i - 1];
        const auto* b = up[i];
        ASSERT_LE(a->NrOfSubscribers(), b->NrOfSubscribers()) << i;
        // Equal counts are ordered by group description, using the dashboards' own text
        // comparison, so the test agrees with the screen on accents and case.
        if (a->NrOfSubscribers() == b->NrOfSubscribers()) {
            EXPECT_LE(DashboardList::CompareText(a->ClassDtDescription(), b->ClassDtDescription()), 0) << i;
        }
    }
    f->grdData->ClickHeader(enrolled);
    EXPECT_TRUE(vm->SortDescending());
    // With five rows, row 0 must be the former row 4 and row 4 the former row 0. A descending sort
    // that kept ties in their ascending order would fail: A and B with equal counts have to come
    // back as B, A.
    for (int i = 0; i < vm->RowCount(); ++i) EXPECT_EQ(vm->Row(i), up[up.size() - 1 - i]) << "the reverse, ties reversed too";
}

// Checks the restriction twice: first on the screen, where the trainer filter is fixed, then by
// calling the client directly, where no picker can be responsible for the result.
TEST_F(ClassGroupsScreens, WithoutTheAnyTrainerRightOnlyTheSignedInTrainersSlots) {
    const qint64 bruno = Id(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Bruno Treinador'"));
    ASSERT_GT(bruno, 0);
    // Must be read before the UPDATE below, since these are the values the restore writes back.
    const QVariantList was = {Scalar(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()}),
                              Scalar(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = ?"), {Login()})};
    auto& session = TSysConnection::GetInstance();
    // The login and the session as they were, whatever the test's end.
    struct TRestore {
        // The members are filled in this order by the braces after the struct. Restoring in a
        // destructor covers the early returns of the ASSERT macros, which would otherwise leave
        // the changed login to the tests that follow.
        QVariantList Was;
        qint64 Entity;
        QString Name;
        ~TRestore() {
            Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"EntityId\" = ?, \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = ?"), {Was[0], Was[1], Login()});
            TSysConnection::GetInstance().SetEntityId(Entity);
            TSysConnection::GetInstance().SetName(Name);
        }
    } restore{was, session.EntityId(), session.Name()};
    // The login stands for Bruno, without "Ver turmas de qualquer professor".
    Exec(QStringLiteral("UPDATE main.\"UserX\" SET \"EntityId\" = ?, \"DeniedRolesUI\" = '#946;' WHERE \"UserEmail\" = ?"), {bruno, Login()});
    Deny(QStringLiteral("#946;"));
    session.SetEntityId(bruno);
    session.SetName(QStringLiteral("Bruno Treinador"));

    TFrameClassDtDashboardSummary* f = OpenSummary();
    ASSERT_NE(f, nullptr);
    TGroupsSummaryVM* vm = f->ViewModel();
    // The picker is locked but not empty: it shows the trainer's name and its id is bound, so the
    // load is narrowed by the ordinary filter.
    EXPECT_FALSE(f->Picker(TGroupsSummaryVM::Trainer)->isEnabled());
    EXPECT_EQ(f->Picker(TGroupsSummaryVM::Trainer)->btnObjctId->text(), QStringLiteral("Bruno Treinador"));
    EXPECT_EQ(vm->BindingId(TGroupsSummaryVM::Trainer), bruno);
    ASSERT_GT(vm->RowCount(), 0);
    EXPECT_EQ(vm->RowCount(), Count(QStringLiteral("SELECT COUNT(*) FROM \"SchClas\" WHERE \"ClassDtId\" IS NOT NULL AND \"ClubId\" = ? AND "
                                                   "\"Enabled\" = 1 AND \"TrainerId\" = ?"),
                                    {Club(), bruno}));
    for (int i = 0; i < vm->RowCount(); ++i) EXPECT_EQ(vm->Row(i)->TrainerName(), QStringLiteral("Bruno Treinador"));

    // The server keeps to the caller's slots whatever trainer is asked for.
    const qint64 carlos = Id(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = 'Carlos Coordenador'"));
    TDBClientSchCEnt client;
    // Every filter is open here, yet only the signed-in trainer's slots may come back. The check
    // for at least one row keeps the loop from passing on an empty list.
    auto all = client.GetSchCEntSubscribersNumber(kClassGroupsAll, kClassGroupsAll, kClassGroupsAll, kClassGroupsAll, kClassGroupsAll, kClassGroupsAll, kClassGroupsAll, false);
    ASSERT_TRUE(all);
    ASSERT_GT(all->Count(), 0);
    for (const TSchCEntSubscribersDetailed* r : *all) EXPECT_EQ(r->TrainerId(), bruno);
    // Asking for another trainer is answered with an empty list: neither a failed call nor the
    // caller's own slots in its place.
    auto other = client.GetSchCEntSubscribersView(kClassGroupsAll, kClassGroupsAll, int(carlos), kClassGroupsAll, kClassGroupsAll, kClassGroupsAll, kClassGroupsAll, 0);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Count(), 0);

}

TEST_F(ClassGroupsScreens, TheDetailOpensOnTheSettingsOrOnASlot) {
    // No slot: the settings' club, every other filter open, active schedules.
    TFrameClassDtDashboard* f = OpenDetail(nullptr);
    ASSERT_NE(f, nullptr);
    TGroupsDetailVM* vm = f->ViewModel();
    QAbstractItemModelTester tester(vm->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(vm->BindingId(TGroupsDetailVM::Club), Club());
    for (const QString& b : {TGroupsDetailVM::ClassX, TGroupsDetailVM::Trainer, TGroupsDetailVM::Season, TGroupsDetailVM::Studio, TGroupsDetailVM::DayOfWeekX, TGroupsDetailVM::ClassDt})
        EXPECT_EQ(vm->BindingId(b), kClassGroupsAll) << b.toStdString();
    EXPECT_TRUE(f->chkEnabled->isChecked());
    // The detail has one row per enrolment, not per slot, hence the join; the conditions on club,
    // group and active state apply to the slot.
    EXPECT_EQ(vm->RowCount(), Count(QStringLiteral("SELECT COUNT(*) FROM \"SchCEnt\" e JOIN \"SchClas\" s ON s.\"Id\" = e.\"SchClasId\" WHERE "
                                                   "s.\"ClassDtId\" IS NOT NULL AND s.\"ClubId\" = ? AND s.\"Enabled\" = 1"),
                                    {Club()}));

    // Every slot of the summary: its count is its rows in the detail and the store's.
    TFrameClassDtDashboardSummary* summary = OpenSummary();
    ASSERT_NE(summary, nullptr);
    // Inactive slots are included so that both states of the detail's box are exercised in the
    // loop.
    summary->chkEnabled->setChecked(false);
    Results(summary);
    TGroupsSummaryVM* groupSlots = summary->ViewModel();
    ASSERT_GT(groupSlots->RowCount(), 3);
    bool sawInactive = false;
    for (int i = 0; i < groupSlots->RowCount(); ++i) {
        // Row gives a const pointer while the frame takes a mutable one. The object is still the
        // summary's row and is read again after the load.
        auto* slot = const_cast<TSchCEntSubscribersDetailed*>(groupSlots->Row(i));
        // One detail frame serves all slots in turn, so each pass also proves that the filters of
        // the slot before it are replaced. The rows may be read only after the wait.
        f->RestoreFiltersAndRefreshFrame(slot);
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(f->chkEnabled->isChecked(), slot->Enabled()) << "an inactive slot's members come unchecked";
        sawInactive |= !slot->Enabled();
        EXPECT_EQ(vm->BindingId(TGroupsDetailVM::ClassDt), slot->ClassDtId());
        EXPECT_EQ(vm->BindingId(TGroupsDetailVM::Studio), slot->StudioId());
        EXPECT_EQ(f->Picker(TGroupsDetailVM::Trainer)->btnObjctId->text(), slot->TrainerName());
        // Together with the next check this ties three sources to one number: the detail's rows,
        // the summary's figure and the stored enrolments.
        EXPECT_EQ(RowsOfSlot(vm, *slot), slot->NrOfSubscribers()) << slot->ClassDtDescription().toStdString();
        EXPECT_EQ(slot->NrOfSubscribers(), Enrolled(slot->SchClasId()));
    }
    EXPECT_TRUE(sawInactive);
}

TEST_F(ClassGroupsScreens, TheDetailsPickersColumnsAndTicks) {
    TFrameClassDtDashboard* f = OpenDetail(nullptr);
    ASSERT_NE(f, nullptr);
    TGroupsDetailVM* vm = f->ViewModel();
    // "Todos os dias" stores 0 and sends every day.
    f->Picker(TGroupsDetailVM::DayOfWeekX)->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks());
    auto* days = f->findChild<TFrameSmallSearchForPopup*>(QStringLiteral("ffrmSmallSearchWeekdayOS"));
    ASSERT_NE(days, nullptr);
    ASSERT_FALSE(days->Rows().Rows.empty());
    EXPECT_EQ(days->Rows().Rows[0].Text, QStringLiteral("Todos os dias"));
    days->PickRow(0);
    // Two values on purpose: the binding keeps the 0 that was picked, while the getter used for
    // sending turns it into the open filter.
    EXPECT_EQ(vm->BindingId(TGroupsDetailVM::DayOfWeekX), 0);
    EXPECT_EQ(vm->GetDayOfWeekEnumBinding(), kClassGroupsAll);

    // The studio picker lists the studios of the club chosen.
    const qint64 norte = Id(QStringLiteral("SELECT \"Id\" FROM \"Club\" WHERE \"Name\" = 'Clube Norte'"));
    // Set on the view model before the studio popup opens, because the list is built for the club
    // bound at that moment.
    vm->SetBinding(TGroupsDetailVM::Club, int(norte), QStringLiteral("Clube Norte"));
    f->Picker(TGroupsDetailVM::Studio)->btnObjctId->click();
    ASSERT_TRUE(WaitForTasks());
    auto* studios = f->findChild<TFrameSmallSearchForPopup*>(QStringLiteral("ffrmSmallSearchStudioOS"));
    ASSERT_NE(studios, nullptr);
    QStringList listed;
    for (const auto& r : studios->Rows().Rows) listed << r.Text;
    EXPECT_TRUE(listed.contains(QStringLiteral("Piscina"))) << listed.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("Estúdio 1"))) << listed.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("Sala de Cycling")));
    f->Picker(TGroupsDetailVM::Studio)->EndSearch();
    // Puts the settings' club back, since the loads further down need its rows for the ticks.
    vm->SetBinding(TGroupsDetailVM::Club, int(Club()), TSysVarSettingsVantor::GetInstance().ClubName());

    // "Telefone" unticked hides its column from the next load; "Abrev." stays.
    auto* phone = f->findChild<QCheckBox*>(QStringLiteral("chkColumnPhone"));
    auto* shortDesc = f->findChild<QCheckBox*>(QStringLiteral("chkColumnClassDtShortDesc"));
    ASSERT_NE(phone, nullptr);
    ASSERT_NE(shortDesc, nullptr);
    // The column cannot be switched off, so its box is shown but locked. The tick column has no
    // box at all.
    EXPECT_FALSE(shortDesc->isEnabled());
    EXPECT_EQ(f->findChild<QCheckBox*>(QStringLiteral("chkColumnIsSelected")), nullptr);
    phone->setChecked(false);
    const int phoneField = vm->Rows()->FieldIndex(QStringLiteral("Phone"));
    // Unticking alone changes nothing in the grid; the column disappears only with the load that
    // follows.
    EXPECT_TRUE(vm->Rows()->Field(phoneField).Visible);
    Results(f);
    EXPECT_FALSE(vm->Rows()->Field(phoneField).Visible);
    EXPECT_TRUE(vm->Rows()->Field(vm->Rows()->FieldIndex(QStringLiteral("ClassDtShortDesc"))).Visible);

    // Two ticks: "(2) Selecionados", the SMS panel with those two; a reload clears them.
    ASSERT_GT(vm->RowCount(), 2);
    const int check = vm->Rows()->CheckField();
    vm->Rows()->SetChecked(0, check, true);
    vm->Rows()->SetChecked(1, check, true);
    // The ticks were written straight into the model, past the grid, so the signal a user's click
    // would cause is raised by hand. The button's text and state are checked after it.
    emit f->grdData->CheckChanged();
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(2) Selecionados"));
    EXPECT_TRUE(f->btnSelected->isEnabled());
    // Only ticked rows are turned into recipients, in row order, which is why they can be compared
    // with rows 0 and 1.
    const QList<TSendRecipient> ticked = vm->Recipients(smtSms, &TGroupsDetailVM::RecipientOf);
    ASSERT_EQ(ticked.size(), 2);
    EXPECT_EQ(ticked[0].Id, vm->Row(0)->MemberId());
    EXPECT_EQ(ticked[1].Id, vm->Row(1)->MemberId());
    f->btnSelected->click();
    EXPECT_TRUE(f->pppSendMenu->isVisible());
    f->lbiSendSms->click();
    EXPECT_TRUE(f->gplSendMailing->isVisible());
    if (auto* panel = dynamic_cast<TSendMailingPanel*>(f->SendMailingPanel())) {
        EXPECT_EQ(panel->Recipients().size(), 2);
    }
    // Closes the panel so the remaining steps work on the grid again.
    f->gplSendMailing->hide();
    // The header box ticks every row; a reload clears the ticks and the box.
    f->grdData->Header()->ToggleAll(0);
    EXPECT_TRUE(f->grdData->Header()->AllChecked(check));
    EXPECT_EQ(vm->GetCountSelected(), vm->RowCount());
    Results(f);
    EXPECT_EQ(f->btnSelected->text(), QStringLiteral("(0) Selecionados"));
    EXPECT_FALSE(f->btnSelected->isEnabled());
    EXPECT_FALSE(f->grdData->Header()->AllChecked(check)) << "a load resets the header box";
    // The header box and the view model each keep their own "all" state, and a load has to reset
    // both; one left behind would disagree with the unticked rows.
    EXPECT_FALSE(vm->AllSelected());
    EXPECT_EQ(vm->GetCountSelected(), 0);
}

// Follows the whole path from the menu entry to a member's editor. Each step uses what the
// previous one produced, so a break between two screens shows even if each works alone.
TEST_F(ClassGroupsScreens, TurmasThenASlotThenItsMembersThenAMember) {
    // The side menu's entry, as the main window runs it.
    const TMenuEntry* turmas = TShellMenu::Find(QStringLiteral("lbiClassDtDashboard"));
    ASSERT_NE(turmas, nullptr);
    EXPECT_EQ(turmas->Permission, 945);
    TMenuContext c = TShellMenu::SettingsContext();
    const TScreenRequest menu = turmas->Request(c);
    ASSERT_EQ(menu.Screen, QStringLiteral("TFrameClassDtDashboardSummary"));
    TScreenHost host;
    host.FrameShortcut = [this](TDBObject* aRecord) { FSlots << aRecord; };
    auto* summary = OpenScreen<TFrameClassDtDashboardSummary>("TFrameClassDtDashboardSummary", host, menu.Args, QSize(1366, 760));
    ASSERT_NE(summary, nullptr);
    TGroupsSummaryVM* groupSlots = summary->ViewModel();
    // Ends on the last slot that has enrolments. An empty one would make the later comparison of
    // member rows 0 against 0.
    int row = -1;
    for (int i = 0; i < groupSlots->RowCount(); ++i)
        if (groupSlots->Row(i)->NrOfSubscribers() > 0) row = i;
    ASSERT_GE(row, 0);
    const int enrolled = groupSlots->Row(row)->NrOfSubscribers();
    // A click on another column selects only; on "Abrev." the slot goes to the main window.
    emit summary->grdData->LinkClicked(row, QStringLiteral("ClassDtDescription"), QStringLiteral("1"));
    EXPECT_TRUE(FSlots.isEmpty());
    emit summary->grdData->LinkClicked(row, QStringLiteral("ClassDtShortDesc"), QString::number(groupSlots->Row(row)->SchClasId()));
    ASSERT_EQ(FSlots.size(), 1);
    // The main window's shortcut of the summary opens the detail with that slot.
    const auto shortcut = TShellOpeners::FrameShortcutOf(QStringLiteral("TFrameClassDtDashboardSummary"));
    ASSERT_NE(shortcut, nullptr);
    // Takes the very object the click delivered and returns the request for the detail; an empty
    // result would mean the object was not accepted.
    const std::optional<TScreenRequest> detail = shortcut(FSlots[0]);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Screen, QStringLiteral("TFrameClassDtDashboard"));
    EXPECT_EQ(detail->Caption, QStringLiteral("Detalhe de turma "));
    TScreenHost detailHost;
    // Turns the record into the request the main window would get and keeps it, which lets the
    // test check the target screen and the id without opening the editor.
    detailHost.FrameShortcut = [this](TDBObject* aRecord) {
        if (auto r = TShellOpeners::RecordRequest(aRecord, true)) FOpened << *r;
    };
    auto* members = OpenScreen<TFrameClassDtDashboard>("TFrameClassDtDashboard", detailHost, detail->Args, QSize(1366, 760));
    ASSERT_NE(members, nullptr);
    TGroupsDetailVM* vm = members->ViewModel();
    EXPECT_EQ(RowsOfSlot(vm, *groupSlots->Row(row)), enrolled);
    // A member's code opens the member's editor; a link that is no number opens nothing.
    const int link = vm->Rows()->FieldIndex(QStringLiteral("IdLink"));
    // Text that cannot be read as a number must be dropped before any request is made, not treated
    // as some id.
    emit members->grdData->LinkClicked(0, QStringLiteral("IdLink"), QStringLiteral("abc"));
    EXPECT_TRUE(FOpened.isEmpty());
    emit members->grdData->LinkClicked(0, QStringLiteral("IdLink"), QString::number(vm->Row(0)->MemberId()));
    ASSERT_EQ(FOpened.size(), 1);
    EXPECT_EQ(FOpened[0].Screen, QStringLiteral("TFrameMemberCRUD"));
    EXPECT_EQ(FOpened[0].RecordId, vm->Row(0)->MemberId());
    // Ties the emitted click to the real cell: the href shown in the row carries the same member
    // id.
    EXPECT_TRUE(vm->Rows()->Value(0, link).toString().contains(QStringLiteral("href=\"%1\"").arg(vm->Row(0)->MemberId())));

    // Another slot while the detail is open: its tab is reused and starts again from that slot.
    EXPECT_EQ(detail->Reuse, TScreenReuse::SameScreen);
    // The second slot must belong to another group, so its rows can be told from the first slot's,
    // and must have members, so its count proves something.
    int other = -1;
    for (int i = 0; i < groupSlots->RowCount(); ++i)
        if (i != row && groupSlots->Row(i)->ClassDtId() != groupSlots->Row(row)->ClassDtId() && groupSlots->Row(i)->NrOfSubscribers() > 0) other = i;
    ASSERT_GE(other, 0);
    const std::optional<TScreenRequest> again = shortcut(groupSlots->Rows()->Row(other));
    ASSERT_TRUE(again);
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameClassDtDashboard"));
    // Reopen is optional in a factory entry, so it is checked before being called.
    ASSERT_TRUE(entry && entry->Reopen);
    // Gives the new arguments to the existing frame instead of creating one, which is why the view
    // model pointer taken earlier still serves for the checks below.
    entry->Reopen(*members, again->Args);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(vm->BindingId(TGroupsDetailVM::ClassDt), groupSlots->Row(other)->ClassDtId());
    EXPECT_EQ(RowsOfSlot(vm, *groupSlots->Row(other)), groupSlots->Row(other)->NrOfSubscribers());
    EXPECT_EQ(RowsOfSlot(vm, *groupSlots->Row(row)), 0) << "the first slot's members are gone";
}

// The demo's trainer: its role holds "Dashboard Turmas" (945) without
// "Dashboard Aulas de Grupo" (930); the side menu's "Turmas" opens with its
// slots.
TEST_F(ClassGroupsScreens, TheDemoTrainerOpensTurmasWithItsRows) {
    // Comes before the menu context and the screen are built, so both are made for the trainer and
    // not for the fixture's usual login.
    SignInAs(QStringLiteral("treinador@demo.vantor"));
    EXPECT_TRUE(TSysVarPermissions::HasRolesUIPermission(945));
    EXPECT_FALSE(TSysVarPermissions::HasRolesUIPermission(930));
    const TMenuEntry* turmas = TShellMenu::Find(QStringLiteral("lbiClassDtDashboard"));
    ASSERT_NE(turmas, nullptr);
    TMenuContext c = TShellMenu::SettingsContext();
    const TScreenRequest menu = turmas->Request(c);
    TScreenHost host;
    auto* summary = OpenScreen<TFrameClassDtDashboardSummary>("TFrameClassDtDashboardSummary", host, menu.Args, QSize(1366, 760));
    ASSERT_NE(summary, nullptr);
    // No open error popup means the load was not refused; the row count then shows that it also
    // returned something.
    EXPECT_FALSE(summary->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_GT(summary->ViewModel()->RowCount(), 0);
}

TEST_F(ClassGroupsScreens, TheMembersCellsFromTheStore) {
    TFrameClassDtDashboard* f = OpenDetail(nullptr);
    ASSERT_NE(f, nullptr);
    // Members of inactive slots are loaded as well, for a wider range of debts, bookings and
    // birthdays.
    f->chkEnabled->setChecked(false);
    Results(f);
    TGroupsDetailVM* vm = f->ViewModel();
    ASSERT_GT(vm->RowCount(), 0);
    const int debtField = vm->Rows()->FieldIndex(QStringLiteral("LatePaymentTotal"));
    const int ageField = vm->Rows()->FieldIndex(QStringLiteral("AgeCalc"));
    const int bookingField = vm->Rows()->FieldIndex(QStringLiteral("LastDaiClaPCalc"));
    // Collected over all rows and checked after the loop. The conditional checks inside would pass
    // if no row met them, so the data must really contain an old booking, a recent one and a debt.
    bool old = false, recent = false, owes = false;
    for (int i = 0; i < vm->RowCount(); ++i) {
        const TSchCEntDetailView* r = vm->Row(i);
        // The debt: the pending amount of the member's unpaid quotas begun by today.
        const double pending = Scalar(QStringLiteral("SELECT COALESCE(SUM(\"Debit\" - \"DiscountPerPay\" - \"Credit\"), 0) FROM \"PerPay\" WHERE "
                                                     "COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = 0 AND \"BeginDate\" < ?"),
                                      {r->MemberId(), TDateTime::Now().DatePart().AddDays(1).Ms()})
                                   .toDouble();
        // Without debt the row holds no value at all, which is different from holding a 0.
        if (pending == 0) {
            EXPECT_FALSE(r->LatePaymentTotal().HasValue()) << i;
        }
        owes |= pending > 0 && r->LatePaymentTotal().HasValue();
        const QString booking = vm->Rows()->Value(i, bookingField).toString();
        // The colour is the one the recent-date rule uses past its 30 days, so finding it in the
        // cell marks an old booking. An empty cell is a member without a booking and counts as
        // neither old nor recent.
        old |= booking.contains(QStringLiteral("#C70039"));
        recent |= !booking.isEmpty() && !booking.contains(QStringLiteral("#C70039"));
        if (!r->Birthday().HasValue()) {
            EXPECT_EQ(vm->Rows()->Value(i, ageField).toString(), QString());
        }
        if (r->LatePaymentTotal().HasValue()) {
            // The cell gives the amount as a number and not as formatted text, so it can be
            // compared with the row's value directly.
            EXPECT_DOUBLE_EQ(vm->Rows()->Value(i, debtField).toDouble(), r->LatePaymentTotal().Value());
        }
    }
    EXPECT_TRUE(old) << "a last booking over a month old";
    EXPECT_TRUE(recent);
    EXPECT_TRUE(owes) << "an enrolled member owes quotas";
}
