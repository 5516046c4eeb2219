#include "generation/TCGTask.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_set>

#include "generation/NodePrefetch.h"
#include "model/ActionCatalogue.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/TaskKav.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kMaxLoopCount = 1000;

constexpr int kActionNextDataRecord = 14;
constexpr int kActionResetDataRecord = 15;

bool LoopsOverRecords(const CTaskStep& step) {
    return (step.GetLoopMode() & (kLoopValidRecords | kLoopInvalidRecords)) && step.GetLoopDataSet();
}

// How many nodes the step gets; -1 with W0840 for a loop count outside 0..1000.
int CopyCount(const CTaskStep& step, const CTaskKav& task) {
    int count = 1;
    if (step.GetLoopMode() == kLoopByCount) {
        count = ParseLeadingInt(step.GetLoopCount());
        if (count < 0 || count > kMaxLoopCount) {
            SetMessage(44840, task.GetName());
            return -1;
        }
    } else if (LoopsOverRecords(step)) {
        const CDataSet& dataSet = *step.GetLoopDataSet();
        count = 0;
        if (step.GetLoopMode() & kLoopValidRecords) count += dataSet.CountRecords(kRecordsValid);
        if (step.GetLoopMode() & kLoopInvalidRecords) count += dataSet.CountRecords(kRecordsInvalid);
    }
    return count == 0 ? 1 : count;
}

// Whether the task's sub-task calls come back to a task on the chain of calls; W0579 then. The
// expansion of such a call would never end. The chain is kept on a stack of its own, as calls
// may nest deeper than the thread's stack.
bool CallsItself(const CTaskKav* task) {
    struct OnChain {
        const CTaskKav* task;
        size_t nextStep;
    };
    std::vector<OnChain> chain{{task, 0}};
    std::unordered_set<const CTaskKav*> onChain{task}, cleared;
    while (!chain.empty()) {
        OnChain& current = chain.back();
        const OwningList<CTaskStep>& steps = current.task->GetSteps();
        if (current.nextStep == steps.size()) {
            onChain.erase(current.task);
            cleared.insert(current.task);
            chain.pop_back();
            continue;
        }
        const CTaskKav* called = steps[current.nextStep++]->GetSubTask();
        if (!called || cleared.contains(called)) continue;
        if (onChain.contains(called)) {
            SetMessage(44579, called->GetName(), current.task->GetName());
            return true;
        }
        onChain.insert(called);
        chain.push_back({called, 0});
    }
    return false;
}

// The record of a building block for the test steps made inside it.
BlockCall MakeBlockCall(const CApplicationKav& project, const CTaskNode& call, const CTaskKav& subTask) {
    auto record = std::make_unique<CTestStepBBInfo>("", subTask.GetID(), subTask.GetTestGoal(),
                                                    subTask.GetConfiguration(), subTask.GetPrecondition(),
                                                    subTask.GetDescription(), subTask.GetPostcondition(), call.level,
                                                    project.GetObjectPathText(&subTask));
    if (call.step->GetLoopMode() == kLoopBlockByCount) record->SetNote(call.step->GetLoopCount());
    const std::string prefix = project.GetObjectPathText(&subTask) + ":";
    for (const CAttributeKav* parameter : call.step->GetAttributes())
        record->GetAttributes().Add(
            new CAttributeKav(prefix + parameter->GetName(), parameter->GetType(), parameter->GetValue()));
    return {std::move(record), call.task};
}

// The record action that starts (first copy) or advances a loop over data records.
CActionKav* MakeRecordAction(const CApplicationKav& project, const CTaskNode& call) {
    const CTaskStep& step = *call.step;
    const CActionKav* entry =
        FindPredefinedAction(GetActionCatalogue(), call.firstCopy ? kActionResetDataRecord : kActionNextDataRecord);
    CActionKav* action = entry->Clone(0);
    const int mode = step.GetLoopMode() & (kLoopValidRecords | kLoopInvalidRecords);
    action->GetArguments()[0]->SetValue("#" + project.GetObjectPathText(step.GetLoopDataSet()) + "#");
    action->GetArguments()[1]->SetValue(mode == kLoopValidRecords ? "v" : mode == kLoopInvalidRecords ? "i" : "a");
    return action;
}

