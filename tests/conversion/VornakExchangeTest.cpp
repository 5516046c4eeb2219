// The VORNAK exchange: test packages of windows and tasks, test items, the automation of their
// scripts, the package mode that writes back what the product keeps, and the exchange file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "ConversionFixture.h"
#include "XmlLint.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/vornak/VornakFragments.h"
#include "conversion/xml/XMLConverter.h"
#include "model/TestScript.h"
#include "model/XMLElement.h"
#include "platform/MessageBuffer.h"

namespace {

// The exact opening of every exchange file that Export returns. The declaration and DOCTYPE lines
// end in a bare "\n", while the packages written between header and footer end their lines in
// "\r\n". The first test expects header plus footer and nothing else.
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE VORNAK_EXCHANGE SYSTEM \"teststructure.dtd\">\n"
    "<VORNAK_EXCHANGE>\n";
constexpr const char* kFooter = "</VORNAK_EXCHANGE>\n";

// Builds a small project through the ConversionTest helpers and checks the exchange text that one
// shared converter writes for it. The helpers compare either the exact bytes or, through Outline,
// only how the packages and items nest.
class VornakExchangeTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        // The root folder's ID becomes the user_defined_id of the outermost package, which is why
        // the outlines of whole exports begin with "TP:root".
        root_->SetID("root");
    }

    // A test case of the task with one step, its unique ID given.
    CTestCase* TaskCase(CTaskKav* task, int number, const std::string& uid) {
        CTestCase* testCase = project.AddTestCase(number, kTestCaseGraphCoverage, task);
        // The item is written with user_defined_id "kavrotc-" followed by this ID. For example,
        // "s1" becomes "kavrotc-s1", which is what the outlines compare.
        testCase->SetUniqueId(uid);
        AddStep(testCase, "s", nullptr, "do", "done");
        return testCase;
    }
    // A transition test of the window, named after the transition.
    CTestCase* WindowCase(CWindowKav* window, const std::string& transition, const std::string& uid) {
        // The case has number 1 and a new transition of the window. Its item takes the
        // transition's name as its name, as in name="Main_T1".
        CTestCase* testCase =
            project.AddTestCase(1, kTestCaseTransition, nullptr, window, project.AddTransition(window, transition));
        testCase->SetUniqueId(uid);
        return testCase;
    }
    CTaskKav* Task(const std::string& name, CTaskKav* parent, int type = kTaskPlain) {
        CTaskKav* task = project.AddTask(name, parent, type);
        // The ID is set to the name, so a task's package appears as "TP:<name>" in outlines and as
        // user_defined_id="<name>" in the text.
        task->SetID(name);
        return task;
    }
    CWindowKav* Window(const std::string& name, CWindowKav* parent = nullptr, bool caption = true) {
        // A window with a parent is a dialog box and one without is a main window. Passing caption
        // as false makes a window that hands its test cases to its captioned ancestor.
        CWindowKav* window = project.AddWindow(name, parent, parent ? kWndDialogBox : kWndMain);
        window->SetInternalID(name);
        window->SetHasCaption(caption);
        return window;
    }
    void AddScript(CWindowKav* window, CTaskKav* task, int format, const std::string& path) {
        // The script's window or task, format and path are what the converter turns into an
        // AUTOMATION element of that task's items.
        auto* script = new CTestScript;
        script->SetWindow(window);
        script->SetTask(task);
        script->SetFormat(format);
        script->SetPath(path);
        app.AddTestScript(script);
    }

    // The out text is "stale" beforehand, so a call that writes nothing must still leave it empty
    // rather than untouched. The third argument turns package mode off and no product document is
    // passed. The default expected count of 1 is what a successful write returns; the fault test
    // gets -1.
    std::string Items(CWindowKav* window, CTaskKav* task, bool force = false, int expected = 1) {
        std::string out = "stale";
        EXPECT_EQ(converter.WriteVornakTestItems(window, task, false, force, nullptr, out), expected);
        return out;
    }
    // Packages and items of a fragment or an exchange file with their IDs, nested as written:
    // "TP:a{TC:kavrotc-1}".
    std::string Outline(const std::string& fragment) {
        // A reader in the same exchange mode parses both whole files and fragments.
        CXMLConverter reader(XmlConverterMode::VornakExchange);
        const bool wholeFile = fragment.starts_with("<?xml");
        // A fragment may hold several top-level packages, so it is wrapped in an <all> element to
        // give the parser one root. A whole file already has its VORNAK_EXCHANGE root.
        std::unique_ptr<CXMLElement> tree = reader.ParseElementTree(wholeFile ? fragment : "<all>" + fragment + "</all>");
        // Returning the text instead of failing shows the unparsable input in the message of the
        // EXPECT_EQ that compares the outline.
        if (!tree) return "unreadable: " + fragment;
        return OutlineOf(*tree);
    }
    // Walks only TP and TC children and skips DESCRIPTION, STEP and the rest. It recurses into
    // each match and braces a non-empty inner outline. For example, a root package holding one
    // item gives "TP:root{TC:kavrotc-j1}". Siblings are joined by commas in document order.
    static std::string OutlineOf(const CXMLElement& element) {
        std::string outline;
        for (const CXMLElement* child : element.GetChildren()) {
            if (child->GetName() != "TP" && child->GetName() != "TC") continue;
            if (!outline.empty()) outline += ",";
            outline += child->GetName() + ":" + child->GetAttributeValue("user_defined_id");
            if (const std::string inner = OutlineOf(*child); !inner.empty()) outline += "{" + inner + "}";
        }
        return outline;
    }

    std::filesystem::path Output() const { return folder_ / "vornak.xml"; }
    // Export must return 1, and the global message buffer is printed if it does not. The file must
    // pass the XML lint, and its raw bytes are returned so tests can compare line ends exactly.
    std::string Export(CWindowKav* window = nullptr, CTaskKav* task = nullptr) {
        EXPECT_EQ(converter.ExportVornakExchange(Output(), window, task), 1) << GetGlobalMessageBuffer();
        EXPECT_TRUE(PassesXmlLint(Output()));
        return ReadBytes(Output());
    }

    // One converter in exchange mode is used by every helper and test of the fixture.
    CXMLConverter converter{XmlConverterMode::VornakExchange};
};

