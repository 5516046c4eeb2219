#pragma once
// The project the sessions work on: a copy of the sample whose main file names a writable
// library beside it (a FILE entry), the library a report dialog with its controls and a
// requirement.
#include <filesystem>
#include <string>

// The library's file name beside the main file.
inline constexpr const char* kSessionLibraryFile = "SessionLibrary.xml";

// Writes both files into the folder; the main file's path.
std::string WriteSessionProject(const std::filesystem::path& folder);

std::string ReadBytes(const std::filesystem::path& file);
