#pragma once
// A suite fixture that starts the local stand-in server once (ephemeral
// port, a fresh demo database with a few members, the report server on the
// next port; a suite after another with the same options gets the same
// server with the database as it was once started) and signs the session in as the demo manager before every test,
// so that data clients run against real answers.
//
// Also the checks the stand-in suites share: a write answered as done, rows
// found in a list by key or by text, and one save → get → list → update →
// delete round trip that fits every entity client of the standard shape.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "Server.Http.h"
#include "Server.Options.h"
#include "Sys.Response.Test.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace DCTest {

class TStandInFixture : public ::testing::Test {
public:
    // The server of a suite is kept for the next suite of the process with
    // the same options, its database put back as it was
    // once started and what it wrote beside it gone; this stops it (the
    // program's end does).
    static void StopKept();

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static quint16 ServerPort();
    // Stops the server and starts it again on the same database, then signs
    // the session in again: its connections and whatever they kept (pages,
    // statements) are gone, as after a restart of the server (benches time
    // a cold answer so).
    static void RestartServer();
    // Runs a function on the server's thread with its service (to look into
    // the store or do there what a method of another area would) and waits.
    static void RunOnServer(const std::function<void(TVantorService&)>& aWork);
    // The first value of a query run on the server's connection (invalid
    // when it has none).
    static QVariant Scalar(const QString& aSql, const QVariantList& aValues = {});
    // A statement run on the server's connection; a failure fails the test.
    static void Exec(const QString& aSql, const QVariantList& aValues = {});
    // A numbering (document type, series) of today's counter year registered
    // with the tax authority, as a series the club added is before its first
    // document: a code of the demo's own making. Its code.
    static QString RegisterNumbering(qint64 aTypeId, qint64 aSeriesId);
    // The folder the server writes its mail to (one .eml file each).
    static QString Outbox();
    // Options a suite's server starts with beyond the defaults: set it in the
    // suite's SetUpTestSuite before calling this class's.
    static inline std::function<void(TServerOptions&)> gExtraOptions;
    // The demo login the session signs in with.
    static QString Login() { return QStringLiteral("gestor@demo.vantor"); }
    // Signs the session in again with another demo login (a trainer, a
    // salesman), as the program does; the next test signs in as Login().
    static void SignInAs(const QString& aLogin);
    // The year of the day the demo was made around: what it made as "this
    // year's" (registered series, the year before's files) carries it, while
    // what is done today carries today's.
    static int DemoYear();

private:
    static void SignIn();
    static bool ReuseKept(const TServerOptions& aWanted);
    static inline TServerOptions gOptions;
    static inline std::unique_ptr<TVantorServerThread> gServer;
    // Why the server did not start. A failure in SetUpTestSuite would make
    // CTest count every test of the suite as skipped; each test fails instead.
    static inline std::string gStartError;
};

// The seeded rows a new party needs, looked up by listing (ids are not
// fixed): the first club, the prompt payment term, cash, Portugal. The
// clients that read them keep them alive as long as this object lives; a
// row that is missing fails the test and reads as none.
class TDemoRows {
public:
    TDemoRows();
    ~TDemoRows();
    TClub* Club() const;
    TCompany* Company() const;
    TPayTerm* PayTerm() const;
    TPayMech* PayMech() const;
    TCountry* Country() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};

// The fields every party needs before it can be saved.
template <typename T>
void FillParty(T& aParty, const TDemoRows& aRows, const QString& aName, TEntityType aType) {
    aParty.SetName(aName);
    aParty.SetEntityTypeId(int(aType));
    aParty.SetEntityCreatedDate(TDateTime::EncodeDateTime(2026, 3, 2, 10, 0, 0, 0));
    aParty.SetClubId(aRows.Club());
    if constexpr (requires { aParty.SetPayTermId(aRows.PayTerm()); }) {
        aParty.SetPayTermId(aRows.PayTerm());
        aParty.SetPayMechId(aRows.PayMech());
        aParty.SetCountryId(aRows.Country());
    }
}

// A member of the demo's club made now (gender and birthday set), with no
// record of any area yet: for tests that need a member the demo's areas
// have not filled. Its key, 0 when the server refused it.
qint64 NewBareMember(const QString& aName);

