#pragma once
// The named character references of HTML ("&amp;", "&auml;", "&NotEqualTilde;" ...), as a
// browser reads them in the text of a page.
#include <cstddef>
#include <string>
#include <string_view>

// Reads the longest reference name at the start of the text (the text after "&"): a name with
// its ";", or one of the older names that may stand without it ("&copy2" is "©2"). Appends its
// characters and returns the bytes of the text it took, or 0 when no name starts the text.
std::size_t ReadNamedReference(std::string_view text, std::string& out);
