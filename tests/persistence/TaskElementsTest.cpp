/*
 * Tests that TASK elements are written by WriteTask and read back by the element fixture's Read.
 * Each written text is checked byte for byte, and the read task is compared with the source
 * through Describe, which puts every field and reference into one string. A reference is shown as
 * its target's identifier when linked, or as the identifier text a reader keeps until references
 * are resolved. An unresolved read task therefore compares equal to a linked source. Further tests
 * cover how older file versions give the task type, the name check against that type, and unknown
 * action numbers.
 */
#include <gtest/gtest.h>

#include "ElementTest.h"
#include "model/DataSet.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "tests/support/ProjectBuilder.h"

namespace {

// Appends a step built with the same fixed constructor values each time and gives it the
// identifier; the name is empty unless given.
CTaskStep* AddStepWithId(CTaskKav* task, const std::string& id, const std::string& name = {}) {
    auto* step = task->GetSteps().Add(
        new CTaskStep(name, "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "0", 1));
    step->SetId(id);
    return step;
}

// A null target gives idText. Otherwise, at compile time, the first accessor the type has is used:
// GetInternalID, then GetID, then GetId. So a window gives "w1", a task "t1" and a data set "d1".
template <class T>
std::string IdOr(const T* target, const std::string& idText) {
    if (!target) return idText;
    if constexpr (requires { target->GetInternalID(); })
        return target->GetInternalID();
    else if constexpr (requires { target->GetID(); })
        return target->GetID();
    else
        return target->GetId();
}

// Each attribute becomes " [id name type value]", for example " [a1 User 4 admin]".
std::string Describe(const OwningList<CAttributeKav>& attributes) {
    std::string out;
    for (const CAttributeKav* a : attributes)
        out += " [" + a->GetId() + " " + a->GetName() + " " + std::to_string(a->GetType()) + " " + a->GetValue() + "]";
    return out;
}

// Every field that a task element carries; a reference as its target's identifier, or as the
// identifier text that a reader keeps until references are resolved.
std::string Describe(const CTaskKav& task) {
    // Task line: identifier, the three references, name, numeric type, the text fields separated
    // by '|', the Vornak flag as 0 or 1, and the parameters.
    std::string out = task.GetID() + " parent=" + IdOr(task.GetParent(), task.GetParentId()) +
                      " start=" + IdOr(task.GetStartStep(), task.GetStartId()) +
                      " data=" + IdOr(task.GetDataSet(), task.GetDataSetId()) + " " + task.GetName() + " " +
                      std::to_string(task.GetType()) + " " + task.GetTestGoal() + "|" + task.GetTestLevel() + "|" +
                      task.GetTestType() + "|" + task.GetConfiguration() + "|" + task.GetPrecondition() + "|" +
                      task.GetDescription() + "|" + task.GetPostcondition() + "|" + task.GetDocPath() +
                      " vornak=" + std::to_string(task.IsQuVornakTask()) + "\nparameters" + Describe(task.GetParameters());
    for (const CTaskStep* s : task.GetSteps()) {
        // One block per step in list order, so a step read back in another order makes the strings
        // differ.
        out += "\nstep " + s->GetId() + " from=" + IdOr(s->GetStartWindow(), s->GetStartWndId()) +
               " to=" + IdOr(s->GetDestWindow(), s->GetDestWndId()) + " sub=" + IdOr(s->GetSubTask(), s->GetSubTaskId()) +
               " trans=" + IdOr(s->GetTransition(), s->GetTransitionId()) +
               " loopset=" + IdOr(s->GetLoopDataSet(), s->GetLoopSetId()) + " " + s->GetName() + "|" + s->GetEvent() +
               "|" + s->GetCommands() + "|" + s->GetDescription() + "|" + s->GetInput() + "|" +
               s->GetExpectedResult() + "|" + s->GetResultValue() + " delay=" + std::to_string(s->GetDelay()) +
               " crit=" + std::to_string(s->GetCriticality()) + " prio=" + std::to_string(s->GetPriority()) +
               " loop=" + std::to_string(s->GetLoopMode()) + "x" + s->GetLoopCount() + "\n fields" +
               Describe(s->GetAttributes());
        // Conditions show their unique id as well as their id, so the written CND ID can be
        // checked against the unique id.
        for (const CConditionKav* c : s->GetConditions())
            out += "\n condition " + c->GetUniqueId() + " " + c->GetId() + " " + c->GetText();
        for (const CActionKav* a : s->GetActions()) {
            // An action shows its id and number, then only each argument's value, since argument
            // names are set only once a project is loaded.
            out += "\n action " + a->GetId() + " " + std::to_string(a->GetNumber());
            for (const CArgumentKav* argument : a->GetArguments()) out += " [" + argument->GetValue() + "]";
        }
        out += "\n next";
        // Linked successors and successor identifiers not yet resolved are both listed, so either
        // form counts the same.
        for (const CTaskStep* next : s->GetSuccessors()) out += " " + next->GetId();
        for (const std::string_view id : s->GetSuccessorIds()) (out += " ") += id;
    }
    out += "\nrequirements";
    // Requirements are listed the same way: linked ones by unique id, then the identifiers still
    // kept as text.
    for (const CRequirement* r : task.GetRequirements()) out += " " + r->GetUniqueId();
    for (const std::string& id : task.GetRequirementIds()) out += " " + id;
    return out;
}

class TaskTest : public ElementTest {
protected:
    // Reads one TASK document; the task read, or null.
    const CTaskKav* ReadTask(const std::string& document, const std::string& versionText = "12.4") {
        // Earlier tasks are deleted first, so index 0 is the task of this read.
        loaded_.GetTasks().DeleteAll();
        if (!Read(document, versionText)) return nullptr;
        // A read that succeeds but adds no task also gives null.
        return loaded_.GetTasks().empty() ? nullptr : loaded_.GetTasks()[0];
    }
};

}  // namespace

TEST_F(TaskTest, DefaultValuesAreLeftOutAndReadBackAsDefaults) {
    CTaskKav task("Tasks", kTaskFolder);
    task.SetID("t1");
    AddStepWithId(&task, "s1");
    reader_.WriteTask(task);
    const std::string text = Written();
    // Only ID and Name are written. The folder type, the Vornak flag and the step's defaults are
    // left out.
    EXPECT_EQ(text, "<TASK ID=\"t1\" Name=\"Tasks\">\r\n<TASKSTEP ID=\"s1\"/>\r\n</TASK>\r\n");

    const CTaskKav* read = ReadTask(text);
    ASSERT_TRUE(read) << Message();
    EXPECT_EQ(Describe(*read), Describe(task));
    EXPECT_EQ(read->GetType(), kTaskFolder);
    EXPECT_FALSE(read->IsQuVornakTask());
    // The step's loop count and result value, which were not written, come back as "1" and "0".
    EXPECT_EQ(read->GetSteps()[0]->GetLoopCount(), "1");
    EXPECT_EQ(read->GetSteps()[0]->GetResultValue(), "0");
}

// A sub-task call writes its attribute list as parameter values (ATT), any other step as
// values of the user-defined fields (USR_FIELD).
TEST_F(TaskTest, EveryFieldAndReferenceOfATaskIsWrittenAndReadBack) {
    // The source project holds every object the task refers to, each given a fixed identifier, so
    // the written references can be checked as text.
    TestProject source;
    CTaskKav* folder = source.AddTask("Root", nullptr, kTaskFolder);
    folder->SetID("t0");
    CTaskKav* task = source.AddTask("Login", folder, kTaskPlain);
    task->SetID("t1");
    CTaskKav* sub = source.AddTask("Sub", nullptr, kTaskBuildingBlock);
    sub->SetID("t2");
    CWindowKav* main = source.AddWindow("Main");
    main->SetInternalID("w1");
    CWindowKav* dialog = source.AddWindow("Dlg");
    dialog->SetInternalID("w2");
    CDataSet* users = source.AddDataSet("Users");
    users->SetId("d1");
    CRequirement* requirement = source.AddRequirement("R1");
    requirement->SetUniqueId("u1");

    task->SetDataSet(users);
    task->SetTestGoal("g");
    task->SetTestLevel("l");
    task->SetTestType("ty");
    task->SetConfiguration("c");
    task->SetPrecondition("#A# = 1");
    task->SetDescription("d");
    task->SetPostcondition("p");
    task->SetDocPath("x.doc");
    // The Vornak flag is written as QuVornakTask="1"; when it is not set, it is left out.
    task->SetQuVornakTask(1);
    task->GetParameters().Add(new CAttributeKav("User", 4, "admin"))->SetId("a1");
    task->GetRequirements().push_back(requirement);

    // The call step carries its arguments as ATT elements, and its name "Sub" is written as the
    // step's own Name.
    CTaskStep* call = AddStepWithId(task, "s1", "Sub");
    call->SetSubTask(sub);
    call->GetAttributes().Add(new CAttributeKav("User", 4, "x"))->SetId("p1");
    task->SetStartStep(call);

    // A step that performs a transition keeps its own copy of the transition's fields.
    auto* transition = main->GetTransitions().Add(new CTransitionKav(
        "Enter", "SetInputField(Name, \"a\")", "c", "sd", "i", "r", main, dialog, 3, nullptr, 4, "1", 0));
    // Step s2 keeps no name of its own, yet it is written with the transition's name, event,
    // commands, delay and texts, plus its windows.
    transition->SetId("tr1");
    CTaskStep* enter = AddStepWithId(task, "s2");
    enter->SetTransition(transition);
    // Priority 0 and loop count "0" are written here, because "0" is not the default loop count of
    // "1".
    enter->SetPriority(0);
    enter->SetLoopDataSet(users);
    enter->SetLoopMode(2);
    enter->SetLoopCount("0");
    enter->GetAttributes().Add(new CAttributeKav("Tester", 4, "me"))->SetId("f1");
    // The condition is built with an empty id; CND is written with its unique id c1 as ID.
    auto* condition = enter->GetConditions().Add(new CConditionKav("", "#Main:$Exist# = TRUE"));
    condition->SetUniqueId("c1");
    auto* action = enter->GetActions().Add(new CActionKav(2));
    action->SetId("x1");
    action->GetArguments().Add(new CArgumentKav(2, "Name", 0, "Main:Name"));
    action->GetArguments().Add(new CArgumentKav(7, "Value", 0, "a<b"));
    // An action numbered 0 is written without ActionID and with no ARG children.
    auto* noNumber = enter->GetActions().Add(new CActionKav(0, ""));
    noNumber->SetId("x2");
    // ConnectSteps returning 1 gives s1 the CONNECT element to s2.
    ASSERT_EQ(task->ConnectSteps(call, enter), 1);

    reader_.WriteTask(*task);
    const std::string text = Written();
    // The expected text shows that quotes in the event become &quot; and '<' in an argument
    // becomes &lt;.
    EXPECT_EQ(text,
              "<TASK ID=\"t1\" ParentID=\"t0\" StartID=\"s1\" DataSetID=\"d1\" Name=\"Login\" Type=\"0\" TestGoal=\"g\""
              " TestLevel=\"l\" TestType=\"ty\" Config=\"c\" PreCnd=\"#A# = 1\" Descr=\"d\" PostCnd=\"p\""
              " DocPath=\"x.doc\" QuVornakTask=\"1\">\r\n"
              "<ATT ID=\"a1\" Name=\"User\" Value=\"admin\"/>\r\n"
              "<TASKSTEP ID=\"s1\" SubTaskID=\"t2\" Name=\"Sub\">\r\n"
              "<ATT ID=\"p1\" Name=\"User\" Value=\"x\"/>\r\n"
              "<CONNECT DestStepID=\"s2\"/>\r\n"
              "</TASKSTEP>\r\n"
              "<TASKSTEP ID=\"s2\" StartWndID=\"w1\" DestWndID=\"w2\" TransID=\"tr1\" LoopSetID=\"d1\" Name=\"Enter\""
              " Event=\"SetInputField(Name, &quot;a&quot;)\" Cmds=\"c\" Delay=\"3\" Descr=\"sd\" Input=\"i\" Result=\"r\""
              " ResultValue=\"1\" Criticality=\"4\" Priority=\"0\" LoopMode=\"2\" LoopCount=\"0\">\r\n"
              "<USR_FIELD ID=\"f1\" Name=\"Tester\" Value=\"me\"/>\r\n"
              "<CND ID=\"c1\" Text=\"#Main:$Exist# = TRUE\"/>\r\n"
              "<ACT ID=\"x1\" ActionID=\"2\">\r\n"
              "<ARG Value=\"Main:Name\"/>\r\n"
              "<ARG Value=\"a&lt;b\"/>\r\n"
              "</ACT>\r\n"
              "<ACT ID=\"x2\"/>\r\n"
              "</TASKSTEP>\r\n"
              "<TASKREQ ReqID=\"u1\"/>\r\n"
              "</TASK>\r\n");

    const CTaskKav* read = ReadTask(text);
    ASSERT_TRUE(read) << Message();
    EXPECT_EQ(Describe(*read), Describe(*task));
    // Both the task and its parameters are given the identifier of the file the fixture reads
    // from.
    EXPECT_EQ(read->GetFileId(), file_->GetID());
    EXPECT_EQ(read->GetParameters()[0]->GetFileId(), file_->GetID());
    // An action is named after the catalogue; its arguments are named once the project is
    // loaded, and an action number that the catalogue lacks leaves the name empty.
    EXPECT_EQ(read->GetSteps()[1]->GetActions()[0]->GetName(), "SetInputField");
    EXPECT_EQ(read->GetSteps()[1]->GetActions()[0]->GetArguments()[0]->GetName(), "");
    EXPECT_EQ(read->GetSteps()[1]->GetActions()[1]->GetName(), "");
    // Nothing in this document leads to a message box.
    EXPECT_TRUE(interaction_->messages.empty());
}

// Below version 11.3, and with no version text, the type comes from OwnScript alone. OwnScript="1"
// gives a plain task, while the same with Type="2" also gives plain; Type="0" alone or "yes" gives
// a building block. From 11.3 on, a missing Type gives a folder and Type="1" a building block.
TEST_F(TaskTest, FilesBeforeTaskTypesGiveTheTypeByOwnScript) {
    struct Case {
        std::string versionText, attributes;
        int type;
    };
    const Case cases[] = {
        {"11.2", "OwnScript=\"1\" Type=\"2\"", kTaskPlain},
        {"11.2", "Type=\"0\"", kTaskBuildingBlock},
        {"11.2.2", "OwnScript=\"yes\"", kTaskBuildingBlock},
        {"", "OwnScript=\"1\"", kTaskPlain},
        {"11.3", "OwnScript=\"1\"", kTaskFolder},
        {"12.4", "OwnScript=\"1\" Type=\"1\"", kTaskBuildingBlock},
    };
    for (const Case& c : cases) {
        const CTaskKav* read = ReadTask("<TASK ID=\"t\" Name=\"T\" " + c.attributes + "/>", c.versionText);
        ASSERT_TRUE(read) << Message();
        EXPECT_EQ(read->GetType(), c.type) << c.versionText << " " << c.attributes;
    }
}

TEST_F(TaskTest, ATaskNameIsCheckedAgainstTheFinalType) {
    // Type 0 is plain, and a plain task's name must not contain a space. The error names the task
    // by its ID, W1128 follows, and no task is added.
    EXPECT_FALSE(ReadTask("<TASK ID=\"t1\" Name=\"My Task\" Type=\"0\"/>"));
    EXPECT_EQ(Message(), "Task t1 has illegal ID:\nIllegal character ' ' in task name! [W0009] [W1128]");
    EXPECT_TRUE(loaded_.GetTasks().empty());
    // A missing name fails the empty-name check with W0583.
    EXPECT_FALSE(ReadTask("<TASK ID=\"t1\"/>"));
    EXPECT_EQ(Message(), "Task t1 has illegal ID:\nThe task name must not be empty! [W0583] [W1128]");
    // Under 11.2, OwnScript="1" makes the task plain, so the same name fails the same check.
    EXPECT_FALSE(ReadTask("<TASK ID=\"t1\" Name=\"My Task\" OwnScript=\"1\"/>", "11.2"));
    EXPECT_EQ(Message(), "Task t1 has illegal ID:\nIllegal character ' ' in task name! [W0009] [W1128]");

    // Without Type the task is a folder, and its name may contain the space.
    const CTaskKav* folder = ReadTask("<TASK ID=\"t1\" Name=\"My Task\"/>");
    ASSERT_TRUE(folder) << Message();
    EXPECT_EQ(folder->GetName(), "My Task");
    EXPECT_EQ(Message(), "");
}

// An action number that the catalogue lacks is reported by the catalogue check after loading,
// not by a message box in the middle of reading.
TEST_F(TaskTest, AnUnknownActionNumberLoadsWithoutAsking) {
    const CTaskKav* read = ReadTask(
        "<TASK ID=\"t\" Name=\"T\"><TASKSTEP ID=\"s\"><ACT ID=\"a\" ActionID=\"99\"><ARG/></ACT></TASKSTEP></TASK>");
    ASSERT_TRUE(read) << Message();
    const CActionKav* action = read->GetSteps()[0]->GetActions()[0];
    // Number 99 is kept as read.
    EXPECT_EQ(action->GetNumber(), 99);
    // An ARG without Value reads as an empty value.
    EXPECT_EQ(action->GetArguments()[0]->GetValue(), "");
    EXPECT_TRUE(interaction_->messages.empty());
}
