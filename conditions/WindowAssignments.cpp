/*
 * Checks a value assigned to a window designator against rules for each window type and, when the
 * value fits, records it as a designator variable through DesignatorAssignment::Record.
 * CheckWindowAssignment first sends names without "$" to the window's user attributes. Next come
 * the properties every type shares, then the window's own value, then its rows or cells, and last
 * the properties listed for its type. Anything else is refused with a message. The rules table is
 * built once on first use and is indexed by the window's type code, which is checked before
 * indexing.
 */
#include "conditions/WindowAssignments.h"

#include <vector>

#include "conditions/DesignatorLookup.h"
#include "conditions/DesignatorValues.h"
#include "conditions/ValueTypes.h"
#include "model/windows/WindowTypes.h"
#include "platform/TextUtil.h"

namespace {

// kBool needs a value ParseBool accepts, kChoice needs one of the property's words, and kText
// records any value as a string.
enum class PropertyKind { kBool, kChoice, kText };

// A property that a window type accepts an assigned value for.
struct AssignedProperty {
    const char* name;  // designators match it without case
    PropertyKind kind;
    int message = 0;  // the refusal of a value that does not fit
    std::vector<const char*> words{};  // the values of a choice, matched without case
};

AssignedProperty Bool(const char* name, int message) { return {name, PropertyKind::kBool, message}; }
AssignedProperty Choice(const char* name, std::vector<const char*> words, int message) {
    return {name, PropertyKind::kChoice, message, std::move(words)};
}

// What an assignment to the window itself (or a row or cell of it) means.
enum class OwnValue { kNone, kAny, kRadioCaption, kCheckBox, kTabPage, kListRow, kTableCell };

// The type and action are used both for the own value and for a row or cell of the window.
struct WindowAssignmentRules {
    OwnValue own = OwnValue::kNone;
    int type = 0;  // the value type and action of the own value
    const char* action = "";
    int noValueMessage = 0;  // a designator without property where the window has no value
    std::vector<AssignedProperty> properties{};
};

// With own set to kNone, a designator without a property is refused with message; only the listed
// properties and the common ones can be assigned.
WindowAssignmentRules NoValue(int message, std::vector<AssignedProperty> properties = {}) {
    return {OwnValue::kNone, 0, "", message, std::move(properties)};
}

// A nonzero noValueMessage refuses a bare designator even though the type has an own value. The
// list box, list view and table pass one, so their value is assigned only through a row or cell.
WindowAssignmentRules Value(OwnValue own, int type, const char* action, std::vector<AssignedProperty> properties,
                            int noValueMessage = 0) {
    return {own, type, action, noValueMessage, std::move(properties)};
}

// Types not set below keep default rules: own kNone, noValueMessage 0 and no properties. A bare
// designator on them reaches AssignOwnValue and is recorded with type 0 and an empty action.
std::vector<WindowAssignmentRules> MakeAssignmentRules() {
    std::vector<WindowAssignmentRules> rules(kWindowTypeCount);
    // Shared by the dialog box and the static text, so both refuse a bad $group or $tabstop with
    // the same messages.
    const AssignedProperty staticGroup = Bool("$group", 44217), staticTabstop = Bool("$tabstop", 44218);
    rules[kWndMain] = NoValue(44148, {Bool("$titlebar", 44208), Bool("$systemmenu", 44209)});
    rules[kWndChild] = NoValue(44152, {Bool("$titlebar", 44210), Bool("$systemmenu", 44211)});
    rules[kWndDialogBox] = NoValue(
        44157, {Choice("$style", {"overlapped", "popup", "child"}, 44258), Bool("$systemmodal", 44259),
                Bool("$control", 44260), Bool("$controlparent", 44214), Bool("$titlebar", 44215),
                Bool("$systemmenu", 44216), staticGroup, staticTabstop});
    rules[kWndCustom] = NoValue(44156, {Bool("$titlebar", 44212), Bool("$systemmenu", 44213)});
    rules[kWndMenu] = NoValue(44194);
    rules[kWndStaticText] = NoValue(44161, {staticGroup, staticTabstop});
    rules[kWndInputField] =
        Value(OwnValue::kAny, kTypeInputValue, "SetInputField",
              {Bool("$group", 44219), Bool("$tabstop", 44220), Bool("$multiline", 44221), Bool("$wantreturn", 44222),
               Bool("$readonly", 44223), Bool("$number", 44224)});
    rules[kWndGroupBox] = Value(OwnValue::kRadioCaption, kTypeRadioButtonCaption, "SetRadioGroup",
                                {Bool("$group", 44251), Bool("$tabstop", 44252)});
    rules[kWndPushButton] =
        NoValue(44170, {Bool("$group", 44225), Bool("$tabstop", 44226), Bool("$defaultbutton", 44227)});
    rules[kWndCheckBox] = Value(OwnValue::kCheckBox, kTypeBoolOrUndetermined, "SetCheckBox",
                                {Bool("$group", 44228), Bool("$tabstop", 44229), Bool("$auto", 44230),
                                 Bool("$tristate", 44231)});
    rules[kWndRadioButton] = NoValue(44173, {Bool("$group", 44232), Bool("$tabstop", 44233), Bool("$auto", 44234)});
    rules[kWndComboBox] = Value(OwnValue::kAny, kTypeComboValue, "SetComboBox",
                                {Bool("$group", 44235), Bool("$tabstop", 44236),
                                 Choice("$boxtype", {"simple", "dropdown", "droplist"}, 44268), Bool("$sort", 44237)});
    rules[kWndListBox] = Value(OwnValue::kListRow, kTypeListBoxRow, "SetListBox",
                               {Bool("$group", 44238), Bool("$tabstop", 44239),
                                Choice("$selection", {"single", "multiple", "extended"}, 44269), Bool("$sort", 44240)},
                               44174);
    rules[kWndTabControl] = Value(OwnValue::kTabPage, kTypeTabPageCaption, "SetTabControl",
                                  {Bool("$group", 44244), Bool("$tabstop", 44245),
                                   Choice("$focus", {"default", "onbuttondown", "never"}, 44272),
                                   Bool("$multiline", 44246)});
    rules[kWndToolBar] = NoValue(44186);
    rules[kWndListView] = Value(OwnValue::kListRow, kTypeListViewRow, "SetListView",
                                {Bool("$group", 44241), Bool("$tabstop", 44242), Bool("$singleselection", 44243),
                                 Choice("$sort", {"none", "ascending", "descending"}, 44270)},
                                44175);
    rules[kWndHeader] = NoValue(44181);
    rules[kWndMenuItem] = NoValue(44195, {Bool("$separator", 44255), Bool("$checked", 44256), Bool("$popup", 44257)});
    rules[kWndTreeControl] = NoValue(44185, {Bool("$group", 44247), Bool("$tabstop", 44248),
                                             Bool("$hasbuttons", 44249), Bool("$editlabels", 44250)});
    rules[kWndTable] = Value(OwnValue::kTableCell, kTypeTableCell, "SetTableCell",
                             {Bool("$group", 44253), Bool("$tabstop", 44254)}, 44190);
    // The link's $url is a text property with message 0: any value is recorded as a string.
    rules[kWndLink] = NoValue(44732, {{"$url", PropertyKind::kText}});
    rules[kWndImage] = NoValue(44867, {Bool("$group", 44868), Bool("$tabstop", 44869)});
    return rules;
}

// Callers must pass a valid type code; CheckWindowAssignment checks IsWindowTypeCode first,
// because the vector is indexed without a bound check.
const WindowAssignmentRules& AssignmentRulesOfType(int type) {
    static const std::vector<WindowAssignmentRules> rules = MakeAssignmentRules();
    return rules[type];
}

// The attribute is found among the window's own attributes by name, without case. The value must
// be of that attribute's type and is recorded with that type, so two windows may type the same
// name differently.
int AssignUserAttribute(const CWindowKav& window, std::string_view name, const DesignatorAssignment& assignment) {
    const CAttributeKav* attribute =
        window.GetAttributes().FindIf([&](const CAttributeKav* a) { return EqualsNoCase(a->GetName(), name); });
    if (!attribute) return RefuseAssignment(44203, name);
    if (!IsValueOfType(assignment.value, attribute->GetType()))
        return RefuseAssignment(44274, name, assignment.value);
    return assignment.Record(attribute->GetType(), "SetAttribute");
}

// The properties that every window type accepts: true, with the result, when the attribute is one.
bool AssignCommonProperty(const CWindowKav& window, std::string_view attribute, const DesignatorAssignment& assignment,
                          int& result) {
    // Returns true even for a refused value, because the property was recognised; result is then 0
    // and RequireBool has set the message.
    auto truth = [&](int message) {
        result = RequireBool(assignment.value, message) ? assignment.Record(kTypeBool, "SetAttribute") : 0;
        return true;
    };
    if (attribute.empty()) return false;  // the window's own value
    // TRUE records that the window exists in the combination; FALSE removes the window's variables
    // from it. A value that is no truth value is refused.
    if (EqualsNoCase(attribute, "$exist")) {
        int on = 0;
        if (!ParseBool(assignment.value, on)) result = RefuseAssignment(44205);
        else if (on) result = RecordWindowExists(window, assignment.combination, assignment.source);
        else result = RemoveWindowVariables(window, assignment.combination);
        return true;
    }
    // Caption and tag accept any text and are recorded as strings without a check.
    if (EqualsNoCase(attribute, "$caption") || EqualsNoCase(attribute, "$tag")) {
        result = assignment.Record(kTypeString, "SetAttribute");
        return true;
    }
    if (EqualsNoCase(attribute, "$visible")) return truth(44206);
    if (EqualsNoCase(attribute, "$enabled")) return truth(44207);
    return false;
}

int AssignTypeProperty(const AssignedProperty& property, const DesignatorAssignment& assignment) {
    switch (property.kind) {
        case PropertyKind::kBool:
            if (!RequireBool(assignment.value, property.message)) return 0;
            return assignment.Record(kTypeBool, "SetAttribute");
        case PropertyKind::kChoice:
            // Matching ignores case: "DropDown" for $boxtype matches "dropdown" and is recorded as
            // written.
            for (const char* word : property.words)
                if (EqualsNoCase(assignment.value, word)) return assignment.Record(kTypeString, "SetAttribute");
            return RefuseAssignment(property.message);
        default: return assignment.Record(kTypeString, "SetAttribute");
    }
}

// A three-state box takes a truth value, "undetermined" or 0 to 2; the text is recorded as written.
int CheckCheckBoxValue(const CWindowKav& window, const std::string& value) {
    // A two-state box accepts only a truth value. A three-state box also takes what ParseTriState
    // reads, but only within kFalse to kUndetermined.
    if (!static_cast<const CCheckBoxKav&>(window).IsTriState()) return RequireBool(value, 44267) ? 1 : 0;
    int state = 0;
    if (!ParseTriState(value, state)) return RefuseAssignment(44265);
    if (state < kFalse || state > kUndetermined) return RefuseAssignment(44266);
    return 1;
}

// The chosen page's window becomes visible and the other pages' windows invisible; the chosen
// page is left out of the invisible ones, so that a search's source, which keeps a first
// value, cannot leave it invisible.
int AssignTabPage(const CWindowKav& window, const DesignatorAssignment& assignment) {
    // The cast relies on the rules table: only the tab control's rules use kTabPage, and the rules
    // are chosen by the window's own type.
    const auto& tabControl = static_cast<const CTabControlKav&>(window);
    const CTabPage* chosen = tabControl.FindTabPage(assignment.value);
    if (!chosen) return RefuseAssignment(44271, assignment.value);
    auto recordVisible = [&](const CTabPage& page, const char* visible) {
        return RecordDesignatorVariable(page.GetPageWindowId() + ":$Visible", kTypeBool, visible,
                                        assignment.combination, "SetAttribute", assignment.source) == 1;
    };
    // The first page that fails ends the assignment with 0; pages recorded before it keep their
    // visibility variables.
    for (const CTabPage* page : tabControl.GetPages())
        if (page != chosen && !recordVisible(*page, "FALSE")) return 0;
    if (!recordVisible(*chosen, "TRUE")) return 0;
    return assignment.Record(kTypeTabPageCaption, "SetTabControl");
}

int AssignOwnValue(const CWindowKav& window, const WindowAssignmentRules& rules,
                   const DesignatorAssignment& assignment) {
    // A radio caption must name a radio button of the group box, and a check box value is
    // validated. A tab page records page visibility itself. Other own kinds are recorded directly.
    switch (rules.own) {
        case OwnValue::kRadioCaption:
            if (!static_cast<const CGroupBoxKav&>(window).FindRadioButton(assignment.value))
                return RefuseAssignment(44273, assignment.value, window.GetName());
            break;
        case OwnValue::kCheckBox:
            if (!CheckCheckBoxValue(window, assignment.value)) return 0;
            break;
        case OwnValue::kTabPage: return AssignTabPage(window, assignment);
        default: break;
    }
    return assignment.Record(rules.type, rules.action);
}

// Rows and cells are taken as written: neither the control's contents nor the value are looked at.
bool IsRowOrCell(OwnValue own, std::string_view attribute) {
    int row = 0, column = 0;
    // A list row is "$last" or anything ReadListRow accepts. A table cell needs a row and column
    // that ReadTableCell reads. Any other own kind has neither rows nor cells.
    if (own == OwnValue::kListRow) return EqualsNoCase(attribute, "$last") || ReadListRow(attribute, row);
    return own == OwnValue::kTableCell && ReadTableCell(attribute, row, column);
}

}  // namespace

