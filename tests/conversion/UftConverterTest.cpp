// The UFT converter: the VBScript of each test case, the calls it makes of UFT's automation in
// their order and what it reports when one fails, the repository it exports, and a whole run on
// the file backend of the converter table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "ConversionFixture.h"
#include "RecordingUftAutomation.h"
#include "SilkTestWindows.h"
#include "XmlLint.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/uft/QTP.h"
#include "conversion/uft/UftClassTable.h"
#include "conversion/uft/UftFileAutomation.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ShellServices.h"
#include "model/TransitionKav.h"
#include "model/Win32Styles.h"
#include "model/XMLElement.h"
#include "platform/CommandLineSettings.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "platform/Registry.h"
#include "tests/support/Refusal.h"

namespace {

// Passed as .guiId for windows that the environment test maps to 'Web' and 'Java'.
constexpr int kWeb = 995;
constexpr int kJava = 996;

// Writes a per-user string under the product key, where the converter reads settings such as
// TCC_QTP_SHOW and TCC_QTP_OPEN.
void WriteSetting(const char* name, const std::string& value) {
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, value, kRegistryText);
}

// Builds the dialog Login with a button, an edit field and a list box, tagged for the converter,
// plus the task SignIn. The recorded automation state in uft_ lets tests check the calls made and
// the scripts imported, without the real tool.
class UftConverterTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        InstallFixedClock();
        login_ = AddSpecWindow(project, "Login", nullptr,
                               {.type = kWndDialogBox, .caption = "Log in", .style = win32::WS_CAPTION});
        ok_ = AddSpecWindow(project, "OK", login_, {.caption = "OK", .className = "Button"});
        // The edit field's class name Edit is the nativeclass value that the repository identifies
        // it by.
        name_ = AddSpecWindow(project, "Name", login_, {.type = kWndInputField, .className = "Edit", .numId = 1001});
        // The list box serves the test whose check event it cannot take.
        items_ = AddSpecWindow(project, "Items", login_, {.type = kWndListBox, .numId = 1002});
        // The second argument is a tagging choice; the SMURF test below passes 1 under the name
        // kPreferCaption.
        GenerateUftTags(*login_, 0);
        task_ = project.AddTask("SignIn", root_);
    }

    // The recording automation shares uft_'s state, so the calls and scripts stay readable after
    // the converter is gone. A test that replaces uft_ must do so before making the converter.
    std::unique_ptr<CQTP> MakeConverter(int webTest = 0) {
        return std::make_unique<CQTP>(webTest, &progress_, std::make_unique<RecordingUftAutomation>(uft_));
    }

    // The executable, working folder and arguments reappear in the launch line in this order:
    // path, arguments, folder, then 'open'.
    int Init(CQTP& converter) {
        return converter.Init("Demo", Scripts().string(), "C:\\App\\app.exe", "C:\\App", "-v");
    }

    // The package "SignIn" of the task's test cases.
    int Convert(CQTP& converter, int& count) {
        std::vector<CTestCase*> found;
        // Collects the task's test cases in order into the list the converter takes. The written
        // path is not checked here.
        app.CollectTestCases(nullptr, nullptr, task_, false, true, found);
        TestCaseList list(found.begin(), found.end());
        std::string path;
        return converter.Convert(list, "SignIn", count, path);
    }

    CTestStep* AddEventStep(CTestCase* testCase, const std::string& name, CWindowKav* window, const std::string& event,
                            const std::string& comment = {}, int delay = 0) {
        CTestStep* step = AddStep(testCase, name, window);
        step->SetEvent(event);
        step->SetComment(comment);
        step->SetDelay(delay);
        return step;
    }

    // The calls made of UFT, without the readings of its status.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        // Status readings are dropped, because their number depends on how long the state keeps
        // the tool busy.
        for (const std::string& call : uft_->calls)
            if (call != "GetStatus") calls.push_back(call);
        return calls;
    }

    // A path without extension; the XML export and the converted file add .xml and .tsr to it.
    std::filesystem::path Repository() const { return ProjectFolder() / "_ObjectRepository" / "UFTRepository_Demo"; }

    std::shared_ptr<RecordingUftAutomation::State> uft_ = std::make_shared<RecordingUftAutomation::State>();
    // Collects the progress log that the tests compare line by line.
    Progress progress_;
    CWindowKav* login_ = nullptr;
    CWindowKav* ok_ = nullptr;
    CWindowKav* name_ = nullptr;
    CWindowKav* items_ = nullptr;
    CTaskKav* task_ = nullptr;
};

// One test case gives one imported script: a header, the launch line, and one statement or block
// per step.
TEST_F(UftConverterTest, EachTestCaseBecomesAVbScriptWithItsSteps) {
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    // 2500 ms become 'Wait 2, 500', whole seconds and then the remaining milliseconds, commented
    // with 'Delay of' and the step's comment.
    AddEventStep(testCase, "Press", ok_, "Click", "press it", 2500);
    // Code without a window is written unchanged between BEGIN and END markers, followed by the
    // step's empty comment line.
    AddStep(testCase, "Own code", nullptr)->SetCommands("Foo\nBar");
    // An event that is only a line break writes nothing, and its 300 ms delay writes no Wait
    // either.
    AddEventStep(testCase, "Nothing", name_, "\n", "", 300);
    // The line break in the comment becomes a space.
    AddEventStep(testCase, "Enter", name_, "Input(\"ann\")", "two\r\nlines");
    const std::unique_ptr<CQTP> converter = MakeConverter();
    ASSERT_EQ(Init(*converter), 1) << GetGlobalMessageBuffer();
    int count = 0;
    ASSERT_EQ(Convert(*converter, count), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(count, 1);
    // The recorded state keeps each script imported into the automation: one test case, one
    // script.
    ASSERT_EQ(uft_->scripts.size(), 1u);
    EXPECT_EQ(uft_->scripts[0],
              "' Test Case SignIn_001\n' Converted by KAVRO on 17.05.2024 at 09:30:00\n\n"
              "SystemUtil.Run \"C:\\App\\app.exe\", \"-v\", \"C:\\App\", \"open\"\n"
              "Dialog(\"Login\").WinButton(\"OK\").Click 1, 1, micLeftBtn\t\t' press it\n"
              "Wait 2, 500\t\t' Delay of press it\n"
              "'-- BEGIN User-defined code -----------\nFoo\nBar\n'-- END User-defined code -------------\n\t\t' \n"
              "Dialog(\"Login\").WinEdit(\"Name\").Set \"ann\"\t\t' two lines\n");
}

// The registered browser command sets the launch. Its folder is kept with the program name written
// in lower case without extension, the %1 placeholder is dropped, and the start page is passed as
// an argument. Without a command, the bare program name is used.
TEST_F(UftConverterTest, AWebTestStartsTheBrowserAtTheStartPage) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    const std::pair<const char*, const char*> cases[] = {
        {"\"C:\\Program Files\\IE\\IEXPLORE.EXE\" %1", "SystemUtil.Run \"C:\\Program Files\\IE\\iexplore\", \"http://x\"\n"},
        {"", "SystemUtil.Run \"iexplore\", \"http://x\"\n"},
    };
    for (const auto& [command, expected] : cases) {
        WriteRegistryString(SettingsHive::LocalMachine, "SOFTWARE\\Classes\\Applications\\iexplore.exe\\shell\\open\\command",
                            "", command, kRegistryText);
        // The file automation without progress is enough here, because only the script text is
        // built.
        CQTP converter(1, nullptr, std::make_unique<UftFileAutomation>());
        ASSERT_EQ(converter.Init("Demo", Scripts().string(), "http://x", "", ""), 1) << GetGlobalMessageBuffer();
        std::string script;
        ASSERT_EQ(converter.WriteTestScript(*app.GetTestCases()[0], script), 1);
        // The launch line follows the blank line that ends the header.
        EXPECT_NE(script.find("\n\n" + std::string(expected)), std::string::npos) << script;
    }
}

