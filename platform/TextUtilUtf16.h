#pragma once
// The UTF-16 encoder of TextUtil.h for writers that keep their own room for the bytes.
#include <string_view>

// The UTF-16 little-endian bytes of the text, without byte-order mark, written from out on,
// which has room for two bytes per byte of text (no UTF-8 byte gives more than one unit);
// gives the end of what it wrote.
char* WriteUtf16LittleEndian(std::string_view text, char* out);
