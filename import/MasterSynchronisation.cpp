#include "import/MasterSynchronisation.h"

#include <algorithm>
#include <unordered_set>

#include "import/ImportFrame.h"
#include "import/MergedTaskLinks.h"
#include "import/ObjectsById.h"
#include "import/ProjectMerge.h"
#include "model/ApplicationKav.h"
#include "model/ImportTreeItem.h"
#include "model/NameNumbering.h"
#include "model/ShellServices.h"
#include "persistence/TreeTops.h"
#include "persistence/XMLDataManager.h"
#include "platform/Format.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/MessageLog.h"
#include "platform/UniqueId.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kMastersMissing = 45200;     // [W1200]
constexpr int kTaskCycle = 44586;          // [W0586]
constexpr int kRequirementCycle = 44997;   // [W0997]
constexpr int kReadOnlyMasterChanges = 43052;  // [Q0052]
constexpr int kSyncCaption = 47900;

// A project of its own for one master file, as the import flow makes one for the other project.
// Its file keeps the master's identifier, which the window classes read from it name.
std::unique_ptr<CApplicationKav> LoadMaster(const CFileKav& master, bool link, MessageLog* log) {
    auto project = std::make_unique<CApplicationKav>();
    CFileKav* file =
        project->GetFiles().Add(new CFileKav(master.GetName(), master.GetPath(), master.GetFullPath(), false));
    file->SetID(master.GetID());
    CXMLDataManager reader;
    reader.SetMessageLog(log);
    if (reader.LoadProjectFile(file, project.get(), true) == 0) return nullptr;
    if (link && reader.BuildRelations(project.get(), true) != 1) return nullptr;
    return project;
}

// Whether the parent-ID texts, each naming the first object of that identifier as the walks up
// the hierarchy find it, close no cycle; else false with the message the loader gives for one.
// A link closes a cycle exactly when its child is the top of its parent's tree.
template <class T>
bool FreeOfParentCycles(const OwningList<T>& objects, const ObjectsById<T>& byId, int cycleMessage) {
    TreeTops<T> tops;
    for (const T* object : objects) {
        const std::string parentId = object->GetParentId();
        const T* parent = parentId.empty() ? nullptr : FindById(byId, parentId);
        if (!parent) continue;
        const T* top = tops.Top(parent);
        if (top == object) {
            SetMessage(cycleMessage);
            return false;
        }
        tops.Linked(object, top);
    }
    return true;
}

// Takes the objects out of the list without deleting them, in one pass: they go to its end,
// the others keeping their order, and leave from there.
template <class T>
void ReleaseAll(OwningList<T>& list, const std::unordered_set<const CKavroObj*>& released) {
    std::vector<T*>& pointers = list.Pointers();
    const auto kept = std::stable_partition(pointers.begin(), pointers.end(),
                                            [&](const T* object) { return released.count(object) == 0; });
    for (auto count = pointers.end() - kept; count > 0; --count) list.ReleaseAt(list.size() - 1);
}

void Rehome(CKavroObj& object, CFileKav* file) {
    object.SetFile(file);
    object.SetFileId(file ? file->GetID() : std::string());
}

}  // namespace

MasterSynchronisation::MasterSynchronisation(CApplicationKav& other, int requirementRule, MessageLog* log,
                                             std::vector<std::string>& importedRenames)
    : other_(other), requirementRule_(requirementRule), log_(log), importedRenames_(importedRenames) {}

MasterSynchronisation::~MasterSynchronisation() = default;

void MasterSynchronisation::Log(const std::string& line) {
    if (log_) log_->AddMessage(line);
}

