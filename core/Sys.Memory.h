#pragma once
// Memory advice for big buffers.

#include <QtGlobal>

namespace SysMemory {

// Asks for huge pages behind a buffer of many megabytes that is about to be
// filled: faulting in tens of megabytes four kilobytes at a time costs more
// than writing them (a fifth of a long list's answer went on it). Smaller
// buffers, and systems without the advice, are left as they are.
void AdviseHugePages(const void* aData, qsizetype aSize);

}  // namespace SysMemory
