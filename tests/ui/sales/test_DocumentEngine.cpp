// The document engine over an in-memory data access: the header of a new
// document by type and series (multiplier flag, price mode, goods movement,
// club, snapshot), the refusals of a header, the save path with its events
// and abort texts, the withholding and the payment reached through the
// engine.

#include "Document.Invoice.h"
#include "Invoice.Calculation.h"
#include "SalesMemoryInvoice.h"
#include "SalesTestData.h"
#include "Sys.Response.Test.h"

#include "DB.Schema.Views.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using SalesTest::kNow;
using SalesTest::TMemoryInvoice;

// Tests the engine through a memory data access that both hands out the catalogue rows and records
// the calls it receives. A test registers types, taxes or accounts in Data, has NewDocument
// prepare a header, then works on that document through Engine and compares the fields, the
// recorded calls and the events. Registration has to come first, because preparing a header looks
// up its type and series. The two parameterised fixtures below derive from this one and run the
// same steps over a table of cases.
class DocumentEngine : public ::testing::Test {
protected:
    DocumentEngine() : Data(std::make_shared<TMemoryInvoice>()), Engine(Data) {}

    // A new document of the type, in the demo series.
    TInvoice* NewDocument(qint32 aType, TClub* aClub = nullptr) {
        // Series 30 is fixed here, so only the type varies. A type that was not registered makes
        // PrepareNewInvoice throw EDocumentError, as HeaderRefusals shows with type 99.
        TInvoice* inv = Data->Arena.Make<TInvoice>();
        Engine.PrepareNewInvoice(*inv, 30, aType, aClub);
        return inv;
    }

    // Has to stay declared before Engine: members are initialised in the order of declaration, and
    // Engine is built from this pointer. Sharing it lets a test change the data after the engine
    // exists.
    std::shared_ptr<TMemoryInvoice> Data;
    TDocumentInvoice Engine;
};

// Make is a function and not a finished type because the table is built at namespace scope, before
// a fixture exists; the test runs it on its own Data.
struct TTypeCase {
    const char* Name;
    std::function<TDocSett*(TMemoryInvoice&)> Make;
    qint32 MultiplierFlag, DocEntityTypeId, VATIncluded;
    bool GoodsMovement;
};

// GoogleTest finds this overload by the argument's namespace, so it must stay beside the type.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const TTypeCase& c, std::ostream* os) { *os << c.Name; }

class DocumentHeaderByType : public DocumentEngine, public ::testing::WithParamInterface<TTypeCase> {};

template <typename T>
std::function<TDocSett*(TMemoryInvoice&)> TypeOf(qint32 aCurrentAccount, qint32 aVATIncluded = 0, qint32 aMovStock = 0,
                                                 qint32 aTypeSource = 0) {
    // Captures by value: the closure runs long after TypeOf has returned, when its parameters are
    // gone.
    return [=](TMemoryInvoice& d) -> TDocSett* {
        T* t = d.Type<T>(40, QStringLiteral("FT"), aCurrentAccount);
        // For a T not derived from TInvSett this branch is not compiled, so T need not have these
        // setters. Values passed for them are then silently ignored.
        if constexpr (std::is_base_of_v<TInvSett, T>) {
            t->SetVATIncluded(aVATIncluded);
            t->SetMovStockId(aMovStock);
            t->SetTypeSourceId(aTypeSource);
        }
        return t;
    };
}

TEST_P(DocumentHeaderByType, FlagsOfTheType) {
    const TTypeCase& c = GetParam();
    // Registers the type under id 40, the id NewDocument asks for on the next line.
    c.Make(*Data);
    const TInvoice* inv = NewDocument(40);
    EXPECT_EQ(inv->MultiplierFlag(), c.MultiplierFlag);
    EXPECT_EQ(inv->DocEntityTypeId(), c.DocEntityTypeId);
    EXPECT_EQ(inv->VATIncluded(), c.VATIncluded);
    EXPECT_EQ(inv->InvMoveId() != nullptr, c.GoodsMovement);
}

