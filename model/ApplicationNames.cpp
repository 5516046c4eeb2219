// The application root's names: legal and unique names from any text, and the reference text
// of an object.
#include "model/ApplicationNames.h"

#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ObjectNames.h"
#include "model/TaskKav.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"

namespace {

// base, base1, base2, ...: the first that is not taken, tried from the number given on (0: the
// base itself), which is left at the number of the name given.
template <class Taken>
std::string FirstFreeName(const std::string& base, Taken taken, int& number) {
    std::string candidate = number == 0 ? base : base + std::to_string(number);
    while (taken(candidate)) candidate = base + std::to_string(++number);
    return candidate;
}

// The first free name whose task of the main file (the first found) is none or the one to ignore.
std::string FirstFreeTaskName(const CApplicationKav& app, const std::string& base, const CTaskKav* ignore) {
    int number = 0;
    return FirstFreeName(
        base,
        [&](const std::string& name) {
            const CTaskKav* task = app.FindTask(name, false, app.GetMainFile());
            return task && task != ignore;
        },
        number);
}

}  // namespace

MainFileTaskNames::MainFileTaskNames(CApplicationKav& project) {
    // Without a main file, as a lookup in it, every task counts.
    const CFileKav* mainFile = project.GetMainFile();
    for (const CTaskKav* task : project.GetTasks())
        if (!mainFile || task->GetFile() == mainFile) Count(*task);
}

std::string MainFileTaskNames::MakeUnique(const std::string& base) {
    return FirstFreeName(
        base, [this](const std::string& name) { return taken_.contains(ToLowerText(name)); },
        lastTried_[ToLowerText(base)]);
}

void MainFileTaskNames::Count(const CTaskKav& task) {
    if (!task.IsFolder()) taken_.insert(ToLowerText(task.GetName()));
}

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
    return FirstFreeTaskName(*this, MakeValidObjectName(text, kKindTask, 99), ignore);
}

std::string CApplicationKav::MakeUniqueName(const std::string& base) const {
    return FirstFreeTaskName(*this, base, nullptr);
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
