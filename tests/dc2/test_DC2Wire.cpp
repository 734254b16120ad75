// What the operations put on the wire where they depart from the standard
// call: renamed methods, reordered arguments, encoded and plain texts,
// modules as ordinals, objects and lists as JSON, and the time-out each asks
// its connection for. One row per departure.

#include "DC2TestEnv.h"

#include "DB.Client.Group2.h"
#include "Rest.Wire.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace {

using namespace DC2Test;

// Adds nothing to the shared fixture; the name groups these tests in the results.
class DC2Wire : public TDataClientFixture {};

TDateTime Day(int aYear, int aMonth, int aDay) { return TDateTime::FromDate(aYear, aMonth, aDay); }

// Each row makes one client call and states what must reach the wire. Arguments are compared by
// position, so the values are chosen to expose a swap: GetTrainerDashBoardView_V2(5, 2, 1) has to
// go out as 1, 2, 5, and GetTrainerDashBoard(7, 3, begin) as 3, 7 and the date. A new row should
// likewise give neighbouring arguments different values where it can, since equal ones hide a
// wrong order.
TEST_F(DC2Wire, OperationsSendWhatTheirServerMethodExpects) {
    const TDateTime begin = Day(2024, 3, 1), end = Day(2024, 3, 31);
    // The expected dates come from RestWire::DateTimeText, so the rows check which date lands in
    // which place and do not spell out the format. The two days differ, which makes an exchange of
    // begin and end visible.
    const QString beginText = RestWire::DateTimeText(begin), endText = RestWire::DateTimeText(end);

    // In the expected arguments an object appears as its class name in braces, such as
    // {DB.Schema.TInvoice}. The ids set here are therefore not compared by the table; the second
    // test looks inside the JSON for that.
    TInvoice invoice;
    invoice.SetId(41);
    // A list is expected as its element count in brackets, so these two movements appear as [2].
    // The single payment item below appears as [1], and the different sizes let the NewPayment row
    // notice if items and movements change places.
    TDBList<TAccMov> movs;
    TAccMov mov1, mov2;
    // The list is given the addresses of locals that are declared after it and so are destroyed
    // before it. This setup needs a list that neither deletes its elements nor touches them when
    // it goes out of scope.
    movs.Add(&mov1);
    movs.Add(&mov2);
    TDBList<TPaymentItemView> items;
    TPaymentItemView item;
    items.Add(&item);
    TPerProd plan;
    plan.SetId(8);
    TClub club;
    club.SetId(3);
    TDBList<TSortBy> sortBy;
    TSortBy sort;
    sortBy.Add(&sort);
    // Three ids, a size no other list here has, so the tolerance row's [3] can come from this list
    // alone.
    TDBList<TId> ids;
    TId id1, id2, id3;
    ids.Add(&id1);
    ids.Add(&id2);
    ids.Add(&id3);
    TCreditNoteView credit;

    // A row holds its label, the call, the server class, the server method, the verb and the
    // arguments in wire order. Texts carry a % because encoding replaces each one with a space:
    // 50%%pw is expected with two spaces between 50 and pw, while a text sent as it is keeps its
    // sign, as in 12%4. Flags are expected as True or False in GET rows and as true or false in
    // POST rows. Rows that pass an object or a list use POST, the others GET.
    const TWireCase cases[] = {
        // Logins: e-mails, PINs and passwords encoded where the line says so.
        {"UserX.GetByUserEmail encodes the e-mail", [] { TDBClientUserX().GetByUserEmail("ana%x@club.pt", true); },
         "TSMUserX", "GetByUserEmail", "GET", {"ana x@club.pt", "True"}},
        {"UserX.GetBy encodes e-mail and password",
         [] { TDBClientUserX().GetBy("ana%x@club.pt", "50%%pw", false, true); }, "TSMUserX", "GetBy", "GET",
         {"ana x@club.pt", "50  pw", "False", "True"}},
        {"UserX.ChangePassword encodes both passwords",
         [] { TDBClientUserX().ChangePassword(5, "velha%1", "50% nova"); }, "TSMUserX", "ChangePassword", "GET",
         {"5", "velha 1", "50  nova"}},
        {"UserX.CheckValidationPIN sends e-mail and PIN as they are",
         [] { TDBClientUserX().CheckValidationPIN("ana%x@club.pt", "12%4"); }, "TSMUserX", "CheckValidationPIN", "GET",
         {"ana%x@club.pt", "12%4"}},
        {"UserX.ConfirmPasswordChange encodes e-mail, PIN and password",
         [] { TDBClientUserX().ConfirmPasswordChange("a%b@c.pt", "1%2", "n%w"); }, "TSMUserX",
         "ConfirmPasswordChange", "GET", {"a b@c.pt", "1 2", "n w"}},
        {"UserX.ConfirmPasswordChangeMultipleDev encodes the three texts",
         [] { TDBClientUserX().ConfirmPasswordChangeMultipleDev("a%b@c.pt", "1%2", "n%w", true); }, "TSMUserX",
         "ConfirmPasswordChangeMultipleDev", "GET", {"a b@c.pt", "1 2", "n w", "True"}},
        {"UserX.RecoverPassword encodes the e-mail", [] { TDBClientUserX().RecoverPassword("a%b@c.pt"); }, "TSMUserX",
         "RecoverPassword", "GET", {"a b@c.pt"}},
        {"UserX.SendValidationPIN encodes the e-mail", [] { TDBClientUserX().SendValidationPIN("a%b@c.pt"); },
         "TSMUserX", "SendValidationPIN", "GET", {"a b@c.pt"}},
        {"UserX.ResetUserLoginInfo encodes the e-mail", [] { TDBClientUserX().ResetUserLoginInfo("a%b@c.pt"); },
         "TSMUserX", "ResetUserLoginInfo", "GET", {"a b@c.pt"}},
        {"ULogin.GetAllULogin sends the e-mail as it is",
         [&] { TDBClientULogin().GetAllULogin(begin, end, "a%b@c.pt", 1, 2, 3, 4, 5, 6, 7, 8, 9, true); }, "TSMULogin",
         "GetAllULogin", "GET",
         {beginText, endText, "a%b@c.pt", "1", "2", "3", "4", "5", "6", "7", "8", "9", "True"}},
        // Staff: dashboards reach the server in its own order.
        {"Trainer.GetTrainerDashBoard sends the club first",
         [&] { TDBClientTrainer().GetTrainerDashBoard(7, 3, begin); }, "TSMTrainer", "GetTrainerDashBoard", "GET",
         {"3", "7", beginText}},
        {"Trainer.GetTrainerDashBoardView_V2 sends company, club, trainer",
         [] { TDBClientTrainer().GetTrainerDashBoardView_V2(5, 2, 1); }, "TSMTrainer", "GetTrainerDashBoardView_V2",
         "GET", {"1", "2", "5"}},
        {"Nutrio.GetNutrioDashBoardView_V2 sends company, club, nutritionist",
         [] { TDBClientNutrio().GetNutrioDashBoardView_V2(5, 2, 1); }, "TSMNutrio", "GetNutrioDashBoardView_V2", "GET",
         {"1", "2", "5"}},
        {"SaleMan.GetSaleManDashBoardView_V2 sends company, club, salesman",
         [] { TDBClientSaleMan().GetSaleManDashBoardView_V2(5, 2, 1); }, "TSMSaleMan", "GetSaleManDashBoardView_V2",
         "GET", {"1", "2", "5"}},
        {"Manager.GetManagerDashBoardView_V2 sends company, club, manager",
         [] { TDBClientManager().GetManagerDashBoardView_V2(5, 2, 1); }, "TSMManager", "GetManagerDashBoardView_V2",
         "GET", {"1", "2", "5"}},
        {"Staff.GetByName encodes the name", [] { TDBClientStaff().GetByName("Ana%Rita"); }, "TSMStaff", "GetByName",
         "GET", {"Ana Rita"}},
        // Clubs and settings.
        {"Club.GetAcountConfig reaches GetAccountConfig, texts as they are",
         [] { TDBClientClub().GetAcountConfig("acc%1", "key%2"); }, "TSMClub", "GetAccountConfig", "GET",
         {"acc%1", "key%2"}},
        {"Club.SetEasyPayCallback sends account and key as they are",
         [] { TDBClientClub().SetEasyPayCallback("acc%1", "key%2"); }, "TSMClub", "SetEasyPayCallback", "GET",
         {"acc%1", "key%2"}},
        {"Club.GetByEnabledDescription encodes the description",
         [] { TDBClientClub().GetByEnabledDescription("10%"); }, "TSMClub", "GetByEnabledDescription", "GET", {"10 "}},
        {"Club.SaveUpdate sends the club's JSON and the photo flag", [&] { TDBClientClub().SaveUpdate(&club, true); },
         "TSMClub", "SaveUpdate", "POST", {"{DB.Schema.TClub}", "true"}},
        {"Setting.Get encodes section and field", [] { TDBClientSetting().Get("A%B", "C%%D"); }, "TSMSetting", "Get",
         "GET", {"A B", "C  D"}},
        {"Setting.GetAll encodes the section", [] { TDBClientSetting().GetAll("A%B"); }, "TSMSetting", "GetAll", "GET",
         {"A B"}},
        {"Setting.GetEditableSetting sends the module's ordinal",
         [] { TDBClientSetting().GetEditableSetting(TModuleId::R7XVantor); }, "TSMSetting", "GetEditableSetting", "GET",
         {QString::number(int(TModuleId::R7XVantor))}},
        {"Setting.GetMaxRecVersion sends the module's ordinal",
         [] { TDBClientSetting().GetMaxRecVersion(TModuleId::SrcAPI); }, "TSMSetting", "GetMaxRecVersion", "GET",
         {"6"}},
        {"GDPRExport.GetExportMemberData encodes the purpose",
         [] { TDBClientGDPRExport().GetExportMemberData(3, "pedido 100%"); }, "TSMGDPRExport", "GetExportMemberData",
         "GET", {"3", "pedido 100 "}},
        {"GDPRExport.AnonymizeTrainerData encodes the reason",
         [] { TDBClientGDPRExport().AnonymizeTrainerData(4, "a%b"); }, "TSMGDPRExport", "AnonymizeTrainerData", "GET",
         {"4", "a b"}},
        // Sales documents.
        {"Invoice.DeleteInvoice reaches Delete with the invoice's JSON",
         [&] { TDBClientInvoice().DeleteInvoice(&invoice); }, "TSMInvoice", "Delete", "POST", {"{DB.Schema.TInvoice}"}},
        {"Invoice.CancelInvoice encodes the reason", [] { TDBClientInvoice().CancelInvoice(1, 9, "erro 10% a%b"); },
         "TSMInvoice", "CancelInvoice", "GET", {"1", "9", "erro 10  a b"}},
        {"Invoice.SaveInvoiceAndPayment sends invoice and movements as two values",
         [&] { TDBClientInvoice().SaveInvoiceAndPayment(1, &invoice, movs, true, false); }, "TSMInvoice",
         "SaveInvoiceAndPayment", "POST", {"1", "{DB.Schema.TInvoice}", "[2]", "true", "false"}},
        {"Invoice.ConvertToCredit sends the credit note's JSON",
         [&] { TDBClientInvoice().ConvertToCredit(2, &credit, false, true); }, "TSMInvoice", "ConvertToCredit", "POST",
         {"2", "{DB.Schema.ViewAur.TCreditNoteView}", "false", "true"}},
        {"Payment.CancelPayment encodes the reason", [] { TDBClientPayment().CancelPayment(1, 7, "50%"); },
         "TSMPayment", "CancelPayment", "GET", {"1", "7", "50 "}},
        {"Payment.NewPayment encodes the guid",
         [&] { TDBClientPayment().NewPayment(items, movs, 1, 2, 3, 4, "{G%1}", true); }, "TSMPayment", "NewPayment",
         "POST", {"[1]", "[2]", "1", "2", "3", "4", "{G 1}", "true"}},
        {"InvItem.UpdateEntities keeps its order", [] { TDBClientInvItem().UpdateEntities(1, 2, 3, 4); }, "TSMInvItem",
         "UpdateEntities", "GET", {"1", "2", "3", "4"}},
        // Catalogue.
        {"OthProd.GetByCode encodes the code", [] { TDBClientOthProd().GetByCode("P%1", true, 2); }, "TSMOthProd",
         "GetByCode", "GET", {"P 1", "True", "2"}},
        {"PerProd.GetByCode encodes the code", [] { TDBClientPerProd().GetByCode("P%1", false, 2); }, "TSMPerProd",
         "GetByCode", "GET", {"P 1", "False", "2"}},
        {"Product.GetByCode sends the code as it is", [] { TDBClientProduct().GetByCode("P%1", true); }, "TSMProduct",
         "GetByCode", "GET", {"P%1", "True"}},
        {"Product.GetByDescription sends the text as it is", [] { TDBClientProduct().GetByDescription("a%b"); },
         "TSMProduct", "GetByDescription", "GET", {"a%b"}},
        {"ProdGrp.GetByDescription encodes the text", [] { TDBClientProdGrp().GetByDescription("a%b"); }, "TSMProdGrp",
         "GetByDescription", "GET", {"a b"}},
        {"Pack.GetByDescription encodes the text", [] { TDBClientPack().GetByDescription("a%b"); }, "TSMPack",
         "GetByDescription", "GET", {"a b"}},
        {"PerProd.SaveUpdate sends the plan first, the flag second", [&] { TDBClientPerProd().SaveUpdate(&plan, true); },
         "TSMPerProd", "SaveUpdate", "POST", {"{DB.Schema.TPerProd}", "true"}},
        {"PerProd.SaveUpdateBatchUpdatePerPay sends the plan and the date",
         [&] { TDBClientPerProd().SaveUpdateBatchUpdatePerPay(&plan, begin); }, "TSMPerProd",
         "SaveUpdateBatchUpdatePerPay", "POST", {"{DB.Schema.TPerProd}", beginText}},
        {"PerProd.SetPaymentTolerance sends the id list and the tolerance",
         [&] { TDBClientPerProd().SetPaymentTolerance(ids, 5); }, "TSMPerProd", "SetPaymentTolerance", "POST",
         {"[3]", "5"}},
        {"OthProd.GetAllByGenericFilter encodes the filter, sort list last",
         [&] { TDBClientOthProd().GetAllByGenericFilter("agua 5%", 1, 1, 20, 0, sortBy); }, "TSMOthProd",
         "GetAllByGenericFilter", "POST", {"agua 5 ", "1", "1", "20", "0", "[1]"}},
        {"PerProd.GetCountAllByGenericFilter encodes the filter",
         [] { TDBClientPerProd().GetCountAllByGenericFilter("x%y", 1, 0); }, "TSMPerProd", "GetCountAllByGenericFilter",
         "GET", {"x y", "1", "0"}},
        {"PenProd.GetAllPending keeps its order", [&] { TDBClientPenProd().GetAllPending(9, 2, 1, begin, end); },
         "TSMPenProd", "GetAllPending", "GET", {"9", "2", "1", beginText, endText}},
    };

    // The calls have to run here, while the locals they capture by reference are in scope. Each
    // row builds its own temporary client, so no client object carries state into the next row.
    // The method column holds the server's name even where the client's differs: DeleteInvoice
    // goes out as Delete. One module row derives its ordinal from the enum, but the SrcAPI row
    // states 6 outright, so renumbering the enum breaks that row.
    ExpectWire(cases);
}

