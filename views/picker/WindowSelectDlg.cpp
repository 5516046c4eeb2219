/*
 * Builds a tree of the project's files in which the user picks a window, a test-data set or part
 * of one, a task parameter or an attribute, and turns the picked item into designator text.
 * SetContext stores the mode flags and the context objects, and Fill clears the tree and has
 * AddFileItems call AddPart for the root items it makes. AddPart adds one section per requested
 * kind under each root. Choose reads the caret item's kind and attached object, builds the text
 * from the object's path and the item's own text, and keeps it with the chosen object. OnExpanded
 * records which window items are open in a set kept for the whole program, so a later Fill reopens
 * them.
 */
#include "views/picker/WindowSelectDlg.h"

#include <set>

#include "conditions/ValueTypes.h"
#include "conditions/WindowProperties.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "resources/MessageCatalogue.h"
#include "views/trees/HierarchyItems.h"
#include "views/trees/TreeLook.h"

namespace {

constexpr int kWindowSelectionTitle = 49302;
constexpr int kDataSelectionTitle = 49303;
constexpr int kDesignatorSelectionTitle = 49304;

// The windows whose items were left open, by internal ID, for the life of the program.
std::set<std::string>& OpenWindows() {
    // A function-local static is created on the first call and shared by every dialog, so the open
    // windows outlive any one dialog.
    static std::set<std::string> open;
    return open;
}

// For example, ":Count" gives ":Count (" plus the type's name plus ")". Choose later cuts such
// texts at the first blank with UpToBlank, which keeps the whole text when there is no blank, to
// get ":Count" back.
std::string Typed(const std::string& name, int valueType) { return name + " (" + GetValueTypeName(valueType) + ")"; }

// An item's text up to its first blank: ":" and the name of an attribute or parameter.
std::string UpToBlank(const std::string& text) { return text.substr(0, text.find(' ')); }

}  // namespace

// Call before Fill, since AddPart and AddDataSet read these. The pointers are kept as given. task
// may be null, which hides the parameter section, and list may be null, which hides the list
// items.
void CWindowSelectDlg::SetContext(int flags, CTaskKav* task, CDataSet* dataSet, const OwningList<CDataEffect>* list) {
    flags_ = flags;
    task_ = task;
    dataSet_ = dataSet;
    list_ = list;
}

// The flags are compared for equality here but tested bit by bit elsewhere, so any combination,
// such as kPickWindows with kPickAttributes, gets the designator title.
std::string CWindowSelectDlg::GetTitle() const {
    if (flags_ == kPickWindows) return LoadMessage(kWindowSelectionTitle);
    if (flags_ == kPickOnlyDataSet) return LoadMessage(kDataSelectionTitle);
    return LoadMessage(kDesignatorSelectionTitle);
}

// Gives an empty string when no project is open, so callers can still append item text.
std::string CWindowSelectDlg::PathOf(const CKavroObj* object) const {
    const CApplicationKav* project = CurrentApplication;
    return project ? project->GetObjectPathText(object) : std::string();
}

void CWindowSelectDlg::Fill() {
    // Cleared first so that a second Fill doesn't add every file twice.
    tree_.DeleteAllItems();
    CApplicationKav* project = CurrentApplication;
    if (!project) return;
    tree_.AddFileItems(*project, [this, project](int root) { AddPart(*project, root); });
}

int CWindowSelectDlg::AddSection(int parent, const std::string& text) {
    const int item = tree_.InsertItem(parent, text, CWindowSelectTree::kSectionItem, nullptr);
    tree_.SetLook(item, text, CWindowSelectTree::kImageSection, false, {});
    return item;
}

