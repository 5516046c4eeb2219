/*
 * Turns texts into lines for reports. It joins a list with "; ", sorts a text's lines, and names
 * the first line where two texts part, either in order or taken as sets of lines.
 * FirstLineNotShared sorts both texts through SortedLines because std::set_difference needs sorted
 * ranges.
 */
#include "SessionTexts.h"

#include <algorithm>
#include <iterator>
#include <sstream>

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // The separator goes only before a line that follows text, so {"a", "b"} gives "a; b" and an
    // empty list gives "".
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // std::getline splits on '\n', so a trailing newline adds no line, but a blank line between
    // two others becomes an empty entry.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream left(expected), right(actual);
    std::string a, b;
    // The loop ends only through a return, once a line differs or both texts have run out.
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, a));
        const bool moreRight = static_cast<bool>(std::getline(right, b));
        if (!moreLeft && !moreRight) return "no difference";
        if (!moreLeft) a = "(end)";
        if (!moreRight) b = "(end)";
        // The end checks also catch a remaining line that reads "(end)" itself, which would
        // otherwise compare equal.
        if (a != b || !moreLeft || !moreRight)
            return "line " + std::to_string(line) + ": expected " + a + "\n    but is " + b;
    }
}

std::string FirstLineNotShared(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> left = SortedLines(expected), right = SortedLines(actual);
    std::vector<std::string> onlyLeft, onlyRight;
    // set_difference keeps repeats, so "x\nx" against "x" leaves one "x". front() is the smallest
    // such line in sort order, not the first in the text.
    std::set_difference(left.begin(), left.end(), right.begin(), right.end(), std::back_inserter(onlyLeft));
    std::set_difference(right.begin(), right.end(), left.begin(), left.end(), std::back_inserter(onlyRight));
    return "expected " + (onlyLeft.empty() ? std::string("(nothing more)") : onlyLeft.front()) + "\n    but is " +
           (onlyRight.empty() ? std::string("(nothing more)") : onlyRight.front());
}
