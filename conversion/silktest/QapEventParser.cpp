// The 4Test statement of each event, on the window identifier of the SilkTest declarations.
#include "conversion/silktest/QapEventParser.h"

#include "conditions/EventRules.h"
#include "conversion/framework/ConverterHelpers.h"
#include "conversion/framework/ScriptLiterals.h"
#include "platform/Format.h"

namespace {

// Message ids handed to Refuse for events that this parser does not translate.
constexpr int kListItemCheck = 44027;
constexpr int kTriStateCheck = 44465;
constexpr int kTriStateVerify = 44466;
constexpr int kToolBarClick = 44667;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsJava(const CWindowKav& window) { return window.GetGuiID() == kJavaGuiBuilderId; }

// The "panel" suffix is compared without case. Names shorter than five chars never match.
bool EndsWithPanel(const std::string& className) {
    return className.size() >= 5 && EqualsNoCase(std::string_view(className).substr(className.size() - 5), "panel");
}

}  // namespace

std::unique_ptr<CEventParser> CreateSilkTestEventParser() { return std::make_unique<CQapEventParser>(); }

// These windows are left out of window identifiers: radio buttons, menus, separator menu items,
// Java group boxes without radio buttons, and Java custom windows whose class ends with "panel".
// The int argument is ignored.
bool CQapEventParser::IsWindowUnsupported(const CWindowKav* window, int) {
    switch (window->GetType()) {
        case kWndRadioButton:
        case kWndMenu: return true;
        case kWndMenuItem: return static_cast<const CMenuItemKav*>(window)->IsSeparator();
        case kWndGroupBox:
            return IsJava(*window) && static_cast<const CGroupBoxKav*>(window)->GetRadioButtons().empty();
        case kWndCustom: return IsJava(*window) && EndsWithPanel(window->GetClass());
        default: return false;
    }
}

bool CQapEventParser::IsTagOptional(const CWindowKav* window, int) { return IsWindowUnsupported(window, 1); }

// Walks up from the window while the current window has no caption. The first supported name found
// starts the identifier, and later ancestors are prepended only when captioned. Example: an
// uncaptioned button Ok in an uncaptioned panel in the captioned dialog Main gives "Main.Ok". A
// captioned window gives just its own name.
std::string CQapEventParser::GetWindowIdentifier(const CWindowKav* window) {
    if (!window) return {};
    std::string identifier = IsWindowUnsupported(window, 1) ? std::string() : window->GetName();
    for (const CWindowKav* below = window; below->GetParent() && !below->HasCaption(); below = below->GetParent()) {
        const CWindowKav* ancestor = below->GetParent();
        if (IsWindowUnsupported(ancestor, 1)) continue;
        if (identifier.empty()) identifier = ancestor->GetName();
        else if (ancestor->HasCaption()) identifier = ancestor->GetName() + "." + identifier;
    }
    return identifier;
}

// Emits one Expand per slash, each for the prefix before it, so "a/b/c" yields Expand("a") and
// Expand("a/b"). Each call ends with "\n\t[ ] " so the next statement opens a new outline line. A
// path without a slash gives an empty string.
std::string CQapEventParser::GetExpandPath(const std::string& identifier, const std::string& path) {
    std::string lines;
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        lines += identifier + ".Expand(" + Quoted(path.substr(0, slash)) + ")\n\t[ ] ";
    return lines;
}

// After StripQuotes, a backslash makes the next char literal. In a tree, any '/' becomes '?' and
// an unescaped '|' becomes the '/' separator. Example: a|b\|c/d gives "a/b|c?d". A trailing lone
// backslash is dropped.
std::string CQapEventParser::TranslateValue(const CWindowKav* window, const std::string& value) {
    const bool tree = window && window->GetType() == kWndTreeControl;
    std::string text;
    bool escaped = false;
    for (const char c : StripQuotes(value)) {
        if (c == '\\' && !escaped) {
            escaped = true;
            continue;
        }
        if (c == '/' && tree) text += '?';
        else if (c == '|' && tree && !escaped) text += '/';
        else text += c;
        escaped = false;
    }
    return EscapeDoubledQuotes(text);
}

