// A change that moves what a designator names between the main file and a library leaves the
// texts as a save and reopen give them back, and as Undo and Redo restore them.
#include <gtest/gtest.h>

#include <functional>

#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "shell/CommandIds.h"
#include "tests/support/ProjectFileText.h"
#include "FrameFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Main includes the writable library Lib. Both have a data set Clients; Lib also has the data
// set Drivers, the global attribute Counter and the window LibWnd.
class DesignatorsAsReopenedTest : public FrameFixture {
protected:
    // Lib holds the attribute Counter with a condition on it, the window LibWnd and the data sets
    // Drivers and Clients. Main includes Lib and has its own Clients. It also has conditions that
    // name Clients, the Orders data set and the Later window (neither of which exists in either
    // file), plus LibWnd, and a task step whose event names Clients.
    void Load() {
        folder_.Write("Lib.xml", ProjectFileText("pl", "Lib",
                                                 "><ATT ID=\"la\" Name=\"Counter\" Type=\"2\" Value=\"0\"/>"
                                                 "<CND ID=\"libCounter\" Text=\"#:Counter# &gt; 0\"/>",
                                                 "<WND ID=\"lw\" Name=\"LibWnd\" Type=\"0\"/>"
                                                 "<DATASET ID=\"ld\" Name=\"Drivers\"><DATAFIELD ID=\"ldf\" Name=\"Age\"/></DATASET>"
                                                 "<DATASET ID=\"lc\" Name=\"Clients\"><DATAFIELD ID=\"lcf\" Name=\"Age\"/></DATASET>"));
        path_ = folder_.Write(
            "Main.xml",
            ProjectFileText("pm", "Main",
                            "><FILE ID=\"fl\" Path=\"Lib.xml\"/>"
                            "<CND ID=\"clients\" Text=\"#~Clients:Age# &gt; 17\"/>"
                            "<CND ID=\"orders\" Text=\"#~Orders:Age# &gt; 0 AND #LibWnd#\"/>"
                            "<CND ID=\"later\" Text=\"#Later:$Enabled#\"/>",
                            "<TASK ID=\"root\" Name=\"Root\" Type=\"2\"/>"
                            "<TASK ID=\"t\" ParentID=\"root\" StartID=\"s\" Name=\"Order\" Type=\"0\">"
                            "<TASKSTEP ID=\"s\" Name=\"Enter\" Event=\"Input(#~Clients:Age#)\"/></TASK>"
                            "<DATASET ID=\"mc\" Name=\"Clients\"><DATAFIELD ID=\"mcf\" Name=\"Age\"/></DATASET>"));
        frame_.CloseProject(false);
        // Any open project is closed first, so each case loads from the files just written; on
        // failure the message shown is printed.
        ASSERT_EQ(frame_.LoadProject(path_, true, true), 1) << ShownText();
    }

    // The meta-conditions' texts, the main file's before the library's, then the task step's event.
    static Texts Designators() {
        Texts texts;
        for (const CConditionKav* condition : CurrentApplication->GetMetaConditions())
            texts.push_back(condition->GetText());
        for (const CTaskKav* task : CurrentApplication->GetTasks())
            for (const CTaskStep* step : task->GetSteps()) texts.push_back(step->GetEvent());
        return texts;
    }

    // The object asked first whether it may change, as every road asks.
    template <class T>
    static T& Editable(const OwningList<T>& list, const std::string& id) {
        // The lookup goes by ID, and the object must answer IsEditable(false) as true, as the
        // frame's own edits check before they change it.
        T* found = list.FindIf([&](const T* each) { return each->GetId() == id; });
        EXPECT_NE(found, nullptr) << id;
        EXPECT_TRUE(found->IsEditable(false)) << id;
        return *found;
    }

