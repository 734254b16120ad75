#pragma once
// The shared loopback stand-in of the application server and the fixture
// that points the session at it.

#include "DataClientTestEnv.h"

namespace DC5Test {

using namespace DCTest;

}  // namespace DC5Test
