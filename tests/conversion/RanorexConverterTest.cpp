// The Ranorex converter: the solution's files as a conversion writes them, their ids, the
// templates they are made from, and what a conversion reports.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "SilkTestWindows.h"
#include "XmlLint.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/ranorex/Ranorex.h"
#include "conversion/ranorex/RanorexNames.h"
#include "model/TaskKav.h"
#include "model/Win32Styles.h"
#include "platform/MessageBuffer.h"
#include "platform/Registry.h"
#include "platform/TextUtil.h"

namespace {

// The id MakeRanorexId gives for "Program.cs", as the ids test checks; the project file must list
// Program.cs under this id.
constexpr const char* kProgramId = "50726f67-7261-6d2e-6373-000000000000";

// Each test starts from a project with a Login window holding an OK button and a Name input field,
// and a SignIn task; tests add test cases and steps, then convert with the Ranorex format.
class RanorexConverterTest : public ConversionTest {
protected:
    // The base SetUp runs first, so the project and app exist before windows and the task are
    // added. The exe path "demo.exe" is what the start item of every recording names.
    void SetUp() override {
        ConversionTest::SetUp();
        app.SetExePath("demo.exe");
        login_ = AddCaptionedWindow("Login");
        login_->SetCaption("Log in");
        ok_ = project.AddWindow("OK", login_, kWndPushButton);
        ok_->SetCaption("OK");
        name_ = project.AddWindow("Name", login_, kWndInputField);
        // SignIn becomes a package whose suite is SignIn.rxtst and whose test cases become
        // SignIn_NNN recordings.
        task_ = project.AddTask("SignIn", root_);
    }

    // Tags must be generated before conversion, since the repository and items address windows
    // through them.
    void GenerateTags() { ConversionTest::GenerateTags(kFormatRanorex); }

    // The solution file sits in the project folder, and the project's own files sit in its
    // subfolder "Demo", named after the app.
    std::filesystem::path RanorexFolder() const { return ProjectFolder() / "Demo"; }
    std::string Read(const std::string& file) const { return ReadBytes(RanorexFolder() / file); }

    // Every file below the project folder passes its outside reader, and ends its lines in CR LF.
    static void ExpectReadable(const std::filesystem::path& folder) {
        for (const std::string& file : FilesBelow(folder)) {
            const std::filesystem::path path = folder / file;
            const std::string extension = path.extension().string();
            if (extension == ".cs") {
                EXPECT_TRUE(PassesReader("mcs --parse", path));
            } else if (extension != ".rxsln") {
                EXPECT_TRUE(PassesXmlLint(path));
            }
            const std::string bytes = ReadBytes(path);
            // Jumps two bytes past each CR LF pair, so a lone CR or LF is the next hit. For
            // "a\r\nb\n": CR at 1 matches, the search resumes at 3, finds LF at 4, and "\n" fails
            // the compare.
            for (size_t at = bytes.find_first_of("\r\n"); at != std::string::npos;
                 at = bytes.find_first_of("\r\n", at + 2))
                ASSERT_EQ(bytes.compare(at, 2, "\r\n"), 0) << file << " has a line end other than CR LF at " << at;
            EXPECT_TRUE(IsValidUtf8(bytes)) << file;
        }
    }

