/*
 * Turns the identifiers that loaded objects carry into pointers to the project's files, windows,
 * transitions, tasks, data sets, requirements and task steps. Run builds hashed indexes first and
 * then links, in a fixed order, the project's own references, the owning files and each kind of
 * object, and qualifies designators last. Every failure logs the global message buffer and goes
 * through Lower, which keeps the minimum, so Run returns the lowest level reported. BuildRelations
 * returns kUnresolved for a null project without logging anything.
 */
#include "persistence/RelationBuilder.h"

#include <algorithm>

#include "conditions/LibraryQualification.h"
#include "model/ApplicationKav.h"
#include "model/GUIBuilderList.h"
#include "model/WindowKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"

namespace {

constexpr std::string_view kProgressLine = "Building object relations";

constexpr int kMasterFileMissing = 44007;           // [W0007]
constexpr int kStartWindowMissing = 44804;          // [W0804]
constexpr int kFileOfWindowMissing = 44042;         // [W0042]
constexpr int kFileOfTaskMissing = 44139;           // [W0139]
constexpr int kFileOfRequirementMissing = 44727;    // [W0727]
constexpr int kFileOfDataSetMissing = 44641;        // [W0641]
constexpr int kFileOfConditionMissing = 44400;      // [W0400]
constexpr int kFileOfAttributeMissing = 44563;      // [W0563]
constexpr int kFileOfGuiBuilderMissing = 44728;     // [W0728]
constexpr int kParentRequirementMissing = 44999;    // [W0999]
constexpr int kTestCaseWindowMissing = 44819;       // [W0819]
constexpr int kTestCaseTaskMissing = 44820;         // [W0820]
constexpr int kTestCaseTransitionMissing = 44821;   // [W0821]
constexpr int kTestStepStartWindowMissing = 44822;  // [W0822]
constexpr int kTestStepDestWindowMissing = 44823;   // [W0823]
constexpr int kTestStepTaskMissing = 44824;         // [W0824]
constexpr int kTestStepBaseStepMissing = 44825;     // [W0825]
constexpr int kTestScriptWindowMissing = 44826;     // [W0826]
constexpr int kTestScriptTaskMissing = 44827;       // [W0827]

}  // namespace

int CXMLDataManager::BuildRelations(CApplicationKav* project, bool log) {
    if (!project) return RelationBuilder::kUnresolved;
    return RelationBuilder(*project, *this, log).Run();
}

RelationBuilder::RelationBuilder(CApplicationKav& project, const CXMLDataManager& reader, bool log)
    : project_(project), reader_(reader), log_(log) {}

int RelationBuilder::Run() {
    reader_.LogMessage(kProgressLine, log_);
    // The indexes must come first, because every later step finds its targets by identifier in
    // them.
    BuildIndexes();
    LinkProject();
    LinkOwningFiles();
    LinkWindows();
    LinkTasks();
    LinkRequirements();
    LinkTestCases();
    LinkTestScripts();
    // Windows, tasks and test cases took the step fields as each was linked, while at hand.
    project_.UpdateClipboardStepAttributes();
    // This comes after LinkOwningFiles, which decides stepsInMainFile_.
    QualifyDesignators();
    return result_;
}

void RelationBuilder::BuildIndexes() {
    files_.Reset(project_.GetFiles().size());
    for (CFileKav* file : project_.GetFiles()) files_.AddFirst(file);
    // The snapshot is kept in tableWindows_, so the index and the later loops over windows walk
    // the same set.
    tableWindows_ = project_.GetWindowList().Snapshot();
    // Sized once: growing an index would hash its keys again.
    std::size_t transitionCount = 0;
    // The transition count is summed over all windows so that its index is sized once; for
    // example, windows with 2, 0 and 5 transitions give 7.
    for (const CWindowKav* window : tableWindows_) transitionCount += window->GetTransitions().size();
    windows_.Reset(tableWindows_.size());
    transitions_.Reset(transitionCount);
    tasks_.Reset(project_.GetTasks().size());
    dataSets_.Reset(project_.GetDataSets().size());
    requirements_.Reset(project_.GetRequirements().size());
    for (CWindowKav* window : tableWindows_) {
        windows_.AddFirst(window);
        for (CTransitionKav* transition : window->GetTransitions()) transitions_.AddFirst(transition);
    }
    for (CTaskKav* task : project_.GetTasks()) {
        tasks_.AddFirst(task);
        // One task or requirement that already has a parent before linking clears startedUnlinked_
        // for the whole run.
        if (task->GetParent()) startedUnlinked_ = false;
    }
    for (CDataSet* dataSet : project_.GetDataSets()) dataSets_.AddFirst(dataSet);
    for (CRequirement* requirement : project_.GetRequirements()) {
        requirements_.AddFirst(requirement);
        if (requirement->GetParent()) startedUnlinked_ = false;
    }
}

