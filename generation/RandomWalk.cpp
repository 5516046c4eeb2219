/*
 * Holds a random walk as a list of graph nodes, each with an owned copy, together with the GUI
 * state and the data set records the walk has reached, and simulates steps one at a time against
 * that state. Init fixes the initial state, and Append, AppendFrom and the copy methods keep
 * nodes_ and copies_ aligned by index. SimulateSteps installs the walk's records in the project's
 * data sets before it simulates anything. SimulateStep changes the walk only when its step
 * succeeds.
 */
#include "generation/RandomWalk.h"

#include <algorithm>

#include "generation/SimulationSupport.h"
#include "generation/TCGNode.h"
#include "generation/TaskNode.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "platform/Random.h"
#include "platform/TextUtil.h"

namespace {

// A designator missing from the state does not count as FALSE, so only properties the walk has set
// can block a window.
bool HeldFalse(const CCombination& state, const std::string& designator) {
    const CVariable* variable = state.FindVariable(designator);
    return variable && EqualsNoCase(variable->GetValuesOneLine(), "FALSE");
}

// The state has not disabled, hidden or closed the window or a window above it, and the
// active window does not hold the step in a system-modal dialog it lies outside.
bool CanUseWindow(CWindowKav& window, const CCombination& state) {
    // A parent held disabled, hidden or closed blocks its children too.
    for (const CWindowKav* w = &window; w; w = w->GetParent()) {
        const std::string path = PathText(w);
        for (const char* property : {":$Enabled", ":$Visible", ":$Exist"})
            if (HeldFalse(state, path + property)) return false;
    }
    const CVariable* active = state.FindVariable("ActiveWnd");
    CWindowKav* activeWindow = active ? ResolveWindow(active->GetValuesOneLine()) : nullptr;
    // When the active window lies under a system-modal dialog, the step's window must lie under
    // that same dialog. With no active window or no dialog, any window passes.
    CWindowKav* dialog = activeWindow ? CTCGNode::FindSystemModalDialog(activeWindow, state) : nullptr;
    return !dialog || CTCGNode::FindSystemModalDialog(&window, state) == dialog;
}

}  // namespace

int CTCRandomWalk::Init(CWindowKav* startWindow, const std::vector<CDataSet*>& dataSets) {
    state_.RemoveAll();
    initialState_.RemoveAll();
    startWindow_ = startWindow;
    // Only the initial state records that the start window exists; state_ begins as a copy of it,
    // and Clear returns to it.
    if (startWindow && !AssignDesignator(PathText(startWindow) + ":$Exist", "TRUE", initialState_)) return -1;
    initialState_.CopyTo(state_);
    records_.clear();
    for (CDataSet* dataSet : dataSets) records_[dataSet] = dataSet->GetCurrentRecord();
    return 1;
}

// nodes_ keeps the graph node and copies_ keeps an owned copy at the same index, with the source's
// step block infos cloned into it.
void CTCRandomWalk::AppendCopy(CTaskNode* node, const CTaskNode& source) {
    nodes_.push_back(node);
    auto* copy = copies_.Add(new CTaskNode(source.task, source.step, source.contextTask, source.contextNumber));
    copy->level = source.level;
    copy->event = source.event;
    copy->commands = source.commands;
    copy->description = source.description;
    copy->input = source.input;
    copy->resultValue = source.resultValue;
    copy->expectedResult = source.expectedResult;
    for (const CTestStepBBInfo* record : source.StepBlockInfos()) copy->EditStepBlockInfos().Add(record->Clone(0));
}

void CTCRandomWalk::Append(CTaskNode* node) { AppendCopy(node, *node); }

// initialState_ and startWindow_ stay, so the walk restarts from the same state; the records are
// dropped.
void CTCRandomWalk::Clear() {
    nodes_.clear();
    copies_.DeleteAll();
    initialState_.CopyTo(state_);
    records_.clear();
}

