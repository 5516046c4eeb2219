#pragma once
// Whether every reference that an object of the project holds leads to a live object of the
// same project: the pointers (compared with the objects the project owns, never followed, so a
// freed object is found without touching it) and the identifier texts kept beside them.
#include <string>
#include <vector>

class CApplicationKav;

// One line per reference that leads nowhere, naming the holder and what it holds; empty when
// every reference resolves.
std::vector<std::string> DanglingReferences(CApplicationKav& project);
