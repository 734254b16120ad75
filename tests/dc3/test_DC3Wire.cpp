// What reaches the server for the operations that depart from the standard
// call: renamed methods and another server class, arguments reordered or
// left out, constants added, encoded and plain texts, enumerations as
// ordinals, and the time-out each operation asks its connection for.

#include "DC3TestEnv.h"

#include "DB.Client.Group3.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Rest.Wire.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace {

using namespace DC3Test;

// Makes real client calls and compares the recorded requests with literal expectations. Most
// checks sit in one table, whose rows pair a call with the server class, server method, argument
// texts and time-out it must produce; nothing is sent until ExpectWire takes the table. The
// movement lists are checked apart, because there two requests have to be compared with one
// another, and that test reads the recorded calls itself.
class DC3Wire : public TDataClientFixture {};

// Within a row the numbers mostly differ, so that an argument moved or dropped shows in the
// expected list. CreditNoteIssuance(1, ids, 2, 3, 4) must send 1, 4, [2], 2, 3: the last argument
// moves up to second place. InvoiceIssuance(1, ids, 2, 3) keeps its order, and DocSct.GetAll(3)
// gains the constant -9999999 behind the 3.
TEST_F(DC3Wire, DeviationsReachTheServerAsDescribed) {
    // Declared first and so destroyed last: the lists below are given plain pointers to the
    // records it makes, and the table's calls still use them when ExpectWire runs.
    TObjectArena arena;
    TDBList<TId> ids;
    // Two ids, because a list is expected as its length in brackets: ids reads [2] and oneId [1].
    // The values 11 and 12 appear in no expected text, so the table pins the length and not the
    // contents.
    for (const qint32 id : {11, 12}) {
        auto* item = arena.Make<TId>();
        item->SetId(id);
        ids.Add(item);
    }
    TDBList<TId> oneId;
    oneId.Add(arena.Make<TId>());
    // These records keep their default fields. A record argument is expected as its qualified type
    // name in braces, such as {DB.Schema.TPerPay}, so a row tells which type was sent and at which
    // position.
    auto* perPay = arena.Make<TPerPay>();
    auto* mbPay = arena.Make<TMBPay>();
    auto* saft = arena.Make<TSaft>();
    auto* debit = arena.Make<TDebit>();
    auto* debResp = arena.Make<TDebRespView>();
    TDBList<TInventoryView> inventory;
    inventory.Add(arena.Make<TInventoryView>());
    const TDateTime day = TDateTime::FromDate(2024, 3, 1);
    // Expected dates go through RestWire::DateTimeText instead of a literal, so the rows check
    // where a date is sent and not how it is written.
    const QString dayText = RestWire::DateTimeText(day);

    // One client of each kind for the whole table: results stay with them.
    TDBClientDocSct docSct;
    TDBClientDocScSt docScSt;
    TDBClientPerPay perPays;
    // The ordinals its rows expect are ccEmail 0, ccSMS 1, ccPush 2 and ccAPP 3, so reordering
    // that enumeration would change what the server receives.
    TDBClientMBPay mbPays;
    TDBClientDocumen documen;
    // SendSAFTFile has two rows because the operation decides the last argument: opValidate goes
    // as 0 and opSubmit as 1. The two texts before it are plain, so u%1 is sent as u%1.
    TDBClientSaft safts;
    TDBClientSalesReport sales;
    // GetByName has a row with a percent sign and one without: 10% Lda is sent as 10, two spaces,
    // Lda, while Lda goes through unchanged.
    TDBClientSupplie supplie;
    TDBClientStock stock;
    TDBClientDirectDebit directDebit;
    TDBClientDebItem debItem;

    // The columns are the row's name, the call, the server class, the server method, a pointer
    // left null in this table, the argument texts in the order sent, and the time-out in
    // milliseconds: 240000 is four minutes, 720000 twelve and 7200000 two hours. An empty QString
    // still takes its place as an empty text. In an encoded text each percent sign becomes one
    // space, so a%%b is sent as a, two spaces, b.
    const TWireCase cases[] = {
        // A constant for "every club", and the renamed twin with the club given.
        {"DocSct.GetAll", [&] { docSct.GetAll(3); }, "TSMDocSct", "GetAll", nullptr, {"3", "-9999999"}, 240000},
        {"DocSct.GetAllByCompanyAndClub", [&] { docSct.GetAllByCompanyAndClub(3, 5); }, "TSMDocSct", "GetAll", nullptr, {"3", "5"}, 240000},
        {"DocScSt.GetPaySettForDocSct", [&] { docScSt.GetPaySettForDocSct(4); }, "TSMDocScSt", "GetPaySettForDocSct", nullptr, {"4"}, 240000},
        {"DocScSt.GetPaySettForDocSctSupplie", [&] { docScSt.GetPaySettForDocSctSupplie(4); }, "TSMDocScSt",
         "GetPaySettForDocSctSupplie", nullptr, {"4"}, 240000},
        // Renamed; plain remarks keep their "%".
        {"PerPay.GetEnt_ProProjectionList", [&] { perPays.GetEnt_ProProjectionList(9); }, "TSMPerPay", "GetPerPayProjection", nullptr,
         {"9"}, 240000},
        {"PerPay.BatchStateChanges", [&] { perPays.BatchStateChanges(ids, 4, QStringLiteral("50% pago")); }, "TSMPerPay",
         "BatchStateChanges", nullptr, {"[2]", "4", "50% pago"}, 240000},
        {"PerPay.SetAuthorize", [&] { perPays.SetAuthorize(8, QStringLiteral("100%")); }, "TSMPerPay", "SetAuthorize", nullptr,
         {"8", "100%"}, 240000},
        {"PerPay.DiscountValue", [&] { perPays.DiscountValue(perPay, 2.5); }, "TSMPerPay", "DiscountValue", nullptr,
         {"{DB.Schema.TPerPay}", "2.5"}, 240000},
        // Payment links: twelve minutes, the channel as its ordinal.
        {"MBPay.SendPayLinkForPerPay", [&] { mbPays.SendPayLinkForPerPay(ids, 2, TCommunicationChannels::ccAPP, QStringLiteral("5%")); },
         "TSMMBPay", "SendPayLinkForPerPay", nullptr, {"[2]", "2", "3", "5%"}, 720000},
        {"MBPay.SendPayLinkForDebItm", [&] { mbPays.SendPayLinkForDebItm(oneId, 2, TCommunicationChannels::ccEmail, QString()); },
         "TSMMBPay", "SendPayLinkForDebItm", nullptr, {"[1]", "2", "0", ""}, 720000},
        {"MBPay.CheckPayLinkForPerPay", [&] { mbPays.CheckPayLinkForPerPay(ids, 6, TCommunicationChannels::ccSMS, QStringLiteral("x")); },
         "TSMMBPay", "CheckPayLinkForPerPay", nullptr, {"[2]", "6", "1", "x"}, 720000},
        {"MBPay.CheckPayLinkForDebItm", [&] { mbPays.CheckPayLinkForDebItm(ids, 6, TCommunicationChannels::ccPush, QStringLiteral("x")); },
         "TSMMBPay", "CheckPayLinkForDebItm", nullptr, {"[2]", "6", "2", "x"}, 720000},
        {"MBPay.ResendPayLink", [&] { mbPays.ResendPayLink(mbPay, TCommunicationChannels::ccAPP); }, "TSMMBPay", "ResendPayLink", nullptr,
         {"{DB.Schema.TMBPay}", "3"}, 240000},
        {"MBPay.DisablePayByLink", [&] { mbPays.DisablePayByLink(ids); }, "TSMMBPay", "DisablePayByLink", nullptr, {"[2]"}, 240000},
        {"MBPay.GetActiveLinkForEntity", [&] { mbPays.GetActiveLinkForEntity(ids); }, "TSMMBPay", "GetAllActiveLinkForEntity", nullptr,
         {"[2]"}, 240000},
        {"MBPay.GetPendingPaymentLink", [&] { mbPays.GetPendingPaymentLink(5, QStringLiteral("pt%")); }, "TSMMBPay",
         "GetPendingPaymentLink", nullptr, {"5", "pt%"}, 240000},
        // The entity filter text is encoded; the rest goes as it is.
        {"Documen.GetCustomSearchList",
         [&] { documen.GetCustomSearchList(1, 2, 3, 4, day, day, 5, QStringLiteral("50% off"), 6, true); }, "TSMDocumen",
         "GetCustomSearchList", nullptr, {"1", "2", "3", "4", dayText, dayText, "5", "50  off", "6", "True"},
         240000},
        {"Documen.GetSuplieSearchList",
         [&] { documen.GetSuplieSearchList(1, 2, 3, 4, day, day, 5, QStringLiteral("a%%b"), 6, false); }, "TSMDocumen",
         "GetSuplieSearchList", nullptr, {"1", "2", "3", "4", dayText, dayText, "5", "a  b", "6", "False"},
         240000},
        // Renamed SAF-T methods, the two hours of the generation, the operation as its ordinal.
        {"Saft.GetById", [&] { safts.GetById(5); }, "TSMSaft", "Get", nullptr, {"5"}, 240000},
        {"Saft.IsSaftRunning", [&] { safts.IsSaftRunning(); }, "TSMSaft", "IsSAFTInProgress", nullptr, {}, 240000},
        {"Saft.GenerateSAFTFile", [&] { safts.GenerateSAFTFile(saft); }, "TSMSaft", "GenerateSAFTFileV2", nullptr, {"{DB.Schema.TSaft}"}, 7200000},
        {"Saft.SendSAFTFile submit",
         [&] { safts.SendSAFTFile(7, QStringLiteral("u%1"), QStringLiteral("p%2"), TSAFTPTOperation::opSubmit); }, "TSMSaft",
         "SendSAFTFile", nullptr, {"7", "u%1", "p%2", "1"}, 240000},
        {"Saft.SendSAFTFile validate", [&] { safts.SendSAFTFile(7, QStringLiteral("u"), QStringLiteral("p"), TSAFTPTOperation::opValidate); },
         "TSMSaft", "SendSAFTFile", nullptr, {"7", "u", "p", "0"}, 240000},
        // Renamed sales queries and the product list from another server class.
        {"SalesReport.GetTopSalesBetweenDate", [&] { sales.GetTopSalesBetweenDate(day, day, 2, 3, 4); }, "TSMSalesReport",
         "GetSalesBetweenDate", nullptr, {dayText, dayText, "2", "3", "4"}, 240000},
        {"SalesReport.GetTopTypePayment", [&] { sales.GetTopTypePayment(day, day, 3, 4); }, "TSMSalesReport", "GetTopPaymentMethod", nullptr,
         {dayText, dayText, "3", "4"}, 240000},
        {"SalesReport.GetAllProductsAndPlans", [&] { sales.GetAllProductsAndPlans(true); }, "TSMProduct", "GetAll", nullptr, {"True"}, 240000},
        // Encoded supplier name.
        {"Supplie.GetByName", [&] { supplie.GetByName(QStringLiteral("10% Lda")); }, "TSMSupplie", "GetByName", nullptr, {"10  Lda"}, 240000},
        {"Supplie.GetByName plain", [&] { supplie.GetByName(QStringLiteral("Lda")); }, "TSMSupplie", "GetByName", nullptr, {"Lda"}, 240000},
        // The XML file: renamed, two hours; the inventory itself the usual time.
        {"Stock.GetInventoryXML", [&] { stock.GetInventoryXML(inventory, 1, 2, day); }, "TSMStock", "GenerateXML", nullptr,
         {"[1]", "1", "2", dayText}, 7200000},
        {"Stock.CalculateInventoryToDateV2", [&] { stock.CalculateInventoryToDateV2(1, 2, day, true, false); }, "TSMStock",
         "CalculateInventoryToDateV2", nullptr, {"1", "2", dayText, "True", "False"}, 240000},
        // Direct debit: the V2 methods, the twelve minutes of the pre-preparation,
        // the credit notes' own order, plain remarks.
        {"DirectDebit.PrePrepare", [&] { directDebit.PrePrepare(debit); }, "TSMDirectDebit", "PrePrepareV2", nullptr, {"{DB.Schema.TDebit}"}, 720000},
        {"DirectDebit.Prepare", [&] { directDebit.Prepare(3); }, "TSMDirectDebit", "PrepareV2", nullptr, {"3"}, 240000},
        {"DirectDebit.ExportRequestFile", [&] { directDebit.ExportRequestFile(3, day); }, "TSMDirectDebit", "ExportRequestFileV2", nullptr,
         {"3", dayText}, 240000},
        {"DirectDebit.ImportResponseFile", [&] { directDebit.ImportResponseFile(debResp); }, "TSMDirectDebit",
         "ImportResponseFileV2", nullptr, {QStringLiteral("{%1}").arg(TDebRespView::StaticMeta.QualifiedName())}, 240000},
        {"DirectDebit.SetStatusDoNotCharge", [&] { directDebit.SetStatusDoNotCharge(3, ids); }, "TSMDirectDebit",
         "SetStatusDoNotChargeV2", nullptr, {"3", "[2]"}, 240000},
        {"DirectDebit.SetStatusCharge", [&] { directDebit.SetStatusCharge(3, ids); }, "TSMDirectDebit", "SetStatusChargeV2", nullptr,
         {"3", "[2]"}, 240000},
        {"DirectDebit.GenerateReturnFile", [&] { directDebit.GenerateReturnFile(3); }, "TSMDirectDebit", "GenerateReturnFileV2", nullptr,
         {"3"}, 240000},
        {"DirectDebit.CreditNoteIssuance", [&] { directDebit.CreditNoteIssuance(1, ids, 2, 3, 4); }, "TSMDirectDebit",
         "CreditNoteIssuance", nullptr, {"1", "4", "[2]", "2", "3"}, 240000},
        {"DirectDebit.InvoiceIssuance", [&] { directDebit.InvoiceIssuance(1, ids, 2, 3); }, "TSMDirectDebit", "InvoiceIssuance", nullptr,
         {"1", "[2]", "2", "3"}, 240000},
        {"DirectDebit.SetAuthorizedPerPay", [&] { directDebit.SetAuthorizedPerPay(ids, QStringLiteral("5% desc")); },
         "TSMDirectDebit", "SetAuthorizedPerPay", nullptr, {"[2]", "5% desc"}, 240000},
        {"DebItem.GetAllDebitem", [&] { debItem.GetAllDebitem(1, 2, true); }, "TSMDebItem", "GetAllByItemState", nullptr, {"1", "2", "True"}, 240000},
        {"DebItem.GetAllDebitemV2", [&] { debItem.GetAllDebitemV2(1, 2); }, "TSMDebItem", "GetAllByItemStateV2", nullptr, {"1", "2"}, 240000},
    };

    // The lambdas capture by reference, so the table has to be used here, while the clients, lists
    // and records above are in scope; kept beyond the test it would hold dangling references.
    ExpectWire(cases);
}

