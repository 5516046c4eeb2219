// A library of VORNAK's chosen in the project administration, over a connection to VORNAK: the
// list comes from VORNAK, the frame hands the interface's libraries to the administration as the
// program does, and the library chosen is the one the tool then asks VORNAK for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "editors/project/ProjectAdministrationDlg.h"
#include "editors/windows/StringSelectDlg.h"
#include "model/GUIBuilderList.h"
#include "shell/CommandIds.h"

using VornakLibraryChoiceTest = FrameExchangeTest;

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