// Checks the exact sequence of automation calls for one Init and one Convert. The repository is
// converted before the tool is connected. The tool is launched when not already running. Each test
// is created, checked, imported, saved and given the repository.
TEST_F(UftConverterTest, UftIsDrivenInAFixedOrder) {
    // The step on this web page makes the test case associate the Web environment.
    CWindowKav* page =
        AddSpecWindow(project, "Page", nullptr, {.type = kWndMain, .guiId = kWeb, .style = win32::WS_CAPTION});
    GenerateUftTags(*page, 0);
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    AddEventStep(testCase, "Press", ok_, "Click");
    AddEventStep(testCase, "Close", page, "Close");
    // Each call that keeps the tool busy is waited out for 300 ms.
    uft_->busyMs = 300;
    {
        // The block ends the converter before the calls are read, so any call made at its end
        // would be in the list; with default settings there is none.
        const std::unique_ptr<CQTP> converter = MakeConverter();
        ASSERT_EQ(Init(*converter), 1) << GetGlobalMessageBuffer();
        int count = 0;
        ASSERT_EQ(Convert(*converter, count), 1) << GetGlobalMessageBuffer();
    }
    const std::string xml = Repository().string() + ".xml";
    const std::string tsr = Repository().string() + ".tsr";
    // IsLaunched comes twice: before the launch to find a running instance, and after it to
    // confirm. The test is saved under the package folder with the test case's name.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "ConnectRepositoryUtil", "ConvertXmlToTsr " + xml + " " + tsr, "ConnectApplication",
                           "IsLaunched", "Launch", "IsLaunched", "SetVisible 0", "SetRunOption None", "NewTest",
                           "SetOnError Dialog", "AssociateEnvironments Web", "OpenAction Action1",
                           "CheckScriptSyntax", "ImportScript", "SaveTestAs " + (ProjectFolder() / "SignIn" / "SignIn_001").string(),
                           "AttachRepository " + tsr, "SaveTest"}));
    // Each call that makes UFT work is waited for: Launch, NewTest, ImportScript, SaveTestAs and SaveTest.
    EXPECT_EQ(uft_->waitedMs, 5 * 300);
    // The XML export of the repository stays beside the converted file.
    EXPECT_TRUE(std::filesystem::exists(xml));
    // One progress line per stage, in the same order as the calls.
    EXPECT_EQ(progress_.Log().Lines(),
              (std::vector<std::string>{"Creating directory structure", "Exporting object repository as XML",
                                        "Connecting to UFT Object Repository Utilities",
                                        "Converting object repository to TSR format", "Connecting to UFT Application",
                                        "Launching UFT", "Converting test package SignIn",
                                        "Converting test case SignIn_001", "Importing script into UFT",
                                        "Saving script"}));
}

// A step that cannot be written drops its test case with a message, while the next test case is
// still converted and counted.
TEST_F(UftConverterTest, ATestCaseThatCannotBeWrittenIsLeftOutAndTheOthersConverted) {
    // An undetermined check state on a list box item cannot be written, as the message says.
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Bad", items_, "Check(\"x\", UNDETERMINED)");
    AddEventStep(AddTaskTestCase(task_, 2, 0), "Press", ok_, "Click");
    const std::unique_ptr<CQTP> converter = MakeConverter();
    ASSERT_EQ(Init(*converter), 1);
    int count = 0;
    EXPECT_EQ(Refusal([&] { return Convert(*converter, count); }),
              "Error while translating event of step 'Bad' in task 'SignIn':\n"
              "UNDETERMINED is not supported for list or tree items! [W1172]");
    // count includes only the converted test case.
    EXPECT_EQ(count, 1);
    ASSERT_EQ(uft_->scripts.size(), 1u);
    EXPECT_TRUE(uft_->scripts[0].starts_with("' Test Case SignIn_002\n"));
}

