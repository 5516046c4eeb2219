// VORNAK's replace of the project. The user leaves the program (saving what is not saved) and
// VORNAK starts it: over the loopback VORNAK sends its test structure and a project, the saved
// main file of the session's project when that is a project of one file (else the sample it is
// made from) or the session's other project. Either the task to show follows at once, or the
// user opens Generate Test Cases first and VORNAK's second project and the task arrive while its
// settings window runs: the project is acknowledged, the window ends as Cancel, and the project
// is replaced once the loop has returned. In VORNAK mode the project's files are what VORNAK sent
// and the user has changed nothing: the project counts as unmodified and Undo offers nothing.
// The user leaves VORNAK mode as a user does: Exit at once, a send that VORNAK acknowledges and
// ends with its exit, a save as an XML file that reopens as it was shown, or Project Properties,
// whose library list from VORNAK replaces the project once more and leaves it modified, so that
// Exit asks. Then the user starts
// the program again on the session's project, which the exchange left as its files hold it.
#include <filesystem>
#include <optional>
#include <string>

#include "ActionFamilies.h"
#include "editors/project/ProjectAdministrationDlg.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/WindowKav.h"
#include "model/ShellServices.h"
#include "shell/CommandIds.h"
#include "shell/MainFrameVornakHost.h"
#include "shell/StartUp.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ModelReferenceCheck.h"
#include "tests/tminterface/ExchangeFixture.h"
#include "tests/tminterface/FramePosts.h"
#include "tminterface/VornakFrameLink.h"
#include "SessionProject.h"
#include "SessionTexts.h"

namespace {

constexpr int kVornakModeState = 1;
constexpr int kStructureState = 4;
constexpr const char* kSendOrSave = "[Q0044]";
constexpr const char* kUnsent = "[Q0045]";
// The window that only the other project has.
constexpr const char* kMarkOfTheOtherProject = "Imported";

// VORNAK's end of the program's connection, and the worker's posts on their way to the frame.
class Vornak {
public:
    explicit Vornak(Session& session) : session_(session) {}