void CTCRandomWalk::CopyFrom(const CTCRandomWalk& other) {
    if (&other == this) return;
    nodes_.clear();
    copies_.DeleteAll();
    // The copies are made from the other walk's copies rather than from the graph nodes, so their
    // fields carry over as the other walk had them.
    for (size_t i = 0; i < other.nodes_.size(); ++i) AppendCopy(other.nodes_[i], *other.copies_[i]);
    other.state_.CopyTo(state_);
    other.initialState_.CopyTo(initialState_);
    records_ = other.records_;
    startWindow_ = other.startWindow_;
}

void CTCRandomWalk::CopyLastNodeFrom(const CTCRandomWalk& other) {
    if (&other == this) return;
    nodes_.clear();
    copies_.DeleteAll();
    if (!other.IsEmpty()) AppendCopy(other.nodes_.back(), *other.copies_.back());
    other.state_.CopyTo(state_);
    other.initialState_.CopyTo(initialState_);
    records_ = other.records_;
    startWindow_ = other.startWindow_;
}

void CTCRandomWalk::AppendFrom(const CTCRandomWalk& other, std::vector<CTaskNode*>& appended) {
    // Starts at the other walk's second node, so its first node is not appended. The other walk's
    // state and records replace these, while initialState_ and startWindow_ stay.
    for (size_t i = 1; i < other.nodes_.size(); ++i) {
        AppendCopy(other.nodes_[i], *other.copies_[i]);
        appended.push_back(other.nodes_[i]);
    }
    other.state_.CopyTo(state_);
    records_ = other.records_;
}

int SimulateSteps(const TaskPath& nodes, CCombination& state, const RecordMap& records, CTaskNode*& failing) {
    failing = nullptr;
    if (CurrentApplication)
        for (CDataSet* dataSet : CurrentApplication->GetDataSets()) {
            auto record = records.find(dataSet);
            dataSet->SetCurrentRecord(record == records.end() ? nullptr : record->second);
        }
    for (CTaskNode* node : nodes) {
        // failing names the step being tried and stays set when that step fails.
        failing = node;
        CWindowKav* window = node->step->GetStartWindow();
        if (window && !CanUseWindow(*window, state)) {
            // An unusable window returns 0 and empties the state. A failing simulation instead
            // returns its own result and leaves the state as SimulateTaskPath left it.
            state.RemoveAll();
            return 0;
        }
        TaskPath one{node};
        CTaskNode* failed = nullptr;
        bool otherWayIn = false;
        // Each step is simulated alone, without resetting the data sets, so the records installed
        // above stay in place.
        const TaskPathOptions alone{
            .resetDataSets = false, .expandBlockLoops = false, .afterNode = {}, .keepResults = true};
        const int result = SimulateTaskPath(one, state, nullptr, false, failed, otherWayIn, alone);
        if (result != 1) return result;
        // The next step happens where this one led.
        CWindowKav* destination = node->step->GetDestWindow() ? node->step->GetDestWindow() : window;
        // A step without a destination leaves its start window active. With neither window,
        // ActiveWnd is left unchanged.
        if (destination && !AssignDesignator("ActiveWnd", PathText(destination), state)) {
            state.RemoveAll();
            return -1;
        }
    }
    failing = nullptr;
    return 1;
}

int SimulateStep(CTCRandomWalk& walk, CTaskNode* node) {
    // The step runs on a copy of the state, so a failing step leaves the walk's state as it was.
    CCombination after;
    walk.State().CopyTo(after);
    CTaskNode* failing = nullptr;
    const int result = SimulateSteps({node}, after, walk.Records(), failing);
    if (result == 1) after.CopyTo(walk.State());
    return result;
}

std::size_t RandomIndex(std::size_t count) {
    // For a count of 4 and a unit of 0.6 the index is 2. The clamp turns any product of count or
    // more into count - 1.
    return std::min(count - 1, static_cast<std::size_t>(GetRandomUnit() * static_cast<double>(count)));
}
