#pragma once
// The shared loopback stand-in of the application server or of the report
// server, for the tests that set up their own session.

#include "DataClientTestEnv.h"

namespace DC2Test {

using namespace DCTest;

}  // namespace DC2Test
