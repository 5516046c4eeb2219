// The libraries of VORNAK's project: requested one after the other, checked and merged as they
// arrive, and VORNAK mode once none is left.
#include "ExchangeFixture.h"
#include "model/TaskKav.h"

namespace {

// The library of that id with the tasks given, written as TASK elements.
std::string LibraryWithTasks(const std::string& id, const std::string& tasks) {
    // The id fills FileID, the file name stem, the project name and the project ID after a "p": id
    // "L2" gives FileID "L2", Name "L2.xml" and PROJECT ID "pL2". The tasks text goes in unchanged
    // between PROJECT and the end of KAVRO_DATA, so each case controls every TASK element.
    return "<CMD_DATA_LIB FileID=\"" + id + "\" Name=\"" + id + ".xml\"><KAVRO_DATA Version=\"12.4\">"
           "<PROJECT ID=\"p" + id + "\" Name=\"" + id + "\"/>" + tasks + "</KAVRO_DATA></CMD_DATA_LIB>";
}

// Adds to the exchange fixture one helper that drives a fresh connection to the point where the
// first library has been requested.
class LibrariesTest : public ExchangeTest {
protected:
    // The project of three files has arrived and VORNAK asks to show its root: L2 is requested.
    void ReceiveProjectOfThreeFiles() {
        // The order matters: the structure comes before the project, and the test expects a CMD_OK
        // for each received command before anything else is sent, so NextSent is checked in
        // exactly this sequence.
        ReceiveStructure();
        Receive(ProjectOfThreeFiles());
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        // Showing the root task R1 is what starts the library requests. After the OK, the next
        // message must be the request for L2, with the interface waiting for a library.
        Receive("<CMD_SHOW_TASK TaskID=\"R1\"/>");
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(NextSent(), LibraryRequest("L2"));
        EXPECT_EQ(vornak->GetState(), kVornakAwaitingLibrary);
    }
};

}  // namespace

// Libraries arrive one at a time. Each one is acknowledged before the next is requested, and
// VORNAK mode, shown in the window title, begins only after the last one is merged.
TEST_F(LibrariesTest, TheSecondAndThirdFilesAreRequestedThenVornakModeBegins) {
    ReceiveProjectOfThreeFiles();
    Receive(Library("L2"));
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(NextSent(), LibraryRequest("L3"));
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingLibrary);
    // While a library is still outstanding the title is untouched, so VORNAK mode has not begun.
    EXPECT_TRUE(host.title.empty());

    Receive(Library("L3"));
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    // On failure, the first message box text is printed to show why the state did not reach idle.
    EXPECT_EQ(vornak->GetState(), kVornakIdle) << Boxes().Texts().front();
    EXPECT_EQ(host.title, "VORNAK Designer (KAVRO) - VORNAK-Mode");
    EXPECT_TRUE(Boxes().Texts().empty()) << Boxes().Texts().front();
    // The libraries' tasks are in the project, their files named as VORNAK sent them.
    CApplicationKav& project = host.Project();
    // The tasks L2v and L3v of the two merged libraries are expected in the host's project.
    EXPECT_TRUE(project.FindTask("L2v", true));
    EXPECT_TRUE(project.FindTask("L3v", true));
    ASSERT_TRUE(project.FindFile("L3", true));
    // The file of L3 takes the name VORNAK sent, "L3.xml".
    EXPECT_EQ(project.FindFile("L3", true)->GetName(), "L3.xml");
}

// L3 arrives while L2 was requested. The command is still acknowledged, but a fatal error is shown
// and nothing of L3 is merged.
TEST_F(LibrariesTest, ALibraryOtherThanTheRequestedOneIsRefused) {
    ReceiveProjectOfThreeFiles();
    Receive(Library("L3"));
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
    EXPECT_EQ(Boxes().Texts(),
              std::vector<std::string>{
                  "Fatal Error: VORNAK sent a library with the ID 'L3' instead of the requested library 'L2'! [F0169]"});
    // The state stays unchanged, so the requested L2 can still come.
    EXPECT_EQ(vornak->GetState(), kVornakAwaitingLibrary);
    EXPECT_FALSE(host.Project().FindTask("L3v", true));
}

// Calls MergeLibrary directly. The project holds main file M and file L. The library's main file L
// includes Sub, so a successful merge returns 1, adds Sub to the project and gives the project's L
// the include list ["Sub"].
TEST_F(LibrariesTest, MergingTakesTheLibrarysIncludesAsFilesOfTheProject) {
    CApplicationKav& project = host.Project();
    // The main file is renamed to "M" so its ID differs from the library's "L".
    project.GetFiles().front()->SetID("M");
    project.GetFiles().Add(new CFileKav("Lib", "Lib.xml", "Lib.xml"))->SetID("L");
    CApplicationKav library;
    CFileKav* libraryMain = library.GetFiles().Add(new CFileKav("Lib"));
    libraryMain->SetID("L");
    libraryMain->UsedFileIds() = {"Sub"};
    library.GetFiles().Add(new CFileKav("Sub", "Sub.xml", "Sub.xml"))->SetID("Sub");

    EXPECT_EQ(vornak->MergeLibrary(project, library), 1);
    ASSERT_TRUE(project.FindFile("Sub", true));
    EXPECT_EQ(project.FindFile("L", true)->UsedFileIds(), std::vector<std::string>{"Sub"});

    struct Case {
        std::string libraryId;
        std::vector<std::string> used;
        std::string message;
    };
    const Case cases[] = {
        {"X", {}, "Fatal Error: libMainFile not found in mainApp->fileList! [F0014]"},
        {"L", {"Missing"}, "Fatal Error: m_includeList does not match fileList! [F0099]"},
    };
    for (const Case& c : cases) {
        // The boxes are cleared in each round, so each case's expectation sees only its own
        // message.
        Boxes().messages.clear();
        libraryMain->SetID(c.libraryId);
        libraryMain->UsedFileIds() = c.used;
        EXPECT_EQ(vornak->MergeLibrary(project, library), -1);
        EXPECT_EQ(Boxes().Texts(), std::vector<std::string>{c.message});
    }
    CApplicationKav empty;
    // DeleteAll leaves the library without any file, so the check for an empty file list is the
    // one reached (F0132).
    empty.GetFiles().DeleteAll();
    Boxes().messages.clear();
    EXPECT_EQ(vornak->MergeLibrary(project, empty), -1);
    EXPECT_EQ(Boxes().Texts(), std::vector<std::string>{"Fatal Error: libApp->fileList is empty! [F0132]"});
}