// The first copy of each step of a task, found by the step: hashed, as a sort would grow faster
// than the task, in one array, as a map of nodes would cost an allocation per step.
class FirstCopies {
public:
    // At most half full, so that a probe ends soon.
    explicit FirstCopies(size_t steps)
        : slots_(std::bit_ceil(2 * steps + 2)), shift_(64 - std::countr_zero(slots_.size())) {}

    // A step is added once.
    void Add(const CTaskStep* step, CTaskNode* node) { slots_[SlotOf(step)] = {step, node}; }
    // Null for a step of another task.
    CTaskNode* Find(const CTaskStep* step) const { return slots_[SlotOf(step)].node; }

private:
    struct Slot {
        const CTaskStep* step = nullptr;
        CTaskNode* node = nullptr;
    };

    // The step's slot, or the free one where it belongs.
    size_t SlotOf(const CTaskStep* step) const {
        // The high bits of a Fibonacci hash: steps lie at even distances apart.
        size_t slot = static_cast<size_t>((reinterpret_cast<std::uintptr_t>(step) * 0x9E3779B97F4A7C15ULL) >> shift_);
        while (slots_[slot].step && slots_[slot].step != step) slot = (slot + 1) & (slots_.size() - 1);
        return slot;
    }

    std::vector<Slot> slots_;
    int shift_;
};

}  // namespace

CTCGTask::CTCGTask(CApplicationKav& project, bool ownTaskOnly) : project_(project) {
    if (ownTaskOnly || !project_.GetOldTaskMode()) return;
    if (ConvertTask(project_.GetRootTask()) != 1) {
        GetInteraction().ShowMessage(
            {GetGlobalMessageBuffer(), "", MessageButtons::Ok, MessageIcon::Error, MessageAnswer::Ok});
        Clear();
    }
    BuildConnections();
}

CTCGTask::~CTCGTask() { Clear(); }

void CTCGTask::Clear() {
    incoming_.clear();
    connections_.clear();
    nodes_.DeleteAll();
    startNode_ = nullptr;
}

void CTCGTask::BuildConnections() {
    incoming_.clear();
    connections_.clear();
    size_t edges = 0;
    for (size_t place = 0; place < nodes_.size(); ++place) {
        PrefetchNodesAhead<NodeReads::kHead>(nodes_, place);
        edges += nodes_[place]->successors.size();
    }
    connections_.reserve(edges);
    incoming_.reserve(edges);
    for (size_t place = 0; place < nodes_.size(); ++place) {
        PrefetchNodesAhead<NodeReads::kHead>(nodes_, place);
        CTaskNode* node = nodes_[place];
        node->firstOutgoing = connections_.size();
        // The node's place in the graph, until its ways in are found.
        node->firstIncoming = place;
        for (CTaskNode* successor : node->successors) connections_.push_back({node, successor});
    }
    // A node outside the graph gets the place after the last.
    const auto placeOf = [this](const CTaskNode* node) {
        const size_t place = node->firstIncoming;
        return place < nodes_.size() && nodes_[place] == node ? place : nodes_.size();
    };
    // Each node's ways in, in the order of its predecessors: the edges put in turn into one
    // bucket per target, as a sort of them all would grow faster than the graph; each way is
    // found in its bucket, sorted by source.
    std::vector<size_t> bucketStart(nodes_.size() + 2, 0);
    for (const CTaskNodeConnect& edge : connections_) ++bucketStart[placeOf(edge.to) + 2];
    for (size_t place = 2; place < bucketStart.size(); ++place) bucketStart[place] += bucketStart[place - 1];
    std::vector<CTaskNodeConnect*> byTarget(edges);
    for (CTaskNodeConnect& edge : connections_) byTarget[bucketStart[placeOf(edge.to) + 1]++] = &edge;
    const auto bySource = [](const CTaskNodeConnect* a, const CTaskNodeConnect* b) {
        return std::less<>()(a->from, b->from);
    };
    for (size_t place = 0; place < nodes_.size(); ++place) {
        PrefetchNodesAhead<NodeReads::kHead>(nodes_, place);
        CTaskNode* node = nodes_[place];
        const auto ways = byTarget.begin() + static_cast<std::ptrdiff_t>(bucketStart[place]);
        const auto waysEnd = byTarget.begin() + static_cast<std::ptrdiff_t>(bucketStart[place + 1]);
        std::sort(ways, waysEnd, bySource);
        node->firstIncoming = incoming_.size();
        for (const CTaskNode* predecessor : node->predecessors) {
            const auto way = std::lower_bound(ways, waysEnd, predecessor, [](const CTaskNodeConnect* edge, const CTaskNode* from) {
                return std::less<>()(edge->from, from);
            });
            incoming_.push_back(way != waysEnd && (*way)->from == predecessor ? *way : nullptr);
        }
    }
}

