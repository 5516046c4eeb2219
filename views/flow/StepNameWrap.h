#pragma once
// Step names in flow boxes are often long identifiers; the box's word-breaking text output can
// only break them where a blank stands.
#include <string>

// The name with a blank before each piece that starts a new line of at most width characters:
// each word longer than the width is cut before its last underscore, else its last capital,
// else after width - 1 characters, within the width.
std::string WrapStepName(const std::string& name, int width);
