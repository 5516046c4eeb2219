// The Tasks page: renaming in place, new tasks, keys, picks, marking and the context menu.
#include "model/ShellServices.h"
#include "tests/views/TaskPageFixture.h"
#include "views/trees/TreeLook.h"
#include "shell/CommandIds.h"

// ---- Renaming

TEST_F(TaskPageTest, ANewTaskNameIsCheckedByTheRulesOfItsType) {
    // A plain task to rename, a name it must not take, and a folder, whose names follow other
    // rules.
    CTaskKav* task = Task("Order");
    Task("Taken");
    CTaskKav* folder = Task("Folder", nullptr, kTaskFolder);
    page.Fill();
    // Cases run in order on the same objects. The refused ones come first, so 'Order' is the name
    // each of them must keep. Then 'ORDER' succeeds, which shows that the duplicate check that
    // refused 'taken' ignores case but not the task's own name. A folder may take a used name, a
    // leading digit or a blank.
    const struct {
        CTaskKav* task;
        const char* name;
        const char* message;  // empty: renamed
        const char* caption;
    } cases[] = {
        {task, "Taken", "A task with this name is already existing! [W0589]", "Invalid Name"},
        {task, "taken", "A task with this name is already existing! [W0589]", "Invalid Name"},
        {task, "9Orders", "The task name must not begin with a number! [W0790]", "Invalid Name"},
        {task, "Two words", "Illegal character ' ' in task name! [W0009]", "Invalid Name"},
        {task, "ORDER", "", ""},
        {folder, "Taken", "", ""},
        {folder, "9 Things", "", ""},
    };
    for (const auto& rename : cases) {
        SCOPED_TRACE(rename.name);
        // Messages and undo steps are cleared per case, so each expectation sees only this rename.
        TestInteraction().messages.clear();
        host.undoSteps.clear();
        const std::string before = rename.task->GetName();
        // Rename reports success as true; a case succeeds exactly when its message is empty.
        EXPECT_EQ(Rename(rename.task, rename.name), !*rename.message);
        if (*rename.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{rename.message});
            EXPECT_EQ(Captions(), std::vector<std::string>{rename.caption});
            EXPECT_EQ(rename.task->GetName(), before);
            // A refused rename leaves no undo step.
            EXPECT_TRUE(host.undoSteps.empty());
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(rename.task->GetName(), rename.name);
            EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Edit Task Name"});
        }
        // After either outcome the item shows the model's name and no label edit stays open.
        EXPECT_EQ(Node(rename.task).text, rename.task->GetName()) << "the item shows the name again";
        EXPECT_FALSE(page.IsEditingLabel());
    }
}

// The step calling the block bears its name, so renaming the block renames the step. Only the
// block is reported changed, not the caller.
TEST_F(TaskPageTest, ARenamedTaskIsCalledByItsNewNameAndReported) {
    CTaskKav* block = Task("Login", nullptr, kTaskBuildingBlock);
    CTaskKav* caller = Task("Caller");
    AddStep(*caller, "Start");
    CTaskStep* call = AddStep(*caller, "Login");
    call->SetSubTask(block);
    page.Fill();
    Rename(block, "SignIn");
    EXPECT_EQ(call->GetName(), "SignIn");
    EXPECT_EQ(host.changedTasks, std::vector<CTaskKav*>{block});
}

TEST_F(TaskPageTest, ACancelledOrUnchangedRenameChangesNothing) {
    CTaskKav* task = Task("Order");
    page.Fill();
    const int item = ItemOf(task);
    ASSERT_TRUE(page.BeginLabelEdit(item));
    EXPECT_TRUE(page.IsEditingLabel());
    // Ending the edit with true and another text returns false and keeps the name, so true stands
    // for a cancelled edit here.
    EXPECT_FALSE(page.EndLabelEdit(item, true, "Other"));
    // Renaming to the current name also gives false; neither call leaves an undo step or a changed
    // task.
    EXPECT_FALSE(Rename(task, "Order"));
    EXPECT_EQ(task->GetName(), "Order");
    EXPECT_TRUE(host.undoSteps.empty());
    EXPECT_TRUE(host.changedTasks.empty());
}

