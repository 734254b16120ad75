// The data clients of members, customers and member records: where their
// operations depart from the standard call (one table), the view delete, the
// by-name registry and the check of every operation against the catalogue.

#include "DB.Client.Group1.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Dc1TestEnv.h"
#include "Sys.Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Dc1Test;

namespace {

class DcMemberClients : public TEngineFixture {};

// One call and the request it must cause. The text fields point at string literals, so a row owns
// no text and the table can be written as a plain initializer.
struct TDeviation {
    const char* Label;
    // Each closure makes its own temporary client, so nothing a client holds carries over from row
    // to row. Some closures capture the test's lists by reference and can run only while the test
    // body does.
    std::function<void()> Call;
    const char* ServerClass;
    const char* Method;       // as the server is called
    // Counts the arguments from 0 and leaves out the two path segments in front of them: argument
    // 1 of the mobile search is segment 3 of the path.
    int TextArg;              // index of a text argument to check, or -1
    // Read as UTF-8, which matters for "Ana Sá". Rows with TextArg -1 leave it null, and the loop
    // then doesn't read it.
    const char* SentText;     // that argument as the server must receive it
    // In milliseconds: 240000 is four minutes, 3600000 is the hour of the two batch operations.
    int TimeoutMs;
};

// Each '%' in an encoded text must arrive as one blank, with nothing collapsed or trimmed: "10%
// off" becomes "10  off" with two blanks, "%%7" becomes two blanks and a 7. The plan description
// is the exception and keeps its '%'. Some rows also pin a server method whose name differs from
// the client's, such as GetEntity, which calls GetIdentifier.
TEST_F(DcMemberClients, DeviationsReachTheWireAsDescribed) {
    // The three lists stay empty, since the rows that pass them check only the method, the filter
    // text or the timeout.
    TDBList<TSortBy> sort;
    TDBList<TId> ids;
    TDBList<TMemberForImport> imports;
    const TDeviation rows[] = {
        {"member by name: '%' after a number", [] { TDBClientMember().GetByName(QStringLiteral("10% off")); },
         "TSMMember", "GetByName", 0, "10  off", 240000},
        {"member by code: two '%' in a row", [] { TDBClientMember().GetByCustomerCode(QStringLiteral("%%7"), true); },
         "TSMMember", "GetByCustomerCode", 0, "  7", 240000},
        {"member filter, list form", [&] { TDBClientMember().GetAllByGenericFilter(QStringLiteral("a%b"), 2, 1, false, 50, 0, sort); },
         "TSMMember", "GetAllByGenericFilter", 0, "a b", 240000},
        {"member filter, count form", [] { TDBClientMember().GetCountAllByGenericFilter(QStringLiteral("a%b"), 2, 1, false); },
         "TSMMember", "GetCountAllByGenericFilter", 0, "a b", 240000},
        {"member filter without '%'", [] { TDBClientMember().GetCountAllByGenericFilter(QStringLiteral("Ana Sá"), 2, 1, false); },
         "TSMMember", "GetCountAllByGenericFilter", 0, "Ana Sá", 240000},
        {"mobile search filter", [] { TDBClientMember().GetAllMemberSearchForMobile(1, QStringLiteral("x%"), 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, true, 0, 0, 20, 0); },
         "TSMMember", "GetAllMemberSearchForMobile", 1, "x ", 240000},
        {"member import waits an hour", [&] { TDBClientMember().ImportMember(1, imports); },
         "TSMMember", "ImportMember", -1, nullptr, 3600000},
        {"member batch cancel waits an hour", [&] { TDBClientMember().BatchCancel(ids, TDateTime(), 2); },
         "TSMMember", "BatchCancel", -1, nullptr, 3600000},
        {"customer by IBAN", [] { TDBClientCustom().GetEntityByIban(QStringLiteral("PT50%0002")); },
         "TSMCustom", "GetEntityByIban", 0, "PT50 0002", 240000},
        {"customer by tax number", [] { TDBClientCustom().GetEntityByTaxPayerNumber(QStringLiteral("%")); },
         "TSMCustom", "GetEntityByTaxPayerNumber", 0, " ", 240000},
        {"customer filter", [&] { TDBClientCustom().GetAllByGenericFilter(QStringLiteral("50%"), 0, 1, true, 10, 1, sort); },
         "TSMCustom", "GetAllByGenericFilter", 0, "50 ", 240000},
        {"company by name", [] { TDBClientEnterpr().GetByName(QStringLiteral("A%B%C")); },
         "TSMEnterpr", "GetByName", 0, "A B C", 240000},
        {"entity by phone and e-mail: phone", [] { TDBClientEntity().GetEntityByCellPhoneAndEmail(1, QStringLiteral("91%"), QStringLiteral("a%b@c.pt"), 2); },
         "TSMEntity", "GetEntityByCellPhoneAndEmail", 1, "91 ", 240000},
        {"entity by phone and e-mail: e-mail", [] { TDBClientEntity().GetEntityByCellPhoneAndEmail(1, QStringLiteral("91%"), QStringLiteral("a%b@c.pt"), 2); },
         "TSMEntity", "GetEntityByCellPhoneAndEmail", 2, "a b@c.pt", 240000},
        {"plans held, renamed method", [] { TDBClientEnt_Pro().GetValidWithPerProd(4, true); },
         "TSMEnt_Pro", "GetWithPerProd", -1, nullptr, 240000},
        {"plan description is not encoded", [] { TDBClientEnt_Pro().SetExcludedDirectDebit(QStringLiteral("Plano 5% desc"), 1, 2, 1); },
         "TSMEnt_Pro", "SetExcludedDirectDebit", 0, "Plano 5% desc", 240000},
        {"digital contract to the app, renamed method", [] { TDBClientContrac().SendDigitalContractApp(9); },
         "TSMContrac", "SendDigitalContractAPP", -1, nullptr, 240000},
        {"card number, renamed method", [] { TDBClientIdent().GetEntity(QStringLiteral("12%34")); },
         "TSMIdent", "GetIdentifier", 0, "12 34", 240000},
        {"card by customer code", [] { TDBClientIdent().GetIdentifierByCustomCod(QStringLiteral("C%1")); },
         "TSMIdent", "GetIdentifierByCustomCod", 0, "C 1", 240000},
        {"cards without a given connection", [] { TDBClientIdent().GetAll(false); },
         "TSMIdent", "GetAll", -1, nullptr, 240000},
    };
    // These operations need an answer of their own kind to decode: a number for the count, a
    // quoted JSON text for the three lookups. Otherwise ASSERT_NO_THROW could fail over the answer
    // although the request was right.
    Script(QStringLiteral("GetCountAllByGenericFilter"), "0");
    Script(QStringLiteral("GetEntityByIban"), "\"\"");
    Script(QStringLiteral("GetEntityByTaxPayerNumber"), "\"\"");
    Script(QStringLiteral("GetEntityByCellPhoneAndEmail"), "\"\"");
    for (const TDeviation& row : rows) {
        SCOPED_TRACE(row.Label);
        // Without this the second row would find two requests and fail the count below.
        ClearRecords();
        ASSERT_NO_THROW(row.Call());
        const auto requests = Server.Requests();
        // Guards the index 0 used below. A fatal assertion leaves the whole test, so a row that
        // fails here also keeps the later rows from running, while the EXPECT checks let the loop
        // go on.
        ASSERT_EQ(requests.size(), 1);
        const QStringList segments = PathSegments(requests[0]);
        ASSERT_GE(segments.size(), 2);
        EXPECT_EQ(segments[0], QLatin1String(row.ServerClass));
        EXPECT_EQ(MethodOf(requests[0]), QLatin1String(row.Method));
        if (row.TextArg >= 0) {
            // The first argument follows class and method, hence the offset of 2. For argument 2
            // the path must have at least five segments before segment 4 is read.
            ASSERT_GT(segments.size(), row.TextArg + 2);
            EXPECT_EQ(segments[row.TextArg + 2], QString::fromUtf8(row.SentText));
        }
        // Compares the whole list, so a second recorded wait fails the row just as a wrong length
        // does.
        EXPECT_EQ(Timeouts(), std::vector<int>{row.TimeoutMs});
    }
}

// The view delete sends a new entity of the client's own table carrying only
// the view's Id, also when that Id is 0.
TEST_F(DcMemberClients, ViewDeleteSendsTheViewsIdAsAnEntity) {
    Script(QStringLiteral("Delete"), ResponseJson("true", "0"));
    // Id 0 is the edge case: the body must still carry "FId":0 and not leave the member out as a
    // default value.
    for (const qint64 id : {qint64(77), qint64(0)}) {
        SCOPED_TRACE(id);
        ClearRecords();
        TEnterprView view;
        SetDBObjectId(view, id);
        // Set only so that there is something besides the Id that could slip into the entity.
        view.SetName(QStringLiteral("Não enviar"));
        TDBClientEnterpr client;
        const auto response = client.DeleteView(&view);
        ASSERT_NE(response, nullptr);
        EXPECT_TRUE(response->Success());
        const auto requests = Server.Requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(MethodOf(requests[0]), QStringLiteral("Delete"));
        const QByteArray body = requests[0].Body;
        // The closing quote is part of the search text, so the view's own type name, TEnterprView,
        // would not match.
        EXPECT_TRUE(body.contains(R"("$type":"DB.Schema.TEnterpr")")) << body.toStdString();
        EXPECT_TRUE(body.contains("\"FId\":" + QByteArray::number(id))) << body.toStdString();
        EXPECT_FALSE(body.contains("N\\u00E3o enviar"));
    }
    // A failing delete reaches the caller; the temporary entity is freed all the same.
    Script(QStringLiteral("Delete"), "{}", 500);
    TEnterprView view;
    TDBClientEnterpr client;
    // The scripted status 500 has to surface as an exception, not as a null or unsuccessful
    // response.
    EXPECT_THROW(client.DeleteView(&view), ESysError);
}

// Goes through the registry in the order a caller does: Find gives the description of a class,
// Create makes a client from it, and Invoke runs one of its operations on that client by name.
TEST_F(DcMemberClients, RegistryFindsCreatesAndInvokesByName) {
    const char* const names[] = {"TDBClientMember", "TDBClientCustom", "TDBClientEnterpr", "TDBClientEntity",
                                 "TDBClientPhoto", "TDBClientEnt_Pro", "TDBClientContrac", "TDBClientAttach",
                                 "TDBClientNotAcc", "TDBClientNotSchC", "TDBClientIdent"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const TDBClientClass* c = TDBClientRegistry::Find(QLatin1String(name));
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->Name, name);
        EXPECT_NE(c->Create(), nullptr);
    }
    // Names are matched with their case, and an unknown name gives null rather than an exception,
    // so callers have to test the result of Find.
    EXPECT_EQ(TDBClientRegistry::Find(QStringLiteral("tdbclientmember")), nullptr);
    EXPECT_EQ(TDBClientRegistry::Find(QStringLiteral("TDBClientNobody")), nullptr);
    const auto all = TDBClientRegistry::All();
    // Searches by address: the registry must hand out the same description object that ClientClass
    // returns, not a copy.
    EXPECT_NE(std::find(all.begin(), all.end(), &TDBClientEntity::ClientClass()), all.end());