void RelationBuilder::Report(int level, int message) {
    // The message is set in the global buffer first, because the log line is taken from that
    // buffer.
    SetMessage(message);
    reader_.LogMessage(GetGlobalMessageBuffer(), log_);
    Lower(level);
}

void RelationBuilder::Report(int level, int message, const std::string& argument) {
    SetMessage(message, argument);
    reader_.LogMessage(GetGlobalMessageBuffer(), log_);
    Lower(level);
}

// The refusing call left its own message in the global buffer, so nothing is set here, and any
// refusal counts as unresolved.
void RelationBuilder::ReportRefusal() {
    reader_.LogMessage(GetGlobalMessageBuffer(), log_);
    Lower(kUnresolved);
}

// Taking the minimum means a later, milder report never raises a result already lowered.
void RelationBuilder::Lower(int level) { result_ = std::min(result_, level); }

void RelationBuilder::LinkProject() {
    if (const std::string& id = project_.GetMasterProjectId(); !id.empty()) {
        // Find yields null for an unknown identifier, so the master file is cleared and the check
        // below reports it.
        project_.SetMasterFile(files_.Find(id));
        if (!project_.GetMasterFile()) Report(kUnresolved, kMasterFileMissing, id);
    }
    if (const std::string& id = project_.GetMainWndId(); !id.empty()) {
        // The start window follows the same pattern as the master file: an unknown identifier
        // leaves it null and is reported.
        project_.SetStartWindow(windows_.Find(id));
        if (!project_.GetStartWindow()) Report(kUnresolved, kStartWindowMissing, id);
    }
}

// Each object names its file by identifier; a data set's fields belong to the set's file.
void RelationBuilder::LinkOwningFiles() {
    const CFileKav* main = project_.GetMainFile();
    for (CWindowKav* window : tableWindows_) {
        LinkOwningFile(*window, kFileOfWindowMissing);
        // This stays true only while every window and task seen so far belongs to the main file;
        // one object elsewhere turns it false for the rest of the run.
        stepsInMainFile_ = stepsInMainFile_ && window->GetFile() == main;
    }
    for (CTaskKav* task : project_.GetTasks()) {
        LinkOwningFile(*task, kFileOfTaskMissing);
        stepsInMainFile_ = stepsInMainFile_ && task->GetFile() == main;
    }
    for (CRequirement* requirement : project_.GetRequirements())
        LinkOwningFile(*requirement, kFileOfRequirementMissing);
    for (CDataSet* dataSet : project_.GetDataSets()) {
        LinkOwningFile(*dataSet, kFileOfDataSetMissing);
        // The fields take the set's file only after the set has been linked, so they get null when
        // the set's file is missing.
        for (CDataField* field : dataSet->GetFields()) field->SetFile(dataSet->GetFile());
    }
    for (CConditionKav* condition : project_.GetMetaConditions()) LinkOwningFile(*condition, kFileOfConditionMissing);
    for (CAttributeKav* attribute : project_.GetAttributes()) LinkOwningFile(*attribute, kFileOfAttributeMissing);
    for (CAttributeKav* field : project_.GetStepFields()) LinkOwningFile(*field, kFileOfAttributeMissing);
    // Test cases and test scripts report a missing file with the window's message.
    for (CTestCase* testCase : project_.GetTestCases()) LinkOwningFile(*testCase, kFileOfWindowMissing);
    for (CTestScript* script : project_.GetTestScripts()) LinkOwningFile(*script, kFileOfWindowMissing);
    for (CGUIBuilder* builder : GetGuiBuilderDatabase())
        if (!builder->IsPreDef()) LinkOwningFile(*builder, kFileOfGuiBuilderMissing);
}

void RelationBuilder::LinkOwningFile(CKavroObj& object, int missingMessage) {
    const std::string& id = object.GetFileId();
    // An empty identifier leaves the object's file as it is and reports nothing.
    if (id.empty()) return;
    object.SetFile(files_.Find(id));
    if (!object.GetFile()) Report(kUnresolved, missingMessage, id);
}

