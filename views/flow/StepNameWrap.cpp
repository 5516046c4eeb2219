#include "views/flow/StepNameWrap.h"

#include <cstddef>

#include "platform/TextUtil.h"

namespace {

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsCapital(char16_t c) { return FoldCase(c) != c; }

// The highest index from 1 to width - 1 where a piece may start; never inside a surrogate pair.
std::size_t CutIndex(const std::u16string& rest, std::size_t width) {
    for (std::size_t i = width - 1; i >= 1; --i)
        if (rest[i] == u'_') return i;
    for (std::size_t i = width - 1; i >= 1; --i)
        if (IsCapital(rest[i])) return i;
    std::size_t cut = width - 1;
    if (IsLowSurrogate(rest[cut]) && cut > 1) --cut;
    return cut;
}

// Cuts one word longer than the width into pieces joined by blanks.
std::u16string WrapWord(std::u16string rest, std::size_t width) {
    std::u16string wrapped;
    while (rest.size() > width) {
        const std::size_t cut = CutIndex(rest, width);
        wrapped += rest.substr(0, cut) + u' ';
        rest.erase(0, cut);
    }
    return wrapped + rest;
}

}  // namespace

// Widths count characters as the name's UTF-16 form does, so a letter beyond ASCII is never cut
// in two. The blanks of a name already let the text output break there.
std::string WrapStepName(const std::string& name, int width) {
    const std::u16string whole = Utf8ToUtf16(name);
    if (width < 2 || whole.size() <= static_cast<std::size_t>(width)) return name;
    std::u16string wrapped;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = whole.find(u' ', start);
        wrapped += WrapWord(whole.substr(start, blank == std::u16string::npos ? std::u16string::npos : blank - start),
                            static_cast<std::size_t>(width));
        if (blank == std::u16string::npos) break;
        wrapped += u' ';
        start = blank + 1;
    }
    return Utf16ToUtf8(wrapped);
}
