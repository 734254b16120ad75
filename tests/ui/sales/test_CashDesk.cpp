// The cash desk: its rules as tables (amounts by movement type, rounding,
// the form's required fields, the days movements may be added on, the print
// model, the period limit), the list built from the server's extract, and
// against the stand-in a day opened, fed, emptied and closed whose totals
// per user, type and mechanism add up to its movements; the stand-in's
// refusals; a user without the history permission sees only its own; the
// panels offscreen.

#include "CashTestSupport.h"
#include "PrintTestUtil.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.AccMov.h"
#include "DB.Client.PayMech.h"
#include "DB.Schema.h"
#include "Enum.Helper.Client.Filters.h"
#include "Frame.CashMovements.h"
#include "Frame.CashResume.h"
#include "Frame.MyDialog.h"
#include "Rest.Report.Connection.h"
#include "Sys.FormatSettings.h"
#include "Ui.AnchoredPopup.h"
#include <QFile>
#include "ViewModel.CashMovements.h"
#include "ViewModel.CashResume.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace {

using CashTest::WaitForTasks;
using CashTest::WaitUntil;

// ---------------------------------------------------------------- rules

TEST(CashDeskRules, AmountsByMovementType) {
    // Credit and Debit are what an amount of 50 must become for that type; Title is the form's
    // heading for it.
    struct TCase {
        TAccMovType Type;
        double Credit, Debit;
        const char* Title;
    };
    const TCase cases[] = {{TAccMovType::amtMoneyDeposit, 50, 0, "Entradas de Caixa"},
                           {TAccMovType::amtCashOutflow, 0, 50, "Saídas de Caixa"},
                           {TAccMovType::amtCashierOpening, 50, 0, "Abertura de Caixa"},
                           {TAccMovType::amtCashierClosing, 0, 50, "Fecho de Caixa"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Title);
        // The amount goes whole to one side and the other is 0: deposits and openings are credits,
        // outflows and closings are debits. The user enters a positive amount and the type
        // supplies the direction.
        const auto [credit, debit] = TViewModelCashMovements::CreditDebit(c.Type, 50.0);
        EXPECT_EQ(credit, c.Credit);
        EXPECT_EQ(debit, c.Debit);
        EXPECT_EQ(TViewModelCashMovements::FormTitle(c.Type), QString::fromUtf8(c.Title));
    }
}

// What the till holds: its movements after its last closing (whatever the
// order they come in), per mechanism, to whole cents; a mechanism holding
// nothing is not shown.
TEST(CashDeskRules, TheTillHoldsWhatMovedSinceItsLastClosing) {
    using T = TAccMovType;
    // A movement cut down to what the calculation needs. Minute is a minute after nine o'clock on
    // one fixed day, so rows can be listed out of order and still have a definite sequence.
    struct TMove {
        int Id, Minute;
        T Type;
        qint64 Mech;
        double Credit, Debit;
    };
    // Turns the rows into the views the function takes. The list is given plain pointers, so the
    // vector beside it keeps the views alive until HeldOf has returned its result.
    const auto held = [](std::initializer_list<TMove> aMoves) {
        TDBList<TAccMovDetailedView> list;
        std::vector<std::unique_ptr<TAccMovDetailedView>> own;
        for (const TMove& m : aMoves) {
            auto v = std::make_unique<TAccMovDetailedView>();
            v->SetId(m.Id);
            v->SetMovement(TDateTime::EncodeDateTime(2026, 1, 5, 9, m.Minute));
            v->SetMovTypeId(int(m.Type));
            v->SetPayMechId(int(m.Mech));
            v->SetPayMechDescription(m.Mech == 1 ? QStringLiteral("Numerário") : QStringLiteral("MB Way"));
            v->SetCredit(m.Credit);
            v->SetDebit(m.Debit);
            list.Add(v.get());
            own.push_back(std::move(v));
        }
        return TViewModelCashMovements::HeldOf(list);
    };
    // No movements, nothing held. The day that follows works out so: cash closed at minute 20, so
    // the 30 before it is dropped and 100 - 20.1 + 0.2 = 80.1 remains; the card's 15 + 0.1 = 15.1
    // is untouched by that closing. The result is ordered by when each holding began: card at
    // minute 10, cash with its opening at minute 30.
    EXPECT_TRUE(held({}).isEmpty());
    // Before the closing of cash its money does not count (the card money before it does); the opening after it and a sale do,
    // an outflow takes out.
    const QList<TCashHeld> day = held({{5, 40, T::amtCashOutflow, 1, 0, 20.1}, {1, 0, T::amtDocument, 1, 30, 0}, {2, 10, T::amtDocument, 2, 15, 0},
                                       {3, 20, T::amtCashierClosing, 1, 0, 30}, {4, 30, T::amtCashierOpening, 1, 100, 0},
                                       {6, 50, T::amtDocument, 2, 0.1, 0}, {7, 50, T::amtDocument, 1, 0.2, 0}});
    // The card money's holding began before the cash closed and opened again.
    EXPECT_EQ(day, (QList<TCashHeld>{{2, QStringLiteral("MB Way"), 15.1}, {1, QStringLiteral("Numerário"), 80.1}}));
    // A mechanism that came back to nothing is not shown; a closing empties its own mechanism, whatever it took.
    EXPECT_EQ(held({{1, 0, T::amtCashierOpening, 1, 10, 0}, {2, 5, T::amtDocument, 2, 5, 0}, {3, 6, T::amtCashOutflow, 2, 0, 5}}),
              (QList<TCashHeld>{{1, QStringLiteral("Numerário"), 10}}));
    // The closing took 4 of the 10, yet nothing is held afterwards: a closing restarts the count
    // and is not subtracted like an outflow, which would leave 6.
    EXPECT_TRUE(held({{1, 0, T::amtCashierOpening, 1, 10, 0}, {2, 9, T::amtCashierClosing, 1, 0, 4}}).isEmpty());
    // The closing belongs to mechanism 1, so the 14.4 on mechanism 2 stays although it was booked
    // before the closing.
    EXPECT_EQ(held({{1, 0, T::amtCashierOpening, 1, 10, 0}, {2, 5, T::amtDocument, 2, 14.4, 0}, {3, 9, T::amtCashierClosing, 1, 0, 10}}),
              (QList<TCashHeld>{{2, QStringLiteral("MB Way"), 14.4}}));
    // An empty holding is written as a plain zero without a mechanism's name. The expected texts
    // are built with FixedText, so they follow the separators of the settings.
    EXPECT_EQ(TViewModelCashMovements::HeldText({}, QStringLiteral("EUR")), QStringLiteral("Em caixa: %1 EUR").arg(TFormatSettings::FixedText(0)));
    EXPECT_EQ(TViewModelCashMovements::HeldText(day, QStringLiteral("EUR")),
              QStringLiteral("Em caixa: MB Way %1 EUR · Numerário %2 EUR").arg(TFormatSettings::FixedText(15.1), TFormatSettings::FixedText(80.1)));
}

