// "Pagamentos por Aulas", "Produtos Pendentes" and "Recibos de Clientes":
// the group keys, orders and sums of their rules, and each summary against
// the rows the stand-in answers and the test's own recount from the stored
// presences, quotas, pending products and receipts (a receipt settling three
// documents, a cancelled one, a pending product already delivered).

#include "DashboardsTestSupport.h"

#include "DB.Schema.Views.h"
#include "Dashboard.Helpers.h"
#include "Frame.MemberSearch.h"
#include "Frame.Sales.Dashboard.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Server.Settlement.h"
#include "Sys.Math.h"
#include "ViewModel.Sales.Dashboard.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

using namespace DashboardsTest;
using TSpecificVM = TViewModelSpecific;
using TPenProdVM = TViewModelPenProdDashboard;
using TReceiptsVM = TViewModelPaymentCustomDashboard;

// Both rules are called straight on the view model's class with views filled by hand, so a failure
// here points at the key or the sum itself and not at the loading or the frame.
TEST(ClassPaymentRules, TheClassSlotAndTheSums) {
    const struct {
        int Hour, Minute;
        const char* Day;
        const char* ClassX;
        // The key is the zero-padded start time, then the weekday, then the class, joined by " |
        // ". A part with no text is dropped along with its separator: 7:05 without day or class
        // gives "07:05", and 20:00 with only a class gives "20:00 | Yoga".
        const char* Key;
    } cases[] = {{18, 0, "Segunda", "Pilates", "18:00 | Segunda | Pilates"},
                 {7, 5, "", "", "07:05"},
                 {9, 30, "Terça", "", "09:30 | Terça"},
                 {20, 0, "", "Yoga", "20:00 | Yoga"}};
    for (const auto& s : cases) {
        TZ_ClassProfitView v;
        v.SetClassStart(TDateTime::EncodeDateTime(2026, 1, 5, s.Hour, s.Minute));
        v.SetDayWkDesc(QString::fromUtf8(s.Day));
        v.SetClassXDesc(QString::fromUtf8(s.ClassX));
        EXPECT_EQ(TSpecificVM::GroupCalc(v), QString::fromUtf8(s.Key));
    }
    TZ_ClassProfitView a, b, c;
    a.SetProfit(7.5);
    b.SetProfit(12.5);
    c.SetProfit(0.105);  // 0.10 once rounded half to even
    EXPECT_EQ(TSpecificVM::SummaryOf({&a, &b}), (QVariantList{2, 20.0}));
    // Each row is rounded to cents before it is added: 7.50 + 12.50 + 3 x 0.10 gives 20.30. Adding
    // the raw profits first would give 20.315, which cannot round to 20.30, so this case tells the
    // two ways apart.
    EXPECT_EQ(TSpecificVM::SummaryOf({&a, &b, &c, &c, &c}), (QVariantList{5, 20.30}));
    EXPECT_EQ(TSpecificVM::SummaryOf({}), (QVariantList{0, 0.0}));
}

// The seeds are built so that each sort key is needed: two names that differ only in accent and
// case, and one code shared by two members with different ids.
TEST(PendingProductRules, OrderByClientOrFlatAndTheTotals) {
    struct TSeed {
        const char* Name;
        const char* Code;
        qint64 Id;
    };
    const TSeed seeds[] = {{"Óscar Lima", "S3", 30}, {"oscar lima", "S1", 10}, {"Ana", "S9", 90}, {"Bruno", "S1", 5}};
    // The two vectors own the members and the pending products, while the list and its sorted
    // copies hold bare pointers. Both vectors must therefore outlive every sort and sum below.
    // Their growth moves the unique_ptrs, not the objects, so pointers taken earlier in the loop
    // stay valid.
    std::vector<std::unique_ptr<TMember>> members;
    std::vector<std::unique_ptr<TPenProd>> rows;
    QList<TDBObject*> list;
    for (const TSeed& s : seeds) {
        members.push_back(std::make_unique<TMember>());
        members.back()->SetName(QString::fromUtf8(s.Name));
        members.back()->SetCustomCod(QString::fromLatin1(s.Code));
        members.back()->SetId(s.Id);
        rows.push_back(std::make_unique<TPenProd>());
        rows.back()->SetMemberId(members.back().get());
        list << rows.back().get();
    }
    // Turns an order into text such as "S1/5" (member's code, then id), so a failed comparison
    // shows which rows changed places. The static_cast holds because the list is filled with
    // TPenProd objects and nothing else.
    auto codes = [](const QList<TDBObject*>& aRows) {
        QStringList out;
        for (const TDBObject* o : aRows) {
            const TMember* m = static_cast<const TPenProd*>(o)->MemberId();
            out << m->CustomCod() + QLatin1Char('/') + QString::number(m->Id());
        }
        return out;
    };
    // By client: accents and case left out, equal names by code.
    QList<TDBObject*> byClient = list;
    TPenProdVM::SortPending(byClient, gcppClient);
    // Ana and Bruno come first by name. The two spellings of Oscar Lima count as equal, so the
    // code decides: S1 (id 10) goes before S3 (id 30), although the S3 member was added first.
    EXPECT_EQ(codes(byClient), (QStringList{"S9/90", "S1/5", "S1/10", "S3/30"}));
    // Flat: by code, then the member's id.
    QList<TDBObject*> flat = list;
    TPenProdVM::SortPending(flat, gcppNonGrouped);
    // Names play no part here. Bruno and oscar lima share S1, so id 5 goes before id 10, and Ana
    // drops from first place to last because of her S9.
    EXPECT_EQ(codes(flat), (QStringList{"S1/5", "S1/10", "S3/30", "S9/90"}));
    // 3 x 2.5 is 7.5, added to the pending total.
    rows[0]->SetQuantity(3);
    rows[0]->SetUnitPrice(2.5);
    rows[1]->SetQuantity(1);
    rows[1]->SetUnitPrice(0.125);
    EXPECT_DOUBLE_EQ(TPenProdVM::Total(*rows[0]), 7.5);
    // 1 x 0.125 becomes 0.12 (half to even) before it is added to 7.50, which gives 7.62. Rounding
    // the raw sum 7.625 gives 7.62 as well, so this figure does not show at which step the
    // rounding takes place.
    EXPECT_EQ(TPenProdVM::SummaryOf({rows[0].get(), rows[1].get()}), (QVariantList{2, 7.62}));
    EXPECT_EQ(TPenProdVM::SummaryOf({}), (QVariantList{0, 0.0}));
}

