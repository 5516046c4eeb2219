#pragma once
// Whether the model is what the project's files hold: the files are saved, as the program saves
// them, into copies in a scratch folder, and each writable file's copy is compared with the file.
#include <filesystem>
#include <string>

class CApplicationKav;

// The first of the project's writable files (the main file, then its libraries) whose bytes
// differ from what saving the model now would write, with the line where they part; "" when
// every file holds the model. The model and its files are left as they were.
std::string UnsavedDifference(CApplicationKav& project, const std::filesystem::path& scratch);

// Writes every writable file that does not hold the model, as the program writes it; false with
// the message in the global buffer when a file could not be written.
bool SaveEveryFile(CApplicationKav& project);