// A building block task opens no package and a window without test cases adds nothing. The file is
// then only its frame, without even a root package.
TEST_F(VornakExchangeTest, AProjectWithoutPlainTasksGivesOnlyTheFrame) {
    Window("Main");
    Task("Blocks", root_, kTaskBuildingBlock);
    EXPECT_EQ(Export(), std::string(kHeader) + kFooter);
}

// The root package carries the test type as test_category and the description as DESCRIPTION.
// Empty conditions are written as self-closing elements.
TEST_F(VornakExchangeTest, TheRootFolderIsAPackageEvenWhenNothingInItHasTestCases) {
    Task("Idle", root_);
    root_->SetTestType("Regression");
    root_->SetDescription("All of it");
    EXPECT_EQ(Export(), std::string(kHeader) +
                            "<TP user_defined_id=\"root\" name=\"Root\" test_category=\"Regression\" document=\"\">\r\n"
                            "<DESCRIPTION>All of it</DESCRIPTION>\r\n<PRECONDITION/>\r\n<POSTCONDITION/>\r\n</TP>\r\n" +
                            kFooter);
}

// The task's test goal and precondition both go into the item, and the precondition also goes into
// the package. The item name joins the task name with the number in three digits, so 7 gives
// "Login_007", and an error case gives situation="Error". Markup characters in instruction and
// input are escaped. A step's commands or its event become its INPUT. Each attribute becomes a
// USR_FIELD, and an empty value gives <VALUE/>.
TEST_F(VornakExchangeTest, ATestItemCarriesItsStepsFieldsAndSituation) {
    CTaskKav* task = Task("Login", root_);
    task->SetTestGoal("Logs in");
    task->SetPrecondition("logged out");
    CTestCase* testCase = project.AddTestCase(7, kTestCaseGraphCoverage, task);
    testCase->SetUniqueId("u7");
    testCase->SetErrorCase(1);
    CTestStep* typed = AddStep(testCase, "a", nullptr, "Type <name>", "accepted");
    typed->SetInput("bob & co");
    typed->GetAttributes().Add(new CAttributeKav("Tester", 0, "me"));
    typed->GetAttributes().Add(new CAttributeKav("Build", 0, ""));
    AddStep(testCase, "b")->SetCommands("Call=Login");
    AddStep(testCase, "c")->SetEvent("Click(OK)");

    EXPECT_EQ(Items(nullptr, task, true),
              "<TP user_defined_id=\"Login\" name=\"Login\" test_category=\"\" document=\"\">\r\n"
              "<DESCRIPTION/>\r\n<PRECONDITION>logged out</PRECONDITION>\r\n<POSTCONDITION/>\r\n"
              "<TC user_defined_id=\"kavrotc-u7\" name=\"Login_007\" situation=\"Error\" state=\"Ready\" "
              "inherit_requirements=\"true\" inherit_attributes=\"true\">\r\n"
              "<TESTGOAL>Logs in</TESTGOAL>\r\n<PRECONDITION>logged out</PRECONDITION>\r\n<POSTCONDITION/>\r\n"
              "<STEP>\r\n<INSTRUCTION>Type &lt;name&gt;</INSTRUCTION>\r\n<INPUT>bob &amp; co</INPUT>\r\n"
              "<EXPECTED>accepted</EXPECTED>\r\n"
              "<USR_FIELD name=\"Tester\">\r\n<VALUE>me</VALUE>\r\n</USR_FIELD>\r\n"
              "<USR_FIELD name=\"Build\">\r\n<VALUE/>\r\n</USR_FIELD>\r\n</STEP>\r\n"
              "<STEP>\r\n<INSTRUCTION/>\r\n<INPUT>Call=Login</INPUT>\r\n<EXPECTED/>\r\n</STEP>\r\n"
              "<STEP>\r\n<INSTRUCTION/>\r\n<INPUT>Click(OK)</INPUT>\r\n<EXPECTED/>\r\n</STEP>\r\n"
              "</TC>\r\n</TP>\r\n");
}

