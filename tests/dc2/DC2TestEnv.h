#pragma once
// The data-client tests against the shared loopback stand-in of the
// application server, with the login session pointed at it.

#include "DC2Fake.h"
