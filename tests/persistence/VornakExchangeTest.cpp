/*
 * Tests that Vornak exchange messages are read by CXMLDataManager while a RecordingInterface is
 * installed as the interface. SetUp gives the interface's project a file before installing it, and
 * TearDown uninstalls the interface before the base fixture's teardown. Parse wraps commands in
 * the interface and COMMAND envelope, and ParseStructure also wraps packages in a test set. Test
 * packages become folder tasks in the interface's project, while data commands fill parsed_.
 * Errors end the read with a message and a readError code. Malformed text is reported with expat's
 * line, and ParseVornakMessage must give what ParseVornakFile gives.
 */
#include <gtest/gtest.h>

#include "model/FileKav.h"
#include "persistence/XMLDataManager.h"
#include "PersistenceFixture.h"
#include "tests/support/RecordingInterface.h"

namespace {

class VornakExchangeTest : public PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        // A file added before installation.
        vornak_.project.GetFiles().Add(new CFileKav("Own", "", ""));
        InstallVornakInterface(&vornak_);
    }
    void TearDown() override {
        InstallVornakInterface(nullptr);
        PersistenceTest::TearDown();
    }

    // A test structure: the packages inside one test set of the exchange project.
    bool ParseStructure(const std::string& packages) {
        // Packages sit in a TS inside the exchange PROJECT, which sits in VORNAK_EXCHANGE under
        // CMD_DATA_TS.
        return Parse("<CMD_DATA_TS><VORNAK_EXCHANGE><PROJECT><TS>" + packages +
                     "</TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS>");
    }

    bool Parse(const std::string& commands) {
        // ProcessID 42 is fixed in the envelope for every test.
        return reader_.ParseVornakFile(
            "<VORNAK_KAVRO_INTERFACE ProcessID=\"42\"><COMMAND>" + commands + "</COMMAND></VORNAK_KAVRO_INTERFACE>",
            parsed_);
    }

    CTaskKav* Task(const std::string& id) { return vornak_.project.FindTask(id, true); }

    RecordingInterface vornak_;
    CXMLDataManager reader_;
    std::unique_ptr<CApplicationKav> parsed_;
};

}  // namespace

TEST_F(VornakExchangeTest, EachTestPackageBecomesAFolderTaskUnderItsPackage) {
    ASSERT_TRUE(ParseStructure("<TP name=\"Release tests\" user_defined_id=\"p1\" document=\"plan.doc\" "
                               "test_category=\"Regression Test\"><TC/>"
                               "<TP name=\"Premium - cars\" user_defined_id=\"p2\"/></TP>"
                               "<TP name=\"Second\" user_defined_id=\"p3\"/>"))
        << Message();
    // Reading a test structure names the exchange project "KAVRO_Tasks" to the interface.
    EXPECT_EQ(vornak_.exchangeProjects, std::vector<std::string>{"KAVRO_Tasks"});
    // Three packages give three tasks; the TC element adds none.
    ASSERT_EQ(vornak_.project.GetTasks().size(), 3u);
    CTaskKav* outer = Task("p1");
    EXPECT_EQ(outer->GetName(), "Release tests");
    EXPECT_EQ(outer->GetType(), kTaskFolder);
    EXPECT_EQ(outer->GetDocPath(), "plan.doc");
    EXPECT_EQ(outer->GetTestType(), "Regression Test");
    EXPECT_EQ(outer->GetParentId(), "");
    EXPECT_TRUE(outer->IsQuVornakTask());
    EXPECT_EQ(outer->GetFile(), vornak_.project.GetMainFile());
    // Each package task belongs to the project's main file and carries its identifier.
    EXPECT_EQ(outer->GetFileId(), vornak_.project.GetMainFile()->GetID());
    // A package names the package it stands in; the one after it stands in the test set again.
    EXPECT_EQ(Task("p2")->GetParentId(), "p1");
    EXPECT_EQ(Task("p3")->GetParentId(), "");
    // test_category becomes the test type only where the package gives it.
    EXPECT_EQ(Task("p2")->GetTestType(), "");
    EXPECT_TRUE(reader_.ExchangeTaskIds().empty());
}

