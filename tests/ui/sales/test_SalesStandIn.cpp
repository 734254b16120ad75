// Sales saved through the document engine against the local stand-in
// server: a sale and its payment get the next number of their type and
// series, are signed in a chain and read back whole; a disabled series is
// refused without using a number; fifty sales saved at once get fifty
// consecutive numbers; an issued document can be cancelled, not deleted.

#include "DataClientStandIn.h"
#include "Document.Invoice.h"
#include "Invoice.Client.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.AccMov.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.InvSeCu.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.Tax.h"
#include "DB.Client.TaxHold.h"
#include "DB.Schema.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"

#include <QDate>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

namespace {

using DCTest::FindIf;
using DCTest::Written;

// A type and a series of their own for each test, so that each numbering starts at 1.
class SalesStandIn : public DCTest::TStandInFixture {
protected:
    // Reads the tax, the payment means and a model series from the server, then stores a new
    // series and a new document type and registers the pair. The order matters: registration needs
    // both stored ids, and the desk is looked up by the company and club taken from the model
    // series.
    void SetUp() override {
        TStandInFixture::SetUp();
        // The counter is static because each test gets a new fixture object. It gives codes such
        // as T3 and FR3 to the third test of a run, so no two tests share a numbering.
        static int sSeries = 0;
        ++sSeries;

        // Vat23, Cash and Card point at entries of lists held in members. Keeping those lists in
        // locals would leave the pointers behind when SetUp returns.
        FTaxes = FTaxClient.GetAll(true);
        Vat23 = FindIf(FTaxes.get(), [](const TTax& t) { return t.TaxPercente() == 23; });
        ASSERT_NE(Vat23, nullptr);
        FMechs = FMechClient.GetAll();
        Cash = FindIf(FMechs.get(), [](const TPayMech& m) { return m.Description() == QStringLiteral("Numerário"); });
        Card = FindIf(FMechs.get(), [](const TPayMech& m) { return m.Description() == QStringLiteral("Multibanco"); });
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(Cash && Card);

        // A copy of the demo series of the first club, under a code of its own.
        const auto demo = FSeriesClient.GetAll(-1);
        const TDocSct* model = FindIf(demo.get(), [](const TDocSct& s) { return s.SectionCode() == QStringLiteral("C1"); });
        ASSERT_NE(model, nullptr);
        auto* series = FArena.Make<TDocSct>();
        series->SetDescription(QStringLiteral("Série de teste %1").arg(sSeries));
        series->SetSectionCode(QStringLiteral("T%1").arg(sSeries));
        series->SetRestartEveryYear(1);
        series->SetEnabled(1);
        // Club, company and warehouse are taken over from the model series, so the new one belongs
        // to an organisation the server already knows.
        series->SetClubId(model->ClubId());
        series->SetCompanyId(model->CompanyId());
        series->SetWHouseId(model->WHouseId());
        const auto savedSeries = FSeriesClient.SaveUpdate(series);
        ASSERT_TRUE(Written(savedSeries.get()));
        // The id is read from the server's answer, not from the object that was sent.
        SeriesId = savedSeries->Id();
        // The model belongs to a list that is local to SetUp, so later steps get plain id numbers
        // instead of pointers into it.
        CompanyId = qint32(model->CompanyId()->Id());
        ClubId = qint32(model->ClubId()->Id());

        auto* type = FArena.Make<TInvSeCu>();
        // The prefix must stay two characters long: Reference cuts it off with mid(2) to get back
        // the series number.
        type->SetTypeCode(QStringLiteral("FR%1").arg(sSeries));
        type->SetName(QStringLiteral("Fatura-recibo"));
        type->SetDescription(QStringLiteral("Fatura-recibo"));
        type->SetEnabled(1);
        type->SetFinancial(1);
        // Signing is what makes the registration further down necessary and what the checks on the
        // hash depend on.
        type->SetSignedHash(1);
        // A signed type is an accounting document of its SAF-T type.
        type->SetTypeSourceId(1);
        type->SetSalesTypeId(TNullable<qint32>(2));
        // Prices on this type include the tax, which fits the lines of NewSale, where the unit
        // price is given with tax.
        type->SetVATIncluded(1);
        type->SetCurrentAccountId(0);
        const auto savedType = FTypeClient.SaveUpdate(type);
        ASSERT_TRUE(Written(savedType.get()));
        TypeId = savedType->Id();
        TypeCode = type->TypeCode();
        // A signed type issues only in a numbering registered with the tax authority.
        RegisterNumbering(TypeId, SeriesId);

        const auto desks = FDeskClient.GetAll(CompanyId);
        // A desk without a club is skipped by the first half of the condition, before its club's
        // id is read.
        const TAccCash* desk = FindIf(desks.get(), [this](const TAccCash& a) { return a.ClubId() && a.ClubId()->Id() == ClubId; });
        ASSERT_NE(desk, nullptr);
        DeskId = qint32(desk->Id());
    }

