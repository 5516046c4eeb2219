#pragma once
// The interface as the main frame reaches it: the frame's link, holding the interface with the
// sink its worker posts to and the host it works through.
#include <memory>

#include "shell/VornakHost.h"
#include "shell/VornakLink.h"
#include "tminterface/VornakIF.h"

class VornakFrameLink : public VornakLink {
public:
    VornakFrameLink(std::unique_ptr<VornakSink> sink, std::unique_ptr<VornakHost> host,
                    VornakSocketOptions options = {});

    CVornakIF& Interface() { return vornak_; }

    int GetState() const override { return vornak_.GetState(); }
    bool IsConnectionLost() const override { return vornak_.IsConnectionLost(); }
    bool HasEndedExchange() const override { return vornak_.HasEndedExchange(); }
    void SendCommand(int command) override { vornak_.SendCommand(command); }
    void CloseSocket() override { vornak_.CloseConnection(); }
    bool WaitUntilWritten(const VornakWriteReport& report) override {
        return vornak_.WaitUntilWritten(report);
    }
    int SendProject() override { return vornak_.SendProjectData(); }
    // The project administration opens when VORNAK's list of libraries arrives.
    bool RequestLibraryList() override;
    // Imports change the project only while the user works with it.
    bool AllowsImports() const override { return vornak_.IsIdle(); }
    const VornakLibraryMap& Libraries() const override { return vornak_; }
    void OnConnectionLost() override { vornak_.OnConnectionLost(); }
    void OnCommandFromManager(std::string text) override { vornak_.OnCommandFromManager(std::move(text)); }
    void TakeWaitingData() override { vornak_.TakeWaitingData(); }
    void SetState(int state) override { vornak_.SetState(state); }
    void WriteLog(const std::string& line) override { vornak_.Log().Write(line); }

private:
    std::unique_ptr<VornakSink> sink_;
    std::unique_ptr<VornakHost> host_;
    CVornakIF vornak_;
};

// The link with its worker started toward VORNAK's port; null when the port is not one of TCP
// or no thread could be made, with the message in the global buffer.
std::unique_ptr<VornakLink> StartVornakLink(std::unique_ptr<VornakSink> sink, std::unique_ptr<VornakHost> host,
                                            long port, VornakSocketOptions options = {});
