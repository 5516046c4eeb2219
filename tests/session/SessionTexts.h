#pragma once
// How the sessions report what they compare: lines joined, sorted, and the first that differs.
#include <string>
#include <vector>

std::string Joined(const std::vector<std::string>& lines);
// The text's lines in order of their text.
std::vector<std::string> SortedLines(const std::string& text);
// The first line where the two texts part.
std::string FirstDifference(const std::string& expected, const std::string& actual);
// The first line that one text holds and the other does not, both taken as sets of lines.
std::string FirstLineNotShared(const std::string& expected, const std::string& actual);
