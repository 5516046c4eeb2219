#include "shell/UndoManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "model/ApplicationKav.h"
#include "persistence/KeptMessage.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "shell/ProjectSession.h"

namespace {

constexpr int kCannotUndo = 41102;         // [F0102]
constexpr int kNothingToRedo = 41103;      // [F0103]
constexpr int kCannotRedo = 41104;         // [F0104]
constexpr char kStepwiseMove[] = "Stepwise Move Window";

bool checkUnmarkedChanges = false;

std::string NewestDescription(const std::deque<std::unique_ptr<CUndoStep>>& steps) {
    return steps.empty() ? std::string() : steps.front()->description;
}

bool IsWritableLibrary(const CApplicationKav& project, const CFileKav& file) {
    return &file != project.GetMainFile() && !file.IsReadOnly();
}

}  // namespace

CUndoManager::CUndoManager(CProjectSession& session, std::function<void()> rebind)
    : session_(session), rebind_(std::move(rebind)) {}

CUndoManager::~CUndoManager() = default;

void CUndoManager::CheckUnmarkedChanges(bool on) { checkUnmarkedChanges = on; }

SharedFilePart CUndoManager::UnchangedPart(const ProjectSnapshot* previous, CFileKav& file) {
    if (!previous || file.IsMarkedChanged()) return nullptr;
    SharedFilePart part = previous->PartOf(file.GetID());
    if (part && part->Fingerprint() && *part->Fingerprint() != GetProjectReader().SavedFileText(session_.Root(), file))
        throw std::logic_error("the library " + file.GetName() + " changed without being marked changed");
    return part;
}

// A copy for the undo history is no change of the user's: a name that the file gave and that a
// new object refuses must not leave its message behind, to be shown as the reason of a later
// failure that batch mode, which keeps no history, reports without it.
std::unique_ptr<ProjectSnapshot> CUndoManager::TakeSnapshot(const ProjectSnapshot* previous) {
    const KeptMessage kept;
    CApplicationKav& project = session_.Root();
    SnapshotDraft draft(project);
    for (std::size_t group = 0; group < draft.GroupCount(); ++group) {
        CFileKav* file = draft.FileOf(group);
        // The main file, which most changes reach, and the objects of no file of the project are
        // always copied (by Finish).
        if (!file || file == project.GetMainFile() || draft.Share(group, UnchangedPart(previous, *file))) continue;
        // Only the check of unmarked changes needs to know what a library's part holds.
        std::optional<std::string> fingerprint;
        if (checkUnmarkedChanges && !file->IsReadOnly()) fingerprint = GetProjectReader().SavedFileText(project, *file);
        draft.Copy(group, std::move(fingerprint));
    }
    for (CFileKav* file : project.GetFiles()) file->ClearChangeMark();
    return draft.Finish();
}

void CUndoManager::Reset() {
    Clear();
    current_ = TakeSnapshot(nullptr);
    if (!session_.Root().IsModified()) RememberSaved();
}

void CUndoManager::Clear() {
    current_.reset();
    undo_.clear();
    redo_.clear();
    savedKnown_ = false;
    savedMainText_.clear();
    savedLibraries_.clear();
}

void CUndoManager::Record(const std::string& description) {
    redo_.clear();
    const bool stepwiseMove = description.rfind(kStepwiseMove, 0) == 0;
    if (stepwiseMove && !undo_.empty() && undo_.front()->description == description) {
        std::unique_ptr<ProjectSnapshot> merged = TakeSnapshot(current_.get());
        current_ = std::move(merged);
        return;
    }
    if (undo_.size() >= kMaxUndoSteps) undo_.pop_back();
    undo_.push_front(std::make_unique<CUndoStep>(CUndoStep{description, std::move(current_)}));
    current_ = TakeSnapshot(undo_.front()->snapshot.get());
}

