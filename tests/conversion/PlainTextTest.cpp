// Plain text and "Universal File": one commented text file per package.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ConversionFixture.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/plaintext/PlainTextConverter.h"
#include "model/TaskKav.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/CommandLineSettings.h"
#include "platform/MessageBuffer.h"
#include "tests/support/FlowBuilder.h"

namespace {

// '#' followed by 68 asterisks. It closes the header, the description block and each test case,
// and opens each test case.
const std::string kBanner = "#" + std::string(68, '*');

class PlainTextTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        // Fields are year, month, day, hour, minute and second. This one prints as "Wed Jun 30
        // 21:49:08 1993" in the plain text header, so outputs are comparable.
        auto clock = std::make_unique<FixedClock>();
        clock->local = {1993, 6, 30, 21, 49, 8};
        InstallClock(std::move(clock));
        login = project.AddTask("Login", root_);
    }

    CTaskKav* login = nullptr;
};

TEST_F(PlainTextTest, APackageIsOneCommentedFileWithCrLfEverywhere) {
    CTestCase* first = AddTaskTestCase(login, 1, 0);
    // Each section is written as a "#" line followed by its text, one "# " line per line. The
    // commands follow without "#", with their LFs written as CRLF. The step without texts leaves
    // no trace.
    CTestStep* step = AddStep(first, "Enter name", nullptr, "Type the name\r\ninto the field", "Accepted");
    step->SetComment("first step");
    step->SetInput("admin");
    step->SetCommands("Type(\"admin\")\nPress(<enter>)");
    AddStep(first, "Nothing to say");
    CTestCase* second = AddTaskTestCase(login, 2, 0);
    // Error case 1 turns "(Normal Case)" into "(Error Case)" in the type line.
    second->SetErrorCase(1);

    ConvertInBatch(kFormatPlainText);
    const std::filesystem::path file = ProjectFolder() / "Login.txt";
    // The file starts with FF FE, the UTF-16 little-endian byte order mark.
    EXPECT_EQ(ReadBytes(file).substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(ReadUtf16(file), kBanner + "\r\n"
                                         "# Project:\t\tDemo\r\n"
                                         "# Testpackage:\tLogin\r\n" +
                                   kBanner + "\r\n# Creation date:\tWed Jun 30 21:49:08 1993\r\n" + kBanner +
                                   "\r\n\r\n" + kBanner +
                                   "\r\n"
                                   "# Test case: Login_001\r\n"
                                   "# Type: Graph Coverage (Normal Case)\r\n"
                                   "\r\n"
                                   "# first step\r\n"
                                   "# Instruction:\r\n"
                                   "# Type the name\r\n"
                                   "# into the field\r\n"
                                   "# Input:\r\n"
                                   "# admin\r\n"
                                   "# Result:\r\n"
                                   "# Accepted\r\n"
                                   "Type(\"admin\")\r\n"
                                   "Press(<enter>)\r\n" +
                                   kBanner + "\r\n\r\n\r\n" + kBanner +
                                   "\r\n"
                                   "# Test case: Login_002\r\n"
                                   "# Type: Graph Coverage (Error Case)\r\n" +
                                   kBanner + "\r\n\r\n\r\n");
    // The run records one test script per package, with its file and the number of test cases it
    // holds.
    ASSERT_EQ(app.GetTestScripts().size(), 1u);
    EXPECT_EQ(app.GetTestScripts()[0]->GetPath(), file.string());
    EXPECT_EQ(app.GetTestScripts()[0]->GetSumTC(), 2);
}

TEST_F(PlainTextTest, UniversalFilesCarryTheFolderDescriptionAndNoDate) {
    CTaskKav* folder = project.AddTask("Orders", root_, kTaskFolder);
    // The trailing CRLF still gives a comment line: the text writes "# Orders of", "# the shop"
    // and "# ".
    folder->SetDescription("Orders of\nthe shop\r\n");
    CTaskKav* order = project.AddTask("Order", folder);
    AddTaskTestCase(order, 1);

    ConvertInBatch(kFormatUniversalFile);
    const std::filesystem::path file = ProjectFolder() / "Order.txt";
    const std::string first = ReadBytes(file);
    const std::string text = ReadUtf16(file);
    EXPECT_EQ(text.substr(0, text.find("# Test case")),
              kBanner + "\r\n# Project:\t\tDemo\r\n# Testpackage:\tOrder\r\n" + kBanner +
                  "\r\n# Orders of\r\n# the shop\r\n# \r\n" + kBanner + "\r\n\r\n" + kBanner + "\r\n");

    // A different clock changes nothing, since a Universal File has no creation date.
    auto later = std::make_unique<FixedClock>();
    later->local = {2030, 1, 1, 0, 0, 0};
    InstallClock(std::move(later));
    ConvertInBatch(kFormatUniversalFile);
    EXPECT_EQ(ReadBytes(file), first) << "two runs over the same model give the same bytes";
}

TEST_F(PlainTextTest, TextsWithBareLineFeedsKeepEveryCharacter) {
    CTestCase* testCase = AddTaskTestCase(login, 1, 0);
    AddStep(testCase, "S", nullptr, "abc\ndef\r\nghi", "x\ny");
    ConvertInBatch(kFormatUniversalFile);
    const std::string text = ReadUtf16(ProjectFolder() / "Login.txt");
    EXPECT_NE(text.find("# Instruction:\r\n# abc\r\n# def\r\n# ghi\r\n# Result:\r\n# x\r\n# y\r\n"), std::string::npos);
    // The file starts with a banner, so the first LF is never at index 0 and lf - 1 stays in
    // range.
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', lf + 1))
        ASSERT_EQ(text[lf - 1], '\r') << "a bare line feed at " << lf;
}

// Only commands stand without "#": a comment or an input of several lines is a comment line
// per line.
TEST_F(PlainTextTest, EveryLineOfACommentOrAnInputIsACommentLine) {
    CTestStep* step = AddStep(AddTaskTestCase(login, 1, 0), "S");
    step->SetComment("first\r\nsecond");
    // Comment and input mix LF and CRLF; each line becomes its own "# " line in both formats.
    step->SetInput("a\nb\r\nc");
    step->SetCommands("Press(<enter>)");
    for (const int format : {kFormatPlainText, kFormatUniversalFile}) {
        ConvertInBatch(format);
        const std::string text = ReadUtf16(ProjectFolder() / "Login.txt");
        EXPECT_NE(text.find("\r\n\r\n# first\r\n# second\r\n# Input:\r\n# a\r\n# b\r\n# c\r\nPress(<enter>)\r\n"),
                  std::string::npos)
            << format << "\n" << text;
    }
}

TEST_F(PlainTextTest, StepsKeepWhatGenerationWroteIntoThemNotTheirTaskStepsTexts) {
    CTaskStep* taskStep = ::AddStep(*login, "Enter name");
    taskStep->SetDescription("Type #~Users:Name#");
    taskStep->SetCommands("Type(#~Users:Name#)");
    CTestCase* testCase = AddTaskTestCase(login, 1, 0);
    CTestStep* step = AddStep(testCase, "Task: Login / Step: Enter name", nullptr, "Type ann");
    // The task step's texts hold "#~Users:Name#" references. The output must show only the step's
    // own resolved texts.
    step->SetBaseStep(taskStep);
    step->SetCommands("Type(\"ann\")");

    ConvertInBatch(kFormatUniversalFile);
    const std::string text = ReadUtf16(ProjectFolder() / "Login.txt");
    EXPECT_NE(text.find("# Type ann\r\nType(\"ann\")\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Users"), std::string::npos);
}

TEST_F(PlainTextTest, AnEmptyPackageGetsItsHeaderAndTheFileAnnouncedIsTheFileWritten) {
    // Driven without the dialog, to compare the announced paths with the written one.
    CPlainTextConverter converter(kFormatPlainText);
    ASSERT_EQ(converter.Init("Demo", Scripts().string(), "", "", ""), 1);
    TestCaseList none;
    // The "/" of the package name becomes "_", so "a/b" is written as Demo/a_b.txt.
    const std::vector<std::filesystem::path> planned = converter.PlannedFiles(none, "a/b");
    int count = -1;
    std::string path;
    ASSERT_EQ(converter.Convert(none, "a/b", count, path), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(planned, std::vector<std::filesystem::path>{path});
    EXPECT_EQ(FilesBelow(Scripts()), std::vector<std::string>{"Demo/a_b.txt"});
    // An empty package still gets the header and ends in the banner plus two CRLFs, i.e. the last
    // 4 characters.
    EXPECT_EQ(ReadUtf16(path).substr(ReadUtf16(path).size() - kBanner.size() - 4), kBanner + "\r\n\r\n");

    // With a_b.txt taken, "A_B", which differs only in case, is moved to A_B_2.txt.
    EXPECT_EQ(converter.PlannedFiles(none, "A_B"), std::vector<std::filesystem::path>{ProjectFolder() / "A_B_2.txt"})
        << "another package never takes the file of the first";
}

TEST_F(PlainTextTest, AWindowAndATaskOfOneNameWriteTwoFiles) {
    CWindowKav* window = AddCaptionedWindow("Login", nullptr, kWndMain);
    // A window test case named "Login" and the task "Login" form two packages. The task's
    // Login_001 lands in Login_2.txt.
    project.AddTestCase(1, kTestCaseTransition, nullptr, window, project.AddTransition(window, "Login_Close"));
    AddTaskTestCase(login, 1);
    ConvertInBatch(kFormatPlainText);
    EXPECT_EQ(FilesBelow(Scripts()), (std::vector<std::string>{"Demo/Login.txt", "Demo/Login_2.txt"}));
    EXPECT_NE(ReadUtf16(ProjectFolder() / "Login_2.txt").find("Login_001"), std::string::npos);
}

TEST_F(PlainTextTest, AFileThatCannotBeWrittenStopsWithW0772AndKeepsTheOldOne) {
    AddTaskTestCase(login, 1);
    ConvertInBatch(kFormatPlainText);
    const std::string before = ReadBytes(ProjectFolder() / "Login.txt");
    // Returning false fails the step, so here only the rename of the finished file fails.
    SetFileFaultInjector([](std::string_view step, const std::filesystem::path&) { return step != "rename"; });
    // A new date makes the new text differ, so unchanged bytes prove the old file stayed.
    auto later = std::make_unique<FixedClock>();
    later->local = {2030, 1, 1, 0, 0, 0};
    InstallClock(std::move(later));
    TestInteraction().messages.clear();
    ConvertInBatch(kFormatPlainText);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"Could not create test file for package Login! [W0772]"});
    EXPECT_EQ(ReadBytes(ProjectFolder() / "Login.txt"), before);
}

