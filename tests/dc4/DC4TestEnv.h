#pragma once
// The shared loopback stand-in of the application server and the fixture
// that points the session at it.

#include "DataClientTestEnv.h"

namespace DC4Test {

using namespace DCTest;

}  // namespace DC4Test
