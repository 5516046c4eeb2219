// The memory a large message costs the interface, each case in a child process of its own so
// that no case runs in the room another left behind. The counter peak_x is the process's peak
// resident memory during the exchange above what it held before, as a multiple of the message's
// size.
// - Received: a message that the user's state (1) refuses, its size in one attribute: the
//   TaskID of a CMD_SHOW_TASK, or the description of a requirement in a CMD_DATA_KAVRO. The
//   peer writes it in pieces and keeps no copy. The message is held once, in expat's buffer once
//   the parse begins, and expat copies a long attribute into a pool of its own while the start
//   tag is handled, which no reader of expat avoids: 2x is that floor.
// - Sent: the project with a requirement of the size sent back to VORNAK, which reads it at
//   1 MiB/s and keeps no copy.
// - Framed: the framer alone cutting a message out of the stream, with or without a line feed
//   after its end tag.
// Under the sanitizers, run with ASAN_OPTIONS=quarantine_size_mb=0 so that freed memory leaves.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/tminterface/ConnectedInterface.h"
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/Requirement.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "tests/tminterface/LoopbackPeer.h"
#include "tminterface/VornakCommands.h"
#include "tminterface/VornakFramer.h"
#include "tminterface/VornakIF.h"

namespace {

constexpr std::string_view kFiller = "@FILLER@";
constexpr std::size_t kPeerReadsPerSecond = std::size_t{1} << 20;

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// A field of /proc/self/status in KiB.
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    return 0;
}

