// The recording item of each event.
#include "conversion/ranorex/RanorexEventParser.h"

#include "conditions/EventRules.h"
#include "conversion/ranorex/RecordingItems.h"

namespace items = recording_items;

namespace {

// Message code set when a group box has no radio button of the wanted caption.
constexpr int kRadioButtonNotFound = 45173;
// Separates a tag's path, its preferred capability and its capability list.
constexpr std::string_view kCrLf = "\r\n";

// The parts of a window's tag that the translations use; the capability list is dropped.
struct Tag {
    std::string path;
    std::string capability;
};

// A tag with fewer than two CR LF gives an empty capability, and one with none also gives an empty
// path, since SplitTag clears all three parts first.
Tag TagOf(const CWindowKav& window) {
    Tag tag;
    std::string capabilityList;
    CRanorexEventParser::SplitTag(window.GetTag(), tag.path, tag.capability, capabilityList);
    return tag;
}

// A list view is a list when its preferred capability says so, else a table.
bool IsListCapability(const Tag& tag) { return EqualsNoCase(tag.capability, "list"); }

// 1 gives Click, 2 gives DoubleClick, and any other count gives an empty action name.
std::string ClickAction(int clicks) { return clicks == 1 ? "Click" : clicks == 2 ? "DoubleClick" : ""; }

// 0 gives false, 1 gives true, and any other state gives an empty value.
std::string CheckValue(int state) { return state == 0 ? "false" : state == 1 ? "true" : ""; }

// The radio button of the group captioned as the text says, or null after W1173.
const CWindowKav* FindRadioButton(const CWindowKav& groupBox, const std::string& caption) {
    // The cast holds because both callers reach this function only in their kWndGroupBox case.
    const CWindowKav* button = static_cast<const CGroupBoxKav&>(groupBox).FindRadioButton(caption);
    if (!button) SetMessage(kRadioButtonNotFound, caption);
    return button;
}

}  // namespace

// Unlike CRanorex, which follows the current application's keyboard, this parser builds its key
// table for keyboard 0.
std::unique_ptr<CEventParser> CreateRanorexEventParser() {
    auto parser = std::make_unique<CRanorexEventParser>();
    parser->InitRanorexKeyTable(0);
    return parser;
}

// Starts with an empty key table; both creators then fill it through InitRanorexKeyTable.
CRanorexEventParser::CRanorexEventParser() { RemoveAllKeys(); }

// Returns false when the tag has fewer than two CR LF; the path is still set if one was found.
// Everything after the second CR LF, further CR LFs included, is the capability list, so
// "P\r\nlist\r\nlist\r\ntable" gives P, list and "list\r\ntable".
bool CRanorexEventParser::SplitTag(const std::string& tag, std::string& path, std::string& capability,
                                   std::string& capabilityList) {
    path.clear();
    capability.clear();
    capabilityList.clear();
    const size_t first = tag.find(kCrLf);
    if (first == std::string::npos) return false;
    path = tag.substr(0, first);
    const size_t second = tag.find(kCrLf, first + kCrLf.size());
    if (second == std::string::npos) return false;
    capability = tag.substr(first + kCrLf.size(), second - first - kCrLf.size());
    capabilityList = tag.substr(second + kCrLf.size());
    return true;
}

// Only separator menu items are unsupported, and IsTagOptional gives the same answer for every
// window.
bool CRanorexEventParser::IsWindowUnsupported(const CWindowKav* window, int) {
    return window->GetType() == kWndMenuItem && static_cast<const CMenuItemKav*>(window)->IsSeparator();
}

bool CRanorexEventParser::IsTagOptional(const CWindowKav* window, int) { return IsWindowUnsupported(window, 1); }

std::string CRanorexEventParser::TranslateValue(const CWindowKav*, const std::string& value) {
    return UnquotedArgument(value);
}

int CRanorexEventParser::TranslateCheck(const CWindowKav* window, int state, const std::string& item, int index,
                                        std::string& out) {
    const std::string path = TagOf(*window).path;
    // kLastEntryIndex gives "last", otherwise the item text is used if there is one, otherwise the
    // index; an empty item with index 3 gives "3".
    const std::string entry = index == kLastEntryIndex ? "last" : !item.empty() ? item : std::to_string(index);
    switch (window->GetType()) {
        case kWndCheckBox: {
            // Only a check box maps state 2 to null; the other types go through CheckValue, where
            // state 2 gives an empty value.
            const char* value = state == 0 ? "false" : state == 1 ? "true" : state == 2 ? "null" : "";
            out = items::SetValue("Checked", path, value);
            return 1;
        }
        case kWndListBox:
            out = items::UserCode("CheckListItem", path, {{"index", entry}, {"value", CheckValue(state)}});
            return 1;
        case kWndListView:
            out = items::UserCode("CheckRow", path, {{"index", entry}, {"value", CheckValue(state)}});
            return 1;
        case kWndMenuItem: out = items::UserCode("CheckMenuItem", path, {{"value", CheckValue(state)}}); return 1;
        case kWndTreeControl:
            out = items::UserCode("CheckTreeItem", path, {{"index", entry}, {"value", CheckValue(state)}});
            return 1;
        // Other window types leave out as the caller passed it and still return 1.
        default: return 1;
    }
}

