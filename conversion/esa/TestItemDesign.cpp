/*
 * Writes one TESTDESIGN of a TESTITEM file as a stream of text. The design element, holding only
 * its attributes and requirements, is cut where its children go. Each test case is then built
 * alone in the shared scratch document and handed to the file between the two halves, so the
 * document holds only one test case at a time. Test Commander steps become flat STEP children.
 * EUD-ART steps become STEPs nested by the depth of their building-block records. Each step's
 * commands are parsed into fields_, which every step reuses, and the applications the steps name
 * are gathered in the order first named.
 */
#include "conversion/esa/TestItemDesign.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "conversion/framework/BlockRecordEntry.h"
#include "conversion/framework/ScriptFile.h"
#include "conversion/xml/ElementHalves.h"
#include "conversion/xml/StepFieldTexts.h"
#include "conversion/xml/XMLConverter.h"
#include "model/DisplayTexts.h"
#include "model/FileKav.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/TestCaseLookahead.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"

namespace {

// A value of the "application" parameter may start with this prefix, compared without case;
// NamedApplication strips it, so "--APPLICATION=Calc" gives "Calc".
constexpr std::string_view kApplicationPrefix = "--application=";

using NamedTexts = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Every attribute of the outline is left out when its text is empty, unless said otherwise.
void SetAttributes(CXMLInterface& document, NamedTexts attributes) {
    for (const auto& [name, value] : attributes) document.SetStringAttribute(name, value, "");
}

// The child is entered and left again, so the document stays on the parent and further calls add
// siblings.
void AppendChild(CXMLInterface& document, const char* name, NamedTexts attributes) {
    document.AppendChildElement(name, "");
    document.EnterChild();
    SetAttributes(document, attributes);
    document.LeaveElement();
}

// A test case without task passes null and gets no REQUIREMENT.
void AppendRequirements(CXMLInterface& document, const CTaskKav* task) {
    if (!task) return;
    for (const CRequirement* requirement : task->GetRequirements())
        AppendChild(document, "REQUIREMENT", {{"id", requirement->GetID()}, {"title", requirement->GetTitle()}});
}

void AppendParameters(CXMLInterface& document, const std::vector<std::string>& names,
                      const std::vector<std::string>& values) {
    // Names and values are paired by index, so the PARAMETERs keep the order in which they were
    // read.
    for (size_t i = 0; i < names.size(); ++i)
        AppendChild(document, "PARAMETER", {{"name", names[i]}, {"value", values[i]}});
}

void SetCriticalityAndTimeout(CXMLInterface& document, const CTestStep& step) {
    // Criticality is set on every step; the timeout comes from the step's delay.
    document.SetAttribute("criticality", GetCriticalityName(step.GetCriticality()));
    document.SetIntAttribute("timeout", step.GetDelay(), -1);
}

// The application its "application" parameter names.
std::string NamedApplication(const std::vector<std::string>& names, const std::vector<std::string>& values) {
    // When several parameters are named "application", the last one wins; without any, the result
    // is empty and AppendStepParameters adds nothing to the list.
    std::string named;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == "application") named = values[i];
    // The prefix is stripped only where it starts the value: "--application=Calc" gives "Calc",
    // while "Calc" stays as it is.
    if (named.size() >= kApplicationPrefix.size() &&
        EqualsNoCase(std::string_view(named).substr(0, kApplicationPrefix.size()), kApplicationPrefix))
        named.erase(0, kApplicationPrefix.size());
    return named;
}

// The STEP elements that stand open while EUD-ART's entries nest by depth.
class OpenSteps {
public:
    // The destructor closes whatever is still open, so every return from AppendEudArtSteps, the
    // failing one too, leaves the document back on the TESTCASE.
    explicit OpenSteps(CXMLInterface& document) : document_(document) {}
    ~OpenSteps() { CloseAll(); }

    // Closes the steps that are not above the depth and opens one inside the rest.
    void Open(int depth) {
        while (!depths_.empty() && depth <= depths_.back()) Close();
        // depths_ holds the depth of each open STEP, outermost first: with entries at depths 1, 2,
        // 3, 2, the last one closes the STEPs at 3 and 2 and opens a sibling inside the one at 1.
        document_.AppendChildElement("STEP", "");
        document_.EnterChild();
        depths_.push_back(depth);
    }
    void CloseAll() {
        while (!depths_.empty()) Close();
    }

private:
    // Each Close matches one EnterChild of Open.
    void Close() {
        document_.LeaveElement();
        depths_.pop_back();
    }

