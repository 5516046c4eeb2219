// What VORNAK sends for the project (a project, a library, the library list that lets the user
// mend the libraries) arrives while the user has Generate Test Cases open. The dialog's caller
// holds the project: the dialog ends as Cancel, and the project is replaced or changed only once
// its loop has returned; what the user had not sent goes with the project that takes its place.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "editors/generation/GenerationViews.h"
#include "editors/generation/TCGStatusDlg.h"
#include "generation/TCGDlg.h"
#include "model/GUIBuilderList.h"
#include "shell/CommandIds.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class VornakReplaceUnderDialogTest : public FrameExchangeTest {
protected:
    void SetUp() override {
        FrameExchangeTest::SetUp();
        frame.Services().run.generateTestCases = [this](CWindowKav* window, CTransitionKav* transition,
                                                        CTaskKav* task) {
            CTCGDlg::Run(frame.Root(), window, transition, task, MakeGenerationViews(frame));
        };
        frame.SetEditorWindows([this](EditorDialog& dialog) { return RunInLoop(dialog); });
        editors.session = [this](EditorDialog& administration) {
            frame.OnModalLoopStarted(ModalLoopEnd::AsCancel);
            const bool confirmed = administration.OnOK();
            frame.OnModalLoopReturned();
            administrationsConfirmed += confirmed;
            return confirmed ? kIdOk : kIdCancel;
        };
        Send(TestStructure());
        Send(ProjectData());
    }

    // A dialog in a modal loop as the window program runs one: the frame hears the loop start
    // and return, and what the frame asked to do later runs inside it. In the settings window
    // the user's wait happens first; then the user presses OK, unless the frame ended the loop.
    int RunInLoop(EditorDialog& dialog) {
        frame.OnModalLoopStarted(ModalLoopEnd::AsCancel);
        const int ended = window.endedLoops;
        dialog.OnInitDialog();
        int result = kIdCancel;
        if (auto* status = dynamic_cast<CTCGStatusDlg*>(&dialog)) {
            status->OnTimer();
            result = status->OnOK() ? kIdOk : kIdCancel;
        } else {
            if (whileOpen) std::exchange(whileOpen, {})();
            RunLater();
            if (window.endedLoops == ended) result = dialog.OnOK() ? kIdOk : kIdCancel;
            else ++endedAsCancel;
        }
        frame.OnModalLoopReturned();
        return result;
    }
    // The project administration confirms only a project whose GUI builder the program knows.
    void KnowTheGuiBuilder() { GetGuiBuilderDatabase().Add(new CGUIBuilder("Win32", frame.Root().GetGuiId(), 1)); }
    // What the frame asked the window's event loop to do later, in turn.
    void RunLater() {
        while (ranLater < window.resumeRequests) {
            ++ranLater;
            frame.ResumeClose();
        }
    }

    // What happens while the generation's settings window is open.
    std::function<void()> whileOpen;
    int ranLater = 0;
    int endedAsCancel = 0;
    int administrationsConfirmed = 0;
};

// VORNAK's second project, told apart by its description.
std::string SecondProject() {
    return ProjectData([](TestProject& project, CTaskKav*) { project.App().SetDescription("Second"); });
}

}  // namespace

// Before VORNAK mode VORNAK sends another project, and then the task to show, while the dialog is
// open: the project is acknowledged at once, the task waits behind it.
TEST_F(VornakReplaceUnderDialogTest, VornaksNextProjectWaitsUntilTheOpenDialogHasEnded) {
    ASSERT_EQ(frame.GetVornakLink()->GetState(), 4);
    whileOpen = [this] {
        ASSERT_TRUE(peer.Write(VornakMessage(SecondProject())));
        ASSERT_TRUE(peer.Write(VornakMessage("<CMD_SHOW_TASK TaskID=\"uc\"/>")));
        Deliver();
        Deliver();
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(NextSent(300ms), "") << "the task to show did not wait for the project";
        EXPECT_EQ(frame.Root().GetDescription(), "") << "the project was replaced under the dialog";
    };
    frame.OnCommand(command::kGenerateTestCases);
    EXPECT_EQ(endedAsCancel, 1);
    EXPECT_TRUE(frame.Root().GetTestCases().empty());

    RunLater();
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(frame.Root().GetDescription(), "Second");
    EXPECT_EQ(frame.GetVornakLink()->GetState(), 1);
    EXPECT_TRUE(TestInteraction().Texts().empty()) << TestInteraction().Texts().front();
}

