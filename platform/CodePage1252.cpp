/*
 * Converts between single bytes and UTF-16 code units. Bytes outside 0x80 to 0x9F map to
 * themselves; bytes inside go through a 32-entry table. The reverse direction searches that table
 * linearly.
 */
#include "platform/CodePage1252.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr unsigned char kFirstHigh = 0x80;
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHigh(unsigned unit) { return unit >= kFirstHigh && unit < kFirstHigh + std::size(kHigh); }

}  // namespace

char16_t Windows1252Char(unsigned char byte) { return IsHigh(byte) ? kHigh[byte - kFirstHigh] : char16_t{byte}; }

int Windows1252Byte(char16_t unit) {
    // Units up to 0xFF outside the table's range are their own byte. Any other unit, including
    // 0x80 to 0x9F, counts only if the table lists it, at the byte of its position: index 3 gives
    // 0x83.
    if (unit <= 0xFF && !IsHigh(unit)) return unit;
    const auto* found = std::find(std::begin(kHigh), std::end(kHigh), unit);
    return found == std::end(kHigh) ? -1 : kFirstHigh + static_cast<int>(found - std::begin(kHigh));
}