int MasterSynchronisation::Run() {
    const CFileKav* openMaster = CurrentApplication->GetMasterFile();
    const CFileKav* otherMaster = other_.GetMasterFile();
    if (!openMaster || !otherMaster) {
        Log(LoadMessage(kMastersMissing));
        return 0;
    }
    if (!KeepUnsavedChanges(*openMaster)) return 0;
    target_ = LoadMaster(*openMaster, true, log_);
    source_ = target_ ? LoadMaster(*otherMaster, false, log_) : nullptr;
    if (!target_ || !source_) return 0;
    IndexSource();
    // The source is not linked, so its hierarchies are checked before anything walks up them.
    if (!SourceIsFreeOfCycles()) {
        Log(GetGlobalMessageBuffer());
        return 0;
    }

    Log("Analyzing master projects");
    for (const CTaskKav* task : other_.GetTasks()) CollectMasterReferences(*task);
    MoveRequirements();
    MoveTasks();
    if (!LinkMovedObjects()) return 0;
    target_->UpdateStepAttributes();
    if (!ApplyMasterRenames()) return 0;
    return SaveAndReload(openMaster->GetFullPath());
}

// The project is loaded again at the end, its files from disk: what the user changed there since
// the last save would be gone. Every writable further file gets it first, as Save writes it; a
// read-only master Save never writes, and the user decides whether to go on without its changes.
bool MasterSynchronisation::KeepUnsavedChanges(const CFileKav& master) {
    CApplicationKav& open = *CurrentApplication;
    if (!open.IsModified() || !open.GetMainFile()) return true;
    if (master.IsReadOnly() &&
        GetInteraction().ShowMessage({FormatMessageId(kReadOnlyMasterChanges, master.GetName()), LoadMessage(kSyncCaption),
                                      MessageButtons::YesNo, MessageIcon::Warning, MessageAnswer::No}) != MessageAnswer::Yes)
        return false;
    ClearGlobalMessage();
    if (CXMLDataManager().SaveFurtherFiles(open) == 1) return true;
    Log(master.IsReadOnly() ? "Failed to save sub project:" : "Failed to save master project:");
    Log(GetGlobalMessageBuffer());
    return false;
}

void MasterSynchronisation::IndexSource() {
    sourceTasks_ = IndexFirstById(source_->GetTasks(), [](const CTaskKav& task) { return task.GetID(); });
    sourceRequirements_ = IndexFirstById(source_->GetRequirements(),
                                         [](const CRequirement& requirement) { return requirement.GetUniqueId(); });
}

bool MasterSynchronisation::SourceIsFreeOfCycles() const {
    return FreeOfParentCycles(source_->GetTasks(), sourceTasks_, kTaskCycle) &&
           FreeOfParentCycles(source_->GetRequirements(), sourceRequirements_, kRequirementCycle);
}

void MasterSynchronisation::Collect(CRequirement* requirement) {
    items_.push_back(std::make_unique<CImportTreeItem>(requirement, true));
    collectedRequirements_.push_back(requirement);
}

void MasterSynchronisation::Collect(CTaskKav* task) {
    items_.push_back(std::make_unique<CImportTreeItem>(task, true));
    collectedTasks_.push_back(task);
}

// The tasks whose steps are read wait on a stack, each with its next step: a called task is read
// before its caller's next step, as a call per level would read it, at any depth of calls.
int MasterSynchronisation::CollectMasterReferences(const CTaskKav& task) {
    struct Reading {
        const CTaskKav* task;
        std::size_t nextStep;
    };
    if (!CollectRequirementsOf(task)) return 0;
    std::vector<Reading> reading{{&task, 0}};
    int result = 1;
    while (!reading.empty()) {
        Reading& current = reading.back();
        if (current.nextStep == current.task->GetSteps().size()) {
            reading.pop_back();
            continue;
        }
        const std::string id = current.task->GetSteps()[current.nextStep++]->GetSubTaskId();
        CTaskKav* called = id.empty() ? nullptr : FindById(sourceTasks_, id);
        if (!called || called->GetImportItem()) continue;
        // A missing ancestor ends the collection for the task whose step calls the block.
        if (!CollectAncestors(*called, sourceTasks_, false)) {
            if (reading.size() == 1) result = 0;
            reading.pop_back();
            continue;
        }
        Collect(called);
        if (CollectRequirementsOf(*called)) reading.push_back({called, 0});
    }
    return result;
}