// Two libraries that arrive as requested but are malformed. Each must be refused with one error
// box, leaving the project unchanged and sending no further request.
TEST_F(LibrariesTest, ALibraryWithoutItsMainTaskOrAVornakTaskIsRefused) {
    struct Case {
        std::string tasks;
        std::string message;
    };
    const Case cases[] = {
        // Every task names a parent: none is the library's main task.
        {"<TASK ID=\"L2a\" Name=\"A\" Type=\"2\" ParentID=\"L2b\"/>"
         "<TASK ID=\"L2v\" Name=\"V\" Type=\"2\" QuVornakTask=\"1\" ParentID=\"L2a\"/>",
         "Fatal Error: Library has no mainTask! [F0170]"},
        {"<TASK ID=\"L2root\" Name=\"Root\" Type=\"2\"/>"
         "<TASK ID=\"L2v\" Name=\"V\" Type=\"2\" ParentID=\"L2root\"/>",
         "Fatal Error: Library has no VORNAK root task! [F0171]"},
    };
    for (const Case& c : cases) {
        // Labels any failure in the loop with the case's expected message.
        SCOPED_TRACE(c.message);
        // A new connection per case, so the refusal in one case cannot affect the next.
        Reconnect();
        ReceiveProjectOfThreeFiles();
        ASSERT_TRUE(host.Project().FindFile("L2", true));
        // The file name is kept before the library arrives, to show that the refused library does
        // not rename L2's file.
        const std::string nameBefore = host.Project().FindFile("L2", true)->GetName();
        Receive(LibraryWithTasks("L2", c.tasks));
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        ASSERT_EQ(Boxes().messages.size(), 1u);
        EXPECT_EQ(Boxes().messages[0].text, c.message);
        EXPECT_EQ(Boxes().messages[0].icon, MessageIcon::Error);
        // Nothing of it is taken and L3 is not requested.
        EXPECT_FALSE(host.Project().FindTask("L2v", true));
        EXPECT_EQ(host.Project().FindFile("L2", true)->GetName(), nameBefore);
        // Nothing more is sent within 200 ms; in particular, L3 is not requested.
        EXPECT_EQ(peer.ReadMessage(200ms), std::nullopt);
        EXPECT_TRUE(host.title.empty());
    }
}

// After VORNAK refused a library, its library list lets the user mend the libraries of the
// project as VORNAK sent it, in the administration, then the libraries are requested again.
TEST_F(LibrariesTest, ALibraryListAfterARefusedLibraryOpensTheAdministrationOnTheSentProject) {
    // The question must be shown, word for word, once the library list arrives after a failed
    // library.
    const std::string question =
        "There has been a problem with at least one of the included libraries. Do you want to open the Project "
        "Administration Dialog to edit the library list? [Q0051]";
    // With Yes, the host gets "edit libraries", "close" and "replace" in that order, and the
    // libraries are requested again from L2. With No, the host gets "revert", the state goes idle
    // and nothing is sent.
    const struct {
        MessageAnswer answer;
        std::vector<std::string> calls;
        int state;
    } cases[] = {
        {MessageAnswer::Yes, {"edit libraries", "close", "replace"}, kVornakAwaitingLibrary},
        {MessageAnswer::No, {"revert"}, kVornakIdle},
    };
    for (const auto& c : cases) {
        Reconnect();
        ReceiveProjectOfThreeFiles();
        // A CMD_FAIL with error code 8 while a library is awaited is acknowledged and answered
        // with a request for the library list.
        Receive("<CMD_FAIL ErrorCode=\"8\" ErrorMessage=\"deleted\"/>");
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_REQUEST_LIBLIST/>"));
        // The host's calls and the boxes are cleared so that only what the list causes is
        // compared.
        host.calls.clear();
        Boxes().messages.clear();
        // Scripts the answer the question box will get.
        Boxes().answers = {c.answer};
        Receive("<CMD_DATA_LIBLIST><KAVRO_LIB FileID=\"L3\" Name=\"Lib3\"/></CMD_DATA_LIBLIST>");
        EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(Boxes().Texts(), std::vector<std::string>{question});
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(vornak->GetState(), c.state);
        // Yes must lead to a new request for L2; No must send nothing within 200 ms.
        if (c.state == kVornakAwaitingLibrary) EXPECT_EQ(NextSent(), LibraryRequest("L2"));
        else EXPECT_EQ(peer.ReadMessage(200ms), std::nullopt);
    }
}
