// VORNAK's test structure in the project: its folders follow VORNAK's test packages, each with
// one use case; and the list of the folders whose content changed, reported back to VORNAK.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/TaskKav.h"
#include "model/TaskLookup.h"
#include "model/TaskTreeDeletion.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "shell/VornakHost.h"
#include "tminterface/UseCaseNames.h"
#include "tminterface/VornakIF.h"

namespace {

// Message IDs passed to SetMessage and FormatMessageId below; each check that fails sets one of
// them with the folder's name or the missing parent ID.
constexpr int kNewParentMissing = 45104;     // [W1104]
constexpr int kTwoUseCases = 45105;          // [W1105]
constexpr int kUseCaseBesideFolder = 45106;  // [W1106]
constexpr int kBuildingBlockInFolder = 45107;  // [W1107]
constexpr int kParentMissing = 45109;        // [W1109]
constexpr int kInvalidChangedTask = 45072;   // [W1072]
// Written into the test goal of each task handled by SynchronizeTestStructure to mark it as
// received. The sweep after the loop finds the marked tasks by it and clears it from each of them.
constexpr const char* kKeepMarker = "\u00a7\u00a7\u00a7DO_NOT_DELETE\u00a7\u00a7\u00a7";

// Criticality and priority of the start step that CreateUseCaseTasks gives each new use case.
constexpr int kDefaultCriticality = 2;
constexpr int kDefaultPriority = 1;

// The texts VORNAK keeps of a folder.
void TakeTexts(CTaskKav& task, const CTaskKav& received) {
    // Used both from a received task onto the project's folder and from that folder onto its use
    // case, so a folder and its first use case carry the same texts.
    task.SetTestType(received.GetTestType());
    task.SetPrecondition(received.GetPrecondition());
    task.SetDescription(received.GetDescription());
    task.SetPostcondition(received.GetPostcondition());
    task.SetDocPath(received.GetDocPath());
}

// Returns the first child of plain type in child order, or null when there is none. Only that one
// use case is kept in step with its folder; CheckFolderContent reports any further one.
CTaskKav* FirstUseCase(const CTaskKav& folder) {
    for (CTaskKav* child : folder.GetChildren())
        if (child->GetType() == kTaskPlain) return child;
    return nullptr;
}

// One use case and nothing beside it, or folders only.
bool CheckFolderContent(const CTaskKav& folder) {
    // Children are counted by IsFolder, not by type, so anything that is neither a folder nor a
    // building block counts as a use case. A building block ends the check at once with its own
    // message. The other two messages can both be set for one folder: two use cases beside one
    // folder sets both and returns false.
    int useCases = 0;
    int folders = 0;
    for (const CTaskKav* child : folder.GetChildren()) {
        if (child->GetType() == kTaskBuildingBlock) {
            SetMessage(kBuildingBlockInFolder, folder.GetName());
            return false;
        }
        (child->IsFolder() ? folders : useCases)++;
    }
    if (useCases > 1) SetMessage(kTwoUseCases, folder.GetName());
    if (useCases > 0 && folders > 0) SetMessage(kUseCaseBesideFolder, folder.GetName());
    // True for no children, for one use case alone, or for any number of folders alone.
    return useCases <= 1 && (useCases == 0 || folders == 0);
}

// The lookup hears of every rename. The old name goes back to names through GivenBack only when it
// differs in more than letter case, so renaming a task to its own name or changing only its case
// returns nothing.
void Rename(CTaskKav& task, const std::string& name, TaskLookup& tasks, UseCaseNames& names) {
    const std::string old = task.GetName();
    task.SetName(name);
    tasks.Changed(&task);
    if (!EqualsNoCase(old, name)) names.GivenBack(old);
}

}  // namespace

