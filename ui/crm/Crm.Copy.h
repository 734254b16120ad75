#pragma once
// A copy of an entity (with what its links point at) for a worker to send,
// so that a job never reads an object the screen shows or edits.

#include <memory>

class TDBJsonSerializer;
class TDBObject;

struct TWorkerCopy {
    std::shared_ptr<TDBJsonSerializer> Owner;  // owns the copy and its links
    TDBObject* Object = nullptr;
};

// Throws ESysError when the entity cannot be copied.
TWorkerCopy CopyForWorker(const TDBObject& aObject);