    // Set in SetUp and owned by the project; tests use them as parents and step targets.
    CWindowKav* login_ = nullptr;
    CWindowKav* ok_ = nullptr;
    CWindowKav* name_ = nullptr;
    CTaskKav* task_ = nullptr;
};

TEST_F(RanorexConverterTest, TheSolutionHoldsAProjectWithASuitePerPackage) {
    // Test case number 1 names the recording SignIn_001.
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    // The event "Click(R, 2)" must come out as a right-button double click, as the recording check
    // further down expects.
    AddEventStep(testCase, "Press", ok_, "Click(R, 2)");
    // A second package whose test case has no steps, to show an empty recording still gets
    // written.
    AddTaskTestCase(project.AddTask("Empty", root_), 1, 0);
    GenerateTags();
    ConvertInBatch(kFormatRanorex);
    // An empty message list means the conversion reported nothing, neither an error nor a warning.
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    // FilesBelow lists paths sorted, with one suite per package plus a recording and user code
    // file per test case.
    EXPECT_EQ(FilesBelow(ProjectFolder()),
              (std::vector<std::string>{"Demo.rxsln", "Demo/Demo.csproj", "Demo/DemoRepository.rxrep",
                                        "Demo/Empty.rxtst", "Demo/Empty_001.UserCode.cs", "Demo/Empty_001.rxrec",
                                        "Demo/Program.cs", "Demo/SignIn.rxtst", "Demo/SignIn_001.UserCode.cs",
                                        "Demo/SignIn_001.rxrec"}));
    const std::string solution = ReadBytes(ProjectFolder() / "Demo.rxsln");
    // The solution starts with the Visual Studio header and a Project line whose type GUID follows
    // "{".
    EXPECT_TRUE(solution.starts_with("Microsoft Visual Studio Solution File, Format Version 10.00\r\nProject(\"{"));
    EXPECT_TRUE(solution.ends_with("\r\nEndGlobalSection\r\nEndGlobal"));
    // Fourteen LFs with no line end after the final EndGlobal make fifteen lines.
    EXPECT_EQ(std::count(solution.begin(), solution.end(), '\n'), 14);
    EXPECT_NE(solution.find("}\") = \"Demo\", \"Demo\\Demo.csproj\", \"{"), std::string::npos);

    // The suite starts with the UTF-8 byte order mark, unlike the recording, which starts with the
    // XML declaration.
    EXPECT_TRUE(Read("SignIn.rxtst").starts_with("\xEF\xBB\xBF<testsuite name=\"SignIn\" "));
    const std::string recording = Read("SignIn_001.rxrec");
    EXPECT_TRUE(recording.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<recordtable "));
    EXPECT_TRUE(recording.ends_with("</recordtable>"));
    EXPECT_NE(recording.find("<name>SignIn</name>\r\n"), std::string::npos);
    // The class name is the recording's name with a "C" in front.
    EXPECT_NE(recording.find("<codegen classname=\"CSignIn_001\" namespace=\"Demo\"/>"), std::string::npos);
    // The recording's first item starts the application named by the exe path, not maximized.
    EXPECT_NE(recording.find("<runapprecorditem enabled=\"True\" optional=\"False\" maximized=\"False\">\r\n<comment/>\r\n"
                             "<bindings/>\r\n<filename>demo.exe</filename>\r\n"),
              std::string::npos);
    EXPECT_NE(recording.find("action=\"DoubleClick\" button=\"Right\""), std::string::npos);
    // Without steps a recording holds its start item only.
    const std::string empty = Read("Empty_001.rxrec");
    // The start item is closed and directly followed by the end of the item list.
    EXPECT_NE(empty.find("</runapprecorditem>\r\n</recorditems>\r\n"), std::string::npos);

    const std::string program = Read("Program.cs");
    EXPECT_NE(program.find("\r\nnamespace Demo\r\n{\r\n"), std::string::npos);
    // The template placeholder must be replaced, not left in the file.
    EXPECT_EQ(program.find("${StandardNamespace}"), std::string::npos);
    const std::string project = Read("Demo.csproj");
    // Program.cs is listed with the fixed id from the top of this file.
    EXPECT_NE(project.find("<Compile Include=\"Program.cs\">\r\n<id>" + std::string(kProgramId) + "</id>"),
              std::string::npos);
    // Each entry goes right below the second item group: the last package's stand first, and a
    // package's suite above its recordings.
    const size_t places[] = {project.find("<Content Include=\"SignIn.rxtst\">"),
                             project.find("<None Include=\"SignIn_001.rxrec\">"),
                             project.find("<Content Include=\"Empty.rxtst\">"),
                             project.find("<None Include=\"DemoRepository.rxrep\">")};
    // npos is the largest size_t, so a missing earlier entry would sort after found ones and break
    // the order; checking that the last is found then proves all four are found.
    EXPECT_TRUE(std::is_sorted(std::begin(places), std::end(places)) && places[3] != std::string::npos) << project;
    ExpectReadable(ProjectFolder());
}

// A recording refers to its suite by name, to its user code by file and to the repository by
// id; the suite refers to the recording by its id.
TEST_F(RanorexConverterTest, TheFilesReferToEachOtherByIdsMadeFromNames) {
    // Test case number 7 gives the three-digit name SignIn_007.
    CTestCase* testCase = AddTaskTestCase(task_, 7, 0);
    GenerateTags();
    ConvertInBatch(kFormatRanorex);
    // The recording's id comes from the test case's unique id, while the repository's comes from
    // the app name.
    const std::string recordingId = MakeRanorexId(testCase->GetUniqueId());
    const std::string repositoryId = MakeRanorexId("Demo");
    EXPECT_NE(Read("SignIn_007.rxrec").find("<recordtable rxversion=\"3.3.2.19144\" id=\"" + recordingId + "\""),
              std::string::npos);
    // The repository reference uses the repository's id twice, for itself and its root folder, and
    // names the user code file by its file name.
    EXPECT_NE(Read("SignIn_007.rxrec").find("<repository name=\"DemoRepository\" id=\"" + repositoryId +
                                            "\" rxversion=\"3.3.2.19144\" relativepath=\"DemoRepository.rxrep\">\r\n"
                                            "\t<codegen classname=\"Demo_Repository\" namespace=\"Demo\"/>\r\n"
                                            "\t<rootfolder name=\"_rootdummy_\" id=\"" + repositoryId + "\"/>\r\n"
                                            "</repository>\r\n<usercodefile lang=\"CSharp\">SignIn_007.UserCode.cs"
                                            "</usercodefile>\r\n<references/>\r\n</recordtable>"),
              std::string::npos);
    const std::string suite = Read("SignIn.rxtst");
    // The suite's test case takes its id from the task name, the module from "mod" plus the test
    // case's unique id, and the module's ref points at the recording's id.
    EXPECT_NE(suite.find("\t\t<testcase name=\"SignIn\" id=\"" + MakeRanorexId("SignIn") + "\">\r\n\t\t\t<testmodule "
                         "name=\"CSignIn_007\" id=\"" + MakeRanorexId("mod" + testCase->GetUniqueId()) + "\" ref=\"" +
                         recordingId + "\" type=\"Recording\"/>\r\n\t\t</testcase>\r\n"),
              std::string::npos)
        << suite;
    EXPECT_NE(Read("DemoRepository.rxrep").find("<repository name=\"Demo_Repository\" id=\"" + repositoryId + "\""),
              std::string::npos);
    const std::string project = Read("Demo.csproj");
    // Suite ids are made from "suite" plus the package name, so they do not clash with the test
    // case id made from the bare name.
    EXPECT_NE(project.find("<Content Include=\"SignIn.rxtst\">\r\n<CopyToOutputDirectory>Always</CopyToOutputDirectory>"
                           "\r\n<id>" + MakeRanorexId("suiteSignIn") + "</id>\r\n</Content>\r\n"),
              std::string::npos);
    // The user code file hangs below its recording and takes its id from its own file name.
    EXPECT_NE(project.find("<Compile Include=\"SignIn_007.UserCode.cs\">\r\n<DependentUpon>SignIn_007.rxrec"
                           "</DependentUpon>\r\n<UserCode>true</UserCode>\r\n<id>" +
                           MakeRanorexId("SignIn_007.UserCode.cs") + "</id>\r\n</Compile>\r\n"),
              std::string::npos);
}

TEST_F(RanorexConverterTest, IdsKeepApartTextsThatShareTheirEndsAndIdentifiersAreCSharp) {
    EXPECT_EQ(MakeRanorexId("Program.cs"), kProgramId);
    // Non-ASCII text gives the same id as the general GUID text maker.
    EXPECT_EQ(MakeRanorexId("Grüße"), MakeGuidText("Grüße"));
    // Each pair shares a long start or end, so an id built from only part of the text would
    // collide.
    const std::pair<const char*, const char*> apart[] = {
        {"TaskA_001.UserCode.cs", "TaskB_001.UserCode.cs"},
        {"suiteLogin_Customer_A", "suiteLogin_Customer_B"},
        {"kavro1234567890aBmore", "kavro1234567890aBless"},
        {"\u20AC", "\u00AC"},
    };
    for (const auto& [first, second] : apart) {
        EXPECT_NE(MakeRanorexId(first), MakeRanorexId(second)) << first;
        EXPECT_EQ(MakeRanorexId(first), MakeRanorexId(first)) << "the same text gives the same id";
        // Thirty-six characters: 32 hex digits and four hyphens in 8-4-4-4-12 groups.
        EXPECT_EQ(MakeRanorexId(first).size(), 36u);
        // The hyphens stand at 8, 13, 18 and 23; index 23 is the last one, before the final twelve
        // digits.
        EXPECT_EQ(MakeRanorexId(first)[23], '-');
    }
    // Spaces and punctuation become "_"; a leading digit or an empty name gets a "_" in front;
    // "class" is a keyword but "Class" is not; non-ASCII letters stay; one multi-byte character
    // gives one "_".
    const std::pair<const char*, const char*> identifiers[] = {
        {"My Proj", "My_Proj"}, {"2nd", "_2nd"},   {"", "_"},           {"class", "_class"},
        {"Größe", "Größe"},     {"a-b.c", "a_b_c"}, {"x\u20ACy", "x_y"}, {"Class", "Class"},
    };
    for (const auto& [name, identifier] : identifiers) EXPECT_EQ(MakeCSharpIdentifier(name), identifier) << name;
}

TEST_F(RanorexConverterTest, StepsBecomeItemsAndTheMethodsTheyCallJoinTheUserCode) {
    // A table and a list box, whose events the conversion turns into calls of template methods.
    CWindowKav* grid = project.AddWindow("Grid", login_, kWndTable);
    CWindowKav* items = project.AddWindow("Items", login_, kWndListBox);
    CTestCase* first = AddTaskTestCase(task_, 1, 0);
    // The comment holds XML specials, which must be escaped in the recording.
    AddEventStep(first, "Check", grid, "Verify(Value, 1, 2, \"c\")")->SetComment("reads <it> & more");
    // A step with an event but no window; the recording must not contain it.
    AddStep(first, "No window")->SetEvent("Click");
    // A step without a window that holds commands becomes a user method numbered from 1 in this
    // test case.
    CTestStep* userCode = AddEventStep(first, "Code", nullptr, "");
    userCode->SetCommands("int a = 1;\r\nint b = a;");
    userCode->SetComment("first\r\ncode");
    AddEventStep(first, "Click", grid, "Click(1, 2)");
    // A step on a window that also holds commands gives the second user method.
    AddEventStep(first, "More code", ok_, "Click")->SetCommands("Report.Info(\"x\");");
    // The second test case checks that user method numbering restarts and that repeated calls are
    // written once.
    CTestCase* second = AddTaskTestCase(task_, 2, 0);
    AddEventStep(second, "Tick", items, "Check(last, TRUE)");
    AddEventStep(second, "Again", items, "Check(1, FALSE)");
    AddEventStep(second, "Code", nullptr, "")->SetCommands("Delay.Seconds(1);");
    GenerateTags();
    ConvertInBatch(kFormatRanorex);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    const std::string recording = Read("SignIn_001.rxrec");
    // The Verify(Value, ...) event on the table calls ValidateTableValue, and the step comment is
    // XML-escaped.
    EXPECT_NE(recording.find("methodname=\"ValidateTableValue\">\r\n<comment>reads &lt;it&gt; &amp; more</comment>\r\n"),
              std::string::npos);
    // The user code item keeps the two-line comment with its CR LF and carries no arguments.
    EXPECT_NE(recording.find("<userrecorditem enabled=\"True\" optional=\"False\" duration=\"1000ms\" "
                             "methodname=\"UserMethod_1\">\r\n<comment>first\r\ncode</comment>\r\n<bindings/>\r\n"
                             "<arguments/>\r\n</userrecorditem>\r\n"),
              std::string::npos);
    EXPECT_NE(recording.find("methodname=\"ClickTableCell\""), std::string::npos);
    EXPECT_NE(recording.find("methodname=\"UserMethod_2\""), std::string::npos);
    EXPECT_EQ(recording.find("No window"), std::string::npos);

    // Methods in the order of their first call, each followed by those it calls in its turn; then
    // the helpers.
    const std::string code = Read("SignIn_001.UserCode.cs");
    std::vector<size_t> places;
    // The expected order puts the template methods before the user methods, though the first user
    // method is called before ClickTableCell, and the Find helper comes last.
    for (const char* method : {"void Init(", "void ValidateTableValue(", "void ClickTableCell(", "void SelectRow(",
                               "void UserMethod_1(", "void UserMethod_2(", "T Find<T>("})
        places.push_back(code.find(method));
    // As with the project entries, checking only the last position for npos suffices once the list
    // is sorted.
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()) && places.back() != std::string::npos) << code;
    // The commands are split at CR LF and each line is indented by three tabs inside the method
    // body.
    EXPECT_NE(code.find("\t\tpublic void UserMethod_1()\r\n\t\t{\r\n\t\t\tint a = 1;\r\n\t\t\tint b = a;\r\n\t\t}\r\n"),
              std::string::npos);
    EXPECT_TRUE(code.starts_with("using System;\r\nusing System.Collections.Generic;\r\n"));
    EXPECT_NE(code.find("using Ranorex.Core.Testing;\r\n\r\nnamespace Demo\r\n{\r\n\tpublic partial class CSignIn_001\r\n\t{\r\n"),
              std::string::npos);
    EXPECT_TRUE(code.ends_with("\t}\r\n}\r\n"));

