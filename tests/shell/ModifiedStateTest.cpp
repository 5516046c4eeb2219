// Whether the project counts as modified after Undo, Redo and a failed command's revert: exactly
// when the model differs from what was last written to its files, so that Save writes then and
// Exit asks then, and neither happens when it equals.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "model/GUIBuilderList.h"
#include "shell/BatchSteps.h"
#include "shell/CommandIds.h"
#include "CommandFixture.h"

namespace {

const std::string kSaveQuestion = " Warning! Project Insurance has not been saved! Save changes? [Q0016]";
const std::string kConfirmSave = "If you continue, all changes will be saved! [W0404]";

class ModifiedStateTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        // Generate Test Cases, OK in the dialog and in the status window: the run that batch
        // mode makes with the dialog's method.
        frame_.Services().run.generateTestCases = [](CWindowKav*, CTransitionKav*, CTaskKav*) {
            GenerateInBatch(kMethodStepCoverage, nullptr);
        };
    }

    // As the Windows page renames a window.
    void RenameWindow(const std::string& name, const std::string& newName) {
        CWindowKav* window = Window(name);
        ASSERT_TRUE(window && window->IsEditable(false)) << name;
        ASSERT_TRUE(Project().GetWindowList().RenameWindow(window, newName));
        frame_.SetModified("Edit Window ID");
    }

    void Command(int command) {
        TestInteraction().messages.clear();
        frame_.OnCommand(command);
    }

    // Ctrl+S: whether it wrote the file.
    bool SaveWrites() {
        const auto written = std::filesystem::last_write_time(path_);
        std::filesystem::last_write_time(path_, written - std::chrono::hours(1));
        const auto before = std::filesystem::last_write_time(path_);
        Command(command::kSaveProject);
        EXPECT_TRUE(Shown().empty()) << ShownText();
        return std::filesystem::last_write_time(path_) != before;
    }

    // The question Exit asks before the project closes (Save or Send with the question), answered
    // Cancel: whether it asked.
    bool ExitAsks() {
        TestInteraction().messages.clear();
        TestInteraction().answers = {MessageAnswer::Cancel};
        const int result = frame_.SaveOrSendProject(2);
        TestInteraction().answers.clear();
        if (Shown().empty()) {
            EXPECT_EQ(result, 1);
            return false;
        }
        EXPECT_EQ(Shown(), std::vector<std::string>{kSaveQuestion});
        EXPECT_EQ(result, 0);
        return true;
    }

    std::string File() const { return ScratchFolder::Read(path_); }
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    void Generate() {
        Focus(tasks_).selectedTask = Project().GetRootTask();
        frame_.OnCommand(command::kGenerateTestCases);
    }
};

}  // namespace

// The sample: rename Error, Ctrl+S, Ctrl+Z, Ctrl+S, Exit; then the same forward again.
TEST_F(ModifiedStateTest, UndoAndRedoAcrossASaveCountAsModifiedExactlyWhenTheFileDiffers) {
    RenameWindow("Error", "ErrorRenamed");
    ASSERT_TRUE(SaveWrites());
    ASSERT_TRUE(Holds(File(), "Name=\"ErrorRenamed\""));

    Command(command::kUndo);
    ASSERT_NE(Window("Error"), nullptr);
    EXPECT_TRUE(Project().IsModified());
    EXPECT_TRUE(ExitAsks());
    EXPECT_TRUE(SaveWrites());
    EXPECT_TRUE(Holds(File(), "Name=\"Error\"")) << "the undone rename is not in the file";
    EXPECT_FALSE(Holds(File(), "ErrorRenamed"));
    EXPECT_FALSE(ExitAsks());

    // Forward past the save of the undone state, and back to it.
    Command(command::kRedo);
    ASSERT_NE(Window("ErrorRenamed"), nullptr);
    EXPECT_TRUE(Project().IsModified());
    EXPECT_TRUE(ExitAsks());
    Command(command::kUndo);
    EXPECT_FALSE(Project().IsModified());
    EXPECT_FALSE(ExitAsks());
    EXPECT_FALSE(SaveWrites());

    // Back to the state the first save wrote, which the file no longer holds.
    Command(command::kRedo);
    EXPECT_TRUE(SaveWrites());
    EXPECT_TRUE(Holds(File(), "Name=\"ErrorRenamed\""));
    Command(command::kUndo);
    Command(command::kRedo);
    EXPECT_FALSE(Project().IsModified());
    EXPECT_TRUE(frame_.OnClose()) << ShownText();
    EXPECT_TRUE(Shown().empty()) << ShownText();
}