// The dates and totals are passed in directly, so the limits are checked without a date editor or
// a popup; the last receipts test repeats them through the frame.
TEST(ReceiptRules, TheOneYearCheckInEitherOrderAndCancelledReceiptsNotCounted) {
    const auto d = [](int y, int m, int day) { return TDateTime::EncodeDateTime(y, m, day); };
    const QString year = QStringLiteral("O período selecionado não deve ultrapassar um ano");
    const QString order = QStringLiteral("A data inicial é superior à data final");
    // The length is checked before the order and in either direction. From 1 January 2024 to 1
    // January 2025 is 366 days, because 2024 is a leap year, so it is refused; the same dates
    // reversed get the length message and not the order one. 2023 to 2024 is 365 days and passes.
    // A start one day after the end is short enough to reach the order check, and equal dates
    // pass.
    const struct {
        TDateTime Begin, End;
        QString Refusal;
    } periods[] = {{d(2026, 1, 1), d(2026, 12, 31), QString()},     {d(2023, 1, 1), d(2024, 1, 1), QString()},
                   {d(2024, 1, 1), d(2025, 1, 1), year},           {d(2025, 1, 1), d(2024, 1, 1), year},
                   {d(2026, 1, 10), d(2026, 1, 9), order},         {d(2026, 1, 9), d(2026, 1, 9), QString()}};
    for (const auto& p : periods)
        EXPECT_EQ(TReceiptsVM::PeriodRefusal(p.Begin, p.End), p.Refusal) << p.Begin.Date().toString().toStdString() << " "
                                                                         << p.End.Date().toString().toStdString();
    TPaymentCustomView a, b, cancelled;
    a.SetPaymentTotal(10.125);  // 10.12 once rounded half to even
    b.SetPaymentTotal(20.5);
    cancelled.SetPaymentTotal(50);
    cancelled.SetPaymentStatusId(1);
    // The cancelled 50 adds neither to the count nor to the sum: 10.12 + 20.50 = 30.62 over 2
    // receipts. With nothing but a cancelled receipt the result is the same pair of zeros as for
    // no receipts.
    EXPECT_EQ(TReceiptsVM::SummaryOf({&a, &cancelled, &b}), (QVariantList{2, 30.62}));
    EXPECT_EQ(TReceiptsVM::SummaryOf({&cancelled}), (QVariantList{0, 0.0}));
}

// Common ground for the three lists. Amounts are compared as whole cents, so figures added up
// along different paths can be matched exactly without floating point tolerance.
class SalesLists : public TDashboardListsStandIn {
protected:
    // Wraps Id() so that the SQL can be written as a plain literal. It also serves for other whole
    // numbers, such as the COUNT(*) in the receipts test.
    static qint64 Key(const char* aSql, const QVariantList& aValues = {}) { return Id(QString::fromUtf8(aSql), aValues); }
    static qint64 Cents(const QVariant& aValue) { return TSysMath::ToCents(aValue.toDouble()); }
};

// ---------------------------------------------------------------- class payments