// Each way UFT can fail stops the run with its message; where the failure comes from an error
// UFT raised, its description is part of it.
TEST_F(UftConverterTest, EachFailureOfUftStopsWithItsMessage) {
    using State = RecordingUftAutomation::State;
    const struct {
        const char* what;
        // Changes the fresh recorded state so that exactly this failure happens.
        void (*fail)(State&);
        // Whether Init already fails. Otherwise Init must succeed and Convert must fail.
        bool inInit;
        // The end of the message. Some messages have a longer beginning, so ends_with is used.
        const char* expected;
    } cases[] = {
        {"no application", [](State& s) { s.connects = false; }, true, "valid license is available! [W1160]"},
        {"another UFT", [](State& s) { s.launchedBefore = true; }, true,
         "An open instance of UFT has been found.\nPlease close UFT and try again! [W1165]"},
        {"not launched", [](State& s) { s.launchSucceeds = false; }, true, "properly installed! [W1161]"},
        {"ready too late", [](State& s) { s.busyMs = 10100; }, true, "Timeout reached - UFT is not responding! [W1162]"},
        {"no utility", [](State& s) { s.repositoryUtilConnects = false; }, true, "properly installed! [W1164]"},
        {"error in Init", [](State& s) { s.failures["ConvertXmlToTsr"] = UftCall::Failed("no TSR"); }, true,
         "UFT interface COM error [W1166]:\nno TSR"},
        {"error of the launch", [](State& s) { s.failures["Launch"] = UftCall::Failed("boom"); }, true,
         "UFT interface COM error [W1166]:\nboom"},
        {"no new test", [](State& s) { s.failures["NewTest"] = UftCall::Failed("x"); }, false,
         "Failed to create new Test in UFT! [W1167]"},
        {"no action", [](State& s) { s.hasAction = false; }, false, "Failed to connect to Action1 in UFT! [W1168]"},
        {"syntax error", [](State& s) { s.syntaxError = "Expected 'End'"; }, false,
         "UFT detected the following error in test case 'SignIn_001' [W1180]:\nExpected 'End'"},
        {"not imported", [](State& s) { s.failures["ImportScript"] = UftCall::Failed(); }, false,
         "Test case 'SignIn_001' could not be imported into UFT.\nPlease check all steps with self-defined UFT code "
         "for syntactic correctness! [W1169]"},
        {"not saved", [](State& s) { s.failures["SaveTestAs"] = UftCall::Failed(); }, false,
         "Test case 'SignIn_001' could not be saved by UFT! [W1170]"},
        {"error in Convert", [](State& s) { s.failures["AttachRepository"] = UftCall::Failed("locked"); }, false,
         "UFT interface COM error [W1171]:\nlocked"},
    };
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    for (const auto& [what, fail, inInit, expected] : cases) {
        // A fresh state per case, created before the converter that shares it.
        uft_ = std::make_shared<State>();
        fail(*uft_);
        const std::unique_ptr<CQTP> converter = MakeConverter();
        std::string message = Refusal([&] { return Init(*converter); });
        if (!inInit) {
            ASSERT_EQ(message, "") << what;
            int count = -1;
            message = Refusal([&] { return Convert(*converter, count); });
            // A failed Convert leaves count at 0, though it started at -1.
            EXPECT_EQ(count, 0) << what;
        }
        EXPECT_TRUE(message.ends_with(expected)) << what << ": " << message;
    }
    // Ready just at the time-out is in time.
    uft_ = std::make_shared<State>();
    // 10100 ms timed out above, while exactly 10000 ms still counts as ready, so the limit is
    // inclusive.
    uft_->busyMs = 10000;
    EXPECT_EQ(Init(*MakeConverter()), 1) << GetGlobalMessageBuffer();
}

// TCC_QTP_SHOW decides whether the tool is made visible and TCC_QTP_OPEN whether it stays open
// after the run. CloseUftWhenDone closes it even when it is set to stay open.
TEST_F(UftConverterTest, UftIsShownAndClosedAsTheSettingsSay) {
    // Each run gets a fresh state and a converter that ends with the lambda, so the calls made at
    // its end are already in uft_ when has reads them.
    const auto run = [&](const std::function<void(CQTP&)>& beforeEnd) {
        uft_ = std::make_shared<RecordingUftAutomation::State>();
        const std::unique_ptr<CQTP> converter = MakeConverter();
        EXPECT_EQ(Init(*converter), 1) << GetGlobalMessageBuffer();
        beforeEnd(*converter);
    };
    const auto has = [&](const std::string& call) {
        return std::find(uft_->calls.begin(), uft_->calls.end(), call) != uft_->calls.end();
    };
    // The defaults: hidden and left open.
    run([](CQTP&) {});
    EXPECT_TRUE(has("SetVisible 0"));
    EXPECT_FALSE(has("Quit"));

    WriteSetting("TCC_QTP_SHOW", "1");
    // Shown, and closed at the end because it is not to stay open.
    WriteSetting("TCC_QTP_OPEN", "0");
    run([](CQTP&) {});
    EXPECT_TRUE(has("SetVisible 1"));
    EXPECT_TRUE(has("Quit"));

    WriteSetting("TCC_QTP_OPEN", "1");
    // Set to stay open, but the call on the converter still closes it at the end.
    run([](CQTP& converter) { converter.CloseUftWhenDone(); });
    EXPECT_TRUE(has("Quit"));

    // An error at the end is shown at once.
    run([&](CQTP&) { uft_->failures["GetStatus"] = UftCall::Failed("gone"); });
    // The settings from above keep the tool open, so no Quit is expected. The failure is installed
    // after Init, so only the status reading at the end fails, and it is shown as a message at
    // once.
    EXPECT_FALSE(has("Quit"));
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"UFT interface COM error [W1166]:\ngone"});
}

// The environments of a test case come from each step's window. An imported class decides over the
// guiId: 990 alone gives .NET, while 990 with WinButton adds nothing.
TEST_F(UftConverterTest, EnvironmentsComeFromTheGuiBuilderOrTheImportedClass) {
    // Adds a child of Login with the guiId and, when given, an imported description that carries
    // only the class.
    const auto window = [&](const std::string& name, int guiId, const char* importedClass = nullptr) {
        CWindowKav* added = AddSpecWindow(project, name, login_, {.guiId = guiId});
        if (importedClass) {
            auto* description = new CXMLElement("qtpRep:Object");
            description->GetAttributes().Add(new CXMLAttribute("Class", importedClass));
            added->SetToolData(description);
            added->SetImportTool(kFormatUft);
        }
        return added;
    };
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    // Web2 repeats Web, and Plain, Std and Unknown add nothing new, so 13 windows give 9
    // environments in the order they are first used.
    for (CWindowKav* step : {window("Web1", kWeb), window("Net", 990), window("Web2", kWeb), window("Plain", 999),
                             window("Java", kJava), window("Forms", 999, "SwfButton"), window("Std", 990, "WinButton"),
                             window("Unknown", kJava, "NoSuchClass"), window("Delphi", 997), window("Vb", 998),
                             window("Sap", 992), window("Wpf", 993), window("Oracle", 994)})
        AddEventStep(testCase, step->GetName(), step, "Click");
    // A step without a window contributes no environment.
    AddStep(testCase, "No window", nullptr);
    std::vector<std::string> environments;
    // The return value is the number of environments collected.
    EXPECT_EQ(MakeConverter()->CollectEnvironments(*testCase, environments), 9);
    EXPECT_EQ(environments, (std::vector<std::string>{"Web", ".NET", "Java", ".NET Windows Forms", "Delphi",
                                                      "Visual Basic", "SAP", "WPF", "Oracle"}));

    // A test case of standard windows only associates none.
    CTestCase* plain = AddTaskTestCase(project.AddTask("Plain", root_), 1, 0);
    AddEventStep(plain, "Press", ok_, "Click");
    // The same vector is passed again and comes back empty, so it is cleared rather than appended
    // to.
    EXPECT_EQ(MakeConverter()->CollectEnvironments(*plain, environments), 0);
    EXPECT_TRUE(environments.empty());
}

