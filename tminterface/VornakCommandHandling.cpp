// The commands VORNAK sends: the queue of received messages, the check of each command against
// the state of the exchange, the answer and the next state, and what the command's data does.
#include "model/ApplicationKav.h"
#include "model/CloneFlags.h"
#include "model/FileKav.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "shell/VornakHost.h"
#include "tminterface/VornakCommands.h"
#include "tminterface/VornakIF.h"
#include "tminterface/VornakReceived.h"

namespace {

constexpr int kUnexpectedCommand = 45074;   // [W1074]
constexpr int kClosedByVornak = 45111;      // [W1111]
constexpr int kReallyClose = 43042;         // [Q0042]
constexpr int kSaveAfterLoss = 43043;       // [Q0043]
constexpr int kRetryTaskList = 43047;       // [Q0047]
constexpr int kRetryProjectData = 43048;    // [Q0048}
constexpr int kLibraryDeleted = 45155;      // [W1155]


enum AdvanceResult : int { kDrop = 0, kGoOn = 1, kStopPass = 3 };

}  // namespace

// CMD_FAIL while an acknowledgement is awaited is VORNAK refusing what was sent.
bool VornakStateAccepts(int state, int command, int errorCode) {
    switch (state) {
        case kVornakAwaitingExit: return command == kCmdExit;
        case kVornakHasStructure: return command == kCmdDataKavro || command == kCmdShowTask;
        case kVornakAwaitingTaskListOk:
        case kVornakAwaitingDataOk:
        case kVornakAwaitingStructureOk: return command == kCmdOk || command == kCmdFail;
        case kVornakConnected: return command == kCmdDataTs;
        case kVornakAwaitingLibrary:
            return command == kCmdDataLib || (command == kCmdFail && errorCode == kVornakLibraryDeleted);
        case kVornakAwaitingLibraryList:
        case kVornakCheckingLibraries: return command == kCmdDataLibList;
        // VORNAK's exit in state 1 ends the exchange as lost.
        case kVornakIdle: return command == kCmdExit;
        default: return false;
    }
}

namespace {

// The commands whose data the project takes (ActOnData): it may be replaced, or lose objects.
bool ChangesProject(int command) {
    return command == kCmdDataKavro || command == kCmdDataLib || command == kCmdDataLibList || command == kCmdShowTask;
}

// A message is taken only when the state accepts its command. Where that can only be CMD_EXIT,
// taking it ends the exchange, and a task that the message names is never shown.
bool MayShowTaskAfter(int state) {
    for (int command = kCmdChangedTaskList; command <= kCmdUnlock; ++command)
        if (command != kCmdExit && (VornakStateAccepts(state, command, kVornakNoError) ||
                                    VornakStateAccepts(state, command, kVornakLibraryDeleted)))
            return true;
    return false;
}

}  // namespace

void CVornakIF::OnCommandFromManager(std::string text) {
    if (state_ == kVornakLost) return;
    queue_.push_back(std::move(text));
    ProcessReceivedCommands();
}

void CVornakIF::ProcessReceivedCommands() {
    if (processing_ || waitingData_) return;
    processing_ = true;
    // A loss declared while a box of the pass was open ends the pass; data that waits for the
    // modal loops holds the messages behind it.
    while (!queue_.empty() && state_ != kVornakLost && !waitingData_) {
        std::string text = std::move(queue_.front());
        queue_.pop_front();
        if (text.size() < 2) continue;
        // Nothing of a message before counts, also after a pass that stopped.
        receivedCommand_ = kCmdNone;
        errorCode_ = kVornakNoError;
        std::unique_ptr<CApplicationKav> parsed;
        VornakReceived received(*this, MayShowTaskAfter(state_));
        bool read = false;
        {
            VornakReceived::Scope scope(received);
            // The test structure keeps its message's text; the reader lets any other go as soon
            // as expat holds it.
            read = state_ == kVornakConnected ? reader_.ParseVornakFile(text, parsed)
                                              : reader_.ParseVornakMessage(std::move(text), parsed);
        }
        receivedCommand_ = received.receivedCommand;
        errorCode_ = received.readError;
        // The first well-formed message names the peer, whether it is taken or not: one read to
        // its end, or one whose content the reader refused where expat had found no fault.
        if (received.processId && (read || received.refusedContent)) processId_ = *received.processId;
        if ((!read && errorCode_ == kVornakNoError) || !parsed) errorCode_ = kVornakUnreadableMessage;
        CheckReceivedCommand();
        if (errorCode_ == kVornakNoError) TakeReceived(received, text);
        // What the message brought has been read: its text, which may be large, goes.
        std::string().swap(text);
        const int result = AdvanceState();
        if (result == kGoOn) TakeOrHold(std::move(parsed));
        if (result == kStopPass) {
            processing_ = false;
            return;
        }
        receivedCommand_ = kCmdNone;
        errorCode_ = kVornakNoError;
    }
    processing_ = false;
}