    // A lookup screen calls an operation by name with dynamic values.
    const TDBClientClass& entity = *TDBClientRegistry::Find(QStringLiteral("TDBClientEntity"));
    Script(QStringLiteral("GetAllEntityViewByEntityTypeAndClub"),
           R"([{"$type":"DB.Schema.ViewAur.TEntityView","$id":1,"FId":3,"FName":"Clube A"}])");
    Script(QStringLiteral("GetEntityByCellPhone"), "\"[1]\"");
    auto client = entity.Create();
    TDBClientResult listed =
        TDBClientRegistry::Invoke(*client, entity, QStringLiteral("GetAllEntityViewByEntityTypeAndClub"), {false, qint32(2), qint32(1)});
    ASSERT_NE(listed.List, nullptr);
    ASSERT_EQ(listed.List->Count(), 1);
    // The list comes back without its item type, so the caller casts to the class it knows the
    // operation yields. The cast is unchecked; it holds because the scripted answer names
    // TEntityView.
    EXPECT_EQ(static_cast<TEntityView*>(listed.List->RawItems().at(0))->Name(), QStringLiteral("Clube A"));
    TDBClientResult text = TDBClientRegistry::Invoke(*client, entity, QStringLiteral("GetEntityByCellPhone"), {QStringLiteral("9%")});
    // std::get throws if the scalar holds another kind, so this also checks that the result was
    // decoded as text.
    EXPECT_EQ(std::get<QString>(text.Scalar), QStringLiteral("[1]"));
    // A call by name encodes its text like a direct call: "9%" arrives as "9 " in segment 2, the
    // first argument.
    EXPECT_EQ(PathSegments(Server.Requests().last()).at(2), QStringLiteral("9 "));