    // VORNAK starts the program, which connects and asks for data.
    std::string Start() {
        VornakMode = true;
        session_.StartWithoutProject();
        CMainFrame& frame = session_.Frame();
        frame.SetVornakStarter([this, &frame](long port) {
            return StartVornakLink(std::make_unique<QueueingSink>(posts_), std::make_unique<MainFrameVornakHost>(frame),
                                   port, TestOptions());
        });
        if (frame.OpenProjectFromCommandLine("", peer_.Port()) != 1 || !peer_.Accept())
            return "the program started by VORNAK did not connect: " + Joined(TestInteraction().Texts());
        if (Sent() != OwnMessage("<CMD_OK/>") || Sent() != OwnMessage("<CMD_REQUEST_DATA/>"))
            return "the program started by VORNAK did not ask for data";
        return Deliver() ? "" : "the connection's state did not reach the program";
    }
    // VORNAK's message is on its way.
    void Write(const std::string& commandElement) { peer_.Write(VornakMessage(commandElement)); }
    // The worker's next post, handed to the frame once it has come.
    bool Deliver() {
        const std::optional<VornakPost> post = posts_.Take(kPatience);
        if (post) HandToFrame(session_.Frame(), *post);
        return post.has_value();
    }
    // VORNAK's message, taken by the program: its answer.
    std::string Send(const std::string& commandElement) {
        Write(commandElement);
        return Deliver() ? Sent() : "<not delivered>";
    }
    // What the program sent next, its pings passed over; "<nothing>" when nothing came.
    std::string Sent() {
        std::optional<std::string> sent;
        do sent = peer_.ReadMessage(kPatience);
        while (sent && sent->find("<CMD_PING/>") != std::string::npos);
        return sent.value_or("<nothing>");
    }
    int State() { return session_.Frame().GetVornakLink() ? session_.Frame().GetVornakLink()->GetState() : -1; }

private:
    Session& session_;
    LoopbackPeer peer_;
    VornakPostQueue posts_;
};

std::string OneFileProject(const std::string& fileBytes) {
    const std::size_t start = fileBytes.find("<KAVRO_DATA");
    return "<CMD_DATA_KAVRO>" + fileBytes.substr(start == std::string::npos ? 0 : start) + "</CMD_DATA_KAVRO>";
}

struct SentProject {
    std::string name;
    std::string message;
    bool other;
};

SentProject SavedOrSample(const std::string& mainFile) {
    const std::string saved = ReadBytes(mainFile);
    if (saved.find("<FILE ") == std::string::npos) return {"the saved main file", OneFileProject(saved), false};
    return {"the sample", OneFileProject(ReadBytes(std::filesystem::path(KAVRO_SOURCE_DIR) / "examples/insurance/Insurance.xml")),
            false};
}

SentProject OtherProject(Session& session) {
    return {"the other project", OneFileProject(ReadBytes(session.Folder() / kImportSourceFile)), true};
}

// Before VORNAK mode links the project, its objects are not written yet: the window tells.
bool ShowsOtherProject(CMainFrame& frame) {
    for (const CWindowKav* window : frame.Root().GetWindowList().Snapshot())
        if (window->GetName() == kMarkOfTheOtherProject) return true;
    return false;
}

std::string Shown(Session& session, const SentProject& project) {
    return ShowsOtherProject(session.Frame()) == project.other ? "" : "the program does not show " + project.name + " VORNAK sent";
}

// The second project and the task to show arrive while the settings window of Generate Test
// Cases runs; both wait for its loop, which the frame ends.
std::string ArriveUnderDialog(Session& session, Vornak& vornak, const SentProject& first, const SentProject& second) {
    std::string failure;
    bool open = false;
    session.whileDialogOpen = [&] {
        open = true;
        const CApplicationKav* shown = &session.Frame().Root();
        vornak.Write(second.message);
        vornak.Write("<CMD_SHOW_TASK TaskID=\"R1\"/>");
        if (!vornak.Deliver() || !vornak.Deliver()) failure = "VORNAK's messages did not reach the program";
        else if (vornak.Sent() != OwnMessage("<CMD_OK/>")) failure = "the project under the dialog was not acknowledged";
        else if (&session.Frame().Root() != shown || !Shown(session, first).empty())
            failure = "the project was replaced under the running dialog";
        else if (vornak.State() != kStructureState) failure = "the task to show did not wait for the project";
    };
    const int ended = session.Window().endedLoops;
    session.Frame().OnCommand(command::kGenerateTestCases);
    if (!failure.empty()) return failure;
    if (!open) return "Generate Test Cases opened no dialog";
    if (session.Window().endedLoops != ended + 1) return "the dialog was not ended for VORNAK's project";
    session.RunLater();
    if (vornak.Sent() != OwnMessage("<CMD_OK/>")) return "the task to show was not acknowledged after the dialog";
    return Shown(session, second);
}

// VORNAK mode as it begins: the project VORNAK sent, whole, as its files are what VORNAK sent.
std::string CheckVornakMode(Session& session, Vornak& vornak, const SentProject& last) {
    if (vornak.State() != kVornakModeState)
        return "VORNAK mode was not entered: state " + std::to_string(vornak.State()) + " " +
               Joined(TestInteraction().Texts());
    if (std::string failure = Shown(session, last); !failure.empty()) return failure;
    if (const std::vector<std::string> dangling = DanglingReferences(session.Frame().Root()); !dangling.empty())
        return "VORNAK's project has references that do not resolve: " + Joined(dangling);
    if (session.Frame().Root().IsModified() != 0) return "VORNAK's project counts as modified before the user changed it";
    if (session.Frame().GetCommandState(command::kUndo).enabled) return "Undo is offered in VORNAK's project";
    return "";
}

bool AskedAbout(const char* mark) {
    for (const std::string& text : TestInteraction().Texts())
        if (text.find(mark) != std::string::npos) return true;
    return false;
}

// Exit, with nothing to ask: the exit goes to VORNAK and the program ends.
std::string ExitUnasked(Session& session, Vornak& vornak) {
    TestInteraction().messages.clear();
    if (!session.Frame().OnClose()) return "Exit in VORNAK mode did not end the program: " + Joined(TestInteraction().Texts());
    if (!TestInteraction().messages.empty()) return "Exit asked about a project the user had not changed: " + Joined(TestInteraction().Texts());
    if (vornak.Sent() != OwnMessage("<CMD_EXIT/>")) return "Exit did not tell VORNAK";
    return "";
}

// The user sends; VORNAK acknowledges the project, the changed tasks and the test structure,
// and ends the exchange: the program ends.
std::string SendAndEnd(Session& session, Vornak& vornak) {
    const std::string shown = Session::ProjectText();
    session.Answer({MessageAnswer::Yes});
    session.Frame().OnCommand(command::kSaveProject);
    if (!AskedAbout(kSendOrSave)) return "Save in VORNAK mode did not offer to send";
    if (const std::string sent = vornak.Sent(); sent.find("<CMD_DATA_KAVRO>") == std::string::npos)
        return "the project was not sent: " + sent.substr(0, 200);
    else if (sent.find(shown) == std::string::npos)
        return "the project sent is not the one shown";
    if (vornak.Send("<CMD_OK/>").find("<CMD_CHANGED_TASKLIST") == std::string::npos) return "no changed tasks followed the project";
    if (vornak.Send("<CMD_OK/>").find("<CMD_DATA_TS") == std::string::npos) return "no test structure followed the changed tasks";
    vornak.Write("<CMD_OK/>");
    const int closes = session.Window().closeRequests;
    if (!vornak.Deliver() || vornak.Send("<CMD_EXIT/>") != OwnMessage("<CMD_OK/>")) return "VORNAK's exit was not acknowledged";
    if (session.Window().closeRequests != closes + 1) return "VORNAK's exit did not close the program";
    if (!session.Frame().OnClose()) return "the program did not end after VORNAK's exit";
    return "";
}

// The user saves the project as an XML file instead of sending it, and leaves; the file opens as
// the project was shown.
std::string SaveAsXmlAndExit(Session& session, Vornak& vornak) {
    const std::string xml = (session.Folder() / "FromVornak.xml").string();
    session.Answer({MessageAnswer::No});
    TestInteraction().paths = {xml};
    session.Frame().OnCommand(command::kSaveProject);
    if (!AskedAbout(kSendOrSave)) return "Save in VORNAK mode did not offer to send";
    if (session.Frame().Root().IsModified() != 0) return "the project saved as XML still counts as modified";
    const std::string shown = Session::ProjectText();
    if (std::string failure = ExitUnasked(session, vornak); !failure.empty()) return failure;
    VornakMode = false;
    if (std::string failure = session.StartAgain(xml); !failure.empty()) return "the XML file of VORNAK's project: " + failure;
    if (const std::string reopened = Session::ProjectText(); SortedLines(reopened) != SortedLines(shown))
        return "the XML file of VORNAK's project opens other than shown: " + FirstLineNotShared(shown, reopened);
    return "";
}

// Project Properties in VORNAK mode: VORNAK's library list opens the project administration,
// whose OK replaces the project with its copy and marks it modified. Exit asks to send or save;
// the user leaves without either.
std::string AdministerAndExit(Session& session, Vornak& vornak) {
    InstalledProjectEditor() = [&session](CApplicationKav& project, bool duringLoading, const VornakLibraryMap* libraries) {
        CProjectAdministrationDlg dialog(session.Frame(), libraries);
        return dialog.EditProject(project, duringLoading);
    };
    const CApplicationKav* before = &session.Frame().Root();
    session.Frame().OnCommand(command::kProjectProperties);
    std::string failure;
    if (vornak.Sent() != OwnMessage("<CMD_REQUEST_LIBLIST/>")) failure = "Project Properties did not ask VORNAK for its libraries";
    else if (vornak.Send("<CMD_DATA_LIBLIST><KAVRO_LIB FileID=\"V1\" Name=\"Base\"/></CMD_DATA_LIBLIST>") != OwnMessage("<CMD_OK/>"))
        failure = "VORNAK's library list was not acknowledged";
    InstalledProjectEditor() = nullptr;
    if (!failure.empty()) return failure;
    if (&session.Frame().Root() == before) return "the project administration's OK did not replace the project";
    if (vornak.State() != kVornakModeState) return "VORNAK mode did not go on after the administration";
    if (session.Frame().Root().IsModified() == 0) return "the administered project counts as unmodified";
    session.Answer({MessageAnswer::No});
    if (!session.Frame().OnClose()) return "Exit after the administration did not end the program";
    if (!AskedAbout(kUnsent)) return "Exit did not ask about the administered project";
    if (vornak.Sent() != OwnMessage("<CMD_EXIT/>")) return "Exit did not tell VORNAK";
    return "";
}

std::string Exchange(Session& session, Vornak& vornak, const Action& action, const std::string& mainFile,
                     std::string& done) {
    const bool otherFirst = action.a % 2 == 1;
    const SentProject first = otherFirst ? OtherProject(session) : SavedOrSample(mainFile);
    if (std::string failure = vornak.Start(); !failure.empty()) return failure;
    if (vornak.Send(TestStructure()) != OwnMessage("<CMD_OK/>")) return "the test structure was not acknowledged";
    done += ", VORNAK sends " + first.name;
    if (vornak.Send(first.message) != OwnMessage("<CMD_OK/>")) return "VORNAK's project was not acknowledged";
    if (std::string failure = Shown(session, first); !failure.empty()) return failure;
    SentProject last = first;
    if (action.b % 2 == 0) {
        if (vornak.Send("<CMD_SHOW_TASK TaskID=\"R1\"/>") != OwnMessage("<CMD_OK/>")) return "the task to show was not acknowledged";
    } else {
        last = otherFirst ? SavedOrSample(mainFile) : OtherProject(session);
        done += ", then " + last.name + " under Generate Test Cases";
        if (std::string failure = ArriveUnderDialog(session, vornak, first, last); !failure.empty()) return failure;
    }
    if (std::string failure = CheckVornakMode(session, vornak, last); !failure.empty()) return failure;
    switch (action.c % 4) {
        case 0: done += ", Exit"; return ExitUnasked(session, vornak);
        case 1: done += ", sent, VORNAK ends"; return SendAndEnd(session, vornak);
        case 2: done += ", saved as XML, Exit"; return SaveAsXmlAndExit(session, vornak);
        default: done += ", Project Properties, OK, Exit, No"; return AdministerAndExit(session, vornak);
    }
}

}  // namespace

Session::Outcome RunVornakReplace(Session& session, const Action& action) {
    const std::string mainFile = session.Frame().Root().GetMainFile()->GetFullPath();
    // What the files hold once the user has left with Yes to saving.
    const std::string kept = Session::ProjectText();
    session.Answer({MessageAnswer::Yes});
    if (!session.Frame().OnClose()) return {"Exit", "the program did not end: " + Joined(TestInteraction().Texts())};
    std::string done = "Exit";
    std::string failure;
    {
        Vornak vornak(session);
        failure = Exchange(session, vornak, action, mainFile, done);
        // The program goes before VORNAK's end of the connection does.
        VornakMode = false;
        const std::string again = session.StartAgain(mainFile);
        if (failure.empty()) failure = again;
    }
    done += ", start again";
    if (failure.empty())
        if (const std::string reopened = Session::ProjectText(); SortedLines(reopened) != SortedLines(kept))
            failure = "the project opened again is not the one left for VORNAK: " + FirstLineNotShared(kept, reopened);
    return {done, failure};
}
