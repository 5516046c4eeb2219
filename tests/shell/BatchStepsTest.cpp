/*
 * Tests the batch steps: name/value pairs for global attributes, the -w start window, generation,
 * conversion and the object map export. Each test builds a project through ProjectTest, runs one
 * step and checks its return, 1 for success and 0 for failure. It also checks the messages
 * TestInteraction collected and the files written in a ScratchFolder. Doubles go in where a step
 * accepts them: a generator table, a converter table, a StepWindows and a file fault injector that
 * makes one rename fail.
 */
#include <gtest/gtest.h>

#include <map>

#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/TestcaseConverterDlg.h"
#include "generation/TestCaseGenerator.h"
#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLineSettings.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "platform/Registry.h"
#include "shell/BatchSteps.h"
#include "shell/MessageLogDlg.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"
#include "FrameDoubles.h"

namespace {

class BatchStepsTest : public ProjectTest {
protected:
    // Every collected message is expected to carry the warning icon. The list is not cleared here,
    // so tests clear TestInteraction().messages themselves before each case.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> texts;
        for (const MessageRequest& message : TestInteraction().messages) {
            EXPECT_EQ(message.icon, MessageIcon::Warning) << message.text;
            texts.push_back(message.text);
        }
        return texts;
    }

    CWindowKav* AddUsableWindow(const std::string& name, CWindowKav* parent = nullptr) {
        // Top-level windows are made dialog boxes and children push buttons. Only visibility is
        // set here, because a plain AddWindow, as for "Hidden" below, leaves a window that the
        // start window check refuses.
        CWindowKav* window = project.AddWindow(name, parent, parent ? kWndPushButton : kWndDialogBox);
        window->SetVisible(true);
        return window;
    }
};

}  // namespace

TEST_F(BatchStepsTest, PairsSetGlobalAttributesInOrderAndWarnAboutNamesThatNameNothing) {
    CAttributeKav* a = project.AddAttribute("A");
    CAttributeKav* b = project.AddAttribute("B");
    AddUsableWindow("Main1");
    // A pair whose name starts with ':' sets an attribute. A later pair for the same name wins, so
    // A ends as "2", and a value holding '=' is kept whole. "Main1", without a colon, is left
    // alone without a warning.
    ApplyNameValuePairs({{":A", "1"}, {":Missing", "x"}, {":B", "x=y"}, {"Main1", "ignored"}, {":A", "2"}});
    EXPECT_EQ(a->GetValue(), "2");
    EXPECT_EQ(b->GetValue(), "x=y");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Invalid Designator: No attribute with name 'Missing' existing! [W0749]",
                          }));
}

TEST_F(BatchStepsTest, AStartWindowMustBeATopLevelWindowThatIsVisibleAndEnabled) {
    CWindowKav* previous = AddUsableWindow("Previous");
    CWindowKav* dialog = AddUsableWindow("Dialog");
    AddUsableWindow("Button", dialog);
    project.AddWindow("Hidden", nullptr, kWndDialogBox);
    AddUsableWindow("Disabled")->SetEnabled(false);
    app.SetStartWindow(previous);

    // Each name fails one check: it is unknown, it has a parent, it is not visible, or it is not
    // enabled.
    const std::pair<const char*, const char*> refused[] = {
        {"Nowhere", "is not existing! [W0985]"},
        {"Button", "has a parent! [W0986]"},
        {"Hidden", "must be visible and enabled! [W0987]"},
        {"Disabled", "must be visible and enabled! [W0987]"},
    };
    for (const auto& [name, reason] : refused) {
        // Cleared for each case so that Warnings() holds just this name's message.
        TestInteraction().messages.clear();
        EXPECT_EQ(SetStartWindowFromCommandLine(name), 0);
        EXPECT_EQ(Warnings(), std::vector<std::string>{std::string("Invalid command line!\nThe start window '") +
                                                       name + "' specified with the -w option " + reason});
        // A refused name leaves the earlier start window in place.
        EXPECT_EQ(app.GetStartWindow(), previous);
    }
    TestInteraction().messages.clear();
    // "dialog" finds the window "Dialog", so the name matches regardless of case.
    EXPECT_EQ(SetStartWindowFromCommandLine("dialog"), 1);
    EXPECT_EQ(app.GetStartWindow(), dialog);
    EXPECT_TRUE(Warnings().empty());
}

