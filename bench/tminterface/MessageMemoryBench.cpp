// The memory a large message of VORNAK costs: a CMD_SHOW_TASK whose TaskID is the whole size,
// sent while the user works (state 1), so that it is framed, logged, parsed and refused. The
// peer writes it in pieces and keeps no copy; the counter peak_x is the process's peak resident
// memory during the exchange above what it held before, as a multiple of the message's size.
// The message is held once, in expat's buffer once the parse begins; expat also copies the long
// TaskID into a pool of its own while the start tag is handled, which no reader of expat avoids:
// 2x is that floor, and what lies above it is the allocator's slack.
// Under the sanitizers, run with ASAN_OPTIONS=quarantine_size_mb=0 so that freed memory leaves.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/CommandLineSettings.h"
#include "platform/UserFolders.h"
#include "tests/tminterface/LoopbackPeer.h"
#include "tminterface/VornakIF.h"

namespace {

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

// The peak resident memory starts again from what is resident now.
void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

void BM_LargeMessageRefused(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    const std::filesystem::path logs = std::filesystem::temp_directory_path() / "kavro_bench_vornak_logs";
    std::filesystem::create_directories(logs);
    UserFolders folders;
    folders.logs = logs;
    SetUserFolders(folders);
    GetCommandLineSettings().interfaceLogLevel = static_cast<int>(state.range(1));

    LoopbackPeer peer;
    VornakPostQueue posts;
    VornakSocketOptions options;
    options.localPort = 0;
    std::optional<CVornakIF> vornak(std::in_place, posts, options);
    Require(vornak->StartThread(peer.Port()) == 1 && peer.Accept(), "connect");
    Require(peer.ReadMessage() && peer.ReadMessage() && posts.Take(kPatience), "first commands");

    const std::string start = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<VORNAK_KAVRO_INTERFACE ProcessID=\"4711\">\n"
                              "<COMMAND>\n<CMD_SHOW_TASK TaskID=\"";
    const std::string end = "\"/>\n</COMMAND>\n</VORNAK_KAVRO_INTERFACE>";
    const std::string piece(1 << 20, 't');
    double peak = 0;
    for (auto _ : state) {
        // Room an earlier run freed goes back first, so that no run is measured in it.
        malloc_trim(0);
        const long base = StatusKiB("VmRSS");
        ResetPeak();
        Require(peer.Write(start), "write");
        for (std::size_t sent = start.size() + end.size(); sent < size; sent += piece.size())
            Require(peer.Write(std::string_view(piece).substr(0, std::min(piece.size(), size - sent))), "write");
        Require(peer.Write(end), "write");
        std::optional<VornakPost> post = posts.Take(kPatience);
        Require(post && post->kind == VornakPostKind::MessageFromSocket, "message");
        vornak->OnCommandFromManager(std::move(post->text));
        post.reset();
        // Pings may come first: the tool pings while a long message arrives.
        std::optional<std::string> answer;
        do answer = peer.ReadMessage();
        while (answer && answer->find("<CMD_PING/>") != std::string::npos);
        Require(answer && answer->find("<CMD_FAIL ErrorCode=\"1\"") != std::string::npos, "refusal");
        peak = static_cast<double>(StatusKiB("VmHWM") - base) * 1024 / static_cast<double>(size);
        for (const auto& file : std::filesystem::directory_iterator(logs)) std::filesystem::remove(file);
    }
    state.counters["peak_x"] = peak;
    vornak.reset();
    std::filesystem::remove_all(logs);
    GetCommandLineSettings().interfaceLogLevel = 0;
    SetUserFolders({});
}
// Message size in MiB; log level 0 off, 2 FINE.
BENCHMARK(BM_LargeMessageRefused)
    ->ArgsProduct({{10, 100}, {0, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
