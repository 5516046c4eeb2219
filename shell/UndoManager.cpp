#include "shell/UndoManager.h"

#include <stdexcept>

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
    if (part && checkUnmarkedChanges && part->Fingerprint() != GetProjectReader().SavedFileText(session_.Root(), file))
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
        if (!file || file == project.GetMainFile()) continue;
        const SharedFilePart before = previous ? previous->PartOf(file->GetID()) : nullptr;
        if (file->IsReadOnly()) {
            // Only a pass that follows a change elsewhere changes a read-only file; it marks it.
            if (file->IsMarkedChanged() || !draft.Share(group, before)) draft.Copy(group, std::nullopt);
            continue;
        }
        if (draft.Share(group, UnchangedPart(previous, *file))) continue;
        // A library that a road only asked about keeps its part.
        std::string text = GetProjectReader().SavedFileText(project, *file);
        if (before && before->Fingerprint() == text && draft.Share(group, before)) continue;
        draft.Copy(group, std::move(text));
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
    savedLibraries_.clear();
    savedKnown_ = mainFile != nullptr;
    if (!mainFile) return;
    CXMLDataManager& writer = GetProjectReader();
    savedMainText_ = writer.SavedFileText(project, *mainFile);
    for (CFileKav* file : project.GetFiles()) {
        if (!IsWritableLibrary(project, *file)) continue;
        const SharedFilePart part = UnchangedPart(current_.get(), *file);
        if (part && part->Fingerprint())
            savedLibraries_[file->GetID()] = {part, *part->Fingerprint()};
        else
            savedLibraries_[file->GetID()] = {nullptr, writer.SavedFileText(project, *file)};
    }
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

// A library's part that is the one saved, or holds what was saved, is its file; the main file's
// text tells the rest (settings, file list, test cases, GUI builders).
bool CUndoManager::DiffersFromSavedFiles() {
    CApplicationKav& project = session_.Root();
    const CFileKav* mainFile = project.GetMainFile();
    if (!savedKnown_ || !mainFile || !current_) return true;
    for (const CFileKav* file : project.GetFiles()) {
        if (!IsWritableLibrary(project, *file)) continue;
        const auto saved = savedLibraries_.find(file->GetID());
        const SharedFilePart part = current_->PartOf(file->GetID());
        if (saved == savedLibraries_.end() || !part) return true;
        if (part != saved->second.part && part->Fingerprint() != saved->second.text) return true;
    }
    return GetProjectReader().SavedFileText(project, *mainFile) != savedMainText_;
}

std::string CUndoManager::GetUndoDescription() const { return NewestDescription(undo_); }

std::string CUndoManager::GetRedoDescription() const { return NewestDescription(redo_); }
