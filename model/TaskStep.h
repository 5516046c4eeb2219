#pragma once
// A step of a task flow: it describes an action itself, performs a window transition, or
// calls another task with parameters.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/LazilyMade.h"
#include "model/StepKav.h"
#include "model/StoreField.h"
#include "model/WindowsByInternalId.h"
#include "platform/PackedTextList.h"
#include "platform/SmallPointerList.h"

class CDataSet;
class CTaskKav;
class CTransitionKav;

// Replaced tasks, each by its replacement.
using TaskReplacements = std::unordered_map<const CTaskKav*, CTaskKav*>;
// Replaced transitions, each by its replacement, or by null when it has none.
using TransitionReplacements = std::unordered_map<const CTransitionKav*, CTransitionKav*>;

// How a step that calls a task repeats the call: by its loop count (as a plain repetition, or as
// a block), or once for each valid, invalid or any record of its loop data set.
enum TaskLoopMode : int {
    kLoopByCount = 1,
    kLoopValidRecords = 2,
    kLoopInvalidRecords = 4,
    kLoopAllRecords = kLoopValidRecords | kLoopInvalidRecords,
    kLoopBlockByCount = 8,
};

class CTaskStep : public CStepKav {
public:
    CTaskStep(std::string name, std::string event, std::string commands, std::string description, std::string input,
              std::string expectedResult, CWindowKav* startWindow, CWindowKav* destWindow, int delay,
              const OwningList<CAttributeKav>* attributeSource, int criticality, std::string resultValue,
              int priority);

    // The connections of the flow; not owned. B is in A's successors exactly when A is in
    // B's predecessors. Nearly every step has one or two each way, which lie in the step itself.
    using Neighbours = SmallPointerList<CTaskStep>;
    Neighbours& GetPredecessors() { return predecessors_; }
    const Neighbours& GetPredecessors() const { return predecessors_; }
    Neighbours& GetSuccessors() { return successors_; }
    const Neighbours& GetSuccessors() const { return successors_; }
    // Successor step IDs as read from a project file, until the references are resolved.
    PackedTextList& GetSuccessorIds() { return successorIds_; }
    const PackedTextList& GetSuccessorIds() const { return successorIds_; }
    // Once resolved they are no longer needed, nor their room.
    void ForgetSuccessorIds() { successorIds_.clear(); }

    // The ID texts as read from a project file; once the references are resolved, the setters of
    // transition, sub-task and loop data set keep them naming their objects.
    const std::string& GetTransitionId() const { return transitionId_.Get(); }
    bool SetTransitionId(const std::string& id) { return StoreField(transitionId_, id); }
    const std::string& GetSubTaskId() const { return CallText(&Call::subTaskId); }
    bool SetSubTaskId(const std::string& id) { return StoreCallText(&Call::subTaskId, id); }
    const std::string& GetLoopSetId() const { return CallText(&Call::loopSetId); }
    bool SetLoopSetId(const std::string& id) { return StoreCallText(&Call::loopSetId, id); }

    CTransitionKav* GetTransition() const { return transition_; }
    // A transition (not null) first replaces the step's fields: the step is cleared and takes
    // the transition's texts, windows, delay, criticality and result value.
    bool SetTransition(CTransitionKav* transition);
    CTaskKav* GetSubTask() const { return CallValue(&Call::subTask); }
    bool SetSubTask(CTaskKav* task);
    int GetPriority() const { return priority_; }
    bool SetPriority(int priority) { return StoreField(priority_, priority); }
    int GetLoopMode() const { return CallValue(&Call::loopMode); }
    bool SetLoopMode(int loopMode) { return StoreCallValue(&Call::loopMode, loopMode); }
    // An expression; "1" for a new step.
    std::string GetLoopCount() const { return CallText(&Call::loopCount); }
    const std::string& GetLoopCountRef() const { return CallText(&Call::loopCount); }
    bool SetLoopCount(const std::string& count) { return StoreCallText(&Call::loopCount, count); }
    CDataSet* GetLoopDataSet() const { return CallValue(&Call::loopDataSet); }
    bool SetLoopDataSet(CDataSet* dataSet);

    // FALSE only for a blank step: no sub-task call, no start window or no event, no commands,
    // no description, no conditions and no actions.
    bool IsDefined() const;

    // A copy by the model's clone flags (1 identifiers, 8 references, 16 or 32 reference
    // texts). The connections are never copied; a task copy rebuilds them.
    CTaskStep* Clone(int flags) const;

    // The task-step part of the step equality: priority, loop mode and count, and the
    // transition, sub-task, loop data set and successors against the other's ID texts.
    bool HasEqualFlowFields(const CTaskStep& other) const;

    // ---- Sub-task calls and reference upkeep

