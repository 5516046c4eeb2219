/*
 * Finds a designator's value type, its current value and the action that sets it.
 * DescribeDesignator handles "ActiveWnd", then effect-condition fields of the context's data set,
 * and otherwise resolves the designator and dispatches on the object's kind to helpers that fill
 * DesignatorInfo. The use picks which of two messages a failure reports, and whether a field's
 * value is read. Data set values come from the current record, or from defaults when there is
 * none. Results are 1, 0 with a message, or -1 for an effect condition without data set.
 */
#include "conditions/DesignatorLookup.h"

#include <algorithm>

#include "conditions/ParsedConditions.h"
#include "conditions/ValueTypes.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

// The current record's value of the field, else the field's default value.
std::string FieldValue(const CDataSet& dataSet, const CDataField& field) {
    // Record values are keyed by field id. A missing entry, like a missing record, gives the
    // field's default.
    if (const CDataRecord* record = dataSet.GetCurrentRecord()) {
        const auto& values = record->GetValues();
        if (auto it = values.find(field.GetId()); it != values.end()) return it->second;
    }
    return field.GetDefaultValue();
}

int DescribeAttribute(const CAttributeKav& attribute, DesignatorInfo& info) {
    info.type = attribute.GetType();
    info.value = attribute.GetValue();
    return 1;
}

int DescribeField(const CDataSet& dataSet, const CDataField& field, DesignatorUse use, DesignatorInfo& info) {
    info.type = field.GetType();
    // A check fills only the type; only a value use reads the value.
    if (use == DesignatorUse::kValue) info.value = FieldValue(dataSet, field);
    return 1;
}

// In an effect condition the whole designator is a field of the context's data set, and the
// check admits numeric fields only.
int DescribeEffectConditionField(const CConditionContext& context, std::string_view name, DesignatorUse use,
                                 DesignatorInfo& info) {
    const CDataSet* dataSet = context.GetDataSet();
    if (!dataSet) {
        // Unlike the 0 for a missing field, -1 means the context has no data set at all.
        SetMessage(ByUse(use, 41098, 41065));
        return -1;
    }
    const CDataField* field = dataSet->FindField(std::string(name));
    if (!field) {
        SetMessage(ByUse(use, 44972, 44974), dataSet->GetName(), name);
        return 0;
    }
    // Only a check refuses non-numeric fields; reading a value accepts a field of any type.
    if (use == DesignatorUse::kCheck && field->GetType() != kTypeNum) {
        SetMessage(44973);
        return 0;
    }
    return DescribeField(*dataSet, *field, use, info);
}

int DescribeTaskParameter(const CTaskKav& task, const std::string& name, DesignatorUse use, DesignatorInfo& info) {
    const CAttributeKav* parameter = task.FindAttribute(name);
    if (!parameter) {
        SetMessage(ByUse(use, 44751, 44754), task.GetName(), name);
        return 0;
    }
    return DescribeAttribute(*parameter, info);
}