// The server answered a write as done: successful, with the key of the row
// written. (The response reader takes neither "FDone" nor "FKind" from the
// answer, so the operation done is not checked.) A failure shows the
// server's message.
::testing::AssertionResult Written(const TSysResponseTest* aResponse);
// The server answered a write as refused, with a message saying why.
::testing::AssertionResult Refused(const TSysResponseTest* aResponse);

// The first item whose key is aId; nullptr when the list has none.
template <typename T>
T* FindId(const TDBList<T>* aList, qint64 aId) {
    if (!aList) return nullptr;
    for (T* item : *aList)
        if (DBObjectId(item) == aId) return item;
    return nullptr;
}

template <typename T, typename TPred>
T* FindIf(const TDBList<T>* aList, TPred aPred) {
    if (!aList) return nullptr;
    for (T* item : *aList)
        if (aPred(*item)) return item;
    return nullptr;
}

// The calls of the standard shape differ only in their trailing flags: these
// pick the form a client has.
template <typename C>
auto GetById(C& aClient, qint64 aId) {
    const qint32 key = qint32(aId);
    if constexpr (requires { aClient.Get(key); })
        return aClient.Get(key);
    else
        return aClient.Get(key, true);
}

template <typename C, typename E>
auto SaveOf(C& aClient, const E* aObject) {
    if constexpr (requires { aClient.SaveUpdate(aObject); })
        return aClient.SaveUpdate(aObject);
    else
        return aClient.SaveUpdate(aObject, false);
}

// GetAll() or GetAll(bool) only: a GetAll of an id (a company, a club) is
// another list.
template <typename C>
constexpr bool HasFlagList = requires(C& c) { static_cast<decltype(c.GetAll(true)) (C::*)(bool)>(&C::GetAll); };
template <typename C>
constexpr bool HasPlainList = requires(C& c) { c.GetAll(); } || HasFlagList<C>;

template <typename C>
auto ListAll(C& aClient) {
    if constexpr (requires { aClient.GetAll(); })
        return aClient.GetAll();
    else
        return aClient.GetAll(true);
}

// One entity client's whole life of a row: a new row saved is answered as
// done with its new key, reads back with the text it was given (also
// through the plain list when the client has one), an update keeps the key
// and changes the text, the delete is answered as done, the row is gone, and
// deleting it again is answered as refused. aFill sets the text and every
// required field; aText reads the text back.
template <typename TClient, typename TEntity>
void ExpectRoundTrip(const std::function<void(TEntity&, const QString&)>& aFill,
                     const std::function<QString(const TEntity&)>& aText, const QString& aFirst,
                     const QString& aSecond) {
    TClient client;
    auto fresh = std::make_unique<TEntity>();
    aFill(*fresh, aFirst);
    const auto inserted = SaveOf(client, fresh.get());
    ASSERT_TRUE(Written(inserted.get()));
    const qint64 id = inserted->Id();

    TEntity* got = GetById(client, id);
    ASSERT_NE(got, nullptr) << "the saved row " << id << " does not read back";
    EXPECT_EQ(DBObjectId(got), id);
    EXPECT_EQ(aText(*got), aFirst);

    if constexpr (HasPlainList<TClient>) {
        const auto all = ListAll(client);
        const TEntity* listed = FindId(all.get(), id);
        ASSERT_NE(listed, nullptr) << "the saved row " << id << " is not in the list";
        EXPECT_EQ(aText(*listed), aFirst);
    }

    aFill(*got, aSecond);
    const auto updated = SaveOf(client, got);
    ASSERT_TRUE(Written(updated.get()));
    EXPECT_EQ(updated->Id(), id);
    {
        TClient other;
        const TEntity* again = GetById(other, id);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(aText(*again), aSecond);
    }

    const auto removed = client.Delete(got);
    ASSERT_TRUE(Written(removed.get()));
    {
        TClient other;
        EXPECT_EQ(GetById(other, id), nullptr) << "the deleted row " << id << " still reads back";
    }
    EXPECT_TRUE(Refused(client.Delete(got).get()));
}

// A row of a table of round trips: the name shown by the test and the body.
struct TRoundTripCase {
    const char* Name;
    std::function<void()> Run;
};

inline void PrintTo(const TRoundTripCase& aCase, std::ostream* aOut) { *aOut << aCase.Name; }

inline std::string RoundTripName(const ::testing::TestParamInfo<TRoundTripCase>& aInfo) { return aInfo.param.Name; }

}  // namespace DCTest
