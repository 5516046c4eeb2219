// The kinds of the merge in their order: global attributes, step fields, meta-conditions (by
// option), then the checked requirements, tasks, windows and data sets.
#include <algorithm>
#include <utility>

#include "import/ListLookup.h"
#include "import/ProjectMerge.h"
#include "model/ApplicationKav.h"
#include "model/ImportTreeItem.h"
#include "model/NameNumbering.h"
#include "model/TaskLookup.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"

namespace {

// True only when the object has an import item and that item is selected. An object without an
// item counts as unchecked, and each merge that tests this drops it.
bool IsChecked(const CKavroObj& object) { return object.GetImportItem() && object.GetImportItem()->selected; }

template <class T>
void DropFrom(OwningList<T>& list, T* object) {
    list.Delete(object);
}

// The open project's list entry of the replaced object (at its place, when known) now holds its
// replacement.
template <class T>
void TakeSlot(OwningList<T>& list, T* replaced, T* replacement, long place = -1) {
    // A known place saves the search. Either way the replaced object is only overwritten in the
    // pointer vector and is not deleted, so the caller decides its fate. When the replaced object
    // is not in the list (index -1), the replacement is appended instead.
    const long index = place >= 0 ? place : list.IndexOf(replaced);
    if (index < 0)
        list.Add(replacement);
    else
        list.Pointers()[static_cast<size_t>(index)] = replacement;
}

// The replaced object's children go to its replacement, and it leaves its own parent.
template <class T>
void HandOverChildren(T& replaced, T& replacement) {
    // A copy of the child list, taken by value, so that RemoveChild can change the replaced
    // object's own list while the loop walks the copy.
    const auto children = replaced.GetChildren();
    for (T* child : children) {
        replaced.RemoveChild(child);
        replacement.AddChildNoCycleCheck(child);
    }
    // The replaced object is detached from its parent, but the replacement is not attached to that
    // parent here.
    if (T* parent = replaced.GetParent()) parent->RemoveChild(&replaced);
}

// The key by which an object's name is found without case.
template <class NameOf>
auto Folded(NameOf nameOf) {
    // The lookups are keyed by this lowered name, and every Find lowers its query with ToLowerText
    // too, so "Speed" and "SPEED" both reach the key "speed".
    return [nameOf](const auto& object) { return ToLowerText(nameOf(object)); };
}

// Names a new name must avoid: those of the open list's objects that count and the other list's.
template <class T, class NameOf, class Counts>
TakenNames TakenNamesOf(const OwningList<T>& open, const OwningList<T>& other, NameOf nameOf, Counts counts) {
    // The open list is filtered by counts (for example only objects of the main file), while every
    // object of the other list blocks its name, since any of them may still move over.
    TakenNames taken;
    for (const T* object : open)
        if (object && counts(*object)) taken.Add(nameOf(*object));
    for (const T* object : other)
        if (object) taken.Add(nameOf(*object));
    return taken;
}

void SetNewName(CKavroObj& object, const std::string& name) {
    // Does nothing for an object without an import item.
    if (CImportTreeItem* item = object.GetImportItem()) item->newName = name;
}

}  // namespace

void ProjectMerge::PlaceInMainFile(CKavroObj& object) {
    // With no main file the objects get a null file and an empty file ID.
    const std::string fileId = mainFile_ ? mainFile_->GetID() : std::string();
    auto rehome = [&](CKavroObj& each) {
        each.SetFile(mainFile_);
        each.SetFileId(fileId);
    };
    rehome(object);
    // A data set's contained data objects move with it. The kind is tested first, and the cast
    // must also succeed, so other objects only have their own file changed.
    if (object.GetKind() == kKindDataObject)
        if (auto* dataSet = dynamic_cast<CDataSet*>(&object))
            for (CDataObj* contained : dataSet->GetContainedDataObjects()) rehome(*contained);
}

// Without a main file, every object counts as being in it.
bool ProjectMerge::InMainFile(const CKavroObj& object) const { return !mainFile_ || object.GetFile() == mainFile_; }

// The pass that links references finds the replaced object through the counterpart item.
void ProjectMerge::RebindCounterpart(CKavroObj& imported, CKavroObj& replaced) {
    // Afterwards the counterpart item points at the replaced object and the replaced object
    // carries that item. Nothing happens without an item or a counterpart.
    CImportTreeItem* item = imported.GetImportItem();
    if (!item || !item->counterpart) return;
    item->counterpart->object = &replaced;
    replaced.SetImportItem(item->counterpart);
}