// A window's item has the fixed goal "Transition Test" and empty conditions, and without an error
// flag its situation is "Regular".
TEST_F(VornakExchangeTest, AWindowsTestItemNamesItsKindAndHasNoConditions) {
    CWindowKav* main = Window("Main");
    WindowCase(main, "Main_T1", "w1");
    const std::string text = Items(main, nullptr);
    EXPECT_NE(text.find("name=\"Main_T1\" situation=\"Regular\""), std::string::npos) << text;
    EXPECT_NE(text.find("<TESTGOAL>Transition Test</TESTGOAL>\r\n<PRECONDITION/>\r\n<POSTCONDITION/>\r\n</TC>"),
              std::string::npos)
        << text;
}

// An expected value of nullopt means the format gives no automation element at all.
struct AutomationCase {
    int format;
    std::string path;
    std::optional<VornakAutomation> expected;
};

// The cases show how each format derives file and data. SilkTest swaps a trailing ".inc" for ".t",
// but a dot inside a folder name is no extension. TestPartner joins test case name and project
// with "@". UniversalFile names the executable and passes path and test case name. UFT appends the
// test case name with the path's own separator. WinRunner takes the parent folder, and a path
// without one stays as it is.
TEST(VornakAutomation, EachScriptFormatTellsItsToolWhereToRunTheTestCase) {
    const AutomationCase cases[] = {
        {kFormatSilkTest, "C:\\s\\x.inc", VornakAutomation{"SilkTest", "C:\\s\\x.t", ""}},
        {kFormatSilkTest, "C:\\s.d\\x", VornakAutomation{"SilkTest", "C:\\s.d\\x", ""}},
        {kFormatSilkTest, "/s/x.inc", VornakAutomation{"SilkTest", "/s/x.t", ""}},
        {kFormatTestPartner, "C:\\p", VornakAutomation{"TestPartner", "", "TC_001@Demo"}},
        {kFormatUniversalFile, "C:\\u", VornakAutomation{"UniversalFile", "C:\\app.exe", "C:\\u TC_001"}},
        {kFormatUft, "C:\\q", VornakAutomation{"QuickTestPro", "C:\\q\\TC_001", ""}},
        {kFormatUft, "/scripts/q", VornakAutomation{"QuickTestPro", "/scripts/q/TC_001", ""}},
        {kFormatWinRunner, "C:\\a\\b", VornakAutomation{"WinRunner", "C:\\a", ""}},
        {kFormatWinRunner, "flat", VornakAutomation{"WinRunner", "flat", ""}},
        {kFormatRanorex, "C:\\r", VornakAutomation{"Ranorex", "C:\\r", ""}},
        {kFormatPlainText, "C:\\x", std::nullopt},
        {kFormatEsaDovaXml, "C:\\x", std::nullopt},
        {kFormatVornakXml, "C:\\x", std::nullopt},
        {kFormatAlmSheet, "C:\\x", std::nullopt},
    };
    for (const AutomationCase& c : cases) {
        // The trailing arguments are the test case name, project name and executable. They appear
        // in the expected values as "TC_001", "Demo" and "C:\\app.exe".
        const auto automation = GetVornakAutomation(c.format, c.path, "TC_001", "Demo", "C:\\app.exe");
        // This is an ASSERT so that a case expecting nullopt is never dereferenced when the two
        // disagree.
        ASSERT_EQ(automation.has_value(), c.expected.has_value()) << c.format << " " << c.path;
        if (!automation) continue;
        EXPECT_EQ(automation->tool, c.expected->tool);
        EXPECT_EQ(automation->file, c.expected->file) << c.format << " " << c.path;
        EXPECT_EQ(automation->data, c.expected->data) << c.format << " " << c.path;
    }
}