bool MasterSynchronisation::CollectRequirementsOf(const CTaskKav& task) {
    for (const std::string& id : task.GetRequirementIds()) {
        CRequirement* requirement = FindById(sourceRequirements_, id);
        if (!requirement || requirement->GetImportItem()) continue;
        if (!CollectAncestors(*requirement, sourceRequirements_, true)) return false;
        Collect(requirement);
    }
    return true;
}

// Each object's chain of ancestors is walked once: a walk that reaches an object whose chain
// an earlier walk settled takes that walk's outcome, as everything above was collected then.
template <class T>
bool MasterSynchronisation::CollectAncestors(const T& object, const ObjectsById<T>& byId, bool collectTop) {
    std::vector<const CKavroObj*> walked;
    bool complete = true;
    for (const T* node = &object;;) {
        if (const auto settled = chainComplete_.find(node); settled != chainComplete_.end()) {
            complete = settled->second;
            break;
        }
        walked.push_back(node);
        const std::string parentId = node->GetParentId();
        if (parentId.empty()) break;
        T* ancestor = FindById(byId, parentId);
        if (!ancestor) {
            complete = false;
            break;
        }
        if (!ancestor->GetImportItem() && (collectTop || !ancestor->GetParentId().empty())) Collect(ancestor);
        node = ancestor;
    }
    for (const CKavroObj* each : walked) chainComplete_.emplace(each, complete);
    return complete;
}

void MasterSynchronisation::MoveRequirements() {
    CFileKav* targetFile = target_->GetMainFile();
    // What the target holds, and the user IDs of both masters that a new user ID must avoid.
    std::unordered_set<std::string> targetIds;
    TakenNames targetUserIds, takenUserIds;
    for (const CRequirement* requirement : target_->GetRequirements()) {
        targetIds.insert(requirement->GetUniqueId());
        targetUserIds.Add(requirement->GetID());
        takenUserIds.Add(requirement->GetID());
    }
    // Source requirements by the parent they name, for requirements that get a new identifier.
    std::unordered_map<std::string, std::vector<CRequirement*>> sourceChildren;
    for (CRequirement* requirement : source_->GetRequirements()) {
        takenUserIds.Add(requirement->GetID());
        if (requirementRule_ == 1) sourceChildren[requirement->GetParentId()].push_back(requirement);
    }
    std::unordered_map<std::string, std::string> newIds;
    std::unordered_set<const CKavroObj*> moved;
    for (CRequirement* requirement : collectedRequirements_) {
        const std::string userId = requirement->GetID();
        const std::string id = requirement->GetUniqueId();
        if (requirementRule_ == 0) {
            if (targetIds.count(id)) continue;
            if (targetUserIds.Has(userId)) {
                const std::string name = takenUserIds.FirstFree(userId);
                requirement->SetID(name);
                takenUserIds.Replace(userId, requirement->GetID());
                requirement->GetImportItem()->newName = name;
            }
        } else {
            if (targetUserIds.Has(userId)) continue;
            if (targetIds.count(id)) {
                const std::string newId = MakeUniqueId();
                requirement->SetUniqueId(newId);
                // The children still in the source name the new identifier; tasks follow below.
                if (auto children = sourceChildren.extract(id))
                    for (CRequirement* child : children.mapped())
                        if (!moved.count(child)) child->SetParentId(newId);
                newIds.try_emplace(id, newId);
            }
        }
        targetIds.insert(requirement->GetUniqueId());
        targetUserIds.Add(requirement->GetID());
        Rehome(*requirement, targetFile);
        target_->GetRequirements().Add(requirement);
        moved.insert(requirement);
        movedRequirements_.push_back(requirement);
        Log("Importing requirement " + requirement->GetID());
    }
    ReleaseAll(source_->GetRequirements(), moved);
    for (CApplicationKav* project : {source_.get(), &other_})
        for (CTaskKav* task : project->GetTasks())
            for (std::string& id : task->GetRequirementIds())
                if (const auto renamed = newIds.find(id); renamed != newIds.end()) id = renamed->second;
    Log(Fmt("%d new requirement(s) imported to master project", static_cast<int>(moved.size())));
    Log("");
}