// Shared by requirements and tasks. A new object is appended. An existing one hands its children
// to the imported object and yields its list slot (at place, or found by search when place is -1).
// The existing object is not deleted; it is recorded in replaced paired with its replacement.
template <class T>
void ProjectMerge::TakeOverTreeObject(OwningList<T>& to, T* imported, T* existing, std::vector<Replacement>& replaced,
                                      const char* kind, const std::string& name, long place) {
    PlaceInMainFile(*imported);
    if (!existing) {
        to.Add(imported);
        Log(std::string("Importing ") + kind + name);
        ++newCount_;
        return;
    }
    HandOverChildren(*existing, *imported);
    TakeSlot(to, existing, imported, place);
    replaced.emplace_back(imported, existing);
    RebindCounterpart(*imported, *existing);
    Log(std::string("Updating ") + kind + name);
    ++updatedCount_;
}

void ProjectMerge::MergeAttributes(bool stepFields) {
    // The counts are reset even when the option is off, so the log then reports zeros.
    newCount_ = updatedCount_ = 0;
    const char* kind = stepFields ? "user-defined step field " : "global attribute ";
    if (stepFields ? options_.importStepFields : options_.importAttributes) {
        OwningList<CAttributeKav>& openList = stepFields ? Open().GetStepFields() : Open().GetAttributes();
        OwningList<CAttributeKav>& otherList = stepFields ? other_.GetStepFields() : other_.GetAttributes();
        const auto inMainFile = [this](const CAttributeKav& attribute) { return InMainFile(attribute); };
        const auto nameOf = [](const CAttributeKav& attribute) { return attribute.GetName(); };
        // Every open attribute is found by ID. By name only those in the main file are found, so a
        // clash with another file's attribute does not force a rename.
        ListLookup<CAttributeKav> openById(openList, [](const CAttributeKav& a) { return a.GetId(); });
        ListLookup<CAttributeKav> openByName(openList, Folded(nameOf), inMainFile);
        TakenNames taken = TakenNamesOf(openList, otherList, nameOf, inMainFile);
        // The other project's attributes that stay there (duplicates not taken over), in order.
        std::vector<CAttributeKav*> staying;
        // The other list's vector is emptied at once and walked as a detached vector. Each
        // attribute either goes into staying or passes to the open list, so none is owned twice.
        for (CAttributeKav* imported : std::exchange(otherList.Pointers(), {})) {
            CAttributeKav* byName = openByName.Find(ToLowerText(imported->GetName()));
            CAttributeKav* existing = openById.Find(imported->GetId());
            // An attribute whose counterpart is read-only, or any matched attribute under
            // otherElementsRule 0, stays in the other project untouched and unrenamed.
            if (existing && (!existing->IsEditable(false) || options_.otherElementsRule == 0)) {
                staying.push_back(imported);
                continue;
            }
            // A different main-file attribute holding the same name in any case forces a free
            // name. For example, imported "Speed" with ID 7 meets an open main-file "speed" with
            // ID 3 and no open ID 7, so byName is that attribute, existing is null, and the
            // imported one is renamed.
            if (byName && byName != existing) {
                const std::string oldName = imported->GetName();
                const std::string name = taken.FirstFree(oldName);
                imported->SetName(name);
                taken.Replace(oldName, imported->GetName());
                // Only global attributes record a rename entry for the imported objects'
                // references; step fields do not.
                if (!stepFields) importedRenames_.push_back(RenameEntry("#:" + oldName + "#", "#:" + name + "#"));
            }
            // When the replacement's name differs from the attribute it replaces, references in
            // the open project follow the new name.
            if (existing && !stepFields && existing->GetName() != imported->GetName())
                openProjectRenames_.push_back(
                    RenameEntry("#:" + existing->GetName() + "#", "#:" + imported->GetName() + "#"));
            PlaceInMainFile(*imported);
            if (!existing) {
                openList.Add(imported);
                openById.Appended(imported);
                openByName.Appended(imported);
                Log(std::string("Importing ") + kind + imported->GetName());
                ++newCount_;
            } else {
                // The replaced attribute's name is freed only if it was counted, matching the
                // main-file filter of TakenNamesOf.
                if (InMainFile(*existing)) taken.Remove(existing->GetName());
                // PlaceOf must be read before openById.Replaced, which erases the entry for the
                // existing attribute. The delete then comes after both indexes have dropped that
                // pointer.
                TakeSlot(openList, existing, imported, openById.PlaceOf(existing));
                openById.Replaced(existing, imported);
                openByName.Replaced(existing, imported);
                delete existing;
                Log(std::string("Updating ") + kind + imported->GetName());
                ++updatedCount_;
            }
        }
        // The attributes not taken over return to the other project in their original order.
        otherList.Pointers() = std::move(staying);
    }
    if (stepFields)
        LogCounts("%d user-defined step field(s) imported to project", "%d user-defined step field(s) updated in project",
                  newCount_, updatedCount_);
    else
        LogCounts("%d new global attribute(s) imported to project", "%d global attribute(s) updated in project",
                  newCount_, updatedCount_);
}