// The objects sent are the caller's: they go to the server as they are and
// come back untouched.
TEST_F(DC2Wire, SavingAnInvoiceLeavesTheCallersObjectsAsTheyWere) {
    TInvoice invoice;
    // 41 differs from the 99 in the scripted answer, so an id copied from the response into the
    // invoice would show up below.
    invoice.SetId(41);
    TDBList<TAccMov> movs;
    TAccMov mov;
    mov.SetId(3);
    movs.Add(&mov);
    // The answer has to be scripted before the call is made. It is a refusal with every checked
    // field filled in, which covers the path where the server rejects the save and still returns
    // an id and a message.
    Fake.Script(QStringLiteral("SaveInvoiceAndPayment"),
                R"({"FSuccess":false,"FId":99,"FErrorCode":7,"FMessageX":"Recusado","FClassNameX":"","FUnitNameX":""})");
    TDBClientInvoice client;
    const auto response = client.SaveInvoiceAndPayment(1, &invoice, movs, true, true);
    // A refused save still yields a response object; the refusal is told by Success, not by null.
    ASSERT_NE(response, nullptr);
    EXPECT_FALSE(response->Success());
    EXPECT_EQ(response->Id(), 99);
    EXPECT_EQ(response->MessageX(), QStringLiteral("Recusado"));
    EXPECT_EQ(invoice.Id(), 41);
    ASSERT_EQ(movs.Count(), 1);
    // Compares addresses, so the list must still hold the caller's own movement and not an equal
    // copy put in its place.
    EXPECT_EQ(movs[0], &mov);
    EXPECT_EQ(mov.Id(), 3);
    const QList<TCall> calls = Fake.Calls();
    // Exactly one request is expected: a retry or an extra call after the refusal would fail here.
    // It also makes calls[0] certain to exist and to be the save.
    ASSERT_EQ(calls.size(), 1);
    // The invoice is the first value in the body although the call's first argument is the number
    // 1, so that plain number is not part of the body. If FId were missing or not a number,
    // toInteger would give 0 and the comparison would fail.
    EXPECT_EQ(calls[0].Body.at(0).toObject().value(QStringLiteral("FId")).toInteger(), 41);
}

}  // namespace