TEST_F(SalesLists, ClassPaymentsShareEachPlansPriceAmongItsClasses) {
    // Two plans: one of 30.00 for 4 classes, one of 25.00 without a number of
    // classes (shared among the member's presences under the quota).
    const qint64 planA = Key("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1");
    const qint64 planB = Key("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1 OFFSET 1");
    ASSERT_GT(planB, 0);
    // The number of classes is stored on PerProd and the price on Product, and the two rows share
    // one Id, so the same key is used for both updates.
    Exec(QStringLiteral("UPDATE main.\"PerProd\" SET \"ClassTicketNr\" = 4 WHERE \"Id\" = ?"), {planA});
    Exec(QStringLiteral("UPDATE main.\"PerProd\" SET \"ClassTicketNr\" = NULL WHERE \"Id\" = ?"), {planB});
    Exec(QStringLiteral("UPDATE main.\"Product\" SET \"SalePrice\" = 30 WHERE \"Id\" = ?"), {planA});
    Exec(QStringLiteral("UPDATE main.\"Product\" SET \"SalePrice\" = 25 WHERE \"Id\" = ?"), {planB});
    // The test's members' own quotas and bookings put aside, so the test
    // knows every presence and the quota in force.
    const qint64 a = Member(1), b = Member(2), guestHost = Member(3);
    ASSERT_GT(guestHost, 0);
    // State 4 takes the members' existing quotas out of force, while the new ones below are saved
    // with state 1. The old bookings have to be cancelled too: a further January presence of b
    // would divide the 25.00 by three and change both expected profits.
    Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"PPStateId\" = 4 WHERE \"MemberId\" IN (?, ?)"), {a, b});
    Exec(QStringLiteral("UPDATE main.\"DaiClaP\" SET \"Canceled\" = 1 WHERE \"EntityId\" IN (?, ?)"), {a, b});
    struct TMade {
        qint64 Slot1 = 0, Slot2 = 0;
    } made;
    RunOnServer([&](TVantorService& s) {
        using namespace ServerKit;
        // Quotas, classes and bookings are saved in one transaction, so the list never sees a
        // class without its bookings. The arena makes the objects and the references between them,
        // and must live until the last Save.
        TServerStore& st = s.Store();
        st.Begin();
        TObjectArena arena;
        // Saves a quota in force for the whole of January. The plan's key is set both as PerProd
        // and as Product, and the member's both as Member and as Entity.
        auto quota = [&](qint64 aMember, qint64 aPlan) {
            auto* q = arena.Make<TPerPay>();
            q->SetBeginDate(TDateTime::EncodeDateTime(2026, 1, 1));
            q->SetEndDate(TDateTime::EncodeDateTime(2026, 1, 31));
            q->SetPPStateId(1);
            q->SetRecVersion(st.Now());
            q->SetMemberId(Ref<TMember>(arena, aMember));
            q->SetEntityId(Ref<TEntity>(arena, aMember));
            q->SetPerProdId(Ref<TPerProd>(arena, aPlan));
            q->SetProductId(Ref<TProduct>(arena, aPlan));
            st.Save(q);
        };
        quota(a, planA);
        quota(b, planB);
        // Saves a class of 50 minutes on the given January day and returns its key, which the
        // bookings need; the classes therefore have to be saved before the first call to book.
        // Class, trainer, studio and season are the first ones stored, as none of them affects the
        // sums.
        auto daily = [&](int aDay, int aHour) {
            auto* d = arena.Make<TDaiCla>();
            d->SetClassStart(TDateTime::EncodeDateTime(2026, 1, aDay, aHour, 0));
            d->SetClassEnd(TDateTime::EncodeDateTime(2026, 1, aDay, aHour, 50));
            d->SetAvailability(10);
            d->SetRecVersion(st.Now());
            d->SetClassXId(Ref<TClassX>(arena, FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"ClassX\" ORDER BY \"Id\""))));
            d->SetTrainerId(Ref<TTrainer>(arena, FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\""))));
            d->SetStudioId(Ref<TStudio>(arena, FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Studio\" ORDER BY \"Id\""))));
            d->SetSeasonId(Ref<TSeason>(arena, FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Season\" ORDER BY \"Id\""))));
            d->SetClubId(Ref<TClub>(arena, TSysVarSettingsVantor::GetInstance().ClubId()));
            return st.Save(d);
        };
        // aTicket is the confirmation state. The list and the recount below count 2 and 3 as a
        // presence, while 1 is no more than a booking. ValidTicket is the same for all, so the
        // rows differ just in ticket, cancellation and guest.
        auto book = [&](qint64 aDaily, qint64 aMember, int aTicket, int aCanceled = 0, const QString& aGuest = QString()) {
            auto* p = arena.Make<TDaiClaP>();
            p->SetTicketDate(TDateTime::EncodeDateTime(2026, 1, 2));
            p->SetValidTicket(1);
            p->SetConfirmedTicket(aTicket);
            p->SetCanceled(aCanceled);
            if (!aGuest.isEmpty()) p->SetGuestName(aGuest);
            p->SetRecVersion(st.Now());
            p->SetEntityId(Ref<TEntity>(arena, aMember));
            p->SetDaiClaId(Ref<TDaiCla>(arena, aDaily));
            st.Save(p);
        };
        // 5 January 2026 is a Monday, so the first slot falls under "06:00 | Segunda"; the second
        // is on Tuesday at 05:00. The early hours also serve to pick out the test's own rows
        // further down.
        made.Slot1 = daily(5, 6);
        made.Slot2 = daily(6, 5);
        // Six bookings, of which three count: a and b in the first slot, b in the second. The
        // other three each fail for one reason (not confirmed, cancelled, made for a guest), so a
        // broken filter shows up as one row too many.
        book(made.Slot1, a, 2);
        book(made.Slot1, b, 3);
        book(made.Slot2, b, 2);
        book(made.Slot2, a, 1);                    // booked, no presence confirmed by staff
        book(made.Slot2, a, 2, 1);                 // cancelled
        book(made.Slot2, guestHost, 2, 0, QStringLiteral("Convidado"));  // a guest has no plan
        st.Commit();
    });
    auto* f = OpenFromDiversos<TFrameSpecific>(5, "TFrameSpecific");
    ASSERT_TRUE(f);
    // In Fatal mode the tester ends the program as soon as the model breaks a rule of
    // QAbstractItemModel, for instance in its row signals. It is attached before the loads below,
    // so it watches the rows being replaced.
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The first show: the current month, no member.
    EXPECT_EQ(f->deBeginDate->date(), QDate(2026, 1, 1));
    EXPECT_EQ(f->deEndDate->date(), QDate(2026, 1, 31));
    EXPECT_EQ(f->ViewModel()->GetMemberId(), -9999999);
    // Only the test's members, for a figure the test can recount.
    TMemberView one;
    one.SetId(b);
    one.SetName(QStringLiteral("B"));
    // With b as the filter the list must show exactly the two presences seeded above, each worth
    // 25 / 2 = 12.50. This proves the sharing for a plan without a number of classes before the
    // rest of the store's rows join in.
    f->ViewModel()->SetMember(&one);
    Results(f);
    EXPECT_FALSE(f->IsPopupOpen(TPopup::Error)) << PopupText(*f, TPopup::Error).toStdString();
    ASSERT_EQ(f->ViewModel()->RowCount(), 2);
    EXPECT_EQ(f->ViewModel()->Row(0)->Profit(), 12.5);
    EXPECT_EQ(f->ViewModel()->Row(1)->Profit(), 12.5);
    // The filter is taken off and the list loaded again, because the recount that follows covers
    // the presences of all members.
    f->ViewModel()->SetMember(nullptr);
    Results(f);
    // The store's recount: presences confirmed by staff in January.
    const int presences = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" p JOIN \"DaiCla\" d ON d.\"Id\" = p.\"DaiClaId\" "
                                                "JOIN \"Member\" m ON m.\"Id\" = p.\"EntityId\" WHERE p.\"Canceled\" = 0 AND d.\"Canceled\" = 0 "
                                                "AND p.\"ConfirmedTicket\" IN (2, 3) AND COALESCE(p.\"GuestName\", '') = '' "
                                                "AND d.\"ClassStart\" >= ? AND d.\"ClassStart\" < ?"),
                                 {TDateTime::EncodeDateTime(2026, 1, 1).Ms(), TDateTime::EncodeDateTime(2026, 2, 1).Ms()})
                              .toInt();
    EXPECT_EQ(f->ViewModel()->RowCount(), presences);
    // sum covers every row and is compared with the summary; ours covers the rows of the two
    // seeded slots. Both add up rows already turned into cents, the same way the summary is
    // rounded.
    qint64 sum = 0, ours = 0;
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r) {
        sum += TSysMath::ToCents(f->ViewModel()->Row(r)->Profit());
        // The test's slots are recognised by day and hour: the 5th or 6th, before 07:00. This
        // relies on no other class with a paid presence starting that early on those two days.
        if (f->ViewModel()->Row(r)->Id() > 0 && (f->ViewModel()->Row(r)->BeginDate().Day() == 5 || f->ViewModel()->Row(r)->BeginDate().Day() == 6) &&
            f->ViewModel()->Row(r)->BeginDate().Hour() < 7)
            ours += TSysMath::ToCents(f->ViewModel()->Row(r)->Profit());
    }
    // In cents: 7.50 for a and 12.50 for b in the first slot, then 12.50 for b in the second,
    // 32.50 in all.
    EXPECT_EQ(ours, 750 + 1250 + 1250);
    EXPECT_EQ(f->ViewModel()->Summary()->Value(0, 0).toInt(), presences);
    EXPECT_EQ(Cents(f->ViewModel()->Summary()->Value(0, 1)), sum);
    // Grouped by slot, closed, each with its participants and total.
    ASSERT_TRUE(f->IsGrouped());
    EXPECT_FALSE(f->AllGroupsOpen());
    TGridGroupModel* groups = f->grdData->GroupModel();
    const int profit = f->ViewModel()->Rows()->FieldIndex(QStringLiteral("Profit"));
    const int name = f->ViewModel()->Rows()->FieldIndex(QStringLiteral("EntityName"));
    // Without this flag the loop would pass silently if no group had the expected text.
    bool sawSlot1 = false;
    for (int g = 0; g < groups->GroupCount(); ++g) {
        // The group text goes on with the name of the class, which depends on the stored data, so
        // just the time and the weekday are compared. The key holds no date, so the same slot in
        // another week of the month would fall into this group as well.
        if (!groups->GroupText(g).startsWith(QStringLiteral("06:00 | Segunda"))) continue;
        sawSlot1 = true;
        EXPECT_EQ(groups->GroupRowCount(g), 2);
        EXPECT_EQ(groups->SummaryText(g, name), QStringLiteral("Participantes: 2"));
        // 7.50 for a and 12.50 for b, the two participants counted above.
        EXPECT_DOUBLE_EQ(groups->GroupSum(g, profit), 20.0);
    }
    EXPECT_TRUE(sawSlot1);
    // Group -1 stands for the whole list, so its sum has to match the total of all the rows.
    EXPECT_EQ(TSysMath::ToCents(groups->GroupSum(-1, profit)), sum);
}

