/*
 * Supplies designator values for conditions and step texts, and records the variables that a
 * combination sets. A variable already in the combination under the designator's body wins over
 * the model value read by DescribeDesignator. RecordWindowExists and RemoveWindowVariables add or
 * drop the variables of a window and its child windows, named by their path text.
 */
#include "conditions/DesignatorValues.h"

#include "conditions/DesignatorLookup.h"
#include "conditions/ValueTypes.h"
#include "model/Combination.h"
#include "model/PreOrder.h"
#include "model/WindowKav.h"

int GetDesignatorValue(const CConditionContext& context, std::string_view designator, std::string& value, int& type) {
    DesignatorInfo info;
    const int result = DescribeDesignator(context, designator, DesignatorUse::kValue, info);
    if (result == 1) {
        value = std::move(info.value);
        type = info.type;
    }
    return result;
}

int GetVariableValue(const CConditionContext& context, std::string_view designator, const CCombination& combination,
                     std::string& value, int& type) {
    // Lookup is by body, so "#Win:$Exist#" and "Win:$Exist" find the same variable.
    if (const CVariable* variable = combination.FindVariable(std::string(DesignatorBody(designator)))) {
        value = variable->GetValuesOneLine();
        type = variable->GetType();
        return 1;
    }
    return GetDesignatorValue(context, designator, value, type) == 1 ? 1 : 0;
}

int ExpandDesignators(const CConditionContext& context, std::string_view text, const CCombination& combination,
                      std::string& expanded) {
    expanded.clear();
    size_t copyFrom = 0;
    for (size_t open = text.find('#'); open != std::string_view::npos;) {
        // Each pair of "#" marks one designator: "Hi #Name#!" with Name set to Bob becomes "Hi
        // Bob!".
        const size_t close = text.find('#', open + 1);
        if (close == std::string_view::npos) break;
        std::string value;
        int type = 0;
        if (GetVariableValue(context, text.substr(open + 1, close - open - 1), combination, value, type)) {
            expanded.append(text.substr(copyFrom, open - copyFrom)).append(value);
            copyFrom = close + 1;
            open = text.find('#', copyFrom);
        } else {
            // An unknown designator stays in the text, and its closing "#" is tried as the next
            // opening. In "#x# and #y#" with x unknown, " and " is tried before y.
            open = close;
        }
    }
    // An unpaired "#" and the text after the last replacement are copied unchanged; the result is
    // always 1.
    expanded.append(text.substr(copyFrom));
    return 1;
}

int RecordDesignatorVariable(const std::string& designator, int type, const std::string& value,
                             CCombination& combination, const std::string& action, const void* source) {
    // Neither call adds a second variable; only a call without a source overwrites the value.
    if (CVariable* variable = combination.FindVariable(designator)) {
        if (!source) variable->SetValues(value);
        return 1;
    }
    return combination.AddVariable(new CVariable(designator, type, value, action, source));
}

int RecordWindowExists(const CWindowKav& window, CCombination& combination, const void* source) {
    const auto record = [&](const CWindowKav& each, const void* from) {
        return RecordDesignatorVariable(WindowPathText(each) + ":$Exist", kTypeBool, "TRUE", combination, "OpenWindow",
                                        from);
    };
    // With a source, only this window is recorded. Without one, every window that PreOrder yields
    // under the filter below is recorded.
    if (source) return record(window, source);
    // The windows that open with it; from a list, as windows may nest deeper than the stack.
    const auto opensWithParent = [](const CWindowKav& child) { return child.GetMethod() == 0; };
    for (const CWindowKav* each : PreOrder(window, opensWithParent))
        if (const int result = record(*each, nullptr); result != 1) return result;
    return 1;
}

int RemoveWindowVariables(const CWindowKav& window, CCombination& combination) {
    // Unlike RecordWindowExists, this walk has no filter.
    for (const CWindowKav* each : PreOrder(window))
        if (const int result = combination.RemoveVariablesOfWindow(WindowPathText(*each)); result != 1) return result;
    return 1;
}