// Generate Test Cases saves a modified project first: Generate, OK, OK; Generate, [W0404] OK, OK,
// OK; Ctrl+Z twice; Ctrl+S writes the project without the test cases Undo took away.
TEST_F(ModifiedStateTest, UndoPastTheSaveThatGenerationMadeFirstLeavesTheProjectModified) {
    ASSERT_TRUE(Project().GetTestCases().empty());
    Generate();
    const std::size_t generated = Project().GetTestCases().size();
    ASSERT_GT(generated, 0u);
    TestInteraction().messages.clear();
    TestInteraction().answers = {MessageAnswer::Ok};
    Generate();
    ASSERT_EQ(Shown(), std::vector<std::string>{kConfirmSave});
    ASSERT_TRUE(Holds(File(), "<TC "));

    Command(command::kUndo);
    // The file holds the first generation's test cases, as the project now does.
    EXPECT_FALSE(Project().IsModified());
    Command(command::kUndo);
    ASSERT_TRUE(Project().GetTestCases().empty());
    EXPECT_TRUE(Project().IsModified());
    EXPECT_TRUE(SaveWrites());
    EXPECT_FALSE(Holds(File(), "<TC ")) << "the test cases Undo took away are still in the file";
    EXPECT_FALSE(ExitAsks());
}

// Project Properties saves a modified project before its dialog; an Undo past that save makes
// the project modified again.
TEST_F(ModifiedStateTest, UndoPastThePropertiesSaveLeavesTheProjectModified) {
    frame_.SetProjectDialog([](CApplicationKav&) { return 0; });
    RenameWindow("Error", "ErrorRenamed");
    TestInteraction().answers = {MessageAnswer::Ok};
    Command(command::kProjectProperties);
    ASSERT_EQ(Shown(), std::vector<std::string>{kConfirmSave});
    ASSERT_FALSE(Project().IsModified());
    ASSERT_TRUE(Holds(File(), "Name=\"ErrorRenamed\""));

    Command(command::kUndo);
    EXPECT_TRUE(Project().IsModified());
    EXPECT_TRUE(ExitAsks());
    EXPECT_TRUE(SaveWrites());
    EXPECT_FALSE(Holds(File(), "ErrorRenamed"));
}

// Save As makes the new file the project's: an Undo after it is written there, and the file the
// project came from stays as it was.
TEST_F(ModifiedStateTest, AnUndoAfterSaveAsIsSavedToTheNewFile) {
    const std::string original = File();
    const std::string copy = (folder_.Path() / "Copy.xml").string();
    RenameWindow("Error", "ErrorRenamed");
    TestInteraction().paths = {copy};
    Command(command::kSaveProjectAs);
    ASSERT_TRUE(Holds(ScratchFolder::Read(copy), "Name=\"ErrorRenamed\""));

    Command(command::kUndo);
    EXPECT_TRUE(Project().IsModified());
    Command(command::kSaveProject);
    EXPECT_EQ(Project().GetMainFilePath(), copy);
    EXPECT_FALSE(Holds(ScratchFolder::Read(copy), "ErrorRenamed"));
    EXPECT_EQ(File(), original);
    Command(command::kRedo);
    EXPECT_TRUE(Project().IsModified());
    EXPECT_EQ(Project().GetMainFilePath(), copy);
}

// A failed import puts back the project as the last change left it: modified exactly when that
// differs from the file.
TEST_F(ModifiedStateTest, TheRevertOfAFailedImportIsModifiedExactlyWhenTheFileDiffers) {
    frame_.Services().importers.importProjectData = [this](const std::string&, MessageLog&) {
        Project().SetDescription("half imported");
        return 0;
    };
    const std::string source = folder_.Write("Other.xml", File());
    RenameWindow("Error", "ErrorRenamed");
    ASSERT_TRUE(SaveWrites());
    Command(command::kUndo);
    ASSERT_TRUE(Project().IsModified());

    TestInteraction().paths = {source};
    Command(command::kImportProjectData);
    ASSERT_NE(Window("Error"), nullptr);
    EXPECT_TRUE(Project().IsModified());
    EXPECT_TRUE(SaveWrites());
    EXPECT_FALSE(Holds(File(), "ErrorRenamed"));

    TestInteraction().paths = {source};
    Command(command::kImportProjectData);
    EXPECT_NE(Project().GetDescription(), "half imported");
    EXPECT_FALSE(Project().IsModified());
    EXPECT_FALSE(ExitAsks());
}

// What the history does not hold (a user-defined GUI builder) stays a change across Undo.
TEST_F(ModifiedStateTest, AChangeOutsideTheHistoryStaysModifiedThroughUndo) {
    RenameWindow("Error", "ErrorRenamed");
    ASSERT_TRUE(SaveWrites());
    auto* builder = new CGUIBuilder("Own Builder", 900, 0);
    builder->SetFile(Project().GetMainFile());
    GetGuiBuilderDatabase().Add(builder);
    Project().SetModified(1);

    Command(command::kUndo);
    Command(command::kRedo);
    EXPECT_TRUE(Project().IsModified());
    EXPECT_TRUE(SaveWrites());
    EXPECT_TRUE(Holds(File(), "Own Builder"));
    EXPECT_FALSE(ExitAsks());
}