void MasterSynchronisation::MoveTasks() {
    CFileKav* targetFile = target_->GetMainFile();
    // What the target holds, and the names of both masters that a new name must avoid; folders
    // never clash by name.
    std::unordered_set<std::string> targetIds;
    TakenNames targetNames, takenNames;
    for (const CTaskKav* task : target_->GetTasks()) {
        targetIds.insert(task->GetID());
        if (task->IsFolder()) continue;
        targetNames.Add(task->GetName());
        takenNames.Add(task->GetName());
    }
    for (const CTaskKav* task : source_->GetTasks())
        if (!task->IsFolder()) takenNames.Add(task->GetName());
    std::unordered_set<const CKavroObj*> moved;
    for (CTaskKav* task : collectedTasks_) {
        if (targetIds.count(task->GetID())) continue;
        const std::string oldName = task->GetName();
        if (!task->IsFolder() && targetNames.Has(oldName)) {
            const std::string name = takenNames.FirstFree(oldName);
            task->SetName(name);
            takenNames.Replace(oldName, task->GetName());
            task->GetImportItem()->newName = name;
            const std::string entry = RenameEntry("#@" + oldName + ":", "#@" + name + ":");
            importedRenames_.push_back(entry);
            masterRenames_.push_back(entry);
        }
        targetIds.insert(task->GetID());
        if (!task->IsFolder()) targetNames.Add(task->GetName());
        Rehome(*task, targetFile);
        target_->GetTasks().Add(task);
        moved.insert(task);
        movedTasks_.push_back(task);
        Log("Importing task " + task->GetName());
    }
    ReleaseAll(source_->GetTasks(), moved);
    Log(Fmt("%d new task(s) imported to master project", static_cast<int>(moved.size())));
    Log("");
}

// Requirements link as the loader links them: the tops of the trees linked so far tell the one
// link that would close a cycle, so no link walks up its parent's chain.
int MasterSynchronisation::LinkMovedObjects() {
    const MergeTargets targets = IndexMergeTargets(*target_);
    for (CTaskKav* task : movedTasks_)
        if (!LinkMergedTask(*target_, targets, *task)) {
            Log(GetGlobalMessageBuffer());
            return 0;
        }
    TreeTops<CRequirement> tops;
    for (CRequirement* requirement : movedRequirements_) {
        const std::string parentId = requirement->GetParentId();
        CRequirement* parent = parentId.empty() ? nullptr : FindById(targets.requirements, parentId);
        if (!parent) continue;
        const CRequirement* top = tops.Top(parent);
        if (top == requirement)
            parent->AddChild(requirement);
        else if (parent->AddChildNoCycleCheck(requirement))
            tops.Linked(requirement, top);
    }
    return 1;
}

// The moved objects carry the synchronisation's items; the target's own "#@Block:" mean its own.
int MasterSynchronisation::ApplyMasterRenames() {
    if (!ApplyRenameEntries(*target_, masterRenames_, CApplicationKav::kScopeImported)) return 0;
    for (const auto& item : items_)
        if (item->object) item->object->SetImportItem(nullptr);
    items_.clear();
    return 1;
}

// Each file gets its own objects: the master those of the target, the sub project's main file
// its own, as the frame's Save writes it.
int MasterSynchronisation::SaveAndReload(const std::string& masterPath) {
    CXMLDataManager writer;
    Log("Saving master project " + masterPath);
    const int masterSaved = writer.SaveMainFile(*target_);
    target_.reset();
    source_.reset();
    if (masterSaved != 1) {
        Log("Failed to save master project:");
        Log(GetGlobalMessageBuffer());
        return 0;
    }
    const std::string subPath = CurrentApplication->GetMainFilePath();
    Log("Saving sub project " + subPath);
    if (writer.SaveMainFile(*CurrentApplication) != 1) {
        Log("Failed to save sub project:");
        Log(GetGlobalMessageBuffer());
        return 0;
    }
    GetImportFrame().CloseProject();
    Log("Re-loading sub project together with changed master");
    return GetImportFrame().LoadProject(subPath, log_) == 1 ? 1 : 0;
}
