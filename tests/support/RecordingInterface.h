/*
 * A VORNAK interface for tests that keeps what the reader tells it in public fields. A test can
 * read those fields afterwards. The project handed out is its own member, so whatever the reader
 * builds there stays with the object.
 */
#pragma once
// An interface to VORNAK that records what the reader tells it.
#include <string>
#include <string_view>
#include <vector>

#include "model/ApplicationKav.h"
#include "persistence/VornakInterface.h"

// Records what the reader tells the interface.
class RecordingInterface : public VornakInterface {
public:
    // The reader gets the address of the member project, which is valid as long as this object
    // lives.
    CApplicationKav* GetProject() override { return &project; }
    int GetState() const override { return state; }
    // Only the last state set is kept, while commands are all kept in the order they arrive.
    void SetState(int newState) override { state = newState; }
    void SetReadError(int error) override { readError = error; }
    int GetProcessId() const override { return processId; }
    void SetProcessId(int id) override { processId = id; }
    void SetReceivedCommand(int command) override { commands.push_back(command); }
    void SetReceivedLibrary(const std::string& fileId, const std::string& name) override {
        // Only the last library received is kept, as the file identifier, a space and the name.
        receivedLibrary = fileId + " " + name;
    }
    void SetRestoreFromFile(bool restore) override { restoreFromFile = restore; }
    // The view is copied into a string, so the text lasts beyond the caller's buffer.
    void SetTaskToShow(std::string_view taskId) override { taskToShow = std::string(taskId); }
    void AddLibrary(const std::string& name, const std::string& fileId) override {
        // Each library is kept as name=identifier, in the order they are added.
        libraries.push_back(name + "=" + fileId);
    }
    void StartExchangeProject(const std::string& name) override { exchangeProjects.push_back(name); }

    CApplicationKav project{ProjectSettings{}};
    int state = 0;
    int readError = 0;
    int processId = 0;
    std::vector<int> commands;
    std::string receivedLibrary;
    bool restoreFromFile = false;
    std::string taskToShow;
    std::vector<std::string> libraries;
    std::vector<std::string> exchangeProjects;
};