    // A new sale on the test's series with one line of gross 12.30 (23 % included) per unit.
    TInvoice* NewSale(TDocumentInvoice& aEngine, TObjectArena& aArena, double aQuantity = 1) {
        // The sale and its line live in the caller's arena, so the returned pointer is valid as
        // long as that arena. The method only reads the fixture's members, which lets several
        // threads call it at once with an engine and an arena of their own.
        auto* sale = aArena.Make<TInvoice>();
        // The header is filled from the series and type as the server has them, so a disabled
        // series already fails at this step with an exception.
        aEngine.PrepareNewInvoice(*sale, SeriesId, TypeId, nullptr);
        auto* line = aArena.Make<TInvItem>();
        line->SetLineNumber(1);
        line->SetDescription(QStringLiteral("Garrafa de água"));
        line->SetQuantity(aQuantity);
        // 12.30 with 23 % included is 10.00 net and 2.30 tax. Two units make 24.60, 20.00 and
        // 4.60; ten units make 123.00 gross. The expected amounts in the tests follow from this
        // price.
        line->SetUnitPriceWithTax(12.3);
        // The tax group is the id of the tax record, not its percentage.
        line->SetTaxGroup(qint32(Vat23->Id()));
        line->SetProdTypId(int(TProdTyp::ptProducts));
        line->SetInvoiceId(sale);
        sale->InvItemList().Add(line);
        // The totals are worked out from the lines, so this has to come after the line was added.
        aEngine.InvoiceCalculation(*sale);
        return sale;
    }

    // Builds the expected document number. For type FR3, year 2026 and number 1 it gives "FR3
    // T32026/1": the section code T3 is followed by the year without a separator. The first call
    // fills three places in one go and leaves %4 for the number.
    QString Reference(int aNumber) const {
        return QStringLiteral("%1 T%2%3/%4")
            .arg(TypeCode, TypeCode.mid(2), QString::number(QDate::currentDate().year()))
            .arg(aNumber);
    }

