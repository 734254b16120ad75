#include "Sys.Memory.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace SysMemory {

void AdviseHugePages(const void* aData, qsizetype aSize) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) * 1024 * 1024;
    if (!aData || aSize < qsizetype(2 * kHuge)) return;
    // Only whole huge pages inside the buffer: the advice covers pages, and
    // the buffer's edges are shared with other allocations.
    const auto begin = (reinterpret_cast<std::uintptr_t>(aData) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(aData) + std::uintptr_t(aSize)) & ~(kHuge - 1);
    if (end <= begin) return;
    // Advice only: refused (no transparent huge pages here), the buffer works as before.
    (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)aData;
    (void)aSize;
#endif
}

}  // namespace SysMemory