// The repository holds each window's description as an object, nested as the statements'
// object paths nest them.
TEST_F(UftConverterTest, TheRepositoryNestsTheDescriptionsAsObjectPathsDo) {
    // A drop-down combo box gets an edit child in the repository; the drop list Drop gets none.
    CWindowKav* combo = AddSpecWindow(project, "Combo", login_, {.type = kWndComboBox, .style = win32::CBS_DROPDOWN});
    AddSpecWindow(project, "Drop", login_, {.type = kWndComboBox, .numId = 7, .style = win32::CBS_DROPDOWNLIST});
    // Menu becomes an object, but its items File and Open do not.
    CWindowKav* menu = AddSpecWindow(project, "Menu", login_, {.type = kWndMenu});
    CWindowKav* file = AddSpecWindow(project, "File", menu, {.type = kWndMenuItem, .caption = "File"});
    AddSpecWindow(project, "Open", file, {.type = kWndMenuItem, .caption = "Open"});
    // The group box with its own guiId is left out, and its button is placed in the dialog.
    CWindowKav* sapGroup = AddSpecWindow(project, "SapGroup", login_, {.type = kWndGroupBox, .guiId = 991});
    AddSpecWindow(project, "SapOK", sapGroup, {.guiId = 991, .className = "SAPGuiButton"});
    CWindowKav* shop = AddSpecWindow(project, "Shop", nullptr,
                                     {.type = kWndCustom, .caption = "Shop", .guiId = kWeb, .className = "html_frame"});
    AddSpecWindow(project, "Query", shop, {.type = kWndInputField, .caption = "q", .guiId = kWeb});
    // A library window, named with a library prefix in the repository.
    CWindowKav* shared = project.AddWindow("Shared", nullptr, kWndDialogBox, project.Lib());
    shared->SetHasCaption(true);
    // Tagging with 1 gives all three top windows descriptions for the export.
    for (CWindowKav* window : {login_, shop, shared}) GenerateUftTags(*window, 1);
    // A value containing ']]>' must be split over two CDATA sections to survive.
    ok_->GetToolData()->FindByName("qtpRep:Value")->SetValue("a]]>b");
    // An empty extra attribute must still be written.
    ok_->GetToolData()->GetAttributes().Add(new CXMLAttribute("Extra", ""));
    // An imported description may name properties it does not have.
    ok_->GetToolData()->FindChild("qtpRep:BasicIdentification")->GetChildren().Add(new CXMLElement("qtpRep:PropertyRef"));
    ok_->GetToolData()->FindChild("qtpRep:BasicIdentification")->GetChildren().back()->SetValue("missing");
    // The combo box object takes the description's Name, while its edit child keeps the model name
    // Combo.
    combo->GetToolData()->SetAttributeValue("Name", "Combo box");

    // Exports only the repository, without converting any test case.
    CXMLConverter exporter(XmlConverterMode::UftRepository);
    const std::filesystem::path path = folder_ / "repository.xml";
    ASSERT_EQ(exporter.ExportUftRepository(path), 1) << GetGlobalMessageBuffer();
    const std::string text = ReadBytes(path);
    // The header and trailer end lines with LF, the objects with CR LF, as the fragments below
    // show.
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<qtpRep:ObjectRepository "
                                 "xmlns:qtpRep=\"http://www.mercury.com/qtp/ObjectRepository\">\n<qtpRep:Objects>\n"))
        << text;
    // The trailer holds three parameters, param1 to param3, each with the default value, followed
    // by empty metadata.
    EXPECT_TRUE(text.ends_with(
        "</qtpRep:Objects>\n<qtpRep:Parameters>\n"
        "<qtpRep:Parameter Name=\"param1\">\n<qtpRep:DefaultValue Parameter=\"No\"><![CDATA[default]]></qtpRep:DefaultValue>\n"
        "<qtpRep:Description/>\n</qtpRep:Parameter>\n"
        "<qtpRep:Parameter Name=\"param2\">\n<qtpRep:DefaultValue Parameter=\"No\"><![CDATA[default]]></qtpRep:DefaultValue>\n"
        "<qtpRep:Description/>\n</qtpRep:Parameter>\n"
        "<qtpRep:Parameter Name=\"param3\">\n<qtpRep:DefaultValue Parameter=\"No\"><![CDATA[default]]></qtpRep:DefaultValue>\n"
        "<qtpRep:Description/>\n</qtpRep:Parameter>\n</qtpRep:Parameters>\n<qtpRep:Metadata/>\n</qtpRep:ObjectRepository>\n"));
    const std::vector<std::string> fragments = {
        // Every attribute, an empty one too; "]]>" split across two sections; no reference to a
        // missing property.
        "<qtpRep:Object Class=\"WinButton\" Name=\"OK\" Extra=\"\">\r\n<qtpRep:Properties>\r\n"
        "<qtpRep:Property Name=\"nativeclass\" Type=\"STRING\" RegularExpression=\"-1\">\r\n"
        "<qtpRep:Value><![CDATA[a]]]]><![CDATA[>b]]></qtpRep:Value>\r\n</qtpRep:Property>\r\n",
        "<qtpRep:PropertyRef>text</qtpRep:PropertyRef>\r\n</qtpRep:BasicIdentification>\r\n</qtpRep:Object>\r\n",
        // An edit field is found by its native class alone.
        "<qtpRep:Object Class=\"WinEdit\" Name=\"Name\">\r\n<qtpRep:Properties>\r\n"
        "<qtpRep:Property Name=\"nativeclass\" Type=\"STRING\">\r\n<qtpRep:Value><![CDATA[Edit]]></qtpRep:Value>\r\n"
        "</qtpRep:Property>\r\n</qtpRep:Properties>\r\n<qtpRep:BasicIdentification>\r\n"
        "<qtpRep:PropertyRef>nativeclass</qtpRep:PropertyRef>\r\n</qtpRep:BasicIdentification>\r\n</qtpRep:Object>\r\n",
        // The edit field of a combo box, by the combo box's model name; a drop list has none.
        "<qtpRep:Object Class=\"WinComboBox\" Name=\"Combo box\">\r\n",
        "<qtpRep:ChildObjects>\r\n<qtpRep:Object Class=\"WinEdit\" Name=\"Combo\">\r\n",
        "<qtpRep:Object Class=\"WinComboBox\" Name=\"Drop\">\r\n<qtpRep:Properties>\r\n",
        // Menu items are no objects; the SAP button goes into the dialog.
        "<qtpRep:Object Class=\"WinMenu\" Name=\"Menu\">\r\n<qtpRep:Properties>\r\n",
        "</qtpRep:Object>\r\n<qtpRep:Object Class=\"SAPGuiButton\" Name=\"SapOK\">\r\n",
        // A browser holds its page, which is identified by its title.
        "<qtpRep:Object Class=\"Browser\" Name=\"Shop\">\r\n",
        "<qtpRep:ChildObjects>\r\n<qtpRep:Object Class=\"Page\" Name=\"Shop\">\r\n<qtpRep:Properties>\r\n"
        "<qtpRep:Property Name=\"title\" Type=\"STRING\" RegularExpression=\"-1\">\r\n",
        "<qtpRep:PropertyRef>title</qtpRep:PropertyRef>\r\n</qtpRep:BasicIdentification>\r\n<qtpRep:ChildObjects>\r\n"
        "<qtpRep:Object Class=\"WebEdit\" Name=\"Query\">\r\n",
        // A library's window is named with its library.
        "<qtpRep:Object Class=\"Dialog\" Name=\"^Lib:Shared\">\r\n",
    };
    for (const std::string& fragment : fragments) EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\n" << text;
    // The menu items, the group box, the unused property reference and any child objects of the
    // drop list must all be absent.
    for (const char* absent : {"missing", "Name=\"File\"", "Name=\"Open\"", "Name=\"SapGroup\"", "Name=\"Drop\">\r\n<qtpRep:ChildObjects"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    EXPECT_TRUE(PassesXmlLint(path));
    // An external XML parser must read the split value back as the original a]]>b.
    EXPECT_TRUE(PassesReader("python3 -c 'import sys, xml.etree.ElementTree as E\n"
                             "values = [e.text for e in E.parse(sys.argv[1]).iter() if e.tag.endswith(\"}Value\")]\n"
                             "sys.exit(0 if \"a]]>b\" in values else str(values))'",
                             path));
}

// An export that meets an unusable window fails with a message and leaves the existing file as it
// was. A missing parent folder is not created.
TEST_F(UftConverterTest, AWindowWithoutUsableDescriptionStopsTheRepository) {
    CXMLConverter exporter(XmlConverterMode::UftRepository);
    const std::filesystem::path path = folder_ / "repository.xml";
    std::ofstream(path) << "old";
    // An empty class cannot be matched in the class table.
    ok_->GetToolData()->SetAttributeValue("Class", "");
    EXPECT_EQ(Refusal([&] { return exporter.ExportUftRepository(path); }),
              "Window 'OK' cannot be matched to a UFT class! [W1195]");
    // A window added after tagging has no description at all.
    CWindowKav* loose = AddSpecWindow(project, "Loose", login_, {.caption = "x"});
    ok_->GetToolData()->SetAttributeValue("Class", "WinButton");
    EXPECT_EQ(Refusal([&] { return exporter.ExportUftRepository(path); }),
              "Window 'Loose' is missing imported XML information! [W1190]");
    // Both failed exports left the old contents in place.
    EXPECT_EQ(ReadBytes(path), "old");
    // With a description cloned from Login, only the missing folder is left to fail.
    loose->SetToolData(login_->GetToolData()->Clone());
    const std::filesystem::path blocked = folder_ / "missing" / "repository.xml";
    EXPECT_EQ(Refusal([&] { return exporter.ExportUftRepository(blocked); }),
              "Could not create file " + blocked.string() + "! [W1178]");
}

// The row of the converter table writes each test into its folder as UFT would: the action's
// script as Action1/Script.mts in UTF-16.
TEST_F(UftConverterTest, TheFileBackendWritesEachTestIntoAFolderOfItsOwn) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    // The accented text shows that the UTF-16 script keeps characters beyond ASCII.
    AddEventStep(AddTaskTestCase(task_, 2, 0), "Enter", name_, "Input(\"\u00e9t\u00e9\")");
    // A window named like the repository folder gets a folder of its own; test cases with one
    // display name get one each.
    CWindowKav* clash = AddSpecWindow(project, "_ObjectRepository", nullptr,
                                      {.type = kWndDialogBox, .caption = "Clash", .style = win32::WS_CAPTION});
    // Tagged so that the window does not stop the run for lacking a description.
    GenerateUftTags(*clash, 0);
    CTransitionKav* transition = project.AddTransition(clash, "Open_T1");
    // Two graph-coverage test cases on one transition share the display name Open_T1, so the
    // second is written to Open_T1_2.
    for (int number : {1, 2}) AddEventStep(project.AddTestCase(number, kTestCaseGraphCoverage, nullptr, clash, transition),
                                           "Close", clash, "Close");
    // Only the folders the run writes are emptied.
    for (const char* stale : {"SignIn/old.txt", "_ObjectRepository/old.tsr", "Other/keep.txt", "keep.txt"}) {
        std::filesystem::create_directories((ProjectFolder() / stale).parent_path());
        std::ofstream(ProjectFolder() / stale) << "x";
    }
    ConvertInBatch(kFormatUft);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
    // Stale files inside SignIn and _ObjectRepository are gone, while those outside the written
    // folders stay. The repository folder holds only the XML and no .tsr file.
    EXPECT_EQ(FilesBelow(ProjectFolder()),
              (std::vector<std::string>{"Other/keep.txt", "SignIn/SignIn_001/Action1/Script.mts",
                                        "SignIn/SignIn_002/Action1/Script.mts", "_ObjectRepository/UFTRepository_Demo.xml",
                                        "_ObjectRepository_2/Open_T1/Action1/Script.mts",
                                        "_ObjectRepository_2/Open_T1_2/Action1/Script.mts", "keep.txt"}));
    // Script.mts is read as UTF-16, and the accented text comes back intact.
    const std::string script = ReadUtf16(ProjectFolder() / "SignIn" / "SignIn_002" / "Action1" / "Script.mts");
    EXPECT_EQ(script, "' Test Case SignIn_002\n' Converted by KAVRO on 17.05.2024 at 09:30:00\n\n"
                      "Dialog(\"Login\").WinEdit(\"Name\").Set \"\u00e9t\u00e9\"\t\t' \n");
    std::vector<std::string> recorded;
    // Each package folder written is recorded as a test script of the application.
    for (const CTestScript* record : app.GetTestScripts()) recorded.push_back(record->GetPath());
    EXPECT_EQ(recorded, (std::vector<std::string>{(ProjectFolder() / "_ObjectRepository_2").string(),
                                                  (ProjectFolder() / "SignIn").string()}));
    ExpectOutsideReaderAccepts("uft_tests.py", ProjectFolder());
}