void CVornakIF::TakeOrHold(std::unique_ptr<CApplicationKav> parsed) {
    if (!ChangesProject(receivedCommand_) || !host_->ModalLoopRunning()) {
        ActOnData(std::move(parsed));
        return;
    }
    waitingData_ = WaitingData{receivedCommand_, std::move(parsed)};
    host_->AwaitModalLoops();
}

void CVornakIF::TakeWaitingData() {
    if (!waitingData_) return;
    WaitingData waiting = std::move(*waitingData_);
    waitingData_.reset();
    processing_ = true;
    receivedCommand_ = waiting.command;
    errorCode_ = kVornakNoError;
    ActOnData(std::move(waiting.parsed));
    receivedCommand_ = kCmdNone;
    errorCode_ = kVornakNoError;
    processing_ = false;
    ProcessReceivedCommands();
}

void CVornakIF::CheckReceivedCommand() {
    log_.WriteCommand("NEW COMMAND from VORNAK", receivedCommand_);
    if (VornakStateAccepts(state_, receivedCommand_, errorCode_)) return;
    SetMessage(kUnexpectedCommand, GetCommandName(receivedCommand_));
    errorCode_ = kVornakUnexpectedCommand;
}

void CVornakIF::TakeReceived(VornakReceived& received, const std::string& text) {
    // The test structure is the message that the state of connecting accepts.
    if (state_ == kVornakConnected) SetTestStructureMessage(text);
    if (std::unique_ptr<CApplicationKav> exchange = received.TakeProject()) {
        ownProject_ = std::move(exchange);
        setUp_ = false;
    }
    if (received.library) SetReceivedLibrary(received.library->first, received.library->second);
    if (received.restoreFromFile) restoreFromFile_ = *received.restoreFromFile;
    if (received.taskToShow) taskToShow_ = std::move(*received.taskToShow);
    for (const auto& [id, name] : received.libraries) libraries_[id] = name;
}

bool CVornakIF::Acknowledge() {
    log_.WriteCommand("NEW COMMAND from KAVRO", kCmdOk);
    return SendCommand(kCmdOk) == 1;
}

int CVornakIF::AdvanceState() {
    const int command = receivedCommand_;
    if (state_ == kVornakIdle && command == kCmdExit) {
        Acknowledge();
        ended_ = true;
        DeclareLost();
        ShowText(FormatMessageId(kClosedByVornak), false);
        return kStopPass;
    }
    if (errorCode_ == kVornakUnexpectedCommand && command == kCmdExit) {
        const MessageAnswer answer = GetInteraction().ShowMessage(
            {FormatMessageId(kReallyClose), {}, MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No});
        if (answer == MessageAnswer::Yes) {
            ended_ = true;
            host_->CloseProject();
            // The user closes the program, also when the connection went while the box was open.
            state_ = kVornakEnded;
            PostToThread(VornakRequestKind::StopReceive);
        }
    } else if (errorCode_ == kVornakLibraryDeleted) {
        if (!Acknowledge()) return kDrop;
        const CFileKav* library = RequestedLibrary();
        const std::string path = library ? library->GetFullPath() : std::string();
        ShowText(FormatMessageId(kLibraryDeleted, path), false);
        return AskForLibraryList() == 1 ? kGoOn : kDrop;
    } else if (command == kCmdFail &&
               (state_ == kVornakAwaitingTaskListOk || state_ == kVornakAwaitingDataOk ||
                state_ == kVornakAwaitingStructureOk) &&
               errorCode_ != kVornakUnexpectedCommand) {
        return HandleRefusedSending();
    }
    if (errorCode_ != kVornakNoError) {
        // The message is refused: nothing of its data is taken.
        if (!noAnswer_ && SendCommand(kCmdFail) != 1) return kDrop;
        ShowBuffer(true);
        ClearGlobalMessage();
        return kDrop;
    }
    switch (state_) {
        case kVornakAwaitingExit:
            // What the user changed after the project went to VORNAK is not dropped unasked. Sent
            // again, it is VORNAK's to take before it ends the exchange.
            if (host_->ChangeCount() != sentChanges_ && !host_->OfferUnsentChanges()) return kDrop;
            if (state_ != kVornakAwaitingExit) return kDrop;
            if (!Acknowledge()) return kDrop;
            ended_ = true;
            host_->CloseProject();
            PostToThread(VornakRequestKind::KillPingTimer);
            PostToThread(VornakRequestKind::KillAnswerTimer);
            SetState(kVornakEnded);
            PostToThread(VornakRequestKind::StopReceive);
            return kStopPass;
        case kVornakAwaitingTaskListOk:
            changedTaskIds_.clear();
            SetState(kVornakAwaitingStructureOk);
            if (SendCommand(kCmdDataTs) == 1) return kGoOn;
            SetState(kVornakIdle);
            return kDrop;
        case kVornakAwaitingDataOk:
            SetState(kVornakAwaitingTaskListOk);
            if (SendCommand(kCmdChangedTaskList) == 1) return kGoOn;
            SetState(kVornakIdle);
            return kDrop;
        case kVornakAwaitingStructureOk: SetState(kVornakAwaitingExit); return kGoOn;
        case kVornakConnected: SetState(kVornakHasStructure); break;
        default: break;
    }
    return Acknowledge() ? kGoOn : kDrop;
}

