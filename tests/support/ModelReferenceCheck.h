#pragma once
// Whether every reference an object of a project holds names an object the project holds: the
// pointers between windows, transitions, tasks, task steps, requirements, data sets, files,
// test cases, test steps and test scripts, and the identifier texts of test cases, test steps and
// test scripts (which a snapshot or a save may read). A pointer is only compared, never
// followed, so a freed object is found without touching it.
#include <string>
#include <vector>

class CApplicationKav;

// One line for each reference that names nothing the project holds: the holder, the reference
// and the pointer or text; empty when every reference resolves.
std::vector<std::string> DanglingReferences(CApplicationKav& project);
