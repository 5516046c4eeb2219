// The payloads of the commands the tool sends: failure, library request, changed tasks, the
// project, and the test structure given back to VORNAK.
#include "InterfaceFixture.h"
#include "model/FileKav.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/RecordingInterface.h"
#include "tminterface/VornakCommands.h"

namespace {

// VORNAK's test structure: what lies around its packages goes back byte for byte.
const std::string kBeforePackages =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<VORNAK_KAVRO_INTERFACE ProcessID=\"42\" Tool=\"VORNAK\">"
    "<COMMAND><CMD_DATA_TS RestoreFromFile=\"0\"><VORNAK_EXCHANGE><PROJECT name=\"R\xC3\xA4lease\"><TS>\n  ";
// The nested package Old, id gone, has no counterpart in the project, so the tests expect it to
// vanish from the rebuilt block while the DESCRIPTION kept by VORNAK under f1 survives.
const std::string kPackages =
    "<TP name=\"Folder\" user_defined_id=\"f1\"><DESCRIPTION>kept by VORNAK</DESCRIPTION>"
    "<TP name=\"Old\" user_defined_id=\"gone\"/></TP>";
// The tail holds a comment that contains a TS end tag ahead of the real one, and the tests expect
// the whole tail back unchanged.
const std::string kAfterPackages =
    "\n  <!-- </TS> --></TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS></COMMAND></VORNAK_KAVRO_INTERFACE>";

// Each test builds its own queue and interface, so an error code, a current library or changed ids
// set in one test never reach another.
class PayloadTest : public ::testing::Test {
protected:
    VornakPostQueue posts;
    // vornak takes posts and is declared after it; members are built in declaration order, so the
    // queue exists before the interface that uses it.
    CVornakIF vornak{posts, TestOptions()};
};

class ProjectPayloadTest : public PayloadTest {
protected:
    // Every project test starts from an application with id P1 and a folder with id root set as
    // its root task; tasks added later hang below it.
    void SetUp() override {
        project.App().SetId("P1");
        root = project.AddTask("Root", nullptr, kTaskFolder);
        project.App().SetRootTask(root);
        root->SetID("root");
    }
    // The project's VORNAK folder f1 with a use case that has a test case.
    CTaskKav* AddVornakFolder() {
        CTaskKav* folder = project.AddTask("Folder", root, kTaskFolder);
        folder->SetID("f1");
        // The mark of a VORNAK task is what the test structure tests need: the rebuilt package
        // block is expected to open with this folder.
        folder->SetQuVornakTask(1);
        CTaskKav* useCase = project.AddTask("Use case", folder);
        useCase->SetID("u1");
        // The unique id tc1 is expected in the payload as user_defined_id kavrotc-tc1.
        project.AddTestCase(1, kTestCaseGraphCoverage, useCase)->SetUniqueId("tc1");
        return folder;
    }

    TestProject project;
    CTaskKav* root = nullptr;
};

}  // namespace

TEST_F(PayloadTest, AFailureCarriesTheCodeAndTheMessageOnlyWhenThereAreAny) {
    struct Case {
        int code;
        std::string message;
        std::string payload;
    };
    // The error code is written only when it is not 0 and the message only when it is not empty.
    // The message is escaped as an attribute, the line feed included, which becomes &#xa;.
    const Case cases[] = {
        {0, "", "<CMD_FAIL/>\r\n"},
        {1, "", "<CMD_FAIL ErrorCode=\"1\"/>\r\n"},
        {0, "a <b> & \"c\"\n", "<CMD_FAIL ErrorMessage=\"a &lt;b&gt; &amp; &quot;c&quot;&#xa;\"/>\r\n"},
        {8, "gone", "<CMD_FAIL ErrorCode=\"8\" ErrorMessage=\"gone\"/>\r\n"},
    };
    for (const Case& c : cases) {
        vornak.SetErrorCode(c.code);
        // The code comes from the interface but the message from the global buffer, so both are
        // set before each WriteCmdFail.
        SetGlobalMessage(c.message);
        EXPECT_EQ(vornak.WriteCmdFail(), c.payload) << c.code << c.message;
    }
}

