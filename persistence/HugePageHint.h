#pragma once
// A hint to the kernel before a file is parsed: the heap's free top, as far as the file's objects
// are sure to fill it, comes in huge pages.
#include <string>

// Changes neither the memory's contents nor what is read; without room on the heap's top, or
// without the file, it does nothing.
void HintHugePagesForFile(const std::string& path);