    TDBClientTax FTaxClient;
    TDBClientPayMech FMechClient;
    TDBClientDocSct FSeriesClient;
    TDBClientInvSeCu FTypeClient;
    TDBClientAccCash FDeskClient;
    std::unique_ptr<TDBList<TTax>> FTaxes;
    std::unique_ptr<TDBList<TPayMech>> FMechs;
    // Holds the objects made in SetUp and those a test body makes for the server, for as long as
    // the fixture lives.
    TObjectArena FArena;
    TTax* Vat23 = nullptr;
    TPayMech* Cash = nullptr;
    TPayMech* Card = nullptr;
    qint32 SeriesId = 0, TypeId = 0, CompanyId = 0, ClubId = 0, DeskId = 0;
    QString TypeCode;
};

TEST_F(SalesStandIn, SalesAreNumberedInOrderAndKeptWhole) {
    // One engine issues both sales, so nothing left over from the first may disturb the second.
    TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
    TObjectArena arena;
    QList<qint64> ids;
    QStringList hashes;
    for (int n = 1; n <= 2; ++n) {
        TInvoice* sale = NewSale(engine, arena, 2);
        ASSERT_EQ(sale->GrossTotal(), 24.6);
        // 20 in cash and the rest by card, which gets the change.
        TDBList<TAccMov> payment;
        engine.AddAccCashMov(payment, qint32(Cash->Id()), DeskId, sale->GrossTotal(), 1)->SetReceived(20);
        engine.CalcAccCashMov(payment, nullptr, sale->GrossTotal(), 0, 1);
        // The card movement is also created with the full total. After the recalculation below,
        // its received amount is what the cash left open: 24.60 less 20 is 4.60.
        TAccMov* card = engine.AddAccCashMov(payment, qint32(Card->Id()), DeskId, sale->GrossTotal(), 1);
        ASSERT_NE(card, nullptr);
        engine.CalcAccCashMov(payment, nullptr, sale->GrossTotal(), 0, 1);
        EXPECT_EQ(card->Received(), 4.6);
        // The flag starts at the opposite of the expected result, here and in the refusal tests,
        // so a save that never sets it cannot pass.
        bool confirm = true, success = false;
        QString message;
        const auto answer = engine.SaveInvoiceAndPayment(CompanyId, *sale, &payment, true, confirm, success, message, 0);
        ASSERT_TRUE(success) << message.toStdString();
        ASSERT_NE(answer, nullptr);
        EXPECT_GT(answer->Id(), 0);
        // After a successful save the message carries the number of the new document; after a
        // refusal it carries the reason.
        EXPECT_EQ(message, Reference(n));
        ids << answer->Id();
    }

    // The documents are read back from the server, so the checks cover what was stored and not the
    // objects still in memory.
    TDBClientInvoice invoices;
    for (int n = 1; n <= 2; ++n) {
        const TInvoice* got = invoices.Get(qint32(ids[n - 1]));
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->DocumentNr(), n);
        EXPECT_EQ(got->DocumentYear(), QDate::currentDate().year());
        EXPECT_EQ(got->DocumentNo(), Reference(n));
        EXPECT_EQ(got->StatusId(), 0);
        EXPECT_EQ(got->GrossTotal(), 24.6);
        // 24.60 divided by 1.23 is 20, and the tax is the remaining 4.60.
        EXPECT_EQ(got->NetTotal(), 20);
        EXPECT_EQ(got->TaxAmount(), 4.6);
        ASSERT_EQ(got->InvItemList().Count(), 1);
        EXPECT_EQ(got->InvItemList().At(0)->Description(), TNullable<QString>(QStringLiteral("Garrafa de água")));
        EXPECT_DOUBLE_EQ(got->InvItemList().At(0)->AmountTotal(), 24.6);
        // One line at one rate must give exactly one tax row, with the net amount as its base.
        ASSERT_EQ(got->DocTaxList().Count(), 1);
        EXPECT_EQ(got->DocTaxList().At(0)->TaxIncidence(), 20);
        ASSERT_NE(got->DocAddsId(), nullptr);
        EXPECT_EQ(got->DocAddsId()->ClubName(), TNullable<QString>(QStringLiteral("Clube Centro")));
        ASSERT_NE(got->InvHashId(), nullptr);
        // The value of the signature is not fixed by the test. It only must not be "0", its
        // printed excerpt must have four characters, and it must differ between the two documents.
        EXPECT_EQ(got->InvHashId()->HashControl(), QStringLiteral("1"));
        EXPECT_NE(got->InvHashId()->Hash(), QStringLiteral("0"));
        EXPECT_EQ(got->InvHashId()->HashPrint().ValueOrDefault().size(), 4);
        hashes << got->InvHashId()->Hash();
        // What the client could not read of the company, the server filled in.
        EXPECT_NE(got->CurrencId(), nullptr);
        EXPECT_NE(got->CountryIdE(), nullptr);
    }
    EXPECT_NE(hashes[0], hashes[1]);

    // The payment's movements, booked on the cash desk: 20 in cash, 4.60 by card.
    TDBClientAccMov movements;
    // This returns the movements of all documents, including those from other tests, so the loop
    // picks its own by the reference in the description.
    const auto all = movements.GetAll();
    ASSERT_NE(all, nullptr);
    QList<double> booked;
    for (const TAccMov* m : *all)
        if (m->Description() == Reference(1)) {
            booked << m->Credit();
            EXPECT_EQ(m->AccMovTypeId(), int(TAccMovType::amtDocument));
            // A movement without an account is compared as 0, so it shows up as a failed check
            // instead of a crash.
            EXPECT_EQ(m->AccountId() ? m->AccountId()->Id() : 0, DeskId);
        }
    // The order in which the server returns the movements is not relied on. After sorting, the
    // whole list is compared, so a missing or an extra movement fails too.
    std::sort(booked.begin(), booked.end());
    EXPECT_EQ(booked, (QList<double>{4.6, 20}));
}

