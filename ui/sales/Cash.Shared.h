#pragma once
// What the cash desk's and the account editors' view models share: the
// pickers' "none" id, the "every one" id of the server's filters, and a copy
// of a record for a worker (a save never sends the object the screen edits).

#include "DB.Client.DocScSt.h"
#include "DB.JsonSerializer.h"
#include "Record.Copy.h"
#include "DB.Schema.h"

#include <memory>

namespace CashDesk {

// A picker's empty row: no record chosen.
constexpr qint64 NoneId = -9999997;
// The server's "every one" filter value.
constexpr qint64 AllId = -9999999;

using ::CopyRecord;
using ::TRecordCopy;

}  // namespace CashDesk

// The account's document series read whole (its sector and type with their
// names), on the worker that read the account; the series' client stays
// alive with the account's owner.
template <typename TAccount>
std::shared_ptr<void> AccSeriesNamed(TAccount* aAccount, std::shared_ptr<void> aOwner) {
    if (!aAccount || !aAccount->DocScStId() || aAccount->DocScStId()->Id() <= 0) return aOwner;
    auto series = std::make_shared<TDBClientDocScSt>();
    TDocScSt* full = series->Get(qint32(aAccount->DocScStId()->Id()));
    if (!full) return aOwner;
    // Reading the links here reads them on this worker.
    if (full->DocSctId()) (void)full->DocSctId()->Description();
    if (full->DocSettId()) (void)full->DocSettId()->Name();
    aAccount->SetDocScStId(full);
    return std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<TDBClientDocScSt>>>(std::move(aOwner), series);
}
