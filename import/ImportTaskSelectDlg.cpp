// The tasks page: the open project's task tree under its root task, and the other project's
// tasks below theirs.
#include "import/ImportPageSupport.h"
#include "model/ApplicationKav.h"

namespace {

// Images of the page's bitmap.
constexpr int kImageTask = 0;
constexpr int kImageTaskWithData = 1;
constexpr int kImageBuildingBlock = 2;
constexpr int kImageFolder = 3;
constexpr int kImageVornakFolder = 4;
constexpr int kImageRootTask = 6;

// Valid only because this page passes nothing but tasks.
const CTaskKav& AsTask(const CKavroObj& object) { return static_cast<const CTaskKav&>(object); }

}  // namespace

std::vector<CKavroObj*> CImportTaskSelectDlg::OtherObjects() const {
    const auto& tasks = OtherProject().GetTasks();
    return {tasks.begin(), tasks.end()};
}

std::string CImportTaskSelectDlg::IdOf(const CKavroObj& object) const { return AsTask(object).GetID(); }

std::string CImportTaskSelectDlg::ParentIdOf(const CKavroObj& object) const { return AsTask(object).GetParentId(); }

CKavroObj* CImportTaskSelectDlg::FindDuplicate(const CKavroObj& imported) const {
    return FindInIndex(openById_, AsTask(imported).GetID());
}

std::string CImportTaskSelectDlg::NameOf(const CKavroObj& object) const { return AsTask(object).GetName(); }

bool CImportTaskSelectDlg::IsSamePlace(const CKavroObj& duplicate, const CKavroObj& imported) const {
    const CTaskKav* parent = AsTask(duplicate).GetParent();
    // Unlike the requirement and window pages, a duplicate without a parent never counts as in
    // place.
    return parent && parent->GetID() == AsTask(imported).GetParentId();
}

std::unique_ptr<CImportTreeItem> CImportTaskSelectDlg::BuildOpenItems() {
    // Task IDs key both indexes: the open one serves FindDuplicate, the other serves
    // SelectCalledTasks.
    openById_ = IndexByKey(OpenProject().GetTasks(), [](const CTaskKav& task) { return task.GetID(); });
    otherById_ = IndexByKey(OtherProject().GetTasks(), [](const CTaskKav& task) { return task.GetID(); });
    CTaskKav* rootTask = OpenProject().GetRootTask();
    // Without a root task the page stays empty and shows no message.
    if (!rootTask) return nullptr;
    // The root item stands for the root task itself, so it has an object and ImageOf can
    // dereference it.
    auto root = std::make_unique<CImportTreeItem>(rootTask, false);
    AddOpenItems(rootTask->GetChildren(), *root);
    return root;
}

// The other project's root task has no item: its children go under the open project's.
bool CImportTaskSelectDlg::AddTopLevelItems() {
    // The first parentless task in list order is taken as the other root; only its children are
    // placed at the top level.
    const CTaskKav* otherRoot = OtherProject().GetTasks().FindIf([](const CTaskKav* task) {
        return task->GetParentId().empty();
    });
    // A project with no root task adds nothing and still succeeds.
    if (!otherRoot) return true;
    for (CKavroObj* child : ChildrenOf(otherRoot->GetID())) {
        const int offered = CheckOtherFile(*child);
        if (offered < 0) return false;
        if (offered && !AddImportedItem(*child, root_.get())) return false;
    }
    return true;
}

int CImportTaskSelectDlg::ImageOf(const CImportTreeItem& item) const {
    const CTaskKav& task = AsTask(*item.object);
    switch (task.GetType()) {
        case kTaskBuildingBlock: return kImageBuildingBlock;
        case kTaskFolder:
            if (&task == OpenProject().GetRootTask()) return kImageRootTask;
            return task.IsQuVornakTask() ? kImageVornakFolder : kImageFolder;
        default: {
            // Imported tasks are judged by their data set ID, open ones by whether a data set is
            // resolved.
            const bool hasData = item.fromOtherProject ? !task.GetDataSetId().empty() : task.GetDataSet() != nullptr;
            return hasData ? kImageTaskWithData : kImageTask;
        }
    }
}

void CImportTaskSelectDlg::MarkUsedBy(CTaskKav& task) {
    CImportTreeItem* item = task.GetImportItem();
    // Each task is followed once per marking round, since ClearMarks resets autoVisited.
    if (item->autoVisited) return;
    item->autoVisited = 1;
    SelectCalledTasks(task);
}

// The tasks whose calls are still to follow wait on a stack, so that a chain of calls of any
// length is followed; a task is followed once.
void CImportTaskSelectDlg::SelectCalledTasks(const CTaskKav& task) {
    std::vector<const CTaskKav*> pending{&task};
    while (!pending.empty()) {
        const CTaskKav& caller = *pending.back();
        pending.pop_back();
        for (const CTaskStep* step : caller.GetSteps()) {
            const std::string calledId = step->GetSubTaskId();
            if (calledId.empty()) continue;
            // For A calling B and B calling C: B is marked and pushed, then C is marked.
            CKavroObj* called = FindInIndex(otherById_, calledId);
            if (!called) continue;
            Mark(called);
            CImportTreeItem* calledItem = called->GetImportItem();
            // Called tasks without an item are marked but not followed, and a call cycle stops at
            // a task already visited.
            if (!calledItem || calledItem->autoVisited) continue;
            calledItem->autoVisited = 1;
            pending.push_back(&AsTask(*called));
        }
    }
}

void CImportTaskSelectDlg::DeleteOtherObject(CKavroObj* object) {
    auto* task = static_cast<CTaskKav*>(object);
    // Detached from the tree before the list deletes it.
    DetachFromTree(*task);
    OtherProject().GetTasks().Delete(task);
}