TEST_F(SalesStandIn, DisabledSeriesIsRefusedWithoutUsingANumber) {
    TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
    TObjectArena arena;
    // The sale gets its header while the series is still enabled. The refusal that follows
    // therefore comes from the save, which has to look at the series again.
    TInvoice* sale = NewSale(engine, arena);

    // The series is switched off between the header and the save.
    TDocSct* series = FSeriesClient.Get(SeriesId);
    ASSERT_NE(series, nullptr);
    series->SetEnabled(0);
    ASSERT_TRUE(Written(FSeriesClient.SaveUpdate(series).get()));
    bool afterSave = false;
    engine.SetOnAfterSaveInvoice([&](TInvoice&, bool&, TDocumentInvoice*) { afterSave = true; });
    // Starts as true, so the save itself has to report the refusal.
    bool confirm = true, success = true;
    QString message;
    engine.SaveInvoice(CompanyId, *sale, true, confirm, success, message, 0);
    EXPECT_FALSE(success);
    EXPECT_EQ(message, QStringLiteral("Sector não disponível ou inativo"));
    EXPECT_TRUE(afterSave) << "a refused save must still raise the after-save event";

    // A new document on it is refused by its header.
    try {
        TDocumentInvoice fresh(std::make_shared<TInvoiceClient>());
        // A new header is refused with an exception, whereas the save above reports the same text
        // through its message. Callers have to handle both ways.
        NewSale(fresh, arena);
        FAIL() << "a disabled series took a new document";
    } catch (const EDocumentError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sector não disponível ou inativo"));
    }

    // Back on (from the series as stored now): the refused save used no number.
    series = FSeriesClient.Get(SeriesId);
    ASSERT_NE(series, nullptr);
    series->SetEnabled(1);
    ASSERT_TRUE(Written(FSeriesClient.SaveUpdate(series).get()));
    // The same sale is sent again through the same engine, so a refused save must leave the object
    // fit for another attempt. Getting number 1 proves that the first attempt consumed none.
    engine.SaveInvoice(CompanyId, *sale, true, confirm, success, message, 0);
    EXPECT_TRUE(success) << message.toStdString();
    EXPECT_EQ(message, Reference(1));
}

// Each case spoils a correctly prepared sale just before the save. The proof that nothing was left
// behind comes at the end, when a clean sale still gets number 1 after four refusals.
TEST_F(SalesStandIn, RefusedSavesLeaveNoTrace) {
    TDBClientInvSeCu types;
    struct TCase {
        const char* Name;
        // Receives the sale, its payment list and an arena for further objects, so a case can
        // spoil any of them.
        std::function<void(TInvoice&, TDBList<TAccMov>&, TObjectArena&)> Spoil;
        // Left empty by the cases that only touch objects in memory. A case that changes the
        // stored type must put it back for the sale saved at the end.
        std::function<void()> Undo;
        QString Message;
    };
    const TCase cases[] = {
        {"NoLines", [](TInvoice& s, TDBList<TAccMov>&, TObjectArena&) { s.InvItemList().Clear(); }, nullptr,
         QStringLiteral("O documento não tem linhas.")},
        {"AlreadyIssued", [](TInvoice& s, TDBList<TAccMov>&, TObjectArena&) { s.SetId(5); }, nullptr,
         QStringLiteral("O documento %1 já foi emitido e não pode ser alterado.").arg(TypeCode + QStringLiteral(" T") + TypeCode.mid(2) + QStringLiteral("..."))},
        {"MovementWithoutAccount",
         [](TInvoice&, TDBList<TAccMov>& m, TObjectArena& a) {
             // The movement has an amount but neither an account nor a means of payment, which is
             // the combination the save must refuse.
             auto* loose = a.Make<TAccMov>();
             loose->SetCredit(1);
             m.Add(loose);
         },
         nullptr, QStringLiteral("Movimento de pagamento sem conta ou meio de pagamento.")},
        {"TypeDisabled",
         [&](TInvoice&, TDBList<TAccMov>&, TObjectArena&) {
             // The type is switched off on the server after the sale was prepared, so the check
             // must be made again when saving.
             TInvSeCu* t = types.Get(TypeId);
             t->SetEnabled(0);
             // A failed ASSERT returns only from this lambda, not from the test; the loop then
             // goes on with its own checks.
             ASSERT_TRUE(Written(types.SaveUpdate(t).get()));
         },
         [&] {
             TInvSeCu* t = types.Get(TypeId);
             t->SetEnabled(1);
             ASSERT_TRUE(Written(types.SaveUpdate(t).get()));
         },
         QStringLiteral("Tipo de documento %1 não disponível ou inativo").arg(TypeCode)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new engine and a new arena for each case keep one spoiled sale from influencing the
        // next.
        TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
        TObjectArena arena;
        TInvoice* sale = NewSale(engine, arena);
        TDBList<TAccMov> payment;
        c.Spoil(*sale, payment, arena);
        bool confirm = true, success = true;
        QString message;
        engine.SaveInvoiceAndPayment(CompanyId, *sale, &payment, true, confirm, success, message, 0);
        EXPECT_FALSE(success);
        EXPECT_EQ(message.toStdString(), c.Message.toStdString());
        // An empty std::function tests as false. Calling it without this check would throw
        // std::bad_function_call.
        if (c.Undo) c.Undo();
    }
    TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
    TObjectArena arena;
    TInvoice* sale = NewSale(engine, arena);
    bool confirm = true, success = false;
    QString message;
    engine.SaveInvoice(CompanyId, *sale, true, confirm, success, message, 0);
    EXPECT_EQ(message, Reference(1)) << "a refused save used a number";
}

// Numbers must be handed out one by one even when the saves arrive together. The threads only
// share the fixture's read-only values, the latch and the two result vectors.
TEST_F(SalesStandIn, FiftySalesAtOnceGetFiftyConsecutiveNumbers) {
    constexpr int kSales = 50;
    // Both vectors have their full size before the threads start, and each thread writes only to
    // its own index. That is why no lock is needed; growing them from the threads would break it.
    std::vector<int> numbers(kSales, 0);
    std::vector<QString> errors(kSales);
    // The latch opens when as many threads as its count have arrived, so the count and the number
    // of threads must stay equal.
    std::latch start(kSales);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSales; ++i)
        threads.emplace_back([&, i] {
            // An exception that leaves a thread function ends the whole program, so it is caught
            // here and kept as text for the main thread.
            try {
                TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
                TObjectArena arena;
                TInvoice* sale = NewSale(engine, arena);
                // The sales are prepared by now. Waiting here lines up the saves themselves, where
                // the numbers are given out.
                start.arrive_and_wait();
                bool confirm = true, success = false;
                QString message;
                const auto answer = engine.SaveInvoice(CompanyId, *sale, true, confirm, success, message, 0);
                if (!success) {
                    errors[std::size_t(i)] = message;
                    return;
                }
                TDBClientInvoice invoices;
                const TInvoice* got = invoices.Get(answer->Id());
                // A document that cannot be read back is marked with -1, which sorts to the front
                // and breaks the expected sequence.
                numbers[std::size_t(i)] = got ? got->DocumentNr() : -1;
            } catch (const std::exception& e) {
                errors[std::size_t(i)] = QString::fromUtf8(e.what());
            }
        });
    // The results may only be read once every thread has finished.
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kSales; ++i) EXPECT_TRUE(errors[std::size_t(i)].isEmpty()) << errors[std::size_t(i)].toStdString();
    // The threads finish in no fixed order, so the numbers are sorted and compared with 1 to 50. A
    // duplicate or a gap shows: with 7 given out twice, the place of 8 would hold 7.
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < kSales; ++i) EXPECT_EQ(numbers[std::size_t(i)], i + 1);
}