TEST_F(VornakExchangeTest, TestItemsOfAScriptedTaskSayHowToRunThem) {
    CTaskKav* silk = Task("Silk", root_);
    CTaskKav* plain = Task("Plain", root_);
    TaskCase(silk, 1, "s1");
    TaskCase(plain, 1, "p1");
    AddScript(nullptr, silk, kFormatSilkTest, "C:\\s\\Silk.inc");
    AddScript(nullptr, plain, kFormatPlainText, "C:\\p");
    // The AUTOMATION element closes the item, directly before </TC>, with the ".inc" of the script
    // path turned into ".t".
    EXPECT_NE(Items(nullptr, silk, true).find("<AUTOMATION tool=\"SilkTest\" file=\"C:\\s\\Silk.t\" data=\"\"/>\r\n</TC>"),
              std::string::npos);
    // A plain text script exists for this task but gives no automation, so no AUTOMATION text
    // appears at all.
    EXPECT_EQ(Items(nullptr, plain, true).find("AUTOMATION"), std::string::npos);
}

TEST_F(VornakExchangeTest, WindowsWithoutCaptionGiveTheirTestCasesToTheirCaptionedAncestor) {
    CWindowKav* main = Window("Main");
    CWindowKav* bare = Window("Bare", main, false);
    CWindowKav* dialog = Window("Dialog", main);
    WindowCase(main, "Main_T1", "m");
    WindowCase(bare, "Bare_T1", "b");
    WindowCase(dialog, "Dialog_T1", "d");
    // The items of the window without caption follow the main window's own items inside its
    // package, and the captioned dialog comes after them as a package of its own.
    EXPECT_EQ(Outline(Items(main, nullptr)), "TP:Main{TC:kavrotc-m,TC:kavrotc-b,TP:Dialog{TC:kavrotc-d}}");
    // The uncaptioned window's test case is still in the project, yet exporting that window alone
    // writes nothing, and the stale text is cleared.
    EXPECT_EQ(Items(bare, nullptr), "") << "a window without caption below another writes nothing of its own";

    // Without test cases of its own or of windows without caption, a window is left out with
    // everything below it.
    CWindowKav* empty = Window("Empty");
    // Inner is captioned and has a test case, yet it vanishes together with its parent, which has
    // none.
    WindowCase(Window("Inner", empty), "Inner_T1", "i");
    EXPECT_EQ(Items(empty, nullptr), "");
}

