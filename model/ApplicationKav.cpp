/*
 * Answers lookups on the project's lists. Most Find methods share FindInList, which returns the
 * first match in list order, compares names without case and ids exactly, and keeps to one file
 * when one is given; tasks, files and test cases have their own rules. File inclusion is a walk
 * over the graph of used-file ids, and FilesSeeing repeats that walk for each pair of project file
 * and given file. The destructor empties every list, then the window table.
 */
#include "model/ApplicationKav.h"

#include <algorithm>
#include <unordered_set>

#include "model/PreOrder.h"
#include "model/WindowKav.h"
#include "platform/Random.h"
#include "platform/TextUtil.h"

namespace {

// The lookup rule of the root's lists: first match in list order; names without case, ids
// exactly; with a file, only objects of that file.
template <class T, class NameOf, class IdOf>
T* FindInList(const OwningList<T>& list, const std::string& text, bool byId, const CFileKav* file, NameOf nameOf,
              IdOf idOf) {
    return list.FindIf([&](const T* object) {
        if (file && object->GetFile() != file) return false;
        return byId ? idOf(object) == text : EqualsNoCase(nameOf(object), text);
    });
}

}  // namespace

CApplicationKav::CApplicationKav(ProjectSettings settings) : settings_(std::move(settings)) {
    windows_.SetApplication(this);
}

CApplicationKav::~CApplicationKav() {
    DeleteAllObjects(tasks_);
    DeleteAllObjects(requirements_);
    DeleteAllObjects(testCases_);
    DeleteAllObjects(testScripts_);
    DeleteAllObjects(attributes_);
    DeleteAllObjects(stepFields_);
    DeleteAllObjects(dataSets_);
    DeleteAllObjects(metaConditions_);
    DeleteAllObjects(files_);
    DeleteRandomSource();
    windows_.DeleteAll();
}

CAttributeKav* CApplicationKav::FindAttribute(const std::string& text, bool byId, const CFileKav* file) const {
    return FindInList(attributes_, text, byId, file, [](auto* a) { return a->GetName(); }, [](auto* a) { return a->GetId(); });
}

CAttributeKav* CApplicationKav::FindStepField(const std::string& text, bool byId, const CFileKav* file) const {
    return FindInList(stepFields_, text, byId, file, [](auto* a) { return a->GetName(); }, [](auto* a) { return a->GetId(); });
}

CDataSet* CApplicationKav::FindDataSet(const std::string& text, bool byId, const CFileKav* file) const {
    return FindInList(dataSets_, text, byId, file, [](auto* d) { return d->GetName(); }, [](auto* d) { return d->GetId(); });
}

CRequirement* CApplicationKav::FindRequirement(const std::string& text, bool byId, const CFileKav* file) const {
    // Here the name is the requirement's ID text, compared without case; byId compares its unique
    // id exactly.
    return FindInList(requirements_, text, byId, file, [](auto* r) { return r->GetID(); },
                      [](auto* r) { return r->GetUniqueId(); });
}

CTaskKav* CApplicationKav::FindTask(const std::string& text, bool byId, const CFileKav* file) const {
    return tasks_.FindIf([&](const CTaskKav* task) {
        if (file && task->GetFile() != file) return false;
        // By id a folder can match, but by name folders never do, so a name finds only a task that
        // is not a folder.
        if (byId) return task->GetID() == text;
        return !task->IsFolder() && EqualsNoCase(task->GetName(), text);
    });
}

CFileKav* CApplicationKav::FindFile(const std::string& text, bool byId) const {
    return files_.FindIf([&](const CFileKav* f) { return byId ? f->GetID() == text : EqualsNoCase(f->GetName(), text); });
}

CTestCase* CApplicationKav::FindTestCase(const std::string& text, bool byId) const {
    return testCases_.FindIf([&](const CTestCase* testCase) {
        // Unlike the other lookups, both the display name and the unique id are compared with
        // case, so "login" misses "Login".
        return (byId ? testCase->GetUniqueId() : testCase->GetDisplayName()) == text;
    });
}

CTaskStep* CApplicationKav::FindTaskStepById(const std::string& id) const {
    for (const CTaskKav* task : tasks_)
        if (CTaskStep* step = task->FindStepByID(id)) return step;
    return nullptr;
}