    // Numbering starts again; a method called twice is written once.
    const std::string next = Read("SignIn_002.UserCode.cs");
    // The only code step of this test case is UserMethod_1 again.
    EXPECT_NE(next.find("public void UserMethod_1()\r\n\t\t{\r\n\t\t\tDelay.Seconds(1);"), std::string::npos);
    EXPECT_EQ(next.find("UserMethod_2"), std::string::npos);
    EXPECT_NE(next.find("void CheckListItem("), std::string::npos);
    // Searching again one byte past the first hit proves CheckListItem, called by two steps, is
    // written only once.
    EXPECT_EQ(next.find("void CheckListItem(", next.find("void CheckListItem(") + 1), std::string::npos);
    // SelectListItem must be written though no step of this test case selects.
    EXPECT_NE(next.find("void SelectListItem("), std::string::npos);
    ExpectReadable(ProjectFolder());
}

// A test case whose steps do not translate is left out; the others and the suite are written,
// and the run stops with the message of the step and names the package it left out.
TEST_F(RanorexConverterTest, ATestCaseThatDoesNotTranslateIsLeftOut) {
    CWindowKav* menu = project.AddWindow("Menu", login_, kWndMenu);
    // A separator menu item, which has no Ranorex counterpart, so a click on it cannot translate.
    CWindowKav* line = CreateWindowOfType(kWndMenuItem, {.id = "Line", .style = win32::MF_SEPARATOR});
    line->SetFile(project.Main());
    app.GetWindowList().Add(line);
    menu->AddChild(line);
    CTestCase* broken = AddTaskTestCase(task_, 1, 0);
    AddEventStep(broken, "Separator", line, "Click");
    // Test case 2 of the same package translates and must still be written.
    AddEventStep(AddTaskTestCase(task_, 2, 0), "Press", ok_, "Click");
    // A later package, which the stopped run never reaches.
    AddTaskTestCase(project.AddTask("Zeta", root_), 1, 0);
    GenerateTags();
    ConvertInBatch(kFormatRanorex);

    // Exactly two messages: the step's error and the stop notice.
    ASSERT_EQ(TestInteraction().Texts().size(), 2u);
    // The step error names the step and task, then the message text for id 44283 with the window's
    // name.
    EXPECT_EQ(TestInteraction().Texts()[0], "Error while translating event of step 'Separator' in task 'SignIn':\n" +
                                                FormatMessageId(44283, "Line") + " [W1172]");
    EXPECT_EQ(TestInteraction().Texts()[1], "The conversion stopped at package SignIn; these packages were not "
                                            "converted: Zeta");
    // SignIn_001's files are absent, and no Zeta suite exists since the run stopped at SignIn.
    EXPECT_EQ(FilesBelow(RanorexFolder()),
              (std::vector<std::string>{"Demo.csproj", "DemoRepository.rxrep", "Program.cs", "SignIn.rxtst",
                                        "SignIn_002.UserCode.cs", "SignIn_002.rxrec"}));
    const std::string suite = Read("SignIn.rxtst");
    EXPECT_EQ(suite.find("CSignIn_001"), std::string::npos);
    EXPECT_NE(suite.find("<testmodule name=\"CSignIn_002\""), std::string::npos);
    EXPECT_NE(Read("Demo.csproj").find("<Content Include=\"SignIn.rxtst\">"), std::string::npos);
    // The left-out test case has no entry in the project file either.
    EXPECT_EQ(Read("Demo.csproj").find("SignIn_001"), std::string::npos);
    // The conversion leaves no test scripts in the app.
    EXPECT_EQ(app.GetTestScripts().size(), 0u);
}

