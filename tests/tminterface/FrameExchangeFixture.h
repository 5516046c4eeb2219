#pragma once
// The program's main frame connected to a scripted VORNAK: the worker's posts reach the frame as
// the window program hands them on, and the project administration is the program's own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "FramePosts.h"
#include "InterfaceFixture.h"
#include "editors/project/ProjectAdministrationDlg.h"
#include "persistence/XMLDataManager.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameVornakHost.h"
#include "shell/StartUp.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/shell/FrameDoubles.h"
#include "tminterface/VornakFrameLink.h"

class FrameExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        VornakMode = true;
        frame.SetVornakStarter([this](long port) {
            return StartVornakLink(std::make_unique<QueueingSink>(posts), std::make_unique<MainFrameVornakHost>(frame),
                                   port, options);
        });
        // The program's administration, on the editors' host of the test.
        InstalledProjectEditor() = [this](CApplicationKav& project, bool duringLoading,
                                          const VornakLibraryMap* libraries) {
            CProjectAdministrationDlg dialog(editors, libraries);
            return dialog.EditProject(project, duringLoading);
        };
        ConnectProjectEditor(frame);
        ASSERT_EQ(frame.OpenProjectFromCommandLine("", peer.Port()), 1);
        ASSERT_TRUE(peer.Accept());
        ASSERT_EQ(peer.ReadMessage(), OwnMessage("<CMD_OK/>"));
        ASSERT_EQ(peer.ReadMessage(), OwnMessage("<CMD_REQUEST_DATA/>"));
        Deliver();
    }
    void TearDown() override {
        InstalledProjectEditor() = nullptr;
        GetProjectReader().SetLibraryListEditor(nullptr);
    }

    // The next post of the worker, handed to the frame as the window program does.
    void Deliver() {
        const std::optional<VornakPost> post = posts.Take(kPatience);
        ASSERT_TRUE(post);
        Hand(*post);
    }
    // Every post of the worker in turn, until none comes for a second.
    void DeliverAll() {
        while (const std::optional<VornakPost> post = posts.Take(1000ms)) Hand(*post);
    }
    void Hand(const VornakPost& post) { HandToFrame(frame, post); }
    // VORNAK sends the message; the tool answers CMD_OK (after any pings).
    void Send(const std::string& commandElement) { EXPECT_EQ(Vornak(commandElement), OwnMessage("<CMD_OK/>")); }

    // What the tool sends next, or "" when nothing comes for a while.
    std::string NextSent(std::chrono::milliseconds limit = kPatience) {
        std::optional<std::string> sent;
        do sent = peer.ReadMessage(limit);
        while (sent && sent->find("<CMD_PING/>") != std::string::npos);
        return sent.value_or("");
    }
    // VORNAK sends the command; the tool's answer, if any.
    std::string Vornak(const std::string& commandElement, std::chrono::milliseconds limit = kPatience) {
        EXPECT_TRUE(peer.Write(VornakMessage(commandElement)));
        Deliver();
        return NextSent(limit);
    }

    // A fixture may choose other intervals in its constructor.
    VornakSocketOptions options = TestOptions();
    LoopbackPeer peer;
    VornakPostQueue posts;
    FakeEditorHost editors;
    FakeWindow window;
    CMainFrame frame{window};
};