TEST_F(SalesStandIn, GoodsMovementAndWithholdingAreKept) {
    TDBClientInvSeCu types;
    TInvSeCu* type = types.Get(TypeId);
    ASSERT_NE(type, nullptr);
    // The change has to be stored before NewSale is called, because the header is built from the
    // type on the server. The sale is then expected to carry a goods movement.
    type->SetMovStockId(-1);
    ASSERT_TRUE(Written(types.SaveUpdate(type).get()));
    auto* hold = FArena.Make<TTaxHold>();
    hold->SetDescription(QStringLiteral("IRS - trabalho independente"));
    hold->SetStandard(QStringLiteral("Art. 101.º CIRS"));
    hold->SetTaxPercente(25);
    TDBClientTaxHold holds;
    const auto savedHold = holds.SaveUpdate(hold);
    ASSERT_TRUE(Written(savedHold.get()));

    TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
    TObjectArena arena;
    TInvoice* sale = NewSale(engine, arena, 10);
    ASSERT_NE(sale->InvMoveId(), nullptr);
    // Both links are checked before the city is read through them. The city is kept as a value of
    // its own, to be compared with the stored movement after the save.
    ASSERT_TRUE(sale->ClubId() && sale->ClubId()->AddressId());
    const TNullable<QString> clubCity = sale->ClubId()->AddressId()->City();
    // Ten units are 123 gross and 100 net, so 25 % of the net amount is 25. The rate comes from
    // the stored reason and the amount from the argument.
    engine.AddTaxHoldToInvoice(*sale, savedHold->Id(), 25);
    // The customer hands over the total less the withholding; the desk books the total.
    TDBList<TAccMov> payment;
    const double due = sale->GrossTotal() - 25;
    engine.AddAccCashMov(payment, qint32(Cash->Id()), DeskId, due, 1);
    // The full total and the withholding are passed separately. The result is 98 received, which
    // is 123 less 25, while 123 is booked as credit.
    engine.CalcAccCashMov(payment, nullptr, sale->GrossTotal(), 25, 1);
    EXPECT_EQ(payment.At(0)->Received(), 98);
    EXPECT_EQ(payment.At(0)->Credit(), 123);
    bool confirm = true, success = false;
    QString message;
    const auto saved = engine.SaveInvoiceAndPayment(CompanyId, *sale, &payment, true, confirm, success, message, 0);
    ASSERT_TRUE(success) << message.toStdString();

    TDBClientInvoice invoices;
    const TInvoice* got = invoices.Get(saved->Id());
    ASSERT_NE(got, nullptr);
    ASSERT_NE(got->InvMoveId(), nullptr);
    ASSERT_NE(got->InvMoveId()->AddressIdSF(), nullptr);
    // The movement holds the club's city under a different address id: the address was copied, not
    // shared, so later changes to the club's address do not reach the issued document.
    EXPECT_EQ(got->InvMoveId()->AddressIdSF()->City(), clubCity);
    EXPECT_NE(got->InvMoveId()->AddressIdSF()->Id(), sale->ClubId()->AddressId()->Id()) << "the club's own address went with the movement";
    ASSERT_EQ(got->DocHoldList().Count(), 1);
    EXPECT_EQ(got->DocHoldList().At(0)->TaxAmount(), 25);
    // The rate was not passed to the engine with the amount; it was looked up from the stored
    // reason by its id.
    EXPECT_EQ(got->DocHoldList().At(0)->Taxpercent(), 25);
    EXPECT_EQ(got->GrossTotal(), 123) << "the withholding is not taken off the document";
}

