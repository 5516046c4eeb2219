/*
 * Sets up the exchange fixture: a box double that can let a message arrive while it is shown,
 * VORNAK mode, the host double as the interface's host, and a connected interface. It also builds
 * the command elements that tests hand to Receive. ProjectData builds a project of one file in a
 * temporary TestProject and writes it out with CXMLDataManager, putting back the global
 * CurrentApplication afterwards.
 */
#include "ExchangeFixture.h"

#include <unistd.h>

#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "tests/support/ProjectBuilder.h"
#include "tminterface/VornakCommands.h"

// The scripted answer is taken first. The callback is moved out and cleared before it runs, so a
// box it opens does not run it again.
MessageAnswer BoxesDuringPass::ShowMessage(const MessageRequest& request) {
    const MessageAnswer answer = ScriptedInteraction::ShowMessage(request);
    if (duringNextBox) {
        std::function<void()> arrival = std::move(duringNextBox);
        duringNextBox = nullptr;
        arrival();
    }
    return answer;
}

void ExchangeTest::SetUp() {
    // The raw pointer is taken before the unique_ptr is moved into the installation.
    auto boxes = std::make_unique<BoxesDuringPass>();
    boxes_ = boxes.get();
    InstallInteraction(std::move(boxes));
    // The globals are in place before Reconnect connects the interface.
    VornakMode = true;
    interfaceHost = &host;
    Reconnect();
}

void ExchangeTest::TearDown() { vornak.reset(); }

// The old interface goes first, then the host's record and the box texts, so that nothing of a
// previous case carries into the next.
void ExchangeTest::Reconnect() {
    vornak.reset();
    host.Reset();
    Boxes().messages.clear();
    Connect();
    vornak->SetState(kVornakConnected);
}

void ExchangeTest::Receive(const std::string& commandElement) {
    vornak->OnCommandFromManager(VornakMessage(commandElement));
}

void ExchangeTest::ReceiveStructure() {
    Receive(TestStructure());
    EXPECT_EQ(vornak->GetState(), kVornakHasStructure);
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
}

std::string ExchangeTest::NextSent() {
    const std::optional<std::string> message = peer.ReadMessage(5000ms);
    return message ? *message : "<nothing>";
}

// The two FILE entries name the libraries by path only.
std::string ProjectOfThreeFiles() {
    return "<CMD_DATA_KAVRO><KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"P1\" Name=\"Release\">"
           "<FILE ID=\"L2\" Path=\"Lib2.xml\"/><FILE ID=\"L3\" Path=\"Lib3.xml\"/></PROJECT>"
           "<TASK ID=\"root\" Name=\"Project Release\" Type=\"2\"/></KAVRO_DATA></CMD_DATA_KAVRO>";
}

// For example, id "L2" gives the tasks "L2root" and "L2v", with "L2v" a VORNAK task below
// "L2root".
std::string Library(const std::string& id) {
    return "<CMD_DATA_LIB FileID=\"" + id + "\" Name=\"" + id + ".xml\"><KAVRO_DATA Version=\"12.4\">"
           "<PROJECT ID=\"p" + id + "\" Name=\"" + id + "\"/>"
           "<TASK ID=\"" + id + "root\" Name=\"" + id + " tasks\" Type=\"2\"/>"
           "<TASK ID=\"" + id + "v\" Name=\"" + id + " VORNAK\" Type=\"2\" QuVornakTask=\"1\" ParentID=\"" + id +
           "root\"/></KAVRO_DATA></CMD_DATA_LIB>";
}

std::string TestStructure() {
    return "<CMD_DATA_TS RestoreFromFile=\"0\"><VORNAK_EXCHANGE><PROJECT name=\"Release\"><TS>"
           "<TP name=\"Release\" user_defined_id=\"R1\"><TP name=\"Folder\" user_defined_id=\"f1\"/></TP>"
           "</TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS>";
}

namespace {

// All opening tags are appended first and then all closing ones, so the text is built without
// recursion. For example, levels 2 gives d0 holding d1, inside R1.
std::string NestedTestStructure(int levels) {
    std::string packages;
    for (int level = 0; level < levels; ++level)
        packages += "<TP name=\"Level " + std::to_string(level) + "\" user_defined_id=\"d" + std::to_string(level) + "\">";
    for (int level = 0; level < levels; ++level) packages += "</TP>";
    return "<CMD_DATA_TS RestoreFromFile=\"0\"><VORNAK_EXCHANGE><PROJECT name=\"Release\"><TS>"
           "<TP name=\"Release\" user_defined_id=\"R1\">" +
           packages + "</TP></TS></PROJECT></VORNAK_EXCHANGE></CMD_DATA_TS>";
}

}  // namespace

// For example, 5000 levels gives "d4999"; levels must be at least 1.
std::string DeepestPackage(int levels) { return "d" + std::to_string(levels - 1); }

// The messages come in the order the states accept them: structure, then project, then show task.
std::vector<std::string> NestedStructureExchange(int levels) {
    return {NestedTestStructure(levels), ProjectData(), "<CMD_SHOW_TASK TaskID=\"" + DeepestPackage(levels) + "\"/>"};
}

std::string LibraryRequest(const std::string& id) {
    // The tool's own process id is the sender; the optional is dereferenced unchecked.
    return *BuildCommandMessage(kCmdRequestLib, std::to_string(::getpid()),
                                "<CMD_REQUEST_LIB FileID=\"" + id + "\"/>\r\n");
}

std::string ProjectData(const std::function<void(TestProject& project, CTaskKav* useCase)>& add) {
    // Saved before the temporary project exists and restored after its scope ends.
    CApplicationKav* current = CurrentApplication;
    std::string text;
    {
        TestProject project;
        CApplicationKav& app = project.App();
        // The builder's library is removed and the main file's list of used ids emptied, so the
        // project holds one file.
        app.GetFiles().Delete(project.Lib());
        project.Main()->UsedFileIds().clear();
        app.SetId("P1");
        app.SetName("Release");
        CTaskKav* root = project.AddTask("Project Release", nullptr, kTaskFolder);
        root->SetID("root");
        app.SetRootTask(root);
        CTaskKav* release = project.AddTask("Release", root, kTaskFolder);
        release->SetID("R1");
        CTaskKav* folder = project.AddTask("Folder", release, kTaskFolder);
        folder->SetID("f1");
        CTaskKav* useCase = project.AddTask("Check", folder);
        useCase->SetID("uc");
        auto* start = new CTaskStep("Start", "", "", "", "", "", nullptr, nullptr, 0, &app.GetStepFields(), 2, "", 1);
        useCase->GetSteps().Add(start);
        useCase->SetStartStep(start);
        // Only these three are VORNAK tasks; the root is not.
        for (CTaskKav* task : {release, folder, useCase}) task->SetQuVornakTask(1);
        // The callback runs after the base tasks exist and before the project is written, so what
        // it adds is sent.
        if (add) add(project, useCase);
        CXMLDataManager writer;
        // The result of the save is not checked; text is wrapped below as the command's
        // KAVRO_DATA.
        writer.SaveProject(false, "", app, text);
    }
    CurrentApplication = current;
    return "<CMD_DATA_KAVRO><KAVRO_DATA Version=\"12.4\">" + text + "</KAVRO_DATA></CMD_DATA_KAVRO>";
}