namespace {

// Records the request it was given and answers with the result set.
class RecordingGenerator : public TestCaseGenerator {
public:
    // The requests vector is held by reference, so the test still sees each request after the
    // table's unique_ptr has destroyed the generator.
    RecordingGenerator(std::vector<GenerationRequest>& requests, int result) : requests_(requests), result_(result) {}
    int Generate(const GenerationRequest& request, Progress&, int& count) override {
        requests_.push_back(request);
        count = 0;
        // The failing result sets the global message that the batch step shows as its warning at
        // the end of the test.
        if (result_ != kGenerationSuccess) SetGlobalMessage("no way through");
        return result_;
    }

private:
    std::vector<GenerationRequest>& requests_;
    int result_;
};

class LogLines : public ProgressObserver {
public:
    // Collects each progress log line so the test can check the last one.
    void OnLogLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(BatchStepsTest, GenerationCoversTheWholeProjectWithTheBatchRandomSettings) {
    std::vector<GenerationRequest> requests;
    int result = kGenerationSuccess;
    GeneratorTable generators;
    // Both table entries make the same recorder, so the request is recorded whichever kind the
    // step picks.
    generators.taskBased = [&] { return std::make_unique<RecordingGenerator>(requests, result); };
    generators.random = generators.taskBased;
    LogLines log;

    // A whole-project run leaves window, transition and task null, and method code 64 is passed
    // through unchanged.
    EXPECT_EQ(GenerateInBatch(64, &log, generators), 1);
    ASSERT_EQ(requests.size(), 1u);
    const GenerationRequest& request = requests[0];
    EXPECT_EQ(request.project, &app);
    EXPECT_EQ(request.window, nullptr);
    EXPECT_EQ(request.transition, nullptr);
    EXPECT_EQ(request.task, nullptr);
    EXPECT_EQ(request.methodCode, 64);
    EXPECT_EQ(request.random, (RandomTestSettings{.goal = 1, .percentage = 100, .iterations = 70, .maxTestCases = 3,
                                                  .maxLength = 100, .timeout = 0, .method = 1, .dfsDepth = 6}));
    EXPECT_EQ(log.lines.back(), "Generation Completed");
    EXPECT_TRUE(TestInteraction().messages.empty());

    // The factory captured result by reference, so the next generator it makes returns the
    // failure.
    result = kGenerationFailed;
    EXPECT_EQ(GenerateInBatch(2, &log, generators), 0);
    EXPECT_EQ(requests.back().methodCode, 2);
    EXPECT_EQ(log.lines.back(), "Generation Stopped");
    // The generator's global message reaches the user as the step's only warning.
    EXPECT_EQ(Warnings(), std::vector<std::string>{"no way through"});
}

namespace {

// A converter of one exchange file that notes the format it was made for.
class FormatRecorder : public CTestcaseConverter {
public:
    int ExportFile(ExchangeExport& request) override {
        // Only the output path is kept, and the export reports success.
        outputs.push_back(request.output.string());
        return 1;
    }
    // Static because the factory makes a new recorder for each conversion, so the paths must
    // outlive each one.
    static inline std::vector<std::string> outputs;
};

}  // namespace

// The line's format, else the one stored by the last conversion (1 to 14), else the project's.
TEST_F(BatchStepsTest, ConversionTakesTheLinesFormatFirstAndItsScriptPathOnce) {
    std::vector<int> made;
    // One table entry serves four formats on the exchange-file road. made records the format each
    // converter was built for.
    const ConverterTable converters = {{{kFormatSilkTest, kFormatPlainText, kFormatTestPartner, kFormatUft},
                                        ConversionRoad::ExchangeFile,
                                        [&](const ConverterSettings& settings) {
                                            made.push_back(settings.format);
                                            return std::make_unique<FormatRecorder>();
                                        }}};
    app.SetOutputFormat(kFormatUft);
    // A nonzero format on the line wins over the stored "5". With 0, the stored value decides: "5"
    // gives TestPartner and "1" SilkTest. "abc" and "15" are not numbers from 1 to 14, so the
    // project's UFT is used.
    const struct {
        int line;
        const char* stored;
        int used;
    } cases[] = {{kFormatPlainText, "5", kFormatPlainText}, {0, "5", kFormatTestPartner}, {0, "1", kFormatSilkTest},
                 {0, "abc", kFormatUft},                   {0, "15", kFormatUft}};
    for (const auto& c : cases) {
        // The stored format is rewritten before each case, so no case depends on the one before
        // it.
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "TCC_OUTPUT_FORMAT", c.stored,
                            kRegistryText);
        GetCommandLineSettings().outputFormat = c.line;
        made.clear();
        EXPECT_EQ(ConvertInBatch(nullptr, converters), 1);
        // The converter is built exactly once per conversion, for the format that was chosen.
        EXPECT_EQ(made, std::vector<int>{c.used}) << c.line << " " << c.stored;
    }

