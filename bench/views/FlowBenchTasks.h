#pragma once
// What the task-flow benchmarks share: a view host that ignores every report, and steps added
// to a task with their connections.
#include <string>
#include <vector>

#include "model/TaskKav.h"
#include "views/flow/TaskflowViewHost.h"

class SilentTaskflowHost : public TaskflowViewHost {
public:
    void ReportPickedStep(CTaskStep*) override {}
    void ReportTaskChanged(CTaskKav*) override {}
    void OpenTaskFlow(CTaskKav*) override {}
    void OpenStepEditor(CTaskStep*) override {}
    void SendCommand(int) override {}
    void ShowTitle(const std::string&) override {}
    void SetScrollSizes(ViewSize) override {}
    void Redraw() override {}
    void CloseView() override {}
};

// The first step of a task becomes its start step.
inline CTaskStep* AddStep(CTaskKav& task, const std::string& name, const std::vector<CTaskStep*>& predecessors) {
    auto* step = task.GetSteps().Add(new CTaskStep(name, "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 1));
    if (!task.GetStartStep()) task.SetStartStep(step);
    for (CTaskStep* predecessor : predecessors) task.ConnectSteps(predecessor, step);
    return step;
}