// Applies the tasks of ownProject_ to the project in their order. Each one is found by ID, or
// created as a folder in the main file under its parent, and moved when its parent differs. It is
// then renamed and given the received texts, and its first use case gets the same. Any failure
// returns 0 and leaves what was already done in place. Afterwards, every VORNAK folder in the main
// file that was not received is deleted with its tree, and the result is 1 only when that deletion
// succeeds.
int CVornakIF::SynchronizeTestStructure() {
    CApplicationKav& project = host_->Project();
    CFileKav* mainFile = project.GetMainFile();
    TaskLookup tasks(project.GetTasks());
    UseCaseNames names(project, tasks);
    for (const CTaskKav* received : ownProject_->GetTasks()) {
        const std::string& parentId = received->GetParentId();
        // An empty parent ID means the root. A parent is found only if it is already in the
        // lookup, so a folder received before its parent stops the pass with a message.
        CTaskKav* parent = parentId.empty() ? project.GetRootTask() : tasks.FindById(parentId);
        CTaskKav* task = tasks.FindById(received->GetID());
        if (!task) {
            if (!parent) {
                SetMessage(kParentMissing, parentId);
                return 0;
            }
            // The new folder takes the received ID, belongs to the main file (an empty file ID
            // when there is none) and is marked as VORNAK's.
            task = project.GetTasks().Add(new CTaskKav(received->GetName(), kTaskFolder));
            task->SetID(received->GetID());
            task->SetFile(mainFile);
            task->SetFileId(mainFile ? mainFile->GetID() : std::string());
            task->SetQuVornakTask(1);
            // Appended to the lookup before it is attached, so children received later in the loop
            // find it as their parent.
            tasks.Appended(task);
            if (!parent->AddChild(task)) return 0;
        } else if (task->GetParent() != parent) {
            if (!parent) {
                SetMessage(kNewParentMissing, parentId);
                return 0;
            }
            if (!parent->AddChild(task)) return 0;
        }
        Rename(*task, received->GetName(), tasks, names);
        TakeTexts(*task, *received);
        if (CTaskKav* useCase = FirstUseCase(*task)) {
            // The use case's name comes from names for the received folder name, with the use case
            // itself passed in. Rename then returns the use case's old name when it changed.
            Rename(*useCase, names.Name(received->GetName(), useCase), tasks, names);
            TakeTexts(*useCase, *received);
        }
        // Checked after the renames. A folder with bad content ends the whole pass here, with the
        // message set by CheckFolderContent.
        if (!CheckFolderContent(*task)) return 0;
        task->SetTestGoal(kKeepMarker);
    }
    // Collects the marked tasks and clears the marker in the same pass, so each marked test goal
    // is empty again before the deletion.
    std::unordered_set<const CTaskKav*> kept;
    for (CTaskKav* task : project.GetTasks()) {
        if (task->GetTestGoal() != kKeepMarker) continue;
        task->SetTestGoal({});
        kept.insert(task);
    }
    const std::string mainFileId = mainFile ? mainFile->GetID() : std::string();
    std::vector<CTaskKav*> obsolete;
    // Obsolete means a VORNAK folder in the main file that was not received this time. A folder
    // with another file ID is left alone; with no main file, only folders with an empty file ID
    // qualify.
    for (CTaskKav* task : project.GetTasks())
        if (task->IsQuVornakTask() && task->IsFolder() && task->GetFileId() == mainFileId && !kept.count(task))
            obsolete.push_back(task);
    return DeleteTaskTrees(project, obsolete) ? 1 : 0;
}

// Gives each empty VORNAK folder that is not a direct child of the root one new use case. The use
// case is named from the folder through names, carries the folder's texts and lives in the main
// file, with one step as its start step. A failed attach undoes that one use case, shows the
// buffer and lets the loop go on; the result is 0 if any attach failed.
int CVornakIF::CreateUseCaseTasks() {
    CApplicationKav& project = host_->Project();
    CFileKav* mainFile = project.GetMainFile();
    const CTaskKav* root = project.GetRootTask();
    TaskLookup tasks(project.GetTasks());
    UseCaseNames names(project, tasks);
    int result = 1;
    // Walks a snapshot, so the use cases added during the loop are not visited as folders.
    for (CTaskKav* folder : project.GetTasks().Snapshot()) {
        if (!folder->IsQuVornakTask() || !folder->IsFolder() || folder->GetParent() == root ||
            !folder->GetChildren().empty())
            continue;
        auto* useCase = new CTaskKav(names.Name(folder->GetName(), nullptr), kTaskPlain);
        TakeTexts(*useCase, *folder);
        useCase->SetFile(mainFile);
        useCase->SetFileId(mainFile ? mainFile->GetID() : std::string());
        useCase->SetQuVornakTask(1);
        auto* start = new CTaskStep("Start", "", "", "", "", "", nullptr, nullptr, 0, &project.GetStepFields(),
                                    kDefaultCriticality, "", kDefaultPriority);
        useCase->GetSteps().Add(start);
        useCase->SetStartStep(start);
        tasks.Appended(project.GetTasks().Add(useCase));
        // The undo runs in reverse: out of the lookup, then the name given back, then Delete. The
        // name is read before Delete, after which useCase is not touched.
        if (!folder->AddChild(useCase)) {
            tasks.Removed(useCase);
            names.GivenBack(useCase->GetName());
            project.GetTasks().Delete(useCase);
            ShowBuffer(true);
            result = 0;
        }
    }
    return result;
}

// Records the ID of each VORNAK folder whose content a change touches. For a use case that is its
// parent; for a folder, the folder itself; for a building block, the parent of every use case that
// has a step calling it. Each ID is kept once, in the order it was first added. Tasks or parents
// not from VORNAK add nothing, and a null task only shows a message.
void CVornakIF::AddChangedTask(const CTaskKav* task) {
    if (!task) {
        ShowText(FormatMessageId(kInvalidChangedTask), false);
        return;
    }
    auto add = [this](const CTaskKav* folder) {
        if (!folder || !folder->IsQuVornakTask()) return;
        if (std::find(changedTaskIds_.begin(), changedTaskIds_.end(), folder->GetID()) == changedTaskIds_.end())
            changedTaskIds_.push_back(folder->GetID());
    };
    switch (task->GetType()) {
        case kTaskPlain: add(task->GetParent()); break;
        case kTaskFolder: add(task); break;
        case kTaskBuildingBlock:
            for (const CTaskKav* caller : host_->Project().GetTasks()) {
                if (caller->GetType() != kTaskPlain) continue;
                // One matching step is enough for each use case; the break leaves only the step
                // loop.
                for (const CTaskStep* step : caller->GetSteps())
                    if (step->GetSubTask() == task) {
                        add(caller->GetParent());
                        break;
                    }
            }
            break;
        default: break;
    }
}
