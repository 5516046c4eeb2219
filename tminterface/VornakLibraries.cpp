// The libraries of VORNAK's project: requested one by one, checked and merged when they arrive,
// and the library list that lets the user mend the project's libraries.
#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/FileKav.h"
#include "model/TaskKav.h"
#include "platform/MessageBuffer.h"
#include "shell/VornakHost.h"
#include "tminterface/VornakCommands.h"
#include "tminterface/VornakIF.h"

namespace {

constexpr int kLibraryFilesEmpty = 41132;      // [F0132]
constexpr int kLibraryEntryMissing = 41014;    // [F0014]
constexpr int kIncludeListMismatch = 41099;    // [F0099]
constexpr int kOtherLibrarySent = 41169;       // [F0169]
constexpr int kNoMainTask = 41170;             // [F0170]
constexpr int kNoVornakRootTask = 41171;       // [F0171]
constexpr int kDeliveredEntryMissing = 41172;  // [F0172]
constexpr int kEditLibrariesQuestion = 43051;  // [Q0051]

// The copy after the project administration: from the objects, of the main file only.
constexpr int kAdministeredCopyFlags = kCloneKeepId | kCloneTextsFromObjects | kCloneMainFileOnly;

// TakeLibrary passes the library name as all three values for the delivered entry.
void TakeNameAndPaths(CFileKav& file, const std::string& name, const std::string& path, const std::string& fullPath) {
    file.SetName(name);
    file.SetPath(path);
    file.SetFullPath(fullPath);
}

// The files the main file does not use go from the project.
void KeepUsedFilesOnly(CApplicationKav& project) {
    OwningList<CFileKav>& files = project.GetFiles();
    const CFileKav* mainFile = project.GetMainFile();
    // Without a main file, nothing is removed.
    if (!mainFile) return;
    // The loop runs over a snapshot taken before any delete, so removing files does not disturb
    // it.
    for (CFileKav* file : files.Snapshot())
        if (file != mainFile && !mainFile->UsesFile(file->GetID())) files.Delete(file);
}

}  // namespace

std::optional<std::string> CVornakIF::FindLibrary(const std::string& name) const {
    // The map is ordered by id, so when two libraries share a name the smallest id wins. An
    // unknown name gives nothing.
    for (const auto& [id, libraryName] : libraries_)
        if (libraryName == name) return id;
    return std::nullopt;
}

std::vector<std::string> CVornakIF::LibraryNames() const {
    std::vector<std::string> names;
    // Names come in id order, and duplicate names are kept.
    for (const auto& library : libraries_) names.push_back(library.second);
    return names;
}

int CVornakIF::MergeLibrary(CApplicationKav& project, CApplicationKav& library) {
    ClearGlobalMessage();
    if (library.GetFiles().empty()) {
        ShowText(FormatMessageId(kLibraryFilesEmpty), true);
        return -1;
    }
    const CFileKav* libraryMain = library.GetMainFile();
    CFileKav* entry = project.FindFile(libraryMain->GetID(), true);
    if (!entry) {
        ShowText(FormatMessageId(kLibraryEntryMissing), true);
        return -1;
    }
    // The entry's list is rebuilt in the library main file's order. If a lookup fails midway, the
    // list holds only the ids taken so far.
    entry->UsedFileIds().clear();
    for (const std::string& id : libraryMain->UsedFileIds()) {
        const CFileKav* used = library.FindFile(id, true);
        if (!used) {
            ShowText(FormatMessageId(kIncludeListMismatch), true);
            return -1;
        }
        // Files the project already has are kept as they are. Only missing ones are cloned in,
        // with their ids. Example: the library's main file uses A and B and the project has A; B
        // is cloned in and the entry's list becomes A, B.
        if (!project.FindFile(id, true)) project.GetFiles().Add(used->Clone(kCloneKeepId));
        entry->UsedFileIds().push_back(id);
    }
    return 1;
}

CFileKav* CVornakIF::RequestedLibrary() const {
    // The pointer is checked against the frame's current project, because the frame may have
    // replaced the project and freed the file.
    return currentLibrary_ && host_->Project().GetFiles().Contains(currentLibrary_) ? currentLibrary_ : nullptr;
}

int CVornakIF::RequestLibrary(CFileKav* file) {
    if (!file) return 0;
    // When the reader already holds VORNAK's copy of this file, it is merged at once and nothing
    // is sent.
    if (CApplicationKav* sent = reader_.FindProjectFile(file->GetID(), true))
        return MergeLibrary(host_->Project(), *sent) == 1 ? 2 : 0;
    currentLibrary_ = file;
    // The state is set before the send, so the reply is checked against state 9.
    SetState(kVornakAwaitingLibrary);
    return SendCommand(kCmdRequestLib) == 1 ? 1 : 0;
}