TEST_F(VornakExchangeTest, OnlyFoldersAndTheExportedTaskOpenPackages) {
    CTaskKav* folder = Task("Folder", root_, kTaskFolder);
    CTaskKav* b = Task("B", folder);
    CTaskKav* a = Task("A", folder);
    CTaskKav* inner = Task("Inner", folder, kTaskFolder);
    CTaskKav* deep = Task("Deep", inner);
    CTaskKav* blocks = Task("Blocks", folder, kTaskFolder);
    Task("Block", blocks, kTaskBuildingBlock);
    TaskCase(b, 1, "b1");
    TaskCase(a, 1, "a1");
    TaskCase(a, 2, "a2");
    TaskCase(deep, 1, "d1");
    TaskCase(folder, 1, "f1");

    // Children by name; a plain task's items stand in its folder's package; a folder without
    // plain tasks below another folder is left out.
    EXPECT_EQ(Outline(Export()),
              "TP:root{TP:Folder{TC:kavrotc-f1,TC:kavrotc-a1,TC:kavrotc-a2,TC:kavrotc-b1,TP:Inner{TC:kavrotc-d1}}}");
    // A plain task exported alone opens a package of its own instead of standing in its folder's.
    EXPECT_EQ(Outline(Export(nullptr, a)), "TP:A{TC:kavrotc-a1,TC:kavrotc-a2}") << "a plain task exported alone";
    // A folder with only building blocks exports nothing, but still counts as a successful export.
    EXPECT_EQ(Outline(Export(nullptr, blocks)), "");
}

TEST_F(VornakExchangeTest, SubtasksWithItemsBelowATaskWithoutPackageStopTheExport) {
    CTaskKav* outer = Task("Outer", root_);
    CTaskKav* parent = Task("Parent", outer);
    TaskCase(Task("Child", parent), 1, "c1");
    const std::string before = "previous export";
    // A known earlier file lets the test prove that a failed export does not touch the output.
    std::ofstream(Output(), std::ios::binary) << before;

    std::string out = "stale";
    // Parent is a plain task, so Child's items have no package to go in. The write returns -1 and
    // empties the text.
    EXPECT_EQ(converter.WriteVornakTestItems(nullptr, outer, false, true, nullptr, out), -1);
    EXPECT_EQ(out, "");
    // Appended to a text, the packages written before the fault go again.
    out = "kept";
    EXPECT_EQ(converter.AppendVornakTestItems(nullptr, outer, false, true, nullptr, out), -1);
    EXPECT_EQ(out, "kept");
    // The export reports the fault as 0 and leaves its message in the global buffer.
    EXPECT_EQ(converter.ExportVornakExchange(Output(), nullptr, outer), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Task Parent is not a folder, so the test packages and test items of its "
                                        "sub-task Child have no place in the VORNAK exchange file.");
    EXPECT_EQ(ReadBytes(Output()), before) << "the previous file stays";
}

TEST_F(VornakExchangeTest, AFileThatCannotBeWrittenIsNamedInTheMessage) {
    // A directory occupies the output path, so opening it as a file fails. The message then names
    // the full path with code W0791.
    std::filesystem::create_directories(Output());
    EXPECT_EQ(converter.ExportVornakExchange(Output(), nullptr, nullptr), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Cannot open file " + Output().string() + " [W0791]");
}

// The product's exchange document with the package of task "pkg".
constexpr const char* kProductDocument = R"(<VORNAK_EXCHANGE>
  <TP user_defined_id="other" name="Other"><TC/></TP>
  <TP user_defined_id="top" name="Top">
    <TP user_defined_id="pkg" name="Old name" chapter="4.2" val_ver="3" state="released" situation="Regular"
        extra="dropped" priority="high" doc_name="spec.doc">
      <PRECONDITION>out of order: not carried</PRECONDITION>
      <DESCRIPTION>product &amp; description</DESCRIPTION>
      <POSTCONDITION>product post</POSTCONDITION>
      <ADD_TEST_LEVEL name="system" ignored="x"/>
      <USER_DEFINED_ATTRIBUTE name="Owner" value="QA" type="text"/>
      <REQUIREMENT id="R1">
        <DESCRIPTION>Req one</DESCRIPTION>
        <REQUIREMENTSTRUCTURE name="Spec" version="2"><DESCRIPTION>Structure</DESCRIPTION></REQUIREMENTSTRUCTURE>
      </REQUIREMENT>
      <REQUIREMENT id="R2"/>
      <TC user_defined_id="kavrotc-old"/>
    </TP>
  </TP>
</VORNAK_EXCHANGE>)";

