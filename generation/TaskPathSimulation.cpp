// Playing a path through a task graph on the simulated application: every node's texts get
// their current values, the building blocks it begins record their evaluated parameters, and
// a block with a loop count is repeated (or left out) along the path.
#include <algorithm>

#include "conditions/ConditionContext.h"
#include "conditions/ConditionEvaluator.h"
#include "conditions/DesignatorValues.h"
#include "conditions/EventParser.h"
#include "conditions/ValueTypes.h"
#include "generation/GuiSimulation.h"
#include "generation/NodePrefetch.h"
#include "generation/SimulationSupport.h"
#include "model/ApplicationKav.h"
#include "model/DataSet.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TransitionKav.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

const CEventParser& BaseEventParser() {
    static thread_local const CEventParser parser;
    return parser;
}

constexpr int kMaxLoopCount = 1000;

// "Error in task '%s'/step '%s':\n%s" under each code.
enum NodeErrorId : int {
    kNodeActionFailed = 45134,
    kBlockValueFailed = 45135,
    kBlockValueRefused = 45136,
    kEventFailed = 45137,
    kEventValueFailed = 45138,
    kCommandsFailed = 45139,
    kDescriptionFailed = 45140,
    kResultValueFailed = 45141,
    kExpectedResultFailed = 45142,
    kPreconditionFailed = 45143,
    kStepActionFailed = 45144,
};

int NodeError(int id, const CTaskNode& node) {
    const std::string cause = GetGlobalMessageBuffer();
    SetMessage(id, node.task->GetName(), node.step->GetName(), cause);
    return -1;
}

// The nesting level that decides how far a looping block reaches: that of the outermost block
// beginning at the node, else the node's own.
int BlockLevel(const CTaskNode& node) {
    return node.BlockCalls().empty() ? node.level : node.BlockCalls().front().record->GetDepth();
}

// Every other data set starts again at its first record.
void ResetOtherDataSets(const CDataSet* dataSetInUse) {
    if (!CurrentApplication) return;
    for (CDataSet* dataSet : CurrentApplication->GetDataSets()) {
        if (dataSet == dataSetInUse) continue;
        dataSet->SetCurrentRecord(nullptr);
        bool wrapped = false;
        dataSet->GetNextRecord(kRecordsAll, wrapped);
    }
}

class TaskPathWalk {
public:
    TaskPathWalk(TaskPath& path, CCombination& combination, CDataSet* dataSetInUse, bool verify,
                 const TaskPathOptions& options)
        : path_(path), combination_(combination), dataSetInUse_(dataSetInUse), verify_(verify),
          expandLoops_(options.expandBlockLoops), keepResults_(options.keepResults), afterNode_(options.afterNode) {}

    // The path becomes what the walk leaves: the nodes it walked, with the Verify steps' nodes
    // behind theirs, then those it did not reach.
    int Run(CTaskNode*& failingNode, bool& otherWayIn) {
        ahead_.assign(path_.rbegin(), path_.rend());
        path_.clear();
        const int result = Walk(failingNode, otherWayIn);
        path_.insert(path_.end(), ahead_.rbegin(), ahead_.rend());
        return result;
    }

    bool InsertedTemporaries() const { return insertedTemporaries_; }

private:
    // What to do after a node's blocks were handled.
    enum class BlockOutcome { kGoOn, kSkipNode, kBlockRemoved };

    int Walk(CTaskNode*& failingNode, bool& otherWayIn) {
        size_t given = 0;
        while (!ahead_.empty()) {
            PrefetchNodesAhead(Ahead{ahead_}, 0);
            CTaskNode* node = ahead_.back();
            if (!otherWayIn) otherWayIn = ::HasOtherWayIn(*node, path_.empty() ? nullptr : path_.back()->GraphNode());
            const bool temporary = node->IsTemporary();
            if (temporary && copiesAhead_ > 0) --copiesAhead_;
            const int result = SimulateNode();
            if (result == 0) failingNode = node->GraphNode();
            if (result != 1) return result;
            if (!temporary && afterNode_) afterNode_(given++, combination_, copiesAhead_ == 0, otherWayIn);
        }
        return 1;
    }

    // The nodes not walked yet, the next first.
    struct Ahead {
        const TaskPath& reversed;
        size_t size() const { return reversed.size(); }
        CTaskNode* operator[](size_t place) const { return reversed[reversed.size() - 1 - place]; }
    };

