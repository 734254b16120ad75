// How the answers come back: response records read member by member,
// entities and lists that live with the data client, results the caller owns
// outliving it, response interfaces, and the by-name calls of the lookups.

#include "DC2TestEnv.h"

#include "DB.Client.Group2.h"
#include "Sys.Exceptions.h"

#include <QString>

#include <memory>

namespace {

using namespace DC2Test;

// Checks how answers of different kinds are decoded and who owns the outcome. Entities and list
// items stay with the data client, list objects and response records go to the caller, and results
// in an owning wrapper survive the client that made them. The tests script an answer by method
// name, make the call, then often destroy the list or the client before reading the result, so the
// order of scopes is part of what they check. The last ones cover calls by name and the delete
// that starts from a view.
class DC2Results : public TDataClientFixture {};

// Values may come as JSON values or as text: 12 and "12" both give the id 12, and the text False
// gives false. A null is tolerated for the message, where it reads as the text "null", but not for
// FSuccess. A missing member or a text that isn't a number raises, so a damaged record never
// passes for an empty one.
TEST_F(DC2Results, ResponseRecordIsReadMemberByMember) {
    struct Case {
        const char* Name;
        QByteArray Answer;
        // When set, the expected values after it are only fillers and are not looked at.
        bool Raises;
        bool Success;
        qint32 Id;
        const char* Message;
    };
    const Case cases[] = {
        {"JSON true and the number 12",
         R"({"FSuccess":true,"FId":12,"FErrorCode":0,"FMessageX":"ok","FClassNameX":"","FUnitNameX":""})", false, true,
         12, "ok"},
        {"the text False and the text 12",
         R"({"FSuccess":"False","FId":"12","FErrorCode":"3","FMessageX":"x","FClassNameX":"","FUnitNameX":""})", false,
         false, 12, "x"},
        {"a null message reads as the text null",
         R"({"FSuccess":true,"FId":1,"FErrorCode":0,"FMessageX":null,"FClassNameX":"","FUnitNameX":""})", false, true, 1,
         "null"},
        {"a missing member raises", R"({"FSuccess":true,"FId":1,"FErrorCode":0,"FMessageX":"","FClassNameX":""})", true,
         false, 0, ""},
        {"null in FSuccess raises",
         R"({"FSuccess":null,"FId":1,"FErrorCode":0,"FMessageX":"","FClassNameX":"","FUnitNameX":""})", true, false, 0,
         ""},
        {"a text that is no number in FId raises",
         R"({"FSuccess":true,"FId":"doze","FErrorCode":0,"FMessageX":"","FClassNameX":"","FUnitNameX":""})", true, false,
         0, ""},
    };
    // Only there to be sent; its content has no bearing on the cases.
    TClub club;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fake.Script(QStringLiteral("SaveUpdate"), c.Answer);
        TDBClientClub client;
        if (c.Raises) {
            EXPECT_THROW(client.SaveUpdate(&club, false), ESysError);
            // There is no record to compare after an exception.
            continue;
        }
        const std::unique_ptr<TSysResponseTest> r = client.SaveUpdate(&club, false);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Success(), c.Success);
        EXPECT_EQ(r->Id(), c.Id);
        EXPECT_EQ(r->MessageX(), QString::fromUtf8(c.Message));
    }
    // A null answer gives no record.
    Fake.Script(QStringLiteral("SaveUpdate"), "null");
    // Differs from the missing-member case: null as the whole answer is accepted and gives a null
    // pointer, so callers have to test for it before reading the record.
    EXPECT_EQ(TDBClientClub().SaveUpdate(&club, false), nullptr);
}

TEST_F(DC2Results, NullEntityIsNoneAndEmptyListIsAList) {
    Fake.Script(QStringLiteral("Get"), "null");
    Fake.Script(QStringLiteral("GetAll"), "[]");
    TDBClientClub client;
    EXPECT_EQ(client.Get(1, true), nullptr);
    const auto list = client.GetAll(true);
    // An empty array must give a list object with no items, so callers can loop over it without a
    // null test, unlike the entity above.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(DC2Results, DecodedResultsLiveWithTheClientAfterAnotherOperationFails) {
    TObjectArena arena;
    auto* clubSet = arena.Make<TClubSet>();
    clubSet->SetId(9);
    clubSet->SetMaxClubCapacity(80);
    TDBList<TClub> clubs;
    for (const qint64 id : {1, 2}) {
        auto* club = arena.Make<TClub>();
        club->SetId(id);
        club->SetName(QStringLiteral("Clube %1").arg(id));
        clubs.Add(club);
    }
    Fake.Script(QStringLiteral("GetClubSet"), JsonOf(clubSet));
    Fake.Script(QStringLiteral("GetAll"), JsonOf(clubs));
    // Not a JSON array: the list decode refuses it.
    Fake.Script(QStringLiteral("GetAllEnabled"), R"({"FId":1})");

    // One client for all the calls, because the question is whether a failing operation disturbs
    // the results it already holds.
    TDBClientClub client;
    // The entity comes back as a raw pointer that the client owns, so it must not be deleted here.
    TClubSet* set = client.GetClubSet(9, true);
    auto list = client.GetAll(true);
    // Made after the two good calls, so that their results exist when the decode fails. Only the
    // fact that it throws matters, not the exception type.
    EXPECT_ANY_THROW(client.GetAllEnabled(true));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->MaxClubCapacity(), 80);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    // Taken before the list is released: reading the name afterwards shows that the item did not
    // go with the list.
    TClub* second = list->At(1);
    list.reset();  // the list object is the caller's; its items are not
    EXPECT_EQ(second->Name(), QStringLiteral("Clube 2"));
    // The client still works after the failure.
    EXPECT_NE(client.GetClubSet(9, false), nullptr);
}

