// The flow graph of a task: connections between its steps, kept acyclic and free of
// duplicates, with both connection lists of every step in agreement.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/TaskKav.h"
#include "platform/MessageBuffer.h"

namespace {

void AddOnce(CTaskStep::Neighbours& list, CTaskStep* step) {
    if (!list.Contains(step)) list.push_back(step);
}

// A walk over the steps from one of them, back along predecessors or on along successors,
// one step at a time, each step once: graphs with many joins would otherwise be revisited
// along every path, which grows exponentially with stacked joins.
class StepWalk {
public:
    enum class State { Going, Found, Done };
    StepWalk(const CTaskStep* from, bool forward) : pending_{from}, forward_(forward) {}

    State Advance(const CTaskStep* target) {
        if (pending_.empty()) return State::Done;
        const CTaskStep* step = pending_.back();
        pending_.pop_back();
        if (step == target) return State::Found;
        if (visited_.insert(step).second)
            for (const CTaskStep* next : forward_ ? step->GetSuccessors() : step->GetPredecessors())
                pending_.push_back(next);
        return pending_.empty() ? State::Done : State::Going;
    }

private:
    std::vector<const CTaskStep*> pending_;
    std::unordered_set<const CTaskStep*> visited_;
    bool forward_;
};

}  // namespace

bool CTaskKav::CanConnect(const CTaskStep* source, const CTaskStep* destination) const {
    // The connection closes a cycle when the destination leads to the source. The walk back
    // from the source and the walk on from the destination take turns, and the first to end
    // decides: a task built forward or backward costs little per connection.
    StepWalk back(source, false);
    StepWalk on(destination, true);
    for (;;) {
        const StepWalk::State backState = back.Advance(destination);
        if (backState != StepWalk::State::Going) return backState == StepWalk::State::Done;
        const StepWalk::State onState = on.Advance(source);
        if (onState != StepWalk::State::Going) return onState == StepWalk::State::Done;
    }
}

int CTaskKav::ConnectSteps(CTaskStep* source, CTaskStep* destination) {
    if (!source || !destination) {
        SetMessage(41113);
        return -1;
    }
    if (!CanConnect(source, destination)) {
        SetMessage(44588);
        return 0;
    }
    ConnectStepsUnchecked(source, destination);
    return 1;
}

void CTaskKav::ConnectStepsUnchecked(CTaskStep* source, CTaskStep* destination) {
    AddOnce(source->GetSuccessors(), destination);
    AddOnce(destination->GetPredecessors(), source);
}

bool CTaskKav::CanDisconnectSteps(const CTaskStep* source, const CTaskStep* destination) const {
    if (!source || !destination) {
        SetMessage(41114);
        return false;
    }
    const CTaskStep::Neighbours& predecessors = destination->GetPredecessors();
    if (std::any_of(predecessors.begin(), predecessors.end(), [&](const CTaskStep* each) { return each != source; }))
        return true;
    // Left without an inbound connection, the destination is connected from the start.
    if (!startStep_) {
        SetMessage(41113);
        return false;
    }
    if (!CanConnect(startStep_, destination)) {
        SetMessage(44588);
        return false;
    }
    return true;
}

int CTaskKav::DisconnectSteps(CTaskStep* source, CTaskStep* destination) {
    if (!CanDisconnectSteps(source, destination)) return -1;
    source->GetSuccessors().Remove(destination);
    destination->GetPredecessors().Remove(source);
    // A step left without an inbound connection stays reachable from the start.
    if (destination->GetPredecessors().empty()) ConnectStepsUnchecked(startStep_, destination);
    return 1;
}

int CTaskKav::InsertStep(CTaskStep* step, CTaskStep* predecessor, CTaskStep* successor) {
    const bool wasConnected = predecessor && step && predecessor->GetSuccessors().Contains(step);
    if (ConnectSteps(predecessor, step) != 1) return 0;
    if (successor && ConnectSteps(step, successor) != 1) {
        // The caller deletes a step that was not inserted; the predecessor must not keep it.
        if (!wasConnected) {
            predecessor->GetSuccessors().Remove(step);
            step->GetPredecessors().Remove(predecessor);
        }
        return 0;
    }
    steps_.Add(step);
    return 1;
}

bool CTaskKav::CanDeleteStep(const CTaskStep* step) const {
    if (!step || !steps_.Contains(step)) {
        SetMessage(41118);
        return false;
    }
    if (step == startStep_) {
        SetMessage(41115);
        return false;
    }
    for (const CTaskStep* predecessor : step->GetPredecessors()) {
        if (!predecessor->GetSuccessors().Contains(step)) {
            SetMessage(41116);
            return false;
        }
    }
    for (const CTaskStep* successor : step->GetSuccessors()) {
        if (!successor->GetPredecessors().Contains(step)) {
            SetMessage(41117);
            return false;
        }
    }
    return true;
}

bool CTaskKav::DeleteStep(CTaskStep* step) {
    if (!CanDeleteStep(step)) return false;
    CTaskStep::Neighbours& predecessors = step->GetPredecessors();
    CTaskStep::Neighbours& successors = step->GetSuccessors();
    for (CTaskStep* predecessor : predecessors) predecessor->GetSuccessors().Remove(step);
    // The flow is acyclic, so a connection around the step closes no cycle.
    for (CTaskStep* successor : successors) {
        successor->GetPredecessors().Remove(step);
        for (CTaskStep* predecessor : predecessors) ConnectStepsUnchecked(predecessor, successor);
    }
    predecessors.clear();
    successors.clear();
    steps_.Delete(step);
    return true;
}