// The arguments of TypeOf are current account, VAT included, stock movement and type source.
// Customer types keep the sign of the current account and 0 counts as 1; supplier types turn it
// round, so 1 gives -1 and -1 gives 1. The plain type gets 1 even from -1. A goods movement
// appears for a stock value of -1 or 1, and also with stock 0 when the type source is
// tsMovementsOfGoods.
const TTypeCase kTypeCases[] = {
    {"CustomerInvoice", TypeOf<TInvSeCu>(1, 1), 1, 0, 1, false},
    {"CustomerCreditNote", TypeOf<TInvSeCu>(-1), -1, 0, 0, false},
    {"CustomerNoCurrentAccount", TypeOf<TInvSeCu>(0, 1), 1, 0, 1, false},
    {"CustomerMovesStock", TypeOf<TInvSeCu>(1, 0, -1), 1, 0, 0, true},
    {"CustomerTransportDocument", TypeOf<TInvSeCu>(1, 0, 0, int(TTypeSource::tsMovementsOfGoods)), 1, 0, 0, true},
    {"SupplierInvoiceCreditsOnOne", TypeOf<TInvSeSu>(1, 1, 1), -1, 1, 1, true},
    {"SupplierInvoiceMinusOne", TypeOf<TInvSeSu>(-1), 1, 1, 0, false},
    {"CustomerReceipt", TypeOf<TPaySeCu>(-1), -1, 0, 0, false},
    {"SupplierPayment", TypeOf<TPaySeSu>(1), -1, 1, 0, false},
    {"PlainType", TypeOf<TDocSett>(-1), 1, 0, 0, false},
};

