#include "shell/FurtherFileMerge.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"

namespace {

// The kinds whose names the model keeps apart within a file: lookups by name are scoped to a
// file, and a file with two windows of one name does not load.
enum class NamedKind { Window, Task, DataSet, Requirement, Attribute, StepField };

struct NamedObject {
    NamedKind kind;
    std::string name;
    std::size_t file;  // position in the file list
};

// The named objects of the project's files, those of the main file first, then file by file.
std::vector<NamedObject> NamedObjects(CApplicationKav& root) {
    const OwningList<CFileKav>& files = root.GetFiles();
    std::vector<NamedObject> named;
    auto add = [&](NamedKind kind, const std::string& name, const CKavroObj& object) {
        if (const int file = files.IndexOf(object.GetFile()); file >= 0)
            named.push_back({kind, name, static_cast<std::size_t>(file)});
    };
    for (const CWindowKav* window : root.GetWindowList().Snapshot()) add(NamedKind::Window, window->GetName(), *window);
    // No lookup by name finds a folder.
    for (const CTaskKav* task : root.GetTasks())
        if (!task->IsFolder()) add(NamedKind::Task, task->GetName(), *task);
    for (const CDataSet* dataSet : root.GetDataSets()) add(NamedKind::DataSet, dataSet->GetName(), *dataSet);
    for (const CRequirement* requirement : root.GetRequirements())
        add(NamedKind::Requirement, requirement->GetID(), *requirement);
    for (const CAttributeKav* attribute : root.GetAttributes())
        add(NamedKind::Attribute, attribute->GetName(), *attribute);
    for (const CAttributeKav* field : root.GetStepFields()) add(NamedKind::StepField, field->GetName(), *field);
    std::stable_sort(named.begin(), named.end(),
                     [](const NamedObject& a, const NamedObject& b) { return a.file < b.file; });
    return named;
}

// Whether each file of the list stays apart; the main file (position 0) never does.
using KeptFiles = std::vector<bool>;

// A file kept apart keeps the files it includes with it: merged into the main file, they would
// come in twice.
void KeepApart(CApplicationKav& root, const CFileKav* file, KeptFiles& kept) {
    const OwningList<CFileKav>& files = root.GetFiles();
    for (std::size_t i = 1; i < files.size(); ++i)
        if (root.IsFileIncluded(files[i], file)) kept[i] = true;
}

struct Clash {
    const NamedObject* object;
    std::size_t otherFile;
};

// The first object that the main file would hold beside another file's object of its kind and
// name.
std::optional<Clash> FindClash(const std::vector<NamedObject>& named, const KeptFiles& kept) {
    std::map<std::pair<NamedKind, std::string>, std::size_t> fileOfName;
    for (const NamedObject& object : named) {
        if (kept[object.file]) continue;
        const auto [entry, added] = fileOfName.emplace(std::pair(object.kind, ToUpperText(object.name)), object.file);
        if (!added && entry->second != object.file) return Clash{&object, entry->second};
    }
    return std::nullopt;
}

// The main file names every file kept that no other file kept names. A file that only a merged
// file named had its path relative to that file.
void NameKeptFiles(OwningList<CFileKav>& files) {
    CFileKav* main = files[0];
    std::vector<std::string> used;
    for (CFileKav* file : files) {
        if (file == main) continue;
        if (main->UsesFile(file->GetID())) {
            used.push_back(file->GetID());
            continue;
        }
        const bool named = files.FindIf(
            [&](const CFileKav* other) { return other != main && other != file && other->UsesFile(file->GetID()); });
        if (named) continue;
        std::error_code ignored;
        const std::filesystem::path absolute = std::filesystem::absolute(file->GetFullPath(), ignored);
        file->SetPath(absolute.empty() ? file->GetFullPath() : absolute.string());
        used.push_back(file->GetID());
    }
    main->UsedFileIds() = std::move(used);
}

}  // namespace

void MergeFurtherFiles(CApplicationKav& root) {
    OwningList<CFileKav>& files = root.GetFiles();
    if (files.size() < 2) return;
    KeptFiles kept(files.size(), false);
    // The project names its master by the file's identifier.
    if (files.IndexOf(root.GetMasterFile()) > 0) KeepApart(root, root.GetMasterFile(), kept);

    const std::vector<NamedObject> named = NamedObjects(root);
    // The later of the two files stays apart; the main file comes first.
    while (const std::optional<Clash> clash = FindClash(named, kept))
        KeepApart(root, files[std::max(clash->object->file, clash->otherFile)], kept);

    CFileKav* main = files[0];
    std::vector<CFileKav*> merged;
    for (std::size_t i = 1; i < files.size(); ++i)
        if (!kept[i]) merged.push_back(files[i]);
    for (CFileKav* file : merged) {
        root.MoveObjectsToFile(file, main);
        // Designators name objects of the main file without a file name.
        root.ReplaceReferenceText("#^" + file->GetName() + ":", "#", CApplicationKav::kScopeAll);
        files.Delete(file);
    }
    NameKeptFiles(files);
}