void CWindowSelectDlg::AddPart(CApplicationKav& project, int root) {
    // The root must be one of AddFileItems' file items, because FileOf's result is dereferenced
    // without a check.
    const CFileKav& file = *tree_.FileOf(root);
    // Only the project's main file shows the project image; every other file shows the library
    // image.
    const bool isProject = &file == project.GetMainFile();
    tree_.SetLook(root, FileItemText(project, file),
                  isProject ? CWindowSelectTree::kImageProject : CWindowSelectTree::kImageLibrary, false, {});
    if (flags_ & kPickWindows) {
        const int section = AddSection(root, "WINDOWS");
        // Only top-level windows of this file start a walk here; AddWindow adds their child
        // windows below them.
        for (CWindowKav* window : project.GetWindowList().Snapshot())
            if (!window->GetParent() && window->GetFile() == &file) AddWindow(project, *window, section);
        tree_.SortChildren(section);
        tree_.Expand(section);
    }
    // In kPickOnlyDataSet mode only the context data set is listed, so the section stays empty in
    // every file but the one holding that set.
    if (flags_ & (kPickOnlyDataSet | kPickDataSetParts)) {
        const int section = AddSection(root, "TEST DATA");
        for (CDataSet* dataSet : project.GetDataSets())
            if (dataSet->GetFile() == &file && (!(flags_ & kPickOnlyDataSet) || dataSet == dataSet_))
                AddDataSet(*dataSet, section);
        tree_.SortChildren(section);
        tree_.Expand(section);
    }
    // A task with no file of its own counts as belonging to the main file, and its parameters
    // appear under that one root only.
    const CFileKav* taskFile = task_ && task_->GetFile() ? task_->GetFile() : project.GetMainFile();
    if ((flags_ & kPickTaskParameters) && task_ && taskFile == &file) {
        const int section = AddSection(root, "PARAMETERS OF TASK " + task_->GetName());
        for (const CAttributeKav* parameter : task_->GetParameters())
            tree_.InsertItem(section, Typed(":" + parameter->GetName(), parameter->GetType()),
                             CWindowSelectTree::kParameterItem, task_);
        tree_.Expand(section);
    }
    // Unlike the other sections, this one is neither sorted nor expanded here.
    if (flags_ & kPickAttributes) {
        const int section = AddSection(root, "GLOBAL ATTRIBUTES");
        for (CAttributeKav* attribute : project.GetAttributes())
            if (attribute->GetFile() == &file)
                tree_.InsertItem(section, Typed(":" + attribute->GetName(), attribute->GetType()),
                                 CWindowSelectTree::kGlobalAttributeItem, attribute);
    }
    tree_.Expand(root);
}

void CWindowSelectDlg::AddWindow(const CApplicationKav& project, CWindowKav& top, int parent) {
    // AppendHierarchyItems calls this for each window of the hierarchy with the item to insert it
    // under, and it returns the new item.
    const auto append = [&](CWindowKav& window, int above) {
        const std::string text = window.GetName() + " (" + GetWindowTypeName(window.GetType()) + ")";
        const int item = tree_.InsertItem(above, text, CWindowSelectTree::kWindowItem, &window);
        // The image index is the window type offset from kFirstWindowImage, so the images must
        // follow the type order. The flag is set only for the project's start window.
        tree_.SetLook(item, text, window.GetType() + CWindowSelectTree::kFirstWindowImage,
                      &window == project.GetStartWindow(), {});
        if (flags_ & kPickAttributes) {
            const auto addAttribute = [&](const CAttributeKav& attribute) {
                tree_.InsertItem(item, Typed(":" + attribute.GetName(), attribute.GetType()),
                                 CWindowSelectTree::kWindowAttributeItem, &window);
            };
            // The type's predefined properties, then the window's own attributes.
            for (const CAttributeKav* property : BuildAttributeCatalogue(window.GetType())) addAttribute(*property);
            for (const CAttributeKav* attribute : window.GetAttributes()) addAttribute(*attribute);
        }
        return item;
    };
    // Sorting mixes the window's attributes and child windows by text; the item is reopened only
    // when its internal ID was recorded by OnExpanded.
    const auto finish = [this](const CWindowKav& window, int item) {
        tree_.SortChildren(item);
        if (OpenWindows().count(window.GetInternalID())) tree_.Expand(item);
    };
    AppendHierarchyItems(top, parent, append, finish);
}

