#pragma once
// The passes of CXMLDataManager::BuildRelations: the identifier texts that the element readers
// kept become links. Every finding is written into the global message buffer (and the log); the
// result is the lowest level reached: 1 complete, -1 repaired by clearing a reference, -2 a
// reference unresolved or a link refused.
#include <string>
#include <string_view>
#include <vector>

#include "model/DataSet.h"
#include "model/FileKav.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "persistence/ObjectIndex.h"
#include "persistence/StepPositions.h"
#include "persistence/TreeTops.h"

class CApplicationKav;
class CKavroObj;
class CTabControlKav;
class CTestCase;
class CTestStep;
class CXMLDataManager;

class RelationBuilder {
public:
    static constexpr int kComplete = 1;
    static constexpr int kRepaired = -1;
    static constexpr int kUnresolved = -2;

    RelationBuilder(CApplicationKav& project, const CXMLDataManager& reader, bool log);
    int Run();

    // The root task is named after the project, except in the project that VORNAK sent; a name
    // the task may not take (a blank in a task that is no folder) leaves its own.
    static void NameRootTask(CTaskKav& task, const CApplicationKav& project);

private:
    // Lookups by identifier, exact, the first object in list order; each list is indexed once,
    // since nothing that the passes change moves an identifier.
    void BuildIndexes();

    void LinkProject();
    void LinkOwningFiles();
    void LinkOwningFile(CKavroObj& object, int missingMessage);
    void LinkWindows();
    void LinkWindow(CWindowKav& window);
    void LinkTabControl(CTabControlKav& tabControl);
    void LinkTasks();
    // Whether the task is the first one without parent: the root task.
    void LinkTask(CTaskKav& task, bool& rootFound);
    static constexpr std::size_t kNowhere = StepPositions::kNowhere;
    // The steps that a task's steps name as successors, and whether its connections, those its
    // steps have and those they name, leave the flow without a cycle: then no connection can be
    // refused, and none is checked on its own.
    struct TaskFlow {
        // The positions that the successor identifiers of each step name, in order (kNowhere
        // for none); those of the step at position i start at firstNamed[i].
        std::vector<std::size_t> named;
        std::vector<std::size_t> firstNamed;
        std::string_view startId;
        bool acyclic = false;
    };
    // The positions come from the table filled with the task's steps.
    static TaskFlow ReadTaskFlow(const CTaskKav& task, const StepPositions& positions);
    void LinkTaskStep(CTaskKav& task, std::size_t position, const TaskFlow& flow);
    void LinkRequirements();
    void LinkTestCases();
    void LinkTestStep(CTestStep& step);
    void LinkTestScripts();
    void QualifyDesignators();

    // A reference that can be repaired: a non-empty text is looked up and the link set to the
    // target; when there is none, the finding is reported and the text cleared, so that the
    // next save writes no reference. True when it was cleared.
    template <class Owner, class GetId, class SetId, class SetLink, class Index>
    bool ResolveOrClear(Owner& owner, GetId getId, SetId setId, SetLink setLink, const Index& index, int message) {
        const std::string& id = (owner.*getId)();
        if (id.empty()) return false;
        if (auto* target = index.Find(id)) {
            (owner.*setLink)(target);
            return false;
        }
        Report(kRepaired, message, id);
        (owner.*setId)(std::string());
        return true;
    }

    // Links the child below the parent as the model's AddChild does. When the passes started on
    // unlinked tasks and requirements, the tops of the trees linked so far tell the one link of
    // a cycle that closes it, which AddChild then refuses with its message; no other link walks
    // up the tree. Objects that were linked before take AddChild for every link.
    template <class T>
    bool LinkChild(T& parent, T& child, TreeTops<T>& tops) const {
        if (!startedUnlinked_) return parent.AddChild(&child);
        const T* top = tops.Top(&parent);
        if (top == &child) return parent.AddChild(&child);
        if (!parent.AddChildNoCycleCheck(&child)) return false;
        tops.Linked(&child, top);
        return true;
    }

    // A finding with its message (the argument its only placeholder): formatted, logged, and
    // the result lowered.
    void Report(int level, int message);
    void Report(int level, int message, const std::string& argument);
    // A link that a model operation refused with its own message.
    void ReportRefusal();
    void Lower(int level);

    CApplicationKav& project_;
    const CXMLDataManager& reader_;
    const bool log_;
    int result_ = kComplete;

    // The windows of the table in walk order, taken once: no pass enters or removes a window.
    std::vector<CWindowKav*> tableWindows_;
    ObjectIndex<CFileKav, &CFileKav::GetID> files_;
    ObjectIndex<CWindowKav, &CWindowKav::GetInternalID> windows_;
    ObjectIndex<CTransitionKav, &CTransitionKav::GetId> transitions_;
    ObjectIndex<CTaskKav, &CTaskKav::GetID> tasks_;
    // The first task step of each identifier, for the base steps of test steps: indexed when
    // the first one is looked up, as most projects hold no test step then.
    CTaskStep* FindTaskStep(std::string_view id);
    ObjectIndex<CTaskStep, &CTaskStep::GetId> taskSteps_;
    bool taskStepsIndexed_ = false;
    StepPositions stepPositions_;
    ObjectIndex<CDataSet, &CDataSet::GetId> dataSets_;
    ObjectIndex<CRequirement, &CRequirement::GetUniqueId> requirements_;

    bool startedUnlinked_ = true;
    // Every window and task, and so every step, lies in the main file (no pass moves one).
    bool stepsInMainFile_ = true;
    TreeTops<CTaskKav> taskTops_;
    TreeTops<CRequirement> requirementTops_;
};