TEST_F(SalesStandIn, IssuedDocumentIsCancelledNotDeleted) {
    TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
    TObjectArena arena;
    TInvoice* sale = NewSale(engine, arena);
    bool confirm = true, success = false;
    QString message;
    const auto saved = engine.SaveInvoice(CompanyId, *sale, true, confirm, success, message, 0);
    ASSERT_TRUE(success) << message.toStdString();
    const qint32 id = saved->Id();

    TDBClientInvoice invoices;
    TInvoice* issued = invoices.Get(id);
    ASSERT_NE(issued, nullptr);
    // The refusal comes back as an unsuccessful answer, not as an exception, and its text points
    // to cancelling instead.
    const auto deleted = engine.DeleteInvoice(*issued);
    ASSERT_NE(deleted, nullptr);
    EXPECT_FALSE(deleted->Success());
    EXPECT_TRUE(deleted->MessageX().contains(QStringLiteral("pode ser anulado"))) << deleted->MessageX().toStdString();

    // A reason made of blanks counts as none. The attempt leaves the document as it was, since the
    // next call with a real reason succeeds.
    const auto noReason = engine.CancelInvoice(CompanyId, id, QStringLiteral("  "));
    EXPECT_FALSE(noReason->Success());
    EXPECT_EQ(noReason->MessageX(), QStringLiteral("Indique o motivo da anulação."));
    const auto cancelled = engine.CancelInvoice(CompanyId, id, QStringLiteral("Preço errado"));
    EXPECT_TRUE(cancelled->Success()) << cancelled->MessageX().toStdString();
    // Cancelling works once. The second attempt, with the same reason, is refused and names the
    // document by its number.
    const auto again = engine.CancelInvoice(CompanyId, id, QStringLiteral("Preço errado"));
    EXPECT_FALSE(again->Success());
    EXPECT_EQ(again->MessageX(), QStringLiteral("O documento %1 já está anulado.").arg(Reference(1)));

    // A second client reads the document again, because the first one fetched it before the
    // cancellation.
    TDBClientInvoice other;
    const TInvoice* got = other.Get(id);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->StatusId(), int(TDocumentStatus::dsCanceled));
    EXPECT_EQ(got->DocAddsId()->StatusReason(), TNullable<QString>(QStringLiteral("Preço errado")));
    // The user who cancelled is recorded on the document. A missing user is compared as 0, so it
    // fails the check instead of crashing.
    EXPECT_EQ(got->UserXIdStatus() ? got->UserXIdStatus()->Id() : 0, TSysConnection::GetInstance().UserXId());
}

}  // namespace