    // The step calls a sub-task that is a GUI building block.
    bool HasGuiBuildingBlock() const;
    // The step's "S_TestObject", "S_Application" or "S_Description" parameter when it calls a
    // GUI building block, else null.
    CAttributeKav* GetTestObjectAttribute() const;
    CAttributeKav* GetApplicationAttribute() const;
    CAttributeKav* GetDescriptionAttribute() const;
    // For a GUI building block call with an "S_TestObject" parameter: the project's window of
    // that internal ID (null when none); for any other step its start window.
    CWindowKav* GetTestObjectWindow() const;
    // A GUI building block call on the window (its "S_TestObject" is the window's internal ID,
    // with case) takes the window's tool-data "application" and "description" values into its
    // "S_Application" and "S_Description" parameters; TRUE when it did.
    bool UpdateGuiBuildingBlockStep(const CWindowKav* window);
    // The same for the window of the call's "S_TestObject" among these.
    bool UpdateGuiBuildingBlockStep(const WindowsByInternalId& windows);
    // A GUI building block call takes the window as its test object: its internal ID, the
    // tool-data "application" value of the window or of its nearest ancestor that has one, and
    // the window's "description" value. Nothing for another step.
    void AimGuiBuildingBlock(const CWindowKav& window);

    // For a step calling the task: one parameter per parameter of the task, in the task's
    // order, keeping the call's value (and id) of a parameter found by name, or else by the
    // parameter's former name (its note); new parameters take the task's default. FALSE when
    // the step does not call the task.
    bool UpdateSubtaskParameters(const CTaskKav* task);
    // A step calling a replaced task calls its replacement, takes its name (when there is one)
    // and its parameters; TRUE when replaced.
    bool ReplaceSubtask(const TaskReplacements& replacements);
    // A step that calls the task takes the task's current name; TRUE when the name changed.
    bool RenameSubtaskCall(const CTaskKav* task);
    // The old window becomes the new one: in the "S_TestObject" value of a GUI building block
    // call (by internal ID, without case), else in the start and destination window. TRUE when
    // anything was replaced.
    bool ReplaceWindow(CWindowKav* newWindow, const CWindowKav* oldWindow);
    // A step performing the transition takes its current name, texts, windows, delay,
    // criticality and result value, as linking a loaded project gives them.
    bool FollowTransition(const CTransitionKav* transition);
    // A step performing a replaced transition performs its replacement, taking its fields as
    // linking does, or, when it has none, performs none, as when the transition is deleted.
    // TRUE when replaced.
    bool ReplaceTransition(const TransitionReplacements& replacements);
    // Forgets one deleted object (the first one given): a window (with the transition when it
    // was the start window), the transition, the sub-task or the loop data set. A step that no
    // longer calls a sub-task or performs a transition gets the project's step fields in place
    // of the parameters or the transition's fields. TRUE when anything changed.
    bool RemoveReferences(const CWindowKav* window, const CTransitionKav* transition, const CTaskKav* subTask,
                          const CDataSet* dataSet);
    // A step that calls one of the tasks calls none, as when the task is deleted; TRUE when it did.
    bool ForgetCallOf(const std::unordered_set<const CTaskKav*>& tasks);

private:
    // The call's "S_Application" and "S_Description" take the window's SMURF values.
    void TakeSmurfValues(const CWindowKav& window);
    // The step performs no transition any more and takes the project's step fields.
    void ForgetTransition();
    // The attributes become the project's step fields, with their values.
    void TakeProjectStepFields();

    struct OneText {
        static constexpr const char* kText = "1";
    };
    // What only a step that calls a sub-task sets: most steps go without its room. A setter that
    // keeps the usual value leaves it unmade. Every number and pointer is usually zero.
    struct Call {
        SparseText subTaskId;
        SparseText loopSetId;
        CTaskKav* subTask = nullptr;
        int loopMode = 0;
        SparseTextOr<OneText> loopCount;
        CDataSet* loopDataSet = nullptr;
    };
    template <class Text>
    const std::string& CallText(Text Call::*field) const {
        const Call* call = call_.Find();
        return call ? (call->*field).Get() : Text::UsualText();
    }
    template <class Value>
    Value CallValue(Value Call::*field) const {
        const Call* call = call_.Find();
        return call ? call->*field : Value{};
    }
    template <class Text>
    bool StoreCallText(Text Call::*field, const std::string& text) {
        if (!call_.IsMade() && Text::IsUsual(text)) return true;
        return StoreField(call_.Edit().*field, text);
    }
    // An identifier text of the call that names nothing needs no room either.
    bool StoreCallId(SparseText Call::*field, const std::string* id) {
        if (!call_.IsMade() && !id) return true;
        return StoreIdText(call_.Edit().*field, id);
    }
    template <class Value>
    bool StoreCallValue(Value Call::*field, Value value) {
        if (!call_.IsMade() && value == Value{}) return true;
        return StoreField(call_.Edit().*field, value);
    }

    // First, so that it fills the room after the base's last number: steps are many.
    int priority_;
    Neighbours predecessors_;
    Neighbours successors_;
    PackedTextList successorIds_;
    SparseText transitionId_;
    CTransitionKav* transition_ = nullptr;
    LazilyMade<Call> call_;
};
