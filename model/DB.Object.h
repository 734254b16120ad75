#pragma once
// The common base of the entity classes and view records, and the arena that
// owns decoded objects.
//
// Ownership: an object belongs to whoever made it. Objects decoded from JSON
// live in the arena of the serializer that decoded them; links and list items
// are plain pointers into that arena (or into any other owner) and never own
// what they point to. A caller that wants decoded objects to outlive the
// serializer takes its arena. A hand-made entity is owned by its maker, and so
// are the items put into its lists: the usual way is one arena per task that
// makes both (see docs/model.md).

#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

struct TClassMeta;

class TDBObject {
public:
    TDBObject() = default;
    virtual ~TDBObject() = default;
    // Entities have identity: links and lists point at them, so they are
    // neither copied nor moved.
    TDBObject(const TDBObject&) = delete;
    TDBObject& operator=(const TDBObject&) = delete;

    virtual const TClassMeta& ClassMeta() const = 0;

    // An object made with new sits on the heap, or in a block of the
    // placement active on the thread (TObjectPlacement); a word in front of
    // it says which, so that delete frees either alike, whoever owns the
    // object by then and on whatever thread.
    static void* operator new(std::size_t aSize);
    static void operator delete(void* aObject) noexcept;
    static void* operator new(std::size_t, void* aPlace) noexcept { return aPlace; }
    static void operator delete(void*, void*) noexcept {}
};

struct TObjectBlock;

// While one is active on a thread (Scope), objects made there with new are
// placed one after another in shared blocks instead of a heap block each: a
// decode of thousands of objects spent a fifth of its time in malloc and
// free. Each block counts its living objects and is freed with the last; the
// placement only holds the block it is filling. Objects' memory is kept
// until every other object of their block is gone too.
class TObjectPlacement {
public:
    TObjectPlacement() = default;
    ~TObjectPlacement();
    TObjectPlacement(const TObjectPlacement&) = delete;
    TObjectPlacement& operator=(const TObjectPlacement&) = delete;

    class Scope {
    public:
        explicit Scope(TObjectPlacement& aPlacement);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TObjectPlacement* FPrevious;
    };

    // Bytes of the largest block; an object larger than a quarter goes to
    // the heap. The first block is small and each next one twice the last,
    // so that a decode of a few objects kept for long holds little memory.
    static constexpr std::size_t BlockBytes = 64 * 1024 - 64;
    static constexpr std::size_t FirstBlockBytes = 4 * 1024 - 64;

private:
    friend class TDBObject;
    void* Place(std::size_t aSize);

    TObjectBlock* FBlock = nullptr;
    char* FNext = nullptr;
    char* FEnd = nullptr;
    std::size_t FNextBytes = FirstBlockBytes;
};

// An owning list of objects. Move-only: handing decoded objects to a caller is
// moving the arena (or merging it into the caller's).
class TObjectArena {
public:
    TObjectArena() = default;
    TObjectArena(TObjectArena&&) noexcept = default;
    TObjectArena& operator=(TObjectArena&&) noexcept = default;
    TObjectArena(const TObjectArena&) = delete;
    TObjectArena& operator=(const TObjectArena&) = delete;

    // Takes ownership and returns the object for further use.
    TDBObject* Adopt(std::unique_ptr<TDBObject> aObject);

    // Makes a new object of the class and keeps it.
    template <typename T>
    T* Make() {
        auto obj = std::make_unique<T>();
        T* raw = obj.get();
        FObjects.push_back(std::move(obj));
        return raw;
    }

    // Moves every object of aOther into this arena (aOther ends empty).
    void TakeFrom(TObjectArena& aOther);

    // Hands every object to the caller; the arena ends empty.
    std::vector<std::unique_ptr<TDBObject>> Release();

    bool Owns(const TDBObject* aObject) const;
    qsizetype Count() const { return static_cast<qsizetype>(FObjects.size()); }
    bool IsEmpty() const { return FObjects.empty(); }
    TDBObject* At(qsizetype aIndex) const { return FObjects.at(static_cast<size_t>(aIndex)).get(); }
    void Clear() { FObjects.clear(); }

private:
    std::vector<std::unique_ptr<TDBObject>> FObjects;
};
