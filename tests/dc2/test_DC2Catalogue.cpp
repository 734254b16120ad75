// Every operation of these data clients against the server's method
// catalogue: the method exists, the values reach it in number and kind, the
// result is read as the catalogue says, and the registry finds the classes.

#include "DB.Client.Group2.h"
#include "DataClientCatalogue.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

std::vector<const TDBClientClass*> Group2Classes() {
#define DC2_ENTRY(C) &C::ClientClass(),
    return {VANTOR_DBCLIENTS_GROUP2(DC2_ENTRY)};
#undef DC2_ENTRY
}

TEST(DC2Catalogue, EveryOperationMatchesItsServerMethod) {
    const auto classes = Group2Classes();
    ASSERT_EQ(classes.size(), 22u);
    for (const TDBClientClass* c : classes)
        EXPECT_EQ(QString::fromLatin1(c->ServerClass), QStringLiteral("TSM") + QString::fromLatin1(c->Name).mid(9))
            << c->Name;
    const DCTest::TCatalogueWalk walk = DCTest::ExpectOperationsFitCatalogue(classes);
    // No operation of these clients sends a constant or waits longer than usual.
    EXPECT_TRUE(walk.Constants.empty());
    EXPECT_TRUE(walk.Timeouts.empty());
}

TEST(DC2Catalogue, RegistryCreatesEveryClassByName) {
    DCTest::ExpectRegistryMakesEveryClass(Group2Classes());
    EXPECT_EQ(TDBClientRegistry::Find(QStringLiteral("TDBClientprodgrp")), nullptr);
}

}  // namespace
