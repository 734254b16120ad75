#pragma once
// The walk every data-client suite makes over its group's operations against
// the server's method catalogue: the method exists, receives what the
// operation sends (its arguments in the server's order and its constants),
// kind by kind, and answers what the operation decodes; texts are the only
// encoded values; names are unique and found by name; composite operations
// have their by-name body. What the suites expect of their own group (the
// longer time-outs, the encoded texts) is handed back to check.

#include "DB.Client.Engine.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace DCTest {

struct TCatalogueWalk {
    std::map<std::string, int> Timeouts;  // "Client.Op" of every operation not waiting the usual 240000 ms
    std::set<std::string> Encoded;        // "Client.Op.Param" of every encoded text
    std::set<std::string> Constants;      // "Client.Op" of every operation that sends a constant
};

// aReadsOtherClass: "Client.Op" of operations that read the answer as another
// class than the catalogue names (on purpose).
TCatalogueWalk ExpectOperationsFitCatalogue(const std::vector<const TDBClientClass*>& aClasses,
                                            const std::set<std::string>& aReadsOtherClass = {});

// The registry finds every class of the group by its name and makes a client of it.
void ExpectRegistryMakesEveryClass(const std::vector<const TDBClientClass*>& aClasses);

}  // namespace DCTest
