// Text replacement in the steps of the model: how references by name follow a rename.
#include <unordered_map>

#include "model/ApplicationKav.h"
#include "model/StepTexts.h"
#include "platform/TextUtil.h"

namespace {

// The renames in force in a task: its own and those of the tasks above it, by the old name in
// lower case. Where two share an old name, the outer one holds.
class RenamesInScope {
public:
    // Enters the task, after leaving every task that is not above it.
    void Enter(const CTaskKav* task, const std::string& oldName, const std::string& newName) {
        while (!open_.empty() && open_.back().task != task->GetParent()) Leave();
        std::string key = ToLowerText(oldName);
        longestName_ = std::max(longestName_, key.size());
        const bool added = names_.emplace(key, newName).second;
        open_.push_back({task, std::move(key), added});
    }

    // Each "#@<old name>:" of the text, found without regard to case, as "#@<new name>:", in
    // one pass over the text; what a rename writes is not searched again.
    TextRewrite Rewrite(std::string_view text, std::string& result) const {
        bool changed = false;
        size_t copied = 0;
        for (size_t at = text.find("#@"); at != std::string_view::npos; at = text.find("#@", at + 1)) {
            const size_t nameStart = at + 2;
            // A name may hold a colon: each colon in reach of the longest name ends a candidate.
            for (size_t colon = text.find(':', nameStart);
                 colon != std::string_view::npos && colon - nameStart <= longestName_;
                 colon = text.find(':', colon + 1)) {
                const auto found = names_.find(ToLowerText(text.substr(nameStart, colon - nameStart)));
                if (found == names_.end()) continue;
                result.append(text.substr(copied, nameStart - copied)).append(found->second).push_back(':');
                copied = colon + 1;
                at = colon;
                changed = true;
                break;
            }
        }
        if (!changed) return TextRewrite::Unchanged;
        result.append(text.substr(copied));
        return TextRewrite::Changed;
    }

private:
    void Leave() {
        if (open_.back().added) names_.erase(open_.back().key);
        open_.pop_back();
    }

    struct OpenTask {
        const CTaskKav* task;
        std::string key;
        bool added;  // false when an outer task holds the name
    };
    std::vector<OpenTask> open_;
    std::unordered_map<std::string, std::string> names_;
    size_t longestName_ = 0;
};

}  // namespace

void CApplicationKav::FollowTaskRenames(const std::vector<CTaskKav*>& tasks, const std::vector<std::string>& oldNames) {
    RenamesInScope renames;
    for (size_t i = 0; i < tasks.size(); ++i) {
        renames.Enter(tasks[i], oldNames[i], tasks[i]->GetName());
        bool changed = false;
        for (CTaskStep* step : tasks[i]->GetSteps())
            RewriteStepTexts(*step, [&](const std::string& text, std::string& result) {
                const TextRewrite outcome = renames.Rewrite(text, result);
                changed |= outcome == TextRewrite::Changed;
                return outcome;
            });
        if (changed) tasks[i]->MarkFileChanged();
    }
}
