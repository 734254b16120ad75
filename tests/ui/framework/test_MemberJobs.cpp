// The member-records jobs: a copy goes to the worker, the member's records
// are read again only after a success, the set read is applied before the
// outcome is told, and refusals and failures reach the right step; a save
// refused as an outdated copy is told, then undone as a cancel is.

#include "FrameworkTestUtil.h"

#include "DB.Schema.h"
#include "Record.MemberJobs.h"
#include "Record.MemberOutcomes.h"
#include "Sys.RecordVersion.h"
#include "Sys.Exceptions.h"
#include "Sys.TaskRunner.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

using FrameworkTest::WaitForTasks;

namespace {

// What the fake server answers and what it was asked; the workers write it.
struct TMemberJobsServer {
    // Held by the client while it logs a call or answers. The tests read and set the fields
    // without it, which is sound only while no job is out, that is after WaitForTasks.
    std::mutex Lock;
    // Steers the writes alone; GetAllByMember succeeds whatever is set here, so a missing read in
    // the log means that it was not asked for.
    enum class TAnswer { Success, Refusal, Nothing, Throw } Answer = TAnswer::Success;
    QString Message = QStringLiteral("Gravado");
    QString ThrowText = QStringLiteral("Servidor em baixo");
    QStringList Calls;          // "SaveUpdate", "SaveUpdate notify=1", "Delete", "Read 7"
    // Kept for comparing addresses and not to be dereferenced: the worker's copy may be gone once
    // the job has ended. What the tests need of its content is copied to SentName.
    const TTrainer* Sent = nullptr;
    QString SentName;
};

// One server for the whole program, because the jobs create their clients from the type alone and
// a test has no instance to hand them. Its state outlives a test, hence the reset in SetUp.
TMemberJobsServer& MemberJobsServer() {
    static TMemberJobsServer server;
    return server;
}

// Offers the calls that the job templates make on a data client. It holds no answers itself; each
// write goes through Answer, which takes them from the shared server.
class TMemberJobsClient {
public:
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTrainer* aRecord) { return Answer(QStringLiteral("SaveUpdate"), aRecord); }
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTrainer* aRecord, bool aNotify) {
        // The flag is converted to a number so that the log reads "notify=1" or "notify=0".
        return Answer(QStringLiteral("SaveUpdate notify=%1").arg(int(aNotify)), aRecord);
    }
    std::unique_ptr<TSysResponseTest> Delete(const TTrainer* aRecord) { return Answer(QStringLiteral("Delete"), aRecord); }
    // Two records of the member, owned by this client.
    std::unique_ptr<TDBList<TTrainer>> GetAllByMember(qint32 aMemberId) {
        {
            TMemberJobsServer& s = MemberJobsServer();
            // The lock covers just the log entry; the records made below belong to this client and
            // need no guard.
            std::lock_guard guard(s.Lock);
            s.Calls << QStringLiteral("Read %1").arg(aMemberId);
        }
        auto list = std::make_unique<TDBList<TTrainer>>();
        for (int i = 1; i <= 2; ++i) {
            // The list gets a bare pointer while FOwned keeps the record, so the records are valid
            // only as long as this client lives.
            auto* t = FOwned.emplace_back(std::make_unique<TTrainer>()).get();
            // The ids are built from the member's: member 7 gets 71 and 72, member 4 gets 41 and
            // 42. An applied id thus shows whose records were read.
            t->SetId(aMemberId * 10 + i);
            list->Add(t);
        }
        return list;
    }

private:
    // Logs the call before it chooses the answer, so that a write that throws or returns nothing
    // is counted too. The guard is released on every way out, the exception included.
    std::unique_ptr<TSysResponseTest> Answer(const QString& aCall, const TTrainer* aRecord) {
        TMemberJobsServer& s = MemberJobsServer();
        std::lock_guard guard(s.Lock);
        s.Calls << aCall;
        s.Sent = aRecord;
        // Copied at once, while the record is certain to exist.
        s.SentName = aRecord ? aRecord->Name() : QString();
        switch (s.Answer) {
            case TMemberJobsServer::TAnswer::Throw: throw ESysError(s.ThrowText);
            case TMemberJobsServer::TAnswer::Nothing: return nullptr;
            default: break;
        }
        auto r = std::make_unique<TSysResponseTest>();
        // Success and Refusal share this path and the same message; they differ in this flag
        // alone.
        r->SetSuccess(s.Answer == TMemberJobsServer::TAnswer::Success);
        r->SetMessageX(s.Message);
        return r;
    }
    // Holds pointers and not records: when the vector grows, the trainers stay where they are and
    // the pointers already in the list remain good.
    std::vector<std::unique_ptr<TTrainer>> FOwned;
};