    FormatRecorder::outputs.clear();
    GetCommandLineSettings().scriptPath = "/given/scripts";
    EXPECT_EQ(ConvertInBatch(nullptr, converters), 1);
    EXPECT_EQ(FormatRecorder::outputs, std::vector<std::string>{"/given/scripts"});
    // The script path is cleared after use, so it applies to one conversion only.
    EXPECT_EQ(GetCommandLineSettings().scriptPath, "");

    // A format that no converter serves fails the step after its message.
    GetCommandLineSettings().outputFormat = kFormatWinRunner;
    // The format has no table entry, so the step returns 0 after a warning that names the format's
    // number.
    EXPECT_EQ(ConvertInBatch(nullptr, converters), 0);
    EXPECT_NE(Warnings().back().find("No converter serves the output format 8"), std::string::npos);
}

// Plain text scripts wait for the end of the run and are then replaced each on its own: one that
// cannot be, after the others were written, keeps its old file and fails the step with its
// warning; the others hold the new run's scripts.
TEST_F(BatchStepsTest, AScriptThatCannotBeReplacedAtTheEndOfTheRunKeepsItsOldFile) {
    ScratchFolder folder;
    app.SetName("Demo");
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    app.SetRootTask(root);
    // Three tasks under the root folder, each with one test case, give three scripts.
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        project.AddTestCase(1, kTestCaseGraphCoverage, project.AddTask(name, root));
    GetCommandLineSettings().outputFormat = kFormatPlainText;
    GetCommandLineSettings().scriptPath = folder.Path().string();
    // The first run writes the scripts into a folder named after the project, here "Demo".
    ASSERT_EQ(ConvertInBatch(nullptr), 1);
    const std::filesystem::path scripts = folder.Path() / "Demo";
    // The scripts are overwritten with "old" so the test can see which ones the second run
    // replaced.
    for (const char* name : {"Alpha", "Beta", "Gamma"}) folder.Write("Demo/" + std::string(name) + ".txt", "old");

    // The injector returns false only for the rename of Beta.txt, so every other write step goes
    // ahead.
    SetFileFaultInjector([](std::string_view step, const std::filesystem::path& target) {
        return step != "rename" || target.filename() != "Beta.txt";
    });
    // The path is set again because the first conversion cleared it.
    GetCommandLineSettings().scriptPath = folder.Path().string();
    EXPECT_EQ(ConvertInBatch(nullptr), 0);
    // The injector is removed before the checks, so the reads below run normally.
    SetFileFaultInjector(nullptr);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Could not create test file for package Beta! [W0772]"});
    EXPECT_EQ(ScratchFolder::Read(scripts / "Beta.txt"), "old");
    for (const char* name : {"Alpha", "Gamma"})
        EXPECT_NE(ScratchFolder::Read(scripts / (std::string(name) + ".txt")), "old") << name;
    // The folder holds just the three scripts and nothing beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scripts), std::filesystem::directory_iterator()), 3);
}

// A script that cannot be replaced ends the batch road and the window road alike: each writes
// every other package, keeps the failed package's old file and names it.
TEST_F(BatchStepsTest, AScriptThatCannotBeReplacedEndsTheBatchAndTheWindowRoadAlike) {
    app.SetName("Demo");
    app.SetOutputFormat(kFormatUniversalFile);
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    app.SetRootTask(root);
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        project.AddTestCase(1, kTestCaseGraphCoverage, project.AddTask(name, root));
    struct Outcome {
        int result = -1;
        std::vector<std::string> warnings;
        std::map<std::string, std::string> files;
    };
    // Each call uses a fresh folder holding the same old scripts. true runs the batch step, and
    // false runs the dialog's ConvertTestCases with no window.
    auto convert = [&](bool batch) {
        ScratchFolder folder;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) folder.Write("Demo/" + std::string(name) + ".txt", "old");
        SetFileFaultInjector([](std::string_view step, const std::filesystem::path& target) {
            return step != "rename" || target.filename() != "Beta.txt";
        });
        GetCommandLineSettings().outputFormat = kFormatUniversalFile;
        GetCommandLineSettings().scriptPath = folder.Path().string();
        // Cleared so that each outcome holds only its own road's warnings.
        TestInteraction().messages.clear();
        Outcome outcome;
        outcome.result = batch ? ConvertInBatch(nullptr) : CTestcaseConverterDlg().ConvertTestCases(nullptr, nullptr, false);
        SetFileFaultInjector(nullptr);
        for (const MessageRequest& message : TestInteraction().messages)
            if (message.icon == MessageIcon::Warning) outcome.warnings.push_back(message.text);
        // Files are keyed by their path relative to the folder, so the two roads' folders compare
        // as maps.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (entry.is_regular_file())
                outcome.files[std::filesystem::relative(entry.path(), folder.Path()).string()] =
                    ScratchFolder::Read(entry.path());
        return outcome;
    };
    const Outcome batch = convert(true);
    const Outcome window = convert(false);
    EXPECT_EQ(batch.result, 0);
    EXPECT_EQ(window.result, 0);
    EXPECT_EQ(batch.warnings, std::vector<std::string>{"Could not create test file for package Beta! [W0772]"});
    EXPECT_EQ(window.warnings, batch.warnings);
    ASSERT_EQ(batch.files.size(), 3u);
    EXPECT_EQ(batch.files.at("Demo/Beta.txt"), "old");
    EXPECT_NE(batch.files.at("Demo/Gamma.txt"), "old");
    // Both roads must leave the same files: Beta old, the others new.
    EXPECT_EQ(window.files, batch.files);
}

