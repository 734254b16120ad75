#pragma once
// Texts made by the decoder, several to one block.
//
// A block per text made malloc and free a fifth of a decode. The pool writes
// each text after the last one into a shared QString block and gives every
// text a reference on it: the block goes with the last text that holds it,
// wherever and whenever that is. A text that is changed while it shares the
// block is copied out first, as any shared QString is; once it is the block's
// only holder it may grow over the dead texts around it, which nobody reads.
// The cost is memory: one surviving text keeps its block (a few KB) alive.

#include <QString>

#include <string_view>

class TTextPool {
public:
    TTextPool() = default;
    ~TTextPool();
    TTextPool(const TTextPool&) = delete;
    TTextPool& operator=(const TTextPool&) = delete;

    // The same text as QString::fromUtf8 makes of the bytes. Well-formed
    // UTF-8 goes to the pool; empty, long, malformed texts and those with a
    // byte order mark go through QString::fromUtf8 itself.
    QString FromUtf8(std::string_view aUtf8);

    // Lets go of the current block (its texts keep it while they live).
    void Drop();

    // Code units the largest block holds; a text of more than a quarter
    // gets its own. The first block is small and each next one twice the
    // last, so that a few texts kept for long hold little memory.
    static constexpr qsizetype BlockUnits = 2040;
    static constexpr qsizetype FirstBlockUnits = 120;

private:
    QTypedArrayData<char16_t>* FBlock = nullptr;
    char16_t* FNext = nullptr;
    char16_t* FEnd = nullptr;
    qsizetype FNextUnits = FirstBlockUnits;
};
