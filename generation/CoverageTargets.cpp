/*
 * Provides the targets that test-case generation works through. Each target lists, with First and
 * Next, one or more node pairs to connect from and to. Node targets give the start node once, or
 * each uncovered step in turn. Connection targets give each uncovered connection. Record targets
 * give the start node once per data record of a kind, with that record set as current.
 * MakeCoverageTarget maps a method code to one of these and returns null for any other code.
 */
#include "generation/CoverageTargets.h"

#include "generation/MethodCodes.h"
#include "generation/TCGTask.h"
#include "model/DataSet.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"

namespace {

// A node as target: the start (one test case) or each uncovered step of the instance.
class NodeTarget : public CoverageTarget {
public:
    NodeTarget(CTCGTask& graph, int contextNumber, bool everyStep, Progress& progress)
        : graph_(graph), contextNumber_(contextNumber), everyStep_(everyStep), progress_(progress) {}

    bool First() override {
        // When everyStep_ is false there is a single target, the start node; Next then returns
        // null, which ends the run.
        node_ = everyStep_ ? graph_.FindUncoveredNode(contextNumber_, searchFrom_) : graph_.GetStartNode();
        // Logs only in step mode, when no uncovered node exists at the start.
        if (!node_ && everyStep_) progress_.AddLogText("All steps are already covered by other test cases");
        return node_;
    }
    bool Next() override {
        node_ = everyStep_ ? graph_.FindUncoveredNode(contextNumber_, searchFrom_) : nullptr;
        return node_;
    }
    CTaskNode* From() const override { return node_; }
    CTaskNode* To() const override { return node_; }
    void MarkUnreachable() override {
        // Marking the node covered as well as blocked takes it out of the uncovered search, so
        // Next can move past it.
        node_->covered = true;
        node_->blocked = true;
    }
    std::string UnreachableMessage() const override {
        return FormatMessageId(44028, node_->task->GetName(), node_->step->GetName());
    }

private:
    CTCGTask& graph_;
    int contextNumber_;
    bool everyStep_;
    Progress& progress_;
    CTaskNode* node_ = nullptr;
    // Nodes only turn covered or blocked while this target runs.
    size_t searchFrom_ = 0;
};

class ConnectionTarget : public CoverageTarget {
public:
    ConnectionTarget(CTCGTask& graph, int contextNumber, Progress& progress)
        : graph_(graph), contextNumber_(contextNumber), progress_(progress) {}

    bool First() override {
        // First is just Next plus the log line when nothing is left at the start.
        if (!Next()) progress_.AddLogText("All connections are already covered by other test cases");
        return edge_;
    }
    bool Next() override {
        edge_ = graph_.FindUncoveredConnection(contextNumber_, searchFrom_);
        return edge_;
    }
    // From and To read edge_, so they may be called only after First or Next returned true.
    CTaskNode* From() const override { return edge_->from; }
    CTaskNode* To() const override { return edge_->to; }
    void MarkUnreachable() override {
        edge_->covered = true;
        edge_->blocked = true;
    }
    std::string UnreachableMessage() const override {
        return FormatMessageId(44034, edge_->from->task->GetName(), edge_->from->step->GetName(),
                               edge_->to->task->GetName(), edge_->to->step->GetName());
    }

private:
    CTCGTask& graph_;
    int contextNumber_;
    Progress& progress_;
    CTaskNodeConnect* edge_ = nullptr;
    // Connections only turn covered or blocked while this target runs.
    size_t searchFrom_ = 0;
};

// Each record of the task's data set of the kind, from its first, once round: a path from the
// start, simulated with that record as the data set's current one.
class RecordTarget : public CoverageTarget {
public:
    RecordTarget(CTCGTask& graph, CTaskKav& task, int kind, Progress& progress)
        : graph_(graph), task_(task), kind_(kind), progress_(progress) {}

    bool First() override {
        dataSet_ = task_.GetDataSet();
        if (!dataSet_) {
            progress_.AddLogText(FormatMessageId(44512, task_.GetName()));
            return false;
        }
        // Clearing the current record makes GetNextRecord begin at the data set's first record of
        // the kind.
        dataSet_->SetCurrentRecord(nullptr);
        bool wrapped = false;
        if (!dataSet_->GetNextRecord(kind_, wrapped)) {
            // Each word carries its own trailing space, so the message still reads right for all
            // records, where the word is empty.
            const char* which = kind_ == kRecordsValid ? "valid " : kind_ == kRecordsInvalid ? "invalid " : "";
            progress_.AddLogText(FormatMessageId(44513, dataSet_->GetName(), which));
            return false;
        }
        return true;
    }
    bool Next() override {
        bool wrapped = false;
        // The walk stops once GetNextRecord has gone round to the start again, so each record is
        // given at most once.
        if (!dataSet_->GetNextRecord(kind_, wrapped) || wrapped) return false;
        // Called before each record after the first, so that blocks set while simulating one
        // record do not carry into the next.
        graph_.ResetBlocked();
        return true;
    }
    void Announce() override {
        progress_.AddLogText(Fmt("Generating test cases for data record '%s'", Record().GetName()));
    }
    // Every record target is a path starting from the start node, simulated with the current
    // record.
    CTaskNode* From() const override { return graph_.GetStartNode(); }
    CTaskNode* To() const override { return graph_.GetStartNode(); }
    // Nothing is marked, because the record cannot be reached as a graph element; Next simply
    // moves to the next record.
    void MarkUnreachable() override {}
    std::string UnreachableMessage() const override { return FormatMessageId(44572, Record().GetName()); }

    int TestCaseKind() const override { return kTestCaseDataCoverage; }
    // An invalid record gives error case 1, and a valid record gives 0.
    int ErrorCase() const override { return Record().IsValid() ? 0 : 1; }
    CDataSet* DataSetInUse() const override { return dataSet_; }

private:
    // Needs a current record, so it is used only after First succeeded.
    const CDataRecord& Record() const { return *dataSet_->GetCurrentRecord(); }

    CTCGTask& graph_;
    CTaskKav& task_;
    int kind_;
    Progress& progress_;
    CDataSet* dataSet_ = nullptr;
};

}  // namespace

// Node and connection targets keep this kind; RecordTarget overrides it with the data-coverage
// kind.
int CoverageTarget::TestCaseKind() const { return kTestCaseGraphCoverage; }

std::unique_ptr<CoverageTarget> MakeCoverageTarget(int method, CTCGTask& graph, CTaskKav& task, CTaskNode& entry,
                                                   Progress& progress) {
    switch (method) {
        case kMethodSingleTestCase: return std::make_unique<NodeTarget>(graph, entry.contextNumber, false, progress);
        case kMethodStepCoverage: return std::make_unique<NodeTarget>(graph, entry.contextNumber, true, progress);
        case kMethodConnectionCoverage: return std::make_unique<ConnectionTarget>(graph, entry.contextNumber, progress);
        case kMethodValidRecords: return std::make_unique<RecordTarget>(graph, task, kRecordsValid, progress);
        case kMethodInvalidRecords: return std::make_unique<RecordTarget>(graph, task, kRecordsInvalid, progress);
        // Combining both record method flags selects all records of the data set.
        case kMethodValidRecords | kMethodInvalidRecords:
            return std::make_unique<RecordTarget>(graph, task, kRecordsAll, progress);
        // Any other method code gives no target.
        default: return nullptr;
    }
}