    // Simulates the next node, and moves it to the walked ones unless its block was removed.
    int SimulateNode() {
        CTaskNode& node = *ahead_.back();
        for (const CActionKav* action : node.Actions()) {
            ActionEffects effects;
            if (SimulateAction(*action, combination_, false, true, dataSetInUse_, effects) != 1)
                return NodeError(kNodeActionFailed, node);
        }

        node.ForgetStepBlockInfos();
        BlockOutcome outcome = BlockOutcome::kGoOn;
        // A removed block may have taken the node with it: the outcome is looked at first.
        for (size_t call = 0; outcome == BlockOutcome::kGoOn && call < node.BlockCalls().size(); ++call) {
            if (const int result = EnterBlock(call, outcome); result != 1) return result;
        }
        if (outcome == BlockOutcome::kBlockRemoved) return 1;  // the node that followed the block is next
        path_.push_back(ahead_.back());
        ahead_.pop_back();
        if (outcome == BlockOutcome::kSkipNode) return 1;

        CTaskStep& step = *node.step;
        CStepKav& source = step.GetTransition() ? static_cast<CStepKav&>(*step.GetTransition()) : step;
        if (const int result = FillTexts(node); result != 1) return result;
        const int holds = PreconditionsHold(source, combination_);
        if (holds < 0) return NodeError(kPreconditionFailed, node);
        if (holds == 0) return 0;
        for (const CActionKav* action : source.GetActions()) {
            ActionEffects effects;
            if (SimulateAction(*action, combination_, verify_, true, dataSetInUse_, effects) != 1)
                return NodeError(kStepActionFailed, node);
            if (!effects.verifyStep) continue;
            auto* verifyNode = new CTaskNode(
                node.task, std::unique_ptr<CTaskStep>(static_cast<CTaskStep*>(effects.verifyStep.release())),
                node.contextTask);
            verifyNode->level = node.level;
            path_.push_back(verifyNode);
            insertedTemporaries_ = true;
        }
        return 1;
    }

    // The building block call of the next node: its loop, then its evaluated record for the
    // test step.
    int EnterBlock(size_t callIndex, BlockOutcome& outcome) {
        CTaskNode& node = *ahead_.back();
        const BlockCall& call = node.BlockCalls()[callIndex];
        const bool looped = static_cast<int>(callIndex) < node.loopedCalls;
        if (expandLoops_ && !looped && !call.record->GetNote().empty()) {
            int count = 0;
            if (const int result = EvaluateLoopCount(node, call, count); result != 1) return result;
            const Ahead ahead{ahead_};
            size_t length = 1;
            while (length < ahead.size() && BlockLevel(*ahead[length]) > call.record->GetDepth()) ++length;
            if (count == 0) {
                if (!verify_) {
                    outcome = BlockOutcome::kSkipNode;
                    return 1;
                }
                RemoveNodes(length);
                outcome = BlockOutcome::kBlockRemoved;
                return 1;
            }
            RepeatBlock(length, callIndex, count);
        }
        CTestStepBBInfo* record =
            keepResults_ ? node.EditStepBlockInfos().Add(call.record->Clone(0)) : nullptr;
        if (record && looped) record->SetNote("");
        return EvaluateBlockParameters(node, *call.record, record);
    }

    // The loop count of a block: a number from 0 to 1000, else W0840 naming the calling task.
    int EvaluateLoopCount(const CTaskNode& node, const BlockCall& call, int& count) {
        std::string value;
        bool constant = false;
        int type = 0;
        if (EvaluateConditionText(InitConditionContext(), call.record->GetNote(), value, constant, type,
                                  combination_) != 1)
            return NodeError(kBlockValueFailed, node);
        count = ParseLeadingInt(value);
        if (value.empty() || !IsValueOfType(value, kTypeNum) || count < 0 || count > kMaxLoopCount) {
            SetMessage(44840, call.callingTask ? call.callingTask->GetName() : node.task->GetName());
            return -1;
        }
        return 1;
    }

    // count - 1 further passes through the block, the next length nodes, after it. The copies
    // of the node that begins the block do not loop again over this block nor over the blocks
    // around it, which were repeated already.
    void RepeatBlock(size_t length, size_t callIndex, int count) {
        const Ahead ahead{ahead_};
        TaskPath copies;
        for (int pass = 1; pass < count; ++pass)
            for (size_t place = 0; place < length; ++place) {
                CTaskNode* copy = ahead[place]->MakeBlockCopy();
                if (place == 0) copy->loopedCalls = std::max(copy->loopedCalls, static_cast<int>(callIndex) + 1);
                copies.push_back(copy);
            }
        // Put in near the back of the reversed nodes: only the block's own nodes move.
        ahead_.insert(ahead_.end() - static_cast<std::ptrdiff_t>(length), copies.rbegin(), copies.rend());
        copiesAhead_ += copies.size();
        insertedTemporaries_ = insertedTemporaries_ || !copies.empty();
    }

    // Takes the next length nodes out of the path.
    void RemoveNodes(size_t length) {
        for (size_t place = 0; place < length; ++place) {
            if (ahead_.back()->IsTemporary()) delete ahead_.back();
            ahead_.pop_back();
        }
    }

