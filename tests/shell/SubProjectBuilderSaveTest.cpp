// The GUI builders of a project split over files: each window class is saved once, to the file
// it was read from, however often the project is saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <functional>

#include "model/GUIBuilderList.h"
#include "platform/MessageBuffer.h"
#include "platform/MessageLog.h"
#include "shell/CommandIds.h"
#include "FrameFixture.h"

namespace {

// A user-defined builder with one class, and a class added to the predefined builder.
const std::string kOtherBuilders =
    "<GUIBUILDER ID=\"500_user\" GuiID=\"500\" Name=\"Mine\"><WNDCLASS ID=\"k1\" Name=\"My*Edit\" BaseType=\"6\"/>"
    "</GUIBUILDER><GUIBUILDER ID=\"999_win\" GuiID=\"999\" Name=\"Win32\" PreDef=\"1\">"
    "<WNDCLASS ID=\"k2\" Name=\"Their*\"/></GUIBUILDER>";
// The main file's own class in the predefined builder.
const std::string kMainBuilders =
    "<GUIBUILDER ID=\"999_win\" GuiID=\"999\" Name=\"Win32\" PreDef=\"1\"><WNDCLASS ID=\"k3\" Name=\"Main*\"/>"
    "</GUIBUILDER>";

class SubProjectBuilderSaveTest : public FrameFixture {
protected:
    SubProjectBuilderSaveTest() { GetGuiBuilderDatabase().Add(new CGUIBuilder("Win32", 999, 1))->SetId("999_win"); }

    // Main.xml and the further file Other.xml, which is the writable master (or, without master,
    // a writable library whose window "ok" keeps it apart from the main file's "OK"); the main
    // file's path.
    std::string Project(bool master, const std::string& mainBuilders) {
        folder_.Write("Other.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_o\" Name=\"Other\"/>"
                                   "<TASK ID=\"root_o\" Name=\"Root\" Type=\"2\"/><WND ID=\"w_o\" Name=\"ok\" Type=\"8\"/>" +
                                       kOtherBuilders + "</KAVRO_DATA>");
        return folder_.Write("Main.xml", std::string("<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_s\" Name=\"Main\"") +
                                             (master ? " MasterProjectID=\"o\"" : "") +
                                             "><FILE ID=\"o\" Path=\"Other.xml\"/></PROJECT>"
                                             "<TASK ID=\"root_s\" Name=\"Root\" Type=\"2\"/>"
                                             "<WND ID=\"w_s\" Name=\"OK\" Type=\"8\"/>" +
                                             mainBuilders + "</KAVRO_DATA>");
    }