void CVornakIF::RequestLibrariesFrom(std::size_t index) {
    OwningList<CFileKav>& files = host_->Project().GetFiles();
    // A merge may add files: the list is read again for every step.
    for (std::size_t i = index; i < files.size(); ++i) {
        // A result of 1 means a request went out, and TakeLibrary resumes after that file. A
        // result of 2 goes on to the next file. Example: files M, L1, L2 from index 1, with L1
        // already held: L1 gives 2, then L2 is requested and the loop returns.
        const int requested = RequestLibrary(files[i]);
        if (requested == 1) return;
        if (requested == 0) {
            SetState(kVornakIdle);
            return;
        }
    }
    EnterVornakMode();
}

int CVornakIF::AskForLibraryList() {
    // Cleared so that the list VORNAK answers with is built afresh through AddLibrary.
    libraries_.clear();
    SetState(kVornakCheckingLibraries);
    return SendCommand(kCmdRequestLibList);
}

void CVornakIF::TakeLibrary(std::unique_ptr<CApplicationKav> library) {
    CFileKav* requestedFile = RequestedLibrary();
    const std::string requested = requestedFile ? requestedFile->GetID() : std::string();
    // A library arriving for a file other than the one requested, or with no file requested, is
    // refused with both ids shown.
    if (!library || !requestedFile || requested != receivedLibraryId_) {
        ShowText(FormatMessageId(kOtherLibrarySent, receivedLibraryId_, requested), true);
        return;
    }
    const OwningList<CTaskKav>& tasks = library->GetTasks();
    if (!tasks.FindIf([](const CTaskKav* task) { return task->GetParentId().empty(); })) {
        ShowText(FormatMessageId(kNoMainTask), true);
        return;
    }
    if (!tasks.FindIf([](const CTaskKav* task) { return task->IsQuVornakTask(); })) {
        ShowText(FormatMessageId(kNoVornakRootTask), true);
        return;
    }
    CApplicationKav& project = host_->Project();
    CFileKav* entry = project.FindFile(receivedLibraryId_, true);
    if (!entry) {
        ShowText(FormatMessageId(kDeliveredEntryMissing), true);
        return;
    }
    // The project's entry takes the library name as its name, path and full path.
    TakeNameAndPaths(*entry, receivedLibraryName_, receivedLibraryName_, receivedLibraryName_);
    OwningList<CFileKav>& libraryFiles = library->GetFiles();
    TakeNameAndPaths(*libraryFiles.front(), receivedLibraryName_, receivedLibraryName_, receivedLibraryName_);
    // The library's other files take the names and paths of the project's files with the same ids.
    // Files the project lacks keep their own.
    for (std::size_t i = 1; i < libraryFiles.size(); ++i)
        if (const CFileKav* known = project.FindFile(libraryFiles[i]->GetID(), true))
            TakeNameAndPaths(*libraryFiles[i], known->GetName(), known->GetPath(), known->GetFullPath());
    if (MergeLibrary(project, *library) != 1) return;
    // The reader keeps the library, so a later RequestLibrary for the same file merges it without
    // asking VORNAK.
    reader_.LoadedProjects().Add(library.release());
    // Requesting goes on from the file after the one just delivered.
    RequestLibrariesFrom(static_cast<std::size_t>(project.GetFiles().IndexOf(requestedFile)) + 1);
}

void CVornakIF::TakeLibraryList() {
    CApplicationKav& project = host_->Project();
    OwningList<CApplicationKav>& references = reader_.LoadedProjects();
    // In state 10 the project administration opens. Declining it ends in the idle state. Accepting
    // it puts a main-file-only copy, trimmed to the used files, first in the reader's list.
    if (state_ == kVornakAwaitingLibraryList) {
        if (host_->EditProject(project, false) != 1) {
            SetState(kVornakIdle);
            return;
        }
        host_->MarkModified();
        auto* administered = project.Clone(kAdministeredCopyFlags);
        KeepUsedFilesOnly(*administered);
        references.InsertAt(0, administered);
    } else if (references.empty() || !reader_.AskEditLibraries(kEditLibrariesQuestion, references.front())) {
        references.DeleteAll();
        host_->RevertToSnapshot();
        SetState(kVornakIdle);
        return;
    }
    host_->CloseProject();
    // The frame gets a working copy of the first reference, which keeps VORNAK's ids and texts.
    host_->ReplaceProject(std::unique_ptr<CApplicationKav>(references.front()->Clone(kVornakWorkingCopyFlags)));
    // A project with at most one file needs no libraries. Otherwise requesting starts at the
    // second file.
    if (host_->Project().GetFiles().size() <= 1)
        EnterVornakMode();
    else
        RequestLibrariesFrom(1);
}