// Item checks in lists and trees are refused, and so is state 2. State 1 checks, and any other
// state unchecks.
int CQapEventParser::TranslateCheck(const CWindowKav* window, int state, const std::string&, int, std::string& out) {
    switch (window->GetType()) {
        case kWndListView:
        case kWndListBox:
        case kWndTreeControl: return Refuse(kListItemCheck);
        default: break;
    }
    if (state == 2) return Refuse(kTriStateCheck);
    out = GetWindowIdentifier(window) + (state == 1 ? ".Check()" : ".Uncheck()");
    return 1;
}

int CQapEventParser::TranslateClick(const CWindowKav* window, char button, int clicks, int x, int y,
                                    std::string& out) {
    const std::string identifier = GetWindowIdentifier(window);
    // 'R' maps to button 2, and every other button maps to 1.
    const char* mouseButton = button == 'R' ? "2" : "1";
    switch (window->GetType()) {
        case kWndMenuItem: out = identifier + ".Pick()"; return 1;
        case kWndToolBar: return Refuse(kToolBarClick);
        case kWndTable:
            // For tables, x and y are the cell's coordinates, and the click offset inside the cell
            // is 0,0.
            out = Fmt("%s.ClickCell({%d,%d}, %s, 0, 0, %d)", identifier, x, y, mouseButton, clicks);
            return 1;
        default:
            // Only exactly two clicks give DoubleClick. Any other count gives Click.
            out = Fmt("%s.%s(%s, %d, %d)", identifier, clicks == 2 ? "DoubleClick" : "Click", mouseButton, x, y);
            return 1;
    }
}

int CQapEventParser::TranslateType(const CWindowKav* window, const std::string& keys, std::string& out) {
    out = GetWindowIdentifier(window) + ".TypeKeys(" + Quoted(keys) + ")";
    return 1;
}

int CQapEventParser::TranslateInput(const CWindowKav* window, const std::string& text, int row, int column,
                                    std::string& out) {
    const std::string identifier = GetWindowIdentifier(window);
    if (window->GetType() == kWndTable) out = Fmt("%s.SetCellValue({%d,%d}, %s)", identifier, row, column, Quoted(text));
    else out = identifier + ".SetText(" + Quoted(text) + ")";
    return 1;
}

int CQapEventParser::TranslateSelect(const CWindowKav* window, const std::string& item, int clicks, int index,
                                     std::string& out) {
    const std::string identifier = GetWindowIdentifier(window);
    const int type = window->GetType();
    // Two clicks give DoubleSelect, except on combo boxes, which always use Select.
    const std::string call = identifier + (clicks == 2 && type != kWndComboBox ? ".DoubleSelect(" : ".Select(");
    switch (type) {
        case kWndGroupBox: out = call + Quoted(TranslateValue(window, item)) + ")"; return 1;
        // The base translated the page title already.
        case kWndTabControl: out = call + Quoted(item) + ")"; return 1;
        case kWndComboBox:
        case kWndListBox:
        case kWndListView:
            // Item text is preferred. kLastEntryIndex becomes a GetItemCount() call, e.g.
            // "L.Select(L.GetItemCount())". Otherwise the numeric index is used.
            if (!item.empty()) out = call + Quoted(item) + ")";
            else if (index == kLastEntryIndex) out = call + identifier + ".GetItemCount())";
            else out = call + std::to_string(index) + ")";
            return 1;
        case kWndTreeControl:
            // Java trees get an Expand for each ancestor path before the Select.
            out = (IsJava(*window) ? GetExpandPath(identifier, item) : std::string()) + call + Quoted(item) + ")";
            return 1;
        default: return 1;
    }
}

int CQapEventParser::TranslateExpand(const CWindowKav* window, const std::string& item, int expand, std::string& out) {
    const std::string identifier = GetWindowIdentifier(window);
    out = (IsJava(*window) ? GetExpandPath(identifier, item) : std::string()) + identifier +
          (expand == 1 ? ".Expand(" : ".Collapse(") + Quoted(item) + ")";
    return 1;
}

