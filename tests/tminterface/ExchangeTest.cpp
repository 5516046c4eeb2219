// The exchange with VORNAK as a connected peer drives it: each command checked against the
// state, answered, and its data taken into the project through the frame's host.
#include <unistd.h>

#include "ExchangeFixture.h"
#include "model/TestCase.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "tminterface/VornakCommands.h"
#include "tests/import/SmallStack.h"
#include "tests/support/ProjectBuilder.h"

namespace {

const std::string kUnexpectedDataKavro = "KAVRO received an unexpected command: 'CMD_DATA_KAVRO'! [W1074]";

// The message the tool sends for a command with its payload.
std::string SentWithPayload(int command, const std::string& payload) {
    return *BuildCommandMessage(command, std::to_string(::getpid()), payload);
}

}  // namespace

TEST_F(ExchangeTest, FromTheTestStructureThroughVornakModeToTheExit) {
    ReceiveStructure();
    Receive(ProjectData([](TestProject& project, CTaskKav* useCase) {
        project.App().SetDescription("Pr\xC3\xBC""fung");
        project.AddTestCase(1, kTestCaseGraphCoverage, useCase)->SetUniqueId("tc1");
    }));
    EXPECT_EQ(vornak->GetState(), kVornakHasStructure);
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(host.calls, std::vector<std::string>{"replace"});

    Receive("<CMD_SHOW_TASK TaskID=\"uc\"/>");
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(vornak->GetState(), kVornakIdle);
    EXPECT_EQ(host.title, "VORNAK Designer (KAVRO) - VORNAK-Mode");
    EXPECT_TRUE(host.projectOpen);
    // The use case shown took its folder's name from the test structure.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"replace", "undo reset", "select Folder", "flow Folder"}));
    EXPECT_TRUE(Boxes().Texts().empty()) << Boxes().Texts().front();

    // The user changed the use case and sends the project.
    vornak->AddChangedTask(host.Project().FindTask("uc", true));
    ASSERT_EQ(vornak->SendProjectData(), 1);
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingDataOk);
    const std::string data = NextSent();
    EXPECT_NE(data.find("<CMD_DATA_KAVRO>"), std::string::npos);
    EXPECT_NE(data.find("Pr\xC3\xBC""fung"), std::string::npos);

    Receive("<CMD_OK/>");
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingTaskListOk);
    EXPECT_EQ(NextSent(), SentWithPayload(kCmdChangedTaskList,
                                          "<CMD_CHANGED_TASKLIST>\r\n<TASK_ID>f1</TASK_ID>\r\n</CMD_CHANGED_TASKLIST>\r\n"));
    Receive("<CMD_OK/>");
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingStructureOk);
    EXPECT_TRUE(vornak->ChangedTaskIds().empty());
    const std::string structure = NextSent();
    EXPECT_TRUE(structure.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<VORNAK_KAVRO_INTERFACE ProcessID=\"4711\">"))
        << structure;
    EXPECT_NE(structure.find("user_defined_id=\"kavrotc-tc1\""), std::string::npos) << structure;
    Receive("<CMD_OK/>");
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingExit);

    Receive("<CMD_EXIT/>");
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(vornak->GetState(), kVornakEnded);
    EXPECT_EQ(host.calls.back(), "close");
    EXPECT_TRUE(Boxes().Texts().empty());
}

TEST_F(ExchangeTest, VornakEndingTheExchangeWhileTheUserWorksLosesTheConnection) {
    vornak->SetState(kVornakIdle);
    Receive("<CMD_EXIT/>");
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(vornak->GetState(), kVornakLost);
    EXPECT_EQ(Boxes().Texts(),
              std::vector<std::string>{"Connection was closed by VORNAK Test Manager!\r\nYou can save data as XML and "
                                       "restore it in next session [W1111]"});
    // The exchange is over: the tool's end is closed, and what still reaches it does nothing.
    EXPECT_TRUE(peer.WaitForClose(5000ms));
    Receive("<CMD_EXIT/>");
    Receive(ProjectData());
    EXPECT_EQ(Boxes().Texts().size(), 1u);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(vornak->GetState(), kVornakLost);
}