void CWindowSelectDlg::AddDataSet(CDataSet& dataSet, int parent) {
    const int item = tree_.InsertItem(parent, dataSet.GetName(), CWindowSelectTree::kDataSetItem, &dataSet);
    tree_.SetLook(item, dataSet.GetName(), CWindowSelectTree::kImageDataSet, false, {});
    const auto addPart = [&](const std::string& text, int kind) {
        const int part = tree_.InsertItem(item, text, kind, &dataSet);
        tree_.SetLook(part, text, CWindowSelectTree::kImagePart, false, {});
    };
    // In the data-only mode the set offers what its results can name: its fields and the list.
    if ((flags_ & kPickAttributes) || IsDataOnly()) {
        // These two fields come before the set's own fields but end up wherever SortChildren puts
        // them.
        addPart(":$id", CWindowSelectTree::kFieldItem);
        addPart(":$valid", CWindowSelectTree::kFieldItem);
        for (const CDataField* field : dataSet.GetFields()) addPart(":" + field->GetName(), CWindowSelectTree::kFieldItem);
    }
    // The "%" prefix marks list items; Choose rewrites it to ":~" outside the data-only mode.
    if (((flags_ & kPickDataSetParts) || IsDataOnly()) && list_)
        for (const CDataEffect* listed : *list_) addPart("%" + listed->GetName(), CWindowSelectTree::kListItem);
    if (flags_ & kPickDataSetParts) {
        for (const CDataEffect* effect : dataSet.GetEffects()) addPart(":~" + effect->GetName(), CWindowSelectTree::kEffectItem);
        for (const CAttributeKav* attribute : dataSet.GetAttributes())
            addPart(Typed(":@" + attribute->GetName(), attribute->GetType()), CWindowSelectTree::kDataSetAttributeItem);
    }
    tree_.SortChildren(item);
    tree_.Expand(item);
}

// Returns nullopt when there is no caret item or its kind gives no text, and then result_ and
// chosen_ keep their earlier values. Only windows and data sets set chosen_.
std::optional<std::string> CWindowSelectDlg::Choose() {
    const int item = tree_.GetCaret();
    const TreeNode* node = tree_.Find(item);
    if (!node) return std::nullopt;
    auto* object = static_cast<CKavroObj*>(node->data);
    std::optional<std::string> result;
    CKavroObj* chosen = nullptr;
    switch (node->kind) {
        case CWindowSelectTree::kWindowItem:
            result = PathOf(object);
            chosen = object;
            break;
        case CWindowSelectTree::kWindowAttributeItem:
        // Both kinds hold their owner (the window or task_), so the path is the owner's and
        // UpToBlank strips the type, giving for example the path followed by ":Count".
        case CWindowSelectTree::kParameterItem: result = PathOf(object) + UpToBlank(node->text); break;
        case CWindowSelectTree::kDataSetItem:
            // In the data-only mode the set itself cannot be chosen, and the result stays empty.
            if (IsDataOnly()) break;
            result = PathOf(object);
            chosen = object;
            break;
        case CWindowSelectTree::kFieldItem:
            // For ":$id" the data-only mode gives "$id"; otherwise the set's path followed by
            // ":$id".
            result = IsDataOnly() ? node->text.substr(1) : PathOf(object) + node->text;
            break;
        case CWindowSelectTree::kListItem:
            // For "%Total" the data-only mode keeps "%Total"; otherwise it gives the set's path
            // followed by ":~Total".
            result = IsDataOnly() ? node->text : PathOf(object) + ":~" + node->text.substr(1);
            break;
        case CWindowSelectTree::kEffectItem: result = PathOf(object) + node->text; break;
        case CWindowSelectTree::kDataSetAttributeItem: result = PathOf(object) + UpToBlank(node->text); break;
        // A global attribute item holds the attribute itself, so its path alone names it.
        case CWindowSelectTree::kGlobalAttributeItem: result = PathOf(object); break;
        default: break;
    }
    if (result) {
        result_ = *result;
        chosen_ = chosen;
    }
    return result;
}

void CWindowSelectDlg::OnExpanded(int item, bool expanded) {
    // The tree's own state is updated for every kind, but only window items are remembered, by
    // internal ID, across fills.
    tree_.SetExpanded(item, expanded);
    if (tree_.KindOf(item) != CWindowSelectTree::kWindowItem) return;
    const auto* window = static_cast<const CWindowKav*>(tree_.DataOf(item));
    if (expanded) OpenWindows().insert(window->GetInternalID());
    else OpenWindows().erase(window->GetInternalID());
}