// A tie goes to the even cent: 0.125 is 12.5 cents and becomes 0.12, where rounding half up would
// give 0.13; 0.135 becomes 0.14. 12.3449 is no tie and just loses its tail.
TEST(CashDeskRules, AmountsRoundHalfToEvenToCents) {
    const std::pair<double, double> cases[] = {{0.125, 0.12}, {0.135, 0.14}, {12.3449, 12.34}, {0.0, 0.0}, {99999, 99999}};
    for (const auto& [in, out] : cases) EXPECT_DOUBLE_EQ(TViewModelCashMovements::RoundAmount(in), out) << in;
}

// The message has a fixed head and then one line for each missing field, in the order of the form;
// a complete form gives an empty string. The id -9999997 is what the view model reports while no
// mechanism is chosen, and 3 serves as any chosen one.
TEST(CashDeskRules, MissingFieldsOfTheForm) {
    const QString head = QStringLiteral("Campos de preenchimento obrigatório: ");
    EXPECT_EQ(TViewModelCashMovements::MissingFields(QString(), -9999997), head + QStringLiteral("\r\nDescrição\r\nMeio"));
    EXPECT_EQ(TViewModelCashMovements::MissingFields(QStringLiteral("x"), -9999997), head + QStringLiteral("\r\nMeio"));
    EXPECT_EQ(TViewModelCashMovements::MissingFields(QString(), 3), head + QStringLiteral("\r\nDescrição"));
    EXPECT_TRUE(TViewModelCashMovements::MissingFields(QStringLiteral("x"), 3).isEmpty());
}

// Days are compared, not moments: midnight of the 10th counts as today at 18:30. The day after is
// refused just like the day before.
TEST(CashDeskRules, MovementsOnlyOnToday) {
    const TDateTime now = TDateTime::EncodeDateTime(2026, 3, 10, 18, 30);
    EXPECT_TRUE(TViewModelCashMovements::CanAddMovement(TDateTime::EncodeDateTime(2026, 3, 10), now));
    EXPECT_FALSE(TViewModelCashMovements::CanAddMovement(TDateTime::EncodeDateTime(2026, 3, 9), now));
    EXPECT_FALSE(TViewModelCashMovements::CanAddMovement(TDateTime::EncodeDateTime(2026, 3, 11), now));
}

// Options passed in win over the receipt printer switch, as the A5 case with the switch on shows.
// The switch decides only when there are no options: POS when on, A4 when off.
TEST(CashDeskRules, PrintModelFromOptionsOrTheReceiptPrinterSwitch) {
    TPrinterFilter a5;
    a5.SetDocPrintModelType(TDocPrintModelType::dpmtA5);
    EXPECT_EQ(TViewModelCashMovements::PrintModel(&a5, true), TDocPrintModelType::dpmtA5);
    EXPECT_EQ(TViewModelCashMovements::PrintModel(nullptr, true), TDocPrintModelType::dpmtPOS);
    EXPECT_EQ(TViewModelCashMovements::PrintModel(nullptr, false), TDocPrintModelType::dpmtA4);
}

// The limit is on the distance between the dates, not on the number of calendar days touched: 1
// January to 1 February is 31 days apart and passes, 2 February makes 32 and is refused.
TEST(CashDeskRules, PeriodOfAtMost31Days) {
    const QString refused = QStringLiteral("O período selecionado não pode exceder os 31 dias");
    const auto d = [](int y, int m, int day) { return TDateTime::EncodeDateTime(y, m, day); };
    EXPECT_TRUE(TViewModelCashResume::CheckPeriod(d(2025, 1, 1), d(2025, 2, 1)).isEmpty());
    EXPECT_EQ(TViewModelCashResume::CheckPeriod(d(2025, 1, 1), d(2025, 2, 2)), refused);
    // Either order; the end's time of day does not count.
    EXPECT_TRUE(TViewModelCashResume::CheckPeriod(d(2025, 2, 1), d(2025, 1, 1)).isEmpty());
    EXPECT_EQ(TViewModelCashResume::CheckPeriod(d(2025, 2, 2), d(2025, 1, 1)), refused);
    // With its time counted, this end would lie almost 32 days after the start; it passes because
    // only the dates are compared.
    EXPECT_TRUE(TViewModelCashResume::CheckPeriod(d(2025, 1, 1), TDateTime::EncodeDateTime(2025, 2, 1, 23, 59, 59)).isEmpty());
}

// ---------------------------------------------------------------- the list