TEST_F(RanorexConverterTest, AWebTestOpensTheStartPage) {
    app.SetWebTest(1);
    // The start page URL holds "&", which must be escaped in the recording.
    app.SetExePath("http://shop/?a=1&b=2");
    AddTaskTestCase(task_, 1, 0);
    ConvertInBatch(kFormatRanorex);
    const std::string recording = Read("SignIn_001.rxrec");
    // A web test starts with an item that opens the site in the browser, in place of the
    // run-application item.
    EXPECT_NE(recording.find("<recorditems>\r\n<openwebsiterecorditem enabled=\"True\" optional=\"False\" browser=\"IE\" "
                             "args=\"\" maximized=\"False\">\r\n<comment/>\r\n<bindings/>\r\n"
                             "<url>http://shop/?a=1&amp;b=2</url>\r\n<args/>\r\n</openwebsiterecorditem>\r\n"
                             "</recorditems>\r\n"),
              std::string::npos)
        << recording;
    EXPECT_TRUE(PassesXmlLint(RanorexFolder() / "SignIn_001.rxrec"));
}

// Names become file names that no other file of the run takes, are escaped in XML and made
// into C# identifiers in code.
TEST_F(RanorexConverterTest, AnyNameGivesReadableFilesOfItsOwn) {
    // The name holds a space, XML specials, non-ASCII text and a CDATA end marker.
    const std::string projectName = "My Proj & <ü> ]]>";
    app.SetName(projectName);
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click")->SetComment("]]> & <");
    // A second test case numbered 1 in the same task, so its files need a different name.
    AddTaskTestCase(task_, 1, 0);
    login_->SetCaption("Log's <in> & \"out\" ]]>");
    CTestCase* typed = AddTaskTestCase(task_, 2, 0);
    AddEventStep(typed, "Type", name_, "Type(\"<ctrl>-\\\" & ]]>\")");
    AddEventStep(typed, "Input", name_, "Input(\"]]> <x>\")");
    GenerateTags();
    ConvertInBatch(kFormatRanorex);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    // Files and folders take the name as every tool maps it.
    const std::string fileName = "My Proj & _\u00fc_ ]]_";
    // The solution folder and the project folder inside it both take the mapped name.
    const std::filesystem::path folder = Scripts() / fileName / fileName;
    // The second test case numbered 1 takes the suffix "_2", giving SignIn_001_2.
    EXPECT_EQ(FilesBelow(folder),
              (std::vector<std::string>{fileName + ".csproj", fileName + "Repository.rxrep", "Program.cs",
                                        "SignIn.rxtst", "SignIn_001.UserCode.cs", "SignIn_001.rxrec",
                                        "SignIn_001_2.UserCode.cs", "SignIn_001_2.rxrec", "SignIn_002.UserCode.cs",
                                        "SignIn_002.rxrec"}));
    const std::string suite = ReadBytes(folder / "SignIn.rxtst");
    EXPECT_NE(suite.find("<testmodule name=\"CSignIn_001\""), std::string::npos);
    EXPECT_NE(suite.find("<testmodule name=\"CSignIn_001_2\""), std::string::npos);
    // Each space, "&", "<", ">" and "]" becomes "_" and ü stays: four underscores between "Proj"
    // and "ü", five after it.
    const std::string identifier = "My_Proj____ü_____";
    EXPECT_NE(ReadBytes(folder / "Program.cs").find("\r\nnamespace " + identifier + "\r\n"), std::string::npos);
    EXPECT_NE(ReadBytes(folder / "SignIn_001_2.UserCode.cs").find("public partial class CSignIn_001_2\r\n"),
              std::string::npos);
    const std::string recording = ReadBytes(folder / "SignIn_001_2.rxrec");
    // In XML the repository name keeps the raw app name escaped, with "Repository" appended.
    EXPECT_NE(recording.find("<repository name=\"My Proj &amp; &lt;ü&gt; ]]&gt;Repository\""), std::string::npos);
    EXPECT_NE(recording.find("<codegen classname=\"" + identifier + "_Repository\" namespace=\"" + identifier + "\"/>"),
              std::string::npos);
    ExpectReadable(Scripts() / fileName);
}

