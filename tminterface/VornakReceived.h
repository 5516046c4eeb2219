#pragma once
// What one message of VORNAK carries, read into a structure of the message's own: the reader
// stores into it while it parses, and the exchange takes it over only once the command has
// been accepted in the state of the exchange. A refused message changes nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/ApplicationKav.h"
#include "persistence/VornakInterface.h"
#include "tminterface/VornakCommands.h"

class VornakReceived : public VornakInterface {
public:
    // The exchange answers for the state and for what earlier messages set up. A message read in
    // a state where no task can be shown after it keeps no task to show.
    VornakReceived(VornakInterface& exchange, bool keepsTaskToShow)
        : exchange_(exchange), keepsTaskToShow_(keepsTaskToShow) {}

    // Installed as the reader's interface while the message is parsed.
    class Scope {
    public:
        explicit Scope(VornakReceived& received) : previous_(GetVornakInterface()) { InstallVornakInterface(&received); }
        ~Scope() { InstallVornakInterface(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        VornakInterface* previous_;
    };

    // The exchange project the message began; until then the exchange's, whose first task names
    // the file of a project VORNAK sends.
    CApplicationKav* GetProject() override { return project_ ? project_.get() : exchange_.GetProject(); }
    int GetState() const override { return exchange_.GetState(); }
    void SetState(int state) override { exchange_.SetState(state); }
    // The code of a CMD_FAIL is VORNAK's; any other comes from the reader refusing what it read,
    // which ends the parse.
    void SetReadError(int error) override {
        if (receivedCommand == kCmdFail && !failureCodeRead)
            failureCodeRead = true;
        else
            refusedContent = true;
        readError = error;
    }
    int GetProcessId() const override { return processId ? *processId : exchange_.GetProcessId(); }
    void SetProcessId(int id) override { processId = id; }
    void SetReceivedCommand(int command) override { receivedCommand = command; }
    void SetReceivedLibrary(const std::string& fileId, const std::string& name) override { library = {fileId, name}; }
    void SetRestoreFromFile(bool restore) override { restoreFromFile = restore; }
    void SetTaskToShow(std::string_view id) override {
        if (keepsTaskToShow_) taskToShow = std::string(id);
    }
    void AddLibrary(const std::string& name, const std::string& fileId) override { libraries[fileId] = name; }
    void StartExchangeProject(const std::string& name) override;
    // A command that the exchange refuses in its state is all of the message that counts.
    bool WantsCommandData() const override;

    // The exchange project the message brought; null when it brought none.
    std::unique_ptr<CApplicationKav> TakeProject() { return std::move(project_); }

    int receivedCommand = 0;
    int readError = 0;
    bool failureCodeRead = false;
    bool refusedContent = false;
    std::optional<int> processId;
    std::optional<std::pair<std::string, std::string>> library;  // id and name
    std::optional<bool> restoreFromFile;
    std::optional<std::string> taskToShow;
    std::map<std::string, std::string> libraries;  // names by id

private:
    VornakInterface& exchange_;
    bool keepsTaskToShow_;
    std::unique_ptr<CApplicationKav> project_;
};
