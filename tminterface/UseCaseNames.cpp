#include "tminterface/UseCaseNames.h"

#include <charconv>

#include "model/ApplicationKav.h"
#include "model/TaskKav.h"
#include "model/TaskLookup.h"
#include "platform/TextUtil.h"

namespace {

// The number of a name that is the base followed by a number as decimals are written (no
// leading zero, not 0), else 0.
int NumberAfter(std::string_view foldedName, std::string_view foldedBase) {
    if (foldedName.size() <= foldedBase.size() || !foldedName.starts_with(foldedBase)) return 0;
    const std::string_view digits = foldedName.substr(foldedBase.size());
    if (digits.front() == '0') return 0;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

}  // namespace

UseCaseNames::UseCaseNames(const CApplicationKav& project, const TaskLookup& tasks)
    : project_(project), tasks_(tasks) {}

std::string UseCaseNames::Name(const std::string& text, const CTaskKav* ignore) {
    const std::string base = project_.MakeValidObjectName(text, kKindTask, 99);
    const CFileKav* mainFile = project_.GetMainFile();
    const CTaskKav* holder = tasks_.FindByName(base, mainFile);
    if (!holder || holder == ignore) return base;
    const std::string foldedBase = ToLowerText(base);
    // The numbers are counted as taken by any task, whichever is renamed: the first number no
    // task has, unless the renamed task's own number comes before it.
    const int free = numbering_.FirstFree(foldedBase, [&](int number) {
        return tasks_.FindByName(base + std::to_string(number), mainFile) != nullptr;
    });
    if (ignore) {
        const int own = NumberAfter(ToLowerText(ignore->GetName()), foldedBase);
        if (own > 0 && own < free && tasks_.FindByName(ignore->GetName(), mainFile) == ignore)
            return base + std::to_string(own);
    }
    return base + std::to_string(free);
}

void UseCaseNames::GivenBack(const std::string& name) { numbering_.Forget(ToLowerText(name)); }