// A solution names its project between quotes and knows no escape: the project's name there is
// its identifier, and the files of the Ranorex project have no quote in their names.
TEST_F(RanorexConverterTest, TheSolutionNamesItsProjectInQuotes) {
    // Double quotes cannot appear in the solution's quoted project name, and they map to "_" in
    // file names.
    app.SetName("My \"Shop\"");
    AddTaskTestCase(task_, 1, 0);
    GenerateTags();
    ConvertInBatch(kFormatRanorex);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
    // Each quote becomes "_" in folder and file names: "My \"Shop\"" gives "My _Shop_".
    const std::filesystem::path folder = Scripts() / "My _Shop_";
    const std::string solution = ReadBytes(folder / "My _Shop_.rxsln");
    // The solution names the project "My__Shop_", with the space and the first quote each made
    // "_", and the project id comes from the raw name plus ".csproj".
    EXPECT_NE(solution.find("}\") = \"My__Shop_\", \"My _Shop_\\My _Shop_.csproj\", \"{" +
                            MakeRanorexId("My \"Shop\".csproj") + "}\"\r\n"),
              std::string::npos)
        << solution;
    EXPECT_TRUE(std::filesystem::exists(folder / "My _Shop_" / "My _Shop_.csproj"));
}

// A file that cannot be written stops the run with its message; a folder of its name stands in
// the way here.
TEST_F(RanorexConverterTest, AFileThatCannotBeWrittenStopsTheRun) {
    AddTaskTestCase(task_, 1, 0);
    // Each case puts a folder where one file must go; the run must stop with that file's message
    // only.
    const std::pair<std::string, std::string> cases[] = {
        {"Demo.rxsln", "Could not create Ranorex solution file 'Demo.rxsln'! [W1198]"},
        {"Demo/DemoRepository.rxrep",
         "Could not create file " + (ProjectFolder() / "Demo" / "DemoRepository.rxrep").string() + "! [W1178]"},
        {"Demo/Demo.csproj", "Could not create Ranorex project file 'Demo.csproj'! [W1201]"},
        {"Demo/Program.cs", "Could not create Ranorex solution file 'Demo'! [W1198]"},
        {"Demo/SignIn_001.rxrec", "Could not create file for test case SignIn_001! [W1199]"},
        {"Demo/SignIn_001.UserCode.cs", "Could not open file SignIn_001.UserCode.cs for writing! [W1196]"},
        {"Demo/SignIn.rxtst", "Could not create file for test case SignIn! [W1199]"},
    };
    for (const auto& [obstacle, message] : cases) {
        // Removing the whole output clears the previous case's files and obstacle.
        std::filesystem::remove_all(Scripts());
        std::filesystem::create_directories(ProjectFolder() / obstacle);
        // Messages are cleared so each case sees only its own.
        TestInteraction().messages.clear();
        ConvertInBatch(kFormatRanorex);
        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{message}) << obstacle;
    }
}