// Two users of one extract.
std::unique_ptr<TDBList<TAccMovView>> TwoUserExtract(TObjectArena& aArena) {
    // One till with two users, each with one movement type and one mechanism of the same total.
    // The till's 57.5 is the sum of 40 and 17.5, as in a consistent extract.
    auto list = std::make_unique<TDBList<TAccMovView>>();
    auto* e = aArena.Make<TAccMovView>();
    e->SetAccountDescription(QStringLiteral("Caixa Centro"));
    e->SetTotal(57.5);
    for (const auto& [name, total] : {std::pair{QStringLiteral("ana"), 40.0}, std::pair{QStringLiteral("rui"), 17.5}}) {
        auto* u = e->AccMovUserViewList().Own(std::make_unique<TAccMovUserView>());
        u->SetUserXName(name);
        u->SetTotal(total);
        auto* t = u->AccMovTypeViewList().Own(std::make_unique<TAccMovTypeView>());
        t->SetMovTypeDescription(QStringLiteral("Entradas de Caixa"));
        t->SetTotal(total);
        auto* m = u->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
        m->SetPayMechDescription(QStringLiteral("Numerário"));
        m->SetTotal(total);
    }
    // The list refers to the extract and the arena owns it, so the arena passed in has to outlive
    // the list returned. Users, types and mechanisms were given to their parents with Own.
    list->Add(e);
    return list;
}

// Each user takes seven rows here: header, the heading of the types, one type, a footer, the
// heading of the mechanisms, one mechanism, a footer. Two users make 14. More types or mechanisms
// would add detail rows and shift those after them.
TEST(CashDeskList, ItemsPerUserInOrderWithTwoFootersOfTheUserTotal) {
    TObjectArena arena;
    const auto extract = TwoUserExtract(arena);
    const TCashListFill f = FillCashList(extract.get(), QStringLiteral("Caixa"), QStringLiteral("Movimentos - "),
                                         QStringLiteral("EUR"));
    ASSERT_TRUE(f.Filled);
    EXPECT_EQ(f.Title, QStringLiteral("Movimentos - Caixa Centro"));
    // Written with a dot and then changed to the separator in force, so the comparison holds under
    // other format settings too.
    EXPECT_EQ(f.Total, QStringLiteral("57.50").replace(QLatin1Char('.'), TFormatSettings::Global().DecimalSeparator));
    ASSERT_EQ(f.Rows.size(), 14);
    const QStringList styles = {"CashHeaderStyle",  "CashDetailStyleGroupResume",  "CashDetailStyle",
                                "CashDetailStyleGroupFooter", "CashDetailStyleGroupPayment", "CashDetailStyle",
                                "CashDetailStyleGroupFooter"};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(f.Rows[i].Style, styles[i % 7]) << i;
    EXPECT_EQ(f.Rows[0].Text, QStringLiteral("ana"));
    EXPECT_EQ(f.Rows[0].Total, QStringLiteral("Total (EUR)"));
    // The types and the mechanisms split the same money in two ways, so both footers of a user
    // show the same total.
    EXPECT_EQ(f.Rows[3].Total, f.Rows[6].Total);
    EXPECT_EQ(f.Rows[3].Height, 48);
    EXPECT_EQ(f.Rows[7].Text, QStringLiteral("rui"));
    EXPECT_EQ(f.Rows[10].Total, f.Rows[13].Total);
    // 40 against 17.5: the footers show the user's own total and not the till's 57.5, which would
    // be equal for both.
    EXPECT_NE(f.Rows[3].Total, f.Rows[10].Total);

    TCashMovListModel model;
    // Qt's model tester is attached before the rows are set, so it watches the model's signals
    // during the change; in Fatal mode a broken model contract ends the run at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetRows(f.Rows);
    EXPECT_EQ(model.rowCount(), 14);
    EXPECT_EQ(model.data(model.index(3), TCashMovListModel::StyleRole).toString(), QStringLiteral("CashDetailStyleGroupFooter"));
}

// Null and empty are different answers. Null reports Filled as false, which tells the caller to
// leave the display alone; an empty list is a valid day without movements and gives a title with
// the till's name, no rows and a zero total.
TEST(CashDeskList, NoListChangesNothingAndAnEmptyOneKeepsTheTillsName) {
    EXPECT_FALSE(FillCashList(nullptr, QStringLiteral("Caixa"), QStringLiteral("Resumo - "), QStringLiteral("EUR")).Filled);
    TDBList<TAccMovView> empty;
    const TCashListFill f = FillCashList(&empty, QStringLiteral("Caixa Norte"), QStringLiteral("Resumo - "), QStringLiteral("EUR"));
    EXPECT_TRUE(f.Filled);
    EXPECT_EQ(f.Title, QStringLiteral("Resumo - Caixa Norte"));
    EXPECT_TRUE(f.Rows.isEmpty());
    // Nothing moved: a zero as the settings write it.
    EXPECT_EQ(f.Total, QStringLiteral("0,00"));
}

// ---------------------------------------------------------------- the stand-in

class CashDeskStandIn : public CashTest::TCashStandIn {
protected:
    void SetUp() override {
        TCashStandIn::SetUp();
        FMechs = FMechClient.GetAll();
        ASSERT_TRUE(FMechs);
        for (const TPayMech* m : *FMechs) FMechByName[m->Description()] = m;
        ASSERT_TRUE(FMechByName.count(QStringLiteral("Numerário")) && FMechByName.count(QStringLiteral("Multibanco")));
    }
    // Valid for names present in the catalogue. An unknown name gives null, since operator[] adds
    // an empty entry for it; a new name used in a test belongs in the check in SetUp.
    const TPayMech* Mech(const char* aName) { return FMechByName[QString::fromUtf8(aName)]; }