// Works as MergeAttributes does, but matches by unique ID and renames by the folded ID. Every open
// condition counts for names, so no main-file filter applies, and no rename entries are recorded.
void ProjectMerge::MergeMetaConditions() {
    newCount_ = updatedCount_ = 0;
    if (options_.importConditions) {
        CConditionList& openList = Open().GetMetaConditions();
        CConditionList& otherList = other_.GetMetaConditions();
        const auto everywhere = [](const CConditionKav&) { return true; };
        const auto idOf = [](const CConditionKav& condition) { return condition.GetId(); };
        ListLookup<CConditionKav> openByUniqueId(openList, [](const CConditionKav& c) { return c.GetUniqueId(); });
        ListLookup<CConditionKav> openById(openList, Folded(idOf));
        TakenNames taken = TakenNamesOf<CConditionKav>(openList, otherList, idOf, everywhere);
        std::vector<CConditionKav*> staying;
        for (CConditionKav* imported : std::exchange(otherList.Pointers(), {})) {
            CConditionKav* byName = openById.Find(ToLowerText(imported->GetId()));
            CConditionKav* existing = openByUniqueId.Find(imported->GetUniqueId());
            if (existing && (!existing->IsEditable(false) || options_.otherElementsRule == 0)) {
                staying.push_back(imported);
                continue;
            }
            if (byName && byName != existing) {
                const std::string oldId = imported->GetId();
                imported->SetId(taken.FirstFree(oldId));
                taken.Replace(oldId, imported->GetId());
            }
            PlaceInMainFile(*imported);
            if (!existing) {
                openList.Add(imported);
                openByUniqueId.Appended(imported);
                openById.Appended(imported);
                Log("Importing meta-condition " + imported->GetId());
                ++newCount_;
            } else {
                // Every open condition's ID was counted, so the replaced one always frees its own.
                taken.Remove(existing->GetId());
                TakeSlot<CConditionKav>(openList, existing, imported, openByUniqueId.PlaceOf(existing));
                openByUniqueId.Replaced(existing, imported);
                openById.Replaced(existing, imported);
                delete existing;
                Log("Updating meta-condition " + imported->GetId());
                ++updatedCount_;
            }
        }
        otherList.Pointers() = std::move(staying);
    }
    LogCounts("%d new meta-condition(s) imported to project", "%d meta-condition(s) updated in project", newCount_,
              updatedCount_);
}