TEST_F(VornakExchangeTest, ThePackagesProjectDataAndLibrariesArriveInTheirCommands) {
    ASSERT_TRUE(Parse("<CMD_DATA_KAVRO><KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p\" Name=\"Sent\"/>"
                      "<TASK ID=\"t1\" Name=\"T\"/></KAVRO_DATA></CMD_DATA_KAVRO>"))
        << Message();
    ASSERT_TRUE(parsed_);
    EXPECT_EQ(parsed_->GetName(), "Sent");
    ASSERT_EQ(parsed_->GetTasks().size(), 1u);
    EXPECT_EQ(parsed_->GetTasks().front()->GetFileId(), parsed_->GetMainFile()->GetID());
    EXPECT_EQ(reader_.GetVersionText(), "12.4");
    // The CMD_DATA_KAVRO data goes into parsed_ rather than the interface's project, and the
    // interface records command 2.
    EXPECT_EQ(vornak_.commands, std::vector<int>{2});
}

TEST_F(VornakExchangeTest, MisplacedAndIllegalPackagesEndTheRead) {
    struct Case {
        std::string commands, message;
        int readError;
    };
    const Case cases[] = {
        {"<CMD_DATA_TS><VORNAK_EXCHANGE><TP name=\"P\"/></VORNAK_EXCHANGE></CMD_DATA_TS>",
         "Invalid file structure: 'TP' tag detected at invalid position! [W1100]", 2},
        {"<CMD_DATA_TS><VORNAK_EXCHANGE><PROJECT><TS><TP user_defined_id=\"p\"/></TS></PROJECT></VORNAK_EXCHANGE>"
         "</CMD_DATA_TS>",
         "Task  has illegal ID:\nThe task name must not be empty! [W0583] [W1122]", 5},
    };
    for (const Case& c : cases) {
        // readError is reset so each case records only its own code.
        vornak_.readError = 0;
        EXPECT_FALSE(Parse(c.commands)) << c.commands;
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(vornak_.readError, c.readError);
        // A failed read leaves no task in the interface's project.
        EXPECT_TRUE(vornak_.project.GetTasks().empty());
    }
}

TEST_F(VornakExchangeTest, AMalformedTextIsReportedWithItsLine) {
    EXPECT_FALSE(reader_.ParseVornakFile("<VORNAK_KAVRO_INTERFACE>\n<COMMAND></VORNAK_KAVRO_INTERFACE>", parsed_));
    EXPECT_EQ(Message(), "Error while parsing XML-Vornak File in line 2: mismatched tag [W0889]");
    EXPECT_TRUE(parsed_);
}

// Once the test structure has arrived, a message belongs to the interface's first task.
TEST_F(VornakExchangeTest, AfterTheTestStructureAMessageNeedsTheFirstTask) {
    vornak_.state = 4;
    // With the interface's state set to 4 and no task yet, CMD_OK fails and no command is
    // recorded.
    EXPECT_FALSE(Parse("<CMD_OK/>"));
    EXPECT_TRUE(vornak_.commands.empty());

    vornak_.project.GetTasks().Add(new CTaskKav("Root", kTaskFolder))->SetID("first");
    ASSERT_TRUE(Parse("<CMD_OK/>")) << Message();
    // Once a task exists, the parsed project's main file takes that task's identifier.
    EXPECT_EQ(parsed_->GetMainFile()->GetID(), "first");
}