// The three outcomes run on one frame in turn: an empty load, a failed load, and a period refused
// by the check. The empty load comes first, so the zeros expected after the failure are not hidden
// by figures from an earlier month.
TEST_F(SalesLists, ClassPaymentsOfAnEmptyPeriodAndAFailureInErro) {
    auto* f = OpenFromDiversos<TFrameSpecific>(5, "TFrameSpecific");
    ASSERT_TRUE(f);
    f->deBeginDate->setDate(QDate(2031, 3, 1));
    f->deEndDate->setDate(QDate(2031, 3, 31));
    Results(f);
    EXPECT_EQ(f->ViewModel()->RowCount(), 0);
    EXPECT_EQ(f->ViewModel()->Summary()->Value(0, 0).toInt(), 0);
    EXPECT_EQ(f->ViewModel()->Summary()->Value(0, 1).toDouble(), 0.0);
    EXPECT_FALSE(f->grdData->isEnabled());
    RefusedLoad(f);
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Error));
    EXPECT_EQ(f->ViewModel()->Summary()->Value(0, 0).toInt(), 0);
    // After a failure the background must be enabled again, otherwise the user could not change
    // the filter and retry.
    EXPECT_TRUE(f->rcBackground->isEnabled());
    // A start after the end is refused before anything loads.
    f->AutoHideDialog();
    f->deBeginDate->setDate(QDate(2026, 2, 1));
    f->deEndDate->setDate(QDate(2026, 1, 1));
    // The button is clicked directly and the popup read at once, with no wait for tasks, since the
    // refusal is given within the click itself.
    f->mtvFilter->btnResults()->click();
    EXPECT_EQ(PopupText(*f, TPopup::Info), QStringLiteral("A data inicial é superior à data final"));
}

// ---------------------------------------------------------------- pending products

