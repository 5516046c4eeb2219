// The application root's names: legal and unique names from any text, and the reference text
// of an object.
#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ObjectNames.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"

namespace {

// base, base1, base2, ...: the first whose task of the main file (the first found) is none or
// the one to ignore.
template <class FindInMainFile>
std::string FirstFreeTaskName(const std::string& base, const CTaskKav* ignore, FindInMainFile find) {
    std::string candidate = base;
    for (int n = 1;; ++n) {
        const CTaskKav* task = find(candidate);
        if (!task || task == ignore) return candidate;
        candidate = base + std::to_string(n);
    }
}

auto InMainFile(const CApplicationKav& app) {
    return [&app](const std::string& name) { return app.FindTask(name, false, app.GetMainFile()); };
}

}  // namespace

std::string CApplicationKav::MakeValidObjectName(const std::string& text, int kind, int windowType) const {
    // Identifier characters are ASCII, so bytes serve; kept in place, in one allocation.
    std::string name(text.size(), '\0');
    name.resize(static_cast<size_t>(
        std::copy_if(text.begin(), text.end(), name.begin(),
                     [](char c) { return IsIdentifierChar(static_cast<unsigned char>(c)); }) -
        name.begin()));
    if (name.empty()) name = "ID";
    if (name[0] >= '0' && name[0] <= '9') name = "ID" + name;
    name.resize(std::min<size_t>(name.size(), kind == kKindTask ? 100 : 30));
    if (kind != kKindWindow) return name;
    // The suffix comes after the cut, the number after the suffix.
    if (windowType == kWndStaticText) name += "_TXT";
    else if (windowType == kWndGroupBox) name += "_GRP";
    return windows_.MakeUniqueName(name);
}

std::string CApplicationKav::MakeValidTaskName(const std::string& text, const CTaskKav* ignore) const {
    return FirstFreeTaskName(MakeValidObjectName(text, kKindTask, 99), ignore, InMainFile(*this));
}

std::string CApplicationKav::MakeUniqueName(const std::string& base) const {
    return FirstFreeTaskName(base, nullptr, InMainFile(*this));
}

std::string CApplicationKav::GetObjectPathText(const CKavroObj* object) const {
    if (!object) return {};
    std::string prefix;
    if (object->GetFile() && object->GetFile() != GetMainFile()) prefix = "^" + object->GetFile()->GetName() + ":";
    switch (object->GetKind()) {
        case kKindAttribute: return prefix + ":" + static_cast<const CAttributeKav*>(object)->GetName();
        case kKindCondition: return prefix + "%" + static_cast<const CConditionKav*>(object)->GetId();
        case kKindDataObject: return prefix + "~" + static_cast<const CDataObj*>(object)->GetName();
        case kKindRequirement: return prefix + static_cast<const CRequirement*>(object)->GetID();
        case kKindTask: return prefix + "@" + static_cast<const CTaskKav*>(object)->GetName();
        case kKindWindow: return prefix + static_cast<const CWindowKav*>(object)->GetName();
        default: return {};
    }
}