    // Saves through the view model as the form does; the outcome.
    TViewModelCashMovements::TSaveOutcome Save(TViewModelCashMovements& aVM, TAccMovType aType, double aAmount, const char* aMech,
                                               const QString& aText = QStringLiteral("Movimento de teste")) {
        // The mechanism is not an argument of the save: the view model keeps it as a choice of its
        // own, so it has to be set before the call.
        aVM.SetPayMech(Mech(aMech));
        TViewModelCashMovements::TSaveOutcome out;
        bool done = false;
        aVM.SaveUpdateAndReload(
            TDateTime::Today(), aType, aText, aAmount, false, {},
            [&](const TViewModelCashMovements::TSaveOutcome& o) {
                out = o;
                done = true;
            },
            [&](const QString& aError) {
                out.Message = aError;
                done = true;
            });
        // The save answers later through one of the two callbacks, which write into the locals
        // above, so the wait must come before the return. An error arrives as the outcome's
        // Message with Saved left as it was.
        EXPECT_TRUE(WaitUntil([&] { return done; }));
        return out;
    }
    // Loads a day and waits for its callback, where an empty text means success. Being void it can
    // use ASSERT, but that ends this helper only; the calling test continues.
    static void Load(TViewModelCashMovements& aVM, TDateTime aDay) {
        bool done = false;
        QString error;
        aVM.LoadDay(aDay, QStringLiteral("Movimentos - "), [&](const QString& e) {
            error = e;
            done = true;
        });
        ASSERT_TRUE(WaitUntil([&] { return done; }));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    TDBClientPayMech FMechClient;
    // Owns the mechanisms that the map below points to, so it must not be fetched again or
    // released while a test uses Mech.
    std::unique_ptr<TDBList<TPayMech>> FMechs;
    std::map<QString, const TPayMech*> FMechByName;
};

// The amounts are chosen to balance: 100 + 20.12 - 15.5 = 104.62, exactly what the closing takes.
// The 30 on the card is held separately and is not part of it. The day's extract is then compared
// with sums made here from the single movements.
TEST_F(CashDeskStandIn, ADayOpenedFedEmptiedAndClosedAddsUpPerUserTypeAndMechanism) {
    TViewModelCashMovements vm;
    Load(vm, TDateTime::Today());
    ASSERT_NE(vm.AccCash(), nullptr) << "the demo club's till";
    // Taken before the first save, as the lower bound for the time stored with the movements.
    const TDateTime before = TDateTime::Now();
    ASSERT_TRUE(Save(vm, TAccMovType::amtCashierOpening, 100, "Numerário").Saved);
    ASSERT_TRUE(Save(vm, TAccMovType::amtMoneyDeposit, 20.125, "Numerário").Saved);
    ASSERT_TRUE(Save(vm, TAccMovType::amtMoneyDeposit, 30, "Multibanco").Saved);
    ASSERT_TRUE(Save(vm, TAccMovType::amtCashOutflow, 15.5, "Numerário").Saved);
    ASSERT_TRUE(Save(vm, TAccMovType::amtCashierClosing, 104.62, "Numerário").Saved);

    // The last one as stored: a closing is a debit, stamped now by this user.
    const TAccMovView* last = vm.AccMovView();
    ASSERT_NE(last, nullptr);
    EXPECT_DOUBLE_EQ(last->Debit(), 104.62);
    EXPECT_DOUBLE_EQ(last->Credit(), 0.0);
    const qint64 me = TSysConnection::GetInstance().UserXId();
    // Reads the newest row, the closing, from the table; the column holds milliseconds.
    const TDateTime stamped =
        TDateTime::FromMs(Scalar(QStringLiteral("SELECT \"Movement\" FROM \"AccMov\" ORDER BY \"Id\" DESC LIMIT 1")).toLongLong());
    EXPECT_EQ(stamped.DatePart(), TDateTime::Today());
    // The stamp may lie up to one second before the moment noted at the start, no more. A date
    // stored without its time of day would be caught here.
    EXPECT_GE(stamped.Ms() + 1000, before.Ms()) << "the current time of day";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"UserXId\" FROM \"AccMov\" ORDER BY \"Id\" DESC LIMIT 1")).toLongLong(), me);
    // Rounded half to even before it was sent.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\" WHERE \"Credit\" = 20.12")).toInt(), 1);

    Load(vm, TDateTime::Today());
    // The day's movements one by one, summed here.
    TDBClientAccMov client;
    // The single movements of the same day, till and user, asked by another request than the
    // summary. The comparison below would prove nothing if both sides came from the same totals.
    const auto detail = client.GetAccMovHistory(TDateTime::Today(), TDateTime::Today(), qint32(vm.AccCash()->Id()), -9999999,
                                                qint32(me), -9999999, 1);
    ASSERT_TRUE(detail);
    std::map<qint64, double> byUser;
    std::map<std::pair<qint64, QString>, double> byUserMech;
    std::map<std::pair<qint64, int>, double> byUserType;
    double all = 0;
    for (const TAccMovDetailedView* d : *detail) {
        // Credit counts up and debit down, the same sign rule as in the extract's totals, so an
        // outflow lowers the sum.
        const double v = d->Credit() - d->Debit();
        byUser[d->UserXId()] += v;
        byUserMech[{d->UserXId(), d->PayMechDescription()}] += v;
        byUserType[{d->UserXId(), d->MovTypeId()}] += v;
        all += v;
    }
    ASSERT_NE(vm.AccMovViewList(), nullptr);
    ASSERT_EQ(vm.AccMovViewList()->Count(), 1);
    const TAccMovView* extract = vm.AccMovViewList()->At(0);
    // Half a cent of tolerance: it absorbs the noise of adding doubles but still catches a
    // difference of one cent.
    EXPECT_NEAR(extract->Total(), all, 0.005);
    int users = 0;
    for (const TAccMovUserView* u : extract->AccMovUserViewList()) {
        ++users;
        // A user without movements in the detail reads as 0 from the map, so an extract that gives
        // such a user money fails here.
        EXPECT_NEAR(u->Total(), byUser[u->UserXId()], 0.005) << u->UserXName().toStdString();
        for (const TAccMovPayMechView* m : u->AccMovPayMechViewList())
            EXPECT_NEAR(m->Total(), (byUserMech[{u->UserXId(), m->PayMechDescription()}]), 0.005) << m->PayMechDescription().toStdString();
        for (const TAccMovTypeView* t : u->AccMovTypeViewList())
            EXPECT_NEAR(t->Total(), (byUserType[{u->UserXId(), t->MovTypeId()}]), 0.005) << t->MovTypeDescription().toStdString();
    }
    // The loop only visits users of the extract. Comparing the counts catches the opposite case, a
    // user with movements whom the extract left out.
    EXPECT_EQ(users, int(byUser.size()));
    // This test's own card deposit is in.
    EXPECT_GE((byUserMech[{me, QStringLiteral("Multibanco")}]), 30.0 - 0.001);
    // The list shows the extract.
    EXPECT_EQ(vm.LastFill().Title, QStringLiteral("Movimentos - ") + extract->AccountDescription());
    // The model must show as many rows as the last fill produced, so a fill that did not reach the
    // list is noticed.
    EXPECT_EQ(vm.ListModel()->rowCount(), int(vm.LastFill().Rows.size()));
}

