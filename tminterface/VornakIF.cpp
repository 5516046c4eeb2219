/*
 * Sets up the tool's side of the VORNAK exchange and the calls that start the worker and hand it
 * commands. The constructor wires the sink, options, host and log, gives the interface's own
 * project one file, and installs the interface as the reader's VORNAK interface and as the
 * receiver of changed tasks. The destructor releases the worker before it uninstalls anything.
 * When no host is given, a single shared detached host stands in for the main frame. State changes
 * go through SetState, which never leaves the lost state.
 */
#include "tminterface/VornakIF.h"

#include <unistd.h>

#include "model/ApplicationKav.h"
#include "model/ChangedTaskReport.h"
#include "model/FileKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "platform/CommandLineSettings.h"
#include "platform/Format.h"
#include "platform/MessageBuffer.h"
#include "shell/VornakHost.h"
#include "tminterface/VornakCommands.h"
#include "tminterface/VornakThread.h"

namespace {

// Without a main frame the project is the current application, and what the frame would show
// is left undone.
class DetachedHost : public VornakHost {
public:
    // With no current application a member project is returned, so callers always get a reference.
    // EditProject returns 0, and the callers shown here accept an edit only on 1, so every edit
    // counts as declined.
    CApplicationKav& Project() override { return CurrentApplication ? *CurrentApplication : empty_; }
    void CloseProject() override {}
    void ReplaceProject(std::unique_ptr<CApplicationKav> /*project*/) override {}
    bool IsProjectOpen() const override { return false; }
    void SetProjectOpen(bool /*open*/) override {}
    void MarkModified() override {}
    void ResetUndoHistory() override {}
    void RevertToSnapshot() override {}
    void ShowTitle(const std::string& /*title*/) override {}
    void RefreshBarsAndTrees() override {}
    void SelectTaskInTree(CTaskKav& /*task*/, bool /*expand*/) override {}
    void OpenTaskFlow(CTaskKav& /*task*/) override {}
    void HighlightLoadErrors() override {}
    int EditProject(CApplicationKav& /*project*/, bool /*duringLoading*/) override { return 0; }
    void SaveProjectAsXml() override {}
    std::uint64_t ChangeCount() const override { return 0; }
    bool OfferUnsentChanges() override { return true; }
    void SetLoadErrors(bool /*errors*/) override {}
    bool ModalLoopRunning() const override { return false; }
    void AwaitModalLoops() override {}

private:
    CApplicationKav empty_;
};

// A function-local static, created on first use and shared by every interface made without a host.
DetachedHost& Detached() {
    static DetachedHost host;
    return host;
}

}  // namespace

CVornakIF::CVornakIF(VornakSink& sink, VornakSocketOptions options, VornakHost* host)
    : sink_(sink),
      options_(options),
      host_(host ? host : &Detached()),
      log_("VornakIF.txt", GetCommandLineSettings().interfaceLogLevel),
      ownProject_(std::make_unique<CApplicationKav>()) {
    ownProject_->GetFiles().Add(new CFileKav());
    InstallVornakInterface(this);
    // The lambda captures this. The destructor removes the receiver, so no call reaches a
    // destroyed interface.
    SetChangedTaskReceiver([this](const CTaskKav* task) { AddChangedTask(task); });
    // The library list after a library went wrong mends the libraries of what VORNAK sent.
    reader_.SetLibraryListEditor([this](CApplicationKav& project) { return host_->EditProject(project, true) == 1; });
}

CVornakIF::~CVornakIF() {
    // The worker goes first: nothing it posts reaches an interface half gone.
    thread_.reset();
    // Another interface may have installed itself since. Only this one's own installation is
    // undone, so a newer interface stays in place.
    if (GetVornakInterface() == this) {
        InstallVornakInterface(nullptr);
        SetChangedTaskReceiver(nullptr);
    }
}

std::string CVornakIF::GetCommandName(int command) { return std::string(VornakCommandName(command)); }

int CVornakIF::StartThread(unsigned port) {
    // These are cleared before the new worker exists, so values from an earlier connection never
    // reach the new one.
    receivedCommand_ = kCmdNone;
    errorCode_ = 0;
    // The old worker is released before the new one is made.
    thread_.reset();
    auto thread = std::make_unique<CVornakThread>(port, std::to_string(::getpid()), sink_, options_, log_.GetLevel());
    // On failure thread_ stays empty, so SendCommand and PostToThread refuse everything until a
    // later start succeeds.
    if (!thread->Start()) return 0;
    log_.WriteBanner("Thread created");
    log_.Write(Fmt("Thread process ID: %d\n", thread->GetThreadId()));
    thread_ = std::move(thread);
    log_.WriteBanner("Thread has been started");
    return 1;
}

int CVornakIF::SendCommand(int command) {
    log_.WriteCommand("NEW COMMAND from KAVRO", command);
    // What is sent on a connection that is gone reaches nobody, whether the loss has reached the
    // exchange yet or the worker alone knows of it.
    if (state_ == kVornakLost || !thread_ || thread_->IsConnectionGone()) {
        SetMessage(kCannotSend);
        return 0;
    }
    std::string payload;
    if (VornakCommandHasPayload(command)) {
        payload = BuildPayload(command);
        // An empty payload means the builder failed and left its reason. Nothing is posted.
        if (payload.empty()) return 0;
    }
    return thread_->Post(VornakRequest::Send(command, std::move(payload))) ? 1 : 0;
}

bool CVornakIF::WaitUntilWritten(const std::function<bool(std::uint64_t acknowledged, std::uint64_t total)>& report) {
    if (!thread_) return false;
    const bool written = thread_->WaitUntilWritten(report);
    // The flag lets the loss that follows offer to save the user's work.
    if (!written) writeFailed_ = true;
    return written;
}

void CVornakIF::SetState(int state) {
    // Once lost, the state stays lost: with state 2, SetState(1) leaves 2.
    if (state_ != kVornakLost) state_ = state;
}

bool CVornakIF::PostToThread(VornakRequestKind kind) { return thread_ && thread_->Post(VornakRequest::Of(kind)); }

// Any other number gives an empty payload, which SendCommand treats as a failure.
std::string CVornakIF::BuildPayload(int command) {
    switch (command) {
        case kCmdChangedTaskList: return WriteCmdChangedTaskList();
        case kCmdDataKavro: return WriteCmdDataKavro();
        case kCmdDataTs: return WriteCmdDataTS();
        case kCmdFail: return WriteCmdFail();
        case kCmdRequestLib: return WriteCmdRequestLib();
        default: return {};
    }
}

// TakeLibrary compares this id with the file that was requested.
void CVornakIF::SetReceivedLibrary(const std::string& fileId, const std::string& name) {
    receivedLibraryId_ = fileId;
    receivedLibraryName_ = name;
}

void CVornakIF::StartExchangeProject(const std::string& name) {
    ownProject_->SetName(name);
    // Tasks are deleted but files are kept, so the file added by the constructor remains.
    ownProject_->GetTasks().DeleteAll();
    setUp_ = false;
}