// A file item, a task of the read-only file and a product folder at the top refuse an edit, while
// a product folder below the top may be renamed.
TEST_F(TaskPageTest, FileItemsReadOnlyTasksAndProductTasksNearTheTopKeepTheirNames) {
    CFileKav* locked = app.GetFiles().Add(new CFileKav("Locked", "Locked.xml", "/projects/Locked.xml", true));
    CTaskKav* lockedTask = Task("LockedTask", nullptr, kTaskPlain, locked);
    VornakMode = true;
    CTaskKav* top = Task("Top", nullptr, kTaskFolder);
    top->SetQuVornakTask(1);
    CTaskKav* useCaseFolder = Task("Orders", top, kTaskFolder);
    useCaseFolder->SetQuVornakTask(1);
    page.Fill();
    EXPECT_FALSE(page.BeginLabelEdit(Tree().GetProjectItem()));
    EXPECT_FALSE(page.BeginLabelEdit(ItemOf(lockedTask)));
    EXPECT_FALSE(page.BeginLabelEdit(ItemOf(top)));
    // BeginLabelEdit gives the text put into the edit, here the folder's plain name.
    EXPECT_EQ(page.BeginLabelEdit(ItemOf(useCaseFolder)), "Orders") << "the edit shows the bare name";
}

TEST_F(TaskPageTest, AProductUseCaseAndItsFolderShareTheirName) {
    VornakMode = true;
    CTaskKav* top = Task("Top", nullptr, kTaskFolder);
    top->SetQuVornakTask(1);
    CTaskKav* folder = Task("Orders", top, kTaskFolder);
    CTaskKav* useCase = Task("Orders_UC", folder);
    // With the folder's flag set recursively, renaming either the folder or its use case renames
    // the other too.
    folder->SetFlagRecursive(1, true);
    page.Fill();
    Rename(useCase, "Billing");
    EXPECT_EQ(folder->GetName(), "Billing");
    Rename(folder, "Payments");
    EXPECT_EQ(useCase->GetName(), "Payments");
    // Each rename reports the renamed task first, then its partner: useCase, folder for the first,
    // folder, useCase for the second.
    EXPECT_EQ(host.changedTasks, (std::vector<CTaskKav*>{useCase, folder, folder, useCase}));
}

// ---- New tasks

