#pragma once
// "Synchronize Master Projects": the building blocks and requirements that the imported tasks
// use from the other project's master move into the open project's master, which is saved; the
// open project is saved and loaded again with the changed master, before the merge.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/ObjectsById.h"

class CApplicationKav;
class CFileKav;
class CImportTreeItem;
class CKavroObj;
class CRequirement;
class CTaskKav;
class MessageLog;

class MasterSynchronisation {
public:
    // The rule of the requirements: 0 by XML ID, 1 by user ID. Task renames also go to the
    // merge's list of renames for the imported objects.
    MasterSynchronisation(CApplicationKav& other, int requirementRule, MessageLog* log,
                          std::vector<std::string>& importedRenames);
    ~MasterSynchronisation();
    MasterSynchronisation(const MasterSynchronisation&) = delete;
    MasterSynchronisation& operator=(const MasterSynchronisation&) = delete;

    // 1 when the master and the open project were saved and the open project loaded again.
    int Run();
    // Collects what the task uses of the source master; 0 when an ancestor is missing.
    int CollectMasterReferences(const CTaskKav& task);

private:
    void Log(const std::string& line);
    // False when the user's unsaved changes to the master could not be kept and the
    // synchronisation must not go on.
    bool KeepUnsavedChanges(const CFileKav& master);
    void IndexSource();
    bool SourceIsFreeOfCycles() const;
    void Collect(CRequirement* requirement);
    void Collect(CTaskKav* task);
    // Collects the task's requirements with their ancestors; false when an ancestor is missing.
    bool CollectRequirementsOf(const CTaskKav& task);
    // Collects the ancestors not yet collected, the top one only with collectTop; false when
    // an ancestor is missing.
    template <class T>
    bool CollectAncestors(const T& object, const ObjectsById<T>& byId, bool collectTop);
    void MoveRequirements();
    void MoveTasks();
    int LinkMovedObjects();
    int ApplyMasterRenames();
    int SaveAndReload(const std::string& masterPath);

    CApplicationKav& other_;
    const int requirementRule_;
    MessageLog* log_;
    std::vector<std::string>& importedRenames_;
    std::vector<std::string> masterRenames_;
    std::unique_ptr<CApplicationKav> target_;
    std::unique_ptr<CApplicationKav> source_;
    // The source's objects by identifier, the first in list order winning as a search would.
    ObjectsById<CTaskKav> sourceTasks_;
    ObjectsById<CRequirement> sourceRequirements_;
    // Objects whose chain of ancestors was walked, and whether every ancestor was found.
    std::unordered_map<const CKavroObj*, bool> chainComplete_;
    std::vector<std::unique_ptr<CImportTreeItem>> items_;
    std::vector<CRequirement*> collectedRequirements_;
    std::vector<CTaskKav*> collectedTasks_;
    std::vector<CRequirement*> movedRequirements_;
    std::vector<CTaskKav*> movedTasks_;
};