// The name becomes part of the test's name, so each Name in the table must be unique and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Types, DocumentHeaderByType, ::testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DocumentEngine, HeaderOfANewSale) {
    Data->Type<TInvSeCu>(41, QStringLiteral("FR"), 0);
    const TInvoice* inv = NewDocument(41);
    EXPECT_EQ(inv->Id(), 0);
    // Type, series, club and currency are compared as pointers: the header refers to the catalogue
    // rows themselves, unlike the addresses further down, which are copied.
    EXPECT_EQ(inv->DocSettId(), Data->Types[41]);
    EXPECT_EQ(inv->DocSctId(), Data->Series);
    // Braces and upper-case digits are part of the format: 36 characters plus two braces give the
    // length of 38 that HeaderRefusals checks.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")).match(inv->Guid()).hasMatch())
        << inv->Guid().toStdString();
    // Until a number is given, the text ends in three dots where the number would stand.
    EXPECT_EQ(inv->DocumentNo(), QStringLiteral("FR A..."));
    EXPECT_EQ(inv->DocumentDate(), kNow);
    EXPECT_EQ(inv->DocumentYear(), 20) << "until numbered, the year carries the series' club";
    for (TDateTime d : {inv->PayLimit(), inv->PaymentLimit(), inv->StatusDateTime(), inv->SystemEntry()}) EXPECT_EQ(d, kNow);
    EXPECT_EQ(inv->ClubId(), Data->SeriesClub);
    EXPECT_EQ(inv->CompanyId(), Data->Company);
    EXPECT_EQ(inv->CurrencId(), Data->Currency);
    EXPECT_EQ(inv->CountryIdE(), Data->Country);
    EXPECT_EQ(inv->CompanyTaxRegistrationNr(), QStringLiteral("509999990"));
    EXPECT_EQ(inv->DocumentNr(), 0);
    EXPECT_EQ(inv->StatusId(), 0);
    EXPECT_EQ(inv->Issued(), 0);
    ASSERT_NE(inv->UserXIdSource(), nullptr);
    // Both fields must hold the same user object, not two equal ones.
    EXPECT_EQ(inv->UserXIdSource(), inv->UserXIdStatus());
    EXPECT_EQ(inv->UserXIdSource()->Id(), 77);

    const TDocAdds* adds = inv->DocAddsId();
    ASSERT_NE(adds, nullptr);
    EXPECT_EQ(adds->Id(), 0);
    EXPECT_EQ(adds->CompanyName(), QStringLiteral("Vantor Demo, Lda"));
    EXPECT_EQ(adds->CompanyBusinessName(), TNullable<QString>(QStringLiteral("Clubes Vantor")));
    // Texts the company lacks are present and empty, not missing.
    EXPECT_EQ(adds->CompanyWebPage(), TNullable<QString>(QString()));
    EXPECT_EQ(adds->CompanyPrintingNotes2(), TNullable<QString>(QString()));
    EXPECT_EQ(adds->CompanyCapital(), TNullable<double>(5000));
    EXPECT_EQ(adds->ClubName(), TNullable<QString>(QStringLiteral("Clube Centro")));
    EXPECT_EQ(adds->ClubEmail(), TNullable<QString>(QStringLiteral("clubecentro@demo.pt")));
    EXPECT_EQ(adds->ClubPhone(), TNullable<QString>(QString()));
    EXPECT_EQ(adds->DocFooter(), TNullable<QString>(QStringLiteral("Obrigado, Clube Centro")));
    // Addresses are copies of their own, never the club's or the company's rows.
    ASSERT_NE(adds->AddressIdC(), nullptr);
    EXPECT_NE(adds->AddressIdC(), Data->SeriesClub->AddressId());
    EXPECT_EQ(adds->AddressIdC()->Id(), 0);
    EXPECT_EQ(adds->AddressIdC()->AddressDetail(), TNullable<QString>(QStringLiteral("Rua do Clube Centro")));
    EXPECT_EQ(adds->AddressIdC()->PostalCode(), TNullable<QString>(QString()));
    ASSERT_NE(adds->AddressIdCp(), nullptr);
    EXPECT_NE(adds->AddressIdCp(), Data->CompanyAddress);
    EXPECT_EQ(adds->AddressIdCp()->Id(), 0);
    EXPECT_EQ(adds->AddressIdCp()->City(), TNullable<QString>(QStringLiteral("Lisboa")));

    ASSERT_NE(inv->InvHashId(), nullptr);
    EXPECT_EQ(inv->InvHashId()->Id(), 0);
    EXPECT_EQ(inv->InvHashId()->HashControl(), QStringLiteral("0"));
    EXPECT_EQ(inv->InvHashId()->Hash(), QStringLiteral("0"));
    EXPECT_TRUE(inv->InvHashId()->HashPrint().IsNull());
    EXPECT_EQ(inv->GrossTotal(), 0);
}

TEST_F(DocumentEngine, ClubOfTheSeriesOrOfTheUser) {
    Data->Type<TInvSeCu>(41, QStringLiteral("FR"), 0);
    struct TCase {
        qint32 Associate;
        bool GiveClub;
        // Names a club field of the data access without reading it; the loop resolves it against
        // Data for each case.
        TClub* TMemoryInvoice::*Expected;
    };
    // The given club wins only when the series has the flag at 1 and a club is really passed. With
    // flag 1 and no club, or flag 0 and a club, the series' club is used.
    for (const TCase& c : {TCase{1, true, &TMemoryInvoice::OtherClub}, TCase{1, false, &TMemoryInvoice::SeriesClub},
                           TCase{0, true, &TMemoryInvoice::SeriesClub}}) {
        Data->Series->SetAssociateCustomerClub(c.Associate);
        const TInvoice* inv = NewDocument(41, c.GiveClub ? Data->OtherClub : nullptr);
        TClub* expected = (*Data).*c.Expected;
        EXPECT_EQ(inv->ClubId(), expected) << "associate " << c.Associate << ", club given " << c.GiveClub;
        EXPECT_EQ(inv->DocAddsId()->ClubName(), TNullable<QString>(expected->Name()));
        // OtherClub has no address, and then the snapshot's club address stays null. The company
        // is treated differently: without an address it gets an empty one.
        EXPECT_EQ(inv->DocAddsId()->AddressIdC() != nullptr, expected->AddressId() != nullptr);
        EXPECT_EQ(inv->DocumentYear(), 20) << "the year field always carries the series' club";
    }
}

