#pragma once
// The shared loopback stand-ins of the application server and of the report
// server (on the next port); answers here are scripted per "Class.Method".

#include "DataClientTestEnv.h"

namespace DC3Test {

using DCTest::JsonOf;
using DCTest::ResponseJson;
using DCTest::TCall;
using DCTest::TFakeServer;
using DCTest::TWireCase;
using TDataClientFixture = DCTest::TAppReportFixture;

}  // namespace DC3Test
