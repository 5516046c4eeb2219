// A library of VORNAK's chosen in the project administration, over a connection to VORNAK: the
// list comes from VORNAK, the frame hands the interface's libraries to the administration as the
// program does, and the library chosen is the one the tool then asks VORNAK for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "editors/project/ProjectAdministrationDlg.h"
#include "editors/windows/StringSelectDlg.h"
#include "model/GUIBuilderList.h"
#include "persistence/XMLDataManager.h"
#include "shell/CommandIds.h"
#include "shell/MainFrameVornakHost.h"
#include "shell/StartUp.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/shell/FrameDoubles.h"
#include "tminterface/VornakFrameLink.h"

namespace {

// The worker's posts go to the test's queue; the test hands them to the frame.
class QueueingSink : public VornakSink {
public:
    explicit QueueingSink(VornakPostQueue& queue) : queue_(queue) {}
    void Post(VornakPost post) override { queue_.Post(std::move(post)); }

private:
    VornakPostQueue& queue_;
};

class VornakLibraryChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        VornakMode = true;
        frame.SetVornakStarter([this](long port) {
            return StartVornakLink(std::make_unique<QueueingSink>(posts), std::make_unique<MainFrameVornakHost>(frame),
                                   port, TestOptions());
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
        switch (post->kind) {
            case VornakPostKind::LostConnection: frame.OnVornakConnectionLost(); break;
            case VornakPostKind::MessageFromSocket: frame.OnVornakMessage(post->text); break;
            case VornakPostKind::SetState: frame.OnVornakState(post->value); break;
            case VornakPostKind::Error: frame.OnVornakError(post->value, post->code); break;
        }
    }
    // VORNAK sends the message; the tool answers CMD_OK.
    void Send(const std::string& commandElement) {
        ASSERT_TRUE(peer.Write(VornakMessage(commandElement)));
        Deliver();
        EXPECT_EQ(peer.ReadMessage(), OwnMessage("<CMD_OK/>"));
    }

    LoopbackPeer peer;
    VornakPostQueue posts;
    FakeEditorHost editors;
    FakeWindow window;
    CMainFrame frame{window};
};

}  // namespace

TEST_F(VornakLibraryChoiceTest, TheLibraryChosenFromVornaksListIsIncludedAndRequested) {
    Send(TestStructure());
    Send(ProjectData());
    Send("<CMD_SHOW_TASK TaskID=\"R1\"/>");
    ASSERT_TRUE(frame.IsProjectOpen());
    ASSERT_TRUE(frame.GetCommandState(command::kProjectProperties).enabled);
    GetGuiBuilderDatabase().Add(new CGUIBuilder("Win32", frame.Root().GetGuiId(), 1));

    frame.OnCommand(command::kProjectProperties);
    EXPECT_EQ(peer.ReadMessage(), OwnMessage("<CMD_REQUEST_LIBLIST/>"));

    // Browse offers VORNAK's libraries; the user takes Shared and confirms.
    std::vector<std::string> offered;
    editors.session = [&](EditorDialog& shown) {
        if (auto* selection = dynamic_cast<CStringSelectDlg*>(&shown)) {
            const EditorList& rows = selection->List(kStringList);
            for (int row = 0; row < rows.RowCount(); ++row) offered.push_back(rows.RowTexts(row).front());
            selection->ChooseRow(kStringList, 1);
            return selection->OnOK() ? kIdOk : kIdCancel;
        }
        auto& administration = dynamic_cast<CProjectAdministrationDlg&>(shown);
        administration.OnBrowse();
        return administration.OnOK() ? kIdOk : kIdCancel;
    };
    Send("<CMD_DATA_LIBLIST><KAVRO_LIB FileID=\"V2\" Name=\"Shared\"/><KAVRO_LIB FileID=\"V1\" Name=\"Base\"/>"
         "</CMD_DATA_LIBLIST>");
    EXPECT_EQ(offered, (std::vector<std::string>{"Base", "Shared"}));
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
    EXPECT_EQ(peer.ReadMessage(), LibraryRequest("V2"));

    CApplicationKav& project = frame.Root();
    ASSERT_EQ(project.GetFiles().size(), 2u);
    EXPECT_TRUE(project.GetMainFile()->UsesFile("V2"));
    EXPECT_EQ(project.GetFiles()[1]->GetID(), "V2");
    EXPECT_EQ(project.GetFiles()[1]->GetName(), "Shared");
}
