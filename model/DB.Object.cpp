/*
 * Gives each object memory of its own or, while a placement scope is active on the thread, a place
 * in a shared block. A prefix before the object records which, so operator delete needs no scope
 * and may run on another thread. A block is freed when its placement has let go and its last
 * object is deleted. The arena holds owning pointers to objects from either source.
 */
#include "DB.Object.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>

// The head of a placement's block: the objects in it still alive, plus one
// while the placement fills it.
struct TObjectBlock {
    // Three objects placed make it 4; when the placement moves on it is 3, and the third delete
    // frees the block.
    std::atomic<std::size_t> Live{1};
};

namespace {

// The word in front of every object, padded to keep the object's alignment:
// its block, or null for a heap object.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) TObjectPrefix {
    TObjectBlock* Block;
};
constexpr std::size_t kPrefix = sizeof(TObjectPrefix);
constexpr std::size_t kAlign = alignof(TObjectPrefix);
// The head is rounded up so that the first prefix is aligned: 8 bytes at an alignment of 16 take
// (8 + 15) / 16 * 16 = 16.
constexpr std::size_t kBlockHead = (sizeof(TObjectBlock) + kAlign - 1) / kAlign * kAlign;

thread_local TObjectPlacement* tPlacement = nullptr;

void Release(TObjectBlock* aBlock) {
    // fetch_sub returns the count before the subtraction, so 1 means the last holder. The
    // acquire-release order lets that thread see the others' work before it frees the memory.
    if (aBlock->Live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        aBlock->~TObjectBlock();
        std::free(aBlock);
    }
}

}  // namespace

void* TDBObject::operator new(std::size_t aSize) {
    if (tPlacement && aSize <= TObjectPlacement::BlockBytes / 4) return tPlacement->Place(aSize);
    auto* prefix = static_cast<TObjectPrefix*>(::operator new(kPrefix + aSize));
    prefix->Block = nullptr;
    return prefix + 1;
}

void TDBObject::operator delete(void* aObject) noexcept {
    if (!aObject) return;
    auto* prefix = static_cast<TObjectPrefix*>(aObject) - 1;
    if (prefix->Block)
        Release(prefix->Block);
    else
        ::operator delete(prefix);
}

TObjectPlacement::~TObjectPlacement() {
    if (FBlock) Release(FBlock);
}

// Scopes may nest, each restoring the one before, so they must end in reverse order on the thread
// that opened them.
TObjectPlacement::Scope::Scope(TObjectPlacement& aPlacement) : FPrevious(tPlacement) { tPlacement = &aPlacement; }

TObjectPlacement::Scope::~Scope() { tPlacement = FPrevious; }

void* TObjectPlacement::Place(std::size_t aSize) {
    const std::size_t need = kPrefix + (aSize + kAlign - 1) / kAlign * kAlign;
    if (std::size_t(FEnd - FNext) < need) {
        const std::size_t bytes = std::max(FNextBytes, kBlockHead + need);
        void* memory = std::malloc(bytes);
        if (!memory) throw std::bad_alloc();
        // The old block is let go only after the new memory is there, so a failed malloc leaves
        // the placement as it was.
        if (FBlock) Release(FBlock);
        FBlock = new (memory) TObjectBlock;
        FNext = static_cast<char*>(memory) + kBlockHead;
        FEnd = static_cast<char*>(memory) + bytes;
        FNextBytes = std::min(bytes * 2 + 64, BlockBytes);
    }
    auto* prefix = reinterpret_cast<TObjectPrefix*>(FNext);
    prefix->Block = FBlock;
    // Relaxed order is enough because the placement's own count keeps the block alive meanwhile.
    FBlock->Live.fetch_add(1, std::memory_order_relaxed);
    FNext += need;
    return prefix + 1;
}

TDBObject* TObjectArena::Adopt(std::unique_ptr<TDBObject> aObject) {
    TDBObject* raw = aObject.get();
    if (raw) FObjects.push_back(std::move(aObject));
    return raw;
}

void TObjectArena::TakeFrom(TObjectArena& aOther) {
    // Taking from itself would end in the clear below and destroy every object held.
    if (&aOther == this) return;
    FObjects.reserve(FObjects.size() + aOther.FObjects.size());
    std::move(aOther.FObjects.begin(), aOther.FObjects.end(), std::back_inserter(FObjects));
    aOther.FObjects.clear();
}

std::vector<std::unique_ptr<TDBObject>> TObjectArena::Release() {
    std::vector<std::unique_ptr<TDBObject>> out;
    out.swap(FObjects);
    return out;
}

bool TObjectArena::Owns(const TDBObject* aObject) const {
    return std::any_of(FObjects.begin(), FObjects.end(),
                       [aObject](const std::unique_ptr<TDBObject>& p) { return p.get() == aObject; });
}
