#include "conditions/LibraryQualification.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "conditions/Designator.h"
#include "model/ApplicationKav.h"
#include "model/StepTexts.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

constexpr int kAmbiguousAttribute = 45206;
constexpr int kAmbiguousDataSet = 45209;
constexpr int kAmbiguousWindow = 45210;

// How one designator of a text was resolved.
enum class Resolution { Qualified, Found, NotFound, Ambiguous };

// The objects of one name that a designator may mean, in list order.
template <class T>
std::vector<const CKavroObj*> Named(const OwningList<T>& list, const std::string& name) {
    std::vector<const CKavroObj*> named;
    for (const T* object : list)
        if (EqualsNoCase(object->GetName(), name)) named.push_back(object);
    return named;
}

// Chooses among the candidates visible from the text's file: its own object wins, one other
// file's object is found, a second other file makes the designator ambiguous. The file of the
// object found becomes the current file.
template <class Candidates>
Resolution ChooseCandidate(const Candidates& candidates, const std::string& name,
                           int ambiguityMessage, const CApplicationKav& root, const CFileKav* file,
                           const CFileKav*& current) {
    bool found = false;
    for (const CKavroObj* candidate : candidates) {
        const CFileKav* candidateFile = candidate->GetFile();
        if (!root.IsFileIncluded(candidateFile, file)) continue;
        if (found && candidateFile != file) {
            SetMessage(ambiguityMessage, file->GetName(), name, current->GetName(), candidateFile->GetName());
            return Resolution::Ambiguous;
        }
        found = true;
        current = candidateFile;
        if (candidateFile == file) break;
    }
    return found ? Resolution::Found : Resolution::NotFound;
}

// Only objects of the main file itself are visible from it when it includes no other file, and
// their designators stay unqualified: none of its texts can change.
bool SeesOnlyItself(const CApplicationKav& root, const CFileKav& file) {
    return &file == root.GetMainFile() && file.UsedFileIds().empty();
}

}  // namespace

int QualifyDesignatorsInText(const std::string& text, CApplicationKav* root, const CFileKav* file,
                             std::string& output) {
    output.clear();
    if (!root || !file) return 0;
    // The file of the last designator found; it carries over to the designators after it.
    const CFileKav* current = file;
    std::size_t copyFrom = 0;
    for (std::size_t open = text.find('#'); open != std::string::npos;) {
        output.append(text, copyFrom, open - copyFrom);
        copyFrom = open;
        const std::size_t close = text.find('#', open + 1);
        if (close == std::string::npos) break;
        const std::string body = text.substr(open + 1, close - open - 1);

        Resolution resolution = Resolution::NotFound;
        // A qualified designator is taken as written, even a library without ":".
        const bool qualified = body.starts_with('^');
        DesignatorParts parts;
        if (!qualified) SplitDesignator(body, parts);
        if (qualified) {
            resolution = Resolution::Qualified;
        } else if (parts.window.empty()) {
            resolution = ChooseCandidate(Named(root->GetAttributes(), parts.attribute), parts.attribute,
                                         kAmbiguousAttribute, *root, file, current);
        } else if (parts.window.starts_with('@')) {
            resolution = Resolution::Found;
            current = file;
        } else if (parts.window.starts_with('~')) {
            // A data set without a member ends the rewriting of the text.
            if (parts.window.size() == body.size()) break;
            const std::string name = parts.window.substr(1);
            resolution =
                ChooseCandidate(Named(root->GetDataSets(), name), name, kAmbiguousDataSet, *root, file, current);
        } else {
            resolution = ChooseCandidate(root->GetWindowList().FindAllByName(parts.window), parts.window,
                                         kAmbiguousWindow, *root, file, current);
        }
        if (resolution == Resolution::Ambiguous) return 0;

        if (resolution == Resolution::Qualified || current == root->GetMainFile()) {
            output.append(text, open, close - open + 1);
        } else if (resolution == Resolution::Found) {
            output += "#^" + current->GetName() + ":" + body + "#";
        } else {
            // Unresolved: the closing "#" may open the next designator.
            open = close;
            continue;
        }
        copyFrom = close + 1;
        open = text.find('#', copyFrom);
    }
    output.append(text, copyFrom, std::string::npos);
    return 1;
}

std::string WithoutOwnName(std::string_view text, std::string_view name) {
    if (name.empty()) return std::string(text);
    std::string unqualified;
    std::size_t copied = 0;
    for (std::size_t at = text.find("#^"); at != std::string_view::npos; at = text.find("#^", at + 1)) {
        const std::size_t nameAt = at + 2;
        const std::size_t colon = nameAt + name.size();
        if (colon >= text.size() || text[colon] != ':' || !EqualsNoCase(text.substr(nameAt, name.size()), name))
            continue;
        unqualified.append(text, copied, at + 1 - copied);
        copied = colon + 1;
        at = colon;
    }
    unqualified.append(text, copied);
    return unqualified;
}

