/*
 * Splits designator text into library, window and attribute parts, resolves them to an attribute,
 * task, data set or window of the current application, and reads the numbers of list row and table
 * cell properties. The view form of SplitDesignator does the splitting, and the DesignatorParts
 * form copies its views into strings. ResolveDesignatorObject chains that copy with
 * ResolveDesignatorParts. CheckDesignator leaves validation to DescribeDesignator. Failures set a
 * message and give 0 or null.
 */
#include "conditions/Designator.h"

#include "conditions/DesignatorLookup.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

// One "%d" of the scanner at the position; the position moves behind the number.
bool ReadNumber(std::string_view text, size_t& position, int& number) {
    // ParseLeadingInt reports in end how many characters it used. An end of 0 means no number
    // starts at the position, which fails without moving it.
    size_t end = 0;
    number = ParseLeadingInt(text.substr(position), &end);
    if (end == 0) return false;
    position += end;
    return true;
}

}  // namespace

std::string_view DesignatorBody(std::string_view designator) {
    if (designator.empty() || designator.front() != '#') return designator;
    // A lone "#" gives an empty body, and "#Win:$Exist#" gives "Win:$Exist".
    return designator.size() < 2 ? std::string_view{} : designator.substr(1, designator.size() - 2);
}

int SplitDesignator(std::string_view designator, DesignatorParts& parts) {
    DesignatorViews views;
    // The views point into the designator, so they are copied into strings here.
    const int result = SplitDesignator(designator, views);
    parts.library = views.library;
    parts.window = views.window;
    parts.attribute = views.attribute;
    return result;
}

int SplitDesignator(std::string_view designator, DesignatorViews& parts) {
    // The parts are cleared first, so an empty or failing designator leaves all three empty.
    parts = {};
    if (designator.empty()) return 0;
    std::string_view rest = DesignatorBody(designator);
    // "^Lib:Win:attr" gives library "Lib" and goes on with "Win:attr". A "^" text without any ":"
    // fails.
    if (!rest.empty() && rest.front() == '^') {
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos) {
            SetMessage(45207, rest);
            return 0;
        }
        parts.library = rest.substr(1, colon - 1);
        rest.remove_prefix(colon + 1);
    }
    const size_t colon = rest.find(':');
    // Only the first remaining ":" splits. "Win:$3,4" gives window "Win" and attribute "$3,4",
    // ":Total" gives an empty window, and "Win" alone gives an empty attribute.
    parts.window = rest.substr(0, colon);
    if (colon != std::string_view::npos) parts.attribute = rest.substr(colon + 1);
    return 1;
}

CKavroObj* ResolveDesignatorParts(const DesignatorParts& parts) {
    // Without a project nothing can be named: every lookup comes back empty.
    CApplicationKav* app = CurrentApplication;
    const CFileKav* scope = app ? app->GetMainFile() : nullptr;
    // An empty library part keeps the main file as scope. A named one must be found as a project
    // file, or resolution fails with the library name in the message.
    if (!parts.library.empty() && !(scope = app ? app->FindFile(parts.library, false) : nullptr)) {
        SetMessage(45208, parts.library);
        return nullptr;
    }
    const std::string& window = parts.window;
    if (window.empty()) {
        if (CAttributeKav* attribute = app ? app->FindAttribute(parts.attribute, false, scope) : nullptr)
            return attribute;
        SetMessage(44749, parts.attribute);
        return nullptr;
    }
    // The window part is not empty here; tasks and data sets are looked up by its name without the
    // prefix character.
    const std::string name = window.substr(1);
    if (window.front() == '@') {
        if (CTaskKav* task = app ? app->FindTask(name, false, scope) : nullptr) return task;
        SetMessage(44750, name);
        return nullptr;
    }
    if (window.front() == '~') {
        if (CDataSet* dataSet = app ? app->FindDataSet(name, false, scope) : nullptr) return dataSet;
        SetMessage(44430, name);
        return nullptr;
    }
    // Any other window part is a window name, looked up whole within the scope.
    if (CWindowKav* found = app ? app->GetWindowList().FindByName(window, scope) : nullptr) return found;
    SetMessage(44145, window);
    return nullptr;
}

CKavroObj* ResolveDesignatorObject(std::string_view designator) {
    DesignatorParts parts;
    if (!SplitDesignator(designator, parts)) return nullptr;
    return ResolveDesignatorParts(parts);
}

int CheckDesignator(const CConditionContext& context, std::string_view designator, int& type, std::string& action) {
    DesignatorInfo info;
    // action starts as the default of DesignatorInfo, and type is left untouched unless the
    // designator is valid.
    action = info.action;
    const int result = DescribeDesignator(context, designator, DesignatorUse::kCheck, info);
    if (result == 1) {
        type = info.type;
        action = info.action;
    }
    return result;
}

bool ReadListRow(std::string_view property, int& row) {
    size_t position = 1;
    // "$12" gives 12, and so does "$12abc"; "12" without "$" fails, and so does "$x".
    return !property.empty() && property.front() == '$' && ReadNumber(property, position, row);
}

bool ReadTableCell(std::string_view property, int& row, int& column) {
    size_t position = 1;
    if (property.empty() || property.front() != '$' || !ReadNumber(property, position, row)) return false;
    // The row must be followed directly by a comma: "$3,4" gives row 3 and column 4, while "$3;4"
    // and "$3," fail.
    if (position >= property.size() || property[position] != ',') return false;
    ++position;
    return ReadNumber(property, position, column);
}

int ParseListRowDesignator(std::string_view property, std::string& row) {
    int number = 0;
    if (!ReadListRow(property, number)) {
        SetMessage(44275);
        return 0;
    }
    // The number is written back in decimal, so "$007" gives "7".
    row = std::to_string(number);
    return 1;
}

int ParseTableCellDesignator(std::string_view property, std::string& row, std::string& column) {
    int rowNumber = 0, columnNumber = 0;
    if (!ReadTableCell(property, rowNumber, columnNumber)) {
        SetMessage(44276);
        return 0;
    }
    row = std::to_string(rowNumber);
    column = std::to_string(columnNumber);
    return 1;
}
