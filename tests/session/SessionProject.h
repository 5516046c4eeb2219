#pragma once
// The projects the sessions work on, each beside the files its actions use: a spare library to
// add and remove, another project to import from and a file that is no project.
//  - the sample, whose main file names a writable library beside it (a report dialog with its
//    controls and a requirement);
//  - a main file of its own whose master is the sample, read-only, with the same writable
//    library;
//  - the sample with a second writable library of data sets and requirements.
#include <cstdint>
#include <filesystem>
#include <string>

#include "SessionActions.h"

enum class SessionProjectKind { SampleWithLibrary, ReadOnlyMaster, DataLibrary };

inline constexpr const char* kSessionLibraryFile = "SessionLibrary.xml";
inline constexpr const char* kSpareLibraryFile = "SpareLibrary.xml";
// Every object of the spare library has an identifier that begins so.
inline constexpr const char* kSpareObjectPrefix = "SP_";
inline constexpr const char* kImportSourceFile = "OtherInsurance.xml";
inline constexpr const char* kBrokenImportFile = "Broken.xml";

// The project a seed works on: the sample alone for the frame's edits, else one in turn.
SessionProjectKind ProjectOfSeed(std::uint64_t seed, ActionMix mix);
const char* ProjectName(SessionProjectKind project);

// Writes the project's files into the folder; the main file's path.
std::string WriteSessionProject(const std::filesystem::path& folder,
                                SessionProjectKind project = SessionProjectKind::SampleWithLibrary);

std::string ReadBytes(const std::filesystem::path& file);
