// The window table's changes of a window as a whole: renaming, changing the type, deleting and
// redirecting every reference. These passes walk a snapshot of the table, so that the lookups
// they make on the way cannot derail them.
#include <unordered_set>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/WindowClipboard.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "model/windows/WindowTypes.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

bool CWindowList::RenameWindow(CWindowKav* window, const std::string& newName) {
    const std::string oldName = window->GetName();
    // The path text is taken while the window still has its old name, for rewriting references at
    // the end.
    const std::string oldReference = application_->GetObjectPathText(window);
    // A change of letter case only: the window keeps its bucket and index entry, and references
    // are not rewritten.
    if (EqualsNoCase(newName, oldName)) return window->SetName(newName, true);
    // The window itself cannot match here, since a name equal to its own without case returned
    // above.
    if (FindByName(newName, window->GetFile())) {
        SetMessage(44537, newName);
        return false;
    }
    const int oldBucket = HashName(oldName);
    // The old name's bucket must hold the window, or it is not in the table.
    if (!BucketHolds(oldBucket, window)) {
        SetMessage(44538, oldName);
        return false;
    }
    if (!newName.empty() && newName[0] >= '0' && newName[0] <= '9') {
        SetMessage(44789);
        return false;
    }
    // The name is set before the window moves, so a name that SetName refuses leaves the table
    // untouched.
    if (!window->SetName(newName, true)) return false;
    // The old bucket is used because HashName of the new name may differ. Unindex reaches the old
    // name's node through tableEntry_, and Add enters the window under its new name.
    EraseFromBucket(oldBucket, window);
    Add(window);
    application_->RenameWindowReferences(oldReference, application_->GetObjectPathText(window));
    return true;
}

CWindowKav* CWindowList::ChangeType(CWindowKav* window, int newType) {
    if (!window) {
        SetMessage(44539);
        return nullptr;
    }
    if (window->GetType() == newType) {
        SetMessage(44540);
        return nullptr;
    }
    // No other type can hold menu items or stand in a menu.
    const auto isMenuType = [](int type) { return type == kWndMenu || type == kWndMenuItem; };
    if (!IsWindowTypeCode(newType) || isMenuType(newType) || isMenuType(window->GetType())) {
        SetMessage(44541);
        return nullptr;
    }
    // The replacement stays in the window's file; check that it can enter the table before
    // anything changes.
    CFileKav* file = window->GetFile() ? window->GetFile() : application_->GetMainFile();
    if (IsNameTakenByOther(window->GetName(), file, window)) {
        SetMessage(44536, window->GetName());
        return nullptr;
    }

    // The copied style loses its class-specific bits, so the new type starts with its own.
    WindowFields fields = window->GetFields();
    fields.style &= ~win32::kClassStyleBits;
    CWindowKav* replacement = CreateWindowOfType(newType, fields);
    if (newType == kWndLink) static_cast<CLinkKav*>(replacement)->SetInitialValue("http://");
    replacement->SetFile(file);
    replacement->SetFileId(window->GetFileId());
    replacement->SetInternalID(window->GetInternalID());
    replacement->SetParentID(window->GetParentID());
    replacement->SetTreeItem(window->GetTreeItem());
    replacement->SetSelectTreeItem(window->GetSelectTreeItem());
    replacement->SetRect(window->GetRect());
    replacement->SetImportTool(window->GetImportTool());
    replacement->SetToolData(window->GetToolData());
    // The tool data now belongs to the replacement, and the old window is left without it.
    window->SetToolData(nullptr);

    // References move while both objects still exist and the old window is still in the table.
    RedirectWindow(window, replacement);
    replacement->TakePlaceOf(*window);
    // A failed Remove is only reported; the window is deleted in either case.
    if (!Remove(window)) GetInteraction().Inform(FormatMessageId(41062, window->GetName()), MessageIcon::Error);
    delete window;
    Add(replacement);  // cannot fail: the name was checked above
    return replacement;
}