void ProjectMerge::MergeRequirements() {
    newCount_ = updatedCount_ = 0;
    // Rule 1 matches an existing requirement by user ID, without case; otherwise it matches by
    // unique ID. The other key may still clash and then gets changed.
    const bool byUserId = options_.requirementRule == 1;
    // The open project's requirements by ID and by unique ID, and the IDs a new ID must avoid:
    // the open project's and the other project's, which follow the requirements as they move.
    OwningList<CRequirement>& openList = Open().GetRequirements();
    const auto idOf = [](const CRequirement& requirement) { return requirement.GetID(); };
    ListLookup<CRequirement> openByName(openList, Folded(idOf));
    ListLookup<CRequirement> openByIdentifier(openList, [](const CRequirement& r) { return r.GetUniqueId(); });
    TakenNames taken = TakenNamesOf(openList, other_.GetRequirements(), idOf, [](const CRequirement&) { return true; });

    // Each of the other project's requirements is dropped or moves over: they leave its list at
    // once rather than one by one from its front. Those not yet merged stand behind the current one.
    const std::vector<CRequirement*> imports = std::exchange(other_.GetRequirements().Pointers(), {});
    for (auto at = imports.begin(); at != imports.end(); ++at) {
        CRequirement* imported = *at;
        // A dropped requirement's ID stops blocking new IDs. The requirement is deleted, since it
        // has already left the other project's list.
        auto drop = [&] {
            taken.Remove(imported->GetID());
            delete imported;
        };
        if (!IsChecked(*imported)) {
            drop();
            continue;
        }
        CRequirement* byName = openByName.Find(ToLowerText(imported->GetID()));
        CRequirement* byIdentifier = openByIdentifier.Find(imported->GetUniqueId());
        CRequirement* existing = byUserId ? byName : byIdentifier;
        // A read-only counterpart wins, and the imported requirement is dropped.
        if (existing && !existing->IsEditable(false)) {
            drop();
            continue;
        }
        // Under the unique-ID rule a different requirement with the same user ID forces a free
        // user ID. Under the user-ID rule a clash of unique IDs instead gives a fresh unique ID.
        if (!byUserId && byName && byName != existing) {
            const std::string oldName = imported->GetID();
            const std::string name = taken.FirstFree(oldName);
            imported->SetID(name);
            taken.Replace(oldName, imported->GetID());
            SetNewName(*imported, name);
        } else if (byUserId && byIdentifier && byIdentifier != existing) {
            const std::string oldId = imported->GetUniqueId();
            const std::string newId = MakeUniqueId();
            imported->SetUniqueId(newId);
            // Requirements from the current one onward that name the old identifier as parent
            // follow it, and so do the other project's tasks that reference it. Requirements
            // merged earlier are not revisited.
            for (auto waiting = at; waiting != imports.end(); ++waiting)
                if ((*waiting)->GetParentId() == oldId) (*waiting)->SetParentId(newId);
            for (CTaskKav* task : other_.GetTasks())
                std::replace(task->GetRequirementIds().begin(), task->GetRequirementIds().end(), oldId, newId);
        }
        // The indexes are updated before TakeOverTreeObject so that PlaceOf(imported) yields the
        // slot. A replacement inherits the existing requirement's place (for example 4, so
        // Pointers()[4] is overwritten). A new requirement gets the next index, which
        // TakeOverTreeObject ignores because it appends.
        if (existing) {
            taken.Remove(existing->GetID());
            openByName.Replaced(existing, imported);
            openByIdentifier.Replaced(existing, imported);
        } else {
            openByName.Appended(imported);
            openByIdentifier.Appended(imported);
        }
        TakeOverTreeObject(openList, imported, existing, replacedRequirements_, "requirement ", imported->GetID(),
                           openByName.PlaceOf(imported));
        mergedRequirements_.push_back(imported);
    }
    LogCounts("%d new requirement(s) imported to project", "%d requirement(s) updated in project", newCount_,
              updatedCount_);
}

// Names block only for non-folder tasks, and among open tasks only for those in the main file (or
// all tasks when there is no main file). The drop lambda frees a dropped task's name by the same
// test.
void ProjectMerge::MergeTasks() {
    newCount_ = updatedCount_ = 0;
    // The open project's tasks, and the names a new name must avoid: the open project's tasks in
    // the main file and the other project's; folders never clash by name. Both follow the tasks
    // as they move over.
    TaskLookup openTasks(Open().GetTasks());
    TakenNames taken;
    auto takesName = [this](const CTaskKav* task, bool open) {
        return task && !task->IsFolder() && (!open || !mainFile_ || task->GetFile() == mainFile_);
    };
    for (const CTaskKav* task : Open().GetTasks())
        if (takesName(task, true)) taken.Add(task->GetName());
    for (const CTaskKav* task : other_.GetTasks())
        if (takesName(task, false)) taken.Add(task->GetName());
    auto drop = [&](CTaskKav* imported) {
        if (takesName(imported, false)) taken.Remove(imported->GetName());
        delete imported;
    };

    // Each of the other project's tasks is dropped or moves over: they leave its list at once
    // rather than one by one from its front.
    const std::vector<CTaskKav*> importedTasks = std::exchange(other_.GetTasks().Pointers(), {});
    for (CTaskKav* imported : importedTasks) {
        if (!IsChecked(*imported)) {
            drop(imported);
            continue;
        }
        // Safe to dereference because IsChecked already required an import item.
        CImportTreeItem& item = *imported->GetImportItem();
        CTaskKav* existing = openTasks.FindById(imported->GetID());
        if (existing && !existing->IsEditable(false)) {
            drop(imported);
            continue;
        }
        // Folders are never looked up by name, so they are never renamed.
        CTaskKav* byName = imported->IsFolder() ? nullptr : openTasks.FindByName(imported->GetName(), mainFile_);
        if (byName && byName != existing) {
            const std::string oldName = imported->GetName();
            const std::string name = taken.FirstFree(oldName);
            imported->SetName(name);
            taken.Replace(oldName, imported->GetName());
            item.newName = name;
            importedRenames_.push_back(RenameEntry("#@" + oldName + ":", "#@" + name + ":"));
        }
        // When the item's old and new names differ for a replacing task, references in the open
        // project are rewritten as well.
        if (existing && item.oldName != item.newName)
            openProjectRenames_.push_back(RenameEntry("#@" + item.oldName + ":", "#@" + item.newName + ":"));
        // The imported task keeps its name in the main file; the one it replaces gives its own back.
        if (takesName(existing, true)) taken.Remove(existing->GetName());
        // No place is passed, so TakeSlot searches the list. The TaskLookup is updated only after
        // the slot has changed.
        TakeOverTreeObject(Open().GetTasks(), imported, existing, replacedTasks_, "task ", imported->GetName());
        if (existing)
            openTasks.Replaced(existing, imported);
        else
            openTasks.Appended(imported);
        mergedTasks_.push_back(imported);
    }
    LogCounts("%d new task(s) imported to project", "%d task(s) updated in project", newCount_, updatedCount_);
}

