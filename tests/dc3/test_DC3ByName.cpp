// A screen that calls an operation by name must get what the typed call
// gets: the same requests and the same result, also for the operations whose
// typed body does more than one standard call (filter rows, editor lists,
// encoded remarks, a view delete, an answer read its own way).

#include "DC3TestEnv.h"

#include "DB.Client.Group1.h"
#include "DB.Client.Group2.h"
#include "DB.Client.Group3.h"
#include "DB.Client.Group4.h"
#include "DB.Client.Group5.h"
#include "DB.Client.Group6.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace DC3Test;

// What a call did: its result as text, or the error it raised.
struct TOutcome {
    // Run fills one of the two texts and leaves the other empty. Comparing both therefore tells a
    // call that raised from one that returned, and two refusals must also agree on their message.
    QString Result;
    QString Error;
};

// Flattens each recorded request to one line, such as "TSMAccCash.Get(5|True)". Comparing two of
// these lists checks server class, method, values, number and order of the requests at once, and a
// failure prints them readably.
QStringList Requests(const QList<TCall>& aCalls) {
    QStringList out;
    for (const TCall& c : aCalls)
        out << c.ServerClass + QLatin1Char('.') + c.Method + QLatin1Char('(') + c.Sent.join(QLatin1Char('|')) + QLatin1Char(')');
    return out;
}

class DC3ByName : public TDataClientFixture {
protected:
    // Turns a call's result into text so that results of different shapes can be compared. The
    // members are tried in order: response, list, object, then the scalar. "none" is left for a
    // result with no object part whose scalar is neither a text nor a flag.
    static QString Describe(const TDBClientResult& r) {
        if (r.Response) return QString::fromUtf8(JsonOf(r.Response.get()));
        if (r.List) return QString::fromUtf8(JsonOf(*r.List));
        if (r.Object) return QString::fromUtf8(JsonOf(r.Object));
        // The prefix keeps a returned text "true" apart from the flag true, which is described as
        // plain "true".
        if (const auto* text = std::get_if<QString>(&r.Scalar)) return QStringLiteral("text:") + *text;
        if (const auto* flag = std::get_if<bool>(&r.Scalar)) return *flag ? QStringLiteral("true") : QStringLiteral("false");
        return QStringLiteral("none");
    }
    // Describe runs inside the try, so an error raised while the result is written as JSON is
    // recorded like one raised by the call. Only ESysError is turned into an outcome; an exception
    // of another type leaves Run and fails the test.
    template <typename F>
    static TOutcome Run(F&& aCall) {
        try {
            return {Describe(aCall()), QString()};
        } catch (const ESysError& e) {
            return {QString(), e.Message()};
        }
    }
};