TEST_F(SalesLists, PendingProductsTotalsEqualTheStoredPendingRows) {
    const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
    const qint64 product = Key("SELECT \"Id\" FROM \"OthProd\" ORDER BY \"Id\" LIMIT 1");
    const qint64 user = Key("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1");
    ASSERT_GT(product, 0);
    int n = 0;
    // Saves one pending product in its own transaction, always for the same product, user and
    // club. Status 0 is pending and 1 delivered; aDay goes into DeliveryDate, the date the period
    // is compared with.
    auto add = [&](qint64 aMember, double aQuantity, double aPrice, int aStatus, const TDateTime& aDay) {
        RunOnServer([&](TVantorService& s) {
            using namespace ServerKit;
            s.Store().Begin();
            TObjectArena arena;
            auto* p = arena.Make<TPenProd>();
            p->SetQuantity(aQuantity);
            p->SetUnitPrice(aPrice);
            p->SetPenProdStatusId(aStatus);
            p->SetDeliveryDate(aDay);
            // The counter is padded to 8 digits, so together with the 4 characters before it the
            // last part of the Guid has its 12 digits: the first row ends in 7E5700000001. Each
            // row gets a Guid of its own.
            p->SetGuid(QStringLiteral("{00000000-0000-4000-8000-7E57%1}").arg(++n, 8, 10, QLatin1Char('0')));
            p->SetRecVersion(s.Store().Now());
            p->SetUserXId(Ref<TUserX>(arena, user));
            p->SetMemberId(Ref<TMember>(arena, aMember));
            p->SetOthProdId(Ref<TOthProd>(arena, product));
            p->SetClubId(Ref<TClub>(arena, club));
            s.Store().Save(p);
            s.Store().Commit();
        });
    };
    add(Member(0), 3, 2.5, 0, TDateTime::EncodeDateTime(2026, 1, 3, 9));
    add(Member(0), 1, 0.125, 0, TDateTime::EncodeDateTime(2026, 1, 6, 18));
    add(Member(1), 2, 10.005, 0, TDateTime::EncodeDateTime(2026, 1, 7, 8));
    add(Member(1), 4, 1, 1, TDateTime::EncodeDateTime(2026, 1, 5, 8));   // delivered in the period
    add(Member(1), 4, 1, 0, TDateTime::EncodeDateTime(2025, 12, 31, 8));  // before the period
    auto* f = OpenFromDiversos<TFramePenProdDashboard>(6, "TFramePenProdDashboard");
    ASSERT_TRUE(f);
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The first show: 1 January to today, the club, "Cliente", "Todos".
    EXPECT_EQ(f->deBeginDate->date(), QDate(2026, 1, 1));
    // The rows on the 6th at 18:00 and on the 7th at 08:00 are inside the period because its last
    // day counts in full; the recount's upper limit is therefore the start of the 8th.
    EXPECT_EQ(f->deEndDate->date(), QDate(2026, 1, 7));
    EXPECT_EQ(f->ViewModel()->GetGroupEnumBinding(), gcppClient);
    EXPECT_EQ(f->Picker(TPenProdVM::Group)->btnObjctId->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(f->Picker(TPenProdVM::Product)->btnObjctId->text(), QStringLiteral("Todos"));
    // Returns the number of rows and hands the sum back through aCents, which it resets first.
    // Each product of quantity and price is turned into cents before it is added, as in the list;
    // adding raw amounts could differ by a cent.
    auto recount = [&](qint64& aCents) {
        aCents = 0;
        int count = 0;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT \"Quantity\", \"UnitPrice\" FROM \"PenProd\" WHERE \"PenProdStatusId\" = 0 "
                                                        "AND \"ClubId\" = ? AND \"DeliveryDate\" >= ? AND \"DeliveryDate\" < ?"),
                                         {club, TDateTime::EncodeDateTime(2026, 1, 1).Ms(), TDateTime::EncodeDateTime(2026, 1, 8).Ms()});
            while (q.next()) {
                ++count;
                aCents += TSysMath::ToCents(q.value(0).toDouble() * q.value(1).toDouble());
            }
            // The query belongs to the store and is reached by reference, so it is finished before
            // the commit and is not left active on a closed transaction.
            q.finish();
            s.Store().Commit();
        });
        return count;
    };
    qint64 cents = 0;
    const int count = recount(cents);
    // At least the three rows added above. This guards against a recount of zero agreeing with an
    // empty list.
    EXPECT_GE(count, 3);
    EXPECT_EQ(f->ViewModel()->RowCount(), count);
    EXPECT_EQ(f->ViewModel()->Summary()->Value(0, 0).toInt(), count);
    EXPECT_EQ(Cents(f->ViewModel()->Summary()->Value(0, 1)), cents);
    qint64 rows = 0;
    // The rows are added up separately as well, so a summary that is right over wrong rows would
    // still be noticed.
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r) rows += TSysMath::ToCents(TPenProdVM::Total(*f->ViewModel()->Row(r)));
    EXPECT_EQ(rows, cents);
    EXPECT_TRUE(f->IsGrouped());
    // The member's code opens the member.
    f->grdData->ClickLink(0, QStringLiteral("IdLink"));
    EXPECT_EQ(FOpenedMember, f->ViewModel()->Row(0)->MemberId()->Id());

    // "Não Agrupar": flat, ordered by code, the same figures.
    f->Picker(TPenProdVM::Group)->btnObjctId->click();
    TEnumForBinding flat(gcppNonGrouped, QStringLiteral("Não Agrupar"));
    TSearchedObject picked{nullptr, &flat};
    f->SearchObject(picked);
    // The same period is loaded again. Count and cents must stay as they were, because grouping
    // changes the order and the display but not which rows are chosen.
    Results(f);
    EXPECT_FALSE(f->IsGrouped());
    EXPECT_EQ(f->ViewModel()->RowCount(), count);
    EXPECT_EQ(Cents(f->ViewModel()->Summary()->Value(0, 1)), cents);
    // Compares each row with the one before it, so the loop starts at 1. Equal codes are allowed,
    // as one member can have several pending products.
    for (int r = 1; r < f->ViewModel()->RowCount(); ++r)
        EXPECT_LE(DashboardList::CompareText(f->ViewModel()->Row(r - 1)->MemberId()->CustomCod(), f->ViewModel()->Row(r)->MemberId()->CustomCod()), 0);
}

