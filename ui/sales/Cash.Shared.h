#pragma once
// What the cash desk's and the account editors' view models share: the
// pickers' "none" id, the "every one" id of the server's filters, and a copy
// of a record for a worker (a save never sends the object the screen edits).

#include "DB.JsonSerializer.h"

#include <memory>

namespace CashDesk {

// A picker's empty row: no record chosen.
constexpr qint64 NoneId = -9999997;
// The server's "every one" filter value.
constexpr qint64 AllId = -9999999;

// A record and the serializer that owns it.
template <typename T>
struct TRecordCopy {
    std::shared_ptr<TDBJsonSerializer> Owner;
    T* Record = nullptr;
};

// A deep copy through the codec, on the calling thread.
template <typename T>
TRecordCopy<T> CopyRecord(const T* aRecord) {
    TRecordCopy<T> c;
    if (!aRecord) return c;
    c.Owner = std::make_shared<TDBJsonSerializer>(true);
    c.Record = c.Owner->template FromJson<T>(c.Owner->ToJson(aRecord));
    return c;
}

}  // namespace CashDesk