TEST_F(DocumentEngine, GoodsMovementLeavesFromTheClubOrTheCompany) {
    TInvSeCu* type = Data->Type<TInvSeCu>(42, QStringLiteral("GT"), 0);
    // The stock value is what gives the header a movement; with 0 and no type source InvMoveId
    // would be null and the checks below could not run.
    type->SetMovStockId(-1);
    const TInvoice* fromClub = NewDocument(42);
    const TInvMove* move = fromClub->InvMoveId();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->Id(), 0);
    EXPECT_EQ(move->MovementStar(), TNullable<TDateTime>(kNow));
    EXPECT_EQ(move->MovementEnd(), TNullable<TDateTime>(kNow));
    ASSERT_NE(move->AddressIdSF(), nullptr);
    EXPECT_NE(move->AddressIdSF(), Data->SeriesClub->AddressId()) << "the club's own address would go with the movement";
    EXPECT_EQ(move->AddressIdSF()->AddressDetail(), TNullable<QString>(QStringLiteral("Rua do Clube Centro")));

    Data->Series->SetClubId(Data->OtherClub);  // a club without an address
    const TInvoice* fromCompany = NewDocument(42);
    // Here the movement and the snapshot share one address object: the fallback is the document's
    // copy of the company address, not a further copy. Changing one changes the other.
    EXPECT_EQ(fromCompany->InvMoveId()->AddressIdSF(), fromCompany->DocAddsId()->AddressIdCp());
}

TEST_F(DocumentEngine, CompanyWithoutAddressGetsAnEmptySnapshot) {
    Data->Type<TInvSeCu>(41, QStringLiteral("FR"), 0);
    // Must come before NewDocument, because the snapshot is taken while the header is prepared.
    Data->Addresses.clear();
    const TAddress* a = NewDocument(41)->DocAddsId()->AddressIdCp();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->AddressDetail(), TNullable<QString>(QString()));
    EXPECT_EQ(a->City(), TNullable<QString>(QString()));
    EXPECT_EQ(a->PostalCode(), TNullable<QString>(QString()));
}

TEST_F(DocumentEngine, HeaderRefusals) {
    Data->Type<TInvSeCu>(41, QStringLiteral("FR"), 0);
    struct TCase {
        qint32 Series, Type;
        bool SeriesOff;
        const char* Text;
    };
    const TCase cases[] = {
        {30, 99, false, "Sector ou Documento não definidos."},
        {99, 41, false, "Sector ou Documento não definidos."},
        {30, 41, true, "Sector não disponível ou inativo"},
    };
    for (const TCase& c : cases) {
        // Set again on each pass, since the cases share one series and a disabled state would
        // carry over to the next.
        Data->Series->SetEnabled(c.SeriesOff ? 0 : 1);
        auto* inv = Data->Arena.Make<TInvoice>();
        // A value other than 0, so that the check below proves the header is reset before the
        // refusal is thrown.
        inv->SetId(5);
        try {
            Engine.PrepareNewInvoice(*inv, c.Series, c.Type, nullptr);
            ADD_FAILURE() << "no refusal: " << c.Text;
        } catch (const EDocumentError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Text));
        }
        // Filled up to the type and series, nothing further.
        EXPECT_EQ(inv->Id(), 0);
        EXPECT_EQ(inv->Guid().size(), 38);
        // For an unknown id value() yields a null pointer, so the field must be null too. With
        // type 99 the series is still filled in, and with series 99 the type is: both are looked
        // up before the refusal.
        EXPECT_EQ(inv->DocSettId(), Data->Types.value(c.Type));
        EXPECT_EQ(inv->DocSctId(), Data->Sections.value(c.Series));
        EXPECT_TRUE(inv->DocumentNo().isEmpty());
        EXPECT_EQ(inv->DocAddsId(), nullptr);
        EXPECT_EQ(inv->InvHashId(), nullptr);
    }
}