void ProjectMerge::MergeWindows() {
    newCount_ = updatedCount_ = 0;
    CWindowList& openWindows = Open().GetWindowList();
    CWindowList& otherWindows = other_.GetWindowList();
    WindowsById openById = IndexWindowsById(openWindows);
    // The names a new name must avoid: the open project's windows in the main file and the other
    // project's windows not yet merged.
    TakenNames taken;
    for (const CWindowKav* window : openWindows.Snapshot())
        if (InMainFile(*window)) taken.Add(window->GetName());
    // Every window leaves the other project's table: all at once, for the table takes a window
    // of a name out by a search among the others of that name.
    const std::vector<CWindowKav*> imports = otherWindows.RemoveAll();
    // Every imported window's name blocks first, and each name is released when its window is
    // reached. New names therefore avoid the windows still waiting, while no window is blocked by
    // its own name.
    for (const CWindowKav* window : imports) taken.Add(window->GetName());
    for (CWindowKav* imported : imports) {
        taken.Remove(imported->GetName());
        CWindowKav* existing = FindWindowById(openById, imported->GetInternalID());
        // An unchecked window, or one whose counterpart is read-only, is deleted; its name was
        // already released above.
        if (!IsChecked(*imported) || (existing && !existing->IsEditable(false))) {
            delete imported;
            continue;
        }
        CImportTreeItem& item = *imported->GetImportItem();
        CWindowKav* byName = openWindows.FindByName(imported->GetName(), mainFile_);
        if (byName && byName != existing) {
            const std::string oldName = imported->GetName();
            const std::string name = taken.FirstFree(oldName);
            imported->SetName(name, true);
            item.newName = name;
            // Both reference forms of a window name, ending in "#" and in ":", are rewritten.
            importedRenames_.push_back(RenameEntry("#" + oldName + "#", "#" + name + "#"));
            importedRenames_.push_back(RenameEntry("#" + oldName + ":", "#" + name + ":"));
        }
        if (existing && item.oldName != item.newName) {
            openProjectRenames_.push_back(RenameEntry("#" + item.oldName + "#", "#" + item.newName + "#"));
            openProjectRenames_.push_back(RenameEntry("#" + item.oldName + ":", "#" + item.newName + ":"));
        }
        PlaceInMainFile(*imported);
        mergedWindows_.push_back(imported);
        if (existing) {
            // The existing window's children move to the imported one over a copied list, so
            // RemoveChild does not disturb the loop.
            const auto children = existing->GetChildren();
            for (CWindowKav* child : children) {
                existing->RemoveChild(child);
                imported->AddChild(child, &Open());
            }
            if (CWindowKav* parent = existing->GetParent()) parent->RemoveChild(existing);
            // The existing window leaves the table but is not deleted; it is kept in
            // replacedWindows_ with its replacement.
            openWindows.Remove(existing);
            if (InMainFile(*existing)) taken.Remove(existing->GetName());
            replacedWindows_.emplace_back(imported, existing);
            RebindCounterpart(*imported, *existing);
        }
        // When Add refuses the window, AddUnchecked enters it anyway.
        if (!openWindows.Add(imported)) openWindows.AddUnchecked(imported);
        taken.Add(imported->GetName());
        // A replacement keeps the same internal ID, so its entry is overwritten; a new window adds
        // an entry.
        if (existing)
            openById[imported->GetInternalID()] = imported;
        else
            openById.emplace(imported->GetInternalID(), imported);
        Log((existing ? "Updating window " : "Importing window ") + imported->GetName());
        ++(existing ? updatedCount_ : newCount_);
    }
    LogCounts("%d new window(s) imported to project", "%d window(s) updated in project", newCount_, updatedCount_);
}

