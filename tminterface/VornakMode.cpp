// VORNAK mode: the project VORNAK sent becomes the one the user works on, its libraries loaded
// and its tasks in line with VORNAK's test structure; then the task VORNAK asked for is shown.
#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/FileKav.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"
#include "resources/MessageCatalogue.h"
#include "shell/VornakHost.h"
#include "tminterface/VornakIF.h"

namespace {

// Message numbers for SetMessage, FormatMessageId and LoadMessage, each with its bracketed code
// noted beside it.
constexpr int kMinorLoadErrors = 44879;       // [W0879]
constexpr int kNoTaskOfTestCase = 45094;      // [W1094]
constexpr int kRelationsFailed = 45101;       // [W1101]
constexpr int kRelationsStopped = 45102;      // [W1102]
constexpr int kNoMainFile = 45103;            // [W1103]
constexpr int kRestoreAborted = 45151;        // [W1151]
constexpr int kOpenFileTitle = 47237;
constexpr int kRootTaskPrefix = 49190;        // "Project "
constexpr const char* kVornakModeTitle = "VORNAK Designer (KAVRO) - VORNAK-Mode";
constexpr const char* kProjectFilter = "XML Files (*.xml)|*.xml|All files (*.*)|*.*||";
constexpr std::string_view kTestCasePrefix = "kavrotc-";

// Results of the reader's LoadLibrary and BuildRelations besides 1 for success: -1 still opens the
// project with a warning, and -2 and -3 get their own handling only when libraries were loaded.
constexpr int kLoadStopped = -3;
constexpr int kLibraryProblem = -2;
constexpr int kMinorErrors = -1;


// The main file takes the project's name as its name, path and full path alike.
void NameAfterProject(CFileKav& file, const std::string& name) {
    file.SetName(name);
    file.SetPath(name);
    file.SetFullPath(name);
}

}  // namespace