    CXMLInterface& document_;
    std::vector<int> depths_;
};

}  // namespace

// The step's application: its window's (asked once for the steps of one window in a row), else
// the one its "application" parameter names.
const std::string& TestItemDesignWriter::StepApplication(const CTestStep& step) {
    const CWindowKav* window = step.GetStartWindow();
    if (!window) {
        // The member gives the returned reference a home beyond the call; the next step without
        // window overwrites it.
        namedApplication_ = NamedApplication(fields_.names, fields_.values);
        return namedApplication_;
    }
    if (window != applicationWindow_) {
        applicationWindow_ = window;
        // A window without this SMURF value gives an empty name, and the step adds no application.
        windowApplication_ = window->GetSmurfValue("application");
    }
    return windowApplication_;
}

// The step's parameters (read by ReadCommands) as PARAMETERs; its application joins the list
// when new.
void TestItemDesignWriter::AppendStepParameters(const CTestStep& step) {
    // The parameters are read from fields_, so ReadCommands must have run for this step first;
    // both callers do so.
    AppendParameters(document_, fields_.names, fields_.values);
    const std::string& application = StepApplication(step);
    // A linear search keeps the first-named order without duplicates; it compares with case, so
    // names that differ only in case both appear.
    if (!application.empty() && std::find(applications_.begin(), applications_.end(), application) == applications_.end())
        applications_.push_back(application);
}

void TestItemDesignWriter::ReadCommands(const CTestStep& step) {
    // Overwrites fields_ for this step; the instruction and PARAMETERs written afterwards are read
    // from there.
    ParseNameValueList(step.GetCommandsRef(), fields_.instruction, fields_.second, fields_.names, fields_.values);
}

// Completes the current STEP of a step's own record with the step's texts and parameters.
void TestItemDesignWriter::AppendStepFields(const CTestStep& step) {
    ReadCommands(step);
    SetAttributes(document_, {{"description", step.GetDescriptionRef()},
                              {"expected_result_text", step.GetExpectedResultRef()},
                              {"expected_result_value", step.GetResultValueRef()}});
    // Only EUD-ART steps come here, and each of their executable STEPs gets this oracle.
    document_.SetAttribute("test_oracle", "COMPARE_INTEGER");
    document_.SetStringAttribute("instruction", fields_.instruction, "");
    SetCriticalityAndTimeout(document_, step);
    // Here internal_id is the step's id, whereas a group record takes its block text instead.
    document_.SetStringAttribute("internal_id", step.GetId(), "");
    AppendStepParameters(step);
}

int TestItemDesignWriter::Write(const CTaskKav& design, const std::vector<CTestCase*>& testCases, ScriptFile& file) {
    // SetDocument empties the scratch document; the design's text is cut where children would go,
    // so the test cases can be written between head and tail.
    document_.SetDocument();
    document_.AppendElement("TESTDESIGN", "");
    SetAttributes(document_, {{"name", design.GetName()},
                              {"test_level", design.GetTestLevel()},
                              {"test_type", design.GetTestType()},
                              {"description", design.GetDescription()}});
    AppendRequirements(document_, &design);
    const ElementHalves halves = SplitWhereChildrenGo(document_);
    file.Write(halves.head);
    for (const CTestCase* testCase : TestCaseLookahead(testCases)) {
        BeginTestCase(*testCase);
        // Test Commander steps cannot fail, so the result stays 1 for them.
        int result = 1;
        if (eudArt_) {
            result = AppendEudArtSteps(*testCase);
        } else {
            for (const CTestStep* step : testCase->GetSteps()) AppendCommanderStep(*step);
        }
        // The head already written stays in the file, but the caller then returns without
        // committing it.
        if (result != 1) {
            document_.SetDocument();
            return result;
        }
        // Moves the TESTCASE's text into the file; the next BeginTestCase starts the document
        // afresh.
        document_.HandOverText([&file](std::string_view text) { file.Write(text); });
    }
    file.Write(halves.tail);
    return 1;
}