CTestScript* CApplicationKav::FindTestScript(const CWindowKav* window, const CTaskKav* task) const {
    return testScripts_.FindIf([&](const CTestScript* script) {
        // A null window or task drops out as a criterion; when both are null nothing matches and
        // the result is null.
        return (window && script->GetWindow() == window) || (task && script->GetTask() == task);
    });
}

bool CApplicationKav::FindTasksOfRequirement(const CRequirement* requirement, std::vector<CTaskKav*>& tasks) const {
    // The output is cleared first, so false comes with an empty list; each task is added at most
    // once, however often it lists the requirement.
    tasks.clear();
    for (CTaskKav* task : tasks_) {
        const auto& covered = task->GetRequirements();
        if (std::find(covered.begin(), covered.end(), requirement) != covered.end()) tasks.push_back(task);
    }
    return !tasks.empty();
}

std::string CApplicationKav::GetMainFileName() const {
    const CFileKav* main = GetMainFile();
    return main ? main->GetName() : std::string();
}

std::string CApplicationKav::GetMainFilePath() const {
    const CFileKav* main = GetMainFile();
    return main ? main->GetFullPath() : std::string();
}

void CApplicationKav::MarkAllFilesChanged() {
    for (CFileKav* file : files_) file->MarkChanged();
}

bool CApplicationKav::IsInMainFile(const CKavroObj* object) const {
    // False for a null object, for an object without a file, or when the project has no main file.
    return object && object->GetFile() && object->GetFile() == GetMainFile();
}

bool CApplicationKav::IsFileIncluded(const CFileKav* file, const CFileKav* other) const {
    // A file counts as included in itself, because the walk starts at other and stops at once when
    // other is file. Example: other uses B and B uses file; other does not use file directly, B is
    // its child, and B's UsesFile check sets the result.
    if (!file || !other) return false;
    // A file's search ends at the first used file that names no file; a file met before is not
    // searched again.
    const auto usedFiles = [this](const CFileKav& user) {
        std::vector<const CFileKav*> used;
        for (const std::string& usedId : user.UsedFileIds()) {
            const CFileKav* usedFile = FindFile(usedId, true);
            if (!usedFile) break;
            used.push_back(usedFile);
        }
        return used;
    };
    std::unordered_set<const CFileKav*> visited;
    bool included = false;
    const auto search = [&](const CFileKav& searched) {
        if (&searched == file) {
            included = true;
            return Visit::Stop;
        }
        // A file reached a second time, through two users or a cycle of uses, is skipped, so the
        // walk ends.
        if (!visited.insert(&searched).second) return Visit::NoChildren;
        if (searched.UsesFile(file->GetID())) {
            included = true;
            return Visit::Stop;
        }
        return Visit::Children;
    };
    VisitHierarchy(*other, usedFiles, search, [](const CFileKav&) { return true; });
    return included;
}

// A project file is kept when it includes any of the given files; a project file that is itself
// among them always counts, since a file includes itself.
std::vector<const CFileKav*> CApplicationKav::FilesSeeing(const std::vector<const CFileKav*>& files) const {
    std::vector<const CFileKav*> seeing;
    for (const CFileKav* file : files_)
        if (std::ranges::any_of(files, [&](const CFileKav* seen) { return IsFileIncluded(seen, file); }))
            seeing.push_back(file);
    return seeing;
}

void CApplicationKav::CopySettings(const CApplicationKav& other) {
    id_ = other.id_;
    mainWndId_ = other.mainWndId_;
    masterProjectId_ = other.masterProjectId_;
    settings_ = other.settings_;
    modified_ = other.modified_;
    // Ids and settings are copied but the object pointers are cleared, leaving the stored id texts
    // as the only reference to the start window and master file.
    startWindow_ = nullptr;
    rootTask_ = nullptr;
    masterFile_ = nullptr;
}

void CApplicationKav::FillTestTypeList(std::vector<std::string>& list) {
    // Replaces the list's content with these fixed names, in alphabetical order.
    list = {"API Test",         "Data-Oriented Test", "Error Test",       "Functional Test", "GUI Test",
            "Load Test",        "Performance Test",   "Portability Test", "Regression Test", "Safety Test",
            "Security Test",    "State-Based Test",   "Stress Test",      "Usability Test"};
}

void CApplicationKav::FillTestLevelList(std::vector<std::string>& list) {
    list = {"Unit Test", "Integration Test", "System Test", "Acceptance Test"};
}