TEST_F(TaskPageTest, NewTasksAndBlocksGetFreeNamesAndFoldersTheirOwn) {
    CTaskKav* folder = Task("Folder", nullptr, kTaskFolder);
    folder->SetConfiguration("Windows 11");
    folder->SetTestLevel("System Test");
    Task("NewTask");
    // A step field definition that each new start step should carry.
    app.GetStepFields().Add(new CAttributeKav("Tester", 4, "nobody"));
    page.Fill();
    // The folder is selected again before each create, since a create moves the caret to the new
    // item.
    page.SelectTask(folder);
    CTaskKav* task = page.CreateTaskItem(kTaskPlain);
    page.SelectTask(folder);
    CTaskKav* block = page.CreateTaskItem(kTaskBuildingBlock);
    page.SelectTask(folder);
    CTaskKav* first = page.CreateTaskItem(kTaskFolder);
    page.SelectTask(folder);
    CTaskKav* second = page.CreateTaskItem(kTaskFolder);
    ASSERT_TRUE(task && block && first && second);

    // 'NewTask' is taken, so the plain task becomes NewTask1; the folders both get 'NewFolder', so
    // no free name is sought for them.
    EXPECT_EQ(task->GetName(), "NewTask1");
    EXPECT_EQ(block->GetName(), "NewBlock");
    EXPECT_EQ(first->GetName(), "NewFolder");
    EXPECT_EQ(second->GetName(), "NewFolder");
    EXPECT_EQ(host.undoSteps,
              (std::vector<std::string>{"Create Task", "Create Building Block", "Create Folder", "Create Folder"}));
    // New tasks go below the selected folder in the main file and take its configuration and test
    // level.
    for (CTaskKav* made : {task, block, first}) {
        EXPECT_EQ(made->GetParent(), folder);
        EXPECT_EQ(made->GetFile(), project.Main());
        EXPECT_EQ(made->GetConfiguration(), "Windows 11");
        EXPECT_EQ(made->GetTestLevel(), "System Test");
        EXPECT_TRUE(app.GetTasks().Contains(made));
    }
    // A plain task and a block each start with one step, a folder with none.
    ASSERT_EQ(task->GetSteps().size(), 1u);
    EXPECT_EQ(task->GetStartStep()->GetName(), "Start");
    // The start step's field as a reopened project gives it: the definition's id and value.
    ASSERT_EQ(task->GetStartStep()->GetAttributes().size(), 1u);
    EXPECT_EQ(task->GetStartStep()->GetAttributes()[0]->GetId(), app.GetStepFields()[0]->GetId());
    EXPECT_EQ(task->GetStartStep()->GetAttributes()[0]->GetValue(), "nobody");
    EXPECT_EQ(block->GetSteps().size(), 1u);
    EXPECT_TRUE(first->GetSteps().empty());
    // The folder's children in character order; the last created folder holds the caret and the
    // folder is open.
    EXPECT_EQ(Tree().Outline(ItemOf(folder)),
              (std::vector<std::string>{"NewBlock", "NewFolder", "NewFolder", "NewTask1"}));
    EXPECT_EQ(Tree().GetCaret(), ItemOf(second));
    EXPECT_TRUE(Tree().Find(ItemOf(folder))->expanded);
}

TEST_F(TaskPageTest, ANewTaskInAProductFolderTakesTheFoldersNameAndFlag) {
    VornakMode = true;
    CTaskKav* folder = Task("Orders", nullptr, kTaskFolder);
    folder->SetQuVornakTask(1);
    page.Fill();
    page.SelectTask(folder);
    CTaskKav* task = page.CreateTaskItem(kTaskPlain);
    ASSERT_NE(task, nullptr);
    // In a product folder a new plain task is named after the folder and marked as a product task.
    EXPECT_EQ(task->GetName(), "Orders");
    EXPECT_TRUE(task->IsQuVornakTask());
}

TEST_F(TaskPageTest, ATaskNeedsASelectedParent) {
    page.Fill();
    const std::size_t before = app.GetTasks().size();
    // With nothing selected the create fails with an error message, and neither a task nor an undo
    // step is made.
    EXPECT_EQ(page.CreateTaskItem(kTaskPlain), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fatal Error: Parent task missing during InsertTask! [F0121]"});
    EXPECT_EQ(TestInteraction().messages.front().icon, MessageIcon::Error);
    EXPECT_EQ(app.GetTasks().size(), before);
    EXPECT_TRUE(host.undoSteps.empty());

    // The project's item stands for the root task.
    Tree().Select(Tree().GetProjectItem());
    CTaskKav* task = page.CreateTaskItem(kTaskPlain);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetParent(), root);
}

// ---- Keys, clicks and menus