// Where no UFT runs, the log says what the run wrote rather than what UFT would have done.
TEST_F(UftConverterTest, TheFileBackendLogsWhatItWrites) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    AddEventStep(AddTaskTestCase(task_, 2, 0), "Press", ok_, "Click");
    // Batch runs take the output format from the command-line settings.
    GetCommandLineSettings().outputFormat = kFormatUft;
    CTestcaseConverterDlg dialog;
    dialog.progress = &progress_;
    ASSERT_EQ(dialog.ConvertTestCases(nullptr, nullptr, true), 1) << GetGlobalMessageBuffer();
    const std::filesystem::path package = ProjectFolder() / "SignIn";
    // Instead of connecting and importing, each test case logs the path of the Script.mts it
    // writes.
    EXPECT_EQ(progress_.Log().Lines(),
              (std::vector<std::string>{"Creating directory structure", "Exporting object repository as XML",
                                        "Converting test package SignIn", "Converting test case SignIn_001",
                                        "Writing " + (package / "SignIn_001" / "Action1" / "Script.mts").string(),
                                        "Converting test case SignIn_002",
                                        "Writing " + (package / "SignIn_002" / "Action1" / "Script.mts").string()}));
}

// The file backend makes what is missing of a test's folder, writes into one that is there, and
// fails where a file stands in the folder's place; the log names the script it writes.
TEST_F(UftConverterTest, TheFileBackendSavesATestWhereverItsFolderIsAsked) {
    // Made already has its Action1 folder, and AFile is a plain file.
    std::filesystem::create_directories(ProjectFolder() / "Made" / "Action1");
    std::filesystem::create_directories(ProjectFolder());
    std::ofstream(ProjectFolder() / "AFile") << "x";
    const struct {
        std::string folder;
        bool saved;
    } cases[] = {
        {(ProjectFolder() / "Test").string(), true},
        {(ProjectFolder() / "Made").string(), true},
        {(ProjectFolder() / "Missing" / "Parents" / "Test").string(), true},
        {(ProjectFolder() / "AFile").string(), false},
        {(ProjectFolder() / "AFile" / "Test").string(), false},
    };
    // A fresh file automation per folder: create a test, import one statement, save it.
    for (const auto& c : cases) {
        UftFileAutomation uft;
        uft.NewTest();
        uft.ImportScript("Window(\"A\").Close\n");
        EXPECT_EQ(uft.SaveTestAs(c.folder).ok, c.saved) << c.folder;
        const std::filesystem::path script = std::filesystem::path(c.folder) / "Action1" / "Script.mts";
        EXPECT_EQ(std::filesystem::exists(script), c.saved) << c.folder;
        if (c.saved) {
            EXPECT_EQ(ReadUtf16(script), "Window(\"A\").Close\n") << c.folder;
        }
        // The log line names Action1/Script.mts under the folder, whether or not saving worked.
        EXPECT_EQ(uft.DescribeStep(UftStep::SaveTest, c.folder), "Writing " + script.string());
    }
    // The description only joins paths, so an empty folder, a trailing slash and the root all give
    // the joined path unchecked.
    for (const std::string folder : {"", "T/", "/"})
        EXPECT_EQ(UftFileAutomation().DescribeStep(UftStep::SaveTest, folder),
                  "Writing " + (std::filesystem::path(folder) / "Action1" / "Script.mts").string())
            << folder;
}

