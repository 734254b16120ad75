#pragma once
// A copy of a record for an editor or a worker (a save never sends the
// object the screen edits): the record and the serializer that owns it.

#include "DB.JsonSerializer.h"
#include "DB.Object.h"
#include "Sys.IdArgument.h"

#include <memory>

template <typename T>
struct TRecordCopy {
    std::shared_ptr<TDBJsonSerializer> Owner;
    T* Record = nullptr;
    // Links the editor made (a club picked for a record that had none).
    std::shared_ptr<TObjectArena> Made;

    template <typename L>
    L* MakeLink() {
        if (!Made) Made = std::make_shared<TObjectArena>();
        return Made->template Make<L>();
    }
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

