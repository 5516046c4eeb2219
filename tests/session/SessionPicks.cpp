/*
 * Builds the lists that an action's numbers pick from, and the quoted names the transcript prints
 * for what was picked.
 */
#include "SessionPicks.h"

#include "model/ApplicationKav.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"

std::vector<CTaskKav*> Tasks(CApplicationKav& project, const std::function<bool(const CTaskKav&)>& keep) {
    std::vector<CTaskKav*> tasks;
    // Kept in the project's order, so the same number picks the same task in the same project.
    for (CTaskKav* task : project.GetTasks())
        if (keep(*task)) tasks.push_back(task);
    return tasks;
}

std::vector<CWindowKav*> Windows(CApplicationKav& project, const std::function<bool(const CWindowKav&)>& keep) {
    std::vector<CWindowKav*> windows;
    for (CWindowKav* window : project.GetWindowList().Snapshot())
        if (keep(*window)) windows.push_back(window);
    return windows;
}

std::vector<CTaskStep*> StepsBesideStart(const CTaskKav& task) {
    std::vector<CTaskStep*> steps;
    for (CTaskStep* step : task.GetSteps())
        if (step != task.GetStartStep()) steps.push_back(step);
    return steps;
}

// A null pointer, as Pick gives for an empty list, prints as nothing.
std::string Name(const CTaskKav* task) { return task ? "'" + task->GetName() + "'" : "nothing"; }
std::string Name(const CWindowKav* window) { return window ? "'" + window->GetName() + "'" : "nothing"; }

std::string Names(const std::vector<CTaskStep*>& steps) {
    std::string text;
    // Example: steps A and B give "'A', 'B'"; no steps give an empty string.
    for (const CTaskStep* step : steps) text += (text.empty() ? "'" : ", '") + step->GetName() + "'";
    return text;
}

std::string Names(const std::vector<CWindowKav*>& windows) {
    std::string text;
    for (const CWindowKav* window : windows) text += (text.empty() ? "" : ", ") + Name(window);
    return text;
}