void CUndoManager::RememberSaved() {
    CApplicationKav& project = session_.Root();
    CFileKav* mainFile = project.GetMainFile();
    std::unordered_map<std::string, SavedFile> libraries;
    savedKnown_ = mainFile != nullptr;
    if (!mainFile) {
        savedLibraries_.clear();
        return;
    }
    CXMLDataManager& writer = GetProjectReader();
    savedMainText_ = writer.SavedFileText(project, *mainFile);
    for (CFileKav* file : project.GetFiles()) {
        if (!IsWritableLibrary(project, *file)) continue;
        SavedFile saved{UnchangedPart(current_.get(), *file), {}};
        // A library whose part was saved before holds what it held then.
        const auto before = savedLibraries_.find(file->GetID());
        if (saved.part && before != savedLibraries_.end() && before->second.part == saved.part)
            saved.text = std::move(before->second.text);
        else
            saved.text = writer.SavedFileText(project, *file);
        libraries.emplace(file->GetID(), std::move(saved));
    }
    savedLibraries_ = std::move(libraries);
    // Save As: undone or not, the project is the file it was saved to.
    auto follow = [mainFile](ProjectSnapshot* snapshot) {
        if (!snapshot || snapshot->Files().empty()) return;
        CFileKav* kept = snapshot->Files().front();
        if (kept->GetID() != mainFile->GetID()) return;
        kept->SetPath(mainFile->GetPath());
        kept->SetFullPath(mainFile->GetFullPath());
    };
    follow(current_.get());
    for (const Steps* steps : {&undo_, &redo_})
        for (const std::unique_ptr<CUndoStep>& step : *steps) follow(step->snapshot.get());
}

int CUndoManager::Undo() {
    if (undo_.empty()) return 1;
    return Step(undo_, redo_, kCannotUndo);
}

int CUndoManager::Redo() {
    if (redo_.empty()) {
        SetMessage(kNothingToRedo);
        return -1;
    }
    return Step(redo_, undo_, kCannotRedo);
}

int CUndoManager::Step(Steps& from, Steps& to, int failureMessage) {
    std::unique_ptr<CUndoStep> step = std::move(from.front());
    from.pop_front();
    std::unique_ptr<CApplicationKav> restored = step->snapshot ? Restore(*step->snapshot) : nullptr;
    if (!restored) {
        SetMessage(failureMessage);
        return -1;
    }
    to.push_front(std::make_unique<CUndoStep>(CUndoStep{step->description, std::move(current_)}));
    current_ = std::move(step->snapshot);
    MakeCurrent(std::move(restored));
    return 1;
}

int CUndoManager::Revert() {
    if (!current_) return 1;
    std::unique_ptr<CApplicationKav> restored = Restore(*current_);
    if (!restored) {
        SetMessage(kCannotUndo);
        return -1;
    }
    MakeCurrent(std::move(restored));
    return 1;
}

// Below -1 the load of the snapshot's relations failed.
std::unique_ptr<CApplicationKav> CUndoManager::Restore(const ProjectSnapshot& snapshot) {
    std::unique_ptr<CApplicationKav> project;
    {
        const KeptMessage kept;
        project = snapshot.Assemble();
    }
    if (GetProjectReader().BuildRelations(project.get(), false) >= -1) return project;
    // Linking gave the GUI builders of the project's files the entries of the copy that goes.
    RehomeGuiBuilders(*project, session_.Root());
    return nullptr;
}

void CUndoManager::MakeCurrent(std::unique_ptr<CApplicationKav> restored) {
    std::unique_ptr<CApplicationKav> replaced = session_.ReplaceRoot(std::move(restored));
    if (rebind_) rebind_();
    session_.Root().SetModified(DiffersFromSavedFiles() ? 1 : 0);
}

// A library whose part is the one saved is its file; the others and the main file (settings,
// file list, test cases, GUI builders) tell by the text a save would give them.
bool CUndoManager::DiffersFromSavedFiles() {
    CApplicationKav& project = session_.Root();
    const CFileKav* mainFile = project.GetMainFile();
    if (!savedKnown_ || !mainFile || !current_) return true;
    CXMLDataManager& writer = GetProjectReader();
    std::vector<const CFileKav*> changedParts;
    for (const CFileKav* file : project.GetFiles()) {
        if (!IsWritableLibrary(project, *file)) continue;
        const auto saved = savedLibraries_.find(file->GetID());
        if (saved == savedLibraries_.end()) return true;
        if (!saved->second.part || current_->PartOf(file->GetID()) != saved->second.part) changedParts.push_back(file);
    }
    if (writer.SavedFileText(project, *mainFile) != savedMainText_) return true;
    return std::any_of(changedParts.begin(), changedParts.end(), [&](const CFileKav* file) {
        return writer.SavedFileText(project, *file) != savedLibraries_.at(file->GetID()).text;
    });
}

std::string CUndoManager::GetUndoDescription() const { return NewestDescription(undo_); }

std::string CUndoManager::GetRedoDescription() const { return NewestDescription(redo_); }