    // Each parameter value of the block becomes its current value under the parameter's
    // designator, so that the block's steps read it, and in the record, when there is one.
    int EvaluateBlockParameters(const CTaskNode& node, const CTestStepBBInfo& block,
                                CTestStepBBInfo* record) {
        for (size_t index = 0; index < block.GetAttributes().size(); ++index) {
            const CAttributeKav* parameter = block.GetAttributes()[index];
            std::string text = parameter->GetValue();
            if (parameter->GetType() == kTypeString && text.find('#') == std::string::npos &&
                (text.empty() || text.front() != '"'))
                text = "\"" + text + "\"";
            std::string value;
            bool constant = false;
            int type = 0;
            if (EvaluateConditionText(InitConditionContext(), text, value, constant, type, combination_) != 1)
                return NodeError(kBlockValueFailed, node);
            if (!AssignDesignator(parameter->GetName(), value, combination_)) return NodeError(kBlockValueRefused, node);
            if (record) record->GetAttributes()[index]->SetValue(value);
        }
        return 1;
    }

    // The node's event and texts with their designators replaced, and the value its event sets.
    int FillTexts(CTaskNode& node) {
        const CTaskStep& step = *node.step;
        if (const CWindowKav* window = step.GetStartWindow()) {
            bool constant = true;
            if (parser_.EvaluateArguments(step.GetEventRef(), window, combination_, node.event, constant) != 1)
                return NodeError(kEventFailed, node);
            const int set = AssignEventValue(parser_, node.event, *window, combination_);
            if (set < 0) return NodeError(kEventValueFailed, node);
            if (set == 0) return 0;
        }
        const auto expand = [&](const std::string& text, std::string& expanded) {
            return ExpandDesignators(InitConditionContext(), text, combination_, expanded) == 1;
        };
        // A sparse text is expanded aside, so that one that comes to nothing costs the node no string.
        const auto expandSparse = [&](const std::string& text, SparseText& expanded) {
            if (!expand(text, sparseScratch_)) return false;
            expanded = sparseScratch_;
            return true;
        };
        if (!expandSparse(step.GetCommandsRef(), node.commands)) return NodeError(kCommandsFailed, node);
        if (!expand(step.GetDescriptionRef(), node.description)) return NodeError(kDescriptionFailed, node);
        if (!expandSparse(step.GetInputRef(), node.input)) return NodeError(kDescriptionFailed, node);
        if (!expand(step.GetResultValueRef(), node.resultValue)) return NodeError(kResultValueFailed, node);
        if (!expandSparse(step.GetExpectedResultRef(), node.expectedResult))
            return NodeError(kExpectedResultFailed, node);
        return 1;
    }

    TaskPath& path_;
    CCombination& combination_;
    CDataSet* dataSetInUse_;
    bool verify_;
    bool expandLoops_;
    bool keepResults_;
    const std::function<void(size_t, const CCombination&, bool, bool)>& afterNode_;
    // Block copies not walked yet; a verify walk, which takes blocks out, does not keep count.
    size_t copiesAhead_ = 0;
    // Whether the path may hold temporary nodes: a walk that inserted none has none to take out.
    bool insertedTemporaries_ = false;
    // The nodes not walked yet, reversed: the walk takes the next from the back, and a block's
    // copies go in near it, so that neither moves the rest of a long path. The path itself
    // holds the nodes walked so far.
    TaskPath ahead_;
    std::string sparseScratch_;
    // Only the base key table, which never changes: built once per thread, not per walk,
    // since every path check walks.
    const CEventParser& parser_ = BaseEventParser();
};

}  // namespace

int SimulateTaskPath(TaskPath& path, CCombination& combination, CDataSet* dataSetInUse, bool verify,
                     CTaskNode*& failingNode, bool& otherWayIn, const TaskPathOptions& options) {
    failingNode = nullptr;
    otherWayIn = false;
    if (options.resetDataSets) ResetOtherDataSets(dataSetInUse);
    TaskPathWalk walk(path, combination, dataSetInUse, verify, options);
    const int result = walk.Run(failingNode, otherWayIn);
    if (result != 1) combination.RemoveAll();
    if ((result != 1 || !options.keepResults) && walk.InsertedTemporaries()) RemoveTemporaryNodes(path);
    return result;
}

bool HasOtherWayIn(const CTaskNode& node, const CTaskNode* before) {
    return std::any_of(node.predecessors.begin(), node.predecessors.end(),
                       [&](const CTaskNode* p) { return p != before && !p->blocked; });
}

void RemoveTemporaryNodes(TaskPath& path) {
    size_t kept = 0;
    for (size_t index = 0; index < path.size(); ++index) {
        PrefetchNodesAhead<NodeReads::kHead>(path, index);
        CTaskNode* node = path[index];
        if (node->IsTemporary()) delete node;
        else path[kept++] = node;
    }
    path.resize(kept);
}