// Returns 1 when the project was opened, 0 when linking failed or stopped, -1 without a main file,
// and otherwise what AskForLibraryList returns; every path except the library-list ones ends in
// the idle state.
int CVornakIF::EnterVornakMode() {
    CApplicationKav& project = host_->Project();
    bool loadErrors = false;
    // setUp_ is set only after linking, so a call that returns before that runs this step again
    // next time.
    if (!setUp_) {
        if (!ownProject_->GetTasks().empty()) {
            const CTaskKav* structureRoot = ownProject_->GetTasks().front();
            project.SetName(structureRoot->GetName());
            project.SetId(structureRoot->GetID());
        }
        CFileKav* mainFile = project.GetMainFile();
        // Without a main file nothing can be named or linked, so the host goes back to its
        // snapshot and the code is kept for a later CMD_FAIL.
        if (!mainFile) {
            SetMessage(kNoMainFile);
            ShowBuffer(false);
            errorCode_ = kVornakNoMainFile;
            host_->RevertToSnapshot();
            SetState(kVornakIdle);
            return -1;
        }
        // The file takes the project's id before a project without tasks gets a fresh one below,
        // so in that case the two ids differ.
        NameAfterProject(*mainFile, project.GetName());
        mainFile->SetID(project.GetId());
        if (project.GetTasks().empty()) {
            project.SetId(MakeUniqueId());
            // A project without tasks gets one folder task, named with the catalogue prefix
            // followed by the project name, tied to the main file and made the root task.
            auto* rootTask = new CTaskKav(LoadMessage(kRootTaskPrefix) + project.GetName(), kTaskFolder);
            rootTask->SetFile(mainFile);
            rootTask->SetFileId(mainFile->GetID());
            project.GetTasks().Add(rootTask);
            project.SetRootTask(rootTask);
        }
    }
    ClearGlobalMessage();
    // A hierarchy check result of 3 skips linking and asks for the library list instead, leaving
    // setUp_ false.
    if (reader_.CheckIncludeHierarchy(&project) == 3) return AskForLibraryList();
    // Every project that reaches here holds its references as texts: loading the libraries
    // links them, and a project of one file is linked on its own.
    const bool withLibraries = project.GetFiles().size() > 1;
    // Example: a main file plus two libraries is three files and goes through LoadLibrary; the
    // main file alone goes through BuildRelations.
    const int linked = withLibraries ? reader_.LoadLibrary(&project, false) : reader_.BuildRelations(&project, false);
    if (linked == kMinorErrors) {
        ShowText(FormatMessageId(kMinorLoadErrors), false);
        loadErrors = true;
    } else if (linked == kLoadStopped && withLibraries) {
        ShowBuffer(true);
        host_->RevertToSnapshot();
        SetState(kVornakIdle);
        return 0;
    } else if (linked == kLibraryProblem && withLibraries) {
        ShowBuffer(false);
        return AskForLibraryList();
    } else if (linked != 1) {
        // Any other result leaves the project unlinked: a stop gets its own message, anything else
        // quotes the reader's message buffer, and the code is kept for CMD_FAIL.
        if (linked == kLoadStopped) {
            SetMessage(kRelationsStopped);
            ShowBuffer(true);
        } else {
            SetMessage(kRelationsFailed, std::string(GetGlobalMessageBuffer()));
            ShowBuffer(false);
        }
        errorCode_ = kVornakNoRelations;
        SetState(kVornakIdle);
        return 0;
    }
    if (!setUp_) {
        ClearGlobalMessage();
        // The buffer is cleared so that a failure shows only what the sync and task creation
        // wrote; CreateUseCaseTasks runs only when SynchronizeTestStructure returned 1.
        if (SynchronizeTestStructure() != 1 || CreateUseCaseTasks() != 1) {
            ShowBuffer(false);
            SetState(kVornakIdle);
        }
        setUp_ = true;
    }
    host_->SetProjectOpen(true);
    host_->ResetUndoHistory();
    host_->ShowTitle(kVornakModeTitle);
    host_->RefreshBarsAndTrees();
    if (!taskToShow_.empty()) {
        // The id is first tried as a task, and only a VORNAK task is shown directly; anything else
        // is taken as a test case id.
        if (CTaskKav* task = project.FindTask(taskToShow_, true); task && task->IsQuVornakTask()) {
            ShowTask(*task);
        } else {
            std::string testCaseId = taskToShow_;
            // The prefix is removed case-insensitively: kavrotc-17 and KAVROTC-17 both become 17,
            // while an id shorter than the prefix stays as it is.
            if (testCaseId.size() >= kTestCasePrefix.size() &&
                EqualsNoCase(std::string_view(testCaseId).substr(0, kTestCasePrefix.size()), kTestCasePrefix))
                testCaseId.erase(0, kTestCasePrefix.size());
            // A test case that is not found shows nothing; one without an owning task shows a
            // message instead.
            if (const CTestCase* testCase = project.FindTestCase(testCaseId, true)) {
                if (CTaskKav* owner = testCase->GetTask())
                    ShowTask(*owner);
                else
                    ShowText(FormatMessageId(kNoTaskOfTestCase), false);
            }
        }
    }
    SetState(kVornakIdle);
    // Load errors are marked on the host only after the state is idle and the requested task
    // shown.
    if (loadErrors) {
        host_->SetLoadErrors(true);
        host_->HighlightLoadErrors();
    }
    return 1;
}

// Folders are only selected in the tree; other tasks also get their flow opened.
void CVornakIF::ShowTask(CTaskKav& task) {
    host_->SelectTaskInTree(task, task.IsFolder());
    if (!task.IsFolder()) host_->OpenTaskFlow(task);
}

// Returns 0 with the abort message when the dialog is cancelled, no main file exists or loading
// fails, and 1 after the loaded project's clone is added to the reader's loaded projects.
int CVornakIF::RestoreFromFile() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = LoadMessage(kOpenFileTitle);
    request.filter = kProjectFilter;
    const std::optional<std::string> chosen = GetInteraction().AskForPath(request);
    CApplicationKav& project = host_->Project();
    CFileKav* mainFile = project.GetMainFile();
    if (!chosen || !mainFile) {
        SetMessage(kRestoreAborted);
        return 0;
    }
    // The main file points to the chosen path, and takes the id of ownProject_'s first task when
    // there is one, before the reader loads it.
    mainFile->SetPath(*chosen);
    mainFile->SetFullPath(*chosen);
    if (!ownProject_->GetTasks().empty()) mainFile->SetID(ownProject_->GetTasks().front()->GetID());
    if (reader_.LoadProjectFile(mainFile, &project, false) == 0) {
        SetMessage(kRestoreAborted);
        return 0;
    }
    // After loading, name, path and full path become the project's name again, as on entering
    // VORNAK mode.
    NameAfterProject(*mainFile, project.GetName());
    reader_.LoadedProjects().Add(project.Clone(kVornakWorkingCopyFlags));
    return 1;
}