// A run over an earlier one: the package's folder is emptied whole, down to what its tests held
// beside their scripts; a link in it goes without what it points to, and nothing outside the
// package is touched. A file in the place of a test's folder makes way for the folder.
TEST_F(UftConverterTest, ARunOverAnEarlierOneKeepsOnlyWhatItWritesInThePackage) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    AddEventStep(AddTaskTestCase(task_, 2, 0), "Press", ok_, "Click");
    const std::filesystem::path package = ProjectFolder() / "SignIn";
    // The stale tree holds old test folders, an extra test SignIn_009, a deep tree, and a file
    // named like the second test's folder. Other/keep.txt lies outside the package.
    for (const char* stale : {"SignIn/SignIn_001/Action1/Script.mts", "SignIn/SignIn_001/Action1/Resource.mtr",
                              "SignIn/SignIn_001/Default.xls", "SignIn/SignIn_009/Action1/Script.mts",
                              "SignIn/Deep/a/b/c/d/e.txt", "SignIn/SignIn_002", "Other/keep.txt"}) {
        std::filesystem::create_directories((ProjectFolder() / stale).parent_path());
        std::ofstream(ProjectFolder() / stale) << "x";
    }
    // A link to a folder outside the package and a link to a file outside it; removing the links
    // must leave their targets.
    std::filesystem::create_directory_symlink(ProjectFolder() / "Other", package / "Linked");
    std::filesystem::create_symlink(ProjectFolder() / "Other" / "keep.txt", package / "SignIn_001" / "Action1" / "Linked.txt");
    ConvertInBatch(kFormatUft);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
    EXPECT_EQ(FilesBelow(ProjectFolder()),
              (std::vector<std::string>{"Other/keep.txt", "SignIn/SignIn_001/Action1/Script.mts",
                                        "SignIn/SignIn_002/Action1/Script.mts",
                                        "_ObjectRepository/UFTRepository_Demo.xml"}));
    // FilesBelow lists files only, so the package is walked again to show that no empty folders or
    // links remain. The directory iterator does not follow links.
    std::vector<std::string> inPackage;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package))
        inPackage.push_back(entry.path().lexically_relative(package).string());
    std::sort(inPackage.begin(), inPackage.end());
    EXPECT_EQ(inPackage, (std::vector<std::string>{"SignIn_001", "SignIn_001/Action1", "SignIn_001/Action1/Script.mts",
                                                   "SignIn_002", "SignIn_002/Action1", "SignIn_002/Action1/Script.mts"}));
    // The first 24 characters are the new header line plus the start of the next, so the old 'x'
    // was replaced.
    EXPECT_EQ(ReadUtf16(package / "SignIn_001" / "Action1" / "Script.mts").substr(0, 24), "' Test Case SignIn_001\n'");
}

