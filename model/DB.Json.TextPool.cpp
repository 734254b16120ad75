/*
 * Turns UTF-8 bytes into QStrings that share reference-counted blocks. FromUtf8 decodes straight
 * into the free space between FNext and FEnd and moves FNext only after decoding succeeded, so a
 * refused text uses no room and goes to QString::fromUtf8 instead. The pool holds one reference on
 * its current block and each pooled text holds another; Drop gives back only the pool's.
 */
#include "DB.Json.TextPool.h"

#include <algorithm>
#include <cstring>

namespace {

// Well-formed UTF-8 into UTF-16 (never more units than bytes); -1 for
// anything else, and for U+FEFF, so that QString::fromUtf8 decides those.
qsizetype DecodeUtf8(const unsigned char* p, const unsigned char* const end, char16_t* out) {
    char16_t* const start = out;
    while (p < end) {
        // Runs of ASCII eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            // A set top bit marks a byte that is not ASCII. The code below then takes one
            // character, and the next round tries eight bytes again.
            if (word & 0x8080808080808080ULL) break;
            for (int i = 0; i < 8; ++i) out[i] = char16_t(p[i]);
            p += 8;
            out += 8;
        }
        if (p == end) break;
        const unsigned char b = *p;
        if (b < 0x80) {
            *out++ = b;
            ++p;
            continue;
        }
        const qsizetype left = end - p;
        // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
        if (b >= 0xC2 && b <= 0xDF) {
            if (left < 2 || (p[1] & 0xC0) != 0x80) return -1;
            *out++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (left < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return -1;
            if (b == 0xE0 && p[1] < 0xA0) return -1;  // overlong
            if (b == 0xED && p[1] >= 0xA0) return -1;  // a surrogate's own code
            const char16_t c = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            if (c == 0xFEFF) return -1;
            *out++ = c;
            p += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (left < 4 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80 || (p[3] & 0xC0) != 0x80) return -1;
            if (b == 0xF0 && p[1] < 0x90) return -1;  // overlong
            if (b == 0xF4 && p[1] >= 0x90) return -1;  // past U+10FFFF
            // Four bytes become a surrogate pair: F0 9F 98 80 gives c = 0x1F600, less 0x10000 is
            // 0xF600, so the units are D83D and DE00.
            const char32_t c =
                (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            *out++ = char16_t(0xD800 + ((c - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
            p += 4;
        } else {
            return -1;
        }
    }
    return out - start;
}

}  // namespace

TTextPool::~TTextPool() { Drop(); }

void TTextPool::Drop() {
    if (FBlock && !FBlock->deref()) QTypedArrayData<char16_t>::deallocate(FBlock);
    FBlock = nullptr;
    FNext = FEnd = nullptr;
}

QString TTextPool::FromUtf8(std::string_view aUtf8) {
    const qsizetype n = qsizetype(aUtf8.size());
    if (n == 0 || n > BlockUnits / 4) return QString::fromUtf8(aUtf8.data(), n);
    // Room is checked for the worst case, one unit per byte and the terminator, because the
    // decoder itself never checks its output.
    if (FEnd - FNext < n + 1) {
        Drop();
        const qsizetype units = std::max(FNextUnits, n + 1);
        auto [block, data] = QTypedArrayData<char16_t>::allocate(units);
        if (!block) return QString::fromUtf8(aUtf8.data(), n);
        FBlock = block;
        FNext = data;
        FEnd = data + units;
        // With short texts the blocks grow 120, 244, 492, 988, 1980 and then stay at 2040 units.
        FNextUnits = std::min(units * 2 + 4, BlockUnits);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(aUtf8.data());
    const qsizetype units = DecodeUtf8(bytes, bytes + n, FNext);
    if (units < 0) return QString::fromUtf8(aUtf8.data(), n);
    char16_t* const text = FNext;
    text[units] = u'\0';  // QString's data is read as terminated
    FNext = text + units + 1;
    // The QString built from the raw block takes over this reference without adding one; otherwise
    // its destructor would use up the pool's.
    FBlock->ref();
    return QString(QStringPrivate(FBlock, text, units));
}