// The counterpart of the test before: these operations hand over the whole object tree, so nothing
// in it may still hang on the client.
TEST_F(DC2Results, CallerOwnedResultsOutliveTheClient) {
    TObjectArena arena;
    auto* print = arena.Make<TInvoicePrintView>();
    print->SetId(1);
    print->SetSuccess(true);
    auto* view = arena.Make<TInvoiceView>();
    view->SetId(77);
    view->SetDocumentNo(QStringLiteral("FT 2024/77"));
    // Nests one object in another, to check that ownership covers the inner object too and not
    // just the outer one.
    print->SetInvoiceView(view);
    TDBList<TInvoiceView> views;
    for (const qint32 id : {5, 6}) {
        auto* v = arena.Make<TInvoiceView>();
        v->SetId(id);
        v->SetDocumentNo(QStringLiteral("FT 2024/%1").arg(id));
        views.Add(v);
    }
    auto* paymentView = arena.Make<TPaymentView>();
    paymentView->SetId(31);
    paymentView->SetDocumentNo(QStringLiteral("RC 2024/31"));
    Fake.Script(QStringLiteral("GetInvoiceForPrint"), JsonOf(print));
    Fake.Script(QStringLiteral("GetInvoicesBy"), JsonOf(views));
    Fake.Script(QStringLiteral("GetInvoiceForDetail"), "null");
    Fake.Script(QStringLiteral("GetPaymentForDetail"), JsonOf(paymentView));

    // Declared outside the block below so that they are still there when both clients have been
    // destroyed at its end.
    TDBOwned<TInvoicePrintView> printed;
    TDBOwnedList<TInvoiceView> byDebit;
    TDBOwned<TInvoiceView> none;
    TDBOwned<TPaymentView> payment;
    {
        TDBClientInvoice invoices;
        printed = invoices.GetInvoiceForPrint(77, 1);
        byDebit = invoices.GetInvoicesBy(12);
        // The answer is null here, so the wrapper stays empty and later tests as false.
        none = invoices.GetInvoiceForDetail(78);
        TDBClientPayment payments;
        payment = payments.GetPaymentForDetail(31);
    }
    // The clients are gone; what the caller owns is whole.
    ASSERT_TRUE(printed);
    // Reading the nested view after the client is gone would fail if only the outer object had
    // been handed over.
    ASSERT_NE(printed->InvoiceView(), nullptr);
    EXPECT_EQ(printed->InvoiceView()->DocumentNo(), QStringLiteral("FT 2024/77"));
    ASSERT_TRUE(byDebit);
    ASSERT_EQ(byDebit->Count(), 2);
    // The items come in the server's order: ids 5 and 6 were sent, so index 1 is "FT 2024/6".
    EXPECT_EQ(byDebit->At(1)->DocumentNo(), QStringLiteral("FT 2024/6"));
    EXPECT_FALSE(none);
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->DocumentNo(), QStringLiteral("RC 2024/31"));
}

TEST_F(DC2Results, ResponseInterfacesBelongToTheLastReference) {
    Fake.Script(QStringLiteral("RecoverPassword"),
                R"({"$type":"Sys.Response.Test.TSysResponseTest","FSuccess":false,"FId":0,"FErrorCode":4,)"
                R"("FMessageX":"Utilizador desconhecido","FClassNameX":"","FUnitNameX":""})");
    Fake.Script(QStringLiteral("SendValidationPIN"), "null");
    // Lives outside the block, so that the answer is read when the client that produced it no
    // longer exists.
    std::shared_ptr<ISysResponseTest> answer;
    {
        TDBClientUserX client;
        answer = client.RecoverPassword(QStringLiteral("ana@club.pt"));
        // A null answer gives an empty pointer, not a response object with default values.
        EXPECT_EQ(client.SendValidationPIN(QStringLiteral("ana@club.pt")), nullptr);
    }
    ASSERT_NE(answer, nullptr);
    // The caller holds the one reference left; a higher count would mean that something else keeps
    // the response alive.
    EXPECT_EQ(answer.use_count(), 1);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->ErrorCode(), 4);
    EXPECT_EQ(answer->MessageX(), QStringLiteral("Utilizador desconhecido"));
}

