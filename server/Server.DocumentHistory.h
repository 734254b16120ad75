#pragma once
// The demo's history of documents and payments (server/seed/): fourteen
// months of a few customers' current accounts up to the seed's day, counter
// sales, direct-debit collections and online payment requests. The test
// suites' small company lacks the sales customers it is made for; a suite
// that wants it calls it after SalesKit::SeedSaleCustomers.

class TServerStore;

namespace DocumentHistory {

// Does nothing when the customers are missing or the history is there.
void SeedDocumentHistory(TServerStore& aStore);

}  // namespace DocumentHistory
