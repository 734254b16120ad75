#pragma once
// The engine tests run against the shared loopback stand-in of the
// application server, opening bare connections rather than the session.

#include "DataClientTestEnv.h"

namespace Dc1Test {

using namespace DCTest;
using TEngineFixture = DCTest::TDirectFixture;

}  // namespace Dc1Test
