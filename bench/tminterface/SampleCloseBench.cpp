// The close of the bundled sample in VORNAK mode: the project goes to VORNAK, which reads it as
// fast as it comes, and the close waits until VORNAK's side has taken every byte.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <thread>

#include "bench/tminterface/ConnectedInterface.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageLog.h"
#include "tminterface/VornakCommands.h"

namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

void BM_SampleProjectSentOnClose(benchmark::State& state) {
    ConnectedInterface exchange(0);
    CApplicationKav sample;
    CurrentApplication = &sample;
    CXMLDataManager reader;
    MessageLog log;
    Require(reader.LoadProject(KAVRO_SAMPLE_PROJECT, &log) == 1, "the sample does not load");
    for (auto _ : state) {
        bool read = false;
        std::thread vornak([&] { read = exchange.Peer().SkipThrough(kVornakEndTag, 0); });
        const bool sent = exchange.Interface().SendProjectData() == 1 &&
                          exchange.Interface().WaitUntilWritten([](std::uint64_t, std::uint64_t) { return true; });
        vornak.join();
        Require(sent && read, "taken");
        state.PauseTiming();
        exchange.Interface().SetState(kVornakIdle);
        state.ResumeTiming();
    }
    CurrentApplication = nullptr;
}
BENCHMARK(BM_SampleProjectSentOnClose)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