int CRanorexEventParser::TranslateClick(const CWindowKav* window, char button, int clicks, int x, int y,
                                        std::string& out) {
    const std::string path = TagOf(*window).path;
    // Only 'L' and 'R' name a button; any other character gives an empty name.
    const std::string buttonName = button == 'L' ? "Left" : button == 'R' ? "Right" : "";
    switch (window->GetType()) {
        case kWndToolBar:
            // Toolbar and table clicks go to user-code methods with the numbers as parameters; a
            // toolbar click does not pass y.
            out = items::UserCode("ClickToolbarButton", path, {{"param1", std::to_string(x)}, {"param2", buttonName}});
            return 1;
        case kWndTable:
            out = items::UserCode("ClickTableCell", path,
                                  {{"param1", std::to_string(x)},
                                   {"param2", std::to_string(y)},
                                   {"param3", buttonName},
                                   {"param4", ClickAction(clicks)}});
            return 1;
        default:
            // Any other window gets a mouse item at "x;y"; x 10 and y 20 give "10;20".
            out = items::Mouse(ClickAction(clicks), buttonName, std::to_string(x) + ";" + std::to_string(y), path);
            return 1;
    }
}

int CRanorexEventParser::TranslateType(const CWindowKav* window, const std::string& keys, std::string& out) {
    // The keys go into the item as they are, unlike TranslateInput, which passes its text through
    // KeySequenceText.
    out = items::KeySequence(keys, TagOf(*window).path);
    return 1;
}

int CRanorexEventParser::TranslateInput(const CWindowKav* window, const std::string& text, int, int,
                                        std::string& out) {
    const std::string path = TagOf(*window).path;
    // An input field gets its Text set; a combo box is typed into instead, with Delete pressed
    // while the left Control key is held, then the text as keys.
    if (window->GetType() == kWndInputField) out = items::SetValue("Text", path, text);
    else if (window->GetType() == kWndComboBox)
        out = items::KeySequence("{LControlKey down}{Delete}{LControlKey up}" + items::KeySequenceText(text), path);
    return 1;
}

int CRanorexEventParser::TranslateSelect(const CWindowKav* window, const std::string& item, int clicks, int index,
                                         std::string& out) {
    const Tag tag = TagOf(*window);
    // The entry is chosen the same way as in TranslateCheck.
    const std::string entry = index == kLastEntryIndex ? "last" : item.empty() ? std::to_string(index) : item;
    const auto call = [&](const char* method) {
        out = items::UserCode(method, tag.path, {{"param", entry}, {"click", ClickAction(clicks)}});
        return 1;
    };
    switch (window->GetType()) {
        case kWndGroupBox: {
            const CWindowKav* button = FindRadioButton(*window, UnquotedArgument(entry));
            if (!button) return 0;
            // A group box clicks the radio button itself, always with the left button at "1;1",
            // instead of calling user code.
            out = items::Mouse(ClickAction(clicks), "Left", "1;1", TagOf(*button).path);
            return 1;
        }
        case kWndComboBox: return call("SelectComboBoxItem");
        case kWndListBox: return call("SelectListItem");
        case kWndTabControl: return call("SelectTabPage");
        // A list view whose preferred capability is list is selected as a list item; any other
        // list view is selected as a table row.
        case kWndListView: return call(IsListCapability(tag) ? "SelectListItem" : "SelectRow");
        case kWndTreeControl: return call("SelectTreeItem");
        default: return 1;
    }
}

int CRanorexEventParser::TranslateExpand(const CWindowKav* window, const std::string& item, int expand,
                                         std::string& out) {
    // expand 1 expands; any other value collapses.
    out = items::UserCode("ExpandTree", TagOf(*window).path,
                          {{"itemPath", item}, {"cmd", expand == 1 ? "expand" : "collapse"}});
    return 1;
}

int CRanorexEventParser::TranslatePosition(const CWindowKav* window, const std::string& mode, int first, int second,
                                           std::string& out) {
    const std::string path = TagOf(*window).path;
    // The two numbers are used only by resize and move; the mode is compared without case, and an
    // unknown mode gives an action with an empty name.
    const std::vector<ItemArgument> place = {{"xPos", std::to_string(first)}, {"yPos", std::to_string(second)}};
    if (EqualsNoCase(mode, "minimize")) out = items::InvokeAction("Minimize", path);
    else if (EqualsNoCase(mode, "maximize")) out = items::InvokeAction("Maximize", path);
    else if (EqualsNoCase(mode, "restore")) out = items::InvokeAction("Restore", path);
    else if (EqualsNoCase(mode, "resize")) out = items::UserCode("ResizeWnd", path, place);
    else if (EqualsNoCase(mode, "move")) out = items::UserCode("MoveWnd", path, place);
    else out = items::InvokeAction("", path);
    return 1;
}

