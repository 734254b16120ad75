#pragma once
// The demo's history of documents and payments (server/seed/): fourteen
// months of a few customers' current accounts up to the seed's day, counter
// sales, direct-debit collections and online payment requests. The test
// suites' small company lacks the sales customers it is made for; a suite
// that wants it calls it after SalesKit::SeedSaleCustomers.

#include <QDate>
#include <QList>

class TServerStore;

namespace DocumentHistory {

// The first days of the last aCount months up to aLast's (the store's day
// when invalid), less those a SAF-T file already holds (documents dated
// there would be missing from the file).
QList<QDate> OpenMonths(TServerStore& aStore, int aCount, QDate aLast = {});

// Does nothing when the customers are missing or the history is there.
void SeedDocumentHistory(TServerStore& aStore);

}  // namespace DocumentHistory