TEST_F(RanorexConverterTest, TheTemplatesComeFromTheInstallation) {
    // An installation folder with an empty RanorexAddIn folder, so every template is missing at
    // first.
    const std::filesystem::path installation = folder_ / "installation";
    std::filesystem::create_directories(installation / "RanorexAddIn");
    // The converter finds its templates below the folder stored in this registry value.
    WriteRegistryString(SettingsHive::LocalMachine, std::string(kProductKey), "InstallationDir", installation.string(),
                        kRegistryText);
    // Init returning 1 means success, given as an empty string; any other result gives the message
    // buffer's text.
    const auto convert = [&] {
        CRanorex converter;
        return converter.Init("Demo", Scripts().string(), "demo.exe", "", "") == 1 ? std::string()
                                                                                   : GetGlobalMessageBuffer();
    };
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(installation / "RanorexAddIn" / name, std::ios::binary) << text;
    };
    // The project template is read first, so it is the first file reported missing.
    EXPECT_EQ(convert(), "Could not find file " + (installation / "RanorexAddIn" / "csProjectTemp.txt").string() +
                             "! [W1197]");
    // An indented item group does not count: the project file takes no entries.
    write("csProjectTemp.txt", "<Project>\n<ItemGroup>\n</ItemGroup>\n  <ItemGroup>\n  </ItemGroup>\n</Project>\n");
    // With the project template present, the Program template is the next one missing, and the
    // project file is already written.
    EXPECT_TRUE(convert().ends_with("Programmcs.txt! [W1197]"));
    // The LF lines of the template are written with CR LF; the indented item group kept no entries
    // either.
    EXPECT_EQ(Read("Demo.csproj"), "<Project>\r\n<ItemGroup>\r\n</ItemGroup>\r\n  <ItemGroup>\r\n  </ItemGroup>\r\n"
                                   "</Project>\r\n");
    write("Programmcs.txt", "// head\r\n  ${StandardNamespace}\r\n{ }\r\n");
    EXPECT_TRUE(convert().ends_with("UserCodeMethods.txt! [W1197]"));
    // The placeholder's line, indentation included, becomes "namespace Demo".
    EXPECT_EQ(Read("Program.cs"), "// head\r\nnamespace Demo\r\n{ }\r\n");
    // Lines before the first KAVRO_DEF are dropped; a KAVRO_DEF with no name starts no method, so
    // "lost" goes nowhere.
    write("UserCodeMethods.txt", "dropped\nKAVRO_DEF Init\n\t\tvoid Init() {}\nKAVRO_DEF Private\nKAVRO_DEF\n\tlost\n");
    CRanorex converter;
    ASSERT_EQ(converter.Init("Demo", Scripts().string(), "demo.exe", "", ""), 1) << GetGlobalMessageBuffer();
    // Bodies keep the template's LF line ends, and Private, with no lines, maps to an empty body.
    EXPECT_EQ(converter.GetUserMethods(),
              (std::map<std::string, std::string>{{"Init", "\t\tvoid Init() {}\n"}, {"Private", ""}}));
}