// "$id", "$valid", "@effectVariable", "~effect" or a field, read on the current record.
int DescribeDataSetMember(const CDataSet& dataSet, const std::string& member, DesignatorUse use,
                          DesignatorInfo& info) {
    const CDataRecord* record = dataSet.GetCurrentRecord();
    // The name without its prefix serves the "@" and "~" members; fields are looked up by the full
    // member.
    const std::string name = member.empty() ? std::string() : member.substr(1);
    if (!member.empty() && member.front() == '$') {
        if (EqualsNoCase(member, "$id")) {
            info.type = kTypeString;
            info.value = record ? record->GetName() : std::string();
        } else if (EqualsNoCase(member, "$valid")) {
            info.type = kTypeBool;
            // Without a current record, "$id" is empty and "$valid" reads "TRUE".
            info.value = record ? TriStateToText(record->IsValid() ? kTrue : kFalse) : "TRUE";
        } else {
            SetMessage(ByUse(use, 44029, 44142), member);
            return 0;
        }
        return 1;
    }
    if (!member.empty() && member.front() == '@') {
        const CAttributeKav* variable = dataSet.FindAttribute(name);
        if (!variable) {
            SetMessage(ByUse(use, 44978, 44980), dataSet.GetName(), name);
            return 0;
        }
        info.type = variable->GetType();
        // The variable's value comes from the current record, by the variable's own name; it is
        // empty without a record.
        info.value = record ? record->GetEffectValue(variable->GetName(), &dataSet) : std::string();
        return 1;
    }
    if (!member.empty() && member.front() == '~') {
        const CDataEffect* effect = dataSet.FindEffect(name);
        if (!effect) {
            SetMessage(ByUse(use, 44979, 44981), dataSet.GetName(), name);
            return 0;
        }
        // The effect is "TRUE" only when the current record lists the effect's id; with no record
        // it is "FALSE".
        const bool applies = record && std::ranges::find(record->GetEffectIds(), effect->GetId()) !=
                                           record->GetEffectIds().end();
        info.type = kTypeBool;
        info.value = applies ? "TRUE" : "FALSE";
        return 1;
    }
    const CDataField* field = dataSet.FindField(member);
    if (!field) {
        SetMessage(ByUse(use, 44431, 44433), dataSet.GetName(), member);
        return 0;
    }
    return DescribeField(dataSet, *field, use, info);
}

// A user-defined attribute of the window, or one of its properties.
int DescribeWindowMember(const CWindowKav& window, const std::string& member, DesignatorUse use,
                         DesignatorInfo& info) {
    // An empty member, or one starting with "$", is a window property. Any other member is a user
    // attribute, matched by name in any case.
    if (member.empty() || member.front() == '$') return DescribeWindowProperty(window, member, use, info);
    const CAttributeKav* attribute =
        window.GetAttributes().FindIf([&](const CAttributeKav* a) { return EqualsNoCase(a->GetName(), member); });
    if (!attribute) {
        SetMessage(ByUse(use, 44201, 44202), member);
        return 0;
    }
    return DescribeAttribute(*attribute, info);
}

}  // namespace

std::string WindowPathText(const CWindowKav& window) {
    // This path text, or the bare name without an application, is what window variable names such
    // as "<path>:$Exist" are built from.
    return CurrentApplication ? CurrentApplication->GetObjectPathText(&window) : window.GetName();
}

int DescribeDesignator(const CConditionContext& context, std::string_view designator, DesignatorUse use,
                       DesignatorInfo& info) {
    const std::string_view body = DesignatorBody(designator);
    if (EqualsNoCase(body, "ActiveWnd")) {
        // A value can be assigned to the active window, but it has no current one.
        if (use == DesignatorUse::kValue) {
            SetMessage(41021);
            return 0;
        }
        info.type = kTypeBool;
        info.action = "OpenWindow";
        return 1;
    }
    // In an effect condition the whole body is the field name, looked up before any splitting or
    // resolving.
    if (context.IsEffectCondition()) return DescribeEffectConditionField(context, body, use, info);

    ResolvedDesignator scratch;
    const ResolvedDesignator* resolved = ResolveDesignatorOnce(designator, scratch);
    if (!resolved) return 0;
    const CKavroObj* object = resolved->object;
    const std::string& member = resolved->parts.attribute;
    switch (object->GetKind()) {
        case kKindAttribute: return DescribeAttribute(*static_cast<const CAttributeKav*>(object), info);
        case kKindTask: return DescribeTaskParameter(*static_cast<const CTaskKav*>(object), member, use, info);
        case kKindDataObject: return DescribeDataSetMember(*static_cast<const CDataSet*>(object), member, use, info);
        // Any kind other than attribute, task or data set is handled as a window.
        default: return DescribeWindowMember(*static_cast<const CWindowKav*>(object), member, use, info);
    }
}
