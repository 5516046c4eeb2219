#pragma once
// The program that reads the accessibility bus for the spy. The GUI's toolkit talks to the bus
// through the same library and its one connection; a process that also read other programs on
// it would have two parties dispatching that connection, which can stall the process for good.
// So the reads run in a program of their own, installed beside this one, started at the first
// request and ended with this object. A request is one line; the reply is its length, a line
// break, and that many bytes. Before it, a long read sends lines of "+" and the count of what it
// has read so far, and while it waits for the program it reads, lines of "~" and the seconds it
// has waited.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WindowSourceLocator.h"

// Called with what each progress line tells, and again every tenth of a second while the reply is
// awaited; false stops the request.
using ReaderProgress = std::function<bool(const ReadSoFar& soFar)>;

class AtspiReaderProcess {
public:
    static constexpr const char* kProgramName = "kavro-atspi-reader";
    static constexpr char kProgressMark = '+';
    static constexpr char kWaitingMark = '~';

    // A reader that neither answers nor tells its progress within the limit is ended.
    explicit AtspiReaderProcess(std::filesystem::path program,
                                std::chrono::milliseconds replyLimit = std::chrono::seconds(60));
    AtspiReaderProcess(const AtspiReaderProcess&) = delete;
    AtspiReaderProcess& operator=(const AtspiReaderProcess&) = delete;
    ~AtspiReaderProcess();

    // The reader beside the running program.
    static std::filesystem::path InstalledProgram();

    // The reply; nothing when the reader cannot be started, ends, does not answer in time, or
    // the progress stops it. The reader is then ended, and the next request starts a new one,
    // which remembers nothing.
    std::optional<std::string> Ask(std::string_view request, const ReaderProgress& progress = {});

private:
    bool Start();
    void Stop();
    bool Send(std::string_view data);
    // Exactly that many bytes, unless the reader ends, the deadline passes or the progress stops.
    bool Receive(std::string& data, std::size_t size);
    // The length line, after any progress lines.
    bool ReceiveLength(std::size_t& size);
    bool ReceiveNumberLine(std::string& digits);
    // Until the socket has something to read.
    bool WaitReadable();

    std::filesystem::path program_;
    std::chrono::milliseconds replyLimit_;
    pid_t process_ = -1;
    int socket_ = -1;
    // Of the request under way.
    std::chrono::steady_clock::time_point deadline_{};
    const ReaderProgress* progress_ = nullptr;
    ReadSoFar soFar_;
};