void ProjectMerge::MergeDataSets() {
    newCount_ = updatedCount_ = 0;
    // With rule 1 an imported set replaces its counterpart. Otherwise the counterpart stays in the
    // list and the imported set is recorded with it in absorbedDataSets_.
    const bool replaceWhole = options_.dataSetRule == 1;
    // The open project's data sets by identifier and by name (those of the main file), and the
    // names a new name must avoid: those and the other project's, following the sets as they move.
    OwningList<CDataSet>& openList = Open().GetDataSets();
    const auto inMainFile = [this](const CDataSet& dataSet) { return InMainFile(dataSet); };
    const auto nameOf = [](const CDataSet& dataSet) { return dataSet.GetName(); };
    ListLookup<CDataSet> openById(openList, [](const CDataSet& d) { return d.GetId(); });
    ListLookup<CDataSet> openByName(openList, Folded(nameOf), inMainFile);
    TakenNames taken = TakenNamesOf(openList, other_.GetDataSets(), nameOf, inMainFile);

    const std::vector<CDataSet*> imports = std::exchange(other_.GetDataSets().Pointers(), {});
    for (CDataSet* imported : imports) {
        CDataSet* existing = openById.Find(imported->GetId());
        if (!IsChecked(*imported) || (existing && !existing->IsEditable(false))) {
            taken.Remove(imported->GetName());
            delete imported;
            continue;
        }
        CImportTreeItem& item = *imported->GetImportItem();
        CDataSet* byName = openByName.Find(ToLowerText(imported->GetName()));
        // A name clash matters only when the imported set will enter the list, that is when it is
        // new or replaces its counterpart whole.
        if ((!existing || replaceWhole) && byName && byName != existing) {
            const std::string oldName = imported->GetName();
            const std::string name = taken.FirstFree(oldName);
            imported->SetName(name);
            taken.Replace(oldName, imported->GetName());
            item.newName = name;
            importedRenames_.push_back(RenameEntry("#~" + oldName + "#", "#~" + name + "#"));
            importedRenames_.push_back(RenameEntry("#~" + oldName + ":", "#~" + name + ":"));
        }
        if (existing && replaceWhole && item.oldName != item.newName) {
            openProjectRenames_.push_back(RenameEntry("#~" + item.oldName + "#", "#~" + item.newName + "#"));
            openProjectRenames_.push_back(RenameEntry("#~" + item.oldName + ":", "#~" + item.newName + ":"));
        }
        PlaceInMainFile(*imported);
        if (!existing) {
            openList.Add(imported);
            openById.Appended(imported);
            openByName.Appended(imported);
            mergedDataSets_.push_back(imported);
            Log("Importing data set " + imported->GetName());
            ++newCount_;
            continue;
        }
        if (replaceWhole) {
            if (InMainFile(*existing)) taken.Remove(existing->GetName());
            TakeSlot(openList, existing, imported, openById.PlaceOf(existing));
            openById.Replaced(existing, imported);
            openByName.Replaced(existing, imported);
            mergedDataSets_.push_back(imported);
            replacedDataSets_.emplace_back(imported, existing);
        } else {
            // An absorbed set never enters the open list, so its name stops blocking other names.
            taken.Remove(imported->GetName());
            absorbedDataSets_.emplace_back(imported, existing);
        }
        // Whether the counterpart is replaced or absorbs the set, the counterpart item is rebound
        // to it.
        RebindCounterpart(*imported, *existing);
        Log("Updating data set " + imported->GetName());
        ++updatedCount_;
    }
    LogCounts("%d new data set(s) imported to project", "%d data set(s) updated in project", newCount_,
              updatedCount_);
}