// The same two outcomes as for the class payments, with one difference to keep: here a failed load
// is shown in the Info popup, not in the Error one.
TEST_F(SalesLists, PendingProductsWithoutRowsAndAFailureInInformacao) {
    auto* f = OpenFromDiversos<TFramePenProdDashboard>(6, "TFramePenProdDashboard");
    ASSERT_TRUE(f);
    f->deBeginDate->setDate(QDate(2031, 1, 1));
    f->deEndDate->setDate(QDate(2031, 1, 2));
    Results(f);
    EXPECT_EQ(f->ViewModel()->RowCount(), 0);
    EXPECT_FALSE(f->grdData->isEnabled());
    // Compares the whole summary row, so the count and the total must both be zero.
    EXPECT_EQ(f->ViewModel()->Summary()->Rows().first(), (QVariantList{0, 0.0}));
    RefusedLoad(f);
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Info));
    EXPECT_TRUE(f->rcBackground->isEnabled());
}

// ---------------------------------------------------------------- receipts

class Receipts : public SalesLists {
protected:
    void SetUp() override {
        // The base has to run first, because the lookups below need the store and the login.
        // FSeries is the C1 series used for every sale and receipt here, and FUser is the
        // signed-in user found by e-mail.
        SalesLists::SetUp();
        FSeries = Key("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'");
        FUser = Key("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = ?", {Login()});
    }
    // Issues a sale of one line whose price already includes tax, so the amount is also what a
    // receipt has to settle in full. Returns the document's key.
    qint64 Sale(qint64 aEntity, double aAmount) {
        ServerSettlement::TResult r;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin();
            ServerSettlement::TSaleRequest sale;
            sale.TypeCode = QStringLiteral("FT");
            sale.DocSctId = FSeries;
            sale.EntityId = aEntity;
            sale.UserXId = FUser;
            ServerSettlement::TSaleLine l;
            l.Description = QStringLiteral("Artigo");
            l.UnitPriceWithTax = aAmount;
            sale.Lines << l;
            r = ServerSettlement::IssueSale(s.Store(), sale);
            s.Store().Commit();
        });
        // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value and so do not
        // compile in a function that returns one. After a failed sale the test is marked as failed
        // but carries on with the returned Id.
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
        return r.Id;
    }
    // Settles the given documents with one receipt and returns its key. The order of aDocuments
    // becomes the order of the receipt's lines, which one of the tests relies on.
    qint64 Receipt(qint64 aEntity, QList<ServerSettlement::TSettledDocument> aDocuments, bool aCancel = false) {
        ServerSettlement::TResult r;
        RunOnServer([&](TVantorService& s) {
            TServerStore& st = s.Store();
            st.Begin();
            ServerSettlement::TReceiptRequest q;
            q.Documents = aDocuments;
            q.DocSctId = FSeries;
            q.EntityId = aEntity;
            q.UserXId = FUser;
            double total = 0;
            // The amount received is the sum of what is settled, for example 10 + 20.5 + 0.25 =
            // 30.75, so the receipt leaves no difference.
            for (const auto& d : aDocuments) total += d.Amount;
            ServerSettlement::TReceiptMovement m;
            m.AccountId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"Account\" ORDER BY \"Id\""));
            m.PayMechId = ServerKit::FirstKey(st, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Id\" > 0 ORDER BY \"Id\""));
            m.Credit = total;
            m.Received = total;
            // The movement is added when the store has both an account and a payment means. A
            // receipt can thus exist without a movement, which is why the first test checks AccMov
            // before it expects a description of the payment.
            if (m.AccountId > 0 && m.PayMechId > 0) q.Movements << m;
            r = ServerSettlement::NewPayment(st, q);
            // The cancellation is made in the same transaction as the receipt, so after the commit
            // it is stored as cancelled at once. r keeps the result of NewPayment, so the Id
            // returned is still the receipt's.
            if (r.Success && aCancel) ServerSettlement::CancelPayment(st, 0, r.Id, QStringLiteral("Emitido por engano"), FUser);
            st.Commit();
        });
        EXPECT_TRUE(r.Success) << r.Message.toStdString();
        return r.Id;
    }
    struct TRecount {
        int Count = 0;
        qint64 Cents = 0;
    };
    // Receipts of customers of the club in January that are not cancelled.
    static TRecount Recount(qint64 aEntity = 0) {
        TRecount out;
        RunOnServer([&](TVantorService& s) {
            s.Store().Begin(false);
            QSqlQuery& q = s.Store().Run(QStringLiteral("SELECT d.\"GrossTotal\" FROM \"Payment\" p JOIN \"Documen\" d ON d.\"Id\" = p.\"Id\" "
                                                        "WHERE d.\"DocEntityTypeId\" = 0 AND d.\"StatusId\" <> 1 AND d.\"ClubId\" = ? "
                                                        "AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" < ? AND (? = 0 OR d.\"EntityId\" = ?)"),
                                         {TSysVarSettingsVantor::GetInstance().ClubId(), TDateTime::EncodeDateTime(2026, 1, 1).Ms(),
                                          TDateTime::EncodeDateTime(2026, 2, 1).Ms(), aEntity, aEntity});
            while (q.next()) {
                ++out.Count;
                out.Cents += TSysMath::ToCents(q.value(0).toDouble());
            }
            q.finish();
            s.Store().Commit();
        });
        return out;
    }
    // Checks the store's figures twice: against the summary and against the rows added up here.
    // Cancelled rows (status 1) are skipped, so the check holds whether or not the list includes
    // them.
    static void ExpectSummary(TFramePaymentCustomDashboard* f, const TRecount& aRecount) {
        EXPECT_EQ(f->ViewModel()->Summary()->Value(0, 0).toInt(), aRecount.Count);
        EXPECT_EQ(Cents(f->ViewModel()->Summary()->Value(0, 1)), aRecount.Cents);
        int count = 0;
        qint64 cents = 0;
        for (int r = 0; r < f->ViewModel()->RowCount(); ++r) {
            if (f->ViewModel()->Row(r)->PaymentStatusId() == 1) continue;
            ++count;
            cents += TSysMath::ToCents(f->ViewModel()->Row(r)->PaymentTotal());
        }
        EXPECT_EQ(count, aRecount.Count);
        EXPECT_EQ(cents, aRecount.Cents);
    }
    // The list opened from its menu and loaded with one customer's receipts, found by code.
    TFramePaymentCustomDashboard* OpenForCustomer(qint64 aMember) {
        auto* f = OpenFromDiversos<TFramePaymentCustomDashboard>(7, "TFramePaymentCustomDashboard");
        if (!f) return nullptr;
        f->btnFilter->click();
        f->edtEntity->setText(Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {aMember}).toString());
        QTest::keyClick(f->edtEntity, Qt::Key_Return);
        // The Return key starts a search that ends later, so the key has to arrive before the list
        // is loaded; otherwise the load would still run without the customer.
        if (!WaitUntil([f] { return f->ViewModel()->GetEntityId() > 0; })) return nullptr;
        Results(f);
        return f;
    }
    static QString DocumentNumber(qint64 aDocument) {
        return Scalar(QStringLiteral("SELECT \"DocumentNo\" FROM \"Documen\" WHERE \"Id\" = ?"), {aDocument}).toString();
    }
    qint64 FSeries = 0, FUser = 0;
};