using TLoadedTrainers = MemberJobs::TRecords<TTrainer, TMemberJobsClient>;

// Builds the reading step that the tests share. The lambda takes a 32-bit id while the step itself
// is given 64 bits, so FetchWith has to deal with ids that do not fit before the client is called.
MemberJobs::TFetch<TLoadedTrainers> ReadTrainers() {
    return MemberJobs::FetchWith<TTrainer, TMemberJobsClient>(
        [](TMemberJobsClient& aClient, qint32 aMemberId) { return aClient.GetAllByMember(aMemberId); });
}

// What reached the GUI thread, in order.
struct TSeen {
    QStringList Steps;
    // The ids are copied out during Apply, since the records belong to the client behind the
    // loaded set and may go with it.
    std::vector<qint64> AppliedIds;
    // Logs the step even for an empty set, so a wrong call without records is still seen in Steps.
    void Apply(std::shared_ptr<TLoadedTrainers>&& aLoaded) {
        Steps << QStringLiteral("apply");
        if (aLoaded && aLoaded->List)
            for (const TTrainer* t : *aLoaded->List) AppliedIds.push_back(t->Id());
    }
};

class MemberJobsTest : public ::testing::Test {
protected:
    // Resets the server only. The tests with a table call it again for each case and then have to
    // clear Seen themselves.
    void SetUp() override {
        TMemberJobsServer& s = MemberJobsServer();
        s.Answer = TMemberJobsServer::TAnswer::Success;
        s.Message = QStringLiteral("Gravado");
        s.ThrowText = QStringLiteral("Servidor em baixo");
        s.Calls.clear();
        s.Sent = nullptr;
        s.SentName.clear();
    }
    // The callbacks point into this fixture, and Seen is destroyed before Runner, so no job may be
    // out when the members go.
    void TearDown() override { EXPECT_TRUE(WaitForTasks()) << "jobs still out after the test"; }

    // Sends a save or delete of Record for member 7 and logs each callback: "apply" for the
    // records, "done" for the outcome, "failed" for an exception. The order in Steps is the order
    // in which they arrived.
    void Send(MemberJobs::TSend<TTrainer, TMemberJobsClient> aSend) {
        MemberJobs::Send<TTrainer, TMemberJobsClient, TLoadedTrainers>(
            Runner, QStringLiteral("save"), &Record, 7, std::move(aSend), ReadTrainers(),
            [this](std::shared_ptr<TLoadedTrainers>&& aLoaded) { Seen.Apply(std::move(aLoaded)); },
            [this](bool aOk, const QString& aMessage) {
                // An empty message leaves the blank at the end, so a refusal without text reads
                // "done 0 " and the expected strings must keep that blank.
                Seen.Steps << QStringLiteral("done %1 %2").arg(int(aOk)).arg(aMessage);
            },
            [this](const QString& aText) { Seen.Steps << QStringLiteral("failed ") + aText; });
        // The screen's record may change at once: the worker has its own copy.
        Record.SetName(QStringLiteral("Mudado depois"));
        // A failed assertion leaves this helper but not the test that called it, so the checks
        // after Send still run.
        ASSERT_TRUE(WaitForTasks());
    }

    TTaskRunner Runner;
    TTrainer Record;
    TSeen Seen;
};

}  // namespace

TEST_F(MemberJobsTest, ASavedRecordIsACopyAndTheMembersRecordsComeBackBeforeTheOutcome) {
    Record.SetId(3);
    Record.SetName(QStringLiteral("Ana Lopes"));
    Send(MemberJobs::SaveUpdate<TTrainer, TMemberJobsClient>());

    const TMemberJobsServer& s = MemberJobsServer();
    // Another address alone would not prove a copy made in time. The name does: Send renames
    // Record right after the call, yet the server must have seen the old one.
    EXPECT_NE(s.Sent, &Record);
    EXPECT_EQ(s.SentName, QStringLiteral("Ana Lopes"));
    // The save comes first and the reading second, so the records applied already contain what was
    // saved.
    EXPECT_EQ(s.Calls, QStringList({QStringLiteral("SaveUpdate"), QStringLiteral("Read 7")}));
    EXPECT_EQ(Seen.Steps, QStringList({QStringLiteral("apply"), QStringLiteral("done 1 Gravado")}));
    EXPECT_EQ(Seen.AppliedIds, (std::vector<qint64>{71, 72}));
}