    // As the Test Data page deletes and renames a data set.
    static void DeleteDataSet(const std::string& id) {
        CDataSet* dataSet = &Editable(CurrentApplication->GetDataSets(), id);
        // References in the tasks are removed before the data set is deleted, as the page does.
        CurrentApplication->RemoveReferencesFromTasks(nullptr, nullptr, nullptr, nullptr, dataSet);
        CurrentApplication->GetDataSets().Delete(dataSet);
    }
    static void RenameDataSet(const std::string& id, const std::string& name) {
        CDataSet& dataSet = Editable(CurrentApplication->GetDataSets(), id);
        // The old path is read before SetName, because afterwards the path text would already give
        // the new name, and RenameObjectReferences needs both to rewrite the texts.
        const std::string oldPath = CurrentApplication->GetObjectPathText(&dataSet);
        dataSet.SetName(name);
        CurrentApplication->RenameObjectReferences(oldPath, CurrentApplication->GetObjectPathText(&dataSet));
    }

    std::string path_;
};

}  // namespace

TEST_F(DesignatorsAsReopenedTest, TextsNameWhatASaveAndReopenNames) {
    // The texts as loading gives them: "&gt;" reads as ">", names that only Lib holds gain the
    // prefix "^Lib:" (so "#LibWnd#" becomes "#^Lib:LibWnd#" and "#:Counter#" becomes
    // "#^Lib::Counter#"). Clients stays unprefixed, because Main has its own. Orders and Later,
    // which neither file holds, stay as written.
    const Texts loaded{"#~Clients:Age# > 17", "#~Orders:Age# > 0 AND #^Lib:LibWnd#",
                       "#Later:$Enabled#", "#^Lib::Counter# > 0", "Input(#~Clients:Age#)"};
    const struct {
        const char* name;
        std::function<void()> change;
        Texts expected;
    } cases[] = {
        {"the main file's data set deleted: the library's of its name is named",
         [] { DeleteDataSet("mc"); },
         {"#^Lib:~Clients:Age# > 17", loaded[1], loaded[2], loaded[3], "Input(#^Lib:~Clients:Age#)"}},
        {"the library's data set renamed to a name the main file lacks",
         [] { RenameDataSet("ld", "Orders"); },
         {loaded[0], "#^Lib:~Orders:Age# > 0 AND #^Lib:LibWnd#", loaded[2], loaded[3], loaded[4]}},
        {"the main file's data set renamed: its references follow it, not the library's of the old name",
         [] { RenameDataSet("mc", "Buyers"); },
         {"#~Buyers:Age# > 17", loaded[1], loaded[2], loaded[3], "Input(#~Buyers:Age#)"}},
        {"a window added to the library",
         [] {
             // The library is found by its file ID, and the new window gets both the file object
             // and its ID, so it counts as part of Lib, and "#Later:...#" takes the prefix.
             CFileKav* lib = CurrentApplication->FindFile("fl", true);
             CWindowKav* window = CreateWindowOfType(kWndMain, {.id = "Later"});
             window->SetFile(lib);
             window->SetFileId(lib->GetID());
             CurrentApplication->GetWindowList().Add(window);
             ASSERT_TRUE(window->IsEditable(false));
         },
         {loaded[0], loaded[1], "#^Lib:Later:$Enabled#", loaded[3], loaded[4]}},
        {"the library's global attribute deleted: its save writes the text without the prefix",
         [] { CurrentApplication->GetAttributes().Delete(&Editable(CurrentApplication->GetAttributes(), "la")); },
         {loaded[0], loaded[1], loaded[2], "#:Counter# > 0", loaded[4]}},
    };
    // Each case reloads and checks the loaded texts. It then makes the change and expects the same
    // texts after Redo, after a save and after a reopen from disk, with Undo in between restoring
    // the loaded ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        ASSERT_EQ(Designators(), loaded);
        c.change();
        // SetModified records the change as an undo step under the tip "Change", which the Undo
        // below takes back.
        frame_.SetModified("Change");
        EXPECT_EQ(Designators(), c.expected);
        frame_.OnCommand(command::kUndo);
        EXPECT_EQ(Designators(), loaded);
        frame_.OnCommand(command::kRedo);
        EXPECT_EQ(Designators(), c.expected);
        ASSERT_EQ(frame_.SaveOrSendProject(0), 1) << ShownText();
        // Reopening reads the saved file back, so the final comparison checks the texts the save
        // wrote rather than the ones in memory.
        ASSERT_EQ(Reopen(path_), 1);
        EXPECT_EQ(Designators(), c.expected);
    }
}