int CTCGTask::BuildTaskNodes(CTaskKav* task, CTaskNode*& start, std::vector<CTaskNode*>& nodes,
                             Conversion& conversion) {
    start = nullptr;
    nodes.clear();
    if (!task->GetStartStep()) return 1;

    FirstCopies firstCopies(task->GetSteps().size());
    std::vector<CTaskNode*> lastCopies;
    lastCopies.reserve(task->GetSteps().size());
    const OwningList<CTaskStep>& steps = task->GetSteps();
    for (size_t index = 0; index < steps.size(); ++index) {
        constexpr size_t kStepsAhead = 8;
        if (index + kStepsAhead < steps.size()) PrefetchLines(steps[index + kStepsAhead], sizeof(CTaskStep));
        CTaskStep* step = steps[index];
        const int count = CopyCount(*step, *task);
        if (count < 0) {
            for (CTaskNode* node : nodes) delete node;
            nodes.clear();
            return -1;
        }
        const bool calls = step->GetSubTask() != nullptr;
        const bool blank = !calls && !step->IsDefined();
        CTaskNode* previous = nullptr;
        for (int i = 0; i < count; ++i) {
            auto* node = new CTaskNode(task, step, task, 0);
            nodes.push_back(node);
            if (calls) conversion.calls.push_back(node);
            if (blank) conversion.blanks.push_back(node);
            node->firstCopy = i == 0;
            node->lastCopy = i == count - 1;
            // Room for the ways in and out at once: a copy has one of each but towards the steps.
            node->predecessors.reserve(node->firstCopy ? step->GetPredecessors().size() : 1);
            node->successors.reserve(node->lastCopy ? step->GetSuccessors().size() : 1);
            if (previous) LinkNodes(*previous, *node);
            if (node->firstCopy) firstCopies.Add(step, node);
            if (node->lastCopy) lastCopies.push_back(node);
            if (step == task->GetStartStep()) start = node;
            previous = node;
        }
    }
    for (size_t index = 0; index < lastCopies.size(); ++index) {
        PrefetchNodesAhead(lastCopies, index);
        CTaskNode* last = lastCopies[index];
        for (const CTaskStep* successor : last->step->GetSuccessors())
            if (CTaskNode* first = firstCopies.Find(successor)) LinkNodes(*last, *first);
    }
    return 1;
}

int CTCGTask::ConvertTask(CTaskKav* task) {
    Clear();
    rootTask_ = task;
    if (!task) return 1;
    if (CallsItself(task)) return -1;

    Conversion conversion;
    conversion.contextTask = task;
    std::vector<CTaskNode*> built;
    if (BuildTaskNodes(task, startNode_, built, conversion) != 1) return -1;
    for (CTaskNode* node : built) {
        node->level = 1;
        nodes_.Add(node);
    }
    const int result = ExpandAndBridge(conversion);
    DropNodes(conversion.dropped);
    return result;
}

int CTCGTask::ExpandAndBridge(Conversion& conversion) {
    // The calls inside a sub-task join the list as it expands, so they expand as well.
    for (size_t i = 0; i < conversion.calls.size(); ++i)
        if (ExpandSubTaskCall(conversion.calls[i], conversion) != 1) return -1;
    return RemoveBlankNodes(conversion);
}

void CTCGTask::DropNodes(std::vector<CTaskNode*>& dropped) {
    if (dropped.empty()) return;
    std::sort(dropped.begin(), dropped.end(), std::less<>());
    std::erase_if(nodes_.Pointers(), [&dropped](const CTaskNode* node) {
        return std::binary_search(dropped.begin(), dropped.end(), node, std::less<>());
    });
    for (CTaskNode* node : dropped) delete node;
}

