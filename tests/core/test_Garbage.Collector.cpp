#include "Garbage.Collector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records its own destruction in a shared log.
struct TTracked {
    TTracked(std::vector<int>& aLog, int aTag) : Log(aLog), Tag(aTag) {}
    ~TTracked() { Log.push_back(Tag); }
    std::vector<int>& Log;
    int Tag;
};

struct TOther {
    explicit TOther(int& aCount) : Count(aCount) {}
    ~TOther() { ++Count; }
    int& Count;
};

TEST(GarbageCollector, FreeingFreesEveryObjectOfAnyClassNewestFirst) {
    std::vector<int> log;
    int others = 0;
    {
        TGarbageCollector gc;
        TTracked* first = gc.Add(std::make_unique<TTracked>(log, 1));
        gc.Add(std::make_unique<TOther>(others));
        gc.Add(std::make_unique<TTracked>(log, 3));
        EXPECT_EQ(first->Tag, 1);  // the object is handed back for use
        EXPECT_EQ(gc.Count(), 3);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<int>{3, 1}));
    EXPECT_EQ(others, 1);
}

TEST(GarbageCollector, EmptyFreesAndLeavesAUsableCollector) {
    std::vector<int> log;
    TGarbageCollector gc;
    for (int i = 1; i <= 3; ++i) gc.Add(std::make_unique<TTracked>(log, i));
    gc.Empty();
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(gc.Count(), 0);

    gc.Add(std::make_unique<TTracked>(log, 4));
    EXPECT_EQ(gc.Count(), 1);
    gc.Empty();
    EXPECT_EQ(log.back(), 4);
    EXPECT_EQ(gc.Add(std::unique_ptr<TTracked>()), nullptr);  // nothing to keep
    EXPECT_EQ(gc.Count(), 0);
}

}  // namespace
