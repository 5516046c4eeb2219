/*
 * Runs a repository import in its fixed order and owns the imported windows until the project's
 * window table takes them. RunRepositoryImport resets the format's reader, parses the file and
 * moves the reader's windows into an ImportedWindows, whose destructor deletes whatever the table
 * has not taken. Prepare may drop windows together with their subtrees. Each remaining window is
 * completed, gated, added to the table and possibly replaced, and the parents are fitted once for
 * all joined windows, also when the import fails part way. Two static slots hold the announcing
 * hook and the test gate.
 */
#include "conversion/framework/RepositoryImport.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "conversion/framework/RepositoryReader.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "platform/MessageLog.h"

namespace {

// Function-local statics, so each slot is built on first use and stays empty until it is set.
ImportedWindowHook& AnnounceHook() {
    static ImportedWindowHook hook;
    return hook;
}

ImportedWindowGate& Gate() {
    static ImportedWindowGate gate;
    return gate;
}

}  // namespace

void SetImportedWindowHook(ImportedWindowHook hook) { AnnounceHook() = std::move(hook); }

void SetImportedWindowGate(ImportedWindowGate gate) { Gate() = std::move(gate); }

ImportedWindows::~ImportedWindows() {
    // From the back: a window's children follow it in the list, so each is detached while its
    // parent still lives.
    for (size_t i = windows_.size(); i > taken_; --i) {
        // The loop only reaches entries at or after taken_, and the entries before that belong to
        // the table.
        CWindowKav* window = windows_[i - 1];
        if (CWindowKav* parent = window->GetParent()) parent->RemoveChild(window);
        delete window;
    }
}

void ImportedWindows::RemoveImportedWindow(CWindowKav* window) {
    const auto untaken = windows_.begin() + static_cast<std::ptrdiff_t>(taken_);
    // Windows the table has already taken are not searched, so a taken window is never removed
    // here.
    if (std::find(untaken, windows_.end(), window) == windows_.end()) return;
    const std::vector<CWindowKav*> below = PreOrder(*window);
    const std::set<CWindowKav*> subtree(below.begin(), below.end());
    // Out of the list first, then out of the tree, then deleted: nothing is touched once gone.
    std::vector<CWindowKav*> dropped;
    std::erase_if(windows_, [&](CWindowKav* listed) {
        const bool inSubtree = subtree.contains(listed);
        if (inSubtree) dropped.push_back(listed);
        return inSubtree;
    });
    if (CWindowKav* parent = window->GetParent()) parent->RemoveChild(window);
    for (CWindowKav* gone : dropped) delete gone;
}

int RunRepositoryImport(int format, const std::string& path, MessageLog* log, RepositoryCompletion& completion) {
    if (!CurrentApplication) throw std::logic_error("a repository import needs an open project");
    RepositoryReader& reader = GetRepositoryReader(format);
    reader.CreatedWindows().clear();
    reader.SetMessageLog(log);
    reader.ClearParentStack();
    int parsed = 0;
    {
        CFileKav file("", path, path, true);
        parsed = reader.ParseRepository(file, "UTF-8");
    }
    reader.SetMessageLog(nullptr);
    reader.ClearParentStack();
    // std::exchange leaves the reader's list empty, so imported is the only owner of the windows,
    // even when parsing failed and the function returns on the next line.
    ImportedWindows imported(std::exchange(reader.CreatedWindows(), {}));
    if (parsed != 1) return 0;

    const std::vector<CWindowKav*>& windows = imported.Windows();
    for (size_t i = 0; i < windows.size();) {
        // The index advances only when the window stays. A removal erases the window and its
        // subtree from this same vector, so the same index then holds the next remaining window.
        if (completion.Prepare(*windows[i])) ++i;
        else imported.RemoveImportedWindow(windows[i]);
    }

    CWindowList& table = CurrentApplication->GetWindowList();
    const CWindowList::NamingPass naming(table);
    // The ancestors grow once for all the windows that joined, as they would window by window:
    // completions read no more of a parent's rectangle than its left and top edges.
    size_t joinedCount = 0;
    auto fitJoined = [&] {
        CWindowList::FitParentsOfAll({windows.begin(), windows.begin() + static_cast<std::ptrdiff_t>(joinedCount)});
    };
    for (size_t i = 0; i < windows.size(); ++i) {
        CWindowKav* window = windows[i];
        completion.Complete(*window);
        // When a window is refused, the windows joined before it stay in the table and their
        // parents are still fitted. The refused window and the ones after it are not taken, so
        // imported deletes them.
        if ((Gate() && !Gate()(*window)) || !table.Add(window)) {
            fitJoined();
            return 0;
        }
        // TakeUpTo comes before Joined, so the window the table now holds is not deleted if Joined
        // then fails.
        imported.TakeUpTo(i);
        joinedCount = i + 1;
        CWindowKav* joined = completion.Joined(*window);
        if (!joined) {
            fitJoined();
            return 0;
        }
        // The list then points at the table's object, which fitJoined and the announcement read
        // later.
        imported.Replace(i, joined);
    }
    fitJoined();

    if (AnnounceHook())
        for (CWindowKav* window : windows)
            if (!window->GetParent()) AnnounceHook()(window);
    // The count covers only the windows that Prepare kept.
    if (log) log->AddMessage(completion.SuccessLine(static_cast<int>(windows.size())));
    return 1;
}