// ---------------------------------------------------------------- saving

enum class TFlow { Saved, Refused, Aborted, Invalid, Unknown };

// Flow steers what the test sets up and how the handlers react; the other columns are what is
// expected. For Unknown, Success and Message are not compared, because the save ends in an
// exception.
struct TSaveCase {
    const char* Name;
    TFlow Flow;
    bool WithMovements;
    QStringList Calls;  // what reaches the data access after the tax catalogue
    QStringList Events;
    bool Success;
    QString Message;
};

void PrintTo(const TSaveCase& c, std::ostream* os) { *os << c.Name; }

class DocumentSave : public DocumentEngine, public ::testing::WithParamInterface<TSaveCase> {};

TEST_P(DocumentSave, EventsAndAnswer) {
    const TSaveCase& c = GetParam();
    Data->Builder.Tax(1, 23);
    Data->Type<TInvSeCu>(41, QStringLiteral("FR"), 0);
    TInvoice* inv = NewDocument(41);
    // Only tax 1 is in the catalogue, so id 9 makes the calculation throw. Otherwise the line
    // comes to 10 x 1.23 = 12.3, the total in the first event.
    Data->Builder.Line(*inv, {.Price = 10, .TaxId = c.Flow == TFlow::Unknown ? 9 : 1});
    inv->SetDocumentYear(2026);  // the save puts the series' club back
    // Aborted and Invalid also get a successful answer here. The failure they expect can therefore
    // come only from the engine, not from the data access.
    Data->Answer->SetSuccess(c.Flow != TFlow::Refused);
    Data->Answer->SetMessageX(c.Flow == TFlow::Refused ? QStringLiteral("Série fechada") : QStringLiteral("FR A2026/1"));

    QStringList events;
    Engine.SetOnAfterInvoiceCalculation([&](TInvoice& i, TDocumentInvoice* s) {
        events << QStringLiteral("calculated %1").arg(i.GrossTotal());
        EXPECT_EQ(s, &Engine);
    });
    // confirm starts as false and is raised here; the "after 1" in the table shows that it is
    // still set when the last handler runs.
    Engine.SetOnBeforeSaveInvoice([&](TInvoice&, bool& confirm, bool& abort, TDocumentInvoice*) {
        events << QStringLiteral("before");
        confirm = true;
        abort = c.Flow == TFlow::Aborted;
    });
    // Raised with an empty message even when the data is in order, so it also serves as a last
    // chance to stop the save.
    Engine.SetOnErrorDataValidation([&](TInvoice&, bool&, bool& abort, QString message, TDocumentInvoice*) {
        events << QStringLiteral("validate '%1'").arg(message);
        abort = c.Flow == TFlow::Invalid;
    });
    Engine.SetOnAfterSaveInvoice([&](TInvoice&, bool& confirm, TDocumentInvoice*) {
        events << QStringLiteral("after %1").arg(confirm);
    });

    TDBList<TAccMov> movements;
    // success starts as the opposite of what is expected and message with a foreign text, so the
    // checks fail if the engine leaves either one unwritten.
    bool confirm = false, success = !c.Success;
    QString message = QStringLiteral("antes");
    // Drops what preparing the header recorded, leaving just the calls made by the save.
    Data->Calls.clear();
    std::shared_ptr<ISysResponseTest> answer;
    try {
        // The pointer alone picks the route: null leads to SaveInvoice, a list to
        // SaveInvoiceAndPayment, even when it is empty as here.
        answer = Engine.SaveInvoiceAndPayment(10, *inv, c.WithMovements ? &movements : nullptr, true, confirm, success,
                                              message, 0);
    } catch (const EInvoiceCalculationError& e) {
        events << e.Message();
    }
    // The calculation reads the tax catalogue on its way; the table leaves that call out.
    Data->Calls.removeAll(QStringLiteral("GetTaxList"));
    EXPECT_EQ(Data->Calls.join(QStringLiteral(" | ")).toStdString(), c.Calls.join(QStringLiteral(" | ")).toStdString());
    EXPECT_EQ(events.join(QStringLiteral(" | ")).toStdString(), c.Events.join(QStringLiteral(" | ")).toStdString());
    // The exception came before the assignment, so answer is still null and the checks below do
    // not apply.
    if (c.Flow == TFlow::Unknown) return;
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->Success(), c.Success);
    EXPECT_EQ(success, c.Success);
    EXPECT_EQ(answer->MessageX(), c.Message);
    EXPECT_EQ(message, c.Message);
    // The year is recorded only when a document is sent, so the stopped flows have nothing to
    // compare.
    if (!Data->Calls.isEmpty()) {
        EXPECT_EQ(Data->SentYear, 20);
    }
}