// In VORNAK mode with work not sent, the user asks for Project Properties and opens Generate Test
// Cases meanwhile. VORNAK's library list ends the dialog; the administration opens after it, and
// the project it makes keeps the work, which VORNAK's exit still asks for.
TEST_F(VornakReplaceUnderDialogTest, TheAdministeredProjectWaitsForTheOpenDialogAndKeepsTheUnsentWork) {
    Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
    ASSERT_EQ(frame.GetVornakLink()->GetState(), 1);
    KnowTheGuiBuilder();
    frame.Root().SetDescription("Changed");
    frame.SetModified("Edit Project Properties");
    frame.OnCommand(command::kProjectProperties);
    ASSERT_EQ(NextSent(), OwnMessage("<CMD_REQUEST_LIBLIST/>"));

    whileOpen = [this] {
        ASSERT_TRUE(peer.Write(VornakMessage("<CMD_DATA_LIBLIST><KAVRO_LIB FileID=\"V1\" Name=\"Base\"/>"
                                             "</CMD_DATA_LIBLIST>")));
        Deliver();
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(administrationsConfirmed, 0) << "the administration opened over the dialog";
    };
    frame.OnCommand(command::kGenerateTestCases);
    EXPECT_EQ(endedAsCancel, 1);
    EXPECT_TRUE(frame.Root().GetTestCases().empty());

    RunLater();
    EXPECT_EQ(administrationsConfirmed, 1);
    EXPECT_EQ(frame.GetVornakLink()->GetState(), 1);
    EXPECT_EQ(frame.Root().GetDescription(), "Changed");
    EXPECT_TRUE(frame.Root().IsModified());
    TestInteraction().messages.clear();
    TestInteraction().answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(frame.OnClose());
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{kCloseQuestion});
}

// The connection goes while VORNAK's project waits for the dialog: like the messages still
// queued, nothing of it is taken.
TEST_F(VornakReplaceUnderDialogTest, ALossWhileTheProjectWaitsTakesNothingOfIt) {
    whileOpen = [this] {
        ASSERT_TRUE(peer.Write(VornakMessage(SecondProject())));
        Deliver();
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        peer.CloseConnection(true);
        DeliverAll();
    };
    frame.OnCommand(command::kGenerateTestCases);
    RunLater();
    EXPECT_TRUE(frame.GetVornakLink()->IsConnectionLost());
    EXPECT_EQ(frame.Root().GetDescription(), "");
    EXPECT_TRUE(frame.IsProjectOpen());
}

namespace {

// VORNAK's project of three files, its libraries requested: a library arrives, or VORNAK refused
// one and its library list arrives, while the dialog is open.
struct LibraryRoad {
    const char* name;
    bool refused;
    // To [Q0051], asked once the dialog has ended.
    MessageAnswer editLibraries;
    std::vector<std::string> asked;
    // The library requested next; none when empty.
    std::string nextRequested;
    int state;
};

std::string LibraryListQuestion() {
    return "There has been a problem with at least one of the included libraries. Do you want to open the Project "
           "Administration Dialog to edit the library list? [Q0051]";
}

class LibraryRoadTest : public VornakReplaceUnderDialogTest, public ::testing::WithParamInterface<LibraryRoad> {};

void PrintTo(const LibraryRoad& road, std::ostream* out) { *out << road.name; }

}  // namespace

TEST_P(LibraryRoadTest, WhatArrivesForTheProjectWaitsUntilTheOpenDialogHasEnded) {
    const LibraryRoad& road = GetParam();
    Send(ProjectOfThreeFiles());
    Send("<CMD_SHOW_TASK TaskID=\"R1\"/>");
    ASSERT_EQ(NextSent(), LibraryRequest("L2"));
    std::string arriving = Library("L2");
    if (road.refused) {
        Send("<CMD_FAIL ErrorCode=\"8\" ErrorMessage=\"deleted\"/>");
        ASSERT_EQ(NextSent(), OwnMessage("<CMD_REQUEST_LIBLIST/>"));
        arriving = "<CMD_DATA_LIBLIST><KAVRO_LIB FileID=\"L3\" Name=\"Lib3\"/></CMD_DATA_LIBLIST>";
    }
    KnowTheGuiBuilder();
    TestInteraction().messages.clear();
    TestInteraction().answers = {road.editLibraries};
    CApplicationKav* shown = &frame.Root();
    const std::size_t files = shown->GetFiles().size();
    whileOpen = [&] {
        ASSERT_TRUE(peer.Write(VornakMessage(arriving)));
        Deliver();
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(&frame.Root(), shown);
        EXPECT_EQ(frame.Root().GetFiles().size(), files);
        EXPECT_TRUE(TestInteraction().Texts().empty()) << "asked under the dialog";
    };
    frame.OnCommand(command::kGenerateTestCases);
    EXPECT_EQ(endedAsCancel, 1);

    RunLater();
    EXPECT_EQ(TestInteraction().Texts(), road.asked);
    EXPECT_EQ(NextSent(300ms), road.nextRequested.empty() ? "" : LibraryRequest(road.nextRequested));
    EXPECT_EQ(frame.GetVornakLink()->GetState(), road.state);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LibraryRoadTest,
    ::testing::Values(LibraryRoad{"TheLibraryAsked", false, MessageAnswer::Yes, {}, "L3", 9},
                      LibraryRoad{"TheLibrariesEdited", true, MessageAnswer::Yes, {LibraryListQuestion()}, "L2", 9},
                      LibraryRoad{"TheLibrariesLeftAsTheyAre", true, MessageAnswer::No, {LibraryListQuestion()}, "", 1}),
    [](const ::testing::TestParamInfo<LibraryRoad>& info) { return std::string(info.param.name); });