// One untagged window anywhere in the project stops the run before any package is written, even
// though no step uses it.
TEST_F(UftConverterTest, AProjectWithoutDescriptionsConvertsNothing) {
    AddSpecWindow(project, "Untagged", nullptr, {.type = kWndDialogBox, .style = win32::WS_CAPTION});
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    ConvertInBatch(kFormatUft);
    EXPECT_EQ(TestInteraction().Texts(),
              std::vector<std::string>{"Window 'Untagged' is missing imported XML information! [W1190]"});
    EXPECT_FALSE(std::filesystem::exists(ProjectFolder() / "SignIn"));
}

// A window whose tool data is another tool's cannot hold a UFT description: the conversion
// describes it from its type as the tag generation does a window without tool data, and the
// other tool's data stays.
TEST_F(UftConverterTest, AWindowWithAnotherToolsDataConvertsAsOneWithoutToolData) {
    CWindowKav* go = AddSpecWindow(project, "Go", login_, {.caption = "Go", .className = "Button", .numId = 1003});
    CWindowKav* field = AddSpecWindow(project, "Field", login_, {.type = kWndInputField, .className = "Edit", .numId = 1004});
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    AddEventStep(testCase, "Press", go, "Click");
    AddEventStep(testCase, "Enter", field, "Input(\"x\")");
    const std::filesystem::path script = ProjectFolder() / "SignIn" / "SignIn_001" / "Action1" / "Script.mts";
    // The repository and the script of a run: 1 and no message when it succeeded.
    const auto convert = [&](std::string& repository, std::string& statements) {
        // Login's tree is tagged again before each run.
        GenerateUftTags(*login_, 0);
        GetCommandLineSettings().outputFormat = kFormatUft;
        const int result = CTestcaseConverterDlg().ConvertTestCases(nullptr, nullptr, true);
        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
        repository = ReadBytes(Repository().string() + ".xml");
        statements = ReadUtf16(script);
        return result;
    };
    std::string describedRepository, describedScript;
    ASSERT_EQ(convert(describedRepository, describedScript), 1);
    EXPECT_NE(describedRepository.find("<qtpRep:Object Class=\"WinButton\" Name=\"Go\">"), std::string::npos);
    EXPECT_NE(describedRepository.find("<qtpRep:Object Class=\"WinEdit\" Name=\"Field\">"), std::string::npos);
    EXPECT_NE(describedScript.find("Dialog(\"Login\").WinButton(\"Go\").Click 1, 1, micLeftBtn\t\t' \n"
                                   "Dialog(\"Login\").WinEdit(\"Field\").Set \"x\""),
              std::string::npos)
        << describedScript;

    // go loses its tool data and gets SMURF data instead, and field gets a description imported by
    // another tool. Both must convert as if they had no tool data.
    delete go->GetToolData();
    go->SetToolData(nullptr);
    go->SetSmurfValue("application", "Shop", nullptr, false);
    delete field->GetToolData();
    field->SetToolData(new CXMLElement("item"));
    field->SetImportTool(kFormatRanorex);
    std::string repository, statements;
    ASSERT_EQ(convert(repository, statements), 1);
    // The repository and the script match those made from the tagging's own descriptions.
    EXPECT_EQ(repository, describedRepository);
    EXPECT_EQ(statements, describedScript);
    // The conversion leaves go's SMURF data and field's other description in place.
    EXPECT_EQ(go->GetToolData()->GetName(), "smurfData");
    EXPECT_EQ(go->GetSmurfValue("application"), "Shop");
    EXPECT_EQ(field->GetToolData()->GetName(), "item");
}

// A window's UFT description and its SMURF data live side by side: a project that uses SMURF
// gets the repository of the same project without SMURF data, with the tag generation's choice of
// the caption and its ordinal identifiers, whether the SMURF data came before the tagging or after.
TEST_F(UftConverterTest, SmurfDataLeavesTheRepositoryAsTheTaggingMadeIt) {
    // The tagging choice that identifies buttons by their caption.
    constexpr int kPreferCaption = 1;
    CWindowKav* go = AddSpecWindow(project, "Go", login_,
                                   {.rect = {10, 40, 60, 60}, .caption = "&Go", .className = "Button", .numId = 1003});
    // Same caption as Go, so the two buttons are told apart by a location ordinal identifier.
    AddSpecWindow(project, "GoToo", login_,
                  {.rect = {70, 40, 120, 60}, .caption = "&Go", .className = "Button", .numId = 1004});
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", go, "Click");
    // Tags only when asked, runs the batch conversion and returns the repository's raw bytes.
    const auto convert = [&](bool tag) {
        if (tag) GenerateUftTags(*login_, kPreferCaption);
        ConvertInBatch(kFormatUft);
        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
        return ReadBytes(Repository().string() + ".xml");
    };
    const std::string plain = convert(true);
    EXPECT_EQ(plain.find("1003"), std::string::npos) << "the caption identifies the buttons";
    EXPECT_NE(plain.find("<qtpRep:OrdinalIdentifier Type=\"Location\">"), std::string::npos);

    // SMURF data set on Login after the tagging reaches its children, as go's value shows.
    login_->SetSmurfValue("application", "Shop", nullptr, true);
    EXPECT_EQ(convert(false), plain) << "SMURF data given after the tagging";
    EXPECT_EQ(go->GetSmurfValue("application"), "Shop");
    EXPECT_EQ(convert(true), plain) << "the tagging of windows with SMURF data";
    EXPECT_EQ(go->GetSmurfValue("application"), "Shop");
}

