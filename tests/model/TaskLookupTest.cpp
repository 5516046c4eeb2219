// A lookup of the tasks, told of every change, must find what FindTask finds: the first task in
// list order, names without case and folders skipped, identifiers exact, within a file or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TaskLookup.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class TaskLookupTest : public ProjectTest {
protected:
    CTaskKav* Add(const std::string& name, const std::string& id, int type = kTaskPlain, CFileKav* file = nullptr) {
        CTaskKav* task = project.AddTask(name, nullptr, type, file);
        task->SetID(id);
        return task;
    }

    void ExpectSameAsFindTask(const TaskLookup& lookup) {
        const std::vector<std::string> texts = {"Login", "LOGIN", "login1", "Folder", "Lib", "Other", "Renamed",
                                                "Shared", "id1", "id2", "ID1", "id3", "new", "gone", "x", ""};
        for (const std::string& text : texts) {
            EXPECT_EQ(lookup.FindById(text), app.FindTask(text, true)) << text;
            for (const CFileKav* file : std::vector<const CFileKav*>{nullptr, project.Main(), project.Lib()})
                EXPECT_EQ(lookup.FindByName(text, file), app.FindTask(text, false, file))
                    << text << " in " << (file ? file->GetName() : "all");
        }
    }
};

TEST_F(TaskLookupTest, FindsWhatFindTaskFindsThroughEveryChange) {
    Add("Folder", "f", kTaskFolder);
    Add("Login", "id1");
    Add("login", "id2", kTaskPlain, project.Lib());      // same name, other file
    Add("Folder", "id3");                                // a task named as the folder before it
    Add("Shared", "id1", kTaskPlain, project.Lib());     // a second task of identifier id1
    Add("SHARED", "s2");                                 // same name without case, later
    app.GetTasks().Add(nullptr);                         // lists may hold holes
    Add("Login1", "l1");
    TaskLookup lookup(app.GetTasks());
    ExpectSameAsFindTask(lookup);

    // Appended at the end: the earlier tasks of its name and identifier still win.
    CTaskKav* added = Add("LOGIN", "id1");
    lookup.Appended(added);
    ExpectSameAsFindTask(lookup);

    // The first of a name and of an identifier replaced in its place.
    CTaskKav* first = app.FindTask("Login", false);
    auto* replacement = new CTaskKav("Other", kTaskPlain);
    replacement->SetID("new");
    replacement->SetFile(project.Main());
    app.GetTasks().Pointers()[static_cast<size_t>(app.GetTasks().IndexOf(first))] = replacement;
    lookup.Replaced(first, replacement);
    delete first;
    ExpectSameAsFindTask(lookup);

    // Renamed, made a folder, given another identifier, removed.
    CTaskKav* shared = app.FindTask("Shared", false, project.Main());
    shared->SetName("Renamed");
    lookup.Changed(shared);
    CTaskKav* folderNamed = app.FindTask("Folder", false);
    folderNamed->SetType(kTaskFolder);
    lookup.Changed(folderNamed);
    CTaskKav* second = app.FindTask("id2", true);
    second->SetID("gone");
    lookup.Changed(second);
    CTaskKav* login1 = app.FindTask("login1", false);
    lookup.Removed(login1);
    app.GetTasks().Delete(login1);
    ExpectSameAsFindTask(lookup);
}

}  // namespace