int CTCGTask::ExpandSubTaskCall(CTaskNode* call, Conversion& conversion) {
    CTaskKav* subTask = call->step->GetSubTask();
    switch (subTask->GetType()) {
        case kTaskPlain:
            conversion.contextTask = subTask;
            conversion.contextNumber = ++conversion.instances;
            break;
        case kTaskBuildingBlock:
            conversion.contextTask = call->contextTask;
            conversion.contextNumber = call->contextNumber;
            break;
        case kTaskFolder: SetMessage(44936, subTask->GetName(), call->task->GetName()); return -1;
        default: break;
    }

    CTaskNode* subStart = nullptr;
    std::vector<CTaskNode*> subNodes;
    if (BuildTaskNodes(subTask, subStart, subNodes, conversion) != 1) return -1;
    for (CTaskNode* node : subNodes) {
        node->contextTask = conversion.contextTask;
        node->contextNumber = conversion.contextNumber;
        node->level = call->level + 1;
        nodes_.Add(node);
    }

    for (CTaskNode* predecessor : call->predecessors) {
        if (!predecessor->successors.Remove(call)) {
            SetMessage(41032);
            return -1;
        }
        // A sub-task without steps leaves the call bridged.
        if (subStart) LinkNodes(*predecessor, *subStart);
        else for (CTaskNode* successor : call->successors) LinkNodes(*predecessor, *successor);
    }
    std::vector<CTaskNode*> subEnds;
    for (CTaskNode* node : subNodes)
        if (node->successors.empty()) subEnds.push_back(node);
    for (CTaskNode* successor : call->successors) {
        successor->predecessors.Remove(call);
        for (CTaskNode* end : subEnds) LinkNodes(*end, *successor);
    }

    if (subStart) {
        // Blocks and record actions that began at the call begin at the sub-task's start now,
        // outside the ones of the sub-task itself.
        std::vector<BlockCall> calls = std::move(call->EditBlockCalls());
        calls.push_back(MakeBlockCall(project_, *call, *subTask));
        subStart->EditBlockCalls() = std::move(calls);
        while (!call->Actions().empty()) subStart->EditActions().Add(call->EditActions().ReleaseAt(0));
        if (LoopsOverRecords(*call->step)) subStart->EditActions().Add(MakeRecordAction(project_, *call));
    }
    if (call == startNode_) startNode_ = subStart;
    conversion.dropped.push_back(call);
    return 1;
}

int CTCGTask::RemoveBlankNodes(Conversion& conversion) {
    for (CTaskNode* node : conversion.blanks) {
        if (node == startNode_) continue;
        // A node that goes hands its blocks to the last successor that takes them, and copies of
        // them to the others: along a chain of blank steps the blocks move on, not grow copied.
        const bool goes = node->Actions().empty();
        const auto takes = [node](const CTaskNode* successor) { return successor->level >= node->level; };
        const CTaskNode* lastTaker = nullptr;
        for (const CTaskNode* successor : node->successors)
            if (takes(successor)) lastTaker = successor;
        for (CTaskNode* successor : node->successors) {
            // Without blocks of its own to hand on, the node leaves the successor's as they are.
            if (!takes(successor) || node->BlockCalls().empty()) continue;
            std::vector<BlockCall> calls;
            if (goes && successor == lastTaker) calls = std::move(node->EditBlockCalls());
            else for (const BlockCall& call : node->BlockCalls()) calls.push_back(call.Clone());
            for (BlockCall& call : successor->EditBlockCalls()) calls.push_back(std::move(call));
            successor->EditBlockCalls() = std::move(calls);
        }
        if (!goes) continue;

        for (CTaskNode* predecessor : node->predecessors)
            if (!predecessor->successors.Remove(node)) {
                SetMessage(41040);
                return -1;
            }
        for (CTaskNode* successor : node->successors) {
            if (!successor->predecessors.Remove(node)) {
                SetMessage(41061);
                return -1;
            }
            for (CTaskNode* predecessor : node->predecessors) LinkNodes(*predecessor, *successor);
        }
        conversion.dropped.push_back(node);
    }
    return 1;
}
