#pragma once
// Undo and redo on snapshots of the project. After every change a step is recorded that holds
// the project as it was before; undoing puts that snapshot in place of the live project. At most
// five steps are kept; consecutive stepwise moves of one window make one step.
//
// A snapshot keeps each file's objects in a part of its own (ProjectSnapshot): a change copies
// the main file and the libraries it may have changed, which are those marked changed since the
// last snapshot (CFileKav::MarkChanged); every other file's part is shared with the snapshot
// before. The history also knows what was last written to the project's files, so that after
// Undo, Redo and Revert the project counts as modified exactly when it differs from them: a
// library whose part is the one saved is its file, anything else is told by the text a save
// would write.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "model/ProjectSnapshot.h"

class CApplicationKav;
class CFileKav;
class CProjectSession;

struct CUndoStep {
    std::string description;
    // Null when the step was recorded while there was no snapshot (no project).
    std::unique_ptr<ProjectSnapshot> snapshot;
};

class CUndoManager {
public:
    static constexpr std::size_t kMaxUndoSteps = 5;

    // Snapshots and replaces the session's root; rebind runs while the replaced root still
    // lives, so that pages and views can find their objects again in the new one.
    CUndoManager(CProjectSession& session, std::function<void()> rebind);
    ~CUndoManager();
    CUndoManager(const CUndoManager&) = delete;
    CUndoManager& operator=(const CUndoManager&) = delete;

    // For tests, turned on before the project loads: every part of a writable library also keeps
    // the library's text, and every snapshot compares each library that was not marked changed
    // with its part's text, throwing std::logic_error when one changed all the same.
    static void CheckUnmarkedChanges(bool on);

    // Drops every step and takes a snapshot of the project as it is now (after a load): what its
    // files hold, unless the project is modified already.
    void Reset();
    // Drops every step and the snapshot (after a close).
    void Clear();
    // Records the change just made under the undo step's name.
    void Record(const std::string& description);
    // The project was written to its files (a save that succeeded): they hold what it is now,
    // in the place its main file now names, which the history keeps for every step.
    void RememberSaved();
    // 1: the project is the snapshot before the newest step (or nothing was to undo); -1 with
    // [F0102] in the message buffer when the snapshot could not be restored: the step is gone,
    // the project unchanged.
    int Undo();
    // 1: the project is the one after the newest undone step; -1 with [F0103] when there is
    // nothing to redo, [F0104] when the snapshot could not be restored (the step is gone).
    int Redo();
    // The project goes back to the snapshot of the last change, reset, undo or redo, the steps
    // kept as they are (a command that failed half-way): 1, or -1 with [F0102] when that
    // snapshot could not be restored, the project unchanged.
    int Revert();

    // The part of the file in the snapshot of the project as it is now; null when there is none.
    SharedFilePart CurrentPart(const std::string& fileId) const {
        return current_ ? current_->PartOf(fileId) : nullptr;
    }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step Undo or Redo would take; "" when there is none.
    std::string GetUndoDescription() const;
    std::string GetRedoDescription() const;

private:
    using Steps = std::deque<std::unique_ptr<CUndoStep>>;

    // The project as it is now, sharing with the previous snapshot the parts of the files no
    // change reached (with none, every part is copied); the marks are cleared.
    std::unique_ptr<ProjectSnapshot> TakeSnapshot(const ProjectSnapshot* previous);
    // The previous part of a file that no change marked (checked when the check is on).
    SharedFilePart UnchangedPart(const ProjectSnapshot* previous, CFileKav& file);
    // Moves the newest step of from to the front of to, its snapshot becoming the project.
    int Step(Steps& from, Steps& to, int failureMessage);
    // A project of the snapshot's objects with their references back; null when it is not a
    // project that can be worked on.
    std::unique_ptr<CApplicationKav> Restore(const ProjectSnapshot& snapshot);
    // The restored project replaces the live one; the pages and views rebind before the old one
    // goes; it is modified exactly when it differs from its files.
    void MakeCurrent(std::unique_ptr<CApplicationKav> restored);
    bool DiffersFromSavedFiles();

    CProjectSession& session_;
    std::function<void()> rebind_;
    Steps undo_;  // newest first
    Steps redo_;  // newest first
    // The project as it was after the last change, reset, undo or redo.
    std::unique_ptr<ProjectSnapshot> current_;

    // What the project's files hold since the last load or save; unknown after a load that
    // changed the project (a conversion), until it is saved.
    struct SavedFile {
        SharedFilePart part;  // the part that was saved, when the history knew it
        std::string text;     // what the save wrote of its objects
    };
    bool savedKnown_ = false;
    std::string savedMainText_;
    // The writable libraries, by file identifier.
    std::unordered_map<std::string, SavedFile> savedLibraries_;
};
