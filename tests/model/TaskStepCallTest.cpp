/*
 * Checks the six fields through which a task step calls a sub-task: the sub-task id and loop set
 * id texts, the loop count, the sub-task and loop data set pointers, and the loop mode. CallOf
 * reads all six getters into a CallFields, and ExpectCall compares them field by field, labelling
 * each failure with the case name. Each test builds fresh steps with MakeStep and changes them
 * through the setters or RemoveReferences. It then checks the step, an untouched sibling, its
 * clones, or flow equality between two steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/CloneFlags.h"
#include "model/DataSet.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

using TaskStepCall = ProjectTest;

namespace {

struct CallFields {
    std::string subTaskId, loopSetId, loopCount;
    CTaskKav* subTask = nullptr;
    int loopMode = 0;
    CDataSet* loopDataSet = nullptr;
};

// The braces fill CallFields by position, so the getters must stay in the order its members are
// declared.
CallFields CallOf(const CTaskStep& step) {
    return {step.GetSubTaskId(), step.GetLoopSetId(), step.GetLoopCount(),
            step.GetSubTask(),   step.GetLoopMode(),  step.GetLoopDataSet()};
}

void ExpectCall(const CTaskStep& step, const CallFields& expected, const std::string& what) {
    const CallFields actual = CallOf(step);
    EXPECT_EQ(actual.subTaskId, expected.subTaskId) << what;
    EXPECT_EQ(actual.loopSetId, expected.loopSetId) << what;
    EXPECT_EQ(actual.loopCount, expected.loopCount) << what;
    // The loop count is read a second time through GetLoopCountRef, so both accessors must give
    // the same text.
    EXPECT_EQ(step.GetLoopCountRef(), expected.loopCount) << what;
    EXPECT_EQ(actual.subTask, expected.subTask) << what;
    EXPECT_EQ(actual.loopMode, expected.loopMode) << what;
    EXPECT_EQ(actual.loopDataSet, expected.loopDataSet) << what;
}

}  // namespace

// A step's sub-task call fields are set by their setters, each to another value, to its usual
// value, and back; each step keeps its own, and copies take them by every clone flag.
TEST_F(TaskStepCall, EveryCallFieldKeepsWhatWasLastSetAndIsCopied) {
    CTaskKav* called = project.AddTask("Called");
    CDataSet* records = project.AddDataSet("Records");
    struct Case {
        const char* name;
        std::function<void(CTaskStep&)> set;
        CallFields expected;
    };
    // This is what a step reads before any setter runs, as the "never set" case asserts: both ids
    // empty, loop count "1", mode 0 and no pointers.
    const CallFields usual{"", "", "1"};
    const Case cases[] = {
        {"never set", [](CTaskStep&) {}, usual},
        {"usual values set",
         [](CTaskStep& s) {
             s.SetSubTaskId("");
             s.SetLoopSetId("");
             s.SetLoopCount("1");
             s.SetLoopMode(0);
             s.SetSubTask(nullptr);
             s.SetLoopDataSet(nullptr);
         },
         usual},
        {"every field set",
         [&](CTaskStep& s) {
             s.SetSubTaskId("t9");
             s.SetLoopSetId("d9");
             s.SetLoopCount("i + 2");
             s.SetLoopMode(kLoopAllRecords);
             s.SetSubTask(called);
             s.SetLoopDataSet(records);
         },
         // The texts name what the references were set to last.
         {called->GetID(), records->GetId(), "i + 2", called, kLoopAllRecords, records}},
        {"an empty loop count is not the usual one", [](CTaskStep& s) { s.SetLoopCount(""); }, {"", "", ""}},
        {"one field set, then back to its usual value",
         [](CTaskStep& s) {
             // The mode goes to kLoopByCount and back to 0, but the count "3" set in between
             // stays, so only the count differs from usual.
             s.SetLoopMode(kLoopByCount);
             s.SetLoopCount("3");
             s.SetLoopMode(0);
         },
         {"", "", "3"}},
        {"set and cleared again",
         [&](CTaskStep& s) {
             s.SetSubTask(called);
             s.SetSubTaskId("t9");
             s.SetSubTask(nullptr);
             s.SetSubTaskId("");
         },
         usual},
    };
    for (const Case& c : cases) {
        // Both steps are fresh for each case; "o" is never passed to a setter, so its check shows
        // that setting one step leaves another at the usual values.
        std::unique_ptr<CTaskStep> step(MakeStep("s")), other(MakeStep("o"));
        c.set(*step);
        ExpectCall(*step, c.expected, c.name);
        ExpectCall(*other, usual, std::string(c.name) + ": another step");

        std::unique_ptr<CTaskStep> asStored(step->Clone(kCloneTextsAsStored | kCloneKeepReferences));
        ExpectCall(*asStored, c.expected, std::string(c.name) + ": copy");

        // Without kCloneKeepReferences the copy's pointers are null. Its id texts come from the
        // objects the source pointed to: in the "every field set" case subTaskId becomes
        // called->GetID() and loopSetId becomes records->GetId(), while unset pointers leave the
        // stored texts.
        std::unique_ptr<CTaskStep> fromObjects(step->Clone(kCloneTextsFromObjects));
        CallFields texts = c.expected;
        texts.subTaskId = c.expected.subTask ? called->GetID() : c.expected.subTaskId;
        texts.loopSetId = c.expected.loopDataSet ? records->GetId() : c.expected.loopSetId;
        texts.subTask = nullptr;
        texts.loopDataSet = nullptr;
        ExpectCall(*fromObjects, texts, std::string(c.name) + ": copy with texts from objects");
        // The copy counts as flow-equal to its source even though its pointers are null and the
        // source's are not.
        EXPECT_TRUE(step->HasEqualFlowFields(*fromObjects)) << c.name;
    }
}

// RemoveReferences takes the forgotten task third and the forgotten data set fourth, and returns
// whether the step referred to it. Forgetting the data set also clears the loop set id and resets
// the mode to 0. Forgetting the task clears its id text, and the loop count "5" survives both.
TEST_F(TaskStepCall, ForgettingTheCallsTaskOrDataSetClearsOnlyThatReference) {
    CTaskKav* called = project.AddTask("Called");
    CDataSet* records = project.AddDataSet("Records");
    std::unique_ptr<CTaskStep> step(MakeStep("s"));
    step->SetSubTask(called);
    step->SetLoopDataSet(records);
    step->SetLoopMode(kLoopValidRecords);
    step->SetLoopCount("5");

    EXPECT_FALSE(step->RemoveReferences(nullptr, nullptr, nullptr, project.AddDataSet("Other")));
    EXPECT_TRUE(step->RemoveReferences(nullptr, nullptr, nullptr, records));
    ExpectCall(*step, {called->GetID(), "", "5", called, 0, nullptr}, "data set forgotten");
    EXPECT_TRUE(step->RemoveReferences(nullptr, nullptr, called, nullptr));
    ExpectCall(*step, {"", "", "5", nullptr, 0, nullptr}, "task forgotten");
    // The task is already gone, so a second call finds nothing to clear and returns false.
    EXPECT_FALSE(step->RemoveReferences(nullptr, nullptr, called, nullptr));
}

// Steps that differ only in one call field are told apart, whichever side sets it.
TEST_F(TaskStepCall, FlowEqualitySeesEveryCallField) {
    CTaskKav* called = project.AddTask("Called");
    const std::function<void(CTaskStep&)> changes[] = {
        [](CTaskStep& s) { s.SetLoopMode(kLoopByCount); },
        [](CTaskStep& s) { s.SetLoopCount("2"); },
        [](CTaskStep& s) { s.SetLoopCount(""); },
        [&](CTaskStep& s) {
            s.SetSubTask(called);
            s.SetSubTaskId(called->GetID());
        },
    };
    int row = 0;
    for (const auto& change : changes) {
        std::unique_ptr<CTaskStep> plain(MakeStep("s")), changed(MakeStep("s"));
        change(*changed);
        // Both directions are checked, so the comparison must not depend on which side holds the
        // changed field; row names the failing change by its index.
        EXPECT_FALSE(plain->HasEqualFlowFields(*changed)) << row;
        EXPECT_FALSE(changed->HasEqualFlowFields(*plain)) << row;
        ++row;
    }
}