int DesignatorAssignment::Record(int type, const std::string& action) const {
    return RecordDesignatorVariable(designator, type, value, combination, action, source);
}

// Sets the message only on failure; the parsed truth value is discarded, since callers record the
// text as written.
bool RequireBool(std::string_view value, int message) {
    int on = 0;
    if (ParseBool(value, on)) return true;
    SetMessage(message);
    return false;
}

int CheckWindowAssignment(const CWindowKav& window, std::string_view attribute, const DesignatorAssignment& assignment) {
    // A name without a leading "$" is a user attribute; the empty name, which means the window's
    // own value, continues below.
    if (!attribute.empty() && attribute.front() != '$') return AssignUserAttribute(window, attribute, assignment);
    int result = 0;
    if (AssignCommonProperty(window, attribute, assignment, result)) return result;
    // The common properties are checked before the type code, so $exist, $caption, $tag, $visible
    // and $enabled work even for a window whose type has no rules.
    if (!IsWindowTypeCode(window.GetType())) return RefuseAssignment(41020);
    const WindowAssignmentRules& rules = AssignmentRulesOfType(window.GetType());
    if (attribute.empty()) {
        if (rules.noValueMessage) return RefuseAssignment(rules.noValueMessage);
        return AssignOwnValue(window, rules, assignment);
    }
    // Rows and cells come before the listed properties, so "$last" on a list box or list view is
    // always a row.
    if (IsRowOrCell(rules.own, attribute)) return assignment.Record(rules.type, rules.action);
    for (const AssignedProperty& property : rules.properties)
        if (EqualsNoCase(property.name, attribute)) return AssignTypeProperty(property, assignment);
    return RefuseAssignment(44199, attribute);
}