int CQapEventParser::TranslatePosition(const CWindowKav* window, const std::string& mode, int first, int second,
                                       std::string& out) {
    const std::string identifier = GetWindowIdentifier(window);
    // The mode is compared without case. first and second are the size for "resize" and the
    // position for "move".
    if (EqualsNoCase(mode, "minimize")) out = identifier + ".Minimize()";
    else if (EqualsNoCase(mode, "maximize")) out = identifier + ".Maximize()";
    else if (EqualsNoCase(mode, "restore")) out = identifier + ".Restore()";
    else if (EqualsNoCase(mode, "resize")) out = Fmt("%s.Size(%d, %d)", identifier, first, second);
    else if (EqualsNoCase(mode, "move")) out = Fmt("%s.Move(%d, %d)", identifier, first, second);
    return 1;
}

int CQapEventParser::TranslateScroll(const CWindowKav*, char, int, std::string& out) {
    out = "// Scrolling is done automatically in SilkTest";
    return 1;
}

int CQapEventParser::TranslateClose(const CWindowKav* window, std::string& out) {
    out = GetWindowIdentifier(window) + ".Close()";
    return 1;
}

int CQapEventParser::TranslateVerify(const CWindowKav* window, const std::string& a1, const std::string& a2,
                                     const std::string& a3, const std::string& a4, std::string& out) {
    const std::string identifier = GetWindowIdentifier(window);
    const auto value = [&](const std::string& text) { return Quoted(TranslateValue(window, text)); };
    // The "enabled" value is inserted unquoted, as given. Caption and selection values are
    // translated and quoted.
    if (EqualsNoCase(a1, "enabled")) out = identifier + ".VerifyEnabled(" + a2 + ")";
    else if (EqualsNoCase(a1, "caption")) out = "Verify(" + identifier + ".GetCaption(), " + value(a2) + ")";
    else if (EqualsNoCase(a1, "focus")) out = identifier + ".VerifyFocus()";
    else if (EqualsNoCase(a1, "selection")) out = identifier + ".VerifyValue(" + value(a2) + ")";
    // For any a1 other than "value", the result of the chain above stands.
    if (!EqualsNoCase(a1, "value")) return 1;

    switch (window->GetType()) {
        case kWndInputField:
        case kWndGroupBox:
        case kWndTabControl: out = identifier + ".VerifyValue(" + value(a2) + ")"; return 1;
        case kWndCheckBox:
            if (EqualsNoCase(a2, "undetermined")) return Refuse(kTriStateVerify);
            out = identifier + ".VerifyValue(" + a2 + ")";
            return 1;
        case kWndComboBox:
            // With "_VERIFY_INPUTFIELD" in a3, the combo box's edit text is verified. Otherwise a2
            // is an entry and a3 the expected text, as for lists.
            if (a3 == "_VERIFY_INPUTFIELD") {
                out = identifier + ".VerifyText(" + value(a2) + ")";
                return 1;
            }
            [[fallthrough]];
        case kWndListBox:
        case kWndListView: {
            // "LAST" stands for the final entry, so it becomes a GetItemCount() call.
            const std::string entry = a2 == "LAST" ? identifier + ".GetItemCount()" : a2;
            out = "Verify(" + identifier + ".GetItemText(" + entry + "), " + value(a3) + ")";
            return 1;
        }
        // a2 and a3 are the cell's coordinates, and a4 is the expected value.
        case kWndTable: out = identifier + ".VerifyCellValue({" + a2 + "," + a3 + "}, " + value(a4) + ")"; return 1;
        default: return 1;
    }
}

int CQapEventParser::TranslateWait(const CWindowKav* window, int milliseconds, const std::string& property,
                                   const std::string& value, std::string& out) {
    // A property spelled "value" in any case is kept as given. Every other property is watched as
    // "Text".
    const std::string watched = EqualsNoCase(property, "value") ? property : "Text";
    out = "WaitForObjectProperty(" + GetWindowIdentifier(window) + ", " + SecondsText(milliseconds) + ", " +
          Quoted(watched) + ", " + Quoted(TranslateValue(window, value)) + ")";
    return 1;
}