// Each answer is a bare JSON value: a bool, a negative fraction, a whole number and a quoted date.
// The clients are temporaries, which is fine here because these results are plain values that need
// no owner.
TEST_F(DC2Results, ScalarsComeBackAsTheServerSentThem) {
    Fake.Script(QStringLiteral("CheckValidationPIN"), "false");
    Fake.Script(QStringLiteral("GetEntityBalance"), "-12.5");
    Fake.Script(QStringLiteral("GetCountBy"), "3");
    // The fraction of a second, ".0", must be accepted and adds nothing: the result equals
    // 10:20:30 exactly.
    Fake.Script(QStringLiteral("GetMaxRecVersion"), "\"2024-03-01 10:20:30.0\"");
    EXPECT_FALSE(TDBClientUserX().CheckValidationPIN(QStringLiteral("a@b.pt"), QStringLiteral("1234")));
    EXPECT_DOUBLE_EQ(TDBClientCurAcct().GetEntityBalance(5), -12.5);
    EXPECT_EQ(TDBClientPenProd().GetCountBy(5, 1), 3);
    EXPECT_EQ(TDBClientClub().GetMaxRecVersion(), TDateTime::EncodeDateTime(2024, 3, 1, 10, 20, 30));
}

// The lookups call operations by name with exactly their parameters.
TEST_F(DC2Results, ByNameCallsTakeExactlyTheOperationsParameters) {
    // Both classes have an operation called GetByCode, with three parameters here and two in the
    // other class, so the description passed to Invoke decides which values are expected.
    const TDBClientClass* othProd = TDBClientRegistry::Find(QStringLiteral("TDBClientOthProd"));
    const TDBClientClass* product = TDBClientRegistry::Find(QStringLiteral("TDBClientProduct"));
    ASSERT_NE(othProd, nullptr);
    ASSERT_NE(product, nullptr);
    const auto othClient = othProd->Create();
    const auto productClient = product->Create();

    const TDBClientResult r = TDBClientRegistry::Invoke(*othClient, *othProd, QStringLiteral("GetByCode"),
                                                        {QStringLiteral("A%1"), true, qint32(2)});
    EXPECT_EQ(r.Object, nullptr);
    TDBClientRegistry::Invoke(*productClient, *product, QStringLiteral("GetByCode"), {QStringLiteral("A%1"), true});
    const QList<TCall> calls = Fake.Calls();
    ASSERT_EQ(calls.size(), 2);
    // The same text is treated differently by the two classes: "A%1" arrives as "A 1" from the
    // first client and unchanged from the second. Encoding is a matter of the single operation,
    // not of calls by name as such.
    EXPECT_EQ(calls[0].Sent, QStringList({"A 1", "True", "2"}));
    EXPECT_EQ(calls[1].Sent, QStringList({"A%1", "True"}));

    // Two values for a three-parameter operation, three for a two: refused before sending.
    EXPECT_THROW(TDBClientRegistry::Invoke(*othClient, *othProd, QStringLiteral("GetByCode"), {QStringLiteral("A"), true}),
                 EArgumentError);
    EXPECT_THROW(TDBClientRegistry::Invoke(*productClient, *product, QStringLiteral("GetByDescription"),
                                           {QStringLiteral("A"), qint32(1)}),
                 EArgumentError);
    EXPECT_THROW(TDBClientRegistry::Invoke(*othClient, *othProd, QStringLiteral("GetByDescription"),
                                           {QStringLiteral("A"), QStringLiteral("1")}),
                 EArgumentError);
    // Still the two calls from above, so the refused ones never reached the server.
    EXPECT_EQ(Fake.Calls().size(), 2);
}

// Same rule as for the other clients' view delete, here with the body parsed instead of searched
// as text.
TEST_F(DC2Results, ViewDeleteSendsANewEntityWithTheViewsIdOnly) {
    TTrainerView view;
    SetDBObjectId(view, 123);
    TDBClientTrainer client;
    const auto response = client.DeleteView(&view);
    ASSERT_NE(response, nullptr);
    const QList<TCall> calls = Fake.Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].Method, QStringLiteral("Delete"));
    // The entity must be the only value in the body.
    ASSERT_EQ(calls[0].Body.size(), 1);
    const QJsonObject sent = calls[0].Body.at(0).toObject();
    // The type is that of the table's entity, although a TTrainerView was passed in.
    EXPECT_EQ(sent.value(QStringLiteral("$type")).toString(), QStringLiteral("DB.Schema.TTrainer"));
    EXPECT_EQ(sent.value(QStringLiteral("FId")).toInteger(), 123);
}

}  // namespace
