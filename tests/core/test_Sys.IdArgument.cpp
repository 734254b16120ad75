// The one conversion of a 64-bit id to a 32-bit server argument: what fits
// passes unchanged (the "all"/"none" markers among it), what does not is
// refused with a message naming the id, never cut to its low bits.

#include "Sys.Exceptions.h"
#include "Sys.IdArgument.h"

#include <gtest/gtest.h>

namespace {

TEST(IdArgument, WhatFitsPassesAndWhatDoesNotIsRefused) {
    struct TCase {
        qint64 Id;
        bool Fits;
    };
    const TCase cases[] = {
        {(qint64(1) << 31) - 1, true},   // the largest that fits
        {(qint64(1) << 31) + 1, false},  // cut, it would be -2147483647
        {qint64(1) << 53, false},        // cut, it would be 0
        {(qint64(1) << 32) + 5, false},  // cut, it would be 5: another record
        {-9999999, true},                // "all"
        {-(qint64(1) << 31), true},
        {-(qint64(1) << 31) - 1, false},
        {0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Id);
        if (c.Fits) {
            EXPECT_EQ(IdArgument32(c.Id), c.Id);
            continue;
        }
        try {
            IdArgument32(c.Id);
            ADD_FAILURE() << "not refused";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O identificador %1 não pode ser pedido ao servidor.").arg(c.Id));
        }
    }
}

}  // namespace