// Runs the measure in a child process and returns what it reports.
double InOwnProcess(const std::function<double()>& measure) {
    int channel[2];
    Require(::pipe(channel) == 0, "pipe");
    const pid_t child = ::fork();
    Require(child >= 0, "fork");
    if (child == 0) {
        ::close(channel[0]);
        int status = 1;
        try {
            const double figure = measure();
            status = ::write(channel[1], &figure, sizeof figure) == static_cast<ssize_t>(sizeof figure) ? 0 : 1;
        } catch (const std::exception&) {
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    double figure = 0;
    const bool read = ::read(channel[0], &figure, sizeof figure) == static_cast<ssize_t>(sizeof figure);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Require(read && WIFEXITED(status) && WEXITSTATUS(status) == 0, "the case failed");
    return figure;
}

// The connected interface, measuring its peak resident memory.
class Exchange : public ConnectedInterface {
public:
    using ConnectedInterface::ConnectedInterface;

    // The peak resident memory from now on, above what is resident now.
    void StartMeasuring() {
        // Room that setting up freed goes back first, so that the case is not measured in it.
        malloc_trim(0);
        base_ = StatusKiB("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    double PeakAbove(std::size_t size) const {
        return static_cast<double>(StatusKiB("VmHWM") - base_) * 1024 / static_cast<double>(size);
    }

private:
    long base_ = 0;
};

// A project of one requirement whose description is the filler.
void AddRequirement(CApplicationKav& project, std::string description) {
    CFileKav* main = project.GetFiles().Add(new CFileKav("Bench"));
    project.SetId("P1");
    project.SetName("Bench");
    auto* requirement = new CRequirement("R1", "Title", std::move(description));
    requirement->SetFile(main);
    requirement->SetFileId(main->GetID());
    project.GetRequirements().Add(requirement);
}

// VORNAK's message with the command element whose one long attribute is the filler.
std::string ReceivedMessage(int kind) {
    if (kind == 0) return VornakMessage("<CMD_SHOW_TASK TaskID=\"" + std::string(kFiller) + "\"/>");
    CApplicationKav project;
    AddRequirement(project, std::string(kFiller));
    std::string text;
    CXMLDataManager writer;
    Require(writer.SaveProject(false, "", project, text) == 1, "project");
    return VornakMessage("<CMD_DATA_KAVRO><KAVRO_DATA Version=\"12.4\">" + text + "</KAVRO_DATA></CMD_DATA_KAVRO>");
}

double ReceiveRefused(std::size_t size, int logLevel, int kind) {
    Exchange exchange(logLevel);
    const std::string message = ReceivedMessage(kind);
    const std::size_t at = message.find(kFiller);
    const std::string piece(1 << 20, 't');
    exchange.StartMeasuring();
    LoopbackPeer& peer = exchange.Peer();
    Require(peer.Write(message.substr(0, at)), "write");
    for (std::size_t sent = message.size() - kFiller.size(); sent < size; sent += piece.size())
        Require(peer.Write(std::string_view(piece).substr(0, std::min(piece.size(), size - sent))), "write");
    Require(peer.Write(message.substr(at + kFiller.size())), "write");
    std::optional<VornakPost> post = exchange.Posts().Take(kPatience);
    Require(post && post->kind == VornakPostKind::MessageFromSocket, "message");
    exchange.Interface().OnCommandFromManager(std::move(post->text));
    post.reset();
    // Pings may come first, while a long message arrives.
    std::optional<std::string> answer;
    do answer = peer.ReadMessage();
    while (answer && answer->find("<CMD_PING/>") != std::string::npos);
    Require(answer && answer->find("<CMD_FAIL ErrorCode=\"1\"") != std::string::npos, "refusal");
    return exchange.PeakAbove(size);
}

double SendProject(std::size_t size, int logLevel) {
    Exchange exchange(logLevel);
    {
        auto project = std::make_unique<CApplicationKav>();
        AddRequirement(*project, std::string(size, 't'));
        CurrentApplication = project.release();
    }
    exchange.StartMeasuring();
    Require(exchange.Interface().SendProjectData() == 1, "send");
    Require(exchange.Peer().SkipThrough(kVornakEndTag, kPeerReadsPerSecond, std::chrono::seconds(600)), "sent");
    const double peak = exchange.PeakAbove(size);
    delete CurrentApplication;
    CurrentApplication = nullptr;
    return peak;
}

// The framer alone, fed a message of the size in the socket's pieces, with or without the line
// feed that ends the messages the tool writes: its peak above the base as a multiple of the size,
// and what stays resident above the base once the message has been taken and let go, in MiB.
std::pair<double, double> FrameLargeMessage(std::size_t size, bool lineFeed) {
    constexpr std::size_t kPiece = 0x3FFFF;
    const std::string head = "<VORNAK_KAVRO_INTERFACE><COMMAND><CMD_SHOW_TASK TaskID=\"";
    const std::string tail = std::string("\"/></COMMAND>") + std::string(kVornakEndTag) + (lineFeed ? "\n" : "");
    const std::string piece(kPiece, 't');
    malloc_trim(0);
    const long base = StatusKiB("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
    VornakFramer framer;
    framer.Append(head);
    for (std::size_t sent = head.size() + tail.size(); sent < size; sent += piece.size())
        framer.Append(std::string_view(piece).substr(0, std::min(piece.size(), size - sent)));
    framer.Append(tail);
    std::optional<std::string> message = framer.NextMessage();
    Require(message && message->size() + (lineFeed ? 1 : 0) >= size, "message");
    message.reset();
    const double peak = static_cast<double>(StatusKiB("VmHWM") - base) * 1024 / static_cast<double>(size);
    const double resident = static_cast<double>(StatusKiB("VmRSS") - base) / 1024;
    return {peak, resident};
}

void BM_LargeMessageFramed(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    double peak = 0;
    double resident = 0;
    for (auto _ : state) {
        peak = InOwnProcess([&] { return FrameLargeMessage(size, state.range(1) == 1).first; });
        resident = InOwnProcess([&] { return FrameLargeMessage(size, state.range(1) == 1).second; });
    }
    state.counters["peak_x"] = peak;
    state.counters["resident_MB"] = resident;
}
// Message size in MiB; 1 with the line feed after the end tag.
BENCHMARK(BM_LargeMessageFramed)->ArgsProduct({{100}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargeMessageRefused(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    double peak = 0;
    for (auto _ : state)
        peak = InOwnProcess([&] {
            return ReceiveRefused(size, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
        });
    state.counters["peak_x"] = peak;
}
// Message size in MiB; log level 0 off, 2 FINE; 0 a TaskID, 1 a requirement in project data.
BENCHMARK(BM_LargeMessageRefused)
    ->ArgsProduct({{10, 100}, {0, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ProjectSentToASlowPeer(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    double peak = 0;
    for (auto _ : state)
        peak = InOwnProcess([&] { return SendProject(size, static_cast<int>(state.range(1))); });
    state.counters["peak_x"] = peak;
}
// The requirement's size in MiB; log level 0 off, 2 FINE.
BENCHMARK(BM_ProjectSentToASlowPeer)
    ->ArgsProduct({{24}, {0, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