void TestItemDesignWriter::BeginTestCase(const CTestCase& testCase) {
    const CTaskKav* task = testCase.GetTask();
    // Calls a getter of the test case's task through a member pointer; a test case without task
    // gives empty texts, which leave those attributes out.
    const auto taskText = [task](std::string (CTaskKav::*get)() const) { return task ? (task->*get)() : std::string(); };
    document_.SetDocument();
    document_.AppendElement("TESTCASE", "");
    SetAttributes(document_, {{"name", testCase.GetDisplayName()}, {"type", GetTestCaseKindName(testCase.GetType())}});
    if (eudArt_) {
        SetAttributes(document_, {{"category", taskText(&CTaskKav::GetTestType)},
                                  {"title", taskText(&CTaskKav::GetTestGoal)},
                                  {"description", taskText(&CTaskKav::GetDescription)},
                                  {"configuration", taskText(&CTaskKav::GetConfiguration)},
                                  {"required_tool", taskText(&CTaskKav::GetPrecondition)}});
        // Every EUD-ART TESTCASE is marked MAJOR, whatever its steps say.
        document_.SetAttribute("criticality", "MAJOR");
    } else {
        document_.SetStringAttribute("description", taskText(&CTaskKav::GetDescription), "");
    }
    AppendRequirements(document_, task);
}

// One flat STEP per test step, entered and left here, so the next step becomes its sibling under
// TESTCASE.
void TestItemDesignWriter::AppendCommanderStep(const CTestStep& step) {
    ReadCommands(step);
    document_.AppendChildElement("STEP", "");
    document_.EnterChild();
    SetAttributes(document_, {{"name", step.GetNameRef()},
                              {"instruction", fields_.instruction},
                              {"description", step.GetDescriptionRef()}});
    SetCriticalityAndTimeout(document_, step);
    SetAttributes(document_, {{"expected_result_value", step.GetResultValueRef()},
                              {"expected_result_text", step.GetExpectedResultRef()}});
    AppendStepParameters(step);
    document_.LeaveElement();
}

// The steps of a test case mostly come from one task: its file's path is read once for them.
const std::string& TestItemDesignWriter::LibraryOf(const CTestStep& step) {
    const CTaskKav* task = step.GetTask();
    if (task != libraryTask_) {
        libraryTask_ = task;
        // No task, or a task without file, gives an empty library and so no library attribute.
        library_ = task && task->GetFile() ? task->GetFile()->GetPath() : std::string();
    }
    return library_;
}

// position counts every step of the test case, with records or without, so the third step, if it
// has no records, gets step_id 3.
int TestItemDesignWriter::AppendEudArtSteps(const CTestCase& testCase) {
    OpenSteps open(document_);
    // The entry holds views into the record and projectName_, so each entry is written out before
    // the next ReadBlockRecord overwrites it.
    BlockRecordEntry& entry = entry_;
    int position = 0;
    for (const CTestStep* step : testCase.GetSteps()) {
        ++position;
        if (step->GetBBInfos().empty()) {
            // A step without records becomes an executable STEP at depth 1, which closes every
            // STEP still open.
            open.Open(1);
            document_.SetStringAttribute("name", step->GetNameRef(), "");
            document_.SetAttribute("is_executable", "1");
            document_.SetIntAttribute("step_id", position, 0);
            document_.SetAttribute("depth", "1");
            document_.SetStringAttribute("library", LibraryOf(*step), "");
            AppendStepFields(*step);
            continue;
        }
        for (const CTestStepBBInfo* record : step->GetBBInfos()) {
            // A reference that does not split ends the test case with 0, and OpenSteps closes the
            // open STEPs on the way out.
            if (!ReadBlockRecord(*record, projectName_, entry)) return 0;
            open.Open(entry.depth);
            document_.SetStringAttribute("name", entry.name, "");
            document_.SetAttribute("is_executable", entry.executable ? "1" : "0");
            document_.SetStringAttribute("step_id", entry.stepId, "");
            document_.SetIntAttribute("depth", entry.depth, -1);
            document_.SetStringAttribute("library", entry.library, "");
            // The executable record, the step itself, takes the step's own texts and parameters; a
            // group record takes the block's precondition, postcondition, block text and
            // parameters.
            if (entry.executable) {
                AppendStepFields(*step);
                continue;
            }
            SetAttributes(document_, {{"description", record->GetPrecondition()},
                                      {"expected_result_text", record->GetPostcondition()},
                                      {"internal_id", entry.internalId}});
            AppendParameters(document_, entry.parameterNames, entry.parameterValues);
        }
    }
    return 1;
}