// In package mode the converter looks up the folder's package in the product document by ID. It
// takes val_ver, situation, priority, state, doc_name and chapter from there, and drops unknown
// attributes such as extra. The name stays the model's. The product's DESCRIPTION replaces the
// model's, while a PRECONDITION standing before it is not carried. Of ADD_TEST_LEVEL only the name
// is kept. A REQUIREMENT without children gains an empty description and structure.
TEST_F(VornakExchangeTest, PackageModeWritesBackWhatTheProductKeepsOfThePackage) {
    CTaskKav* package = Task("pkg", root_, kTaskFolder);
    package->SetDescription("model description");
    TaskCase(Task("Work", package), 1, "w1");
    CXMLInterface product;
    ASSERT_TRUE(product.SetDocument(kProductDocument));

    std::string out;
    // The arguments turn package mode on and force off, and pass the parsed product document to
    // take the kept parts from.
    ASSERT_EQ(converter.WriteVornakTestItems(nullptr, package, true, false, &product, out), 1);
    const size_t items = out.find("<TC ");
    ASSERT_NE(items, std::string::npos) << out;
    EXPECT_EQ(out.substr(0, items),
              "<TP user_defined_id=\"pkg\" name=\"pkg\" test_category=\"\" document=\"\" tp_type=\"taskpackage\" "
              "val_ver=\"3\" situation=\"Regular\" priority=\"high\" state=\"released\" doc_name=\"spec.doc\" "
              "chapter=\"4.2\" inherit_requirements=\"\" inherit_attributes=\"\">\r\n"
              "<DESCRIPTION>product &amp; description</DESCRIPTION>\r\n<PRECONDITION/>\r\n"
              "<POSTCONDITION>product post</POSTCONDITION>\r\n"
              "<ADD_TEST_LEVEL name=\"system\"/>\r\n"
              "<USER_DEFINED_ATTRIBUTE name=\"Owner\" value=\"QA\" type=\"text\"/>\r\n"
              "<REQUIREMENT id=\"R1\">\r\n<DESCRIPTION>Req one</DESCRIPTION>\r\n"
              "<REQUIREMENTSTRUCTURE name=\"Spec\" version=\"2\">\r\n<DESCRIPTION>Structure</DESCRIPTION>\r\n"
              "</REQUIREMENTSTRUCTURE>\r\n</REQUIREMENT>\r\n"
              "<REQUIREMENT id=\"R2\">\r\n<DESCRIPTION/>\r\n<REQUIREMENTSTRUCTURE name=\"\" version=\"\">\r\n"
              "<DESCRIPTION/>\r\n</REQUIREMENTSTRUCTURE>\r\n</REQUIREMENT>\r\n");
    // The product's old item kavrotc-old is not written back; only the model's items fill the
    // package.
    EXPECT_EQ(Outline(out), "TP:pkg{TC:kavrotc-w1}");

    // A package the product does not know is marked as the task's and keeps the model's texts.
    CTaskKav* fresh = Task("fresh", root_, kTaskFolder);
    // The ampersand shows that the model's own text is still escaped when no product package
    // replaces it.
    fresh->SetDescription("new & shiny");
    TaskCase(Task("Job", fresh), 1, "j1");
    // The same out text is reused, and the substring check shows the call replaced its earlier
    // content instead of appending to it.
    ASSERT_EQ(converter.WriteVornakTestItems(nullptr, fresh, true, false, &product, out), 1);
    EXPECT_EQ(out.substr(0, out.find("<TC ")),
              "<TP user_defined_id=\"fresh\" name=\"fresh\" test_category=\"\" document=\"\" tp_type=\"taskpackage\">\r\n"
              "<DESCRIPTION>new &amp; shiny</DESCRIPTION>\r\n<PRECONDITION/>\r\n<POSTCONDITION/>\r\n");
}