// Every method that an item can call, and every method those call, is in the installed
// template, and a user code file with all of them reads as C#.
TEST_F(RanorexConverterTest, TheInstalledTemplateDefinesEveryMethodThatAnItemCalls) {
    CRanorex converter;
    // This Init reads the templates of the real installation, not a test folder.
    ASSERT_EQ(converter.Init("Demo", Scripts().string(), "demo.exe", "", ""), 1) << GetGlobalMessageBuffer();
    const std::map<std::string, std::string>& methods = converter.GetUserMethods();
    for (const char* method :
         {"CheckListItem", "CheckRow", "CheckMenuItem", "CheckTreeItem", "ClickToolbarButton", "ClickTableCell",
          "ExpandTree", "SelectComboBoxItem", "SelectListItem", "SelectRow", "SelectTreeItem", "SelectTabPage",
          "ResizeWnd", "MoveWnd", "ScrollWindow", "ValidateListSelection", "ValidateTableSelection",
          "ValidateComboBoxValue", "ValidateListValue", "ValidateTabValue", "ValidateTableValue", "WaitEnabled",
          "WaitTextValue", "WaitComboBoxValue", "GetTreeItem", "WaitForValue", "Init"}) {
        ASSERT_TRUE(methods.count(method)) << method;
        // Init takes no arguments; every other method takes a string path first, with a space
        // before the name.
        const std::string signature = " " + std::string(method) + (method == std::string("Init") ? "()" : "(string path");
        EXPECT_NE(methods.at(method).find(signature), std::string::npos) << method;
    }
    // Private must exist for the later check that every method is written.
    ASSERT_TRUE(methods.count("Private"));

    const struct {
        int type;
        std::vector<const char*> events;
    } windows[] = {
        {kWndListBox, {"Check(1, TRUE)", "Verify(Selection, \"a\")", "Verify(Value, 1, \"a\")", "Select(1)"}},
        {kWndListView, {"Check(1, TRUE)", "Verify(Selection, \"a\")", "Verify(Value, 1, \"a\")", "Select(1)"}},
        {kWndTreeControl, {"Check(1, TRUE)", "Expand(\"a\", 1)", "Select(\"a\")"}},
        {kWndToolBar, {"Click(1)"}},
        {kWndTable, {"Click(1, 1)", "Verify(Value, 1, 1, \"a\")"}},
        {kWndComboBox, {"Select(1)", "Verify(Value, 1, \"a\")", "Wait(1, Value, \"a\")"}},
        {kWndTabControl, {"Select(\"a\")", "Verify(Value, \"a\")"}},
        {kWndInputField, {"Wait(1, Enabled, \"a\")", "Wait(1, Caption, \"a\")"}},
        {kWndDialogBox, {"Position(Resize, 1, 1)", "Position(Move, 1, 1)", "Scroll(V, 1)"}},
    };
    CTestCase* all = AddTaskTestCase(task_, 1, 0);
    int n = 0;
    for (const auto& [type, events] : windows) {
        // Dialog boxes are made as captioned windows; each branch increments n, so names run W1,
        // W2 and so on.
        CWindowKav* window = type == kWndDialogBox ? AddCaptionedWindow("W" + std::to_string(++n), login_)
                                                   : project.AddWindow("W" + std::to_string(++n), login_, type);
        if (type == kWndListView) window->SetStyle(1);
        for (const char* event : events) AddEventStep(all, event, window, event);
    }
    CWindowKav* menu = project.AddWindow("Menu", login_, kWndMenu);
    AddEventStep(all, "Menu", project.AddWindow("Item", menu, kWndMenuItem), "Check(TRUE)");
    GenerateTags();
    ConvertInBatch(kFormatRanorex);
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
    const std::string code = Read("SignIn_001.UserCode.cs");
    for (const auto& [method, text] : methods)
        EXPECT_NE(code.find(ReplaceSeparators(text, "\n", "\r\n")), std::string::npos) << method << " is not in the user code file";
    EXPECT_TRUE(PassesReader("mcs --parse", RanorexFolder() / "SignIn_001.UserCode.cs"));
}