// The peer is the process of the first well-formed message, taken or refused, whatever the
// reader makes of its content; a message that is not well-formed names nobody.
TEST_F(ExchangeTest, TheFirstWellFormedMessageFixesThePeer) {
    struct Case {
        const char* what;
        // From process 4242, each refused; only the last is well-formed.
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"a command the state refuses", {"<CMD_SHOW_TASK TaskID=\"uc\"/>"}},
        {"an element the protocol does not know", {"<CMD_DATA_TS RestoreFromFile=\"0\"><UNKNOWN/></CMD_DATA_TS>"}},
        {"a command at the wrong place", {"<CMD_DATA_TS RestoreFromFile=\"0\"><CMD_OK/></CMD_DATA_TS>"}},
        {"a package without a name",
         {"<CMD_DATA_TS><VORNAK_EXCHANGE><PROJECT name=\"R\"><TS><TP name=\"\"/></TS></PROJECT></VORNAK_EXCHANGE>"
          "</CMD_DATA_TS>"}},
        {"a malformed message first",
         {"<CMD_SHOW_TASK TaskID=\"uc\"><unclosed></CMD_SHOW_TASK>", "<CMD_SHOW_TASK TaskID=\"uc\"/>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reconnect();
        for (const std::string& command : c.commands) {
            vornak->OnCommandFromManager(VornakMessage(command, "4242"));
            EXPECT_NE(NextSent().find("<CMD_FAIL ErrorCode="), std::string::npos);
            EXPECT_EQ(vornak->GetProcessId(), &command == &c.commands.back() ? 4242 : 0);
        }
        EXPECT_EQ(vornak->GetState(), kVornakConnected);
        // Another process cannot take the peer's place.
        vornak->OnCommandFromManager(VornakMessage(TestStructure(), "77"));
        EXPECT_NE(NextSent().find("<CMD_FAIL ErrorCode="), std::string::npos);
        EXPECT_EQ(vornak->GetState(), kVornakConnected);
        vornak->OnCommandFromManager(VornakMessage(TestStructure(), "4242"));
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(vornak->GetState(), kVornakHasStructure);
        EXPECT_EQ(vornak->GetProcessId(), 4242);
        EXPECT_TRUE(host.calls.empty());
    }
}

// The peer has gone before the interface heard of it: what is sent then is reported as failed.
TEST_F(ExchangeTest, ASendThePeerCannotReceiveFails) {
    vornak->SetState(kVornakIdle);
    peer.CloseConnection(true);
    EXPECT_EQ(TakePosts(2), (std::vector<std::string>{"error 41106 code 0", "lost"}));
    ClearGlobalMessage();
    EXPECT_EQ(vornak->SendProjectData(), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), kCannotSendText);
    EXPECT_EQ(vornak->GetState(), kVornakIdle);
    EXPECT_EQ(vornak->SendCommand(kCmdOk), 0);
}

// Packages nested thousands of levels deep become folders as deep, the deepest with its use case,
// on a stack too small for a walk with a call per level.
TEST_F(ExchangeTest, ADeepTestStructureIsTakenWhole) {
    constexpr int kLevels = 5000;
    const std::string deepest = DeepestPackage(kLevels);
    RunOnSmallStack([&] {
        for (const std::string& message : NestedStructureExchange(kLevels)) Receive(message);
    });
    EXPECT_EQ(vornak->GetState(), kVornakIdle) << ::testing::PrintToString(Boxes().Texts());
    const CTaskKav* folder = host.Project().FindTask(deepest, true);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetDepth(), kLevels + 1);
    ASSERT_EQ(folder->GetChildren().size(), 1u);
    EXPECT_EQ(folder->GetChildren()[0]->GetType(), kTaskPlain);
    EXPECT_EQ(host.Project().FindTask("f1", true), nullptr) << "the folder VORNAK no longer has is gone";
}

TEST_F(ExchangeTest, AnUnexpectedCommandIsRefusedWithItsReason) {
    vornak->SetState(kVornakIdle);
    Receive(ProjectData());
    EXPECT_EQ(NextSent(), SentWithPayload(kCmdFail, "<CMD_FAIL ErrorCode=\"1\" ErrorMessage=\"KAVRO received an unexpected "
                                                    "command: &apos;CMD_DATA_KAVRO&apos;! [W1074]\"/>\r\n"));
    ASSERT_EQ(Boxes().messages.size(), 1u);
    EXPECT_EQ(Boxes().messages[0].text, kUnexpectedDataKavro);
    EXPECT_EQ(Boxes().messages[0].icon, MessageIcon::Error);
    // Nothing of the refused data is taken, and the next message starts clean.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(vornak->GetState(), kVornakIdle);
    EXPECT_EQ(vornak->GetErrorCode(), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "");
}