TEST_F(DC3ByName, CompositeOperationsByNameDoWhatTheTypedCallsDo) {
    TObjectArena arena;
    auto eventTypes = std::make_shared<TDBList<TEventTp>>();
    // Six rows with ids 1 to 6. The first has no category at all, which is a different input for a
    // category filter than a row carrying a number.
    const std::optional<qint32> categories[] = {std::nullopt, 9, 16, 17, 10, 3};
    qint64 id = 0;
    for (const auto& category : categories) {
        auto* e = arena.Make<TEventTp>();
        e->SetId(++id);
        // For std::nullopt the setter is skipped, so the member stays unset instead of being
        // written as 0.
        if (category) e->SetEventCategoryId(*category);
        eventTypes->Add(e);
    }
    auto products = std::make_shared<TDBList<TProduct>>();
    for (int i = 1; i <= 2; ++i) {
        auto* p = arena.Make<TProduct>();
        p->SetId(40 + i);
        p->SetDescription(QStringLiteral("Produto %1").arg(i));
        products->Add(p);
    }
    auto* till = arena.Make<TAccCash>();
    till->SetId(5);
    till->SetDescription(QStringLiteral("Caixa da receção"));
    auto* staffView = arena.Make<TStaffView>();
    SetDBObjectId(*staffView, 44);
    auto* account = arena.Make<TAccCash>();
    account->SetId(31);

    struct TCase {
        const char* Client;
        const char* Op;
        // The kind of each value counts as well as the value: an integer parameter needs
        // qint32(7), and a flag needs a bool, since the registry refuses a value of the wrong
        // kind.
        std::vector<TDBClientValue> Args;
        const char* ScriptMethod;  // the method of the client's server class answered; "" for the default
        QByteArray Answer;
        // Takes the base class and casts inside, so that one table can hold calls on different
        // client classes. The client passed in must have been created from the class named in
        // Client.
        std::function<TDBClientResult(TDBClient&)> Typed;  // the typed call on a client of the class
    };
    const TCase cases[] = {
        {"TDBClientProduct", "GetAllForFilter", {true}, "GetAll", JsonOf(*products),
         [](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientProduct>(c).GetAllForFilter(true)); }},
        {"TDBClientProdGrp", "GetAllForFilter", {false}, "GetAll", "null",
         [](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientProdGrp>(c).GetAllForFilter(false)); }},
        {"TDBClientEventTp", "GetAllForEdit", {true}, "GetAll", JsonOf(*eventTypes),
         [](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientEventTp>(c).GetAllForEdit(true)); }},
        {"TDBClientEventTp", "GetAllForEditForProspec", {}, "GetAll", JsonOf(*eventTypes),
         [](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientEventTp>(c).GetAllForEditForProspec()); }},
        {"TDBClientWktPMbr", "SetWktPnDtMemberRemarks", {qint32(7), QStringLiteral("50% feito/ok")}, "", "",
         [](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientWktPMbr>(c).SetWktPnDtMemberRemarks(7, QStringLiteral("50% feito/ok"))); }},
        {"TDBClientTriggerX", "Execute", {qint32(3)}, "Execute", "false",
         [](TDBClient& c) { return DBResultOf(TDBClientValue(DBClientAs<TDBClientTriggerX>(c).Execute(3))); }},
        {"TDBClientAccCash", "GetAccCashDescription", {qint32(5)}, "Get", JsonOf(till),
         [](TDBClient& c) { return DBResultOf(TDBClientValue(DBClientAs<TDBClientAccCash>(c).GetAccCashDescription(5))); }},
        {"TDBClientStaff", "DeleteView", {static_cast<const TDBObject*>(staffView)}, "", "",
         [staffView](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientStaff>(c).DeleteView(staffView)); }},
        {"TDBClientAccount", "SaveUpdate", {static_cast<const TDBObject*>(account)}, "SaveUpdate",
         R"({"FSuccess":true,"FId":31,"FDone":"PUpdated","FMessageX":"ok"})",
         [account](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientAccount>(c).SaveUpdate(account)); }},
        // A club without the marketing key: the same refusal both ways.
        {"TDBClientBrevo", "GetAllContactList", {qint32(1)}, "Get", "null",
         [](TDBClient& c) { return DBResultOf(DBClientAs<TDBClientBrevo>(c).GetAllContactList(1)); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Client) + "." + c.Op);
        const TDBClientClass* cls = TDBClientRegistry::Find(QString::fromLatin1(c.Client));
        ASSERT_NE(cls, nullptr);
        // The key uses the server's class, not the client's, and the answer is set before either
        // call, so both run against the same script.
        if (*c.ScriptMethod)
            App.Script(QString::fromLatin1(cls->ServerClass) + QLatin1Char('.') + QString::fromLatin1(c.ScriptMethod), c.Answer);
        // Empties the recorder so that App.Calls() holds the typed call's requests alone.
        ClearRecords();
        // Results that live with their data client are read while it lives.
        const std::unique_ptr<TDBClient> typedClient = cls->Create();
        const TOutcome typed = Run([&] { return c.Typed(*typedClient); });
        const QStringList typedRequests = Requests(App.Calls());
        // Without this guard two empty request lists would compare equal, and a case that sent
        // nothing would pass.
        ASSERT_FALSE(typedRequests.isEmpty());

        ClearRecords();
        // A second client of the same class, so the call by name cannot lean on anything the typed
        // call left in the first one.
        const std::unique_ptr<TDBClient> client = cls->Create();
        const TOutcome byName =
            Run([&] { return TDBClientRegistry::Invoke(*client, *cls, QString::fromLatin1(c.Op), c.Args); });
        EXPECT_EQ(Requests(App.Calls()), typedRequests);
        EXPECT_EQ(byName.Result, typed.Result);
        EXPECT_EQ(byName.Error, typed.Error);
    }
}

TEST_F(DC3ByName, CompositeOperationsCheckTheirArgumentsBeforeSending) {
    TObjectArena arena;
    // A valid TDBObject of the wrong class. The cast to the base pointer compiles, so the mismatch
    // can only be found while the call runs.
    auto* notAView = arena.Make<TProduct>();
    const TDBClientClass* staff = TDBClientRegistry::Find(QStringLiteral("TDBClientStaff"));
    ASSERT_NE(staff, nullptr);
    const std::unique_ptr<TDBClient> client = staff->Create();
    // Cleared once for the whole test: the check at the end then covers all the refused calls
    // together.
    ClearRecords();
    // An object of another class, a missing value, a value of the wrong kind.
    EXPECT_THROW(TDBClientRegistry::Invoke(*client, *staff, QStringLiteral("DeleteView"),
                                           {static_cast<const TDBObject*>(notAView)}),
                 EArgumentError);
    EXPECT_THROW(TDBClientRegistry::Invoke(*client, *staff, QStringLiteral("DeleteView"), {}), EArgumentError);
    const TDBClientClass* product = TDBClientRegistry::Find(QStringLiteral("TDBClientProduct"));
    ASSERT_NE(product, nullptr);
    const std::unique_ptr<TDBClient> productClient = product->Create();
    // The parameter is a flag, and an integer 1 is not converted to true.
    EXPECT_THROW(TDBClientRegistry::Invoke(*productClient, *product, QStringLiteral("GetAllForFilter"), {qint32(1)}),
                 EArgumentError);
    // A client of another class than the operation's.
    EXPECT_THROW(TDBClientRegistry::Invoke(*client, *product, QStringLiteral("GetAllForFilter"), {true}), EArgumentError);
    // No refused call reached the application server, so the arguments were checked before
    // anything was sent.
    EXPECT_TRUE(App.Calls().isEmpty());
}

}  // namespace