// A run leaves its files to its end: every file is written whole before the first is renamed,
// and each is then replaced on its own: one that fails after the others were written keeps its
// old file and is named, and the others are replaced.
TEST_F(PlainTextTest, FilesLeftToTheEndOfTheRunAreEachReplacedOnTheirOwn) {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) AddTaskTestCase(project.AddTask(name, root_), 1);
    ConvertInBatch(kFormatPlainText);
    const std::vector<std::string> files = FilesBelow(Scripts());
    std::map<std::string, std::string> before;
    for (const std::string& file : files) before[file] = ReadBytes(Scripts() / file);
    auto later = std::make_unique<FixedClock>();
    later->local = {2030, 1, 1, 0, 0, 0};
    InstallClock(std::move(later));
    std::vector<std::string> steps;
    SetFileFaultInjector([&steps](std::string_view step, const std::filesystem::path& target) {
        steps.push_back(std::string(step));
        // Only Beta.txt's sync fails, after all three files are written.
        return step != "sync" || target.filename() != "Beta.txt";
    });
    TestInteraction().messages.clear();

    GetCommandLineSettings().outputFormat = kFormatPlainText;
    // A failed package makes the run return 0. Its message is recorded even in batch mode.
    EXPECT_EQ(CTestcaseConverterDlg().ConvertTestCases(nullptr, nullptr, true), 0);
    // The injector holds steps by reference, so it is removed before further file access and
    // before steps goes out of scope.
    SetFileFaultInjector(nullptr);
    const auto firstRename = std::find(steps.begin(), steps.end(), "rename");
    // No file is written after the first rename.
    EXPECT_EQ(std::find(firstRename, steps.end(), "write"), steps.end()) << ::testing::PrintToString(steps);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"Could not create test file for package Beta! [W0772]"});
    EXPECT_EQ(FilesBelow(Scripts()), files) << "no temporary file stays";
    for (const std::string& file : files)
        EXPECT_EQ(ReadBytes(Scripts() / file) == before[file], file == "Demo/Beta.txt") << file;
}

}  // namespace