// The order of events is calculation, before, validation, after. An abort in either middle handler
// ends the chain, reaches no data access and brings its own text, whose trailing carriage return
// counts in the comparison. A refusal by the data access does not end it: the after event is still
// raised.
const TSaveCase kSaveCases[] = {
    {"SavedWithPayment", TFlow::Saved, true, {"SaveInvoiceAndPayment 10 0 1 1"},
     {"calculated 12.3", "before", "validate ''", "after 1"}, true, "FR A2026/1"},
    {"SavedWithoutPayment", TFlow::Saved, false, {"SaveInvoice 10 1 1"},
     {"calculated 12.3", "before", "validate ''", "after 1"}, true, "FR A2026/1"},
    {"RefusedStillRaisesAfterSave", TFlow::Refused, false, {"SaveInvoice 10 1 1"},
     {"calculated 12.3", "before", "validate ''", "after 1"}, false, "Série fechada"},
    {"AbortedByTheUser", TFlow::Aborted, true, {}, {"calculated 12.3", "before"}, false, "Operação cancelada pelo utilizador."},
    {"InvalidData", TFlow::Invalid, true, {}, {"calculated 12.3", "before", "validate ''"}, false, "Dados incorrectos!\r"},
    {"UnknownTaxStopsBeforeAnyEvent", TFlow::Unknown, true, {}, {"Error: Tax with ID 9 does not exist"}, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Flows, DocumentSave, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DocumentEngine, TaxCatalogueIsReadOnce) {
    Data->Builder.Tax(1, 23);
    Data->Type<TInvSeCu>(41, QStringLiteral("FR"), 0);
    TInvoice* inv = NewDocument(41);
    Data->Builder.Line(*inv, {.Price = 10, .TaxId = 1});
    Engine.InvoiceCalculation(*inv);
    Data->Builder.Tax(2, 6);  // added later: an engine does not see it
    Data->Builder.Line(*inv, {.Price = 5, .TaxId = 2});
    // The engine keeps the list from its first calculation. The count of 1 below also shows that a
    // tax it cannot find does not trigger a second read, so a new tax needs a new engine.
    EXPECT_THROW(Engine.InvoiceCalculation(*inv), EInvoiceCalculationError);
    EXPECT_EQ(Data->Calls.count(QStringLiteral("GetTaxList")), 1);
}

TEST_F(DocumentEngine, OneWithholdingAtATime) {
    Data->Type<TInvSeCu>(41, QStringLiteral("FR"), 0);
    // The percentages need their decimal point: with a plain 25 the tuples would differ in type
    // and the list could not be deduced.
    for (const auto& [id, percent, text] : {std::tuple{1, 25.0, "IRS 25%"}, std::tuple{2, 11.5, "IRS 11,5%"}}) {
        auto* h = Data->Make<TTaxHold>(id);
        h->SetTaxPercente(percent);
        h->SetTaxTypeId(int(TWithholdingTaxType::wttIRS));
        h->SetDescription(QString::fromUtf8(text));
        Data->Holds[id] = h;
    }
    TInvoice* inv = NewDocument(41);
    inv->SetGrossTotal(200);
    Engine.AddTaxHoldToInvoice(*inv, 1, 50);
    // 11.5% of 200 is 23, so the odd amount shows that the engine neither recalculates nor rounds
    // it. This second call replaces the first withholding instead of adding to it.
    Engine.AddTaxHoldToInvoice(*inv, 2, 23.0049);
    ASSERT_EQ(inv->DocHoldList().Count(), 1);
    const TDocHold* hold = inv->DocHoldList().At(0);
    EXPECT_EQ(hold->Id(), 0);
    EXPECT_EQ(hold->Taxpercent(), 11.5);
    EXPECT_EQ(hold->TaxAmount(), 23.0049) << "the amount is kept as given";
    EXPECT_EQ(hold->Description(), QStringLiteral("IRS 11,5%"));
    EXPECT_EQ(hold->DocumenId(), inv);
    ASSERT_NE(hold->TaxHoldId(), nullptr);
    EXPECT_EQ(hold->TaxHoldId()->Id(), 2);
    // The line holds an object of its own with the same id, not the catalogue's row.
    EXPECT_NE(hold->TaxHoldId(), Data->Holds[2]);
    // The withholding is kept beside the total and is not taken off it.
    EXPECT_EQ(inv->GrossTotal(), 200);

    // An unknown type changes nothing.
    Engine.AddTaxHoldToInvoice(*inv, 9, 1);
    ASSERT_EQ(inv->DocHoldList().Count(), 1);
    // The same object as before, so the type is looked up before the old withholding is given up.
    EXPECT_EQ(inv->DocHoldList().At(0), hold);
}

TEST_F(DocumentEngine, PaymentThroughTheEngine) {
    auto* cash = Data->Make<TPayMech>(1);
    Data->Mechs[1] = cash;
    Data->Accounts[3] = Data->Make<TAccCash>(3);
    TDBList<TAccMov> list;
    // With -1 as the last argument the amount lands on the debit side.
    TAccMov* m = Engine.AddAccCashMov(list, 1, 3, 12.5, -1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PayMechId(), cash);
    EXPECT_EQ(m->Debit(), 12.5);
    // A start value the calculation cannot give here, so a callback that is not called shows up as
    // a failure.
    double change = -1;
    m->SetReceived(20);
    // 20 received against 12.5 to pay leaves 7.5 as change, passed as the third value. The
    // movement itself stays at 12.5, not at the 20 received.
    Engine.CalcAccCashMov(list, [&](double, double, double c, double) { change = c; }, 12.5, 0, -1);
    EXPECT_EQ(change, 7.5);
    EXPECT_EQ(m->Debit(), 12.5);
    Engine.RemoveCashMov(list, m);
    EXPECT_TRUE(list.IsEmpty());
    try {
        // Account 3 exists and mechanism 8 does not, so the refusal can only concern the
        // mechanism.
        Engine.AddAccCashMov(list, 8, 3, 10, 1);
        FAIL() << "an unknown payment mechanism was accepted";
    } catch (const EPaymentError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Meio de pagamento não definido"));
    }
}

TEST_F(DocumentEngine, ListsAreNotAskedForAndTheRestIsPassedOn) {
    // The result is null, not an empty list, so a caller has to test it before use.
    EXPECT_EQ(Engine.GetAllInvoice(30, 41), nullptr);
    EXPECT_EQ(Engine.GetAllInvoiceByEntity(5), nullptr);
    EXPECT_TRUE(Data->Calls.isEmpty());
    // The very answer object of the data access comes back, not a copy or a new one.
    EXPECT_EQ(Engine.CancelInvoice(10, 55, QStringLiteral("Erro de preço")), Data->Answer);
    EXPECT_EQ(Data->Calls, QStringList{QStringLiteral("CancelInvoice 10 55 Erro de preço")});
}

}  // namespace