TEST_F(MemberJobsTest, TheSendersCallTheClientsOwnWrites) {
    const struct {
        MemberJobs::TSend<TTrainer, TMemberJobsClient> Send;
        QString Call;
    } cases[] = {
        {MemberJobs::SaveUpdate<TTrainer, TMemberJobsClient>(true), QStringLiteral("SaveUpdate notify=1")},
        {MemberJobs::SaveUpdate<TTrainer, TMemberJobsClient>(false), QStringLiteral("SaveUpdate notify=0")},
        {MemberJobs::Delete<TTrainer, TMemberJobsClient>(), QStringLiteral("Delete")},
    };
    for (const auto& c : cases) {
        // Clears the log of the case before; without it the calls would add up and the comparison
        // would fail from the second case on.
        SetUp();
        Seen = {};
        Send(c.Send);
        // Each sender must reach its own call of the client, and each success must be followed by
        // one reading.
        EXPECT_EQ(MemberJobsServer().Calls, QStringList({c.Call, QStringLiteral("Read 7")})) << c.Call.toStdString();
        EXPECT_EQ(Seen.Steps, QStringList({QStringLiteral("apply"), QStringLiteral("done 1 Gravado")}));
    }
}

TEST_F(MemberJobsTest, RefusalsAndFailuresReadNothingAgainAndApplyNothing) {
    const struct {
        TMemberJobsServer::TAnswer Answer;
        // The one step expected. The text of a thrown error is built with the runner's ErrorText,
        // so the test does not repeat its wording.
        QString Step;
    } cases[] = {
        // The server's refusal is an outcome, with its message.
        {TMemberJobsServer::TAnswer::Refusal, QStringLiteral("done 0 Gravado")},
        // No answer at all is a refusal without a message, never a success.
        {TMemberJobsServer::TAnswer::Nothing, QStringLiteral("done 0 ")},
        // A call that throws goes to the failure step only.
        {TMemberJobsServer::TAnswer::Throw, QStringLiteral("failed ") + TTaskRunner::ErrorText(ESysError(QStringLiteral("Servidor em baixo")))},
    };
    for (const auto& c : cases) {
        SetUp();
        // Set after SetUp, which would put the answer back to Success.
        MemberJobsServer().Answer = c.Answer;
        Seen = {};
        Send(MemberJobs::Delete<TTrainer, TMemberJobsClient>());
        // Just the write itself: after a refusal or failure nothing was changed on the server, so
        // there is no reason to read again.
        EXPECT_EQ(MemberJobsServer().Calls, QStringList({QStringLiteral("Delete")})) << c.Step.toStdString();
        EXPECT_EQ(Seen.Steps, QStringList({c.Step}));
        EXPECT_TRUE(Seen.AppliedIds.empty());
    }
}

TEST_F(MemberJobsTest, ALoadAppliesTheRecordsThenTellsAndAFailedLoadAppliesNothing) {
    auto apply = [this](std::shared_ptr<TLoadedTrainers>&& aLoaded) { Seen.Apply(std::move(aLoaded)); };
    // A load tells success and failure through this one callback, where a send has a separate one
    // for exceptions; the flag tells them apart.
    auto done = [this](bool aOk, const QString& aError) { Seen.Steps << QStringLiteral("done %1 %2").arg(int(aOk)).arg(aError); };
    MemberJobs::Load<TLoadedTrainers>(Runner, QStringLiteral("load"), 4, ReadTrainers(), apply, done);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Seen.Steps, QStringList({QStringLiteral("apply"), QStringLiteral("done 1 ")}));
    EXPECT_EQ(Seen.AppliedIds, (std::vector<qint64>{41, 42}));

    Seen = {};
    // Throws in place of reading, to show that the exception becomes an outcome with its text and
    // that apply is skipped.
    MemberJobs::TFetch<TLoadedTrainers> broken = [](qint64) -> std::shared_ptr<TLoadedTrainers> {
        throw ESysError(QStringLiteral("Sem ligação"));
    };
    MemberJobs::Load<TLoadedTrainers>(Runner, QStringLiteral("load"), 4, broken, apply, done);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Seen.Steps,
              QStringList({QStringLiteral("done 0 ") + TTaskRunner::ErrorText(ESysError(QStringLiteral("Sem ligação")))}));

    // A member id beyond 32 bits is never cut to another member's: nothing is read.
    Seen = {};
    // Needed because the first load left "Read 4" in the log.
    MemberJobsServer().Calls.clear();
    // The id is 8589934592, whose lower 32 bits are all zero. Cut to 32 bits it would ask for
    // member 0, and "Read 0" would appear in the log.
    MemberJobs::Load<TLoadedTrainers>(Runner, QStringLiteral("load"), qint64(1) << 33, ReadTrainers(), apply, done);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(Seen.Steps.size(), 1);
    // Only the start is checked: the load must fail, whatever its text says.
    EXPECT_TRUE(Seen.Steps.at(0).startsWith(QStringLiteral("done 0 "))) << Seen.Steps.at(0).toStdString();
    EXPECT_TRUE(MemberJobsServer().Calls.isEmpty());
}