TEST_F(CashDeskStandIn, TheStandInRefusesWhatIsNoManualMovement) {
    TDBClientAccCash tills;
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const TAccCash* till = tills.GetAccCash(s.CompanyId(), qint32(TSysConnection::GetInstance().UserXId()), s.ClubId());
    ASSERT_NE(till, nullptr);
    // One refused movement: Why names the row in a failure, the rest is what is put into the
    // record. An Id of 0 sends it as a new movement, any other as a change to a stored one.
    struct TCase {
        const char* Why;
        qint64 Id;
        TAccMovType Type;
        double Credit, Debit;
        qint64 Mech;
    };
    const qint64 cash = Mech("Numerário")->Id();
    // Each row has one thing wrong and is otherwise like a movement that would be accepted, so the
    // refusal can be put down to that one thing. When adding a row, keep the rest valid.
    const TCase cases[] = {{"a document's movement", 0, TAccMovType::amtDocument, 10, 0, cash},
                           {"a negative amount", 0, TAccMovType::amtMoneyDeposit, -10, 0, cash},
                           {"a negative outflow", 0, TAccMovType::amtCashOutflow, 0, -10, cash},
                           {"an amount whose cents a till cannot hold", 0, TAccMovType::amtMoneyDeposit, 1e15, 0, cash},
                           {"a credit on an outflow", 0, TAccMovType::amtCashOutflow, 10, 0, cash},
                           {"no mechanism chosen", 0, TAccMovType::amtMoneyDeposit, 10, 0, -9999997},
                           {"a stored movement changed", 1, TAccMovType::amtMoneyDeposit, 10, 0, cash}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        // Counted before each attempt and compared after it: a refusal that still left a row
        // behind would pass on the answer alone.
        const qint64 count = Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong();
        TObjectArena arena;
        auto* m = arena.Make<TAccMov>();
        m->SetId(c.Id);
        m->SetMovement(TDateTime::Now());
        m->SetAccMovTypeId(int(c.Type));
        m->SetDescription(QStringLiteral("Recusado"));
        m->SetCredit(c.Credit);
        m->SetDebit(c.Debit);
        auto* a = arena.Make<TAccount>();
        // Till, user and mechanism are linked by objects holding nothing but an id; the arena of
        // this round frees them with the movement.
        a->SetId(till->Id());
        m->SetAccountId(a);
        auto* u = arena.Make<TUserX>();
        u->SetId(TSysConnection::GetInstance().UserXId());
        m->SetUserXId(u);
        auto* p = arena.Make<TPayMech>();
        p->SetId(c.Mech);
        m->SetPayMechId(p);
        TDBClientAccMov client;
        EXPECT_TRUE(DCTest::Refused(client.SaveUpdate(m).get()));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong(), count);
    }
}

TEST_F(CashDeskStandIn, AUserWithoutTheHistoryPermissionSeesOnlyItsOwn) {
    // The demo's last full day (the one before its own, whose morning has the opening only): the manager's and the salesman's movements.
    const TDateTime seedDay = TDateTime::EncodeDateTime(2026, 1, 4);
    // The user names of the summary for the demo day, sorted so that two answers can be compared.
    // Without a list the result is empty, which the size checks below turn into a failure.
    auto usersOf = [&](qint32 aForAll) {
        TDBClientAccMov client;
        const auto list = client.GetAccMovViewSummary(seedDay, seedDay, -9999999, -9999999, 0, -9999999, aForAll);
        QStringList names;
        if (list)
            for (const TAccMovView* e : *list)
                for (const TAccMovUserView* u : e->AccMovUserViewList()) names << u->UserXName();
        names.sort();
        return names;
    };
    // Asked by the user signed in at the start, who may see everyone. It is the reference for what
    // the second user must not get.
    const QStringList both = usersOf(1);
    ASSERT_EQ(both.size(), 2) << both.join(',').toStdString();
    // Each user is named by its person, not by its login, in the summary and in the detail.
    {
        TDBClientAccMov client;
        const auto list = client.GetAccMovViewSummary(seedDay, seedDay, -9999999, -9999999, 0, -9999999, 1);
        ASSERT_TRUE(list);
        int named = 0;
        for (const TAccMovView* e : *list)
            for (const TAccMovUserView* u : e->AccMovUserViewList()) {
                // The expected name is fetched from the tables through the user's entity, so the
                // test does not depend on the names in the demo data.
                const QString person = Scalar(QStringLiteral("SELECT e.\"Name\" FROM main.\"UserX\" u JOIN main.\"Entity\" e ON e.\"Id\" = u.\"EntityId\" "
                                                             "WHERE u.\"Id\" = ?"),
                                              {u->UserXId()})
                                           .toString();
                const QString login = Scalar(QStringLiteral("SELECT \"UserName\" FROM main.\"UserX\" WHERE \"Id\" = ?"), {u->UserXId()}).toString();
                ASSERT_FALSE(person.isEmpty()) << login.toStdString();
                EXPECT_EQ(u->UserXName(), person) << login.toStdString();
                EXPECT_NE(u->UserXName(), login);
                ++named;
            }
        // Expectations inside a loop pass when it finds nothing to visit; the count makes sure
        // both users were really checked.
        EXPECT_EQ(named, 2);
    }
    EXPECT_EQ(usersOf(0).size(), 1) << "without asking for all: the manager's own";

    // From here on the requests are those of the other user, so everything that needs the first
    // one has to be done before.
    SignInAs(QStringLiteral("comercial@demo.vantor"));
    // Asking for every user does not help without the permission.
    const QStringList own = usersOf(1);
    ASSERT_EQ(own.size(), 1);
    // The one name left must be one of the two seen before; a single entry under some other name
    // would satisfy the size check alone.
    EXPECT_TRUE(both.contains(own.first()));
    TViewModelCashMovements vm;
    // The same restriction seen through the view model: the till's extract is there, but with one
    // user in it.
    Load(vm, seedDay);
    ASSERT_NE(vm.AccMovViewList(), nullptr);
    ASSERT_EQ(vm.AccMovViewList()->Count(), 1);
    EXPECT_EQ(vm.AccMovViewList()->At(0)->AccMovUserViewList().Count(), 1);
    EXPECT_EQ(vm.AccMovViewList()->At(0)->AccMovUserViewList().At(0)->UserXName(), own.first());
}