    // The identifiers of the database's user-defined classes, in order.
    static std::vector<std::string> UserClasses() {
        std::vector<std::string> ids;
        for (const CGUIBuilder* builder : GetGuiBuilderDatabase())
            for (const CWindowClass* windowClass : builder->GetWindowClasses())
                if (!windowClass->IsPreDef()) ids.push_back(windowClass->GetId());
        return ids;
    }
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

// Saved four times, reopened after each: every save writes the same files, the main file its
// own class only, the further file keeps its own, and the project holds each class once.
TEST_F(SubProjectBuilderSaveTest, EachClassStaysInItsOwnFileThroughSavesAndReopens) {
    for (const bool master : {true, false}) {
        SCOPED_TRACE(master ? "writable master" : "writable library kept apart");
        const std::string path = Project(master, kMainBuilders);
        const std::string other = ScratchFolder::Read(folder_.Path() / "Other.xml");
        ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
        EXPECT_EQ(UserClasses(), (std::vector<std::string>{"k3", "k2", "k1"}));
        std::string firstSave;
        for (int save = 1; save <= 4; ++save) {
            SCOPED_TRACE("save " + std::to_string(save));
            ASSERT_EQ(ChangeAndSave(), 1) << ShownText() << GetGlobalMessageBuffer();
            const std::string main = ScratchFolder::Read(path);
            if (save == 1) firstSave = main;
            EXPECT_EQ(main, firstSave);
            EXPECT_EQ(Count(main, "<WNDCLASS "), 1u) << main;
            EXPECT_EQ(Count(main, "<WNDCLASS ID=\"k3\""), 1u) << main;
            EXPECT_EQ(Count(main, "500_user"), 0u) << main;
            EXPECT_EQ(ScratchFolder::Read(folder_.Path() / "Other.xml"), other);
            ASSERT_EQ(Reopen(path), 1) << ShownText();
            EXPECT_EQ(UserClasses(), (std::vector<std::string>{"k3", "k2", "k1"}));
        }
        frame_.CloseProject(false);
    }
}

// A main file that an earlier save filled with copies of the further file's classes opens with
// one of each, and its next save is the fixed point: one copy, kept from then on.
TEST_F(SubProjectBuilderSaveTest, CopiesWrittenEarlierAreReadOnceAndSavedOnce) {
    const std::string copies = "<GUIBUILDER ID=\"500_user\" GuiID=\"500\" Name=\"Mine\">"
                               "<WNDCLASS ID=\"k1\" Name=\"My*Edit\" BaseType=\"6\"/>"
                               "<WNDCLASS ID=\"k1\" Name=\"My*Edit\" BaseType=\"6\"/></GUIBUILDER>";
    const std::string path = Project(true, copies + kMainBuilders);
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    EXPECT_EQ(UserClasses(), (std::vector<std::string>{"k3", "k2", "k1"}));
    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    const std::string saved = ScratchFolder::Read(path);
    EXPECT_EQ(Count(saved, "<WNDCLASS ID=\"k1\""), 1u) << saved;
    ASSERT_EQ(Reopen(path), 1) << ShownText();
    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    EXPECT_EQ(ScratchFolder::Read(path), saved);
}

// A class the user adds belongs to the main file, whichever builder takes it.
TEST_F(SubProjectBuilderSaveTest, AClassAddedToTheMastersBuilderIsSavedInTheMainFile) {
    const std::string path = Project(true, "");
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    GetGuiBuilderDatabase().FindByGuiID(500)->GetWindowClasses().Add(new CWindowClass("New*", 3, 0, 0))->SetId("k4");
    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    const std::string main = ScratchFolder::Read(path);
    EXPECT_NE(main.find("<GUIBUILDER ID=\"500_user\" GuiID=\"500\" Name=\"Mine\">\r\n<WNDCLASS ID=\"k4\" Name=\"New*\"/>\r\n"
                        "</GUIBUILDER>"),
              std::string::npos)
        << main;
    EXPECT_EQ(Count(main, "<WNDCLASS "), 1u) << main;
    ASSERT_EQ(Reopen(path), 1) << ShownText();
    EXPECT_EQ(UserClasses(), (std::vector<std::string>{"k2", "k4", "k1"}));
}

// Every road of the frame that writes the project writes the same files as Save: the main file
// its own objects, the writable master untouched.
TEST_F(SubProjectBuilderSaveTest, EveryRoadThatWritesTheProjectWritesEachFilesOwnObjects) {
    const struct {
        const char* road;
        std::function<void()> save;
    } roads[] = {
        {"Save", [&] { frame_.OnCommand(command::kSaveProject); }},
        {"Save As",
         [&] {
             TestInteraction().paths = {(folder_.Path() / "Main.xml").string()};
             frame_.OnCommand(command::kSaveProjectAs);
         }},
        {"Save in VORNAK mode",
         [&] {
             VornakMode = true;
             frame_.SaveOrSendProject(0);
             VornakMode = false;
         }},
        {"the import's closing save",
         [&] {
             frame_.Services().importers.importProjectData = [](const std::string&, MessageLog&) { return 1; };
             TestInteraction().paths = {folder_.Write("Imported.xml", "")};
             frame_.OnCommand(command::kImportProjectData);
         }},
    };
    std::string savedBySave;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const std::string path = Project(true, kMainBuilders);
        const std::string master = ScratchFolder::Read(folder_.Path() / "Other.xml");
        ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
        CurrentApplication->SetDescription("Changed");
        frame_.SetModified("Edit Project Properties");
        TestInteraction().messages.clear();
        road.save();
        EXPECT_TRUE(Shown().empty()) << ShownText();
        EXPECT_EQ(CurrentApplication->IsModified(), 0);
        const std::string main = ScratchFolder::Read(path);
        if (savedBySave.empty()) savedBySave = main;
        EXPECT_EQ(main, savedBySave);
        EXPECT_EQ(main.find("_o\""), std::string::npos) << main;
        EXPECT_EQ(ScratchFolder::Read(folder_.Path() / "Other.xml"), master);
        frame_.CloseProject(false);
    }
}