// A window renamed after its tagging is named by its new name in the repository and the scripts,
// so that a later window given the freed name is told apart from it: with SMURF data as without.
class UftRenameTest : public UftConverterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UftRenameTest, ARenamedWindowIsAddressedByItsNewName) {
    // With the parameter set, SMURF data is given before the tree is tagged again.
    if (GetParam()) {
        login_->SetSmurfValue("application", "Shop", nullptr, true);
        GenerateUftTags(*login_, 0);
    }
    // The rename must succeed, which frees the name OK.
    ASSERT_TRUE(app.GetWindowList().RenameWindow(ok_, "Accept")) << GetGlobalMessageBuffer();
    // A new window takes the freed name OK, with the caption Cancel.
    CWindowKav* cancel = AddSpecWindow(project, "OK", login_, {.rect = {60, 0, 100, 20}, .caption = "Cancel", .className = "Button"});
    GenerateUftTags(*cancel, 0);
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    AddEventStep(testCase, "Accept", ok_, "Click");
    AddEventStep(testCase, "Cancel", cancel, "Click");
    ConvertInBatch(kFormatUft);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    const std::string script = ReadUtf16(ProjectFolder() / "SignIn" / "SignIn_001" / "Action1" / "Script.mts");
    EXPECT_NE(script.find("Dialog(\"Login\").WinButton(\"Accept\").Click 1, 1, micLeftBtn\t\t' \n"
                          "Dialog(\"Login\").WinButton(\"OK\").Click 1, 1, micLeftBtn\t\t' \n"),
              std::string::npos)
        << script;
    const std::string repository = ReadBytes(Repository().string() + ".xml");
    const size_t accept = repository.find("<qtpRep:Object Class=\"WinButton\" Name=\"Accept\">");
    const size_t okay = repository.find("<qtpRep:Object Class=\"WinButton\" Name=\"OK\">");
    ASSERT_NE(accept, std::string::npos) << repository;
    ASSERT_NE(okay, std::string::npos) << repository;
    // No second object named OK follows the first one's tag.
    EXPECT_EQ(repository.find("Name=\"OK\">", repository.find('>', okay)), std::string::npos) << "one object named OK";
    // The Accept object still carries its caption OK inside its own element.
    EXPECT_LT(repository.find("<![CDATA[OK]]>", accept), repository.find("</qtpRep:Object>", accept));
    // The new OK object carries Cancel.
    EXPECT_LT(repository.find("<![CDATA[Cancel]]>", okay), repository.find("</qtpRep:Object>", okay));
}

// Runs the rename test once with SMURF data and once without, named With and Without.
INSTANTIATE_TEST_SUITE_P(SmurfData, UftRenameTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "With" : "Without"; });

// A UFT run reports into its log, so the closing reports of the run go there too.
TEST_F(UftConverterTest, TheRunReportsItsCountIntoTheLog) {
    // A non-batch run reads its output format from the user settings.
    WriteSetting("TCC_OUTPUT_FORMAT", "7");
    CTestcaseConverterDlg empty;
    empty.progress = &progress_;
    // With nothing to convert, the call still returns 1 and the warning is the last log line.
    EXPECT_EQ(empty.ConvertTestCases(nullptr, nullptr, false), 1);
    EXPECT_EQ(progress_.Log().Lines().back(), "You have to generate test cases before you can convert them! [W0516]");

    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    AddEventStep(AddTaskTestCase(task_, 2, 0), "Press", ok_, "Click");
    CTestcaseConverterDlg dialog;
    dialog.progress = &progress_;
    EXPECT_EQ(dialog.ConvertTestCases(nullptr, nullptr, false), 1);
    EXPECT_EQ(progress_.Log().Lines().back(), "2 Test Case(s) converted! [I0012]");
    // Nothing is shown as a message; the reports went to the log only.
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
}

// Checks the class table: each class name once, with its environment, window type, guiId and
// top-level flag.
TEST(UftClassTable, EveryKnownClassMapsToItsEnvironmentWindowTypeAndBuilder) {
    const std::vector<CQTPWndType>& table = GetUftClassTable();
    // 269 entries, of which 28 are top-level, as counted below.
    ASSERT_EQ(table.size(), 269u);
    std::map<int, int> perType;
    std::set<std::string> names;
    int topLevel = 0;
    for (const CQTPWndType& entry : table) {
        ++perType[entry.windowType];
        names.insert(entry.className);
        topLevel += entry.topLevel;
    }
    // Class names are unique.
    EXPECT_EQ(names.size(), table.size());
    EXPECT_EQ(topLevel, 28);
    // The number of entries per window type; types 16 and 17 have none.
    EXPECT_EQ(perType, (std::map<int, int>{{0, 4}, {1, 3}, {2, 5}, {3, 85}, {4, 6}, {5, 8}, {6, 20}, {7, 4}, {8, 15},
                                          {9, 14}, {10, 10}, {11, 17}, {12, 12}, {13, 12}, {14, 12}, {15, 5}, {18, 13},
                                          {19, 15}, {20, 7}, {21, 2}}));
    const struct {
        const char* className;
        const char* environment;
        int windowType;
        int guiId;
    } samples[] = {
        {"Window", "Standard Windows", 3, 999}, {"WinObject", "Standard Windows", 3, 999},
        {"Dialog", "Standard Windows", 2, 999}, {"SwfButton", ".NET Windows Forms", 8, 990},
        {"JavaButton", "Java", 8, 996},         {"SAPGuiSession", "SAP Windows", 0, 991},
        {"WpfWindow", "Windows Presentation Foundation", 3, 993},
    };
    for (const auto& [className, environment, windowType, guiId] : samples) {
        const CQTPWndType* entry = FindClassEntry(className);
        ASSERT_NE(entry, nullptr) << className;
        EXPECT_EQ(entry->environment, environment);
        EXPECT_EQ(entry->windowType, windowType) << className;
        EXPECT_EQ(entry->guiId, guiId) << className;
    }
    // The lookup is case-sensitive: 'window' is not found, though 'Window' is.
    EXPECT_EQ(FindClassEntry("window"), nullptr);
    // Long environment names map to short ones. Any other name, including one in different case,
    // passes unchanged.
    const std::pair<const char*, const char*> names2[] = {
        {".NET Web Forms", ".NET"}, {".NET Windows Forms", ".NET"}, {"SAP Web", "SAP"}, {"SAP Windows", "SAP"},
        {"VisualAge", "VisualAge Smalltalk"}, {"Windows Presentation Foundation", "WPF"},
        {"Standard Windows", "Standard Windows"}, {"sap web", "sap web"},
    };
    for (const auto& [environment, expected] : names2) EXPECT_EQ(GetToolEnvironmentName(environment), expected);
}

}  // namespace