TEST_F(CashDeskStandIn, APeriodOverTheLimitIsRefused) {
    TDBClientAccMov client;
    const TDateTime start = TDateTime::EncodeDateTime(2025, 1, 1);
    // 31 days apart is the longest period answered; one day more is the case that follows.
    EXPECT_NO_THROW(client.GetAccMovViewSummary(start, TDateTime::EncodeDateTime(2025, 2, 1), -9999999, -9999999, 0, -9999999, 1));
    // The refusal reaches the client as an exception carrying the message. ADD_FAILURE runs only
    // if the call returns, which would mean that the period was accepted.
    try {
        client.GetAccMovViewSummary(start, TDateTime::EncodeDateTime(2025, 2, 2), -9999999, -9999999, 0, -9999999, 1);
        ADD_FAILURE() << "a period of 32 days was answered";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("31 dias"))) << e.what();
    }
    // The panel refuses before asking.
    TFrameCashResume panel(nullptr, {}, {});
    panel.resize(1000, 700);
    panel.show();
    panel.deDate->setDate(QDate(2025, 1, 1));
    panel.deDate2->setDate(QDate(2025, 2, 2));
    panel.btnSearch->click();
    // Checked right after the click without waiting for tasks: the panel refuses by its own check.
    // The empty model and the missing list confirm that no data was loaded.
    ASSERT_TRUE(panel.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(panel.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("O período selecionado não pode exceder os 31 dias"));
    EXPECT_EQ(panel.ViewModel()->ListModel()->rowCount(), 0);
    EXPECT_EQ(panel.ViewModel()->AccMovViewList(), nullptr);
}

TEST_F(CashDeskStandIn, ThePeriodPanelShowsTheDemoDays) {
    TFrameCashResume panel(nullptr, {}, {});
    panel.resize(1000, 700);
    panel.show();
    panel.deDate->setDate(QDate(2026, 1, 2));
    panel.deDate2->setDate(QDate(2026, 1, 5));
    panel.btnSearch->click();
    // This panel loads on the search button, so the list and the title are looked at after its
    // tasks have ended.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(panel.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_TRUE(panel.lblHeaderTitle->text().startsWith(QStringLiteral("Resumo - ")));
    // Seven rows is what one user with a single type and a single mechanism takes, so more than
    // seven means that the period brought more than that.
    EXPECT_GT(panel.ViewModel()->ListModel()->rowCount(), 7);
    EXPECT_NE(panel.lblTotal->text(), QString());
}

// ---------------------------------------------------------------- the panel