TEST_F(ExchangeTest, ARefusedLibraryAsksForTheLibraryListAgain) {
    vornak->SetCurrentLibrary(host.Project().GetFiles().Add(new CFileKav("Lib", "Lib.xml", "/projects/Lib.xml")));
    vornak->AddLibrary("Lib", "L1");
    vornak->SetState(kVornakAwaitingLibrary);
    Receive("<CMD_FAIL ErrorCode=\"8\" ErrorMessage=\"deleted\"/>");
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_REQUEST_LIBLIST/>"));
    EXPECT_EQ(vornak->GetState(), kVornakCheckingLibraries);
    EXPECT_TRUE(vornak->GetLibraries().empty());
    EXPECT_EQ(Boxes().Texts(),
              std::vector<std::string>{
                  "The included library '/projects/Lib.xml' was deleted from the VORNAK database! [W1155]"});
}

TEST_F(ExchangeTest, VornakRefusingWhatWasSentOffersToSendItAgain) {
    struct Case {
        int state;
        MessageAnswer answer;
        int stateAfter;
        std::vector<std::string> texts;
        bool resent;
    };
    const std::string refusal = "Received Error No.[3] from VORNAK bad [W1127]";
    const Case cases[] = {
        {kVornakAwaitingTaskListOk, MessageAnswer::Retry, kVornakAwaitingTaskListOk,
         {refusal, "VORNAK Test Manager couldn't correctly process the list of changed tasks  - retry sending? [Q0047]"},
         true},
        {kVornakAwaitingDataOk, MessageAnswer::Cancel, kVornakIdle,
         {refusal, "VORNAK Test Manager didn't correctly receive the data - retry sending? [Q0048}"}, false},
        {kVornakAwaitingStructureOk, MessageAnswer::Retry, kVornakIdle, {refusal}, false},
    };
    for (const Case& c : cases) {
        Boxes().messages.clear();
        // The refusal's box, then the question.
        Boxes().answers = {MessageAnswer::Ok, c.answer};
        vornak->SetState(c.state);
        Receive("<CMD_FAIL ErrorCode=\"3\" ErrorMessage=\"bad\"/>");
        EXPECT_EQ(vornak->GetState(), c.stateAfter) << c.state;
        EXPECT_EQ(Boxes().Texts(), c.texts) << c.state;
        if (c.resent) {
            EXPECT_NE(NextSent().find("<CMD_CHANGED_TASKLIST/>"), std::string::npos);
        }
    }
    // Nothing else went out: no CMD_FAIL back.
    EXPECT_EQ(peer.ReadMessage(200ms), std::nullopt);
}

TEST_F(ExchangeTest, TheTaskToShowIsATaskOfVornakOrATestCase) {
    struct Case {
        std::string taskId;
        std::vector<std::string> shown;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"f1", {"expand Folder"}, {}},
        {"uc", {"select Folder", "flow Folder"}, {}},
        {"KAVROtc-tc1", {"select Folder", "flow Folder"}, {}},
        {"tc2", {}, {"The Test case in Command <Show Task> doesn't belong to a task! [W1094]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taskId);
        Reconnect();
        ReceiveStructure();
        Receive(ProjectData([](TestProject& project, CTaskKav* useCase) {
            project.AddTestCase(1, kTestCaseGraphCoverage, useCase)->SetUniqueId("tc1");
            project.AddTestCase(2, kTestCaseGraphCoverage, nullptr)->SetUniqueId("tc2");
        }));
        NextSent();
        host.calls.clear();
        Receive("<CMD_SHOW_TASK TaskID=\"" + c.taskId + "\"/>");
        NextSent();
        std::vector<std::string> shown;
        for (const std::string& call : host.calls)
            if (call != "undo reset") shown.push_back(call);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Boxes().Texts(), c.texts);
    }
}