namespace {

// A member-record view model as SaveAndTell sees it: its runner, its load
// channel and the outcomes it tells (written down in order).
struct TOutcomesViewModel {
    static inline const QString LoadChannel = QStringLiteral("load");
    TTaskRunner& Tasks() { return Runner; }
    // In the cases below the flag arrives as 0 with a refusal by the server and as 1 with an
    // exception.
    void Saved(bool aOk, const QString& aMessage, bool aFlag) {
        Seen->Steps << QStringLiteral("saved %1 %2 %3").arg(int(aOk)).arg(aMessage).arg(int(aFlag));
    }
    void Cancelled(bool aOk, const QString& aError) { Seen->Steps << QStringLiteral("cancelled %1 %2").arg(int(aOk)).arg(aError); }
    TTaskRunner Runner;
    // Points to the fixture's log and must be set before the save, as both outcomes write through
    // it without a check.
    TSeen* Seen = nullptr;
};

}  // namespace

TEST_F(MemberJobsTest, ASaveRefusedAsAnOutdatedCopyIsToldThenTheMembersRecordsAreReadAgain) {
    using A = TMemberJobsServer::TAnswer;
    const QString stale = RecordVersion::StaleText;
    // An exception's text passes through ErrorText before it is told, and the outdated copy must
    // still be recognised on that way.
    const QString failedStale = TTaskRunner::ErrorText(ESysError(stale));
    const struct {
        const char* Name;
        A Answer;
        QString Text;
        // Zero marks a record that was not stored yet.
        qint64 Id;
        QStringList Steps;
    } cases[] = {
        {"refused as stale", A::Refusal, stale, 3,
         {QStringLiteral("saved 0 %1 0").arg(stale), QStringLiteral("reopened"), QStringLiteral("cancelled 1 ")}},
        {"failed as stale", A::Throw, stale, 3,
         {QStringLiteral("saved 0 %1 1").arg(failedStale), QStringLiteral("reopened"), QStringLiteral("cancelled 1 ")}},
        // Any other refusal keeps the edits: nothing is read.
        {"another refusal", A::Refusal, QStringLiteral("Falta o nutricionista."), 3, {QStringLiteral("saved 0 Falta o nutricionista. 0")}},
        // A new record has no stored copy to read.
        {"a new record", A::Refusal, stale, 0, {QStringLiteral("saved 0 %1 0").arg(stale)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        MemberJobsServer().Answer = c.Answer;
        // The text goes into both places; the answer chosen decides which of the two the client
        // uses.
        MemberJobsServer().Message = c.Text;
        MemberJobsServer().ThrowText = c.Text;
        Seen = {};
        // A new view model for each case, with its own runner. It is destroyed at the end of the
        // round, so the wait below must come before that.
        TOutcomesViewModel vm;
        vm.Seen = &Seen;
        Record.SetId(c.Id);
        // Takes two functions for loaded records: the first for the reading after a success, the
        // second for the reading after an outdated copy. They log different words, so a mix-up
        // would show as "apply" where "reopened" is expected.
        MemberJobs::SaveAndTell<TTrainer, TMemberJobsClient, TLoadedTrainers>(
            &vm, QStringLiteral("save"), &Record, 7, MemberJobs::SaveUpdate<TTrainer, TMemberJobsClient>(), ReadTrainers(),
            [this](std::shared_ptr<TLoadedTrainers>&& aLoaded) { Seen.Apply(std::move(aLoaded)); }, true,
            [this](std::shared_ptr<TLoadedTrainers>&& aLoaded) {
                Seen.Steps << QStringLiteral("reopened");
                if (aLoaded && aLoaded->List)
                    for (const TTrainer* t : *aLoaded->List) Seen.AppliedIds.push_back(t->Id());
            });
        // Has to cover two jobs in a row, since the second reading starts only once the refused
        // save has been told.
        ASSERT_TRUE(WaitForTasks());
        EXPECT_EQ(Seen.Steps, c.Steps);
        // Derived from the expected steps, so a case states once whether the records are read
        // again.
        const bool reads = c.Steps.contains(QStringLiteral("reopened"));
        const QStringList calls = reads ? QStringList({QStringLiteral("SaveUpdate"), QStringLiteral("Read 7")})
                                        : QStringList({QStringLiteral("SaveUpdate")});
        const std::vector<qint64> applied = reads ? std::vector<qint64>{71, 72} : std::vector<qint64>{};
        EXPECT_EQ(MemberJobsServer().Calls, calls);
        EXPECT_EQ(Seen.AppliedIds, applied);
    }
}
