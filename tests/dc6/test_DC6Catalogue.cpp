// Every operation of these data clients against the server's method
// catalogue: the method exists, the values reach it in number and kind, the
// result is read as the catalogue says; and the registry knows every class.

#include "DB.Client.Group6.h"
#include "DataClientCatalogue.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<const TDBClientClass*> Group6Classes() {
#define DC6_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP6(DC6_ENTRY)};
#undef DC6_ENTRY
}

TEST(DC6Catalogue, EveryOperationMatchesItsServerMethod) {
    const DCTest::TCatalogueWalk walk = DCTest::ExpectOperationsFitCatalogue(Group6Classes());
    EXPECT_TRUE(walk.Constants.empty());
    EXPECT_TRUE(walk.Timeouts.empty());
}

TEST(DC6Catalogue, RegistryCreatesEveryClassByName) { DCTest::ExpectRegistryMakesEveryClass(Group6Classes()); }

}  // namespace