// The texts of a package read back as VORNAK sent them, for the folder and its use case: the XML
// of the message read first (sections and references), then the HTML of the text (markup and
// references; a ">" that ends no tag is text).
TEST_F(ExchangeTest, APackagesTextsReadBackAsVornakSentThem) {
    Receive("<CMD_DATA_TS RestoreFromFile=\"0\"><VORNAK_EXCHANGE><PROJECT name=\"Release\"><TS>"
            "<TP name=\"Release\" user_defined_id=\"R1\"><TP name=\"Folder\" user_defined_id=\"f1\">"
            "<DESCRIPTION><![CDATA[a]]]]><![CDATA[>b]]> &amp; <![CDATA[c]]></DESCRIPTION>"
            "<PRECONDITION>&lt;p&gt;x &amp;gt; 1&lt;/p&gt;</PRECONDITION>"
            "<POSTCONDITION><![CDATA[<html><body>x&nbsp;&lt; 2 &#x2192; <b title=\">\">y</b></body></html>]]>"
            "</POSTCONDITION></TP></TP></TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS>");
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    Receive(ProjectData());
    NextSent();
    Receive("<CMD_SHOW_TASK TaskID=\"uc\"/>");
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    for (const char* id : {"f1", "uc"}) {
        const CTaskKav* task = host.Project().FindTask(id, true);
        ASSERT_TRUE(task) << id;
        EXPECT_EQ(task->GetDescription(), "a]]>b & c") << id;
        EXPECT_EQ(task->GetPrecondition(), "x > 1") << id;
        EXPECT_EQ(task->GetPostcondition(), "x\u00a0< 2 \u2192 y") << id;
    }
}

TEST_F(ExchangeTest, ATextOfOneCharacterIsSkippedAndAMessageDuringABoxWaitsForItsPass) {
    vornak->SetState(kVornakIdle);
    vornak->OnCommandFromManager("x");
    EXPECT_TRUE(Boxes().Texts().empty());
    EXPECT_EQ(vornak->QueuedMessages(), 0u);

    // While the box of the refused data is open, VORNAK ends the exchange: that message is
    // handled after the box, by the pass that showed it.
    std::size_t queuedDuringBox = 99;
    ArriveDuringBox([&] {
        vornak->OnCommandFromManager(VornakMessage("<CMD_EXIT/>"));
        queuedDuringBox = vornak->QueuedMessages();
    });
    Receive(ProjectData());
    EXPECT_EQ(queuedDuringBox, 1u);
    EXPECT_NE(NextSent().find("<CMD_FAIL ErrorCode=\"1\""), std::string::npos);
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    const std::vector<std::string> texts = Boxes().Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], kUnexpectedDataKavro);
    EXPECT_TRUE(texts[1].ends_with("[W1111]"));
    EXPECT_EQ(vornak->GetState(), kVornakLost);
}

// VORNAK took the project but the next send of the chain cannot go out: nothing waits for an
// answer any more, so the user works on and may send again.
TEST_F(ExchangeTest, ASendThatFailsInsideTheChainLeavesTheUserWorking) {
    // The test structure never arrived: CMD_DATA_TS has nothing to be built from.
    vornak->SetState(kVornakIdle);
    ASSERT_EQ(vornak->SendProjectData(), 1);
    EXPECT_NE(NextSent().find("<CMD_DATA_KAVRO>"), std::string::npos);
    Receive("<CMD_OK/>");
    EXPECT_NE(NextSent().find("<CMD_CHANGED_TASKLIST/>"), std::string::npos);
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingTaskListOk);
    Receive("<CMD_OK/>");
    EXPECT_EQ(vornak->GetState(), kVornakIdle);
    EXPECT_EQ(Boxes().Texts(), std::vector<std::string>{"Error while building VORNAK test stucture! [W1075]"});
    // Neither an acknowledgement nor a refusal goes back.
    EXPECT_EQ(peer.ReadMessage(200ms), std::nullopt);
    ASSERT_EQ(vornak->SendProjectData(), 1);
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingDataOk);
    EXPECT_NE(NextSent().find("<CMD_DATA_KAVRO>"), std::string::npos);

    // A worker that does not run takes no CMD_CHANGED_TASKLIST.
    vornak.reset();
    vornak = std::make_unique<CVornakIF>(posts, TestOptions(), &host);
    Boxes().messages.clear();
    vornak->SetState(kVornakAwaitingDataOk);
    Receive("<CMD_OK/>");
    EXPECT_EQ(vornak->GetState(), kVornakIdle);
    EXPECT_TRUE(Boxes().Texts().empty()) << Boxes().Texts().front();
    EXPECT_EQ(vornak->SendProjectData(), 0);
    EXPECT_EQ(vornak->GetState(), kVornakIdle);
}