TEST_F(CashDeskStandIn, AddingIsOnlyOnTodayAndTheFormAsksForItsFields) {
    TFrameCashMovements panel(nullptr, {}, {});
    panel.resize(1000, 700);
    panel.show();
    panel.RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(panel.btnAdd->isEnabled());
    // Changing the date loads that day by itself, without a search button. The wait lets it finish
    // before the add button is looked at.
    panel.deDate->setDate(QDate::currentDate().addDays(-1));
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(panel.btnAdd->isEnabled());
    panel.deDate->setDate(QDate::currentDate());
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(panel.btnAdd->isEnabled());

    panel.btnAdd->click();
    EXPECT_TRUE(panel.pppAddMovement->IsOpen());
    // Choosing an entry closes the menu and opens the form for that type; the title and FormType
    // must agree on which one it is.
    panel.lbiCashierClasp->click();
    EXPECT_FALSE(panel.pppAddMovement->IsOpen());
    EXPECT_TRUE(panel.gplAccMovCrudBck->isVisible());
    EXPECT_EQ(panel.lblTitle->text(), QStringLiteral("Fecho de Caixa"));
    EXPECT_EQ(panel.FormType(), TAccMovType::amtCashierClosing);
    // A closing comes with the first mechanism the till holds money in; without one the form asks for it.
    const QList<TCashHeld> held = panel.ViewModel()->Held();
    EXPECT_EQ(panel.ViewModel()->GetPayMechId(), held.isEmpty() ? qint64(-9999997) : held.first().PayMechId);
    // Clears the mechanism that a till holding money would have filled in. Otherwise "Meio" would
    // be missing from the message or not, depending on the demo data.
    panel.ViewModel()->CleanPayMech();
    const qint64 count = Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong();
    panel.btnConfirm->click();
    ASSERT_TRUE(panel.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(panel.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(),
              QStringLiteral("Campos de preenchimento obrigatório: \r\nDescrição\r\nMeio"));
    // Confirm stays usable after the message, so the user can fill in the fields and try again.
    EXPECT_TRUE(panel.btnConfirm->isEnabled());
    // Waits before counting, so that a save started in the background in spite of the message
    // would show up in the number of rows.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong(), count);
}

TEST_F(CashDeskStandIn, ConfirmClickedTwiceSavesOnce) {
    TFrameCashMovements panel(nullptr, {}, {});
    panel.resize(1000, 700);
    panel.show();
    panel.RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    panel.lbiMoneyDeposit->click();
    panel.nmbAccMovValue->setValue(12.5);
    panel.edAccMovDescription->setText(QStringLiteral("Duplo clique"));
    panel.ViewModel()->SetPayMech(Mech("Numerário"));
    const qint64 count = Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong();
    // The first click starts the save and disables the button. The second falls in the time before
    // the save has ended, when Qt ignores a click on a disabled button, so no second movement is
    // started.
    panel.btnConfirm->click();
    EXPECT_FALSE(panel.btnConfirm->isEnabled()) << "disabled at once";
    panel.btnConfirm->click();
    ASSERT_TRUE(WaitForTasks());
    // Exactly one more row: two would mean that the second click got through, none that the save
    // failed.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong(), count + 1);
    EXPECT_FALSE(panel.gplAccMovCrudBck->isVisible()) << "saved: the form closes";
    // Enabled again after the save, or the next movement could not be confirmed.
    EXPECT_TRUE(panel.btnConfirm->isEnabled());
    EXPECT_TRUE(panel.lblHeaderTitle->text().startsWith(QStringLiteral("Movimentos - ")));
}

TEST_F(CashDeskStandIn, ARefusalShowsTheServersMessageAndKeepsTheForm) {
    TFrameCashMovements panel(nullptr, {}, {});
    panel.resize(1000, 700);
    panel.show();
    panel.RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    panel.lbiCashOutflow->click();
    panel.nmbAccMovValue->setValue(5);
    // Three spaces are not an empty text, so the form's own check lets them pass and the movement
    // is sent. The message expected below is the server's, different from the form's list of
    // required fields.
    panel.edAccMovDescription->setText(QStringLiteral("   "));
    panel.ViewModel()->SetPayMech(Mech("Numerário"));
    panel.btnConfirm->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(panel.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(panel.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Indique a descrição do movimento."));
    // The form stays open after a refusal, so the user can correct the text without entering the
    // movement again.
    EXPECT_TRUE(panel.gplAccMovCrudBck->isVisible());
}

TEST_F(CashDeskStandIn, TheDetailOfADayWithoutMovementsSaysSoAndAnA4SummaryReachesThePreview) {
    // A print waits on the report server as long as its connection does: on
    // a machine short of memory the wait of a read alone was passed, and the
    // print's own answer (the PDF or its error) never seen.
    const int printWait = TRestReportConnection::DefaultReadTimeout + FrameworkTest::kWaitLimitMs;
    // Both of the panel's callbacks write into this list, so a print that arrives by either of
    // them is counted.
    QStringList previews;
    TFrameCashMovements panel(nullptr, [&](const QString& p) { previews << p; }, [&](const QString& p) { previews << p; });
    panel.resize(1000, 700);
    panel.show();
    // A day long before the demo data, hence one without movements.
    panel.deDate->setDate(QDate(2020, 6, 1));
    ASSERT_TRUE(WaitForTasks());
    panel.lbiCashierHistory->click();
    ASSERT_TRUE(WaitForTasks(printWait));
    ASSERT_TRUE(panel.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(panel.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(), QStringLiteral("Não existem movimentos"));
    // The message takes the place of a document: an empty report must not be handed to the
    // preview.
    EXPECT_TRUE(previews.isEmpty());

    // The message is closed first, so that an info popup seen after the next print belongs to that
    // print.
    panel.AutoHideDialog();
    ASSERT_TRUE(WaitUntil([&] { return !panel.IsPopupOpen(TfrFrame::TBasePopup::Info); }));
    panel.deDate->setDate(QDate(2026, 1, 5));
    ASSERT_TRUE(WaitForTasks());
    TPrinterFilter a4;
    a4.SetDocPrintModelType(TDocPrintModelType::dpmtA4);
    panel.PrintSummary(a4);
    ASSERT_TRUE(WaitForTasks(printWait));
    // One preview for one print. If there is none, the texts of the error and info popups are
    // added to the failure, since they hold the reason.
    ASSERT_EQ(previews.size(), 1) << "error: " << FrameworkTest::PopupText(panel, TfrFrame::TBasePopup::Error).toStdString()
                                  << "; info: " << FrameworkTest::PopupText(panel, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_TRUE(previews.first().endsWith(QStringLiteral("ResumoCaixa_05-01-2026.pdf"))) << previews.first().toStdString();
    QFile pdf(previews.first());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF begins with these characters, so an error page saved under the name would be noticed.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // A second print never overwrites the first.
    panel.PrintSummary(a4);
    ASSERT_TRUE(WaitForTasks(printWait));
    ASSERT_EQ(previews.size(), 2);
    // Same day and model give the same end of the name, so the two paths have to differ before it;
    // the first file must still be there for a preview that has it open.
    EXPECT_NE(previews[0], previews[1]);
    EXPECT_TRUE(QFile::exists(previews[0]));
}

TEST_F(CashDeskStandIn, ATickedReceiptPrintsTheSavedMovementThenTheDrawerAndARefusedPrinterSaysSo) {
    // Takes the place of the printers and collects the jobs sent to them. Declared before the
    // panel, so it is still there while the panel is destroyed.
    PrintTest::TPrinterScope paper;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // The receipt goes to the receipt printer and the drawer to the printer named by UsePrinter.
    // Giving that one a different name lets the test tell the two jobs apart.
    settings.SetActivePOSPrinter(true);
    settings.SetUseActivePrinter(true);
    settings.SetUsePrinter(QStringLiteral("Gaveta"));
    TFrameCashMovements panel(nullptr, {}, {});
    panel.resize(1000, 700);
    panel.show();
    panel.RefreshFrame();
    ASSERT_TRUE(WaitForTasks());
    // Enters a deposit of 7.5 from opening the form to the end of its tasks. The receipt box is
    // ticked on each call, so the second entry does not rely on what the first left behind.
    auto enter = [&](const QString& aText) {
        panel.lbiMoneyDeposit->click();
        panel.nmbAccMovValue->setValue(7.5);
        panel.edAccMovDescription->setText(aText);
        panel.ViewModel()->SetPayMech(Mech("Numerário"));
        panel.chkPrinter->setChecked(true);
        panel.btnConfirm->click();
        ASSERT_TRUE(WaitForTasks());
    };
    enter(QStringLiteral("Talao de teste"));
    {
        // The jobs are guarded by the roll's mutex, so it is held while they are read. The block
        // ends before the next movement is entered, which releases it for the next print.
        std::lock_guard lock(paper.Roll.Mutex);
        ASSERT_EQ(paper.Roll.Jobs.size(), 2);
        // The order matters as well as the number: first the receipt with the movement's text,
        // then the drawer.
        EXPECT_EQ(paper.Roll.Jobs[0].Printer, QStringLiteral("Default"));
        EXPECT_TRUE(paper.Roll.Jobs[0].Bytes.contains("Talao de teste"));
        EXPECT_EQ(paper.Roll.Jobs[1].Printer, QStringLiteral("Gaveta")) << "the drawer on UsePrinter, a job of its own";
        EXPECT_TRUE(paper.Roll.Jobs[1].Bytes.contains(QByteArray::fromHex("1b703040")));
    }
    EXPECT_FALSE(panel.IsPopupOpen(TfrFrame::TBasePopup::Info));

    // A printer that refuses the job: the movement is saved, the form goes,
    // and the failure is said (never a success).
    paper.Roll.Refusing = QStringLiteral("Default");
    // Counted after the first deposit and before the second, so the difference below belongs to
    // the movement whose print is refused.
    const qint64 count = Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong();
    enter(QStringLiteral("Impressora recusa"));
    // Saving comes before printing and does not depend on it: the row exists although the printer
    // refused.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong(), count + 1);
    // The form closes because the movement is stored; left open, it would invite the user to
    // confirm the same movement again.
    EXPECT_FALSE(panel.gplAccMovCrudBck->isVisible());
    ASSERT_TRUE(panel.IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(panel.Dialog(TfrFrame::TBasePopup::Info)->MessageInfo(),
              QStringLiteral("Ocorreu um erro ao imprimir!\nNão foi possível iniciar a impressão na impressora \"Default\": trabalho recusado"))
        << "the print service's reason under the general text";
}

}  // namespace

namespace {

// A till gives out only what it holds in the mechanism since its last
// closing: more is refused naming both amounts and writes nothing; exactly
// what it holds empties it; card money is no cash.
TEST_F(CashDeskStandIn, AWithdrawalTakesNoMoreThanTheTillHolds) {
    TViewModelCashMovements vm;
    Load(vm, TDateTime::Today());
    ASSERT_NE(vm.AccCash(), nullptr);
    const auto movements = [] { return Scalar(QStringLiteral("SELECT count(*) FROM \"AccMov\"")).toLongLong(); };
    // A closing of 0 restarts the count for cash whatever the demo data had left in the till, so
    // the amounts below start from the opening alone.
    ASSERT_TRUE(Save(vm, TAccMovType::amtCashierClosing, 0, "Numerário").Saved) << "a closing: the till counts from here";
    ASSERT_TRUE(Save(vm, TAccMovType::amtCashierOpening, 139.9, "Numerário").Saved);
    // Card money that must not count as cash. Together with the opening it makes 219.90, more than
    // one of the refused withdrawals.
    ASSERT_TRUE(Save(vm, TAccMovType::amtMoneyDeposit, 80, "Multibanco").Saved);
    struct TCase {
        double Amount;
        bool Saved;
        const char* Message;
    };
    // The rows depend on their order, as all work on the same till. 500 is too much; 139.91 is one
    // cent over the cash although less than cash and card together; 139.9 is accepted and empties
    // the till; after that even 0.01 is refused, with 0,00 named as what is held.
    const TCase cases[] = {{500, false, "A caixa tem 139,90 €: não é possível retirar 500,00 €."},
                           {139.91, false, "A caixa tem 139,90 €: não é possível retirar 139,91 €."},
                           {139.9, true, ""},
                           {0.01, false, "A caixa tem 0,00 €: não é possível retirar 0,01 €."}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Amount);
        // Taken anew for each row, because the accepted withdrawal adds a movement and would spoil
        // a count made once before the loop.
        const qint64 before = movements();
        const auto out = Save(vm, TAccMovType::amtCashOutflow, c.Amount, "Numerário");
        EXPECT_EQ(out.Saved, c.Saved) << out.Message.toStdString();
        if (!c.Saved) {
            // The message names what the till holds and what was asked for; the first amount
            // changes from 139,90 to 0,00 once the cash is gone.
            EXPECT_EQ(out.Message, QString::fromUtf8(c.Message));
            EXPECT_EQ(movements(), before);
        }
    }
    // The cash withdrawals left the card's holding alone, so its 80 can still be taken after the
    // cash has run out.
    EXPECT_TRUE(Save(vm, TAccMovType::amtCashOutflow, 80, "Multibanco").Saved) << "the card mechanism's own";
}

}  // namespace
