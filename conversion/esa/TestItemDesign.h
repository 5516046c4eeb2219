#pragma once
// One TESTDESIGN of an ESA TESTITEM file: a test design with its requirements and test cases,
// each built in turn in the converter's scratch document. The writer collects the applications
// that the steps name, for the object maps that go beside the file.
#include <string>
#include <vector>

#include "conversion/framework/BlockRecordEntry.h"

class CTaskKav;
class CTestCase;
class CTestStep;
class CWindowKav;
class CXMLInterface;
class ScriptFile;

class TestItemDesignWriter {
public:
    // eudArt: the EUD-ART outline (a STEP per building-block record); else Test Commander's.
    TestItemDesignWriter(CXMLInterface& document, bool eudArt, std::string projectName)
        : document_(document), eudArt_(eudArt), projectName_(std::move(projectName)) {}

    // Writes the TESTDESIGN's text to the file test case by test case; 0 with the splitter's
    // message when a building-block reference does not split, and the file is not to be
    // committed then.
    int Write(const CTaskKav& design, const std::vector<CTestCase*>& testCases, ScriptFile& file);

    // In the order first named.
    std::vector<std::string>& Applications() { return applications_; }

private:
    // Starts the document with the TESTCASE, its attributes and requirements.
    void BeginTestCase(const CTestCase& testCase);
    void AppendCommanderStep(const CTestStep& step);
    int AppendEudArtSteps(const CTestCase& testCase);
    void AppendStepFields(const CTestStep& step);
    // The step's commands into fields_.
    void ReadCommands(const CTestStep& step);
    void AppendStepParameters(const CTestStep& step);
    const std::string& StepApplication(const CTestStep& step);
    // The project file that holds the step's task, as the project names it.
    const std::string& LibraryOf(const CTestStep& step);

    // What is read of each step and record, its room used again for the next.
    struct StepCommands {
        std::string instruction;
        std::string second;
        std::vector<std::string> names;
        std::vector<std::string> values;
    };

    CXMLInterface& document_;
    bool eudArt_;
    std::string projectName_;
    std::vector<std::string> applications_;
    const CTaskKav* libraryTask_ = nullptr;
    std::string library_;
    StepCommands fields_;
    BlockRecordEntry entry_;
    const CWindowKav* applicationWindow_ = nullptr;
    std::string windowApplication_;
    std::string namedApplication_;
};