void RelationBuilder::LinkRequirements() {
    for (CRequirement* requirement : project_.GetRequirements()) {
        const std::string& parentId = requirement->GetParentId();
        if (parentId.empty()) continue;
        if (CRequirement* parent = requirements_.Find(parentId)) {
            // LinkChild records top-level requirements in requirementTops_; when it refuses, its
            // own message is logged.
            if (!LinkChild(*parent, *requirement, requirementTops_)) ReportRefusal();
        } else {
            Report(kUnresolved, kParentRequirementMissing, parentId);
        }
    }
}

// Generated objects lose a reference that names nothing; generation makes them again.
void RelationBuilder::LinkTestCases() {
    for (CTestCase* testCase : project_.GetTestCases()) {
        ResolveOrClear(*testCase, &CTestCase::GetWindowId, &CTestCase::SetWindowId, &CTestCase::SetWindow, windows_,
                       kTestCaseWindowMissing);
        ResolveOrClear(*testCase, &CTestCase::GetTaskId, &CTestCase::SetTaskId, &CTestCase::SetTask, tasks_,
                       kTestCaseTaskMissing);
        ResolveOrClear(*testCase, &CTestCase::GetStepId, &CTestCase::SetStepId, &CTestCase::SetTransitionStep,
                       transitions_, kTestCaseTransitionMissing);
        for (CTestStep* step : testCase->GetSteps()) LinkTestStep(*step);
        // Step attributes are updated per test case only after all of its steps have been linked.
        project_.UpdateStepAttributesOf(*testCase);
    }
}

CTaskStep* RelationBuilder::FindTaskStep(std::string_view id) {
    // The task step index is built on the first base-step lookup only, sized from the total step
    // count, so a run whose test steps name no base step never builds it.
    if (!taskStepsIndexed_) {
        taskStepsIndexed_ = true;
        std::size_t stepCount = 0;
        for (const CTaskKav* task : project_.GetTasks()) stepCount += task->GetSteps().size();
        taskSteps_.Reset(stepCount);
        for (const CTaskKav* task : project_.GetTasks())
            for (CTaskStep* step : task->GetSteps()) taskSteps_.AddFirst(step);
    }
    return taskSteps_.Find(id);
}

// The base step is a task step when one has the identifier, else a transition.
void RelationBuilder::LinkTestStep(CTestStep& step) {
    ResolveOrClear(step, &CTestStep::GetStartWndId, &CTestStep::SetStartWndId, &CTestStep::SetStartWindow, windows_,
                   kTestStepStartWindowMissing);
    ResolveOrClear(step, &CTestStep::GetDestWndId, &CTestStep::SetDestWndId, &CTestStep::SetDestWindow, windows_,
                   kTestStepDestWindowMissing);
    ResolveOrClear(step, &CTestStep::GetTaskId, &CTestStep::SetTaskId, &CTestStep::SetTask, tasks_,
                   kTestStepTaskMissing);
    const std::string& id = step.GetBaseStepId();
    if (id.empty()) return;
    CTaskStep* baseStep = FindTaskStep(id);
    step.SetBaseStep(baseStep);
    // A transition is looked up only when no task step matches, so a task step wins when both
    // share an identifier; otherwise the transition is set to null.
    step.SetTransition(baseStep ? nullptr : transitions_.Find(id));
    if (baseStep || step.GetTransition()) return;
    // A base step that names nothing is reported at kRepaired, and its identifier is cleared so
    // that the step no longer refers to it.
    Report(kRepaired, kTestStepBaseStepMissing, id);
    step.SetBaseStepId({});
}

void RelationBuilder::LinkTestScripts() {
    for (CTestScript* script : project_.GetTestScripts()) {
        ResolveOrClear(*script, &CTestScript::GetWindowId, &CTestScript::SetWindowId, &CTestScript::SetWindow,
                       windows_, kTestScriptWindowMissing);
        ResolveOrClear(*script, &CTestScript::GetTaskId, &CTestScript::SetTaskId, &CTestScript::SetTask, tasks_,
                       kTestScriptTaskMissing);
    }
}

// Texts written in a library name its objects without the library's prefix.
void RelationBuilder::QualifyDesignators() {
    const int qualified =
        stepsInMainFile_ ? QualifyProjectDesignatorsInMainFile(&project_) : QualifyProjectDesignators(&project_);
    // A zero result from qualification is logged as a refusal and lowers the result to unresolved.
    if (!qualified) ReportRefusal();
}
