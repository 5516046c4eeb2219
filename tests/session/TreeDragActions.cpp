// Drag and drop in the trees: a task onto another task or folder, a window onto another
// window, as the mouse does it on the Tasks and Windows pages.
#include "ActionFamilies.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/TaskKav.h"
#include "model/WindowKav.h"
#include "SessionPicks.h"
#include "views/trees/ItemTree.h"

namespace {

// Drags the item onto the target: what the tree did, for the transcript.
std::string DragOnto(CItemTree& tree, int dragged, int target) {
    // When the start is refused, EndDrag is never called, so nothing is dropped.
    if (!tree.StartDrag(dragged)) return "refused to drag";
    tree.EndDrag(CItemTree::Key(target));
    // "dropped" only says the drop was made; the transcript does not record what the tree did with
    // it.
    return "dropped";
}

}  // namespace

// action.a picks the dragged item and action.b the target. When action.c % 4 == 0, one value in
// four, the drop goes to the project item for tasks or to a file for windows.
Session::Outcome RunTreeDrag(Session& session, const Action& action) {
    CApplicationKav& project = session.Frame().Root();
    if (action.kind == ActionKind::DragTask) {
        // Every task is a candidate for both picks, so a task may be dragged onto itself.
        const std::vector<CTaskKav*> all = Tasks(project, [](const CTaskKav&) { return true; });
        CTaskKav* task = Pick(all, action.a);
        CTaskKav* target = Pick(all, action.b);
        CTaskDlg& page = session.TasksPage();
        // The tree gets focus before the drag, as it would under the mouse.
        session.Focus(&page.Tree());
        if (action.c % 4 == 0) {
            const std::string text = "Drag task " + Name(task) + " onto the project";
            return {text + ": " + DragOnto(page.Tree(), page.Tree().ItemOf(task), page.Tree().GetProjectItem())};
        }
        const std::string text = "Drag task " + Name(task) + " onto " + Name(target);
        return {text + ": " + DragOnto(page.Tree(), page.Tree().ItemOf(task), page.Tree().ItemOf(target))};
    }
    const std::vector<CWindowKav*> all = Windows(project, [](const CWindowKav&) { return true; });
    CWindowKav* window = Pick(all, action.a);
    CWindowKav* target = Pick(all, action.b);
    // With no windows there is nothing to drag, and the action reports that instead.
    if (!window) return {"no window to drag"};
    CWindowDlg& page = session.WindowsPage();
    session.Focus(&page.Tree());
    if (action.c % 4 == 0) {
        // The files are copied into a vector so Pick can choose one by action.b, the same number
        // that picks the target window.
        const std::vector<CFileKav*> files(project.GetFiles().begin(), project.GetFiles().end());
        CFileKav* file = Pick(files, action.b);
        const std::string text = "Drag window " + Name(window) + " onto the file " + file->GetPath();
        return {text + ": " + DragOnto(page.Tree(), page.Tree().ItemOf(window), page.Tree().FileItemOf(file))};
    }
    const std::string text = "Drag window " + Name(window) + " onto " + Name(target);
    return {text + ": " + DragOnto(page.Tree(), page.Tree().ItemOf(window), page.Tree().ItemOf(target))};
}
