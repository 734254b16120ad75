// Huge-page advice for big buffers: the kernel marks the advised range; a
// small buffer and a null one are left as they are.

#include "Sys.Memory.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>

namespace {

// Whether the mapping holding aAddress carries the huge-page advice ("hg" in its VmFlags).
bool AdvisedForHugePages(const void* aAddress) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return false;
    const auto at = reinterpret_cast<std::uintptr_t>(aAddress);
    bool inside = false;
    // Read whole: a /proc file has no size, so QFile finds its end at once.
    for (const QByteArray& raw : smaps.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        if (dash > 0 && space > dash) {
            bool okFrom = false, okTo = false;
            const quint64 from = line.left(dash).toULongLong(&okFrom, 16);
            const quint64 to = line.mid(dash + 1, space - dash - 1).toULongLong(&okTo, 16);
            if (okFrom && okTo) {
                inside = at >= from && at < to;
                continue;
            }
        }
        if (inside && line.startsWith("VmFlags:")) return (line + ' ').contains(" hg ");
    }
    return false;
}

TEST(SysMemory, ABigBufferIsAdvisedForHugePagesAndASmallOneIsNot) {
    if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "this kernel has no transparent huge pages";
    constexpr size_t kBig = size_t(16) * 1024 * 1024, kSmall = size_t(1) * 1024 * 1024;
    void* big = mmap(nullptr, kBig, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    void* small = mmap(nullptr, kSmall, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(big, MAP_FAILED);
    ASSERT_NE(small, MAP_FAILED);
    char* const bigBytes = static_cast<char*>(big);
    // Not on a page boundary, as a buffer behind its allocator's header is.
    SysMemory::AdviseHugePages(bigBytes + 16, qsizetype(kBig - 16));
    SysMemory::AdviseHugePages(small, qsizetype(kSmall));
    SysMemory::AdviseHugePages(nullptr, qsizetype(kBig));
    EXPECT_TRUE(AdvisedForHugePages(bigBytes + kBig / 2));
    // The edges, shared with other allocations, keep their pages.
    EXPECT_FALSE(AdvisedForHugePages(bigBytes + 16));
    EXPECT_FALSE(AdvisedForHugePages(small));
    munmap(big, kBig);
    munmap(small, kSmall);
}

}  // namespace
