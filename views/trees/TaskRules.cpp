/*
 * Product folder rules for the task tree: whether a move under a new parent is refused, and with
 * which message, and renaming use case tasks after their folders. Both walk subtrees from a flat
 * PreOrder list instead of recursing.
 */
#include "views/trees/TaskRules.h"

#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "platform/TextUtil.h"

namespace {

// Message IDs returned by RefuseUseCaseMove, where 0 means the move is allowed.
constexpr int kOnlyIntoProductFolders = 45154;   // [W1154]
constexpr int kNotDirectlyIntoProject = 45157;   // [W1157]
constexpr int kFolderHoldsUseCase = 45156;       // [W1156]
constexpr int kOnlyIntoEmptyFolder = 45158;      // [W1158]
constexpr int kUseCaseNeedsOwnFolder = 45159;    // [W1159]
constexpr int kNoBuildingBlocks = 45059;         // [W1059]

bool IsUseCase(const CTaskKav* task) { return task->GetType() == kTaskPlain; }

}  // namespace

// True when no task in the subtree has a use case among two or more children. A folder holding
// {use case, folder} fails; one holding only a use case passes.
bool CheckUseCaseFolders(const CTaskKav& task) {
    // From a list, as VORNAK's packages may nest deeper than the stack.
    const std::vector<const CTaskKav*> below = PreOrder(task);
    return std::none_of(below.begin(), below.end(), [](const CTaskKav* each) {
        const std::vector<CTaskKav*>& children = each->GetChildren();
        return children.size() > 1 && std::any_of(children.begin(), children.end(), IsUseCase);
    });
}

// The order of the checks decides which message is shown. A use case may go only into an empty
// product folder at depth 2 or below. The subtree is checked last, for its folders and building
// blocks.
int RefuseUseCaseMove(const CTaskKav& task, const CTaskKav& newParent) {
    if (task.IsQuVornakTask() && !newParent.IsQuVornakTask()) return kOnlyIntoProductFolders;
    if (!newParent.IsQuVornakTask()) return 0;
    const std::vector<CTaskKav*>& children = newParent.GetChildren();
    if (newParent.GetDepth() < 2 && IsUseCase(&task)) return kNotDirectlyIntoProject;
    if (std::any_of(children.begin(), children.end(), IsUseCase)) return kFolderHoldsUseCase;
    if (!children.empty() && IsUseCase(&task)) return kOnlyIntoEmptyFolder;
    if (!CheckUseCaseFolders(task)) return kUseCaseNeedsOwnFolder;
    if (task.ContainsBuildingBlock()) return kNoBuildingBlocks;
    return 0;
}

// Each use case reached takes its parent's name, made valid by the project. Names equal ignoring
// case stay as they are, and changed is called with the parent of each renamed task.
void SyncUseCaseNames(CTaskKav& folder, const CApplicationKav& project, const std::function<void(CTaskKav*)>& changed) {
    // The walk goes on below folders only; from a list, as VORNAK's packages may nest deeper than
    // the stack.
    const auto belowAFolder = [&folder](const CTaskKav& task) {
        return task.GetParent() == &folder || task.GetParent()->IsFolder();
    };
    for (CTaskKav* task : PreOrder(folder, belowAFolder)) {
        if (task == &folder || !IsUseCase(task)) continue;
        CTaskKav* parent = task->GetParent();
        const std::string name = project.MakeValidTaskName(parent->GetName(), task);
        if (EqualsNoCase(name, task->GetName())) continue;
        task->SetName(name);
        changed(parent);
    }
}