TEST_F(TaskPageTest, KeysRenameDeleteOpenAndHelpUnlessARenameRuns) {
    CTaskKav* task = Task("Order");
    CTaskKav* folder = Task("Folder", nullptr, kTaskFolder);
    page.Fill();
    page.SelectTask(task);
    // F2 asks the tree to start a label edit, and Delete sends the delete command to the host.
    // Enter opens a task's flow but sends the properties command for a folder. F1 asks the host
    // for help with a fixed context.
    EXPECT_EQ(page.OnKey(TreeKey::F2, false), TreeKeyResult::StartLabelEdit);
    EXPECT_EQ(page.OnKey(TreeKey::Delete, false), TreeKeyResult::Handled);
    EXPECT_EQ(page.OnKey(TreeKey::Enter, false), TreeKeyResult::Handled);
    page.SelectTask(folder);
    page.OnKey(TreeKey::Enter, false);
    EXPECT_EQ(page.OnKey(TreeKey::F1, false), TreeKeyResult::Handled);
    EXPECT_EQ(page.OnKey(TreeKey::F1, true), TreeKeyResult::NotHandled) << "Shift+F1 is the tree's context help";
    EXPECT_EQ(host.commands, (std::vector<int>{command::kDelete, command::kPropertiesEditor}));
    EXPECT_EQ(host.openedFlows, std::vector<CTaskKav*>{task});
    EXPECT_EQ(host.helpContexts, std::vector<int>{35003});

    ASSERT_TRUE(page.BeginLabelEdit(ItemOf(task)));
    // While a label edit runs, the page takes none of these keys, so the host's commands stay at
    // two.
    for (TreeKey key : {TreeKey::F2, TreeKey::Delete, TreeKey::Enter})
        EXPECT_EQ(page.OnKey(key, false), TreeKeyResult::NotHandled);
    EXPECT_EQ(host.commands.size(), 2u);
}

TEST_F(TaskPageTest, PickModeAndCtrlClicksReportTheTaskInsteadOfSelectingIt) {
    CTaskKav* task = Task("Order");
    page.Fill();
    // Without pick mode a plain click is not taken, a Ctrl click on a task is, and a Ctrl click on
    // a file item is not.
    EXPECT_FALSE(page.OnItemClick(ItemOf(task), false));
    EXPECT_TRUE(page.OnItemClick(ItemOf(task), true));
    EXPECT_FALSE(page.OnItemClick(Tree().GetProjectItem(), true)) << "file items are no tasks";
    page.SetPickMode(true);
    EXPECT_TRUE(Tree().IsPickMode());
    EXPECT_TRUE(page.OnItemClick(ItemOf(task), true));
    page.EndPickOperation();
    EXPECT_FALSE(page.IsPickMode());
    EXPECT_FALSE(Tree().IsPickMode());
    using Picked = FakeTreePageHost::PickedTask;
    // Each taken click reaches the host: the one outside pick mode with true, the one in pick mode
    // with false.
    EXPECT_EQ(host.pickedTasks, (std::vector<Picked>{{task, true}, {task, false}}));
}

TEST_F(TaskPageTest, FoundTasksAreMarkedUntilTheNextClick) {
    CTaskKav* folder = Task("Folder", nullptr, kTaskFolder);
    CTaskKav* deep = Task("Deep", folder);
    CTaskKav* other = Task("Other");
    page.Fill();
    // The folder is closed first, so its later expanded state shows that the mark opened it.
    Tree().Expand(ItemOf(folder), false);
    page.MarkTasks({deep, other});
    EXPECT_TRUE(page.IsMarked());
    EXPECT_TRUE(Node(deep).marked);
    EXPECT_TRUE(Node(other).marked);
    EXPECT_TRUE(Node(folder).expanded) << "a marked task is made visible";
    // Marked tasks come back in the order they were given.
    EXPECT_EQ(page.MarkedTasks(), (std::vector<CTaskKav*>{deep, other}));

    // Any click, even on no item, clears every mark.
    page.OnItemClick(kNoItem, false);
    EXPECT_FALSE(page.IsMarked());
    EXPECT_FALSE(Node(deep).marked);
    EXPECT_TRUE(page.MarkedTasks().empty());
}

