// The observer wrapper's notices: who is told, how often, and in what state.

#include "Decor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records every state it is told, tagged with its name, into a shared log.
class TRecorder : public iObserver {
public:
    // The log is held by reference, so it must outlive the recorder. Recorders that share one log
    // also show the order in which they were told, which separate logs would lose.
    TRecorder(std::vector<std::pair<char, TStateObj>>& aLog, char aName) : FLog(aLog), FName(aName) {}
    void Update(TStateObj aStateObj) override { FLog.emplace_back(FName, aStateObj); }

private:
    std::vector<std::pair<char, TStateObj>>& FLog;
    char FName;
};

using TLog = std::vector<std::pair<char, TStateObj>>;

// Log is declared before A and B because they bind to it, so it is built first and destroyed after
// them. Each test gets a new fixture and starts with an empty log.
class DecorTest : public ::testing::Test {
protected:
    TDecor Decor;
    TLog Log;
    TRecorder A{Log, 'a'};
    TRecorder B{Log, 'b'};
};

}  // namespace

TEST_F(DecorTest, StartsUnchangedAndNewIsIgnored) {
    Decor.RegisterObserver(&A);
    EXPECT_EQ(Decor.StateObj(), TStateObj::Unchanged);
    Decor.SetStateObj(TStateObj::New);
    EXPECT_EQ(Decor.StateObj(), TStateObj::Unchanged);
    EXPECT_TRUE(Log.empty());

    // New is tried again from Modified, because from Unchanged a write that merely reset the state
    // would look the same as one that was ignored.
    Decor.SetStateObj(TStateObj::Modified);
    Decor.SetStateObj(TStateObj::New);
    EXPECT_EQ(Decor.StateObj(), TStateObj::Modified) << "New must not replace the state";
    EXPECT_EQ(Log, (TLog{{'a', TStateObj::Modified}}));
}

TEST_F(DecorTest, EveryWriteNotifiesInRegistrationOrderEvenWhenUnchanged) {
    // B goes first so that registration order differs from the order of names and of declaration.
    Decor.RegisterObserver(&B);
    Decor.RegisterObserver(&A);
    Decor.SetStateObj(TStateObj::Modified);
    Decor.SetStateObj(TStateObj::Modified);
    Decor.SetStateObj(TStateObj::Unchanged);
    Decor.SetStateObj(TStateObj::Deleted);
    // Four writes to two observers give eight entries. Both observers hear of one write before the
    // next, and the repeated Modified is not swallowed.
    EXPECT_EQ(Log, (TLog{{'b', TStateObj::Modified},
                         {'a', TStateObj::Modified},
                         {'b', TStateObj::Modified},
                         {'a', TStateObj::Modified},
                         {'b', TStateObj::Unchanged},
                         {'a', TStateObj::Unchanged},
                         {'b', TStateObj::Deleted},
                         {'a', TStateObj::Deleted}}));
}

TEST_F(DecorTest, DuplicatesNullAndRemoval) {
    struct TCase {
        const char* Name;
        // Takes pointers, so a case can register the same observer twice or pass null.
        std::function<void(TDecor&, iObserver*, iObserver*)> Arrange;
        TLog Expected;
    };
    const TCase cases[] = {
        {"registered twice is told twice",
         [](TDecor& d, iObserver* a, iObserver*) {
             d.RegisterObserver(a);
             d.RegisterObserver(a);
         },
         {{'a', TStateObj::Modified}, {'a', TStateObj::Modified}}},
        {"one removal of a duplicate removes one",
         [](TDecor& d, iObserver* a, iObserver*) {
             d.RegisterObserver(a);
             d.RegisterObserver(a);
             d.RemoveObserver(a);
         },
         {{'a', TStateObj::Modified}}},
        {"a null entry is skipped",
         [](TDecor& d, iObserver* a, iObserver* b) {
             // The null sits between two observers, so b being told shows that the round goes on
             // past it.
             d.RegisterObserver(a);
             d.RegisterObserver(nullptr);
             d.RegisterObserver(b);
         },
         {{'a', TStateObj::Modified}, {'b', TStateObj::Modified}}},
        {"removing an observer not in the list changes nothing",
         [](TDecor& d, iObserver* a, iObserver* b) {
             d.RegisterObserver(a);
             d.RemoveObserver(b);
             d.RemoveObserver(nullptr);
         },
         {{'a', TStateObj::Modified}}},
        {"removal takes the first occurrence, order of the rest kept",
         [](TDecor& d, iObserver* a, iObserver* b) {
             // From a, b, a the removal leaves b, a. Dropping the last match would leave a, b, and
             // dropping both only b.
             d.RegisterObserver(a);
             d.RegisterObserver(b);
             d.RegisterObserver(a);
             d.RemoveObserver(a);
         },
         {{'b', TStateObj::Modified}, {'a', TStateObj::Modified}}},
    };
    for (const TCase& c : cases) {
        // Decorator, log and recorders are new for each case, so no registration carries over to
        // the next one.
        TDecor decor;
        TLog log;
        TRecorder a(log, 'a');
        TRecorder b(log, 'b');
        c.Arrange(decor, &a, &b);
        decor.SetStateObj(TStateObj::Modified);
        EXPECT_EQ(log, c.Expected) << c.Name;
    }
}

TEST_F(DecorTest, ValuesChangedFollowsStateWritesAndEntityChanges) {
    int changes = 0;
    // A lambda connected without a context object runs directly inside the emit, so the count is
    // current as soon as each call returns.
    QObject::connect(&Decor, &TDecor::ValuesChanged, [&changes] { ++changes; });
    Decor.SetStateObj(TStateObj::New);
    EXPECT_EQ(changes, 0);
    Decor.SetStateObj(TStateObj::Modified);
    // Second signal: the Modified write gave the first, and this call gives another without
    // writing a state.
    Decor.EntityChanged();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Decor.StateObj(), TStateObj::Modified) << "an entity change keeps the state";
}