int CRanorexEventParser::TranslateScroll(const CWindowKav* window, char direction, int clicks, std::string& out) {
    // Only 'H' and 'V' name a direction; any other character gives an empty name.
    const char* name = direction == 'H' ? "horizontal" : direction == 'V' ? "vertical" : "";
    out = items::UserCode("ScrollWindow", TagOf(*window).path,
                          {{"direction", name}, {"numClicks", std::to_string(clicks)}});
    return 1;
}

int CRanorexEventParser::TranslateClose(const CWindowKav* window, std::string& out) {
    out = items::Close(TagOf(*window).path);
    return 1;
}

int CRanorexEventParser::TranslateVerify(const CWindowKav* window, const std::string& property,
                                         const std::string& first, const std::string& second,
                                         const std::string& third, std::string& out) {
    const Tag tag = TagOf(*window);
    const int type = window->GetType();
    // Properties are compared without case, in the order below; value is the first argument
    // unquoted.
    const std::string value = TranslateValue(window, first);
    const auto equal = [&](const std::string& name, const std::string& expected) {
        out = items::Validation("AttributeEqual", tag.path, name, expected);
        return 1;
    };
    // All three arguments are translated, then the list is cut to the given count, so 2 keeps
    // param1 and param2.
    const auto call = [&](const char* method, int arguments) {
        std::vector<ItemArgument> params = {{"param1", value}, {"param2", TranslateValue(window, second)},
                                            {"param3", TranslateValue(window, third)}};
        params.resize(arguments);
        out = items::UserCode(method, tag.path, params);
        return 1;
    };

    if (EqualsNoCase(property, "enabled")) return equal("Enabled", value);
    if (EqualsNoCase(property, "caption")) {
        // Main, child and dialog windows validate Title, static texts and group boxes validate
        // Caption, and all other types validate Text.
        if (type == kWndMain || type == kWndChild || type == kWndDialogBox) return equal("Title", value);
        return equal(type == kWndStaticText || type == kWndGroupBox ? "Caption" : "Text", value);
    }
    if (EqualsNoCase(property, "exists")) {
        out = items::Validation("Exists", tag.path, "(Choose)", "");
        return 1;
    }
    if (EqualsNoCase(property, "focus")) {
        // A combo box's focus is checked on its text child, at the path plus "/text".
        out = items::Validation("AttributeEqual", type == kWndComboBox ? tag.path + "/text" : tag.path, "HasFocus",
                                "True");
        return 1;
    }
    if (EqualsNoCase(property, "selection")) {
        if (type == kWndListBox) return call("ValidateListSelection", 1);
        if (type == kWndListView) {
            // The style's low four bits decide: 0 or 2 validates as a list, any other value as a
            // table.
            const std::uint32_t kind = window->GetStyle() & 0xF;
            return call(kind == 0 || kind == 2 ? "ValidateListSelection" : "ValidateTableSelection", 1);
        }
        return equal("SelectedItemText", value);
    }
    // An unknown property gives a validation with an empty name, attribute and value.
    if (!EqualsNoCase(property, "value")) {
        out = items::Validation("", tag.path, "", "");
        return 1;
    }
    switch (type) {
        case kWndInputField: return equal("Text", value);
        case kWndGroupBox: {
            // The caption has its quotes stripped before it is unquoted; the button found must
            // then have Checked equal to True.
            const CWindowKav* button = FindRadioButton(*window, UnquotedArgument(StripQuotes(first)));
            if (!button) return 0;
            out = items::Validation("AttributeEqual", TagOf(*button).path, "Checked", "True");
            return 1;
        }
        case kWndCheckBox:
            // Compared without case on the raw first argument: true gives Checked, false gives
            // Unchecked, and anything else gives Indeterminate.
            return equal("CheckState", EqualsNoCase(first, "true")    ? "Checked"
                                       : EqualsNoCase(first, "false") ? "Unchecked"
                                                                      : "Indeterminate");
        case kWndComboBox:
            // This marker in the second argument makes a combo box validate its text the way an
            // input field does.
            if (second == "_VERIFY_INPUTFIELD") return equal("Text", value);
            return call("ValidateComboBoxValue", 2);
        case kWndListBox: return call("ValidateListValue", 2);
        case kWndTabControl: return call("ValidateTabValue", 1);
        case kWndListView: return IsListCapability(tag) ? call("ValidateListValue", 2) : call("ValidateTableValue", 3);
        case kWndTable: return call("ValidateTableValue", 3);
        default: return equal("Value", value);
    }
}

int CRanorexEventParser::TranslateWait(const CWindowKav* window, int milliseconds, const std::string& property,
                                       const std::string& value, std::string& out) {
    // The enabled property waits with WaitEnabled on any window type; otherwise a combo box waits
    // on its value and every other window waits on its text.
    const char* method = EqualsNoCase(property, "enabled")    ? "WaitEnabled"
                         : window->GetType() == kWndComboBox ? "WaitComboBoxValue"
                                                             : "WaitTextValue";
    out = items::UserCode(method, TagOf(*window).path,
                          {{"timeout", std::to_string(milliseconds)}, {"value", TranslateValue(window, value)}});
    return 1;
}