// The movement summaries leave the user out: two users, one request.
TEST_F(DC3Wire, MovementListsDoNotSendTheUser) {
    const TDateTime from = TDateTime::FromDate(2024, 1, 1), to = TDateTime::FromDate(2024, 1, 31);
    TDBClientAccMov client;
    // The user is the fifth argument, 7 here and 8 in the next call. The other six are equal, so a
    // difference between the two requests would come from the user.
    client.GetAccMovViewSummary(from, to, 1, 2, 7, 3, 1);
    client.GetAccMovViewSummary(from, to, 1, 2, 8, 3, 1);
    client.GetAccMovHistory(from, to, 1, 2, 7, 3, 0);
    client.GetAccMovHistory(from, to, 1, 2, 8, 3, 0);
    const QList<TCall> calls = App.Calls();
    ASSERT_EQ(calls.size(), 4);
    // Equal targets alone would also result if both calls went to the same wrong method, so the
    // method names are checked as well.
    EXPECT_EQ(calls[0].Target, calls[1].Target);
    EXPECT_EQ(calls[2].Target, calls[3].Target);
    EXPECT_EQ(calls[0].Method, "GetAccMovViewSummary");
    EXPECT_EQ(calls[2].Method, "GetAccMovHistory");
    // mid(2) skips the two dates. Of the arguments 1, 2, 7, 3, 1 that follow them, 1, 2, 3, 1 are
    // left: the 7 is gone and the order is kept.
    EXPECT_EQ(calls[0].Sent.mid(2), (QStringList{"1", "2", "3", "1"}));
    EXPECT_EQ(calls[2].Sent.mid(2), (QStringList{"1", "2", "3", "0"}));
}

}  // namespace