    // Taken before the refused calls. An equal count afterwards shows that a name in the wrong
    // case, a missing value and a number in place of a bool are all caught before a request goes
    // out.
    const int sent = Server.RequestCount();
    EXPECT_THROW(TDBClientRegistry::Invoke(*client, entity, QStringLiteral("getall"), {false}), EArgumentError);
    EXPECT_THROW(TDBClientRegistry::Invoke(*client, entity, QStringLiteral("GetAll"), {}), EArgumentError);
    EXPECT_THROW(TDBClientRegistry::Invoke(*client, entity, QStringLiteral("GetAll"), {qint32(1)}), EArgumentError);
    EXPECT_EQ(Server.RequestCount(), sent);
}

// Every operation of these clients fits its server method in the catalogue.
TEST(DcMemberClientsCatalogue, EveryOperationFitsItsServerMethod) {
// The group macro applies this one to each class in its list and yields one address per class, so
// a class added to the list is checked here with no further change.
#define DC1_CLASS(C) &C::ClientClass(),
    const TDBClientClass* const classes[] = {VANTOR_DBCLIENTS_GROUP1(DC1_CLASS)};
#undef DC1_CLASS
    for (const TDBClientClass* c : classes) {
        // With no operations the inner loop would pass without having checked anything.
        EXPECT_FALSE(c->Ops.empty()) << c->Name;
        for (const TDBClientOp* op : c->Ops) {
            try {
                // A misfit is reported by an exception. Catching it per operation turns it into a
                // recorded failure and lets the walk go on, so one run shows all the misfits.
                CheckDBClientOp(*c, *op);
            } catch (const EArgumentError& e) {
                ADD_FAILURE() << e.Message().toStdString();
            }
        }
    }
    // Operation names are unique within a class: screens call them by name.
    for (const TDBClientClass* c : classes)
        for (const TDBClientOp* op : c->Ops) EXPECT_EQ(c->FindOp(QLatin1String(op->Name)), op) << c->Name << "." << op->Name;
}

}  // namespace