TEST_F(PayloadTest, ALibraryRequestNeedsTheLibraryBeingRequested) {
    // With no current library, the payload is empty and a fatal text goes to the global buffer;
    // ACommandWithAnEmptyPayloadIsNotSent below relies on that empty payload.
    EXPECT_EQ(vornak.WriteCmdRequestLib(), "");
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "Fatal Error: m_currentLib is not set while calling WriteCmdRequestLib! [F0059]");
    CFileKav library("Lib", "Lib.xml", "/projects/Lib.xml");
    // The ampersand in the id shows that FileID is escaped.
    library.SetID("L&1");
    vornak.SetCurrentLibrary(&library);
    EXPECT_EQ(vornak.WriteCmdRequestLib(), "<CMD_REQUEST_LIB FileID=\"L&amp;1\"/>\r\n");
}

TEST_F(PayloadTest, TheChangedTaskListNamesEachTaskInItsOrder) {
    // With no ids the element closes itself; once ids are set they come out in the order given,
    // not sorted, each escaped as text.
    EXPECT_EQ(vornak.WriteCmdChangedTaskList(), "<CMD_CHANGED_TASKLIST/>\r\n");
    vornak.ChangedTaskIds() = {"b", "a<"};
    EXPECT_EQ(vornak.WriteCmdChangedTaskList(),
              "<CMD_CHANGED_TASKLIST>\r\n<TASK_ID>b</TASK_ID>\r\n<TASK_ID>a&lt;</TASK_ID>\r\n</CMD_CHANGED_TASKLIST>\r\n");
}

TEST_F(ProjectPayloadTest, TheProjectGoesOutWholeAndReadsBackWithItsText) {
    CTaskKav* task = project.AddTask("Check", root);
    task->SetID("t1");
    task->SetDescription("Pr\xC3\xBC""fung & <mehr>");
    const std::string payload = vornak.WriteCmdDataKavro();
    // Apart from the fixed opening and closing, the payload is checked by parsing it back, not
    // byte for byte.
    ASSERT_TRUE(payload.starts_with("<CMD_DATA_KAVRO>\n<KAVRO_DATA Version=\"12.4\">\n")) << payload.substr(0, 80);
    ASSERT_TRUE(payload.ends_with("</KAVRO_DATA>\n</CMD_DATA_KAVRO>\n"));

    RecordingInterface recording;
    // The reader reports each command it parses to the installed interface. Removing the recording
    // one before the first ASSERT means a failing assertion cannot leave it installed.
    InstallVornakInterface(&recording);
    std::unique_ptr<CApplicationKav> received;
    CXMLDataManager reader;
    // BuildCommandMessage wraps the payload in the header and COMMAND for process id 42, giving
    // the reader a whole message.
    const bool parsed = reader.ParseVornakFile(*BuildCommandMessage(kCmdDataKavro, "42", payload), received);
    InstallVornakInterface(nullptr);
    ASSERT_TRUE(parsed) << GetGlobalMessageBuffer();
    ASSERT_TRUE(received);
    const CTaskKav* back = received->FindTask("t1", true);
    ASSERT_TRUE(back);
    // The UTF-8 bytes and the characters & < > come back as written, so escaping on write and
    // unescaping on read agree.
    EXPECT_EQ(back->GetDescription(), "Pr\xC3\xBC""fung & <mehr>");
    EXPECT_EQ(recording.commands, std::vector<int>{kCmdDataKavro});
}

TEST_F(ProjectPayloadTest, TheTestStructureGoesBackWithTheFolderAsItIsNow) {
    AddVornakFolder();
    // The tests expect the text before the first TP and after the last one back unchanged, and the
    // block between them rebuilt from the project.
    vornak.SetTestStructureMessage(kBeforePackages + kPackages + kAfterPackages);
    const std::string payload = vornak.WriteCmdDataTS();
    ASSERT_TRUE(payload.starts_with(kBeforePackages)) << payload;
    ASSERT_TRUE(payload.ends_with(kAfterPackages)) << payload;
    // Removing the lengths of the unchanged head and tail from the payload leaves only the rebuilt
    // block.
    const std::string packages =
        payload.substr(kBeforePackages.size(), payload.size() - kBeforePackages.size() - kAfterPackages.size());
    // The folder keeps what VORNAK keeps of it; its use case's test case is the item.
    EXPECT_TRUE(packages.starts_with("<TP user_defined_id=\"f1\" name=\"Folder\"")) << packages;
    EXPECT_NE(packages.find("<DESCRIPTION>kept by VORNAK</DESCRIPTION>"), std::string::npos) << packages;
    EXPECT_NE(packages.find("user_defined_id=\"kavrotc-tc1\""), std::string::npos) << packages;
    EXPECT_EQ(packages.find("gone"), std::string::npos) << packages;
    // A successful build shows nothing; a failed one shows W1075, as
    // NoTestStructureWithoutItsPackagesOrWithAVornakTaskThatIsNoFolder shows.
    EXPECT_TRUE(TestInteraction().messages.empty());
}