TEST_F(VornakExchangeTest, WithoutTheInterfaceAPackageIsAnUnknownElement) {
    // With no interface installed, a TP in an ordinary project file is an unknown tag (W0910).
    InstallVornakInterface(nullptr);
    CApplicationKav project;
    reader_.SetCurrentProject(&project);
    const std::string path = WriteFile("exchange.xml", "<KAVRO_DATA Version=\"12.4\"><TP name=\"P\"/></KAVRO_DATA>");
    CFileKav file("", path, path);
    EXPECT_FALSE(reader_.ParseFile(&file, "UTF-8", CXMLDataManager::StandardHandlers()));
    EXPECT_EQ(Message(), "Invalid tag 'TP' detected in file " + path + "! [W0910]");
}

// A message the reader takes is let go as soon as expat holds it; what it reads and reports is
// what reading a message kept by the caller gives, which goes to expat in pieces.
TEST_F(VornakExchangeTest, AMessageTheReaderTakesReadsAsOneTheCallerKeeps) {
    const std::string envelope = "<VORNAK_KAVRO_INTERFACE ProcessID=\"42\">\n<COMMAND>\n";
    const std::string end = "\n</COMMAND>\n</VORNAK_KAVRO_INTERFACE>";
    // An identifier of over two megabytes with a multi-byte character between its halves must come
    // back whole on both paths.
    const std::string longId = std::string(1u << 20, 't') + "\xE2\x82\xAC" + std::string(1u << 20, 'u');
    std::string lines;
    for (int i = 0; i < 10000; ++i) lines += "<!-- a line -->\n";
    struct Case {
        std::string text;
        bool read;
        std::string taskToShow, message;
    };
    // Cases: a huge task identifier; a library list; a line far down; bytes after a NUL, which are
    // not read; text cut inside an attribute; and empty text.
    const Case cases[] = {
        {envelope + "<CMD_SHOW_TASK TaskID=\"" + longId + "\"/>" + end, true, longId, ""},
        {envelope + "<CMD_DATA_LIBLIST><KAVRO_LIB Name=\"A\" FileID=\"f1\"/></CMD_DATA_LIBLIST>" + end, true, "", ""},
        {envelope + lines + "<CMD_OK>" + end, false, "",
         "Error while parsing XML-Vornak File in line 10004: mismatched tag [W0889]"},
        {envelope + "<CMD_OK/>" + end + std::string(1, '\0') + "<damage", true, "", ""},
        {envelope + "<CMD_SHOW_TASK TaskID=\"" + longId, false, "",
         "Error while parsing XML-Vornak File in line 3: unclosed token [W0889]"},
        {"", false, "", "Error while parsing XML-Vornak File in line 1: no element found [W0889]"},
    };
    // Reads with the function into a project of its own, the interface recording; the result.
    const auto readBy = [](RecordingInterface& vornak, const auto& parse) {
        // Each read installs its own interface and starts from an empty project pointer. The
        // project must exist afterwards even when the read fails.
        InstallVornakInterface(&vornak);
        std::unique_ptr<CApplicationKav> project;
        const bool read = parse(project);
        EXPECT_TRUE(project);
        return read;
    };
    for (const Case& c : cases) {
        const std::string label = c.text.substr(0, 120);
        // Fresh interfaces per case, so the commands, libraries and task to show that each path
        // records can be compared.
        RecordingInterface kept, taken;
        EXPECT_EQ(readBy(kept, [&](auto& project) { return reader_.ParseVornakFile(c.text, project); }), c.read)
            << label;
        EXPECT_EQ(Message(), c.message) << label;
        EXPECT_EQ(readBy(taken, [&](auto& project) { return reader_.ParseVornakMessage(c.text, project); }), c.read)
            << label;
        EXPECT_EQ(Message(), c.message) << label;
        EXPECT_EQ(kept.taskToShow, c.taskToShow) << label;
        EXPECT_EQ(taken.taskToShow, c.taskToShow) << label;
        EXPECT_EQ(taken.commands, kept.commands) << label;
        EXPECT_EQ(taken.libraries, kept.libraries) << label;
    }
    // The fixture's interface is installed again after the cases.
    InstallVornakInterface(&vornak_);
}