TEST_F(TaskPageTest, AnExpandedTaskShowsItsChildren) {
    CTaskKav* folder = Task("Folder", nullptr, kTaskFolder);
    Task("Inside", folder);
    page.Fill();
    EXPECT_FALSE(Node(folder).expanded);
    page.ExpandTask(folder);
    EXPECT_TRUE(Node(folder).expanded);
    // A null task must be accepted without failing.
    page.ExpandTask(nullptr);
}

TEST_F(TaskPageTest, ACutTaskLooksCutUntilThePickEnds) {
    CTaskKav* task = Task("Order");
    page.Fill();
    page.ShowCutTask(task);
    EXPECT_TRUE(Node(task).cut);
    // Ending the pick operation also takes the cut look away.
    page.EndPickOperation();
    EXPECT_FALSE(Node(task).cut);
}

TEST_F(TaskPageTest, AfterTheProjectWasReplacedTheSameTaskIsSelectedAgain) {
    CTaskKav* task = Task("Order");
    page.Fill();
    page.SelectTask(task);
    {
        // Undo gives a project of new objects with the same IDs.
        TestProject restored;
        CTaskKav* restoredRoot = restored.AddTask("Project Proj", nullptr, kTaskFolder);
        restored.App().SetRootTask(restoredRoot);
        restored.AddTask("Before", restoredRoot);
        CTaskKav* again = restored.AddTask("Order", restoredRoot);
        again->SetID(task->GetID());
        // RebuildTree finds the selected task by its ID in the current project, so the restored
        // 'Order' is selected although 'Before' now stands ahead of it.
        page.RebuildTree();
        EXPECT_EQ(page.GetSelectedTask(), again);
    }
    // The fixture's app is made current again and the page refilled, so it holds no items of the
    // restored project, whose objects end with the block.
    CurrentApplication = &app;
    page.Fill();
}

TEST_F(TaskPageTest, ARefillAfterTheProjectWasFreedFindsTheSelectionByItsId) {
    std::string id;
    {
        TestProject closed;
        CTaskKav* closedRoot = closed.AddTask("Project Proj", nullptr, kTaskFolder);
        closed.App().SetRootTask(closedRoot);
        CTaskKav* order = closed.AddTask("Order", closedRoot);
        id = order->GetID();
        page.Fill();
        page.SelectTask(order);
    }
    CurrentApplication = &app;
    CTaskKav* again = Task("Order");
    again->SetID(id);
    // The selection was made in a project freed before the rebuild; only its ID is left to find
    // the new 'Order'.
    page.RebuildTree();
    EXPECT_EQ(page.GetSelectedTask(), again);
}

TEST_F(TaskPageTest, TheContextMenuGivesTheFramesCommands) {
    std::vector<int> commands;
    for (const TreeMenuEntry& entry : page.ContextMenu()) commands.push_back(entry.command);
    EXPECT_EQ(commands, (std::vector<int>{32911, 32926, 32950, 0, 40005, 32778, 40003, 0, 32801, 32802, 32829, 0,
                                          32930, 32931}));
    // OnContextCommand hands the id to the host as it is.
    page.OnContextCommand(32801);
    EXPECT_EQ(host.commands, std::vector<int>{32801});
}

TEST_F(TaskPageTest, DeletingAnItemUpdatesItsParent) {
    CTaskKav* folder = Task("Folder", nullptr, kTaskFolder);
    CTaskKav* modelled = ModelledTask("Modelled", folder);
    page.Fill();
    // The folder is blue only because of its modelled child.
    ASSERT_EQ(Node(folder).colours, PlainItemColours(kTreeTextBlue));
    // The item is taken before the model deletes the task, so DeleteTaskItem gets it without
    // touching the task again.
    void* item = modelled->GetTreeItem();
    app.DeleteTask(modelled);
    page.DeleteTaskItem(item);
    EXPECT_EQ(Tree().Outline(ItemOf(folder)), std::vector<std::string>{});
    // With the child gone, the folder's colour falls back to black.
    EXPECT_EQ(Node(folder).colours, PlainItemColours(kTreeTextBlack));
}