// Packages that are all empty elements are a block as well; the block ends with the last
// package however it ends.
TEST_F(ProjectPayloadTest, ABlockOfEmptyPackagesGoesBackWithTheProjectsPackages) {
    AddVornakFolder();
    // The shapes are a lone self-closed package; a self-closed package with > inside a quoted
    // attribute, then white space and one ending in " />"; and an open and close pair followed by
    // a self-closed one.
    const std::string blocks[] = {
        "<TP name=\"Folder\" user_defined_id=\"f1\"/>",
        "<TP name=\"Folder\" user_defined_id=\"f1\" note=\"a > b\"/>\n  <TP name=\"Old\" user_defined_id=\"gone\" />",
        "<TP name=\"Folder\" user_defined_id=\"f1\"></TP><TP name=\"Old\" user_defined_id=\"gone\"/>",
    };
    for (const std::string& block : blocks) {
        SCOPED_TRACE(block);
        // Clearing the messages for each block means the empty check at the end sees only this
        // round.
        TestInteraction().messages.clear();
        vornak.SetTestStructureMessage(kBeforePackages + block + kAfterPackages);
        const std::string payload = vornak.WriteCmdDataTS();
        ASSERT_TRUE(payload.starts_with(kBeforePackages)) << payload;
        ASSERT_TRUE(payload.ends_with(kAfterPackages)) << payload;
        const std::string packages =
            payload.substr(kBeforePackages.size(), payload.size() - kBeforePackages.size() - kAfterPackages.size());
        EXPECT_TRUE(packages.starts_with("<TP user_defined_id=\"f1\" name=\"Folder\"")) << packages;
        EXPECT_NE(packages.find("user_defined_id=\"kavrotc-tc1\""), std::string::npos) << packages;
        EXPECT_EQ(packages.find("gone"), std::string::npos) << packages;
        EXPECT_TRUE(TestInteraction().messages.empty());
    }
}

TEST_F(ProjectPayloadTest, NoTestStructureWithoutItsPackagesOrWithAVornakTaskThatIsNoFolder) {
    struct Case {
        const char* what;
        std::string received;
        bool plainVornakTask;
    };
    // The cases are: no TP at all, an end tag before any start, an empty received message, and a
    // plain task marked as VORNAK's. Each must give an empty payload and the warning.
    const Case cases[] = {
        {"no package", kBeforePackages + kAfterPackages, false},
        {"an end before the first start", kBeforePackages + "</TP><TP name=\"x\">" + kAfterPackages, false},
        {"nothing received", "", false},
        {"VORNAK's task is no folder", kBeforePackages + kPackages + kAfterPackages, true},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh project with a root folder; only the last one marks a task that
        // is not a folder.
        TestProject other;
        CTaskKav* otherRoot = other.AddTask("Root", nullptr, kTaskFolder);
        other.App().SetRootTask(otherRoot);
        if (c.plainVornakTask) other.AddTask("Plain", otherRoot)->SetQuVornakTask(1);
        TestInteraction().messages.clear();
        vornak.SetTestStructureMessage(c.received);
        EXPECT_EQ(vornak.WriteCmdDataTS(), "") << c.what;
        // The messages were cleared for this case, so exactly one warning is expected, not one per
        // case so far.
        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"Error while building VORNAK test stucture! [W1075]"})
            << c.what;
    }
}

// Commands whose payload comes out empty are not handed to the worker at all: the peer's next
// message is the next command.
TEST_F(InterfaceTest, ACommandWithAnEmptyPayloadIsNotSent) {
    Connect();
    // No project, no test structure, no library requested.
    EXPECT_EQ(vornak->SendCommand(kCmdDataKavro), 0);
    EXPECT_EQ(vornak->SendCommand(kCmdDataTs), 0);
    EXPECT_EQ(vornak->SendCommand(kCmdRequestLib), 0);
    ASSERT_EQ(vornak->SendCommand(kCmdOk), 1);
    // The peer's first message is CMD_OK, so none of the three refused commands reached it.
    EXPECT_EQ(peer.ReadMessage(), OwnMessage("<CMD_OK/>"));
    // Nothing was posted back to the frame while sending.
    EXPECT_EQ(PostsSoFar(), std::vector<std::string>{});
}