// VORNAK could not take the changed tasks or the project: the user may send them again; giving
// up leaves both sides waiting for nothing, so the user works on.
int CVornakIF::HandleRefusedSending() {
    if (state_ == kVornakAwaitingStructureOk) {
        ShowBuffer(true);
        ClearGlobalMessage();
        SetState(kVornakIdle);
        return kDrop;
    }
    const bool taskList = state_ == kVornakAwaitingTaskListOk;
    ShowBuffer(false);
    ClearGlobalMessage();
    const MessageAnswer answer =
        GetInteraction().ShowMessage({FormatMessageId(taskList ? kRetryTaskList : kRetryProjectData), {},
                                      MessageButtons::RetryCancel, MessageIcon::Question, MessageAnswer::Retry});
    const bool resent = answer == MessageAnswer::Retry &&
                        (taskList ? SendCommand(kCmdChangedTaskList) == 1 : SendProjectData() == 1);
    if (!resent) SetState(kVornakIdle);
    return kDrop;
}

void CVornakIF::ActOnData(std::unique_ptr<CApplicationKav> parsed) {
    switch (receivedCommand_) {
        case kCmdDataKavro: TakeProjectData(std::move(parsed)); break;
        case kCmdDataLib: TakeLibrary(std::move(parsed)); break;
        case kCmdDataLibList: TakeLibraryList(); break;
        case kCmdShowTask: StartUserWork(); break;
        default: break;
    }
}

void CVornakIF::TakeProjectData(std::unique_ptr<CApplicationKav> parsed) {
    if (!parsed) return;
    if (CFileKav* mainFile = parsed->GetMainFile()) {
        mainFile->SetName(parsed->GetName());
        mainFile->SetPath(parsed->GetName());
        mainFile->SetFullPath(parsed->GetName());
    }
    std::unique_ptr<CApplicationKav> working(parsed->Clone(kVornakWorkingCopyFlags));
    OwningList<CApplicationKav>& references = reader_.LoadedProjects();
    references.DeleteAll();
    references.Add(parsed.release());
    host_->ReplaceProject(std::move(working));
}

// VORNAK shows a task: the user's work begins, once the libraries are there.
void CVornakIF::StartUserWork() {
    if (restoreFromFile_) {
        if (RestoreFromFile() != 1) {
            ShowBuffer(false);
            SetState(kVornakIdle);
            return;
        }
    } else if (reader_.LoadedProjects().empty()) {
        reader_.LoadedProjects().Add(host_->Project().Clone(kVornakWorkingCopyFlags));
    }
    if (host_->Project().GetFiles().size() <= 1)
        EnterVornakMode();
    else
        RequestLibrariesFrom(1);
}

int CVornakIF::SendProjectData() {
    if (SendCommand(kCmdDataKavro) != 1) return 0;
    sentChanges_ = host_->ChangeCount();
    SetState(kVornakAwaitingDataOk);
    return 1;
}

void CVornakIF::OnConnectionLost() {
    // A connection that never started leaves no project to save.
    const bool workAtStake = (state_ == kVornakIdle && host_->IsProjectOpen()) || writeFailed_;
    writeFailed_ = false;
    DeclareLost();
    if (!workAtStake) return;
    if (GetInteraction().ShowMessage({FormatMessageId(kSaveAfterLoss), {}, MessageButtons::YesNo,
                                      MessageIcon::Question, MessageAnswer::Yes}) == MessageAnswer::Yes)
        host_->SaveProjectAsXml();
}

void CVornakIF::DeclareLost() {
    state_ = kVornakLost;
    queue_.clear();
    waitingData_.reset();
    // The timers die with the socket; what was queued to send before goes out first.
    PostToThread(VornakRequestKind::Close);
}

void CVornakIF::ShowBuffer(bool error) { ShowText(GetGlobalMessageBuffer(), error); }

void CVornakIF::ShowText(const std::string& text, bool error) {
    GetInteraction().Inform(text, error ? MessageIcon::Error : MessageIcon::Warning);
}
