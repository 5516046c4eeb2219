/*
 * Helpers for the graph tests that add steps to a task and read back the nodes the graph made from
 * them. Step, Blank and Call all create the step through AddStepAfter with the given predecessors.
 * Step then gives it a description, and Call gives it a sub-task. NodesOf, StepNames and PathOf
 * find nodes in the fixture's graph by their step's name, so they only see nodes after a
 * conversion has filled it.
 */
#include "tests/generation/TaskFlows.h"

CTaskStep* TaskFlowTest::Step(CTaskKav& task, const std::string& name, const std::vector<CTaskStep*>& predecessors) {
    CTaskStep* step = Blank(task, name, predecessors);
    step->SetDescription("Do " + name);
    return step;
}

CTaskStep* TaskFlowTest::Blank(CTaskKav& task, const std::string& name, const std::vector<CTaskStep*>& predecessors) {
    return AddStepAfter(task, name, predecessors);
}

CTaskStep* TaskFlowTest::Call(CTaskKav& task, const std::string& name, CTaskKav* subTask,
                              const std::vector<CTaskStep*>& predecessors) {
    CTaskStep* step = AddStepAfter(task, name, predecessors);
    step->SetSubTask(subTask);
    return step;
}

// Scans every node in graph order, so nodes of one step, such as loop copies or repeated sub-task
// instances, come back in the order the graph holds them.
std::vector<CTaskNode*> TaskFlowTest::NodesOf(const std::string& stepName) const {
    std::vector<CTaskNode*> nodes;
    for (CTaskNode* node : graph.GetNodes())
        if (node->step->GetName() == stepName) nodes.push_back(node);
    return nodes;
}

std::vector<std::string> TaskFlowTest::StepNames(std::span<CTaskNode* const> nodes) {
    std::vector<std::string> names;
    for (const CTaskNode* node : nodes) names.push_back(node->step->GetName());
    return names;
}

std::vector<CTaskNode*> TaskFlowTest::PathOf(const std::vector<std::string>& stepNames) const {
    std::vector<CTaskNode*> path;
    // at(0) throws when no node carries the name, so a misspelt or bridged-away step fails the
    // test instead of reading past an empty vector.
    for (const std::string& name : stepNames) path.push_back(NodesOf(name).at(0));
    return path;
}