// In the window program a UFT conversion runs in the log window "UFT Export Status", which
// shows what the run reports; the other formats report in message boxes, also with no window.
TEST_F(BatchStepsTest, TheWindowProgramShowsAUftConversionInItsMessageLog) {
    ScratchFolder folder;
    const std::string noTestCases = "You have to generate test cases before you can convert them! [W0516]";
    // With windows, a UFT run goes to the message log. Plain text with windows, and UFT without
    // them, report in message boxes.
    const struct {
        int format;
        bool withWindows;
        std::vector<std::string> logTitles;
        std::vector<std::string> boxes;
    } cases[] = {
        {kFormatUft, true, {"UFT Export Status"}, {}},
        {kFormatPlainText, true, {}, {"There are no test cases for the selected object.\n" + noTestCases}},
        {kFormatUft, false, {}, {"There are no test cases for the selected object.\n" + noTestCases}},
    };
    for (const auto& c : cases) {
        TestInteraction().messages.clear();
        GetCommandLineSettings().outputFormat = c.format;
        GetCommandLineSettings().scriptPath = folder.Path().string();
        FakeWindow window;
        StepWindows windows;
        // showMessageLog is set only in the with-windows cases. Without it, UFT falls back to
        // message boxes.
        if (c.withWindows) windows.showMessageLog = [&window](CMessageLogDlg& log) { return window.RunMessageLog(log); };
        // The step returns 1 even though the project has no test cases.
        EXPECT_EQ(ConvertInWindows(windows), 1) << c.format;
        EXPECT_EQ(window.logTitles, c.logTitles) << c.format;
        EXPECT_EQ(Warnings(), c.boxes) << c.format;
        if (!c.logTitles.empty()) {
            // The log's last line is the no-test-cases message without the line about the selected
            // object.
            EXPECT_EQ(window.logLines.back(), noTestCases);
        }
    }
}

// The object maps go below the folder of the line; a failure is a warning only.
TEST_F(BatchStepsTest, TheExportWritesTheObjectMapsAndWarnsWhenItCannot) {
    ScratchFolder folder;
    // The "application" value "Shop" names the folder under the maps path where TestObjects.xml
    // goes.
    AddUsableWindow("Login")->SetSmurfValue("application", "Shop", nullptr, false);
    EXPECT_EQ(ExportSmurfInBatch((folder.Path() / "maps").string()), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "maps" / "Shop" / "TestObjects.xml"));
    EXPECT_TRUE(Warnings().empty());

    // blocked is a file, so the export cannot write below it. The step returns 0 with a single
    // warning that names the path.
    const std::string blocked = folder.Write("blocked", "a file");
    EXPECT_EQ(ExportSmurfInBatch(blocked), 0);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find(blocked), std::string::npos) << Warnings()[0];
}