namespace {

// The text as loading qualifies it in the file.
TextRewrite QualifiedText(const std::string& text, CApplicationKav& root, const CFileKav& file, std::string& result) {
    // Most texts hold no designator: nothing to resolve, and nothing to copy.
    if (SeesOnlyItself(root, file) || text.find('#') == std::string::npos) return TextRewrite::Unchanged;
    if (!QualifyDesignatorsInText(text, &root, &file, result)) return TextRewrite::Failed;
    return result == text ? TextRewrite::Unchanged : TextRewrite::Changed;
}

// Each text that loading qualifies, in the order it does, handed to rewrite(text, owner, result)
// with the object of the file it is written in: a transition's window, a step's task, the
// meta-condition itself; only the texts of owners that reaches(owner) lets through. The first
// failure ends the walk with false.
template <class Rewrite, class Reaches>
bool RewriteStepsOfProject(CApplicationKav& root, Rewrite rewrite, Reaches reaches) {
    auto rewriteSteps = [&](const CKavroObj& owner, const auto& steps) {
        if (!reaches(owner)) return true;
        for (CStepKav* step : steps)
            if (!RewriteStepTexts(*step, [&](const std::string& text, std::string& result) {
                    return rewrite(text, owner, result);
                }))
                return false;
        return true;
    };
    // On a snapshot of the table: the walk must not depend on the table's one cursor.
    for (CWindowKav* window : root.GetWindowList().Snapshot())
        if (!rewriteSteps(*window, window->GetTransitions())) return false;
    for (CTaskKav* task : root.GetTasks())
        if (!rewriteSteps(*task, task->GetSteps())) return false;
    return true;
}

template <class Rewrite, class Reaches>
bool RewriteMetaConditions(CApplicationKav& root, Rewrite rewrite, Reaches reaches) {
    for (CConditionKav* condition : root.GetMetaConditions()) {
        if (!reaches(*condition)) continue;
        std::string result;
        const TextRewrite outcome = rewrite(condition->GetText(), *condition, result);
        if (outcome == TextRewrite::Failed) return false;
        if (outcome == TextRewrite::Changed) condition->SetText(result);
    }
    return true;
}

// Loading qualifies every text.
bool EveryOwner(const CKavroObj&) { return true; }

// The owners whose texts a change can have made read otherwise: those of the files that see a
// file the change marked changed, other than a main file that sees only itself. Every road that
// changes a file marks it, so an edit costs what the files it can have changed hold, not the
// whole project. The files reached are few: a list is searched faster than a hash.
auto OwnersSeeingAChange(CApplicationKav& root) {
    std::vector<const CFileKav*> marked;
    for (const CFileKav* file : root.GetFiles())
        if (file->IsMarkedChanged()) marked.push_back(file);
    std::vector<const CFileKav*> reach = root.FilesSeeing(marked);
    std::erase_if(reach, [&](const CFileKav* file) { return SeesOnlyItself(root, *file); });
    return [reach = std::move(reach)](const CKavroObj& owner) {
        return std::ranges::find(reach, owner.GetFile()) != reach.end();
    };
}

// Loading's rewrite: a text of no file cannot be qualified.
auto LoadedText(CApplicationKav& root) {
    return [&root](const std::string& text, const CKavroObj& owner, std::string& result) {
        return owner.GetFile() ? QualifiedText(text, root, *owner.GetFile(), result) : TextRewrite::Failed;
    };
}

// A save and a reopen: the main file is written as it stands, a library without its own prefix.
auto SavedAndReopenedText(CApplicationKav& root) {
    return [&root](const std::string& text, const CKavroObj& owner, std::string& result) {
        const CFileKav* file = owner.GetFile();
        if (!file) return TextRewrite::Unchanged;
        std::string stripped;
        const bool strips = file != root.GetMainFile() && text.find("#^") != std::string::npos;
        if (strips) stripped = WithoutOwnName(text, file->GetName());
        TextRewrite outcome = QualifiedText(strips ? stripped : text, root, *file, result);
        if (strips && outcome != TextRewrite::Failed) {
            if (outcome == TextRewrite::Unchanged) result = std::move(stripped);
            outcome = result == text ? TextRewrite::Unchanged : TextRewrite::Changed;
        }
        if (outcome == TextRewrite::Changed) owner.MarkFileChanged();
        return outcome;
    };
}

}  // namespace

int QualifyStepDesignators(CStepKav* step, CApplicationKav* root, const CFileKav* file) {
    if (!step || !root || !file) return 0;
    if (SeesOnlyItself(*root, *file)) return 1;
    const bool done = RewriteStepTexts(
        *step, [&](const std::string& text, std::string& result) { return QualifiedText(text, *root, *file, result); });
    return done ? 1 : 0;
}

int QualifyProjectDesignators(CApplicationKav* root) {
    if (!root) return 0;
    return RewriteStepsOfProject(*root, LoadedText(*root), EveryOwner) &&
                   RewriteMetaConditions(*root, LoadedText(*root), EveryOwner)
               ? 1
               : 0;
}

int QualifyProjectDesignatorsInMainFile(CApplicationKav* root) {
    if (!root) return 0;
    const CFileKav* main = root->GetMainFile();
    if (main && SeesOnlyItself(*root, *main)) return RewriteMetaConditions(*root, LoadedText(*root), EveryOwner) ? 1 : 0;
    return QualifyProjectDesignators(root);
}

int RequalifyProjectDesignators(CApplicationKav* root) {
    if (!root) return 0;
    const auto reaches = OwnersSeeingAChange(*root);
    return RewriteStepsOfProject(*root, SavedAndReopenedText(*root), reaches) &&
                   RewriteMetaConditions(*root, SavedAndReopenedText(*root), reaches)
               ? 1
               : 0;
}