TEST_F(Receipts, AReceiptOfThreeDocumentsAndACancelledOneAgainstTheStore) {
    const qint64 member = Member(1);
    const qint64 d1 = Sale(member, 10), d2 = Sale(member, 20.5), d3 = Sale(member, 0.25);
    const qint64 three = Receipt(member, {{d1, 10}, {d2, 20.5}, {d3, 0.25}});
    // Sold and cancelled before the frame opens, so its first load already has the chance to list
    // this receipt wrongly.
    const qint64 wrong = Receipt(member, {{Sale(member, 50), 50}}, true);
    auto* f = OpenFromDiversos<TFramePaymentCustomDashboard>(7, "TFramePaymentCustomDashboard");
    ASSERT_TRUE(f);
    QAbstractItemModelTester tester(f->ViewModel()->Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The first show: the current month, the club, no customer, no cancelled receipts.
    EXPECT_EQ(f->lblTitle->text(), QStringLiteral("Recibos de Clientes"));
    EXPECT_EQ(f->deBeginDate->date(), QDate(2026, 1, 1));
    EXPECT_EQ(f->deEndDate->date(), QDate(2026, 1, 31));
    EXPECT_EQ(f->ViewModel()->GetEntityId(), -9999999);
    EXPECT_FALSE(f->btnIncludeCanceled->isChecked());
    ExpectSummary(f, Recount());
    // Stays at -1 if the receipt is not listed, and the ASSERT below then stops the test before
    // the row is read. The index holds for this load alone; the check after the reload searches
    // again.
    int row = -1;
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r) {
        EXPECT_NE(f->ViewModel()->Row(r)->PaymentId(), wrong) << "cancelled receipts only when asked";
        if (f->ViewModel()->Row(r)->PaymentId() == three) row = r;
    }
    ASSERT_GE(row, 0);
    const TPaymentCustomView* r3 = f->ViewModel()->Row(row);
    // Three parts, each holding one of the numbers, show that no document is missing or named
    // twice. The order is not checked here.
    EXPECT_EQ(r3->InvoiceDescription().split(QStringLiteral(", ")).size(), 3);
    for (qint64 d : {d1, d2, d3})
        EXPECT_TRUE(r3->InvoiceDescription().contains(DocumentNumber(d)));
    EXPECT_DOUBLE_EQ(r3->PaymentTotal(), 30.75);
    if (Key("SELECT COUNT(*) FROM \"AccMov\" WHERE \"PaymentId\" = ?", {three}) > 0) {
        EXPECT_FALSE(r3->PayMechDescription().isEmpty());
    }

    // Cancelled ones included: listed, not counted.
    f->btnIncludeCanceled->click();
    Results(f);
    bool listed = false;
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r)
        if (f->ViewModel()->Row(r)->PaymentId() == wrong) {
            listed = true;
            // The text of a cancelled row's first column carries this colour, which sets it apart
            // from the receipts that count.
            EXPECT_TRUE(f->ViewModel()->Rows()->DisplayText(r, 0).contains(DashboardHelpers::OverdueColor));
        }
    EXPECT_TRUE(listed);
    // The recount still leaves cancelled receipts out, so the same figures are expected although
    // the list is now longer.
    ExpectSummary(f, Recount());
}

