/*
 * Runs the task search: Search records the start task and library, shows the dialog modally and
 * returns what OnOK collected, or nothing after Cancel. OnOK refuses an empty text and lowers it
 * once. It then either walks the start task and its sub-tasks in pre-order or filters every task
 * of the project by the chosen scope.
 */
#include "editors/project/SearchTaskDlg.h"

#include <utility>

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/TaskKav.h"
#include "platform/TextUtil.h"
#include "shell/EditorHost.h"

namespace {

constexpr int kMissingTaskName = 44595;
constexpr int kCaptionMissingCriteria = 47123;
constexpr int kTaskPrefix = 49236;

// Lowers the name on each call, and callers pass text that is already lowered, so case is ignored
// on both sides.
bool NameContains(const CTaskKav& task, const std::string& loweredText) {
    return ToLowerText(task.GetName()).find(loweredText) != std::string::npos;
}

}  // namespace

CSearchTaskDlg::CSearchTaskDlg(EditorHost& host, CApplicationKav& project)
    : CObjectSearchDlg(host, project, kResourceId, kSearchTaskSelected, kSearchTaskWhole, "Selected Task") {
    SetTitle("Search Task", false);
    AddControl(kSearchTaskName);
}

std::optional<std::vector<CTaskKav*>> CSearchTaskDlg::Search(CTaskKav* task, CFileKav* library) {
    task_ = task;
    library_ = library;
    found_.clear();
    if (Host().RunModal(*this) != kIdOk) return std::nullopt;
    // Cancel returns before this move, so only a run that OnOK accepted hands back found_.
    return std::move(found_);
}

void CSearchTaskDlg::OnInitDialog() {
    SetText(kSearchTaskName, "");
    OpenScope(task_, task_ ? task_->GetName() : std::string(), library_, kTaskPrefix);
}

bool CSearchTaskDlg::OnOK() {
    const std::string text = GetText(kSearchTaskName);
    if (text.empty()) return Refuse(kMissingTaskName, kCaptionMissingCriteria, kSearchTaskName);
    const std::string lowered = ToLowerText(text);
    found_.clear();
    if (SearchesBelowStart()) {
        found_ = SelectInPreOrder(*task_, [&](const CTaskKav& task) { return NameContains(task, lowered); });
        return true;
    }
    for (CTaskKav* task : project_.GetTasks())
        if (IsInScope(*task) && NameContains(*task, lowered)) found_.push_back(task);
    return true;
}