// The product's texts written as CDATA sections, as a text holding "]]>" is, go back whole.
TEST_F(VornakExchangeTest, PackageModeCarriesTheProductsTextsInCdataSectionsWhole) {
    CTaskKav* package = Task("pkg", root_, kTaskFolder);
    TaskCase(Task("Work", package), 1, "w1");
    CXMLInterface product;
    // Two adjacent CDATA sections hold "a]]" and ">b", so the product text is "a]]>b", which one
    // CDATA section could not hold.
    ASSERT_TRUE(product.SetDocument(
        "<VORNAK_EXCHANGE><TP user_defined_id=\"pkg\" name=\"pkg\">"
        "<DESCRIPTION><![CDATA[a]]]]><![CDATA[>b]]></DESCRIPTION><POSTCONDITION><![CDATA[<x>]]></POSTCONDITION>"
        "<REQUIREMENT id=\"R1\"><DESCRIPTION><![CDATA[c]]]]><![CDATA[>d]]></DESCRIPTION></REQUIREMENT>"
        "<TC user_defined_id=\"kavrotc-old\"/></TP></VORNAK_EXCHANGE>"));

    std::string out;
    ASSERT_EQ(converter.WriteVornakTestItems(nullptr, package, true, false, &product, out), 1);
    // Texts from CDATA sections are written as escaped character data, so "]]>" keeps its ">" as
    // "&gt;" and "<x>" becomes "&lt;x&gt;".
    EXPECT_NE(out.find("<DESCRIPTION>a]]&gt;b</DESCRIPTION>\r\n<PRECONDITION/>\r\n<POSTCONDITION>&lt;x&gt;</POSTCONDITION>"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("<REQUIREMENT id=\"R1\">\r\n<DESCRIPTION>c]]&gt;d</DESCRIPTION>"), std::string::npos) << out;
}

// The search finds nested packages too, but only one with contents. The self-closing "empty"
// package is not a match, and letter case counts, so "A" finds nothing.
TEST(FindTestPackage, MatchesOnlyPackagesWithContentsByTheirExactIdentifier) {
    CXMLInterface document;
    ASSERT_TRUE(document.SetDocument(
        "<X><TP user_defined_id=\"empty\"/><TP user_defined_id=\"a\"><TP user_defined_id=\"b\"><TC/></TP></TP></X>"));
    const std::pair<const char*, int> cases[] = {{"a", 1}, {"b", 1}, {"empty", 0}, {"A", 0}, {"c", 0}};
    for (const auto& [id, found] : cases) {
        // A search moves the document's current position, so each case starts again from the top.
        document.ResetPosition();
        EXPECT_EQ(CXMLConverter::FindTestPackage(document, id), found) << id;
        if (found) {
            // On a match the current position is left on the found package, so its attributes can
            // be read right away.
            EXPECT_EQ(document.GetCurrentAttribute("user_defined_id"), id);
        }
    }
}

TEST(FindTestPackage, ADeeplyNestedDocumentIsSearchedWithoutExhaustingTheStack) {
    // At 200000 nested levels, a search that recursed once per level could run out of stack, so
    // the search must not depend on call depth.
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<TP user_defined_id=\"x\">";
    text += "<TP user_defined_id=\"deep\"><TC/></TP>";
    for (int i = 0; i < kDepth; ++i) text += "</TP>";
    CXMLInterface document;
    ASSERT_TRUE(document.SetDocument(text));
    EXPECT_EQ(CXMLConverter::FindTestPackage(document, "deep"), 1);
    document.ResetPosition();
    // A failing search must walk all levels too and still return 0.
    EXPECT_EQ(CXMLConverter::FindTestPackage(document, "none"), 0);
}

TEST_F(VornakExchangeTest, BatchConversionInTheVornakFormatWritesTheExchangeFileAndSaysSo) {
    // The batch run writes the exchange file to the application's VORNAK path.
    app.SetVornakPath(Output().string());
    TaskCase(Task("Job", root_), 1, "j1");
    ConvertInBatch(kFormatVornakXml);
    ASSERT_EQ(TestInteraction().messages.size(), 1u) << TestInteraction().Texts().front();
    EXPECT_EQ(TestInteraction().messages[0].text, "VORNAK export successful! [I0019]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "VORNAK Export");
    // A plain task directly below the root puts its item straight into the root package.
    EXPECT_EQ(Outline(ReadBytes(Output())), "TP:root{TC:kavrotc-j1}");
    EXPECT_TRUE(PassesXmlLint(Output()));
}

}  // namespace