TEST_F(RanorexConverterTest, TheRepositoryHoldsEveryWindowRanorexCanAddress) {
    CWindowKav* group = project.AddWindow("Group", login_, kWndGroupBox);
    // A custom window whose internal id is reused below to build the ids of two more items.
    CWindowKav* spin = project.AddWindow("Spin", group, kWndCustom);
    spin->SetInternalID("kavro1234567890");
    CWindowKav* menu = project.AddWindow("Menu", login_, kWndMenu);
    // A normal menu item is in the repository, unlike the separator added next.
    project.AddWindow("Open", menu, kWndMenuItem)->SetCaption("Open");
    CWindowKav* line = CreateWindowOfType(kWndMenuItem, {.id = "Line", .style = win32::MF_SEPARATOR});
    line->SetFile(project.Main());
    app.GetWindowList().Add(line);
    menu->AddChild(line);
    login_->SetCaption("Log <in> & out");
    GenerateTags();
    AddTaskTestCase(task_, 1, 0);
    // The up-down class is read when the repository is written, after the tags.
    CWindowKav* updown = CreateWindowOfType(kWndCustom, {.id = "Updown", .className = "msctls_updown32"});
    updown->SetFile(project.Main());
    app.GetWindowList().Add(updown);
    group->AddChild(updown);
    // Through the shared tag, the up-down window's class makes the repository write two button
    // items.
    updown->SetTag(spin->GetTag());
    ConvertInBatch(kFormatRanorex);

    const std::string repository = Read("DemoRepository.rxrep");
    // The repository's XML declaration has a space before "?>", unlike the recording's.
    EXPECT_TRUE(repository.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<repository name=\"Demo_Repository\""));
    // The login window's path matches its caption, XML-escaped.
    const std::string loginPath = "/form[@title='Log &lt;in&gt; &amp; out']";
    const std::string expected[] = {
        "<codegen classname=\"Demo_Repository\" namespace=\"Demo\" resourcebasedir=\"" + RanorexFolder().string() + "\"/>",
        "<appfolder name=\"Login\" id=\"" + MakeRanorexId(login_->GetInternalID()) +
            "\" searchtimeout=\"30000ms\" capname=\"form\" addcaps=\"form,nativewindow\" isrooted=\"True\" "
            "usecache=\"True\">",
        "<item name=\"OK\" id=\"" + MakeRanorexId(ok_->GetInternalID()) +
            "\" searchtimeout=\"30000ms\" capname=\"button\" addcaps=\"button,nativewindow\">button[@text='OK']</item>",
        "<item name=\"Name\" id=\"" + MakeRanorexId(name_->GetInternalID()) +
            "\" searchtimeout=\"30000ms\" capname=\"text\" addcaps=\"text,nativewindow\">text</item>",
        "<item name=\"Name_TextField\" id=\"" + MakeRanorexId(name_->GetInternalID() + "text") +
            "\" searchtimeout=\"30000ms\" capname=\"text\" addcaps=\"text,nativewindow\">text/text</item>",
        "<folder name=\"Group\" id=\"" + MakeRanorexId(group->GetInternalID()) +
            "\" searchtimeout=\"30000ms\" capname=\"container\" addcaps=\"container,accessible\" isrooted=\"True\" "
            "usecache=\"True\">",
        "<item name=\"Updown_More\" id=\"" + MakeRanorexId(updown->GetInternalID() + "Bmore") +
            "\" searchtimeout=\"30000ms\" capname=\"button\" addcaps=\"button,nativewindow\">"
            "element[@class='']/button[@accessiblename='More']</item>",
        "<item name=\"Updown_Less\" id=\"" + MakeRanorexId(updown->GetInternalID() + "Bless"),
        "<basepath>container[]</basepath>\r\n</folder>",
        "<item name=\"Open\"",
        "<basepath>" + loginPath + "</basepath>\r\n<icon>iVBORw0KGgo",
        "</appfolder>\r\n</rootfolder>\r\n<basepath/>\r\n<variables/>\r\n</repository>\r\n",
    };
    // Each text is searched from where the previous was found, so the check fails if the expected
    // order breaks.
    size_t at = 0;
    for (const std::string& text : expected) {
        const size_t found = repository.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << text << "\n" << repository;
        at = found;
    }
    EXPECT_EQ(repository.find("name=\"Line\""), std::string::npos) << "a separator is no item";
    // The two button ids differ though their source texts differ only at the end.
    EXPECT_NE(MakeRanorexId(updown->GetInternalID() + "Bmore"), MakeRanorexId(updown->GetInternalID() + "Bless"));
    EXPECT_TRUE(PassesXmlLint(RanorexFolder() / "DemoRepository.rxrep"));
}

}  // namespace
