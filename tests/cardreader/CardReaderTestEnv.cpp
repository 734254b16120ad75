// Every in-process test of this suite keeps the program's files (settings,
// log) in the per-process temporary tree, not in the build's bin folder.

#include "CardReaderTestUtil.h"

#include <gtest/gtest.h>

namespace {

class TempAppFolder : public ::testing::Environment {
public:
    void SetUp() override { CardReaderTest::UseTempAppFolder(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TempAppFolder);

}  // namespace
