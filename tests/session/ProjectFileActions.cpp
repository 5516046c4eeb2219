// The project's files: Save, Save As, Close with Open, and Exit with the program started again.
// Close and Exit ask whether to save exactly when the model differs from the files; the user
// answers Yes, No or Cancel.
#include <filesystem>

#include "ActionFamilies.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "shell/CommandIds.h"
#include "tests/support/GlobalState.h"
#include "SavedFiles.h"
#include "SessionTexts.h"

namespace {

// Marker looked for in the recorded message texts to tell whether the save question was shown.
constexpr const char* kSaveQuestion = "[Q0016]";
// kAnswers and kAnswerNames match by index, and action.b % 3 picks the same entry from both.
const MessageAnswer kAnswers[] = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
const char* const kAnswerNames[] = {"Yes", "No", "Cancel"};

// True when any text recorded by the test interaction contains the question marker.
bool AskedToSave() {
    for (const std::string& text : TestInteraction().Texts())
        if (text.find(kSaveQuestion) != std::string::npos) return true;
    return false;
}

// Needs an open project with a main file; this path is what Close reopens and what Save As may
// overwrite.
std::string MainFile(Session& session) { return session.Frame().Root().GetMainFile()->GetFullPath(); }

// What the project was before the question, and what it is after the answer.
struct Before {
    std::string text;
    std::string path;
    // True when saving would change the files, that is when UnsavedDifference against a scratch
    // folder is not empty.
    bool differs;
    int modified;
};

// Taken before the command, so the question and the answer's effect can be checked against it.
Before Take(Session& session) {
    CApplicationKav& project = session.Frame().Root();
    return {Session::ProjectText(), MainFile(session), !UnsavedDifference(project, session.Folder() / "scratch").empty(),
            project.IsModified()};
}

// The question came exactly when the project counted as modified, and always when the model
// differed from the files.
std::string CheckQuestion(const char* command, const Before& before) {
    // Two rules hold. A real difference must bring the question, and the question must come
    // exactly when the modified flag is set. An empty result means both rules hold.
    const bool asked = AskedToSave();
    if (before.differs && !asked) return std::string(command) + " did not ask to save, although the model differs from its files";
    if (asked != (before.modified != 0))
        return std::string(command) + (asked ? " asked to save a project that counts as unmodified"
                                             : " did not ask to save a project that counts as modified");
    return "";
}

// Cancel keeps the project as it was.
std::string CheckKept(Session& session, const char* command, const Before& before) {
    // After Cancel, the project must still be open, with the same text and the same modified flag.
    if (!session.Frame().IsProjectOpen()) return std::string(command) + " closed the project although the user cancelled";
    if (Session::ProjectText() != before.text)
        return std::string(command) + " cancelled changed the project: " + FirstDifference(before.text, Session::ProjectText());
    if (session.Frame().Root().IsModified() != before.modified)
        return std::string(command) + " cancelled changed whether the project counts as modified";
    return "";
}

// The project opened again is the one the user saved or had saved before.
std::string CheckReopened(const Before& before, bool dropped) {
    // After No the unsaved changes are thrown away, so the reopened project is not compared.
    if (dropped) return "";
    const std::string reopened = Session::ProjectText();
    // Equal sorted lines also pass, so the same content in a different line order counts as the
    // same project.
    if (reopened == before.text || SortedLines(reopened) == SortedLines(before.text)) return "";
    return "the project opened again is not the one closed: " + FirstLineNotShared(before.text, reopened);
}

Session::Outcome Save(Session& session) {
    session.Frame().OnCommand(command::kSaveProject);
    return {"Save"};
}

Session::Outcome SaveAs(Session& session, const Action& action) {
    // A value of b % 3 == 0 saves over the main file. Otherwise the file is one of Saved0.xml to
    // Saved2.xml in the session folder, chosen by c % 3.
    const std::filesystem::path chosen = action.b % 3 == 0 ? std::filesystem::path(MainFile(session))
                                                           : session.Folder() / ("Saved" + std::to_string(action.c % 3) + ".xml");
    // Example: b = 7 names Saved<c%3>.xml (7 % 3 = 1) yet cancels (7 % 4 = 3). An empty path
    // stands for the user leaving the file dialog.
    const bool cancelled = action.b % 4 == 3;
    TestInteraction().paths = {cancelled ? std::nullopt : std::optional<std::string>(chosen.string())};
    session.Frame().OnCommand(command::kSaveProjectAs);
    return {cancelled ? "Save As, cancelled" : "Save As " + chosen.filename().string()};
}

Session::Outcome CloseAndOpen(Session& session, const Action& action) {
    const Before before = Take(session);
    const std::size_t answer = action.b % 3;
    // The answer is queued before the command, so it is ready if the question comes.
    session.Answer({kAnswers[answer]});
    session.Frame().OnCommand(command::kCloseProject);
    const bool asked = AskedToSave();
    std::string done = std::string("Close, ") + (asked ? kAnswerNames[answer] : "not asked");
    if (std::string failure = CheckQuestion("Close", before); !failure.empty()) return {done, failure};
    // While the project is still open, only the cancel checks apply and no reopen is tried.
    if (session.Frame().IsProjectOpen()) return {done, CheckKept(session, "Close", before)};
    // Messages are cleared so that any message raised by opening counts as a failure.
    TestInteraction().messages.clear();
    TestInteraction().paths = {before.path};
    session.Frame().OnCommand(command::kOpenProject);
    done += ", Open";
    if (!session.Frame().IsProjectOpen() || !TestInteraction().messages.empty())
        return {done, "the project does not open again cleanly: " + Joined(TestInteraction().Texts())};
    // History restarts from the reopened project.
    session.StartHistory();
    // Changes count as dropped only when the question was asked and answered No.
    return {done, CheckReopened(before, asked && kAnswers[answer] == MessageAnswer::No)};
}

// Exit closes the window, whose close asks the frame first.
Session::Outcome Exit(Session& session, const Action& action) {
    const Before before = Take(session);
    const std::size_t answer = action.b % 3;
    session.Answer({kAnswers[answer]});
    // A false result keeps the window open, which is checked like a cancelled Close.
    const bool ended = session.Frame().OnClose();
    const bool asked = AskedToSave();
    std::string done = std::string("Exit, ") + (asked ? kAnswerNames[answer] : "not asked");
    if (std::string failure = CheckQuestion("Exit", before); !failure.empty()) return {done, failure};
    if (!ended) return {done, CheckKept(session, "Exit", before)};
    done += ", start again";
    // StartAgain reopens the saved path, and a non-empty result is its failure.
    if (std::string failure = session.StartAgain(before.path); !failure.empty()) return {done, failure};
    return {done, CheckReopened(before, asked && kAnswers[answer] == MessageAnswer::No)};
}

}  // namespace

Session::Outcome RunProjectFileAction(Session& session, const Action& action) {
    // Every kind other than the three listed runs Exit.
    switch (action.kind) {
        case ActionKind::Save: return Save(session);
        case ActionKind::SaveAs: return SaveAs(session, action);
        case ActionKind::CloseAndOpen: return CloseAndOpen(session, action);
        default: return Exit(session, action);
    }
}
