#pragma once
// The interface connected to a scripted VORNAK, with the frame's part played by a host double:
// a test hands it VORNAK's messages as the frame would and reads what the tool sent back.
#include <functional>
#include <string>
#include <vector>

#include "HostDouble.h"
#include "InterfaceFixture.h"
#include "platform/Interaction.h"

class TestProject;

// The scripted boxes, which can let a message arrive while a box is open.
class BoxesDuringPass : public ScriptedInteraction {
public:
    MessageAnswer ShowMessage(const MessageRequest& request) override;
    // Runs once, inside the next box.
    std::function<void()> duringNextBox;
};

class ExchangeTest : public InterfaceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh interface and project, connected: state 8.
    void Reconnect();
    // VORNAK's message with the command element, handed on as the frame does.
    void Receive(const std::string& commandElement);
    // The test structure arrives: state 4 and CMD_OK.
    void ReceiveStructure();
    // The next message the tool sent; "<nothing>" when none came.
    std::string NextSent();
    BoxesDuringPass& Boxes() { return *boxes_; }
    void ArriveDuringBox(std::function<void()> arrival) { boxes_->duringNextBox = std::move(arrival); }

    HostDouble host;

private:
    BoxesDuringPass* boxes_ = nullptr;
};

// The boxes the user meets around the exchange, as the user reads them (the project: Release).
inline const std::string kCloseQuestion = "Warning! Project Release has not been sent or saved! Send or save changes? [Q0045]";
inline const std::string kSendQuestion =
    "The data can now be transmitted to VORNAK Test Manager - Proceed? [Q0044]\n Yes: Send data\n No: Save data as XML file";
inline const std::string kSaveAfterLoss =
    "Connection to VORNAK Test Manager lost - Save data as XML file and import in next session? [Q0043]";
inline const std::string kCannotSendText = "Fatal Error: Connection Lost! Cannot send cmd over socket! [F0107]";

// CMD_DATA_KAVRO with a project of three files, the main file using the libraries L2 and L3.
std::string ProjectOfThreeFiles();
// CMD_DATA_LIB with the library of that id: its main task and a task of VORNAK's.
std::string Library(const std::string& id);

// CMD_DATA_TS with the test structure: package R1 "Release" holding f1 "Folder".
std::string TestStructure();

// The id of the deepest package of a nested test structure of that many levels.
std::string DeepestPackage(int levels);

// VORNAK's way into VORNAK mode with a test structure nested that deep: CMD_DATA_TS with the
// package R1 "Release" and, nested below it, the packages d0 "Level 0" to d(n-1), each inside the
// one before; the project; CMD_SHOW_TASK of the deepest package.
std::vector<std::string> NestedStructureExchange(int levels);

// The tool's CMD_REQUEST_LIB for the library of that id.
std::string LibraryRequest(const std::string& id);

// CMD_DATA_KAVRO with a project of one file: root task "Project Release", VORNAK's folders R1
// "Release" and f1 "Folder" below it, and f1's use case "Check" (id "uc"); the callback adds
// to it before it is written.
std::string ProjectData(const std::function<void(TestProject& project, CTaskKav* useCase)>& add = {});
