#pragma once
// One TESTDESIGN of an ESA TESTITEM file: a test design with its requirements and test cases,
// each built in turn in the converter's scratch document. The writer collects the applications
// that the steps name, for the object maps that go beside the file.
#include <string>
#include <vector>

class CTaskKav;
class CTestCase;
class CTestStep;
class CXMLConverter;
class CXMLInterface;
class ScriptFile;

class TestItemDesignWriter {
public:
    // eudArt: the EUD-ART outline (a STEP per building-block record); else Test Commander's.
    TestItemDesignWriter(CXMLConverter& converter, CXMLInterface& document, bool eudArt, std::string projectName)
        : converter_(converter), document_(document), eudArt_(eudArt), projectName_(std::move(projectName)) {}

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
    // The project file that holds the step's task, as the project names it.
    const std::string& LibraryOf(const CTestStep& step);

    CXMLConverter& converter_;
    CXMLInterface& document_;
    bool eudArt_;
    std::string projectName_;
    std::vector<std::string> applications_;
    const CTaskKav* libraryTask_ = nullptr;
    std::string library_;
};