TEST_F(ExchangeTest, WithoutAMainFileVornakModeIsNotEntered) {
    ReceiveStructure();
    host.Project().GetFiles().DeleteAll();
    Receive("<CMD_SHOW_TASK TaskID=\"f1\"/>");
    // The command was taken; what it asked for could not be done.
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    ASSERT_EQ(Boxes().messages.size(), 1u);
    EXPECT_EQ(Boxes().messages[0].text, "Error while parsing KAVRO-VORNAK Protocol File: Loading stopped! [W1103]");
    EXPECT_EQ(Boxes().messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(host.calls, std::vector<std::string>{"revert"});
    EXPECT_TRUE(host.title.empty());
    EXPECT_FALSE(host.projectOpen);
    EXPECT_EQ(vornak->GetState(), kVornakIdle);
    EXPECT_EQ(peer.ReadMessage(200ms), std::nullopt);
}

// The frame reports a loss for the loss itself and again for the socket's error.
TEST_F(ExchangeTest, ALostConnectionOffersToSaveOnlyWhileTheUserWorks) {
    struct Case {
        int state;
        bool projectOpen;
        MessageAnswer answer;
        bool asked;
        bool saved;
    };
    const Case cases[] = {
        {kVornakIdle, true, MessageAnswer::Yes, true, true},
        {kVornakIdle, true, MessageAnswer::No, true, false},
        // The state the interface starts in, before VORNAK sent anything: no project to save.
        {kVornakIdle, false, MessageAnswer::Yes, false, false},
        {kVornakAwaitingDataOk, true, MessageAnswer::Yes, false, false},
        {kVornakConnected, false, MessageAnswer::Yes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // A lost connection stays lost: each case on a connection of its own.
        Reconnect();
        Boxes().answers = {c.answer};
        host.calls.clear();
        host.projectOpen = c.projectOpen;
        vornak->SetState(c.state);
        vornak->OnConnectionLost();
        vornak->OnConnectionLost();
        EXPECT_EQ(vornak->GetState(), kVornakLost);
        EXPECT_TRUE(vornak->IsConnectionLost());
        if (c.asked) {
            ASSERT_EQ(Boxes().messages.size(), 1u);
            EXPECT_EQ(Boxes().messages[0].text, kSaveAfterLoss);
            EXPECT_EQ(Boxes().messages[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(Boxes().messages[0].defaultAnswer, MessageAnswer::Yes);
        } else {
            EXPECT_TRUE(Boxes().messages.empty());
        }
        EXPECT_EQ(host.calls, c.saved ? std::vector<std::string>{"save as xml"} : std::vector<std::string>{});
    }
}

// VORNAK sends another test structure while the user works: it is refused, and the library
// list the user opens afterwards must not set the project up again from it.
TEST_F(ExchangeTest, ARefusedTestStructureChangesNothingLater) {
    const std::string data = ProjectData([](TestProject& project, CTaskKav* useCase) {
        project.AddTestCase(1, kTestCaseGraphCoverage, useCase)->SetUniqueId("tc1");
    });
    const std::string otherStructure =
        "<CMD_DATA_TS RestoreFromFile=\"1\"><VORNAK_EXCHANGE><PROJECT name=\"Other\"><TS>"
        "<TP name=\"Other\" user_defined_id=\"O1\"><TP name=\"Elsewhere\" user_defined_id=\"o2\"/></TP>"
        "</TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS>";
    const auto savedAfterLibraryList = [&](bool refusedStructure) {
        Reconnect();
        ReceiveStructure();
        Receive(data);
        NextSent();
        Receive("<CMD_SHOW_TASK TaskID=\"uc\"/>");
        NextSent();
        if (refusedStructure) {
            Receive(otherStructure);
            EXPECT_NE(NextSent().find("<CMD_FAIL ErrorCode=\"1\""), std::string::npos);
            EXPECT_EQ(Boxes().Texts(),
                      std::vector<std::string>{"KAVRO received an unexpected command: 'CMD_DATA_TS'! [W1074]"});
            EXPECT_EQ(vornak->GetState(), kVornakIdle);
        }
        vornak->SetState(kVornakAwaitingLibraryList);
        Receive("<CMD_DATA_LIBLIST><KAVRO_LIB FileID=\"L3\" Name=\"Lib3\"/></CMD_DATA_LIBLIST>");
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(vornak->GetState(), kVornakIdle);
        std::string saved;
        CXMLDataManager writer;
        EXPECT_EQ(writer.SaveProject(false, "", host.Project(), saved), 1);
        return saved;
    };
    const std::string unchanged = savedAfterLibraryList(false);
    ASSERT_NE(unchanged.find("\"f1\""), std::string::npos) << unchanged;
    EXPECT_EQ(savedAfterLibraryList(true), unchanged);
    // What the refused message named is not what a later CMD_DATA_TS gives back either.
    EXPECT_EQ(vornak->OwnProject().GetTasks().front()->GetID(), "R1");
}