bool CWindowList::CanDeleteWindow(const std::string& name, const CFileKav* file) const {
    const CWindowKav* window = FindInFile(name, file);
    if (!window) {
        SetMessage(44542, name);
        return false;
    }
    // From a list, as windows may nest deeper than the stack.
    for (const CWindowKav* each : PreOrder(*window)) {
        // Each window of the subtree must be exactly the one that its name finds in this file. A
        // descendant in another file, or one hidden behind an earlier window of the same name in
        // that bucket, refuses the deletion.
        if (FindInFile(each->GetName(), file) != each) {
            SetMessage(44542, each->GetName());
            return false;
        }
    }
    return true;
}

bool CWindowList::DeleteWindow(const std::string& name, const CFileKav* file) {
    if (!CanDeleteWindow(name, file)) return false;
    CWindowKav* window = FindInFile(name, file);
    // The list is taken before the window leaves its parent and the table.
    const std::vector<CWindowKav*> going = PreOrder(*window);
    if (CWindowKav* parent = window->GetParent()) parent->RemoveChild(window);
    // Transitions into the subtree go first, while its windows can still be matched by pointer.
    DeleteTransitionsInto(window);
    for (const CWindowKav* each : going) {
        if (application_->GetStartWindow() == each) application_->SetStartWindow(nullptr);
        // Each window leaves the table and marks its file changed, as Remove always does.
        Remove(each);
    }
    // The children are deleted through the window, since Remove deleted none of them.
    window->DeleteChildren();
    delete window;
    return true;
}

std::vector<CWindowKav*> CWindowList::WindowsLeadingIntoTable() const {
    std::vector<CWindowKav*> windows = Snapshot();
    const std::vector<CWindowKav*> copies = HeldClipboardWindows();
    // Clipboard copies are added after the table's windows, so their transitions are handled as
    // well.
    windows.insert(windows.end(), copies.begin(), copies.end());
    return windows;
}

void CWindowList::DeleteTransitionsInto(const CWindowKav* window) {
    const std::vector<const CWindowKav*> below = PreOrder(*window);
    const std::unordered_set<const CWindowKav*> going(below.begin(), below.end());
    for (CWindowKav* each : WindowsLeadingIntoTable()) {
        // The loop walks a snapshot because Delete changes the collection it came from.
        for (CTransitionKav* transition : each->GetTransitions().Snapshot()) {
            if (!going.contains(transition->GetDestWindow())) continue;
            // References in tasks and test cases go before the transition itself is deleted.
            application_->RemoveReferencesFromTasks(nullptr, transition, nullptr, nullptr, nullptr);
            application_->RemoveReferencesFromTestCases(nullptr, transition, nullptr, 0);
            each->GetTransitions().Delete(transition);
            each->MarkFileChanged();
        }
    }
}

bool CWindowList::RedirectWindow(CWindowKav* oldWindow, CWindowKav* newWindow) {
    for (CWindowKav* window : WindowsLeadingIntoTable())
        for (CTransitionKav* transition : window->GetTransitions())
            if (transition->GetDestWindow() == oldWindow && transition->SetDestWindow(newWindow)) window->MarkFileChanged();
    for (CTransitionKav* transition : oldWindow->GetTransitions()) {
        transition->SetStartWindow(newWindow);
        newWindow->GetTransitions().Add(transition);
    }
    // Clearing the old window's pointers leaves each moved transition held by the new window
    // alone; the attributes below are handled the same way.
    oldWindow->GetTransitions().Pointers().clear();
    for (CAttributeKav* attribute : oldWindow->GetAttributes()) newWindow->GetAttributes().Add(attribute);
    oldWindow->GetAttributes().Pointers().clear();
    if (application_->GetStartWindow() == oldWindow) application_->SetStartWindow(newWindow);
    application_->ReplaceWindowInTasks(newWindow, oldWindow);
    application_->ReplaceWindowInTestCases(newWindow, oldWindow);
    application_->ReplaceWindowInTestScripts(newWindow, oldWindow);
    return true;
}

bool CWindowList::ReplaceWindow(CWindowKav* oldWindow, CWindowKav* newWindow) {
    RedirectWindow(oldWindow, newWindow);
    // The old window still has its name, so its path text gives the references to rewrite.
    application_->RenameWindowReferences(application_->GetObjectPathText(oldWindow),
                                         application_->GetObjectPathText(newWindow));
    return true;
}