// A customer's receipts with another customer's made between them: each
// row names only the documents it settled, the other's rows are left out.
TEST_F(Receipts, EachReceiptNamesOnlyItsOwnDocumentsWithAnotherCustomersBetween) {
    const qint64 member = Member(1), other = Member(2);
    const qint64 a = Sale(member, 11), b1 = Sale(other, 7), b2 = Sale(other, 8), c = Sale(member, 13);
    const qint64 first = Receipt(member, {{a, 11}});
    const qint64 between = Receipt(other, {{b1, 7}, {b2, 8}});
    const qint64 last = Receipt(member, {{c, 13}});
    // The test depends on the other customer's receipt having a key between the two of this
    // customer. If keys were given out differently it would prove nothing, so it stops here.
    ASSERT_LT(first, between);
    ASSERT_LT(between, last);
    auto* f = OpenForCustomer(member);
    ASSERT_TRUE(f);
    // Keyed by receipt, so the order of the rows does not matter. value() gives an empty text for
    // a receipt that is not listed, so a missing one fails against its document number.
    QHash<qint64, QString> described;
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r) described.insert(f->ViewModel()->Row(r)->PaymentId(), f->ViewModel()->Row(r)->InvoiceDescription());
    EXPECT_FALSE(described.contains(between));
    EXPECT_EQ(described.value(first), DocumentNumber(a));
    EXPECT_EQ(described.value(last), DocumentNumber(c));
}

// A receipt that settles documents made far apart (others' sales between
// them) names both, in its lines' order: the documents are then read key by
// key rather than along the table.
TEST_F(Receipts, AReceiptOfDocumentsFarApartNamesEachInItsLinesOrder) {
    const qint64 member = Member(1), other = Member(2);
    const qint64 early = Sale(member, 9);
    // Twelve sales of 1 to 12 put a gap in the documents' keys between early and late.
    for (int i = 0; i < 12; ++i) Sale(other, 1 + i);
    const qint64 late = Sale(member, 4.5);
    // The later document is put first on purpose: sorted by key the names would come out as early,
    // late, so the expected text can only come from the order of the lines.
    const qint64 receipt = Receipt(member, {{late, 4.5}, {early, 9}});
    auto* f = OpenForCustomer(member);
    ASSERT_TRUE(f);
    int row = -1;
    for (int r = 0; r < f->ViewModel()->RowCount(); ++r)
        if (f->ViewModel()->Row(r)->PaymentId() == receipt) row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(f->ViewModel()->Row(row)->InvoiceDescription(), DocumentNumber(late) + QStringLiteral(", ") + DocumentNumber(early));
}

TEST_F(Receipts, TheCustomerFilterItsClearAndThePeriodChecks) {
    const qint64 member = Member(2);
    Receipt(member, {{Sale(member, 12), 12}});
    const QString code = Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {member}).toString();
    const QString name = Scalar(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();
    auto* f = OpenFromDiversos<TFramePaymentCustomDashboard>(7, "TFramePaymentCustomDashboard");
    ASSERT_TRUE(f);
    f->btnFilter->click();
    f->edtEntity->setText(code);
    QTest::keyClick(f->edtEntity, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([f] { return f->ViewModel()->GetEntityId() > 0; }));
    EXPECT_EQ(f->ViewModel()->GetEntityId(), member);
    // Once the customer is found, the code typed by the user is replaced by code and name, which
    // shows that the search ended and not just that the text was kept.
    EXPECT_EQ(f->edtEntity->text(), code + QLatin1Char(' ') + name);
    Results(f);
    ExpectSummary(f, Recount(member));
    EXPECT_GE(f->ViewModel()->RowCount(), 1);
    f->btnClearEntity->click();
    // The same value as on the first show, so clearing takes the list back to having no customer
    // chosen.
    EXPECT_EQ(f->ViewModel()->GetEntityId(), -9999999);
    EXPECT_TRUE(f->edtEntity->text().isEmpty());

    // 366 days refused both ways, 365 loads, a start after the end refused.
    const struct {
        QDate Begin, End;
        const char* Refusal;
    } periods[] = {{QDate(2024, 1, 1), QDate(2025, 1, 1), "O período selecionado não deve ultrapassar um ano"},
                   {QDate(2025, 1, 1), QDate(2024, 1, 1), "O período selecionado não deve ultrapassar um ano"},
                   {QDate(2026, 1, 8), QDate(2026, 1, 7), "A data inicial é superior à data final"},
                   {QDate(2023, 1, 1), QDate(2024, 1, 1), ""}};
    // All periods go through the same frame, with the popup closed before each one. Without that,
    // the refusal of the third period would still be open when the fourth, which must load, is
    // checked for having none.
    for (const auto& p : periods) {
        f->AutoHideDialog();
        f->deBeginDate->setDate(p.Begin);
        f->deEndDate->setDate(p.End);
        f->mtvFilter->btnResults()->click();
        // An accepted period loads in the background. The wait lets that load end before the popup
        // is checked and before the next dates are set.
        ASSERT_TRUE(WaitForTasks());
        const QString refusal = QString::fromUtf8(p.Refusal);
        if (refusal.isEmpty()) {
            EXPECT_FALSE(f->IsPopupOpen(TPopup::Info)) << p.Begin.toString().toStdString();
        } else {
            EXPECT_EQ(PopupText(*f, TPopup::Info), refusal) << p.Begin.toString().toStdString();
        }
    }
    // No receipts: an empty, disabled grid and zeros.
    f->AutoHideDialog();
    f->deBeginDate->setDate(QDate(2031, 1, 1));
    f->deEndDate->setDate(QDate(2031, 1, 31));
    Results(f);
    EXPECT_EQ(f->ViewModel()->RowCount(), 0);
    EXPECT_FALSE(f->grdData->isEnabled());
    EXPECT_EQ(f->ViewModel()->Summary()->Rows().first(), (QVariantList{0, 0.0}));
}

}  // namespace
